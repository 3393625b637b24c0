#pragma once
// Punch strikes of the Euromac punch-and-nibble format: the templates ask
// for the strikes along an arc, a line or at a centre instead of describing
// the moves, and each strike becomes one "COLPO" line of the main program,
// appended at once ahead of the block its template line writes. Strikes are
// computed in drawing coordinates and written relative to the punch station
// offset and the far edge of the billet, except for a rectangular punch,
// whose strikes are written as drawn.
#include <string>

#include "design/post/post_expander_context.h"

namespace trunovo::design {

// More strikes than this for one entity would only come from a mistyped
// step-over or size; the entity stops there with a message.
inline constexpr int kMaxEntityStrikes = 20000;

class PunchStrikes final : public PunchStrikeSink {
public:
    explicit PunchStrikes(const PostExpanderContext& context);

    // Along the arc from its start to its end angle, one step-over apart,
    // then at the end angle. A step-over of 0 or less becomes 0.5 in the
    // entity; equal angles strike the whole circle; an arc without a radius
    // is struck once at its centre.
    void StrikeClockwiseArc(int e);
    void StrikeAntiClockwiseArc(int e);
    // Once at the centre.
    void StrikeCentre(int e);
    // Along the line one step-over apart (a step-over of exactly 0 becomes
    // 3 in the entity), ending on the end point; a rectangular punch is
    // placed by its middle and turned along the line.
    void StrikeAlongLine(int e);
    // "TOOL 6010", the tool number and the punch shape of the tool item.
    std::string PunchToolBlock(int e) const;

    // A strike of a captured punch pattern, always measured from the punch
    // station and the far billet edge.
    void CapturePunchStrike(float x, float y) override;

private:
    bool RectangularPunch() const;
    void StrikeArc(int e, bool clockwise);
    // Starts counting the strikes of one entity.
    void BeginEntity();
    // False once the entity has made its most strikes (the message shown).
    bool Strike(float x, float y, bool transform, const std::string& angle);
    std::string StrikeLine(float x, float y, const std::string& angle) const;

    PostExpanderContext c_;
    int made_ = 0;
};

}  // namespace trunovo::design
