#!/usr/bin/python3
"""The hook guard, reading the code as the compiler does.

The interfaces by which one part of the program reaches another must not
grow a virtual function with a default body: such a hook compiles whether or
not the program implements it, and once did nothing in the real program.
Each translation unit of the build (compile_commands.json) is parsed with
libclang, and the guard fails on:
  - a virtual that is neither pure nor an override and has a body, in the
    class or out of it, unless hook_defaults.txt lists it ("header Class::Name");
  - an override that does nothing (an empty body, "return;", "(void)x;",
    or a constant given back) in a class that is not final, or in a final
    class that does something elsewhere (a null object does nothing at all);
  - an optional step, a std::function member named On... or one an override
    forwards to, that nothing in the program sets to a callable.
Reading each unit whole would read Qt, the standard library and our shared
headers again for every unit (five minutes of processor time). So the units
of one set of compile flags share a precompiled header of all that their
sources include at the top (outside any #if): it is made and checked once,
and each unit over it is read and checked only for its own code. Nothing is
lost by it: every header a unit includes is either in the shared header,
checked there, or read in the unit and checked there. The shared header
shows a unit more than its own includes; where that or anything else gives
an error (a name local to a file meeting another library's header), the
unit is read whole, and only then are its errors reported.
Usage: hook_guard.py BUILD_DIR SRC_DIR LIST [--jobs N] [--print-defaults]
"""
import json, os, re, shlex, shutil, sys, tempfile
from concurrent.futures import FIRST_COMPLETED, ProcessPoolExecutor, wait
import clang.cindex as ci

K = ci.CursorKind


def arguments(entry):
    args = shlex.split(entry['command']) if 'command' in entry else list(entry['arguments'])
    out, skip = [], False
    for a in args[1:]:
        if skip:
            skip = False
            continue
        if a == '-o':
            skip = True
            continue
        if a == '-c' or a == entry['file'] or a.startswith(('-fsanitize', '-fno-sanitize')):
            continue
        out.append(a)
    # The reason a null step gives at its implementation is a comment.
    return out + ['-fparse-all-comments']


def strip(c):
    while c is not None and c.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR, K.CXX_FUNCTIONAL_CAST_EXPR,
                                       K.CXX_STATIC_CAST_EXPR):
        kids = list(c.get_children())
        if len(kids) != 1:
            break
        c = kids[0]
    return c


CONSTANTS = (K.INTEGER_LITERAL, K.FLOATING_LITERAL, K.CXX_BOOL_LITERAL_EXPR, K.STRING_LITERAL,
             K.CHARACTER_LITERAL, K.CXX_NULL_PTR_LITERAL_EXPR)


def zero_token(c):
    tokens = [t.spelling for t in c.get_tokens()]
    if len(tokens) != 1:
        return False
    text = tokens[0].rstrip('uUlLfF')
    try:
        return float(int(text, 0) if c.kind == K.INTEGER_LITERAL else float(text)) == 0
    except ValueError:
        return False


def default_value(c):
    """An expression that gives back the type's empty value: 0, false,
    nullptr, "", {}, a default-constructed object or an enumerator 0."""
    c = strip(c)
    if c is None:
        return True
    if c.kind in (K.INTEGER_LITERAL, K.FLOATING_LITERAL):
        return zero_token(c)
    if c.kind == K.CXX_BOOL_LITERAL_EXPR:
        return [t.spelling for t in c.get_tokens()] == ['false']
    if c.kind == K.STRING_LITERAL:
        return c.spelling == '""'
    if c.kind == K.CXX_NULL_PTR_LITERAL_EXPR:
        return True
    if c.kind == K.DECL_REF_EXPR and c.referenced is not None and c.referenced.kind == K.ENUM_CONSTANT_DECL:
        return c.referenced.enum_value == 0
    if c.kind in (K.INIT_LIST_EXPR, K.CALL_EXPR, K.UNEXPOSED_EXPR, K.CXX_FUNCTIONAL_CAST_EXPR):
        if c.kind == K.CALL_EXPR and c.referenced is not None and c.referenced.kind != K.CONSTRUCTOR:
            return False
        kids = [k for k in c.get_children() if k.kind not in (K.TYPE_REF, K.TEMPLATE_REF, K.NAMESPACE_REF)]
        return all(default_value(k) for k in kids)
    return False


def does_nothing(body):
    for s in body.get_children():
        if s.kind == K.NULL_STMT:
            continue
        if s.kind == K.RETURN_STMT:
            kids = list(s.get_children())
            if not kids or default_value(kids[0]):
                continue
            return False
        if s.kind == K.CSTYLE_CAST_EXPR and s.type.kind == ci.TypeKind.VOID:
            kids = [k for k in s.get_children() if k.kind != K.TYPE_REF]
            if all(strip(k).kind == K.DECL_REF_EXPR or default_value(k) for k in kids):
                continue
        return False
    return True


def body_of(c):
    for k in c.get_children():
        if k.kind == K.COMPOUND_STMT:
            return k
    return None


def overrides(c):
    return any(k.kind in (K.CXX_OVERRIDE_ATTR, K.CXX_FINAL_ATTR) for k in c.get_children()) or \
        len(c.get_overriden_cursors() if hasattr(c, 'get_overriden_cursors') else []) > 0


def is_final(cls):
    return any(k.kind == K.CXX_FINAL_ATTR for k in cls.get_children())


def is_function(t):
    return t.get_canonical().spelling.startswith('std::function<')


def field_of(c):
    c = strip(c)
    if c is not None and c.kind == K.MEMBER_REF_EXPR and c.referenced is not None and \
            c.referenced.kind == K.FIELD_DECL and is_function(c.referenced.type):
        return c.referenced
    return None


def where(c):
    loc = c.location
    return '%s:%d' % (loc.file.name if loc.file else '?', loc.line)


def scan(job):
    """Reads one file with libclang and gathers what the checks need.
    mode 'whole': a unit as the compiler reads it; 'header': the headers a
    set of units share, saved as a precompiled header (pch); 'unit': a unit
    over that precompiled header, walking only its own code (the header's
    was walked once, when it was made)."""
    path, args, src, mode, pch = job
    found = {'virtuals': {}, 'overrides': {}, 'fields': {}, 'calls': {}, 'sets': set(), 'errors': [],
             'pch': None, 'unsure': False}
    if mode == 'header':
        tu = ci.Index.create().parse(path, args=args + ['-x', 'c++-header'])
    elif mode == 'unit':
        tu = ci.Index.create(excludeDecls=True).parse(path, args=args + ['-include-pch', pch])
    else:
        tu = ci.Index.create().parse(path, args=args)
    for d in tu.diagnostics:
        if d.severity < ci.Diagnostic.Error:
            continue
        if mode != 'whole':
            # The shared headers show a unit more than it includes (a name
            # local to its file may meet a header of another library), and
            # a precompiled header that does not fit could hide code: such
            # a unit is read whole instead, and only then are its errors
            # its own.
            found['unsure'] = True
        elif d.location.file and os.path.realpath(d.location.file.name).startswith(src):
            found['errors'].append('%s:%d: %s' % (d.location.file.name, d.location.line, d.spelling))
    if found['unsure']:
        return found

    places = {}

    def in_src(c):
        f = c.location.file
        if f is None:
            return False
        name = f.name
        if name not in places:
            places[name] = os.path.realpath(name).startswith(src)
        return places[name]

    def walk(c, method):
        for k in c.get_children():
            if k.kind in (K.NAMESPACE, K.CLASS_DECL, K.STRUCT_DECL, K.CLASS_TEMPLATE, K.LINKAGE_SPEC) or \
                    k.kind == K.TRANSLATION_UNIT:
                if in_src(k):
                    walk(k, None)
                continue
            if not in_src(k):
                continue
            kind = k.kind
            if kind == K.CXX_METHOD and k.is_virtual_method():
                cls = k.semantic_parent
                decl = k.canonical
                header = os.path.relpath(os.path.realpath(decl.location.file.name), src)
                key = (header, cls.spelling, k.spelling)
                ov = any(x.kind in (K.CXX_OVERRIDE_ATTR, K.CXX_FINAL_ATTR) for x in decl.get_children())
                body = body_of(k) if k.is_definition() else None
                if not ov and not k.is_pure_virtual_method() and body is not None:
                    found['virtuals'][key] = where(k)
                if ov:
                    entry_ = found['overrides'].setdefault(cls.get_usr() or cls.spelling, {
                        'class': cls.spelling, 'final': is_final(cls), 'empty': {}, 'working': False})
                    if body is not None:
                        if does_nothing(body):
                            entry_['empty'][k.spelling] = (where(k), bool(k.raw_comment or decl.raw_comment))
                        else:
                            entry_['working'] = True
                        stmts = list(body.get_children())
                        if len(stmts) <= 2:
                            walk(body, ('forward', k))
                            continue
                walk(k, ('method', k))
                continue
            if kind == K.FIELD_DECL and is_function(k.type):
                found['fields'][k.get_usr()] = (k.semantic_parent.spelling + '::' + k.spelling, where(k),
                                                k.spelling.startswith('On') and k.spelling[2:3].isupper())
                kids = [x for x in k.get_children() if x.kind not in (K.TYPE_REF, K.TEMPLATE_REF, K.NAMESPACE_REF)]
                if kids and not default_value(kids[-1]):
                    found['sets'].add(k.get_usr())
                continue
            if kind == K.INIT_LIST_EXPR:
                # An aggregate filled in order: each member by its place.
                record = k.type.get_canonical().get_declaration()
                members = [f for f in record.get_children() if f.kind == K.FIELD_DECL] if record is not None else []
                values = [v for v in k.get_children()]
                if members and len(values) <= len(members):
                    for f, v in zip(members, values):
                        if is_function(f.type) and not default_value(v):
                            found['sets'].add(f.get_usr())
            if kind == K.CALL_EXPR and k.spelling == 'operator()' and method and method[0] == 'forward':
                kids = list(k.get_children())
                if kids:
                    f = field_of(kids[0])
                    if f is not None:
                        found['calls'][f.get_usr()] = where(k)
            if kind == K.CALL_EXPR and k.spelling == 'operator=':
                kids = list(k.get_children())
                if len(kids) >= 3:
                    f = field_of(kids[0])
                    if f is not None and not default_value(kids[2]):
                        found['sets'].add(f.get_usr())
            if kind == K.MEMBER_REF and k.referenced is not None and k.referenced.kind == K.FIELD_DECL and \
                    is_function(k.referenced.type):
                # A member initializer or a designated initializer: set by
                # the value beside it.
                sib = [x for x in c.get_children()]
                i = [x.hash for x in sib].index(k.hash) if k.hash in [x.hash for x in sib] else -1
                value = sib[i + 1] if 0 <= i < len(sib) - 1 else None
                if value is None or not default_value(value):
                    found['sets'].add(k.referenced.get_usr())
            walk(k, method)

    walk(tu.cursor, None)
    if mode == 'header':
        tu.save(pch)
        found['pch'] = pch
    return found


DIRECTIVE = re.compile(r'^\s*#\s*(\w+)\s*([<"]([^>"]+)[>"])?')


def include_folders(args):
    out = []
    for i, a in enumerate(args):
        if a == '-I' and i + 1 < len(args):
            out.append(args[i + 1])
        elif a.startswith('-I') and len(a) > 2:
            out.append(a[2:])
    return out


def flags_without_includes(args):
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a == '-I':
            skip = True
        elif not a.startswith('-I'):
            out.append(a)
    return tuple(out)


def shared_headers(units, src):
    """The text of a header that includes what the sources of these units
    include at the top, outside any #if: the standard library and Qt by
    name, our own headers by path (so each resolves as in its unit). A
    generated header or a file included for its text (.inc, .cpp) is left
    to the unit."""
    lines, seen = [], set()
    for path, args in units:
        folders = include_folders(args)
        for source in unity_sources(path) or [path]:
            try:
                with open(source, encoding='utf-8', errors='replace') as f:
                    text = f.read()
            except OSError:
                continue
            depth = 0
            for line in text.splitlines():
                m = DIRECTIVE.match(line)
                if not m:
                    continue
                word, name = m.group(1), m.group(3)
                if word in ('if', 'ifdef', 'ifndef'):
                    depth += 1
                elif word == 'endif':
                    depth -= 1
                if word != 'include' or depth != 0 or not name or \
                        name.endswith(('.cpp', '.cxx', '.cc', '.inc', '.def')):
                    continue
                where_ = ([os.path.dirname(source)] if m.group(2)[0] == '"' else []) + folders
                found = next((os.path.join(d, name) for d in where_ if os.path.isfile(os.path.join(d, name))), None)
                if found is not None:
                    found = os.path.realpath(found)
                    if not found.startswith(src):
                        continue
                    line_ = '#include "%s"' % found
                elif m.group(2)[0] == '<':
                    line_ = '#include <%s>' % name
                else:
                    continue
                if line_ not in seen:
                    seen.add(line_)
                    lines.append(line_)
    return '\n'.join(lines) + '\n'


def check(build, src, listing, jobs=3, print_defaults=False):
    src = os.path.realpath(src) + os.sep
    with open(os.path.join(build, 'compile_commands.json')) as f:
        entries = json.load(f)
    entries = [e for e in entries if 'mocs_compilation' not in e['file'] and
               (os.path.realpath(e['file']).startswith(src) or
                any(os.path.realpath(s).startswith(src) for s in unity_sources(e['file'])))]
    virtuals, classes, fields, calls, sets, errors = {}, {}, {}, {}, set(), []

    def take(found):
        nonlocal sets, errors
        virtuals.update(found['virtuals'])
        for usr, c in found['overrides'].items():
            have = classes.setdefault(usr, {'class': c['class'], 'final': c['final'], 'empty': {}, 'working': False})
            have['empty'].update(c['empty'])
            have['working'] = have['working'] or c['working']
        fields.update(found['fields'])
        calls.update(found['calls'])
        sets |= found['sets']
        errors += found['errors']

    groups = {}
    for e in entries:
        args = arguments(e)
        groups.setdefault(flags_without_includes(args), []).append((e['file'], args))
    tmp = tempfile.mkdtemp(prefix='hook_guard.')
    try:
        with ProcessPoolExecutor(max_workers=jobs) as pool:
            # Each job as soon as what it needs is done: a set's units as
            # soon as its shared headers are made, a unit whole as soon as
            # it proves unsure over them.
            waiting = {}
            for i, units in enumerate(sorted(groups.values(), key=len, reverse=True)):
                header = os.path.join(tmp, 'shared%d.h' % i)
                with open(header, 'w') as f:
                    f.write(shared_headers(units, src))
                folders = []
                for _, args in units:
                    folders += [d for d in include_folders(args) if d not in folders]
                args = list(flags_without_includes(units[0][1])) + ['-I' + d for d in folders]
                job = (header, args, src, 'header', header + '.pch')
                waiting[pool.submit(scan, job)] = (job, units)
            while waiting:
                done, _ = wait(waiting, return_when=FIRST_COMPLETED)
                for future in done:
                    job, units = waiting.pop(future)
                    found = future.result()
                    if job[3] == 'header' and found['pch']:
                        take(found)
                        for path, args in units:
                            unit = (path, args, src, 'unit', found['pch'])
                            waiting[pool.submit(scan, unit)] = (unit, None)
                    elif job[3] == 'header':
                        print('hook_guard: the shared headers of %s do not stand first; reading its units whole'
                              % units[0][0], file=sys.stderr)
                        for path, args in units:
                            whole = (path, args, src, 'whole', None)
                            waiting[pool.submit(scan, whole)] = (whole, None)
                    elif found['unsure']:
                        whole = job[:3] + ('whole', None)
                        waiting[pool.submit(scan, whole)] = (whole, None)
                    else:
                        take(found)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    if print_defaults:
        for h, c, n in sorted(virtuals):
            print('%s %s::%s' % (h, c, n), file=sys.stderr)
    listed = set()
    with open(listing) as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith('#'):
                listed.add(line)
    faults = sorted(set(errors))
    for (h, c, n), at in sorted(virtuals.items()):
        if '%s %s::%s' % (h, c, n) not in listed:
            faults.append('%s: %s::%s: a new virtual with a body. Make it pure and implement it in the program '
                          '(and the recorders), or say at the implementation why it does nothing.' % (at, c, n))
    for usr, c in sorted(classes.items(), key=lambda x: x[1]['class']):
        if c['final'] and not c['working']:
            continue
        for n, (at, said) in sorted(c['empty'].items()):
            # A final class may leave one step undone when it says why.
            if c['final'] and said:
                continue
            why = 'a class others derive from' if not c['final'] else 'a final class that does work elsewhere'
            faults.append('%s: %s::%s does nothing, in %s: the hook is left undone.' % (at, c['class'], n, why))
    for usr, (name, at, optional) in sorted(fields.items(), key=lambda x: x[1][0]):
        if (optional or usr in calls) and usr not in sets:
            faults.append('%s: %s is a step the program calls when set, and nothing sets it.' % (at, name))
    for f in faults:
        print(f)
    return 1 if faults else 0


def unity_sources(path):
    if not path.endswith('.cxx'):
        return []
    out = []
    try:
        with open(path) as f:
            for line in f:
                if line.startswith('#include "'):
                    out.append(line.split('"')[1])
    except OSError:
        pass
    return out


if __name__ == '__main__':
    a = sys.argv[1:]
    jobs = 3
    if '--jobs' in a:
        i = a.index('--jobs')
        jobs = int(a[i + 1])
        del a[i:i + 2]
    pd = '--print-defaults' in a
    a = [x for x in a if x != '--print-defaults']
    sys.exit(check(a[0], a[1], a[2], jobs, pd))
