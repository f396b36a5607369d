// Links that carry a passage: the text packed with its check (packing.js)
// after "#passage=" in the address's fragment. A set of passages goes the
// same way after "#set=", its text a JSON object {id, way, passages:
// [{id, level, text}]}: the set's identity, the way it is played and each
// passage with the identity the set keeps for it, so that the results of
// its games name them. A link for pupils starts its fragment with "pupil&".
// A set link and a pupils' link open the game page, where results are
// kept; a teacher's link of one passage opens the workshop. The link
// keeps the language of the page that made it.
import { linkLimit, passageLimit } from './constants.js';
import { language } from './language.js';
import { LinkError, packed, unpacked } from './packing.js';
import { levels, ways, wayOf } from './passage_set.js';

export { LinkError };
export { linkLimit, passageLimit };
const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

async function address(page, kind, text, pupil) {
  const url = new URL(page, location.href);
  url.search = '';
  url.searchParams.set('lang', language());
  url.hash = `${pupil ? 'pupil&' : ''}${kind}=${await packed(encoder.encode(text))}`;
  return url.href;
}

// The workshop's address carrying text.
export async function linkOf(text) {
  return address('workshop.html', 'passage', text, false);
}

// The game page's address carrying a set ({id, way, passages: [{id,
// level, text}]}); for pupils, without a way into the workshop.
export async function setLinkOf({ id, way, passages }, { pupil = false } = {}) {
  const carried = { id, way, passages: passages.map((p) => ({ id: p.id, level: p.level, text: p.text })) };
  return address('index.html', 'set', JSON.stringify(carried), pupil);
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

let madeIds = 0;
function newId(kind) {
  madeIds += 1;
  return `${kind}${Date.now().toString(36)}${madeIds}${Math.random().toString(36).slice(2, 6)}`;
}
const idOf = (v) => typeof v === 'string' && /^[A-Za-z0-9_-]{1,40}$/.test(v);

// The set a set link's fragment carries (what follows "#set="): {id, way,
// passages: [{id, level, text}]}. A link made before sets had identities
// carries a plain list of {level, text}: its set and passages are given
// new identities and wayOf's way. Throws a LinkError with what is wrong
// with a damaged one.
export async function setOfLink(fragment) {
  let carried;
  try {
    carried = JSON.parse(await textOfLink(fragment));
  } catch (error) {
    throw error instanceof LinkError ? error : new LinkError('link.notSet');
  }
  const list = Array.isArray(carried) ? carried : carried?.passages;
  if (!Array.isArray(list) || !list.length || list.some((p) => !p || typeof p.text !== 'string')) {
    throw new LinkError('link.notSet');
  }
  const passages = list.map((p) => ({
    id: idOf(p.id) ? p.id : newId('p'),
    level: levels.includes(p.level) ? p.level : 1,
    text: p.text,
  }));
  const chosen = Array.isArray(carried) ? null : carried.way;
  return {
    id: !Array.isArray(carried) && idOf(carried.id) ? carried.id : newId('s'),
    way: Object.values(ways).includes(chosen) ? chosen : wayOf(passages),
    passages,
  };
}

// The passages a set link's fragment carries: [{id, level, text}].
export async function passagesOfLink(fragment) {
  return (await setOfLink(fragment)).passages;
}

// What an address's hash carries: {kind: 'passage' or 'set', pupil,
// fragment}, or null for a hash that is no link of the workshop's.
export function linkOfHash(hash) {
  const found = hash.match(/^#(pupil&)?(passage|set)=(.*)$/);
  return found ? { kind: found[2], pupil: Boolean(found[1]), fragment: found[3] } : null;
}
