// The site packed for a learning platform (SCORM 1.2): every file of the
// site, the set's passages as the catalog of the one activity with the
// set's description beside them (its name, its way to play, each passage's
// identity and file), and the manifest platforms import. The activity opens
// the game page, which reads its passages from the package (game/index.js,
// ?scorm) instead of the bundled ones and reports the set's score.
// The zip library is fetched only when a package is made: the game page
// reads its passages from a package but never makes one.
import { eclipseOf, ways } from './passage_set.js';
import { checkText } from './packing.js';
import { text } from './language.js';

const encoder = new TextEncoder();
export const packagePassageFolder = 'passages';
export const launchPage = 'index.html?scorm=1&nosw';

export const setFile = 'set.json';
const nameLimit = 200; // characters of a package's name

// Text as XML takes it: the marks escaped, "&" first, and the characters
// XML 1.0 cannot hold (controls, lone surrogates, U+FFFE and U+FFFF) left out.
export function xmlText(s) {
  return plainText(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

// Without controls (line breaks and tabs as blanks) and unpaired surrogates.
function plainText(s) {
  return String(s)
    .replace(/[\t\n\r]/g, ' ')
    .replace(/[\u0000-\u001f\u007f-\u009f\ufffe\uffff]/g, '')
    .replace(/[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/g, '');
}

// The package's name as the teacher gave it: one line, no controls, not
// too long; the default when nothing is left.
export function packageName(given, fallback = 'kestomar') {
  const name = plainText(given ?? '').replace(/\s+/g, ' ').trim();
  return [...name].slice(0, nameLimit).join('').trim() || fallback;
}

// Asks the teacher for the package's name, offering the given one; null
// when she cancels.
export function askPackageName(offered) {
  const given = window.prompt(text('scorm.name.ask'), offered);
  return given === null ? null : packageName(given, offered);
}

// The manifest of one activity that names every file it holds.
export function manifestOf(title, files) {
  const list = files.map((f) => `      <file href="${xmlText(f)}"/>`).join('\n');
  return `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="kestomar-package" version="1.0"
  xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
  xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="kestomar-organization">
    <organization identifier="kestomar-organization">
      <title>${xmlText(title)}</title>
      <item identifier="kestomar-item" identifierref="kestomar-activity">
        <title>${xmlText(title)}</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="kestomar-activity" type="webcontent" adlcp:scormtype="sco" href="${xmlText(launchPage)}">
${list}
    </resource>
  </resources>
</manifest>
`;
}

// The package as zip bytes: the site's files (fetched from this site, as
// files.json lists them), the set ({ id, name, way, passages: [{ id,
// bytes }] }, game files in their menu order, named 01.txt on), its
// description and the manifest.
export async function scormPackage(set) {
  const siteFiles = await (await fetch('files.json', { cache: 'reload' })).json();
  const entries = {};
  for (const name of siteFiles) {
    const answer = await fetch(name, { cache: 'reload' });
    if (!answer.ok) throw new Error(`${name}: ${answer.status}`);
    entries[name] = new Uint8Array(await answer.arrayBuffer());
  }
  const title = packageName(set.name);
  const described = set.passages.map((p, i) => ({ id: String(p.id), file: `${String(i + 1).padStart(2, '0')}.txt` }));
  set.passages.forEach((p, i) => { entries[`${packagePassageFolder}/${described[i].file}`] = p.bytes; });
  const description = { id: set.id ?? '', name: title, way: set.way, passages: described };
  entries[`${packagePassageFolder}/${setFile}`] = encoder.encode(JSON.stringify(description));
  entries['imsmanifest.xml'] = encoder.encode(manifestOf(title, Object.keys(entries).sort()));
  const { zipSync } = await import('./fflate.js');
  return zipSync(entries, { level: 6 });
}

// The set a package holds, for the game page inside it: its way to play
// (eclipse or not) and its passages ({ id, file, check, bytes }), in menu
// order; a passage named by anything but a plain file name, or missing, is
// passed over.
export async function packagedSet() {
  const answer = await fetch(`${packagePassageFolder}/${setFile}`);
  const description = answer.ok ? await answer.json() : {};
  const listed = Array.isArray(description.passages) ? description.passages : [];
  const passages = [];
  for (const p of listed) {
    // a file name, never a path (nor ".." or ".", which name folders)
    if (!p || typeof p.file !== 'string' || !/^[\w-][\w.-]{0,63}$/.test(p.file)) continue;
    if (typeof p.id !== 'string' || !p.id || passages.some((q) => q.id === p.id)) continue;
    const file = await fetch(`${packagePassageFolder}/${p.file}`);
    if (!file.ok) continue;
    const bytes = new Uint8Array(await file.arrayBuffer());
    passages.push({ id: p.id, file: p.file, check: checkText(bytes), bytes });
  }
  const way = Object.values(ways).includes(description.way) ? description.way : ways.everyWord;
  return { eclipse: eclipseOf(way), passages };
}
