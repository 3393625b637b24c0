// The syntax check against a small rule file of its own, in the C locale and
// in a locale that writes numbers with a comma: the rule file, the program
// and the error texts read the same in both, except the separator of the
// limits, which follows the system.
#include "app/editor/syntax_check.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "shared/machine/machine_type_context.h"
#include "shared/text/syntax_checker.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

constexpr const char* kCheckRules =
    "Rules of the syntax tests.\r\n"
    "[GCODE]=G00\r\n[GROUPNO]=1\r\n"
    "[PREFIX]=N\r\nNUMTYPE=INTEGER\r\nREQUIRED\r\nMIN=0\r\nMAX=99999\r\n[ENDPREFIX]\r\n"
    "[PREFIX]=X\r\nNUMTYPE=REAL\r\nMIN=-999\r\nMAX=999\r\n[ENDPREFIX]\r\n"
    "[ENDGCODE]\r\n"
    "[GCODE]=G01\r\n[GROUPNO]=1\r\n[TOOLTYPE]=ES\r\n"
    "[PREFIX]=N\r\nNUMTYPE=INTEGER\r\nREQUIRED\r\nMIN=0\r\nMAX=99999\r\n[ENDPREFIX]\r\n"
    "[PREFIX]=X\r\nNUMTYPE=REAL\r\nMIN=-999\r\nMAX=999\r\n[ENDPREFIX]\r\n"
    "[PREFIX]=F\r\nNUMTYPE=INTEGER\r\nMIN=1\r\nMAX=5000\r\n[ENDPREFIX]\r\n"
    "[PREFIX]=M\r\nNUMTYPE=NULL\r\n[ENDPREFIX]\r\n"
    "[ENDGCODE]\r\n"
    "[GCODE]=G28\r\n[GROUPNO]=50\r\n[ENDGCODE]\r\n"
    "[GCODE]=G81\r\n[GROUPNO]=9\r\n"
    "[PREFIX]=Y\r\nNUMTYPE=INTEGER\r\nMIN=-999\r\nMAX=999\r\n[ENDPREFIX]\r\n"
    "[ENDGCODE]\r\n";

// A locale that writes "1,5": built once from the system's locale sources
// into a folder of the test's own, since none may be installed.
class CommaLocale {
public:
    static bool Use() {
        static const CommaLocale built;
        if (!built.ok_) return false;
        setenv("LOCPATH", built.dir_.Path().c_str(), 1);
        return std::setlocale(LC_NUMERIC, kName) != nullptr && std::localeconv()->decimal_point[0] == ',';
    }

private:
    static constexpr const char* kName = "de_DE.UTF-8";
    CommaLocale() {
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                         QString::fromStdString(dir_.File(kName))});
        ok_ = localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit &&
              localedef.exitCode() <= 1;
    }
    testing::TempFolder dir_;
    bool ok_ = false;
};

struct Locale {
    const char* name;
    char separator;
};

class SyntaxCheck : public ::testing::TestWithParam<Locale> {
protected:
    void SetUp() override {
        if (GetParam().separator == ',' && !CommaLocale::Use()) GTEST_SKIP() << "no comma locale could be built";
        shared::CaptionStore captions;
        ASSERT_TRUE(messages.LoadMessageList(TRUNOVO_DATA "/messages/Heiden.msg"));
        messages.BuildMessageTable(false, captions);

        dir.WriteBytes("SyntaxChecker/Milling/Test.cfg", kCheckRules);
        const std::string folder = shared::SyntaxCheckerFolder(dir.Path(), config, control);
        shared::FillSyntaxCheckerList(machine.Syntax, folder);
        shared::LoadSyntaxCheckerConfig("test", machine.Syntax, folder);
        ASSERT_EQ(machine.Syntax.GcodeCfgCount(), 4);
        machine.Tools.SetCell(3, 1, "ENDMILL");
        machine.Tools.SetCell(4, 1, "DRILL");
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }

    SyntaxChecker Checker(bool useNblocks = false, std::string lineEnd = "%") {
        return SyntaxChecker(machine.Syntax, machine.Tools, control, messages, messenger,
                             {useNblocks, std::move(lineEnd), GetParam().separator});
    }
    std::string Msg(int n) const { return messages.Text(n); }
    // The limit text with the locale's separator.
    std::string Sep(std::string text) const {
        for (char& c : text)
            if (c == '.') c = GetParam().separator;
        return text;
    }

    testing::TempFolder dir;
    shared::ConfigurationState config;
    shared::ControlSelection control;
    shared::MachineTypeState machine;
    shared::MessageTable messages;
    shared::RecordingMessenger messenger;
};

TEST_P(SyntaxCheck, OneLineAgainstTheRules) {
    struct Case {
        const char* line;
        std::string fault;  // empty: the line passes
    };
    const Case cases[] = {
        {"G00 G01 X10", "Duplicate G code group"},
        {"G28 G00", "Only one G code allowed G28"},
        {"G00 G28", "Only one G code allowed G28"},
        {"G28", ""},
        {"G01 X1000.5", "X " + Msg(581) + "  " + Sep("999.000")},
        {"G01 X1000,5", "X " + Msg(581) + "  " + Sep("999.000")},
        {"G01 X-999.5", "X " + Msg(582) + "  " + Sep("-999.000")},
        {"G01 X999", ""},
        {"G01 X10,5", ""},
        {"G81 Y1000", "Y " + Msg(581) + "  999"},
        {"G01 X10 F1.5", "F " + Msg(659)},
        // The last fault found is the one named.
        {"G01 X10 F0.5", "F " + Msg(582) + "  1"},
        {"G01 X10 X20", "X  " + Msg(596)},
        {"G01 X F100", "X  " + Msg(597)},
        // A word without a value type is never looked at.
        {"G01 X10 M M", ""},
        {"X10 Y20000", ""},
        {"G02 X5000", ""},
        // A "G" in a comment is no code of the line: the control never
        // reads it (it used to count, and "O0200 (ROUGH WITH G71)" was a
        // G71 block without its N word).
        {"G01 X10 (G00 FIRST)", ""},
        {"O0200 (ROUGH WITH G00)", ""},
        // Only a capital starts a code.
        {"g00 g01", ""},
        // The comment is not read for words.
        {"G01 X10 (X20000)", ""},
        {"G01 X10 [X5]", ""},
        // The line-end character is dropped before the check.
        {"G01 X10%", ""},
        {"G01 X10 T3", ""},
        {"G01 X10 T4", Msg(583) + "  D  ES"},
        {"G01 X10 T7", Msg(583) + "    ES"},
        {"G00 X10 T4", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SyntaxChecker checker = Checker();
        EXPECT_EQ(checker.CheckLine(c.line), !c.fault.empty());
        if (!c.fault.empty()) {
            EXPECT_EQ(checker.SyntaxErrorText, c.fault);
        }
    }
    EXPECT_TRUE(messenger.Texts.empty());
}

TEST_P(SyntaxCheck, UseNBlocksReportsAMissingRequiredNumberOnly) {
    SyntaxChecker off = Checker(false);
    EXPECT_FALSE(off.CheckLine("G01 X10"));
    SyntaxChecker on = Checker(true);
    EXPECT_TRUE(on.CheckLine("G01 X10"));
    EXPECT_EQ(on.SyntaxErrorText, "N  " + Msg(580));
    EXPECT_FALSE(on.CheckLine("N10 G01 X10"));
    // A required word other than N is never reported missing, and a line
    // without codes is never checked.
    EXPECT_FALSE(on.CheckLine("X10"));
    EXPECT_TRUE(on.CheckLine("N100000 G01 X10"));
    EXPECT_EQ(on.SyntaxErrorText, "N " + Msg(581) + "  99999");
}

TEST_P(SyntaxCheck, AValueThatIsNoNumberIsReportedAndMakesItsLineFaulty) {
    for (const char* line : {"G01 X1.2.3", "G01 X10 F-", "G01 X10&"}) {
        SCOPED_TRACE(line);
        messenger.Texts.clear();
        SyntaxChecker checker = Checker();
        EXPECT_TRUE(checker.CheckLine(line));
        ASSERT_EQ(messenger.Texts.size(), 1u);
        EXPECT_EQ(checker.SyntaxErrorText, messenger.Texts[0]);
    }
    // Without a line-end character to drop, the "%" is part of the value.
    SyntaxChecker keeps = Checker(false, "");
    EXPECT_TRUE(keeps.CheckLine("G01 X10%"));
}

TEST_P(SyntaxCheck, AProgramStopsAtItsFirstFaultyLine) {
    SyntaxChecker checker = Checker();
    EXPECT_EQ(checker.CheckLines({"G00 X10", "", "G01 X2000", "G00 G01"}), 2);
    EXPECT_EQ(checker.SyntaxErrorText, "X " + Msg(581) + "  " + Sep("999.000"));
    EXPECT_EQ(checker.CheckLines({"G00 X10", "G01 X20 F100", "M30"}), std::nullopt);
    EXPECT_EQ(checker.SyntaxErrorText, "");
    EXPECT_EQ(checker.CheckLines({}), std::nullopt);
}

// The run names G20/G21 on a Fanuc mill when they name units other than
// the machine's, and G41/G42 on a Fanuc lathe (it has no nose-radius
// compensation); the check names the first such line, with the run's
// words, when no line is faulty.
TEST_P(SyntaxCheck, NamesTheFirstCodeTheRunPassesOver) {
    using shared::ControlType;
    struct Case {
        const char* name;
        ControlType control;
        bool metric;
        std::vector<std::string> program;
        std::optional<int> line;
        std::string note;
    };
    const Case cases[] = {
        {"G20 on a metric 0M", ControlType::FanucMill1, true, {"G00 X10", "G20 G01 X5 F100", "G20"}, 1,
         Msg(783) + " G20"},
        {"G21 on a metric 0M", ControlType::FanucMill1, true, {"G21 G00 X10", "G01 X5 F100"}, std::nullopt, ""},
        {"G21 on an inch 21i-M", ControlType::Fanuc21iM, false, {"G00 X10", "g21"}, 1, Msg(783) + " G21"},
        {"G20 on an inch 0M", ControlType::FanucMill1, false, {"G020 G00 X10"}, std::nullopt, ""},
        {"in a comment", ControlType::FanucMill1, true, {"G00 X10 (G20 IS INCH)"}, std::nullopt, ""},
        {"G42 on the 0T", ControlType::FanucTurn1, true, {"G00 X40", "G42 G01 X20 F100", "G41 X30"}, 1,
         Msg(784) + " G42"},
        {"G41 on the 21i-T", ControlType::Fanuc21iT, false, {"G41 G01 X20 F100"}, 0, Msg(784) + " G41"},
        {"G42 on a mill", ControlType::FanucMill1, true, {"G42 G01 X20 F100"}, std::nullopt, ""},
        {"G20 on the Siemens mill", ControlType::Siemens802DMill, true, {"G20 G01 X20 F100"}, std::nullopt, ""},
        // Codes that set or shift coordinates where the control or the
        // machine does not: G92 on a mill without "USE G54", G52 on the 0M,
        // G10 and G52 on a lathe.
        {"G92 on the shipped 0M", ControlType::FanucMill1, true, {"G00 X10", "G92 X0 Y0"}, 1, Msg(813) + " G92"},
        {"G52 on the 0M", ControlType::FanucMill1, true, {"g52 x5."}, 0, Msg(813) + " G52"},
        {"G52 on the 21i-M", ControlType::Fanuc21iM, true, {"G52 X5."}, std::nullopt, ""},
        {"G10 on the 0T", ControlType::FanucTurn1, true, {"G00 X10", "G10 P1 X10."}, 1, Msg(813) + " G10"},
        {"G52 on the 21i-T", ControlType::Fanuc21iT, true, {"G52 X10."}, 0, Msg(813) + " G52"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.Checked = c.control;
        SyntaxChecker checker(machine.Syntax, machine.Tools, control, messages, messenger,
                              {false, "%", GetParam().separator, c.metric});
        EXPECT_EQ(checker.CheckLines(c.program), std::nullopt);
        EXPECT_EQ(checker.NoteLine, c.line);
        EXPECT_EQ(checker.NoteText, c.note);
        EXPECT_EQ(checker.SyntaxErrorText, "");
    }
    // With the machine's datum option G92 is the preset: nothing to name.
    control.Checked = ControlType::FanucMill1;
    {
        SyntaxChecker checker(machine.Syntax, machine.Tools, control, messages, messenger,
                              {false, "%", GetParam().separator, true, true});
        EXPECT_EQ(checker.CheckLines({"G92 X0 Y0"}), std::nullopt);
        EXPECT_EQ(checker.NoteLine, std::nullopt);
    }
    // A fault is named and the note is not.
    control.Checked = ControlType::FanucMill1;
    SyntaxChecker checker = Checker();
    EXPECT_EQ(checker.CheckLines({"G20", "G00 G01"}), 1);
    EXPECT_EQ(checker.SyntaxErrorText, "Duplicate G code group");
    EXPECT_EQ(checker.NoteLine, std::nullopt);
    EXPECT_EQ(checker.NoteText, "");
}

// The Siemens 802D Mill's keyed words ("RND=8", "CHF=5", "CR=40", "I1=30")
// are no address words: their N is no second block number, their F no feed.
// Its unnumbered lines after a label (the label and contour sections) and
// those of a sub-program (M17) need no N word; its main program's do.
TEST_P(SyntaxCheck, TheSiemensMillsKeyedWordsAndSectionsAreItsOwn) {
    control.Checked = shared::ControlType::Siemens802DMill;
    struct Case {
        const char* line;
        std::string fault;
    };
    const Case lines[] = {
        {"N60 G01 X90 RND=8 F400", ""},
        {"N70 G01 X90 CHF=5", ""},
        {"N80 G01 X90 CHF=5 F100 ; FEED", ""},
        {"N90 G01 X10 I1=30 J1=50 F100", ""},
        {"N100 G01 X90 RNDM=2 RND=8 F400", ""},
        // A keyed word hides no fault of the block's own words.
        {"N60 G01 X2000 RND=8", "X " + Msg(581) + "  " + Sep("999.000")},
        {"N60 G01 X90 RND=8 F1.5", "F " + Msg(659)},
        {"N60 N70 G01 X90", "N  " + Msg(596)},
    };
    for (const Case& c : lines) {
        SCOPED_TRACE(c.line);
        SyntaxChecker checker = Checker(true);
        EXPECT_EQ(checker.CheckLine(c.line), !c.fault.empty());
        EXPECT_EQ(checker.SyntaxErrorText, c.fault);
    }

    SyntaxChecker checker = Checker(true);
    // The main program's blocks are numbered; the sections after it need not be.
    EXPECT_EQ(checker.CheckLines({"N10 G00 X10", "N20 SQUARE P1", "N30 M30", "", "SQUARE:", "G01 X20 F100",
                                  "G01 X30", "M2"}),
              std::nullopt);
    EXPECT_EQ(checker.CheckLines({"N10 G00 X10", "G01 X20 F100", "N30 M30", "SQUARE:", "G01 X30", "M2"}), 1);
    EXPECT_EQ(checker.SyntaxErrorText, "N  " + Msg(580));
    // A sub-program file, which returns with M17.
    EXPECT_EQ(checker.CheckLines({"; L10", "G00 X20", "G01 X30 F100", "M17"}), std::nullopt);
    // Anywhere else a label's ":" is a Fanuc program number, and the N is
    // asked for.
    control.Checked = shared::ControlType::FanucMill1;
    SyntaxChecker fanuc = Checker(true);
    EXPECT_EQ(fanuc.CheckLines({":1000", "G00 X20", "M17"}), 1);
}

TEST_P(SyntaxCheck, CollectsTheCodesWithTheGroupOfTheLastEqualEntry) {
    machine.Syntax.GcodeCfgTable.push_back(machine.Syntax.GcodeCfgTable[0]);
    machine.Syntax.GcodeCfgTable.back().GroupNo = "7";
    SyntaxChecker checker = Checker();
    checker.CollectLineGCodes("G00G1X5G2(G)G");
    EXPECT_EQ(checker.LineGCodes, (std::vector<std::string>{"G00", "G1", "G2", "G", "G"}));
    EXPECT_EQ(checker.LineGCodeGroups, (std::vector<std::string>{"7", "0", "0", "0", "0"}));
}

TEST_P(SyntaxCheck, AnEntryCountingMoreWordsThanItHoldsReadsTheWordsItHas) {
    machine.Syntax.GcodeCfgTable[1].PrefixCount = 9;
    SyntaxChecker checker = Checker();
    EXPECT_TRUE(checker.CheckLine("G01 X1000"));
    EXPECT_EQ(checker.SyntaxErrorText, "X " + Msg(581) + "  " + Sep("999.000"));
}

INSTANTIATE_TEST_SUITE_P(Locales, SyntaxCheck, ::testing::Values(Locale{"C", '.'}, Locale{"Comma", ','}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trunovo::app
