// Links that carry a passage: a 4-byte check of the text, then the text
// packed with deflate-raw, all in base64url after "#passage=" in the
// address's fragment, which browsers never send to a server. The link keeps
// the language of the page that made it.
import { language } from './language.js';

export const linkLimit = 8000; // characters of address a link may take
const passageLimit = 65536; // bytes a link's passage may unpack to
const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

// What is wrong with a damaged link: reason is the key of its message.
export class LinkError extends Error {
  constructor(reason) {
    super(reason);
    this.reason = reason;
  }
}

function base64url(bytes) {
  let binary = '';
  for (const b of bytes) binary += String.fromCharCode(b);
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new LinkError('link.notCode');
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
      reader.cancel();
      throw new LinkError('link.tooLarge');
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
  url.searchParams.set('lang', language());
  url.hash = `passage=${base64url(new Uint8Array([...checkOf(bytes), ...packed]))}`;
  return url.href;
}

// The text a link's fragment carries (what follows "#passage="); throws a
// LinkError with what is wrong with a damaged one.
export async function textOfLink(fragment) {
  let carried;
  try {
    carried = fromBase64url(fragment);
  } catch (error) {
    throw error instanceof LinkError ? error : new LinkError('link.notCode'); // atob's own refusal
  }
  if (carried.length < 5) throw new LinkError('link.tooShort');
  let bytes;
  try {
    bytes = await streamBytes(new Blob([carried.subarray(4)]).stream().pipeThrough(new DecompressionStream('deflate-raw')), passageLimit);
  } catch (error) {
    throw error instanceof LinkError ? error : new LinkError('link.packingBroken'); // the browser's inflater gave up
  }
  if (checkOf(bytes).some((b, i) => b !== carried[i])) throw new LinkError('link.checkFails');
  try {
    return strictUtf8.decode(bytes);
  } catch {
    throw new LinkError('link.notText');
  }
}

// The fragment of a passage's link in an address's hash, or null.
export function linkFragment(hash) {
  const found = hash.match(/^#passage=(.*)$/);
  return found ? found[1] : null;
}
