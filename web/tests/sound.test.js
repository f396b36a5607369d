// The speaker: no sound before a gesture, so the page waits on its start
// screen; after the first key the intro's tones come from a square-wave
// oscillator at their frequencies; the speaker has one voice, which a bell
// takes over; the mute switch silences it and is remembered; a hidden page
// is silent.
const { test, expect } = require('@playwright/test');
const { openGame, passTo } = require('./play');

// Wraps AudioContext so that the test sees every context, oscillator and
// frequency the page asks for.
function recordAudio() {
  const log = { contexts: 0, oscillators: [], gains: [] };
  window.audioLog = log;
  const Real = window.AudioContext;
  window.AudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      log.contexts++;
    }
    createOscillator() {
      const oscillator = super.createOscillator();
      const entry = { type: null, frequencies: [] };
      log.oscillators.push(entry);
      const setValueAtTime = oscillator.frequency.setValueAtTime.bind(oscillator.frequency);
      oscillator.frequency.setValueAtTime = (value, time) => {
        entry.frequencies.push(Math.round(value));
        return setValueAtTime(value, time);
      };
      const start = oscillator.start.bind(oscillator);
      oscillator.start = (...a) => {
        entry.type = oscillator.type;
        return start(...a);
      };
      return oscillator;
    }
    createGain() {
      const gain = super.createGain();
      const entry = { levels: [] };
      log.gains.push(entry);
      const ramp = gain.gain.linearRampToValueAtTime.bind(gain.gain);
      gain.gain.linearRampToValueAtTime = (value, time) => {
        entry.levels.push(value);
        return ramp(value, time);
      };
      return gain;
    }
  };
}

test('the start screen waits for the first key, and the intro sounds from there, as a square wave at its notes', async ({ page }) => {
  await page.addInitScript(recordAudio);
  await openGame(page, '', { pastStart: false });
  await page.waitForTimeout(300);
  expect(await page.evaluate(() => window.audioLog.contexts)).toBe(0);
  // Nothing of the game has been drawn: the start screen covers a run not begun.
  await expect(page.locator('#start')).toBeVisible();
  await expect(page.locator('#start')).toHaveText('Tap or press a key to start');
  const blank = await page.evaluate(() => window.kestomar.screen().rows.every((r) => r.text.trim() === ''));
  expect(blank).toBe(true);
  await page.keyboard.press('Shift'); // the first gesture, no key of the game
  await expect(page.locator('#start')).toBeHidden();
  await expect
    .poll(() => page.evaluate(() => window.audioLog.oscillators.flatMap((o) => o.frequencies)), { timeout: 15_000 })
    .toEqual(expect.arrayContaining([262, 330, 392, 349]));
  const log = await page.evaluate(() => window.audioLog);
  expect(log.contexts).toBe(1);
  expect(log.oscillators.every((o) => o.type === 'square')).toBe(true);
  // The tones ramp up and down rather than switch.
  const speaker = log.gains[0].levels;
  expect(speaker).toContain(0);
  expect(speaker.some((v) => v > 0)).toBe(true);
});

test('muted, the speaker stays silent, and the switch is remembered', async ({ page }) => {
  await page.addInitScript(recordAudio);
  await openGame(page, '', { pastStart: false });
  await page.locator('#mute').check();
  await page.keyboard.press('Shift');
  await expect
    .poll(() => page.evaluate(() => window.audioLog.oscillators.flatMap((o) => o.frequencies).length), { timeout: 15_000 })
    .toBeGreaterThan(0);
  const levels = await page.evaluate(() => window.audioLog.gains[0].levels);
  expect(levels.every((v) => v === 0)).toBe(true);
  await page.reload();
  await page.waitForFunction(() => window.kestomar && window.kestomar.ready);
  await expect(page.locator('#mute')).toBeChecked();
});

test('muted and unmuted by the page\'s state, the switch shows it and the speaker follows', async ({ page }) => {
  await page.addInitScript(recordAudio);
  await openGame(page); // the intro sounds
  await expect.poll(() => page.evaluate(() => window.audioLog.gains[0].levels.some((v) => v > 0)), { timeout: 15_000 }).toBe(true);
  const levelsFrom = (n) => page.evaluate((from) => window.audioLog.gains[0].levels.slice(from), n);
  const soundedSince = async (n) => (await levelsFrom(n)).some((v) => v > 0);
  // The passage menu refuses z with the bell, and a bell sounds only unmuted.
  await passTo(page, 'menu');
  for (const muted of [true, false]) {
    await page.evaluate((m) => window.kestomar.state.update({ muted: m }), muted);
    await expect(page.locator('#mute')).toBeChecked({ checked: muted });
    const before = await page.evaluate(() => window.audioLog.gains[0].levels.length);
    await page.evaluate(() => window.kestomar.whenWaiting('menu'));
    await page.keyboard.press('z');
    await page.evaluate(() => window.kestomar.whenWaiting('menu'));
    if (!muted) await expect.poll(() => soundedSince(before)).toBe(true);
    else expect(await soundedSince(before)).toBe(false);
  }
});

test('a burst of refused keys sounds one bell at a time on the one voice', async ({ page }) => {
  await page.addInitScript(recordAudio);
  await openGame(page);
  await passTo(page, 'menu');
  await page.waitForFunction(() => window.kestomar.waitingForKey());
  const before = await page.evaluate(() => window.audioLog.gains[0].levels.length);
  // z is no key of the menu: each one is refused with the bell
  for (let i = 0; i < 100; ++i) await page.keyboard.press('z', { delay: 0 });
  await expect.poll(() => page.evaluate(() => window.audioLog.gains[0].levels.length)).toBeGreaterThan(before + 100);
  const log = await page.evaluate(() => window.audioLog);
  expect(log.oscillators.length).toBe(1);
  expect(log.gains.length).toBe(1);
  expect(log.oscillators[0].frequencies).toContain(800);
  expect(Math.max(...log.gains[0].levels)).toBeLessThanOrEqual(0.15);
});

test('a hidden page is silent and takes no keys until it is shown again', async ({ page }) => {
  await openGame(page);
  await passTo(page, 'menu');
  await page.waitForFunction(() => window.kestomar.waitingForKey());
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const menu = JSON.stringify(await page.evaluate(() => window.kestomar.screen()));
  await setHidden(true);
  await expect.poll(() => page.evaluate(() => window.kestomar.audioState())).toBe('suspended');
  await page.keyboard.press('ArrowDown');
  await page.waitForTimeout(300);
  expect(JSON.stringify(await page.evaluate(() => window.kestomar.screen()))).toBe(menu);
  await setHidden(false);
  await expect.poll(() => page.evaluate(() => window.kestomar.audioState())).toBe('running');
  await page.keyboard.press('ArrowDown');
  await expect.poll(async () => JSON.stringify(await page.evaluate(() => window.kestomar.screen()))).not.toBe(menu);
});
