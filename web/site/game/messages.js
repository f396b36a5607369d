// The words only the game page shows, in Hebrew and in English, in the
// form of shared/messages.js (which holds the words of both pages); the
// page hands this table to language.js before it fills itself.

export const messages = {
  // --- shared by both pages
  'page.name': { he: 'kestomar', en: 'kestomar' },

  // --- the game page
  'game.title': { he: 'kestomar — משחק ניחוש מילים', en: 'kestomar — a word-guessing game' },
  'game.open': { he: 'פתיחת קטעים…', en: 'Open passages…' },
  'game.bundled': { he: 'הקטעים של המשחק', en: 'Bundled passages' },
  'game.toWorkshop': { he: 'כתיבת קטע…', en: 'Write a passage…' },
  'game.dropHint': { he: 'אפשר לשחרר כאן קבצי קטעים כדי לשחק בהם', en: 'Drop passage files to play them' },
  'game.opened': {
    he: { one: 'נפתח קובץ קטע אחד', two: 'נפתחו שני קבצי קטעים', other: 'נפתחו {n} קבצי קטעים' },
    en: { one: '1 passage file opened', other: '{n} passage files opened' },
  },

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

  // --- a passage error's final page: where to go from there
  'ending.bundled': { he: 'הקטעים המצורפים', en: 'Bundled passages' },
  'ending.workshop': { he: 'פתיחה בסדנה', en: 'Open in the workshop' },

  // --- the high-contrast switch
  'contrast.switch': { he: 'ניגודיות גבוהה', en: 'High contrast' },

  // --- the screen told as text for screen readers
  'mirror.name': { he: 'המסך בטקסט', en: 'The screen as text' },
  'results.removed': { he: 'התוצאה של {title} נמחקה.', en: 'The result of {title} was removed.' },
  'results.undo': { he: 'ביטול המחיקה', en: 'Undo' },
  'results.restored': { he: 'התוצאה של {title} הוחזרה.', en: 'The result of {title} is back.' },

  // --- players: the game page on phones, tablets and keyboards
  'players.menu': { he: 'תפריט', en: 'Menu' },
  'players.fullScreen': { he: 'מסך מלא', en: 'Full screen' },
  'players.start': { he: 'הקישו על המסך או לחצו על מקש כדי להתחיל', en: 'Tap or press a key to start' },
  'players.capsLock': { he: 'Caps Lock דולק: המשחק לא מקבל אותיות לועזיות גדולות', en: 'Caps Lock is on: the game refuses capital letters' },
  'players.ask.eclipse': { he: 'יש משחק באמצע, והחלפת המצב תסיים אותו. להחליף בכל זאת?', en: 'A game is under way, and switching the mode ends it. Switch anyway?' },
  'players.ask.open': { he: 'יש משחק באמצע, ופתיחת קטעים תסיים אותו. לפתוח בכל זאת?', en: 'A game is under way, and opening passages ends it. Open them anyway?' },
  'players.ask.bundled': { he: 'יש משחק באמצע, והחזרה לקטעים של המשחק תסיים אותו. לחזור בכל זאת?', en: 'A game is under way, and going back to the bundled passages ends it. Go back anyway?' },

  // --- the classroom path: the set's way to play, pupils' links, results
  'pupil.linkDamaged': {
    he: 'הקישור הזה פגום ואי אפשר לשחק בו ({why}). כדאי לבקש מהמורה את הקישור שוב. בינתיים אפשר לשחק בקטעים של המשחק.',
    en: 'This link is damaged and cannot be played ({why}). Ask your teacher for the link again. Meanwhile the game\'s own passages can be played.',
  },
  'pupil.someLeftOut': {
    he: { one: 'קטע אחד מהקישור לא נפתח, כי המשחק לא יכול להציג אותו: {titles}.', other: '{n} קטעים מהקישור לא נפתחו, כי המשחק לא יכול להציג אותם: {titles}.' },
    en: { one: 'One passage of the link was not opened: the game cannot show it ({titles}).', other: '{n} passages of the link were not opened: the game cannot show them ({titles}).' },
  },
  'pupil.opened': {
    he: { one: 'הקטע מהקישור פתוח. בסוף המשחק התוצאה נשמרת ב"התוצאות שלי", ומשם שולחים אותה למורה.', other: '{n} הקטעים מהקישור פתוחים. בסוף כל משחק התוצאה נשמרת ב"התוצאות שלי", ומשם שולחים אותה למורה.' },
    en: { one: 'The passage of the link is open. When a game ends its result is kept in "My results", to be sent to your teacher from there.', other: 'The {n} passages of the link are open. When a game ends its result is kept in "My results", to be sent to your teacher from there.' },
  },
  'players.loading': { he: 'המשחק נטען…', en: 'The game is loading…' },
  'players.ask.notKept': { he: 'התוצאה של המשחק עד כה לא תישמר.', en: 'The result of the game so far is not kept.' },
  'ending.brokenPassage': {
    he: 'בקובץ {name} יש טעות בשורה {line}, במילה {word}, ולכן המשחק לא יכול לשחק בו. הדיווח המלא (באנגלית) מעל.',
    en: 'The file {name} has a mistake in line {line}, in the word {word}, so the game cannot play it. The full report is above.',
  },
  'file.isZip': {
    he: '{name}: זה קובץ zip, לא קטע. קובץ zip של קטעים נפתח בסדנת הקטעים ("פתיחת קובץ zip…"); אפשר גם לחלץ אותו ולפתוח כאן את הקבצים שבתיקייה TEXT.',
    en: '{name}: this is a zip file, not a passage. Open a zip of passages in the passage workshop ("Open a zip…"), or unpack it and open the files of its TEXT folder here.',
  },

  // --- playing by taps: the help beside the game on a touch screen, eclipse mode's options, its wide screens
  'taps.how': {
    he: 'משחק בהקשות: הקשה על המסך ממשיכה הלאה. ברשימת הקטעים הקישו על כותרת כדי לעבור אליה, והקישו עליה שוב כדי לבחור בה; בשאלות הקישו על התשובה או על אופן המשחק. כדי להקליד שם או ניחוש הקישו על המסך, ומקלדת הטלפון תעלה. הכפתורים שמתחת למסך הם מקשי המשחק: F4 ואחריו הקשה על מילה קונה את המילה, F3 ואחריו הקשה על מילה קונה את האות הראשונה שלה, ו-Esc יוצא או חוזר.',
    en: 'Playing by taps: a tap on the screen goes on. In the list of passages tap a title to move to it, and tap it again to choose it; at a question tap the answer or the way to play. To type a name or a guess, tap the screen and the phone\'s keyboard comes up. The buttons under the screen are the game\'s keys: F4 and then a tap on a word buys the word, F3 and then a tap on a word buys its first letter, and Esc leaves or goes back.',
  },
  'taps.options': {
    he: 'הקישו על סוג מילים כדי שהמילים מהסוג הזה יוצגו כבר בהתחלה (סוג אחד לכל היותר); הקשה נוספת מסתירה אותן שוב. Esc שמתחת למסך ממשיך למשחק.',
    en: 'Tap a kind of word to have its words shown from the start (one kind at the most); tap it again to hide them. Esc, under the screen, goes on to the game.',
  },
  'taps.wide': {
    he: 'המסך הזה רחב פי שניים מהטלפון: החליקו אותו הצידה כדי לקרוא את המשך השורות, או סובבו את הטלפון על הצד כדי לראות אותו כולו.',
    en: 'This screen is twice as wide as the phone: swipe it sideways to read the rest of its lines, or turn the phone on its side to see it whole.',
  },
};
