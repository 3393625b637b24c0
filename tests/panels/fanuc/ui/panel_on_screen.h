#pragma once
// A panel's window offscreen over the program's key handlers, drawn in the
// fixed screen font: its screen's elements by name, whether one is shown,
// the stacking of two of them and the screen rendered into a picture.
#include <gtest/gtest.h>

#include <memory>

#include "panels/fanuc/panel_keys_fixture.h"
#include "panels/fanuc/ui/control_image.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"
#include "panels/fanuc/ui/screen_text.h"

namespace trunovo::fanuc::testing {

// A panel's window over the program's key handlers, Auto Tool Offsets
// off.
struct PanelOnScreen : PanelKeysFixture {
    explicit PanelOnScreen(Panel panel) : Id(panel) {
        run.machine.Settings.AutoToolOffsets = false;
        run.config.TurningMode = VariantOf(panel).Lathe ? 1 : 0;
        Parts(panel).Strip = ProgramStrip();
        Window = std::make_unique<FanucPanelWindow>(Model(panel), Modal, nullptr, FixedScreenFont());
        Model(panel).FormShow();
    }
    ~PanelOnScreen() { Window.reset(); }

    ScreenText& Part(const char* name) {
        auto* part = Window->Screen().findChild<ScreenText*>(QString::fromLatin1(name));
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    bool Shown(const char* name) { return Part(name).isVisibleTo(&Window->Screen()); }
    // The element is stacked in front of the other (both children of the
    // screen): later children are drawn over earlier ones.
    bool InFrontOf(const char* front, const char* behind) {
        const QObjectList& children = Window->Screen().children();
        return children.indexOf(&Part(front)) > children.indexOf(&Part(behind));
    }
    QImage Render() {
        QImage image(Window->Screen().size(), QImage::Format_RGB32);
        Window->Screen().render(&image);
        return image;
    }

    Panel Id;
    interpreter::ModalCodeDisplay Modal;
    std::unique_ptr<FanucPanelWindow> Window;
};

}  // namespace trunovo::fanuc::testing
