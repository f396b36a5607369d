// The screen told as text for screen readers: a hidden copy of what the
// canvas shows, in reading order (right to left), rebuilt from the cells
// after the frames the game presents. On the game screen: the title line,
// the board's lines (a hidden word as "hidden, N letters", a bought first
// letter said), the guess line and the keys line, the guess line's changes
// spoken by a polite live region; on the passage menu: its titles as a list
// with the bar's place; on every other screen (the intro, the report, the
// goodbye screen) its lines. The keys stay the game's; the mirror only tells.
import { text, onLanguage } from './language.js';

// Runs read from the left: Latin letters and digits, with what joins them;
// on the board, a run of x is a hidden word, which reads as the Hebrew
// around it.
const ltrRun = /%?[A-Za-z0-9](?:[A-Za-z0-9 .,:%+\-/']*[A-Za-z0-9])?/g;
const ltrRunBesideMasks = /%?[A-Za-wyz0-9](?:[A-Za-wyz0-9 .,:%+\-/']*[A-Za-wyz0-9])?/g;
const mirrored = { '(': ')', ')': '(', '[': ']', ']': '[', '{': '}', '}': '{', '<': '>', '>': '<' };

// A screen line (cells left to right, as the game stores Hebrew) in reading
// order: the line read from the right, its brackets turned back, and the
// runs of Latin letters and digits read from the left within it.
// Frames and shades (box drawing, blocks) are no words and are left out,
// and blanks between words count once.
export function readingOrder(cells, { masks = false } = {}) {
  const reversed = [...cells.replace(/[\u2500-\u259f]/g, ' ').trim().replace(/ {2,}/g, ' ')].reverse().map((c) => mirrored[c] ?? c).join('');
  return reversed.replace(masks ? ltrRunBesideMasks : ltrRun, (run) => [...run].reverse().map((c) => mirrored[c] ?? c).join(''));
}

// A line of a final text: one that begins with a Latin letter reads from
// the left (the game's own English, as "mistake in file ..."), its Hebrew
// runs read from the right within it; any other line as a screen line.
export function finalLineInReadingOrder(line) {
  const clean = line.replace(/[\u2500-\u259f]/g, ' ').trim().replace(/ {2,}/g, ' ');
  if (!/^[A-Za-z]/.test(clean)) return readingOrder(clean);
  return clean.replace(/[\u05d0-\u05ea](?:[\u05d0-\u05ea ]*[\u05d0-\u05ea])?/g, (run) => [...run].reverse().join(''));
}

// A board line in reading order with its hidden words told.
export function boardLineWords(line) {
  return line
    .replace(/([\u05d0-\u05ea])(x+)/g, (whole, first, rest) => text('mirror.firstLetter', { letter: first, n: rest.length + 1 }))
    .replace(/x+/g, (run) => text('mirror.hidden', { n: run.length }));
}

const isRule = (t) => /^=+$/.test(t.trim());
// The passage menu's heading as its cells hold it ("choose a passage :").
const menuHeading = ': עטק רחב';

// What a screen holds, as {kind, ...}: 'game', 'menu' or 'lines'.
export function describeScreen(screen) {
  const texts = screen.rows.map((r) => r.text);
  const framed = screen.columns === 40 && isRule(texts[1]) && texts[22].startsWith('=====');
  if (framed && texts[0].includes(menuHeading)) {
    // The menu: titles on the rows between the rules, the bar the row
    // painted unlike the others.
    const rows = [];
    for (let r = 2; r < 22; ++r) if (texts[r].trim()) rows.push(r);
    const attributeOf = (r) => screen.rows[r].attributes[20];
    const counts = new Map();
    for (const r of rows) counts.set(attributeOf(r), (counts.get(attributeOf(r)) ?? 0) + 1);
    const usual = [...counts.entries()].sort((a, b) => b[1] - a[1])[0]?.[0];
    return {
      kind: 'menu',
      heading: readingOrder(texts[0]),
      items: rows.map((r) => ({ text: readingOrder(texts[r]), current: rows.length > 1 && attributeOf(r) !== usual })),
      footer: texts.slice(22).map(readingOrder).filter(Boolean),
    };
  }
  if (framed && isRule(texts[22])) {
    return {
      kind: 'game',
      heading: readingOrder(texts[0]),
      board: texts.slice(2, 22).map((t) => readingOrder(t, { masks: true })).filter(Boolean).map(boardLineWords),
      guess: readingOrder(texts[23]),
      footer: readingOrder(texts[24]),
    };
  }
  return { kind: 'lines', lines: texts.map(readingOrder).filter(Boolean) };
}

export class Mirror {
  // root: the element that holds the mirror; contents(): the screen as
  // window.kestomar.screen() gives it.
  constructor(root, contents) {
    this.root = root;
    this.contents = contents;
    this.view = root.querySelector('.mirror-screen');
    this.news = root.querySelector('.mirror-news');
    this.timer = 0;
    this.lastShown = '';
    this.lastSpoken = '';
    onLanguage(() => { this.lastShown = ''; this.update(); });
  }

  // After a frame: the text follows shortly, once the screen is still.
  changed() {
    if (this.timer) return;
    this.timer = setTimeout(() => { this.timer = 0; this.update(); }, 120);
  }

  update() {
    const described = describeScreen(this.contents());
    const key = JSON.stringify(described);
    if (key === this.lastShown) return;
    this.lastShown = key;
    const el = (tag, content, attributes = {}) => {
      const node = document.createElement(tag);
      node.textContent = content; // the screen's text, never markup
      for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
      return node;
    };
    const parts = [];
    if (described.kind === 'menu') {
      parts.push(el('h2', described.heading));
      const list = el('ul', '', { 'aria-label': text('mirror.menu') });
      described.items.forEach((item, i) => {
        const at = item.current ? { 'aria-current': 'true' } : {};
        list.append(el('li', item.current ? `${item.text} ${text('mirror.bar', { n: i + 1, of: described.items.length })}` : item.text, at));
      });
      parts.push(list);
      for (const line of described.footer) parts.push(el('p', line));
      const current = described.items.find((item) => item.current);
      if (current) this.speak(current.text);
    } else if (described.kind === 'game') {
      parts.push(el('h2', described.heading));
      const board = el('ol', '', { 'aria-label': text('mirror.board') });
      for (const line of described.board) board.append(el('li', line));
      parts.push(board, el('p', described.guess), el('p', described.footer));
      this.speak(described.guess);
    } else {
      for (const line of described.lines) parts.push(el('p', line));
    }
    this.view.replaceChildren(...parts);
  }

  // An ending's final text (the goodbye screen, a passage error's report),
  // which the page shows as stored, told line by line in reading order.
  showFinalText(finalText) {
    this.lastShown = '';
    const lines = finalText.split(/\r?\n/).map(finalLineInReadingOrder).filter(Boolean);
    this.view.replaceChildren(...lines.map((line) => {
      const p = document.createElement('p');
      p.textContent = line;
      return p;
    }));
    this.news.textContent = '';
  }

  speak(words) {
    if (words === this.lastSpoken) return;
    this.lastSpoken = words;
    this.news.textContent = words;
  }
}
