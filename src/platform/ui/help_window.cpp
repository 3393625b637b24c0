/*
 * Shows local HTML pages in a text browser with Back, Forward and Top buttons and a status line.
 * ProgramHelpViewer::Open makes the window when needed, hands it the current texts and calls Show,
 * unless another viewer has been set in its place. Show looks up the wanted anchor before it gives
 * the browser the page. The browser's signals then lead to ShowState, which brings the buttons and
 * the title in line with the history.
 */
#include "platform/ui/help_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::platform {

std::vector<std::string> HelpPageAnchors(const QTextDocument& page) {
    std::vector<std::string> anchors;
    const auto take = [&anchors](const QStringList& names) {
        for (const QString& name : names) anchors.push_back(name.toStdString());
    };
    // Anchors sit in two places, a block's own character format and the formats of the text
    // fragments in it, so both are gathered. The same name may therefore be taken more than once.
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        take(block.charFormat().anchorNames());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid()) take(it.fragment().charFormat().anchorNames());
    }
    // Show finds a name by binary search, which needs this order. The sort must also come before
    // unique, which drops only neighbouring duplicates.
    std::sort(anchors.begin(), anchors.end());
    anchors.erase(std::unique(anchors.begin(), anchors.end()), anchors.end());
    return anchors;
}

std::vector<std::string> HelpPageAnchors(const std::string& path) {
    const auto bytes = ReadTextBytes(path);
    // With an empty list Show finds no anchor, so it goes for the top of the page and reports the
    // missing section.
    if (!bytes) return {};
    QTextDocument page;
    page.setHtml(QString::fromUtf8(bytes->data(), static_cast<qsizetype>(bytes->size())));
    return HelpPageAnchors(page);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    resize(720, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    const auto button = [this, bar](const char* name, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->addWidget(b);
        return b;
    };
    back_ = button("Back", QStyle::SP_ArrowBack);
    forward_ = button("Forward", QStyle::SP_ArrowForward);
    top_ = button("Top", QStyle::SP_ArrowUp);
    bar->addStretch();
    layout->addLayout(bar);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    // Links between the shipped pages open here; a link out of the help
    // (a web address) is not followed.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    layout->addWidget(browser_, 1);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("HelpStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(top_, &QToolButton::clicked, this, [this] {
        browser_->moveCursor(QTextCursor::Start);
        browser_->ensureCursorVisible();
    });
    connect(browser_, &QTextBrowser::historyChanged, this, [this] { ShowState(); });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        status_->clear();
        ShowState();
    });
    connect(browser_, qOverload<const QUrl&>(&QTextBrowser::highlighted), this, [this](const QUrl& link) {
        // An empty link means that the pointer has left one; the status line then keeps its text.
        if (!link.isEmpty()) status_->setText(link.isLocalFile() ? link.fileName() : link.toString());
    });
    // Comes last because SetTexts writes to all three buttons. The argument is the member itself,
    // so the assignment there changes nothing and the built-in texts go onto the buttons.
    SetTexts(texts_);
}

void HelpWindow::SetTexts(const HelpWindowTexts& texts) {
    texts_ = texts;
    back_->setText(ToQt(texts_.Back));
    forward_->setText(ToQt(texts_.Forward));
    top_->setText(ToQt(texts_.Top));
}

QString HelpWindow::StatusText() const { return status_->text(); }

void HelpWindow::ShowState() {
    back_->setEnabled(browser_->isBackwardAvailable());
    forward_->setEnabled(browser_->isForwardAvailable());
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Trunovo") : title);
}

void HelpWindow::Show(const std::string& path, const std::string& anchor) {
    const QUrl page = QUrl::fromLocalFile(PathToQt(path));
    // The page's anchors are looked at before it is shown, so that the
    // history holds the section actually shown, once.
    QUrl shown = page;
    QString status;
    if (!anchor.empty()) {
        const auto anchors = HelpPageAnchors(path);
        if (std::binary_search(anchors.begin(), anchors.end(), anchor)) {
            shown.setFragment(QString::fromStdString(anchor));
        } else {
            // Takes what follows the last dash: "topic-12" gives "12". Without a dash,
            // find_last_of returns npos, and npos + 1 wraps to 0, so the whole anchor is shown.
            const std::string number = anchor.substr(anchor.find_last_of('-') + 1);
            status = ToQt(texts_.NoSection + " " + number);
        }
    }
    // The comparison includes the fragment, so another section of the same page is a new history
    // entry, while asking again for the current one adds none.
    if (browser_->source() != shown) browser_->setSource(shown);
    // Runs even when the source did not change, because the reader may have scrolled away since
    // the page was set.
    if (shown.fragment().isEmpty()) {
        browser_->moveCursor(QTextCursor::Start);
        browser_->ensureCursorVisible();
    } else {
        browser_->scrollToAnchor(shown.fragment());
    }
    // Must follow setSource: its sourceChanged handler clears the status line and would wipe the
    // message. An empty status also removes the message of an earlier call.
    status_->setText(status);
    ShowState();
    // A modal window (the set-up window at start) blocks every window but
    // its own: help asked for from it opens as its child, so that it can
    // be read and scrolled.
    QWidget* modal = QApplication::activeModalWidget();
    // A window cannot be its own parent. With no modal window, modal is null and the help window
    // becomes a top-level window without a parent again.
    if (modal == this) modal = nullptr;
    // setParent hides the window, so show() has to come after it. The check spares a window that
    // already has the right parent from being hidden.
    if (parentWidget() != modal) setParent(modal, Qt::Window);
    show();
    raise();
    activateWindow();
}

ProgramHelpViewer::~ProgramHelpViewer() { delete window_; }

void ProgramHelpViewer::Open(const std::string& path, const std::string& anchor) {
    if (instead_) return instead_->Open(path, anchor);
    // The pointer is a QPointer: if the window was last opened as a modal window's child and that
    // parent has been destroyed, the help window went with it, the pointer reads null, and a new
    // window is made here.
    if (!window_) window_ = new HelpWindow;
    if (OnTexts) window_->SetTexts(OnTexts());
    window_->Show(path, anchor);
}

void ProgramHelpViewer::Close() {
    if (instead_) return instead_->Close();
    if (window_) window_->hide();
}

}  // namespace trunovo::platform
