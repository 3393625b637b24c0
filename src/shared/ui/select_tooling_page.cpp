/*
 * Shows the tooling record of a ToolPages object as two lists and four picture panels, and sends
 * clicks on the lists back to it. The widget keeps no tooling data of its own: a click runs an
 * operation on the ToolPages object by item name, and ShowTools then reads the whole record again.
 * The same refresh runs at construction and whenever the page is shown. The ToolPages object is
 * held by reference and must outlive the widget.
 */
#include "shared/ui/select_tooling_page.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

#include <tuple>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::shared {

namespace {

// A negative width or height in the record becomes 0, for example -5 to 0, while the position is
// taken as it stands.
QRect ToRect(const PixelBox& box) { return {box.Left, box.Top, std::max(box.Width, 0), std::max(box.Height, 0)}; }

// Refills the list only when the names differ, so that an ordinary refresh after a click keeps the
// selection and the scroll position.
void ShowList(QListWidget* list, const std::vector<std::string>& names) {
    QStringList items;
    for (const std::string& name : names) items << platform::ToQt(name);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    if (shown == items) return;
    // Clearing and filling would otherwise send selection signals to whoever listens to the list.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(items);
}

}  // namespace

SelectToolingPageWidget::SelectToolingPageWidget(ToolPages& tools, QWidget* parent)
    : QWidget(parent), tools_(tools) {
    setObjectName(QStringLiteral("SelectToolingPage"));
    auto* label = new QLabel(QStringLiteral("TOOLING LIST --- Double Click with the mouse to select!"), this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    label->setGeometry(8, 4, 500, 16);

    bitMapList_ = new QListWidget(this);
    bitMapList_->setObjectName(QStringLiteral("BitMapList"));
    chuckList_ = new QListWidget(this);
    chuckList_->setObjectName(QStringLiteral("ChuckList"));
    // A click shows the tool or chuck; a double-click names it in the grid.
    for (const auto& [list, click, doubleClick] :
         {std::tuple{bitMapList_, &ToolPages::BitMapListClick, &ToolPages::BitmapListDblClick},
          std::tuple{chuckList_, &ToolPages::ChuckListClick, &ToolPages::ChuckListDblClick}}) {
        // The operation is copied into the lambda under a new name because a structured binding
        // cannot be captured directly in C++17. A double-click begins with a click, so the click
        // operation has already run when the double-click one does.
        connect(list, &QListWidget::itemClicked, this, [this, op = click](QListWidgetItem* item) { RunOn(op, item); });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, op = doubleClick](QListWidgetItem* item) { RunOn(op, item); });
    }

    const char* panelNames[] = {"Panel3", "Panel4", "Panel5", "Panel7"};
    const char* imageNames[] = {"Image1", "Image2", "Image3", "Image5"};
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QString::fromLatin1(panelNames[i]));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
        panel->setProperty("image", QString::fromLatin1(imageNames[i]));
        panels_[i] = panel;
    }
    ShowTools();
}

void SelectToolingPageWidget::showEvent(QShowEvent* event) {
    ShowTools();
    QWidget::showEvent(event);
}

// The name is copied first: the refresh after the operation may clear the list and delete the
// item.
void SelectToolingPageWidget::RunOn(ItemOperation operation, QListWidgetItem* item) {
    const std::string name = platform::FromQt(item->text());
    ToolPages& tools = tools_;
    Run([&tools, operation, &name] { (tools.*operation)(name); });
}

void SelectToolingPageWidget::Run(const std::function<void()>& operation) {
    operation();
    ShowTools();
}

void SelectToolingPageWidget::ShowTools() {
    const SelectToolingPage& page = tools_.State().Tooling;
    bitMapList_->setGeometry(ToRect(page.BitMapListBox));
    chuckList_->setGeometry(ToRect(page.ChuckListBox));
    ShowList(bitMapList_, page.BitMapList);
    ShowList(chuckList_, page.ChuckList);
    // The order must match the names given in the constructor; the last pair is Panel7 with
    // Image5.
    const PixelBox boxes[] = {page.Panel3, page.Panel4, page.Panel5, page.Panel7};
    const PictureSlot* pictures[] = {&page.Image1, &page.Image2, &page.Image3, &page.Image5};
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i]->setGeometry(ToRect(boxes[i]));
        // Each picture fills its panel as far as its proportions allow.
        // A panel without a picture is not shown: on a lathe the tool's
        // panel lies across the empty ones.
        const QSize room = panels_[i]->contentsRect().size();
        // The room is measured after the new geometry is set and excludes the frame. An empty size
        // would leave nothing to scale the picture to.
        const bool shown = !pictures[i]->Image.isNull() && !room.isEmpty();
        panels_[i]->setVisible(shown);
        if (shown)
            panels_[i]->setPixmap(QPixmap::fromImage(pictures[i]->Image.scaled(room, Qt::KeepAspectRatio)));
        else
            panels_[i]->clear();
    }
}

}  // namespace trunovo::shared
