// The workshop's set of passages for a class: the list and its history,
// playing the set as the game's menu, one link for the set (and links for
// pupils), the zip of the terminal edition's folder and of the sources,
// worksheets on paper, download names, and the layout at a tablet's and a
// wide screen's width.
const { test, expect } = require('@playwright/test');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { unzipSync, zipSync, strToU8 } = require('fflate');
const { waitForText, screen, control, passTo } = require('./play');

const tool = process.env.KESTOMAR_TEXT || path.join(__dirname, '..', '..', 'build', 'kestomar-text');

// Latin titles, so that the game's menu shows them as typed.
const apples = 'Apples\nתפוח[תפוחים] אדום[] ומתוק[{}{}].\n^^^\n';
const bread = 'Bread\nלחם[] טרי[] וחם[{}{}].\n^^^\n';
const cats = 'Cats\nחתול[] קטן[] ישן[].\n^^^\n';

async function openWorkshop(page, address = 'workshop.html') {
  await page.goto(address);
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
}

const passages = (page) => page.evaluate(() => window.kestomar.workshop.set.passages());
const titles = async (page) => page.locator('#passage-list .passage-title').allTextContents();
const currentTitle = (page) => page.locator('#passage-list .current .passage-title');

// A workshop whose set holds the given texts, in that order, at level 1.
async function setOf(page, texts) {
  await openWorkshop(page);
  await page.fill('#source', texts[0]);
  for (const t of texts.slice(1)) {
    await page.click(await control(page, '#passage-new'));
    await page.fill('#source', t);
  }
}

test.beforeEach(async ({ page }) => {
  await page.addInitScript(() => {
    if (!sessionStorage.getItem('kept')) localStorage.clear();
  });
});

test('the set keeps several passages, each with its own text, level and place, and a deleted one comes back', async ({ page }) => {
  await setOf(page, [apples, bread]);
  expect(await titles(page)).toEqual(['Apples', 'Bread']);
  await expect(currentTitle(page)).toHaveText('Bread');

  // Each passage keeps its own text: choosing one shows it in the editor.
  await page.click('#passage-list >> text=Apples');
  expect(await page.inputValue('#source')).toBe(apples);
  await expect(page.locator('#verdict')).toHaveText('4 words to find');

  // Duplicate, then rename the copy: the title is the text's first line.
  await page.click(await control(page, '#passage-duplicate'));
  await page.click(await control(page, '#passage-rename'));
  await page.fill('#rename-title', 'Apples again');
  await page.press('#rename-title', 'Enter');
  expect(await titles(page)).toEqual(['Apples', 'Apples again', 'Bread']);
  expect(await page.inputValue('#source')).toBe(apples.replace('Apples', 'Apples again'));

  // Reorder within a level; a level of its own goes after the lower ones.
  await page.click(await control(page, '#passage-up'));
  expect(await titles(page)).toEqual(['Apples again', 'Apples', 'Bread']);
  await expect(page.locator('#passage-up')).toBeDisabled();
  await page.click('#passage-list >> text=Bread');
  await page.selectOption(await control(page, '#passage-level'), '3');
  await page.click('#passage-list >> text=Apples again');
  await page.selectOption(await control(page, '#passage-level'), '2');
  expect(await titles(page)).toEqual(['Apples', 'Apples again', 'Bread']);
  expect((await passages(page)).map((p) => p.level)).toEqual([1, 2, 3]);
  expect(await page.evaluate(() => window.kestomar.workshop.set.fileNames()))
    .toEqual(['1-01-Apples.txt', '2-02-Apples-again.txt', '3-03-Bread.txt']);

  // Delete, and put back in its place with its text and level.
  await page.click(await control(page, '#passage-delete'));
  expect(await titles(page)).toEqual(['Apples', 'Bread']);
  await expect(page.locator('#notice')).toContainText('"Apples again" was deleted');
  await page.click('#notice button');
  expect(await titles(page)).toEqual(['Apples', 'Apples again', 'Bread']);
  await expect(currentTitle(page)).toHaveText('Apples again');
  expect(await page.inputValue('#source')).toBe(apples.replace('Apples', 'Apples again'));

  // Typing changes only the chosen passage, and all of it survives a reload.
  await page.fill('#source', cats);
  await page.evaluate(() => sessionStorage.setItem('kept', '1'));
  await page.reload();
  await page.waitForFunction(() => window.kestomar.workshop && window.kestomar.workshop.ready);
  expect((await passages(page)).map((p) => [p.level, p.text])).toEqual([[1, apples], [2, cats], [3, bread]]);
  await expect(currentTitle(page)).toHaveText('Cats');
  expect(await page.inputValue('#source')).toBe(cats);
});

test('deleting the only passage leaves an empty one, and putting it back replaces that', async ({ page }) => {
  await setOf(page, [apples]);
  await page.click(await control(page, '#passage-delete'));
  expect(await page.inputValue('#source')).toBe('');
  expect(await titles(page)).toEqual(['(no title)']);
  await page.click('#notice button');
  expect(await titles(page)).toEqual(['Apples']);
  expect(await page.inputValue('#source')).toBe(apples);
});

test('Play the set gives the game\'s menu with all of its passages in the set\'s order', async ({ page }) => {
  await setOf(page, [bread, apples, cats]);
  await page.click('#passage-list >> text=Cats');
  await page.selectOption(await control(page, '#passage-level'), '2');
  await page.click(await control(page, '#set-play'));
  await expect(page.locator('#stage')).toBeVisible();
  await passTo(page, 'menu');
  const rows = (await screen(page)).rows.map((r) => r.text.trim());
  const listed = rows.filter((r) => ['Bread', 'Apples', 'Cats'].includes(r));
  expect(listed).toEqual(['Bread', 'Apples', 'Cats']);
  await page.click('#back');
  await expect(page.locator('#source')).toBeVisible();
  expect(await page.inputValue('#source')).toBe(cats);
});

test('a set with a passage the game cannot take is not played, and says which one', async ({ page }) => {
  await setOf(page, [apples, 'Broken\nשָׁלוֹם[]\n^^^\n']);
  await page.click(await control(page, '#set-play'));
  await expect(page.locator('#notice')).toContainText('"Broken"');
  await expect(page.locator('#stage')).toBeHidden();
});

// A set link and a passage link, for the teacher and for pupils: each
// plays on the game page, where results are kept; only the teacher's
// offers the set to the workshop.
const links = [
  { button: '#set-share', pupil: false, fragment: /\/index\.html\?lang=en#set=/, menu: true },
  { button: '#set-share', pupil: true, fragment: /\/index\.html\?lang=en#pupil&set=/, menu: true },
  { button: '#share', pupil: true, fragment: /\/index\.html\?lang=en#pupil&set=/, menu: false },
];
for (const { button, pupil, fragment, menu } of links) {
  test(`${button} ${pupil ? 'for pupils' : 'for the teacher'} plays on the game page in another browser${pupil ? ' without a way into the workshop' : ', and the set joins that workshop\'s list'}`, async ({ page, browser }) => {
    await setOf(page, [apples, bread]);
    if (pupil) await page.check(await control(page, '#for-pupils'));
    await page.click(await control(page, button));
    await expect(page.locator('#share-box')).toBeVisible();
    const carried = menu ? 2 : 1;
    await expect(page.locator('#notice')).toHaveText(`The link carries ${carried} passage${carried === 1 ? '' : 's'} of ${carried}; nothing is sent anywhere.`);
    const link = await page.inputValue('#share-link');
    expect(link).toMatch(fragment);

    const other = await (await browser.newContext()).newPage();
    await other.goto(link);
    await other.waitForFunction(() => window.kestomar && window.kestomar.ready);
    await expect(other.locator('#link-notice')).toContainText(menu ? 'The 2 passages of the link are open.' : 'The passage of the link is open.');
    await expect(other.locator('#to-workshop')).toBeVisible({ visible: !pupil });
    await expect(other.locator('#my-results')).toBeVisible();
    await other.keyboard.press('Shift');
    if (menu) {
      await passTo(other, 'menu');
      const rows = (await screen(other)).rows.map((r) => r.text.trim());
      expect(rows.filter((r) => r === 'Apples' || r === 'Bread')).toEqual(['Apples', 'Bread']);
    } else {
      await passTo(other, 'menu');
      await waitForText(other, 'Bread');
    }
    if (!pupil) {
      // The teacher's link brings the set into the workshop's list.
      await other.click('#to-workshop');
      await other.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
      await other.click('#to-workshop');
      await expect(other.locator('#source')).toBeVisible();
      expect(await titles(other)).toEqual(['Apples', 'Bread']);
      await expect(other.locator('#notice')).toHaveText('The 2 passages of the link were added to the list.');
    }
  });
}

test('a pupils\' link opened in the workshop goes on to the game page, and old links of a plain list still open', async ({ page }) => {
  await openWorkshop(page);
  const old = await page.evaluate(async (texts) => {
    const { packed } = await import('./shared/packing.js');
    return packed(new TextEncoder().encode(JSON.stringify(texts.map((text) => ({ level: 1, text })))));
  }, [apples, bread]);
  await page.goto(`workshop.html?lang=en#pupil&set=${old}`);
  await expect(page).toHaveURL(/\/index\.html\?lang=en#pupil&set=/);
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  await expect(page.locator('#link-notice')).toContainText('The 2 passages of the link are open.');
  await expect(page.locator('#to-workshop')).toBeHidden();
});

// Letters that do not repeat in a pattern, so that packing cannot shrink them much.
function noisyPassage(title, letters, seed) {
  let text = `${title}\n`;
  for (let i = 0; i < letters; ++i) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    text += String.fromCharCode(0x5d0 + ((seed >> 16) % 27));
    if (i % 30 === 29) text += '[]\n';
  }
  return `${text}[]\n^^^\n`;
}

// Three passages of about 3,000 characters of link each: two fit in
// 8,000. A set too long for one link goes as one link a level while each
// level fits, and is told to go as the package when one does not.
const tooLong = [
  { levels: [1, 2, 3], links: 3, said: 'so it was made as a link for each level: 3 links.' },
  { levels: [1, 2, 2], links: 2, said: 'so it was made as a link for each level: 2 links.' },
  { levels: [1, 1, 1], links: 0, said: 'the passages of level 1 alone do not fit in one either. Download the package for a learning platform' },
];
for (const { levels, links: made, said } of tooLong) {
  test(`a set too long for one link, at levels ${levels.join(', ')}, ${made ? `goes as ${made} links` : 'is told to go as the package'}`, async ({ page, browser }) => {
    await openWorkshop(page);
    const texts = [1, 2, 3].map((n) => noisyPassage(`Long ${n}`, 2700, n * 7));
    await page.evaluate(({ all, levels: at }) => {
      const field = document.getElementById('source');
      all.forEach((t, i) => {
        if (i) document.getElementById('passage-new').click();
        field.value = t;
        field.dispatchEvent(new Event('input'));
        const level = document.getElementById('passage-level');
        level.value = String(at[i]);
        level.dispatchEvent(new Event('change'));
      });
    }, { all: texts, levels });
    await page.click(await control(page, '#set-share'));
    await expect(page.locator('#notice')).toContainText(said);
    await expect(page.locator('#share-box')).toBeVisible({ visible: made > 0 });
    await expect(page.locator('#share-levels input')).toHaveCount(made);
    if (!made) return;
    // Each level's link plays its level's passages.
    const last = await page.locator('#share-levels input').last().inputValue();
    expect(last.length).toBeLessThanOrEqual(8000);
    const other = await (await browser.newContext()).newPage();
    await other.goto(last);
    await other.waitForFunction(() => window.kestomar && window.kestomar.ready);
    const n = levels.filter((l) => l === Math.max(...levels)).length;
    await expect(other.locator('#link-notice')).toContainText(n === 1 ? 'The passage of the link is open.' : `The ${n} passages of the link are open.`);
  });
}

// A link's limits, each at its edge: the text a link may unpack to
// (passageLimit bytes) and the length of its code (linkLimit characters),
// taken at the limit and refused one past it. [what, size, reason or null]
const linkEdges = [
  ['text at the size limit', 'text', 0, null],
  ['text one byte past it', 'text', 1, 'link.tooLarge'],
  ['code at the longest length', 'code', 0, null],
  ['code one character past it', 'code', 1, 'link.tooLong'],
];

test('a link is taken up to its limits and refused one past them', async ({ page }) => {
  await openWorkshop(page);
  const read = await page.evaluate(async (edges) => {
    const { linkLimit, passageLimit, textOfLink } = await import('./shared/links.js');
    const { packed } = await import('./shared/packing.js');
    const encoder = new TextEncoder();
    // Letters that packing cannot shrink much, as many as make a code of
    // exactly linkLimit characters.
    let seed = 5;
    const letters = (n) => Array.from({ length: n }, () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'[(seed >> 16) % 62];
    }).join('');
    let longest = null;
    for (let n = 7000; !longest && n < 9000; ++n) {
      seed = 5;
      const text = letters(n);
      const code = await packed(encoder.encode(text));
      if (code.length === linkLimit) longest = { text, code };
    }
    const told = [];
    for (const [, kind, past] of edges) {
      let text;
      let code;
      if (kind === 'text') {
        text = 'a'.repeat(passageLimit + past);
        code = await packed(encoder.encode(text));
      } else {
        text = longest.text;
        code = longest.code + 'A'.repeat(past);
      }
      try {
        told.push({ length: code.length, reason: (await textOfLink(code)) === text ? null : 'other text' });
      } catch (error) {
        told.push({ length: code.length, reason: error.reason ?? String(error) });
      }
    }
    return { told, linkLimit };
  }, linkEdges);
  expect(read.told.map((t) => t.reason)).toEqual(linkEdges.map(([, , , reason]) => reason));
  expect(read.told.filter((t, i) => linkEdges[i][1] === 'code').map((t) => t.length)).toEqual([read.linkLimit, read.linkLimit + 1]);
});

test('the set downloads as a zip of the game folder TEXT and the sources, and opens back into the list', async ({ page, browser }) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-set-'));
  // A Hebrew title as well, for its file name.
  const hebrew = 'שיר (רמה ב)\nשיר[שירים] יפה[].\n^^^\n';
  await setOf(page, [apples, hebrew, bread]);
  await page.click('#passage-list >> text=שיר');
  await page.selectOption(await control(page, '#passage-level'), '2');
  await page.click('#passage-list >> text=Bread');
  await page.selectOption(await control(page, '#passage-level'), '3');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(await control(page, '#set-download'))]);
  expect(download.suggestedFilename()).toBe('passages.zip');
  const zipFile = path.join(dir, 'set.zip');
  await download.saveAs(zipFile);

  const entries = unzipSync(new Uint8Array(fs.readFileSync(zipFile)));
  const names = ['1-01-Apples.txt', '2-02-שיר-רמה-ב.txt', '3-03-Bread.txt'];
  expect(Object.keys(entries).sort()).toEqual(['README.txt', ...names.map((n) => `TEXT/${n}`), ...names.map((n) => `sources/${n}`)].sort());
  // Beside the folder, how the terminal game plays it in the set's way.
  expect(Buffer.from(entries['README.txt']).toString('utf8')).toBe('kestomar -DTEXT  (every word is to be found)\r\n');
  // Each game file is the one kestomar-text convert makes of its source.
  for (const [name, source] of [[names[0], apples], [names[1], hebrew], [names[2], bread]]) {
    expect(Buffer.from(entries[`sources/${name}`]).toString('utf8')).toBe(source);
    const from = path.join(dir, 'source.txt');
    fs.writeFileSync(from, source);
    execFileSync(tool, ['convert', from, path.join(dir, 'game.txt')]);
    expect(Buffer.from(entries[`TEXT/${name}`]).equals(fs.readFileSync(path.join(dir, 'game.txt')))).toBe(true);
  }

  // Another browser opens the zip: the passages join its list with their levels.
  const other = await (await browser.newContext()).newPage();
  await openWorkshop(other, page.url());
  await other.fill('#source', cats);
  await other.setInputFiles('#open-zip', zipFile);
  await expect(other.locator('#notice')).toHaveText('The 3 passages of set.zip were added to the list.');
  expect((await passages(other)).map((p) => [p.level, p.text])).toEqual([[1, cats], [1, apples], [2, hebrew], [3, bread]]);
});

test('a zip of game files alone opens them in reading order; a zip without passages and a broken one change nothing', async ({ page }) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-zip-'));
  const from = path.join(dir, 'source.txt');
  fs.writeFileSync(from, bread);
  execFileSync(tool, ['convert', from, path.join(dir, 'game.txt')]);
  const game = fs.readFileSync(path.join(dir, 'game.txt'));
  const shown = execFileSync(tool, ['show', path.join(dir, 'game.txt')]).toString('utf8');
  const zips = {
    'games.zip': zipSync({ 'class/TEXT/2-bread.txt': new Uint8Array(game) }),
    'other.zip': zipSync({ 'notes/readme.txt': strToU8('nothing here') }),
    'broken.zip': strToU8('PK this is not a zip'),
  };
  for (const [name, bytes] of Object.entries(zips)) fs.writeFileSync(path.join(dir, name), bytes);

  await setOf(page, [apples]);
  await page.setInputFiles('#open-zip', path.join(dir, 'games.zip'));
  await expect(page.locator('#notice')).toHaveText('The passage of games.zip was added to the list.');
  expect((await passages(page)).map((p) => [p.level, p.text])).toEqual([[1, apples], [2, shown]]);
  for (const [name, said] of [['other.zip', 'holds no passages'], ['broken.zip', 'is not a zip file that can be read']]) {
    await page.setInputFiles('#open-zip', path.join(dir, name));
    await expect(page.locator('#notice')).toContainText(`${name} ${said}`);
    expect((await passages(page)).length).toBe(2);
  }
});

// What the downloads are called: the title as a safe file name.
const names = [
  { title: 'ספרים (רמה א)', source: 'ספרים-רמה-א.txt', game: 'ספרים-רמה-א.TXT' },
  { title: 'My first story', source: 'My-first-story.txt', game: 'MY-FIRST-STORY.TXT' },
  { title: '../../etc/passwd', source: 'etc-passwd.txt', game: 'ETC-PASSWD.TXT' },
  { title: 'שָׁלוֹם', source: 'שלום.txt', game: null }, // niqqud: the game refuses the file itself
  { title: '***', source: 'passage.txt', game: 'PASSAGE.TXT' },
  { title: 'א'.repeat(60), source: `${'א'.repeat(40)}.txt`, game: null }, // cut to 40 letters
];
test('downloads are named from the passage\'s title', async ({ page }) => {
  await openWorkshop(page);
  for (const { title, source, game } of names) {
    await test.step(title, async () => {
      await page.fill('#source', `${title}\nספר[].\n^^^\n`);
      const [s] = await Promise.all([page.waitForEvent('download'), page.click(await control(page, '#download-source'))]);
      expect(s.suggestedFilename()).toBe(source);
      if (game === null) return;
      const [g] = await Promise.all([page.waitForEvent('download'), page.click(await control(page, '#download-game'))]);
      expect(g.suggestedFilename()).toBe(game);
    });
  }
});

test('the closing lines under the board are the two the report shows, each cut as the report cuts it', async ({ page }) => {
  await openWorkshop(page);
  const long = 'אבגדה '.repeat(8).trim(); // 47 characters
  await page.fill('#source', `כותרת\nספר[].\n^^^\nסוף טוב\n${long}\nשורה שלישית\n`);
  await expect(page.locator('#closing')).toBeVisible();
  // The report keeps a line's first 37 characters in reading order.
  expect(await page.locator('#closing-lines').textContent()).toBe(`סוף טוב\n${long.slice(0, 37)}`);
  await page.fill('#source', 'כותרת\nספר[].\n^^^\n');
  await expect(page.locator('#closing')).toBeHidden();
});

// --- worksheets on paper, through Chromium's PDF and poppler's pdftotext
// Reads: the cat sleeps on the chair. A big book, good. The passage shows
// its "&" words, so the set plays only the hidden words: those two are
// printed, every other word is hidden; a split word hides each of its parts.
const sheetPassage = 'דף עבודה\nהחתול[{}{}] ישן[] על[&] הכיסא[{}{}].\nספר[] גדול[גדולה], טוב[&].\n^^^\n';
const sheetHidden = ['ה', 'חתול', 'ישן', 'ה', 'כיסא', 'ספר', 'גדול'];

// The text of a PDF's pages as drawn (left to right on each line),
// without the direction marks pdftotext puts around Hebrew.
function pdfPages(file) {
  return execFileSync('pdftotext', ['-raw', file, '-']).toString('utf8')
    .replace(/[\u202a-\u202e]/g, '').split('\f').filter((p) => p.trim() !== '');
}

// A sheet's blanks in reading order: [{n, length}].
function blanksOf(pageText) {
  return [...pageText.matchAll(/(_+)\)(\d+)\(/g)].map((m) => ({ n: Number(m[2]), length: m[1].length }))
    .sort((a, b) => a.n - b.n);
}

// An answer key's words in reading order: on each drawn line "word .n"
// pairs run right to left.
function keyOf(pageText) {
  return pageText.split('\n').flatMap((line) => [...line.matchAll(/(\S+) \.(\d+)/g)].reverse())
    .map((m) => ({ n: Number(m[2]), word: m[1] }));
}

async function printed(page, button, file) {
  await page.click(await control(page, button));
  await expect.poll(() => page.evaluate(() => window.printed)).toBe(1);
  await page.pdf({ path: file, format: 'A4' });
  return pdfPages(file);
}

test.describe('worksheets', () => {
  test.beforeEach(async ({ page }) => {
    // The browser's print dialog is its own; the page's print goes to a PDF here.
    await page.addInitScript(() => { window.print = () => { window.printed = (window.printed || 0) + 1; }; });
  });

  test('a worksheet has the title, name and date, numbered blanks as long as the hidden words, and the key on its own page', async ({ page }) => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-sheet-'));
    await setOf(page, [sheetPassage]);
    const pages = await printed(page, '#print-one', path.join(dir, 'sheet.pdf'));
    expect(pages).toHaveLength(2);
    const [sheet, key] = pages;
    expect(sheet).toContain('עבודה דף'); // drawn right to left
    expect(sheet).toMatch(/_+ :תאריך _+ :שם/);
    // The marks are on the sheet; the hidden words are blanks, two
    // underscores a letter, and no letter of them is left.
    expect(sheet).toMatch(/\._+\)5\(/);
    expect(sheet).toMatch(/,_+\)7\(/);
    expect(sheet.split('\n').slice(2).join(' ').match(/[\u05d0-\u05ea]+/g)).toEqual(['על', 'טוב']);
    expect(blanksOf(sheet)).toEqual(sheetHidden.map((w, i) => ({ n: i + 1, length: 2 * w.length })));
    expect(key).toContain('תשובות');
    expect(keyOf(key)).toEqual(sheetHidden.map((word, i) => ({ n: i + 1, word })));
    // For a person to look at: the pages as images.
    fs.mkdirSync(test.info().outputDir, { recursive: true });
    execFileSync('pdftoppm', ['-r', '60', '-png', path.join(dir, 'sheet.pdf'), path.join(test.info().outputDir, 'sheet')]);
    expect(fs.readdirSync(test.info().outputDir).filter((f) => f.endsWith('.png'))).toHaveLength(2);
  });

  test('the whole set prints a sheet and a key for each passage the game takes, and names the others', async ({ page }) => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-sheets-'));
    await setOf(page, [sheetPassage, 'Broken\nספר[] שלום.\n^^^\n', cats]);
    const pages = await printed(page, '#print-set', path.join(dir, 'set.pdf'));
    await expect(page.locator('#notice')).toHaveText('No worksheet (the game refuses the passage): Broken');
    expect(pages).toHaveLength(4);
    expect(blanksOf(pages[0])).toHaveLength(sheetHidden.length);
    expect(pages[2]).toContain('Cats');
    expect(keyOf(pages[3]).map((k) => k.word)).toEqual(['חתול', 'קטן', 'ישן']);
  });
});

// --- the layout: a tablet keeps the board in sight while typing; a wide
// screen shows a game file's 80-character lines whole.
const twentyLines = `כותרת\n${Array.from({ length: 20 }, (_, i) => `שורה[] מספר[] ${'א'.repeat(i % 9 + 1)}[].`).join('\n')}`;

test('on a tablet (820 px wide) the board stays in sight while typing at the end of a long passage', async ({ page }) => {
  await page.setViewportSize({ width: 820, height: 1180 });
  await openWorkshop(page);
  await page.fill('#source', twentyLines);
  await page.focus('#source');
  await page.keyboard.press('Control+End');
  await page.keyboard.type(' סוף[]');
  await expect(page.locator('#verdict')).toHaveText('61 words to find');
  await page.screenshot({ path: test.info().outputPath('tablet.png') });
  const board = await page.locator('#board').boundingBox();
  const caretLine = await page.locator('#source').boundingBox();
  expect(board.width).toBeGreaterThan(300);
  // Wholly inside the window, beside the text rather than under it.
  expect(board.y).toBeGreaterThanOrEqual(0);
  expect(board.y + board.height).toBeLessThanOrEqual(1180);
  expect(board.x).toBeGreaterThanOrEqual(caretLine.x + caretLine.width - 1);
});

test('at 1,400 px an 80-character line is not cut in the editor', async ({ page }) => {
  await page.setViewportSize({ width: 1400, height: 900 });
  await openWorkshop(page);
  await page.fill('#source', `כותרת\n${'אבגדהוזחטי'.repeat(8)}\n^^^\n`);
  await page.screenshot({ path: test.info().outputPath('wide.png') });
  const sizes = await page.evaluate(() => {
    const field = document.getElementById('source');
    return { scroll: field.scrollWidth, client: field.clientWidth };
  });
  expect(sizes.scroll).toBeLessThanOrEqual(sizes.client);
  // And the board is still beside it.
  const board = await page.locator('#board').boundingBox();
  expect(board.width).toBeGreaterThanOrEqual(400);
  expect(board.y).toBeLessThan(450);
});

// Reads: a dog runs fast. The noun is marked ~, the verb ^, the last word &.
const marked = 'כותרת\nכלב[~ כלבים] רץ[^] מהר[&].\n^^^\n';
const eclipseBoards = [
  { mode: 'as played', eclipse: false, category: null, row: ' .xxx xx xxx', words: 3, colours: [] },
  { mode: 'eclipse, the & words', eclipse: true, category: '0', row: ' .רהמ xx xxx', words: 2, colours: [['רהמ', 6]] },
  { mode: 'eclipse, nouns too', eclipse: true, category: '1', row: ' .רהמ xx בלכ', words: 1, colours: [['רהמ', 6], ['בלכ', 10]] },
  { mode: 'eclipse, verbs too', eclipse: true, category: '2', row: ' .רהמ ץר xxx', words: 1, colours: [['רהמ', 6], ['ץר', 10]] },
];
test('the preview shows the board as eclipse mode does: the & words brown, the chosen category light green', async ({ page }) => {
  await openWorkshop(page);
  await page.fill('#source', marked);
  for (const { mode, eclipse, category, row, words, colours } of eclipseBoards) {
    await test.step(mode, async () => {
      await page.setChecked(await control(page, '#preview-eclipse'), eclipse);
      if (category !== null) await page.selectOption(await control(page, '#preview-category'), category);
      await expect(page.locator('#verdict')).toHaveText(`${words} word${words === 1 ? '' : 's'} to find`);
      const board = await page.evaluate(() => window.kestomar.workshop.board().rows[2]);
      expect(board.text.endsWith(row)).toBe(true);
      for (const [word, colour] of colours) {
        expect(board.attributes[board.text.indexOf(word)] & 15).toBe(colour);
      }
    });
  }
  // The worksheet hides what the set's way leaves to find (the passage
  // shows its "&" word, so only the hidden words), whatever the preview shows.
  const refused = await page.evaluate(() => window.kestomar.workshop.set.prepareSheets(false));
  expect(refused).toEqual([]);
  await expect(page.locator('#worksheets .key-list li')).toHaveCount(2);
});

test('each passage keeps its own earlier texts: a stretch of work or a rename can be put back', async ({ page }) => {
  await setOf(page, [apples, bread]);
  await expect(page.locator('#passage-history')).toBeDisabled();
  // Work on Apples, then go to Bread: the text Apples had is kept, Bread has none.
  await page.click('#passage-list >> text=Apples');
  await page.fill('#source', cats);
  await page.click('#passage-list >> text=Bread');
  await expect(page.locator('#passage-history option')).toHaveText(['no earlier texts']);
  await page.click('#passage-list >> text=Cats');
  await expect(page.locator('#passage-history option').first()).toHaveText('1 earlier text');
  await expect(page.locator('#passage-history option').nth(1)).toContainText('Apples תפוח[תפוחים]');
  await page.selectOption(await control(page, '#passage-history'), '0');
  expect(await page.inputValue('#source')).toBe(apples);
  await expect(page.locator('#notice')).toContainText('is back; the one it replaced is kept among the earlier texts');
  // The text it replaced is the earlier text now, and a rename keeps one too.
  await page.click(await control(page, '#passage-rename'));
  await page.fill('#rename-title', 'Green apples');
  await page.press('#rename-title', 'Enter');
  const earlier = await page.locator('#passage-history option').allTextContents();
  expect(earlier[0]).toBe('2 earlier texts');
  expect(earlier[1]).toContain('Apples תפוח'); // the newest first
  expect(earlier[2]).toContain('Cats חתול');
  // Kept with the set across a reload.
  await page.evaluate(() => sessionStorage.setItem('kept', '1'));
  await page.reload();
  await page.waitForFunction(() => window.kestomar.workshop && window.kestomar.workshop.ready);
  expect((await passages(page)).map((p) => p.history.length)).toEqual([2, 0]);
});

// The set's way to play: shown beside the list, chosen from its passages
// until the teacher chooses, and carried by Play, the set's link and the zip.
const shown = 'Shown\nלחם[&] טרי[] וחם[&].\n^^^\n';
const ways = [
  { what: 'no passage shows a word', texts: [apples, bread], way: 'everyWord', eclipse: false },
  { what: 'a passage shows a word', texts: [apples, shown], way: 'hiddenOnly', eclipse: true },
];
for (const { what, texts, way, eclipse } of ways) {
  test(`when ${what}, the set is played ${way === 'everyWord' ? 'with every word to find' : 'with only the hidden words'}: the board, Play, the link and the zip`, async ({ page, browser }) => {
    await setOf(page, texts);
    await expect(page.locator('#set-way')).toHaveValue(way);
    await expect(page.locator('#preview-eclipse')).toBeChecked({ checked: eclipse });
    // Play is the teacher's trial, in the set's way.
    await page.click('#play');
    await expect(page.locator('#notice')).toHaveText('This is your trial game: its results are not kept. Pupils play from a pupils\' link, on the game page.');
    await expect(page.locator('#eclipse')).toBeChecked({ checked: eclipse });
    await page.click('#back');
    await page.click(await control(page, '#set-play'));
    await expect(page.locator('#eclipse')).toBeChecked({ checked: eclipse });
    await page.click('#back');

    const [zip] = await Promise.all([page.waitForEvent('download'), page.click(await control(page, '#set-download'))]);
    const entries = unzipSync(new Uint8Array(fs.readFileSync(await zip.path())));
    expect(Buffer.from(entries['README.txt']).toString('utf8')).toMatch(eclipse ? /^kestomar -E -DTEXT / : /^kestomar -DTEXT /);

    await page.click(await control(page, '#set-share'));
    await expect(page.locator('#share-box')).toBeVisible();
    const link = await page.inputValue('#share-link');
    const other = await (await browser.newContext()).newPage();
    await other.goto(link);
    await other.waitForFunction(() => window.kestomar && window.kestomar.ready);
    await expect(other.locator('#eclipse')).toBeChecked({ checked: eclipse });
  });
}

test('the teacher\'s choice of way is kept, shown on the board, and carried by the link', async ({ page, browser }) => {
  await setOf(page, [apples, shown]);
  await page.selectOption('#set-way', 'everyWord');
  await expect(page.locator('#notice')).toContainText('every word to be found');
  await expect(page.locator('#preview-eclipse')).not.toBeChecked();
  await expect(page.locator('#verdict')).toHaveText('3 words to find');
  await page.evaluate(() => sessionStorage.setItem('kept', '1'));
  await page.reload();
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await expect(page.locator('#set-way')).toHaveValue('everyWord');
  await page.selectOption('#set-way', 'hiddenOnly');
  await expect(page.locator('#verdict')).toHaveText('1 word to find');
  await page.click(await control(page, '#set-share'));
  await expect(page.locator('#notice')).toHaveText('The link carries 2 passages of 2; nothing is sent anywhere.');
  const link = await page.inputValue('#share-link');
  const carried = await page.evaluate(async (fragment) => {
    const { setOfLink } = await import('./shared/links.js');
    return setOfLink(fragment);
  }, link.split('#set=')[1]);
  const set = await page.evaluate(() => ({ id: window.kestomar.workshop.set.id(), passages: window.kestomar.workshop.set.passages() }));
  expect(carried).toEqual({ id: set.id, way: 'hiddenOnly', passages: set.passages.map(({ id, level, text }) => ({ id, level, text })) });
});

test('a set link leaves out a passage the game cannot show, names it, and says how many it carries', async ({ page, browser }) => {
  await setOf(page, [apples, 'Smiles\nחיוך[] 😀.\n^^^\n', bread]);
  await page.click(await control(page, '#set-share'));
  await expect(page.locator('#notice')).toHaveText('The link carries 2 passages of 3; nothing is sent anywhere. One passage was left out: the game cannot show it (Smiles).');
  const other = await (await browser.newContext()).newPage();
  await other.goto(await page.inputValue('#share-link'));
  await other.waitForFunction(() => window.kestomar && window.kestomar.ready);
  await expect(other.locator('#link-notice')).toHaveText(/The 2 passages of the link are open\./);
});

// A damaged pupils' link is explained on the pupils' page, above the game,
// and the game's own passages play; the page offers no way into the workshop.
const damagedLinks = [
  // the first character holds bits of the check alone: the packing stays whole
  { what: 'a character of its check changed', change: (code) => `${code[0] === 'A' ? 'B' : 'A'}${code.slice(1)}`, why: 'its check does not match its text' },
  { what: 'cut short', change: (code) => code.slice(0, 6), why: 'it is too short to hold a passage' },
  { what: 'a character that is no code', change: (code) => `${code.slice(0, 10)}!${code.slice(10)}`, why: 'the link holds characters that are not its code' },
];
for (const { what, change, why } of damagedLinks) {
  test(`a pupils' link with ${what} is explained in view on the game page`, async ({ page }) => {
    await setOf(page, [apples]);
    await page.check(await control(page, '#for-pupils'));
    await page.click(await control(page, '#set-share'));
    await expect(page.locator('#share-box')).toBeVisible();
    const link = await page.inputValue('#share-link');
    const [address, code] = link.split('#pupil&set=');
    await page.goto(`${address}#pupil&set=${change(code)}`);
    await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
    await expect(page.locator('#link-notice')).toHaveText(`This link is damaged and cannot be played (${why}). Ask your teacher for the link again. Meanwhile the game's own passages can be played.`);
    await expect(page.locator('#link-notice')).toBeInViewport();
    await expect(page.locator('#to-workshop')).toBeHidden();
    await expect(page.locator('#eclipse')).not.toBeChecked();
  });
}

test('a set link pasted into a game page\'s own tab opens its passages there', async ({ page }) => {
  await setOf(page, [apples, bread]);
  await page.check(await control(page, '#for-pupils'));
  await page.click(await control(page, '#set-share'));
  await expect(page.locator('#share-box')).toBeVisible();
  const link = await page.inputValue('#share-link');
  await page.goto('index.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  await expect(page.locator('#link-notice')).toBeHidden();
  await page.evaluate((hash) => { location.hash = hash; }, new URL(link).hash);
  await expect(page.locator('#link-notice')).toContainText('The 2 passages of the link are open.');
  await expect(page.locator('#to-workshop')).toBeHidden();
});
