#include "shared/machine/billet_settings_file.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_type_path.h"
#include "shared/settings/settings_line_limit.h"
#include "shared/text/number_text.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::shared {

namespace {

// The material folder below the installation folder.
constexpr const char* kMaterialFolder = "Material";

void ReadSize(std::string_view value, const char* whenEmpty, NumberSetting& edit) {
    edit = value.empty() || value == "0" ? std::string(whenEmpty) : std::string(value);
}

void ReadDragValue(std::string_view value, int& kept) {
    if (!IsBlank(value)) kept = RoundHalfEven(SettingNumber(value));
}

const std::vector<std::string>& PictureList(const MachineTypeContext& c) {
    if (c.Config.TurningMode) return c.Machine.BilletPictures.Turn;
    if (c.Control.Is(ControlType::CNCGravik)) return c.Machine.BilletPictures.Punch;
    return c.Machine.BilletPictures.Mill;
}

// A picture name as the file holds it: a separator and a plain file name.
bool IsPictureName(std::string_view value) {
    while (!value.empty() && (value.front() == '\\' || value.front() == '/')) value.remove_prefix(1);
    return platform::IsPlainName(value);
}

void ReadBilletImage(std::string_view fileValue, MachineTypeContext& c) {
    const std::string folder = BilletPictureFolder(c);
    std::string value(fileValue);
    // The file names the picture with a leading "\"; a bare name gets one.
    if (!value.empty() && value.front() != '\\' && value.front() != '/') value.insert(0, "\\");
    const auto& list = PictureList(c);
    // Without a list of pictures there is nothing better to fall back to
    // than the name the file gives.
    if (!IsPictureName(value) || (!list.empty() && !platform::FileExists(folder + value)))
        value = "\\" + (list.empty() ? std::string() : list.front()) + ".bmp";
    MachineSettings& s = c.Machine.Settings;
    s.BilletImageFile = folder + value;
    if (c.Config.TurningMode) c.Neighbours.ReloadMaterialPicture();
    const std::size_t dot = value.find('.');
    s.MaterialName = value.size() > 1 ? value.substr(1, dot == std::string::npos ? std::string::npos : dot - 1) : "";
}

// The lines of the file as BuildBilletSettingsLines writes them, in
// order, by their beginnings (a line's choices; the flags of how a turned
// billet is held are written only when set).
struct WrittenLine {
    std::array<std::string_view, 2> Starts;
    bool Optional;
};
constexpr WrittenLine kWrittenLines[] = {
    {{"BilletLength  ="}, false},     {{"BilletWidth   ="}, false},     {{"BilletDepth   ="}, false},
    {{"Billet X Shift   ="}, false},  {{"Billet Y Shift   ="}, false},  {{"Billet Z Shift   ="}, false},
    {{"DRAGBILLETW   ="}, false},     {{"DRAGBILLETH   ="}, false},     {{"DRAGBILLETL   ="}, false},
    {{"Tooling File ="}, false},      {{"CHUCKFACE"}, true},            {{"ENDOFBAR"}, true},
    {{"METRIC", "IMPERIAL"}, false},  {{"ROUNDBILLET", "RECTBILLET"}, false}, {{"Billet Image ="}, false},
};

// How a line stands to a written line: as it begins, or (the file's last
// line) cut inside that beginning.
enum class Match { No, Whole, Cut };
Match MatchWritten(const WrittenLine& written, const std::string& line, bool last) {
    for (const std::string_view start : written.Starts) {
        if (start.empty()) continue;
        if (line.starts_with(start)) return Match::Whole;
        if (last && start.starts_with(line)) return Match::Cut;
    }
    return Match::No;
}

// True when the lines are the beginning of a file the program wrote (each
// written line in turn, the last one perhaps cut inside) that ends before
// the billet picture's line. A file written by hand, which leaves lines out
// or spaces them otherwise, is not one.
bool WrittenFileCutShort(const std::vector<std::string>& lines) {
    std::vector<const std::string*> kept;
    for (const std::string& line : lines)
        if (line.find_first_not_of(" \t") != std::string::npos) kept.push_back(&line);
    std::size_t next = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        Match found = Match::No;
        for (; next < std::size(kWrittenLines) && found == Match::No; ++next) {
            found = MatchWritten(kWrittenLines[next], *kept[i], i + 1 == kept.size());
            if (found == Match::No && !kWrittenLines[next].Optional) return false;
        }
        if (found == Match::No) return false;
        if (found == Match::Cut) return true;
    }
    return !kept.empty() && next < std::size(kWrittenLines);
}

}  // namespace

std::string BilletPictureFolder(const MachineTypeContext& c) {
    return platform::JoinPath(c.InstallFolder,
                              std::string(kMaterialFolder) + "\\" + MachineKindFolder(c.Config, c.Control));
}

std::vector<std::string> BuildBilletSettingsLines(const MachineSettings& s, const std::string& machineType) {
    std::vector<std::string> out = {
        "BilletLength  =" + s.EditBilletLength,
        "BilletWidth   =" + s.EditBilletWidth,
        "BilletDepth   =" + s.EditBilletDepth,
        "Billet X Shift   =" + s.EditBilletX,
        "Billet Y Shift   =" + s.EditBilletY,
        "Billet Z Shift   =" + s.EditBilletZ,
        "DRAGBILLETW   =" + std::to_string(s.DragBilletWidth),
        "DRAGBILLETH   =" + std::to_string(s.DragBilletHeight),
        "DRAGBILLETL   =" + std::to_string(s.DragBilletLeft),
        "Tooling File =" + machineType,
    };
    if (s.ChuckFace) out.emplace_back("CHUCKFACE");
    if (s.EndOfBar) out.emplace_back("ENDOFBAR");
    out.emplace_back(s.UnitsOfMeasure1 == 1 ? "METRIC" : "IMPERIAL");
    out.emplace_back(s.RoundBillet ? "ROUNDBILLET" : "RECTBILLET");
    const std::size_t slash = s.BilletImageFile.rfind('\\');
    out.push_back("Billet Image =" +
                  (slash == std::string::npos ? s.BilletImageFile : s.BilletImageFile.substr(slash)));
    return out;
}

void ReadBilletLine(std::string_view line, MachineTypeContext& c) {
    const std::size_t equals = line.find('=');
    const std::string key = UpperAscii(line.substr(0, equals));
    const std::string_view value = equals == std::string_view::npos ? line : line.substr(equals + 1);
    const auto has = [&](const char* k) { return key.find(k) != std::string::npos; };
    MachineSettings& s = c.Machine.Settings;

    if (has("BILLETLENGTH")) ReadSize(value, "100", s.EditBilletLength);
    if (has("BILLETWIDTH")) ReadSize(value, "100", s.EditBilletWidth);
    if (has("BILLETDEPTH")) ReadSize(value, "10", s.EditBilletDepth);
    if (has("BILLET X SHIFT")) s.EditBilletX = std::string(value);
    if (has("BILLET Y SHIFT")) s.EditBilletY = std::string(value);
    if (has("BILLET Z SHIFT")) s.EditBilletZ = std::string(value);
    if (has("DRAGBILLETW")) ReadDragValue(value, s.DragBilletWidth);
    if (has("DRAGBILLETH")) ReadDragValue(value, s.DragBilletHeight);
    if (has("DRAGBILLETL")) ReadDragValue(value, s.DragBilletLeft);
    if (has("ENDOFBAR")) {
        s.EndOfBar = true;
        s.ChuckFace = false;
    }
    if (has("CHUCKFACE")) {
        s.ChuckFace = true;
        s.EndOfBar = false;
    }
    if (has("ROUNDBILLET")) s.RoundBillet = true;
    if (has("RECTBILLET")) s.RoundBillet = false;
    if (has("BILLET IMAGE")) ReadBilletImage(value, c);
}

bool LoadBilletSettings(const std::string& base, MachineTypeContext& c) {
    MachineSettings& s = c.Machine.Settings;
    s.RoundBillet = false;
    s.ChuckFace = false;
    s.EndOfBar = true;
    const std::string cut = CutBaseAtFirstDot(base);
    const std::string path = platform::RealPath(cut + ".set");
    const auto lines = platform::FileExists(path) ? platform::ReadTextLines(path) : std::nullopt;
    if (!lines) {
        // The whole name: without its extension the student cannot tell
        // which file of the program's set is missing.
        c.Messenger.ShowMessagePaused(cut + ".set  Does not exist");
        return false;
    }
    if (!SettingsLinesFit(*lines, path, c)) {
        MarkNotReadWhole(path, c);
        return false;
    }
    // A file with no billet setting in it (empty, or not a settings file)
    // is named; the billet stays as it was, and the file as it is.
    const bool blank = std::all_of(lines->begin(), lines->end(), [](const std::string& line) {
        return line.find_first_not_of(" \t") == std::string::npos;
    });
    const bool billet = std::any_of(lines->begin(), lines->end(), [](const std::string& line) {
        const std::string key = UpperAscii(std::string_view(line).substr(0, line.find('=')));
        return key.find("BILLET") != std::string::npos || key.find("ENDOFBAR") != std::string::npos ||
               key.find("CHUCKFACE") != std::string::npos || key.find("TOOLING FILE") != std::string::npos ||
               key == "METRIC" || key == "IMPERIAL";
    });
    if (blank || !billet) {
        ReportDamagedSettingsFile(path, blank ? kMsgFileEmpty : kMsgFileWithoutSettings, c);
        return false;
    }
    // A file cut short is named and not written over unasked; what it
    // holds is still taken, and the rest keeps the values in use.
    if (WrittenFileCutShort(*lines)) ReportDamagedSettingsFile(path, kMsgFileCutShort, c);
    for (const std::string& line : *lines) ReadBilletLine(line, c);
    c.Neighbours.BringJogBoxToFront(s.UnitsOfMeasure1 == 1);
    return true;
}

bool WriteBilletSettingsFile(const std::string& base, MachineTypeContext& c) {
    const std::string path = platform::RealPath(CutBaseAtFirstDot(base) + ".set");
    if (!MayWriteOver(path, c)) return true;
    return WriteSettingsLines(path, BuildBilletSettingsLines(c.Machine.Settings, c.Config.MachineFileName), c.Messages,
                              c.Messenger);
}

}  // namespace trunovo::shared
