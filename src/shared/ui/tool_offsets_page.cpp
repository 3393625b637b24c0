/*
 * Shows the tool table in a grid and passes edits, clicks and buttons on to the tool operations.
 * An edit goes from itemChanged straight into the table; an operation goes through Run, which
 * afterwards fills the controls again with ShowTools. The showing_ flag and the signal blockers
 * keep that refill from being taken for the operator's typing. Row 0 of the table holds captions
 * and the grid counts its rows from 0, so grid row 0 is table row 1 and each crossing adds or
 * subtracts one.
 */
#include "shared/ui/tool_offsets_page.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/paths.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::shared {

namespace {

// The grid's captions until the tooling file or the menu texts give others.
constexpr const char* kColumnCaptions[kToolTableColumns] = {
    "Tool No.", "Tool Type", "Radius", "Diameter", "Length Offset", "Holder Length",
    "Chuck Length", "Chuck Name", "Chuck Diameter"};

// The Qt form of the offset files' choice: the text before "|".
QString OffsetFilter() {
    // A filter without "|" is used whole, since find then gives npos and substr takes everything.
    const std::string filter = kOffsetFileFilter;
    return platform::ToQt(filter.substr(0, filter.find('|')));
}

}  // namespace

// Every cell editor passes its keys through the page's filter first.
class ToolOffsetsPage::KeyFilterDelegate final : public QStyledItemDelegate {
public:
    // The page is the delegate's parent and deletes it; a view does not take ownership of its
    // delegate.
    KeyFilterDelegate(ToolOffsetsPage* page) : QStyledItemDelegate(page), page_(page) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // While a cell is edited the keys go to the editor and not to the grid, so the filter has
        // to sit on each editor as it is made.
        if (editor) editor->installEventFilter(page_);
        return editor;
    }

private:
    ToolOffsetsPage* page_;
};

ToolOffsetsPage::ToolOffsetsPage(ToolPages& tools, CaptionStore& captions, QWidget* parent)
    : QWidget(parent), tools_(tools), captions_(captions) {
    setObjectName(QStringLiteral("ToolOffsetsPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    grid_ = new QTableWidget(kLastToolRow, kToolTableColumns, this);
    grid_->setObjectName(QStringLiteral("ToolGRid"));
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    grid_->horizontalHeader()->setMinimumSectionSize(kColumnWidth);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setFixedHeight(kRowHeight);
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->verticalHeader()->setMinimumSectionSize(kRowHeight);
    grid_->setTabKeyNavigation(true);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A double-click takes a touch-off; typing edits the cell.
    grid_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                           QAbstractItemView::SelectedClicked);
    grid_->setItemDelegate(new KeyFilterDelegate(this));
    for (int row = 0; row < kLastToolRow; ++row) {
        for (int column = 0; column < kToolTableColumns; ++column) {
            // Each cell gets its item here because ShowTools uses grid_->item without a null
            // check. The grid owns the items once they are set.
            auto* item = new QTableWidgetItem;
            if (column == 0) {
                // The label column is fixed, as the caption row is.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().button());
            }
            grid_->setItem(row, column, item);
        }
    }
    for (int column = 0; column < kToolTableColumns; ++column)
        grid_->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromLatin1(kColumnCaptions[column])));
    layout->addWidget(grid_, 1);

    // itemChanged fires for changes made by the program as well, hence the showing_ test.
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (showing_) return;
        tools_.Context().Table().SetCell(item->row() + 1, item->column(), platform::FromQt(item->text()));
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        // Qt reports row -1 when no cell is current; passed on, it would select table row 0, the
        // captions.
        if (!showing_ && row >= 0) tools_.ToolGRidSelectCell(row + 1, column);
    });
    connect(grid_, &QTableWidget::cellClicked, this, [this] { Run([this] { tools_.ToolGRidClick(); }); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // The operation is given no cell, so the double-clicked one is selected just before it
        // runs.
        tools_.ToolGRidSelectCell(row + 1, column);
        Run([this] { tools_.ToolGRidDblClick(GridDoubleClick::Grid); });
    });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    // The click handler keeps its own copy of the action, because the caller's function object is
    // gone once the button is made.
    auto addButton = [&](const char* name, const char* caption, std::function<void()> action) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QString::fromLatin1(caption));
        connect(button, &QToolButton::clicked, this, [this, action] { Run(action); });
        buttons->addWidget(button);
    };
    addButton("SetAllValues", "Set All Values", [this] { tools_.SetAllValuesClick(); });
    // The file is asked for inside the operation; a cancelled dialog still reaches the tool pages,
    // as nullopt, and the grid is still shown again.
    addButton("LoadOffsets", "Load Tool Offsets", [this] { tools_.LoadOffsetsClick(AskOffsetFile(false)); });
    addButton("SaveOffsets", "Save Tool Offsets", [this] { tools_.SaveOffsetsClick(AskOffsetFile(true)); });
    autoToolOffsets_ = new QCheckBox(QStringLiteral("Auto Tool Offsets"), this);
    autoToolOffsets_->setObjectName(QStringLiteral("AutoToolOffsets"));
    connect(autoToolOffsets_, &QCheckBox::toggled, this, [this](bool checked) {
        // The setting is stored before the operation, as ShowTools reads it back at the end of Run
        // and would otherwise flip the box to its old state.
        tools_.Context().Machine.Machine.Settings.AutoToolOffsets = checked;
        Run([this] { tools_.AutoToolOffsetsClick(); });
    });
    buttons->addWidget(autoToolOffsets_);
    buttons->addStretch();
    toolLine_ = new QLabel(this);
    toolLine_->setObjectName(QStringLiteral("ToolLine"));
    buttons->addWidget(toolLine_);
    layout->addLayout(buttons);

    captionListener_ = captions_.AddListener([this] { ShowHeader(); });
    ShowTools();
}

ToolOffsetsPage::~ToolOffsetsPage() {
    // The listener holds a pointer to this page, so a caption change after the page is gone would
    // call ShowHeader on a destroyed object.
    captions_.RemoveListener(captionListener_);
    // The grid outlives this part of the page while it is taken down.
    disconnect(grid_, nullptr, this, nullptr);
}

std::optional<std::string> ToolOffsetsPage::AskOffsetFile(bool save) {
    // A chooser set by the owner replaces the file dialogs altogether, and its result is passed on
    // as it is.
    if (ChooseOffsetFile) return ChooseOffsetFile(save);
    const QString name = save ? QFileDialog::getSaveFileName(this, QString(), QString(), OffsetFilter())
                              : QFileDialog::getOpenFileName(this, QString(), QString(), OffsetFilter());
    // Qt gives an empty name when the dialog is cancelled.
    if (name.isEmpty()) return std::nullopt;
    return platform::PathFromQt(name);
}

void ToolOffsetsPage::Run(const std::function<void()>& operation) {
    operation();
    ShowTools();
}

// Picks each caption from three places in turn: the table's row 0, the caption store, then the
// built-in text. With the first two empty, column 2 reads "Radius".
void ToolOffsetsPage::ShowHeader() {
    const ToolTable& table = tools_.Context().Table();
    for (int column = 0; column < kToolTableColumns; ++column) {
        // The table's own caption row wins; the menu texts fill the rest.
        std::string text = table.Cell(0, column);
        if (text.empty())
            text = captions_.GetOr(CaptionStore::Column("TOptionTabDlg", "ToolGRid", column), kColumnCaptions[column]);
        grid_->horizontalHeaderItem(column)->setText(platform::ToQt(text));
    }
}

void ToolOffsetsPage::ShowTools() {
    showing_ = true;
    const ToolTable& table = tools_.Context().Table();
    {
        // Only the grid's own signals are blocked; its model still tells the view what to repaint.
        const QSignalBlocker block(grid_);
        for (int row = 1; row <= kLastToolRow; ++row) {
            for (int column = 0; column < kToolTableColumns; ++column) {
                QTableWidgetItem* item = grid_->item(row - 1, column);
                const QString text = platform::ToQt(table.Cell(row, column));
                // Cells that already show the right text are left alone, so a refill after a small
                // change touches few items.
                if (item->text() != text) item->setText(text);
            }
        }
    }
    ShowHeader();
    {
        // Without the blocker setChecked would fire toggled and run the Auto Tool Offsets
        // operation from inside the refill.
        const QSignalBlocker block(autoToolOffsets_);
        autoToolOffsets_->setChecked(tools_.Context().Machine.Machine.Settings.AutoToolOffsets);
    }
    toolLine_->setText(platform::ToQt(tools_.State().ToolLine));
    showing_ = false;
}

void ToolOffsetsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Runs before the refill, so that what it changes is seen as soon as the page appears.
    tools_.ToolOffsets1Show();
    ShowTools();
}

// Judges a typed key against the text the editor holds before the key is added. Returning true
// swallows the key; all else goes on to the base class. Enter, code 13, lies below 32 and passes
// unjudged.
bool ToolOffsetsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (auto* editor = qobject_cast<QLineEdit*>(watched)) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            if (typed.size() == 1) {
                const char16_t key = typed.front().unicode();
                // Only typed characters are judged; cursor keys and
                // shortcuts are not part of the number.
                if (key >= 32 || key == kToolGridBackspace) {
                    // The range test comes first because the cast to char would cut off higher
                    // codes: a euro sign, 8364, is refused without asking the key rule.
                    const bool accepted =
                        key < 256 && ToolGridKeyAccepted(grid_->currentColumn(), static_cast<char>(key),
                                                         platform::FromQt(editor->text()));
                    if (!accepted) return true;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace trunovo::shared
