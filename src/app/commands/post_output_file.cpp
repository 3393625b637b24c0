/*
 * Works out the title, folder and full path of a post-process output file from the open dialog's
 * texts and the program's file name.
 */
#include "app/commands/post_output_file.h"

#include "platform/paths.h"
#include "services/programs/program_file_names.h"
#include "shared/settings/file_name_parts.h"

namespace trunovo::app {

using services::FileNameOfPath;

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // This cannot fail: a character other than a blank was found above.
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string ExtractFileTitle(std::string_view path) {
    const std::string name = FileNameOfPath(Trimmed(path));
    // Without a dot the whole name is kept. " part.v2.tnc " gives "part.v2", while ".tnc" gives an
    // empty title and sends PostProgramTitle on to its next candidate.
    const std::size_t dot = name.rfind('.');
    return std::string(Trimmed(std::string_view(name).substr(0, dot)));
}

std::string PostProgramTitle(std::string_view openDialogFile, std::string_view programFileName) {
    for (std::string_view path : {openDialogFile, programFileName}) {
        std::string title = ExtractFileTitle(path);
        if (!title.empty()) return title;
    }
    return "Untitled";
}

std::string PostOutputFolder(std::string_view openDialogFile, std::string_view openDialogFolder) {
    std::string folder = shared::FolderPart(Trimmed(openDialogFile));
    return folder.empty() ? std::string(openDialogFolder) : folder;
}

std::string PostOutputPath(std::string_view folder, std::string_view title, std::string_view extension) {
    const std::string name = std::string(title) + std::string(extension);
    // An empty folder leaves the bare name, without a separator in front.
    return folder.empty() ? name : platform::JoinPath(folder, name);
}

}  // namespace trunovo::app
