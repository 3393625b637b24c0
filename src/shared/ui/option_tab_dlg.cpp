/*
 * Binds a tabbed settings dialog to the record that SettingsDialog holds. AddEdit, AddCheck and
 * AddChoice connect a control's signal to a write into the record and also enter the control in
 * texts_, checks_ or choices_. ShowSettings walks those lists the other way, from record to
 * controls, with signals blocked so that a refresh is not taken for an edit. Operations go through
 * Run, which calls the handler and then refreshes. A page's enum value doubles as its index into
 * the tabs and into pageWidgets_.
 */
#include "shared/ui/option_tab_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/ui/qt_message_boxes.h"
#include "shared/text/text_clean.h"
#include "shared/ui/caption_applier.h"

namespace trunovo::shared {

namespace {

constexpr const char* kDialogWindowName = "TOptionTabDlg";
constexpr int kPageControlHelp = 1134;
constexpr double kFontPoints = 8;
constexpr double kTabFontPoints = 7.5;

struct PageInfo {
    SettingsPage Page;
    const char* Name;
    const char* Caption;
    int HelpContext;  // 0: none
};
// The rows must stand in the numeric order of SettingsPage. The constructor adds tabs in this
// order, while Page, OpenOnPage and SetPageTabVisible cast the enum value straight to an index. An
// ampersand marks the tab's shortcut letter.
constexpr PageInfo kPages[] = {
    {SettingsPage::MachineSettings, "MachineSettings1", "&Machine Settings", 2141},
    {SettingsPage::BilletSettings, "BilletSettings1", "&Billet Settings", 2142},
    {SettingsPage::ToolOffsets, "ToolOffsets1", "Tool &Offsets", 2143},
    {SettingsPage::SelectTooling, "Tooling", "&Select Tooling", 2144},
    {SettingsPage::MachineControl, "MachineControl", "Machine &Control", 2145},
    {SettingsPage::RS232Options, "RS232Options", "RS232 Options", 0},
};

}  // namespace

TOptionTabDlg::TOptionTabDlg(SettingsDialog& dialog, CaptionStore& captions, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dialog_(dialog),
      captions_(captions) {
    setObjectName(QString::fromLatin1(kDialogWindowName));
    setWindowTitle(QStringLiteral("Trunovo Settings"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);
    // Six pages of settings share a small dialog: a compact font lets every
    // tab and caption show whole.
    QFont compact = font();
    // The font is only ever made smaller. A font sized in pixels reports -1 points and is left as
    // it is.
    if (compact.pointSizeF() > kFontPoints) compact.setPointSizeF(kFontPoints);
    setFont(compact);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->setProperty("helpContext", kPageControlHelp);
    // All six tabs in one row without scroll arrows.
    QFont tabFont = compact;
    tabFont.setPointSizeF(kTabFontPoints);
    pages_->tabBar()->setFont(tabFont);
    pages_->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 3px; border: 1px solid palette(mid); border-bottom: none; "
        "background: palette(button); margin-top: 2px; }"
        "QTabBar::tab:selected { background: palette(window); margin-top: 0px; }"));
    for (const PageInfo& info : kPages) {
        QWidget* page = nullptr;
        switch (info.Page) {
            case SettingsPage::MachineSettings: page = BuildMachineSettingsPage(); break;
            case SettingsPage::BilletSettings: page = BuildBilletSettingsPage(); break;
            case SettingsPage::MachineControl: page = BuildMachineControlPage(); break;
            case SettingsPage::RS232Options: page = BuildRs232OptionsPage(); break;
            // Filled by the tool pages.
            case SettingsPage::ToolOffsets:
            case SettingsPage::SelectTooling: page = new QWidget(pages_); break;
        }
        page->setObjectName(QString::fromLatin1(info.Name));
        if (info.HelpContext != 0) page->setProperty("helpContext", info.HelpContext);
        pages_->addTab(page, QString::fromLatin1(info.Caption));
        pageWidgets_.push_back(page);
    }
    layout->addWidget(pages_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    // Without this, Enter would press Cancel while it has the focus; now it goes to the default
    // button, OK.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The pages have to be built by now: ApplyPageCaptions sets texts on existing tabs, and
    // ShowSettings uses machineFiles_ without a null check.
    captionBinding_ = std::make_unique<CaptionBinding>(this, captions_);
    pageCaptionListener_ = captions_.AddListener([this] { ApplyPageCaptions(); });
    ApplyPageCaptions();
    ShowSettings();
}

// The listener captures this, so it must be gone before the dialog is; otherwise the next caption
// change would call into a destroyed object.
TOptionTabDlg::~TOptionTabDlg() { captions_.RemoveListener(pageCaptionListener_); }

// Tab captions are not controls of their own, so the caption applier
// cannot reach them; the pages' names are their keys.
void TOptionTabDlg::ApplyPageCaptions() {
    // pageWidgets_ was filled from kPages, so one index serves both. A page with no stored text
    // keeps the caption its tab already has.
    for (std::size_t i = 0; i < pageWidgets_.size(); ++i)
        if (const auto text = captions_.Get(CaptionStore::Caption(kDialogWindowName, kPages[i].Name)))
            pages_->setTabText(static_cast<int>(i), platform::ToQt(*text));
}

QWidget* TOptionTabDlg::Page(SettingsPage page) const { return pageWidgets_[static_cast<std::size_t>(page)]; }

void TOptionTabDlg::SetPageTabVisible(SettingsPage page, bool visible) {
    // A hidden tab keeps its index, so the casts from SettingsPage stay valid for the tabs after
    // it.
    pages_->setTabVisible(static_cast<int>(page), visible);
}

void TOptionTabDlg::SetUnitsChoiceEnabled(bool enabled) { unitsChoice_->setEnabled(enabled); }

void TOptionTabDlg::OpenOnPage(SettingsPage page) {
    pages_->setCurrentIndex(static_cast<int>(page));
    exec();
}

void TOptionTabDlg::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // FormShow runs before the controls are filled, so they show whatever it leaves in the
        // record. Un-minimising is a spontaneous show and must neither run it again nor move the
        // window.
        dialog_.FormShow();
        ShowSettings();
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
    }
    QDialog::showEvent(event);
}

void TOptionTabDlg::accept() {
    // The operation runs while the window is still open; the base call then ends exec() in
    // OpenOnPage.
    Run(&SettingsDialog::OKBtnClick);
    QDialog::accept();
}

// Cancel, Escape and the close box all put the opened values back.
void TOptionTabDlg::reject() {
    Run(&SettingsDialog::CancelBtnClick);
    QDialog::reject();
}

// A null handler is allowed and leaves just the refresh. Controls without an operation of their
// own use that to bring the others up to date.
void TOptionTabDlg::Run(Handler handler) {
    if (handler) (dialog_.*handler)();
    ShowSettings();
}

void TOptionTabDlg::ShowMachineFiles() {
    const QSignalBlocker block(machineFiles_);
    QStringList names;
    for (const std::string& file : dialog_.MachineFiles()) names << platform::ToQt(file);
    QStringList shown;
    for (int i = 0; i < machineFiles_->count(); ++i) shown << machineFiles_->item(i)->text();
    // An unchanged list is not rebuilt, so a refresh after a keystroke elsewhere does not disturb
    // its scroll position.
    if (shown != names) {
        machineFiles_->clear();
        machineFiles_->addItems(names);
    }
    // The active machine type is the one marked.
    const std::vector<std::string>& files = dialog_.MachineFiles();
    // Both sides are put in upper case, so a machine name of "Mill" matches a file listed as
    // "mill.MCH". If no file matches, the current row is left alone.
    const std::string active = UpperAscii(dialog_.MachineName() + ".mch");
    for (std::size_t i = 0; i < files.size(); ++i)
        if (UpperAscii(files[i]) == active) machineFiles_->setCurrentRow(static_cast<int>(i));
}

void TOptionTabDlg::ShowSettings() {
    MachineSettings& s = dialog_.Settings();
    for (const TextField& f : texts_) {
        const QString text = platform::ToQt(f.get());
        // setText would move the cursor to the end. Skipping equal texts lets the operator type in
        // the middle of a number, although each keystroke comes back here through Run.
        if (f.edit->text() == text) continue;
        // Unblocked, setText would emit textChanged, which writes the record and calls Run, and so
        // enters ShowSettings again from inside this loop.
        const QSignalBlocker block(f.edit);
        f.edit->setText(text);
    }
    for (const CheckField& f : checks_) {
        const QSignalBlocker block(f.box);
        f.box->setChecked(s.*f.value);
    }
    // An item out of range checks none, as a radio group shows it.
    for (const ChoiceField& f : choices_) {
        const QSignalBlocker block(f.group);
        // An exclusive group refuses to uncheck its checked button, so an out-of-range value could
        // not clear the old mark. Exclusivity is lifted while the buttons are set one by one.
        f.group->setExclusive(false);
        for (QAbstractButton* button : f.group->buttons()) button->setChecked(f.group->id(button) == s.*f.value);
        f.group->setExclusive(true);
    }
    ShowMachineFiles();
    ShowToolPages();
}

bool TOptionTabDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (const TextField& f : texts_) {
            if (f.edit != watched || f.rule == KeyFilterRule::None) continue;
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            // Arrow and function keys carry no text, so they leave the loop here and reach the
            // edit unjudged.
            if (typed.size() != 1) break;
            const char16_t key = typed.front().unicode();
            // Only typed characters are judged; moving the cursor, deleting
            // and shortcuts are not characters of the number.
            if (key < 32 && key != kBackspaceKey) break;
            // The rule takes a plain char, so a character from 256 up is refused before the cast
            // could cut it down to a different one. The rule also gets the text already in the
            // edit. Returning true swallows the key, and the edit never sees it.
            const bool accepted =
                key < 256 && SettingsKeyAccepted(f.rule, static_cast<char>(key), platform::FromQt(f.edit->text()));
            return !accepted;
        }
    }
    if (watched == machineFiles_ && event->type() == QEvent::KeyRelease) {
        // Releases of other keys are passed on too, as 0. The row is -1 when the list has no
        // current item.
        const int key = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete ? kDeleteKey : 0;
        dialog_.FileListBox1KeyUp(key, machineFiles_->currentRow());
        ShowSettings();
    }
    return QDialog::eventFilter(watched, event);
}

QLineEdit* TOptionTabDlg::AddEdit(QWidget* parent, const char* name, std::function<const std::string&()> get,
                                  std::function<void(std::string)> set, Handler onChange) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // The object name selects the key rule, so renaming a control can change which keys it
    // accepts. Edits without a rule get no event filter.
    const KeyFilterRule rule = SettingsKeyFilterOf(name);
    if (rule != KeyFilterRule::None) edit->installEventFilter(this);
    // Code that sets the text runs the handler as typing does.
    connect(edit, &QLineEdit::textChanged, this, [this, set, onChange](const QString& text) {
        set(platform::FromQt(text));
        // set has already stored the text, so the handler works on the new value. If the record
        // then gives back something other than what was typed, the refresh in Run rewrites the
        // edit.
        Run(onChange);
    });
    // The connection above holds its own copy of set. It must be made before this line, which
    // moves the original away.
    texts_.push_back({edit, std::move(get), std::move(set), rule});
    return edit;
}

QLineEdit* TOptionTabDlg::AddEdit(QWidget* parent, const char* name, SettingsField value, Handler onChange) {
    // Both functions ask for Settings() on each call instead of keeping a reference, so they
    // follow the dialog if it switches to another record.
    return AddEdit(
        parent, name, [this, value]() -> const std::string& { return value.Get(dialog_.Settings()); },
        [this, value](std::string text) { value.Set(dialog_.Settings(), std::move(text)); }, onChange);
}

QLineEdit* TOptionTabDlg::AddEditRow(QGridLayout* grid, int row, const char* label, const char* caption,
                                     const char* name, SettingsField value, Handler onChange) {
    // The grid must already be installed on its widget, which becomes the parent of both controls.
    QWidget* parent = grid->parentWidget();
    auto* text = new QLabel(QString::fromLatin1(caption), parent);
    text->setObjectName(QString::fromLatin1(label));
    QLineEdit* edit = AddEdit(parent, name, value, onChange);
    // The buddy link lets a shortcut letter in the caption move the focus to the edit.
    text->setBuddy(edit);
    grid->addWidget(text, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

QCheckBox* TOptionTabDlg::AddCheck(QWidget* parent, const char* name, const char* caption,
                                   bool MachineSettings::*value) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    // A toggle writes its flag without going through Run, so it does not refresh the other
    // controls.
    connect(box, &QCheckBox::toggled, this, [this, value](bool checked) { dialog_.Settings().*value = checked; });
    checks_.push_back({box, value});
    return box;
}

QWidget* TOptionTabDlg::AddChoice(QWidget* parent, const char* name, const char* caption,
                                  std::vector<const char*> items, int MachineSettings::*value, Handler onClick) {
    auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(0);
    auto* group = new QButtonGroup(box);
    // The radio buttons are the group's direct children in item order, which
    // is how list texts find their entries.
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(items[i]), box);
        // The button's id is its item index and is also the value kept in the record: three items
        // give 0, 1 and 2, and a stored 3 marks none of them.
        group->addButton(radio, static_cast<int>(i));
        layout->addWidget(radio);
    }
    // idClicked comes from a click and not from setChecked, so ShowSettings can mark a button
    // without running the operation. The choice is stored first because the handler may read it.
    connect(group, &QButtonGroup::idClicked, this, [this, value, onClick](int id) {
        dialog_.Settings().*value = id;
        Run(onClick);
    });
    choices_.push_back({group, value});
    return box;
}

QWidget* TOptionTabDlg::AddTransformButton(QWidget* parent, const char* name, const char* caption,
                                           Handler onClick) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Keeps Enter on the default OK button even while this button has the focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, onClick] { Run(onClick); });
    return button;
}

}  // namespace trunovo::shared
