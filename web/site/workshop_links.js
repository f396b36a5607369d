// Links that carry a passage: a 4-byte check of the text, then the text
// packed with deflate-raw, all in base64url after "#passage=" in the
// address's fragment, which browsers never send to a server.
import { text } from './language.js';

export const linkLimit = 8000; // characters of address a link may take
export const passageLimit = 65536; // bytes a link's passage may unpack to
// The packing goes into the unpacker this many bytes at a time: deflate
// makes at most about a thousand times its input, so one piece unpacks to
// no more than the passage limit and a link that grows past the limit is
// stopped after the piece that crossed it, not after the whole link.
const unpackPiece = 64;
const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

function base64url(bytes) {
  let binary = '';
  for (const b of bytes) binary += String.fromCharCode(b);
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new Error('the link holds characters that are not its code');
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

async function streamBytes(stream, limit) {
  const reader = stream.getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > limit) {
      reader.cancel().catch(() => {});
      throw new Error(text('link.too-large'));
    }
    parts.push(value);
  }
  const out = new Uint8Array(size);
  let at = 0;
  for (const p of parts) { out.set(p, at); at += p.length; }
  return out;
}

// A check of the text in front of its packing: deflate alone would unpack a
// link with a changed character into some other passage without a word.
function checkOf(bytes) {
  let hash = 0x811c9dc5; // FNV-1a, 32 bits
  for (const b of bytes) hash = Math.imul(hash ^ b, 0x01000193) >>> 0;
  return [hash >>> 24, (hash >>> 16) & 255, (hash >>> 8) & 255, hash & 255];
}

// The workshop's address carrying text.
export async function linkOf(text) {
  const bytes = encoder.encode(text);
  const packed = await streamBytes(new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw')), Infinity);
  const url = new URL('workshop.html', location.href);
  url.search = '';
  url.hash = `passage=${base64url(new Uint8Array([...checkOf(bytes), ...packed]))}`;
  return url.href;
}

// The packing of a link unpacked, one piece of it at a time, refused as
// soon as it unpacks past the limit.
async function unpack(packed, limit) {
  const unpacker = new DecompressionStream('deflate-raw');
  const writer = unpacker.writable.getWriter();
  let stopped = false;
  const feeding = (async () => {
    for (let at = 0; at < packed.length && !stopped; at += unpackPiece) {
      await writer.write(packed.subarray(at, at + unpackPiece));
    }
    if (!stopped) await writer.close();
  })();
  feeding.catch(() => {}); // a broken packing is told by the reading side
  try {
    return await streamBytes(unpacker.readable, limit);
  } finally {
    stopped = true;
  }
}

// The text a link's fragment carries (what follows "#passage="); throws
// with what is wrong with a damaged one. A fragment longer than any link
// the workshop makes is refused before any of it is decoded.
export async function textOfLink(fragment) {
  if (fragment.length > linkLimit) throw new Error(text('link.too-long'));
  const carried = fromBase64url(fragment);
  if (carried.length < 5) throw new Error('it is too short to hold a passage');
  const bytes = await unpack(carried.subarray(4), passageLimit);
  if (checkOf(bytes).some((b, i) => b !== carried[i])) throw new Error('its check does not match its text');
  return strictUtf8.decode(bytes);
}

// The fragment of a passage's link in an address's hash, or null.
export function linkFragment(hash) {
  const found = hash.match(/^#passage=(.*)$/);
  return found ? found[1] : null;
}
