// The entry panel's two GO buttons and the lower row's Scale button: the
// transforms act on the model and paint the drawing image; the window then
// shows the entry panel as the model laid it out.
#include <QPushButton>

#include "design/ui/design_form.h"
#include "design/ui/drawing_image.h"

namespace trunovo::design {

void DesignForm::BuildTransformButtons() {
    using Handler = void (TransformCommands::*)(QImage&);
    const std::pair<const char*, Handler> buttons[] = {
        {"Go1", &TransformCommands::Go1Click},
        {"Go2", &TransformCommands::Go2Click},
        {"ScaleButton", &TransformCommands::ScaleButtonClick},
    };
    for (const auto& [name, handler] : buttons) {
        auto* button = Control<QPushButton>(QString::fromLatin1(name));
        button->setEnabled(true);
        connect(button, &QPushButton::clicked, this, [this, handler = handler] {
            (c_.Setup.Transforms().*handler)(image_->Picture());
            ShowEntryPanel();
            ShowDisplay();
            image_->update();
        });
    }
}

}  // namespace trunovo::design
