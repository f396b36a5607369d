// Passages of the player's own: game files (CP862) are taken as they are;
// a UTF-8 text in reading order is converted by the module exactly as the
// authoring tool converts it. Nothing of a file is ever shown as markup.
import { convertText } from './core.js';
import { text } from './language.js';

// The largest file either page opens: a passage is 20 lines of 80
// characters, so anything near this is not one, and a bigger file is
// refused by its size before a byte of it is read.
export const fileLimit = 1 << 20;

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
  return file.size > fileLimit ? text('file.too-large', { name: shownName(file.name) }) : null;
}

const utf8 = new TextDecoder('utf-8', { fatal: true });

// A UTF-8 text in reading order, as opposed to a game file: valid UTF-8
// with at least one character beyond ASCII (a game file's Hebrew letters
// are never valid UTF-8). A text of ASCII alone is the same either way and
// is taken as it is.
export function isReadingOrderText(bytes) {
  if (!bytes.some((b) => b >= 0x80)) return false;
  try {
    utf8.decode(bytes);
    return true;
  } catch {
    return false;
  }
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

// The files as the next run's catalog: [{name, bytes}], or a problem to
// tell the player.
export async function passageFiles(fileList, module) {
  const files = [];
  const taken = new Set();
  for (const file of fileList) {
    const tooLarge = sizeProblem(file);
    if (tooLarge) return { problem: tooLarge };
  }
  for (const file of fileList) {
    let bytes = new Uint8Array(await file.arrayBuffer());
    if (isReadingOrderText(bytes)) {
      const converted = convertText(module, bytes);
      if (converted.bad) return { problem: `${shownName(file.name)}: ${converted.bad}` };
      bytes = converted.bytes;
    }
    files.push({ name: safeName(file.name, taken), bytes });
  }
  if (!files.length) return { problem: 'no passage files' };
  return { files };
}
