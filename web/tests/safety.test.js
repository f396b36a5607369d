// The page's safety: only its own scripts run (the Content-Security-Policy),
// and after the first visit it plays without the network.
const { test, expect } = require('@playwright/test');
const { openGame, pressUntil, menuLabel } = require('./play');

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
  await pressUntil(page, ' ', menuLabel);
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
    await pressUntil(page, ' ', menuLabel);
  });
});
