// The Layer panel and the Change panel, whose header folds it on its own,
// with the Options panel's Show, Undo Erase and Convert and the lower row's
// Undo, all wired to the layer commands.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "design/model/colour_grid.h"
#include "design/model/selection_setters.h"
#include "design/ui/design_form.h"
#include "design/ui/form_widgets.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {
namespace {

// The change panel's buttons that set one cutting value of the selection.
struct CuttingValueButton {
    const char* Name;
    const char* Caption;
    // Receives the model and whether the Edit mode button is down. A null pointer marks the entry
    // whose button switches to Edit mode instead of setting a value.
    void (*Set)(DesignModel&, bool editMode);
};
// Table order is the order of the buttons from top to bottom. ChangeToolNoClick takes no edit
// flag, so a lambda drops the flag to fit the shared signature.
constexpr CuttingValueButton kCuttingValueButtons[] = {
    {"ChangeToolNo", "Tool Number", [](DesignModel& m, bool) { ChangeToolNoClick(m); }},
    {"ChangeFeedRate", "Feed Rate", ChangeFeedRateClick},
    {"SpindleSpeed", "Spindle Speed", SpindleSpeedClick},
    {"StartDepth", "Start Depth", StartDepthClick},
    // Bound to the Edit mode button: billets and text take cutting values
    // only in Edit mode. The end depth itself is set by Change.
    {"EndDepth", "End Depth", nullptr},
    {"CutDepth", "Cut Depth", CutDepthClick},
};

// The change panel's buttons that change the selection's look and kind.
struct LayerCommandButton {
    const char* Name;
    const char* Caption;
    // Takes no arguments and returns nothing, so whatever a command needs must already be in the
    // model or the layer state when the button is pressed.
    void (LayerCommands::*Command)();
};
constexpr LayerCommandButton kChangeButtons[] = {
    {"ChangeColor", "Color", &LayerCommands::ChangeColorClick},
    {"ChangeLayer", "Layer", &LayerCommands::ChangeLayerClick},
    {"ChangeLinear", "Linear", &LayerCommands::ChangeLinearClick},
    {"ChangeFastTraverse", "Fast Traverse", &LayerCommands::ChangeFastTraverseClick},
    {"Hide1", "Hide", &LayerCommands::Hide1Click},
    {"Fixed", "Fixed", &LayerCommands::FixedClick},
    {"Unfix", "UnFix", &LayerCommands::UnfixClick},
};

// The Layer panel's buttons; Hide Layer and Show Layer are the attribute
// commands'.
constexpr LayerCommandButton kLayerButtons[] = {
    {"NewLayer", "New Layer", &LayerCommands::NewLayerClick},
    {"RenameLayer", "Rename Layer", &LayerCommands::RenameLayerClick},
    {"DeleteLayer", "Delete Layer", &LayerCommands::DeleteLayerClick},
    {"ShowButton", "Show All Layers", &LayerCommands::ShowButtonClick},
    {"HideAll", "Hide All Layers", &LayerCommands::HideAllClick},
    {"SelectLayer", "Select Layer", &LayerCommands::SelectLayerClick},
    {"OrderByLayer", "Order By Layer", &LayerCommands::OrderByLayerClick},
};

// The colour grid: the sixteen colours in two rows of eight.
constexpr int kGridColumns = 8;
// Drawing and hit testing both use this size, so the picture, 104 by 26 pixels, and the press
// arithmetic change together.
constexpr int kGridCell = 13;

QImage ColourGridPicture() {
    QImage picture(kGridColumns * kGridCell, 2 * kGridCell, QImage::Format_RGB32);
    QPainter painter(&picture);
    // The picture has room for two rows of eight, so a colour past index 15 would be painted
    // outside it.
    for (int i = 0; i < static_cast<int>(kColourGridColours.size()); ++i) {
        const std::int32_t bgr = kColourGridColours[static_cast<std::size_t>(i)];
        // The table keeps red in the low byte and blue in the third, the reverse of QRgb, so the
        // bytes are taken apart by hand. 0x0000FF gives red 255 with green and blue 0.
        const QColor colour(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
        // The remainder picks the column and the quotient the row: index 10 falls in column 2, row
        // 1, so its cell starts at x 26, y 13.
        const QRect cell((i % kGridColumns) * kGridCell, (i / kGridColumns) * kGridCell, kGridCell, kGridCell);
        painter.fillRect(cell, colour);
        painter.setPen(Qt::gray);
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
        // so the outline is shrunk by one to stay inside its own cell.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    return picture;
}

// Presses on the grid give the colour under the pointer.
class GridPressFilter final : public QObject {
public:
    // The parent owns the filter, so a filter made with the grid label as parent lives exactly as
    // long as the label it watches.
    GridPressFilter(QObject* parent, std::function<void(int)> pressed) : QObject(parent), pressed_(std::move(pressed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Inverse of the layout in ColourGridPicture: a press at (30, 15) gives column 2 and row
        // 1, hence index 10.
        const int column = at.x() / kGridCell, row = at.y() / kGridCell;
        // The range check keeps the index within 0 to 15, which matters because the callback uses
        // it on the colour table without a check of its own.
        if (column >= 0 && column < kGridColumns && row >= 0 && row < 2) pressed_(row * kGridColumns + column);
        // The press counts as handled even when it hits no cell, so the label itself does not
        // receive it.
        return true;
    }

private:
    std::function<void(int)> pressed_;
};

}  // namespace

// Stacks the header, the cutting value buttons, the layer command buttons and the colour grid with
// a running y, then leaves the panel folded to its header.
void DesignForm::BuildChangePanel(QWidget* client) {
    using form_widgets::AddButton;
    changePanel_ = new QFrame(client);
    changePanel_->setObjectName(QStringLiteral("ChangePanel"));
    changePanel_->setFrameShape(QFrame::Panel);
    changePanel_->setFrameShadow(QFrame::Raised);
    changePanel_->setAutoFillBackground(true);
    changePanel_->setFixedWidth(kPanelWidth - 2);
    QPushButton* header = AddButton(changePanel_, "Change", "Change", "", QRect(0, 0, kPanelWidth - 2, kHeaderHeight), true);
    int y = kHeaderHeight + 3;
    for (const CuttingValueButton& b : kCuttingValueButtons) {
        QPushButton* button = AddButton(changePanel_, b.Name, b.Caption, "", QRect(3, y, kPanelWidth - 8, 22), true);
        y += 24;
        if (!b.Set) {
            connect(button, &QPushButton::clicked, this, [this] { ModeButtonClick(ModeButton::EditGeom); });
            continue;
        }
        // The Edit mode state is read when the button is clicked, not when the panel is built, so
        // the setter gets the mode in force at that moment.
        connect(button, &QPushButton::clicked, this,
                [this, set = b.Set] { set(c_.Model, c_.Model.Modes.IsDown(ModeButton::EditGeom)); });
    }
    // The click handlers keep a reference to this object, so it must outlive the connections.
    LayerCommands& layers = c_.Setup.Layers();
    for (const LayerCommandButton& b : kChangeButtons) {
        QPushButton* button = AddButton(changePanel_, b.Name, b.Caption, "", QRect(3, y, kPanelWidth - 8, 22), true);
        y += 24;
        connect(button, &QPushButton::clicked, this, [this, &layers, command = b.Command] {
            (layers.*command)();
            ShowEntryPanel();
        });
    }
    auto* grid = new QLabel(changePanel_);
    grid->setObjectName(QStringLiteral("ColorGrid1"));
    grid->setPixmap(QPixmap::fromImage(ColourGridPicture()));
    // Centred across the panel and exactly as large as the picture, so positions in the label
    // match picture pixels and the press filter needs no offset.
    grid->setGeometry((kPanelWidth - 2 - kGridColumns * kGridCell) / 2, y + 2, kGridColumns * kGridCell, 2 * kGridCell);
    grid->installEventFilter(new GridPressFilter(grid, [this](int index) {
        c_.Model.CurrentColour = kColourGridColours[static_cast<std::size_t>(index)];
    }));
    // QRect::bottom() is the last row inside the rectangle, hence the 1; the 2 is the margin. A
    // grid from y 300, 26 high, has its bottom at 325 and gives an open height of 328.
    const int open = grid->geometry().bottom() + 1 + 2;
    // The change panel opens and closes alone; the others stay as they are.
    connect(header, &QPushButton::clicked, this, [this, open] {
        // The current height is the only record of open or folded, so the folded height has to
        // equal kHeaderHeight exactly.
        changePanel_->setFixedHeight(changePanel_->height() == kHeaderHeight ? open : kHeaderHeight);
        changePanel_->raise();
    });
    changePanel_->setFixedHeight(kHeaderHeight);
}

// Looks up by name controls that BuildPanels creates disabled, such as the layer list, and uses
// them without a null check, so those controls must exist before this runs.
void DesignForm::BuildLayerControls() {
    LayerCommands& layers = c_.Setup.Layers();
    auto* list = Control<QListWidget>("ListOfLayers");
    list->setEnabled(true);
    // A list widget's mouse events arrive at its viewport, so a filter on the list itself would
    // miss the presses.
    list->viewport()->installEventFilter(new form_widgets::ListPressFilter(
        list,
        [this, &layers](int row) {
            // The press chooses the row, and the list's click follows it.
            c_.Model.ListOfLayers.ItemIndex = row;
            layers.ListOfLayersMouseDown(row);
            // This call is given no row, which is why ItemIndex is set before it.
            layers.ListOfLayersClick();
            ShowLayerPanel();
        },
        [this, &layers](int row) {
            layers.ListOfLayersMouseUp(row);
            ShowLayerPanel();
        }));
    auto* name = Control<QLineEdit>("NewLayerName");
    name->setEnabled(true);
    // textEdited fires for typing but not for setText, so the refill in ShowLayerPanel does not
    // come back through this handler.
    connect(name, &QLineEdit::textEdited, this,
            [&layers](const QString& text) { layers.Panel().NewLayerName = platform::FromQt(text); });
    for (const LayerCommandButton& b : kLayerButtons) {
        auto* button = Control<QPushButton>(QString::fromLatin1(b.Name));
        button->setEnabled(true);
        connect(button, &QPushButton::clicked, this, [this, &layers, command = b.Command] {
            (layers.*command)();
            ShowLayerPanel();
            ShowEntryPanel();
        });
    }

    // These buttons sit outside the Layer panel but can change layers, so they refresh the same
    // two panels. ShowAll runs the same command as the Layer panel's ShowButton.
    const std::pair<const char*, void (LayerCommands::*)()> others[] = {
        {"ShowAll", &LayerCommands::ShowButtonClick},
        {"UnErase", &LayerCommands::UnEraseClick},
        {"ConvertButton", &LayerCommands::ConvertButtonClick},
        {"Undo", &LayerCommands::UndoClick},
    };
    for (const auto& [buttonName, command] : others) {
        auto* button = Control<QPushButton>(QString::fromLatin1(buttonName));
        button->setEnabled(true);
        connect(button, &QPushButton::clicked, this, [this, &layers, command = command] {
            (layers.*command)();
            ShowLayerPanel();
            ShowEntryPanel();
        });
    }
}

void DesignForm::ShowLayerPanel() {
    // The earlier value is put back at the end instead of false, so a call made during a larger
    // refresh does not end that refresh's guard early.
    const bool wasShowing = showing_;
    showing_ = true;
    ShowLists();
    // While the user is in the field its text is left alone, since replacing it would move the
    // cursor in the middle of typing.
    if (auto* name = Control<QLineEdit>("NewLayerName"); name && !name->hasFocus())
        name->setText(platform::ToQt(c_.Setup.Layers().Panel().NewLayerName));
    showing_ = wasShowing;
}

}  // namespace trunovo::design
