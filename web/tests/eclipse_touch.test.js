// Eclipse mode played by a finger on a phone: its screens go on by taps,
// the system keyboard comes up only where a name or a guess is typed, its
// word display options are chosen by tapping them, its 80-column screens
// are drawn wide enough to read and pan sideways, and beside the game the
// page says what taps do.
const { test, expect } = require('@playwright/test');
const { screen, row, waitingOn, tapCell } = require('./play');

const phone = { hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } };

// The screen's layout as the pupil sees it: the canvas against the box it
// pans in, and the width of one column of the screen in CSS pixels.
async function layout(page) {
  return page.evaluate(() => {
    const box = document.getElementById('screen-box');
    const canvas = document.getElementById('screen').getBoundingClientRect();
    const seen = box.getBoundingClientRect();
    const { columns } = window.kestomar.screen();
    return {
      columns,
      columnPx: canvas.width / columns,
      pans: box.scrollWidth > box.clientWidth + 1,
      scrollWidth: box.scrollWidth,
      clientWidth: box.clientWidth,
      canvasRight: canvas.right,
      boxRight: seen.right,
    };
  });
}

// True when the game's field has the focus and asks for the phone's keyboard.
const keyboardWanted = (page) => page.locator('#phone-keys').evaluate((e) => document.activeElement === e && e.inputMode === 'text');

// A tap in the middle of the part of the screen in sight, on a row: where
// an 80-column screen pans, the finger lands on what it shows.
async function tapInSight(page, r) {
  const canvas = await page.locator('#screen').boundingBox();
  const box = await page.locator('#screen-box').boundingBox();
  const left = Math.max(canvas.x, box.x, 0);
  const right = Math.min(canvas.x + canvas.width, box.x + box.width, page.viewportSize().width);
  await page.touchscreen.tap((left + right) / 2, canvas.y + ((r - 0.5) * canvas.height) / 25);
}

const shownNow = (page) => page.evaluate(() => window.kestomar.shown());

// Waits until the screen named is up and a key is taken there (a wait for
// a key, or a pause a key cuts short, as the instructions called back are).
async function takingKeyOn(page, screenName) {
  await page.waitForFunction((name) => window.kestomar.takesKey() && window.kestomar.shown().screen === name, screenName);
}

// The cells of the board (rows 3 to 22) painted in a foreground colour.
async function cellsInColour(page, colour) {
  const { rows } = await screen(page);
  return rows.slice(2, 22).reduce((n, r) => n + r.attributes.filter((a, i) => (a & 15) === colour && r.text[i] !== ' ').length, 0);
}

const lightGreen = 10; // the words of the category shown from the start
const brown = 6; // the words always shown

for (const lang of ['he', 'en']) {
  test.describe(`eclipse mode on a phone, in ${lang === 'he' ? 'Hebrew' : 'English'}`, () => {
    test.use(phone);

    test('played by taps from the start through the word display options and the guess line to the report', async ({ page }) => {
      await page.goto(`index.html?E&seed=3&lang=${lang}`);
      await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
      // Before the game, and through its instructions, the page says how taps play.
      await expect(page.locator('#taps-how')).toBeVisible();
      await page.locator('#start').tap();

      // The instructions: an 80-column screen with its cursor showing. It is
      // drawn with the 40-column screen's cells and pans, from its right end
      // where the Hebrew lines begin; the page says so. No keyboard comes up.
      await waitingOn(page, 'instructions', { timeout: 30_000 });
      const wide = await layout(page);
      expect(wide.columns).toBe(80);
      expect(wide.pans).toBe(true);
      expect(wide.scrollWidth).toBeGreaterThanOrEqual(1.9 * wide.clientWidth);
      expect(Math.abs(wide.canvasRight - wide.boxRight)).toBeLessThanOrEqual(1);
      expect((await screen(page)).cursor.visible).toBe(true);
      expect(await keyboardWanted(page)).toBe(false);
      await expect(page.locator('#taps-how')).toBeVisible();
      await expect(page.locator('#taps-wide')).toBeVisible();
      await tapInSight(page, 12);

      // The passage menu: 40 columns as ever, as wide as the 80-column
      // screen's columns were, and nothing pans.
      const menu = await waitingOn(page, 'menu');
      const narrow = await layout(page);
      expect(narrow.columns).toBe(40);
      expect(narrow.pans).toBe(false);
      expect(Math.abs(narrow.columnPx - wide.columnPx)).toBeLessThan(0.5);
      await expect(page.locator('#taps-wide')).toBeHidden();
      await expect(page.locator('#taps-how')).toBeHidden();
      await tapCell(page, 20, menu.row);
      await waitingOn(page, 'previewQuestion');
      await tapCell(page, (await row(page, 25)).indexOf('ל') + 1, 25); // no preview

      // The word display options: a tap on an option moves it to the other
      // column (the left-hand one, at column 8, shows its words); a second
      // option is refused until the first is hidden again.
      const first = await waitingOn(page, 'displayOptions');
      expect(await keyboardWanted(page)).toBe(false);
      await expect(page.locator('#taps-options')).toBeVisible();
      const optionRow = (n) => first.row + 2 * (n - first.chosen);
      const steps = [
        { tap: 2, chosen: 2, column: 8 }, // the third option shown
        { tap: 2, chosen: 2, column: 23 }, // and hidden again
        { tap: 0, chosen: 0, column: 8 }, // the first shown
      ];
      for (const { tap, chosen, column } of steps) {
        await tapCell(page, 25, optionRow(tap));
        await expect.poll(async () => {
          const shown = await shownNow(page);
          return shown.waiting === 'key' && shown.chosen === chosen && shown.column === column;
        }, { message: `option ${tap} in column ${column}` }).toBe(true);
      }
      const beforeRefusal = await row(page, 25);
      await tapCell(page, 25, optionRow(1));
      await expect.poll(async () => (await shownNow(page)).waiting).toBe('timed');
      expect(await row(page, 25)).not.toBe(beforeRefusal); // the refusal is written there
      await tapCell(page, 25, optionRow(1)); // cuts it short, as a key does
      await expect.poll(async () => {
        const shown = await shownNow(page);
        return shown.waiting === 'key' && shown.chosen === 1 && shown.column === 23;
      }).toBe(true);
      await page.locator('#keys button[data-key="Escape"]').tap();

      // The mode choice, then the name: there the tap brings up the keyboard.
      await waitingOn(page, 'modeChoice');
      await expect(page.locator('#taps-options')).toBeHidden();
      const modeRow = (await screen(page)).rows.findIndex((r) => /- 1\s*[^-]*$/.test(r.text.slice(3, 37))) + 1;
      await tapCell(page, 20, modeRow);
      await waitingOn(page, 'names');
      await tapCell(page, 20, 12);
      await expect.poll(() => keyboardWanted(page)).toBe(true);
      await page.keyboard.insertText('דני\n'); // the phone's own keyboard

      // The game: the first option's words (nouns) shown from the start in
      // light green, the words always shown in brown.
      await waitingOn(page, 'guessLine');
      expect(await cellsInColour(page, lightGreen)).toBeGreaterThan(0);
      expect(await cellsInColour(page, brown)).toBeGreaterThan(0);
      expect(await keyboardWanted(page)).toBe(true);

      // F4 and a tap on a word buys it.
      await page.locator('#keys button[data-key="F4"]').tap();
      const buying = await waitingOn(page, 'buying');
      await tapCell(page, buying.column + Math.floor(buying.width / 2), buying.row);
      await waitingOn(page, 'guessLine');

      // F1 calls the 80-column instructions back: they pan again, and a tap
      // returns to the game's 40 columns and its keyboard.
      await page.locator('#keys button[data-key="F1"]').tap();
      await takingKeyOn(page, 'instructions');
      expect((await layout(page)).pans).toBe(true);
      expect(await keyboardWanted(page)).toBe(false);
      await expect(page.locator('#taps-how')).toBeVisible();
      await tapInSight(page, 12);
      await waitingOn(page, 'guessLine');
      expect((await layout(page)).pans).toBe(false);
      expect(await keyboardWanted(page)).toBe(true);

      // Esc, the prompt's F1 for a new game, the last board, the report.
      await page.locator('#keys button[data-key="Escape"]').tap();
      await waitingOn(page, 'quitPrompt');
      await tapCell(page, (await row(page, 25)).indexOf('F1') + 1, 25);
      await waitingOn(page, 'finalBoard');
      await tapCell(page, 20, 12);
      const report = await waitingOn(page, 'report');
      expect(report.report[0]).toMatchObject({ boughtWords: 1, correctGuesses: 0, wrongGuesses: 0 });
      expect(await keyboardWanted(page)).toBe(false);
    });
  });
}

test.describe('what a tap is on the word display options and where a line is read', () => {
  // The options at rows 12 to 20, the third under the cursor (row 16).
  const options = { screen: 'displayOptions', waiting: 'key', items: ['a', 'b', 'c', 'd', 'e'], chosen: 2, row: 16, column: 23, width: 11 };
  const cases = [
    ['the option under the cursor', options, true, 16, ['Enter']],
    ['the next option', options, true, 18, ['ArrowDown', 'Enter']],
    ['the last option', options, true, 20, ['ArrowDown', 'ArrowDown', 'Enter']],
    ['the first option', options, true, 12, ['ArrowUp', 'ArrowUp', 'Enter']],
    ['between two options', options, true, 17, null],
    ['above the first option', options, true, 10, null],
    ['below the last option', options, true, 22, null],
    ['the refusal of a second option, shown for a time', { ...options, waiting: 'timed' }, true, 16, [' ']],
    ['the instructions, the cursor showing', { screen: 'instructions', waiting: 'key' }, true, 12, [' ']],
    ['the report', { screen: 'report', waiting: 'key' }, true, 12, [' ']],
    ['a name being typed', { screen: 'names', waiting: 'key' }, true, 12, 'keyboard'],
    ['the guess line', { screen: 'guessLine', waiting: 'key' }, true, 12, 'keyboard'],
    ['the guess line without its cursor', { screen: 'guessLine', waiting: 'key' }, false, 12, [' ']],
  ];

  test('a table of taps', async ({ page }) => {
    await page.goto('index.html');
    const got = await page.evaluate(async (all) => {
      const { keysOfTap } = await import('./shared/taps.js');
      return all.map(([, shown, cursorVisible, tapRow]) => {
        const contents = { columns: 40, rows: Array.from({ length: 25 }, () => ({ text: ' '.repeat(40), attributes: [] })), cursor: { column: 1, row: 25, visible: cursorVisible } };
        return keysOfTap(shown, contents, 25, tapRow);
      });
    }, cases);
    for (const [i, [what, , , , keys]] of cases.entries()) expect(got[i], what).toEqual(keys);
  });
});

// Where the 80-column screen reads whole (a phone on its side, a laptop)
// it is left whole; the words beside the game are for touch screens only.
const whole = [
  ['a phone on its side', { hasTouch: true, isMobile: true, viewport: { width: 844, height: 390 } }, true],
  ['a laptop', { viewport: { width: 1280, height: 800 } }, false],
];
for (const [where, use, touch] of whole) {
  test.describe(`eclipse mode's instructions on ${where}`, () => {
    test.use(use);

    test('the 80-column screen is whole, its columns wide enough to read', async ({ page }) => {
      await page.goto('index.html?E&lang=en');
      await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
      if (touch) await page.locator('#start').tap();
      else await page.keyboard.press('Shift');
      await waitingOn(page, 'instructions', { timeout: 30_000 });
      const shape = await layout(page);
      await page.screenshot({ path: `test-results/eclipse-instructions-${where.replace(/ /g, '-')}.png` });
      expect(shape.columns).toBe(80);
      expect(shape.pans).toBe(false);
      expect(shape.columnPx).toBeGreaterThanOrEqual(6);
      await expect(page.locator('#taps-wide')).toBeHidden();
      if (touch) await expect(page.locator('#taps-how')).toBeVisible();
      else await expect(page.locator('#touch-help')).toBeHidden();
    });
  });
}
