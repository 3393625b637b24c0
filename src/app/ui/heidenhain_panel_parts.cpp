/*
 * Connects the Heidenhain program grid to the rest of the program. The grid calls an abstract
 * neighbour interface, and Around answers each call by passing it on to the editors, settings
 * files, messages, displays or run named in the context. Nothing is cached here, so an answer
 * reflects the program's state at the moment of the call.
 */
#include "app/ui/heidenhain_panel_parts.h"

#include "app/ui/editor_widget.h"
#include "app/ui/main_panels.h"
#include "shared/billet_settings_file.h"
#include "shared/machine_type.h"
#include "shared/run_state.h"
#include "shared/tooling_file.h"

namespace trunovo::app {

// What the grid reaches of the program.
class HeidenhainPanelParts::Around final : public heidenhain::PanelNeighbours {
public:
    explicit Around(const HeidenhainPanelPartsContext& c) : c_(c) {}

    std::optional<shared::ControlType> Dialect() const override { return c_.Control.Checked; }
    bool PanelShown() const override { return c_.Host.Switches().ShowMdiPanel1; }

    std::vector<std::string> EditorLines() const override { return Main().Lines(); }
    void SetEditorLines(const std::vector<std::string>& lines) override { Main().SetLines(lines); }
    std::size_t SecondEditorLineCount() const override {
        return static_cast<std::size_t>(c_.Window.Panels()->SecondEditor()->LineCount());
    }

    std::string MessageText(int number) const override { return c_.Messages.Text(number); }
    void ShowMessagePaused(const std::string& text) override { c_.Messenger.ShowMessagePaused(text); }

    std::string StudentsFolder() const override { return c_.Config.CncDir; }
    std::string InstallFolder() const override { return c_.Config.StartFolder; }
    // The hook may be unset, and calling an empty std::function would throw; the folder is then an
    // empty string.
    std::string ControlFolder() const override { return c_.ControlFolder ? c_.ControlFolder() : std::string(); }
    bool SaveEditorText(const std::string& path) override {
        return shared::SaveEditorText(path, true, Main(), *c_.Window.Panels()->SecondEditor());
    }
    void SaveMachineSettings(const std::string& base) override { shared::SaveMachineSettings(base, c_.Machine); }
    void WriteToolingFile(const std::string& base) override { shared::WriteToolingFile(base, c_.Machine); }
    void LoadBilletSettings(const std::string& base) override { shared::LoadBilletSettings(base, c_.Machine); }
    void ReadToolingFile(const std::string& base) override { shared::ReadToolingFile(base, c_.Machine); }

    void ShowSpindleSpeed(int speed) override {
        // The speed is stored in the interpreter's state as well as shown, so the two agree after
        // the call.
        c_.State.SpindleSpeed = speed;
        c_.Display.ShowSpindleSpeed(speed);
    }
    void ShowCurrentLine(int line) override { c_.Run.ShowCurrentLine(line); }
    void ShowProgramPage0M(int block) override { c_.Run.ShowProgramPage(shared::RunPanel::Fanuc0M, block); }

private:
    // The editor is looked up through the window at each call, so the panels need to exist by the
    // time the grid asks, not when Around is built.
    EditorWidget& Main() const { return *c_.Window.Panels()->MainEditor(); }

    // A copy of the context, but its members are references except for the ControlFolder hook: the
    // objects behind them must outlive this one, while a hook set later in the caller's context is
    // not seen here.
    HeidenhainPanelPartsContext c_;
};

// around_ is declared before grid_ and so is built first, since the grid is handed a reference to
// it; destruction runs the other way round. Swapping the two declarations would dereference a null
// pointer here.
HeidenhainPanelParts::HeidenhainPanelParts(const HeidenhainPanelPartsContext& context)
    : around_(std::make_unique<Around>(context)),
      grid_(std::make_unique<heidenhain::ProgramGrid>(
          heidenhain::ProgramGridParts{context.Panel, context.State.CurrentLine, context.Numbers, *around_})) {}

// Defined here because unique_ptr needs the complete Around to delete it, and the header only
// declares that class.
HeidenhainPanelParts::~HeidenhainPanelParts() = default;

}  // namespace trunovo::app
