#pragma once
// The conversational block dialogue, the editing and program keys and the
// ISO dialogue on a program grid
// with recording neighbours, driven key by key through the key dispatcher
// as the panel's keys press it. The screen keeps the prompts shown; the
// machine keeps the jog request, read-out texts that a test sets, and the
// increment boxes and datum sets it was asked for. As in the program,
// redrawing the program rows around the current one empties the block
// buffer while the rows follow the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "panels/heidenhain/dialogue/editing_keys.h"
#include "panels/heidenhain/grid_fixture.h"
#include "panels/heidenhain/iso/iso_cursor_keys.h"
#include "panels/heidenhain/iso/iso_dialogue.h"
#include "panels/heidenhain/program/program_keys.h"

namespace trunovo::heidenhain::testing {

using K = PanelKey;
using shared::ControlType;

class PromptScreen final : public CrtScreen {
public:
    explicit PromptScreen(shared::HeidenhainPanelState& panel) : panel_(panel) {}
    std::vector<std::string> Prompts;
    bool IncJogTable = false;
    int LinePanelsShown = 0;
    std::string Prompt() const { return Prompts.empty() ? std::string() : Prompts.back(); }

    void ShowPrompt1(const std::string& text) override { shared::ShowPrompt1(panel_, text); }
    void ShowPrompt(const std::string& text) override { Prompts.push_back(text); }
    void ClearPrompt() override { Prompts.emplace_back(); }
    void SetEntryText(const std::string&) override {}
    void ShowCrtLinePanels145() override {}
    void HideCrtLinePanels145() override {}
    void ClearCrtLinePanels() override {}
    void ShowCrtLinePanels() override { ++LinePanelsShown; }
    std::vector<int> LinesBelowEntryNumberedFrom;
    void NumberLinesBelowEntry(int first) override { LinesBelowEntryNumberedFrom.push_back(first); }
    // The rows a new block was entered into, shown between the rows around.
    std::vector<int> RowsEnteredBetween;
    void ShowRowsAroundEntry(int row) override { RowsEnteredBetween.push_back(row); }
    void HighlightEntryField(int) override {}
    void HighlightSelectedAxis() override {}
    void SetCrtForm() override {}
    void PlaceIsoEditPanel(int, int) override {}
    void HideIsoEditPanel() override {}
    bool IncJogTableChecked() const override { return IncJogTable; }
    // The hidden file list: the folder it was pointed at, read under its
    // mask as the window reads it.
    std::string FileListMask = "*.HEI";
    std::vector<std::string> FileListFolders;
    void SetFileListFolder(const std::string& folder) override { FileListFolders.push_back(folder); }
    std::vector<std::string> FileListItems() const override {
        if (FileListFolders.empty()) return {};
        return platform::ListFolder(platform::RealPath(FileListFolders.back()), FileListMask);
    }
    bool DirectoryShown = false;
    void ShowProgramDirectory(const std::array<std::string, 16>&, int) override { DirectoryShown = true; }
    void HideProgramDirectory() override { DirectoryShown = false; }

private:
    shared::HeidenhainPanelState& panel_;
};

class RecordingMachine final : public DialogueMachine {
public:
    explicit RecordingMachine(shared::HeidenhainPanelState& panel) : panel_(panel) {}
    shared::JogRequest JogState;
    std::string Positions[3];
    std::string Readouts145[3];
    // The entry field as each datum set found it.
    std::vector<std::string> DatumSets;
    std::vector<std::string> JogIncValues, GmJogIncs;

    std::string PositionText(int axis) const override { return Positions[axis]; }
    std::string Readout145(int axis) const override { return Readouts145[axis]; }
    void ShowAxisShift() override { DatumSets.push_back(panel_.LcdPanel); }
    shared::JogRequest& Jog() override { return JogState; }
    void ShowJogIncValue(const std::string& text) override { JogIncValues.push_back(text); }
    void ShowGmJogInc(const std::string& text) override { GmJogIncs.push_back(text); }

private:
    shared::HeidenhainPanelState& panel_;
};

struct DialogueRig {
    shared::HeidenhainPanelState Panel;
    int CurrentLine = 0;
    std::string ProgramNumber;
    shared::NumberStyle Numbers;
    RecordingNeighbours Around;
    ProgramGrid Grid{{Panel, CurrentLine, ProgramNumber, Numbers, Around}};
    PanelLampState LampState;
    PanelLamps Lamps{LampState, Panel};
    KeyDispatcher Keys{Panel};
    PromptScreen Screen{Panel};
    DialogueState State;
    float FeedRate = 250.0f;
    bool GraphicsMenu = false;
    int JogAxis = 0;
    RecordingMachine Machine{Panel};
    BlockDialogueParts Parts{Panel,    State,    Grid,         Lamps,   Keys,    Screen, Around,
                             Numbers,  FeedRate, GraphicsMenu, JogAxis, Machine};
    BlockDialogue Dialogue{Parts};
    EditingKeys Editing{Parts, Dialogue};
    ProgramKeys Programs{Parts, Dialogue};
    IsoDialogue IsoDialog{Parts, Dialogue};
    IsoCursorKeys IsoCursor{Parts, Dialogue, IsoDialog};

    explicit DialogueRig(Lamp mode = Lamp::LedEdit, ControlType dialect = ControlType::HeidenHain155) {
        Around.Control = dialect;
        Around.Texts[11] = "BLOCK COMPLETE";
        Around.Texts[29] = "FEED RATE F ? ";
        Around.Texts[30] = "MISCELLANEOUS FUNCTION M ?";
        Around.Texts[35] = "RADIUS COMP.: RL/RR/NO COMP. ?";
        Around.Texts[55] = "SELECT A BLOCK FUNCTION";
        Around.Texts[75] = "COORDINATES ?";
        Around.Texts[76] = "GOTO NUMBER ?";
        Around.Texts[451] = "AXIS FIRST";
        Around.OnShowCurrentLine = [this](int) {
            if (Lamps.Lit(Lamp::LedEdit) || Lamps.Lit(Lamp::LedRun) || Lamps.Lit(Lamp::LedSingleBlock))
                Grid.ClearEntryBuffer();
        };
        Dialogue.Bind();
        Editing.Bind();
        Programs.Bind();
        IsoDialog.Bind();
        Dialogue.UseIsoDialogue(&IsoDialog);
        IsoCursor.Bind();
        Light(mode);
        // Rows 0 and 1 hold blocks: a new block goes in after the current.
        for (int row = 0; row < 2; ++row) {
            (*Grid.Row(row))[0] = " " + std::to_string(row);
            (*Grid.Row(row))[1] = "L";
            (*Grid.Row(row))[2] = "X+" + std::to_string(row);
        }
    }

    void Light(Lamp lamp) {
        Lamps.ClearModeLeds();
        Lamps.Set(lamp, true);
        const Lamp twin = lamp == Lamp::LedEdit     ? Lamp::LedEdit155
                          : lamp == Lamp::LedManual ? Lamp::Ledmanual155
                          : lamp == Lamp::LedMdi    ? Lamp::LedMdi155
                          : lamp == Lamp::LedIncJog ? Lamp::LedIncJog155
                          : lamp == Lamp::LedRun    ? Lamp::LedRun155
                                                    : lamp;
        Lamps.Set(twin, true);
    }

    // Keys by their captions, blank-separated: digits and "." as typed,
    // "+/-", and the keys' control names for the rest ("ButtonEnt155").
    void Keyin(const std::string& keys) {
        ForEachKeyWord(keys, [this](const std::string& key) { PressWord(key); });
    }
    void PressWord(const std::string& key) {
        if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
            Keys.Press(K::Button1, key[0]);
        else if (key == ".")
            Keys.Press(K::ButtonPoint, ',');
        else if (key == "+/-")
            Keys.Press(K::ButtonPlusMinus);
        else
            Keys.Press(KeyNamed(key));
    }
    // Each non-empty blank-separated word of keys, in order.
    template <typename Word>
    static void ForEachKeyWord(const std::string& keys, Word word) {
        std::size_t at = 0;
        while (at < keys.size()) {
            std::size_t end = keys.find(' ', at);
            if (end == std::string::npos) end = keys.size();
            if (end > at) word(keys.substr(at, end - at));
            at = end + 1;
        }
    }
    static PanelKey KeyNamed(const std::string& name) {
        for (std::size_t i = 0; i < kPanelKeyCount; ++i)
            if (name == PanelKeyName(static_cast<PanelKey>(i))) return static_cast<PanelKey>(i);
        ADD_FAILURE() << "no key " << name;
        return K::ButtonEnt;
    }

    std::string& Cell(int cell) { return Grid.State().Buffer[static_cast<std::size_t>(cell)]; }
    std::string RowCell(int row, int cell) { return (*Grid.Row(row))[static_cast<std::size_t>(cell)]; }
    // Cells 1 to 9 of a row.
    std::vector<std::string> Words(int row) { return {Grid.Row(row)->begin() + 1, Grid.Row(row)->end()}; }
    // Rows 0 to count - 1 hold the words given, one "|"-separated row each
    // ("L|X+0"); the rest are empty.
    void Program(const std::vector<std::string>& rows) {
        Grid.ClearCrtGrid();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::size_t cell = 1, at = 0;
            const std::string& text = rows[r];
            while (cell < 10) {
                const std::size_t bar = text.find('|', at);
                (*Grid.Row(static_cast<int>(r)))[cell++] = text.substr(at, bar == std::string::npos ? bar : bar - at);
                if (bar == std::string::npos) break;
                at = bar + 1;
            }
        }
    }
    bool Refused() const { return Around.Has("CrtError KEY NON-FUNCTIONAL"); }
};

}  // namespace trunovo::heidenhain::testing
