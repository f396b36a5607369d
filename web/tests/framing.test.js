// The pages in other sites' frames.
const { test, expect } = require('@playwright/test');

// Another site framing the workshop could lay its page over the buttons:
// framed by another origin the workshop shows only a link to itself in a
// tab of its own; the game page stays playable in any frame.
// Chromium keeps a page from framing the loopback address from another
// host name unless asked not to; both names here are this machine.
test.use({ launchOptions: { executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--autoplay-policy=user-gesture-required', '--disable-features=LocalNetworkAccessChecks'] } });

test('in another site\'s frame the workshop is only a link to its own tab; the game page plays there', async ({ page, baseURL }) => {
  const other = baseURL.replace('127.0.0.1', 'localhost');
  for (const [file, framed] of [['workshop.html', true], ['index.html', false]]) {
    await test.step(file, async () => {
      await page.route(`${other}frame.html`, (route) => route.fulfill({
        contentType: 'text/html',
        body: `<!doctype html><iframe id="f" src="${baseURL}${file}" width="900" height="700"></iframe>`,
      }));
      await page.goto(`${other}frame.html`);
      const frame = page.frameLocator('#f');
      if (framed) {
        await expect(frame.locator('#own-tab')).toBeVisible();
        expect(await frame.locator('#own-tab').getAttribute('target')).toBe('_blank');
        expect(await frame.locator('#own-tab').getAttribute('href')).toBe(`${baseURL}${file}`);
        await expect(frame.locator('body *')).toHaveCount(2); // the paragraph and its link
      } else {
        await expect(frame.locator('#screen')).toBeVisible();
        const inner = page.frames().find((f) => f.url().endsWith(file));
        await inner.waitForFunction(() => window.kestomar && window.kestomar.ready);
      }
    });
  }
  // In a frame of its own site the workshop works as in its own tab.
  await page.route(`${baseURL}frame.html`, (route) => route.fulfill({
    contentType: 'text/html',
    body: `<!doctype html><iframe id="f" src="${baseURL}workshop.html" width="900" height="700"></iframe>`,
  }));
  await page.goto(`${baseURL}frame.html`);
  await expect(page.frameLocator('#f').locator('#source')).toBeVisible();
  await expect(page.frameLocator('#f').locator('#own-tab')).toHaveCount(0);
});
