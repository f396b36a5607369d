// Appended to the module's glue (kestomar-core.js) by the build: the core
// starts the moment the glue has run, so that the WebAssembly is compiled
// while it is still arriving, and while the page's own modules are
// fetched, instead of after them. The page's game takes the module from
// here and gives it its device (game.js); the core asks for the device
// only once a run begins. The bundled passages and screen files (the data
// file of the glue's name, preloaded by the page's head) are asked for
// beside it; the page hands them to the module before its first run.
self.kestomarCore = createKestomar({});
self.kestomarBundle = fetch(document.currentScript.src.replace(/\.js$/, '.data')).then((response) => {
  if (!response.ok) throw new Error(`${response.url}: ${response.status}`);
  return response.arrayBuffer();
});
