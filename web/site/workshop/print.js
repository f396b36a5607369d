// Worksheets on paper: a passage as its pupils fill it in, in reading order
// (right to left), every word left to find a numbered blank as long as its
// letters; then, on a page of its own, the answer key. The sheets are made
// from the module's verdict on the text (the board's tokens) and the set's
// way to play, so a sheet hides exactly the words the game leaves to find.
// Text reaches the sheet only as text nodes.
import { text } from '../shared/language.js';
import { eclipseOf, ways } from '../shared/passage_set.js';

// Whether the game leaves a token to find when played the given way: every
// word with a group, but in eclipse mode not the words marked "&".
function toFind(token, way) {
  return token.answers.length > 0 && !(eclipseOf(way) && token.alwaysShown);
}

// The lines of a passage's board in reading order, each a list of pieces:
// {text} for what is shown, {blank, n, word} for a word left to find.
export function sheetLines(check, way = ways.everyWord) {
  const lines = new Map();
  for (const token of check.tokens) {
    if (!lines.has(token.line)) lines.set(token.line, []);
    lines.get(token.line).push(token);
  }
  let n = 0;
  const out = [];
  for (const line of [...lines.keys()].sort((a, b) => a - b)) {
    // The board is right to left: the reading order runs from the highest
    // column down, with a blank where the board leaves a gap.
    const tokens = lines.get(line).sort((a, b) => b.column - a.column);
    const pieces = [];
    let before = null;
    for (const token of tokens) {
      if (before && token.column + token.width < before.column) pieces.push({ text: ' ' });
      if (toFind(token, way)) {
        n += 1;
        pieces.push({ blank: Array.from(token.word).length, n, word: token.word });
      } else {
        pieces.push({ text: token.word || token.shown });
      }
      before = token;
    }
    out.push(pieces);
  }
  return out;
}

// A line's width in ems, rounded up: a letter or a mark at most 0.6 of the
// size, an underscore half of it, a blank's number at its smaller size.
// The sheet's lines are sized so that its widest line fits the page's
// width: a board line prints as one line.
function emsOf(pieces) {
  let ems = 0;
  for (const piece of pieces) {
    if (piece.blank === undefined) ems += 0.6 * Array.from(piece.text).length;
    else ems += piece.blank + 0.4 * `(${piece.n})`.length + 0.2;
  }
  return Math.ceil(ems);
}

function element(tag, className, content = null) {
  const el = document.createElement(tag);
  if (className) el.className = className;
  if (content !== null) el.textContent = content;
  return el;
}

// One passage's worksheet and its answer key: two sections, the key on a
// page of its own.
function sheetOf(title, check, way) {
  const sheet = element('section', 'sheet');
  sheet.dir = 'rtl';
  sheet.lang = 'he';
  sheet.append(element('h1', 'sheet-title', title));
  // The sheet is the pupils': its words are Hebrew whatever the page's language.
  const name = element('p', 'sheet-name');
  name.append(element('span', null, `${text('sheet.name', {}, 'he')} ____________________`), element('span', 'sheet-date', `${text('sheet.date', {}, 'he')} ____________`));
  sheet.append(name);
  const lines = sheetLines(check, way);
  const body = element('div', 'sheet-text');
  body.style.setProperty('--line-ems', String(Math.max(1, ...lines.map(emsOf))));
  const key = [];
  for (const pieces of lines) {
    const p = element('p', 'sheet-line');
    for (const piece of pieces) {
      if (piece.blank === undefined) {
        p.append(document.createTextNode(piece.text));
        continue;
      }
      const blank = element('span', 'blank');
      blank.append(element('sup', 'blank-number', `(${piece.n})`), document.createTextNode('_'.repeat(piece.blank * 2)));
      p.append(blank);
      key.push(piece);
    }
    body.append(p);
  }
  sheet.append(body);

  const answers = element('section', 'sheet key');
  answers.dir = 'rtl';
  answers.lang = 'he';
  answers.append(element('h1', 'sheet-title', `${text('sheet.key', {}, 'he')}: ${title}`));
  const list = element('ol', 'key-list');
  for (const piece of key) {
    const item = element('li', null);
    item.append(element('span', 'key-number', `${piece.n}.`), '\u00a0', element('bdi', null, piece.word));
    list.append(item, ' ');
  }
  answers.append(list);
  return [sheet, answers];
}

// Fills the print area with the worksheets of the given passages
// ([{title, check}]) played the given way (ways); a passage the game
// refuses has no sheet and is named in the returned list.
export function fillWorksheets(area, passages, way = ways.everyWord) {
  const refused = [];
  const sections = [];
  for (const { title, check } of passages) {
    if (!check.accepted) {
      refused.push(title);
      continue;
    }
    sections.push(...sheetOf(title, check, way));
  }
  area.replaceChildren(...sections);
  return refused;
}
