// Makes a module's glue (the JavaScript emscripten writes beside the
// WebAssembly) smaller in place: emscripten here only strips its
// whitespace, so its local names are shortened and dead branches dropped.
// Property names and the glue's top-level names (createKestomar, which the
// pages call) are left as they are. Usage: node minify_glue.mjs FILE...
import { minify } from 'terser';
import fs from 'node:fs';

for (const file of process.argv.slice(2)) {
  const result = await minify(fs.readFileSync(file, 'utf8'), {
    compress: { passes: 2 },
    mangle: true,
    toplevel: false,
    format: { comments: false },
  });
  fs.writeFileSync(file, result.code);
}
