// Links that carry a passage: the text packed with its check (packing.js)
// after "#passage=" in the address's fragment. The link keeps the language
// of the page that made it.
import { language } from './language.js';
import { LinkError, packed, unpacked } from './packing.js';

export { LinkError };
export const linkLimit = 8000; // characters of address a link may take
const passageLimit = 65536; // bytes a link's passage may unpack to
const encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

// The workshop's address carrying text.
export async function linkOf(text) {
  const url = new URL('workshop.html', location.href);
  url.search = '';
  url.searchParams.set('lang', language());
  url.hash = `passage=${await packed(encoder.encode(text))}`;
  return url.href;
}

// The text a link's fragment carries (what follows "#passage="); throws a
// LinkError with what is wrong with a damaged one.
export async function textOfLink(fragment) {
  const bytes = await unpacked(fragment, passageLimit);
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
