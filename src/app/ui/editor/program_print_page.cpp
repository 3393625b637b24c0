/*
 * Answers the print window's questions by reading the running program's parts through p_ at the
 * moment of each call, and keeps no copy of its own. Most answers are plain reads. ProgramLines
 * and ToolPictures are the exceptions: the first may rewrite the main editor from a shown panel,
 * and the second steps the tool library through its tools and then puts the selection back.
 */
#include "app/ui/editor/program_print_page.h"

#include <QDate>
#include <QTime>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/run/program_slice_view.h"
#include "app/ui/setup/tooling_parts.h"
#include "app/ui/trunovo_program.h"
#include "platform/canvas.h"
#include "platform/screen.h"
#include "platform/ui/printing.h"

namespace trunovo::app {

using services::PanelBox;

QFont ProgramPrintPage::EditorFont() const { return p_.Window().Editor()->font(); }

// The shown panel's program must be taken into the main editor first, or the lines returned would
// be the editor's older text. With no Heidenhain panel shown the editor is read as it stands.
std::vector<std::string> ProgramPrintPage::ProgramLines() {
    p_.Files().TakeShownPanelProgram();
    return p_.Window().Editor()->Lines();
}

std::string ProgramPrintPage::JobTitle() const { return p_.Files().State().EditorTitle; }

// The captions come from the caption store, with the English text as the fallback. Date and time
// are those of the call, not of the last run.
lessons::JobDetails ProgramPrintPage::Details() const {
    const shared::CaptionStore& captions = p_.Captions();
    const shared::MachineSettings& settings = p_.MachineType().Settings;
    lessons::JobDetails d;
    d.Heading = Message(lessons::kMsgJobDetails);
    d.LengthCaption = captions.GetOr("TOptionTabDlg.BilletLength", "Billet Length");
    d.Length = settings.EditBilletLength;
    d.WidthCaption = captions.GetOr("TOptionTabDlg.BilletWidth", "Billet Width");
    d.Width = settings.EditBilletWidth;
    d.DepthCaption = captions.GetOr("TOptionTabDlg.BilletDepth", "Billet Depth");
    d.Depth = settings.EditBilletDepth;
    d.MachineCaption = captions.GetOr("TOptionTabDlg.MachineFileName", "Active Machine Type");
    d.MachineFile = p_.Config().MachineFileName;
    d.ProgramName = JobTitle();
    d.Date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    d.Time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).toStdString();
    d.TimeLabel = Message(lessons::kMsgMachiningTime);
    d.JobTime = p_.Simulation().State().JobTimeText;
    return d;
}

std::string ProgramPrintPage::Message(int number) const { return p_.Messages().Text(number); }

void ProgramPrintPage::ShowMessagePaused(const std::string& text) { p_.Simulation().ShowMessagePaused(text); }


std::vector<std::string> ProgramPrintPage::ToolLibrary() const { return p_.MachineType().ToolLibraryList; }

int ProgramPrintPage::ToolLibraryListHeight() const {
    return p_.Tooling().State().Library.ToolLibraryListBox.Height;
}

QSize ProgramPrintPage::ToolPicturePanel() const {
    const auto& panel = p_.Tooling().State().Library.Panel6;
    return QSize(panel.Width, panel.Height);
}

// The library state holds one picture at a time, that of the tool last clicked, so each tool is
// clicked in turn and its picture stored before the next click. With 3 tools and tool 1 selected
// the clicks are 0, 1, 2 and then 1 again. The result has one picture for each library line, in
// the same order.
std::vector<QImage> ProgramPrintPage::ToolPictures() {
    shared::ToolLibraryCommands& commands = p_.Tooling().Commands();
    const shared::ToolingState& tools = p_.Tooling().State();
    // Copied before the loop: tools refers to the live state, which the clicks work on.
    const int selected = tools.LibrarySelection;
    const int count = static_cast<int>(p_.MachineType().ToolLibraryList.size());
    std::vector<QImage> pictures;
    for (int i = 0; i < count; ++i) {
        commands.ToolLibraryListClick(i);
        pictures.push_back(tools.Library.Image4.Image);
    }
    // The tool library window shows the tool it showed before.
    if (count > 0 && selected >= 0) commands.ToolLibraryListClick(selected);
    // Comes after the selection is put back, so the window is refreshed with that tool and not the
    // last one stepped through.
    p_.Tooling().LibraryWindow().ShowTools();
    return pictures;
}

// Collects sizes and flags only; the pictures themselves come from PlanPicture and SidePicture.
lessons::MainPictureSources ProgramPrintPage::MainPicture() const {
    const motion::DisplayState& display = p_.Display().Display;
    const PanelBox& sim = p_.App().Layout.Panels.SimPanel;
    const motion::SliceGeometry& geometry = p_.SliceView().Slices().Geometry;
    lessons::MainPictureSources in;
    in.Turning = p_.Config().TurningMode != 0;
    in.SideView = display.SideView;
    in.View3d = p_.Host().Switches().View3d;
    in.SimPanelWidth = sim.Width;
    in.SimPanelHeight = sim.Height;
    in.SideViewPanelWidth = display.SideViewPanel.Width;
    in.PlanBilletHeight = p_.Graphics().PlanBilletHeight;
    in.SideBilletHeight = p_.Graphics().SideBilletHeight;
    // The 3D view raises each plan row by the rows' rise over their count,
    // and leaves its margin under the band.
    in.RatioNumerator = geometry.RowRise;
    // The rise and the row count are handed over undivided: a rise of 50 over 200 rows means a
    // quarter for each row.
    in.RatioDenominator = geometry.BandRows;
    in.VerticalOffset = geometry.BottomMargin;
    return in;
}

// The picture the plan view shows (on a lathe, its turning picture).
QImage ProgramPrintPage::PlanPicture() const { return p_.Display().Display.Image4.Image(); }

QImage ProgramPrintPage::SidePicture() const { return p_.Display().Display.Image6; }

QColor ProgramPrintPage::BackgroundColour() const {
    return platform::ToQColor(p_.SliceView().Slices().BackgroundColour);
}

int ProgramPrintPage::ScreenHeight() const { return platform::PrimaryScreenSize().Height; }

}  // namespace trunovo::app
