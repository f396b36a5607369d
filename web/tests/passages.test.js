// Passages of one's own: several files through the picker at once, asked
// first in the middle of a game, a UTF-8 text in reading order opened through the
// picker and converted as the authoring tool converts it, a game file that
// breaks the format ending in the game's report, and a title of markup
// shown as the characters it is made of.
const { test, expect } = require('@playwright/test');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { cp862Lines, screen, row, waitForText, press, openGame, toMenu, expectWordsFromTable, playAlone, passTo, openFiles } = require('./play');

const root = path.join(__dirname, '..', '..');
const tool = process.env.KESTOMAR_TEXT || path.join(root, 'build', 'kestomar-text');

// Reads: books / a good book. Typed in reading order, as an author types it.
const readingOrder = 'ספרים\nספר[] (טוב[]).\n^^^\nסוף טוב\n';

test('a UTF-8 passage opened through the picker plays as the tool converts it', async ({ page }) => {
  await toMenu(page, {
    files: [{ name: 'books.txt', mimeType: 'text/plain', buffer: Buffer.from(readingOrder, 'utf-8') }],
    query: '?seed=5',
  });
  // The title as the screen shows it: the letters in screen order.
  await waitForText(page, 'םירפס', { row: 3 });
  await playAlone(page);

  // F2: the whole passage, as the tool lays it out.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-web-'));
  fs.writeFileSync(path.join(dir, 'in.txt'), readingOrder);
  execFileSync(tool, ['convert', path.join(dir, 'in.txt'), path.join(dir, 'out.txt')]);
  const lines = fs.readFileSync(path.join(dir, 'out.txt')).toString('latin1').split('\r\n');
  fs.rmSync(dir, { recursive: true });
  const shown = (bytes) => [...bytes].map((c) => {
    const b = c.charCodeAt(0);
    return b >= 0x80 && b <= 0x9a ? String.fromCodePoint(0x5d0 + b - 0x80) : c;
  }).join('').replace(/\[\]/g, '');
  await press(page, 'F2');
  const passageLine = shown(lines[1]).trim().replace(/ +/g, ' ');
  expect(passageLine).toBe('.(בוט) רפס');
  await expect.poll(async () => (await screen(page)).rows.map((r) => r.text.trim().replace(/ +/g, ' '))).toContain(passageLine);
});

test('every file chosen in the picker at once is in the catalog', async ({ page }) => {
  await toMenu(page);
  // The picker as a player meets it: its button opens the system's chooser.
  const chooser = page.waitForEvent('filechooser');
  await page.click('#open-button');
  await (await chooser).setFiles(['one', 'two', 'three'].map((title) =>
    ({ name: `${title}.txt`, mimeType: 'text/plain', buffer: cp862Lines(title, '[]רפס', '^^^') })));
  await expect(page.locator('#status')).toHaveText('3 passage files opened');
  await passTo(page, 'menu');
  const titles = (await screen(page)).rows.slice(2, 5).map((r) => r.text.trim());
  expect(titles).toEqual(['one', 'three', 'two']);
  expect((await screen(page)).rows[5].text.trim()).toBe('');
});

test('opening passages in the middle of a game asks first', async ({ page }) => {
  await toMenu(page, { query: '?seed=3' });
  await playAlone(page, 's');
  const game = JSON.stringify((await screen(page)).rows);
  const file = [{ name: 'new.txt', mimeType: 'text/plain', buffer: cp862Lines('new', '[]רפס', '^^^') }];
  const questions = [];
  // Kept: the game goes on, its screen as it was.
  page.once('dialog', (dialog) => { questions.push(dialog.message()); dialog.dismiss(); });
  await page.setInputFiles('#open', file);
  await expect.poll(() => questions.length).toBe(1);
  expect(questions[0]).toBe('A game is under way, and opening passages ends it. Open them anyway? The result of the game so far is not kept.');
  expect(await page.evaluate(() => window.kestomar.gameUnderWay())).toBe(true);
  expect(JSON.stringify((await screen(page)).rows)).toBe(game);
  // Agreed: the new catalog plays.
  page.once('dialog', (dialog) => { questions.push(dialog.message()); dialog.accept(); });
  await openFiles(page, file);
  await passTo(page, 'menu');
  expect(questions.length).toBe(2);
  expect(await row(page, 3)).toContain('new');
  // At the menu nothing is lost, and nothing is asked.
  await page.setInputFiles('#open', file);
  await expect(page.locator('#status')).toHaveText('1 passage file opened');
  expect(questions.length).toBe(2);
});

test('a game file that breaks the format ends in the passage error report, kept on the page', async ({ page }) => {
  const broken = cp862Lines('broken', '[]בג ]]א[', '^^^');
  await toMenu(page, { files: [{ name: 'broken.txt', mimeType: 'text/plain', buffer: broken }] });
  await waitForText(page, 'broken', { row: 3 });
  await press(page, 'Enter');
  await press(page, 'k');
  await expect.poll(() => page.evaluate(() => window.kestomar.ended())).not.toBeNull();
  const ended = await page.evaluate(() => window.kestomar.ended());
  expect(ended.code).toBe(0);
  expect(ended.text).toContain('mistake in file broken.txt in line 1 in word []בג ]');
  // The whole report, word for word, as kestomar-text check prints it.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-web-'));
  fs.writeFileSync(path.join(dir, 'broken.txt'), broken);
  const checked = spawnSync(tool, ['check', path.join(dir, 'broken.txt')], { encoding: 'utf8' });
  fs.rmSync(dir, { recursive: true });
  expect(checked.status).toBe(1);
  expect(ended.text).toBe(checked.stdout);
  await expect(page.locator('#final-text')).toBeVisible();
  // Shown as stored, left to right: the browser does not reorder it.
  expect(await page.locator('#final-text').evaluate((e) => getComputedStyle(e).unicodeBidi)).toBe('bidi-override');
  await page.screenshot({ path: 'test-results/report-error.png' });
  await expectWordsFromTable(page);
  // A new run starts from the button, on the same passages.
  await page.click('#new-run');
  await expect(page.locator('#ending')).toBeHidden();
  await expect.poll(async () => (await screen(page)).columns).toBe(40);
});

test('a passage error offers the bundled passages and the file in the workshop, its mistake marked', async ({ page }) => {
  const broken = cp862Lines('broken', '[]בג ]]א[', '^^^');
  const toReport = async () => {
    await toMenu(page, { files: [{ name: 'broken.txt', mimeType: 'text/plain', buffer: broken }], query: '?lang=en' });
    await waitForText(page, 'broken', { row: 3 });
    await press(page, 'Enter');
    await press(page, 'k');
    await expect(page.locator('#ending')).toBeVisible();
  };
  await toReport();
  await expect(page.locator('#ending button:visible')).toHaveText(['New run', 'Bundled passages', 'Open in the workshop']);
  await page.click('#ending-bundled');
  await passTo(page, 'menu');

  await toReport();
  await page.click('#ending-workshop');
  await page.waitForURL(/workshop\.html/);
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  // The file in reading order, with the game's message on its line.
  await expect(page.locator('#source')).toHaveValue(/^broken\n/);
  await expect(page.locator('#notice')).toContainText('broken.txt is open from the game; its mistake is marked');
  await expect(page.locator('#mistake')).toBeVisible();
  await expect(page.locator('#mistake')).toContainText('duplicate ]');
});

test('a bundled passage ends without the buttons of a passage error', async ({ page }) => {
  await toMenu(page, { query: '?lang=en' });
  await press(page, 'Escape');
  await expect(page.locator('#ending')).toBeVisible();
  await expect(page.locator('#ending-bundled')).toBeHidden();
  await expect(page.locator('#ending-workshop')).toBeHidden();
});

test('a broken file with a Hebrew name is named in the report as it was picked', async ({ page }) => {
  const broken = cp862Lines('broken', '[]בג ]]א[', '^^^');
  await toMenu(page, { files: [{ name: 'סיפור.txt', mimeType: 'text/plain', buffer: broken }] });
  await waitForText(page, 'broken', { row: 3 });
  await press(page, 'Enter');
  await press(page, 'k');
  await expect.poll(() => page.evaluate(() => window.kestomar.ended())).not.toBeNull();
  const ended = await page.evaluate(() => window.kestomar.ended());
  expect(ended.text).toContain('mistake in file סיפור.txt in line 1 in word ');
});

test('a title of HTML and script is shown as plain glyphs', async ({ page }) => {
  const title = '<img src=x onerror="window.hit=1"><script>window.hit=2</script>';
  const file = cp862Lines(title.slice(0, 37), '[]רפס', '^^^', '<b onmouseover="window.hit=3">x</b>');
  page.on('dialog', (dialog) => dialog.dismiss());
  await toMenu(page, { files: [{ name: '<i>x</i>.txt', mimeType: 'text/plain', buffer: file }] });
  await waitForText(page, '<img src=x', { row: 3 });
  expect(await row(page, 3)).toContain(title.slice(0, 30));
  expect(await page.locator('img, script:not([src]), b, i').count()).toBe(0);
  expect(await page.evaluate(() => window.hit)).toBeUndefined();
});

test('a text with a character the code page lacks is refused with its place', async ({ page }) => {
  await toMenu(page, { query: '?lang=en' });
  for (const [text, message] of [['כותרת\nשלום é\n', 'line 2, column 6: "é" has no form in the game\'s code page'], ['כותרת\nא\u0001ב\nג\u05B0\n', 'line 3, column 2: sheva (a niqqud mark) has no form in the game\'s code page']]) {
    await page.setInputFiles('#open', [{ name: 'x.txt', mimeType: 'text/plain', buffer: Buffer.from(text, 'utf-8') }]);
    await expect(page.locator('#status')).toContainText(`\u2068x.txt\u2069: ${message}`); // the name isolated
    await expectWordsFromTable(page);
  }
  // The run on the bundled passages goes on.
  expect(await page.evaluate(() => window.kestomar.shown().screen)).toBe('menu');
});

// The reading-order text in other encodings, as editors save it.
function utf16(text, bigEndian) {
  const bytes = [bigEndian ? 0xfe : 0xff, bigEndian ? 0xff : 0xfe];
  for (let i = 0; i < text.length; ++i) {
    const unit = text.charCodeAt(i);
    bytes.push(...(bigEndian ? [unit >> 8, unit & 0xff] : [unit & 0xff, unit >> 8]));
  }
  return Buffer.from(bytes);
}
const windows1255 = (text) => Buffer.from([...text].map((c) => {
  const code = c.codePointAt(0);
  return code >= 0x5d0 ? 0xe0 + code - 0x5d0 : code;
}));

test('files from any editor are read by their bytes, and the others refused by name', async ({ page }) => {
  await toMenu(page, { query: '?lang=en' });
  const crlf = readingOrder.replace(/\n/g, '\r\n');
  const taken = [
    ['bom.txt', Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(crlf, 'utf-8')]), ''],
    ['unicode.txt', utf16(crlf, false), '\u2068unicode.txt\u2069: converted from UTF-16'],
    ['unicode-be.txt', utf16(crlf, true), '\u2068unicode-be.txt\u2069: converted from UTF-16'],
    ['ansi.txt', windows1255(crlf), '\u2068ansi.txt\u2069: converted from Windows-1255'],
  ];
  for (const [name, buffer, note] of taken) {
    await openFiles(page, [{ name, mimeType: 'text/plain', buffer }]);
    await expect(page.locator('#status')).toHaveText(note ? `${note} 1 passage file opened` : '1 passage file opened');
    // The menu of the new run lists the one passage under its title.
    await passTo(page, 'menu');
    await waitForText(page, 'םירפס', { row: 3 });
  }
  const longer = ['כותרת', ...Array.from({ length: 23 }, () => 'מילה[]')].join('\n');
  await page.setInputFiles('#open', [{ name: 'long.txt', mimeType: 'text/plain', buffer: Buffer.from(longer, 'utf-8') }]);
  await expect(page.locator('#status')).toContainText('\u2068long.txt\u2069: file lines 22 to 24 left out: a board takes 20 lines');

  const refused = [
    ['empty.txt', Buffer.alloc(0), '\u2068empty.txt\u2069: empty file: no title and no passage'],
    ['picture.png', Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d]), '\u2068picture.png\u2069: not a text file: it holds NUL bytes, which no text has'],
    ['title.txt', Buffer.from('כותרת\n', 'utf-8'), '\u2068title.txt\u2069: no passage in it: a title and no passage line after it'],
    ['frames.txt', Buffer.from([0x74, 0x0d, 0x0a, 0xb0, 0xb1, 0xb2, 0x5b, 0x5d]), "\u2068frames.txt\u2069: not a passage file: its bytes are neither UTF-8, UTF-16, Windows-1255 nor the game's CP862"],
  ];
  for (const [name, buffer, why] of refused) {
    await page.setInputFiles('#open', [{ name, mimeType: 'text/plain', buffer }]);
    await expect(page.locator('#status')).toHaveText(`${why} no passage file opened`);
  }
  // In Hebrew the same refusal names the file in the page's words.
  await page.goto('/?lang=he');
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  await page.setInputFiles('#open', [{ name: 'empty.txt', mimeType: 'text/plain', buffer: Buffer.alloc(0) }]);
  await expect(page.locator('#status')).toContainText('\u2068empty.txt\u2069: הקובץ ריק');
});

// Every file under a folder, as [{name, bytes}].
function filesUnder(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const at = path.join(dir, entry.name);
    return entry.isDirectory() ? filesUnder(at) : [{ name: path.relative(root, at), bytes: fs.readFileSync(at) }];
  });
}

test('the page converts and shows texts as kestomar-text convert and show do', async ({ page }) => {
  // Lines that each lean on one rule of the layout: numbers with their
  // separators and terminators, Latin runs, brackets, blanks at the ends,
  // mirrored marks, control characters, a lone CR (a second paragraph).
  const lines = [
    'בשנת 1948 קמה', 'מחיר 12.50 ש"ח, או 3,000 $', '10% הנחה ו-5+3=8', '-5 מעלות, 2-3 ימים',
    'שם: Tom Sawyer, גיל 12 שנים', 'abc 123 def', '(א) [ב] {ג}', 'מילה (word) מילה',
    'Latin (עברית) Latin', '(abc) עברית', 'עברית (abc', 'א(ב(ג)ד)ה) (', '  רווחים בסוף   ',
    '\tטאב\tבאמצע', '«ציטוט» ≤ 5 ≥', 'אבג #12 $7 °30 ±2', 'a/b 1/2 א/ב 1:30 א:ב', '²3 α ß 1² א',
    'א\r@ ב', 'א\r(ב) @', 'א\x1Cב a', 'ab\x01אב', 'א \x01', 'אב\x1Cו\x06\x01a', 'א\rב" @\rא"',
  ];
  // Random lines over the whole code page (every character a screen cell
  // shows, the currency signs among them), a text that starts with a
  // byte-order mark, and lines of exactly 80 and 81 characters.
  await openGame(page);
  const glyphs = (await page.evaluate(async () => (await import('./shared/core.js')).glyphsOf(window.kestomar.module())))
    .map((code) => String.fromCodePoint(code));
  const codePage = glyphs.slice(0x20, 0x7f).concat(glyphs.slice(0x80));
  expect(codePage).toEqual(expect.arrayContaining(['\u00a5', '\u20a7', '\u05d0', '\u05ea', '\u2591', '\u00a0']));
  let seed = 11;
  const randomLines = [];
  for (let n = 0; n < 60; ++n) {
    let line = '';
    for (let i = 0; i < 30; ++i) {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      line += codePage[(seed >> 8) % codePage.length];
    }
    randomLines.push(line);
  }
  const exactly = (n) => 'אב cd '.repeat(20).slice(0, n);
  const sources = [...filesUnder(path.join(root, 'data', 'source')),
    { name: 'lines', bytes: Buffer.from(lines.join('\n'), 'utf-8') },
    { name: 'random lines over the code page', bytes: Buffer.from(randomLines.join('\n'), 'utf-8') },
    { name: 'a byte-order mark first', bytes: Buffer.from('\ufeffכותרת\nספר[] abc\n', 'utf-8') },
    { name: '80 and 81 characters', bytes: Buffer.from(`${exactly(80)}\n${exactly(81)}\n`, 'utf-8') }];
  const gameFiles = filesUnder(path.join(root, 'data')).filter((f) => !f.name.includes('source'));
  expect(gameFiles.length).toBeGreaterThan(10);

  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-web-'));
  const byTool = (command, bytes) => {
    fs.writeFileSync(path.join(dir, 'in'), bytes);
    if (command === 'show') return execFileSync(tool, ['show', path.join(dir, 'in')]).toString('utf8');
    // convert writes nothing the game would refuse as a passage (a screen
    // file, a made-up text); a screen file's name (scr1) is not loaded as a
    // passage, so every text is converted and the bytes are compared.
    fs.rmSync(path.join(dir, 'scr1'), { force: true });
    const ran = spawnSync(tool, ['convert', path.join(dir, 'in'), path.join(dir, 'scr1')]);
    expect(ran.status).toBe(0);
    return fs.readFileSync(path.join(dir, 'scr1')).toString('latin1');
  };
  const expected = { converted: sources.map((f) => byTool('convert', f.bytes)), shown: gameFiles.map((f) => byTool('show', f.bytes)) };
  fs.rmSync(dir, { recursive: true });

  const byPage = await page.evaluate(async ({ sources, gameFiles }) => {
    const core = await import('./shared/core.js');
    const module = window.kestomar.module();
    const converted = sources.map((bytes) => {
      const result = core.convertText(module, new Uint8Array(bytes));
      return result.bad ?? String.fromCharCode(...result.bytes);
    });
    const shown = gameFiles.map((bytes) => core.shownInReadingOrder(module, new Uint8Array(bytes)));
    return { converted, shown };
  }, { sources: sources.map((f) => [...f.bytes]), gameFiles: gameFiles.map((f) => [...f.bytes]) });
  for (const [i, f] of sources.entries()) expect(byPage.converted[i], f.name).toBe(expected.converted[i]);
  for (const [i, f] of gameFiles.entries()) expect(byPage.shown[i], f.name).toBe(expected.shown[i]);
});

// Names that would hide or turn the text round them: their controls and
// direction marks are shown as U+FFFD, and each name is isolated.
test('a file name with a direction override or a C1 control is shown as marks, isolated', async ({ page }) => {
  const broken = cp862Lines('broken', '[]בג ]]א[', '^^^');
  for (const [name, shown] of [['good\u202egnp.txt', 'good\ufffdgnp.txt'], ['a\u009b31m\u2067.txt', 'a\ufffd31m\ufffd.txt']]) {
    await test.step(JSON.stringify(name), async () => {
      await toMenu(page, { files: [{ name, mimeType: 'text/plain', buffer: broken }] });
      await waitForText(page, 'broken', { row: 3 });
      await press(page, 'Enter');
      await press(page, 'k');
      await expect.poll(() => page.evaluate(() => window.kestomar.ended())).not.toBeNull();
      const ended = await page.evaluate(() => window.kestomar.ended());
      expect(ended.text).toContain(`mistake in file ${shown} in line 1`);
      expect(await page.locator('#final-text bdi').allTextContents()).toEqual([shown]);
    });
  }
  // The status line's notice about a file names it isolated as well.
  await openGame(page);
  await page.setInputFiles('#open', [{ name: 'bad\u202etxt.png', mimeType: 'text/plain', buffer: Buffer.from('כותרת\nנִקּוּד[]\n', 'utf-8') }]);
  await expect(page.locator('#status')).toContainText('\u2068bad\ufffdtxt.png\u2069: ');
});

// A file bigger than any passage is refused by its name before it is read,
// on both pages; whatever was there stays.
test('a file over 1 MB is refused by its name at once, on the game page and in the workshop', async ({ page }) => {
  const big = (size) => ({ name: 'big.txt', mimeType: 'text/plain', buffer: Buffer.alloc(size, 0x41) });
  await openGame(page);
  // 1 MB exactly is read (and found to hold no passage), not refused by its size.
  await page.setInputFiles('#open', [big(1 << 20)]);
  await expect(page.locator('#status')).toContainText('no passage in it');
  await page.setInputFiles('#open', [big((1 << 20) + 1)]);
  await expect(page.locator('#status')).toHaveText(/^\u2068big\.txt\u2069: .*1 MB/);

  await page.goto('workshop.html');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await page.fill('#source', 'כותרת\nטוב[]\n');
  await page.setInputFiles('#open-source', [big((1 << 20) + 1)]);
  await expect(page.locator('#notice')).toHaveText(/^\u2068big\.txt\u2069: .*1 MB/);
  expect(await page.inputValue('#source')).toBe('כותרת\nטוב[]\n');
});

// The workshop tells files apart as the game page does: a text in reading
// order opens as it was written, whichever editor saved it; a file the game
// refuses for its bytes is refused in the same words, and the text stays.
test('the workshop opens files from any editor by the game page\'s recognition', async ({ page }) => {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  const crlf = readingOrder.replace(/\n/g, '\r\n');
  const texts = [
    ['bom.txt', Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(crlf, 'utf-8')])],
    ['unicode.txt', utf16(crlf, false)],
    ['unicode-be.txt', utf16(crlf, true)],
    ['ansi.txt', windows1255(crlf)],
  ];
  for (const [name, buffer] of texts) {
    await page.fill('#source', 'something else');
    await page.setInputFiles('#open-source', [{ name, mimeType: 'text/plain', buffer }]);
    await expect.poll(() => page.inputValue('#source')).toBe(readingOrder);
    await expect(page.locator('#notice')).toContainText(`\u2068${name}\u2069 is open.`);
  }
  // A text with a character the game cannot show opens for mending.
  await page.setInputFiles('#open-source', [{ name: 'niqqud.txt', mimeType: 'text/plain', buffer: Buffer.from('כותרת\nנִקּוּד[]\n', 'utf-8') }]);
  await expect.poll(() => page.inputValue('#source')).toBe('כותרת\nנִקּוּד[]\n');

  await page.fill('#source', 'כותרת\nטוב[]\n');
  const picture = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d]);
  await page.setInputFiles('#open-source', [{ name: 'picture.png', mimeType: 'image/png', buffer: picture }]);
  await expect(page.locator('#notice')).toHaveText('\u2068picture.png\u2069: not a text file: it holds NUL bytes, which no text has');
  expect(await page.inputValue('#source')).toBe('כותרת\nטוב[]\n');
});
