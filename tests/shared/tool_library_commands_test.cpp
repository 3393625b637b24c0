// The tool library window's commands: adding the chosen tool under a tool
// number with its sizes, saving after the overwrite question, OK, and
// filling the window for the machine kind.
#include <gtest/gtest.h>

#include "platform/paths.h"
#include "shared/tooling_test_fixture.h"

namespace trunovo::shared {
namespace {

using Kind = platform::ScriptedResponder::Shown::Kind;

// The starting state has "3" as the current tool label and the second of two names chosen, so the
// milling tests add ENDMILL unless they replace the list.
struct LibraryCommandsTest : ToolingFixture, ::testing::Test {
    void SetUp() override {
        Around.Label = "3";
        Tools.Library.ToolList = {"DRILL", "ENDMILL"};
        Tools.Library.ToolListIndex = 1;
    }
    // Keeps just the input boxes, in the order they were shown, so a test can check which
    // questions were asked without other boxes getting in between.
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
    // The first answer is the tool number and the second the diameter, asked in that order.
    EXPECT_EQ(Prompts(), (std::vector<std::string>{Messages.Text(37), Messages.Text(491)}));
    EXPECT_EQ(Boxes.History()[0].caption, Messages.Text(630));
    EXPECT_EQ(Table().Cell(7, 1), "ENDMILL");
    EXPECT_EQ(Table().Cell(7, 3), "16");
    // Column 3 keeps the diameter as typed, while column 2 gets half of it with three decimals: 16
    // / 2 = 8.000.
    EXPECT_EQ(Table().Cell(7, 2), "8.000");
    EXPECT_EQ(Library(), (std::vector<std::string>{"Tool 7    ENDMILL   16mm"}));
    // The library was empty, so the new line is entry 0 and becomes the selected one. The current
    // row and label move to tool 7 as well.
    EXPECT_EQ(Tools.LibrarySelection, 0);
    EXPECT_EQ(Around.ToolRow, 7);
    EXPECT_EQ(Around.Label, "7");
}

TEST_F(LibraryCommandsTest, CancelsAndBadNumbersAddNothing) {
    // Each row stops the add at a different point. An empty answer stands for a cancelled box. 120
    // and 0 are numbers but not usable tool numbers, and the last row gives a good number, then
    // cancels the diameter, which must not leave a half-made tool behind.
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
    // The cases share one library that is not cleared between them, so a line added by one would
    // also fail those after it.
    for (const auto& c : cases) {
        Around.Label = c.label;
        for (const auto& answer : c.answers) Boxes.QueueText(answer);
        Commands.AddAtoolClick();
        EXPECT_TRUE(Library().empty()) << c.label << " " << c.answers.size();
    }
    // The label is still "3" from the last case, so here it is the start-up flag that differs.
    Around.Started = false;
    Commands.AddAtoolClick();
    EXPECT_TRUE(Library().empty());
}

TEST_F(LibraryCommandsTest, InchMillingTakesHalfAnInchUnasked) {
    UseInches();
    // One answer is enough: inch milling asks for the number alone and fills in 0.50, with its
    // half, 0.250, in column 2.
    Boxes.QueueText("4");
    Commands.AddAtoolClick();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{Messages.Text(37)}));
    EXPECT_EQ(Table().Cell(4, 3), "0.50");
    EXPECT_EQ(Table().Cell(4, 2), "0.250");
}

TEST_F(LibraryCommandsTest, PunchSizesByTheNamesMarker) {
    UsePunch();
    const struct {
        const char* name;
        std::vector<std::optional<std::string>> answers;
        // The last character of the name decides the questions. "#" asks one size for column 3,
        // "!" puts one size in both columns 2 and 3, and "[" asks three sizes. In the RECT[ row
        // the second size is cancelled, yet column 3 gets 10 and the third question is still
        // asked. A name without a marker asks for the number alone.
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
        // Every case uses tool number 5, so sizes and prompts left from the case before would
        // spoil the comparison.
        Table() = {};
        Boxes.Clear();
        Tools.Library.ToolList = {c.name};
        // With nothing chosen in the list, the single name in it is still the one added.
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
    WriteLines("Turning Tools/BORING.dsg", {"DESIGN SIZE MM INT TURN", "LENGTH", "40", "WIDTH", "8"});
    WriteLines("Turning Tools/ROUGH.dsg", {"DESIGN SIZE MM EXT TURN", "LENGTH", "40", "WIDTH", "8"});
    Tools.Library.ToolList = {"BORING", "ROUGH"};
    Tools.Library.ToolListIndex = 0;
    Boxes.QueueText("2");
    Boxes.QueueText("12");
    Commands.AddAtoolClick();
    // The design's first line says INT, so a diameter is asked and its half goes to column 4: 12 /
    // 2 = 6.000.
    EXPECT_EQ(Table().Cell(2, 4), "6.000");
    EXPECT_EQ(Table().Cell(2, 1), "BORING");

    Boxes.Clear();
    Tools.Library.ToolListIndex = 1;
    Boxes.QueueText("3");
    Commands.AddAtoolClick();
    // An external tool is asked for its number alone, and its library line carries no size.
    EXPECT_EQ(Prompts(), (std::vector<std::string>{Messages.Text(37)}));
    EXPECT_EQ(Library().back(), "Tool 3    ROUGH");
}

TEST_F(LibraryCommandsTest, SavingAsksToOverwriteFirst) {
    SetMachineDataFolder(Machine.Folder, Config, Control, InstallFolder);
    // Puts a file in the milling folder so that the folder is there before saving. The tooling
    // file itself must not exist yet, or the checks below could not tell a refusal from a save.
    Dir.WriteBytes("Metric/Machine Tools/Milling/keep", "");
    const std::string file = Dir.File("Metric/Machine Tools/Milling/Milling.tlg");
    // "yes" counts as a refusal just like "N" and a cancelled box; the single letter "y" further
    // down is what writes the file.
    for (const std::optional<std::string>& answer : {std::optional<std::string>("N"), std::optional<std::string>("yes"),
                                                     std::optional<std::string>()}) {
        Boxes.QueueText(answer);
        Commands.SaveToolingClick();
        EXPECT_FALSE(platform::FileExists(file)) << answer.value_or("cancel");
    }
    const auto& asked = Boxes.History().front();
    EXPECT_EQ(asked.caption, "Standard Tooling");
    EXPECT_EQ(asked.text, "Overwrite existing tooling file ?");
    Boxes.QueueText("y");
    Commands.SaveToolingClick();
    EXPECT_TRUE(platform::FileExists(file));
}

TEST_F(LibraryCommandsTest, OkTakesTheToolAndResumesARun) {
    Commands.Button1Click();
    EXPECT_EQ(Around.Calls, (std::vector<std::string>{"T button"}));
    Around.Running = true;
    Commands.Button1Click();
    // The call list is not cleared between clicks, so its first entry belongs to the first click.
    // In a run the timers start after the tool has been taken.
    EXPECT_EQ(Around.Calls, (std::vector<std::string>{"T button", "T button", "start run timers"}));
}

TEST_F(LibraryCommandsTest, SelectToolsFillsTheWindowWithTheNamesOfTheKind) {
    WriteLines("Milling Tools/SLOTDRILL.dsg", {"DESIGN SIZE MM CUTTER DESIGN"});
    Table().SetCell(2, 1, "SLOTDRILL");
    Library() = {"Tool 1    BALLNOSE   6.000mm", "Tool 2    SLOTDRILL   10.000mm"};
    Around.ToolRow = 2;
    Around.Label = "2";
    Commands.SelectToolsClick({"BALLNOSE", "SLOTDRILL"});
    EXPECT_EQ(Tools.Library.ToolList, (std::vector<std::string>{"BALLNOSE", "SLOTDRILL"}));
    // Row 2 of the table is the current tool, so its library line, entry 1, is selected. The name
    // in that row's column 1 is then found at place 1 of the list.
    EXPECT_EQ(Tools.LibrarySelection, 1);
    EXPECT_EQ(Tools.Library.ToolListIndex, 1);
    EXPECT_EQ(Library().size(), 2u);
}

}  // namespace
}  // namespace trunovo::shared
