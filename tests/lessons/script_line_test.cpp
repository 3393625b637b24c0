// The fields of a script line: prefix, message and default, each read from
// the cleaned line, with the Fanuc delimiters ")" and "(".
#include <gtest/gtest.h>

#include "lessons/script_line.h"
#include "shared/text/text_clean.h"

namespace trunovo::lessons {
namespace {

TEST(ScriptLine, PrefixMessageAndDefaultOfTheCleanedLine) {
    const services::LessonDelimiterPair fanuc{')', '('};
    struct Case {
        const char* line;
        const char* prefix;
        const char* message;
        const char* fallback;
    };
    const Case cases[] = {
        // The default follows the last "=", so an "=" inside the message
        // stays in the message.
        {"?[S] )Speed, e.g. S=1000(=1500", "S", "Speed, e.g. S=1000", "1500"},
        {"#[F]=200", "F", "", "200"},
        // The first closer stands before the opener: no message.
        {"?( )Program name(=demo", "", "", "demo"},
        {"?[X] (Enter X)=5", "X", "", "5"},
        // No "=": no default; the closer missing: no message.
        {"?[X] )Enter X(", "X", "Enter X", ""},
        {"?[X] )Enter X=4", "X", "", "4"},
        // Only the part from the first "]" gives the default.
        {"?[G=1] )Go(", "G=1", "Go", ""},
        // Blanks before the first bracket go; those after it stay.
        {"  ? [ Y ] )Rapid  to Y(= 20", " Y ", "Rapid  to Y", " 20"},
        {"]x[", "", "", ""},
    };
    for (const Case& k : cases) {
        const std::string cleaned = shared::CleanText(k.line);
        EXPECT_EQ(LinePrefix(cleaned), k.prefix) << k.line;
        EXPECT_EQ(LineMessage(cleaned, fanuc), k.message) << k.line;
        EXPECT_EQ(LineDefault(cleaned), k.fallback) << k.line;
    }
}

TEST(ScriptLine, NoDelimitersYetMeansNoLineHoldsAMessage) {
    const services::LessonDelimiterPair none = DelimitersOrNone(std::nullopt);
    EXPECT_EQ(none.Open, '\0');
    EXPECT_EQ(LineMessage("?[X] )Rapid(=1", none), "");
    const services::LessonDelimiterPair siemens = DelimitersOrNone(services::LessonDelimiterPair{'{', '}'});
    EXPECT_EQ(LineMessage("?[X] {Rapid to X}=1", siemens), "Rapid to X");
}

}  // namespace
}  // namespace trunovo::lessons
