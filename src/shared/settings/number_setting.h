#pragma once
// A machine setting that is a number: the text exactly as it was typed or
// read (what the settings dialog shows and the file gets back), and the
// number read from it once, when the text is set. Every later use takes the
// number; the text is never read again to compute with, so a run that asks
// for the home position or the rapid rate at each block does not convert
// (or copy) the text each time.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace trunovo::shared {

// A settings text read as a number: leading blanks skipped, then the longest
// decimal number (an exponent allowed); 0 when the text starts with none.
float SettingNumber(std::string_view text);
// A settings text that is a whole number, blanks around it allowed; nothing
// for any other text.
std::optional<int> SettingInteger(std::string_view text);
// The conversion error a text that is no whole number gives:
// "'text' is not a valid integer value".
std::string NotAValidInteger(std::string_view text);

class NumberSetting {
public:
    NumberSetting() = default;
    NumberSetting(std::string text) { Set(std::move(text)); }  // NOLINT: a setting is given as its text
    NumberSetting(const char* text) { Set(text); }             // NOLINT
    NumberSetting& operator=(std::string text) {
        Set(std::move(text));
        return *this;
    }
    NumberSetting& operator=(const char* text) {
        Set(text);
        return *this;
    }

    const std::string& Text() const { return text_; }
    operator const std::string&() const { return text_; }  // NOLINT: read where a text is read
    // SettingNumber of the text.
    float Number() const { return number_; }
    // SettingInteger of the text.
    std::optional<int> Whole() const { return whole_; }

    bool empty() const { return text_.empty(); }

    friend bool operator==(const NumberSetting& a, const NumberSetting& b) { return a.text_ == b.text_; }
    friend bool operator==(const NumberSetting& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(const NumberSetting& a, const std::string& b) { return a.text_ == b; }
    friend bool operator==(const NumberSetting& a, const char* b) { return a.text_ == b; }
    friend std::string operator+(const std::string& a, const NumberSetting& b) { return a + b.text_; }
    friend std::string operator+(const char* a, const NumberSetting& b) { return a + b.text_; }
    friend std::string operator+(const NumberSetting& a, const std::string& b) { return a.text_ + b; }
    friend std::string operator+(const NumberSetting& a, const char* b) { return a.text_ + b; }

private:
    void Set(std::string text) {
        text_ = std::move(text);
        number_ = SettingNumber(text_);
        whole_ = SettingInteger(text_);
    }

    std::string text_;
    float number_ = 0;
    std::optional<int> whole_;
};

}  // namespace trunovo::shared
