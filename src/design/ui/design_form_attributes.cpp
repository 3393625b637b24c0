// The lower row's Change and feed/fast buttons, the colour strip and the
// Layer panel's Hide Layer and Show Layer, wired to their commands.
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>

#include <functional>

#include "design/ui/design_form.h"

namespace trunovo::design {
namespace {

// The strip is a picture, not a button: its left-button presses, with the
// x they fell at, go to the handler.
class StripPressFilter final : public QObject {
public:
    StripPressFilter(QObject* parent, std::function<void(int)> pressed) : QObject(parent), pressed_(std::move(pressed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) pressed_(mouse->position().toPoint().x());
        return true;
    }

private:
    std::function<void(int)> pressed_;
};

}  // namespace

void DesignForm::BuildAttributeControls() {
    AttributeCommands& commands = c_.Setup.Attributes();
    const auto enable = [this](const char* name) {
        auto* button = Control<QPushButton>(QString::fromLatin1(name));
        button->setEnabled(true);
        return button;
    };
    connect(enable("ChangeButton"), &QPushButton::clicked, this, [this] { c_.Setup.ChangeButtonClick(); });
    connect(enable("FastFeedButton"), &QPushButton::clicked, this, [this, &commands] {
        commands.FastFeedButtonClick();
        DrawColourPalette();
        Redraw();
    });
    auto* strip = Control<QLabel>(QStringLiteral("ColorImage"));
    strip->installEventFilter(new StripPressFilter(strip, [this, &commands](int x) {
        if (commands.ColorImageMouseDown(x, Control<QPushButton>(QStringLiteral("DrawGeom"))->width())) Redraw();
    }));
    connect(enable("HideLayer"), &QPushButton::clicked, this, [this, &commands] {
        commands.HideLayerClick();
        ShowEntryPanel();
        Redraw();
    });
    connect(enable("Showlayer"), &QPushButton::clicked, this, [this, &commands] {
        commands.ShowlayerClick();
        ShowEntryPanel();
        ShowLists();
        ShowCycleList();
        Redraw();
    });
}

QPoint DesignForm::CentredOverDrawing(QSize size) const {
    const QRect window = geometry();
    return {window.left() + (scrollBox_->width() - size.width()) / 2,
            window.top() + (scrollBox_->height() - size.height()) / 2};
}

int DesignForm::PullDownPanelWidth() const { return pullDown_->width(); }

}  // namespace trunovo::design
