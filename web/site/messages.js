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
  'key.Backspace.name': { he: 'מחיקה אחורה', en: 'Backspace' },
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
    he: 'שורה 1 היא הכותרת; אחריה שורה לכל שורה של הלוח (40 עמודות, עד 20 שורות); שורה עם {end} מסיימת את הטקסט; שתי השורות שאחריה מוצגות בדוח שבסוף המשחק.',
    en: 'Line 1 is the title; then one line per board line (40 columns, at most 20 lines); a line with {end} ends the text; the report at the end of the game shows the two lines after it.',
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
    he: 'אותיות השימוש מופרדות בזוג סוגריים מסולסלים לכל אחת, והחלק של המילה עצמה אחרון: {split}; לפני כל תשובה בתוך הסוגריים המסולסלים בא רווח, כמו ב־לכיתה[{}{ כיתות}].',
    en: "Prefix letters are split off with one brace part each, the stem's part last: {split}; each answer inside the stem's braces has a blank before it, as in לכיתה[{}{ כיתות}].",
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
  'workshop.fileOpen': { he: 'הקובץ {file} פתוח. הוא נוסף לרשימה כקטע חדש.', en: '{file} is open. It was added to the list as a passage of its own.' },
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
  'class.scormCannot': { he: 'לא נוצרה חבילה: בקטע "{title}" יש תו שאין לו מקום במשחק ({bad}).', en: 'No package was made: "{title}" has a character the game cannot show ({bad}).' },
  'link.noResults': { he: 'אין בו תוצאות', en: 'it holds no results' },
  'link.otherVersion': { he: 'הוא נוצר בגרסה אחרת של המשחק', en: 'it was made by another version of the game' },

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
  // --- the workshop's checks: what the game passes over, the mistakes in
  // plain words, pasted characters, the text kept and put back
  'check.warn.longLine': {
    he: { one: 'השורה ארוכה מדי ({n} תווים): המשחק קורא 80 תווים, והתחלת השורה המסומנת אובדת. המשיכו בשורה הבאה שמתחילה ב־@.', other: 'השורה ארוכה מדי ({n} תווים): המשחק קורא 80 תווים, והתחלת השורה המסומנת אובדת. המשיכו בשורה הבאה שמתחילה ב־@.' },
    en: { one: 'The line is too long ({n} characters): the game reads 80, and the marked start of the line is lost. Carry the rest on the next line, begun with @.', other: 'The line is too long ({n} characters): the game reads 80, and the marked start of the line is lost. Carry the rest on the next line, begun with @.' },
  },
  'check.warn.longTitle': {
    he: { one: 'הכותרת ארוכה ({n} תווים): במסך המשחק רואים רק את 20 התווים הראשונים, והמסומן נחתך.', other: 'הכותרת ארוכה ({n} תווים): במסך המשחק רואים רק את 20 התווים הראשונים, והמסומן נחתך.' },
    en: { one: 'The title is long ({n} characters): the game screen shows its first 20, and the marked part is cut.', other: 'The title is long ({n} characters): the game screen shows its first 20, and the marked part is cut.' },
  },
  'check.warn.unreadLines': {
    he: { one: 'בלוח יש 20 שורות: השורה הזאת אינה נקראת במשחק. קצרו את הקטע או חלקו אותו לשניים.', two: 'בלוח יש 20 שורות: שתי השורות מכאן ואילך אינן נקראות במשחק. קצרו את הקטע או חלקו אותו לשניים.', other: 'בלוח יש 20 שורות: {n} השורות מכאן ואילך אינן נקראות במשחק. קצרו את הקטע או חלקו אותו לשניים.' },
    en: { one: 'The board has 20 lines: the game does not read this line. Shorten the passage or make it two.', other: 'The board has 20 lines: the game does not read the {n} lines from here on. Shorten the passage or make it two.' },
  },
  'check.warn.hiddenClosing': {
    he: { one: 'שורת סיום {n}: הדוח בסוף המשחק מראה רק את שתי השורות הראשונות אחרי ^^^, ואת זאת לא יראו.', other: 'שורת סיום {n}: הדוח בסוף המשחק מראה רק את שתי השורות הראשונות אחרי ^^^, ואת זאת לא יראו.' },
    en: { one: 'Closing line {n}: the report at the end of the game shows only the first two lines after ^^^; this one is never seen.', other: 'Closing line {n}: the report at the end of the game shows only the first two lines after ^^^; this one is never seen.' },
  },
  'check.warn.longClosing': {
    he: { one: 'שורת הסיום ארוכה ({n} תווים): הדוח מראה 37 תווים, והמסומן נחתך.', other: 'שורת הסיום ארוכה ({n} תווים): הדוח מראה 37 תווים, והמסומן נחתך.' },
    en: { one: 'The closing line is long ({n} characters): the report shows 37, and the marked part is cut.', other: 'The closing line is long ({n} characters): the report shows 37, and the marked part is cut.' },
  },
  'check.warn.noWord': {
    he: 'אין בקטע מילה לניחוש: המשחק יראה את כל הקטע ולא יישאר מה לנחש. כתבו אחרי מילה את קבוצת התשובות שלה, כמו "מילה[]".',
    en: 'There is no word to find: the game shows the whole passage and nothing is left to guess. Follow a word with its answer group, as in "word[]".',
  },
  'check.warn.droppedWord': {
    he: 'למילה "{text}" בסוף השורה אין סוגריים של תשובות, ולכן היא לא תופיע בלוח. כתבו אחריה [] (או את התשובות).',
    en: 'The word "{text}" at the end of the line has no answer group, so the board leaves it out. Write [] after it (or its answers).',
  },
  'check.warn.longAnswer': {
    he: { one: 'בתשובה "{text}" יש {n} אותיות, ובניחוש יש לכל היותר 15: אי אפשר להקליד אותה. קצרו אותה או מחקו אותה.', other: 'בתשובה "{text}" יש {n} אותיות, ובניחוש יש לכל היותר 15: אי אפשר להקליד אותה. קצרו אותה או מחקו אותה.' },
    en: { one: 'The answer "{text}" has {n} letters and a guess holds 15 at most: no player can type it. Shorten it or leave it out.', other: 'The answer "{text}" has {n} letters and a guess holds 15 at most: no player can type it. Shorten it or leave it out.' },
  },
  'check.report': { he: 'הדוח של המשחק (בו שורות הלוח נספרות)', en: 'The game\'s report (it counts the board\'s lines)' },
  'check.gameSays': { he: 'הודעת המשחק:', en: 'The game says:' },
  'check.closing': { he: 'שורות הסיום, כפי שהדוח יראה אותן:', en: 'The closing lines, as the report shows them:' },
  'plain.action': { he: 'לכתוב כפי שהמשחק יכול להראות', en: 'Write it as the game can show it' },
  'plain.kind.niqqud': { he: 'סימני ניקוד הושמטו: {n}', en: 'niqqud marks dropped: {n}' },
  'plain.kind.cantillation': { he: 'טעמי מקרא הושמטו: {n}', en: 'cantillation marks dropped: {n}' },
  'plain.kind.maqaf': { he: 'מקף עליון הפך ל־"-": {n}', en: 'maqaf as "-": {n}' },
  'plain.kind.gershayim': { he: 'גרשיים הפכו ל־\'"\': {n}', en: 'gershayim as \'"\': {n}' },
  'plain.kind.geresh': { he: 'גרש הפך ל־"\'": {n}', en: 'geresh as "\'": {n}' },
  'plain.kind.quotes': { he: 'מירכאות מעוצבות הפכו ל־\'"\': {n}', en: 'typographic double quotes as \'"\': {n}' },
  'plain.kind.apostrophes': { he: 'גרשים מעוצבים הפכו ל־"\'": {n}', en: 'typographic single quotes as "\'": {n}' },
  'plain.kind.dashes': { he: 'קווים מפרידים הפכו ל־"-": {n}', en: 'dashes as "-": {n}' },
  'plain.kind.spaces': { he: 'רווחים קשיחים הפכו לרווחים: {n}', en: 'no-break spaces as blanks: {n}' },
  'plain.kind.direction': { he: 'סימני כיוון הושמטו: {n}', en: 'direction marks dropped: {n}' },
  'plain.done': { he: 'הטקסט נכתב מחדש: {list}.', en: 'The text was rewritten: {list}.' },
  'plain.none': { he: 'אין כאן תווים שאפשר לכתוב מחדש; מחקו את התו המסומן.', en: 'No character here can be rewritten; delete the marked one.' },
  'storage.full': {
    he: 'הדפדפן הזה לא שומר את הטקסט שלכם (האחסון מלא או חסום): הורידו אותו כדי לא לאבד אותו.',
    en: 'This browser is not keeping your text (its storage is full or refused): download it so as not to lose it.',
  },
  'history.title': { he: 'טקסטים שהוחלפו', en: 'Texts that were replaced' },
  'history.entry': {
    he: { one: '{time} · {start} (תו אחד)', other: '{time} · {start} ({n} תווים)' },
    en: { one: '{time} · {start} (1 character)', other: '{time} · {start} ({n} characters)' },
  },
  'history.back': { he: 'הטקסט שהיה ב־{time} חזר.', en: 'The text of {time} is back.' },
  'tabs.changed': {
    he: 'הטקסט שונה בלשונית אחרת של הסדנה.',
    en: 'The text was changed in another tab of the workshop.',
  },
  'tabs.take': { he: 'לקחת את הטקסט ההוא', en: 'Take that text' },
  'tabs.keep': { he: 'להשאיר את שלי', en: 'Keep mine' },
  'tabs.taken': { he: 'הטקסט מהלשונית האחרת כאן; שלכם נשמר בטקסטים שהוחלפו.', en: 'The other tab\'s text is here; yours is kept among the replaced texts.' },

  // --- the workshop: hiding words by clicking
  'hide.layout': { he: 'לסדר טקסט רגיל בשורות של הלוח', en: 'Lay out a plain text in board lines' },
  'hide.laidOut': { he: 'הטקסט סודר בשורות של הלוח, וכל מילה מוצגת. לחצו על מילה בלוח כדי להסתיר אותה.', en: 'The text is laid out in board lines, every word shown. Click a word on the board to hide it.' },
  'hide.nth': { he: 'להסתיר כל מילה n־ית, n =', en: 'Hide every n-th word, n =' },
  'hide.nth.name': { he: 'כל כמה מילים להסתיר', en: 'Hide every how many words' },
  'hide.longer.name': { he: 'מספר האותיות', en: 'Number of letters' },
  'hide.longer': { he: 'להסתיר מילים ארוכות מ־n אותיות, n =', en: 'Hide words longer than n letters, n =' },
  'hide.showAll': { he: 'להציג את כל המילים', en: 'Show all words' },
  'hide.done': { he: 'המילים הוסתרו והוצגו.', en: 'Words hidden and shown.' },
  'hide.word': { he: 'המילה "{word}": {state}', en: 'The word "{word}": {state}' },
  'hide.stateShown': { he: 'מוצגת (הסימן &: במצב ליקוי היא גלויה מההתחלה; במצב רגיל כל מילה נשארת לניחוש)', en: 'shown (the mark &: eclipse mode shows it from the start; in normal mode every word is to be found)' },
  'hide.stateHidden': { he: 'מוסתרת, לניחוש', en: 'hidden, to be found' },
  'hide.stateSplit': { he: 'מילה מפוצלת: עורכים אותה בטקסט', en: 'a split word: edit it in the text' },
  'hide.hide': { he: 'להסתיר', en: 'Hide' },
  'hide.show': { he: 'להציג', en: 'Show' },
  'hide.prefix': { he: 'להפריד את "{prefix}": {prefix} + {stem}', en: 'Split off "{prefix}": {prefix} + {stem}' },
  'hide.spelling': { he: 'לקבל גם "{answer}"', en: 'Also accept "{answer}"' },
  'hide.hidden': { he: 'המילה "{word}" מוסתרת.', en: '"{word}" is hidden.' },
  'hide.shown': { he: 'המילה "{word}" מוצגת.', en: '"{word}" is shown.' },
  'hide.added': { he: 'הקבוצה של "{word}" עודכנה.', en: 'The group of "{word}" was changed.' },
  // --- the workshop: sets of passages for a class, worksheets, downloads
  'set.heading': { he: 'הקטעים של הכיתה', en: 'Passages of the class' },
  'set.list': { he: 'רשימת הקטעים', en: 'list of passages' },
  'set.untitled': { he: '(בלי כותרת)', en: '(no title)' },
  'set.level': { he: 'רמה', en: 'Level' },
  'set.level.1': { he: 'רמה א', en: 'level 1' },
  'set.level.2': { he: 'רמה ב', en: 'level 2' },
  'set.level.3': { he: 'רמה ג', en: 'level 3' },
  'set.new': { he: 'קטע חדש', en: 'New passage' },
  'set.duplicate': { he: 'שכפול', en: 'Duplicate' },
  'set.rename': { he: 'שינוי כותרת', en: 'Rename' },
  'set.rename.field': { he: 'כותרת חדשה', en: 'new title' },
  'set.rename.done': { he: 'אישור', en: 'OK' },
  'set.up': { he: 'למעלה', en: 'Up' },
  'set.up.name': { he: 'הזזת הקטע מקום אחד למעלה', en: 'Move the passage one place up' },
  'set.down': { he: 'למטה', en: 'Down' },
  'set.down.name': { he: 'הזזת הקטע מקום אחד למטה', en: 'Move the passage one place down' },
  'set.delete': { he: 'מחיקה', en: 'Delete' },
  'set.history': { he: 'גרסאות קודמות של הקטע', en: 'Earlier texts of this passage' },
  'set.history.count': { he: { one: 'גרסה קודמת אחת', two: 'שתי גרסאות קודמות', other: '{n} גרסאות קודמות' }, en: { one: '1 earlier text', other: '{n} earlier texts' } },
  'set.history.none': { he: 'אין גרסאות קודמות', en: 'no earlier texts' },
  'set.history.back': { he: 'גרסה מ-{time} חזרה; הטקסט שהיה נשמר בגרסאות הקודמות.', en: 'The text of {time} is back; the one it replaced is kept among the earlier texts.' },
  'set.deleted': { he: 'הקטע "{title}" נמחק.', en: 'The passage "{title}" was deleted.' },
  'set.undelete': { he: 'החזרת הקטע', en: 'Put it back' },
  'set.restored': { he: 'הקטע "{title}" חזר.', en: 'The passage "{title}" is back.' },
  'set.play': { he: 'משחק בכל הקטעים', en: 'Play the set' },
  'set.share': { he: 'קישור לכל הקטעים', en: 'Share the set' },
  'set.pupils': { he: 'קישור לתלמידים (בלי התשובות)', en: 'link for pupils (no answers)' },
  'set.download': { he: 'הורדת כל הקטעים (zip)', en: 'Download the set (zip)' },
  'set.open': { he: 'פתיחת קובץ zip…', en: 'Open a zip…' },
  'set.print': { he: 'הדפסת דף עבודה', en: 'Print a worksheet' },
  'set.print.all': { he: 'הדפסת דפי עבודה לכל הקטעים', en: 'Print worksheets for the set' },
  'set.cannot.play': { he: 'אי אפשר לשחק: בקטע "{title}" יש תו שאין לו מקום במשחק ({bad}).', en: 'The set cannot be played: "{title}" has a character the game cannot show ({bad}).' },
  'set.cannot.zip': { he: 'לא נוצר קובץ: בקטע "{title}" יש תו שאין לו מקום במשחק ({bad}).', en: 'No zip was made: "{title}" has a character the game cannot show ({bad}).' },
  'set.link.made': { he: { one: 'הקישור נושא קטע אחד; שום דבר לא נשלח לשום מקום.', two: 'הקישור נושא את שני הקטעים; שום דבר לא נשלח לשום מקום.', other: 'הקישור נושא את כל {n} הקטעים; שום דבר לא נשלח לשום מקום.' }, en: { one: 'The link carries the passage; nothing is sent anywhere.', other: 'The link carries all {n} passages; nothing is sent anywhere.' } },
  'set.link.long': { he: { one: 'הקישור של הקטעים ארוך מדי ({length} תווים, יותר מ-{limit}), ורק הקטע הראשון נכנס בו. לא נוצר קישור: הורידו את קובץ ה-zip ושלחו אותו.', two: 'הקישור של הקטעים ארוך מדי ({length} תווים, יותר מ-{limit}), ורק שני הקטעים הראשונים נכנסים בו. לא נוצר קישור: הורידו את קובץ ה-zip ושלחו אותו.', other: 'הקישור של הקטעים ארוך מדי ({length} תווים, יותר מ-{limit}), ורק {n} הקטעים הראשונים נכנסים בו. לא נוצר קישור: הורידו את קובץ ה-zip ושלחו אותו.' }, en: { one: 'The set makes a link of {length} characters, more than the {limit} a link can safely carry; only its first passage would fit. No link was made: download the set and send the zip instead.', other: 'The set makes a link of {length} characters, more than the {limit} a link can safely carry; only its first {n} passages would fit. No link was made: download the set and send the zip instead.' } },
  'set.link.none': { he: 'הקישור של הקטעים ארוך מדי ({length} תווים, יותר מ-{limit}), ואפילו הקטע הראשון לא נכנס בו. הורידו את קובץ ה-zip ושלחו אותו.', en: 'The set makes a link of {length} characters, more than the {limit} a link can safely carry; not even its first passage fits. Download the set and send the zip instead.' },
  'link.notSet': { he: 'אין בו רשימה תקינה של קטעים', en: 'its list of passages is broken' },
  'set.from.link': { he: { one: 'הקטע מהקישור נוסף לרשימה.', other: '{n} הקטעים מהקישור נוספו לרשימה.' }, en: { one: 'The passage of the link was added to the list.', other: 'The {n} passages of the link were added to the list.' } },
  'set.from.zip': { he: { one: 'הקטע מהקובץ {name} נוסף לרשימה.', other: '{n} קטעים מהקובץ {name} נוספו לרשימה.' }, en: { one: 'The passage of {name} was added to the list.', other: 'The {n} passages of {name} were added to the list.' } },
  'zip.broken': { he: 'הקובץ {name} אינו קובץ zip תקין; שום דבר לא השתנה.', en: '{name} is not a zip file that can be read; nothing was changed.' },
  'zip.empty': { he: 'בקובץ {name} אין קטעים (בתיקייה TEXT או sources); שום דבר לא השתנה.', en: '{name} holds no passages (in a TEXT or sources folder); nothing was changed.' },
  'sheet.name': { he: 'שם:', en: 'Name:' },
  'sheet.date': { he: 'תאריך:', en: 'Date:' },
  'sheet.key': { he: 'תשובות', en: 'Answer key' },
  'sheet.refused': { he: 'בלי דף עבודה (המשחק לא מקבל את הקטע): {titles}', en: 'No worksheet (the game refuses the passage): {titles}' },
  'preview.eclipse': { he: 'תצוגה במצב ליקוי', en: 'Preview in eclipse mode' },
  'preview.category': { he: 'מילים גלויות:', en: 'words shown:' },
  'preview.category.none': { he: 'רק מילים עם &', en: 'only the & words' },
  'preview.category.nouns': { he: 'שמות עצם (~)', en: 'nouns (~)' },
  'preview.category.verbs': { he: 'פעלים (^)', en: 'verbs (^)' },
  'preview.category.adjectives': { he: 'שמות תואר (*)', en: 'adjectives (*)' },
  'preview.category.names': { he: 'שמות (#)', en: 'names (#)' },
  'preview.category.numbers': { he: 'מספרים (=)', en: 'numbers (=)' },
  // --- players: the game page on phones, tablets and keyboards
  'players.menu': { he: 'תפריט', en: 'Menu' },
  'players.fullScreen': { he: 'מסך מלא', en: 'Full screen' },
  'players.start': { he: 'הקישו על המסך או לחצו על מקש כדי להתחיל', en: 'Tap or press a key to start' },
  'players.capsLock': { he: 'Caps Lock דולק: המשחק לא מקבל אותיות לועזיות גדולות', en: 'Caps Lock is on: the game refuses capital letters' },
  'players.ask.eclipse': { he: 'יש משחק באמצע, והחלפת המצב תסיים אותו. להחליף בכל זאת?', en: 'A game is under way, and switching the mode ends it. Switch anyway?' },
  'players.ask.open': { he: 'יש משחק באמצע, ופתיחת קטעים תסיים אותו. לפתוח בכל זאת?', en: 'A game is under way, and opening passages ends it. Open them anyway?' },
  'players.ask.bundled': { he: 'יש משחק באמצע, והחזרה לקטעים של המשחק תסיים אותו. לחזור בכל זאת?', en: 'A game is under way, and going back to the bundled passages ends it. Go back anyway?' },

  // --- keeping the teacher's work: deleted passages, other tabs, a full storage, a zip opened again
  'keep.deleted': { he: { one: 'קטע שנמחק (1)', other: 'קטעים שנמחקו ({n})' }, en: { one: 'Deleted passages (1)', other: 'Deleted passages ({n})' } },
  'keep.notKept': {
    he: 'הדפדפן לא שומר את הקטעים (האחסון מלא או חסום): מה שנכתב מאז יאבד כשהעמוד ייסגר. הורידו את הקטעים עכשיו.',
    en: 'This browser is not keeping your passages (its storage is full or refused): what you wrote since is lost when the page closes. Download them now.',
  },
  'keep.downloadNow': { he: 'הורדת כל הקטעים עכשיו', en: 'Download all passages now' },
  'keep.forked': {
    he: 'הקטע "{title}" שונה גם בלשונית אחרת בו בזמן. שני הטקסטים נשמרו: של הלשונית האחרת בקטע עצמו, ושלכם כעותק לידו, הפתוח כאן.',
    en: 'The passage "{title}" was changed in another tab at the same time. Both texts are kept: the other tab\'s in the passage, yours as a copy beside it, open here.',
  },
  'keep.forkedOther': {
    he: 'הקטע "{title}" שונה גם בלשונית אחרת בו בזמן. שני הטקסטים נשמרו ברשימה, זה לצד זה.',
    en: 'The passage "{title}" was changed in another tab at the same time. Both texts are kept in the list, side by side.',
  },
  'keep.showTheirs': { he: 'הצגת הטקסט של הלשונית האחרת', en: 'Show the other tab\'s text' },
  'keep.goneElsewhere': {
    he: 'הקטע "{title}" נמחק בלשונית אחרת; אפשר להחזיר אותו מרשימת הקטעים שנמחקו.',
    en: 'The passage "{title}" was deleted in another tab; it can be put back from the deleted passages.',
  },
  'keep.cameBack': {
    he: 'הקטע "{title}" נמחק בלשונית אחרת בזמן שכתבתם בו; הוא נשאר ברשימה עם הטקסט שלכם.',
    en: 'The passage "{title}" was deleted in another tab while you were writing in it; it stays in the list with your text.',
  },
  'keep.zip.allHeld': {
    he: { one: 'הקטע שבקובץ {name} כבר נמצא ברשימה, ולא נוסף שוב.', other: 'כל {n} הקטעים שבקובץ {name} כבר נמצאים ברשימה, ולא נוספו שוב.' },
    en: { one: 'The passage of {name} is in the list already and was not added again.', other: 'All {n} passages of {name} are in the list already and were not added again.' },
  },
  'keep.zip.someHeld': {
    he: { one: 'קטע אחד מהקובץ {name} נוסף לרשימה; השאר ({held}) כבר נמצאים בה ולא נוספו שוב.', other: '{n} קטעים מהקובץ {name} נוספו לרשימה; השאר ({held}) כבר נמצאים בה ולא נוספו שוב.' },
    en: { one: '1 passage of {name} was added to the list; the rest ({held}) are in it already and were not added again.', other: '{n} passages of {name} were added to the list; the rest ({held}) are in it already and were not added again.' },
  },
  'keep.zip.addAgain': { he: 'להוסיף אותם שוב', en: 'Add them again' },
  'keep.zip.addedAgain': {
    he: { one: 'הקטע מהקובץ {name} נוסף שוב.', other: '{n} הקטעים מהקובץ {name} נוספו שוב.' },
    en: { one: 'The passage of {name} was added again.', other: 'The {n} passages of {name} were added again.' },
  },

  // --- hostile files and links: what is refused, and the workshop in another site's frame
  'file.too-large': {
    he: '{name}: הקובץ גדול מ־1 MB ולא נפתח; קטע הוא קובץ קטן.',
    en: '{name}: the file is larger than 1 MB and was not opened; a passage is a small file.',
  },
  'link.tooLong': { he: 'הקישור ארוך מכל קישור של קטע', en: 'it is longer than any link of a passage' },
  'frame.own-tab': {
    he: 'סדנת הקטעים נפתחת רק בלשונית משלה: פתחו אותה כאן.',
    en: 'The passage workshop opens only in a tab of its own: open it here.',
  },
};
