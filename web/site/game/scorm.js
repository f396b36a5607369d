// The page inside a learning platform (SCORM 1.2): the platform's API is
// found the standard way, in a parent or opener window, and the session is
// opened. The grade the platform keeps is the set's, not a game's: each
// passage counts with the best share of its finished games (0 while not
// played), the set's score is their average, and the set is completed
// once every passage has had a finished game. The bests go into the
// session's suspend data, so that the next session of the attempt goes on
// from them. Outside a platform nothing here runs.
import { checkText } from '../shared/packing.js';

const searchDepth = 10; // windows above this one that are looked in
export const suspendLimit = 4096; // characters of cmi.suspend_data a platform must keep
const suspendVersion = 1;

function apiIn(start) {
  let win = start;
  for (let i = 0; win && i <= searchDepth; i += 1) {
    try {
      if (win.API && typeof win.API.LMSInitialize === 'function') return win.API;
    } catch {
      return null; // a window of another origin: its API is not ours to use
    }
    if (!win.parent || win.parent === win) break;
    win = win.parent;
  }
  return null;
}

// "0001:05:09.25": hours, minutes within the hour and seconds with their
// hundredths, as SCORM 1.2 writes a span (at most 9999 hours).
export function sessionTime(seconds) {
  const most = 9999 * 3600 + 59 * 60 + 59.99;
  const hundredths = Math.round(Math.min(Math.max(0, Number(seconds) || 0), most) * 100);
  const h = Math.floor(hundredths / 360000);
  const m = Math.floor((hundredths % 360000) / 6000);
  const s = Math.floor((hundredths % 6000) / 100);
  const two = (n) => String(n).padStart(2, '0');
  return `${String(h).padStart(4, '0')}:${two(m)}:${two(s)}.${two(hundredths % 100)}`;
}

// The share of one game, 0 to 100, as its report shows it: the first
// player who is not the computer.
export function shareOf(result) {
  const player = result.players.find((p) => !p.computer) ?? result.players[0];
  const share = parseInt(player.percentage, 10);
  return Number.isFinite(share) ? Math.min(100, Math.max(0, share)) : 0;
}

// The set's score, 0 to 100: the average of every passage's best, a
// passage not yet played counting 0.
export function setScore(passages, bests) {
  if (!passages.length) return 0;
  const sum = passages.reduce((total, p) => total + (bests.get(p.id) ?? 0), 0);
  return Math.round(sum / passages.length);
}

export function setDone(passages, bests) {
  return passages.length > 0 && passages.every((p) => bests.has(p.id));
}

// The bests as suspend data: compact JSON, {"v":1,"b":{"id":share,…}}; a
// set too large for the platform's limit keeps the bests that fit.
export function suspendDataOf(passages, bests) {
  const kept = {};
  let data = JSON.stringify({ v: suspendVersion, b: kept });
  for (const p of passages) {
    if (!bests.has(p.id)) continue;
    kept[p.id] = bests.get(p.id);
    const longer = JSON.stringify({ v: suspendVersion, b: kept });
    if (longer.length > suspendLimit) {
      delete kept[p.id];
      break;
    }
    data = longer;
  }
  return data;
}

// The bests suspend data holds for the set's passages; anything else in it
// (another set's passages, values that are no shares, damaged text) is
// passed over.
export function bestsOfSuspendData(data, passages) {
  const bests = new Map();
  let kept;
  try {
    kept = JSON.parse(data);
  } catch {
    return bests;
  }
  if (!kept || kept.v !== suspendVersion || !kept.b || typeof kept.b !== 'object') return bests;
  for (const p of passages) {
    const share = Object.hasOwn(kept.b, p.id) ? kept.b[p.id] : undefined;
    if (Number.isInteger(share) && share >= 0 && share <= 100) bests.set(p.id, share);
  }
  return bests;
}

// The passage of the set a game was played on: by the passage's identity
// when the run knows it, else by the check of the file played (among
// passages of one text, the one of the same file name).
export function passageOf(passages, result) {
  if (typeof result.passageId === 'string') {
    const named = passages.find((p) => p.id === result.passageId);
    if (named) return named;
  }
  if (!result.bytes) return null;
  const check = checkText(result.bytes);
  const same = passages.filter((p) => p.check === check);
  const file = typeof result.path === 'string' ? result.path.split('/').pop() : '';
  return same.find((p) => p.file === file) ?? same[0] ?? null;
}

export class LearningPlatform {
  // The platform the page runs in, or null.
  static find(win = window) {
    let api = apiIn(win);
    try {
      if (!api && win.opener) api = apiIn(win.opener);
    } catch {
      api = null;
    }
    return api ? new LearningPlatform(api) : null;
  }

  constructor(api, now = () => Date.now()) {
    this.api = api;
    this.now = now;
    this.passages = []; // the set's: [{ id, file, check }]
    this.bests = new Map(); // passage id → best share
    this.open = String(api.LMSInitialize('')) === 'true';
    this.openedAt = now();
    // "Cohen, Dana" as platforms keep it.
    this.learnerName = this.open ? String(api.LMSGetValue('cmi.core.student_name') || '') : '';
    if (this.open) window.addEventListener('pagehide', () => this.finish(), { once: true });
  }

  put(name, value) {
    this.api.LMSSetValue(name, String(value));
  }

  // The set the package plays. A session that goes on from an earlier one
  // ("resume", or "" for a later session of the same attempt) takes its
  // bests back; a new attempt ("ab-initio") starts from none. From here on
  // the platform knows the set is under way.
  follow(passages) {
    if (!this.open) return;
    this.passages = passages;
    const entry = String(this.api.LMSGetValue('cmi.core.entry') || '');
    this.bests = entry === 'ab-initio' ? new Map() : bestsOfSuspendData(String(this.api.LMSGetValue('cmi.suspend_data') || ''), passages);
    this.record();
  }

  // One finished game: a game quit at once counts with its share like any
  // other, and raises its passage's best only if higher.
  report(result) {
    if (!this.open) return;
    const passage = passageOf(this.passages, result);
    if (!passage) return; // a game on passages of the pupil's own, not the set's
    const share = shareOf(result);
    if (!this.bests.has(passage.id) || this.bests.get(passage.id) < share) this.bests.set(passage.id, share);
    this.record();
  }

  // What the platform keeps of the set so far, then committed.
  record() {
    const done = setDone(this.passages, this.bests);
    if (this.bests.size) {
      this.put('cmi.core.score.raw', setScore(this.passages, this.bests));
      this.put('cmi.core.score.min', 0);
      this.put('cmi.core.score.max', 100);
    }
    this.put('cmi.core.lesson_status', done ? 'completed' : 'incomplete');
    this.put('cmi.suspend_data', suspendDataOf(this.passages, this.bests));
    this.put('cmi.core.exit', done ? '' : 'suspend');
    this.put('cmi.core.session_time', sessionTime((this.now() - this.openedAt) / 1000));
    this.api.LMSCommit('');
  }

  finish() {
    if (!this.open) return;
    this.put('cmi.core.exit', setDone(this.passages, this.bests) ? '' : 'suspend');
    this.put('cmi.core.session_time', sessionTime((this.now() - this.openedAt) / 1000));
    this.api.LMSCommit('');
    this.open = false;
    this.api.LMSFinish('');
  }
}
