#pragma once
// The five soft-key labels under a 21i panel's screen. A label is normal
// (screen colour behind purple text) or inverse (the reverse); the inverse
// one names the choice in force: the program or the MDI program in MDI,
// the program or the directory in EDIT, absolute or relative positions on
// the POS screen, and the offsets on the OFFSET screen.
#include <array>
#include <string>

#include "panels/fanuc/model/panel_records.h"

namespace trunovo::fanuc {

// The screen a panel shows: 0 POS, 1 PROG, 2 OFFSET.
enum class ScreenPage { Pos = 0, Prog = 1, Offset = 2 };

struct SoftKeyLabel {
    std::string Text;
    bool Inverse = false;
    bool operator==(const SoftKeyLabel&) const = default;
};
using SoftKeyLabels = std::array<SoftKeyLabel, 5>;

struct SoftKeyChoice {
    ScreenPage Page = ScreenPage::Prog;
    ModeKey Mode = ModeKey::Edit;
    bool MdiProgramShown = false;
    bool DirectoryListed = false;
    bool AbsolutePositionDisplay = false;
};

SoftKeyLabels SoftKeyLabelsFor(const SoftKeyChoice& choice);

// The MDI modal line shows while the MDI program is on the PROG screen.
bool ModalLineShown(const SoftKeyChoice& choice);

}  // namespace trunovo::fanuc
