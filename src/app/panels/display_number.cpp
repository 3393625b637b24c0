#include "app/panels/display_number.h"

#include "shared/text/number_text.h"

namespace trunovo::app {

std::string DisplayNumber(double value, int decimals, char separator) {
    std::string text = shared::NumberStyle{decimals}.Fixed(value);
    // The formatter writes through the C library, whose numeric locale may
    // already have put a comma there.
    for (char& c : text)
        if (c == '.' || c == ',') c = separator;
    return text;
}

}  // namespace trunovo::app
