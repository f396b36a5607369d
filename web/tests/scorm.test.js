const { test, expect } = require('@playwright/test');
const fs = require('node:fs');
const path = require('node:path');
const { unzipSync } = require('fflate');
const { screen: screenOf, waitForText, press, type, pressUntil, menuLabel, playAlone, toReport, guessPrompt, control } = require('./play');

// The workshop's passage (reading order): a boy, good, a book.
const source = 'books\nילד[] טוב[] ספר[]\n^^^\nthe end\n';
const runtime = fs.readFileSync(path.join(__dirname, '..', 'node_modules', 'scorm-again', 'dist', 'scorm12.js'));

// A learning platform's page: scorm-again's SCORM 1.2 runtime as window.API,
// the learner known by name, and the activity in a frame, on the site's own
// origin as platforms serve their packages.
const platformPage = (activity) => `<!doctype html><html><head><meta charset="utf-8"><script src="scorm12.js"></script>
<script>
  window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
  window.API.loadFromJSON({ core: { student_name: 'Cohen, Dana', student_id: '7' } }, 'cmi');
  window.calls = [];
  window.sent = {}; // what the activity set, as the runtime took it
  for (const name of ['LMSInitialize', 'LMSCommit', 'LMSFinish', 'LMSSetValue']) {
    const original = window.API[name].bind(window.API);
    window.API[name] = (...args) => {
      const answer = original(...args);
      if (name === 'LMSSetValue') { if (String(answer) === 'true') window.sent[args[0]] = args[1]; } else window.calls.push(name);
      return answer;
    };
  }
</script></head><body><iframe id="activity" src="${activity}" style="width:1000px;height:700px"></iframe></body></html>`;

const types = { html: 'text/html', js: 'text/javascript', css: 'text/css', json: 'application/json', wasm: 'application/wasm', xml: 'text/xml' };

// The package as a platform unpacks it: its files under /lms/.
async function platform(page, files, activity) {
  await page.route('**/lms/**', (route) => {
    const name = decodeURIComponent(new URL(route.request().url()).pathname.replace(/^\/lms\//, ''));
    if (name === 'platform.html') return route.fulfill({ contentType: 'text/html', body: platformPage(activity) });
    if (name === 'scorm12.js') return route.fulfill({ contentType: 'text/javascript', body: runtime });
    if (!files[name]) return route.fulfill({ status: 404, body: '' });
    return route.fulfill({ contentType: types[name.split('.').pop()] || 'application/octet-stream', body: Buffer.from(files[name]) });
  });
  await page.goto('lms/platform.html');
  const frame = page.frameLocator('#activity');
  await expect(frame.locator('#screen')).toBeVisible();
  const game = page.frames().find((f) => f.url().includes('/lms/index.html'));
  await game.waitForFunction(() => window.kestomar && window.kestomar.ready);
  // The play helpers read the frame's screen and type on the page's keyboard.
  return {
    evaluate: (...a) => game.evaluate(...a),
    waitForFunction: (...a) => game.waitForFunction(...a),
    waitForTimeout: (ms) => page.waitForTimeout(ms),
    keyboard: page.keyboard,
    frame: game,
  };
}

// The workshop's package for a learning platform, unpacked: the files its
// manifest names, each there.
async function workshopPackage(page) {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await page.fill('#source', source);
  // A second passage of the set: the package's catalog is the whole set.
  await page.click(await control(page, '#passage-new'));
  await page.fill('#source', 'cats\nחתול[]\n^^^\n');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(await control(page, '#download-scorm'))]);
  const files = unzipSync(fs.readFileSync(await download.path()));
  const manifest = Buffer.from(files['imsmanifest.xml']).toString('utf8');
  const named = [...manifest.matchAll(/<file href="([^"]+)"\/>/g)].map((m) => m[1].replace(/&amp;/g, '&'));
  expect(named).toEqual(expect.arrayContaining(['index.html', 'kestomar-core.wasm', 'game.js', 'passages/01.txt', 'passages/02.txt', 'passages/list.json']));
  expect(JSON.parse(Buffer.from(files['passages/list.json']).toString())).toEqual(['01.txt', '02.txt']);
  for (const name of named) expect(files[name], name).toBeDefined();
  expect(manifest).toContain('adlcp:scormtype="sco" href="index.html?scorm=1&amp;nosw"');
  expect(manifest).toContain('<schemaversion>1.2</schemaversion>');
  expect(manifest).toContain('<title>books</title>');
  return files;
}

test('the workshop\'s package plays in a learning platform: each game hands over its score, and the session ends with the page', async ({ page }) => {
  const files = await workshopPackage(page);
  const game = await platform(page, files, 'index.html?scorm=1&nosw&seed=3&lang=en');
  await game.frame.locator('#start').click(); // the start screen's gesture begins the first run
  await pressUntil(game, ' ', menuLabel);
  // The menu lists the set's two passages, books first.
  await waitForText(game, 'books', { row: 3 });
  await waitForText(game, 'cats', { row: 4 });
  await playAlone(game); // Dani, one player, no preview
  for (const word of ['xpr', 'yuc']) { // book, good
    await waitForText(game, guessPrompt, { row: 24 });
    await type(game, word);
    await press(game, 'Enter');
  }
  await toReport(game, 'the end');
  expect((await screenOf(game)).rows[21].text.slice(1, 5)).toBe(' 67%');

  const handed = await page.evaluate(() => {
    const core = window.API.cmi.core;
    return { raw: core.score.raw, min: core.score.min, max: core.score.max, status: core.lesson_status, sent: window.sent, calls: window.calls };
  });
  expect(handed).toMatchObject({ raw: '67', min: '0', max: '100', status: 'completed', calls: ['LMSInitialize', 'LMSCommit'] });
  expect(handed.sent['cmi.core.session_time']).toMatch(/^\d{4}:\d{2}:\d{2}\.00$/);
  // The pupil's own list names the learner beside the name typed.
  await game.frame.click('#my-results');
  await expect(game.frame.locator('#results-list li').first()).toContainText('דני (Cohen, Dana): 2 of 3 (67%)');

  await game.frame.goto('about:blank');
  await expect.poll(() => page.evaluate(() => window.calls)).toEqual(['LMSInitialize', 'LMSCommit', 'LMSFinish']);
});

test('outside a learning platform nothing of it runs', async ({ page }) => {
  await page.goto('index.html');
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  expect(await page.evaluate(async () => (await import('./scorm.js')).LearningPlatform.find())).toBeNull();
});
