#pragma once
// The settings dialog's Tool Offsets page: the tool grid over the tool
// table (9 columns of 85 pixels, rows of 24, Tab moving between cells), its
// key filter, the touch-off on a double-click, "Set All Values", loading and
// saving offsets and "Auto Tool Offsets". The table is the only store: an
// edit goes straight into it, and the grid shows it again after every
// operation.
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "shared/messages/caption_store.h"
#include "shared/tooling/tool_pages.h"

class QCheckBox;
class QLabel;
class QTableWidget;

namespace trunovo::shared {

class ToolOffsetsPage final : public QWidget {
public:
    static constexpr int kColumnWidth = 85;
    static constexpr int kRowHeight = 24;

    ToolOffsetsPage(ToolPages& tools, CaptionStore& captions, QWidget* parent = nullptr);
    ~ToolOffsetsPage() override;

    // Reads the table and the check box into the controls.
    void ShowTools();

    QTableWidget* Grid() const { return grid_; }

    // Asks for an offset file to load (save false) or save; the open and save
    // dialogs unless a test puts something else here.
    std::function<std::optional<std::string>(bool save)> ChooseOffsetFile;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class KeyFilterDelegate;
    void ShowHeader();
    void Run(const std::function<void()>& operation);
    std::optional<std::string> AskOffsetFile(bool save);

    ToolPages& tools_;
    CaptionStore& captions_;
    QTableWidget* grid_ = nullptr;
    QCheckBox* autoToolOffsets_ = nullptr;
    QLabel* toolLine_ = nullptr;
    int captionListener_ = 0;
    bool showing_ = false;
};

}  // namespace trunovo::shared
