// "My results" on the game page: the games this browser kept, newest first,
// each removable (the last one removed given back by Undo); downloaded as a table, or sent to the teacher as a link
// (copied, or through the system's share sheet where there is one).
import { download } from '../shared/download.js';
import { text } from '../shared/language.js';
import { ResultStore, resultLinkOf, resultOf, resultsCsv, visibleName } from '../shared/results.js';
import { columnFiguresOf, figuresText, passageFiguresOf } from '../shared/report_figures.js';

const $ = (id) => document.getElementById(id);

export class MyResults {
  constructor(store = new ResultStore()) {
    this.store = store;
    this.panel = $('results-panel');
    this.list = $('results-list');
    this.notice = $('results-notice');
    this.linkBox = $('results-link-box');
    this.link = $('results-link');
    this.selected = new Set(); // the results ticked for sending; none: all
    $('results-csv').addEventListener('click', () => this.downloadCsv());
    $('results-send').addEventListener('click', () => this.send());
    $('results-copy').addEventListener('click', () => this.copy());
    this.undo = $('results-undo');
    this.removed = null; // the result last removed, until it is given back
    this.undo.addEventListener('click', () => this.restore());
  }

  // Keeps what a game came to; says so when the browser would not keep it.
  keep(told) {
    if (!this.store.add(resultOf(told))) this.say('results.notKept');
    if (!this.panel.hidden) this.render();
  }

  // Shows the panel open or closed (the page's state says which: its
  // buttons, the bar's and the panel's own, are the page's).
  toggle(open) {
    this.panel.hidden = !open;
    $('my-results').setAttribute('aria-expanded', String(open));
    if (open) {
      this.render();
      $('results-heading').focus();
    }
  }

  say(key, params) {
    this.notice.textContent = key ? text(key, params) : '';
  }

  render() {
    const results = this.store.list();
    this.list.replaceChildren(...results.map((r) => this.item(r)));
    $('results-empty').hidden = results.length > 0;
    $('results-csv').disabled = results.length === 0;
    $('results-send').disabled = results.length === 0;
  }

  item(r) {
    const li = document.createElement('li');
    const tick = document.createElement('input');
    tick.type = 'checkbox';
    tick.checked = this.selected.has(r.id);
    tick.setAttribute('aria-label', text('results.choose', { title: r.title }));
    tick.addEventListener('change', () => {
      if (tick.checked) this.selected.add(r.id); else this.selected.delete(r.id);
    });
    // The title and the time, then the report's figures: the passage's,
    // and a line for each column.
    const what = document.createElement('span');
    const title = document.createElement('bdi');
    title.textContent = r.title; // from a file: text, never markup
    const line = (...parts) => {
      const span = document.createElement('span');
      span.className = 'figures';
      span.append(...parts);
      return span;
    };
    const columns = r.players.map((p) => {
      const typed = p.name ? visibleName(p.name) : text('results.noName');
      const name = p.computer ? text('figures.computer') : r.learner ? `${typed} (${r.learner})` : typed;
      return line(text('figures.column', { name, figures: figuresText(columnFiguresOf(p)) }));
    });
    what.append(line(title, ` — ${new Date(r.date).toLocaleString(document.documentElement.lang)}`),
      line(figuresText(passageFiguresOf(r))), ...columns);
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = text('results.remove');
    remove.setAttribute('aria-label', text('results.removeOne', { title: r.title }));
    remove.addEventListener('click', () => {
      this.selected.delete(r.id);
      if (!this.store.remove(r.id)) {
        this.say('results.notKept');
      } else {
        this.removed = r;
        this.say('results.removed', { title: r.title });
        this.undo.hidden = false;
      }
      this.render();
      this.undo.focus(); // the removed row's button is gone: the focus stays by it
    });
    li.append(tick, what, remove);
    return li;
  }

  // The result last removed, kept again in its place (newest first).
  restore() {
    const r = this.removed;
    if (!r) return;
    this.removed = null;
    this.undo.hidden = true;
    if (this.store.add(r)) this.say('results.restored', { title: r.title }); else this.say('results.notKept');
    this.render();
    $('results-heading').focus();
  }

  chosen() {
    const all = this.store.list();
    const ticked = all.filter((r) => this.selected.has(r.id));
    return ticked.length ? ticked : all;
  }

  downloadCsv() {
    download(text('results.csvName'), resultsCsv(this.store.list()), 'text/csv;charset=utf-8');
  }

  async send() {
    const results = this.chosen();
    const link = await resultLinkOf(results);
    this.link.value = link;
    this.linkBox.hidden = false;
    this.say('results.linkMade', { n: results.length });
    if (navigator.share) {
      try {
        await navigator.share({ title: text('results.shareTitle'), url: link });
      } catch {
        // the share sheet was closed: the link stays to be copied
      }
    }
  }

  async copy() {
    try {
      await navigator.clipboard.writeText(this.link.value);
      this.say('results.copied');
    } catch {
      this.link.select();
      this.say('results.copyByHand');
    }
  }
}
