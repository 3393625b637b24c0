// What the block dialogue reaches outside its own steps: the dialect, the
// screen's cells and prompts, and the ISO dialect's own dialogue, which the
// panel hands over (UseIsoDialogue). Without it an ISO key is taken as no
// key.
#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "panels/heidenhain/iso/iso_dialogue.h"

namespace trunovo::heidenhain {

bool BlockDialogue::Is145() const { return p_.Around.Dialect() == shared::ControlType::Heidenhain145; }
bool BlockDialogue::Is355() const { return p_.Around.Dialect() == shared::ControlType::HeidenHain355; }
bool BlockDialogue::IsIso() const { return p_.Around.Dialect() == shared::ControlType::HeidenHainISO1; }

std::string& BlockDialogue::Cell(int cell) { return p_.Grid.State().Buffer[static_cast<std::size_t>(cell)]; }

void BlockDialogue::ShowPrompt(int message) { p_.Screen.ShowPrompt(p_.Around.MessageText(message)); }

std::string BlockDialogue::JoinedBuffer() const {
    std::string joined;
    const HeidenhainGridRow& buffer = p_.Grid.State().Buffer;
    for (std::size_t cell = 1; cell < buffer.size(); ++cell) joined += buffer[cell];
    return joined;
}

// --- the ISO dialect ----------------------------------------------------------------------

void BlockDialogue::ButtonEntISO(PanelKey sender) {
    if (iso_ != nullptr) iso_->ButtonEntISO(sender);
}
void BlockDialogue::StartIsoAxisWord(PanelKey sender) {
    if (iso_ != nullptr) iso_->StartIsoAxisWord(sender);
}
void BlockDialogue::EndIsoBlock() {
    if (iso_ != nullptr) iso_->EndIsoBlock();
}
bool BlockDialogue::IsoReviewRefuses() const { return iso_ != nullptr && iso_->IsoReviewRefuses(); }

}  // namespace trunovo::heidenhain
