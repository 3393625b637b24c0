// The help of the tool library window and the picture picker: each context
// they give opens the simulator's shipped page, milling or lathe, at a part
// that is there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "motion/ui/bitmap_form.h"
#include "motion/ui/cnc_display.h"
#include "platform/help.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

class RecordingViewer final : public platform::HelpViewer {
public:
    void Open(const std::string& path, const std::string& anchor) override { Opened.push_back({path, anchor}); }
    std::vector<std::pair<std::string, std::string>> Opened;
};

TEST(ToolWindowsHelp, EveryContextOpensTheShippedPageAtItsPart) {
    const std::string install = TRUNOVO_DATA;
    const int contexts[] = {motion::kToolLibraryHelpContext, motion::kToolLibraryTitleHelpContext,
                            motion::kMachineModeHelpContext, motion::kColourSampleHelpContext,
                            motion::kPickerPanelHelpContext};
    for (const char* file : {"Trunovo", "Lathrix"}) {
        RecordingViewer viewer;
        platform::Help help{install, viewer};
        help.SelectFile(file);
        for (const int context : contexts) help.ShowContext(context);
        ASSERT_EQ(viewer.Opened.size(), std::size(contexts)) << file;
        for (const auto& [path, anchor] : viewer.Opened) {
            const auto page = platform::ReadTextBytes(path);
            ASSERT_TRUE(page) << path;
            EXPECT_NE(page->find("id=\"" + anchor + "\""), std::string::npos) << file << " " << anchor;
        }
    }
}

}  // namespace
}  // namespace trunovo::app
