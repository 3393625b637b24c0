/*
 * Finds set-up directives in program or lesson lines and writes their values into the machine
 * settings, tool table and tool library. The entry points at the end hand lines to Directives,
 * whose HeaderLine and SetupLine recognise the keywords and pass the line to one helper per
 * directive. Keywords are looked for in an upper-cased copy, often with blanks removed, while most
 * values are read from the line as written. A helper that finds no usable value returns without a
 * message. The blank-corner functions work apart from the class, on a target of references.
 */
#include "shared/settings/setup_directives.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/paths.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"
#include "shared/text/word_reader.h"
#include "shared/tooling/tool_position.h"

namespace trunovo::shared {

namespace {

constexpr const char* kDefaultToolName = "DRILL";
constexpr const char* kDefaultChuckName = "CHUCK";
// The length offset a size definition resets, whatever the decimals.
constexpr const char* kNoLengthOffset = "0.000";

// Where the words of each directive start (1-based), past the letters of
// its own keyword that would read as address words.
constexpr std::size_t kBilletWordsFrom = 2;
// In "[TOOLDEF T1 D10" position 7 is the "E" of DEF, so the T, L and D of the keyword are not
// taken for words.
constexpr std::size_t kToolWordsFrom = 7;
// In "[CHUCKDEF] T1" position 8 is the "E" of DEF, which leaves out the keyword's own D.
constexpr std::size_t kChuckWordsFrom = 8;
constexpr std::size_t kMoveWordsFrom = 3;
// In "[NBLOCKINCREMENT]=10" position 19 is the "1" right after the "=".
constexpr std::size_t kBlockIncrementFrom = 19;
constexpr std::size_t kBlockStartFrom = 20;

// Selects the words ToolDefinition reads: the head form takes sizes from D alone, the lesson form
// from R, I, J, A and D.
enum class ToolDefForm { ProgramHead, Lesson };

// The upper-cased line without any blank, in which directives are found.
std::string Compact(std::string_view line) { return RemoveBlanks(UpperAscii(line)); }

// The line from its 1-based position on; empty beyond the end.
std::string_view From(std::string_view line, std::size_t position) {
    // The result is a view into the caller's line and must not outlive it.
    return position - 1 < line.size() ? line.substr(position - 1) : std::string_view();
}

// The bracketed word a line starts with, as the lesson directives compare
// it: from the "[" that starts the text, as many characters as the position
// of the first "]" of the line as written. A text that does not start with
// "[" has none.
std::string LeadingBracketWord(std::string_view text, std::string_view written) {
    // The length comes from the written line and the characters from the text: "[MATERIAL]=X" has
    // its "]" at index 9, so ten characters are taken. A shorter text is returned whole.
    const std::size_t close = written.find(']');
    if (text.empty() || text.front() != '[' || close == std::string_view::npos) return {};
    return std::string(text.substr(0, close + 1));
}

// Everything after the line's first "="; nothing when it has none.
std::optional<std::string> AfterEquals(std::string_view line) {
    // A line that ends in "=" gives an empty string, not nothing, so a definition written that way
    // gets an empty name instead of the default one.
    const std::size_t at = line.find('=');
    if (at == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(at + 1));
}

// Cuts spaces only, not tabs. The early return covers a text of blanks alone, for which there is
// no last character to measure to.
std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A word's text read as the number it writes into the table.
float WordNumber(const std::string& text) { return ToSingle(ParseLeadingNumber(text, false).Value); }

// Applies directives to the context it is given, which must outlive it. The settings reference is
// taken from the tooling reference, so t_ has to stay declared before s_. All helpers share one
// word reader, and its WordFound has to be read before the next word is looked up.
class Directives {
public:
    explicit Directives(DirectiveContext& c) : c_(c), t_(c.Pages.Context()), s_(t_.Machine.Machine.Settings) {}

    void HeaderLine(const std::string& line, bool& libraryEmptied);
    // Every lesson directive of one line. A lesson program reads no "[CLEARTOOLS]"
    // and empties the library at its own first tool definition.
    void SetupLine(const std::string& line, bool lessonProgram, bool& firstToolDef);
    void ClearBillets(const std::vector<std::string>& lines);
    void ResetLessonBillet();

private:
    void BlockNumbering(const std::string& line, const std::string& upper);
    void BilletSizeWords(std::string_view words, bool keepBrackets);
    void BilletShiftWords(std::string_view words, bool keepBrackets);
    void GraphicsSpeed(const std::string& line);
    void Material(const std::string& line);
    void ToolDefinition(std::string_view line, ToolDefForm form);
    void ChuckDefinition(std::string_view line);
    void MoveTo(std::string_view line);
    void EmptyLibrary();
    // The tool row of a definition: its T word, 1 without one; nothing for
    // a row the table does not have.
    std::optional<int> DefinedRow(std::string_view words);
    void AddToLibrary(int row);
    bool ReadWord(char letter, std::string_view words, std::string& out, bool keepBrackets);

    DirectiveContext& c_;
    ToolingContext& t_;
    MachineSettings& s_;
    WordReader words_;
};

bool Directives::ReadWord(char letter, std::string_view words, std::string& out, bool keepBrackets) {
    return keepBrackets ? words_.WordTextKeepBrackets(letter, words, out) : words_.WordText(letter, words, out);
}

// Values are stored as text, and a missing word leaves its setting alone. "X40 Y50 Z100" gives a
// mill length 40, width 50 and depth 100; on a lathe Y overwrites the width X has just set, giving
// width 50 and length 100.
void Directives::BilletSizeWords(std::string_view words, bool keepBrackets) {
    const bool lathe = t_.Lathe();
    std::string value;
    // A lathe's billet is a bar: X and Y are its diameter, Z its length.
    if (ReadWord('X', words, value, keepBrackets)) (lathe ? s_.EditBilletWidth : s_.EditBilletLength) = value;
    if (ReadWord('Y', words, value, keepBrackets)) s_.EditBilletWidth = value;
    if (ReadWord('Z', words, value, keepBrackets)) (lathe ? s_.EditBilletLength : s_.EditBilletDepth) = value;
}

// Unlike the sizes, the shifts keep the same axis on a lathe and a mill.
void Directives::BilletShiftWords(std::string_view words, bool keepBrackets) {
    std::string value;
    if (ReadWord('X', words, value, keepBrackets)) s_.EditBilletX = value;
    if (ReadWord('Y', words, value, keepBrackets)) s_.EditBilletY = value;
    if (ReadWord('Z', words, value, keepBrackets)) s_.EditBilletZ = value;
}

// T2.5 rounds to the even row 2; T0 and rows past kLastToolRow give nothing, and the caller then
// drops the whole definition.
std::optional<int> Directives::DefinedRow(std::string_view words) {
    const float t = words_.WordValue('T', words);
    const int row = words_.WordFound ? RoundHalfEven(t) : 1;
    if (row < 1 || row > kLastToolRow) return std::nullopt;
    return row;
}

// Called last in a definition, because the row's cells must be filled before the row is written to
// the library.
void Directives::AddToLibrary(int row) {
    // "Add Tool To Library" writes the line of the tool grid's selected row.
    t_.Tools.SelectedToolRow = row;
    c_.Pages.AddAtoolClick();
}

// Drops the selection along with the lines, so that no index points at a removed one. The tool
// table keeps its rows.
void Directives::EmptyLibrary() {
    t_.Machine.Machine.ToolLibraryList.clear();
    c_.Pages.SelectLibraryLine(-1);
    t_.Neighbours.ToolingChanged();
}

// Fills columns 1 to 5 of the tool's row, then adds it to the library. Columns whose words are
// missing keep their old text, apart from the name, which is always written.
void Directives::ToolDefinition(std::string_view line, ToolDefForm form) {
    const std::string_view words = From(line, kToolWordsFrom);
    const auto row = DefinedRow(words);
    if (!row) return;
    ToolTable& table = t_.Table();
    const NumberStyle& numbers = t_.Machine.Numbers;
    auto set = [&](int column, std::string text) { table.SetCell(*row, column, std::move(text)); };

    const auto named = AfterEquals(line);
    if (!named)
        set(1, kDefaultToolName);
    else
        set(1, UpperAscii(form == ToolDefForm::Lesson ? TrimLeadingBlanks(*named) : CleanText(*named)));

    std::string value;
    // Later words overwrite earlier ones. R5 alone puts 5 in column 2 and 10 in column 3 and
    // resets column 4; an I, J or A after it replaces one of these.
    if (form == ToolDefForm::Lesson) {
        if (words_.WordText('R', words, value)) {
            set(3, numbers.Fixed(2.0 * WordNumber(value)));
            set(2, value);
            set(4, kNoLengthOffset);
        }
        if (words_.WordText('I', words, value)) set(2, numbers.Fixed(WordNumber(value)));
        if (words_.WordText('J', words, value)) set(3, numbers.Fixed(WordNumber(value)));
        if (words_.WordText('A', words, value)) set(4, numbers.Fixed(WordNumber(value)));
        // D is read last and so wins over the words above: on a mill D10 gives columns 3 and 2 the
        // values 10 and 5 and resets an offset set by A, while on a lathe it only puts 5 in column
        // 4.
        if (words_.WordText('D', words, value)) {
            const float d = WordNumber(value);
            if (t_.Lathe()) {
                set(4, numbers.Fixed(d / 2.0f));
            } else {
                set(3, numbers.Fixed(d));
                set(2, numbers.Aligned(d / 2.0f));
                set(4, kNoLengthOffset);
            }
        }
    } else if (words_.WordText('D', words, value)) {
        set(3, value);
        set(2, numbers.Aligned(WordNumber(value) / 2.0f));
        set(4, kNoLengthOffset);
    }
    if (words_.WordText('L', words, value)) set(5, value);
    AddToLibrary(*row);
}

// Writes columns 6 to 8 and leaves the tool columns of the same row alone, so a chuck joins the
// tool already there. "D80 L50" puts 80 in column 6 and 50 in column 8 on a lathe, and the reverse
// on a mill.
void Directives::ChuckDefinition(std::string_view line) {
    const std::string_view words = From(line, kChuckWordsFrom);
    const auto row = DefinedRow(words);
    if (!row) return;
    ToolTable& table = t_.Table();
    const auto named = AfterEquals(line);
    table.SetCell(*row, 7, named ? UpperAscii(TrimLeadingBlanks(*named)) : std::string(kDefaultChuckName));
    // A lathe chuck is measured across (D) and along the bar (L); a milling
    // chuck the other way round.
    const bool lathe = t_.Lathe();
    std::string value;
    if (words_.WordText('L', words, value)) table.SetCell(*row, lathe ? 8 : 6, value);
    if (words_.WordText('D', words, value)) table.SetCell(*row, lathe ? 6 : 8, value);
    AddToLibrary(*row);
}

void Directives::MoveTo(std::string_view line) {
    const std::string_view words = From(line, kMoveWordsFrom);
    const float x = words_.WordValue('X', words);
    const float y = words_.WordValue('Y', words);
    const float z = words_.WordValue('Z', words);
    // The axes are passed in the order Z, Y, X.
    SetToolPosition(z, y, x, t_.Machine, t_.Coordinates);
}

void Directives::GraphicsSpeed(const std::string& line) {
    const auto text = AfterEquals(line);
    const auto n = text ? SettingInteger(*text) : std::nullopt;
    if (!n) return;
    const int maximum = c_.Neighbours.GraphicsSpeedMaximum();
    // The bar runs against the number: with a maximum of 100, n=30 gives position 70, n=0 gives
    // 100 and n=100 is raised to 1. The subtraction is done in long long so that a large negative
    // n cannot overflow, and the inner max keeps the clamp's upper bound from falling below its
    // lower one.
    const long long position = static_cast<long long>(maximum) - *n;
    c_.Neighbours.SetGraphicsSpeedPosition(static_cast<int>(std::clamp<long long>(position, 1, std::max(1, maximum))));
}

// The name is taken from the upper-cased line, so "=brass" selects BRASS.bmp. Both settings are
// written before the shading is refreshed.
void Directives::Material(const std::string& line) {
    // Leading blanks are allowed before the directive; anything else in
    // front of it is not a material directive.
    const std::string trimmed = TrimLeadingBlanks(line);
    const std::string upper = UpperAscii(trimmed);
    if (LeadingBracketWord(CleanText(upper), trimmed) != "[MATERIAL]") return;
    const auto named = AfterEquals(upper);
    if (!named) return;
    const std::string name = TrimBlanks(*named);
    // The name becomes part of a path: one plain file name only.
    if (!platform::IsPlainName(name) || Contains(name, "..")) return;
    s_.BilletImageFile = BilletPictureFolder(t_.Machine) + "\\" + name + ".bmp";
    s_.MaterialName = name;
    c_.Neighbours.RefreshBilletShading();
}

void Directives::BlockNumbering(const std::string& line, const std::string& upper) {
    // Numbering must move on from block to block.
    if (Contains(upper, "[NBLOCKINCREMENT]"))
        if (const auto n = SettingInteger(From(line, kBlockIncrementFrom)); n && *n > 0)
            s_.NblockIncrementEdit = std::to_string(*n);
    if (Contains(upper, "[NBLOCKSTARTNUMBER]"))
        if (const auto n = SettingInteger(From(line, kBlockStartFrom)); n && *n >= 0)
            s_.NblockStartEdit = std::to_string(*n);
}

// Keywords are matched without their closing bracket, as the words may stand inside it.
// "[BILLETSHIFT" also contains "[BILLET", hence the exclusion in the size test. The caller keeps
// libraryEmptied across lines, so that later definitions add to the library instead of emptying it
// again.
void Directives::HeaderLine(const std::string& line, bool& libraryEmptied) {
    const std::string key = Compact(line);
    const std::string_view billetWords = From(line, kBilletWordsFrom);
    if (Contains(key, "[BILLET") && !Contains(key, "[BILLETSHIFT")) BilletSizeWords(billetWords, false);
    if (Contains(key, "[BILLETSHIFT") || Contains(key, "[EDGEMOVE")) BilletShiftWords(billetWords, false);
    if (Contains(key, "[TOOLDEF")) {
        if (!libraryEmptied) EmptyLibrary();
        libraryEmptied = true;
        ToolDefinition(line, ToolDefForm::ProgramHead);
    }
}

// The tests are independent, so one line can carry several directives. Those tested on `upper`
// need their blanks exactly as spelled; those tested on `key` ignore blanks.
void Directives::SetupLine(const std::string& line, bool lessonProgram, bool& firstToolDef) {
    const std::string upper = UpperAscii(line);
    const std::string key = RemoveBlanks(upper);

    BlockNumbering(line, upper);
    // Runs ahead of the tool definition below, so a line holding both empties the library first
    // and keeps its new tool.
    if (!lessonProgram && Contains(upper, "[CLEARTOOLS]")) EmptyLibrary();
    if (upper == "[ROUND BILLET") s_.RoundBillet = true;
    // The brackets on both sides keep "[BILLET SHIFT]" and "[CLEAR BILLET]" from matching here.
    if (Contains(upper, "[BILLET]")) BilletSizeWords(line, true);
    if (Contains(upper, "[BILLET SHIFT]")) BilletShiftWords(line, true);
    if (t_.Machine.Control.Is(ControlType::HeidenHain355)) c_.Neighbours.ReadBlkForm(line);
    if (Contains(key, "[GRAPHICSSPEED]")) GraphicsSpeed(line);
    Material(line);
    if (Contains(key, "[TOOLDEF]")) {
        // A lesson program uses its caller's flag; single lines use the shared state, which lasts
        // from one call to the next. Either flag is cleared once used, so the following
        // definitions add to the library.
        bool& emptyFirst = lessonProgram ? firstToolDef : c_.State.ClearLibraryOnToolDef;
        if (emptyFirst) EmptyLibrary();
        emptyFirst = false;
        ToolDefinition(line, ToolDefForm::Lesson);
    }
    if (Contains(key, "[MOVETO]")) MoveTo(line);
    if (Contains(CleanText(upper), "[CHUCKDEF]")) ChuckDefinition(line);
}

void Directives::ResetLessonBillet() {
    s_.RoundBillet = false;
    s_.ChuckFace = false;
    s_.EndOfBar = true;
}

// Runs as a second pass, so each new billet is made from the settings the whole program leaves,
// even when its line stands above the size directives.
void Directives::ClearBillets(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const std::string trimmed = TrimLeadingBlanks(line);
        if (LeadingBracketWord(UpperAscii(trimmed), trimmed) != "[CLEAR BILLET]") continue;
        if (!c_.Neighbours.ToolPathChecked()) c_.Neighbours.NewBillet1Click();
    }
}

// A corner value as the billet edits show it; never "-0".
std::string EditText(const NumberStyle& numbers, float value) { return numbers.Fixed(value == 0.0f ? 0.0f : value); }

}  // namespace

// The flag starts anew with each call, so every loaded program empties the library at most once.
void ReadHeaderDirectives(DirectiveContext& c, const EditorLines& editor) {
    Directives directives(c);
    bool libraryEmptied = false;
    const int count = std::min(editor.LineCount(), kHeaderDirectiveLines);
    for (int i = 0; i < count; ++i) directives.HeaderLine(editor.Line(i), libraryEmptied);
}

// The last argument is a placeholder: with lessonProgram false, SetupLine uses the flag in the
// shared state.
void ApplySetupDirective(DirectiveContext& c, const std::string& line) {
    bool unused = false;
    Directives(c).SetupLine(line, false, unused);
}

// The reset must precede the lines, or it would undo a "[ROUND BILLET" among them.
void ApplyLessonDirectives(DirectiveContext& c, const std::vector<std::string>& lessonProgram) {
    Directives directives(c);
    directives.ResetLessonBillet();
    bool firstToolDef = true;
    for (const std::string& line : lessonProgram) directives.SetupLine(line, true, firstToolDef);
    directives.ClearBillets(lessonProgram);
}

// The target is passed by value but holds references, so the caller's points and settings change.
// A minimum X of -50 gives a shift of 50. Z is only stored, for the depth worked out with the
// maximum corner.
void SetBlankMinimum(const BlankCornerWords& words, BlankFormTarget t) {
    if (words.X) t.BlankMinPoint.X = *words.X;
    if (words.Y) t.BlankMinPoint.Y = *words.Y;
    if (words.Z) t.BlankMinPoint.Z = *words.Z;
    t.BilletShift.X = -t.BlankMinPoint.X;
    t.BilletShift.Y = -t.BlankMinPoint.Y;
    t.Settings.EditBilletX = EditText(t.Numbers, t.BilletShift.X);
    t.Settings.EditBilletY = EditText(t.Numbers, t.BilletShift.Y);
}

// Sizes are worked out here alone, so the minimum corner has to be set first. Corners (0, 0, -20)
// and (100, 80, 0) give length 100, width 80 and depth 20; the absolute value keeps sizes positive
// if the corners are swapped.
void SetBlankMaximum(const BlankCornerWords& words, BlankFormTarget t) {
    if (words.X) t.BlankMaxPoint.X = *words.X;
    if (words.Y) t.BlankMaxPoint.Y = *words.Y;
    if (words.Z) t.BlankMaxPoint.Z = *words.Z;
    t.BilletShift.Z = -t.BlankMaxPoint.Z;
    t.Settings.EditBilletLength = EditText(t.Numbers, std::fabs(t.BlankMaxPoint.X - t.BlankMinPoint.X));
    t.Settings.EditBilletWidth = EditText(t.Numbers, std::fabs(t.BlankMaxPoint.Y - t.BlankMinPoint.Y));
    t.Settings.EditBilletDepth = EditText(t.Numbers, std::fabs(t.BlankMaxPoint.Z - t.BlankMinPoint.Z));
    t.Settings.EditBilletZ = EditText(t.Numbers, t.BilletShift.Z);
}

void SetBlankCorner(BlankCorner corner, const BlankCornerWords& words, BlankFormTarget t) {
    if (corner == BlankCorner::Minimum) SetBlankMinimum(words, t);
    else SetBlankMaximum(words, t);
}

void ReadBlkForm(const std::string& line, BlankFormTarget t) {
    if (!Contains(Compact(line), "BLKFORM")) return;
    WordReader words;
    std::string sub;
    // The "M" that ends "FORM" serves as the address letter, so its word text is the corner
    // number, "0.1" or "0.2".
    if (!words.WordText('M', line, sub)) return;

    // Turns a missing word into an empty optional, which leaves that axis of the corner as it was.
    auto read = [&](char letter, std::string_view text) -> std::optional<float> {
        const float value = words.WordValue(letter, text);
        if (!words.WordFound) return std::nullopt;
        return value;
    };
    if (sub == "0.1") {
        // The first corner starts from 0 in X and Y.
        t.BlankMinPoint.X = 0;
        t.BlankMinPoint.Y = 0;
        BlankCornerWords corner{read('X', line), read('Y', line), std::nullopt};
        // The spindle axis named after "0.1" is not the Z corner.
        const std::size_t x = UpperAscii(line).find('X');
        // In "BLK FORM 0.1 Z X+0 Y+0 Z-40" the search from X on finds Z-40 instead of the bare Z.
        // Without an X no Z is read and the corner keeps its old one.
        if (x != std::string::npos) corner.Z = read('Z', std::string_view(line).substr(x));
        SetBlankMinimum(corner, t);
    } else if (sub == "0.2") {
        SetBlankMaximum({read('X', line), read('Y', line), read('Z', line)}, t);
    }
}

}  // namespace trunovo::shared
