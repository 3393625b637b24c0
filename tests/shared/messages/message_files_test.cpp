// The shipped message files hold every text the code cites.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "platform/text_file.h"
#include "shared/messages/message_table.h"

namespace trunovo::shared {
namespace {

std::vector<std::string> ShippedFile(const char* name) {
    const auto lines = platform::ReadTextLines(std::string(TRUNOVO_DATA) + "/messages/" + name);
    // A fatal assertion cannot be used in a function that returns a value. A missing file is
    // recorded as a failure here and the caller goes on with an empty list.
    EXPECT_TRUE(lines.has_value()) << name;
    return lines.value_or(std::vector<std::string>{});
}

// Every number the code cites as a message: the fixed tables, the named
// message constants (constexpr int kMsg<Purpose> = <number>;) and
// Text(<number>) calls.
std::set<int> NumbersUsedInCode() {
    std::set<int> out;
    for (int n : FixedTableMessageNumbers()) out.insert(n);
    // Matches a literal number only: ".Text( 595 )" yields 595, while a call that passes a
    // variable or goes through "->" is not seen. Messages used that way must be named by a
    // constant or stand in the fixed tables to be checked.
    const QRegularExpression call(QStringLiteral(R"(\.Text\(\s*(\d+)\s*\))"));
    // The spacing is part of the pattern. A constant written without the blanks around "=" or
    // split over two lines would drop out of the check unnoticed.
    const QRegularExpression constant(QStringLiteral(R"(constexpr int kMsg\w+ = (\d+);)"));
    QDirIterator it(QStringLiteral(TRUNOVO_TEST_DATA "/../src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        // Latin-1 gives every byte a character, so no source file can fail to decode, and both
        // patterns look for ASCII text only.
        const QString text = QString::fromLatin1(f.readAll());
        // Both patterns keep the number in their first group, so one loop can read either.
        for (const auto& re : {call, constant}) {
            auto m = re.globalMatch(text);
            while (m.hasNext()) out.insert(m.next().captured(1).toInt());
        }
    }
    return out;
}

TEST(MessageFiles, EveryMessageTheCodeUsesExistsAndIsNotEmpty) {
    MessageTable table;
    CaptionStore captions;
    table.MessageList = ShippedFile("Heiden.msg");
    // One title line and 731 pairs of comment and text make 1 + 2 x 731 = 1463 lines.
    ASSERT_GE(table.MessageList.size(), 1463u);
    table.BuildMessageTable(false, captions);
    const std::set<int> used = NumbersUsedInCode();
    // Two numbers that must be in the set. If it came back empty, the loop below would pass
    // without checking anything.
    EXPECT_TRUE(used.count(595));
    EXPECT_TRUE(used.count(286));
    for (int n : used) {
        // The range has to be checked first. Past the end, Text returns the fallback "Message n",
        // which is not empty and would hide the missing message.
        ASSERT_LT(n, table.Count()) << n;
        EXPECT_FALSE(table.Text(n).empty()) << "message " << n;
    }
}

TEST(MessageFiles, MaintenanceCommentsNameTheMessageThatFollows) {
    const auto lines = ShippedFile("Heiden.msg");
    for (std::size_t k = 1; 2 * k < lines.size(); ++k) EXPECT_EQ(lines[2 * k - 1], "#" + std::to_string(k));
}

TEST(MessageFiles, MenuTextFileHoldsAllSectionHeadersInOrder) {
    const auto lines = ShippedFile("Trunovo.msg");
    const char* headers[] = {"FILE MENU",
                             "EDIT MENU",
                             "SELECT MODE MENU",
                             "TOOLPATH MENU",
                             "SCALE MENU",
                             "OPTIONS MENU",
                             "TOOLING MENU",
                             "CONTROL TYPE MENU",
                             "RS232 COMMS MENU",
                             "MORREL MACHINE MENU",
                             "TOOLING OPTIONS1 MENU",
                             "MACHINE SETTINGS MENU",
                             "BILLET SETTINGS MENU",
                             "TOOL OFFSETS MENU",
                             "NEW MESSAGES 14/02/98",
                             "COMBOBOX MODE 5/4/98",
                             "HINT MESSAGES 5/4/98",
                             "FORM TITLES 5/4/98",
                             "COM PORT MENU 5/4/98",
                             "CYCLE DEF MENU 5/4/98",
                             "MENU OPTIONS 6/4/98",
                             "NEW MESSAGES 7/4/98",
                             "NEW TURNING MESSAGES 7/5/99",
                             "NEW MESSAGES 26/06/99",
                             "G AND M CODE INFO FORM"};
    std::size_t from = 0;
    for (const char* header : headers) {
        // Each search starts on the line after the previous hit, so a header that exists but
        // stands too early is reported as missing. The comparison is case-sensitive, unlike the
        // matching in ApplyMenuTexts.
        const auto it = std::find_if(lines.begin() + static_cast<long>(from), lines.end(),
                                     [&](const std::string& l) { return l.find(header) != std::string::npos; });
        // Stops the test here, since the next line would otherwise compute a start position from
        // the end iterator.
        ASSERT_NE(it, lines.end()) << header;
        from = static_cast<std::size_t>(it - lines.begin()) + 1;
    }

    // Applied in both machine kinds, the file fills the captions it names.
    MessageTable table;
    CaptionStore captions;
    int mode = 3;
    ApplyMenuTexts(lines, true, table, captions, mode);
    // The mode section stands ahead of the June section in the file, so the selection of 3 has to
    // survive both.
    EXPECT_EQ(mode, 3);
    // The keys are spread over several forms, so a section that is skipped or read at the wrong
    // distance is likely to leave one of them unset or empty.
    for (const char* key : {"TmainForm.File1", "TmainForm.Quit1", "TmainForm.ControlType1", "TmainForm.FanucTurn1",
                            "TOptionTabDlg.ToolGRid.col8", "TCrtForm.DatumZ", "TComPortOptions.Cancel",
                            "TCycleDefForm.CycleDefMcodePanel", "TGandMCodeForm", "TGandMCodeForm.CurrentGcodeLabel",
                            "TGandMCodeForm.ProgrammingMode.item1", "TGandMCodeForm.RadialMove"}) {
        const auto text = captions.Get(key);
        ASSERT_TRUE(text.has_value()) << key;
        EXPECT_FALSE(text->empty()) << key;
    }
}

}  // namespace
}  // namespace trunovo::shared
