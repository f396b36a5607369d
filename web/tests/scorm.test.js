const { test, expect } = require('@playwright/test');
const fs = require('node:fs');
const { unzipSync } = require('fflate');
const { held, platform, runtime } = require('./lms');
const { screen: screenOf, waitForText, press, type, toReport, control, passTo, waitingOn } = require('./play');

// The workshop's passages (reading order): a boy (shown from the start),
// good, a book; a cat.
const books = 'books\nילד[&] טוב[] ספר[]\n^^^\nthe end\n';
const cats = 'cats\nחתול[]\n^^^\nmeow\n';

// The workshop's package for a learning platform, named by the teacher in
// the question asked before it is made, unpacked: the files its manifest
// names, each there, and the set's description beside the passages.
async function workshopPackage(page, name, texts = [books, cats]) {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await page.fill('#source', texts[0]);
  for (const more of texts.slice(1)) {
    await page.click(await control(page, '#passage-new'));
    await page.fill('#source', more);
  }
  const asked = [];
  page.once('dialog', (dialog) => {
    asked.push(dialog.defaultValue());
    dialog.accept(name);
  });
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(await control(page, '#download-scorm'))]);
  expect(asked).toEqual(['books']); // the first passage's title is offered
  const files = unzipSync(fs.readFileSync(await download.path()));
  const manifest = Buffer.from(files['imsmanifest.xml']).toString('utf8');
  const named = [...manifest.matchAll(/<file href="([^"]+)"\/>/g)].map((m) => m[1].replace(/&amp;/g, '&'));
  const passageFiles = texts.map((_, i) => `passages/0${i + 1}.txt`);
  expect(named).toEqual(expect.arrayContaining(['index.html', 'kestomar-core.wasm', 'shared/game.js', 'passages/set.json', ...passageFiles]));
  for (const file of named) expect(files[file], file).toBeDefined();
  expect(manifest).toContain('adlcp:scormtype="sco" href="index.html?scorm=1&amp;nosw"');
  expect(manifest).toContain('<schemaversion>1.2</schemaversion>');
  // The set's description names the workshop's own passages and its way.
  // The set as kept in the browser: its list, each passage under its own key.
  const kept = await page.evaluate(() => {
    const index = JSON.parse(localStorage.getItem('kestomar.workshop.set.index'));
    return { id: index.id, passages: index.order.map((id) => JSON.parse(localStorage.getItem(`kestomar.workshop.passage.${id}`))) };
  });
  const set = JSON.parse(Buffer.from(files['passages/set.json']).toString());
  expect(set).toEqual({
    id: kept.id,
    name: expect.any(String),
    way: texts.some((t) => t.includes('&]')) ? 'hiddenOnly' : 'everyWord',
    passages: kept.passages.map((p, i) => ({ id: p.id, file: `0${i + 1}.txt` })),
  });
  return { files, manifest, set };
}

// From the menu in eclipse mode, the title under the bar played alone by
// Dani without its preview: the kinds of words shown from the start are
// left as they stand (Esc).
async function playAloneEclipsed(game) {
  for (const key of ['Enter', 'k', 'Escape', '1', 's', 'b', 'h', 'Enter']) await press(game, key);
  await waitingOn(game, 'guessLine');
}

test('the package is named by the teacher: its manifest\'s title, escaped, and still XML with marks and a control character in the name', async ({ page }) => {
  const { manifest, set } = await workshopPackage(page, 'Tom & Jerry <1>\u0007 "A"', [cats.replace('cats', 'books')]);
  const titles = [...manifest.matchAll(/<title>([^<]*)<\/title>/g)].map((m) => m[1]);
  expect(titles).toEqual(['Tom &amp; Jerry &lt;1&gt; &quot;A&quot;', 'Tom &amp; Jerry &lt;1&gt; &quot;A&quot;']);
  expect(set.name).toBe('Tom & Jerry <1> "A"');
  const parsed = await page.evaluate((xml) => {
    const doc = new DOMParser().parseFromString(xml, 'application/xml');
    const broken = doc.getElementsByTagName('parsererror').length > 0;
    return { broken, titles: [...doc.getElementsByTagName('title')].map((t) => t.textContent) };
  }, manifest);
  expect(parsed).toEqual({ broken: false, titles: ['Tom & Jerry <1> "A"', 'Tom & Jerry <1> "A"'] });
});

test('in a learning platform the grade is the set\'s: a game quit at once counts 0 and completes nothing, the pupil who leaves comes back to her bests, and the last passage played completes the set', async ({ page }) => {
  test.setTimeout(120_000);
  const { files, set } = await workshopPackage(page, 'Animals');
  const [booksId, catsId] = set.passages.map((p) => p.id);

  // The first session: books quit at once, then played again to find one
  // word of the two it leaves to find (the boy is shown: the set is played
  // in eclipse mode).
  let game = await platform(page, files, 'index.html?scorm=1&nosw&seed=3&lang=en');
  await game.frame.locator('#start').click();
  await passTo(game, 'menu');
  expect(await game.frame.locator('#eclipse').isChecked()).toBe(true);
  await waitForText(game, 'books', { row: 3 });
  await waitForText(game, 'cats', { row: 4 });
  await playAloneEclipsed(game);
  await toReport(game, 'the end');
  await expect.poll(async () => (await held(page)).commits.length).toBe(2);
  expect((await held(page)).commits).toEqual([
    { raw: undefined, status: 'incomplete', exit: 'suspend', suspend: '{"v":1,"b":{}}', time: expect.any(String) },
    { raw: '0', status: 'incomplete', exit: 'suspend', suspend: JSON.stringify({ v: 1, b: { [booksId]: 0 } }), time: expect.any(String) },
  ]);

  await press(game, ' '); // back to the menu
  await passTo(game, 'menu');
  await playAloneEclipsed(game);
  await type(game, 'xpr'); // book
  await press(game, 'Enter');
  await toReport(game, 'the end');
  expect((await screenOf(game)).rows[21].text.slice(1, 5)).toBe(' 50%');
  await expect.poll(async () => (await held(page)).commits.length).toBe(3);
  let now = await held(page);
  expect(now).toMatchObject({ raw: '25', min: '0', max: '100', status: 'incomplete', exit: 'suspend' });
  expect(JSON.parse(now.suspend)).toEqual({ v: 1, b: { [booksId]: 50 } });
  // The pupil's own list names the learner beside the name typed.
  await game.frame.click('#my-results');
  await expect(game.frame.locator('#results-list li').first()).toContainText('דני (Cohen, Dana): number of words you solved correctly: 1,');
  await expect(game.frame.locator('#results-list li').first()).toContainText('your score: 50%');

  // She leaves before the set is done: the session ends suspended.
  await game.frame.goto('about:blank');
  await expect.poll(async () => (await held(page)).calls.at(-1)).toBe('LMSFinish');
  now = await held(page);
  expect(now.calls.filter((c) => c === 'LMSInitialize')).toHaveLength(1);
  expect(now.calls.slice(-2)).toEqual(['LMSCommit', 'LMSFinish']);
  expect(now.exit).toBe('suspend');
  expect(now.sent['cmi.core.session_time']).toMatch(/^\d{4}:[0-5]\d:[0-5]\d\.\d\d$/);
  const left = { entry: now.exit === 'suspend' ? 'resume' : '', suspend: now.suspend };

  // The next session resumes: the bests are there, and cats completes the set.
  game = await platform(page, files, 'index.html?scorm=1&nosw&seed=3&lang=en', left);
  await expect.poll(async () => (await held(page)).commits.length).toBe(1);
  expect((await held(page)).commits[0]).toMatchObject({ raw: '25', status: 'incomplete', exit: 'suspend' });
  await game.frame.locator('#start').click();
  await passTo(game, 'menu');
  await press(game, 'ArrowDown');
  await playAloneEclipsed(game);
  await type(game, 'j,uk'); // cat
  await press(game, 'Enter');
  await waitingOn(game, 'finalBoard');
  await press(game, ' ');
  await waitForText(game, 'meow', { row: 3 });
  await expect.poll(async () => (await held(page)).commits.length).toBe(2);
  now = await held(page);
  expect(now).toMatchObject({ raw: '75', status: 'completed', exit: '' });
  expect(JSON.parse(now.suspend)).toEqual({ v: 1, b: { [booksId]: 50, [catsId]: 100 } });
  await game.frame.goto('about:blank');
  await expect.poll(async () => (await held(page)).calls.at(-1)).toBe('LMSFinish');
  expect((await held(page)).exit).toBe('');
});

// The platform's side of the page alone, against scorm-again: results told
// as the game tells them, on a set of passages given here.
async function platformOnPage(page, earlier = {}) {
  await page.unroute('**/lms/**');
  await page.route('**/lms/**', (route) => {
    if (route.request().url().endsWith('/scorm12.js')) return route.fulfill({ contentType: 'text/javascript', body: runtime });
    return route.fulfill({ contentType: 'text/html', body: '<!doctype html><meta charset="utf-8"><script src="scorm12.js"></script>' });
  });
  await page.goto('lms/unit.html');
  await page.evaluate(async (loaded) => {
    window.API = new window.Scorm12API({ autocommit: false, logLevel: 5 });
    window.API.loadFromJSON(loaded, 'cmi');
    window.sent = {}; // the values the runtime took, write-only ones too
    const original = window.API.LMSSetValue.bind(window.API);
    window.API.LMSSetValue = (name, value) => {
      const answer = original(name, value);
      if (String(answer) === 'true') window.sent[name] = value;
      return answer;
    };
    const { LearningPlatform } = await import('/game/scorm.js');
    window.clock = 0;
    window.platform = new LearningPlatform(window.API, () => window.clock);
  }, earlier);
}

const game = (share, passageId) => ({ passageId, players: [{ name: 'x', computer: false, percentage: `${share}%` }] });

test('a passage keeps its best share: 35, then 3, then a game quit at once at 0 leave 35; one of two passages played is half the score', async ({ page }) => {
  await platformOnPage(page);
  const steps = await page.evaluate((games) => {
    window.platform.follow([{ id: 'a', file: '01.txt', check: '' }, { id: 'b', file: '02.txt', check: '' }]);
    return games.map((g) => {
      window.platform.report(g);
      const core = window.API.cmi.core;
      return [core.score.raw, core.lesson_status, window.API.cmi.suspend_data];
    });
  }, [game(35, 'a'), game(3, 'a'), game(0, 'a'), game(0, 'b'), game(90, 'b')]);
  expect(steps).toEqual([
    ['18', 'incomplete', '{"v":1,"b":{"a":35}}'],
    ['18', 'incomplete', '{"v":1,"b":{"a":35}}'],
    ['18', 'incomplete', '{"v":1,"b":{"a":35}}'],
    ['18', 'completed', '{"v":1,"b":{"a":35,"b":0}}'],
    ['63', 'completed', '{"v":1,"b":{"a":35,"b":90}}'],
  ]);
});

test('a game is matched to its passage by the check of the file played when the run names no passage; a passage of the pupil\'s own counts for none', async ({ page }) => {
  await platformOnPage(page);
  const held = await page.evaluate(async () => {
    const { checkText } = await import('/shared/packing.js');
    const bytes = (s) => new TextEncoder().encode(s);
    const [one, two] = [bytes('one\r\n'), bytes('two\r\n')];
    // Two passages of one text: the file name tells them apart.
    window.platform.follow([
      { id: 'a', file: '01.txt', check: checkText(one) },
      { id: 'b', file: '02.txt', check: checkText(two) },
      { id: 'c', file: '03.txt', check: checkText(two) },
    ]);
    const told = (share, file, data) => ({ path: `/own/1/${file}`, bytes: data, players: [{ name: 'x', computer: false, percentage: `${share}%` }] });
    window.platform.report(told(40, '03.txt', two));
    window.platform.report(told(99, '01.txt', bytes('mine\r\n')));
    window.platform.report(told(70, 'other.txt', one));
    return window.API.cmi.suspend_data;
  });
  expect(JSON.parse(held)).toEqual({ v: 1, b: { c: 40, a: 70 } });
});

test('the session\'s time runs from its start to each report and to the end, hours past the first written in full', async ({ page }) => {
  await platformOnPage(page);
  const times = await page.evaluate(async () => {
    const { sessionTime } = await import('/game/scorm.js');
    const cases = [0, 59.994, 61, 3599.995, 3725.5, 25 * 3600 + 61, 1e9, -5, Number.NaN].map(sessionTime);
    window.platform.follow([{ id: 'a', file: '01.txt', check: '' }]);
    window.clock = (3600 + 65) * 1000 + 250;
    window.platform.report({ passageId: 'a', players: [{ name: 'x', computer: false, percentage: '10%' }] });
    const reported = window.sent['cmi.core.session_time'];
    window.clock = (2 * 3600 + 30) * 1000;
    window.platform.finish();
    return { cases, reported, finished: window.sent['cmi.core.session_time'] };
  });
  expect(times).toEqual({
    cases: ['0000:00:00.00', '0000:00:59.99', '0000:01:01.00', '0001:00:00.00', '0001:02:05.50', '0025:01:01.00', '9999:59:59.99', '0000:00:00.00', '0000:00:00.00'],
    reported: '0001:01:05.25',
    finished: '0002:00:30.00',
  });
});

test('suspend data: kept within the platform\'s 4096 characters, read back only on a later session of the attempt, and what is not a best passed over', async ({ page }) => {
  const stale = JSON.stringify({ v: 1, b: { a: 80 } });
  const entries = [
    { entry: 'resume', suspend: stale, bests: { a: 80 } },
    { entry: '', suspend: stale, bests: { a: 80 } },
    { entry: 'ab-initio', suspend: stale, bests: {} },
    { entry: 'resume', suspend: 'not json{', bests: {} },
    { entry: 'resume', suspend: JSON.stringify({ v: 2, b: { a: 80 } }), bests: {} },
    { entry: 'resume', suspend: JSON.stringify({ v: 1, b: { a: 250, b: -1, c: '35', d: 40.5, e: 7, z: 9 } }), bests: { e: 7 } },
  ];
  for (const { entry, suspend, bests } of entries) {
    await platformOnPage(page, { core: { entry }, suspend_data: suspend });
    const read = await page.evaluate(() => {
      window.platform.follow(['a', 'b', 'c', 'd', 'e'].map((id) => ({ id, file: `${id}.txt`, check: '' })));
      return Object.fromEntries(window.platform.bests);
    });
    expect(read, `${entry}: ${suspend}`).toEqual(bests);
  }
  const large = await page.evaluate(async () => {
    const { suspendDataOf, bestsOfSuspendData, suspendLimit } = await import('/game/scorm.js');
    const passages = Array.from({ length: 400 }, (_, i) => ({ id: `p${String(i).padStart(20, '0')}` }));
    const data = suspendDataOf(passages, new Map(passages.map((p) => [p.id, 100])));
    return { length: data.length, suspendLimit, kept: bestsOfSuspendData(data, passages).size };
  });
  expect(large.length).toBeLessThanOrEqual(large.suspendLimit);
  expect(large.kept).toBeGreaterThan(100);
  expect(large.kept).toBeLessThan(400);
});

test('outside a learning platform nothing of it runs', async ({ page }) => {
  await page.goto('index.html');
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  expect(await page.evaluate(async () => (await import('./game/scorm.js')).LearningPlatform.find())).toBeNull();
});
