/*
 * Picks the text and inverse state of the soft-key labels from the page, the mode and the display
 * flags, and derives from the same choice whether the MDI modal line shows.
 */
#include "panels/fanuc/screen/soft_key_labels.h"

namespace trunovo::fanuc {

SoftKeyLabels SoftKeyLabelsFor(const SoftKeyChoice& c) {
    SoftKeyLabels labels;
    switch (c.Page) {
        case ScreenPage::Prog:
            if (c.Mode == ModeKey::Mdi) {
                labels[0] = {"PRGRM", !c.MdiProgramShown};
                labels[1] = {"MDI", c.MdiProgramShown};
            } else if (c.Mode == ModeKey::Edit) {
                labels[0] = {"PRGRM", !c.DirectoryListed};
                labels[1] = {c.DirectoryListed ? "DIR +" : "DIR ", c.DirectoryListed};
            }
            // In any other mode the PROG page leaves all five labels empty and normal.
            break;
        case ScreenPage::Pos:
            labels[0] = {"ABS", c.AbsolutePositionDisplay};
            labels[1] = {"REL", !c.AbsolutePositionDisplay};
            break;
        case ScreenPage::Offset: labels[0] = {"OFFSET", true}; break;
    }
    return labels;
}

bool ModalLineShown(const SoftKeyChoice& c) {
    return c.Page == ScreenPage::Prog && c.Mode == ModeKey::Mdi && c.MdiProgramShown;
}

}  // namespace trunovo::fanuc
