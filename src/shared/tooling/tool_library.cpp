// The tool library: its lines, selecting, adding and deleting tools, and the
// machine's standard tooling.
#include "platform/paths.h"
#include "shared/machine/machine_data_path.h"
#include "shared/machine/machine_type.h"
#include "shared/messages/shared_messages.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"
#include "shared/tooling/current_tool.h"
#include "shared/tooling/tool_pages.h"
#include "shared/tooling/tooling_file.h"

namespace trunovo::shared {

namespace {

constexpr int kMsgMetricUnit = 117;
constexpr int kMsgInchUnit = 130;
constexpr int kMsgAngle = 489;
constexpr int kMsgToolingNotCreated = 687;

// The row a library line is for: its first number.
int LineRow(const std::string& line) { return ParseFirstInteger(line); }

// Row 0 is the grid's title row, so tools start at row 1. A row of 0 or one past the last tool row
// is turned away before any cell is read or line written.
bool IsToolRow(int row) { return row >= 1 && row <= kLastToolRow; }

}  // namespace

// Callers may pass an index without checking it first. SelectLibraryLine(0) on an empty library
// fails the test 0 < 0 and leaves -1, which the list click treats as no selection.
void ToolPages::SelectLibraryLine(int index) {
    const int count = static_cast<int>(Library().size());
    c_.Tools.LibrarySelection = index >= 0 && index < count ? index : -1;
}

// Replaces a line only when the tool was found in the library, otherwise appends. An append does
// not set ToolInLibrary, so a second call in the same pass appends again instead of overwriting
// the first line.
void ToolPages::WriteLibraryLine(int found, const std::string& line) {
    std::vector<std::string>& library = c_.Machine.Machine.ToolLibraryList;
    if (c_.Tools.ToolInLibrary && found >= 0 && found < static_cast<int>(library.size()))
        library[static_cast<std::size_t>(found)] = line;
    else
        library.push_back(line);
}

// Builds the library line from the table cells of SelectedToolRow, so the name and sizes must be
// in the table before this runs. It leaves its finding in ToolInLibrary, which AddAtoolClick reads
// afterwards to decide whether the line to select is a new one.
bool ToolPages::WriteToolLibraryLines() {
    ToolingState& s = c_.Tools;
    const int row = s.SelectedToolRow;
    // Cleared before the row check, so that a refused row does not leave the answer of an earlier
    // tool behind.
    s.ToolInLibrary = false;
    if (!IsToolRow(row)) return false;
    const std::vector<std::string>& library = Library();
    int found = -1;
    for (std::size_t i = 0; i < library.size(); ++i) {
        // The first line with this row number wins; a later duplicate is neither selected nor
        // rewritten.
        if (LineRow(library[i]) != row) continue;
        found = static_cast<int>(i);
        SelectLibraryLine(found);
        s.ToolInLibrary = true;
        break;
    }
    c_.Neighbours.SetCurrentToolRow(row);

    const ToolTable& t = c_.Table();
    const bool lathe = c_.Lathe();
    const bool metric = c_.Metric();
    const std::string name = t.Cell(row, 1);
    // ToolLibraryCommands::AddAtoolClick stores a turning tool's radius in column 4 and a milling
    // tool's diameter in column 3, so the size shown is a radius on a lathe and a diameter
    // otherwise.
    const std::string size = t.Cell(row, lathe ? 4 : 3);
    TextToFloat(size, c_.Machine.Messenger);  // only its complaint about a size that is no number

    const std::string number = c_.Messages().Text(kMsgToolLabel) + " " + std::to_string(row);
    // LineRow gets the row back as the first number of the line, so the row has to stand before
    // the name and the sizes, which may hold digits themselves.
    const std::string head = number + "    " + name;
    const std::string unitText = c_.Messages().Text(metric ? kMsgMetricUnit : kMsgInchUnit);
    const std::string unitWord = metric ? "mm" : "ins";
    const std::string plain = head + "   " + size + unitText;

    if (lathe) {
        // Both tests look at the design read last, not at the name in this row.
        // ToolLibraryCommands::AddAtoolClick therefore reads the chosen design before the line is
        // written.
        const bool sized = !s.ExternalTurningTool && !IsGrooveDesign(s.ToolDesignLines);
        WriteLibraryLine(found, sized ? plain : (metric ? head : number));
    } else {
        // The round punch is tested first and returns early, so its pictures and design are not
        // loaded by this pass.
        if (Contains(name, '#')) {
            WriteLibraryLine(found, plain);
            return false;
        }
        // With 10 in column 2 and 20 in column 3, a metric line ends in "10 * 20mm". The '[' form
        // adds the angle from column 4 after the unit.
        if (Contains(name, '!'))
            WriteLibraryLine(found, head + "   " + t.Cell(row, 2) + " * " + size + unitWord);
        else if (Contains(name, '['))
            WriteLibraryLine(found, head + "   " + t.Cell(row, 2) + " * " + size + unitWord + "  " +
                                        c_.Messages().Text(kMsgAngle) + " " + t.Cell(row, 4));
        // A punch is known by its marker; a milling tool also gets its plain
        // line, which replaces the marker line or follows it.
        if (!c_.Punch()) WriteLibraryLine(found, plain);
    }
    ShowLibraryTool(name);
    return true;
}

// On a lathe the new design is read before the groove panels and the width cell are refreshed, so
// that they do not follow the design of the tool before.
void ToolPages::ShowLibraryTool(const std::string& name) {
    PictureSlot& picture = c_.Tools.Library.Image4;
    if (c_.Lathe()) {
        c_.LoadPicture(picture, c_.TurningToolFolder(), name, ".bmp");
        ReadTurningToolDesignOf(c_, name);
        ShowToolGroovePanels();
        WriteToolWidthCell();
        return;
    }
    c_.LoadPicture(picture, c_.ToolFolder(), name, "1.bmp");
    c_.LoadDesignLines(c_.ToolFolder(), name);
    LayoutToolingPictures();
}

// Makes the selected line's tool both the grid's selected row and the current tool. With nothing
// selected, or a line whose number is no tool row, it returns early and the tool in use stays.
void ToolPages::ToolLibraryListClick() {
    ToolingState& s = c_.Tools;
    if (s.LibrarySelection < 0 || s.LibrarySelection >= static_cast<int>(Library().size())) return;
    const int row = LineRow(Library()[static_cast<std::size_t>(s.LibrarySelection)]);
    // A line without a tool row names no tool of the table.
    if (!IsToolRow(row)) return;
    s.SelectedToolRow = row;
    c_.Neighbours.SetCurrentToolRow(row);
    // LibraryWindowListClick reads the row back from this label, so it has to be set here first.
    c_.Neighbours.ShowToolLabel(row);
    const std::string name = c_.Table().Cell(row, 1);
    if (c_.Lathe()) {
        ReadTurningToolDesignOf(c_, name);
        c_.LoadPicture(s.Library.Image4, c_.TurningToolFolder(), name, ".bmp");
    } else {
        c_.LoadPicture(s.Library.Image4, c_.ToolFolder(), name, "1.bmp");
        c_.LoadDesignLines(c_.ToolFolder(), name);
    }
    c_.Neighbours.ToolingChanged();
}

void ToolPages::LibraryIndex() {
    // A fallback selection for when the search below finds no line; a match replaces it.
    SelectLibraryLine(0);
    const int row = c_.CurrentRow();
    const std::vector<std::string>& library = Library();
    for (std::size_t i = 0; i < library.size(); ++i) {
        if (LineRow(library[i]) != row) continue;
        SelectLibraryLine(static_cast<int>(i));
        c_.Neighbours.ToolingChanged();
        return;
    }
    // The current tool is the one to add, whatever cell the grid shows.
    c_.Tools.SelectedToolRow = row;
    AddAtoolClick();
}

// Adds the grid's selected row through the same path as the grid's double-click, but with the
// button as sender, so no offset is touched.
void ToolPages::AddAtoolClick() {
    if (!c_.Neighbours.StartupFinished()) return;
    ToolGRidDblClick(GridDoubleClick::AddToolButton);
    // A tool already listed was selected while its line was rewritten. A new one stands at the
    // end, where the plain line of a milling tool comes last even if a marker line went in before
    // it.
    if (!c_.Tools.ToolInLibrary) SelectLibraryLine(static_cast<int>(Library().size()) - 1);
    LibraryWindowListClick();
}

// Removes only the library line; the tool's cells in the table stay. With no valid selection
// nothing is erased and the first line is selected.
void ToolPages::DeleteToolClick() {
    std::vector<std::string>& library = c_.Machine.Machine.ToolLibraryList;
    const int selected = c_.Tools.LibrarySelection;
    if (selected >= 0 && selected < static_cast<int>(library.size())) {
        library.erase(library.begin() + selected);
        // Selects the line above the erased one: deleting index 3 selects 2. Deleting index 0
        // selects the new first line, or none if the library is now empty.
        SelectLibraryLine(selected > 0 ? selected - 1 : 0);
    } else {
        SelectLibraryLine(0);
    }
    LibraryWindowListClick();
}

void ToolPages::SaveToolingClick() {
    if (const auto base = ActiveMachineBase(c_.Machine)) WriteToolingFile(*base, c_.Machine);
}

// Does nothing when there is no active machine base. Otherwise the first library line is selected
// after reading and its tool becomes the current one.
void ToolPages::LoadToolingClick() {
    MachineTypeContext& m = c_.Machine;
    const auto base = ActiveMachineBase(m);
    if (!base) return;
    // A student's saved tooling is never overwritten: a fresh file is
    // written only where the students' copy is missing.
    auto exists = [&] { return platform::FileExists(platform::RealPath(CutBaseAtFirstDot(*base) + ".tlg")); };
    if (!exists()) {
        WriteToolingFile(*base, m);
        // The file is looked up again after writing, so a failed write is reported here rather
        // than assumed to have worked.
        if (!exists()) c_.Show(c_.Messages().Text(kMsgToolingNotCreated) + "  " + CutBaseAtFirstDot(*base) + ".tlg");
    }
    ReadToolingFile(*base, m);
    SelectLibraryLine(0);
    LibraryWindowListClick();
}

// Takes the selected line's tool, then finds that tool's name in the window's list of names. The
// order matters: the first call updates the label from which the row is read below.
void ToolPages::LibraryWindowListClick() {
    ToolLibraryListClick();
    LayoutToolPicture();
    ToolLibraryWindowState& w = c_.Tools.Library;
    if (const auto row = SettingInteger(c_.Neighbours.ToolLabelText())) {
        const std::string name = UpperAscii(c_.Table().Cell(*row, 1));
        for (std::size_t i = 0; i < w.ToolList.size(); ++i) {
            // Both sides are put in upper case, so the spelling in the table may differ in case.
            // Without a match the earlier choice in the list stays.
            if (UpperAscii(w.ToolList[i]) != name) continue;
            w.ToolListIndex = static_cast<int>(i);
            break;
        }
    }
    // Told again because the chosen name may have changed since ToolLibraryListClick gave its own
    // notice, and that call gives none when it returns early.
    c_.Neighbours.ToolingChanged();
}

}  // namespace trunovo::shared
