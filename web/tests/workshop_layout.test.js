// The workshop's layout of a plain text, the words a click picks, the
// levels and order of a set, and the passages a zip brings: the modules
// themselves, on a page of the site.
const { test, expect } = require('@playwright/test');

test.beforeEach(async ({ page }) => {
  await page.goto('files.json');
});

// A prefix letter (or a join of them) is split off only before a stem of
// three letters or more that could begin a word.
const prefixSplits = [
  ['ובית', [['ו', 'בית']]],
  ['הספר', [['ה', 'ספר']]],
  ['וכשהילד', [['וכשה', 'ילד'], ['וכש', 'הילד'], ['וכ', 'שהילד'], ['ו', 'כשהילד']]],
  ['ולד', []], // ו + לד: two letters left
  ['הים', []],
  ['בם', []],
  ['ומאוד', [['ו', 'מאוד']]], // מאוד's own letters are not split
  ['המון', []],
  ['ומים', [['ו', 'מים']]],
  ['שםם', []], // a final letter cannot begin a stem
];
test('a prefix is split off only where a stem of three letters or more is left', async ({ page }) => {
  const got = await page.evaluate(async (words) => {
    const { likelyAnswers } = await import('./workshop/hiding.js');
    return words.map((w) => likelyAnswers(w).filter((a) => a.kind === 'prefix').map((a) => [a.prefix, a.stem]));
  }, prefixSplits.map(([w]) => w));
  expect(got).toEqual(prefixSplits.map(([, splits]) => splits));
});

// The board's tokens of one board line, picked by their place: each is the
// word standing there, not the same letters at the end of a longer word
// before it.
const picked = [
  [0, 'הבית', 'כותרת\nהבית[] בית[&] ביתה[&] בית[&]'],
  [1, 'בית', 'כותרת\nהבית[&] בית[] ביתה[&] בית[&]'],
  [2, 'ביתה', 'כותרת\nהבית[&] בית[&] ביתה[] בית[&]'],
  [3, 'בית', 'כותרת\nהבית[&] בית[&] ביתה[&] בית[]'],
];
test('a word hidden by its place on the board is that word, not its letters inside a longer word', async ({ page }) => {
  const shown = 'כותרת\nהבית[&] בית[&] ביתה[&] בית[&]';
  const got = await page.evaluate(async ({ text, cases }) => {
    const { unitOfToken, withUnitShown } = await import('./workshop/hiding.js');
    return cases.map(([index]) => {
      const unit = unitOfToken(text, [2], index);
      return [index, unit.word, withUnitShown(text, unit, false)];
    });
  }, { text: shown, cases: picked });
  expect(got).toEqual(picked);
});

// A board line's groups fill a file line up to the characters the game
// reads (80) and no further: one more goes on a line of its own after "@".
test('a board line that reaches the file line\'s limit exactly stays on one file line; one character more is carried on', async ({ page }) => {
  const got = await page.evaluate(async () => {
    const { layOutText } = await import('./workshop/hiding.js');
    const lines = (words) => layOutText(`כותרת\n${words.join(' ')}`, { title: 'first' }).text.split('\n').slice(1);
    const ones = Array(15).fill('א');
    return { exact: lines([...ones, 'אב']), over: lines([...ones, 'אבג']) };
  });
  expect(got.exact).toHaveLength(1);
  expect([...got.exact[0]]).toHaveLength(80);
  expect(got.over).toHaveLength(2);
  expect(got.over[1]).toMatch(/^@/);
  expect(got.over.join('').replace('@', '')).toBe(`${'א[&] '.repeat(15)}אבג[&]`);
});

const titleLevels = [
  ['ספרים (רמה א)', 1],
  ['ספרים (רמה ב)', 2],
  ['ספרים (רמה ג)', 3],
  ['ספרים ( רמה  א )', 1],
  ['ספרים (רמה ד)', null],
  ['ספרים', null],
  ['(רמה א) ספרים', null],
];
test('the level a title names: (רמה א) is the first, (רמה ג) the third, anything else none', async ({ page }) => {
  const got = await page.evaluate(async (titles) => {
    const { levelOfTitle } = await import('./shared/passage_set.js');
    return titles.map((t) => levelOfTitle(t));
  }, titleLevels.map(([t]) => t));
  expect(got).toEqual(titleLevels.map(([, level]) => level));
});

test('a passage moved up or down stays among the passages of its level', async ({ page }) => {
  const steps = await page.evaluate(async () => {
    const { PassageSet } = await import('./shared/passage_set.js');
    const set = new PassageSet(localStorage);
    set.current.text = 'a1';
    set.add('a2', 1);
    set.add('b1', 2);
    set.add('b2', 2);
    const id = (text) => set.passages.find((p) => p.text === text).id;
    const order = () => set.passages.map((p) => p.text).join(' ');
    return [['a2', 1], ['b1', -1], ['a1', 1], ['b1', 1], ['b1', 1], ['a1', -1]].map(([text, step]) => {
      set.currentId = id(text);
      return [text, step, set.move(step), order()];
    });
  });
  expect(steps).toEqual([
    ['a2', 1, false, 'a1 a2 b1 b2'],
    ['b1', -1, false, 'a1 a2 b1 b2'],
    ['a1', 1, true, 'a2 a1 b1 b2'],
    ['b1', 1, true, 'a2 a1 b2 b1'],
    ['b1', 1, false, 'a2 a1 b2 b1'],
    ['a1', -1, true, 'a1 a2 b2 b1'],
  ]);
});

// Sources typed on any system: CR LF, a lone CR (older Macs) and LF are
// each a line end.
test('a zip\'s source takes CR LF, a lone CR and LF as line ends', async ({ page }) => {
  const texts = await page.evaluate(async () => {
    const { zipSync } = await import('./shared/fflate.js');
    const { passagesOfZip } = await import('./workshop/zip.js');
    const enc = new TextEncoder();
    const zip = zipSync({
      'sources/01.txt': enc.encode('כותרת\rשורה\rשנייה\r'),
      'sources/02.txt': enc.encode('כותרת\r\nשורה\r\n\r\nשנייה'),
      'sources/03.txt': enc.encode('\uFEFFכותרת\nשורה\r\rשנייה'),
    });
    return passagesOfZip(zip, () => null).passages.map((p) => p.text);
  });
  expect(texts).toEqual(['כותרת\nשורה\nשנייה\n', 'כותרת\nשורה\n\nשנייה', 'כותרת\nשורה\n\nשנייה']);
});

// A zip's entry is taken up to 65536 bytes unpacked, however small it is
// packed: a text of one letter repeated packs into a few hundred bytes.
test('a zip entry over the passage limit unpacked is passed over, however small it is packed', async ({ page }) => {
  const got = await page.evaluate(async () => {
    const { zipSync } = await import('./shared/fflate.js');
    const { passagesOfZip } = await import('./workshop/zip.js');
    const enc = new TextEncoder();
    const sized = (n) => enc.encode(`a\n${'b'.repeat(n - 2)}`);
    const entries = { 'sources/01.txt': sized(65536), 'sources/02.txt': sized(65537), 'TEXT/03.txt': sized(200000) };
    const zip = zipSync(entries, { level: 9 });
    const read = passagesOfZip(zip, (bytes) => new TextDecoder().decode(bytes));
    return { packed: zip.length, names: read.passages.map((p) => p.name), lengths: read.passages.map((p) => p.text.length) };
  });
  expect(got.packed).toBeLessThan(65536);
  expect(got).toMatchObject({ names: ['01.txt'], lengths: [65536] });
});
