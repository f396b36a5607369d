// What taps do, told beside the game (page.css shows it only where the
// pointer is a finger): how taps play, from the page's start through the
// instructions and whenever the instructions are called back; how the
// word display options are chosen, while they are up. Whether the screen
// is too wide for the phone and pans is page.css's to tell.
const howScreens = new Set(['none', 'intro', 'title', 'instructions']);

export function followTouchHelp(game) {
  const how = document.getElementById('taps-how');
  const options = document.getElementById('taps-options');
  game.follow((shown) => {
    how.hidden = !howScreens.has(shown.screen);
    options.hidden = shown.screen !== 'displayOptions';
  });
}
