#pragma once
// Cutting data of the design window's machining cycles, kept as the texts
// the user typed. The design window decides which values a cycle shows.
#include <string>

namespace trunovo::shared {

struct CuttingData {
    std::string ToolNumberEdit = "1";
    std::string FeedRateEdit = "240";
    std::string FeedRateZEdit = "240";
    std::string SpindleSpeedEdit = "2500";
    std::string StartDepthEdit = "0";
    std::string EndDepthEdit = "-30";
    std::string RetractEdit = "2";
    std::string CutDepthEdit = "-2";
    std::string PitchEdit = "1.0";
    std::string XfinishCutEdit = "1.0";
    std::string YfinishCutedit = "1.0";
    std::string ZfinishCutedit = "1.0";
    std::string InitialDepthEdit = "10";
    std::string ThreadFinishPassEdit = "0.1";
    std::string ThreadChamferEdit = "10";
    std::string ThreadAngleEdit = "60";
    std::string ThreadMinCutDepthEdit = "10";
    std::string ThreadDepthEdit = "10";
    std::string ThreadFirstPassDepthEdit = "0.1";
    std::string PercentageCutEdit = "50";
    std::string ThreadFinishAllowanceEdit = "0.1";
    std::string PeckingDepthEdit = "1";
    std::string StepOverValueEdit = "2";
    std::string DepthOfCutOnZEdit = "2";
    std::string DepthOfCutOnXEdit = "2";
    std::string DepthOfCutOnYEdit = "2";
    std::string SurfaceSpindleSpeedEdit = "50";
    std::string MaxSpindleSpeedEdit = "22";
};

}  // namespace trunovo::shared
