// The README's pictures of the page on a phone, and the page's figures: node shots.js [OUT_DIR]
// Plays the built page (build-web/dist) in Debian's Chromium at 360 x 640, DPR 2, touch only,
// and writes web-menu.png, web-tutorial.png, web-rule-card.png and web-round.png, then prints
// the first frame's time and the frames' own times while a round is played.
'use strict';
const path = require('node:path');
const web = require('./page.js');

const out = path.resolve(process.argv[2] || path.join(__dirname, '../../docs'));

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = times.reduce((s, t) => s + t, 0) / times.length;
  return `${times.length} frames: mean ${mean.toFixed(2)} ms, median ${at(0.5).toFixed(2)}, ` +
         `95th ${at(0.95).toFixed(2)}, max ${sorted[sorted.length - 1].toFixed(2)}`;
}

async function untilState(page, predicate) {
  for (let i = 0; i < 200; ++i) {
    const s = await web.command(page, { cmd: 'state' });
    if (predicate(s)) return s;
    await page.waitForTimeout(50);
  }
  throw new Error('the page never reached the expected state');
}

(async () => {
  const server = await web.serve();
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await web.launch();
  try {
    // A new player: the menu, then Play into the tutorial.
    let { context, page } = await web.phone(browser);
    const t0 = Date.now();
    await page.goto(base);
    await web.waitReady(page);
    console.log(`first frame: ${Date.now() - t0} ms after navigation`);
    const early = await page.evaluate(() => window.quillfall.frameTimes());
    await untilState(page, (s) => s.scene === 'menu');
    await page.waitForTimeout(1200);
    await page.screenshot({ path: path.join(out, 'web-menu.png') });
    const start = await page.evaluate(() => window.quillfall.frameTimes());
    console.log(`start-up (loader and menu), ${summary(start)}; the first ten: ${start.slice(0, 10).map((t) => t.toFixed(1))}`);
    await web.touchTap(page, web.toPage(await web.controlCentre(page, 'Play')));
    await untilState(page, (s) => s.scene === 'game' && Array.isArray(s.rows) && s.rows.length === 5);
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(out, 'web-tutorial.png') });
    await context.close();

    // Rush from the menu: its rule card, then the round itself.
    ({ context, page } = await web.phone(browser));
    await page.goto(base);
    await web.waitReady(page);
    await untilState(page, (s) => s.scene === 'menu');
    await page.waitForTimeout(800);
    await web.touchTap(page, web.toPage(await web.controlCentre(page, 'SetRushMode')));
    await page.waitForTimeout(600);
    await web.touchTap(page, web.toPage(await web.controlCentre(page, 'Play')));
    await untilState(page, (s) => s.scene === 'game' && s.popups && s.popups.length > 0);
    await page.waitForTimeout(1200);
    await page.screenshot({ path: path.join(out, 'web-rule-card.png') });
    const card = await web.command(page, { cmd: 'state' });
    console.log(`rule card popups: ${JSON.stringify(card.popups)}`);
    await page.evaluate(() => window.quillfall.frameTimes().length);
    const before = (await page.evaluate(() => window.quillfall.frameTimes())).length;
    console.log(JSON.stringify(await web.command(page, { cmd: 'button', popup: 'Rush Rule', slot: 1 })));
    await page.waitForTimeout(4000);
    await page.screenshot({ path: path.join(out, 'web-round.png') });
    const played = (await page.evaluate(() => window.quillfall.frameTimes())).slice(before);
    console.log(`a Rush round on screen, ${summary(played)}`);
    // Every change of the canvas's size repaints the whole picture: at 540 x 960 CSS pixels and
    // DPR 2 that is the game's full 1080 x 1920.
    const sizes = [];
    for (let i = 0; i < 30; ++i) {
      await page.setViewportSize({ width: 540, height: 960 + (i % 2) });
      const n = (await page.evaluate(() => window.quillfall.frameTimes())).length;
      await page.waitForTimeout(100);
      const t = await page.evaluate(() => window.quillfall.frameTimes());
      // The frame that saw the new size is the first after it; the whole repaint is in it or the next.
      sizes.push(Math.max(...t.slice(n, n + 3)));
    }
    console.log(`whole repaints at 1080 x 1920, ${summary(sizes)}`);
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
