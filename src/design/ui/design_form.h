#pragma once
// TForm1, the design window "Draventa": the menus "&Design Files",
// "Drawing Mode", "CNC &Options" and "&Help"; the six menu panels that drop
// down from their headers along the top (Setup, Options, Fonts, Grid/Snap,
// Layer, Build CNC) and the CNC-format panel; the drawing tools and plane
// buttons of the tool bar; the drawing image in its scroll box with the
// coordinate panel over it; the entity line panel, the entry panel and the
// lower button panel. It shows the set-up's and the model's records and
// hands every command to them; controls whose commands are not there yet
// stand disabled. Built once, hidden, and kept for the whole run.
#include <QImage>
#include <QMainWindow>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "design/files/drawing_files.h"
#include "design/setup/design_setup.h"
#include "design/writer/program_writer.h"
#include "shared/settings/configuration.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;

namespace trunovo::design {

class CncScreen;
class DrawingImage;
class SimulatorExchange;

// The menu panels in the order of their headers.
enum class MenuPanel { Setup, Options, Fonts, GridSnap, Layer, BuildCnc };
inline constexpr int kMenuPanelCount = 6;

struct DesignFormContext {
    DesignSetup& Setup;
    DrawingFiles& Files;
    DesignModel& Model;
    // Its DesignWindow is where the window stands; the window keeps it
    // up to date, so the configuration file written at exit has it.
    shared::ConfigurationState& Config;
    // New Program, Write Code, End Program and Create Full Program.
    ProgramWriter& Writer;
};

class DesignForm final : public QMainWindow, public DesignWindowView {
public:
    static constexpr int kHeaderHeight = 22;
    // Seven headers (the six and Change) fit across an 800-pixel window.
    static constexpr int kPanelWidth = 113;

    explicit DesignForm(const DesignFormContext& context, QWidget* parent = nullptr);
    ~DesignForm() override;

    // "&Help": the help file of the machine kind ("Draventa Turning" or
    // "Draventa Milling") is selected and its contents shown.
    std::function<void(const std::string& helpFile, int context)> OnHelp;
    // The panels' fold stores the main window's size as the remembered one.
    std::function<void()> OnRememberMainSize;
    // "Load Bitmap": the program fills and shows its picture picker.
    std::function<void()> OnLoadBitmap;

    QAction* MenuItem(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    template <class T = QWidget>
    T* Control(const QString& name) const {
        return findChild<T*>(name);
    }
    DrawingImage* Image() const { return image_; }
    QFrame* Panel(MenuPanel panel) const { return panels_[static_cast<std::size_t>(panel)]; }
    bool PanelOpen(MenuPanel panel) const;
    // A header button pressed: an open panel closes; a closed one opens
    // after all six closed.
    void PanelHeaderClick(MenuPanel panel);
    // The supervisor's "Drawing Mode" menu.
    void ShowDrawingMode();
    // The help context the pointer or a menu item set last.
    int HelpContext() const { return helpContext_; }
    // "G & Mcodes": the template editor shown.
    void GMcodes1Click();
    // The template editor, built at its first show; nullptr before.
    CncScreen* TemplateScreen() const { return cncScreen_; }
    // The exchange's menu items and the "3D" button enabled and wired.
    void UseSimulatorExchange(SimulatorExchange& exchange);
    // "Inspect" checked while the inspect view is on.
    void ShowInspectCheck();

    // A mode button of the lower row clicked: the mode's own work, then
    // the entry panel and the drawing shown again.
    void ModeButtonClick(ModeButton button);
    // The entry panel, the entity line panel and the colour box as their
    // records say.
    void ShowEntryPanel();
    // The colour box's swatches and the feed/fast indicator as painted
    // last.
    const QImage& ColourImage() const { return colourImage_; }
    const QImage& FastImage() const { return fastImage_; }
    // "Centre": the drawing, or the listed entities, fitted into the image
    // and the scroll bars to their middle.
    void CentreClick();
    // Where a window of the size stands centred over the drawing area, in
    // screen coordinates; the read-out panel's width, by which the
    // cutting-data window lays out its fields.
    QPoint CentredOverDrawing(QSize size) const;
    int PullDownPanelWidth() const;

    // ---- DesignWindowView.
    void ShowSetup() override;
    void ClearDrawingImage() override;
    void CollapseMenuPanels() override;
    void PlaceCoordinatePanel() override;
    void CloseDesignWindow() override;
    void ClearDrawingArea() override;
    void PictureGroupsClicked() override;
    void ResizeDesignImages() override;
    void Redraw() override;
    void CentreView() override;
    void EnableDrawingInput(bool enabled) override;
    void ShowBusy() override;
    int DrawingAreaWidth() const override;
    int DrawingAreaHeight() const override;
    void ScrollToOrigin() override;
    void FormResize() override;

    // Showing takes the place the configuration keeps, then runs the
    // window's show handler.
    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Activation takes the plane from the plane buttons again.
    void changeEvent(QEvent* event) override;
    // The numeric edits' key filters and the read-out panel's handle.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar(QWidget* client);
    void BuildPanels(QWidget* client);
    void BuildCncTypesPanel(QWidget* client);
    void BuildLowerPanels(QWidget* client);
    void BuildEntryPanel();
    void BuildPullDownPanel(QWidget* client);
    void InstallKeyFilters();
    void LayOutClient();
    // The tool bar down the left and the lower row's buttons across the
    // window; the colour box painted afresh.
    void LayoutDesignButtons();
    // The entry panel laid out for the mode, tool and listed entity, and
    // shown.
    void SetupEntryPanel();
    // Labels the layout does not caption keep the window's caption and
    // its width.
    void TakeOwnLabelCaptions();
    void DrawColourPalette();
    // All six panels folded, the main window's size remembered first.
    void CollapseSetupPanels();
    void TakePlace();
    // Where the window stands, into the configuration's record.
    void KeepPlace();
    void ShowPlaneControls();
    void ShowLists();
    void ShowEdits();
    void ShowCycleList();
    void Help2Click();
    // The mode buttons, the display switches and the key filters.
    void BuildViewControls();
    void BuildDisplayControls();
    void SetModeCursor();
    // The display switches, the snap choice and AngleDiff as the repaint
    // left them (a refused grid unchecks Grid On).
    void ShowDisplay();
    void ImageMousePress(Qt::MouseButton button, QPoint at);
    void ImageMouseMove(QPoint at);
    void ImageMouseRelease(Qt::MouseButton button, QPoint at);
    // After a press or release: the display switches, the entry panel, the
    // read-outs and the picture shown again.
    void ShowMouseResult();
    // The snapped point's read-outs in their colour.
    void ShowReadOuts();
    // The drawing tools of the tool bar, the point group and Redo.
    void BuildDrawingTools();
    // Trim, Extend and the trim group that says what dividing leaves.
    void BuildTrimCommands();
    // Fillet, Chamfer, Tangent, Do Offset and the Auto Trim switch.
    void BuildCornerCommands();
    // The shape and group buttons, the lead controls, Join, All and the
    // pocket panel.
    void BuildShapeCommands(QWidget* client);
    // "Load Bitmap" and "Save Shape" of the Setup panel.
    void BuildPictureCommands();
    // The named buttons enabled, each running its command and then showing
    // the entry panel and repainting.
    void ConnectCommandButtons(const std::vector<std::pair<const char*, std::function<void()>>>& commands);
    std::string HelpFile() const;
    // The Build CNC panel's tool-path list, Order, Reverse and the change
    // panel wired to their commands.
    void BuildToolpathControls();
    // The Build CNC panel's program buttons and the program name.
    void BuildProgramControls();
    void BuildChangePanel(QWidget* client);
    // The Layer panel's list, name edit and buttons, Show, Undo Erase,
    // Convert and Undo wired to the layer commands.
    void BuildLayerControls();
    // The layer list and the name edit as the model holds them.
    void ShowLayerPanel();
    // The template items, New Drawing, the picture group and the pointer's
    // help numbers.
    void BuildWindowCommands();
    // The picture group's item, and the tool button of pictures down while
    // a picture tool is chosen.
    void ShowPictureGroup();
    // Space and "Z" before the window's own keys; false for other keys.
    bool WindowKeyPress(QKeyEvent* event);
    // The read-out panel back inside the drawing when the window narrowed
    // past it.
    void KeepPullDownInside();
    // The entry panel's GO buttons and the Scale button wired to the
    // transforms.
    void BuildTransformButtons();
    // Change, the feed/fast switch, the colour strip, Hide Layer and Show
    // Layer wired to their commands.
    void BuildAttributeControls();
    // The list, its name edit and the subroutine check box as the model
    // holds them.
    void ShowToolpathList();

    DesignFormContext c_;
    QWidget* client_ = nullptr;
    QFrame* toolBar_ = nullptr;
    QFrame* planeBar_ = nullptr;
    QScrollArea* scrollBox_ = nullptr;
    DrawingImage* image_ = nullptr;
    QFrame* pullDown_ = nullptr;
    QFrame* lineBar_ = nullptr;
    QFrame* entryPanel_ = nullptr;
    QFrame* buttonPanel_ = nullptr;
    QFrame* cncTypesPanel_ = nullptr;
    QFrame* changePanel_ = nullptr;
    CncScreen* cncScreen_ = nullptr;
    std::array<QFrame*, kMenuPanelCount> panels_{};
    std::array<QPushButton*, kMenuPanelCount> headers_{};
    // The control each panel opens down to.
    std::array<QWidget*, kMenuPanelCount> lastControls_{};
    int helpContext_ = 0;
    // Showing the records must not count as the user's typing.
    bool showing_ = false;
    // The place is taken from the record once, at the first show.
    bool placed_ = false;
    QImage colourImage_;
    QImage fastImage_;
};

}  // namespace trunovo::design
