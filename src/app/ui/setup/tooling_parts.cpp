/*
 * Puts the tooling record, the tool pages, their commands and two windows together and connects
 * them with the main window's menu. A click on the Tooling menu's item, or a call from the
 * program, ends in SelectToolsClick, which runs the selection against a host that turns its
 * requests into window titles, positions and folder hooks, then refills the library window.
 * Tooling changes come back through the neighbours' listener list to a library window that is
 * open.
 */
#include "app/ui/setup/tooling_parts.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include "app/ui/main_window.h"
#include "platform/ui/qt_message_boxes.h"
#include "shared/tooling/tool_pictures.h"

namespace trunovo::app {

using services::AppState;

// The library window as tool selection sees it, and the design window's
// picture picker, which follows the kind's tool designs.
class ToolingParts::SelectionHost final : public ToolSelectionHost {
public:
    SelectionHost(ToolingParts& parts, motion::TCncDisplay& window, const shared::WindowPlace& place,
                  const shared::CaptionStore& captions)
        : parts_(parts), window_(window), place_(place), captions_(captions) {}

    void ChooseMillToolBitmapFolder() override { Run(parts_.OnChooseMillToolBitmapFolder); }
    void ChooseTurnToolBitmapFolder() override { Run(parts_.OnChooseTurnToolBitmapFolder); }
    void ChoosePunchToolBitmapFolder() override { Run(parts_.OnChoosePunchToolBitmapFolder); }

    std::string SelectToolsHint() const override {
        return captions_.GetOr(shared::CaptionStore::Hint("TmainForm", "SelectTools"), "Select Tooling");
    }
    void SetToolLibraryCaption(const std::string& caption) override {
        window_.setWindowTitle(platform::ToQt(caption));
        // Opened afresh: no tool stop is waiting (a stop names its tool
        // after this).
        window_.ShowToolStop(QString());
    }
    void ShowToolLibraryWindow() override {
        window_.ShowTools();
        // Only a hidden window is placed, so one the user has moved stays put when it is asked for
        // again. Left 0 and Top 0 together mean no place of its own; 0 and 120 still moves it to
        // (0, 120).
        if (!window_.isVisible()) {
            if (place_.Left != 0 || place_.Top != 0)
                window_.move(place_.Left, place_.Top);
            else
                PlaceBelowMenu();
        }
        window_.show();
        window_.raise();
    }

private:
    static void Run(const std::function<void()>& hook) {
        if (hook) hook();
    }
    // A window with no place of its own opens at the top left of the main
    // window's client area, below its menu bar, not over it.
    void PlaceBelowMenu() {
        const auto* main = qobject_cast<const QMainWindow*>(window_.parentWidget());
        if (main == nullptr || main->centralWidget() == nullptr) return;
        // A top-level window is moved in screen coordinates, hence mapToGlobal.
        window_.move(main->centralWidget()->mapToGlobal(QPoint(0, 0)));
    }

    ToolingParts& parts_;
    motion::TCncDisplay& window_;
    const shared::WindowPlace& place_;
    const shared::CaptionStore& captions_;
};

// A menu name is tried before an item name, and a name that matches neither is ignored.
void ProgramToolingNeighbours::SetMainMenuVisible(const std::string& name, bool visible) {
    const QString control = platform::ToQt(name);
    if (QMenu* menu = window_.Menu(control))
        menu->menuAction()->setVisible(visible);
    else if (QAction* item = window_.MenuItem(control))
        item->setVisible(visible);
}

ToolingParts::ToolingParts(AppState& app, interpreter::InterpreterState& state, shared::MachineTypeContext& machine,
                           motion::GraphicsState& graphics, MainWindow& window, shared::CaptionStore& captions,
                           platform::MessageBoxes& boxes, shared::RunTimerControl& runTimers)
    : views_(graphics),
      neighbours_(app, state, window, runTimers),
      context_{machine, state, tools_, views_, neighbours_, boxes},
      pages_(context_),
      commands_(pages_) {
    toolView_ = std::make_unique<motion::TToolViewForm>(context_, &window);
    views_.ToolView = toolView_.get();
    // The main window is the Qt parent, which PlaceBelowMenu relies on, and this unique_ptr is an
    // owner too. This object has to be destroyed before the main window, or the library window
    // would be deleted twice.
    libraryWindow_ = std::make_unique<motion::TCncDisplay>(commands_, captions, &window);
    selectionHost_ =
        std::make_unique<SelectionHost>(*this, *libraryWindow_, machine.Config.ToolLibraryWindow, captions);
    neighbours_.OnToolChange = [this] { shared::ShowSelectedToolImages(context_); };
    neighbours_.Listeners.push_back([this] {
        if (libraryWindow_->isVisible()) libraryWindow_->ShowTools();
    });

    if (QMenu* tooling = window.Menu(QStringLiteral("Tooling1"))) {
        selectTools_ = tooling->addAction(QStringLiteral("&Select Tools"));
        selectTools_->setObjectName(QStringLiteral("SelectTools1"));
        // The library window is the connection's context object, so clicks stop reaching this
        // object once that window is destroyed. The action itself belongs to the menu.
        QObject::connect(selectTools_, &QAction::triggered, libraryWindow_.get(), [this] { SelectToolsClick(true); });
    }
}

ToolingParts::~ToolingParts() {
    // The windows go first: they show the records below.
    selectionHost_.reset();
    libraryWindow_.reset();
    // Cleared before the window goes, so a FitToolView from here on finds null and does nothing.
    views_.ToolView = nullptr;
    toolView_.reset();
}

void ToolingParts::MachineLoaded() {
    shared::MachineValues& values = context_.Machine.Machine.Values;
    values.ToolFolders = shared::ToolFoldersOfKind(context_.Lathe(), context_.Punch());
    pages_.LoadToolingLists();
    shared::ShowSelectedToolImages(context_);
}

void ToolingParts::SelectToolsClick(SelectToolsSender sender) {
    ToolSelectionContext selection{commands_, resources_, *selectionHost_};
    app::SelectToolsClick(selection, sender);
    // Refills the list whichever sender asked, so a window that is already open follows the
    // change.
    libraryWindow_->ShowTools();
}

}  // namespace trunovo::app
