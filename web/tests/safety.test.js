// The page's safety: only its own scripts run (the Content-Security-Policy),
// and after the first visit it plays without the network.
const { test, expect } = require('@playwright/test');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { openGame, passTo } = require('./play');

test('an inline script is refused; the game itself runs', async ({ page }) => {
  const refused = [];
  page.on('console', (message) => {
    if (/Content Security Policy/.test(message.text())) refused.push(message.text());
  });
  await openGame(page);
  await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.injected = true';
    document.body.append(script);
    const handler = document.createElement('img');
    handler.setAttribute('onerror', 'window.injected = true');
    handler.src = 'data:,x';
    document.body.append(handler);
  });
  await page.waitForTimeout(300);
  expect(await page.evaluate(() => window.injected)).toBeUndefined();
  expect(refused.length).toBeGreaterThan(0);
  await passTo(page, 'menu');
});

test.describe('offline', () => {
  test.use({ serviceWorkers: 'allow' });
  test('after the first visit the site plays offline', async ({ page, context }) => {
    await openGame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await expect.poll(() => page.evaluate(() => !!navigator.serviceWorker.controller)).toBe(true);
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.kestomar && window.kestomar.ready, null, { timeout: 15_000 });
    await passTo(page, 'menu');
  });

  // A new build's cache must hold the new files even when the browser's
  // HTTP cache holds old ones, and the worker's clean-up must spare every
  // cache that is not its own.
  test('the worker fetches past the HTTP cache and deletes only its own old caches', async ({ page, context }) => {
    await page.goto('index.html?nosw');
    await page.evaluate(async () => {
      await (await caches.open('other-app')).put('/other', new Response('kept'));
      await (await caches.open('kestomar-0000000000000000')).put('/old', new Response('old'));
    });
    const fetched = [];
    context.on('request', (request) => {
      // what the worker asks for, its own script aside
      if (request.serviceWorker() && !request.url().endsWith('/sw.js')) fetched.push(request);
    });
    await openGame(page);
    await expect.poll(() => page.evaluate(() => !!navigator.serviceWorker.controller)).toBe(true);
    const names = await page.evaluate(() => caches.keys());
    expect(names).toContain('other-app');
    expect(names.filter((n) => n.startsWith('kestomar-'))).toHaveLength(1);
    expect(names).not.toContain('kestomar-0000000000000000');
    expect(fetched.length).toBeGreaterThan(10);
    for (const request of fetched) expect((await request.allHeaders())['cache-control'], request.url()).toBe('no-cache');
  });

  // The site's own copy, served here, so that its sw.js can be switched
  // off on disk as a host would do it.
  test('the kill switch retires the worker: its caches go, the page is served by the network', async ({ page }) => {
    const site = fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-site-'));
    fs.cpSync(process.env.KESTOMAR_SITE || path.join(__dirname, '..', '..', 'build-web', 'site'), site, { recursive: true });
    const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm', '.json': 'application/json' };
    const server = http.createServer((request, response) => {
      let file = path.join(site, decodeURIComponent(new URL(request.url, 'http://x').pathname));
      if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
      if (!file.startsWith(site) || !fs.existsSync(file)) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(fs.readFileSync(file));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const base = `http://127.0.0.1:${server.address().port}/`;
    try {
      await page.goto(`${base}index.html?nosw`);
      await page.evaluate(async () => { await (await caches.open('other-app')).put('/other', new Response('kept')); });
      await page.goto(`${base}index.html`);
      await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
      await expect.poll(() => page.evaluate(() => !!navigator.serviceWorker.controller)).toBe(true);
      const worker = path.join(site, 'sw.js');
      const published = fs.readFileSync(worker, 'utf-8');
      expect(published).toContain('const retired = false;');
      fs.writeFileSync(worker, published.replace('const retired = false;', 'const retired = true;'));
      await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await expect.poll(() => page.evaluate(async () => (await caches.keys()).sort()), { timeout: 15_000 }).toEqual(['other-app']);
      await page.waitForFunction(() => window.kestomar && window.kestomar.ready && !navigator.serviceWorker.controller, null, { timeout: 15_000 });
      await passTo(page, 'menu');
    } finally {
      server.close();
      fs.rmSync(site, { recursive: true, force: true });
    }
  });
});
