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
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

// The end of the bracketed group that opens at `open` ('(' or '{').
std::size_t MatchingClose(const std::string& code, std::size_t open) {
    const char opener = code[open];
    const char closer = opener == '(' ? ')' : '}';
    int depth = 0;
    for (std::size_t at = open; at < code.size(); ++at) {
        if (code[at] == opener) ++depth;
        if (code[at] == closer && --depth == 0) return at;
    }
    return code.size() - 1;
}

std::size_t SkipSpace(const std::string& code, std::size_t at) {
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
    return at;
}

bool WordAt(const std::string& code, std::size_t at, std::string_view word) {
    return code.compare(at, word.size(), word) == 0 && (at == 0 || !IdentifierChar(code[at - 1])) &&
           (at + word.size() >= code.size() || !IdentifierChar(code[at + word.size()]));
}

std::string IdentifierAt(const std::string& code, std::size_t at) {
    std::size_t end = at;
    while (end < code.size() && IdentifierChar(code[end])) ++end;
    return code.substr(at, end - at);
}

// The identifier that ends just before `end`, blanks skipped.
std::string IdentifierBefore(const std::string& code, std::size_t end) {
    while (end > 0 && std::isspace(static_cast<unsigned char>(code[end - 1]))) --end;
    std::size_t start = end;
    while (start > 0 && IdentifierChar(code[start - 1])) --start;
    return code.substr(start, end - start);
}

// The text with every run of blanks made one blank.
std::string Squeezed(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// A body that does nothing: empty, or giving back a constant.
bool DoesNothing(std::string_view body) {
    static const std::regex constant(
        R"(\{ ?(return (true|false|nullptr|-?[0-9.]+f?|\{\}|""|std::nullopt|[A-Za-z_:]+\(\)) ?; ?)?\})");
    return std::regex_match(Squeezed(body), constant);
}

// Where a class or struct body opens: the class's name and whether it is
// final, for each "class Name [final] [: bases] {" of the code.
struct ClassBody {
    std::string Name;
    bool Final = false;
    std::size_t Open = 0;
    std::size_t Close = 0;
};

std::vector<ClassBody> ClassBodies(const std::string& code) {
    std::vector<ClassBody> bodies;
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (!WordAt(code, at, "class") && !WordAt(code, at, "struct")) continue;
        if (IdentifierBefore(code, at) == "enum") continue;
        std::size_t next = SkipSpace(code, at + (code[at] == 'c' ? 5 : 6));
        ClassBody body;
        // A nested class defined outside its enclosing one: "Outer::Inner".
        for (;;) {
            const std::string part = IdentifierAt(code, next);
            if (part.empty()) break;
            body.Name += part;
            next = SkipSpace(code, next + part.size());
            if (code.compare(next, 2, "::") != 0) break;
            body.Name += "::";
            next = SkipSpace(code, next + 2);
        }
        if (body.Name.empty()) continue;
        if (WordAt(code, next, "final")) {
            body.Final = true;
            next += 5;
        }
        const std::size_t stop = code.find_first_of("{;()", next);
        if (stop == std::string::npos || code[stop] != '{') continue;
        body.Open = stop;
        body.Close = MatchingClose(code, stop);
        bodies.push_back(body);
    }
    return bodies;
}

// "Class.name" of every override with a do-nothing body in a class that is
// not final: another class derives from it and may leave the hook to it, so
// a pure hook is "implemented" by nothing. A null object that does nothing
// on purpose is a final class of its own.
std::set<std::string> DoNothingOverridesInOpenClasses(const std::string& source) {
    const std::string code = WithoutComments(source);
    std::set<std::string> found;
    for (const ClassBody& body : ClassBodies(code)) {
        if (body.Final) continue;
        for (std::size_t at = code.find("override", body.Open); at < body.Close;
             at = code.find("override", at + 8)) {
            if (!WordAt(code, at, "override")) continue;
            std::size_t next = SkipSpace(code, at + 8);
            if (WordAt(code, next, "final")) next = SkipSpace(code, next + 5);
            if (next >= body.Close || code[next] != '{') continue;
            if (!DoesNothing(std::string_view(code).substr(next, MatchingClose(code, next) - next + 1))) continue;
            // The name stands before the parameter list.
            int depth = 0;
            std::size_t paren = code.rfind(')', at);
            for (; paren > body.Open; --paren) {
                if (code[paren] == ')') ++depth;
                if (code[paren] == '(' && --depth == 0) break;
            }
            found.insert(body.Name + "." + IdentifierBefore(code, paren));
        }
    }
    return found;
}

// Every virtual declared without a body that is neither pure nor an
// override: its default body is in a source file, out of sight of the scan
// for bodies in headers.
std::set<std::string> VirtualsDefinedElsewhere(const std::string& header) {
    const std::string code = WithoutComments(header);
    std::set<std::string> names;
    for (std::size_t at = code.find("virtual"); at != std::string::npos; at = code.find("virtual", at + 7)) {
        if (!WordAt(code, at, "virtual")) continue;
        const std::size_t open = code.find('(', at);
        const std::size_t semicolon = code.find(';', at);
        if (open == std::string::npos || semicolon == std::string::npos || semicolon < open) continue;
        const std::string name = IdentifierBefore(code, open);
        if (code.rfind('~', open) != std::string::npos && code.rfind('~', open) > at) continue;
        std::size_t next = MatchingClose(code, open) + 1;
        bool overrides = false;
        for (;;) {
            next = SkipSpace(code, next);
            const std::string word = IdentifierAt(code, next);
            if (word != "const" && word != "noexcept" && word != "override" && word != "final") break;
            overrides = overrides || word == "override" || word == "final";
            next += word.size();
        }
        if (!overrides && next < code.size() && code[next] == ';') names.insert(name);
    }
    return names;
}

// The std::function members that a part of the program calls only when
// they are set: the ones named "On..." by the program's habit, and the one
// call of an override that does nothing else. Each is a step another part
// of the program provides, so the program must set it.
struct OptionalCalls {
    std::set<std::string> Declared;   // std::function members named On...
    std::set<std::string> Forwarded;  // called by an override that only forwards
    std::set<std::string> SetByName;  // "name =", "name(std::move" or "name{" anywhere
};

void ScanOptionalCalls(const std::string& source, OptionalCalls& calls) {
    const std::string code = WithoutComments(source);
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (!IdentifierChar(code[at]) || (at > 0 && IdentifierChar(code[at - 1]))) continue;
        const std::string word = IdentifierAt(code, at);
        const std::size_t next = SkipSpace(code, at + word.size());
        if (next < code.size() &&
            ((code[next] == '=' && next + 1 < code.size() && code[next + 1] != '=') || code[next] == '{' ||
             (code[next] == '(' && code.compare(SkipSpace(code, next + 1), 9, "std::move") == 0)))
            calls.SetByName.insert(word);
        if (word == "function" && at >= 5 && code.compare(at - 5, 5, "std::") == 0 && next < code.size() &&
            code[next] == '<') {
            std::size_t close = next;
            for (int depth = 0; close < code.size(); ++close) {
                if (code[close] == '<') ++depth;
                if (code[close] == '>' && --depth == 0) break;
            }
            const std::size_t nameAt = SkipSpace(code, close + 1);
            const std::string name = IdentifierAt(code, nameAt);
            if (name.size() > 2 && name.compare(0, 2, "On") == 0 && std::isupper(static_cast<unsigned char>(name[2])) &&
                code[SkipSpace(code, nameAt + name.size())] == ';')
                calls.Declared.insert(name);
        }
        at += word.size() - 1;
    }
    static const std::regex forward[] = {
        std::regex(R"(\{ ?if \(((\w+(\.|->))*)(\w+)\) \1\4\([^;]*\); ?\})"),
        std::regex(R"(\{ ?return ((\w+(\.|->))*)(\w+) \? \1\4\([^;]*\) : [^;]*; ?\})"),
        std::regex(R"(\{ ?return ((\w+(\.|->))*)(\w+) && \1\4\([^;]*\); ?\})"),
    };
    for (std::size_t at = code.find("override"); at != std::string::npos; at = code.find("override", at + 8)) {
        if (!WordAt(code, at, "override")) continue;
        const std::size_t next = SkipSpace(code, at + 8);
        if (next >= code.size() || code[next] != '{') continue;
        const std::size_t close = MatchingClose(code, next);
        if (close - next > 300) continue;
        const std::string body = Squeezed(std::string_view(code).substr(next, close - next + 1));
        std::smatch m;
        for (const std::regex& shape : forward)
            if (std::regex_match(body, m, shape)) calls.Forwarded.insert(m[4].str());
    }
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
        std::ifstream list(tests / "architecture" / "hook_defaults.txt");
        ASSERT_TRUE(list.good());
        std::string line;
        while (std::getline(list, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // "header Class::name": the scan of headers knows the name only.
            if (const std::size_t scope = line.find("::"); scope != std::string::npos)
                line.erase(line.find(' ') + 1, scope + 2 - (line.find(' ') + 1));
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

// Every source file of the program (headers and sources), by its path
// relative to src/.
std::vector<std::pair<std::string, std::string>> ProgramSources() {
    const fs::path src = fs::path(TRUNOVO_TEST_DATA).parent_path() / "src";
    std::vector<std::pair<std::string, std::string>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const fs::path ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        files.emplace_back(fs::relative(entry.path(), src).generic_string(), ReadFile(entry.path()));
    }
    return files;
}

// A pure hook is left to a do-nothing body in a class that others derive
// from: a class derived from it compiles whether or not it implements the
// hook.
TEST(HookDefaults, NoClassBetweenAHookAndItsImplementationDoesNothingForIt) {
    for (const auto& [path, text] : ProgramSources())
        for (const std::string& hook : DoNothingOverridesInOpenClasses(text))
            ADD_FAILURE() << path << " " << hook
                          << ": a do-nothing override in a class that is not final. Leave the hook pure for the "
                          << "classes below it, or make the class a final null object and say why it does nothing.";
}

// A default body in a source file is a default body all the same.
TEST(HookDefaults, NoVirtualKeepsItsDefaultBodyInASourceFile) {
    for (const auto& [path, text] : ProgramSources()) {
        if (path.size() < 2 || path.compare(path.size() - 2, 2, ".h") != 0) continue;
        for (const std::string& name : VirtualsDefinedElsewhere(text))
            ADD_FAILURE() << path << " " << name
                          << ": a virtual that is neither pure nor an override. Make it pure and implement it, or "
                          << "make it an ordinary function.";
    }
}

// An optional step nobody provides does nothing in the real program.
TEST(HookDefaults, EveryStepCalledWhenSetIsSetByTheProgram) {
    OptionalCalls calls;
    for (const auto& [path, text] : ProgramSources()) ScanOptionalCalls(text, calls);
    ASSERT_FALSE(calls.Declared.empty());
    ASSERT_FALSE(calls.Forwarded.empty());
    std::set<std::string> optional = calls.Declared;
    optional.insert(calls.Forwarded.begin(), calls.Forwarded.end());
    for (const std::string& name : optional)
        EXPECT_TRUE(calls.SetByName.count(name))
            << name << ": called when set, but the program never sets it. Wire it where the program is built, or "
            << "delete it and its calls.";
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

// The three scanners above, each on a small source.
TEST(HookDefaults, TheScannersFindEachShapeOfADoNothingHook) {
    const std::string source =
        "class Hooks {\n"
        "public:\n"
        "    virtual void Pure() = 0;\n"
        "    virtual bool Ready() = 0;\n"
        "    virtual void Elsewhere(int a);\n"
        "    virtual void Defined() const noexcept;\n"
        "    virtual void Removed() = delete;\n"
        "    virtual ~Hooks();\n"
        "};\n"
        "class Between : public Hooks {\n"
        "public:\n"
        "    void Pure() override {}\n"
        "    bool Ready() override { return true; }\n"
        "    void Elsewhere(int a) override;\n"
        "    void Working() override { ++count; }\n"
        "};\n"
        "class Nothing final : public Hooks {\n"
        "    void Pure() override {}\n"
        "};\n"
        "class Outer::Null final : public Hooks {\n"
        "    bool Ready() override { return false; }\n"
        "};\n"
        "struct Parts final : Hooks {\n"
        "    void Pure() override { if (c_.OnPure) c_.OnPure(); }\n"
        "    bool Ready() override { return OnReady ? OnReady() : false; }\n"
        "    void Wired() override { if (OnWired) OnWired(1, \"a\"); }\n"
        "    void Guarded() override { if (OnA) OnB(); }\n"
        "    std::function<void()> OnDeclared;\n"
        "    std::function<void()> OnGiven = [] {};\n"
        "    std::function<void()> Plain;\n"
        "};\n"
        "void Build(Parts& p) { p.OnWired = [] {}; }\n";
    EXPECT_EQ(DoNothingOverridesInOpenClasses(source), (std::set<std::string>{"Between.Pure", "Between.Ready"}));
    EXPECT_EQ(VirtualsDefinedElsewhere(source), (std::set<std::string>{"Defined", "Elsewhere"}));
    OptionalCalls calls;
    ScanOptionalCalls(source, calls);
    EXPECT_EQ(calls.Declared, (std::set<std::string>{"OnDeclared"}));
    EXPECT_EQ(calls.Forwarded, (std::set<std::string>{"OnPure", "OnReady", "OnWired"}));
    EXPECT_TRUE(calls.SetByName.count("OnWired"));
    EXPECT_TRUE(calls.SetByName.count("OnGiven"));
    EXPECT_FALSE(calls.SetByName.count("OnPure"));
    EXPECT_FALSE(calls.SetByName.count("OnDeclared"));
}

}  // namespace
