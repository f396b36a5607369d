// Hiding words without typing the notation by hand: a plain text laid out
// in board lines with every word given its group, every word shown (the
// mark "&", which shows a word from the start in eclipse mode; in normal
// mode every word is to be found); a word hidden or shown again by its
// mark; and the likely answers of a word (its prefix letters split off,
// its full and defective spellings) offered to be added to its group.
// Texts in reading order.

const boardColumns = 40; // a board line's columns: words, blanks, marks
const lineSlots = 17; // items of a board line
const fileLineLimit = 80; // characters of a file line the game reads
const letter = /[\u05D0-\u05EA]/;
const wordCore = /^([^\u05D0-\u05EA0-9A-Za-z]*)([\u05D0-\u05EA0-9A-Za-z]+(?:["'][\u05D0-\u05EA]+)?)(.*)$/u;

// Whether the passage lines (between the title and "^^^") hold no group:
// a text still to be laid out.
export function isPlainText(text) {
  const lines = text.split('\n');
  const end = lines.findIndex((l, i) => i > 0 && l.includes('^^^'));
  const body = lines.slice(1, end < 0 ? lines.length : end);
  return body.some((l) => l.trim() !== '') && !body.some((l) => /[[\]{}@]/.test(l));
}

// One piece of the text between blanks: marks before, the word, marks
// after; a piece without a word is marks alone.
function pieceOf(raw) {
  const found = raw.match(wordCore);
  if (!found) return { text: raw, width: raw.length, items: raw.length };
  const [, before, word, after] = found;
  // A quotation mark inside a word stays in it only in a group with braces.
  const group = /["']/.test(word) ? '[{&}]' : '[&]';
  return { text: `${before}${word}${group}${after}`, width: raw.length, items: before.length + after.length + 1 };
}

// A board line's pieces as file lines: one, or several carried on with "@"
// where the groups take it past the characters the game reads.
function fileLinesOf(pieces) {
  const lines = [];
  let line = '';
  for (const piece of pieces) {
    const next = line === '' ? piece.text : `${line} ${piece.text}`;
    if (next.length > fileLineLimit && line !== '') {
      lines.push(line);
      line = `@ ${piece.text}`;
    } else {
      line = next;
    }
  }
  if (line !== '') lines.push(line);
  return lines;
}

// The plain text laid out as a passage: the title, then board lines of at
// most 40 columns and 17 items, every word followed by its group with the
// mark that shows it; a blank line starts a new board line; the closing text
// after "^^^" stays as it is.
export function layOut(text) {
  const lines = text.split('\n');
  const end = lines.findIndex((l, i) => i > 0 && l.includes('^^^'));
  const body = lines.slice(1, end < 0 ? lines.length : end);
  const out = [lines[0] ?? ''];
  for (const paragraph of body.join('\n').split(/\n\s*\n/)) {
    const pieces = paragraph.split(/\s+/).filter((p) => p !== '').map(pieceOf);
    let board = [];
    let width = 0;
    let items = 0;
    for (const piece of pieces) {
      const more = (board.length ? 1 : 0) + piece.width;
      if (board.length && (width + more > boardColumns || items + piece.items > lineSlots)) {
        out.push(...fileLinesOf(board));
        board = [];
        width = 0;
        items = 0;
      }
      width += board.length ? 1 + piece.width : piece.width;
      items += piece.items;
      board.push(piece);
    }
    if (board.length) out.push(...fileLinesOf(board));
  }
  if (end >= 0) out.push(...lines.slice(end));
  return out.join('\n');
}

// Prefix letters and their usual joins, longest first.
const prefixes = ['וכשה', 'וכש', 'ושה', 'ומה', 'וה', 'וב', 'וכ', 'ול', 'ומ', 'וש', 'של', 'שה', 'שב', 'כש', 'כשה', 'מה', 'לה', 'בה', 'ו', 'ה', 'ב', 'כ', 'ל', 'מ', 'ש']
  .sort((a, b) => b.length - a.length);

// What a hidden word likely also accepts: {kind: 'prefix', prefix, group}
// for each prefix it starts with (the stem keeps two letters at least),
// and {kind: 'spelling', answer} for its full and defective spellings (a
// ו or י taken away or added).
export function likelyAnswers(word) {
  const found = [];
  if (!/^[\u05D0-\u05EA]+$/.test(word)) return found;
  for (const prefix of prefixes) {
    if (word.startsWith(prefix) && word.length - prefix.length >= 2) {
      found.push({ kind: 'prefix', prefix, stem: word.slice(prefix.length), group: `${'{}'.repeat(prefix.length)}{}` });
    }
  }
  const spellings = new Set();
  for (let i = 1; i < word.length - 1; ++i) {
    if (word[i] === 'ו' || word[i] === 'י') spellings.add(word.slice(0, i) + word.slice(i + 1));
  }
  for (const added of ['ו', 'י']) {
    // after the first letter, where full spelling most often adds one
    if (word.length >= 2 && word[1] !== added && word[0] !== added) spellings.add(word[0] + added + word.slice(1));
  }
  spellings.delete(word);
  for (const answer of spellings) found.push({ kind: 'spelling', answer });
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

// The text with a likely answer taken into the word's group: a plain
// answer added to the group, or the prefix split off as brace parts (the
// group's answers then belong to the stem's part).
export function withAnswer(text, place, suggestion) {
  const lines = text.split('\n');
  const line = lines[place.line - 1];
  const group = line.slice(place.open + 1, place.close);
  if (group.includes('{')) return null; // a split word is edited by hand
  let next;
  if (suggestion.kind === 'prefix') {
    const answers = group.trim();
    next = `${'{}'.repeat(suggestion.prefix.length)}{${answers ? ` ${answers}` : ''}}`;
  } else {
    const answers = group.trim().split(/\s+/).filter((a) => a !== '');
    if (answers.includes(suggestion.answer)) return text;
    next = [...answers, suggestion.answer].join(' ');
  }
  lines[place.line - 1] = `${line.slice(0, place.open + 1)}${next}${line.slice(place.close)}`;
  return lines.join('\n');
}

const shownMark = '&';

// Every word of the passage lines with its group: [{line, open, close,
// word, group}], in reading order.
export function wordsOf(text) {
  const lines = text.split('\n');
  const found = [];
  for (let n = 2; n <= lines.length; ++n) {
    const line = lines[n - 1];
    if (line.includes('^^^')) break;
    const pattern = /([\u05D0-\u05EA0-9A-Za-z]+(?:["'][\u05D0-\u05EA]+)?)\[([^\]]*)\]/gu;
    for (const m of line.matchAll(pattern)) {
      const open = m.index + m[1].length;
      found.push({ line: n, open, close: open + 1 + m[2].length, word: m[1], group: m[2] });
    }
  }
  return found;
}

// Whether a group shows its word: the mark "&" as an answer of its own.
export function isShown(group) {
  return !group.includes('{') && group.trim().split(/\s+/).includes(shownMark);
}

// The text with the word's group at place marked shown or not; a split
// word (braces) is left as it is (null).
export function withShown(text, place, shown) {
  const lines = text.split('\n');
  const line = lines[place.line - 1];
  const group = line.slice(place.open + 1, place.close);
  if (group.includes('{')) return null;
  const answers = group.trim().split(/\s+/).filter((a) => a !== '' && a !== shownMark);
  const next = (shown ? [shownMark, ...answers] : answers).join(' ');
  lines[place.line - 1] = `${line.slice(0, place.open + 1)}${next}${line.slice(place.close)}`;
  return lines.join('\n');
}

// The text with every word marked shown or hidden as shown(word, index)
// says, split words left alone. Positions
// are taken from the end of each line, so earlier ones stay right.
export function withEveryWord(text, shown) {
  const words = wordsOf(text);
  let out = text;
  for (let i = words.length - 1; i >= 0; --i) {
    const next = withShown(out, words[i], shown(words[i], i));
    if (next !== null) out = next;
  }
  return out;
}
