// A set of passages as one zip file: TEXT/, the terminal edition's passage
// folder (the game files, as kestomar-text convert writes them), and
// sources/, the same passages as typed (UTF-8), under the same names.
// Opening such a zip takes each passage's source when it is there, and its
// game file in reading order otherwise. The zip is made by fflate; it is
// read here, entry by entry, each inflated through a cap that stops at the
// entry limit whatever sizes the zip states, so that no zip costs more than
// its limits.
import { Inflate, zipSync } from '../shared/fflate.js';
import { limits, sizeText } from '../shared/limits.js';
import { withLineFeeds } from '../shared/core.js';
import { levelOfFileName } from '../shared/passage_set.js';

const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });
const latin1 = new TextDecoder('latin1');

// A zip refused by one of its limits or by its form: reason is a message
// key, params its figures.
export class ZipRefusal extends Error {
  constructor(reason, params = {}) {
    super(reason);
    this.reason = reason;
    this.params = params;
  }
}

// files: [{name, source (text), game (bytes, or null for a passage the
// game refuses: its source alone)}]; besides: {name: text} of notes beside
// the folders.
export function zipOfSet(files, besides = {}) {
  const entries = {};
  for (const [name, note] of Object.entries(besides)) entries[name] = encoder.encode(note);
  for (const { name, source, game } of files) {
    if (game) entries[`TEXT/${name}`] = game;
    entries[`sources/${name}`] = encoder.encode(source);
  }
  return zipSync(entries, { level: 6 });
}

const u16 = (b, at) => b[at] | (b[at + 1] << 8);
const u32 = (b, at) => (b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24)) >>> 0;

// The entries the zip's central directory lists: [{name, method, flags,
// compressed, at}], at the offset of its local header. Throws a
// ZipRefusal for a zip over its limits or not a zip at all.
export function zipEntries(bytes) {
  if (bytes.length > limits.zip) throw new ZipRefusal('zip.tooLarge', { size: sizeText(limits.zip) });
  // The end record, searched from the end over the longest comment there
  // can be.
  let end = -1;
  for (let at = bytes.length - 22; at >= Math.max(0, bytes.length - 22 - 65535); --at) {
    if (u32(bytes, at) === 0x06054b50) {
      end = at;
      break;
    }
  }
  if (end < 0) throw new ZipRefusal('zip.broken');
  const count = u16(bytes, end + 10);
  const start = u32(bytes, end + 16);
  if (count === 0xffff || start === 0xffffffff) throw new ZipRefusal('zip.broken'); // ZIP64: no set is that big
  if (count > limits.zipEntries) throw new ZipRefusal('zip.tooManyEntries', { n: count, limit: limits.zipEntries });
  const entries = [];
  let at = start;
  for (let i = 0; i < count; ++i) {
    if (at + 46 > bytes.length || u32(bytes, at) !== 0x02014b50) throw new ZipRefusal('zip.broken');
    const nameLength = u16(bytes, at + 28);
    const next = at + 46 + nameLength + u16(bytes, at + 30) + u16(bytes, at + 32);
    if (next > bytes.length) throw new ZipRefusal('zip.broken');
    entries.push({
      flags: u16(bytes, at + 8),
      method: u16(bytes, at + 10),
      compressed: u32(bytes, at + 20),
      at: u32(bytes, at + 42),
      name: latin1.decode(bytes.subarray(at + 46, at + 46 + nameLength)),
    });
    at = next;
  }
  return entries;
}

// An entry's bytes, at most limits.zipEntry of them: null for an entry
// larger than that (as it inflates, not as the zip says), for one that is
// locked or packed in a way a set's zip never is. Throws a ZipRefusal for
// a zip whose entry lies outside it or does not inflate.
export function entryBytes(bytes, entry) {
  const cap = limits.zipEntry;
  const at = entry.at;
  if (at + 30 > bytes.length || u32(bytes, at) !== 0x04034b50) throw new ZipRefusal('zip.broken');
  const from = at + 30 + u16(bytes, at + 26) + u16(bytes, at + 28);
  const to = Math.min(bytes.length, from + entry.compressed);
  if (from > bytes.length) throw new ZipRefusal('zip.broken');
  if (entry.flags & 1) return null; // locked
  const packed = bytes.subarray(from, to);
  if (entry.method === 0) return packed.length > cap ? null : packed.slice();
  if (entry.method !== 8) return null;
  const parts = [];
  let size = 0;
  let over = false;
  const inflate = new Inflate((part) => {
    size += part.length;
    if (size > cap) {
      over = true;
      throw new ZipRefusal('zip.entryTooLarge'); // stops the inflation where it is
    }
    parts.push(part);
  });
  const chunk = 512; // input pushed a piece at a time: the cap is met within a few hundred KB
  try {
    for (let i = 0; i < packed.length; i += chunk) {
      inflate.push(packed.subarray(i, Math.min(packed.length, i + chunk)), i + chunk >= packed.length);
    }
    if (!packed.length) inflate.push(packed, true);
  } catch (e) {
    if (over) return null;
    throw new ZipRefusal('zip.broken');
  }
  const out = new Uint8Array(size);
  let put = 0;
  for (const part of parts) {
    out.set(part, put);
    put += part.length;
  }
  return out;
}

// The passages of a zip, in the order of their names: {passages: [{name,
// level, text}], tooLarge: [folder/name of entries left out by the entry limit]}, or {problem,
// params} when it is refused or holds none. gameText(bytes) turns a game
// file into reading order; room is how many passages the set can still take.
export function passagesOfZip(bytes, gameText, room = limits.passagesPerSet) {
  const byName = new Map();
  const tooLarge = [];
  try {
    for (const entry of zipEntries(bytes)) {
      const found = /^(?:[^/]*\/)?(TEXT|sources)\/([^/]+)$/.exec(entry.name);
      if (!found || found[2].startsWith('.')) continue;
      const [, folder, name] = found;
      if (byName.get(name)?.[folder] || tooLarge.includes(`${folder}/${name}`)) continue; // the first entry of a name counts
      const content = entryBytes(bytes, entry);
      if (content === null) {
        tooLarge.push(`${folder}/${name}`);
        continue;
      }
      if (!byName.has(name)) byName.set(name, {});
      byName.get(name)[folder] = content;
    }
  } catch (e) {
    if (e instanceof ZipRefusal) return { problem: e.reason, params: e.params };
    throw e;
  }
  const passages = [];
  let leftOver = 0;
  for (const name of [...byName.keys()].sort()) {
    const { sources, TEXT } = byName.get(name);
    let text = null;
    if (sources) {
      try {
        text = withLineFeeds(strictUtf8.decode(sources));
      } catch {
        text = null; // not a text: the game file stands in
      }
    }
    if (text === null && TEXT) text = gameText(TEXT);
    if (text === null) continue;
    if (passages.length >= room) {
      leftOver += 1;
      continue;
    }
    passages.push({ name, level: levelOfFileName(name) ?? 1, text });
  }
  if (!passages.length) {
    if (leftOver) return { problem: 'zip.setFull', params: { limit: limits.passagesPerSet } };
    if (tooLarge.length) return { problem: 'zip.allTooLarge', params: { size: sizeText(limits.zipEntry) } };
    return { problem: 'zip.empty' };
  }
  return { passages, tooLarge, leftOver };
}
