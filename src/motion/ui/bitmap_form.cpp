/*
 * Builds the controls of the picture picker once, copies the picker's records onto them and passes
 * clicks on to the picker routines. The records hold the state, not the widgets: handlers fetch
 * them through context_ when they run, let a routine change them, and then ShowRecords or
 * ShowPreview brings the controls back into step. ShowModal calls FormShow before ShowRecords, so
 * that what it changes is on the controls before the window opens. The size fields write to the
 * records while they are typed in, which is why OkClick has no fields to collect.
 */
#include "motion/ui/bitmap_form.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/picture.h"
#include "platform/ui/qt_message_boxes.h"
#include "shared/ui/caption_applier.h"

namespace trunovo::motion {

namespace {

constexpr int kListLeft = 8;
constexpr int kListWidth = 150;
constexpr int kSizesLeft = 170;
constexpr int kSizesWidth = 250;
constexpr int kRowHeight = 24;

// One billet size: the object names of its label and field, its caption, and the record member
// behind it. BuildBilletSizes uses the member pointer to store typed text and ShowRecords uses it
// to show the record, so a row serves both directions.
struct BilletField {
    const char* label;
    const char* caption;
    const char* edit;
    std::string BilletFields::*value;
};

// BuildBilletSizes steps 26 pixels a row from 22, so these six start at 22, 48, 74, 100, 126 and
// 152, and the last ends at 174 in a box 180 high. A seventh row would not fit without a taller
// box.
constexpr BilletField kBilletFields[] = {
    {"BilletLength", "Billet Length", "EditBilletLength", &BilletFields::EditBilletLength},
    {"BilletWidth", "Billet Width", "EditBilletWidth", &BilletFields::EditBilletWidth},
    {"BilletDepth", "Billet Depth", "EditBilletDepth", &BilletFields::EditBilletDepth},
    {"BilletX", "Billet X Shift", "EditBilletX", &BilletFields::EditBilletX},
    {"BilletY", "Billet Y Shift", "EditBilletY", &BilletFields::EditBilletY},
    {"Billetz", "Billet Z Shift", "EditBilletZ", &BilletFields::EditBilletZ},
};

// A null picture clears the label, or the sample of an earlier picture would stay on view.
void ShowSample(QLabel* label, const QImage& picture) {
    if (picture.isNull())
        label->clear();
    else
        label->setPixmap(QPixmap::fromImage(picture));
}

}  // namespace

TBitmapForm::TBitmapForm(std::function<PickerContext()> context, shared::CaptionStore& captions, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("TBitmapForm"));
    setWindowTitle(QStringLiteral("Bitmap Form"));
    setFixedSize(kWidth, kHeight);

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("BitmaplistPanel"));
    panel_->setGeometry(0, 0, kWidth, kHeight);
    // Without tracking, Qt reports moves only while a button is held, and eventFilter would miss
    // plain movement over the panel.
    panel_->setMouseTracking(true);
    panel_->installEventFilter(this);

    list_ = new QListWidget(panel_);
    list_->setObjectName(QStringLiteral("BitmapListBox"));
    list_->setGeometry(kListLeft, 8, kListWidth, 200);
    // itemClicked comes from the user's click and not from setCurrentRow, so ShowRecords can
    // select a row without running this. The name is read back after BitmapListBoxClick because
    // that routine may change it.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        PickerContext c = context_();
        BitmapListBoxClick(c, list_->row(item));
        name_->setText(platform::ToQt(c.Picker.BitmapName));
        ShowPreview(c);
    });
    // The first click of the pair has already sent itemClicked, so the entry is picked before
    // OkClick runs.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { OkClick(); });

    name_ = new QLineEdit(panel_);
    name_->setObjectName(QStringLiteral("BitmapName"));
    name_->setGeometry(kListLeft, 214, kListWidth, 22);
    name_->setReadOnly(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), panel_);
    ok->setObjectName(QStringLiteral("OKbutton"));
    // OK and Cancel side by side under the list.
    constexpr int kButtonWidth = (kListWidth - 6) / 2;
    ok->setGeometry(kListLeft, 246, kButtonWidth, 28);
    // Enter in one of the size fields presses OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
    // A way out that changes nothing: the material shown before stays.
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), panel_);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // With a button width of (150 - 6) / 2 = 72, OK covers 8 to 80 and Cancel starts at 86, so
    // their outer edges line up with the list.
    cancel->setGeometry(kListLeft + kListWidth - kButtonWidth, 246, kButtonWidth, 28);
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

    BuildBilletSizes(panel_);

    // Design mode: the picked picture, where material mode has its sizes.
    preview_ = new QLabel(panel_);
    preview_->setObjectName(QStringLiteral("PicturePreview"));
    preview_->setGeometry(kSizesLeft, 8, kSizesWidth, 266);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    preview_->hide();

    // The size box ends at 4 + 180 = 184, so the boxes start just below it, at 190, 214 and 238.
    // BuildSamples starts its panels at the same height, 150 pixels further right.
    const int boxTop = 190;
    chuckFace_ = new QCheckBox(QStringLiteral("ChuckFace"), panel_);
    chuckFace_->setObjectName(QStringLiteral("ChuckFace"));
    chuckFace_->setGeometry(kSizesLeft, boxTop, 120, 22);
    endOfBar_ = new QCheckBox(QStringLiteral("End of Bar"), panel_);
    endOfBar_->setObjectName(QStringLiteral("EndOfBar"));
    endOfBar_->setGeometry(kSizesLeft, boxTop + kRowHeight, 120, 22);
    backCutting_ = new QCheckBox(QStringLiteral("BackCutting"), panel_);
    backCutting_->setObjectName(QStringLiteral("BackCutting"));
    backCutting_->setGeometry(kSizesLeft, boxTop + 2 * kRowHeight, 120, 22);
    // clicked is not sent by setChecked, so the ShowRecords call below cannot set this handler off
    // again. The records are shown afresh because the click routine may change more than the box
    // that was clicked.
    connect(chuckFace_, &QCheckBox::clicked, this, [this](bool checked) {
        ChuckFaceClick(context_().Settings, checked);
        ShowRecords();
    });
    connect(endOfBar_, &QCheckBox::clicked, this, [this](bool checked) {
        EndOfBarClick(context_().Settings, checked);
        ShowRecords();
    });
    connect(backCutting_, &QCheckBox::clicked, this, [this](bool checked) { context_().Settings.BackCutting = checked; });

    BuildSamples(panel_);

    captionBinding_ = std::make_unique<shared::CaptionBinding>(this, captions);
}

// Defined here, where CaptionBinding is a complete type: the header only declares it, and the
// unique_ptr needs the whole type to delete it.
TBitmapForm::~TBitmapForm() = default;

void TBitmapForm::BuildBilletSizes(QWidget* parent) {
    sizes_ = new QGroupBox(QStringLiteral("Billet Sizes."), parent);
    sizes_->setObjectName(QStringLiteral("BilletSizes1"));
    sizes_->setGeometry(kSizesLeft, 4, kSizesWidth, 180);
    int top = 22;
    for (const BilletField& f : kBilletFields) {
        auto* label = new QLabel(QString::fromLatin1(f.caption), sizes_);
        label->setObjectName(QString::fromLatin1(f.label));
        label->setGeometry(8, top + 2, 130, 18);
        auto* edit = new QLineEdit(sizes_);
        edit->setObjectName(QString::fromLatin1(f.edit));
        edit->setGeometry(140, top, 100, 22);
        // textEdited is sent for typing but not for setText, so a refresh by ShowRecords does not
        // write back into the records. The text is stored as typed, with no check at this point.
        connect(edit, &QLineEdit::textEdited, this, [this, value = f.value](const QString& text) {
            context_().Form.Fields.*value = platform::FromQt(text);
        });
        top += kRowHeight + 2;
    }
}

void TBitmapForm::BuildSamples(QWidget* parent) {
    // The last two entries are the addresses of the form's own pointers, which the loop fills in.
    // eventFilter and SampleReleased later tell the samples apart by those pointers.
    const struct {
        const char* panel;
        const char* sample;
        const char* hint;
        QFrame** framePtr;
        QLabel** labelPtr;
    } samples[] = {
        {"DepthColorPanel", "DepthColor", "Plan Colour", &depthPanel_, &depth_},
        {"SideColorPanel", "SideColor", "Side Colour", &sidePanel_, &side_},
        {"ToolColorPanel", "ToolColor", "Tool Colour", &toolPanel_, &tool_},
    };
    int top = 190;
    for (const auto& s : samples) {
        auto* frame = new QFrame(parent);
        frame->setObjectName(QString::fromLatin1(s.panel));
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setGeometry(kSizesLeft + 150, top, kSamplePanelWidth, kSamplePanelHeight);
        auto* sample = new QLabel(frame);
        sample->setObjectName(QString::fromLatin1(s.sample));
        // Centres the sample in its panel: 38 by 18 in 46 by 24 leaves 4 pixels at the left and 3
        // at the top.
        sample->setGeometry((kSamplePanelWidth - kSampleWidth) / 2, (kSamplePanelHeight - kSampleHeight) / 2,
                            kSampleWidth, kSampleHeight);
        sample->setToolTip(QString::fromLatin1(s.hint));
        sample->setMouseTracking(true);
        // A QLabel has no click signal, so the mouse release is caught in eventFilter.
        sample->installEventFilter(this);
        *s.framePtr = frame;
        *s.labelPtr = sample;
        top += kSamplePanelHeight + 2;
    }
}

// Finds the field by object name and gives null when none matches. ShowRecords uses the result
// untested, so the names it passes must be the ones the fields were built with.
QLineEdit* TBitmapForm::Field(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

QCheckBox* TBitmapForm::Box(const char* name) const { return findChild<QCheckBox*>(QString::fromLatin1(name)); }

QLabel* TBitmapForm::Sample(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

bool TBitmapForm::ShowModal() {
    PickerContext c = context_();
    FormShow(c);
    ShowRecords();
    return exec() == QDialog::Accepted;
}

void TBitmapForm::ShowRecords() {
    PickerContext c = context_();
    const BitmapFormState& f = c.Form;
    setWindowTitle(platform::ToQt(f.Caption));
    {
        const QSignalBlocker quiet(list_);
        // The list is filled again only when its texts differ, so a refresh with the same names
        // leaves the items and the scroll position alone.
        QStringList names;
        for (const std::string& n : c.Picker.BitmapListBox) names << platform::ToQt(n);
        QStringList shown;
        for (int i = 0; i < list_->count(); ++i) shown << list_->item(i)->text();
        if (names != shown) {
            list_->clear();
            list_->addItems(names);
        }
        // Row -1 leaves nothing selected; ItemIndex is used only when the picker confirms a
        // selected entry.
        list_->setCurrentRow(c.Picker.Selected() != nullptr ? c.Picker.ItemIndex : -1);
    }
    name_->setText(platform::ToQt(c.Picker.BitmapName));
    for (const BilletField& b : kBilletFields) {
        QLineEdit* edit = Field(b.edit);
        const QString text = platform::ToQt(f.Fields.*b.value);
        // setText moves the cursor to the end, so a field that already shows the right text is
        // left as it is.
        if (edit->text() != text) edit->setText(text);
    }
    sizes_->setVisible(f.BilletSizesVisible);
    // These four sit inside the size box, so they appear only when both it and their own flag are
    // on.
    for (const char* name : {"BilletY", "EditBilletY", "BilletDepth", "EditBilletDepth"})
        sizes_->findChild<QWidget*>(QString::fromLatin1(name))->setVisible(f.BilletYAndDepthVisible);
    const shared::MachineSettings& s = c.Settings;
    chuckFace_->setChecked(s.ChuckFace);
    endOfBar_->setChecked(s.EndOfBar);
    backCutting_->setChecked(s.BackCutting);
    for (QWidget* box : {static_cast<QWidget*>(chuckFace_), static_cast<QWidget*>(endOfBar_),
                         static_cast<QWidget*>(backCutting_)})
        box->setVisible(f.LatheBoxesVisible);
    for (QWidget* panel : {depthPanel_, sidePanel_, toolPanel_}) panel->setVisible(f.ColourPanelsVisible);
    const ShadingStore& store = c.Shading.Store;
    ShowSample(depth_, store.DepthColor);
    ShowSample(side_, store.SideColor);
    ShowSample(tool_, store.ToolColor);
    ShowPreview(c);
}

void TBitmapForm::ShowPreview(const PickerContext& c) {
    preview_->setVisible(!c.Picker.MaterialPickMode);
    const std::string path = PreviewPicturePath(c);
    QImage picture;
    // An empty path and a picture that fails to load both end as a null image, which clears the
    // preview instead of leaving the last one.
    if (!path.empty()) picture = platform::LoadPicture(path).value_or(QImage());
    if (picture.isNull()) {
        preview_->clear();
        return;
    }
    // Shrunk to the frame, never enlarged: a small tool keeps its pixels.
    const QSize room = preview_->contentsRect().size();
    // One side too large is enough, and the proportions are kept: with room for 248 by 264, a 496
    // by 100 picture becomes 248 by 50.
    if (picture.width() > room.width() || picture.height() > room.height())
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    preview_->setPixmap(QPixmap::fromImage(picture));
}

// OKbuttonClick runs while the window is still open; accept then ends exec, and ShowModal returns
// true.
void TBitmapForm::OkClick() {
    PickerContext c = context_();
    OKbuttonClick(c);
    accept();
}

void TBitmapForm::SampleReleased(QObject* sample, int x) {
    PickerContext c = context_();
    if (sample == depth_)
        ColourMouseUp(c, ColourSample::Plan, LeftHalf(x, depthPanel_->width()));
    else if (sample == side_)
        ColourMouseUp(c, ColourSample::Side, LeftHalf(x, sidePanel_->width()));
    else
        ColourMouseUp(c, ColourSample::Tool, LeftHalf(x, tool_->width()));
    // Fetches the records again, so a sample changed by the colour routine shows its new picture
    // at once.
    ShowRecords();
}

// Remembers the help context for where the pointer last was, for F1 to use. A release on a sample
// is used up here, while the other events go on to their widget.
bool TBitmapForm::eventFilter(QObject* watched, QEvent* event) {
    const bool sample = watched == depth_ || watched == side_ || watched == tool_;
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            if (sample || watched == panel_) helpContext_ = sample ? kColourSampleHelpContext : kPickerPanelHelpContext;
            break;
        case QEvent::MouseButtonRelease:
            if (sample) {
                SampleReleased(watched, static_cast<QMouseEvent*>(event)->position().toPoint().x());
                return true;
            }
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

// F1 is used up even when no help hook is set. Other keys must reach QDialog, which handles Enter
// and Esc.
void TBitmapForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (OnHelp) OnHelp(helpContext_);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Together with hideEvent this keeps Picker.Visible in step with the window, however it is opened
// or closed.
void TBitmapForm::showEvent(QShowEvent* event) {
    context_().Picker.Visible = true;
    QDialog::showEvent(event);
}

void TBitmapForm::hideEvent(QHideEvent* event) {
    context_().Picker.Visible = false;
    QDialog::hideEvent(event);
}

}  // namespace trunovo::motion
