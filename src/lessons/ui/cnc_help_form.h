#pragma once
// The lesson help window "TCNChelpForm": a stay-on-top window that shows the
// student the chosen lesson's notes (read-only rich text) with the lesson's
// picture above them. Its layout is the LessonHelpLayout record, worked out
// by UpdateBitmap1Click, which the window asks for through OnResize.
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "lessons/lesson_help.h"
#include "shared/settings/configuration.h"

class QFrame;
class QLabel;
class QTextEdit;

namespace trunovo::lessons {

// The help page of the lesson help window.
inline constexpr int kLessonHelpWindowContext = 10050;

class TCNChelpForm final : public QWidget {
public:
    // place: where the configuration file puts the window (already kept
    // on the screen by the configuration reader).
    TCNChelpForm(const shared::WindowPlace& place, QWidget* parent);

    // Runs UpdateBitmap1Click, after every resize.
    std::function<void()> OnResize;
    std::function<void(int)> OnHelp;

    // The notes as read from the lesson's notes file (rich or plain text).
    void ShowNotes(const std::string& bytes);
    // The picture at path into BitMapHelp; its size, or nothing when it
    // cannot be read (BitMapHelp then keeps its picture).
    std::optional<PictureSize> LoadPicture(const std::string& path);
    void ApplyLayout(const LessonHelpLayout& layout);
    int PanelWidth() const;
    int ClientHeight() const { return height(); }

    QFrame* BitmapPanel() const { return panel_; }
    QLabel* BitMapHelp() const { return picture_; }
    QTextEdit* Editor() const { return editor_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QFrame* panel_ = nullptr;
    QLabel* picture_ = nullptr;
    QTextEdit* editor_ = nullptr;
};

}  // namespace trunovo::lessons
