// The speaker: no sound before a gesture; after the first key the intro's
// tones come from a square-wave oscillator at their frequencies; the mute
// switch silences it and is remembered.
const { test, expect } = require('@playwright/test');
const { openGame } = require('./play');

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

test('the intro sounds from the first key on, as a square wave at its notes', async ({ page }) => {
  await page.addInitScript(recordAudio);
  await openGame(page);
  await page.waitForTimeout(300);
  expect(await page.evaluate(() => window.audioLog.contexts)).toBe(0);
  await page.keyboard.press('Shift'); // the first gesture, no key of the game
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
  await openGame(page);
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
