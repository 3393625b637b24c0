#include "interpreter/heidenhain/heidenhain_helix_turns.h"

#include <cmath>
#include <optional>

#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

constexpr float kFullTurn = 360;
// An angle this close to whole turns is that many turns (a float IPA+720
// is exactly 720, but a scaled or summed one may not be).
constexpr float kTurnTolerance = 1e-3f;

// The pieces the degrees make: whole turns, the last of them perhaps part
// of a turn; 1 for a turn or less.
int PiecesOf(float degrees) {
    const float turns = std::fabs(degrees) / kFullTurn;
    if (!(turns > 1 + kTurnTolerance)) return 1;
    return static_cast<int>(std::ceil(turns - kTurnTolerance));
}

}  // namespace

float ConversationalPolarSweep(InterpreterContext& c, const std::string& line, int lineClass) {
    if (lineClass != shared::kLinePolarCircle || !shared::Contains(line, "IPA")) return 0;
    return std::fabs(ReadWord(c.Words, 'A', line).value_or(0.0f));
}

float IsoPolarSweep(InterpreterContext& c, const std::string& line, bool absoluteBefore) {
    const std::string& code = c.State.ModalMotionCode;
    if (code != "G12" && code != "G13" && code != "G15") return 0;
    const std::optional<float> h = ReadWord(c.Words, 'H', line);
    if (!h || IsAbsoluteWord('H', line, absoluteBefore ? 1 : 0)) return 0;
    return std::fabs(*h);
}

bool ExceedsHelixTurns(float degrees) { return std::fabs(degrees) / kFullTurn > kMostHelixTurns; }

void RecordWholeHelixTurns(InterpreterState& s, const Point3& start, float degrees) {
    const shared::MachineState& kept = s.Snapshot.Machine;
    const int pieces = PiecesOf(degrees);
    if (pieces <= 1 || !kept.PlaneXY) return;
    if (kept.BlockMotionCode != "G02" && kept.BlockMotionCode != "G03") return;
    const float perDegree = (kept.ToolPosition.Z - start.Z) / std::fabs(degrees);
    for (int turn = 1; turn < pieces; ++turn) {
        const Point3 back{start.X, start.Y, start.Z + perDegree * kFullTurn * static_cast<float>(turn)};
        RecordContourMove(s, kept.BlockMotionCode, back, kept.ArcCentre);
    }
}

}  // namespace trunovo::interpreter
