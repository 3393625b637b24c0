// The help of the machine link window, the Heidenhain graphics screen, the
// Heidenhain panel and the link ports' settings dialog:
// F1 (or the link window's Help button) opens the page we ship beside the
// help file name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/help_menu.h"

namespace trunovo::app {
namespace {

class RecordingHelpViewer final : public platform::HelpViewer {
public:
    void Open(const std::string& path, const std::string& anchor) override { Calls.push_back(path + "#" + anchor); }
    std::vector<std::string> Calls;
};

TEST(LinkWindowHelp, OpensTheShippedPageAtItsStart) {
    // The machine link window, the Heidenhain graphics screen and the
    // link ports' dialog each open their own page.
    const struct {
        void (*click)(platform::Help&);
        std::string page;
    } cases[] = {{Vuzu328HelpClick, "/CncHelp/Vuzu328.html#"},
                 {HeidenhainGraphicsHelpClick, "/CncHelp/Heidenhain Graphics.html#"},
                 {ComPortOptionsHelpClick, "/CncHelp/Serial Port Settings.html#"}};
    const std::string install = TRUNOVO_DATA;
    for (const auto& c : cases) {
        RecordingHelpViewer viewer;
        platform::Help help{install, viewer};
        c.click(help);
        ASSERT_EQ(viewer.Calls.size(), 1u) << c.page;
        const std::string& opened = viewer.Calls[0];
        ASSERT_GE(opened.size(), c.page.size());
        EXPECT_EQ(opened.substr(opened.size() - c.page.size()), c.page) << opened;
    }
}

}  // namespace
}  // namespace trunovo::app
