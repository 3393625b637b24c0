// Rich-text lesson notes: the input read as a notes file into a document,
// written back as RTF, and that read again, as the lesson editor loads and
// saves notes.
#include <cstddef>
#include <cstdint>
#include <string>

#include <QTextDocument>

#include "fuzz/fuzz_input.h"
#include "fuzz/gui_application.h"
#include "platform/richtext/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trunovo::platform;
    trunovo::fuzz::EnsureGuiApplication();
    QTextDocument document;
    ReadNotes(trunovo::fuzz::InputText(data, size), document);
    const std::string written = WriteRtf(document);
    QTextDocument again;
    if (ReadNotes(written, again) != NotesFormat::RichText) __builtin_trap();
    return 0;
}
