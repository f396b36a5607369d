// The browser's storage, read and written in one place. A browser may
// refuse it (private mode, a sandboxed frame, storage turned off: there
// even reading localStorage throws) or have it full; the page then goes on
// without keeping anything, and each write says whether it was kept.

// The page's storage ('localStorage', or 'sessionStorage' for what lives
// as long as the tab), or null where the browser refuses it.
export function pageStorage(area = 'localStorage') {
  try {
    return globalThis[area] ?? null;
  } catch {
    return null;
  }
}

// A storage that lasts as long as the page, for a browser that refuses
// its own; lasting: false tells it apart.
export function pageOwnStorage() {
  const kept = new Map();
  return {
    getItem: (key) => kept.get(key) ?? null,
    setItem: (key, value) => kept.set(key, String(value)),
    removeItem: (key) => kept.delete(key),
    lasting: false,
  };
}

// The text kept under key, or null when there is none or no storage.
export function readText(key, storage = pageStorage()) {
  try {
    return storage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

// Keeps value under key: true only when the storage holds it afterwards.
export function keepText(key, value, storage = pageStorage()) {
  try {
    storage.setItem(key, value);
    return storage.getItem(key) === value;
  } catch {
    return false;
  }
}

// The value kept as JSON under key, or fallback when there is none or it
// does not read as JSON.
export function readJson(key, fallback = null, storage = pageStorage()) {
  const kept = readText(key, storage);
  if (kept === null) return fallback;
  try {
    return JSON.parse(kept);
  } catch {
    return fallback;
  }
}

export function keepJson(key, value, storage = pageStorage()) {
  return keepText(key, JSON.stringify(value), storage);
}

// Removes key; true when the storage no longer holds it.
export function forget(key, storage = pageStorage()) {
  try {
    storage.removeItem(key);
    return storage.getItem(key) === null;
  } catch {
    return false;
  }
}
