// The report's figures, each under the report's name, in its order: the
// passage's word counts, then a column's counters and its share. A figure
// is null where a result does not hold it (one kept by an older page).
// The same names serve My results, the CSV, the class table and the text
// mirror's telling of the report, so that each says what the report says.
import { text } from './language.js';

export const passageFigures = ['totalWords', 'differentWords', 'exposedWords'];
export const columnFigures = ['correctGuesses', 'wrongGuesses', 'boughtWords', 'boughtLetters', 'passageViews', 'score'];

// The passage's figures of a result, or of the report's description.
export function passageFiguresOf(r) {
  return passageFigures.map((name) => ({ name, value: r[name] ?? null }));
}

// A column's figures of a result's player, or of the report's column.
export function columnFiguresOf(p) {
  return columnFigures.map((name) => ({ name, value: (name === 'score' ? p.percentage : p[name]) ?? null }));
}

// A figure's value as the pages show it.
export function figureValue(value) {
  return value === null ? text('figures.unknown') : String(value);
}

// Figures as one text: each under its name.
export function figuresText(figures) {
  return figures.map((f) => text('figures.figure', { name: text(`figures.${f.name}`), value: figureValue(f.value) })).join(', ');
}
