// The page: the game's module with the page as its device, the keyboard,
// the button row, the sound, opening passages and the endings. The module
// runs one game run at a time; every wait of the game is a promise here
// that a key, a timer or a new run settles, so a waiting game costs nothing.
import { Screen } from './screen.js';
import { eventsOfKeydown, eventsOfNamedKey, eventsOfText } from './keys.js';
import { Speaker } from './speaker.js';
import { passageFiles } from './passages.js';

const $ = (id) => document.getElementById(id);
const canvas = $('screen');
const phoneKeys = $('phone-keys');
const ending = $('ending');
const finalText = $('final-text');
const status = $('status');
const address = new URLSearchParams(location.search);
// The workshop page (workshop.js) starts its runs itself and takes dropped
// files into its text.
const inWorkshop = document.body.dataset.page === 'workshop';

const speaker = new Speaker();
let screen = null;
let module = null;

// --- the key events waiting for the game, and the game's one wait
const keyQueue = [];
let keyWaiter = null; // resolves the game's wait for a key
let sleepWaiter = null; // ends the game's sleep early when the run is abandoned
let abandoning = false;

function pushKeys(events) {
  for (const e of events) keyQueue.push(e);
  if (keyWaiter && keyQueue.length) {
    const resolve = keyWaiter;
    keyWaiter = null;
    resolve(keyQueue.shift());
  }
}

// --- the device the module calls (web_device.cpp)
let finalPieces = [];
const page = {
  present(cells, columns, cursorColumn, cursorRow, cursorVisible) {
    screen.present(cells, columns, cursorColumn, cursorRow, cursorVisible);
  },
  keyWaiting() {
    return abandoning || keyQueue.length > 0;
  },
  nextKey() {
    if (abandoning) return -1;
    if (keyQueue.length) return keyQueue.shift();
    return new Promise((resolve) => { keyWaiter = resolve; });
  },
  sleep(ms) {
    if (abandoning) return 1;
    return new Promise((resolve) => {
      const timer = setTimeout(() => { sleepWaiter = null; resolve(0); }, ms);
      sleepWaiter = () => { clearTimeout(timer); sleepWaiter = null; resolve(1); };
    });
  },
  soundOn(hz) { speaker.on(hz); },
  soundOff() { speaker.off(); },
  bell() { speaker.beep(); },
  clockSeed() {
    return address.has('seed') ? Number(address.get('seed')) : Date.now();
  },
  shutdown() { speaker.off(); },
  finalPiece(attribute, text) { finalPieces.push({ attribute, text }); },
};

// --- runs
let running = null; // the promise of the run in progress
let runNumber = 0;
let ownFolder = ''; // the folder of the passages the player opened; empty: the bundled ones

// Ends the run in progress, if any, at its next wait.
async function abandonRun() {
  if (!running) return;
  abandoning = true;
  keyQueue.length = 0;
  if (keyWaiter) { const resolve = keyWaiter; keyWaiter = null; resolve(-1); }
  if (sleepWaiter) sleepWaiter();
  await running;
  abandoning = false;
}

function showEnding(code) {
  finalText.replaceChildren();
  for (const { attribute, text } of finalPieces) {
    const span = document.createElement('span');
    span.className = `fg${attribute & 15} bg${(attribute >> 4) & 7}${attribute & 0x80 ? ' blink' : ''}`;
    span.textContent = text; // shown as text, never as markup
    finalText.append(span);
  }
  ending.hidden = false;
  ending.dataset.exitCode = String(code);
  $('new-run').focus();
}

// Starts a run: eclipse mode or not, on the bundled passages or on the
// given files (see passages.js); the run in progress, if any, is ended.
// Resolves with the run's exit code when it ends (-1 when another run
// replaced it). Starts asked for at once are taken one after the other.
let startQueue = Promise.resolve();
function start(options = {}) {
  const begun = startQueue.then(() => beginRun(options));
  startQueue = begun.then(() => {}, () => {});
  return begun.then(({ run }) => run);
}

async function beginRun({ eclipse = $('eclipse').checked, files = null, bundled = false }) {
  await abandonRun();
  if (files) {
    ownFolder = `/own/${++runNumber}`;
    module.FS.mkdirTree(ownFolder);
    for (const { name, bytes } of files) module.FS.writeFile(`${ownFolder}/${name}`, bytes);
  } else if (bundled) {
    ownFolder = '';
  }
  $('eclipse').checked = eclipse;
  finalPieces = [];
  ending.hidden = true;
  keyQueue.length = 0;
  canvas.focus();
  const run = module
    .ccall('kestomarRun', 'number', ['number', 'string'], [eclipse ? 1 : 0, ownFolder], { async: true })
    .then((code) => {
      if (running === run) running = null;
      if (code >= 0) showEnding(code);
      return code;
    });
  running = run;
  return { run };
}

// --- the keyboard: the game has it unless a control of the page has the focus
function gameHasFocus(target) {
  return target === document.body || target === canvas || target === phoneKeys || target === document.documentElement;
}

document.addEventListener('keydown', (event) => {
  speaker.start();
  if (!ending.hidden || !running || !gameHasFocus(event.target)) return;
  const events = eventsOfKeydown(event);
  if (!events) return;
  event.preventDefault(); // F1 help, F3 find, F5 reload... belong to the game here
  pushKeys(events);
});
document.addEventListener('pointerdown', (event) => {
  // The mute switch is no reason to start the sound: its click would
  // sound the tone playing before the switch takes effect.
  const label = event.target.closest && event.target.closest('label');
  if (label && label.contains($('mute'))) return;
  speaker.start();
});

// A phone's keyboard sends text, not keys: the invisible field over the
// screen receives it, and tapping the screen brings the keyboard up.
phoneKeys.addEventListener('beforeinput', (event) => {
  if (event.inputType === 'deleteContentBackward') pushKeys(eventsOfNamedKey('Backspace'));
  else if (event.inputType === 'insertLineBreak') pushKeys(eventsOfNamedKey('Enter'));
  else if (event.data) pushKeys(eventsOfText(event.data));
  event.preventDefault();
});
canvas.addEventListener('pointerdown', (event) => {
  if (event.pointerType === 'touch') {
    document.body.classList.add('touch');
    phoneKeys.focus();
  } else {
    canvas.focus();
  }
});

for (const button of document.querySelectorAll('#keys button')) {
  button.addEventListener('pointerdown', (event) => event.preventDefault()); // keeps the focus on the game
  button.addEventListener('click', () => {
    speaker.start();
    if (ending.hidden) pushKeys(eventsOfNamedKey(button.dataset.key));
  });
}

// --- the controls of the page
$('mute').checked = speaker.muted;
$('mute').addEventListener('change', () => {
  speaker.setMuted($('mute').checked);
  canvas.focus(); // the keys belong to the game again
});
$('eclipse').addEventListener('change', () => start());
$('new-run').addEventListener('click', () => start());
$('bundled').addEventListener('click', () => start({ bundled: true }));

async function openFiles(fileList) {
  const { files, problem } = await passageFiles(fileList, module);
  if (problem) {
    status.textContent = problem;
    return;
  }
  status.textContent = `${files.length} passage file${files.length === 1 ? '' : 's'} opened`;
  start({ files });
}
$('open').addEventListener('change', () => {
  const chosen = $('open').files;
  if (chosen && chosen.length) openFiles(chosen);
  $('open').value = '';
});
const dropHint = $('drop-hint');
if (!inWorkshop) document.addEventListener('dragover', (event) => {
  event.preventDefault();
  dropHint.hidden = false;
});
if (!inWorkshop) document.addEventListener('dragleave', (event) => {
  if (event.relatedTarget === null) dropHint.hidden = true;
});
if (!inWorkshop) document.addEventListener('drop', (event) => {
  event.preventDefault();
  dropHint.hidden = true;
  if (event.dataTransfer && event.dataTransfer.files.length) openFiles(event.dataTransfer.files);
});

function fitScreen() {
  const stage = $('stage');
  screen.fit(stage.clientWidth, stage.clientHeight);
}

// --- start-up
async function boot() {
  await document.fonts.load('20px KestomarMono', '\u05d0');
  module = await createKestomar({ page });
  const glyphs = [];
  for (let b = 0; b < 256; ++b) glyphs.push(module._kestomarGlyph(b));
  screen = new Screen(canvas, glyphs, 'KestomarMono, monospace');
  fitScreen();
  new ResizeObserver(fitScreen).observe($('stage'));
  if (address.has('E')) $('eclipse').checked = true;
  window.kestomar.ready = true;
  if (!inWorkshop) start();
}

// The page's interface for scripts (tests, a later workshop page).
window.kestomar = {
  ready: false,
  start,
  stop: abandonRun,
  module: () => module,
  glyphs: () => screen.glyphs,
  screen: () => screen.contents(),
  ended: () => (ending.hidden ? null : { code: Number(ending.dataset.exitCode), text: finalText.textContent }),
  // True while the game waits for a key (and not for a time).
  waitingForKey: () => keyWaiter !== null,
  stats: () => ({ cellsPainted: screen.cellsPainted, frames: screen.frames, framePending: screen.frameRequested }),
  onFrame: (callback) => { screen.onFrame = callback; },
};

if ('serviceWorker' in navigator && !address.has('nosw')) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
boot();
