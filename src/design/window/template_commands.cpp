// Template files (".tpf", drawing files under another name) and the New
// Drawing button, which starts a drawing from the template folder's
// "New Drawing.tpf".
#include "design/files/drawing_messages.h"
#include "design/model/design_text.h"
#include "design/model/model_operations.h"
#include "design/window/window_commands.h"
#include "platform/paths.h"
#include "services/programs/program_file_names.h"

namespace trunovo::design {
namespace {
constexpr std::string_view kTemplateExtension = ".tpf";

// A template dialog opened in its folder on its last file's name.
services::FileDialogRequest TemplateDialogRequest(services::FileDialogKind kind, const FileDialogDefault& dialog,
                                             std::vector<services::FileDialogFilter> filters) {
    services::FileDialogRequest request;
    request.Kind = kind;
    request.InitialFolder = platform::RealPath(dialog.InitialFolder);
    request.FileName = ExtractFileNamePart(dialog.FileName);
    request.Filters = std::move(filters);
    request.FilterIndex = 1;
    return request;
}
}  // namespace

void WindowCommands::ClearForTemplate() {
    DesignModel& m = c_.Model;
    m.ListOfLayers.Items.clear();
    m.ListOfLayers.ItemIndex = -1;
    m.Clicks.IgnoreNextClick = false;
    // A template starts a program of its own: tools and subroutines are
    // numbered afresh.
    m.Writer.LastToolText = "-1";
    m.Writer.SubroutineNumber = 1;
    m.ToolpathList.Clear();
    m.OrderedList.Clear();
}

void WindowCommands::ReadTemplate(const std::string& file) {
    if (platform::FileExists(platform::RealPath(file)))
        c_.Files.ReadDrawingFile(file, 0, true);
    else
        c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(kMsgFileNotFound) + " " + file);
    ActivateDatumForPlane(c_.Model);
    window_->Redraw();
    window_->CentreView();
}

void WindowCommands::LoadTemplateClick() {
    DrawingCommand command(c_.Files);
    if (!command.MayThrowAwayDrawing()) return;
    FileDialogDefault& dialog = c_.Dialogs.OpenTemplateDialog;
    const services::FileDialogRequest request = TemplateDialogRequest(
        services::FileDialogKind::OpenTemplate, dialog, {{"Template File(.tpf)", "*.tpf"}, {"All Files(*.*)", "*.*"}});
    const auto choice = c_.Files.FileDialogs().Run(request);
    if (!choice) return;
    const std::string& file = choice->FileName;
    dialog = {ExtractFolderPart(file), file};
    ClearForTemplate();
    c_.Files.ResetDrawing();
    ReadTemplate(file);
    c_.Files.StartedAfresh();
    c_.Dialogs.StoreTemplateDialog.FileName = file;
}

void WindowCommands::SaveTemplateClick() {
    FileDialogDefault& dialog = c_.Dialogs.StoreTemplateDialog;
    services::FileDialogRequest request =
        TemplateDialogRequest(services::FileDialogKind::SaveTemplate, dialog, {{"Template Files(*.tpf)", "*.tpf"}});
    request.DefaultExtension = std::string(kTemplateExtension);
    const auto choice = c_.Files.FileDialogs().Run(request);
    if (!choice) return;
    const std::string file = services::WithDefaultExtension(choice->FileName, kTemplateExtension);
    // Asks before it replaces a file that is there.
    if (c_.Files.WriteDrawingFile(file, false)) dialog = {ExtractFolderPart(file), file};
}

bool WindowCommands::NewDrawingButtonClick() {
    // Sound behaviour: "no" keeps the user's drawing. Reading the template
    // whatever the answer would throw the drawing away after the user had
    // just said to keep it. Unsaved work gets the store question.
    const DrawingCommand command(c_.Files);
    if (!c_.Files.MayStartNewDrawing()) return false;
    ClearForTemplate();
    c_.Files.ResetDrawing();
    ReadTemplate(ExtractFolderPart(c_.Dialogs.OpenTemplateDialog.FileName) + std::string(kNewDrawingTemplate));
    c_.Files.StartedAfresh();
    c_.Model.BitMapGroup = bitmap_group::Billet;
    c_.Model.Modes.DrawTool = draw_tool::BilletPicture;
    c_.Mouse.ToolDesignClick();
    c_.Mouse.EnsureDrawMode();
    return true;
}

}  // namespace trunovo::design
