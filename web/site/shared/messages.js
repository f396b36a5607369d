// The words both pages show, in Hebrew and in English: labels, buttons,
// tips, notices, verdicts, accessible names. Each page's own words are in
// a table of its own beside its scripts (game/messages.js,
// workshop/messages.js), so that a page fetches only the words it shows;
// language.js puts this table and the page's together. No word of a page
// is written anywhere else.
//
// An entry is { he, en }. A text with a count is { he: { one, two?, other },
// en: { one, other } } and takes {n}; other parameters are written {name}.
// Hebrew counts: 1 is the singular ("מילה אחת" or "1 מילה"), 2 may have a
// form of its own (the dual, as in "יומיים"), every other count the plural.
// A {name} in a text filled from the markup is one of the element's own
// parts (a child with data-slot="name"), such as a piece of notation.
// The English of the loader's mends and of a file's refusals is the tools'
// own (kestomar-text check says the same), handed over in constants.js.
import * as words from './constants.js';

export const messages = {
  // --- shared by both pages
  'language.switch': { he: 'English', en: 'עברית' },
  'language.switch.name': { he: 'Switch to English', en: 'מעבר לשפה עברית' },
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

  // --- the workshop: its bar and its editor
  'workshop.playEclipse': { he: 'במצב ליקוי', en: 'in eclipse mode' },

  // --- the workshop: its notices
  // what is wrong with a damaged link
  'link.notCode': { he: 'יש בו תווים שאינם חלק מהקוד שלו', en: 'the link holds characters that are not its code' },
  'link.tooShort': { he: 'הוא קצר מכדי להכיל קטע', en: 'it is too short to hold a passage' },
  'link.tooLarge': { he: 'כשפותחים אותו הוא גדול ממה שקטע יכול להכיל', en: 'it unpacks to more than a passage can hold' },
  'link.checkFails': { he: 'הבדיקה שבו לא מתאימה לטקסט שלו', en: 'its check does not match its text' },
  'link.notText': { he: 'מה שבתוכו אינו טקסט', en: 'what it holds is no text' },
  'link.packingBroken': { he: 'האריזה שלו שבורה', en: 'its packing is broken' },

  // --- results: "My results" on the game page, the class's results in the workshop
  'results.noName': { he: 'ללא שם', en: 'no name' },
  'link.noResults': { he: 'אין בו תוצאות', en: 'it holds no results' },
  'link.otherVersion': { he: 'הוא נוצר בגרסה אחרת של המשחק', en: 'it was made by another version of the game' },

  // --- files from any editor: what "Open passages…" found in each file
  'file.converted': { he: '{name}: הומר מקידוד {encoding}', en: '{name}: converted from {encoding}' },
  'file.leftOut': {
    he: '{name}: שורה {first} בקובץ הושמטה: בלוח יש מקום ל־{boardLines} שורות',
    en: '{name}: file line {first} left out: a board takes {boardLines} lines',
  },
  'file.leftOutMany': {
    he: '{name}: השורות {first} עד {last} בקובץ הושמטו: בלוח יש מקום ל־{boardLines} שורות',
    en: '{name}: file lines {first} to {last} left out: a board takes {boardLines} lines',
  },
  'file.empty': { he: '{name}: הקובץ ריק: אין בו כותרת ואין קטע', en: `{name}: ${words.refusedEmpty}` },
  'file.binary': {
    he: '{name}: זה אינו קובץ טקסט: יש בו בתים NUL, שאין בשום טקסט',
    en: `{name}: ${words.refusedBinary}`,
  },
  'file.badUtf16': {
    he: '{name}: הקובץ מתחיל כ־UTF-16 אבל תוכנו אינו טקסט UTF-16',
    en: `{name}: ${words.refusedBadUtf16}`,
  },
  'file.badUtf8': {
    he: '{name}: הקובץ מתחיל כ־UTF-8 אבל תוכנו אינו טקסט UTF-8',
    en: `{name}: ${words.refusedBadUtf8}`,
  },
  'file.noEncoding': {
    he: '{name}: זה אינו קובץ קטע: הקידוד שלו אינו UTF-8, UTF-16, Windows-1255 או CP862 של המשחק',
    en: `{name}: ${words.refusedNoEncoding}`,
  },
  'file.unconvertible': {
    he: '{name}: שורה {line}, עמודה {column}: לתו {character} אין צורה בקוד הדף של המשחק',
    en: `{name}: line {line}, column {column}: {character} ${words.noFormInCodePage}`,
  },
  'file.noPassage': {
    he: '{name}: אין בו קטע: יש כותרת ואין אחריה שורות של קטע',
    en: `{name}: ${words.refusedNoPassage}`,
  },

  // --- the screen told as text for screen readers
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
  'keys.does.F1': { he: 'הוראות', en: 'Instructions' },
  'keys.does.F2': { he: 'הצצה בקטע', en: 'Look at the passage' },
  'keys.does.F3': { he: 'קניית אות', en: 'Buy a letter' },
  'keys.does.F4': { he: 'קניית מילה', en: 'Buy a word' },
  'keys.does.F10': { he: 'יציאה מהתוכנית', en: 'Leave the program' },
  'keys.does.Escape': { he: 'יציאה / חזרה', en: 'Leave / back' },
  'mirror.cursor': { he: 'הסמן על: {word}', en: 'The cursor is on: {word}' },
  'mirror.cursorRandom': { he: '(מקומו הראשון של הסמן נבחר באקראי)', en: '(the cursor\'s first place is drawn at random)' },
  'mirror.uncovered': {
    he: { one: 'נחשפה מילה אחת: {words}.', other: 'נחשפו {n} מילים: {words}.' },
    en: { one: 'Uncovered 1 word: {words}.', other: 'Uncovered {n} words: {words}.' },
  },
  // --- the screen reader: the display options' lists, the passage view's time
  'mirror.optionsShown': { he: 'מוצגות מראש', en: 'Shown from the start' },
  'mirror.optionsHidden': { he: 'מוסתרות', en: 'Hidden' },
  'mirror.optionsNone': { he: '{list}: אין', en: '{list}: none' },
  'mirror.optionCursor': { he: '(הסמן כאן)', en: '(the cursor is here)' },
  'mirror.option': { he: '{name}: {list}', en: '{name}: {list}' },
  'mirror.passageViewTime': {
    he: 'הקטע מוצג עד {passageViewSeconds} שניות; כל מקש מחזיר למשחק מוקדם יותר.',
    en: 'The passage stays up to {passageViewSeconds} seconds; any key goes back to the game sooner.',
  },
  'file.noneTaken': { he: 'אף קובץ לא נפתח', en: 'no passage file opened' },

  // --- the workshop: hiding words by clicking
  'hide.spelling': { he: 'לקבל גם "{answer}"', en: 'Also accept "{answer}"' },

  // --- the workshop: sets of passages for a class, worksheets, downloads
  'set.untitled': { he: '(בלי כותרת)', en: '(no title)' },
  'set.link.made': { he: { one: 'הקישור נושא קטע אחד; שום דבר לא נשלח לשום מקום.', two: 'הקישור נושא את שני הקטעים; שום דבר לא נשלח לשום מקום.', other: 'הקישור נושא את כל {n} הקטעים; שום דבר לא נשלח לשום מקום.' }, en: { one: 'The link carries the passage; nothing is sent anywhere.', other: 'The link carries all {n} passages; nothing is sent anywhere.' } },
  'set.link.long': { he: { one: 'הקישור של הקטעים ארוך מדי ({length} תווים, יותר מ-{limit}), ורק הקטע הראשון נכנס בו. לא נוצר קישור: הורידו את קובץ ה-zip ושלחו אותו.', two: 'הקישור של הקטעים ארוך מדי ({length} תווים, יותר מ-{limit}), ורק שני הקטעים הראשונים נכנסים בו. לא נוצר קישור: הורידו את קובץ ה-zip ושלחו אותו.', other: 'הקישור של הקטעים ארוך מדי ({length} תווים, יותר מ-{limit}), ורק {n} הקטעים הראשונים נכנסים בו. לא נוצר קישור: הורידו את קובץ ה-zip ושלחו אותו.' }, en: { one: 'The set makes a link of {length} characters, more than the {limit} a link can safely carry; only its first passage would fit. No link was made: download the set and send the zip instead.', other: 'The set makes a link of {length} characters, more than the {limit} a link can safely carry; only its first {n} passages would fit. No link was made: download the set and send the zip instead.' } },
  'set.link.none': { he: 'הקישור של הקטעים ארוך מדי ({length} תווים, יותר מ-{limit}), ואפילו הקטע הראשון לא נכנס בו. הורידו את קובץ ה-zip ושלחו אותו.', en: 'The set makes a link of {length} characters, more than the {limit} a link can safely carry; not even its first passage fits. Download the set and send the zip instead.' },
  'link.notSet': { he: 'אין בו רשימה תקינה של קטעים', en: 'its list of passages is broken' },

  // --- the classroom path: the set's way to play, pupils' links, results
  'class.impossible.found': { he: 'בתוצאה נמצאו {found} מילים מתוך {total} שהיה צריך למצוא, וזה בלתי אפשרי', en: 'a result claims {found} words found of {total} to find, which no game can report' },
  'class.impossible.share': { he: 'בתוצאה יש אחוז של {percentage}, יותר מ-100%', en: 'a result claims a share of {percentage}, over 100%' },
  'class.impossible.mismatch': { he: 'בתוצאה יש {percentage}, אבל {found} מתוך {total} זה אחוז אחר', en: 'a result claims {percentage}, but {found} of {total} is another share' },
  'class.impossible.negative': { he: 'יש בתוצאה מספר שלילי', en: 'a result holds a negative count' },
  'csv.date': { he: 'תאריך', en: 'date' },
  'csv.name': { he: 'שם', en: 'name' },
  'csv.passage': { he: 'קטע', en: 'passage' },
  'csv.mode': { he: 'סוג משחק', en: 'mode' },
  'csv.seconds': { he: 'שניות', en: 'seconds' },
  'csv.learner': { he: 'לומד בסביבת הלמידה', en: 'learner' },
  'csv.mode.onePlayer': { he: 'שחקן אחד', en: 'one player' },
  'csv.mode.twoPlayers': { he: 'שני שחקנים', en: 'two players' },
  'csv.mode.againstComputer': { he: 'נגד המחשב', en: 'against the computer' },
  'csv.eclipse': { he: 'מצב ליקוי', en: 'eclipse mode' },

  // --- the learning platform's package
  'scorm.name.ask': {
    he: 'שם החבילה, כפי שמערכת הלמידה תציג אותו לתלמידים:',
    en: 'The package\'s name, as the learning platform will show it to pupils:',
  },

  // --- laying out and hiding words
  'character.05B0': { he: 'שווא (סימן ניקוד)', en: 'sheva (a niqqud mark)' },
  'character.05B1': { he: 'חטף סגול (סימן ניקוד)', en: 'hataf segol (a niqqud mark)' },
  'character.05B2': { he: 'חטף פתח (סימן ניקוד)', en: 'hataf patah (a niqqud mark)' },
  'character.05B3': { he: 'חטף קמץ (סימן ניקוד)', en: 'hataf qamats (a niqqud mark)' },
  'character.05B4': { he: 'חיריק (סימן ניקוד)', en: 'hiriq (a niqqud mark)' },
  'character.05B5': { he: 'צירה (סימן ניקוד)', en: 'tsere (a niqqud mark)' },
  'character.05B6': { he: 'סגול (סימן ניקוד)', en: 'segol (a niqqud mark)' },
  'character.05B7': { he: 'פתח (סימן ניקוד)', en: 'patah (a niqqud mark)' },
  'character.05B8': { he: 'קמץ (סימן ניקוד)', en: 'qamats (a niqqud mark)' },
  'character.05B9': { he: 'חולם (סימן ניקוד)', en: 'holam (a niqqud mark)' },
  'character.05BA': { he: 'חולם חסר לו\' (סימן ניקוד)', en: 'holam haser for vav (a niqqud mark)' },
  'character.05BB': { he: 'קובוץ (סימן ניקוד)', en: 'qubuts (a niqqud mark)' },
  'character.05BC': { he: 'דגש (סימן ניקוד)', en: 'dagesh (a niqqud mark)' },
  'character.05BD': { he: 'מתג (סימן ניקוד)', en: 'meteg (a niqqud mark)' },
  'character.05BF': { he: 'רפה (סימן ניקוד)', en: 'rafe (a niqqud mark)' },
  'character.05C1': { he: 'נקודת שי"ן (סימן ניקוד)', en: 'shin dot (a niqqud mark)' },
  'character.05C2': { he: 'נקודת שי"ן שמאלית (סימן ניקוד)', en: 'sin dot (a niqqud mark)' },
  'character.05C7': { he: 'קמץ קטן (סימן ניקוד)', en: 'qamats qatan (a niqqud mark)' },
  'character.2026': { he: 'שלוש נקודות (…)', en: 'the ellipsis (…)' },
  'character.2013': { he: 'הקו המפריד הקצר (–)', en: 'the en dash (–)' },
  'character.2014': { he: 'הקו המפריד הארוך (—)', en: 'the em dash (—)' },
  'character.00A0': { he: 'רווח קשיח', en: 'a no-break space' },
  'character.200F': { he: 'סימן כיוון מימין לשמאל (בלתי נראה)', en: 'the right-to-left mark (invisible)' },
  'character.200E': { he: 'סימן כיוון משמאל לימין (בלתי נראה)', en: 'the left-to-right mark (invisible)' },
  'character.FEFF': { he: 'סימן סדר הבתים (בלתי נראה)', en: 'the byte order mark (invisible)' },
  'character.cantillation': { he: 'טעם מקרא', en: 'a cantillation mark' },
  'character.mark': { he: 'סימן צירוף (כמו ניקוד)', en: 'a combining mark (as niqqud)' },
  'character.invisible': { he: 'תו בלתי נראה', en: 'an invisible character' },
  'character.shown': { he: '"{character}"', en: '"{character}"' },

  // --- hostile files and links: what is refused, and the workshop in another site's frame
  'file.too-large': {
    he: '{name}: הקובץ גדול מ־1 MB ולא נפתח; קטע הוא קובץ קטן.',
    en: '{name}: the file is larger than 1 MB and was not opened; a passage is a small file.',
  },
  'link.tooLong': { he: 'הקישור ארוך מכל קישור של קטע', en: 'it is longer than any link of a passage' },
  'class.linkTooMany': { he: 'בקישור יש {n} תוצאות, יותר מ-{limit} שקישור אחד יכול לשאת', en: 'the link carries {n} results, more than the {limit} one link can' },

  // --- the report's figures in the results: each under the report's own
  // name (in Hebrew its very words, from the core), in the report's order
  'figures.totalWords': { he: words.reportTotalWordsLabel, en: 'total words in the passage' },
  'figures.differentWords': { he: words.reportDifferentWordsLabel, en: 'total different words in the passage' },
  'figures.exposedWords': { he: words.reportExposedWordsLabel, en: 'total exposed words in the passage' },
  'figures.correctGuesses': { he: words.reportCorrectGuessesLabel, en: 'number of words you solved correctly' },
  'figures.wrongGuesses': { he: words.reportWrongGuessesLabel, en: 'number of words you got wrong' },
  'figures.boughtWords': { he: words.reportBoughtWordsLabel, en: 'number of words you bought' },
  'figures.boughtLetters': { he: words.reportBoughtLettersLabel, en: 'number of first letters you bought' },
  'figures.passageViews': { he: words.reportPassageViewsLabel, en: 'number of times you saw the story' },
  'figures.score': { he: words.reportScoreLabel, en: 'your score' },
  'figures.figure': { he: '{name}: {value}', en: '{name}: {value}' },
  'figures.column': { he: '{name}: {figures}', en: '{name}: {figures}' },
  'figures.computer': { he: words.reportComputerLabel, en: 'computer' },
  'figures.unknown': { he: 'לא ידוע', en: 'unknown' },
  'class.impossible.computer': { he: 'בתוצאה יש למחשב ניחושים שגויים, קניות או הצצות בקטע, והמחשב רק מנחש', en: 'a result gives the computer wrong guesses, purchases or looks at the passage, which it never has' },
  'class.impossible.rightGuesses': { he: 'בתוצאה יש {correct} ניחושים נכונים אבל רק {found} מילים שנמצאו, וכל ניחוש נכון חושף מילה אחת לפחות', en: 'a result claims {correct} right guesses but only {found} words found, and every right guess uncovers a word at least' },
  'class.impossible.views': { he: 'בתוצאה יש {views} הצצות בקטע, יותר מ-{limit} שיש לשחקן במשחק', en: 'a result claims {views} looks at the passage, more than the {limit} a player has in a game' },
  'class.impossible.foundTogether': { he: 'בתוצאה השחקנים מצאו יחד {found} מילים מתוך {total} שהיה צריך למצוא, וזה בלתי אפשרי', en: 'a result claims {found} words found by its players together of {total} to find, which no game can report' },
  'class.impossible.wordCounts': { he: 'בתוצאה יש {different} מילים שונות ו-{exposed} מילים חשופות, יותר מ-{total} המילים שבקטע', en: 'a result claims {different} different and {exposed} exposed words, more than the passage\'s {total} words' },
};
