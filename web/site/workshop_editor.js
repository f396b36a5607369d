// The workshop's editor: the text area with its line numbers and the
// marked mistake, the notice under it, and the preview the module draws of
// the text on every change (the board, the verdict, what a word accepts).
// Passage text reaches the page only as text nodes and form values; every
// word of the editor's own is a message of language.js, worded again when
// the language changes.
import { Screen } from './screen.js';
import { checkPassage, checkedScreen, glyphsOf } from './core.js';
import * as constants from './constants.js';
import { fontFamily } from './game.js';
import { message, onLanguage, text } from './language.js';
import { unplaceable } from './passages.js';

const $ = (id) => document.getElementById(id);
const storeKey = 'kestomar.workshop.text';
const previousKey = 'kestomar.workshop.previous';
const boardColumns = 40; // the game screen's mode
const boardTopRow = 3; // the board's first line, under the title and its rule

// The loader's messages the workshop explains, by the name of each
// (constants.js has their texts, read from the loader's header).
const explained = ['wordTooWide', 'markTooWide', 'groupMissing', 'groupWithoutWord', 'duplicateBracket',
  'missingBracket', 'tooManyItems', 'tooManyParts'];

// The key of the explanation of a loader's message, or null.
function hintOf(gameMessage) {
  const name = explained.find((n) => constants[n] === gameMessage);
  return name ? `hint.${name}` : null;
}

// --- keeping the text
function store(key, text) {
  try {
    localStorage.setItem(key, text);
  } catch {
    // A full or forbidden storage keeps nothing; the text area still has it.
  }
}

function stored(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function codeUnitsOf(line, points) {
  return Array.from(line).slice(0, points).join('').length;
}

export class Editor {
  constructor(module) {
    this.module = module;
    this.source = $('source');
    this.gutter = $('gutter');
    this.marks = $('source-marks');
    this.notice = $('notice');
    this.verdict = $('verdict');
    this.tip = $('tip');
    this.preview = $('preview');
    this.boardCanvas = $('board');
    this.board = new Screen(this.boardCanvas, glyphsOf(module), fontFamily);
    this.lastCheck = null; // the module's verdict on the text as it stands
    this.checkMs = 0; // how long the module took over it, for the benchmark
    this.updated = null; // told the time of the frame after each update

    const fitBoard = () => {
      const width = Math.min(this.preview.clientWidth, 720);
      this.board.fit(width, (width * 3) / 4);
    };
    fitBoard();
    new ResizeObserver(fitBoard).observe(this.preview);

    this.boardCanvas.addEventListener('pointermove', (event) => this.showTip(event));
    this.boardCanvas.addEventListener('pointerdown', (event) => this.showTip(event));
    // A finger leaves the screen as soon as it taps: the tip stays until the
    // next tap.
    this.boardCanvas.addEventListener('pointerleave', (event) => {
      if (event.pointerType !== 'touch') this.tip.hidden = true;
    });

    this.shownNotice = null; // the notice and its button, to word them again
    this.source.value = stored(storeKey) ?? '';
    this.source.addEventListener('input', () => this.update());
    this.source.addEventListener('scroll', () => this.followScroll());
    this.update();
    onLanguage(() => {
      this.show(this.lastCheck);
      this.sayAgain();
      this.tip.hidden = true;
    });
  }

  get text() {
    return this.source.value;
  }

  // Puts text in the text area in place of the author's, which is kept to
  // be put back; what (a message) tells what came in.
  replaceText(text, what) {
    const before = this.source.value;
    if (before === text) return;
    if (before.trim() !== '') store(previousKey, before);
    this.source.value = text;
    this.update();
    this.say(what, before.trim() !== '' ? 'workshop.putBack' : null,
      () => this.replaceText(stored(previousKey) ?? '', message('workshop.textBack')));
  }

  // The notice: said (a message of language.js), with a button whose
  // words are the message action when given.
  say(said, action = null, onAction = null) {
    this.shownNotice = { said, action, onAction };
    this.sayAgain();
  }

  sayAgain() {
    if (!this.shownNotice) return;
    const { said, action, onAction } = this.shownNotice;
    this.notice.replaceChildren(document.createTextNode(text(said.key, said.params)));
    if (action) {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'button';
      button.textContent = text(action);
      button.addEventListener('click', onAction);
      this.notice.append(' ', button);
    }
  }

  focus() {
    this.source.focus();
  }

  // --- the text with its line numbers and the marked mistake
  drawMarks(mistake) {
    const lines = this.source.value.split('\n');
    const numbers = [];
    const layer = [];
    lines.forEach((line, i) => {
      const n = i + 1;
      const bad = mistake && mistake.line === n;
      const number = document.createElement('span');
      number.textContent = String(n);
      if (bad) number.className = 'bad';
      numbers.push(number, document.createTextNode('\n'));
      if (!bad) {
        layer.push(document.createTextNode(`${line}\n`));
        return;
      }
      const first = codeUnitsOf(line, mistake.first);
      const end = Math.max(first, codeUnitsOf(line, mistake.end));
      const span = document.createElement('span');
      span.className = 'line-bad';
      const mark = document.createElement('mark');
      mark.textContent = line.slice(first, end);
      span.append(document.createTextNode(line.slice(0, first)), mark, document.createTextNode(line.slice(end)));
      layer.push(span, document.createTextNode('\n'));
    });
    this.gutter.replaceChildren(...numbers);
    this.marks.replaceChildren(...layer);
    this.followScroll();
  }

  followScroll() {
    this.marks.scrollTop = this.source.scrollTop;
    this.marks.scrollLeft = this.source.scrollLeft;
    this.gutter.scrollTop = this.source.scrollTop;
  }

  // The mistake in the author's words: the line, the marked text, the game's
  // message and what it means with its mend; then the report as the game
  // shows it.
  showMistake(result) {
    const place = $('mistake-place');
    place.hidden = !result.line; // a failure that is no passage's has no line

    const line = this.source.value.split('\n')[result.line - 1] ?? '';
    const first = codeUnitsOf(line, result.first);
    const end = Math.max(first, codeUnitsOf(line, result.end));
    const mark = document.createElement('mark');
    mark.textContent = line.slice(first, end);
    const typed = document.createElement('bdi');
    typed.dir = 'rtl';
    typed.translate = false; // the author's own words
    typed.append(document.createTextNode(line.slice(0, first)), mark, document.createTextNode(line.slice(end)));
    place.replaceChildren(document.createTextNode(text('workshop.line', { line: result.line })), typed);
    const hint = $('mistake-hint');
    const hintKey = hintOf(result.message);
    hint.textContent = hintKey ? text(hintKey) : '';
    hint.hidden = !hintKey;
    // The report as the game writes it; a character the code page lacks
    // stops the text before the game sees it, and has none.
    const report = $('mistake-report');
    report.textContent = result.report ?? '';
    report.hidden = !result.report;
    $('mistake').hidden = false;
  }

  // The verdict: the words to find, or what is wrong. The game's own
  // message stays as the game writes it (left to right, in its words).
  showVerdict(result) {
    if (result.accepted) {
      this.verdict.replaceChildren(document.createTextNode(text('workshop.words', { n: result.words })));
    } else if (result.unconvertible) {
      const { key, params } = unplaceable(result);
      this.verdict.replaceChildren(document.createTextNode(text(key, params)));
    } else {
      const said = document.createElement('bdi');
      said.dir = 'ltr';
      said.translate = false;
      said.textContent = result.message || result.report;
      this.verdict.replaceChildren(said);
    }
  }

  // Shows the module's verdict on the text: the board, or the mistake.
  show(result) {
    this.showVerdict(result);
    if (result.accepted) {
      this.preview.classList.remove('stale');
      this.verdict.className = '';
      $('mistake').hidden = true;
      this.drawMarks(null);
    } else {
      // The last board the game took stays, faded, until the text is whole again.
      this.preview.classList.add('stale');
      this.verdict.className = 'bad';
      this.showMistake(result);
      this.drawMarks(result);
    }
  }

  // Checks the text and shows the outcome; called on every change.
  update() {
    const text = this.source.value;
    store(storeKey, text);
    const began = performance.now();
    const result = checkPassage(this.module, text);
    this.checkMs = performance.now() - began;
    this.lastCheck = result;
    if (result.accepted) this.board.present(checkedScreen(this.module), boardColumns, 1, 1, false);
    this.show(result);
    // The frame that shows this update: the board's paint was asked for above.
    if (this.updated) requestAnimationFrame(() => this.updated(performance.now()));
  }

  // --- what a word of the board accepts, under the pointer or the finger
  tokenAt(event) {
    if (!this.lastCheck || !this.lastCheck.accepted) return null;
    const box = this.boardCanvas.getBoundingClientRect();
    const column = Math.floor(((event.clientX - box.left) / box.width) * boardColumns) + 1;
    const row = Math.floor(((event.clientY - box.top) / box.height) * constants.screenRows) + 1;
    const line = row - boardTopRow + 1;
    return this.lastCheck.tokens.find((t) => t.line === line && column >= t.column && column < t.column + t.width) || null;
  }

  showTip(event) {
    const token = this.tokenAt(event);
    if (!token || token.answers.length === 0) {
      this.tip.hidden = true;
      return;
    }
    // The word, then every other answer it accepts, each as text.
    const word = document.createElement('div');
    word.className = 'tip-word';
    word.dir = 'rtl';
    word.translate = false; // the passage's own words
    word.textContent = token.word;
    const others = token.answers.filter((answer) => answer !== token.word);
    const rest = document.createElement('div');
    rest.className = 'tip-answers';
    if (others.length) {
      const list = document.createElement('bdi');
      list.dir = 'rtl';
      list.translate = false;
      list.textContent = others.join(' · ');
      rest.append(document.createTextNode(text('workshop.alsoAccepts')), list);
    } else {
      rest.textContent = text('workshop.noOtherAnswer');
    }
    this.tip.replaceChildren(word, rest);
    const box = this.boardCanvas.getBoundingClientRect();
    this.tip.style.left = `${Math.min(event.clientX - box.left + 12, box.width - 160)}px`;
    this.tip.style.top = `${event.clientY - box.top + 16}px`;
    this.tip.hidden = false;
  }

  // The editor's interface for scripts (the browser tests, the benchmark).
  scriptInterface() {
    return {
      board: () => this.board.contents(),
      lastCheck: () => this.lastCheck,
      lastCheckMs: () => this.checkMs,
      onBoardFrame: (callback) => { this.board.onFrame = callback; },
      onUpdateShown: (callback) => { this.updated = callback; },
    };
  }
}
