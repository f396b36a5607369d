// What a tap on the screen means to the game, by what the game says it
// shows (game.js's shown): each tap becomes a key the game already reads
// there.
//   the passage menu: a tap on a title moves the bar there (arrow keys),
//     a tap on the bar's title chooses it (Enter), the page labels of the
//     bottom line turn the page (PgUp, PgDn);
//   the preview question: its two answer letters, the blinking ones;
//   the mode choice: the rows of its three modes (1, 2, 3);
//   the quit prompt: its three key names (Esc, F1, F10);
//   the word display options (eclipse mode): a tap on an option's row
//     takes the cursor there (up and down arrows) and moves the option to
//     the other column (Enter); Esc, a key button, goes on;
//   the buying choice (a word or a first letter to buy): a tap on a word
//     chooses it, the cursor moved there by the arrows and Enter (game.js
//     steps the cursor one arrow at a time, by the description of where it
//     stands, until it is on the word tapped);
// while a line is read (a name, a guess) the tap brings up the system
// keyboard; anywhere else the game waits for any key, and a tap is one.
// The cursor alone says nothing: the 80-column screens (eclipse mode's
// instructions) leave it showing while they wait for any key.
import { colourBlink } from './constants.js';

const quitKeys = ['Esc', 'F10', 'F1']; // F10 before F1: "F1" is inside "F10"
const quitKeyNames = { Esc: 'Escape', F1: 'F1', F10: 'F10' };
const modeRow = /- ([123])\s*$/;
const pageLine = 23; // the menu's line of page labels
const questionRows = [24, 25];

const rowText = (screen, row) => screen.rows[row - 1].text;

// The screens where the game reads a line of typed text: the players'
// names and the guess line (the computer's turn types in the same line,
// so the keyboard stays up for the player's turn after it).
const lineScreens = new Set(['names', 'guessLine', 'computerTurn']);

// True while what the game shows is a line read from the keyboard, with
// its cursor: the only time a phone's keyboard is wanted.
export function readsLine(shown, cursorVisible) {
  return cursorVisible && lineScreens.has(shown.screen);
}

// The mode choice's rows: mode digit by screen row.
function modeRows(screen) {
  const rows = new Map();
  for (let row = 1; row <= 25; ++row) {
    const found = modeRow.exec(rowText(screen, row).slice(3, 37)); // inside the title screen's frame
    if (found) rows.set(row, found[1]);
  }
  return rows;
}

// Of the rows given, the one nearest to row, no farther than one row away
// (a finger is wider than a cell).
function nearestRow(rows, row) {
  let best = 0;
  for (const r of rows) {
    if (Math.abs(r - row) <= 1 && (!best || Math.abs(r - row) < Math.abs(best - row))) best = r;
  }
  return best;
}

// The titles stand one a row, the bar's title (chosen) on the bar's row.
function menuTap(shown, screen, column, row) {
  if (row === pageLine || row === pageLine - 1) {
    const line = rowText(screen, pageLine);
    if (column <= screen.columns / 2 && line.includes('PgUp')) return ['PageUp'];
    if (column > screen.columns / 2 && line.includes('PgDn')) return ['PageDown'];
    return null;
  }
  const first = shown.row - shown.chosen;
  const item = row - first;
  if (item < 0 || item >= shown.items.length || column < shown.column || column >= shown.column + shown.width) return null;
  if (shown.items[item].trim() === '') return null; // no title on that row
  if (item === shown.chosen) return ['Enter'];
  const step = item > shown.chosen ? 'ArrowDown' : 'ArrowUp';
  return Array(Math.abs(item - shown.chosen)).fill(step);
}

// The answer whose letter (one of the blinking cells of the question's
// lines) is nearest the tap: the letter is the key that answers.
function questionTap(screen, column, row) {
  if (!questionRows.includes(row)) return null;
  let best = null;
  for (const r of questionRows) {
    const { text, attributes } = screen.rows[r - 1];
    for (let i = 0; i < text.length; ++i) {
      if (!(attributes[i] & colourBlink) || text[i] === ' ') continue;
      const at = i + 1; // its screen column
      if (!best || Math.abs(at - column) < Math.abs(best.at - column)) best = { at, key: text[i] };
    }
  }
  return best && Math.abs(best.at - column) <= 4 ? [best.key] : null;
}

// The options stand two rows apart, the one under the cursor at shown.row,
// and nothing else shares their rows: a tap anywhere on an option's row
// (in either column) takes the cursor to it and moves the option to the
// other column. Between the rows a tap is no option's. While the refusal
// of a second option is shown, a tap cuts it short as any key does.
const optionSpacing = 2;
function optionsTap(shown, row) {
  if (shown.waiting !== 'key') return [' '];
  const offset = row - shown.row;
  if (offset % optionSpacing !== 0) return null;
  const option = shown.chosen + offset / optionSpacing;
  if (option < 0 || option >= shown.items.length) return null;
  const step = option > shown.chosen ? 'ArrowDown' : 'ArrowUp';
  return [...Array(Math.abs(option - shown.chosen)).fill(step), 'Enter'];
}

function quitTap(screen, column, row) {
  if (row !== 25) return null;
  const line = rowText(screen, 25);
  // each key name owns its part of the line: its name and the words beside
  // it up to the next double blank
  for (const name of quitKeys) {
    const at = line.indexOf(name);
    if (at < 0) continue;
    const start = line.lastIndexOf('  ', at) + 1;
    const end = line.indexOf('  ', at);
    if (column - 1 >= start && column - 1 < (end < 0 ? line.length : end)) return [quitKeyNames[name]];
  }
  return null;
}

// The cells of the word (a run of cells that are not blank) at a cell of
// the screen, as { row, first, last } (columns from 1); null on a blank.
export function wordAtCell(screen, column, row) {
  const text = rowText(screen, row);
  if ((text[column - 1] ?? ' ') === ' ') return null;
  let first = column;
  let last = column;
  while (first > 1 && text[first - 2] !== ' ') --first;
  while (last < text.length && text[last] !== ' ') ++last;
  return { row, first, last };
}

// The arrow key that takes the buying cursor (where shown says it stands)
// towards the word, 'Enter' when it is on the word. The board's lines go
// down the screen; along a line the next word is to the left (ArrowLeft).
export function buyingStep(shown, word) {
  if (shown.row > word.row) return 'ArrowUp';
  if (shown.row < word.row) return 'ArrowDown';
  if (shown.column > word.last) return 'ArrowLeft';
  if (shown.column + shown.width - 1 < word.first) return 'ArrowRight';
  return 'Enter';
}

// The keys a tap at a cell (column and row from 1) stands for, where the
// game shows shown on screen (window.kestomar.screen()): a list of key
// names or characters; 'keyboard' for the system keyboard; { seek: word }
// for the buying cursor to be taken to a word (wordAtCell); or null.
export function keysOfTap(shown, screen, column, row) {
  switch (shown.screen) {
    case 'menu': return menuTap(shown, screen, column, row);
    case 'previewQuestion': return questionTap(screen, column, row);
    case 'quitPrompt': return quitTap(screen, column, row);
    case 'modeChoice': {
      const rows = modeRows(screen);
      const hit = nearestRow(rows.keys(), row);
      return hit ? [rows.get(hit)] : null;
    }
    case 'displayOptions': return optionsTap(shown, row);
    case 'buying': {
      const word = wordAtCell(screen, column, row);
      return word ? { seek: word } : null;
    }
    default: return readsLine(shown, screen.cursor.visible) ? 'keyboard' : [' '];
  }
}
