#pragma once
// The program's shading pictures: the store the views copy their colours
// from, a random source seeded at start, and the main window's material
// sample that shows the material picture. The billet, the tool and the
// material decide what is painted; this part follows them.
#include <QLabel>

#include "motion/display/graphics_state.h"
#include "motion/shading/billet_shading.h"
#include "platform/random_source.h"
#include "shared/machine/machine_type_context.h"
#include "shared/tooling/tooling_state.h"

namespace trunovo::app {

class MainWindow;

class ShadingParts {
public:
    ShadingParts(shared::MachineTypeContext& machine, const shared::ToolingState& tools,
                 const motion::GraphicsState& graphics, MainWindow& window);

    motion::ShadingStore& Store() { return store_; }
    motion::ShadingContext& Context() { return context_; }
    QLabel* MaterialSample() const { return material_; }

    // The sizes the billet and the current tool give the panels.
    motion::ShadingSizes Sizes() const;

    // A new billet or material: the machine type's billet picture becomes
    // the material, the panels are fitted once the billet has its sizes,
    // and the material and the gradients are painted; the sample shows it.
    void RefreshBilletShading();
    // The lathe spindle started or stopped.
    void PaintChuckGradients(bool running);

private:
    void ShowMaterialSample();

    shared::MachineTypeContext& machine_;
    const shared::ToolingState& tools_;
    const motion::GraphicsState& graphics_;
    motion::ShadingStore store_;
    platform::LcgRandom random_{platform::SeedFromClock()};
    motion::ShadingContext context_;
    QLabel* material_ = nullptr;
};

}  // namespace trunovo::app
