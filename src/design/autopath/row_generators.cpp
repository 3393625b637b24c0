/*
 * Stores insideGroup in the shared State before each generator runs, since the generators read it
 * there.
 */
#include "design/autopath/row_generators.h"

namespace trunovo::design {

void RowGenerators::ClearRowsMilling(bool insideGroup) {
    c_.State.InsideGroup = insideGroup;
    // Unqualified, the name would find this member instead.
    design::ClearRowsMilling(c_);
}

void RowGenerators::ClearRowsFacing(bool insideGroup) {
    c_.State.InsideGroup = insideGroup;
    design::ClearRowsFacing(c_);
}

void RowGenerators::ClearRowsTurning(bool insideGroup) {
    c_.State.InsideGroup = insideGroup;
    design::ClearRowsTurning(c_);
}

}  // namespace trunovo::design
