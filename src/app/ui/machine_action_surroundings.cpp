/*
 * Passes a new billet request to the simulation's hook, if set.
 */
#include "app/ui/machine_action_surroundings.h"

namespace trunovo::app {

void ProgramActionSurroundings::NewBillet1Click() {
    if (simulation_.OnNewBillet) simulation_.OnNewBillet();
}

}  // namespace trunovo::app
