// The results' data on their way from a pupil's game to the teacher's
// table: the CSV's fields, the result links the workshop reads, what My
// results keeps and sends, and how the class table picks and places a
// pupil's best share.
const { test, expect } = require('@playwright/test');
const fs = require('node:fs');
const { cp862Lines, waitForText, waitingOn, press, type, toMenu, playAlone, toReport } = require('./play');

// A result as the page keeps it; over holds what a case changes. A
// column's right guesses are at most its words found, as in a game, and
// the computer has no wrong guess.
function resultOf(over = {}, players = [{}]) {
  return {
    id: `r-${over.date ?? '2026-12-25T10:00:00.000Z'}`, date: '2026-12-25T10:00:00.000Z', seconds: 61, mode: 'onePlayer',
    title: 'ספרים', check: '0123abcd', wordsToFind: 4, totalWords: 5, differentWords: 4, exposedWords: 1, browser: 'bpupil1234', ...over,
    players: players.map((p) => ({
      name: 'דנה', computer: false, found: 3, percentage: '75%', correctGuesses: Math.min(2, p.found ?? 3), wrongGuesses: p.computer ? 0 : 1,
      boughtWords: 0, boughtLetters: 0, passageViews: 0, ...p,
    })),
  };
}

async function openWorkshop(page) {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
}

// The CSV's rows after its headings, each as its fields' text.
async function csvRows(page, results) {
  const bytes = await page.evaluate(async (rs) => [...(await import('./shared/results.js')).resultsCsv(rs)], results);
  return Buffer.from(bytes).subarray(3).toString('utf8').split('\r\n').slice(1, -1);
}

// A field a spreadsheet would run as a formula starts with an apostrophe;
// a field with a quote, a comma or a line break is quoted, every quote in
// it doubled.
const csvFields = [
  ['=SUM(A1:A9)', "'=SUM(A1:A9)"],
  ['+972501234567', "'+972501234567"],
  ['-2+3', "'-2+3"],
  ['@SUM(A1)', "'@SUM(A1)"],
  ['\t=1+1', "'\t=1+1"],
  ['\r=1+1', `"'\r=1+1"`],
  [' =1+1', "' =1+1"],
  ['a "b" and "c"', '"a ""b"" and ""c"""'],
  ['"', '""""'],
  ['דנה, כהן', '"דנה, כהן"'],
  ['line\nbreak', '"line\nbreak"'],
  ['דנה-כהן', 'דנה-כהן'],
  ['a=b', 'a=b'],
];
test('the CSV guards every field a spreadsheet would take for a formula and doubles every quote', async ({ page }) => {
  await page.goto('files.json');
  for (const [name, field] of csvFields) {
    await test.step(JSON.stringify(name), async () => {
      // the name in its column, the same text as the passage's title
      const [row] = await csvRows(page, [resultOf({ title: name }, [{ name }])]);
      expect(row.slice(17)).toBe(`${field},${field},one player,5,4,1,2,1,0,0,0,75%,61,`);
    });
  }
});

test('the CSV has a row for each player who is not the computer', async ({ page }) => {
  await page.goto('files.json');
  const rows = await csvRows(page, [
    resultOf({ mode: 'againstComputer', id: 'a' }, [{ name: 'דנה' }, { name: '', computer: true, found: 1, percentage: '25%' }]),
    resultOf({ mode: 'againstComputer', id: 'b' }, [{ name: '', computer: true, found: 2, percentage: '50%' }, { name: 'רון', found: 1, percentage: '25%' }]),
    resultOf({ mode: 'twoPlayers', id: 'c' }, [{ name: 'גיל' }, { name: 'טל', found: 1, percentage: '25%' }]),
  ]);
  // the name, the right guesses and the score
  expect(rows.map((r) => [1, 7, 12].map((i) => r.split(',')[i]).join(' '))).toEqual([
    'דנה 2 75%', 'רון 1 25%', 'גיל 2 75%', 'טל 1 25%',
  ]);
});

test('My results keeps the games newest first, whatever order they came in', async ({ page }) => {
  await page.goto('files.json');
  const titles = await page.evaluate(async () => {
    const { ResultStore } = await import('./shared/results.js');
    const kept = new Map();
    const storage = { getItem: (k) => kept.get(k) ?? null, setItem: (k, v) => kept.set(k, v) };
    const store = new ResultStore('results', storage);
    const game = (date, title) => ({ id: date, date, seconds: 1, mode: 'onePlayer', title, check: '', wordsToFind: 1,
      players: [{ name: 'x', computer: false, found: 1, percentage: '100%', boughtWords: 0, boughtLetters: 0, passageViews: 0 }] });
    for (const [date, title] of [['2026-12-25T10:00:00.000Z', 'second'], ['2026-12-24T10:00:00.000Z', 'first'],
      ['2026-12-26T09:00:00.000Z', 'fourth'], ['2026-12-25T11:00:00.000Z', 'third']]) store.add(game(date, title));
    return store.list().map((r) => r.title);
  });
  expect(titles).toEqual(['fourth', 'third', 'second', 'first']);
});

// Results as real games report them: each read back whole from its link.
const possibleResults = [
  ['every word found', {}, [{ found: 4, percentage: '100%' }]],
  ['nothing found', {}, [{ found: 0, percentage: '0%' }]],
  ['two players', { mode: 'twoPlayers' }, [{ name: 'גיל', found: 4, percentage: '100%' }, { name: 'טל', found: 0, percentage: '0%' }]],
  ['against the computer', { mode: 'againstComputer' }, [{ found: 1, percentage: '25%' }, { name: '', computer: true, found: 3, percentage: '75%' }]],
  ['a passage with nothing to find', { wordsToFind: 0 }, [{ found: 0, percentage: '0%' }]],
  // a word longer than a guess holds is cut short in the computer's guess,
  // which then uncovers nothing: a right guess of no word found
  ['the computer\'s guess of a long word', { mode: 'againstComputer' }, [{ found: 1, percentage: '25%' }, { name: '', computer: true, found: 0, percentage: '0%', correctGuesses: 1 }]],
  ['every look at the passage used', {}, [{ passageViews: 3 }]],
  ['kept by an older page', { totalWords: undefined, differentWords: undefined, exposedWords: undefined }, [{ correctGuesses: undefined, wrongGuesses: undefined }]],
];
test('result links of a full score, a pair\'s game and a game against the computer are read back whole', async ({ page }) => {
  await page.goto('files.json');
  for (const [what, over, players] of possibleResults) {
    await test.step(what, async () => {
      const result = resultOf(over, players);
      const read = await page.evaluate(async (r) => {
        const { resultLinkOf, resultsOfLink } = await import('./shared/results.js');
        const link = await resultLinkOf([r]);
        try {
          return await resultsOfLink(link.split('#result=')[1]);
        } catch (e) {
          return `refused: ${e.reason ?? e.message}`;
        }
      }, result);
      expect(read).toEqual([result]);
    });
  }
});

test('My results sends the ticked games only, and all of them when none is ticked', async ({ page }) => {
  const kept = ['2026-12-24T10:00:00.000Z', '2026-12-25T10:00:00.000Z', '2026-12-26T10:00:00.000Z']
    .map((date, i) => resultOf({ date, id: `r${i}`, title: `passage ${i}` }));
  await page.addInitScript((rs) => {
    if (!localStorage.getItem('kestomar.results')) localStorage.setItem('kestomar.results', JSON.stringify(rs));
  }, kept);
  await page.goto('index.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  await page.click('#my-results');
  const items = page.locator('#results-list li');
  await expect(items).toHaveCount(3);
  const sentTitles = async () => {
    await page.click('#results-send');
    await expect(page.locator('#results-link')).toHaveValue(/#result=/);
    const link = await page.locator('#results-link').inputValue();
    await page.evaluate(() => { document.getElementById('results-link').value = ''; });
    return page.evaluate(async (l) => (await (await import('./shared/results.js')).resultsOfLink(l.split('#result=')[1])).map((r) => r.title).sort(), link);
  };
  expect(await sentTitles()).toEqual(['passage 0', 'passage 1', 'passage 2']);
  await items.nth(0).getByRole('checkbox').check();
  await items.nth(2).getByRole('checkbox').check();
  expect(await sentTitles()).toEqual(['passage 0', 'passage 2']);
  await expect(page.locator('#results-notice')).toHaveText(/2/);
});

test('an open My results shows a game as soon as it ends', async ({ page }) => {
  await toMenu(page, { files: [{ name: 'books.txt', mimeType: 'text/plain', buffer: cp862Lines('books', '[]דלי []בוט []רפס', '^^^', 'a good book') }], query: '?seed=7&lang=en' });
  await waitForText(page, 'books', { row: 3 });
  await playAlone(page);
  await type(page, 'xpr');
  await press(page, 'Enter');
  await waitingOn(page, 'guessLine');
  await page.click('#my-results');
  await expect(page.locator('#results-empty')).toBeVisible();
  // the keys the game's again, the list left open
  await page.locator('#phone-keys').focus();
  await press(page, 'Escape');
  await press(page, 'F1');
  await waitingOn(page, 'finalBoard');
  await press(page, ' ');
  await waitForText(page, 'a good book', { row: 3 });
  await expect(page.locator('#results-list li')).toHaveCount(1);
  await expect(page.locator('#results-list li')).toContainText('books');
  await expect(page.locator('#results-empty')).toBeHidden();
});

// Pastes results into the workshop's Results view as one link.
async function paste(page, results) {
  const link = await page.evaluate(async (rs) => (await import('./shared/results.js')).resultLinkOf(rs), results);
  if (await page.locator('#class-results').isHidden()) await page.click('#results-view');
  await page.fill('#class-paste', link);
  await page.click('#class-read');
  await expect(page.locator('#class-notice')).toHaveText(/added/);
}

test('the class table keeps a pupil\'s best share by its number: 10% beats 9%, 100% beats 75%', async ({ page }) => {
  await openWorkshop(page);
  const game = (n, passage, found, percentage, wordsToFind) => resultOf(
    { id: `g${n}`, date: `2026-12-25T10:0${n}:00.000Z`, title: passage, check: passage === 'long' ? '0000aaaa' : '1111bbbb', wordsToFind },
    [{ found, percentage }]);
  await paste(page, [
    game(1, 'long', 9, '9%', 100), game(2, 'long', 10, '10%', 100), game(3, 'long', 2, '2%', 100),
    game(4, 'short', 3, '75%', 4), game(5, 'short', 4, '100%', 4),
  ]);
  await expect(page.locator('#class-table thead th')).toHaveText(['Pupil', /^long/, /^short/]);
  await expect(page.locator('#class-table tbody td')).toHaveText([/your score: 10%$/, /your score: 100%$/]);
});

test('the class table finds the workshop\'s passage by its file\'s check, not by a title', async ({ page }) => {
  await openWorkshop(page);
  await page.fill('#source', 'ספרים\nילד[] טוב[] קורא[] ספר[].\n^^^\n');
  await expect.poll(() => page.evaluate(() => window.kestomar.workshop.set.passages()[0].text)).toContain('ספר[]');
  const check = await page.evaluate(async () => {
    const core = await import('./shared/core.js');
    const { checkText } = await import('./shared/packing.js');
    const text = window.kestomar.workshop.set.passages()[0].text;
    return checkText(core.convertText(window.kestomar.module(), new TextEncoder().encode(text)).bytes);
  });
  await paste(page, [
    // the passage's own file, under a title it had before
    resultOf({ id: 'same-file', title: 'a title since changed', check, browser: 'bfirst1234' }),
    // another file under the passage's title
    resultOf({ id: 'same-title', title: 'ספרים', check: 'deadbeef', browser: 'bsecond123' }, [{ name: 'רון' }]),
  ]);
  await expect(page.locator('#class-table thead th')).toHaveText(['Pupil', 'ספרים', 'ספרים (not in the workshop)']);
  await expect(page.locator('#class-table tbody tr')).toHaveText([/^דנה.*number of words you bought: 0.*your score: 75%$/, /^רון.*your score: 75%$/]);
  // Dana's cell under the workshop's passage, Ron's under the other file
  await expect(page.locator('#class-table tbody tr').nth(0).locator('td')).toHaveText([/75%/, '']);
  await expect(page.locator('#class-table tbody tr').nth(1).locator('td')).toHaveText(['', /75%/]);
});

test('the table of passages by pupils is the other one turned over, each cell where its pupil and passage meet', async ({ page }) => {
  await openWorkshop(page);
  const game = (id, name, browser, title, check, found) => resultOf(
    { id, title, check, browser }, [{ name, found, percentage: `${found * 25}%`, boughtWords: found }]);
  await paste(page, [
    game('1', 'אבי', 'bfirst1234', 'אלף', 'aaaaaaaa', 1), game('2', 'אבי', 'bfirst1234', 'בית', 'bbbbbbbb', 2),
    game('3', 'בני', 'bsecond123', 'אלף', 'aaaaaaaa', 3), game('4', 'בני', 'bsecond123', 'גימל', 'cccccccc', 4),
  ]);
  const table = page.locator('#class-table');
  // a pupil or a passage by its name, a cell by its score
  const cells = async () => table.locator('tbody tr').evaluateAll((rows) => rows.map((tr) => [...tr.children].map((c) =>
    (c.localName === 'th' ? c.textContent.replace(/ \(.*/, '') : c.textContent.match(/your score: (\d+%)$/)?.[1] ?? ''))));
  const heads = () => table.locator('thead th').evaluateAll((ths) => ths.map((th) => th.textContent.replace(/ \(.*/, '')));
  expect(await heads()).toEqual(['Pupil', 'אלף', 'בית', 'גימל']);
  expect(await cells()).toEqual([['אבי', '25%', '50%', ''], ['בני', '75%', '', '100%']]);
  await page.click('#class-sort');
  await expect(table.locator('thead th').first()).toHaveText('Passage');
  expect(await heads()).toEqual(['Passage', 'אבי', 'בני']);
  expect(await cells()).toEqual([['אלף', '25%', '75%'], ['בית', '50%', ''], ['גימל', '', '100%']]);
});
