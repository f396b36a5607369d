// Browser tests of the web edition: Debian's chromium against the built
// site (web/build.sh), served by Python's HTTP server on the loopback address.
const { defineConfig } = require('@playwright/test');
const { execFileSync } = require('node:child_process');

// A free port, chosen once: the workers inherit it with the environment,
// and test runs side by side on one machine do not meet.
if (!process.env.KESTOMAR_WEB_PORT) {
  process.env.KESTOMAR_WEB_PORT = execFileSync('python3', ['-c',
    'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])']).toString().trim();
}
const port = Number(process.env.KESTOMAR_WEB_PORT);
const site = process.env.KESTOMAR_SITE || `${__dirname}/../build-web/site`;

module.exports = defineConfig({
  testDir: './tests',
  testMatch: '*.test.js',
  timeout: 60_000,
  workers: process.env.CI ? 2 : 4,
  reporter: [['list']],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    serviceWorkers: 'block',
    viewport: { width: 1024, height: 800 },
    launchOptions: {
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'],
    },
  },
  webServer: {
    command: `python3 -m http.server --bind 127.0.0.1 ${port} --directory "${site}"`,
    url: `http://127.0.0.1:${port}/index.html`,
    reuseExistingServer: false,
    stdout: 'ignore',
    stderr: 'ignore',
  },
});
