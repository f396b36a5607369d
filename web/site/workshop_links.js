// Links that carry a passage: the text packed with its check (packing.js)
// after "#passage=" in the address's fragment. A set of passages goes the
// same way after "#set=", its text a JSON list of {level, text}. A link for
// pupils starts its fragment with "pupil&": it plays without the way into
// the workshop. The link keeps the language of the page that made it.
import { language } from './language.js';
import { LinkError, packed, unpacked } from './packing.js';

export { LinkError };
export const linkLimit = 8000; // characters of address a link may take
export const passageLimit = 65536; // bytes a link's passage (or set) may unpack to
const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

async function address(kind, text, pupil) {
  const url = new URL('workshop.html', location.href);
  url.search = '';
  url.searchParams.set('lang', language());
  url.hash = `${pupil ? 'pupil&' : ''}${kind}=${await packed(encoder.encode(text))}`;
  return url.href;
}

// The workshop's address carrying text; for pupils, without the way into
// the workshop.
export async function linkOf(text, { pupil = false } = {}) {
  return address('passage', text, pupil);
}

// The address carrying a set of passages ([{level, text}]).
export async function setLinkOf(passages, { pupil = false } = {}) {
  return address('set', JSON.stringify(passages.map(({ level, text }) => ({ level, text }))), pupil);
}

// The text a link's fragment carries (what follows "#passage="); throws a
// LinkError with what is wrong with a damaged one.
export async function textOfLink(fragment) {
  const bytes = await unpacked(fragment, passageLimit, linkLimit);
  try {
    return strictUtf8.decode(bytes);
  } catch {
    throw new LinkError('link.notText');
  }
}

// The passages a set link's fragment carries (what follows "#set="):
// [{level, text}]; throws a LinkError with what is wrong with a damaged one.
export async function passagesOfLink(fragment) {
  let list;
  try {
    list = JSON.parse(await textOfLink(fragment));
  } catch (error) {
    throw error instanceof LinkError ? error : new LinkError('link.notSet');
  }
  if (!Array.isArray(list) || !list.length || list.some((p) => !p || typeof p.text !== 'string')) {
    throw new LinkError('link.notSet');
  }
  return list.map((p) => ({ level: [1, 2, 3].includes(p.level) ? p.level : 1, text: p.text }));
}

// What an address's hash carries: {kind: 'passage' or 'set', pupil,
// fragment}, or null for a hash that is no link of the workshop's.
export function linkOfHash(hash) {
  const found = hash.match(/^#(pupil&)?(passage|set)=(.*)$/);
  return found ? { kind: found[2], pupil: Boolean(found[1]), fragment: found[3] } : null;
}
