#pragma once
// Drawings for ordering and the tool-path list: lines and items placed by
// their points on the set-up's model, and the work lists read as numbers.
#include <gtest/gtest.h>

#include <vector>

#include "design/entities/entity_constructors.h"
#include "design/setup/design_setup_fixture.h"

namespace trunovo::design {

struct ToolpathsFixture : DesignSetupFixture {
    ToolpathsFixture() {
        Table.RaduvaVoridova[415] = "Nothing selected to make a toolpath from";
        Table.RaduvaVoridova[432] = "Select a toolpath first";
        Table.RaduvaVoridova[690] = "Select a toolpath to delete";
    }

    int Line(float x1, float y1, float x2, float y2) {
        AddTraverse(Model, {x1, y1}, {x2, y2});
        return Model.EntityCount();
    }
    // As the mouse picks: selected and listed last.
    void Pick(int n) {
        Model.Geom(n).Selected = 1;
        Model.ToolpathList.Add(n);
    }
    static std::vector<int> Numbers(const WorkList& list) {
        std::vector<int> numbers;
        for (int i = 0; i < list.Count(); ++i) numbers.push_back(list.NumberAt(i));
        return numbers;
    }
    std::vector<int> Listed() const { return Numbers(Model.ToolpathList); }
    std::vector<int> SelectedEntities() const {
        std::vector<int> numbers;
        for (int n = 1; n <= Model.EntityCount(); ++n)
            if (Model.Geom(n).Selected) numbers.push_back(n);
        return numbers;
    }
};

}  // namespace trunovo::design
