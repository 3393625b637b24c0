#pragma once
// The canned-cycle definition: what the interpreters write when a cycle is
// defined and read when it is called. Values are kept as the texts the
// program gave them (program notation); the "Cycle Def Info" window shows
// this record and changing it there has no immediate effect.
#include <string>

namespace trunovo::shared {

struct CycleDefinition {
    // End point of the cycle-0 three-dimensional line.
    std::string ThreeDimLineX = "0", ThreeDimLineY = "0", ThreeDimLineZ = "0";
    // Datum shift of the datum-shift cycle.
    std::string DatumShiftX = "0", DatumShiftY = "0", DatumShiftZ = "0";
    // Milling direction of slot, pocket and circular pocket:
    // 0 "Rotation ClockWise", 1 "Rotation Anti-ClockWise".
    int Direction = 0;
    std::string SetUpClearance = "0";
    std::string TotalHoleDepth = "0";
    std::string PeckingDepth = "0";
    std::string DwellTimeinSecs = "0";
    std::string FeedRate = "300";
    std::string MillingDepth = "0";
    std::string FeedrateforPecking = "300";
    std::string FirstSideLength = "0";
    std::string SecondSideLength = "0";
    bool MirrorOnX = false, MirrorOnY = false, MirrorOnZ = false;
    // Display name of the cycle last defined (a message-table text).
    std::string SelectedCycle;
    // M code given with the three-dimensional line.
    std::string CycleDefMcode;
    std::string CentreOnX = "0", CentreOnY = "0";
    // Repeat count (K) of a drilling cycle.
    std::string NoofDRilledHoles = "1";
    std::string Rotate = "0";
};

}  // namespace trunovo::shared
