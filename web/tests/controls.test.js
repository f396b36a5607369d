// The ways into the game besides the plain keys: eclipse mode from the
// address and from its switch, Alt with a digit, the on-screen buttons, the
// browser's own keys held back (and Tab and F11 left to it), the focus
// moving through the page's controls, text without keys (composed,
// dictated, a phone's keyboard), taps on a touch screen, the Caps Lock
// hint, and the questions asked before a game under way is lost.
const { test, expect } = require('@playwright/test');
const { cp862Lines, screen, row, waitForText, press, type, openGame, toMenu, tapCell, toGuessLine, playAlone, passTo, waitingOn } = require('./play');

test.describe('eclipse mode', () => {
  // In eclipse mode the instructions fill an 80-column screen.
  test('?E in the address starts in eclipse mode', async ({ page }) => {
    await openGame(page, '?E');
    await expect(page.locator('#eclipse')).toBeChecked();
    await expect.poll(async () => (await screen(page)).columns, { timeout: 20_000 }).toBe(80);
  });

  test('the switch starts a new run in eclipse mode, and back', async ({ page }) => {
    await openGame(page);
    await page.locator('#eclipse').check();
    await expect.poll(async () => (await screen(page)).columns, { timeout: 20_000 }).toBe(80);
    await page.locator('#eclipse').uncheck();
    await passTo(page, 'menu');
    expect((await screen(page)).columns).toBe(40);
  });
});


test('Alt with a digit is a function key: Alt+2 shows the passage view, Alt+0 is F10', async ({ page }) => {
  await openGame(page, '?seed=3');
  await toGuessLine(page);
  const game = await screen(page);
  await press(page, 'Alt+2');
  await expect.poll(async () => (await screen(page)).rows[2].text).not.toBe(game.rows[2].text);
  await press(page, ' ');
  await waitingOn(page, 'guessLine');
  // Esc opens the quit prompt, whose F10 leaves through the goodbye screen.
  await press(page, 'Escape');
  await press(page, 'Alt+0');
  await expect.poll(() => page.evaluate(() => window.kestomar.ended())).not.toBeNull();
  const ended = await page.evaluate(() => window.kestomar.ended());
  expect(ended.code).toBe(0);
  expect(ended.text).toContain('םולש');
});

test('the on-screen buttons are the keys they name', async ({ page }) => {
  await openGame(page, '?seed=3');
  await passTo(page, 'menu');
  const before = JSON.stringify((await screen(page)).rows);
  // The arrows move the menu's mark down and back up.
  await page.click('#keys button[data-key="ArrowDown"]');
  await expect.poll(async () => JSON.stringify((await screen(page)).rows)).not.toBe(before);
  await page.click('#keys button[data-key="ArrowUp"]');
  await expect.poll(async () => JSON.stringify((await screen(page)).rows)).toBe(before);
  // Enter picks the passage: the preview question.
  await page.click('#keys button[data-key="Enter"]');
  await waitingOn(page, 'previewQuestion');
  // The buttons leave the focus with the game: a typed key still reaches it.
  await press(page, 'k');
  await waitingOn(page, 'modeChoice');
});

test("the browser's own function keys stay with the game", async ({ page }) => {
  await openGame(page);
  await page.evaluate(() => { window.stillHere = true; });
  await passTo(page, 'menu');
  for (const key of ['F5', 'F1', 'F3', 'F12', 'Backspace']) {
    await press(page, key);
  }
  // F5 would have reloaded the page and lost the mark.
  expect(await page.evaluate(() => window.stillHere)).toBe(true);
  await waitingOn(page, 'menu');
});

// Text that comes without keys (a phone's keyboard, dictation, an on-screen
// keyboard on a desktop) reaches the game as typed characters do.
for (const [device, options] of [
  ['a phone', { hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } }],
  ['a desktop', { viewport: { width: 1280, height: 800 } }],
]) {
  test.describe(device, () => {
    test.use(options);
    test(`on ${device}, text without key events reaches the game as typed characters`, async ({ page }) => {
      await openGame(page, '?seed=3');
      await passTo(page, 'menu');
      await press(page, 'Enter');
      await press(page, 'k');
      await press(page, '1');
      await page.waitForFunction(() => window.kestomar.waitingForKey());
      // The name entry: Hebrew letters and a line end as text.
      await page.keyboard.insertText('דני');
      await page.keyboard.insertText('\n');
      await waitingOn(page, 'guessLine');
      await waitForText(page, 'ינד', { row: 1 });
    });
  });
}

test('a composed word reaches the guess line once, when it is committed', async ({ page }) => {
  await openGame(page, '?seed=3');
  await toGuessLine(page);
  const count = (text, ch) => [...text].filter((c) => c === ch).length;
  const before = await row(page, 24);
  const cdp = await page.context().newCDPSession(page);
  // A phone keyboard's way: the word grows under composition, then is committed.
  for (const text of ['א', 'אח', 'אחד']) {
    await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  }
  await page.waitForTimeout(200);
  expect(await row(page, 24)).toBe(before); // nothing while it is composed
  await cdp.send('Input.insertText', { text: 'אחד' });
  await waitForText(page, 'דחא', { row: 24 });
  const after = await row(page, 24);
  for (const ch of 'אחד') expect(count(after, ch), ch).toBe(count(before, ch) + 1);
});

test('the focus moves through the controls with Tab and Shift+Tab, and the game takes keys only while it has it', async ({ page }) => {
  await openGame(page, '?seed=3');
  await passTo(page, 'menu');
  await expect(page.locator('#phone-keys')).toBeFocused();
  const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.dataset.key);
  // Backwards from the game, every control of the bar; forwards again to
  // the game, then its key buttons.
  const order = [];
  for (let i = 0; i < 9; ++i) {
    await page.keyboard.press('Shift+Tab');
    order.push(await focused());
  }
  expect(order).toEqual(['language', 'my-results', 'to-workshop', 'full-screen', 'contrast', 'mute', 'bundled', 'open-button', 'eclipse']);
  for (let i = 0; i < 9; ++i) await page.keyboard.press('Tab');
  expect(await focused()).toBe('phone-keys');
  await page.keyboard.press('Tab');
  expect(await focused()).toBe('F1');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  expect(await focused()).toBe('language');
  // A focused control shows a ring.
  const ring = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  expect(ring).not.toBe('none');
  // Tab was never a key of the game: the menu is as it was.
  const menu = JSON.stringify((await screen(page)).rows);
  // While a control has the focus the arrow is not the game's.
  await page.focus('#language');
  await page.keyboard.press('ArrowDown');
  await page.waitForTimeout(300);
  expect(JSON.stringify((await screen(page)).rows)).toBe(menu);
  // A click on the screen gives the keys back to the game.
  await page.click('#screen');
  await expect(page.locator('#phone-keys')).toBeFocused();
  await press(page, 'ArrowDown');
  await expect.poll(async () => JSON.stringify((await screen(page)).rows)).not.toBe(menu);
});

test('F11 and Tab stay with the browser', async ({ page }) => {
  await openGame(page);
  await passTo(page, 'menu');
  const taken = await page.evaluate(() => ['F11', 'Tab', 'F10', 'F12'].map((key) => {
    const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
    document.activeElement.dispatchEvent(event);
    return [key, event.defaultPrevented];
  }));
  expect(taken).toEqual([['F11', false], ['Tab', false], ['F10', true], ['F12', true]]);
});

test('the full-screen button puts the page in full screen and back, and follows the browser leaving it by itself', async ({ page }) => {
  await openGame(page);
  await page.click('#full-screen');
  await expect.poll(() => page.evaluate(() => document.fullscreenElement === document.documentElement)).toBe(true);
  await expect(page.locator('#full-screen')).toHaveAttribute('aria-pressed', 'true');
  await page.click('#full-screen');
  await expect.poll(() => page.evaluate(() => document.fullscreenElement)).toBeNull();
  await expect(page.locator('#full-screen')).toHaveAttribute('aria-pressed', 'false');
  // In again, and out by the browser (as Escape takes it out), not by the
  // button: the button and the page's state say so all the same.
  await page.click('#full-screen');
  await expect(page.locator('#full-screen')).toHaveAttribute('aria-pressed', 'true');
  await page.evaluate(() => document.exitFullscreen());
  await expect(page.locator('#full-screen')).toHaveAttribute('aria-pressed', 'false');
  expect(await page.evaluate(() => window.kestomar.state.fullScreen)).toBe(false);
});

test('a hint shows while Caps Lock is on', async ({ page }) => {
  await openGame(page);
  await passTo(page, 'menu');
  const key = (type, capsLock) => page.evaluate(([t, c]) => {
    document.activeElement.dispatchEvent(new KeyboardEvent(t, { key: 'Shift', bubbles: true, modifierCapsLock: c }));
  }, [type, capsLock]);
  await expect(page.locator('#caps-lock')).toBeHidden();
  await key('keydown', true);
  await expect(page.locator('#caps-lock')).toBeVisible();
  await expect(page.locator('#caps-lock')).toHaveText('Caps Lock is on: the game refuses capital letters');
  await key('keyup', false);
  await expect(page.locator('#caps-lock')).toBeHidden();
});

test('switching eclipse mode, going back to the bundled passages or leaving the page in the middle of a game asks first', async ({ page }) => {
  await openGame(page, '?seed=3');
  await toGuessLine(page);
  const game = JSON.stringify((await screen(page)).rows);
  const questions = [];
  const answer = (yes) => page.once('dialog', (dialog) => {
    questions.push([dialog.type(), dialog.message()]);
    return yes ? dialog.accept() : dialog.dismiss();
  });
  answer(false);
  await page.locator('#eclipse').click();
  await expect.poll(() => questions.length).toBe(1);
  await expect(page.locator('#eclipse')).not.toBeChecked();
  answer(false);
  await page.click('#bundled');
  await expect.poll(() => questions.length).toBe(2);
  expect(JSON.stringify((await screen(page)).rows)).toBe(game);
  expect(questions).toEqual([
    ['confirm', 'A game is under way, and switching the mode ends it. Switch anyway? The result of the game so far is not kept.'],
    ['confirm', 'A game is under way, and going back to the bundled passages ends it. Go back anyway? The result of the game so far is not kept.'],
  ]);
  // Leaving the page asks too.
  answer(false);
  await page.close({ runBeforeUnload: true });
  await expect.poll(() => questions.length).toBe(3);
  expect(questions[2][0]).toBe('beforeunload');
});

test('at the menu the eclipse switch asks nothing: no game is lost there', async ({ page }) => {
  await openGame(page);
  await passTo(page, 'menu');
  let asked = false;
  page.on('dialog', (dialog) => { asked = true; dialog.dismiss(); });
  await page.locator('#eclipse').check();
  await expect.poll(async () => (await screen(page)).columns, { timeout: 20_000 }).toBe(80);
  expect(asked).toBe(false);
});

// What a tap at a cell is taken for on each screen that offers choices, as
// the game shows and describes it: [column, row, keys].
const tapsOnScreens = {
  // the first page of the bundled menu: 19 titles on rows 3 to 21, the bar
  // on the first, the label of the next page at the right of row 23
  firstMenuPage: [
    [20, 3, ['Enter']],
    [20, 5, ['ArrowDown', 'ArrowDown']],
    [2, 21, Array(18).fill('ArrowDown')],
    [39, 4, ['ArrowDown']],
    [1, 4, null], // the frame beside the titles
    [40, 4, null],
    [20, 2, null], // the rule above them
    [35, 23, ['PageDown']], // the label
    [35, 22, ['PageDown']], // a row above it: a finger is wider than a cell
    [5, 23, null], // no page before the first: no label
  ],
  // the second page: 5 titles, the label of the page before at the left
  secondMenuPage: [
    [20, 7, Array(4).fill('ArrowDown')],
    [20, 8, null], // no title on that row
    [5, 23, ['PageUp']],
    [5, 22, ['PageUp']],
    [35, 23, null], // no page after the last
  ],
  // the preview question: its answer letters blink at columns 16 (ל, no)
  // and 18 (כ, yes) of row 25; the question above them on row 24
  previewQuestion: [
    [16, 25, ['ל']],
    [18, 25, ['כ']],
    [16, 24, ['ל']],
    [19, 24, ['כ']],
    [14, 25, ['ל']],
    [30, 25, null], // far from both
    [16, 23, null], // above the question
  ],
  // the mode choice: modes 1, 2 and 3 on rows 11, 12 and 13
  modeChoice: [
    [20, 11, ['1']],
    [20, 12, ['2']],
    [20, 13, ['3']],
    [20, 10, ['1']], // a row off: still that row
    [20, 14, ['3']],
    [20, 9, null], // two rows off
    [20, 15, null],
  ],
};

test('taps are taken for the keys of the choice they land on, a finger\'s width around it', async ({ page }) => {
  const tapsHere = (cases) => page.evaluate(async (cells) => {
    const { keysOfTap } = await import('./shared/taps.js');
    const shown = window.kestomar.shown();
    const contents = window.kestomar.screen();
    return cells.map(([column, row]) => keysOfTap(shown, contents, column, row));
  }, cases.map(([column, row]) => [column, row]));
  const expectTaps = async (name) => {
    const cases = tapsOnScreens[name];
    expect(await tapsHere(cases), name).toEqual(cases.map(([, , keys]) => keys));
  };
  await openGame(page, '?seed=3');
  await passTo(page, 'menu');
  await expectTaps('firstMenuPage');
  await page.keyboard.press('PageDown');
  await waitingOn(page, 'menu');
  await expectTaps('secondMenuPage');
  await page.keyboard.press('PageUp');
  await waitingOn(page, 'menu');
  await page.keyboard.press('Enter');
  await waitingOn(page, 'previewQuestion');
  await expectTaps('previewQuestion');
  await page.keyboard.press('k');
  await waitingOn(page, 'modeChoice');
  await expectTaps('modeChoice');
});

test.describe('a touch screen', () => {
  test.use({ hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } });

  test('taps are the keys of the screen they land on: any key, menu titles, the question, the modes', async ({ page }) => {
    await openGame(page, '?seed=3', { pastStart: false });
    await page.tap('#start');
    await expect(page.locator('#start')).toBeHidden();
    // The instructions wait for any key: a tap is one.
    expect((await waitingOn(page, 'instructions', { timeout: 30_000 })).screen).toBe('instructions');
    await tapCell(page, 20, 12);
    await waitingOn(page, 'menu');
    const bar = async () => (await page.evaluate(() => window.kestomar.shown())).row;
    expect(await bar()).toBe(3);
    // A tap on a title moves the bar there; a second chooses it.
    await tapCell(page, 20, 6);
    await expect.poll(bar).toBe(6);
    await tapCell(page, 20, 4);
    await expect.poll(bar).toBe(4);
    const chosen = (await row(page, 4)).trim();
    await tapCell(page, 20, 4);
    await waitingOn(page, 'previewQuestion');
    // The question's answer letters: ל, no preview.
    const no = (await row(page, 25)).indexOf('ל') + 1;
    await tapCell(page, no, 25);
    // The mode choice: the row of mode 1, one player; then the name entry
    // brings up the keyboard.
    await waitingOn(page, 'modeChoice');
    const modeRow = (await screen(page)).rows.findIndex((r) => /- 1\s*[^-]*$/.test(r.text.slice(3, 37))) + 1;
    await tapCell(page, 20, modeRow);
    await waitingOn(page, 'names');
    await tapCell(page, 20, 12);
    await expect(page.locator('#phone-keys')).toBeFocused();
    expect(await page.locator('#phone-keys').evaluate((e) => e.inputMode)).toBe('text');
    await page.keyboard.insertText('דני\n');
    await waitingOn(page, 'guessLine');
    // The game is on the passage chosen by taps.
    expect(await row(page, 1)).toContain(chosen.replace(/\s*\(.*$/, '').trim().slice(-6));
    // The quit prompt's key names: Esc goes back to the game.
    const game = await row(page, 24);
    await page.tap('#keys button[data-key="Escape"]');
    await waitingOn(page, 'quitPrompt');
    const esc = (await row(page, 25)).indexOf('Esc') + 2;
    await tapCell(page, esc, 25);
    await waitingOn(page, 'guessLine');
    expect(await row(page, 24)).toBe(game);
  });

  // F4 buys a word, F3 a first letter: a tap on another word than the
  // cursor's buys that one, whichever of its cells the finger lands on.
  for (const [key, what] of [['F4', 'a word'], ['F3', 'a first letter']]) {
    test(`a tap on a word in the buying choice chooses it: ${what}`, async ({ page }) => {
      await openGame(page, '?seed=3');
      await toGuessLine(page);
      await page.keyboard.press(key);
      const start = await waitingOn(page, 'buying');
      // another word's place: two steps along the board and back
      for (let i = 0; i < 2; ++i) {
        await page.keyboard.press('ArrowLeft');
        await expect.poll(async () => (await waitingOn(page, 'buying')).chosen).not.toBe(start.chosen);
      }
      const target = await waitingOn(page, 'buying');
      for (let i = 0; i < 2; ++i) await page.keyboard.press('ArrowRight');
      await expect.poll(async () => (await waitingOn(page, 'buying')).chosen).toBe(start.chosen);
      expect(target.chosen).not.toBe(start.chosen);
      const cells = (text) => text.slice(target.column - 1, target.column - 1 + target.width);
      const before = cells(await row(page, target.row));
      // the word's cells run left of its first letter: the finger lands on
      // the middle of the highlight for a word, left of the letter for a letter
      const line = await row(page, target.row);
      const at = target.width > 1 ? target.column + Math.floor(target.width / 2) : line[target.column - 2] !== ' ' ? target.column - 1 : target.column;
      await tapCell(page, at, target.row);
      await waitingOn(page, 'guessLine');
      expect(cells(await row(page, target.row))).not.toBe(before);
    });
  }

  test('the screen takes the width, the key buttons right under it a finger wide, the controls folded away', async ({ page }) => {
    await openGame(page);
    await passTo(page, 'menu');
    const box = await page.locator('#screen').boundingBox();
    expect(box.width).toBeGreaterThan(390 * 0.93);
    const keys = await page.locator('#keys button').evaluateAll((buttons) => buttons.map((b) => b.getBoundingClientRect().toJSON()));
    for (const k of keys) {
      expect(k.width).toBeGreaterThanOrEqual(44);
      expect(k.height).toBeGreaterThanOrEqual(44);
    }
    expect(Math.min(...keys.map((k) => k.top)) - (box.y + box.height)).toBeLessThan(30);
    expect(Math.max(...keys.map((k) => k.bottom))).toBeLessThan(844);
    await expect(page.locator('#bundled')).toBeHidden();
    await page.tap('#menu-button');
    await expect(page.locator('#menu-button')).toHaveAttribute('aria-expanded', 'true');
    await expect(page.locator('#bundled')).toBeVisible();
    await page.tap('#menu-button');
    await expect(page.locator('#bundled')).toBeHidden();
    await page.screenshot({ path: 'test-results/phone-menu.png' });
  });
});

test.describe('a phone on its side', () => {
  test.use({ hasTouch: true, isMobile: true, viewport: { width: 844, height: 390 }, deviceScaleFactor: 3 });

  test('the screen takes the height, the keys beside it, and the guess line stays in sight above a keyboard', async ({ page }) => {
    await openGame(page, '?seed=3');
    await toGuessLine(page);
    const box = await page.locator('#screen').boundingBox();
    expect(box.height).toBeGreaterThan(390 * 0.93);
    const keys = await page.locator('#keys button').evaluateAll((buttons) => buttons.map((b) => b.getBoundingClientRect().toJSON()));
    expect(Math.min(...keys.map((k) => k.left))).toBeGreaterThanOrEqual(box.x + box.width - 1);
    expect(Math.max(...keys.map((k) => k.bottom))).toBeLessThanOrEqual(390);
    await page.screenshot({ path: 'test-results/phone-landscape.png' });
    // The system keyboard up: what is left in sight is a strip; the screen
    // fits into it, its guess line (row 24) included.
    await page.setViewportSize({ width: 844, height: 180 });
    await expect.poll(async () => {
      const b = await page.locator('#screen').boundingBox();
      return b.y + (b.height * 24) / 25 <= 180;
    }).toBe(true);
  });
});

test('Hebrew letters from a Hebrew system layout, and a mark typed after them', async ({ page }) => {
  await openGame(page, '?seed=3');
  await toGuessLine(page);
  // A Hebrew system layout's keydown carries the letter itself.
  for (const key of ['ס', 'פ', 'ר', '.']) {
    await page.waitForFunction(() => window.kestomar.waitingForKey());
    await page.evaluate((k) => {
      const event = new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true });
      document.activeElement.dispatchEvent(event);
    }, key);
  }
  // Typed in reading order, stored in screen order: the mark as typed, not
  // the letter the game's layout gives its key.
  await waitForText(page, '.רפס', { row: 24 });
});

test('starts asked for at once run one after the other, the last one playing', async ({ page }) => {
  await openGame(page);
  const codes = await page.evaluate(() => {
    const a = window.kestomar.start({ eclipse: true });
    const b = window.kestomar.start({ eclipse: false });
    return Promise.race([Promise.all([a]), new Promise((r) => setTimeout(() => r('a still runs'), 5000))]);
  });
  expect(codes).toEqual([-1]);
  await expect(page.locator('#eclipse')).not.toBeChecked();
  await passTo(page, 'menu');
  expect((await screen(page)).columns).toBe(40);
});

// Keys judged by what they do on the screen, not by the key table itself:
// a key table with two keys swapped fails here.
test('PgDn and PgUp turn the menu\'s pages; Left and Right move the buying choice its way', async ({ page }) => {
  await toMenu(page);
  const menuRows = async () => (await screen(page)).rows.slice(2, 22).map((r) => r.text).join('\n');
  const first = await menuRows();
  await press(page, 'PageDown');
  await expect.poll(menuRows).not.toBe(first);
  const second = await menuRows();
  await press(page, 'PageUp');
  await expect.poll(menuRows).toBe(first);
  expect(second).not.toBe(first);

  // A line of five words; F4's choice starts on one of them.
  const words = { name: 'five.txt', mimeType: 'text/plain', buffer: cp862Lines('five', '[]אא []בב []גג []דד []הה', '^^^') };
  await toMenu(page, { files: [words], query: '?seed=11' });
  await waitForText(page, 'five', { row: 3 });
  await playAlone(page); // Dani, one player, no preview
  await waitForText(page, 'xx xx xx xx xx', { row: 3 });
  await waitingOn(page, 'guessLine');
  const line = (await screen(page)).rows[2];
  const starts = [...line.text.matchAll(/xx/g)].map((m) => m.index);
  // The column of the word the choice is on: the one drawn unlike the rest.
  const chosen = async () => {
    const r = (await screen(page)).rows[2];
    const odd = starts.filter((c) => starts.filter((s) => r.attributes[s] === r.attributes[c]).length === 1);
    return odd.length === 1 ? odd[0] : null;
  };
  await press(page, 'F4');
  await expect.poll(chosen).not.toBeNull();
  const leftmost = Math.min(...starts);
  const rightmost = Math.max(...starts);
  for (const [key, way] of [['ArrowLeft', -1], ['ArrowLeft', -1], ['ArrowRight', 1], ['ArrowRight', 1], ['ArrowLeft', -1]]) {
    const before = await chosen();
    await press(page, key);
    await expect.poll(chosen).not.toBe(before);
    const after = await chosen();
    // One word along in the key's direction, or round from the far end.
    const wrapped = way < 0 ? before === leftmost && after === rightmost : before === rightmost && after === leftmost;
    if (!wrapped) expect(Math.sign(after - before), `${key} from column ${before}`).toBe(way);
  }
});
