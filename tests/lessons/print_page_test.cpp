// The print window's page on plain values: the listing's lines, the page's
// panels from the top down, the job-detail and tool-list lines, the tool
// pictures' places and the simulation picture's place and split for each
// view. Expected values are worked out by hand from the page's rules.
#include "lessons/print_page.h"

#include <gtest/gtest.h>

namespace trunovo::lessons {
namespace {

using Lines = std::vector<std::string>;

TEST(PrintPage, TheListingStartsWithThreeEmptyLinesAndIndentsEveryLineBySixBlanks) {
    EXPECT_EQ(ListingLines({"G00 X1", "", "M30"}), (Lines{"", "", "", "      G00 X1", "      ", "      M30"}));
    EXPECT_EQ(ListingLines({}), (Lines{"", "", ""}));
}

TEST(PrintPage, ThePanelsFollowOneAnotherInsideTheMargins) {
    PrintPageMetrics m;
    m.LetterWidth = 7;
    m.LetterHeight = 13;
    m.ScreenHeight = 768;
    m.ClientHeight = 740;
    m.TitleHeight = 20;
    m.ToolCount = 2;
    m.ToolLibraryListHeight = 150;
    const PrintPageLayout page = LayOutPrintPage(m);
    EXPECT_EQ(page.Width, 560);
    EXPECT_EQ(page.Height, 768);
    EXPECT_EQ(page.Title, (PageBox{50, 50, 460, 20}));
    EXPECT_EQ(page.JobDetails, (PageBox{50, 70, 460, 130}));
    EXPECT_EQ(page.ToolList, (PageBox{50, 200, 460, 26}));
    EXPECT_EQ(page.Tooling, (PageBox{50, 226, 460, 125}));
    EXPECT_EQ(page.MainImage, (PageBox{50, 351, 460, 389}));
    EXPECT_EQ(page.NameEdit.Left, 210);
    EXPECT_EQ(page.NameEdit.Top, 13);
    EXPECT_EQ(page.NameEdit.Width, 210);

    // An empty tool library: no tool list, the tooling panel moves up.
    m.ToolCount = 0;
    const PrintPageLayout empty = LayOutPrintPage(m);
    EXPECT_EQ(empty.ToolList.Height, 0);
    EXPECT_EQ(empty.Tooling.Top, 200);

    // A face whose memo lines are a pixel taller than its letters (12 px
    // letters, lines of 13): five tools need 65 pixels, not 60, or the
    // fifth is cut in half by the tooling panel below.
    m.LetterHeight = 12;
    m.LineHeight = 13;
    m.ToolCount = 5;
    const PrintPageLayout taller = LayOutPrintPage(m);
    EXPECT_EQ(taller.ToolList.Height, 65);
    EXPECT_EQ(taller.Tooling.Top, taller.ToolList.Top + 65);
}

TEST(PrintPage, JobDetailsAndToolListLines) {
    JobDetails d;
    d.Heading = "Job Details";
    d.LengthCaption = "Billet Length";
    d.Length = "150";
    d.WidthCaption = "Billet Width";
    d.Width = "100";
    d.DepthCaption = "Billet Depth";
    d.Depth = "20";
    d.MachineCaption = "Active Machine Type";
    d.MachineFile = "Mill.mch";
    d.ProgramName = "Holes.nc";
    d.Date = "15/12/2026";
    d.Time = "10:20:30";
    d.TimeLabel = "Machining Time";
    d.JobTime = "1.25";
    EXPECT_EQ(JobDetailLines(d), (Lines{"", "Job Details", " ",
                                        "Billet Length 150 Billet Width 100 Billet Depth 20",
                                        "Active Machine Type...Mill.mch", "Holes.nc",
                                        "Date...15/12/2026  Time...10:20:30", "Machining Time 1.25"}));
    EXPECT_EQ(ToolListLines({"T1 Slot drill 10mm", "t2 centre drill"}),
              (Lines{"T1 SLOT DRILL 10MM", "T2 CENTRE DRILL"}));
}

TEST(PrintPage, ToolPicturesStandSideBySideAtHalfTheirPanelsSize) {
    EXPECT_EQ(ToolPicturePlaces(3, 50, 40),
              (std::vector<PageBox>{{2, 2, 25, 20}, {37, 2, 25, 20}, {72, 2, 25, 20}}));
    EXPECT_TRUE(ToolPicturePlaces(0, 50, 40).empty());
}

TEST(PrintPage, TheSimulationPictureIsScaledCentredAndMovedUpForEachView) {
    // The main picture panel as the layout above leaves it, in a window 560
    // wide; the simulation panel 920 x 600, so the scale is 0.5 and the
    // picture 460 x 300 at left 50.
    const PageBox panel{50, 351, 460, 389};
    struct Case {
        const char* name;
        MainPictureSources in;
        int top;
        PageBox plan, side;
    };
    auto sources = [](bool turning, bool side, bool view3d, int sideWidth) {
        MainPictureSources in;
        in.Turning = turning;
        in.SideView = side;
        in.View3d = view3d;
        in.SimPanelWidth = 920;
        in.SimPanelHeight = 600;
        in.SideViewPanelWidth = sideWidth;
        in.PlanBilletHeight = 400;
        in.SideBilletHeight = 100;
        in.RatioNumerator = 100;
        in.RatioDenominator = 400;
        in.VerticalOffset = 20;
        return in;
    };
    const Case cases[] = {
        {"turning", sources(true, false, false, 0), 351, {0, 0, 460, 300}, {}},
        // (600 div 2 - 100) x 0.5 = 100 up.
        {"plan above side", sources(false, true, false, 920), 251, {0, 150, 460, 150}, {0, 0, 460, 150}},
        // (600 - 400) div 2 x 0.5 = 50 up; the side picture (600 - 100) div 2 x 0.5 = 125 up.
        {"side by side", sources(false, true, false, 460), 301, {230, 0, 230, 300}, {0, -125, 230, 300}},
        {"plan", sources(false, false, false, 0), 301, {0, 0, 460, 300}, {}},
        // round(round(100 x 0.5) + 400 x 100/400 x 0.5) + 351 + 20 - 300.
        {"3d", sources(false, false, true, 0), 171, {0, 0, 460, 300}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MainPicturePlacement place = PlaceMainPicture(c.in, panel, 560);
        EXPECT_EQ(place.Panel, (PageBox{50, c.top, 460, 300}));
        EXPECT_EQ(place.Plan, c.plan);
        EXPECT_EQ(place.Side, c.side);
    }
    // 601 high: 300.5 rounds to the even 300, and (601 - 400) div 2 = 100.
    MainPictureSources odd = sources(false, false, false, 0);
    odd.SimPanelHeight = 601;
    const MainPicturePlacement place = PlaceMainPicture(odd, panel, 560);
    EXPECT_EQ(place.Panel, (PageBox{50, 301, 460, 300}));
}

}  // namespace
}  // namespace trunovo::lessons
