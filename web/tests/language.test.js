// The pages in Hebrew and in English: the language the browser prefers,
// ?lang= in the address, the switch kept in storage, links that keep the
// language they were made in, the direction of the page, counts in each
// plural form, and every word of both pages found in the table of messages
// after each scene.
const { test, expect } = require('@playwright/test');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const { cp862Lines, screen, press, strayWords, expectWordsFromTable, control, passTo, openFiles } = require('./play');

const tool = process.env.KESTOMAR_TEXT || path.join(__dirname, '..', '..', 'build', 'kestomar-text');

// Reads: title "books"; a good boy's book; the end.
const books = 'ספרים\nספר[] טוב[טובה] ילד[].\n^^^\nסוף טוב\n';

async function openPage(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready &&
    (!window.kestomar.workshop || window.kestomar.workshop.ready));
}

// The page's language and direction, and where the bar's first items stand.
async function layout(page) {
  return page.evaluate(() => {
    const bar = document.getElementById('bar');
    const edges = bar.getBoundingClientRect();
    const name = document.getElementById('name').getBoundingClientRect();
    const second = [...bar.children].filter((e) => e.getClientRects().length)[1].getBoundingClientRect();
    return {
      lang: document.documentElement.lang,
      dir: document.documentElement.dir,
      barDirection: getComputedStyle(bar).direction,
      // the page's name at the bar's right end, and the next item to its left
      firstOnTheRight: edges.right - name.right < 20 && second.right <= name.left,
      title: document.title,
    };
  });
}

test.beforeEach(async ({ page }) => {
  await page.addInitScript(() => {
    if (!sessionStorage.getItem('kept')) localStorage.clear();
  });
});

const preferences = [
  { locale: 'he-IL', lang: 'he' },
  { locale: 'en-GB', lang: 'en' },
  { locale: 'fr-FR', lang: 'en' }, // neither: English
];

for (const { locale, lang } of preferences) {
  test.describe(`a browser that prefers ${locale}`, () => {
    test.use({ locale });
    test(`shows both pages in ${lang === 'he' ? 'Hebrew, right to left' : 'English, left to right'}`, async ({ page }) => {
      for (const address of ['index.html', 'workshop.html']) {
        await openPage(page, address);
        const shown = await layout(page);
        expect(shown.lang).toBe(lang);
        expect(shown.dir).toBe(lang === 'he' ? 'rtl' : 'ltr');
        expect(shown.barDirection).toBe(shown.dir);
        expect(shown.firstOnTheRight).toBe(lang === 'he');
        await expectWordsFromTable(page);
      }
    });
  });
}

// Where the page's language comes from, first to last: ?lang= in the
// address, the choice kept in storage, the browser's preferences (Hebrew
// also written "iw"), else English. [address, kept, preferred, language]
const languageSources = [
  ['', null, ['iw'], 'he'],
  ['', null, ['iw-IL', 'en-US'], 'he'],
  ['', null, ['fr-FR', 'he-IL'], 'he'], // the first the pages have
  ['', null, ['en-US', 'he-IL'], 'en'],
  ['', null, ['fr-FR'], 'en'],
  ['', 'he', ['en-US'], 'he'],
  ['', 'en', ['iw'], 'en'],
  ['?lang=en', 'he', ['he-IL'], 'en'],
  ['?lang=he', 'en', ['en-US'], 'he'],
  ['?lang=fr', 'he', ['en-US'], 'he'], // a language the pages lack is no choice
];

test('the page\'s language: the address before the kept choice before the browser\'s', async ({ browser }) => {
  const chosen = [];
  for (const [address, kept, preferred] of languageSources) {
    const context = await browser.newContext();
    await context.addInitScript(({ kept, preferred }) => {
      Object.defineProperty(Navigator.prototype, 'languages', { get: () => preferred });
      Object.defineProperty(Navigator.prototype, 'language', { get: () => preferred[0] });
      if (kept) localStorage.setItem('kestomar.language', kept);
      else localStorage.removeItem('kestomar.language');
    }, { kept, preferred });
    const page = await context.newPage();
    await openPage(page, `index.html${address}`);
    chosen.push((await layout(page)).lang);
    await context.close();
  }
  expect(chosen).toEqual(languageSources.map(([, , , lang]) => lang));
});

test.describe('in a Hebrew browser', () => {
  test.use({ locale: 'he-IL' });

  test('?lang= in the address chooses the language for that page, without keeping it', async ({ page }) => {
    await openPage(page, 'index.html?lang=en');
    expect((await layout(page)).lang).toBe('en');
    await expect(page.locator('#bundled')).toHaveText('Bundled passages');
    // The page's link to the other page keeps the language.
    await page.click('#to-workshop');
    await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
    expect((await layout(page)).lang).toBe('en');
    await expect(page.locator('#play')).toHaveText('Play');
    await openPage(page, 'index.html?lang=he');
    await expect(page.locator('#bundled')).toHaveText('הקטעים של המשחק');
    // A language the pages do not have is no choice: the browser's decides.
    await openPage(page, 'index.html?lang=fr');
    expect((await layout(page)).lang).toBe('he');
    await openPage(page, 'workshop.html');
    expect((await layout(page)).lang).toBe('he');
    // The switch on a page whose address names the language: a reload keeps the choice.
    await openPage(page, 'workshop.html?lang=he&seed=3');
    await page.click('#language');
    expect(new URL(page.url()).search).toBe('?lang=en&seed=3');
    await page.reload();
    await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
    expect((await layout(page)).lang).toBe('en');
  });

  test('the switch changes the page at once, its words and direction, and is kept for both pages', async ({ page }) => {
    await openPage(page, 'workshop.html');
    await page.fill('#source', books);
    await expect(page.locator('#verdict')).toHaveText('3 מילים לניחוש');
    await expect(page.locator('#language')).toHaveText('English');
    await expect(page.locator('#language')).toHaveAttribute('lang', 'en');
    await page.click('#language');
    // At once: the static words, the verdict the editor wrote, the direction.
    await expect(page.locator('#verdict')).toHaveText('3 words to find');
    await expect(page.locator('#share')).toHaveText('Share');
    await expect(page.locator('#legend summary')).toHaveText('How a passage is written');
    let shown = await layout(page);
    expect([shown.lang, shown.dir, shown.firstOnTheRight]).toEqual(['en', 'ltr', false]);
    expect(shown.title).toBe('kestomar workshop');
    await expectWordsFromTable(page);
    // Kept: the game page, opened afresh, is in English too.
    await page.evaluate(() => sessionStorage.setItem('kept', '1'));
    await openPage(page, 'index.html');
    await expect(page.locator('#to-workshop')).toHaveText('Write a passage…');
    await page.click('#language');
    shown = await layout(page);
    expect([shown.lang, shown.dir, shown.firstOnTheRight]).toEqual(['he', 'rtl', true]);
    await expect(page.locator('#to-workshop')).toHaveText('כתיבת קטע…');
    expect(new URL(await page.locator('#to-workshop').evaluate((a) => a.href)).searchParams.get('lang')).toBe('he');
    await page.reload();
    await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
    expect((await layout(page)).lang).toBe('he');
  });

  test("the game's screen is the same in either language", async ({ page }) => {
    const menus = [];
    for (const lang of ['he', 'en']) {
      await openPage(page, `index.html?lang=${lang}&seed=3`);
      await passTo(page, 'menu');
      menus.push(await screen(page));
    }
    expect(menus[1]).toEqual(menus[0]);
  });
});

// A count in each plural form, in each language.
const counts = [
  { n: 1, he: 'נפתח קובץ קטע אחד', en: '1 passage file opened', words: { he: 'מילה אחת לניחוש', en: '1 word to find' } },
  { n: 2, he: 'נפתחו שני קבצי קטעים', en: '2 passage files opened', words: { he: 'שתי מילים לניחוש', en: '2 words to find' } },
  { n: 3, he: 'נפתחו 3 קבצי קטעים', en: '3 passage files opened', words: { he: '3 מילים לניחוש', en: '3 words to find' } },
];

for (const lang of ['he', 'en']) {
  test(`counts in ${lang}: passage files opened and words to find, 1, 2 and 3`, async ({ page }) => {
    await openPage(page, `index.html?lang=${lang}`);
    for (const { n, ...said } of counts) {
      const files = Array.from({ length: n }, (_, i) => ({
        name: `p${i}.txt`, mimeType: 'text/plain', buffer: cp862Lines(`title ${i}`, '[]רפס', '^^^'),
      }));
      await page.setInputFiles('#open', files);
      await expect(page.locator('#status')).toHaveText(said[lang]);
    }
    await expectWordsFromTable(page);
    await openPage(page, `workshop.html?lang=${lang}`);
    for (const { n, words } of counts) {
      await page.fill('#source', `כותרת\n${['ספר[]', 'טוב[]', 'ילד[]'].slice(0, n).join(' ')}`);
      await expect(page.locator('#verdict')).toHaveText(words[lang]);
    }
  });
}

// The loader's refusals, each with the workshop's explanation beside the
// game's own message.
const forty = 'אבגדהוזחטיכלמנסעפצקרשתאבגדהוזחטיכלמנסעפצ';
const mistakes = [
  { message: 'num of lettr > 40', text: `כותרת\nטוב[]\nספר[] ${forty}[]` },
  { message: 'Num Of letter > 40', text: `כותרת\n${forty}[].` },
  { message: 'numof letter > 40', text: 'כותרת\nספר[] שלום.' },
  { message: 'line not correct', text: 'כותרת\nטוב[]\n[טובה] ספר[]' },
  { message: ' duplicate ]', text: 'כותרת\nטוב[טו[בה]' },
  { message: ' missing [', text: 'כותרת\nטוב[טובה\nספר[]' },
  { message: 'num of items > 17', text: `כותרת\n${'.'.repeat(18)}` },
  { message: 'num of parts > letters', text: 'כותרת\nספר[]\nאב[{}{}{}]' },
];

test("the workshop's explanation of each refusal: in English as kestomar-text check gives it, in Hebrew beside the game's words", async ({ page }) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-language-'));
  const mends = mistakes.map(({ text }) => {
    fs.writeFileSync(path.join(dir, 'in.txt'), text);
    let out = '';
    try {
      execFileSync(tool, ['check', path.join(dir, 'in.txt')]);
    } catch (refused) {
      out = refused.stdout.toString('utf8');
    }
    return out.trimEnd().split('\n').pop().trim();
  });
  fs.rmSync(dir, { recursive: true });
  const hints = {};
  for (const lang of ['en', 'he']) {
    await openPage(page, `workshop.html?lang=${lang}`);
    hints[lang] = [];
    for (const [i, m] of mistakes.entries()) {
      await page.fill('#source', m.text);
      // The verdict in the page's language; the game's message as the game
      // writes it, in either language, folded under the explanation.
      await expect(page.locator('#verdict')).toHaveText(lang === 'en' ? /^The game refuses this passage: line \d+ needs mending$/ : /^המשחק לא יקבל את הקטע: צריך לתקן את שורה \d+$/);
      await expect(page.locator('#mistake-message span')).toHaveText(m.message.trim());
      await expect(page.locator('#mistake-report')).toContainText('mistake in file PASSAGE.TXT in line');
      if (lang === 'en') await expect(page.locator('#mistake-hint')).toHaveText(mends[i]);
      hints[lang].push(await page.locator('#mistake-hint').textContent());
      await expectWordsFromTable(page);
    }
  }
  // Each message has its own explanation, in Hebrew letters.
  expect(new Set(hints.he).size).toBe(mistakes.length);
  for (const hint of hints.he) expect(hint).toMatch(/^[^a-z]*[\u05d0-\u05ea]/);
});

test.describe('in Hebrew', () => {
  test.use({ locale: 'he-IL' });

  test('every word of the game page is in the table, at each scene', async ({ page }) => {
    await openPage(page, 'index.html?seed=3');
    await expectWordsFromTable(page);
    // Files that cannot be played, and files that can.
    await page.setInputFiles('#open', [{ name: 'x.txt', mimeType: 'text/plain', buffer: Buffer.from('כותרת\nשלום é\n', 'utf-8') }]);
    await expect(page.locator('#status')).toHaveText('\u2068x.txt\u2069: שורה 2, עמודה 6: לתו "é" אין צורה בקוד הדף של המשחק\nאף קובץ לא נפתח');
    await expectWordsFromTable(page);
    await page.dispatchEvent('body', 'dragover', { dataTransfer: await page.evaluateHandle(() => new DataTransfer()) });
    await expect(page.locator('#drop-hint')).toBeVisible();
    await expectWordsFromTable(page);
    // The ending: the passage error report, with the button for a new run.
    await openFiles(page, [{ name: 'broken.txt', mimeType: 'text/plain', buffer: cp862Lines('broken', '[]בג ]]א[', '^^^') }]);
    await passTo(page, 'menu');
    await press(page, 'Enter');
    await press(page, 'k');
    await expect(page.locator('#ending')).toBeVisible();
    await expect(page.locator('#new-run')).toHaveText('משחק חדש');
    await expectWordsFromTable(page);
  });

  test('every word of the workshop is in the table, at each scene', async ({ page, context }) => {
    await openPage(page, 'workshop.html?seed=3');
    await expectWordsFromTable(page); // empty, with its placeholder
    await page.fill('#source', books);
    await expect(page.locator('#verdict')).toHaveText('3 מילים לניחוש');
    const box = await page.locator('#board').boundingBox();
    await page.mouse.move(box.x + (box.width / 40) * 34.5, box.y + (box.height / 25) * 2.5);
    await expect(page.locator('#tip .tip-answers')).toHaveText('מתקבל גם: טובה');
    await expectWordsFromTable(page);
    // A character the game cannot show, where it was typed.
    await page.fill('#source', 'כותרת\nשָלום[]');
    await expect(page.locator('#verdict')).toHaveText('שורה 2, עמודה 2: המשחק לא יכול להציג את התו קמץ (סימן ניקוד)');
    await page.click(await control(page, '#download-game'));
    await expect(page.locator('#notice')).toHaveText('אין קובץ משחק: שורה 2, עמודה 2: המשחק לא יכול להציג את התו קמץ (סימן ניקוד)');
    await expectWordsFromTable(page);
    // Shared: the link carries the language it was made in.
    await page.fill('#source', books);
    await page.click(await control(page, '#share'));
    await expect(page.locator('#notice')).toHaveText('הקישור מכיל את כל הקטע; שום דבר לא נשלח לשום מקום.');
    const link = await page.inputValue('#share-link');
    expect(new URL(link).searchParams.get('lang')).toBe('he');
    await expectWordsFromTable(page);
    // Played: the bar of the game, and its ending.
    await page.click('#play');
    await expect(page.locator('#back')).toHaveText('חזרה לסדנה');
    await expectWordsFromTable(page);
    await page.click('#back');
    // A damaged link.
    await openPage(page, 'workshop.html#passage=AAAA');
    await expect(page.locator('#notice')).toContainText('הקטע שבקישור הזה פגום');
    await expect(page.locator('#notice')).toContainText('הוא קצר מכדי להכיל קטע');
    await expectWordsFromTable(page);

    // The link opens in Hebrew in a browser that prefers English.
    const english = await context.browser().newContext({ locale: 'en-US' });
    const other = await english.newPage();
    const url = new URL(link);
    await other.goto(`${new URL('workshop.html', page.url()).href}${url.search}${url.hash}`);
    await other.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
    expect((await layout(other)).lang).toBe('he');
    await expect(other.locator('#to-workshop')).toHaveText('פתיחה בסדנה');
    await expectWordsFromTable(other);
    await other.click('#to-workshop');
    await expect(other.locator('#notice')).toContainText('הקטע מהקישור נמצא עכשיו בסדנה.');
    await expectWordsFromTable(other);
    await english.close();
  });
});

test("the workshop links to the authors' guide in the page's language", async ({ page }) => {
  for (const lang of ['he', 'en']) {
    await openPage(page, `workshop.html?lang=${lang}`);
    const href = await page.locator('#guide').evaluate((a) => a.href);
    expect(new URL(href).pathname).toMatch(new RegExp(`/guide\\.${lang}\\.html$`));
  }
});

test('the walk finds a word that is not in the table, or not in the page\'s language', async ({ page }) => {
  await openPage(page, 'workshop.html?lang=he');
  expect(await strayWords(page)).toEqual([]);
  await page.evaluate(() => {
    document.getElementById('share').textContent = 'Share'; // the English word on the Hebrew page
    document.getElementById('board').setAttribute('aria-label', 'the board'); // a name of its own
    document.querySelector('[data-msg="legend.carry"]').prepend('Note: '); // a text filled from the table, changed
    const said = document.createElement('span');
    said.translate = false; // not the page's words: not walked
    said.textContent = 'num of lettr > 40';
    document.getElementById('verdict').append(said);
  });
  const strays = await strayWords(page);
  expect(strays).toHaveLength(3);
  expect(strays.join('\n')).toContain('<button#share>: Share');
  expect(strays.join('\n')).toContain('aria-label of <canvas#board>: the board');
  expect(strays.join('\n')).toContain('legend.carry: Note: ');
});
