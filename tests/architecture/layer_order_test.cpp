// The layers of the program, bottom to top, as the layout docs declare them
// (docs/code-layout-and-conventions.md). A file may include its own layer
// folder and the layers below; design, link and lessons share a layer and
// stay out of each other. CMake's libraries follow the same order.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The rank of each top folder of src/; equal ranks are siblings.
const std::map<std::string, int>& LayerRanks() {
    static const std::map<std::string, int> ranks = {
        {"platform", 0}, {"shared", 1}, {"interpreter", 2}, {"motion", 3}, {"services", 4},
        {"panels", 5},   {"design", 6}, {"link", 6},        {"lessons", 6}, {"app", 7},
    };
    return ranks;
}

std::string TopFolder(const std::string& relative) {
    return relative.substr(0, relative.find('/'));
}

std::optional<int> RankOf(const std::string& relative) {
    const auto it = LayerRanks().find(TopFolder(relative));
    if (it == LayerRanks().end()) return std::nullopt;
    return it->second;
}

// Why a file or library of `from` may not use one of `to` ("from the
// higher layer X", "from its sibling layer X", or a folder with no layer),
// or nothing where the order allows it: both paths are relative to src/.
// An include and a link are told with the same words.
std::optional<std::string> LayerFault(const std::string& from, const std::string& to) {
    const std::string fromTop = TopFolder(from);
    const std::string toTop = TopFolder(to);
    if (fromTop == toTop) return std::nullopt;
    const auto fromRank = RankOf(from);
    const auto toRank = RankOf(to);
    if (!fromRank) return ", and the folder " + fromTop + " has no declared layer";
    if (!toRank) return ", and the folder " + toTop + " has no declared layer";
    if (*toRank > *fromRank) return " from the higher layer " + toTop;
    if (*toRank == *fromRank) return " from its sibling layer " + toTop;
    return std::nullopt;
}

// Every include under root (a src/ folder) that goes up or sideways, as
// "file:line: fault". Only includes naming a file of the tree count: Qt's
// and the standard library's headers are no layer.
std::vector<std::string> UpwardIncludes(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s+\"([^\"]+)\")");
    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string from = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string named = m[1].str();
            std::string to;
            if (fs::exists(entry.path().parent_path() / named)) {
                to = fs::relative(entry.path().parent_path() / named, root).lexically_normal().generic_string();
            } else if (fs::exists(root / named)) {
                to = named;
            } else {
                continue;
            }
            if (const auto fault = LayerFault(from, to)) {
                faults.push_back(from + ":" + std::to_string(number) + ": includes " + to + *fault);
            }
        }
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}

// Each library of src/CMakeLists.txt with its folder and the libraries it
// links: "trunovo_folder_library(<name> <folder> [RECURSE] LIBS ...)".
struct Library {
    std::string folder;
    std::vector<std::string> libs;
};

std::map<std::string, Library> Libraries(const fs::path& cmakeLists) {
    std::ifstream in(cmakeLists);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    static const std::regex call(R"(trunovo_folder_library\(([^)]*)\))");
    std::map<std::string, Library> libraries;
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
        std::istringstream words((*it)[1].str());
        std::string name;
        Library library;
        words >> name >> library.folder;
        for (std::string word; words >> word;) {
            if (word.rfind("trunovo_", 0) == 0) library.libs.push_back(word);
        }
        if (!name.empty() && name.rfind("$", 0) != 0) libraries[name] = library;
    }
    return libraries;
}

std::vector<std::string> UpwardLinks(const std::map<std::string, Library>& libraries) {
    std::vector<std::string> faults;
    for (const auto& [name, library] : libraries) {
        for (const auto& lib : library.libs) {
            const auto found = libraries.find(lib);
            if (found == libraries.end()) continue;
            if (const auto fault = LayerFault(library.folder + "/", found->second.folder + "/")) {
                faults.push_back(name + " links " + lib + *fault);
            }
        }
    }
    return faults;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

TEST(LayerOrder, EveryIncludeOfTheTreePointsDown) {
    const auto faults = UpwardIncludes(TRUNOVO_SOURCE);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(LayerOrder, EveryTopFolderHasALayer) {
    for (const auto& entry : fs::directory_iterator(TRUNOVO_SOURCE)) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(RankOf(entry.path().filename().string() + "/"))
            << entry.path().filename().string() << " is not in the declared layers";
    }
}

TEST(LayerOrder, LibrariesLinkOnlyLowerLayers) {
    const auto libraries = Libraries(fs::path(TRUNOVO_SOURCE) / "CMakeLists.txt");
    // The tree's own libraries are read: the layer folders at least.
    for (const char* name : {"trunovo_platform", "trunovo_shared", "trunovo_interpreter", "trunovo_motion",
                             "trunovo_services", "trunovo_fanuc", "trunovo_design", "trunovo_link",
                             "trunovo_lessons", "trunovo_app", "trunovo_app_ui"}) {
        EXPECT_TRUE(libraries.count(name)) << name;
    }
    const auto faults = UpwardLinks(libraries);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The check itself: a scratch tree with one include of each kind.
TEST(LayerOrder, NamesFileAndLineOfAnUpwardInclude) {
    trunovo::testing::TempFolder tree;
    tree.WriteBytes("app/main_window.h", "#pragma once\n");
    tree.WriteBytes("services/run/run_state.h", "#pragma once\n");
    tree.WriteBytes("shared/text/word_reader.h", "#pragma once\n");
    tree.WriteBytes("link/dnc_link.h", "#pragma once\n");
    tree.WriteBytes("platform/serial_port.h", "#pragma once\n#include <string>\n#include \"shared/text/word_reader.h\"\n");
    tree.WriteBytes("shared/text/word_reader.cpp",
                    "#include \"word_reader.h\"\n#include \"platform/serial_port.h\"\n#include <QString>\n");
    tree.WriteBytes("services/run/run_state.cpp", "#include \"run_state.h\"\n\n#include \"app/main_window.h\"\n");
    tree.WriteBytes("design/files.cpp", "#include \"link/dnc_link.h\"\n#include \"services/run/run_state.h\"\n");
    tree.WriteBytes("app/main_window.cpp", "#include \"main_window.h\"\n#include \"link/dnc_link.h\"\n");
    tree.WriteBytes("lessons/missing.cpp", "#include \"app/not_there.h\"\n");

    const std::vector<std::string> want = {
        "design/files.cpp:1: includes link/dnc_link.h from its sibling layer link",
        "platform/serial_port.h:3: includes shared/text/word_reader.h from the higher layer shared",
        "services/run/run_state.cpp:3: includes app/main_window.h from the higher layer app",
    };
    EXPECT_EQ(UpwardIncludes(tree.Path()), want);
}

TEST(LayerOrder, NamesALibraryThatLinksAHigherOne) {
    trunovo::testing::TempFolder tree;
    tree.WriteBytes("CMakeLists.txt",
                    "trunovo_folder_library(trunovo_shared shared RECURSE LIBS trunovo_platform Qt6::Network)\n"
                    "trunovo_folder_library(trunovo_platform platform LIBS Qt6::Core)\n"
                    "trunovo_folder_library(trunovo_fanuc panels/fanuc LIBS trunovo_services\n"
                    "  trunovo_app)\n"
                    "trunovo_folder_library(trunovo_services services RECURSE LIBS trunovo_shared)\n"
                    "trunovo_folder_library(trunovo_app app LIBS trunovo_services)\n");
    const auto libraries = Libraries(fs::path(tree.Path()) / "CMakeLists.txt");
    ASSERT_EQ(libraries.size(), 5u);
    EXPECT_EQ(libraries.at("trunovo_fanuc").libs, (std::vector<std::string>{"trunovo_services", "trunovo_app"}));
    EXPECT_EQ(UpwardLinks(libraries),
              std::vector<std::string>{"trunovo_fanuc links trunovo_app from the higher layer app"});
}

}  // namespace
