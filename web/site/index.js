// The game page: the bar (eclipse mode, passages of one's own, the bundled
// ones, full screen; folded into a menu on a small screen), the start
// screen, files dropped on the page, and the questions asked before a game
// under way is lost. The game itself, its keys, sound and endings, is
// game.js's.
import { openGame } from './game.js';
import { passageFiles } from './passages.js';
import { fillPage, text } from './language.js';

const $ = (id) => document.getElementById(id);
const eclipseSwitch = $('eclipse');
const status = $('status');
const dropHint = $('drop-hint');
const bar = $('bar');
const menuButton = $('menu-button');
const startScreen = $('start');

const state = {
  game: null, // the game on this page's stage
  started: false, // the start screen has been passed
};

// True when nothing is lost by ending the run now, or the player says so.
function mayEndGame(question) {
  return !state.game.gameUnderWay() || window.confirm(text(question));
}

function start(options = {}) {
  passStartScreen();
  return state.game.start({ eclipse: eclipseSwitch.checked, ...options });
}

// The files as the next run's catalog, or the problem with them on the
// status line.
async function openFiles(fileList) {
  const { files, problem } = await passageFiles(fileList, state.game.module);
  if (problem) {
    status.textContent = problem;
    return;
  }
  if (!mayEndGame('players.ask.open')) return;
  status.textContent = `${files.length} passage file${files.length === 1 ? '' : 's'} opened`;
  start({ files });
}

// Opens or folds the bar's menu (a small screen's); folded by a choice or
// by its button, it gives the keys back to the game.
function foldMenu(open) {
  const wasOpen = bar.classList.contains('open');
  bar.classList.toggle('open', open);
  menuButton.setAttribute('aria-expanded', String(open));
  if (wasOpen && !open && getComputedStyle(menuButton).display !== 'none') state.game.focusGame();
}

function listenToBar() {
  menuButton.addEventListener('click', () => foldMenu(!bar.classList.contains('open')));
  // a choice made in the menu folds it away again
  $('controls').addEventListener('click', (event) => {
    if (event.target.closest('button, a, input')) foldMenu(false);
  });
  eclipseSwitch.addEventListener('change', () => {
    if (!mayEndGame('players.ask.eclipse')) {
      eclipseSwitch.checked = !eclipseSwitch.checked;
      return;
    }
    start();
  });
  $('bundled').addEventListener('click', () => {
    if (mayEndGame('players.ask.bundled')) start({ bundled: true });
  });
  const picker = $('open');
  $('open-button').addEventListener('click', () => picker.click());
  picker.addEventListener('change', () => {
    // The list is taken before the picker is cleared: clearing empties it.
    const chosen = [...picker.files];
    picker.value = '';
    if (chosen.length) openFiles(chosen);
  });
  const fullScreen = $('full-screen');
  if (!document.fullscreenEnabled) fullScreen.hidden = true;
  fullScreen.addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen().catch(() => {});
  });
  document.addEventListener('fullscreenchange', () => {
    fullScreen.setAttribute('aria-pressed', String(Boolean(document.fullscreenElement)));
  });
}

function listenToDrops() {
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

// The start screen: a browser lets a page sound only after a gesture, so
// the first run waits for a tap or a key, and the intro's tunes are heard
// from their first note; it stays up through the tones before the intro's
// first frame, so they do not sound over a black page.
function passStartScreen() {
  if (state.started) return;
  state.started = true;
  startScreen.disabled = true;
  state.game.whenDrawn().then(() => { startScreen.hidden = true; });
}

function offerStartScreen() {
  startScreen.hidden = false;
  startScreen.focus();
  const go = (event) => {
    if (state.started) return;
    if (event.type === 'keydown' && event.key === 'Tab') return; // Tab still moves through the page
    event.preventDefault();
    state.game.speaker.start();
    start();
  };
  startScreen.addEventListener('click', go);
  document.addEventListener('keydown', go);
}

async function boot() {
  fillPage();
  state.game = await openGame({ onStart: (eclipse) => { eclipseSwitch.checked = eclipse; } });
  listenToBar();
  listenToDrops();
  if (new URLSearchParams(location.search).has('E')) eclipseSwitch.checked = true;
  // The page's interface for scripts (tests, benchmarks): see docs/web.md.
  window.kestomar = { ...state.game.scriptInterface(), start, ready: true };
  offerStartScreen();
}

boot();
