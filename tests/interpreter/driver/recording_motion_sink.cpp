/*
 * Turns straight moves and arcs into text on a plain queue, either one line per move or a block of
 * keyword and value lines. Feed, rapid flag, plane and arc centre are read from the shared
 * interpreter state during the call, so they must be set before it. The end point of each queued
 * move is kept, and an arc takes from it the axes it does not move.
 */
#include "interpreter/driver/recording_motion_sink.h"

#include <algorithm>
#include <cmath>

#include "interpreter/moves/contour_capture.h"

namespace trunovo::interpreter {

namespace {

const char* PlaneName(const InterpreterState& s) {
    if (s.PlaneXZ) return "ZXPLANE";
    if (s.PlaneYZ) return "ZYPLANE";
    return "XYPLANE";
}

// The arc changes the third axis only as a programmed arc, a contour cycle
// or a helix.
bool ArcMovesThirdAxis(const InterpreterState& s) {
    return s.ModalMotionCode == "G02" || s.ModalMotionCode == "G03" || s.Cycle72Active || s.HelixMode;
}

// A helix of whole turns says how many it makes.
std::string Turns(const InterpreterState& s) {
    return s.HelixMode && s.HelixTurns > 0 ? " TURNS " + std::to_string(s.HelixTurns) : std::string();
}

}  // namespace

int RecordingMotionSink::MoveLine() const {
    const auto& flags = state_.StockRemovalState;
    const bool cycle = std::any_of(flags.begin(), flags.end(), [](std::uint8_t f) { return f != 0; });
    return cycle ? state_.CycleLine : state_.CurrentLine;
}

void RecordingMotionSink::Step(const std::string& line) {
    // A line the capture accepts must not reach the queue as well, or the consumer would see the
    // contour as moves.
    if (!CaptureContourLine(state_, line)) Queue.push_back(line);
}

void RecordingMotionSink::QueueLinearMove(bool queue, float x, float y, float z) {
    if (!queue) {
        Drawn.push_back({x, y, z});
        return;
    }
    lastQueued_ = {x, y, z};
    const bool rapid = state_.RapidMove != 0;
    const float feed = state_.FeedRate;
    const int line = MoveLine();
    // Contour capture takes step lines even when keyword blocks are on.
    if (!KeywordBlocks() || state_.ContourCaptureMode) {
        Step(std::string(rapid ? "! X" : "* X") + Number(x) + " Y" + Number(y) + " Z" + Number(z) + " F" +
             Number(feed) + " L" + std::to_string(line));
        return;
    }
    if (rapid) {
        Queue.push_back("FAST TRAVERSE");
        Queue.push_back("FASTLINEAR");
    } else {
        // lastRapid_ starts true, so the first feed line announces its feed; a second at the same
        // feed does not.
        if (lastRapid_ || feed != lastFeed_) {
            Queue.push_back("FEED CHANGE");
            Value(feed);
            lastFeed_ = feed;
        }
        Queue.push_back("FEEDLINEAR");
    }
    lastRapid_ = rapid;
    Value(x);
    Value(y);
    Value(z);
    Value(feed);
    Queue.push_back(std::to_string(line));
}

void RecordingMotionSink::InterpolateArc(std::uint8_t /*direction*/, int /*unused*/, float startAngle, float endAngle,
                                         float radius, float secondRadius, float endZ) {
    // Returning here also leaves the last queued point as it was.
    if (radius < kSmallestArcRadius) return;
    const InterpreterState& s = state_;
    const bool xy = !s.PlaneXZ && !s.PlaneYZ;
    // Only the XY plane can have two radii: about (0,0) with radii 10 and 5, an end angle of pi/2
    // gives X0 Y5.
    const float radiusB = xy ? secondRadius : radius;
    // The plane's two centre coordinates and where the arc ends on them.
    const float centreA = s.PlaneYZ ? s.ArcCentre.Y : s.ArcCentre.X;
    const float centreB = xy ? s.ArcCentre.Y : s.ArcCentre.Z;
    const float endA = centreA + radius * std::cos(endAngle);
    const float endB = centreB + radiusB * std::sin(endAngle);
    // Axes the arc does not set keep their last queued value.
    shared::Point3 end = lastQueued_;
    if (xy) {
        end.X = endA;
        end.Y = endB;
        if (ArcMovesThirdAxis(s)) end.Z = endZ;
    } else if (s.PlaneXZ) {
        end.X = endA;
        end.Z = endB;
    } else {
        end.Y = endA;
        end.Z = endB;
    }
    // The angles alone decide the direction: 0 to 1.57 is ANTI_CW, and equal angles count as CW.
    const bool clockwise = startAngle >= endAngle;
    const bool rapid = s.RapidMove != 0;
    const int line = MoveLine();
    const float thirdEnd = xy ? end.Z : (s.PlaneXZ ? end.Y : end.X);
    lastQueued_ = end;

    if (!KeywordBlocks() || s.ContourCaptureMode) {
        if (s.ContourCaptureMode) {
            // A captured arc is reduced to a feed line to its end point, even when the rapid flag
            // is set.
            Step("* X" + Number(end.X) + " Y" + Number(end.Y) + " Z" + Number(end.Z) + " F" + Number(s.FeedRate) +
                 " L" + std::to_string(line));
            return;
        }
        Queue.push_back(std::string("ARC ") + PlaneName(s) + (clockwise ? " CW" : " ANTI_CW") + " CENTRE " +
                        Number(centreA) + " " + Number(centreB) + " ANGLES " + Number(startAngle) + " " +
                        Number(endAngle) + " RADIUS " + Number(radius) + " " + Number(radiusB) + " END " +
                        Number(thirdEnd) + " F" + Number(s.FeedRate) + " L" + std::to_string(line) + Turns(s));
        return;
    }
    Queue.push_back("ARC");
    Queue.push_back(rapid ? "FAST" : "FEED");
    Queue.push_back(std::string(PlaneName(s)) + (clockwise ? " CW" : " ANTI_CW"));
    Value(startAngle);
    Value(endAngle);
    Value(centreA);
    Value(centreB);
    Value(s.FeedRate);
    Queue.push_back(std::to_string(line));
    Value(thirdEnd);
    Value(radius);
    // lastFeed_ stays unchanged, so a feed line after a feed arc is compared with the last
    // announced feed, not the arc's.
    lastRapid_ = rapid;
}

}  // namespace trunovo::interpreter
