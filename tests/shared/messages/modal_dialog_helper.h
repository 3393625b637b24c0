#pragma once
// Acting on a modal dialog from inside its own event loop: the action runs
// once the dialog opened by the next call is up. A dialog the action leaves
// open is failed and closed, so that a broken dialog cannot hang the test.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include <functional>

namespace trunovo::testing {

inline void WhileModal(QDialog& dialog, std::function<void()> action) {
    QTimer::singleShot(0, &dialog, [&dialog, action = std::move(action)] {
        EXPECT_TRUE(dialog.isVisible()) << "the dialog did not open";
        action();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog.done(QDialog::Rejected);
        }
    });
}

}  // namespace trunovo::testing
