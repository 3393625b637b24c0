// The Select Tooling page: the tool designs and chucks of the machine kind,
// their pictures, and where the picture panels stand.
#include "platform/paths.h"
#include "shared/machine/machine_data_path.h"
#include "shared/text/number_text.h"
#include "shared/text/text_clean.h"
#include "shared/tooling/current_tool.h"
#include "shared/tooling/tool_pages.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::shared {

namespace {


// Order and count stay those of the input, so entry i of the names belongs to file i, and files
// that shorten to the same name each keep their entry.
std::vector<std::string> NamesOf(const std::vector<std::string>& files) {
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const std::string& file : files) names.push_back(UpperAscii(CutAtFirstDot(file)));
    return names;
}

}  // namespace

void ToolPages::FillToolDesignList() { c_.Tools.Tooling.BitMapList = NamesOf(c_.Tools.Tooling.ToolBoxList); }

void ToolPages::FillChuckList() { c_.Tools.Tooling.ChuckList = NamesOf(c_.Tools.Tooling.ChuckBoxList); }

void ToolPages::LoadToolingLists() {
    SelectToolingPage& page = c_.Tools.Tooling;
    // One branch is a temporary, so the conditional yields a temporary array, and binding it to
    // the reference keeps it alive to the end of the method.
    const auto& folders = c_.Lathe() ? ToolFoldersOfKind(true, false) : c_.Machine.Machine.Values.ToolFolders;
    const std::string& install = c_.Machine.InstallFolder;
    // The pictures shown so far belong to the lists being replaced.
    for (PictureSlot* slot : {&page.Image1, &page.Image2, &page.Image3, &page.Image5}) *slot = {};
    page.ToolBoxList = platform::ListFolder(platform::JoinPath(install, folders[1]), "*.dsg");
    page.ChuckBoxList = platform::ListFolder(platform::JoinPath(install, folders[3]), "*.bmp");
    // Both name lists are made from the file lists just read and must be ready before the first
    // design is shown, which takes its chuck from the front of ChuckList.
    FillToolDesignList();
    FillChuckList();
    if (!page.BitMapList.empty()) ShowToolDesign(page.BitMapList.front(), true);
    c_.Neighbours.ToolingChanged();
}

// A lathe tool has one picture and ignores withChuck. Other tools have three, numbered in the file
// name: "T1" loads "T11.bmp", "T12.bmp" and "T13.bmp". A picture that cannot be loaded leaves its
// slot as it was.
void ToolPages::ShowToolDesign(const std::string& name, bool withChuck) {
    SelectToolingPage& page = c_.Tools.Tooling;
    if (c_.Lathe()) {
        ReadTurningToolDesignOf(c_, name);
        ShowToolGroovePanels();
        WriteToolWidthCell();
        c_.LoadPicture(page.Image1, c_.TurningToolFolder(), name, ".bmp");
        return;
    }
    const std::string folder = c_.ToolFolder();
    c_.LoadPicture(page.Image1, folder, name, "1.bmp");
    c_.LoadPicture(page.Image2, folder, name, "2.bmp");
    c_.LoadPicture(page.Image3, folder, name, "3.bmp");
    if (withChuck && !page.ChuckList.empty()) c_.LoadPicture(page.Image5, c_.ChuckFolder(), page.ChuckList.front(), ".bmp");
    c_.LoadDesignLines(folder, name);
    // Comes after the loads, because the layout depends on the proportions of Image1.
    LayoutToolingPictures();
}

void ToolPages::BitMapListClick(const std::string& name) {
    // Passing false keeps the chuck picture in Image5 while the user browses the designs.
    ShowToolDesign(name, false);
    c_.Neighbours.ToolingChanged();
}

void ToolPages::ChuckListClick(const std::string& name) {
    SelectToolingPage& page = c_.Tools.Tooling;
    if (!c_.Lathe()) {
        // Unlike on a lathe, a chuck picture that cannot be loaded is passed over without a
        // message, and the previous one stays.
        c_.LoadPicture(page.Image5, c_.ChuckFolder(), name, ".bmp");
        c_.Neighbours.ToolingChanged();
        return;
    }
    // The lathe chuck stands in for all three pictures; a missing one is
    // named, since a lathe always needs its chuck.
    const std::string folder = c_.TurningChuckFolder();
    // Empty when the name is not a plain one; the message then shows the text that InstallFileText
    // builds without that test.
    const auto path = c_.InstallFile(folder, name, ".bmp");
    for (PictureSlot* slot : {&page.Image2, &page.Image3, &page.Image5})
        if (!path || !LoadPictureIfExists(*slot, *path)) c_.Show(path ? *path : c_.InstallFileText(folder, name, ".bmp"));
    c_.Neighbours.ToolingChanged();
}

void ToolPages::BitmapListDblClick(const std::string& name) {
    // Row 0 holds the column captions, so a selection below 1 must not be written to.
    if (c_.Tools.SelectedToolRow < 1) return;
    c_.Table().SetCell(c_.Tools.SelectedToolRow, 1, UpperAscii(name));
    c_.Neighbours.ToolingChanged();
}

void ToolPages::ChuckListDblClick(const std::string& name) {
    if (c_.Tools.SelectedToolRow < 1) return;
    c_.Table().SetCell(c_.Tools.SelectedToolRow, 7, UpperAscii(name));
    c_.Neighbours.ToolingChanged();
}

// Both marks go to the current tool's row, whereas the double clicks write to the row selected on
// the page.
void ToolPages::MarkNoChuck() { c_.Table().SetCell(c_.CurrentRow(), 7, kNoChuckMark); }

void ToolPages::MarkChuck() { c_.Table().SetCell(c_.CurrentRow(), 7, kChuckMark); }

std::string ToolPages::ProfileWidthText() { return c_.Machine.Numbers.Aligned(c_.Views.ToolProfileWidth()); }

void ToolPages::ShowToolGroovePanels() {
    SelectToolingPage& page = c_.Tools.Tooling;
    WriteToolWidthCell();
    PixelBox& p3 = page.Panel3;
    const PixelBox& p7 = page.Panel7;
    p3.Left = page.DialogWidth / 50 + page.BitMapListBox.Left + page.BitMapListBox.Width;
    if (c_.Tools.ExternalTurningTool) {
        p3.Top = p7.Top;
        p3.Height = p7.Height;
        p3.Width = p7.Width;
    } else {
        // An internal tool's picture lies on its side.
        p3.Height = p7.Width;
        // Uses the height set just above, which puts the panel's lower edge at half the dialog's
        // height: a height of 200 in a dialog of 600 gives a top of 100.
        p3.Top = page.DialogHeight / 2 - p3.Height;
        p3.Width = p7.Height;
    }
}

void ToolPages::WriteToolWidthCell() {
    // Without a measured width there is nothing to write: the table's own
    // value stays.
    if (!c_.Tools.ExternalTurningTool || c_.Views.ToolProfileWidth() <= 0.0f) return;
    c_.Table().SetCell(c_.CurrentRow(), 4, ProfileWidthText());
}

void ToolPages::LayoutToolingPictures() {
    SelectToolingPage& page = c_.Tools.Tooling;
    PixelBox& p3 = page.Panel3;
    PixelBox& p4 = page.Panel4;
    PixelBox& p5 = page.Panel5;
    const PixelBox& lists = page.BitMapListBox;
    const PixelBox& chucks = page.ChuckListBox;
    const int width = page.Image1.Width();
    const int height = page.Image1.Height();
    // Leaves a gap to the right of the chuck list equal to the list's own left margin: left 10 and
    // width 150 give 170.
    p3.Left = 2 * chucks.Left + chucks.Width;
    if (width > height) {
        // Wide pictures are stacked.
        p4.Left = p5.Left = p3.Left;
        p3.Top = lists.Top;
        // The 20 stands for the two gaps of 10 between three panels: a span of 320 gives heights
        // of 100 and tops at 0, 110 and 220 below the list's top.
        p3.Height = p4.Height = p5.Height = (chucks.Bottom() - lists.Top - 20) / 3;
        p4.Top = p3.Bottom() + 10;
        p5.Top = p4.Top + p3.Height + 10;
        // Keeps the picture's proportions, so 300 by 150 at a panel height of 100 becomes 200
        // wide. A height of 0 would divide by zero; the panel then keeps its width.
        if (height > 0) p3.Width = PixelSize(static_cast<double>(width) / height * p3.Height);
        p4.Width = p5.Width = p3.Width;
        return;
    }
    // Tall and square pictures stand side by side, and so do the panels when Image1 is empty,
    // since 0 is not wider than 0.
    p3.Height = p4.Height = p5.Height = chucks.Bottom() - lists.Top;
    p3.Top = p4.Top = p5.Top = lists.Top;
    // The 30 covers two gaps between the panels and one before Panel7: with Panel7 at 800 and a
    // left edge of 170 each panel is 200 wide, and the last ends at 790.
    p3.Width = p4.Width = p5.Width = (page.Panel7.Left - p3.Left - 30) / 3;
    p4.Left = p3.Right() + 10;
    p5.Left = p4.Right() + 10;
}

void ToolPages::LayoutToolPicture() {
    ToolLibraryWindowState& w = c_.Tools.Library;
    const int width = w.Image4.Width();
    const int height = w.Image4.Height();
    // Without a picture there is no ratio to divide by, so the panel keeps its old place and size.
    if (width < 1 || height < 1) return;
    w.Panel6.Left = 6;
    w.Panel6.Top = w.ToolLibraryListBox.Bottom() + 4;
    w.Panel6.Height = width > height ? 50 : w.ToolLibraryListBox.Height;
    // The cast comes before the division, as whole numbers would lose the ratio: 300 by 200 at
    // height 50 gives 75, not 50.
    w.Panel6.Width = PixelSize(static_cast<double>(width) / height * w.Panel6.Height);
}

}  // namespace trunovo::shared
