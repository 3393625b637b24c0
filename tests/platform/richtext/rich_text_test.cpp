// Notes in RTF: each control word the reader knows, a hand-written file as
// WordPad saves one, plain text, the round trip through the writer, and
// damaged input that must load what it can without failing or growing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

#include <functional>
#include <string>
#include <vector>

#include "platform/richtext/rich_text.h"

namespace trunovo::platform {
namespace {

// The character format at a position of the document's plain text.
QTextCharFormat FormatAt(const QTextDocument& doc, int position) {
    // Fragment positions count from the start of the document, so position is compared as it
    // stands, not relative to the block. The range is half-open: on the edge between two runs the
    // format of the run that starts there is returned. In "abc" with a bold "b", position 1 gives
    // bold and position 2 normal. A position on a paragraph's end lies in no fragment and is
    // reported as a failure.
    const QTextBlock block = doc.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (position >= f.position() && position < f.position() + f.length()) return f.charFormat();
    }
    // ADD_FAILURE does not leave the function, so a default format goes back and the caller's
    // remaining checks still run.
    ADD_FAILURE() << "no text at " << position;
    return {};
}

// The first family named by a run, or an empty string where the run names none; front() on an
// empty list would be undefined.
QString Family(const QTextCharFormat& f) {
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.front();
}

// An invalid colour stands for "no colour set". Without the property test, foreground() would
// return a default brush, whose colour is black, and a run without a colour could not be told from
// a black one.
QColor Colour(const QTextCharFormat& f) {
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
}

// The text of the document block by block, empty paragraphs included. An empty document still has
// one block and so gives one empty string.
std::vector<QString> Paragraphs(const QTextDocument& doc) {
    std::vector<QString> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) out.push_back(b.text());
    return out;
}

// One row of the control word table. The text is compared with toRawText(), so a paragraph break
// is written as U+2029 and a line break as U+2028. A null check means that the text alone decides
// the row.
struct WordCase {
    const char* name;
    std::string rtf;
    QString text;  // the document's plain text
    std::function<void(const QTextDocument&)> check;
};

TEST(RichText, EachControlWordGivesItsFormat) {
    // The empty entry before the first semicolon is number 0, the automatic colour. Red is
    // therefore number 1 and blue number 2, and \cf0 takes a colour away again.
    const std::string colours = "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
    const WordCase cases[] = {
        {"text", "{\\rtf1 Hello}", "Hello", nullptr},
        {"bold group", "{\\rtf1 a{\\b b}c}", "abc",
         [](const QTextDocument& d) {
             // The closing brace brings back the format from before the group, so "c" is normal
             // without a \b0.
             EXPECT_EQ(FormatAt(d, 0).fontWeight(), QFont::Normal);
             EXPECT_EQ(FormatAt(d, 1).fontWeight(), QFont::Bold);
             EXPECT_EQ(FormatAt(d, 2).fontWeight(), QFont::Normal);
         }},
        {"bold off", "{\\rtf1\\b a\\b0 b}", "ab",
         [](const QTextDocument& d) {
             // Here no group ends; the parameter 0 alone switches the word off.
             EXPECT_EQ(FormatAt(d, 0).fontWeight(), QFont::Bold);
             EXPECT_EQ(FormatAt(d, 1).fontWeight(), QFont::Normal);
         }},
        {"italic and underline", "{\\rtf1\\i a\\i0\\ul b\\ulnone c}", "abc",
         [](const QTextDocument& d) {
             EXPECT_TRUE(FormatAt(d, 0).fontItalic());
             EXPECT_FALSE(FormatAt(d, 0).fontUnderline());
             EXPECT_FALSE(FormatAt(d, 1).fontItalic());
             EXPECT_TRUE(FormatAt(d, 1).fontUnderline());
             EXPECT_FALSE(FormatAt(d, 2).fontUnderline());
         }},
        {"plain resets", "{\\rtf1\\b\\i\\ul\\fs40 a\\plain b}", "ab",
         [](const QTextDocument& d) {
             EXPECT_EQ(FormatAt(d, 1).fontWeight(), QFont::Normal);
             EXPECT_FALSE(FormatAt(d, 1).fontItalic());
             EXPECT_FALSE(FormatAt(d, 1).fontUnderline());
             // fontPointSize() gives 0 when no size is set, so \plain must drop the size of 20
             // points and not put another in its place.
             EXPECT_EQ(FormatAt(d, 1).fontPointSize(), 0.0);
         }},
        // Half-points: 36 is 18 points, 15 is 7.5.
        {"size", "{\\rtf1\\fs36 a\\fs15 b}", "ab",
         [](const QTextDocument& d) {
             EXPECT_DOUBLE_EQ(FormatAt(d, 0).fontPointSize(), 18.0);
             EXPECT_DOUBLE_EQ(FormatAt(d, 1).fontPointSize(), 7.5);
         }},
        {"font table", "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}a\\f1 b}",
         "ab",
         [](const QTextDocument& d) {
             // No \f comes before "a", so its font is the one \deff0 names.
             EXPECT_EQ(Family(FormatAt(d, 0)), QStringLiteral("Arial"));
             EXPECT_EQ(Family(FormatAt(d, 1)), QStringLiteral("Times New Roman"));
         }},
        {"font table without groups", "{\\rtf1{\\fonttbl\\f0\\fnil Courier;\\f3\\fnil Verdana;}\\f3 a}", "a",
         [](const QTextDocument& d) { EXPECT_EQ(Family(FormatAt(d, 0)), QStringLiteral("Verdana")); }},
        {"colour table", "{\\rtf1" + colours + "\\cf2 a\\cf1 b\\cf0 c}", "abc",
         [](const QTextDocument& d) {
             EXPECT_EQ(Colour(FormatAt(d, 0)), QColor(0, 0, 255));
             EXPECT_EQ(Colour(FormatAt(d, 1)), QColor(255, 0, 0));
             EXPECT_FALSE(Colour(FormatAt(d, 2)).isValid());
         }},
        {"paragraphs", "{\\rtf1 one\\par two\\par\r\nthree}", "one\u2029two\u2029three", nullptr},
        {"alignment and pard", "{\\rtf1\\qc a\\par\\qr b\\par\\pard c\\par}", "a\u2029b\u2029c",
         [](const QTextDocument& d) {
             // alignment() can hold a vertical flag beside the horizontal one, so a single flag is
             // tested instead of comparing the whole value.
             EXPECT_TRUE(d.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHCenter);
             EXPECT_TRUE(d.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignRight);
             EXPECT_TRUE(d.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignLeft);
         }},
        // \li720 \fi-360: the first line at 360 twips = 18 pt, the others
        // 18 pt further; \ri1440 = 72 pt.
        {"indents", "{\\rtf1\\fi-360\\li720\\ri1440 x}", "x",
         [](const QTextDocument& d) {
             const ParagraphIndents in = IndentsOf(d.begin().blockFormat());
             EXPECT_DOUBLE_EQ(in.First, 18.0);
             EXPECT_DOUBLE_EQ(in.Left, 18.0);
             EXPECT_DOUBLE_EQ(in.Right, 72.0);
         }},
        {"bullets as a notes editor writes them",
         "{\\rtf1{\\pntext\\f0\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360 one\\par"
         "{\\pntext\\f0\\'b7\\tab}two\\par\\pard three\\par}",
         "one\u2029two\u2029three",
         [](const QTextDocument& d) {
             // The \pntext groups hold a bullet and a tab for readers without lists, and neither
             // may reach the text. The second paragraph has no \pn of its own but stays in the
             // first one's list, which is why the list pointers must be equal. \pard ends the list
             // before "three".
             const QTextList* list = d.findBlockByNumber(0).textList();
             ASSERT_NE(list, nullptr);
             EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc);
             EXPECT_EQ(d.findBlockByNumber(1).textList(), list);
             EXPECT_EQ(d.findBlockByNumber(2).textList(), nullptr);
         }},
        {"tab and line", "{\\rtf1 a\\tab b\\line c}", "a\tb\u2028c", nullptr},
        {"8-bit escapes are Windows-1252", "{\\rtf1 caf\\'e9 \\'80\\'96}", "caf\u00e9 \u20ac\u2013", nullptr},
        {"unicode skips its stand-in", "{\\rtf1 \\u20320?x\\uc0\\u8364 y\\uc2\\u-4064\\'3f\\'3fz}",
         "\u4f60x\u20acy\uf020z", nullptr},
        {"unknown words are skipped", "{\\rtf1\\foo12 a\\bar-3 b\\viewkind4 c}", "abc", nullptr},
        {"starred and info groups are skipped",
         "{\\rtf1{\\*\\generator Riched20 10.0;}{\\info{\\title T}}{\\*\\unknown x{y}}a{\\stylesheet{s}}b}", "ab",
         nullptr},
        {"escaped symbols", "{\\rtf1 \\{\\}\\\\\\~x}", "{}\\\u00a0x", nullptr},
    };
    // A new document for each row keeps formats and lists of one row out of the next, and the
    // trace puts the row's name into a failure message.
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        EXPECT_EQ(ReadNotes(c.rtf, doc), NotesFormat::RichText);
        // toPlainText() would turn U+2029 and U+2028 both into a newline and a no-break space into
        // a plain one, and the rows for paragraphs, \line and \~ could not tell them apart.
        EXPECT_EQ(doc.toRawText(), c.text) << doc.toRawText().toStdString();
        if (c.check) c.check(doc);
        // Loading must not count as an edit, although it fills the document through changes.
        EXPECT_FALSE(doc.isModified());
    }
}

TEST(RichText, AHandWrittenWordPadFileLoadsWithItsFormats) {
    // The macro is joined to the path as adjacent string literals, so the build must define it as
    // a quoted string.
    QFile file(QStringLiteral(TRUNOVO_TEST_DATA "/platform/richtext/cases/wordpad_notes.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QTextDocument doc;
    ASSERT_EQ(ReadNotes(bytes.toStdString(), doc), NotesFormat::RichText);
    // Comparing the whole list also fixes the number of paragraphs, on which the block numbers
    // used below depend.
    EXPECT_EQ(Paragraphs(doc), (std::vector<QString>{QStringLiteral("Drilling a hole"),
                                                      QStringLiteral("Set the spindle speed first."),
                                                      QStringLiteral("G81 drills"), QStringLiteral("G80 cancels"),
                                                      QStringLiteral("Caf\u00e9 \u2013 end")}));
    // The heading: Arial 16 pt bold, centred, red.
    const QTextCharFormat heading = FormatAt(doc, 0);
    EXPECT_EQ(Family(heading), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(heading.fontPointSize(), 16.0);
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_EQ(Colour(heading), QColor(255, 0, 0));
    EXPECT_TRUE(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHCenter);
    // "spindle speed" italic and underlined in Times New Roman 10 pt.
    const int spindle = doc.findBlockByNumber(1).position() + 8;
    // "Set the " has 8 characters, so the position is the "s" of "spindle". Two before it is the
    // "e" of "the", which must not be italic; the space between them is left unchecked.
    EXPECT_TRUE(FormatAt(doc, spindle).fontItalic());
    EXPECT_TRUE(FormatAt(doc, spindle).fontUnderline());
    EXPECT_FALSE(FormatAt(doc, spindle - 2).fontItalic());
    EXPECT_EQ(Family(FormatAt(doc, spindle)), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(FormatAt(doc, spindle).fontPointSize(), 10.0);
    // Two bullets, indented 0.25 inch (360 twips = 18 pt), first line
    // hanging by the same.
    for (int k : {2, 3}) {
        const QTextBlock item = doc.findBlockByNumber(k);
        ASSERT_NE(item.textList(), nullptr) << k;
        const ParagraphIndents in = IndentsOf(item.blockFormat());
        // First is measured from the margin, 360 - 360 = 0 twips, and Left from the first line,
        // 360 twips = 18 pt.
        EXPECT_DOUBLE_EQ(in.First, 0.0);
        EXPECT_DOUBLE_EQ(in.Left, 18.0);
    }
    // The last paragraph: right-aligned, blue.
    EXPECT_TRUE(doc.findBlockByNumber(4).blockFormat().alignment() & Qt::AlignRight);
    EXPECT_EQ(Colour(FormatAt(doc, doc.findBlockByNumber(4).position())), QColor(0, 0, 255));
}

// The header counts only at the very first byte: one space before it makes the text plain, and its
// braces and backslashes are kept as characters.
TEST(RichText, TextWithoutTheRtfHeaderIsPlainText) {
    for (const std::string& text : {std::string("G00 X10\r\nabout {braces} and \\b words\r\n"),
                                    std::string(" {\\rtf1 not at the start}")}) {
        QTextDocument doc;
        EXPECT_EQ(ReadNotes(text, doc), NotesFormat::PlainText);
        QString expected = QString::fromLatin1(text.c_str());
        // A CR LF pair must become one paragraph break, with no CR left in the text.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(doc.toPlainText(), expected);
    }
}

// Every format the notes editor gives survives writing and reading again.
TEST(RichText, FormatsSurviveTheRoundTrip) {
    QTextDocument doc;
    // The runs below set just what they change. The font and size they leave out come from this
    // default, which the writer has to put into the file, as the document read back has a default
    // font of its own.
    doc.setDefaultFont(QFont(QStringLiteral("Verdana"), 10));
    QTextCursor cursor(&doc);
    // Each run starts from an empty format, so the bold of one does not carry over to the next.
    auto run = [&cursor](const QString& text, std::function<void(QTextCharFormat&)> change) {
        QTextCharFormat f;
        change(f);
        cursor.insertText(text, f);
    };
    run(QStringLiteral("bold"), [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    run(QStringLiteral("italic"), [](QTextCharFormat& f) { f.setFontItalic(true); });
    run(QStringLiteral("under"), [](QTextCharFormat& f) { f.setFontUnderline(true); });
    run(QStringLiteral("red"), [](QTextCharFormat& f) { f.setForeground(QColor(200, 10, 20)); });
    run(QStringLiteral("green"), [](QTextCharFormat& f) { f.setForeground(QColor(0, 128, 0)); });
    run(QStringLiteral("big"), [](QTextCharFormat& f) {
        f.setFontPointSize(24);
        f.setFontFamilies({QStringLiteral("Courier New")});
    });
    // The euro sign lies outside ASCII, and braces and the backslash are RTF syntax. Written
    // without escapes, they would change the text or break the groups.
    run(QStringLiteral("small \u20ac{}\\"), [](QTextCharFormat& f) { f.setFontPointSize(8.5); });
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred);
    cursor.insertText(QStringLiteral("centre"));
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    // The values are First, Left and Right in points.
    SetIndents(right, {36, 0, 9});
    cursor.insertBlock(right);
    cursor.insertText(QStringLiteral("right"));
    QTextBlockFormat item;
    SetIndents(item, {0, 18, 0});
    cursor.insertBlock(item);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    // createList() takes the cursor's current block as the first item, so the block has to be
    // inserted before it. The insertBlock() after "one" copies the block format, and with it the
    // list and the indents, to "two".
    cursor.createList(bullets);
    cursor.insertText(QStringLiteral("one"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("two"));

    QTextDocument back;
    ASSERT_EQ(ReadNotes(WriteRtf(doc), back), NotesFormat::RichText);
    ASSERT_EQ(Paragraphs(back), Paragraphs(doc));
    const QString first = back.begin().text();
    // The first paragraph starts at position 0, so an index in its text is also a position in the
    // document. The runs touch one another, so a format that spills over shows up in the next
    // word.
    auto at = [&](const char* word) { return FormatAt(back, static_cast<int>(first.indexOf(QLatin1String(word)))); };
    EXPECT_EQ(at("bold").fontWeight(), QFont::Bold);
    EXPECT_EQ(at("italic").fontWeight(), QFont::Normal);
    EXPECT_TRUE(at("italic").fontItalic());
    EXPECT_TRUE(at("under").fontUnderline());
    EXPECT_EQ(Colour(at("red")), QColor(200, 10, 20));
    EXPECT_EQ(Colour(at("green")), QColor(0, 128, 0));
    // A run without a colour must come back without one, not as black.
    EXPECT_FALSE(Colour(at("bold")).isValid());
    EXPECT_DOUBLE_EQ(at("big").fontPointSize(), 24.0);
    EXPECT_EQ(Family(at("big")), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(at("small").fontPointSize(), 8.5);
    // This run set no family and "bold" set no size; both values come from the default font of the
    // document that was written.
    EXPECT_EQ(Family(at("small")), QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ(at("bold").fontPointSize(), 10.0);

    EXPECT_TRUE(back.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHCenter);
    const QTextBlockFormat r = back.findBlockByNumber(2).blockFormat();
    EXPECT_TRUE(r.alignment() & Qt::AlignRight);
    EXPECT_DOUBLE_EQ(IndentsOf(r).First, 36.0);
    EXPECT_DOUBLE_EQ(IndentsOf(r).Right, 9.0);
    for (int k : {3, 4}) {
        const QTextBlock b = back.findBlockByNumber(k);
        ASSERT_NE(b.textList(), nullptr) << k;
        EXPECT_DOUBLE_EQ(IndentsOf(b.blockFormat()).Left, 18.0);
    }
    // Both items must share one list; two lists of one item each would look alike but number and
    // edit separately.
    EXPECT_EQ(back.findBlockByNumber(3).textList(), back.findBlockByNumber(4).textList());
    EXPECT_EQ(back.findBlockByNumber(2).textList(), nullptr);
}

// A paragraph left empty at the end stays; none is added.
TEST(RichText, EmptyParagraphsAreKeptAndNoneAdded) {
    // The texts have 1, 1, 2 and 3 paragraphs. One \par too many or too few in the writer or the
    // reader changes that count.
    for (const QString& text : {QString(), QStringLiteral("a"), QStringLiteral("a\n"), QStringLiteral("\n\nb")}) {
        QTextDocument doc;
        doc.setPlainText(text);
        QTextDocument back;
        ReadNotes(WriteRtf(doc), back);
        EXPECT_EQ(Paragraphs(back), Paragraphs(doc)) << text.toStdString();
    }
}

// Damaged files load what they can: no failure, no hang, and nothing
// larger than the file itself.
TEST(RichText, DamagedRtfLoadsWhatItCan) {
    // A reader that called itself for each brace could run out of stack here. The braces balance,
    // so " after" is again in the outermost group and must be read.
    const std::string deep = "{\\rtf1 " + std::string(100000, '{') + "deep" + std::string(100000, '}') + " after}";
    // What can be read is kept. An escape without hex digits loses just its \' and leaves "zz",
    // text after surplus closing braces still counts, and a colour number with no entry leaves the
    // text in place.
    const struct {
        const char* name;
        std::string rtf;
        QString text;
    } cases[] = {
        {"truncated group", "{\\rtf1 {\\b bold", "bold"},
        {"truncated in a word", "{\\rtf1 text\\pa", "text"},
        {"truncated escape", "{\\rtf1 caf\\'e", "caf"},
        {"escape without digits", "{\\rtf1 a\\'zzb}", "azzb"},
        {"backslash at the end", "{\\rtf1 a\\", "a"},
        {"extra closing braces", "{\\rtf1 a}}}b}", "ab"},
        {"huge size", "{\\rtf1\\fs99999999999999999999 big}", "big"},
        {"huge indents and colours", "{\\rtf1{\\colortbl;\\red9999\\green-5\\blue3;}\\li-999999999\\cf77777777 x}", "x"},
        {"colour beyond the table", "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf9 x}", "x"},
        {"deep nesting", deep, "deep after"},
        {"long word", "{\\rtf1\\" + std::string(5000, 'x') + " a}", "a"},
        {"unterminated font table", "{\\rtf1{\\fonttbl{\\f0 " + std::string(10000, 'N'), ""},
        // The "a" is the character's stand-in.
        {"unicode out of range", "{\\rtf1\\u99999999 ab}", QStringLiteral("\ufffdb")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        // The header is whole in every row, so damage further on must not make the reader fall
        // back to plain text and show the control words.
        EXPECT_EQ(ReadNotes(c.rtf, doc), NotesFormat::RichText);
        // characterCount() includes the final paragraph separator and is 1 even for an empty
        // document, hence the one added to the size.
        EXPECT_LE(doc.characterCount(), static_cast<int>(c.rtf.size()) + 1);
        EXPECT_EQ(doc.toPlainText(), c.text);
    }
}

}  // namespace
}  // namespace trunovo::platform
