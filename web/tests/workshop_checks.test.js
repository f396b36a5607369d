// The workshop's checks as a teacher meets them: what the game passes over
// without a word, warned on its line; the mistakes in plain words; the tip
// saying exactly what the game accepts; pasted characters made plain; the
// text kept, its replaced versions put back, two tabs told of each other.
const { test, expect } = require('@playwright/test');
const { expectWordsFromTable } = require('./play');

async function openWorkshop(page, address = 'workshop.html?lang=en') {
  await page.goto(address);
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
}

test.beforeEach(async ({ page }) => {
  await page.addInitScript(() => {
    if (!sessionStorage.getItem('kept')) localStorage.clear();
  });
});

const sixteen = 'אבגדהוזחטיכלמנסע';

test('what the game passes over is warned on its line, its characters marked', async ({ page }) => {
  await openWorkshop(page);
  const cases = [
    { what: 'a title cut on the game screen', text: 'בוקר של יום ראשון בכפר\nטוב[]', line: 1, says: 'game screen shows its first 20', marked: 'פר' },
    { what: 'a last word without its group', text: 'כותרת\nספר[] טוב', line: 2, says: 'The word "טוב" at the end of the line has no answer group', marked: 'טוב' },
    { what: 'a 21st board line', text: `כותרת\n${'טוב[]\n'.repeat(21)}`, line: 22, says: 'does not read this line', marked: null },
    // The report's first word count covers the third closing line from its
    // 9th character in reading order; a fourth is never seen.
    { what: 'a third closing line under the first count', text: 'כותרת\nטוב[]\n^^^\nאחת\nשתיים\nאבגדהוזחטיכל', line: 6, says: 'which covers its characters 9 to 30 and 32 to 34; only characters 1 to 8, 31 and 35 to 37 show', marked: 'טיכל' },
    { what: 'a fourth closing line', text: 'כותרת\nטוב[]\n^^^\nאחת\nשתיים\nשלוש\nארבע', line: 7, says: 'Closing line 4', marked: null },
    { what: 'an answer longer than a guess', text: `כותרת\nטוב[${sixteen}]`, line: 2, says: 'has 16 letters', marked: sixteen },
    { what: 'a line past the 80 the game reads', text: `כותרת\nשלום[] טוב[${'טובה '.repeat(14)}טובה]`, line: 2, says: 'the game reads 80', marked: 'שלום[] ' },
  ];
  for (const c of cases) {
    await test.step(c.what, async () => {
      await page.fill('#source', c.text);
      await expect(page.locator('#verdict')).not.toHaveClass('bad');
      await expect(page.locator('#warnings li')).toHaveCount(1);
      await expect(page.locator('#warnings li')).toContainText(`Line ${c.line}: `);
      await expect(page.locator('#warnings li')).toContainText(c.says);
      await expect(page.locator('#gutter .warn')).toHaveText(String(c.line));
      if (c.marked) await expect(page.locator('#source-marks mark.warn')).toHaveText(c.marked);
      await expectWordsFromTable(page);
    });
  }
  // A passage the game takes whole has none, and the report's closing lines
  // are shown as it shows them; a third of 8 characters stands beside the count.
  await page.fill('#source', `כותרת\nטוב[]\n^^^\nסוף טוב\n${'א'.repeat(37)}\nלהתראות`);
  await expect(page.locator('#warnings')).toBeHidden();
  await expect(page.locator('#closing-lines')).toHaveText(`סוף טוב\n${'א'.repeat(37)}`);
});

test('the tip lists what the game accepts, and no category mark', async ({ page }) => {
  await openWorkshop(page);
  const cases = [
    { text: 'כ\nלכיתה[{}{ כיתות}]', answers: 'also accepts: לכיתה · כיתות' },
    // written with the blank after it, the brace answer is never accepted
    { text: 'כ\nלכיתה[{}{כיתות }]', answers: 'also accepts: לכיתה' },
    { text: 'כ\nטוב[~ טובה]', answers: 'also accepts: טובה' },
  ];
  for (const c of cases) {
    await test.step(c.text, async () => {
      await page.fill('#source', c.text);
      await expect(page.locator('#verdict')).not.toHaveClass('bad');
      const box = await page.locator('#board').boundingBox();
      // the stem ends at column 39 of row 3 (the letter split off is at 40)
      await page.mouse.move(box.x + (box.width / 40) * 37.5, box.y + (box.height / 25) * 2.5);
      await expect(page.locator('#tip .tip-answers')).toHaveText(c.answers);
      await page.mouse.move(box.x + 2, box.y + box.height - 2);
    });
  }
});

test('a mistake is explained first in plain words, the game\'s message after, in the page\'s language', async ({ page }) => {
  for (const [lang, explained, line] of [
    ['en', 'a word must be followed by its answer group', 'Line 2: '],
    ['he', 'אחרי כל מילה צריכה לבוא קבוצת התשובות שלה', 'שורה 2: '],
  ]) {
    await test.step(lang, async () => {
      await openWorkshop(page, `workshop.html?lang=${lang}`);
      await page.fill('#source', 'כותרת\nספר[] שלום.');
      await expect(page.locator('#mistake-hint')).toContainText(explained);
      await expect(page.locator('#mistake-place')).toContainText(line);
      // The verdict is in the page's words; the game's own are folded
      // under the explanation, with its report.
      await expect(page.locator('#verdict')).not.toContainText('numof');
      await expect(page.locator('#mistake-message')).toBeHidden();
      await page.click('#mistake-report-title');
      await expect(page.locator('#mistake-message')).toContainText('numof letter > 40');
      const order = await page.evaluate(() => [...document.querySelectorAll('#mistake > *')].map((e) => e.id));
      expect(order.indexOf('mistake-hint')).toBeLessThan(order.indexOf('mistake-report-box'));
      await expect(page.locator('#mistake-report-box #mistake-message')).toHaveCount(1);
      await expectWordsFromTable(page);
    });
  }
});

test('a line the game cuts and then refuses is told as too long first, as kestomar-text check tells it', async ({ page }) => {
  await openWorkshop(page);
  // 83 characters: the game loses "ספר", and "[]" is left without its word.
  await page.fill('#source', `כותרת\nספר[] ${'טוב[] '.repeat(12)}ילד[]\n^^^`);
  await expect(page.locator('#verdict')).toHaveText('The game refuses this passage: line 2 needs mending');
  await expect(page.locator('#mistake-hint')).toHaveText(
    "The line is too long (83 characters): the game reads 80, and the marked start of the line is lost. Carry the rest on the next line, begun with @. The game's message (below) is about what is left of the line once cut to 80 characters: mend the length first.");
  await expect(page.locator('#mistake-message')).toHaveText('The game says: line not correct');
  // The characters the game loses are marked with what is left without its word.
  await expect(page.locator('#source-marks mark')).toHaveText(['ספר', '[]']);
  await expectWordsFromTable(page);
});

test('a passage with nothing in it is warned about without a line; an empty editor is only asked for a text', async ({ page }) => {
  await openWorkshop(page);
  await page.fill('#source', 'כותרת');
  await page.fill('#source', '');
  await expect(page.locator('#warnings li')).toHaveCount(0);
  for (const text of ['כותרת', 'כותרת\n^^^']) {
    await test.step(JSON.stringify(text), async () => {
      await page.fill('#source', text);
      await expect(page.locator('#warnings li')).toHaveCount(1);
      await expect(page.locator('#warnings li')).toHaveText(/^There is no word to find/);
      await expect(page.locator('#warnings li b')).toHaveCount(0);
    });
  }
});

// Reads: the children went to school early, they were very glad. Pasted
// as it is: no group anywhere yet.
const plainParagraph = 'ילדים בבוקר\nהילדים הלכו לבית הספר מוקדם\nהם שמחו מאוד';
const plainRefused = 'ילדים בבוקר\nהילדים הלכו, מוקדם, לבית הספר';
for (const [width, height] of [[1280, 800], [1024, 768]]) {
  for (const lang of ['he', 'en']) {
    test(`at ${width}×${height} (${lang}) a pasted plain text is told to be laid out, with the button in view, and the notice after it too`, async ({ page }) => {
      await page.setViewportSize({ width, height });
      await openWorkshop(page, `workshop.html?lang=${lang}`);
      const button = await page.evaluate(async (l) => (await import('./shared/language.js')).pageMessages()['hide.layout'][l], lang);
      // Taken by the game, with nothing to find: the warning names the button, and no word is left out.
      await page.fill('#source', plainParagraph);
      await expect(page.locator('#warnings li')).toHaveCount(1);
      await expect(page.locator('#warnings li')).toContainText(`"${button}"`);
      await expect(page.locator('#layout')).toBeInViewport({ ratio: 1 });
      await page.screenshot({ path: test.info().outputPath('plain.png') });
      await expectWordsFromTable(page);
      // Refused (a comma after a word without its group): the explanation is the same, first.
      await page.fill('#source', '');
      await page.fill('#source', plainRefused);
      await expect(page.locator('#verdict')).toHaveClass('bad');
      await expect(page.locator('#mistake-hint')).toContainText(`"${button}"`);
      await expect(page.locator('#layout')).toBeInViewport({ ratio: 1 });
      await expectWordsFromTable(page);
      await page.click('#layout');
      await expect(page.locator('#verdict')).not.toHaveClass('bad');
      await expect(page.locator('#notice')).not.toBeEmpty();
      await expect(page.locator('#notice')).toBeInViewport({ ratio: 1 });
      await page.screenshot({ path: test.info().outputPath('laid-out.png') });
    });
  }
}

test('pasted niqqud, maqaf, gershayim and quotes are rewritten in one action, with their counts', async ({ page }) => {
  await openWorkshop(page);
  await page.fill('#source', 'כותרת\nשָׁלוֹם[] בית[]־ספר[] צה״ל[{}] “טוב[]”\u200F');
  await expect(page.locator('#verdict')).toHaveClass('bad');
  await expect(page.locator('#plain')).toBeVisible();
  await page.click('#plain');
  expect(await page.inputValue('#source')).toBe('כותרת\nשלום[] בית[]-ספר[] צה"ל[{}] "טוב[]"');
  await expect(page.locator('#notice')).toContainText('niqqud marks dropped: 3, maqaf as "-": 1, gershayim as \'"\': 1, typographic double quotes as \'"\': 2, direction marks dropped: 1');
  await expect(page.locator('#verdict')).not.toHaveClass('bad');
  // and the text it replaced is among those that can be put back
  await expect(page.locator('#history-list button')).toHaveCount(1);
});

test('a browser that cannot keep the text says so at once', async ({ page }) => {
  await page.addInitScript(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (String(value).length > 300) throw new DOMException('full', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  });
  await openWorkshop(page);
  await page.fill('#source', 'כותרת\nטוב[]');
  await expect(page.locator('#storage-warning')).toBeHidden();
  await page.fill('#source', `כותרת\n${'טוב[] '.repeat(60)}`);
  await expect(page.locator('#storage-warning')).toBeVisible();
  await expect(page.locator('#storage-warning')).toContainText('This browser is not keeping your passages');
  await expectWordsFromTable(page);
});

test('every text a rewrite replaced can be put back, not only the last', async ({ page }) => {
  await openWorkshop(page);
  // Each rewrite of the plain text replaces it; each text before is kept.
  for (const text of ['א\nאחת שתיים', 'ב\nשלוש ארבע']) {
    await page.fill('#source', text);
    await page.click('#layout');
    await expect.poll(() => page.inputValue('#source')).not.toBe(text);
  }
  await expect(page.locator('#history-list button')).toHaveCount(2);
  await expect(page.locator('#history-list button').nth(1)).toContainText('א');
  await page.click('#history-title');
  await page.locator('#history-list button').nth(1).click();
  expect(await page.inputValue('#source')).toBe('א\nאחת שתיים');
  // the kept list survives a reload
  await page.evaluate(() => sessionStorage.setItem('kept', '1'));
  await page.reload();
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await expect(page.locator('#history-list button')).toHaveCount(3);
  await page.click('#history-title');
  await expectWordsFromTable(page);
});
