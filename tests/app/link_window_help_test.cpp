// The machine link window's help: F1 or its Help button opens the page we
// ship beside the help file name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/help_menu.h"

namespace trunovo::app {
namespace {

class RecordingHelpViewer final : public platform::HelpViewer {
public:
    void Open(const std::string& path, const std::string& anchor) override { Calls.push_back(path + "#" + anchor); }
    std::vector<std::string> Calls;
};

TEST(LinkWindowHelp, OpensTheShippedPageAtItsStart) {
    const std::string install = TRUNOVO_DATA;
    RecordingHelpViewer viewer;
    platform::Help help{install, viewer};
    Vuzu328HelpClick(help);
    ASSERT_EQ(viewer.Calls.size(), 1u);
    const std::string& opened = viewer.Calls[0];
    const std::string page = "/CncHelp/Vuzu328.html#";
    ASSERT_GE(opened.size(), page.size());
    EXPECT_EQ(opened.substr(opened.size() - page.size()), page) << opened;
}

}  // namespace
}  // namespace trunovo::app
