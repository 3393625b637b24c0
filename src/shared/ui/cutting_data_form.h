#pragma once
// TCuttingDataForm: the cutting data of the design window's machining
// cycles, one label and edit per value. The values live in a CuttingData
// record; the window shows it and writes every edit straight back. Which
// fields a cycle needs is the post template's choice, so all start hidden.
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "shared/tooling/cutting_data.h"

class QLabel;
class QLineEdit;

namespace trunovo::shared {

class TCuttingDataForm final : public QWidget {
public:
    explicit TCuttingDataForm(CuttingData& data, QWidget* parent = nullptr);

    // Hides every label and edit.
    void HideCuttingDataFields();
    // Shows or hides one field (label and edit) by its edit's name, where
    // the last layout placed it.
    bool ShowCuttingDataField(const std::string& editName, bool shown);
    // Shows the fields the template's parameter lines ask for, in their
    // order, and makes the window just tall enough for them; panelWidth is
    // the design window's coordinate panel width.
    void LayoutCuttingDataForm(const std::vector<std::string>& templateLines, int panelWidth);
    // Reads the record into the edits; done on every show.
    void ShowCuttingData();

    // The design window's handler that applies the values to its current
    // tool path; the OK button runs it and closes the window.
    std::function<void()> ChangeButtonClick;

    struct Field {
        const char* edit;
        const char* label;
        const char* caption;
        const char* hint;
        std::string CuttingData::*value;
    };
    static const std::vector<Field>& Fields();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CuttingData& data_;
    QWidget* menuPanel_ = nullptr;
    QWidget* buttonPanel_ = nullptr;
    std::vector<QLabel*> labels_;
    std::vector<QLineEdit*> edits_;
};

}  // namespace trunovo::shared
