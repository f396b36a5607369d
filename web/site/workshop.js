// The passage workshop's page: the author types a passage in reading order
// in the editor (workshop_editor.js), which the module checks and draws on
// every change; from here the passage is played on this same page (the
// game of game.js), downloaded, opened again and shared as a link that
// carries it (workshop_links.js). Passage text reaches the page only as
// text nodes and form values, never as markup.
import { ClassResults } from './class_results.js';
import { download } from './download.js';
import { openGame } from './game.js';
import { convertText, shownInReadingOrder } from './core.js';
import { isReadingOrderText, unplaceable } from './passages.js';
import { workshopFileName } from './constants.js';
import { applyLanguage, listenToSwitch, message, text } from './language.js';
import { Editor } from './workshop_editor.js';
import { scormPackage } from './scorm_package.js';
import { LinkError, linkFragment, linkLimit, linkOf, textOfLink } from './workshop_links.js';

const $ = (id) => document.getElementById(id);
const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

const state = {
  game: null, // the game on this page's stage
  editor: null, // the text and its preview
  results: null, // the class's results
  fromLink: null, // the text of the passage a link brought, while it plays
};

function gameFileOf(text) {
  return convertText(state.game.module, encoder.encode(text));
}

// --- playing the passage on this page
function playing() {
  return document.body.classList.contains('playing');
}

function showPlay(play) {
  document.body.classList.toggle('playing', play);
  $('stage').hidden = !play;
  $('keys').hidden = !play;
  if (play) window.dispatchEvent(new Event('resize'));
}

function play(text, eclipse) {
  const converted = gameFileOf(text);
  if (converted.bad) {
    state.editor.say(message('workshop.cannotPlay', { problem: unplaceable(converted.bad) }));
    return false;
  }
  showPlay(true);
  state.game.start({ files: [{ name: workshopFileName, bytes: converted.bytes }], eclipse });
  return true;
}

async function backToWorkshop() {
  await state.game.stop();
  showPlay(false);
  state.editor.focus();
}

// Leaves the passage a link brought, if one plays.
function forgetLink() {
  state.fromLink = null;
  $('to-workshop').hidden = true;
}

// --- downloads and opening files
// A source in UTF-8 as it is; a game file (CP862) in reading order.
function textOfFile(bytes) {
  if (isReadingOrderText(bytes)) return strictUtf8.decode(bytes).replace(/^\uFEFF/, '').replace(/\r\n?/g, '\n');
  if (!bytes.some((b) => b >= 0x80)) return new TextDecoder().decode(bytes).replace(/\r\n?/g, '\n');
  return shownInReadingOrder(state.game.module, bytes);
}

async function openFile(file) {
  try {
    const bytes = new Uint8Array(await file.arrayBuffer());
    state.editor.replaceText(textOfFile(bytes), message('workshop.fileOpen', { file: file.name }));
  } catch (error) {
    state.editor.say(message('workshop.fileUnreadable', { file: file.name, why: error.message }));
  }
}

// Opens the passage of a link: played at once, with a button that takes it
// into the workshop. A damaged link changes nothing and says so.
async function openLink(fragment) {
  let text;
  try {
    text = await textOfLink(fragment);
  } catch (error) {
    // Whatever played before goes, so that the message is seen.
    if (playing()) {
      forgetLink();
      await backToWorkshop();
    }
    const why = message(error instanceof LinkError ? error.reason : 'link.packingBroken');
    state.editor.say(message('workshop.linkDamaged', { why }));
    return;
  }
  state.fromLink = text;
  $('to-workshop').hidden = false;
  if (!play(text, false)) forgetLink();
}

// --- the bar
function listen() {
  $('eclipse').addEventListener('change', () => state.game.start({ eclipse: $('eclipse').checked }));

  $('play').addEventListener('click', () => {
    forgetLink();
    play(state.editor.text, $('play-eclipse').checked);
  });
  $('back').addEventListener('click', backToWorkshop);
  $('to-workshop').addEventListener('click', async () => {
    const text = state.fromLink;
    forgetLink();
    history.replaceState(null, '', location.pathname + location.search);
    await backToWorkshop();
    if (text !== null) state.editor.replaceText(text, message('workshop.linkInWorkshop'));
  });

  $('download-source').addEventListener('click', () => {
    download('passage-source.txt', encoder.encode(state.editor.text), 'text/plain;charset=utf-8');
  });
  $('download-game').addEventListener('click', () => {
    const converted = gameFileOf(state.editor.text);
    if (converted.bad) {
      state.editor.say(message('workshop.noGameFile', { problem: unplaceable(converted.bad) }));
      return;
    }
    download(workshopFileName, converted.bytes, 'application/octet-stream');
  });

  $('download-scorm').addEventListener('click', async () => {
    const converted = gameFileOf(state.editor.text);
    if (converted.bad) {
      state.editor.say(text('class.scormRefused', { why: converted.bad }));
      return;
    }
    const title = state.editor.text.split(/\r\n|\r|\n/)[0].trim() || 'kestomar';
    download(text('class.scormName'), await scormPackage(title, [{ name: workshopFileName, bytes: converted.bytes }]), 'application/zip');
  });

  $('open-source').addEventListener('change', () => {
    const input = $('open-source');
    const file = input.files && input.files[0];
    input.value = '';
    if (file) openFile(file);
  });
  document.addEventListener('dragover', (event) => {
    if (!playing()) event.preventDefault();
  });
  document.addEventListener('drop', (event) => {
    if (playing()) return;
    event.preventDefault();
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (file) openFile(file);
  });

  $('share').addEventListener('click', async () => {
    const link = await linkOf(state.editor.text);
    if (link.length > linkLimit) {
      $('share-box').hidden = true;
      state.editor.say(message('workshop.linkTooLong', { length: link.length, limit: linkLimit }));
      return;
    }
    $('share-link').value = link;
    $('share-box').hidden = false;
    $('share-link').select();
    state.editor.say(message('workshop.linkMade'));
  });
  $('copy-link').addEventListener('click', async () => {
    $('share-link').select();
    try {
      await navigator.clipboard.writeText($('share-link').value);
      state.editor.say(message('workshop.copied'));
    } catch {
      state.editor.say(message('workshop.copyByHand'));
    }
  });
}

// A pupil's result link opened here goes into the class's results.
async function openResultLink() {
  if (!location.hash.startsWith('#result=')) return;
  const address = location.href;
  history.replaceState(null, '', location.pathname + location.search);
  state.results.toggle(true);
  await state.results.read(address);
}

// --- start-up
// The words first, before the game has loaded.
applyLanguage();
listenToSwitch();

async function boot() {
  state.game = await openGame({ onStart: (eclipse) => { $('eclipse').checked = eclipse; } });
  state.editor = new Editor(state.game.module);
  // The workshop's passages, as the results name them: the game file of its text.
  state.results = new ClassResults(() => {
    const converted = gameFileOf(state.editor.text);
    return converted.bad ? [] : [{ title: '', bytes: converted.bytes }];
  });
  listen();
  // The page's interface for scripts (tests, benchmarks): see docs/web.md.
  const workshop = { ...state.editor.scriptInterface(), ready: false };
  window.kestomar = { ...state.game.scriptInterface(), ready: true, workshop };
  const fragment = linkFragment(location.hash);
  if (fragment !== null) await openLink(fragment);
  await openResultLink();
  // A link pasted into this same tab changes only the fragment.
  window.addEventListener('hashchange', () => {
    const next = linkFragment(location.hash);
    if (next !== null) openLink(next);
    else openResultLink();
  });
  workshop.ready = true;
}

boot();
