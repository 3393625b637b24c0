#pragma once
// TForm3dGraphics: the Heidenhain graphics screen as a window, a black
// window captioned "HEIDENHAIN 155 CNC CONTROL" that paints what the screen
// holds: the menu of graphics modes over the whole window, or the 3-D
// picture, the view in three planes with its cut lines, or a plan view.
//
// The panel's keys reach the screen directly; the window also takes them
// from the keyboard while it has the focus (arrows, Enter for ENT, Escape
// for NO ENT, M for MOD, S for START, Space for STOP), and F1 opens its
// help page.
#include <QWidget>

#include <functional>

#include "motion/display/heidenhain_screen.h"

namespace trunovo::motion {

class TForm3dGraphics final : public QWidget {
public:
    explicit TForm3dGraphics(HeidenhainGraphicsScreen& screen, QWidget* parent = nullptr);
    ~TForm3dGraphics() override;

    // Line n of the menu (1 to 7) as the window draws it, for its probes.
    QRect MenuLineRect(int line) const;

    std::function<void()> OnModKey;
    std::function<void()> OnStartKey;
    std::function<void()> OnNoEntKey;
    std::function<void()> OnStopKey;
    std::function<void()> OnHelp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    HeidenhainGraphicsScreen& screen_;
};

}  // namespace trunovo::motion
