// Program text into the grid: one line, one row, its words in the cells of
// its block kind. The reader is tolerant as the panel's own files need: it
// finds each word by its letter wherever it stands, passes over the row
// number and reads "," as a decimal point.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "panels/heidenhain/program/program_grid.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/word_reader.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::heidenhain {

namespace {

constexpr int kValueWidth = 8;
constexpr int kFeedWidth = 6;
// The search of some words starts at the line's 7th character, past the
// row number and block word of the panel's own lines.
constexpr std::size_t kSeventhCharacter = 6;

std::string_view From(std::string_view text, std::size_t at) {
    return at < text.size() ? text.substr(at) : std::string_view();
}

// The words of one line in the forms of the grid's cells.
class LineWords {
public:
    LineWords(std::string_view line, int decimals) : line_(line), decimals_(decimals) {}

    std::string_view Line() const { return line_; }
    bool Has(std::string_view text) const { return line_.find(text) != std::string_view::npos; }
    // Just after the text's first occurrence, or at it plus `extra`
    // characters; the whole line when the text is absent.
    std::string_view After(std::string_view text, std::size_t extra = 0) const {
        const std::size_t at = line_.find(text);
        return at == std::string_view::npos ? line_ : From(line_, at + text.size() + extra);
    }

    // The value of the first occurrence of the letter in the text (the
    // line when none is given); nothing when no number follows it.
    std::optional<float> Value(char letter) { return Value(letter, line_); }
    std::optional<float> Value(char letter, std::string_view text) {
        const float value = words_.WordValue(letter, text);
        if (!words_.WordFound) return std::nullopt;
        return value;
    }
    // The value of the word (a letter pair: "PR"); nothing when the line
    // has no such word with a number.
    std::optional<float> ValueOfWord(std::string_view word) {
        const std::size_t at = line_.find(word);
        if (at == std::string_view::npos) return std::nullopt;
        return Value(word.back(), From(line_, at + word.size() - 1));
    }
    std::optional<std::string> ValueAfter(std::string_view prefix) {
        std::string out;
        if (!words_.ValueAfterPrefixSigned(prefix, line_, out)) return std::nullopt;
        return out;
    }

    std::string Signed(float value) const { return shared::FormatSignedValue(value, kValueWidth, decimals_); }
    std::string Signed(std::string_view text) const { return shared::FormatSignedNumber(text, kValueWidth, decimals_); }
    std::string Feed(float value) const { return shared::FormatValue(value, kFeedWidth, decimals_); }
    static std::string Whole(float value) { return std::to_string(shared::RoundHalfEven(value)); }
    static std::string Speed(float value) { return shared::FormatValue(value, kFeedWidth, 0); }
    // A row number of a cycle definition or blank form: one decimal in at
    // least 3 characters ("1.0", "10.1").
    static std::string RowNumber(float value) { return shared::FormatValue(value, 3, 1); }

    // "IX" when that text stands anywhere in the line, else "X".
    std::string Marked(std::string_view letters) const {
        std::string incremental = "I" + std::string(letters);
        return Has(incremental) ? incremental : std::string(letters);
    }
    // An X, Y or Z word; nothing when the letter has no value.
    std::optional<std::string> AxisWord(char letter) {
        const std::optional<float> value = Value(letter);
        if (!value) return std::nullopt;
        return Marked(std::string(1, letter)) + Signed(*value);
    }
    void PutAxisWord(HeidenhainGridRow& row, std::size_t cell, char letter) {
        if (std::optional<std::string> word = AxisWord(letter)) row[cell] = *word;
    }
    // The coordinates of a block whose dialogue takes any two axes into
    // cells 2 and 3 (C, CT, CC, CR and the 145's L): X into cell 2, Y into
    // cell 3, and Z into cell 3 where there is no Y (or, for C and CT,
    // over it). A block with Y and Z but no X keeps both, in cells 2 and 3:
    // so laid out, one of them was lost.
    void PutCoordinates(HeidenhainGridRow& row, bool zReplacesY) {
        const std::optional<std::string> x = AxisWord('X'), y = AxisWord('Y'), z = AxisWord('Z');
        if (x) row[2] = *x;
        if (!x && y && z) {
            row[2] = *y;
            row[3] = *z;
            return;
        }
        if (y) row[3] = *y;
        if (z && (zReplacesY || !y)) row[3] = *z;
    }
    // The first of the letters that has a value, as an axis word ("IX"
    // marked when incremental); nothing when none has.
    std::string FirstAxisWord(std::string_view letters, std::string_view text) {
        for (const char letter : letters)
            if (const auto v = Value(letter, text)) return Marked(std::string(1, letter)) + Signed(*v);
        return {};
    }

    // The words most moves end with.
    void PutCompensation(HeidenhainGridRow& row) const {
        std::string compensation;
        // The last match stands, as the panel's own reader has it.
        if (Has("R0")) compensation = "R0";
        if (Has("RL")) compensation = "RL";
        if (Has("RR")) compensation = "RR";
        // NO ENT at the dialogue's compensation step writes a bare "R":
        // dropped here, the block came back without it.
        if (compensation.empty() && HasBareR()) compensation = "R";
        if (!compensation.empty()) row[7] = compensation;
    }
    // An R standing alone between blanks (or at the line's end).
    bool HasBareR() const {
        for (std::size_t i = 0; i < line_.size(); ++i) {
            if (line_[i] != 'R') continue;
            const bool alone = (i == 0 || line_[i - 1] == ' ') && (i + 1 == line_.size() || line_[i + 1] == ' ');
            if (alone) return true;
        }
        return false;
    }
    // A straight move's compensation may also be the single-axis
    // dialogue's "R+" or "R-" (lengthen or shorten by the radius): an R
    // standing alone with a sign after it.
    void PutStraightCompensation(HeidenhainGridRow& row) const {
        PutCompensation(row);
        if (!row[7].empty()) return;
        const int at = shared::FindAddressLetter('R', line_);
        if (at <= 0 || static_cast<std::size_t>(at) >= line_.size()) return;
        const char sign = line_[static_cast<std::size_t>(at)];
        if (sign == '+' || sign == '-') row[7] = std::string("R") + sign;
    }
    void PutFeed(HeidenhainGridRow& row) {
        const std::string_view text = line_;
        const std::optional<float> feed = Value('F', text);
        if (feed) {
            row[8] = "F " + Feed(*feed);
            return;
        }
        // "F MAX" (rapid) has no number; dropping it would turn the rapid
        // into a move at the last feed when the program is written back.
        const std::size_t f = text.find('F');
        const std::size_t at = f == std::string_view::npos ? f : text.find_first_not_of(' ', f + 1);
        row[8] = at != std::string_view::npos && text.substr(at, 3) == "MAX" ? "F MAX" : "F ";
    }
    void PutMWord(HeidenhainGridRow& row) { row[9] = MWord(); }
    std::string MWord() {
        // The M of "MAX" ("F MAX M03") is no M word: read past it, or the
        // block's real M word is lost on the way back to text.
        std::string text(line_);
        for (std::size_t at = text.find("MAX"); at != std::string::npos; at = text.find("MAX", at + 3))
            text.replace(at, 3, "   ");
        const std::optional<float> m = Value('M', text);
        return m ? "M" + Whole(*m) : "M";
    }
    void PutDirection(HeidenhainGridRow& row) const { row[4] = Has("DR-") ? "DR-" : "DR+"; }

    // A BLK FORM corner word: a mark ("I" only in an incremental 0.2 row),
    // the letter and its value when it has one.
    std::string BlankFormWord(char letter) {
        const std::string mark = Has("I" + std::string(1, letter)) && Has("0.2") ? "I" : " ";
        std::string_view text = line_;
        if (letter == 'Z') {
            // A 0.1 row names the tool axis "Z" before its X corner.
            const std::size_t z = line_.find('Z');
            const std::size_t x = line_.find('X');
            if (z != std::string_view::npos && x != std::string_view::npos && z < x) text = From(line_, x);
        }
        const std::optional<float> value = Value(letter, text);
        return mark + std::string(1, letter) + (value ? Signed(*value) : std::string());
    }

private:
    std::string_view line_;
    int decimals_;
    shared::WordReader words_;
};

}  // namespace

bool ProgramGrid::FormatHeidenhainBlock(int rowIndex, std::string_view line) {
    const int kind = shared::ClassifyConversationalLine(line, p_.Panel.LedEdit);
    p_.Panel.DialogueKind = kind;
    HeidenhainGridRow* target = Row(rowIndex);
    if (target == nullptr || rowIndex == kBufferRow) return false;
    HeidenhainGridRow& row = *target;
    LineWords w(line, p_.Numbers.DecimalPlaces);
    const bool is145 = Is145();

    switch (kind) {
        case shared::kLineToolDef: {
            row[1] = "TOOL DEF ";
            if (const auto tool = w.Value('F')) row[2] = LineWords::Whole(*tool);
            const auto length = w.Value('L', w.After("TOOL DEF", 1));
            row[3] = "L " + (length ? w.Signed(*length) : std::string());
            const auto radius = w.Value('R');
            row[8] = "R " + (radius ? w.Signed(*radius) : std::string());
            return true;
        }
        case shared::kLineToolCall: {
            row[1] = "TOOL CALL ";
            // From the last letter of "TOOL CALL": the number after "CALL".
            // A call without one writes tool 0.
            row[2] = LineWords::Whole(w.Value('L', w.After("TOOL CAL")).value_or(0.0f));
            const auto axis = w.Value('Z', From(line, kSeventhCharacter));
            row[3] = axis ? "Z " + w.Signed(*axis) : "Z";
            // The dialogue's axis key may have chosen X or Y for the
            // spindle: that letter, standing alone after the tool number
            // and before any comment, stays.
            const std::string_view afterCall = w.After("CALL");
            for (std::size_t i = 0; i < afterCall.size() && afterCall[i] != '(' && afterCall[i] != '['; ++i) {
                const char c = afterCall[i];
                const bool alone = (i == 0 || !std::isupper(static_cast<unsigned char>(afterCall[i - 1]))) &&
                                   (i + 1 == afterCall.size() || !std::isupper(static_cast<unsigned char>(afterCall[i + 1])));
                if ((c == 'X' || c == 'Y') && alone) {
                    row[3] = std::string(1, c);
                    break;
                }
            }
            const auto speed = w.Value('S');
            row[8] = "S " + (speed ? LineWords::Speed(*speed) : std::string());
            return true;
        }
        case shared::kLineCyclDef: LayOutCycleDefinition(row, line); return true;
        case shared::kLineCyclCall:
            row[1] = "CYCL CALL";
            // The M word the dialogue writes into cell 9 goes on with the
            // cycle; a bare "M" carries nothing.
            if (w.Value('M')) w.PutMWord(row);
            return true;
        case shared::kLineLabel:
        case shared::kLineCallLabel: {
            const bool call = kind == shared::kLineCallLabel;
            row[1] = call ? "CALL LBL " : "LBL ";
            if (const auto label = w.Value('L', w.After("LB"))) row[2] = LineWords::Whole(*label);
            if (call) {
                if (const auto repeats = w.Value('P')) {
                    row[3] = "REP " + LineWords::Whole(*repeats);
                    row[4] = "/" + LineWords::Whole(*repeats);
                }
            }
            return true;
        }
        case shared::kLineStraight:
            row[1] = "L";
            if (is145) {
                // The 145 has no cell of its own for Z: its two words go
                // into cells 2 and 3, and of three the Y word wins.
                w.PutCoordinates(row, false);
            } else {
                w.PutAxisWord(row, 2, 'X');
                w.PutAxisWord(row, 6, 'Z');
                w.PutAxisWord(row, 3, 'Y');
            }
            // An incremental single-axis move read outside EDIT is an L,
            // and keeps its R+ or R- so.
            w.PutStraightCompensation(row);
            w.PutFeed(row);
            w.PutMWord(row);
            return true;
        case shared::kLineRounding: {
            const auto radius = w.Value('R', From(line, line.find('D')));
            if (radius) {
                row[1] = "RND";
                row[3] = "R" + w.Signed(*radius);
            }
            // The dialogue writes no feed into a rounding; one given in the
            // text stays, but none is added (it came back as a bare "F").
            if (line.find('F') != std::string_view::npos) w.PutFeed(row);
            return true;
        }
        case shared::kLinePole:
            row[1] = "CC";
            w.PutCoordinates(row, false);
            return true;
        case shared::kLineCircle:
        case shared::kLineTangentArc:
            row[1] = kind == shared::kLineCircle ? "C" : "CT";
            w.PutCoordinates(row, true);
            if (kind == shared::kLineCircle) w.PutDirection(row);
            w.PutCompensation(row);
            w.PutFeed(row);
            w.PutMWord(row);
            return true;
        case shared::kLineStop: row[1] = "STOP"; row[4] = w.MWord(); return true;
        case shared::kLineBeginPgm:
        case shared::kLineEndPgm: {
            if (is145) {
                // The 145 has no program frame lines: say so, once a line.
                p_.Around.ShowMessagePaused(p_.Around.MessageText(kMsgBeginEndPgmNotOn145));
                return false;
            }
            const bool begin = kind == shared::kLineBeginPgm;
            row[1] = begin ? "BEGIN PGM" : "END PGM";
            const std::string number = shared::ProgramNumberAfterPgm(line);
            row[2] = number;
            // The frame's units light the standard keypad's INCH lamp, which
            // the INCH key then toggles from there.
            p_.Panel.LedInch = w.Has("INCH");
            row[3] = p_.Panel.LedInch ? "INCH" : "MM";
            if (begin) p_.ProgramNumber = number;
            return true;
        }
        case shared::kLineSingleAxisX:
        case shared::kLineSingleAxisY:
        case shared::kLineSingleAxisZ: {
            constexpr char kAxes[] = {'X', 'Y', 'Z'};
            w.PutAxisWord(row, 2, kAxes[kind - shared::kLineSingleAxisX]);
            w.PutStraightCompensation(row);
            w.PutFeed(row);
            w.PutMWord(row);
            return true;
        }
        case shared::kLineBlkForm: {
            const auto form = w.Value('M', w.After("FOR"));
            const std::string number = form ? LineWords::RowNumber(*form) : std::string();
            row[1] = "BLK FORM " + number;
            if (number == "0.1") row[2] = "Z";
            row[3] = w.BlankFormWord('X');
            row[7] = w.BlankFormWord('Y');
            row[8] = w.BlankFormWord('Z');
            return true;
        }
        case shared::kLinePolarLine:
        case shared::kLinePolarTangent:
        case shared::kLinePolarCircle: {
            const bool circle = kind == shared::kLinePolarCircle;
            row[1] = circle ? "CP" : (kind == shared::kLinePolarLine ? "LP" : "CTP");
            // The polar radius is the value of PR (or IPR) alone: a line
            // without one keeps the radius in force, and the R of its R0,
            // RL or RR is no radius. (Any R used to be read, so "LP PA+60
            // R0" was written back as "LP PR+0 PA+60 R0", a move to the pole.)
            if (!circle)
                if (const auto radius = w.ValueOfWord("PR")) row[2] = w.Marked("PR") + w.Signed(*radius);
            if (const auto angle = w.Value('A')) row[circle ? 2 : 3] = w.Marked("PA") + w.Signed(*angle);
            if (circle) {
                // A helix: the axis word the dialogue keys after the angle.
                for (const char letter : {'X', 'Y', 'Z'}) w.PutAxisWord(row, 3, letter);
                w.PutDirection(row);
            }
            w.PutCompensation(row);
            w.PutFeed(row);
            w.PutMWord(row);
            return true;
        }
        case shared::kLineCircleRadius: {
            row[1] = "CR";
            w.PutCoordinates(row, false);
            // The radius is the R that stands alone, not that of "CR",
            // "DR" or "RL".
            if (const int at = shared::FindAddressLetter('R', line); at > 0)
                if (const auto radius = w.Value('R', From(line, static_cast<std::size_t>(at - 1))))
                    row[6] = "R" + w.Signed(*radius);
            w.PutCompensation(row);
            w.PutFeed(row);
            w.PutMWord(row);
            w.PutDirection(row);
            return true;
        }
        case shared::kLineChamfer:
            row[1] = "L";
            if (const auto length = w.Value('L')) row[2] = w.Signed(*length);
            return true;
        case shared::kLineCallPgm:
            row[1] = "CALL PGM ";
            if (std::string number = shared::ProgramNumberAfterPgm(line); !number.empty()) row[2] = number;
            return true;
        default: return false;
    }
}

void ProgramGrid::LayOutCycleDefinition(HeidenhainGridRow& row, std::string_view line) {
    LineWords w(line, p_.Numbers.DecimalPlaces);
    const auto number = w.Value('F');
    const std::string n = number ? LineWords::RowNumber(*number) : std::string();

    struct NamedRow {
        const char* Row;
        int Message;
    };
    // The first row of each cycle carries the cycle's name.
    static constexpr NamedRow kNames[] = {{"0.0", 82}, {"1.0", 44}, {"2.0", 45},  {"3.0", 46},
                                          {"4.0", 47}, {"5.0", 48}, {"7.0", 88},  {"8.0", 89},
                                          {"9.0", 52}, {"10.0", 248}, {"11.0", 250}};
    // Parameter rows with a keyword and a signed value; "1.4" and "2.3"
    // keep the value as it stands.
    struct KeywordRow {
        const char* Row;
        int Message;
        const char* Suffix;
        bool Formatted;
    };
    static constexpr KeywordRow kKeywords[] = {
        {"1.1", 103, "", true},  {"2.1", 103, "", true},  {"3.1", 103, "", true},   {"4.1", 103, "", true},
        {"5.1", 103, "", true},  {"1.2", 104, "", true},  {"2.2", 104, "", true},   {"3.2", 104, "", true},
        {"4.2", 104, "", true},  {"5.2", 104, "", true},  {"1.3", 105, "", true},   {"3.3", 105, "", true},
        {"4.3", 105, "", true},  {"5.3", 105, "", true},  {"1.4", 90, "", false},   {"2.3", 90, "", false},
        {"9.1", 90, "", true},   {"10.1", 252, "", true}, {"11.1", 253, "", true},  {"5.4", 129, " ", true}};

    const auto is = [&n](std::initializer_list<std::string_view> rows) {
        for (const std::string_view r : rows)
            if (n == r) return true;
        return false;
    };
    const std::string word = "CYCL DEF " + n;

    for (const NamedRow& named : kNames) {
        if (n != named.Row) continue;
        row[1] = word;
        PutCycleText(row, p_.Around.MessageText(named.Message));
        return;
    }
    const std::size_t at = line.find(n);
    const std::string_view fromRow = at == std::string_view::npos ? line : line.substr(at);
    for (const KeywordRow& keyword : kKeywords) {
        if (n != keyword.Row) continue;
        row[1] = word;
        row[2] = p_.Around.MessageText(keyword.Message) + keyword.Suffix;
        const std::string value = w.ValueAfter(n).value_or(std::string());
        row[3] = keyword.Formatted ? w.Signed(value) : value;
        // The pecking depth's row also carries the plunge feed, which the
        // dialogue writes into cell 8.
        if (is({"3.3", "4.3", "5.3"}))
            if (const auto feed = w.Value('F', fromRow)) row[8] = "F " + w.Feed(*feed);
        return;
    }
    if (is({"1.5", "2.4"})) {
        row[1] = word;
        const auto feed = w.Value('F', fromRow);
        row[3] = "F " + (feed ? w.Feed(*feed) : std::string());
        return;
    }
    if (is({"3.6", "4.6", "5.5", "0.4"})) {
        row[1] = word;
        // The whole rest of the line: cutting its last character off would
        // shorten a feed that ends it (the 155's slot row "F200" has no
        // direction after it) to F20.
        const auto feed = w.Value('F', fromRow);
        row[3] = "F " + (feed ? w.Feed(*feed) : std::string());
        if (n == "0.4")
            row[4] = w.MWord();
        else
            w.PutDirection(row);
        return;
    }
    // The coordinate rows: the dialogue takes any axis key and the
    // incremental mark in them, so the word keeps its letter and its "I".
    const std::string_view fromSeventh = From(line, kSeventhCharacter);
    if (is({"7.1", "0.1", "3.4", "4.4"})) {
        row[1] = word;
        row[3] = w.FirstAxisWord("XYZ", fromSeventh);
        return;
    }
    if (is({"7.2", "0.2", "3.5", "4.5"})) {
        row[1] = word;
        row[3] = w.FirstAxisWord("YXZ", fromSeventh);
        return;
    }
    if (is({"7.3", "0.3"})) {
        row[1] = word;
        row[3] = w.FirstAxisWord("ZXY", fromSeventh);
        // A row without a coordinate writes Z 0.
        if (row[3].empty()) row[3] = "Z" + w.Signed(0.0f);
        return;
    }
    if (n == "8.1") {
        // The mirror image's axes, one blank before each as the dialogue
        // adds them.
        row[1] = word;
        for (const char axis : {'X', 'Y', 'Z'})
            if (w.After("DEF").find(axis) != std::string_view::npos) row[2] += std::string(" ") + axis;
        return;
    }
    // Any other row number: an empty row, which still counts as written.
}

void MoveReadWordsToKeyedCells(HeidenhainGridRow& row) {
    // The block word as either layout writes it: the dialogues write some
    // without the trailing blank the reader gives them.
    std::string word = row[1];
    while (!word.empty() && word.back() == ' ') word.pop_back();
    const auto move = [&row](std::size_t from, std::size_t to) {
        if (row[from].empty() || !row[to].empty()) return;
        row[to] = row[from];
        row[from].clear();
    };
    if (word == "STOP") {
        move(4, 9);
    } else if (word == "RND") {
        move(3, 2);
    } else if (word == "C" || word == "CP") {
        move(4, 6);
    } else if (word == "CALL LBL") {
        // "REP 4" and "/4" become the dialogue's one word "REP 4  /4".
        if (!row[4].empty()) {
            row[3] += "  " + row[4];
            row[4].clear();
        }
    } else if (word == "CYCL DEF 0.4") {
        move(3, 8);
        move(4, 9);
    }
}

void ProgramGrid::NumberRows() {
    for (int i = 0; i < interpreter::kHeidenhainGridRows; ++i)
        s_.Rows[static_cast<std::size_t>(i)][0] = " " + std::to_string(i);
    s_.Buffer[0] = " " + std::to_string(kBufferRow);
}

int ProgramGrid::LayOutLines(const std::vector<std::string>& lines, int firstRow) {
    int row = firstRow;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // A program longer than the grid is not cut off without a word:
        // the box says so when the program is read, and the count keeps
        // every store from writing the cut copy over the whole file.
        if (row > kLastProgramRow) {
            const std::size_t left = lines.size() - k;
            linesLeftOut_.assign(lines.begin() + static_cast<std::ptrdiff_t>(k), lines.end());
            p_.Around.ShowMessagePaused(p_.Around.MessageText(kMsgRowsNotTaken) + " " + std::to_string(left));
            break;
        }
        if (FormatHeidenhainBlock(row, lines[k])) ++row;
    }
    return row;
}

bool ProgramGrid::RefuseStoreOfCutProgram() {
    if (linesLeftOut_.empty()) return false;
    p_.Around.ShowMessagePaused(p_.Around.MessageText(kMsgCutProgramNotStored));
    return true;
}

void ProgramGrid::RebuildProgramGrid() {
    linesLeftOut_.clear();
    for (HeidenhainGridRow& row : s_.Rows)
        for (std::string& cell : row) cell.clear();
    for (std::string& cell : s_.Buffer) cell.clear();
    p_.CurrentLine = Is145() ? 1 : 0;
    if (IsIso()) return;
    p_.CurrentLine = LayOutLines(p_.Around.EditorLines(), p_.CurrentLine);
    NumberRows();
    KeepStoredText();
    p_.CurrentLine = 0;
    p_.Around.ShowProgramPage0M(0);
}

void ProgramGrid::LoadProgramIntoPanel(const std::vector<std::string>& lines) {
    const auto dialect = p_.Around.Dialect();
    if (!p_.Around.PanelShown() ||
        (dialect != shared::ControlType::HeidenHain155 && dialect != shared::ControlType::HeidenHain355))
        return;
    // The run goes on at its own line: the grid only shows the program
    // that now runs.
    const int runLine = p_.CurrentLine;
    ClearCrtGrid();
    LayOutLines(lines, 0);
    KeepStoredText();
    p_.CurrentLine = runLine;
}

}  // namespace trunovo::heidenhain
