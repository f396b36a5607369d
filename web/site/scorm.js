// The page inside a learning platform (SCORM 1.2): the platform's API is
// found the standard way, in a parent or opener window; the session is
// opened, each game's score is handed over as the report shows it, and the
// session is closed when the page goes. Outside a platform nothing here runs.

const searchDepth = 10; // windows above this one that are looked in

function apiIn(start) {
  let win = start;
  for (let i = 0; win && i <= searchDepth; i += 1) {
    try {
      if (win.API && typeof win.API.LMSInitialize === 'function') return win.API;
    } catch {
      return null; // a window of another origin: its API is not ours to use
    }
    if (!win.parent || win.parent === win) break;
    win = win.parent;
  }
  return null;
}

// "0001:05:09.00": hours, minutes and seconds as SCORM 1.2 writes a span.
export function sessionTime(seconds) {
  const whole = Math.max(0, Math.round(seconds));
  const h = Math.floor(whole / 3600);
  const m = Math.floor((whole % 3600) / 60);
  const s = whole % 60;
  return `${String(h).padStart(4, '0')}:${String(m).padStart(2, '0')}:${String(s).padStart(2, '0')}.00`;
}

export class LearningPlatform {
  // The platform the page runs in, or null.
  static find(win = window) {
    let api = apiIn(win);
    try {
      if (!api && win.opener) api = apiIn(win.opener);
    } catch {
      api = null;
    }
    return api ? new LearningPlatform(api) : null;
  }

  constructor(api) {
    this.api = api;
    this.open = String(api.LMSInitialize('')) === 'true';
    // "Cohen, Dana" as platforms keep it.
    this.learnerName = this.open ? String(api.LMSGetValue('cmi.core.student_name') || '') : '';
    if (this.open) window.addEventListener('pagehide', () => this.finish(), { once: true });
  }

  // One game's score: the share of the first player, as the report shows it.
  report(result) {
    if (!this.open) return;
    const first = result.players[0];
    const set = (name, value) => this.api.LMSSetValue(name, String(value));
    set('cmi.core.score.raw', parseInt(first.percentage, 10));
    set('cmi.core.score.min', 0);
    set('cmi.core.score.max', 100);
    set('cmi.core.lesson_status', 'completed');
    set('cmi.core.session_time', sessionTime(result.seconds));
    this.api.LMSCommit('');
  }

  finish() {
    if (!this.open) return;
    this.open = false;
    this.api.LMSFinish('');
  }
}
