// The design window's drawing in the whole program: one model for the run,
// stamped with what the user typed into the Cutting Data Form, reporting
// through the program's message box and setting the machine's XZ flag.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/ui/trunovo_program.h"
#include "design/entities/entity_constructors.h"
#include "design/model/model_operations.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// Types the text over what the edit held, as the user would.
void TypeInto(shared::TCuttingDataForm& form, const char* edit, const char* text) {
    auto* field = form.findChild<QLineEdit*>(QString::fromLatin1(edit));
    ASSERT_NE(field, nullptr) << edit;
    form.ShowCuttingDataField(edit, true);
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(text));
}

TEST(DesignModelProgram, ValuesTypedIntoTheCuttingDataFormReachANewEntity) {
    testing::TempFolder dir;
    ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(program.Start());
    boxes.Clear();

    design::DesignModel& model = program.Design();
    EXPECT_EQ(&model, &program.Design());
    EXPECT_EQ(model.EntityCount(), 0);

    shared::TCuttingDataForm& form = program.CuttingDataForm();
    form.show();
    TypeInto(form, "ToolNumberEdit", "5");
    TypeInto(form, "FeedRateEdit", "350");
    TypeInto(form, "StartDepthEdit", "-1,5");
    TypeInto(form, "EndDepthEdit", "-8");
    TypeInto(form, "CutDepthEdit", "-0.5");
    form.close();

    model.Modes.DrawTool = 2;
    design::AddTraverse(model, {0, 0}, {10, 0});
    const design::TGeom& line = model.Geom(1);
    EXPECT_EQ(line.ToolNumber, "5");
    EXPECT_FLOAT_EQ(line.FeedXY, 350);
    // Start-up set the design window's metric defaults: feed rate Z 200.0
    // and spindle speed 2000 (the form's own texts, 240 and 2500, are gone).
    EXPECT_FLOAT_EQ(line.FeedZ, 200);
    EXPECT_FLOAT_EQ(line.StartDepth, -1.5f);
    EXPECT_FLOAT_EQ(line.EndDepth, -8);
    EXPECT_FLOAT_EQ(line.CutDepth, -0.5f);
    EXPECT_EQ(line.SpindleText, "2000");
    EXPECT_EQ(model.Entry.GeomNumberEdit, "1");
    EXPECT_TRUE(boxes.Texts().empty());

    // A value that is no number is shown in the program's message box and
    // the entity is made all the same.
    form.show();
    TypeInto(form, "FeedRateZEdit", "slow");
    form.close();
    design::AddCircle(model, 0, 0, 5);
    EXPECT_EQ(model.EntityCount(), 2);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("slow"), std::string::npos);

    // The drawing plane sets the machine state's XZ flag.
    model.PlaneButtons.Press(design::drawing_plane::XZ);
    design::UpdatePlaneFromButtons(model);
    EXPECT_EQ(program.Machine().PlaneXZ, 1);
    model.PlaneButtons.Press(design::drawing_plane::XY);
    design::UpdatePlaneFromButtons(model);
    EXPECT_EQ(program.Machine().PlaneXZ, 0);
}

}  // namespace
}  // namespace trunovo::app
