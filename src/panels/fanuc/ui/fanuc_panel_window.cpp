/*
 * Builds a panel's window from its variant and keeps it in step with the model. The constructor
 * makes the menu, the client area, the screen and the keys, measures the key panels and hands the
 * sizes to the model's FormCreate. From then on keys, menu items and window events go to the
 * model, and its state comes back through Refresh, which places the child widgets and sets the
 * lamps, or through ShowReadout for a single field. keys_ and items_ find buttons and actions by
 * name, and a name the variant lacks gives null, so the same code serves the 21i and the 0 panels.
 */
#include "panels/fanuc/ui/fanuc_panel_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>

#include <cmath>
#include <utility>

#include "panels/fanuc/model/panel_steps.h"
#include "panels/fanuc/ui/key_panels.h"

namespace trunovo::fanuc {

namespace {

// The designed key pad of the 21i panels, which the screen's height is
// taken from, and the bar of soft keys under the screen.
constexpr int kKeyPadHeight21i = 292;
// The soft keys are made 2 lower than this, 23 pixels, as the bar's layout keeps a margin of 1
// above and below them.
constexpr int kSoftKeyBarHeight = 25;
constexpr QSize kKeySize21i(42, 38);
// The 0 panels fix the width alone; BuildKeys works the key's height out from the screen's, shared
// among kKeyPad0Rows rows.
constexpr int kKeyWidth0 = 46;
constexpr int kKeyPad0Rows = 8;
constexpr QSize kMachineKeySize(44, 28);
constexpr int kBrightnessKeyWidth = 20;

// F1 inside the open Utils menu: the topic of the item under the mouse.
class MenuHelpWatch final : public QObject {
public:
    // The menu is also the parent, so the filter is deleted along with the menu it points to.
    MenuHelpWatch(QMenu* menu, PanelWindowModel& model) : QObject(menu), menu_(menu), model_(model) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            // With no item active, the menu's own object name is the topic.
            const QAction* item = menu_->activeAction();
            model_.ShowContextHelp(item != nullptr ? item->objectName().toStdString() : menu_->objectName().toStdString());
            // True ends the event here, so the menu does not handle F1 as well; other events go on
            // unchanged.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenu* menu_;
    PanelWindowModel& model_;
};

// Matches a compact button to a rate by its name. kRateMedl has two spellings, and a rate outside
// the three matches no button, so no caption turns red for it.
bool IsRateButton(const std::string& name, int rate) {
    switch (rate) {
        case kRateLow: return name == "LowButton_";
        case kRateMedl: return name == "MedLButton_" || name == "MedlButton_";
        case kRateMed: return name == "MedButton_";
        default: return false;
    }
}

}  // namespace

QFont PanelScreenFont(const PanelVariant& variant) {
    // Courier New, drawn by the face of its metrics that the program maps it
    // to (platform/ui/declared_fonts.h): the rows of another face would
    // resize the 21i panels' key pads.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Pixels, not points: the cells and the whole layout are counted in pixels, so the size must
    // not change with the display's resolution.
    font.setPixelSize(variant.FontPixels);
    return font;
}

QFont PanelLargeFont(const QFont& screenFont, const PanelVariant& variant) {
    QFont large = screenFont;
    large.setPixelSize(variant.LargeDigitPixels);
    large.setBold(true);
    return large;
}

QFont WholePixelPitch(const QFont& font) {
    QFont whole = font;
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('A'));
    // An advance of 7.8 gives a cell of 8, and 0.2 is added after each character. The 0.001 taken
    // off first keeps a rounding excess from costing a pixel: 8.0004 gives 8, not 9, and as 8 is
    // not above the advance the font stays as it is.
    const qreal cell = std::ceil(advance - 1e-3);
    if (cell > advance) whole.setLetterSpacing(QFont::AbsoluteSpacing, cell - advance);
    return whole;
}

// Expects the screen font already passed through WholePixelPitch: these metrics are whole numbers,
// and a fractional advance would be rounded here but not in the drawn row.
CellMetrics CellMetricsOf(const PanelVariant& variant, const QFont& screenFont, const QFont& largeFont) {
    const QFontMetrics small(screenFont);
    const QFontMetrics large(largeFont);
    CellMetrics cell;
    // The floor of 1 keeps a font that measures as nothing from giving a cell of no size, since
    // screen and key sizes are multiples of it.
    cell.Width = std::max(1, small.horizontalAdvance(QLatin1Char('A')));
    cell.Height = std::max(1, small.height());
    cell.FontPoints = FontPoints(variant);
    cell.LargeWidth = std::max(1, large.horizontalAdvance(QLatin1Char('A')));
    cell.LargeHeight = std::max(1, large.height());
    return cell;
}

// Keeps references to model and modal, so both must outlive the window. The order matters: the
// keys need the cell, the frame needs the built keys, and FormCreate needs both.
FanucPanelWindow::FanucPanelWindow(PanelWindowModel& model, const interpreter::ModalCodeDisplay& modal,
                                   QWidget* owner, const QFont& screenFont)
    : QMainWindow(owner, Qt::Window), model_(model), modal_(modal) {
    const PanelVariant& v = model_.Variant();
    setObjectName(QString::fromLatin1(v.WindowClass));
    setWindowTitle(QString::fromLatin1(v.Caption));
    // Closing only hides the window; the same object is shown again by ShowPanel.
    setAttribute(Qt::WA_DeleteOnClose, false);
    BuildMenu();

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    // A plain child widget paints no background of its own; with this flag Qt fills it with the
    // palette's Window colour set below.
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, QColor(0x5c, 0x63, 0x6b));
    client_->setPalette(palette);
    // Set on the client, the sheet also reaches the keys built under it later. ShowKeyStates
    // overrides it on single keys.
    client_->setStyleSheet(KeyStyleSheet());
    setCentralWidget(client_);
    // The window is always exactly as large as its client area and menu.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Made from screenFont, not from cellFont, so the large digits do not inherit the letter
    // spacing worked out for the small ones.
    const QFont large = PanelLargeFont(screenFont, v);
    const QFont cellFont = WholePixelPitch(screenFont);
    const CellMetrics cell = CellMetricsOf(v, cellFont, large);
    screen_ = new CharacterScreen(client_, v, cellFont, large);
    BuildKeys(cell);

    PanelFrameSizes frame;
    // BuildKeys has fixed the key pad's height, so height() is already valid before the window is
    // shown. The machine keys have no fixed size yet, so their hint is taken.
    frame.KeyPadWidth = topPanel_->sizeHint().width();
    frame.KeyPadHeight = topPanel_->height();
    frame.MachineKeysHeight = bottomPanel_->sizeHint().height();
    frame.SoftKeyBarHeight = kSoftKeyBarHeight;

    // No topic is passed, so the model decides which one to open; in the open menu MenuHelpWatch
    // names it instead.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { model_.ShowContextHelp(); });

    // The port is set before FormCreate, so a call the model makes on it during creation finds the
    // screen and the keys built.
    model_.UseWindow(this);
    model_.FormCreate(cell, frame);
}

// Takes the port back while the child widgets still exist, so the model, which must still be alive
// here, keeps no pointer to a destroyed window.
FanucPanelWindow::~FanucPanelWindow() { model_.UseWindow(nullptr); }

// Takes the items from the variant and enters them in items_ first; the wiring below looks them up
// there, so an item the variant lacks is passed over.
void FanucPanelWindow::BuildMenu() {
    const PanelVariant& v = model_.Variant();
    QMenu* utils = menuBar()->addMenu(QStringLiteral("&Utils"));
    utils->setObjectName(QStringLiteral("ShowAll1"));
    utils->installEventFilter(new MenuHelpWatch(utils, model_));
    for (const PanelMenuItem& item : v.Menu) {
        QAction* action = utils->addAction(QString::fromLatin1(item.Caption));
        // The object name is also the help topic that MenuHelpWatch reads.
        action->setObjectName(QString::fromLatin1(item.Name));
        items_[item.Name] = action;
    }
    // Qt flips the mark of a checkable item as soon as it is chosen; Refresh then sets it to what
    // the model says.
    for (const char* name : {"PellithLink", "CustomLink1", "Vuzu328Link"})
        if (QAction* item = MenuItem(name)) item->setCheckable(true);
    // triggered carries a checked flag, which the wrapper drops so that the handlers need no
    // argument.
    const auto on = [this](const char* name, auto handler) {
        if (QAction* item = MenuItem(name)) connect(item, &QAction::triggered, this, [this, handler] { handler(); });
    };
    on("Help1", [this] { model_.Help1Click(); });
    on("PellithLink", [this] { model_.PellithLinkClick(); });
    on("CustomLink1", [this] { model_.CustomLink1Click(); });
    on("Vuzu328Link", [this] { model_.Vuzu328LinkClick(); });
    // The name of this item differs between variants, so it is asked for rather than written here.
    on(StoreMemoryItemName(v), [this] { model_.StoreMemory1Click(); });
    on("Print1", [this] { model_.Print1Click(); });
    on("ClosePanel1", [this] { model_.ClosePanel1Click(); });
}

// Makes every button of the window and enters it in keys_. The sizes fixed here are what the
// constructor then reports to the model.
void FanucPanelWindow::BuildKeys(const CellMetrics& cell) {
    const PanelVariant& v = model_.Variant();
    // A local is enough, since MakeKey and the hover watch keep their own copies of the functions.
    PanelKeyEvents events;
    events.Click = [this](const std::string& name) { KeyClicked(name); };
    events.Press = [this](const std::string& name) { KeyPressed(name); };
    events.Release = [this](const std::string& name) { model_.Steps().KeyRelease(model_.Id(), name); };
    events.Hover = [this](const std::string& name) { model_.Steps().KeyHover(model_.Id(), name); };

    // The key pad: the 21i's is of the designed height, which sets the
    // screen's; the 0 panels' is as high as their 18-row screen.
    const int padHeight = v.Series21i ? KeyPadHeight21i(v, cell, kKeyPadHeight21i, kSoftKeyBarHeight)
                                      : v.ScreenRows * cell.Height;
    // For the 0 panels the grid's margins take 8 pixels and its 7 gaps of 3 take 21; the rest is
    // split among 8 rows. A cell 15 high and 18 rows give a pad of 270, so (270 - 8 - 21) / 8 =
    // 30. No key is made lower than 16.
    const QSize padKey = v.Series21i ? kKeySize21i
                                     : QSize(kKeyWidth0, std::max(16, (padHeight - 8 - 3 * (kKeyPad0Rows - 1)) /
                                                                          kKeyPad0Rows));
    topPanel_ = BuildKeyGroup(client_, QStringLiteral("TopPanel"), v.KeyPad, padKey, events, keys_);
    topPanel_->setFixedHeight(padHeight);
    // Fixed once, because Refresh only moves the key pad and never sizes it.
    topPanel_->setFixedWidth(topPanel_->sizeHint().width());

    bottomPanel_ = new QWidget(client_);
    bottomPanel_->setObjectName(QStringLiteral("BottomPanel"));
    auto* machine = new QHBoxLayout(bottomPanel_);
    machine->setContentsMargins(0, 0, 0, 0);
    machine->setSpacing(0);
    // The three groups share keys_ with the key pad, so a name used twice would leave only the
    // later button to be found.
    machine->addWidget(BuildKeyGroup(bottomPanel_, QStringLiteral("FanucModePanel"), v.ModeKeys, kMachineKeySize,
                                     events, keys_));
    machine->addWidget(BuildKeyGroup(bottomPanel_, QStringLiteral("FanucJogPanel"), v.JogKeys, kMachineKeySize,
                                     events, keys_));
    machine->addWidget(BuildKeyGroup(bottomPanel_, QStringLiteral("FanucAxisPanel"), v.AxisKeys, kMachineKeySize,
                                     events, keys_));
    // Takes up the spare width, so the groups stay together at the left when Refresh makes the
    // panel as wide as the client area.
    machine->addStretch(1);

    // Under the screen: the 21i soft keys between the two brightness keys,
    // or the 0 panels' compact buttons.
    softKeyPanel_ = new QWidget(client_);
    softKeyPanel_->setObjectName(QStringLiteral("SoftKeyPanel"));
    auto* bar = new QHBoxLayout(softKeyPanel_);
    bar->setContentsMargins(2, 1, 2, 1);
    bar->setSpacing(2);
    std::vector<PanelKey> softKeys;
    if (v.Series21i) {
        softKeys.push_back({"SpeedButton13", "\u25C0"});
        for (const char* name : {"FastKey1", "FastKey2", "FastKey3", "FastKey4", "FastKey5"})
            softKeys.push_back({name, ""});
        softKeys.push_back({"SpeedButton14", "\u25B6"});
    } else {
        softKeys = v.CompactButtons;
    }
    const int screenWidth = v.ScreenColumns * cell.Width;
    const int ends = v.Series21i ? 2 * kBrightnessKeyWidth : 0;
    // The two brightness keys have a width of their own and are left out of the division. The 0
    // panels divide by all their compact buttons, so the variant must list at least one.
    const int count = static_cast<int>(softKeys.size()) - (v.Series21i ? 2 : 0);
    // The 4 is the bar's side margins, and each key is allowed 2 for spacing. A 21i screen 320
    // wide gives (320 - 40 - 4 - 14) / 5 = 52.
    const int keyWidth = std::max(10, (screenWidth - ends - 4 - 2 * static_cast<int>(softKeys.size())) / count);
    for (const PanelKey& spec : softKeys) {
        const bool brightness = spec.Name == std::string("SpeedButton13") || spec.Name == std::string("SpeedButton14");
        const QSize size(brightness ? kBrightnessKeyWidth : keyWidth, kSoftKeyBarHeight - 2);
        auto* key = new QToolButton(softKeyPanel_);
        key->setObjectName(QString::fromLatin1(spec.Name));
        key->setText(QString::fromUtf8(spec.Caption.c_str()));
        key->setFixedSize(size);
        // Without focus a clicked key does not take the keyboard, so a typed space cannot press it
        // again.
        key->setFocusPolicy(Qt::NoFocus);
        // The connections capture this copy by value, since softKeys is gone when the method
        // returns.
        const std::string name = spec.Name;
        connect(key, &QToolButton::pressed, this, [this, name] { KeyPressed(name); });
        connect(key, &QToolButton::clicked, this, [this, name] { KeyClicked(name); });
        // Qt sends released before clicked, so on a plain click KeyRelease comes ahead of
        // ClickKey. A press dragged off the key sends released and no clicked.
        connect(key, &QToolButton::released, this, [this, name] { model_.Steps().KeyRelease(model_.Id(), name); });
        bar->addWidget(key);
        keys_[name] = key;
    }
    softKeyPanel_->setFixedSize(screenWidth, kSoftKeyBarHeight);
}

// Null when the variant has no such key; the state methods rely on this and test it before use.
QToolButton* FanucPanelWindow::Key(const std::string& name) const {
    const auto it = keys_.find(name);
    return it == keys_.end() ? nullptr : it->second;
}

QAction* FanucPanelWindow::MenuItem(const std::string& name) const {
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

// One stroke sends both pressed and clicked, so passing the brightness keys on here too would
// report a single stroke twice.
void FanucPanelWindow::KeyClicked(const std::string& name) {
    // The brightness keys act as they go down.
    if (name == "SpeedButton13" || name == "SpeedButton14") return;
    model_.ClickKey(name);
}

void FanucPanelWindow::KeyPressed(const std::string& name) {
    // The brightness keys act as they go down.
    if (name == "SpeedButton13") {
        model_.SpeedButton13MouseDown();
        return;
    }
    if (name == "SpeedButton14") {
        model_.SpeedButton14MouseDown();
        return;
    }
    model_.Steps().KeyPress(model_.Id(), name);
}

// Returns early on a visible window, so FormShow runs once for each showing. It runs before
// show(), while WindowVisible() still gives false.
void FanucPanelWindow::ShowPanel() {
    if (isVisible()) return;
    model_.FormShow();
    show();
}

// Sets every face anew from the model's record instead of tracking changes, so it can be called at
// any time after the keys are built.
void FanucPanelWindow::ShowKeyStates() {
    const PanelRecord& keys = model_.Keys();
    // The selected mode and rate keys stand disabled: their lamps.
    for (const ModeKey key : {ModeKey::Auto, ModeKey::Edit, ModeKey::Mdi, ModeKey::Home, ModeKey::Jog, ModeKey::IncJog})
        if (QToolButton* button = Key(ModeKeyName(key))) button->setEnabled(key != keys.SelectedModeKey);
    // A rate other than the three below leaves all three keys enabled.
    const int rate = SelectedRateKey(keys);
    const std::pair<const char*, int> rates[] = {{"Low1", kRateLow}, {"Medl10", kRateMedl}, {"Med100", kRateMed}};
    for (const auto& [name, index] : rates)
        if (QToolButton* button = Key(name)) button->setEnabled(index != rate);
    // A switch's lit face: the key stands lit while the switch is on.
    const std::pair<const char*, bool> switches[] = {
        {"SinglBlock", keys.SingleBlockLit}, {"BlockDelet", keys.BlockDeleteLit}, {"OptStop", keys.OptStopLit}};
    // The plain button itself is recoloured; its twin face, such as SinglBlock1, is not touched.
    // An empty sheet takes the override away and the client's sheet applies again.
    for (const auto& [name, lit] : switches)
        if (QToolButton* button = Key(name))
            button->setStyleSheet(lit ? QStringLiteral("background: #f0e060; color: black;") : QString());
    // The 21i SHIFT stands lit while the next character is its second.
    if (QToolButton* shift = Key("ButtonShift"))
        shift->setStyleSheet(model_.State().ShiftOn ? QStringLiteral("background: #f0e060; color: black;") : QString());
    ShowMachineKeyStates();
    // The two faces share one place in the grid, so their conditions must stay opposite.
    if (QToolButton* off = Key("TrvrsOff")) off->setVisible(!keys.TrvrsOnShown);
    if (QToolButton* on = Key("TrvrsOn")) on->setVisible(keys.TrvrsOnShown);
    // The compact button of the selected rate has a red caption, and so
    // has MESUR while it is held.
    for (const PanelKey& spec : model_.Variant().CompactButtons) {
        const bool red = IsRateButton(spec.Name, rate) || (spec.Name == std::string("MesurButton_") && keys.MesurHeld);
        // Only the caption's colour is overridden; the rest of the look still comes from the
        // client's sheet.
        if (QToolButton* button = Key(spec.Name)) button->setStyleSheet(red ? QStringLiteral("color: red;") : QString());
    }
    // The MESUR key looks disabled while held; it is not made so, since a
    // button disabled under the mouse would take its release at once.
    if (QToolButton* mesur = Key("OfsetMesur"))
        mesur->setStyleSheet(keys.MesurHeld ? QStringLiteral("background: #2f7d32; color: #e8ffe8;") : QString());
}

// Kept apart from ShowKeyStates so that ShowReadout can run it alone.
void FanucPanelWindow::ShowMachineKeyStates() {
    // The run's keys and the spindle and coolant keys: the disabled one
    // would repeat what the machine does.
    const auto enable = [this](const char* name, bool enabled) {
        if (QToolButton* button = Key(name)) button->setEnabled(enabled);
    };
    // A null record leaves its keys as they last were.
    if (const shared::RunPanelKeys* run = model_.RunKeys()) {
        enable("CycleStart", run->CycleStart);
        enable("CancelCycle", run->CancelCycle);
        enable("ProgStop", run->ProgStop);
    }
    if (const interpreter::FanucMachineKeys* machine = model_.MachineKeys()) {
        enable("SpindleOn", machine->SpindleOn);
        enable("SpindleOff", machine->SpindleOff);
        enable("Spndlccw", machine->Spndlccw);
        enable("CooltOn", machine->CooltOn);
        enable("CooltOff", machine->CooltOff);
    }
}

// Places the children by hand from the model's state, as the client area has no layout. The sizes
// must therefore be up to date in the state before this runs.
void FanucPanelWindow::Refresh() {
    const PanelWindowState& s = model_.State();
    const PanelVariant& v = model_.Variant();
    // The window follows this size through its fixed-size constraint.
    client_->setFixedSize(s.Client.Width, s.Client.Height);
    screen_->move(0, 0);
    screen_->ShowModel(model_, modal_);

    topPanel_->move(s.ScreenWidth, 0);
    topPanel_->setVisible(s.KeyPadShown);
    // Anchored to the bottom edge: a client area 600 high with machine keys 64 high puts their top
    // at 536.
    bottomPanel_->setGeometry(0, s.Client.Height - s.Frame.MachineKeysHeight, s.Client.Width,
                              s.Frame.MachineKeysHeight);
    bottomPanel_->setVisible(s.MachineKeysShown);
    // The 21i bar stands directly above the machine keys, 2 pixels under
    // the screen; the 0 panels' strip directly under the screen.
    softKeyPanel_->move(0, v.Series21i ? s.ScreenHeight + 2 : s.ScreenHeight);
    softKeyPanel_->setVisible(s.SoftKeyPanelShown);
    for (const PanelKey& spec : v.CompactButtons)
        if (QToolButton* button = Key(spec.Name)) button->setVisible(s.CompactButtonsShown);
    ShowKeyStates();

    // setChecked does not emit triggered, so setting the marks here does not run the menu handlers
    // again.
    if (QAction* item = MenuItem("PellithLink")) item->setChecked(s.PellithLinkChecked);
    if (QAction* item = MenuItem("CustomLink1")) item->setChecked(s.CustomLinkChecked);
    if (QAction* item = MenuItem("Vuzu328Link")) item->setChecked(model_.Keys().MachineLinkChecked);
    // The machine link names itself in the caption while it is up.
    const std::string& linked = model_.Keys().Caption;
    setWindowTitle(QString::fromLatin1(linked.empty() ? v.Caption : linked.c_str()));
    // Applies the new client size at once instead of in a later event, so a frame width asked for
    // next is the new one.
    layout()->activate();
}

// The short way for a running program: one field is redrawn, with no new layout and no other lamps
// set.
void FanucPanelWindow::ShowReadout(motion::ReadoutField field) {
    screen_->ShowReadout(model_.State(), field);
    // The run changes the spindle, coolant and cycle keys as it shows its
    // speed and positions.
    ShowMachineKeyStates();
}

void FanucPanelWindow::PrintWindow() {
    // Without a handler nothing is printed. The heading is the variant's caption, even while the
    // title shows the linked one.
    if (OnPrint) OnPrint(*this, model_.Variant().Caption);
}

bool FanucPanelWindow::event(QEvent* event) {
    // The model hears of the activation before Qt's own handling, which still follows.
    if (event->type() == QEvent::WindowActivate) model_.FormActivate();
    return QMainWindow::event(event);
}

// The frame's button and CloseWindow both come through here. A refusal by CloseQuery leaves the
// window open and skips all the rest. OnClosed runs last, after FormClose, and Qt hides the window
// only when this returns.
void FanucPanelWindow::closeEvent(QCloseEvent* event) {
    if (!model_.CloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    model_.FormClose();
    if (OnClosed) OnClosed();
}

}  // namespace trunovo::fanuc
