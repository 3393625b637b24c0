// The lesson help window's layout from the lesson's script: where the
// picture goes in the panel, which file a [BITMAP] line names, and
// UpdateBitmap1Click over a topic folder with pictures (their sizes given
// by a fake loader): the last picture wins, the notes take the rest, a
// missing or badly named picture is reported once per lesson load and
// leaves the former picture in place.
#include "lessons/lesson_help.h"

#include <gtest/gtest.h>

#include <map>

#include "lesson_fixture.h"
#include "platform/paths.h"
#include "shared/messages/caption_store.h"
#include "support/temp_folder.h"

namespace trunovo::lessons::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(LessonHelpPicture, IsCentredWhenNarrowerElseFillsThePanelWidthKeepingItsProportions) {
    struct Case {
        PictureSize picture;
        int panelWidth;
        int left, width, height;
    };
    const Case cases[] = {
        {{200, 100}, 400, 100, 200, 100},  // centred at its own size
        {{201, 100}, 400, 99, 201, 100},   // (400 - 201) div 2
        {{800, 600}, 400, 0, 400, 300},    // shrunk, 600 x 400 / 800
        {{400, 50}, 400, 0, 400, 50},      // as wide as the panel: not centred
        {{300, 101}, 200, 0, 200, 67},     // 67.33 rounds down
        {{4, 1}, 2, 0, 2, 0},              // 0.5 rounds to even
        {{4, 3}, 2, 0, 2, 2},              // 1.5 rounds to even
    };
    for (const Case& c : cases) {
        LessonHelpLayout help;
        PlacePicture(help, c.picture, c.panelWidth);
        SCOPED_TRACE(std::to_string(c.picture.Width) + "x" + std::to_string(c.picture.Height));
        EXPECT_EQ(help.ImageLeft, c.left);
        EXPECT_EQ(help.ImageTop, 0);
        EXPECT_EQ(help.ImageWidth, c.width);
        EXPECT_EQ(help.ImageHeight, c.height);
        EXPECT_EQ(help.PanelHeight, c.height);
    }
}

TEST(LessonHelpPicture, TheBitmapLineNamesAPlainFileOfTheTopicFolder) {
    trunovo::testing::TempFolder dir;
    dir.WriteBytes("Drilling/LathePart.bmp", "x");
    const std::string topic = dir.File("Drilling");
    const std::pair<const char*, std::string> cases[] = {
        // Every blank goes, and the name takes the spelling on disk.
        {"[BITMAP] lathe part.bmp", dir.File("Drilling/LathePart.bmp")},
        {"  [BITMAP]  new .bmp", dir.File("Drilling/new.bmp")},
        {"[BITMAP]new.bmp", dir.File("Drilling/new.bmp")},
        {"[BITMAP] ../secret.bmp", ""},
        {"[BITMAP] sub/x.bmp", ""},
        {"[BITMAP] sub\\x.bmp", ""},
        {"[BITMAP]", ""},
    };
    for (const auto& [line, path] : cases) EXPECT_EQ(LessonPicturePath(topic, line), path) << line;
}

struct HelpFixture : LessonFixture, ::testing::Test {
    HelpFixture() {
        Dir.WriteBytes("Drilling/wide.bmp", "x");
        Dir.WriteBytes("Drilling/small.bmp", "x");
        Dir.WriteBytes("Drilling/broken.bmp", "x");
        Sizes[Dir.File("Drilling/wide.bmp")] = {800, 600};
        Sizes[Dir.File("Drilling/small.bmp")] = {200, 100};
    }
    void Update(const Lines& script, int load, int panelWidth = 400, int clientHeight = 500) {
        Topic = Dir.File("Drilling");
        LessonHelpParts p{Help,
                          script,
                          Topic,
                          load,
                          panelWidth,
                          clientHeight,
                          [this](const std::string& path) -> std::optional<PictureSize> {
                              Loaded.push_back(path);
                              const auto found = Sizes.find(path);
                              if (found == Sizes.end()) return std::nullopt;
                              return found->second;
                          },
                          Messages,
                          Messenger};
        UpdateBitmap1Click(p);
    }
    std::string Missing(const std::string& path) const { return Messages.Text(kMsgPictureMissing) + "  " + path; }
    std::string Unreadable(const std::string& path) const {
        return Messages.Text(kMsgPictureUnreadable) + "  " + path;
    }

    trunovo::testing::TempFolder Dir;
    std::string Topic;
    std::map<std::string, PictureSize> Sizes;
    Lines Loaded;
    LessonHelpLayout Help;
};

TEST_F(HelpFixture, TheLastPictureWinsAndTheNotesTakeTheRestOfTheWindow) {
    Update({"[HELPCONTEXT] 12 3", "?[X] )Rapid to X(=10", "[BITMAP] small.bmp", "[BITMAP] wide.bmp"}, 1);
    EXPECT_TRUE(Help.PanelShown);
    EXPECT_EQ(Help.PicturePath, Dir.File("Drilling/wide.bmp"));
    EXPECT_EQ(Help.PanelHeight, 300);
    EXPECT_EQ(Help.EditorTop, 300);
    EXPECT_EQ(Help.EditorHeight, 200);
    EXPECT_EQ(Help.HelpContext, 123);
    EXPECT_TRUE(Messenger.Texts.empty());

    // A narrower window: worked out again from the script.
    Update({"[BITMAP] wide.bmp"}, 1, 200, 500);
    EXPECT_EQ(Help.PanelHeight, 150);
    EXPECT_EQ(Help.EditorHeight, 350);

    // A lesson without a picture: the notes fill the window.
    Update({"?[X] )Rapid to X(=10"}, 2);
    EXPECT_FALSE(Help.PanelShown);
    EXPECT_EQ(Help.EditorTop, 0);
    EXPECT_EQ(Help.EditorHeight, 500);
}

TEST_F(HelpFixture, AMissingPictureIsReportedOncePerLessonLoadAndTheFormerPictureStays) {
    Update({"[BITMAP] small.bmp"}, 1);
    ASSERT_EQ(Help.PanelHeight, 100);
    const Lines script = {"[BITMAP] gone.bmp"};
    for (int resize = 0; resize < 10; ++resize) Update(script, 2, 400 + resize);
    EXPECT_EQ(Messenger.Texts, Lines{Missing(Dir.File("Drilling/gone.bmp"))});
    EXPECT_TRUE(Help.PanelShown);
    EXPECT_EQ(Help.PicturePath, Dir.File("Drilling/small.bmp"));
    EXPECT_EQ(Help.PanelHeight, 100);
    EXPECT_EQ(Help.EditorTop, 100);
    EXPECT_EQ(Help.EditorHeight, 400);
    // Loading the lesson again reports it again.
    Update(script, 3);
    EXPECT_EQ(Messenger.Texts.size(), 2u);
}

TEST_F(HelpFixture, APictureNameWithAPathOrAnUnreadablePictureIsRefusedWithTheMessage) {
    Update({"[BITMAP] ../wide.bmp", "[BITMAP] Drilling/wide.bmp", "[BITMAP] broken.bmp"}, 1);
    EXPECT_EQ(Messenger.Texts, (Lines{Missing(platform::JoinPath(Topic, "../wide.bmp")),
                                      Missing(platform::JoinPath(Topic, "Drilling/wide.bmp")),
                                      Unreadable(Dir.File("Drilling/broken.bmp"))}));
    // Only the plain name was looked at.
    EXPECT_EQ(Loaded, Lines{Dir.File("Drilling/broken.bmp")});
    EXPECT_TRUE(Help.PicturePath.empty());
}


// The shipped message table says what the lessons mean by each number they
// cite: the missing picture has its own text (676 is a tool-menu caption),
// and the others hold the words of their use.
TEST(LessonMessages, EachNumberTheLessonsCiteHasTheirMeaningInTheShippedTable) {
    shared::MessageTable messages;
    ASSERT_TRUE(messages.LoadMessageList(std::string(TRUNOVO_DATA) + "/messages/Heiden.msg"));
    shared::CaptionStore captions;
    messages.BuildMessageTable(false, captions);
    const std::pair<int, const char*> cases[] = {
        {kMsgPictureMissing, "picture"}, {kMsgPictureUnreadable, "cannot be read"}, {160, "running"}, {286, "folder"}, {287, "created"},
        {288, "lesson"},                 {289, "stored"},  {290, "deleted"}, {291, "deleted"},
        {438, "printer"},                {606, "Time"},    {612, "lessons"}, {614, "comment"},
        {627, "Job"},                    {686, "EDIT"},
    };
    for (const auto& [number, word] : cases)
        EXPECT_NE(messages.Text(number).find(word), std::string::npos) << number << ": " << messages.Text(number);
    EXPECT_EQ(messages.Text(kMsgPictureMissing).find("Tool"), std::string::npos);
}

}  // namespace
}  // namespace trunovo::lessons::testing
