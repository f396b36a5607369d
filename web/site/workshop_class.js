// The workshop's panel for a class: the list of passages (each with its own
// text and level; new, duplicate, rename, reorder, delete and put back),
// playing the whole set as the game's menu, sharing it as one link,
// downloading it as a zip and opening such a zip, and printing worksheets.
// Titles reach the page only as text nodes.
import { checkPassage } from './core.js';
import { fillPage, message, onLanguage, text } from './language.js';
import { unplaceable } from './passages.js';
import { linkLimit, setLinkOf } from './workshop_links.js';
import { fillWorksheets } from './workshop_print.js';
import { PassageSet, safeFileName, setKey, titleOf } from './workshop_set.js';
import { passagesOfZip, zipOfSet } from './workshop_zip.js';

const $ = (id) => document.getElementById(id);

function storage() {
  try {
    return window.localStorage;
  } catch {
    // Storage refused: a set that lives as long as the page.
    const kept = new Map();
    return { getItem: (k) => kept.get(k) ?? null, setItem: (k, v) => kept.set(k, String(v)) };
  }
}

function timeOf(at) {
  return new Date(at).toLocaleString(document.documentElement.lang || undefined, { dateStyle: 'short', timeStyle: 'short' });
}

export class ClassPanel {
  // page: { editor, module, gameFileOf(text), download(name, bytes, type),
  //         playFiles(files), shownInReadingOrder(bytes) }
  constructor(page) {
    this.page = page;
    this.editor = page.editor;
    this.set = new PassageSet(storage(), this.editor.text);
    this.list = $('passage-list');
    fillPage($('passages'));
    fillPage($('preview-mode'));
    if (this.editor.text !== this.set.current.text) this.editor.showText(this.set.current.text);
    this.editor.changed = (typed) => {
      if (typed === this.set.current.text) return;
      this.set.setText(typed);
      this.render();
      if (!this.set.keptOk) this.editor.say(message('set.not.kept'));
    };
    this.listen();
    // Another tab of the workshop that changes the set is told of here, and
    // the teacher chooses which set to keep: neither is lost unasked.
    window.addEventListener('storage', (event) => {
      if (event.key === setKey && event.newValue !== null && this.differsBeyondText(event.newValue)) this.otherTabChanged();
    });
    onLanguage(() => this.render());
    this.render();
  }

  // Whether another tab's set differs from this one in more than the text
  // of the passage shown here, which the editor itself tells of.
  differsBeyondText(kept) {
    let other;
    try {
      other = JSON.parse(kept);
    } catch {
      return false;
    }
    const theirs = Array.isArray(other?.passages) ? other.passages : [];
    const ours = this.set.passages;
    if (theirs.length !== ours.length) return true;
    return ours.some((p, i) => {
      const q = theirs[i] || {};
      return q.id !== p.id || q.level !== p.level || (p.id !== this.set.currentId && q.text !== p.text);
    });
  }

  otherTabChanged() {
    this.editor.say(message('tabs.setChanged'), 'tabs.takeSet', () => {
      this.set = new PassageSet(storage(), this.editor.text);
      this.editor.showText(this.set.current.text);
      this.render();
      this.editor.say(message('tabs.setTaken'));
    }, 'tabs.keepSet', () => {
      this.set.save();
      this.editor.say(null);
    });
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
    $('passage-level').value = String(this.set.current.level);
    const i = this.set.indexOf(this.set.currentId);
    const sameLevel = (j) => this.set.passages[j] && this.set.passages[j].level === this.set.current.level;
    $('passage-up').disabled = !sameLevel(i - 1);
    $('passage-down').disabled = !sameLevel(i + 1);
    this.renderHistory();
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
        const back = this.set.restore();
        if (!back) return;
        this.showCurrent();
        this.editor.say(message('set.restored', { title: titleOf(back.text) || text('set.untitled') }));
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

    const renameBox = $('rename-box');
    const field = $('rename-title');
    $('passage-rename').addEventListener('click', () => {
      renameBox.hidden = false;
      field.value = titleOf(this.set.current.text);
      field.focus();
      field.select();
    });
    const rename = () => {
      renameBox.hidden = true;
      this.editor.showText(this.set.rename(field.value.trim()));
      this.render();
    };
    $('rename-done').addEventListener('click', rename);
    field.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') rename();
      else if (event.key === 'Escape') renameBox.hidden = true;
    });

    // The board as eclipse mode shows it: the "&" words, and one category.
    const eclipse = () => {
      $('preview-category').disabled = !$('preview-eclipse').checked;
      this.editor.eclipseShown = $('preview-eclipse').checked ? Number($('preview-category').value) : -1;
      this.editor.update();
    };
    $('preview-eclipse').addEventListener('change', eclipse);
    $('preview-category').addEventListener('change', eclipse);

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
    this.page.playFiles(files.map(({ name, game }) => ({ name, bytes: game })));
  }

  // The set as one link while it fits; otherwise how many of its passages
  // would, and the zip instead.
  async shareSet() {
    const pupil = $('for-pupils').checked;
    const link = await setLinkOf(this.set.passages, { pupil });
    if (link.length <= linkLimit) {
      this.page.showLink(link, message('set.link.made', { n: this.set.passages.length }));
      return;
    }
    let fit = 0;
    for (let n = this.set.passages.length - 1; n >= 1; --n) {
      if ((await setLinkOf(this.set.passages.slice(0, n), { pupil })).length <= linkLimit) {
        fit = n;
        break;
      }
    }
    this.page.hideLink();
    this.editor.say(fit
      ? message('set.link.long', { n: fit, length: link.length, limit: linkLimit })
      : message('set.link.none', { length: link.length, limit: linkLimit }));
  }

  downloadSet() {
    const { files, problem } = this.gameFiles('set.cannot.zip');
    if (problem) {
      this.editor.say(problem);
      return;
    }
    const first = this.set.passages.length === 1 ? titleOf(this.set.passages[0].text) : 'passages';
    this.page.download(`${safeFileName(first)}.zip`, zipOfSet(files), 'application/zip');
  }

  // A zip's passages join the set at the end of their levels: nothing the
  // teacher has is replaced.
  async openZip(file) {
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      this.editor.say(message('zip.broken', { name: file.name }));
      return;
    }
    const { passages, problem } = passagesOfZip(bytes, (game) => this.page.shownInReadingOrder(game));
    if (problem) {
      this.editor.say(message(problem, { name: file.name }));
      return;
    }
    this.addPassages(passages);
    this.editor.say(message('set.from.zip', { n: passages.length, name: file.name }));
  }

  // Adds passages ([{level, text}]) and shows the first of them.
  addPassages(passages) {
    const before = new Set(this.set.passages.map((p) => p.id));
    this.set.addAll(passages);
    const added = this.set.passages.find((p) => !before.has(p.id));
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
      // Fills the print area as Print does, without the browser's dialog.
      prepareSheets: (all) => {
        const refused = fillWorksheets($('worksheets'), this.sheetsOf(all ? this.set.passages : [this.set.current]), this.set.way);
        document.body.classList.add('printing');
        return refused;
      },
    };
  }
}
