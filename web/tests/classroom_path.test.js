// The classroom path walked end to end in Hebrew, as a teacher and her
// pupils walk it, each in a browser of their own: a plain text laid out and
// two of its words hidden by clicking on the board, a second passage, the
// pupils' link, two pupils of the same name playing it on the game page
// (only the hidden words to find, all found), their results sent back, the
// teacher's table of them, and the passage edited with its results kept in
// its column. Each stage is a step of one walk: what a stage leaves for the
// next is kept in `walk`, so that further stages follow on at the end.
const { test, expect } = require('@playwright/test');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { unzipSync } = require('fflate');
const { held, platform } = require('./lms');
const { control, press, type, passTo, waitingOn } = require('./play');

// Reads: the children went to school in the morning. Two words hidden:
// הלכו (went) and בבוקר (in the morning).
const plain = 'הבוקר שלנו\nהילדים הלכו לבית הספר בבוקר.';
const hidden = [
  { word: 'הלכו', keys: 'vkfu' },
  { word: 'בבוקר', keys: 'ccuer' },
];
// The words of the first passage once the teacher edited it (reading
// order), and the two she left to find.
const edited = ['הילדים', 'הלכו', 'לבית', 'הספר', 'בבוקר', 'המוקדם'];
// Reads: hello to you.
const second = 'שיר קטן\nשלום[&] לכם[].\n^^^\n';

async function openWorkshop(page) {
  await page.goto('workshop.html?lang=he');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
}

// Clicks the board's token that shows word (workshop_hiding's way).
async function clickWord(page, word) {
  const token = await page.evaluate((w) => window.kestomar.workshop.lastCheck().tokens.find((t) => t.word === w), word);
  expect(token, `${word} on the board`).toBeTruthy();
  const box = await page.locator('#board').boundingBox();
  await page.mouse.click(box.x + (box.width / 40) * (token.column - 1 + token.width / 2), box.y + (box.height / 25) * (token.line + 1.5));
}

// The worksheet of the passage on the board, as pdftotext reads the PDF
// Chromium prints: its pages, each as its lines.
async function worksheetOf(page) {
  await page.evaluate(() => { window.print = () => { window.printed = (window.printed || 0) + 1; }; });
  await page.click(await control(page, '#print-one'));
  await expect.poll(() => page.evaluate(() => window.printed)).toBe(1);
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'kestomar-walk-')), 'sheet.pdf');
  await page.emulateMedia({ media: 'print' });
  await page.pdf({ path: file, format: 'A4' });
  await page.emulateMedia({ media: 'screen' });
  return execFileSync('pdftotext', ['-layout', file, '-']).toString('utf8')
    .replace(/[\u202a-\u202e]/g, '').split('\f').filter((p) => p.trim() !== '')
    .map((p) => p.split('\n').map((l) => l.trim()).filter((l) => l !== ''));
}

// A pupil in a learning platform plays the package's passage under the bar
// alone as דני, eclipse mode's shown words left as they are, and types the
// guesses given; the report shown, she goes back to the menu.
async function pupilInPlatform(game, guesses) {
  for (const key of ['Enter', 'k', 'Escape', '1', 's', 'b', 'h', 'Enter']) await press(game, key);
  for (const keys of guesses) {
    await waitingOn(game, 'guessLine');
    await type(game, keys);
    await press(game, 'Enter');
  }
  await waitingOn(game, 'finalBoard');
  await press(game, ' ');
}

// A pupil on the game page from the pupils' link: the first passage played
// alone as דני (typed s b h), every hidden word found, the report shown;
// the result sent as a link. Returns the result kept and its link.
async function pupilPlays(browser, link) {
  const context = await browser.newContext({ locale: 'he-IL' });
  const page = await context.newPage();
  await page.goto(link);
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  // The pupil is told what the link opened, in view, and sees no way into
  // the workshop or the class's results.
  await expect(page.locator('#link-notice')).toBeInViewport();
  await expect(page.locator('#link-notice')).toContainText('2 הקטעים מהקישור פתוחים');
  await expect(page.locator('#to-workshop')).toBeHidden();
  await expect(page.locator('#results-view, #class-results')).toHaveCount(0);
  await expect(page.locator('#eclipse')).toBeChecked();
  await page.keyboard.press('Shift');
  await passTo(page, 'menu');
  await press(page, 'Enter');
  await press(page, 'k');
  // Eclipse mode asks which words to show: the "&" ones alone, as they are.
  await press(page, 'Escape');
  await press(page, '1');
  await type(page, 'sbh');
  await press(page, 'Enter');
  for (const { keys } of hidden) {
    await waitingOn(page, 'guessLine');
    await type(page, keys);
    await press(page, 'Enter');
  }
  // Every word to find is found: the game goes on to its report.
  await waitingOn(page, 'finalBoard');
  await press(page, ' ');
  await expect.poll(() => page.evaluate(() => JSON.parse(localStorage.getItem('kestomar.results') ?? '[]').length)).toBe(1);
  const [kept] = await page.evaluate(() => JSON.parse(localStorage.getItem('kestomar.results')));
  await page.click('#my-results');
  await expect(page.locator('#results-list li')).toHaveCount(1);
  await page.click('#results-send');
  await expect(page.locator('#results-link')).toHaveValue(/\/workshop\.html\?lang=he#result=[A-Za-z0-9_-]+$/);
  const sent = await page.inputValue('#results-link');
  await context.close();
  return { kept, sent };
}

test('the classroom path in Hebrew: what the teacher hides is what her pupils find, and their results come back to her table', async ({ browser }) => {
  test.setTimeout(300_000);
  const walk = {}; // what each stage leaves for the next
  const teacherContext = await browser.newContext({ locale: 'he-IL' });
  const teacher = await teacherContext.newPage();

  await test.step('the teacher pastes a plain text, lays it out and hides two words by clicking', async () => {
    await openWorkshop(teacher);
    await teacher.fill('#source', plain);
    await teacher.click('#layout');
    // Laid out, every word is shown: the set is played with only the words
    // she hides, and the board shows it so.
    await expect(teacher.locator('#set-way')).toHaveValue('hiddenOnly');
    await expect(teacher.locator('#preview-eclipse')).toBeChecked();
    for (const { word } of hidden) {
      await clickWord(teacher, word);
      await teacher.locator('#word-panel button', { hasText: 'להסתיר' }).click();
    }
    await expect(teacher.locator('#verdict')).toHaveText('שתי מילים לניחוש');
    walk.firstText = await teacher.inputValue('#source');
    expect(walk.firstText).toContain('הלכו[]');
    expect(walk.firstText).toContain('בבוקר[]');
  });

  await test.step('a second passage joins the set', async () => {
    await teacher.click(await control(teacher, '#passage-new'));
    await teacher.fill('#source', second);
    await expect(teacher.locator('#passage-list li')).toHaveCount(2);
    walk.setId = await teacher.evaluate(() => window.kestomar.workshop.set.id());
    walk.firstId = (await teacher.evaluate(() => window.kestomar.workshop.set.passages()))[0].id;
  });

  await test.step('the pupils\' link opens the game page and carries both passages', async () => {
    await teacher.check(await control(teacher, '#for-pupils'));
    await teacher.click('#set-share');
    await expect(teacher.locator('#notice')).toContainText('הקישור נושא 2 קטעים מתוך 2');
    walk.pupilsLink = await teacher.inputValue('#share-link');
    expect(walk.pupilsLink).toMatch(/\/index\.html\?lang=he#pupil&set=/);
  });

  await test.step('two pupils named דני each play on the game page and find the hidden words', async () => {
    walk.pupils = [];
    for (let i = 0; i < 2; ++i) walk.pupils.push(await pupilPlays(browser, walk.pupilsLink));
    for (const { kept } of walk.pupils) {
      // The report's figures: the two hidden words, both found.
      expect(kept.wordsToFind).toBe(2);
      expect(kept.players[0]).toMatchObject({ name: 'דני', found: 2, percentage: '100%' });
      expect(kept.eclipse).toBe(true);
      expect(kept).toMatchObject({ setId: walk.setId, passageId: walk.firstId });
    }
    expect(walk.pupils[0].kept.browser).not.toBe(walk.pupils[1].kept.browser);
  });

  await test.step('the teacher reads the two result links: two rows, in the passage\'s column', async () => {
    await teacher.click('#results-view');
    await teacher.fill('#class-paste', walk.pupils.map((p) => p.sent).join('\n'));
    await teacher.click('#class-read');
    await expect(teacher.locator('#class-notice')).toHaveText('נוספו שתי תוצאות.');
    const table = teacher.locator('#class-table');
    await expect(table.locator('tbody th')).toHaveText(['דני', 'דני (2)']);
    await expect(table.locator('thead th')).toHaveText(['תלמיד', 'הבוקר שלנו']);
    await expect(table.locator('tbody td')).toHaveText([/: 100%$/, /: 100%$/]);
  });

  await test.step('the teacher edits the passage: its results stay in its column, told as changed since', async () => {
    await teacher.click('#results-view'); // back to the workshop
    await teacher.locator('#passage-list .passage', { hasText: 'הבוקר שלנו' }).click();
    await teacher.fill('#source', walk.firstText.replace('בבוקר[]', 'בבוקר[] המוקדם[&]'));
    await teacher.click('#results-view');
    const table = teacher.locator('#class-table');
    await expect(table.locator('thead th')).toHaveText(['תלמיד', 'הבוקר שלנו (השתנה מאז)']);
    await expect(table.locator('tbody th')).toHaveText(['דני', 'דני (2)']);
    await expect(table.locator('tbody td')).toHaveText([/: 100%$/, /: 100%$/]);
  });

  await test.step('the worksheet prints the words she showed and blanks the two she hid', async () => {
    await teacher.click('#results-view'); // back to the workshop
    const [sheet, key] = await worksheetOf(teacher);
    const hebrew = (line) => line.match(/[\u05d0-\u05ea]+/g) ?? [];
    const body = sheet.slice(2); // after the title and the name line
    expect(body.flatMap(hebrew)).toEqual(edited.filter((w) => !hidden.some((h) => h.word === w)));
    expect(body.join(' ').match(/_+/g).map((b) => b.length).sort((a, b) => a - b)).toEqual(hidden.map(({ word }) => 2 * word.length).sort((a, b) => a - b));
    // The key: each hidden word once, in reading order.
    const entries = key.slice(1).flatMap((line) => [...line.matchAll(/\.(\d+)\s*([\u05d0-\u05ea]+)/g)])
      .map((m) => ({ n: Number(m[1]), word: m[2] })).sort((a, b) => a.n - b.n);
    expect(entries).toEqual(hidden.map(({ word }, i) => ({ n: i + 1, word })));
  });

  await test.step('the package in a learning platform grades the set, and a second attempt resumes it', async () => {
    teacher.once('dialog', (dialog) => dialog.accept('כיתה ד'));
    const [download] = await Promise.all([teacher.waitForEvent('download'), teacher.click(await control(teacher, '#download-scorm'))]);
    const files = unzipSync(fs.readFileSync(await download.path()));
    const set = JSON.parse(Buffer.from(files['passages/set.json']).toString());
    expect(set).toMatchObject({ id: walk.setId, name: 'כיתה ד', way: 'hiddenOnly' });
    const lms = await (await browser.newContext({ locale: 'he-IL' })).newPage();
    const activity = 'index.html?scorm=1&nosw&lang=he';

    // The first attempt: the first passage, both hidden words found; the
    // second not played counts 0, so the set's score is half.
    let game = await platform(lms, files, activity);
    await game.frame.locator('#start').click();
    await passTo(game, 'menu');
    await pupilInPlatform(game, hidden.map((h) => h.keys));
    await expect.poll(async () => (await held(lms)).raw).toBe('50');
    expect(await held(lms)).toMatchObject({ status: 'incomplete', exit: 'suspend' });
    await game.frame.goto('about:blank');
    await expect.poll(async () => (await held(lms)).calls.at(-1)).toBe('LMSFinish');
    const left = await held(lms);

    // The second attempt resumes with that best, and the second passage
    // (לכם, "to you", its one word to find) completes the set.
    game = await platform(lms, files, activity, { entry: 'resume', suspend: left.suspend });
    await expect.poll(async () => (await held(lms)).commits.length).toBe(1);
    expect((await held(lms)).commits[0]).toMatchObject({ raw: '50', status: 'incomplete' });
    await game.frame.locator('#start').click();
    await passTo(game, 'menu');
    await press(game, 'ArrowDown');
    await pupilInPlatform(game, ['kfo']);
    await expect.poll(async () => (await held(lms)).raw).toBe('100');
    expect(await held(lms)).toMatchObject({ status: 'completed', exit: '' });
    await lms.context().close();
  });

  await teacherContext.close();
});
