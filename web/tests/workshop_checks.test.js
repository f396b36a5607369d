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
    { what: 'a third closing line', text: 'כותרת\nטוב[]\n^^^\nאחת\nשתיים\nשלוש', line: 6, says: 'Closing line 3', marked: null },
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
  // A passage the game takes whole has none, and the report's closing lines are shown as it shows them.
  await page.fill('#source', `כותרת\nטוב[]\n^^^\nסוף טוב\n${'א'.repeat(37)}`);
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
      await expect(page.locator('#mistake-message')).toContainText('numof letter > 40');
      // the explanation stands before the game's message
      const order = await page.evaluate(() => [...document.querySelectorAll('#mistake > *')].map((e) => e.id));
      expect(order.indexOf('mistake-hint')).toBeLessThan(order.indexOf('mistake-message'));
      await expectWordsFromTable(page);
    });
  }
});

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
