#!/usr/bin/env node
// Measures the passage workshop in Debian's headless chromium, against the
// site that web/build.sh built: on a passage of 20 full board lines, the
// time from a keystroke's keydown in the text to the frame that shows the
// board (or the refusal) again, and the module's share of it (convert, load, draw), for a
// passage the game takes and for one it refuses on its last line (the
// refusal is then traced to the author's line and word as well); and the
// class's results table drawn, for a class of 40 pupils by 30 passages and
// for a store flooded with as many results as it keeps, each of a pupil and
// a passage of its own (goal: under 100 ms a drawing).
//
// Usage: node bench/workshop_bench.js [--json FILE]   (from the repository root)
'use strict';
const { chromium } = require('../web/node_modules/playwright');
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const root = path.join(__dirname, '..');
const site = path.join(root, 'build-web', 'site');
const port = Number(process.env.KESTOMAR_BENCH_PORT || execFileSync('python3', ['-c',
  'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])']).toString().trim());
const base = `http://127.0.0.1:${port}`;
const keystrokes = 40;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// A board line of all 40 columns in 80 characters of file: eight words of
// four letters, each with an answer of three, and a full stop.
function fullLine(n) {
  const letters = 'אבגדהוזחטיכלמנסעפצקרשת';
  const pick = (i) => letters[(n * 7 + i * 3) % letters.length];
  const words = [];
  for (let w = 0; w < 8; ++w) {
    const word = [0, 1, 2, 3].map((i) => pick(w * 4 + i)).join('');
    words.push(`${word}[${word.slice(0, 3)}]`);
  }
  return `${words.join(' ')}.`;
}

function passage({ broken }) {
  const lines = ['עשרים שורות'];
  for (let n = 1; n <= 20; ++n) lines.push(fullLine(n));
  // A word without its group before the full stop: refused on line 21.
  if (broken) lines[20] = lines[20].replace(/\[[^\]]*\]\.$/, '.');
  lines.push('^^^', 'סוף');
  return lines.join('\n');
}

function serve() {
  return spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', String(port), '--directory', site], { stdio: 'ignore' });
}

async function waitForServer() {
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(`${base}/workshop.html`)).ok) return;
    } catch {
      // not yet listening
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the bench server did not start');
}

// Keys typed inside the first answer group of line 10, and taken out again:
// every one changes the passage, none breaks it.
async function typing(browser, text) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const tab = await context.newPage();
  await tab.addInitScript(() => {
    window.benchKeys = [];
    document.addEventListener('keydown', (e) => window.benchKeys.push(e.timeStamp), true);
  });
  await tab.goto(`${base}/workshop.html`);
  await tab.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await tab.evaluate((t) => {
    const field = document.getElementById('source');
    field.value = t;
    field.dispatchEvent(new Event('input'));
  }, text);
  const verdict = await tab.evaluate(() => window.kestomar.workshop.lastCheck());
  const at = text.split('\n').slice(0, 10).join('\n').length + 1 + text.split('\n')[10].indexOf('[') + 1;
  await tab.focus('#source');
  await tab.evaluate((n) => document.getElementById('source').setSelectionRange(n, n), at);
  // The first keys after the text is set pay for the field's first layout
  // and the module's first growth: timed apart, not in the figures.
  const firstKeys = [];
  for (const key of ['a', 'a', 'Backspace', 'Backspace']) {
    const began = Date.now();
    await tab.keyboard.press(key);
    await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    firstKeys.push(Date.now() - began);
  }
  const samples = [];
  for (let i = 0; i < keystrokes; ++i) {
    await tab.evaluate(() => {
      window.benchFrame = new Promise((resolve) => window.kestomar.workshop.onUpdateShown(resolve));
    });
    await tab.keyboard.press(i < keystrokes / 2 ? 'a' : 'Backspace');
    const frameAt = await tab.evaluate(() => window.benchFrame);
    const keyAt = await tab.evaluate(() => window.benchKeys[window.benchKeys.length - 1]);
    const checkMs = await tab.evaluate(() => window.kestomar.workshop.lastCheckMs());
    samples.push({ ms: frameAt - keyAt, checkMs });
  }
  const unchanged = (await tab.inputValue('#source')) === text;
  await context.close();
  const ms = samples.map((s) => s.ms);
  const check = samples.map((s) => s.checkMs);
  return {
    accepted: verdict.accepted,
    words: verdict.words,
    message: verdict.message,
    line: verdict.line,
    textRestored: unchanged,
    medianMs: median(ms),
    worstMs: Math.max(...ms),
    checkMedianMs: median(check),
    checkWorstMs: Math.max(...check),
    withinFrame: ms.filter((x) => x <= 16.7).length,
    firstKeysMs: firstKeys,
    samples,
  };
}

// Results as a pupil's browser keeps them: each of its own pupil (names)
// and passage (titles) when told, with a share the game could report.
function classResults(n, pupilOf, passageOf) {
  return Array.from({ length: n }, (_, i) => ({
    id: `bench-${i}`, date: '2026-12-25T10:00:00.000Z', seconds: 60, mode: 'onePlayer', browser: `bpupil${String(pupilOf(i)).padStart(4, '0')}`,
    title: `passage ${passageOf(i)}`, check: '0123abcd', wordsToFind: 4,
    players: [{ name: `pupil ${pupilOf(i)}`, computer: false, found: i % 5, percentage: `${(i % 5) * 25}%`, boughtWords: 0, boughtLetters: 0, passageViews: 0 }],
  }));
}

// The class's table drawn: opened, then turned (rows by passage, by pupil)
// again and again; each drawing timed from the click to the end of its
// task, and to the frame that shows it.
const drawings = 20;
async function classTable(browser, results) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const tab = await context.newPage();
  await tab.goto(`${base}/workshop.html`);
  await tab.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await tab.evaluate((kept) => localStorage.setItem('kestomar.classResults', JSON.stringify(kept)), results);
  const samples = await tab.evaluate(async (n) => {
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    const timed = async (button) => {
      const began = performance.now();
      document.getElementById(button).click();
      const drawn = performance.now() - began;
      await frame();
      return { drawn, shown: performance.now() - began };
    };
    const out = [await timed('results-view')];
    for (let i = 1; i < n; ++i) out.push(await timed('class-sort'));
    return out;
  }, drawings);
  const cells = await tab.locator('#class-table tbody td').count();
  await context.close();
  const drawn = samples.map((x) => x.drawn);
  return { results: results.length, cells, drawMedianMs: median(drawn), drawWorstMs: Math.max(...drawn), shownMedianMs: median(samples.map((x) => x.shown)), samples };
}

async function main() {
  const out = { date: new Date().toISOString(), keystrokes };
  const server = serve();
  try {
    await waitForServer();
    const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
    try {
      out.taken = await typing(browser, passage({ broken: false }));
      out.refused = await typing(browser, passage({ broken: true }));
      out.classOf40By30 = await classTable(browser, classResults(40 * 30, (i) => i % 40, (i) => Math.floor(i / 40)));
      out.flooded = await classTable(browser, classResults(3000, (i) => i, (i) => i));
    } finally {
      await browser.close();
    }
  } finally {
    server.kill();
  }
  for (const [name, r] of [['taken', out.taken], ['refused', out.refused]]) {
    const what = r.accepted ? `${r.words} words to find` : `refused on line ${r.line}: ${r.message}`;
    console.log(`${name} passage of 20 full lines (${what}), ${keystrokes} keys:`);
    console.log(`  keydown to the frame showing it: median ${r.medianMs.toFixed(1)} ms, worst ${r.worstMs.toFixed(1)} ms, ${r.withinFrame} of ${keystrokes} within one frame (goal: one frame, 16 ms)`);
    console.log(`  four warm-up keys before them, the driver's round trip included: ${r.firstKeysMs.join(', ')} ms`);
    console.log(`  the module's check: median ${r.checkMedianMs.toFixed(2)} ms, worst ${r.checkWorstMs.toFixed(2)} ms`);
    if (!r.textRestored) console.log('  (the text did not come back to what it was: keys were lost)');
  }
  for (const [name, r] of [['a class of 40 pupils by 30 passages', out.classOf40By30], ['a store flooded with 3000 results of pupils and passages of their own', out.flooded]]) {
    console.log(`class table, ${name} (${r.results} results, ${r.cells} cells drawn), ${drawings} drawings:`);
    console.log(`  click to the table drawn: median ${r.drawMedianMs.toFixed(1)} ms, worst ${r.drawWorstMs.toFixed(1)} ms (goal: under 100 ms); to the frame showing it: median ${r.shownMedianMs.toFixed(1)} ms`);
  }
  const json = process.argv.indexOf('--json');
  if (json > 0) fs.writeFileSync(process.argv[json + 1], JSON.stringify(out, null, 2));
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
