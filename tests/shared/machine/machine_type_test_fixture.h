/*
 * Builds everything a machine-type test needs around one MachineTypeContext: a scratch folder,
 * state objects with starting values, a loaded message table, and recorders that keep shown texts
 * and calls in lists. A test changes the fixture's own members, passes Context to the function it
 * checks, then compares Neighbours.Calls, Shown.Texts and the files on disk. Context works on
 * those same members, so a change made after construction is seen by the function under test.
 */
#pragma once
// A machine-type context on a scratch folder (both the students' tree and
// the installation), with the shipped message texts and neighbours that
// record what they are asked.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/caption_store.h"
#include "support/temp_folder.h"

namespace trunovo::shared {

class RecordingNeighbours final : public MachineNeighbours {
public:
    // One text per recorded call, in call order, so comparing the whole list also shows that no
    // other recorded call was made. The plain queries MachineLinkOn, CurrentToolRow and
    // GraphicsScale answer from the fields below and leave no entry.
    std::vector<std::string> Calls;
    bool LinkOn = false;
    int ToolRow = 1;
    float Scale = 1.0f;

    void ShowMachineLabel(const std::string& text) override { Calls.push_back("label " + text); }
    // Recorded; answered from Answers in turn, then no.
    bool AskYesNo(const std::string& question) override {
        Calls.push_back("ask " + question);
        if (Answers.empty()) return false;
        const bool answer = Answers.front();
        Answers.erase(Answers.begin());
        return answer;
    }
    std::vector<bool> Answers;
    void BringJogBoxToFront(bool metric) override { Calls.push_back(metric ? "jog metric" : "jog inch"); }
    bool MachineLinkOn() const override { return LinkOn; }
    void SelectLinkController(LinkController type) override {
        Calls.push_back("controller " + std::to_string(static_cast<int>(type)));
    }
    void CloseSerialPort(SerialPortRole port) override {
        // Every role other than Link is recorded as dnf.
        Calls.push_back(port == SerialPortRole::Link ? "close dnc" : "close dnf");
    }
    void AddToolToLibrary() override { Calls.push_back("add tool"); }
    int CurrentToolRow() const override { return ToolRow; }
    float GraphicsScale() const override { return Scale; }
    void ReloadMaterialPicture() override { Calls.push_back("reload picture"); }
    void SetLastQueuedPosition(const Point3& p) override { Calls.push_back("start " + Xyz(p.X, p.Y, p.Z)); }
    void SetDrawnToolPoint(const Point3& p) override { Calls.push_back("drawn " + Xyz(p.X, p.Y, p.Z)); }
    void QueueLinearMove(bool queue, float x, float y, float z) override {
        Calls.push_back(std::string(queue ? "queue " : "draw ") + Xyz(x, y, z));
    }
    void ShowPositionXYZ(float x, float y, float z) override { Calls.push_back("show xyz " + Xyz(x, y, z)); }
    void ShowPositionXZ(float x, float z) override {
        std::ostringstream o;
        o << x << ' ' << z;
        Calls.push_back("show xz " + o.str());
    }

    // Default stream formatting keeps six significant digits and drops trailing zeros, so (1, 2.5,
    // 0) is recorded as "1 2.5 0".
    static std::string Xyz(float x, float y, float z) {
        std::ostringstream o;
        o << x << ' ' << y << ' ' << z;
        return o.str();
    }
};

struct MachineTypeFixture {
    // Declared first because InstallFolder is initialised from it. Members are initialised in
    // declaration order, which is also why Context stands last, after all it is built from.
    testing::TempFolder Dir;
    std::string InstallFolder = Dir.Path();
    MachineTypeState Machine;
    ConfigurationState Config;
    ControlSelection Control;
    NumberStyle Numbers;
    MessageTable Messages;
    RecordingMessenger Shown;
    RecordingNeighbours Neighbours;
    MachineTypeContext Context{Machine, Config, Control, InstallFolder, Numbers, Messages, Shown, Neighbours};

    MachineTypeFixture() {
        Config.CncDir = Dir.Path();
        Config.MachineFileName = "Milling";
        Control.Checked = ControlType::FanucMill1;
        ApplyEdition(Machine.Folder);
        CaptionStore captions;
        Messages.LoadMessageList(std::string(TRUNOVO_DATA) + "/messages/Heiden.msg");
        Messages.BuildMessageTable(false, captions);
    }

    // A file of the machine data tree for the current units and kind.
    std::string DataFile(const std::string& name) const {
        // TurningMode is tested first and so wins over a punch control. With MetricUnits 1,
        // TurningMode 0 and FanucMill1, "Mill.Mch" gives Metric/Machine Tools/Milling/Mill.Mch; an
        // empty name gives the kind's folder with a slash at its end.
        return Dir.File(std::string(Config.MetricUnits ? "Metric" : "Inches") + "/Machine Tools/" +
                        (Config.TurningMode                         ? "Turning"
                         : Control.Is(ControlType::CNCGravik) ? "Punch and Nibble"
                                                                     : "Milling") +
                        "/" + name);
    }
    void WriteDataLines(const std::string& name, const std::vector<std::string>& lines) const {
        const std::string path = DataFile(name);
        // WriteBytes takes a path relative to the scratch folder, so the folder's path and the one
        // separator after it are cut off.
        Dir.WriteBytes(path.substr(Dir.Path().size() + 1), platform::JoinTextLines(lines));
    }
    std::vector<std::string> ReadDataLines(const std::string& name) const {
        // A file that cannot be read gives no lines, so a test cannot tell it from an empty one
        // here.
        return platform::ReadTextLines(DataFile(name)).value_or(std::vector<std::string>{});
    }
};

}  // namespace trunovo::shared
