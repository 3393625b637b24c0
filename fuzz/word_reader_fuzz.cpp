// The program-text word reader on any line: every address letter read as a
// value and as each kind of text, the prefix readers of the Heidenhain and
// Siemens words, and the decimal-point repair both ways, for the controls
// whose rules differ (the Heidenhain incremental "I" prefix, the Siemens
// comment characters).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "shared/machine/control_type.h"
#include "shared/text/word_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using trunovo::shared::ControlType;
    if (size == 0) return 0;
    static constexpr std::array kControls = {ControlType::FanucMill1, ControlType::Fanuc21iM,
                                             ControlType::HeidenHain155, ControlType::HeidenHainISO1,
                                             ControlType::Siemens802DMill, ControlType::CNCGravik};
    trunovo::shared::ControlSelection control;
    control.Checked = kControls[data[0] % kControls.size()];
    const std::string line = trunovo::fuzz::InputText(data + 1, size - 1);

    trunovo::shared::WordReader words(&control);
    std::uint8_t absolute = 1;
    words.SetAbsoluteModeTarget(&absolute);
    std::string out;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        words.WordValue(letter, line);
        words.WordText(letter, line, out);
        words.WordTextKeepBrackets(letter, line, out);
        words.WordTextKeepPercent(letter, line, out);
        words.WordTextKeepBlanks(letter, line, out);
        words.WordTextWithAxisLetters(letter, line, out);
    }
    for (const char* prefix : {"CYCL DEF", "TOOL CALL", "LBL", "CALL PGM", "R", "CC", "Q"}) {
        words.ValueAfterPrefix(prefix, line, out);
        words.ValueAfterPrefixSigned(prefix, line, out);
    }
    words.AddDecimalPoints(line, true);
    words.AddDecimalPoints(line, false);
    return 0;
}
