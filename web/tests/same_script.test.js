// One script of keys played in the in-memory scene (C++, kestomar-scene)
// and on the page: at every wait for a key the two screens are the same.
const { test, expect } = require('@playwright/test');
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { screen, openGame } = require('./play');

const root = path.join(__dirname, '..', '..');
const sceneProgram = process.env.KESTOMAR_SCENE || path.join(root, 'build', 'web', 'kestomar-scene');

// From the instructions through a one-player game on the second bundled
// passage, with a wrong guess, a bought letter, the passage view, the quit
// prompt and the report, back to the menu and out through the goodbye.
const script = [
  ' ', 'ArrowDown', 'Enter', 'k', '1', 's', 'b', 'h', 'Enter',
  't', 'c', 't', 'Enter', 'F3', 'Enter', 'F4', 'Enter', 'F2', ' ',
  'Escape', 'F1', ' ', ' ', 'Escape',
];

test('a script plays to the same screens in memory and on the page', async ({ page }) => {
  test.setTimeout(90_000);
  await openGame(page, '?seed=4242');
  const events = [];
  for (const key of script) {
    const e = await page.evaluate(async (name) => {
      const keys = await import('./shared/keys.js');
      return keys.eventsOfKeydown({ key: name, code: '', altKey: false, ctrlKey: false, metaKey: false });
    }, key);
    expect(e, key).not.toBeNull();
    events.push(e);
  }
  const scene = execFileSync(sceneProgram, [path.join(root, 'data'), '4242'], {
    input: events.map((e) => e.join(' ')).join('\n'),
  }).toString().trim().split('\n').map((line) => JSON.parse(line));
  expect(scene.length).toBe(script.length);

  for (let i = 0; i < script.length; ++i) {
    await page.waitForFunction(() => window.kestomar.waitingForKey(), null, { timeout: 30_000 });
    const shown = await screen(page);
    expect({ columns: shown.columns, rows: shown.rows }, `the screen before key ${i + 1} (${script[i]})`).toEqual(scene[i]);
    await page.keyboard.press(script[i]);
  }
  await expect.poll(() => page.evaluate(() => window.kestomar.ended())).not.toBeNull();
});
