/*
 * Hands the billet reading to the simulation's interpreter and the New Billet click to the
 * simulation's callback, when one is set.
 */
#include "app/ui/panels/machine_action_surroundings.h"

#include "interpreter/state/billet_from_program.h"

namespace trunovo::app {

void ProgramActionSurroundings::ReadBilletFromProgram() {
    interpreter::ReadBilletFromProgram(simulation_.Interpreter());
}

void ProgramActionSurroundings::NewBillet1Click() {
    if (simulation_.OnNewBillet) simulation_.OnNewBillet();
}

}  // namespace trunovo::app
