// A passage text's lines as the page reads them (core.js: its line ends
// and the line that ends the passage) against the lines the core places:
// the board's file lines and the closing text the report shows.
const { test, expect } = require('@playwright/test');

const lines = ['כותרת', 'ספר[]', '@טוב[]', 'ילד[]', '^^^', 'סוף', 'עוד'];
const joined = (ends) => lines.map((line, i) => line + (i < lines.length - 1 ? ends[i % ends.length] : '')).join('');
const cases = [
  { what: 'CR LF', text: joined(['\r\n']) },
  { what: 'CR', text: joined(['\r']) },
  { what: 'LF', text: joined(['\n']) },
  { what: 'mixed', text: joined(['\r\n', '\r', '\n']) },
  { what: 'a byte-order mark and a last line end', text: `\uFEFF${joined(['\n'])}\r\n` },
];

test("the page reads a passage's lines as the core places them, whatever its line ends", async ({ page }) => {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  const read = await page.evaluate(async (texts) => {
    const core = await import('./shared/core.js');
    const module = window.kestomar.module();
    return texts.map((text) => {
      const own = core.withLineFeeds(text).split('\n');
      const check = core.checkPassage(module, text);
      return { own, end: core.passageEndIndex(own), check };
    });
  }, cases.map((c) => c.text));
  for (const [i, { what }] of cases.entries()) {
    const { own, end, check } = read[i];
    expect(own.slice(0, lines.length), what).toEqual(lines);
    expect(end, what).toBe(lines.indexOf('^^^'));
    expect(check.accepted, what).toBe(true);
    // File lines from 1: the title is 1, "@" carries line 3 onto board line 1.
    expect(check.boardFileLines.filter((from) => from.length), what).toEqual([[2, 3], [4]]);
    expect(check.closing, what).toEqual(own.slice(end + 1, end + 3));
  }
});
