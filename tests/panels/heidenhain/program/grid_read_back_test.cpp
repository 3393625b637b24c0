// Words the grid used to lose or invent when it read a program and wrote it
// back: a program name that begins with a letter, and the polar radius of
// an LP or CTP line that has none (the radius in force goes on).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "panels/heidenhain/grid_fixture.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain::testing {
namespace {

using Lines = std::vector<std::string>;

class GridReadBack : public GridFixture {};

TEST_F(GridReadBack, ALetteredProgramNameAndAPolarLineWithoutARadiusComeBackAsWritten) {
    Around.Editor = {
        "0 BEGIN PGM ABC MM",
        "1 CC X+50 Y+50",
        "2 LP PR+20 PA+0 R0 F100 M3",
        "3 LP PA+60 R0",
        "4 CTP PA+120 RL",
        "5 LP IPR+5 PA+180 RR F200",
        "6 END PGM ABC MM",
    };
    Grid.RebuildProgramGrid();
    EXPECT_EQ(Row(0)[2], "ABC");
    EXPECT_EQ(Grid.ProgramNumber(), "ABC");
    EXPECT_EQ(Row(6)[2], "ABC");
    // A line without PR leaves the radius cell empty (R0 and RL are the
    // compensation, never the radius).
    EXPECT_EQ(Row(3)[2], "");
    EXPECT_EQ(Row(4)[2], "");
    Grid.CopyGridToEditor();
    // By hand: every value signed with three decimals, the bare F and M
    // cells of a block read from text written as "F" and "M", the feed
    // with three decimals.
    EXPECT_EQ(Around.Editor, (Lines{
                                 "0 BEGIN PGM ABC MM",
                                 "1 CC X+50.000 Y+50.000",
                                 "2 LP PR+20.000 PA+0.000 R0 F100.000 M3",
                                 "3 LP PA+60.000 R0 F M",
                                 "4 CTP PA+120.000 RL F M",
                                 "5 LP IPR+5.000 PA+180.000 RR F200.000 M",
                                 "6 END PGM ABC MM",
                             }));
}

TEST(ProgramNameAfterPgm, NumbersAndLetteredNames) {
    struct Case {
        const char* Line;
        const char* Name;
    };
    const Case cases[] = {
        {"BEGIN PGM 12 MM", "12"},
        {"0 BEGIN PGM  12 MM", "12"},
        {"END PGM 7 INCH", "7"},
        {"BEGIN PGM ABC MM", "ABC"},
        {"END PGM M37-POCKET MM", "M37-POCKET"},
        {"CALL PGM PART2", "PART2"},
        {"BEGIN PGM ABC (FIRST PART)", "ABC"},
        // The units word alone names nothing.
        {"BEGIN PGM MM", ""},
        {"BEGIN PGM INCH", ""},
        {"BEGIN PGM", ""},
        {"L X+5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(shared::ProgramNumberAfterPgm(c.Line), c.Name);
    }
    EXPECT_EQ(shared::BeginPgmNumber({"", "0 BEGIN PGM ABC MM", "1 END PGM ABC MM"}), "ABC");
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
