// Worksheets on paper, through Chromium's PDF and poppler's pdftotext: a
// sheet blanks exactly the words the set's way to play leaves to find,
// prints every other word, prints each board line as one line, and its key
// lists each word to find once, in reading order.
const { test, expect } = require('@playwright/test');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const { control } = require('./play');
const path = require('path');

const setKey = 'kestomar.workshop.set';

// A passage as lines of words, each [word, mark]: "&" for a word eclipse
// mode shows from the start, "" for one always to find. Its text puts
// each line's words with their groups and a full stop at its end.
function passageText(title, lines) {
  const body = lines.map((words) => `${words.map(([w, mark]) => `${w}[${mark}]`).join(' ')}.`);
  return `${title}\n${body.join('\n')}\n^^^\n`;
}

// Reads: the children went to school early in the morning. The teacher
// said hello to everyone in the class. A small boy ate a red apple and a
// yellow banana (37 columns, every word to find: the widest line a sheet
// can have).
const school = [
  [['הילדים', ''], ['הלכו', '&'], ['לבית', ''], ['הספר', '&'], ['בבוקר', ''], ['מוקדם', '']],
  [['המורה', ''], ['אמרה', '&'], ['שלום', ''], ['לכולם', ''], ['בכיתה', '&']],
  [['ילד', ''], ['קטן', ''], ['אכל', ''], ['תפוח', ''], ['אדום', ''], ['וגם', ''], ['בננה', ''], ['צהובה', '']],
];
// Reads: bread fresh and warm. No word shown from the start.
const bread = [[['לחם', ''], ['טרי', ''], ['וחם', '']]];

// A set kept in the browser as the workshop keeps it ([{title, lines}] or
// [{text}]), then the workshop.
async function openSet(page, passages, way = null) {
  await page.addInitScript(() => { window.print = () => { window.printed = (window.printed || 0) + 1; }; });
  await page.goto('workshop.html');
  // Kept as before the set was kept passage by passage, on a first visit:
  // the workshop takes it over.
  await page.evaluate(([key, kept]) => { localStorage.clear(); localStorage.setItem(key, JSON.stringify(kept)); }, [setKey, {
    id: 'sTest', way, currentId: 'p0',
    passages: passages.map(({ title, lines, text }, i) => ({ id: `p${i}`, level: 1, text: text ?? passageText(title, lines), history: [] })),
  }]);
  await page.reload();
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
}

// The PDF's pages as pdftotext lays them out, one printed line a text
// line, without the direction marks it puts around runs.
async function printed(page, button) {
  await page.click(await control(page, button));
  await expect.poll(() => page.evaluate(() => window.printed)).toBe(1);
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-sheet-')), 'sheets.pdf');
  await page.pdf({ path: file, format: 'A4' });
  fs.mkdirSync(test.info().outputDir, { recursive: true });
  execFileSync('pdftoppm', ['-r', '70', '-png', file, path.join(test.info().outputDir, 'page')]);
  return execFileSync('pdftotext', ['-layout', file, '-']).toString('utf8')
    .replace(/[\u202a-\u202e]/g, '').split('\f').filter((p) => p.trim() !== '')
    .map((p) => p.split('\n').map((l) => l.trim()).filter((l) => l !== ''));
}

const hebrewWords = (line) => line.match(/[\u05d0-\u05ea]+/g) ?? [];

// What a sheet should show of each board line, numbering the words to
// find from 1 on (continuing from `from`): {shown, numbers, blanks} with
// the blanks' lengths (two underscores a letter), sorted.
function expectedLines(lines, toFind, from = 1) {
  let n = from - 1;
  return lines.map((words) => {
    const hidden = words.filter(toFind);
    return {
      shown: words.filter((w) => !toFind(w)).map(([w]) => w),
      numbers: hidden.map(() => (n += 1)),
      blanks: hidden.map(([w]) => 2 * w.length).sort((a, b) => a - b),
    };
  });
}

// The same of a printed sheet's lines (after its title and its name line).
function sheetLinesOf(pageLines) {
  return pageLines.slice(2).map((line) => ({
    shown: hebrewWords(line),
    numbers: [...line.matchAll(/\)(\d+)/g)].map((m) => Number(m[1])).sort((a, b) => a - b),
    blanks: (line.match(/_+/g) ?? []).map((b) => b.length).sort((a, b) => a - b),
  }));
}

// A key's entries as printed, by their numbers: [{n, word}]. (pdftotext
// lays a line of right-to-left entries out in an order of its own; the
// numbers give the reading order.)
function keyOf(pageLines) {
  return pageLines.slice(1).flatMap((line) => [...line.matchAll(/\.(\d+)\s*([\u05d0-\u05ea]+)/g)])
    .map((m) => ({ n: Number(m[1]), word: m[2] })).sort((a, b) => a.n - b.n);
}

const everyWord = ([, mark]) => mark !== undefined;
const notShown = ([, mark]) => mark !== '&';

test('a passage that shows words: its sheet prints them, blanks the others, one printed line a board line, and a key of the blanks', async ({ page }) => {
  await openSet(page, [{ title: 'דף עבודה', lines: school }]);
  const pages = await printed(page, '#print-one');
  expect(pages).toHaveLength(2);
  const [sheet, key] = pages;
  expect(sheet[0]).toBe('דף עבודה');
  expect(sheet[1]).toMatch(/שם/);
  // Played as only the hidden words (the passage shows words): the "&"
  // words are printed, the rest are blanks, line for line.
  expect(sheetLinesOf(sheet)).toEqual(expectedLines(school, notShown));
  const hidden = school.flat().filter(notShown).map(([w]) => w);
  expect(keyOf(key)).toEqual(hidden.map((word, i) => ({ n: i + 1, word })));
  expect(hebrewWords(key[0])).toEqual(['תשובות', 'דף', 'עבודה']);
});

const ways = [
  // No choice made: a passage shows words, so the set plays only the
  // hidden words; a passage with none marked is blank all through.
  { way: null, toFind: notShown },
  { way: 'hiddenOnly', toFind: notShown },
  { way: 'everyWord', toFind: everyWord },
];
for (const { way, toFind } of ways) {
  test(`a set of two passages played ${way ?? 'as its passages make it'}: each sheet blanks what that way leaves to find`, async ({ page }) => {
    await openSet(page, [{ title: 'בית הספר', lines: school }, { title: 'לחם', lines: bread }], way);
    const pages = await printed(page, '#print-set');
    expect(pages.map((p) => hebrewWords(p[0]).join(' '))).toEqual(['בית הספר', 'תשובות בית הספר', 'לחם', 'תשובות לחם']);
    for (const [at, lines] of [[0, school], [2, bread]]) {
      expect(sheetLinesOf(pages[at])).toEqual(expectedLines(lines, toFind));
      const hidden = lines.flat().filter(toFind).map(([w]) => w);
      expect(keyOf(pages[at + 1])).toEqual(hidden.map((word, i) => ({ n: i + 1, word })));
    }
  });
}

for (const [width, height] of [[1280, 800], [1024, 768]]) {
  test(`at ${width}×${height} a passage without a sheet is named in a notice in view, the other printed`, async ({ page }) => {
    await page.setViewportSize({ width, height });
    // The second passage is refused: a mark after a word without its group.
    await openSet(page, [{ title: 'לחם', lines: bread }, { text: 'Broken\nספר[] שלום.\n^^^\n' }]);
    await page.evaluate(() => { document.getElementById('workshop').scrollTop = 0; });
    const pages = await printed(page, '#print-set');
    await expect(page.locator('#notice')).toHaveText('No worksheet (the game refuses the passage): Broken');
    await expect(page.locator('#notice')).toBeInViewport({ ratio: 1 });
    await page.screenshot({ path: test.info().outputPath('notice.png') });
    expect(pages).toHaveLength(2);
  });
}
