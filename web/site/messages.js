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

  // --- players: the game page on phones, tablets and keyboards
  'players.menu': { he: 'תפריט', en: 'Menu' },
  'players.fullScreen': { he: 'מסך מלא', en: 'Full screen' },
  'players.start': { he: 'הקישו על המסך או לחצו על מקש כדי להתחיל', en: 'Tap or press a key to start' },
  'players.capsLock': { he: 'Caps Lock דולק: המשחק לא מקבל אותיות לועזיות גדולות', en: 'Caps Lock is on: the game refuses capital letters' },
  'players.ask.eclipse': { he: 'יש משחק באמצע, והחלפת המצב תסיים אותו. להחליף בכל זאת?', en: 'A game is under way, and switching the mode ends it. Switch anyway?' },
  'players.ask.open': { he: 'יש משחק באמצע, ופתיחת קטעים תסיים אותו. לפתוח בכל זאת?', en: 'A game is under way, and opening passages ends it. Open them anyway?' },
  'players.ask.bundled': { he: 'יש משחק באמצע, והחזרה לקטעים של המשחק תסיים אותו. לחזור בכל זאת?', en: 'A game is under way, and going back to the bundled passages ends it. Go back anyway?' },
};
