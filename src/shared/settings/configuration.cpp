/*
 * Reads the key and value lines of the configuration into a ConfigurationState and writes the
 * state back in the same form. LoadConfigurationFile runs LoadSettings, then
 * BoundConfigurationSizes, and reports the faults of both together. SavePellithTimerTimer gets its
 * lines from BuildConfigurationLines and stores them. One keyword table serves both directions,
 * from a control to its word and back. HashPassword makes the salted PBKDF2 text that
 * PasswordMatches takes apart again.
 */
#include "shared/settings/configuration.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <limits>
#include <string_view>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/control_switch.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/text/text_clean.h"

namespace trunovo::shared {

namespace {

// Compared without regard to case.
constexpr const char* kFactoryFolder = "C:\\TRUNOVOV5_0";
// Shown both for a missing folder and for a file that could not be written; in the second case the
// path is added to the text.
constexpr int kMsgStudentsFolderMissing = 286;

// Ties a control to the word stored after LASTCONTROL. The word is compared exactly, so the small
// i in FANUC21iM counts.
struct KeywordRow {
    const char* keyword;
    ControlType type;
};
// In the order in which the checked control's keyword is looked for.
constexpr KeywordRow kKeywords[] = {
    {"FANUC0M", ControlType::FanucMill1},           {"FANUC0T", ControlType::FanucTurn1},
    {"EMCOTURN242", ControlType::EmcoTurn242},       {"SIEMENS802DTURN", ControlType::Siemens802DTurn},
    {"SIEMENS802DMILL", ControlType::Siemens802DMill}, {"HEIDENHAIN145", ControlType::Heidenhain145},
    {"HEIDENHAIN155", ControlType::HeidenHain155},   {"HEIDENHAIN355", ControlType::HeidenHain355},
    {"HEIDENHAINISO", ControlType::HeidenHainISO1},  {"FANUC21iM", ControlType::Fanuc21iM},
    {"FANUC21iT", ControlType::Fanuc21iT},           {"CNCGRAVIK", ControlType::CNCGravik},
};

// Entry k belongs to ControlMachineFiles[k], in reading as in writing, so the two orders must stay
// the same. This order is not that of kKeywords.
constexpr const char* kMachineKeys[kControlMachineFileCount] = {
    "FANUC0MMACHINE",         "FANUC0TMACHINE",       "FANUC21ITMACHINE",     "FANUC21IMMACHINE",
    "EMCOTURN242MACHINE",     "SIEMENS802DTURNMACHINE", "SIEMENS802DMILLMACHINE", "CNCGRAVIKMACHINE",
    "HEIDENHAINISOMACHINE",   "HEIDENHAIN145MACHINE", "HEIDENHAIN155MACHINE", "HEIDENHAIN355MACHINE",
};

// A whole decimal integer (blanks around it allowed); nothing otherwise.
std::optional<int> ParseInteger(const std::string& text) {
    // Only spaces are trimmed; a tab makes the text unusable as a number.
    std::size_t b = text.find_first_not_of(' ');
    std::size_t e = text.find_last_not_of(' ');
    if (b == std::string::npos) return std::nullopt;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    // std::from_chars accepts a minus sign but no plus, so a plus is stepped over here: " +7 "
    // gives 7.
    if (*first == '+') ++first;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The number must reach the end of the trimmed text. "12x" stops at the x and gives nothing,
    // and so does a value too large for an int.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

// Keeps a window whose right (bottom) edge would leave the screen on it; the
// left (top) edge is not looked at.
int ClampToScreen(int start, int size, int screen) { return start + size > screen ? screen - size : start; }

// Marks a stored password as hashed. LoadSettings tests for it as well, so that a hash read from
// the file is not hashed a second time.
constexpr const char* kHashPrefix = "PBKDF2$";
// The count is written into each new hash, so changing it here leaves hashes already stored
// readable with their own count.
constexpr int kHashIterations = 20000;

// The password is put in upper case first, so its case does not matter in a match. The 32 key
// bytes come back as 64 lower-case hex digits, the form in which PasswordMatches compares them.
std::string Digest(const std::string& password, const QByteArray& salt, int iterations) {
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, QByteArray::fromStdString(UpperAscii(password)), salt, iterations, 32);
    return key.toHex().toStdString();
}

}  // namespace

// A control without a row gives an empty string, which ControlOfKeyword in turn finds in no row.
const char* ControlKeyword(ControlType type) {
    for (const auto& row : kKeywords)
        if (row.type == type) return row.keyword;
    return "";
}

std::optional<ControlType> ControlOfKeyword(const std::string& keyword) {
    for (const auto& row : kKeywords)
        if (keyword == row.keyword) return row.type;
    return std::nullopt;
}

// An unknown or empty keyword leaves the selected control as it is.
void SelectControlByKeyword(const std::string& keyword, ControlSwitch& controls) {
    if (const auto type = ControlOfKeyword(keyword)) controls.SelectControl(*type, false);
}

std::string HashPassword(const std::string& password) {
    // An empty password stays empty instead of being hashed, because PasswordMatches reads an
    // empty stored text as no password set.
    if (password.empty()) return {};
    QByteArray salt(16, '\0');
    // Fills the 16 bytes as four 32-bit words, so the salt's length has to stay a multiple of 4.
    // The random salt gives equal passwords different stored texts.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    return std::string(kHashPrefix) + std::to_string(kHashIterations) + "$" + salt.toHex().toStdString() + "$" +
           Digest(password, salt, kHashIterations);
}

// The stored text decides the way of comparing: empty matches nothing, text without the prefix is
// compared directly without regard to case, and prefixed text is checked by deriving the key again
// with the salt and count it carries. Prefixed text that cannot be taken apart counts as no match.
bool PasswordMatches(const std::string& stored, const std::string& typed) {
    // No password set means no supervisor: an installation opens the
    // teacher's rights only to a password a teacher has written into the
    // configuration, never to an empty field pressed OK on.
    if (stored.empty()) return false;
    // Searching backwards from position 0 can only find the prefix at the very start, which makes
    // this a starts-with test.
    if (stored.rfind(kHashPrefix, 0) != 0) return UpperAscii(stored) == UpperAscii(typed);
    // PBKDF2$<iterations>$<salt hex>$<key hex>
    const std::string rest = stored.substr(std::string(kHashPrefix).size());
    const auto d1 = rest.find('$');
    // When the first separator is missing, its npos is passed on to d2, so the single test below
    // covers both separators.
    const auto d2 = d1 == std::string::npos ? d1 : rest.find('$', d1 + 1);
    if (d2 == std::string::npos) return false;
    const auto iterations = ParseInteger(rest.substr(0, d1));
    // The count comes from the file. The upper bound keeps a damaged line from holding the program
    // up in an endless-looking derivation.
    if (!iterations || *iterations <= 0 || *iterations > 10'000'000) return false;
    // With "20000$ab12$ff" d1 is 5 and d2 is 10: the salt is the 4 characters from position 6, and
    // the key starts at 11.
    const QByteArray salt = QByteArray::fromHex(QByteArray::fromStdString(rest.substr(d1 + 1, d2 - d1 - 1)));
    const std::string expected = rest.substr(d2 + 1);
    const std::string actual = Digest(typed, salt, *iterations);
    // Compare every byte so the time taken says nothing about the match.
    if (actual.size() != expected.size()) return false;
    // XOR gives 0 for equal characters and OR keeps any bit that differed, so diff ends at 0 only
    // when all of them agree.
    unsigned diff = 0;
    for (std::size_t k = 0; k < actual.size(); ++k) diff |= static_cast<unsigned>(actual[k] ^ expected[k]);
    return diff == 0;
}

// Gives the number of the message to show, or nothing when the lines can be loaded. A key on the
// last line does not count, since no value line follows it.
std::optional<int> ConfigurationFault(const std::vector<std::string>& lines) {
    constexpr int kMsgConfigurationEmpty = 805;
    constexpr int kMsgConfigurationWithoutSettings = 806;
    // std::all_of is true for an empty range, so a file without any lines counts as empty like one
    // holding only blanks.
    const bool empty = std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find_first_not_of(" \t") == std::string::npos;
    });
    if (empty) return kMsgConfigurationEmpty;
    // Every file the program writes starts with these; a file that has none
    // of them with a value is not one it wrote.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        for (const char* key : {"UNITS", "MACHINETYPE", "TURNORMILL", "LASTCONTROL", "CNCDIR"})
            if (lines[i] == key) return std::nullopt;
    return kMsgConfigurationWithoutSettings;
}

// Relies on the order in which BuildConfigurationLines writes: UNITS first and the MACHINELINK
// pair last. A file that begins with the one and lacks the other has lost its end.
bool ConfigurationCutShort(const std::vector<std::string>& lines) {
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find_first_not_of(" \t") != std::string::npos;
    });
    // A file that begins with anything else gives no hint about its proper end, so it is not
    // reported as cut.
    if (first == lines.end() || *first != "UNITS") return false;
    return std::find(first, lines.end(), "MACHINELINK") == lines.end();
}

// Lines are applied in file order, so of two lines with the same key the later one wins. The
// faults list may be null; the values are then read the same way and nothing is recorded.
void LoadSettings(const std::vector<std::string>& lines, const ScreenGeometry& screen, ConfigurationState& s,
                  std::vector<ReadFault>* faults) {
    // These start from fixed values on each load. Other fields keep what the state already held
    // unless a line or the new screen layout sets them.
    s.MetricUnits = 1;
    s.TurningMode = 0;
    s.LastMillingPost = 1;
    s.LastTurningPost = 1;
    s.SelectFanucPanel = false;
    s.ScreenChanged = false;

    using Apply = std::function<void(const std::string&)>;
    // The returned function holds a reference to the field, which is fine because the table lives
    // only during this call. Text that is no whole number leaves the field unchanged.
    auto integer = [](int& target) -> Apply {
        return [&target](const std::string& v) {
            if (auto n = ParseInteger(v)) target = *n;
        };
    };
    // Takes the value line as it stands, an empty one included.
    auto text = [](std::string& target) -> Apply { return [&target](const std::string& v) { target = v; }; };
    // An index into the design window's list of formats; the list's own
    // length is not known here.
    auto formatIndex = [faults](const char* key, int& target) -> Apply {
        return [faults, key, &target](const std::string& v) {
            std::vector<ReadFault> found;
            // Findings go into a local list first, so the index is read the same way when the
            // caller passed no fault list. Without a usable number the index becomes 1, the value
            // set at the top of the load.
            const std::optional<int> n = ReadBoundedInteger(key, v, 0, std::numeric_limits<int>::max(), found);
            target = n ? *n : 1;
            if (faults) faults->insert(faults->end(), found.begin(), found.end());
        };
    };

    // A key and what to do with the line after it.
    struct ValueKey {
        const char* key;
        Apply apply;
    };
    // The order of this table has no effect on the result; the order of the file's lines has. A
    // handler that uses another field sees what that field holds at that moment, as CNCHELPLEFT
    // does with the help window's width.
    std::vector<ValueKey> keys = {
        {"UNITS",
         [&](const std::string& v) {
             // Any other word changes nothing, so the metric default from above stays.
             if (v == "METRIC") s.MetricUnits = 1;
             if (v == "INCHES") s.MetricUnits = 0;
         }},
        {"MACHINETYPE", text(s.MachineFileName)},
        {"TURNORMILL",
         [&](const std::string& v) {
             if (v == "TURNING") s.TurningMode = 1;
             if (v == "MILLING") s.TurningMode = 0;
         }},
        {"LASTCONTROL", text(s.LastControl)},
        {"LASTMILLINGPOST", formatIndex("LASTMILLINGPOST", s.LastMillingPost)},
        {"LASTTURNINGPOST", formatIndex("LASTTURNINGPOST", s.LastTurningPost)},
        {"CNCDIR",
         [&](const std::string& v) {
             // The factory path in a file is replaced when the program starts from another folder.
             // With StartFolder D:\CNC, the value C:\TRUNOVOV5_0 becomes D:\CNC, while D:\WORK is
             // taken as written.
             const bool startIsFactory = UpperAscii(s.StartFolder) == kFactoryFolder;
             const bool valueIsFactory = UpperAscii(v) == kFactoryFolder;
             s.CncDir = (!startIsFactory && valueIsFactory) ? s.StartFolder : v;
         }},
        {"LANGUAGE", [](const std::string&) {}},
        {"PELLITHOREDITOR",
         [&](const std::string& v) {
             if (v == "CNCEDITOR") s.SelectFanucPanel = false;
             if (v == "PELLITH") s.SelectFanucPanel = true;
         }},
        {"CNCHELPLEFT",
         [&](const std::string& v) {
             // On a screen 1920 wide with a window 600 wide, 1500 becomes 1320, because 1500 + 600
             // passes the right edge; 1000 stays.
             if (auto n = ParseInteger(v)) s.HelpWindow.Left = ClampToScreen(*n, s.HelpWindow.Width, screen.Width);
         }},
        {"CNCHELPTOP",
         [&](const std::string& v) {
             if (auto n = ParseInteger(v)) s.HelpWindow.Top = ClampToScreen(*n, s.HelpWindow.Height, screen.Height);
         }},
        {"PASS",
         [&](const std::string& v) {
             // An older file holds the password itself: keep only its hash.
             s.SupervisorPassword = (v.empty() || v.rfind(kHashPrefix, 0) == 0) ? v : HashPassword(v);
         }},
        {"PENDANTFORMLEFT",
         [&](const std::string& v) {
             if (auto n = ParseInteger(v))
                 s.PendantWindow.Left = ClampToScreen(*n, s.PendantWindow.Width, screen.Width);
         }},
        {"PENDANTFORMTOP",
         [&](const std::string& v) {
             if (auto n = ParseInteger(v))
                 s.PendantWindow.Top = ClampToScreen(*n, s.PendantWindow.Height, screen.Height);
         }},
        {"CNCDISPLAYLEFT", integer(s.ToolLibraryWindow.Left)},
        {"CNCDISPLAYTOP", integer(s.ToolLibraryWindow.Top)},
        {"LORVANEFORMLEFT",
         [&](const std::string& v) {
             if (auto n = ParseInteger(v)) {
                 // The ordinary record below gets the clamped value too, so both hold the same
                 // left edge.
                 s.LessonWindow.Left = ClampToScreen(*n, s.LessonWindow.Width, screen.Width);
                 s.LessonOrdinary.Left = s.LessonWindow.Left;
             }
         }},
        {"LORVANEFORMTOP",
         [&](const std::string& v) {
             if (auto n = ParseInteger(v)) s.LessonWindow.Top = s.LessonOrdinary.Top = *n;
         }},
        {"LORVANEWIDTH", integer(s.LessonSupervisor.Width)},
        {"LORVANEHEIGHT", integer(s.LessonSupervisor.Height)},
        {"LORVANELEFT", integer(s.LessonSupervisor.Left)},
        {"LORVANETOP", integer(s.LessonSupervisor.Top)},
        {"LORVANEFORMWIDTH",
         [&](const std::string& v) {
             // One stored width sets three records. BoundConfigurationSizes has to cut the same
             // three together.
             if (auto n = ParseInteger(v)) s.LessonWindow.Width = s.LessonOrdinary.Width = s.HelpWindow.Width = *n;
         }},
        {"LORVANEFORMHEIGHT",
         [&](const std::string& v) {
             if (auto n = ParseInteger(v))
                 s.LessonWindow.Height = s.LessonOrdinary.Height = s.HelpWindow.Height = *n;
         }},
        {"DRAVENTAHEIGHT", integer(s.DesignWindow.Height)},
        {"DRAVENTAWIDTH", integer(s.DesignWindow.Width)},
        {"DRAVENTALEFT", integer(s.DesignWindow.Left)},
        {"DRAVENTATOP", integer(s.DesignWindow.Top)},
        {"CNCEDITWIDTH", integer(s.EditorDividerX)},
        {"CNCEDITHEIGHT", integer(s.EditorDividerY)},
        {"CNCEDITFONT", text(s.EditorFontName)},
        {"MAINWIDTH",
         [&](const std::string& v) {
             auto n = ParseInteger(v);
             if (!n) return;
             // The width is kept between a quarter of the screen and all of it: on a screen 1920
             // wide, 2500 becomes 1920 and 300 becomes 480.
             int w = *n < screen.Width ? *n : screen.Width;
             if (w < screen.Width / 4) w = screen.Width / 4;
             s.RememberedMainWidth = s.MainWidth = w;
         }},
        {"MAINHEIGHT",
         [&](const std::string& v) {
             auto n = ParseInteger(v);
             if (!n) return;
             // Half the frame height is held back from the screen: with a height of 1080 and a
             // frame of 40, the limit is 1060.
             const int limit = screen.Height - screen.MainFrameHeight / 2;
             s.RememberedMainHeight = s.MainHeight = *n < limit ? *n : limit;
         }},
        {"SCREENHEIGHT",
         [&](const std::string& v) {
             // The stored screen size is only compared, not kept. A difference means that the
             // saved layout was made for another screen.
             if (auto n = ParseInteger(v); n && *n != screen.Height) s.ScreenChanged = true;
         }},
        {"SCREENWIDTH",
         [&](const std::string& v) {
             if (auto n = ParseInteger(v); n && *n != screen.Width) s.ScreenChanged = true;
         }},
        {"CNCEDITFONTCOLOR", integer(s.EditorFontColour)},
        {"CNCEDITFONTSIZE", integer(s.EditorFontSize)},
        {"CNCEDITFONTBOLD",
         [&](const std::string& v) {
             if (v == "FsBold") s.EditorFontBold = true;
         }},
        {"MACHINELINK",
         [&](const std::string& v) {
             if (v == "ON") s.MachineLinkMenuVisible = true;
             if (v == "OFF") s.MachineLinkMenuVisible = false;
         }},
    };
    // The same k picks the key and the slot, which is how each file name reaches its own control.
    for (int k = 0; k < kControlMachineFileCount; ++k)
        keys.push_back({kMachineKeys[k], text(s.ControlMachineFiles[static_cast<std::size_t>(k)])});

    // Moves on by one line, not by two, because words such as AUTOSTORE and EDITTOLEFT stand alone
    // without a value line and would shift the pairs after them.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == "AUTOSTORE") s.AutoStore = true;
        if (line == "DONOTSTORE") s.AutoStore = false;
        if (line == "EDITDOWNBELOW") s.EditorBelow = true;
        if (line == "EDITTOLEFT") s.EditorBelow = false;
        // A key on the last line has no value; it is ignored.
        if (i + 1 >= lines.size()) continue;
        for (const ValueKey& key : keys)
            if (line == key.key) key.apply(lines[i + 1]);
    }

    // Has to wait until all lines are read; a MAINWIDTH or CNCEDITWIDTH line further down would
    // otherwise overwrite the new layout.
    if (s.ScreenChanged) LayOutFromScreen(s, screen);
}

// Replaces the main window's size and the editor dividers by values taken from the screen: 1920 by
// 1080 gives a window of 1920 by 1040 with the dividers at 960 and 520. It sets ScreenChanged
// itself, so a direct call leaves the same mark as a load that found another screen.
void LayOutFromScreen(ConfigurationState& s, const ScreenGeometry& screen) {
    s.ScreenChanged = true;
    s.RememberedMainHeight = s.MainHeight = screen.Height - 40;
    s.RememberedMainWidth = s.MainWidth = screen.Width;
    s.EditorDividerX = s.MainWidth / 2;
    s.EditorDividerY = s.MainHeight / 2;
    s.SingleEditWidth = s.MainWidth;
    s.SingleEditHeight = s.MainHeight;
}

// Cuts only what is too large; small, zero or negative values pass unchanged. It must run after
// LoadSettings, because the dividers are bounded by the main window's size settled there. The
// result has one entry for each value cut.
std::vector<ReadFault> BoundConfigurationSizes(ConfigurationState& s, const ScreenGeometry& screen) {
    // The largest size a font is offered in; a larger one is a damaged
    // line, and a font of millions of points is not drawn in any time.
    constexpr int kLargestFontSize = 72;
    struct Size {
        const char* key;
        // A reference to the field in the state, so that the cut in the loop below changes the
        // state itself.
        int& value;
        int most;
    };
    // A window may stand larger than this screen (it was sized on a larger
    // one, and the user can drag it so); one many screens wide is a damaged
    // line, whose picture would not fit in memory.
    const int widest = 2 * screen.Width;
    const int tallest = 2 * screen.Height;
    const Size sizes[] = {
        {"CNCEDITFONTSIZE", s.EditorFontSize, kLargestFontSize},
        {"LORVANEWIDTH", s.LessonSupervisor.Width, widest},
        {"LORVANEHEIGHT", s.LessonSupervisor.Height, tallest},
        {"LORVANEFORMWIDTH", s.LessonWindow.Width, widest},
        {"LORVANEFORMHEIGHT", s.LessonWindow.Height, tallest},
        {"DRAVENTAWIDTH", s.DesignWindow.Width, widest},
        {"DRAVENTAHEIGHT", s.DesignWindow.Height, tallest},
        {"CNCEDITWIDTH", s.EditorDividerX, s.MainWidth},
        {"CNCEDITHEIGHT", s.EditorDividerY, s.MainHeight},
    };
    std::vector<ReadFault> cuts;
    for (const Size& size : sizes) {
        // A limit of 0 or less, as from a screen size of 0, cannot bound anything, so the value is
        // then left alone.
        if (size.most <= 0 || size.value <= size.most) continue;
        // Recorded before the cut, while the old value is still there: a width of 5000 on a screen
        // 1920 wide is reported with the limit 3840.
        cuts.push_back({size.key, std::to_string(size.value), kMsgReadAboveMaximum, std::to_string(size.most)});
        size.value = size.most;
        // The lesson window's size was also read into these.
        if (size.key == std::string_view("LORVANEFORMWIDTH"))
            s.LessonOrdinary.Width = s.HelpWindow.Width = size.most;
        // The string_view makes this compare the characters; two plain char pointers would compare
        // addresses.
        if (size.key == std::string_view("LORVANEFORMHEIGHT"))
            s.LessonOrdinary.Height = s.HelpWindow.Height = size.most;
    }
    return cuts;
}

void LoadConfigurationFile(const std::vector<std::string>& lines, const std::string& path,
                           const ScreenGeometry& screen, ConfigurationState& state, const MessageTable& messages,
                           Messenger& messenger) {
    std::vector<ReadFault> faults;
    LoadSettings(lines, screen, state, &faults);
    // Works on the values just loaded, so it cannot be moved before the load. Its cuts join the
    // read faults, and the user gets one message for the whole file.
    const std::vector<ReadFault> cuts = BoundConfigurationSizes(state, screen);
    faults.insert(faults.end(), cuts.begin(), cuts.end());
    if (!faults.empty()) messenger.ShowMessagePaused(ReadFaultText(path, faults, messages));
}

// Changes the state as well as reading it: the lesson window's present place and size first go
// into the record of the current mode, supervisor or ordinary, so that the lines written below can
// draw on them.
std::vector<std::string> BuildConfigurationLines(ConfigurationState& s, const ControlSelection& control,
                                                 const ScreenGeometry& screen) {
    (s.SupervisorMode ? s.LessonSupervisor : s.LessonOrdinary) = s.LessonWindow;

    std::vector<std::string> out;
    // With twelve machine files there are 53 pairs and two single words, 108 lines in all. This
    // only reserves room; the list still grows if more are added.
    out.reserve(108);
    // Puts key and value on lines of their own, the form in which LoadSettings looks for a value.
    auto pair = [&](const char* key, std::string value) {
        out.emplace_back(key);
        out.push_back(std::move(value));
    };
    auto num = [](int v) { return std::to_string(v); };

    // Has to stay the first line, since ConfigurationCutShort judges only files that begin with
    // UNITS.
    pair("UNITS", s.MetricUnits ? "METRIC" : "INCHES");
    pair("MACHINETYPE", s.MachineFileName);
    pair("TURNORMILL", s.TurningMode ? "TURNING" : "MILLING");
    // The value line is written even when no control is checked, so that the
    // pairs after it stay in step on the next read.
    pair("LASTCONTROL", control.Checked ? ControlKeyword(*control.Checked) : "");
    pair("LASTMILLINGPOST", num(s.LastMillingPost));
    pair("LASTTURNINGPOST", num(s.LastTurningPost));
    pair("CNCDIR", s.CncDir);
    pair("LANGUAGE", s.Language);
    pair("PELLITHOREDITOR", s.SelectFanucPanel ? "PELLITH" : "CNCEDITOR");
    pair("CNCHELPLEFT", num(s.HelpWindow.Left));
    pair("CNCHELPTOP", num(s.HelpWindow.Top));
    // Written as the state holds it. LoadSettings has turned a plain password from an older file
    // into its hash, so a save after that load stores the hash.
    pair("PASS", s.SupervisorPassword);
    pair("PENDANTFORMLEFT", num(s.PendantWindow.Left));
    pair("PENDANTFORMTOP", num(s.PendantWindow.Top));
    pair("CALCFORMLEFT", num(s.CalculatorWindow.Left));
    pair("CALCFORMTOP", num(s.CalculatorWindow.Top));
    // A single word without a value line; LoadSettings tests for it apart from the key table.
    out.emplace_back(s.AutoStore ? "AUTOSTORE" : "DONOTSTORE");
    pair("CNCDISPLAYLEFT", num(s.ToolLibraryWindow.Left));
    pair("CNCDISPLAYTOP", num(s.ToolLibraryWindow.Top));
    for (int k = 0; k < kControlMachineFileCount; ++k)
        pair(kMachineKeys[k], s.ControlMachineFiles[static_cast<std::size_t>(k)]);
    pair("LORVANEFORMLEFT", num(s.LessonOrdinary.Left));
    pair("LORVANEFORMTOP", num(s.LessonOrdinary.Top));
    pair("LORVANEWIDTH", num(s.LessonSupervisor.Width));
    pair("LORVANEHEIGHT", num(s.LessonSupervisor.Height));
    pair("LORVANELEFT", num(s.HelpWindow.Left));
    pair("LORVANETOP", num(s.HelpWindow.Top));
    pair("LORVANEFORMWIDTH", num(s.HelpWindow.Width));
    pair("LORVANEFORMHEIGHT", num(s.HelpWindow.Height));
    pair("DRAVENTAHEIGHT", num(s.DesignWindow.Height));
    pair("DRAVENTAWIDTH", num(s.DesignWindow.Width));
    pair("DRAVENTALEFT", num(s.DesignWindow.Left));
    pair("DRAVENTATOP", num(s.DesignWindow.Top));
    pair("CNCEDITWIDTH", num(s.EditorDividerX));
    pair("CNCEDITHEIGHT", num(s.EditorDividerY));
    pair("CNCEDITFONT", s.EditorFontName);
    pair("MAINWIDTH", num(s.MainWidth));
    pair("MAINHEIGHT", num(s.MainHeight));
    // Taken from the present screen, not from the state, so that the next load can tell whether
    // the screen has changed since.
    pair("SCREENHEIGHT", num(screen.Height));
    pair("SCREENWIDTH", num(screen.Width));
    out.emplace_back(s.EditorBelow ? "EDITDOWNBELOW" : "EDITTOLEFT");
    pair("CNCEDITFONTCOLOR", num(s.EditorFontColour));
    pair("CNCEDITFONTSIZE", num(s.EditorFontSize));
    pair("CNCEDITFONTBOLD", s.EditorFontBold ? "FsBold" : "FsnotBold");
    // Has to stay the last pair: ConfigurationCutShort takes a missing MACHINELINK as the sign
    // that the end of the file is lost.
    pair("MACHINELINK", s.MachineLinkMenuVisible ? "ON" : "OFF");
    return out;
}

// Does nothing while a program runs, and nothing here remembers the skipped save; a later call has
// to make it.
void SavePellithTimerTimer(ConfigurationState& s, const ControlSelection& control, const ScreenGeometry& screen,
                           bool programRunning, const MessageTable& messages, Messenger& messenger) {
    if (programRunning) return;
    const std::vector<std::string> lines = BuildConfigurationLines(s, control, screen);

    // Testing the folder first tells the two failures apart: a missing folder is reported without
    // a path, a failed write with the path of the file.
    if (platform::FolderExists(s.CncDir)) {
        const std::string path = platform::RealPath(platform::JoinPath(s.CncDir, "Pellith.Cfg"));
        if (!platform::WriteTextLines(path, lines))
            messenger.ShowMessagePaused(messages.Text(kMsgStudentsFolderMissing) + "  " + path);
    } else {
        messenger.ShowMessagePaused(messages.Text(kMsgStudentsFolderMissing));
    }
    // A supervisor's settings also go to the start folder, whether or not the write above
    // succeeded, and a failure here is reported by a message of its own.
    if (s.SupervisorMode) {
        const std::string path = platform::RealPath(platform::JoinPath(s.StartFolder, "Pellith.Cfg"));
        if (!platform::WriteTextLines(path, lines))
            messenger.ShowMessagePaused(messages.Text(kMsgStudentsFolderMissing) + "  " + path);
    }
}

}  // namespace trunovo::shared
