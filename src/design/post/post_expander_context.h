#pragma once
// What the template expander and the punch strikes work on.
#include "design/model/design_model.h"
#include "design/post/post_writer_neighbours.h"
#include "shared/machine/machine_settings.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/text/number_text.h"

namespace trunovo::design {

struct PostExpanderContext {
    // The drawing, its tool path list, datum and edits, and the writer's
    // state (Model.Writer) with its program lists.
    DesignModel& Model;
    // The program's one number style: [DECPLACES] sets its decimals for
    // every number the program writes.
    shared::NumberStyle& Numbers;
    // The block-number texts of the machine settings, which the numbering
    // keywords keep in step with the set-up directives.
    shared::MachineSettings& Machine;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    PostWriterNeighbours& Neighbours;
};

}  // namespace trunovo::design
