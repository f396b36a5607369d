// The passage workshop: the author types a passage in reading order, and on
// every change the module converts it, loads it with the game's loader and
// draws the board as the game screen draws it (workshop_entry.cpp). From
// here the passage is played on the same page, downloaded, opened again and
// shared as a link that carries it in the address's fragment. Passage text
// reaches the page only as text nodes and form values, never as markup.
import { Screen } from './screen.js';
import { convertText, isReadingOrderText } from './passages.js';

const $ = (id) => document.getElementById(id);
const source = $('source');
const gutter = $('gutter');
const marks = $('source-marks');
const notice = $('notice');
const verdict = $('verdict');
const tip = $('tip');
const boardCanvas = $('board');

const storeKey = 'kestomar.workshop.text';
const previousKey = 'kestomar.workshop.previous';
const fileName = 'PASSAGE.TXT'; // as the module names the passage in its reports
const linkLimit = 8000; // characters of address a link may take
const passageLimit = 65536; // bytes a link's passage may unpack to
const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

let module = null;
let board = null; // the Screen of the preview
let lastCheck = null; // the module's verdict on the text as it stands
let checkMs = 0; // how long the module took over it, for the benchmark
let updated = null; // told the time of the frame after each update
let fromLink = null; // the text of the passage a link brought, while it plays

// --- the module's workshop entry
function withBytes(bytes, use) {
  const at = module._malloc(bytes.length || 1);
  module.HEAPU8.set(bytes, at);
  try {
    return use(at, bytes.length);
  } finally {
    module._free(at);
  }
}

function checkText(text) {
  const json = withBytes(encoder.encode(text), (at, n) => module.UTF8ToString(module._kestomarWorkshopCheck(at, n)));
  return JSON.parse(json);
}

function gameFileOf(text) {
  return convertText(module, encoder.encode(text));
}

function shownInReadingOrder(bytes) {
  return withBytes(bytes, (at, n) => module.UTF8ToString(module._kestomarWorkshopShow(at, n)));
}

// --- keeping the text
function store(key, text) {
  try {
    localStorage.setItem(key, text);
  } catch {
    // A full or forbidden storage keeps nothing; the text area still has it.
  }
}

function stored(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

// Puts text in the text area in place of the author's, which is kept to be
// put back.
function replaceText(text, what) {
  const before = source.value;
  if (before === text) return;
  if (before.trim() !== '') store(previousKey, before);
  source.value = text;
  update();
  say(`${what}.`, before.trim() !== '' ? 'Put my text back' : null, () => replaceText(stored(previousKey) ?? '', 'Your text is back'));
}

function say(text, action = null, onAction = null) {
  notice.replaceChildren(document.createTextNode(text));
  if (action) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'button';
    button.textContent = action;
    button.addEventListener('click', onAction);
    notice.append(' ', button);
  }
}

// --- the text with its line numbers and the marked mistake
function codeUnitsOf(line, points) {
  return Array.from(line).slice(0, points).join('').length;
}

function drawMarks(mistake) {
  const lines = source.value.split('\n');
  const numbers = [];
  const layer = [];
  lines.forEach((line, i) => {
    const n = i + 1;
    const bad = mistake && mistake.line === n;
    const number = document.createElement('span');
    number.textContent = String(n);
    if (bad) number.className = 'bad';
    numbers.push(number, document.createTextNode('\n'));
    if (!bad) {
      layer.push(document.createTextNode(`${line}\n`));
      return;
    }
    const first = codeUnitsOf(line, mistake.first);
    const end = Math.max(first, codeUnitsOf(line, mistake.end));
    const span = document.createElement('span');
    span.className = 'line-bad';
    const mark = document.createElement('mark');
    mark.textContent = line.slice(first, end);
    span.append(document.createTextNode(line.slice(0, first)), mark, document.createTextNode(line.slice(end)));
    layer.push(span, document.createTextNode('\n'));
  });
  gutter.replaceChildren(...numbers);
  marks.replaceChildren(...layer);
  followScroll();
}

function followScroll() {
  marks.scrollTop = source.scrollTop;
  marks.scrollLeft = source.scrollLeft;
  gutter.scrollTop = source.scrollTop;
}

// The mistake in the author's words: the line, the marked text, the game's
// message and what it means with its mend; then the report as the game
// shows it.
function showMistake(result) {
  const place = $('mistake-place');
  place.hidden = !result.line; // a failure that is no passage's has no line

  const line = source.value.split('\n')[result.line - 1] ?? '';
  const first = codeUnitsOf(line, result.first);
  const end = Math.max(first, codeUnitsOf(line, result.end));
  const mark = document.createElement('mark');
  mark.textContent = line.slice(first, end);
  const typed = document.createElement('bdi');
  typed.dir = 'rtl';
  typed.append(document.createTextNode(line.slice(0, first)), mark, document.createTextNode(line.slice(end)));
  place.replaceChildren(document.createTextNode(`Line ${result.line}: `), typed);
  const hint = $('mistake-hint');
  hint.textContent = result.hint ?? '';
  hint.hidden = !result.hint;
  $('mistake-report').textContent = result.report;
  $('mistake').hidden = false;
}

// Checks the text and shows the outcome; called on every change.
function update() {
  const text = source.value;
  store(storeKey, text);
  const began = performance.now();
  const result = checkText(text);
  checkMs = performance.now() - began;
  lastCheck = result;
  const preview = $('preview');
  if (result.accepted) {
    const cells = module._kestomarWorkshopCells();
    board.present(module.HEAPU8.subarray(cells, cells + 4000), 40, 1, 1, false);
    preview.classList.remove('stale');
    verdict.className = '';
    verdict.textContent = `${result.words} word${result.words === 1 ? '' : 's'} to find`;
    $('mistake').hidden = true;
    drawMarks(null);
  } else {
    // The last board the game took stays, faded, until the text is whole again.
    preview.classList.add('stale');
    verdict.className = 'bad';
    verdict.textContent = result.message || result.report;
    showMistake(result);
    drawMarks(result);
  }
  // The frame that shows this update: the board's paint was asked for above.
  if (updated) requestAnimationFrame(() => updated(performance.now()));
}

// --- what a word of the board accepts, under the pointer or the finger
function tokenAt(event) {
  if (!lastCheck || !lastCheck.accepted) return null;
  const box = boardCanvas.getBoundingClientRect();
  const column = Math.floor(((event.clientX - box.left) / box.width) * 40) + 1;
  const row = Math.floor(((event.clientY - box.top) / box.height) * 25) + 1;
  const line = row - 2;
  return lastCheck.tokens.find((t) => t.line === line && column >= t.column && column < t.column + t.width) || null;
}

function showTip(event) {
  const token = tokenAt(event);
  if (!token || token.answers.length === 0) {
    tip.hidden = true;
    return;
  }
  // The word, then every other answer it accepts, each as text.
  const word = document.createElement('div');
  word.className = 'tip-word';
  word.dir = 'rtl';
  word.textContent = token.word;
  const others = token.answers.filter((answer) => answer !== token.word);
  const rest = document.createElement('div');
  rest.className = 'tip-answers';
  if (others.length) {
    const list = document.createElement('bdi');
    list.dir = 'rtl';
    list.textContent = others.join(' · ');
    rest.append(document.createTextNode('also accepts: '), list);
  } else {
    rest.textContent = 'no other answer';
  }
  tip.replaceChildren(word, rest);
  const box = boardCanvas.getBoundingClientRect();
  tip.style.left = `${Math.min(event.clientX - box.left + 12, box.width - 160)}px`;
  tip.style.top = `${event.clientY - box.top + 16}px`;
  tip.hidden = false;
}

boardCanvas.addEventListener('pointermove', showTip);
boardCanvas.addEventListener('pointerdown', showTip);
// A finger leaves the screen as soon as it taps: the tip stays until the
// next tap.
boardCanvas.addEventListener('pointerleave', (event) => {
  if (event.pointerType !== 'touch') tip.hidden = true;
});

// --- playing the passage on this page
function showPlay(playing) {
  document.body.classList.toggle('playing', playing);
  $('stage').hidden = !playing;
  $('keys').hidden = !playing;
  if (playing) window.dispatchEvent(new Event('resize'));
}

function play(text, eclipse) {
  const converted = gameFileOf(text);
  if (converted.bad) {
    say(`The passage cannot be played: ${converted.bad}`);
    return false;
  }
  showPlay(true);
  window.kestomar.start({ files: [{ name: fileName, bytes: converted.bytes }], eclipse });
  return true;
}

$('play').addEventListener('click', () => {
  fromLink = null;
  $('to-workshop').hidden = true;
  play(source.value, $('play-eclipse').checked);
});

async function backToWorkshop() {
  await window.kestomar.stop();
  $('ending').hidden = true;
  showPlay(false);
  source.focus();
}
$('back').addEventListener('click', backToWorkshop);

$('to-workshop').addEventListener('click', async () => {
  const text = fromLink;
  fromLink = null;
  $('to-workshop').hidden = true;
  history.replaceState(null, '', location.pathname + location.search);
  await backToWorkshop();
  if (text !== null) replaceText(text, 'The passage of the link is in the workshop');
});

// --- downloads and opening files
function download(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10_000);
}

$('download-source').addEventListener('click', () => {
  download('passage-source.txt', encoder.encode(source.value), 'text/plain;charset=utf-8');
});

$('download-game').addEventListener('click', () => {
  const converted = gameFileOf(source.value);
  if (converted.bad) {
    say(`No game file: ${converted.bad}`);
    return;
  }
  download(fileName, converted.bytes, 'application/octet-stream');
});

// A source in UTF-8 as it is; a game file (CP862) in reading order.
function textOfFile(bytes) {
  if (isReadingOrderText(bytes)) return strictUtf8.decode(bytes).replace(/^\uFEFF/, '').replace(/\r\n?/g, '\n');
  if (!bytes.some((b) => b >= 0x80)) return new TextDecoder().decode(bytes).replace(/\r\n?/g, '\n');
  return shownInReadingOrder(bytes);
}

$('open-source').addEventListener('change', async () => {
  const input = $('open-source');
  const file = input.files && input.files[0];
  input.value = '';
  if (!file) return;
  try {
    const bytes = new Uint8Array(await file.arrayBuffer());
    replaceText(textOfFile(bytes), `${file.name} is open`);
  } catch (error) {
    say(`${file.name} could not be read (${error.message}); your text is as it was.`);
  }
});

document.addEventListener('dragover', (event) => {
  if (!document.body.classList.contains('playing')) event.preventDefault();
});
document.addEventListener('drop', async (event) => {
  if (document.body.classList.contains('playing')) return;
  event.preventDefault();
  const file = event.dataTransfer && event.dataTransfer.files[0];
  if (!file) return;
  try {
    replaceText(textOfFile(new Uint8Array(await file.arrayBuffer())), `${file.name} is open`);
  } catch (error) {
    say(`${file.name} could not be read (${error.message}); your text is as it was.`);
  }
});

// --- links that carry a passage: deflate-raw, then base64url, after "#passage="
function base64url(bytes) {
  let binary = '';
  for (const b of bytes) binary += String.fromCharCode(b);
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new Error('the link holds characters that are not its code');
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

async function streamBytes(stream, limit) {
  const reader = stream.getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > limit) {
      reader.cancel();
      throw new Error('it unpacks to more than a passage can hold');
    }
    parts.push(value);
  }
  const out = new Uint8Array(size);
  let at = 0;
  for (const p of parts) { out.set(p, at); at += p.length; }
  return out;
}

// A check of the text in front of its packing: deflate alone would unpack a
// link with a changed character into some other passage without a word.
function checkOf(bytes) {
  let hash = 0x811c9dc5; // FNV-1a, 32 bits
  for (const b of bytes) hash = Math.imul(hash ^ b, 0x01000193) >>> 0;
  return [hash >>> 24, (hash >>> 16) & 255, (hash >>> 8) & 255, hash & 255];
}

export async function linkOf(text) {
  const bytes = encoder.encode(text);
  const packed = await streamBytes(new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw')), Infinity);
  const url = new URL('workshop.html', location.href);
  url.search = '';
  url.hash = `passage=${base64url(new Uint8Array([...checkOf(bytes), ...packed]))}`;
  return url.href;
}

export async function textOfLink(fragment) {
  const carried = fromBase64url(fragment);
  if (carried.length < 5) throw new Error('it is too short to hold a passage');
  const bytes = await streamBytes(new Blob([carried.subarray(4)]).stream().pipeThrough(new DecompressionStream('deflate-raw')), passageLimit);
  if (checkOf(bytes).some((b, i) => b !== carried[i])) throw new Error('its check does not match its text');
  return strictUtf8.decode(bytes);
}

$('share').addEventListener('click', async () => {
  const link = await linkOf(source.value);
  if (link.length > linkLimit) {
    $('share-box').hidden = true;
    say(`This passage makes a link of ${link.length} characters, more than the ${linkLimit} a link can safely carry: no link was made. Download the source and send the file instead.`);
    return;
  }
  $('share-link').value = link;
  $('share-box').hidden = false;
  $('share-link').select();
  say('The link carries the whole passage; nothing is sent anywhere.');
});

$('copy-link').addEventListener('click', async () => {
  $('share-link').select();
  try {
    await navigator.clipboard.writeText($('share-link').value);
    say('Link copied.');
  } catch {
    say('Select the link and copy it.');
  }
});

// Opens the passage of a link: played at once, with a button that takes it
// into the workshop. A damaged link changes nothing and says so.
async function openLink(fragment) {
  let text;
  try {
    text = await textOfLink(fragment);
  } catch (error) {
    // Whatever played before goes, so that the message is seen.
    if (document.body.classList.contains('playing')) {
      fromLink = null;
      $('to-workshop').hidden = true;
      await backToWorkshop();
    }
    say(`This link's passage is damaged and cannot be read (${error.message || 'its packing is broken'}). Nothing was changed; ask for the link again.`);
    return;
  }
  fromLink = text;
  $('to-workshop').hidden = false;
  if (!play(text, false)) {
    fromLink = null;
    $('to-workshop').hidden = true;
  }
}

// --- start-up
async function ready() {
  while (!(window.kestomar && window.kestomar.ready)) await new Promise((r) => setTimeout(r, 20));
  module = window.kestomar.module();
  const glyphs = [];
  for (let b = 0; b < 256; ++b) glyphs.push(module._kestomarGlyph(b));
  board = new Screen(boardCanvas, glyphs, 'KestomarMono, monospace');
  const fitBoard = () => {
    const width = Math.min($('preview').clientWidth, 720);
    board.fit(width, (width * 3) / 4);
  };
  fitBoard();
  new ResizeObserver(fitBoard).observe($('preview'));

  source.placeholder = 'כותרת\nספר[] טוב[טובה].\n^^^';
  source.value = stored(storeKey) ?? '';
  source.addEventListener('input', update);
  source.addEventListener('scroll', followScroll);
  update();

  window.kestomar.workshop = {
    board: () => board.contents(),
    lastCheck: () => lastCheck,
    lastCheckMs: () => checkMs,
    onBoardFrame: (callback) => { board.onFrame = callback; },
    onUpdateShown: (callback) => { updated = callback; },
  };
  const fragment = location.hash.match(/^#passage=(.*)$/);
  if (fragment) await openLink(fragment[1]);
  // A link pasted into this same tab changes only the fragment.
  window.addEventListener('hashchange', () => {
    const next = location.hash.match(/^#passage=(.*)$/);
    if (next) openLink(next[1]);
  });
  window.kestomar.workshop.ready = true;
}

ready();
