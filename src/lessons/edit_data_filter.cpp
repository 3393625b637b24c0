/*
 * Tests a typed character against the field's text and caret before insertion, and changes nothing
 * itself; unlisted characters are refused.
 */
#include "lessons/edit_data_filter.h"

namespace trunovo::lessons {

bool EditDataKeyAccepted(char key, const std::string& text, int caret) {
    if (key == kBackspaceKey || (key >= '0' && key <= '9')) return true;
    if (key == '.') return text.find('.') == std::string::npos;
    if (key == '-') return text.find('-') == std::string::npos && caret != 1;
    return false;
}

}  // namespace trunovo::lessons
