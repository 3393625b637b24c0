// Writing a document as RTF: the font and colour tables first, then each
// paragraph with its own properties (\pard) and each run of text in a group
// of its own, so that no run's format leaks into the next.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/richtext/rich_text.h"
#include "platform/richtext/windows_1252.h"

namespace trunovo::platform {

namespace {

int Rounded(double value) { return static_cast<int>(std::nearbyint(value)); }

// A twip is a twentieth of a point, so 36 points become 720. The rounding comes last, so fractions
// of a point survive into the twips.
int Twips(double pixels) { return Rounded(PixelsToPoints(pixels) * 20.0); }

// 0xE9 comes out as \'e9. The byte must be unsigned: a negative value would index outside kDigits.
std::string Hex(unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    return std::string("\\'") + kDigits[byte >> 4] + kDigits[byte & 15];
}

std::string Escaped(const QString& text) {
    std::string out;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            // The trailing space ends the control word and is swallowed by the reader; without it,
            // letters that follow would join the word.
            out += "\\tab ";
        } else if (c == 0x2028) {
            // U+2028 is how Qt stores a line break inside a paragraph, so it must not end the
            // paragraph.
            out += "\\line ";
        } else if (c < 0x20) {
            // Other control characters are not text.
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const auto byte = ToWindows1252(c)) {
            out += Hex(*byte);
        } else {
            // \u takes a signed 16-bit number; "?" is what an older reader
            // shows instead.
            out += "\\u" + std::to_string(c > 0x7FFF ? static_cast<int>(c) - 0x10000 : static_cast<int>(c)) + "?";
        }
    }
    return out;
}

QString FamilyOf(const QTextCharFormat& format, const QTextDocument& document) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() || families.front().isEmpty() ? document.defaultFont().family() : families.front();
}

// A format without a size reports 0, and a default font sized in pixels reports -1, so both are
// tested before the constant is used.
double PointSizeOf(const QTextCharFormat& format, const QTextDocument& document) {
    if (format.fontPointSize() > 0) return format.fontPointSize();
    const double size = document.defaultFont().pointSizeF();
    return size > 0 ? size : kDefaultNotesPointSize;
}

// An unset foreground still returns a brush with a colour, so the property is checked first;
// otherwise plain text would be pinned to that colour.
bool HasColour(const QTextCharFormat& format) {
    return format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush;
}

// Appends the item when it is new. Entries are never removed or reordered, so an index already
// written into the body stays right.
template <class T>
int IndexIn(std::vector<T>& table, const T& item) {
    const auto found = std::find(table.begin(), table.end(), item);
    if (found != table.end()) return static_cast<int>(found - table.begin());
    table.push_back(item);
    return static_cast<int>(table.size()) - 1;
}

std::string ParagraphWords(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    std::string out = "\\pard";
    // \pntext holds the bullet as plain text for readers that don't know \pn, and \* lets them
    // skip the group that follows.
    if (block.textList()) out += "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}";
    const Qt::Alignment align = format.alignment();
    if (align & Qt::AlignHCenter)
        out += "\\qc";
    else if (align & Qt::AlignRight)
        out += "\\qr";
    else if (align & Qt::AlignJustify)
        out += "\\qj";
    else
        out += "\\ql";
    // \pard has already reset the indents to zero, so only nonzero ones are written. A hanging
    // indent of -18 points gives \fi-360.
    if (const int first = Twips(format.textIndent())) out += "\\fi" + std::to_string(first);
    if (const int left = Twips(format.leftMargin())) out += "\\li" + std::to_string(left);
    if (const int right = Twips(format.rightMargin())) out += "\\ri" + std::to_string(right);
    return out;
}

}  // namespace

// The body is built first because its runs fill the font and colour tables, which have to stand
// ahead of it in the output. The default family is put in at index 0, the font that \deff0 names.
std::string WriteRtf(const QTextDocument& document) {
    std::vector<QString> fonts{document.defaultFont().family()};
    std::vector<QColor> colours;
    std::string body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body += ParagraphWords(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat format = fragment.charFormat();
            body += "{\\f" + std::to_string(IndexIn(fonts, FamilyOf(format, document)));
            // \fs counts half points: 10.5 points is written as \fs21.
            body += "\\fs" + std::to_string(Rounded(PointSizeOf(format, document) * 2.0));
            if (format.fontWeight() > QFont::Medium) body += "\\b";
            if (format.fontItalic()) body += "\\i";
            if (format.fontUnderline()) body += "\\ul";
            // The colour table opens with an empty entry, the reader's automatic colour, so the
            // first colour stored at index 0 is \cf1.
            if (HasColour(format)) body += "\\cf" + std::to_string(IndexIn(colours, format.foreground().color()) + 1);
            // The space ends the last control word; without it, text starting with 5 after \fs24
            // would read as \fs245.
            body += ' ' + Escaped(fragment.text()) + '}';
        }
        body += "\\par\r\n";
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    // A semicolon ends a name in the font table, so it is taken out of the family name itself.
    for (std::size_t k = 0; k < fonts.size(); ++k)
        out += "{\\f" + std::to_string(k) + "\\fnil " + Escaped(QString(fonts[k]).remove(QLatin1Char(';'))) + ";}";
    out += "}\r\n{\\colortbl ;";
    for (const QColor& colour : colours)
        out += "\\red" + std::to_string(colour.red()) + "\\green" + std::to_string(colour.green()) + "\\blue" +
               std::to_string(colour.blue()) + ';';
    out += "}\r\n\\viewkind4\\uc1\r\n" + body + "}\r\n";
    return out;
}

}  // namespace trunovo::platform
