#pragma once
// The Trim and Extend buttons of the design window's lower row. Trim cuts
// two selected entities into pieces where they cross, or divides one
// selected entity into equal pieces (or points); Extend runs a selected line
// on to a second selected entity. Plain calls on the model; the window
// repaints after them.
#include <optional>
#include <string>

#include "design/model/design_model.h"
#include "design/panels/entity_values.h"
#include "design/panels/panel_commands.h"
#include "platform/message_boxes.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// The largest number of pieces Divide makes of one entity.
inline constexpr int kMostDividePieces = 1000;

// Cuts entities a and b where they cross (mode TrimIntersect): each is
// split at every crossing that is not already one of its end points.
// Lines that are parallel or do not cross give message 427 or 428 and
// change nothing. Outside Select mode: message 426.
void TrimEntityPair(DesignModel& model, const shared::MessageTable& messages, int a, int b);

// A line into k equal pieces: itself the first piece, k − 1 copies after
// it. With "Trim Points" it becomes k + 1 points instead, at its start and
// at the end of every piece.
void DivideLine(DesignModel& model, int n, int pieces);
// An arc or circle (made a full arc first) into k equal arcs: itself the
// first, k − 1 copies after it. "Trim Lines" makes every piece a straight
// linear traverse; "Trim Points" a point at every piece's start and, for an
// arc, one more at its end.
void DivideArc(DesignModel& model, int n, int pieces);
// The rectangle becomes four traverses round its corners; the last takes
// its number.
void DivideRectangle(DesignModel& model, int n);

// The piece count typed into the divide box: a whole number from 1 to
// kMostDividePieces, or nothing.
std::optional<int> PieceCount(const std::string& text);

struct TrimCommandsContext {
    DesignModel& Model;
    const shared::MessageTable& Messages;
    // The divide box and the two plain boxes.
    platform::MessageBoxes& Boxes;
    // The cycle list follows a divided entity.
    EntityValues& Values;
    ModeButtons& Modes;
};

class TrimCommands {
public:
    explicit TrimCommands(const TrimCommandsContext& context) : c_(context) {}

    // "Trim": two listed entities trimmed, one divided.
    void TrimGeomClick();
    // "Extend": the first listed entity extended to the second.
    void ExtendClick();

private:
    void DivideGeom(int n);
    // The extension of line a to the crossing with b ahead of it.
    void ExtendToward(int a, int b);

    TrimCommandsContext c_;
};

}  // namespace trunovo::design
