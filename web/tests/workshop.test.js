// The passage workshop: the board drawn as the author types, the loader's
// refusals marked in the author's text, playing, downloading, opening and
// sharing a passage as a link.
const { test, expect } = require('@playwright/test');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { screen, waitForText, press, type, expectWordsFromTable, playAlone, control, passTo, waitingOn } = require('./play');

const tool = process.env.KESTOMAR_TEXT || path.join(__dirname, '..', '..', 'build', 'kestomar-text');

// Reads: title "books"; a good boy's book; the end.
const books = 'ספרים\nספר[] טוב[טובה] ילד[].\n^^^\nסוף טוב\n';

async function openWorkshop(page, address = 'workshop.html') {
  await page.goto(address);
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
}

async function boardRow(page, r) {
  return page.evaluate((n) => window.kestomar.workshop.board().rows[n - 1].text, r);
}

// A shared link as an address of the site under test, with more of the
// address's parameters (seed=3).
function linkAddress(link, more = '') {
  const url = new URL(link);
  for (const [name, value] of new URLSearchParams(more)) url.searchParams.set(name, value);
  return `workshop.html${url.search}${url.hash}`;
}

async function setText(page, text) {
  await page.fill('#source', text);
}

test.beforeEach(async ({ page }) => {
  await page.addInitScript(() => {
    if (!sessionStorage.getItem('kept')) localStorage.clear();
  });
});

test('typing a passage draws its board as the game does, and the text survives a reload', async ({ page }) => {
  await openWorkshop(page);
  await page.click('#source');
  await page.keyboard.type('ספרים\nספר[] טוב[טובה]');
  await expect(page.locator('#verdict')).toHaveText('2 words to find');
  // Board line 1 on screen row 3: the words masked from the right end.
  await expect.poll(() => boardRow(page, 3)).toMatch(/ xxx xxx$/);
  expect(await boardRow(page, 1)).toContain('םירפס');
  await page.keyboard.type(' ילד[].');
  await expect(page.locator('#verdict')).toHaveText('3 words to find');
  await expect.poll(() => boardRow(page, 3)).toMatch(/ \.xxx xxx xxx$/);
  // A second line.
  await page.keyboard.type('\nבית[]');
  await expect.poll(() => boardRow(page, 4)).toMatch(/ xxx$/);

  // Hovering a word shows it and what it accepts, in reading order.
  const box = await page.locator('#board').boundingBox();
  const cell = { w: box.width / 40, h: box.height / 25 };
  // טוב covers columns 34 to 36 of row 3.
  await page.mouse.move(box.x + cell.w * 34.5, box.y + cell.h * 2.5);
  await expect(page.locator('#tip')).toBeVisible();
  await expect(page.locator('#tip .tip-word')).toHaveText('טוב');
  await expect(page.locator('#tip .tip-answers')).toHaveText('also accepts: טובה');
  // A mark accepts nothing and shows no tip.
  await page.mouse.move(box.x + cell.w * 28.5, box.y + cell.h * 2.5);
  await expect(page.locator('#tip')).toBeHidden();
  await page.screenshot({ path: 'test-results/workshop.png' });
  await expectWordsFromTable(page);

  await page.evaluate(() => sessionStorage.setItem('kept', '1'));
  await page.reload();
  await page.waitForFunction(() => window.kestomar.workshop && window.kestomar.workshop.ready);
  expect(await page.inputValue('#source')).toBe('ספרים\nספר[] טוב[טובה] ילד[].\nבית[]');
  await expect(page.locator('#verdict')).toHaveText('4 words to find');
});

const forty = 'אבגדהוזחטיכלמנסעפצקרשתאבגדהוזחטיכלמנסעפצ';
const mistakes = [
  { message: 'num of lettr > 40', text: `כותרת\nטוב[]\nספר[] ${forty}[]`, line: 3, marked: forty },
  { message: 'Num Of letter > 40', text: `כותרת\n${forty}[].`, line: 2, marked: '.' },
  { message: 'numof letter > 40', text: 'כותרת\nספר[] שלום.', line: 2, marked: '.' },
  { message: 'line not correct', text: 'כותרת\nטוב[]\n[טובה] ספר[]', line: 3, marked: '[טובה]' },
  { message: ' duplicate ]', text: 'כותרת\nטוב[טו[בה]', line: 2, marked: '[' },
  { message: ' missing [', text: 'כותרת\nטוב[טובה\nספר[]', line: 2, marked: '[טובה' },
  { message: 'num of items > 17', text: `כותרת\n${'.'.repeat(18)}`, line: 2, marked: '.' },
  { message: 'num of parts > letters', text: 'כותרת\nספר[]\nאב[{}{}{}]', line: 3, marked: 'אב' },
];

test('each of the loader\'s messages is shown with its line and word marked', async ({ page }) => {
  await openWorkshop(page);
  for (const m of mistakes) {
    await test.step(m.message, async () => {
      await setText(page, m.text);
      // The verdict in the page's words; the game's own folded under the explanation.
      await expect(page.locator('#verdict')).toHaveText(`The game refuses this passage: line ${m.line} needs mending`);
      await expect(page.locator('#mistake-message')).toHaveText(`The game says: ${m.message.trim()}`);
      await expect(page.locator('#gutter .bad')).toHaveText(String(m.line));
      await expect(page.locator('#source-marks mark')).toHaveText(m.marked);
      await expect(page.locator('#mistake-place')).toContainText(`Line ${m.line}:`);
      await expect(page.locator('#mistake-report')).toContainText(`mistake in file PASSAGE.TXT in line`);
      await expect(page.locator('#mistake-report')).toContainText(m.message);
      // With the mend kestomar-text check gives for the same message.
      await expect(page.locator('#mistake-hint')).toBeVisible();
      await expect(page.locator('#mistake-hint')).not.toBeEmpty();
      // The last board the game took stays, faded.
      await expect(page.locator('#preview')).toHaveClass(/stale/);
      await expectWordsFromTable(page);
    });
  }
  await page.screenshot({ path: 'test-results/workshop-mistake.png' });
  // Put right, the passage is taken again.
  await setText(page, books);
  await expect(page.locator('#verdict')).toHaveText('3 words to find');
  await expect(page.locator('#gutter .bad')).toHaveCount(0);
});

test('Play runs the game on the passage to its report, and Back returns to the text as it was', async ({ page }) => {
  await openWorkshop(page, 'workshop.html?seed=3');
  await setText(page, books);
  await page.click('#play');
  await expect(page.locator('#stage')).toBeVisible();
  await passTo(page, 'menu');
  await waitForText(page, 'םירפס'); // the menu shows the title as the screen stores it
  await playAlone(page); // Dani, one player, no preview
  await waitForText(page, 'xxx xxx xxx', { row: 3 });
  // The board the players see is the one the workshop drew.
  const played = await screen(page);
  await press(page, 'Escape');
  await press(page, 'F1');
  await waitingOn(page, 'finalBoard');
  await press(page, ' ');
  await waitForText(page, 'בוט ףוס'); // the trailer line, in the report
  await page.screenshot({ path: 'test-results/workshop-play.png' });
  await expectWordsFromTable(page);

  await page.click('#back');
  await expect(page.locator('#source')).toBeVisible();
  expect(await page.inputValue('#source')).toBe(books);
  const drawn = await page.evaluate(() => window.kestomar.workshop.board());
  for (let r = 3; r <= 22; ++r) expect(played.rows[r - 1].text).toBe(drawn.rows[r - 1].text);
});

test('Download gives the source and the game file that kestomar-text convert makes of it', async ({ page }) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-workshop-'));
  await openWorkshop(page);
  // Latin, digits and marks as well as Hebrew, so that the layout matters.
  const text = 'מספרים 1-2\nספר[ספרים] abc 12. טוב[]\n"שלום"[] ה"ילד[{}{}]\n^^^\nסוף';
  await setText(page, text);
  const save = async (button, name) => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.click(await control(page, button))]);
    const to = path.join(dir, name);
    await download.saveAs(to);
    return to;
  };
  const sourceFile = await save('#download-source', 'source.txt');
  const gameFile = await save('#download-game', 'PASSAGE.TXT');
  expect(fs.readFileSync(sourceFile, 'utf8')).toBe(text);
  // The passage is one the game refuses: convert writes nothing and ends
  // with 1, saying why. Under a screen file's name (scr1), which is not
  // loaded as a passage, it writes the same bytes as the page.
  const refused = spawnSync(tool, ['convert', sourceFile, path.join(dir, 'tool.txt')]);
  expect(refused.status).toBe(1);
  expect(refused.stderr.toString()).toContain('nothing written to');
  expect(fs.existsSync(path.join(dir, 'tool.txt'))).toBe(false);
  const converted = spawnSync(tool, ['convert', sourceFile, path.join(dir, 'scr1')]);
  expect(converted.status).toBe(0);
  expect(fs.readFileSync(gameFile).equals(fs.readFileSync(path.join(dir, 'scr1')))).toBe(true);

  // Open takes the game file back in reading order, as kestomar-text show shows it.
  await setText(page, 'something else');
  await page.setInputFiles('#open-source', gameFile);
  const shown = execFileSync(tool, ['show', gameFile]).toString('utf8');
  await expect.poll(() => page.inputValue('#source')).toBe(shown);
  // It opens as a passage of its own: the text shown before stays in its passage.
  expect((await page.evaluate(() => window.kestomar.workshop.set.passages())).map((p) => p.text)).toEqual(['something else', shown]);
  await expectWordsFromTable(page);
  // And the source itself opens as it was saved.
  await page.setInputFiles('#open-source', sourceFile);
  await expect.poll(() => page.inputValue('#source')).toBe(text);
});

test('a shared link plays the same passage in a new page, and opens it in the workshop', async ({ page, context }) => {
  await openWorkshop(page);
  await setText(page, books);
  await page.click(await control(page, '#share'));
  await expect(page.locator('#share-box')).toBeVisible();
  const link = await page.inputValue('#share-link');
  expect(link).toMatch(/workshop\.html\?lang=en#passage=[A-Za-z0-9_-]+$/);
  expect(link).not.toContain('ספר'); // packed, not the text itself

  const other = await context.newPage();
  await other.goto(linkAddress(link, 'seed=3'));
  await other.waitForFunction(() => window.kestomar.workshop && window.kestomar.workshop.ready);
  await expect(other.locator('#stage')).toBeVisible();
  await passTo(other, 'menu');
  await waitForText(other, 'םירפס');
  await playAlone(other); // Dani, one player, no preview
  await waitForText(other, '.xxx xxx xxx', { row: 3 });
  await other.click('#to-workshop');
  await expect(other.locator('#source')).toBeVisible();
  expect(await other.inputValue('#source')).toBe(books);
  expect(new URL(other.url()).hash).toBe('');
});

test('a link with a damaged fragment says so and changes nothing', async ({ page }) => {
  await openWorkshop(page);
  await setText(page, books);
  await page.evaluate(() => sessionStorage.setItem('kept', '1'));
  // A real link's packing cut short, one with a byte changed, and two that were never packings.
  await page.click(await control(page, '#share'));
  await expect(page.locator('#share-box')).toBeVisible();
  const whole = (await page.inputValue('#share-link')).split('#passage=')[1];
  const changed = `${whole.slice(0, 5)}${whole[5] === 'A' ? 'B' : 'A'}${whole.slice(6)}`;
  for (const fragment of [whole.slice(0, whole.length >> 1), changed, 'AAAA', 'not*base64']) {
    await test.step(fragment, async () => {
      await page.goto('about:blank');
      await openWorkshop(page, `workshop.html#passage=${fragment}`);
      await expect(page.locator('#notice')).toContainText("This link's passage is damaged and cannot be read");
      // What happened, in words, never the browser's own error.
      expect(await page.locator('#notice').textContent()).toMatch(
        /\((its packing is broken|what it holds is no text|its check does not match its text|it is too short to hold a passage|the link holds characters that are not its code)\)/);
      await expect(page.locator('#stage')).toBeHidden();
      expect(await page.inputValue('#source')).toBe(books);
      await expectWordsFromTable(page);
    });
  }
});

// A link made here as the workshop makes one: the check of the text, then
// its packing; each part can be made wrong alone.
function fnv1a(bytes) {
  let hash = 0x811c9dc5;
  for (const b of bytes) hash = Math.imul(hash ^ b, 0x01000193) >>> 0;
  return Buffer.from([hash >>> 24, (hash >>> 16) & 255, (hash >>> 8) & 255, hash & 255]);
}
function fragmentOf(bytes, { check = fnv1a(bytes) } = {}) {
  return Buffer.concat([check, zlib.deflateRawSync(bytes)]).toString('base64url');
}

test('a link is refused for its length, its size unpacked or its check alone; a good one keeps every character', async ({ page }) => {
  await openWorkshop(page);
  await setText(page, books);
  await page.evaluate(() => sessionStorage.setItem('kept', '1'));
  const withBackslash = Buffer.from('קו\\נטוי\nספר[] \\ טוב[]\n', 'utf-8');
  const wrongCheck = fnv1a(withBackslash);
  wrongCheck[3] ^= 1;
  const huge = Buffer.alloc(70_000, 'א');
  const refused = [
    ['the check alone changed', fragmentOf(withBackslash, { check: wrongCheck }), 'its check does not match its text'],
    ['unpacking past 64 KB', fragmentOf(huge), 'it unpacks to more than a passage can hold'],
    ['longer than any link the workshop makes', 'A'.repeat(8001), 'it is longer than any link of a passage'],
  ];
  for (const [what, fragment, reason] of refused) {
    await test.step(what, async () => {
      await page.goto('about:blank');
      await openWorkshop(page, `workshop.html#passage=${fragment}`);
      await expect(page.locator('#notice')).toContainText(`cannot be read (${reason})`);
      await expect(page.locator('#stage')).toBeHidden();
      expect(await page.inputValue('#source')).toBe(books);
    });
  }
  // The same link with its check right plays, and takes the text, backslashes and all, into the workshop.
  await page.goto('about:blank');
  await openWorkshop(page, `workshop.html#passage=${fragmentOf(withBackslash)}`);
  await expect(page.locator('#stage')).toBeVisible();
  await page.click('#to-workshop');
  expect(await page.inputValue('#source')).toBe(withBackslash.toString('utf-8'));
});

test('a link that unpacks without end is stopped at the limit, not unpacked whole', async ({ page }) => {
  await openWorkshop(page);
  // The unpacker is fed piece by piece: what of the packing it has taken
  // when the refusal comes is what unpacks to about the limit (deflate
  // packs zeros a thousand to one), not the whole link.
  const packed = zlib.deflateRawSync(Buffer.alloc(6_000_000, 0));
  expect(packed.length).toBeGreaterThan(4000);
  const seen = await page.evaluate(async (fragment) => {
    let fed = 0;
    const Real = window.DecompressionStream;
    window.DecompressionStream = class extends Real {
      constructor(format) {
        super(format);
        const counting = new TransformStream({ transform(chunk, out) { fed += chunk.length; out.enqueue(chunk); } });
        counting.readable.pipeTo(super.writable).catch(() => {});
        Object.defineProperty(this, 'writable', { get: () => counting.writable });
      }
    };
    const { textOfLink } = await import('./shared/links.js');
    const reason = await textOfLink(fragment).then(() => 'accepted', (e) => e.reason);
    await new Promise((resolve) => setTimeout(resolve, 300));
    window.DecompressionStream = Real;
    return { reason, fed };
  }, Buffer.concat([Buffer.alloc(4), packed]).toString('base64url'));
  expect(seen.reason).toBe('link.tooLarge');
  expect(seen.fed).toBeLessThan(1024);
});

test('a passage too long for a link is refused, never cut', async ({ page }) => {
  await openWorkshop(page);
  // Letters that do not repeat in a pattern, so that packing cannot shrink them much.
  let seed = 7;
  let text = 'ארוך\n';
  for (let i = 0; i < 12000; ++i) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    text += String.fromCharCode(0x5d0 + (seed >> 16) % 27);
    if (i % 30 === 29) text += '[]\n';
  }
  // Set at once: typing thousands of characters into the field is slow in itself.
  await page.evaluate((t) => {
    const field = document.getElementById('source');
    field.value = t;
    field.dispatchEvent(new Event('input'));
  }, text);
  await page.click(await control(page, '#share'));
  await expect(page.locator('#notice')).toContainText('no link was made');
  // The text is all there still.
  expect((await page.inputValue('#source')).length).toBe(text.length);
  await expect(page.locator('#share-box')).toBeHidden();
  await expectWordsFromTable(page);
});

test('a passage title of markup is plain text in the workshop and on the board', async ({ page }) => {
  await openWorkshop(page);
  await setText(page, '<img src=x onerror=alert(1)>\nספר[<b>]');
  await expect(page.locator('#verdict')).toHaveText('1 word to find');
  expect(await page.locator('#source-marks img, #source-marks b, #tip b').count()).toBe(0);
  const box = await page.locator('#board').boundingBox();
  await page.mouse.move(box.x + (box.width / 40) * 38.5, box.y + (box.height / 25) * 2.5);
  // No guess can type "<b>", so the tip does not offer it, as text or as markup.
  await expect(page.locator('#tip .tip-word')).toHaveText('ספר');
  await expect(page.locator('#tip .tip-answers')).toHaveText('no other answer');
  expect(await page.locator('#tip b').count()).toBe(0);
});

test('a split word tells each of its parts apart: the stem and each prefix letter accept their own', async ({ page }) => {
  await openWorkshop(page);
  // והבית, "and the house", split into ו, ה and the stem בית.
  await setText(page, 'בית\nוהבית[{}{}{}]');
  await expect(page.locator('#verdict')).toHaveText('3 words to find');
  const box = await page.locator('#board').boundingBox();
  const hover = (column) => page.mouse.move(box.x + (box.width / 40) * (column - 0.5), box.y + (box.height / 25) * 2.5);
  await hover(37); // the stem, columns 36 to 38
  await expect(page.locator('#tip .tip-word')).toHaveText('בית');
  await expect(page.locator('#tip .tip-answers')).toHaveText('also accepts: והבית · הבית');
  await hover(40); // ו, the first letter in reading order
  await expect(page.locator('#tip .tip-word')).toHaveText('ו');
  await expect(page.locator('#tip .tip-answers')).toHaveText('also accepts: והבית');
});

test('a shared passage that breaks the format plays to the game\'s report, not a broken page', async ({ page, context }) => {
  await openWorkshop(page);
  await setText(page, 'שבור\nספר[] שלום.');
  await page.click(await control(page, '#share'));
  await expect(page.locator('#share-box')).toBeVisible();
  const link = await page.inputValue('#share-link');
  const other = await context.newPage();
  await other.goto(linkAddress(link));
  await other.waitForFunction(() => window.kestomar.workshop && window.kestomar.workshop.ready);
  await passTo(other, 'menu');
  await waitForText(other, 'רובש');
  await press(other, 'Enter');
  await press(other, 'k'); // no preview; then the game loads it
  await expect.poll(() => other.evaluate(() => window.kestomar.ended()), { timeout: 15_000 }).not.toBeNull();
  const ended = await other.evaluate(() => window.kestomar.ended());
  expect(ended.text).toContain('mistake in file PASSAGE.TXT in line 1 in word .');
  expect(ended.text).toContain('numof letter > 40');
  await expect(other.locator('#to-workshop')).toBeVisible();
});

test('the game page leads to the workshop', async ({ page }) => {
  await page.goto('index.html?lang=en');
  await page.click('#to-workshop');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await expect(page.locator('#source')).toBeVisible();
  // In the language the game page was shown in.
  expect(new URL(page.url()).searchParams.get('lang')).toBe('en');
});

test('a character the code page lacks is marked where it was typed, and nothing is downloaded', async ({ page }) => {
  await openWorkshop(page);
  await setText(page, 'כותרת\nשָלום[]'); // a vowel point under the shin
  await expect(page.locator('#verdict')).toHaveText("line 2, column 2: qamats (a niqqud mark) has no place in the game's code page");
  await expect(page.locator('#gutter .bad')).toHaveText('2');
  await expect(page.locator('#source-marks mark')).toHaveText('\u05b8');
  let downloads = 0;
  page.on('download', () => ++downloads);
  await page.click(await control(page, '#download-game'));
  await expect(page.locator('#notice')).toContainText('No game file: line 2, column 2');
  expect(downloads).toBe(0);
  await expectWordsFromTable(page);
});

test('a damaged link pasted into a tab that plays another link stops it and says so', async ({ page }) => {
  await openWorkshop(page);
  await setText(page, books);
  await page.click(await control(page, '#share'));
  await expect(page.locator('#share-box')).toBeVisible();
  const link = await page.inputValue('#share-link');
  await page.goto(linkAddress(link));
  await page.waitForFunction(() => window.kestomar.workshop && window.kestomar.workshop.ready);
  await expect(page.locator('#stage')).toBeVisible();
  // Only the fragment changes: the page is not loaded again.
  await page.evaluate(() => { location.hash = '#passage=garbage'; });
  await expect(page.locator('#notice')).toContainText("This link's passage is damaged and cannot be read");
  await expect(page.locator('#stage')).toBeHidden();
  await expect(page.locator('#source')).toBeVisible();
});

test.describe('on a touch screen', () => {
  test.use({ hasTouch: true });

  test('a tap on a word shows what it accepts, and the tip stays after the finger is gone', async ({ page }) => {
    await openWorkshop(page);
    await setText(page, books);
    const box = await page.locator('#board').boundingBox();
    await page.touchscreen.tap(box.x + (box.width / 40) * 34.5, box.y + (box.height / 25) * 2.5);
    await expect(page.locator('#tip .tip-word')).toHaveText('טוב');
    await page.waitForTimeout(300);
    await expect(page.locator('#tip')).toBeVisible();
    // A tap beside the words puts it away.
    await page.touchscreen.tap(box.x + (box.width / 40) * 5.5, box.y + (box.height / 25) * 10.5);
    await expect(page.locator('#tip')).toBeHidden();
  });
});

test('a storage that throws loses only the keeping: the workshop still checks and draws', async ({ page }) => {
  await page.addInitScript(() => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    Storage.prototype.getItem = () => { throw new DOMException('denied', 'SecurityError'); };
  });
  await openWorkshop(page);
  await setText(page, books);
  await expect(page.locator('#verdict')).toHaveText('3 words to find');
  await expect.poll(() => boardRow(page, 3)).toMatch(/xxx/);
});

test('a refusal report holding entity text shows it as typed, never decoded', async ({ page }) => {
  await openWorkshop(page);
  await setText(page, 'כותרת\nספר[]\n&lt;b&gt; &amp;x שלום.');
  await expect(page.locator('#mistake-message')).toContainText('numof letter > 40');
  // The game's report echoes the line in storage order, entities and all.
  const report = page.locator('#mistake-report');
  await expect(report).toContainText('lt;b&gt; &amp;x');
  expect(await report.evaluate((e) => e.children.length)).toBe(0);
});
