// The workshop's set of passages for a class: several passages, each with
// its own text and level, kept in the browser's storage in the order the
// game's menu shows them (by level, then as the teacher placed them). The
// game files and the zip of a set are named from here, so the game, the
// download and the zip agree on every name.
import { forget, keepJson, keepText, readJson } from './storage.js';

export const setKey = 'kestomar.workshop.set';
export const levels = [1, 2, 3]; // first readers, middle, advanced
// The ways a set is played: every word with a group is to be found (the
// game's normal play), or only the words the teacher hid (eclipse mode,
// where the words marked "&" are shown from the start).
export const ways = Object.freeze({ everyWord: 'everyWord', hiddenOnly: 'hiddenOnly' });
const deletedKept = 10; // deleted passages that can still be put back
const historyKept = 10; // earlier texts kept for each passage

// A passage's title: its first line as typed.
export function titleOf(text) {
  return (text.split('\n')[0] ?? '').trim();
}

// A file name made from a title: letters (Hebrew or Latin), digits and
// hyphens, blanks as hyphens, no more than 40 characters; "passage" for a
// title with none of them.
export function safeFileName(title) {
  const name = title
    .normalize('NFC')
    .replace(/[\u0591-\u05c7]/g, '') // niqqud and cantillation marks
    .replace(/[^\p{L}\p{N}\s-]/gu, ' ')
    .trim()
    .replace(/[\s-]+/g, '-')
    .slice(0, 40)
    .replace(/-+$/, '');
  return name || 'passage';
}

// The level a title names at its end, "(רמה א)" to "(רמה ג)", or null.
export function levelOfTitle(title) {
  const found = title.match(/\(\s*רמה\s*([אבג])\s*\)\s*$/);
  return found ? 'אבג'.indexOf(found[1]) + 1 : null;
}

function newId(kind = 'p') {
  return `${kind}${Date.now().toString(36)}${Math.random().toString(36).slice(2, 8)}`;
}

// Whether a passage's text shows a word from the start: an answer group
// holding the mark "&".
export function showsAWord(text) {
  return /\[[^\]\n]*&[^\]\n]*\]/.test(text);
}

// The way a set is played when the teacher has not chosen one: only the
// hidden words when any passage shows a word, else every word.
export function wayOf(passages, chosen = null) {
  if (Object.values(ways).includes(chosen)) return chosen;
  return passages.some((p) => showsAWord(p.text)) ? ways.hiddenOnly : ways.everyWord;
}

// The game's eclipse mode is the way that shows the words marked "&".
export function eclipseOf(way) {
  return way === ways.hiddenOnly;
}

// How the set is kept, so that two tabs of the workshop never drop each
// other's work: each passage under a key of its own with a revision that
// every save raises, the list (the set's identity, its way and the order of
// its passages) under another, the deleted passages under a third. A save
// first reads the revision kept: one newer than the last this tab saw means
// another tab wrote since, and nothing is written over it unseen.
const keyPrefix = 'kestomar.workshop.';
const indexKey = `${keyPrefix}set.index`;
const deletedKey = `${keyPrefix}set.deleted`;
const currentKey = `${keyPrefix}set.current`; // the passage chosen last, for the next visit
const passagePrefix = `${keyPrefix}passage.`;
export const passageKey = (id) => `${passagePrefix}${id}`;
// Whether a storage key is one of the set's (the storage event of another tab).
export const isSetKey = (key) => key === null || key === indexKey || key === deletedKey || key.startsWith(passagePrefix);
export const isDeletedKey = (key) => key === deletedKey;


// A passage as kept ({id, level, text, history}), or null for anything else.
function passageOf(kept) {
  if (!kept || typeof kept.text !== 'string') return null;
  return {
    id: String(kept.id || newId()),
    level: levels.includes(kept.level) ? kept.level : 1,
    text: kept.text,
    history: Array.isArray(kept.history) ? kept.history.filter((h) => h && typeof h.text === 'string') : [],
  };
}

function deletedOf(kept) {
  if (!Array.isArray(kept)) return [];
  return kept.flatMap((d) => {
    const passage = passageOf(d?.passage);
    return passage ? [{ passage, at: Number(d.at) || 0, when: Number(d.when) || 0 }] : [];
  }).slice(-deletedKept);
}

export class PassageSet {
  // Reads the kept set; a browser with none starts one from the set kept
  // under one key before, or from the text the editor kept before sets.
  constructor(storage, firstText = '') {
    this.storage = storage;
    this.passages = [];
    this.currentId = null;
    this.deleted = []; // [{passage, at, when}], the newest last, as kept
    this.keptOk = true; // whether the last save was kept
    this.id = newId('s'); // the set's identity, carried by its links and results
    this.chosenWay = null; // the way the teacher chose, or null for wayOf's
    this.seen = new Map(); // passage id: the revision kept when this tab last read or wrote it
    this.dirty = new Set(); // the passages changed here since they were kept
    this.indexRev = 0; // the list's revision as this tab last read or wrote it
    this.indexKept = null; // the list as last kept, to write it only when it changes
    this.said = []; // what saving and merging met, for the page to tell: [{kind, ...}]
    const index = readJson(indexKey, null, storage);
    if (index && Array.isArray(index.order)) {
      this.readIndex(index);
      for (const id of index.order) {
        const kept = readJson(passageKey(id), null, storage);
        const passage = passageOf(kept);
        if (!passage) continue;
        this.passages.push(passage);
        this.seen.set(passage.id, Number(kept.rev) || 0);
      }
      this.indexKept = this.indexText();
      this.currentId = readJson(currentKey, null, storage);
    } else {
      this.migrate();
    }
    this.deleted = deletedOf(readJson(deletedKey, null, storage));
    if (!this.passages.length) this.passages.push(this.made(firstText));
    for (const p of this.passages) if (!this.seen.has(p.id)) this.dirty.add(p.id);
    if (!this.passages.some((p) => p.id === this.currentId)) this.currentId = this.passages[0].id;
    this.chosenText = this.current.text; // the current passage's text when it was chosen
    this.save();
  }

  // The set kept under one key (kestomar.workshop.set), taken over and
  // removed once every passage of it is kept under its own.
  migrate() {
    const kept = readJson(setKey, null, this.storage);
    if (!kept || !Array.isArray(kept.passages)) return;
    this.passages = kept.passages.map(passageOf).filter(Boolean);
    for (const p of this.passages) this.dirty.add(p.id);
    this.currentId = kept.currentId;
    this.readIndex(kept);
    if (this.save()) {
      forget(setKey, this.storage); // else kept under both: the new keys are read first
    }
  }

  readIndex(index) {
    if (typeof index.id === 'string' && index.id) this.id = index.id;
    this.chosenWay = Object.values(ways).includes(index.way) ? index.way : null;
    this.indexRev = Number(index.rev) || 0;
  }

  indexText() {
    return JSON.stringify({ id: this.id, way: this.chosenWay, order: this.passages.map((p) => p.id) });
  }

  // Whether anything of the set is not in the storage yet.
  get unsaved() {
    return this.dirty.size > 0 || this.indexText() !== this.indexKept;
  }

  // Keeps what changed: the changed passages (each only over the revision
  // this tab saw), the passages deleted here, then the list. A passage
  // another tab changed meanwhile keeps that tab's text, and this tab's
  // goes beside it as a copy (see fork). True when all of it was kept.
  save() {
    let ok = true;
    const write = (key, value) => {
      const kept = keepText(key, value, this.storage);
      if (!kept) ok = false; // a full or forbidden storage: the page says so
      return kept;
    };
    for (const id of [...this.dirty]) {
      const passage = this.passages.find((p) => p.id === id);
      if (!passage) {
        this.dirty.delete(id);
        continue;
      }
      const kept = readJson(passageKey(id), null, this.storage);
      const keptRev = Number(kept?.rev) || 0;
      if (kept && keptRev > (this.seen.get(id) ?? 0)) {
        const theirs = passageOf(kept);
        if (theirs.text !== passage.text) {
          this.fork(passage, theirs, keptRev);
          continue; // the copy is saved in its turn
        }
      } else if (!kept && this.seen.has(id)) {
        // Deleted in another tab while changed here: it is listed again.
        this.said.push({ kind: 'cameBack', title: titleOf(passage.text) });
        this.indexKept = null;
      }
      const { history, level, text } = passage;
      if (write(passageKey(id), JSON.stringify({ id, level, text, history, rev: keptRev + 1 }))) {
        this.seen.set(id, keptRev + 1);
        this.dirty.delete(id);
      }
    }
    // The copies a fork made, in the same save.
    for (const id of [...this.dirty]) {
      const passage = this.passages.find((p) => p.id === id);
      if (passage && !this.seen.has(id)) {
        const { history, level, text } = passage;
        if (write(passageKey(id), JSON.stringify({ id, level, text, history, rev: 1 }))) {
          this.seen.set(id, 1);
          this.dirty.delete(id);
        }
      }
    }
    for (const id of [...this.seen.keys()]) {
      if (this.passages.some((p) => p.id === id)) continue;
      forget(passageKey(id), this.storage); // a storage that refuses: the list, kept without it, is what counts
      this.seen.delete(id);
    }
    if (this.indexText() !== this.indexKept) {
      const kept = readJson(indexKey, null, this.storage);
      if (kept && Array.isArray(kept.order) && (Number(kept.rev) || 0) > this.indexRev) this.mergeIndex(kept);
      const text = this.indexText();
      if (write(indexKey, JSON.stringify({ ...JSON.parse(text), rev: this.indexRev + 1 }))) {
        this.indexRev += 1;
        this.indexKept = text;
      }
    }
    if (this.currentKept !== this.currentId && write(currentKey, JSON.stringify(this.currentId))) this.currentKept = this.currentId;
    this.keptOk = ok;
    return ok;
  }

  // Another tab changed a passage that this one changed too: the passage
  // takes the other tab's text (as kept, at its revision) and this tab's
  // text becomes a new passage just after it, current here if it was.
  fork(passage, theirs, rev) {
    const copy = { ...this.made(passage.text, passage.level), history: [] };
    const wasCurrent = passage.id === this.currentId;
    Object.assign(passage, { level: theirs.level, text: theirs.text, history: theirs.history });
    this.seen.set(passage.id, rev);
    this.dirty.delete(passage.id);
    this.passages.splice(this.indexOf(passage.id) + 1, 0, copy);
    this.order();
    this.dirty.add(copy.id);
    if (wasCurrent) {
      this.currentId = copy.id;
      this.chosenText = passage.text;
    }
    this.said.push({ kind: 'forked', title: titleOf(copy.text), id: passage.id, copyId: copy.id, current: wasCurrent });
  }

  // The list as another tab kept it, with this tab's changes not kept yet:
  // its passages in its order, those new here after their neighbours here;
  // a passage it no longer lists goes here too unless changed here since.
  mergeIndex(kept) {
    const ours = this.passages;
    const byId = new Map(ours.map((p) => [p.id, p]));
    const merged = [];
    for (const id of kept.order) {
      let passage = byId.get(id);
      if (!passage) {
        const stored = readJson(passageKey(id), null, this.storage);
        passage = passageOf(stored);
        if (!passage) continue;
        this.seen.set(id, Number(stored.rev) || 0);
      }
      merged.push(passage);
    }
    const listed = new Set(merged.map((p) => p.id));
    ours.forEach((p, i) => {
      if (listed.has(p.id)) return;
      if (this.seen.has(p.id) && !this.dirty.has(p.id) && readJson(passageKey(p.id), null, this.storage) === null) {
        // deleted in the other tab, which removes its key before the list
        this.seen.delete(p.id);
        if (p.id === this.currentId) this.said.push({ kind: 'goneElsewhere', title: titleOf(p.text) });
        return;
      }
      const before = ours.slice(0, i).reverse().find((q) => merged.includes(q));
      merged.splice(before ? merged.indexOf(before) + 1 : merged.length, 0, p);
    });
    const at = this.indexOf(this.currentId);
    this.passages = merged;
    this.readIndex(kept);
    this.indexKept = JSON.stringify({ id: this.id, way: this.chosenWay, order: kept.order });
    this.order();
    if (!this.passages.length) this.passages.push(this.made(''));
    if (!this.current) {
      this.currentId = this.passages[Math.min(Math.max(at, 0), this.passages.length - 1)].id;
      this.chosenText = this.current.text;
    }
  }

  // A change another tab made to the storage (the key of its storage
  // event): merged into this set, the passage shown here taking the other
  // tab's text only when nothing was changed here since (otherwise both
  // are kept, see fork). Returns what the page tells: [{kind, ...}].
  takeChange(key) {
    if (key === null) {
      // The storage was cleared: everything here is kept again.
      this.seen.clear();
      this.indexRev = 0;
      this.indexKept = null;
      for (const p of this.passages) this.dirty.add(p.id);
    } else if (key === deletedKey) {
      this.deleted = deletedOf(readJson(deletedKey, null, this.storage));
    } else if (key === indexKey) {
      const kept = readJson(indexKey, null, this.storage);
      if (kept && Array.isArray(kept.order) && (Number(kept.rev) || 0) > this.indexRev) this.mergeIndex(kept);
    } else if (key.startsWith(passagePrefix)) {
      const id = key.slice(passagePrefix.length);
      const passage = this.passages.find((p) => p.id === id);
      const kept = readJson(key, null, this.storage);
      const rev = Number(kept?.rev) || 0;
      const theirs = passageOf(kept);
      if (passage && theirs && rev > (this.seen.get(id) ?? 0)) {
        if (this.dirty.has(id) && theirs.text !== passage.text) {
          this.fork(passage, theirs, rev);
        } else {
          Object.assign(passage, { level: theirs.level, text: theirs.text, history: theirs.history });
          this.seen.set(id, rev);
          this.dirty.delete(id);
          if (id === this.currentId) this.chosenText = passage.text;
          this.order();
        }
      }
    }
    this.save();
    return this.takeSaid();
  }

  // What the last saves and merges met, once.
  takeSaid() {
    const said = this.said;
    this.said = [];
    return said;
  }

  made(text, level = null) {
    return { id: newId(), level: level ?? levelOfTitle(titleOf(text)) ?? 1, text, history: [] };
  }

  // The way the set is played (ways), the teacher's choice or wayOf's.
  get way() {
    return wayOf(this.passages, this.chosenWay);
  }

  setWay(way) {
    if (!Object.values(ways).includes(way)) return;
    this.chosenWay = way;
    this.save();
  }

  get current() {
    return this.passages.find((p) => p.id === this.currentId);
  }

  indexOf(id) {
    return this.passages.findIndex((p) => p.id === id);
  }

  // Keeps the list in the menu's order: by level, the teacher's order within.
  order() {
    const placed = new Map(this.passages.map((p, i) => [p.id, i]));
    this.passages.sort((a, b) => a.level - b.level || placed.get(a.id) - placed.get(b.id));
  }

  setText(text) {
    this.current.text = text;
    this.dirty.add(this.currentId);
    this.save();
  }

  // Keeps an earlier text of the current passage ({text, at}, the newest
  // last), unless it is empty or the last one kept.
  remember(text) {
    const history = this.current.history;
    if (text.trim() === '' || (history.length && history.at(-1).text === text)) return;
    history.push({ text, at: Date.now() });
    if (history.length > historyKept) history.shift();
    this.dirty.add(this.currentId);
  }

  // Leaving a passage keeps the text it had when it was chosen, if it was
  // changed since: each stretch of work on it can be undone as a whole.
  leave() {
    if (this.current && this.current.text !== this.chosenText) this.remember(this.chosenText);
  }

  choose(id) {
    if (this.indexOf(id) < 0) return false;
    this.leave();
    this.currentId = id;
    this.chosenText = this.current.text;
    this.save();
    return true;
  }

  // Puts the earlier text at index back; the text it replaces is kept.
  putBack(index) {
    const earlier = this.current.history[index];
    if (!earlier) return null;
    this.current.history.splice(index, 1);
    this.remember(this.current.text);
    this.current.text = earlier.text;
    this.chosenText = earlier.text;
    this.dirty.add(this.currentId);
    this.save();
    return earlier.text;
  }

  // A new passage after the current one, at its level; it becomes current.
  add(text = '', level = null) {
    this.leave();
    const passage = this.made(text, level ?? this.current?.level ?? 1);
    this.passages.splice(this.indexOf(this.currentId) + 1, 0, passage);
    this.order();
    this.dirty.add(passage.id);
    this.currentId = passage.id;
    this.chosenText = text;
    this.save();
    return passage;
  }

  duplicate() {
    return this.add(this.current.text, this.current.level);
  }

  // The title is the passage's first line: renaming rewrites that line.
  rename(title) {
    this.remember(this.current.text);
    const lines = this.current.text.split('\n');
    lines[0] = title.replace(/[\r\n]+/g, ' ');
    this.current.text = lines.join('\n');
    this.dirty.add(this.currentId);
    this.save();
    return this.current.text;
  }

  setLevel(level) {
    if (!levels.includes(level)) return;
    this.current.level = level;
    this.dirty.add(this.currentId);
    this.order();
    this.save();
  }

  // One place up (-1) or down (+1) within its level; false at an end.
  move(step) {
    const i = this.indexOf(this.currentId);
    const j = i + step;
    if (j < 0 || j >= this.passages.length || this.passages[j].level !== this.passages[i].level) return false;
    [this.passages[i], this.passages[j]] = [this.passages[j], this.passages[i]];
    this.save();
    return true;
  }

  // Deletes the current passage; the last ten deleted are kept (in the
  // storage, for every tab and the next visit) to be put back. The set is
  // never empty: the last passage deleted leaves an empty one.
  remove() {
    const i = this.indexOf(this.currentId);
    const [passage] = this.passages.splice(i, 1);
    this.keepDeleted((list) => [...list, { passage, at: i, when: Date.now() }]);
    if (!this.passages.length) {
      this.passages.push(this.made(''));
      this.dirty.add(this.passages[0].id);
    }
    this.currentId = this.passages[Math.min(i, this.passages.length - 1)].id;
    this.chosenText = this.current.text;
    this.save();
    return passage;
  }

  // Changes the kept list of deleted passages as it stands in the storage
  // (another tab may have changed it), the last ten kept.
  keepDeleted(change) {
    const list = change(deletedOf(readJson(deletedKey, null, this.storage))).slice(-deletedKept);
    this.deleted = list;
    if (!keepJson(deletedKey, list, this.storage)) this.keptOk = false; // this tab still holds the list
  }

  // Puts a deleted passage back where it was (the last deleted when no
  // index of the list is given); it becomes current.
  restore(index = this.deleted.length - 1) {
    const entry = this.deleted[index];
    if (!entry) return null;
    const same = (d) => d.passage.id === entry.passage.id && d.when === entry.when;
    this.keepDeleted((list) => list.filter((d) => !same(d)));
    // The same passage put back in another tab is there already.
    if (this.indexOf(entry.passage.id) >= 0) entry.passage.id = newId();
    // The empty passage a last delete left in place goes again.
    if (this.passages.length === 1 && this.passages[0].text === '') this.passages.length = 0;
    this.passages.splice(Math.min(entry.at, this.passages.length), 0, entry.passage);
    this.order();
    this.dirty.add(entry.passage.id);
    this.currentId = entry.passage.id;
    this.chosenText = this.current.text;
    this.save();
    return entry.passage;
  }

  // Passages added at the end of their levels (from a file, a zip or a
  // link); returns those added.
  addAll(passages) {
    // An empty passage alone (a set never used) makes way for them.
    if (passages.length && this.passages.length === 1 && this.passages[0].text.trim() === '') this.passages.length = 0;
    const added = passages.map(({ text, level }) => this.made(text, level));
    for (const p of added) {
      this.passages.push(p);
      this.dirty.add(p.id);
    }
    this.order();
    if (!this.current) this.currentId = added[0]?.id ?? null;
    this.save();
    return added;
  }

  // Each passage's file name in the game's folder, in menu order: its
  // level, its place in the set and its title ("1-01-the-title.txt"), so
  // that the game's menu, sorted by name, lists them as the set does.
  fileNames() {
    return this.passages.map((p, i) => fileNameOf(p, i));
  }
}

export function fileNameOf(passage, index) {
  return `${passage.level}-${String(index + 1).padStart(2, '0')}-${safeFileName(titleOf(passage.text))}.txt`;
}

// The level and title a file name of a set's zip gives back.
export function levelOfFileName(name) {
  const found = name.match(/^([123])-/);
  return found ? Number(found[1]) : null;
}
