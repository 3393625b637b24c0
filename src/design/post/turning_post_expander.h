#pragma once
// The template expander for lathes: one line of a turning format's template
// becomes the text of one program block for an entity of the turning plane.
//
// It reads lines as the milling expander does (the same prefix rule, state
// and number style, and most of its keywords), with these differences: the
// coordinate keywords are named by the entity's own axis letters (Z, X) and
// write no letter themselves; positions on the second axis (X) are written
// as diameters; threads and turning cycles have keywords of their own; a
// line can be held back to the end of the tool path; and a cycle can write
// the block numbers of the profile's first and last blocks before the
// profile is written. The milling-only keywords (punching, billet, helix,
// the AXIS family ...) are not keywords here: they write nothing and lose
// their prefix. A lathe format captures no punch pattern and makes no
// rapid-move feed test.
#include <string>
#include <string_view>

#include "design/model/design_model.h"
#include "design/post/mill_post_expander.h"

namespace trunovo::design {

// The moves of ToolpathList, less one: lines and arcs, and the fast
// traverses that are plain rapid moves or switch the tool-nose radius
// compensation (by type name, in any case). Other fast traverses name
// cycles of their own and are no move of the profile.
int CountToolpathMoves(const DesignModel& m);

class TurningPostExpander : protected MillPostExpander {
public:
    explicit TurningPostExpander(const PostExpanderContext& context) : MillPostExpander(context) {}

    using MillPostExpander::FormatCncNumber;
    using MillPostExpander::StartTemplate;

    // The block for entity e at item position i (see ExpandMillPostLine).
    // Empty: the line writes nothing, or is held for the end of the tool
    // path.
    std::string ExpandTurningPostLine(std::string_view line, int e, int i);

private:
    void HandleTurningKeyword(const std::string& k, LineScan& s);
    bool TurningKeywords(const std::string& k, LineScan& s);
    // The keywords named by the entity's axis letters.
    bool ComposedKeywords(const std::string& k, LineScan& s);
    void ModalGWord(LineScan& s);
};

}  // namespace trunovo::design
