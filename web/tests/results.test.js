const { test, expect } = require('@playwright/test');
const fs = require('node:fs');
const { cp862Lines, waitForText, press, type, toMenu, playAlone, toReport, waitingOn } = require('./play');

// Reads: a good boy's book.
const books = {
  name: 'books.txt',
  mimeType: 'text/plain',
  buffer: cp862Lines('books', '[]דלי []בוט []רפס', '^^^', 'a good book'),
};

// One game by Dani (typed s b h): the book found, a word bought (which is
// not a word found), then Esc and F1 for the report.
const danisFigures = 'דני: number of words you solved correctly: 1, number of words you got wrong: 0, number of words you bought: 1, '
  + 'number of first letters you bought: 0, number of times you saw the story: 0, your score: 33%';
const booksFigures = 'total words in the passage: 3, total different words in the passage: 3, total exposed words in the passage: 0';
async function playOneGame(page) {
  await toMenu(page, { files: [books], query: '?seed=7&lang=en' });
  await waitForText(page, 'books', { row: 3 });
  await playAlone(page);
  await type(page, 'xpr'); // book
  await press(page, 'Enter');
  await waitingOn(page, 'guessLine');
  await press(page, 'F4'); // a word bought
  await press(page, 'Enter');
  await toReport(page, 'a good book');
}

test('a pupil\'s result reaches the teacher\'s table in another browser, and the CSV keeps its Hebrew', async ({ page, browser }) => {
  await playOneGame(page);
  await page.click('#my-results');
  const items = page.locator('#results-list li');
  await expect(items).toHaveCount(1);
  await expect(items.first()).toContainText('books');
  await expect(items.first()).toContainText(danisFigures);

  // The table: a byte-order mark, then UTF-8 rows a spreadsheet reads.
  const [csv] = await Promise.all([page.waitForEvent('download'), page.click('#results-csv')]);
  const bytes = fs.readFileSync(await csv.path());
  expect([...bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
  const rows = bytes.subarray(3).toString('utf8').trimEnd().split('\r\n');
  expect(rows).toHaveLength(2);
  // Headings and the mode in the page's language; the time local, as a
  // spreadsheet reads a date.
  expect(rows[0]).toBe('date,name,passage,mode,total words in the passage,total different words in the passage,total exposed words in the passage,'
    + 'number of words you solved correctly,number of words you got wrong,number of words you bought,number of first letters you bought,'
    + 'number of times you saw the story,your score,seconds,learner');
  expect(rows[1]).toMatch(/^\d{4}-\d\d-\d\d \d\d:\d\d,דני,books,one player,3,3,0,1,0,1,0,0,33%,\d+,$/);

  await page.click('#results-send');
  // the link is packed after the click: wait for it
  await expect(page.locator('#results-link')).toHaveValue(/\/workshop\.html\?lang=(he|en)#result=[A-Za-z0-9_-]+$/);
  const link = await page.locator('#results-link').inputValue();

  // The teacher, in a browser of their own, pastes a class's messages.
  const teacher = await browser.newContext();
  const desk = await teacher.newPage();
  await desk.goto('workshop.html?lang=en');
  await desk.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await desk.click('#results-view');
  await desk.fill('#class-paste', `Hello teacher, here it is: ${link}\nand again ${link} thanks`);
  await desk.click('#class-read');
  await expect(desk.locator('#class-notice')).toHaveText('1 result added.');
  const table = desk.locator('#class-table');
  await expect(table.locator('tbody th')).toHaveText(['דני']);
  await expect(table.locator('thead th').nth(1)).toHaveText('books (not in the workshop)');
  await expect(table.locator('tbody td span.figures')).toHaveText([booksFigures, danisFigures.replace('דני: ', '')]);
  // Kept: a reload shows the same table.
  await desk.reload();
  await desk.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await desk.click('#results-view');
  await expect(desk.locator('#class-table tbody td span.figures')).toHaveText([booksFigures, danisFigures.replace('דני: ', '')]);
  await teacher.close();
});

test('result links that are damaged, forged or of another version are refused, and names stay text', async ({ page }) => {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  const made = await page.evaluate(async () => {
    const { resultLinkOf } = await import('./shared/results.js');
    const { packed } = await import('./shared/packing.js');
    const one = (name) => ({
      id: `2026-12-25T10:00:00.000Z-${name.length}`, date: '2026-12-25T10:00:00.000Z', seconds: 61, mode: 'onePlayer',
      title: 'a <b>title</b>', check: '0123abcd', wordsToFind: 4,
      players: [{ name, computer: false, found: 3, percentage: '75%', boughtWords: 0, boughtLetters: 1, passageViews: 2 }],
    });
    const good = await resultLinkOf([one('<img src=x onerror=alert(1)>')]);
    const code = good.split('#result=')[1];
    // The check alone changed: the packing is whole, the check does not match.
    const bytes = Uint8Array.from(atob(code.replace(/-/g, '+').replace(/_/g, '/')), (c) => c.charCodeAt(0));
    bytes[0] ^= 1;
    const forged = btoa(String.fromCharCode(...bytes)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
    const enc = new TextEncoder();
    const otherVersion = await packed(enc.encode(JSON.stringify({ v: 2, results: [one('x')] })));
    const notResults = await packed(enc.encode(JSON.stringify({ v: 1, results: [{ id: 1 }] })));
    return { good, forged, otherVersion, notResults, cut: code.slice(0, 20) };
  });
  await page.click('#results-view');
  const cases = [
    [`#result=${made.forged}`, 'its check does not match its text'],
    [`#result=${made.otherVersion}`, 'it was made by another version of the game'],
    [`#result=${made.notResults}`, 'it holds no results'],
  ];
  for (const [link, why] of cases) {
    await page.fill('#class-paste', link);
    await page.click('#class-read');
    await expect(page.locator('#class-notice')).toHaveText(`0 results added. 1 links refused: ${why}.`);
  }
  await expect(page.locator('#class-table')).toBeHidden();

  await page.fill('#class-paste', made.good);
  await page.click('#class-read');
  await expect(page.locator('#class-notice')).toHaveText('1 result added.');
  await expect(page.locator('#class-table tbody th')).toHaveText(['<img src=x onerror=alert(1)>']);
  await expect(page.locator('#class-table thead th').nth(1)).toHaveText('a <b>title</b> (not in the workshop)');
  expect(await page.locator('#class-table img, #class-table b').count()).toBe(0);
});

// Results whose check is good but whose values no game can report: each
// refused with its reason, nothing of the link kept. A case changes the
// result, its pupil's column and its second column.
const impossible = [
  { what: 'more words found than to find', player: { found: 999, percentage: '100%' }, why: 'a result claims 999 words found of 31 to find, which no game can report' },
  { what: 'a share over 100%', player: { found: 31, percentage: '250%' }, why: 'a result claims a share of 250%, over 100%' },
  { what: 'a share that is not found of to find', player: { found: 3, percentage: '75%' }, why: 'a result claims 75%, but 3 of 31 is another share' },
  { what: 'a negative count', player: { found: 3, percentage: '10%', boughtWords: -1 }, why: 'a result holds a negative count' },
  { what: 'a negative guess count', player: { found: 3, percentage: '10%', wrongGuesses: -1 }, why: 'a result holds a negative count' },
  { what: 'more right guesses than words found', player: { found: 3, percentage: '10%', correctGuesses: 4 },
    why: 'a result claims 4 right guesses but only 3 words found, and every right guess uncovers a word at least' },
  { what: 'more looks at the passage than a player has', player: { found: 3, percentage: '10%', passageViews: 4 },
    why: 'a result claims 4 looks at the passage, more than the 3 a player has in a game' },
  { what: 'a computer that bought a word', result: { mode: 'againstComputer' }, player: { found: 3, percentage: '10%' },
    second: { name: '', computer: true, found: 1, percentage: '3%', correctGuesses: 1, boughtWords: 1 },
    why: 'a result gives the computer wrong guesses, purchases or looks at the passage, which it never has' },
  { what: 'a computer that guessed wrong', result: { mode: 'againstComputer' }, player: { found: 3, percentage: '10%' },
    second: { name: '', computer: true, found: 1, percentage: '3%', correctGuesses: 1, wrongGuesses: 1 },
    why: 'a result gives the computer wrong guesses, purchases or looks at the passage, which it never has' },
  { what: 'two players who found more together than to find', result: { mode: 'twoPlayers' }, player: { found: 20, percentage: '65%' },
    second: { name: 'טל', computer: false, found: 12, percentage: '39%' },
    why: 'a result claims 32 words found by its players together of 31 to find, which no game can report' },
  { what: 'more different and exposed words than words', result: { totalWords: 10, differentWords: 8, exposedWords: 3 }, player: { found: 3, percentage: '10%' },
    why: 'a result claims 8 different and 3 exposed words, more than the passage\'s 10 words' },
];
test('result links with impossible values are refused with the reason, and a possible one is taken', async ({ page }) => {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  const links = await page.evaluate(async (cases) => {
    const { resultLinkOf } = await import('./shared/results.js');
    const one = ({ result = {}, player, second }) => ({
      id: '2026-12-25T10:00:00.000Z-x', date: '2026-12-25T10:00:00.000Z', seconds: 61, mode: 'onePlayer',
      title: 'forged', check: '0123abcd', wordsToFind: 31, totalWords: 40, differentWords: 30, exposedWords: 2, browser: 'bforged123', ...result,
      players: [
        { name: 'דנה', computer: false, correctGuesses: 1, wrongGuesses: 0, boughtWords: 0, boughtLetters: 0, passageViews: 0, ...player },
        ...(second ? [{ correctGuesses: 0, wrongGuesses: 0, boughtWords: 0, boughtLetters: 0, passageViews: 0, ...second }] : []),
      ],
    });
    return {
      bad: await Promise.all(cases.map((c) => resultLinkOf([one(c)]))),
      // each figure at the most a game can reach: every word found
      // together, a right guess a word, every look used, the different
      // words all the passage's others
      good: await resultLinkOf([one({
        result: { mode: 'twoPlayers', totalWords: 40, differentWords: 38, exposedWords: 2 },
        player: { found: 3, percentage: '10%', correctGuesses: 3, passageViews: 3 },
        second: { name: 'טל', computer: false, found: 28, percentage: '90%', correctGuesses: 28, wrongGuesses: 5 },
      })]),
    };
  }, impossible);
  await page.click('#results-view');
  for (const [i, { what, why }] of impossible.entries()) {
    await test.step(what, async () => {
      await page.fill('#class-paste', links.bad[i]);
      await page.click('#class-read');
      await expect(page.locator('#class-notice')).toHaveText(`0 results added. 1 links refused: ${why}.`);
    });
  }
  await expect(page.locator('#class-table')).toBeHidden();
  await page.fill('#class-paste', links.good);
  await page.click('#class-read');
  await expect(page.locator('#class-table tbody td span.figures').nth(1)).toHaveText(
    'number of words you solved correctly: 3, number of words you got wrong: 0, number of words you bought: 0, '
    + 'number of first letters you bought: 0, number of times you saw the story: 3, your score: 10%');
});

// Two pupils of one name in two browsers are two rows; one pupil's two
// games on a passage are one cell, the better share; a result of a set's
// passage finds its column by the passage's identity, even when its
// title and check are the passage's no more.
test('the class table tells pupils of one name apart by their browser, and finds a set\'s passage by its identity', async ({ page }) => {
  await page.goto('workshop.html?lang=he');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await page.fill('#source', 'ספרים\nילד[] טוב[] קורא[] ספר[].\n^^^\n');
  const set = await page.evaluate(() => ({ id: window.kestomar.workshop.set.id(), passage: window.kestomar.workshop.set.passages()[0].id }));
  const link = await page.evaluate(async ({ id, passage }) => {
    const { resultLinkOf } = await import('./shared/results.js');
    const game = (browser, n, found, percentage, extra = {}) => ({
      id: `2026-12-25T10:0${n}:00.000Z-${browser}`, date: `2026-12-25T10:0${n}:00.000Z`, seconds: 61, mode: 'onePlayer',
      title: 'כותרת ישנה', check: '0123abcd', wordsToFind: 4, browser, ...extra,
      players: [{ name: 'דנה', computer: false, found, percentage, boughtWords: 0, boughtLetters: 0, passageViews: 0 }],
    });
    const named = { setId: id, passageId: passage };
    return resultLinkOf([game('bfirst1234', 1, 1, '25%', named), game('bfirst1234', 2, 3, '75%', named), game('bsecond123', 3, 2, '50%', named)]);
  }, set);
  await page.click('#results-view');
  await page.fill('#class-paste', link);
  await page.click('#class-read');
  await expect(page.locator('#class-notice')).toHaveText('נוספו 3 תוצאות.');
  const table = page.locator('#class-table');
  await expect(table.locator('thead th')).toHaveText(['תלמיד', 'ספרים (השתנה מאז)']);
  await expect(table.locator('tbody th')).toHaveText(['דנה', 'דנה (2)']);
  await expect(table.locator('tbody td')).toHaveText([/: 75%$/, /: 50%$/]);
});

// The table for spreadsheets in the page's language, its times local.
test('the CSV is in the page\'s language, its mode named, its times local and read as dates', async ({ browser }) => {
  const context = await browser.newContext({ timezoneId: 'Asia/Jerusalem' });
  const page = await context.newPage();
  await page.goto('index.html?lang=he');
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  await page.evaluate(() => localStorage.setItem('kestomar.results', JSON.stringify([{
    id: 'r1', date: '2026-12-25T10:05:00.000Z', seconds: 61, mode: 'againstComputer', eclipse: true,
    title: 'ספרים', check: '0123abcd', wordsToFind: 4, browser: 'bone123456',
    players: [
      { name: 'דנה', computer: false, found: 3, percentage: '75%', boughtWords: 1, boughtLetters: 2, passageViews: 0 },
      { name: '', computer: true, found: 1, percentage: '25%', boughtWords: 0, boughtLetters: 0, passageViews: 0 },
    ],
  }])));
  await page.click('#my-results');
  const [csv] = await Promise.all([page.waitForEvent('download'), page.click('#results-csv')]);
  const rows = fs.readFileSync(await csv.path()).subarray(3).toString('utf8').trimEnd().split('\r\n');
  expect(rows).toEqual([
    // the report's own words; a figure a result kept by an older page lacks is unknown
    'תאריך,שם,קטע,סוג משחק,"סה""כ מלים בקטע","סה""כ מלים שונות בקטע","סה""כ מלים חשופות בקטע",מספר מלים שפתרת נכון,מספר מלים שטעית,'
      + 'מספר מלים שקנית,מספר אותיות ראשונות שקנית,מספר פעמים שראית את הסיפור,ציונך,שניות,לומד בסביבת הלמידה',
    '2026-12-25 12:05,דנה,ספרים,נגד המחשב (מצב ליקוי),לא ידוע,לא ידוע,לא ידוע,לא ידוע,לא ידוע,1,2,0,75%,61,',
  ]);
  await context.close();
});

test.describe('My results on a phone', () => {
  test.use({ hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } });

  test('its buttons and checkbox are a finger high, and a removed result comes back by Undo', async ({ page }) => {
    await playOneGame(page);
    await page.tap('#menu-button'); // the page's controls, folded away on a phone
    await page.tap('#my-results');
    const items = page.locator('#results-list li');
    await expect(items).toHaveCount(1);
    const heights = await page.locator('#results-panel button:visible, #results-panel input:visible').evaluateAll((all) => all.map((e) => [e.id || e.type || e.textContent, e.getBoundingClientRect().height]));
    expect(heights.length).toBeGreaterThanOrEqual(4); // CSV, send, the tick, Remove
    for (const [name, height] of heights) expect(height, name).toBeGreaterThanOrEqual(44);

    await items.first().getByRole('button', { name: 'Remove the result of books' }).tap();
    await expect(items).toHaveCount(0);
    await expect(page.locator('#results-notice')).toHaveText('The result of books was removed.');
    const undo = page.locator('#results-undo');
    await expect(undo).toBeFocused();
    expect((await undo.boundingBox()).height).toBeGreaterThanOrEqual(44);
    await undo.tap();
    await expect(undo).toBeHidden();
    await expect(items).toHaveCount(1);
    await expect(items.first()).toContainText(danisFigures);
    await expect(page.locator('#results-notice')).toHaveText('The result of books is back.');
    // given back to the browser's store, not only to the list shown
    const kept = await page.evaluate(async () => {
      const { ResultStore } = await import('./shared/results.js');
      return new ResultStore().list().length;
    });
    expect(kept).toBe(1);
  });
});
