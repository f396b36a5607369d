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

  // --- hostile files and links: what is refused, and the workshop in another site's frame
  'file.too-large': {
    he: '{name}: הקובץ גדול מ־1 MB ולא נפתח; קטע הוא קובץ קטן.',
    en: '{name}: the file is larger than 1 MB and was not opened; a passage is a small file.',
  },
  'link.too-long': { he: 'הקישור ארוך מכל קישור של קטע', en: 'it is longer than any link of a passage' },
  'link.too-large': { he: 'הקטע שבו גדול מכל קטע', en: 'it unpacks to more than a passage can hold' },
  'frame.own-tab': {
    he: 'סדנת הקטעים נפתחת רק בלשונית משלה: פתחו אותה כאן.',
    en: 'The passage workshop opens only in a tab of its own: open it here.',
  },
};
