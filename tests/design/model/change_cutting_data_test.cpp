// The Change button's writing of the cutting-data window into the
// selection: all 28 values, the axis letters of the plane, the picture
// kind in Edit mode, and one report for a value that is no number.
#include <gtest/gtest.h>

#include "design/design_model_fixture.h"
#include "design/model/selection_setters.h"

namespace trunovo::design {
namespace {

// Fills the texts of the cutting-data window, marks entities as selected, runs one setter and
// reads the entity records back. The setters are handed only the model and, for the full change,
// an Edit flag, so the window texts, the Selected flags, the pressed plane button and the picture
// group must all be in place before the call. The full change is checked for numbers, texts, axis
// letters and entity type, while the Z feed and the axis letters are also run through setters of
// their own. Complaints about unreadable texts collect in Messages, which the tests read after the
// call.
struct ChangeCuttingData : DesignModelFixture {};

TEST_F(ChangeCuttingData, EveryValueLandsInEverySelectedEntity) {
    shared::CuttingData& c = Cutting;
    // Each edit its own number, so a value written into the wrong field
    // shows.
    std::string shared::CuttingData::*const numbers[] = {
        &shared::CuttingData::FeedRateEdit,          &shared::CuttingData::FeedRateZEdit,
        &shared::CuttingData::StartDepthEdit,        &shared::CuttingData::EndDepthEdit,
        &shared::CuttingData::RetractEdit,           &shared::CuttingData::CutDepthEdit,
        &shared::CuttingData::PitchEdit,             &shared::CuttingData::XfinishCutEdit,
        &shared::CuttingData::YfinishCutedit,        &shared::CuttingData::ZfinishCutedit,
        &shared::CuttingData::InitialDepthEdit,      &shared::CuttingData::ThreadFinishPassEdit,
        &shared::CuttingData::ThreadChamferEdit,     &shared::CuttingData::ThreadAngleEdit,
        &shared::CuttingData::ThreadMinCutDepthEdit, &shared::CuttingData::ThreadDepthEdit,
        &shared::CuttingData::ThreadFirstPassDepthEdit, &shared::CuttingData::PercentageCutEdit,
        &shared::CuttingData::ThreadFinishAllowanceEdit, &shared::CuttingData::PeckingDepthEdit,
        &shared::CuttingData::StepOverValueEdit,     &shared::CuttingData::DepthOfCutOnZEdit,
        &shared::CuttingData::DepthOfCutOnXEdit,     &shared::CuttingData::DepthOfCutOnYEdit,
        &shared::CuttingData::SurfaceSpindleSpeedEdit, &shared::CuttingData::MaxSpindleSpeedEdit,
    };
    // The 26 edits receive 101 to 126 in table order, so PitchEdit at index 6 holds "107".
    for (std::size_t i = 0; i < std::size(numbers); ++i) c.*numbers[i] = std::to_string(101 + i);
    c.ToolNumberEdit = "T7";
    c.SpindleSpeedEdit = "S900";

    const int line = Add(geom_type::LinearTraverse);
    const int arc = Add(geom_type::ClockwiseArc);
    const int other = Add(geom_type::LinearTraverse);
    // The third entity stays unselected as the control for the checks after the loop.
    Model.Geom(line).Selected = Model.Geom(arc).Selected = 1;
    ChangeSelectionCuttingData(Model, false);

    for (int n : {line, arc}) {
        const TGeom& g = Model.Geom(n);
        // Must keep the order of the numbers table above, because index i on both sides is what
        // ties an edit to its field. Adding a value means adding it at the same place in both.
        const float expected[] = {g.FeedXY,          g.FeedZ,        g.StartDepth,   g.EndDepth,
                                  g.Retract,         g.CutDepth,     g.Pitch,        g.XFinishCut,
                                  g.YFinishCut,      g.ZFinishCut,   g.InitialDepth, g.ThreadFinishPass,
                                  g.ThreadChamfer,   g.ThreadAngle,  g.ThreadMinCutDepth, g.ThreadDepth,
                                  g.ThreadFirstPassDepth, g.PercentageCut, g.ThreadFinishAllowance, g.PeckingDepth,
                                  g.StepOver,        g.DepthOfCutZ,  g.DepthOfCutX,  g.DepthOfCutY,
                                  g.SurfaceSpeed,    g.MaxSpindle};
        for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_FLOAT_EQ(expected[i], 101 + i) << n << " " << i;
        EXPECT_EQ(g.ToolNumber, "T7");
        EXPECT_EQ(g.SpindleText, "S900");
        // The second letter is enough to tell the XY plane, where it is Y, from XZ and YZ, where
        // it is Z.
        EXPECT_EQ(g.AxisLetters[1], "Y");
    }
    EXPECT_FLOAT_EQ(Model.Geom(other).FeedXY, 0);
    EXPECT_FLOAT_EQ(Model.Geom(other).ThreadDepth, 0);
    // The tool number "T7" and the spindle text "S900" are not numbers either, yet must not be
    // reported.
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(ChangeCuttingData, AValueThatIsNoNumberIsReportedOncePerChange) {
    for (int i = 0; i < 3; ++i) Model.Geom(Add(geom_type::LinearTraverse)).Selected = 1;
    Cutting.PitchEdit = "fine";
    Cutting.FeedRateZEdit = "fast";
    ChangeSelectionCuttingData(Model, false);
    // Two unreadable texts over three selected entities give 2 reports, not 6, so reporting goes
    // by value and not by entity.
    EXPECT_EQ(Messages.Texts.size(), 2u);
}

TEST_F(ChangeCuttingData, TheZFeedGoesOnlyToTypesThatCarryCuttingValues) {
    Cutting.FeedRateZEdit = "75";
    // One selected entity of each type code, so the loop below meets both the types that take the
    // feed and those that must refuse it.
    for (int type = 0; type <= geom_type::Last; ++type) Model.Geom(Add(type)).Selected = 1;
    ChangeFeedRateZClick(Model);
    for (int n = 1; n <= Model.EntityCount(); ++n) {
        const int type = Model.Geom(n).GeomType;
        // Types 7 to 9, 13 to 15 and 26 to 28 fall outside these ranges and must keep a Z feed of
        // 0 although they are selected.
        const bool carries = type <= 6 || (type >= 10 && type <= 12) || (type >= 16 && type <= 25) || type == 29;
        EXPECT_FLOAT_EQ(Model.Geom(n).FeedZ, carries ? 75 : 0) << type;
    }
}

TEST_F(ChangeCuttingData, AxisLettersFollowThePlaneButtonAndZXKeepsThem) {
    struct Case {
        int plane;
        // The first three are the axis letters and the last three the centre letters, which are
        // reordered in the same way: XZ gives X, Z, Y and I, K, J.
        const char* letters[6];
    } cases[] = {
        {drawing_plane::XY, {"X", "Y", "Z", "I", "J", "K"}},
        {drawing_plane::XZ, {"X", "Z", "Y", "I", "K", "J"}},
        {drawing_plane::YZ, {"Y", "Z", "X", "J", "K", "I"}},
        {drawing_plane::ZX, {"a", "b", "c", "d", "e", "f"}},
    };
    const int n = Add(geom_type::LinearTraverse);
    const int unselected = Add(geom_type::LinearTraverse);
    Model.Geom(n).Selected = 1;
    for (const Case& c : cases) {
        // Puts a to f back before each case. Without this the ZX case would find the letters left
        // by YZ and could not show that its own press changes nothing.
        for (int e : {n, unselected})
            for (std::size_t i = 0; i < 3; ++i) {
                Model.Geom(e).AxisLetters[i] = std::string(1, static_cast<char>('a' + i));
                Model.Geom(e).CentreLetters[i] = std::string(1, static_cast<char>('d' + i));
            }
        Model.PlaneButtons.Press(c.plane);
        SetAxisLettersOfSelection(Model);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Model.Geom(n).AxisLetters[i], c.letters[i]) << c.plane;
            EXPECT_EQ(Model.Geom(n).CentreLetters[i], c.letters[i + 3]) << c.plane;
        }
        // Still the seeded letter, whichever plane is pressed, because this entity is not
        // selected.
        EXPECT_EQ(Model.Geom(unselected).AxisLetters[0], "a");
    }
}

TEST_F(ChangeCuttingData, ThePictureKindChangesOnlyInEditMode) {
    const int chuck = Add(geom_type::ChuckItem);
    const int line = Add(geom_type::LinearTraverse);
    Model.Geom(chuck).Selected = Model.Geom(line).Selected = 1;
    Model.BitMapGroup = bitmap_group::PunchNibble;
    // The call without Edit mode has to come first, since the second call turns the chuck into a
    // punch tool for good.
    ChangeSelectionCuttingData(Model, false);
    EXPECT_EQ(Model.Geom(chuck).GeomType, geom_type::ChuckItem);
    ChangeSelectionCuttingData(Model, true);
    EXPECT_EQ(Model.Geom(chuck).GeomType, geom_type::PunchTool);
    // The line is selected too, but it is no picture, so the chosen picture group leaves its type
    // alone.
    EXPECT_EQ(Model.Geom(line).GeomType, geom_type::LinearTraverse);
}

}  // namespace
}  // namespace trunovo::design
