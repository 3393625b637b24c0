#pragma once
// TCNCScreen, "CNC Screen": the template editor of the chosen CNC format.
// The memo shows the template loaded last, whether the user chose it or the
// program writer loaded it; Update saves it under the command name, Delete
// removes it, OK closes the window. The hidden file list is the source of
// the design window's cycle list.
#include <QWidget>

#include <functional>
#include <string>

#include "design/templates/post_templates.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace trunovo::design {

class CncScreen final : public QWidget {
public:
    static constexpr int kHelpContext = 10072;

    explicit CncScreen(PostTemplates& templates, QWidget* parent = nullptr);

    // The memo, command name and file list follow the record again.
    void ShowTemplate();

    // F1: the window's help context.
    std::function<void(int context)> OnHelp;
    // The cycle list of the design window follows an Update or Delete.
    std::function<void()> OnListsChanged;

    template <class T = QWidget>
    T* Control(const QString& name) const {
        return findChild<T*>(name);
    }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PostTemplates& templates_;
    QPlainTextEdit* memo_ = nullptr;
    QLineEdit* commandName_ = nullptr;
    QListWidget* commandList_ = nullptr;
    // Showing the record must not count as the user's typing.
    bool showing_ = false;
};

}  // namespace trunovo::design
