// The screen on the page: it keeps a 4:3 shape with cells of whole device
// pixels at any window size, and a frame paints only what changed.
const { test, expect } = require('@playwright/test');
const { screen, press, openGame, passTo, waitingOn } = require('./play');

test('the screen fits the window at 4:3, in whole device pixels', async ({ page }) => {
  await openGame(page);
  for (const [width, height] of [[800, 700], [1600, 1000], [420, 900], [1100, 500]]) {
    await page.setViewportSize({ width, height });
    await expect.poll(() => page.evaluate(() => {
      const c = document.getElementById('screen');
      const box = c.getBoundingClientRect();
      return { sharp: c.width === Math.round(box.width * devicePixelRatio), inside: box.right <= innerWidth && box.bottom <= innerHeight };
    })).toEqual({ sharp: true, inside: true });
    const shape = await page.evaluate(() => {
      const c = document.getElementById('screen');
      return { ratio: c.width / c.height, cellWidth: c.width / 80, cellHeight: c.height / 25 };
    });
    expect(Math.abs(shape.ratio / (4 / 3) - 1)).toBeLessThanOrEqual(0.03);
    expect(Number.isInteger(shape.cellWidth) && Number.isInteger(shape.cellHeight)).toBe(true);
  }
});

test('a typed letter paints its cell and the cursor cells, nothing else', async ({ page }) => {
  await openGame(page, '?seed=3');
  await passTo(page, 'menu');
  for (const key of ['Enter', 'k', '1', 's', 'Enter']) await press(page, key);
  await waitingOn(page, 'guessLine');
  for (const key of ['t', 'c', 'd', 'Backspace']) {
    await page.waitForFunction(() => window.kestomar.waitingForKey() && !window.kestomar.stats().framePending);
    const before = await screen(page);
    await page.evaluate(() => {
      window.nextFrame = new Promise((resolve) => window.kestomar.onFrame(resolve));
    });
    await page.keyboard.press(key);
    const painted = await page.evaluate(() => window.nextFrame);
    const after = await screen(page);
    let changed = 0;
    for (let r = 0; r < 25; ++r) {
      for (let c = 0; c < after.columns; ++c) {
        if (before.rows[r].text[c] !== after.rows[r].text[c] || before.rows[r].attributes[c] !== after.rows[r].attributes[c]) changed++;
      }
    }
    expect(changed, key).toBeGreaterThan(0);
    expect(painted, key).toBeLessThanOrEqual(changed + 2); // the cursor's old and new cells
  }
});

// The canvas itself, read back: each blank cell is its VGA background
// colour all over, and each letter cell holds pixels of its foreground.
// Screens that paint nothing, or paint the wrong colours, fail here.
test('after a frame every blank cell is its background colour and every letter shows its foreground', async ({ page }) => {
  const vga = [
    [0, 0, 0], [0, 0, 0xaa], [0, 0xaa, 0], [0, 0xaa, 0xaa], [0xaa, 0, 0], [0xaa, 0, 0xaa], [0xaa, 0x55, 0], [0xaa, 0xaa, 0xaa],
    [0x55, 0x55, 0x55], [0x55, 0x55, 0xff], [0x55, 0xff, 0x55], [0x55, 0xff, 0xff], [0xff, 0x55, 0x55], [0xff, 0x55, 0xff], [0xff, 0xff, 0x55], [0xff, 0xff, 0xff],
  ];
  const check = async (what) => {
    await page.waitForFunction(() => !window.kestomar.stats().framePending);
    const found = await page.evaluate(({ vga }) => {
      const canvas = document.getElementById('screen');
      const { columns, rows, cursor } = window.kestomar.screen();
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const w = canvas.width / columns;
      const h = canvas.height / rows.length;
      const wrong = [];
      let blanks = 0;
      let letters = 0;
      const same = (at, [r, g, b]) => pixels[at] === r && pixels[at + 1] === g && pixels[at + 2] === b;
      for (let row = 0; row < rows.length; ++row) {
        for (let column = 0; column < columns; ++column) {
          const glyph = rows[row].text[column];
          const attribute = rows[row].attributes[column];
          if (attribute & 0x80) continue; // blinking: either phase may be up
          if (cursor.visible && cursor.row === row + 1 && cursor.column === column + 1) continue;
          const blank = glyph === ' ';
          const letter = /[A-Za-z0-9\u05d0-\u05ea]/.test(glyph);
          if (!blank && !letter) continue;
          const background = vga[(attribute >> 4) & 7];
          const foreground = vga[attribute & 15];
          if (letter && (attribute & 15) === ((attribute >> 4) & 7)) continue;
          let hasForeground = false;
          let allBackground = true;
          for (let y = row * h; y < (row + 1) * h; ++y) {
            for (let x = column * w; x < (column + 1) * w; ++x) {
              const at = (y * canvas.width + x) * 4;
              if (!same(at, background)) allBackground = false;
              if (same(at, foreground)) hasForeground = true;
            }
          }
          if (blank) ++blanks; else ++letters;
          if ((blank && !allBackground) || (letter && !hasForeground)) {
            wrong.push(`row ${row + 1} column ${column + 1} ${JSON.stringify(glyph)} attribute ${attribute.toString(16)}`);
          }
        }
      }
      return { wrong: wrong.slice(0, 10), blanks, letters };
    }, { vga });
    expect(found.wrong, what).toEqual([]);
    expect(found.blanks, what).toBeGreaterThan(50);
    expect(found.letters, what).toBeGreaterThan(20);
  };
  await openGame(page, '?seed=3');
  await passTo(page, 'menu');
  await check('the menu');
  for (const key of ['Enter', 'k', '1', 's', 'Enter']) await press(page, key);
  await waitingOn(page, 'guessLine');
  await check('the game');
});
