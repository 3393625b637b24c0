#include "motion/ui/cnc_display.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/ui/qt_message_boxes.h"
#include "shared/ui/caption_applier.h"

namespace trunovo::motion {

namespace {

constexpr int kButtonLeft = 340;
constexpr int kButtonWidth = 134;
constexpr int kButtonHeight = 26;

QRect ToRect(const shared::PixelBox& box) {
    return {box.Left, box.Top, std::max(box.Width, 0), std::max(box.Height, 0)};
}

void ShowList(QListWidget* list, const std::vector<std::string>& lines, int selected) {
    const QSignalBlocker block(list);
    QStringList items;
    for (const std::string& line : lines) items << platform::ToQt(line);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    if (shown != items) {
        list->clear();
        list->addItems(items);
    }
    list->setCurrentRow(selected >= 0 && selected < list->count() ? selected : -1);
}

}  // namespace

TCncDisplay::TCncDisplay(shared::ToolLibraryCommands& commands, shared::CaptionStore& captions, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), commands_(commands) {
    setObjectName(QStringLiteral("TCncDisplay"));
    setWindowTitle(QStringLiteral("CNC DISPLAY"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kWidth, kHeight);

    auto* title = new QLabel(QStringLiteral("Tool Library"), this);
    title->setObjectName(QStringLiteral("Label2"));
    title->setGeometry(6, 4, 220, 18);

    const shared::ToolLibraryWindowState& w = commands_.Pages().State().Library;
    libraryList_ = new QListWidget(this);
    libraryList_->setObjectName(QStringLiteral("ToolLibraryList"));
    libraryList_->setGeometry(ToRect(w.ToolLibraryListBox));
    connect(libraryList_, &QListWidget::currentRowChanged, this, [this](int row) {
        Run([this, row] { commands_.ToolLibraryListClick(row); });
    });

    toolList_ = new QListWidget(this);
    toolList_->setObjectName(QStringLiteral("ToolList"));
    toolList_->setGeometry(w.ToolLibraryListBox.Right() + 6, w.ToolLibraryListBox.Top, 102,
                           w.ToolLibraryListBox.Height);
    connect(toolList_, &QListWidget::currentRowChanged, this,
            [this](int row) { Run([this, row] { commands_.ToolListClick(row); }); });

    panel6_ = new QLabel(this);
    panel6_->setObjectName(QStringLiteral("Panel6"));
    panel6_->setScaledContents(true);
    panel6_->setProperty("image", QStringLiteral("Image4"));

    const struct {
        const char* name;
        const char* caption;
        std::function<void()> command;
    } buttons[] = {
        {"AddAtool", "Add Tool To Library", [this] { commands_.AddAtoolClick(); }},
        {"DeleteTool", "Delete Tool From Library", [this] { commands_.DeleteToolClick(); }},
        {"SaveTooling", "Save Standard Tooling", [this] { commands_.SaveToolingClick(); }},
        {"LoadTooling", "Load Standard Tooling", [this] { commands_.LoadToolingClick(); }},
    };
    int top = w.ToolLibraryListBox.Top;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(kButtonLeft, top, kButtonWidth, kButtonHeight);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, command = b.command] { Run(command); });
        top += kButtonHeight + 6;
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(kButtonLeft, kHeight - kButtonHeight - 8, kButtonWidth, kButtonHeight);
    connect(ok, &QPushButton::clicked, this, [this] {
        close();
        commands_.Button1Click();
    });

    captionBinding_ = std::make_unique<shared::CaptionBinding>(this, captions);
    ShowTools();
}

TCncDisplay::~TCncDisplay() = default;

QPushButton* TCncDisplay::Button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void TCncDisplay::Run(const std::function<void()>& command) {
    command();
    ShowTools();
}

void TCncDisplay::ShowTools() {
    const shared::ToolingState& s = commands_.Pages().State();
    ShowList(libraryList_, commands_.Pages().Library(), s.LibrarySelection);
    ShowList(toolList_, s.Library.ToolList, s.Library.ToolListIndex);
    panel6_->setGeometry(ToRect(s.Library.Panel6));
    panel6_->setVisible(!s.Library.Image4.Image.isNull());
    if (s.Library.Image4.Image.isNull())
        panel6_->clear();
    else
        panel6_->setPixmap(QPixmap::fromImage(s.Library.Image4.Image));
}

void TCncDisplay::showEvent(QShowEvent* event) {
    ShowTools();
    QWidget::showEvent(event);
}

}  // namespace trunovo::motion
