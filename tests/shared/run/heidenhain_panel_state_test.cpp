/*
 * Checks what ResetCrtScreen clears when an entry on the panel is broken off, and what it keeps.
 * Both tests start from the same half-finished entry and differ in the error flag and the two
 * lamps, which decide about the prompt, the visibility of the edit lines and how many ISO lines
 * are emptied.
 */
#include "shared/run/heidenhain_panel_state.h"

#include <gtest/gtest.h>

namespace trunovo::shared {
namespace {

// The fields get values unlike their cleared ones, so a field the reset forgets fails its check.
HeidenhainPanelState PanelInTheMiddleOfAnEntry() {
    HeidenhainPanelState panel;
    panel.SavedPrompt = "TOOL NUMBER ?";
    panel.Prompt1 = "";
    panel.CrtErrorShown = true;
    panel.ErrorPanelVisible = true;
    panel.IsoLcdPanelVisible = true;
    panel.LcdPanel155Visible = true;
    panel.IsoBlock = "N10 G01 X";
    panel.IsoBlockBackup = "N10 G01";
    panel.CrtLinePanels.fill("row");
    panel.EditLinea = "a";
    panel.EditLineb = "b";
    panel.EditLineaVisible = panel.EditLinebVisible = true;
    panel.IsoEditLines.fill("iso");
    panel.DialogueOpen = panel.EditingStoredBlock = panel.CycleRowInserted = panel.ChoosingCycle = true;
    panel.DialogueKind = 6;
    panel.DialogueStep = 3;
    return panel;
}

TEST(ResetCrtScreen, CancelsTheEntryAndPutsTheLastPromptBackOverAnError) {
    HeidenhainPanelState panel = PanelInTheMiddleOfAnEntry();
    ResetCrtScreen(panel);

    EXPECT_EQ(panel.Prompt1, "TOOL NUMBER ?");
    EXPECT_FALSE(panel.CrtErrorShown);
    EXPECT_FALSE(panel.ErrorPanelVisible);
    EXPECT_FALSE(panel.IsoLcdPanelVisible);
    EXPECT_FALSE(panel.LcdPanel155Visible);
    EXPECT_EQ(panel.IsoBlock, "");
    EXPECT_EQ(panel.IsoBlockBackup, "");
    for (const std::string& line : panel.CrtLinePanels) EXPECT_EQ(line, "");
    EXPECT_EQ(panel.EditLinea + panel.EditLineb, "");
    EXPECT_FALSE(panel.DialogueOpen || panel.EditingStoredBlock || panel.CycleRowInserted || panel.ChoosingCycle);
    EXPECT_EQ(panel.DialogueKind, 0);
    // The idle step is -1, while the idle kind is 0.
    EXPECT_EQ(panel.DialogueStep, -1);
    EXPECT_FALSE(panel.EditLineaVisible || panel.EditLinebVisible);
    // Out of EDIT mode the ISO editor uses lines A and B only.
    EXPECT_EQ(panel.IsoEditLines[0] + panel.IsoEditLines[1], "");
    EXPECT_EQ(panel.IsoEditLines[2] + panel.IsoEditLines[3], "isoiso");
}

TEST(ResetCrtScreen, KeepsTheEditLinesWhileTheMdiLampIsLitAndClearsAllIsoLinesInEdit) {
    HeidenhainPanelState panel = PanelInTheMiddleOfAnEntry();
    // The MDI lamp keeps edit lines A and B visible, and the EDIT lamp widens the clearing from
    // two ISO lines to all of them.
    panel.LedMdi = true;
    panel.LedEdit = true;
    // With no error showing, the current prompt stands and the saved one is not copied over it.
    panel.CrtErrorShown = false;
    panel.Prompt1 = "current";
    ResetCrtScreen(panel);

    EXPECT_EQ(panel.Prompt1, "current");
    EXPECT_TRUE(panel.EditLineaVisible && panel.EditLinebVisible);
    for (const std::string& line : panel.IsoEditLines) EXPECT_EQ(line, "");
    EXPECT_FALSE(panel.LcdPanel155Visible);
}

}  // namespace
}  // namespace trunovo::shared
