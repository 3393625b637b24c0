#pragma once
// The lesson strip of the main window: the Write, Teach and post-process
// buttons, the hidden "Select Level" group, the topic list (Folders), the
// lesson list (CNCComboBox), the post-processor's label and list, and the
// supervisor's topic and page buttons. The controls are found by their
// names under the window's client area; they show the lesson bar's record
// and hand the student's choices on.
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "lessons/lesson_bar.h"

namespace trunovo::lessons {

class LessonStrip final : public QObject {
public:
    LessonStrip(QWidget* clientArea, LessonBarState& bar);

    std::function<void()> OnWrite;
    std::function<void()> OnTeach;
    std::function<void()> OnPostProcess;
    // A topic or lesson picked from its list (the record's text is set
    // first).
    std::function<void()> OnTopicChosen;
    std::function<void()> OnLessonChosen;
    std::function<void()> OnStoreTopic;
    std::function<void()> OnDeleteTopic;
    std::function<void()> OnStorePage;
    std::function<void()> OnDeletePage;
    std::function<void(int)> OnPostChosen;
    // A click on the post-processor's label ("P"): the chosen format's
    // post-process.
    std::function<void()> OnPostLabel;

    // Copies the record and the level onto the controls; the post list's
    // items and its chosen one.
    void Show(int level, bool supervisor);
    void ShowPostList(const std::vector<std::string>& items, int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Wire();
    static void Fill(QComboBox* box, const std::vector<std::string>& items, const std::string& text);

    LessonBarState& bar_;
    // Set while the controls are being filled: their signals then say
    // nothing.
    bool showing_ = false;
    // The controls belong to the main window, which may go first.
    QPointer<QGroupBox> levels_;
    QPointer<QAbstractButton> write_;
    QPointer<QAbstractButton> teach_;
    QPointer<QAbstractButton> post_;
    QPointer<QComboBox> topics_;
    QPointer<QComboBox> lessons_;
    QPointer<QLabel> postLabel_;
    QPointer<QComboBox> posts_;
    QPointer<QAbstractButton> storeTopic_;
    QPointer<QAbstractButton> deleteTopic_;
    QPointer<QAbstractButton> storePage_;
    QPointer<QAbstractButton> deletePage_;
};

}  // namespace trunovo::lessons
