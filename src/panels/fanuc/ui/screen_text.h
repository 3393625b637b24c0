#pragma once
// One element of a panel's character screen: lines of text painted one a
// row from its top-left corner in the screen font, over its own background
// or over whatever lies under it. With no lines it is a plain filled bar
// (the cursor bars) or a background (the screen's sub-panels).
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace trunovo::fanuc {

class ScreenText final : public QWidget {
public:
    ScreenText(QWidget* parent, const QString& name);

    void SetLines(const QStringList& lines);
    void SetText(const QString& text) { SetLines(text.isEmpty() ? QStringList() : QStringList{text}); }
    const QStringList& Lines() const { return lines_; }
    QString Text() const { return lines_.join(QLatin1Char('\n')); }
    // Text colour, background colour and whether the background is filled.
    void SetColours(const QColor& text, const QColor& background, bool opaque);
    void SetScreenFont(const QFont& font, int rowHeight);
    void SetRightAligned(bool right);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
    QColor text_ = Qt::white;
    QColor background_ = Qt::black;
    bool opaque_ = true;
    bool right_ = false;
    int rowHeight_ = 13;
};

}  // namespace trunovo::fanuc
