// The workshop's editor: the text area with its line numbers and the
// marked mistake, the notice under it, and the preview the module draws of
// the text on every change (the board, the verdict, what a word accepts).
// Passage text reaches the page only as text nodes and form values; every
// word of the editor's own is a message of shared/language.js, worded again when
// the language changes.
import { Screen } from '../shared/screen.js';
import { checkPassage, checkedScreen, convertText, glyphsOf, plainText } from '../shared/core.js';
import * as constants from '../shared/constants.js';
import { fontFamily } from '../shared/game.js';
import { language, message, onLanguage, text } from '../shared/language.js';
import {
  hideEveryNth, hideLonger, isPlainText, layOutText, likelyAnswers, showAll, startOver, stateOf, unitOfToken,
  withAnswer, withJoined, withUnitShown, wordUnitsOf,
} from './hiding.js';
import { characterName, unplaceable } from '../shared/passages.js';
import { keepJson, keepText, readJson, readText } from '../shared/storage.js';

const $ = (id) => document.getElementById(id);
const storeKey = 'kestomar.workshop.text';
const previousKey = 'kestomar.workshop.previous';
const replacedKey = 'kestomar.workshop.replaced'; // the texts Open, a link or a set replaced
const replacedKept = 8;
const words = (key, params) => text(key, params);
const { boardColumns } = constants; // the game screen's mode
const boardTopRow = 3; // the board's first line, under the title and its rule

// The loader's messages the workshop explains, by the name of each
// (shared/constants.js has their texts, read from the loader's header).
const explained = ['wordTooWide', 'markTooWide', 'groupMissing', 'groupWithoutWord', 'duplicateBracket',
  'missingBracket', 'tooManyItems', 'tooManyParts'];

// The key of the explanation of a loader's message, or null.
function hintOf(gameMessage) {
  const name = explained.find((n) => constants[n] === gameMessage);
  return name ? `hint.${name}` : null;
}

// --- keeping the text (a full or forbidden storage keeps nothing: the
// text area still has it)
function replacedTexts() {
  const list = readJson(replacedKey, []);
  return Array.isArray(list) ? list.filter((e) => typeof e?.text === 'string' && typeof e?.time === 'number') : [];
}

function timeOf(ms) {
  return new Date(ms).toLocaleString(language() === 'he' ? 'he-IL' : 'en-GB',
    { hour: '2-digit', minute: '2-digit', day: 'numeric', month: 'short' });
}


// A word of the passage inside a text of the page, isolated (first-strong
// isolate .. pop) so that its direction never turns the text around it.
const isolated = (word) => `\u2068${word}\u2069`;

// The words of a message; a parameter that is a list of messages (or
// texts) is worded as "a, b, c".
function worded(said) {
  const params = {};
  for (const [name, value] of Object.entries(said.params ?? {})) {
    params[name] = Array.isArray(value)
      ? value.map((v) => (v && typeof v === 'object' ? worded(v) : String(v))).join(', ')
      : value;
  }
  return text(said.key, params);
}

function codeUnitsOf(line, points) {
  return Array.from(line).slice(0, points).join('').length;
}

export class Editor {
  // state: the page's state (shared/page_state.js), whose previewEclipse
  // and previewCategory say how the board is previewed, notice what the
  // notice says and pickedWord which word's panel is open.
  constructor(module, state) {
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
    this.changed = null; // told the text after each update (the set keeps it)
    this.state = state; // the page's: the preview's mode is in it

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

    this.source.value = readText(storeKey) ?? '';
    this.source.addEventListener('input', () => this.update());
    this.source.addEventListener('scroll', () => this.followScroll());
    this.kept = true; // whether the storage keeps the text
    $('plain').addEventListener('click', () => this.makePlain());
    // With a set of passages (which tells the editor its changes) the set
    // merges another tab's changes passage by passage.
    window.addEventListener('storage', (event) => {
      if (event.key === storeKey && !this.changed) this.otherTabChanged(event.newValue);
    });
    this.listenForHiding();
    this.labelHiding();
    this.showHistory();
    // The board checked now, and again in each mode the preview is put in.
    state.listen(['previewEclipse', 'previewCategory'], () => this.update());
    state.listen(['notice', 'language'], () => this.showNotice());
    onLanguage(() => {
      this.show(this.lastCheck);
      this.tip.hidden = true;
      this.showHistory();
      this.labelHiding();
      this.keptOk(this.kept);
    });
  }

  get text() {
    return this.source.value;
  }

  // Shows another passage's text (of the set), which keeps its own.
  showText(text) {
    this.source.value = text;
    this.source.scrollTop = 0;
    this.update();
  }

  // Puts text in the text area in place of the author's, which is kept
  // among the replaced texts (the last several, with their time), any of
  // which can be put back; what (a message) tells what came in.
  replaceText(text, what) {
    const before = this.source.value;
    if (before === text) return;
    if (before.trim() !== '') {
      this.keepReplaced(before);
      keepText(previousKey, before);
    }
    this.source.value = text;
    this.update();
    this.say(what, before.trim() !== '' ? 'workshop.putBack' : null,
      () => this.replaceText(before, message('workshop.textBack')));
  }

  // Adds a text to the replaced ones; true when the storage keeps it.
  keepReplaced(text) {
    const list = replacedTexts().filter((e) => e.text !== text);
    list.unshift({ text, time: Date.now() });
    const ok = keepJson(replacedKey, list.slice(0, replacedKept));
    this.showHistory();
    return ok;
  }

  showHistory() {
    const list = replacedTexts();
    const box = $('history');
    box.hidden = list.length === 0;
    $('history-title').textContent = words('history.title');
    $('history-list').replaceChildren(...list.map((entry) => {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'button';
      const start = (entry.text.split('\n')[0] || '').slice(0, 30);
      button.textContent = words('history.entry', { time: timeOf(entry.time), start, n: Array.from(entry.text).length });
      button.addEventListener('click', () => {
        this.replaceText(entry.text, message('history.back', { time: timeOf(entry.time) }));
      });
      item.append(button);
      return item;
    }));
  }

  // Another tab of the workshop changed the kept text: the author chooses.
  otherTabChanged(text) {
    if (text === null || text === this.source.value) return;
    this.say(message('tabs.changed'), 'tabs.take', () => {
      this.replaceText(text, message('tabs.taken'));
    }, 'tabs.keep', () => {
      this.keptOk(keepText(storeKey, this.source.value));
      this.say(null);
    });
  }

  keptOk(ok) {
    this.kept = ok;
    const warning = $('storage-warning');
    warning.hidden = ok;
    warning.textContent = ok ? '' : words('storage.full');
  }

  // Rewrites the characters the game has no place for, as it can show them.
  makePlain() {
    const plain = plainText(this.module, this.source.value);
    if (plain.changes.length === 0) {
      this.say(message('plain.none'));
      return;
    }
    const list = plain.changes.map((c) => words(`plain.kind.${c.kind}`, { n: c.count })).join(', ');
    this.replaceText(plain.text, message('plain.done', { list }));
  }

  // The notice: said (a message of shared/language.js, or several), with buttons given as
  // pairs of a message (their words) and what they do; kept in the page's
  // state, it is worded again in the language the page changes to.
  say(said, ...actions) {
    this.state.update({ notice: { said, actions } });
  }

  showNotice() {
    if (!this.state.notice) return;
    const { said, actions } = this.state.notice;
    // Several sentences: each of its own, as the table words it.
    const sentences = Array.isArray(said) ? said : [said].filter(Boolean);
    this.notice.replaceChildren(...sentences.flatMap((m, i) => {
      const sentence = document.createElement('span');
      sentence.textContent = worded(m);
      return i ? [' ', sentence] : [sentence];
    }));
    for (let i = 0; i + 1 < actions.length; i += 2) {
      if (!actions[i]) continue;
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'button';
      button.textContent = text(actions[i]);
      button.addEventListener('click', actions[i + 1]);
      this.notice.append(' ', button);
    }
  }

  focus() {
    this.source.focus();
  }

  // --- the text with its line numbers and the marked mistake
  // marks: [{line, first, end, warn}], the characters of a line to mark.
  drawMarks(marks) {
    const lines = this.source.value.split('\n');
    const numbers = [];
    const layer = [];
    lines.forEach((line, i) => {
      const n = i + 1;
      const here = marks.filter((m) => m.line === n);
      const number = document.createElement('span');
      number.textContent = String(n);
      if (here.length) number.className = here.some((m) => !m.warn) ? 'bad' : 'warn';
      numbers.push(number, document.createTextNode('\n'));
      if (!here.length) {
        layer.push(document.createTextNode(`${line}\n`));
        return;
      }
      const span = document.createElement('span');
      span.className = here.some((m) => !m.warn) ? 'line-bad' : 'line-warn';
      // The marked runs in order, each once; overlapping runs join.
      const runs = here.filter((m) => m.end > m.first)
        .map((m) => ({ first: codeUnitsOf(line, m.first), end: codeUnitsOf(line, m.end), warn: m.warn }))
        .sort((a, b) => a.first - b.first);
      let at = 0;
      for (const run of runs) {
        const first = Math.max(at, run.first);
        if (run.end <= first) continue;
        span.append(document.createTextNode(line.slice(at, first)));
        const mark = document.createElement('mark');
        if (run.warn) mark.className = 'warn';
        mark.textContent = line.slice(first, run.end);
        span.append(mark);
        at = run.end;
      }
      span.append(document.createTextNode(line.slice(at)));
      layer.push(span, document.createTextNode('\n'));
    });
    this.gutter.replaceChildren(...numbers);
    this.marks.replaceChildren(...layer);
    this.followScroll();
  }

  // What the game passes over without a word, each on its line.
  showWarnings(result) {
    const list = $('warnings');
    // A plain text still to be laid out has no groups: its words left out
    // and its lack of a word to find are told as one, with the button that
    // mends them.
    const plain = isPlainText(this.source.value);
    // An empty editor is asked for a text, not warned about it.
    const empty = this.source.value.trim() === '';
    const warnings = empty ? [] : (result.warnings ?? []).filter((w) => !(plain && w.kind === 'droppedWord'));
    list.replaceChildren(...warnings.map((w) => {
      const item = document.createElement('li');
      // A note on the whole passage (nothing to find) names no line.
      if (w.line > 0) {
        const line = document.createElement('b');
        line.textContent = words('workshop.line', { line: w.line });
        item.append(line);
      }
      const said = document.createElement('bdi');
      said.textContent = plain && w.kind === 'noWord'
        ? words('hint.plainText', { button: words('hide.layout') })
        : words(`check.warn.${w.kind}`, { n: w.count, text: w.text });
      item.append(said);
      return item;
    }));
    list.hidden = warnings.length === 0;
    const closing = result.closing ?? [];
    $('closing').hidden = closing.length === 0;
    $('closing-title').textContent = words('check.closing');
    $('closing-lines').textContent = closing.join('\n');
    return warnings.map((w) => ({ line: w.line, first: w.first, end: w.end, warn: true }));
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
    // First what it means and its mend in the page's words (the order of
    // the elements), then the game's own message, folded with its report;
    // the line is the author's. A line the game cut is told as too long
    // first: the game's message is about what was left of it. A plain text,
    // whose words have no groups, is told to be laid out.
    const hint = $('mistake-hint');
    const cut = (result.errors ?? []).find((e) => e.kind === 'longLine');
    const hintKey = hintOf(result.message);
    let explained = [];
    if (cut) explained = [text('check.warn.longLine', { n: cut.count }), text('refused.cut')];
    else if (result.unconvertible) explained = [text('hint.unconvertible')];
    else if (result.message === constants.groupMissing && isPlainText(this.source.value)) explained = [text('hint.plainText', { button: text('hide.layout') })];
    else if (hintKey) explained = [text(hintKey)];
    hint.replaceChildren(...explained.flatMap((said, i) => (i ? [' ', said] : [said])).map((t) => document.createTextNode(t)));
    hint.hidden = explained.length === 0;
    const said = $('mistake-message');
    // The game's own words, as it writes them: not the page's to translate.
    const gameWords = document.createElement('span');
    gameWords.translate = false;
    gameWords.dir = 'ltr';
    gameWords.textContent = result.message ?? '';
    said.replaceChildren(...(result.message ? [document.createTextNode(`${text('check.gameSays')} `), gameWords] : []));
    said.hidden = !result.message;
    const plain = $('plain');
    plain.hidden = !(result.unconvertible && plainText(this.module, this.source.value).changes.length > 0);
    plain.textContent = text('plain.action');
    $('mistake-report-title').textContent = text('check.report');
    // The report as the game writes it; a character the code page lacks
    // stops the text before the game sees it, and has none.
    const report = $('mistake-report');
    report.textContent = result.report ?? '';
    report.hidden = !result.report;
    $('mistake-report-box').hidden = !result.report && !result.message;
    $('mistake').hidden = false;
  }

  // The verdict: the words to find, or that the game refuses the passage
  // and where, in the page's words (the game's own words are the
  // mistake's, folded under its explanation).
  showVerdict(result) {
    if (result.accepted) {
      this.verdict.replaceChildren(document.createTextNode(text('workshop.words', { n: result.words })));
    } else if (result.unconvertible) {
      const { key, params } = unplaceable(result);
      this.verdict.replaceChildren(document.createTextNode(text(key, params)));
    } else {
      const said = result.line ? text('refused.atLine', { line: result.line }) : text('refused.noLine');
      this.verdict.replaceChildren(document.createTextNode(said));
    }
  }

  // Shows the module's verdict on the text: the board, or the mistake.
  show(result) {
    this.showVerdict(result);
    if (result.accepted) {
      this.preview.classList.remove('stale');
      this.verdict.className = '';
      $('mistake').hidden = true;
      this.drawMarks(this.showWarnings(result));
    } else {
      // The last board the game took stays, faded, until the text is whole again.
      this.preview.classList.add('stale');
      this.verdict.className = 'bad';
      this.showMistake(result);
      // A line the game cut has its lost characters marked with the refusal.
      const cut = (result.errors ?? []).filter((e) => e.kind === 'longLine')
        .map((e) => ({ line: e.line, first: e.first, end: e.end, warn: false }));
      this.drawMarks([{ line: result.line, first: result.first, end: result.end, warn: false }, ...cut,
        ...this.showWarnings(result)]);
    }
  }

  // Checks the text and shows the outcome; called on every change.
  update() {
    const text = this.source.value;
    this.keptOk(keepText(storeKey, text));
    // The first step stays in sight while there is nothing yet to lay out.
    const layout = $('layout');
    const offered = !layout.hidden;
    layout.hidden = !(text.trim() === '' || isPlainText(text));
    const began = performance.now();
    const result = checkPassage(this.module, text, this.eclipseShown());
    this.checkMs = performance.now() - began;
    this.lastCheck = result;
    if (result.accepted) this.board.present(checkedScreen(this.module), boardColumns, 1, 1, false);
    this.show(result);
    // The lay-out button, once a plain text needs it, is brought into the
    // window (the explanation under the board names it), where the page
    // stands after the verdict and the warnings are shown.
    if (!layout.hidden && !offered) layout.scrollIntoView({ block: 'nearest' });
    if (this.changed) this.changed(text, result);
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

  // --- hiding words by clicking
  listenForHiding() {
    // The panel of the word picked on the board (the page's pickedWord:
    // its board line and its place among the line's words, or null).
    this.state.listen(['pickedWord', 'language'], () => this.showWordPanel());
    this.boardCanvas.addEventListener('click', (event) => this.pickWord(this.tokenAt(event)));
    $('layout').addEventListener('click', () => {
      if (this.source.value.trim() === '') {
        this.say(message('start.pasteFirst'));
        this.focus();
        return;
      }
      this.layOutText(this.source.value, 'auto');
    });
    const quick = (result) => {
      if (result.refused) {
        this.say(message(result.refused, { value: result.value, words: result.words, n: result.words }));
      } else if (result.count === 0) {
        this.say(message('hide.noMore'));
      } else {
        this.edit(result.text, message('hide.more', { n: result.count }));
      }
    };
    $('hide-nth').addEventListener('click', () => {
      quick({ value: $('nth').value, ...hideEveryNth(this.source.value, $('nth').value) });
    });
    $('hide-longer').addEventListener('click', () => {
      quick({ value: $('longer').value, ...hideLonger(this.source.value, $('longer').value) });
    });
    $('show-all').addEventListener('click', () => {
      this.edit(showAll(this.source.value), message('hide.allShown'));
    });
    $('hide-reset').addEventListener('click', () => {
      this.edit(startOver(this.source.value), message('hide.startedOver'));
    });
    // Ctrl+click (or Alt+click) on a word of the text hides it or shows it again.
    this.source.addEventListener('click', (event) => {
      if (!event.ctrlKey && !event.altKey) return;
      const at = this.source.selectionStart;
      const before = this.source.value.slice(0, at).split('\n');
      const line = before.length;
      const column = before[before.length - 1].length;
      const unit = wordUnitsOf(this.source.value).find((u) => u.groups.some((g) =>
        g.line === line && column >= g.open - g.word.length && column <= g.close));
      if (!unit) return;
      const shown = stateOf(unit) === 'shown';
      this.edit(withUnitShown(this.source.value, unit, !shown), message(shown ? 'hide.hidden' : 'hide.shown', { word: unit.word }));
    });
  }

  labelHiding() {
    $('layout').textContent = words('hide.layout');
    $('hide-nth').textContent = words('hide.nth');
    $('hide-longer').textContent = words('hide.longer');
    $('show-all').textContent = words('hide.showAll');
    $('hide-reset').textContent = words('hide.startOver');
  }

  // Whether the game has a place for a character (its code page).
  canShow(character) {
    this.placeable ??= new Map();
    if (!this.placeable.has(character)) {
      this.placeable.set(character, !convertText(this.module, new TextEncoder().encode(`x${character}`)).bad);
    }
    return this.placeable.get(character);
  }

  // Lays out a plain text as a passage in place of the text area's (kept
  // to be put back), its pasted characters first written as the game can
  // show them; title as layOutText takes it. The notice tells what was
  // made of the text, and offers the other reading of its first line.
  layOutText(original, title) {
    const plain = plainText(this.module, original);
    const { text: laid, notes } = layOutText(plain.text, { title, canShow: (c) => this.canShow(c) });
    const before = this.source.value;
    if (before.trim() !== '' && before !== laid) {
      this.keepReplaced(before);
      keepText(previousKey, before);
    }
    this.source.value = laid;
    this.source.scrollTop = 0;
    this.update();
    const said = [];
    const changed = plain.changes.map((c) => message(`plain.kind.${c.kind}`, { n: c.count }));
    if (changed.length) said.push(message('layout.rewritten', { list: changed }));
    if (notes.titleAdded) said.push(message('layout.titleAdded'));
    if (notes.numbers.length) {
      said.push(message('layout.numbers', { n: notes.numbers.length, list: notes.numbers.slice(0, 5).join(', ') }));
    }
    if (notes.latin) said.push(message('layout.latin'));
    if (notes.leftOut.length) {
      said.push(message('layout.leftOut', { n: notes.leftOut.length, list: notes.leftOut.map((c) => characterName(c.codePointAt(0))) }));
    }
    if (notes.broken) said.push(message('layout.broken'));
    const putBack = () => this.replaceText(before, message('workshop.textBack'));
    this.say([message('hide.laidOut'), ...said],
      notes.titleAdded ? 'layout.firstLineTitle' : null, () => this.layOutText(original, 'first'),
      before.trim() !== '' ? 'workshop.putBack' : null, putBack);
  }

  // Changes the text as typing would, so that Ctrl+Z takes the change back.
  edit(next, said) {
    if (next === null || next === this.source.value) {
      if (said) this.say(said);
      return;
    }
    const { scrollTop, selectionStart, selectionEnd } = this.source;
    this.source.focus();
    this.source.select();
    if (!document.execCommand('insertText', false, next) || this.source.value !== next) this.source.value = next;
    this.source.setSelectionRange(Math.min(selectionStart, next.length), Math.min(selectionEnd, next.length));
    this.source.scrollTop = scrollTop;
    this.update();
    if (said) this.say(said);
  }

  // The author's word of the picked board token, or null.
  unitOf(picked) {
    const check = this.lastCheck;
    if (!picked || !check || !check.accepted) return null;
    const fileLines = check.boardFileLines?.[picked.line] ?? [];
    return unitOfToken(this.source.value, fileLines, picked.index);
  }

  pickWord(token) {
    if (!token || !token.word) {
      this.state.update({ pickedWord: null });
      return;
    }
    const wordTokens = this.lastCheck.tokens.filter((t) => t.line === token.line && t.word);
    this.state.update({ pickedWord: { line: token.line, index: wordTokens.indexOf(token) } });
  }

  // The picked word: shown, hidden or partly, the buttons that change it,
  // and for a word not shown its likely answers.
  showWordPanel() {
    const panel = $('word-panel');
    const unit = this.unitOf(this.state.pickedWord);
    if (!unit) {
      panel.hidden = true;
      return;
    }
    const state = stateOf(unit);
    const stateKey = unit.kind === 'number' && state === 'shown' ? 'hide.stateNumber'
      : { shown: 'hide.stateShown', hidden: 'hide.stateHidden', partly: 'hide.statePartly' }[state];
    $('word-panel-title').textContent = words('hide.word', { word: isolated(unit.word), state: words(stateKey) });
    const actions = [];
    const action = (label, run) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'button';
      button.textContent = label;
      button.addEventListener('click', () => { run(); this.showWordPanel(); });
      actions.push(button);
    };
    const same = () => wordUnitsOf(this.source.value).find((u) => u.groups[0].line === unit.groups[0].line &&
      u.groups[0].open === unit.groups[0].open) ?? unit;
    if (state !== 'shown') {
      action(words('hide.show'), () => {
        this.edit(withUnitShown(this.source.value, same(), true), message('hide.shown', { word: unit.word }));
      });
    }
    if (state !== 'hidden') {
      action(words('hide.hide'), () => {
        this.edit(withUnitShown(this.source.value, same(), false), message('hide.hidden', { word: unit.word }));
      });
    }
    if (unit.kind === 'split') {
      action(words('hide.join'), () => {
        this.edit(withJoined(this.source.value, same()), message('hide.joined', { word: unit.word }));
      });
    }
    if ((unit.kind === 'word' || unit.kind === 'split') && state !== 'shown') {
      const group = unit.groups[0].group;
      const answers = group.split('{')[0].trim().split(/\s+/);
      for (const likely of likelyAnswers(unit.word)) {
        if (likely.kind === 'prefix' && unit.kind === 'split') continue;
        if (likely.kind === 'spelling' && answers.includes(likely.answer)) continue;
        const label = likely.kind === 'prefix'
          ? words('hide.prefix', { prefix: isolated(likely.prefix), stem: isolated(likely.stem) })
          : words(`hide.spelling.${likely.rule}`, { answer: isolated(likely.answer) });
        action(label, () => {
          this.edit(withAnswer(this.source.value, same().groups[0], likely), message('hide.added', { word: unit.word }));
        });
      }
    }
    $('word-panel-actions').replaceChildren(...actions);
    panel.hidden = false;
  }

  // The editor's interface for scripts (the browser tests, the benchmark).
  // The board as played (-1), or as eclipse mode shows it with one
  // category (0 to 5, shared/core.js).
  eclipseShown() {
    return this.state.previewEclipse ? this.state.previewCategory : -1;
  }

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
