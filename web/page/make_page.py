#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a program's page: page.html with the module's script, its
WebAssembly (gzip-compressed, in base64), front.js and the program's name
put in, one file that needs nothing else; or, with --index, the index page.

  make_page.py --program NAME --module NAME_web.js --wasm NAME_web.wasm --source web/ --out NAME.html
  make_page.py --index --source web/ --out index.html
"""
import argparse
import base64
import gzip
import os
import sys


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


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
        # A "</script" inside the scripts would end their element early.
        module = read(args.module).replace("</script", "<\\/script")
        front = read(os.path.join(args.source, "front.js")).replace("</script", "<\\/script")
        # Compressed, the WebAssembly is half the page it would be in plain
        # base64, and the browser reads it that much sooner; the page's
        # script unpacks it with the browser's own gzip.
        with open(args.wasm, "rb") as f:
            packed = gzip.compress(f.read(), compresslevel=9, mtime=0)
        page = read(os.path.join(args.source, "page.html"))
        page = page.replace("@PROGRAM@", args.program)
        page = page.replace("@WASM@", base64.b64encode(packed).decode("ascii"))
        page = page.replace("/*@FRONT@*/", front)
        page = page.replace("/*@MODULE@*/", module)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    tmp = args.out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(tmp, args.out)
    return 0




if __name__ == "__main__":
    sys.exit(main())
