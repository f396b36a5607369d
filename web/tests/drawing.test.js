// The screen on the page: it keeps a 4:3 shape with cells of whole device
// pixels at any window size, and a frame paints only what changed.
const { test, expect } = require('@playwright/test');
const { screen, press, pressUntil, openGame, menuLabel, waitForText } = require('./play');

test('the screen fits the window at 4:3, in whole device pixels', async ({ page }) => {
  await openGame(page);
  for (const [width, height] of [[800, 700], [1600, 1000], [420, 900], [1100, 500]]) {
    await page.setViewportSize({ width, height });
    await expect.poll(() => page.evaluate(() => {
      const c = document.getElementById('screen');
      const box = c.getBoundingClientRect();
      return { sharp: c.width === Math.round(box.width * devicePixelRatio), inside: box.right <= innerWidth && box.bottom <= innerHeight };
    })).toEqual({ sharp: true, inside: true });
    const shape = await page.evaluate(() => {
      const c = document.getElementById('screen');
      return { ratio: c.width / c.height, cellWidth: c.width / 80, cellHeight: c.height / 25 };
    });
    expect(Math.abs(shape.ratio / (4 / 3) - 1)).toBeLessThanOrEqual(0.03);
    expect(Number.isInteger(shape.cellWidth) && Number.isInteger(shape.cellHeight)).toBe(true);
  }
});

test('a typed letter paints its cell and the cursor cells, nothing else', async ({ page }) => {
  await openGame(page, '?seed=3');
  await pressUntil(page, ' ', menuLabel);
  for (const key of ['Enter', 'k', '1', 's', 'Enter']) await press(page, key);
  await waitForText(page, ':הלמ שחנ', { row: 24 });
  for (const key of ['t', 'c', 'd', 'Backspace']) {
    await page.waitForFunction(() => window.kestomar.waitingForKey() && !window.kestomar.stats().framePending);
    const before = await screen(page);
    await page.evaluate(() => {
      window.nextFrame = new Promise((resolve) => window.kestomar.onFrame(resolve));
    });
    await page.keyboard.press(key);
    const painted = await page.evaluate(() => window.nextFrame);
    const after = await screen(page);
    let changed = 0;
    for (let r = 0; r < 25; ++r) {
      for (let c = 0; c < after.columns; ++c) {
        if (before.rows[r].text[c] !== after.rows[r].text[c] || before.rows[r].attributes[c] !== after.rows[r].attributes[c]) changed++;
      }
    }
    expect(changed, key).toBeGreaterThan(0);
    expect(painted, key).toBeLessThanOrEqual(changed + 2); // the cursor's old and new cells
  }
});
