// The text form of the move queue: one row per kind of line, and the
// agreement of a step's fields with the numbers read back from its text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "interpreter/reader/command_words.h"
#include "interpreter/reader/command_writer.h"
#include "motion/queue/move_queue.h"
#include "motion_steps_fixture.h"
#include "shared/text/word_reader.h"

namespace trunovo::motion {

using namespace interpreter;
namespace {

using Lines = std::vector<std::string>;
using testing::MotionStepsFixture;

// Sets seven fields and leaves RawFeed at its default. The one row that needs a typed feed sets
// RawFeed itself after calling this.
StepEntry Step(bool rapid, bool boundary, float x, float y, float z, int line, float feed) {
    StepEntry s;
    s.Rapid = rapid;
    s.Boundary = boundary;
    s.X = x;
    s.Y = y;
    s.Z = z;
    s.Line = line;
    s.Feed = feed;
    return s;
}

// Wraps the step's single text in a list, so that a step row compares in the same way as a command
// of several lines. The default number style gives the three decimals seen in the rows, and raw is
// handed on unchanged as the feed's typed text.
Lines StepLine(const StepEntry& step, std::string_view raw = {}) {
    return {StepText(step, shared::NumberStyle{}, raw)};
}

// Runs the callback against a writer whose sink appends each finished line, so the result holds
// the command word and its values in the order they were written. No queue takes part. The sink
// refers to the local list, so the writer must not be used after this returns.
Lines Written(const std::function<void(CommandWriter&)>& write) {
    Lines lines;
    shared::NumberStyle numbers;
    CommandWriter writer([&](const std::string& line) { lines.push_back(line); }, numbers);
    write(writer);
    return lines;
}

// A post-processing run at line 4, feed 100, with the arc about (10, 0, 0)
// in the plane given; the tool comes from (15, 3, 1) to (10, -5, -2).
Lines PostProcessedArc(char plane, float start, float end) {
    // The feed of 100 is not set here: the rows rely on the state the fixture starts with.
    // Changing that default changes the expected text of each ARC row.
    MotionStepsFixture f;
    f.Switches().PostProcess = true;
    f.state.CurrentLine = 4;
    f.state.ArcCentre = {10, 0, 1};
    f.state.PreviousPosition = {15, 3, 1};
    f.state.ToolPosition = {10, -5, -2};
    // The letter is only a key: 'X' picks XY, 'Z' picks XZ and 'Y' picks YZ. Another letter would
    // leave all three flags false.
    f.state.PlaneXY = plane == 'X';
    f.state.PlaneXZ = plane == 'Z';
    f.state.PlaneYZ = plane == 'Y';
    // The tool's three coordinates differ, so the next to last line of an ARC row shows which axis
    // was taken: -2 (Z) in XY, -5 (Y) in ZX and 10 (X) in YZ. That is the coordinate the plane
    // leaves out. The last line is the radius, 5.
    f.steps.ArcMove(start, end, 5, 5, -2);
    return f.Lines();
}

Lines LinkedArcWithMorrel() {
    MotionStepsFixture f;
    f.Switches().MachineLink1 = true;
    f.state.ArcCentre = {10, 0, 0};
    // X lies half a hundredth past 10, and the row expects X1000. The Morrel line counts in
    // hundredths without a decimal point: Y -5 becomes Y-500 and the radius 5 becomes R500.
    f.state.ToolPosition = {10.005f, -5, 0};
    f.steps.ArcMove(0, -1.5707964f, 5, 5, 0);
    const Lines all = f.Lines();
    // Keeps only the command word and its one value line, which come after the arc's chords. The
    // subtraction needs at least two lines in the list.
    return {all.end() - 2, all.end()};
}

// The text is made by a function rather than stored, so each case runs inside the loop below,
// under its own trace. The whole list is compared, so a missing, extra or misplaced line fails as
// well as a wrong number.
struct TextCase {
    const char* name;
    std::function<Lines()> make;
    Lines expected;
};

// Step coordinates and many command values are right-aligned to 8 characters with three decimals,
// so 10 becomes two spaces and "10.000". Whole numbers such as tools and lines have no padding.
// Dwells and datum shifts have decimals but no padding, and the datum updates have two decimals.
// The spaces in the expected strings are therefore part of the format.
TEST(MoveQueueText, OneRowPerKindOfLine) {
    const std::vector<TextCase> cases = {
        {"feed step", [] { return StepLine(Step(false, false, 10, -2.5f, 0, 12, 100)); },
         {"*X  10.000Y  -2.500Z   0.000L12F 100.000"}},
        {"feed step on a block boundary", [] { return StepLine(Step(false, true, 10, -2.5f, 0, 12, 100)); },
         {"**X  10.000Y  -2.500Z   0.000L12F 100.000"}},
        {"rapid step", [] { return StepLine(Step(true, false, 0, 0, 25, 0, 500)); },
         {"!X   0.000Y   0.000Z  25.000L0F 500.000"}},
        {"rapid step on a block boundary", [] { return StepLine(Step(true, true, 0, 0, 25, 0, 500)); },
         {"!!X   0.000Y   0.000Z  25.000L0F 500.000"}},
        {"a value wider than 8 is written whole",
         [] { return StepLine(Step(false, false, -1234.5678f, 12345.5f, 0, 3, 20000)); },
         {"*X-1234.568Y12345.500Z   0.000L3F20000.000"}},
        {"an arc's rapid step carries the rapid rate as typed",
         [] {
             // The numeric feed is 0 on purpose: the text must end in F5000, exactly as typed,
             // with neither padding nor decimals, which shows that Feed was not used.
             StepEntry s = Step(true, false, 1, 2, 3, 7, 0);
             s.RawFeed = 1;
             return StepLine(s, "5000");
         },
         {"!X   1.000Y   2.000Z   3.000L7F5000"}},
        {"FEED CHANGE", [] { return Written([](CommandWriter& w) { w.AddFeedChange(250); }); },
         {"FEED CHANGE", " 250.000"}},
        {"NEW SPINDLE SPEED", [] { return Written([](CommandWriter& w) { w.AddNewSpindleSpeed(1200); }); },
         {"NEW SPINDLE SPEED", "1200"}},
        {"MAX SPINDLE SPEED", [] { return Written([](CommandWriter& w) { w.AddMaxSpindleSpeed(3000); }); },
         {"MAX SPINDLE SPEED", "3000"}},
        {"TOOL NUMBER", [] { return Written([](CommandWriter& w) { w.AddToolNumber(0); }); }, {"TOOL NUMBER", "0"}},
        {"Z LENGTH OFFSET", [] { return Written([](CommandWriter& w) { w.AddZLengthOffset(3); }); },
         {"Z LENGTH OFFSET", "3"}},
        {"TOOL DIAM OFFSET", [] { return Written([](CommandWriter& w) { w.AddToolDiamOffset(12); }); },
         {"TOOL DIAM OFFSET", "12"}},
        {"TOOL CHANGE", [] { return Written([](CommandWriter& w) { w.AddToolChange(17); }); }, {"TOOL CHANGE", "17"}},
        {"DWELL", [] { return Written([](CommandWriter& w) { w.AddDwell(2.5f); }); }, {"DWELL", "2.500"}},
        {"LORVANE DWELL: the text may hold step marks",
         [] { return Written([](CommandWriter& w) { w.AddLorvaneDwell(3, "Watch the *chip*!", 9); }); },
         {"LORVANE DWELL", "3.000", "Watch the *chip*!", "9"}},
        {"MCODE", [] { return Written([](CommandWriter& w) { w.AddMcode("SPINDLE ON", "M03", 5); }); },
         {"MCODE", "SPINDLEON", "M03", "5"}},
        {"DATUMSHIFT", [] { return Written([](CommandWriter& w) { w.AddDatumShift(12.5f, -3, 8); }); },
         {"DATUMSHIFT", "12.500", "-3.000", "8"}},
        {"DATUMSHIFT cancelled", [] { return Written([](CommandWriter& w) { w.AddDatumShiftCancel(9); }); },
         {"DATUMSHIFT", "0", "0", "9"}},
        {"DATUMX UPDATE", [] { return Written([](CommandWriter& w) { w.AddDatumXUpdate(4); }); },
         {"DATUMX UPDATE", "4.00"}},
        {"DATUMY UPDATE", [] { return Written([](CommandWriter& w) { w.AddDatumYUpdate(-1.25f); }); },
         {"DATUMY UPDATE", "-1.25"}},
        {"CALLSUBPROGRAM",
         [] { return Written([](CommandWriter& w) { w.AddCallSubprogram("C:\\Cnc\\L10.cnc", 22); }); },
         {"CALLSUBPROGRAM", "C:\\Cnc\\L10.cnc", "22"}},
        {"RETURNTOMAINPROGRAM", [] { return Written([](CommandWriter& w) { w.AddReturnToMainProgram(); }); },
         {"RETURNTOMAINPROGRAM"}},
        {"DRAWBARACTIVE", [] { return Written([](CommandWriter& w) { w.AddDrawbarActive(40); }); },
         {"DRAWBARACTIVE", "  40.000"}},
        {"PAUSE PROGRAM L", [] { return Written([](CommandWriter& w) { w.AddPauseProgram(31); }); },
         {"PAUSE PROGRAM L31"}},
        {"STOP ALL MOVEMENT, rewinding", [] { return Written([](CommandWriter& w) { w.AddStopAllMovement(true); }); },
         {"STOP ALL MOVEMENT", "REWIND TAPE"}},
        {"STOP ALL MOVEMENT, leaving", [] { return Written([](CommandWriter& w) { w.AddStopAllMovement(false); }); },
         {"STOP ALL MOVEMENT", "LEAVE TAPE"}},
        {"COMMANDACTIVE", [] { return Written([](CommandWriter& w) { w.AddCommandActive(); }); }, {"COMMANDACTIVE"}},
        {"SIEMENSDATUMACTIVE", [] { return Written([](CommandWriter& w) { w.AddSiemensDatum(true); }); },
         {"SIEMENSDATUMACTIVE"}},
        {"SIEMENSDATUMNOTACTIVE", [] { return Written([](CommandWriter& w) { w.AddSiemensDatum(false); }); },
         {"SIEMENSDATUMNOTACTIVE"}},
        {"CSS ON", [] { return Written([](CommandWriter& w) { w.AddCss(true); }); }, {"CSS ON"}},
        {"CSS OFF", [] { return Written([](CommandWriter& w) { w.AddCss(false); }); }, {"CSS OFF"}},
        {"END OF THREADING", [] { return Written([](CommandWriter& w) { w.AddEndOfThreading(); }); },
         {"END OF THREADING"}},
        {"PGM CALL", [] { return Written([](CommandWriter& w) { w.AddPgmCall(); }); }, {"PGM CALL"}},
        {"END OF SUB", [] { return Written([](CommandWriter& w) { w.AddEndOfSub(); }); }, {"END OF SUB"}},
        {"FEED PER REV", [] { return Written([](CommandWriter& w) { w.AddFeedPerRev(); }); }, {"FEED PER REV"}},
        {"FEED PER MM", [] { return Written([](CommandWriter& w) { w.AddFeedPerMm(); }); }, {"FEED PER MM"}},
        {"THREADING, post-processed cycle",
         [] { return Written([](CommandWriter& w) { w.AddThreadCycle({-1, 20, 18.5f, -30, 1.5f, 800}); }); },
         {"THREADING", "-1", "  20.000", "  18.500", " -30.000", "   1.500", "800"}},
        {"THREADING, linked pass",
         [] { return Written([](CommandWriter& w) { w.AddThreadPass({1, 0.25f, -1, -30, 1.5f, 800, 19.5f, 2}); }); },
         {"THREADING", "1", "   0.250", "-1", " -30.000", "   1.500", "800", "  19.500", "   2.000"}},
        {"FAST linear block",
         [] {
             MotionStepsFixture f;
             f.Switches().PostProcess = true;
             f.state.RapidMove = 1;
             f.state.CurrentLine = 6;
             f.steps.LinearMove(true, 10, 20, -1.5f);
             return f.Lines();
         },
         {"FAST TRAVERSE", "FASTLINEAR", "  10.000", "  20.000", "  -1.500", "5000", "6"}},
        {"FEED linear block in a lathe cycle carries the cycle's line",
         [] {
             MotionStepsFixture f;
             f.Switches().MachineLink = true;
             f.state.FeedRate = 0.2f;
             f.state.CurrentLine = 6;
             f.state.CycleLine = 2;
             f.state.StockRemovalState[interpreter::kG71] = 1;
             f.steps.LinearMove(true, 10, 0, -1.5f);
             return f.Lines();
         },
         {"FEED CHANGE", "   0.200", "FEEDLINEAR", "  10.000", "   0.000", "  -1.500", "   0.200", "2"}},
        {"ARC in XY, clockwise", [] { return PostProcessedArc('X', 0, -1.5707964f); },
         {"ARC", "FEED", "XYPLANE CW", "   0.000", "  -1.571", "  10.000", "   0.000", " 100.000", "4", "  -2.000",
          "   5.000"}},
        {"ARC in XY, anticlockwise", [] { return PostProcessedArc('X', 0, 1.5707964f); },
         {"ARC", "FEED", "XYPLANE ANTI_CW", "   0.000", "   1.571", "  10.000", "   0.000", " 100.000", "4",
          "  -2.000", "   5.000"}},
        {"ARC in XY, a full circle ends a whole turn from its start", [] { return PostProcessedArc('X', 1, 1); },
         {"ARC", "FEED", "XYPLANE CW", "   1.000", "  -5.283", "  10.000", "   0.000", " 100.000", "4", "  -2.000",
          "   5.000"}},
        {"ARC in ZX, clockwise", [] { return PostProcessedArc('Z', 3, 1); },
         {"ARC", "FEED", "ZXPLANE CW", "   3.000", "   1.000", "  10.000", "   1.000", " 100.000", "4", "  -5.000",
          "   5.000"}},
        {"ARC in ZX, anticlockwise", [] { return PostProcessedArc('Z', 1, 3); },
         {"ARC", "FEED", "ZXPLANE ANTI_CW", "   1.000", "   3.000", "  10.000", "   1.000", " 100.000", "4",
          "  -5.000", "   5.000"}},
        {"ARC in YZ, clockwise", [] { return PostProcessedArc('Y', 3, 1); },
         {"ARC", "FEED", "ZYPLANE CW", "   3.000", "   1.000", "   0.000", "   1.000", " 100.000", "4", "  10.000",
          "   5.000"}},
        {"ARC in YZ, anticlockwise", [] { return PostProcessedArc('Y', 1, 3); },
         {"ARC", "FEED", "ZYPLANE ANTI_CW", "   1.000", "   3.000", "   0.000", "   1.000", " 100.000", "4",
          "  10.000", "   5.000"}},
        {"Morrel line after the chords", LinkedArcWithMorrel,
         {"MORREL MACHINE MOVE", "G02X1000Y-500I0K1000R500F100"}},
    };
    // EXPECT lets the remaining cases run after a failure, and the trace adds the case's name to
    // the message.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make(), c.expected);
    }
}

// Every command word of the table has a builder, and each builder writes
// as many value lines as the table says.
TEST(MoveQueueText, EveryCommandWordIsBuiltWithItsValueLines) {
    // Builders that share a word are called once: STOP ALL MOVEMENT is the same word for both
    // settings, and a cancelled datum shift is still DATUMSHIFT. The Siemens datum and CSS calls
    // appear twice because their flag changes the word itself.
    const Lines all = Written([](CommandWriter& w) {
        w.AddFeedChange(1);
        w.AddNewSpindleSpeed(1);
        w.AddMaxSpindleSpeed(1);
        w.AddToolNumber(1);
        w.AddZLengthOffset(1);
        w.AddToolDiamOffset(1);
        w.AddToolChange(1);
        w.AddDwell(1);
        // The text is itself a command word, as is the subprogram name "TOOL CHANGE" below. Both
        // must be passed over as values.
        w.AddLorvaneDwell(1, "DWELL", 1);
        w.AddMcode("X", "M08", 1);
        w.AddDatumShift(1, 1, 1);
        w.AddDatumXUpdate(1);
        w.AddDatumYUpdate(1);
        w.AddCallSubprogram("TOOL CHANGE", 1);
        w.AddReturnToMainProgram();
        w.AddDrawbarActive(1);
        w.AddPauseProgram(1);
        w.AddStopAllMovement(true);
        w.AddCommandActive();
        w.AddSiemensDatum(true);
        w.AddSiemensDatum(false);
        w.AddCss(true);
        w.AddCss(false);
        w.AddEndOfThreading();
        w.AddPgmCall();
        w.AddEndOfSub();
        w.AddFeedPerRev();
        w.AddFeedPerMm();
        // Only the cycle form of THREADING belongs in this list, since the walk uses the table's
        // one count for the word. The linked pass writes more values and is checked by itself at
        // the end.
        w.AddThreadCycle({});
    });
    // Walk the lines as a consumer does: a word, then its values (which may
    // look like words: they are skipped, never classified).
    std::set<std::string_view> built;
    // The table alone drives the step: FEED CHANGE at index 0 has one value, so the next word is
    // looked for at index 2. A wrong count would make the walk read a value as a word.
    for (std::size_t k = 0; k < all.size();) {
        const std::optional<CommandWord> word = FindCommandWord(all[k]);
        // This has to be an ASSERT: the lines below dereference the result, and without a word
        // there is no count to go on with.
        ASSERT_TRUE(word.has_value()) << all[k];
        // Stores the table's text and not the line, because PAUSE PROGRAM L has its number on the
        // same line. The set holds views, so that text must outlive the local word.
        built.insert(word->Text);
        k += 1 + static_cast<std::size_t>(word->ValueLines);
    }
    // Checks the other direction: a word added to the table fails here until its builder is called
    // above.
    for (const CommandWord& word : kCommandWords) EXPECT_TRUE(built.count(word.Text)) << word.Text;
    // One line for the word plus the linked form's own count. The linked row in the first test
    // shows eight values, so nine lines.
    EXPECT_EQ(Written([](CommandWriter& w) { w.AddThreadPass({}); }).size(), 1u + kThreadingLinkValueLines);
}

// The number a reader takes from a step's text.
float ReadBack(char letter, const std::string& text) {
    // A new reader for each call, so no reading can depend on the one before it.
    shared::WordReader words;
    return words.WordValue(letter, text);
}

// Compares two routes to the same float: rounding the value directly, and writing the unrounded
// value as text and parsing it. Equality is exact, with no tolerance, because a step kept as
// numbers must match one read back from its line.
TEST(MoveQueueText, QuantisedFieldsEqualTheNumbersReadFromTheirText) {
    // The fixed seed repeats the same run with a given standard library. The distributions'
    // results may differ between libraries.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> workRange(-6000.0f, 6000.0f);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_int_distribution<int> milli(-5'000'000, 5'000'000);
    std::uniform_int_distribution<int> places(0, 6);
    for (int i = 0; i < 100'000; ++i) {
        float value = 0;
        switch (i % 4) {
            case 0: value = workRange(random); break;
            // For example 1234 gives 1.234 + 0.0005 = 1.2345, halfway between two values at three
            // places. Float rounding puts it slightly to one side, and both routes must agree on
            // which.
            case 1: value = static_cast<float>(milli(random)) / 1000.0f + 0.0005f; break;  // near ties
            case 2: {
                // Random bits reach magnitudes the ranges above do not, from subnormal to huge.
                // Infinities and NaN are replaced, as NaN would never compare equal.
                const std::uint32_t pattern = bits(random);
                std::memcpy(&value, &pattern, sizeof value);
                if (!std::isfinite(value)) value = 1.0f;
                break;
            }
            // Odd sixteenths are exact in binary and end in a 5 at the fourth decimal: 1/16 is
            // 0.0625, a true tie at three places.
            default: value = static_cast<float>(milli(random)) / 16.0f; break;  // exact binary ties
        }
        // Both tie cases fall on odd i, so they always get the three places they were built for.
        // Even i draws from 0 to 6 places.
        const int decimals = i % 2 ? 3 : places(random);
        const shared::NumberStyle numbers{decimals};
        // The negated value tests rounding on the other side of zero, and the third brings in
        // digits that seldom end at the chosen place.
        const StepEntry raw = Step(false, false, value, -value, value / 3, i, value);
        const StepEntry field = Step(false, false, QuantiseToPlaces(raw.X, decimals), QuantiseToPlaces(raw.Y, decimals),
                                     QuantiseToPlaces(raw.Z, decimals), i, QuantiseToPlaces(raw.Feed, decimals));
        // The text must come from the unrounded step. Writing the rounded one would hide a
        // difference between the two ways of rounding.
        const std::string text = StepText(raw, numbers);
        ASSERT_EQ(field.X, ReadBack('X', text)) << text << " decimals " << decimals;
        ASSERT_EQ(field.Y, ReadBack('Y', text)) << text;
        ASSERT_EQ(field.Z, ReadBack('Z', text)) << text;
        ASSERT_EQ(field.Feed, ReadBack('F', text)) << text;
        // Writing the field again gives the same text.
        ASSERT_EQ(StepText(field, numbers), text);
    }
}

TEST(MoveQueueText, TheQueueKeepsQuantisedStepsAndTextLines) {
    MotionStepsFixture f;
    f.state.RapidMove = 0;
    f.state.FeedRate = 123.45678f;
    // The first queued step is the line's start point, so its Y of 1.00049 is expected as 1.0. The
    // values sit just under a rounding limit: 0.0004 must become 0.
    f.steps.InterpolateMillingLine({0.0004f, 1.00049f, 2.0005f}, {0.0004f, 3.00049f, 2.0005f});
    // The leading star is also the mark of a feed step. The entry must still be kept as text, with
    // its line unchanged.
    f.steps.AddMoveCommand("* a lesson text is a text line");
    // Each step takes one entry, and the text line accounts for the one extra.
    ASSERT_EQ(f.queue.Count(), f.Steps().size() + 1);
    const StepEntry& first = f.queue.Entry(0).Step;
    EXPECT_EQ(first.X, 0.0f);
    EXPECT_EQ(first.Y, 1.0f);
    EXPECT_EQ(first.Z, 2.0f);  // 2.0005 is just below the tie as a float
    EXPECT_EQ(first.Feed, 123.457f);
    EXPECT_EQ(f.queue.Entry(f.queue.Count() - 1).Kind, EntryKind::Text);
    EXPECT_EQ(f.queue.Line(f.queue.Count() - 1), "* a lesson text is a text line");
    // An index one past the last entry gives an empty line.
    EXPECT_EQ(f.queue.Line(f.queue.Count()), "");

    const std::size_t before = f.queue.Count();
    f.queue.DeleteHead();
    EXPECT_EQ(f.queue.Count(), before - 1);
    f.queue.Clear();
    f.queue.DeleteHead();  // nothing to delete
    EXPECT_TRUE(f.queue.Empty());
}

}  // namespace
}  // namespace trunovo::motion
