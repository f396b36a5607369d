// The limits of the web edition, in one table: each stops the work it
// bounds before the work is done, and every refusal names its figure. The
// figures the core's headers own (web/page_limits.h, the catalog's
// capacity) come from there through constants.js.
import { catalogCapacity, fileLimit, passageLimit } from './constants.js';

export const limits = Object.freeze({
  // bytes of a file opened as a passage: a passage is 20 lines of 80
  // characters, so anything near this is not one
  file: fileLimit,
  // bytes of a zip opened as a set, refused before a byte of it is read
  zip: 16 << 20,
  // entries a zip may list: a set's two folders of passages and its notes
  zipEntries: 512,
  // bytes one zip entry may inflate to, whatever the zip says of it: the
  // largest passage a link carries
  zipEntry: passageLimit,
  // passages one set holds
  passagesPerSet: catalogCapacity,
  // results one result link may carry
  resultsPerLink: 200,
  // results the class's table keeps
  resultsKept: 3000,
  // characters of a pupil's name
  name: 40,
  // rows and columns of the class's table drawn at once: the rest are in
  // the CSV, so that a table of any size is drawn within a frame or two
  tableRows: 120,
  tableColumns: 40,
});

// A size as a refusal words it: "16 MB", "64 KB".
export function sizeText(bytes) {
  return bytes >= 1 << 20 ? `${Math.round(bytes / (1 << 20))} MB` : `${Math.round(bytes / 1024)} KB`;
}
