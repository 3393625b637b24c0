/*
 * Builds the design window and keeps its controls in step with the model, the settings and the
 * set-up state, which hold the data. Menu handlers call the command objects of the context and,
 * where the controls may have to follow, end in ShowSetup, which copies the state into the widgets
 * and lays the window out again. LayOutClient stacks the bars below the drawing area and fits the
 * picture to it. Widgets are looked up by object name, so a name given while building must match
 * the one asked for later.
 */
#include "design/ui/design_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include "design/ui/cnc_screen.h"
#include "design/ui/drawing_image.h"
#include "design/ui/form_widgets.h"
#include "design/window/pointer_help.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {
namespace {

using platform::ToQt;

// A menu item: control name, built-in caption, enabled (its command is
// there), help context (0: none).
struct FormMenuItem {
    const char* Name;
    const char* Caption;
    bool Enabled;
    // AddMenuItem leaves this alone: code that wants the context connects the item's hover signal
    // itself.
    int HelpContext;
};

// The menu owns the action. Its object name is the key by which MenuItem finds it again to connect
// a handler or set a check mark.
QAction* AddMenuItem(QMenu* menu, const FormMenuItem& item) {
    QAction* action = menu->addAction(QString::fromLatin1(item.Caption));
    action->setObjectName(QString::fromLatin1(item.Name));
    action->setEnabled(item.Enabled);
    return action;
}

void ShowList(QListWidget* list, const ListChoice& choice) {
    if (!list) return;
    QStringList items;
    for (const std::string& item : choice.Items) items << ToQt(item);
    // Refilling only on a difference keeps the list's scroll position. If the counts differ the
    // loop does not start, so item(i) is not asked for a row that is not there.
    bool same = list->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = list->item(i)->text() == items[i];
    if (!same) {
        list->clear();
        list->addItems(items);
    }
    // Set even when the items are unchanged, as the choice alone may have moved; an index of -1
    // leaves no row current.
    list->setCurrentRow(choice.ItemIndex);
}

void ShowEditText(QLineEdit* edit, const std::string& text) {
    // A field with the focus is skipped, so a refresh in the middle of typing does not replace a
    // half-typed value.
    if (edit && !edit->hasFocus()) edit->setText(ToQt(text));
}

}  // namespace

DesignForm::DesignForm(const DesignFormContext& context, QWidget* parent) : QMainWindow(parent), c_(context) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Draventa"));
    resize(800, 600);
    // The menus come first because the client's height below is worked out from the menu bar's
    // size hint. All panels have to be built before LayOutClient, which uses their pointers
    // without a test.
    BuildMenus();
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("DesignClient"));
    setCentralWidget(client_);
    BuildToolBar(client_);
    scrollBox_ = new QScrollArea(client_);
    scrollBox_->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox_->setWidgetResizable(false);
    scrollBox_->setFrameShape(QFrame::Box);
    image_ = new DrawingImage;
    // The scroll area takes ownership of the image here. As it does not resize its widget, the
    // image's size is left to ResizeDesignImages.
    scrollBox_->setWidget(image_);
    BuildLowerPanels(client_);
    BuildPanels(client_);
    BuildCncTypesPanel(client_);
    BuildChangePanel(client_);
    BuildViewControls();
    BuildToolpathControls();
    BuildProgramControls();
    BuildTrimCommands();
    BuildTransformButtons();
    BuildAttributeControls();
    BuildCornerCommands();
    BuildShapeCommands(client_);
    BuildPictureCommands();
    BuildLayerControls();
    BuildWindowCommands();
    // Laid out at the window's size while still hidden: the set-up fits the
    // zoom to the drawing image before the window is first shown, and a
    // zoom fitted to an image of no size would refuse every grid.
    const int menu = menuBar()->sizeHint().height();
    client_->setGeometry(0, menu, width(), std::max(1, height() - menu));
    LayOutClient();
    ShowSetup();
}

DesignForm::~DesignForm() {
    // An edit that loses its focus as the window goes would finish its
    // editing into a window that is half gone.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->blockSignals(true);
}

void DesignForm::BuildMenus() {
    QMenu* files = menuBar()->addMenu(QStringLiteral("&Design Files"));
    files->setObjectName(QStringLiteral("MainMenu"));
    // The press that closes the menu must not count as a drawing click. A
    // menu closed otherwise (an item chosen, Escape) leaves no such press:
    // the next click on the drawing is the user's own.
    connect(files, &QMenu::aboutToShow, this, [this] { c_.Model.Clicks.IgnoreNextClick = true; });
    // A button that is down while the menu hides means a press outside closed it, and the flag
    // stays set to swallow that press. With no button down there is nothing to swallow.
    connect(files, &QMenu::aboutToHide, this, [this] {
        if (QGuiApplication::mouseButtons() == Qt::NoButton) c_.Model.Clicks.IgnoreNextClick = false;
    });
    // Choosing an item clears the flag whatever the mouse buttons were doing as the menu closed,
    // since that press was on the menu.
    connect(files, &QMenu::triggered, this, [this] { c_.Model.Clicks.IgnoreNextClick = false; });
    const FormMenuItem fileItems[] = {
        {"NewDrawing", "&New Drawing", true, 0},         {"LoadDrawing", "&Load Drawing", true, 0},
        {"StoreDrawing", "&Store Drawing", true, 0},     {"AppendDrawing", "&Append Drawing", true, 0},
        {"LoadTemplate", "Load & Template", false, 0},   {"SaveTemplate", "&Save Template", false, 0},
        {"ImportDXFFile", "&Import DXF File", true, kDxfImportHelpContext},
        {"ExportPartDXFfile", "Export Part DXF file", true, 0},
        {"ExportDXF", "&Export Whole DXF", true, 0},
        {"Quit", "&Quit", true, 0},
    };
    for (const FormMenuItem& item : fileItems) {
        // Compared as string_view because Name is a plain pointer, and == on two pointers would
        // compare addresses. The separators make four groups: drawings, templates, DXF and Quit.
        if (std::string_view(item.Name) == "LoadTemplate" || std::string_view(item.Name) == "ImportDXFFile" ||
            std::string_view(item.Name) == "Quit")
            files->addSeparator();
        AddMenuItem(files, item);
    }
    // f refers to an object that outlives this function, so a handler may capture it by reference
    // and still use it after the menus are built.
    DrawingFiles& f = c_.Files;
    // The Build CNC list follows the drawing: a new one names no tool path.
    connect(MenuItem("NewDrawing"), &QAction::triggered, this, [this] {
        c_.Files.NewDrawingClick();
        ShowSetup();
    });
    connect(MenuItem("LoadDrawing"), &QAction::triggered, this, [this] {
        c_.Files.LoadDrawingClick();
        ShowSetup();
    });
    connect(MenuItem("StoreDrawing"), &QAction::triggered, this, [&f] { f.StoreDrawingClick(); });
    connect(MenuItem("AppendDrawing"), &QAction::triggered, this, [this] {
        c_.Files.AppendDrawingClick();
        ShowSetup();
    });
    connect(MenuItem("Quit"), &QAction::triggered, this, [this] { c_.Setup.QuitClick(); });
    // Hovering is enough to set the context, so F1 can explain the item before it is chosen. The
    // triggered handler sets it again for a choice made without hovering, as by a shortcut letter.
    connect(MenuItem("ImportDXFFile"), &QAction::hovered, this, [this] { helpContext_ = kDxfImportHelpContext; });
    connect(MenuItem("ImportDXFFile"), &QAction::triggered, this, [this] {
        helpContext_ = kDxfImportHelpContext;
        c_.Setup.Dxf().ImportDXFFileClick();
        ShowSetup();
    });
    // Both export items share one call: the whole drawing passes true, the part false.
    connect(MenuItem("ExportDXF"), &QAction::triggered, this, [this] { c_.Setup.Dxf().ExportDXFClick(true); });
    connect(MenuItem("ExportPartDXFfile"), &QAction::triggered, this,
            [this] { c_.Setup.Dxf().ExportDXFClick(false); });

    QMenu* mode = menuBar()->addMenu(QStringLiteral("Drawing Mode"));
    mode->setObjectName(QStringLiteral("DrawingMode"));
    // A supervisor's item: the set-up window shows it.
    mode->menuAction()->setVisible(false);
    const FormMenuItem planeItems[] = {
        {"MillingXYPlane", "Milling XY Plane", true, 10006},
        {"MillingXZPlane", "Milling XZ Plane", true, 10007},
        {"MillingYZPlane", "Milling YZ Plane", true, 10008},
        {"Turning1", "Turning ", true, 10009},
    };
    DesignSetup& s = c_.Setup;
    // Paired with planeItems by index, so the two arrays must keep the same order and length: the
    // fourth item, Turning1, runs ZXbuttonClick.
    const std::function<void()> handlers[] = {[&s] { s.XYButtonClick(); }, [&s] { s.XZbuttonClick(); },
                                              [&s] { s.YZbuttonClick(); }, [&s] { s.ZXbuttonClick(); }};
    for (std::size_t i = 0; i < std::size(planeItems); ++i) {
        QAction* action = AddMenuItem(mode, planeItems[i]);
        action->setCheckable(true);
        const int help = planeItems[i].HelpContext;
        connect(action, &QAction::hovered, this, [this, help] { helpContext_ = help; });
        // The handler and the help number are captured by value, because both local arrays are
        // gone when the user clicks. Qt toggles the check mark of a checkable item by itself;
        // ShowSetup then puts all four back to what the state says.
        connect(action, &QAction::triggered, this, [this, help, handler = handlers[i]] {
            helpContext_ = help;
            handler();
            ShowSetup();
        });
    }

    QMenu* options = menuBar()->addMenu(QStringLiteral("CNC &Options"));
    options->setObjectName(QStringLiteral("CncOptions"));
    // In a caption a single & marks the shortcut letter, and a double one shows as one &, so "G &&
    // Mcodes" reads "G & Mcodes".
    const FormMenuItem optionItems[] = {
        {"PostProcess2", "Post &Process", false, 0},
        {"GMcodes1", "G && Mcodes", true, CncScreen::kHelpContext},
        {"ImportTrunovo", "Import Trunovo Program", false, 0},
        {"ExportTrunovo", "Export To Trunovo", false, 0},
        {"VeskarActive", "Inspect", false, 0},
        {"GetCode1", "Get Code", true, 0},
    };
    for (const FormMenuItem& item : optionItems) AddMenuItem(options, item);
    // The main window's post-process reaches it; it is not for the menu.
    MenuItem("PostProcess2")->setVisible(false);
    MenuItem("VeskarActive")->setCheckable(true);
    connect(MenuItem("GMcodes1"), &QAction::triggered, this, [this] { GMcodes1Click(); });

    QAction* help = menuBar()->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help2"));
    connect(help, &QAction::triggered, this, [this] { Help2Click(); });
}

// Searches through all submenus and gives null for an unknown name. The callers here use the
// result without a test, so the name must match its table entry exactly, capitals included.
QAction* DesignForm::MenuItem(const QString& name) const { return menuBar()->findChild<QAction*>(name); }

void DesignForm::ShowDrawingMode() { Menu(QStringLiteral("DrawingMode"))->menuAction()->setVisible(true); }

QMenu* DesignForm::Menu(const QString& name) const { return menuBar()->findChild<QMenu*>(name); }

// Worked out afresh at each call, because the file depends on whether the model is in turning mode
// at that moment.
std::string DesignForm::HelpFile() const {
    return std::string(DesignHelpFile(c_.Model.TurningMode()));
}

void DesignForm::Help2Click() {
    if (OnHelp) OnHelp(HelpFile(), 0);
}

void DesignForm::GMcodes1Click() {
    // Made on first use and then kept. The window is its parent and deletes it; until then
    // ShowSetup has to test the pointer.
    if (!cncScreen_) {
        cncScreen_ = new CncScreen(c_.Setup.Templates(), this);
        cncScreen_->OnHelp = [this](int context) {
            if (OnHelp) OnHelp(HelpFile(), context);
        };
        // ShowSetup calls ShowTemplate on an open CNC screen, and ShowTemplate does not raise
        // OnListsChanged, so the two do not call each other in a circle.
        cncScreen_->OnListsChanged = [this] { ShowSetup(); };
    }
    // For a screen that is already open show() changes nothing, and the next two calls bring it to
    // the front with the keyboard focus.
    cncScreen_->show();
    cncScreen_->raise();
    cncScreen_->activateWindow();
}

void DesignForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        // Uses the context of the menu item last hovered or chosen. F1 ends here even if no help
        // handler is set.
        if (OnHelp) OnHelp(HelpFile(), helpContext_);
        return;
    }
    if (WindowKeyPress(event)) return;
    QMainWindow::keyPressEvent(event);
}

void DesignForm::LayOutClient() {
    const int width = client_->width();
    const int height = client_->height();
    // Runs before the heights are added up, since the button panel's height is read on the next
    // line.
    LayoutDesignButtons();
    const int bottom = buttonPanel_->height() + entryPanel_->height() + lineBar_->height();
    // What the header and the three bars leave over goes to the drawing. If the header took 20 and
    // the bars 200, a client 580 high would give it 360; one 230 high would leave 10, and the
    // floor of 40 applies.
    const int middle = std::max(40, height - kHeaderHeight - bottom);
    // QRect's right() is the last column inside the tool bar, so the 1 steps past it and the 2 is
    // the gap.
    const int left = toolBar_->geometry().right() + 1 + 2;
    scrollBox_->setGeometry(left, kHeaderHeight, std::max(40, width - left - 2), middle);
    lineBar_->setGeometry(1, kHeaderHeight + middle, width - 3, lineBar_->height());
    // Each bar starts one pixel below the bottom of the bar above it, so the three must be placed
    // in this order, from the top down.
    entryPanel_->setGeometry(1, lineBar_->geometry().bottom() + 1, width - 3, entryPanel_->height());
    buttonPanel_->setGeometry(1, entryPanel_->geometry().bottom() + 1, width - 3, buttonPanel_->height());
    for (int i = 0; i < kMenuPanelCount; ++i) {
        QFrame* panel = panels_[static_cast<std::size_t>(i)];
        panel->move(1 + i * kPanelWidth, 0);
        panel->raise();
    }
    // The change panel's header follows the six, but never past the
    // window's right edge.
    changePanel_->move(std::max(0, std::min(1 + kMenuPanelCount * kPanelWidth, width - changePanel_->width() - 1)), 0);
    changePanel_->raise();
    // Its right edge 5 pixels left of the Build CNC panel, under the
    // headers; in a window too short for it, raised so that its OK stays
    // inside.
    const QFrame* build = Panel(MenuPanel::BuildCnc);
    cncTypesPanel_->move(std::max(0, build->x() - 5 - cncTypesPanel_->width()),
                         std::max(0, std::min(kHeaderHeight, height - cncTypesPanel_->height())));
    cncTypesPanel_->raise();
    // Has to follow the placing of the scroll box, whose new size decides the size of the picture.
    ResizeDesignImages();
    SetupEntryPanel();
}

void DesignForm::ResizeDesignImages() {
    // The scroll box's client area without scroll bars: a picture of that
    // size needs none.
    const QSize size = scrollBox_->maximumViewportSize();
    // A new size costs the picture its contents, as it is replaced by a blank one. ShowSetup comes
    // through here on each refresh, so without this test a mere update of the controls would wipe
    // the drawing.
    if (image_->Picture().size() != size) image_->GiveBlankPicture(size);
}

void DesignForm::PlaceCoordinatePanel() {
    pullDown_->move(toolBar_->geometry().right() + 12, scrollBox_->y() + 2 * pullDown_->height());
    pullDown_->raise();
}

int DesignForm::DrawingAreaWidth() const { return image_->Picture().width(); }

int DesignForm::DrawingAreaHeight() const { return image_->Picture().height(); }

void DesignForm::ClearDrawingImage() {
    image_->ClearToWhite();
    DrawingRedraw& redraw = c_.Setup.Redraw();
    // Clearing to white takes the grid off as well, so it is drawn again when it is switched on.
    if (redraw.Display().Gridon) redraw.DrawGrid(image_->Picture());
    ShowDisplay();
}

void DesignForm::ClearDrawingArea() {
    scrollBox_->horizontalScrollBar()->setValue(0);
    scrollBox_->verticalScrollBar()->setValue(0);
    ResizeDesignImages();
}

void DesignForm::PictureGroupsClicked() { ShowSetup(); }

void DesignForm::Redraw() {
    c_.Setup.Redraw().DrawGeomButtonClick(image_->Picture());
    ShowDisplay();
    // The drawing so far went into the picture in memory; this asks Qt to paint it on the screen.
    image_->update();
}

void DesignForm::CentreView() { CentreClick(); }

void DesignForm::CentreClick() {
    c_.Setup.Redraw().CentreClick(image_->Picture(), scrollBox_->width(), scrollBox_->height());
    // Both scroll bars to the middle of their range.
    for (QScrollBar* bar : {scrollBox_->horizontalScrollBar(), scrollBox_->verticalScrollBar()})
        bar->setValue((bar->maximum() + bar->minimum()) / 2);
    ShowDisplay();
    image_->update();
}

void DesignForm::EnableDrawingInput(bool enabled) { image_->setEnabled(enabled); }

void DesignForm::ShowBusy() {
    // The file dialog or the overwrite question that just closed must not
    // stay pictured over the drawing while the file is read or written.
    platform::PaintWindowsNow();
    platform::ShowBusyUntilIdle();
}

// Hidden and not destroyed: the next setVisible(true) counts as a new opening and runs the set-up
// again.
void DesignForm::CloseDesignWindow() { hide(); }

void DesignForm::setVisible(bool visible) {
    // True only for the step from hidden to visible. Qt's show() and hide() come through
    // setVisible too, so a repeated show() of an open window must not reset the drawing.
    const bool showing = visible && !isVisible();
    if (showing) {
        // The native window first, so that its frame is known.
        winId();
        TakePlace();
        // The captions come from the message table after the panels were
        // built: a longer one ("Create Full Program") is fitted now.
        for (QFrame* panel : panels_)
            if (panel)
                for (QAbstractButton* button : panel->findChildren<QAbstractButton*>())
                    if (!qobject_cast<QRadioButton*>(button)) form_widgets::FitCaption(button);
    }
    QMainWindow::setVisible(visible);
    if (!showing) return;
    // The drawing is reset on the area the window has now.
    c_.Setup.FormShow();
    ShowSetup();
}

void DesignForm::TakePlace() {
    const shared::WindowPlace& place = c_.Config.DesignWindow;
    if (place.Width <= 0 || place.Height <= 0) return;
    // The record holds the outer frame, wherever it is: it is not kept on
    // the screen.
    const QSize border = frameGeometry().size() - geometry().size();
    // move() places the outer frame but resize() sets the area inside it, so the border is taken
    // off. With a frame of 816 by 639 around 800 by 600 the border is 16 by 39, and a stored 1016
    // by 739 becomes resize(1000, 700).
    move(place.Left, place.Top);
    resize(place.Width - border.width(), place.Height - border.height());
}

void DesignForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    KeepPlace();
}

void DesignForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Size events may come before the panels are built, and LayOutClient would then work on null
    // pointers.
    if (client_ && panels_.back()) {
        LayOutClient();
        if (isVisible()) KeepPullDownInside();
    }
    KeepPlace();
}

void DesignForm::KeepPlace() {
    // TakePlace runs while the window is still hidden and reads this same record through a
    // reference. Without the test, the event from its move could overwrite the stored size before
    // its resize has read it.
    if (!isVisible()) return;
    const QRect frame = frameGeometry();
    c_.Config.DesignWindow = {frame.x(), frame.y(), frame.width(), frame.height()};
}

void DesignForm::ShowSetup() {
    // Callers may come before the panels exist; there is nothing to fill then.
    if (!panels_.back()) return;
    // Marks the changes that follow as the program's own and not the user's. An early return added
    // below would have to clear it again.
    showing_ = true;
    ShowPlaneControls();
    ShowLists();
    ShowCycleList();
    ShowEdits();
    ShowLayerPanel();
    ShowPictureGroup();
    if (cncScreen_ && cncScreen_->isVisible()) cncScreen_->ShowTemplate();
    const DesignSetupState& s = c_.Setup.State();
    if (auto* copy = Control<QPushButton>("CopyOn")) copy->setText(ToQt(s.CopyOnCaption));
    // Visibility and captions are set before the layout below, which measures the controls as they
    // then stand.
    cncTypesPanel_->setVisible(s.CncTypesPanelVisible);
    // The captions may have changed.
    LayOutClient();
    ShowEntryPanel();
    Control<QCheckBox>("UseSubRoutine")->setChecked(c_.Setup.Toolpaths().State().UseSubRoutine);
    Control<QCheckBox>("MultiParts")->setChecked(c_.Model.Settings.MultiParts);
    showing_ = false;
}

void DesignForm::ShowPlaneControls() {
    const PlaneChoice& buttons = c_.Model.PlaneButtons;
    const std::pair<const char*, bool> down[] = {{"XYButton", buttons.XYButton},
                                                 {"XZbutton", buttons.XZbutton},
                                                 {"YZbutton", buttons.YZbutton},
                                                 {"ZXbutton", buttons.ZXbutton}};
    // The buttons are tested for null, so one that was not built is skipped, while the menu items
    // further down have to exist.
    for (const auto& [name, on] : down)
        if (auto* button = Control<QPushButton>(name)) button->setChecked(on);
    const PlaneMenuChecks& items = c_.Setup.State().PlaneItems;
    const std::pair<const char*, bool> checked[] = {{"MillingXYPlane", items.MillingXYPlane},
                                                    {"MillingXZPlane", items.MillingXZPlane},
                                                    {"MillingYZPlane", items.MillingYZPlane},
                                                    {"Turning1", items.Turning1}};
    for (const auto& [name, on] : checked) MenuItem(name)->setChecked(on);
    if (auto* label = Control<QLabel>("Axis1Label")) label->setText(ToQt(std::string(buttons.Axis1Label)));
    if (auto* label = Control<QLabel>("Axis2Label")) label->setText(ToQt(std::string(buttons.Axis2Label)));
}

void DesignForm::ShowLists() {
    const DesignSetupState& s = c_.Setup.State();
    ShowList(Control<QListWidget>("ListOfCnctypes"), s.Formats.ListOfCnctypes);
    ShowList(Control<QListWidget>("ListOfLayers"), c_.Model.ListOfLayers);
    ShowList(Control<QListWidget>("ToolPathListBox"), c_.Model.Paths.ToolPathListBox);
    if (auto* fonts = Control<QComboBox>("FontShpBox")) {
        // Unlike the lists above, the fonts are filled anew each time without a comparison, so the
        // index has to be set again afterwards.
        fonts->clear();
        for (const std::string& item : s.FontShpBox.Items) fonts->addItem(ToQt(item));
        fonts->setCurrentIndex(s.FontShpBox.ItemIndex);
    }
}

void DesignForm::ShowCycleList() {
    auto* box = Control<QComboBox>("ListOfCycles");
    if (!box) return;
    const CycleList& list = c_.Setup.Templates().State().ListOfCycles;
    QStringList items;
    for (const std::string& item : list.Items) items << ToQt(item);
    bool same = box->count() == items.size();
    // The same comparison as in ShowList: the box is refilled only when an item or the count
    // differs.
    for (int i = 0; same && i < items.size(); ++i) same = box->itemText(i) == items[i];
    if (!same) {
        box->clear();
        box->addItems(items);
    }
    box->setCurrentIndex(list.ItemIndex);
    // Must come after setCurrentIndex, which puts the chosen item's text into the edit field. In
    // this order a typed name that is not in the list, with index -1, is still shown.
    box->setEditText(ToQt(list.Text));
}

void DesignForm::ShowEdits() {
    const DrawingSettings& d = c_.Model.Settings;
    const DesignEdits& e = c_.Model.Edits;
    // Pairs each edit's object name with a pointer to its string in the model or the set-up state,
    // so nothing is copied. A new field needs one more entry here and a QLineEdit of exactly that
    // name; a name without a control is passed over.
    const std::pair<const char*, const std::string*> texts[] = {
        {"GridValue", &d.GridValue},         {"SnapValue", &d.SnapValue},
        {"Accuracy", &d.Accuracy},           {"GapCheck", &d.GapCheck},
        {"ProgramName", &d.ProgramName},     {"TextSpacing", &e.TextSpacing},
        {"LetteringText", &e.Fontedit},
        {"FirstOffsetEdit", &e.FirstOffsetEdit}, {"StepOffsetEdit", &e.StepOffsetEdit},
        {"CentreValueEdit", &e.CentreValueEdit}, {"OffsetEdit", &e.OffsetEdit},
        {"FilletText", &e.FilletText},       {"ChamferText", &e.ChamferText},
        {"LeadLengthEdit", &e.LeadLengthEdit}, {"CNCtype", &c_.Setup.State().Formats.CNCtype},
        {"ToolPathedit", &c_.Model.Paths.ToolPathedit},
    };
    for (const auto& [name, text] : texts) ShowEditText(Control<QLineEdit>(name), *text);
}

}  // namespace trunovo::design
