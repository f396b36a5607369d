// Passages of the player's own: game files (CP862) are taken as they are;
// a UTF-8 text in reading order is converted by the module exactly as the
// authoring tool converts it. Nothing of a file is ever shown as markup.
import { convertText } from './core.js';
import { message } from './language.js';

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
// leading dot, no control characters.
function safeName(name, taken) {
  let base = name.replace(/[\/\\\u0000-\u001f\u007f]/g, '_').replace(/^\.+/, '_') || 'passage';
  let candidate = base;
  for (let n = 2; taken.has(candidate); ++n) candidate = `${base}~${n}`;
  taken.add(candidate);
  return candidate;
}

// The message for a character the game cannot show, from convertText's
// {line, column, character}.
export function unplaceable({ line, column, character }) {
  const code = `U+${character.toString(16).toUpperCase().padStart(4, '0')}`;
  return message('unplaceable', { line, column, code });
}

// The files as the next run's catalog: [{name, bytes}], or a problem to
// tell the player (a message of language.js).
export async function passageFiles(fileList, module) {
  const files = [];
  const taken = new Set();
  for (const file of fileList) {
    let bytes = new Uint8Array(await file.arrayBuffer());
    if (isReadingOrderText(bytes)) {
      const converted = convertText(module, bytes);
      if (converted.bad) return { problem: message('game.fileProblem', { file: file.name, problem: unplaceable(converted.bad) }) };
      bytes = converted.bytes;
    }
    files.push({ name: safeName(file.name, taken), bytes });
  }
  if (!files.length) return { problem: message('game.noFiles') };
  return { files };
}
