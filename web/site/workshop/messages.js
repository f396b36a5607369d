// The words only the passage workshop shows, in Hebrew and in English, in
// the form of shared/messages.js (which holds the words of both pages);
// the workshop hands this table to language.js before it fills itself.
import * as words from '../shared/constants.js';

export const messages = {
  // --- the workshop: its bar and its editor
  'workshop.title': { he: 'kestomar — סדנת קטעים', en: 'kestomar workshop' },
  'workshop.toGame': { he: 'למשחק', en: 'The game' },
  'workshop.play': { he: 'לשחק', en: 'Play' },
  'workshop.open': { he: 'פתיחה…', en: 'Open…' },
  'workshop.downloadSource': { he: 'הורדת הטקסט', en: 'Download source' },
  'workshop.downloadGame': { he: 'הורדת קובץ משחק', en: 'Download game file' },
  'workshop.share': { he: 'שיתוף', en: 'Share' },
  'workshop.back': { he: 'חזרה לסדנה', en: 'Back to the workshop' },
  'workshop.fromLink': { he: 'פתיחה בסדנה', en: 'Open it in the workshop' },
  'workshop.source.name': { he: 'טקסט הקטע', en: 'passage text' },
  'workshop.source.placeholder': {
    he: 'הדביקו או הקלידו כאן את הטקסט שלכם.\nבשורה הראשונה הכותרת, ואחריה הטקסט; אחר כך "לסדר טקסט רגיל בשורות של הלוח".',
    en: 'Paste or type your text here.\nThe title on the first line, then the text; then "Lay out a plain text in board lines".',
  },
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
    he: 'שורה 1 היא הכותרת; אחריה שורה לכל שורה של הלוח ({boardColumns} עמודות, עד {boardLines} שורות); שורה עם {end} מסיימת את הטקסט; שתי השורות שאחריה מוצגות בדוח שבסוף המשחק.',
    en: 'Line 1 is the title; then one line per board line ({boardColumns} columns, at most {boardLines} lines); a line with {end} ends the text; the report at the end of the game shows the two lines after it.',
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
    he: 'המילה, עם הרווחים שלפניה, לא נכנסת במה שנשאר מ־{boardColumns} העמודות של שורת הלוח: צריך להתחיל שורה חדשה לפניה',
    en: words.mendWordTooWide,
  },
  'hint.markTooWide': {
    he: 'הסימן, עם הרווחים שלפניו, לא נכנס במה שנשאר מ־{boardColumns} העמודות של שורת הלוח: צריך להתחיל שורה חדשה לפניו',
    en: words.mendMarkTooWide,
  },
  'hint.groupMissing': {
    he: 'אחרי כל מילה צריכה לבוא קבוצת התשובות שלה, וכאן בא אחריה הסימן הזה: יש לכתוב את הקבוצה מיד אחרי המילה ([] כשאין)',
    en: words.mendGroupMissing,
  },
  'hint.groupWithoutWord': {
    he: 'קבוצת תשובות בלי מילה לפניה (בתחילת שורה, אחרי סימן או אחרי קבוצה אחרת): יש לשים אותה מיד אחרי המילה שלה',
    en: words.mendGroupWithoutWord,
  },
  'hint.duplicateBracket': {
    he: '"[" שני בתוך קבוצת תשובות: יש לסגור את הקבוצה ב־"]" לפני המילה הבאה',
    en: words.mendDuplicateBracket,
  },
  'hint.missingBracket': {
    he: 'קבוצת התשובות שנפתחה בשורה הזאת לא נסגרה ב־"]", והשורה הבאה לא מתחילה ב־"@" כדי להמשיך אותה',
    en: words.mendMissingBracket,
  },
  'hint.tooManyItems': {
    he: 'יותר מ־{lineSlots} פריטים בשורה אחת של הלוח (מילים, אותיות שימוש מופרדות, מירכאות בתוך מילים, סימנים): צריך להתחיל שורה חדשה',
    en: words.mendTooManyItems,
  },
  'hint.tooManyParts': {
    he: 'יש יותר חלקים בסוגריים מסולסלים מאותיות במילה: למילה עצמה צריכה להישאר לפחות אות אחת',
    en: words.mendTooManyParts,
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

  // --- results: "My results" on the game page, the class's results in the workshop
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
  'class.scorm': { he: 'הורדה למערכת למידה (SCORM 1.2)', en: 'Download for a learning platform (SCORM 1.2)' },
  'class.scormName': { he: 'קסטומר-scorm.zip', en: 'kestomar-scorm.zip' },
  'class.scormCannot': { he: 'לא נוצרה חבילה: בקטע "{title}" יש תו שאין לו מקום במשחק ({bad}).', en: 'No package was made: "{title}" has a character the game cannot show ({bad}).' },

  // --- a passage error's final page: where to go from there
  'workshop.fromGame': {
    he: '{name} נפתח מהמשחק; הטעות מסומנת',
    en: '{name} is open from the game; its mistake is marked',
  },

  // --- the workshop's checks: what the game passes over, the mistakes in
  // plain words, pasted characters, the text kept and put back
  'check.warn.longLine': {
    he: { one: 'השורה ארוכה מדי ({n} תווים): המשחק קורא {lineLimit} תווים, והתחלת השורה המסומנת אובדת. המשיכו בשורה הבאה שמתחילה ב־@.', other: 'השורה ארוכה מדי ({n} תווים): המשחק קורא {lineLimit} תווים, והתחלת השורה המסומנת אובדת. המשיכו בשורה הבאה שמתחילה ב־@.' },
    en: { one: 'The line is too long ({n} characters): the game reads {lineLimit}, and the marked start of the line is lost. Carry the rest on the next line, begun with @.', other: 'The line is too long ({n} characters): the game reads {lineLimit}, and the marked start of the line is lost. Carry the rest on the next line, begun with @.' },
  },
  'check.warn.longTitle': {
    he: { one: 'הכותרת ארוכה ({n} תווים): במסך המשחק רואים רק את {titleShown} התווים הראשונים, והמסומן נחתך.', other: 'הכותרת ארוכה ({n} תווים): במסך המשחק רואים רק את {titleShown} התווים הראשונים, והמסומן נחתך.' },
    en: { one: 'The title is long ({n} characters): the game screen shows its first {titleShown}, and the marked part is cut.', other: 'The title is long ({n} characters): the game screen shows its first {titleShown}, and the marked part is cut.' },
  },
  'check.warn.unreadLines': {
    he: { one: 'בלוח יש {boardLines} שורות: השורה הזאת אינה נקראת במשחק. קצרו את הקטע או חלקו אותו לשניים.', two: 'בלוח יש {boardLines} שורות: שתי השורות מכאן ואילך אינן נקראות במשחק. קצרו את הקטע או חלקו אותו לשניים.', other: 'בלוח יש {boardLines} שורות: {n} השורות מכאן ואילך אינן נקראות במשחק. קצרו את הקטע או חלקו אותו לשניים.' },
    en: { one: 'The board has {boardLines} lines: the game does not read this line. Shorten the passage or make it two.', other: 'The board has {boardLines} lines: the game does not read the {n} lines from here on. Shorten the passage or make it two.' },
  },
  'check.warn.hiddenClosing': {
    he: { one: 'שורת סיום {n}: הדוח בסוף המשחק כותב רק את שלוש השורות הראשונות אחרי ^^^ (את השלישית בחלקה), ואת זאת לא יראו.', other: 'שורת סיום {n}: הדוח בסוף המשחק כותב רק את שלוש השורות הראשונות אחרי ^^^ (את השלישית בחלקה), ואת זאת לא יראו.' },
    en: { one: 'Closing line {n}: the report at the end of the game writes only the first three lines after ^^^ (the third in part); this one is never seen.', other: 'Closing line {n}: the report at the end of the game writes only the first three lines after ^^^ (the third in part); this one is never seen.' },
  },
  'check.warn.longClosing': {
    he: { one: 'שורת הסיום ארוכה ({n} תווים): הדוח מראה {closingLineShown} תווים, והמסומן נחתך.', other: 'שורת הסיום ארוכה ({n} תווים): הדוח מראה {closingLineShown} תווים, והמסומן נחתך.' },
    en: { one: 'The closing line is long ({n} characters): the report shows {closingLineShown}, and the marked part is cut.', other: 'The closing line is long ({n} characters): the report shows {closingLineShown}, and the marked part is cut.' },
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
    he: { one: 'בתשובה "{text}" יש {n} אותיות, ובניחוש יש לכל היותר {guessLimit}: אי אפשר להקליד אותה. קצרו אותה או מחקו אותה.', other: 'בתשובה "{text}" יש {n} אותיות, ובניחוש יש לכל היותר {guessLimit}: אי אפשר להקליד אותה. קצרו אותה או מחקו אותה.' },
    en: { one: 'The answer "{text}" has {n} letters and a guess holds {guessLimit} at most: no player can type it. Shorten it or leave it out.', other: 'The answer "{text}" has {n} letters and a guess holds {guessLimit} at most: no player can type it. Shorten it or leave it out.' },
  },
  'check.report': { he: 'מה שהמשחק עצמו אומר: ההודעה שלו והדוח שלו (בו שורות הלוח נספרות)', en: 'The game\'s own words: its message and its report (it counts the board\'s lines)' },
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
  'hide.laidOut': { he: 'הטקסט סודר בשורות של הלוח, וכל מילה מסומנת כגלויה. לחצו על מילה בלוח כדי להסתיר אותה.', en: 'The text is laid out in board lines, every word marked shown. Click a word on the board to hide it.' },
  'hide.nth': { he: 'להסתיר כל מילה n־ית, n =', en: 'Hide every n-th word, n =' },
  'hide.nth.name': { he: 'כל כמה מילים להסתיר', en: 'Hide every how many words' },
  'hide.longer.name': { he: 'מספר האותיות', en: 'Number of letters' },
  'hide.longer': { he: 'להסתיר מילים ארוכות מ־n אותיות, n =', en: 'Hide words longer than n letters, n =' },
  'hide.showAll': { he: 'להציג את כל המילים', en: 'Show all words' },
  'hide.word': { he: 'המילה "{word}": {state}', en: 'The word "{word}": {state}' },
  'hide.stateShown': { he: 'מוצגת (הסימן &: במצב ליקוי היא גלויה מההתחלה; במצב רגיל כל מילה נשארת לניחוש)', en: 'shown (the mark &: eclipse mode shows it from the start; in normal mode every word is to be found)' },
  'hide.stateHidden': { he: 'מוסתרת, לניחוש', en: 'hidden, to be found' },
  'hide.statePartly': { he: 'מפוצלת, וחלק מחלקיה גלויים', en: 'split, some of its parts shown' },
  'hide.stateNumber': { he: 'מספר, גלוי (הפעולות המהירות משאירות אותו גלוי)', en: 'a number, shown (the quick actions leave it shown)' },
  'hide.hide': { he: 'להסתיר', en: 'Hide' },
  'hide.show': { he: 'להציג', en: 'Show' },
  'hide.prefix': { he: 'להפריד את "{prefix}": {prefix} + {stem}', en: 'Split off "{prefix}": {prefix} + {stem}' },
  'hide.hidden': { he: 'המילה "{word}" מוסתרת.', en: '"{word}" is hidden.' },
  'hide.shown': { he: 'המילה "{word}" מוצגת.', en: '"{word}" is shown.' },
  'hide.added': { he: 'הקבוצה של "{word}" עודכנה.', en: 'The group of "{word}" was changed.' },

  // --- the workshop: sets of passages for a class, worksheets, downloads
  'set.heading': { he: 'הקטעים של הכיתה', en: 'Passages of the class' },
  'set.list': { he: 'רשימת הקטעים', en: 'list of passages' },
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
  'preview.category.none': { he: 'רק מילים עם {alwaysMark}', en: 'only the {alwaysMark} words' },
  'preview.category.nouns': { he: 'שמות עצם ({nounMark})', en: 'nouns ({nounMark})' },
  'preview.category.verbs': { he: 'פעלים ({verbMark})', en: 'verbs ({verbMark})' },
  'preview.category.adjectives': { he: 'שמות תואר ({adjectiveMark})', en: 'adjectives ({adjectiveMark})' },
  'preview.category.names': { he: 'שמות ({nameMark})', en: 'names ({nameMark})' },
  'preview.category.numbers': { he: 'מספרים ({numberMark})', en: 'numbers ({numberMark})' },

  // --- the classroom path: the set's way to play, pupils' links, results
  'way.label': { he: 'איך משחקים בקטעים:', en: 'How the set is played:' },
  'way.everyWord': { he: 'כל מילה צריך למצוא', en: 'every word is to be found' },
  'way.hiddenOnly': { he: 'רק המילים שהסתרתי', en: 'only the words I hid' },
  'way.chosen.everyWord': { he: 'מעכשיו הקטעים משוחקים כך שכל מילה צריך למצוא: בכפתורי המשחק, בקישורים ובקובץ ה-zip.', en: 'The set is now played with every word to be found: in Play, in its links and in its zip.' },
  'way.chosen.hiddenOnly': { he: 'מעכשיו הקטעים משוחקים כך שצריך למצוא רק את המילים שהסתרת (מצב ליקוי): בכפתורי המשחק, בקישורים ובקובץ ה-zip.', en: 'The set is now played with only the words you hid to be found (eclipse mode): in Play, in its links and in its zip.' },
  'workshop.trial': { he: 'זה משחק ניסיון שלך: התוצאות שלו לא נשמרות. התלמידים משחקים מקישור לתלמידים, בדף המשחק.', en: 'This is your trial game: its results are not kept. Pupils play from a pupils\' link, on the game page.' },
  'zip.howToPlay.everyWord': { he: 'kestomar -DTEXT  (כל מילה צריך למצוא)', en: 'kestomar -DTEXT  (every word is to be found)' },
  'zip.howToPlay.hiddenOnly': { he: 'kestomar -E -DTEXT  (מצב ליקוי: צריך למצוא רק את המילים המוסתרות)', en: 'kestomar -E -DTEXT  (eclipse mode: only the hidden words are to be found)' },
  'set.link.carries': {
    he: { one: 'הקישור נושא {n} קטע מתוך {of}; שום דבר לא נשלח לשום מקום. {left}', other: 'הקישור נושא {n} קטעים מתוך {of}; שום דבר לא נשלח לשום מקום. {left}' },
    en: { one: 'The link carries {n} passage of {of}; nothing is sent anywhere. {left}', other: 'The link carries {n} passages of {of}; nothing is sent anywhere. {left}' },
  },
  'set.link.refused': {
    he: { one: 'קטע אחד לא נכנס כי המשחק לא יכול להציג אותו: {titles}.', other: '{n} קטעים לא נכנסו כי המשחק לא יכול להציג אותם: {titles}.' },
    en: { one: 'One passage was left out: the game cannot show it ({titles}).', other: '{n} passages were left out: the game cannot show them ({titles}).' },
  },
  'set.link.noneRefused': { he: '', en: '' },
  'set.link.nonePlayable': { he: 'לא נוצר קישור: המשחק לא יכול להציג אף אחד מהקטעים ({titles}).', en: 'No link was made: the game can show none of the passages ({titles}).' },
  'set.link.byLevel': {
    he: { one: 'הקטעים יחד ארוכים מדי לקישור אחד ({length} תווים, יותר מ-{limit}), ולכן נוצר קישור לכל רמה: קישור אחד. {left}', other: 'הקטעים יחד ארוכים מדי לקישור אחד ({length} תווים, יותר מ-{limit}), ולכן נוצר קישור לכל רמה: {n} קישורים. שלחו לכל קבוצה את הקישור של הרמה שלה. {left}' },
    en: { one: 'The set is too long for one link ({length} characters, more than {limit}), so it was made as a link for each level: one link. {left}', other: 'The set is too long for one link ({length} characters, more than {limit}), so it was made as a link for each level: {n} links. Send each group its level\'s link. {left}' },
  },
  'set.link.tooLong': {
    he: 'הקטעים ארוכים מדי לקישור ({length} תווים, יותר מ-{limit}), וגם הקטעים של {level} לבדם לא נכנסים בקישור אחד. אפשר להוריד את החבילה לסביבת הלמידה ולהעלות אותה לשם.',
    en: 'The set is too long for a link ({length} characters, more than {limit}), and the passages of {level} alone do not fit in one either. Download the package for a learning platform and upload it there.',
  },
  'set.link.ofLevel': { he: '{level} ({n} קטעים)', en: '{level} ({n} passages)' },
  'class.samePupilName': { he: '{name} ({n})', en: '{name} ({n})' },
  'class.changedSince': { he: '(השתנה מאז)', en: '(changed since)' },

  // --- the workshop's first view: its groups of controls, the first step, the teachers' guide
  'group.passage': { he: 'הקטע', en: 'The passage' },
  'group.set': { he: 'הסדרה', en: 'The set' },
  'group.sharing': { he: 'שיתוף', en: 'Sharing' },
  'group.printing': { he: 'הדפסה', en: 'Printing' },
  'group.hiding': { he: 'הסתרת מילים והסימון', en: 'Hiding words, and the notation' },
  'start.guide': { he: 'מדריך למורים', en: "Teachers' guide" },
  'start.pasteFirst': { he: 'קודם מדביקים או מקלידים טקסט בעורך, ואז מסדרים אותו.', en: 'First paste or type a text in the editor, then lay it out.' },
  // the notation the legend shows: the game's own marks, the same in both languages
  'legend.code.end': { he: '^^^', en: '^^^' },
  'legend.code.group': { he: 'טוב[טובה]', en: 'טוב[טובה]' },
  'legend.code.none': { he: 'ספר[]', en: 'ספר[]' },
  'legend.code.at': { he: '@', en: '@' },
  'legend.code.split': { he: 'והבית[{}{}{}]', en: 'והבית[{}{}{}]' },
  'legend.code.noun': { he: '{nounMark}', en: '{nounMark}' },
  'legend.code.verb': { he: '{verbMark}', en: '{verbMark}' },
  'legend.code.adjective': { he: '{adjectiveMark}', en: '{adjectiveMark}' },
  'legend.code.name': { he: '{nameMark}', en: '{nameMark}' },
  'legend.code.number': { he: '{numberMark}', en: '{numberMark}' },
  'legend.code.always': { he: '{alwaysMark}', en: '{alwaysMark}' },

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

  // --- worksheets and the workshop's refusals
  'refused.atLine': { he: 'המשחק לא יקבל את הקטע: צריך לתקן את שורה {line}', en: 'The game refuses this passage: line {line} needs mending' },
  'refused.noLine': { he: 'המשחק לא יקבל את הקטע', en: 'The game refuses this passage' },
  'refused.cut': {
    he: 'הודעת המשחק (למטה) היא על מה שנשאר מהשורה אחרי שנחתכה ל־{lineLimit} תווים: תקנו קודם את האורך.',
    en: 'The game\'s message (below) is about what is left of the line once cut to {lineLimit} characters: mend the length first.',
  },
  'hint.plainText': {
    he: 'זה טקסט רגיל, עדיין בלי קבוצות תשובות. לחצו על "{button}" (מתחת לטקסט) כדי לתת לכל מילה את הקבוצה שלה, ואחר כך לחצו על מילים בלוח כדי להסתיר אותן.',
    en: 'This is plain text, with no answer groups yet. Press "{button}" (under the text) to give every word its group, then click words on the board to hide them.',
  },
  'hint.unconvertible': {
    he: 'המשחק מציג אותיות עבריות בלי ניקוד, ספרות, אותיות לטיניות וסימני פיסוק נפוצים: מחקו את התו או כתבו במקומו תו שהמשחק מציג.',
    en: 'The game shows Hebrew letters without niqqud, digits, Latin letters and common punctuation: delete the character or write one the game shows in its place.',
  },
  'check.warn.coveredClosing': {
    he: { one: 'שורת הסיום השלישית ({n} תווים): הדוח כותב אותה בשורה של הספירה הראשונה שלו, שמכסה את התווים 9 עד 30 ו־32 עד 34 שלה; רואים רק את התווים 1 עד 8, 31 ו־35 עד 37. קצרו אותה ל־8 תווים או הסתפקו בשתי שורות סיום.', other: 'שורת הסיום השלישית ({n} תווים): הדוח כותב אותה בשורה של הספירה הראשונה שלו, שמכסה את התווים 9 עד 30 ו־32 עד 34 שלה; רואים רק את התווים 1 עד 8, 31 ו־35 עד 37. קצרו אותה ל־8 תווים או הסתפקו בשתי שורות סיום.' },
    en: { one: 'The third closing line ({n} characters): the report writes it on the row of its first word count, which covers its characters 9 to 30 and 32 to 34; only characters 1 to 8, 31 and 35 to 37 show. Shorten it to 8 characters or keep to two closing lines.', other: 'The third closing line ({n} characters): the report writes it on the row of its first word count, which covers its characters 9 to 30 and 32 to 34; only characters 1 to 8, 31 and 35 to 37 show. Shorten it to 8 characters or keep to two closing lines.' },
  },

  // --- laying out and hiding words
  'hide.startOver': { he: 'להתחיל מחדש', en: 'Start over' },
  'hide.startedOver': { he: 'התחלנו מחדש: כל המילים גלויות, ומילים מפוצלות חוברו שוב; התשובות שנוספו נשארו.', en: 'Started over: every word is shown and split words are joined again; the answers added stay.' },
  'hide.allShown': { he: 'כל המילים גלויות, גם כל החלקים של מילים מפוצלות.', en: 'Every word is shown, every part of a split word too.' },
  'hide.more': {
    he: { one: 'הוסתרה עוד מילה אחת; המילים שבחרתם ביד נשארו כפי שהיו.', other: 'הוסתרו עוד {n} מילים; המילים שבחרתם ביד נשארו כפי שהיו.' },
    en: { one: 'One more word hidden; the words you chose by hand stay as they were.', other: '{n} more words hidden; the words you chose by hand stay as they were.' },
  },
  'hide.noMore': { he: 'לפי הכלל הזה אין עוד מילה להסתיר: כל המילים שהוא בוחר כבר מוסתרות.', en: 'This rule has no more words to hide: every word it picks is hidden already.' },
  'hide.nthRefused': { he: 'n של "כל מילה n־ית" הוא מספר שלם, 1 או יותר ("{value}" אינו כזה). 1 מסתיר כל מילה.', en: 'The n of "every n-th word" is a whole number, 1 or more ("{value}" is not). 1 hides every word.' },
  'hide.nthTooMany': {
    he: { one: 'בקטע יש מילה אחת, ו־n = {value} לא מסתיר אף מילה: בחרו n קטן יותר.', other: 'בקטע יש {n} מילים, ו־n = {value} לא מסתיר אף מילה: בחרו n קטן יותר.' },
    en: { one: 'The passage has one word, and n = {value} hides none: choose a smaller n.', other: 'The passage has {n} words, and n = {value} hides none: choose a smaller n.' },
  },
  'hide.longerRefused': { he: 'n של "מילים ארוכות מ־n אותיות" הוא מספר שלם, 0 או יותר ("{value}" אינו כזה).', en: 'The n of "words longer than n letters" is a whole number, 0 or more ("{value}" is not).' },
  'hide.join': { he: 'לחבר שוב למילה אחת', en: 'Join it again' },
  'hide.joined': { he: 'המילה "{word}" חוברה שוב; התשובות שלה נשארו.', en: '"{word}" is one word again; its answers stay.' },
  'hide.spelling.pair': { he: 'לקבל גם "{answer}" (הכתיב השני שבשימוש)', en: 'Also accept "{answer}" (the other spelling in use)' },
  'hide.spelling.doubled': { he: 'לקבל גם "{answer}" (כתיב חסר: ו או י כפולה נכתבת פעם אחת)', en: 'Also accept "{answer}" (defective spelling: a doubled ו or י written once)' },
  'layout.firstLineTitle': { he: 'השורה הראשונה היא הכותרת', en: 'The first line is the title' },
  'layout.titleAdded': { he: 'לטקסט לא הייתה שורת כותרת, ולכן המילים הראשונות שלו הן הכותרת (שורה 1): שנו אותה שם.', en: 'The text had no title line, so its first words are the title (line 1): change it there.' },
  'layout.rewritten': { he: 'נכתב כפי שהמשחק יכול להראות: {list}.', en: 'Written as the game can show it: {list}.' },
  'plain.kind.ellipsis': { he: 'שלוש נקודות (…) הפכו ל־"...": {n}', en: 'ellipsis (…) as "...": {n}' },
  'layout.numbers': {
    he: { one: 'המספר {list} הוא מילה בעיני המשחק: הוא סודר גלוי, והפעולות המהירות משאירות אותו גלוי, אבל במשחק שבו כל מילה לניחוש ינחשו גם אותו. כדי שלא, כתבו אותו במילים.', other: 'המספרים {list} הם מילים בעיני המשחק: הם סודרו גלויים, והפעולות המהירות משאירות אותם גלויים, אבל במשחק שבו כל מילה לניחוש ינחשו גם אותם. כדי שלא, כתבו אותם במילים.' },
    en: { one: 'The number {list} is a word to the game: it is laid out shown and the quick actions leave it shown, but where every word is to be found it is to be found too. To keep it out, write it in words.', other: 'The numbers {list} are words to the game: they are laid out shown and the quick actions leave them shown, but where every word is to be found they are to be found too. To keep them out, write them in words.' },
  },
  'layout.latin': { he: 'אותיות לועזיות מוצגות כמו שהן ואינן לניחוש.', en: 'Latin letters are shown as they are and are never to be found.' },
  'layout.leftOut': {
    he: { one: 'למשחק אין מקום לתו {list}, ולכן הוא הושמט.', other: 'למשחק אין מקום לתווים {list}, ולכן הם הושמטו.' },
    en: { one: 'The game has no place for the character {list}, so it was left out.', other: 'The game has no place for the characters {list}, so they were left out.' },
  },
  'layout.broken': { he: 'רצף ארוך משורה של הלוח נמשך בשורות הבאות.', en: 'A run too long for one board line goes on over the next ones.' },

  // --- hostile files and links: what is refused, and the workshop in another site's frame
  'frame.own-tab': {
    he: 'סדנת הקטעים נפתחת רק בלשונית משלה: פתחו אותה כאן.',
    en: 'The passage workshop opens only in a tab of its own: open it here.',
  },
  'plain.kind.sofpasuq': { he: 'סוף פסוק (׃) הפך ל־":": {n}', en: 'sof pasuq as ":": {n}' },
  'plain.kind.scribal': { he: 'פסק ונו"ן הפוכה הושמטו: {n}', en: 'paseq and nun hafukha dropped: {n}' },
  'zip.tooLarge': { he: 'הקובץ {name} גדול מ-{size}, הגודל המרבי של קובץ zip של קטעים, ולא נפתח; שום דבר לא השתנה.', en: '{name} is larger than {size}, the most a zip of passages can be, and was not opened; nothing was changed.' },
  'zip.tooManyEntries': { he: 'בקובץ {name} יש {n} רשומות, יותר מ-{limit} שיש בקובץ zip של קטעים, והוא לא נפתח; שום דבר לא השתנה.', en: '{name} lists {n} entries, more than the {limit} a zip of passages holds, and was not opened; nothing was changed.' },
  'zip.allTooLarge': { he: 'כל הקטעים בקובץ {name} גדולים מ-{size}, הגודל המרבי של קטע; שום דבר לא השתנה.', en: 'Every passage in {name} is larger than {size}, the most a passage can be; nothing was changed.' },
  'zip.someTooLarge': { he: 'הושמטו {n} קבצים הגדולים מ-{size}, הגודל המרבי של קטע: {names}.', en: '{n} files larger than {size}, the most a passage can be, were left out: {names}.' },
  'zip.someLeftOver': { he: 'הושמטו {n} קטעים: ברשימה יש מקום ל-{limit} קטעים.', en: '{n} passages were left out: a set holds at most {limit} passages.' },
  'zip.setFull': { he: 'ברשימה כבר יש {limit} קטעים, המספר המרבי; שום קטע מהקובץ {name} לא נוסף.', en: 'The set already holds {limit} passages, the most it can; no passage of {name} was added.' },
  'class.keptFull': { he: 'הטבלה שומרת עד {limit} תוצאות, ו-{n} תוצאות לא נוספו. הורידו את הטבלה כ-CSV ומחקו אותה כדי להוסיף עוד.', en: 'The table keeps at most {limit} results; {n} were not added. Download it as CSV and clear it to add more.' },
  'class.conflicts': { he: '{n} תוצאות נושאות זיהוי של תוצאה שכבר בטבלה, אבל תוכנן שונה: שתיהן נשמרו, וזו שהגיעה אחר כך מסומנת "סתירה".', en: '{n} results carry the identity of a result already in the table but say something else: both are kept, the later one marked "conflict".' },
  'class.conflictMark': { he: 'סתירה', en: 'conflict' },
  'class.offer': { he: 'נפתח כאן קישור תוצאות. להוסיף את התוצאות שבו לטבלת הכיתה?', en: 'A result link was opened here. Add its results to the class\'s table?' },
  'class.offer.add': { he: 'הוספת התוצאות', en: 'Add the results' },
  'class.offer.leave': { he: 'לא להוסיף', en: 'Leave them out' },
  'class.offer.left': { he: 'התוצאות שבקישור לא נוספו.', en: 'The link\'s results were not added.' },
  'class.partShown': { he: 'מוצגות {rows} מתוך {allRows} השורות ו-{columns} מתוך {allColumns} העמודות; קובץ ה-CSV מכיל את כולן.', en: 'Shown: {rows} of {allRows} rows and {columns} of {allColumns} columns; the CSV holds them all.' },
};
