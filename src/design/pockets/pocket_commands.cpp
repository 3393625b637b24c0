#include "design/pockets/pocket_commands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "design/corners/corner_values.h"
#include "design/corners/profile_offset.h"
#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"
#include "design/model/design_text.h"
#include "design/toolpaths/profile_ordering.h"

namespace trunovo::design {
namespace {

// The pocket series stopped at its largest number of rings.
constexpr int kMsgTooManyRings = 688;
// Nothing selected to pocket.
constexpr int kMsgNothingToPocket = 692;
constexpr int kJoinTimerInterval = 100;

bool IsRoundForFit(int type) {
    return type == geom_type::ClockwiseArc || type == geom_type::AnticlockwiseArc ||
           type == geom_type::CircularPocket || type == geom_type::Circle;
}

}  // namespace

PocketCommands::PocketCommands(const PocketCommandsContext& context)
    : c_(context), joinTimer_("JoinTimer", kJoinTimerInterval, context.Timers) {
    joinTimer_.SetCallback([this] { JoinTimerTimer(); });
}

void PocketCommands::Repaint() const {
    if (c_.Redraw) c_.Redraw();
}

void PocketCommands::JoinAllClick() {
    if (joinTimer_.Enabled()) {
        joinTimer_.SetEnabled(false);
        return;
    }
    c_.Model.Clicks.CurrentGroup = ToolpathItemAt(c_.Model, 0);
    s_.PocketPanelVisible = true;
}

void PocketCommands::SpeedButton5Click() {
    DesignModel& m = c_.Model;
    s_.PocketPanelVisible = false;
    const std::optional<float> centre = TextToFloatChecked(m.Edits.CentreValueEdit, m.Messages());
    if (!centre) return;
    s_.JoinStartCount = m.EntityCount();
    s_.CentreValue = *centre;
    s_.RingsMade = 0;
    m.Edits.OffsetEdit = m.Edits.FirstOffsetEdit;
    joinTimer_.SetEnabled(true);
}

void PocketCommands::JoinTimerTimer() {
    JoinButtonClick(JoinSender::JoinAll);
    Repaint();
    // The tick does not write the entity count into the cutting data's
    // tool number, as the series once did: the constructors stamp that
    // number on every later entity, which would change their tool.
}

bool PocketCommands::RingStillFits() const {
    const DesignModel& m = c_.Model;
    // The bounds start from the first midpoint rather than from fixed
    // values, so that a pocket far from the origin is measured too.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    const float narrowest = 2 * (s_.CentreValue + m.DrawingTolerance);
    bool fits = true;
    for (int i = 0; i < m.ToolpathList.Count(); ++i) {
        const int n = m.ToolpathList.NumberAt(i);
        if (!m.Entities.IsEntity(n)) continue;
        const TGeom& g = m.Geom(n);
        if (g.GeomType == geom_type::LinearTraverse) {
            minX = std::min(minX, g.MidX);
            maxX = std::max(maxX, g.MidX);
            minY = std::min(minY, g.MidY);
            maxY = std::max(maxY, g.MidY);
            if (i >= 1 && (narrowest > std::fabs(maxX - minX) || narrowest > std::fabs(maxY - minY))) fits = false;
        } else if (IsRoundForFit(g.GeomType) && g.Radius < s_.CentreValue) {
            return false;
        }
    }
    return fits;
}

void PocketCommands::FinishSeries(int firstOfNewestRing) {
    DesignModel& m = c_.Model;
    joinTimer_.SetEnabled(false);
    if (s_.OffsetDirection == offset_direction::CentreToOutside) s_.JoinStartCount = firstOfNewestRing - 1;
    c_.Modes.ClearSelectedGeomClick();
    const int start = s_.JoinStartCount + 1;
    if (!m.Entities.IsEntity(start)) return;
    m.ToolpathList.Add(start);
    m.Geom(start).ChainNumber = position_code::First;
    m.Geom(start).Selected = 1;
    OrderButtonClick(m, c_.Messages, false);
    // Ordering clears the chain numbers of what it lists as it crosses the
    // linking lines; the chain's start keeps its mark.
    m.Geom(start).ChainNumber = position_code::First;
    const int head = ToolpathItemAt(m, 0);
    for (int n = 1; n <= m.EntityCount(); ++n)
        if (m.Geom(n).Selected) m.Geom(n).Group = head;
}

void PocketCommands::JoinButtonClick(JoinSender sender) {
    DesignModel& m = c_.Model;
    const int f = ToolpathItemAt(m, 0);
    if (!m.Entities.IsEntity(f)) {
        // The drawing was cleared or reset under a running series: there is
        // nothing left to ring.
        joinTimer_.SetEnabled(false);
        return;
    }
    const auto side = m.Geom(f).OffsetSide;
    // Lines and arcs are chained; a single closed entity is its own ring.
    if (m.Geom(f).GeomType <= geom_type::AnticlockwiseArc) OrderButtonClick(m, c_.Messages, true);

    const bool running = joinTimer_.Enabled();
    // The series also ends on an open profile, and at the ring limit, so
    // that the timer never runs on by itself.
    const bool atLimit = running && s_.RingsMade >= kMaxPocketRings;
    if (running && (atLimit || !RingStillFits())) {
        // Stopped before any message box, so that no tick comes while it
        // is open.
        joinTimer_.SetEnabled(false);
        if (atLimit)
            m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgTooManyRings) + " " + std::to_string(kMaxPocketRings));
        FinishSeries(f);
        return;
    }
    if (m.ToolpathList.Count() > 1) {
        const int second = ToolpathItemAt(m, 1);
        // A first entity shorter than the corner distance would vanish in
        // the offset: the ring starts from the second.
        if (Distance(m.Geom(f).Start(), m.Geom(f).End()) < m.Corners.CornerDistance && m.Entities.IsEntity(second)) {
            c_.Modes.ClearSelectedGeomClick();
            m.ToolpathList.Add(second);
            m.Geom(second).Selected = 1;
            m.Geom(second).OffsetSide = side;
            OrderButtonClick(m, c_.Messages, true);
        }
        // Entities of no length are erased and left out of the ring.
        const WorkList scratch = m.ToolpathList;
        m.ToolpathList.Clear();
        for (int i = 0; i < scratch.Count(); ++i) {
            const int n = scratch.NumberAt(i);
            if (!m.Entities.IsEntity(n)) continue;
            TGeom& g = m.Geom(n);
            if (Distance(g.Start(), g.End()) > m.DrawingTolerance) {
                m.ToolpathList.Lines.push_back(scratch.Lines[static_cast<std::size_t>(i)]);
            } else {
                g.Erased = 1;
                g.Group = 0;
            }
        }
    }
    if (m.ToolpathList.Empty()) {
        joinTimer_.SetEnabled(false);
        return;
    }
    s_.PreviousRingFirst = f;
    const int before = m.EntityCount();
    OutSideButtonClick(m, c_.Messages);
    if (m.EntityCount() == before || m.ToolpathList.Empty()) {
        // No ring came of it: the series can go no further.
        if (running) FinishSeries(f);
        return;
    }
    s_.NewRingLast = m.EntityCount();
    s_.NewRingFirst = ToolpathItemAt(m, 0);
    if (running) ++s_.RingsMade;
    if (m.Clicks.FirstJoin) {
        s_.LinkAtStart = true;
        s_.PreviousRingFirst = s_.NewRingFirst;
        m.Clicks.FirstJoin = 0;
        if (running) m.Edits.OffsetEdit = m.Edits.StepOffsetEdit;
    } else {
        AppendLinkingLine();
    }
    s_.PreviousRingLast = s_.NewRingLast;
    if (sender != JoinSender::JoinAll) Repaint();
}

void PocketCommands::AppendLinkingLine() {
    DesignModel& m = c_.Model;
    shared::Point2 from = m.Geom(s_.PreviousRingFirst).Start();
    shared::Point2 to = m.Geom(s_.NewRingFirst).Start();
    if (!m.Corners.ClosedProfile) {
        if (s_.LinkAtStart) {
            from = m.Geom(s_.PreviousRingLast).End();
            to = m.Geom(s_.NewRingLast).End();
        }
        s_.LinkAtStart = !s_.LinkAtStart;
    }
    AddTraverse(m, from, to);
    const int link = m.EntityCount();
    // Ordering chains such lines only after the rings' own entities, and
    // the profile writer turns round at them.
    m.Geom(link).Reverse = 1;
    UpdateGeomDerived(m, link);
}

void PocketCommands::PocketButtonClick() {
    DesignModel& m = c_.Model;
    if (m.ToolpathList.Empty()) {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgNothingToPocket));
        return;
    }
    m.Clicks.CurrentGroup = ToolpathItemAt(m, 0);
    OrderButtonClick(m, c_.Messages, false);
    OutSideButtonClick(m, c_.Messages);
    m.Clicks.CurrentGroup = ToolpathItemAt(m, 0);
    OrderButtonClick(m, c_.Messages, false);
    if (s_.PocketOutside)
        c_.Shapes.Outside3dButtonClick(TagSender::PocketButton);
    else
        c_.Shapes.Inside3dButtonClick(TagSender::PocketButton);
    Repaint();
}

}  // namespace trunovo::design
