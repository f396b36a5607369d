// The game as every page plays it: the compiled core with the page as its
// device, the keyboard (the PC keys, the key buttons, a phone's keyboard),
// the speaker with its mute switch, and the runs with their endings. The
// module runs one game run at a time; every wait of the game is a promise
// here that a key, a timer or a new run settles, so a waiting game costs
// nothing.
//
// A page that plays gives its stage these ids: #stage (the box the screen
// fills), #screen (the canvas), #phone-keys, #keys (the key buttons),
// #mute, and #ending with #final-text and #new-run.
import { Screen } from './screen.js';
import { eventsOfKeydown, eventsOfNamedKey, eventsOfText } from './keys.js';
import { Speaker } from './speaker.js';
import { glyphsOf, playRun } from './core.js';
import { colourBlink } from './constants.js';

const fontName = 'KestomarMono'; // page.css's font of the screen
export const fontFamily = `${fontName}, monospace`;

// Opens the game on the page's stage, once the font and the module are
// loaded. onStart(eclipse) is told the mode of every run that starts.
export async function openGame({ onStart = () => {} } = {}) {
  const game = new Game(onStart);
  await game.loaded;
  return game;
}

class Game {
  constructor(onStart) {
    const $ = (id) => document.getElementById(id);
    this.stage = $('stage');
    this.canvas = $('screen');
    this.phoneKeys = $('phone-keys');
    this.keyButtons = document.querySelectorAll('#keys button');
    this.mute = $('mute');
    this.ending = $('ending');
    this.finalText = $('final-text');
    this.newRun = $('new-run');
    this.onStart = onStart;
    this.address = new URLSearchParams(location.search);

    this.speaker = new Speaker();
    this.module = null;
    this.screen = null;
    // the key events waiting for the game, and the game's one wait
    this.keyQueue = [];
    this.keyWaiter = null; // resolves the game's wait for a key
    this.sleepWaiter = null; // ends the game's sleep early when the run is abandoned
    this.abandoning = false;
    // the runs
    this.running = null; // the promise of the run in progress
    this.runNumber = 0;
    this.folder = ''; // the folder of the passages the player opened; empty: the bundled ones
    this.eclipse = false; // the mode of the last run
    this.finalPieces = []; // the final text of the run, as the module hands it over

    this.listen();
    if ('serviceWorker' in navigator && !this.address.has('nosw')) {
      // sw.js itself is always asked of the server, so that a new version
      // (or the worker's retirement) is seen at the next visit.
      navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(() => {});
    }
    this.loaded = this.load();
    this.startQueue = this.loaded; // a run asked for before the module is there waits for it
  }

  async load() {
    await document.fonts.load(`20px ${fontName}`, '\u05d0');
    this.module = await createKestomar({ page: this.device() });
    this.screen = new Screen(this.canvas, glyphsOf(this.module), fontFamily);
    const fit = () => this.screen.fit(this.stage.clientWidth, this.stage.clientHeight);
    fit();
    new ResizeObserver(fit).observe(this.stage);
  }

  // --- the device the module calls (web_device.cpp)
  device() {
    return {
      present: (cells, columns, cursorColumn, cursorRow, cursorVisible) => {
        this.screen.present(cells, columns, cursorColumn, cursorRow, cursorVisible);
      },
      keyWaiting: () => this.abandoning || this.keyQueue.length > 0,
      nextKey: () => {
        if (this.abandoning) return -1;
        if (this.keyQueue.length) return this.keyQueue.shift();
        return new Promise((resolve) => { this.keyWaiter = resolve; });
      },
      sleep: (ms) => {
        if (this.abandoning) return 1;
        return new Promise((resolve) => {
          const timer = setTimeout(() => { this.sleepWaiter = null; resolve(0); }, ms);
          this.sleepWaiter = () => { clearTimeout(timer); this.sleepWaiter = null; resolve(1); };
        });
      },
      soundOn: (hz) => this.speaker.on(hz),
      soundOff: () => this.speaker.off(),
      bell: () => this.speaker.beep(),
      clockSeed: () => (this.address.has('seed') ? Number(this.address.get('seed')) : Date.now()),
      shutdown: () => this.speaker.off(),
      finalPiece: (attribute, text, isName) => this.finalPieces.push({ attribute, text, isName }),
    };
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

  async beginRun({ eclipse = this.eclipse, files = null, bundled = false }) {
    await this.abandonRun();
    if (files) {
      this.folder = `/own/${++this.runNumber}`;
      this.module.FS.mkdirTree(this.folder);
      for (const { name, bytes } of files) this.module.FS.writeFile(`${this.folder}/${name}`, bytes);
    } else if (bundled) {
      this.folder = '';
    }
    this.eclipse = eclipse;
    this.onStart(eclipse);
    this.finalPieces = [];
    this.ending.hidden = true;
    this.keyQueue.length = 0;
    this.canvas.focus();
    const run = playRun(this.module, eclipse, this.folder).then((code) => {
      if (this.running === run) this.running = null;
      if (code >= 0) this.showEnding(code);
      return code;
    });
    this.running = run;
    return { run };
  }

  showEnding(code) {
    this.finalText.replaceChildren();
    for (const { attribute, text, isName } of this.finalPieces) {
      // A file name is isolated, so that its own direction never turns the
      // text round it (its direction marks the module has made visible).
      const span = document.createElement(isName ? 'bdi' : 'span');
      span.className = `fg${attribute & 15} bg${(attribute >> 4) & 7}${attribute & colourBlink ? ' blink' : ''}`;
      span.textContent = text; // shown as text, never as markup
      this.finalText.append(span);
    }
    this.ending.hidden = false;
    this.ending.dataset.exitCode = String(code);
    this.newRun.focus();
  }

  // --- the keyboard: the game has it unless a control of the page has the focus
  gameHasFocus(target) {
    return target === document.body || target === this.canvas || target === this.phoneKeys ||
      target === document.documentElement;
  }

  listen() {
    document.addEventListener('keydown', (event) => {
      this.speaker.start();
      if (!this.ending.hidden || !this.running || !this.gameHasFocus(event.target)) return;
      const events = eventsOfKeydown(event);
      if (!events) return;
      event.preventDefault(); // F1 help, F3 find, F5 reload... belong to the game here
      this.pushKeys(events);
    });
    document.addEventListener('pointerdown', (event) => {
      // The mute switch is no reason to start the sound: its click would
      // sound the tone playing before the switch takes effect.
      const label = event.target.closest && event.target.closest('label');
      if (label && label.contains(this.mute)) return;
      this.speaker.start();
    });

    // A phone's keyboard sends text, not keys: the invisible field over the
    // screen receives it, and tapping the screen brings the keyboard up.
    this.phoneKeys.addEventListener('beforeinput', (event) => {
      if (event.inputType === 'deleteContentBackward') this.pushKeys(eventsOfNamedKey('Backspace'));
      else if (event.inputType === 'insertLineBreak') this.pushKeys(eventsOfNamedKey('Enter'));
      else if (event.data) this.pushKeys(eventsOfText(event.data));
      event.preventDefault();
    });
    this.canvas.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'touch') {
        document.body.classList.add('touch');
        this.phoneKeys.focus();
      } else {
        this.canvas.focus();
      }
    });

    for (const button of this.keyButtons) {
      button.addEventListener('pointerdown', (event) => event.preventDefault()); // keeps the focus on the game
      button.addEventListener('click', () => {
        this.speaker.start();
        if (this.ending.hidden) this.pushKeys(eventsOfNamedKey(button.dataset.key));
      });
    }

    this.mute.checked = this.speaker.muted;
    this.mute.addEventListener('change', () => {
      this.speaker.setMuted(this.mute.checked);
      this.canvas.focus(); // the keys belong to the game again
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
      stats: () => ({ cellsPainted: this.screen.cellsPainted, frames: this.screen.frames, framePending: this.screen.frameRequested }),
      onFrame: (callback) => { this.screen.onFrame = callback; },
      // The loaded module, for tests that call its entries through core.js.
      module: () => this.module,
    };
  }
}
