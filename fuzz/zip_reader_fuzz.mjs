#!/usr/bin/env node
// Feeds random and mutated zips to the workshop's zip reader (the built
// site's workshop/zip.js) for a bounded time. A finding is any exception
// other than the reader's own refusal (ZipRefusal), an entry read beyond
// the entry limit, more passages than the room given, or one input that
// takes longer than the timeout. An input that goes wrong is kept in
// fuzz/regressions/zip_reader/, and every run reads the kept ones first.
//
// Usage: node fuzz/zip_reader_fuzz.mjs [SECONDS]   (from the repository root;
// FUZZ_SECONDS otherwise, 60 by default)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL, fileURLToPath } from 'node:url';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const site = path.join(root, 'build-web', 'site');
const seconds = Number(process.argv[2] ?? process.env.FUZZ_SECONDS ?? 60);
const timeoutMs = 10_000;
const kept = path.join(root, 'fuzz', 'regressions', 'zip_reader');

// The site's modules are plain .js files: copied into a folder that says
// they are modules, as a browser takes them.
const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'zip-reader-fuzz-'));
fs.writeFileSync(path.join(copy, 'package.json'), '{"type":"module"}');
// The page's modules as the site holds them, so that what the reader
// imports is there (none of them touches a page until it is called).
for (const folder of ['shared', 'workshop']) {
  fs.mkdirSync(path.join(copy, folder), { recursive: true });
  for (const file of fs.readdirSync(path.join(site, folder)).filter((f) => f.endsWith('.js'))) {
    fs.copyFileSync(path.join(site, folder, file), path.join(copy, folder, file));
  }
}
const { zipEntries, entryBytes, passagesOfZip, ZipRefusal, zipOfSet } = await import(pathToFileURL(path.join(copy, 'workshop/zip.js')));
const { limits } = await import(pathToFileURL(path.join(copy, 'shared/limits.js')));
const { zipSync } = await import(pathToFileURL(path.join(copy, 'shared/fflate.js')));

// A small random generator of its own, seeded, so that a run can be told
// again by its seed.
let seed = Number(process.env.FUZZ_SEED ?? Date.now() % 2 ** 31);
const firstSeed = seed;
function random() {
  seed = (seed * 1103515245 + 12345) % 2 ** 31;
  return seed / 2 ** 31;
}
const below = (n) => Math.floor(random() * n);
const bytesOf = (n, alphabet = 256) => Uint8Array.from({ length: n }, () => below(alphabet));

const names = ['TEXT/1-01-a.txt', 'sources/1-01-a.txt', 'x/TEXT/2-01-b.txt', 'sources/.hidden', 'README.txt', 'TEXT/', 'sources/a/b'];

// A zip as the workshop writes one, or with entries larger than a passage,
// or highly compressible.
function madeZip() {
  const entries = {};
  const n = below(8);
  for (let i = 0; i < n; ++i) {
    const name = random() < 0.7 ? names[below(names.length)].replace('a', String(i)) : String.fromCharCode(...bytesOf(1 + below(20), 128));
    const size = [0, 10, 200, limits.zipEntry, limits.zipEntry + 1, 300_000][below(6)];
    entries[name] = random() < 0.5 ? new Uint8Array(size).fill(0x41 + below(20)) : bytesOf(Math.min(size, 5000));
  }
  if (random() < 0.2) {
    return zipOfSet([{ name: '1-01-a.txt', source: 'כותרת\nטקסט', game: bytesOf(40) }]);
  }
  return zipSync(entries, { level: below(10) });
}

// One zip's central directory entry copied many times, each named anew:
// entries that all point at the same data.
function overlapping(zip) {
  let end = -1;
  for (let at = zip.length - 22; at >= 0; --at) {
    if (zip[at] === 0x50 && zip[at + 1] === 0x4b && zip[at + 2] === 5 && zip[at + 3] === 6) { end = at; break; }
  }
  if (end < 0) return zip;
  const view = new DataView(zip.buffer, zip.byteOffset, zip.byteLength);
  const start = view.getUint32(end + 16, true);
  if (view.getUint16(end + 10, true) === 0 || start + 46 > end) return zip;
  const first = zip.slice(start, start + 46 + view.getUint16(start + 28, true) + view.getUint16(start + 30, true) + view.getUint16(start + 32, true));
  const copies = 1 + below(limits.zipEntries + 10);
  const out = new Uint8Array(start + first.length * copies + 22);
  out.set(zip.subarray(0, start));
  for (let i = 0; i < copies; ++i) out.set(first, start + i * first.length);
  const tail = out.length - 22;
  out.set(zip.subarray(end, end + 22), tail);
  const outView = new DataView(out.buffer);
  outView.setUint16(tail + 8, copies & 0xffff, true);
  outView.setUint16(tail + 10, copies & 0xffff, true);
  outView.setUint32(tail + 12, first.length * copies, true);
  outView.setUint32(tail + 20 - 4, start, true);
  return out;
}

function mutated(zip) {
  const out = Uint8Array.from(zip);
  const times = 1 + below(8);
  for (let i = 0; i < times && out.length; ++i) {
    const at = below(out.length);
    switch (below(4)) {
      case 0: out[at] = below(256); break;
      case 1: out[at] ^= 1 << below(8); break;
      case 2: out.fill(0xff, at, Math.min(out.length, at + 4)); break; // a size or an offset made huge
      default: out.fill(0, at, Math.min(out.length, at + 4)); break;
    }
  }
  if (random() < 0.1) return out.subarray(0, below(out.length + 1));
  return out;
}

function input() {
  const choice = below(10);
  if (choice === 0) return bytesOf(below(300));
  let zip = madeZip();
  if (choice < 3) zip = overlapping(zip);
  return choice < 7 ? mutated(zip) : zip;
}

// Checks one input; returns what went wrong, or null.
function check(bytes) {
  const began = performance.now();
  try {
    const room = below(limits.passagesPerSet + 1);
    const opened = passagesOfZip(bytes, (game) => new TextDecoder('latin1').decode(game), room);
    if (opened.passages && opened.passages.length > room) return `${opened.passages.length} passages, room for ${room}`;
    let entries = [];
    try {
      entries = zipEntries(bytes);
    } catch (e) {
      if (!(e instanceof ZipRefusal)) throw e;
    }
    if (entries.length > limits.zipEntries) return `${entries.length} entries read, over the limit`;
    for (const entry of entries.slice(0, 20)) {
      try {
        const content = entryBytes(bytes, entry);
        if (content && content.length > limits.zipEntry) return `an entry of ${content.length} bytes, over the limit`;
      } catch (e) {
        if (!(e instanceof ZipRefusal)) throw e;
      }
    }
  } catch (e) {
    return `exception: ${e && e.stack ? e.stack : e}`;
  }
  const took = performance.now() - began;
  return took > timeoutMs ? `took ${Math.round(took)} ms` : null;
}

let executions = 0;
let finding = null;
// The inputs kept from earlier findings first, then new ones until the time is up.
const earlier = fs.existsSync(kept) ? fs.readdirSync(kept).filter((f) => f.endsWith('.zip')) : [];
for (const file of earlier) {
  executions += 1;
  const wrong = check(new Uint8Array(fs.readFileSync(path.join(kept, file))));
  if (wrong) {
    finding = `${wrong} (the kept input ${file})`;
    break;
  }
}
const end = finding ? 0 : Date.now() + seconds * 1000;
while (Date.now() < end) {
  const bytes = input();
  executions += 1;
  const wrong = check(bytes);
  if (wrong) {
    fs.mkdirSync(kept, { recursive: true });
    const file = path.join(kept, `zip-${firstSeed}-${executions}.zip`);
    fs.writeFileSync(file, bytes);
    finding = `${wrong} (input kept in ${path.relative(root, file)}, seed ${firstSeed})`;
    break;
  }
}
fs.rmSync(copy, { recursive: true, force: true });
if (finding) {
  console.error(`fuzz_zip_reader found a fault: ${finding}`);
  process.exit(1);
}
console.log(`fuzz_zip_reader: ${executions} executions, no finding`);
