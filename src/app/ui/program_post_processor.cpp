/*
 * Connects the post-processor to the menu, the timers and the simulation. A menu item starts a run
 * in its text style, the PostProcessTimer's callback advances it tick by tick, and the
 * simulation's OnRunEnded tells it that a run is over. Small adapters carry its output and
 * requests to the second editor, the other program parts and a design window that may be attached
 * later. The constructor hooks into the timer and OnRunEnded and the destructor unhooks again, so
 * the timers, the simulation and the window's menu lookup must still work when this object goes.
 */
#include "app/ui/program_post_processor.h"

#include <QAction>
#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QMenu>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/editor/program_file_parts.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/setup/tooling_parts.h"
#include "platform/paths.h"
#include "platform/ui/qt_message_boxes.h"
#include "services/run/machine_mode.h"
#include "shared/machine/control_type.h"

namespace trunovo::app {

using services::ApplyMachineMode;
using services::AutoButtonClick;
using services::CycleStartKey;
using services::DesignEntity;
using services::DesignWindowTrace;
using services::EditButtonClick;
using services::RunControlContext;

namespace {

// The main window's items that start a run of either text style.
struct PostItem {
    const char* Name;
    const char* Caption;
    PostStyle Style;
};
// Name becomes the action's object name, by which the destructor finds the item again, so it must
// be unique in the window. The ampersand in a caption marks the menu's shortcut letter, here P.
constexpr PostItem kPostItems[] = {
    {"IselConvertor", "Isel Convertor", PostStyle::Isel},
    {"PostProcessbutton", "Post &Process", PostStyle::Keyword},
};

}  // namespace

// The second editor, a line appended at a time: a long run must not copy
// the whole text for every line.
class ProgramPostProcessor::SecondEditorText final : public PostTextTarget {
public:
    explicit SecondEditorText(MainWindow& window) : window_(window) {}

    void Clear() override { Editor().SetLines({}); }
    void AppendLine(const std::string& line) override { Editor().appendPlainText(platform::ToQt(line)); }
    std::vector<std::string> Lines() const override { return Editor().Lines(); }

private:
    // Looked up again on each call instead of being kept. The result of Panels() is dereferenced
    // directly, so the panels must exist before a run clears, writes or reads the text.
    EditorWidget& Editor() const { return *window_.Panels()->SecondEditor(); }

    MainWindow& window_;
};

class ProgramPostProcessor::Neighbours final : public PostRunHost {
public:
    Neighbours(ProgramPostProcessor& parts, ProgramPostProcessorParts& c) : parts_(parts), c_(c) {}

    void AutoButtonClick() override {
        // The services:: prefix is needed: inside this class the plain name finds the member
        // without parameters, which hides the free function that takes the context.
        c_.RunControls.Strips().Run([](RunControlContext& c) { services::AutoButtonClick(c); });
    }
    void CycleStartClick() override {
        c_.RunControls.Strips().Run(
            [](RunControlContext& c) { c.Actions.CycleStartClick(CycleStartKey::Fanuc0M); });
    }
    void EditButtonClick() override { c_.RunControls.EditButtonClick(); }
    void ApplyMachineMode() override { c_.RunControls.ApplyMachineMode(); }
    void SelectMainEditor() override { c_.Files.Files().CncEDit1Enter(); }
    void RestoreSimulationTimer() override {
        // Swaps the two tick sources, so that the simulation's timer runs again and the
        // post-processor gets no further ticks.
        c_.Timers.MachineTimer.SetEnabled(true);
        c_.Timers.PostProcessTimer.SetEnabled(false);
    }
    bool CodedTurningDialect() const override {
        // A callback that is set decides alone, even when it answers false; the two controls below
        // count only when none is set.
        if (parts_.CodedTurningDialect) return parts_.CodedTurningDialect();
        const shared::ControlSelection& control = c_.Host.Control();
        return control.Is(shared::ControlType::EmcoTurn242) || control.Is(shared::ControlType::Siemens802DTurn);
    }
    void CallSubprogram() override { c_.Simulation.Timer().CallSubprogram(); }
    void ReturnToMainProgram() override { c_.Simulation.Timer().ReturnToMainProgram(); }
    std::string DateTimeText() const override {
        const QLocale locale = QLocale::system();
        // Uses the system locale's short format, so the same moment gives different text on
        // machines with different regional settings.
        return platform::FromQt(locale.toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    }
    void SelectPostProcessLevel() override {
        if (parts_.OnSelectPostProcessLevel) parts_.OnSelectPostProcessLevel();
    }
    std::optional<std::string> FindToolPicture(const std::string& fileName) const override {
        shared::ToolingContext& tooling = c_.Tooling.Context();
        // The turning mode picks the folder, so a file name found for a lathe is not searched for
        // among the milling tools, or the other way round.
        const std::string folder = c_.Host.TurningMode() ? tooling.TurningToolFolder() : tooling.ToolFolder();
        const std::optional<std::string> path = tooling.InstallFile(folder, fileName, "");
        // An unresolved path and a path without a file both give nullopt, so a caller that gets a
        // path knows the file existed at this check.
        if (!path || !platform::FileExists(*path)) return std::nullopt;
        return path;
    }

private:
    ProgramPostProcessor& parts_;
    ProgramPostProcessorParts& c_;
};

// The design window is built after the post-processor; until then, and
// once it has gone, a run has no drawing to trace into.
class ProgramPostProcessor::DesignForward final : public DesignWindowTrace {
public:
    // Not owned. While it is null the questions below answer false, 0 or an empty list and the
    // drawing calls do nothing, so a run needs no check of its own.
    DesignWindowTrace* Target = nullptr;

    bool InspectionMode() const override { return Target && Target->InspectionMode(); }
    bool ImportMode() const override { return Target && Target->ImportMode(); }
    int EntityCount() const override { return Target ? Target->EntityCount() : 0; }
    void EnsureLayer(const std::string& name) override {
        if (Target) Target->EnsureLayer(name);
    }
    void AddEntity(const DesignEntity& entity) override {
        if (Target) Target->AddEntity(entity);
    }
    std::vector<std::string> LayerNames() const override { return Target ? Target->LayerNames() : std::vector<std::string>{}; }
    void SelectLayer(const std::string& name) override {
        if (Target) Target->SelectLayer(name);
    }
    void SelectToolItemsByNumber(const std::string& layer) override {
        if (Target) Target->SelectToolItemsByNumber(layer);
    }
    void CreateToolPath(const std::string& name) override {
        if (Target) Target->CreateToolPath(name);
    }
    void TrunovoButtonClick() override {
        if (Target) Target->TrunovoButtonClick();
    }
};

// Keeps the bare pointer, so null must be passed here before the design window is destroyed.
void ProgramPostProcessor::UseDesignWindow(DesignWindowTrace* design) { design_->Target = design; }

ProgramPostProcessor::ProgramPostProcessor(const ProgramPostProcessorParts& context)
    : c_(context),
      reader_(c_.Queue),
      runners_(std::make_unique<InterpreterBlockRunners>(c_.Simulation.Interpreter(),
                                                         [this] {
                                                             qDebug() << "Post-processor: no block runner for the "
                                                                         "selected control";
                                                             // Without a runner the blocks cannot be carried out,
                                                             // so the run is reset; false marks the reset as the
                                                             // program's own and not the reset key's.
                                                             c_.Simulation.ResetButtonClick(false);
                                                         })),
      neighbours_(std::make_unique<Neighbours>(*this, c_)),
      text_(std::make_unique<SecondEditorText>(c_.Window)),
      design_(std::make_unique<DesignForward>()) {
    ProgramSimulation& sim = c_.Simulation;
    // Made last because it is given the adapters, the runners and the reader, which must exist by
    // then. It is declared after them as well, so it is destroyed before them.
    post_ = std::make_unique<PostProcessor>(PostProcessorParts{
        reader_, c_.State, c_.Machine, c_.Host, c_.App, sim.State(), sim.Controls(), c_.Messages, c_.Numbers, clock_,
        sim, *runners_, sim.Host(), *neighbours_, *text_, *design_});
    c_.Timers.PostProcessTimer.SetCallback([this] { post_->Tick(); });
    // The run controls already follow the end of a run; the post-processor
    // follows it after them.
    previousRunEnded_ = sim.OnRunEnded;
    sim.OnRunEnded = [this] {
        if (previousRunEnded_) previousRunEnded_();
        post_->RunEnded();
    };

    QMenu* options = c_.Window.Menu(QStringLiteral("Options1"));
    // Without this menu there are just no items: the tick and the end of a run are already
    // connected above, and Post() can still be used.
    if (options == nullptr) return;
    options->addSeparator();
    for (const PostItem& item : kPostItems) {
        QAction* action = options->addAction(QString::fromLatin1(item.Caption));
        action->setObjectName(QString::fromLatin1(item.Name));
        const PostStyle style = item.Style;
        // The action is the connection's context object, so Qt drops the connection when the
        // action is deleted. Nothing ties it to the captured this, which is why the destructor
        // disconnects it by hand.
        QObject::connect(action, &QAction::triggered, action, [this, style] { post_->StartPostProcess(style); });
    }
}

ProgramPostProcessor::~ProgramPostProcessor() {
    // Puts back the handler saved in the constructor, whatever stands there now. Anything that
    // wrapped OnRunEnded later must therefore unhook before this object is destroyed.
    c_.Simulation.OnRunEnded = previousRunEnded_;
    c_.Timers.PostProcessTimer.SetCallback(nullptr);
    c_.Timers.PostProcessTimer.SetEnabled(false);
    // The items outlive this when the window goes last.
    for (const PostItem& item : kPostItems) {
        // The lookup may find nothing, as when the constructor left early without the menu.
        if (QAction* action = c_.Window.MenuItem(QString::fromLatin1(item.Name)))
            QObject::disconnect(action, nullptr, nullptr, nullptr);
    }
}

}  // namespace trunovo::app
