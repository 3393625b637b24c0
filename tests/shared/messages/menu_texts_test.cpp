/*
 * Feeds made-up menu text files to ApplyMenuTexts and reads the captions that come out. The
 * function walks the lines looking for section headers and copies lines at fixed distances below a
 * header into the caption store. Because the values are numbered by that distance, an expected
 * "v23" says which line was taken. The cases cover how far a section skips ahead, how the machine
 * kind changes the result, and what happens to repeated, cut off or empty input.
 */
#include <gtest/gtest.h>

#include "shared/messages/message_table.h"

namespace trunovo::shared {
namespace {

// A section header followed by value lines "v1", "v2", ... so that each
// value names its distance from the header.
std::vector<std::string> Section(const std::string& header, int lines) {
    std::vector<std::string> out{header};
    for (int n = 1; n <= lines; ++n) out.push_back("v" + std::to_string(n));
    return out;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    // The value numbers start again at v1 in each part, so a joined list can hold two lines with
    // the same text.
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Texts from the message table begin with "m" and those from the menu file with "v", so an
// expected value also tells which source supplied it.
struct Fixture {
    MessageTable messages;
    CaptionStore captions;
    int modeSelection = 0;
    Fixture() {
        messages.MessageList = {"Heiden Messages"};
        for (int k = 1; k <= 700; ++k) {
            messages.MessageList.push_back("#");
            messages.MessageList.push_back("m" + std::to_string(k));
        }
        messages.BuildMessageTable(false, captions);
    }
    void Apply(const std::vector<std::string>& lines, bool turning) {
        ApplyMenuTexts(lines, turning, messages, captions, modeSelection);
    }
};

TEST(ApplyMenuTexts, FileMenuTakesOddLinesAndJumpsPastHeaderLikeValues) {
    Fixture f;
    // The header is found although it is in lower case and has other words and spaces around it.
    auto lines = Section("  file menu of the main window ", 24);
    lines[4] = "EDIT MENU";  // inside the section: never tested as a header
    f.Apply(lines, false);
    EXPECT_EQ(f.captions.Get("TmainForm.File1"), "v1");
    EXPECT_EQ(f.captions.Get("TmainForm.NewCncProgram1"), "v3");
    EXPECT_EQ(f.captions.Get("TmainForm.Quit1"), "v23");
    EXPECT_EQ(f.captions.Get("TPrintForm.Quit1"), "v23");
    EXPECT_EQ(f.captions.Get("TmainForm.Edit1"), std::nullopt);
}

TEST(ApplyMenuTexts, AValueLineAfterASectionWithoutJumpStartsASection) {
    Fixture f;
    auto lines = Section("NEW MESSAGES 14/02/98", 20);
    lines[3] = "tooling menu";  // tested after the dated section, which does not jump
    lines.push_back("tail");
    f.Apply(lines, false);
    EXPECT_EQ(f.captions.Get("TmainForm.StoreMemory1"), "v2");
    EXPECT_EQ(f.captions.Get("TPOsForm.StoreMemory1"), "v2");
    EXPECT_EQ(f.captions.Get("TmainForm.Tooling1"), "v4");
}

TEST(ApplyMenuTexts, JumpedToLineIsTestedByTheRemainingHeadersOfThePass) {
    Fixture f;
    // FILE MENU jumps 23 onto its last value line; when that line names a later
    // header, the same pass applies it.
    auto lines = Section("FILE MENU", 40);
    lines[23] = "COMBOBOX MODE 5/4/98";
    f.Apply(lines, false);
    EXPECT_EQ(f.captions.Get("TmainForm.Quit1"), "COMBOBOX MODE 5/4/98");
    EXPECT_EQ(f.captions.Get("TCncDisplay.ComboBox1.item0"), "v25");
}

TEST(ApplyMenuTexts, TurningSectionAndGridColumnsFollowTheMachineKind) {
    // The second section has only 19 values, so "v24" and above can come only from the first one.
    const auto lines = Join({Section("NEW MESSAGES 7/4/98", 46), Section("NEW TURNING MESSAGES 7/5/99", 19)});
    {
        Fixture f;
        f.Apply(lines, false);
        // Without turning, PartZoom keeps v36 from the first section although the turning section
        // follows it in the file.
        EXPECT_EQ(f.captions.Get("TOptionTabDlg.ToolGRid.col6"), "v24");
        EXPECT_EQ(f.captions.Get("TOptionTabDlg.ToolGRid.col8"), "v28");
        EXPECT_EQ(f.captions.Get("TOptionTabDlg.ToolGRid.col2"), std::nullopt);
        EXPECT_EQ(f.captions.Get("TmainForm.PartZoom"), "v36");
        EXPECT_EQ(f.captions.Get("TBitmapForm.BilletX"), "v30");
    }
    {
        Fixture f;
        f.Apply(lines, true);
        EXPECT_EQ(f.captions.Get("TOptionTabDlg.ToolGRid.col6"), "m620");
        EXPECT_EQ(f.captions.Get("TOptionTabDlg.ToolGRid.col8"), "v24");
        EXPECT_EQ(f.captions.Get("TOptionTabDlg.ToolGRid.col2"), "v6");
        EXPECT_EQ(f.captions.Get("TmainForm.PartZoom"), "v18");
    }
}

TEST(ApplyMenuTexts, ModeListSelectionIsRestoredOnlyWhenTheModeSectionCameFirst) {
    const auto june = Section("NEW MESSAGES 26/06/99", 47);
    {
        Fixture f;
        // Starts away from 0, so that a selection that was put back can be told from one that was
        // reset.
        f.modeSelection = 4;
        f.Apply(Join({Section("COMBOBOX MODE 5/4/98", 16), june}), false);
        EXPECT_EQ(f.modeSelection, 4);
        EXPECT_EQ(f.captions.Get("TmainForm.RapidButton"), "v16");
        EXPECT_EQ(f.captions.Get("TCncDisplay.ComboBox1.item0"), "v16");  // overwritten by the later section
    }
    {
        Fixture f;
        f.modeSelection = 4;
        f.Apply(june, false);
        // With no mode section ahead of it, the June section fills the list and leaves the
        // selection at 0.
        EXPECT_EQ(f.modeSelection, 0);
        EXPECT_EQ(f.captions.Get("TCrtForm.DatumZ"), "v42");
        EXPECT_EQ(f.captions.Get("TFanuc21iTForm.Vuzu328Link"), "v40");
    }
}

TEST(ApplyMenuTexts, RepeatedHeaderAppliesAgainAndTheLastLineIsNeverTested) {
    Fixture f;
    auto lines = Join({Section("TOOLING MENU", 1), {"x"}, Section("TOOLING MENU", 1)});
    // Index 4 is the value under the second header. The later section overwrites the caption that
    // the first one set from "v1".
    lines[4] = "second";
    f.Apply(lines, false);
    EXPECT_EQ(f.captions.Get("TmainForm.Tooling1"), "second");

    Fixture g;
    g.Apply({"a", "TOOLING MENU"}, false);
    EXPECT_EQ(g.captions.Get("TmainForm.Tooling1"), std::nullopt);
}

TEST(ApplyMenuTexts, AFileEndingInsideASectionAppliesWhatItHas) {
    Fixture f;
    f.Apply(Section("EDIT MENU", 4), false);
    EXPECT_EQ(f.captions.Get("TmainForm.Edit1"), "v1");
    EXPECT_EQ(f.captions.Get("TmainForm.Undo1"), "v3");
    // A caption whose line lies past the end of the file gets no entry at all, rather than an
    // empty text that would blank the control.
    EXPECT_EQ(f.captions.Get("TmainForm.Cut1"), std::nullopt);
    // An empty file and a header with nothing below it only have to return without reading past
    // the end.
    f.Apply({}, false);
    f.Apply({"FILE MENU"}, false);
}

}  // namespace
}  // namespace trunovo::shared
