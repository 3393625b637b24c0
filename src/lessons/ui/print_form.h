#pragma once
// The print window "PRINT FORM": the graphics page (title, job details, tool
// list, tool pictures and the simulation picture) composed each time it is
// shown, printed fitted to the paper; its menu also prints the program
// listing. What it composes comes from the program through PrintPageSources.
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lessons/print_page.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;

namespace trunovo::lessons {

// The help page of the print window.
inline constexpr int kPrintFormHelpContext = 10051;

class PrintPageSources {
public:
    virtual ~PrintPageSources() = default;
    virtual QFont EditorFont() const = 0;
    // The main editor's lines, once it has taken the program of the panel
    // shown.
    virtual std::vector<std::string> ProgramLines() = 0;
    // The editor panel's caption: the program's name.
    virtual std::string JobTitle() const = 0;
    virtual JobDetails Details() const = 0;
    virtual std::string Message(int number) const = 0;
    virtual void ShowMessagePaused(const std::string& text) = 0;
    // The tool library's lines, the height of its list, the size of the
    // tool library window's picture panel, and each tool's picture as that
    // window draws it when the tool is selected there.
    virtual std::vector<std::string> ToolLibrary() const = 0;
    virtual int ToolLibraryListHeight() const = 0;
    virtual QSize ToolPicturePanel() const = 0;
    virtual std::vector<QImage> ToolPictures() = 0;
    virtual MainPictureSources MainPicture() const = 0;
    // The plan picture (the turning picture on a lathe) and the side one.
    virtual QImage PlanPicture() const = 0;
    virtual QImage SidePicture() const = 0;
    virtual QColor BackgroundColour() const = 0;
    virtual int ScreenHeight() const = 0;
};

class TPrintForm final : public QWidget {
public:
    TPrintForm(PrintPageSources& sources, QWidget* parent);
    ~TPrintForm() override;

    // Sets the title and composes the page (each time the window shows).
    void FormShow();
    void PrintGraphics1Click();
    void PrintCncProgram1Click();
    void Quit1Click() { close(); }

    std::function<void(int)> OnHelp;
    // The program's printing, each after the print dialog (nothing when it
    // is cancelled): the page (the window's client area) fitted to the
    // paper; the listing's lines.
    std::function<void(QWidget& page)> OnPrintPage;
    std::function<void(const std::vector<std::string>& lines, const QFont& font, const std::string& title)>
        OnPrintListing;

    // The page as last composed.
    const PrintPageLayout& Layout() const { return layout_; }
    QWidget* Page() const { return body_; }
    QPlainTextEdit* Memo1() const { return memo_; }
    QPlainTextEdit* Toollist() const { return toolList_; }
    QLabel* ToolImage() const { return toolImage_; }
    QLabel* Image1() const { return image1_; }
    QWidget* Panel(const char* name) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    void ComposeToolPictures(const QColor& background);
    void ComposeMainPicture(const QColor& background);

    PrintPageSources& sources_;
    PrintPageLayout layout_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    QLabel* title_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* toolList_ = nullptr;
    QLabel* toolImage_ = nullptr;
    QLabel* image1_ = nullptr;
};

}  // namespace trunovo::lessons
