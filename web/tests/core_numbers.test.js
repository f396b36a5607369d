// The numbers and marks the pages tell are the core's: a warning's limit,
// the legend's board size and the preview's category marks are read from
// constants.js (made from the core's headers), and the fixtures that raise
// each warning are built from the same values, so a limit the page checks
// and the limit its text names cannot part. The page's storage helper
// keeps, reads and forgets through a storage that refuses or drops writes.
const { test, expect } = require('@playwright/test');

async function openWorkshop(page) {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  return page.evaluate(async () => ({ ...(await import('./shared/constants.js')) }));
}

test.beforeEach(async ({ page }) => {
  await page.addInitScript(() => localStorage.clear());
});

test('a warning names the limit the core keeps, and comes just past it', async ({ page }) => {
  const core = await openWorkshop(page);
  const letters = (n) => 'אבגדהוזחטיכלמנסעפצקרשת'.repeat(2).slice(0, n);
  // a board line of one word whose group of one-letter answers makes the
  // file line n characters long
  const answers = (m) => (m % 2 ? 'ב '.repeat((m + 1) / 2).trim() : `בב ${answers(m - 3)}`);
  const fileLine = (n) => `כותרת\nטוב[${answers(n - 5)}]`;
  const cases = [
    { what: 'the title', over: `${letters(core.titleShown + 1)}\nטוב[]`, within: `${letters(core.titleShown)}\nטוב[]`,
      says: `shows its first ${core.titleShown},` },
    { what: 'the board lines', over: `כותרת\n${'טוב[]\n'.repeat(core.boardLines + 1)}`, within: `כותרת\n${'טוב[]\n'.repeat(core.boardLines)}`,
      says: `The board has ${core.boardLines} lines` },
    { what: 'an answer', over: `כותרת\nטוב[${letters(core.guessLimit + 1)}]`, within: `כותרת\nטוב[${letters(core.guessLimit)}]`,
      says: `a guess holds ${core.guessLimit} at most` },
    { what: 'a file line', over: fileLine(core.lineLimit + 1), within: fileLine(core.lineLimit),
      says: `the game reads ${core.lineLimit},` },
  ];
  for (const c of cases) {
    await test.step(c.what, async () => {
      await page.fill('#source', c.over);
      await expect(page.locator('#warnings li')).toHaveCount(1);
      await expect(page.locator('#warnings li')).toContainText(c.says);
      await page.fill('#source', c.within);
      await expect(page.locator('#warnings')).not.toContainText(c.says);
    });
  }
});

test('the legend and the preview name the board and the category marks of the core', async ({ page }) => {
  const core = await openWorkshop(page);
  await expect(page.locator('[data-msg="legend.lines"]')).toContainText(`(${core.boardColumns} columns, at most ${core.boardLines} lines)`);
  const marks = await page.locator('[data-msg="legend.categories"] code').allTextContents();
  expect(marks).toEqual([...core.categoryMarks, core.alwaysShownMark]);
  // the options in the order of the game's display options: option n, the n-th mark
  const options = page.locator('#preview-category option');
  await expect(options.first()).toContainText(`only the ${core.alwaysShownMark} words`);
  for (let n = 1; n <= core.categoryMarks.length; ++n) {
    await expect(options.nth(n)).toHaveAttribute('value', String(n));
    await expect(options.nth(n)).toContainText(`(${core.categoryMarks[n - 1]})`);
  }
});

test('the storage helper says whether a write was kept, whatever the storage does', async ({ page }) => {
  await openWorkshop(page);
  const results = await page.evaluate(async () => {
    const s = await import('./shared/storage.js');
    const map = () => { const m = new Map(); return { getItem: (k) => m.get(k) ?? null, setItem: (k, v) => m.set(k, String(v)), removeItem: (k) => m.delete(k) }; };
    const storages = {
      working: map(),
      full: { ...map(), setItem: () => { throw new DOMException('full', 'QuotaExceededError'); } },
      dropping: { ...map(), setItem: () => {} }, // takes a write and keeps nothing
      refused: null,
      throwing: { getItem: () => { throw new Error('denied'); }, setItem: () => { throw new Error('denied'); }, removeItem: () => { throw new Error('denied'); } },
    };
    const out = {};
    for (const [name, storage] of Object.entries(storages)) {
      const kept = s.keepJson('k', { a: 1 }, storage);
      out[name] = { kept, read: s.readJson('k', 'none', storage), text: s.readText('k', storage), forgotten: s.forget('k', storage) };
    }
    const bad = map();
    bad.setItem('k', '{not json');
    out.unreadable = s.readJson('k', 'none', bad);
    return out;
  });
  expect(results.working).toEqual({ kept: true, read: { a: 1 }, text: '{"a":1}', forgotten: true });
  for (const name of ['full', 'dropping', 'refused', 'throwing']) {
    expect(results[name], name).toEqual({ kept: false, read: 'none', text: null, forgotten: name === 'full' || name === 'dropping' }); // nothing left under the key
  }
  expect(results.unreadable).toBe('none');
});
