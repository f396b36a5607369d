// The workshop's set of passages for a class: several passages, each with
// its own text and level, kept in the browser's storage in the order the
// game's menu shows them (by level, then as the teacher placed them). The
// game files and the zip of a set are named from here, so the game, the
// download and the zip agree on every name.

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

export class PassageSet {
  // Reads the kept set; a browser with none starts one from the text the
  // editor kept before sets existed.
  constructor(storage, firstText = '') {
    this.storage = storage;
    this.passages = [];
    this.currentId = null;
    this.deleted = []; // [{passage, at}], the newest last
    this.keptOk = true; // whether the last save was kept
    this.id = newId('s'); // the set's identity, carried by its links and results
    this.chosenWay = null; // the way the teacher chose, or null for wayOf's
    let kept = null;
    try {
      kept = JSON.parse(storage.getItem(setKey) ?? 'null');
    } catch {
      kept = null;
    }
    if (kept && Array.isArray(kept.passages) && kept.passages.length) {
      this.passages = kept.passages
        .filter((p) => p && typeof p.text === 'string')
        .map((p) => ({
          id: String(p.id || newId()),
          level: levels.includes(p.level) ? p.level : 1,
          text: p.text,
          history: Array.isArray(p.history) ? p.history.filter((h) => h && typeof h.text === 'string') : [],
        }));
      this.currentId = kept.currentId;
      if (typeof kept.id === 'string' && kept.id) this.id = kept.id;
      this.chosenWay = Object.values(ways).includes(kept.way) ? kept.way : null;
    }
    if (!this.passages.length) this.passages.push(this.made(firstText));
    if (!this.passages.some((p) => p.id === this.currentId)) this.currentId = this.passages[0].id;
    this.chosenText = this.current.text; // the current passage's text when it was chosen
  }

  made(text, level = null) {
    return { id: newId(), level: level ?? levelOfTitle(titleOf(text)) ?? 1, text, history: [] };
  }

  save() {
    try {
      const kept = { id: this.id, way: this.chosenWay, passages: this.passages, currentId: this.currentId };
      this.storage.setItem(setKey, JSON.stringify(kept));
      this.keptOk = true;
    } catch {
      this.keptOk = false; // a full or forbidden storage: the page says so
    }
    return this.keptOk;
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
    this.save();
  }

  // Keeps an earlier text of the current passage ({text, at}, the newest
  // last), unless it is empty or the last one kept.
  remember(text) {
    const history = this.current.history;
    if (text.trim() === '' || (history.length && history.at(-1).text === text)) return;
    history.push({ text, at: Date.now() });
    if (history.length > historyKept) history.shift();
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
    this.save();
    return earlier.text;
  }

  // A new passage after the current one, at its level; it becomes current.
  add(text = '', level = null) {
    this.leave();
    const passage = this.made(text, level ?? this.current?.level ?? 1);
    this.passages.splice(this.indexOf(this.currentId) + 1, 0, passage);
    this.order();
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
    this.save();
    return this.current.text;
  }

  setLevel(level) {
    if (!levels.includes(level)) return;
    this.current.level = level;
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

  // Deletes the current passage (kept to be put back); the set is never
  // empty: the last passage deleted leaves an empty one.
  remove() {
    const i = this.indexOf(this.currentId);
    const [passage] = this.passages.splice(i, 1);
    this.deleted.push({ passage, at: i });
    if (this.deleted.length > deletedKept) this.deleted.shift();
    if (!this.passages.length) this.passages.push(this.made(''));
    this.currentId = this.passages[Math.min(i, this.passages.length - 1)].id;
    this.chosenText = this.current.text;
    this.save();
    return passage;
  }

  // Puts the last deleted passage back where it was; it becomes current.
  restore() {
    const last = this.deleted.pop();
    if (!last) return null;
    // The empty passage a last delete left in place goes again.
    if (this.passages.length === 1 && this.passages[0].text === '') this.passages.length = 0;
    this.passages.splice(Math.min(last.at, this.passages.length), 0, last.passage);
    this.order();
    this.currentId = last.passage.id;
    this.chosenText = this.current.text;
    this.save();
    return last.passage;
  }

  // Passages added at the end of their levels (from a zip or a link).
  addAll(passages) {
    // An empty passage alone (a set never used) makes way for them.
    if (this.passages.length === 1 && this.passages[0].text.trim() === '') this.passages.length = 0;
    for (const { text, level } of passages) this.passages.push(this.made(text, level));
    this.order();
    this.save();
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
