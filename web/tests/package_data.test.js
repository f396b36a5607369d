// The learning-platform package's data: what the page tells the platform
// and in which order, the manifest's XML, and the passage names a package's
// description may give.
const { test, expect } = require('@playwright/test');

// Every record the page makes ends in LMSCommit, after every value it
// commits; the session ends with one more commit, then LMSFinish.
test('the platform is told each record\'s values first, then asked to commit them', async ({ page }) => {
  await page.goto('files.json');
  const calls = await page.evaluate(async () => {
    const { LearningPlatform } = await import('./game/scorm.js');
    const log = [];
    const values = { 'cmi.core.entry': 'ab-initio', 'cmi.core.student_name': 'Cohen, Dana' };
    const api = {
      LMSInitialize: () => { log.push('init'); return 'true'; },
      LMSGetValue: (name) => values[name] ?? '',
      LMSSetValue: (name) => { log.push(name); return 'true'; },
      LMSCommit: () => { log.push('commit'); return 'true'; },
      LMSFinish: () => { log.push('finish'); return 'true'; },
    };
    const platform = new LearningPlatform(api, () => 5000);
    const steps = [];
    const step = (what, act) => {
      log.length = 0;
      act();
      steps.push([what, [...log]]);
    };
    step('follow', () => platform.follow([{ id: 'a', file: '01.txt', check: '' }, { id: 'b', file: '02.txt', check: '' }]));
    step('report', () => platform.report({ passageId: 'a', players: [{ name: 'x', computer: false, percentage: '40%' }] }));
    step('finish', () => platform.finish());
    return steps;
  });
  const record = ['cmi.core.lesson_status', 'cmi.suspend_data', 'cmi.core.exit', 'cmi.core.session_time'];
  expect(calls).toEqual([
    ['follow', [...record, 'commit']],
    ['report', ['cmi.core.score.raw', 'cmi.core.score.min', 'cmi.core.score.max', ...record, 'commit']],
    ['finish', ['cmi.core.exit', 'cmi.core.session_time', 'commit', 'finish']],
  ]);
});

// Text as the manifest holds it: each mark escaped once, "&" first so that
// the other escapes are not escaped again.
const xmlTexts = [
  ['Tom & Jerry', 'Tom &amp; Jerry'],
  ['a < b > c', 'a &lt; b &gt; c'],
  ['"quoted"', '&quot;quoted&quot;'],
  ['&lt; as typed', '&amp;lt; as typed'],
  ['ספרים & "שירים" <א>', 'ספרים &amp; &quot;שירים&quot; &lt;א&gt;'],
  ['line\nbreak\ttab', 'line break tab'],
];
test('the manifest\'s text escapes & first, then < > and quotes, and reads back as the name given', async ({ page }) => {
  await page.goto('files.json');
  const got = await page.evaluate(async (cases) => {
    const { xmlText, manifestOf } = await import('./shared/scorm_package.js');
    const escaped = cases.map(([given]) => xmlText(given));
    const title = 'Tom & Jerry <"1">';
    const doc = new DOMParser().parseFromString(manifestOf(title, ['index.html', 'passages/a&b.txt']), 'application/xml');
    return {
      escaped,
      broken: doc.getElementsByTagName('parsererror').length,
      title: doc.getElementsByTagName('title')[0]?.textContent,
      files: [...doc.getElementsByTagName('file')].map((f) => f.getAttribute('href')),
    };
  }, xmlTexts);
  expect(got.escaped).toEqual(xmlTexts.map(([, xml]) => xml));
  expect(got).toMatchObject({ broken: 0, title: 'Tom & Jerry <"1">', files: ['index.html', 'passages/a&b.txt'] });
});

// A package's description names its passages' files; the game page inside
// it fetches only plain file names of its passage folder, never a path.
test('a package\'s passages are read only from plain file names in its passage folder', async ({ page }) => {
  const names = ['01.txt', '../index.html', 'sub/02.txt', '/etc/passwd', '..', '.', '.hidden', 'a b.txt', '03.txt', 'https://example.com/x.txt', ''];
  const fetched = [];
  await page.route(/\/passages\//, (route) => {
    const path = new URL(route.request().url()).pathname;
    fetched.push(path);
    if (path.endsWith('/set.json')) {
      return route.fulfill({ contentType: 'application/json', body: JSON.stringify({ way: 'everyWord', passages: names.map((file, i) => ({ id: `p${i}`, file })) }) });
    }
    return route.fulfill({ contentType: 'text/plain', body: 'passage\r\n' });
  });
  await page.goto('files.json');
  const set = await page.evaluate(async () => {
    const { packagedSet } = await import('./shared/scorm_package.js');
    return (await packagedSet()).passages.map((p) => [p.id, p.file]);
  });
  expect(set).toEqual([['p0', '01.txt'], ['p8', '03.txt']]);
  expect(fetched).toEqual(['/passages/set.json', '/passages/01.txt', '/passages/03.txt']);
});
