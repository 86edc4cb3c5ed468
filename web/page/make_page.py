#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a program's page: page.html with the module's script, its
WebAssembly (gzip-compressed, in base64), the page's script modules and the
program's name put in, one file that needs nothing else; or, with --index,
the index page.

  make_page.py --program NAME --module NAME_web.js --wasm NAME_web.wasm [--data DIR] --source web/page --out NAME.html
  make_page.py --index [--data DIR] --source web/page --out index.html

--data names the folder web/kit/page_data.cpp wrote: each page's favicon
(NAME-32.png, NAME-64.png, put in as data: URLs) and the index page's texts
in every language (index_texts.json: the page is written in the first, and
its script switches to the one chosen). Without it a page has no favicon
and the index page no texts.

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
import html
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
PLACEHOLDER = re.compile(r"@PROGRAM@|@WASM@|/\*@MODULE@\*/|@IMPORTMAP@|@ENTRY@|<!--@ICONS@-->")
# What index.html has put in: the favicon, the texts for its script, and
# each text in the first language, by the id of its element.
INDEX_PLACEHOLDER = re.compile(r"<!--@ICONS@-->|/\*@TEXTS@\*/|<!--@TEXT (\w+)@-->")
OPTION = re.compile(r"\{([0-3])\}")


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


def icon_links(data, name):
    """The favicon links of the page `name`, from the folder `data` (none
    without it)."""
    if not data:
        return ""
    links = []
    for size in (32, 64):
        with open(os.path.join(data, f"{name}-{size}.png"), "rb") as f:
            url = "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")
        links.append(f'<link rel="icon" type="image/png" sizes="{size}x{size}" href="{url}">')
    return "\n".join(links)


def index_page(template, data):
    """index.html with its favicon, its texts in every language for its
    script (JSON), and each text written in the first language."""
    texts = {"languages": [], "texts": {}}
    if data:
        texts = json.loads(read(os.path.join(data, "index_texts.json")))
    first = texts["texts"].get(texts["languages"][0][0], {}) if texts["languages"] else {}
    # What the options text's {0}, {1}, ... stand for: the address's options,
    # each in code.
    texts["optionValues"] = [["?zoom=1"], ["?zoom=2"], ["?layout=window"],
                             [f"?lang={code}" for code, _ in texts["languages"]]]

    def put(match):
        if match.group(0) == "<!--@ICONS@-->":
            return icon_links(data, "index")
        if match.group(0) == "/*@TEXTS@*/":
            return json.dumps(texts, ensure_ascii=False).replace("</", "<\\/")
        text = html.escape(first.get(match.group(1), ""), quote=False)
        if match.group(1) == "options":
            text = OPTION.sub(lambda m: ", ".join(f"<code>{html.escape(v)}</code>"
                                                  for v in texts["optionValues"][int(m.group(1))]), text)
        return text

    return INDEX_PLACEHOLDER.sub(put, template)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program")
    parser.add_argument("--module")
    parser.add_argument("--wasm")
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--index", action="store_true")
    parser.add_argument("--data")
    args = parser.parse_args()

    if args.index:
        page = index_page(read(os.path.join(args.source, "index.html")), args.data)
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
            "<!--@ICONS@-->": icon_links(args.data, args.program),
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
