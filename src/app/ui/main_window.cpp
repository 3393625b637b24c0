#include "app/ui/main_window.h"

#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/ui/editor_widget.h"

namespace trunovo::app {

namespace {
MainWindow* g_instance = nullptr;

// Top menus in menu-bar order: control name and built-in caption. The caption
// file replaces the captions when it is loaded.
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
}  // namespace

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    Q_ASSERT(g_instance == nullptr);
    g_instance = this;
    setObjectName(QStringLiteral("TmainForm"));
    setWindowTitle(QStringLiteral("Trunovo"));
    resize(1024, 700);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    editor_ = new EditorWidget(splitter);

    simulationArea_ = new QWidget(splitter);
    simulationArea_->setObjectName(QStringLiteral("SimulationArea"));
    simulationArea_->setAutoFillBackground(true);
    QPalette pal = simulationArea_->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    simulationArea_->setPalette(pal);
    auto* layout = new QVBoxLayout(simulationArea_);
    auto* placeholder = new QLabel(QStringLiteral("Simulation"), simulationArea_);
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setStyleSheet(QStringLiteral("color: white;"));
    layout->addWidget(placeholder);

    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    setCentralWidget(splitter);

    BuildMenus();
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
}

QMenu* MainWindow::Menu(const QString& name) const { return menuBar()->findChild<QMenu*>(name); }

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    state_.StartupFinished = true;
}

}  // namespace trunovo::app
