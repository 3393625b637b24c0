// Random key sequences on the Heidenhain panel of each dialect in the whole
// program: from every mode, sequences of the keys shown on the panel, the
// questions answered yes. No key leaves a dialogue open that no key can
// answer (one of no kind, or one behind the graphics screen); after each
// sequence, END, DEL and a mode key bring the panel back to that mode's
// screen (its lamp, its title, no dialogue, no error, no graphics screen).
// A sequence without a key that stores or deletes a program (EXT, PGM NR,
// CL PGM) leaves every file of the control's folder as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/panels/heidenhain_graphics_parts.h"
#include "panels/heidenhain/keys/panel_keys.h"

namespace trunovo::app {
namespace {

// A mode: its key on each keypad, its lamp and its title's message.
struct Mode {
    const char* Key155;
    const char* KeyStandard;
    heidenhain::Lamp Lamp;
    int Title;
};
const Mode kModes[] = {
    {"ButtonEdit155", "ButtonEdit", heidenhain::Lamp::LedEdit, 7},
    {"ButtonManual155", "ButtonManual", heidenhain::Lamp::LedManual, 10},
    {"ButtonMdi155", "Buttonmdi", heidenhain::Lamp::LedMdi, 4},
    {"ButtonSingleBlock155", "ButtonSingleblock", heidenhain::Lamp::LedSingleBlock, 5},
    {"ButtonRun155", "ButtonAutoRun", heidenhain::Lamp::LedRun, 6},
    {"ButtonHandWheel155", "ButtonHandWheel", heidenhain::Lamp::LedIncJog, 2},
};

// The keys that write or delete a program file of the control's folder.
const std::set<std::string> kStoreKeys = {"ButtonExt",  "ButtonExt155",    "ISOExt",        "PgmNrButton",
                                          "ISOPrgmNr",  "ButtonClPgm",     "ButtonClPgm155", "ISOClPgm"};

// Every file of the folder (and its subfolders) by path, with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[it->path().string()] = bytes.str();
    }
    return files;
}

class RandomKeys : public testing::HeidenhainPanelFixture {
protected:
    RandomKeys(const char* item, const char* folder, bool standard)
        : HeidenhainPanelFixture(item, folder), standard_(standard) {}

    // The keys the panel shows, by control name.
    std::vector<std::string> ShownKeys() {
        std::vector<std::string> names;
        for (const heidenhain::KeyCap& cap : heidenhain::KeyCaps()) {
            const QAbstractButton* key = Form().Key(cap.Name);
            if (key != nullptr && key->isVisibleTo(Form().Client())) names.emplace_back(cap.Name);
        }
        return names;
    }
    const char* KeyOf(const Mode& mode) const { return standard_ ? mode.KeyStandard : mode.Key155; }
    bool Lit(heidenhain::Lamp lamp) { return Program->HeidenhainParts().Lamps().Lit(lamp); }

    // Sequences from every mode; after each, END, DEL, another mode's key
    // and the mode's own.
    void PressRandomSequences() {
        const std::vector<std::string> keys = ShownKeys();
        ASSERT_GT(keys.size(), 30u);
        std::mt19937 random(129);
        std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
        const std::string end = standard_ ? "EndButton" : "EndButton155";
        const std::string del = standard_ ? "ButtonDel" : "ButtonDel155";
        for (std::size_t m = 0; m < std::size(kModes); ++m) {
            const Mode& mode = kModes[m];
            const Mode& other = kModes[(m + 1) % std::size(kModes)];
            for (int sequence = 0; sequence < 8; ++sequence) {
                std::string pressed;
                const std::string folder = ControlFile("");
                const std::map<std::string, std::string> filesBefore = FolderFiles(folder);
                bool stored = false;
                for (int i = 0; i < 80 && !HasFailure(); ++i) {
                    const std::string& key = keys[pick(random)];
                    pressed += key + " ";
                    stored = stored || kStoreKeys.count(key) != 0;
                    Press(key);
                    // No key leaves a dialogue that no key can answer: one
                    // of no kind, or one behind the graphics screen.
                    const shared::HeidenhainPanelState& panel = Program->HeidenhainPanel();
                    EXPECT_FALSE(panel.DialogueOpen && panel.DialogueKind == -1) << KeyOf(mode) << ": " << pressed;
                    EXPECT_FALSE(panel.DialogueOpen && Program->HeidenhainGraphics().Form().isVisible())
                        << KeyOf(mode) << ": " << pressed;
                }
                if (HasFailure()) return;
                SCOPED_TRACE(std::string(KeyOf(mode)) + ": " + pressed);
                if (!stored) EXPECT_TRUE(FolderFiles(folder) == filesBefore) << "a program file changed";
                Press(end + " " + del + " " + KeyOf(other) + " " + KeyOf(mode));
                EXPECT_TRUE(Lit(mode.Lamp));
                EXPECT_EQ(Form().Line("PromptLine1")->text().toStdString(), Program->Messages().Text(mode.Title));
                EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);
                EXPECT_FALSE(Program->HeidenhainPanel().CrtErrorShown);
                EXPECT_FALSE(Program->HeidenhainGraphics().Form().isVisible());
                if (HasFailure()) return;
            }
        }
    }

private:
    bool standard_;
};

class RandomKeys155 : public RandomKeys {
protected:
    RandomKeys155() : RandomKeys("HeidenHain155", "Heid155", false) {}
};
class RandomKeys145 : public RandomKeys {
protected:
    RandomKeys145() : RandomKeys("Heidenhain145", "Heid145", true) {}
};
class RandomKeys355 : public RandomKeys {
protected:
    RandomKeys355() : RandomKeys("HeidenHain355", "Heid355", false) {}
};
class RandomKeysIso : public RandomKeys {
protected:
    RandomKeysIso() : RandomKeys("HeidenHainISO1", "HeidIs0", false) {}
};

TEST_F(RandomKeys155, EveryModeComesBackAfterEndDelAndAModeKey) { PressRandomSequences(); }
TEST_F(RandomKeys145, EveryModeComesBackAfterEndDelAndAModeKey) { PressRandomSequences(); }
TEST_F(RandomKeys355, EveryModeComesBackAfterEndDelAndAModeKey) { PressRandomSequences(); }
TEST_F(RandomKeysIso, EveryModeComesBackAfterEndDelAndAModeKey) { PressRandomSequences(); }

}  // namespace
}  // namespace trunovo::app
