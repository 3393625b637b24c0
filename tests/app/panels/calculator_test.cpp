// The calculator keypad: left-to-right evaluation with its display grouping,
// the refusals that beep, the errors, and where OK puts the display.
#include "app/panels/calculator.h"

#include <gtest/gtest.h>

namespace trunovo::app {
namespace {

// Presses the keys of the text: digits, ".", "+", "-", "*", "/", "=" and
// "C" for CL.
void Press(Calculator& calc, const std::string& keys) {
    for (char k : keys) {
        switch (k) {
            case '.': calc.BtnDotClick(); break;
            case '+': calc.BtnPlusClick(); break;
            case '-': calc.BtnMinusClick(); break;
            case '*': calc.BtnMultClick(); break;
            case '/': calc.BtnDivClick(); break;
            case '=': calc.BtnEqClick(); break;
            case 'C': calc.BtnClearClick(); break;
            // Any other character counts as a digit key, its value being its distance from '0':
            // '7' gives 7, but a space would give -16, outside 0 to 9, and such a key beeps.
            default: calc.Btn0Click(k - '0'); break;
        }
    }
}

TEST(Calculator, KeySequences) {
    struct Case {
        const char* keys;
        std::string display;
        int beeps;
    };
    // Operators apply in the order typed, so 2+3*4 gives 20, not 14. Brackets appear only where
    // ordinary precedence would read the display otherwise: 2*3+4/2 is shown as (2*3+4)/2, which
    // is 10/2 = 5, while 12/4-1 needs none.
    const Case cases[] = {
        {"2+3*4", "(2+3)*4", 0},
        {"2+3*4=", "20.000", 0},
        {"12/4-1", "12/4-1", 0},
        {"12/4-1=", "2.000", 0},
        {"2*3+4/2", "(2*3+4)/2", 0},
        {"2*3+4/2=", "5.000", 0},
        {"+", "", 1},
        {"1..2", "1.2", 1},
        {"1.5+.5=", "2.000", 0},
        {"5/0=", "E", 1},
        {"5/0+", "E", 1},
        {"0/0=", "E", 1},
        // After a result a digit starts afresh; an operator clears and beeps.
        {"7=8", "8", 0},
        {"7=+", "", 1},
        {"7==", "", 1},
        {"5/0=3", "3", 1},
        {"12C3", "3", 0},
        {"123456789*1000=", "1.2345679e+11", 0},
        {"1/3=", "0.333", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case gets its own counter and calculator, so an error or a shown result cannot
        // carry over into the next case.
        int beeps = 0;
        Calculator calc([&] { ++beeps; });
        Press(calc, c.keys);
        EXPECT_EQ(calc.Display(), c.display);
        EXPECT_EQ(beeps, c.beeps);
    }
}

TEST(Calculator, AnOperatorWithoutANumberChangesNothing) {
    int beeps = 0;
    Calculator calc([&] { ++beeps; });
    Press(calc, "4*");
    // The minus comes straight after the multiply sign, with no number typed between. It is
    // refused and does not replace the pending operator, so the 2 typed later still gives 4*2 = 8.
    Press(calc, "-");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(calc.Display(), "4*");
    EXPECT_EQ(calc.PendingOperator(), '*');
    EXPECT_EQ(calc.Accumulator(), 4.0);
    Press(calc, "2=");
    EXPECT_EQ(calc.Display(), "8.000");
}

TEST(Calculator, AResultBeyondADoubleIsAnErrorAndClears) {
    int beeps = 0;
    Calculator calc([&] { ++beeps; });
    // 39 factors of 1e8 (the nearest single) pass the largest double.
    std::string keys = "99999999";
    // With the factor already in the text these make 39. 38 factors come to about 1e304 and still
    // fit; the last takes the product to about 1e312, past the limit of about 1.8e308.
    for (int i = 0; i < 38; ++i) keys += "*99999999";
    Press(calc, keys + "=");
    EXPECT_EQ(calc.Display(), "E");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(calc.Accumulator(), 0.0);
    // A blank stands for no pending operator.
    EXPECT_EQ(calc.PendingOperator(), ' ');
    EXPECT_TRUE(calc.NumberText().empty());
}

TEST(Calculator, ADigitKeyOtherThanADigitBeeps) {
    int beeps = 0;
    Calculator calc([&] { ++beeps; });
    // The nearest values outside 0 to 9, one on each side.
    calc.Btn0Click(10);
    calc.Btn0Click(-1);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(calc.Display(), "");
}

TEST(Calculator, ResultsUseTheSystemsSeparator) {
    Calculator calc(nullptr, ',');
    Press(calc, "1.5+1=");
    EXPECT_EQ(calc.Display(), "2,500");
    // Typed points stay points; the number reads the same.
    Press(calc, "2.5*2");
    EXPECT_EQ(calc.Display(), "2.5*2");
}

struct RecordingCalculatorHost final : CalculatorHost {
    int LevelGroup() const override { return level; }
    void SetEditData(const std::string& text) override { editData.push_back(text); }
    void AppendToProgram(const std::string& text) override { program += text; }
    int level = 0;
    std::vector<std::string> editData;
    std::string program = "G01 X";
};

TEST(Calculator, OkFillsTheDataEntryFieldAtTheWritingLevelAndAppendsElsewhere) {
    RecordingCalculatorHost host;
    Calculator calc(nullptr);
    Press(calc, "6*7=");
    // The level is still 0 here, so the result goes onto the end of the program text and stays on
    // the display.
    calc.SpeedButton1Click(host);
    EXPECT_EQ(host.program, "G01 X42.000");
    EXPECT_EQ(calc.Display(), "42.000");
    EXPECT_TRUE(calc.ResultShown());

    host.level = 2;
    calc.SpeedButton1Click(host);
    // A single entry also shows that the first OK, at level 0, put nothing in the field.
    EXPECT_EQ(host.editData, (std::vector<std::string>{"42.000"}));
    EXPECT_EQ(calc.Display(), "");
    EXPECT_FALSE(calc.ResultShown());
    EXPECT_EQ(host.program, "G01 X42.000");
}

}  // namespace
}  // namespace trunovo::app
