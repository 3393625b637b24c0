#pragma once
// TToolViewForm: the hidden window that composes the current tool's
// pictures. A milling or punching tool has three rotation frames (its
// pictures "1.bmp" to "3.bmp"), each standing on the bottom edge of a frame
// the size of the tool holder, with the tool's top row drawn on up to the
// frame's top; the main window's holder pictures take copies of them. A
// turning tool's picture is its holder picture stretched to the chuck
// panel's size. A picture that is missing or cannot be read leaves its
// frame white and is reported once; the tool change goes on.
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <set>
#include <string>

#include "motion/tools/tool_frames.h"
#include "shared/tooling/tooling_context.h"

class QLabel;
class QScrollArea;

namespace trunovo::motion {

class TToolViewForm final : public QWidget {
public:
    explicit TToolViewForm(shared::ToolingContext& tooling, QWidget* parent = nullptr);

    // Sizes the scroll box and its picture, the tool view panel and the
    // three frame panels, then composes the frames anew.
    void Fit(const shared::ToolViewFit& fit);
    // Loads the current tool's pictures and composes them.
    void SpeedButton2Click();
    // Composes frame k (1 to 3) from the work picture.
    void DrawToolView(int k);

    const QImage& Frame(int k) const { return frames_[static_cast<std::size_t>(k - 1)]; }
    const QImage& ToolViewImage() const { return toolViewImage_; }
    QSize FramePanelSize(int k) const;
    // Frame k is shown with white as the see-through colour.
    bool FrameTransparent(int k) const { return ToolFrameTransparent(k, tooling_.Punch()); }

    // The main window's graphics picture is repainted after the first frame.
    std::function<void()> RepaintImage4;

private:
    // The work picture from the tool folder; none when the file is missing
    // or cannot be read, which is reported once.
    QImage ReadToolPicture(const std::string& folder, const std::string& tool, const std::string& suffix);

    shared::ToolingContext& tooling_;
    std::set<std::string> reported_;
    QScrollArea* scrollBox_ = nullptr;
    QLabel* image1_ = nullptr;
    QWidget* toolViewPanel_ = nullptr;
    QLabel* toolViewLabel_ = nullptr;
    std::array<QLabel*, 3> framePanels_{};
    QImage work_;
    QImage toolViewImage_;
    std::array<QImage, 3> frames_;
};

}  // namespace trunovo::motion
