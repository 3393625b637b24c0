#pragma once
// TCncDisplay: the tool library window ("CNC DISPLAY", a small window that
// stays on top). It lists the tool library, the tool names of the machine
// kind to choose from and the chosen tool's picture, and runs the library's
// commands: add the chosen tool, delete a library line, save or load the
// machine's standard tooling, and OK to take the tool. The library and the
// tool table belong to the settings dialog's tool pages; this window shows
// them.
#include <QWidget>

#include <memory>

#include "shared/caption_store.h"
#include "shared/tool_library_commands.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace trunovo::shared {
class CaptionBinding;
}

namespace trunovo::motion {

class TCncDisplay final : public QWidget {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 340;

    TCncDisplay(shared::ToolLibraryCommands& commands, shared::CaptionStore& captions, QWidget* parent = nullptr);
    ~TCncDisplay() override;

    // Reads the library, the tool names and the picture from the records.
    void ShowTools();

    QListWidget* ToolLibraryList() const { return libraryList_; }
    QListWidget* ToolList() const { return toolList_; }
    QLabel* Panel6() const { return panel6_; }
    QPushButton* Button(const char* name) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Run(const std::function<void()>& command);

    shared::ToolLibraryCommands& commands_;
    std::unique_ptr<shared::CaptionBinding> captionBinding_;
    QListWidget* libraryList_ = nullptr;
    QListWidget* toolList_ = nullptr;
    QLabel* panel6_ = nullptr;
};

}  // namespace trunovo::motion
