// Punch and nibble: one tool path per round punch, of every round hole
// that punch makes in one blow.
#include <cmath>
#include <vector>

#include "design/autopath/auto_toolpath.h"
#include "design/autopath/autopath_messages.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::design {

void AutoToolpathCommands::PunchAutoToolpath() {
    DesignModel& m = c_.Model;
    // Round punches are known by the name of their picture, however the
    // data tree spells it.
    std::vector<int> punches;
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        const std::string file = shared::UpperAscii(g.BitmapFile.Text());
        // An erased punch is no longer in the drawing: it gets no tool path.
        if (!g.Erased && (shared::Contains(file, "ROUND") || shared::Contains(file, "ROND"))) punches.push_back(n);
    }
    for (int punch : punches) {
        const TGeom& t = m.Geom(punch);
        // Single precision on both sides: a hole matches only a punch of
        // exactly its diameter.
        const float width = std::fabs(t.StartX - t.EndX);
        ClearSelection();
        m.Geom(punch).Selected = 1;
        m.ToolpathList.Add(punch);
        Redraw();
        for (int n = 1; n <= m.EntityCount(); ++n) {
            TGeom& g = m.Geom(n);
            if (g.Erased || !IsCircleType(g.GeomType)) continue;
            const float diameter = 2 * g.Radius;
            if (diameter != width) continue;
            g.Selected = 1;
            g.ToolNumber = t.ToolNumber;
            m.ToolpathList.Add(n);
        }
        if (m.ToolpathList.Count() > 1) {
            m.Paths.ToolPathedit = c_.Messages.Text(kMsgToolWord) + " " + std::string(t.ToolNumber.Text()) + " " +
                                   c_.Messages.Text(kMsgHolesWord);
            c_.Toolpaths.CreateToolpathClick();
        }
    }
    Redraw();
}

}  // namespace trunovo::design
