// The naming rules of program files: new names and titles, the extension a
// saved name gets, names that may enter a memory path, the dialogs' filter
// lists, the control's folders and extension, and program text encodings.
#include "services/programs/program_file_names.h"

#include <gtest/gtest.h>

#include "services/programs/program_dialog_settings.h"

namespace trunovo::services {
namespace {

TEST(ProgramFileNames, NewProgramNameAndItsTitle) {
    // The two trailing blanks are part of the name itself, so code that compares or shows it has
    // to expect them.
    EXPECT_EQ(NewProgramFileName(".fnm"), "Untitled.fnm  ");
    // The title adds three blanks to the name's two.
    EXPECT_EQ(EditorTitleText(NewProgramFileName(".fnm")), "Untitled.fnm     ");
    EXPECT_EQ(EditorTitleText("/home/student/cncfiles/Fanuc0M/part1.fnm"), "part1.fnm   ");
    EXPECT_EQ(EditorTitleText("C:\\cncfiles\\Heid155\\12.HEI"), "12.HEI   ");
    EXPECT_EQ(EditorTitleText("Untitled"), "Untitled   ");
    // A path ending in a separator leaves an empty name, so just the three blanks remain.
    EXPECT_EQ(EditorTitleText("folder/"), "   ");
}

TEST(ProgramFileNames, SavedNameGetsTheExtensionOnlyWhenItsFileNameHasNoDot) {
    struct Case {
        const char* name;
        const char* saved;
    };
    // The dot is looked for after the last separator: parts.v2/prog has one in its folder but
    // still becomes parts.v2/prog.fnm. A closing dot as in prog. counts as one, and an empty file
    // name turns into a bare .fnm.
    for (const Case c : {Case{"prog", "prog.fnm"}, Case{"parts.v2/prog", "parts.v2/prog.fnm"},
                         Case{"C:\\parts.v2\\prog", "C:\\parts.v2\\prog.fnm"}, Case{"x.txt", "x.txt"},
                         Case{"/tmp/a.b/x.txt", "/tmp/a.b/x.txt"}, Case{"prog.", "prog."},
                         Case{"/tmp/dir/", "/tmp/dir/.fnm"}})
        EXPECT_EQ(WithDefaultExtension(c.name, ".fnm"), c.saved) << c.name;
}

TEST(ProgramFileNames, MemoryNamesMustBeOnePlainComponent) {
    for (const char* good : {"O0000", "00000", "1111", "O12%", "part one", "a.b"})
        EXPECT_TRUE(IsUsableProgramName(good)) << good;
    // Refused are the empty name, two dots in a row, either separator, and control characters, DEL
    // included, since the name becomes part of a path.
    for (const char* bad : {"", "..", "a/b", "a\\b", "..x", "x..", "O1\n", "\t1", "O1\x7F"})
        EXPECT_FALSE(IsUsableProgramName(bad)) << ::testing::PrintToString(std::string(bad));
    // The length is passed because the plain literal would end at the NUL and arrive as O1, which
    // is a usable name.
    EXPECT_FALSE(IsUsableProgramName(std::string("O1\0", 3)));
}

TEST(ProgramFileNames, QuestionTextTakesTheNameAtItsPlaceholder) {
    EXPECT_EQ(TextWithName("%s already exists. Overwrite it?", "/a/b.fnm"), "/a/b.fnm already exists. Overwrite it?");
    // Without a placeholder the name goes after the text and a blank, so the question still tells
    // which file it is about.
    EXPECT_EQ(TextWithName("Overwrite?", "b.fnm"), "Overwrite? b.fnm");
    // Only the first placeholder; the name's own "%s" is not expanded again.
    EXPECT_EQ(TextWithName("%s and %s", "x%s"), "x%s and %s");
}

TEST(ProgramFileNames, ProgramTextBecomesLatin1WithoutFailing) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // Text is decoded when all of it is valid UTF-8 and fits Latin-1; otherwise its bytes stay as
    // they are. For example C3 A9 gives (3 << 6) | 0x29 = 0xE9, while E2 82 AC is U+20AC, above
    // 0xFF, and is kept.
    const Case cases[] = {
        {"G01 X10\r\n", "G01 X10\r\n"},
        {"(caf\xC3\xA9)", "(caf\xE9)"},                   // UTF-8 within Latin-1
        {"\xEF\xBB\xBFG00", "G00"},                         // byte-order mark dropped
        {"(caf\xE9)", "(caf\xE9)"},                         // already Latin-1
        {"(\xE2\x82\xAC)", "(\xE2\x82\xAC)"},              // the euro sign has no Latin-1 form
        {"\xC3", "\xC3"},                                   // cut short
        {"\xC0\x80", "\xC0\x80"},                           // overlong
        {"\xED\xA0\x80", "\xED\xA0\x80"},                   // surrogate
        {std::string("\xFF\xFE\x00X", 4), std::string("\xFF\xFE\x00X", 4)},  // binary
        {"", ""},
        // A long ASCII text is taken as it stands; one character past its
        // first 60 000 ASCII bytes still makes it UTF-8 to decode.
        {std::string(60000, 'G') + "(\xC3\xA9)", std::string(60000, 'G') + "(\xE9)"},
        {"\xEF\xBB\xBF" + std::string(60000, 'G'), std::string(60000, 'G')},
        {std::string(60000, 'G') + "\xB0", std::string(60000, 'G') + "\xB0"},
    };
    // The trace shows at most 40 bytes, which keeps the 60 000-byte cases readable when they fail.
    for (const Case& c : cases)
        EXPECT_EQ(ProgramTextToLatin1(c.bytes), c.text) << ::testing::PrintToString(c.bytes.substr(0, 40));
}

TEST(ProgramFileNames, DialogFilterLists) {
    const auto& filters = ProgramFilters();
    ASSERT_EQ(filters.size(), 11u);
    EXPECT_STREQ(filters[0].OpenLabel, "Heiden(*.hei)");
    EXPECT_STREQ(filters[0].SaveLabel, "HeidenHain (*.hei)");
    EXPECT_STREQ(filters[1].OpenLabel, "Fanuc Mill(*.Fnm)");
    EXPECT_STREQ(filters[1].Mask, "*.fnm");
    EXPECT_STREQ(filters[3].SaveLabel, "Morrel  Mill(*.cnm)");
    EXPECT_STREQ(filters[5].SaveLabel, "HeidenHain IS0(*.iso)");
    // The .cnc programs are Siemens, Emco and punch ones alike.
    EXPECT_STREQ(filters[6].OpenLabel, "Cnc Files(*.cnc)");
    EXPECT_STREQ(filters[6].SaveLabel, "Cnc Files(*.cnc)");
    // The label and the mask are separate texts: this label reads *.* but the filter's mask is
    // *.nc.
    EXPECT_STREQ(filters[9].OpenLabel, "Euromac Files(*.*)");
    EXPECT_STREQ(filters[9].SaveLabel, "Euromac Files(*.nc)");
    EXPECT_STREQ(filters[9].Mask, "*.nc");
    EXPECT_STREQ(filters[10].OpenLabel, "All Files(*.*)");
    EXPECT_STREQ(filters[10].Mask, "*.*");

    // The list for opening has one mask more than the one for saving, the closing *.*.
    const auto open = SettingsFileMasks(true);
    const auto save = SettingsFileMasks(false);
    ASSERT_EQ(open.size(), 11u);
    ASSERT_EQ(save.size(), 10u);
    EXPECT_EQ(save.front(), "*.set");
    EXPECT_EQ(save.back(), "*.txt");
    EXPECT_EQ(open.back(), "*.*");
}

TEST(ProgramDialogSettings, FoldersAndExtensionOfEachControl) {
    using shared::ControlType;
    struct Case {
        ControlType type;
        bool metric;
        // Switches CNCGravik to .nc and the Euromac folder but leaves its memory folder alone; the
        // Siemens case sets it too, to show that another control ignores it.
        bool euromac;
        const char* extension;
        // Counts from 1: 2 means ProgramFilters()[1], whose mask is *.fnm, and 10 means the
        // Euromac entry at index 9.
        int filter;
        // For inches the program folder gets inches before the control's folder, while the memory
        // folder gets Inches after it; the spelling of a control's folder may differ between the
        // two as well.
        const char* folder;
        const char* memory;
    };
    const Case cases[] = {
        {ControlType::FanucMill1, true, false, ".fnm", 2, "/s/cncfiles\\Fanuc0M\\", "\\Fanuc0M\\"},
        {ControlType::FanucMill1, false, false, ".fnm", 2, "/s/cncfiles\\inches\\Fanuc0M\\", "\\Fanuc0M\\Inches\\"},
        {ControlType::FanucTurn1, true, false, ".fnl", 3, "/s/cncfiles\\Fanuc0T\\", "\\Fanuc0T\\"},
        {ControlType::Fanuc21iT, false, false, ".fnl", 3, "/s/cncfiles\\inches\\Fanuc21it\\",
         "\\Fanuc21iT\\Inches\\"},
        {ControlType::HeidenHain155, true, false, ".hei", 1, "/s/cncfiles\\Heid155\\", "\\Heid155\\"},
        {ControlType::HeidenHainISO1, true, false, ".iso", 6, "/s/cncfiles\\HeidIS0\\", "\\Heidis0\\"},
        {ControlType::CNCGravik, true, false, ".cnc", 7, "/s/cncfiles\\Gravik\\", "\\Gravik\\"},
        {ControlType::CNCGravik, true, true, ".nc", 10, "/s/cncfiles\\Euromac\\", "\\Gravik\\"},
        {ControlType::Siemens802DMill, true, true, ".cnc", 7, "/s/cncfiles\\Siemens 802D Mill\\",
         "\\Siemens 802D Mill\\"},
    };
    for (const Case& c : cases) {
        const ProgramDialogSettings s = ProgramDialogSettingsFor(c.type, c.metric, "/s", c.euromac);
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(s.DefaultExtension, c.extension);
        EXPECT_EQ(s.FilterIndex, c.filter);
        EXPECT_EQ(s.ProgramFolder, c.folder);
        EXPECT_EQ(s.ControlFolder, c.memory);
    }
    // The hidden items keep the defaults and have no folders.
    const ProgramDialogSettings morrel = ProgramDialogSettingsFor(ControlType::MorrelMill1, true, "/s", false);
    EXPECT_EQ(morrel.DefaultExtension, ".fnm");
    EXPECT_TRUE(morrel.ProgramFolder.empty());
    EXPECT_TRUE(morrel.ControlFolder.empty());
}

}  // namespace
}  // namespace trunovo::services
