/*
 * Thins a replayed contour to the step lines that move far enough along one axis. A dropped line
 * leaves CycleStartPoint alone, so small steps add up until one passes the threshold.
 */
#include "interpreter/moves/contour_capture.h"

#include <cmath>

#include "shared/text/word_reader.h"

namespace trunovo::interpreter {

bool IsStepLine(std::string_view line) {
    return line.find('*') != std::string_view::npos || line.find('!') != std::string_view::npos;
}

bool CaptureContourLine(InterpreterState& s, std::string_view line) {
    if (!s.ContourCaptureMode) return false;
    s.RapidMove = 0;
    if (!IsStepLine(line) || s.StockRemoval.CaptureFirstMove) return true;
    shared::WordReader words;
    const float depth = s.StockRemoval.DepthOfCut;
    if (s.StockRemovalState[kG72]) {
        const float z = words.WordValue('Z', line);
        if (std::fabs(z - s.CycleStartPoint.Z) > depth) {
            s.ProfileList.emplace_back(line);
            s.CycleStartPoint.Z = z;
        }
    } else if (s.StockRemovalState[kG71]) {
        const float x = words.WordValue('X', line);
        // With a depth of 2 and a kept X of 40, X39 is dropped, since 1 does not exceed 1, and
        // X38.5 is kept.
        if (std::fabs(x - s.CycleStartPoint.X) > depth / 2) {
            s.ProfileList.emplace_back(line);
            s.CycleStartPoint.X = x;
        }
    }
    return true;
}

}  // namespace trunovo::interpreter
