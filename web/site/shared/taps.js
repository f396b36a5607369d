// What a tap on the screen means to the game, read from the cells it shows:
// each tap becomes a key the game already reads there. The screens that
// offer choices are told apart by their own fixed texts:
//   the passage menu: a tap on a title moves the bar there (arrow keys),
//     a tap on the bar's title chooses it (Enter), the page labels of the
//     bottom line turn the page (PgUp, PgDn);
//   the preview question: its two answer letters (f for yes, k for no);
//   the mode choice: the rows of its three modes (1, 2, 3);
//   the quit prompt: its three key names (Esc, F1, F10);
//   the word display options: taps mean nothing there;
// while an input line shows its cursor the tap brings up the system
// keyboard; anywhere else the game waits for any key, and a tap is one.

const menuHeading = ' : עטק רחב';
const menuBarAttribute = 0x0f;
const previewQuestion = 'קחשמה ינפל עטקה תא תוארל';
const previewAnswers = [['כ', 'f'], ['ל', 'k']];
const quitQuestion = 'קחשל וא קחשמהמ תאצל';
const quitKeys = ['Esc', 'F10', 'F1']; // F10 before F1: "F1" is inside "F10"
const quitKeyNames = { Esc: 'Escape', F1: 'F1', F10: 'F10' };
const optionsHeading = ':םילמה תגצה תרוצ תא רחב';
const modeRow = /- ([123])\s*$/;
const firstTitleRow = 3;
const lastTitleRow = 21;
const pageLine = 23;

const rowText = (screen, row) => screen.rows[row - 1].text;

// The kind of screen: 'menu', 'question', 'mode', 'quit', 'options',
// 'input' or 'other'.
export function screenKind(screen) {
  const bottom = rowText(screen, 24) + rowText(screen, 25);
  if (bottom.includes(previewQuestion)) return 'question';
  if (bottom.includes(quitQuestion)) return 'quit';
  if (rowText(screen, 1).includes(menuHeading)) {
    return menuBar(screen) ? 'menu' : 'other'; // no bar: the passage is loading
  }
  if (rowText(screen, 6).includes(optionsHeading)) return 'options';
  if (modeRows(screen).size === 3) return 'mode';
  if (screen.cursor.visible) return 'input';
  return 'other';
}

// The menu's bar: the screen row it is on, or 0.
function menuBar(screen) {
  for (let row = firstTitleRow; row <= lastTitleRow; ++row) {
    if (screen.rows[row - 1].attributes[1] === menuBarAttribute) return row;
  }
  return 0;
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

function menuTap(screen, column, row) {
  const bar = menuBar(screen);
  if (row === pageLine || row === pageLine - 1) {
    const line = rowText(screen, pageLine);
    if (column <= 20 && line.includes('PgUp')) return ['PageUp'];
    if (column > 20 && line.includes('PgDn')) return ['PageDown'];
    return null;
  }
  if (row < firstTitleRow || row > lastTitleRow || column < 2 || column > 39) return null;
  if (rowText(screen, row).slice(1, 39).trim() === '') return null; // no title on that row
  if (row === bar) return ['Enter'];
  const step = row > bar ? 'ArrowDown' : 'ArrowUp';
  return Array(Math.abs(row - bar)).fill(step);
}

// The answer whose letter is nearest the tap on the question's rows.
function questionTap(screen, column, row) {
  if (row < 24) return null;
  const line = rowText(screen, 25);
  let best = null;
  for (const [letter, key] of previewAnswers) {
    const at = line.indexOf(letter) + 1; // its screen column
    if (at > 0 && (!best || Math.abs(at - column) < Math.abs(best.at - column))) best = { at, key };
  }
  return best && Math.abs(best.at - column) <= 4 ? [best.key] : null;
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

// The keys a tap at a cell (column and row from 1) stands for: a list of
// key names or characters; 'keyboard' for the system keyboard; or null.
export function keysOfTap(screen, column, row) {
  switch (screenKind(screen)) {
    case 'menu': return menuTap(screen, column, row);
    case 'question': return questionTap(screen, column, row);
    case 'quit': return quitTap(screen, column, row);
    case 'mode': {
      const rows = modeRows(screen);
      const hit = nearestRow(rows.keys(), row);
      return hit ? [rows.get(hit)] : null;
    }
    case 'options': return null;
    case 'input': return 'keyboard';
    default: return [' '];
  }
}
