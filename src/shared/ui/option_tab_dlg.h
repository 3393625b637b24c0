#pragma once
// TOptionTabDlg: the settings dialog "Trunovo Settings". It shows the active
// machine type's settings record on six pages and writes every edit straight
// back into it; its buttons and lists call the operations of SettingsDialog.
// The window keeps no value of its own: reopened, it shows the record as the
// rest of the program has left it. Opened modally on a chosen page.
#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shared/messages/caption_store.h"
#include "shared/settings/settings_dialog.h"
#include "shared/settings/settings_key_filter.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace trunovo::shared {

class CaptionBinding;
class SelectToolingPageWidget;
class ToolOffsetsPage;
class ToolPages;

class TOptionTabDlg final : public QDialog {
public:
    static constexpr int kClientWidth = 526;
    static constexpr int kClientHeight = 353;

    // The dialog follows the caption store's texts (its title, tabs and
    // controls) for as long as it lives; the store must outlive it.
    TOptionTabDlg(SettingsDialog& dialog, CaptionStore& captions, QWidget* parent = nullptr);
    ~TOptionTabDlg() override;

    // Opens modally on the page and returns once OK or Cancel closed it.
    void OpenOnPage(SettingsPage page);
    // Reads the record into the controls; done on every show and after
    // every operation that may change the record.
    void ShowSettings();

    QWidget* Page(SettingsPage page) const;
    QTabWidget* PageControl() const { return pages_; }
    // The set-up window shows or hides pages by the operator's rights.
    void SetPageTabVisible(SettingsPage page, bool visible);
    // The units are chosen while the program starts; afterwards the choice
    // is closed.
    void SetUnitsChoiceEnabled(bool enabled);
    // Fills the Tool Offsets and Select Tooling pages with the tool grid and
    // the tooling lists over the tool pages' records.
    void AttachToolPages(ToolPages& tools);
    ToolOffsetsPage* ToolOffsets() const { return toolOffsets_; }
    SelectToolingPageWidget* Tooling() const { return tooling_; }

    // OK, and Cancel (also Escape and the close box).
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TextField {
        QLineEdit* edit;
        std::function<const std::string&()> get;
        std::function<void(std::string)> set;
        KeyFilterRule rule;
    };
    struct CheckField {
        QCheckBox* box;
        bool MachineSettings::*value;
    };
    struct ChoiceField {
        QButtonGroup* group;
        int MachineSettings::*value;
    };
    using Handler = void (SettingsDialog::*)();
    struct AxisRows;

    // Page builders.
    QWidget* BuildMachineSettingsPage();
    QWidget* BuildBilletSettingsPage();
    QWidget* BuildMachineControlPage();
    QWidget* BuildRs232OptionsPage();

    // Control builders: each binds its control to the record.
    QLineEdit* AddEdit(QWidget* parent, const char* name, std::function<const std::string&()> get,
                       std::function<void(std::string)> set, Handler onChange = nullptr);
    QLineEdit* AddEdit(QWidget* parent, const char* name, SettingsField value, Handler onChange = nullptr);
    // A caption label and its edit in a row of a grid.
    QLineEdit* AddEditRow(QGridLayout* grid, int row, const char* label, const char* caption, const char* name,
                          SettingsField value, Handler onChange = nullptr);
    QCheckBox* AddCheck(QWidget* parent, const char* name, const char* caption, bool MachineSettings::*value);
    QWidget* AddChoice(QWidget* parent, const char* name, const char* caption, std::vector<const char*> items,
                       int MachineSettings::*value, Handler onClick = nullptr);
    // A group of X, Y and Z rows.
    QWidget* AddAxisGroup(QWidget* parent, const AxisRows& rows);
    QWidget* AddTransformButton(QWidget* parent, const char* name, const char* caption, Handler onClick);

    // Runs an operation and shows what it left in the record.
    void Run(Handler handler);
    void ApplyPageCaptions();
    void ShowMachineFiles();
    void ShowToolPages();

    SettingsDialog& dialog_;
    CaptionStore& captions_;
    QTabWidget* pages_ = nullptr;
    std::vector<QWidget*> pageWidgets_;
    QListWidget* machineFiles_ = nullptr;
    QWidget* unitsChoice_ = nullptr;
    std::vector<TextField> texts_;
    std::vector<CheckField> checks_;
    std::vector<ChoiceField> choices_;
    ToolOffsetsPage* toolOffsets_ = nullptr;
    SelectToolingPageWidget* tooling_ = nullptr;
    std::unique_ptr<CaptionBinding> captionBinding_;
    int pageCaptionListener_ = 0;
};

}  // namespace trunovo::shared
