/*
 * Lets the operator pick a rule file, run the syntax check and set block numbering, while the data
 * itself stays in the panel state and the machine settings. Buttons, list and check box call the
 * commands object and then Refresh, which reads everything back, so the controls show what the
 * command really left behind. The two number fields instead write their text straight into the
 * settings as it is typed. Refresh also shows or hides the panel from the state's Visible flag.
 * The commands, state and machine are held by reference and must outlive the panel.
 */
#include "app/ui/panels/check_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::app {

namespace {

constexpr int kCheckPanelHelp = 10065;
constexpr int kPanelMargin = 10;

// The pattern also accepts an empty text, so the settings can receive an empty string as well as
// digits. The validator is a child of the edit and is deleted with it.
QLineEdit* NumberEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // Digits only; Backspace is an editing key and always works.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setMaximumWidth(60);
    return edit;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

CheckPanel::CheckPanel(CheckPanelCommands& commands, CheckPanelState& state, shared::MachineTypeState& machine,
                       QWidget* graphics)
    : QFrame(graphics), commands_(commands), state_(state), machine_(machine) {
    setObjectName(QStringLiteral("CheckPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    // The window's colour, not that of the dark graphics it lies on.
    QPalette pal = palette();
    // The application's palette is asked, since the panel's own may have taken its window colour
    // from the graphics it is a child of. With autoFillBackground set, this colour is what gets
    // painted.
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    setPalette(pal);
    // Help follows the mouse: over this panel F1 opens the syntax check's page.
    setProperty("helpContext", kCheckPanelHelp);
    setMouseTracking(true);

    synTaxList_ = new QComboBox(this);
    synTaxList_->setObjectName(QStringLiteral("SynTaxList"));
    syntaxEdit_ = new QLineEdit(this);
    syntaxEdit_->setObjectName(QStringLiteral("SyntaxEdit"));
    syntaxEdit_->setReadOnly(true);
    syntaxEdit_->setMinimumWidth(320);
    checkButton_ = Button("CheckButton", "Check", this);
    exitButton_ = Button("SynTaxExit", "Exit", this);
    useNblocks_ = new QCheckBox(QStringLiteral("Use N Blocks"), this);
    useNblocks_->setObjectName(QStringLiteral("UseNblocks"));
    startEdit_ = NumberEdit("NblockStartEdit", this);
    incrementEdit_ = NumberEdit("NblockIncrementEdit", this);
    renumber_ = Button("RenumberNblock", "N", this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(synTaxList_, 0, 0, 1, 3);
    layout->addWidget(checkButton_, 0, 3);
    layout->addWidget(exitButton_, 0, 4);
    layout->addWidget(syntaxEdit_, 1, 0, 1, 5);
    layout->addWidget(useNblocks_, 2, 0);
    auto* startLabel = new QLabel(QStringLiteral("Start"), this);
    startLabel->setObjectName(QStringLiteral("NblockStartLabel"));
    auto* stepLabel = new QLabel(QStringLiteral("Step"), this);
    stepLabel->setObjectName(QStringLiteral("NblockIncrementLabel"));
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(startLabel);
    numbers->addWidget(startEdit_);
    numbers->addWidget(stepLabel);
    numbers->addWidget(incrementEdit_);
    layout->addLayout(numbers, 2, 1, 1, 3);
    layout->addWidget(renumber_, 2, 4);

    // The activated signal comes only from the user's choice, so refilling the list in Refresh
    // cannot run the command again. Refresh goes first, so that OnRuleFileChosen finds the panel
    // already up to date.
    connect(synTaxList_, &QComboBox::activated, this, [this](int index) {
        commands_.SynTaxListClick(index);
        Refresh();
        if (OnRuleFileChosen) OnRuleFileChosen();
    });
    connect(checkButton_, &QPushButton::clicked, this, [this] {
        commands_.CheckButtonClick();
        Refresh();
    });
    connect(exitButton_, &QPushButton::clicked, this, [this] {
        commands_.SynTaxExitClick();
        Refresh();
    });
    // This is clicked and not toggled: setChecked in Refresh would fire toggled and send the
    // command a second time.
    connect(useNblocks_, &QCheckBox::clicked, this, [this](bool checked) {
        commands_.UseNblocksClick(checked);
        Refresh();
    });
    // textEdited reports typing only. The setText calls in Refresh therefore never write back into
    // the settings.
    connect(startEdit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { machine_.Settings.NblockStartEdit = platform::FromQt(text); });
    connect(incrementEdit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { machine_.Settings.NblockIncrementEdit = platform::FromQt(text); });
    connect(renumber_, &QPushButton::clicked, this, [this] {
        commands_.RenumberNblockClick();
        Refresh();
    });

    // A long check goes on between the window's events; each slice shows
    // how far it has come.
    commands_.OnCheckSlice = [this] { Refresh(); };

    // The size is settled before the first Refresh, because that call may place the panel, and the
    // placing uses its height.
    adjustSize();
    Refresh();
}

void CheckPanel::Refresh() {
    const shared::SyntaxCheckerState& syntax = machine_.Syntax;
    {
        // Clearing, filling and selecting would each emit index signals for passing states. The
        // blocker silences them until the end of this block.
        const QSignalBlocker block(synTaxList_);
        synTaxList_->clear();
        for (const std::string& name : syntax.SynTaxList) synTaxList_->addItem(platform::ToQt(name));
        // The index is set after the items, since it refers to the list just filled. An index of
        // -1 leaves nothing selected.
        synTaxList_->setCurrentIndex(syntax.SynTaxListIndex);
    }
    syntaxEdit_->setText(platform::ToQt(state_.SyntaxEdit));
    useNblocks_->setChecked(machine_.Settings.UseNblocks);
    // A field being typed in is left alone. Refresh also runs during a check, and setText would
    // move the cursor to the end in the middle of an edit.
    if (!startEdit_->hasFocus()) startEdit_->setText(platform::ToQt(machine_.Settings.NblockStartEdit));
    if (!incrementEdit_->hasFocus()) incrementEdit_->setText(platform::ToQt(machine_.Settings.NblockIncrementEdit));
    renumber_->setEnabled(commands_.RenumberEnabled());
    // The panel is placed and raised only on the change from hidden to shown, so later refreshes
    // do not move it. isHidden looks at the panel's own flag, not at whether its parent is on
    // screen yet.
    if (!state_.Visible) {
        hide();
    } else if (isHidden()) {
        PlaceOverGraphics();
        show();
        raise();
    }
}

void CheckPanel::PlaceOverGraphics() {
    const QWidget* graphics = parentWidget();
    if (graphics == nullptr) return;
    // With graphics 600 high and a panel 120 high, the top lies at 600 - 120 - 10 = 470. The
    // result holds for the sizes at this moment; after a resize the method has to be called again.
    move(kPanelMargin, graphics->height() - height() - kPanelMargin);
}

}  // namespace trunovo::app
