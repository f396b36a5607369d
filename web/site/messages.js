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
  'set.link.damaged': { he: 'הקישור פגום ואי אפשר לקרוא את הקטעים שבו. שום דבר לא השתנה; בקשו את הקישור שוב.', en: "This link's passages are damaged and cannot be read. Nothing was changed; ask for the link again." },
  'set.from.link': { he: { one: 'הקטע מהקישור נוסף לרשימה.', other: '{n} הקטעים מהקישור נוספו לרשימה.' }, en: { one: 'The passage of the link was added to the list.', other: 'The {n} passages of the link were added to the list.' } },
  'set.from.zip': { he: { one: 'הקטע מהקובץ {name} נוסף לרשימה.', other: '{n} קטעים מהקובץ {name} נוספו לרשימה.' }, en: { one: 'The passage of {name} was added to the list.', other: 'The {n} passages of {name} were added to the list.' } },
  'set.not.kept': { he: 'הדפדפן הזה לא שומר את הקטעים: הורידו אותם.', en: 'This browser is not keeping your passages: download them.' },
  'zip.broken': { he: 'הקובץ {name} אינו קובץ zip תקין; שום דבר לא השתנה.', en: '{name} is not a zip file that can be read; nothing was changed.' },
  'zip.empty': { he: 'בקובץ {name} אין קטעים (בתיקייה TEXT או sources); שום דבר לא השתנה.', en: '{name} holds no passages (in a TEXT or sources folder); nothing was changed.' },
  'sheet.name': { he: 'שם:', en: 'Name:' },
  'sheet.date': { he: 'תאריך:', en: 'Date:' },
  'sheet.key': { he: 'תשובות', en: 'Answer key' },
  'sheet.refused': { he: 'בלי דף עבודה (המשחק לא מקבל את הקטע): {titles}', en: 'No worksheet (the game refuses the passage): {titles}' },
  'preview.closing': { he: 'שורות הסיום בדוח', en: "The report's closing lines" },
  'preview.eclipse': { he: 'תצוגה במצב ליקוי', en: 'Preview in eclipse mode' },
};
