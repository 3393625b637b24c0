// The layers of the program, bottom to top, as the layout docs declare them
// (docs/code-layout-and-conventions.md). A file may include its own layer
// folder and the layers below; design, link and lessons share a layer and
// stay out of each other. Inside a layer the windows (ui/) stand above the
// core, and one library's file includes another's header only where its
// library links that one. CMake's libraries, as CMake itself resolves them,
// follow the same order.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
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

// Each library of src/CMakeLists.txt with its folder, whether it takes the
// folder's sub-folders (RECURSE: all but their ui/), and the libraries it
// declares: "trunovo_folder_library(<name> <folder> [RECURSE] LIBS ...)".
// The declaration says which files a library holds; what it links is read
// from CMake's own graph (LibraryGraph), so a link added anywhere counts.
struct Library {
    std::string folder;
    bool recurse = false;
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
            if (word == "RECURSE") library.recurse = true;
            if (word.rfind("trunovo_", 0) == 0) library.libs.push_back(word);
        }
        if (!name.empty() && name.rfind("$", 0) != 0) libraries[name] = library;
    }
    return libraries;
}

// The libraries each library links directly, as CMake resolved them: the
// edges of `cmake --graphviz` ("nodeA" -> "nodeB"), by the nodes' labels.
using LibraryGraph = std::map<std::string, std::set<std::string>>;

LibraryGraph ReadGraphviz(const fs::path& dot) {
    std::ifstream in(dot);
    static const std::regex node(R"re(^\s*"(\w+)"\s*\[\s*label\s*=\s*"([^"]+)")re");
    static const std::regex edge(R"re(^\s*"(\w+)"\s*->\s*"(\w+)")re");
    std::map<std::string, std::string> labels;
    std::vector<std::pair<std::string, std::string>> edges;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, edge))
            edges.emplace_back(m[1].str(), m[2].str());
        else if (std::regex_search(line, m, node))
            labels[m[1].str()] = m[2].str();
    }
    LibraryGraph graph;
    for (const auto& [from, to] : edges) graph[labels[from]].insert(labels[to]);
    return graph;
}

// CMake's graph of the build configured in `build` (the build folder of a
// configured tree, or a scratch one configured from `source`).
std::optional<LibraryGraph> CMakeGraph(const std::string& cmake, const fs::path& build,
                                       const fs::path& source = {}) {
    trunovo::testing::TempFolder out;
    const fs::path dot = fs::path(out.Path()) / "libraries.dot";
    std::string command = "\"" + cmake + "\" --graphviz=\"" + dot.string() + "\" ";
    command += source.empty() ? "\"" + build.string() + "\""
                              : "-S \"" + source.string() + "\" -B \"" + build.string() + "\"";
    command += " > \"" + (fs::path(out.Path()) / "log").string() + "\" 2>&1";
    if (std::system(command.c_str()) != 0 || !fs::exists(dot)) return std::nullopt;
    return ReadGraphviz(dot);
}

bool Reaches(const LibraryGraph& graph, const std::string& from, const std::string& to) {
    std::set<std::string> seen{from};
    std::vector<std::string> open{from};
    while (!open.empty()) {
        const std::string at = open.back();
        open.pop_back();
        const auto it = graph.find(at);
        if (it == graph.end()) continue;
        for (const std::string& next : it->second) {
            if (next == to) return true;
            if (seen.insert(next).second) open.push_back(next);
        }
    }
    return false;
}

bool IsWindows(const Library& library) {
    return library.folder == "ui" || library.folder.ends_with("/ui") || library.folder.find("/ui/") != std::string::npos;
}

// The library that compiles a file (its path relative to src/): the one of
// its own folder, or the deepest RECURSE library above it when no ui/
// folder stands between.
std::optional<std::string> OwnerOf(const std::map<std::string, Library>& libraries, const std::string& file) {
    // The composition root is the executable's own source, above every
    // library.
    if (file == "app/main.cpp") return std::nullopt;
    const std::string folder = fs::path(file).parent_path().generic_string();
    std::optional<std::string> owner;
    std::size_t depth = 0;
    for (const auto& [name, library] : libraries) {
        bool holds = folder == library.folder;
        if (!holds && library.recurse && folder.rfind(library.folder + "/", 0) == 0) {
            const std::string below = folder.substr(library.folder.size());
            holds = below.find("/ui/") == std::string::npos && !below.ends_with("/ui");
        }
        if (holds && (!owner || library.folder.size() >= depth)) {
            owner = name;
            depth = library.folder.size();
        }
    }
    return owner;
}

// Why library `from` may not use library `to` by a link, or nothing: the
// layers, then inside a layer its windows above its core, and the order of
// its libraries, which is CMake's link graph: one may link another only
// where the other does not reach it back.
std::optional<std::string> LinkFault(const std::map<std::string, Library>& libraries, const LibraryGraph& graph,
                                     const std::string& from, const std::string& to) {
    const Library& a = libraries.at(from);
    const Library& b = libraries.at(to);
    if (auto fault = LayerFault(a.folder + "/", b.folder + "/")) return fault;
    if (IsWindows(b) && !IsWindows(a)) return ", the windows of its layer, above its core";
    // Between layers the upward link is the fault, and a layer's windows
    // link its core: the core's link back is the fault.
    if (TopFolder(a.folder) == TopFolder(b.folder) && IsWindows(a) == IsWindows(b) && Reaches(graph, to, from))
        return ", which links it back";
    return std::nullopt;
}

// Every link between the tree's libraries that breaks the order, as
// "<library> links <library><fault>".
std::vector<std::string> UpwardLinks(const std::map<std::string, Library>& libraries, const LibraryGraph& graph) {
    std::vector<std::string> faults;
    for (const auto& [name, links] : graph) {
        if (!libraries.count(name)) continue;
        for (const std::string& lib : links) {
            if (!libraries.count(lib)) continue;
            if (const auto fault = LinkFault(libraries, graph, name, lib)) faults.push_back(name + " links " + lib + *fault);
        }
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}

// The folders a quoted or bracketed include is looked up in after the
// including file's own folder: the -I folders of the build's compile
// commands that lie in the tree.
std::vector<fs::path> IncludeFolders(const fs::path& compileCommands, const fs::path& root) {
    std::ifstream in(compileCommands);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    static const std::regex flag(R"re(-I\s*([^\s"\\]+))re");
    std::vector<fs::path> folders;
    const std::string rootText = fs::weakly_canonical(root).generic_string();
    for (std::sregex_iterator it(text.begin(), text.end(), flag), end; it != end; ++it) {
        const fs::path folder = fs::weakly_canonical((*it)[1].str());
        const std::string folderText = folder.generic_string();
        if (folderText.rfind(rootText, 0) != 0) continue;
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    return folders;
}

// Every include under root (a src/ folder) that breaks the order, as
// "file:line: fault". An include is resolved as the compiler does: a quoted
// name in the including file's folder first, then (and a bracketed one
// only) in the include folders; a name found outside the tree (Qt's, the
// standard library's) is no layer. Between layers an include points down;
// inside one the includer's library must link the included file's library
// (CMake's graph): so a core file does not include its layer's windows and
// one capability does not include another above it.
std::vector<std::string> UpwardIncludes(const fs::path& root, const std::vector<fs::path>& includeFolders,
                                        const std::map<std::string, Library>& libraries,
                                        const LibraryGraph& graph) {
    static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    const fs::path canonicalRoot = fs::weakly_canonical(root);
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
            const std::string named = m[2].str();
            std::vector<fs::path> lookIn;
            if (m[1].str() == "\"") lookIn.push_back(entry.path().parent_path());
            lookIn.insert(lookIn.end(), includeFolders.begin(), includeFolders.end());
            std::optional<fs::path> found;
            for (const fs::path& folder : lookIn)
                if (fs::is_regular_file(folder / named)) {
                    found = fs::weakly_canonical(folder / named);
                    break;
                }
            if (!found) continue;
            const std::string to = fs::relative(*found, canonicalRoot).generic_string();
            if (to.rfind("..", 0) == 0) continue;
            std::optional<std::string> fault = LayerFault(from, to);
            const auto fromLibrary = OwnerOf(libraries, from);
            const auto toLibrary = OwnerOf(libraries, to);
            if (!fault && fromLibrary && toLibrary && *fromLibrary != *toLibrary) {
                if (IsWindows(libraries.at(*toLibrary)) && !IsWindows(libraries.at(*fromLibrary)))
                    fault = " of " + *toLibrary + ", the windows of its layer, into its core " + *fromLibrary;
                else if (!Reaches(graph, *fromLibrary, *toLibrary))
                    fault = " of " + *toLibrary + ", which " + *fromLibrary + " does not link";
            }
            if (fault) faults.push_back(from + ":" + std::to_string(number) + ": includes " + to + *fault);
        }
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

// The tree as built: its libraries, CMake's graph of the configured build
// and its include folders, read once for the suite.
struct Tree {
    std::map<std::string, Library> libraries = Libraries(fs::path(TRUNOVO_SOURCE) / "CMakeLists.txt");
    std::optional<LibraryGraph> graph = CMakeGraph(TRUNOVO_CMAKE_COMMAND, TRUNOVO_BUILD_DIR);
    std::vector<fs::path> includeFolders =
        IncludeFolders(fs::path(TRUNOVO_BUILD_DIR) / "compile_commands.json", TRUNOVO_SOURCE);
};

const Tree& TheTree() {
    static const Tree tree;
    return tree;
}

TEST(LayerOrder, EveryIncludeOfTheTreePointsDown) {
    const Tree& tree = TheTree();
    ASSERT_TRUE(tree.graph) << "cmake --graphviz failed on " << TRUNOVO_BUILD_DIR;
    ASSERT_FALSE(tree.includeFolders.empty()) << "no -I folder of the tree in compile_commands.json";
    const auto faults = UpwardIncludes(TRUNOVO_SOURCE, tree.includeFolders, tree.libraries, *tree.graph);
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
    const Tree& tree = TheTree();
    ASSERT_TRUE(tree.graph) << "cmake --graphviz failed on " << TRUNOVO_BUILD_DIR;
    // The tree's own libraries are read, and CMake's graph holds them.
    for (const char* name : {"trunovo_platform", "trunovo_shared", "trunovo_interpreter", "trunovo_motion",
                             "trunovo_services", "trunovo_fanuc", "trunovo_design", "trunovo_link",
                             "trunovo_lessons", "trunovo_app", "trunovo_app_ui"}) {
        EXPECT_TRUE(tree.libraries.count(name)) << name;
        EXPECT_TRUE(tree.graph->count(name)) << name;
    }
    const auto faults = UpwardLinks(tree.libraries, *tree.graph);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The check on small trees: a few libraries declared as src/CMakeLists.txt
// declares them (each a library of its own with no sources, which CMake
// configures without a compiler), the slip, and the fault it must name.
const char* const kLibraries =
    "cmake_minimum_required(VERSION 3.20)\n"
    "project(layers LANGUAGES NONE)\n"
    "function(trunovo_folder_library name folder)\n"
    "  cmake_parse_arguments(ARG \"RECURSE\" \"\" \"LIBS\" ${ARGN})\n"
    "  add_library(${name} INTERFACE)\n"
    "  target_link_libraries(${name} INTERFACE ${ARG_LIBS})\n"
    "endfunction()\n"
    "trunovo_folder_library(trunovo_platform platform)\n"
    "trunovo_folder_library(trunovo_shared shared RECURSE LIBS trunovo_platform)\n"
    "trunovo_folder_library(trunovo_shared_ui shared/ui LIBS trunovo_shared)\n"
    "trunovo_folder_library(trunovo_services services RECURSE LIBS trunovo_shared)\n"
    "trunovo_folder_library(trunovo_fanuc panels/fanuc RECURSE LIBS trunovo_services)\n"
    "trunovo_folder_library(trunovo_heidenhain panels/heidenhain RECURSE LIBS trunovo_services)\n"
    "trunovo_folder_library(trunovo_design_files design/files LIBS trunovo_services)\n"
    "trunovo_folder_library(trunovo_design_exchange design/exchange LIBS trunovo_design_files)\n"
    "trunovo_folder_library(trunovo_design_setup design/setup LIBS trunovo_design_exchange)\n"
    "trunovo_folder_library(trunovo_link link LIBS trunovo_fanuc)\n"
    "trunovo_folder_library(trunovo_app app RECURSE LIBS trunovo_services)\n";

struct LinkSlip {
    const char* slip;  // appended to the CMakeLists.txt
    std::vector<std::string> faults;
};

TEST(LayerOrder, CMakesGraphNamesEachLinkThatBreaksTheOrder) {
    const LinkSlip slips[] = {
        {"", {}},
        {"target_link_libraries(trunovo_shared INTERFACE trunovo_app)\n",
         {"trunovo_shared links trunovo_app from the higher layer app"}},
        {"target_link_libraries(trunovo_shared INTERFACE trunovo_shared_ui)\n",
         {"trunovo_shared links trunovo_shared_ui, the windows of its layer, above its core"}},
        {"target_link_libraries(trunovo_design_files INTERFACE trunovo_design_setup)\n",
         {"trunovo_design_exchange links trunovo_design_files, which links it back",
          "trunovo_design_files links trunovo_design_setup, which links it back",
          "trunovo_design_setup links trunovo_design_exchange, which links it back"}},
        {"target_link_libraries(trunovo_fanuc INTERFACE trunovo_link)\n",
         {"trunovo_fanuc links trunovo_link from the higher layer link"}},
    };
    for (const LinkSlip& s : slips) {
        trunovo::testing::TempFolder tree;
        tree.WriteBytes("src/CMakeLists.txt", std::string(kLibraries) + s.slip);
        const fs::path src = fs::path(tree.Path()) / "src";
        const auto graph = CMakeGraph(TRUNOVO_CMAKE_COMMAND, fs::path(tree.Path()) / "build", src);
        ASSERT_TRUE(graph) << s.slip;
        EXPECT_EQ(UpwardLinks(Libraries(src / "CMakeLists.txt"), *graph), s.faults) << s.slip;
    }
}

struct IncludeSlip {
    const char* file;
    const char* text;
    std::vector<std::string> faults;
};

TEST(LayerOrder, NamesFileAndLineOfEachIncludeThatBreaksTheOrder) {
    trunovo::testing::TempFolder cmake;
    cmake.WriteBytes("src/CMakeLists.txt", kLibraries);
    const fs::path src = fs::path(cmake.Path()) / "src";
    const auto graph = CMakeGraph(TRUNOVO_CMAKE_COMMAND, fs::path(cmake.Path()) / "build", src);
    ASSERT_TRUE(graph);
    const auto libraries = Libraries(src / "CMakeLists.txt");

    const IncludeSlip slips[] = {
        // Down the layers, quoted or bracketed, and a name outside the tree.
        {"services/run/run_state.cpp", "#include \"run_state.h\"\n#include <shared/text/words.h>\n#include <QString>\n",
         {}},
        {"platform/serial_port.h", "#pragma once\n#include <string>\n#include \"shared/text/words.h\"\n",
         {"platform/serial_port.h:3: includes shared/text/words.h from the higher layer shared"}},
        {"services/run/mode.cpp", "\n#include <app/main_window.h>\n",
         {"services/run/mode.cpp:2: includes app/main_window.h from the higher layer app"}},
        {"design/files/drawing.cpp", "#include \"link/dnc_link.h\"\n",
         {"design/files/drawing.cpp:1: includes link/dnc_link.h from its sibling layer link"}},
        // A core file of a layer including its own windows, by a relative name.
        {"shared/text/words.cpp", "#include \"words.h\"\n#include \"../ui/option_pages.h\"\n",
         {"shared/text/words.cpp:2: includes shared/ui/option_pages.h of trunovo_shared_ui, the windows of its "
          "layer, into its core trunovo_shared"}},
        // One panel's file including another's.
        {"panels/fanuc/keys/panel_keys.cpp", "#include \"panels/heidenhain/keys/key_dispatcher.h\"\n",
         {"panels/fanuc/keys/panel_keys.cpp:1: includes panels/heidenhain/keys/key_dispatcher.h of "
          "trunovo_heidenhain, which trunovo_fanuc does not link"}},
        // A design capability including one that CMake links above it.
        {"design/exchange/dxf_exchange.h", "#pragma once\n#include \"design/setup/design_folders.h\"\n",
         {"design/exchange/dxf_exchange.h:2: includes design/setup/design_folders.h of trunovo_design_setup, "
          "which trunovo_design_exchange does not link"}},
        // ... and one below it, as the links say.
        {"design/setup/design_setup.h", "#pragma once\n#include \"design/exchange/dxf_exchange.h\"\n", {}},
    };
    for (const IncludeSlip& s : slips) {
        trunovo::testing::TempFolder tree;
        for (const char* header : {"app/main_window.h", "shared/text/words.h", "shared/ui/option_pages.h",
                                   "link/dnc_link.h", "panels/heidenhain/keys/key_dispatcher.h",
                                   "design/setup/design_folders.h", "design/exchange/dxf_exchange.h",
                                   "services/run/run_state.h"})
            tree.WriteBytes(header, "#pragma once\n");
        tree.WriteBytes(s.file, s.text);
        EXPECT_EQ(UpwardIncludes(tree.Path(), {fs::path(tree.Path())}, libraries, *graph), s.faults) << s.file;
    }
}

}  // namespace
