// The workshop's Results view: result links a class sent, pasted one or many
// at a time (every link in a pasted text is read), kept in storage, shown as
// a table of pupils by passages with the report's figures of each pupil's
// best game on a passage (the passage's word counts and the pupil's), each
// passage named by the identities the set keeps for it (a result of a set
// link's game) or else by its title and the check of its game file, so
// that a passage edited since keeps its results, told as changed. Each
// pupil is a name typed and the browser that played: two pupils of one
// name are two rows. A result link is a pupil's claim, not proof: values
// no game can report are refused with the reason.
import { download } from '../shared/download.js';
import { text } from '../shared/language.js';
import { checkText } from '../shared/packing.js';
import { limits } from '../shared/limits.js';
import { ResultStore, resultLinkCodes, resultsCsv, resultsOfLink, visibleName } from '../shared/results.js';
import { columnFiguresOf, figuresText, passageFiguresOf } from '../shared/report_figures.js';

const $ = (id) => document.getElementById(id);
const collator = new Intl.Collator('he');

// What a result says, apart from the mark of a conflict: two results of one
// identity that say the same are one result read twice.
function contentOf(r) {
  const { conflict, ...said } = r;
  return JSON.stringify(said);
}

// The results of one pupil on one passage: their best share counts.
function better(a, b) {
  return !a || parseInt(b.player.percentage, 10) > parseInt(a.player.percentage, 10) ? b : a;
}

export class ClassResults {
  // knownPassages() gives the workshop's passages with their set's and
  // their own identity and their game files ([{ setId, id, title, bytes }]).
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
    // What part of a large table is drawn.
    this.part = document.createElement('p');
    this.part.id = 'class-part';
    this.part.hidden = true;
    $('class-table').before(this.part);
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

  // Reads every result link in a text; keeps the good ones up to the
  // table's limit, says how many were refused and why the first was. A
  // result of an identity already kept that says something else is kept
  // too, marked as a conflict: an identity never displaces another result.
  async read(pasted) {
    const codes = resultLinkCodes(pasted);
    if (codes.length === 0) {
      this.say('class.noLinks');
      return;
    }
    const kept = this.store.list();
    const known = new Map(); // identity → what its results say
    for (const r of kept) known.set(r.id, [...(known.get(r.id) ?? []), contentOf(r)]);
    let added = 0;
    let refused = 0;
    let conflicts = 0;
    let notAdded = 0;
    let why = '';
    for (const code of codes) {
      try {
        for (const r of await resultsOfLink(code)) {
          const said = contentOf(r);
          const before = known.get(r.id);
          if (before?.includes(said)) continue;
          if (kept.length >= limits.resultsKept) {
            notAdded += 1;
            continue;
          }
          const { conflict, ...result } = r;
          if (before) conflicts += 1;
          known.set(r.id, [...(before ?? []), said]);
          kept.push(before ? { ...result, conflict: true } : result);
          added += 1;
        }
      } catch (e) {
        refused += 1;
        why ||= e.reason ? text(e.reason, e.params) : e.message;
      }
    }
    const also = [
      ...(conflicts ? [text('class.conflicts', { n: conflicts })] : []),
      ...(notAdded ? [text('class.keptFull', { n: notAdded, limit: limits.resultsKept })] : []),
    ];
    if (!this.store.save(kept)) {
      this.say('class.notKept');
    } else if (refused) {
      this.say('class.readSome', { n: added, refused, why });
    } else {
      this.say('class.read', { n: added });
    }
    if (also.length) this.notice.append(' ', also.join(' '));
    this.render();
  }

  // A result link that came with the page or through its address: its
  // results are added only when the teacher says so.
  offer(address) {
    this.toggle(true);
    this.say('class.offer');
    const answer = (key, then) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = text(key);
      button.addEventListener('click', then);
      return button;
    };
    this.notice.append(' ', answer('class.offer.add', () => this.read(address)), ' ',
      answer('class.offer.leave', () => this.say('class.offer.left')));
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

  // The passages of the results, each with whether the workshop has it and
  // whether it was changed since (its check is not the results').
  passages(results) {
    const known = this.knownPassages();
    const byId = new Map(known.map((p) => [`${p.setId}/${p.id}`, p]));
    const byCheck = new Map(known.map((p) => [checkText(p.bytes), p]));
    const columns = new Map();
    for (const r of results) {
      const key = columnOf(r);
      if (columns.has(key)) {
        const column = columns.get(key);
        column.changed ||= Boolean(column.passage) && r.check !== column.check;
        continue;
      }
      const passage = r.setId ? byId.get(key) : byCheck.get(r.check);
      const check = passage ? checkText(passage.bytes) : r.check;
      columns.set(key, { key, title: passage ? passage.title : r.title, known: Boolean(passage), passage, check, changed: Boolean(passage) && r.check !== check });
    }
    return [...columns.values()].sort((a, b) => collator.compare(a.title, b.title));
  }

  // The pupils of the results: a name typed and the browser it was typed
  // in; a name that two browsers typed is told apart by a number after it.
  pupils(results) {
    const keys = new Map();
    for (const r of results) {
      for (const p of r.players) if (!p.computer && !keys.has(pupilOf(r, p))) keys.set(pupilOf(r, p), p.name);
    }
    const seen = new Map();
    return [...keys.entries()].map(([key, name]) => {
      const n = (seen.get(name) ?? 0) + 1;
      seen.set(name, n);
      const typed = name ? visibleName(name) : text('results.noName');
      return { key, name, label: n === 1 ? typed : text('class.samePupilName', { name: typed, n }) };
    }).sort((a, b) => collator.compare(a.name, b.name) || collator.compare(a.label, b.label));
  }

  render() {
    const results = this.store.list();
    const table = $('class-table');
    $('class-empty').hidden = results.length > 0;
    table.hidden = results.length === 0;
    $('class-csv').disabled = results.length === 0;
    this.part.hidden = true;
    if (!results.length) return;
    const passages = this.passages(results);
    const pupils = this.pupils(results);
    const best = new Map(); // "pupil\npassage key" → the best result
    const disputed = new Set(results.filter((r) => r.conflict).map((r) => r.id));
    const conflicted = new Set(); // the cells a result of a disputed identity is in
    for (const r of results) {
      for (const player of r.players) {
        if (player.computer) continue;
        const at = `${pupilOf(r, player)}\n${columnOf(r)}`;
        best.set(at, better(best.get(at), { result: r, player }));
        if (disputed.has(r.id)) conflicted.add(at);
      }
    }
    // A table of any size is drawn within a frame or two: as many rows and
    // columns as that allows, the rest told and in the CSV.
    const allRows = this.rowsArePupils ? pupils : passages;
    const allColumns = this.rowsArePupils ? passages : pupils;
    const rows = allRows.slice(0, limits.tableRows);
    const columns = allColumns.slice(0, limits.tableColumns);
    const { part } = this;
    part.hidden = rows.length === allRows.length && columns.length === allColumns.length;
    part.textContent = part.hidden ? '' : text('class.partShown', { rows: rows.length, allRows: allRows.length, columns: columns.length, allColumns: allColumns.length });
    const cellOf = (row, column) => {
      const [pupil, passage] = this.rowsArePupils ? [row, column] : [column, row];
      const at = `${pupil.key}\n${passage.key}`;
      return best.has(at) ? { ...best.get(at), conflict: conflicted.has(at) } : undefined;
    };
    const heading = (item) => {
      const th = document.createElement('th');
      th.scope = 'col';
      const name = document.createElement('bdi');
      const isPupil = item.label !== undefined;
      name.textContent = isPupil ? item.label : item.title;
      th.append(name);
      if (!isPupil && (!item.known || item.changed)) {
        const note = document.createElement('small');
        note.className = item.known ? 'changed' : 'unknown';
        note.textContent = ` ${text(item.known ? 'class.changedSince' : 'class.notInWorkshop')}`;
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
          // the report's figures of the pupil's best game: the passage's, then the pupil's
          const line = (figures) => {
            const span = document.createElement('span');
            span.className = 'figures';
            span.textContent = figuresText(figures);
            return span;
          };
          td.append(line(passageFiguresOf(found.result)), line(columnFiguresOf(found.player)));
          if (found.conflict) {
            const mark = document.createElement('small');
            mark.className = 'conflict';
            mark.textContent = ` (${text('class.conflictMark')})`;
            td.append(mark);
          }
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

// A result's column: the set's passage it names, else its file's check and title.
function columnOf(r) {
  return r.setId ? `${r.setId}/${r.passageId}` : `${r.check}\n${r.title}`;
}

// A result's pupil: the browser that played and the name typed.
function pupilOf(r, player) {
  return `${r.browser ?? ''}\n${player.name}`;
}
