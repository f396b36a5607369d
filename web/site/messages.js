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

  // --- files from any editor: what "Open passages…" found in each file
  'file.converted': { he: '{name}: הומר מקידוד {encoding}', en: '{name}: converted from {encoding}' },
  'file.leftOut': {
    he: '{name}: שורה {first} בקובץ הושמטה: בלוח יש מקום ל־20 שורות',
    en: '{name}: file line {first} left out: a board takes 20 lines',
  },
  'file.leftOutMany': {
    he: '{name}: השורות {first} עד {last} בקובץ הושמטו: בלוח יש מקום ל־20 שורות',
    en: '{name}: file lines {first} to {last} left out: a board takes 20 lines',
  },
  'file.empty': { he: '{name}: הקובץ ריק: אין בו כותרת ואין קטע', en: '{name}: empty file: no title and no passage' },
  'file.binary': {
    he: '{name}: זה אינו קובץ טקסט: יש בו בתים NUL, שאין בשום טקסט',
    en: '{name}: not a text file: it holds NUL bytes, which no text has',
  },
  'file.badUtf16': {
    he: '{name}: הקובץ מתחיל כ־UTF-16 אבל תוכנו אינו טקסט UTF-16',
    en: '{name}: begins as UTF-16 but its bytes are not UTF-16 text',
  },
  'file.badUtf8': {
    he: '{name}: הקובץ מתחיל כ־UTF-8 אבל תוכנו אינו טקסט UTF-8',
    en: '{name}: begins as UTF-8 but its bytes are not UTF-8 text',
  },
  'file.noEncoding': {
    he: '{name}: זה אינו קובץ קטע: הקידוד שלו אינו UTF-8, UTF-16, Windows-1255 או CP862 של המשחק',
    en: "{name}: not a passage file: its bytes are neither UTF-8, UTF-16, Windows-1255 nor the game's CP862",
  },
  'file.unconvertible': {
    he: '{name}: שורה {line}, עמודה {column}: לתו {character} אין צורה בקוד הדף של המשחק',
    en: "{name}: line {line}, column {column}: {character} has no form in the game's code page",
  },
  'file.noPassage': {
    he: '{name}: אין בו קטע: יש כותרת ואין אחריה שורות של קטע',
    en: '{name}: no passage in it: a title and no passage line after it',
  },
  // --- a passage error's final page: where to go from there
  'ending.bundled': { he: 'הקטעים המצורפים', en: 'Bundled passages' },
  'ending.workshop': { he: 'פתיחה בסדנה', en: 'Open in the workshop' },
  'workshop.fromGame': {
    he: '{name} נפתח מהמשחק; הטעות מסומנת',
    en: '{name} is open from the game; its mistake is marked',
  },
  // --- the key buttons' names for screen readers
  'key.backspace': { he: 'מחיקה אחורה', en: 'Backspace' },
  'key.left': { he: 'חץ שמאלה', en: 'Left arrow' },
  'key.right': { he: 'חץ ימינה', en: 'Right arrow' },
  'key.up': { he: 'חץ למעלה', en: 'Up arrow' },
  'key.down': { he: 'חץ למטה', en: 'Down arrow' },
  'key.escape': { he: 'Esc (יציאה)', en: 'Esc' },
  'key.enter': { he: 'Enter (אישור)', en: 'Enter' },

  // --- the high-contrast switch
  'contrast.switch': { he: 'ניגודיות גבוהה', en: 'High contrast' },

  // --- the screen told as text for screen readers
  'mirror.name': { he: 'המסך בטקסט', en: 'The screen as text' },
  'mirror.menu': { he: 'רשימת הקטעים', en: 'List of passages' },
  'mirror.board': { he: 'שורות הקטע', en: 'Lines of the passage' },
  'mirror.bar': { he: '(נבחר, {n} מתוך {of})', en: '(chosen, {n} of {of})' },
  'mirror.hidden': {
    he: { one: '[מילה מוסתרת, אות אחת]', other: '[מילה מוסתרת, {n} אותיות]' },
    en: { one: '[hidden, 1 letter]', other: '[hidden, {n} letters]' },
  },
  'mirror.firstLetter': {
    he: { one: '[אות ראשונה {letter}, אות אחת]', other: '[אות ראשונה {letter}, {n} אותיות]' },
    en: { one: '[first letter {letter}, 1 letter]', other: '[first letter {letter}, {n} letters]' },
  },
  'file.noneTaken': { he: 'אף קובץ לא נפתח', en: 'no passage file opened' },
};
