/*
 * Keeps the shading pictures in step with the billet and tool, and shows the material picture in a
 * label on the simulation area. Sizes gathers pixel sizes from the milling graphics and the
 * tooling; RefreshBilletShading fits the panels to them, repaints through the shared context and
 * then updates the label. Chuck shading is repainted separately, when the spindle state is passed
 * in.
 */
#include "app/ui/views/shading_parts.h"

#include <QPixmap>

#include "app/ui/main_window.h"

namespace trunovo::app {

ShadingParts::ShadingParts(shared::MachineTypeContext& machine, const shared::ToolingState& tools,
                           const motion::GraphicsState& graphics, MainWindow& window)
    : machine_(machine),
      tools_(tools),
      graphics_(graphics),
      context_{store_,  machine.Config,   machine.Control, tools.Current.RoundTool,
               random_, machine.Messages, machine.Messenger} {
    // The simulation area becomes the label's Qt parent and so deletes it; the class keeps only a
    // plain pointer.
    material_ = new QLabel(window.SimulationArea());
    material_->setObjectName(QStringLiteral("Material"));
    material_->setScaledContents(true);
    material_->setGeometry(4, 4, store_.MaterialWidth, store_.MaterialHeight);
    motion::FormCreate(context_);
}

motion::ShadingSizes ShadingParts::Sizes() const {
    motion::ShadingSizes sizes =
        motion::MillShadingSizes(graphics_, tools_.Current.ToolRadiusPixels, tools_.Current.HolderLength);
    // The turning sizes come from the main tooling record, while the mill and punch sizes come
    // from the current tool.
    sizes.TurnBilletLength = tools_.Main.BilletRect.Width;
    sizes.TurnBilletHeight = tools_.Main.BilletRect.Height;
    sizes.PunchSizePx = tools_.Current.PunchSizePixels[0];
    return sizes;
}

void ShadingParts::RefreshBilletShading() {
    store_.MaterialPicturePath = machine_.Machine.Settings.BilletImageFile;
    const motion::ShadingSizes sizes = Sizes();
    // Until the billet has been laid out the panels keep the sizes they
    // start with: a picture of no pixels would give the views nothing to
    // copy.
    const bool laidOut = context_.Turning() ? sizes.TurnBilletHeight > 0 : sizes.PlanBilletWidth > 0;
    if (laidOut) motion::FitShadingPanelsToBillet(context_, sizes);
    motion::RefreshBilletShading(context_);
    // The label holds a pixmap converted from the image, so it has to be set again after each
    // repaint.
    ShowMaterialSample();
}

void ShadingParts::PaintChuckGradients(bool running) { motion::SetSpinShade(context_, running); }

void ShadingParts::ShowMaterialSample() {
    if (store_.Material.isNull()) {
        material_->clear();
    } else {
        material_->setPixmap(QPixmap::fromImage(store_.Material));
    }
}

}  // namespace trunovo::app
