// The game page: the bar (eclipse mode, passages of one's own, the bundled
// ones) and files dropped on the page. The game itself, its keys, sound and
// endings, is game.js's.
import { openGame } from './game.js';
import { passageFiles } from './passages.js';
import { fillPage, text, withLanguage } from './language.js';
import { shownInReadingOrder } from './core.js';
import { handoverKey } from './passages.js';

const $ = (id) => document.getElementById(id);
const eclipseSwitch = $('eclipse');
const status = $('status');
const dropHint = $('drop-hint');

const state = {
  game: null, // the game on this page's stage
  refusedFile: null, // the file a passage error named, in the module's folder
};

function start(options = {}) {
  return state.game.start({ eclipse: eclipseSwitch.checked, ...options });
}

// The files as the next run's catalog, or the problem with them on the
// status line.
async function openFiles(fileList) {
  const { files, notices } = await passageFiles(fileList, state.game.module);
  const told = notices.map(({ key, params }) => text(key, params));
  if (!files.length) {
    status.textContent = [...told, text('file.noneTaken')].join('\n');
    return;
  }
  told.push(`${files.length} passage file${files.length === 1 ? '' : 's'} opened`);
  status.textContent = told.join('\n');
  start({ files });
}

// A passage error's report names the file: "mistake in file NAME in line".
const passageError = /^mistake in file (.+?) in line /;

// After a passage error, the final page offers the bundled passages and the
// file in the workshop, its mistake marked there.
function onEnding(code, finalText) {
  const refused = passageError.exec(finalText);
  const name = refused && state.game.folder ? refused[1] : null;
  $('ending-bundled').hidden = name === null;
  $('ending-workshop').hidden = name === null;
  state.refusedFile = name;
}

function toWorkshop() {
  const { module, folder } = state.game;
  const bytes = module.FS.readFile(`${folder}/${state.refusedFile}`);
  try {
    sessionStorage.setItem(handoverKey, JSON.stringify({ name: state.refusedFile, text: shownInReadingOrder(module, bytes) }));
  } catch {
    // storage refused: the workshop opens as it was
  }
  location.href = withLanguage('workshop.html');
}

function listen() {
  $('ending-bundled').addEventListener('click', () => start({ bundled: true }));
  $('ending-workshop').addEventListener('click', toWorkshop);
  eclipseSwitch.addEventListener('change', () => start());
  $('bundled').addEventListener('click', () => start({ bundled: true }));
  $('open').addEventListener('change', () => {
    const chosen = $('open').files;
    if (chosen && chosen.length) openFiles(chosen);
    $('open').value = '';
  });
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    dropHint.hidden = false;
  });
  document.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) dropHint.hidden = true;
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    dropHint.hidden = true;
    if (event.dataTransfer && event.dataTransfer.files.length) openFiles(event.dataTransfer.files);
  });
}

async function boot() {
  state.game = await openGame({ onStart: (eclipse) => { eclipseSwitch.checked = eclipse; }, onEnding });
  fillPage();
  listen();
  if (new URLSearchParams(location.search).has('E')) eclipseSwitch.checked = true;
  // The page's interface for scripts (tests, benchmarks): see docs/web.md.
  window.kestomar = { ...state.game.scriptInterface(), ready: true };
  start();
}

boot();
