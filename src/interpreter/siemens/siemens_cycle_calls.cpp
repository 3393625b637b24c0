#include "interpreter/siemens/siemens_cycle_calls.h"

#include <array>

#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/siemens/siemens_contour_cycle.h"
#include "interpreter/siemens/siemens_drill_cycles.h"
#include "interpreter/siemens/siemens_pocket_cycles.h"
#include "interpreter/siemens/siemens_slot_cycles.h"
#include "interpreter/siemens/siemens_spigot_cycles.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

// A cycle word and what its call does with the block.
struct CycleWord {
    std::string_view Word;
    void (*Run)(InterpreterContext& c, std::string_view block);
};

// SLOT1 and SLOT2 take their machining type from P19: "0" complete, "1"
// roughing, "2" finishing; any other text machines nothing.
template <void (*Generate)(InterpreterContext&, int)>
void RunSiemensSlotCycle(InterpreterContext& c, std::string_view block) {
    TSiemensSlot1Cycle& slot = c.State.Slot;
    ParseCycleParameters(block, slot);
    const std::string& type = slot.P[18];
    if (type == "0" || type == "1" || type == "2") Generate(c, type[0] - '0');
}

template <auto Record, void (*Generate)(InterpreterContext&)>
void ParseAndRun(InterpreterContext& c, std::string_view block) {
    ParseCycleParameters(block, c.State.*Record);
    Generate(c);
}

void RunCycle72(InterpreterContext& c, std::string_view block) {
    // The contour cycle replays the contour's own blocks, which are not to
    // be turned into the cycle frame.
    InterpreterState& s = c.State;
    s.CycleLocalMode = 0;
    s.Cycle72Active = 1;
    ParseCycleParameters(block, s.Cycle72);
    GenerateCycle72(c);
    s.Cycle72Active = 0;
}

// The cycles that work in their own frame, bracketed by the datum words, in
// the order they are tested: those before the drilling cycles, then those
// after the hole patterns.
constexpr std::array<CycleWord, 6> kFirstBracketed{{
    {"CYCLE77", ParseAndRun<&SiemensCycleState::Cycle77, GenerateCycle77>},
    {"POCKET3", ParseAndRun<&SiemensCycleState::Pocket3, GeneratePocket3>},
    {"POCKET4", ParseAndRun<&SiemensCycleState::Pocket4, GeneratePocket4>},
    {"CYCLE72", RunCycle72},
    {"CYCLE71", ParseAndRun<&SiemensCycleState::Cycle71, GenerateCycle71>},
    {"CYCLE76", ParseAndRun<&SiemensCycleState::Cycle76, GenerateCycle76>},
}};
constexpr std::array<CycleWord, 3> kLastBracketed{{
    {"LONGHOLE", ParseAndRun<&SiemensCycleState::LongHole, GenerateLongHole>},
    {"SLOT1", RunSiemensSlotCycle<GenerateSlot1>},
    {"SLOT2", RunSiemensSlotCycle<GenerateSlot2>},
}};

// The drilling cycles in the order of ModalCycleKind (1 to 9).
struct DrillingCycle {
    std::string_view Word;
    void (*Parse)(InterpreterContext& c, std::string_view block);
    void (*Generate)(InterpreterContext& c);
};

template <auto Record>
void ParseInto(InterpreterContext& c, std::string_view block) {
    ParseCycleParameters(block, c.State.*Record);
}

void ParseCycle83Into(InterpreterContext& c, std::string_view block) { ParseCycle83Parameters(block, c.State.Cycle83); }

constexpr std::array<DrillingCycle, 9> kDrillingCycles{{
    {"CYCLE81", ParseInto<&SiemensCycleState::Cycle81>, GenerateCycle81},
    {"CYCLE82", ParseInto<&SiemensCycleState::Cycle82>, GenerateCycle82},
    {"CYCLE83", ParseCycle83Into, GenerateCycle83},
    {"CYCLE84", ParseInto<&SiemensCycleState::Cycle84>, GenerateCycle84},
    {"CYCLE85", ParseInto<&SiemensCycleState::Cycle85>, GenerateCycle85},
    {"CYCLE86", ParseInto<&SiemensCycleState::Cycle86>, GenerateCycle86},
    {"CYCLE87", ParseInto<&SiemensCycleState::Cycle87>, GenerateCycle87},
    {"CYCLE88", ParseInto<&SiemensCycleState::Cycle88>, GenerateCycle88},
    {"CYCLE89", ParseInto<&SiemensCycleState::Cycle89>, GenerateCycle89},
}};

constexpr std::array<CycleWord, 2> kHolePatterns{{
    {"HOLES1", ParseAndRun<&SiemensCycleState::Holes1, GenerateHoles1>},
    {"HOLES2", ParseAndRun<&SiemensCycleState::Holes2, GenerateHoles2>},
}};

// The cycle in its own frame, its moves bracketed by the datum words. A
// cycle queues its passes over several runner calls: the read-outs leave
// its frame after the last one.
void RunBracketedCycle(InterpreterContext& c, std::string_view block, const CycleWord& cycle) {
    c.State.CycleLocalMode = 1;
    c.Commands.AddSiemensDatum(true);
    cycle.Run(c, block);
    AfterCycle(c, [](InterpreterContext& after) { after.Commands.AddSiemensDatum(false); });
}

// Each cycle the block names starts once the one before it has queued its
// last pass, so that the moves of one never run into another's.
template <std::size_t N>
void RunBracketed(InterpreterContext& c, const std::string& block, const std::array<CycleWord, N>& cycles) {
    for (const CycleWord& cycle : cycles) {
        if (!shared::Contains(block, cycle.Word)) continue;
        AfterCycle(c, [block, &cycle](InterpreterContext& after) { RunBracketedCycle(after, block, cycle); });
    }
}

void RunDrillingWords(InterpreterContext& c, std::string_view block) {
    InterpreterState& s = c.State;
    const bool modal = shared::Contains(block, "MCALL");
    for (std::size_t i = 0; i < kDrillingCycles.size(); ++i) {
        const DrillingCycle& cycle = kDrillingCycles[i];
        if (!shared::Contains(block, cycle.Word)) continue;
        cycle.Parse(c, block);
        if (modal) {
            s.ModalCycleKind = static_cast<int>(i) + 1;
            s.ModalCallActive = 1;
        } else {
            cycle.Generate(c);
        }
    }
}

}  // namespace

bool IsSiemensCycleCall(InterpreterContext& c, std::string_view block) {
    for (std::string_view word : {"CYCLE", "HOLES", "SLOT1", "POCKET", "LONGHOLE", "SLOT2"})
        if (shared::Contains(block, word)) return true;
    if (shared::Contains(block, "MCALL")) c.State.ModalCallActive = 0;
    return false;
}

void ExpandSiemensCycle(InterpreterContext& c, std::string_view block) {
    InterpreterState& s = c.State;
    s.CycleLocalMode = 0;
    s.CycleAngle = 0;
    s.CycleCentre = {};

    const std::string text(block);
    RunBracketed(c, text, kFirstBracketed);
    AfterCycle(c, [text](InterpreterContext& after) {
        RunDrillingWords(after, text);
        for (const CycleWord& pattern : kHolePatterns)
            if (shared::Contains(text, pattern.Word)) pattern.Run(after, text);
    });
    RunBracketed(c, text, kLastBracketed);
    AfterCycle(c, [](InterpreterContext& after) {
        after.State.CycleLocalMode = 0;
        // The cycle's dwells are in the queue; the consumer may ask for the
        // next block once it has taken them.
        after.State.DwellBlock = 0;
    });
}

void RunModalCycle(InterpreterContext& c) {
    const int kind = c.State.ModalCycleKind;
    if (kind >= 1 && kind <= static_cast<int>(kDrillingCycles.size()))
        kDrillingCycles[static_cast<std::size_t>(kind - 1)].Generate(c);
}

std::vector<std::string> CycleParameterItems(std::string_view block, std::size_t count) {
    const std::size_t open = block.find('(');
    const std::string list = shared::CleanText(open == std::string_view::npos ? block : block.substr(open + 1));
    std::string_view rest(list);
    std::vector<std::string> items(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            // The last item runs to the ")"; without one it is lost.
            const std::size_t close = rest.find(')');
            if (close != std::string_view::npos) items[k] = std::string(rest.substr(0, close));
            break;
        }
        items[k] = std::string(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    return items;
}

void ParseCycle83Parameters(std::string_view block, TSiemensCYCLE83& record) {
    ParseCycleParameters(block, record);
    constexpr std::array<std::string_view, 5> kDefaults{"1", "0", "0", "100", "0"};
    for (std::size_t k = 0; k < kDefaults.size(); ++k) {
        std::string& field = record.P[7 + k];
        if (field.empty()) field = kDefaults[k];
    }
}

}  // namespace trunovo::interpreter
