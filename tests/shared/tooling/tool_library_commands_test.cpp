// The tool library window's commands: adding the chosen tool under a tool
// number with its sizes, saving after the overwrite question, OK, and
// filling the window for the machine kind.
#include <gtest/gtest.h>

#include "platform/paths.h"
#include "shared/tooling/current_tool.h"
#include "shared/tooling/tooling_test_fixture.h"

namespace trunovo::shared {
namespace {

using Kind = platform::ScriptedResponder::Shown::Kind;

// Runs the library window's commands against scripted answers: a test queues what the operator
// would type, calls the command, then compares the table, the library lines and the recorded
// prompts. Answers are queued before the click, in the order in which the prompts come.
struct LibraryCommandsTest : ToolingFixture, ::testing::Test {
    void SetUp() override {
        // The label holds a plain number because a label such as "T3" stops the add command. Index
        // 1 makes ENDMILL the chosen tool.
        Around.Label = "3";
        Tools.Library.ToolList = {"DRILL", "ENDMILL"};
        Tools.Library.ToolListIndex = 1;
    }
    // Keeps only the input boxes, in the order shown, so that a test can compare the prompts
    // without other kinds of box getting in between.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> out;
        for (const auto& shown : Boxes.History())
            if (shown.kind == Kind::Input) out.push_back(shown.text);
        return out;
    }
};

TEST_F(LibraryCommandsTest, MillingToolGetsItsNumberAndDiameter) {
    Boxes.QueueText("7");
    Boxes.QueueText("16");
    Commands.AddAtoolClick();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{Messages.Text(37), Messages.Text(491)}));
    EXPECT_EQ(Boxes.History()[0].caption, Messages.Text(630));
    EXPECT_EQ(Table().Cell(7, 1), "ENDMILL");
    EXPECT_EQ(Table().Cell(7, 3), "16");
    // Column 3 keeps the diameter as typed, while column 2 is worked out as half of it with three
    // decimals: 16 / 2 = 8.000. The library line repeats the typed text, hence "16mm" and not
    // "16.000mm".
    EXPECT_EQ(Table().Cell(7, 2), "8.000");
    EXPECT_EQ(Library(), (std::vector<std::string>{"Tool 7    ENDMILL   16mm"}));
    EXPECT_EQ(Tools.LibrarySelection, 0);
    EXPECT_EQ(Around.ToolRow, 7);
    EXPECT_EQ(Around.Label, "7");
}

TEST_F(LibraryCommandsTest, CancelsAndBadNumbersAddNothing) {
    const struct {
        const char* label;
        std::vector<std::optional<std::string>> answers;
    } cases[] = {
        {"T3", {}},
        {"3", {std::nullopt}},
        {"3", {"seven"}},
        {"3", {"120"}},
        {"3", {"0"}},
        {"3", {"7", std::nullopt}},
    };
    // The boxes are not cleared between cases, so each case queues just the answers its own
    // prompts use up. "120" lies past the 99 tool rows and "0" is the caption row. The last case
    // gives a good number but cancels the size, which must also leave the library empty.
    for (const auto& c : cases) {
        Around.Label = c.label;
        for (const auto& answer : c.answers) Boxes.QueueText(answer);
        Commands.AddAtoolClick();
        EXPECT_TRUE(Library().empty()) << c.label << " " << c.answers.size();
    }
    Around.Started = false;
    Commands.AddAtoolClick();
    EXPECT_TRUE(Library().empty());
}

TEST_F(LibraryCommandsTest, InchMillingTakesHalfAnInchUnasked) {
    UseInches();
    // Only the tool number is queued. The diameter of 0.50 is filled in without a prompt, and
    // column 2 gets half of it, 0.250.
    Boxes.QueueText("4");
    Commands.AddAtoolClick();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{Messages.Text(37)}));
    EXPECT_EQ(Table().Cell(4, 3), "0.50");
    EXPECT_EQ(Table().Cell(4, 2), "0.250");
}

TEST_F(LibraryCommandsTest, PunchSizesByTheNamesMarker) {
    UsePunch();
    // The last character of the name decides the questions after the tool number. "#" asks one
    // size for column 3, "!" asks one size and writes it to columns 2 and 3, "[" asks three, and a
    // plain name asks none. In the "[" case the second size is cancelled: column 3 still gets 10
    // and the third size is still asked.
    const struct {
        const char* name;
        std::vector<std::optional<std::string>> answers;
        std::vector<int> prompts;
        const char* column2;
        const char* column3;
        const char* column4;
    } cases[] = {
        {"ROUND#", {"5", "12"}, {37, 491}, "", "12", ""},
        {"SQUARE!", {"5", "8"}, {37, 571}, "8", "8", ""},
        {"RECT[", {"5", "20", std::nullopt, "30"}, {37, 571, 572, 576}, "20", "10", "30"},
        {"PLAIN", {"5"}, {37}, "", "", ""},
    };
    for (const auto& c : cases) {
        // The cases share row 5 and the prompt history, so both are emptied before each one.
        Table() = {};
        Boxes.Clear();
        Tools.Library.ToolList = {c.name};
        // No line of the list is selected here, yet the name in it must still reach the table.
        Tools.Library.ToolListIndex = -1;
        for (const auto& answer : c.answers) Boxes.QueueText(answer);
        Commands.AddAtoolClick();
        std::vector<std::string> prompts;
        for (const int p : c.prompts) prompts.push_back(Messages.Text(p));
        EXPECT_EQ(Prompts(), prompts) << c.name;
        EXPECT_EQ(Table().Cell(5, 1), c.name);
        EXPECT_EQ(Table().Cell(5, 2), c.column2) << c.name;
        EXPECT_EQ(Table().Cell(5, 3), c.column3) << c.name;
        EXPECT_EQ(Table().Cell(5, 4), c.column4) << c.name;
    }
}

TEST_F(LibraryCommandsTest, InternalTurningToolGetsItsRadius) {
    UseLathe();
    // The first line of the design file decides the prompts: INT TURN asks for a size after the
    // number, EXT TURN asks for the number alone.
    WriteLines("Turning Tools/BORING.dsg", {"DESIGN SIZE MM INT TURN", "LENGTH", "40", "WIDTH", "8"});
    WriteLines("Turning Tools/ROUGH.dsg", {"DESIGN SIZE MM EXT TURN", "LENGTH", "40", "WIDTH", "8"});
    Tools.Library.ToolList = {"BORING", "ROUGH"};
    Tools.Library.ToolListIndex = 0;
    Boxes.QueueText("2");
    Boxes.QueueText("12");
    Commands.AddAtoolClick();
    // The answer 12 is halved, so column 4 holds the radius 6.000.
    EXPECT_EQ(Table().Cell(2, 4), "6.000");
    EXPECT_EQ(Table().Cell(2, 1), "BORING");

    // Without this the prompts of the first tool would be counted with those of the second.
    Boxes.Clear();
    Tools.Library.ToolListIndex = 1;
    Boxes.QueueText("3");
    Commands.AddAtoolClick();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{Messages.Text(37)}));
    EXPECT_EQ(Library().back(), "Tool 3    ROUGH");
}

TEST_F(LibraryCommandsTest, SavingAsksToOverwriteFirst) {
    SetMachineDataFolder(Machine.Folder, Config, Control, InstallFolder);
    // Writing a small file creates the folder that the tooling file is to be saved in.
    Dir.WriteBytes("Metric/Machine Tools/Milling/keep", "");
    const std::string file = Dir.File("Metric/Machine Tools/Milling/Milling.tlg");
    // The question comes even though no tooling file exists yet, and answering no must leave it
    // that way.
    Boxes.QueueYesNo(false);
    Commands.SaveToolingClick();
    EXPECT_FALSE(platform::FileExists(file));
    const auto& asked = Boxes.History().front();
    EXPECT_EQ(asked.kind, platform::ScriptedResponder::Shown::Kind::Question);
    EXPECT_EQ(asked.text, "Overwrite existing tooling file ?");
    Boxes.QueueYesNo(true);
    Commands.SaveToolingClick();
    EXPECT_TRUE(platform::FileExists(file));
}

TEST_F(LibraryCommandsTest, OkTakesTheToolAndResumesARun) {
    Commands.Button1Click();
    EXPECT_EQ(Around.Calls, (std::vector<std::string>{"T button"}));
    // The call list keeps growing, so the second expectation holds the first click's entry too.
    // Only the click during a run adds "start run timers", after the T button.
    Around.Running = true;
    Commands.Button1Click();
    EXPECT_EQ(Around.Calls, (std::vector<std::string>{"T button", "T button", "start run timers"}));
}

TEST_F(LibraryCommandsTest, SelectToolsFillsTheWindowWithTheNamesOfTheKind) {
    WriteLines("Milling Tools/SLOTDRILL.dsg", {"DESIGN SIZE MM CUTTER DESIGN"});
    Table().SetCell(2, 1, "SLOTDRILL");
    Library() = {"Tool 1    BALLNOSE   6.000mm", "Tool 2    SLOTDRILL   10.000mm"};
    // Tool 2 is current and already has a line, so that line is selected and none is added. Both
    // selections count from 0, which makes SLOTDRILL number 1 in each list.
    Around.ToolRow = 2;
    Around.Label = "2";
    Commands.SelectToolsClick({"BALLNOSE", "SLOTDRILL"});
    EXPECT_EQ(Tools.Library.ToolList, (std::vector<std::string>{"BALLNOSE", "SLOTDRILL"}));
    EXPECT_EQ(Tools.LibrarySelection, 1);
    EXPECT_EQ(Tools.Library.ToolListIndex, 1);
    EXPECT_EQ(Library().size(), 2u);
}

// Resizes the current lathe tool. Each test goes through UseDesign first, since the command works
// on the design that was last read and rewrites its file.
struct ResizeActiveToolTest : LibraryCommandsTest {
    void SetUp() override {
        // This override replaces the base SetUp, which therefore has to be called by hand to set
        // the label and the tool list.
        LibraryCommandsTest::SetUp();
        UseLathe();
    }
    // The design written and read as the current tool's.
    std::string UseDesign(const std::vector<std::string>& lines) {
        WriteLines("Turning Tools/ROUGH.dsg", lines);
        const std::string path = Dir.File("Turning Tools/ROUGH.dsg");
        ReadTurningToolDesign(Tooling, path);
        EXPECT_EQ(Tools.LastToolDesignFile, path);
        return path;
    }
};

TEST_F(ResizeActiveToolTest, AnExternalToolIsScaledByItsNewLength) {
    // The factor is 30 / 20 = 1.5, so -2.5 becomes -3.750. The value 0.3333 shows the rounding:
    // 0.49995 has to be written as 0.500.
    const std::string path = UseDesign({"DESIGN SIZE MM EXT TURN", "LENGTH", "20", "WIDTH", "8", "DEPTH", "20",
                                        "SHIFT ON X", "-2.5", "SHIFT ON Y", "0", "LINE", "START X", "1", "START Y",
                                        "0.3333"});
    Boxes.QueueText("30");
    Commands.CreateNewTool1Click();
    ASSERT_EQ(Boxes.History().size(), 1u);
    EXPECT_EQ(Boxes.History()[0].caption, "Resize Active Tool");
    EXPECT_EQ(Boxes.History()[0].text, "Length");
    // Every number times 30 / 20, with three decimals; keywords stay.
    const std::vector<std::string> resized = {"DESIGN SIZE MM EXT TURN", "LENGTH", "30.000", "WIDTH", "12.000",
                                              "DEPTH", "30.000", "SHIFT ON X", "-3.750", "SHIFT ON Y", "0.000",
                                              "LINE", "START X", "1.500", "START Y", "0.500"};
    // The file and the design in memory must both hold the new sizes, or the picture and the next
    // read would disagree.
    EXPECT_EQ(platform::ReadTextLines(path), resized);
    EXPECT_EQ(Tools.ToolDesignLines, resized);
    EXPECT_EQ(Views.Calls, (std::vector<std::string>{"show new move turn"}));
    EXPECT_EQ(Around.Calls, (std::vector<std::string>{"T button"}));
    EXPECT_TRUE(Shown.Texts.empty());
    // The next read of the design takes the file as written.
    ReadTurningToolDesign(Tooling, path);
    EXPECT_EQ(Tools.ToolDesignLines, resized);
}

TEST_F(ResizeActiveToolTest, AnInternalToolIsScaledByItsNewWidth) {
    const std::string path = UseDesign({"DESIGN SIZE MM INT TURN", "LENGTH", "40", "WIDTH", "8"});
    // An internal tool is measured by its width: 4 / 8 gives 0.5, which also halves the length
    // from 40 to 20.
    Boxes.QueueText("4");
    Commands.CreateNewTool1Click();
    EXPECT_EQ(Boxes.History()[0].text, "Width");
    EXPECT_EQ(platform::ReadTextLines(path),
              (std::vector<std::string>{"DESIGN SIZE MM INT TURN", "LENGTH", "20.000", "WIDTH", "4.000"}));
}

TEST_F(ResizeActiveToolTest, SizesThatAreNoNumberAbove0WriteNothing) {
    struct Case {
        const char* reference;
        std::optional<std::string> answer;
        bool reported;
    };
    // A reference of 0 cannot be divided by, and "LOST" is no number. In the last case 1e38 /
    // 0.000001 is 1e44, far above the largest float of about 3.4e38. A cancel also writes nothing,
    // but it is the one case without a message.
    const Case cases[] = {
        {"0", "30", true},        {"20", "0", true},       {"20", "-3", true}, {"20", "abc", true},
        {"LOST", "30", true},     {"20", std::nullopt, false},
        {"0.000001", "1e38", true},
    };
    for (const Case& k : cases) {
        const std::string path = UseDesign({"DESIGN SIZE MM EXT TURN", "LENGTH", k.reference, "WIDTH", "8"});
        // Comparing the raw bytes also catches a rewrite with the same values in another form,
        // such as 20 turned into 20.000.
        const std::string before = Dir.ReadBytes("Turning Tools/ROUGH.dsg");
        Shown.Texts.clear();
        Around.Calls.clear();
        Views.Calls.clear();
        Boxes.QueueText(k.answer);
        Commands.CreateNewTool1Click();
        EXPECT_EQ(Dir.ReadBytes("Turning Tools/ROUGH.dsg"), before) << k.reference << k.answer.value_or("cancel");
        EXPECT_EQ(Shown.Texts.size(), k.reported ? 1u : 0u) << k.reference << k.answer.value_or("cancel");
        // EXPECT does not stop the test, so the list is checked again before its first entry is
        // read.
        if (k.reported && !Shown.Texts.empty()) {
            EXPECT_EQ(Shown.Texts[0], Messages.Text(742));
        }
        EXPECT_TRUE(Around.Calls.empty());
        EXPECT_TRUE(Views.Calls.empty());
    }
}

}  // namespace
}  // namespace trunovo::shared
