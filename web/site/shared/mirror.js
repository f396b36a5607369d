// The screen told as text for screen readers: a hidden copy of what the
// canvas shows, in reading order (right to left, as the core's layout gives
// it), rebuilt after the frames the game presents from the cells and from
// what the game says the screen is. On the game screen: the title line,
// the board's lines (a hidden word as "hidden, N letters", a bought first
// letter said), the guess line and the keys line, the guess line's changes
// spoken by a polite live region; on the passage menu: its titles as a list
// with the bar's place; on the screens drawn on the title screen (the
// instructions, the mode choice, the names) the lines inside its frame and
// below it, not the title word repeated around them; on the display options
// the two lists of options, shown and hidden, with the cursor's option; on
// every other screen (the intro, the passage view, the report, the goodbye
// screen) its lines. Text in its own background's colour is not told, nor
// is a row of rule characters (the lines of "=" under a title or around
// the board). The live region also says the word under the
// buying cursor (and, as the choice opens, that its first place is drawn at
// random), the words a guess or a purchase uncovers, and the report's
// figures by the report's own columns, the name being typed, the display
// option under the cursor, and how long the passage view called up in play
// stays. The keys stay the game's; the mirror only tells.
import { text, onLanguage } from './language.js';
import { columnFiguresOf, figuresText, passageFiguresOf } from './report_figures.js';
import { titleScreenWindow, screenFileBottomWindow } from './constants.js';

// Frames and shades (box drawing, blocks) are no words and are left out,
// and blanks between words count once.
const clean = (line) => line.replace(/[\u2500-\u259f]/g, ' ').trim().replace(/ {2,}/g, ' ');
// A row of rule characters only, as the line of "=" under a title, is a
// frame and no words.
const isRule = (line) => /^[-=_~*+#]+$/.test(line.replaceAll(' ', ''));
const toBeTold = (line) => line !== '' && !isRule(line);

// A row's cells as a sighted player sees them: a cell in its own
// background's colour (as the display options' column an option has left)
// is blank.
export function visibleCells(row) {
  let cells = '';
  for (let i = 0; i < row.text.length; ++i) {
    const a = row.attributes[i];
    cells += (a & 15) === ((a >> 4) & 7) ? ' ' : row.text[i];
  }
  return cells;
}

// On the board a run of x is a hidden word, which reads as the Hebrew
// around it: laid out as a Hebrew sign the code page has not (so no cell
// shows it) and told as x again.
const maskStandIn = '\u05f3';

// A screen line (cells left to right, as the game stores Hebrew) in reading
// order, laid out by order(line, byFirstLetter) (core.js's readingOrderOf on
// the page's module): the line read from the right, its brackets turned back,
// its runs of Latin letters and digits read from the left within it.
export function readingOrder(cells, order, { masks = false } = {}) {
  const line = clean(cells);
  if (!masks) return order(line, false);
  return order(line.replaceAll('x', maskStandIn), false).replaceAll(maskStandIn, 'x');
}

// A line of a final text: one whose first letter is Latin reads from the
// left (the game's own English, as "mistake in file ..."), its Hebrew runs
// read from the right within it; any other line as a screen line.
export function finalLineInReadingOrder(line, order) {
  return order(clean(line), true);
}

// A board line in reading order with its hidden words told.
export function boardLineWords(line) {
  return line
    .replace(/([\u05d0-\u05ea])(x+)/g, (whole, first, rest) => text('mirror.firstLetter', { letter: first, n: rest.length + 1 }))
    .replace(/x+/g, (run) => text('mirror.hidden', { n: run.length }));
}

// The screens that show the game's board: its title line, the board's
// lines, the guess line and the keys line.
const boardScreens = new Set(['guessLine', 'buying', 'computerTurn', 'quitPrompt', 'finalBoard']);
// The screens drawn on the 40-column title screen: their own text stands
// inside its large frame and, after a screen file's dividing line, below it.
const titleBackdropScreens = new Set(['instructions', 'modeChoice', 'names']);

// The cells of a window (left, top, right, bottom, from 1), row by row.
function windowRows(texts, [left, top, right, bottom]) {
  return texts.slice(top - 1, bottom).map((t) => t.slice(left - 1, right));
}

// What a screen holds, as {kind, ...}: 'game', 'menu' or 'lines'; shown is
// what the game says the screen is (game.js), order lays lines out.
// The run of cells that are not blank around a column of a line (from 1).
function wordAround(cells, column) {
  let first = column - 1;
  let last = column - 1;
  while (first > 0 && cells[first - 1] !== ' ') --first;
  while (last < cells.length - 1 && cells[last + 1] !== ' ') ++last;
  return cells.slice(first, last + 1);
}

// The words uncovered between two pictures of the board (lines of cells):
// where a hidden word's x gave way to letters and none is left, the word
// now there (a bought first letter leaves the rest of its word hidden).
export function uncoveredWords(before, after) {
  const words = [];
  after.forEach((cells, r) => {
    const old = before[r] ?? '';
    const starts = new Set();
    for (let i = 0; i < cells.length; ++i) {
      if (old[i] !== 'x' || cells[i] === 'x' || cells[i] === ' ') continue;
      let first = i;
      while (first > 0 && cells[first - 1] !== ' ') --first;
      if (starts.has(first)) continue;
      starts.add(first);
      const word = wordAround(cells, i + 1);
      if (!word.includes('x')) words.push(word);
    }
  });
  return words;
}

// The report's figures as the report writes them, each under the report's
// name: the passage's word counts, then one sentence a player.
export function reportSentences(shown, order) {
  return [
    figuresText(passageFiguresOf(shown)),
    ...shown.report.map((c) => text('figures.column', {
      name: c.computer ? text('figures.computer') : readingOrder(c.name, order),
      figures: figuresText(columnFiguresOf(c)),
    })),
  ];
}

// The display options: the screen's lines above and below the options'
// rows, and the options in two lists, shown from the start and hidden, the
// cursor's option marked. An options' row is one that holds nothing but
// options' names.
function describeOptions(texts, shown, line) {
  const names = shown.items.filter(Boolean);
  const before = [];
  const after = [];
  let optionsSeen = false;
  for (const cells of texts) {
    const rest = names.reduce((left, name) => left.replaceAll(name, ''), cells);
    if (rest.trim() === '' && cells.trim() !== '') {
      optionsSeen = true;
      continue;
    }
    const told = line(cells);
    if (toBeTold(told)) (optionsSeen ? after : before).push(told);
  }
  const options = shown.items.map((item, i) => ({ text: line(item), current: i === shown.chosen, shown: shown.optionsShown?.[i] === true }));
  return {
    kind: 'options',
    before,
    shown: options.filter((o) => o.shown).map(({ text: t, current }) => ({ text: t, current })),
    hidden: options.filter((o) => !o.shown).map(({ text: t, current }) => ({ text: t, current })),
    after,
  };
}

export function describeScreen(screen, shown, order) {
  const texts = screen.rows.map(visibleCells);
  const line = (t, options) => readingOrder(t, order, options);
  if (shown.screen === 'menu') {
    // The menu: its titles as the game lists them, the bar's title chosen.
    return {
      kind: 'menu',
      heading: line(texts[0]),
      items: shown.items.map((item, i) => ({ text: line(item), current: i === shown.chosen })),
      footer: texts.slice(22).map((t) => line(t)).filter(toBeTold),
    };
  }
  if (shown.screen === 'displayOptions' && shown.items.length) return describeOptions(texts, shown, line);
  if (titleBackdropScreens.has(shown.screen) && screen.columns === 40) {
    const inside = windowRows(texts, titleScreenWindow);
    const described = {
      kind: 'lines',
      lines: [...inside, ...windowRows(texts, screenFileBottomWindow)].map((t) => line(t)).filter(toBeTold),
    };
    // the name being typed: the line of the cursor, in the frame
    const row = screen.cursor?.row ?? 0;
    if (shown.screen === 'names' && row >= titleScreenWindow[1] && row <= titleScreenWindow[3]) {
      described.field = line(inside[row - titleScreenWindow[1]]);
    }
    return described;
  }
  if (boardScreens.has(shown.screen) && screen.columns === 40) {
    return {
      kind: 'game',
      heading: line(texts[0]),
      board: texts.slice(2, 22).map((t) => line(t, { masks: true })).filter(Boolean).map(boardLineWords),
      guess: line(texts[23]),
      footer: line(texts[24]),
      // buying: the word the cursor is on, as the board tells it
      cursor: shown.screen === 'buying' && shown.row > 0 ? boardLineWords(line(wordAround(texts[shown.row - 1], shown.column), { masks: true })) : '',
    };
  }
  const lines = texts.map((t) => line(t)).filter(toBeTold);
  // The passage view called up in play goes back by itself after a time
  // (the preview before the game waits for a key).
  if (shown.screen === 'passageView' && shown.waiting === 'timed') {
    return { kind: 'lines', time: text('mirror.passageViewTime'), lines };
  }
  return { kind: 'lines', lines };
}

export class Mirror {
  // root: the element that holds the mirror; contents(): the screen as
  // window.kestomar.screen() gives it; shown(): what the game says it shows;
  // order(line, byFirstLetter): a line in reading order.
  constructor(root, contents, shown, order) {
    this.root = root;
    this.contents = contents;
    this.shown = shown;
    this.order = order;
    this.view = root.querySelector('.mirror-screen');
    this.news = root.querySelector('.mirror-news');
    this.timer = 0;
    this.lastShown = '';
    this.lastSpoken = '';
    this.lastScreen = 'none'; // the screen of the last update
    this.lastBoard = null; // the board's lines of cells at the last update of a game screen
    this.uncovered = ''; // the words uncovered, said until the next guess is asked for
    this.lastLines = []; // the display options' lines at the last update
    this.lastOption = ''; // what was said of the option under the cursor
    this.timeTold = false; // the last update told the passage view's time
    onLanguage(() => { this.lastShown = ''; this.update(); });
  }

  // After a frame: the text follows shortly, once the screen is still.
  changed() {
    if (this.timer) return;
    this.timer = setTimeout(() => { this.timer = 0; this.update(); }, 120);
  }

  update() {
    const contents = this.contents();
    const shown = this.shown();
    const described = describeScreen(contents, shown, this.order);
    const news = this.newsOf(contents, shown, described);
    const key = JSON.stringify(described);
    if (news) this.speak(news);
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
      if (!news) this.speak(described.guess);
    } else if (described.kind === 'options') {
      for (const line of described.before) parts.push(el('p', line));
      for (const [list, name] of [[described.shown, text('mirror.optionsShown')], [described.hidden, text('mirror.optionsHidden')]]) {
        if (!list.length) {
          parts.push(el('p', text('mirror.optionsNone', { list: name })));
          continue;
        }
        const ul = el('ul', '', { 'aria-label': name });
        for (const option of list) {
          ul.append(el('li', option.current ? `${option.text} ${text('mirror.optionCursor')}` : option.text, option.current ? { 'aria-current': 'true' } : {}));
        }
        parts.push(ul);
      }
      for (const line of described.after) parts.push(el('p', line));
    } else {
      if (described.time) parts.push(el('p', described.time));
      for (const line of described.lines) parts.push(el('p', line));
      if (described.field && !news) this.speak(described.field);
    }
    this.view.replaceChildren(...parts);
  }

  // What the live region says of this picture beyond the guess line: the
  // buying cursor's word, the words uncovered, the report; '' for nothing.
  newsOf(contents, shown, described) {
    const order = (cells) => readingOrder(cells, this.order);
    let news = '';
    const board = contents.rows.slice(2, 22).map((r) => r.text);
    if (described.kind === 'game') {
      const words = this.lastBoard ? uncoveredWords(this.lastBoard, board).map(order) : [];
      if (words.length) this.uncovered = text('mirror.uncovered', { n: words.length, words: words.join(', ') });
      this.lastBoard = board;
      if (shown.screen === 'buying') {
        const cursor = text('mirror.cursor', { word: described.cursor });
        news = news ? `${news} ${cursor}` : cursor;
        if (this.lastScreen !== 'buying') news += ` ${text('mirror.cursorRandom')}`;
      } else if (this.uncovered) {
        // said with the guess lines until the game waits for the next guess
        news = `${this.uncovered} ${described.guess}`;
        if (shown.screen === 'guessLine' && shown.waiting === 'key') this.uncovered = '';
      }
    } else if (shown.screen === 'report' && shown.report.length) {
      news = reportSentences(shown, this.order).join(' ');
    } else if (described.kind === 'options') {
      // the cursor's option and its list, when either changes; a line the
      // screen adds meanwhile (the refusal of a second shown option) after it
      const current = [...described.shown, ...described.hidden].find((o) => o.current);
      const lines = [...described.before, ...described.after];
      const where = current ? text('mirror.option', { name: current.text, list: described.shown.includes(current) ? text('mirror.optionsShown') : text('mirror.optionsHidden') }) : '';
      const added = this.lastScreen === 'displayOptions' ? lines.filter((l) => !this.lastLines.includes(l)) : [];
      if (added.length || where !== this.lastOption || this.lastScreen !== 'displayOptions') news = [where, ...added].filter(Boolean).join(' ');
      this.lastLines = lines;
      this.lastOption = where;
    } else if (described.time && !this.timeTold) {
      news = described.time;
    }
    this.timeTold = Boolean(described.time);
    if (shown.screen !== 'none') this.lastScreen = shown.screen;
    if (shown.screen === 'menu') this.lastBoard = null;
    return news;
  }

  // An ending's final text (the goodbye screen, a passage error's report),
  // which the page shows as stored, told line by line in reading order.
  showFinalText(finalText) {
    // A rebuild from the cells still pending would tell the last screen
    // over the final text.
    clearTimeout(this.timer);
    this.timer = 0;
    this.lastShown = '';
    const lines = finalText.split(/\r?\n/).map((line) => finalLineInReadingOrder(line, this.order)).filter(Boolean);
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
