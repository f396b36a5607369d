// Every word the pages show, in Hebrew and in English: labels, buttons,
// tips, notices, verdicts, accessible names. No word of a page is written
// anywhere else; language.js picks the language and fills the pages.
//
// An entry is { he, en }. A text with a count is { he: { one, two?, other },
// en: { one, other } } and takes {n}; other parameters are written {name}.
// Hebrew counts: 1 is the singular ("מילה אחת" or "1 מילה"), 2 may have a
// form of its own (the dual, as in "יומיים"), every other count the plural.
// A {name} in a text filled from the markup is one of the element's own
// parts (a child with data-slot="name"), such as a piece of notation.
export const messages = {
  // --- shared by both pages
  'language.switch': { he: 'English', en: 'עברית' },
  'language.switch.name': { he: 'Switch to English', en: 'מעבר לעברית' },
  'page.name': { he: 'kestomar', en: 'kestomar' },
  'eclipse': { he: 'מצב ליקוי', en: 'Eclipse mode' },
  'mute': { he: 'השתקה', en: 'Mute' },
  'screen.name': { he: 'מסך המשחק', en: 'game screen' },
  'phoneKeys.name': { he: 'מקלדת', en: 'keyboard' },
  'keys.name': { he: 'מקשים', en: 'keys' },
  'newRun': { he: 'משחק חדש', en: 'New run' },
  // the key buttons: the PC's own key names, the same in both languages
  'key.F1': { he: 'F1', en: 'F1' },
  'key.F2': { he: 'F2', en: 'F2' },
  'key.F3': { he: 'F3', en: 'F3' },
  'key.F4': { he: 'F4', en: 'F4' },
  'key.F10': { he: 'F10', en: 'F10' },
  'key.Escape': { he: 'Esc', en: 'Esc' },
  'key.Enter': { he: 'Enter', en: 'Enter' },
  'key.Backspace': { he: '⌫', en: '⌫' },
  'key.Backspace.name': { he: 'מחיקה', en: 'Backspace' },
  'key.ArrowLeft': { he: '←', en: '←' },
  'key.ArrowLeft.name': { he: 'חץ שמאלה', en: 'Left arrow' },
  'key.ArrowUp': { he: '↑', en: '↑' },
  'key.ArrowUp.name': { he: 'חץ למעלה', en: 'Up arrow' },
  'key.ArrowDown': { he: '↓', en: '↓' },
  'key.ArrowDown.name': { he: 'חץ למטה', en: 'Down arrow' },
  'key.ArrowRight': { he: '→', en: '→' },
  'key.ArrowRight.name': { he: 'חץ ימינה', en: 'Right arrow' },
  // a text that has a character the game cannot show
  'unplaceable': {
    he: 'שורה {line}, עמודה {column}: המשחק לא יכול להציג את התו {code}',
    en: "line {line}, column {column}: {code} has no place in the game's code page",
  },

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
  'game.noFiles': { he: 'לא נבחרו קבצי קטעים', en: 'no passage files' },
  'game.fileProblem': { he: '{file}: {problem}', en: '{file}: {problem}' },

  // --- the workshop: its bar and its editor
  'workshop.title': { he: 'kestomar — סדנת קטעים', en: 'kestomar workshop' },
  'workshop.toGame': { he: 'למשחק', en: 'The game' },
  'workshop.play': { he: 'לשחק', en: 'Play' },
  'workshop.playEclipse': { he: 'במצב ליקוי', en: 'in eclipse mode' },
  'workshop.open': { he: 'פתיחה…', en: 'Open…' },
  'workshop.downloadSource': { he: 'הורדת הטקסט', en: 'Download source' },
  'workshop.downloadGame': { he: 'הורדת קובץ משחק', en: 'Download game file' },
  'workshop.share': { he: 'שיתוף', en: 'Share' },
  'workshop.back': { he: 'חזרה לסדנה', en: 'Back to the workshop' },
  'workshop.fromLink': { he: 'פתיחה בסדנה', en: 'Open it in the workshop' },
  'workshop.source.name': { he: 'טקסט הקטע', en: 'passage text' },
  'workshop.source.placeholder': { he: 'כותרת\nספר[] טוב[טובה].\n^^^', en: 'כותרת\nספר[] טוב[טובה].\n^^^' },
  'workshop.link.name': { he: 'קישור', en: 'link' },
  'workshop.copy': { he: 'העתקה', en: 'Copy' },
  'workshop.board.name': { he: 'הלוח כפי שהשחקנים רואים אותו', en: 'the board as the players see it' },
  'workshop.guide': { he: 'המדריך המלא לכתיבת קטעים', en: "The authors' guide, in full" },
  'workshop.words': {
    he: { one: 'מילה אחת לניחוש', two: 'שתי מילים לניחוש', other: '{n} מילים לניחוש' },
    en: { one: '1 word to find', other: '{n} words to find' },
  },
  'workshop.line': { he: 'שורה {line}: ', en: 'Line {line}: ' },
  'workshop.alsoAccepts': { he: 'מתקבל גם: ', en: 'also accepts: ' },
  'workshop.noOtherAnswer': { he: 'אין תשובה אחרת', en: 'no other answer' },

  // --- the workshop: how a passage is written (the legend)
  'legend.title': { he: 'איך כותבים קטע', en: 'How a passage is written' },
  'legend.lines': {
    he: 'שורה 1 היא הכותרת; אחריה שורה לכל שורה של הלוח (40 עמודות, עד 20 שורות); שורה עם {end} מסיימת את הטקסט; עד שלוש שורות אחריה מוצגות בדוח שבסוף המשחק.',
    en: 'Line 1 is the title; then one line per board line (40 columns, at most 20 lines); a line with {end} ends the text; up to three lines after it are shown in the report.',
  },
  'legend.group': {
    he: 'אחרי כל מילה באה קבוצת התשובות שלה: {group}, או {none} כשאין.',
    en: 'Every word is followed by its answer group: {group}, or {none} for none.',
  },
  'legend.carry': {
    he: 'שורה שמתחילה ב־{at} ממשיכה את שורת הלוח שלפניה.',
    en: 'A line starting with {at} goes on with the board line before it.',
  },
  'legend.openGroup': {
    he: 'קבוצה שנשארה פתוחה בסוף שורה ממשיכה בשורה הבאה, שמתחילה ב־{at}.',
    en: 'A group left open at the end of a line goes on in the next one, which starts with {at}.',
  },
  'legend.prefixes': {
    he: 'אותיות השימוש מופרדות בזוג סוגריים מסולסלים לכל אחת, והחלק של המילה עצמה אחרון: {split}; אחרי תשובה בתוך סוגריים מסולסלים צריך רווח.',
    en: "Prefix letters are split off with one brace part each, the stem's part last: {split}; answers inside braces need a blank after them.",
  },
  'legend.categories': {
    he: 'סימני סוג בקבוצה: {noun} שמות עצם, {verb} פעלים, {adjective} שמות תואר, {name} שמות פרטיים, {number} מספרים, {always} מוצגת תמיד.',
    en: 'Category marks in a group: {noun} nouns, {verb} verbs, {adjective} adjectives, {name} names, {number} numbers, {always} always shown.',
  },
  'legend.other': { he: 'כל תו אחר מוצג כמו שהוא.', en: 'Any other character is shown as it is.' },

  // --- the workshop: what each of the loader's messages means, and the mend
  'hint.wordTooWide': {
    he: 'המילה, עם הרווחים שלפניה, לא נכנסת במה שנשאר מ־40 העמודות של שורת הלוח: צריך להתחיל שורה חדשה לפניה',
    en: "the word, with the blanks before it, does not fit in what is left of the board line's 40 columns: start a new line before it",
  },
  'hint.markTooWide': {
    he: 'הסימן, עם הרווחים שלפניו, לא נכנס במה שנשאר מ־40 העמודות של שורת הלוח: צריך להתחיל שורה חדשה לפניו',
    en: "the mark, with the blanks before it, does not fit in what is left of the board line's 40 columns: start a new line before it",
  },
  'hint.groupMissing': {
    he: 'אחרי כל מילה צריכה לבוא קבוצת התשובות שלה, וכאן בא אחריה הסימן הזה: יש לכתוב את הקבוצה מיד אחרי המילה ([] כשאין)',
    en: 'a word must be followed by its answer group, and here this mark follows it: write the group right after the word ([] for none)',
  },
  'hint.groupWithoutWord': {
    he: 'קבוצת תשובות בלי מילה לפניה (בתחילת שורה, אחרי סימן או אחרי קבוצה אחרת): יש לשים אותה מיד אחרי המילה שלה',
    en: 'an answer group with no word before it (at the start of a line, after a mark or after another group): put it right after its word',
  },
  'hint.duplicateBracket': {
    he: '"[" שני בתוך קבוצת תשובות: יש לסגור את הקבוצה ב־"]" לפני המילה הבאה',
    en: 'a second "[" inside an answer group: close the group with "]" before the next word',
  },
  'hint.missingBracket': {
    he: 'קבוצת התשובות שנפתחה בשורה הזאת לא נסגרה ב־"]", והשורה הבאה לא מתחילה ב־"@" כדי להמשיך אותה',
    en: 'the answer group opened on this line is not closed with "]", and the next line does not begin with "@" to carry it on',
  },
  'hint.tooManyItems': {
    he: 'יותר מ־17 פריטים בשורה אחת של הלוח (מילים, אותיות שימוש מופרדות, מירכאות בתוך מילים, סימנים): צריך להתחיל שורה חדשה',
    en: 'more than 17 items on one board line (words, split-off letters, quotation marks inside words, marks): start a new line',
  },
  'hint.tooManyParts': {
    he: 'יש יותר חלקים בסוגריים מסולסלים מאותיות במילה: למילה עצמה צריכה להישאר לפחות אות אחת',
    en: 'more brace parts than the word has letters: the stem keeps at least one letter',
  },

  // --- the workshop: its notices
  'workshop.cannotPlay': { he: 'אי אפשר לשחק בקטע: {problem}', en: 'The passage cannot be played: {problem}' },
  'workshop.noGameFile': { he: 'אין קובץ משחק: {problem}', en: 'No game file: {problem}' },
  'workshop.fileOpen': { he: 'הקובץ {file} פתוח.', en: '{file} is open.' },
  'workshop.fileUnreadable': {
    he: 'לא הצלחנו לקרוא את {file} ({why}); הטקסט שלך נשאר כמו שהיה.',
    en: '{file} could not be read ({why}); your text is as it was.',
  },
  'workshop.putBack': { he: 'להחזיר את הטקסט שלי', en: 'Put my text back' },
  'workshop.textBack': { he: 'הטקסט שלך חזר.', en: 'Your text is back.' },
  'workshop.linkInWorkshop': { he: 'הקטע מהקישור נמצא עכשיו בסדנה.', en: 'The passage of the link is in the workshop.' },
  'workshop.linkMade': {
    he: 'הקישור מכיל את כל הקטע; שום דבר לא נשלח לשום מקום.',
    en: 'The link carries the whole passage; nothing is sent anywhere.',
  },
  'workshop.linkTooLong': {
    he: 'מהקטע הזה יוצא קישור של {length} תווים, יותר מ־{limit} שקישור יכול לשאת בבטחה: לא נוצר קישור. אפשר להוריד את הטקסט ולשלוח את הקובץ.',
    en: 'This passage makes a link of {length} characters, more than the {limit} a link can safely carry: no link was made. Download the source and send the file instead.',
  },
  'workshop.copied': { he: 'הקישור הועתק.', en: 'Link copied.' },
  'workshop.copyByHand': { he: 'אפשר לסמן את הקישור ולהעתיק אותו.', en: 'Select the link and copy it.' },
  'workshop.linkDamaged': {
    he: 'הקטע שבקישור הזה פגום ואי אפשר לקרוא אותו ({why}). שום דבר לא השתנה; כדאי לבקש את הקישור שוב.',
    en: "This link's passage is damaged and cannot be read ({why}). Nothing was changed; ask for the link again.",
  },
  // what is wrong with a damaged link
  'link.notCode': { he: 'יש בו תווים שאינם חלק מהקוד שלו', en: 'the link holds characters that are not its code' },
  'link.tooShort': { he: 'הוא קצר מכדי להכיל קטע', en: 'it is too short to hold a passage' },
  'link.tooLarge': { he: 'כשפותחים אותו הוא גדול ממה שקטע יכול להכיל', en: 'it unpacks to more than a passage can hold' },
  'link.checkFails': { he: 'הבדיקה שבו לא מתאימה לטקסט שלו', en: 'its check does not match its text' },
  'link.notText': { he: 'מה שבתוכו אינו טקסט', en: 'what it holds is no text' },
  'link.packingBroken': { he: 'האריזה שלו שבורה', en: 'its packing is broken' },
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
  'link.noResults': { he: 'אין בו תוצאות', en: 'it holds no results' },
  'link.otherVersion': { he: 'הוא נוצר בגרסה אחרת של המשחק', en: 'it was made by another version of the game' },

  // --- players: the game page on phones, tablets and keyboards
  'players.menu': { he: 'תפריט', en: 'Menu' },
  'players.fullScreen': { he: 'מסך מלא', en: 'Full screen' },
  'players.start': { he: 'הקישו על המסך או לחצו על מקש כדי להתחיל', en: 'Tap or press a key to start' },
  'players.capsLock': { he: 'Caps Lock דולק: המשחק לא מקבל אותיות לועזיות גדולות', en: 'Caps Lock is on: the game refuses capital letters' },
  'players.ask.eclipse': { he: 'יש משחק באמצע, והחלפת המצב תסיים אותו. להחליף בכל זאת?', en: 'A game is under way, and switching the mode ends it. Switch anyway?' },
  'players.ask.open': { he: 'יש משחק באמצע, ופתיחת קטעים תסיים אותו. לפתוח בכל זאת?', en: 'A game is under way, and opening passages ends it. Open them anyway?' },
  'players.ask.bundled': { he: 'יש משחק באמצע, והחזרה לקטעים של המשחק תסיים אותו. לחזור בכל זאת?', en: 'A game is under way, and going back to the bundled passages ends it. Go back anyway?' },
};
