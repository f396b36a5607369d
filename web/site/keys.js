// The keyboard of the page as the game's key events: the PC keys a browser
// names (function keys, arrows, editing keys) become the PC's key bytes,
// extended keys as 0 and the scan code; a typed character goes to the game
// as its code point, where the module makes it a key byte (a Latin letter
// through the game's Hebrew layout, a Hebrew letter as its CP862 byte).

// A PC key byte, told apart from a character's code point.
export const pcKeyBase = 0x110000;
const pc = (...bytes) => bytes.map((b) => pcKeyBase + b);
const extended = (scan) => pc(0, scan);

const namedKeys = new Map([
  ['F1', extended(59)], ['F2', extended(60)], ['F3', extended(61)], ['F4', extended(62)],
  ['F5', extended(63)], ['F6', extended(64)], ['F7', extended(65)], ['F8', extended(66)],
  ['F9', extended(67)], ['F10', extended(68)], ['F11', extended(133)], ['F12', extended(134)],
  ['Home', extended(71)], ['ArrowUp', extended(72)], ['PageUp', extended(73)],
  ['ArrowLeft', extended(75)], ['ArrowRight', extended(77)], ['End', extended(79)],
  ['ArrowDown', extended(80)], ['PageDown', extended(81)], ['Insert', extended(82)],
  ['Delete', extended(83)],
  ['Enter', pc(13)], ['Escape', pc(27)], ['Backspace', pc(8)], ['Tab', pc(9)],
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
    if (digit) return extended(digit[1] === '0' ? 68 : 58 + Number(digit[1]));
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
  return [...text].map((ch) => (ch === '\n' ? pcKeyBase + 13 : ch.codePointAt(0)));
}
