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
  'check.warn.droppedWord': {
    he: 'למילה "{text}" בסוף השורה אין סוגריים של תשובות, ולכן היא לא תופיע בלוח. כתבו אחריה [] (או את התשובות).',
    en: 'The word "{text}" at the end of the line has no answer group, so the board leaves it out. Write [] after it (or its answers).',
  },
  'check.warn.longAnswer': {
    he: { one: 'בתשובה "{text}" יש {n} אותיות, ובניחוש יש לכל היותר 15: אי אפשר להקליד אותה. קצרו אותה או מחקו אותה.', other: 'בתשובה "{text}" יש {n} אותיות, ובניחוש יש לכל היותר 15: אי אפשר להקליד אותה. קצרו אותה או מחקו אותה.' },
    en: { one: 'The answer "{text}" has {n} letters and a guess holds 15 at most: no player can type it. Shorten it or leave it out.', other: 'The answer "{text}" has {n} letters and a guess holds 15 at most: no player can type it. Shorten it or leave it out.' },
  },
  'check.line': { he: 'שורה {n}', en: 'Line {n}' },
  'check.report': { he: 'הדוח של המשחק (בו שורות הלוח נספרות)', en: 'The game\'s report (it counts the board\'s lines)' },
  'check.gameSays': { he: 'הודעת המשחק:', en: 'The game says:' },
  'check.closing': { he: 'שורות הסיום, כפי שהדוח יראה אותן:', en: 'The closing lines, as the report shows them:' },
  'check.problem.wordTooWide': {
    he: 'המילה, עם הרווחים שלפניה, לא נכנסת במה שנשאר מ־40 העמודות של שורת הלוח. התחילו שורה חדשה לפניה.',
    en: 'The word, with the blanks before it, does not fit in what is left of the board line\'s 40 columns. Start a new line before it.',
  },
  'check.problem.markTooWide': {
    he: 'סימן הפיסוק, עם הרווחים שלפניו, לא נכנס במה שנשאר מ־40 העמודות של שורת הלוח. התחילו שורה חדשה לפניו.',
    en: 'The mark, with the blanks before it, does not fit in what is left of the board line\'s 40 columns. Start a new line before it.',
  },
  'check.problem.groupMissing': {
    he: 'אחרי כל מילה באים מיד הסוגריים של התשובות שלה, וכאן בא אחריה סימן. כתבו את הסוגריים מיד אחרי המילה ([] אם אין תשובות).',
    en: 'Every word is followed at once by its answer group, and here a mark follows it. Write the group right after the word ([] for none).',
  },
  'check.problem.groupWithoutWord': {
    he: 'סוגריים של תשובות בלי מילה לפניהם (בתחילת שורה, אחרי סימן או אחרי סוגריים אחרים). כתבו אותם מיד אחרי המילה שלהם.',
    en: 'An answer group with no word before it (at the start of a line, after a mark or after another group). Put it right after its word.',
  },
  'check.problem.duplicateBracket': {
    he: 'נפתח "[" שני בתוך סוגריים של תשובות. סגרו את הסוגריים ב־"]" לפני המילה הבאה.',
    en: 'A second "[" inside an answer group. Close the group with "]" before the next word.',
  },
  'check.problem.missingBracket': {
    he: 'הסוגריים שנפתחו בשורה הזאת לא נסגרו ב־"]", והשורה הבאה לא מתחילה ב־@ כדי להמשיך אותם. הוסיפו "]".',
    en: 'The answer group opened on this line is not closed with "]", and the next line does not begin with @ to carry it on. Add the "]".',
  },
  'check.problem.tooManyItems': {
    he: 'בשורת לוח אחת יש יותר מ־17 פריטים (מילים, אותיות שהופרדו, מירכאות בתוך מילים, סימנים). התחילו שורה חדשה.',
    en: 'More than 17 items on one board line (words, split-off letters, quotation marks inside words, marks). Start a new line.',
  },
  'check.problem.tooManyParts': {
    he: 'יש יותר חלקים בסוגריים המסולסלים מאותיות במילה: לגוף המילה נשארת לפחות אות אחת.',
    en: 'More brace parts than the word has letters: the stem keeps at least one letter.',
  },
  'check.problem.character': {
    he: 'התו הזה לא קיים בכתב של המשחק: יש בו אותיות עבריות בלי ניקוד, ספרות, אותיות לטיניות ופיסוק רגיל.',
    en: 'The game cannot show this character: it has the Hebrew letters without niqqud, digits, Latin letters and common punctuation.',
  },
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
  'link.cut': { he: 'הקישור נקטע או השתבש בדרך', en: 'the link was cut short or changed on the way' },

  // --- the workshop: hiding words by clicking
  'hide.layout': { he: 'לסדר טקסט רגיל בשורות של הלוח', en: 'Lay out a plain text in board lines' },
  'hide.laidOut': { he: 'הטקסט סודר בשורות של הלוח, וכל מילה מוצגת. לחצו על מילה בלוח כדי להסתיר אותה', en: 'The text is laid out in board lines, every word shown. Click a word on the board to hide it' },
  'hide.nth': { he: 'להסתיר כל מילה n־ית, n =', en: 'Hide every n-th word, n =' },
  'hide.longer': { he: 'להסתיר מילים ארוכות מ־n אותיות, n =', en: 'Hide words longer than n letters, n =' },
  'hide.showAll': { he: 'להציג את כל המילים', en: 'Show all words' },
  'hide.done': { he: 'המילים הוסתרו והוצגו', en: 'Words hidden and shown' },
  'hide.word': { he: 'המילה "{word}": {state}', en: 'The word "{word}": {state}' },
  'hide.stateShown': { he: 'מוצגת (הסימן &: במצב ליקוי היא גלויה מההתחלה; במצב רגיל כל מילה נשארת לניחוש)', en: 'shown (the mark &: eclipse mode shows it from the start; in normal mode every word is to be found)' },
  'hide.stateHidden': { he: 'מוסתרת, לניחוש', en: 'hidden, to be found' },
  'hide.stateSplit': { he: 'מילה מפוצלת: עורכים אותה בטקסט', en: 'a split word: edit it in the text' },
  'hide.hide': { he: 'להסתיר', en: 'Hide' },
  'hide.show': { he: 'להציג', en: 'Show' },
  'hide.prefix': { he: 'להפריד את "{prefix}": {prefix} + {stem}', en: 'Split off "{prefix}": {prefix} + {stem}' },
  'hide.spelling': { he: 'לקבל גם "{answer}"', en: 'Also accept "{answer}"' },
  'hide.hidden': { he: 'המילה "{word}" מוסתרת', en: '"{word}" is hidden' },
  'hide.shown': { he: 'המילה "{word}" מוצגת', en: '"{word}" is shown' },
  'hide.added': { he: 'הקבוצה של "{word}" עודכנה', en: 'The group of "{word}" was changed' },
};
