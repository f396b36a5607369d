// The compiled core's calls, each written once: bytes are copied into the
// module's heap and freed here, texts come back as UTF-8, and the
// workshop's verdict is read here (web_main.cpp and workshop_entry.cpp
// are the other side).
import { cellArrayBytes, passageEndMark } from './constants.js';

const encoder = new TextEncoder();

// Calls use(address, length) with the bytes copied into the module's heap,
// and frees them after.
export function withBytes(module, bytes, use) {
  const at = module._malloc(bytes.length || 1);
  module.HEAPU8.set(bytes, at);
  try {
    return use(at, bytes.length);
  } finally {
    module._free(at);
  }
}

// Calls use(address) with the text copied into the module's heap as UTF-8
// ending in a zero byte, and frees it after.
function withText(module, text, use) {
  return withBytes(module, encoder.encode(`${text}\0`), (at) => use(at));
}

// --- the files the game reads, in the module's memory (page_files.cpp)

// Hands the module the bundled passages and screen files (the data file's
// bytes, web/build.sh writes it).
export function addBundle(module, bytes) {
  if (!withBytes(module, bytes, (at, n) => module._kestomarAddBundle(at, n))) throw new Error('the bundled files are damaged');
}

// Puts a file at path (a folder of its own for the player's files), in
// place of any there before.
export function addFile(module, path, bytes) {
  withText(module, path, (name) => withBytes(module, bytes, (at, n) => module._kestomarAddFile(name, at, n)));
}

// The bytes of the file at path, or null when there is none.
export function readFile(module, path) {
  const length = withText(module, path, (name) => module._kestomarReadFile(name));
  if (length < 0) return null;
  const at = module._kestomarReadBytes();
  return module.HEAPU8.slice(at, at + length);
}

// The 256 characters a cell byte shows, as Unicode code points.
export function glyphsOf(module) {
  const glyphs = [];
  for (let b = 0; b < 256; ++b) glyphs.push(module._kestomarGlyph(b));
  return glyphs;
}

// Plays one run: eclipse mode or not, on the passages of folder (empty:
// the bundled ones). Resolves with the exit code, -1 when it was abandoned.
export function playRun(module, eclipse, folder) {
  return module.ccall('kestomarRun', 'number', ['number', 'string'], [eclipse ? 1 : 0, folder], { async: true });
}

// A UTF-8 text in reading order as the game's file ({bytes}), or the first
// character it could not place ({bad: {line, column, character}}, the
// character's code point).
export function convertText(module, bytes) {
  const length = withBytes(module, bytes, (at, n) => module._kestomarConvertText(at, n));
  const output = module._kestomarConvertedText();
  if (length < 0) return { bad: JSON.parse(module.UTF8ToString(output)) };
  return { bytes: module.HEAPU8.slice(output, output + length) };
}

// The workshop's verdict on a passage text: accepted with the words to
// find and the board's tokens, or refused with where and why. eclipseShown
// (-1: as the game is played) draws the board as eclipse mode shows it:
// 0 with the "&" words shown, 1 to 5 with one category of "~^*#=" as well.
export function checkPassage(module, text, eclipseShown = -1) {
  const json = withBytes(module, encoder.encode(text), (at, n) => module.UTF8ToString(module._kestomarWorkshopCheck(at, n, eclipseShown)));
  return JSON.parse(json);
}

// The 40-column screen of the last passage checkPassage accepted.
export function checkedScreen(module) {
  const cells = module._kestomarWorkshopCells();
  return module.HEAPU8.subarray(cells, cells + cellArrayBytes);
}

// A game file (CP862, screen order) in reading order, as UTF-8 text.
export function shownInReadingOrder(module, bytes) {
  return withBytes(module, bytes, (at, n) => module.UTF8ToString(module._kestomarShowText(at, n)));
}

// A passage file as the game reads it ({bytes}, none when refused) and the
// report of what it was ({encoding, refusal, ...}, web_main.cpp).
export function openPassageFile(module, bytes) {
  const length = withBytes(module, bytes, (at, n) => module._kestomarOpenFile(at, n));
  const report = JSON.parse(module.UTF8ToString(module._kestomarFileReport()));
  if (length < 0) return { report };
  const output = module._kestomarConvertedText();
  return { report, bytes: module.HEAPU8.slice(output, output + length) };
}

// The text with the pasted characters the game has no place for rewritten
// as it can show them: {text, changes: [{kind, count}]}.
export function plainText(module, text) {
  const json = withBytes(module, encoder.encode(text), (at, n) => module.UTF8ToString(module._kestomarWorkshopPlain(at, n)));
  return JSON.parse(json);
}

// --- a passage text's lines, as the core reads them (passages/text_file.h,
// passages/passage_lines.h)

// The text with each line end the core's reader knows (CR LF, CR, LF)
// written as LF, and no byte-order mark before its first line.
export function withLineFeeds(text) {
  return text.replace(/^\uFEFF/, '').replace(/\r\n?/g, '\n');
}

// Whether a line ends the passage text ("^^^").
export function endsPassage(line) {
  return line.includes(passageEndMark);
}

// The index of the first line after the title that ends the passage, or -1.
export function passageEndIndex(lines) {
  return lines.findIndex((line, i) => i > 0 && endsPassage(line));
}

// A line of the screen (its cells' characters from the left) in reading
// order, laid out by the core's FriBidi: a line of the game's screens reads
// from the right; byFirstLetter, a line of a final text, from the left when
// its first letter is Latin.
export function readingOrderOf(module, line, byFirstLetter = false) {
  return withBytes(module, encoder.encode(line), (at, n) => module.UTF8ToString(module._kestomarReadingOrder(at, n, byFirstLetter ? 1 : 0)));
}
