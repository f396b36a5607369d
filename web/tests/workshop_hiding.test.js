// Hiding words without the notation: a plain text laid out in board lines
// (real Hebrew text: compounds, geresh and gershayim, Latin words, numbers,
// pasted marks, a text without its title line), a word hidden or shown by
// a click on the board or in the text, its likely answers offered, split
// and joined, and the quick actions over the words chosen by hand.
const { test, expect } = require('@playwright/test');
const { expectWordsFromTable, control } = require('./play');

async function openWorkshop(page) {
  await page.goto('workshop.html?lang=en');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
}

test.beforeEach(async ({ page }) => {
  await page.addInitScript(() => localStorage.clear());
});

// Clicks the index-th token of the board that shows word.
async function clickWord(page, word, index = 0) {
  const token = await page.evaluate(([w, i]) => window.kestomar.workshop.lastCheck().tokens.filter((t) => t.word === w)[i], [word, index]);
  expect(token, `${word} on the board`).toBeTruthy();
  const box = await page.locator('#board').boundingBox();
  const x = box.x + (box.width / 40) * (token.column - 1 + token.width / 2);
  const y = box.y + (box.height / 25) * (token.line + 2 - 0.5);
  await page.mouse.click(x, y);
}

test('a plain text is laid out in board lines of at most 40 columns, every word with its group', async ({ page }) => {
  await openWorkshop(page);
  const cases = [
    {
      what: 'a paragraph over three board lines, its closing text kept',
      text: 'כותרת\nהילדים הלכו לבית הספר בבוקר, ושם למדו על השמש והירח. אחר כך חזרו הביתה לאכול ארוחת צהריים טעימה מאוד עם ההורים.\n^^^\nסוף',
      laidOut: 'כותרת\nהילדים[&] הלכו[&] לבית[&] הספר[&] בבוקר[&], ושם[&] למדו[&] על[&]\nהשמש[&] והירח[&]. אחר[&] כך[&] חזרו[&] הביתה[&] לאכול[&]\nארוחת[&] צהריים[&] טעימה[&] מאוד[&] עם[&] ההורים[&].\n^^^\nסוף',
      words: 21,
    },
    {
      // 17 items fill a board line; their groups take the file line past 80 characters
      what: 'a board line carried on with @',
      text: `כותרת\n${'ו '.repeat(18).trim()}`,
      laidOut: `כותרת\n${'ו[&] '.repeat(16).trim()}\n@ ו[&]\nו[&]`,
      words: 18,
    },
    {
      what: 'a blank line starts a new board line',
      text: 'כותרת\nשלום לכם\n\nלהתראות',
      laidOut: 'כותרת\nשלום[&] לכם[&]\nלהתראות[&]',
      words: 3,
    },
  ];
  for (const c of cases) {
    await test.step(c.what, async () => {
      await page.fill('#source', c.text);
      // Counted as normal play counts them: every word with a group (the
      // way to play is offered once the set has words).
      await page.selectOption('#set-way', 'everyWord');
      await expect(page.locator('#layout')).toBeVisible();
      await page.click('#layout');
      expect(await page.inputValue('#source')).toBe(c.laidOut);
      await expect(page.locator('#verdict')).toHaveText(`${c.words} words to find`);
      await expect(page.locator('#warnings')).toBeHidden();
      await expect(page.locator('#layout')).toBeHidden(); // the text is a passage now
    });
  }
});


// The text area's text made the given one, as typing would, and the
// game's verdict on it.
async function verdictOn(page, text) {
  return page.evaluate((t) => {
    const source = document.getElementById('source');
    source.value = t;
    source.dispatchEvent(new Event('input'));
    const check = window.kestomar.workshop.lastCheck();
    return { accepted: check.accepted, message: check.message, warnings: (check.warnings ?? []).map((w) => w.kind), words: check.words };
  }, text);
}

test('real Hebrew text is laid out as the game reads it, every result accepted by the game', async ({ page }) => {
  await openWorkshop(page);
  const cases = [
    {
      what: 'a maqaf compound in the middle of a line: two words, the mark between',
      text: 'כותרת\nהלכנו לבית־הספר מוקדם',
      laidOut: 'כותרת\nהלכנו[&] לבית[&]-הספר[&] מוקדם[&]',
      notice: 'maqaf as "-": 1',
      words: 4,
    },
    {
      what: 'a hyphen compound that ends a full board line',
      text: `כותרת\n${'אבג '.repeat(7)}אב לבית-הספר שלנו`,
      laidOut: `כותרת\n${'אבג[&] '.repeat(7)}אב[&] לבית[&]-הספר[&]\nשלנו[&]`,
      words: 11,
    },
    {
      what: 'geresh and gershayim words stay one word each',
      text: 'כותרת\nראינו ג\'ירפה וצ׳יפס ליד צה"ל ודו״ח',
      // the groups take the file line past 80 characters: carried on with "@"
      laidOut: 'כותרת\nראינו[&] ג[& ג\'ירפה]\'ירפה[& ג\'ירפה] וצ[& וצ\'יפס]\'יפס[& וצ\'יפס] ליד[&] צה"ל[{&}]\n@ ודו"ח[{&}]',
      words: 8,
    },
    {
      what: 'a Latin word is shown as marks, a number stays shown and is told of',
      text: 'כותרת\nצפינו ב-YouTube בשנת 1948, שעה 10:30',
      laidOut: 'כותרת\nצפינו[&] ב[&]-YouTube בשנת[&] 1948[&], שעה[&] 10[&]:30[&]',
      notice: 'The numbers 1948, 10, 30 are words to the game',
      words: 7,
    },
    {
      // read after Latin letters, a number would be read with them from left to right
      what: 'a number right after a Latin word begins a file line of its own',
      text: 'כותרת\nראינו ב-YouTube 2 סרטים ו-COVID-19',
      laidOut: 'כותרת\nראינו[&] ב[&]-YouTube\n@ 2[&] סרטים[&]\nו[&]-COVID-\n@19[&]',
      notice: 'Latin letters are shown as they are and are never to be found.',
      words: 6,
    },
    {
      what: 'an ellipsis is written as three full stops',
      text: 'כותרת\nחיכינו… וחיכינו…',
      laidOut: 'כותרת\nחיכינו[&]... וחיכינו[&]...',
      notice: 'ellipsis (…) as "...": 2',
      words: 2,
    },
    {
      what: 'a paragraph without a title line keeps its first line, under a title of its first words',
      text: 'הילדים הלכו לבית הספר בבוקר, ושם למדו על השמש והירח.',
      laidOut: 'הילדים הלכו לבית\nהילדים[&] הלכו[&] לבית[&] הספר[&] בבוקר[&], ושם[&] למדו[&] על[&]\nהשמש[&] והירח[&].',
      notice: 'The text had no title line',
      words: 10,
    },
  ];
  for (const c of cases) {
    await test.step(c.what, async () => {
      await page.fill('#source', c.text);
      // Played with every word to find, the verdict counts the words laid out.
      await page.selectOption('#set-way', 'everyWord');
      await page.click('#layout');
      expect(await page.inputValue('#source')).toBe(c.laidOut);
      await expect(page.locator('#verdict')).toHaveText(`${c.words} words to find`);
      await expect(page.locator('#warnings')).toBeHidden();
      if (c.notice) await expect(page.locator('#notice')).toContainText(c.notice);
      await expect(page.locator('#notice')).not.toContainText('U+');
    });
  }

  await test.step('a missing title line: the first line can be taken as the title after all', async () => {
    await page.fill('#source', 'שורה ראשונה של הסיפור.\nושורה שנייה שלו');
    await page.click('#layout');
    expect(await page.inputValue('#source')).toBe('שורה ראשונה של\nשורה[&] ראשונה[&] של[&] הסיפור[&]. ושורה[&] שנייה[&] שלו[&]');
    await page.locator('#notice button', { hasText: 'The first line is the title' }).click();
    expect(await page.inputValue('#source')).toBe('שורה ראשונה של הסיפור.\nושורה[&] שנייה[&] שלו[&]');
  });

  await test.step('a character the game has no place for: its marks dropped, or left out by name', async () => {
    await page.fill('#source', 'כותרת\nקפה café ☕ טוב');
    await page.click('#layout');
    expect(await page.inputValue('#source')).toBe('כותרת\nקפה[&] cafe טוב[&]');
    await expect(page.locator('#notice')).toContainText('The game has no place for the character "☕", so it was left out.');
    await expect(page.locator('#verdict')).toHaveText('2 words to find');
  });
});

test('the layout of every place a compound, a geresh word, a Latin word or a number can take in a line is accepted', async ({ page }) => {
  await openWorkshop(page);
  const hiding = await page.evaluate(() => import('./workshop/hiding.js').then((m) => Object.keys(m)));
  expect(hiding).toContain('layOutText');
  const tricky = ['לבית־הספר', 'בית-הספר', 'ג\'ירפה', 'וצ\'יפס', 'צה"ל', 'ב-YouTube', '1948', '10:30', '…', '(שלום),', '"מה?"',
    'תל-אביב-יפו', 'ש"ח', 'ג\'', 'הצ\'יזבורגר־הגדול', 'www.example.com/x/y/z/long', 'א', 'מילה'];
  // Each tricky piece after every count of short words, so that it meets
  // a board line's end at every column and every count of items.
  const texts = [];
  for (const piece of tricky) {
    for (let before = 0; before <= 16; ++before) {
      texts.push(`כותרת\n${Array.from({ length: before }, (_, i) => (i % 3 === 0 ? 'ו' : 'אב')).join(' ')} ${piece} ${piece} סוף`);
    }
  }
  // and a long paragraph of all of them, with a blank line
  texts.push(`כותרת\n${tricky.join(' ')} ${tricky.join(' ')}\n\n${tricky.reverse().join(' ')}`);
  // each laid out, then with every word hidden and every word shown again
  const refused = await page.evaluate(async (all) => {
    const { layOutText, withEveryWord, showAll } = await import('./workshop/hiding.js');
    const source = document.getElementById('source');
    const bad = [];
    for (const text of all) {
      const laid = layOutText(text).text;
      const hidden = withEveryWord(laid, () => false);
      for (const [form, passage] of [['laid out', laid], ['hidden', hidden], ['shown again', showAll(hidden)]]) {
        source.value = passage;
        source.dispatchEvent(new Event('input'));
        const check = window.kestomar.workshop.lastCheck();
        const warnings = (check.warnings ?? []).map((w) => w.kind).filter((k) => k !== 'noWord');
        if (!check.accepted || warnings.length) bad.push({ text, form, passage, message: check.message ?? check.report, warnings });
      }
      if (showAll(hidden) !== laid) bad.push({ text, form: 'not the same when shown again', passage: showAll(hidden) });
    }
    return bad;
  }, texts);
  expect(refused).toEqual([]);
  expect(texts.length).toBeGreaterThan(300);
});

test('a character the game has no place for is named, not numbered, and an ellipsis is rewritten', async ({ page }) => {
  await openWorkshop(page);
  await page.fill('#source', 'כותרת\nחיכינו[]…');
  await expect(page.locator('#verdict')).toHaveText("line 2, column 9: the ellipsis (…) has no place in the game's code page");
  await page.click('#plain');
  expect(await page.inputValue('#source')).toBe('כותרת\nחיכינו[]...');
  await expect(page.locator('#notice')).toContainText('ellipsis (…) as "...": 1');
  await expect(page.locator('#verdict')).toHaveText('1 word to find');
  for (const [pasted, name] of [['ā', 'a combining mark (as niqqud)'], ['☕', '"☕"'], ['\u200F', 'the right-to-left mark (invisible)']]) {
    await page.fill('#source', `כותרת\nמילה[]${pasted.normalize('NFD').slice(-1)}`);
    await expect(page.locator('#verdict')).toContainText(name);
  }
});

test('a click on a word of the board hides it or shows it, and offers its likely answers', async ({ page }) => {
  await openWorkshop(page);
  await page.fill('#source', 'כותרת\nהילדים[&] למדו[&] מאוד[&] שעות[&] ולבית[&].');
  await clickWord(page, 'מאוד');
  await expect(page.locator('#word-panel-title')).toContainText('shown');
  await page.locator('#word-panel button', { hasText: 'Hide' }).click();
  expect(await page.inputValue('#source')).toBe('כותרת\nהילדים[&] למדו[&] מאוד[] שעות[&] ולבית[&].');
  await expect(page.locator('#word-panel-title')).toContainText('hidden, to be found');
  // its other spelling in use, accepted with one click; no prefix split of מאוד
  await expect(page.locator('#word-panel button', { hasText: 'Split off' })).toHaveCount(0);
  await page.locator('#word-panel button', { hasText: 'Also accept "\u2068מאד\u2069"' }).click();
  expect(await page.inputValue('#source')).toBe('כותרת\nהילדים[&] למדו[&] מאוד[מאד] שעות[&] ולבית[&].');
  // and Ctrl+Z in the text takes it back, as a change typed by hand
  await page.focus('#source');
  await page.keyboard.press('Control+z');
  expect(await page.inputValue('#source')).toBe('כותרת\nהילדים[&] למדו[&] מאוד[] שעות[&] ולבית[&].');

  // a word with prefix letters: each usual split offered as brace parts
  await clickWord(page, 'ולבית');
  await page.locator('#word-panel button', { hasText: 'Hide' }).click();
  await expect(page.locator('#word-panel button', { hasText: 'Split off "\u2068ול\u2069": \u2068ול\u2069 + \u2068בית\u2069' })).toBeVisible();
  await expectWordsFromTable(page);
  await page.locator('#word-panel button', { hasText: 'Split off "\u2068ו\u2069": \u2068ו\u2069 + \u2068לבית\u2069' }).click();
  expect(await page.inputValue('#source')).toBe('כותרת\nהילדים[&] למדו[&] מאוד[] שעות[&] ולבית[{}{}].');
  // The set shows words, so it is played with only the hidden ones to find:
  // מאוד and the two parts of ולבית.
  await expect(page.locator('#verdict')).toHaveText('3 words to find');
  await expect(page.locator('#word-panel-title')).toContainText('hidden, to be found');
});

test('a split word is shown, hidden, joined again, and its spellings go to every part', async ({ page }) => {
  await openWorkshop(page);
  await page.fill('#source', 'כותרת\nקיימנו[&] ומצווה[&] גדולה[&]');
  // Played with every word to find, the verdict counts every word.
  await page.selectOption('#set-way', 'everyWord');
  await clickWord(page, 'ומצווה');
  await page.locator('#word-panel button', { hasText: 'Hide' }).click();
  // a spelling added before the split
  await page.locator('#word-panel button', { hasText: 'Also accept "\u2068ומצוה\u2069"' }).click();
  await page.locator('#word-panel button', { hasText: 'Split off "\u2068ו\u2069": \u2068ו\u2069 + \u2068מצווה\u2069' }).click();
  expect(await page.inputValue('#source')).toBe('כותרת\nקיימנו[&] ומצווה[{}{} ומצוה] גדולה[&]');
  const answersOf = (word) => page.evaluate((w) => window.kestomar.workshop.lastCheck().tokens.find((t) => t.word === w).answers, word);
  // the stem accepts the spelling without its prefix; the letter is its own
  expect(await answersOf('מצווה')).toEqual(expect.arrayContaining(['ומצווה', 'מצווה', 'ומצוה', 'מצוה']));
  expect(await answersOf('ו')).toEqual(expect.arrayContaining(['ו', 'ומצווה', 'ומצוה']));
  expect(await answersOf('ו')).not.toContain('מצוה');

  // the panel of a split word, picked by its stem or by its letter
  await clickWord(page, 'ו');
  await expect(page.locator('#word-panel-title')).toHaveText('The word "\u2068ומצווה\u2069": hidden, to be found');
  await expect(page.locator('#word-panel button', { hasText: 'Join it again' })).toBeVisible();
  await page.locator('#word-panel button', { hasText: 'Show' }).click();
  expect(await page.inputValue('#source')).toBe('כותרת\nקיימנו[&] ומצווה[{&}{&} ומצוה] גדולה[&]');
  await expect(page.locator('#word-panel-title')).toContainText('shown');
  await page.locator('#word-panel button', { hasText: 'Hide' }).click();
  // showing the stem alone by hand: the word is partly shown
  await page.fill('#source', 'כותרת\nקיימנו[&] ומצווה[{}{&} ומצוה] גדולה[&]');
  await clickWord(page, 'מצווה');
  await expect(page.locator('#word-panel-title')).toContainText('split, some of its parts shown');
  await page.locator('#word-panel button', { hasText: 'Join it again' }).click();
  expect(await page.inputValue('#source')).toBe('כותרת\nקיימנו[&] ומצווה[& ומצוה] גדולה[&]');
  await expect(page.locator('#verdict')).toHaveText('3 words to find');

  // answers written in the stem's part stay the word's when it is joined
  await page.fill('#source', 'כותרת\nולבית[{}{מעון } בית]');
  await clickWord(page, 'לבית');
  await page.locator('#word-panel button', { hasText: 'Join it again' }).click();
  expect(await page.inputValue('#source')).toBe('כותרת\nולבית[בית מעון]');

  // "&" among the plain answers shows every part; hiding takes it from there too
  await page.fill('#source', 'כותרת\nולבית[{}{} &]');
  await clickWord(page, 'לבית');
  await expect(page.locator('#word-panel-title')).toHaveText('The word "\u2068ולבית\u2069": shown (the mark &: eclipse mode shows it from the start; in normal mode every word is to be found)');
  await page.locator('#word-panel button', { hasText: 'Hide' }).click();
  expect(await page.inputValue('#source')).toBe('כותרת\nולבית[{}{}]');
});

test('likely answers: only prefix splits and spellings that are Hebrew words by their rules', async ({ page }) => {
  await openWorkshop(page);
  const cases = [
    // [word, what is offered (prefix + stem, or a spelling), what never is]
    ['המורה', ['ה+מורה'], ['המרה', 'המורה']],
    ['ולבית', ['ול+בית', 'ו+לבית'], ['ולבת', 'וליבית', 'ו+לבית+']],
    ['מאוד', ['מאד'], ['מ+אוד']],
    ['ומאוד', ['ו+מאוד', 'ומאד'], ['ומ+אוד']],
    ['תקווה', ['תקוה'], ['ת+קווה']],
    ['שמונה', [], ['שמנה', 'ש+מונה', 'שימונה']],
    ['בוקר', [], ['ב+וקר', 'בקר', 'ביוקר']],
    ['כלב', [], ['כ+לב', 'כולב']],
    ['הילדים', ['ה+ילדים'], ['הלדים', 'היילדים']],
    ['להיות', ['ל+היות'], ['לה+יות']],
    ['והוורד', ['וה+וורד', 'ו+הוורד', 'והורד'], []],
    ['לחם', [], ['ל+חם']],
    ['1948', [], []],
  ];
  const found = await page.evaluate(async (words) => {
    const { likelyAnswers } = await import('./workshop/hiding.js');
    return words.map((w) => likelyAnswers(w).map((a) => (a.kind === 'prefix' ? `${a.prefix}+${a.stem}` : a.answer)));
  }, cases.map((c) => c[0]));
  cases.forEach(([word, offered, never], i) => {
    expect(found[i], word).toEqual(offered);
    for (const bad of never) expect(found[i], word).not.toContain(bad);
  });
});

test('a word of the text is hidden or shown with Ctrl+click', async ({ page }) => {
  await openWorkshop(page);
  await page.fill('#source', 'כותרת\nטוב[&] רע[טובה] ג[ג\'ירפה]\'ירפה[ג\'ירפה]');
  const ctrlClickIn = async (word) => {
    // the caret goes where the click is; put it inside the word, then Ctrl+click there
    await page.evaluate((w) => {
      const source = document.getElementById('source');
      const at = source.value.indexOf(w) + 1;
      source.setSelectionRange(at, at);
    }, word);
    await page.locator('#source').dispatchEvent('click', { ctrlKey: true });
  };
  await ctrlClickIn('רע');
  expect(await page.inputValue('#source')).toBe('כותרת\nטוב[&] רע[& טובה] ג[ג\'ירפה]\'ירפה[ג\'ירפה]');
  await ctrlClickIn('רע');
  expect(await page.inputValue('#source')).toBe('כותרת\nטוב[&] רע[טובה] ג[ג\'ירפה]\'ירפה[ג\'ירפה]');
  // a word joined by a geresh is shown as one, each of its groups
  await ctrlClickIn('ירפה[');
  expect(await page.inputValue('#source')).toBe('כותרת\nטוב[&] רע[טובה] ג[& ג\'ירפה]\'ירפה[& ג\'ירפה]');
});

test('quick actions add to the words hidden by hand and never show one; show all and start over are their own', async ({ page }) => {
  await openWorkshop(page);
  // hidden by hand: הולך and the letter of בבוקר (its stem shown); ג'ירפה
  // joined by a geresh, 1948 a number
  const line2 = (a, b, c, d, e, f) => `אני[${a}] הולך[${b}] לבית[${c}] הספר[${d}] היום[${e}] בבוקר[${f}]`;
  const line3 = (a, b, c) => `עם[${a}] ג[${b}ג'ירפה]'ירפה[${b}ג'ירפה] ב[${c}]-1948[&].`;
  const shown = '& ';
  const text = `כותרת\n${line2('&', '', '&', '&', '&', '{}{&}')}\n${line3('&', shown, '&')}`;
  const cases = [
    ['#hide-nth', '#nth', '2', `כותרת\n${line2('&', '', '&', '', '&', '{}{&}')}\n${line3('&', '', '&')}`, '2 more words hidden'],
    ['#hide-nth', '#nth', '1', `כותרת\n${line2('', '', '', '', '', '{}{&}')}\n${line3('', '', '')}`, '7 more words hidden'],
    ['#hide-longer', '#longer', '3', `כותרת\n${line2('&', '', '', '', '', '{}{&}')}\n${line3('&', '', '&')}`, '4 more words hidden'],
    ['#hide-longer', '#longer', '0', `כותרת\n${line2('', '', '', '', '', '{}{&}')}\n${line3('', '', '')}`, '7 more words hidden'],
    ['#hide-longer', '#longer', '9', text, 'This rule has no more words to hide'],
    ['#show-all', null, null, `כותרת\n${line2('&', '&', '&', '&', '&', '{&}{&}')}\n${line3('&', shown, '&')}`, 'Every word is shown, every part of a split word too.'],
    ['#hide-reset', null, null, `כותרת\n${line2('&', '&', '&', '&', '&', '&')}\n${line3('&', shown, '&')}`, 'Started over'],
  ];
  for (const [button, input, value, expected, said] of cases) {
    await test.step(`${button} ${value ?? ''}`, async () => {
      await page.fill('#source', text);
      if (input) await page.fill(await control(page, input), value);
      await page.click(await control(page, button));
      expect(await page.inputValue('#source')).toBe(expected);
      await expect(page.locator('#notice')).toContainText(said);
      const check = await page.evaluate(() => window.kestomar.workshop.lastCheck());
      expect(check.accepted).toBe(true);
    });
  }
  // a count that is none is refused in words, and the text stays as it was
  const refusals = [
    ['#nth', '', 'The n of "every n-th word" is a whole number, 1 or more ("" is not)'],
    ['#nth', '0', 'The n of "every n-th word" is a whole number, 1 or more ("0" is not)'],
    ['#nth', '2.5', '("2.5" is not)'],
    ['#nth', '-3', '("-3" is not)'],
    ['#nth', '11', 'The passage has 10 words, and n = 11 hides none: choose a smaller n.'],
    ['#longer', '-1', 'The n of "words longer than n letters" is a whole number, 0 or more ("-1" is not).'],
    ['#longer', '1.5', '("1.5" is not)'],
  ];
  for (const [input, value, said] of refusals) {
    await test.step(`${input} = "${value}" refused`, async () => {
      await page.fill('#source', text);
      await page.fill(input, value);
      await page.click(input === '#nth' ? '#hide-nth' : '#hide-longer');
      await expect(page.locator('#notice')).toContainText(said);
      expect(await page.inputValue('#source')).toBe(text);
    });
  }
});

test('the lay-out notice and the word panel are worded from the table, and again when the language changes', async ({ page }) => {
  await page.goto('workshop.html?lang=he');
  await page.waitForFunction(() => window.kestomar && window.kestomar.workshop && window.kestomar.workshop.ready);
  await page.fill('#source', 'ראינו ב-YouTube ג\'ירפה בשנת 1948… ליד הבית.');
  await page.click('#layout');
  await expect(page.locator('#notice')).toContainText('לטקסט לא הייתה שורת כותרת');
  await expect(page.locator('#notice')).toContainText('שלוש נקודות (…) הפכו ל־"...": 1');
  await clickWord(page, 'הבית');
  await expect(page.locator('#word-panel-title')).toContainText('מוצגת');
  await expectWordsFromTable(page);
  await page.click('[data-language-switch]');
  await expect(page.locator('#notice')).toContainText('The text had no title line');
  await expect(page.locator('#notice')).toContainText('ellipsis (…) as "...": 1');
  await expect(page.locator('#notice')).toContainText('The number 1948 is a word to the game');
  await expect(page.locator('#word-panel-title')).toContainText('shown');
  await expect(page.locator('#word-panel button', { hasText: 'Hide' })).toBeVisible();
});
