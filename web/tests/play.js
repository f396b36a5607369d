// What the browser tests play with: the page, the game's screen as
// window.kestomar.screen() gives it, and keys pressed while the game waits.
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

// Waits until the game waits for a key, then presses it.
async function press(page, key) {
  await page.waitForFunction(() => window.kestomar.waitingForKey(), null, { timeout: 15_000 });
  await page.keyboard.press(key);
}

// Types text key by key, each when the game waits for it.
async function type(page, text) {
  for (const ch of text) await press(page, ch);
}

// Presses key until condition (a text on the screen) holds: the intro
// drops the keys pressed while it plays.
async function pressUntil(page, key, text, timeout = 30_000) {
  const end = Date.now() + timeout;
  for (;;) {
    const s = await screen(page);
    if (s.rows.some((x) => x.text.includes(text))) return;
    if (Date.now() > end) throw new Error(`screen never showed ${text}:\n${s.rows.map((x) => x.text).join('\n')}`);
    await page.keyboard.press(key);
    await page.waitForTimeout(150);
  }
}

// The passage menu's label (reads: choose a passage), as stored.
const menuLabel = ' : עטק רחב';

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

// The start-up screens passed, on a catalog of own files when given.
async function toMenu(page, { files = null, query = '' } = {}) {
  await openGame(page, query);
  if (files) {
    await page.setInputFiles('#open', files);
  }
  await pressUntil(page, ' ', menuLabel);
}

// Taps the screen at a cell (column and row from 1) with a finger.
async function tapCell(page, column, row) {
  const box = await page.locator('#screen').boundingBox();
  const columns = (await screen(page)).columns;
  await page.touchscreen.tap(box.x + ((column - 0.5) * box.width) / columns, box.y + ((row - 0.5) * box.height) / 25);
}

// The guess line's prompt, and the "press any key" before the report, as
// the screen stores them.
const guessPrompt = ':הלמ שחנ';
const pressAnyKey = ' ךישמהל ידכ והשלכ שקמ שקה';

// From the menu, a game on the first bundled passage, one player, at its
// guess line.
async function toGuessLine(page) {
  await pressUntil(page, ' ', menuLabel);
  await playAlone(page, 's');
}

// From the menu, the title under the bar chosen without its preview for a
// one-player game by the player whose name is typed as keys (s b h is
// Dani), up to the guess line.
async function playAlone(page, name = 'sbh') {
  await press(page, 'Enter');
  await press(page, 'k');
  await press(page, '1');
  await type(page, name);
  await press(page, 'Enter');
  await waitForText(page, guessPrompt, { row: 24 });
}

// From the guess line, the game ended as a player ends it (Esc, then F1
// for a new game) and its report shown: reportRow3 is a text of its
// third row.
async function toReport(page, reportRow3) {
  await waitForText(page, guessPrompt, { row: 24 });
  await press(page, 'Escape');
  await press(page, 'F1');
  await waitForText(page, pressAnyKey);
  await press(page, ' ');
  await waitForText(page, reportRow3, { row: 3 });
}

// The words a page shows that are not in the table of messages
// (web/site/shared/messages.js) in the page's language: every text node and every
// accessible name, tooltip and placeholder must be one of the table's texts,
// a parameter in it standing for any text. What is not the page's own words
// is marked translate="no" (the game's final text and report, the author's
// passage, pieces of notation) and not walked; nor is text without a letter.
async function strayWords(page) {
  return page.evaluate(async () => {
    const { messages } = await import('./shared/messages.js');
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
  expect(await strayWords(page), 'words of the page missing from messages.js').toEqual([]);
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

module.exports = { control, strayWords, expectWordsFromTable, menuLabel, cp862Lines, screen, row, waitForText, press, type, pressUntil, openGame, toMenu, tapCell, toGuessLine, playAlone, toReport, guessPrompt, pressAnyKey };
