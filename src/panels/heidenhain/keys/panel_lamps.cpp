/*
 * Finds a lamp's stored state and its control name. Lit and Set both ask Shared where the lamp
 * lives: a pointer into the panel record, or null for a slot of own_.Lit. A shared lamp's own slot
 * is therefore never used here, and reading own_.Lit directly would miss its state. The clearing
 * methods go through Set and SelectedAxis through Lit, so the same holds for them.
 */
#include "panels/heidenhain/keys/panel_lamps.h"

namespace trunovo::heidenhain {

namespace {

// Indexed by the value of Lamp, so the names must keep the enum's order: value 15 is LedEdit155.
constexpr std::array<const char*, kLampCount> kLampNames = {
    "LedEdit",      "LedManual",    "LedMdi",      "LedSingleBlock",    "LedRun",     "LedIncJog",
    "LedInch",      "LedRef",       "Xled",        "Yled",              "Zled",       "LedRLeft",
    "LedRright",    "LedP",         "LedI",        "LedEdit155",        "Ledmanual155", "LedMdi155",
    "LedSingleBlock155", "LedRun155", "LedIncJog155", "LedInch155",     "LedRef155",  "Xled155",
    "Yled155",      "Zled155",      "LedRleft155", "LedRright155",      "LedP155",    "LedI155",
};

// Both lamps of a pair are listed because Shared doesn't join them: putting out LedEdit leaves
// LedEdit155 as it was.
constexpr std::array<Lamp, 12> kModeLamps = {
    Lamp::LedEdit,   Lamp::LedEdit155,   Lamp::LedManual,      Lamp::Ledmanual155,
    Lamp::LedMdi,    Lamp::LedMdi155,    Lamp::LedSingleBlock, Lamp::LedSingleBlock155,
    Lamp::LedRun,    Lamp::LedRun155,    Lamp::LedIncJog,      Lamp::LedIncJog155,
};

}  // namespace

const char* LampName(Lamp lamp) { return kLampNames[static_cast<std::size_t>(lamp)]; }

// Relies on the enum's order, in which the 155 lamps fill the values from LedEdit155 to the end.
bool IsLamp155(Lamp lamp) { return lamp >= Lamp::LedEdit155; }

bool* PanelLamps::Shared(Lamp lamp) const {
    switch (lamp) {
        case Lamp::LedEdit: return &panel_.LedEdit;
        case Lamp::LedMdi: return &panel_.LedMdi;
        // One INCH lamp for both keypads: a program read in inches lights
        // the one the 155 keypad shows too, and either INCH key toggles it.
        case Lamp::LedInch:
        case Lamp::LedInch155: return &panel_.LedInch;
        // The run sets the compensation lamps on the record; the 155
        // keypad's pair shows the same.
        case Lamp::LedRLeft:
        case Lamp::LedRleft155: return &panel_.LedRLeft;
        case Lamp::LedRright:
        case Lamp::LedRright155: return &panel_.LedRright;
        default: return nullptr;
    }
}

bool PanelLamps::Lit(Lamp lamp) const {
    if (const bool* shared = Shared(lamp)) return *shared;
    return own_.Lit[static_cast<std::size_t>(lamp)];
}

void PanelLamps::Set(Lamp lamp, bool lit) {
    if (bool* shared = Shared(lamp))
        *shared = lit;
    else
        own_.Lit[static_cast<std::size_t>(lamp)] = lit;
}

void PanelLamps::ClearModeLeds() {
    for (const Lamp lamp : kModeLamps) Set(lamp, false);
}

void PanelLamps::ClearAxisLeds() {
    for (const Lamp lamp : {Lamp::Xled, Lamp::Yled, Lamp::Zled, Lamp::Xled155, Lamp::Yled155, Lamp::Zled155})
        Set(lamp, false);
}

// With Zled and Xled both lit the result is 2. The 155 lamps aren't asked, so Xled155 alone gives
// no axis.
std::optional<int> PanelLamps::SelectedAxis() const {
    if (Lit(Lamp::Zled)) return 2;
    if (Lit(Lamp::Xled)) return 0;
    if (Lit(Lamp::Yled)) return 1;
    return std::nullopt;
}

}  // namespace trunovo::heidenhain
