// The game page: the bar (eclipse mode, passages of one's own, the bundled
// ones) and files dropped on the page. The game itself, its keys, sound and
// endings, is game.js's.
import { openGame } from './game.js';
import { MyResults } from './my_results.js';
import { passageFiles } from './passages.js';
import { applyLanguage, listenToSwitch, message, onLanguage, text } from './language.js';
import { LearningPlatform } from './scorm.js';
import { packagedPassages } from './scorm_package.js';

const $ = (id) => document.getElementById(id);
const eclipseSwitch = $('eclipse');
const status = $('status');
const dropHint = $('drop-hint');

const state = {
  game: null, // the game on this page's stage
  status: null, // the message on the status line, worded again when the language changes
  results: null, // "My results"
  platform: null, // the learning platform the page runs in, if any
};

function say(shown) {
  state.status = shown;
  status.textContent = shown ? text(shown.key, shown.params) : '';
}

function start(options = {}) {
  return state.game.start({ eclipse: eclipseSwitch.checked, ...options });
}

// The files as the next run's catalog, or the problem with them on the
// status line.
async function openFiles(fileList) {
  const { files, problem } = await passageFiles(fileList, state.game.module);
  if (problem) {
    say(problem);
    return;
  }
  say(message('game.opened', { n: files.length }));
  start({ files });
}

function listen() {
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
onLanguage(() => say(state.status));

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
