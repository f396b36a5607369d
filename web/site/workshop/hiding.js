// Hiding words without typing the notation by hand: a plain text laid out
// in board lines with every word given its group, every word shown (the
// mark "&", which shows a word from the start in eclipse mode; in normal
// mode every word is to be found); a word hidden or shown again by its
// mark; and the likely answers of a word (its prefix letters split off,
// its full and defective spellings) offered to be added to its group.
// Texts in reading order.
import { endsPassage, passageEndIndex, withLineFeeds } from '../shared/core.js';

// The board line's columns (words, blanks, marks) and items, the
// characters of a file line the game reads, the letters a guess holds, the
// characters of the title the game screen shows, and the mark that shows a
// word from the start: the core's own.
import {
  alwaysShownMark as shownMark, boardColumns, guessLimit, lineLimit as fileLineLimit, lineSlots, titleShown,
} from '../shared/constants.js';

const letter = /[\u05D0-\u05EA]/;
const wordCharacter = /[\u05D0-\u05EA0-9]/; // what the game builds words of

// Whether the passage lines (between the title and "^^^") hold no group:
// a text still to be laid out.
export function isPlainText(text) {
  const lines = text.split('\n');
  const end = passageEndIndex(lines);
  const body = lines.slice(1, end < 0 ? lines.length : end);
  const anyBody = body.some((l) => l.trim() !== '');
  // A text of one line of words is a paragraph still without its title
  // line; a single word alone is a title with nothing under it yet.
  const oneLine = lines.length === 1 && lines[0].trim().split(/\s+/).length > 1;
  return (anyBody || oneLine) && !body.some((l) => /[[\]{}@]/.test(l)) && !/[[\]{}@]/.test(lines[0]);
}

// --- laying out a plain text

// Whether the text's first line reads as a title: a short line with text
// after it that does not end a sentence with a full stop, comma, colon or
// semicolon. A pasted paragraph has none.
export function hasTitleLine(text) {
  const lines = text.split('\n');
  const first = lines[0].trim();
  if (first === '' || !lines.slice(1).some((l) => l.trim() !== '' && !endsPassage(l))) return false;
  return Array.from(first).length <= 40 && !/[.,;:]$/.test(first);
}

// A title made of the text's first words: as many whole words as the game
// screen shows of a title.
function titleFrom(body) {
  const words = body.split(/\s+/).filter((w) => w !== '');
  let title = '';
  for (const word of words) {
    const next = title ? `${title} ${word}` : word;
    if (Array.from(next).length > titleShown) break;
    title = next;
  }
  return (title || Array.from(words[0] ?? '').slice(0, titleShown).join('')).replace(/[.,;:]+$/, '');
}

// The pasted forms the game has no place for, as it writes them.
const rewrites = [
  ['\u2026', '...', 'ellipsis'],
  ['\u05BE', '-', 'maqaf'],
  ['\u05F3', "'", 'geresh'],
  ['\u05F4', '"', 'gershayim'],
];

// The game's items of one piece of text (between blanks): words with their
// groups and marks. A gershayim between Hebrew letters stays in its word
// (a group with one brace part keeps it there); a geresh between Hebrew
// letters joins the words on either side into one word of several items,
// each accepting the whole word; a word of digits is a number; any other
// character is a mark of its own. {text, width, items, number, latin}.
function itemsOf(raw) {
  const chars = Array.from(raw);
  const found = [];
  let i = 0;
  const runFrom = (from) => {
    let to = from;
    while (to < chars.length && wordCharacter.test(chars[to])) ++to;
    return to;
  };
  const between = (at) => letter.test(chars[at - 1] ?? '') && letter.test(chars[at + 1] ?? '');
  while (i < chars.length) {
    if (!wordCharacter.test(chars[i])) {
      found.push({ text: chars[i], width: 1, items: 1, latin: /[A-Za-z]/.test(chars[i]) });
      ++i;
      continue;
    }
    let end = runFrom(i);
    if (chars[end] === '"' && between(end)) {
      end = runFrom(end + 1);
      const word = chars.slice(i, end).join('');
      found.push({ text: `${word}[{${shownMark}}]`, width: end - i, items: 2, word });
      i = end;
      continue;
    }
    const parts = [chars.slice(i, end).join('')];
    while (chars[end] === "'" && between(end)) {
      const next = runFrom(end + 1);
      parts.push(chars.slice(end + 1, next).join(''));
      end = next;
    }
    const word = parts.join("'");
    // Each part accepts the whole word, so that typing it finds them all,
    // while the whole word fits in a guess.
    const whole = parts.length > 1 && lettersOf(word) + 1 <= guessLimit && parts.length <= 3;
    const group = whole ? `[${shownMark} ${word}]` : `[${shownMark}]`;
    found.push({
      text: parts.map((p) => `${p}${group}`).join("'"),
      width: end - i,
      items: 2 * parts.length - 1,
      word,
      number: /[0-9]/.test(word),
    });
    i = end;
  }
  return found;
}

// The plain text laid out as a passage: the title, then board lines of at
// most 40 columns and 17 items, every word followed by its group with the
// mark that shows it; a blank line starts a new board line; the closing text
// after "^^^" stays as it is. title: 'first' (the first line is the
// title), 'added' (the whole text is the passage, under a title made of its
// first words) or 'auto' (as hasTitleLine tells). canShow(character) tells
// whether the game has a place for a character: one without is written
// without its marks (é as e) when that has one, else left out.
// {text, notes: {titleAdded, rewritten: {kind: count}, numbers, latin,
// leftOut, broken}}.
export function layOutText(text, { title = 'auto', canShow = () => true } = {}) {
  const notes = { titleAdded: false, rewritten: {}, numbers: [], latin: false, leftOut: [], broken: 0 };
  let source = withLineFeeds(text);
  for (const [from, to, kind] of rewrites) {
    const count = source.split(from).length - 1;
    if (count) {
      notes.rewritten[kind] = count;
      source = source.split(from).join(to);
    }
  }
  source = Array.from(source).map((c) => {
    if (c === '\n' || canShow(c)) return c;
    const bare = c.normalize('NFD').replace(/\p{M}/gu, '');
    if (bare !== '' && bare !== c && Array.from(bare).every(canShow)) return bare;
    if (!notes.leftOut.includes(c)) notes.leftOut.push(c);
    return '';
  }).join('');

  const lines = source.split('\n');
  const end = passageEndIndex(lines);
  const upToEnd = lines.slice(0, end < 0 ? lines.length : end);
  const withTitle = title === 'first' || (title === 'auto' && hasTitleLine(source));
  let body;
  let titleLine;
  if (withTitle) {
    titleLine = upToEnd[0].trim();
    body = upToEnd.slice(1);
  } else {
    body = upToEnd;
    titleLine = titleFrom(body.join(' '));
    notes.titleAdded = true;
  }
  const out = [titleLine];
  for (const paragraph of body.join('\n').split(/\n\s*\n/)) {
    const pieces = paragraph.split(/\s+/).filter((p) => p !== '').map(itemsOf);
    let board = []; // file-line pieces of the board line: [{text, blank}]
    let width = 0;
    let items = 0;
    const close = () => {
      if (board.length) out.push(...fileLinesOf(board));
      board = [];
      width = 0;
      items = 0;
    };
    for (const piece of pieces) {
      for (const item of piece) {
        if (item.number && !notes.numbers.includes(item.word)) notes.numbers.push(item.word);
        if (item.latin) notes.latin = true;
      }
      const pieceWidth = piece.reduce((sum, item) => sum + item.width, 0);
      const pieceItems = piece.reduce((sum, item) => sum + item.items, 0);
      const blank = board.length ? 1 : 0;
      if (width + blank + pieceWidth <= boardColumns && items + pieceItems <= lineSlots) {
        board.push({ items: piece.map((item) => item.text), blank: blank === 1 });
        width += blank + pieceWidth;
        items += pieceItems;
        continue;
      }
      if (pieceWidth <= boardColumns && pieceItems <= lineSlots) {
        close();
        board.push({ items: piece.map((item) => item.text), blank: false });
        width = pieceWidth;
        items = pieceItems;
        continue;
      }
      // A piece too long for any board line goes on over the next ones,
      // broken between its items.
      close();
      notes.broken += 1;
      for (const item of piece) {
        if (width + item.width > boardColumns || items + item.items > lineSlots) close();
        board.push({ items: [item.text], blank: false });
        width += item.width;
        items += item.items;
      }
    }
    close();
  }
  if (end >= 0) out.push(...lines.slice(end));
  return { text: out.join('\n'), notes };
}

// The text as layOutText lays it out, with its title line as hasTitleLine
// tells.
export function layOut(text) {
  return layOutText(text).text;
}

// A board line's pieces as file lines: one, or several carried on with "@"
// where the groups take it past the characters the game reads. A piece
// after a blank keeps the blank after the "@", where it takes its column;
// a piece too long for a file line of its own is carried on between its
// items. A number whose file line has Latin letters before it, with no
// Hebrew letter between, would be read with them from left to right (its
// group before it): it begins a file line of its own.
function fileLinesOf(pieces) {
  const lines = [];
  let line = '';
  let strong = null; // the line's last letter: 'L' Latin, 'R' Hebrew
  const length = (t) => Array.from(t).length;
  const lastStrong = (t) => {
    const letters = t.match(/[A-Za-z\u05D0-\u05EA]/g);
    return letters ? (/[A-Za-z]/.test(letters.at(-1)) ? 'L' : 'R') : null;
  };
  const carry = () => {
    lines.push(line);
    line = '@';
    strong = null;
  };
  const add = (t) => {
    line += t;
    strong = lastStrong(t) ?? strong;
  };
  const afterLatin = (item) => strong === 'L' && /^[0-9]/.test(item);
  for (const piece of pieces) {
    const joined = `${piece.blank ? ' ' : ''}${piece.items.join('')}`;
    const whole = !piece.items.some((item, i) => (i === 0 ? afterLatin(item) : /^[0-9]/.test(item)));
    if (whole && length(line + joined) <= fileLineLimit) {
      add(joined);
      continue;
    }
    if (whole && line !== '' && length(`@${joined}`) <= fileLineLimit) {
      carry();
      add(joined);
      continue;
    }
    piece.items.forEach((item, i) => {
      const next = `${i === 0 && piece.blank ? ' ' : ''}${item}`;
      if (line !== '' && line !== '@' && (length(line + next) > fileLineLimit || afterLatin(item))) carry();
      add(next);
    });
  }
  if (line !== '' && line !== '@') lines.push(line);
  return lines;
}

// --- the words of a laid-out text

// A group's brace parts: [{at, text}] with the position of each "{" in
// the group; none for a group without braces.
function bracePartsOf(group) {
  const parts = [];
  for (const m of group.matchAll(/\{([^}]*)\}?/g)) parts.push({ at: m.index, text: m[1] });
  return parts;
}

// Every word of the passage lines with its group, one for each word the
// game builds: [{line, open, close, word, group}], in reading order.
export function wordsOf(text) {
  const lines = text.split('\n');
  const found = [];
  for (let n = 2; n <= lines.length; ++n) {
    const line = lines[n - 1];
    if (endsPassage(line)) break;
    const pattern = /([\u05D0-\u05EA0-9]+(?:"[\u05D0-\u05EA]+)?)\[([^\]]*)\]/gu;
    for (const m of line.matchAll(pattern)) {
      const open = m.index + m[1].length;
      found.push({ line: n, open, close: open + 1 + m[2].length, word: m[1], group: m[2] });
    }
  }
  return found;
}

// The author's words of the passage lines: a word of the game, or the
// words joined by a geresh that stand for one (ג'ירפה). [{line, word,
// kind, groups: [{line, open, close, word, group}]}] in reading order;
// kind is 'word', 'number', 'quote' (a gershayim inside), 'joined' (by a
// geresh) or 'split' (its prefix letters split off as brace parts).
export function wordUnitsOf(text) {
  const lines = text.split('\n');
  const units = [];
  let last = null;
  for (const found of wordsOf(text)) {
    const line = lines[found.line - 1];
    const start = found.open - found.word.length;
    const joined = last && last.line === found.line && start >= 2 && line[start - 1] === "'" &&
      line[start - 2] === ']' && last.groups.at(-1).close === start - 2 && !found.group.includes('{');
    if (joined && last.kind !== 'quote' && last.kind !== 'split') {
      last.groups.push(found);
      last.word = `${last.word}'${found.word}`;
      last.kind = 'joined';
      continue;
    }
    const braces = bracePartsOf(found.group).length;
    const kind = found.word.includes('"') && braces === 1 ? 'quote'
      : braces > 0 ? 'split' : /[0-9]/.test(found.word) ? 'number' : 'word';
    last = { line: found.line, word: found.word, kind, groups: [found] };
    units.push(last);
  }
  return units;
}

// How many of the board's word tokens a word of the author's makes.
function tokensOfUnit(unit) {
  if (unit.kind === 'joined') return unit.groups.length;
  if (unit.kind === 'split') return bracePartsOf(unit.groups[0].group).length;
  return 1;
}

// The author's word of a token of the checked board: the index-th word
// token of board line boardLine (marks and quote tokens not counted),
// found among the words of the board line's file lines.
export function unitOfToken(text, fileLines, index) {
  const here = wordUnitsOf(text).filter((u) => fileLines.includes(u.line));
  let seen = 0;
  for (const unit of here) {
    seen += tokensOfUnit(unit);
    if (index < seen) return unit;
  }
  return null;
}

// Whether one group shows its word: "&" as an answer of its own, or for a
// group with brace parts, in every part.
export function isShown(group) {
  const parts = bracePartsOf(group);
  // a mark among the plain answers (after the brace parts) is every part's
  if (parts.length) return parts.every((p) => p.text.includes(shownMark)) || plainTextOf(group).includes(shownMark);
  return group.trim().split(/\s+/).includes(shownMark);
}

// The text of a group after its last brace part.
function plainTextOf(group) {
  return group.includes('}') ? group.slice(group.lastIndexOf('}') + 1) : group;
}

// 'shown', 'hidden' or 'partly' (some parts of a split word shown).
export function stateOf(unit) {
  const groups = unit.kind === 'split' && !plainTextOf(unit.groups[0].group).includes(shownMark)
    ? bracePartsOf(unit.groups[0].group).map((p) => `{${p.text}}`)
    : unit.groups.map((g) => g.group);
  const shown = groups.filter(isShown).length;
  return shown === groups.length ? 'shown' : shown === 0 ? 'hidden' : 'partly';
}

// A group's text with the mark "&" given to it (to every brace part) or
// taken away.
function groupShown(group, shown) {
  const parts = bracePartsOf(group);
  if (parts.length) {
    const at = group.lastIndexOf('}') + 1;
    const after = group.slice(at).split(/\s+/).filter((a) => a !== '' && a !== shownMark).join(' ');
    const braces = group.slice(0, at).replace(/\{([^}]*)\}/g, (whole, part) => {
      const rest = part.replace(/&/g, '').replace(/^ +/, '');
      return `{${shown ? `${shownMark}${rest ? ` ${rest}` : ''}` : rest}}`;
    });
    return after ? `${braces} ${after}` : braces;
  }
  const answers = group.trim().split(/\s+/).filter((a) => a !== '' && a !== shownMark);
  return (shown ? [shownMark, ...answers] : answers).join(' ');
}

// The text with the groups at places (each {line, open, close}) made
// next(group, place); the places are taken from the end of each line, so
// that earlier ones stay right.
function withGroups(text, places, next) {
  const lines = text.split('\n');
  const sorted = [...places].sort((a, b) => a.line - b.line || b.open - a.open);
  for (const place of sorted) {
    const line = lines[place.line - 1];
    const group = line.slice(place.open + 1, place.close);
    lines[place.line - 1] = `${line.slice(0, place.open + 1)}${next(group, place)}${line.slice(place.close)}`;
  }
  return lines.join('\n');
}

// The text with the group at place marked shown or not.
export function withShown(text, place, shown) {
  return withGroups(text, [place], (group) => groupShown(group, shown));
}

// The text with an author's word shown or hidden: every group of it, every
// part of a split word.
export function withUnitShown(text, unit, shown) {
  return withGroups(text, unit.groups, (group) => groupShown(group, shown));
}

// The text with each author's word shown, hidden or left as it is as
// decide(unit, index) says (true, false or null).
export function withEveryWord(text, decide) {
  const places = [];
  const wanted = new Map();
  wordUnitsOf(text).forEach((unit, i) => {
    const shown = decide(unit, i);
    if (shown === null || shown === undefined) return;
    for (const g of unit.groups) {
      places.push(g);
      wanted.set(g, shown);
    }
  });
  return withGroups(text, places, (group, place) => groupShown(group, wanted.get(place)));
}

// The letters of a word, its marks not counted.
export function lettersOf(word) {
  return Array.from(word.replace(/["']/g, '')).length;
}

// --- the quick actions. Each adds to the words the author hid by hand:
// it hides words that are shown and shows none; a split word with some
// parts shown and a number are left as they are. {text, count} with
// the words it hid, or {refused: key} when n is no count for it.
function countOf(value, least) {
  const n = Number(String(value).trim());
  return String(value).trim() !== '' && Number.isInteger(n) && n >= least ? n : null;
}

function hiding(text, pick) {
  let count = 0;
  const next = withEveryWord(text, (unit, i) => {
    if (unit.kind === 'number' || stateOf(unit) !== 'shown' || !pick(unit, i)) return null;
    count += 1;
    return false;
  });
  return { text: next, count };
}

// Every n-th word hidden (n = 1: every word).
export function hideEveryNth(text, value) {
  const n = countOf(value, 1);
  if (n === null) return { refused: 'hide.nthRefused' };
  const words = wordUnitsOf(text).length;
  if (n > words) return { refused: 'hide.nthTooMany', words };
  return { ...hiding(text, (unit, i) => (i + 1) % n === 0), n };
}

// The words of more than n letters hidden.
export function hideLonger(text, value) {
  const n = countOf(value, 0);
  if (n === null) return { refused: 'hide.longerRefused' };
  return { ...hiding(text, (unit) => lettersOf(unit.word) > n), n };
}

// Every word shown, every part of a split word too.
export function showAll(text) {
  return withEveryWord(text, () => true);
}

// The text as it was laid out: every word shown and every split word
// joined again (its answers kept).
export function startOver(text) {
  let out = text;
  for (const unit of wordUnitsOf(text).reverse()) {
    if (unit.kind === 'split') out = withJoined(out, unit);
  }
  return showAll(out);
}

// --- what a word likely also accepts

// Prefix letters and their usual joins. The article ה after ב, כ or ל is
// not written (לבית, not להבית), so those joins are not among them.
const prefixes = ['וכשה', 'ושה', 'ומה', 'וכש', 'וה', 'וב', 'וכ', 'ול', 'ומ', 'וש', 'של', 'שה', 'שב', 'כש', 'כשה', 'מה',
  'ו', 'ה', 'ב', 'כ', 'ל', 'מ', 'ש'].sort((a, b) => b.length - a.length);
const finalForms = /[ךםןףץ]/;
// Frequent words whose first letters are their own, not prefix letters.
const ownFirstLetters = new Set(['מאוד', 'מאד', 'שמונה', 'שלום', 'שלוש', 'שלושה', 'לילה', 'שאלה', 'הלך', 'הלכה', 'הלכו',
  'הביא', 'הגיע', 'משפחה', 'מלכה', 'שמחה', 'לבן', 'לבנה', 'לחם', 'כתב', 'כתבה', 'כתבו', 'שמח', 'שמחה', 'ביצה', 'ברח',
  'שכח', 'לקח', 'לבש', 'שמר', 'שלח', 'מצא', 'מכונית', 'שולחן', 'המון', 'כמה', 'כאשר', 'לאט', 'מתי', 'שתיים', 'שניים']);

// Words whose full and defective spellings are both in use.
const bothSpellings = [['מאוד', 'מאד'], ['עכשיו', 'עכשו'], ['צהריים', 'צהרים'], ['שמיים', 'שמים'], ['מיליון', 'מליון'],
  ['אמא', 'אימא'], ['חוכמה', 'חכמה'], ['תוכנית', 'תכנית'], ['כול', 'כל'], ['ישראלים', 'ישראליים']];

// What a hidden word likely also accepts, each by a rule it states:
// {kind: 'prefix', prefix, stem} for a prefix letter (or a usual join of
// them) before a stem of three letters or more that could begin a word
// (no final letter first; a ו at its start doubled, as full spelling
// writes it after a prefix), a word of frequent use whose first letters
// are its own (מאוד, שלום) not among them; {kind: 'spelling', answer, rule} for the other
// spelling of a word that has two in use ('pair'), or a doubled ו or י (a
// consonant in full spelling) written once in defective spelling
// ('doubled'). No answer is longer than a guess holds.
export function likelyAnswers(word) {
  const found = [];
  if (!/^[\u05D0-\u05EA]+$/.test(word)) return found;
  // No split goes into a word whose first letters are its own (ומאוד: ו + מאוד only).
  let own = Array.from(word).findIndex((c, k) => ownFirstLetters.has(word.slice(k)));
  if (own < 0) own = word.length;
  for (const prefix of prefixes) {
    if (!word.startsWith(prefix) || prefix.length > own) continue;
    const stem = word.slice(prefix.length);
    if (stem.length < 3 || finalForms.test(stem[0])) continue;
    if (stem[0] === 'ו' && !stem.startsWith('וו')) continue;
    found.push({ kind: 'prefix', prefix, stem });
  }
  const spellings = new Set();
  for (const [prefix] of [[''], ...prefixes.map((p) => [p])]) {
    if (!word.startsWith(prefix)) continue;
    const stem = word.slice(prefix.length);
    for (const pair of bothSpellings) {
      const at = pair.indexOf(stem);
      if (at >= 0) spellings.add(JSON.stringify([prefix + pair[1 - at], 'pair']));
    }
  }
  for (let i = 1; i + 2 < word.length; ++i) {
    const doubled = word[i] === word[i + 1] && (word[i] === 'ו' || word[i] === 'י') && word[i + 2] !== word[i];
    if (doubled && word[i - 1] !== word[i]) spellings.add(JSON.stringify([word.slice(0, i) + word.slice(i + 1), 'doubled']));
  }
  for (const entry of spellings) {
    const [answer, rule] = JSON.parse(entry);
    if (answer !== word && answer.length <= guessLimit) found.push({ kind: 'spelling', answer, rule });
  }
  return found;
}

// The place of a word's group in the text: the index-th "word[" of the
// given lines (the file lines of its board line) that stands alone (no
// letter right before it). {line, open, close} with the positions of "["
// and "]" in that line, or null.
export function groupOf(text, fileLines, word, index) {
  const lines = text.split('\n');
  let seen = 0;
  for (const n of fileLines) {
    const line = lines[n - 1] ?? '';
    let from = 0;
    for (;;) {
      const at = line.indexOf(`${word}[`, from);
      if (at < 0) break;
      from = at + 1;
      if (at > 0 && letter.test(line[at - 1])) continue;
      if (seen++ !== index) continue;
      const open = at + word.length;
      const close = line.indexOf(']', open);
      if (close < 0) return null;
      return { line: n, open, close };
    }
  }
  return null;
}

// In reading order a split word's group holds the parts of its split-off
// letters (its first letter's first), then the stem's part, then its plain
// answers, which apply to every part (each with the word's prefix letters
// taken off as they are taken off the word).
// A group's plain answers: the blank-separated words after its last brace
// part (all of them in a group without braces), the mark "&" not among them.
function plainAnswersOf(group) {
  const after = group.includes('}') ? group.slice(group.lastIndexOf('}') + 1) : group;
  return after.trim().split(/\s+/).filter((a) => a !== '' && a !== shownMark);
}

// The text with a likely answer taken into the word's group at place: a
// spelling added to its plain answers, or the prefix split off as brace
// parts, the mark "&" kept in each part when the word was shown and its
// answers kept as plain answers.
export function withAnswer(text, place, suggestion) {
  return withGroups(text, [place], (group) => {
    const answers = plainAnswersOf(group);
    if (suggestion.kind === 'prefix') {
      if (group.includes('{')) return group;
      const mark = isShown(group) ? shownMark : '';
      const parts = `{${mark}}`.repeat(suggestion.prefix.length + 1);
      return answers.length ? `${parts} ${answers.join(' ')}` : parts;
    }
    if (answers.includes(suggestion.answer)) return group;
    return `${group.replace(/ +$/, '')}${group.trim() === '' ? '' : ' '}${suggestion.answer}`;
  });
}

// The text with a split word joined again: one group of its plain
// answers, the answers written in its stem's part, and "&" when any part
// was shown.
export function withJoined(text, unit) {
  if (unit.kind !== 'split') return text;
  return withGroups(text, [unit.groups[0]], (group) => {
    const parts = bracePartsOf(group);
    const stem = (parts.at(-1)?.text ?? '').split(/\s+/).filter((a) => a !== '' && !a.includes(shownMark));
    const shown = parts.some((p) => p.text.includes(shownMark));
    const answers = [...new Set([...plainAnswersOf(group), ...stem])];
    return (shown ? [shownMark, ...answers] : answers).join(' ');
  });
}
