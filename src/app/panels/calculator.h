#pragma once
// The four-function calculator of the main window's right-hand strip. It
// evaluates strictly left to right, without precedence, and its display
// shows that grouping: "2+3*4" reads "(2+3)*4".
#include <functional>
#include <string>

namespace trunovo::app {

// Where the OK key puts the display.
class CalculatorHost {
public:
    virtual ~CalculatorHost() = default;
    // The training level (2: the program-writing level).
    virtual int LevelGroup() const = 0;
    // The writing level's data-entry field.
    virtual void SetEditData(const std::string& text) = 0;
    // Appends the text to the end of the main editor's text, on its last line.
    virtual void AppendToProgram(const std::string& text) = 0;
};

class Calculator {
public:
    // beep: the refusal sound; decimalSeparator: the system's, for results.
    explicit Calculator(std::function<void()> beep, char decimalSeparator = '.');

    void BtnClearClick();
    // A digit key; anything but 0 to 9 beeps.
    void Btn0Click(int digit);
    void BtnDotClick();
    void BtnPlusClick() { OperatorStep('+'); }
    void BtnMinusClick() { OperatorStep('-'); }
    void BtnMultClick() { OperatorStep('*'); }
    void BtnDivClick() { OperatorStep('/'); }
    void BtnEqClick();
    // OK: at the writing level the display goes into the data-entry field
    // and the calculator clears; elsewhere it is appended to the program.
    void SpeedButton1Click(CalculatorHost& host);

    const std::string& Display() const { return display_; }
    const std::string& NumberText() const { return numberText_; }
    bool PointTyped() const { return pointTyped_; }
    double Accumulator() const { return accumulator_; }
    bool ResultShown() const { return resultShown_; }
    // ' ' none, or '+', '-', '*', '/', '='.
    char PendingOperator() const { return pending_; }

private:
    // False when the step was refused (no number) or failed (no finite value).
    bool OperatorStep(char c);
    void ShowError();

    std::function<void()> beep_;
    char separator_;
    std::string display_;
    std::string numberText_;
    bool pointTyped_ = false;
    double accumulator_ = 0.0;
    bool resultShown_ = false;
    char pending_ = ' ';
};

}  // namespace trunovo::app
