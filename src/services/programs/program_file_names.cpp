/*
 * Holds the filter and mask tables of the file dialogs, builds and splits program file names, and
 * converts a program file's bytes to the editor's one-byte characters. The name functions work on
 * text alone and never look at the disk; the title and the extension rule both rely on
 * FileNameOfPath. ProgramTextToLatin1 decodes with ReadUtf8 and gives the bytes back unconverted
 * as soon as one character does not fit.
 */
#include "services/programs/program_file_names.h"

#include <algorithm>
#include <optional>

namespace trunovo::services {

namespace {

// The order matters because filter indexes are kept as numbers: the default index 2 means the
// "*.fnm" entry, and an entry inserted above it would shift that meaning.
constexpr std::array<ProgramFilter, kProgramFilterCount> kProgramFilters{{
    {"Heiden(*.hei)", "HeidenHain (*.hei)", "*.hei"},
    {"Fanuc Mill(*.Fnm)", "Fanuc Mill(*.fnm)", "*.fnm"},
    {"Fanuc Turn(*.Fnl)", "Fanuc Turn(*.fnl)", "*.fnl"},
    {"Morrel Mill(*.cnm)", "Morrel  Mill(*.cnm)", "*.cnm"},
    {"Morrel Router(*.cnr)", "Morrel Router(*.cnr)", "*.cnr"},
    {"HeidenISO(*.iso)", "HeidenHain IS0(*.iso)", "*.iso"},
    {"Cnc Files(*.cnc)", "Cnc Files(*.cnc)", "*.cnc"},
    {"Halvorn Cnc Files (*.fnc)", "Halvorn Cnc Files(*.fnc)", "*.fnc"},
    {"Mint Files(*.mnt)", "Mint Files(*.mnt)", "*.mnt"},
    {"Euromac Files(*.*)", "Euromac Files(*.nc)", "*.nc"},
    {"All Files(*.*)", "All Files(*.*)", "*.*"},
}};

constexpr const char* kSettingsMasks[] = {"*.set", "*.cfg", "*.mnt", "*.tlg", "*.msg",
                                          "*.mch", "*.nmv", "*.dsg", "*.dnc", "*.txt"};

// The code point of the UTF-8 sequence at i and its length; nothing for a
// malformed, overlong or surrogate sequence.
struct Utf8Char {
    char32_t Code;
    std::size_t Length;
};
// The caller must pass an i inside bytes, since the lead byte is read unchecked and the length
// test subtracts i from the size.
std::optional<Utf8Char> ReadUtf8(std::string_view bytes, std::size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    char32_t code = 0;
    // The smallest code that needs this many bytes; a lower result is an overlong form, such as C0
    // 80 for 0.
    char32_t least = 0;
    if (lead < 0x80) return Utf8Char{lead, 1};
    if ((lead & 0xE0) == 0xC0) length = 2, code = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0) length = 3, code = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0) length = 4, code = lead & 0x07, least = 0x10000;
    else return std::nullopt;
    if (bytes.size() - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Each following byte adds six bits: C3 A9 gives 3 * 64 + 41 = 233, the code of "é".
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return Utf8Char{code, length};
}

}  // namespace

const std::array<ProgramFilter, kProgramFilterCount>& ProgramFilters() { return kProgramFilters; }

std::vector<std::string> SettingsFileMasks(bool openDialog) {
    std::vector<std::string> masks(std::begin(kSettingsMasks), std::end(kSettingsMasks));
    // Added last, so the other masks have the same index in both dialogs.
    if (openDialog) masks.emplace_back("*.*");
    return masks;
}

std::string NewProgramFileName(std::string_view defaultExtension) {
    return "Untitled" + std::string(defaultExtension) + "  ";
}

std::string FileNameOfPath(std::string_view path) {
    // A path that ends in a separator gives an empty name.
    const std::size_t last = path.find_last_of("\\/");
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

std::string EditorTitleText(std::string_view programFileName) { return FileNameOfPath(programFileName) + "   "; }

std::string WithDefaultExtension(std::string_view path, std::string_view defaultExtension) {
    std::string out(path);
    // A "." at either end of the name counts too, so "part." stays as it is.
    if (FileNameOfPath(path).find('.') == std::string::npos) out += defaultExtension;
    return out;
}

std::string ProgramTextToLatin1(std::string bytes) {
    // Only a view: dropping the mark moves its start, while bytes keeps the whole file for the
    // fallback.
    std::string_view text = bytes;
    const bool bom = text.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom) text.remove_prefix(3);
    // A CAM program of a million lines is plain ASCII: it is the same in
    // both, and one scan for a byte above 127 spares decoding it character
    // by character (and without a mark, copying it).
    const auto nonAscii = std::find_if(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
    if (nonAscii == text.end()) return bom ? std::string(text) : std::move(bytes);
    std::string latin1;
    latin1.reserve(text.size());
    bool multiByte = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = ReadUtf8(text, i);
        // One misfit sends back the whole input, mark included, so a text is never half converted.
        // A Latin-1 "é" (E9) before a plain letter fails as UTF-8 and ends here, as does a valid
        // character above 255 such as the euro sign.
        if (!c || c->Code > 0xFF) return std::string(bytes);
        multiByte = multiByte || c->Length > 1;
        latin1 += static_cast<char>(c->Code);
        i += c->Length;
    }
    // Plain ASCII is the same in both; only a real UTF-8 text loses its mark.
    return multiByte || bom ? latin1 : std::string(bytes);
}

}  // namespace trunovo::services
