/*
 * Reads the current tool's pictures and turns them into images at panel size. Fit sets the panel
 * sizes and then calls SpeedButton2Click, which picks the path. For a milling or punching tool,
 * ReadToolPicture fills work_ and DrawToolView composes it into frames_ and hands the result to
 * the main window's slots. For a turning tool, the main window's holder picture is drawn into
 * toolViewImage_ instead. Composing takes its sizes from the panels, so they must be set before a
 * picture is loaded.
 */
#include "motion/ui/tool_view_form.h"

#include <QBitmap>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "motion/pictures/picture_reports.h"
#include "platform/paths.h"

namespace trunovo::motion {

namespace {

// The frames' background, which the side view draws as see-through.
const QColor kToolBackground = Qt::white;
// "File not found:", the path appended.
constexpr int kMsgFileNotFound = 154;

// A side of zero or less gives a null image, on which fill does nothing; the caller tests for that
// before painting.
QImage Blank(int width, int height) {
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.fill(kToolBackground);
    return image;
}

// The mask makes exactly white pixels see-through, and it sits on the pixmap alone, so the stored
// frame stays opaque.
QPixmap Shown(const QImage& frame, bool transparent) {
    QPixmap pixmap = QPixmap::fromImage(frame);
    if (transparent && !pixmap.isNull()) pixmap.setMask(pixmap.createMaskFromColor(kToolBackground, Qt::MaskInColor));
    return pixmap;
}

}  // namespace

TToolViewForm::TToolViewForm(shared::ToolingContext& tooling, QWidget* parent)
    : QWidget(parent, Qt::Tool), tooling_(tooling) {
    setObjectName(QStringLiteral("TToolViewForm"));
    setWindowTitle(QStringLiteral("Tool View"));
    // Qt leaves this window out when it decides whether the last window has closed and the program
    // should end.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QHBoxLayout(this);

    scrollBox_ = new QScrollArea(this);
    scrollBox_->setObjectName(QStringLiteral("ScrollBox1"));
    image1_ = new QLabel;
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(true);
    // The label was made without a parent; the scroll area takes ownership of it here.
    scrollBox_->setWidget(image1_);
    layout->addWidget(scrollBox_);

    toolViewPanel_ = new QWidget(this);
    toolViewPanel_->setObjectName(QStringLiteral("ToolViewPanel"));
    // This label is a child of the panel but in no layout, so Fit has to resize it by hand.
    toolViewLabel_ = new QLabel(toolViewPanel_);
    toolViewLabel_->setObjectName(QStringLiteral("ToolViewImage"));
    layout->addWidget(toolViewPanel_);

    const char* panelNames[] = {"BitMap1Panel", "BitMap2panel", "BitMap3Panel"};
    for (std::size_t i = 0; i < framePanels_.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QString::fromLatin1(panelNames[i]));
        framePanels_[i] = panel;
        layout->addWidget(panel);
    }
    auto* reload = new QToolButton(this);
    reload->setObjectName(QStringLiteral("SpeedButton2"));
    reload->setText(QStringLiteral("Load"));
    connect(reload, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    layout->addWidget(reload);
    // A working window: it composes, the main window shows.
    hide();
}

// k must be 1 to 3; frame 1 sits at index 0.
QSize TToolViewForm::FramePanelSize(int k) const { return framePanels_[static_cast<std::size_t>(k - 1)]->size(); }

void TToolViewForm::Fit(const shared::ToolViewFit& fit) {
    scrollBox_->setFixedSize(std::max(fit.ScrollBoxWidth, 0), std::max(fit.ScrollBoxHeight, 0));
    image1_->resize(std::max(fit.ScrollBoxWidth, 0), std::max(fit.ScrollBoxHeight, 0));
    toolViewPanel_->setFixedSize(std::max(fit.ToolViewPanel.Width, 0), std::max(fit.ToolViewPanel.Height, 0));
    toolViewLabel_->resize(toolViewPanel_->size());
    for (QLabel* panel : framePanels_)
        panel->setFixedSize(std::max(fit.BitmapPanel.Width, 0), std::max(fit.BitmapPanel.Height, 0));
    // Composing comes last because it reads the panel sizes set above.
    SpeedButton2Click();
}

// Gives a null image when there is no tool name, no file or no readable picture, so callers test
// isNull instead of handling an error.
QImage TToolViewForm::ReadToolPicture(const std::string& folder, const std::string& tool, const std::string& suffix) {
    // A row without a tool has no pictures to miss.
    if (tool.empty()) return {};
    // This text names the file in the message even when InstallFile yields no path.
    const std::string shown = tooling_.InstallFileText(folder, tool, suffix);
    const auto path = tooling_.InstallFile(folder, tool, suffix);
    if (!path || !platform::FileExists(*path)) {
        ReportOnce(reported_, shown, tooling_.Messages().Text(kMsgFileNotFound) + "  " + shown,
                   tooling_.Machine.Messenger);
        return {};
    }
    auto picture = ReadPictureReported(*path, reported_, tooling_.Machine.Messenger);
    return picture ? std::move(*picture) : QImage();
}

// The tool's name comes from column 1 of the current row. The turning branch returns early and
// leaves work_ and frames_ as they were.
void TToolViewForm::SpeedButton2Click() {
    const std::string tool = tooling_.Table().Cell(tooling_.CurrentRow(), 1);
    if (tooling_.Lathe()) {
        // The turning tool shows as the main window draws its holder; its
        // own picture only has to be there.
        const bool found = !ReadToolPicture(tooling_.TurningToolFolder(), tool, ".bmp").isNull();
        toolViewImage_ = Blank(toolViewPanel_->width(), toolViewPanel_->height());
        const QImage& holder = tooling_.Tools.Main.TurnToolHolderPicture.Image;
        if (found && !holder.isNull() && !toolViewImage_.isNull()) {
            QPainter painter(&toolViewImage_);
            // The holder is stretched to the whole target rectangle, whatever its own proportions.
            painter.drawImage(toolViewImage_.rect(), holder);
        }
        toolViewLabel_->setPixmap(QPixmap::fromImage(toolViewImage_));
        return;
    }
    // k is both the picture's number and the frame's: k = 2 reads the suffix "2.bmp" and fills
    // frames_[1].
    for (int k = 1; k <= 3; ++k) {
        // A picture that cannot be had leaves a white frame: the frames
        // after it still show the tool.
        work_ = ReadToolPicture(tooling_.ToolFolder(), tool, std::to_string(k) + ".bmp");
        image1_->setPixmap(QPixmap::fromImage(work_));
        DrawToolView(k);
    }
}

// Uses whatever work_ holds at the moment, so the picture for frame k must be loaded first. Other
// values of k are ignored.
void TToolViewForm::DrawToolView(int k) {
    if (k < 1 || k > 3) return;
    const std::size_t i = static_cast<std::size_t>(k - 1);
    QLabel* panel = framePanels_[i];
    frames_[i] = ComposeToolFrame(work_, panel->width(), panel->height());
    panel->setPixmap(Shown(frames_[i], FrameTransparent(k)));
    // The main window's holder shows the frames.
    shared::PictureSlot* held[] = {&tooling_.Tools.Main.Image1, &tooling_.Tools.Main.Image2,
                                   &tooling_.Tools.Main.Image3};
    // QImage shares its pixels until one side writes, so this assignment is cheap.
    held[i]->Image = frames_[i];
    // On a reload this runs before frames 2 and 3 are composed, so of the three slots just Image1
    // is new by then. An unset callback is skipped.
    if (k == 1 && RepaintImage4) RepaintImage4();
}

}  // namespace trunovo::motion
