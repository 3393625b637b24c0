/*
 * Ties the main window's lesson controls to the LessonBarState record in both directions. Wire
 * turns clicks, picks and typing into changes of the record and calls of the handlers, while Show
 * and ShowPostList copy the record and the post list onto the controls. The two directions share
 * showing_: filling a list makes it send signals, and the connected code does nothing while the
 * flag is set. Each control is looked up by name and checked for null before use, so a window that
 * lacks some of them still works with the rest.
 */
#include "lessons/ui/lesson_strip.h"

#include "lessons/ui/named_controls.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <tuple>
#include <utility>

namespace trunovo::lessons {

namespace {

std::string FromLatin1(const QString& text) { return text.toLatin1().toStdString(); }

void RunHandler(const std::function<void()>& handler) {
    if (handler) handler();
}

}  // namespace

LessonStrip::LessonStrip(QWidget* client, LessonBarState& bar)
    : QObject(client),
      bar_(bar),
      levels_(Named<QGroupBox>(client, "LevelGroup")),
      write_(Named<QAbstractButton>(client, "WriteButton")),
      teach_(Named<QAbstractButton>(client, "LorvaneButton")),
      post_(Named<QAbstractButton>(client, "PostButton")),
      topics_(Named<QComboBox>(client, "Folders")),
      lessons_(Named<QComboBox>(client, "CNCComboBox")),
      postLabel_(Named<QLabel>(client, "PPlabel")),
      posts_(Named<QComboBox>(client, "PostCombo")),
      storeTopic_(Named<QAbstractButton>(client, "StoreLesson")),
      deleteTopic_(Named<QAbstractButton>(client, "DeleteLesson")),
      storePage_(Named<QAbstractButton>(client, "StorePage")),
      deletePage_(Named<QAbstractButton>(client, "DeletePage")) {
    Wire();
}

void LessonStrip::Wire() {
    // The table holds the handlers' addresses, not copies, so a handler assigned after the strip
    // is built is still found when the button is clicked.
    const std::pair<QAbstractButton*, std::function<void()>*> buttons[] = {
        {write_, &OnWrite},           {teach_, &OnTeach},           {post_, &OnPostProcess},
        {storeTopic_, &OnStoreTopic}, {deleteTopic_, &OnDeleteTopic}, {storePage_, &OnStorePage},
        {deletePage_, &OnDeletePage},
    };
    // Structured bindings are captured by init-capture: clang before 16
    // cannot capture them by name.
    for (const auto& [button, handler] : buttons)
        if (button) connect(button, &QAbstractButton::clicked, this, [this, handler = handler] {
            if (!showing_) RunHandler(*handler);
        });
    // A pick from the list chooses; typing (the supervisor's new name) only
    // sets the text that Store acts on.
    const std::tuple<QComboBox*, std::string*, std::function<void()>*> lists[] = {
        {topics_, &bar_.TopicText, &OnTopicChosen}, {lessons_, &bar_.LessonText, &OnLessonChosen}};
    for (const auto& [box, text, handler] : lists) {
        if (!box) continue;
        connect(box, &QComboBox::activated, this, [this, box = box, text = text, handler = handler](int index) {
            if (showing_) return;
            *text = FromLatin1(box->itemText(index));
            RunHandler(*handler);
        });
        // The signal is the box's own rather than its line edit's, so the connection outlasts
        // Show, where setEditable makes and removes the line edit.
        connect(box, &QComboBox::editTextChanged, this, [this, text = text](const QString& typed) {
            if (!showing_) *text = FromLatin1(typed);
        });
    }
    if (postLabel_) postLabel_->installEventFilter(this);
    if (posts_)
        connect(posts_, &QComboBox::activated, this, [this](int index) {
            if (!showing_ && OnPostChosen) OnPostChosen(index);
        });
}

bool LessonStrip::eventFilter(QObject* watched, QEvent* event) {
    // A label has no click of its own: its release counts as one.
    if (watched == postLabel_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !showing_)
        RunHandler(OnPostLabel);
    return QObject::eventFilter(watched, event);
}

// text may be the record's own string. Emptying an editable box sends editTextChanged, so without
// showing_ the record would be blanked before its text is looked up here.
void LessonStrip::Fill(QComboBox* box, const std::vector<std::string>& items, const std::string& text) {
    if (!box) return;
    box->clear();
    for (const std::string& item : items) box->addItem(Latin1(item));
    // The match ignores case, and no match gives -1, which leaves nothing chosen.
    const int at = box->findText(Latin1(text), Qt::MatchFixedString);
    box->setCurrentIndex(at);
    // Choosing an item writes the item's spelling into the edit field, and -1 empties it; this
    // puts the record's text back, even when it is a new name not in the list.
    if (box->isEditable()) box->setEditText(Latin1(text));
}

void LessonStrip::Show(int level, bool supervisor) {
    showing_ = true;
    if (levels_) {
        const QList<QRadioButton*> items = levels_->findChildren<QRadioButton*>();
        // level counts the group's radio buttons from 0 in child order; a level outside them
        // leaves the choice as it was.
        if (level >= 0 && level < items.size()) items[level]->setChecked(true);
    }
    if (write_) {
        write_->setText(Latin1(bar_.WriteCaption));
        write_->setChecked(bar_.Down == LevelButton::Write);
    }
    if (teach_) {
        teach_->setText(Latin1(bar_.TeachCaption));
        teach_->setChecked(bar_.Down == LevelButton::Teach);
    }
    if (post_) post_->setChecked(bar_.Down == LevelButton::PostProcess);
    for (QComboBox* box : {topics_.data(), lessons_.data()}) {
        if (!box) continue;
        // This has to come before Fill, which asks isEditable to decide whether to set the edit
        // text.
        box->setEditable(bar_.ListsEditable);
        box->setVisible(bar_.ListsShown);
    }
    Fill(topics_, bar_.Topics, bar_.TopicText);
    Fill(lessons_, bar_.Lessons, bar_.LessonText);
    if (postLabel_) postLabel_->setVisible(bar_.PostShown);
    if (posts_) posts_->setVisible(bar_.PostShown);
    for (QAbstractButton* button : {storeTopic_.data(), deleteTopic_.data(), storePage_.data(), deletePage_.data()})
        if (button) button->setVisible(supervisor && bar_.ListsShown);
    showing_ = false;
}

void LessonStrip::ShowPostList(const std::vector<std::string>& items, int index) {
    if (!posts_) return;
    showing_ = true;
    posts_->clear();
    for (const std::string& item : items) posts_->addItem(Latin1(item));
    // Adding to an empty list chooses its first item, so the index is set last. With 3 items, 0 to
    // 2 are taken and 3 or -1 shows no choice.
    posts_->setCurrentIndex(index >= 0 && index < posts_->count() ? index : -1);
    showing_ = false;
}

}  // namespace trunovo::lessons
