#pragma once
// The main window's read-out panel (SwitchPanel): the feed, tool and speed
// entries, which the user may also type into, and the three position
// fields. It is the main window's read-out sink; hiding it switches the
// panels' position texts to a decimal comma.
#include <QWidget>

#include "motion/display/readout_sinks.h"

class QLabel;
class QLineEdit;

namespace trunovo::motion {

class ReadoutPanel final : public QWidget, public ReadoutSink {
public:
    explicit ReadoutPanel(QWidget* parent = nullptr);

    // --- ReadoutSink ---
    bool Visible() const override { return !isHidden(); }
    std::string Text(ReadoutField field) const override;
    void SetText(ReadoutField field, const std::string& text) override;
    bool Focused(ReadoutField field) const override;

    // The field's control; nothing for a field the main window lacks.
    QWidget* Field(ReadoutField field) const;

private:
    QLineEdit* feed_ = nullptr;
    QLineEdit* tool_ = nullptr;
    QLineEdit* speed_ = nullptr;
    QLabel* x_ = nullptr;
    QLabel* y_ = nullptr;
    QLabel* z_ = nullptr;
};

}  // namespace trunovo::motion
