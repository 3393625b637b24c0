#include "panels/heidenhain/dialogue/cycle_table.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace trunovo::heidenhain {

namespace {

constexpr const char* kAxisLetter = kCycleAxisLetter;

// Cycles 3 to 5 share their first three rows; cycle 5's third row hands
// on to its radius row with that row's keyword message.
constexpr CycleStep kSteps[] = {
    // Cycle 0: the spatial line's end point, feed and M.
    {0, 1, 2, 0, 8, 3, "X", " ", "AISD", 21, 3, 3, 8, false, false},
    {0, 2, 3, 0, 21, 3, "Y", " ", "AISD", 26, 3, 4, 21, false, false},
    {0, 3, 4, 0, 26, 3, "Z", " ", "AISD", 29, 3, 5, 26, false, false},
    {0, 4, 5, 0, 29, 8, "F", "M", "N", 30, 9, 6, 0, false, true},
    {0, 4, 6, 0, 30, 9, "M", " ", "NE", 11, 0, 7, 30, false, false},
    // Cycle 1: pecking.
    {1, 1, 2, 103, 16, 3, " ", " ", "SD", 20, 3, 3, 16, false, false},
    {1, 2, 3, 104, 20, 3, " ", " ", "SD", 25, 3, 4, 20, false, false},
    {1, 3, 4, 105, 25, 3, " ", " ", "SD", 19, 3, 5, 25, false, false},
    {1, 4, 5, 90, 19, 3, " ", " ", "D", 29, 3, 6, 19, false, false},
    {1, 5, 6, 0, 29, 3, "F", " ", "NE", 11, 3, 7, 29, true, false},
    // Cycle 2: tapping. Its feed row is shown again with the set-up
    // clearance's prompt.
    {2, 1, 2, 103, 16, 3, " ", " ", "SD", 20, 3, 3, 16, false, false},
    {2, 2, 3, 104, 20, 3, " ", " ", "SD", 19, 3, 4, 20, false, false},
    {2, 3, 4, 90, 19, 3, " ", " ", "D", 29, 3, 5, 19, false, false},
    {2, 4, 5, 0, 29, 3, "F", " ", "NE", 11, 3, 5, 16, false, false},
    // Cycle 3: slot milling.
    {3, 1, 2, 103, 16, 3, " ", " ", "SD", 22, 3, 3, 16, false, false},
    {3, 2, 3, 104, 22, 3, " ", " ", "SD", 25, 3, 4, 22, false, false},
    {3, 3, 4, 105, 25, 3, " ", "F", "ISD", 53, 8, 5, 25, false, false},
    {3, 3, 5, 105, 53, 8, "F", " ", "", 31, 3, 6, 0, false, false},
    {3, 4, 6, 0, 31, 3, " ", " ", "AISD", 32, 3, 7, 31, false, false},
    {3, 5, 7, 0, 32, 3, " ", " ", "AISD", 29, 3, 8, 32, false, false},
    {3, 6, 8, 0, 29, 3, "F", " ", "NE", 11, 3, 9, 29, true, false},
    // Cycle 4: pocket milling.
    {4, 1, 2, 103, 16, 3, " ", " ", "SD", 22, 3, 3, 16, false, false},
    {4, 2, 3, 104, 22, 3, " ", " ", "SD", 25, 3, 4, 22, false, false},
    {4, 3, 4, 105, 25, 3, " ", "F", "ISD", 53, 8, 5, 25, false, false},
    {4, 3, 5, 105, 53, 8, "F", " ", "", 31, 3, 6, 53, false, false},
    {4, 4, 6, 0, 31, 3, " ", " ", "AISD", 32, 3, 7, 31, false, false},
    {4, 5, 7, 0, 32, 3, " ", " ", "AISD", 29, 3, 8, 32, false, false},
    {4, 6, 8, 0, 29, 3, "F", "DR", "N", 33, 4, 9, 29, true, true},
    {4, 6, 9, 0, 33, 4, "DR", " ", "SNE", 11, 5, 10, 0, false, false},
    // Cycle 5: circular pocket.
    {5, 1, 2, 103, 16, 3, " ", " ", "SD", 22, 3, 3, 16, false, false},
    {5, 2, 3, 104, 22, 3, " ", " ", "SD", 25, 3, 4, 22, false, false},
    {5, 3, 4, 105, 25, 3, " ", "F", "ISD", 53, 8, 5, 25, false, false},
    {5, 3, 5, 105, 53, 8, "F", " ", "", 129, 3, 6, 53, false, false},
    {5, 4, 6, 129, 121, 3, " ", " ", "SD", 32, 3, 7, 121, false, false},
    {5, 5, 7, 0, 29, 3, "F", "DR", "N", 33, 4, 8, 29, true, true},
    {5, 5, 8, 0, 33, 4, "DR", " ", "SNE", 11, 5, 10, 33, false, false},
    // Cycle 7: datum shift, one axis word a row.
    {7, 1, 2, 0, 17, 3, " ", kAxisLetter, "AISND", 17, 3, 3, 17, false, false},
    {7, 2, 3, 0, 23, 3, " ", kAxisLetter, "AISND", 27, 3, 4, 23, false, false},
    {7, 3, 4, 0, 27, 3, " ", kAxisLetter, "AISNDE", 11, 3, 5, 27, false, false},
    // Cycles 9 to 11: dwell, rotation and scaling, one row each.
    {9, 1, 2, 90, 19, 3, " ", " ", "NE", 11, 3, 7, 19, false, false},
    {10, 1, 2, 252, 249, 3, " ", " ", "SNDE", 11, 3, 7, 249, false, false},
    {11, 1, 2, 253, 251, 3, " ", " ", "SNDE", 11, 3, 7, 251, false, false},
};

// Where the 145 asks otherwise: slot milling's last row takes a direction
// after its feed, as pocket milling's does; tapping's feed row, whose
// request names its own step next, waits for its store at the step after
// it like every other cycle's last row.
constexpr CycleStep k145Steps[] = {
    {2, 4, 5, 0, 29, 3, "F", " ", "NE", 11, 3, 6, 16, false, false},
    {3, 6, 8, 0, 29, 3, "F", "DR", "N", 33, 4, 9, 29, true, true},
    {3, 6, 9, 0, 33, 4, "DR", " ", "SNE", 11, 5, 10, 0, false, false},
};

// Cycle 6's message says the cycle is not available; it never names a
// row.
constexpr std::array<int, 12> kNameMessages = {82, 44, 45, 46, 47, 48, 49, 88, 89, 52, 248, 250};

}  // namespace

std::optional<int> CycleNameMessage(int cycle) {
    if (cycle < kFirstCycle || cycle > kLastCycle) return std::nullopt;
    return kNameMessages[static_cast<std::size_t>(cycle)];
}

const CycleStep* FindCycleStep(int cycle, int step, bool for145) {
    if (for145) {
        const auto own = std::find_if(std::begin(k145Steps), std::end(k145Steps),
                                      [&](const CycleStep& s) { return s.Cycle == cycle && s.Step == step; });
        if (own != std::end(k145Steps)) return &*own;
    }
    const auto it = std::find_if(std::begin(kSteps), std::end(kSteps),
                                 [&](const CycleStep& s) { return s.Cycle == cycle && s.Step == step; });
    return it == std::end(kSteps) ? nullptr : &*it;
}

const CycleStep* FirstStepOfRow(int cycle, int row) {
    const auto it = std::find_if(std::begin(kSteps), std::end(kSteps),
                                 [&](const CycleStep& s) { return s.Cycle == cycle && s.Row == row; });
    return it == std::end(kSteps) ? nullptr : &*it;
}

int CycleStoreStep145(int cycle) {
    if (cycle == kMirrorCycle) return kMirrorStoreStep;
    for (int step = 2; step <= kMirrorStoreStep; ++step) {
        const CycleStep* s = FindCycleStep(cycle, step, true);
        if (s != nullptr && std::string_view(s->Flags).find('E') != std::string_view::npos) return s->NextStep;
    }
    return -1;
}

int StepOfStoredRow(int cycle, int row) {
    const bool twoFieldThirdRow = cycle >= 3 && cycle <= 5;
    return row + 1 + (twoFieldThirdRow && row > 3 ? 1 : 0);
}

std::string CycleRowWord(int cycle, int row) { return "CYCL DEF " + std::to_string(cycle) + "." + std::to_string(row); }

}  // namespace trunovo::heidenhain
