// What the page tests share: a static server for build-web/dist, Debian's Chromium as a phone
// (360 x 640 CSS pixels at device pixel ratio 2, touch only), real touches through the
// DevTools protocol, and a tap on the page's sound output.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { chromium } = require('playwright-core');

const DIST = process.env.QF_WEB_DIST || path.resolve(__dirname, '../../build-web/dist');
const CHROMIUM = process.env.QF_CHROMIUM || '/usr/bin/chromium';
const VIEWPORT = { width: 360, height: 640 };
const DPR = 2;
// The game's reference screen; the page letterboxes it into the viewport (exactly 1/3 here).
const REFERENCE = { width: 1080, height: 1920 };

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Serves the built page, nothing outside it.
function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const name = url.pathname === '/' ? 'index.html' : decodeURIComponent(url.pathname.slice(1));
    const file = path.join(DIST, name);
    if (path.dirname(file) !== DIST || !fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Installed before the page's own script: every node the page connects to the speakers is
// also measured, so a test can tell sound from silence without hearing it.
function listenToSound() {
  const peaks = [];
  window.__qfSoundPeak = () => peaks.reduce((m, f) => Math.max(m, f()), 0);
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const analyser = this.context.createAnalyser();
      analyser.fftSize = 2048;
      connect.call(this, analyser);
      const buf = new Float32Array(analyser.fftSize);
      let peak = 0;
      // Sampled every 20 ms: one analyser window is 46 ms at 44.1 kHz.
      setInterval(() => {
        analyser.getFloatTimeDomainData(buf);
        for (const v of buf) peak = Math.max(peak, Math.abs(v));
      }, 20);
      peaks.push(() => peak);
    }
    return connect.call(this, target, ...rest);
  };
}

async function launch() {
  // Quiet and reproducible: nothing fetched besides the page.
  return chromium.launch({
    executablePath: CHROMIUM,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
           '--disable-quic'],
  });
}

async function phone(browser, options = {}) {
  const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: DPR, hasTouch: true, isMobile: true,
                                             ...options });
  await context.addInitScript(listenToSound);
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  return { context, page };
}

async function waitReady(page) {
  await page.waitForFunction(() => window.quillfall && window.quillfall.ready === true, null, { timeout: 30000 });
}

async function command(page, cmd) {
  return page.evaluate((c) => window.quillfall.command(JSON.stringify(c)), cmd);
}

// The centre of a named control of the live screen, in the reference picture's pixels, as the
// driver's `where` reports it: the layout moves (a banner, a language), the test follows.
async function controlCentre(page, name) {
  const where = await command(page, { cmd: 'where', name });
  if (!where.ok || !where.shown) throw new Error(`no control '${name}' shown: ${JSON.stringify(where)}`);
  return { x: where.rect[0] + where.rect[2] / 2, y: where.rect[1] + where.rect[3] / 2 };
}

// Where a point of the game's reference screen is in the page's CSS pixels.
function toPage(screen) {
  const scale = Math.min(VIEWPORT.width / REFERENCE.width, VIEWPORT.height / REFERENCE.height);
  const left = (VIEWPORT.width - REFERENCE.width * scale) / 2;
  const top = (VIEWPORT.height - REFERENCE.height * scale) / 2;
  return { x: left + screen.x * scale, y: top + screen.y * scale };
}

// A finger down at `from`, moved in `steps` to `to` one frame apart, and lifted: the browser's
// own touch events, as a phone sends them.
async function touchDrag(page, from, to, steps = 8) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    await page.waitForTimeout(16);
    const p = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
  }
  await page.waitForTimeout(16);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

async function touchTap(page, at) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y, id: 1 }] });
  await page.waitForTimeout(50);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// What the screenshot shows in each of `regions` ([left, top, width, height] as fractions of
// the page): how many colours (in 15-bit steps) and what share is not near black. A canvas
// drawn into only in part leaves the rest one flat colour.
async function regionCoverage(page, regions) {
  const png = (await page.screenshot()).toString('base64');
  return page.evaluate(async ([b64, regions]) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const { data, width, height } = g.getImageData(0, 0, c.width, c.height);
    const measure = ([fx, fy, fw, fh]) => {
      const x0 = Math.round(fx * width), y0 = Math.round(fy * height);
      const x1 = Math.round((fx + fw) * width), y1 = Math.round((fy + fh) * height);
      const colours = new Set();
      let lit = 0, n = 0;
      for (let y = y0; y < y1; y += 4)
        for (let x = x0; x < x1; x += 4) {
          const i = (y * width + x) * 4;
          colours.add((data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | data[i + 2] >> 3);
          if (data[i] + data[i + 1] + data[i + 2] > 30) ++lit;
          ++n;
        }
      return { colours: colours.size, lit: lit / n };
    };
    return { size: [width, height], regions: regions.map(measure) };
  }, [png, regions]);
}

// The four quadrants of the page.
async function quadrantCoverage(page) {
  const r = await regionCoverage(page, [[0, 0, 0.5, 0.5], [0.5, 0, 0.5, 0.5], [0, 0.5, 0.5, 0.5], [0.5, 0.5, 0.5, 0.5]]);
  return { size: r.size, quadrants: r.regions };
}

module.exports = { DIST, VIEWPORT, DPR, REFERENCE, serve, launch, phone, waitReady, command, controlCentre, toPage, touchDrag,
                   touchTap, regionCoverage, quadrantCoverage };
