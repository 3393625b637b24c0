#include "design/files/drawing_fields.h"

#include <array>
#include <cstdint>

#include "shared/machine/machine_settings.h"
#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"

namespace trunovo::design {
namespace {

// Codes 0 to 13: the spare values, the ends, radius, angles, centre and
// middle of an entity.
constexpr int kLastGeometryCode = 13;

float* RealField(TGeom& g, int code) {
    switch (code) {
        case 0: case 1: case 2: return &g.SpareValues[static_cast<std::size_t>(code)];
        case 3: return &g.StartX;
        case 4: return &g.StartY;
        case 5: return &g.EndX;
        case 6: return &g.EndY;
        case 7: return &g.Radius;
        case 8: return &g.StartAngle;
        case 9: return &g.EndAngle;
        case 10: return &g.CentreX;
        case 11: return &g.CentreY;
        case 12: return &g.MidX;
        case 13: return &g.MidY;
        case 33: return &g.FeedXY;
        case 34: return &g.FeedZ;
        case 36: return &g.StartDepth;
        case 37: return &g.InitialDepth;
        case 38: return &g.EndDepth;
        case 39: return &g.CutDepth;
        case 40: return &g.Retract;
        case 41: return &g.XFinishCut;
        case 42: return &g.YFinishCut;
        case 43: return &g.ZFinishCut;
        case 44: return &g.Pitch;
        case 45: return &g.ThreadFinishPass;
        case 46: return &g.PeckingDepth;
        case 47: return &g.DepthOfCutZ;
        case 48: return &g.DepthOfCutX;
        case 49: return &g.DepthOfCutY;
        case 50: return &g.StepOver;
        case 51: return &g.MaxSpindle;
        case 52: return &g.SurfaceSpeed;
        case 53: return &g.ThreadChamfer;
        case 54: return &g.ThreadAngle;
        case 55: return &g.ThreadMinCutDepth;
        case 56: return &g.ThreadFinishAllowance;
        case 57: return &g.ThreadDepth;
        case 58: return &g.ThreadFirstPassDepth;
        case 59: return &g.PercentageCut;
        default: return nullptr;
    }
}

std::uint16_t* Word16Field(TGeom& g, int code) {
    switch (code) {
        case 16: return &g.GeomType;
        case 19: return &g.Plane;
        case 24: return &g.OffsetSide;
        case 64: return &g.ProfileFlag;
        case 65: return &g.AutoMark;
        default: return nullptr;
    }
}

std::int32_t* Int32Field(TGeom& g, int code) {
    switch (code) {
        case 20: return &g.RoleTag;
        case 21: return &g.SourceEntity;
        case 63: return &g.Group;
        default: return nullptr;
    }
}

std::uint8_t* FlagField(TGeom& g, int code) {
    switch (code) {
        case 18: return &g.Selected;
        case 22: return &g.Hidden;
        case 23: return &g.Erased;
        case 25: return &g.Fixed;
        case 60: return &g.Reverse;
        default: return nullptr;
    }
}

// Text fields store through their own width, so each is set by a call.
template <typename Visit>
bool VisitTextField(TGeom& g, int code, Visit&& visit) {
    switch (code) {
        case 15: visit(g.Layer); return true;
        case 26: case 27: case 28: visit(g.AxisLetters[static_cast<std::size_t>(code - 26)]); return true;
        case 29: case 30: case 31: visit(g.CentreLetters[static_cast<std::size_t>(code - 29)]); return true;
        case 32: visit(g.ToolNumber); return true;
        case 35: visit(g.SpindleText); return true;
        case 61: visit(g.TypeName); return true;
        case 62: visit(g.BitmapFile); return true;
        default: return false;
    }
}

// A text that held a line end would split its record in the file; it is
// written with blanks in their place.
std::string OneLine(const std::string& text) {
    std::string line = text;
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

std::vector<int> CodesInOrder(bool turning) {
    std::vector<int> codes;
    for (int c = 0; c <= 16; ++c) codes.push_back(c);
    for (int c : {63, 65, 17, 18, 19, 20, 21, 64, 22, 23, 24, 25}) codes.push_back(c);
    for (int c = 26; c <= 50; ++c) codes.push_back(c);
    if (turning)
        for (int c = 51; c <= 58; ++c) codes.push_back(c);
    for (int c = 59; c <= 62; ++c) codes.push_back(c);
    return codes;
}

}  // namespace

const std::vector<int>& RecordCodes(bool turning) {
    static const std::vector<int> kMilling = CodesInOrder(false);
    static const std::vector<int> kTurning = CodesInOrder(true);
    return turning ? kTurning : kMilling;
}

std::string CodeLine(int code) { return " " + std::to_string(code); }

std::string FieldText(const TGeom& geom, int code, const shared::NumberStyle& numbers) {
    // The accessors hand out writable fields; nothing is written here.
    TGeom& g = const_cast<TGeom&>(geom);
    // The geometry is written to the last digit a float holds: with
    // DecimalPlaces an arc's angles in radians would move its ends by
    // hundredths of a millimetre at every store and load.
    if (const float* real = RealField(g, code))
        return code <= kLastGeometryCode ? numbers.AlignedExact(*real) : numbers.Aligned(*real);
    if (const std::uint16_t* word = Word16Field(g, code)) return std::to_string(*word);
    if (const std::int32_t* whole = Int32Field(g, code)) return std::to_string(*whole);
    if (const std::uint8_t* flag = FlagField(g, code)) return *flag ? "YES" : "NO";
    if (code == 14) return std::to_string(g.Colour);
    if (code == 17) return g.Drawn ? std::string() : std::string(kTracedGeomValue);
    std::string text;
    VisitTextField(g, code, [&](const auto& field) { text = OneLine(field.Text()); });
    return text;
}

FieldRead StoreField(TGeom& g, int code, std::string_view value, shared::Messenger& messages) {
    if (float* real = RealField(g, code)) {
        *real = shared::TextToFloat(value, messages);
        return FieldRead::Stored;
    }
    if (code == 14) {
        // Colours are whole numbers, and many need more digits than a
        // float keeps: a whole number is taken exactly, anything else as a
        // number rounded.
        if (const auto whole = shared::SettingInteger(value)) {
            g.Colour = *whole;
        } else {
            g.Colour = shared::RoundHalfEven(shared::TextToFloat(value, messages));
        }
        return FieldRead::Stored;
    }
    std::uint16_t* word = Word16Field(g, code);
    std::int32_t* whole = Int32Field(g, code);
    if (word || whole) {
        const auto number = shared::SettingInteger(value);
        if (!number) return FieldRead::NotInteger;
        // A 16-bit field keeps the low 16 bits, so -1 reads as 65535.
        if (word) *word = static_cast<std::uint16_t>(static_cast<std::uint32_t>(*number) & 0xFFFFu);
        if (whole) *whole = *number;
        return FieldRead::Stored;
    }
    if (std::uint8_t* flag = FlagField(g, code)) {
        *flag = value == "YES" ? 1 : 0;
        return FieldRead::Stored;
    }
    if (code == 17) {
        g.Drawn = value == kTracedGeomValue ? 0 : 1;
        return FieldRead::Stored;
    }
    if (VisitTextField(g, code, [&](auto& field) { field = value; })) return FieldRead::Stored;
    return FieldRead::NoSuchField;
}

}  // namespace trunovo::design
