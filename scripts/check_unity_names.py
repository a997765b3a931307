#!/usr/bin/env python3
"""Checks that no file of a batch build can change what a later file of its batch means.

The build compiles several source files as one unit (the Unity/unity_*_cxx.cxx files
the build writes, each including its files in order). A file's own names then stay in
scope for the files after it: a constant or helper of its unnamed namespace, a static
one, a macro. Where a later file spells the same name, it may get the earlier file's
instead of its header's without any error (or an overload of it).

So no file-local name of a file may appear as a word in the files after it in its batch.

Usage: check_unity_names.py BUILD_DIR
       check_unity_names.py --self-test
Exit status 0 when no batch has such a name, 1 with one line per name.
"""
import os
import re
import sys
import tempfile

WORD = re.compile(r"[A-Za-z_]\w*")
# A word after a member access or a named scope's :: is not looked up in the file's scope.
QUALIFIED = re.compile(r"(?:\.|->|\w\s*::)\s*$")
# The test framework's printer hook: every file gives its own for its own types.
PER_TYPE_HOOKS = {"PrintTo"}
KEYWORDS = {
    "const", "constexpr", "static", "inline", "extern", "thread_local", "volatile",
    "unsigned", "signed", "struct", "class", "enum", "union", "typename", "auto",
    "operator", "noexcept", "override", "final", "mutable", "template", "return",
}


def strip_code(text):
    """Comments, strings and character literals blanked, line breaks kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not text[i - 1].isalnum()):
            open_paren = text.find("(", i)
            delimiter = ")" + text[i + 2:open_paren] + '"'
            j = text.find(delimiter, open_paren)
            j = n if j < 0 else j + len(delimiter)
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def unqualified_words(code):
    return {m.group() for m in WORD.finditer(code)
            if not QUALIFIED.search(code, max(0, m.start() - 40), m.start())}


def split_top(text, separator):
    """Splits at separators outside brackets."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "([<{":
            depth += 1
        elif c in ")]>}":
            depth -= 1
        elif c == separator and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return parts


def outside_templates(part):
    """A declarator's words up to its first (, [, { or =, template arguments left out,
    and that character."""
    depth, kept = 0, []
    for i, c in enumerate(part):
        if c == "<" and not part.startswith("<<", i):
            depth += 1
        elif c == ">" and depth and part[i - 1] != "-":
            depth -= 1
        elif depth == 0:
            if c in "([{=":
                return "".join(kept), c
            kept.append(c)
    return "".join(kept), ""


def declared_names(head):
    """The names a namespace-scope declaration's head declares."""
    head = re.sub(r"template\s*<.*?>\s*(?=[A-Za-z_])", "", head.strip(), flags=re.S)
    kind = re.match(r"(?:enum\s+class|enum|struct|class|union)\s+([A-Za-z_]\w*)", head)
    if kind:
        return [kind.group(1)]
    if re.match(r"enum\b", head):
        return []  # unnamed: its values are the names
    if re.match(r"using\s+(?!\w+\s*=)", head):
        return []
    alias = re.match(r"using\s+([A-Za-z_]\w*)\s*=", head)
    if alias:
        return [alias.group(1)]
    names = []
    for part in split_top(head, ","):
        declarator, opener = outside_templates(part)
        words = [w for w in WORD.findall(declarator) if w not in KEYWORDS]
        # A macro's use (TEST(...)) or a constructor call has no type before its name.
        qualified = re.search(r"::\s*\w+\s*$", declarator)  # a member defined out of its class
        if words and not qualified and "operator" not in declarator and (opener != "(" or len(words) > 1):
            names.append(words[-1])
        if opener == "(":
            break  # a function: its parameters are not declared here
    return names


def file_locals(code):
    """The names of a source file's file-local declarations, from its stripped code."""
    names = set(re.findall(r"^\s*#\s*define\s+([A-Za-z_]\w*)", code, re.M))
    code = re.sub(r"^\s*#.*$", "", code, flags=re.M)
    # A stack of the scopes open: "anon", "ns" or "body" (anything else).
    scopes, head, enumerators = [], "", None
    for c in code:
        if scopes and scopes[-1] == "body":
            if c == "{":
                scopes.append("body")
            elif c == "}":
                scopes.pop()
            if enumerators is not None:
                if scopes and scopes[-1] == "body":
                    enumerators += c
                else:
                    names.update(re.match(r"\s*(\w*)", e).group(1) for e in split_top(enumerators, ","))
                    names.discard("")
                    enumerators = None
            continue
        if c == "{":
            text_head = head.strip()
            named = re.match(r"(?:inline\s+)?namespace\s*([\w:]*)\s*$", text_head)
            if named:
                scopes.append("ns" if named.group(1) else "anon")
            else:
                if "anon" in scopes or text_head.startswith("static "):
                    names.update(declared_names(text_head))
                # An unscoped enum's values are names of the scope around it.
                if "anon" in scopes and re.match(r"enum\b(?!\s+(class|struct)\b)", text_head):
                    enumerators = ""
                scopes.append("body")
                # A brace initialiser's declaration goes on to its semicolon.
                if not re.search(r"\)\s*(const)?\s*(noexcept)?\s*(->.*)?$|^(struct|class|"
                                 r"enum|union)\b|^extern\s+\"", text_head):
                    head = "{}"
                    continue
            head = ""
        elif c == "}":
            if scopes:
                scopes.pop()
            head = ""
        elif c == ";":
            text_head = head.strip()
            if text_head.startswith("{}"):
                head = ""
                continue
            elif "anon" in scopes or text_head.startswith("static "):
                names.update(declared_names(text_head))
            head = ""
        else:
            head += c
    return names


def batch_faults(sources):
    """Lines naming each file-local name a later file of the batch spells."""
    faults = []
    code = {}
    for path in sources:
        with open(path, encoding="utf-8", errors="replace") as f:
            code[path] = strip_code(f.read())
    words = {path: unqualified_words(code[path]) for path in sources}
    for i, path in enumerate(sources):
        for name in sorted(file_locals(code[path]) - PER_TYPE_HOOKS):
            for other in sources[i + 1:]:
                if name in words[other]:
                    faults.append(f"{path}: its own '{name}' is in scope in {other}")
    return faults


def behind_wrapper(path):
    """The file a wrapper stands for: a file of only preprocessor lines that includes one
    file and undefines every macro it defines (the build renames an entry point so) leaves
    in scope what that file does."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    code = strip_code(text)
    lines = [line.strip() for line in code.splitlines() if line.strip()]
    included = re.findall(r'^#\s*include\s+"([^"]+)"', text, re.M)
    defined = set(re.findall(r"^#\s*define\s+(\w+)", code, re.M))
    undefined = set(re.findall(r"^#\s*undef\s+(\w+)", code, re.M))
    if len(included) != 1 or defined != undefined or not all(l.startswith("#") for l in lines):
        return path
    return behind_wrapper(os.path.join(os.path.dirname(path), included[0]))


def batches(build_dir):
    for root, _, files in os.walk(build_dir):
        if os.path.basename(root) != "Unity":
            continue
        for name in sorted(files):
            if re.match(r"unity_\d+_cxx\.cxx$", name):
                with open(os.path.join(root, name)) as f:
                    included = re.findall(r'^#include "([^"]+)"', f.read(), re.M)
                yield [behind_wrapper(os.path.join(root, path)) for path in included]


def check(build_dir):
    faults = []
    for sources in batches(build_dir):
        faults += batch_faults(sources)
    return faults


SELF_TEST_FILES = {
    "a.cpp": 'namespace {\nenum : int { kFirst = 1, kSecond };\nconstexpr int kLeft = 24, kTop = 3;\nint Twice(int v) { return 2 * v; }\n'
             'const Size kBox{1, 2};\nstruct Local { int kInside; };\nint Member() { return 0; }\n'
             'using ui::Shared;\nenum class Kind { kScoped };\n}\n'
             '// kComment\nstatic bool Alone() { return "kQuoted"; }\n#define ZD_MACRO 1\n',
    "b.cpp": 'namespace ui {\nint Use() { return kLeft + Twice(1) + kBox.w + ZD_MACRO + kSecond + ui::kFirst; }\n}\n'
             'int kInside; // kComment Alone kTop\nconst char* t = "kQuoted";\n'
             'int Calls(S& l, S* p) { return l.Member() + p->Member() + S::Member(); }\n'
             'Shared s; int kScoped;\n',
    "wrapper.cpp": '#define Entry RenamedEntry\n#include "a.cpp"\n#undef Entry\n',
    "leaky.cpp": '#define Entry RenamedEntry\n#include "a.cpp"\n',
}


def self_test():
    with tempfile.TemporaryDirectory() as folder:
        paths = {}
        for name, text in SELF_TEST_FILES.items():
            paths[name] = os.path.join(folder, name)
            with open(paths[name], "w") as f:
                f.write(text)
        found = batch_faults([paths["a.cpp"], paths["b.cpp"]])
        expected = [f"{paths['a.cpp']}: its own '{name}' is in scope in {paths['b.cpp']}"
                    for name in ["Twice", "ZD_MACRO", "kBox", "kLeft", "kSecond"]]
        earlier = batch_faults([paths["b.cpp"], paths["a.cpp"]])
        wrapped = [behind_wrapper(paths[name]) for name in ["wrapper.cpp", "leaky.cpp", "a.cpp"]]
    ok = True
    for label, got, want in [("names a later file spells", found, expected),
                             ("names only an earlier file spells", earlier, []),
                             ("files behind wrappers", wrapped,
                              [paths["a.cpp"], paths["leaky.cpp"], paths["a.cpp"]])]:
        if got != want:
            print(f"self-test {label}: got {got}, want {want}")
            ok = False
    return ok


def main(argv):
    if argv[1:] == ["--self-test"]:
        return 0 if self_test() else 1
    if len(argv) != 2:
        print(__doc__)
        return 2
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
