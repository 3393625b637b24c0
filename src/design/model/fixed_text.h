#pragma once
// A text field of a drawing entity. The drawing file keeps each text field at
// a fixed width, so the model cuts a longer value when it is stored rather
// than when it is written: what an entity holds is always what a saved and
// reloaded drawing will hold.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace trunovo::design {

template <std::size_t Width>
class FixedText {
public:
    static constexpr std::size_t kWidth = Width;

    FixedText() = default;
    FixedText(std::string_view text) { Assign(text); }  // NOLINT: stores like a plain text
    FixedText& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }

    const std::string& Text() const { return text_; }
    operator const std::string&() const { return text_; }  // NOLINT: reads like a plain text
    bool empty() const { return text_.empty(); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }
    friend bool operator==(const FixedText& a, std::string_view b) { return a.text_ == b; }
    friend std::ostream& operator<<(std::ostream& out, const FixedText& t) { return out << t.text_; }

private:
    void Assign(std::string_view text) { text_.assign(text.substr(0, Width)); }

    std::string text_;
};

}  // namespace trunovo::design
