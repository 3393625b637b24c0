// The running numbers of the automatic tool paths' names.
#include <gtest/gtest.h>

#include "design/autopath/toolpath_names.h"

namespace trunovo::design {
namespace {

TEST(ToolpathNamesTest, TheNumberIsOneMoreThanTheLargestAfterThePrefix) {
    struct Case {
        std::vector<std::string> Entries;
        std::string Expected;
    };
    const Case cases[] = {
        {{}, "Outside Profile 1"},
        {{"Outside Profile 1", "Outside Profile 3"}, "Outside Profile 4"},
        // The prefix is found whatever its letter case.
        {{"OUTSIDE PROFILE 7", "outside profile 2"}, "Outside Profile 8"},
        // Other prefixes and names without a number after the prefix do not
        // count; a blank ends the prefix, so "Profile 9" of another name
        // cannot be read as ours.
        {{"Inside Profile 9", "Outside Finish Profile 5", "Outside Profile x", "Outside Profile "},
         "Outside Profile 1"},
        // Only the digits right after the prefix make the number.
        {{"Outside Profile 12b", "Outside Profile 4"}, "Outside Profile 13"},
        // A number too large for any counter stops growing.
        {{"Outside Profile 99999999999999999999"}, "Outside Profile 999999999"},
    };
    for (const Case& c : cases) {
        ListChoice list{c.Entries, -1};
        EXPECT_EQ(NextToolpathNumberName(list, "Outside Profile "), c.Expected) << ::testing::PrintToString(c.Entries);
    }
}

TEST(ToolpathNamesTest, TheNameIsWrittenWhereCreateToolpathTakesIt) {
    shared::CuttingData cutting;
    shared::RecordingMessenger messages;
    shared::MachineState machine;
    shared::ConfigurationState config;
    shared::ControlSelection control;
    DesignModel model{{cutting, messages, machine, config, control}};
    model.Paths.ToolPathListBox.Items = {"Inside Profile 2"};
    NextToolpathName(model, "Inside Profile ");
    EXPECT_EQ(model.Paths.ToolPathedit, "Inside Profile 3");
}

}  // namespace
}  // namespace trunovo::design
