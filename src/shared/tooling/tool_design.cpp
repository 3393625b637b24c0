/*
 * Turns a design's text lines into a ToolDesign and back, using a fixed layout in which a value is
 * found by its distance from the top or from its record's keyword. Parsing gives 0 for a number
 * that is missing or malformed, and it never looks at the label lines. Writing produces the same
 * spacing, so the offsets, the labels and the writers must change together.
 */
#include "shared/tooling/tool_design.h"

#include "shared/messages/messenger.h"
#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"

namespace trunovo::shared {

namespace {

// Offsets of the value lines below a record's keyword; each value follows
// its label line.
constexpr int kStartX = 2, kStartY = 4, kEndX = 6, kEndY = 8, kRadius = 10, kCentreX = 12, kCentreY = 14;
// The trailing blanks are part of the text written to the file.
constexpr const char* kLineLabels[] = {"X START ", "Y START", "X FINISH ", "Y FINISH "};
constexpr const char* kArcLabels[] = {"RADIUS ", "CENTRE X ", "CENTRE Y "};

// A value as the design files hold it; never "-0.000".
std::string DesignText(const NumberStyle& numbers, float value) {
    // Negative zero compares equal to zero, so it is replaced here before its sign can be written.
    return numbers.Aligned(value == 0.0f ? 0.0 : static_cast<double>(value));
}

float ValueAt(const DesignLines& lines, int index) { return DesignNumber(lines, index).value_or(0.0f); }

// The whole line must equal the keyword; a trailing blank is enough to make it no record.
std::optional<DesignElement> ElementOf(const std::string& line) {
    for (const DesignElement kind : {DesignElement::Line, DesignElement::CwArc, DesignElement::CcwArc})
        if (line == DesignKeyword(kind)) return kind;
    return std::nullopt;
}

}  // namespace

const char* DesignKeyword(DesignElement kind) {
    switch (kind) {
        case DesignElement::Line: return "LINE";
        case DesignElement::CwArc: return "CWARC";
        case DesignElement::CcwArc: return "CCWARC";
    }
    return "LINE";
}

// The result refers into the lines themselves, or to a lasting empty text, so it must not be used
// after the lines are changed or destroyed. A negative index is turned away before the cast, which
// would make it huge.
const std::string& DesignLineText(const DesignLines& lines, int index) {
    static const std::string kNone;
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return kNone;
    return lines[static_cast<std::size_t>(index)];
}

bool IsExternalDesign(const DesignLines& lines) {
    return DesignLineText(lines, kDesignKindLine).find("EXT") != std::string::npos;
}

bool IsGrooveDesign(const DesignLines& lines) {
    return DesignLineText(lines, kDesignKindLine).find("GROOVE") != std::string::npos;
}

// Any complaint recorded during the reading marks the text as invalid; the returned value alone
// could not tell a real 0 from a failure.
std::optional<float> ValidNumber(std::string_view text) {
    // The same reading as every typed number, with its complaint kept here.
    RecordingMessenger quiet;
    const float value = TextToFloat(text, quiet);
    if (!quiet.Texts.empty()) return std::nullopt;
    return value;
}

std::optional<float> DesignNumber(const DesignLines& lines, int index) {
    return ValidNumber(DesignLineText(lines, index));
}

std::vector<DesignRecord> ReadDesignRecords(const DesignLines& lines) {
    std::vector<DesignRecord> records;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto kind = ElementOf(lines[i]);
        if (!kind) continue;
        const int at = static_cast<int>(i);
        DesignRecord r;
        r.Kind = *kind;
        r.At = at;
        r.Start = {ValueAt(lines, at + kStartX), ValueAt(lines, at + kStartY)};
        r.End = {ValueAt(lines, at + kEndX), ValueAt(lines, at + kEndY)};
        if (r.Kind != DesignElement::Line) {
            r.Radius = ValueAt(lines, at + kRadius);
            r.Centre = {ValueAt(lines, at + kCentreX), ValueAt(lines, at + kCentreY)};
        }
        records.push_back(r);
    }
    return records;
}

ToolDesign ParseToolDesign(const DesignLines& lines) {
    ToolDesign d;
    const std::string& header = DesignLineText(lines, kDesignKindLine);
    d.HasHeader = header.rfind(kDesignSizeHeader, 0) == 0;
    // Read before the header test, so a design without a header still gets its outline.
    d.Records = ReadDesignRecords(lines);
    if (!d.HasHeader) return d;
    d.Kind = header.substr(kDesignSizeHeader.size());
    d.Length = ValueAt(lines, kDesignLengthLine);
    d.Width = ValueAt(lines, kDesignWidthLine);
    d.Depth = ValueAt(lines, kDesignDepthLine);
    d.ShiftX = ValueAt(lines, kDesignShiftXLine);
    d.ShiftY = ValueAt(lines, kDesignShiftYLine);
    // Compared as text, not as numbers: an aligned "0.000" does not count, and both shifts must be
    // the plain "0".
    d.PlainZeroShifts = DesignLineText(lines, kDesignShiftXLine) == "0" && DesignLineText(lines, kDesignShiftYLine) == "0";
    return d;
}

// Ignores the record's At: its place in the file follows from where it is appended.
void AppendDesignRecordLines(DesignLines& lines, const DesignRecord& r, const NumberStyle& numbers) {
    lines.emplace_back(DesignKeyword(r.Kind));
    const float ends[] = {r.Start.X, r.Start.Y, r.End.X, r.End.Y};
    for (int i = 0; i < 4; ++i) {
        lines.emplace_back(kLineLabels[i]);
        lines.push_back(DesignText(numbers, ends[i]));
    }
    if (r.Kind == DesignElement::Line) return;
    const float arc[] = {r.Radius, r.Centre.X, r.Centre.Y};
    for (int i = 0; i < 3; ++i) {
        lines.emplace_back(kArcLabels[i]);
        lines.push_back(DesignText(numbers, arc[i]));
    }
}

DesignLines BuildToolDesignLines(const ToolDesign& design, const NumberStyle& numbers) {
    DesignLines out;
    if (design.HasHeader) {
        auto shift = [&](float value) { return design.PlainZeroShifts ? std::string("0") : DesignText(numbers, value); };
        out = {std::string(kDesignSizeHeader) + design.Kind,
               "LENGTH",
               DesignText(numbers, design.Length),
               "WIDTH",
               DesignText(numbers, design.Width),
               "DEPTH",
               "20",
               "SHIFT ON X",
               shift(design.ShiftX),
               "SHIFT ON Y",
               shift(design.ShiftY)};
    }
    for (const DesignRecord& r : design.Records) AppendDesignRecordLines(out, r, numbers);
    return out;
}

}  // namespace trunovo::shared
