#!/usr/bin/env node
// Measures the web edition in Debian's headless chromium, against the site
// that web/build.sh built: the site's size as sent (gzip, per file), the
// time from navigation to the first drawn frame beside a static page of
// the same size from the same server (median of 5 loads each), the time
// from a typed letter's keydown to the frame that draws it, the cells
// painted per update against the cells that changed, and what 10 s of
// waiting at the passage menu cost in JavaScript tasks.
//
// The first frame is measured again on an emulated phone (Chromium's Fast
// 3G, the processor 4 times slower, 390x844), from the plain server and
// from one that sends the build's compressed copies; beside it, the start
// screen's first paint: the first animation frame at which the start
// screen is shown with its words, and no earlier than the page's first
// contentful paint.
//
// With --old, a site built from an older commit is measured in the same
// run, beside this one (its size, and its first frames with its own static
// page), for a before-and-after.
//
// Usage: node bench/web_bench.js [--json FILE] [--old SITE_FOLDER]   (from the repository root)
// KESTOMAR_BENCH_SITE names the site to measure, if not this build's.
'use strict';
const { chromium } = require('../web/node_modules/playwright');
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const root = path.join(__dirname, '..');
const site = process.env.KESTOMAR_BENCH_SITE || path.join(root, 'build-web', 'site');
const benchRoot = path.join(root, 'build-web', 'bench');
const port = Number(process.env.KESTOMAR_BENCH_PORT || execFileSync('python3', ['-c',
  'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])']).toString().trim());
const base = `http://127.0.0.1:${port}`;
const option = (name) => (process.argv.includes(name) ? process.argv[process.argv.indexOf(name) + 1] : null);
const oldSite = option('--old') && path.resolve(option('--old'));

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// --- the site as sent
function sizes(folder = site) {
  // The compressed copies beside each file are what a host sends instead.
  const names = fs.readdirSync(folder, { recursive: true }).sort()
    .filter((name) => !/\.(gz|br)$/.test(name) && fs.statSync(path.join(folder, name)).isFile());
  const files = names.map((name) => {
    const bytes = fs.readFileSync(path.join(folder, name));
    return { name, bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  });
  return { files, total: files.reduce((n, f) => n + f.gzip, 0), raw: files.reduce((n, f) => n + f.bytes, 0) };
}

// The bench's server folder: the site, and a static page as large as the
// whole site, text only, for comparison (the older site in old/, beside its
// own static page, static-old.html).
function prepare(rawBytes, oldRawBytes) {
  fs.rmSync(benchRoot, { recursive: true, force: true });
  fs.mkdirSync(benchRoot, { recursive: true });
  fs.cpSync(site, path.join(benchRoot, 'site'), { recursive: true });
  staticPage('static.html', rawBytes);
  if (oldSite) {
    fs.cpSync(oldSite, path.join(benchRoot, 'old'), { recursive: true });
    staticPage('static-old.html', oldRawBytes);
  }
}

function staticPage(name, rawBytes) {
  const head = '<!doctype html><meta charset="utf-8"><title>static</title><p>';
  const line = 'kestomar static comparison page, plain text of the same size as the site. ';
  let body = '';
  while (head.length + body.length < rawBytes) body += line;
  fs.writeFileSync(path.join(benchRoot, name), head + body);
  fs.writeFileSync(path.join(benchRoot, `${name}.gz`), zlib.gzipSync(head + body, { level: 9 }));
  fs.writeFileSync(path.join(benchRoot, `${name}.br`), zlib.brotliCompressSync(head + body));
}

// The same folder from a host that sends the compressed copies the build
// puts beside each file (brotli, else gzip, when the browser accepts it),
// as docs/web.md asks of a static host.
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.json': 'application/json',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8', '.data': 'application/octet-stream',
};
function serveCompressed(atPort) {
  const http = require('node:http');
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/\/$/, '/index.html');
    const file = path.join(benchRoot, path.normalize(name));
    if (!file.startsWith(benchRoot) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const accepted = String(request.headers['accept-encoding'] || '');
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', Vary: 'Accept-Encoding' };
    let sent = file;
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (accepted.includes(encoding) && fs.existsSync(file + suffix)) {
        sent = file + suffix;
        headers['Content-Encoding'] = encoding;
        break;
      }
    }
    response.writeHead(200, headers);
    response.end(fs.readFileSync(sent));
  });
  server.listen(atPort, '127.0.0.1');
  return server;
}

function serve() {
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', String(port), '--directory', benchRoot], {
    stdio: 'ignore',
  });
  return server;
}

async function waitForServer() {
  for (let i = 0; i < 100; ++i) {
    try {
      const r = await fetch(`${base}/static.html`);
      if (r.ok) return;
    } catch {
      // not yet listening
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the bench server did not start');
}

// A phone where the players are: Chromium's Fast 3G (150 ms latency,
// 1.6 Mbit/s down, 750 kbit/s up), the processor 4 times slower, 390x844.
const phone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };
async function emulatePhone(tab) {
  const cdp = await tab.context().newCDPSession(tab);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: (1.6e6 * 0.9) / 8, uploadThroughput: (750e3 * 0.9) / 8,
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
}

// Notes the first animation frame at which the start screen shows its
// words (the start screen's box, or, in builds without one, its button).
function watchStartScreen() {
  const look = () => {
    const el = document.getElementById('start-screen') || document.getElementById('start');
    if (el && el.checkVisibility() && el.innerText.trim() !== '') window.benchStartShown = performance.now();
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

async function firstFrames(browser, onPhone = false, from = base, folder = 'site', staticName = 'static.html') {
  const game = [];
  const start = [];
  const page = [];
  const sent = [];
  const options = onPhone ? phone : {};
  for (let i = 0; i < 5; ++i) {
    // A fresh context each time: nothing cached, no service worker.
    let context = await browser.newContext({ serviceWorkers: 'block', ...options });
    let tab = await context.newPage();
    if (onPhone) await emulatePhone(tab);
    await tab.addInitScript(watchStartScreen);
    await tab.goto(`${from}/${folder}/index.html`);
    await tab.waitForFunction(() => performance.getEntriesByName('kestomar-first-frame').length > 0, null, { timeout: 60_000 });
    game.push(await tab.evaluate(() => performance.getEntriesByName('kestomar-first-frame')[0].startTime));
    await tab.waitForFunction(() => window.benchStartShown !== undefined && performance.getEntriesByName('first-contentful-paint').length > 0);
    start.push(await tab.evaluate(() => Math.max(window.benchStartShown, performance.getEntriesByName('first-contentful-paint')[0].startTime)));
    // What the page had fetched by its first frame, as the host sent it.
    sent.push(await tab.evaluate(() => {
      const frame = performance.getEntriesByName('kestomar-first-frame')[0].startTime;
      const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
      return entries.filter((e) => e.responseEnd <= frame).reduce((n, e) => n + e.encodedBodySize, 0);
    }));
    await context.close();

    context = await browser.newContext(options);
    tab = await context.newPage();
    if (onPhone) await emulatePhone(tab);
    await tab.goto(`${from}/${staticName}`);
    await tab.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
    page.push(await tab.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
    await context.close();
  }
  return { game, start, static: page, gameMedian: median(game), startMedian: median(start), staticMedian: median(page), sentBytes: median(sent) };
}

// Counts the page's tasks: timer and animation-frame callbacks, by kind.
function countTasks() {
  const tasks = { timeout: 0, interval: 0, frame: 0 };
  window.benchTasks = tasks;
  const wrap = (name, kind) => {
    const real = window[name].bind(window);
    window[name] = (callback, ...rest) => real((...a) => { tasks[kind]++; return callback(...a); }, ...rest);
  };
  wrap('setTimeout', 'timeout');
  wrap('setInterval', 'interval');
  wrap('requestAnimationFrame', 'frame');
}

// Passes the start screen, then Space at each screen that takes a key
// until the game waits at the passage menu, as its description says.
async function pressUntilMenu(tab) {
  if (await tab.locator('#start').isVisible()) await tab.keyboard.press('Shift');
  for (let i = 0; i < 20; ++i) {
    const shown = await tab.evaluate(() => window.kestomar.whenTakingKey());
    if (shown.screen === 'menu' && shown.waiting === 'key') return;
    await tab.keyboard.press(' ');
  }
  throw new Error('never reached the menu');
}

async function waitKey(tab) {
  await tab.waitForFunction(() => window.kestomar.waitingForKey());
}

// Letters typed at the guess line: keydown to the frame that painted them.
async function typing(browser) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const tab = await context.newPage();
  await tab.addInitScript(() => {
    window.benchKeys = [];
    document.addEventListener('keydown', (e) => { window.benchKeys.push({ at: e.timeStamp, frame: null, painted: 0 }); }, true);
  });
  await tab.goto(`${base}/site/index.html?seed=1`);
  await tab.waitForFunction(() => window.kestomar && window.kestomar.ready);
  await pressUntilMenu(tab);
  for (const key of ['Enter', 'k', '1', 's', 'Enter']) {
    await waitKey(tab);
    await tab.keyboard.press(key);
  }
  await tab.evaluate(() => window.kestomar.whenWaiting('guessLine'));
  const samples = [];
  const letters = 'tcdsvuzjyhlf';
  for (let i = 0; i < 2 * letters.length; ++i) {
    await waitKey(tab);
    // What the game presented before the key is painted first.
    await tab.waitForFunction(() => !window.kestomar.stats().framePending);
    const before = await tab.evaluate(() => JSON.stringify(window.kestomar.screen()));
    await tab.evaluate(() => {
      window.benchFrame = new Promise((resolve) => window.kestomar.onFrame((painted) => resolve({ painted, at: performance.now() })));
    });
    const key = i < letters.length ? letters[i] : 'Backspace';
    await tab.keyboard.press(key);
    const frame = await tab.evaluate(() => window.benchFrame);
    const at = await tab.evaluate(() => window.benchKeys[window.benchKeys.length - 1].at);
    const after = JSON.parse(await tab.evaluate(() => JSON.stringify(window.kestomar.screen())));
    const old = JSON.parse(before);
    let changed = 0;
    for (let r = 0; r < 25; ++r) {
      for (let c = 0; c < after.columns; ++c) {
        if (old.rows[r].text[c] !== after.rows[r].text[c] || old.rows[r].attributes[c] !== after.rows[r].attributes[c]) changed++;
      }
    }
    const cursorMoved = old.cursor.column !== after.cursor.column || old.cursor.row !== after.cursor.row;
    samples.push({ key, ms: frame.at - at, painted: frame.painted, changed, cursorCells: cursorMoved ? 2 : 0 });
  }
  await context.close();
  // Only keys that changed the screen count: a refused key draws nothing.
  const ms = samples.filter((s) => s.changed > 0).map((s) => s.ms);
  return {
    samples,
    measured: ms.length,
    medianMs: median(ms),
    worstMs: Math.max(...ms),
    paintedBeyondChanged: Math.max(...samples.map((s) => s.painted - s.changed - s.cursorCells)),
  };
}

async function idle(browser) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const tab = await context.newPage();
  await tab.addInitScript(countTasks);
  await tab.goto(`${base}/site/index.html`);
  await tab.waitForFunction(() => window.kestomar && window.kestomar.ready);
  await pressUntilMenu(tab);
  await waitKey(tab);
  await tab.waitForTimeout(500);
  const blinking = await tab.evaluate(() => window.kestomar.screen().rows.some((r) => r.attributes.some((a) => a & 0x80)));
  const before = await tab.evaluate(() => ({ ...window.benchTasks }));
  await tab.waitForTimeout(10_000);
  const after = await tab.evaluate(() => ({ ...window.benchTasks }));
  await context.close();
  return {
    blinkingCells: blinking,
    timeouts: after.timeout - before.timeout,
    intervals: after.interval - before.interval,
    frames: after.frame - before.frame,
  };
}

// The sizes and first frames of one site.
function report(of) {
  console.log('file                      bytes    gzip');
  for (const f of of.sizes.files) console.log(`${f.name.padEnd(22)} ${String(f.bytes).padStart(8)} ${String(f.gzip).padStart(7)}`);
  console.log(`the whole site (gzip)      ${(of.sizes.total / 1024).toFixed(1)} KB, both pages, the guides and their examples`);
  const ff = of.firstFrame;
  console.log(`first frame, median of 5: ${ff.gameMedian.toFixed(0)} ms (${ff.game.map((x) => x.toFixed(0)).join(', ')}); the start screen's first paint ${ff.startMedian.toFixed(0)} ms`);
  console.log(`static page of the same size, median of 5: ${ff.staticMedian.toFixed(0)} ms (${ff.static.map((x) => x.toFixed(0)).join(', ')})`);
  const fp = of.firstFrameOnPhone;
  console.log(`on a phone (Fast 3G, processor 4x slower, 390x844): first frame, median of 5: ${fp.gameMedian.toFixed(0)} ms (${fp.game.map((x) => x.toFixed(0)).join(', ')})`);
  console.log(`  static page of the same size there, median of 5: ${fp.staticMedian.toFixed(0)} ms (${fp.static.map((x) => x.toFixed(0)).join(', ')})`);
  console.log(`  the start screen's first paint there, median of 5: ${fp.startMedian.toFixed(0)} ms (${fp.start.map((x) => x.toFixed(0)).join(', ')})`);
  const fc = of.firstFrameOnPhoneCompressed;
  console.log(`  the same from a host sending the compressed copies: first frame ${fc.gameMedian.toFixed(0)} ms (${fc.game.map((x) => x.toFixed(0)).join(', ')}), static page ${fc.staticMedian.toFixed(0)} ms (${fc.static.map((x) => x.toFixed(0)).join(', ')}): ${(fc.gameMedian / fc.staticMedian).toFixed(2)} times the static page (goal at most 1.15 times, and 1200 ms)`);
  console.log(`  the start screen's first paint from that host: ${fc.startMedian.toFixed(0)} ms (${fc.start.map((x) => x.toFixed(0)).join(', ')}) (goal 600 ms)`);
  console.log(`  what the game page fetched by its first frame, as sent: ${(fc.sentBytes / 1024).toFixed(1)} KB compressed (goal 110 KB), ${(fp.sentBytes / 1024).toFixed(1)} KB from the plain server`);
}

async function main() {
  const out = { date: new Date().toISOString() };
  out.sizes = sizes();
  if (oldSite) out.old = { folder: oldSite, sizes: sizes(oldSite) };
  prepare(out.sizes.raw, out.old?.sizes.raw);
  const server = serve();
  try {
    await waitForServer();
    const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
    try {
      // Each figure of the older site is taken right after this one's, so
      // that both see about the same load of the machine.
      const older = (onPhone, from) => firstFrames(browser, onPhone, from, 'old', 'static-old.html');
      out.firstFrame = await firstFrames(browser);
      if (oldSite) out.old.firstFrame = await older(false, base);
      out.firstFrameOnPhone = await firstFrames(browser, true);
      if (oldSite) out.old.firstFrameOnPhone = await older(true, base);
      const compressing = serveCompressed(port + 1);
      try {
        out.firstFrameOnPhoneCompressed = await firstFrames(browser, true, `http://127.0.0.1:${port + 1}`);
        if (oldSite) out.old.firstFrameOnPhoneCompressed = await older(true, `http://127.0.0.1:${port + 1}`);
      } finally {
        compressing.close();
      }
      out.typing = await typing(browser);
      out.idle = await idle(browser);
    } finally {
      await browser.close();
    }
  } finally {
    server.kill();
  }
  report(out);
  if (oldSite) {
    console.log(`\nthe older site (${oldSite}), measured in the same run:`);
    report(out.old);
    console.log('');
  }
  const t = out.typing;
  console.log(`keydown to the frame drawing it: median ${t.medianMs.toFixed(1)} ms, worst ${t.worstMs.toFixed(1)} ms over ${t.measured} keys that changed the screen (goal 16 ms)`);
  console.log(`cells painted beyond those changed (cursor cells counted as changed): at most ${t.paintedBeyondChanged}`);
  const i = out.idle;
  console.log(`10 s at the menu: ${i.timeouts} timeouts, ${i.frames} animation frames, ${i.intervals} blink ticks (blinking cells: ${i.blinkingCells})`);
  const json = process.argv.indexOf('--json');
  if (json > 0) fs.writeFileSync(process.argv[json + 1], JSON.stringify(out, null, 2));
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
