/*
 * Turns what a SettingsDialog does into text that a test can compare in order.
 * RecordingSettingsNeighbours answers the dialog's questions from plain flags and appends one
 * entry to Calls for each request, while SettingsDialogFixture joins it to the dialog along with
 * the machine context of its base. A test can call LoadTwoMachines for a known start, act on
 * Dialog, and then look at Calls or, through MaxXInFile, at what a machine file now holds.
 */
#pragma once
// The settings dialog's operations on a scratch machine data tree, with
// neighbours that record what they are asked, a plain editor and scripted
// answers.
#include <sstream>
#include <string>
#include <vector>

#include "platform/scripted_responder.h"
#include "shared/machine/machine_file.h"
#include "shared/machine/machine_type_test_fixture.h"
#include "shared/settings/settings_dialog.h"
#include "shared/text/editor_lines.h"

namespace trunovo::shared {

class RecordingSettingsNeighbours final : public SettingsNeighbours {
public:
    std::vector<std::string> Calls;
    bool Running = false;
    bool PanelShown = false;
    bool SetupVisible = false;

    // The questions leave no entry in Calls, so comparing the whole list checks requests only.
    bool ProgramRunning() const override { return Running; }
    bool MdiPanelShown() const override { return PanelShown; }
    void ShowToolNumber() override { Calls.push_back("tool number"); }
    void NewBillet1Click() override { Calls.push_back("new billet"); }
    void UseProgramFolders(bool metric) override { Calls.push_back(metric ? "folders metric" : "folders inch"); }
    void ForgetProgramFileName() override { Calls.push_back("forget file name"); }
    void SelectJogStep(bool metric, int item) override {
        Calls.push_back(std::string(metric ? "jog metric " : "jog inch ") + std::to_string(item));
    }
    void SaveProgramAs() override { Calls.push_back("save as"); }
    void SetLastLineIndex(int index) override { Calls.push_back("last line " + std::to_string(index)); }
    void SetFeedDefaults(float feed) override { Calls.push_back("feeds " + Number(feed)); }
    void ShowFeedRate(float feed) override { Calls.push_back("show feed " + Number(feed)); }
    void SetThreadLead(float lead) override { Calls.push_back("thread lead " + Number(lead)); }
    void SetArcRadiusTolerance(float tolerance) override { Calls.push_back("arc tolerance " + Number(tolerance)); }
    void UpdateToolPosition() override { Calls.push_back("tool position"); }
    bool SetupWindowVisible() const override { return SetupVisible; }
    void FillMachineFileList() override { Calls.push_back("fill machine list"); }
    void SendBufferSize() override { Calls.push_back("send buffer size"); }
    void LoadProgramErrorList(const std::string& name) override { Calls.push_back("error list " + name); }
    void LoadToolingClick() override { Calls.push_back("tooling"); }

    // Stream formatting keeps the expected strings short: 0.5 is recorded as "0.5", where
    // std::to_string would give "0.500000". It keeps six significant digits, so larger values are
    // rounded.
    static std::string Number(float value) {
        std::ostringstream o;
        o << value;
        return o.str();
    }
};

struct SettingsDialogFixture : MachineTypeFixture {
    RecordingSettingsNeighbours Around;
    PlainEditorLines Editor;
    platform::ScriptedResponder Boxes;
    LinkBufferSize Link;
    // Declared last because members are constructed in declaration order, and its initialiser
    // names all four members above.
    SettingsDialog Dialog{{Context, Around, Editor, Boxes, Link}};

    // A machine type in the data tree with a maximum X of its own.
    void WriteMachine(const std::string& name, const std::string& maxX) {
        MachineSettings settings;
        settings.EditMaxX = maxX;
        WriteDataLines(name + ".Mch", BuildMachineFileLines(settings));
    }
    // Milling and Other in the tree; Milling loaded and active, the
    // machine list read, and every record of the loading forgotten.
    void LoadTwoMachines() {
        WriteMachine("Milling", "500");
        WriteMachine("Other", "321");
        SetMachineDataFolder(Machine.Folder, Config, Control, InstallFolder);
        // A failed ASSERT leaves only this helper; the calling test runs on unless it checks for
        // the failure itself.
        ASSERT_TRUE(LoadMachineType("Milling", Context));
        Neighbours.Calls.clear();
        Shown.Texts.clear();
    }
    std::string MaxXInFile(const std::string& name) const {
        for (const std::string& line : ReadDataLines(name))
            if (line.rfind("MaxX", 0) == 0) return line.substr(line.find('=') + 1);
        return "<none>";
    }
};

}  // namespace trunovo::shared
