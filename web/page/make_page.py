#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a program's page: page.html with the module's script, its
WebAssembly (gzip-compressed, in base64), the page's script modules and the
program's name put in, one file that needs nothing else; or, with --index,
the index page.

  make_page.py --program NAME --module NAME_web.js --wasm NAME_web.wasm --source web/page --out NAME.html
  make_page.py --index --source web/page --out index.html

The page's script is the ES modules of front/, from front/main.mjs along
their relative imports. They go into the page as an import map of data:
URLs: each module under a name of its own ("front/window.mjs"), its
relative imports ("./window.mjs") rewritten to those names, its text in
base64. A data: URL needs no server and no file access, so the page works
from file:// as from a server; the browser links the modules as it would
from files, cycles and live bindings included.
"""
import argparse
import base64
import gzip
import json
import os
import posixpath
import re
import sys

# The folder of the modules under --source, the entry, and the prefix of
# the names the import map gives them.
MODULES = "front"
ENTRY = "main.mjs"

# A static import or re-export at the start of a line, up to its specifier:
# `import { a } from "./a.mjs";`, `import "./a.mjs";`, `export { a } from
# "./a.mjs";` (the braces may span lines).
IMPORT = re.compile(
    r"""^(?P<head>(?:import|export)\b[^;"'`]*?\bfrom\s*|import\s*)(?P<quote>["'])(?P<spec>[^"'\n]*)(?P=quote)""",
    re.MULTILINE)
DYNAMIC_IMPORT = re.compile(r"\bimport\s*\(")
# What page.html has put in.
PLACEHOLDER = re.compile(r"@PROGRAM@|@WASM@|/\*@MODULE@\*/|@IMPORTMAP@|@ENTRY@")


class BundleError(Exception):
    pass


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def bundle(root, entry=ENTRY):
    """The modules reachable from `entry` in the folder `root`, depth first
    in the order of their imports: a list of (name, text) with each relative
    import rewritten to the imported module's name. Fails on an import that
    is not a relative .mjs path inside `root`, a module that is not there,
    and a dynamic import (which nothing would resolve)."""
    modules = {}
    order = []

    def visit(path, importer):
        name = posixpath.join(MODULES, path)
        if name in modules:
            return name
        file = os.path.join(root, *path.split("/"))
        if not os.path.isfile(file):
            raise BundleError(f"{importer or 'the page'} imports {name}, which is not in {root}")
        modules[name] = None  # being visited: an import back to it is a cycle, which is fine
        text = read(file)
        if DYNAMIC_IMPORT.search(text):
            raise BundleError(f"{name}: a dynamic import() cannot be bundled")
        pieces = []
        at = 0
        for match in IMPORT.finditer(text):
            spec = match.group("spec")
            if not spec.startswith(("./", "../")) or not spec.endswith(".mjs"):
                raise BundleError(f'{name}: import "{spec}" is not a relative path of a .mjs module')
            target = posixpath.normpath(posixpath.join(posixpath.dirname(path), spec))
            if target.startswith("../"):
                raise BundleError(f'{name}: import "{spec}" leaves {root}')
            quote = match.group("quote")
            pieces.append(text[at:match.start()])
            pieces.append(f"{match.group('head')}{quote}{visit(target, name)}{quote}")
            at = match.end()
        pieces.append(text[at:])
        modules[name] = "".join(pieces)
        order.append(name)
        return name

    visit(entry, None)
    return [(name, modules[name]) for name in order]


def import_map(modules):
    """The import map (JSON) naming each module's data: URL; the module's
    sourceURL comment gives it its name in the browser's tools and stack
    traces."""
    imports = {}
    for name, text in modules:
        text = f"{text.rstrip()}\n//# sourceURL={name}\n"
        imports[name] = "data:text/javascript;base64," + base64.b64encode(text.encode("utf-8")).decode("ascii")
    # "</" cannot end the script element: JSON may write it as "<\/".
    return json.dumps({"imports": imports}, indent=1).replace("</", "<\\/")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program")
    parser.add_argument("--module")
    parser.add_argument("--wasm")
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--index", action="store_true")
    args = parser.parse_args()

    if args.index:
        page = read(os.path.join(args.source, "index.html"))
    else:
        try:
            modules = bundle(os.path.join(args.source, MODULES))
        except BundleError as error:
            print(f"make_page.py: {error}", file=sys.stderr)
            return 1
        # A "</script" inside the module's script would end its element early.
        module = read(args.module).replace("</script", "<\\/script")
        # Compressed, the WebAssembly is half the page it would be in plain
        # base64, and the browser reads it that much sooner; the page's
        # script unpacks it with the browser's own gzip.
        with open(args.wasm, "rb") as f:
            packed = gzip.compress(f.read(), compresslevel=9, mtime=0)
        values = {
            "@PROGRAM@": args.program,
            "@WASM@": base64.b64encode(packed).decode("ascii"),
            "/*@MODULE@*/": module,
            "@IMPORTMAP@": import_map(modules),
            "@ENTRY@": posixpath.join(MODULES, ENTRY),
        }
        # In one pass, so that nothing put in is read for a placeholder.
        page = PLACEHOLDER.sub(lambda m: values[m.group(0)], read(os.path.join(args.source, "page.html")))
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    tmp = args.out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(tmp, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
