// Links that carry a passage: a 4-byte check of the text, then the text
// packed with deflate-raw, all in base64url after "#passage=" in the
// address's fragment, which browsers never send to a server. A set of
// passages goes the same way after "#set=", its text a JSON list of
// {level, text}. A link for pupils starts its fragment with "pupil&": it
// plays without the way into the workshop.

export const linkLimit = 8000; // characters of address a link may take
const passageLimit = 65536; // bytes a link's passage may unpack to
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
      reader.cancel();
      throw new Error('it unpacks to more than a passage can hold');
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

async function packed(text) {
  const bytes = encoder.encode(text);
  const deflated = await streamBytes(new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw')), Infinity);
  return base64url(new Uint8Array([...checkOf(bytes), ...deflated]));
}

function address(fragment, pupil) {
  const url = new URL('workshop.html', location.href);
  url.search = '';
  url.hash = `${pupil ? 'pupil&' : ''}${fragment}`;
  return url.href;
}

// The workshop's address carrying text; for pupils, without the way into
// the workshop.
export async function linkOf(text, { pupil = false } = {}) {
  return address(`passage=${await packed(text)}`, pupil);
}

// The address carrying a set of passages ([{level, text}]).
export async function setLinkOf(passages, { pupil = false } = {}) {
  const list = passages.map(({ level, text }) => ({ level, text }));
  return address(`set=${await packed(JSON.stringify(list))}`, pupil);
}

// The passages a set link's fragment carries (what follows "#set="):
// [{level, text}]; throws with what is wrong with a damaged one.
export async function passagesOfLink(fragment) {
  let list;
  try {
    list = JSON.parse(await textOfLink(fragment));
  } catch (error) {
    if (error instanceof SyntaxError) throw new Error('its list of passages is broken');
    throw error;
  }
  if (!Array.isArray(list) || !list.length || list.some((p) => !p || typeof p.text !== 'string')) {
    throw new Error('its list of passages is broken');
  }
  return list.map((p) => ({ level: [1, 2, 3].includes(p.level) ? p.level : 1, text: p.text }));
}

// The text a link's fragment carries (what follows "#passage="); throws
// with what is wrong with a damaged one.
export async function textOfLink(fragment) {
  const carried = fromBase64url(fragment);
  if (carried.length < 5) throw new Error('it is too short to hold a passage');
  const bytes = await streamBytes(new Blob([carried.subarray(4)]).stream().pipeThrough(new DecompressionStream('deflate-raw')), passageLimit);
  if (checkOf(bytes).some((b, i) => b !== carried[i])) throw new Error('its check does not match its text');
  return strictUtf8.decode(bytes);
}

// What an address's hash carries: {kind: 'passage' or 'set', pupil,
// fragment}, or null for a hash that is no link of the workshop's.
export function linkOfHash(hash) {
  const found = hash.match(/^#(pupil&)?(passage|set)=(.*)$/);
  return found ? { kind: found[2], pupil: Boolean(found[1]), fragment: found[3] } : null;
}
