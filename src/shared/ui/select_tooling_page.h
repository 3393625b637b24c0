#pragma once
// The settings dialog's Select Tooling page: the tool designs and the chucks
// of the machine kind, the chosen tool's three pictures (or the turning tool
// and the lathe chuck) and the chuck's picture. A click shows a tool or a
// chuck; a double-click puts its name into the tool grid's selected row.
// Lists, pictures and panel places come from the tooling record.
#include <QWidget>

#include <array>

#include "shared/tooling/tool_pages.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace trunovo::shared {

class SelectToolingPageWidget final : public QWidget {
public:
    SelectToolingPageWidget(ToolPages& tools, QWidget* parent = nullptr);

    // Reads the lists, pictures and panel places of the record.
    void ShowTools();

    QListWidget* BitMapList() const { return bitMapList_; }
    QListWidget* ChuckList() const { return chuckList_; }
    // Panel3, Panel4, Panel5 and Panel7 with their pictures.
    QLabel* Panel(int index) const { return panels_[static_cast<std::size_t>(index)]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    using ItemOperation = void (ToolPages::*)(const std::string&);
    // Runs the operation on the item's name and shows what it left.
    void RunOn(ItemOperation operation, QListWidgetItem* item);
    void Run(const std::function<void()>& operation);

    ToolPages& tools_;
    QListWidget* bitMapList_ = nullptr;
    QListWidget* chuckList_ = nullptr;
    std::array<QLabel*, 4> panels_{};
};

}  // namespace trunovo::shared
