// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's budgets, measured in Debian's headless Chromium:
//
//   NODE_PATH=web/tests/node_modules node bench/web_budgets.mjs build/web [BENCH_DIR] [--shots DIR]
//
// - each page's size on disk and gzip-compressed;
// - the time from opening the file to its first full frame;
// - a tick's time in the browser (the app layer's tick, its changes as JSON
//   and the canvas updates), beside the native window's tick (the app
//   layer's tick and Qt painting the window: BENCH_DIR/window_bench,
//   BM_ohmwave_window_tick and BM_kinetrak_window_tick, on Qt's offscreen
//   platform) and the native app layer's tick alone (BENCH_DIR/demo_bench,
//   BM_CircuitAppTick and BM_KinetrakAppTick) when BENCH_DIR is given;
// - the main thread's busy time while animating for 10 s, against a bare
//   page that blits rectangles of the same sizes from ready images at the
//   same interval;
// --shots DIR writes screenshots of both pages at 1920x1080 and on a phone
// (390x844, touch, ratio 3).
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { createRequire } from "node:module";

const require = createRequire(resolve("web/tests/package.json"));
const { chromium } = require("playwright-core");

const args = process.argv.slice(2);
const shotsAt = args.indexOf("--shots");
const shots = shotsAt >= 0 ? resolve(args.splice(shotsAt, 2)[1]) : null;
const [pagesDir, benchDir] = args.map((p) => resolve(p));
const browser = await chromium.launch({
  executablePath: process.env.DEMOS_CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox"],
});
const kMiB = 1024 * 1024;

// Milliseconds per iteration of each benchmark of `binary` that `filter` picks.
function benchmarks(binary, filter) {
  const out = JSON.parse(execFileSync(binary, [
    `--benchmark_filter=${filter}`, "--benchmark_format=json", "--benchmark_min_time=0.5"],
  { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["ignore", "pipe", "ignore"] }).toString());
  const ms = {};
  for (const b of out.benchmarks) {
    ms[b.name] = b.real_time / (b.time_unit === "ns" ? 1e6 : b.time_unit === "us" ? 1e3 : 1);
  }
  return ms;
}
const nativeWindowTick = {};
const nativeAppTick = {};
if (benchDir) {
  const w = benchmarks(join(benchDir, "window_bench"), "^BM_(ohmwave|kinetrak)_window_tick$");
  const a = benchmarks(join(benchDir, "demo_bench"), "^BM_(Circuit|Kinetrak)AppTick$");
  nativeWindowTick.ohmwave = w.BM_ohmwave_window_tick;
  nativeWindowTick.kinetrak = w.BM_kinetrak_window_tick;
  nativeAppTick.ohmwave = a.BM_CircuitAppTick;
  nativeAppTick.kinetrak = a.BM_KinetrakAppTick;
}

async function busyTime(page, seconds) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
  const metric = async () =>
    (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const before = await metric();
  await page.waitForTimeout(seconds * 1000);
  return (await metric()) - before;
}

for (const program of ["ohmwave", "kinetrak"]) {
  const file = join(pagesDir, `${program}.html`);
  const raw = readFileSync(file);
  const gz = gzipSync(raw, { level: 9 });
  console.log(`${program}.html: ${(raw.length / kMiB).toFixed(2)} MiB on disk, ${(gz.length / kMiB).toFixed(2)} MiB gzip-compressed`);

  // First full frame: from the navigation's start to the first drawing on
  // every canvas (the window shown).
  const times = [];
  for (let i = 0; i < 5; i++) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await page.goto(`file://${file}?zoom=1`);
    await page.waitForSelector("body[data-ready=true]");
    await page.waitForFunction(() => window.demo.stats().firstFrame !== null);
    times.push(await page.evaluate(() => window.demo.stats().firstFrame));
    await context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`${program}: first full frame after ${times[2].toFixed(0)} ms (median of 5; ${times.map((t) => t.toFixed(0)).join(", ")})`);

  // A tick's time, from ticks while running (kinetrak: a run from the
  // start): at scale 1, and at scale 2 (?zoom=2, as on a projector or a
  // high-density screen) with the areas drawn afresh after each tick. As
  // Google Benchmark does natively, the rounds measured follow rounds that
  // warm up (the browser compiles the module's hot functions again,
  // optimised, once they have run a while); the median round counts.
  for (const zoom of [1, 2]) {
    const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
    const page = await context.newPage();
    await page.goto(`file://${file}?zoom=${zoom}&clock=manual`);
    await page.waitForSelector("body[data-ready=true]");
    const perTick = await page.evaluate((program) => {
      const d = window.demo;
      const rounds = [];
      for (let round = 0; round < 12; round++) {
        if (program === "kinetrak") {
          d.bar("suwak1", -1);
          d.bar("suwak2", 9);
          d.command("Start1");
        }
        d.flush();
        const before = d.stats();
        for (let i = 0; i < 200; i++) {
          d.tick(1);
          d.flush();
        }
        const after = d.stats();
        if (round >= 4) {
          rounds.push((after.tickTime + after.scaledTime - before.tickTime - before.scaledTime) /
            (after.ticks - before.ticks));
        }
        if (program === "kinetrak") d.command("StopRun");
      }
      rounds.sort((a, b) => a - b);
      return rounds[rounds.length >> 1];
    }, program);
    const native = nativeWindowTick[program];
    if (zoom === 1) {
      console.log(`${program}: a tick takes ${perTick.toFixed(3)} ms in the browser` +
        (native ? ` (native window's tick ${native.toFixed(3)} ms, ratio ${(perTick / native).toFixed(2)};` +
          ` native app layer's tick alone ${nativeAppTick[program].toFixed(3)} ms)` : ""));
    } else {
      console.log(`${program}: a tick takes ${perTick.toFixed(3)} ms in the browser at scale ${zoom}`);
    }
    await context.close();
  }

  // Busy time while animating, against a bare page blitting the same
  // rectangles from ready images at the same interval: the bands the page
  // put on its canvases, and (as the native reference, bench/repaint_reference,
  // blits what Qt repaints) the whole rectangles the app repainted. Three
  // spells of each, one after the other, the median counting (a spell is
  // 8 s: a kinetrak run of a = 1 m/s², v0 = -9 m/s lasts longer).
  const spells = { page: [], bands: [], repainted: [] };
  for (let spell = 0; spell < 3; spell++) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await page.goto(`file://${file}?zoom=1`);
    await page.waitForSelector("body[data-ready=true]");
    if (program === "kinetrak") {
      await page.evaluate(() => {
        window.demo.bar("suwak1", 1);
        window.demo.bar("suwak2", -9);
        window.demo.command("Start1");
      });
    } else {
      await page.waitForTimeout(1200); // the first interval is a second long
    }
    spells.page.push(await busyTime(page, 8) / 8);
    const { repaints, repainted, interval } = await page.evaluate(() => ({
      ...window.demo.stats(), interval: window.demo.timer().interval,
    }));
    await context.close();
    for (const [name, rects] of [["bands", repaints], ["repainted", repainted]]) {
      spells[name].push(await bareBusy(rects, interval));
    }
  }
  const median = (v) => [...v].sort((a, b) => a - b)[v.length >> 1];
  const percent = (v) => (v * 100).toFixed(1);
  const busy = median(spells.page), bands = median(spells.bands), repainted = median(spells.repainted);
  console.log(`${program}: main thread busy ${percent(busy)} % while animating (spells ${spells.page.map(percent).join(", ")});` +
    ` bare page blitting the bands put ${percent(bands)} % (${spells.bands.map(percent).join(", ")}), ratio ${(busy / bands).toFixed(2)};` +
    ` blitting the rectangles repainted ${percent(repainted)} % (${spells.repainted.map(percent).join(", ")}), ratio ${(busy / repainted).toFixed(2)}`);
}

// The main thread's busy share of a bare page that puts images of the sizes
// `rects` on a canvas every `interval` ms, paced by animation frames as the
// pages are.
async function bareBusy(rects, interval) {
  const bare = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const bp = await bare.newPage();
  const html = `<!DOCTYPE html><canvas id=c width=800 height=600></canvas><script>
    const rects = ${JSON.stringify(rects)};
    const ctx = document.getElementById("c").getContext("2d");
    const images = rects.map(([w, h]) => { const d = new ImageData(w, h); d.data.fill(200); return d; });
    let next = performance.now() + ${interval};
    function frame(now) {
      if (now >= next) { images.forEach((d) => ctx.putImageData(d, 0, 0)); next = Math.max(next + ${interval}, now + ${interval} / 2); }
      requestAnimationFrame(frame);
    }
    requestAnimationFrame(frame);
  </script>`;
  const barePath = join(tmpdir(), "web_budgets_bare.html");
  writeFileSync(barePath, html);
  await bp.goto(`file://${barePath}`);
  const busy = await busyTime(bp, 8) / 8;
  await bare.close();
  return busy;
}

if (shots) {
  mkdirSync(shots, { recursive: true });
  for (const program of ["ohmwave", "kinetrak"]) {
    for (const [name, options] of [
      ["1920x1080", { viewport: { width: 1920, height: 1080 } }],
      ["390x844-touch", { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true }],
    ]) {
      const context = await browser.newContext({ ...options, locale: "pl-PL" });
      const page = await context.newPage();
      await page.goto(`file://${join(pagesDir, program + ".html")}?clock=manual`);
      await page.waitForSelector("body[data-ready=true]");
      await page.evaluate((program) => {
        const d = window.demo;
        if (program === "kinetrak") {
          d.bar("suwak1", -2);
          d.bar("suwak2", 5);
          d.command("Start1");
          d.tick(200);
        } else {
          d.bar("freqbar", 203);
          d.tick(40);
        }
      }, program);
      await page.waitForTimeout(300);
      const path = join(shots, `${program}-${name}.png`);
      await page.screenshot({ path });
      console.log(`screenshot ${path}`);
      await context.close();
    }
  }
}
await browser.close();
