// The figures of the end-of-game report, as the report's description gives
// them, are the figures My results, its CSV and the class table show, each
// under the report's own name and in the report's order; in Hebrew those
// names are the very words on the report's screen. A result an older page
// kept, without some of the figures, shows those as unknown.
const { test, expect } = require('@playwright/test');
const fs = require('node:fs');
const { cp862Lines, screen, waitForText, waitingOn, press, type, toMenu, playAlone, toReport } = require('./play');

// Reads: a book, a boy, good, a book: the book twice, so that one right
// guess uncovers two words.
const books = {
  name: 'books.txt',
  mimeType: 'text/plain',
  buffer: cp862Lines('books', '[]רפס []דלי []בוט []רפס', '^^^', 'a good book'),
};

const passageNames = ['totalWords', 'differentWords', 'exposedWords'];
const columnNames = ['correctGuesses', 'wrongGuesses', 'boughtWords', 'boughtLetters', 'passageViews', 'score'];

// A wrong guess, a right one that uncovers the book twice, a look at the
// passage, a first letter and a word bought, then the report: resolves
// with its description.
async function playToReport(page, lang) {
  await toMenu(page, { files: [books], query: `?seed=7&lang=${lang}` });
  await waitForText(page, 'books', { row: 3 });
  await playAlone(page); // Dani
  for (const guess of ['tct', 'xpr']) { // not in the passage; book
    await waitingOn(page, 'guessLine');
    await type(page, guess);
    await press(page, 'Enter');
  }
  await waitingOn(page, 'guessLine');
  await press(page, 'F2'); // the passage, until its time is up
  await waitingOn(page, 'guessLine');
  await press(page, 'F3');
  await press(page, 'Enter');
  await waitingOn(page, 'guessLine');
  await press(page, 'F4');
  await press(page, 'Enter');
  return toReport(page, 'a good book');
}

// The figures of the description, each with its name in the page's language.
async function namedFigures(page, shown) {
  const column = shown.report[0];
  const values = [
    ...passageNames.map((name) => [name, shown[name]]),
    ...columnNames.map((name) => [name, name === 'score' ? column.percentage : column[name]]),
  ];
  return page.evaluate(async (figures) => {
    const { text } = await import('./shared/language.js');
    return figures.map(([name, value]) => ({ key: name, name: text(`figures.${name}`), value: String(value) }));
  }, values);
}

// A CSV row's fields, a quoted field unquoted (a name with a quote mark,
// as the Hebrew abbreviation for total has, is quoted).
function csvFields(row) {
  const fields = [];
  const field = /("(?:[^"]|"")*"|[^,"]*)(,|$)/y;
  for (let m = field.exec(row); m; m = m[2] ? field.exec(row) : null) {
    fields.push(m[1].startsWith('"') ? m[1].slice(1, -1).replace(/""/g, '"') : m[1]);
  }
  return fields;
}

const said = (figures) => figures.map((f) => `${f.name}: ${f.value}`).join(', ');

for (const lang of ['he', 'en']) {
  test(`the report's figures are My results', the CSV's and the class table's, under the report's names (${lang})`, async ({ page, browser }) => {
    const shown = await playToReport(page, lang);
    // a game whose right guesses are not its words found: one guess, two words
    expect(shown.report[0].correctGuesses).toBe(1);
    expect(shown.report[0].found).toBe(2);
    const figures = await namedFigures(page, shown);
    const ofPassage = figures.slice(0, passageNames.length);
    const ofColumn = figures.slice(passageNames.length);

    if (lang === 'he') {
      // Each Hebrew name is written on the report's screen: in screen order
      // there, its letters the other way round, the blanks that align the
      // columns longer.
      const rows = (await screen(page)).rows.map((r) => r.text.replace(/ +/g, ' '));
      for (const f of figures) {
        expect(rows.some((r) => r.includes([...f.name].reverse().join(''))), f.name).toBe(true);
      }
    }

    // My results: the title, then the passage's figures, then the column's.
    await page.click('#my-results');
    const lines = page.locator('#results-list li').first().locator('span.figures');
    await expect(lines).toHaveCount(3);
    await expect(lines.nth(1)).toHaveText(said(ofPassage));
    await expect(lines.nth(2)).toHaveText(`דני: ${said(ofColumn)}`);

    // The CSV: the same names as headings, the same values below them.
    const [csv] = await Promise.all([page.waitForEvent('download'), page.click('#results-csv')]);
    const [headings, row] = fs.readFileSync(await csv.path()).subarray(3).toString('utf8').trimEnd().split('\r\n').map(csvFields);
    const at = headings.indexOf(figures[0].name);
    expect(at).toBeGreaterThan(0);
    expect(headings.slice(at, at + figures.length)).toEqual(figures.map((f) => f.name));
    expect(row.slice(at, at + figures.length)).toEqual(figures.map((f) => f.value));

    // The class table, fed the result link in a teacher's own browser.
    await page.click('#results-send');
    await expect(page.locator('#results-link')).toHaveValue(/#result=/);
    const link = await page.locator('#results-link').inputValue();
    const teacher = await browser.newContext();
    const desk = await teacher.newPage();
    await desk.goto(`workshop.html?lang=${lang}`);
    await desk.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
    await desk.click('#results-view');
    await desk.fill('#class-paste', link);
    await desk.click('#class-read');
    const cell = desk.locator('#class-table tbody td span.figures');
    await expect(cell).toHaveText([said(ofPassage), said(ofColumn)]);
    await teacher.close();
  });
}

// A result kept, or sent, by a page that knew only the words found, the
// purchases and the looks at the passage.
const older = {
  id: 'r-old', date: '2026-12-25T10:00:00.000Z', seconds: 61, mode: 'onePlayer',
  title: 'ספרים', check: '0123abcd', wordsToFind: 4, browser: 'bolder1234',
  players: [{ name: 'דנה', computer: false, found: 3, percentage: '75%', boughtWords: 1, boughtLetters: 2, passageViews: 1 }],
};

test('an older result shows the figures it lacks as unknown, in My results, the CSV and the class table', async ({ page }) => {
  await page.addInitScript((r) => {
    if (!sessionStorage.getItem('seeded')) {
      localStorage.setItem('kestomar.results', JSON.stringify([r]));
      sessionStorage.setItem('seeded', '1');
    }
  }, older);
  await page.goto('index.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  await page.click('#my-results');
  const passage = 'total words in the passage: unknown, total different words in the passage: unknown, total exposed words in the passage: unknown';
  const column = 'number of words you solved correctly: unknown, number of words you got wrong: unknown, number of words you bought: 1, '
    + 'number of first letters you bought: 2, number of times you saw the story: 1, your score: 75%';
  const lines = page.locator('#results-list li span.figures');
  await expect(lines).toHaveText([/^ספרים — /, passage, `דנה: ${column}`]);

  const [csv] = await Promise.all([page.waitForEvent('download'), page.click('#results-csv')]);
  const row = fs.readFileSync(await csv.path()).subarray(3).toString('utf8').trimEnd().split('\r\n')[1];
  expect(row).toMatch(/^[^,]+,דנה,ספרים,one player,unknown,unknown,unknown,unknown,unknown,1,2,1,75%,61,$/);

  // the same result read from a link an older page made
  const link = await page.evaluate(async (r) => (await import('./shared/results.js')).resultLinkOf([r]), older);
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await page.click('#results-view');
  await page.fill('#class-paste', link);
  await page.click('#class-read');
  await expect(page.locator('#class-notice')).toHaveText('1 result added.');
  await expect(page.locator('#class-table tbody td span.figures')).toHaveText([passage, column]);
});
