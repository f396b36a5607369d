// What the browser tests play with: the page, the game's screen as
// window.kestomar.screen() gives it, what the game says it shows
// (window.kestomar.shown()), and keys pressed while the game waits.
const { expect } = require('@playwright/test');

// The bytes of lines in CP862 (Hebrew given in storage order), each ended
// by CR LF, as a game file holds them.
function cp862Lines(...lines) {
  const bytes = [];
  for (const line of lines) {
    for (const ch of line) {
      const code = ch.codePointAt(0);
      if (code >= 0x5d0 && code <= 0x5ea) bytes.push(0x80 + code - 0x5d0);
      else if (code < 0x80) bytes.push(code);
      else throw new Error(`no CP862 byte for ${ch}`);
    }
    bytes.push(13, 10);
  }
  return Buffer.from(bytes);
}

async function screen(page) {
  return page.evaluate(() => window.kestomar.screen());
}

async function row(page, r) {
  return (await screen(page)).rows[r - 1].text;
}

// Waits until the screen shows text somewhere (or the given row does).
async function waitForText(page, text, { row: r = null, timeout = 15_000 } = {}) {
  await expect
    .poll(async () => {
      const s = await screen(page);
      const rows = r ? [s.rows[r - 1].text] : s.rows.map((x) => x.text);
      return rows.some((t) => t.includes(text));
    }, { timeout, message: `screen shows ${text}` })
    .toBe(true);
}

// Resolves with what the game says it shows (window.kestomar.shown()) once
// the promise a script of the page makes of it settles, or fails after
// timeout ms with what is shown then.
async function shownOnce(page, promised, argument, what, timeout) {
  return page.evaluate(async ({ promised, argument, what, timeout }) => {
    let timer;
    const late = new Promise((resolve, reject) => {
      timer = setTimeout(() => reject(new Error(`${what}; shown: ${JSON.stringify(window.kestomar.shown())}`)), timeout);
    });
    try {
      return await Promise.race([window.kestomar[promised](argument), late]);
    } finally {
      clearTimeout(timer);
    }
  }, { promised, argument, what, timeout });
}

// Waits until the game waits for a key on the screen it names (any screen
// when none is given): resolves with what it says it shows.
async function waitingOn(page, screenName = null, { timeout = 15_000 } = {}) {
  return shownOnce(page, 'whenWaiting', screenName, `no wait for a key on ${screenName ?? 'any screen'}`, timeout);
}

// Waits until the game waits for a key, then presses it.
async function press(page, key) {
  await waitingOn(page);
  await page.keyboard.press(key);
}

// Types text key by key, each when the game waits for it.
async function type(page, text) {
  for (const ch of text) await press(page, ch);
}

// Passes the screens before the one named with a blank wherever a key is
// taken (a wait for a key, or a pause a key cuts short, as the intro's),
// up to that screen's wait for a key. The page's start screen, when it is
// up, is passed first.
async function passTo(page, screenName, { most = 10 } = {}) {
  if (await page.locator('#start').isVisible()) await page.keyboard.press('Shift');
  for (let i = 0; i < most; ++i) {
    const shown = await shownOnce(page, 'whenTakingKey', null, `no key taken on the way to ${screenName}`, 30_000);
    if (shown.screen === screenName && shown.waiting === 'key') return shown;
    await page.keyboard.press(' ');
  }
  throw new Error(`${screenName} not reached in ${most} keys`);
}

// Opens the game page and, unless told not to, passes its start screen
// with a key.
async function openGame(page, query = '', { pastStart = true } = {}) {
  await page.goto(`index.html${query}`);
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  if (pastStart) {
    await expect(page.locator('#start')).toBeVisible();
    await page.keyboard.press('Shift');
    await expect(page.locator('#start')).toBeHidden();
  }
}

// Opens own passage files in the game page's picker and waits for the run
// on them to begin.
async function openFiles(page, files) {
  const before = await page.evaluate(() => window.kestomar.runs());
  await page.setInputFiles('#open', files);
  await page.waitForFunction((n) => window.kestomar.runs() > n, before);
}

// The start-up screens passed, on a catalog of own files when given.
async function toMenu(page, { files = null, query = '' } = {}) {
  await openGame(page, query);
  if (files) await openFiles(page, files);
  return passTo(page, 'menu');
}

// Taps the screen at a cell (column and row from 1) with a finger.
async function tapCell(page, column, row) {
  const box = await page.locator('#screen').boundingBox();
  const columns = (await screen(page)).columns;
  await page.touchscreen.tap(box.x + ((column - 0.5) * box.width) / columns, box.y + ((row - 0.5) * box.height) / 25);
}

// From the menu, a game on the first bundled passage, one player, at its
// guess line.
async function toGuessLine(page) {
  await passTo(page, 'menu');
  await playAlone(page, 's');
}

// From the menu, the title under the bar chosen without its preview for a
// one-player game by the player whose name is typed as keys (s b h is
// Dani), up to the guess line.
async function playAlone(page, name = 'sbh') {
  await waitingOn(page, 'menu');
  await page.keyboard.press('Enter');
  await waitingOn(page, 'previewQuestion');
  await page.keyboard.press('k');
  await waitingOn(page, 'modeChoice');
  await page.keyboard.press('1');
  await type(page, name);
  await press(page, 'Enter');
  return waitingOn(page, 'guessLine');
}

// From the guess line, the game ended as a player ends it (Esc, then F1
// for a new game), its last board passed and its report shown: reportRow3
// is a text of its third row. Resolves with the report's description.
async function toReport(page, reportRow3) {
  await waitingOn(page, 'guessLine');
  await page.keyboard.press('Escape');
  await waitingOn(page, 'quitPrompt');
  await page.keyboard.press('F1');
  await waitingOn(page, 'finalBoard');
  await page.keyboard.press(' ');
  const shown = await waitingOn(page, 'report');
  await waitForText(page, reportRow3, { row: 3 });
  return shown;
}

// The words a page shows that are not in the page's table of messages (the
// shared words of web/site/shared/messages.js and the page's own) in the
// page's language: every text node and every
// accessible name, tooltip and placeholder must be one of the table's texts,
// a parameter in it standing for any text. What is not the page's own words
// is marked translate="no" (the game's final text and report, the author's
// passage, pieces of notation) and not walked; nor is text without a letter.
async function strayWords(page) {
  return page.evaluate(async () => {
    const messages = (await import('./shared/language.js')).pageMessages();
    const { coreParams } = await import('./shared/language.js');
    const lang = document.documentElement.lang;
    // a text's own numbers of the core, filled as the page fills them
    const withCore = (t) => t.replace(/\{(\w+)\}/g, (whole, name) => (name in coreParams ? String(coreParams[name]) : whole));
    const strays = [];
    if (!(lang === 'he' || lang === 'en')) strays.push(`the page's language: ${lang}`);
    const forms = (entry) => (typeof entry[lang] === 'object' ? Object.values(entry[lang]) : [entry[lang]]);
    const escape = (t) => t.replace(/[.*+?^$()|[\]\\]/g, '\\$&');
    const patterns = Object.values(messages).flatMap(forms).map(withCore).map((t) =>
      new RegExp(`^${escape(t.trim()).replace(/\\?\{\w+\\?\}/g, '[\\s\\S]+?')}$`));
    const known = (t) => patterns.some((re) => re.test(t));
    const exempt = (node) => node.closest('[translate="no"], script, style, textarea');
    const hasLetter = (t) => /\p{L}/u.test(t);

    // An element filled from the markup with parts of its own: its text
    // with each part named is the message itself.
    const whole = new Set();
    for (const el of document.querySelectorAll('[data-msg]')) {
      if (![...el.children].some((c) => c.dataset.slot)) continue;
      const composed = [...el.childNodes].map((n) => (n.nodeType === Node.TEXT_NODE ? n.data : `{${n.dataset.slot}}`)).join('');
      const entry = messages[el.dataset.msg];
      if (!entry || withCore(entry[lang]) !== composed) strays.push(`${el.dataset.msg}: ${composed}`);
      for (const n of el.childNodes) if (n.nodeType === Node.TEXT_NODE) whole.add(n);
    }
    const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const t = node.data.trim();
      if (whole.has(node) || !hasLetter(t) || exempt(node.parentElement)) continue;
      if (!known(t)) strays.push(`text of <${node.parentElement.localName}${node.parentElement.id ? `#${node.parentElement.id}` : ''}>: ${t}`);
    }
    for (const el of document.querySelectorAll('[aria-label], [title], [placeholder], [alt]')) {
      for (const attribute of ['aria-label', 'title', 'placeholder', 'alt']) {
        const value = el.getAttribute(attribute);
        if (value === null || el.localName === 'title' || !hasLetter(value)) continue;
        if (!known(value.trim())) strays.push(`${attribute} of <${el.localName}${el.id ? `#${el.id}` : ''}>: ${value}`);
      }
    }
    return strays;
  });
}

// Holds the page to the table: no word of it is missing there.
async function expectWordsFromTable(page) {
  expect(await strayWords(page), "words of the page missing from the page's messages").toEqual([]);
}

// A control of the workshop, brought into sight as the author brings it:
// the group of controls (a <details class="group">) that holds it is
// opened by a click on its name, when it is closed. The control's selector
// comes back, for the action that follows.
async function control(page, selector) {
  const group = page.locator(`details.group:not([open]):has(${selector})`);
  if (await group.count()) await group.locator(':scope > summary').click();
  return selector;
}

// The contrast of two colours (#rrggbb) as the web's guidelines measure it.
function contrast(a, b) {
  const luminance = (c) => {
    const [r, g, bl] = [1, 3, 5].map((i) => parseInt(c.slice(i, i + 2), 16) / 255)
      .map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

// What axe-core finds wrong on the page as it stands, as a failure of the
// test named by where.
async function noViolations(page, where) {
  const { default: AxeBuilder } = require('@axe-core/playwright');
  const results = await new AxeBuilder({ page }).analyze();
  expect(results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), where).toEqual([]);
}

module.exports = { contrast, noViolations, control, strayWords, expectWordsFromTable, cp862Lines, screen, row, waitForText, waitingOn, press, type, passTo, openGame, openFiles, toMenu, tapCell, toGuessLine, playAlone, toReport };
