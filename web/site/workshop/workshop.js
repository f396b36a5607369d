// The passage workshop's page: the author types a passage in reading order
// in the editor (editor.js), which the module checks and draws on
// every change; from here the passage is played on this same page (the
// game of shared/game.js), downloaded, opened again and shared as a link that
// carries it (shared/links.js); the set of passages for a class, its zip
// and its worksheets are class_panel.js's. Passage text reaches the page
// only as text nodes and form values, never as markup.
import { ClassResults } from './class_results.js';
import { download } from '../shared/download.js';
import { openGame } from '../shared/game.js';
import { convertText, openPassageFile, shownInReadingOrder, withLineFeeds } from '../shared/core.js';
import { fileNotices, handoverKey, shownName, sizeProblem, unplaceable } from '../shared/passages.js';
import { workshopFileName } from '../shared/constants.js';
import { addMessages, applyLanguage, listenToSwitch, message, onLanguage, text } from '../shared/language.js';
import { Editor } from './editor.js';
import { askPackageName, scormPackage } from '../shared/scorm_package.js';
import { LinkError, linkLimit, linkOf, linkOfHash, setOfLink, textOfLink } from '../shared/links.js';
import { ClassPanel } from './class_panel.js';
import { eclipseOf, fileNameOf, safeFileName, titleOf } from '../shared/passage_set.js';
import { framedByAnotherSite, showOnlyOwnTabLink } from './own_tab.js';
import { forget, pageStorage, readJson } from '../shared/storage.js';
import { pageState } from '../shared/page_state.js';
import { messages as ownMessages } from './messages.js';

addMessages(ownMessages);

const $ = (id) => document.getElementById(id);
const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

// The page's state (shared/page_state.js); the game keeps its eclipse mode
// and its contrast here too.
const state = pageState({
  game: null, // the game on this page's stage
  editor: null, // the text and its preview
  results: null, // the class's results
  fromLink: null, // what a link brought while it plays: {text} or {passages}
  panel: null, // the set of passages for a class
  playing: false, // the game is on the page, in place of the workshop
  way: null, // the way to play the set, as the set's list shows it
  previewEclipse: false, // the preview shows the board as eclipse mode does
  previewCategory: 0, // the category the eclipse preview shows (shared/core.js)
  language: null, // the page's language, as its texts are worded
  notice: null, // the editor's notice: {said, actions} (editor.js's say)
  renaming: false, // the field of the passage's new title is open
  pickedWord: null, // the board's word whose panel is open: {line, index} (editor.js)
  // The share box: null while it is put away, else the link made ({link})
  // or a set's links, one for each level ({levels: [{level, n, link}]}).
  share: null,
});

function gameFileOf(text) {
  return convertText(state.game.module, encoder.encode(text));
}

// --- playing the passage on this page
function playing() {
  return state.playing;
}

function showPlay(play) {
  state.update({ playing: play });
}

state.listen(['playing'], (changed) => {
  document.body.classList.toggle('playing', state.playing);
  $('stage').hidden = !state.playing;
  $('keys').hidden = !state.playing;
  if (state.playing && changed.has('playing')) window.dispatchEvent(new Event('resize'));
});

function play(text, eclipse, trial = false) {
  const converted = gameFileOf(text);
  if (converted.bad) {
    state.editor.say(message('workshop.cannotPlay', { problem: unplaceable(converted.bad) }));
    return false;
  }
  playFiles([{ name: workshopFileName, bytes: converted.bytes }], eclipse, trial);
  return true;
}

// Plays game files ([{name, bytes}]) as the game's menu, in the set's way
// unless told; the teacher's trial says that it keeps no results.
function playFiles(files, eclipse = state.panel.eclipse, trial = false) {
  showPlay(true);
  if (trial) state.editor.say(message('workshop.trial'));
  state.game.start({ files, eclipse });
}

async function backToWorkshop() {
  await state.game.stop();
  showPlay(false);
  state.editor.focus();
}

// Leaves the passage a link brought, if one plays.
function forgetLink() {
  state.update({ fromLink: null });
}

// What a link brought goes into the workshop by a button of the bar.
state.listen(['fromLink'], () => { $('to-workshop').hidden = state.fromLink === null; });

// --- downloads and opening files
// What the game refuses a file for that the workshop takes all the same:
// what the text says, which the workshop is there to mend.
const mendable = new Set(['none', 'unconvertible', 'noPassage', 'empty']);

// A file as the workshop's text, told apart by the game's own recognition
// of files (openPassageFile): a text in reading order as it was written,
// in whichever encoding, and a game file (CP862) in reading order. A file
// the game refuses for its bytes is refused ({refused: notices}, messages
// of the game page's words).
function textOfFile(name, bytes) {
  const { report } = openPassageFile(state.game.module, bytes);
  if (!mendable.has(report.refusal)) return { refused: fileNotices(name, report) };
  switch (report.encoding) {
    case 'CP862':
      return { text: shownInReadingOrder(state.game.module, bytes) };
    case 'UTF-16':
      return { text: withLineFeeds(new TextDecoder(bytes[0] === 0xfe ? 'utf-16be' : 'utf-16le').decode(bytes)) };
    case 'Windows-1255':
      return { text: withLineFeeds(new TextDecoder('windows-1255').decode(bytes)) };
    default:
      return { text: withLineFeeds(strictUtf8.decode(bytes)) };
  }
}

async function openFile(file) {
  const tooLarge = sizeProblem(file);
  if (tooLarge) {
    state.editor.say(tooLarge);
    return;
  }
  try {
    const name = shownName(file.name);
    const opened = textOfFile(name, new Uint8Array(await file.arrayBuffer()));
    if (opened.refused) {
      state.editor.say(opened.refused[0]); // a refusal is one notice
      return;
    }
    // The file joins the set as a passage of its own: nothing is replaced.
    state.panel.addPassages([{ text: opened.text, level: null }]);
    state.editor.say(message('workshop.fileOpen', { file: name }));
  } catch (error) {
    state.editor.say(message('workshop.fileUnreadable', { file: shownName(file.name), why: error.message }));
  }
}

// The file name of the text's passage, from its title.
function fileBaseName(text) {
  return safeFileName(titleOf(text));
}

// Opens the passage or the set of a link: played at once, with a button
// that takes it into the workshop (not on a pupil's link). A damaged link
// changes nothing and says so.
async function openLink({ kind, pupil, fragment }) {
  // Pupils play on the game page, where their results are kept.
  if (pupil) {
    location.replace(`index.html${location.search}${location.hash}`);
    return;
  }
  let brought;
  try {
    brought = kind === 'set' ? await setOfLink(fragment) : { text: await textOfLink(fragment) };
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
  state.update({ fromLink: brought });
  if (brought.text !== undefined) {
    if (!play(brought.text, false)) forgetLink();
    return;
  }
  // A passage the game cannot take is left out of the menu; the rest play.
  const files = [];
  for (const [i, p] of brought.passages.entries()) {
    const converted = gameFileOf(p.text);
    if (!converted.bad) files.push({ name: fileNameOf(p, i), bytes: converted.bytes });
  }
  if (!files.length) {
    forgetLink();
    state.editor.say(message('workshop.linkDamaged', { why: message('link.notSet') }));
    return;
  }
  playFiles(files, eclipseOf(brought.way));
}

// The link made, selected to be copied, and what the notice says of it.
function showLink(link, said) {
  state.update({ share: { link } });
  $('share-link').select();
  state.editor.say(said);
}

// A set's links, one for each level ([{level, n, link}]), each to be copied.
function showLevelLinks(links, said) {
  state.update({ share: { levels: links } });
  state.editor.say(said);
}

function hideLink() {
  state.update({ share: null });
}

// The box shows the one link with its Copy button, or the links of the
// levels, each in a field of its own.
state.listen(['share', 'language'], () => {
  const { link = null, levels = null } = state.share ?? {};
  $('share-box').hidden = state.share === null;
  $('share-link').value = link ?? '';
  $('share-link').hidden = link === null;
  $('copy-link').hidden = link === null;
  $('share-levels').hidden = levels === null;
  $('share-levels').replaceChildren(...(levels ?? []).map(({ level, n, link: levelLink }) => {
    const item = document.createElement('li');
    const label = document.createElement('label');
    label.textContent = `${text('set.link.ofLevel', { level: text(`set.level.${level}`), n })} `;
    const field = document.createElement('input');
    field.type = 'text';
    field.readOnly = true;
    field.dir = 'ltr';
    field.className = 'level-link';
    field.value = levelLink;
    label.append(field);
    item.append(label);
    return item;
  }));
});

// A passage the game page refused, handed over to be mended here.
function openHandover() {
  const tab = pageStorage('sessionStorage');
  const handed = readJson(handoverKey, null, tab);
  forget(handoverKey, tab);
  if (handed && typeof handed.text === 'string') {
    state.editor.replaceText(handed.text.replace(/\n$/, ''), message('workshop.fromGame', { name: String(handed.name) }));
  }
}

// --- the bar
function listen() {
  state.listen(['eclipse'], () => { $('eclipse').checked = Boolean(state.eclipse); });
  $('eclipse').addEventListener('change', () => {
    state.update({ eclipse: $('eclipse').checked });
    state.game.start({ eclipse: state.eclipse });
  });

  $('play').addEventListener('click', () => {
    forgetLink();
    play(state.editor.text, state.panel.eclipse, true);
  });
  $('back').addEventListener('click', backToWorkshop);
  $('to-workshop').addEventListener('click', async () => {
    const brought = state.fromLink;
    forgetLink();
    history.replaceState(null, '', location.pathname + location.search);
    await backToWorkshop();
    if (brought && brought.text !== undefined) state.editor.replaceText(brought.text, message('workshop.linkInWorkshop'));
    if (brought && brought.passages) {
      state.panel.addPassages(brought.passages);
      state.editor.say(message('set.from.link', { n: brought.passages.length }));
    }
  });

  $('download-source').addEventListener('click', () => {
    download(`${fileBaseName(state.editor.text)}.txt`, encoder.encode(state.editor.text), 'text/plain;charset=utf-8');
  });
  $('download-game').addEventListener('click', () => {
    const converted = gameFileOf(state.editor.text);
    if (converted.bad) {
      state.editor.say(message('workshop.noGameFile', { problem: unplaceable(converted.bad) }));
      return;
    }
    // The game file's name as kestomar-text writes one, in capitals.
    download(`${fileBaseName(state.editor.text).toUpperCase()}.TXT`, converted.bytes, 'application/octet-stream');
  });

  // The set, in its menu order, as the package's catalog.
  $('download-scorm').addEventListener('click', async () => {
    const { files, problem } = state.panel.gameFiles('class.scormCannot');
    if (problem) {
      state.editor.say(problem);
      return;
    }
    // The teacher names the package: the name platforms list it by.
    const set = state.panel.set;
    const name = askPackageName(titleOf(set.passages[0].text) || 'kestomar');
    if (name === null) return;
    const passages = files.map(({ game }, i) => ({ id: set.passages[i].id, bytes: game }));
    download(text('class.scormName'), await scormPackage({ id: set.id, name, way: set.way, passages }), 'application/zip');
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
    // For pupils, the passage goes as a set of one: it plays on the game
    // page in the set's way, and its results name the set's passage.
    if ($('for-pupils').checked) {
      await state.panel.shareSet([state.panel.set.current]);
      return;
    }
    const link = await linkOf(state.editor.text);
    if (link.length > linkLimit) {
      hideLink();
      state.editor.say(message('workshop.linkTooLong', { length: link.length, limit: linkLimit }));
      return;
    }
    showLink(link, message('workshop.linkMade'));
  });
  $('copy-link').addEventListener('click', async () => {
    $('share-link').select();
    try {
      await navigator.clipboard.writeText(state.share.link);
      state.editor.say(message('workshop.copied'));
    } catch {
      state.editor.say(message('workshop.copyByHand'));
    }
  });
}

// A pupil's result link opened here is offered to the class's results: a
// page that opens or changes this one's address adds nothing by itself.
function openResultLink() {
  if (!location.hash.startsWith('#result=')) return;
  const address = location.href;
  history.replaceState(null, '', location.pathname + location.search);
  state.results.offer(address);
}

// --- start-up
// The words first, before the game has loaded.
onLanguage((lang) => state.update({ language: lang }));
applyLanguage();
listenToSwitch();

async function boot() {
  if (framedByAnotherSite()) {
    showOnlyOwnTabLink();
    return;
  }
  state.update({ game: await openGame({ state }) });
  state.update({ editor: new Editor(state.game.module, state) });
  state.update({ panel: new ClassPanel({
    state,
    editor: state.editor,
    module: state.game.module,
    gameFileOf,
    download,
    playFiles,
    showLink,
    showLevelLinks,
    hideLink,
    shownInReadingOrder: (bytes) => shownInReadingOrder(state.game.module, bytes),
  }) });
  // The workshop's passages, as the results name them: the set's and each
  // passage's identity, and the game files of the set's texts.
  state.update({ results: new ClassResults(() => state.panel.set.passages.flatMap((p) => {
    const converted = gameFileOf(p.text);
    return converted.bad ? [] : [{ setId: state.panel.set.id, id: p.id, title: titleOf(p.text), bytes: converted.bytes }];
  })) });
  listen();
  // The page's interface for scripts (tests, benchmarks): see docs/web.md.
  const workshop = { ...state.editor.scriptInterface(), set: state.panel.scriptInterface(), ready: false };
  window.kestomar = { ...state.game.scriptInterface(), state, ready: true, workshop };
  openHandover();
  const link = linkOfHash(location.hash);
  if (link !== null) await openLink(link);
  openResultLink();
  // A link pasted into this same tab changes only the fragment.
  window.addEventListener('hashchange', () => {
    const next = linkOfHash(location.hash);
    if (next !== null) openLink(next);
    else openResultLink();
  });
  workshop.ready = true;
}

boot();
