// The PC text screen on a canvas: 25 rows of 40 or 80 cells, the VGA
// palette, blinking cells and the cursor. Only the cells that changed since
// the last frame are painted again; box drawing and the block shades are
// drawn as shapes, so frames join without gaps at any size.
import { boardColumns, cellArrayBytes, colourBlink, screenColumns, screenRows, vgaPalette as rgbs } from './constants.js';

// The sixteen colours of the VGA text mode, by PC colour number, as CSS
// colours.
export const vgaPalette = rgbs.map((rgb) => `#${rgb.toString(16).padStart(6, '0')}`);

// The high-contrast painting: the same screens with dark backgrounds and
// light text (every background at a fifth of its light, black lifted to a
// dark grey so that a black bar still stands out from the rest; every text
// colour 70 % of the way to white), so that each pair reaches at least
// 4.5:1. Text painted in its own background's colour stays unseen.
const hex = (rgb) => `#${rgb.map((v) => Math.round(v).toString(16).padStart(2, '0')).join('')}`;
const channels = (colour) => [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16));
export const contrastBackgrounds = vgaPalette.slice(0, 8).map((c, n) => (n === 0 ? '#3a3a3a' : hex(channels(c).map((v) => v * 0.2))));
export const contrastForegrounds = vgaPalette.map((c) => hex(channels(c).map((v) => v + (255 - v) * 0.7)));

// The PC blinks about 1.9 times a second: each phase lasts 16 of its
// 60 Hz frames.
export const blinkPhaseMs = 267;

// Box-drawing characters as their four arms, left, right, up, down:
// 0 none, 1 single line, 2 double line.
const boxArms = new Map();
function arms(code, left, right, up, down) { boxArms.set(code, [left, right, up, down]); }
arms(0x2500, 1, 1, 0, 0); arms(0x2502, 0, 0, 1, 1); arms(0x250c, 0, 1, 0, 1);
arms(0x2510, 1, 0, 0, 1); arms(0x2514, 0, 1, 1, 0); arms(0x2518, 1, 0, 1, 0);
arms(0x251c, 0, 1, 1, 1); arms(0x2524, 1, 0, 1, 1); arms(0x252c, 1, 1, 0, 1);
arms(0x2534, 1, 1, 1, 0); arms(0x253c, 1, 1, 1, 1); arms(0x2550, 2, 2, 0, 0);
arms(0x2551, 0, 0, 2, 2); arms(0x2552, 0, 2, 0, 1); arms(0x2553, 0, 1, 0, 2);
arms(0x2554, 0, 2, 0, 2); arms(0x2555, 2, 0, 0, 1); arms(0x2556, 1, 0, 0, 2);
arms(0x2557, 2, 0, 0, 2); arms(0x2558, 0, 2, 1, 0); arms(0x2559, 0, 1, 2, 0);
arms(0x255a, 0, 2, 2, 0); arms(0x255b, 2, 0, 1, 0); arms(0x255c, 1, 0, 2, 0);
arms(0x255d, 2, 0, 2, 0); arms(0x255e, 0, 2, 1, 1); arms(0x255f, 0, 1, 2, 2);
arms(0x2560, 0, 2, 2, 2); arms(0x2561, 2, 0, 1, 1); arms(0x2562, 1, 0, 2, 2);
arms(0x2563, 2, 0, 2, 2); arms(0x2564, 2, 2, 0, 1); arms(0x2565, 1, 1, 0, 2);
arms(0x2566, 2, 2, 0, 2); arms(0x2567, 2, 2, 1, 0); arms(0x2568, 1, 1, 2, 0);
arms(0x2569, 2, 2, 2, 0); arms(0x256a, 2, 2, 1, 1); arms(0x256b, 1, 1, 2, 2);
arms(0x256c, 2, 2, 2, 2);

// Block elements: the part of the cell each fills, as x, y, width, height
// in eighths; the shades as a share of the foreground.
const blocks = new Map([
  [0x2588, [0, 0, 8, 8]], [0x2584, [0, 4, 8, 4]], [0x2580, [0, 0, 8, 4]],
  [0x258c, [0, 0, 4, 8]], [0x2590, [4, 0, 4, 8]],
]);
const shades = new Map([[0x2591, 0.25], [0x2592, 0.5], [0x2593, 0.75]]);

// The narrowest column, in CSS pixels, an 80-column screen is drawn with
// before it is drawn wider than its box (screen.layout).
const readableColumnPx = 6;

export class Screen {
  // canvas: the element drawn on; glyphs: the 256 characters a cell byte
  // shows, as Unicode code points.
  constructor(canvas, glyphs, fontFamily) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.glyphs = glyphs.map((code) => String.fromCodePoint(code));
    this.fontFamily = fontFamily;
    this.columns = boardColumns; // the game starts in its screen's mode
    this.cells = new Uint8Array(cellArrayBytes); // what the game presented last
    this.shown = new Uint8Array(cellArrayBytes); // what the canvas shows
    this.cursor = { column: 1, row: 1, visible: false };
    this.shownCursor = { column: 0, row: 0, on: false };
    this.blinkOn = true;
    this.blinkTimer = 0;
    this.frameRequested = false;
    this.wholeScreenStale = true;
    this.highContrast = false;
    this.cellsPainted = 0; // over the life of the page, for the benchmark
    this.frames = 0;
    this.widen = 1; // how many times the box's width the canvas is drawn (layout)
    this.box = null; // the CSS size fitted to
    this.onFrame = null; // called after each frame with the cells painted
  }

  // Takes a new picture of the screen from the game; painted at the next
  // animation frame.
  present(cells, columns, cursorColumn, cursorRow, cursorVisible) {
    if (columns !== this.columns) {
      this.columns = columns;
      this.wholeScreenStale = true;
      if (this.box) this.layout(); // an 80-column screen may be drawn wider than the box
    }
    this.cells.set(cells);
    this.cursor = { column: cursorColumn, row: cursorRow, visible: cursorVisible };
    this.requestFrame();
  }

  // The colours a cell of this attribute is painted in: the VGA palette,
  // or the high-contrast one when it is on. The attribute is the game's;
  // only the painting differs.
  colours(attribute) {
    const back = (attribute >> 4) & 7;
    const fore = attribute & 15;
    if (!this.highContrast) return { background: vgaPalette[back], foreground: vgaPalette[fore] };
    const background = contrastBackgrounds[back];
    return { background, foreground: fore === back ? background : contrastForegrounds[fore] };
  }

  // Turns the high-contrast painting on or off; the whole screen is painted again.
  setHighContrast(on) {
    this.highContrast = on;
    this.wholeScreenStale = true;
    this.requestFrame();
  }

  // The screen as the tests read it: per row the characters and the
  // attribute bytes.
  contents() {
    const out = { columns: this.columns, rows: [], cursor: { ...this.cursor } };
    for (let r = 0; r < screenRows; ++r) {
      let text = '';
      const attributes = [];
      for (let c = 0; c < this.columns; ++c) {
        const i = (r * this.columns + c) * 2;
        text += this.glyphs[this.cells[i]];
        attributes.push(this.cells[i + 1]);
      }
      out.rows.push({ text, attributes });
    }
    return out;
  }

  // Fits the canvas to a box of the given CSS size, at 4:3, with cells of
  // whole device pixels so that every edge stays sharp: the largest cells
  // whose shape is within 3 % of the PC's (an 80-column cell is 5/12 as
  // wide as it is high; cells 12 pixels high are exact).
  fit(width, height) {
    this.box = { width, height };
    this.layout();
  }

  // The canvas's size for the box and the screen's mode. An 80-column
  // screen whose columns would come out too narrow to read (a phone held
  // upright gives them under 5 CSS pixels) is drawn with the 40-column
  // screen's cells, as wide again as the box; the box then pans sideways
  // (page.css), starting at the right, where the Hebrew lines begin.
  layout() {
    const { width, height } = this.box;
    const ratio = window.devicePixelRatio || 1;
    const maxWidth = Math.floor(width * ratio);
    const maxHeight = Math.floor(height * ratio);
    let cellWidth = Math.max(1, Math.floor(maxWidth / screenColumns));
    let cellHeight = Math.max(1, Math.min(Math.floor(maxHeight / screenRows), Math.floor((cellWidth * 12) / 5)));
    for (let h = cellHeight; h >= 1; --h) {
      const w = Math.round((h * 5) / 12);
      if (w >= 1 && w * screenColumns <= maxWidth && Math.abs((w * 12) / (h * 5) - 1) <= 0.03) {
        cellWidth = w;
        cellHeight = h;
        break;
      }
    }
    // A phone's narrow box that whole pixels fill badly (at a low pixel
    // ratio) gets the picture stretched, smoothly, to fill it.
    const cssWidth = (cellWidth * screenColumns) / ratio;
    const cssHeight = (cellHeight * screenRows) / ratio;
    const fill = Math.min(width / cssWidth, height / cssHeight);
    const stretch = width < 720 && fill > 1.1 ? fill : 1;
    const narrow = (cssWidth * stretch) / screenColumns < readableColumnPx;
    this.widen = this.columns === screenColumns && narrow ? screenColumns / boardColumns : 1;
    this.cellWidth = cellWidth * this.widen;
    this.cellHeight = cellHeight;
    this.canvas.width = this.cellWidth * screenColumns;
    this.canvas.height = cellHeight * screenRows;
    this.canvas.style.width = `${cssWidth * stretch * this.widen}px`;
    this.canvas.style.height = `${cssHeight * stretch}px`;
    this.canvas.classList.toggle('stretched', stretch > 1);
    const panned = this.widen > 1;
    const box = this.canvas.parentElement;
    if (box && box.classList.contains('panned') !== panned) {
      box.classList.toggle('panned', panned);
      if (panned) box.scrollLeft = 0; // the box runs right to left: its start is the right end
    }
    this.glyphScale = null;
    this.wholeScreenStale = true;
    this.requestFrame();
  }

  requestFrame() {
    if (this.frameRequested) return;
    this.frameRequested = true;
    requestAnimationFrame(() => this.paint());
  }

  paint() {
    this.frameRequested = false;
    if (!this.cellWidth) return;
    const all = this.wholeScreenStale;
    this.wholeScreenStale = false;
    let painted = 0;
    let blinking = false;
    const count = this.columns * screenRows;
    for (let n = 0; n < count; ++n) {
      const i = n * 2;
      const attribute = this.cells[i + 1];
      if (attribute & colourBlink) blinking = true;
      if (all || this.cells[i] !== this.shown[i] || attribute !== this.shown[i + 1]) {
        this.paintCell(n);
        painted++;
      }
    }
    this.shown.set(this.cells);
    painted += this.paintCursor(all);
    this.setBlinking(blinking || this.cursor.visible);
    this.cellsPainted += painted;
    if (this.frames++ === 0) performance.mark('kestomar-first-frame');
    if (this.onFrame) this.onFrame(painted);
  }

  // Paints one cell, n counted from the top left, as the cell array holds it.
  paintCell(n) {
    const ctx = this.context;
    const column = n % this.columns;
    const row = Math.floor(n / this.columns);
    const width = this.cellWidth * (screenColumns / this.columns);
    const height = this.cellHeight;
    const x = column * width;
    const y = row * height;
    const byte = this.cells[n * 2];
    const attribute = this.cells[n * 2 + 1];
    const { background, foreground } = this.colours(attribute);
    ctx.fillStyle = background;
    ctx.fillRect(x, y, width, height);
    if ((attribute & colourBlink) && !this.blinkOn) return;
    this.paintGlyph(this.glyphs[byte], x, y, width, height, foreground);
  }

  paintGlyph(glyph, x, y, width, height, colour) {
    const ctx = this.context;
    const code = glyph.codePointAt(0);
    ctx.fillStyle = colour;
    if (code === 0x20 || code === 0xa0) return;
    if (boxArms.has(code)) {
      this.paintBox(boxArms.get(code), x, y, width, height);
      return;
    }
    if (blocks.has(code)) {
      const [bx, by, bw, bh] = blocks.get(code);
      ctx.fillRect(x + (bx * width) / 8, y + (by * height) / 8, (bw * width) / 8, (bh * height) / 8);
      return;
    }
    if (shades.has(code)) {
      ctx.globalAlpha = shades.get(code);
      ctx.fillRect(x, y, width, height);
      ctx.globalAlpha = 1;
      return;
    }
    const fontPx = Math.round(height * 0.86);
    if (!this.glyphScale || this.glyphScale.fontPx !== fontPx) {
      ctx.font = `${fontPx}px ${this.fontFamily}`;
      const advance = ctx.measureText('M').width || fontPx * 0.6;
      this.glyphScale = { fontPx, advance };
    }
    ctx.font = `${fontPx}px ${this.fontFamily}`;
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    // The canvas takes the page's direction; a cell's glyph is drawn as it
    // is, never turned as a right-to-left run would turn a bracket.
    ctx.direction = 'ltr';
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, width, height);
    ctx.clip();
    ctx.translate(x, y + height * 0.78);
    ctx.scale(width / this.glyphScale.advance, 1);
    ctx.fillText(glyph, 0, 0);
    ctx.restore();
  }

  // Lines from the centre to the edges; a double line is two lines that
  // meet those of the arms beside them at the corners, as the PC font has
  // them.
  paintBox([left, right, up, down], x, y, width, height) {
    const ctx = this.context;
    const t = Math.max(1, Math.round(height / 16));
    const g = Math.max(t, Math.round(height / 10)); // centre to each line of a double
    const cx = x + Math.floor(width / 2);
    const cy = y + Math.floor(height / 2);
    const vertical = up === 2 || down === 2;
    const horizontal = left === 2 || right === 2;
    // Where a line of a horizontal arm ends, seen from the arm's side.
    const horizontalEnd = (side, sign) => {
      const near = side < 0 ? up : down;
      const far = side < 0 ? down : up;
      if (near === 2) return cx - sign * g;
      if (far === 2) return cx + sign * g;
      return cx;
    };
    const verticalEnd = (side, sign) => {
      const near = side < 0 ? left : right;
      const far = side < 0 ? right : left;
      if (near === 2) return cy - sign * g;
      if (far === 2) return cy + sign * g;
      return cy;
    };
    const hLine = (x1, x2, ly) => ctx.fillRect(Math.min(x1, x2), ly, Math.abs(x2 - x1) + t, t);
    const vLine = (y1, y2, lx) => ctx.fillRect(lx, Math.min(y1, y2), t, Math.abs(y2 - y1) + t);
    const armH = (weight, edge, sign) => {
      if (weight === 1) hLine(edge, vertical ? cx - sign * (up === 2 && down === 2 ? g : 0) : cx, cy);
      if (weight === 2) {
        hLine(edge, horizontalEnd(-1, sign), cy - g);
        hLine(edge, horizontalEnd(1, sign), cy + g);
      }
    };
    const armV = (weight, edge, sign) => {
      if (weight === 1) vLine(edge, horizontal ? cy - sign * (left === 2 && right === 2 ? g : 0) : cy, cx);
      if (weight === 2) {
        vLine(edge, verticalEnd(-1, sign), cx - g);
        vLine(edge, verticalEnd(1, sign), cx + g);
      }
    };
    armH(left, x, 1);
    armH(right, x + width - t, -1);
    armV(up, y, 1);
    armV(down, y + height - t, -1);
  }

  // The cursor: the console's two bottom scan lines in the cell's colour,
  // blinking. Returns the cells painted for it.
  paintCursor(all) {
    const { column, row, visible } = this.cursor;
    const on = visible && this.blinkOn && column >= 1 && column <= this.columns && row >= 1 && row <= screenRows;
    const was = this.shownCursor;
    let painted = 0;
    const moved = was.column !== column || was.row !== row;
    if (was.on && (moved || !on) && !all) {
      const n = (was.row - 1) * this.columns + (was.column - 1);
      if (n >= 0 && n < this.columns * screenRows) {
        this.paintCell(n);
        painted++;
      }
    }
    if (on) {
      const n = (row - 1) * this.columns + (column - 1);
      const width = this.cellWidth * (screenColumns / this.columns);
      const height = this.cellHeight;
      this.context.fillStyle = this.colours(this.cells[n * 2 + 1]).foreground;
      const lines = Math.max(1, Math.round((height * 2) / 16));
      this.context.fillRect((column - 1) * width, row * height - lines, width, lines);
      if (!was.on || moved) painted++;
    }
    this.shownCursor = { column, row, on };
    return painted;
  }

  // Runs the blink clock only while something on the screen blinks.
  setBlinking(wanted) {
    if (wanted && !this.blinkTimer) {
      this.blinkTimer = setInterval(() => this.blink(), blinkPhaseMs);
    } else if (!wanted && this.blinkTimer) {
      clearInterval(this.blinkTimer);
      this.blinkTimer = 0;
      this.blinkOn = true;
    }
  }

  // One blink phase: the blinking cells and the cursor painted again.
  blink() {
    this.blinkOn = !this.blinkOn;
    const count = this.columns * screenRows;
    let painted = 0;
    for (let n = 0; n < count; ++n) {
      if (this.shown[n * 2 + 1] & colourBlink) {
        this.paintCell(n);
        painted++;
      }
    }
    const { column, row } = this.cursor;
    if (this.cursor.visible && !(this.shown[((row - 1) * this.columns + column - 1) * 2 + 1] & colourBlink)) {
      this.paintCell((row - 1) * this.columns + (column - 1));
      painted++;
    }
    this.shownCursor.on = false;
    painted += this.paintCursor(false);
    this.cellsPainted += painted;
  }
}
