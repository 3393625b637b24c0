#include "platform/decimal_separator.h"

#include <QLocale>

namespace trunovo::platform {

char SystemDecimalSeparator() {
    // Asked of the system locale, so that the answer does not depend on
    // the C library's numeric locale, which number text for files needs.
    const QString point = QLocale::system().decimalPoint();
    if (point.size() != 1 || point.at(0).unicode() > 0xFF) return '.';
    return static_cast<char>(point.at(0).unicode());
}

}  // namespace trunovo::platform
