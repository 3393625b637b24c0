#pragma once
// TCycleDefForm: the "Cycle Def Info" window. It shows the canned-cycle
// definition the interpreters keep in a CycleDefinition record, and writes
// an operator's edit straight back into the record; nothing else happens
// until the next cycle call reads it. Modeless; it may stay open.
#include <QWidget>

#include <span>
#include <string>
#include <vector>

#include "shared/tooling/cycle_definition.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace trunovo::shared {

class TCycleDefForm final : public QWidget {
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 312;

    explicit TCycleDefForm(CycleDefinition& definition, QWidget* parent = nullptr);

    // Reads the record into the controls; done on every show, and by a
    // writer that changed the record while the window is open.
    void ShowCycleDefinition();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct TextField {
        QLineEdit* edit;
        std::string CycleDefinition::*value;
    };
    struct CheckField {
        QCheckBox* box;
        bool CycleDefinition::*value;
    };
    // A caption panel and its edit per row.
    struct ValueRow {
        const char* panel;
        const char* caption;
        const char* edit;
        std::string CycleDefinition::*value;
    };
    QWidget* BuildValueRows(QWidget* parent, std::span<const ValueRow> rows, int spacing);
    QLineEdit* AddEdit(QWidget* parent, const char* name, std::string CycleDefinition::*value);
    QWidget* BuildGroups();
    QWidget* BuildValues();
    QWidget* BuildExtras();

    CycleDefinition& definition_;
    std::vector<TextField> texts_;
    std::vector<CheckField> checks_;
    QButtonGroup* direction_ = nullptr;
};

}  // namespace trunovo::shared
