/*
 * Checks how a message file becomes a numbered table and how its texts reach the caption store.
 * The lines are loaded into MessageList first, and BuildMessageTable then turns them into entries
 * and fills the captions, so changing the list has no effect until it is built again. The last
 * test covers the step before that, choosing the file for a language.
 */
#include "shared/messages/message_table.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace trunovo::shared {
namespace {

std::vector<std::string> NumberedFile(int messages) {
    std::vector<std::string> lines{"Heiden Messages"};
    for (int k = 1; k <= messages; ++k) {
        lines.push_back("#" + std::to_string(k));
        lines.push_back("text " + std::to_string(k));
    }
    return lines;
}

TEST(MessageTable, EntryZeroIsTheTitleAndEntryKIsLineTwoK) {
    MessageTable table;
    CaptionStore captions;
    table.MessageList = NumberedFile(700);
    table.BuildMessageTable(false, captions);
    EXPECT_EQ(table.Text(0), "Heiden Messages");
    EXPECT_EQ(table.Text(1), "text 1");
    EXPECT_EQ(table.Text(595), "text 595");
    EXPECT_EQ(table.Count(), 701);
}

TEST(MessageTable, AShortOrMissingFileGivesOnlyEntryZeroAndNumberedFallbacks) {
    // No lines, a title alone, and a comment whose text is missing: none of them holds a complete
    // message. Entry 0 still exists, and other numbers, negative ones too, get a fallback that
    // names the number.
    for (const std::vector<std::string>& file :
         {std::vector<std::string>{}, {"only"}, {"Heiden Messages", "#1"}}) {
        MessageTable table;
        CaptionStore captions;
        table.MessageList = file;
        table.BuildMessageTable(false, captions);
        EXPECT_EQ(table.Count(), 1);
        EXPECT_EQ(table.Text(595), "Message 595");
        EXPECT_EQ(table.Text(-3), "Message -3");
    }
}

TEST(MessageTable, FixedTablesFillHintsCaptionsAndListEntries) {
    MessageTable table;
    CaptionStore captions;
    table.MessageList = NumberedFile(731);
    table.BuildMessageTable(true, captions);
    table.ApplyDesignFormTexts(captions);

    EXPECT_EQ(captions.Get("TmainForm.Material.hint"), "text 162");
    EXPECT_EQ(captions.Get("TmainForm.ComboBoxJog.hint"), "text 176");
    EXPECT_EQ(captions.Get("TmainForm.ComboBoxImp.hint"), "text 176");
    EXPECT_EQ(captions.Get("TmainForm.Fanuc21iM"), "text 655");
    EXPECT_EQ(captions.Get("TOptionTabDlg.DecimalPointGroup.item2"), "text 244");
    EXPECT_EQ(captions.Get("TConfirmForm"), "text 662");
    // This hint is a fixed text and not a message, and it depends on the flag given to the build.
    // Building again with the other flag below replaces it.
    EXPECT_EQ(captions.Get("TmainForm.FlipGraphics.hint"), "Flip Graphics");
    EXPECT_EQ(captions.Get("TForm1.BitMapGroup.item6"), "text 340");
    // The list entries are not filled without gaps: an item with no message has no caption entry.
    EXPECT_EQ(captions.Get("TForm1.BitMapGroup.item5"), std::nullopt);
    EXPECT_EQ(captions.Get("TPrintForm.TitlePanel"), "TRUNOVO text 626");
    EXPECT_EQ(captions.Get("TmainForm.AutoStep.hint"), "text 71");

    table.BuildMessageTable(false, captions);
    EXPECT_EQ(captions.Get("TmainForm.FlipGraphics.hint"), "Show Casting Shape");
}

TEST(MessageTable, LanguageVariantsAreChosenPerFile) {
    testing::TempFolder dir;
    dir.WriteBytes("messages/Heiden.msg", "base\r\n");
    dir.WriteBytes("messages/Trunovo.msg", "base\r\n");
    // Name and extension differ in case from what is asked for. The file must still be found, and
    // the path returned must spell it as it is on disk.
    dir.WriteBytes("messages/heiden_Deutsch.MSG", "de\r\n");

    EXPECT_EQ(LanguageFilePath(dir.Path(), "Heiden", "Deutsch"), dir.File("messages/heiden_Deutsch.MSG"));
    // The choice is made for each file by itself: without a German variant this one falls back to
    // the base file, although the other has one.
    EXPECT_EQ(LanguageFilePath(dir.Path(), "Trunovo", "Deutsch"), dir.File("messages/Trunovo.msg"));
    EXPECT_EQ(LanguageFilePath(dir.Path(), "Heiden", ""), dir.File("messages/Heiden.msg"));
    // A language text that would leave the folder is not used in a path.
    EXPECT_EQ(LanguageFilePath(dir.Path(), "Heiden", "../x"), dir.File("messages/Heiden.msg"));

    MessageTable table;
    EXPECT_TRUE(table.LoadMessageList(LanguageFilePath(dir.Path(), "Heiden", "Deutsch")));
    EXPECT_EQ(table.MessageList, std::vector<std::string>{"de"});
    EXPECT_FALSE(table.LoadMessageList(dir.File("messages/none.msg")));
    // A failed load also empties the list, so texts of the language loaded before cannot linger.
    EXPECT_TRUE(table.MessageList.empty());
}

}  // namespace
}  // namespace trunovo::shared
