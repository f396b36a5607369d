// The workshop's first view: an empty workshop asks for a text in the
// page's language, with the lay-out step beside the editor; the controls
// stand in named groups, so that the first view holds about ten, and every
// group opens from the keyboard alone.
const { test, expect } = require('@playwright/test');
// Opens the workshop in a language; its table of messages comes back.
async function openWorkshop(page, lang) {
  await page.goto(`/workshop.html?lang=${lang}`);
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  return page.evaluate(async () => (await import('./shared/language.js')).pageMessages());
}

// The controls a user meets in the viewport: what can take the focus or a
// click, rendered (not in a closed group, not hidden) and inside the
// window; each by its id, or the id of the nearest element that has one.
function visibleControls(page) {
  return page.evaluate(() => {
    const inView = (el) => {
      const box = el.getBoundingClientRect();
      return box.width > 0 && box.height > 0 && box.bottom > 0 && box.top < innerHeight &&
        box.right > 0 && box.left < innerWidth && el.checkVisibility({ visibilityProperty: true });
    };
    return [...document.querySelectorAll('a[href], button, input:not([type="hidden"]), select, textarea, summary')]
      .filter(inView)
      .map((el) => el.closest('[id]').id);
  });
}

for (const lang of ['he', 'en']) {
  test(`an empty workshop asks for a text, with the lay-out step beside the editor (${lang})`, async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 800 });
    const messages = await openWorkshop(page, lang);
    const source = page.locator('#source');
    await expect(source).toHaveValue('');
    await expect(source).toHaveAttribute('placeholder', messages['workshop.source.placeholder'][lang]);
    expect(messages['workshop.source.placeholder'][lang]).toContain(lang === 'he' ? 'הדביקו או הקלידו כאן' : 'Paste or type your text here');
    const layout = page.locator('#layout');
    await expect(layout).toBeVisible();
    await expect(layout).toHaveText(messages['hide.layout'][lang]);
    await expect(layout).toBeInViewport();
    // beside the editor: above its top edge, within its width
    const [step, editor] = [await layout.boundingBox(), await page.locator('#source-box').boundingBox()];
    expect(step.y + step.height).toBeLessThanOrEqual(editor.y + 1);
    expect(editor.y - (step.y + step.height)).toBeLessThan(40);
    expect(step.x).toBeGreaterThanOrEqual(editor.x - 1);
    expect(step.x + step.width).toBeLessThanOrEqual(editor.x + editor.width + 1);

    // Pressed before there is a text, it says what comes first.
    await layout.click();
    await expect(page.locator('#notice')).toHaveText(messages['start.pasteFirst'][lang]);
    await expect(source).toBeFocused();
    // A plain text keeps the step; laid out, the text is a passage and the step goes.
    await source.fill('כותרת\nהילד הלך הביתה.');
    await expect(layout).toBeVisible();
    await layout.click();
    await expect(source).toHaveValue('כותרת\nהילד[&] הלך[&] הביתה[&].');
    await expect(layout).toBeHidden();
  });

  test(`the first view holds about ten controls, the rest in named groups (${lang})`, async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 800 });
    const messages = await openWorkshop(page, lang);
    const shown = await visibleControls(page);
    expect(shown.length, shown.join(' ')).toBeGreaterThanOrEqual(8);
    expect(shown.length, shown.join(' ')).toBeLessThanOrEqual(12);
    for (const id of ['play', 'layout', 'source', 'results-view', 'teaching-guide', 'language']) expect(shown).toContain(id);
    for (const id of ['share', 'set-share', 'print-one', 'download-scorm', 'passage-new', 'hide-nth']) expect(shown).not.toContain(id);

    // Each group is named in the page's language, and opens on its name.
    const groups = [
      ['#passage-group', 'group.passage', '#download-source'],
      ['#set-group', 'group.set', '#passage-new'],
      ['#sharing-group', 'group.sharing', '#set-share'],
      ['#printing-group', 'group.printing', '#print-set'],
      ['#hiding-group', 'group.hiding', '#show-all'],
    ];
    // An empty editor has nothing to hide: the hiding tools come with a text.
    await expect(page.locator('#hiding-group')).toBeHidden();
    await page.fill('#source', 'כותרת\nהילד[] הלך[].');
    for (const [group, name, inside] of groups) {
      await test.step(name, async () => {
        const summary = page.locator(`${group} > summary`);
        await expect(summary).toHaveText(messages[name][lang]);
        // named for a screen reader by its summary
        await expect(page.getByRole('group', { name: messages[name][lang], exact: true })).toHaveAttribute('id', group.slice(1));
        await expect(page.locator(inside)).toBeHidden();
        await summary.click();
        await expect(page.locator(inside)).toBeVisible();
        await summary.click();
        await expect(page.locator(inside)).toBeHidden();
      });
    }
  });
}

test('Tab alone reaches every group and opens it with the keyboard', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await openWorkshop(page, 'en');
  // Tab from the page's start until the focus is on the sharing group's name.
  const focused = () => page.evaluate(() => document.activeElement.closest('details')?.id ?? document.activeElement.id);
  const reached = [];
  for (let i = 0; i < 30 && !reached.includes('sharing-group'); i += 1) {
    await page.keyboard.press('Tab');
    reached.push(await focused());
  }
  expect(reached).toEqual(expect.arrayContaining(['passage-group', 'set-group', 'sharing-group']));
  await page.keyboard.press('Enter');
  await expect(page.locator('#sharing-group')).toHaveAttribute('open', '');
  // The next Tab enters the group: its first control.
  await page.keyboard.press('Tab');
  await expect(page.locator('#share')).toBeFocused();
  // One group open at a time: opening the next closes this one.
  await page.locator('#printing-group > summary').press('Enter');
  await expect(page.locator('#printing-group')).toHaveAttribute('open', '');
  await expect(page.locator('#sharing-group')).not.toHaveAttribute('open', '');
});

test('the bar links to the teachers\' guide in the page\'s language', async ({ page }) => {
  for (const lang of ['he', 'en']) {
    const messages = await openWorkshop(page, lang);
    const link = page.locator('#teaching-guide');
    await expect(link).toHaveText(messages['start.guide'][lang]);
    await link.click();
    await expect(page).toHaveURL(new RegExp(`/teaching\\.${lang}\\.html`));
    await expect(page.locator('html')).toHaveAttribute('lang', lang);
  }
});
