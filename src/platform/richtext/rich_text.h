#pragma once
// Rich text as the lesson notes keep it: RTF read into a QTextDocument and
// written back from one. Qt reads no RTF, so this is our own reader and
// writer for the part of the format a notes editor produces: the font and
// colour tables, bold, italic and underline, sizes in half-points, text
// colour, paragraphs with their alignment and indents (in twips), bullet
// paragraphs, tabs, line breaks and the 8-bit (Windows-1252) and Unicode
// escapes. Unknown control words and "\*" groups are skipped.
//
// Indents follow the notes editor's ruler: a paragraph's first indent is
// where its first line starts, its left indent is where the other lines
// start counted from the first indent, and its right indent is measured
// from the right edge, all in points. The document keeps them as block
// margins in pixels at 96 per inch (4/3 of a point).
#include <QTextBlockFormat>

#include <string>

class QTextDocument;

namespace trunovo::platform {

// The document's default font when a file names none: the notes editor's.
inline constexpr const char* kDefaultNotesFont = "MS Sans Serif";
inline constexpr double kDefaultNotesPointSize = 10.0;

enum class NotesFormat { RichText, PlainText };

// Fills the document from a notes file's bytes. A text that does not start
// with "{\rtf" is plain (Latin-1) text. Malformed RTF (unbalanced braces,
// unknown words, truncated escapes, absurd numbers, deep nesting) loads
// what it can; nothing it holds can make the reader fail or grow without
// bound beyond the size of the text.
NotesFormat ReadNotes(const std::string& bytes, QTextDocument& document);

// The document as RTF, every paragraph ended by \par.
std::string WriteRtf(const QTextDocument& document);

// --- paragraph indents in points, as the ruler shows them ---
struct ParagraphIndents {
    double First = 0;  // first line, from the left edge
    double Left = 0;   // other lines, from the first indent
    double Right = 0;  // from the right edge
};
ParagraphIndents IndentsOf(const QTextBlockFormat& format);
void SetIndents(QTextBlockFormat& format, const ParagraphIndents& indents);

// Points and the document's pixels.
inline double PointsToPixels(double points) { return points * 4.0 / 3.0; }
inline double PixelsToPoints(double pixels) { return pixels * 3.0 / 4.0; }

}  // namespace trunovo::platform
