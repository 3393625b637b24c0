#pragma once
// The settings dialog's tool pages and the tool library behind them.
//
// Tool Offsets: the tool grid (the tool table itself), its key filter, the
// offset captions of a punch, "Set All Values", "Auto Tool Offsets", loading
// and saving offsets, and the touch-off: a double-click on an offset cell
// takes the offset from where the tool stands now.
//
// The tool library: one line per tool ("Tool 5    ENDMILL     12.000mm"),
// whose first number is the tool's row. Selecting a line makes its tool the
// current tool; adding writes (or rewrites) the line of the grid's selected
// row; the machine's standard tooling is loaded and saved with the library.
//
// Select Tooling: the tool designs and chucks of the machine kind with their
// pictures; a double-click puts the name into the grid's selected row.
//
// The windows run these and show what they leave in the records.
#include <optional>
#include <string>

#include "shared/tooling/tooling_context.h"

namespace trunovo::shared {

// The key code of backspace, which every number cell takes.
inline constexpr char kToolGridBackspace = 8;
// The offset files' choice in the open and save dialogs.
inline constexpr const char* kOffsetFileFilter = "Tool Offsets(*.tlg)|*.tlg";
inline constexpr const char* kOffsetFileExtension = "*.tlg";

// The tool grid's key filter: the name columns (0, 1 and 7) take every key,
// the others digits, "-", backspace and one ".".
bool ToolGridKeyAccepted(int column, char key, const std::string& cellText);

// Who asked for the grid's double-click: the grid itself takes a touch-off,
// the "Add Tool To Library" button writes the tool's library line.
enum class GridDoubleClick { Grid, AddToolButton };

class ToolPages {
public:
    explicit ToolPages(ToolingContext context) : c_(context) {}

    ToolingContext& Context() { return c_; }
    ToolingState& State() { return c_.Tools; }
    const std::vector<std::string>& Library() const { return c_.Machine.Machine.ToolLibraryList; }

    // --- Tool Offsets page ---
    void ToolGRidSelectCell(int row, int column);
    // Sets the offset captions of row 0 for the selected punch.
    void ToolGRidClick();
    void ToolGRidDblClick(GridDoubleClick sender);
    void SetAllValuesClick();
    // The check box has changed; the work datum follows it.
    void AutoToolOffsetsClick();
    // The file the open or save dialog returned, nothing when cancelled.
    void LoadOffsetsClick(const std::optional<std::string>& chosen);
    void SaveOffsetsClick(const std::optional<std::string>& chosen);
    void ToolOffsets1Show();

    // --- tool library ---
    // Selects a library line (-1 or a line beyond the list: none).
    void SelectLibraryLine(int index);
    void ToolLibraryListClick();
    void LibraryIndex();
    void AddAtoolClick();
    void DeleteToolClick();
    void SaveToolingClick();
    void LoadToolingClick();
    // The library window's own list click: the tool, its picture's place,
    // and the tool name chosen in the window's list.
    void LibraryWindowListClick();

    // --- Select Tooling page ---
    void LoadToolingLists();
    void FillToolDesignList();
    void FillChuckList();
    void BitMapListClick(const std::string& name);
    void ChuckListClick(const std::string& name);
    void BitmapListDblClick(const std::string& name);
    void ChuckListDblClick(const std::string& name);
    void MarkNoChuck();
    void MarkChuck();
    void ShowToolGroovePanels();
    void WriteToolWidthCell();
    void LayoutToolingPictures();
    void LayoutToolPicture();

private:
    // Writes the grid row's library line; false when the tool gets no
    // pictures (a round punch).
    bool WriteToolLibraryLines();
    void WriteLibraryLine(int found, const std::string& line);
    void ShowLibraryTool(const std::string& name);
    void TouchOff();
    void ShowToolDesign(const std::string& name, bool withChuck);
    std::string ProfileWidthText();

    ToolingContext c_;
};

}  // namespace trunovo::shared
