#pragma once
// What the panel's keys reach of the Heidenhain graphics screen, the
// window that covers the panel's screen in AUTO and SINGLE BLOCK while a
// program is test-run into the billet: MOD opens it and shows its menu,
// the arrows choose a line or change the shown view, START runs the
// program, STOP ends the run, the section key and the fresh-billet key
// change what is drawn. The program implements it on the graphics window;
// without one every call does nothing.
namespace trunovo::heidenhain {

enum class GraphicsArrow { Down, Up, Right, Left };

// The menu line that shows the view in three planes, whose cut lines the
// left and right keys move (they then do nothing else).
inline constexpr int kGraphicsThreePlanes = 5;

class GraphicsScreen {
public:
    virtual ~GraphicsScreen() = default;

    // MOD on the closed screen: the window shown with its menu hidden,
    // GraphicsMenuShown set (together with the copy the material stamp
    // reads), and the selected menu line carried out.
    virtual void ShowGraphicsScreen() {}
    // MOD on the open screen: the 3D view marked for redrawing, its image
    // and the three-plane parts hidden, the menu shown.
    virtual void ShowGraphicsMenu() {}
    // The selected menu line carried out (its view shown).
    virtual void MenuSelected() {}
    // An arrow key on the open screen: the menu line, or the shown view's
    // spacing, obliqueness, section window or moving cut plane.
    virtual void ArrowKey(GraphicsArrow /*arrow*/) {}
    // The selected menu line (3 to 7).
    virtual int GraphicsMenuItem() const { return 0; }
    // The 3D view's arrows move the section window's edges from now on.
    virtual void SectionModeOn() {}
    // A fresh, uncut billet in the height grid, shown in the selected view.
    virtual void RenewBillet() {}
    // The program-wide cycle start, which runs the program into the screen.
    virtual void CycleStart() {}
    // NO ENT of the 145 and 355 on the menu: the window hidden, the slice
    // view sized and zoomed again as it stood, and the tool drawn where it
    // is; the billet stays as it was cut.
    virtual void HideGraphicsScreen() {}
    // The test run ended: a running program reset through RESET, section
    // mode off, the cut planes stopped and drawn short again.
    virtual void StopGraphicsRun() {}
};

}  // namespace trunovo::heidenhain
