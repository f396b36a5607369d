// The game page: the bar (eclipse mode, passages of one's own, the bundled
// ones) and files dropped on the page. The game itself, its keys, sound and
// endings, is game.js's.
import { openGame } from './game.js';
import { MyResults } from './my_results.js';
import { passageFiles } from './passages.js';
import { applyLanguage, listenToSwitch, message, onLanguage, text, withLanguage } from './language.js';
import { shownInReadingOrder } from './core.js';
import { handoverKey } from './passages.js';
import { LearningPlatform } from './scorm.js';
import { packagedPassages } from './scorm_package.js';

const $ = (id) => document.getElementById(id);
const eclipseSwitch = $('eclipse');
const status = $('status');
const dropHint = $('drop-hint');

const state = {
  game: null, // the game on this page's stage
  status: [], // the messages on the status line, worded again when the language changes
  results: null, // "My results"
  platform: null, // the learning platform the page runs in, if any
  refusedFile: null, // the file a passage error named, in the module's folder
};

function say(...shown) {
  state.status = shown;
  status.textContent = shown.map((m) => text(m.key, m.params)).join('\n');
}

function start(options = {}) {
  return state.game.start({ eclipse: eclipseSwitch.checked, ...options });
}

// The files as the next run's catalog, or the problem with them on the
// status line.
async function openFiles(fileList) {
  const { files, notices } = await passageFiles(fileList, state.game.module);
  if (!files.length) {
    say(...notices, message('file.noneTaken'));
    return;
  }
  say(...notices, message('game.opened', { n: files.length }));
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
    // Copied first: emptying the field empties its list of files too, while
    // they are still being read.
    const chosen = [...($('open').files || [])];
    $('open').value = '';
    if (chosen.length) openFiles(chosen);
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
    if (event.dataTransfer && event.dataTransfer.files.length) openFiles([...event.dataTransfer.files]);
  });
}

// The words first, before the game has loaded.
applyLanguage();
listenToSwitch();
onLanguage(() => say(...state.status));

async function boot() {
  state.results = new MyResults();
  state.platform = LearningPlatform.find();
  state.game = await openGame({
    onStart: (eclipse) => { eclipseSwitch.checked = eclipse; },
    onResult: (told) => {
      // Inside a platform the result also names the learner it knows: the
      // game's own name line stays as the player typed it.
      const result = state.platform ? { ...told, learner: state.platform.learnerName } : told;
      state.results.keep(result);
      if (state.platform) state.platform.report(result);
    },
    onEnding,
  });
  listen();
  if (new URLSearchParams(location.search).has('E')) eclipseSwitch.checked = true;
  // The page's interface for scripts (tests, benchmarks): see docs/web.md.
  window.kestomar = { ...state.game.scriptInterface(), ready: true };
  // A package for a learning platform brings its own passages.
  if (new URLSearchParams(location.search).has('scorm')) {
    start({ files: await packagedPassages() });
    return;
  }
  start();
}

boot();
