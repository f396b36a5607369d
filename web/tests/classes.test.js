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
const { menuLabel, pressUntil, waitForText, screen } = require('./play');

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
    await page.click('#passage-new');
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
  await page.click('#passage-duplicate');
  await page.click('#passage-rename');
  await page.fill('#rename-title', 'Apples again');
  await page.press('#rename-title', 'Enter');
  expect(await titles(page)).toEqual(['Apples', 'Apples again', 'Bread']);
  expect(await page.inputValue('#source')).toBe(apples.replace('Apples', 'Apples again'));

  // Reorder within a level; a level of its own goes after the lower ones.
  await page.click('#passage-up');
  expect(await titles(page)).toEqual(['Apples again', 'Apples', 'Bread']);
  await expect(page.locator('#passage-up')).toBeDisabled();
  await page.click('#passage-list >> text=Bread');
  await page.selectOption('#passage-level', '3');
  await page.click('#passage-list >> text=Apples again');
  await page.selectOption('#passage-level', '2');
  expect(await titles(page)).toEqual(['Apples', 'Apples again', 'Bread']);
  expect((await passages(page)).map((p) => p.level)).toEqual([1, 2, 3]);
  expect(await page.evaluate(() => window.kestomar.workshop.set.fileNames()))
    .toEqual(['1-01-Apples.txt', '2-02-Apples-again.txt', '3-03-Bread.txt']);

  // Delete, and put back in its place with its text and level.
  await page.click('#passage-delete');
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
  await page.click('#passage-delete');
  expect(await page.inputValue('#source')).toBe('');
  expect(await titles(page)).toEqual(['(no title)']);
  await page.click('#notice button');
  expect(await titles(page)).toEqual(['Apples']);
  expect(await page.inputValue('#source')).toBe(apples);
});

test('Play the set gives the game\'s menu with all of its passages in the set\'s order', async ({ page }) => {
  await setOf(page, [bread, apples, cats]);
  await page.click('#passage-list >> text=Cats');
  await page.selectOption('#passage-level', '2');
  await page.click('#set-play');
  await expect(page.locator('#stage')).toBeVisible();
  await pressUntil(page, ' ', menuLabel);
  const rows = (await screen(page)).rows.map((r) => r.text.trim());
  const listed = rows.filter((r) => ['Bread', 'Apples', 'Cats'].includes(r));
  expect(listed).toEqual(['Bread', 'Apples', 'Cats']);
  await page.click('#back');
  await expect(page.locator('#source')).toBeVisible();
  expect(await page.inputValue('#source')).toBe(cats);
});

test('a set with a passage the game cannot take is not played, and says which one', async ({ page }) => {
  await setOf(page, [apples, 'Broken\nשָׁלוֹם[]\n^^^\n']);
  await page.click('#set-play');
  await expect(page.locator('#notice')).toContainText('"Broken"');
  await expect(page.locator('#stage')).toBeHidden();
});

// A set link and a passage link, for the teacher and for pupils.
const links = [
  { button: '#set-share', pupil: false, fragment: /#set=/, menu: true },
  { button: '#set-share', pupil: true, fragment: /#pupil&set=/, menu: true },
  { button: '#share', pupil: true, fragment: /#pupil&passage=/, menu: false },
];
for (const { button, pupil, fragment, menu } of links) {
  test(`${button} ${pupil ? 'for pupils' : 'for the teacher'} plays in another browser${pupil ? ' without the way into the workshop' : ', and the set joins that workshop\'s list'}`, async ({ page, browser }) => {
    await setOf(page, [apples, bread]);
    if (pupil) await page.check('#for-pupils');
    await page.click(button);
    await expect(page.locator('#share-box')).toBeVisible();
    if (button === '#set-share') await expect(page.locator('#notice')).toHaveText('The link carries all 2 passages; nothing is sent anywhere.');
    const link = await page.inputValue('#share-link');
    expect(link).toMatch(fragment);

    const other = await (await browser.newContext()).newPage();
    await openWorkshop(other, link);
    await expect(other.locator('#stage')).toBeVisible();
    await expect(other.locator('#to-workshop')).toBeVisible({ visible: !pupil });
    if (menu) {
      await pressUntil(other, ' ', menuLabel);
      const rows = (await screen(other)).rows.map((r) => r.text.trim());
      expect(rows.filter((r) => r === 'Apples' || r === 'Bread')).toEqual(['Apples', 'Bread']);
    } else {
      await pressUntil(other, ' ', 'Bread');
    }
    if (!pupil) {
      // The teacher's link brings the set into this workshop's list.
      await other.click('#to-workshop');
      await expect(other.locator('#source')).toBeVisible();
      expect(await titles(other)).toEqual(['Apples', 'Bread']);
      await expect(other.locator('#notice')).toHaveText('The 2 passages of the link were added to the list.');
    }
  });
}
