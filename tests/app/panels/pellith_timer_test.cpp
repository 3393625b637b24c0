// The keypad timer hands the pending key code to the first visible panel in
// the order 0M, 0T, Heidenhain, 21i-T, 21i-M.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "app/panels/pellith_timer.h"

namespace trunovo::app {

using services::HeidenhainPart;
using services::PanelColour;
using services::PanelHost;
using services::PanelWindow;
namespace {

// Stands in for the panel windows: Visible answers which are shown, and Actions keeps each
// hand-over of a key code in call order. The remaining overrides do nothing, so the keypad timer
// can be checked without a window on screen.
class KeypadPanels final : public PanelHost {
public:
    std::set<PanelWindow> Visible;
    std::vector<std::pair<PanelWindow, int>> Actions;

    void PellithAction(PanelWindow panel, int code) override { Actions.emplace_back(panel, code); }
    bool WindowVisible(PanelWindow w) const override { return Visible.count(w) != 0; }
    void ShowWindow(PanelWindow w) override { Visible.insert(w); }
    void HideWindow(PanelWindow w) override { Visible.erase(w); }
    int WindowWidth(PanelWindow) const override { return 0; }
    void SetWindowLeft(PanelWindow, int) override {}
    void SetPartVisible(HeidenhainPart, bool) override {}
    void SetUpCrtForm() override {}
    void SetCrtForm() override {}
    void ClearModeLeds() override {}
    void ShowLeds155() override {}
    void HideLeds155() override {}
    void HighlightSelectedAxis() override {}
    void ApplyCrtFonts(PanelColour, PanelColour) override {}
    void SetCaption(const std::string&) override {}
    void PlaceLinearMoveKey(bool) override {}
    void SetFileListMask(const std::string&) override {}
    void SetFileListFolder(const std::string&) override {}
    void ButtonAutoRunClick() override {}
    void ButtonEditClick() override {}
    void KeepPanelProgram() override {}
    void RebuildProgramGrid() override {}
    void SignIsoProgramWords() override {}
    void SetProgramList(PanelWindow, const std::vector<std::string>&) override {}
    void FanucAutoClick(PanelWindow) override {}
    void FanucEditClick(PanelWindow) override {}
};

TEST(PellithTimer, TheFirstVisiblePanelInTheKeypadOrderGetsTheCode) {
    using W = PanelWindow;
    struct Case {
        // A std::set sorts its members, so the order in which a row lists its panels has no
        // effect; the priority comes from PellithTimerTimer alone.
        std::set<W> visible;
        int code;
        std::optional<W> gets;
    };
    // The first rows set a panel against ones further down the order: with 21i-M, 0T and
    // Heidenhain visible, code 5 goes to 0T. Pendant and MachineLink take no key codes, so 21i-M
    // still gets the code beside Pendant, and those two by themselves give nullopt.
    const Case cases[] = {
        {{W::Heidenhain, W::Fanuc0M}, 37, W::Fanuc0M},
        {{W::Fanuc21iM, W::Fanuc0T, W::Heidenhain}, 5, W::Fanuc0T},
        {{W::Fanuc21iM, W::Heidenhain}, 5, W::Heidenhain},
        {{W::Fanuc21iM, W::Fanuc21iT}, 5, W::Fanuc21iT},
        {{W::Fanuc21iM, W::Pendant}, 5, W::Fanuc21iM},
        {{W::Pendant, W::MachineLink}, 5, std::nullopt},
        // No key pending: nothing, whatever is shown.
        {{W::Fanuc0M}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh host for each row, so Actions holds only what this one call handed over.
        KeypadPanels panels;
        panels.Visible = c.visible;
        EXPECT_EQ(PellithTimerTimer(c.code, panels), c.gets) << c.code << " " << c.visible.size();
        if (c.gets) {
            // ASSERT, since reading Actions[0] from an empty vector would be undefined; the count
            // of one also rules out a second visible panel getting the code.
            ASSERT_EQ(panels.Actions.size(), 1u);
            EXPECT_EQ(panels.Actions[0], std::make_pair(*c.gets, c.code));
        } else {
            EXPECT_TRUE(panels.Actions.empty());
        }
    }
}

}  // namespace
}  // namespace trunovo::app
