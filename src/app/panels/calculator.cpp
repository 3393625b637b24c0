/*
 * Builds a sum key by key, keeping the typed number, the accumulator and the display text side by
 * side. An operator key applies the operator pressed before it and then waits as the pending one,
 * which gives strict left-to-right evaluation. Equals is such a step too, after which the display
 * is replaced by the result. Once a result or an error is shown, the next digit, point or operator
 * key clears everything first.
 */
#include "app/panels/calculator.h"

#include <cmath>

#include "app/panels/display_number.h"
#include "shared/messages/messenger.h"
#include "shared/text/number_parse.h"

namespace trunovo::app {

namespace {
// The number text holds only digits and at most one point; a lone point
// reads as 0 without a report.
double NumberOf(const std::string& text) {
    // Takes up whatever the parser reports, so no message reaches the operator.
    shared::RecordingMessenger quiet;
    return shared::TextToFloat(text, quiet);
}
}  // namespace

Calculator::Calculator(std::function<void()> beep, char decimalSeparator)
    : beep_(std::move(beep)), separator_(decimalSeparator) {}

void Calculator::BtnClearClick() {
    numberText_.clear();
    pointTyped_ = false;
    accumulator_ = 0.0;
    display_.clear();
    resultShown_ = false;
    pending_ = ' ';
}

void Calculator::Btn0Click(int digit) {
    if (digit < 0 || digit > 9) {
        if (beep_) beep_();
        return;
    }
    if (resultShown_) BtnClearClick();
    const char c = static_cast<char>('0' + digit);
    display_.push_back(c);
    numberText_.push_back(c);
}

void Calculator::BtnDotClick() {
    if (resultShown_) BtnClearClick();
    if (pointTyped_) {
        if (beep_) beep_();
        return;
    }
    display_.push_back('.');
    numberText_.push_back('.');
    pointTyped_ = true;
}

bool Calculator::OperatorStep(char c) {
    // A result is not carried into a new sum: an operator straight after it clears the display and
    // is then refused for want of a number.
    if (resultShown_) BtnClearClick();
    if (numberText_.empty()) {
        if (beep_) beep_();
        return false;
    }
    const double n = NumberOf(numberText_);
    // The pending operator is applied here, not c. The first number of a sum finds ' ' and is
    // simply stored.
    switch (pending_) {
        case '*': accumulator_ = n * accumulator_; break;
        case '+': accumulator_ = n + accumulator_; break;
        case '-': accumulator_ = accumulator_ - n; break;
        case '/': accumulator_ = accumulator_ / n; break;
        default: accumulator_ = n; break;
    }
    // Division by zero gives infinity or NaN and is caught here, as is overflow.
    if (!std::isfinite(accumulator_)) {
        ShowError();
        return false;
    }
    numberText_.clear();
    pointTyped_ = false;
    const char before = pending_;
    pending_ = c;
    // For 2+3*4 the '*' finds '+' pending: the accumulator becomes 5 and "2+3" turns into
    // "(2+3)*". After the 4, equals gives 20.
    if ((c == '*' || c == '/') && (before == '+' || before == '-')) display_ = "(" + display_ + ")";
    display_.push_back(c);
    return true;
}

void Calculator::BtnEqClick() {
    if (!OperatorStep('=')) return;
    display_ = DisplayNumber(accumulator_, 3, separator_);
    resultShown_ = true;
}

void Calculator::ShowError() {
    // Division by zero or a result beyond a double: nothing of the sum can
    // be carried on, and the next key starts afresh.
    BtnClearClick();
    display_ = "E";
    resultShown_ = true;
    if (beep_) beep_();
}

void Calculator::SpeedButton1Click(CalculatorHost& host) {
    if (host.LevelGroup() == 2) {
        host.SetEditData(display_);
        BtnClearClick();
        return;
    }
    // The display stays here, unlike at the writing level.
    host.AppendToProgram(display_);
}

}  // namespace trunovo::app
