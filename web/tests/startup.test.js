const { test, expect } = require('@playwright/test');
const { screen, pressUntil, openGame, menuLabel } = require('./play');

test('start-up runs through the intro, title and instructions to the menu', async ({ page }) => {
  await openGame(page);
  // The intro plays in 40 columns.
  await expect.poll(async () => (await screen(page)).columns).toBe(40);
  await pressUntil(page, ' ', menuLabel);
  const menu = await screen(page);
  expect(menu.columns).toBe(40);
  await page.screenshot({ path: 'test-results/menu.png' });
});
