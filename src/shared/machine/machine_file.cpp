/*
 * Reads and writes a machine type's ".Mch" file, made of "key =value" lines and bare flag words.
 * LoadMachineType picks the file, falls back to the first listed machine, checks the lines, lays
 * defaults under a damaged file and passes each line to ReadMachineLine, which matches it against
 * kReadKeys. BuildMachineFileLines is the writing side, so a key renamed in one has to be renamed
 * in the other. Texts go into MachineSettings, and some keys also set a number in MachineValues.
 * StoreMachineFileName and RestoreMachineFileName keep a machine name for each remembered control
 * in the configuration.
 */
#include "shared/machine/machine_file.h"

#include <algorithm>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_type_path.h"
#include "shared/machine/serial_settings_file.h"
#include "shared/settings/settings_line_limit.h"
#include "shared/text/read_fault.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::shared {

namespace {

constexpr int kMsgFileNotFound = 154;
constexpr int kMsgMachineLabel = 654;
// This text opens the damage message and is followed by the path and the reason; the next number
// is one of the reasons MachineFileFault can give.
constexpr int kMsgMachineFileDamaged = 826;
constexpr int kMsgMachineFileCut = 827;

using S = MachineSettings;

// What an Effect gets to work on. Value is a view into the caller's line and the rest are
// references, so nothing here may be kept after the call.
struct LineRead {
    std::string_view Value;
    MachineSettings& Settings;
    MachineValues& Values;
    MachineNeighbours& Neighbours;
};
using Effect = void (*)(LineRead&);

// One reading rule. Key has to be in upper case, because it is searched for in the upper-cased
// part of the line before "=". A rule may have an edit, an effect or both: "NODE" just stores its
// text, "CIMACTIVE" just sets a flag, and "FAST TRAVERSE" does both.
struct ReadKey {
    std::string_view Key;
    SettingsField Text;  // the edit that takes the value
    Effect Apply = nullptr;    // what else the key does
};

// The items are cleared first so that one at most stays set; BuildMachineFileLines writes a line
// for each set item, and two would leave the choice to whichever is read last.
void ChooseController(LineRead& r, LinkController type) {
    r.Settings.ControllerItems.fill(false);
    r.Settings.ControllerItems[static_cast<std::size_t>(type)] = true;
    r.Neighbours.SelectLinkController(type);
}

// The value is compared whole, not searched for, since "NEXTMOVEESB" is also the beginning of
// "NEXTMOVEESBUSB". A name that matches none of the four leaves the controller as it was.
void ReadController(LineRead& r) {
    const std::string value = UpperAscii(r.Value);
    if (value == "NEXTSTEP") ChooseController(r, LinkController::NextStep);
    if (CleanText(value) == "NEXTMOVEST") ChooseController(r, LinkController::NextMoveST);
    if (value == "NEXTMOVEESB") ChooseController(r, LinkController::NextMoveESB);
    if (value == "NEXTMOVEESBUSB") ChooseController(r, LinkController::NextMoveESBUSB);
}

// Derived whole numbers keep their value when the text is not a whole number.
void ReadDirection(std::string_view value, int& direction) {
    // The edit has already taken the text by now, so the two can differ: after "MOTION ON X =abc"
    // the edit holds "abc" while the old direction stays in use.
    if (const auto n = SettingInteger(value)) direction = *n;
}

// In the order in which the reader looks for them; a flag's later rule wins
// when a line holds both words ("DONOTUSE G54" holds "USE G54").
const ReadKey kReadKeys[] = {
    {"HOMEONX", &S::EditHomeOnX},
    {"HOMEONY", &S::EditHomeOnY},
    {"HOMEONZ", &S::EditHomeOnZ},
    {"SYNTAXCHECKER", &S::SyntaxCheckerEdit},
    {"HOMINGSPEED", &S::EditHomingSpeed},
    {"MINX", &S::EditMinX},
    {"MINY", &S::EditMinY},
    {"MINZ", &S::EditMinZ},
    {"MAXX", &S::EditMaxX},
    {"MAXY", &S::EditMaxY},
    {"MAXZ", &S::EditMaxZ},
    {"MAX CONTOUR ANGLE", &S::EditMaxContourAngle},
    {"FAST TRAVERSE", &S::EditMaxFastTraverse,
     [](LineRead& r) {
         // A blank value empties the edit but leaves the rapid rate in use as it was.
         if (!IsBlank(r.Value)) r.Values.RapidRate = SettingNumber(r.Value);
     }},
    {"CONTROLLER", nullptr, ReadController},
    {"MAX 3 AXIS TOLERANCE", &S::EditChordTolerance,
     [](LineRead& r) {
         // As with the fast traverse, a blank text does not replace the tolerance in use.
         if (!IsBlank(r.Value)) r.Values.ChordTolerance = SettingNumber(r.Value);
     }},
    {"DATUMSWITCHES", nullptr, [](LineRead& r) { r.Settings.HomeSwitches = true; }},
    {"DATUMOFFSWITCHES", nullptr, [](LineRead& r) { r.Settings.HomeSwitches = false; }},
    {"CIMACTIVE", nullptr, [](LineRead& r) { r.Settings.CimActive = true; }},
    {"M06NOTACTIVE", nullptr, [](LineRead& r) { r.Settings.M06Active = false; }},
    {"M06ACTIVE", nullptr, [](LineRead& r) { r.Settings.M06Active = true; }},
    {"TOOLCHANGER", nullptr, [](LineRead& r) { r.Settings.ToolChangeOptions1 = 0; }},
    {"MANUALTOOLING", nullptr, [](LineRead& r) { r.Settings.ToolChangeOptions1 = 1; }},
    {"AUTOSPINDLE", nullptr, [](LineRead& r) { r.Settings.SpindleGroup = 1; }},
    {"MANUALSPINDLE", nullptr, [](LineRead& r) { r.Settings.SpindleGroup = 0; }},
    {"MAXIMUM NUMBER OF TOOLS", &S::EditNoOfTools},
    {"SCALE FACTOR", &S::ScaleFactor},
    {"SPINDLE ENCODER", &S::SpindleEncoder},
    {"HOMING ON X", &S::HomingOnX},
    {"HOMING ON Y", &S::HomingOnY},
    {"HOMING ON Z", &S::HomingOnZ},
    {"MOTION ON X", &S::MotionOnX, [](LineRead& r) { ReadDirection(r.Value, r.Values.MotionDirection.X); }},
    {"MOTION ON Y", &S::MotionOnY, [](LineRead& r) { ReadDirection(r.Value, r.Values.MotionDirection.Y); }},
    {"MOTION ON Z", &S::MotionOnZ, [](LineRead& r) { ReadDirection(r.Value, r.Values.MotionDirection.Z); }},
    {"FEED ON X", &S::FeedOnX},
    {"FEED ON Y", &S::FeedOnY},
    {"FEED ON Z", &S::FeedOnZ},
    {"JOG ON X", &S::JogOnX},
    {"JOG ON Y", &S::JogOnY},
    {"JOG ON Z", &S::JogOnZ},
    {"NODE", &S::Node},
    {"MAX SPINDLE SPEED", &S::MaximumSpindleSpeed,
     [](LineRead& r) { ReadDirection(r.Value, r.Values.MaxSpindleSpeed); }},
    {"TOOLCHANGE ON X", &S::ToolChangeOnX},
    {"TOOLCHANGE ON Y", &S::ToolChangeOnY},
    {"TOOLCHANGE ON Z", &S::ToolChangeOnZ},
    {"TOOLCHANGE TYPE", &S::ToolChangeType},
    {"BUFFER SIZE", &S::BufferSize},
    {"FEED POT FITTED", nullptr, [](LineRead& r) { r.Settings.FeedPot = true; }},
    {"FEED POT NOT FITTED", nullptr, [](LineRead& r) { r.Settings.FeedPot = false; }},
    {"XYZARCS", nullptr, [](LineRead& r) { r.Settings.XYZarcs = true; }},
    {"NOTXYZ", nullptr, [](LineRead& r) { r.Settings.XYZarcs = false; }},
    {"USEALLIDLE", nullptr, [](LineRead& r) { r.Settings.UseAllidle = true; }},
    {"NOTALLIDLE", nullptr, [](LineRead& r) { r.Settings.UseAllidle = false; }},
    {"SPEED POT FITTED", nullptr, [](LineRead& r) { r.Settings.SpeedPot = true; }},
    {"SPEED POT NOT FITTED", nullptr, [](LineRead& r) { r.Settings.SpeedPot = false; }},
    {"BACKCUTTING", nullptr, [](LineRead& r) { r.Settings.BackCutting = true; }},
    {"FRONTCUTTING", nullptr, [](LineRead& r) { r.Settings.BackCutting = false; }},
    {"USE G54", nullptr,
     [](LineRead& r) {
         // A "DONOTUSE G54" line comes through here as well and is switched on for a moment; the
         // next rule then switches it off. Swapping the two rules would leave G54 on for both
         // words.
         r.Settings.UseG54 = true;
         r.Values.UseG54Datum = 1;
     }},
    {"DONOTUSE G54", nullptr,
     [](LineRead& r) {
         // The flag is what the file writer looks at and the number is kept beside it, so both
         // have to change together.
         r.Settings.UseG54 = false;
         r.Values.UseG54Datum = 0;
     }},
    {"RETURN TO REF", &S::ReturnToRefEdit},
    {"PC CONTROL FIRST CHARACTER", &S::Pc_Control_First_Character},
    {"PC CONTROL ENDOFLINE CHARACTER", &S::Pc_Control_EndOfLine_Character},
    {"PC CONTROL FINAL CHARACTER", &S::Pc_Control_Final_Character},
    {"CONTROL PC FIRST CHARACTER", &S::Control_Pc_First_Character},
    {"CONTROL PC ENDOFLINE CHARACTER", &S::Control_Pc_EndOfLine_Character},
    {"CONTROL PC FINAL CHARACTER", &S::Control_Pc_Final_Character},
    {"DECIMAL LETTERS", &S::Decimal_Letters},
    {"DECIMAL_LETTERS", &S::Decimal_Letters},
    {"ADD LINE END CHARACTER", &S::Add_Line_End_Character},
    {"REMOVE LINE END CHARACTER", &S::Remove_Line_End_Character},
    {"DECIMAL POINT GROUP", nullptr,
     [](LineRead& r) {
         // The accepted range is 0 to 2. "3", "-1" or a text that is not a whole number leaves the
         // group unchanged.
         if (const auto n = SettingInteger(r.Value); n && *n >= 0 && *n <= 2) r.Settings.DecimalPointGroup = *n;
     }},
    {"TIMER INTERVAL", &S::TimerInterval},
    {"NBLOCKACTIVE", nullptr, [](LineRead& r) { r.Settings.UseNblocks = true; }},
    {"NBLOCKNOTACTIVE", nullptr, [](LineRead& r) { r.Settings.UseNblocks = false; }},
    {"NBLOCKSTART", &S::NblockStartEdit},
    {"NBLOCKINCREMENT", &S::NblockIncrementEdit},
};

// Ties a controller to the line that names it in the file.
struct ControllerLine {
    LinkController Type;
    const char* Line;
};
// The text after "=" has to match a name in ReadController once upper-cased, as "NextMoveESB"
// becomes "NEXTMOVEESB". A spelling changed here alone would be written but not recognised on
// reading.
constexpr ControllerLine kControllerLines[] = {
    {LinkController::NextStep, "Controller =NextStep"},
    {LinkController::NextMoveST, "Controller =NextMoveST"},
    {LinkController::NextMoveESB, "Controller =NextMoveESB"},
    {LinkController::NextMoveESBUSB, "Controller =NextMoveESBUSB"},
};

// The Control Type items whose machine type is remembered, in the order in
// which they are tested, with their place in ControlMachineFiles.
struct RememberedControl {
    ControlType Type;
    std::size_t Entry;
};
// The entries use 0 to 11 once each, so no two controls share a place, and ControlMachineFiles
// needs at least 12 of them. Renumbering would hand a control the machine name stored for another.
// MorrelMill1, DidaziRouter1 and MintControl have no entry, so nothing is stored or restored for
// them.
constexpr RememberedControl kRememberedControls[] = {
    {ControlType::Heidenhain145, 9},  {ControlType::HeidenHain155, 10},  {ControlType::HeidenHain355, 11},
    {ControlType::HeidenHainISO1, 8}, {ControlType::FanucTurn1, 1},      {ControlType::FanucMill1, 0},
    {ControlType::Fanuc21iT, 2},      {ControlType::Fanuc21iM, 3},       {ControlType::EmcoTurn242, 4},
    {ControlType::Siemens802DTurn, 5}, {ControlType::Siemens802DMill, 6}, {ControlType::CNCGravik, 7},
};

}  // namespace

// Turns the settings into the file's lines without touching the disk. DefaultMachineLines uses it
// too, to express the built-in values as lines. The order matters at both ends: MachineFileFault
// recognises a written file by its first line and a complete one by its last.
std::vector<std::string> BuildMachineFileLines(const MachineSettings& s) {
    std::vector<std::string> out;
    out.reserve(70);
    // Writes a word for either state, so that reading the file also switches off a flag the
    // machine before had left on.
    auto flag = [&](bool on, const char* yes, const char* no) { out.emplace_back(on ? yes : no); };
    // Has to stay the first line: a file that begins otherwise is not checked for having been cut
    // short.
    out.push_back("MinX          =" + s.EditMinX);
    out.push_back("HomeOnX       =" + s.EditHomeOnX);
    out.push_back("MaxY          =" + s.EditMaxY);
    out.push_back("MaxX          =" + s.EditMaxX);
    out.push_back("MaxZ          =" + s.EditMaxZ);
    out.push_back("MinY          =" + s.EditMinY);
    out.push_back("HomeOnY       =" + s.EditHomeOnY);
    out.push_back("MinZ          =" + s.EditMinZ);
    out.push_back("HomeOnZ       =" + s.EditHomeOnZ);
    out.push_back("HomingSpeed  =" + s.EditHomingSpeed);
    out.push_back("SynTaxChecker  =" + s.SyntaxCheckerEdit);
    out.push_back("Fast Traverse =" + s.EditMaxFastTraverse);
    out.push_back("Max Contour Angle =" + s.EditMaxContourAngle);
    out.push_back("Max 3 axis tolerance =" + s.EditChordTolerance);
    // With no item set no controller line is written, and reading such a file keeps the link
    // controller in use.
    for (const ControllerLine& c : kControllerLines)
        if (s.ControllerItems[static_cast<std::size_t>(c.Type)]) out.emplace_back(c.Line);
    out.push_back("Maximum Number of Tools =" + s.EditNoOfTools);
    flag(s.HomeSwitches, "DATUMSWITCHES", "DATUMOFFSWITCHES");
    if (s.CimActive) out.emplace_back("CIMACTIVE");
    flag(s.M06Active, "M06ACTIVE", "M06NOTACTIVE");
    // Any value but 0 is written as manual tooling and comes back as 1.
    flag(s.ToolChangeOptions1 != 0, "MANUALTOOLING", "TOOLCHANGER");
    // Here 1 is the tested value: anything else is written as a manual spindle and comes back as
    // 0.
    flag(s.SpindleGroup == 1, "AUTOSPINDLE", "MANUALSPINDLE");
    out.push_back("SPINDLE ENCODER =" + s.SpindleEncoder);
    out.push_back("SCALE FACTOR =" + s.ScaleFactor);
    out.push_back("HOMING ON X =" + s.HomingOnX);
    out.push_back("HOMING ON Y =" + s.HomingOnY);
    out.push_back("HOMING ON Z =" + s.HomingOnZ);
    out.push_back("MOTION ON X =" + s.MotionOnX);
    out.push_back("MOTION ON Y =" + s.MotionOnY);
    out.push_back("MOTION ON Z =" + s.MotionOnZ);
    out.push_back("BUFFER SIZE =" + s.BufferSize);
    out.push_back("MAX SPINDLE SPEED =" + s.MaximumSpindleSpeed);
    out.push_back("FEED ON X =" + s.FeedOnX);
    out.push_back("FEED ON Y =" + s.FeedOnY);
    out.push_back("FEED ON Z =" + s.FeedOnZ);
    out.push_back("JOG ON X =" + s.JogOnX);
    out.push_back("JOG ON Y =" + s.JogOnY);
    out.push_back("JOG ON Z =" + s.JogOnZ);
    out.push_back("NODE =" + s.Node);
    out.push_back("TOOLCHANGE ON X =" + s.ToolChangeOnX);
    out.push_back("TOOLCHANGE ON Y =" + s.ToolChangeOnY);
    out.push_back("TOOLCHANGE ON Z =" + s.ToolChangeOnZ);
    out.push_back("TOOLCHANGE TYPE =" + s.ToolChangeType);
    flag(s.XYZarcs, "XYZARCS", "NOTXYZ");
    flag(s.UseAllidle, "USEALLIDLE", "NOTALLIDLE");
    flag(s.FeedPot, "FEED POT FITTED", "FEED POT NOT FITTED");
    flag(s.SpeedPot, "SPEED POT FITTED", "SPEED POT NOT FITTED");
    flag(s.BackCutting, "BACKCUTTING", "FRONTCUTTING");
    out.push_back("RETURN TO REF =" + s.ReturnToRefEdit);
    flag(s.UseG54, "USE G54", "DONOTUSE G54");
    out.push_back("PC CONTROL FIRST CHARACTER =" + s.Pc_Control_First_Character);
    out.push_back("PC CONTROL ENDOFLINE CHARACTER =" + s.Pc_Control_EndOfLine_Character);
    out.push_back("PC CONTROL FINAL CHARACTER =" + s.Pc_Control_Final_Character);
    out.push_back("CONTROL PC FIRST CHARACTER =" + s.Control_Pc_First_Character);
    out.push_back("CONTROL PC ENDOFLINE CHARACTER =" + s.Control_Pc_EndOfLine_Character);
    out.push_back("CONTROL PC FINAL CHARACTER =" + s.Control_Pc_Final_Character);
    out.push_back("DECIMAL LETTERS =" + s.Decimal_Letters);
    out.push_back("ADD LINE END CHARACTER =" + s.Add_Line_End_Character);
    out.push_back("REMOVE LINE END CHARACTER =" + s.Remove_Line_End_Character);
    // The reader takes 0 to 2 only, so a group outside that range would be written but ignored on
    // loading.
    out.push_back("DECIMAL POINT GROUP =" + std::to_string(s.DecimalPointGroup));
    out.push_back("TIMER INTERVAL =" + s.TimerInterval);
    flag(s.UseNblocks, "NBLOCKACTIVE", "NBLOCKNOTACTIVE");
    out.push_back("NBLOCKSTART =" + s.NblockStartEdit);
    // Has to stay the last line. A key added below it could be lost in a cut file without
    // MachineFileFault noticing, because the end marker would still be there.
    out.push_back("NBLOCKINCREMENT =" + s.NblockIncrementEdit);
    return out;
}

// Applies one line to the settings. Keys are found anywhere in the part before "=", so padding
// does no harm: "MaxX          =500" holds "MAXX" and stores "500". The value is passed on as
// written, with any blanks after "=". A line that holds no key changes nothing.
void ReadMachineLine(std::string_view line, MachineSettings& settings, MachineValues& values,
                     MachineNeighbours& neighbours) {
    // Keys live in the part before the first "=": a value that happens to
    // hold a key word (a syntax-checker file named "NODE1") sets nothing else.
    const std::size_t equals = line.find('=');
    // Without "=" the position is npos and substr returns the whole line, which is how flag words
    // such as "XYZARCS" are found.
    const std::string keyPart = UpperAscii(line.substr(0, equals));
    LineRead read{equals == std::string_view::npos ? line : line.substr(equals + 1), settings, values, neighbours};
    // The loop does not stop at the first hit: a line can meet several rules, and the G54 pair
    // relies on the later one being applied too. A new key that contains an older one, or is
    // contained in it, therefore needs its place in the table chosen with care.
    for (const ReadKey& key : kReadKeys) {
        if (keyPart.find(key.Key) == std::string::npos) continue;
        // Flag rules have no edit; for them the test skips the store and the effect does the work.
        if (key.Text) key.Text.Set(settings, std::string(read.Value));
        if (key.Apply) key.Apply(read);
    }
}

// Writes the current settings under the given name. False means the name was refused or the write
// failed. True does not prove that the file was written, since it is also returned when the user
// chose to keep the existing one.
bool WriteMachineFile(const std::string& name, MachineTypeContext& c) {
    const auto path = MachineTypeFile(c, name, ".Mch");
    if (!path) {
        ReportRefusedName(c, name, ".Mch");
        return false;
    }
    // A file not read whole stays as it is unless the user says otherwise;
    // keeping it is no failure.
    if (!MayWriteOver(*path, c)) return true;
    return WriteSettingsLines(*path, BuildMachineFileLines(c.Machine.Settings), c.Messages, c.Messenger);
}

namespace {

// Uses the same search as ReadMachineLine, so a line counted here is one that at least one rule
// there would act on. The two have to stay alike.
bool HoldsMachineKey(std::string_view line) {
    const std::string keyPart = UpperAscii(line.substr(0, line.find('=')));
    return std::any_of(std::begin(kReadKeys), std::end(kReadKeys),
                       [&](const ReadKey& key) { return keyPart.find(key.Key) != std::string::npos; });
}

// The key has to be given in upper case, as the line is upper-cased before the search.
bool HoldsKey(const std::string& line, const char* key) {
    return UpperAscii(line.substr(0, line.find('='))).find(key) != std::string::npos;
}

// What keeps a machine file from being read whole, said as the end of the
// damage message; nothing for a sound file. Every machine file the program
// writes begins with its MinX line and ends with its NBLOCKINCREMENT line:
// one that begins so and lacks the end was cut short. (A short file written
// by hand, with a few settings of its own, is read as before.)
std::optional<std::string> MachineFileFault(const std::vector<std::string>& lines, MachineTypeContext& c) {
    // A list without lines counts as blank too, because all_of is true for an empty range. The
    // search for the first filled line further down depends on this.
    const bool blank = std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find_first_not_of(" \t") == std::string::npos;
    });
    if (blank) return c.Messages.Text(kMsgFileEmpty);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].size() > kLongestSettingsLine)
            return c.Messages.Text(kMsgSettingsLineTooLong) + "  (line " + std::to_string(i + 1) + ")";
    // One known key is enough to pass, so a short file of a few settings is accepted and its
    // unknown lines are simply ignored on reading.
    if (std::none_of(lines.begin(), lines.end(), [](const std::string& line) { return HoldsMachineKey(line); }))
        return c.Messages.Text(kMsgFileWithoutSettings);
    // Finds a line for certain, since a wholly blank file has already returned; otherwise the
    // dereference below would not be allowed.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find_first_not_of(" \t") != std::string::npos;
    });
    const bool ended =
        std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return HoldsKey(line, "NBLOCKINCREMENT"); });
    // A file that begins "MinX          =0" and stops after "NODE =1" is reported as cut. One that
    // begins with "MaxX =500" passes without the end line.
    if (HoldsKey(*first, "MINX") && !ended) return c.Messages.Text(kMsgMachineFileCut);
    return std::nullopt;
}

// The machine's defaults for a file not read whole: the installation's own
// file of the machine where it has a sound one, else the built-in values.
std::vector<std::string> DefaultMachineLines(const std::string& name, const std::string& damaged,
                                             MachineTypeContext& c) {
    // Built the same way as the path of a machine file, but below the installation folder.
    const std::string shipped = RealFilePath(c.InstallFolder, c.Machine.Folder.MachineDataPath + name + ".Mch");
    // When the damaged file is the installation's own, it cannot serve as its own default. The
    // installed file goes through the same fault check, and if it fails it is passed over without
    // a message.
    if (shipped != damaged && platform::FileExists(shipped))
        if (const auto lines = platform::ReadTextLines(shipped); lines && !MachineFileFault(*lines, c)) return *lines;
    // Turning default settings into lines lets the caller apply them through ReadMachineLine, so
    // derived numbers and the link controller are set as they would be from a file.
    return BuildMachineFileLines(MachineSettings{});
}

// The tool table has its rows, the first a heading: a machine file may not
// promise more tools than that. A larger count is cut to it, and the file
// and its line are named; the file was not read whole.
void BoundToolCount(const std::string& path, MachineTypeContext& c) {
    constexpr int kMostTools = kToolTableRows - 1;
    NumberSetting& count = c.Machine.Settings.EditNoOfTools;
    // A count equal to the maximum passes. The negated comparison also returns for a NaN, which is
    // not greater than anything.
    if (!(count.Number() > static_cast<float>(kMostTools))) return;
    // The message is put together before the count is replaced, so it shows the number that was
    // read.
    c.Messenger.ShowMessagePaused(ReadFaultText(
        path, {{"Maximum Number of Tools", count.Text(), kMsgReadAboveMaximum, std::to_string(kMostTools)}},
        c.Messages));
    // The cut is made in memory alone; the file keeps its larger number, and the mark below makes
    // a later save ask before replacing it.
    count = std::to_string(kMostTools);
    MarkNotReadWhole(path, c);
}

}  // namespace

// Makes a machine type the active one. False is returned when no file could be read or a line is
// too long, and the settings and the active name are then still those of the machine before. A
// damaged file does not fail the load: it is announced, defaults fill its gaps, and the result is
// true.
bool LoadMachineType(const std::string& requested, MachineTypeContext& c) {
    // No name shows the active machine type, and the first machine of the
    // folder below is taken; when there is none either, no empty box.
    std::string name = CutAtFirstDot(requested);
    if (name.empty() && !c.Config.MachineFileName.empty()) c.Messenger.ShowMessagePaused(c.Config.MachineFileName);

    auto path = MachineTypeFile(c, name, ".Mch");
    // Kept apart from path, which the fallback overwrites, so that a later message names the file
    // that was asked for. For a refused name there is no path, and its text form is shown instead.
    const std::string wanted = path ? *path : MachineTypeFileText(c, name, ".Mch");
    if (!path && !name.empty()) c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgFileNotFound) + "  " + wanted);
    // Reached both for a refused name and for a usable one whose file is missing. The second case
    // gets no message here; one follows only if the fallback has no readable file either.
    if (!path || !platform::FileExists(*path)) {
        const auto& list = c.Machine.Folder.MachineFileList;
        // Listed names carry their extension, so "Milling.mch" is cut to "Milling" before ".Mch"
        // is added again. With an empty list the name becomes empty, which is why path is tested
        // once more before reading.
        name = list.empty() ? std::string() : CutAtFirstDot(list.front());
        path = MachineTypeFile(c, name, ".Mch");
    }
    std::optional<std::vector<std::string>> lines;
    if (path && platform::FileExists(*path)) lines = platform::ReadTextLines(*path);
    // A missing file and one that exists but cannot be read both end here.
    if (!lines) {
        c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgFileNotFound) + "  " + wanted);
        return false;
    }
    // A line too long to be the program's: the file is not read at all,
    // the machine before stays, and the file is not written over unasked.
    if (!SettingsLinesFit(*lines, *path, c)) {
        MarkNotReadWhole(*path, c);
        return false;
    }
    // The name changes only after the lines are accepted, so the returns above leave the old one
    // standing. After a fallback it is the listed machine's name, not the requested one.
    c.Config.MachineFileName = name;
    c.Neighbours.ShowMachineLabel(c.Messages.Text(kMsgMachineLabel) + "  " + name);
    if (const std::optional<std::string> fault = MachineFileFault(*lines, c)) {
        // The machine runs on its defaults, and what the file holds of its
        // own (a file cut short) over them; the file stays as it is.
        c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgMachineFileDamaged) + "  " + *path + "  " + *fault);
        MarkNotReadWhole(*path, c);
        // Defaults go in before the file's own lines so that the file wins wherever it has a
        // value. In the other order they would overwrite what could be saved; without them, keys
        // lost in the cut would keep the previous machine's values.
        for (const std::string& line : DefaultMachineLines(name, *path, c))
            ReadMachineLine(line, c.Machine.Settings, c.Machine.Values, c.Neighbours);
    }
    // A sound file gets no defaults, so a key it leaves out keeps the value in use. When a key
    // appears twice, the later line wins.
    for (const std::string& line : *lines) ReadMachineLine(line, c.Machine.Settings, c.Machine.Values, c.Neighbours);
    // Runs after the last line because the tool count may come from the defaults or from the file.
    BoundToolCount(*path, c);
    // The MINX to MAXZ and HOMEON rules store text without an effect of their own, so this call
    // has to wait until the last line has been applied.
    ApplyTravelValues(c.Machine.Settings, c.Machine.Values);
    c.Machine.MachineLoaded = true;

    // The port settings are looked up under the active name, which therefore has to be the new
    // machine's by now.
    ReadLinkPortSettings(c.Config.MachineFileName, c);
    ReadMintPortSettings(c.Config.MachineFileName, c);
    // Takes the checker's name from the settings just read; called any earlier it would get the
    // previous machine's.
    LoadSyntaxCheckerConfig(c.Machine.Settings.SyntaxCheckerEdit, c.Machine.Syntax,
                            SyntaxCheckerFolder(c.InstallFolder, c.Config, c.Control));
    return true;
}

// Compares without regard to case, so "Milling" matches a listed "MILLING.MCH". The answer is as
// fresh as the list, which SetMachineDataFolder does not read again while the settings dialog is
// shown.
bool IsMachineFileListed(const MachineTypeContext& c) {
    const std::string wanted = UpperAscii(c.Config.MachineFileName + ".mch");
    const auto& list = c.Machine.Folder.MachineFileList;
    return std::any_of(list.begin(), list.end(), [&](const std::string& f) { return UpperAscii(f) == wanted; });
}

// The control passed in decides the place, so when switching this has to be called with the
// control being left. With none checked, or one without an entry, nothing is stored.
void StoreMachineFileName(ConfigurationState& config, const ControlSelection& control) {
    for (const RememberedControl& r : kRememberedControls)
        if (control.Is(r.Type)) config.ControlMachineFiles[r.Entry] = config.MachineFileName;
}

// Sets the name only; the machine itself is not loaded until LoadMachineType is called. A stored
// "Milling.Mch" becomes "Milling", and an empty entry empties the active name. A control without
// an entry keeps the name in use.
void RestoreMachineFileName(ConfigurationState& config, const ControlSelection& control) {
    for (const RememberedControl& r : kRememberedControls)
        if (control.Is(r.Type)) config.MachineFileName = CutAtFirstDot(config.ControlMachineFiles[r.Entry]);
}

}  // namespace trunovo::shared
