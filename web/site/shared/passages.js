// Passages of the player's own, read by the module as kestomar-text check
// reads them (tools/file_recognition.h): a game file (CP862, or ASCII) is
// taken as it is, a text in reading order (UTF-8, UTF-16, Windows-1255) is
// converted as the authoring tool converts it, and a file that is neither,
// or holds no passage, is refused by its name. Nothing of a file is ever
// shown as markup.
import { openPassageFile } from './core.js';
import { hasMessage, message } from './language.js';
import { limits } from './limits.js';

// Where the game page leaves a refused passage for the workshop to open.
export const handoverKey = 'kestomar.workshop.handover';

// The largest file either page opens: a passage is 20 lines of 80
// characters, so anything near this is not one, and a bigger file is
// refused by its size before a byte of it is read.
export const fileLimit = limits.file;

// Control characters, C1 controls and the marks that turn the reading
// direction: a name from a file shows each as U+FFFD.
const hiddenCharacters = /[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;

// A file's name as a page shows it in its texts: what would hide or turn
// it made visible, and the whole isolated (first-strong isolate .. pop),
// so that its own direction never turns the text around it.
export function shownName(name) {
  return `\u2068${name.replace(hiddenCharacters, '\ufffd')}\u2069`;
}

// The refusal of a file too big to be a passage, or null.
export function sizeProblem(file) {
  return file.size > fileLimit ? message('file.too-large', { name: shownName(file.name) }) : null;
}

// A name the module's file system keeps as one file: no folders, no
// leading dot, no control characters (C0, C1) or direction marks.
function safeName(name, taken) {
  let base = name.replace(/[\/\\]/g, '_').replace(hiddenCharacters, '\ufffd').replace(/^\.+/, '_') || 'passage';
  let candidate = base;
  for (let n = 2; taken.has(candidate); ++n) candidate = `${base}~${n}`;
  taken.add(candidate);
  return candidate;
}

// A character (its code point) named as a reader knows it: a niqqud mark,
// a cantillation mark or an invisible character by what it is, any other
// as itself between quotation marks.
export function characterName(character) {
  const key = `character.${character.toString(16).toUpperCase().padStart(4, '0')}`;
  if (hasMessage(key)) return message(key);
  const shown = String.fromCodePoint(character);
  if (character >= 0x0591 && character <= 0x05AF) return message('character.cantillation');
  if (/\p{M}/u.test(shown)) return message('character.mark');
  if (/[\p{C}\p{Z}]/u.test(shown)) return message('character.invisible');
  return message('character.shown', { character: shown });
}

// The message for a character the game cannot show, from convertText's
// {line, column, character}.
export function unplaceable({ line, column, character }) {
  return message('unplaceable', { line, column, code: characterName(character) });
}

// What the module found in one file, as notices [{key, params}] in the
// words of the table of messages.
export function fileNotices(name, report) {
  if (report.refusal !== 'none') {
    const params = { name };
    if (report.refusal === 'unconvertible') {
      Object.assign(params, { line: report.line, column: report.column });
      params.character = characterName(report.character);
    }
    return [{ key: `file.${report.refusal}`, params }];
  }
  const notices = [];
  if (report.encoding === 'UTF-16' || report.encoding === 'Windows-1255') {
    notices.push({ key: 'file.converted', params: { name, encoding: report.encoding } });
  }
  if (report.firstLeftOut > 0) {
    const many = report.lastLeftOut > report.firstLeftOut;
    notices.push({
      key: many ? 'file.leftOutMany' : 'file.leftOut',
      params: { name, first: report.firstLeftOut, last: report.lastLeftOut },
    });
  }
  return notices;
}

// The files as the next run's catalog ([{name, bytes}], the refused ones
// left out) and what to tell of them.
export async function passageFiles(fileList, module) {
  const files = [];
  const notices = [];
  const taken = new Set();
  for (const file of fileList) {
    // Refused by its size before a byte of it is read.
    const tooLarge = sizeProblem(file);
    if (tooLarge) {
      notices.push(tooLarge);
      continue;
    }
    const opened = openPassageFile(module, new Uint8Array(await file.arrayBuffer()));
    notices.push(...fileNotices(shownName(file.name), opened.report));
    if (opened.bytes) files.push({ name: safeName(file.name, taken), bytes: opened.bytes });
  }
  return { files, notices };
}
