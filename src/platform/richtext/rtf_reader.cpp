// Reading a notes file into a document. The reader walks the text once,
// keeping a stack of group states; character runs gather in the current
// paragraph and go into the document at each \par. Every table, name,
// number and the nesting depth has a limit, so a damaged or hostile file
// costs no more than its own size.
#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "platform/richtext/rich_text.h"
#include "platform/richtext/windows_1252.h"

namespace trunovo::platform {

namespace {

// Deeper groups still count their braces but take no state of their own.
constexpr std::size_t kMostNestedGroups = 200;
// Bounds the font map and the colour list alike, and the number \cf may ask for; entries past it
// are dropped.
constexpr std::size_t kMostTableEntries = 4096;
constexpr std::size_t kMostNameLength = 256;
constexpr int kMostLetters = 32;
// \fs up to 500 points; indents up to 22 inches either way.
constexpr int kMostHalfPoints = 1000;
constexpr int kMostTwips = 31680;

// Where a group's text goes. A nested group inherits it through the copied GroupState, so what
// lies inside a skipped group is skipped too.
enum class Destination { Text, FontTable, ColourTable, Skip, Bullet };

// Formatting of a character as the file numbers it: Font and Colour are table indices, looked up
// in FormatOf when the paragraph ends. Equality decides whether a character joins the run before
// it.
struct CharacterState {
    int Font = -1;  // -1: the document's default font
    int HalfPoints = 0;  // 0: the document's default size
    bool Bold = false, Italic = false, Underline = false;
    int Colour = 0;  // 0: the automatic colour
    bool operator==(const CharacterState&) const = default;
};

// Indents stay in twips, a twentieth of a point, until EndParagraph converts them. FirstTwips
// counts from LeftTwips, so a hanging first line has a negative value.
struct ParagraphState {
    Qt::Alignment Align = Qt::AlignLeft;
    int FirstTwips = 0, LeftTwips = 0, RightTwips = 0;
    bool Bullet = false;
};

// What "{" saves and "}" restores: OpenGroup copies the top entry, so formatting changed inside a
// group ends with it.
struct GroupState {
    CharacterState Characters;
    ParagraphState Paragraph;
    Destination Where = Destination::Text;
    int UnicodeSkip = 1;  // \uc: bytes standing in for a \u character
};

struct Run {
    QString Text;
    CharacterState Characters;
};

int Clamp(long long value, int low, int high) {
    return static_cast<int>(std::clamp<long long>(value, low, high));
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Destinations whose text is not part of the notes.
bool IsSkippedDestination(std::string_view word) {
    // pntext is here because the document's own list draws the bullet; its text would show a
    // second one. Of a field, the instruction is dropped while its result text stays.
    static constexpr std::string_view kSkipped[] = {
        "info",      "stylesheet", "pict",     "header",    "headerl",   "headerr",  "headerf",
        "footer",    "footerl",    "footerr",  "footerf",   "footnote",  "listtable", "listoverridetable",
        "pntext",    "pntxta",     "pntxtb",   "object",    "themedata", "colorschememapping",
        "latentstyles", "datastore", "revtbl", "rsidtbl",   "generator", "xmlnstbl", "fldinst", "bkmkstart",
        "bkmkend",   "filetbl",    "comment",  "author",    "operator",  "title",     "subject",  "company"};
    return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

// A single pass over the bytes: Read hands braces to the group stack, control words to ReadControl
// and plain bytes to AddByte. Word and TextWord change the top group's state, AddCharacter
// collects runs under it, and EndParagraph writes them to the document. Made for one Read into an
// empty document, since the first paragraph reuses the block already there.
class RtfReader {
public:
    RtfReader(std::string_view text, QTextDocument& document) : text_(text), cursor_(&document) {
        // The bottom group holds the defaults and is not popped, so Top() has something to return
        // even with unbalanced braces.
        groups_.push_back(GroupState{});
    }

    void Read() {
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            switch (c) {
                case '{': OpenGroup(); break;
                case '}': CloseGroup(); break;
                case '\\': ReadControl(); break;
                case '\r':
                case '\n': break;
                default: AddByte(static_cast<unsigned char>(c)); break;
            }
        }
        // A file cut short, or ended without a last \par, still shows its
        // last paragraph, with the properties its text was given (its
        // group may have closed since).
        if (!runs_.empty()) EndParagraph(&lastTextParagraph_);
        else if (paragraphs_ == 0) EndParagraph();
    }

private:
    GroupState& Top() { return groups_.back(); }

    void OpenGroup() {
        // Text past the limit uses the state of the deepest group kept. CloseGroup uses up this
        // count before it pops, so the outer groups still end at their own braces.
        if (groups_.size() >= kMostNestedGroups) {
            ++overflow_;
            return;
        }
        groups_.push_back(Top());
        starredGroup_ = false;
    }

    void CloseGroup() {
        starredGroup_ = false;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        // An extra closing brace closes nothing.
        if (groups_.size() <= 1) return;
        const GroupState closed = groups_.back();
        groups_.pop_back();
        // The bullet of an old-style numbering group belongs to the
        // paragraph around it.
        if (closed.Where == Destination::Bullet && closed.Paragraph.Bullet) Top().Paragraph.Bullet = true;
    }

    void ReadControl() {
        if (at_ >= text_.size()) return;
        const char c = text_[at_];
        if (!IsLetter(c)) {
            ++at_;
            ReadSymbol(c);
            return;
        }
        std::string word;
        while (at_ < text_.size() && IsLetter(text_[at_])) {
            if (static_cast<int>(word.size()) < kMostLetters) word += text_[at_];
            ++at_;
        }
        bool negative = false;
        bool hasValue = false;
        long long value = 0;
        // A minus belongs to the word only when a digit follows; otherwise it stays in the text as
        // a hyphen.
        if (at_ < text_.size() && text_[at_] == '-' && at_ + 1 < text_.size() && IsDigit(text_[at_ + 1])) {
            negative = true;
            ++at_;
        }
        while (at_ < text_.size() && IsDigit(text_[at_])) {
            hasValue = true;
            // Larger numbers than any control word means stay at this size.
            if (value < 1'000'000'000LL) value = value * 10 + (text_[at_] - '0');
            ++at_;
        }
        // One space ends the word and is not text; a second space is.
        if (at_ < text_.size() && text_[at_] == ' ') ++at_;
        if (negative) value = -value;
        if (word != "u") pendingSkip_ = 0;
        const bool starred = starredGroup_;
        starredGroup_ = false;
        if (starred) {
            // A "\*" group is one a reader may ignore; the old numbering
            // group is the one that says a paragraph has a bullet.
            Top().Where = word == "pn" && Top().Where != Destination::Skip ? Destination::Bullet : Destination::Skip;
            return;
        }
        Word(word, hasValue, value);
    }

    void ReadSymbol(char c) {
        switch (c) {
            case '\\':
            case '{':
            case '}': AddCharacter(static_cast<char16_t>(c)); break;
            case '~': AddCharacter(0x00A0); break;
            case '_': AddCharacter(0x2011); break;
            case '*': starredGroup_ = true; break;
            case '\r':
            case '\n':
                // A backslash before a line end means \par. A \r\n pair gives one paragraph, as
                // Read drops the bare \n.
                if (Top().Where == Destination::Text) EndParagraph();
                break;
            case '\'': {
                // Two hex digits; a truncated or bad escape is dropped.
                const int high = at_ < text_.size() ? HexValue(text_[at_]) : -1;
                const int low = at_ + 1 < text_.size() ? HexValue(text_[at_ + 1]) : -1;
                if (high >= 0 && low >= 0) {
                    at_ += 2;
                    AddByte(static_cast<unsigned char>(high * 16 + low));
                } else if (high >= 0) {
                    ++at_;
                }
                break;
            }
            default: break;  // \- and unknown symbols show nothing
        }
    }

    void Word(const std::string& word, bool hasValue, long long value) {
        GroupState& g = Top();
        const bool on = !hasValue || value != 0;
        // Must come first: a word such as \fonttbl inside a skipped group would otherwise give it
        // a new destination.
        if (g.Where == Destination::Skip) return;
        if (word == "fonttbl") {
            g.Where = Destination::FontTable;
        } else if (word == "colortbl") {
            g.Where = Destination::ColourTable;
            colourParts_ = {};
        } else if (IsSkippedDestination(word)) {
            g.Where = Destination::Skip;
        } else if (g.Where == Destination::FontTable) {
            // Here \f names the entry being defined; in the text the same word chooses a font.
            if (word == "f") currentFont_ = Clamp(value, 0, 1 << 20);
        } else if (g.Where == Destination::ColourTable) {
            const int part = Clamp(value, 0, 255);
            if (word == "red") colourParts_.Red = part;
            if (word == "green") colourParts_.Green = part;
            if (word == "blue") colourParts_.Blue = part;
            // Tells \red0\green0\blue0, which is black, from an empty entry, which is the
            // automatic colour.
            if (word == "red" || word == "green" || word == "blue") colourParts_.Given = true;
        } else if (g.Where == Destination::Bullet) {
            // Noted on this group for now; CloseGroup hands it to the paragraph outside.
            if (word == "pnlvlblt") g.Paragraph.Bullet = true;
        } else {
            TextWord(word, hasValue, value, on);
        }
    }

    void TextWord(const std::string& word, bool hasValue, long long value, bool on) {
        GroupState& g = Top();
        CharacterState& ch = g.Characters;
        ParagraphState& para = g.Paragraph;
        if (word == "par") EndParagraph();
        else if (word == "pard") para = ParagraphState{};
        else if (word == "plain") ch = CharacterState{};
        else if (word == "b") ch.Bold = on;
        else if (word == "i") ch.Italic = on;
        else if (word == "ul") ch.Underline = on;
        else if (word == "ulnone") ch.Underline = false;
        else if (word == "f") ch.Font = Clamp(value, 0, 1 << 20);
        else if (word == "fs") ch.HalfPoints = hasValue ? Clamp(value, 2, kMostHalfPoints) : 0;
        else if (word == "cf") ch.Colour = Clamp(value, 0, static_cast<int>(kMostTableEntries));
        else if (word == "ql") para.Align = Qt::AlignLeft;
        else if (word == "qr") para.Align = Qt::AlignRight;
        else if (word == "qc") para.Align = Qt::AlignHCenter;
        else if (word == "qj") para.Align = Qt::AlignJustify;
        else if (word == "fi") para.FirstTwips = Clamp(value, -kMostTwips, kMostTwips);
        else if (word == "li") para.LeftTwips = Clamp(value, -kMostTwips, kMostTwips);
        else if (word == "ri") para.RightTwips = Clamp(value, -kMostTwips, kMostTwips);
        else if (word == "pnlvlblt") para.Bullet = true;
        else if (word == "ls") para.Bullet = value > 0;
        else if (word == "tab" || word == "cell") AddCharacter(u'\t');
        else if (word == "line") AddCharacter(0x2028);
        else if (word == "row") EndParagraph();
        else if (word == "uc") g.UnicodeSkip = Clamp(value, 0, 8);
        else if (word == "u") {
            // A signed 16-bit number; anything else is no character.
            const bool valid = value >= -32768 && value <= 65535;
            AddCharacter(valid ? static_cast<char16_t>(value < 0 ? value + 65536 : value) : char16_t{0xFFFD});
            pendingSkip_ = g.UnicodeSkip;
        } else if (word == "emdash") AddCharacter(0x2014);
        else if (word == "endash") AddCharacter(0x2013);
        else if (word == "bullet") AddCharacter(0x2022);
        else if (word == "lquote") AddCharacter(0x2018);
        else if (word == "rquote") AddCharacter(0x2019);
        else if (word == "ldblquote") AddCharacter(0x201C);
        else if (word == "rdblquote") AddCharacter(0x201D);
        else if (word == "emspace" || word == "enspace") AddCharacter(u' ');
        else if (word == "deff") defaultFont_ = Clamp(value, 0, 1 << 20);
        // Every other word changes nothing the notes show.
    }

    void AddByte(unsigned char byte) {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        GroupState& g = Top();
        if (g.Where == Destination::FontTable) {
            if (byte == ';') {
                // Stored under the last \f seen, with the spaces around the name cut. Once the map
                // is full no name is added or replaced.
                if (fonts_.size() < kMostTableEntries) fonts_[currentFont_] = fontName_.trimmed();
                fontName_.clear();
            } else if (fontName_.size() < static_cast<qsizetype>(kMostNameLength)) {
                fontName_ += QChar(FromWindows1252(byte));
            }
            return;
        }
        if (g.Where == Destination::ColourTable) {
            if (byte == ';' && colours_.size() < kMostTableEntries) {
                // Entries without a colour are kept as invalid ones so that later indices stay
                // right: ";\red255\green0\blue0;" puts automatic at 0 and red at 1, where \cf1
                // finds it.
                colours_.push_back(colourParts_.Given
                                       ? QColor(colourParts_.Red, colourParts_.Green, colourParts_.Blue)
                                       : QColor());
                colourParts_ = {};
            }
            return;
        }
        AddCharacter(FromWindows1252(byte));
    }

    void AddCharacter(char16_t c) {
        if (Top().Where != Destination::Text) return;
        const CharacterState& ch = Top().Characters;
        // A new run starts only when the formatting differs, so a long evenly formatted text goes
        // in as one insert.
        if (runs_.empty() || !(runs_.back().Characters == ch)) runs_.push_back({QString(), ch});
        runs_.back().Text += QChar(c);
        lastTextParagraph_ = Top().Paragraph;
    }

    QTextCharFormat FormatOf(const CharacterState& ch) const {
        QTextCharFormat format;
        // A font number the table lacks sets no family, so the document's default font shows
        // through; an unset size or colour is left to the document in the same way.
        const int font = ch.Font >= 0 ? ch.Font : defaultFont_;
        if (const auto name = fonts_.find(font); name != fonts_.end() && !name->second.isEmpty())
            format.setFontFamilies({name->second});
        if (ch.HalfPoints > 0) format.setFontPointSize(ch.HalfPoints / 2.0);
        format.setFontWeight(ch.Bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(ch.Italic);
        format.setFontUnderline(ch.Underline);
        if (ch.Colour > 0 && ch.Colour < static_cast<int>(colours_.size()) &&
            colours_[static_cast<std::size_t>(ch.Colour)].isValid())
            format.setForeground(colours_[static_cast<std::size_t>(ch.Colour)]);
        return format;
    }

    void EndParagraph(const ParagraphState* properties = nullptr) {
        const ParagraphState& para = properties ? *properties : Top().Paragraph;
        QTextBlockFormat block;
        block.setAlignment(para.Align);
        // With \li360 and \fi-360, 360 / 20 is 18 points or 24 pixels: the margin is 24, the text
        // indent -24, and the first line starts at the left edge.
        block.setLeftMargin(PointsToPixels(para.LeftTwips / 20.0));
        block.setTextIndent(PointsToPixels(para.FirstTwips / 20.0));
        block.setRightMargin(PointsToPixels(para.RightTwips / 20.0));
        // A cleared document already has one empty block; inserting here too would leave a blank
        // paragraph on top.
        if (paragraphs_ == 0)
            cursor_.setBlockFormat(block);
        else
            cursor_.insertBlock(block, QTextCharFormat());
        if (para.Bullet) {
            // Neighbouring bullet paragraphs share one list; a bullet after a plain paragraph
            // starts a new one.
            if (list_ && lastWasBullet_) {
                list_->add(cursor_.block());
            } else {
                QTextListFormat bullets;
                bullets.setStyle(QTextListFormat::ListDisc);
                // The paragraph's own margins place the bullet, so the list adds no indent.
                bullets.setIndent(0);
                list_ = cursor_.createList(bullets);
            }
        }
        lastWasBullet_ = para.Bullet;
        // Fonts and colours are looked up here, so the tables have to be read before the paragraph
        // that uses them ends.
        for (const Run& run : runs_) cursor_.insertText(run.Text, FormatOf(run.Characters));
        runs_.clear();
        ++paragraphs_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    QTextCursor cursor_;
    std::vector<GroupState> groups_;
    std::size_t overflow_ = 0;
    bool starredGroup_ = false;
    int pendingSkip_ = 0;

    std::map<int, QString> fonts_;
    int currentFont_ = 0;
    int defaultFont_ = 0;
    QString fontName_;
    std::vector<QColor> colours_;
    struct {
        int Red = 0, Green = 0, Blue = 0;
        bool Given = false;
    } colourParts_;

    std::vector<Run> runs_;
    ParagraphState lastTextParagraph_;
    int paragraphs_ = 0;
    QTextList* list_ = nullptr;
    bool lastWasBullet_ = false;
};

}  // namespace

NotesFormat ReadNotes(const std::string& bytes, QTextDocument& document) {
    // Undo is off while loading, so filling the document is no step the user can undo; the earlier
    // setting comes back at the end.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    NotesFormat format = NotesFormat::PlainText;
    if (bytes.starts_with("{\\rtf")) {
        RtfReader(bytes, document).Read();
        format = NotesFormat::RichText;
    } else {
        QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
        // Pairs go first: replacing lone \r before them would turn each \r\n into two line breaks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        document.setPlainText(text);
    }
    document.setUndoRedoEnabled(undo);
    // Comes last, as filling the document marks it modified.
    document.setModified(false);
    return format;
}

// Inverse of SetIndents. The block's left margin places the other lines and the text indent moves
// the first one from there, so a margin of 36 and a text indent of -12 pixels give First 18 and
// Left 9 points.
ParagraphIndents IndentsOf(const QTextBlockFormat& format) {
    return {PixelsToPoints(format.leftMargin() + format.textIndent()), PixelsToPoints(-format.textIndent()),
            PixelsToPoints(format.rightMargin())};
}

void SetIndents(QTextBlockFormat& format, const ParagraphIndents& indents) {
    format.setLeftMargin(PointsToPixels(indents.First + indents.Left));
    format.setTextIndent(PointsToPixels(-indents.Left));
    format.setRightMargin(PointsToPixels(indents.Right));
}

}  // namespace trunovo::platform
