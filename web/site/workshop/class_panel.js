// The workshop's panel for a class: the list of passages (each with its own
// text and level; new, duplicate, rename, reorder, delete and put back),
// the way the set is played (every word to find, or only the words the
// teacher hid), playing the whole set as the game's menu, sharing it as a
// link for the game page, downloading it as a zip and opening such a zip,
// and printing worksheets. Titles reach the page only as text nodes.
import { checkPassage } from '../shared/core.js';
import { fillPage, message, onLanguage, text } from '../shared/language.js';
import { shownName, unplaceable } from '../shared/passages.js';
import { limits, sizeText } from '../shared/limits.js';
import { linkLimit, setLinkOf } from '../shared/links.js';
import { fillWorksheets } from './print.js';
import { PassageSet, eclipseOf, isDeletedKey, isSetKey, levels, safeFileName, titleOf } from '../shared/passage_set.js';
import { passagesOfZip, zipOfSet } from './zip.js';
import { pageOwnStorage, pageStorage } from '../shared/storage.js';

const $ = (id) => document.getElementById(id);

// Storage refused: a set that lives as long as the page.
const storage = () => pageStorage() ?? pageOwnStorage();

function timeOf(at) {
  return new Date(at).toLocaleString(document.documentElement.lang || undefined, { dateStyle: 'short', timeStyle: 'short' });
}

export class ClassPanel {
  // page: { state, editor, module, gameFileOf(text), download(name, bytes, type),
  //         playFiles(files), shownInReadingOrder(bytes) }; the page's
  //         state holds the way shown, the preview's mode and whether
  //         the passage is being renamed
  constructor(page) {
    this.page = page;
    this.state = page.state;
    this.editor = page.editor;
    this.set = new PassageSet(storage(), this.editor.text);
    this.list = $('passage-list');
    fillPage($('passages'));
    fillPage($('preview-mode'));
    this.showWay();
    this.state.listen(['way', 'previewEclipse', 'previewCategory'], () => {
      $('set-way').value = this.state.way;
      $('preview-eclipse').checked = this.state.previewEclipse;
      $('preview-category').disabled = !this.state.previewEclipse;
      $('preview-category').value = String(this.state.previewCategory);
    });
    if (this.editor.text !== this.set.current.text) this.editor.showText(this.set.current.text);
    this.editor.changed = (typed) => {
      if (typed !== this.set.current.text) {
        this.set.setText(typed);
        this.render();
        this.tell(this.set.takeSaid());
      }
      this.showKept();
    };
    this.listen();
    // Another tab's change is merged here: see PassageSet.takeChange.
    window.addEventListener('storage', (event) => {
      if (!isSetKey(event.key)) return;
      const shown = this.set.currentId;
      const shownText = this.set.current.text;
      const said = this.set.takeChange(event.key);
      if (isDeletedKey(event.key)) {
        this.renderDeleted();
        return;
      }
      if (this.set.currentId !== shown || this.set.current.text !== shownText) this.editor.showText(this.set.current.text);
      this.render();
      this.tell(said);
    });
    // Leaving the page while the storage has not kept everything asks first.
    window.addEventListener('beforeunload', (event) => {
      if (!this.notKept()) return;
      event.preventDefault();
      event.returnValue = '';
    });
    onLanguage(() => {
      this.render();
      this.showKept();
    });
    this.render();
    this.showKept();
  }

  // Tells what a save or a merge met (PassageSet.said).
  tell(said) {
    for (const s of said) {
      const title = s.title || text('set.untitled');
      if (s.kind === 'forked') {
        const theirs = () => this.choose(s.id);
        this.editor.say(message(s.current ? 'keep.forked' : 'keep.forkedOther', { title }), s.current ? 'keep.showTheirs' : null, theirs);
      } else if (s.kind === 'goneElsewhere') {
        this.editor.say(message('keep.goneElsewhere', { title }));
      } else if (s.kind === 'cameBack') {
        this.editor.say(message('keep.cameBack', { title }));
      }
    }
  }

  // Whether some of the teacher's work would be lost with the page: not
  // in the storage yet, or in a storage the browser refused (the page's own).
  notKept() {
    if (this.set.storage.lasting === false) return this.set.passages.some((p) => p.text.trim() !== '');
    return !this.set.keptOk || this.set.unsaved;
  }

  // The storage's word: while it keeps nothing, the warning with the
  // download of every passage at once (the page asks before it is left).
  showKept() {
    const warning = $('storage-warning');
    if (!this.notKept()) {
      warning.hidden = true;
      warning.replaceChildren();
      return;
    }
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'button';
    button.id = 'rescue-download';
    button.textContent = text('keep.downloadNow');
    button.addEventListener('click', () => this.downloadAll());
    warning.replaceChildren(document.createTextNode(text('keep.notKept')), ' ', button);
    warning.hidden = false;
  }

  // --- the list
  render() {
    const items = this.set.passages.map((passage) => {
      const item = document.createElement('li');
      item.dataset.id = passage.id;
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'passage';
      if (passage.id === this.set.currentId) {
        item.className = 'current';
        button.setAttribute('aria-current', 'true');
      }
      const title = document.createElement('bdi');
      title.className = 'passage-title';
      title.dir = 'rtl';
      title.translate = false; // the author's words
      title.textContent = titleOf(passage.text) || text('set.untitled');
      const level = document.createElement('span');
      level.className = 'passage-level';
      level.textContent = text(`set.level.${passage.level}`);
      button.append(title, ' ', level);
      button.addEventListener('click', () => this.choose(passage.id));
      item.append(button);
      return item;
    });
    this.list.replaceChildren(...items);
    // A passage that comes to show a word changes the way the set is played
    // when the teacher has not chosen one: the board follows it.
    if (this.set.way !== this.state.way) this.showWay();
    // A set with no text yet has nothing to play either way: the choice
    // comes with the first words, as the hiding tools do.
    $('set-way-box').hidden = this.set.passages.every((p) => p.text.trim() === '');
    $('passage-level').value = String(this.set.current.level);
    const i = this.set.indexOf(this.set.currentId);
    const sameLevel = (j) => this.set.passages[j] && this.set.passages[j].level === this.set.current.level;
    $('passage-up').disabled = !sameLevel(i - 1);
    $('passage-down').disabled = !sameLevel(i + 1);
    this.renderHistory();
    this.renderDeleted();
  }

  // The deleted passages, the newest first, each with its time and a
  // button that puts it back; kept in the storage, so there after a reload.
  renderDeleted() {
    let box = $('deleted');
    if (!box) {
      box = document.createElement('details');
      box.id = 'deleted';
      box.append(document.createElement('summary'), document.createElement('ul'));
      // Under the list and its way to play, outside the closed groups of
      // controls: reachable from the list at any time.
      $('set-way-box').after(box);
    }
    const { deleted } = this.set;
    box.hidden = deleted.length === 0;
    box.querySelector('summary').textContent = text('keep.deleted', { n: deleted.length });
    const items = deleted.map((entry, i) => {
      const item = document.createElement('li');
      const title = document.createElement('bdi');
      title.className = 'passage-title';
      title.dir = 'rtl';
      title.translate = false; // the author's words
      title.textContent = titleOf(entry.passage.text) || text('set.untitled');
      const when = document.createElement('span');
      when.className = 'passage-level';
      when.textContent = timeOf(entry.when);
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'button';
      button.textContent = text('set.undelete');
      button.addEventListener('click', () => this.putBack(i));
      item.append(title, ' ', when, ' ', button);
      return item;
    }).reverse();
    box.querySelector('ul').replaceChildren(...items);
  }

  putBack(index) {
    const back = this.set.restore(index);
    if (!back) return;
    this.showCurrent();
    this.editor.say(message('set.restored', { title: titleOf(back.text) || text('set.untitled') }));
  }

  // The current passage's earlier texts, the newest first, with their time.
  renderHistory() {
    const history = this.set.current.history;
    const select = $('passage-history');
    const head = document.createElement('option');
    head.value = '';
    head.textContent = history.length ? text('set.history.count', { n: history.length }) : text('set.history.none');
    const options = history.map((h, i) => {
      const option = document.createElement('option');
      option.value = String(i);
      option.translate = false; // the author's words
      const start = h.text.replace(/\s+/g, ' ').trim().slice(0, 30);
      option.textContent = `${timeOf(h.at)}  ${start}`;
      return option;
    }).reverse();
    select.replaceChildren(head, ...options);
    select.disabled = history.length === 0;
  }

  choose(id) {
    if (id === this.set.currentId) return;
    this.set.choose(id);
    this.editor.showText(this.set.current.text);
    this.render();
  }

  // After a change of the set's current passage: the editor shows it.
  showCurrent() {
    this.editor.showText(this.set.current.text);
    this.render();
    this.editor.focus();
  }

  listen() {
    $('passage-new').addEventListener('click', () => {
      this.set.add('');
      this.showCurrent();
    });
    $('passage-duplicate').addEventListener('click', () => {
      this.set.duplicate();
      this.showCurrent();
    });
    $('passage-delete').addEventListener('click', () => {
      const gone = this.set.remove();
      this.showCurrent();
      this.editor.say(message('set.deleted', { title: titleOf(gone.text) || text('set.untitled') }), 'set.undelete', () => {
        const i = this.set.deleted.findLastIndex((d) => d.passage.id === gone.id);
        if (i >= 0) this.putBack(i);
      });
    });
    $('passage-level').addEventListener('change', () => {
      this.set.setLevel(Number($('passage-level').value));
      this.render();
    });
    $('passage-history').addEventListener('change', () => {
      const select = $('passage-history');
      if (select.value === '') return;
      const at = this.set.current.history[Number(select.value)].at;
      this.editor.showText(this.set.putBack(Number(select.value)));
      this.render();
      this.editor.say(message('set.history.back', { time: timeOf(at) }));
    });
    $('passage-up').addEventListener('click', () => { if (this.set.move(-1)) this.render(); });
    $('passage-down').addEventListener('click', () => { if (this.set.move(1)) this.render(); });

    // The field of the passage's new title, open while it is renamed.
    const field = $('rename-title');
    this.state.listen(['renaming'], () => { $('rename-box').hidden = !this.state.renaming; });
    $('passage-rename').addEventListener('click', () => {
      this.state.update({ renaming: true });
      field.value = titleOf(this.set.current.text);
      field.focus();
      field.select();
    });
    const rename = () => {
      this.state.update({ renaming: false });
      this.editor.showText(this.set.rename(field.value.trim()));
      this.render();
    };
    $('rename-done').addEventListener('click', rename);
    field.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') rename();
      else if (event.key === 'Escape') this.state.update({ renaming: false });
    });

    // The board as eclipse mode shows it: the "&" words, and one category.
    const eclipse = () => {
      this.state.update({ previewEclipse: $('preview-eclipse').checked, previewCategory: Number($('preview-category').value) });
    };
    $('preview-eclipse').addEventListener('change', eclipse);
    $('preview-category').addEventListener('change', eclipse);

    $('set-way').addEventListener('change', () => {
      this.set.setWay($('set-way').value);
      this.showWay();
      this.editor.say(message(`way.chosen.${this.set.way}`));
    });

    $('set-play').addEventListener('click', () => this.playSet());
    $('set-share').addEventListener('click', () => this.shareSet());
    $('set-download').addEventListener('click', () => this.downloadSet());
    $('open-zip').addEventListener('change', () => {
      const input = $('open-zip');
      const file = input.files && input.files[0];
      input.value = '';
      if (file) this.openZip(file);
    });
    $('print-one').addEventListener('click', () => this.print([this.set.current]));
    $('print-set').addEventListener('click', () => this.print(this.set.passages));
    window.addEventListener('afterprint', () => document.body.classList.remove('printing'));
  }

  // Whether the set is played in eclipse mode (only the hidden words).
  get eclipse() {
    return eclipseOf(this.set.way);
  }

  // The set's way as the page's state, shown beside the list, and the
  // board previewed in it.
  showWay() {
    this.state.update({ way: this.set.way, previewEclipse: this.eclipse });
  }

  // --- the set as game files: [{name, source, game}], or a problem
  gameFiles(problemKey) {
    const names = this.set.fileNames();
    const files = [];
    for (const [i, passage] of this.set.passages.entries()) {
      const converted = this.page.gameFileOf(passage.text);
      if (converted.bad) {
        return { problem: message(problemKey, { title: titleOf(passage.text) || text('set.untitled'), bad: unplaceable(converted.bad) }) };
      }
      files.push({ name: names[i], source: passage.text, game: converted.bytes });
    }
    return { files };
  }

  playSet() {
    const { files, problem } = this.gameFiles('set.cannot.play');
    if (problem) {
      this.editor.say(problem);
      return;
    }
    this.page.playFiles(files.map(({ name, game }) => ({ name, bytes: game })), this.eclipse, true);
  }

  // The passages of the given ones that the game can play, and the titles
  // of those it refuses: a link never leaves one out unsaid.
  playable(passages) {
    const refused = [];
    const taken = passages.filter((p) => {
      if (!this.page.gameFileOf(p.text).bad) return true;
      refused.push(titleOf(p.text) || text('set.untitled'));
      return false;
    });
    return { taken, refused };
  }

  // A link of the given passages of the set ({link} or {length}).
  async linkOfPassages(passages, pupil) {
    const link = await setLinkOf({ id: this.set.id, way: this.set.way, passages }, { pupil });
    return link.length <= linkLimit ? { link } : { length: link.length };
  }

  // The set as one link for the game page, of the passages the game can
  // play (those it refuses are named); a set too long for one link goes as
  // one link for each level, or is told to go as the learning platform's
  // package when a level alone is too long.
  async shareSet(passages = this.set.passages) {
    const pupil = $('for-pupils').checked;
    const { taken, refused } = this.playable(passages);
    const left = refused.length ? message('set.link.refused', { n: refused.length, titles: refused.join(', ') }) : message('set.link.noneRefused');
    this.page.hideLink();
    if (!taken.length) {
      this.editor.say(message('set.link.nonePlayable', { titles: refused.join(', ') }));
      return;
    }
    const whole = await this.linkOfPassages(taken, pupil);
    if (whole.link) {
      this.page.showLink(whole.link, message('set.link.carries', { n: taken.length, of: passages.length, left }));
      return;
    }
    const byLevel = [];
    for (const level of levels) {
      const ofLevel = taken.filter((p) => p.level === level);
      if (!ofLevel.length) continue;
      const made = await this.linkOfPassages(ofLevel, pupil);
      if (!made.link) {
        this.editor.say(message('set.link.tooLong', { length: whole.length, limit: linkLimit, level: text(`set.level.${level}`) }));
        return;
      }
      byLevel.push({ level, n: ofLevel.length, link: made.link });
    }
    this.page.showLevelLinks(byLevel, message('set.link.byLevel', { length: whole.length, limit: linkLimit, n: byLevel.length, left }));
  }

  downloadSet() {
    const { files, problem } = this.gameFiles('set.cannot.zip');
    if (problem) {
      this.editor.say(problem);
      return;
    }
    const first = this.set.passages.length === 1 ? titleOf(this.set.passages[0].text) : 'passages';
    // A line beside the folder: how the terminal game plays it in the set's way.
    const howToPlay = text(`zip.howToPlay.${this.set.way}`);
    this.page.download(`${safeFileName(first)}.zip`, zipOfSet(files, { 'README.txt': `${howToPlay}\r\n` }), 'application/zip');
  }

  // Every passage as typed, in one zip, whatever the game makes of it:
  // the download a full storage offers (the game files of those the game
  // takes are in it too).
  downloadAll() {
    const names = this.set.fileNames();
    const files = this.set.passages.map((p, i) => {
      const converted = this.page.gameFileOf(p.text);
      return { name: names[i], source: p.text, game: converted.bad ? null : converted.bytes };
    });
    this.page.download('passages.zip', zipOfSet(files), 'application/zip');
  }

  // A zip's passages join the set at the end of their levels: nothing the
  // teacher has is replaced.
  async openZip(file) {
    const { name } = file;
    // Refused by its size before a byte of it is read.
    if (file.size > limits.zip) {
      this.editor.say(message('zip.tooLarge', { name, size: sizeText(limits.zip) }));
      return;
    }
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      this.editor.say(message('zip.broken', { name }));
      return;
    }
    const blank = this.set.passages.length === 1 && this.set.passages[0].text.trim() === '';
    const room = limits.passagesPerSet - (blank ? 0 : this.set.passages.length);
    const opened = passagesOfZip(bytes, (game) => this.page.shownInReadingOrder(game), Math.max(0, room));
    if (opened.problem) {
      this.editor.say(message(opened.problem, { name, ...opened.params }));
      return;
    }
    const { passages } = opened;
    // What the zip held beyond the limits, told after what was added.
    const beyond = [
      ...(opened.tooLarge.length ? [message('zip.someTooLarge', { n: opened.tooLarge.length, size: sizeText(limits.zipEntry), names: opened.tooLarge.slice(0, 5).map(shownName).join(', ') })] : []),
      ...(opened.leftOver ? [message('zip.someLeftOver', { n: opened.leftOver, limit: limits.passagesPerSet })] : []),
    ];
    const say = (shown, ...offer) => this.editor.say(beyond.length ? [shown, ...beyond] : shown, ...offer);
    // Passages the set holds already (the same zip opened again) are left
    // out, and the teacher can still add them again.
    const held = new Set(this.set.passages.map((p) => p.text));
    const fresh = passages.filter((p) => !held.has(p.text));
    const again = passages.length - fresh.length;
    const addAgain = () => {
      this.addPassages(passages.filter((p) => held.has(p.text)));
      say(message('keep.zip.addedAgain', { n: again, name }));
    };
    if (!again) {
      this.addPassages(passages);
      say(message('set.from.zip', { n: passages.length, name }));
    } else if (!fresh.length) {
      say(message('keep.zip.allHeld', { n: again, name }), 'keep.zip.addAgain', addAgain);
    } else {
      this.addPassages(fresh);
      say(message('keep.zip.someHeld', { n: fresh.length, held: again, name }), 'keep.zip.addAgain', addAgain);
    }
  }

  // Adds passages ([{level, text}], a level of null from the title) and
  // shows the first of them.
  addPassages(passages) {
    const [added] = this.set.addAll(passages);
    if (added) this.set.choose(added.id);
    this.showCurrent();
  }

  // --- worksheets: the browser's print of the sheets of the given passages
  print(passages) {
    const sheets = this.sheetsOf(passages);
    const refused = fillWorksheets($('worksheets'), sheets, this.set.way);
    if (refused.length) this.editor.say(message('sheet.refused', { titles: refused.join(', ') }));
    if (refused.length === sheets.length) return;
    document.body.classList.add('printing');
    window.print();
  }

  sheetsOf(passages) {
    return passages.map((p) => ({
      title: titleOf(p.text) || text('set.untitled'),
      check: checkPassage(this.page.module, p.text),
    }));
  }

  // The panel's interface for scripts (the browser tests).
  scriptInterface() {
    return {
      passages: () => this.set.passages.map((p) => ({ ...p })),
      fileNames: () => this.set.fileNames(),
      current: () => this.set.currentId,
      id: () => this.set.id,
      way: () => this.set.way,
      deleted: () => this.set.deleted.map((d) => ({ ...d.passage, when: d.when })),
      // Fills the print area as Print does, without the browser's dialog.
      prepareSheets: (all) => {
        const refused = fillWorksheets($('worksheets'), this.sheetsOf(all ? this.set.passages : [this.set.current]), this.set.way);
        document.body.classList.add('printing');
        return refused;
      },
    };
  }
}
