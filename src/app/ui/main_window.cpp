#include "app/ui/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/ui/editor_widget.h"
#include "motion/ui/readout_panel.h"
#include "platform/canvas.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::app {

namespace {
MainWindow* g_instance = nullptr;

// Top menus in menu-bar order: control name and built-in caption. The
// menu-text file replaces the captions when it is loaded.
struct TopMenu {
    const char* name;
    const char* caption;
};
constexpr TopMenu kTopMenus[] = {
    {"File1", "&File"},         {"Edit1", "&Edit"},          {"ControlType1", "&Control Type"},
    {"Options1", "&Options"},   {"Tooling1", "&Tooling"},    {"CncForms1", "&CNC Forms"},
    {"Rs232Comms1", "Rs232 Comms/usb"}, {"Dnclink", "DNC Link"}, {"Info1", "&Info"},
    {"Help1", "&Help"},
};

// The Control Type menu in menu order, with the built-in captions.
struct ControlItem {
    const char* name;
    const char* caption;
    shared::ControlType type;
};
constexpr ControlItem kControlItems[] = {
    {"Heidenhain145", "&HeidenHain  145", shared::ControlType::Heidenhain145},
    {"HeidenHain155", "Heiden&Hain155", shared::ControlType::HeidenHain155},
    {"HeidenHain355", "HeidenHain&355", shared::ControlType::HeidenHain355},
    {"HeidenHainISO1", "HeidenHain &ISO", shared::ControlType::HeidenHainISO1},
    {"FanucMill1", "Fanuc0M &Mill", shared::ControlType::FanucMill1},
    {"Fanuc21iM", "Fanuc21i Mill", shared::ControlType::Fanuc21iM},
    {"FanucTurn1", "Fanuc 0T &Turn", shared::ControlType::FanucTurn1},
    {"Fanuc21iT", "Fanuc21i Turn", shared::ControlType::Fanuc21iT},
    {"EmcoTurn242", "&EmcoTurn 242", shared::ControlType::EmcoTurn242},
    {"CNCGravik", "Punch and Nibble", shared::ControlType::CNCGravik},
    {"Siemens802DTurn", "Siemens 802D Turn", shared::ControlType::Siemens802DTurn},
    {"Siemens802DMill", "Siemens 802D Mill", shared::ControlType::Siemens802DMill},
};
}  // namespace

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    Q_ASSERT(g_instance == nullptr);
    g_instance = this;
    setObjectName(QStringLiteral("TmainForm"));
    setWindowTitle(QStringLiteral("Trunovo"));
    resize(1024, 700);

    splitter_ = new QSplitter(this);
    editor_ = new EditorWidget(splitter_);
    dwellPanel_ = new QLabel(editor_);
    dwellPanel_->setObjectName(QStringLiteral("DwellPanel"));
    dwellPanel_->setAutoFillBackground(true);
    dwellPanel_->setFrameShape(QFrame::Panel);
    dwellPanel_->setMargin(6);
    dwellPanel_->hide();

    simulationArea_ = new QWidget(splitter_);
    simulationArea_->setObjectName(QStringLiteral("SimulationArea"));
    simulationArea_->setAutoFillBackground(true);
    QPalette pal = simulationArea_->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    simulationArea_->setPalette(pal);
    auto* layout = new QVBoxLayout(simulationArea_);
    simulationPlaceholder_ = new QLabel(QStringLiteral("Simulation"), simulationArea_);
    simulationPlaceholder_->setAlignment(Qt::AlignCenter);
    simulationPlaceholder_->setStyleSheet(QStringLiteral("color: white;"));
    layout->addWidget(simulationPlaceholder_, 1);
    switchPanel_ = new motion::ReadoutPanel(simulationArea_);
    switchPanel_->setAutoFillBackground(true);
    switchPanel_->setPalette(QApplication::palette());
    layout->addWidget(switchPanel_);

    setCentralWidget(splitter_);
    LayOutPanes(false);
    BuildMenus();
    machineLabel_ = new QLabel(this);
    machineLabel_->setObjectName(QStringLiteral("MachineLabel"));
    statusBar()->addWidget(machineLabel_);
}

MainWindow::~MainWindow() {
    if (g_instance == this) g_instance = nullptr;
}

MainWindow* MainWindow::Instance() { return g_instance; }

void MainWindow::BuildMenus() {
    for (const TopMenu& m : kTopMenus) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
    }

    QAction* quit = Menu(QStringLiteral("File1"))->addAction(QStringLiteral("&Quit"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("Quit1"));

    QMenu* controls = Menu(QStringLiteral("ControlType1"));
    auto* group = new QActionGroup(controls);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const ControlItem& item : kControlItems) {
        QAction* action = controls->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setData(static_cast<int>(item.type));
        group->addAction(action);
        const shared::ControlType type = item.type;
        connect(action, &QAction::triggered, this, [this, type] {
            if (OnControlChosen) OnControlChosen(type);
        });
    }

    QAction* cycleDefInfo = Menu(QStringLiteral("Options1"))->addAction(QStringLiteral("Cycle Def Info"));
    cycleDefInfo->setObjectName(QStringLiteral("CycleDefInfo1"));
    connect(cycleDefInfo, &QAction::triggered, this, [this] {
        if (OnCycleDefInfo) OnCycleDefInfo();
    });

    // The settings dialog's pages. A student sees the tool pages; the
    // set-up window shows the others to a supervisor.
    struct SettingsItem {
        const char* name;
        const char* caption;
        shared::SettingsPage page;
        bool shown;
    };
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

    // The machine link's own window is not part of the program yet; the item
    // is shown or hidden with its menu as the configuration says.
    QAction* link = Menu(QStringLiteral("Rs232Comms1"))->addAction(QStringLiteral("&Machine Link"));
    link->setObjectName(QStringLiteral("MachineLink1"));
    link->setEnabled(false);

    QAction* newBillet = Menu(QStringLiteral("Tooling1"))->addAction(QStringLiteral("&New Billet"));
    newBillet->setObjectName(QStringLiteral("NewBillet1"));
    connect(newBillet, &QAction::triggered, this, [this] {
        if (OnNewBillet) OnNewBillet();
    });
}

void MainWindow::ShowMachineLabel(const std::string& text) { machineLabel_->setText(platform::ToQt(text)); }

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
    dwellPanel_->adjustSize();
    dwellPanel_->move(0, 0);
    dwellPanel_->setVisible(visible);
    if (visible) dwellPanel_->raise();
}

QMenu* MainWindow::Menu(const QString& name) const { return menuBar()->findChild<QMenu*>(name); }

QAction* MainWindow::MenuItem(const QString& name) const { return menuBar()->findChild<QAction*>(name); }

void MainWindow::ShowCheckedControl(const shared::ControlSelection& control) {
    for (const ControlItem& item : kControlItems)
        if (QAction* action = MenuItem(QString::fromLatin1(item.name))) action->setChecked(control.Is(item.type));
}

void MainWindow::LayOutPanes(bool editorBelow) {
    editorBelow_ = editorBelow;
    splitter_->setOrientation(editorBelow ? Qt::Vertical : Qt::Horizontal);
    // Graphics above the editor, or the editor to their left.
    splitter_->insertWidget(0, editorBelow ? simulationArea_ : static_cast<QWidget*>(editor_));
}

void MainWindow::ApplyConfiguration(const shared::ConfigurationState& config) {
    resize(config.MainWidth > 0 ? config.MainWidth : width(), config.MainHeight > 0 ? config.MainHeight : height());
    LayOutPanes(config.EditorBelow);
    const int divider = config.EditorBelow ? config.EditorDividerY : config.EditorDividerX;
    const int total = config.EditorBelow ? height() : width();
    if (divider > 0 && divider < total) splitter_->setSizes({divider, total - divider});

    QFont font = editor_->font();
    if (!config.EditorFontName.empty()) font.setFamily(platform::ToQt(config.EditorFontName));
    if (config.EditorFontSize > 0) font.setPointSize(config.EditorFontSize);
    font.setBold(config.EditorFontBold);
    editor_->setFont(font);
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::Text, platform::ToQColor(config.EditorFontColour));
    editor_->setPalette(pal);

    Menu(QStringLiteral("Rs232Comms1"))->menuAction()->setVisible(config.MachineLinkMenuVisible);
    MenuItem(QStringLiteral("MachineLink1"))->setVisible(config.MachineLinkMenuVisible);
}

void MainWindow::CaptureConfiguration(shared::ConfigurationState& config) const {
    config.MainWidth = width();
    config.MainHeight = height();
    config.EditorBelow = editorBelow_;
    const QList<int> sizes = splitter_->sizes();
    if (!sizes.isEmpty()) (editorBelow_ ? config.EditorDividerY : config.EditorDividerX) = sizes.front();
    const QFont font = editor_->font();
    config.EditorFontName = platform::FromQt(font.family());
    config.EditorFontSize = font.pointSize();
    config.EditorFontBold = font.bold();
    config.MachineLinkMenuVisible = MenuItem(QStringLiteral("MachineLink1"))->isVisible();
}

int MainWindow::FrameHeight() const { return frameGeometry().height() - geometry().height(); }

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    state_.StartupFinished = true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (OnClose) OnClose();
    state_.StartupFinished = false;
    event->accept();
}

}  // namespace trunovo::app
