// The whole program on a scratch installation with one of its data files
// damaged: emptied, cut short (half its bytes) or filled with random bytes.
// The file is named in a message, the window works (a program is typed and
// run to its end), and after a close that declines every offer to write
// over a damaged file the file is byte for byte as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/trunovo_program.h"
#include "motion/ui/cnc_display.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "services/programs/program_files.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

// The milling machine's files, the lesson the wizard level shows at start
// (the first of the first topic) and the configuration.
const char* const kStartFiles[] = {
    "Pellith.Cfg",
    "Metric/Machine Tools/Milling/Milling.Mch",
    "Metric/Machine Tools/Milling/Milling.set",
    "Metric/Machine Tools/Milling/Milling.tlg",
    "Metric/Machine Tools/Milling/Milling.dnc",
    "Metric/Machine Tools/Milling/Milling.dnf",
    "Metric/Machine Tools/Milling/Milling.mcf",
    "CncFiles/Fanuc0M/Quenwick/Drilling/Two holes.tch",
    "CncFiles/Fanuc0M/Quenwick/Drilling/Two holes.txt",
};

struct Damage {
    const char* what;
    std::string (*bytes)(const std::string& shipped);
};

std::string RandomBytes(const std::string&) {
    std::mt19937 random(1594);
    std::string out;
    for (int k = 0; k < 3000; ++k) out.push_back(static_cast<char>(random() & 0xFF));
    return out;
}

const Damage kDamages[] = {
    {"emptied", [](const std::string&) { return std::string(); }},
    {"cut short", [](const std::string& shipped) { return shipped.substr(0, shipped.size() / 2); }},
    {"random bytes", RandomBytes},
};

// An empty lesson file is no damage: Store Page writes the other level's
// script and the notes of a lesson without them empty, so it is a lesson
// with nothing there, as a missing file.
bool NamedWhen(const std::string& file, const Damage& d) {
    const bool lesson = file.ends_with(".tch") || file.ends_with(".txt");
    return !(lesson && std::string(d.what) == "emptied");
}

class DamagedDataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "CncFiles", Dir.Path()));
        // Every question but the close's own is one to write over a file
        // not read whole (or to save the typed program): no.
        Boxes.OnShow([this](const platform::ScriptedResponder::Shown& shown) {
            if (shown.kind == platform::ScriptedResponder::Shown::Kind::Question)
                Boxes.QueueYesNo(Program && shown.text == Program->Messages().Text(kMsgExit));
            if (shown.kind == platform::ScriptedResponder::Shown::Kind::ThreeWayQuestion)
                Boxes.QueueYesNoCancel(platform::Answer::No);
        });
    }

    void Launch() {
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start()) << ::testing::PrintToString(Boxes.Texts());
    }

    void Press(const char* name) { PressWithMouse(*Program, name); }

    // A program typed key by key into the editor, then AUTO and Cycle
    // Start, and the timers run to its end.
    void TypeAndRunAProgram() {
        EditorWidget* editor = Program->Window().Editor();
        ASSERT_TRUE(editor->isVisible());
        editor->SetLines({});
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        for (const char* line : {"G00 X10 Y10 Z5", "G01 Z-1 F200", "G00 Z5", "M30"}) {
            QTest::keyClicks(editor, QString::fromLatin1(line));
            QTest::keyClick(editor, Qt::Key_Return);
        }
        EXPECT_EQ(editor->Lines().front(), "G00 X10 Y10 Z5");
        Press("AutoButton");
        Press("go");
        platform::Timer& timer = Program->Simulation().MachineTimer();
        for (int ticks = 0; ticks < 100000 && Program->App().ProgramRunning; ++ticks)
            if (!timer.Tick()) break;
        EXPECT_FALSE(Program->App().ProgramRunning);
        // Back to the editor for the next program.
        Press("EditButton");
    }

    // Closes the program, declining every offer to write over a file.
    void Close() {
        Boxes.Clear();
        Program->Window().close();
        EXPECT_FALSE(Program->Window().isVisible()) << ::testing::PrintToString(Boxes.Texts());
        Program.reset();
    }

    bool Named(const std::string& path) const {
        const Lines shown = Boxes.Texts();
        return std::any_of(shown.begin(), shown.end(),
                           [&](const std::string& text) { return text.find(path) != std::string::npos; });
    }

    static constexpr int kMsgExit = 268;  // "Exit Trunovo?"

    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;
};

// Each file read at start, in each damage: a start of its own.
TEST_F(DamagedDataFiles, EachFileReadAtStartIsNamedTheWindowWorksAndTheFileIsKept) {
    for (const char* file : kStartFiles) {
        const std::string path = platform::RealPath(Dir.File(file));
        const std::string shipped = *platform::ReadTextBytes(path);
        for (const Damage& d : kDamages) {
            SCOPED_TRACE(std::string(file) + " " + d.what);
            const std::string bytes = d.bytes(shipped);
            Dir.WriteBytes(file, bytes);
            Boxes.Clear();
            Launch();
            EXPECT_EQ(Named(path), NamedWhen(file, d)) << ::testing::PrintToString(Boxes.Texts());
            EXPECT_TRUE(Program->Window().isVisible());
            TypeAndRunAProgram();
            Close();
            EXPECT_EQ(platform::ReadTextBytes(path).value_or("<none>"), bytes);
            Dir.WriteBytes(file, shipped);
        }
    }
}

// Files read from a menu share one started program: a program's billet and
// tooling files as it is loaded, and the teach lesson's script as Teach is
// pressed.
TEST_F(DamagedDataFiles, EachFileReadOnAMenuIsNamedTheWindowWorksAndTheFileIsKept) {
    const std::string program = platform::RealPath(Dir.File("CncFiles/Fanuc0M/Profile and holes.fnm"));
    ASSERT_TRUE(platform::FileExists(program));
    struct Row {
        const char* file;
        const char* opened;  // "program" or "teach"
    };
    const Row rows[] = {
        {"CncFiles/Fanuc0M/Profile and holes.set", "program"},
        {"CncFiles/Fanuc0M/Profile and holes.tlg", "program"},
        {"CncFiles/Fanuc0M/Quenwick/Drilling/Two holes.exm", "teach"},
    };
    Launch();
    std::vector<std::pair<std::string, std::string>> kept;  // path, bytes
    for (const Row& r : rows) {
        const std::string path = platform::RealPath(Dir.File(r.file));
        const std::string shipped = *platform::ReadTextBytes(path);
        for (const Damage& d : kDamages) {
            SCOPED_TRACE(std::string(r.file) + " " + d.what);
            const std::string bytes = d.bytes(shipped);
            // Each damage in a program of its own, all kept to the close:
            // "Profile and holes set emptied.set" beside its program.
            const std::string file = r.file;
            const std::string extension = file.substr(file.rfind('.'));
            const std::string copy = file.substr(0, file.rfind('.')) + " " + extension.substr(1) + " " + d.what + extension;
            Boxes.Clear();
            if (std::string(r.opened) == "program") {
                const std::string base = copy.substr(0, copy.rfind('.'));
                Dir.WriteBytes(base + ".fnm", *platform::ReadTextBytes(program));
                // The other settings file of the program as shipped.
                for (const char* extension : {".set", ".tlg"})
                    Dir.WriteBytes(base + extension,
                                   *platform::ReadTextBytes(platform::RealPath(
                                       Dir.File(std::string("CncFiles/Fanuc0M/Profile and holes") + extension))));
                Dir.WriteBytes(copy, bytes);
                ASSERT_TRUE(Program->Files().Files().LoadDemoCnc(platform::RealPath(Dir.File(base + ".fnm"))));
            } else {
                Dir.WriteBytes(r.file, bytes);
                Press("LorvaneButton");
            }
            const std::string named = platform::RealPath(Dir.File(std::string(r.opened) == "program" ? copy : r.file));
            EXPECT_EQ(Named(named), std::string(d.what) != "emptied" || std::string(r.opened) == "program")
                << ::testing::PrintToString(Boxes.Texts());
            if (std::string(r.opened) == "teach") {
                // Back at the wizard level, where the student types.
                Press("WriteButton");
                EXPECT_EQ(platform::ReadTextBytes(named).value_or("<none>"), bytes);
                Dir.WriteBytes(r.file, shipped);
            } else {
                kept.emplace_back(named, bytes);
            }
            TypeAndRunAProgram();
        }
    }
    Close();
    for (const auto& [path, bytes] : kept) {
        SCOPED_TRACE(path);
        EXPECT_EQ(platform::ReadTextBytes(path).value_or("<none>"), bytes);
    }
}

}  // namespace
}  // namespace trunovo::app
