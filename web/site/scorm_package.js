// The site packed for a learning platform (SCORM 1.2): every file of the
// site, the passages as the catalog of the one activity, and the manifest
// platforms import. The activity opens the game page, which reads its
// passages from the package (index.js, ?scorm) instead of the bundled ones.
// The zip library is fetched only when a package is made: the game page
// reads its passages from a package but never makes one.

const encoder = new TextEncoder();
export const packagePassageFolder = 'passages';
export const launchPage = 'index.html?scorm=1&nosw';

function xmlText(s) {
  return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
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
// files.json lists them), passages ([{ name, bytes }], game files named in
// their menu order, 01.txt on) and the manifest.
export async function scormPackage(title, passages) {
  const siteFiles = await (await fetch('files.json', { cache: 'reload' })).json();
  const entries = {};
  for (const name of siteFiles) {
    const answer = await fetch(name, { cache: 'reload' });
    if (!answer.ok) throw new Error(`${name}: ${answer.status}`);
    entries[name] = new Uint8Array(await answer.arrayBuffer());
  }
  const names = passages.map((p) => p.name);
  for (const p of passages) entries[`${packagePassageFolder}/${p.name}`] = p.bytes;
  entries[`${packagePassageFolder}/list.json`] = encoder.encode(JSON.stringify(names));
  entries['imsmanifest.xml'] = encoder.encode(manifestOf(title, Object.keys(entries).sort()));
  const { zipSync } = await import('./fflate.js');
  return zipSync(entries, { level: 6 });
}

// The passages a package holds, for the game page inside it.
export async function packagedPassages() {
  const names = await (await fetch(`${packagePassageFolder}/list.json`)).json();
  const files = [];
  for (const name of names) {
    if (typeof name !== 'string' || !/^[\w.-]{1,64}$/.test(name)) continue; // a file name, never a path
    const answer = await fetch(`${packagePassageFolder}/${name}`);
    if (answer.ok) files.push({ name, bytes: new Uint8Array(await answer.arrayBuffer()) });
  }
  return files;
}
