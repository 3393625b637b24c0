#include "link/dnc_receive.h"

#include "shared/settings/number_setting.h"

namespace trunovo::link {

namespace {

bool IsCharacter(const std::string& setting, unsigned char byte) {
    return setting.size() == 1 && static_cast<unsigned char>(setting[0]) == byte;
}

}  // namespace

DncReceiveCharacters ReceiveCharactersOf(const shared::MachineSettings& settings) {
    DncReceiveCharacters c;
    c.First = settings.Control_Pc_First_Character;
    c.Final = settings.Control_Pc_Final_Character;
    c.EndOfLine.reset();
    if (const auto code = shared::SettingInteger(settings.Control_Pc_EndOfLine_Character))
        c.EndOfLine = static_cast<unsigned char>(static_cast<unsigned>(*code) & 0xFFu);
    return c;
}

void StartDncReception(DncReceiveState& state) {
    state.ReceiveLine.clear();
    state.ReceiveStarted = false;
    state.Receiving = true;
}

void StopDncReception(DncReceiveState& state) {
    state.ReceiveLine.clear();
    state.ReceiveStarted = false;
    state.Receiving = false;
}

bool ReceiveDncByte(DncReceiveState& s, const DncReceiveCharacters& c, unsigned char byte,
                    std::vector<std::string>& lines) {
    if (!IsCharacter(c.First, byte) || s.ReceiveStarted) {
        if (IsCharacter(c.Final, byte)) {
            // A control that ends its last line with the final character
            // alone still sent that line.
            if (!s.ReceiveLine.empty()) lines.push_back(s.ReceiveLine);
            StopDncReception(s);
            return true;
        }
    } else {
        s.ReceiveStarted = true;
    }
    if (c.EndOfLine && byte == *c.EndOfLine) {
        if (!s.ReceiveLine.empty()) lines.push_back(s.ReceiveLine);
        s.ReceiveLine.clear();
    }
    if (!s.ReceiveStarted || byte == '\n' || byte == '\r' || byte == '%') return false;
    // A control that never sends the end-of-line code still gets its text
    // through, in lines of a length an editor can hold.
    if (s.ReceiveLine.size() >= kDncLineLimit) {
        lines.push_back(s.ReceiveLine);
        s.ReceiveLine.clear();
    }
    s.ReceiveLine.push_back(static_cast<char>(byte));
    return false;
}

}  // namespace trunovo::link
