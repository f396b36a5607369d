const { test, expect, chromium } = require('@playwright/test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { screen, openGame, waitForText, expectWordsFromTable, passTo, waitingOn } = require('./play');

// The first line of a bundled game file, as the screen shows it.
function bundledTitle(name) {
  const bytes = fs.readFileSync(path.join(__dirname, '..', '..', 'data', 'TEXT', name));
  const line = bytes.subarray(0, bytes.indexOf(13));
  return [...line].map((b) => (b >= 0x80 && b <= 0x9a ? String.fromCodePoint(0x5d0 + b - 0x80) : String.fromCharCode(b))).join('');
}

test('start-up runs through the intro, title and instructions to the menu', async ({ page }) => {
  await openGame(page);
  // The intro: nested frames of box drawing in 40 columns.
  await expect.poll(async () => (await screen(page)).rows.some((r) => r.text.includes('═'))).toBe(true);
  expect((await screen(page)).columns).toBe(40);
  // The instructions, written inside the title screen's frame, name the keys.
  await waitingOn(page, 'instructions');
  await waitForText(page, 'F4');
  await waitForText(page, 'F1');
  await page.screenshot({ path: 'test-results/instructions.png' });
  await passTo(page, 'menu');
  const menu = await screen(page);
  expect(menu.columns).toBe(40);
  // The catalog: the bundled passages by file name, the first title first.
  const first = fs.readdirSync(path.join(__dirname, '..', '..', 'data', 'TEXT')).filter((n) => !n.startsWith('.')).sort()[0];
  expect(menu.rows[2].text).toContain(bundledTitle(first).trim());
  await page.screenshot({ path: 'test-results/menu.png' });
  await expectWordsFromTable(page);
});

test('every file of the site has gzip and brotli copies of its own bytes beside it', () => {
  const zlib = require('node:zlib');
  const site = process.env.KESTOMAR_SITE || path.join(__dirname, '..', '..', 'build-web', 'site');
  const files = fs.readdirSync(site, { recursive: true })
    .filter((n) => !/\.(gz|br)$/.test(n) && fs.statSync(path.join(site, n)).isFile());
  expect(files).toEqual(expect.arrayContaining(['index.html', 'kestomar-core.wasm', 'kestomar-core.data', 'sw.js']));
  for (const name of files) {
    const bytes = fs.readFileSync(path.join(site, name));
    expect(zlib.gunzipSync(fs.readFileSync(path.join(site, `${name}.gz`))).equals(bytes), `${name}.gz`).toBe(true);
    expect(zlib.brotliDecompressSync(fs.readFileSync(path.join(site, `${name}.br`))).equals(bytes), `${name}.br`).toBe(true);
  }
});

// Installing is refused in a private window, which is what a test's
// browser context is: this test has a profile of its own.
test('the page installs: its manifest has icons, Chromium finds no installability error, the favicon is there', async ({ baseURL }, testInfo) => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    ...testInfo.project.use.launchOptions, baseURL, serviceWorkers: 'allow',
  });
  try {
    const page = await context.newPage();
    await page.goto('index.html');
    await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    await expect.poll(async () => (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, { timeout: 15_000 }).toEqual([]);
    const manifest = await (await page.request.get('manifest.json')).json();
    expect(manifest.icons.map((i) => i.sizes)).toEqual(expect.arrayContaining(['192x192', '512x512']));
    for (const icon of manifest.icons) {
      const response = await page.request.get(icon.src);
      expect(response.status(), icon.src).toBe(200);
      const png = await response.body();
      // a PNG of the size the manifest says
      expect(png.subarray(1, 4).toString()).toBe('PNG');
      const [w, h] = icon.sizes.split('x').map(Number);
      expect([png.readUInt32BE(16), png.readUInt32BE(20)]).toEqual([w, h]);
    }
    const favicon = await page.request.get('favicon.ico');
    expect(favicon.status()).toBe(200);
    const ico = await favicon.body();
    expect([ico.readUInt16LE(2), ico.readUInt16LE(4)]).toEqual([1, 3]); // an icon file of three images
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

// What a page asked for before its first frame: its scripts, its module's
// WebAssembly and data, by their addresses in the site; and what its head
// asks for at once (the preload lists the build writes).
async function loadedAndPreloaded(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => performance.getEntriesByName('kestomar-first-frame').length > 0);
  return page.evaluate(() => {
    const frame = performance.getEntriesByName('kestomar-first-frame')[0].startTime;
    const inSite = (url) => new URL(url).pathname.replace(/^\//, '');
    const loaded = performance.getEntriesByType('resource').filter((e) => e.startTime <= frame)
      .map((e) => inSite(e.name)).filter((name) => /\.(js|wasm|data)$/.test(name));
    const preloaded = [...document.head.querySelectorAll('link[rel=preload], link[rel=modulepreload]')].map((l) => inSite(l.href));
    return { loaded, preloaded };
  });
}

// Each page fetches its own words and its own module before its first
// frame, never the other page's, and its head asks for them at once.
for (const { address, own, other } of [
  {
    address: 'index.html',
    own: ['kestomar-game.js', 'kestomar-game.wasm', 'kestomar-game.data', 'shared/messages.js', 'game/messages.js'],
    other: /^(workshop\/|kestomar-core\.)/,
  },
  {
    address: 'workshop.html',
    own: ['kestomar-core.js', 'kestomar-core.wasm', 'kestomar-core.data', 'shared/messages.js', 'workshop/messages.js'],
    other: /^(game\/|kestomar-game\.)/,
  },
]) {
  test(`${address} loads its own words and module, named in its head`, async ({ page }) => {
    const { loaded, preloaded } = await loadedAndPreloaded(page, address);
    expect(loaded).toEqual(expect.arrayContaining(own));
    expect(loaded.filter((name) => other.test(name))).toEqual([]);
    expect(preloaded).toEqual(expect.arrayContaining(own));
    expect(preloaded.filter((name) => other.test(name))).toEqual([]);
  });
}

// The text mirror is not among what the game page waits for before its
// first frame; it comes after it and tells the screen of the moment.
test('the mirror comes after the first frame and still tells the screen', async ({ page }) => {
  const { loaded } = await loadedAndPreloaded(page, 'index.html');
  expect(loaded).not.toContain('shared/mirror.js');
  await page.keyboard.press('Shift');
  await passTo(page, 'menu');
  await expect(page.locator('#mirror .mirror-screen')).not.toBeEmpty();
});
