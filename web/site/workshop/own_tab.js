// The workshop in another site's frame: that site could lay its own page
// over the workshop's buttons and have an author click them unseen. The
// page's policy cannot forbid the frame (a meta policy carries no
// frame-ancestors), so the workshop looks for itself: framed by another
// origin, it shows nothing but a link that opens it in its own tab.
import { text } from '../shared/language.js';

// True when the page is in a frame whose top page is of another origin.
export function framedByAnotherSite() {
  if (window.top === window.self) return false;
  try {
    return window.top.location.origin !== location.origin;
  } catch {
    return true; // another origin's page cannot even be looked at
  }
}

// Replaces the whole page with the link to itself in a tab of its own.
export function showOnlyOwnTabLink() {
  const link = document.createElement('a');
  link.id = 'own-tab';
  link.href = location.href;
  link.target = '_blank';
  link.rel = 'noopener';
  link.textContent = text('frame.own-tab');
  const paragraph = document.createElement('p');
  paragraph.append(link);
  document.body.replaceChildren(paragraph);
}
