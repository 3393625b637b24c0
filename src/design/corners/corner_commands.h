#pragma once
// The Fillet, Chamfer and Tangent buttons of the design window's lower row
// and Offset mode's "Do Offset". Plain calls on the model; the window
// repaints after them.
#include "design/model/design_model.h"
#include "design/panels/panel_commands.h"
#include "platform/message_boxes.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

struct CornerCommandsContext {
    DesignModel& Model;
    const shared::MessageTable& Messages;
    // The radius and length boxes.
    platform::MessageBoxes& Boxes;
    ModeButtons& Modes;
};

class CornerCommands {
public:
    explicit CornerCommands(const CornerCommandsContext& context) : c_(context) {}

    // "Fillet" and "Chamfer": at least two listed entities (else message
    // 424); the radius or length is asked, its last answer the default; a
    // cancelled box changes nothing. The selection is cleared after.
    void FilletClick();
    void ChamferClick();
    // "Tangent": in Select mode (else 426) with exactly two listed
    // entities (else 429), the tangent line between them.
    void TangentClick();
    // "Do Offset".
    void OutSideButtonClick();

private:
    // The box asked for the corner size; false when cancelled.
    bool AskCornerSize(int prompt, std::string& text);

    CornerCommandsContext c_;
};

}  // namespace trunovo::design
