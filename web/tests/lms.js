// A learning platform in the tests: scorm-again's SCORM 1.2 runtime as the
// platform's API on a page of the site's own origin, the package's files
// served under /lms/ as a platform unpacks them, and what the platform was
// told read back from the runtime.
const { expect } = require('@playwright/test');
const fs = require('node:fs');
const path = require('node:path');

const runtime = fs.readFileSync(path.join(__dirname, '..', 'node_modules', 'scorm-again', 'dist', 'scorm12.js'));

// A learning platform's page: scorm-again's SCORM 1.2 runtime as window.API,
// the learner known by name (and what an earlier session left, when given),
// and the activity in a frame, on the site's own origin as platforms serve
// their packages. Each commit is noted with the values it committed.
const platformPage = (activity, earlier) => `<!doctype html><html><head><meta charset="utf-8"><script src="scorm12.js"></script>
<script>
  window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
  window.API.loadFromJSON(${JSON.stringify({ core: { student_name: 'Cohen, Dana', student_id: '7', ...(earlier ? { entry: earlier.entry } : {}) }, ...(earlier ? { suspend_data: earlier.suspend } : {}) })}, 'cmi');
  window.calls = [];
  window.commits = [];
  window.sent = {}; // what the activity set, as the runtime took it
  for (const name of ['LMSInitialize', 'LMSCommit', 'LMSFinish', 'LMSSetValue']) {
    const original = window.API[name].bind(window.API);
    window.API[name] = (...args) => {
      if (name === 'LMSCommit') {
        const s = window.sent;
        window.commits.push({ raw: s['cmi.core.score.raw'], status: s['cmi.core.lesson_status'], exit: s['cmi.core.exit'], suspend: s['cmi.suspend_data'], time: s['cmi.core.session_time'] });
      }
      const answer = original(...args);
      if (name === 'LMSSetValue') { if (String(answer) === 'true') window.sent[args[0]] = args[1]; } else window.calls.push(name);
      return answer;
    };
  }
</script></head><body><iframe id="activity" src="${activity}" style="width:1000px;height:700px"></iframe></body></html>`;

const types = { html: 'text/html', js: 'text/javascript', css: 'text/css', json: 'application/json', wasm: 'application/wasm', xml: 'text/xml' };

// The package as a platform unpacks it: its files under /lms/.
async function platform(page, files, activity, earlier = null) {
  await page.unroute('**/lms/**');
  await page.route('**/lms/**', (route) => {
    const name = decodeURIComponent(new URL(route.request().url()).pathname.replace(/^\/lms\//, ''));
    if (name === 'platform.html') return route.fulfill({ contentType: 'text/html', body: platformPage(activity, earlier) });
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
    locator: (...a) => game.locator(...a),
    waitForTimeout: (ms) => page.waitForTimeout(ms),
    keyboard: page.keyboard,
    frame: game,
  };
}

// What the platform holds of the activity, read from the runtime.
const held = (page) => page.evaluate(() => {
  // The exit and the session's time are the activity's to write, not to read.
  const core = window.API.cmi.core;
  return { raw: core.score.raw, min: core.score.min, max: core.score.max, status: core.lesson_status, exit: window.sent['cmi.core.exit'], suspend: window.API.cmi.suspend_data, sent: window.sent, calls: window.calls, commits: window.commits };
});

module.exports = { held, platform, runtime };
