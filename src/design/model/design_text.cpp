#include "design/model/design_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shared/messages/messenger.h"
#include "shared/settings/file_name_parts.h"
#include "shared/text/number_parse.h"

namespace trunovo::design {

namespace {
// Drops trailing zeros of a fraction, and the point when nothing follows it.
void TrimFraction(std::string& digits) {
    if (digits.find('.') == std::string::npos) return;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
}

// Index of the last separator past the first character; npos when there is
// none, so that a path whose only separator leads it counts as having none.
std::size_t LastInnerSeparator(std::string_view path) {
    const std::size_t last = path.find_last_of("\\/");
    return last == std::string_view::npos || last == 0 ? std::string_view::npos : last;
}
}  // namespace

namespace {
// Counts what TextToFloat reports, and passes it on.
class ReportCounter final : public shared::Messenger {
public:
    explicit ReportCounter(shared::Messenger& to) : to_(to) {}
    void ShowMessagePaused(const std::string& text) override {
        ++Reports;
        to_.ShowMessagePaused(text);
    }
    int Reports = 0;

private:
    shared::Messenger& to_;
};
}  // namespace

std::optional<float> TextToFloatChecked(std::string_view text, shared::Messenger& messages) {
    ReportCounter counter(messages);
    const float value = shared::TextToFloat(text, counter);
    if (counter.Reports > 0) return std::nullopt;
    return value;
}

std::string FormatFloatGeneral(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";
    char buf[64];
    // Eight significant digits decide both the notation and the digits.
    std::snprintf(buf, sizeof buf, "%.7e", value);
    const char* e = std::strchr(buf, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    const double rounded = std::strtod(buf, nullptr);
    if (exponent < 8 && std::fabs(rounded) >= 0.00001) {
        std::snprintf(buf, sizeof buf, "%.*f", exponent >= 7 ? 0 : 7 - exponent, rounded);
        std::string fixed = buf;
        TrimFraction(fixed);
        return fixed;
    }
    std::string mantissa(buf, e ? static_cast<std::size_t>(e - buf) : std::strlen(buf));
    TrimFraction(mantissa);
    return mantissa + "E" + std::to_string(exponent);
}

float TextToFloatOrZero(std::string_view text) {
    // The shared conversion answers 0 for a text that is no number; its
    // report goes nowhere.
    shared::RecordingMessenger quiet;
    return shared::TextToFloat(text, quiet);
}

std::string ExtractFileTitle(std::string_view path) { return shared::FileNamePart(path); }

std::string ExtractFileNamePart(std::string_view path) {
    const std::size_t last = LastInnerSeparator(path);
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

std::string ExtractFolderPart(std::string_view path) {
    const std::size_t last = LastInnerSeparator(path);
    return std::string(last == std::string_view::npos ? path : path.substr(0, last + 1));
}

}  // namespace trunovo::design
