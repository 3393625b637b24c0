#pragma once
// TBitmapForm ("Bitmap Form"): the modal picture picker. In material mode it
// offers the machine kind's materials, the six billet sizes, on a lathe the
// datum and cutting-side boxes, and the three colour samples of the plan,
// the side faces and the tool (a click opens the colour chooser; the left
// half of a sample gives the textured or forward style, the right half the
// plain or reverse one). In design mode it offers the pictures of one of
// the design window's picture groups. The window is built once and keeps
// its fields between showings; the records and routines are in
// motion/pictures/picture_picker.h.
#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "motion/pictures/picture_picker.h"
#include "shared/messages/caption_store.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace trunovo::shared {
class CaptionBinding;
}

namespace trunovo::motion {

// Help contexts of the window: over a colour sample, and over the rest.
inline constexpr int kColourSampleHelpContext = 1150;
inline constexpr int kPickerPanelHelpContext = 10020;

class TBitmapForm final : public QDialog {
public:
    static constexpr int kWidth = 430;
    static constexpr int kHeight = 290;
    // The panels holding the 38 by 18 samples.
    static constexpr int kSamplePanelWidth = 46;
    static constexpr int kSamplePanelHeight = 24;

    // context: the records and the program's hooks, read at every call.
    TBitmapForm(std::function<PickerContext()> context, shared::CaptionStore& captions, QWidget* parent = nullptr);
    ~TBitmapForm() override;

    // FormShow, then modal until OK or close.
    // True when closed with OK, false when cancelled.
    bool ShowModal();
    // The records onto the controls.
    void ShowRecords();

    QListWidget* List() const { return list_; }
    QLineEdit* Field(const char* name) const;
    QCheckBox* Box(const char* name) const;
    // DepthColor, SideColor or ToolColor.
    QLabel* Sample(const char* name) const;
    int HelpContext() const { return helpContext_; }

    // The help key: the window's help context.
    std::function<void(int context)> OnHelp;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildBilletSizes(QWidget* parent);
    void BuildSamples(QWidget* parent);
    void OkClick();
    void SampleReleased(QObject* sample, int x);
    // Design mode: the selected entry's picture beside the list.
    void ShowPreview(const PickerContext& c);

    std::function<PickerContext()> context_;
    std::unique_ptr<shared::CaptionBinding> captionBinding_;
    QWidget* panel_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QGroupBox* sizes_ = nullptr;
    QCheckBox* chuckFace_ = nullptr;
    QCheckBox* endOfBar_ = nullptr;
    QCheckBox* backCutting_ = nullptr;
    QFrame* depthPanel_ = nullptr;
    QFrame* sidePanel_ = nullptr;
    QFrame* toolPanel_ = nullptr;
    QLabel* depth_ = nullptr;
    QLabel* side_ = nullptr;
    QLabel* tool_ = nullptr;
    QLabel* preview_ = nullptr;
    int helpContext_ = kPickerPanelHelpContext;
};

}  // namespace trunovo::motion
