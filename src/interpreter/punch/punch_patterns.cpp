#include "interpreter/punch/punch_patterns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/moves/coordinate_transform.h"
#include "interpreter/punch/punch_head.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/geometry_types.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgPatternOutOfRange = 126;
constexpr int kMsgPunchTallerThanOutline = 593;
constexpr int kMsgPunchLongerThanOutline = 594;
constexpr int kMsgTooManyGaps = 608;
constexpr int kMsgGroupTooShort = 609;
constexpr int kMaxSlotGaps = 5;
constexpr float kQuarterTurn = shared::kPi / 2;
constexpr float kFullTurn = 2 * shared::kPi;
// Points are kept to the ten-thousandth: one on a travel limit but for
// float rounding is still on it.
constexpr float kTravelSlack = 0.001f;

float Radians(float degrees) { return degrees * shared::kPi / 180.0f; }

// A computed point is kept to the ten-thousandth, as transformed
// coordinates are, and never as -0 (cos 90 degrees is not quite 0).
float Tidy(float value) { return RoundToTenThousandth(value) + 0.0f; }

// The direction a signed size gives: +1 for 0 or more.
float DirectionOf(float value) { return value >= 0 ? 1.0f : -1.0f; }

// What a pattern makes the head do, in order.
enum class HeadActionKind : std::uint8_t {
    Strike,  // StrikePunch
    Move,    // MovePunchHead
    Queue,   // a straight move at the head's own height
};

struct HeadAction {
    HeadActionKind Kind;
    float X, Y, Z;
};

void DoHeadAction(InterpreterContext& c, const HeadAction& a) {
    switch (a.Kind) {
        case HeadActionKind::Strike: StrikePunch(c, a.X, a.Y); break;
        case HeadActionKind::Move: MovePunchHead(c, a.X, a.Y); break;
        case HeadActionKind::Queue: c.QueueLinearMove(true, a.X, a.Y, a.Z); break;
    }
}

// A strike a runner call: each one's moves are in the queue before the next
// is made, however many strikes the pattern has and however far apart.
CyclePasses PunchHeadActions(InterpreterContext& c, std::vector<HeadAction> actions) {
    for (std::size_t k = 0; k < actions.size(); ++k) {
        DoHeadAction(c, actions[k]);
        if (actions[k].Kind == HeadActionKind::Strike && k + 1 < actions.size()) co_yield kPassQueued;
    }
}

// Whether the point lies outside the machine's X and Y travel. An axis whose
// travel the machine file leaves at 0 is not checked.
bool OutsideTravel(const shared::MachineValues& machine, float x, float y) {
    const shared::AxisLimits& t = machine.TravelLimits;
    const auto outside = [](float v, float low, float high, float range) {
        return range > 0 && !(v >= std::min(low, high) - kTravelSlack && v <= std::max(low, high) + kTravelSlack);
    };
    return outside(x, t.MinX, t.MaxX, machine.TravelRanges.X) || outside(y, t.MinY, t.MaxY, machine.TravelRanges.Y);
}

// The words of one pattern block and what it makes the head do: the whole
// pattern is worked out before its first strike, so that one leaving the
// machine's travel is refused before it punches anything, and one cut short
// at kMaxPatternStrikes says so.
class PatternBlock {
public:
    PatternBlock(InterpreterContext& c, std::string_view text)
        : c_(c), text_(text), x0_(c.State.ToolPosition.X), y0_(c.State.ToolPosition.Y) {}

    std::optional<float> Word(char letter) { return ReadWord(c_.Words, letter, text_); }
    // A missing word reads 0.
    float Value(char letter) { return Word(letter).value_or(0.0f); }
    // A count, rounded; one more than the strikes a block may make stands
    // for any larger count, so that the pattern is seen to be cut short.
    int Count(char letter) { return CountOf(Value(letter)); }
    static int CountOf(float value) {
        return std::isfinite(value) ? std::min(shared::RoundHalfEven(value), kMaxPatternStrikes + 1) : 0;
    }

    // The reference point.
    float X0() const { return x0_; }
    float Y0() const { return y0_; }
    float UnitFactor() const { return c_.State.UnitFactor; }

    // False, making nothing, once the block has made all the strikes it may.
    bool Strike(float x, float y) {
        if (made_ >= kMaxPatternStrikes) {
            cutShort_ = true;
            return false;
        }
        ++made_;
        actions_.push_back({HeadActionKind::Strike, Tidy(x), Tidy(y), 0});
        return true;
    }
    // n strikes from (x, y), stepping (dx, dy) between them; (x, y) is left
    // on the last. False when the block's strikes ran out.
    bool Edge(int n, float& x, float& y, float dx, float dy) {
        for (int k = 0; k < n; ++k) {
            if (k > 0) {
                x += dx;
                y += dy;
            }
            if (!Strike(x, y)) return false;
        }
        return true;
    }
    void Move(float x, float y) { actions_.push_back({HeadActionKind::Move, Tidy(x), Tidy(y), 0}); }
    // A straight move to where the head stands, at its own height.
    void QueueWhereTheHeadIs() {
        const shared::Point3& at = c_.State.ToolPosition;
        actions_.push_back({HeadActionKind::Queue, at.X, at.Y, at.Z});
    }
    // The head stands at (x, y) without a move being queued.
    void PlaceAt(float x, float y) {
        c_.State.ToolPosition.X = Tidy(x);
        c_.State.ToolPosition.Y = Tidy(y);
    }
    void Say(int message) { c_.Control.ShowMessagePaused(c_.Messages.Text(message)); }

    // Makes what the pattern worked out: refused (message and RESET) when a
    // point leaves the machine's travel; a strike per runner call otherwise.
    // While the design window captures strikes the machine does not move:
    // they are handed over at once, wherever they lie.
    void Punch() {
        const bool capture = c_.State.PunchCapture != 0;
        if (!capture) {
            for (const HeadAction& a : actions_) {
                if (a.Kind != HeadActionKind::Queue && OutsideTravel(c_.Host.Values(), a.X, a.Y)) {
                    RefuseCycle(c_, kMsgPatternBeyondTravel);
                    return;
                }
            }
        }
        if (cutShort_)
            c_.Control.ShowMessagePaused(c_.Messages.Text(kMsgPatternCutShort) + " " +
                                         std::to_string(kMaxPatternStrikes));
        if (capture) {
            for (const HeadAction& a : actions_) DoHeadAction(c_, a);
            return;
        }
        if (!actions_.empty()) StartCycle(c_, PunchHeadActions(c_, std::move(actions_)));
    }

private:
    InterpreterContext& c_;
    std::string_view text_;
    float x0_, y0_;
    int made_ = 0;
    bool cutShort_ = false;
    std::vector<HeadAction> actions_;
};

// The zig-zag of the grids and areas: `lines` lines of `along` + 1 strikes,
// the step along the line reversing on every other line and the lines `across`
// apart. stepAlongX: the lines run along X.
void ZigZag(PatternBlock& b, float x, float y, int lines, int along, float step, float across, bool stepAlongX) {
    for (int line = 1; line <= lines; ++line) {
        const float sign = line % 2 == 1 ? 1.0f : -1.0f;
        const bool open = stepAlongX ? b.Edge(along + 1, x, y, sign * step, 0) : b.Edge(along + 1, x, y, 0, sign * step);
        if (!open) return;
        if (line < lines) (stepAlongX ? y : x) += across;
    }
}

// The half-punch start of the rectangle patterns and their sizes, with the
// direction of travel from the signs of I and J.
struct Rectangle {
    float SizeX, SizeY;  // the punch, |I| by |J|
    float SignX, SignY;
    float Length, Height;  // L along X, R along Y
    float Margin;          // P of the outlines
};

Rectangle RectangleOf(PatternBlock& b) {
    const float i = b.Value('I');
    const float j = b.Value('J');
    return {std::fabs(i), std::fabs(j), DirectionOf(i), DirectionOf(j), b.Value('L'), b.Value('R'), b.Value('P')};
}

// G65 and G66: the counts and pitches of an area; nothing (message 126)
// for a zero punch size or count. The start has moved by half a punch
// either way.
struct AreaGrid {
    int CountX, CountY;
    float PitchX, PitchY;
    float X, Y;
};

std::optional<AreaGrid> AreaGridOf(PatternBlock& b) {
    const Rectangle r = RectangleOf(b);
    if (r.SizeX == 0 || r.SizeY == 0) {
        b.Say(kMsgPatternOutOfRange);
        return std::nullopt;
    }
    const int nx = PatternBlock::CountOf(r.Length / r.SizeX);
    const int ny = PatternBlock::CountOf(r.Height / r.SizeY);
    const float x = b.X0() + r.SignX * r.SizeX / 2;
    const float y = b.Y0() + r.SignY * r.SizeY / 2;
    b.PlaceAt(x, y);
    if (nx <= 0 || ny <= 0) {
        b.Say(kMsgPatternOutOfRange);
        return std::nullopt;
    }
    return AreaGrid{nx, ny, r.SignX * (r.Length - r.SizeX) / static_cast<float>(nx),
                    r.SignY * (r.Height - r.SizeY) / static_cast<float>(ny), x, y};
}

}  // namespace

void PunchLinePattern(InterpreterContext& c, std::string_view text) {
    PatternBlock b(c, text);
    const float pitch = b.Value('I');
    const float angle = Radians(b.Value('A'));
    const int count = b.Count('H');
    for (int k = 0; k < count; ++k)
        if (!b.Strike(b.X0() + std::cos(angle) * static_cast<float>(k) * pitch,
                      b.Y0() + std::sin(angle) * static_cast<float>(k) * pitch))
            break;
    b.Punch();
}

void PunchArcPattern(InterpreterContext& c, std::string_view text) {
    PatternBlock b(c, text);
    const float radius = b.Value('R');
    const float start = b.Value('A');
    const float step = b.Value('B');
    const int count = b.Count('H');
    for (int k = 0; k < count; ++k) {
        const float angle = Radians(start + static_cast<float>(k) * step);
        if (!b.Strike(b.X0() + std::cos(angle) * radius, b.Y0() + std::sin(angle) * radius)) break;
    }
    b.Punch();
}

void PunchGridPatternX(InterpreterContext& c, std::string_view text) {
    PatternBlock b(c, text);
    ZigZag(b, b.X0(), b.Y0(), b.Count('K'), b.Count('H') - 1, b.Value('I'), b.Value('J'), true);
    b.Punch();
}

void PunchGridPatternY(InterpreterContext& c, std::string_view text) {
    PatternBlock b(c, text);
    b.QueueWhereTheHeadIs();
    ZigZag(b, b.X0(), b.Y0(), b.Count('H'), b.Count('K') - 1, b.Value('J'), b.Value('I'), false);
    b.Punch();
}

void PunchArcNibble(InterpreterContext& c, std::string_view text) {
    PatternBlock b(c, text);
    const float unit = b.UnitFactor();
    float radius = 10;
    bool clockwise = false;
    if (const std::optional<float> r = b.Word('R')) {
        if (*r != 0) radius = std::fabs(*r);
        clockwise = *r < 0;
    }
    if (const float p = b.Value('P'); p != 0) radius = std::fabs(p / 2 + radius);

    const std::optional<float> s = b.Word('S');
    const float pitch = std::max(s.value_or(0.0f), 1 / unit);
    float step = std::min(0.6f * pitch, 6 / unit);
    if (s) step = std::tan(pitch / radius) / 2;
    if (!(step > 0)) step = 1 / unit;

    const float start = Radians(b.Value('A'));
    float end = Radians(b.Value('B'));
    const auto strikeAt = [&b, radius](float angle) {
        return b.Strike(b.X0() + std::cos(angle) * radius, b.Y0() + std::sin(angle) * radius);
    };
    // Angles are counted from the start, not summed, so that a small step
    // on a large angle still advances.
    if (clockwise) {
        if (end >= start) end -= kFullTurn;
        for (int k = 0;; ++k) {
            const float angle = start - static_cast<float>(k) * step;
            if (!(angle >= end) || !strikeAt(angle)) break;
        }
    } else {
        if (end <= start) end += kFullTurn;
        for (int k = 0;; ++k) {
            const float angle = start + static_cast<float>(k) * step;
            if (!(angle <= end) || !strikeAt(angle)) break;
        }
    }
    strikeAt(end);
    b.Punch();
}

void PunchLineNibble(InterpreterContext& c, std::string_view text) {
    PatternBlock b(c, text);
    const float unit = b.UnitFactor();
    const float angle = Radians(b.Value('A'));
    float x0 = b.X0();
    float y0 = b.Y0();
    if (const float width = b.Value('P'); width != 0) {
        x0 += std::cos(angle + kQuarterTurn) * width / 2;
        y0 += std::sin(angle + kQuarterTurn) * width / 2;
        b.Move(x0, y0);
    }
    float pitch = b.Value('S');
    if (!(pitch > 0)) pitch = 1 / unit;
    pitch = std::min(0.6f * pitch, 6 / unit);
    const float length = b.Value('L');
    for (int k = 0;; ++k) {
        const float d = static_cast<float>(k) * pitch;
        if (!(d <= length) || !b.Strike(x0 + std::cos(angle) * d, y0 + std::sin(angle) * d)) break;
    }
    b.Strike(x0 + std::cos(angle) * length, y0 + std::sin(angle) * length);
    b.Punch();
}

void PunchSlotRows(InterpreterContext& c, std::string_view text) {
    PatternBlock b(c, text);
    int gaps = b.Count('H');
    if (gaps > kMaxSlotGaps) {
        b.Say(kMsgTooManyGaps);
        gaps = kMaxSlotGaps;
    }
    // A negative count of gaps is none.
    gaps = std::max(gaps, 0);
    const float end = b.Value('R');
    const float gap = b.Value('P');
    const float punch = b.Value('I');
    const float width = b.Value('J');
    const float angle = Radians(b.Value('A'));
    const float length = b.Value('L');

    const float group = (length - 2 * end - static_cast<float>(gaps) * gap) / static_cast<float>(gaps + 1);
    // A punch of no length would fit endlessly: no strike, as for a group
    // too short.
    int strikes = punch == 0 ? 0 : PatternBlock::CountOf(group / punch);
    if (strikes == 0) {
        b.Say(kMsgGroupTooShort);
        return;
    }
    const float pitch = (group - punch) / static_cast<float>(strikes);
    ++strikes;
    if (punch > group) b.Say(kMsgGroupTooShort);

    const float side = DirectionOf(width) * std::fabs(width) / 2;
    const float x0 = b.X0() + std::cos(angle + kQuarterTurn) * side;
    const float y0 = b.Y0() + std::sin(angle + kQuarterTurn) * side;
    float d = punch / 2 + end;
    for (int g = 0; g <= gaps; ++g) {
        for (int k = 0; k < strikes; ++k) {
            if (k > 0) d += pitch;
            if (!b.Strike(x0 + std::cos(angle) * d, y0 + std::sin(angle) * d)) {
                b.Punch();
                return;
            }
        }
        d += punch + gap;
    }
    b.Punch();
}

void PunchPatternG65(InterpreterContext& c, std::string_view text) {
    PatternBlock b(c, text);
    const std::optional<AreaGrid> area = AreaGridOf(b);
    if (!area) return;
    ZigZag(b, area->X, area->Y, area->CountY + 1, area->CountX, area->PitchX, area->PitchY, true);
    b.Punch();
}

void PunchPatternG66(InterpreterContext& c, std::string_view text) {
    PatternBlock b(c, text);
    const std::optional<AreaGrid> area = AreaGridOf(b);
    if (!area) return;
    ZigZag(b, area->X, area->Y, area->CountX + 1, area->CountY, area->PitchY, area->PitchX, false);
    b.Punch();
}

void PunchPatternG63(InterpreterContext& c, std::string_view text) {
    PatternBlock b(c, text);
    const Rectangle r = RectangleOf(b);
    if (r.SizeX > r.Length) {
        b.Say(kMsgPunchLongerThanOutline);
        return;
    }
    if (r.SizeX == 0 || r.SizeY == 0) {
        b.Say(kMsgPatternOutOfRange);
        return;
    }
    int ny = PatternBlock::CountOf((r.Height - 2 * r.SizeY - 2 * r.Margin) / r.SizeY);
    int nx = ny <= 0 ? 0 : PatternBlock::CountOf(r.Length / r.SizeX);
    if (nx <= 0) {
        b.Say(kMsgPatternOutOfRange);
        return;
    }
    float x = b.X0() + r.SignX * r.SizeX / 2;
    float y = b.Y0() + r.SignY * r.SizeY / 2;
    const float px = r.SignX * (r.Length - r.SizeX) / static_cast<float>(nx);
    const float py = r.SignY * (r.Height - 3 * r.SizeY - 2 * r.Margin) / static_cast<float>(ny);
    const float jump = r.SignY * (r.SizeY + r.Margin);
    ++nx;
    ++ny;
    b.Edge(nx, x, y, px, 0);
    y += jump;
    b.Edge(ny, x, y, 0, py);
    y += jump;
    b.Edge(nx, x, y, -px, 0);
    y -= jump;
    b.Edge(ny, x, y, 0, -py);
    y -= jump;
    b.Move(x, y);
    b.Punch();
}

void PunchPatternG64(InterpreterContext& c, std::string_view text) {
    PatternBlock b(c, text);
    const Rectangle r = RectangleOf(b);
    if (r.SizeY > r.Height) {
        b.Say(kMsgPunchTallerThanOutline);
        return;
    }
    if (r.SizeX == 0 || r.SizeY == 0) {
        b.Say(kMsgPatternOutOfRange);
        return;
    }
    int ny = PatternBlock::CountOf(r.Height / r.SizeY);
    int nx = ny <= 0 ? 0 : PatternBlock::CountOf((r.Length - 2 * r.SizeX - 2 * r.Margin) / r.SizeX);
    if (nx <= 0) {
        b.Say(kMsgPatternOutOfRange);
        return;
    }
    float x = b.X0() + r.SignX * r.SizeX / 2;
    float y = b.Y0() + r.SignY * r.SizeY / 2;
    const float px = r.SignX * (r.Length - 3 * r.SizeX - 2 * r.Margin) / static_cast<float>(nx);
    const float py = r.SignY * (r.Height - r.SizeY) / static_cast<float>(ny);
    const float jump = r.SignX * (r.SizeX + r.Margin);
    ++nx;
    ++ny;
    b.Edge(ny, x, y, 0, py);
    x += jump;
    b.Edge(nx, x, y, px, 0);
    x += jump;
    b.Edge(ny, x, y, 0, -py);
    x -= jump;
    b.Edge(nx, x, y, -px, 0);
    x -= jump;
    b.Move(x, y);
    b.Punch();
}

}  // namespace trunovo::interpreter
