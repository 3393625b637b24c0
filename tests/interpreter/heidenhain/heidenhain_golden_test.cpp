// Golden runs of small Heidenhain conversational programs through the
// runner, one runner call at a time. Each folder under cases/ named
// heidenhain_* holds program.hei, optionally setup.txt (lines "MIRROR X",
// "MIRROR Y", "TOOL RADIUS <r>"), and expected.txt:
//   for every block "BLOCK L<line>" (the line it started on),
//   "RECORDED <code> X.. Y.. Z.." (and for an arc "I.. J.. K..", its
//   centre) for every move it recorded (the last one is the look-ahead's
//   and is not replayed), every line it
//   handed on as the line sink writes it ("FEED X.. Y.. Z..", "ARC CW
//   C<centre> R<radius> TO <end>", command lines), and "START X.. Y.. Z.."
//   with the point the next block starts from;
//   then "POSITION X.. Y.. Z.." with where the tool ended.
// Values are written with 3 decimals.
// TRUNOVO_REGENERATE_GOLDEN rewrites expected.txt (see golden_file.h).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interpreter/heidenhain/heidenhain_test_fixture.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/state/golden_file.h"
#include "platform/text_file.h"
#include "shared/text/number_parse.h"

namespace trunovo::interpreter {
namespace {

using testing::HeidenhainFixture;

std::string Value3(float v) { return shared::NumberStyle{}.Fixed(std::fabs(v) < 5e-4f ? 0.0f : v); }

std::string PointText(const Point3& p) { return "X" + Value3(p.X) + " Y" + Value3(p.Y) + " Z" + Value3(p.Z); }

// A recorded move with its values to 3 decimals (a recorded line carries 7,
// whose last digits are the float arithmetic's); the centre only for an arc
// (a straight move carries whatever centre was last left).
std::string RecordedText(const std::string& move) {
    shared::WordReader words;
    std::string code;
    words.WordText('G', move, code);
    std::string text = "RECORDED G" + code;
    const bool arc = code == "02" || code == "03";
    for (char letter : {'X', 'Y', 'Z', 'I', 'J', 'K'}) {
        if (!arc && (letter == 'I' || letter == 'J' || letter == 'K')) continue;
        text += std::string(" ") + letter + Value3(words.WordValue(letter, move));
    }
    return text;
}

void ApplySetup(HeidenhainFixture& f, const std::string& folder) {
    const auto lines = platform::ReadTextLines(folder + "/setup.txt");
    if (!lines) return;
    for (const std::string& line : *lines) {
        if (line == "MIRROR X") f.run.Cycle.MirrorOnX = true;
        if (line == "MIRROR Y") f.run.Cycle.MirrorOnY = true;
        if (line.rfind("TOOL RADIUS ", 0) == 0) f.run.State.ToolRadius = shared::SettingNumber(line.substr(12));
    }
}

std::string RunHeidenhainCase(const std::string& folder) {
    // A case with program.iso runs in the ISO dialect.
    const auto iso = platform::ReadTextLines(folder + "/program.iso");
    HeidenhainFixture f(iso ? shared::ControlType::HeidenHainISO1 : shared::ControlType::HeidenHain155);
    ApplySetup(f, folder);
    const auto program = iso ? iso : platform::ReadTextLines(folder + "/program.hei");
    EXPECT_TRUE(program.has_value());
    f.Program(program.value_or(std::vector<std::string>{}));

    std::vector<std::string> text;
    std::size_t shown = 0;
    // The lines handed on since the last look: what a block queued, and
    // what the runner queued after it (held commands, the program's end).
    const auto showHandedOn = [&] {
        for (; shown < f.sink.Lines.size(); ++shown) text.push_back(f.sink.Lines[shown]);
    };
    const auto traced = [&](auto record, auto replay) {
        return [&, record, replay](InterpreterContext& c) {
            showHandedOn();
            text.push_back("BLOCK L" + std::to_string(c.State.CurrentLine));
            record(c);
            for (const RecordedMove& move : c.State.RecordedMoves) text.push_back(RecordedText(RecordedMoveLine(move)));
            replay(c);
            // A cycle's later passes belong to its block.
            AfterCycle(c, [&](InterpreterContext& block) {
                showHandedOn();
                text.push_back("START " + PointText(block.State.BlockStartPoint));
            });
        };
    };
    f.run.Decoders.HeidenhainConversational = traced(RecordHeidenhainBlock, ReplayHeidenhainBlock);
    f.run.Decoders.HeidenhainIso = traced(RecordHeidenhainIsoBlock, ReplayHeidenhainIsoBlock);
    f.RunProgram();
    showHandedOn();
    text.push_back("POSITION " + PointText(f.run.State.ToolPosition));
    std::string joined;
    for (const std::string& line : text) joined += line + "\n";
    return joined;
}

class HeidenhainGoldenRun : public ::testing::TestWithParam<const char*> {};

TEST_P(HeidenhainGoldenRun, MatchesItsExpectedOutput) {
    const std::string folder = testing::kGoldenCases + "/" + GetParam();
    testing::ExpectGoldenFile(folder + "/expected.txt", RunHeidenhainCase(folder));
}

INSTANTIATE_TEST_SUITE_P(Cases, HeidenhainGoldenRun,
                         ::testing::Values("heidenhain_rounding", "heidenhain_rounding_mirrored", "heidenhain_chamfer",
                                           "heidenhain_pole_and_circle", "heidenhain_polar",
                                           "heidenhain_rect_pocket", "heidenhain_iso_rounding",
                                           "heidenhain_iso_chamfer", "heidenhain_iso_rounding_mirrored",
                                           "heidenhain_iso_polar", "heidenhain_iso_rotation",
                                           "heidenhain_iso_paraxial", "heidenhain_iso_label_section"));

}  // namespace
}  // namespace trunovo::interpreter
