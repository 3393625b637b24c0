// The interfaces by which one part of the program reaches another must not
// grow a virtual function with a body: a hook with a default body compiles
// whether or not the program implements it, and once did nothing in the
// real program. New hooks are pure, so the program (and every recorder)
// fails to build until it implements them. The defaults still standing
// are listed in hook_defaults.txt beside this file, each one a step the
// program has either wired in its implementation or has nothing to act on;
// the list only shrinks.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The text with comments and string literals blanked, so that a word in
// them is not taken for code.
std::string WithoutComments(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const std::size_t end = out.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n') out[i] = ' ';
            --i;
        } else if (out[i] == '"') {
            for (++i; i < out.size() && out[i] != '"'; ++i) {
                if (out[i] == '\\') out[i++] = ' ';
                if (i < out.size()) out[i] = ' ';
            }
        }
    }
    return out;
}

// "name" of every virtual function declared with a body in the header
// (destructors left out).
std::set<std::string> DefaultedVirtuals(const std::string& header) {
    const std::string code = WithoutComments(header);
    std::set<std::string> names;
    for (std::size_t at = code.find("virtual"); at != std::string::npos; at = code.find("virtual", at + 7)) {
        if (at > 0 && IdentifierChar(code[at - 1])) continue;
        if (at + 7 < code.size() && IdentifierChar(code[at + 7])) continue;
        const std::size_t open = code.find('(', at);
        const std::size_t semicolon = code.find(';', at);
        if (open == std::string::npos || (semicolon != std::string::npos && semicolon < open)) continue;
        std::size_t nameEnd = open;
        while (nameEnd > at && std::isspace(static_cast<unsigned char>(code[nameEnd - 1]))) --nameEnd;
        std::size_t nameStart = nameEnd;
        while (nameStart > at && IdentifierChar(code[nameStart - 1])) --nameStart;
        const std::string name = code.substr(nameStart, nameEnd - nameStart);
        if (nameStart > 0 && code[nameStart - 1] == '~') continue;
        int depth = 0;
        std::size_t close = open;
        for (; close < code.size(); ++close) {
            if (code[close] == '(') ++depth;
            if (code[close] == ')' && --depth == 0) break;
        }
        std::size_t next = close + 1;
        for (;;) {
            while (next < code.size() && std::isspace(static_cast<unsigned char>(code[next]))) ++next;
            bool qualifier = false;
            for (const char* word : {"const", "noexcept", "override", "final"}) {
                const std::size_t length = std::char_traits<char>::length(word);
                if (code.compare(next, length, word) == 0 &&
                    (next + length >= code.size() || !IdentifierChar(code[next + length]))) {
                    next += length;
                    qualifier = true;
                }
            }
            if (!qualifier) break;
        }
        if (next < code.size() && code[next] == '{') names.insert(name);
    }
    return names;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HookDefaults, NoInterfaceGrowsAVirtualWithADefaultBody) {
    const fs::path tests(TRUNOVO_TEST_DATA);
    const fs::path src = tests.parent_path() / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;

    std::set<std::string> listed;
    {
        std::ifstream list(tests / "shared" / "hook_defaults.txt");
        ASSERT_TRUE(list.good());
        std::string line;
        while (std::getline(list, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line[0] != '#') listed.insert(line);
        }
    }
    ASSERT_FALSE(listed.empty());

    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        const std::string relative = fs::relative(entry.path(), src).generic_string();
        for (const std::string& name : DefaultedVirtuals(ReadFile(entry.path()))) found.insert(relative + " " + name);
    }

    for (const std::string& hook : found)
        EXPECT_TRUE(listed.count(hook))
            << hook << ": a new virtual with a body. Make it pure and implement it in the program (and the "
            << "recorders), or say at the implementation why it does nothing.";
    for (const std::string& hook : listed)
        EXPECT_TRUE(found.count(hook)) << hook << ": no longer has a default body; strike it from the list.";
}

// The scanner itself, on a small header.
TEST(HookDefaults, TheScannerFindsVirtualsWithBodiesOnly) {
    const std::string header =
        "class Hooks {\n"
        "public:\n"
        "    virtual ~Hooks() {}\n"
        "    virtual void Pure() = 0;\n"
        "    virtual void Empty() {}\n"
        "    virtual int Answer() const { return 1; }\n"
        "    virtual void Spread(int a,\n"
        "                        const std::string& b) const noexcept {\n"
        "    }\n"
        "    // virtual void Commented() {}\n"
        "    void NotVirtual() {}\n"
        "    virtual std::optional<float> Maybe() const = 0;\n"
        "    const char* text = \"virtual void InText() {}\";\n"
        "};\n";
    EXPECT_EQ(DefaultedVirtuals(header), (std::set<std::string>{"Answer", "Empty", "Spread"}));
}

}  // namespace
