const { test, expect } = require('@playwright/test');
const fs = require('node:fs');
const path = require('node:path');
const { cp862Lines, screen: screenOf, waitForText, press, type, pressUntil, menuLabel } = require('./play');

// Reads: a good boy's book.
const books = { name: 'books.txt', mimeType: 'text/plain', buffer: cp862Lines('books', '[]דלי []בוט []רפס', '^^^', 'the end') };
const guessPrompt = ':הלמ שחנ';
const pressAnyKey = ' ךישמהל ידכ והשלכ שקמ שקה';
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

async function platform(page, activity) {
  await page.route('**/platform.html', (route) => route.fulfill({ contentType: 'text/html', body: platformPage(activity) }));
  await page.route('**/scorm12.js', (route) => route.fulfill({ contentType: 'text/javascript', body: runtime }));
  await page.goto('platform.html');
  const frame = page.frameLocator('#activity');
  await expect(frame.locator('#screen')).toBeVisible();
  const game = page.frames().find((f) => f.url().includes(activity.split('?')[0]));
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

test('inside a learning platform each game hands over its score, and the session ends with the page', async ({ page }) => {
  const game = await platform(page, 'index.html?seed=3&lang=en');
  await game.frame.setInputFiles('#open', [books]);
  await game.frame.locator('#screen').click();
  await pressUntil(game, ' ', menuLabel);
  await press(game, 'Enter');
  await press(game, 'k'); // no preview
  await press(game, '1'); // one player
  await type(game, 'sbh'); // the name line as the game reads it
  await press(game, 'Enter');
  for (const word of ['xpr', 'yuc']) { // book, good
    await waitForText(game, guessPrompt, { row: 24 });
    await type(game, word);
    await press(game, 'Enter');
  }
  await waitForText(game, guessPrompt, { row: 24 });
  await press(game, 'Escape');
  await press(game, 'F1');
  await waitForText(game, pressAnyKey);
  await press(game, ' ');
  await waitForText(game, 'the end', { row: 3 });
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
