// The picture lists of materials, tools and chucks, filled from the
// installation's picture folders by their name rules.
#include "services/programs/resource_folders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace trunovo::services {
namespace {

using Names = std::vector<std::string>;

struct ResourceFoldersTest : ::testing::Test {
    testing::TempFolder Dir;
    ResourceLists Lists;
    shared::BilletPictureLists Materials;

    void Pictures(const std::string& folder, const Names& files) const {
        for (const std::string& file : files) Dir.WriteBytes(folder + "/" + file, "BM");
    }
    void Fill() { SetResourceFolders(Lists, Materials, Dir.Path()); }
};

TEST_F(ResourceFoldersTest, TexturesAndTheLaterFramesOfAToolAreNotListed) {
    // The folders are spelt unlike the lists' own words.
    Pictures("MATERIAL/milling", {"Steel.bmp", "Steel_Plan.bmp", "Steel_Side.bmp", "Steel.txt"});
    Pictures("milling tools", {"ENDMILL1.bmp", "ENDMILL2.bmp", "ENDMILL3.bmp", "ENDMILL.dsg"});
    Fill();
    EXPECT_EQ(Materials.Mill, Names{"STEEL"});
    EXPECT_EQ(Lists.MillToolListBox, Names{"ENDMILL"});
    EXPECT_EQ(Lists.MillMaterialList.Files, (Names{"Steel.bmp", "Steel_Plan.bmp", "Steel_Side.bmp"}));
    EXPECT_EQ(Lists.MillMaterialList.Folder, Dir.Path() + "/Material\\Milling");
}

TEST_F(ResourceFoldersTest, EveryListByItsOwnRule) {
    Pictures("Material/Turning", {"brass.bmp", "Brass_Side.bmp", "Cast.Iron.bmp"});
    Pictures("Material/Punch and Nibble", {"Aluminium.bmp", "steel.BMP"});
    Pictures("Turning Tools", {"boring.bmp", "Finishing.bmp", "External Groove 2_50mm.bmp", "External Groove 2_50mm.dsg"});
    Pictures("Punch and Nibble", {"ROUND#1.bmp", "ROUND#2.bmp", "SQUARE!1.bmp", "SQUARE!3.bmp", "STAR2.bmp"});
    Pictures("Milling Chucks", {"ER25.bmp", "arbor.BMP", "ER32.v2.bmp"});
    Pictures("Turning Chucks", {"CHUCK1.bmp", "CHUCK2.bmp", "COLLET10.bmp", "JAW.bmp"});
    Pictures("Punch and Nibble Heads", {"HOLDER.bmp"});
    Fill();
    EXPECT_EQ(Materials.Turn, (Names{"BRASS", "CAST"}));
    EXPECT_EQ(Materials.Punch, (Names{"ALUMINIUM", "STEEL"}));
    // A turning tool keeps a "_" in its name: the grooving tools' generator
    // writes the width's "." so.
    EXPECT_EQ(Lists.TurnToolListBox, (Names{"BORING", "EXTERNAL GROOVE 2_50MM", "FINISHING"}));
    EXPECT_EQ(Lists.PunchToolListBox, (Names{"ROUND#", "SQUARE!"}));
    EXPECT_EQ(Lists.MillChuckListBox, (Names{"ARBOR", "ER25", "ER32"}));
    // A turning chuck is named by its first picture without the digit.
    EXPECT_EQ(Lists.TurnChuckListBox, (Names{"CHUCK", "COLLET1"}));
    EXPECT_EQ(Lists.PunchChuckListBox, Names{"HOLDER"});
}

TEST_F(ResourceFoldersTest, AToolNameHoldingTheDigitOneIsCutThere) {
    // The rule cannot tell the frame number from the tool's own name, so
    // every frame of this tool passes and each is cut short.
    Pictures("Milling Tools", {"T10MILL1.bmp", "T10MILL2.bmp"});
    Fill();
    EXPECT_EQ(Lists.MillToolListBox, (Names{"T", "T"}));
}

TEST_F(ResourceFoldersTest, MissingFoldersGiveEmptyListsAndARefillForgetsTheOldNames) {
    Pictures("Milling Tools", {"DRILL1.bmp"});
    Fill();
    ASSERT_EQ(Lists.MillToolListBox, Names{"DRILL"});
    Materials.Turn = {"OLD"};
    SetResourceFolders(Lists, Materials, Dir.File("elsewhere"));
    EXPECT_TRUE(Lists.MillToolListBox.empty());
    EXPECT_TRUE(Lists.MillToolList.Files.empty());
    EXPECT_TRUE(Materials.Turn.empty());
    EXPECT_TRUE(Lists.PunchChuckListBox.empty());
}

}  // namespace
}  // namespace trunovo::services
