/*
 * Checks the helpers that strip, space and cut program text, and two that split a file path.
 * CleanText, RemoveBlanks and TrimLeadingBlanks take out blanks to different degrees, while
 * CleanProgramLine goes the other way and sets words apart. TextAfterPrefix and ValueAfterEquals
 * return text only, so their result does not say whether the key was there.
 */
#include "shared/text/text_clean.h"

#include <gtest/gtest.h>

#include "shared/settings/file_name_parts.h"

namespace trunovo::shared {
namespace {

// CleanText stops removing blanks at the first opening bracket and does not start again after the
// closing one: "A B [C D] E F" keeps the blanks around E as well.
TEST(TextClean, BlankRemoval) {
    struct Case {
        const char* text;
        const char* cleaned;      // CleanText
        const char* noBlanks;     // RemoveBlanks and CleanTextB
        const char* leadTrimmed;  // TrimLeadingBlanks
    } cases[] = {
        {" G01 X 10 (A B)", "G01X10(A B)", "G01X10(AB)", "G01 X 10 (A B)"},
        {"A B [C D] E F", "AB[C D] E F", "AB[CD]EF", "A B [C D] E F"},
        {"X 1 ) Y 2", "X1)Y2", "X1)Y2", "X 1 ) Y 2"},  // only "(" and "[" keep blanks
        {"\tX 1", "\tX1", "\tX1", "\tX 1"},            // a tab is no blank
        {"   ", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CleanText(c.text), c.cleaned) << c.text;
        EXPECT_EQ(RemoveBlanks(c.text), c.noBlanks) << c.text;
        EXPECT_EQ(CleanTextB(c.text), c.noBlanks) << c.text;
        EXPECT_EQ(TrimLeadingBlanks(c.text), c.leadTrimmed) << c.text;
    }
}

// A letter outside the brackets gets a blank in front unless it starts the line or already has
// one. "*" and ";" get one on both sides, without doubling it before the next word. The inside
// runs from the first "(" to the first ")", and a line of one character comes back empty.
TEST(TextClean, CleanProgramLineSpacesTheWords) {
    struct Case {
        const char* line;
        bool heidenhainIso;
        const char* shown;
    } cases[] = {
        {"G01X10Y5", false, "G01 X10 Y5"},
        {"G01 X10 Y5", false, "G01 X10 Y5"},       // blanks already there stay
        {"X", false, ""},                            // shorter than 2
        {"", false, ""},
        {"G01X10(ABC DEF)Y5", false, "G01 X10(ABC DEF) Y5"},
        {"ABC)DEF", false, "ABC) D E F"},           // no "(": inside up to the first ")"
        {"G01(X10", false, "G01( X10"},              // "(" without ")": nothing is inside
        {"G01)X(Y", false, "G01) X( Y"},             // ")" before "(": nothing is inside
        {"X1*Y2;Z", false, "X1 * Y2 ; Z"},
        {"G01\xC4", false, "G01 \xC4"},              // 8-bit characters count as letters
        {"G79 P01+2", true, "G79 P01 +2"},           // the Heidenhain ISO parameter word
        {"G79 P01+2", false, "G79 P01+2"},
        {"P01+2", true, "P01 +2"},
        {"P01 +2", true, "P01 +2"},
    };
    for (const auto& c : cases) EXPECT_EQ(CleanProgramLine(c.line, c.heidenhainIso), c.shown) << c.line;
}

// The prefix is searched for, not expected at the start. When it is absent, its length is taken as
// a position counted from 1: "CR=" has three characters, so "ABCDE" is read from its third, giving
// "CDE".
TEST(TextClean, PrefixAndEqualsReaders) {
    struct Case {
        const char* prefix;
        const char* text;
        const char* rest;
    } cases[] = {
        {"D3=", "D3=5", "5"},
        {"=", "KEY = Value", " Value"},
        {"CR=", "ABCDE", "CDE"},  // absent: from the prefix's length
        {"", "ABC", "ABC"},
        {"LONGER", "ABC", ""},
        {"X", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextAfterPrefix(c.prefix, c.text), c.rest) << c.text;

    // The text after the first "=" is upper-cased and loses its blanks, except in the bracketed
    // part, as with CleanText.
    EXPECT_EQ(ValueAfterEquals("Machine = Mill one (A b)"), "MILLONE(A B)");
    EXPECT_EQ(ValueAfterEquals("a=b=c"), "B=C");
    EXPECT_EQ(ValueAfterEquals("no key"), "");
    EXPECT_EQ(ValueAfterEquals("k=\xe4"), "\xe4");  // only a-z are upper-cased
    // Each comma is replaced without a check that the text is a number.
    EXPECT_EQ(CommaToPoint("1,5,,6"), "1.5..6");
}

// The name ends at the first dot after the last separator, so "Mill.v2.Mch" gives "Mill" and
// ".Hidden" gives nothing, while a dot in a folder does not count. Both separators are accepted,
// even mixed, and the folder keeps its closing one, so a name can be appended directly.
TEST(FileNameParts, SplitFolderAndBaseName) {
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
    } cases[] = {
        {"\\Metric\\Machine Tools\\Milling\\Milling.Mch", "Milling", "\\Metric\\Machine Tools\\Milling\\"},
        {"metric/tools/Mill.v2.Mch", "Mill", "metric/tools/"},
        {"a\\b/c.txt", "c", "a\\b/"},
        {"\\dir.x\\Billet", "Billet", "\\dir.x\\"},  // a name without "." is taken whole
        {"Billet", "Billet", ""},
        {"dir\\", "", "dir\\"},
        {".Hidden", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
    }
}

}  // namespace
}  // namespace trunovo::shared
