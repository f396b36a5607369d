// Bytes carried in an address's fragment, which browsers never send to a
// server: a 4-byte check of the bytes in front of them packed with
// deflate-raw, all in base64url. Passage links and result links are made
// of it.

// What is wrong with a damaged link: reason is the key of its message.
export class LinkError extends Error {
  constructor(reason) {
    super(reason);
    this.reason = reason;
  }
}

// A check of the bytes in front of their packing: deflate alone would
// unpack a link with a changed character into some other text without a
// word. FNV-1a, 32 bits.
export function checkOf(bytes) {
  let hash = 0x811c9dc5;
  for (const b of bytes) hash = Math.imul(hash ^ b, 0x01000193) >>> 0;
  return [hash >>> 24, (hash >>> 16) & 255, (hash >>> 8) & 255, hash & 255];
}

// The check as 8 hexadecimal digits, the way a result names its passage.
export function checkText(bytes) {
  return checkOf(bytes).map((b) => b.toString(16).padStart(2, '0')).join('');
}

// The packing goes into the unpacker this many bytes at a time: deflate
// makes at most about a thousand times its input, so one piece unpacks to
// little more than the limit, and a link that grows past the limit is
// stopped after the piece that crossed it, not after the whole link.
const unpackPiece = 64;

export function base64url(bytes) {
  let binary = '';
  for (const b of bytes) binary += String.fromCharCode(b);
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

export function fromBase64url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new LinkError('link.notCode');
  let binary;
  try {
    binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  } catch {
    throw new LinkError('link.notCode'); // a length base64 never has
  }
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

// A stream read to its end, stopped as soon as it passes limit bytes.
export async function streamBytes(stream, limit) {
  const reader = stream.getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > limit) {
      reader.cancel().catch(() => {});
      throw new LinkError('link.tooLarge');
    }
    parts.push(value);
  }
  const out = new Uint8Array(size);
  let at = 0;
  for (const p of parts) { out.set(p, at); at += p.length; }
  return out;
}

// bytes as a fragment's code: check, then packed bytes, in base64url.
export async function packed(bytes) {
  const deflated = await streamBytes(new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw')), Infinity);
  return base64url(new Uint8Array([...checkOf(bytes), ...deflated]));
}

// The packing unpacked one piece at a time, refused as soon as it unpacks
// past the limit.
async function unpack(packing, limit) {
  const unpacker = new DecompressionStream('deflate-raw');
  const writer = unpacker.writable.getWriter();
  let stopped = false;
  const feeding = (async () => {
    for (let at = 0; at < packing.length && !stopped; at += unpackPiece) {
      await writer.write(packing.subarray(at, at + unpackPiece));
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

// The bytes a fragment's code carries, at most limit of them; throws a
// LinkError with what is wrong with a damaged one. A code longer than
// longest (the longest link of its kind that is made) is refused before
// any of it is decoded.
export async function unpacked(code, limit, longest) {
  if (code.length > longest) throw new LinkError('link.tooLong');
  const carried = fromBase64url(code);
  if (carried.length < 5) throw new LinkError('link.tooShort');
  let bytes;
  try {
    bytes = await unpack(carried.subarray(4), limit);
  } catch (error) {
    throw error instanceof LinkError ? error : new LinkError('link.packingBroken'); // the browser's inflater gave up
  }
  if (checkOf(bytes).some((b, i) => b !== carried[i])) throw new LinkError('link.checkFails');
  return bytes;
}
