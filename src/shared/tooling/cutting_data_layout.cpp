/*
 * Matches a post template's lines against a fixed table that pairs each parameter text with an
 * edit name, and stacks the matched edits from top to bottom. The template alone sets the order on
 * screen; the table's order has no effect on it. A line that matches no entry is passed over and
 * takes up no height.
 */
#include "shared/tooling/cutting_data_layout.h"

#include <algorithm>

namespace trunovo::shared {

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<CuttingDataParameter>& CuttingDataParameters() {
    static const std::vector<CuttingDataParameter> table = {
        {"?TOOL", "ToolNumberEdit"},
        {"?FEED", "FeedRateEdit"},
        {"?FEEDZ", "FeedRateZEdit"},
        {"?SPINDLESPEED", "SpindleSpeedEdit"},
        {"?STARTDEPTH", "StartDepthEdit"},
        {"?ENDDEPTH", "EndDepthEdit"},
        {"?CUTDEPTH", "CutDepthEdit"},
        {"?RETRACT", "RetractEdit"},
        {"?PITCH", "PitchEdit"},
        {"?XFINISHCUT", "XfinishCutEdit"},
        {"?YFINISHCUT", "YfinishCutedit"},
        {"?ZFINISHCUT", "ZfinishCutedit"},
        {"?INITIALDEPTH", "InitialDepthEdit"},
        {"?THREADFINISHPASS", "ThreadFinishPassEdit"},
        {"?PECKINGDEPTH", "PeckingDepthEdit"},
        {"?DEPTHOFCUTONZ", "DepthOfCutOnZEdit"},
        {"?DEPTHOFCUTONX", "DepthOfCutOnXEdit"},
        {"?DEPTHOFCUTONY", "DepthOfCutOnYEdit"},
        {"?STEPOVERVALUE", "StepOverValueEdit"},
        {"?MAXSPINDLESPEED", "MaxSpindleSpeedEdit"},
        {"?SURFACESPINDLESPEED", "SurfaceSpindleSpeedEdit"},
        {"?THREADCHAMFER", "ThreadChamferEdit"},
        {"?THREADANGLE", "ThreadAngleEdit"},
        {"?THREADMINCUTDEPTH", "ThreadMinCutDepthEdit"},
        {"?THREADFINISHALLOWANCE", "ThreadFinishAllowanceEdit"},
        {"?THREADDEPTH", "ThreadDepthEdit"},
        {"?THREADFIRSTPASSDEPTH", "ThreadFirstPassDepthEdit"},
        {"?PERCENTAGECUT", "PercentageCutEdit"},
    };
    return table;
}

CuttingDataLayout LayoutCuttingData(const std::vector<std::string>& templateLines, int panelWidth) {
    CuttingDataLayout layout;
    // About two thirds of the panel, but each division drops its own fraction: a width of 305
    // gives 50 + 152 = 202, not 203.
    layout.EditLeft = panelWidth / 6 + panelWidth / 2;
    int top = kCuttingDataFirstTop;
    for (const std::string& line : templateLines) {
        for (const CuttingDataParameter& row : CuttingDataParameters()) {
            if (line != row.Line) continue;
            auto placed = std::find_if(layout.Shown.begin(), layout.Shown.end(),
                                       [&](const CuttingDataPlace& p) { return p.Edit == row.Edit; });
            // A field placed before moves down: its first place stays empty.
            if (placed != layout.Shown.end()) layout.Shown.erase(placed);
            // For "?FEED", "?TOOL", "?FEED" the feed edit first stands at 6 and the tool edit at
            // 36; the repeat takes the feed edit out and puts it back at 66, after the tool edit,
            // and EndTop becomes 96.
            layout.Shown.push_back({row.Edit, top});
            top += kCuttingDataRowStep;
        }
    }
    layout.EndTop = top;
    return layout;
}

}  // namespace trunovo::shared
