// SPDX-License-Identifier: GPL-3.0-or-later
// Browser tests of the pages, in Debian's Chromium (headless) driven by
// playwright-core, and the main ones again in Debian's Firefox ESR over
// WebDriver BiDi; every page opened from file://, on Node's own test
// runner (node:test):
//
//   node [--test-reporter=spec|tap] web_test.mjs PAGES_DIR OHMWAVE KINETRAK
//
// OHMWAVE and KINETRAK are the native programs; their figures (--set,
// --time, --export, --lang) are the reference pixels the pages' drawing
// areas must equal at a device pixel ratio of 1; the translations the pages
// must show are those of the catalogs in po/. One test per behaviour, a
// subtest per case of its table or step of its scenario; the reporter's
// closing lines count the tests that passed and failed, and the exit code
// is non-zero when any failed.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { after, test } from "node:test";
import { fileURLToPath } from "node:url";
import playwright, { chromium } from "playwright-core";

const [pagesDir, ohmwaveBin, kinetrakBin] = process.argv.slice(2).map((p) => resolve(p));
const natives = { ohmwave: ohmwaveBin, kinetrak: kinetrakBin };
const kDt = 0.0239; // kinetrak's time step, s
const temp = mkdtempSync(join(tmpdir(), "web_test_"));

function nativeFigure(program, args) {
  const file = join(temp, `${program}.png`);
  execFileSync(natives[program], [...args, "--export", file], {
    // Polish, as the pages are opened in (pl-PL): the decimal comma.
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen", LC_ALL: "pl_PL.UTF-8", LANG: "pl_PL.UTF-8" },
  });
  return readFileSync(file).toString("base64");
}

// The readout's text, its lines joined by line breaks.
function memoText(page) {
  return page.$eval("#Memo1", (e) => [...e.children].map((line) => line.textContent).join("\n"));
}

// Whether the element leaves the page (a dialog is removed once its close
// event has run) within a few seconds.
async function gone(locator) {
  try {
    await locator.waitFor({ state: "detached", timeout: 5000 });
    return true;
  } catch {
    return false;
  }
}

const browser = await chromium.launch({
  executablePath: process.env.DEMOS_CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--force-color-profile=srgb"],
});
after(async () => {
  await browser.close();
  rmSync(temp, { recursive: true, force: true });
});

// A page in a new context of `via` (Chromium, or Firefox: which has no
// mobile emulation, and whose console errors count as script errors).
async function open(program, { query = "?zoom=1&clock=manual", width = 1280, height = 720, dpr = 1, touch = false,
  permissions = [], dir = pagesDir, locale = "pl-PL", context = null, via = browser } = {}) {
  const firefox = via !== browser;
  context ||= await via.newContext({
    viewport: { width, height }, deviceScaleFactor: dpr, locale, hasTouch: touch, isMobile: touch && !firefox,
    permissions, acceptDownloads: !firefox,
  });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  if (firefox) page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  await page.goto(`file://${dir}/${program}.html${query}`);
  await page.waitForSelector("body[data-ready=true]", { timeout: 30000 });
  page.errors = errors;
  return page;
}
// A page opened for the test `t`, its browser context closed when `t` ends.
async function openFor(t, program, options) {
  const page = await open(program, options);
  t.after(() => page.context().close());
  return page;
}
// The subtest a page's tests end with: the page's script raised no error.
function noScriptError(t, page, name = "no script error") {
  return t.test(name, () => assert.deepEqual(page.errors, []));
}

// How many pixels of the page's visible drawing areas differ from the
// native figure (the areas at their places in it).
async function differingPixels(page, png) {
  return page.evaluate(async (png) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }),
      { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const ctx = canvas.getContext("2d");
    ctx.drawImage(bitmap, 0, 0);
    const images = window.demo.form().controls.filter((c) => c.kind === "image" && c.visible);
    const bx = Math.min(...images.map((c) => c.left));
    const by = Math.min(...images.map((c) => c.top));
    const bw = Math.max(...images.map((c) => c.left + c.width)) - bx;
    const bh = Math.max(...images.map((c) => c.top + c.height)) - by;
    const ox = bx - (bitmap.width - bw) / 2, oy = by - (bitmap.height - bh) / 2;
    let differing = 0;
    for (const c of images) {
      const want = ctx.getImageData(c.left - ox, c.top - oy, c.width, c.height).data;
      const got = window.demo.pixels(c.name);
      if (got.length !== want.length) return -1;
      for (let i = 0; i < got.length; i += 4) {
        if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) differing++;
      }
    }
    return differing;
  }, png);
}
// Asserts that the page's drawing areas are the native figure's (-1: an
// area of another size).
async function assertNative(page, png) {
  const differing = await differingPixels(page, png);
  assert.equal(differing, 0, `${differing} pixels differ`);
}

// ---- drawing areas against the native build, state by state ----------------
const ohmwaveStates = [
  { name: "start", bars: [], set: [] },
  { name: "50.3 Hz", bars: [["freqbar", 203]], set: ["f=50.3"] },
  { name: "bars at their minimum", bars: [["freqbar", 0], ["resbar", 0], ["indbar", 0], ["capbar", 0]],
    set: ["f=30", "R=10", "L=50", "C=50"] },
  { name: "bars at their maximum", bars: [["freqbar", 800], ["resbar", 20], ["indbar", 150], ["capbar", 150]],
    set: ["f=110", "R=20", "L=200", "C=200"] },
];
test("ohmwave: the drawing area is native's, state by state", async (t) => {
  for (const s of ohmwaveStates) {
    await t.test(s.name, async (t) => {
      const page = await openFor(t, "ohmwave");
      for (const [bar, position] of s.bars) await page.evaluate(([b, p]) => window.demo.bar(b, p), [bar, position]);
      await t.test("drawing area as native", async () =>
        assertNative(page, nativeFigure("ohmwave", s.set.flatMap((v) => ["--set", v]))));
      if (s.name === "start") {
        // The caption lying on the drawing has no background of its own: the
        // drawing's white shows around its letters, not the form's grey.
        await t.test("a caption on the drawing shows the drawing around its letters", async () => {
          const corners = await page.evaluate(() => {
            const label = document.querySelector("#StaticText2 canvas");
            const area = window.demo.form().controls.find((c) => c.name === "rysunek");
            const own = window.demo.form().controls.find((c) => c.name === "StaticText2");
            const under = window.demo.pixels("rysunek");
            const i = ((own.top - area.top) * area.width + own.left - area.left) * 4;
            return [Array.from(label.getContext("2d").getImageData(0, 0, 1, 1).data.slice(0, 3)),
              Array.from(under.slice(i, i + 3))];
          });
          assert.deepEqual(corners[0], corners[1]);
        });
      }
      await noScriptError(t, page);
    });
  }
});

// kinetrak: a run of `ticks` timer intervals (null: to its end) after Start.
const kinetrakStates = [
  { name: "start", a: 0, v0: 0, ticks: 0 },
  { name: "a reversal", a: -2, v0: 5, ticks: 130 },
  { name: "the time limit", a: -2, v0: 5, ticks: null },
  { name: "the right end", a: 5, v0: 10, ticks: null },
  { name: "the left end", a: -5, v0: -10, ticks: null },
];
test("kinetrak: the drawing areas are native's, state by state", async (t) => {
  for (const s of kinetrakStates) {
    await t.test(s.name, async (t) => {
      const page = await openFor(t, "kinetrak");
      const run = s.a !== 0 || s.v0 !== 0;
      let ticks = 0;
      if (run) {
        ticks = await page.evaluate(([a, v0, n]) => {
          window.demo.bar("suwak1", a);
          window.demo.bar("suwak2", v0);
          window.demo.command("Start1");
          let t = 0;
          while (window.demo.timer().enabled && (n === null || t < n) && t < 5000) {
            window.demo.tick();
            t++;
          }
          return t;
        }, [s.a, s.v0, s.ticks]);
      }
      await t.test(`drawing areas as native (${ticks} ticks)`, async () => {
        const args = ["--set", `a=${s.a}`, "--set", `v0=${s.v0}`];
        if (ticks > 0) args.push("--time", (ticks * kDt).toFixed(4));
        await assertNative(page, nativeFigure("kinetrak", args));
      });
      if (run) {
        await t.test("the readout is written with the browser language's decimal comma", async () => {
          assert.ok(ticks > 0, "the run did not tick");
          const memo = await memoText(page);
          assert.match(memo, /\d,\d/);
          assert.doesNotMatch(memo, /\d\.\d/);
        });
      }
      await noScriptError(t, page);
    });
  }
});

// ---- bars by keyboard and by pointer ----------------------------------------
test("ohmwave: the frequency bar by keyboard", async (t) => {
  const page = await openFor(t, "ohmwave");
  const bar = page.locator("#freqbar");
  await bar.focus();
  const start = Number(await bar.inputValue());
  await t.test("Right moves it one step", async () => {
    await page.keyboard.press("ArrowRight");
    assert.equal(Number(await bar.inputValue()), start + 1);
  });
  await t.test("a page step is one step", async () => {
    await page.keyboard.press("PageDown");
    assert.equal(Number(await bar.inputValue()), start + 2);
  });
  await t.test("End goes to the maximum", async () => {
    await page.keyboard.press("End");
    assert.equal(Number(await bar.inputValue()), 800);
  });
  await t.test("its reading is its value with the unit", async () => {
    assert.match((await bar.getAttribute("aria-valuetext")) || "", /110 Hz/);
  });
  await t.test("Home goes to the minimum", async () => {
    await page.keyboard.press("Home");
    assert.equal(Number(await bar.inputValue()), 0);
  });
  await t.test("the frequency caption follows the bar", async () => {
    const caption = await page.locator("#freqtext .sr, .static .sr").allTextContents();
    assert.ok(caption.some((text) => /30/.test(text)), caption.join("|"));
  });
});
test("kinetrak: the velocity bar by a pointer drag", async (t) => {
  const page = await openFor(t, "kinetrak");
  const box = await page.locator("#suwak2").boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width - 2, box.y + box.height / 2, { steps: 8 });
  await page.mouse.up();
  await t.test("the drag moves the bar to its end", async () => {
    assert.equal(Number(await page.locator("#suwak2").inputValue()), 10);
  });
  const pixels = await page.evaluate(() => window.demo.pixels("rysunek1").join(","));
  await t.test("after the drag the drawings are native's for v0 = 10", async () =>
    assertNative(page, nativeFigure("kinetrak", ["--set", "v0=10"])));
  await t.test("the drag redrew the track", () => assert.ok(pixels.length > 0));
});

// ---- the message box -----------------------------------------------------------
test("kinetrak: Start with both bars at 0 shows the message box", async (t) => {
  const page = await openFor(t, "kinetrak");
  await page.click("#Start1");
  await t.test("the box is shown", async () => assert.equal(await page.locator("dialog#message[open]").count(), 1));
  await t.test("it asks for a velocity or an acceleration", async () =>
    assert.match((await page.locator("#message-text").textContent()) || "", /zera/));
  await t.test("OK closes it", async () => {
    await page.click("dialog#message button.ok");
    assert.ok(await gone(page.locator("dialog#message")));
  });
});

// ---- changes the page cannot apply ----------------------------------------------
// Every kind of change the module names has its way in the page; a kind the
// page does not know fails loudly: apply throws, and the error box, titled
// with the program's name, says which kind it was. The program goes on.
test("ohmwave: changes of a kind the page cannot apply fail loudly", async (t) => {
  const page = await openFor(t, "ohmwave");
  await t.test("the page applies every kind of change the module names", async () => {
    const known = await page.evaluate(() => ({ kinds: window.demo.frontEnd().changeKinds,
      unapplied: window.demo.unappliedKinds(), boxes: document.querySelectorAll("dialog[open]").length }));
    assert.ok(known.kinds.includes("caption") && known.kinds.includes("error"), JSON.stringify(known.kinds));
    assert.deepEqual(known.unapplied, []);
    assert.equal(known.boxes, 0);
  });
  const thrown = await page.evaluate(() => {
    try {
      window.demo.apply([{ kind: "caption", target: "ftext1", text: "f = 1 [Hz]" }, { kind: "recolour", target: "" }]);
      return null;
    } catch (error) {
      return String(error.message);
    }
  });
  const box = await page.evaluate(() => ({ title: document.querySelector("dialog#message .caption")?.textContent,
    text: document.getElementById("message-text")?.textContent }));
  await t.test("a change of an unknown kind throws and shows the error box", () => {
    assert.match(thrown || "", /recolour/);
    assert.equal(box.title, "ohmwave");
    assert.match(box.text || "", /recolour/);
  });
  if (box.title) {
    await page.click("dialog#message button.ok");
    await gone(page.locator("dialog#message"));
  }
  await t.test("the steps before the unknown one were applied, and the program goes on", async () => {
    const label = await page.locator("#ftext1 .sr").textContent();
    await page.evaluate(() => window.demo.tick(2));
    assert.equal(label, "f = 1 [Hz]");
    assert.equal(await page.evaluate(() => window.demo.stats().ticks), 2);
  });
});

// ---- the lesson toolbar: its commands, by key --------------------------------
// Presses `key` and tells whether the page held back the browser's own
// meaning of it (reload, save page).
async function press(page, key) {
  await page.evaluate(() => {
    window.heldBack = null;
    const seen = (e) => {
      if (["Control", "Shift", "Alt", "Meta"].includes(e.key)) return;
      removeEventListener("keydown", seen, true);
      setTimeout(() => { window.heldBack = e.defaultPrevented; });
    };
    addEventListener("keydown", seen, true);
  });
  await page.keyboard.press(key);
  await page.waitForFunction(() => window.heldBack !== null);
  return page.evaluate(() => window.heldBack);
}
const pixelsOf = (page, image) => page.evaluate((n) => window.demo.pixels(n).join(","), image);

const lessonKeys = {
  FullScreen: "F11", Reset: "Control+R", Step: "Control+K", Tempo1: "Control+1", TempoHalf: "Control+2",
  TempoQuarter: "Control+4", SaveDrawing: "Control+S", CopyValues: "Control+Shift+C",
};
test("every toolbar button shows its key", async (t) => {
  for (const [program, own] of [["ohmwave", {}], ["kinetrak", { StopRun: "Control+E" }]]) {
    await t.test(program, async (t) => {
      const page = await openFor(t, program);
      const shown = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll("#toolbar > button")]
        .map((b) => [b.id, [b.getAttribute("aria-keyshortcuts"), b.title]])));
      const want = { ...lessonKeys, ...own };
      assert.deepEqual(Object.keys(shown).sort(), Object.keys(want).sort());
      for (const [id, key] of Object.entries(want)) {
        assert.equal(shown[id][0], key, id);
        assert.ok(shown[id][1].includes(key.replace("Control", "Ctrl")), `${id}: ${shown[id][1]}`);
      }
    });
  }
});

// Reset: whatever happened before, Ctrl+R brings the start back (and the
// page is not reloaded).
test("Ctrl+R brings the start back", async (t) => {
  for (const s of [
    { program: "ohmwave", disturb: [["bar", "freqbar", 203], ["bar", "capbar", 0], ["tick", 7]], start: [] },
    { program: "kinetrak", disturb: [["bar", "suwak1", -2], ["bar", "suwak2", 5], ["command", "Start1"], ["tick", 40]],
      start: ["--set", "a=0", "--set", "v0=0"] },
  ]) {
    await t.test(s.program, async (t) => {
      const page = await openFor(t, s.program);
      await page.evaluate((steps) => {
        window.notReloaded = true;
        for (const [what, a, b] of steps) {
          if (what === "bar") window.demo.bar(a, b);
          else if (what === "command") window.demo.command(a);
          else window.demo.tick(a);
        }
      }, s.disturb);
      await t.test("Ctrl+R resets and holds back the reload", async () => {
        assert.ok(await press(page, "Control+KeyR"), "the reload was not held back");
        assert.ok(await page.evaluate(() => window.notReloaded === true), "the page was reloaded");
      });
      await t.test("after Ctrl+R the drawings are the start's", async () =>
        assertNative(page, nativeFigure(s.program, s.start)));
      await noScriptError(t, page);
    });
  }
});

// Step: one tick while paused, nothing while running.
test("ohmwave: Ctrl+K steps one tick while paused", async (t) => {
  const page = await openFor(t, "ohmwave");
  const before = await pixelsOf(page, "rysunek");
  await t.test("while running it steps nothing", async () => {
    await press(page, "Control+KeyK");
    assert.ok((await pixelsOf(page, "rysunek")) === before);
  });
  await t.test("paused, the timer moves nothing", async () => {
    await page.evaluate(() => { window.demo.command("Pauza1"); window.demo.tick(3); });
    assert.ok((await pixelsOf(page, "rysunek")) === before);
  });
  let stepped = null;
  await t.test("paused, it moves the drawing one tick", async () => {
    await press(page, "Control+KeyK");
    stepped = await pixelsOf(page, "rysunek");
    assert.ok(stepped !== before);
  });
  await t.test("the step is the timer's tick", async () => {
    await page.evaluate(() => { window.demo.command("Kontynuacja1"); window.demo.command("Reset"); window.demo.tick(1); });
    assert.ok(stepped !== null && (await pixelsOf(page, "rysunek")) === stepped);
  });
});
test("kinetrak: paused, Ctrl+K steps to the next tick's figure", async (t) => {
  const page = await openFor(t, "kinetrak");
  await page.evaluate(() => {
    window.demo.bar("suwak1", -2);
    window.demo.bar("suwak2", 5);
    window.demo.command("Start1");
    window.demo.tick(30);
  });
  const paused = await page.evaluate(() => {
    const item = window.demo.form().menu.find((m) => /pauz/i.test(m.caption) || /Pauza/.test(m.name));
    if (item) window.demo.command(item.name);
    return item ? item.name : "";
  });
  assert.ok(paused, "no pause item in the menu");
  await press(page, "Control+KeyK");
  await assertNative(page, nativeFigure("kinetrak", ["--set", "a=-2", "--set", "v0=5", "--time", (31 * kDt).toFixed(4)]));
});

// Full screen: F11 enters it, Escape or F11 again leaves it.
test("ohmwave: F11 enters full screen, Escape or F11 again leaves it", async (t) => {
  const page = await openFor(t, "ohmwave");
  const full = () => page.evaluate(() => document.fullscreenElement !== null);
  const settled = (want) => page.waitForFunction((w) => (document.fullscreenElement !== null) === w, want,
    { timeout: 5000 }).catch(() => {});
  for (const [keys, want] of [[["F11"], true], [["Escape"], false], [["F11"], true], [["F11"], false]]) {
    await t.test(`${keys.join(", ")} ${want ? "enters" : "leaves"} full screen`, async () => {
      for (const key of keys) await page.keyboard.press(key);
      await settled(want);
      assert.equal(await full(), want);
    });
  }
});

// Tempo: the timer's interval the page runs at, by key.
test("ohmwave: the tempo keys set the timer's interval", async (t) => {
  const page = await openFor(t, "ohmwave");
  const base = (await page.evaluate(() => window.demo.timer())).interval;
  for (const [key, factor] of [["Control+Digit2", 2], ["Control+Digit4", 4], ["Control+Digit1", 1]]) {
    await t.test(`${key} runs the timer at ${factor} x its interval`, async () => {
      assert.ok(await press(page, key), "the key was not held back");
      const timer = await page.evaluate(() => window.demo.timer());
      assert.deepEqual(timer, { enabled: true, interval: base * factor });
    });
  }
});
test("ohmwave: at a quarter of the tempo the page ticks less often", async () => {
  // Over a second of the page's own clock, the quarter tempo ticks fewer
  // times than the full one (loosely: the machine may be busy).
  const counts = [];
  for (const key of ["Control+Digit1", "Control+Digit4"]) {
    const page = await open("ohmwave", { query: "?zoom=1" });
    try {
      await press(page, key);
      const t0 = await page.evaluate(() => window.demo.stats().ticks);
      await page.waitForTimeout(1500);
      counts.push((await page.evaluate(() => window.demo.stats().ticks)) - t0);
    } finally {
      await page.context().close();
    }
  }
  assert.ok(counts[0] > 0 && counts[1] < counts[0], JSON.stringify(counts));
});

// Stop run: Ctrl+E ends a kinetrak run where it is; the frame stays.
test("kinetrak: Ctrl+E stops a run where it is", async (t) => {
  const page = await openFor(t, "kinetrak");
  await page.evaluate(() => {
    window.demo.bar("suwak1", -2);
    window.demo.bar("suwak2", 5);
    window.demo.command("Start1");
    window.demo.tick(40);
  });
  const before = await pixelsOf(page, "rysunek1");
  await t.test("Ctrl+E stops the run", async () => {
    const heldBack = await press(page, "Control+KeyE");
    const state = await page.evaluate(() => ({ timer: window.demo.timer(), start: document.getElementById("Start1").disabled }));
    assert.ok(heldBack, "the key was not held back");
    assert.ok(!state.timer.enabled && !state.start, JSON.stringify(state));
  });
  await t.test("the last frame stays", async () => assert.ok((await pixelsOf(page, "rysunek1")) === before));
});

// Copy values: the readout's values on the clipboard, in the page's language.
test("Ctrl+Shift+C copies the values", async (t) => {
  for (const s of [
    { program: "ohmwave", bars: [["freqbar", 203]], want: /^f = 50,3 Hz\nR = 10,0 [^]*\nω = [\d,]+ rad\/s\n$/ },
    { program: "kinetrak", bars: [["suwak1", -2], ["suwak2", 5]], want: /^v0 = 5 m\/s\na = -2 m\/s²\nt = 0(,0+)? s\n/ },
  ]) {
    await t.test(s.program, async (t) => {
      const page = await openFor(t, s.program, { permissions: ["clipboard-read", "clipboard-write"] });
      for (const [bar, position] of s.bars) await page.evaluate(([b, p]) => window.demo.bar(b, p), [bar, position]);
      await page.evaluate(() => navigator.clipboard.writeText("-"));
      const heldBack = await press(page, "Control+Shift+KeyC");
      await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== "-", null, { timeout: 5000 })
        .catch(() => {});
      assert.ok(heldBack, "the key was not held back");
      assert.match(await page.evaluate(() => navigator.clipboard.readText()), s.want);
    });
  }
});

// Save picture: Ctrl+S offers the files; the PNG is the drawing, pixel for
// pixel, the SVG an SVG document.
test("Ctrl+S saves the drawing", async (t) => {
  for (const [program, set] of [["ohmwave", ["--set", "f=50.3"]], ["kinetrak", ["--set", "v0=10"]]]) {
    for (const choice of ["PNG", "SVG"]) {
      await t.test(`${program} ${choice}`, async (t) => {
        const page = await openFor(t, program);
        await page.evaluate((p) => window.demo.bar(p === "ohmwave" ? "freqbar" : "suwak2", p === "ohmwave" ? 203 : 10),
          program);
        await t.test("Ctrl+S holds back saving the page", async () => assert.ok(await press(page, "Control+KeyS")));
        await t.test("Ctrl+S offers the module's choices in its order", async () => {
          const offered = await page.evaluate(() => ({ shown: [...document.querySelectorAll("dialog button.choice")]
            .map((b) => b.textContent), module: window.demo.frontEnd().saveChoices.map((c) => c.label) }));
          assert.equal(offered.shown.length, 4);
          assert.deepEqual(offered.shown, offered.module);
        });
        const [download] = await Promise.all([
          page.waitForEvent("download", { timeout: 10000 }),
          page.click(`dialog button.choice:text-is("${choice}")`),
        ]);
        const bytes = readFileSync(await download.path());
        const name = download.suggestedFilename();
        if (choice === "PNG") {
          await t.test(`the saved PNG is the drawing (${name})`, async () => {
            assert.ok(bytes.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])),
              "not a PNG file");
            await assertNative(page, nativeFigure(program, set));
            await assertNative(page, bytes.toString("base64"));
            assert.ok(name.endsWith(".png"), name);
          });
        } else {
          await t.test(`the saved SVG is an SVG document (${name})`, () => {
            const text = bytes.toString("utf8");
            assert.match(text, /<svg[\s>]/);
            assert.match(text, /<\/svg>\s*$/);
            assert.ok(name.endsWith(".svg"), name);
          });
        }
        await noScriptError(t, page);
      });
    }
  }
});

// A key whose item is not there to click is left to the browser: with a
// dialog open, Ctrl+S runs nothing.
test("ohmwave: with a dialog open, Ctrl+S is left to the browser", async (t) => {
  const page = await openFor(t, "ohmwave");
  await page.click("#Pomoc1");
  await page.click("#Oprogramie1");
  assert.equal(await press(page, "Control+KeyS"), false);
  assert.equal(await page.locator("dialog button.choice").count(), 0);
});

// ---- touch --------------------------------------------------------------------
test("kinetrak on a phone: the velocity bar by a finger", async (t) => {
  const page = await openFor(t, "kinetrak", { query: "?clock=manual", width: 390, height: 844, touch: true });
  // On a phone the bar is below the drawings: scrolled to, as a finger would.
  await page.locator("#suwak2").scrollIntoViewIfNeeded();
  const box = await page.locator("#suwak2").boundingBox();
  const cdp = await page.context().newCDPSession(page);
  const y = box.y + box.height / 2;
  const x0 = box.x + box.width / 2, x1 = box.x + box.width - 1;
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: x0, y }] });
  for (let i = 1; i <= 10; i++) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x: x0 + ((x1 - x0) * i) / 10, y }] });
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await t.test("a finger drag moves the bar to its end", async () =>
    assert.equal(Number(await page.locator("#suwak2").inputValue()), 10));
  await t.test("the window fits the width", async () => {
    const r = await page.evaluate(() => document.getElementById("window").getBoundingClientRect().right);
    assert.ok(r <= 390.5, String(r));
  });
});

// ---- accessible tree, information windows ------------------------------------
for (const program of ["ohmwave", "kinetrak"]) {
  test(`${program}: the accessible tree and the information windows`, async (t) => {
    const page = await openFor(t, program);
    const form = await page.evaluate(() => window.demo.form());
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    await t.test("every bar is a slider with its accessible name and reading", () => {
      const sliders = [];
      const walk = (n) => { if (n.role === "slider") sliders.push(n); (n.children || []).forEach(walk); };
      walk(tree);
      const bars = form.controls.filter((c) => c.kind === "scrollbar" || c.kind === "trackbar");
      assert.equal(sliders.length, bars.length, JSON.stringify(sliders));
      for (const b of bars) {
        assert.ok(sliders.some((s) => s.name === b.accessibleName && s.valuetext), `${b.name}: ${JSON.stringify(sliders)}`);
      }
    });
    await t.test("the drawing areas carry their descriptions", async () => {
      const images = form.controls.filter((c) => c.kind === "image" && c.visible);
      const descriptions = await Promise.all(images.map((c) => page.locator(`#${c.name}`).getAttribute("aria-description")));
      assert.ok(descriptions.every((d) => d && d.length > 0), JSON.stringify(descriptions));
    });
    await t.test("the menu bar is one", () => assert.ok(tree.children.find((n) => n.role === "menubar")));
    for (const memo of form.controls.filter((c) => c.kind === "memo")) {
      await t.test(`the readout ${memo.name} is a read-only multi-line text box with its name and lines`, async () => {
        const boxes = [];
        const find = (n) => {
          if (n.role === "textbox" && n.name === memo.accessibleName) boxes.push(n);
          (n.children || []).forEach(find);
        };
        find(tree);
        const text = await memoText(page);
        const tabbable = await page.$eval(`#${memo.name}`, (e) => e.tabIndex);
        const detail = JSON.stringify({ boxes, text, tabbable });
        assert.equal(boxes.length, 1, detail);
        assert.ok(boxes[0].readonly && boxes[0].multiline, detail);
        assert.equal(tabbable, 0);
        assert.equal((boxes[0].value || "").replace(/\s+/g, " ").trim(), text.replace(/\s+/g, " ").trim());
      });
    }
    for (const [item, id] of [["Opisprogramu1", "description"], ["Oprogramie1", "about"]]) {
      await t.test(`the ${id} window`, async (t) => {
        await page.click("#Pomoc1");
        await page.click(`#${item}`);
        await t.test("opens", async () => assert.equal(await page.locator(`dialog#${id}[open]`).count(), 1));
        if (id === "description") {
          await t.test("has its sub- and superscripts", async () =>
            assert.ok((await page.locator("dialog#description sub, dialog#description sup").count()) > 0));
        }
        await t.test("shows the banner", async () => {
          const banner = await page.evaluate((id) => {
            const c = document.querySelector(`dialog#${id} canvas[role=img]`);
            if (!c) return 0;
            const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
            let coloured = 0;
            for (let i = 0; i < d.length; i += 4) if (d[i] !== d[0] || d[i + 1] !== d[1]) coloured++;
            return coloured;
          }, id);
          assert.ok(banner > 100, `${banner} coloured pixels`);
        });
        await t.test("closes with OK", async () => {
          await page.click(`dialog#${id} button.ok`);
          assert.ok(await gone(page.locator(`dialog#${id}`)));
        });
      });
    }
    await noScriptError(t, page);
  });
}

// ---- fit and crispness --------------------------------------------------------
// The pixels of the visible drawing areas whose colour is none of the native
// figure's (at scale 1): a drawing drawn afresh at any scale has only its own
// colours, a smoothed or blended one shows others.
async function blendedPixels(page, png) {
  return page.evaluate(async (png) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }),
      { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const ctx = canvas.getContext("2d");
    ctx.drawImage(bitmap, 0, 0);
    const d = ctx.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const palette = new Set();
    for (let i = 0; i < d.length; i += 4) palette.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    let blended = 0;
    for (const c of window.demo.form().controls.filter((c) => c.kind === "image" && c.visible)) {
      const p = window.demo.pixels(c.name);
      for (let i = 0; i < p.length; i += 4) if (!palette.has((p[i] << 16) | (p[i + 1] << 8) | p[i + 2])) blended++;
    }
    return blended;
  }, png);
}
for (const program of ["ohmwave", "kinetrak"]) {
  test(`${program}: the window fits the viewport and draws crisply at every ratio`, async (t) => {
    const startFigure = nativeFigure(program, []);
    for (const [width, height] of [[1280, 720], [1920, 1080]]) {
      for (const dpr of [1, 1.5, 2]) {
        await t.test(`${width}x${height} at ${dpr}`, async (t) => {
          const page = await openFor(t, program, { query: "?clock=manual", width, height, dpr });
          const r = await page.evaluate(() => {
            const w = document.getElementById("window").getBoundingClientRect();
            const name = window.demo.form().controls.find((c) => c.kind === "image").name;
            const c = document.getElementById(name);
            const shown = c.getBoundingClientRect();
            return { left: w.left, top: w.top, right: w.right, bottom: w.bottom, vw: innerWidth, vh: innerHeight,
              backing: c.width, shownWidth: shown.width * devicePixelRatio };
          });
          await t.test("the window as designed", async () =>
            assert.equal(await page.evaluate(() => window.demo.layout()), "window"));
          await t.test("the window fits the viewport", () =>
            assert.ok(r.left >= 0 && r.top >= 0 && r.right <= r.vw + 0.5 && r.bottom <= r.vh + 0.5, JSON.stringify(r)));
          await t.test("drawings have a device pixel each", () =>
            assert.ok(Math.abs(r.backing - r.shownWidth) <= 1, JSON.stringify(r)));
          if (dpr === 1) return;
          // After a change, each area shows the core's drawing of its new
          // state at the page's scale, pixel for pixel.
          await page.evaluate((p) => {
            if (p === "ohmwave") window.demo.tick(5);
            else window.demo.bar("suwak2", 5);
          }, program);
          await t.test("drawings are the core's own at the page's scale", async () => {
            const differing = await page.evaluate(() => new Promise((done) => requestAnimationFrame(() =>
              requestAnimationFrame(() => {
                const s = window.demo.stats().scale;
                const images = window.demo.form().controls.filter((c) => c.kind === "image" && c.visible);
                let differing = 0;
                for (const c of images) {
                  const f = window.demo.playback(s, c.name);
                  const canvas = document.getElementById(c.name);
                  if (canvas.width !== f.width || canvas.height !== f.height) {
                    differing += f.width * f.height;
                    continue;
                  }
                  const got = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
                  for (let i = 0; i < got.length; i += 4) {
                    if (got[i] !== f.data[i] || got[i + 1] !== f.data[i + 1] || got[i + 2] !== f.data[i + 2]) differing++;
                  }
                }
                done(differing);
              }))));
            assert.equal(differing, 0, `${differing} pixels differ`);
          });
          await t.test("drawings in the figure's own colours only", async () => {
            const blended = await blendedPixels(page, startFigure);
            assert.equal(blended, 0, `${blended} pixels of other colours`);
          });
        });
      }
    }
  });
}

// ---- phones and tablets ------------------------------------------------------------
// What a person on a small screen meets, measured in the page: the
// arrangement, a horizontal scroll, the targets under 44 CSS pixels, the
// readout's text size, each visible area's width against the viewport's,
// the controls leaving the viewport, and the order of the bars and the
// readout in the page against the form's tab order.
const kTarget = 44; // CSS pixels a finger needs
function phoneMeasure(page) {
  return page.evaluate((kTarget) => {
    const form = window.demo.form();
    const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
    const targets = [...document.querySelectorAll(".menubar > button, #toolbar button, input[type=range]")]
      .filter((e) => shown(e) && !e.closest(".dropdown"));
    const rect = (e) => e.getBoundingClientRect();
    const small = targets.filter((e) => rect(e).width < kTarget - 0.01 || rect(e).height < kTarget - 0.01)
      .map((e) => `${e.id || e.textContent}: ${rect(e).width.toFixed(1)}x${rect(e).height.toFixed(1)}`);
    // The page's own width: on a phone innerWidth grows with content wider
    // than the screen (the browser zooms out).
    const width = document.documentElement.clientWidth;
    const outside = [...targets, ...document.querySelectorAll("canvas, .memo, .static")].filter(shown)
      .filter((e) => rect(e).left < -0.5 || rect(e).right > width + 0.5).map((e) => e.id || e.parentElement.id);
    const areas = form.controls.filter((c) => c.kind === "image" && c.visible).map((c) => {
      const canvas = document.getElementById(c.name);
      const r = rect(canvas);
      return { name: c.name, share: r.width / width, backing: canvas.width, device: r.width * devicePixelRatio };
    });
    const memos = form.controls.filter((c) => c.kind === "memo")
      .map((c) => parseFloat(getComputedStyle(document.getElementById(c.name)).fontSize));
    const order = [...document.querySelectorAll("input[type=range], .memo")].map((e) => e.id)
      .filter((id) => form.tabOrder.includes(id));
    return { layout: window.demo.layout(), scroll: document.documentElement.scrollWidth - width, small,
      outside, areas, memos, order, tabOrder: form.tabOrder };
  }, kTarget);
}
// Asserts what a phone's arrangement must hold (`portrait`: every area at
// nearly the full width).
async function assertPhoneArrangement(t, m, portrait) {
  const detail = JSON.stringify(m);
  await t.test("arranged for the screen", () => assert.ok(m.layout !== "window", detail));
  await t.test("no horizontal scrolling", () => assert.ok(m.scroll <= 0, detail));
  await t.test(`every control's target at least ${kTarget} CSS px`, () => assert.deepEqual(m.small, []));
  await t.test("nothing leaves the viewport's width", () => assert.deepEqual(m.outside, []));
  await t.test("the readout at 14 CSS px or more", () => assert.ok(m.memos.every((size) => size >= 14), detail));
  await t.test("the bars and the readout in the tab order", () => assert.deepEqual(m.order, m.tabOrder));
  await t.test("each drawing area has a device pixel a pixel", () =>
    assert.ok(m.areas.every((a) => Math.abs(a.backing - a.device) <= 1), detail));
  if (portrait) {
    await t.test("every drawing area at 90 % of the viewport's width or more", () =>
      assert.ok(m.areas.every((a) => a.share >= 0.9), detail));
  }
}
// How many pixels of the visible areas differ from the core's own drawing
// at each area's scale, once the next frame has drawn them.
function differingFromPlayback(page) {
  return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => {
    let differing = 0;
    for (const c of window.demo.form().controls.filter((c) => c.kind === "image" && c.visible)) {
      const f = window.demo.playback(window.demo.scaleOf(c.name), c.name);
      const canvas = document.getElementById(c.name);
      if (canvas.width !== f.width || canvas.height !== f.height) {
        differing += f.width * f.height;
        continue;
      }
      const got = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      for (let i = 0; i < got.length; i += 4) {
        if (got[i] !== f.data[i] || got[i + 1] !== f.data[i + 1] || got[i + 2] !== f.data[i + 2]) differing++;
      }
    }
    done(differing);
  }))));
}
// The Description's and the About window's text inside its box, the
// window inside the viewport.
async function infoWindowsFit(page) {
  const fits = {};
  for (const [item, id] of [["Opisprogramu1", "description"], ["Oprogramie1", "about"]]) {
    await page.evaluate((item) => window.demo.command(item), item);
    fits[id] = await page.evaluate((id) => {
      const d = document.getElementById(id);
      const r = d.getBoundingClientRect();
      const text = d.querySelector(".richtext, textarea");
      const ok = d.querySelector("button.ok").getBoundingClientRect();
      return { inside: r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5,
        textFits: text.scrollWidth <= text.clientWidth, scrolls: getComputedStyle(text).overflowY,
        ok: ok.height >= 44 && ok.bottom <= innerHeight + 0.5, width: r.width, viewport: innerWidth };
    }, id);
    await page.click(`dialog#${id} button.ok`);
    await gone(page.locator(`dialog#${id}`));
  }
  return fits;
}
const phoneViews = [
  { name: "portrait 390x844", width: 390, height: 844, portrait: true },
  { name: "landscape 844x390", width: 844, height: 390, portrait: false },
];
// A state worth looking at: ohmwave near resonance, kinetrak in a run.
async function somewhereInARun(page, program) {
  await page.evaluate((program) => {
    if (program === "ohmwave") {
      window.demo.bar("freqbar", 203);
      window.demo.tick(3);
    } else {
      window.demo.bar("suwak1", -2);
      window.demo.bar("suwak2", 5);
      window.demo.command("Start1");
      window.demo.tick(60);
    }
  }, program);
}
test("on a phone the page arranges the controls for the screen", async (t) => {
  for (const program of ["ohmwave", "kinetrak"]) {
    for (const view of phoneViews) {
      await t.test(`${program} ${view.name}`, async (t) => {
        const page = await openFor(t, program, { query: "?clock=manual", width: view.width, height: view.height,
          dpr: 3, touch: true });
        await somewhereInARun(page, program);
        await assertPhoneArrangement(t, await phoneMeasure(page), view.portrait);
        await t.test("each area is the core's own drawing at its own scale", async () =>
          assert.equal(await differingFromPlayback(page), 0));
        await t.test("each bar's labels are at the bar's scale of text, above or below it", async () => {
          const labels = await page.evaluate(() => window.demo.form().controls
            .filter((c) => c.kind === "static" && c.buddy)
            .map((c) => ({ name: c.name, scale: window.demo.scaleOf(c.name), inRow: !!document.getElementById(c.name)
              .closest(".c-bar")?.contains(document.getElementById(c.buddy)) })));
          assert.ok(labels.every((l) => l.inRow && Math.abs(l.scale - 4.5) < 0.01), JSON.stringify(labels));
        });
        await t.test("the Description and About fill the screen, their text wrapped and scrolled", async () => {
          const fits = await infoWindowsFit(page);
          for (const f of Object.values(fits)) {
            assert.ok(f.inside && f.textFits && f.ok && f.scrolls === "auto" && f.width >= f.viewport - 1, JSON.stringify(fits));
          }
        });
        await t.test(`the drop-downs' items at least ${kTarget} CSS px, inside the screen`, async () => {
          const small = [];
          for (const opener of ["#Pomoc1", "#language"]) {
            await page.locator(opener).scrollIntoViewIfNeeded();
            await page.tap(opener);
            small.push(...await page.evaluate((kTarget) => [...document.querySelectorAll(".dropdown.open button")]
              .map((e) => [e.textContent, e.getBoundingClientRect()])
              .filter(([, r]) => r.height < kTarget || r.width < kTarget || r.left < 0 ||
                r.right > document.documentElement.clientWidth)
              .map(([text, r]) => `${text}: ${r.width}x${r.height} at ${r.left}`), kTarget));
            await page.keyboard.press("Escape");
          }
          assert.deepEqual(small, []);
        });
        await noScriptError(t, page);
      });
    }
  }
});
// A tablet large enough for the window as designed: the window, and the
// toolbar's buttons large enough for a finger.
test("on a touch tablet the window as designed, with the toolbar's buttons for a finger", async (t) => {
  const page = await openFor(t, "kinetrak", { query: "?clock=manual", width: 1024, height: 768, dpr: 2, touch: true });
  const m = await page.evaluate(() => ({ layout: window.demo.layout(),
    small: [...document.querySelectorAll("#toolbar button")].filter((e) => !e.closest(".dropdown"))
      .map((e) => e.getBoundingClientRect()).filter((r) => r.height < 44 || r.width < 44).length,
    fits: document.getElementById("window").getBoundingClientRect().bottom <= innerHeight + 0.5 }));
  assert.deepEqual(m, { layout: "window", small: 0, fits: true });
});
test("kinetrak on a phone turned: the arrangement follows, what the user set stays", async (t) => {
  const page = await openFor(t, "kinetrak", { query: "?clock=manual", width: 390, height: 844, dpr: 3, touch: true });
  await page.locator("#suwak2").focus();
  await page.evaluate(() => window.demo.bar("suwak2", 5));
  const memo = await memoText(page);
  for (const [width, height, portrait] of [[844, 390, false], [390, 844, true]]) {
    await t.test(`to ${width}x${height}`, async (t) => {
      await page.setViewportSize({ width, height });
      await page.waitForFunction((w) => document.documentElement.clientWidth === w, width);
      await page.evaluate(() => dispatchEvent(new Event("resize")));
      const m = await phoneMeasure(page);
      await assertPhoneArrangement(t, m, portrait);
      await t.test("the bar, the readout and the focus stay", async () => {
        assert.equal(await page.locator("#suwak2").inputValue(), "5");
        assert.equal(await memoText(page), memo);
        assert.equal(await page.evaluate(() => document.activeElement.id), "suwak2");
      });
      await t.test("the areas are drawn afresh at their new scales", async () =>
        assert.equal(await differingFromPlayback(page), 0));
    });
  }
  await noScriptError(t, page);
});
// The address chooses: ?layout=window keeps the designed window on a phone,
// ?layout=compact arranges it on a desktop, ?zoom= keeps the window.
test("?layout= and ?zoom= choose the arrangement", async (t) => {
  for (const c of [
    { query: "?clock=manual&layout=window", width: 390, height: 844, want: "window" },
    { query: "?clock=manual&zoom=1", width: 390, height: 844, want: "window" },
    { query: "?clock=manual&layout=compact", width: 1280, height: 720, want: "below" },
    { query: "?clock=manual", width: 600, height: 960, want: "portrait" },
    { query: "?clock=manual", width: 800, height: 1280, want: "window" },
  ]) {
    await t.test(`${c.query} at ${c.width}x${c.height}: ${c.want}`, async () => {
      const page = await open("kinetrak", { query: c.query, width: c.width, height: c.height, touch: c.width < 1000 });
      try {
        assert.equal(await page.evaluate(() => window.demo.layout()), c.want);
        assert.equal(await page.evaluate(() => document.body.dataset.layout ?? "window"), c.want);
      } finally {
        await page.context().close();
      }
    });
  }
});

// ---- the page's extras ---------------------------------------------------------------
test("the tempo buttons show the tempo the timer runs at", async (t) => {
  const page = await openFor(t, "ohmwave");
  const pressed = () => page.evaluate(() => Object.fromEntries(Object.keys(window.demo.frontEnd().tempos)
    .map((name) => [name, document.getElementById(name).getAttribute("aria-pressed")])));
  await t.test("tempo 1 at the start", async () =>
    assert.deepEqual(await pressed(), { Tempo1: "true", TempoHalf: "false", TempoQuarter: "false" }));
  await t.test("Ctrl+4 presses a quarter", async () => {
    await press(page, "Control+Digit4");
    assert.deepEqual(await pressed(), { Tempo1: "false", TempoHalf: "false", TempoQuarter: "true" });
  });
  await t.test("Ctrl+R keeps the tempo, and its button", async () => {
    await press(page, "Control+KeyR");
    assert.deepEqual(await pressed(), { Tempo1: "false", TempoHalf: "false", TempoQuarter: "true" });
    assert.equal((await page.evaluate(() => window.demo.timer())).interval, 4000);
  });
  await t.test("a click on ½× presses it", async () => {
    await page.click("#TempoHalf");
    assert.deepEqual(await pressed(), { Tempo1: "false", TempoHalf: "true", TempoQuarter: "false" });
  });
  await t.test("after a change of language the tempo stays pressed", async () => {
    await page.evaluate(() => window.demo.setLanguage("uk"));
    assert.deepEqual(await pressed(), { Tempo1: "false", TempoHalf: "true", TempoQuarter: "false" });
  });
});
test("Copy values: a confirmation, or the values in a box to copy by hand", async (t) => {
  await t.test("with a clipboard the values go there and the page says so", async () => {
    const page = await openFor(t, "kinetrak", { permissions: ["clipboard-read", "clipboard-write"] });
    await page.click("#CopyValues");
    const note = await page.waitForSelector("#copied[role=status]", { timeout: 5000 });
    assert.equal(await note.textContent(), "Skopiowano wartości.");
    assert.match(await page.evaluate(() => navigator.clipboard.readText()), /^v0 = 0 m\/s\n/);
    assert.ok(await gone(page.locator("#copied")), "the confirmation stays");
  });
  // A page over plain HTTP from a school server has no navigator.clipboard;
  // one whose browser refuses the clipboard is treated alike.
  for (const [name, init] of [
    ["without a clipboard", () => Object.defineProperty(Navigator.prototype, "clipboard", { get: () => undefined })],
    ["with the clipboard refused", () => { Clipboard.prototype.writeText = () => Promise.reject(new Error("denied")); }],
  ]) {
    await t.test(`${name} a box holds the values, selected`, async () => {
      const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
        hasTouch: true, isMobile: true, locale: "pl-PL" });
      try {
        await context.addInitScript(init);
        const page = await open("ohmwave", { context, query: "?clock=manual" });
        await page.evaluate(() => window.demo.bar("freqbar", 203));
        await page.click("#CopyValues");
        await page.waitForSelector("dialog#copy-box[open]", { timeout: 5000 });
        const box = await page.evaluate(() => {
          const text = document.querySelector("#copy-box textarea");
          const r = document.getElementById("copy-box").getBoundingClientRect();
          return { focused: document.activeElement === text, selected: text.value.slice(text.selectionStart, text.selectionEnd),
            value: text.value, line: document.getElementById("copy-box-text").textContent,
            inside: r.left >= 0 && r.right <= innerWidth, errors: 0 };
        });
        assert.ok(box.focused && box.inside, JSON.stringify(box));
        assert.equal(box.selected, box.value);
        assert.match(box.value, /^f = 50,3 Hz\n/);
        assert.match(box.line, /schowka/);
        await page.click("#copy-box button.ok");
        assert.ok(await gone(page.locator("#copy-box")));
        assert.deepEqual(page.errors, []);
      } finally {
        await context.close();
      }
    });
  }
});
test("Koniec: the page says the program has ended and starts it again", async (t) => {
  for (const [program, code] of [["ohmwave", "1"], ["kinetrak", "0"]]) {
    await t.test(program, async (t) => {
      const page = await openFor(t, program);
      await somewhereInARun(page, program);
      await page.click("#Koniec1");
      const ended = await page.evaluate(() => ({ line: document.querySelector("#ended[role=alert] p")?.textContent,
        focused: document.activeElement.id, code: document.body.dataset.exitCode,
        bars: [...document.querySelectorAll("#window input")].every((e) => e.disabled) }));
      await t.test("a line says so, and the button to start again has the focus", () =>
        assert.deepEqual(ended, { line: "Program zakończył działanie.", focused: "start-again", code, bars: true }));
      await t.test("nothing goes in while it has ended", async () => {
        await page.evaluate(() => window.demo.tick(3));
        assert.equal(await page.evaluate(() => window.demo.stats().ticks), program === "ohmwave" ? 3 : 60);
      });
      await page.click("#start-again");
      await t.test("the button starts the program as the page does", async () => {
        const again = await page.evaluate(() => ({ ended: document.querySelectorAll("#ended").length,
          grey: document.body.classList.contains("ended"), code: document.body.dataset.exitCode ?? null,
          enabled: [...document.querySelectorAll("#window input, #toolbar button")].every((e) => !e.disabled),
          focused: document.activeElement.id, focus: window.demo.form().focus }));
        assert.deepEqual(again, { ended: 0, grey: false, code: null, enabled: true, focused: again.focus,
          focus: again.focus });
        await assertNative(page, nativeFigure(program, []));
      });
      await t.test("and it runs again", async () => {
        const before = await pixelsOf(page, program === "ohmwave" ? "rysunek" : "rysunek1");
        await somewhereInARun(page, program);
        assert.ok(await page.evaluate(() => window.demo.timer().enabled));
        assert.notEqual(await pixelsOf(page, program === "ohmwave" ? "rysunek" : "rysunek1"), before);
      });
      await noScriptError(t, page);
    });
  }
});
// On a large screen the window grows, and so do its toolbar's buttons and
// its information windows.
test("on a large screen the toolbar and the information windows grow with the window", async (t) => {
  const sizes = {};
  for (const query of ["?clock=manual&zoom=1", "?clock=manual"]) {
    const page = await open("ohmwave", { query, width: 1920, height: 1080 });
    try {
      await page.evaluate(() => window.demo.command("Opisprogramu1"));
      sizes[query] = await page.evaluate(() => {
        const d = document.getElementById("description").getBoundingClientRect();
        const w = document.getElementById("window").getBoundingClientRect();
        const b = document.getElementById("Reset").getBoundingClientRect();
        return { zoom: window.demo.stats().zoom, dialog: d.width, button: b.height,
          fits: d.left >= 0 && d.top >= 0 && d.right <= innerWidth && d.bottom <= innerHeight, below: b.bottom <= w.top + 0.5 };
      });
    } finally {
      await page.context().close();
    }
  }
  const [one, fitted] = [sizes["?clock=manual&zoom=1"], sizes["?clock=manual"]];
  const detail = JSON.stringify(sizes);
  await t.test("the window is larger than at zoom 1", () => assert.ok(fitted.zoom > 1.5, detail));
  await t.test("the Description opens at the window's factor, inside the screen", () => {
    assert.ok(Math.abs(fitted.dialog / one.dialog - fitted.zoom) < 0.02, detail);
    assert.ok(fitted.fits, detail);
  });
  await t.test("the toolbar's buttons grow with it, above the window", () => {
    // (their borders stay a pixel wide)
    assert.ok(fitted.button / one.button > 1 + 0.75 * (fitted.zoom - 1), detail);
    assert.ok(fitted.below, detail);
  });
});

// ---- the index page and the favicons --------------------------------------------------
// Each page's favicon: the program's icon as a PNG, its corners transparent.
test("every page has its favicon", async (t) => {
  for (const name of ["index", "ohmwave", "kinetrak"]) {
    await t.test(name, async () => {
      const context = await browser.newContext();
      try {
        const page = await context.newPage();
        await page.goto(`file://${pagesDir}/${name}.html?clock=manual`);
        const icons = await page.evaluate(async () => Promise.all([...document.querySelectorAll("link[rel=icon]")]
          .map(async (link) => {
            const bitmap = await createImageBitmap(await (await fetch(link.href)).blob());
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const ctx = canvas.getContext("2d");
            ctx.drawImage(bitmap, 0, 0);
            const d = ctx.getImageData(0, 0, bitmap.width, bitmap.height).data;
            let opaque = 0;
            for (let i = 3; i < d.length; i += 4) if (d[i] === 255) opaque++;
            return { type: link.type, sizes: link.sizes.value, size: `${bitmap.width}x${bitmap.height}`,
              corner: d[3], opaque, url: link.href.slice(0, 22) };
          })));
        assert.deepEqual(icons.map((i) => [i.type, i.sizes, i.size, i.corner, i.url]), [
          ["image/png", "32x32", "32x32", 0, "data:image/png;base64,"],
          ["image/png", "64x64", "64x64", 0, "data:image/png;base64,"]]);
        assert.ok(icons.every((i) => i.opaque > 100), JSON.stringify(icons));
      } finally {
        await context.close();
      }
    });
  }
});
test("index.html speaks the language the pages choose, with a language menu", async (t) => {
  const indexText = (page) => page.evaluate(() => ({ lang: document.documentElement.lang,
    summary: document.getElementById("summary").textContent, options: document.getElementById("options").textContent,
    menu: document.getElementById("language").value, link: document.querySelector("a.open").getAttribute("href") }));
  const context = await browser.newContext({ locale: "pl-PL" });
  const polish = await indexText(await context.newPage().then(async (p) => { await p.goto(`file://${pagesDir}/index.html`); return p; }));
  await context.close();
  await t.test("Polish in a Polish browser, with the options in code", () => {
    assert.equal(polish.lang, "pl");
    assert.match(polish.summary, /^Dwa interaktywne pokazy/);
    assert.match(polish.options, /\?zoom=1.*\?zoom=2.*\?layout=window.*\?lang=pl, \?lang=en, \?lang=uk/);
  });
  for (const c of [
    { locale: "uk-UA", query: "", want: "uk", link: "ohmwave.html" },
    { locale: "en-GB", query: "", want: "en", link: "ohmwave.html" },
    { locale: "de-DE", query: "", want: "pl", link: "ohmwave.html" },
    { locale: "uk-UA", query: "?lang=en", want: "en", link: "ohmwave.html?lang=en" },
    { locale: "en-US", query: "?lang=xx", want: "en", link: "ohmwave.html" },
  ]) {
    await t.test(`${c.locale}${c.query}: ${c.want}, as the pages choose`, async () => {
      const context = await browser.newContext({ locale: c.locale });
      try {
        const page = await context.newPage();
        await page.goto(`file://${pagesDir}/index.html${c.query}`);
        const got = await indexText(page);
        const want = c.want === "pl" ? polish.summary : catalogs[`ohmwave ${c.want}`].get(polish.summary);
        assert.deepEqual([got.lang, got.menu, got.summary, got.link], [c.want, c.want, want, c.link]);
        const program = await open("ohmwave", { context, query: `?clock=manual&zoom=1${c.query.replace("?", "&")}` });
        assert.equal(await program.evaluate(() => window.demo.language()), c.want);
      } finally {
        await context.close();
      }
    });
  }
  await t.test("a pick in its menu switches it and is remembered by the pages", async () => {
    const context = await browser.newContext({ locale: "pl-PL" });
    try {
      const page = await context.newPage();
      await page.goto(`file://${pagesDir}/index.html`);
      await page.selectOption("#language", "uk");
      const got = await indexText(page);
      assert.equal(got.lang, "uk");
      assert.equal(got.summary, catalogs["ohmwave uk"].get(polish.summary));
      const program = await open("kinetrak", { context });
      assert.equal(await program.evaluate(() => window.demo.language()), "uk");
    } finally {
      await context.close();
    }
  });
});

// ---- languages ------------------------------------------------------------------
// The catalogs' translations (po/<domain>/<lang>.po): Polish text -> text.
const poDir = resolve(dirname(fileURLToPath(import.meta.url)), "../../po");
function readCatalog(file) {
  const catalog = new Map();
  let id = null, str = null, part = null;
  const flush = () => {
    if (id && str) catalog.set(id, str);
    id = str = part = null;
  };
  for (const line of readFileSync(file, "utf8").split("\n")) {
    if (line.startsWith("msgid ")) {
      flush();
      id = JSON.parse(line.slice(6));
      part = "id";
    } else if (line.startsWith("msgstr ")) {
      str = JSON.parse(line.slice(7));
      part = "str";
    } else if (line.startsWith('"') && part === "id") id += JSON.parse(line);
    else if (line.startsWith('"') && part === "str") str += JSON.parse(line);
    else flush();
  }
  flush();
  return catalog;
}
const catalogs = {};
for (const lang of ["en", "uk"]) {
  for (const program of ["ohmwave", "kinetrak"]) {
    catalogs[`${program} ${lang}`] = new Map([program, "kit", "infowin"].reverse()
      .flatMap((domain) => [...readCatalog(join(poDir, domain, `${lang}.po`))]));
  }
}

// What the page shows: the window's caption, every menu item (the lesson's
// in the toolbar), every static text, by name.
const shownTexts = (page) => page.evaluate(() => {
  const form = window.demo.form();
  const texts = { caption: document.querySelector("#window .caption").textContent, title: document.title,
    lang: document.documentElement.lang };
  for (const m of form.menu) texts[`menu ${m.name}`] = document.getElementById(m.name)?.textContent;
  for (const c of form.controls) {
    if (c.kind === "static") texts[`label ${c.name}`] = document.querySelector(`#${c.name} .sr`)?.textContent;
  }
  return texts;
});
const languageOf = (page) => page.evaluate(() => ({ code: window.demo.language(), lang: document.documentElement.lang,
  checked: document.querySelector("#toolbar [aria-checked=true]")?.getAttribute("data-lang") }));
// A dialog's caption once its menu item has opened it (then closed again).
async function dialogCaption(page, item, id) {
  await page.evaluate((item) => window.demo.command(item), item);
  const caption = await page.locator(`dialog#${id} .caption`).textContent();
  await page.click(`dialog#${id} button.ok`);
  await gone(page.locator(`dialog#${id}`));
  return caption;
}

// ?lang=en and ?lang=uk: every text the Polish page shows that the catalogs
// translate comes out translated, the rest (names, units) as in Polish; the
// information windows and the message box too; the drawing areas are the
// native program's in that language.
test("?lang= shows the page in that language", async (t) => {
  const polishTexts = {};
  for (const program of ["ohmwave", "kinetrak"]) {
    const page = await open(program, { query: "?lang=pl&zoom=1&clock=manual" });
    polishTexts[program] = await shownTexts(page);
    await page.context().close();
  }
  for (const [program, lang] of [["ohmwave", "en"], ["ohmwave", "uk"], ["kinetrak", "en"], ["kinetrak", "uk"]]) {
    await t.test(`${program} ?lang=${lang}`, async (t) => {
      const catalog = catalogs[`${program} ${lang}`];
      const page = await openFor(t, program, { query: `?lang=${lang}&zoom=1&clock=manual` });
      const shown = await shownTexts(page);
      await t.test("caption, menus and labels are the catalog's", () => {
        const wrong = [];
        let translated = 0;
        for (const [key, polish] of Object.entries(polishTexts[program])) {
          if (key === "lang") continue;
          const want = catalog.get(polish) ?? polish;
          if (catalog.has(polish)) translated++;
          if (shown[key] !== want) wrong.push(`${key}: ${JSON.stringify(shown[key])}, not ${JSON.stringify(want)}`);
        }
        assert.deepEqual(wrong, []);
        assert.ok(translated >= 8, `${translated} translated`);
      });
      await t.test("the built-in fonts have every character of the labels", async () => {
        const missing = await page.evaluate(() => window.demo.form().controls.filter((c) => c.kind === "static")
          .flatMap((c) => window.demo.missingGlyphs(c.caption + document.querySelector(`#${c.name} .sr`).textContent,
            c.font)));
        assert.deepEqual(missing, []);
      });
      await t.test(`the page's language is ${lang}`, () => {
        assert.equal(shown.lang, lang);
        assert.equal(shown.title, shown.caption);
      });
      await t.test("the About notice is a box of its lines, inside the window", async () => {
        await page.evaluate(() => window.demo.command("Oprogramie1"));
        const notice = await page.evaluate(() => {
          const box = document.querySelector("dialog#about textarea");
          const inside = box && box.closest("dialog").getBoundingClientRect();
          const r = box && box.getBoundingClientRect();
          return box && { lines: box.value.split("\n").length, wide: box.scrollWidth > box.clientWidth,
            inside: r.left >= inside.left && r.right <= inside.right && r.bottom <= inside.bottom, name: box.ariaLabel };
        });
        await page.click("dialog#about button.ok");
        await gone(page.locator("dialog#about"));
        assert.ok(notice && notice.lines > 1 && !notice.wide && notice.inside && !!notice.name, JSON.stringify(notice));
      });
      await t.test("the information windows are translated", async () => {
        const captions = [await dialogCaption(page, "Opisprogramu1", "description"),
          await dialogCaption(page, "Oprogramie1", "about")];
        assert.deepEqual(captions, [catalog.get("Opis programu"), catalog.get("O programie")]);
      });
      if (program === "kinetrak") {
        await t.test("the message box is translated", async () => {
          await page.evaluate(() => window.demo.command("Start1"));
          const title = await page.locator("dialog#message .caption").textContent();
          const text = await page.locator("#message-text").textContent();
          const translations = [...catalog.values()];
          assert.ok(translations.includes(text) && translations.includes(title), JSON.stringify([title, text]));
        });
      }
      await t.test(`drawing areas as native --lang ${lang}`, async () =>
        assertNative(page, nativeFigure(program, ["--lang", lang])));
      await noScriptError(t, page);
    });
  }
});

// The choice without ?lang=: the browser's languages, Polish when none is
// one of the three; a bad ?lang= counts as none. The decimal separator
// follows the browser's number format whatever the language.
test("the language and the decimal separator without and with ?lang=", async (t) => {
  for (const c of [
    { locale: "uk-UA", query: "", language: "uk", separator: "," },
    { locale: "en-GB", query: "", language: "en", separator: "." },
    { locale: "de-DE", query: "", language: "pl", separator: "," },
    { locale: "en-US", query: "&lang=uk", language: "uk", separator: "." },
    { locale: "pl-PL", query: "&lang=xx", language: "pl", separator: "," },
    { locale: "en-US", query: "&lang=EN", language: "en", separator: "." },
  ]) {
    await t.test(`ohmwave in ${c.locale}${c.query && " with " + c.query.slice(1)}`, async (t) => {
      const page = await openFor(t, "ohmwave", { query: `?zoom=1&clock=manual${c.query}`, locale: c.locale });
      await page.evaluate(() => window.demo.bar("freqbar", 203));
      await t.test(`${c.language}, numbers with "${c.separator}"`, async () => {
        const reading = await page.locator("#freqbar").getAttribute("aria-valuetext");
        const got = await languageOf(page);
        assert.deepEqual(got, { code: c.language, lang: c.language, checked: c.language });
        assert.ok(reading.includes(`50${c.separator}3`), reading);
      });
      await noScriptError(t, page);
    });
  }
});

// The menu switches in place: what the user set stays (the bars, through
// their own path, so labels, drawings and readout follow; the tempo, a
// pause), by pointer and by keyboard. The pick is remembered for the next
// visit, where ?lang= still comes first.
test("ohmwave: the language menu switches to English in place", async (t) => {
  const page = await openFor(t, "ohmwave");
  await page.evaluate(() => {
    window.notReloaded = true;
    window.demo.bar("freqbar", 203);
    window.demo.bar("capbar", 0);
    window.demo.command("TempoHalf");
    window.demo.command("Pauza1");
  });
  const state = () => page.evaluate(() => ({ notReloaded: window.notReloaded === true,
    bars: ["freqbar", "resbar", "indbar", "capbar"].map((b) => Number(document.getElementById(b).value)),
    label: document.querySelector("#ftext1 .sr").textContent, timer: window.demo.timer(),
    focused: document.activeElement.id, menu: document.getElementById("Pauza1").textContent }));
  const before = await state();
  await page.click("#language");
  await page.click("#toolbar [data-lang=en]");
  const after = await state();
  await t.test("keeping the bars, tempo and pause", () => {
    const catalog = catalogs["ohmwave en"];
    const detail = JSON.stringify({ before, after });
    assert.ok(after.notReloaded, detail);
    assert.equal(after.menu, catalog.get("Pauza"));
    assert.deepEqual(after.bars, before.bars);
    assert.equal(after.label, before.label);
    assert.equal(after.timer.interval, before.timer.interval);
    assert.equal(after.timer.enabled, false);
    assert.equal(after.focused, "language");
  });
  await t.test("after the switch the drawing is native --lang en's for the same bars", async () =>
    assertNative(page, nativeFigure("ohmwave", ["--lang", "en", "--set", "f=50.3", "--set", "C=50"])));
  await noScriptError(t, page, "the switch: no script error");
  await t.test("the pick is remembered for the next visit, ?lang= comes first", async () => {
    // Next visit in the same browser: English, unless the address says otherwise.
    const context = page.context();
    const again = await open("ohmwave", { context });
    const asked = await open("ohmwave", { context, query: "?zoom=1&clock=manual&lang=uk" });
    assert.deepEqual([(await languageOf(again)).code, (await languageOf(asked)).code], ["en", "uk"]);
  });
});
test("kinetrak: the language menu by keyboard", async (t) => {
  const page = await openFor(t, "kinetrak");
  await page.evaluate(() => {
    window.demo.bar("suwak1", -2);
    window.demo.bar("suwak2", 5);
  });
  const memo = await memoText(page);
  await page.focus("#language");
  await page.keyboard.press("Enter");
  const opened = await page.evaluate(() => document.activeElement.getAttribute("data-lang"));
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  const got = await languageOf(page);
  const state = await page.evaluate(() => ({ bars: [document.getElementById("suwak1").value,
    document.getElementById("suwak2").value],
    memo: [...document.getElementById("Memo1").children].map((line) => line.textContent).join("\n"),
    checked: [...document.querySelectorAll("#toolbar [role=menuitemradio]")].map((e) => e.getAttribute("aria-checked")) }));
  await t.test("the menu opens on the present language and switches to Ukrainian", () => {
    assert.equal(opened, "pl");
    assert.equal(got.code, "uk");
    assert.equal(got.lang, "uk");
    assert.deepEqual(state.checked, ["false", "false", "true"]);
  });
  await t.test("after the switch the bars and the readout's values stay", () => {
    assert.deepEqual(state.bars, ["-2", "5"]);
    assert.equal(state.memo.replace(/[^\d,.-]+/g, " "), memo.replace(/[^\d,.-]+/g, " "));
  });
  await t.test("after the switch the drawings are native --lang uk's", async () =>
    assertNative(page, nativeFigure("kinetrak", ["--lang", "uk", "--set", "a=-2", "--set", "v0=5"])));
  await noScriptError(t, page, "the switch: no script error");
});
test("kinetrak on a phone: a tap on the language menu switches to English, the window still fits", async (t) => {
  const page = await openFor(t, "kinetrak", { query: "?clock=manual", width: 390, height: 844, touch: true });
  await page.tap("#language");
  await page.tap("#toolbar [data-lang=en]");
  assert.equal((await languageOf(page)).code, "en");
  const r = await page.evaluate(() => document.getElementById("window").getBoundingClientRect().right);
  assert.ok(r <= 390.5, String(r));
});

// ---- one page alone, from disk ------------------------------------------------
// A page copied on its own into another folder opens and animates: its
// script's modules, the module and its fonts are all inside.
test("ohmwave.html alone in a folder", async (t) => {
  const alone = mkdtempSync(join(tmpdir(), "web_alone_"));
  t.after(() => rmSync(alone, { recursive: true, force: true }));
  copyFileSync(join(pagesDir, "ohmwave.html"), join(alone, "ohmwave.html"));
  const page = await openFor(t, "ohmwave", { query: "", dir: alone });
  await t.test("opens from disk and animates", async () => {
    const before = await pixelsOf(page, "rysunek");
    const ticked = await page.waitForFunction(() => window.demo.stats().ticks >= 3, null, { timeout: 15000 })
      .then(() => true, () => false);
    assert.ok(ticked, "no ticks");
    assert.ok((await pixelsOf(page, "rysunek")) !== before, "the drawing did not move");
  });
  await noScriptError(t, page);
});

// ---- a browser without what the page needs ---------------------------------
// The window says the program cannot run, with the reason, instead of
// staying blank.
async function startError(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  return page.waitForSelector("body[data-ready=failed] #start-error[role=alert]", { timeout: 15000 })
    .then((e) => e.textContent(), () => null);
}
test("a browser without what the page needs: the window says it cannot run", async (t) => {
  // One without DecompressionStream (Firefox before 113, Safari before 16.4)
  // cannot unpack the module.
  await t.test("without DecompressionStream", async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    try {
      await context.addInitScript(() => { delete window.DecompressionStream; });
      const said = await startError(context, `file://${pagesDir}/kinetrak.html`);
      assert.ok(said !== null && said.includes("DecompressionStream"), String(said));
    } finally {
      await context.close();
    }
  });
  // One without import maps (Chrome before 89, Firefox before 108) loads
  // none of the page's modules: a copy whose import map such a browser
  // would not know.
  await t.test("without import maps", async () => {
    const dir = mkdtempSync(join(tmpdir(), "web_old_"));
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    try {
      const html = readFileSync(join(pagesDir, "kinetrak.html"), "utf8");
      assert.equal(html.split('<script type="importmap">').length, 2, "not one import map in the page");
      writeFileSync(join(dir, "kinetrak.html"), html.replace('<script type="importmap">', '<script type="unknown">'));
      const said = await startError(context, `file://${dir}/kinetrak.html`);
      assert.ok(said !== null && said.includes("front/main.mjs"), String(said));
    } finally {
      await context.close();
      rmSync(dir, { recursive: true, force: true });
    }
  });
});

// ---- Firefox ESR, over WebDriver BiDi ----------------------------------------------
// The same pages in Debian's firefox-esr, driven over WebDriver BiDi
// (playwright-core's BiDi client): at ratio 1 the drawing areas are the
// native program's; on a phone's screen, upright and turned, the page
// arranges itself as in Chromium; with its own clock it animates, with a
// clean console. Without the browser (a developer's machine) the test is
// skipped; in CI (scripts/install-deps.sh web-tests installs it) it runs.
const firefoxPath = process.env.DEMOS_FIREFOX || "/usr/bin/firefox-esr";
test("Firefox ESR over WebDriver BiDi", { skip: !existsSync(firefoxPath) && !process.env.CI && `no ${firefoxPath}` },
  async (t) => {
    // Polish, as the pages are opened in (the decimal comma): over BiDi a
    // context's locale does not reach navigator.language.
    const firefox = await playwright._bidiFirefox.launch({ executablePath: firefoxPath, headless: true,
      firefoxUserPrefs: { "intl.accept_languages": "pl-PL, pl" } });
    t.after(() => firefox.close());
    for (const program of ["ohmwave", "kinetrak"]) {
      await t.test(`${program} at ratio 1: the drawings are native's`, async (t) => {
        const page = await openFor(t, program, { via: firefox });
        await t.test("at the start", async () => assertNative(page, nativeFigure(program, [])));
        await page.evaluate((p) => window.demo.bar(p === "ohmwave" ? "freqbar" : "suwak2", p === "ohmwave" ? 203 : 10),
          program);
        await t.test("after a bar's move", async () => assertNative(page, nativeFigure(program,
          program === "ohmwave" ? ["--set", "f=50.3"] : ["--set", "v0=10"])));
        await t.test("the window as designed", async () =>
          assert.equal(await page.evaluate(() => window.demo.layout()), "window"));
        await noScriptError(t, page);
      });
      for (const view of phoneViews) {
        await t.test(`${program} on a phone, ${view.name}`, async (t) => {
          const page = await openFor(t, program, { via: firefox, query: "?clock=manual", width: view.width,
            height: view.height, dpr: 3, touch: true });
          await somewhereInARun(page, program);
          await assertPhoneArrangement(t, await phoneMeasure(page), view.portrait);
          await t.test("each area is the core's own drawing at its own scale", async () =>
            assert.equal(await differingFromPlayback(page), 0));
          await t.test("the Description and About fill the screen, their text wrapped and scrolled", async () => {
            const fits = await infoWindowsFit(page);
            for (const f of Object.values(fits)) {
              assert.ok(f.inside && f.textFits && f.ok && f.scrolls === "auto" && f.width >= f.viewport - 1,
                JSON.stringify(fits));
            }
          });
          await noScriptError(t, page);
        });
      }
      await t.test(`${program} animates with its own clock`, async (t) => {
        const page = await openFor(t, program, { via: firefox, query: "" });
        await somewhereInARun(page, program);
        const ticks = await page.evaluate(() => window.demo.stats().ticks);
        const ticked = await page.waitForFunction((n) => window.demo.stats().ticks >= n + 3, ticks, { timeout: 15000 })
          .then(() => true, () => false);
        assert.ok(ticked, "no ticks");
        await noScriptError(t, page);
      });
    }
  });
