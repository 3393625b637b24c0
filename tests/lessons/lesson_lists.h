#pragma once
// The lesson strip's lists as the student uses them: their items, and a
// pick from the drop-down as the mouse makes it.
#include <gtest/gtest.h>

#include <QComboBox>

#include <string>
#include <vector>

namespace trunovo::lessons::testing {

inline std::vector<std::string> ListItems(const QComboBox* box) {
    std::vector<std::string> items;
    for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
    return items;
}

inline void PickFromList(QComboBox* box, const std::string& item) {
    const int index = box->findText(QString::fromStdString(item));
    ASSERT_GE(index, 0) << item;
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

}  // namespace trunovo::lessons::testing
