// The help numbers the pointer sets over the design window's controls, the
// Setup panel's number by picture group, and the pending repaint of the
// panel headers while a drawing is under way.
#include <gtest/gtest.h>

#include "design/window/pointer_help.h"
#include "platform/text_file.h"
#include "shared/geometry/bitmap_groups.h"

namespace trunovo::design {
namespace {

// Each control is looked up by name with no drawing under way. The number starts at 1, which no
// row expects, so an entry that failed to write it would show up. The repaint flag must stay false
// even for the headers in the table, such as "CNC" and "Snap", because they raise it only while
// drawing.
TEST(PointerHelp, ControlsSetTheirHelpNumbers) {
    struct Case {
        const char* Control;
        int Context;
    };
    // Numbers are shared on purpose: "UseSubRoutine" and "MultiParts" both give 10087, "CNC" and
    // "Layer" both 10079. A number therefore can't be turned back into one control.
    const Case cases[] = {
        {"ToolPathListBox", 10095}, {"CreateToolpath", 10094}, {"WriteCode", 10055},   {"WriteAll", 10056},
        {"UseSubRoutine", 10087},   {"MultiParts", 10087},     {"ListOfCnctypes", 10057}, {"CNCPanel", 19700},
        {"FontPanel", 12000},       {"LoadBitmap", 17300},     {"SaveBitmap", 17300},  {"DatumButton", 10010},
        {"ToolDesign", 10023},      {"DrawGeom", 10024},       {"ScaleButton", 10046}, {"Fillet", 15500},
        {"Chamfer", 16000},         {"OutSideLead", 17000},    {"OffsetGeom", 16060},  {"NewDrawingButton", 10097},
        {"ChangeButton", 10103},    {"AutoToolpath", 10089},   {"TrunovoButton", 10096}, {"Inside3dButton", 10084},
        {"Outside3dButton", 10086}, {"CNC", 10079},            {"Layer", 10079},       {"Font", 10019},
        {"Snap", 10003},            {"SnapPanel", 10003},      {"Edit", 10071},        {"BitmapMenu", 10071},
    };
    for (const Case& c : cases) {
        int context = 1;
        bool pending = false;
        EXPECT_TRUE(DesignPointerMove(c.Control, shared::bitmap_group::Billet, false, context, pending).Known);
        EXPECT_EQ(context, c.Context) << c.Control;
        EXPECT_FALSE(pending) << c.Control;
    }
}

// These controls are known, yet they leave the caller's number alone: 10055 goes in and 10055 must
// come out. Drawing is passed as true, so the false repaint flag also shows that none of them asks
// for the preview.
TEST(PointerHelp, ControlsWithoutANumberLeaveItAndOnlySomeSetTheCursor) {
    for (const char* control : {"XYButton", "PanelD", "Change", "ChangePanel", "SimButton", "ProgramName"}) {
        int context = 10055;
        bool pending = false;
        const PointerResult result = DesignPointerMove(control, 0, true, context, pending);
        EXPECT_TRUE(result.Known && result.DefaultCursor) << control;
        EXPECT_EQ(context, 10055) << control;
        EXPECT_FALSE(pending) << control;
    }
    // The picture buttons and the command buttons keep the pointer.
    for (const char* control : {"LoadBitmap", "TrunovoButton", "ChangeButton"})
        EXPECT_FALSE(FindPointerHelp(control)->DefaultCursor) << control;
    // A name outside the table gives Known false and must not touch the number, so the 7 survives.
    int context = 7;
    bool pending = false;
    EXPECT_FALSE(DesignPointerMove("Image1", 0, true, context, pending).Known);
    EXPECT_EQ(context, 7);
}

TEST(PointerHelp, TheSetupPanelsNumberFollowsThePictureGroup) {
    // Indexed by picture group, 0 to 6. The 0 at group 5 is a marker for "sets no number", not a
    // help number: there the starting 42 must come back unchanged.
    const int expected[] = {10048, 10049, 10050, 10051, 10052, 0, 10053};
    for (int group = 0; group < 7; ++group) {
        int context = 42;
        bool pending = false;
        DesignPointerMove("BitmapPanel", group, false, context, pending);
        // "Punch Nibble" leaves the number as it was.
        EXPECT_EQ(context, expected[group] ? expected[group] : 42) << group;
    }
}

// The repaint flag must equal the drawing state for each header, so both states are run. The flag
// is reset for every header because a true left from one would hide a failure in the next.
TEST(PointerHelp, HeadersRestoreThePreviewOnlyWhileADrawingIsUnderWay) {
    for (const bool drawing : {false, true}) {
        for (const char* header : {"CNC", "Layer", "Font", "Snap", "Edit", "BitmapMenu"}) {
            int context = 0;
            bool pending = false;
            DesignPointerMove(header, 0, drawing, context, pending);
            EXPECT_EQ(pending, drawing) << header;
        }
        int context = 0;
        bool pending = false;
        // "SnapPanel" shares its help number with "Snap" but not its repaint: the flag stays false
        // even while drawing.
        DesignPointerMove("SnapPanel", 0, drawing, context, pending);
        EXPECT_FALSE(pending);
        // The lower button panel always does.
        DesignPointerMove("PanelC", 0, drawing, context, pending);
        // The flag was still false after "SnapPanel", so a true here can only come from "PanelC",
        // in both drawing states.
        EXPECT_TRUE(pending);
    }
    EXPECT_EQ(DesignHelpFile(true), "Draventa Turning");
    EXPECT_EQ(DesignHelpFile(false), "Draventa Milling");
}

TEST(PointerHelp, EveryNumberOpensAPartOfBothShippedPages) {
    // Gathers the numbers from both sources, the control table and the picture groups. Zeros are
    // left out, since they mean no number and have no part to open.
    std::vector<int> contexts;
    for (const PointerHelpEntry& entry : PointerHelpEntries())
        if (entry.Context) contexts.push_back(entry.Context);
    for (int group = 0; group < 7; ++group)
        if (const int context = BitmapPanelHelpContext(group)) contexts.push_back(context);
    // These are the same two names DesignHelpFile returns, so a renamed page has to change in both
    // places. Both pages are searched for every number, whichever kind of machine uses the
    // control.
    for (const char* page : {"Draventa Milling", "Draventa Turning"}) {
        const auto text = platform::ReadTextBytes(std::string(TRUNOVO_DATA) + "/CncHelp/" + page + ".html");
        // Must stop the test on failure, because the text is dereferenced below.
        ASSERT_TRUE(text) << page;
        // The closing quote is part of the search text, so a number can't be satisfied by a longer
        // id that merely begins with it.
        for (const int context : contexts)
            EXPECT_NE(text->find("id=\"context-" + std::to_string(context) + "\""), std::string::npos)
                << page << " " << context;
    }
}

}  // namespace
}  // namespace trunovo::design
