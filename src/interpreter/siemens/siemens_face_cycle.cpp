// CYCLE71 of siemens_pocket_cycles.h: face milling in parallel lines.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/moves/coordinate_transform.h"
#include "interpreter/siemens/siemens_cycle_fields.h"
#include "interpreter/siemens/siemens_cycle_moves.h"
#include "interpreter/siemens/siemens_pocket_cycles.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

namespace {

// The face: its corner and signed sides in the frame turned about its
// middle, the run-in before and run-out after each line, the lines.
struct SiemensFace {
    CycleFrame Frame;
    float Reference = 0, Safety = 0;
    DepthPassPlan Passes;
    bool Finishing = false;
    int Strategy = 1;
    Point2 Corner;
    float Length = 0, Width = 0;
    float SignX = 1, SignY = 1;
    float RunIn = 0, RunOut = 0;
    int Lines = 0;       // n: lines 0 ... n
    float Spacing = 0;   // w
};

// The machining and the strategy: one character, roughing for "1" or an
// empty code and strategy 1; two, the strategy first and the machining
// second (2 finishing).
void ReadFaceCode(const std::string& code, SiemensFace& f) {
    if (code.size() < 2) {
        f.Finishing = !(code.empty() || code == "1");
        f.Strategy = 1;
        return;
    }
    f.Finishing = code[1] == '2';
    f.Strategy = code[0] - '0';
}

// One line along the frame's X axis (along Y when `alongY`): from the
// run-in down to the pass's depth, then at feed over the face to the
// run-out.
void CutFaceStroke(CycleFrameMoves& m, const SiemensFace& f, int j, float t, bool alongY) {
    const Point2 p = f.Corner;
    const float across = static_cast<float>(j) * f.Spacing;
    if (!alongY) m.MoveTo(p.X - f.RunIn * f.SignX, p.Y + across * f.SignY);
    else m.MoveTo(p.X + across * f.SignX, p.Y - f.RunIn * f.SignY);
    m.ZTo(f.Reference - t);
    m.Rapid(false);
    for (int twice = 0; twice < 2; ++twice) {
        if (!alongY) m.MoveTo(p.X, m.Y());
        else m.MoveTo(m.X(), p.Y);
    }
    if (!alongY) m.MoveTo(p.X + f.Length + f.SignX * f.RunOut, m.Y());
    else m.MoveTo(m.X(), p.Y + f.Width + f.SignY * f.RunOut);
}

// Strategy 1 and 2 lines all run one way, with a return over the face;
// 3 and 4 cut a line forth, step over, cut the next one back. Any other
// strategy cuts nothing. A runner call queues one line (or a pair).
CyclePasses SiemensFacePasses(InterpreterContext& c, SiemensFace f) {
    CycleFrameMoves m(c, f.Frame, f.Corner);
    const Point2 p = f.Corner;
    m.Rapid(true);
    m.ZTo(f.Reference + f.Safety);
    m.MoveTo(p);
    m.ZTo(f.Reference);
    m.ZTo(f.Reference);
    const bool alongY = f.Strategy == 2 || f.Strategy == 4;
    for (int k = f.Finishing ? f.Passes.Count : 1; k <= f.Passes.Count; ++k) {
        const float t = f.Passes.DepthOf(k);
        if (f.Strategy == 1 || f.Strategy == 2) {
            m.Rapid(true);
            for (int j = 0; j <= f.Lines; ++j) {
                CutFaceStroke(m, f, j, t, alongY);
                // Up, and back over the face at the reference plane.
                m.Rapid(true);
                m.ZTo(f.Reference);
                if (!alongY) m.MoveTo(p.X, m.Y());
                else m.MoveTo(m.X(), p.Y);
                co_yield kPassQueued;
            }
        } else if (f.Strategy == 3 || f.Strategy == 4) {
            m.Rapid(true);
            // Counted in lines rather than compared in lengths: n spacings
            // make the side exactly, however the spacing rounds.
            int j = 0;
            do {
                CutFaceStroke(m, f, j, t, alongY);
                ++j;
                if (j <= f.Lines) {
                    const float next = static_cast<float>(j) * f.Spacing;
                    if (!alongY) {
                        m.MoveTo(m.X(), p.Y + next * f.SignY);
                        m.MoveTo(p.X - f.RunIn * f.SignX, m.Y());
                    } else {
                        m.MoveTo(p.X + next * f.SignX, m.Y());
                        m.MoveTo(m.X(), p.Y - f.RunIn * f.SignY);
                    }
                    ++j;
                }
                co_yield kPassQueued;
            } while (j < f.Lines);
            m.ZTo(f.Reference);
            m.MoveTo(p);
        }
    }
    // The safety distance above the reference plane: taken as a height of
    // its own it would lie below a reference plane above 0.
    m.FinishAt(f.Reference + f.Safety);
}

}  // namespace

void GenerateCycle71(InterpreterContext& c) {
    InterpreterState& s = c.State;
    TSiemensCYCLE71& r = s.Cycle71;
    const float R = c.Host.Values().CutterRadius;
    if (!FieldGiven(r.P[10])) r.P[10] = shared::NumberStyle{}.Fixed(R);
    SiemensFace f;
    f.Reference = FieldValue(c, r.P[1]);
    f.Safety = FieldValue(c, r.P[2]);
    f.Corner = {FieldValue(c, r.P[4]), FieldValue(c, r.P[5])};
    f.Length = FieldValue(c, r.P[6]);
    f.Width = FieldValue(c, r.P[7]);
    f.Frame.Centre = TransformPointXY(s, c.Cycle, f.Corner.X + f.Length / 2, f.Corner.Y + f.Width / 2);
    f.Frame.AngleDegrees = FieldValue(c, r.P[8]);
    ReadFaceCode(r.P[14], f);
    f.SignX = f.Length >= 0 ? 1.0f : -1.0f;
    f.SignY = f.Width >= 0 ? 1.0f : -1.0f;
    f.RunIn = FieldValue(c, r.P[11]);
    f.RunOut = FieldValue(c, r.P[15]);
    if (!(R > 0)) {
        ShowCycleMessage(c, kMsgCycleToolDoesNotFit);
        return;
    }
    // The width step: at most the cutter's diameter, 0.8 of it when left
    // at 0 or larger.
    float step = FieldValue(c, r.P[10]);
    if (step == 0 || step > 2 * R) step = 0.8f * 2 * R;
    const float fullDepth = std::fabs(f.Reference - FieldValue(c, r.P[3]));
    const float depth = f.Finishing ? fullDepth : fullDepth - FieldValue(c, r.P[12]);
    const std::optional<DepthPassPlan> passes = PlanDepthPasses(depth, FieldValue(c, r.P[9]));
    const bool alongY = f.Strategy == 2 || f.Strategy == 4;
    const float across = alongY ? f.Length : f.Width;
    const float ratio = std::fabs(across / step);
    if (!passes || !(ratio <= kMostSiemensCyclePasses)) {
        ShowCycleMessage(c, kMsgCycleOutOfRange);
        return;
    }
    f.Passes = *passes;
    if (RefuseUpwardCycle(c, depth) || RefuseCycleBeyondTravel(c, f.Length, f.Width, depth) ||
        RefuseTinyStepOver(c, std::fabs(step) / R * 100))
        return;
    f.Lines = std::abs(shared::RoundHalfEven(across / step)) + 1;
    f.Spacing = std::fabs(across / static_cast<float>(f.Lines));
    StartCycle(c, SiemensFacePasses(c, std::move(f)));
}

}  // namespace trunovo::interpreter
