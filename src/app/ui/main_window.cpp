/*
 * Builds the main window's panels, menus and status bar, and keeps them in step with the layout
 * record in the application state. A menu click either calls a hook, if one is set, or runs a
 * layout command. Layout commands go through RunLayout, which hands the command the record and the
 * measured window size and then places the panels from the result. Menus and items are found by
 * object name, so those names tie together the menu building, the ticks, the configuration and the
 * settings dialog's tabs.
 */
#include "app/ui/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/main_panels.h"
#include "motion/ui/readout_panel.h"
#include "platform/canvas.h"
#include "platform/ui/qt_message_boxes.h"
#include "services/run/control_table.h"
#include "services/run/jog_controls.h"
#include "services/run/layout_commands.h"

namespace trunovo::app {

using services::AppState;
using services::ApplyLayoutConfiguration;
using services::CaptureLayoutConfiguration;
using services::ClientSize;
using services::ControlRow;
using services::ControlRows;
using services::DwellPanelResize;
using services::EditFixMouseDown;
using services::EditFixXMouseMove;
using services::EditFixXMouseUp;
using services::EditFixYMouseMove;
using services::EditFixYMouseUp;
using services::FormResize;
using services::Layout;
using services::LayoutContext;
using services::LayoutNeighbours;
using services::LayoutSender;
using services::PanelBox;
using services::SwitcheditClick;
using services::WindowLayout;

namespace {
// Set by the constructor and cleared by the destructor, so Instance() gives null before the window
// is built and after it is gone. A second window at the same time trips the assertion in debug
// builds.
MainWindow* g_instance = nullptr;

// Top menus in menu-bar order: control name and built-in caption. The
// menu-text file replaces the captions when it is loaded.
struct TopMenu {
    // Becomes the menu's object name, which Menu() searches for. The caption may change at run
    // time; this may not.
    const char* name;
    const char* caption;
};
constexpr TopMenu kTopMenus[] = {
    {"File1", "&File"},         {"Edit1", "&Edit"},          {"ControlType1", "&Control Type"},
    {"Options1", "&Options"},   {"Tooling1", "&Tooling"},    {"CNClessons1", "&CNC Forms"},
    {"Rs232Comms1", "Rs232 Comms/usb"}, {"MorrelMachine1", "&Morrel Machine"}, {"Dnclink", "DNC Link"},
    {"Info1", "&Info"},
    {"Help1", "&Help"},
};

}  // namespace

// The panels must exist before WireLayout connects them. WireLayout also applies the layout once,
// before BuildMenus has made the layout items, so ApplyPanels has to cope with items that are not
// found.
MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    Q_ASSERT(g_instance == nullptr);
    g_instance = this;
    setObjectName(QStringLiteral("TmainForm"));
    setWindowTitle(QStringLiteral("Trunovo"));
    // A starting size, which ApplyConfiguration replaces when the configuration holds one.
    resize(1024, 700);

    // Every panel is placed by the layout; none has a place of its own.
    client_ = new MainPanelWidgets(this);
    editor_ = client_->MainEditor();
    // The editor's keys go on the bar under the editor.
    editorButtonStrip_ = client_->Panel("CncEditMenu");
    // Laid over the editor's title bar when it shows.
    dwellPanel_ = new QLabel(client_);
    dwellPanel_->setObjectName(QStringLiteral("DwellPanel"));
    dwellPanel_->setAutoFillBackground(true);
    dwellPanel_->setFrameShape(QFrame::Panel);
    dwellPanel_->setMargin(6);
    dwellPanel_->hide();

    simulationArea_ = client_->SimPanel();
    // Makes Qt paint the area with its palette's Window colour, so that the dark blue set below
    // shows.
    simulationArea_->setAutoFillBackground(true);
    QPalette pal = simulationArea_->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    simulationArea_->setPalette(pal);
    auto* layout = new QVBoxLayout(simulationArea_);
    simulationPlaceholder_ = new QLabel(QStringLiteral("Simulation"), simulationArea_);
    simulationPlaceholder_->setAlignment(Qt::AlignCenter);
    simulationPlaceholder_->setStyleSheet(QStringLiteral("color: white;"));
    layout->addWidget(simulationPlaceholder_, 1);
    switchPanel_ = client_->SwitchPanel();
    // A palette set on the widget itself takes the place of colours it would inherit from a
    // parent.
    switchPanel_->setPalette(QApplication::palette());

    setCentralWidget(client_);
    WireLayout();
    BuildMenus();
    machineLabel_ = new QLabel(this);
    machineLabel_->setObjectName(QStringLiteral("MachineLabel"));
    statusBar()->addWidget(machineLabel_);
}

MainWindow::~MainWindow() {
    if (g_instance == this) g_instance = nullptr;
}

MainWindow* MainWindow::Instance() { return g_instance; }

// The top menus are made first, because the later steps look them up with Menu() and use the
// result without a null test. The click handlers test their hooks when clicked, so the hooks can
// still be empty while the menus are built.
void MainWindow::BuildMenus() {
    for (const TopMenu& m : kTopMenus) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
    }

    // Goes through close(), and so through closeEvent, where OnFormClose can refuse.
    QAction* quit = Menu(QStringLiteral("File1"))->addAction(QStringLiteral("&Quit"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("Quit1"));

    QMenu* controls = Menu(QStringLiteral("ControlType1"));
    auto* group = new QActionGroup(controls);
    // Allows at most one tick, and also none. A click on the ticked item can clear its tick, yet
    // it still reports the item's type; ShowCheckedControl sets the ticks from the selection.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const ControlRow& item : ControlRows()) {
        QAction* action = controls->addAction(QString::fromLatin1(item.Caption));
        action->setObjectName(QString::fromLatin1(item.ItemName));
        action->setCheckable(true);
        action->setData(static_cast<int>(item.Type));
        group->addAction(action);
        const shared::ControlType type = item.Type;
        connect(action, &QAction::triggered, this, [this, type] {
            if (OnControlChosen) OnControlChosen(type);
        });
    }

    QAction* cycleDefInfo = Menu(QStringLiteral("Options1"))->addAction(QStringLiteral("Cycle Def Info"));
    cycleDefInfo->setObjectName(QStringLiteral("CycleDefInfo1"));
    connect(cycleDefInfo, &QAction::triggered, this, [this] {
        if (OnCycleDefInfo) OnCycleDefInfo();
    });
    // A single ampersand in menu text marks the shortcut letter; the doubled one shows as "G & M
    // Code Info".
    QAction* gandMCodeInfo = Menu(QStringLiteral("Options1"))->addAction(QStringLiteral("G && M Code Info"));
    gandMCodeInfo->setObjectName(QStringLiteral("GMCodeInfo1"));
    connect(gandMCodeInfo, &QAction::triggered, this, [this] {
        if (OnGandMCodeInfo) OnGandMCodeInfo();
    });

    QAction* pendant = Menu(QStringLiteral("Options1"))->addAction(QStringLiteral("CNC Pendant"));
    pendant->setObjectName(QStringLiteral("CNCPendant1"));
    connect(pendant, &QAction::triggered, this, [this] {
        if (OnShowPendant) OnShowPendant();
    });

    // The settings dialog's pages. A student sees the tool pages; the
    // set-up window shows the others to a supervisor.
    struct SettingsItem {
        const char* name;
        const char* caption;
        shared::SettingsPage page;
        bool shown;
    };
    // The last column decides more than the menu: RS232Options1Click hides the tab of a page whose
    // item is hidden. With these starting values it would leave the tabs of Tool Offsets and
    // Select Tooling. The names must stay the same as in its table.
    constexpr SettingsItem kSettingsItems[] = {
        {"MachineSettings1", "Machine Settings", shared::SettingsPage::MachineSettings, false},
        {"BilletSettings1", "Billet Settings", shared::SettingsPage::BilletSettings, false},
        {"ToolOffsets1", "Tool Offsets", shared::SettingsPage::ToolOffsets, true},
        {"SelectTooling1", "Select Tooling", shared::SettingsPage::SelectTooling, true},
        {"MachineControl1", "Machine Control", shared::SettingsPage::MachineControl, false},
        {"RS232Options1", "RS232 Options", shared::SettingsPage::RS232Options, false},
    };
    for (const SettingsItem& item : kSettingsItems) {
        QAction* action = Menu(QStringLiteral("Options1"))->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setVisible(item.shown);
        const shared::SettingsPage page = item.page;
        connect(action, &QAction::triggered, this, [this, page] {
            if (OnSettingsPage) OnSettingsPage(page);
        });
    }

    // The motion-controller link: the item ticks while the link is up; the
    // controller type chooses what it links; the link window is shown on
    // demand. The item is shown or hidden with its menu as the configuration
    // says.
    QMenu* comms = Menu(QStringLiteral("Rs232Comms1"));
    QAction* link = comms->addAction(QStringLiteral("&Machine Link"));
    link->setObjectName(QStringLiteral("Vuzu328Link"));
    link->setCheckable(true);
    // Qt flips a checkable item's tick before it sends triggered. Flipping it back restores the
    // tick from before the click: an unticked item goes on, then off again, and stays off if the
    // link does not come up.
    connect(link, &QAction::triggered, this, [this, link] {
        // The click decides; the item shows the link's state afterwards.
        link->setChecked(!link->isChecked());
        if (OnVuzu328Link) OnVuzu328Link();
    });
    // A QActionGroup is exclusive unless told otherwise, so one controller type at a time carries
    // the tick.
    auto* controllers = new QActionGroup(this);
    // The position in this table is what OnControllerItem receives: NextStep gives 0 and
    // NextMoveESBUSB gives 3. Reordering the names changes the meaning of those numbers.
    constexpr const char* kControllerItems[] = {"NextStep", "NextMoveSt1", "NextMoveESB", "NextMoveESBUSB"};
    for (int k = 0; k < static_cast<int>(std::size(kControllerItems)); ++k) {
        QAction* item = comms->addAction(QString::fromLatin1(kControllerItems[k]));
        item->setObjectName(QString::fromLatin1(kControllerItems[k]));
        item->setCheckable(true);
        controllers->addAction(item);
        connect(item, &QAction::triggered, this, [this, k] {
            if (OnControllerItem) OnControllerItem(k);
        });
    }
    // The ports' settings are the supervisor's: the set-up window shows
    // these two items.
    QAction* machineComms = comms->addAction(QStringLiteral("Set &Machine Comms Link"));
    machineComms->setObjectName(QStringLiteral("SetMachineComms1"));
    machineComms->setVisible(false);
    connect(machineComms, &QAction::triggered, this, [this] {
        if (OnSetMachineComms1) OnSetMachineComms1();
    });
    QAction* dncComms = Menu(QStringLiteral("Dnclink"))->addAction(QStringLiteral("Set DNC Comms"));
    dncComms->setObjectName(QStringLiteral("Setparameters1"));
    dncComms->setVisible(false);
    connect(dncComms, &QAction::triggered, this, [this] {
        if (OnSetParameters1) OnSetParameters1();
    });
    QAction* showLink = comms->addAction(QStringLiteral("Show Vuzu328"));
    showLink->setObjectName(QStringLiteral("ShowVuzu328"));
    connect(showLink, &QAction::triggered, this, [this] {
        if (OnShowVuzu328) OnShowVuzu328();
    });

    // The text-command link to the Morrel controllers: ticked while it is
    // up. No configuration key of its own: it shows with the motion
    // controller's link menu.
    QAction* morrel = Menu(QStringLiteral("MorrelMachine1"))->addAction(QStringLiteral("&Machine Link"));
    morrel->setObjectName(QStringLiteral("MachineLink1"));
    morrel->setCheckable(true);
    // Undoes Qt's own flip, as for the other link item. setChecked sends toggled but not
    // triggered, so this handler does not call itself.
    connect(morrel, &QAction::triggered, this, [this, morrel] {
        // The link decides; the item shows its state afterwards.
        morrel->setChecked(!morrel->isChecked());
        if (OnMachineLink1) OnMachineLink1();
    });

    QAction* newBillet = Menu(QStringLiteral("Tooling1"))->addAction(QStringLiteral("&New Billet"));
    newBillet->setObjectName(QStringLiteral("NewBillet1"));
    connect(newBillet, &QAction::triggered, this, [this] {
        if (OnNewBillet) OnNewBillet();
    });

    // The three layouts lead the Options menu; their check marks show the
    // layout record.
    QMenu* options = Menu(QStringLiteral("Options1"));
    // Taken before anything is inserted, so it stays the item that led the menu until now. Each
    // layout item goes directly above it, which keeps the table's order: Single, Dual, Full, then
    // the separator. For an empty menu value(0) gives null, and insertAction then appends.
    QAction* first = options->actions().value(0);
    struct LayoutItem {
        const char* name;
        const char* caption;
        void (MainWindow::*command)(LayoutSender);
        LayoutSender sender;
    };
    constexpr LayoutItem kLayoutItems[] = {
        {"SingleEdit1", "Single Edit", &MainWindow::SingleEdit1Click, LayoutSender::SingleEdit1},
        {"DualEdit1", "Dual Edit", &MainWindow::DualEdit1Click, LayoutSender::DualEdit1},
        {"FullScreen1", "Full Screen", &MainWindow::FullScreen1Click, LayoutSender::FullScreen1},
    };
    for (const LayoutItem& item : kLayoutItems) {
        auto* action = new QAction(QString::fromLatin1(item.caption), options);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        options->insertAction(first, action);
        const auto command = item.command;
        const LayoutSender sender = item.sender;
        // The member pointer and the sender are captured by value, since item is gone when the
        // click comes. The tick needs no flipping back here: the command ends in ApplyPanels,
        // which sets all three ticks from the layout record.
        connect(action, &QAction::triggered, this, [this, command, sender] { (this->*command)(sender); });
    }
    if (first) options->insertSeparator(first);

    QMenu* help = Menu(QStringLiteral("Help1"));
    struct HelpItem {
        const char* name;
        const char* caption;
        // Points to the hook member and does not copy its function. A copy taken now would keep
        // whatever the hook holds while the menus are built, and miss a function set later.
        std::function<void()> MainWindow::*hook;
    };
    constexpr HelpItem kHelpItems[] = {
        {"Trunovo1", "&Trunovo", &MainWindow::OnHelpTrunovo},
        {"TrunovoOverview", "Trunovo Overview", &MainWindow::OnHelpOverview},
        {"Info2", "&Info", &MainWindow::OnInfo},
    };
    for (const HelpItem& item : kHelpItems) {
        QAction* action = help->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        const auto hook = item.hook;
        connect(action, &QAction::triggered, this, [this, hook] {
            if (this->*hook) (this->*hook)();
        });
    }
    // An action placed directly on the menu bar: a click runs it without opening a menu.
    QAction* design = menuBar()->addAction(QStringLiteral("&Draventa"));
    design->setObjectName(QStringLiteral("DesignOptions"));
    connect(design, &QAction::triggered, this, [this] {
        if (OnDesignOptions) OnDesignOptions();
    });
}

void MainWindow::ShowMachineLabel(const std::string& text) { machineLabel_->setText(platform::ToQt(text)); }

// The returned view belongs to the simulation area, and the pointer is good until the next call,
// which deletes that view and builds a new one. The placeholder goes on the first call; its
// pointer is then cleared so that later calls skip the step.
motion::SimulationView* MainWindow::ShowSimulation(const motion::SimulationViewParts& parts) {
    auto* layout = static_cast<QVBoxLayout*>(simulationArea_->layout());
    if (simulationView_ != nullptr) {
        layout->removeWidget(simulationView_);
        delete simulationView_;
    }
    if (simulationPlaceholder_ != nullptr) {
        layout->removeWidget(simulationPlaceholder_);
        delete simulationPlaceholder_;
        simulationPlaceholder_ = nullptr;
    }
    simulationView_ = new motion::SimulationView(parts, simulationArea_);
    layout->insertWidget(0, simulationView_, 1);
    return simulationView_;
}

void MainWindow::ShowDwellPanel(bool visible, const std::string& caption) {
    dwellPanel_->setText(platform::ToQt(caption));
    // The place is worked out afresh from the current panels at each call. A box with a negative
    // size, say a width of -4, is cut to 0.
    const PanelBox box = DwellPanelResize(state_.Layout.Panels);
    dwellPanel_->setGeometry(box.Left, box.Top, std::max(0, box.Width), std::max(0, box.Height));
    dwellPanel_->setVisible(visible);
    // The panel shares its parent with the other panels and must be in front of them to be seen.
    if (visible) dwellPanel_->raise();
}

// Searches the menu bar's whole tree and gives null when no menu has the name.
QMenu* MainWindow::Menu(const QString& name) const { return menuBar()->findChild<QMenu*>(name); }

// Goes by object name because captions are no key: two items in different menus both read
// "&Machine Link". Gives null for an unknown name, or before BuildMenus has run.
QAction* MainWindow::MenuItem(const QString& name) const { return menuBar()->findChild<QAction*>(name); }

// Goes through all rows, so that the tick of the previous control is cleared as well. Setting a
// tick from code does not send triggered, so OnControlChosen is not called again.
void MainWindow::ShowCheckedControl(const shared::ControlSelection& control) {
    for (const ControlRow& item : ControlRows())
        if (QAction* action = MenuItem(QString::fromLatin1(item.ItemName))) action->setChecked(control.Is(item.Type));
}

// A drag works in two stages. While a divider moves, the layout record is changed and the panels
// follow at once; on release the full layout command runs through RunLayout, with the window's
// size and the neighbours at hand.
void MainWindow::WireLayout() {
    WindowLayout& layout = state_.Layout;
    connect(client_->Switchedit(), &QPushButton::clicked, this, [this] { SwitcheditClick(); });
    // neighbours_ is read at the click, so a later UseLayoutNeighbours takes effect here too.
    client_->OnPanel2Click = [this] { services::Panel2Click(*neighbours_); };
    DividerBar* x = client_->EditFixX();
    DividerBar* y = client_->EditFixY();
    // Both dividers share the press handler, which takes both coordinates; each move handler then
    // uses the one along its own direction.
    x->OnPress = y->OnPress = [&layout](int px, int py) { EditFixMouseDown(layout, px, py); };
    x->OnMove = [this, &layout](int px, int) {
        EditFixXMouseMove(layout, px);
        ApplyPanels();
    };
    y->OnMove = [this, &layout](int, int py) {
        EditFixYMouseMove(layout, py);
        ApplyPanels();
    };
    x->OnRelease = [this] { RunLayout([](LayoutContext& c) { EditFixXMouseUp(c); }); };
    y->OnRelease = [this] { RunLayout([](LayoutContext& c) { EditFixYMouseUp(c); }); };
    ApplyPanels();
}

// Null brings back the built-in plain neighbours, so RunLayout can use the pointer without a test.
// The object is not owned and must stay alive while it is set.
void MainWindow::UseLayoutNeighbours(LayoutNeighbours* neighbours) {
    neighbours_ = neighbours ? neighbours : &plainNeighbours_;
}

// Activating the window's layout carries out any pending placement first; otherwise client_ could
// still have its size from before a change.
ClientSize MainWindow::Client() const {
    // The menu and status bars take their share before the panels do.
    if (QLayout* frame = layout()) frame->activate();
    const QRect outer = frameGeometry();
    return {client_->width(), client_->height(), outer.width(), outer.height()};
}

// What the title bar, borders, menu bar and status bar take together: an outer window of 1040 by
// 780 around a client area of 1024 by 700 gives 16 by 80.
QSize MainWindow::ClientFrame() const {
    const ClientSize c = Client();
    return {c.WindowWidth - c.Width, c.WindowHeight - c.Height};
}

// The one path for complete layout commands. The window is measured once, before the command runs,
// and the panels are placed afterwards, so a command has to change the record and need not touch
// the widgets.
void MainWindow::RunLayout(const std::function<void(LayoutContext&)>& command) {
    LayoutContext c{state_.Layout, state_, *neighbours_, Client()};
    command(c);
    ApplyPanels();
}

void MainWindow::SingleEdit1Click(LayoutSender sender) {
    // The services:: prefix is needed: inside the class the plain name finds this member and not
    // the free function. The same holds for the commands below.
    RunLayout([sender](LayoutContext& c) { services::SingleEdit1Click(c, sender); });
}

void MainWindow::DualEdit1Click(LayoutSender sender) {
    RunLayout([sender](LayoutContext& c) { services::DualEdit1Click(c, sender); });
}

void MainWindow::FullScreen1Click(LayoutSender sender) {
    RunLayout([sender](LayoutContext& c) { services::FullScreen1Click(c, sender); });
}

void MainWindow::FormResize(LayoutSender sender) {
    RunLayout([sender](LayoutContext& c) { services::FormResize(c, sender); });
}

void MainWindow::ArrangeEditorPanes() {
    RunLayout([](LayoutContext& c) { services::ArrangeEditorPanes(c); });
}

void MainWindow::SwitcheditClick() {
    RunLayout([](LayoutContext& c) { services::SwitcheditClick(c); });
}

// Copies the record to the widgets and computes no layout of its own, so it can be called
// repeatedly. The ticks are set without sending triggered, so no layout command starts from here.
void MainWindow::ApplyPanels() {
    client_->Apply(state_.Layout.Panels);
    const Layout current = state_.Layout.Current;
    for (const auto& [name, layout] : {std::pair{"SingleEdit1", Layout::Single}, std::pair{"DualEdit1", Layout::Dual},
                                       std::pair{"FullScreen1", Layout::Full}})
        if (QAction* item = MenuItem(QString::fromLatin1(name))) item->setChecked(current == layout);
}

int MainWindow::LetterHeight() const { return QFontMetrics(font()).height(); }

int MainWindow::EditorFrameWidth() const { return editor_->frameWidth(); }

void MainWindow::ShowProgramList(std::vector<std::string> lines, int markedRow) {
    client_->ShowProgramList(std::move(lines), markedRow);
}

void MainWindow::ShowProgramListOf(const shared::RunLines& lines) { client_->ShowProgramListOf(lines); }

void MainWindow::ApplyConfiguration(const shared::ConfigurationState& config) {
    // A width or height of zero or less keeps the present one. A change of size also leads to
    // resizeEvent, whose queued FormResize later fits the panels placed below to the new window.
    resize(config.MainWidth > 0 ? config.MainWidth : width(), config.MainHeight > 0 ? config.MainHeight : height());
    ApplyLayoutConfiguration(config, state_.Layout);
    ApplyPanels();

    QFont font = editor_->font();
    // An empty name or a size that is not positive keeps the editor's own font setting; bold and
    // colour are taken as they are.
    if (!config.EditorFontName.empty()) font.setFamily(platform::ToQt(config.EditorFontName));
    if (config.EditorFontSize > 0) font.setPointSize(config.EditorFontSize);
    font.setBold(config.EditorFontBold);
    editor_->setFont(font);
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::Text, platform::ToQColor(config.EditorFontColour));
    editor_->setPalette(pal);

    Menu(QStringLiteral("Rs232Comms1"))->menuAction()->setVisible(config.MachineLinkMenuVisible);
    Menu(QStringLiteral("MorrelMachine1"))->menuAction()->setVisible(config.MachineLinkMenuVisible);
    // The item is set as well as its menu, since CaptureConfiguration reads the flag back from the
    // item.
    MenuItem(QStringLiteral("Vuzu328Link"))->setVisible(config.MachineLinkMenuVisible);
}

void MainWindow::CaptureConfiguration(shared::ConfigurationState& config) const {
    config.MainWidth = width();
    config.MainHeight = height();
    CaptureLayoutConfiguration(state_.Layout, config);
    const QFont font = editor_->font();
    config.EditorFontName = platform::FromQt(font.family());
    // Qt gives -1 for a font whose size was set in pixels. ApplyConfiguration ignores such a
    // value, so the round trip leaves the size alone.
    config.EditorFontSize = font.pointSize();
    config.EditorFontBold = font.bold();
    config.MachineLinkMenuVisible = MenuItem(QStringLiteral("Vuzu328Link"))->isVisible();
}

// The height of the title bar and borders: frameGeometry includes the window's frame and geometry
// does not.
int MainWindow::FrameHeight() const { return frameGeometry().height() - geometry().height(); }

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Set at every show and cleared by an accepted close; a refused close leaves it as it was.
    state_.StartupFinished = true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A hook that answers false keeps the window open; with no hook set the window closes.
    if (OnFormClose && !OnFormClose()) {
        event->ignore();
        return;
    }
    state_.StartupFinished = false;
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A drag of the window's edge sends many resizes; the panels are
    // placed once for all of them, when the event loop comes round again.
    if (resizePending_) return;
    // Ten resizes in a row queue one call: the first sets the flag and the other nine return
    // above. FormResize measures the window when it runs, so it works with the last size. Passing
    // this as the context drops the queued call if the window is destroyed first.
    resizePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the layout runs, so that a resize caused by the layout itself can
            // queue another round.
            resizePending_ = false;
            FormResize(LayoutSender::MainWindow);
        },
        Qt::QueuedConnection);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Qt sends ActivationChange both when the window gains and when it loses activation;
    // isActiveWindow lets the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && OnActivate) OnActivate();
}

}  // namespace trunovo::app
