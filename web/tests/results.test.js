const { test, expect } = require('@playwright/test');
const fs = require('node:fs');
const { cp862Lines, waitForText, press, type, toMenu, playAlone, toReport, guessPrompt } = require('./play');

// Reads: a good boy's book.
const books = {
  name: 'books.txt',
  mimeType: 'text/plain',
  buffer: cp862Lines('books', '[]דלי []בוט []רפס', '^^^', 'a good book'),
};

// One game by Dani (typed s b h): the book found, a word bought (which is
// not a word found), then Esc and F1 for the report.
async function playOneGame(page) {
  await toMenu(page, { files: [books], query: '?seed=7&lang=en' });
  await waitForText(page, 'books', { row: 3 });
  await playAlone(page);
  await type(page, 'xpr'); // book
  await press(page, 'Enter');
  await waitForText(page, guessPrompt, { row: 24 });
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
  await expect(items.first()).toContainText('דני: 1 of 3 (33%), words bought: 1, letters bought: 0');

  // The table: a byte-order mark, then UTF-8 rows a spreadsheet reads.
  const [csv] = await Promise.all([page.waitForEvent('download'), page.click('#results-csv')]);
  const bytes = fs.readFileSync(await csv.path());
  expect([...bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
  const rows = bytes.subarray(3).toString('utf8').trimEnd().split('\r\n');
  expect(rows).toHaveLength(2);
  // Headings and the mode in the page's language; the time local, as a
  // spreadsheet reads a date.
  expect(rows[0]).toBe('date,name,passage,mode,found,words to find,share,words bought,letters bought,passage views,seconds,learner');
  expect(rows[1]).toMatch(/^\d{4}-\d\d-\d\d \d\d:\d\d,דני,books,one player,1,3,33%,1,0,0,\d+,$/);

  await page.click('#results-send');
  // the link is packed after the click: wait for it
  await expect(page.locator('#results-link')).toHaveValue(/\/workshop\.html#result=[A-Za-z0-9_-]+$/);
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
  await expect(table.locator('tbody td')).toHaveText(['33% · words bought: 1, letters: 0']);
  // Kept: a reload shows the same table.
  await desk.reload();
  await desk.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await desk.click('#results-view');
  await expect(desk.locator('#class-table tbody td')).toHaveText(['33% · words bought: 1, letters: 0']);
  await teacher.close();
});

test('result links that are damaged, forged or of another version are refused, and names stay text', async ({ page }) => {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  const made = await page.evaluate(async () => {
    const { resultLinkOf } = await import('./results.js');
    const { packed } = await import('./packing.js');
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
