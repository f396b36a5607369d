// The game page: the bar (eclipse mode, passages of one's own, the bundled
// ones, full screen; folded into a menu on a small screen), the start
// screen, files dropped on the page, the passages of a set link or a
// pupils' link, and the questions asked before a game under way is lost.
// The game itself, its keys, sound and endings, is shared/game.js's.
import { openGame } from '../shared/game.js';
import { passageFiles, shownName } from '../shared/passages.js';
import { addMessages, applyLanguage, listenToSwitch, message, onLanguage, text, withLanguage } from '../shared/language.js';
import { readFile, shownInReadingOrder } from '../shared/core.js';
import { handoverKey } from '../shared/passages.js';
import { keepJson, pageStorage } from '../shared/storage.js';
import { pageState } from '../shared/page_state.js';
import { followTouchHelp } from './touch_help.js';
import { messages as ownMessages } from './messages.js';

addMessages(ownMessages);

const $ = (id) => document.getElementById(id);
const eclipseSwitch = $('eclipse');
const status = $('status');
const dropHint = $('drop-hint');
const bar = $('bar');
const menuButton = $('menu-button');
const startScreen = $('start');
const startBox = $('start-screen');

// The page's state (shared/page_state.js); the game keeps its eclipse mode
// and its contrast here too.
const state = pageState({
  game: null, // the game on this page's stage
  language: null, // the page's language, as its texts are worded
  status: [], // the messages on the status line
  linkNotice: [], // the messages of a link's opening, above the game
  menuOpen: false, // the bar's menu (a small screen's) is open
  resultsOpen: false, // "My results" is open
  results: null, // "My results"
  platform: null, // the learning platform the page runs in, if any
  refusedFile: null, // the file a passage error named, in the module's folder
  endingNote: null, // the place of a passage error the final page tells of
  // The start screen: it says the game is loading until its tap or key is
  // offered; passed, it stays up until the game's first frame is drawn.
  startOffered: false, // its tap or key starts the first run
  started: false, // the start screen has been passed
  startGone: false, // the game's first frame is drawn: the start screen is put away
  dropHint: false, // files are dragged over the page
  fullScreen: false, // the page fills the screen
  linkPassages: new Map(), // a set link's file names → {setId, passageId}
});
const linkNotice = $('link-notice');

function say(...shown) {
  state.update({ status: shown });
}

// One text a message, each on a line of its own, in the page's language.
state.listen(['status', 'language'], () => {
  status.replaceChildren(...state.status.flatMap((m, i) => [...(i ? ['\n'] : []), text(m.key, m.params)]));
});

// True when nothing is lost by ending the run now, or the player says so;
// the question says that the game's result so far is not kept.
function mayEndGame(question) {
  return !state.game.gameUnderWay() || window.confirm(`${text(question)} ${text('players.ask.notKept')}`);
}

function start(options = {}) {
  passStartScreen();
  return state.game.start({ eclipse: state.eclipse, ...options });
}

// The files as the next run's catalog, or the problem with them on the
// status line.
async function openFiles(fileList) {
  // A zip (a set the workshop made) is told for what it is, with where it opens.
  const zips = [];
  const others = [];
  for (const file of fileList) (await isZip(file) ? zips : others).push(file);
  const { files, notices: read } = await passageFiles(others, state.game.module);
  const notices = [...zips.map((file) => message('file.isZip', { name: shownName(file.name) })), ...read];
  if (!files.length) {
    say(...notices, message('file.noneTaken'));
    return;
  }
  if (!mayEndGame('players.ask.open')) return;
  say(...notices, message('game.opened', { n: files.length }));
  start({ files });
}

// Whether a file begins as a zip does: its first 4 bytes, read alone.
async function isZip(file) {
  const head = new Uint8Array(await file.slice(0, 4).arrayBuffer());
  return head[0] === 0x50 && head[1] === 0x4b && [0x0304, 0x0506, 0x0708].includes((head[2] << 8) | head[3]);
}

// After a passage error, the final page offers the bundled passages and the
// file in the workshop, its mistake marked there: the game names the file
// it refused, the line and the word with its final text. The report itself
// is the game's, in English; the note beside it says what it means in the
// page's language.
function onEnding(code, finalText, shown) {
  const refused = shown.screen === 'finalText' && shown.fileName ? shown : null;
  state.update({
    refusedFile: refused && state.game.folder ? shown.fileName : null,
    endingNote: refused ? { name: refused.fileName, line: refused.row, word: (refused.items[0] ?? '').trim() } : null,
  });
}

state.listen(['refusedFile'], () => {
  $('ending-bundled').hidden = state.refusedFile === null;
  $('ending-workshop').hidden = state.refusedFile === null;
});
state.listen(['endingNote', 'language'], () => {
  const note = $('ending-note');
  note.hidden = !state.endingNote;
  note.textContent = state.endingNote ? text('ending.brokenPassage', state.endingNote) : '';
});

function toWorkshop() {
  const { module, folder } = state.game;
  const bytes = readFile(module, `${folder}/${state.refusedFile}`);
  const handed = { name: state.refusedFile, text: shownInReadingOrder(module, bytes) };
  keepJson(handoverKey, handed, pageStorage('sessionStorage')); // not kept: the workshop opens as it was
  location.href = withLanguage('workshop.html');
}

// Opens or folds the bar's menu (a small screen's); folded by a choice or
// by its button, it gives the keys back to the game, unless the choice
// opened something of its own (the results, the language).
function foldMenu(open, giveKeysBack = true) {
  const wasOpen = state.menuOpen;
  state.update({ menuOpen: open });
  if (giveKeysBack && wasOpen && !open && getComputedStyle(menuButton).display !== 'none') state.game.focusGame();
}

state.listen(['menuOpen'], () => {
  bar.classList.toggle('open', state.menuOpen);
  menuButton.setAttribute('aria-expanded', String(state.menuOpen));
});
const showEclipse = () => { eclipseSwitch.checked = Boolean(state.eclipse); };
state.listen(['eclipse'], showEclipse);

function listenToBar() {
  $('ending-bundled').addEventListener('click', () => start({ bundled: true }));
  $('ending-workshop').addEventListener('click', toWorkshop);
  menuButton.addEventListener('click', () => foldMenu(!state.menuOpen));
  // a choice made in the menu folds it away again
  $('controls').addEventListener('click', (event) => {
    if (event.target.closest('button, a, input')) foldMenu(false, !event.target.closest('#my-results, #language'));
  });
  eclipseSwitch.addEventListener('change', () => {
    if (!mayEndGame('players.ask.eclipse')) {
      showEclipse(); // the mode stays as it was, and the switch shows it again
      return;
    }
    state.update({ eclipse: eclipseSwitch.checked });
    start();
  });
  $('bundled').addEventListener('click', () => {
    if (mayEndGame('players.ask.bundled')) start({ bundled: true });
  });
  const picker = $('open');
  $('open-button').addEventListener('click', () => picker.click());
  picker.addEventListener('change', () => {
    // Copied first: emptying the field empties its list of files too, while
    // they are still being read.
    const chosen = [...(picker.files || [])];
    picker.value = '';
    if (chosen.length) openFiles(chosen);
  });
  // My results opened or closed, by its own button or by the bar's; closed,
  // the keys go back to the game (opened, its heading has them, and typing
  // still reaches the game).
  const showResults = (open) => {
    state.update({ resultsOpen: open });
    if (!open) state.game.giveKeysBack();
  };
  $('results-close').addEventListener('click', () => showResults(false));
  $('my-results').addEventListener('click', () => showResults(!state.resultsOpen));
  // The button asks the browser; the state follows the browser, which
  // also leaves full screen by itself (Escape, a gesture of the system).
  $('full-screen').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen().catch(() => {});
  });
  document.addEventListener('fullscreenchange', () => state.update({ fullScreen: Boolean(document.fullscreenElement) }));
}

// A browser that cannot fill the screen shows no button for it.
state.listen(['fullScreen'], () => {
  const button = $('full-screen');
  button.hidden = !document.fullscreenEnabled;
  button.setAttribute('aria-pressed', String(state.fullScreen));
});

function listenToDrops() {
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    state.update({ dropHint: true });
  });
  document.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) state.update({ dropHint: false });
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    state.update({ dropHint: false });
    if (event.dataTransfer && event.dataTransfer.files.length) openFiles([...event.dataTransfer.files]);
  });
}

// The start screen: a browser lets a page sound only after a gesture, so
// the first run waits for a tap or a key, and the intro's tunes are heard
// from their first note; it stays up through the tones before the intro's
// first frame, so they do not sound over a black page.
function passStartScreen() {
  if (state.started) return;
  state.update({ started: true });
  state.game.whenDrawn().then(() => state.update({ startGone: true }));
}

state.listen(['startOffered', 'started', 'startGone'], () => {
  $('loading').hidden = state.startOffered;
  $('start-contrast-box').hidden = !state.startOffered;
  startScreen.hidden = !state.startOffered;
  startScreen.disabled = state.started;
  startBox.hidden = state.startGone;
});

state.listen(['dropHint'], () => { dropHint.hidden = !state.dropHint; });

// Shows the start screen; its tap or key starts the first run with the
// options given.
function offerStartScreen(firstRun) {
  state.update({ startOffered: true });
  startScreen.focus();
  const go = (event) => {
    if (state.started) return;
    if (event.type === 'keydown' && event.key === 'Tab') return; // Tab still moves through the page
    // Enter or Space on another control is that control's (the bar's
    // buttons and switches), not the start.
    const onControl = event.target !== startScreen && event.target.closest?.('button, a, input, select, textarea, summary, label');
    if (event.type === 'keydown' && onControl && (event.key === 'Enter' || event.key === ' ')) return;
    event.preventDefault();
    state.game.speaker.start();
    start(firstRun);
  };
  startScreen.addEventListener('click', go);
  document.addEventListener('keydown', go);
}

// The words first, before the game has loaded.
onLanguage((lang) => {
  state.update({ language: lang });
  // the switch was the last control: the keys go back to the game
  if (state.game) state.game.giveKeysBack();
});
applyLanguage();
listenToSwitch();

// The results kept on this device and the learning platform the page may
// be inside: their modules are fetched once the game is loaded, so that on
// a slow line they do not hold back its first frame. A game ends long
// after they are there, and the page is ready only with them.
async function keepResults() {
  const [{ MyResults }, { LearningPlatform }] = await Promise.all([import('./my_results.js'), import('./scorm.js')]);
  state.update({ results: new MyResults(), platform: LearningPlatform.find() });
  state.listen(['resultsOpen'], () => state.results.toggle(state.resultsOpen));
}

// What a link's opening says, above the game, where it is seen.
function tellAboutLink(...shown) {
  state.update({ linkNotice: shown });
}

state.listen(['linkNotice', 'language'], () => {
  linkNotice.replaceChildren(...state.linkNotice.flatMap((m, i) => [...(i ? [' '] : []), text(m.key, m.params)]));
  linkNotice.hidden = state.linkNotice.length === 0;
});

// A set link or a pupils' link ("#set=", "#pupil&set=", and the older
// "#passage=" ones): the set's passages as the first run's catalog, in the
// set's way to play. A pupil's page shows no way into the workshop; a
// teacher's link offers the set to the workshop. A damaged link is told
// above the game, and the bundled passages play.
const linkHash = /^#(pupil&)?(passage|set)=/;
async function linkRun() {
  const [{ LinkError, linkOfHash, setOfLink, textOfLink }, { eclipseOf, fileNameOf, titleOf, wayOf }, { convertText }] =
    await Promise.all([import('../shared/links.js'), import('../shared/passage_set.js'), import('../shared/core.js')]);
  const link = linkOfHash(location.hash);
  document.body.classList.toggle('pupil', link.pupil);
  if (!link.pupil) $('to-workshop').href = `${withLanguage('workshop.html')}${location.hash}`;
  const damaged = (reason) => {
    tellAboutLink(message('pupil.linkDamaged', { why: message(reason) }));
    return {};
  };
  let set;
  try {
    if (link.kind === 'set') {
      set = await setOfLink(link.fragment);
    } else {
      const passages = [{ id: null, level: 1, text: await textOfLink(link.fragment) }];
      set = { id: null, way: wayOf(passages), passages };
    }
  } catch (error) {
    return damaged(error instanceof LinkError ? error.reason : 'link.packingBroken');
  }
  const files = [];
  const refused = [];
  const encoder = new TextEncoder();
  for (const [i, p] of set.passages.entries()) {
    const converted = convertText(state.game.module, encoder.encode(p.text));
    if (converted.bad) {
      refused.push(titleOf(p.text) || text('set.untitled'));
      continue;
    }
    const name = fileNameOf(p, i);
    files.push({ name, bytes: converted.bytes });
    if (set.id) state.linkPassages.set(name, { setId: set.id, passageId: p.id });
  }
  if (!files.length) return damaged('link.notSet');
  const eclipse = eclipseOf(set.way);
  state.update({ eclipse });
  tellAboutLink(message('pupil.opened', { n: files.length }),
    ...(refused.length ? [message('pupil.someLeftOut', { n: refused.length, titles: refused.join(', ') })] : []));
  return { files, eclipse };
}

async function boot() {
  state.update({ game: await openGame({
    state,
    keysFromPage: true,
    onResult: (told) => {
      // Inside a platform the result also names the learner it knows: the
      // game's own name line stays as the player typed it.
      // A game of a link's passage names the set's passage it played.
      const named = { ...told, eclipse: state.eclipse, ...(state.linkPassages.get(told.fileName) ?? {}) };
      const result = state.platform ? { ...named, learner: state.platform.learnerName } : named;
      state.results.keep(result);
      if (state.platform) state.platform.report(result);
    },
    onEnding,
  }) });
  followTouchHelp(state.game);
  await keepResults();
  listenToBar();
  listenToDrops();
  if (new URLSearchParams(location.search).has('E')) state.update({ eclipse: true });
  // The page's interface for scripts (tests, benchmarks): see docs/web.md.
  window.kestomar = { ...state.game.scriptInterface(), start, state, ready: true };
  // A package for a learning platform brings its own set, played in the
  // set's way, and the platform grades the set; where the page holds no
  // package's set, it is the ordinary page.
  const packaged = new URLSearchParams(location.search).has('scorm');
  let firstRun = {};
  if (packaged) {
    const set = await (await import('../shared/scorm_package.js')).packagedSet().catch(() => ({ passages: [] }));
    if (set.passages.length) {
      if (state.platform) state.platform.follow(set.passages);
      firstRun = { files: set.passages.map((p) => ({ name: p.file, bytes: p.bytes })), eclipse: set.eclipse };
    }
  }
  if (!packaged && linkHash.test(location.hash)) firstRun = await linkRun();
  // A link pasted into this same tab changes only the fragment: the page
  // opens it as it opens any link.
  window.addEventListener('hashchange', () => {
    if (linkHash.test(location.hash)) location.reload();
  });
  offerStartScreen(firstRun);
}

boot();
