// SPDX-License-Identifier: GPL-3.0-or-later
// Browser tests of the pages, in Debian's Chromium (headless) driven by
// playwright-core, every page opened from file://:
//
//   node web_test.mjs PAGES_DIR OHMWAVE KINETRAK
//
// OHMWAVE and KINETRAK are the native programs; their figures (--set,
// --time, --export, --lang) are the reference pixels the pages' drawing
// areas must equal at a device pixel ratio of 1; the translations the pages
// must show are those of the catalogs in po/. Prints one line per check and
// exits non-zero when any fails.
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const [pagesDir, ohmwaveBin, kinetrakBin] = process.argv.slice(2).map((p) => resolve(p));
const natives = { ohmwave: ohmwaveBin, kinetrak: kinetrakBin };
const kDt = 0.0239; // kinetrak's time step, s
const temp = mkdtempSync(join(tmpdir(), "web_test_"));
let failures = 0;

function check(name, ok, detail = "") {
  console.log(`${ok ? "ok" : "FAILED"} - ${name}${ok || !detail ? "" : ": " + detail}`);
  if (!ok) failures++;
}

function nativeFigure(program, args) {
  const file = join(temp, `${program}.png`);
  execFileSync(natives[program], [...args, "--export", file], {
    // Polish, as the pages are opened in (pl-PL): the decimal comma.
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen", LC_ALL: "pl_PL.UTF-8", LANG: "pl_PL.UTF-8" },
  });
  return readFileSync(file).toString("base64");
}

// Whether the element leaves the page (a dialog is removed once its close
// event has run) within a few seconds.
// The readout's text, its lines joined by line breaks.
function memoText(page) {
  return page.$eval("#Memo1", (e) => [...e.children].map((line) => line.textContent).join("\n"));
}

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

async function open(program, { query = "?zoom=1&clock=manual", width = 1280, height = 720, dpr = 1, touch = false,
  permissions = [], dir = pagesDir, locale = "pl-PL", context = null } = {}) {
  context ||= await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: dpr, locale, hasTouch: touch, isMobile: touch,
    permissions, acceptDownloads: true,
  });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(`file://${dir}/${program}.html${query}`);
  await page.waitForSelector("body[data-ready=true]", { timeout: 30000 });
  page.errors = errors;
  return page;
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

// ---- drawing areas against the native build, state by state ----------------
const ohmwaveStates = [
  { name: "start", bars: [], set: [] },
  { name: "50.3 Hz", bars: [["freqbar", 203]], set: ["f=50.3"] },
  { name: "bars at their minimum", bars: [["freqbar", 0], ["resbar", 0], ["indbar", 0], ["capbar", 0]],
    set: ["f=30", "R=10", "L=50", "C=50"] },
  { name: "bars at their maximum", bars: [["freqbar", 800], ["resbar", 20], ["indbar", 150], ["capbar", 150]],
    set: ["f=110", "R=20", "L=200", "C=200"] },
];
for (const s of ohmwaveStates) {
  const page = await open("ohmwave");
  for (const [bar, position] of s.bars) await page.evaluate(([b, p]) => window.demo.bar(b, p), [bar, position]);
  const png = nativeFigure("ohmwave", s.set.flatMap((v) => ["--set", v]));
  const differing = await differingPixels(page, png);
  check(`ohmwave ${s.name}: drawing area as native`, differing === 0, `${differing} pixels differ`);
  if (s.name === "start") {
    // The caption lying on the drawing has no background of its own: the
    // drawing's white shows around its letters, not the form's grey.
    const corners = await page.evaluate(() => {
      const label = document.querySelector("#StaticText2 canvas");
      const area = window.demo.form().controls.find((c) => c.name === "rysunek");
      const own = window.demo.form().controls.find((c) => c.name === "StaticText2");
      const under = window.demo.pixels("rysunek");
      const i = ((own.top - area.top) * area.width + own.left - area.left) * 4;
      return [Array.from(label.getContext("2d").getImageData(0, 0, 1, 1).data.slice(0, 3)),
        Array.from(under.slice(i, i + 3))];
    });
    check("ohmwave: a caption on the drawing shows the drawing around its letters",
      corners[0].join() === corners[1].join(), JSON.stringify(corners));
  }
  check(`ohmwave ${s.name}: no script error`, page.errors.length === 0, page.errors.join("; "));
  await page.context().close();
}

// kinetrak: a run of `ticks` timer intervals (null: to its end) after Start.
const kinetrakStates = [
  { name: "start", a: 0, v0: 0, ticks: 0 },
  { name: "a reversal", a: -2, v0: 5, ticks: 130 },
  { name: "the time limit", a: -2, v0: 5, ticks: null },
  { name: "the right end", a: 5, v0: 10, ticks: null },
  { name: "the left end", a: -5, v0: -10, ticks: null },
];
for (const s of kinetrakStates) {
  const page = await open("kinetrak");
  let ticks = 0;
  if (s.a || s.v0) {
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
  const args = ["--set", `a=${s.a}`, "--set", `v0=${s.v0}`];
  if (ticks > 0) args.push("--time", (ticks * kDt).toFixed(4));
  const differing = await differingPixels(page, nativeFigure("kinetrak", args));
  check(`kinetrak ${s.name} (${ticks} ticks): drawing areas as native`, differing === 0, `${differing} pixels differ`);
  if (ticks > 0) {
    const memo = await memoText(page);
    check(`kinetrak ${s.name}: readout written with the browser language's decimal comma`,
      /\d,\d/.test(memo) && !/\d\.\d/.test(memo), JSON.stringify(memo));
  }
  check(`kinetrak ${s.name}: no script error`, page.errors.length === 0, page.errors.join("; "));
  await page.context().close();
}

// ---- bars by keyboard and by pointer ----------------------------------------
{
  const page = await open("ohmwave");
  const bar = page.locator("#freqbar");
  await bar.focus();
  const start = Number(await bar.inputValue());
  await page.keyboard.press("ArrowRight");
  check("ohmwave: Right moves the frequency bar one step", Number(await bar.inputValue()) === start + 1);
  await page.keyboard.press("PageDown");
  check("ohmwave: a page step is one step", Number(await bar.inputValue()) === start + 2);
  await page.keyboard.press("End");
  check("ohmwave: End goes to the maximum", Number(await bar.inputValue()) === 800);
  const valuetext = await bar.getAttribute("aria-valuetext");
  check("ohmwave: the bar's reading is its value with the unit", /110 Hz/.test(valuetext || ""), valuetext);
  await page.keyboard.press("Home");
  check("ohmwave: Home goes to the minimum", Number(await bar.inputValue()) === 0);
  const caption = await page.locator("#freqtext .sr, .static .sr").allTextContents();
  check("ohmwave: the frequency caption follows the bar", caption.some((t) => /30/.test(t)), caption.join("|"));
  await page.context().close();
}
{
  const page = await open("kinetrak");
  const box = await page.locator("#suwak2").boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width - 2, box.y + box.height / 2, { steps: 8 });
  await page.mouse.up();
  check("kinetrak: a pointer drag moves the velocity bar to its end",
    Number(await page.locator("#suwak2").inputValue()) === 10);
  const pixels = await page.evaluate(() => window.demo.pixels("rysunek1").join(","));
  const png = nativeFigure("kinetrak", ["--set", "v0=10"]);
  check("kinetrak: after the drag the drawings are native's for v0 = 10", (await differingPixels(page, png)) === 0);
  check("kinetrak: the drag redrew the track", pixels.length > 0);
  await page.context().close();
}

// ---- the message box -----------------------------------------------------------
{
  const page = await open("kinetrak");
  await page.click("#Start1");
  const dialog = page.locator("dialog#message[open]");
  check("kinetrak: Start with both bars at 0 shows the message box", (await dialog.count()) === 1);
  const text = await page.locator("#message-text").textContent();
  check("kinetrak: the message asks for a velocity or an acceleration", /zera/.test(text || ""), text);
  await page.click("dialog#message button.ok");
  check("kinetrak: OK closes the message box", await gone(page.locator("dialog#message")));
  await page.context().close();
}

// ---- changes the page cannot apply ----------------------------------------------
// Every kind of change the module names has its way in the page; a kind the
// page does not know fails loudly: apply throws, and the error box, titled
// with the program's name, says which kind it was. The program goes on.
{
  const page = await open("ohmwave");
  const known = await page.evaluate(() => ({ kinds: window.demo.frontEnd().changeKinds,
    unapplied: window.demo.unappliedKinds(), boxes: document.querySelectorAll("dialog[open]").length }));
  check("ohmwave: the page applies every kind of change the module names",
    known.kinds.includes("caption") && known.kinds.includes("error") && known.unapplied.length === 0 &&
    known.boxes === 0, JSON.stringify(known));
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
  check("ohmwave: a change of an unknown kind throws and shows the error box",
    /recolour/.test(thrown || "") && box.title === "ohmwave" && /recolour/.test(box.text || ""),
    JSON.stringify({ thrown, box }));
  if (box.title) {
    await page.click("dialog#message button.ok");
    await gone(page.locator("dialog#message"));
  }
  const label = await page.locator("#ftext1 .sr").textContent();
  await page.evaluate(() => window.demo.tick(2));
  check("ohmwave: the steps before the unknown one were applied, and the program goes on",
    label === "f = 1 [Hz]" && (await page.evaluate(() => window.demo.stats().ticks)) === 2, label);
  await page.context().close();
}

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
for (const [program, own] of [["ohmwave", {}], ["kinetrak", { StopRun: "Control+E" }]]) {
  const page = await open(program);
  const shown = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll("#toolbar > button")]
    .map((b) => [b.id, [b.getAttribute("aria-keyshortcuts"), b.title]])));
  const want = { ...lessonKeys, ...own };
  check(`${program}: every toolbar button shows its key`,
    Object.keys(shown).length === Object.keys(want).length &&
    Object.entries(want).every(([id, key]) => shown[id] && shown[id][0] === key &&
      shown[id][1].includes(key.replace("Control", "Ctrl"))), JSON.stringify(shown));
  await page.context().close();
}

// Reset: whatever happened before, Ctrl+R brings the start back (and the
// page is not reloaded).
for (const s of [
  { program: "ohmwave", disturb: [["bar", "freqbar", 203], ["bar", "capbar", 0], ["tick", 7]], start: [] },
  { program: "kinetrak", disturb: [["bar", "suwak1", -2], ["bar", "suwak2", 5], ["command", "Start1"], ["tick", 40]],
    start: ["--set", "a=0", "--set", "v0=0"] },
]) {
  const page = await open(s.program);
  await page.evaluate((steps) => {
    window.notReloaded = true;
    for (const [what, a, b] of steps) {
      if (what === "bar") window.demo.bar(a, b);
      else if (what === "command") window.demo.command(a);
      else window.demo.tick(a);
    }
  }, s.disturb);
  const heldBack = await press(page, "Control+KeyR");
  check(`${s.program}: Ctrl+R resets and holds back the reload`,
    heldBack && (await page.evaluate(() => window.notReloaded === true)));
  const differing = await differingPixels(page, nativeFigure(s.program, s.start));
  check(`${s.program}: after Ctrl+R the drawings are the start's`, differing === 0, `${differing} pixels differ`);
  check(`${s.program}: Ctrl+R: no script error`, page.errors.length === 0, page.errors.join("; "));
  await page.context().close();
}

// Step: one tick while paused, nothing while running.
{
  const page = await open("ohmwave");
  const before = await pixelsOf(page, "rysunek");
  await press(page, "Control+KeyK");
  check("ohmwave: Ctrl+K while running steps nothing", (await pixelsOf(page, "rysunek")) === before);
  await page.evaluate(() => { window.demo.command("Pauza1"); window.demo.tick(3); });
  check("ohmwave: paused, the timer moves nothing", (await pixelsOf(page, "rysunek")) === before);
  await press(page, "Control+KeyK");
  const stepped = await pixelsOf(page, "rysunek");
  check("ohmwave: paused, Ctrl+K moves the drawing one tick", stepped !== before);
  await page.evaluate(() => { window.demo.command("Kontynuacja1"); window.demo.command("Reset"); window.demo.tick(1); });
  check("ohmwave: the step is the timer's tick", (await pixelsOf(page, "rysunek")) === stepped);
  await page.context().close();
}
{
  // kinetrak: a paused run steps to the native figure one tick later.
  const page = await open("kinetrak");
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
  if (paused) {
    await press(page, "Control+KeyK");
    const differing = await differingPixels(page, nativeFigure("kinetrak", ["--set", "a=-2", "--set", "v0=5",
      "--time", (31 * kDt).toFixed(4)]));
    check("kinetrak: paused, Ctrl+K steps to the next tick's figure", differing === 0, `${differing} pixels differ`);
  }
  await page.context().close();
}

// Full screen: F11 enters it, Escape or F11 again leaves it.
{
  const page = await open("ohmwave");
  const full = () => page.evaluate(() => document.fullscreenElement !== null);
  const settled = (want) => page.waitForFunction((w) => (document.fullscreenElement !== null) === w, want,
    { timeout: 5000 }).catch(() => {});
  for (const [keys, want] of [[["F11"], true], [["Escape"], false], [["F11"], true], [["F11"], false]]) {
    for (const key of keys) await page.keyboard.press(key);
    await settled(want);
    check(`ohmwave: ${keys.join(", ")} ${want ? "enters" : "leaves"} full screen`, (await full()) === want);
  }
  await page.context().close();
}

// Tempo: the timer's interval the page runs at, by key.
{
  const page = await open("ohmwave");
  const base = (await page.evaluate(() => window.demo.timer())).interval;
  for (const [key, factor] of [["Control+Digit2", 2], ["Control+Digit4", 4], ["Control+Digit1", 1]]) {
    const heldBack = await press(page, key);
    const timer = await page.evaluate(() => window.demo.timer());
    check(`ohmwave: ${key} runs the timer at ${factor} x its interval`,
      heldBack && timer.enabled && timer.interval === base * factor, JSON.stringify({ base, timer }));
  }
  await page.context().close();
}
{
  // Over a second of the page's own clock, the quarter tempo ticks fewer
  // times than the full one (loosely: the machine may be busy).
  const counts = [];
  for (const key of ["Control+Digit1", "Control+Digit4"]) {
    const page = await open("ohmwave", { query: "?zoom=1" });
    await press(page, key);
    const t0 = await page.evaluate(() => window.demo.stats().ticks);
    await page.waitForTimeout(1500);
    counts.push((await page.evaluate(() => window.demo.stats().ticks)) - t0);
    await page.context().close();
  }
  check("ohmwave: at a quarter of the tempo the page ticks less often", counts[0] > 0 && counts[1] < counts[0],
    JSON.stringify(counts));
}

// Stop run: Ctrl+E ends a kinetrak run where it is; the frame stays.
{
  const page = await open("kinetrak");
  await page.evaluate(() => {
    window.demo.bar("suwak1", -2);
    window.demo.bar("suwak2", 5);
    window.demo.command("Start1");
    window.demo.tick(40);
  });
  const before = await pixelsOf(page, "rysunek1");
  const heldBack = await press(page, "Control+KeyE");
  const state = await page.evaluate(() => ({ timer: window.demo.timer(), start: document.getElementById("Start1").disabled }));
  check("kinetrak: Ctrl+E stops the run", heldBack && !state.timer.enabled && !state.start, JSON.stringify(state));
  check("kinetrak: after Ctrl+E the last frame stays", (await pixelsOf(page, "rysunek1")) === before);
  await page.context().close();
}

// Copy values: the readout's values on the clipboard, in the page's language.
for (const s of [
  { program: "ohmwave", bars: [["freqbar", 203]], want: /^f = 50,3 Hz\nR = 10,0 [^]*\nω = [\d,]+ rad\/s\n$/ },
  { program: "kinetrak", bars: [["suwak1", -2], ["suwak2", 5]], want: /^v0 = 5 m\/s\na = -2 m\/s²\nt = 0(,0+)? s\n/ },
]) {
  const page = await open(s.program, { permissions: ["clipboard-read", "clipboard-write"] });
  for (const [bar, position] of s.bars) await page.evaluate(([b, p]) => window.demo.bar(b, p), [bar, position]);
  await page.evaluate(() => navigator.clipboard.writeText("-"));
  const heldBack = await press(page, "Control+Shift+KeyC");
  await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== "-", null, { timeout: 5000 }).catch(() => {});
  const text = await page.evaluate(() => navigator.clipboard.readText());
  check(`${s.program}: Ctrl+Shift+C copies the values`, heldBack && s.want.test(text), JSON.stringify(text));
  await page.context().close();
}

// Save picture: Ctrl+S offers the files; the PNG is the drawing, pixel for
// pixel, the SVG an SVG document.
for (const [program, set] of [["ohmwave", ["--set", "f=50.3"]], ["kinetrak", ["--set", "v0=10"]]]) {
  for (const choice of ["PNG", "SVG"]) {
    const page = await open(program);
    await page.evaluate((p) => window.demo.bar(p === "ohmwave" ? "freqbar" : "suwak2", p === "ohmwave" ? 203 : 10), program);
    const heldBack = await press(page, "Control+KeyS");
    check(`${program}: Ctrl+S (${choice}) holds back saving the page`, heldBack);
    const offered = await page.evaluate(() => ({ shown: [...document.querySelectorAll("dialog button.choice")]
      .map((b) => b.textContent), module: window.demo.frontEnd().saveChoices.map((c) => c.label) }));
    check(`${program}: Ctrl+S offers the module's choices in its order`, offered.shown.length === 4 &&
      offered.shown.join() === offered.module.join(), JSON.stringify(offered));
    const [download] = await Promise.all([
      page.waitForEvent("download", { timeout: 10000 }),
      page.click(`dialog button.choice:text-is("${choice}")`),
    ]);
    const bytes = readFileSync(await download.path());
    if (choice === "PNG") {
      const png = bytes.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));
      const differing = png ? await differingPixels(page, nativeFigure(program, set)) : -1;
      const same = png && bytes.toString("base64") !== "" &&
        (await differingPixels(page, bytes.toString("base64"))) === 0;
      check(`${program}: the saved PNG is the drawing (${download.suggestedFilename()})`,
        png && same && differing === 0 && download.suggestedFilename().endsWith(".png"));
    } else {
      const text = bytes.toString("utf8");
      check(`${program}: the saved SVG is an SVG document (${download.suggestedFilename()})`,
        /<svg[\s>]/.test(text) && /<\/svg>\s*$/.test(text) && download.suggestedFilename().endsWith(".svg"));
    }
    check(`${program} save ${choice}: no script error`, page.errors.length === 0, page.errors.join("; "));
    await page.context().close();
  }
}

// A key whose item is not there to click is left to the browser: with a
// dialog open, Ctrl+S runs nothing.
{
  const page = await open("ohmwave");
  await page.click("#Pomoc1");
  await page.click("#Oprogramie1");
  const heldBack = await press(page, "Control+KeyS");
  check("ohmwave: with a dialog open, Ctrl+S is left to the browser",
    !heldBack && (await page.locator("dialog button.choice").count()) === 0);
  await page.context().close();
}

// ---- touch --------------------------------------------------------------------
{
  const page = await open("kinetrak", { query: "?clock=manual", width: 390, height: 844, touch: true });
  const box = await page.locator("#suwak2").boundingBox();
  const cdp = await page.context().newCDPSession(page);
  const y = box.y + box.height / 2;
  const x0 = box.x + box.width / 2, x1 = box.x + box.width - 1;
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: x0, y }] });
  for (let i = 1; i <= 10; i++) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x: x0 + ((x1 - x0) * i) / 10, y }] });
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  const value = Number(await page.locator("#suwak2").inputValue());
  check("kinetrak on a phone: a finger drag moves the velocity bar to its end", value === 10, String(value));
  const r = await page.evaluate(() => document.getElementById("window").getBoundingClientRect().right);
  check("kinetrak on a phone: the window fits the width", r <= 390.5, String(r));
  await page.context().close();
}

// ---- accessible tree, information windows ------------------------------------
for (const program of ["ohmwave", "kinetrak"]) {
  const page = await open(program);
  const form = await page.evaluate(() => window.demo.form());
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  const sliders = [];
  const walk = (n) => { if (n.role === "slider") sliders.push(n); (n.children || []).forEach(walk); };
  walk(tree);
  const bars = form.controls.filter((c) => c.kind === "scrollbar" || c.kind === "trackbar");
  check(`${program}: every bar is a slider with its accessible name and reading`,
    bars.length === sliders.length && bars.every((b) => sliders.some((s) => s.name === b.accessibleName && s.valuetext)),
    JSON.stringify(sliders));
  const images = form.controls.filter((c) => c.kind === "image" && c.visible);
  const imageNames = await Promise.all(images.map((c) => page.locator(`#${c.name}`).getAttribute("aria-description")));
  check(`${program}: the drawing areas carry their descriptions`, imageNames.every((d) => d && d.length > 0));
  const menubar = tree.children.find((n) => n.role === "menubar");
  check(`${program}: the menu bar is one`, !!menubar);
  for (const memo of form.controls.filter((c) => c.kind === "memo")) {
    const boxes = [];
    const find = (n) => { if (n.role === "textbox" && n.name === memo.accessibleName) boxes.push(n); (n.children || []).forEach(find); };
    find(tree);
    const text = await memoText(page);
    const tabbable = await page.$eval(`#${memo.name}`, (e) => e.tabIndex);
    check(`${program}: the readout is a read-only multi-line text box with its name and lines`,
      boxes.length === 1 && boxes[0].readonly && boxes[0].multiline && tabbable === 0 &&
        (boxes[0].value || "").replace(/\s+/g, " ").trim() === text.replace(/\s+/g, " ").trim(),
      JSON.stringify({ boxes, text, tabbable }));
  }

  for (const [item, id] of [["Opisprogramu1", "description"], ["Oprogramie1", "about"]]) {
    await page.click("#Pomoc1");
    await page.click(`#${item}`);
    const shown = await page.locator(`dialog#${id}[open]`).count();
    check(`${program}: ${id} window opens`, shown === 1);
    if (id === "description") {
      const indices = await page.locator("dialog#description sub, dialog#description sup").count();
      check(`${program}: the description has its sub- and superscripts`, indices > 0, String(indices));
    }
    const banner = await page.evaluate((id) => {
      const c = document.querySelector(`dialog#${id} canvas[role=img]`);
      if (!c) return 0;
      const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      let coloured = 0;
      for (let i = 0; i < d.length; i += 4) if (d[i] !== d[0] || d[i + 1] !== d[1]) coloured++;
      return coloured;
    }, id);
    check(`${program}: ${id} window shows the banner`, banner > 100, String(banner));
    await page.click(`dialog#${id} button.ok`);
    check(`${program}: ${id} window closes with OK`, await gone(page.locator(`dialog#${id}`)));
  }
  check(`${program}: no script error`, page.errors.length === 0, page.errors.join("; "));
  await page.context().close();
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
  const startFigure = nativeFigure(program, []);
  for (const [width, height] of [[1280, 720], [1920, 1080]]) {
    for (const dpr of [1, 1.5, 2]) {
      const page = await open(program, { query: "?clock=manual", width, height, dpr });
      const r = await page.evaluate(() => {
        const w = document.getElementById("window").getBoundingClientRect();
        const name = window.demo.form().controls.find((c) => c.kind === "image").name;
        const c = document.getElementById(name);
        const shown = c.getBoundingClientRect();
        return { left: w.left, top: w.top, right: w.right, bottom: w.bottom, vw: innerWidth, vh: innerHeight,
          backing: c.width, shownWidth: shown.width * devicePixelRatio };
      });
      check(`${program} ${width}x${height} at ${dpr}: the window fits the viewport`,
        r.left >= 0 && r.top >= 0 && r.right <= r.vw + 0.5 && r.bottom <= r.vh + 0.5, JSON.stringify(r));
      check(`${program} ${width}x${height} at ${dpr}: drawings have a device pixel each`,
        Math.abs(r.backing - r.shownWidth) <= 1, JSON.stringify(r));
      if (dpr !== 1) {
        // After a change, each area shows the core's drawing of its new
        // state at the page's scale, pixel for pixel.
        await page.evaluate((p) => {
          if (p === "ohmwave") window.demo.tick(5);
          else window.demo.bar("suwak2", 5);
        }, program);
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
        check(`${program} ${width}x${height} at ${dpr}: drawings are the core's own at the page's scale`, differing === 0,
          `${differing} pixels differ`);
        const blended = await blendedPixels(page, startFigure);
        check(`${program} ${width}x${height} at ${dpr}: drawings in the figure's own colours only`, blended === 0,
          `${blended} pixels of other colours`);
      }
      await page.context().close();
    }
  }
}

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
const polishTexts = {};
for (const program of ["ohmwave", "kinetrak"]) {
  const page = await open(program, { query: "?lang=pl&zoom=1&clock=manual" });
  polishTexts[program] = await shownTexts(page);
  await page.context().close();
}
for (const [program, lang] of [["ohmwave", "en"], ["ohmwave", "uk"], ["kinetrak", "en"], ["kinetrak", "uk"]]) {
  const catalog = catalogs[`${program} ${lang}`];
  const page = await open(program, { query: `?lang=${lang}&zoom=1&clock=manual` });
  const shown = await shownTexts(page);
  const wrong = [];
  let translated = 0;
  for (const [key, polish] of Object.entries(polishTexts[program])) {
    if (key === "lang") continue;
    const want = catalog.get(polish) ?? polish;
    if (catalog.has(polish)) translated++;
    if (shown[key] !== want) wrong.push(`${key}: ${JSON.stringify(shown[key])}, not ${JSON.stringify(want)}`);
  }
  check(`${program} ?lang=${lang}: caption, menus and labels are the catalog's`, wrong.length === 0 && translated >= 8,
    `${translated} translated; ${wrong.join("; ")}`);
  const missing = await page.evaluate(() => window.demo.form().controls.filter((c) => c.kind === "static")
    .flatMap((c) => window.demo.missingGlyphs(c.caption + document.querySelector(`#${c.name} .sr`).textContent,
      c.font)));
  check(`${program} ?lang=${lang}: the built-in fonts have every character of the labels`, missing.length === 0,
    missing.join(" "));
  check(`${program} ?lang=${lang}: the page's language is ${lang}`, shown.lang === lang &&
    shown.title === shown.caption, JSON.stringify([shown.lang, shown.title]));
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
  check(`${program} ?lang=${lang}: the About notice is a box of its lines, inside the window`,
    notice && notice.lines > 1 && !notice.wide && notice.inside && !!notice.name, JSON.stringify(notice));
  const captions = [await dialogCaption(page, "Opisprogramu1", "description"),
    await dialogCaption(page, "Oprogramie1", "about")];
  const want = [catalog.get("Opis programu"), catalog.get("O programie")];
  check(`${program} ?lang=${lang}: the information windows are translated`,
    captions.join("|") === want.join("|"), JSON.stringify(captions));
  if (program === "kinetrak") {
    await page.evaluate(() => window.demo.command("Start1"));
    const title = await page.locator("dialog#message .caption").textContent();
    const text = await page.locator("#message-text").textContent();
    check(`kinetrak ?lang=${lang}: the message box is translated`,
      [...catalog.values()].includes(text) && [...catalog.values()].includes(title), JSON.stringify([title, text]));
  }
  const differing = await differingPixels(page, nativeFigure(program, ["--lang", lang]));
  check(`${program} ?lang=${lang}: drawing areas as native --lang ${lang}`, differing === 0, `${differing} pixels differ`);
  check(`${program} ?lang=${lang}: no script error`, page.errors.length === 0, page.errors.join("; "));
  await page.context().close();
}

// The choice without ?lang=: the browser's languages, Polish when none is
// one of the three; a bad ?lang= counts as none. The decimal separator
// follows the browser's number format whatever the language.
for (const c of [
  { locale: "uk-UA", query: "", language: "uk", separator: "," },
  { locale: "en-GB", query: "", language: "en", separator: "." },
  { locale: "de-DE", query: "", language: "pl", separator: "," },
  { locale: "en-US", query: "&lang=uk", language: "uk", separator: "." },
  { locale: "pl-PL", query: "&lang=xx", language: "pl", separator: "," },
  { locale: "en-US", query: "&lang=EN", language: "en", separator: "." },
]) {
  const page = await open("ohmwave", { query: `?zoom=1&clock=manual${c.query}`, locale: c.locale });
  await page.evaluate(() => window.demo.bar("freqbar", 203));
  const reading = await page.locator("#freqbar").getAttribute("aria-valuetext");
  const got = await languageOf(page);
  const name = `ohmwave in ${c.locale}${c.query && " with " + c.query.slice(1)}`;
  check(`${name}: ${c.language}, numbers with "${c.separator}"`,
    got.code === c.language && got.lang === c.language && got.checked === c.language &&
    reading.includes(`50${c.separator}3`), JSON.stringify({ ...got, reading }));
  check(`${name}: no script error`, page.errors.length === 0, page.errors.join("; "));
  await page.context().close();
}

// The menu switches in place: what the user set stays (the bars, through
// their own path, so labels, drawings and readout follow; the tempo, a
// pause), by pointer and by keyboard. The pick is remembered for the next
// visit, where ?lang= still comes first.
{
  const page = await open("ohmwave");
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
  const catalog = catalogs["ohmwave en"];
  check("ohmwave: the language menu switches to English in place, keeping the bars, tempo and pause",
    after.notReloaded && after.menu === catalog.get("Pauza") && after.bars.join() === before.bars.join() &&
    after.label === before.label && after.timer.interval === before.timer.interval && !after.timer.enabled &&
    after.focused === "language", JSON.stringify({ before, after }));
  const differing = await differingPixels(page, nativeFigure("ohmwave", ["--lang", "en", "--set", "f=50.3",
    "--set", "C=50"]));
  check("ohmwave: after the switch the drawing is native --lang en's for the same bars", differing === 0,
    `${differing} pixels differ`);
  check("ohmwave: the switch: no script error", page.errors.length === 0, page.errors.join("; "));
  // Next visit in the same browser: English, unless the address says otherwise.
  const context = page.context();
  const again = await open("ohmwave", { context });
  const asked = await open("ohmwave", { context, query: "?zoom=1&clock=manual&lang=uk" });
  const got = [(await languageOf(again)).code, (await languageOf(asked)).code];
  check("ohmwave: the pick is remembered for the next visit, ?lang= comes first", got.join() === "en,uk",
    JSON.stringify(got));
  await context.close();
}
{
  const page = await open("kinetrak");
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
  check("kinetrak: by keyboard the menu opens on the present language and switches to Ukrainian",
    opened === "pl" && got.code === "uk" && got.lang === "uk" && state.checked.join() === "false,false,true",
    JSON.stringify({ opened, got, state }));
  check("kinetrak: after the switch the bars and the readout's values stay", state.bars.join() === "-2,5" &&
    state.memo.replace(/[^\d,.-]+/g, " ") === memo.replace(/[^\d,.-]+/g, " "), JSON.stringify({ memo, state }));
  const differing = await differingPixels(page, nativeFigure("kinetrak", ["--lang", "uk", "--set", "a=-2",
    "--set", "v0=5"]));
  check("kinetrak: after the switch the drawings are native --lang uk's", differing === 0, `${differing} pixels differ`);
  check("kinetrak: the switch: no script error", page.errors.length === 0, page.errors.join("; "));
  await page.context().close();
}
{
  // On a phone: the menu by tap.
  const page = await open("kinetrak", { query: "?clock=manual", width: 390, height: 844, touch: true });
  await page.tap("#language");
  await page.tap("#toolbar [data-lang=en]");
  const got = await languageOf(page);
  const r = await page.evaluate(() => document.getElementById("window").getBoundingClientRect().right);
  check("kinetrak on a phone: a tap on the menu switches to English, the window still fits",
    got.code === "en" && r <= 390.5, JSON.stringify({ got, r }));
  await page.context().close();
}

// ---- one page alone, from disk ------------------------------------------------
// A page copied on its own into another folder opens and animates.
{
  const alone = mkdtempSync(join(tmpdir(), "web_alone_"));
  copyFileSync(join(pagesDir, "ohmwave.html"), join(alone, "ohmwave.html"));
  const page = await open("ohmwave", { query: "", dir: alone });
  const before = await pixelsOf(page, "rysunek");
  const ticked = await page.waitForFunction(() => window.demo.stats().ticks >= 3, null, { timeout: 15000 })
    .then(() => true, () => false);
  check("ohmwave.html alone in a folder: opens from disk and animates",
    ticked && (await pixelsOf(page, "rysunek")) !== before);
  check("ohmwave.html alone: no script error", page.errors.length === 0, page.errors.join("; "));
  await page.context().close();
  rmSync(alone, { recursive: true, force: true });
}

// ---- a browser without what the page needs ---------------------------------
// One without DecompressionStream (Firefox before 113, Safari before 16.4)
// cannot unpack the module: the window says so instead of staying blank.
{
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  await context.addInitScript(() => { delete window.DecompressionStream; });
  const page = await context.newPage();
  await page.goto(`file://${pagesDir}/kinetrak.html`);
  const said = await page.waitForSelector("body[data-ready=failed] #start-error[role=alert]", { timeout: 15000 })
    .then((e) => e.textContent(), () => null);
  check("kinetrak in a browser without DecompressionStream: the window says it cannot run",
    said !== null && said.includes("DecompressionStream"), String(said));
  await context.close();
}

await browser.close();
rmSync(temp, { recursive: true, force: true });
console.log(failures === 0 ? "web tests: all passed" : `web tests: ${failures} FAILED`);
process.exit(failures === 0 ? 0 : 1);
