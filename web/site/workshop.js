// The passage workshop's page: the author types a passage in reading order
// in the editor (workshop_editor.js), which the module checks and draws on
// every change; from here the passage is played on this same page (the
// game of game.js), downloaded, opened again and shared as a link that
// carries it (workshop_links.js). Passage text reaches the page only as
// text nodes and form values, never as markup.
import { openGame } from './game.js';
import { convertText, shownInReadingOrder } from './core.js';
import { isReadingOrderText, shownName, sizeProblem } from './passages.js';
import { workshopFileName } from './constants.js';
import { Editor } from './workshop_editor.js';
import { framedByAnotherSite, showOnlyOwnTabLink } from './own_tab.js';
import { linkFragment, linkLimit, linkOf, textOfLink } from './workshop_links.js';

const $ = (id) => document.getElementById(id);
const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

const state = {
  game: null, // the game on this page's stage
  editor: null, // the text and its preview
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
    state.editor.say(`The passage cannot be played: ${converted.bad}`);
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

// A source in UTF-8 as it is; a game file (CP862) in reading order.
function textOfFile(bytes) {
  if (isReadingOrderText(bytes)) return strictUtf8.decode(bytes).replace(/^\uFEFF/, '').replace(/\r\n?/g, '\n');
  if (!bytes.some((b) => b >= 0x80)) return new TextDecoder().decode(bytes).replace(/\r\n?/g, '\n');
  return shownInReadingOrder(state.game.module, bytes);
}

async function openFile(file) {
  const tooLarge = sizeProblem(file);
  if (tooLarge) {
    state.editor.say(tooLarge);
    return;
  }
  try {
    const bytes = new Uint8Array(await file.arrayBuffer());
    state.editor.replaceText(textOfFile(bytes), `${shownName(file.name)} is open`);
  } catch (error) {
    state.editor.say(`${shownName(file.name)} could not be read (${error.message}); your text is as it was.`);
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
    state.editor.say(`This link's passage is damaged and cannot be read (${error.message || 'its packing is broken'}). Nothing was changed; ask for the link again.`);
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
    if (text !== null) state.editor.replaceText(text, 'The passage of the link is in the workshop');
  });

  $('download-source').addEventListener('click', () => {
    download('passage-source.txt', encoder.encode(state.editor.text), 'text/plain;charset=utf-8');
  });
  $('download-game').addEventListener('click', () => {
    const converted = gameFileOf(state.editor.text);
    if (converted.bad) {
      state.editor.say(`No game file: ${converted.bad}`);
      return;
    }
    download(workshopFileName, converted.bytes, 'application/octet-stream');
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
      state.editor.say(`This passage makes a link of ${link.length} characters, more than the ${linkLimit} a link can safely carry: no link was made. Download the source and send the file instead.`);
      return;
    }
    $('share-link').value = link;
    $('share-box').hidden = false;
    $('share-link').select();
    state.editor.say('The link carries the whole passage; nothing is sent anywhere.');
  });
  $('copy-link').addEventListener('click', async () => {
    $('share-link').select();
    try {
      await navigator.clipboard.writeText($('share-link').value);
      state.editor.say('Link copied.');
    } catch {
      state.editor.say('Select the link and copy it.');
    }
  });
}

// --- start-up
async function boot() {
  if (framedByAnotherSite()) {
    showOnlyOwnTabLink();
    return;
  }
  state.game = await openGame({ onStart: (eclipse) => { $('eclipse').checked = eclipse; } });
  state.editor = new Editor(state.game.module);
  listen();
  // The page's interface for scripts (tests, benchmarks): see docs/web.md.
  const workshop = { ...state.editor.scriptInterface(), ready: false };
  window.kestomar = { ...state.game.scriptInterface(), ready: true, workshop };
  const fragment = linkFragment(location.hash);
  if (fragment !== null) await openLink(fragment);
  // A link pasted into this same tab changes only the fragment.
  window.addEventListener('hashchange', () => {
    const next = linkFragment(location.hash);
    if (next !== null) openLink(next);
  });
  workshop.ready = true;
}

boot();
