#pragma once
// Names of the tool paths the automatic tool paths make: a prefix ending
// in a blank ("Outside Profile ") and a running number.
#include <string>

#include "design/model/design_model.h"

namespace trunovo::design {

// The prefix followed by one more than the largest number that follows the
// prefix in any entry of the tool-path list (the prefix found without
// regard to letter case), or by 1 when no entry has one. An entry with no
// number after the prefix is passed over, so a tool path renamed by hand
// cannot stop the numbering.
std::string NextToolpathNumberName(const ListChoice& toolpathNames, const std::string& prefix);

// The same name written into ToolPathedit, where Create Toolpath takes it.
void NextToolpathName(DesignModel& model, const std::string& prefix);

}  // namespace trunovo::design
