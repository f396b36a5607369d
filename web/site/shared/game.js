// The game as every page plays it: the compiled core with the page as its
// device, the keyboard (the PC keys, the key buttons, a phone's keyboard),
// the speaker with its mute switch, and the runs with their endings. The
// module runs one game run at a time; every wait of the game is a promise
// here that a key, a timer or a new run settles, so a waiting game costs
// nothing.
//
// A page that plays gives its stage these ids: #stage (the box the screen
// fills), #screen (the canvas), #phone-keys (the game's keyboard: a field
// over the screen's input line, the control that has the focus while the
// game takes keys), #keys (the key buttons, put away on the final page),
// #mute, and #ending with #final-text and #new-run; #caps-lock, when the
// page has it, is shown while Caps Lock is on. After any of the page's own
// controls (mute, high contrast) the keys go back to the game's field.
//
// The game keeps its part of the page's state (shared/page_state.js) in
// the page's state object: `eclipse`, the mode of the run playing (or of
// the next, as the page's switch shows it), `contrast`, whether the
// high-contrast painting is on, `muted`, whether the speaker is, and
// `capsLock`, whether Caps Lock is on (its hint shows).
import { Screen } from './screen.js';
import { eventsOfKeydown, eventsOfNamedKey, eventsOfText } from './keys.js';
import { keysOfTap, buyingStep, readsLine } from './taps.js';
import { Speaker } from './speaker.js';
import { addBundle, addFile, glyphsOf, playRun, readFile, readingOrderOf } from './core.js';
import { colourBlink, screenRows } from './constants.js';
import { keepText, readText } from './storage.js';
import { text } from './language.js';
import { pageState } from './page_state.js';

const contrastKey = 'kestomar.contrast';
const muteKey = 'kestomar.muted';

// What the game says it shows (web_device.cpp): the screen by name, what
// it waits for there (a key, a timed wait of waitMs, or nothing), and the
// screen's own figures: the menu's items (screen order) with the bar's item
// chosen at row, column and width; the player typing or on turn; the word
// under the buying cursor; the refused file's name of a final text; the
// words to find and the report's columns; the display options' names
// (items) with which of them are shown (optionsShown).
const nothingShown = Object.freeze({
  screen: 'none', waiting: 'nothing', waitMs: 0, items: [], chosen: -1, row: 0, column: 0, width: 0, fileName: '', wordsToFind: 0, report: [], optionsShown: [],
});

const fontName = 'KestomarMono'; // page.css's font of the screen
export const fontFamily = `${fontName}, monospace`;

// Opens the game on the page's stage, once the font and the module are
// loaded. state is the page's state (shared/page_state.js), which the
// game keeps its eclipse mode, its contrast and its mute switch in; onResult(result) what each game came to, as its report is shown (the
// report's figures, the passage's file bytes, the time the game took);
// onEnding(code, text) each ending shown. keysFromPage: the game also
// takes the keys typed while no control has the focus (the game's page,
// where the game is all there is to type into).
export async function openGame({ state = pageState(), onResult = () => {}, onEnding = () => {}, keysFromPage = false } = {}) {
  const game = new Game(state, onResult);
  game.onEnding = onEnding;
  game.keysFromPage = keysFromPage;
  await game.loaded;
  return game;
}

class Game {
  constructor(page, onResult) {
    const $ = (id) => document.getElementById(id);
    this.stage = $('stage');
    this.canvas = $('screen');
    this.phoneKeys = $('phone-keys');
    this.keyButtons = document.querySelectorAll('#keys button');
    this.mute = $('mute');
    this.ending = $('ending');
    this.finalText = $('final-text');
    this.newRun = $('new-run');
    this.capsLock = $('caps-lock');
    this.page = page; // the page's state
    this.onResult = onResult;
    this.gameStartedAt = 0; // when the game screen of the game under way was drawn
    this.onEnding = () => {};
    this.address = new URLSearchParams(location.search);

    this.speaker = new Speaker();
    this.module = null;
    this.screen = null;
    this.mirror = null; // the screen told as text, on a page that has one
    // the key events waiting for the game, and the game's one wait
    this.keyQueue = [];
    this.keyWaiter = null; // resolves the game's wait for a key
    this.seeking = false; // a tap is taking the buying cursor to a word
    this.keyPolled = false; // the game asked for a waiting key before the timed wait it is in
    this.sleepWaiter = null; // ends the game's sleep early when the run is abandoned
    this.abandoning = false;
    // the runs
    this.running = null; // the promise of the run in progress
    this.runNumber = 0; // the folders of opened passages made so far
    this.runsBegun = 0;
    this.folder = ''; // the folder of the passages the player opened; empty: the bundled ones
    this.finalPieces = []; // the final text of the run, as the module hands it over
    this.menuSeen = false; // the passage menu has been shown in this run
    this.composing = false; // a composition of the system keyboard is under way
    this.drawnWaiters = []; // resolved when the screen next shows a character
    // the page's state of the game: what the game shows, and who follows it
    this.state = { shown: nothingShown, listeners: [] };
    this.keysFromPage = false; // keys typed outside any control are the game's too

    this.listen();
    this.loaded = this.load();
    this.startQueue = this.loaded; // a run asked for before the module is there waits for it
  }

  async load() {
    // The font, the module and its bundled files come side by side: on a
    // slow line each wait is a round trip. The module and the files were
    // asked for as its glue ran (web/start_core.js).
    const [module, bundle] = await Promise.all([self.kestomarCore, self.kestomarBundle, document.fonts.load(`20px ${fontName}`, '\u05d0')]);
    addBundle(module, new Uint8Array(bundle));
    module.page = this.device();
    this.module = module;
    this.screen = new Screen(this.canvas, glyphsOf(this.module), fontFamily);
    const fit = () => this.screen.fit(this.stage.clientWidth, this.stage.clientHeight);
    fit();
    new ResizeObserver(fit).observe(this.stage);
    this.askForWorker();
    this.screen.setHighContrast(this.page.contrast);
    // The text mirror comes once the first frame is drawn, so that its
    // script is not among what a slow line carries before it; it then
    // tells the screen of the moment (and the final text, if the program
    // has already ended).
    const mirror = document.getElementById('mirror');
    if (mirror) {
      this.whenDrawn().then(() => import('./mirror.js')).then(({ Mirror }) => {
        this.mirror = new Mirror(mirror, () => this.screen.contents(), () => this.state.shown, (line, byFirstLetter) => readingOrderOf(this.module, line, byFirstLetter));
        if (this.ending.hidden) this.mirror.changed();
        else this.mirror.showFinalText(this.finalText.textContent);
      });
    }
    // With a phone's keyboard up the page is as high as what is left in
    // sight (the visual viewport), and the screen fits into that.
    if (window.visualViewport) {
      const follow = () => {
        const style = document.documentElement.style;
        if (document.activeElement === this.phoneKeys) style.setProperty('--viewport-height', `${Math.floor(visualViewport.height)}px`);
        else style.removeProperty('--viewport-height');
      };
      visualViewport.addEventListener('resize', follow);
      this.phoneKeys.addEventListener('focus', follow);
      this.phoneKeys.addEventListener('blur', follow);
    }
  }

  // The worker that keeps the site for playing offline fetches every file
  // of the site: asked for once the module and the screen are there, so
  // that on a slow line those files do not hold back the first frame.
  // sw.js itself is always asked of the server, so that a new version (or
  // the worker's retirement) is seen at the next visit.
  askForWorker() {
    if (!('serviceWorker' in navigator) || this.address.has('nosw')) return;
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(() => {});
  }

  // --- the device the module calls (web_device.cpp)
  device() {
    return {
      present: (cells, columns, cursorColumn, cursorRow, cursorVisible, waiting, waitMs, described) => {
        this.screen.present(cells, columns, cursorColumn, cursorRow, cursorVisible);
        if (waiting !== 'timed') this.keyPolled = false;
        this.setShown({ ...(described ?? this.state.shown), waiting, waitMs });
        if (this.mirror) this.mirror.changed();
        // A phone's keyboard comes up only where the game reads a line (not
        // wherever the cursor shows: the 80-column screens keep it).
        const mode = readsLine(this.state.shown, cursorVisible) ? 'text' : 'none';
        if (this.phoneKeys.inputMode !== mode) this.phoneKeys.inputMode = mode;
        if (!this.menuSeen && this.state.shown.screen === 'menu') this.menuSeen = true;
        if (this.drawnWaiters.length && this.showsCharacter(cells)) {
          for (const resolve of this.drawnWaiters.splice(0)) resolve();
        }
      },
      shown: (described) => this.setShown({ ...described, waiting: 'nothing', waitMs: 0 }),
      keyWaiting: () => {
        this.keyPolled = true;
        return this.abandoning || this.keyQueue.length > 0;
      },
      nextKey: () => {
        if (this.abandoning) return -1;
        if (this.keyQueue.length) return this.keyQueue.shift();
        const key = new Promise((resolve) => { this.keyWaiter = resolve; });
        this.tellListeners(); // the game now waits, with no key at hand
        return key;
      },
      sleep: (ms) => {
        if (this.abandoning) return 1;
        const slept = new Promise((resolve) => {
          const timer = setTimeout(() => { this.sleepWaiter = null; this.keyPolled = false; resolve(0); }, ms);
          this.sleepWaiter = () => { clearTimeout(timer); this.sleepWaiter = null; resolve(1); };
        });
        if (this.keyPolled) this.tellListeners(); // a wait a key may cut short
        return slept;
      },
      soundOn: (hz) => this.speaker.on(hz),
      soundOff: () => this.speaker.off(),
      bell: () => this.speaker.beep(),
      clockSeed: () => (this.address.has('seed') ? Number(this.address.get('seed')) : Date.now()),
      shutdown: () => this.speaker.off(),
      finalPiece: (attribute, text, isName) => this.finalPieces.push({ attribute, text, isName }),
      gameStarted: () => { this.gameStartedAt = Date.now(); },
      gameResult: (result) => {
        const ended = Date.now();
        const bytes = readFile(this.module, result.path); // null: none there, no check of it
        this.onResult({ ...result, bytes, seconds: Math.round((ended - this.gameStartedAt) / 1000), date: new Date(ended).toISOString() });
      },
    };
  }

  // --- what the game shows, and who follows it

  setShown(shown) {
    this.state.shown = shown;
    this.tellListeners();
  }

  tellListeners() {
    for (const listener of [...this.state.listeners]) listener(this.state.shown);
  }

  // Calls listener(shown) after each picture and each wait of the game
  // begins; returns the call that stops it.
  follow(listener) {
    this.state.listeners.push(listener);
    return () => { this.state.listeners = this.state.listeners.filter((l) => l !== listener); };
  }

  // True while the game waits for a key (not for a time) and no key waits
  // for it: on the given screen when one is named.
  waitsForKey(screen = null) {
    return this.keyWaiter !== null && this.state.shown.waiting === 'key' && (screen === null || this.state.shown.screen === screen);
  }

  // True while a key pressed now is taken at once: the game waits for a
  // key, or it asked for one before the timed wait it is in (a pause that a
  // key cuts short), and no key is at hand.
  takesKey() {
    if (this.keyQueue.length) return false;
    return this.waitsForKey() || (this.sleepWaiter !== null && this.keyPolled);
  }

  // Resolves with what is shown once holds() is true, looked at after each
  // picture and as each wait begins.
  whenShown(holds) {
    if (holds()) return Promise.resolve(this.state.shown);
    return new Promise((resolve) => {
      const stop = this.follow((shown) => {
        if (!holds()) return;
        stop();
        resolve(shown);
      });
    });
  }

  // Resolves with what is shown once the game waits for a key on the
  // screen (any screen when none is named).
  whenWaiting(screen = null) {
    return this.whenShown(() => this.waitsForKey(screen));
  }

  pushKeys(events) {
    for (const e of events) this.keyQueue.push(e);
    if (this.keyWaiter && this.keyQueue.length) {
      const resolve = this.keyWaiter;
      this.keyWaiter = null;
      resolve(this.keyQueue.shift());
    }
  }

  // --- runs

  // Starts a run: eclipse mode or not (as the last run when not given), on
  // the bundled passages or on the given files ([{name, bytes}], game files
  // as they are), else on the passages of the last run; the run in
  // progress, if any, is ended. Resolves with the run's exit code when it
  // ends (-1 when another run replaced it). Starts asked for at once are
  // taken one after the other.
  start(options = {}) {
    const begun = this.startQueue.then(() => this.beginRun(options));
    this.startQueue = begun.then(() => {}, () => {});
    return begun.then(({ run }) => run);
  }

  // Ends the run in progress, if any, and clears its ending away.
  async stop() {
    await this.abandonRun();
    this.ending.hidden = true;
    document.body.classList.remove('ended');
  }

  // Ends the run in progress, if any, at its next wait.
  async abandonRun() {
    if (!this.running) return;
    this.abandoning = true;
    this.keyQueue.length = 0;
    if (this.keyWaiter) { const resolve = this.keyWaiter; this.keyWaiter = null; resolve(-1); }
    if (this.sleepWaiter) this.sleepWaiter();
    await this.running;
    this.abandoning = false;
  }

  async beginRun({ eclipse = this.page.eclipse, files = null, bundled = false }) {
    await this.abandonRun();
    if (files) {
      this.folder = `/own/${++this.runNumber}`;
      for (const { name, bytes } of files) addFile(this.module, `${this.folder}/${name}`, bytes);
    } else if (bundled) {
      this.folder = '';
    }
    this.page.update({ eclipse });
    this.finalPieces = [];
    this.ending.hidden = true;
    document.body.classList.remove('ended');
    this.keyQueue.length = 0;
    this.menuSeen = false;
    this.setShown(nothingShown);
    ++this.runsBegun;
    this.focusGame();
    const run = playRun(this.module, eclipse, this.folder).then((code) => {
      if (this.running === run) this.running = null;
      if (code >= 0) this.showEnding(code);
      return code;
    });
    this.running = run;
    return { run };
  }

  // The final text in the screen's colours: its classes give the PC's own,
  // and under high contrast each piece takes the colours the screen paints
  // its attribute in.
  paintFinalText() {
    for (const piece of this.finalText.children) {
      const colours = this.screen ? this.screen.colours(Number(piece.dataset.attribute)) : null;
      piece.style.color = colours ? colours.foreground : '';
      piece.style.background = colours ? colours.background : '';
    }
  }

  showEnding(code) {
    this.finalText.replaceChildren();
    for (const { attribute, text, isName } of this.finalPieces) {
      // A file name is isolated, so that its own direction never turns the
      // text round it (its direction marks the module has made visible).
      const span = document.createElement(isName ? 'bdi' : 'span');
      if (attribute & colourBlink) span.className = 'blink';
      span.dataset.attribute = String(attribute);
      span.textContent = text; // shown as text, never as markup
      this.finalText.append(span);
    }
    this.paintFinalText();
    this.ending.hidden = false;
    document.body.classList.add('ended');
    this.ending.dataset.exitCode = String(code);
    if (this.mirror) this.mirror.showFinalText(this.finalText.textContent);
    this.onEnding(code, this.finalText.textContent, this.state.shown);
    this.newRun.focus();
  }

  // True when a cell shows a character (not a blank).
  showsCharacter(cells) {
    for (let i = 0; i < cells.length; i += 2) if (cells[i] !== 0x20 && cells[i] !== 0) return true;
    return false;
  }

  // Resolves when the screen next shows a character: the intro's first
  // frame comes after its first tones.
  whenDrawn() {
    return new Promise((resolve) => this.drawnWaiters.push(resolve));
  }

  // True while a game is under way: its passage chosen, its report not yet
  // passed (the menu of the next game, a start-up screen and an ending lose
  // nothing).
  gameUnderWay() {
    if (!this.running || !this.ending.hidden || !this.menuSeen) return false;
    return this.state.shown.screen !== 'menu';
  }

  // --- the keyboard: the game takes keys while its field has the focus,
  // and on a page that says so while no control has it (a control hidden
  // or removed leaves the focus on the page's body)
  gameHasFocus(target) {
    if (target === this.phoneKeys) return true;
    if (!this.keysFromPage) return false;
    return !(target.closest && target.closest('input, button, select, textarea, a[href], summary, label, [contenteditable]'));
  }

  focusGame() {
    this.phoneKeys.focus({ preventScroll: true });
  }

  // After a page control: the game's field takes the keys again while a
  // run shows its screen; on the final page its first button has them.
  giveKeysBack() {
    if (!this.ending.hidden) this.newRun.focus();
    else if (this.running) this.focusGame();
  }

  // Caps Lock's hint over the guess line follows the key's light, as each
  // key event tells it.
  followCapsLock(event) {
    if (event.getModifierState) this.page.update({ capsLock: event.getModifierState('CapsLock') });
  }

  // The hint is a status, so it is also said; its words are put in when it
  // shows, so that a screen reader hears them.
  showCapsLock() {
    if (!this.capsLock) return;
    this.capsLock.hidden = !this.page.capsLock;
    this.capsLock.textContent = this.page.capsLock ? text('players.capsLock') : '';
  }

  // A tap on the screen: the keys it stands for where the game is (taps.js).
  tap(event) {
    if (!this.running || !this.ending.hidden) return;
    const box = this.canvas.getBoundingClientRect();
    const contents = this.screen.contents();
    const column = Math.floor(((event.clientX - box.left) / box.width) * contents.columns) + 1;
    const row = Math.floor(((event.clientY - box.top) / box.height) * screenRows) + 1;
    if (column < 1 || row < 1 || column > contents.columns || row > screenRows) return;
    const keys = keysOfTap(this.state.shown, contents, column, row);
    if (keys === 'keyboard') {
      // focused again, so that a keyboard put away comes back up
      this.phoneKeys.blur();
      this.phoneKeys.focus({ preventScroll: true });
      return;
    }
    this.focusGame();
    if (!keys) return;
    if (keys.seek) {
      this.seekWord(keys.seek);
      return;
    }
    // "any key" only where the game waits: a tap never queues keys for later
    if (keys.length === 1 && keys[0] === ' ' && !this.keyWaiter && !this.sleepWaiter) return;
    for (const key of keys) this.pushKeys(eventsOfNamedKey(key) || eventsOfText(key));
  }

  // Takes the buying cursor to a word tapped, one arrow at a time as the
  // game describes where the cursor has gone, and buys it there. A word
  // the cursor never reaches (solved, or not a word) is left: the cursor
  // stops when it comes back to a word it has been on.
  async seekWord(word) {
    if (this.seeking) return;
    this.seeking = true;
    try {
      const seen = new Set();
      for (;;) {
        const shown = this.state.shown;
        if (shown.screen !== 'buying' || !this.waitsForKey('buying')) return;
        const key = buyingStep(shown, word);
        if (key !== 'Enter') {
          if (seen.has(shown.chosen)) return;
          seen.add(shown.chosen);
        }
        this.pushKeys(eventsOfNamedKey(key));
        if (key === 'Enter') return;
        await this.whenShown(() => this.state.shown.screen !== 'buying' || (this.state.shown !== shown && this.waitsForKey()));
      }
    } finally {
      this.seeking = false;
    }
  }

  listen() {
    document.addEventListener('keydown', (event) => {
      this.followCapsLock(event);
      if (document.hidden) return; // a hidden page takes no keys
      this.speaker.start();
      if (!this.ending.hidden || !this.running || !this.gameHasFocus(event.target)) return;
      const events = eventsOfKeydown(event);
      if (!events) return;
      event.preventDefault(); // F1 help, F3 find, F5 reload... belong to the game here
      this.pushKeys(events);
    });
    document.addEventListener('keyup', (event) => this.followCapsLock(event));
    this.page.update({ capsLock: Boolean(this.page.capsLock) });
    this.page.listen(['capsLock', 'language'], () => this.showCapsLock());
    // Leaving or reloading the page in the middle of a game asks first.
    window.addEventListener('beforeunload', (event) => {
      if (!this.gameUnderWay()) return;
      event.preventDefault();
      event.returnValue = '';
    });
    document.addEventListener('visibilitychange', () => {
      this.speaker.setHidden(document.hidden);
      if (document.hidden) this.keyQueue.length = 0;
    });
    document.addEventListener('pointerdown', (event) => {
      // The mute switch is no reason to start the sound: its click would
      // sound the tone playing before the switch takes effect.
      const label = event.target.closest && event.target.closest('label');
      if (label && label.contains(this.mute)) return;
      this.speaker.start();
    });

    // Text that comes without keys of its own (a phone's keyboard,
    // dictation, handwriting, an on-screen keyboard) arrives in the game's
    // field as input: typed characters, once each. A composition (a phone
    // keyboard's word in the making, an input method) gives nothing until
    // it is committed, and then its text once.
    this.phoneKeys.addEventListener('compositionstart', () => { this.composing = true; });
    this.phoneKeys.addEventListener('compositionend', (event) => {
      this.composing = false;
      if (event.data && this.running && this.ending.hidden) this.pushKeys(eventsOfText(event.data));
      this.phoneKeys.value = '';
    });
    this.phoneKeys.addEventListener('beforeinput', (event) => {
      if (this.composing || event.isComposing || event.inputType === 'insertCompositionText') return;
      event.preventDefault();
      if (document.hidden || !this.running || !this.ending.hidden) return;
      if (event.inputType === 'deleteContentBackward') this.pushKeys(eventsOfNamedKey('Backspace'));
      else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') this.pushKeys(eventsOfNamedKey('Enter'));
      else if (event.data) this.pushKeys(eventsOfText(event.data));
    });
    this.phoneKeys.addEventListener('input', () => {
      if (!this.composing) this.phoneKeys.value = '';
    });
    // A click gives the game the focus; a tap (a finger, a pen) is also a
    // key of the screen it lands on.
    this.canvas.addEventListener('click', (event) => {
      if (event.pointerType === 'touch' || event.pointerType === 'pen') {
        document.body.classList.add('touch');
        this.tap(event);
      } else {
        this.focusGame();
      }
    });

    for (const button of this.keyButtons) {
      button.addEventListener('pointerdown', (event) => event.preventDefault()); // keeps the focus on the game
      button.addEventListener('click', () => {
        this.speaker.start();
        if (this.ending.hidden) this.pushKeys(eventsOfNamedKey(button.dataset.key));
      });
    }

    // The high-contrast switches (the bar's, the start screen's), on the
    // pages that have them, kept in storage. Until a choice is kept the
    // system's own wish decides: more contrast, or forced colours.
    const contrastSwitches = ['contrast', 'start-contrast'].map((id) => document.getElementById(id)).filter(Boolean);
    const choice = readText(contrastKey);
    const wished = window.matchMedia && matchMedia('(prefers-contrast: more), (forced-colors: active)').matches;
    this.page.update({ eclipse: Boolean(this.page.eclipse), contrast: choice === null ? Boolean(wished) : choice === 'on' });
    this.page.listen(['contrast'], () => {
      for (const box of contrastSwitches) box.checked = this.page.contrast;
      if (this.screen) this.screen.setHighContrast(this.page.contrast);
      this.paintFinalText();
    });
    for (const box of contrastSwitches) {
      box.addEventListener('change', () => {
        this.page.update({ contrast: box.checked });
        keepText(contrastKey, this.page.contrast ? 'on' : 'off'); // not kept: it holds for this page
        if (box.id === 'contrast') this.giveKeysBack();
      });
    }

    // The mute switch, remembered from one visit to the next.
    this.page.update({ muted: readText(muteKey) === '1' });
    this.page.listen(['muted'], () => {
      this.mute.checked = this.page.muted;
      this.speaker.setMuted(this.page.muted);
    });
    this.mute.addEventListener('change', () => {
      this.page.update({ muted: this.mute.checked });
      keepText(muteKey, this.page.muted ? '1' : '0'); // a page without storage forgets the switch
      this.giveKeysBack();
    });
    this.newRun.addEventListener('click', () => this.start());
  }

  // The page's interface for scripts (the browser tests, the benchmarks).
  scriptInterface() {
    return {
      start: (options) => this.start(options),
      stop: () => this.stop(),
      screen: () => this.screen.contents(),
      ended: () => (this.ending.hidden ? null : { code: Number(this.ending.dataset.exitCode), text: this.finalText.textContent }),
      // True while the game waits for a key (and not for a time).
      waitingForKey: () => this.keyWaiter !== null,
      // What the game says it shows (nothingShown above), and a promise of
      // it once the game waits for a key on the named screen.
      shown: () => structuredClone(this.state.shown),
      whenWaiting: (screen) => this.whenWaiting(screen ?? null).then((shown) => structuredClone(shown)),
      // True while a key pressed now is taken at once (a wait for a key, or
      // a pause a key cuts short), and a promise of shown() once one is.
      takesKey: () => this.takesKey(),
      whenTakingKey: () => this.whenShown(() => this.takesKey()).then((shown) => structuredClone(shown)),
      // The runs begun since the page opened.
      runs: () => this.runsBegun,
      // The colours a cell of the attribute is painted in now.
      colours: (attribute) => this.screen.colours(attribute),
      gameUnderWay: () => this.gameUnderWay(),
      // The state of the page's audio: 'none' before the first gesture.
      audioState: () => (this.speaker.context ? this.speaker.context.state : 'none'),
      stats: () => ({ cellsPainted: this.screen.cellsPainted, frames: this.screen.frames, framePending: this.screen.frameRequested }),
      onFrame: (callback) => { this.screen.onFrame = callback; },
      // The loaded module, for tests that call its entries through core.js.
      module: () => this.module,
    };
  }
}
