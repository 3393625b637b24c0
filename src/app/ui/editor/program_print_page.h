#pragma once
// What the print window composes its page from, taken from the program: the
// main editor and its title, the settings and the machine type, the job
// time, the tool library and its window's pictures, and the simulation
// panel's pictures and billet.
#include "lessons/ui/print_form.h"

namespace trunovo::app {

class TrunovoProgram;

class ProgramPrintPage final : public lessons::PrintPageSources {
public:
    explicit ProgramPrintPage(TrunovoProgram& program) : p_(program) {}

    QFont EditorFont() const override;
    std::vector<std::string> ProgramLines() override;
    std::string JobTitle() const override;
    lessons::JobDetails Details() const override;
    std::string Message(int number) const override;
    void ShowMessagePaused(const std::string& text) override;
    std::vector<std::string> ToolLibrary() const override;
    int ToolLibraryListHeight() const override;
    QSize ToolPicturePanel() const override;
    std::vector<QImage> ToolPictures() override;
    lessons::MainPictureSources MainPicture() const override;
    QImage PlanPicture() const override;
    QImage SidePicture() const override;
    QColor BackgroundColour() const override;
    int ScreenHeight() const override;

private:
    TrunovoProgram& p_;
};

}  // namespace trunovo::app
