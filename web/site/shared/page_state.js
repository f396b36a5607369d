// A page's state: one object that holds what the page shows (its
// switches, what is open, the words on its status line) and what it works
// with (the game, the editor), read as its properties. A control changes it
// with update(change); the render functions that listen to a key set the
// page (hidden, checked, classes, aria-*, text) from the state whenever that
// key changes. A property is never set by assignment: it would change the
// state behind the renders' backs, so it throws.
//
//   const state = pageState({ menuOpen: false });
//   state.listen(['menuOpen'], () => { menuButton.ariaExpanded = String(state.menuOpen); });
//   menuButton.addEventListener('click', () => state.update({ menuOpen: !state.menuOpen }));
export function pageState(initial = {}) {
  const values = { ...initial };
  const renders = []; // [{keys, render}], in the order they listen
  const waiting = []; // the keys of the changes still to be rendered, oldest first
  let rendering = false;

  // The renders of each change in turn. A change made by a render waits for
  // the renders of the one before to end: every render sees every change
  // to its keys, the last one last.
  function renderChanges() {
    rendering = true;
    try {
      while (waiting.length) {
        const changed = waiting.shift();
        for (const { keys, render } of renders) if (keys.some((key) => changed.has(key))) render(changed);
      }
    } finally {
      // A render that throws leaves the page as it is, and the state
      // ready for the next change.
      waiting.length = 0;
      rendering = false;
    }
  }

  const methods = {
    // Sets the values given; the renders of the keys whose value changed
    // follow, each once.
    update(change) {
      const changed = new Set(Object.keys(change).filter((key) => !Object.is(values[key], change[key])));
      Object.assign(values, change);
      if (!changed.size) return;
      waiting.push(changed);
      if (!rendering) renderChanges();
    },
    // Calls render(changedKeys) after every change of one of the keys, and
    // once now, so that the page shows the state from the start.
    listen(keys, render) {
      renders.push({ keys, render });
      render(new Set(keys));
    },
  };

  return new Proxy(values, {
    get: (target, key) => (Object.hasOwn(methods, key) ? methods[key] : target[key]),
    set: (target, key) => {
      throw new TypeError(`the page's state changes by update(), not by setting ${String(key)}`);
    },
    deleteProperty: (target, key) => {
      throw new TypeError(`the page's state keeps ${String(key)}: update() changes it`);
    },
  });
}
