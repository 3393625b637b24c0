// Every help number any window can send has its section in the shipped page
// that window's help opens, as the program's help window finds it (an id on
// a table row is not enough: the window cannot scroll to it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/commands/main_help_contexts.h"
#include "app/panels/switch_panel_fields.h"
#include "design/exchange/dxf_exchange.h"
#include "design/ui/cnc_screen.h"
#include "design/window/pointer_help.h"
#include "interpreter/ui/g_and_m_code_form.h"
#include "lessons/lesson_bar.h"
#include "lessons/ui/cnc_help_form.h"
#include "lessons/ui/print_form.h"
#include "lessons/ui/print_lesson.h"
#include "link/pendant_actions.h"
#include "motion/ui/bitmap_form.h"
#include "motion/ui/cnc_display.h"
#include "panels/fanuc/model/panel_variant.h"
#include "panels/fanuc/screen/help_contexts.h"
#include "panels/heidenhain/screen/help_contexts.h"
#include "platform/help.h"
#include "platform/paths.h"
#include "platform/ui/help_window.h"
#include "services/run/cycle_buttons.h"
#include "services/run/jog_controls.h"
#include "shared/settings/setup_window.h"

namespace trunovo::app {

using services::kCycleButtonsHelpContext;
using services::kGraphicsSpeedHelpContext;
namespace {

struct WindowHelp {
    std::string Window;
    // The help files the window opens (one per machine kind where it
    // follows the kind).
    std::vector<std::string> Pages;
    std::vector<int> Numbers;
};

std::vector<WindowHelp> EveryWindow() {
    std::vector<WindowHelp> windows;
    // The main window and the small windows whose help is the product's.
    const std::vector<std::string> product = {"Trunovo", "Lathrix"};
    std::vector<int> main = MainWindowHelpNumbers();
    for (int n : {kGraphicsSpeedHelpContext, kCycleButtonsHelpContext, kJogIncrementHelpContext}) main.push_back(n);
    windows.push_back({"main window", product, main});
    windows.push_back({"set-up window", product,
                       {shared::kSetupHelpContext, shared::kMachineListHelpContext, shared::kUnitsHelpContext,
                        shared::kStudentsFolderHelpContext, shared::kLanguageHelpContext}});
    windows.push_back({"tool library", product,
                       {motion::kToolLibraryHelpContext, motion::kToolLibraryTitleHelpContext,
                        motion::kMachineModeHelpContext}});
    windows.push_back(
        {"material and billet", product, {motion::kColourSampleHelpContext, motion::kPickerPanelHelpContext}});
    windows.push_back({"G and M code window", product, {interpreter::kGandMCodeHelpContext}});
    windows.push_back({"pendant", product, {link::kPendantHelpContext}});
    windows.push_back({"lessons", product,
                       {lessons::kLessonListHelpContext, lessons::kLessonEditorHelpContext,
                        lessons::kLessonHelpWindowContext, lessons::kPrintFormHelpContext}});

    for (const fanuc::Panel panel : fanuc::kAllPanels) {
        const fanuc::PanelVariant& v = fanuc::VariantOf(panel);
        std::vector<int> numbers = fanuc::PanelHelpNumbers(panel);
        numbers.push_back(v.HelpContextAtCreation);
        windows.push_back({v.Caption, {v.ActivationHelpFile, v.MenuHelpFile}, numbers});
    }

    std::vector<int> heidenhain;
    for (const heidenhain::HelpContextGroup& group : heidenhain::PanelHelpContexts())
        heidenhain.push_back(group.Context);
    windows.push_back({"Heidenhain panel", {"HeidISO"}, heidenhain});

    // The design window: the pointer's numbers, the Setup panel's picture
    // groups, the CNC Screen, Import DXF and the plane menu's four items.
    std::vector<int> design = {design::CncScreen::kHelpContext, design::kDxfImportHelpContext, 10006, 10007, 10008,
                               10009};
    for (const design::PointerHelpEntry& entry : design::PointerHelpEntries())
        if (entry.Context != 0) design.push_back(entry.Context);
    for (int group = 0; group < 7; ++group)
        if (const int n = design::BitmapPanelHelpContext(group)) design.push_back(n);
    windows.push_back({"design window",
                       {std::string(design::DesignHelpFile(false)), std::string(design::DesignHelpFile(true))},
                       design});
    return windows;
}

std::string PageOf(const std::string& helpFile) {
    return platform::RealPath(platform::JoinPath(TRUNOVO_DATA, "CncHelp/" + helpFile + ".html"));
}

TEST(HelpSections, EveryHelpNumberOfEveryWindowHasItsSectionInThePageItOpens) {
    for (const WindowHelp& window : EveryWindow()) {
        SCOPED_TRACE(window.Window);
        ASSERT_FALSE(window.Numbers.empty());
        for (const std::string& helpFile : window.Pages) {
            const std::vector<std::string> anchors = platform::HelpPageAnchors(PageOf(helpFile));
            ASSERT_FALSE(anchors.empty()) << helpFile;
            for (const int number : window.Numbers)
                EXPECT_TRUE(std::binary_search(anchors.begin(), anchors.end(), platform::HelpContextAnchor(number)))
                    << helpFile << ": no section for " << number;
        }
    }
}

// The help menu's items and the link windows open pages of their own.
TEST(HelpSections, EveryHelpFileTheProgramNamesIsShipped) {
    for (const char* helpFile : {"Trunovo", "Lathrix", "Trunovo Overview", "Vuzu328", "Morrel",
                                 "Serial Port Settings", "Heidenhain Graphics", "HeidISO", "Draventa Milling",
                                 "Draventa Turning", "Fanuc0M", "Fanuc0T", "Fanuc21iM", "Fanuc21iT"}) {
        SCOPED_TRACE(helpFile);
        EXPECT_TRUE(platform::FileExists(PageOf(helpFile)));
        EXPECT_FALSE(platform::HelpPageAnchors(PageOf(helpFile)).empty());
    }
    // The overview is a page of its own, not the product's.
    EXPECT_NE(PageOf("Trunovo Overview"), PageOf("Trunovo"));
}

}  // namespace
}  // namespace trunovo::app
