#pragma once
// The lesson editor's colour grid (ColorGrid1): the sixteen standard text
// colours in four rows; a click chooses the foreground colour, which the
// Change Text Color button then gives the text.
#include <QColor>
#include <QWidget>

namespace trunovo::lessons {

class ColourGrid final : public QWidget {
public:
    explicit ColourGrid(QWidget* parent);

    QColor ForegroundColour() const;
    int ForegroundIndex() const { return foreground_; }
    void SetForegroundIndex(int index);
    static QColor ColourAt(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int foreground_ = 0;
};

}  // namespace trunovo::lessons
