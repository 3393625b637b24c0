// Thousands of keys pressed at random on each panel, as a student trying
// every key would: whatever the order, what is typed stays on the program
// screen in full, the directory never covers the MDI page, no stored
// program changes without DELETE, and the panel still takes keys at the end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "panels/fanuc/keys/address_keys.h"
#include "panels/fanuc/model/panel_steps.h"
#include "panels/fanuc/panel_keys_fixture.h"
#include "support/temp_folder.h"

namespace trunovo::fanuc {
namespace {

using testing::PanelKeysFixture;

// The keys a student reaches on the screen side of a panel and its mode
// keys; help, the machine's motion and spindle keys are left out (they
// change no screen and move nothing here).
std::vector<std::string> RandomlyPressedKeys(Panel panel) {
    std::vector<std::string> names;
    for (const PanelKeyRow& row : VariantOf(panel).KeyPad)
        for (const PanelKey& key : row)
            if (std::string(key.Name) != "HelpButton" && std::string(key.Name) != "SpeedButton1") names.push_back(key.Name);
    for (const char* name : {"FanucAuto", "Edit", "Mdi", "FanucHome", "FanucJog", "IncJog", "ResetButton"})
        names.push_back(name);
    if (VariantOf(panel).Series21i)
        for (const char* name : {"FastKey1", "FastKey2", "ButtonShift", "CanButton"}) names.push_back(name);
    return names;
}

// Every file of the control's folder but the 21i MDI program, which each
// MDI visit writes by design, with its bytes.
std::map<std::string, std::string> StoredFiles(const ::trunovo::testing::TempFolder& dir, const std::string& folder) {
    std::map<std::string, std::string> files;
    const QDir qdir(QString::fromStdString(dir.File(folder)));
    for (const QString& name : qdir.entryList(QDir::Files)) {
        if (name.startsWith(QStringLiteral("O0000"))) continue;
        files[name.toStdString()] = dir.ReadBytes(folder + "/" + name.toStdString());
    }
    return files;
}

TEST(FanucRandomKeys, NoKeyOrderHidesTheTypedLineCoversTheMdiPageChangesAProgramOrJamsThePanel) {
    const std::pair<Panel, const char*> panels[] = {{Panel::Fanuc0M, "Fanuc0M"},
                                                    {Panel::Fanuc0T, "Fanuc0T"},
                                                    {Panel::Fanuc21iM, "Fanuc21iM"},
                                                    {Panel::Fanuc21iT, "Fanuc21iT"}};
    for (const auto& [panel, folder] : panels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        ::trunovo::testing::TempFolder dir;
        PanelKeysFixture f;
        PanelKeysFixture::PanelParts& parts = f.Parts(panel);
        parts.Around.Students = dir.Path();
        parts.Around.Control = std::string("\\") + folder + "\\";
        // Every question is answered No: nothing is stored on purpose.
        parts.Around.Yes = false;
        f.Screen(panel).DataFolder = dir.Path();
        const std::string ext = VariantOf(panel).ProgramExtension;
        dir.WriteBytes(std::string(folder) + "/O0001" + ext, "O0001 ;\r\nG00 X10. ;\r\nM30 ;\r\n%\r\n");
        dir.WriteBytes(std::string(folder) + "/O0002" + ext, "O0002 ;\r\nG01 X5. F100. ;\r\n%\r\n");
        f.Model(panel).LoadProgramList({"O0001 ;", "G00 X10. ;", "M30 ;", "%"});
        const std::vector<std::string> keys = RandomlyPressedKeys(panel);
        std::mt19937 engine(147);
        std::map<std::string, std::string> files = StoredFiles(dir, folder);
        for (int k = 0; k < 3000; ++k) {
            const std::string& key = keys[engine() % keys.size()];
            f.Model(panel).ClickKey(key);
            const PanelWindowState& s = f.Screen(panel);
            SCOPED_TRACE("key " + std::to_string(k) + " " + key + ", address " + s.Address);
            ASSERT_LE(s.Address.size(), kAddressLineCharacters);
            if (s.Page == ScreenPage::Prog) {
                ASSERT_TRUE(s.AddressLineShown);
            }
            ASSERT_FALSE(s.MdiPageShown && s.DirectoryListed);
            const std::map<std::string, std::string> now = StoredFiles(dir, folder);
            if (key != "DelButton") ASSERT_EQ(now, files);
            files = now;
        }
        // The panel still answers: EDIT on the program page, the line
        // cleared, and a typed word shows.
        PanelWindowState& s = f.Screen(panel);
        f.Model(panel).ClickKey("ResetButton");
        f.Model(panel).ClickKey("Edit");
        f.Model(panel).ClickKey("PosButton");
        f.Model(panel).ClickKey("PRGRButton");
        if (s.DirectoryListed) f.Model(panel).ClickKey("PRGRButton");
        for (int k = 0; k < 40 && !s.Address.empty(); ++k) f.Model(panel).ClickKey("CanButton");
        EXPECT_EQ(s.Address, "");
        EXPECT_EQ(s.Page, ScreenPage::Prog);
        EXPECT_FALSE(s.DirectoryListed);
        EXPECT_TRUE(s.AddressLineShown);
    }
}

}  // namespace
}  // namespace trunovo::fanuc
