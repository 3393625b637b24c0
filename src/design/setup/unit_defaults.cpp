/*
 * Fills the model's settings, edits and cutting data with starting values, choosing between metric
 * and inch by a single flag. Most values are stored as edit text, while the two tolerances are
 * numbers. General cutting data is written first and partly overwritten for turning, so that block
 * has to stay last.
 */
#include "design/setup/unit_defaults.h"

namespace trunovo::design {
namespace {

// One row of the table: the metric text, then the inch text.
struct UnitText {
    const char* Metric;
    const char* Inch;
    // The result points at a string literal, so it outlives the temporary UnitText it was asked
    // of.
    const char* Of(bool metric) const { return metric ? Metric : Inch; }
};

}  // namespace

void SetUnitDefaults(DesignModel& model, bool metric) {
    DrawingSettings& s = model.Settings;
    DesignEdits& e = model.Edits;
    s.GapCheck = UnitText{"1", "0.05"}.Of(metric);
    e.TextSpacing = UnitText{"5.0", "0.35"}.Of(metric);
    s.GridValue = UnitText{"10.0", "0.5"}.Of(metric);
    s.SnapValue = UnitText{"5.0", "0.25"}.Of(metric);
    s.Accuracy = UnitText{"0.0001", "0.0005"}.Of(metric);
    // Repeats the Accuracy text as a number; the two are separate literals and must be changed
    // together.
    model.DrawingTolerance = metric ? 0.0001f : 0.0005f;
    model.JoinTolerance = metric ? 0.2f : 0.025f;
    const char* pocket = UnitText{"5", "0.25"}.Of(metric);
    e.FirstOffsetEdit = e.StepOffsetEdit = e.CentreValueEdit = pocket;
    e.OffsetEdit = UnitText{"5.0", "0.25"}.Of(metric);
    e.FilletText = e.ChamferText = UnitText{"5.0", "0.25"}.Of(metric);
    e.LeadLengthEdit = UnitText{"2.5", "0.125"}.Of(metric);

    shared::CuttingData& c = model.Cutting();
    c.InitialDepthEdit = UnitText{"20.0", "1.0"}.Of(metric);
    c.ToolNumberEdit = "1";
    c.FeedRateEdit = UnitText{"300.0", "3.0"}.Of(metric);
    c.FeedRateZEdit = UnitText{"200.0", "2.0"}.Of(metric);
    c.SpindleSpeedEdit = "2000";
    c.StartDepthEdit = "0.0";
    c.EndDepthEdit = UnitText{"-10.0", "-0.5"}.Of(metric);
    c.RetractEdit = UnitText{"2.0", "0.0625"}.Of(metric);
    c.CutDepthEdit = UnitText{"-5.0", "-0.25"}.Of(metric);
    // Replaces four of the values set above: in metric, the end depth goes from -10.0 to 1.0 and
    // the cut depth from -5.0 to 5.0, while FeedRateEdit keeps 300.0.
    if (model.TurningMode()) {
        c.FeedRateZEdit = UnitText{"1.5", "0.0625"}.Of(metric);
        c.CutDepthEdit = UnitText{"5.0", "0.0625"}.Of(metric);
        c.EndDepthEdit = UnitText{"1.0", "0.0312"}.Of(metric);
        c.StartDepthEdit = UnitText{"1.0", "0.0312"}.Of(metric);
    }
}

}  // namespace trunovo::design
