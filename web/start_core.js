// Appended to the module's glue (kestomar-core.js) by the build: the core
// starts the moment the glue has run, so that the WebAssembly is compiled
// while it is still arriving, and while the page's own modules are
// fetched, instead of after them. The page's game takes the module from
// here and gives it its device (game.js); the core asks for the device
// only once a run begins.
self.kestomarCore = createKestomar({});
