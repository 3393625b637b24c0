#!/usr/bin/python3
"""The hook guard on a small tree: clean, it passes; each slip an ordinary
edit makes (or a shape the text scan could not see) must fail it, naming
the hook."""
import json, os, subprocess, sys, tempfile

GUARD = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'hook_guard.py')

HEADER = '''#pragma once
#include <functional>
#include <string>
namespace t {
enum class Mode { None, Auto };
class Steps {
public:
    virtual ~Steps() = default;
    virtual void CancelCycle() = 0;
    virtual Mode Current() = 0;
    virtual std::string Name() = 0;
    virtual unsigned Count() = 0;
    virtual void Take(int x) = 0;
    // Nothing to do where no window is shown.
    virtual void Listed() {}
};
class Other {
public:
    virtual ~Other() = default;
    virtual void Tick() = 0;
};
class Parts : public Steps {
public:
    void CancelCycle() override;
    Mode Current() override { return Mode::Auto; }
    std::string Name() override { return "parts"; }
    unsigned Count() override { return n; }
    void Take(int x) override { n = static_cast<unsigned>(x); }
    unsigned n = 1;
};
class Null final : public Steps {
public:
    void CancelCycle() override {}
    Mode Current() override { return Mode::None; }
    std::string Name() override { return {}; }
    unsigned Count() override { return 0; }
    void Take(int) override {}
};
struct Lesson {
    std::function<void()> OnNewBillet;
    std::function<void()> Step;
};
struct Billet {
    std::function<void()> OnNewBillet;
};
class Forward final : public Steps {
public:
    explicit Forward(Lesson& l) : l_(l) {}
    void CancelCycle() override { if (l_.Step) l_.Step(); }
    Mode Current() override { return Mode::Auto; }
    std::string Name() override { return "forward"; }
    unsigned Count() override { return 1; }
    void Take(int x) override { n = x; }
    Lesson& l_;
    int n = 0;
};
}  // namespace t
'''

SOURCE = '''#include "parts.h"
namespace t {
void Parts::CancelCycle() { n = 0; }
void Wire(Lesson& l, Billet& b) {
    l.OnNewBillet = [] {};
    l.Step = [] {};
    b.OnNewBillet = [] {};
}
}  // namespace t
'''

LIST = 'parts.h Steps::Listed\n'

# (what the slip is, file, text replaced, replacement, the words the guard must print)
SLIPS = [
    ('an out-of-line body emptied', 'parts.cpp', 'void Parts::CancelCycle() { n = 0; }',
     'void Parts::CancelCycle() {}', 'Parts::CancelCycle does nothing'),
    ('a final implementer that works given override {}', 'parts.h',
     '    void Take(int x) override { n = x; }', '    void Take(int x) override {}', 'Forward::Take does nothing'),
    ('{ return; }', 'parts.h', '    void Take(int x) override { n = static_cast<unsigned>(x); }',
     '    void Take(int x) override { return; }', 'Parts::Take does nothing'),
    ('{ (void)x; }', 'parts.h', '    void Take(int x) override { n = static_cast<unsigned>(x); }',
     '    void Take(int x) override { (void)x; }', 'Parts::Take does nothing'),
    ('return Mode::None;', 'parts.h', '    Mode Current() override { return Mode::Auto; }\n    std::string Name() override { return "parts"; }',
     '    Mode Current() override { return Mode::None; }\n    std::string Name() override { return "parts"; }',
     'Parts::Current does nothing'),
    ('return std::string{};', 'parts.h', 'std::string Name() override { return "parts"; }',
     'std::string Name() override { return std::string{}; }', 'Parts::Name does nothing'),
    ('return 0u;', 'parts.h', 'unsigned Count() override { return n; }\n    void Take(int x) override { n = static_cast',
     'unsigned Count() override { return 0u; }\n    void Take(int x) override { n = static_cast', 'Parts::Count does nothing'),
    ('a removed assignment while another class sets the name', 'parts.cpp', '    l.OnNewBillet = [] {};\n', '',
     'Lesson::OnNewBillet is a step'),
    ('= nullptr counted as a setting', 'parts.cpp', 'l.OnNewBillet = [] {};', 'l.OnNewBillet = nullptr;',
     'Lesson::OnNewBillet is a step'),
    ('a virtual returning std::function', 'parts.h', '    virtual void Listed() {}',
     '    virtual void Listed() {}\n    virtual std::function<void()> F() { return {}; }', 'Steps::F: a new virtual'),
    ('noexcept', 'parts.h', '    virtual void Listed() {}',
     '    virtual void Listed() {}\n    virtual void G() noexcept(true) {}', 'Steps::G: a new virtual'),
    ('a trailing return type', 'parts.h', '    virtual void Listed() {}',
     '    virtual void Listed() {}\n    virtual auto H() -> int { return 0; }', 'Steps::H: a new virtual'),
    ('a ref-qualifier', 'parts.h', '    virtual void Listed() {}',
     '    virtual void Listed() {}\n    virtual void R() & {}', 'Steps::R: a new virtual'),
    ('a second class reusing a listed name', 'parts.h', '    virtual void Tick() = 0;',
     '    virtual void Tick() = 0;\n    virtual void Listed() {}', 'Other::Listed: a new virtual'),
    ('a forwarder with braces and != nullptr to a member never set', 'parts.h',
     '{ if (l_.Step) l_.Step(); }', '{ if (l_.Step != nullptr) { l_.Step(); } }', None),
]


def run(tree):
    r = subprocess.run([sys.executable, GUARD, tree, os.path.join(tree, 'src'), os.path.join(tree, 'list.txt'),
                        '--jobs', '1'], capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


# A second unit of the same flags, whose header declares a name that parts.cpp
# also defines for itself: over the headers the units share, parts.cpp does
# not compile, so the guard must read it whole, and still see its slips.
OTHER = {'src/other.h': '#pragma once\nnamespace t {\nint Helper(int x);\n}  // namespace t\n',
         'src/other.cpp': '#include "other.h"\nnamespace t {\nint Helper(int x) { return x; }\n}  // namespace t\n'}
LOCAL_HELPER = '''namespace t {
namespace {
int Helper(int x) { return x + 1; }
}  // namespace
int Use() { return Helper(1); }
}  // namespace t
'''


def make(tree, header, source, other=None):
    os.makedirs(os.path.join(tree, 'src'), exist_ok=True)
    files = {'src/parts.h': header, 'src/parts.cpp': source, 'list.txt': LIST}
    files.update(other or {})
    for name, text in files.items():
        with open(os.path.join(tree, name), 'w') as f:
            f.write(text)
    units = [os.path.join(tree, name) for name in sorted(files) if name.endswith('.cpp')]
    with open(os.path.join(tree, 'compile_commands.json'), 'w') as f:
        json.dump([{'directory': tree, 'file': cpp,
                    'command': 'c++ -std=c++20 -I%s -c %s -o %s.o' % (os.path.join(tree, 'src'), cpp, cpp)}
                   for cpp in units], f)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tree:
        make(tree, HEADER, SOURCE)
        code, out = run(tree)
        if code != 0:
            failures.append('the clean tree fails the guard:\n' + out)
    for what, name, old, new, words in SLIPS:
        header, source = HEADER, SOURCE
        if name == 'parts.h':
            assert old in header, what
            header = header.replace(old, new, 1)
        else:
            assert old in source, what
            source = source.replace(old, new, 1)
        if what.startswith('a forwarder'):
            # ... and the member it forwards to is never set.
            source = source.replace('    l.Step = [] {};\n', '')
            words = 'Lesson::Step is a step'
        with tempfile.TemporaryDirectory() as tree:
            make(tree, header, source)
            code, out = run(tree)
            if code == 0 or words not in out:
                failures.append('%s: the guard %s\n%s' % (what, 'passed' if code == 0 else 'missed it', out))
    # A unit that does not compile over the shared headers is read whole: no
    # error of its own, and its slip caught all the same.
    for slipped in (False, True):
        source = SOURCE + LOCAL_HELPER
        if slipped:
            source = source.replace('void Parts::CancelCycle() { n = 0; }', 'void Parts::CancelCycle() {}')
        with tempfile.TemporaryDirectory() as tree:
            make(tree, HEADER, source, OTHER)
            code, out = run(tree)
            if slipped and (code == 0 or 'Parts::CancelCycle does nothing' not in out):
                failures.append('a unit read whole: the guard %s\n%s' % ('passed' if code == 0 else 'missed it', out))
            if not slipped and code != 0:
                failures.append('a unit read whole: the clean tree fails the guard:\n' + out)
    for f in failures:
        print(f)
    print('%d slips and a unit read whole, %d not caught' % (len(SLIPS), len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
