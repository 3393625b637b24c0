/*
 * Loads, edits and saves a material: its picture, and the colours, offsets and styles kept as text
 * lines in Memo1. ScrollPlanImageResize checks the picture path, lets LoadColourFile parse the
 * colour file into the store, then stretches the picture into its two targets. SetMaterialColour
 * and SaveMaterialColours go the other way, from the store into Memo1 and on to disk. Saving
 * copies only offsets and styles into Memo1, so a changed colour must already be there to reach
 * the file.
 */
#include "motion/shading/material_colours.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "motion/pictures/picture_reports.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_settings.h"
#include "shared/machine/machine_type_path.h"

namespace trunovo::motion {

namespace {

constexpr std::size_t kColourFileLines = 10;
constexpr const char* kPadding = "0";
constexpr std::size_t kSideOffsetLine = 3;
constexpr std::size_t kPlanOffsetLine = 4;
constexpr std::size_t kPlanStyleLine = 5;
constexpr std::size_t kSideStyleLine = 6;

std::string LineOf(const std::vector<std::string>& lines, std::size_t k) {
    return k < lines.size() ? lines[k] : std::string();
}

std::optional<int> HexInteger(std::string_view digits) {
    // Eight digits fill the 32 bits exactly, so the shift below never pushes a digit out.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (const char ch : digits) {
        int digit = 0;
        if (ch >= '0' && ch <= '9') {
            digit = ch - '0';
        } else if (ch >= 'a' && ch <= 'f') {
            digit = ch - 'a' + 10;
        } else if (ch >= 'A' && ch <= 'F') {
            digit = ch - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    // From $80000000 up the result is negative, which ShadeColour takes for a system colour.
    return static_cast<std::int32_t>(value);
}

QImage BlankPicture(int width, int height) {
    platform::Canvas blank(std::max(width, 0), std::max(height, 0), platform::kWhite);
    return blank.Image();
}

struct MaterialValues {
    std::array<int, 3> Colours{};
    int SideOffset = 0;
    int PlanOffset = 0;
};

// The values of a colour file, or the first line that is no integer.
struct ReadOutcome {
    // Empty when a line failed; BadLine, counted from 0, and BadText then say which.
    std::optional<MaterialValues> Values;
    std::size_t BadLine = 0;
    std::string BadText;
};

ReadOutcome ReadColourLines(std::vector<std::string>& lines) {
    MaterialValues v;
    // Indexed by file line, 0 to 4, so the index of an empty entry is the line to report.
    std::array<std::optional<int>, 5> read;
    // The colours are read before the file is padded: a colour line that
    // is not there reads as empty text, which is no integer.
    for (std::size_t k = 0; k < 3; ++k) read[k] = ColourFileInteger(LineOf(lines, k));
    while (lines.size() < kColourFileLines) lines.emplace_back(kPadding);
    // By now the padding is in, so a file of only three colours reads 0 for both offsets and
    // passes.
    read[kSideOffsetLine] = ColourFileInteger(lines[kSideOffsetLine]);
    read[kPlanOffsetLine] = ColourFileInteger(lines[kPlanOffsetLine]);
    for (std::size_t k = 0; k < read.size(); ++k)
        if (!read[k]) return {std::nullopt, k, LineOf(lines, k)};
    for (std::size_t k = 0; k < 3; ++k) v.Colours[k] = *read[k];
    v.SideOffset = *read[kSideOffsetLine];
    v.PlanOffset = *read[kPlanOffsetLine];
    return {v, 0, {}};
}

void LoadColourFile(ShadingContext& c, const std::string& picturePath) {
    const std::string file = MaterialColourFile(picturePath);
    const std::string real = platform::RealPath(file);
    // A material without a colour file is no error: the store keeps the values it had.
    if (!platform::FileExists(real)) return;
    auto lines = platform::ReadTextLines(real);
    if (!lines) return;
    const ReadOutcome outcome = ReadColourLines(*lines);
    if (!outcome.Values) {
        // The colours of the material before stay: a half-read file would
        // give a mixture of two materials.
        c.Messenger.ShowMessagePaused(file + "  line " + std::to_string(outcome.BadLine + 1) + ": '" +
                                      outcome.BadText + "' is not a valid integer value");
        return;
    }
    ShadingStore& s = c.Store;
    s.Memo1 = std::move(*lines);
    s.Gradient1Panel.Colour = outcome.Values->Colours[0];
    s.Gradient2Panel.Colour = outcome.Values->Colours[1];
    s.Gradient3Panel.Colour = outcome.Values->Colours[2];
    s.SideRampOffset = outcome.Values->SideOffset;
    s.PlanRampOffset = outcome.Values->PlanOffset;
    s.Gradient2Panel.Caption = s.Memo1[kPlanStyleLine];
    s.Gradient3Panel.Caption = s.Memo1[kSideStyleLine];
}

}  // namespace

void StretchInto(QImage& target, const QImage& picture) {
    platform::Canvas canvas(&target);
    canvas.StretchDraw(0, 0, target.width(), target.height(), picture);
}

std::string MaterialBasePath(std::string_view picturePath) {
    const std::size_t separator = picturePath.find_last_of("/\\");
    const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
    // Searched in the whole path, so the dot may belong to a folder: in "a.b/steel" it stands at
    // 1, before the name's start at 4, and the path comes back uncut.
    const std::size_t dot = picturePath.rfind('.');
    if (dot == std::string_view::npos || dot < nameStart) return std::string(picturePath);
    return std::string(picturePath.substr(0, dot));
}

std::string MaterialColourFile(std::string_view picturePath) { return MaterialBasePath(picturePath) + ".txt"; }
std::string PlanTextureFile(std::string_view picturePath) { return MaterialBasePath(picturePath) + "_Plan.bmp"; }
std::string SideTextureFile(std::string_view picturePath) { return MaterialBasePath(picturePath) + "_Side.bmp"; }

std::optional<int> ColourFileInteger(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = text.find_last_not_of(' ');
    // Only spaces are trimmed: " $1F " gives 31, while "$" alone leaves no digits and gives
    // nothing.
    const std::string_view value = text.substr(first, last - first + 1);
    if (value.front() == '$') return HexInteger(value.substr(1));
    return shared::SettingInteger(value);
}

void ScrollPlanImageResize(ShadingContext& c) {
    ShadingStore& s = c.Store;
    // Blanked before any check, so a missing or unreadable picture leaves white here instead of
    // the last material. The sample in Material is replaced only after a successful read.
    s.PlanImage() = BlankPicture(s.ScrollPlanImage.Width, s.ScrollPlanImage.Height);
    const std::string path = s.MaterialPicturePath;
    if (path.empty() || !platform::FileExists(path)) return;
    LoadColourFile(c, path);
    const auto picture = ReadPictureReported(path, s.ReportedPictures, c.Messenger);
    if (!picture) return;
    StretchInto(s.PlanImage(), *picture);
    s.Material = BlankPicture(s.MaterialWidth, s.MaterialHeight);
    StretchInto(s.Material, *picture);
}

bool SaveMaterialColours(ShadingContext& c) {
    ShadingStore& s = c.Store;
    const auto replace = [&s](std::size_t k, const std::string& text) {
        if (k < s.Memo1.size()) s.Memo1[k] = text;
    };
    replace(kSideOffsetLine, std::to_string(s.SideRampOffset));
    replace(kPlanOffsetLine, std::to_string(s.PlanRampOffset));
    replace(kPlanStyleLine, s.Gradient2Panel.Caption);
    replace(kSideStyleLine, s.Gradient3Panel.Caption);
    // Memo1 has taken the new values by now, so a false from here leaves them in memory with only
    // the file unwritten.
    if (s.MaterialPicturePath.empty() || !platform::FileExists(s.MaterialPicturePath)) return false;
    const std::string file = platform::RealPath(MaterialColourFile(s.MaterialPicturePath));
    return shared::WriteSettingsLines(file, s.Memo1, c.Messages, c.Messenger);
}

void SetMaterialColour(ShadingStore& store, int line, int colour) {
    ShadingPanel* panels[] = {&store.Gradient1Panel, &store.Gradient2Panel, &store.Gradient3Panel};
    if (line < 0 || line > 2) return;
    panels[line]->Colour = colour;
    // Picking colour 2 for an empty Memo1 first pads it to three lines, with 0 for the two colours
    // not picked.
    const auto k = static_cast<std::size_t>(line);
    while (store.Memo1.size() <= k) store.Memo1.emplace_back(kPadding);
    store.Memo1[k] = std::to_string(colour);
}

}  // namespace trunovo::motion
