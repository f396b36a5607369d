// The pages for players with a screen reader: the screen told as text in
// reading order (the menu as a list with the bar's place, the board's
// hidden words, the title screen's screens without its decoration, the
// display options as two lists, no rule rows or invisible text, the
// passage view's time), the key buttons named in words, no violations that
// axe finds on either page, and the high-contrast switch.
const fs = require('node:fs');
const path = require('node:path');
const { test, expect } = require('@playwright/test');
const { contrast, noViolations, cp862Lines, screen, press, type, openGame, toMenu, playAlone, passTo, waitingOn, waitForText, toReport } = require('./play');

// Lines as the cells hold them, and as the mirror tells them: a screen line
// read from the right with its Latin runs from the left, a board line with
// its hidden words, a final text's line by its first letter.
const toldLines = [
  ['screen', "  2 'סמ ףד      ", "דף מס' 2"],
  ['screen', '                (א המר) התיבה רזחש בלכה ', 'הכלב שחזר הביתה (רמה א)'],
  ['screen', 'F1-תוארוה F2-עטקל F3-תוא וא F4-הלמ תולגל', 'לגלות מלה-F4 או אות-F3 לקטע-F2 הוראות-F1'],
  ['screen', '  Tom Sawyer :םש ', 'שם: Tom Sawyer'],
  ['screen', '║ר║      ?ךמש המ !םולש  ║ל║', 'ל שלום! מה שמך? ר'],
  ['screen', ' 0%:ינד   המר) התיבה רזחש בלכה ', 'הכלב שחזר הביתה (רמה דני:0%'],
  ['board', '  xxxxx ,xxxx  .xxxx xxxx xxא', '[first letter א, 3 letters] [hidden, 4 letters] [hidden, 4 letters]. [hidden, 4 letters], [hidden, 5 letters]'],
  ['final', 'mistake in file broken.txt in line 1 in word []גב ]', 'mistake in file broken.txt in line 1 in word []בג ]'],
  ['final', 'Mistake in file גבא', 'Mistake in file אבג'],
  ['final', '  !םולש  ', 'שלום!'],
];

test('screen lines read in reading order by the core\'s layout, hidden words told', async ({ page }) => {
  await toMenu(page, { query: '?lang=en' });
  const told = await page.evaluate(async (lines) => {
    const m = await import('./shared/mirror.js');
    const { readingOrderOf } = await import('./shared/core.js');
    const order = (line, byFirstLetter) => readingOrderOf(window.kestomar.module(), line, byFirstLetter);
    const tell = {
      screen: (line) => m.readingOrder(line, order),
      board: (line) => m.boardLineWords(m.readingOrder(line, order, { masks: true })),
      final: (line) => m.finalLineInReadingOrder(line, order),
    };
    return lines.map(([kind, line]) => tell[kind](line));
  }, toldLines);
  expect(told).toEqual(toldLines.map(([, , expected]) => expected));
});

test('the mirror tells the menu with the bar, then the game board', async ({ page }) => {
  await toMenu(page, { query: '?lang=en&seed=5' });
  const mirror = page.locator('#mirror');
  await expect(mirror).toHaveAttribute('dir', 'rtl');
  // The titles as a list, the first under the bar.
  await expect(mirror.getByRole('list', { name: 'List of passages' })).toBeAttached();
  await expect(mirror.locator('li[aria-current="true"]')).toHaveText('הכלב שחזר (רמה א) (chosen, 1 of 19)');
  await press(page, 'ArrowDown');
  await expect(mirror.locator('li[aria-current="true"]')).toHaveText(/^השועל והעורב \(רמה א\) \(chosen, 2 of 19\)$/);
  await expect(mirror.locator('.mirror-news')).toHaveText('השועל והעורב (רמה א)');

  await press(page, 'ArrowUp');
  await playAlone(page);
  await expect(mirror.getByRole('list', { name: 'Lines of the passage' })).toBeAttached();
  const snapshot = await mirror.ariaSnapshot();
  // The title, the board's first line as hidden words, the guess line.
  expect(snapshot).toContain('heading "הכלב שחזר (רמה א) דני:0%" [level=2]');
  expect(snapshot).toContain('list "Lines of the passage"');
  expect(snapshot).toContain('listitem: "[hidden, 4 letters] [hidden, 3 letters] [hidden, 3 letters] [hidden, 3 letters] [hidden, 4 letters] [hidden, 4 letters]."');
  await expect(mirror.locator('.mirror-news')).toHaveText('נחש מלה: לצאת-Esc');
  // Every board line the screen shows is in the mirror, one item each.
  const boardRows = (await screen(page)).rows.slice(2, 22).filter((r) => r.text.trim()).length;
  await expect(mirror.locator('ol > li')).toHaveCount(boardRows);
});

test('an ending\'s final text is told in the mirror, the page\'s copy as stored hidden from readers', async ({ page }) => {
  const broken = cp862Lines('broken', '[]בג ]]א[', '^^^');
  await toMenu(page, { files: [{ name: 'broken.txt', mimeType: 'text/plain', buffer: broken }], query: '?lang=en' });
  await press(page, 'Enter');
  await press(page, 'k');
  await expect(page.locator('#ending')).toBeVisible();
  await expect(page.locator('#final-text')).toHaveAttribute('aria-hidden', 'true');
  // The report's word in reading order, its letters as the author wrote them.
  await expect(page.locator('#mirror .mirror-screen')).toContainText('mistake in file broken.txt in line 1 in word []גב ]');
  await expect(page.locator('#mirror .mirror-screen')).toContainText('duplicate ]');
  // The goodbye screen: its frames are no words.
  await page.click('#new-run');
  await passTo(page, 'menu');
  await press(page, 'Escape');
  await expect(page.locator('#ending')).toBeVisible();
  const told = await page.locator('#mirror .mirror-screen p').allTextContents();
  expect(told.length).toBeGreaterThan(0);
  expect(told.join('')).not.toMatch(/[\u2500-\u259f]/);
});

test('key buttons are named in words, in the page\'s language', async ({ page }) => {
  for (const [lang, names] of [['en', ['Backspace', 'Left arrow', 'Up arrow']], ['he', ['מחיקה אחורה', 'חץ שמאלה', 'חץ למעלה']]]) {
    await page.goto(`/?lang=${lang}`);
    await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
    for (const name of names) await expect(page.getByRole('button', { name, exact: true })).toBeAttached();
  }
  // the function keys and Esc: the key's name, then what it does in the game
  for (const [lang, named] of [['en', [['F1', 'F1 Instructions'], ['F3', 'F3 Buy a letter'], ['F4', 'F4 Buy a word'], ['Escape', 'Esc Leave / back']]], ['he', [['F2', 'F2 הצצה בקטע'], ['F10', 'F10 יציאה מהתוכנית']]]]) {
    await page.goto(`/?lang=${lang}`);
    await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
    for (const [key, name] of named) await expect(page.locator(`#keys button[data-key="${key}"]`)).toHaveAccessibleName(name);
  }
});

test('axe finds no violations on the game page, at the menu and in a game', async ({ page }) => {
  await toMenu(page, { query: '?lang=en' });
  await noViolations(page);
  await playAlone(page);
  await noViolations(page);
});

test('axe finds no violations on the workshop', async ({ page }) => {
  await page.goto('/workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await noViolations(page);
});

test('the high-contrast switch paints every text of the screens at 4.5:1, and is kept', async ({ page }) => {
  await toMenu(page, { query: '?lang=en' });
  const attributesShown = async () => [...new Set((await screen(page)).rows.flatMap((r) => r.attributes))];
  const paint = (attributes) => page.evaluate((list) => list.map((a) => ({ a, ...window.kestomar.colours(a) })), attributes);
  const shownAtMenu = await attributesShown();
  // The game's own colours by default: some of them under 4.5:1.
  const usual = await paint(shownAtMenu);
  expect(usual.some(({ foreground, background }) => foreground !== background && contrast(foreground, background) < 4.5)).toBe(true);

  await page.getByRole('checkbox', { name: 'High contrast' }).check();
  await page.locator('#screen').click(); // the keys go back to the game
  await playAlone(page);
  const shown = [...new Set([...shownAtMenu, ...(await attributesShown())])];
  for (const { a, foreground, background } of await paint(shown)) {
    // Text in its own background's colour is meant to be unseen.
    if ((a & 15) === ((a >> 4) & 7)) expect(foreground).toBe(background);
    else expect(contrast(foreground, background), `attribute ${a}`).toBeGreaterThanOrEqual(4.5);
  }
  // The canvas is painted so: an empty cell of the board has the board's background.
  const boardAttribute = (await screen(page)).rows[15].attributes[20];
  const { background } = (await paint([boardAttribute]))[0];
  await expect.poll(() => page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const [r, g, b] = canvas.getContext('2d').getImageData(Math.floor(canvas.width / 2), Math.floor((canvas.height * 15.5) / 25), 1, 1).data;
    return `#${[r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('')}`;
  })).toBe(background);

  // The ending's final text, which the page shows beside the last screen,
  // in the colours the screen paints its pieces' attributes in.
  await press(page, 'Escape');
  await press(page, 'F10');
  await expect(page.locator('#ending')).toBeVisible();
  const hex = (rgb) => `#${rgb.match(/\d+/g).slice(0, 3).map((v) => Number(v).toString(16).padStart(2, '0')).join('')}`;
  const pieces = await page.locator('#final-text > *').evaluateAll((all) => all.map((e) => ({
    a: Number(e.dataset.attribute), foreground: getComputedStyle(e).color, background: getComputedStyle(e).backgroundColor,
  })));
  expect(pieces.length).toBeGreaterThan(0);
  for (const piece of pieces) {
    const [painted] = await paint([piece.a]);
    expect([hex(piece.foreground), hex(piece.background)], `attribute ${piece.a}`).toEqual([painted.foreground, painted.background]);
  }

  await page.reload();
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  await expect(page.locator('#contrast')).toBeChecked();
});

// Reads: a good boy's book. Storage order, as the screen shows it.
const books = { name: 'books.txt', mimeType: 'text/plain', buffer: cp862Lines('books', '[]דלי []בוט []רפס', '^^^', 'a good book') };

test('the live region names the buying cursor\'s word, a right guess\'s words and the report\'s figures', async ({ page }) => {
  await toMenu(page, { files: [books], query: '?lang=en&seed=7' });
  await waitForText(page, 'books', { row: 3 });
  await playAlone(page);
  const news = page.locator('#mirror .mirror-news');
  // a wrong guess uncovers nothing; a right one says which word
  await type(page, 'tct');
  await press(page, 'Enter');
  await waitingOn(page, 'guessLine');
  await expect(news).not.toContainText('Uncovered');
  await type(page, 'xpr'); // book, typed in reading order
  await press(page, 'Enter');
  await expect(news).toContainText('Uncovered 1 word: ספר.');
  // F4: the cursor's first place drawn at random, then each word it moves to
  await waitingOn(page, 'guessLine');
  await press(page, 'F4');
  await waitingOn(page, 'buying');
  await expect(news).toHaveText('The cursor is on: [hidden, 3 letters] (the cursor\'s first place is drawn at random)');
  const first = (await page.evaluate(() => window.kestomar.shown())).chosen;
  await press(page, 'ArrowLeft');
  await expect.poll(async () => (await waitingOn(page, 'buying')).chosen).not.toBe(first);
  await expect(news).toHaveText('The cursor is on: [hidden, 3 letters]');
  // Enter buys it: uncovered, by its letters
  await press(page, 'Enter');
  await expect(news).toContainText(/^Uncovered 1 word: (ילד|טוב)\./);
  // the report's figures, from the report's own columns (a bought word is not solved)
  const report = await toReport(page, 'a good book');
  const c = report.report[0];
  expect([c.found, c.correctGuesses, c.wrongGuesses, c.boughtWords]).toEqual([1, 1, 1, 1]);
  // each figure under the report's own name, the passage's counts first, as the report writes them
  await expect(news).toHaveText(`total words in the passage: ${report.totalWords}, `
    + `total different words in the passage: ${report.differentWords}, total exposed words in the passage: ${report.exposedWords} `
    + `דני: number of words you solved correctly: 1, number of words you got wrong: 1, number of words you bought: 1, `
    + `number of first letters you bought: 0, number of times you saw the story: 0, your score: ${c.percentage}`);
});

// A screen of rows for describeScreen: each row given as its cells and
// attributes (one for the whole row, or one a cell), the rest blank.
const fixtureRows = [
  { cells: '='.repeat(40), attribute: 0x70, told: false }, // the rule under a title
  { cells: '  ---- ----  ~~~~ ', attribute: 0x70, told: false },
  { cells: '╔════╗', attribute: 0x7f, told: false }, // a frame
  { cells: ' = 3 = ', attribute: 0x70, told: true, as: '= 3 =' }, // a digit among the rule characters
  { cells: ' hello ', attribute: 0x77, told: false }, // light grey on light grey
  { cells: ' hello ', attribute: 0x70, told: true, as: 'hello' },
  { cells: ' shown hidden ', attributes: [...Array(7).fill(0x71), ...Array(7).fill(0x77)], told: true, as: 'shown' },
  { cells: ' blinking ', attribute: 0x8f, told: true, as: 'blinking' }, // white on black, blinking
];

test('rows of rule characters and text in its own background\'s colour are not told', async ({ page }) => {
  await toMenu(page, { query: '?lang=en' });
  const told = await page.evaluate(async (rows) => {
    const m = await import('./shared/mirror.js');
    const { readingOrderOf } = await import('./shared/core.js');
    const order = (line, byFirstLetter) => readingOrderOf(window.kestomar.module(), line, byFirstLetter);
    const screenRows = Array.from({ length: 25 }, (_, r) => {
      const row = rows[r];
      if (!row) return { text: ' '.repeat(40), attributes: Array(40).fill(0x70) };
      const text = row.cells.padEnd(40);
      const attributes = Array.from(text, (_, i) => row.attributes?.[i] ?? row.attribute ?? 0x70);
      return { text, attributes };
    });
    return m.describeScreen({ columns: 40, rows: screenRows, cursor: { row: 1, column: 1 } }, { screen: 'report', waiting: 'key', items: [] }, order);
  }, fixtureRows);
  expect(told).toEqual({ kind: 'lines', lines: fixtureRows.filter((r) => r.told).map((r) => r.as) });
});

// The lines of a bundled screen file that show words (its dividing line
// and its blank lines apart), counted from the file itself.
function wordedLines(name) {
  const bytes = fs.readFileSync(path.join(__dirname, '..', '..', 'data', name));
  return bytes.toString('latin1').split(/\r\n?/).filter((l) => !l.includes('^^') && /[\x80-\x9a0-9A-Za-z]/.test(l)).length;
}

// The title word the title screen repeats around its frames, in reading
// order, a few of its letters on a row of their own, and a letter of its
// columns beside the frame at either end of a line.
const titleDecoration = /תמרלוני|^[א-ת](\s+[א-ת])*$|^[א-ת] | [א-ת]$/;

for (const [lang, region] of [['he', 'המסך בטקסט'], ['en', 'The screen as text']]) {
  test(`the instructions, the mode choice and the names are told without the title screen around them (${lang})`, async ({ page }) => {
    await openGame(page, `?lang=${lang}&seed=3`);
    const mirror = page.getByRole('region', { name: region });
    const told = mirror.locator('.mirror-screen p');
    await passTo(page, 'instructions');
    // the instructions' own lines, inside the frame and below it, and no more
    await expect(told).toHaveCount(wordedLines('scr1'));
    await expect(told.first()).toHaveText('הוראות המשחק');
    await expect(told.last()).toHaveText('הקישו על מקש כלשהו');
    for (const line of await told.allTextContents()) expect(line).not.toMatch(titleDecoration);

    await passTo(page, 'menu');
    await page.keyboard.press('Enter');
    await waitingOn(page, 'previewQuestion');
    await page.keyboard.press('k');
    await waitingOn(page, 'modeChoice');
    await expect(told).toHaveText([
      'איך משחקים הפעם?', '1 - שחקן אחד', '2 - שני שחקנים, בתורות', '3 - שחקן מול המחשב',
      'הקישו על הספרה המתאימה.', 'בשני שחקנים כל ניחוש מעביר את', 'התור, וגם קניית מילה שלמה.',
    ]);

    // Two players: the second prompt, drawn in the background's colour,
    // is told once the first name is in and it is shown.
    await page.keyboard.press('2');
    await waitingOn(page, 'names');
    await type(page, 'sbh');
    await expect(mirror.locator('.mirror-news')).toHaveText(/^דני/);
    await expect(told.first()).toHaveText('שני שחקנים');
    await expect(told).toContainText(['שחקן ראשון, מה שמך?']);
    await expect(told.filter({ hasText: 'שחקן שני' })).toHaveCount(0);
    for (const line of await told.allTextContents()) expect(line).not.toMatch(titleDecoration);
    await press(page, 'Enter');
    await expect.poll(async () => (await page.evaluate(() => window.kestomar.shown())).chosen).toBe(2);
    await expect(told.filter({ hasText: 'שחקן שני, עכשיו תורך:' })).toHaveCount(1);
  });

  test(`the display options are told as two lists, the cursor's option marked (${lang})`, async ({ page }) => {
    const words = {
      he: { shown: 'מוצגות מראש', hidden: 'מוסתרות', cursor: '(הסמן כאן)', none: 'מוצגות מראש: אין' },
      en: { shown: 'Shown from the start', hidden: 'Hidden', cursor: '(the cursor is here)', none: 'Shown from the start: none' },
    }[lang];
    await toMenu(page, { query: `?E&lang=${lang}&seed=3` });
    await page.keyboard.press('Enter');
    await waitingOn(page, 'previewQuestion');
    await page.keyboard.press('k');
    await waitingOn(page, 'displayOptions');
    const mirror = page.getByRole('region', { name: region });
    const news = mirror.locator('.mirror-news');
    const shownList = mirror.getByRole('list', { name: words.shown, exact: true });
    const hiddenList = mirror.getByRole('list', { name: words.hidden, exact: true });
    const names = ['שמות עצם', 'פעלים', 'שמות תואר', 'שמות פרטיים', 'מספרים'];
    // every option hidden, the first under the cursor
    await expect(hiddenList.getByRole('listitem')).toHaveText([`${names[0]} ${words.cursor}`, ...names.slice(1)]);
    await expect(shownList).toHaveCount(0);
    await expect(mirror.locator('.mirror-screen > p', { hasText: words.none })).toHaveCount(1);
    await expect(news).toHaveText(`${names[0]}: ${words.hidden}`);
    // no line of the screen holds the columns' cells, nor the title's rule of "="
    const lines = await mirror.locator('.mirror-screen > p').allTextContents();
    expect(lines.length).toBeGreaterThan(3);
    for (const line of lines) {
      for (const name of names) expect(line).not.toContain(name);
      expect(line).not.toMatch(/^[=\s]+$/);
    }

    // the second option shown: it moves to the other list, the cursor with it
    await page.keyboard.press('ArrowDown');
    await waitingOn(page, 'displayOptions');
    await page.keyboard.press('Enter');
    await expect(shownList.getByRole('listitem')).toHaveText([`${names[1]} ${words.cursor}`]);
    await expect(hiddenList.getByRole('listitem')).toHaveText([names[0], ...names.slice(2)]);
    await expect(news).toHaveText(`${names[1]}: ${words.shown}`);
    // a third shown refused: the screen's refusal follows the cursor's option
    await waitingOn(page, 'displayOptions');
    await page.keyboard.press('ArrowDown');
    await waitingOn(page, 'displayOptions');
    await page.keyboard.press('Enter');
    await expect(news).toHaveText(`${names[2]}: ${words.hidden} אפשר לבחור רק אפשרות אחת בלבד`);
    await expect(shownList.getByRole('listitem')).toHaveText([names[1]]);
    await expect(hiddenList.locator('li[aria-current="true"]')).toHaveText(`${names[2]} ${words.cursor}`);
  });

  test(`the passage view in play says how long it stays, the preview does not (${lang})`, async ({ page }) => {
    const stays = {
      he: 'הקטע מוצג עד 4.5 שניות; כל מקש מחזיר למשחק מוקדם יותר.',
      en: 'The passage stays up to 4.5 seconds; any key goes back to the game sooner.',
    }[lang];
    await toMenu(page, { query: `?lang=${lang}&seed=3` });
    const mirror = page.getByRole('region', { name: region });
    const told = mirror.locator('.mirror-screen p');
    // the preview before the game waits for a key: no time told
    await page.keyboard.press('Enter');
    await waitingOn(page, 'previewQuestion');
    await page.keyboard.press('f');
    await waitingOn(page, 'modeChoice');
    await page.keyboard.press('1');
    await waitingOn(page, 'passageView');
    await expect(told.first()).toHaveText('שם הקטע : הכלב שחזר (רמה א)');
    await expect(told.filter({ hasText: stays })).toHaveCount(0);
    await page.keyboard.press(' ');
    await type(page, 'sbh');
    await press(page, 'Enter');
    await waitingOn(page, 'guessLine');
    // F2 in play: the time first, then the passage, its rows of "=" left out
    await page.keyboard.press('F2');
    await expect(told.first()).toHaveText(stays);
    await expect(mirror.locator('.mirror-news')).toHaveText(stays);
    await expect(told.nth(1)).toHaveText('שם הקטע : הכלב שחזר (רמה א)');
    await expect(told.last()).toHaveText('הקש מקש כלשהו כדי להמשיך');
    const rows = (await screen(page)).rows.map((r) => r.text);
    expect(rows[1]).toBe('='.repeat(40));
    const boardLines = rows.slice(2, 22).filter((t) => t.trim()).length;
    await expect(told).toHaveCount(1 + 1 + boardLines + 1);
    for (const line of await told.allTextContents()) expect(line).not.toMatch(/=/);
    await press(page, ' ');
    await waitingOn(page, 'guessLine');
    await expect(mirror.getByRole('list', { name: lang === 'he' ? 'שורות הקטע' : 'Lines of the passage' })).toBeAttached();
  });
}
