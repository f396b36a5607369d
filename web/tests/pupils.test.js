// The game page as pupils meet it: a number typed as it reads, brackets
// drawn the right way round on the Hebrew page, the keys back at the game
// after every page control, more contrast when the system asks for it, the
// start screen before any script, and the small things of the final page
// and of My results.
const { test, expect } = require('@playwright/test');
const { contrast, noViolations, cp862Lines, screen, row, waitForText, waitingOn, passTo, press, openGame, toMenu, playAlone } = require('./play');

// A year hidden in a passage (reads: the book of 1948), the year at columns
// 35..38 of row 3 and the book at 40..38.
const yearFile = {
  name: 'year.txt',
  mimeType: 'text/plain',
  buffer: cp862Lines('הנש', '[]1948 []רפס', '^^^', 'a year'),
};

// Dalet, nun, he, a blank, 1, 2 on the Latin keys of the game's layout:
// the name "דנה 12", as the screen shows it in storage order.
const nameKeys = ['s', 'b', 'v', ' ', '1', '2'];
const nameShown = '12 הנד';

const setups = [
  ['the keyboard, 1280x800, in Hebrew', { viewport: { width: 1280, height: 800 } }, 'he', 'keys'],
  ['the keyboard, 1280x800, in English', { viewport: { width: 1280, height: 800 } }, 'en', 'keys'],
  ['a phone, 390x844 with touch, in Hebrew', { hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } }, 'he', 'text'],
  ['a phone, 390x844 with touch, in English', { hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } }, 'en', 'text'],
];

for (const [where, use, lang, by] of setups) {
  test.describe(`numbers typed in reading order, on ${where}`, () => {
    test.use(use);

    test('a year typed as it reads is found, and a name with digits reaches My results as typed', async ({ page }) => {
      // The keyboard presses keys; a phone's keyboard sends text.
      const typeKeys = async (keys) => {
        for (const k of keys) {
          await page.waitForFunction(() => window.kestomar.waitingForKey());
          if (by === 'keys') await page.keyboard.press(k);
          else await page.keyboard.insertText(k);
        }
      };
      await toMenu(page, { files: [yearFile], query: `?lang=${lang}` });
      await press(page, 'Enter');
      await press(page, 'k'); // no preview
      await press(page, '1'); // one player
      await typeKeys(nameKeys);
      await press(page, 'Enter');
      await waitingOn(page, 'guessLine');
      expect(await row(page, 1)).toContain(nameShown);

      await typeKeys(['1', '9', '4']);
      await waitForText(page, '194', { row: 24 });
      await typeKeys(['8']);
      await press(page, 'Enter');
      await waitForText(page, '1948', { row: 3 });
      await waitForText(page, '50%', { row: 1 });
      await waitingOn(page, 'guessLine');
      await typeKeys(['x', 'p', 'r']); // samekh, pe, resh
      await press(page, 'Enter');
      await waitingOn(page, 'finalBoard');
      await press(page, ' ');
      await waitForText(page, 'a year', { row: 3 });

      // On a phone the bar's controls are folded into its menu.
      if (by === 'text') await page.locator('#menu-button').click();
      await page.locator('#my-results').click();
      await expect(page.locator('#results-list li')).toHaveCount(1);
      // The results read the name in reading order: דנה 12, not דנה 21.
      await expect(page.locator('#results-list li')).toContainText('דנה 12');
    });
  });
}

// The ink of the screen's cell (column and row from 1) as rows of booleans:
// a pixel is ink when it is not the cell's background (its corner).
async function cellInk(page, column, r) {
  return page.evaluate(([c, rr]) => {
    const canvas = document.getElementById('screen');
    const { columns } = window.kestomar.screen();
    const w = canvas.width / columns;
    const h = canvas.height / 25;
    const x = Math.round((c - 1) * w);
    const y = Math.round((rr - 1) * h);
    const data = canvas.getContext('2d').getImageData(x, y, Math.round(w), Math.round(h));
    const at = (i) => [data.data[i], data.data[i + 1], data.data[i + 2]].join();
    const background = at(0);
    const rows = [];
    for (let yy = 0; yy < data.height; ++yy) {
      const line = [];
      for (let xx = 0; xx < data.width; ++xx) line.push(at((yy * data.width + xx) * 4) !== background);
      rows.push(line);
    }
    return rows;
  }, [column, r]);
}

// Where a bracket's ink bulges: the mean column of its ink in its middle
// rows less the mean column in its top and bottom rows. "(" bulges to the
// left (negative), ")" to the right.
function bulge(ink) {
  const inked = ink.map((line, y) => ({ y, xs: line.flatMap((on, x) => (on ? [x] : [])) })).filter((l) => l.xs.length);
  const mean = (lines) => {
    const xs = lines.flatMap((l) => l.xs);
    return xs.reduce((a, b) => a + b, 0) / xs.length;
  };
  const third = Math.max(1, Math.floor(inked.length / 3));
  const middle = inked.slice(third, inked.length - third);
  const ends = [...inked.slice(0, third), ...inked.slice(inked.length - third)];
  return mean(middle) - mean(ends);
}

for (const lang of ['he', 'en']) {
  test(`the menu's brackets are drawn the right way round on the ${lang === 'he' ? 'Hebrew' : 'English'} page`, async ({ page }) => {
    await toMenu(page, { query: `?lang=${lang}` });
    await expect.poll(() => page.evaluate(() => window.kestomar.stats().framePending)).toBe(false);
    const rows = (await screen(page)).rows;
    const cellOf = (ch) => {
      for (const [i, r] of rows.entries()) {
        const c = r.text.indexOf(ch);
        if (c >= 0) return [c + 1, i + 1];
      }
      return null;
    };
    const open = cellOf('(');
    const close = cellOf(')');
    expect(open, 'a title with brackets on the menu').not.toBeNull();
    expect(close).not.toBeNull();
    expect(bulge(await cellInk(page, ...open)), 'the cell of "(" shows "("').toBeLessThan(0);
    expect(bulge(await cellInk(page, ...close)), 'the cell of ")" shows ")"').toBeGreaterThan(0);
  });
}

test.describe('the keys after a page control', () => {
  test.use({ viewport: { width: 1280, height: 800 } });

  // Each control used with the mouse, at the guess line; then a letter
  // typed (s, dalet) reaches the guess line.
  const controls = [
    ['Mute', async (page) => page.locator('#mute').click()],
    ['High contrast', async (page) => page.locator('#contrast').click()],
    ['the language switch', async (page) => page.locator('#language').click()],
    ['opening My results', async (page) => page.locator('#my-results').click()],
    ['closing My results by its button', async (page) => {
      await page.locator('#my-results').click();
      await page.locator('#results-close').click();
    }],
    ['closing My results by the bar', async (page) => {
      await page.locator('#my-results').click();
      await page.locator('#my-results').click();
    }],
  ];
  for (const [name, use] of controls) {
    test(`after ${name} a typed letter reaches the guess line`, async ({ page }) => {
      await toMenu(page, { query: '?lang=en' });
      await playAlone(page);
      await use(page);
      await page.keyboard.press('s');
      await waitForText(page, 'ד', { row: 24 });
    });
  }

  test('Space after Mute is not Mute again', async ({ page }) => {
    await toMenu(page, { query: '?lang=en' });
    await playAlone(page);
    await page.locator('#mute').click();
    await expect(page.locator('#mute')).toBeChecked();
    await page.keyboard.press(' ');
    await page.keyboard.press('s');
    await waitForText(page, 'ד', { row: 24 });
    await expect(page.locator('#mute')).toBeChecked();
  });

  // Before the start screen is passed: Enter or Space on a control does
  // what the control does, and the start screen stays.
  const beforeStart = [
    ['Mute', '#mute', ' ', async (page) => expect(page.locator('#mute')).toBeChecked()],
    ['High contrast', '#contrast', ' ', async (page) => expect(page.locator('#contrast')).toBeChecked()],
    ['the language switch', '#language', 'Enter', async (page) => expect(page.locator('html')).toHaveAttribute('lang', 'he')],
    ['My results', '#my-results', 'Enter', async (page) => expect(page.locator('#results-panel')).toBeVisible()],
    ['the start screen\'s high contrast', '#start-contrast', ' ', async (page) => expect(page.locator('#contrast')).toBeChecked()],
  ];
  for (const [name, selector, key, done] of beforeStart) {
    test(`before the start, ${key === ' ' ? 'Space' : key} on ${name} does what it does and starts nothing`, async ({ page }) => {
      await openGame(page, '?lang=en', { pastStart: false });
      await expect(page.locator('#start')).toBeVisible();
      await page.focus(selector);
      await page.keyboard.press(key);
      await done(page);
      await expect(page.locator('#start')).toBeVisible();
      expect((await screen(page)).rows.every((r) => r.text.trim() === '')).toBe(true);
    });
  }
});

for (const [wish, value] of [['prefers-contrast: more', 'more'], ['forced-colors: active', 'active']]) {
  test(`under ${wish} every pair of colours the board uses is at 4.5:1 or more`, async ({ page }) => {
    const cdp = await page.context().newCDPSession(page);
    const name = wish.split(':')[0];
    await cdp.send('Emulation.setEmulatedMedia', { features: [{ name, value }] });
    await toMenu(page, { query: '?lang=en' });
    await expect(page.locator('#contrast')).toBeChecked();
    const seen = new Set((await screen(page)).rows.flatMap((r) => r.attributes));
    await playAlone(page);
    await press(page, 'F3'); // the buying choice's colours too
    for (const a of (await screen(page)).rows.flatMap((r) => r.attributes)) seen.add(a);
    const painted = await page.evaluate((list) => list.map((a) => ({ a, ...window.kestomar.colours(a) })), [...seen]);
    for (const { a, foreground, background } of painted) {
      if ((a & 15) === ((a >> 4) & 7)) continue; // text in its own background's colour is meant to be unseen
      expect(contrast(foreground, background), `attribute ${a}`).toBeGreaterThanOrEqual(4.5);
    }
  });
}

test('a choice made on the switch outlasts the system\'s wish', async ({ page }) => {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-contrast', value: 'more' }] });
  await openGame(page, '?lang=en', { pastStart: false });
  await expect(page.locator('#start-contrast')).toBeVisible();
  await expect(page.locator('#start-contrast')).toBeChecked();
  await page.locator('#start-contrast').click();
  await expect(page.locator('#contrast')).not.toBeChecked();
  await page.reload();
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  await expect(page.locator('#contrast')).not.toBeChecked();
});

test.describe('before any script has run', () => {
  test.use({ javaScriptEnabled: false });

  test('the start screen says, in both languages, that the game is loading', async ({ page }) => {
    await page.goto('index.html');
    await expect(page.locator('#start-screen')).toBeVisible();
    await expect(page.locator('#loading')).toBeVisible();
    await expect(page.locator('#loading [lang="he"]')).toHaveText('המשחק נטען…');
    await expect(page.locator('#loading [lang="en"]')).toHaveText('The game is loading…');
  });
});

test('the start screen speaks one language once the page knows it, and offers high contrast', async ({ page }) => {
  await openGame(page, '?lang=en', { pastStart: false });
  await expect(page.locator('#loading')).toBeHidden();
  await expect(page.locator('#start')).toHaveText('Tap or press a key to start');
  await expect(page.locator('#start-contrast-box')).toBeVisible();
  await expect(page.locator('#start-contrast-box')).toHaveText('High contrast');
});

test('Caps Lock\'s hint stands over the guess line and is a status', async ({ page }) => {
  await toMenu(page, { query: '?lang=en' });
  await playAlone(page);
  await page.evaluate(() => document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key: 'Shift', bubbles: true, modifierCapsLock: true })));
  const hint = page.locator('#caps-lock');
  await expect(hint).toBeVisible();
  await expect(hint).toHaveAttribute('role', 'status');
  const box = await hint.boundingBox();
  const screenBox = await page.locator('#screen').boundingBox();
  expect(box.y).toBeGreaterThan(screenBox.y + screenBox.height / 2);
  expect(box.y + box.height).toBeLessThanOrEqual(screenBox.y + screenBox.height);
});

test.describe('small things', () => {
  for (const lang of ['he', 'en']) {
    test(`a broken passage's report is told in the page's language (${lang}), and the key buttons are put away`, async ({ page }) => {
      const broken = { name: 'broken.txt', mimeType: 'text/plain', buffer: cp862Lines('broken', '[]בג ]]א[', '^^^') };
      await toMenu(page, { files: [broken], query: `?lang=${lang}` });
      await expect(page.locator('#keys')).toBeVisible();
      await press(page, 'Enter');
      await press(page, 'k');
      await expect(page.locator('#ending')).toBeVisible({ timeout: 15_000 });
      const note = page.locator('#ending-note');
      await expect(note).toBeVisible();
      await expect(note).toContainText('broken.txt');
      await expect(note).toContainText(lang === 'he' ? 'יש טעות בשורה' : 'has a mistake in line');
      await expect(page.locator('#keys')).toBeHidden();
      // The note follows the language switch.
      await page.locator('#language').click();
      await expect(note).toContainText(lang === 'he' ? 'has a mistake in line' : 'יש טעות בשורה');
      await page.locator('#new-run').click();
      await expect(page.locator('#keys')).toBeVisible();
    });
  }

  test('Copy shows only once a link exists, and the result link names the language', async ({ page }) => {
    await openGame(page, '?lang=en');
    await page.locator('#my-results').click();
    await expect(page.locator('#results-panel')).toBeVisible();
    await expect(page.locator('#results-copy')).toBeHidden();
    await expect(page.locator('#results-link')).toBeHidden();
    for (const lang of ['en', 'he']) {
      const link = await page.evaluate(async () => (await import('./shared/results.js')).resultLinkOf([]));
      expect(new URL(link).searchParams.get('lang')).toBe(lang);
      await page.locator('#language').click();
    }
  });
});

// Every screen a pupil passes through, both pages, both languages.
for (const lang of ['he', 'en']) {
  test(`axe finds nothing at each screen of the game page, in ${lang}`, async ({ page }) => {
    await openGame(page, `?lang=${lang}`, { pastStart: false });
    await noViolations(page, 'the start screen');
    await page.keyboard.press('Shift');
    await expect(page.locator('#start')).toBeHidden();
    await passTo(page, 'menu');
    await noViolations(page, 'the menu');
    await playAlone(page);
    await noViolations(page, 'the guess line');
    await page.locator('#my-results').click();
    await noViolations(page, 'My results');
    await page.locator('#results-close').click();
    await press(page, 'Escape');
    await press(page, 'F10');
    await expect(page.locator('#ending')).toBeVisible();
    await noViolations(page, 'the final page');
  });

  test(`axe finds nothing on the workshop, in ${lang}`, async ({ page }) => {
    await page.goto(`workshop.html?lang=${lang}`);
    await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
    await noViolations(page, 'the workshop');
  });
}
