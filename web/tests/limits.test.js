// What a hostile zip, a flood of result links or a crafted name can do to
// the pages: each stopped by its limit (shared/limits.js) with the limit
// named, before the work it would cost; the class's table drawn in a part
// whatever it keeps; a result link from the address added only when the
// teacher says so; names shown with what hides or turns them made visible.
const { test, expect } = require('@playwright/test');
const { zipSync, strToU8 } = require('fflate');
const { control } = require('./play');

const apples = 'Apples\nתפוח[תפוחים] אדום[] ומתוק[{}{}].\n^^^\n';
const passageOf = (n) => `Passage ${n}\nחתול[] קטן[] ישן[].\n^^^\n`;

async function openWorkshop(page, address = 'workshop.html?lang=en') {
  await page.goto(address);
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
}

const passages = (page) => page.evaluate(() => window.kestomar.workshop.set.passages());

// A zip whose stated sizes of one entry are replaced: the local header's
// and the central directory's, as a crafted zip states them.
function withStatedSize(zip, size) {
  const out = Buffer.from(zip);
  for (let at = 0; at + 4 <= out.length; ++at) {
    const signature = out.readUInt32LE(at);
    if (signature === 0x04034b50) out.writeUInt32LE(size, at + 22);
    if (signature === 0x02014b50) out.writeUInt32LE(size, at + 24);
  }
  return out;
}

// A passage's source of about the given size: the same line again and again.
const hugeSource = (bytes) => `Huge\n${'חתול[] קטן[] ישן[].\n'.repeat(Math.ceil(bytes / 40))}^^^\n`;

const zipFile = (name, buffer) => ({ name, mimeType: 'application/zip', buffer: Buffer.from(buffer) });

// --- zips: each refused by its limit, nothing changed, or taken up to it
const zips = [
  {
    what: 'a file over the zip limit is refused by its size',
    file: zipFile('big.zip', Buffer.alloc((16 << 20) + 1)),
    said: 'big.zip is larger than 16 MB, the most a zip of passages can be, and was not opened; nothing was changed.',
    count: 1,
  },
  {
    what: 'a zip that lists more entries than the entry limit is refused before an entry is read',
    file: zipFile('many.zip', zipSync(Object.fromEntries(Array.from({ length: 600 }, (_, i) => [`sources/${i}.txt`, strToU8(passageOf(i))])))),
    said: 'many.zip lists 600 entries, more than the 512 a zip of passages holds, and was not opened; nothing was changed.',
    count: 1,
  },
  {
    what: 'an entry larger than a passage is left out',
    file: zipFile('large.zip', zipSync({ 'sources/1-01-huge.txt': strToU8(hugeSource(500_000)) })),
    said: 'Every passage in large.zip is larger than 64 KB, the most a passage can be; nothing was changed.',
    count: 1,
  },
  {
    what: 'an entry that states a small size but inflates beyond the limit is stopped at the limit',
    file: zipFile('lying.zip', withStatedSize(zipSync({ 'sources/1-01-huge.txt': strToU8(hugeSource(500_000)) }), 100)),
    said: 'Every passage in lying.zip is larger than 64 KB, the most a passage can be; nothing was changed.',
    count: 1,
  },
  {
    what: 'a zip of good and too large entries adds the good and names the others',
    file: zipFile('mixed.zip', zipSync({ 'sources/1-01-good.txt': strToU8(passageOf(1)), 'sources/1-02-huge.txt': strToU8(hugeSource(200_000)) })),
    said: 'The passage of mixed.zip was added to the list. 1 files larger than 64 KB, the most a passage can be, were left out: \u2068sources/1-02-huge.txt\u2069.',
    count: 2,
  },
  {
    what: 'a zip of more passages than the set has room for adds up to the set limit',
    file: zipFile('full.zip', zipSync(Object.fromEntries(Array.from({ length: 101 }, (_, i) => [`sources/1-${String(i).padStart(3, '0')}.txt`, strToU8(passageOf(i))])))),
    said: 'The 99 passages of full.zip were added to the list. 2 passages were left out: a set holds at most 100 passages.',
    count: 100,
  },
];

test.describe('zips opened in the workshop', () => {
  for (const c of zips) {
    test(c.what, async ({ page }) => {
      await openWorkshop(page);
      await page.fill('#source', apples);
      await expect.poll(async () => (await passages(page))[0].text).toBe(apples);
      await page.setInputFiles('#open-zip', c.file);
      await expect(page.locator('#notice')).toHaveText(c.said);
      expect((await passages(page)).length).toBe(c.count);
    });
  }
});

// --- results: made in the page by the site's own module, as a pupil's
// browser makes them
function resultsOf(n, { prefix = 'r', name = (i) => `pupil ${i}`, title = () => 'books', found = 1 } = {}) {
  return Array.from({ length: n }, (_, i) => ({
    id: `${prefix}-${i}`, date: '2026-12-25T10:00:00.000Z', seconds: 60, mode: 'onePlayer', browser: 'bpupil0001',
    title: title(i), check: '0123abcd', wordsToFind: 4,
    players: [{ name: name(i), computer: false, found, percentage: `${found * 25}%`, boughtWords: 0, boughtLetters: 0, passageViews: 0 }],
  }));
}

const linkOf = (page, results) => page.evaluate(async (r) => (await import('./shared/results.js')).resultLinkOf(r), results);
const keptResults = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('kestomar.classResults') ?? '[]'));

async function readLinks(page, links) {
  await page.click('#results-view');
  await page.fill('#class-paste', links.join('\n'));
  await page.click('#class-read');
}

test.describe('result links and the class table', () => {
  test('a link of more results than a link may carry is refused with the limit', async ({ page }) => {
    await openWorkshop(page);
    await readLinks(page, [await linkOf(page, resultsOf(201))]);
    await expect(page.locator('#class-notice')).toHaveText('0 results added. 1 links refused: the link carries 201 results, more than the 200 one link can.');
    expect(await keptResults(page)).toEqual([]);
  });

  test('the table keeps results up to its limit and says how many were not added', async ({ page }) => {
    await openWorkshop(page);
    await page.evaluate((kept) => localStorage.setItem('kestomar.classResults', JSON.stringify(kept)), resultsOf(2999, { prefix: 'old' }));
    await readLinks(page, [await linkOf(page, resultsOf(2, { prefix: 'new' }))]);
    await expect(page.locator('#class-notice')).toHaveText('1 result added. The table keeps at most 3000 results; 1 were not added. Download it as CSV and clear it to add more.');
    expect((await keptResults(page)).length).toBe(3000);
  });

  // The same identity with other content, in either order: both kept, both cells marked.
  for (const order of ['the real result first', 'the forged result first']) {
    test(`a result reusing a kept identity with other content is kept as a conflict (${order})`, async ({ page }) => {
      await openWorkshop(page);
      const [real] = resultsOf(1, { name: () => 'dana', found: 1 });
      const forged = { ...real, players: [{ ...real.players[0], name: 'noa', found: 4, percentage: '100%' }] };
      const links = [await linkOf(page, [real]), await linkOf(page, [forged])];
      if (order !== 'the real result first') links.reverse();
      await readLinks(page, [links[0]]);
      await expect(page.locator('#class-notice')).toHaveText('1 result added.');
      await page.fill('#class-paste', `${links[1]}\n${links[0]}`);
      await page.click('#class-read');
      await expect(page.locator('#class-notice')).toHaveText('1 result added. 1 results carry the identity of a result already in the table but say something else: both are kept, the later one marked "conflict".');
      expect((await keptResults(page)).map((r) => r.players[0].name).sort()).toEqual(['dana', 'noa']);
      await expect(page.locator('#class-table tbody th')).toHaveText(['dana', 'noa']);
      await expect(page.locator('#class-table tbody td')).toHaveText([/your score: 25% \(conflict\)$/, /your score: 100% \(conflict\)$/]);
    });
  }

  // A page that opens the workshop with a result link, or changes its
  // address to one, adds nothing until the teacher says so.
  for (const how of ['with the page', 'through the address changing']) {
    test(`a result link that arrives ${how} is offered, and added only when the teacher says so`, async ({ page }) => {
      await openWorkshop(page);
      const link = await linkOf(page, resultsOf(3));
      if (how === 'with the page') await openWorkshop(page, link.replace('workshop.html', 'workshop.html?lang=en'));
      else await page.evaluate((hash) => { location.hash = hash; }, new URL(link).hash);
      await expect(page.locator('#class-notice')).toContainText('A result link was opened here. Add its results to the class\'s table?');
      expect(await keptResults(page)).toEqual([]);
      await page.locator('#class-notice button', { hasText: 'Add the results' }).click();
      await expect(page.locator('#class-notice')).toHaveText('3 results added.');
      expect((await keptResults(page)).length).toBe(3);
      // Leaving them out keeps nothing more.
      await page.evaluate((hash) => { location.hash = hash; }, new URL(await linkOf(page, resultsOf(2, { prefix: 'more' }))).hash);
      await page.locator('#class-notice button', { hasText: 'Leave them out' }).click();
      await expect(page.locator('#class-notice')).toHaveText('The link\'s results were not added.');
      expect((await keptResults(page)).length).toBe(3);
    });
  }

  test('a table of as many pupils and passages as the table keeps is drawn in a part, and clear empties it', async ({ page }) => {
    await openWorkshop(page);
    const flood = resultsOf(3000, { name: (i) => `p${i}`, title: (i) => `t${i}` });
    await page.evaluate((kept) => localStorage.setItem('kestomar.classResults', JSON.stringify(kept)), flood);
    await page.reload();
    await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
    await page.click('#results-view');
    await expect(page.locator('#class-part')).toHaveText('Shown: 120 of 3000 rows and 40 of 3000 columns; the CSV holds them all.');
    await expect(page.locator('#class-table tbody tr')).toHaveCount(120);
    await expect(page.locator('#class-table thead th')).toHaveCount(41);
    await page.click('#class-clear');
    await expect(page.locator('#class-notice')).toContainText('3000');
    await expect(page.locator('#class-table')).toBeHidden();
    await expect(page.locator('#class-part')).toBeHidden();
    expect(await keptResults(page)).toEqual([]);
  });
});

// --- names: what hides a name, or turns it around, shown visibly; the CSV
// never starts a formula
const names = [
  { what: 'a right-to-left override', name: 'ana\u202ed', shown: 'ana\ufffdd' },
  { what: 'a zero-width space', name: 'da\u200bna', shown: 'da\ufffdna' },
  { what: 'a direction isolate and a mark', name: '\u2067dan\u200f', shown: '\ufffddan\ufffd' },
  { what: 'a control character', name: 'ro\u0007n', shown: 'ro\ufffdn' },
];

test.describe('pupils\' names', () => {
  test('in the class table, each of what hides or turns a name is made visible', async ({ page }) => {
    await openWorkshop(page);
    const results = names.map((c, i) => resultsOf(1, { prefix: `n${i}`, name: () => c.name })[0]);
    await readLinks(page, [await linkOf(page, results)]);
    await expect(page.locator('#class-notice')).toHaveText(`${names.length} results added.`);
    const shown = await page.locator('#class-table tbody th').allTextContents();
    expect(shown.sort()).toEqual(names.map((c) => c.shown).sort());
  });

  test('in My results on the game page, each of what hides or turns a name is made visible', async ({ page }) => {
    await page.goto('index.html?lang=en');
    await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
    const results = names.map((c, i) => resultsOf(1, { prefix: `m${i}`, name: () => c.name })[0]);
    await page.evaluate((kept) => localStorage.setItem('kestomar.results', JSON.stringify(kept)), results);
    await page.click(await control(page, '#my-results'));
    const items = page.locator('#results-list li');
    await expect(items).toHaveCount(names.length);
    for (const [i, c] of names.entries()) await expect(items.nth(i)).toContainText(`${c.shown}: number of words you solved correctly: `);
  });

  const formulas = [' =1+1', '\t=1+1', '\r=1+1', '\n=1+1', '  +1', ' -1', '\t@SUM(A1)', '=1', '@x'];
  test('the CSV takes no name for a formula, after blanks, a tab or a line break either', async ({ page }) => {
    await openWorkshop(page);
    const fields = await page.evaluate(async (typed) => {
      const { resultsCsv } = await import('./shared/results.js');
      return typed.map((name) => {
        const results = [{ id: 'x', date: '2026-12-25T10:00:00.000Z', seconds: 1, mode: 'onePlayer', title: 't', check: '', wordsToFind: 1,
          players: [{ name, computer: false, found: 0, percentage: '0%', boughtWords: 0, boughtLetters: 0, passageViews: 0 }] }];
        const csv = new TextDecoder().decode(resultsCsv(results)).replace(/^\ufeff/, '');
        return csv.split('\r\n')[1].split(',')[1];
      });
    }, formulas);
    expect(fields).toEqual(formulas.map((name) => (/[",\r\n]/.test(name) ? `"'${name}"` : `'${name}`)));
  });
});

// --- the game page: a zip told for what it is; ?scorm outside a package
test.describe('the game page', () => {
  test('a zip opened on the game page is told as a zip, with where it opens', async ({ page }) => {
    await page.goto('index.html?lang=en');
    await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
    await page.setInputFiles('#open', zipFile('set.zip', zipSync({ 'sources/1-01-a.txt': strToU8(passageOf(1)) })));
    await expect(page.locator('#status')).toHaveText('\u2068set.zip\u2069: this is a zip file, not a passage. Open a zip of passages in the passage workshop ("Open a zip…"), or unpack it and open the files of its TEXT folder here.\nno passage file opened');
  });

  test('index.html?scorm=1 outside a package plays as the ordinary page', async ({ page }) => {
    await page.goto('index.html?scorm=1&lang=en');
    await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
    await expect(page.locator('#start')).toBeVisible();
    await page.keyboard.press('Shift');
    await expect(page.locator('#start')).toBeHidden();
  });
});
