// The settings dialog's two tool pages: the Tool Offsets grid and the
// Select Tooling lists, each filling the dialog's page of that name.
#include <QTabWidget>
#include <QVBoxLayout>

#include "shared/ui/caption_applier.h"
#include "shared/ui/option_tab_dlg.h"
#include "shared/ui/select_tooling_page.h"
#include "shared/ui/tool_offsets_page.h"

namespace trunovo::shared {

void TOptionTabDlg::AttachToolPages(ToolPages& tools) {
    if (toolOffsets_) return;
    QWidget* offsets = Page(SettingsPage::ToolOffsets);
    auto* offsetsLayout = new QVBoxLayout(offsets);
    offsetsLayout->setContentsMargins(4, 4, 4, 4);
    toolOffsets_ = new ToolOffsetsPage(tools, captions_, offsets);
    offsetsLayout->addWidget(toolOffsets_);

    // The tooling lists and pictures stand where their record puts them,
    // on a widget that fills the page.
    QWidget* page = Page(SettingsPage::SelectTooling);
    auto* toolingLayout = new QVBoxLayout(page);
    toolingLayout->setContentsMargins(0, 0, 0, 0);
    tooling_ = new SelectToolingPageWidget(tools, page);
    toolingLayout->addWidget(tooling_);
    tools.State().Tooling.DialogWidth = kClientWidth;
    tools.State().Tooling.DialogHeight = kClientHeight;
    // The new controls take the texts already loaded; the grid's caption
    // row is the table's own.
    ApplyCaptions(this, captions_);
    toolOffsets_->ShowTools();
}

void TOptionTabDlg::ShowToolPages() {
    if (toolOffsets_) toolOffsets_->ShowTools();
    if (tooling_) tooling_->ShowTools();
}

}  // namespace trunovo::shared
