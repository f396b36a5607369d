// What the browser tests play with: the page, the game's screen as
// window.kestomar.screen() gives it, and keys pressed while the game waits.
const { expect } = require('@playwright/test');

// The bytes of lines in CP862 (Hebrew given in storage order), each ended
// by CR LF, as a game file holds them.
function cp862Lines(...lines) {
  const bytes = [];
  for (const line of lines) {
    for (const ch of line) {
      const code = ch.codePointAt(0);
      if (code >= 0x5d0 && code <= 0x5ea) bytes.push(0x80 + code - 0x5d0);
      else if (code < 0x80) bytes.push(code);
      else throw new Error(`no CP862 byte for ${ch}`);
    }
    bytes.push(13, 10);
  }
  return Buffer.from(bytes);
}

async function screen(page) {
  return page.evaluate(() => window.kestomar.screen());
}

async function row(page, r) {
  return (await screen(page)).rows[r - 1].text;
}

// Waits until the screen shows text somewhere (or the given row does).
async function waitForText(page, text, { row: r = null, timeout = 15_000 } = {}) {
  await expect
    .poll(async () => {
      const s = await screen(page);
      const rows = r ? [s.rows[r - 1].text] : s.rows.map((x) => x.text);
      return rows.some((t) => t.includes(text));
    }, { timeout, message: `screen shows ${text}` })
    .toBe(true);
}

// Waits until the game waits for a key, then presses it.
async function press(page, key) {
  await page.waitForFunction(() => window.kestomar.waitingForKey(), null, { timeout: 15_000 });
  await page.keyboard.press(key);
}

// Types text key by key, each when the game waits for it.
async function type(page, text) {
  for (const ch of text) await press(page, ch);
}

// Presses key until condition (a text on the screen) holds: the intro
// drops the keys pressed while it plays.
async function pressUntil(page, key, text, timeout = 30_000) {
  const end = Date.now() + timeout;
  for (;;) {
    const s = await screen(page);
    if (s.rows.some((x) => x.text.includes(text))) return;
    if (Date.now() > end) throw new Error(`screen never showed ${text}:\n${s.rows.map((x) => x.text).join('\n')}`);
    await page.keyboard.press(key);
    await page.waitForTimeout(150);
  }
}

// The passage menu's label (reads: choose a passage), as stored.
const menuLabel = ' : עטק רחב';

// Opens the game page and, unless told not to, passes its start screen
// with a key.
async function openGame(page, query = '', { pastStart = true } = {}) {
  await page.goto(`index.html${query}`);
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  if (pastStart) {
    await expect(page.locator('#start')).toBeVisible();
    await page.keyboard.press('Shift');
    await expect(page.locator('#start')).toBeHidden();
  }
}

// The start-up screens passed, on a catalog of own files when given.
async function toMenu(page, { files = null, query = '' } = {}) {
  await openGame(page, query);
  if (files) {
    await page.setInputFiles('#open', files);
  }
  await pressUntil(page, ' ', menuLabel);
}

// Taps the screen at a cell (column and row from 1) with a finger.
async function tapCell(page, column, row) {
  const box = await page.locator('#screen').boundingBox();
  const columns = (await screen(page)).columns;
  await page.touchscreen.tap(box.x + ((column - 0.5) * box.width) / columns, box.y + ((row - 0.5) * box.height) / 25);
}

// From the menu, a game on the first bundled passage, one player, at its
// guess line.
async function toGuessLine(page) {
  await pressUntil(page, ' ', menuLabel);
  await press(page, 'Enter');
  await press(page, 'k');
  await press(page, '1');
  await press(page, 's');
  await press(page, 'Enter');
  await waitForText(page, ':הלמ שחנ', { row: 24 });
}

module.exports = { menuLabel, cp862Lines, screen, row, waitForText, press, type, pressUntil, openGame, toMenu, tapCell, toGuessLine };
