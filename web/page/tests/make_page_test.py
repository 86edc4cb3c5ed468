#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of make_page.py's bundling: the module graph it follows, the
import map it writes, the errors it gives, and the page it puts together.

  make_page_test.py     (unittest; run by ctest in the browser build)
"""
import base64
import gzip
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import make_page


def write(root, files):
    for path, text in files.items():
        file = os.path.join(root, *path.split("/"))
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", encoding="utf-8") as f:
            f.write(text)


def decoded(url):
    prefix = "data:text/javascript;base64,"
    assert url.startswith(prefix), url
    return base64.b64decode(url[len(prefix):]).decode("utf-8")


class BundleTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def test_follows_every_form_of_import_depth_first_cycles_included(self):
        write(self.root, {
            "main.mjs": 'import { a } from "./a.mjs";\nimport "./side.mjs";\nexport { c } from "./sub/c.mjs";\na();\n',
            # braces over lines, single quotes, an import back to main (a cycle)
            "a.mjs": "import {\n  b,\n  bb,\n} from './b.mjs';\nimport { c } from \"./main.mjs\";\n"
                     "export function a() { return b() + bb + c; }\n",
            "b.mjs": 'import { a } from "./a.mjs";\nexport const bb = 1;\nexport function b() { return a; }\n',
            "side.mjs": "// the word import \"x\" in a comment is no import\nwindow.x = 1;\n",
            "sub/c.mjs": 'import { bb } from "../b.mjs";\nexport const c = bb;\n',
        })
        modules = dict(make_page.bundle(self.root))
        self.assertEqual(list(modules), ["front/b.mjs", "front/a.mjs", "front/side.mjs", "front/sub/c.mjs",
                                         "front/main.mjs"])
        self.assertIn('import { a } from "front/a.mjs";\nimport "front/side.mjs";\n'
                      'export { c } from "front/sub/c.mjs";', modules["front/main.mjs"])
        self.assertIn("} from 'front/b.mjs';\nimport { c } from \"front/main.mjs\";", modules["front/a.mjs"])
        self.assertIn('import { bb } from "front/b.mjs";', modules["front/sub/c.mjs"])
        self.assertIn('the word import "x" in a comment', modules["front/side.mjs"])

    def test_refuses_what_the_browser_could_not_resolve(self):
        cases = [
            ("a module that is not there", {"main.mjs": 'import "./gone.mjs";\n'}, "front/gone.mjs, which is not in"),
            ("a package", {"main.mjs": 'import { x } from "lodash";\n'}, 'import "lodash" is not a relative path'),
            ("a script that is not a module", {"main.mjs": 'import "./old.js";\n', "old.js": ""},
             'import "./old.js" is not a relative path of a .mjs module'),
            ("a path out of the folder", {"main.mjs": 'import "../out.mjs";\n'}, 'import "../out.mjs" leaves'),
            ("a dynamic import", {"main.mjs": 'import "./a.mjs";\n', "a.mjs": 'import("./b.mjs");\n'},
             "front/a.mjs: a dynamic import() cannot be bundled"),
        ]
        for name, files, message in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write(root, files)
                with self.assertRaises(make_page.BundleError) as caught:
                    make_page.bundle(root)
                self.assertIn(message, str(caught.exception))

    def test_import_map_holds_each_module_named_and_cannot_end_its_script(self):
        text = 'export const s = "</script>";\n'
        imports = json.loads(make_page.import_map([("front/main.mjs", text)]))["imports"]
        self.assertEqual(decoded(imports["front/main.mjs"]), text + "//# sourceURL=front/main.mjs\n")
        self.assertNotIn("</", make_page.import_map([("front/x</script>.mjs", text)]))


class PageTest(unittest.TestCase):
    def test_page_has_everything_put_in_once(self):
        with tempfile.TemporaryDirectory() as work:
            source = os.path.join(work, "page")
            write(source, {
                "page.html": "<title>@PROGRAM@</title><script id=w>@WASM@</script><script>/*@MODULE@*/</script>"
                             '<script type="importmap">@IMPORTMAP@</script>'
                             '<script type="module">import "@ENTRY@";</script>',
                "front/main.mjs": 'import "./a.mjs";\n',
                "front/a.mjs": "window.a = '@PROGRAM@';\n",
            })
            # The module's script names a placeholder and ends a script
            # element: neither may change the page.
            write(work, {"demo_web.js": "var DemoModule = '@WASM@ </script>';"})
            wasm = os.path.join(work, "demo_web.wasm")
            with open(wasm, "wb") as f:
                f.write(b"\0asm\1\0\0\0")
            out = os.path.join(work, "out", "demo.html")
            subprocess.run([sys.executable, os.path.join(os.path.dirname(HERE), "make_page.py"), "--program", "demo",
                            "--module", os.path.join(work, "demo_web.js"), "--wasm", wasm, "--source", source,
                            "--out", out], check=True)
            with open(out, encoding="utf-8") as f:
                page = f.read()
            self.assertTrue(page.startswith("<title>demo</title>"), page[:40])
            self.assertIn("<script>var DemoModule = '@WASM@ <\\/script>';</script>", page)
            packed = page.split("<script id=w>")[1].split("</script>")[0]
            self.assertEqual(gzip.decompress(base64.b64decode(packed)), b"\0asm\1\0\0\0")
            imports = json.loads(page.split('<script type="importmap">')[1].split("</script>")[0])["imports"]
            self.assertEqual(sorted(imports), ["front/a.mjs", "front/main.mjs"])
            self.assertIn("window.a = '@PROGRAM@';", decoded(imports["front/a.mjs"]))
            self.assertIn('<script type="module">import "front/main.mjs";</script>', page)

    def test_a_broken_graph_writes_no_page_and_says_why_in_one_line(self):
        with tempfile.TemporaryDirectory() as work:
            source = os.path.join(work, "page")
            write(source, {"page.html": "", "front/main.mjs": 'import "./gone.mjs";\n'})
            out = os.path.join(work, "demo.html")
            run = subprocess.run([sys.executable, os.path.join(os.path.dirname(HERE), "make_page.py"),
                                  "--program", "demo", "--module", "-", "--wasm", "-", "--source", source,
                                  "--out", out], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertEqual(run.stderr.count("\n"), 1, run.stderr)
            self.assertIn("make_page.py: front/main.mjs imports front/gone.mjs", run.stderr)
            self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()
