// The ways into the game besides the plain keys: eclipse mode from the
// address and from its switch, Alt with a digit, the on-screen buttons, and
// the browser's own keys held back.
const { test, expect } = require('@playwright/test');
const { cp862Lines, screen, waitForText, press, type, pressUntil, openGame, toMenu, menuLabel } = require('./play');

test.describe('eclipse mode', () => {
  // In eclipse mode the instructions fill an 80-column screen.
  test('?E in the address starts in eclipse mode', async ({ page }) => {
    await openGame(page, '?E');
    await expect(page.locator('#eclipse')).toBeChecked();
    await expect.poll(async () => (await screen(page)).columns, { timeout: 20_000 }).toBe(80);
  });

  test('the switch starts a new run in eclipse mode, and back', async ({ page }) => {
    await openGame(page);
    await page.locator('#eclipse').check();
    await expect.poll(async () => (await screen(page)).columns, { timeout: 20_000 }).toBe(80);
    await page.locator('#eclipse').uncheck();
    await pressUntil(page, ' ', menuLabel);
    expect((await screen(page)).columns).toBe(40);
  });
});

// The passage view that F2 shows, from the game screen of a bundled passage.
async function toGuessLine(page) {
  await pressUntil(page, ' ', menuLabel);
  await press(page, 'Enter');
  await press(page, 'k');
  await press(page, '1');
  await press(page, 's');
  await press(page, 'Enter');
  await waitForText(page, ':הלמ שחנ', { row: 24 });
}

test('Alt with a digit is a function key: Alt+2 shows the passage view, Alt+0 is F10', async ({ page }) => {
  await openGame(page, '?seed=3');
  await toGuessLine(page);
  const game = await screen(page);
  await press(page, 'Alt+2');
  await expect.poll(async () => (await screen(page)).rows[2].text).not.toBe(game.rows[2].text);
  await press(page, ' ');
  await waitForText(page, ':הלמ שחנ', { row: 24 });
  // Esc opens the quit prompt, whose F10 leaves through the goodbye screen.
  await press(page, 'Escape');
  await press(page, 'Alt+0');
  await expect.poll(() => page.evaluate(() => window.kestomar.ended())).not.toBeNull();
  const ended = await page.evaluate(() => window.kestomar.ended());
  expect(ended.code).toBe(0);
  expect(ended.text).toContain('םולש');
});

test('the on-screen buttons are the keys they name', async ({ page }) => {
  await openGame(page, '?seed=3');
  await pressUntil(page, ' ', menuLabel);
  const before = JSON.stringify((await screen(page)).rows);
  // The arrows move the menu's mark down and back up.
  await page.click('#keys button[data-key="ArrowDown"]');
  await expect.poll(async () => JSON.stringify((await screen(page)).rows)).not.toBe(before);
  await page.click('#keys button[data-key="ArrowUp"]');
  await expect.poll(async () => JSON.stringify((await screen(page)).rows)).toBe(before);
  // Enter picks the passage: the preview question.
  await page.click('#keys button[data-key="Enter"]');
  await waitForText(page, '(ל/כ) שקה');
  // The buttons leave the focus with the game: a typed key still reaches it.
  await press(page, 'k');
  await expect.poll(async () => (await screen(page)).rows.some((r) => r.text.includes('(ל/כ) שקה'))).toBe(false);
});

test("the browser's own function keys stay with the game", async ({ page }) => {
  await openGame(page);
  await page.evaluate(() => { window.stillHere = true; });
  await pressUntil(page, ' ', menuLabel);
  for (const key of ['F5', 'F1', 'F3', 'F12', 'Backspace']) {
    await press(page, key);
  }
  // F5 would have reloaded the page and lost the mark.
  expect(await page.evaluate(() => window.stillHere)).toBe(true);
  await waitForText(page, menuLabel);
});

test.describe('a phone', () => {
  test.use({ hasTouch: true, isMobile: true, viewport: { width: 400, height: 700 } });
  test("tapping the screen brings up the keyboard, whose text reaches the game", async ({ page }) => {
    await openGame(page, '?seed=3');
    await page.tap('#screen');
    await expect(page.locator('#phone-keys')).toBeFocused();
    await pressUntil(page, ' ', menuLabel);
    await press(page, 'Enter');
    await press(page, 'k');
    await press(page, '1');
    await page.waitForFunction(() => window.kestomar.waitingForKey());
    // A phone's keyboard sends text, not keys: Hebrew letters and a line end.
    await page.keyboard.insertText('דני');
    await page.keyboard.insertText('\n');
    await waitForText(page, ':הלמ שחנ', { row: 24 });
    await waitForText(page, 'ינד', { row: 1 });
  });
});

test('Hebrew letters from a Hebrew system layout, and a mark typed after them', async ({ page }) => {
  await openGame(page, '?seed=3');
  await toGuessLine(page);
  // A Hebrew system layout's keydown carries the letter itself.
  for (const key of ['ס', 'פ', 'ר', '.']) {
    await page.waitForFunction(() => window.kestomar.waitingForKey());
    await page.evaluate((k) => {
      const event = new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true });
      document.activeElement.dispatchEvent(event);
    }, key);
  }
  // Typed in reading order, stored in screen order: the mark as typed, not
  // the letter the game's layout gives its key.
  await waitForText(page, '.רפס', { row: 24 });
});

test('starts asked for at once run one after the other, the last one playing', async ({ page }) => {
  await openGame(page);
  const codes = await page.evaluate(() => {
    const a = window.kestomar.start({ eclipse: true });
    const b = window.kestomar.start({ eclipse: false });
    return Promise.race([Promise.all([a]), new Promise((r) => setTimeout(() => r('a still runs'), 5000))]);
  });
  expect(codes).toEqual([-1]);
  await expect(page.locator('#eclipse')).not.toBeChecked();
  await pressUntil(page, ' ', menuLabel);
  expect((await screen(page)).columns).toBe(40);
});

// Keys judged by what they do on the screen, not by the key table itself:
// a key table with two keys swapped fails here.
test('PgDn and PgUp turn the menu\'s pages; Left and Right move the buying choice its way', async ({ page }) => {
  await toMenu(page);
  const menuRows = async () => (await screen(page)).rows.slice(2, 22).map((r) => r.text).join('\n');
  const first = await menuRows();
  await press(page, 'PageDown');
  await expect.poll(menuRows).not.toBe(first);
  const second = await menuRows();
  await press(page, 'PageUp');
  await expect.poll(menuRows).toBe(first);
  expect(second).not.toBe(first);

  // A line of five words; F4's choice starts on one of them.
  const words = { name: 'five.txt', mimeType: 'text/plain', buffer: cp862Lines('five', '[]אא []בב []גג []דד []הה', '^^^') };
  await toMenu(page, { files: [words], query: '?seed=11' });
  await waitForText(page, 'five', { row: 3 });
  await press(page, 'Enter');
  await press(page, 'k');
  await press(page, '1');
  await type(page, 'sbh');
  await press(page, 'Enter');
  await waitForText(page, 'xx xx xx xx xx', { row: 3 });
  await waitForText(page, ':הלמ שחנ', { row: 24 });
  const line = (await screen(page)).rows[2];
  const starts = [...line.text.matchAll(/xx/g)].map((m) => m.index);
  // The column of the word the choice is on: the one drawn unlike the rest.
  const chosen = async () => {
    const r = (await screen(page)).rows[2];
    const odd = starts.filter((c) => starts.filter((s) => r.attributes[s] === r.attributes[c]).length === 1);
    return odd.length === 1 ? odd[0] : null;
  };
  await press(page, 'F4');
  await expect.poll(chosen).not.toBeNull();
  const leftmost = Math.min(...starts);
  const rightmost = Math.max(...starts);
  for (const [key, way] of [['ArrowLeft', -1], ['ArrowLeft', -1], ['ArrowRight', 1], ['ArrowRight', 1], ['ArrowLeft', -1]]) {
    const before = await chosen();
    await press(page, key);
    await expect.poll(chosen).not.toBe(before);
    const after = await chosen();
    // One word along in the key's direction, or round from the far end.
    const wrapped = way < 0 ? before === leftmost && after === rightmost : before === rightmost && after === leftmost;
    if (!wrapped) expect(Math.sign(after - before), `${key} from column ${before}`).toBe(way);
  }
});
