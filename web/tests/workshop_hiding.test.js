// Hiding words without the notation: a plain text laid out in board lines,
// a word hidden or shown by a click on the board or in the text, its
// likely answers offered, and the quick actions over all words.
const { test, expect } = require('@playwright/test');
const { expectWordsFromTable, control } = require('./play');

async function openWorkshop(page) {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
}

test.beforeEach(async ({ page }) => {
  await page.addInitScript(() => localStorage.clear());
});

// Clicks the index-th token of the board that shows word.
async function clickWord(page, word, index = 0) {
  const token = await page.evaluate(([w, i]) => window.kestomar.workshop.lastCheck().tokens.filter((t) => t.word === w)[i], [word, index]);
  expect(token, `${word} on the board`).toBeTruthy();
  const box = await page.locator('#board').boundingBox();
  const x = box.x + (box.width / 40) * (token.column - 1 + token.width / 2);
  const y = box.y + (box.height / 25) * (token.line + 2 - 0.5);
  await page.mouse.click(x, y);
}

test('a plain text is laid out in board lines of at most 40 columns, every word with its group', async ({ page }) => {
  await openWorkshop(page);
  // Counted as normal play counts them: every word with a group.
  await page.selectOption('#set-way', 'everyWord');
  const cases = [
    {
      what: 'a paragraph over three board lines, its closing text kept',
      text: 'כותרת\nהילדים הלכו לבית הספר בבוקר, ושם למדו על השמש והירח. אחר כך חזרו הביתה לאכול ארוחת צהריים טעימה מאוד עם ההורים.\n^^^\nסוף',
      laidOut: 'כותרת\nהילדים[&] הלכו[&] לבית[&] הספר[&] בבוקר[&], ושם[&] למדו[&] על[&]\nהשמש[&] והירח[&]. אחר[&] כך[&] חזרו[&] הביתה[&] לאכול[&]\nארוחת[&] צהריים[&] טעימה[&] מאוד[&] עם[&] ההורים[&].\n^^^\nסוף',
      words: 21,
    },
    {
      // 17 items fill a board line; their groups take the file line past 80 characters
      what: 'a board line carried on with @',
      text: `כותרת\n${'ו '.repeat(18).trim()}`,
      laidOut: `כותרת\n${'ו[&] '.repeat(16).trim()}\n@ ו[&]\nו[&]`,
      words: 18,
    },
    {
      what: 'a blank line starts a new board line',
      text: 'כותרת\nשלום לכם\n\nלהתראות',
      laidOut: 'כותרת\nשלום[&] לכם[&]\nלהתראות[&]',
      words: 3,
    },
  ];
  for (const c of cases) {
    await test.step(c.what, async () => {
      await page.fill('#source', c.text);
      await expect(page.locator('#layout')).toBeVisible();
      await page.click('#layout');
      expect(await page.inputValue('#source')).toBe(c.laidOut);
      await expect(page.locator('#verdict')).toHaveText(`${c.words} words to find`);
      await expect(page.locator('#warnings')).toBeHidden();
      await expect(page.locator('#layout')).toBeHidden(); // the text is a passage now
    });
  }
});

test('a click on a word of the board hides it or shows it, and offers its likely answers', async ({ page }) => {
  await openWorkshop(page);
  await page.fill('#source', 'כותרת\nהילדים[&] למדו[&] שמונה[&] שעות[&] ולבית[&].');
  await clickWord(page, 'שמונה');
  await expect(page.locator('#word-panel-title')).toContainText('shown');
  await page.locator('#word-panel button', { hasText: 'Hide' }).click();
  expect(await page.inputValue('#source')).toBe('כותרת\nהילדים[&] למדו[&] שמונה[] שעות[&] ולבית[&].');
  await expect(page.locator('#word-panel-title')).toContainText('hidden, to be found');
  // its defective spelling, accepted with one click
  await page.locator('#word-panel button', { hasText: 'Also accept "שמנה"' }).click();
  expect(await page.inputValue('#source')).toBe('כותרת\nהילדים[&] למדו[&] שמונה[שמנה] שעות[&] ולבית[&].');
  // and Ctrl+Z in the text takes it back, as a change typed by hand
  await page.focus('#source');
  await page.keyboard.press('Control+z');
  expect(await page.inputValue('#source')).toBe('כותרת\nהילדים[&] למדו[&] שמונה[] שעות[&] ולבית[&].');

  // a word with prefix letters: each usual split offered as brace parts
  await clickWord(page, 'ולבית');
  await page.locator('#word-panel button', { hasText: 'Hide' }).click();
  await expect(page.locator('#word-panel button', { hasText: 'Split off "ול": ול + בית' })).toBeVisible();
  await expectWordsFromTable(page);
  await page.locator('#word-panel button', { hasText: 'Split off "ו": ו + לבית' }).click();
  expect(await page.inputValue('#source')).toBe('כותרת\nהילדים[&] למדו[&] שמונה[] שעות[&] ולבית[{}{}].');
  // The set shows words, so it is played with only the hidden ones to find:
  // שמונה and the two parts of ולבית.
  await expect(page.locator('#verdict')).toHaveText('3 words to find');
  await expect(page.locator('#word-panel-title')).toContainText('a split word');
});

test('a word of the text is hidden or shown with Ctrl+click', async ({ page }) => {
  await openWorkshop(page);
  await page.fill('#source', 'כותרת\nטוב[&] רע[טובה]');
  // the caret goes where the click is; put it inside רע, then Ctrl+click there
  await page.evaluate(() => {
    const source = document.getElementById('source');
    const at = source.value.indexOf('רע') + 1;
    source.setSelectionRange(at, at);
  });
  await page.locator('#source').dispatchEvent('click', { ctrlKey: true });
  expect(await page.inputValue('#source')).toBe('כותרת\nטוב[&] רע[& טובה]');
  await page.locator('#source').dispatchEvent('click', { ctrlKey: true });
  expect(await page.inputValue('#source')).toBe('כותרת\nטוב[&] רע[טובה]');
});

test('quick actions hide every n-th word, the longer words, or show them all', async ({ page }) => {
  await openWorkshop(page);
  const text = 'כותרת\nאני[&] הולך[&] לבית[&] הספר[&] היום[&] בבוקר[{&}{}].';
  const cases = [
    ['#hide-nth', '#nth', '2', 'כותרת\nאני[&] הולך[] לבית[&] הספר[] היום[&] בבוקר[{&}{}].'],
    ['#hide-longer', '#longer', '3', 'כותרת\nאני[&] הולך[] לבית[] הספר[] היום[] בבוקר[{&}{}].'],
    ['#show-all', null, null, text],
  ];
  for (const [button, input, value, expected] of cases) {
    await test.step(button, async () => {
      await page.fill('#source', button === '#show-all' ? expected.replace(/\[&\]/g, '[]') : text);
      if (input) await page.fill(await control(page, input), value);
      await page.click(await control(page, button));
      expect(await page.inputValue('#source')).toBe(expected);
    });
  }
});
