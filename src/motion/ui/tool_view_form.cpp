#include "motion/ui/tool_view_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/picture.h"

namespace trunovo::motion {

namespace {

// The frames' background, which the side view draws as transparent.
const QColor kToolBackground = Qt::white;

QImage Blank(int width, int height) {
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.fill(kToolBackground);
    return image;
}

}  // namespace

QImage ComposeToolFrame(const QImage& work, int width, int height) {
    QImage frame = Blank(width, height);
    if (frame.isNull() || work.isNull()) return frame;
    const QImage source = work.convertToFormat(QImage::Format_RGB32);
    const int top = height - source.height();
    {
        QPainter painter(&frame);
        painter.drawImage(0, top, source);
    }
    if (top < 0) return frame;
    // The tool's top row, across the whole frame, carries on up to the
    // frame's edge.
    const auto* topRow = reinterpret_cast<const QRgb*>(frame.constScanLine(top));
    const std::vector<QRgb> row(topRow, topRow + width);
    for (int y = 0; y <= top; ++y)
        std::copy(row.begin(), row.end(), reinterpret_cast<QRgb*>(frame.scanLine(y)));
    return frame;
}

TToolViewForm::TToolViewForm(shared::ToolingContext& tooling, QWidget* parent)
    : QWidget(parent, Qt::Tool), tooling_(tooling) {
    setObjectName(QStringLiteral("TToolViewForm"));
    setWindowTitle(QStringLiteral("Tool View"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QHBoxLayout(this);

    scrollBox_ = new QScrollArea(this);
    scrollBox_->setObjectName(QStringLiteral("ScrollBox1"));
    image1_ = new QLabel;
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(true);
    scrollBox_->setWidget(image1_);
    layout->addWidget(scrollBox_);

    toolViewPanel_ = new QWidget(this);
    toolViewPanel_->setObjectName(QStringLiteral("ToolViewPanel"));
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

QSize TToolViewForm::FramePanelSize(int k) const { return framePanels_[static_cast<std::size_t>(k - 1)]->size(); }

void TToolViewForm::Fit(const shared::ToolViewFit& fit) {
    scrollBox_->setFixedSize(std::max(fit.ScrollBoxWidth, 0), std::max(fit.ScrollBoxHeight, 0));
    image1_->resize(std::max(fit.ScrollBoxWidth, 0), std::max(fit.ScrollBoxHeight, 0));
    toolViewPanel_->setFixedSize(std::max(fit.ToolViewPanel.Width, 0), std::max(fit.ToolViewPanel.Height, 0));
    toolViewLabel_->resize(toolViewPanel_->size());
    for (QLabel* panel : framePanels_)
        panel->setFixedSize(std::max(fit.BitmapPanel.Width, 0), std::max(fit.BitmapPanel.Height, 0));
    SpeedButton2Click();
}

void TToolViewForm::SpeedButton2Click() {
    const std::string tool = tooling_.Table().Cell(tooling_.CurrentRow(), 1);
    if (tooling_.Lathe()) {
        // The turning tool shows as the main window draws its holder.
        const auto path = tooling_.InstallFile(tooling_.TurningToolFolder(), tool, ".bmp");
        if (!path || !platform::LoadPicture(*path)) return;
        toolViewImage_ = Blank(toolViewPanel_->width(), toolViewPanel_->height());
        const QImage& holder = tooling_.Tools.Main.TurnToolHolderPicture.Image;
        if (!holder.isNull() && !toolViewImage_.isNull()) {
            QPainter painter(&toolViewImage_);
            painter.drawImage(toolViewImage_.rect(), holder);
        }
        toolViewLabel_->setPixmap(QPixmap::fromImage(toolViewImage_));
        return;
    }
    for (int k = 1; k <= 3; ++k) {
        const auto path = tooling_.InstallFile(tooling_.ToolFolder(), tool, std::to_string(k) + ".bmp");
        auto picture = path ? platform::LoadPicture(*path) : std::nullopt;
        // A frame whose picture is missing keeps what it showed, and so do
        // the ones after it.
        if (!picture) return;
        work_ = std::move(*picture);
        image1_->setPixmap(QPixmap::fromImage(work_));
        DrawToolView(k);
    }
}

void TToolViewForm::DrawToolView(int k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    QLabel* panel = framePanels_[i];
    frames_[i] = ComposeToolFrame(work_, panel->width(), panel->height());
    panel->setPixmap(QPixmap::fromImage(frames_[i]));
    // The main window's holder shows the frames.
    shared::PictureSlot* held[] = {&tooling_.Tools.Main.Image1, &tooling_.Tools.Main.Image2,
                                   &tooling_.Tools.Main.Image3};
    held[i]->Image = frames_[i];
}

}  // namespace trunovo::motion
