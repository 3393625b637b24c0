// The entry panel laid out for each mode, each group of drawing tools and
// each family of edited entity: which fields are shown and which message
// numbers their labels carry. Places matter only as a chain: a field placed
// after another stands 6 pixels right of it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "design/setup/design_setup_fixture.h"

namespace trunovo::design {
namespace {

using Names = std::set<std::string>;

// Each name is paired with a pointer to the member it names, so one loop can read the Visible flag
// of any listed field. Shown sees only what is listed here: a panel field left out could appear or
// vanish without a test noticing, and a name must be spelt as in the expected sets.
const std::pair<const char*, PanelControl EntryPanel::*> kFields[] = {
    {"StartPointLabel", &EntryPanel::StartPointLabel}, {"StartPointX", &EntryPanel::StartPointX},
    {"StartPointY", &EntryPanel::StartPointY},         {"EndPointLabel", &EntryPanel::EndPointLabel},
    {"EndPointX", &EntryPanel::EndPointX},             {"EndPointY", &EntryPanel::EndPointY},
    {"RadiusLabel", &EntryPanel::RadiusLabel},         {"Radius", &EntryPanel::Radius},
    {"LengthLabel", &EntryPanel::LengthLabel},         {"LengthEdit", &EntryPanel::LengthEdit},
    {"AngleLabel", &EntryPanel::AngleLabel},           {"AngleEdit", &EntryPanel::AngleEdit},
    {"CentreXLabel", &EntryPanel::CentreXLabel},       {"CentreXedit", &EntryPanel::CentreXedit},
    {"CentreYlabel", &EntryPanel::CentreYlabel},       {"CentreYEdit", &EntryPanel::CentreYEdit},
    {"RotateLabel", &EntryPanel::RotateLabel},         {"RotateEdit", &EntryPanel::RotateEdit},
    {"NumberOfCopiesLabel", &EntryPanel::NumberOfCopiesLabel}, {"NumberOfCopiesEdit", &EntryPanel::NumberOfCopiesEdit},
    {"MirrorX", &EntryPanel::MirrorX},                 {"MirrorY", &EntryPanel::MirrorY},
    {"ListOfCycles", &EntryPanel::ListOfCycles},       {"Go1", &EntryPanel::Go1},
    {"Go2", &EntryPanel::Go2},
};

const Names kStart = {"StartPointLabel", "StartPointX", "StartPointY"};
const Names kEnd = {"EndPointLabel", "EndPointX", "EndPointY"};
const Names kCentre = {"CentreXLabel", "CentreXedit", "CentreYlabel", "CentreYEdit"};

// Union of the parts. A name given in two parts is kept once, so overlapping groups do no harm,
// and the order of the parts has no effect on the comparison with Shown.
Names Join(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& p : parts) all.insert(p.begin(), p.end());
    return all;
}

struct EntryPanelLayoutTest : DesignSetupFixture {
    EntryPanelLayoutTest() {
        // Every message the layout may ask for gets a text made of its own number, such as "m475"
        // for 475. A label's Text then tells which number was looked up, and each text is four
        // characters long, which the width checks below rely on.
        for (int k = 471; k <= 494; ++k) Table.RaduvaVoridova[static_cast<std::size_t>(k)] = "m" + std::to_string(k);
        Table.RaduvaVoridova[544] = "m544";
    }
    EntryPanel& E() { return Model.Entry; }
    EntryPanelLayout& Layout() { return Setup.EntryPanel(); }
    // Collects the names of the fields that are visible now. Comparing whole sets catches a field
    // shown by mistake as well as one that is missing.
    Names Shown() {
        Names shown;
        for (const auto& [name, field] : kFields)
            if ((E().*field).Visible) shown.insert(name);
        return shown;
    }
    // The panel emptied, then laid out for the mode.
    void LayOut(ModeButton mode) {
        // Hiding comes first because these tests lay out the same panel again and again: without
        // it, fields shown for an earlier case would be counted in the next. It also runs before
        // the new mode is set, so it still meets the mode that is being left.
        Layout().HideEntryFields();
        Model.Modes.Down = mode;
        Layout().SetupEntryPanel();
    }
};

TEST_F(EntryPanelLayoutTest, DrawModeShowsThePointsEachToolGroupNeeds) {
    struct Case {
        int Tool;
        Names Shown;
        // Expected message numbers of the start and end labels. 0 means that the layout gives that
        // label no number, as for tool 0, which shows only the start fields.
        int Start, End;
    } const cases[] = {
        {0, kStart, 475, 0},
        {4, kStart, 475, 0},
        {15, kStart, 475, 0},
        {3, Join({kStart, kEnd, {"Go2"}}), 473, 474},
        {8, Join({kStart, kEnd}), 475, 476},
        {25, Join({kStart, kEnd}), 475, 476},
        {2, Join({kStart, kEnd}), 471, 472},
        {7, Join({kStart, kEnd}), 471, 472},
        {10, Join({kStart, kEnd}), 471, 472},
        // No drawing tools: the panel stays as it was.
        {9, {}, 0, 0},
        {16, {}, 0, 0},
        {28, {}, 0, 0},
    };
    for (const Case& c : cases) {
        // Zeroing the numbers keeps one row from passing or failing on what another left behind.
        // Tool 9 follows tool 10, so without this its labels would still hold 471 and 472 instead
        // of the expected 0.
        E().StartPointLabel.Message = E().EndPointLabel.Message = 0;
        Model.Modes.DrawTool = c.Tool;
        LayOut(ModeButton::DrawGeom);
        EXPECT_EQ(Shown(), c.Shown) << "tool " << c.Tool;
        EXPECT_EQ(E().StartPointLabel.Message, c.Start) << "tool " << c.Tool;
        EXPECT_EQ(E().EndPointLabel.Message, c.End) << "tool " << c.Tool;
        // The text is looked up only for rows that expect a number: start 475 must read "m475".
        if (c.Start) EXPECT_EQ(E().StartPointLabel.Text, "m" + std::to_string(c.Start));
    }
    // A selection window being dragged in Draw mode changes nothing.
    Model.Modes.DrawTool = 2;
    // Tool 2 showed both points in the table above, so an empty set here can come only from the
    // window being dragged.
    Model.Modes.WindowSelecting = true;
    LayOut(ModeButton::DrawGeom);
    EXPECT_EQ(Shown(), Names{});
}

TEST_F(EntryPanelLayoutTest, TheTransformAndSelectModesShowTheirFieldsAndLabels) {
    struct Case {
        const char* Name;
        ModeButton Mode;
        // Stage is the click stage in force when the panel is laid out. In Move it picks the start
        // label: 477 at stage 0, 478 at stage 1, with the same fields shown.
        int Stage;
        bool Selecting;
        Names Shown;
        // A 0 does not always mean a hidden label. The "select window" row shows the end fields
        // while the end label's number stays at the 0 set before the layout.
        int Start, End;
    } const cases[] = {
        {"move", ModeButton::MoveGeom, 0, false,
         Join({kStart, kEnd, {"Go1", "Go2", "NumberOfCopiesLabel", "NumberOfCopiesEdit"}}), 477, 479},
        {"move, base taken", ModeButton::MoveGeom, 1, false,
         Join({kStart, kEnd, {"Go1", "Go2", "NumberOfCopiesLabel", "NumberOfCopiesEdit"}}), 478, 479},
        {"mirror", ModeButton::Mirror, 0, false, Join({kStart, {"MirrorX", "MirrorY", "Go2"}}), 480, 0},
        {"rotate", ModeButton::RotateGeom, 0, false,
         Join({kStart, {"RotateLabel", "RotateEdit", "NumberOfCopiesLabel", "NumberOfCopiesEdit", "Go2"}}), 481, 0},
        {"select", ModeButton::SelectGeom, 0, false, Join({kStart, kEnd, {"ListOfCycles", "Go2"}}), 483, 484},
        {"select window", ModeButton::SelectGeom, 0, true, Join({kStart, kEnd, {"ListOfCycles", "Go2"}}), 485, 0},
        // Zoom, Pan and Offset lay nothing out.
        {"zoom", ModeButton::Zoom, 0, false, {}, 0, 0},
        {"pan", ModeButton::Pan, 0, false, {}, 0, 0},
        {"offset", ModeButton::OffsetGeom, 0, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        E().StartPointLabel.Message = E().EndPointLabel.Message = 0;
        Model.Modes.WindowSelecting = c.Selecting;
        Model.Modes.Down = c.Mode;
        Layout().HideEntryFields();
        // The click stage is set after the fields are hidden, since hiding can put it back to 0.
        // Set earlier, the "move, base taken" row could be laid out as stage 0 and give 477
        // instead of 478. This is why the loop does not use LayOut.
        Model.Modes.ClickStage = c.Stage;
        Layout().SetupEntryPanel();
        EXPECT_EQ(Shown(), c.Shown) << c.Name;
        EXPECT_EQ(E().StartPointLabel.Message, c.Start) << c.Name;
        EXPECT_EQ(E().EndPointLabel.Message, c.End) << c.Name;
    }
    // The loop never clears this label, so the number given by the rotate row is still there after
    // the later rows.
    EXPECT_EQ(E().RotateLabel.Message, 482);
}

TEST_F(EntryPanelLayoutTest, EditModeShowsTheFieldsOfTheLastListedEntitysType) {
    // The two picture sets differ only in the radius label and its edit. Despite its name, this
    // one also serves rows with turning off, such as "billet" and "external tool".
    const Names pictureTurning =
        Join({kCentre, {"RadiusLabel", "Radius", "LengthLabel", "LengthEdit", "AngleLabel", "AngleEdit", "Go1", "Go2"}});
    const Names pictureNoRadius = Join({kCentre, {"LengthLabel", "LengthEdit", "AngleLabel", "AngleEdit", "Go1", "Go2"}});
    struct Case {
        const char* Name;
        int Type;
        bool Turning;
        // The bitmap's name takes part in the choice: a billet with "b.bmp" shows the radius
        // fields, while one with "ROUND#.bmp" does not, and its length and angle labels change
        // from 490 and 492 to 491 and 493.
        const char* File;
        Names Shown;
        // Expected numbers of the three labels, 0 where the layout sets none. A label may be
        // visible and still have 0: "billet, turning" shows the radius label but gives it no
        // number, where plain "billet" gives it 494.
        int Length, Angle, Radius;
    } const cases[] = {
        {"line", 0, false, "",
         Join({kStart, kEnd, {"Go1", "AngleLabel", "AngleEdit", "LengthLabel", "LengthEdit", "Go2"}}), 490, 489, 0},
        {"lead-in", 23, false, "",
         Join({kStart, kEnd, {"Go1", "AngleLabel", "AngleEdit", "LengthLabel", "LengthEdit", "Go2"}}), 490, 489, 0},
        {"point", 6, false, "", Join({kStart, {"AngleLabel", "AngleEdit", "Go1"}}), 0, 489, 0},
        {"fill seed", 28, false, "", Join({kStart, {"AngleLabel", "AngleEdit", "Go1"}}), 0, 489, 0},
        {"rectangle", 4, false, "",
         Join({kStart, kEnd, kCentre, {"Go1", "LengthLabel", "LengthEdit", "AngleLabel", "AngleEdit", "Go2"}}), 490,
         492, 0},
        {"rectangle, turning", 4, true, "",
         Join({kStart, kEnd, kCentre, {"Go1", "LengthLabel", "LengthEdit", "AngleLabel", "AngleEdit", "Go2"}}), 490,
         491, 0},
        {"billet", 8, false, "b.bmp", pictureTurning, 490, 492, 494},
        {"billet, turning", 8, true, "b.bmp", pictureTurning, 490, 491, 0},
        {"internal tool, turning", 11, true, "t.bmp", pictureTurning, 490, 491, 0},
        {"milling tool, turning", 12, true, "t.bmp", pictureTurning, 490, 492, 0},
        {"external tool", 10, false, "t.bmp", pictureTurning, 492, 493, 494},
        {"punch tool", 29, false, "p.bmp", pictureTurning, 490, 492, 493},
        {"billet square", 25, false, "", pictureTurning, 490, 492, 494},
        {"chuck", 9, false, "c.bmp", pictureNoRadius, 491, 493, 0},
        {"milling tool", 12, false, "t.bmp", pictureNoRadius, 491, 493, 0},
        {"billet marked #", 8, false, "ROUND#.bmp", pictureNoRadius, 491, 493, 0},
        {"misc marked !, turning", 13, true, "a!b.bmp", pictureNoRadius, 491, 493, 0},
        {"clockwise arc", 2, false, "", Join({kStart, kEnd, kCentre, {"RadiusLabel", "Radius", "Go1", "Go2"}}), 0, 0,
         544},
        {"lead arc", 19, false, "", Join({kStart, kEnd, kCentre, {"RadiusLabel", "Radius", "Go1", "Go2"}}), 0, 0, 544},
        {"circle", 16, false, "", Join({kCentre, {"RadiusLabel", "Radius", "AngleLabel", "AngleEdit", "Go2"}}), 0, 489,
         544},
        {"pocket", 5, false, "", Join({kCentre, {"RadiusLabel", "Radius", "AngleLabel", "AngleEdit", "Go2"}}), 0, 489,
         544},
        // A datum has nothing to edit here.
        {"datum", 14, false, "", {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Config.TurningMode = c.Turning ? 1 : 0;
        // Cleared for each row, because a row expecting 0 would otherwise find the number of an
        // earlier one, such as the line's 490 in the point row.
        for (PanelControl* label : {&E().LengthLabel, &E().AngleLabel, &E().RadiusLabel}) label->Message = 0;
        const int n = Model.Entities.AddGeom();
        Model.Geom(n).GeomType = static_cast<std::uint16_t>(c.Type);
        Model.Geom(n).BitmapFile = c.File;
        Model.ToolpathList.Clear();
        Model.ToolpathList.Add(1);
        // The row's own entity goes last, after entity 1, because the last line of the list
        // decides which fields are shown.
        Model.ToolpathList.Add(n);
        LayOut(ModeButton::EditGeom);
        EXPECT_EQ(Shown(), c.Shown) << c.Name;
        // Start and end labels hold 486 and 487 in each row, even where neither is shown, as for
        // the circle or the datum.
        EXPECT_EQ(E().StartPointLabel.Message, 486) << c.Name;
        EXPECT_EQ(E().EndPointLabel.Message, 487) << c.Name;
        EXPECT_EQ(E().LengthLabel.Message, c.Length) << c.Name;
        EXPECT_EQ(E().AngleLabel.Message, c.Angle) << c.Name;
        EXPECT_EQ(E().RadiusLabel.Message, c.Radius) << c.Name;
    }
}

TEST_F(EntryPanelLayoutTest, EditModeWithNothingListedOrANumberOfNoEntityShowsOnlyItsHint) {
    Model.Entities.AddGeom();
    // Three ways to have no entity to edit: an empty list, a last line with a number beyond the
    // one entity added, and a last line that is no number. The leading "1" in the latter two must
    // not be used instead.
    for (const std::vector<std::string>& lines : {std::vector<std::string>{}, std::vector<std::string>{"1", "99"},
                                                  std::vector<std::string>{"1", "line"}}) {
        Model.ToolpathList.Lines = lines;
        LayOut(ModeButton::EditGeom);
        EXPECT_EQ(Shown(), Names{"StartPointLabel"});
        // The hint replaces the usual 486 on the start label, which is the one field left visible.
        EXPECT_EQ(E().StartPointLabel.Message, 488);
        EXPECT_EQ(E().StartPointLabel.Text, "m488");
    }
}

TEST_F(EntryPanelLayoutTest, FieldsChainSixPixelsApartAndLabelsAreAsWideAsTheirTexts) {
    // A fixed 10 pixels a character replaces real text measuring, so the widths do not depend on a
    // font: "m477" is 4 characters, hence 40 pixels.
    Layout().TextWidth = [](const std::string& text) { return 10 * static_cast<int>(text.size()); };
    Model.Modes.ClickStage = 0;
    LayOut(ModeButton::MoveGeom);
    // A reference, not a copy, so the checks after the Mirror layout below read the new places.
    const EntryPanel& e = E();
    EXPECT_EQ(e.StartPointLabel.Left, 6);
    EXPECT_EQ(e.StartPointLabel.Width, 40);  // "m477"
    EXPECT_EQ(e.StartPointX.Left, 6 + 40 + 6);
    EXPECT_EQ(e.StartPointY.Left, e.StartPointX.Left + e.StartPointX.Width + 6);
    EXPECT_EQ(e.Go1.Left, e.StartPointY.Left + e.StartPointY.Width + 6);
    EXPECT_EQ(e.NumberOfCopiesEdit.Left, e.NumberOfCopiesLabel.Left + e.NumberOfCopiesLabel.Width + 6);
    // The end label stands 6 pixels after the field it follows, its edits
    // 6 after it.
    EXPECT_EQ(e.EndPointLabel.Left, e.NumberOfCopiesEdit.Left + e.NumberOfCopiesEdit.Width + 6);
    // The 40 is the width of the end label's own text, "m479".
    EXPECT_EQ(e.EndPointX.Left, e.EndPointLabel.Left + 40 + 6);
    EXPECT_EQ(e.Go2.Left, e.EndPointY.Left + e.EndPointY.Width + 6);

    // Mirror keeps the end fields, unseen, past the Mirror button.
    E().MirrorButtonRight = 500;
    LayOut(ModeButton::Mirror);
    // The button's right edge, 500, plus the usual gap of 6. The end label's place is checked
    // although Mirror does not show it.
    EXPECT_EQ(e.EndPointLabel.Left, 506);
    EXPECT_EQ(e.MirrorY.Left, e.MirrorX.Left + e.MirrorY.Width + 6);
    EXPECT_EQ(e.Go2.Left, e.MirrorY.Left + e.MirrorY.Width + 6);
}

TEST_F(EntryPanelLayoutTest, HidingTheFieldsEndsADrawingInProgress) {
    Model.Modes.DrawTool = 2;
    // The state of a half-finished drawing, together with an open offset panel. One layout must
    // clear all three values, even though the mode laid out is Draw itself.
    Model.Modes.ClickStage = 2;
    Model.Modes.FirstPointTaken = true;
    E().OffsetPanelVisible = true;
    LayOut(ModeButton::DrawGeom);
    EXPECT_EQ(Model.Modes.ClickStage, 0);
    EXPECT_FALSE(Model.Modes.FirstPointTaken);
    EXPECT_FALSE(E().OffsetPanelVisible);
}

}  // namespace
}  // namespace trunovo::design
