// The results of games played in this browser, and result links: what a
// pupil sends the teacher. A result holds only what the report showed: the
// names, the mode, the passage's title and the check of its file, each
// column's words found of words to find with the share, what was bought,
// the passage views, the time the game took and when it ended.
import { LinkError, checkText, packed, unpacked } from './packing.js';

const storageKey = 'kestomar.results';
const resultVersion = 1;
const resultLimit = 65536; // bytes a result link may unpack to
const resultLinkLimit = 32000; // characters of the longest result link worth reading
const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

// A result from what the game told the page (game.js onResult).
export function resultOf(told) {
  return {
    id: `${told.date}-${Math.random().toString(36).slice(2, 8)}`,
    date: told.date,
    seconds: told.seconds,
    mode: told.mode,
    title: told.title,
    check: told.bytes ? checkText(told.bytes) : '',
    wordsToFind: told.wordsToFind,
    learner: told.learner ?? '',
    players: told.players.map((p) => ({
      name: p.name, computer: p.computer, found: p.found, percentage: p.percentage,
      boughtWords: p.boughtWords, boughtLetters: p.boughtLetters, passageViews: p.passageViews,
    })),
  };
}

// --- kept in the browser
export class ResultStore {
  constructor(key = storageKey, storage = globalThis.localStorage) {
    this.key = key;
    this.storage = storage;
  }

  // Newest first; an unreadable store is empty.
  list() {
    try {
      const kept = JSON.parse(this.storage.getItem(this.key) ?? '[]');
      return Array.isArray(kept) ? kept.filter(isResult) : [];
    } catch {
      return [];
    }
  }

  // True when kept; a full or forbidden storage keeps nothing and says so.
  save(results) {
    try {
      this.storage.setItem(this.key, JSON.stringify(results));
      return true;
    } catch {
      return false;
    }
  }

  add(result) {
    const all = this.list().filter((r) => r.id !== result.id);
    return this.save([result, ...all].sort(newestFirst));
  }

  remove(id) {
    return this.save(this.list().filter((r) => r.id !== id));
  }
}

function newestFirst(a, b) {
  return a.date < b.date ? 1 : a.date > b.date ? -1 : 0;
}

// --- checking what comes from a link or from storage: plain values only
const text = (v, most = 200) => typeof v === 'string' && v.length <= most;
const count = (v) => Number.isInteger(v) && v >= 0 && v <= 100000;

function isPlayer(p) {
  return p && typeof p === 'object' && text(p.name, 40) && typeof p.computer === 'boolean' &&
    count(p.found) && text(p.percentage, 5) && /^\d{1,3}%$/.test(p.percentage) &&
    count(p.boughtWords) && count(p.boughtLetters) && count(p.passageViews);
}

export function isResult(r) {
  return r && typeof r === 'object' && text(r.id, 80) && text(r.date, 40) && !Number.isNaN(Date.parse(r.date)) &&
    count(r.seconds) && ['onePlayer', 'twoPlayers', 'againstComputer'].includes(r.mode) &&
    text(r.title, 120) && /^([0-9a-f]{8})?$/.test(r.check) && count(r.wordsToFind) &&
    (r.learner === undefined || text(r.learner, 120)) &&
    Array.isArray(r.players) && r.players.length >= 1 && r.players.length <= 2 && r.players.every(isPlayer);
}

// --- as a table for spreadsheets
const csvColumns = ['date', 'name', 'passage', 'mode', 'found', 'wordsToFind', 'percentage', 'boughtWords', 'boughtLetters', 'passageViews', 'seconds', 'learner'];

function csvField(value) {
  const s = String(value);
  // A leading = + - @ would be taken for a formula by a spreadsheet.
  const safe = /^[=+\-@]/.test(s) ? `'${s}` : s;
  return /[",\r\n]/.test(safe) ? `"${safe.replace(/"/g, '""')}"` : safe;
}

// UTF-8 with a byte-order mark, so that spreadsheet programs show the
// Hebrew; one row a player (the computer's column has none). In a learning
// platform the learner it named stands last.
export function resultsCsv(results, headings = csvColumns) {
  const rows = [headings];
  for (const r of results) {
    for (const p of r.players) {
      if (p.computer) continue;
      rows.push([r.date, p.name, r.title, r.mode, p.found, r.wordsToFind, p.percentage, p.boughtWords, p.boughtLetters, p.passageViews, r.seconds, r.learner ?? '']);
    }
  }
  const body = rows.map((row) => row.map(csvField).join(',')).join('\r\n');
  return new Uint8Array([0xef, 0xbb, 0xbf, ...encoder.encode(`${body}\r\n`)]);
}

// --- result links: "workshop.html#result=" and the results packed with
// their check, behind a version.
export async function resultLinkOf(results) {
  const payload = encoder.encode(JSON.stringify({ v: resultVersion, results }));
  const url = new URL('workshop.html', location.href);
  url.search = '';
  url.hash = `result=${await packed(payload)}`;
  return url.href;
}

// The results of one link's code; throws a LinkError with what is wrong.
export async function resultsOfLink(code) {
  const bytes = await unpacked(code, resultLimit, resultLinkLimit);
  let carried;
  try {
    carried = JSON.parse(strictUtf8.decode(bytes));
  } catch {
    throw new LinkError('link.noResults');
  }
  if (!carried || carried.v !== resultVersion) throw new LinkError('link.otherVersion');
  if (!Array.isArray(carried.results) || !carried.results.every(isResult)) throw new LinkError('link.noResults');
  return carried.results;
}

// Every result link in a text (a class's messages pasted whole).
export function resultLinkCodes(pasted) {
  return [...pasted.matchAll(/#result=([A-Za-z0-9_-]+)/g)].map((m) => m[1]);
}
