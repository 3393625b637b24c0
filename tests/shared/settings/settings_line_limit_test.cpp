// A machine type's settings files with a line far longer than any setting
// (a megabyte pasted into a value): each is refused whole with the message
// naming the file and the line, and nothing of it is taken; a line at the
// limit is still read.
#include "shared/settings/settings_line_limit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/machine/machine_file.h"
#include "shared/machine/machine_type_test_fixture.h"
#include "shared/tooling/tooling_file.h"

namespace trunovo::shared {
namespace {

TEST(SettingsLineLimit, AFileWithAnOversizedLineIsRefusedAndNamed) {
    const std::string huge(std::size_t{1} << 20, '7');
    struct FileCase {
        const char* file;
        std::vector<std::string> lines;  // the long value on line 2
        std::function<bool(MachineTypeFixture&)> load;
        std::function<std::string(const MachineTypeFixture&)> taken;  // what line 1 would set
    };
    const FileCase cases[] = {
        {"Mill.set",
         {"BilletLength  =123", "BilletWidth  =" + huge},
         [](MachineTypeFixture& f) { return LoadBilletSettings(f.DataFile("Mill"), f.Context); },
         [](const MachineTypeFixture& f) { return f.Machine.Settings.EditBilletLength; }},
        {"Mill.tlg",
         {"X axis shift =4", "Y axis shift =" + huge, "TOOLING NOV98"},
         [](MachineTypeFixture& f) { return ReadToolingFile(f.DataFile("Mill"), f.Context); },
         [](const MachineTypeFixture& f) { return f.Machine.Settings.EditXaxisShift; }},
        {"Mill.Mch",
         {"MAX SPINDLE SPEED=123", "X MAX=" + huge},
         [](MachineTypeFixture& f) { return LoadMachineType("Mill", f.Context); },
         [](const MachineTypeFixture& f) { return f.Config.MachineFileName; }},
    };
    for (const FileCase& t : cases) {
        SCOPED_TRACE(t.file);
        MachineTypeFixture f;
        f.WriteDataLines(t.file, t.lines);
        const std::string before = t.taken(f);
        EXPECT_FALSE(t.load(f));
        ASSERT_EQ(f.Shown.Texts.size(), 1u);
        EXPECT_EQ(f.Shown.Texts[0], f.Messages.Text(kMsgSettingsLineTooLong) + "  " +
                                        platform::RealPath(f.DataFile(t.file)) + "  (line 2)");
        EXPECT_EQ(t.taken(f), before);
    }

    // A line of exactly the limit is read.
    MachineTypeFixture f;
    const std::string atLimit = "BilletLength  =" + std::string(kLongestSettingsLine - 15, '1');
    ASSERT_EQ(atLimit.size(), kLongestSettingsLine);
    f.WriteDataLines("Mill.set", {atLimit, "BilletWidth  =55"});
    EXPECT_TRUE(LoadBilletSettings(f.DataFile("Mill"), f.Context));
    EXPECT_TRUE(f.Shown.Texts.empty());
    EXPECT_EQ(f.Machine.Settings.EditBilletWidth, "55");
}

}  // namespace
}  // namespace trunovo::shared
