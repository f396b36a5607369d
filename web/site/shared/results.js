// The results of games played in this browser, and result links: what a
// pupil sends the teacher. A result holds only what the report showed: the
// names, the mode, the passage's title and the check of its file, the
// passage's word counts, each column's counters and share (with the words
// it found of the words to find, which make the share), the time the game
// took and when it ended. A result kept by an older page lacks the word
// counts and the guesses: they are told as unknown. A game of a
// set link's passage also names the set and the passage by the identities
// the teacher's set keeps (setId, passageId), and every result names this
// browser by a random identity of its own (browser), so that two pupils
// who type the same name are told apart.
import { passageViewLimit, resultLimit, resultLinkLimit } from './constants.js';
import { text as wordOf } from './language.js';
import { keepJson, keepText, pageStorage, readJson, readText } from './storage.js';
import { LinkError, checkText, packed, unpacked } from './packing.js';
import { limits } from './limits.js';
import { columnFigures, columnFiguresOf, figureValue, passageFigures, passageFiguresOf } from './report_figures.js';

const storageKey = 'kestomar.results';
const browserKey = 'kestomar.browser';
const resultVersion = 1;
const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

// This browser's identity: random, made once and kept; a browser that
// keeps nothing makes one for the page.
let browserMade = null;
export function browserId(storage = pageStorage()) {
  const kept = readText(browserKey, storage);
  if (kept && /^b[a-z0-9]{8,24}$/.test(kept)) return kept;
  browserMade ??= `b${Math.random().toString(36).slice(2, 10)}${Date.now().toString(36)}`;
  keepText(browserKey, browserMade, storage); // not kept: it holds for this page
  return browserMade;
}

// A result from what the game told the page (game.js onResult).
export function resultOf(told) {
  return {
    ...(told.setId ? { setId: told.setId, passageId: told.passageId } : {}),
    ...(told.eclipse !== undefined ? { eclipse: Boolean(told.eclipse) } : {}),
    browser: told.browser ?? browserId(),
    id: `${told.date}-${Math.random().toString(36).slice(2, 8)}`,
    date: told.date,
    seconds: told.seconds,
    mode: told.mode,
    title: told.title,
    check: told.bytes ? checkText(told.bytes) : '',
    wordsToFind: told.wordsToFind,
    totalWords: told.totalWords,
    differentWords: told.differentWords,
    exposedWords: told.exposedWords,
    learner: told.learner ?? '',
    players: told.players.map((p) => ({
      name: p.name, computer: p.computer, found: p.found, percentage: p.percentage,
      correctGuesses: p.correctGuesses, wrongGuesses: p.wrongGuesses,
      boughtWords: p.boughtWords, boughtLetters: p.boughtLetters, passageViews: p.passageViews,
    })),
  };
}

// --- kept in the browser
export class ResultStore {
  constructor(key = storageKey, storage = pageStorage()) {
    this.key = key;
    this.storage = storage;
  }

  // Newest first, at most the results a store keeps; an unreadable store
  // is empty.
  list() {
    const kept = readJson(this.key, [], this.storage);
    return Array.isArray(kept) ? kept.slice(0, limits.resultsKept).filter(isResult) : [];
  }

  // True when kept; a full or forbidden storage keeps nothing and says so.
  save(results) {
    return keepJson(this.key, results, this.storage);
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
const identity = (v) => typeof v === 'string' && /^[A-Za-z0-9_-]{1,40}$/.test(v);
// a figure an older page did not keep
const countOrNone = (v) => v === undefined || count(v);

function isPlayer(p) {
  return p && typeof p === 'object' && text(p.name, limits.name) && typeof p.computer === 'boolean' &&
    count(p.found) && text(p.percentage, 5) && /^\d{1,3}%$/.test(p.percentage) &&
    countOrNone(p.correctGuesses) && countOrNone(p.wrongGuesses) &&
    count(p.boughtWords) && count(p.boughtLetters) && count(p.passageViews);
}

export function isResult(r) {
  return r && typeof r === 'object' && text(r.id, 80) && text(r.date, 40) && !Number.isNaN(Date.parse(r.date)) &&
    count(r.seconds) && ['onePlayer', 'twoPlayers', 'againstComputer'].includes(r.mode) &&
    text(r.title, 120) && /^([0-9a-f]{8})?$/.test(r.check) && count(r.wordsToFind) &&
    countOrNone(r.totalWords) && countOrNone(r.differentWords) && countOrNone(r.exposedWords) &&
    (r.learner === undefined || text(r.learner, 120)) &&
    (r.browser === undefined || identity(r.browser)) && (r.eclipse === undefined || typeof r.eclipse === 'boolean') &&
    (r.setId === undefined || (identity(r.setId) && identity(r.passageId))) &&
    Array.isArray(r.players) && r.players.length >= 1 && r.players.length <= 2 && r.players.every(isPlayer);
}

// The share the report shows of found words: a whole percentage, halves
// away from zero, "0%" when there is nothing to find.
export function shareOf(found, wordsToFind) {
  return wordsToFind === 0 ? '0%' : `${Math.round((found * 100) / wordsToFind)}%`;
}

// What makes a well-formed result impossible as a report of the game
// ({reason, params}, the reason a message key), or null: a result link is
// a pupil's claim, and its check proves only that it was not damaged.
// A figure an older page did not keep passes the rules that name it.
export function impossibility(r) {
  for (const p of r.players) {
    const share = parseInt(p.percentage, 10);
    if (p.found > r.wordsToFind) return { reason: 'class.impossible.found', params: { found: p.found, total: r.wordsToFind } };
    if (share > 100) return { reason: 'class.impossible.share', params: { percentage: p.percentage } };
    if (p.percentage !== shareOf(p.found, r.wordsToFind)) {
      return { reason: 'class.impossible.mismatch', params: { percentage: p.percentage, found: p.found, total: r.wordsToFind } };
    }
    if (p.computer) {
      // the computer only guesses: it buys nothing and never looks at the passage
      if (p.wrongGuesses > 0 || p.boughtWords > 0 || p.boughtLetters > 0 || p.passageViews > 0) return { reason: 'class.impossible.computer' };
      continue;
    }
    // A right guess uncovers at least one word, and each word uncovered by
    // a guess counts as found. (The computer's guess of a word longer than
    // a guess may uncover nothing.)
    if (p.correctGuesses > p.found) return { reason: 'class.impossible.rightGuesses', params: { correct: p.correctGuesses, found: p.found } };
    if (p.passageViews > passageViewLimit) return { reason: 'class.impossible.views', params: { views: p.passageViews, limit: passageViewLimit } };
  }
  // a word is uncovered once, by one column's guess
  const together = r.players.reduce((sum, p) => sum + p.found, 0);
  if (together > r.wordsToFind) return { reason: 'class.impossible.foundTogether', params: { found: together, total: r.wordsToFind } };
  // the different words are counted among the words not shown from the start
  if (r.totalWords !== undefined && r.differentWords + r.exposedWords > r.totalWords) {
    return { reason: 'class.impossible.wordCounts', params: { total: r.totalWords, different: r.differentWords, exposed: r.exposedWords } };
  }
  return null;
}

// A claim with a negative count is no result at all: told by its reason.
function negativeCount(r) {
  const counts = [r.seconds, r.wordsToFind, r.totalWords, r.differentWords, r.exposedWords,
    ...r.players.flatMap((p) => [p?.found, p?.correctGuesses, p?.wrongGuesses, p?.boughtWords, p?.boughtLetters, p?.passageViews])];
  return counts.some((v) => typeof v === 'number' && v < 0);
}

// Controls, direction marks and zero-width characters: a name from a
// result shows each as U+FFFD, as a file's name does.
const hiddenInNames = /[\u0000-\u001f\u007f-\u009f\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u2069\ufeff]/g;

// A pupil's name with what would hide it or turn it around made visible:
// with no direction marks of its own it cannot turn the text around it.
export function visibleName(name) {
  return String(name).replace(hiddenInNames, '\ufffd');
}

// --- as a table for spreadsheets
// The report's figures stand between the mode and the time, under its names.
const csvHeadings = () => [
  ...['date', 'name', 'passage', 'mode'].map((c) => wordOf(`csv.${c}`)),
  ...[...passageFigures, ...columnFigures].map((name) => wordOf(`figures.${name}`)),
  ...['seconds', 'learner'].map((c) => wordOf(`csv.${c}`)),
];

// A time as spreadsheet programs read a date: local, "2027-01-02 14:05".
export function localTime(iso) {
  const d = new Date(iso);
  const two = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ${two(d.getHours())}:${two(d.getMinutes())}`;
}

function csvField(value) {
  const s = String(value);
  // A leading = + - @ would be taken for a formula by a spreadsheet, also
  // after blanks it trims or a tab it takes for a separator.
  const safe = /^[ \t\r\n]*[=+\-@]/.test(s) ? `'${s}` : s;
  return /[",\r\n]/.test(safe) ? `"${safe.replace(/"/g, '""')}"` : safe;
}

// UTF-8 with a byte-order mark, so that spreadsheet programs show the
// Hebrew; one row a player (the computer's column has none), its headings
// and mode in the page's language, its time local. In a learning platform
// the learner it named stands last.
export function resultsCsv(results) {
  const rows = [csvHeadings()];
  for (const r of results) {
    for (const p of r.players) {
      if (p.computer) continue;
      const mode = wordOf(`csv.mode.${r.mode}`) + (r.eclipse ? ` (${wordOf('csv.eclipse')})` : '');
      const figures = [...passageFiguresOf(r), ...columnFiguresOf(p)].map((f) => figureValue(f.value));
      rows.push([localTime(r.date), p.name, r.title, mode, ...figures, r.seconds, r.learner ?? '']);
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
  // the workshop opens in the language the results were sent in
  url.searchParams.set('lang', document.documentElement.lang);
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
  if (!Array.isArray(carried.results)) throw new LinkError('link.noResults');
  if (carried.results.length > limits.resultsPerLink) {
    const error = new LinkError('class.linkTooMany');
    error.params = { n: carried.results.length, limit: limits.resultsPerLink };
    throw error;
  }
  if (carried.results.some((r) => r && Array.isArray(r.players) && negativeCount(r))) throw new LinkError('class.impossible.negative');
  if (!carried.results.every(isResult)) throw new LinkError('link.noResults');
  for (const r of carried.results) {
    const impossible = impossibility(r);
    if (impossible) {
      const error = new LinkError(impossible.reason);
      error.params = impossible.params;
      throw error;
    }
  }
  return carried.results;
}

// Every result link in a text (a class's messages pasted whole).
export function resultLinkCodes(pasted) {
  return [...pasted.matchAll(/#result=([A-Za-z0-9_-]+)/g)].map((m) => m[1]);
}
