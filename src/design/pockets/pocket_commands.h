#pragma once
// Pockets: a pocket is cleared by a series of offset rings of its boundary,
// each joined to the next by a short linking line, so that the whole series
// is one chain that ordering walks and a tool path holds. "All" opens the
// pocket panel; its OK starts the 100 ms JoinTimer, which adds one ring a
// tick until the next ring would no longer fit and then orders the chain
// from its first (or innermost) ring. "Join " makes one ring by hand. The
// Pocket action makes one tagged ring for the automatic tool paths.
#include <functional>

#include "design/model/design_model.h"
#include "design/panels/panel_commands.h"
#include "design/shapes/shape_tags.h"
#include "platform/timer.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// Items of the pocket panel's direction group: where the finished chain
// starts.
namespace offset_direction {
inline constexpr int OutsideToCentre = 0;
inline constexpr int CentreToOutside = 1;
}  // namespace offset_direction

// A series never makes more rings than this; a profile whose rings never
// stop fitting (an open one growing outwards) ends here with message 688.
inline constexpr int kMaxPocketRings = 500;

// Entity numbers of the ring series and the pocket panel.
struct PocketSeries {
    // The pocket panel, hidden until "All"; its direction item.
    bool PocketPanelVisible = false;
    int OffsetDirection = offset_direction::OutsideToCentre;
    // The stop value: no ring narrower than twice it (arcs: no radius
    // below it).
    float CentreValue = 0;
    // The entity count when OK was pressed: the first ring starts after it.
    int JoinStartCount = 0;
    int PreviousRingFirst = 0, PreviousRingLast = 0;
    int NewRingFirst = 0, NewRingLast = 0;
    // Open profiles link alternately at their ends and their starts.
    bool LinkAtStart = false;
    // Rings made by the running series.
    int RingsMade = 0;
    // Set by the automatic tool paths before the Pocket action: the ring is
    // tagged as an outside pocket ring.
    bool PocketOutside = false;
};

// Who makes a ring: the "Join " button or the timer of "All".
enum class JoinSender { JoinButton, JoinAll };

struct PocketCommandsContext {
    DesignModel& Model;
    const shared::MessageTable& Messages;
    ModeButtons& Modes;
    ShapeCommands& Shapes;
    // Manual in tests, which tick the timer by hand.
    platform::TimerMode Timers;
    // The window's repaint; nothing without a window.
    std::function<void()> Redraw;
};

class PocketCommands {
public:
    explicit PocketCommands(const PocketCommandsContext& context);

    PocketSeries& Series() { return s_; }
    const PocketSeries& Series() const { return s_; }
    platform::Timer& JoinTimer() { return joinTimer_; }

    // "All": cancels a running series (the rings made stay); otherwise the
    // group is the first listed entity and the pocket panel is shown.
    void JoinAllClick();
    // The pocket panel's OK: the first ring at the first offset, then the
    // timer. A centre value that is no number is reported and nothing
    // starts.
    void SpeedButton5Click();
    // One tick: one ring, then a repaint.
    void JoinTimerTimer();
    // One ring of the listed chain and its linking line. Nothing listed:
    // nothing happens.
    void JoinButtonClick(JoinSender sender = JoinSender::JoinButton);
    // Whether the listed ring is still wide enough for another.
    bool RingStillFits() const;
    // The Pocket action: one offset ring of the listed shape at the offset
    // edit's distance, tagged as an inside or outside pocket ring.
    // Nothing listed: message 692.
    void PocketButtonClick();

private:
    // The end of a series: the timer stopped, the chain ordered from its
    // first ring (or the innermost) and grouped under its start.
    void FinishSeries(int firstOfNewestRing);
    void AppendLinkingLine();
    void Repaint() const;

    PocketCommandsContext c_;
    PocketSeries s_;
    platform::Timer joinTimer_;
};

}  // namespace trunovo::design
