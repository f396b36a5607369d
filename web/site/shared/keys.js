// The keyboard of the page as the game's key events: the PC keys a browser
// names (function keys, arrows, editing keys) become the PC's key bytes,
// extended keys as 0 and the scan code; a typed character goes to the game
// as its code point, where the module makes it a key byte (a Latin letter
// through the game's Hebrew layout, a Hebrew letter as its CP862 byte).
// The key bytes and scan codes are the core's own (constants.js). Tab and
// F11 are no keys of the game (it reads neither): Tab moves between the
// page's controls and F11 is the browser's full screen.
import * as core from './constants.js';

const pc = (...bytes) => bytes.map((b) => core.pcKeyBase + b);
const extended = (scan) => pc(0, scan);

const namedKeys = new Map([
  ['F1', extended(core.scanF1)], ['F2', extended(core.scanF2)], ['F3', extended(core.scanF3)],
  ['F4', extended(core.scanF4)], ['F5', extended(core.scanF5)], ['F6', extended(core.scanF6)],
  ['F7', extended(core.scanF7)], ['F8', extended(core.scanF8)], ['F9', extended(core.scanF9)],
  ['F10', extended(core.scanF10)], ['F12', extended(core.scanF12)],
  ['Home', extended(core.scanHome)], ['ArrowUp', extended(core.scanUp)], ['PageUp', extended(core.scanPgUp)],
  ['ArrowLeft', extended(core.scanLeft)], ['ArrowRight', extended(core.scanRight)], ['End', extended(core.scanEnd)],
  ['ArrowDown', extended(core.scanDown)], ['PageDown', extended(core.scanPgDn)], ['Insert', extended(core.scanInsert)],
  ['Delete', extended(core.scanDelete)],
  ['Enter', pc(core.keyEnter)], ['Escape', pc(core.keyEscape)], ['Backspace', pc(core.keyBackspace)],
]);

// The events of a named key ("F1", "Enter", ...), or null.
export function eventsOfNamedKey(name) {
  return namedKeys.get(name) || null;
}

// The events a keydown stands for: null when it is no key of the game
// (the browser may then do with it what it does).
export function eventsOfKeydown(event) {
  if (event.isComposing || event.metaKey) return null;
  if (event.altKey && !event.ctrlKey) {
    // Alt with a digit stands for F1..F10, for browsers and systems that
    // keep the function keys for themselves.
    const digit = /^Digit([0-9])$/.exec(event.code);
    if (digit) return extended(digit[1] === '0' ? core.scanF10 : core.scanF1 - 1 + Number(digit[1]));
    return null;
  }
  const named = namedKeys.get(event.key);
  if (named) return event.ctrlKey ? null : named;
  if (event.ctrlKey) return null;
  if ([...event.key].length === 1) return [event.key.codePointAt(0)];
  return null;
}

// The events of text that arrived without a key of its own (a phone's
// keyboard): one per character.
export function eventsOfText(text) {
  return [...text].map((ch) => (ch === '\n' ? pc(core.keyEnter)[0] : ch.codePointAt(0)));
}
