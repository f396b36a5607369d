// A game waiting for a key costs the page nothing: no timers, no frames,
// and the page answers at once.
const { test, expect } = require('@playwright/test');
const { openGame, passTo } = require('./play');

test('waiting at the menu runs no timers and requests no frames', async ({ page }) => {
  await page.addInitScript(() => {
    const tasks = { timeout: 0, interval: 0, frame: 0 };
    window.waitTasks = tasks;
    const wrap = (name, kind) => {
      const real = window[name].bind(window);
      window[name] = (callback, ...rest) => real((...a) => { tasks[kind]++; return callback(...a); }, ...rest);
    };
    wrap('setTimeout', 'timeout');
    wrap('setInterval', 'interval');
    wrap('requestAnimationFrame', 'frame');
  });
  await openGame(page);
  await passTo(page, 'menu');
  await page.waitForFunction(() => window.kestomar.waitingForKey());
  await page.waitForTimeout(300); // the last frame drawn
  const before = await page.evaluate(() => ({ ...window.waitTasks }));
  await page.waitForTimeout(2000);
  const after = await page.evaluate(() => ({ ...window.waitTasks }));
  expect(after).toEqual(before);
  expect(await page.evaluate(() => window.kestomar.waitingForKey())).toBe(true);
});
