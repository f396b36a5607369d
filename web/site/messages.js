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
  // --- results: "My results" on the game page, the class's results in the workshop
  'results.mine': { he: 'התוצאות שלי', en: 'My results' },
  'results.heading': { he: 'התוצאות שלי', en: 'My results' },
  'results.intro': { he: 'המשחקים ששיחקת בדפדפן הזה. אפשר לשלוח אותם למורה בקישור.', en: 'The games you played in this browser. You can send them to your teacher as a link.' },
  'results.empty': { he: 'עוד אין תוצאות. בסוף כל משחק התוצאה נשמרת כאן.', en: 'No results yet. Each game you finish is kept here.' },
  'results.close': { he: 'סגירה', en: 'Close' },
  'results.csv': { he: 'הורדה כטבלה (CSV)', en: 'Download as a table (CSV)' },
  'results.csvName': { he: 'התוצאות-שלי.csv', en: 'my-results.csv' },
  'results.send': { he: 'שליחה למורה', en: 'Send to my teacher' },
  'results.copy': { he: 'העתקה', en: 'Copy' },
  'results.link': { he: 'קישור התוצאות', en: 'Results link' },
  'results.linkMade': {
    he: { one: 'נוצר קישור עם תוצאה אחת. העתיקו אותו ושלחו למורה.', two: 'נוצר קישור עם שתי תוצאות. העתיקו אותו ושלחו למורה.', other: 'נוצר קישור עם {n} תוצאות. העתיקו אותו ושלחו למורה.' },
    en: { one: 'A link with 1 result is ready. Copy it and send it to your teacher.', other: 'A link with {n} results is ready. Copy it and send it to your teacher.' },
  },
  'results.shareTitle': { he: 'התוצאות שלי בקסטומר', en: 'My kestomar results' },
  'results.copied': { he: 'הקישור הועתק.', en: 'The link is copied.' },
  'results.copyByHand': { he: 'הקישור מסומן: העתיקו אותו (Ctrl+C).', en: 'The link is selected: copy it (Ctrl+C).' },
  'results.notKept': { he: 'הדפדפן הזה לא שומר את התוצאות (האחסון מלא או חסום). הורידו אותן כטבלה.', en: 'This browser is not keeping your results (its storage is full or blocked). Download them as a table.' },
  'results.choose': { he: 'לבחור את {title} לשליחה', en: 'Choose {title} to send' },
  'results.remove': { he: 'מחיקה', en: 'Remove' },
  'results.removeOne': { he: 'מחיקת התוצאה של {title}', en: 'Remove the result of {title}' },
  'results.computer': { he: 'המחשב', en: 'the computer' },
  'results.noName': { he: 'ללא שם', en: 'no name' },
  'results.player': { he: '{name}: {found} מתוך {total} ({percentage}), מילים שנקנו: {words}, אותיות שנקנו: {letters}', en: '{name}: {found} of {total} ({percentage}), words bought: {words}, letters bought: {letters}' },
  'class.view': { he: 'תוצאות הכיתה', en: 'Class results' },
  'class.heading': { he: 'תוצאות הכיתה', en: 'Class results' },
  'class.help': { he: 'הדביקו כאן את הקישורים שהתלמידים שלחו (אפשר הודעות שלמות). קישור תוצאות הוא מה שהדפדפן של התלמיד מסר, לא הוכחה.', en: 'Paste the links your pupils sent here (whole messages are fine). A result link is what the pupil\'s browser says, not proof.' },
  'class.paste': { he: 'קישורי התוצאות שהתלמידים שלחו', en: 'The result links your pupils sent' },
  'class.readLinks': { he: 'קריאת הקישורים', en: 'Read the links' },
  'class.empty': { he: 'עוד אין תוצאות בטבלה.', en: 'No results in the table yet.' },
  'class.noLinks': { he: 'לא נמצא בטקסט קישור תוצאות.', en: 'There is no result link in that text.' },
  'class.read': {
    he: { one: 'נוספה תוצאה אחת.', two: 'נוספו שתי תוצאות.', other: 'נוספו {n} תוצאות.' },
    en: { one: '1 result added.', other: '{n} results added.' },
  },
  'class.readSome': {
    he: { one: 'נוספה תוצאה אחת. {refused} קישורים נדחו: {why}.', two: 'נוספו שתי תוצאות. {refused} קישורים נדחו: {why}.', other: 'נוספו {n} תוצאות. {refused} קישורים נדחו: {why}.' },
    en: { one: '1 result added. {refused} links refused: {why}.', other: '{n} results added. {refused} links refused: {why}.' },
  },
  'class.notKept': { he: 'הדפדפן הזה לא שומר את הטבלה (האחסון מלא או חסום). הורידו אותה כ-CSV.', en: 'This browser is not keeping the table (its storage is full or blocked). Download it as CSV.' },
  'class.cleared': {
    he: { one: 'התוצאה נמחקה.', two: 'שתי התוצאות נמחקו.', other: '{n} התוצאות נמחקו.' },
    en: { one: 'The result was removed.', other: 'The {n} results were removed.' },
  },
  'class.undo': { he: 'ביטול', en: 'Undo' },
  'class.clear': { he: 'מחיקת הטבלה', en: 'Clear the table' },
  'class.csv': { he: 'הורדה כ-CSV', en: 'Download as CSV' },
  'class.csvName': { he: 'תוצאות-הכיתה.csv', en: 'class-results.csv' },
  'class.print': { he: 'הדפסה', en: 'Print' },
  'class.byPassage': { he: 'שורה לכל קטע', en: 'A row for each passage' },
  'class.byPupil': { he: 'שורה לכל תלמיד', en: 'A row for each pupil' },
  'class.pupil': { he: 'תלמיד', en: 'Pupil' },
  'class.passage': { he: 'קטע', en: 'Passage' },
  'class.notInWorkshop': { he: '(לא בסדנה)', en: '(not in the workshop)' },
  'class.cell': { he: '{percentage} · מילים שנקנו: {words}, אותיות: {letters}', en: '{percentage} · words bought: {words}, letters: {letters}' },
  'class.scorm': { he: 'הורדה למערכת למידה (SCORM 1.2)', en: 'Download for a learning platform (SCORM 1.2)' },
  'class.scormName': { he: 'קסטומר-scorm.zip', en: 'kestomar-scorm.zip' },
  'class.scormRefused': { he: 'אי אפשר לארוז: {why}', en: 'The package cannot be made: {why}' },
};
