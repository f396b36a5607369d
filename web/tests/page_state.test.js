// Each page's state (shared/page_state.js): the renders follow every change
// of their keys, a change made while they render included; and a change of
// the state made by a script shows everywhere the page shows that part of
// it, as a change by its control does.
const { test, expect } = require('@playwright/test');
const { openGame, passTo, screen } = require('./play');

// Runs fn(pageState) in a page of the site, where the module lives; what
// it returns comes back.
async function withPageState(page, fn) {
  await page.goto('manifest.json');
  await page.evaluate(async () => { window.pageState = (await import('./shared/page_state.js')).pageState; });
  return page.evaluate(`(${fn.toString()})(window.pageState)`);
}

test.describe('the page state', () => {
  test('a change a render makes reaches every render of its key, and each render sees the state as it ends up', async ({ page }) => {
    const seen = await withPageState(page, (pageState) => {
      const state = pageState({ eclipse: false, way: 'everyWord', words: 0 });
      const log = [];
      // The way follows the mode, as the set's list does; the count of
      // words follows the way.
      state.listen(['eclipse'], () => state.update({ way: state.eclipse ? 'hiddenOnly' : 'everyWord' }));
      state.listen(['way'], () => state.update({ words: state.way === 'hiddenOnly' ? 2 : 3 }));
      state.listen(['eclipse', 'way', 'words'], () => log.push(`all ${state.eclipse} ${state.way} ${state.words}`));
      state.listen(['words'], () => log.push(`words ${state.words}`));
      log.length = 0; // what listening itself rendered
      state.update({ eclipse: true });
      return log;
    });
    // The render of the count ran for its change, and the last render of
    // all three keys saw them as they ended up.
    expect(seen).toContain('words 2');
    expect(seen.filter((line) => line.startsWith('words'))).toEqual(['words 2']);
    expect(seen.filter((line) => line.startsWith('all')).at(-1)).toBe('all true hiddenOnly 2');
  });

  test('a render that sets its own key to the value it has, or a change to the same value, renders no more', async ({ page }) => {
    const renders = await withPageState(page, (pageState) => {
      const state = pageState({ open: false });
      let n = 0;
      state.listen(['open'], () => {
        n += 1;
        if (n > 50) throw new Error('the render runs without end');
        state.update({ open: state.open });
      });
      state.update({ open: true });
      state.update({ open: true });
      return n;
    });
    expect(renders).toBe(2); // once as it listened, once for the one change
  });

  test('a render that throws leaves the state ready: the next change renders', async ({ page }) => {
    const seen = await withPageState(page, (pageState) => {
      const state = pageState({ status: '' });
      const shown = [];
      state.listen(['status'], () => {
        if (state.status === 'broken') throw new Error('a render fault');
        shown.push(state.status);
      });
      let thrown = false;
      try {
        state.update({ status: 'broken' });
      } catch {
        thrown = true;
      }
      state.update({ status: 'opened' });
      return { thrown, shown };
    });
    expect(seen).toEqual({ thrown: true, shown: ['', 'opened'] });
  });

  test('a value set by assignment is refused, so that no render misses it', async ({ page }) => {
    const seen = await withPageState(page, (pageState) => {
      const state = pageState({ menuOpen: false });
      const shown = [];
      state.listen(['menuOpen'], () => shown.push(state.menuOpen));
      const refused = [() => { state.menuOpen = true; }, () => { delete state.menuOpen; }].map((change) => {
        try {
          change();
          return false;
        } catch (error) {
          return error instanceof TypeError;
        }
      });
      return { refused, menuOpen: state.menuOpen, shown };
    });
    expect(seen).toEqual({ refused: [true, true], menuOpen: false, shown: [false] });
  });
});

const hex = (rgb) => `#${rgb.match(/\d+/g).slice(0, 3).map((v) => Number(v).toString(16).padStart(2, '0')).join('')}`;

// The colour the canvas is painted in at the middle of a cell.
async function paintedAt(page, { column, row, columns }) {
  return page.evaluate(([c, r, n]) => {
    const canvas = document.getElementById('screen');
    const [red, green, blue] = canvas.getContext('2d').getImageData(Math.floor((canvas.width * (c + 0.5)) / n), Math.floor((canvas.height * (r + 0.5)) / 25), 1, 1).data;
    return `rgb(${red}, ${green}, ${blue})`;
  }, [column, row, columns]);
}

test('the game page shows a change of its state everywhere it shows: contrast, mode, menu, My results, status, mute, full screen, Caps Lock, the drop hint', async ({ page }) => {
  await page.setViewportSize({ width: 390, height: 844 }); // the bar folded into its menu
  await openGame(page, '?lang=en');
  await passTo(page, 'menu');
  const update = (change) => page.evaluate((c) => window.kestomar.state.update(c), change);

  await test.step('contrast: both switches, the colours and the canvas', async () => {
    // A blank cell of the menu's screen: painted in its background alone.
    const shown = await screen(page);
    const row = shown.rows.findIndex((r) => r.text.includes(' '));
    const cell = { column: shown.rows[row].text.indexOf(' '), row, columns: shown.columns };
    const attribute = shown.rows[row].attributes[cell.column];
    const usual = await page.evaluate((a) => window.kestomar.colours(a), attribute);
    await update({ contrast: true });
    await expect(page.locator('#contrast')).toBeChecked();
    await expect(page.locator('#start-contrast')).toBeChecked();
    const strong = await page.evaluate((a) => window.kestomar.colours(a), attribute);
    expect(strong).not.toEqual(usual);
    await expect.poll(async () => hex(await paintedAt(page, cell))).toBe(strong.background);
    await update({ contrast: false });
    await expect(page.locator('#contrast')).not.toBeChecked();
    await expect.poll(async () => hex(await paintedAt(page, cell))).toBe(usual.background);
  });

  const shows = [
    { what: 'eclipse mode', change: { eclipse: true }, check: () => expect(page.locator('#eclipse')).toBeChecked() },
    {
      what: 'the menu open',
      change: { menuOpen: true },
      check: async () => {
        await expect(page.locator('#menu-button')).toHaveAttribute('aria-expanded', 'true');
        await expect(page.locator('#bundled')).toBeVisible();
      },
    },
    {
      what: 'My results open',
      change: { resultsOpen: true },
      check: async () => {
        await expect(page.locator('#results-panel')).toBeVisible();
        await expect(page.locator('#my-results')).toHaveAttribute('aria-expanded', 'true');
        await expect(page.locator('#results-empty')).toBeVisible(); // drawn as it opens
      },
    },
    {
      what: 'the status line',
      change: { status: [{ key: 'game.opened', params: { n: 2 } }] },
      check: () => expect(page.locator('#status')).toHaveText('2 passage files opened'),
    },
    { what: 'muted', change: { muted: true }, check: () => expect(page.locator('#mute')).toBeChecked() },
    { what: 'in full screen', change: { fullScreen: true }, check: () => expect(page.locator('#full-screen')).toHaveAttribute('aria-pressed', 'true') },
    {
      what: 'Caps Lock on',
      change: { capsLock: true },
      check: () => expect(page.locator('#caps-lock')).toHaveText('Caps Lock is on: the game refuses capital letters'),
    },
    { what: 'files dragged over the page', change: { dropHint: true }, check: () => expect(page.locator('#drop-hint')).toBeVisible() },
  ];
  for (const { what, change, check } of shows) {
    await test.step(what, async () => {
      await update(change);
      await check();
    });
  }
  // Put back by the state, the bar shows them closed again.
  await update({ menuOpen: false, resultsOpen: false });
  await expect(page.locator('#menu-button')).toHaveAttribute('aria-expanded', 'false');
  await expect(page.locator('#results-panel')).toBeHidden();
  await expect(page.locator('#my-results')).toHaveAttribute('aria-expanded', 'false');
  await update({ muted: false, fullScreen: false, capsLock: false, dropHint: false });
  await expect(page.locator('#mute')).not.toBeChecked();
  await expect(page.locator('#full-screen')).toHaveAttribute('aria-pressed', 'false');
  await expect(page.locator('#caps-lock')).toBeHidden();
  await expect(page.locator('#drop-hint')).toBeHidden();
});

test('the game page\'s start screen shows its state: loading, offered, passed, put away', async ({ page }) => {
  await openGame(page, '?lang=en', { pastStart: false });
  const update = (change) => page.evaluate((c) => window.kestomar.state.update(c), change);
  const start = page.locator('#start');
  // Offered: its start and its contrast switch in place of the loading words.
  await expect(start).toBeVisible();
  await expect(page.locator('#start-contrast-box')).toBeVisible();
  await expect(page.locator('#loading')).toBeHidden();
  // Loading again by the state: the words say so, and there is nothing to start.
  await update({ startOffered: false });
  await expect(page.locator('#loading')).toHaveText('The game is loading…');
  await expect(start).toBeHidden();
  await expect(page.locator('#start-contrast-box')).toBeHidden();
  await update({ startOffered: true });
  await expect(start).toBeEnabled();
  // Passed by a key: put away once the game draws.
  await page.keyboard.press('Shift');
  await expect(page.locator('#start-screen')).toBeHidden();
  expect(await page.evaluate(() => [window.kestomar.state.started, window.kestomar.state.startGone])).toEqual([true, true]);
  // Up again by the state, it is passed: its start takes nothing more.
  await update({ startGone: false });
  await expect(page.locator('#start-screen')).toBeVisible();
  await expect(start).toBeDisabled();
});

// Reads: a dog runs fast. The noun is marked ~, the verb ^, the last word &.
const marked = 'כותרת\nכלב[~ כלבים] רץ[^] מהר[&].\n^^^\n';

test('the workshop shows a change of its state everywhere it shows: the preview\'s mode, playing and the word picked', async ({ page }) => {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await page.fill('#source', marked);
  const update = (change) => page.evaluate((c) => window.kestomar.state.update(c), change);
  const boardRow = () => page.evaluate(() => window.kestomar.workshop.board().rows[2].text);

  // The eclipse preview of the nouns: the switch, the category's list, and
  // the board, whose noun and "&" word show.
  await update({ previewEclipse: true, previewCategory: 1 });
  await expect(page.locator('#preview-eclipse')).toBeChecked();
  await expect(page.locator('#preview-category')).toBeEnabled();
  await expect(page.locator('#preview-category')).toHaveValue('1');
  await expect(page.locator('#verdict')).toHaveText('1 word to find');
  expect((await boardRow()).endsWith(' .רהמ xx בלכ')).toBe(true);
  await update({ previewEclipse: false });
  await expect(page.locator('#preview-category')).toBeDisabled();
  await expect(page.locator('#verdict')).toHaveText('3 words to find');
  expect((await boardRow()).endsWith(' .xxx xx xxx')).toBe(true);

  // Playing: the stage and its keys in place of the workshop, the bar's
  // play controls with them; and back.
  await update({ playing: true });
  await expect(page.locator('#stage')).toBeVisible();
  await expect(page.locator('#keys')).toBeVisible();
  await expect(page.locator('#back')).toBeVisible();
  await expect(page.locator('#workshop')).toBeHidden();
  await update({ playing: false });
  await expect(page.locator('#stage')).toBeHidden();
  await expect(page.locator('#workshop')).toBeVisible();

  // A word of the board picked: its panel, naming it; none picked, no panel.
  await update({ pickedWord: { line: 1, index: 2 } }); // the third word of the passage's first line
  await expect(page.locator('#word-panel')).toBeVisible();
  await expect(page.locator('#word-panel-title')).toContainText('מהר');
  await update({ pickedWord: null });
  await expect(page.locator('#word-panel')).toBeHidden();
});

test('the workshop shows a change of its state everywhere it shows: the share box, the notice, the rename field', async ({ page }) => {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  const update = (change) => page.evaluate((c) => window.kestomar.state.update(c), change);
  const link = 'https://example.org/index.html#set=abc';
  const levelLink = 'https://example.org/index.html#set=def';
  const shows = [
    {
      what: 'one link: its field and Copy',
      change: { share: { link } },
      check: async () => {
        await expect(page.locator('#share-box')).toBeVisible();
        await expect(page.locator('#share-link')).toHaveValue(link);
        await expect(page.locator('#copy-link')).toBeVisible();
        await expect(page.locator('#share-levels')).toBeHidden();
      },
    },
    {
      what: 'a link for each level: no Copy, no one link',
      change: { share: { levels: [{ level: 1, n: 2, link: levelLink }] } },
      check: async () => {
        await expect(page.locator('#share-link')).toBeHidden();
        await expect(page.locator('#copy-link')).toBeHidden();
        await expect(page.locator('#share-levels li')).toHaveText(['level 1 (2 passages)']);
        await expect(page.locator('#share-levels .level-link')).toHaveValue(levelLink);
      },
    },
    { what: 'no link', change: { share: null }, check: () => expect(page.locator('#share-box')).toBeHidden() },
    {
      what: 'the notice',
      change: { notice: { said: { key: 'workshop.copied', params: {} }, actions: [] } },
      check: () => expect(page.locator('#notice')).toHaveText('Link copied.'),
    },
    {
      what: 'renaming',
      change: { renaming: true },
      check: async () => {
        await page.locator('#passage-group-name').click(); // the passage's tools, folded away until opened
        await expect(page.locator('#rename-box')).toBeVisible();
      },
    },
    { what: 'renamed', change: { renaming: false }, check: () => expect(page.locator('#rename-box')).toBeHidden() },
  ];
  for (const { what, change, check } of shows) {
    await test.step(what, async () => {
      await update(change);
      await check();
    });
  }

  // The notice and the levels' links are worded again in the language the
  // page is switched to.
  await update({ share: { levels: [{ level: 1, n: 2, link: levelLink }] } });
  await page.locator('[data-language-switch]').click();
  await expect(page.locator('#notice')).toHaveText('הקישור הועתק.');
  await expect(page.locator('#share-levels li')).toHaveText(['רמה א (2 קטעים)']);
});
