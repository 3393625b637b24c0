/*
 * Trims two selected entities at their crossings, or divides a single selected one into equal
 * pieces. The click reads the selection list and goes to the pair trim for two entries and to the
 * divide for one. The pair trim puts the two in order, then hands them to the helper for round
 * with round, line with line or line with round. That helper first runs an intersection routine,
 * which leaves points, count and end flags in model.Intersection, and then cuts by that shared
 * record, so a cut must follow its own intersection.
 */
#include "design/trim/trim_commands.h"

#include <utility>

#include "design/intersection/entity_splitting.h"
#include "design/intersection/intersection_kernel.h"
#include "design/intersection/trim_messages.h"
#include "design/model/pick_tests.h"
#include "shared/settings/number_setting.h"

namespace trunovo::design {

namespace {

constexpr const char* kSelectModeRequired = "Select mode required";
constexpr const char* kTwoEntitiesRequired = "2 entities required";

bool IsWholeCircleType(int type) { return type == geom_type::CircularPocket || type == geom_type::Circle; }

// A round entity cut at one crossing: an arc in two, a circle opened there.
void CutRoundAtPoint(DesignModel& model, int n, shared::Point2 p) {
    if (IsWholeCircleType(model.Geom(n).GeomType))
        CircleToArcWithSweep(model, n, p);
    else
        SplitArcAtPoint(model, n, p);
}

// A round entity cut at the two crossings the last intersection left.
void CutRoundAtBothPoints(DesignModel& model, int n) {
    // Only the circle split is handed the points. The arc split gets just the model and the
    // number, so no other intersection may run before this call.
    const IntersectionResults& r = model.Intersection;
    if (IsWholeCircleType(model.Geom(n).GeomType))
        SplitCircleAtTwoPoints(model, n, r.IntersectionPoint1, r.IntersectionPoint2);
    else
        SplitArcAtTwoPoints(model, n);
}

void TrimRoundPair(DesignModel& model, int a, int b) {
    const IntersectionResults& r = model.Intersection;
    // b goes in first, so AtEndOfFirst speaks of b and AtEndOfSecond of a in the lines below.
    IntersectEntityCircles(model, b, a);
    if (r.IntersectionCount == 2) {
        CutRoundAtBothPoints(model, b);
        CutRoundAtBothPoints(model, a);
    } else if (r.IntersectionCount == 1) {
        const shared::Point2 p = r.IntersectionPoint1;
        if (!r.AtEndOfFirst) CutRoundAtPoint(model, b, p);
        if (!r.AtEndOfSecond) CutRoundAtPoint(model, a, p);
    }
}

void TrimLinePair(DesignModel& model, const shared::MessageTable& messages, int a, int b) {
    IntersectionResults& r = model.Intersection;
    IntersectEntityLines(model, b, a);
    if (r.LinesParallel) {
        if (!r.SuppressMessages) model.Messages().ShowMessagePaused(messages.Text(kMsgLinesParallel));
        return;
    }
    if (!r.GeometryFound) {
        // The line crossing reports a crossing exactly at b's start as none,
        // as the corner code wants; to a trim it is a T: b meets a there and
        // only a is cut.
        const bool meetsAtStart = r.LineCrossing.X == model.Geom(b).StartX &&
                                  r.LineCrossing.Y == model.Geom(b).StartY &&
                                  IsPointBetween(model, r.LineCrossing, model.Geom(a).Start(), model.Geom(a).End());
        if (!meetsAtStart) {
            model.Messages().ShowMessagePaused(messages.Text(kMsgLinesDoNotCross));
            return;
        }
        // Completes the record by hand so that the cuts below serve this case too. With a from (0,
        // 0) to (10, 0) and b from (4, 0) to (4, 5) the crossing is b's start: b stays whole and a
        // is cut at (4, 0). Were the crossing an end of a as well, neither would be cut.
        r.IntersectionPoint1 = r.LineCrossing;
        r.IntersectionCount = 1;
        r.AtEndOfFirst = true;
        r.AtEndOfSecond = IsEndPointOf(model, a, r.LineCrossing);
    }
    const shared::Point2 p = r.IntersectionPoint1;
    if (!r.AtEndOfFirst) {
        // b keeps its start: it runs to the crossing and a copy on from it.
        const shared::Point2 end = model.Geom(b).End();
        // With b from (0, 0) to (10, 0) and p at (4, 0), the copy takes (4, 0) to (10, 0) and b,
        // under its old number, shrinks to (0, 0) to (4, 0).
        SetLineEnds(model, AppendCopy(model, b), p, end);
        SetLineEnds(model, b, model.Geom(b).Start(), p);
    }
    if (!r.AtEndOfSecond) SplitLineAtPoint(model, a, p);
}

void TrimLineAndRound(DesignModel& model, int line, int round) {
    const IntersectionResults& r = model.Intersection;
    const TGeom& g = model.Geom(round);
    // The line is the first argument here, so AtEndOfFirst belongs to it and AtEndOfSecond to the
    // round entity.
    IntersectEntities(model, line, round, model.Geom(line).Start(), model.Geom(line).End(), g.Centre(), g.Radius);
    if (r.IntersectionStatus == shared::intersection_status::NoLine) return;
    if (r.IntersectionCount == 1) {
        const shared::Point2 p = r.IntersectionPoint1;
        if (!r.AtEndOfSecond) CutRoundAtPoint(model, round, p);
        if (!r.AtEndOfFirst) SplitLineAtPoint(model, line, p);
    } else if (r.IntersectionCount == 2) {
        // Copied out because the line is split after the round entity, and must not depend on what
        // that cut does to the record.
        const shared::Point2 p1 = r.IntersectionPoint1;
        const shared::Point2 p2 = r.IntersectionPoint2;
        CutRoundAtBothPoints(model, round);
        SplitLineAtTwoPoints(model, line, p1, p2);
    }
}

}  // namespace

void TrimEntityPair(DesignModel& model, const shared::MessageTable& messages, int a, int b) {
    if (!model.Modes.IsDown(ModeButton::SelectGeom)) {
        model.Messages().ShowMessagePaused(messages.Text(kMsgSelectModeFirst));
        return;
    }
    // With one line in the pair, it is b.
    const int typeB = model.Geom(b).GeomType;
    // A line in a and an arc in b are swapped; an arc in a and a linear traverse in b are not. Two
    // linear traverses are swapped too, which makes the first selected one b, the line whose start
    // gets the T test in TrimLinePair.
    if (typeB != geom_type::FastTraverse && (IsStraightType(model.Geom(a).GeomType) || typeB != geom_type::LinearTraverse))
        std::swap(a, b);
    const int ta = model.Geom(a).GeomType;
    const int tb = model.Geom(b).GeomType;
    if (IsRoundType(ta) && IsRoundType(tb))
        TrimRoundPair(model, a, b);
    else if (IsStraightType(tb) && IsStraightType(ta))
        TrimLinePair(model, messages, a, b);
    else if (IsStraightType(tb) && IsRoundType(ta))
        TrimLineAndRound(model, b, a);
}

std::optional<int> PieceCount(const std::string& text) {
    const std::optional<int> count = shared::SettingInteger(text);
    // The missing value is tested before the number is read. 1 and 1000 pass; 0 and 1001 give
    // nothing.
    if (!count || *count < 1 || *count > kMostDividePieces) return std::nullopt;
    return count;
}

void TrimCommands::TrimGeomClick() {
    DesignModel& m = c_.Model;
    SetIntersectMode(m, false, true, false);
    if (!m.Modes.IsDown(ModeButton::SelectGeom) && !m.Modes.IsDown(ModeButton::OffsetGeom)) {
        c_.Boxes.Inform(kSelectModeRequired);
        return;
    }
    const WorkList& list = m.ToolpathList;
    if (list.Count() == 2) {
        const int a = list.NumberAt(0);
        const int b = list.NumberAt(1);
        if (!m.Entities.IsEntity(a) || !m.Entities.IsEntity(b)) return;
        TrimEntityPair(m, c_.Messages, a, b);
        c_.Modes.ClearSelectedGeomClick();
    } else if (list.Count() == 1) {
        DivideGeom(list.NumberAt(0));
    } else {
        c_.Boxes.Inform(kTwoEntitiesRequired);
    }
}

void TrimCommands::DivideGeom(int n) {
    DesignModel& m = c_.Model;
    if (!m.Entities.IsEntity(n)) return;
    const int type = m.Geom(n).GeomType;
    if (type == geom_type::Rectangle) {
        DivideRectangle(m, n);
    } else if (IsStraightType(type) || IsRoundType(type)) {
        const std::optional<std::string> answer =
            c_.Boxes.AskText(c_.Messages.Text(kMsgDivideCaption), c_.Messages.Text(kMsgNumberOfPieces), "2");
        // Leaving here, or at the range message, skips the clearing below, so the entity stays
        // selected for another try.
        if (!answer) return;
        // A count of 0 would divide by zero, a huge one fill the memory.
        const std::optional<int> pieces = PieceCount(*answer);
        if (!pieces) {
            m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgPieceCountRange) + " " + *answer);
            return;
        }
        if (IsStraightType(type))
            DivideLine(m, n, *pieces);
        else
            DivideArc(m, n, *pieces);
    }
    c_.Modes.ClearSelectedGeomClick();
    c_.Values.SelectCycleOfGeom(n);
}

}  // namespace trunovo::design
