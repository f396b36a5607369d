// The page's language: Hebrew or English, chosen by ?lang= in the address,
// else by what the player chose before (kept in storage), else by the
// browser's first preference. Every text comes from the table of messages
// through text(): the words both pages show (messages.js) and the page's
// own, which the page hands over with addMessages() before it fills
// itself. The static words of a page are named in its markup:
//   data-msg="key"             the element's text
//   data-msg-title="key"       its title (tooltip)
//   data-msg-aria-label="key"  its accessible name
//   data-msg-placeholder="key" its placeholder
//   data-page="file.html"      a link to another page of the site, which
//                              keeps the language ({lang} in the name: the
//                              page of the language itself)
//   data-language-switch       the button that changes the language
import * as core from './constants.js';
import { messages as shared } from './messages.js';
import { keepText, readText } from './storage.js';

export const languages = ['he', 'en'];
const storageKey = 'kestomar.language';
const listeners = new Set();

function fromAddress(search) {
  const wanted = new URLSearchParams(search).get('lang');
  return languages.includes(wanted) ? wanted : null;
}

function fromStorage() {
  const kept = readText(storageKey);
  return languages.includes(kept) ? kept : null;
}

// The first of the browser's preferred languages that is Hebrew or English
// decides; Hebrew is also written "iw" by older systems.
function fromBrowser(preferred) {
  for (const tag of preferred) {
    const base = String(tag).toLowerCase().split('-')[0];
    if (base === 'he' || base === 'iw') return 'he';
    if (base === 'en') return 'en';
  }
  return 'en';
}

let current = fromAddress(location.search) || fromStorage() ||
  fromBrowser(navigator.languages?.length ? navigator.languages : [navigator.language || 'en']);

export function language() { return current; }

const table = { ...shared };

// Adds a page's own words to the table (a page's table names no key of
// the shared one: a key named twice is a fault of the tables).
export function addMessages(own) {
  for (const key of Object.keys(own)) if (key in table) throw new Error(`message "${key}" named twice`);
  Object.assign(table, own);
}

// The page's whole table: the shared words and the page's own.
export function pageMessages() { return table; }

export function hasMessage(key) { return Object.hasOwn(table, key); }

// The plural form of a count in a language: 'one', 'two' or 'other'.
export function pluralForm(lang, n) {
  if (n === 1) return 'one';
  if (lang === 'he' && n === 2) return 'two';
  return 'other';
}

// A message to be worded later, in the language of the moment: a value
// kept for a text that is shown again when the language changes, and a
// parameter of another message.
export function message(key, params = {}) {
  return { key, params };
}

// The numbers and marks of the core any text may name without being given
// them ({boardColumns}, {guessLimit}, {nounMark}, ...): the core's own
// values (constants.js), so that a limit a text tells is the one the game
// keeps. The category marks are named by what they mark, in the order of
// the display options.
const categoryNames = ['noun', 'verb', 'adjective', 'name', 'number'];
export const coreParams = Object.freeze({
  boardColumns: core.boardColumns,
  boardLines: core.boardLines,
  lineSlots: core.lineSlots,
  lineLimit: core.lineLimit,
  guessLimit: core.guessLimit,
  titleShown: core.titleShown,
  closingLineShown: core.closingLineWidth,
  alwaysMark: core.alwaysShownMark,
  passageViewSeconds: (core.passageViewWait * core.waitCountMs) / 1000,
  ...Object.fromEntries(categoryNames.map((name, n) => [`${name}Mark`, core.categoryMarks[n]])),
});

// The text of key in the page's language, its parameters filled in (a
// parameter made by message() is worded in the same language; one not
// given may be one of coreParams). An unknown key is a fault of the page:
// it throws, so that tests find it.
export function text(key, given = {}, lang = current) {
  const params = { ...coreParams, ...given };
  const entry = table[key];
  if (!entry) throw new Error(`no message "${key}"`);
  let value = entry[lang];
  if (typeof value === 'object') {
    const form = pluralForm(lang, params.n);
    value = value[form] ?? value.other;
  }
  return value.replace(/\{(\w+)\}/g, (whole, name) => {
    if (!(name in params)) return whole;
    const param = params[name];
    return param && typeof param === 'object' ? text(param.key, param.params, lang) : String(param);
  });
}

// An element's text; a {name} in it is the element's own child with
// data-slot="name" (a piece of notation, say), kept and put in its place.
function fill(element, value) {
  const slots = new Map();
  for (const child of element.children) if (child.dataset.slot) slots.set(child.dataset.slot, child);
  if (!slots.size) {
    element.textContent = value;
    return;
  }
  const parts = value.split(/\{(\w+)\}/);
  element.replaceChildren(...parts.map((part, i) =>
    (i % 2 && slots.has(part) ? slots.get(part) : document.createTextNode(i % 2 ? `{${part}}` : part))));
}

const attributes = [
  ['data-msg-title', 'title'],
  ['data-msg-aria-label', 'aria-label'],
  ['data-msg-placeholder', 'placeholder'],
];

// Fills every named element below root with its words.
export function fillPage(root = document) {
  for (const el of root.querySelectorAll('[data-msg]')) fill(el, text(el.dataset.msg));
  for (const [data, attribute] of attributes) {
    for (const el of root.querySelectorAll(`[${data}]`)) el.setAttribute(attribute, text(el.getAttribute(data)));
  }
  for (const link of root.querySelectorAll('a[data-page]')) {
    link.href = withLanguage(link.dataset.page.replace('{lang}', current));
  }
  // The switch is worded in the language it switches to.
  for (const button of root.querySelectorAll('[data-language-switch]')) button.lang = otherLanguage();
}

function otherLanguage() {
  return current === 'he' ? 'en' : 'he';
}

// The language switch of a page: its button changes the language at once,
// and the choice is kept.
export function listenToSwitch(root = document) {
  for (const button of root.querySelectorAll('[data-language-switch]')) {
    button.addEventListener('click', () => setLanguage(otherLanguage()));
  }
}

// Sets the document's language and direction and fills it; a page that
// writes texts of its own (notices, verdicts) listens with onLanguage.
export function applyLanguage(lang = current) {
  current = lang;
  document.documentElement.lang = lang;
  document.documentElement.dir = lang === 'he' ? 'rtl' : 'ltr';
  fillPage();
  for (const listener of listeners) listener(lang);
}

export function setLanguage(lang) {
  if (!languages.includes(lang)) return;
  keepText(storageKey, lang); // not kept: the switch still holds for this page
  // An address that names the language names the new one, so that a
  // reload keeps the choice.
  const address = new URL(location.href);
  if (address.searchParams.has('lang')) {
    address.searchParams.set('lang', lang);
    history.replaceState(history.state, '', address.href);
  }
  applyLanguage(lang);
}

export function onLanguage(listener) { listeners.add(listener); }

// The address of another page of the site in the page's language, so that
// a link made here opens in the language it was made in.
export function withLanguage(url) {
  const u = new URL(url, location.href);
  u.searchParams.set('lang', current);
  return u.href;
}
