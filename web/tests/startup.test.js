const { test, expect } = require('@playwright/test');
const fs = require('node:fs');
const path = require('node:path');
const { screen, pressUntil, openGame, menuLabel, waitForText, expectWordsFromTable } = require('./play');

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
  await pressUntil(page, ' ', 'F4');
  await waitForText(page, 'F1');
  await page.screenshot({ path: 'test-results/instructions.png' });
  await pressUntil(page, ' ', menuLabel);
  const menu = await screen(page);
  expect(menu.columns).toBe(40);
  // The catalog: the bundled passages by file name, the first title first.
  const first = fs.readdirSync(path.join(__dirname, '..', '..', 'data', 'TEXT')).filter((n) => !n.startsWith('.')).sort()[0];
  expect(menu.rows[2].text).toContain(bundledTitle(first).trim());
  await page.screenshot({ path: 'test-results/menu.png' });
  await expectWordsFromTable(page);
});
