// Every word the pages show, in Hebrew and in English: labels, buttons,
// tips, notices, verdicts, accessible names. No word of a page is written
// anywhere else; language.js picks the language and fills the pages.
//
// An entry is { he, en }. A text with a count is { he: { one, two?, other },
// en: { one, other } } and takes {n}; other parameters are written {name}.
// Hebrew counts: 1 is the singular ("מילה אחת" or "1 מילה"), 2 may have a
// form of its own (the dual, as in "יומיים"), every other count the plural.
export const messages = {
  // --- shared by both pages
  'language.switch': { he: 'English', en: 'עברית' },
  'language.switch.name': { he: 'Switch to English', en: 'עבור לעברית' },
};
