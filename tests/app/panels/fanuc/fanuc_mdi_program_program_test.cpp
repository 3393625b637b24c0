// The 21i MDI program and the student's stored programs in the whole
// program: whatever mode or screen key is pressed out of MDI, on every
// Fanuc panel, the stored program files stay as they were byte for byte
// and the panel holds the student's program again; the 21i-M's Store
// Memory after OFS SET and the 21i-T's Close Panel after a jog mode write
// the student's program, not the MDI program. One started program serves
// the suite.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <map>

#include "app/panels/fanuc/fanuc_panel_suite.h"
#include "app/ui/editor/editor_widget.h"
#include "platform/paths.h"

namespace trunovo::app {

using services::ProgramFiles;
namespace {

using Lines = std::vector<std::string>;
using fanuc::Panel;

// "Control memory stored", Store Memory's report.
constexpr int kMsgControlMemoryStored = 62;

struct PanelControl {
    Panel Id;
    const char* ControlItem;
    // The control's folder as the installation spells it.
    const char* Folder;
};

constexpr PanelControl kPanels[] = {{Panel::Fanuc0M, "FanucMill1", "Fanuc0M"},
                                    {Panel::Fanuc0T, "FanucTurn1", "Fanuc0T"},
                                    {Panel::Fanuc21iM, "Fanuc21iM", "Fanuc21iM"},
                                    {Panel::Fanuc21iT, "Fanuc21iT", "Fanuc21iT"}};

std::string Crlf(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

class FanucMdiProgram : public FanucPanelSuite<FanucMdiProgram> {
protected:
    // The control chosen with its panel on, in EDIT.
    void ShowPanel(const PanelControl& control) {
        if (!Item(control.ControlItem)->isChecked()) Item(control.ControlItem)->trigger();
        if (!Item("ShowMdiPanel1")->isChecked()) Item("ShowMdiPanel1")->trigger();
        ASSERT_TRUE(Window(control.Id).isVisible());
        Program().ControlMenus().FanucPanels().Steps().ModeKeyClick(control.Id, fanuc::ModeKey::Edit);
        // The window comes back on the page it was left on: PRGR until the
        // program page shows.
        const fanuc::PanelWindowState& s = Model(control.Id).State();
        for (int k = 0; k < 3 && (s.Page != fanuc::ScreenPage::Prog || s.DirectoryListed); ++k)
            Press(control.Id, "PRGRButton");
        ASSERT_EQ(s.Page, fanuc::ScreenPage::Prog);
        ASSERT_FALSE(s.DirectoryListed);
        Boxes().Clear();
    }
    void Menu(Panel panel, const std::string& item) {
        QAction* action = Window(panel).MenuItem(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    // A text typed on a 21i panel key by key: each character is the first
    // or, after SHIFT, the second of an address key.
    void Type(Panel panel, const std::string& text) {
        for (const char c : text) {
            bool typed = false;
            for (const fanuc::AddressKey& key : fanuc::VariantOf(panel).AddressKeys) {
                if (key.First != c && key.Second != c) continue;
                if (key.First != c) Press(panel, "ButtonShift");
                Press(panel, key.Name);
                typed = true;
                break;
            }
            ASSERT_TRUE(typed) << c;
        }
    }
    // The stored program loaded by its number in EDIT: the 21i panels load
    // from the program page, the 0 panels from the directory page.
    void LoadByNumber(Panel panel, const std::string& number) {
        if (!fanuc::VariantOf(panel).Series21i) {
            Press(panel, "PRGRButton");
            ASSERT_TRUE(Model(panel).State().DirectoryListed);
        }
        Model(panel).SetAddress(number);
        Press(panel, "ArrowDown");
    }
    std::string Folder(const PanelControl& control) {
        return platform::JoinPath(Program().Config().CncDir, std::string("\\") + control.Folder + "\\");
    }
    std::string FilePath(const PanelControl& control, const std::string& name) {
        return platform::RealPath(platform::JoinPath(Folder(control), name));
    }
    // The program files of a control's folder (and its memory) with their
    // bytes.
    std::map<std::string, std::string> ProgramFiles(const PanelControl& control) {
        std::map<std::string, std::string> files;
        const QDir dir(QString::fromStdString(platform::RealPath(Folder(control))));
        for (const QString& name : dir.entryList({"*.fnm", "*.fnl", "Memory.Clt"}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly)) files[name.toUpper().toStdString()] = file.readAll().toStdString();
        }
        return files;
    }
    std::string Bytes(const PanelControl& control, const std::string& name) {
        QFile file(QString::fromStdString(FilePath(control, name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
    }
    void WriteFile(const PanelControl& control, const std::string& name, const std::string& bytes) {
        QFile file(QString::fromStdString(platform::JoinPath(platform::RealPath(Folder(control)), name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    void RunToEnd() {
        platform::Timer& timer = Program().Simulation().MachineTimer();
        for (int tick = 0; tick < 200000 && Program().App().ProgramRunning; ++tick) timer.Tick();
        ASSERT_FALSE(Program().App().ProgramRunning);
    }
    std::string Text(int number) { return Program().Messages().Text(number); }
};

// The student's program as the panels store it: the 21i end it with "%".
Lines StudentProgram(Panel panel) {
    Lines lines{"O3000 ;", "N10 G00 X10. Z5. ;", "N20 G01 X20. F100. ;", "N30 M30 ;"};
    if (fanuc::VariantOf(panel).Series21i) lines.push_back("%");
    return lines;
}

struct LeavingKey {
    const char* Name;
    // The 0 panels' key only, or the 21i's only.
    bool On0 = true;
    bool On21i = true;
    // The key keeps the 21i MDI program in force (Cycle Start runs it from
    // the position page).
    bool KeepsMdiProgram = false;
};

constexpr LeavingKey kLeavingKeys[] = {
    {"FanucAuto"},           {"Edit"},         {"FanucHome"},
    {"FanucJog"},            {"IncJog"},       {"IncJogButton_", true, false},
    {"PosButton", true, true, true},           {"PRGRButton"},
    {"OfsetButton"},         {"FastKey1", false, true},
};

TEST_F(FanucMdiProgram, NoKeyOutOfMdiWritesTheMdiProgramOverTheStudentsProgramOnAnyPanel) {
    for (const PanelControl& control : kPanels) {
        const bool series21i = fanuc::VariantOf(control.Id).Series21i;
        const std::string extension = fanuc::VariantOf(control.Id).ProgramExtension;
        const Lines student = StudentProgram(control.Id);
        for (const LeavingKey& key : kLeavingKeys) {
            if (!(series21i ? key.On21i : key.On0)) continue;
            SCOPED_TRACE(std::string(control.Folder) + " " + key.Name);
            ShowPanel(control);
            WriteFile(control, "O3000" + extension, Crlf(student));
            LoadByNumber(control.Id, "O3000");
            fanuc::PanelWindowModel& model = Model(control.Id);
            ASSERT_EQ(model.ProgramList(), student);
            Press(control.Id, "Mdi");
            Lines mdi;
            if (series21i) {
                // Soft key [MDI], a block typed and inserted.
                Press(control.Id, "FastKey2");
                ASSERT_EQ(model.ProgramList(), (Lines{"O0000 ;", "%"}));
                // The block goes in after the end of the O line.
                Press(control.Id, "ArrowRight");
                Type(control.Id, "G00X1.;");
                Press(control.Id, "InsrtButton");
                mdi = {"O0000 ;", "G00 X1. ;", "%"};
                ASSERT_EQ(model.ProgramList(), mdi);
            } else {
                model.SetAddress("X12.5");
                Press(control.Id, "InputButton");
            }
            const std::map<std::string, std::string> before = ProgramFiles(control);

            Press(control.Id, key.Name);
            if (series21i && key.KeepsMdiProgram) {
                EXPECT_EQ(model.ProgramList(), mdi);
            } else {
                EXPECT_EQ(model.ProgramList(), student);
                EXPECT_EQ(model.ProgramName(), "O3000");
            }
            Boxes().Clear();
            Menu(control.Id, fanuc::StoreMemoryItemName(fanuc::VariantOf(control.Id)));
            EXPECT_EQ(Boxes().Texts(), Lines{Text(kMsgControlMemoryStored)});
            Window(control.Id).close();
            ASSERT_FALSE(Window(control.Id).isVisible());

            // The student's program and the memory hold the student's
            // program; the MDI program is in its own file; nothing else of
            // the folder's programs changed.
            std::map<std::string, std::string> expected = before;
            expected["MEMORY.CLT"] = Crlf(student);
            if (series21i) expected["O0000" + extension] = Crlf(mdi);
            EXPECT_EQ(ProgramFiles(control), expected);
            EXPECT_EQ(Bytes(control, "O3000" + extension), Crlf(student));
        }
    }
}

TEST_F(FanucMdiProgram, The21iMStoreMemoryAfterOffsetsWritesTheStudentsProgramNotTheMdiProgram) {
    const PanelControl& control = kPanels[2];
    const Panel panel = control.Id;
    ShowPanel(control);
    // The student's program, stored from the editor with INPUT.
    const Lines program = {"O3000",          "N10 G21 G17 G40 G80 G90", "N20 T2 M06",   "N30 S1000 M03",
                           "N40 G00 X10. Y10. Z5.",  "N50 G01 Z-3. F100.", "N60 X90. F250.", "N70 Y70.",
                           "N80 X10.",       "N90 Y10.",                "N100 G00 Z5.", "N110 X35. Y40.",
                           "N120 G01 Z-2. F100.",    "N130 G02 X65. Y40. I15. J0 F200.",
                           "N135 X35. Y40. I-15. J0", "N140 G00 Z50. M05", "N150 M30"};
    Program().Window().Editor()->SetLines(program);
    Press(panel, "InputButton");
    const std::string stored = Bytes(control, "O3000.FNM");
    ASSERT_EQ(stored.substr(0, 9), "O3000 ;\r\n");
    ASSERT_NE(stored.find("\r\nN150 M30 ;\r\n%\r\n"), std::string::npos) << stored;
    ASSERT_EQ(Model(panel).ProgramName(), "O3000");

    Press(panel, "Mdi");
    Press(panel, "FastKey2");
    EXPECT_EQ(Model(panel).ProgramList(), (Lines{"O0000 ;", "%"}));
    Press(panel, "OfsetButton");
    Boxes().Clear();
    Menu(panel, "StoreMemory1");
    EXPECT_EQ(Boxes().Texts(), Lines{Text(kMsgControlMemoryStored)});
    EXPECT_EQ(Bytes(control, "O3000.FNM"), stored);
    EXPECT_EQ(Bytes(control, "Memory.Clt"), stored);
    Window(panel).close();
    EXPECT_EQ(Bytes(control, "O3000.FNM"), stored);
}

TEST_F(FanucMdiProgram, The21iTAfterAnMdiRunAndAJogModeRunsAndStoresTheStudentsEditedProgram) {
    const PanelControl& control = kPanels[3];
    const Panel panel = control.Id;
    ShowPanel(control);
    Program().Window().Editor()->SetLines({"O4000", "N10 G00 X20. Z5.", "N20 G01 Z-10. F100.", "N30 M30"});
    Press(panel, "InputButton");
    const std::string stored = Bytes(control, "O4000.FNL");
    ASSERT_EQ(stored, Crlf({"O4000 ;", "N10 G00 X20. Z5. ;", "N20 G01 Z-10. F100. ;", "N30 M30 ;", "%"}));
    // An edit on the panel, not stored: N20's Z-10. becomes Z-12.
    fanuc::PanelWindowModel& model = Model(panel);
    Press(panel, "ArrowDown");
    Press(panel, "ArrowDown");
    Press(panel, "ArrowRight");
    Press(panel, "ArrowRight");
    Type(panel, "Z-12.");
    Press(panel, "AlterButton");
    // The cursor keys keep an empty line after the program's end.
    const Lines edited = {"O4000 ;", "N10 G00 X20. Z5. ;", "N20 G01 Z-12. F100. ;", "N30 M30 ;", "%", ""};
    ASSERT_EQ(model.ProgramList(), edited);

    Press(panel, "Mdi");
    Press(panel, "FastKey2");
    Press(panel, "ArrowRight");
    Type(panel, "G00X30.Z10.;");
    Press(panel, "InsrtButton");
    const Lines mdi = {"O0000 ;", "G00 X30. Z10. ;", "%"};
    ASSERT_EQ(model.ProgramList(), mdi);
    Press(panel, "CycleStart");
    ASSERT_TRUE(Program().App().ProgramRunning);
    RunToEnd();

    for (const char* jog : {"IncJog", "FanucHome", "FanucJog"}) {
        SCOPED_TRACE(jog);
        Press(panel, jog);
        EXPECT_EQ(model.ProgramList(), edited);
        Press(panel, "Mdi");
        Press(panel, "FastKey2");
        EXPECT_EQ(model.ProgramList(), mdi);
    }
    Press(panel, "IncJog");
    Press(panel, "FanucAuto");
    EXPECT_EQ(model.ProgramList(), edited);
    EXPECT_EQ(model.ProgramName(), "O4000");
    // Cycle Start in AUTO takes the student's program.
    Press(panel, "CycleStart");
    ASSERT_TRUE(Program().App().ProgramRunning);
    EXPECT_EQ(Program().Window().Editor()->Lines().front().substr(0, 5), "O4000");
    RunToEnd();

    Window(panel).close();
    EXPECT_EQ(Bytes(control, "O4000.FNL"), Crlf(edited));
    EXPECT_EQ(Bytes(control, "O0000.FNL"), Crlf(mdi));
}

}  // namespace
}  // namespace trunovo::app
