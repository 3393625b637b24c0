#pragma once
// An editor that keeps a copy of its lines up to date itself, as its text
// changes. The run's copy of a long program was made anew from the text at
// every mode switch and Cycle Start; where the editor keeps it, no copy is
// needed.
#include <string>
#include <vector>

#include "shared/editor_lines.h"

namespace trunovo::shared {

class LinesKeeper {
public:
    virtual ~LinesKeeper() = default;
    // True when `lines` is kept equal to the editor's own lines at every
    // change of its text.
    virtual bool KeepsLinesIn(const std::vector<std::string>& lines) const = 0;
};

// True when the editor keeps `lines` itself (an editor that keeps nothing
// never does).
inline bool EditorKeepsLinesIn(const EditorLines& editor, const std::vector<std::string>& lines) {
    const auto* keeper = dynamic_cast<const LinesKeeper*>(&editor);
    return keeper != nullptr && keeper->KeepsLinesIn(lines);
}

}  // namespace trunovo::shared
