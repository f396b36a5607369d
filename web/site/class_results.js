// The workshop's Results view: result links a class sent, pasted one or many
// at a time (every link in a pasted text is read), kept in storage, shown as
// a table of pupils by passages with the share and what was bought, each
// passage named by its title and matched to the workshop's passages by the
// check of its game file. A result link is a pupil's claim, not proof.
import { download } from './download.js';
import { text } from './language.js';
import { checkText } from './packing.js';
import { ResultStore, resultLinkCodes, resultsCsv, resultsOfLink } from './results.js';

const $ = (id) => document.getElementById(id);

// The results of one pupil on one passage: their best share counts.
function better(a, b) {
  return !a || parseInt(b.player.percentage, 10) > parseInt(a.player.percentage, 10) ? b : a;
}

export class ClassResults {
  // knownPassages() gives the game files of the workshop's passages
  // ([{ title, bytes }]), to tell the results' passages by their check.
  constructor(knownPassages, store = new ResultStore('kestomar.classResults')) {
    this.knownPassages = knownPassages;
    this.store = store;
    this.rowsArePupils = true;
    this.view = $('class-results');
    this.notice = $('class-notice');
    $('results-view').addEventListener('click', () => this.toggle());
    $('class-read').addEventListener('click', () => this.readPasted());
    $('class-csv').addEventListener('click', () => this.downloadCsv());
    $('class-print').addEventListener('click', () => window.print());
    $('class-sort').addEventListener('click', () => {
      this.rowsArePupils = !this.rowsArePupils;
      this.render();
    });
    $('class-clear').addEventListener('click', () => this.clear());
  }

  toggle(open = this.view.hidden) {
    this.view.hidden = !open;
    document.body.classList.toggle('results-shown', open);
    $('results-view').setAttribute('aria-expanded', String(open));
    if (open) this.render();
  }

  say(key, params) {
    this.notice.textContent = key ? text(key, params) : '';
  }

  // Reads every result link in a text; keeps the good ones, says how many
  // were refused and why the first was.
  async read(pasted) {
    const codes = resultLinkCodes(pasted);
    if (codes.length === 0) {
      this.say('class.noLinks');
      return;
    }
    const kept = this.store.list();
    const known = new Set(kept.map((r) => r.id));
    let added = 0;
    let refused = 0;
    let why = '';
    for (const code of codes) {
      try {
        for (const r of await resultsOfLink(code)) {
          if (known.has(r.id)) continue;
          known.add(r.id);
          kept.push(r);
          added += 1;
        }
      } catch (e) {
        refused += 1;
        why ||= e.reason ? text(e.reason) : e.message;
      }
    }
    if (!this.store.save(kept)) {
      this.say('class.notKept');
    } else if (refused) {
      this.say('class.readSome', { n: added, refused, why });
    } else {
      this.say('class.read', { n: added });
    }
    this.render();
  }

  readPasted() {
    const box = $('class-paste');
    return this.read(box.value).then(() => { box.value = ''; });
  }

  clear() {
    const before = this.store.list();
    if (!before.length) return;
    this.store.save([]);
    this.render();
    this.say('class.cleared', { n: before.length });
    const undo = document.createElement('button');
    undo.type = 'button';
    undo.textContent = text('class.undo');
    undo.addEventListener('click', () => {
      this.store.save(before);
      this.render();
      this.say('class.read', { n: before.length });
    });
    this.notice.append(' ', undo);
  }

  // The passages of the results, with whether the workshop has each.
  passages(results) {
    const inWorkshop = new Map(this.knownPassages().map((p) => [checkText(p.bytes), p.title]));
    const columns = new Map();
    for (const r of results) {
      const key = `${r.check}\n${r.title}`;
      if (!columns.has(key)) columns.set(key, { key, title: r.title, known: inWorkshop.has(r.check) });
    }
    return [...columns.values()].sort((a, b) => a.title.localeCompare(b.title, 'he'));
  }

  render() {
    const results = this.store.list();
    const table = $('class-table');
    $('class-empty').hidden = results.length > 0;
    table.hidden = results.length === 0;
    $('class-csv').disabled = results.length === 0;
    if (!results.length) return;
    const passages = this.passages(results);
    const pupils = [...new Set(results.flatMap((r) => r.players.filter((p) => !p.computer).map((p) => p.name)))]
      .sort((a, b) => a.localeCompare(b, 'he'));
    const best = new Map(); // "pupil\npassage key" → the best result
    for (const r of results) {
      for (const player of r.players) {
        if (player.computer) continue;
        const at = `${player.name}\n${r.check}\n${r.title}`;
        best.set(at, better(best.get(at), { result: r, player }));
      }
    }
    const rows = this.rowsArePupils ? pupils : passages;
    const columns = this.rowsArePupils ? passages : pupils;
    const cellOf = (row, column) => {
      const [pupil, passage] = this.rowsArePupils ? [row, column] : [column, row];
      return best.get(`${pupil}\n${passage.key}`);
    };
    const heading = (item) => {
      const th = document.createElement('th');
      th.scope = 'col';
      const name = document.createElement('bdi');
      name.textContent = typeof item === 'string' ? item || text('results.noName') : item.title;
      th.append(name);
      if (typeof item !== 'string' && !item.known) {
        const note = document.createElement('small');
        note.textContent = ` ${text('class.notInWorkshop')}`;
        th.append(note);
      }
      return th;
    };
    const head = document.createElement('tr');
    const corner = document.createElement('th');
    corner.scope = 'col';
    corner.textContent = text(this.rowsArePupils ? 'class.pupil' : 'class.passage');
    head.append(corner, ...columns.map(heading));
    const body = rows.map((row) => {
      const tr = document.createElement('tr');
      const th = heading(row);
      th.scope = 'row';
      tr.append(th);
      for (const column of columns) {
        const td = document.createElement('td');
        const found = cellOf(row, column);
        if (found) {
          const p = found.player;
          td.textContent = text('class.cell', { percentage: p.percentage, words: p.boughtWords, letters: p.boughtLetters });
        }
        tr.append(td);
      }
      return tr;
    });
    $('class-sort').textContent = text(this.rowsArePupils ? 'class.byPassage' : 'class.byPupil');
    table.tHead.replaceChildren(head);
    table.tBodies[0].replaceChildren(...body);
  }

  downloadCsv() {
    download(text('class.csvName'), resultsCsv(this.store.list()), 'text/csv;charset=utf-8');
  }
}
