#pragma once
// The program's own help window: the shipped HTML help pages shown in a
// text browser, so that help opens whatever the desktop offers (no web
// browser is needed). It goes back and forward through the pages and
// sections shown, follows the pages' links, and says in its status line
// when a help number has no section in its page (the page then opens at
// its top).
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/help.h"

class QLabel;
class QTextBrowser;
class QTextDocument;
class QToolButton;

namespace trunovo::platform {

// Texts of the window, from the program's message table.
struct HelpWindowTexts {
    std::string Back = "Back";
    std::string Forward = "Forward";
    std::string Top = "Top of page";
    // Followed by the missing anchor's help number.
    std::string NoSection = "This page has no section for help number";
};

// Every anchor a help page offers as the help window sees it (the ids and
// names Qt's rich text keeps: headings, paragraphs, cells, list items and
// <a name>; not table rows).
std::vector<std::string> HelpPageAnchors(const QTextDocument& page);
// The same for a page on disk; empty when it cannot be read.
std::vector<std::string> HelpPageAnchors(const std::string& path);

class HelpWindow final : public QWidget {
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page at the anchor (its top for none, or for an anchor the
    // page does not have, which the status line then names).
    void Show(const std::string& path, const std::string& anchor);
    void SetTexts(const HelpWindowTexts& texts);

    QTextBrowser* Browser() const { return browser_; }
    QString StatusText() const;

private:
    void ShowState();

    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* top_;
    QLabel* status_;
    HelpWindowTexts texts_;
};

// Opens help pages in the help window, made when first needed.
class ProgramHelpViewer final : public HelpViewer {
public:
    ProgramHelpViewer() = default;
    ~ProgramHelpViewer() override;
    void Open(const std::string& path, const std::string& anchor) override;
    // Help is closed: the window is hidden.
    void Close() override;
    // The viewer that opens the documents in place of the window (a
    // whole-program test's recording one); nullptr: the window.
    void UseInstead(HelpViewer* viewer) { instead_ = viewer; }
    // The window's texts, asked for at each opening (the message table
    // may have been reloaded for another language); the built-in ones
    // without it.
    std::function<HelpWindowTexts()> OnTexts;
    // The window, once help has been shown; nullptr before.
    HelpWindow* Window() const { return window_; }

private:
    HelpViewer* instead_ = nullptr;
    QPointer<HelpWindow> window_;
};

}  // namespace trunovo::platform
