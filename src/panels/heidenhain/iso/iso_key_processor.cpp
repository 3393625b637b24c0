// The ISO key processor: the order in which a key is taken (error, the
// graphics menu, the G-word dialogues, a cycle dialogue, the directory,
// then by the kind of the open word), the recognisers of the G words that
// lead on to a dialogue, the short G-word dialogues, and the ISO ENT and
// NO ENT keys.
#include <array>
#include <string_view>

#include "panels/heidenhain/iso/iso_dialogue.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/text_positions.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;

// The line-number GOTO, shared with the conversational dialects.
constexpr int kIsoLineNumberGoto = 12;

struct CycleWord {
    const char* Word;
    int Type;
};
// Tested in this order: a later match overwrites an earlier one.
constexpr std::array<CycleWord, 7> kCycleWords = {{
    {"G83", 1}, {"G84", 2}, {"G74", 3}, {"G75", 4}, {"G76", 4}, {"G77", 5}, {"G78", 5},
}};

struct DialogueWord {
    const char* Word;
    int Type;
};
constexpr std::array<DialogueWord, 9> kDialogueWords = {{
    {"G99", kIsoDialogueToolDefinition},
    {"G24", kIsoDialogueChamfer},
    {"G72", kIsoDialogueScaling},
    {"G73", kIsoDialogueRotation},
    {"G04", kIsoDialogueDwell},
    {"G98", kIsoDialogueLabel},
    {"G25", kIsoDialogueRounding},
    {"G26", kIsoDialogueRounding},
    {"G27", kIsoDialogueRounding},
}};

// What each G-word dialogue asks for, and the word it opens on ENT or END.
struct NextWord {
    int Type;
    int Prompt;
    char Letter;
    int Blanks;
    int State;
};
constexpr std::array<NextWord, 9> kNextWords = {{
    {kIsoDialogueToolDefinition, 37, 'T', 4, kIsoWordT},
    {kIsoDialogueToolLength, 12, 'L', 10, kIsoWordL},
    {kIsoDialogueToolRadius, 13, 'R', 10, kIsoWordR},
    {kIsoDialogueChamfer, 137, 'R', 10, kIsoWordR},
    {kIsoDialogueRounding, 40, 'R', 10, kIsoWordR},
    {kIsoDialogueDwell, 19, 'F', 10, kIsoWordDwell},
    {kIsoDialogueScaling, 727, 'F', 10, kIsoWordScaling},
    {kIsoDialogueRotation, 728, 'H', 10, kIsoWordH},
    {kIsoDialogueLabel, 38, 'L', 4, kIsoWordLabelCall},
}};

const NextWord* NextWordOf(int type) {
    for (const NextWord& n : kNextWords)
        if (n.Type == type) return &n;
    return nullptr;
}

}  // namespace

bool IsoDialogue::IsIso() const { return p_.Around.Dialect() == shared::ControlType::HeidenHainISO1; }

void IsoDialogue::ShowPrompt(int message) { p_.Screen.ShowPrompt(p_.Around.MessageText(message)); }

std::string IsoDialogue::ListLine(int line) const {
    const std::vector<std::string>& list = p_.Grid.State().IsoList;
    if (line < 0 || static_cast<std::size_t>(line) >= list.size()) return {};
    return list[static_cast<std::size_t>(line)];
}

// --- recognisers ------------------------------------------------------------------------

bool IsoDialogue::IsIsoMachiningCycle(const std::string& text) {
    bool found = false;
    for (const CycleWord& c : kCycleWords) {
        if (shared::PositionOf(text, c.Word) == 0) continue;
        Iso().IsoDialogueType = c.Type;
        found = true;
    }
    return found;
}

bool IsoDialogue::IsoWordToDialogueType(const std::string& text) {
    for (const DialogueWord& d : kDialogueWords) {
        if (text != d.Word) continue;
        Iso().IsoDialogueType = d.Type;
        return true;
    }
    return false;
}

bool IsoDialogue::IsIsoDialogueWord(const std::string& text) {
    // The cursor word: from the last "G" at or before the character ahead
    // of the cursor, blanks dropped; a stored block's cursor on the word
    // after "G99" thus still finds G99.
    const int length = static_cast<int>(text.size());
    const int p = std::min(p_.Panel.DialogueStep - 1, length);
    int start = 1;
    for (int i = p; i >= 1; --i) {
        if (text[static_cast<std::size_t>(i) - 1] == 'G') {
            start = i;
            break;
        }
    }
    std::string cursorWord;
    for (int i = start; i <= p; ++i)
        if (text[static_cast<std::size_t>(i) - 1] != ' ') cursorWord += text[static_cast<std::size_t>(i) - 1];

    bool matched = false;
    if (shared::PositionOf(p_.Panel.IsoBlock, "G99") != 0) {
        const std::string& entry = Entry();
        if (!entry.empty() && entry.front() == 'T') {
            Iso().IsoDialogueType = kIsoDialogueToolLength;
            matched = true;
        } else if (!entry.empty() && entry.front() == 'L') {
            Iso().IsoDialogueType = kIsoDialogueToolRadius;
            matched = true;
        }
    }
    for (const DialogueWord& d : kDialogueWords) {
        if (text != d.Word && cursorWord != d.Word) continue;
        Iso().IsoDialogueType = d.Type;
        matched = true;
    }
    return matched;
}

// --- the key processor ------------------------------------------------------------------

void IsoDialogue::ButtonEntISO(PanelKey key) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    if (panel.CrtErrorShown) p_.Screen.ShowPrompt1(panel.SavedPrompt);

    if (p_.GraphicsMenuShown) {
        if (panel.DialogueStep == 0) {
            panel.DialogueStep = 1;
            p_.Around.Graphics().MenuSelected();
        } else if (panel.DialogueStep == 1) {
            if (key == K::ISONoEnt) {
                dialogue_.StopGraphicsRun();
                p_.Around.CloseHeidenhainGraphics();
            } else if (key == K::ISOEnt) {
                p_.Around.Graphics().MenuSelected();
            }
        }
        return;
    }

    if (Lit(Lamp::LedEdit) && !panel.DialogueOpen && (key == K::ButtonEnt || key == K::ButtonNoEnt)) {
        panel.DialogueKind = shared::kLineToolDef;
        ShowPrompt(kMsgSelectBlockFunction);
    }

    const bool dialogueKey = key == K::ISOEnt || key == K::EndButton || key == K::ISOLeftArrow ||
                             key == K::ISORightArrow;
    if (dialogueKey && NextWordOf(iso.IsoDialogueType) != nullptr) return GWordDialogue(key);
    if (iso.CycleDialogueActive) return IsoCycleDialogue(key);
    if (key == K::ISOLeftArrow && panel.DialogueKind == shared::kDialogueProgramDirectory) {
        p_.State.DirectoryLeftColumn = true;
        p_.Keys.Run(K::PgmNrButton, key);
        return;
    }

    const int kind = panel.DialogueKind;
    switch (kind) {
    case kIsoLineNumberGoto:
    case shared::kDialogueJogIncrement:
    case shared::kDialogueExtTransfer:
    case shared::kDialogueProgramDirectory:
    case shared::kDialogueGoto:
    case shared::kDialogueDatumEntry: IsoProgramStep(key); return;
    default: break;
    }
    if ((kind >= kIsoWordN && kind <= kIsoWordLabelCall) || kind == kIsoWordScaling) IsoWordValueEntry(key);
    // Anything else, among it the letter-only axis word of a G28 block,
    // takes no key.
}

void IsoDialogue::GWordDialogue(PanelKey key) {
    IsoEditState& iso = Iso();
    const NextWord& next = *NextWordOf(iso.IsoDialogueType);
    ShowPrompt(next.Prompt);
    // The arrows only name what the word asks for.
    if (key != K::ISOEnt && key != K::EndButton) return;
    p_.Panel.DialogueKind = next.State;
    Editor().StartIsoWord(next.Letter, std::string(static_cast<std::size_t>(next.Blanks), ' '));
    iso.IsoDialogueType = kIsoDialogueNone;
    // Starting the word cleared the prompt line.
    ShowPrompt(next.Prompt);
}

void IsoDialogue::ISOEntClick() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    const int kind = panel.DialogueKind;
    if (kind == shared::kDialogueGoto || kind == shared::kDialogueExtTransfer ||
        kind == shared::kDialogueProgramDirectory || kind == shared::kDialogueJogIncrement || p_.GraphicsMenuShown) {
        if (kind == shared::kDialogueExtTransfer && !IsoExtConfirmation()) return;
        ButtonEntISO(K::ISOEnt);
    } else if (panel.DialogueOpen) {
        std::string& entry = Entry();
        // "G1" is written "G01".
        if (entry.size() == 2 && entry[0] == 'G' && entry[1] >= '0' && entry[1] <= '9')
            entry = std::string("G0") + entry[1];
        if (IsIsoDialogueWord(entry) && !iso.IsoBlockReview) {
            ButtonEntISO(K::ISOEnt);
        } else if (IsIsoMachiningCycle(entry) && !iso.IsoBlockReview) {
            // The cycle's parameters follow its word: the dialogue asks for
            // P01 first.
            p_.Around.ClearPrompt();
            Editor().ReplaceIsoWord();
            iso.CycleDialogueActive = true;
            panel.DialogueStep = 1;
            panel.IsoBlock += " P01";
            Entry().clear();
            ButtonEntISO(K::ISOEnt);
        } else if (!iso.IsoBlockReview && iso.CycleDialogueActive && !entry.empty()) {
            ButtonEntISO(K::ISOEnt);
        }
        // An ordinary word needs no ENT: the next address key or END
        // commits it.
    }
    if (panel.DialogueKind == shared::kDialogueDatumEntry) ButtonEntISO(K::ISOEnt);
}

void IsoDialogue::ISONoEntClick() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (panel.DialogueKind != shared::kDialogueExtTransfer) return dialogue_.ButtonEntClick(K::ISONoEnt);
    // NO ENT in EXT copies the panel's program into the main editor.
    if (p_.Around.AskConfirm(p_.Around.MessageText(kMsgExtConfirm))) {
        p_.Around.ShowMainEditor();
        dialogue_.ButtonEntClick(K::ISONoEnt);
        p_.Around.ShowMessagePaused(p_.Around.MessageText(kMsgExtCopied));
        p_.Around.HideMainEditor();
    } else {
        shared::ResetCrtScreen(panel);
        p_.Around.ClearPrompt();
    }
}

// --- binding ------------------------------------------------------------------------------

namespace {

struct LetterKey {
    PanelKey Key;
    char Letter;
    int State;
    int Width;
};
// The N key opens a block by itself (SpeedButton44Click).
constexpr std::array<LetterKey, 12> kLetterKeys = {{
    {K::SpeedButton18, 'H', kIsoWordH, 10},
    {K::SpeedButton48, 'S', kIsoWordS, 10},
    {K::SpeedButton4, 'D', kIsoWordD, 3},
    {K::Lbutton, 'L', kIsoWordL, 10},
    {K::SpeedButton43, 'T', kIsoWordT, 4},
    {K::SpeedButton34, 'I', kIsoWordI, 10},
    {K::SpeedButton42, 'K', kIsoWordK, 10},
    {K::SpeedButton38, 'J', kIsoWordJ, 10},
    {K::SpeedButton39, 'R', kIsoWordR, 10},
    {K::SpeedButton45, 'G', kIsoWordG, 3},
    {K::SpeedButton46, 'F', kIsoWordF, 6},
    {K::SpeedButton47, 'M', kIsoWordM, 3},
}};

}  // namespace

void IsoDialogue::Bind() {
    KeyDispatcher& keys = p_.Keys;
    keys.Bind(K::ISOEnt, [this](PanelKey) { ISOEntClick(); });
    keys.Bind(K::ISONoEnt, [this](PanelKey) { ISONoEntClick(); });
    keys.Bind(K::SpeedButton44, [this](PanelKey) { SpeedButton44Click(); });
    keys.Bind(K::ISOGoto, [this](PanelKey) { ISOGotoClick(); });
    for (const LetterKey& l : kLetterKeys) {
        keys.Bind(l.Key, [this, l](PanelKey) {
            // S and M also act by hand (a spindle speed or an M code to
            // run); L does nothing outside EDIT and MDI, the others refuse.
            const bool byHand = l.Letter == 'S' || l.Letter == 'M';
            const bool acts = Lit(Lamp::LedEdit) || Lit(Lamp::LedMdi) ||
                              (byHand && (Lit(Lamp::LedManual) || Lit(Lamp::LedIncJog)));
            if (acts) return IsoAddressKey(l.Letter, l.State, l.Width);
            if (l.Letter != 'L') Refuse();
        });
    }
}

void IsoDialogue::Unbind() {
    KeyDispatcher& keys = p_.Keys;
    for (const K key : {K::ISOEnt, K::ISONoEnt, K::SpeedButton44, K::ISOGoto}) keys.Bind(key, nullptr);
    for (const LetterKey& l : kLetterKeys) keys.Bind(l.Key, nullptr);
}

}  // namespace trunovo::heidenhain
