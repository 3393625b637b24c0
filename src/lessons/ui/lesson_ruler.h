#pragma once
// The lesson editor's ruler: a strip of tab marks with the line RulerLine
// and three markers, FirstInd (the first line's indent, at the top),
// LeftInd (the other lines') and RightInd (the right indent). A marker
// follows the mouse while it is dragged; on release the ruler says which
// marker stands where, and the editor works out the indents.
#include <QFrame>
#include <QLabel>

#include <functional>

#include "lessons/lesson_editor.h"

namespace trunovo::lessons {

enum class RulerMarker { First, Left, Right };

class LessonRuler final : public QFrame {
public:
    // The drag state is the editor's record.
    LessonRuler(LessonEditorState& editor, QWidget* parent);

    // A marker released: which, and the drag offset it was taken with.
    std::function<void(RulerMarker, int dragOffset)> OnReleased;
    // The ruler took a new width: the right marker is placed from it.
    std::function<void()> OnResized;

    // The markers at the places the indents give.
    void PlaceMarkers(const MarkerLefts& lefts);
    QLabel* Marker(RulerMarker which) const;
    int MarkerLeft(RulerMarker which) const { return Marker(which)->x(); }
    int ClientWidth() const { return contentsRect().width(); }
    // 100 pairs of a tab and "|".
    static QString RulerText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LessonEditorState& editor_;
    QFrame* line_ = nullptr;
    QLabel* markers_[3] = {};
};

}  // namespace trunovo::lessons
