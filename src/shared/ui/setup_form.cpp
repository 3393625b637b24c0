/*
 * Shows the set-up window over a SetupWindow model and passes the user's input to it. Edits and
 * clicks go to the model or straight into its configuration; the model reports changes through
 * OnChanged, and ShowState then copies its state back into the controls. Signals are blocked
 * during that copy where they would otherwise return to the model as input. Showing and hiding the
 * dialog run the model's FormShow and FormClose, and the model can in turn end the dialog by
 * clearing its Visible flag.
 */
#include "shared/ui/setup_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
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
#include <QStyle>
#include <QToolButton>

#include "platform/paths.h"
#include "platform/ui/qt_message_boxes.h"
#include "shared/ui/caption_applier.h"

namespace trunovo::shared {

namespace {

constexpr const char* kSetupWindowName = "TSetupForm";
constexpr int kPanel1Height = 200;
constexpr int kCopyPanelHeight = 30;
constexpr int kEditHeight = 22;

void Name(QObject* object, const char* name) { object->setObjectName(QString::fromLatin1(name)); }

}  // namespace

// The controls must exist before the other steps: ShowState touches nearly all of them, and the
// caption binding works on this window's controls. The final ShowState fills the window before it
// is first shown. The model is held by reference and must outlive the form.
TSetupForm::TSetupForm(SetupWindow& model, CaptionStore& captions, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(model) {
    setObjectName(QString::fromLatin1(kSetupWindowName));
    setWindowTitle(QStringLiteral("Set Up"));
    // Without this, closing the dialog while no other window is open could end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);
    setProperty("helpContext", kSetupHelpContext);
    BuildControls();

    model_.OnChanged = [this] { ShowState(); };
    captionBinding_ = std::make_unique<CaptionBinding>(this, captions);
    ShowState();
}

// The callback captures this form, so it must be gone before the form is; a later change in the
// model would otherwise call into a destroyed window.
TSetupForm::~TSetupForm() { model_.OnChanged = nullptr; }

void TSetupForm::BuildControls() {
    panel1_ = new QFrame(this);
    Name(panel1_, "Panel1");
    panel1_->setFrameShape(QFrame::StyledPanel);
    panel1_->setGeometry(0, 0, kClientWidth, kPanel1Height);

    // A caption over an edit, both in the upper panel.
    const auto captionedEdit = [this](const char* labelName, const char* caption, QLabel*& label, const char* editName,
                                      QRect editPlace) {
        label = new QLabel(QString::fromLatin1(caption), panel1_);
        Name(label, labelName);
        label->setGeometry(editPlace.left(), editPlace.top() - 20, editPlace.width(), 18);
        auto* edit = new QLineEdit(panel1_);
        Name(edit, editName);
        edit->setGeometry(editPlace);
        return edit;
    };
    QLabel* languageLabel = nullptr;
    QLabel* passwordLabel = nullptr;
    cncDir_ = captionedEdit("StudentsDir", "Students Dir", studentsDir_, "CncDir", QRect(8, 26, 384, kEditHeight));
    language_ = captionedEdit("LanguageLabel", "Language", languageLabel, "Language", QRect(8, 74, 200, kEditHeight));
    password_ =
        captionedEdit("PasswordLabel", "Password", passwordLabel, "PasswordEdit", QRect(222, 74, 205, kEditHeight));

    cncDir_->setProperty("helpContext", kStudentsFolderHelpContext);
    // textEdited fires for typing only and not for setText, so what ShowState writes does not come
    // back as input.
    connect(cncDir_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.Config().CncDir = platform::PathFromQt(text); });

    // Puts the installation folder back as the students' folder.
    speedButton1_ = new QToolButton(panel1_);
    Name(speedButton1_, "SpeedButton1");
    speedButton1_->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    speedButton1_->setGeometry(396, 26, 31, kEditHeight);
    connect(speedButton1_, &QToolButton::clicked, this, [this] { model_.SpeedButton1Click(); });

    language_->setProperty("helpContext", kLanguageHelpContext);
    connect(language_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.Config().Language = platform::FromQt(text); });

    password_->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk, which replaces the style's own password mark.
    password_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // Unlike the two edits above, this one listens to textChanged, which also fires when the
    // program sets the text. ShowState blocks the signal for its own writes.
    connect(password_, &QLineEdit::textChanged, this,
            [this](const QString& text) { model_.PasswordEditChange(platform::FromQt(text)); });

    units_ = new QGroupBox(QStringLiteral("Units Of Measure"), panel1_);
    Name(units_, "UnitsOfMeasure1");
    units_->setGeometry(8, 104, 419, 56);
    units_->setProperty("helpContext", kUnitsHelpContext);
    unitItems_ = new QButtonGroup(units_);
    auto* unitsLayout = new QHBoxLayout(units_);
    // The button ids are the model's unit numbers: 0 is imperial and 1 is metric. ShowState finds
    // the button by the same number, so the order of the captions matters.
    int id = 0;
    for (const char* caption : {"Imperial Programming", "Metric Programming"}) {
        auto* radio = new QRadioButton(QString::fromLatin1(caption), units_);
        unitItems_->addButton(radio, id++);
        unitsLayout->addWidget(radio);
    }
    connect(unitItems_, &QButtonGroup::idClicked, this, [this](int item) { model_.SetUnitsOfMeasure(item); });

    pellith_ = new QCheckBox(QStringLiteral("Select Fanuc Panel"), panel1_);
    Name(pellith_, "PellithCheckBox");
    pellith_->setGeometry(8, 164, 200, 20);
    // Hidden from the start but still bound: ShowState sets it from the configuration, and a
    // toggle would write there.
    pellith_->hide();
    connect(pellith_, &QCheckBox::toggled, this, [this](bool on) { model_.Config().SelectFanucPanel = on; });

    // Laid along the foot of the upper panel, over what lies there, while
    // the students' tree is being made.
    copyPanel_ = new QFrame(panel1_);
    Name(copyPanel_, "CopyPanel");
    copyPanel_->setFrameShape(QFrame::Panel);
    copyPanel_->setAutoFillBackground(true);
    copyPanel_->resize(panel1_->width(), kCopyPanelHeight);
    // The panel is a child of panel1_, so the position counts from that panel's top. With y at 0
    // and a height of 200, it comes to 200 - 30 = 170. Adding y() is harmless only while panel1_
    // stands at 0.
    copyPanel_->move(0, panel1_->y() + panel1_->height() - copyPanel_->height());
    copyEdit_ = new QLineEdit(copyPanel_);
    Name(copyEdit_, "CopyEdit");
    copyEdit_->setReadOnly(true);
    copyEdit_->resize(copyPanel_->width(), kEditHeight - 1);
    copyEdit_->move(0, copyPanel_->height() - copyEdit_->height() - 2);
    copyPanel_->hide();

    machines_ = new QListWidget(this);
    Name(machines_, "ListBox1");
    machines_->setGeometry(8, kPanel1Height + 8, 419, 160);
    machines_->setProperty("helpContext", kMachineListHelpContext);
    // Follows the current row, so the arrow keys count as well as the mouse. The row is -1 when no
    // item is current, and it reaches the model like that.
    connect(machines_, &QListWidget::currentRowChanged, this, [this](int row) { model_.ListBox1Click(row); });

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    Name(ok_, "OKBtn");
    ok_->setDefault(true);
    ok_->setGeometry((kClientWidth - 83) / 2, kClientHeight - 35, 83, 27);
    // OKBtnClick may already have closed the dialog through ShowState. The check keeps accept from
    // ending it a second time.
    connect(ok_, &QPushButton::clicked, this, [this] {
        model_.OKBtnClick();
        if (isVisible()) accept();
    });

    // The window's help context follows the mouse over these controls,
    // which must see moves without a button held.
    for (QWidget* watched : {static_cast<QWidget*>(cncDir_), static_cast<QWidget*>(language_),
                             static_cast<QWidget*>(machines_), machines_->viewport()}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
}

void TSetupForm::ShowModal() { exec(); }

void TSetupForm::ShowMachineNames() {
    const SetupWindowState& s = model_.State();
    // Covers the refill and the setCurrentRow at the end. Without it, both would reach
    // ListBox1Click as if the user had chosen a row.
    const QSignalBlocker block(machines_);
    QStringList names;
    for (const std::string& name : s.MachineNames) names << platform::ToQt(name);
    QStringList shown;
    for (int i = 0; i < machines_->count(); ++i) shown << machines_->item(i)->text();
    if (shown != names) {
        machines_->clear();
        machines_->addItems(names);
    }
    machines_->setCurrentRow(s.SelectedMachine);
}

void TSetupForm::ShowState() {
    const SetupWindowState& s = model_.State();
    const ConfigurationState& config = model_.Config();
    // Equal text is left alone because setText moves the cursor to the end. When a change is
    // reported while the user types in the middle of a word, the cursor therefore stays in place.
    const auto showText = [](QLineEdit* edit, const QString& text) {
        if (edit->text() == text) return;
        const QSignalBlocker block(edit);
        edit->setText(text);
    };
    showText(cncDir_, platform::PathToQt(config.CncDir));
    showText(language_, platform::ToQt(config.Language));
    showText(password_, platform::ToQt(s.Password));
    {
        const QSignalBlocker block(pellith_);
        pellith_->setChecked(config.SelectFanucPanel);
    }
    cncDir_->setEnabled(s.SupervisorFieldsEnabled);
    language_->setEnabled(s.SupervisorFieldsEnabled);
    speedButton1_->setEnabled(s.SupervisorFieldsEnabled);
    units_->setEnabled(s.UnitsEnabled);
    // button() returns null for a number without a radio button, and the choice on the screen then
    // stays as it was.
    if (QAbstractButton* item = unitItems_->button(s.UnitsOfMeasure1)) {
        const QSignalBlocker block(unitItems_);
        item->setChecked(true);
    }
    ShowMachineNames();
    setProperty("helpContext", s.HelpContext);
    // The caption store's text stands until the window is first shown.
    if (s.Visible) studentsDir_->setText(platform::ToQt(s.StudentsDirCaption));

    showText(copyEdit_, platform::PathToQt(s.CopyEdit));
    copyPanel_->setVisible(s.CopyPanelVisible);
    if (s.CopyPanelVisible) {
        // The panel covers other children of panel1_, so it has to be on top of them before it is
        // painted.
        copyPanel_->raise();
        // The tree is made inside one click: show each target as it comes.
        copyPanel_->repaint();
    }
    // The model has closed the window, so the dialog follows. The hide this causes finds Visible
    // already false and does not run FormClose again.
    if (!s.Visible && isVisible()) done(QDialog::Accepted);
}

void TSetupForm::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window. Only a show made by the program starts the model anew and centres the window.
    if (!event->spontaneous()) {
        model_.FormShow();
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
    }
    QDialog::showEvent(event);
}

// Every way of closing the window runs its close handler once.
void TSetupForm::hideEvent(QHideEvent* event) {
    // OK, Escape and the close button all end in a hide, so the handler is tied to that. Visible
    // tells whether the model still counts the window as open.
    if (!event->spontaneous() && model_.State().Visible) model_.FormClose();
    QDialog::hideEvent(event);
}

// F1 goes to the model and stops here; other keys keep the dialog's usual behaviour, such as
// Escape to close.
void TSetupForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        model_.HelpKeyPress();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TSetupForm::eventFilter(QObject* watched, QEvent* event) {
    // Enter counts too, so the help context is right as soon as the mouse is over a control, even
    // before it moves there. The event is not swallowed: the base class decides, and the control
    // still gets its mouse moves.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == cncDir_) model_.CncDirMouseMove();
        else if (watched == language_) model_.LanguageMouseMove();
        else if (watched == machines_ || watched == machines_->viewport()) model_.ListBox1MouseMove();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace trunovo::shared
