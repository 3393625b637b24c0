#pragma once
// The lesson windows find the main window's controls by their names and
// show the lesson record's 8-bit texts on them.
#include <QString>
#include <QWidget>

#include <string>

namespace trunovo::lessons {

template <typename Widget>
Widget* Named(QWidget* parent, const char* name) {
    return parent ? parent->findChild<Widget*>(QString::fromLatin1(name)) : nullptr;
}

inline QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace trunovo::lessons
