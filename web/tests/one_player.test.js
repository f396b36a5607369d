const { test, expect } = require('@playwright/test');
const { cp862Lines, screen, row, waitForText, press, type, toMenu, playAlone, toReport, waitingOn } = require('./play');

// Reads: a good boy's book. Storage order, as the screen shows it.
const books = {
  name: 'books.txt',
  mimeType: 'text/plain',
  buffer: cp862Lines('books', '[]דלי []בוט []רפס', '^^^', 'a good book'),
};

async function guess(page, keys) {
  await waitingOn(page, 'guessLine');
  await type(page, keys);
  await press(page, 'Enter');
}

test('a one-player game on an own passage: guesses, F2, F3, F4 and the report', async ({ page }) => {
  await toMenu(page, { files: [books], query: '?seed=7' });
  await waitForText(page, 'books', { row: 3 });
  await playAlone(page); // Dani, one player, no preview
  await waitForText(page, 'xxx xxx xxx', { row: 3 });

  await guess(page, 'tct'); // not in the passage
  await guess(page, 'xpr'); // book, typed in reading order
  await waitForText(page, 'רפס', { row: 3 });
  const found = (await screen(page)).rows[2];
  const at = found.text.indexOf('רפס');
  // Blinking white while announced, then steady white.
  await expect.poll(async () => (await screen(page)).rows[2].attributes[at]).toBe(0x7f);

  // F2 shows the whole passage; any key brings the game back.
  await waitingOn(page, 'guessLine');
  await press(page, 'F2');
  await waitForText(page, 'דלי');
  await press(page, ' ');
  await waitingOn(page, 'guessLine');
  expect(await row(page, 3)).toContain('xxx');

  await press(page, 'F3'); // a first letter
  await press(page, 'Enter');
  await waitingOn(page, 'guessLine');
  await press(page, 'F4'); // a whole word
  await press(page, 'Enter');

  // Esc, then F1 for a new game: the report of this one.
  await toReport(page, 'a good book');
  const report = await screen(page);
  const count = (r) => report.rows[r - 1].text.slice(1, 4);
  expect(count(12)).toBe('  1'); // words guessed
  expect(count(14)).toBe('  1'); // wrong guesses
  expect(count(16)).toBe('  1'); // words bought
  expect(count(18)).toBe('  1'); // first letters bought
  expect(count(20)).toBe('  1'); // passage views
  await page.screenshot({ path: 'test-results/report.png' });
});
