// A set of passages as one zip file: TEXT/, the terminal edition's passage
// folder (the game files, as kestomar-text convert writes them), and
// sources/, the same passages as typed (UTF-8), under the same names.
// Opening such a zip takes each passage's source when it is there, and its
// game file in reading order otherwise. The zip format is fflate's.
import { unzipSync, zipSync } from '../shared/fflate.js';
import { levelOfFileName } from '../shared/passage_set.js';
import { catalogCapacity, passageLimit as fileLimit } from '../shared/constants.js';

const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });
// A passage's file is taken up to a link's limit; a set up to the passages
// a game's menu can list.
const passageLimit = catalogCapacity;

// files: [{name, source (text), game (bytes, or null for a passage the
// game refuses: its source alone)}]; besides: {name: text} of notes beside
// the folders.
export function zipOfSet(files, besides = {}) {
  const entries = {};
  for (const [name, note] of Object.entries(besides)) entries[name] = encoder.encode(note);
  for (const { name, source, game } of files) {
    if (game) entries[`TEXT/${name}`] = game;
    entries[`sources/${name}`] = encoder.encode(source);
  }
  return zipSync(entries, { level: 6 });
}

// The passages of a zip, in the order of their names: [{name, level, text}],
// or {problem} when it holds none. gameText(bytes) turns a game file into
// reading order.
export function passagesOfZip(bytes, gameText) {
  let entries;
  try {
    entries = unzipSync(bytes, {
      filter: (file) => /^(?:[^/]*\/)?(?:TEXT|sources)\/[^/]+$/.test(file.name) && file.originalSize <= fileLimit,
    });
  } catch {
    return { problem: 'zip.broken' };
  }
  const byName = new Map();
  for (const [path, content] of Object.entries(entries)) {
    const [folder, name] = path.split('/').slice(-2);
    if (!name || name.startsWith('.')) continue;
    if (!byName.has(name)) byName.set(name, {});
    byName.get(name)[folder] = content;
  }
  const passages = [];
  for (const name of [...byName.keys()].sort()) {
    const { sources, TEXT } = byName.get(name);
    let text = null;
    if (sources) {
      try {
        text = strictUtf8.decode(sources).replace(/^\uFEFF/, '').replace(/\r\n?/g, '\n');
      } catch {
        text = null; // not a text: the game file stands in
      }
    }
    if (text === null && TEXT) text = gameText(TEXT);
    if (text === null) continue;
    passages.push({ name, level: levelOfFileName(name) ?? 1, text });
    if (passages.length === passageLimit) break;
  }
  if (!passages.length) return { problem: 'zip.empty' };
  return { passages };
}
