// Nothing the teacher makes in the workshop is lost: deleted passages kept
// (ten of them, across reloads), two tabs of the workshop on one set, a
// storage that keeps nothing, the same zip opened twice, and Open, which
// adds a passage. Each test has a fresh browser context, so its storage
// starts empty.
const { test, expect } = require('@playwright/test');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { unzipSync, zipSync, strToU8 } = require('fflate');
const { control } = require('./play');

const passageOf = (title, word) => `${title}\n${word}[] טוב[].\n^^^\n`;
const apples = passageOf('Apples', 'תפוח');
const bread = passageOf('Bread', 'לחם');
const cats = passageOf('Cats', 'חתול');
const dogs = passageOf('Dogs', 'כלב');

async function openWorkshop(page, address = 'workshop.html?lang=en') {
  await page.goto(address);
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
}

const passages = (page) => page.evaluate(() => window.kestomar.workshop.set.passages());
const texts = async (page) => (await passages(page)).map((p) => p.text);
const titles = (page) => page.locator('#passage-list .passage-title');
const kept = (page) => page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])));
// The texts of the passages kept in the storage, as the next visit reads them.
async function keptTexts(page) {
  const all = await kept(page);
  const index = JSON.parse(all['kestomar.workshop.set.index']);
  return index.order.map((id) => JSON.parse(all[`kestomar.workshop.passage.${id}`]).text);
}

// A workshop whose set holds the given texts, in that order.
async function setOf(page, all) {
  await openWorkshop(page);
  await page.evaluate((list) => {
    const field = document.getElementById('source');
    list.forEach((t, i) => {
      if (i) document.getElementById('passage-new').click();
      field.value = t;
      field.dispatchEvent(new Event('input'));
    });
  }, all);
}

async function reload(page) {
  await page.reload();
  await page.waitForFunction(() => window.kestomar.workshop && window.kestomar.workshop.ready);
}

test('delete asks nothing; the last ten deleted stay in a list across reloads, and any of them is put back there', async ({ page }) => {
  const twelve = Array.from({ length: 12 }, (_, i) => passageOf(`P${String(i + 1).padStart(2, '0')}`, 'מילה'));
  await setOf(page, twelve);
  await expect(page.locator('#deleted')).toBeHidden();
  // Delete P01 to P11, each asked nothing (no dialog would be answered).
  page.on('dialog', (dialog) => { throw new Error(`asked: ${dialog.message()}`); });
  await page.locator('#passage-list button', { hasText: 'P01' }).click();
  for (let n = 0; n < 11; ++n) await page.click(await control(page, '#passage-delete'));
  await expect(titles(page)).toHaveText(['P12']);
  await reload(page);
  // Ten kept, the newest first; the first deleted (P01) dropped.
  await expect(page.locator('#deleted summary')).toHaveText('Deleted passages (10)');
  await page.click('#deleted summary');
  const listed = page.locator('#deleted li .passage-title');
  await expect(listed).toHaveText(['P11', 'P10', 'P09', 'P08', 'P07', 'P06', 'P05', 'P04', 'P03', 'P02']);
  // Put back one from the middle: it comes back with its text and is current.
  await page.locator('#deleted li', { hasText: 'P05' }).getByRole('button', { name: 'Put it back' }).click();
  await expect(titles(page)).toHaveText(['P05', 'P12']);
  expect(await page.inputValue('#source')).toBe(twelve[4]);
  await expect(page.locator('#notice')).toHaveText('The passage "P05" is back.');
  await reload(page);
  await expect(titles(page)).toHaveText(['P05', 'P12']);
  await expect(page.locator('#deleted summary')).toHaveText('Deleted passages (9)');
  await expect(page.locator('#deleted li .passage-title')).not.toContainText(['P05']);
  // The notice's own button still puts back the one just deleted.
  await page.locator('#passage-list button', { hasText: 'P12' }).click();
  await page.click(await control(page, '#passage-delete'));
  await page.locator('#notice button', { hasText: 'Put it back' }).click();
  await expect(titles(page)).toHaveText(['P05', 'P12']);
  await expect(page.locator('#deleted summary')).toHaveText('Deleted passages (9)');
});

test('a set kept under the one key of before is taken over on the first visit', async ({ page }) => {
  await page.goto('workshop.html?lang=en');
  await page.evaluate(([a, b]) => {
    localStorage.clear();
    localStorage.setItem('kestomar.workshop.set', JSON.stringify({
      id: 'sold', way: null, currentId: 'p2',
      passages: [{ id: 'p1', level: 1, text: a, history: [] }, { id: 'p2', level: 2, text: b, history: [{ text: 'earlier', at: 1 }] }],
    }));
  }, [apples, bread]);
  await reload(page);
  await expect(titles(page)).toHaveText(['Apples', 'Bread']);
  expect(await page.inputValue('#source')).toBe(bread);
  const all = await kept(page);
  expect(all['kestomar.workshop.set']).toBeUndefined();
  expect(JSON.parse(all['kestomar.workshop.set.index'])).toMatchObject({ id: 'sold', order: ['p1', 'p2'] });
  expect(JSON.parse(all['kestomar.workshop.passage.p2'])).toMatchObject({ level: 2, text: bread, history: [{ text: 'earlier' }] });
});

// Two tabs of one browser on one set: what each types reaches the storage
// and the other tab, whichever passages they write in.
test('two tabs writing in different passages, one adding a passage, lose no word', async ({ context }) => {
  const a = await context.newPage();
  await setOf(a, [apples, bread]);
  const b = await context.newPage();
  await openWorkshop(b);
  await b.locator('#passage-list button', { hasText: 'Apples' }).click();
  await a.locator('#passage-list button', { hasText: 'Bread' }).click();
  // Tab A adds a passage, then each tab types in its own, keystroke by keystroke.
  await a.click(await control(a, '#passage-new'));
  await a.locator('#source').pressSequentially('Cats\nחתול[]');
  await b.locator('#source').press('End');
  await b.locator('#source').pressSequentially(' ירוק[]');
  await a.locator('#source').pressSequentially(' שחור[]');
  const wanted = [apples + ' ירוק[]', bread, 'Cats\nחתול[] שחור[]'];
  for (const page of [a, b]) await expect.poll(() => texts(page)).toEqual(wanted);
  expect(await keptTexts(a)).toEqual(wanted);
  await expect(titles(b)).toHaveText(['Apples', 'Bread', 'Cats']);
  // A passage deleted in one tab goes from the other, into the deleted list of both.
  await b.locator('#passage-list button', { hasText: 'Bread' }).click();
  await b.click(await control(b, '#passage-delete'));
  await expect(titles(a)).toHaveText(['Apples', 'Cats']);
  await expect(a.locator('#deleted summary')).toHaveText('Deleted passages (1)');
  // A third tab reads all of it.
  const c = await context.newPage();
  await openWorkshop(c);
  expect(await texts(c)).toEqual([wanted[0], wanted[2]]);
});

test('two tabs writing in the same passage: each follows the other, and words typed in both at once are both kept', async ({ context }) => {
  const a = await context.newPage();
  await setOf(a, [apples]);
  const b = await context.newPage();
  await openWorkshop(b);
  // One after the other: the tab not written in shows the other's text.
  await a.locator('#source').press('End');
  await a.locator('#source').pressSequentially(' אדום[]');
  await expect.poll(() => b.inputValue('#source')).toBe(`${apples} אדום[]`);
  await b.locator('#source').press('End');
  await b.locator('#source').pressSequentially(' מתוק[]');
  await expect.poll(() => a.inputValue('#source')).toBe(`${apples} אדום[] מתוק[]`);
  expect(await keptTexts(a)).toEqual([`${apples} אדום[] מתוק[]`]);

  // At once: tab B's words are not kept yet when tab A's arrive.
  await b.evaluate(() => {
    window.realSetItem = Storage.prototype.setItem;
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  });
  await b.locator('#source').pressSequentially(' חמוץ[]');
  await a.locator('#source').pressSequentially(' צהוב[]');
  const theirs = `${apples} אדום[] מתוק[] צהוב[]`;
  const mine = `${apples} אדום[] מתוק[] חמוץ[]`;
  // Tab B keeps both: the passage takes A's text, B's own is a copy beside it, open in B.
  await expect.poll(() => texts(b)).toEqual([theirs, mine]);
  expect(await b.inputValue('#source')).toBe(mine);
  await expect(b.locator('#notice')).toContainText('changed in another tab at the same time. Both texts are kept');
  await b.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });
  await b.locator('#source').pressSequentially('!');
  await expect.poll(() => keptTexts(a)).toEqual([theirs, `${mine}!`]);
  await expect.poll(() => texts(a)).toEqual([theirs, `${mine}!`]);
  expect(await a.inputValue('#source')).toBe(theirs); // tab A stays on its own words
  // The notice's button shows the other tab's text.
  await b.getByRole('button', { name: "Show the other tab's text" }).click();
  expect(await b.inputValue('#source')).toBe(theirs);
});

test('a save never writes over a revision it has not seen: the newer text stays and this tab\'s goes beside it', async ({ page }) => {
  await setOf(page, [apples, bread]);
  // Another tab's write whose storage event has not reached this tab yet.
  const id = await page.evaluate(() => window.kestomar.workshop.set.current());
  await page.evaluate((key) => {
    const record = JSON.parse(localStorage.getItem(key));
    localStorage.setItem(key, JSON.stringify({ ...record, text: 'Bread\nלחם[] מהלשונית האחרת[]', rev: record.rev + 1 }));
  }, `kestomar.workshop.passage.${id}`);
  await page.locator('#source').pressSequentially('x');
  expect(await keptTexts(page)).toEqual([apples, 'Bread\nלחם[] מהלשונית האחרת[]', `${bread}x`]);
  expect(await page.inputValue('#source')).toBe(`${bread}x`);
  await expect(titles(page)).toHaveText(['Apples', 'Bread', 'Bread']);
});

test('with the storage full the page says so with the download at hand, and leaving asks while anything is unsaved', async ({ page }) => {
  await setOf(page, [apples, bread]);
  await expect(page.locator('#storage-warning')).toBeHidden();
  await page.evaluate(() => {
    window.realSetItem = Storage.prototype.setItem;
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  });
  await page.locator('#source').pressSequentially(' נשמר?[]');
  await expect(page.locator('#storage-warning')).toBeVisible();
  await expect(page.locator('#storage-warning')).toContainText('This browser is not keeping your passages');
  await expect(page.locator('#storage-warning')).toBeInViewport();
  // The download holds every passage as typed, the unsaved words too.
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#rescue-download')]);
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-keep-')), 'rescue.zip');
  await download.saveAs(file);
  const entries = unzipSync(new Uint8Array(fs.readFileSync(file)));
  const sources = Object.keys(entries).filter((n) => n.startsWith('sources/')).sort();
  expect(sources.map((n) => Buffer.from(entries[n]).toString('utf8'))).toEqual([apples, `${bread} נשמר?[]`]);

  // Leaving asks.
  const asked = page.waitForEvent('dialog');
  await page.close({ runBeforeUnload: true });
  const dialog = await asked;
  expect(dialog.type()).toBe('beforeunload');
  await dialog.dismiss();
  expect(page.isClosed()).toBe(false);

  // Once the storage keeps it again, the warning goes and leaving asks nothing.
  await page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });
  await page.locator('#source').pressSequentially('!');
  await expect(page.locator('#storage-warning')).toBeHidden();
  expect(await keptTexts(page)).toEqual([apples, `${bread} נשמר?[]!`]);
  page.on('dialog', (d) => { throw new Error(`asked: ${d.type()}`); });
  await page.close({ runBeforeUnload: true });
  await expect.poll(() => page.isClosed()).toBe(true);
});

// The same zip opened again: the passages the set holds are not doubled
// unasked, and "Add them again" adds them all the same.
const zips = [
  { name: 'same.zip', files: [apples, bread], said: 'All 2 passages of same.zip are in the list already and were not added again.', first: [apples, bread, cats], again: [apples, bread, cats, apples, bread] },
  { name: 'more.zip', files: [apples, dogs, bread], said: '1 passage of more.zip was added to the list; the rest (2) are in it already and were not added again.', first: [apples, bread, cats, dogs], again: [apples, bread, cats, dogs, apples, bread] },
];
for (const { name, files, said, first, again } of zips) {
  test(`opening ${name}, whose passages the set partly holds, asks before doubling them`, async ({ page }) => {
    await setOf(page, [apples, bread, cats]);
    const entries = {};
    files.forEach((t, i) => { entries[`sources/1-0${i + 1}-${t.split('\n')[0]}.txt`] = strToU8(t); });
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-keep-')), name);
    fs.writeFileSync(file, zipSync(entries));
    await page.setInputFiles('#open-zip', file);
    await expect(page.locator('#notice')).toContainText(said);
    expect(await texts(page)).toEqual(first);
    await page.locator('#notice button', { hasText: 'Add them again' }).click();
    expect(await texts(page)).toEqual(again);
    expect(await keptTexts(page)).toEqual(again);
  });
}

test('Open adds the file as a new passage, current, and keeps the one that was shown', async ({ page }) => {
  await setOf(page, [apples, bread]);
  await page.locator('#passage-list button', { hasText: 'Apples' }).click();
  await page.setInputFiles('#open-source', { name: 'cats.txt', mimeType: 'text/plain', buffer: Buffer.from(cats) });
  await expect(page.locator('#notice')).toContainText('cats.txt\u2069 is open. It was added to the list as a passage of its own.');
  await expect(titles(page)).toHaveText(['Apples', 'Bread', 'Cats']);
  await expect(page.locator('#passage-list .current .passage-title')).toHaveText('Cats');
  expect(await page.inputValue('#source')).toBe(cats);
  expect(await keptTexts(page)).toEqual([apples, bread, cats]);
  // A title naming a level puts it at that level.
  const advanced = 'שיר (רמה ג)\nשיר[] יפה[].\n^^^\n';
  await page.setInputFiles('#open-source', { name: 'song.txt', mimeType: 'text/plain', buffer: Buffer.from(advanced) });
  await expect.poll(() => passages(page).then((all) => all.map((p) => p.level))).toEqual([1, 1, 1, 3]);
});

test('Open in an empty workshop takes the place of its one empty passage', async ({ page }) => {
  await openWorkshop(page);
  await page.setInputFiles('#open-source', { name: 'cats.txt', mimeType: 'text/plain', buffer: Buffer.from(cats) });
  await expect(titles(page)).toHaveText(['Cats']);
  expect(await keptTexts(page)).toEqual([cats]);
});

test('a browser that refuses storage outright still opens the workshop and the game page', async ({ page }) => {
  // Reading localStorage itself throws, as it does where site data is blocked.
  await page.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });
  });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await page.fill('#source', 'Apples\nתפוח[] אדום[].');
  await expect(page.locator('#verdict')).toHaveText('2 words to find');
  await page.goto('index.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  expect(errors).toEqual([]);
});
