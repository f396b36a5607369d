// The guides as pages of the site (the authors' guide and the teachers'
// guide to the workshop, each in Hebrew and English): each in its language
// and direction, with every heading of its source, the example files it
// offers, and a link to the other language; all of it there offline once
// the site has been visited.
const { test, expect } = require('@playwright/test');
const fs = require('node:fs');
const path = require('node:path');
const { openGame } = require('./play');

const docs = path.join(__dirname, '..', '..', 'docs');

const guides = [
  { page: 'guide.he.html', source: 'authoring.he.md', lang: 'he', dir: 'rtl', other: 'guide.en.html', examples: true },
  { page: 'guide.en.html', source: 'authoring.md', lang: 'en', dir: 'ltr', other: 'guide.he.html', examples: true },
  // the teachers' guide links to the authors' guide of its language
  { page: 'teaching.he.html', source: 'teaching.he.md', lang: 'he', dir: 'rtl', other: 'teaching.en.html', authors: 'guide.he.html' },
  { page: 'teaching.en.html', source: 'teaching.md', lang: 'en', dir: 'ltr', other: 'teaching.he.html', authors: 'guide.en.html' },
];

// The headings of a guide's source as a reader sees them (code marks gone).
function headingsOf(source) {
  const markdown = fs.readFileSync(path.join(docs, source), 'utf8').replace(/^```[\s\S]*?^```$/gm, '');
  return markdown.match(/^#{1,3} .+$/gm).map((line) => line.replace(/^#+ /, '').replaceAll('`', ''));
}

test.describe('offline', () => {
  test.use({ serviceWorkers: 'allow' });

  test('each guide reads offline in its language, with its headings, examples and the other language', async ({ page, context }) => {
    await openGame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await expect.poll(() => page.evaluate(() => !!navigator.serviceWorker.controller)).toBe(true);
    await context.setOffline(true);

    // what the guides' pages complain of (the browser's own asking for an
    // icon the site does not have is not theirs)
    const complaints = [];
    page.on('console', (message) => {
      if (message.type() === 'error' && !/favicon/.test(message.location().url)) complaints.push(message.text());
    });
    page.on('pageerror', (error) => complaints.push(error.message));

    for (const guide of guides) {
      await test.step(guide.page, async () => {
        await page.goto(guide.page);
        const root = page.locator('html');
        await expect(root).toHaveAttribute('lang', guide.lang);
        await expect(root).toHaveAttribute('dir', guide.dir);
        await expect(page.locator('h1, h2, h3')).toHaveText(headingsOf(guide.source));
        await expect(page).toHaveTitle(headingsOf(guide.source)[0]);
        if (guide.examples) {
          // its style sheet came with it: a tool's answer is set apart from the text
          expect(await page.locator('pre.console').first().evaluate((pre) => getComputedStyle(pre).direction)).toBe('ltr');
          expect(await page.locator('pre.text').first().evaluate((pre) => getComputedStyle(pre).direction)).toBe('rtl');
          expect(await page.locator('pre.console').first().evaluate((pre) => getComputedStyle(pre).backgroundColor))
            .not.toBe(await page.locator('body').evaluate((body) => getComputedStyle(body).backgroundColor));

          // every example file it offers is the file of the tree, byte for byte
          const examples = await page.locator('a[download]').evaluateAll((links) => links.map((a) => a.getAttribute('href')));
          expect(examples.length).toBeGreaterThan(5);
          for (const href of new Set(examples)) {
            const bytes = await page.evaluate((address) => fetch(address).then((r) => r.arrayBuffer())
              .then((buffer) => Array.from(new Uint8Array(buffer))), href);
            expect(Buffer.from(bytes).equals(fs.readFileSync(path.join(docs, href))), href).toBe(true);
          }
        } else {
          // its style sheet came with it, and the authors' guide is one link away
          expect(await page.locator('main').evaluate((main) => getComputedStyle(main).maxWidth)).not.toBe('none');
          await expect(page.locator(`a[href="${guide.authors}"]`)).toHaveCount(1);
        }

        // and the guide in the other language is one click away
        await page.locator(`a[href="${guide.other}"]`).click();
        await expect(page).toHaveURL(new RegExp(`${guide.other}$`));
        await expect(page.locator('h1')).toBeVisible();
      });
    }
    expect(complaints).toEqual([]);
  });
});
