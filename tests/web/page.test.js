// The web page played as a phone plays it: Debian's Chromium at 360 x 640, DPR 2, touch only.
// The first frame, Play into the tutorial, a real touch drag of its marked block and the
// score it gives, sound through WebAudio, the picture over the whole canvas, and the progress
// kept in IndexedDB across a reload. Run by scripts/web-test.sh after the page is built.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./page.js');

let server, browser, base;

before(async () => {
  server = await web.serve();
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await web.launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

// The board's camera (scenes/GameScene.cpp): used only until the driver's `where` is there.
const CAMERA = { size: 8.54, x: 4, y: 4.45 };
function cellToScreen(wx, wy) {
  const ppu = web.REFERENCE.height / (2 * CAMERA.size);
  return { x: web.REFERENCE.width / 2 + (wx - CAMERA.x) * ppu, y: web.REFERENCE.height / 2 - (wy - CAMERA.y) * ppu };
}

// The centre of the block whose first cell is (x, y), in the reference picture's pixels.
async function blockCentre(page, x, y, len) {
  const where = await web.command(page, { cmd: 'where', block: [x, y] });
  if (where.ok) return { x: where.rect[0] + where.rect[2] / 2, y: where.rect[1] + where.rect[3] / 2 };
  return cellToScreen(x + len / 2, y + 0.5);
}

async function waitFor(page, predicate, what, timeoutMs = 10000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const state = await web.command(page, { cmd: 'state' });
    if (predicate(state)) return state;
    if (Date.now() > until) assert.fail(`${what}; last state: ${JSON.stringify(state)}`);
    await page.waitForTimeout(50);
  }
}

// Centres of the menu's controls in the reference picture (read off the menu's screenshots).
const SETTINGS = { x: 99, y: 99 };
const PRIVACY = { x: 735, y: 1300 };

test('a phone plays the tutorial, hears it, and finds its progress after a reload', async () => {
  const { context, page } = await web.phone(browser);
  const started = Date.now();
  await page.goto(base);
  await web.waitReady(page);
  const firstFrameMs = Date.now() - started;
  // A figure for the record, not a pass mark: timing depends on the machine's load.
  console.log(`first frame ${firstFrameMs} ms after navigation`);

  // The loader comes first, then the menu.
  const menu = await waitFor(page, (s) => s.scene === 'menu', 'the menu did not come up');
  await page.waitForTimeout(500);
  assert.equal(menu.inventory.bestScore, 0, 'a new player');

  // Sharp: the canvas holds a pixel for every device pixel, and the picture reaches every corner.
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, css: [c.clientWidth, c.clientHeight] };
  });
  assert.deepEqual([canvas.width, canvas.height], [web.VIEWPORT.width * web.DPR, web.VIEWPORT.height * web.DPR]);
  const cover = await web.quadrantCoverage(page);
  assert.deepEqual(cover.size, [web.VIEWPORT.width * web.DPR, web.VIEWPORT.height * web.DPR]);
  cover.quadrants.forEach((q, i) => {
    assert.ok(q.colours > 20 && q.lit > 0.5, `quadrant ${i} of the menu is not drawn: ${JSON.stringify(q)}`);
  });

  // Play: a new player's first Classic round is the tutorial.
  await web.touchTap(page, web.toPage(await web.controlCentre(page, 'Play')));
  const tutorial = await waitFor(page, (s) => s.scene === 'game' && Array.isArray(s.rows) && s.rows.length === 5,
                                 'Play did not start the tutorial');
  assert.equal(tutorial.isNeedtutorial, true);
  // Its first step: the block at column 4 of row 3 slides to column 1.
  const marked = tutorial.rows[3].find((b) => b.x === 4);
  assert.ok(marked, `no block at (4, 3): ${JSON.stringify(tutorial.rows)}`);
  const from = await blockCentre(page, 4, 3, marked.len);
  const to = { x: from.x - 3 * (cellToScreen(1, 0).x - cellToScreen(0, 0).x), y: from.y };
  // Once the rows have risen into place and the hand shows the step, the drag is taken; on a
  // machine too busy to have got there yet, the player simply tries again.
  let scored;
  for (let attempt = 1; !scored; ++attempt) {
    await page.waitForTimeout(1500);
    await web.touchDrag(page, web.toPage(from), web.toPage(to));
    try {
      scored = await waitFor(page, (s) => s.totalscore > 0, 'the tutorial drag scored nothing', 6000);
    } catch (e) {
      if (attempt === 3) throw e;
    }
  }
  assert.ok(!scored.rows[3] || !scored.rows[3].some((b) => b.x === 4 && b.len === marked.len),
            'the marked block is still where it was');

  // The first touch started the sound; the round's sounds are heard.
  await page.waitForTimeout(1000);
  const peak = await page.evaluate(() => window.__qfSoundPeak());
  assert.ok(peak > 0.01, `the page is silent (peak ${peak})`);

  // Hidden, the page stores the round as a closed window does, and copies it to IndexedDB.
  const playing = (await web.command(page, { cmd: 'prefs' })).prefs;
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction(() => window.quillfall.storeCopies() > 0 && !window.quillfall.storeBusy());
  const kept = (await web.command(page, { cmd: 'prefs' })).prefs;
  assert.ok(kept.classicProgress, 'the round was not stored');
  assert.notEqual(kept.classicProgress, playing.classicProgress, 'the round was not stored as it stood');
  assert.ok(JSON.parse(kept.classicProgress).totalscore > 0, 'the stored round lacks its score');

  await page.reload();
  await web.waitReady(page);
  const back = (await web.command(page, { cmd: 'prefs' })).prefs;
  for (const [key, value] of Object.entries(kept)) {
    // Start-up writes its own dates and counters; the round and the inventory come back.
    if (/date|time|count|launch|last/i.test(key)) continue;
    assert.deepEqual(back[key], value, `'${key}' did not survive the reload`);
  }
  assert.deepEqual(page.errors.filter((e) => !/GL Driver Message|ScriptProcessorNode/.test(e)), []);
  await context.close();
});

test('a damaged store in IndexedDB is moved aside and the game starts afresh', async () => {
  const { context, page } = await web.phone(browser);
  await page.goto(base);
  await web.waitReady(page);
  await waitFor(page, (s) => s.scene === 'menu', 'the menu did not come up');
  // What a half-written or foreign file looks like to SQLite: not a database at all.
  await page.evaluate(() => {
    for (const name of FS.readdir('/save')) if (name.startsWith('prefs.sqlite')) FS.unlink('/save/' + name);
    FS.writeFile('/save/prefs.sqlite', 'this is not a database '.repeat(400));
  });
  await page.waitForFunction(() => !window.quillfall.storeBusy());
  await page.reload();
  await web.waitReady(page);
  const menu = await waitFor(page, (s) => s.scene === 'menu', 'no menu after the damaged store');
  assert.equal(menu.inventory.diamond, 30, 'a fresh inventory');
  const files = await page.evaluate(() => FS.readdir('/save'));
  assert.ok(files.some((f) => /^prefs\.sqlite\.damaged-\d{8}-\d{6}$/.test(f)), `not moved aside: ${files}`);
  assert.ok(files.includes('prefs.sqlite'), `no new store: ${files}`);
  // The new store takes writes and keeps them.
  assert.equal((await web.command(page, { cmd: 'setting', name: 'turnOnVibration', on: false })).ok, true);
  await page.waitForFunction(() => !window.quillfall.storeBusy());
  await page.reload();
  await web.waitReady(page);
  assert.equal((await web.command(page, { cmd: 'prefs' })).prefs.turnOnVibration, 0);
  await context.close();
});

// The browser's preferred languages pick the game's, as the phone's system language does.
for (const [locale, language] of [['zh-TW', 41], ['zh-CN', 40], ['en-GB', 10], ['fr-FR', 10]]) {
  test(`a browser that prefers ${locale} plays in language ${language}`, async () => {
    const { context, page } = await web.phone(browser, { locale });
    await page.goto(base);
    await web.waitReady(page);
    await waitFor(page, (s) => s.scene === 'menu', 'the menu did not come up');
    assert.equal((await web.command(page, { cmd: 'prefs' })).prefs.language, language);
    await context.close();
  });
}

test('once its files are kept, the page starts and plays with no network', async () => {
  const { context, page } = await web.phone(browser);
  await page.goto(base);
  await web.waitReady(page);
  // The manifest names icons that are there and are what the game draws.
  const manifest = await (await page.request.get(base + 'manifest.webmanifest')).json();
  assert.equal(manifest.display, 'standalone');
  for (const icon of manifest.icons) {
    const png = await page.request.get(base + icon.src);
    assert.equal(png.status(), 200, icon.src);
    const size = (await png.body()).readUInt32BE(16);
    assert.equal(`${size}x${size}`, icon.sizes);
  }
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => {
    const names = await caches.keys();
    const kept = names.length ? await (await caches.open(names[0])).keys() : [];
    return kept.length >= 8;
  });
  await context.setOffline(true);
  await page.reload();
  await web.waitReady(page);
  await waitFor(page, (s) => s.scene === 'menu', 'no menu offline');
  await context.close();
});

test('on its side the phone shows the whole upright picture between bars', async () => {
  const { context, page } = await web.phone(browser, { viewport: { width: 640, height: 360 } });
  await page.goto(base);
  await web.waitReady(page);
  await waitFor(page, (s) => s.scene === 'menu', 'the menu did not come up');
  await page.waitForTimeout(500);
  const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  assert.deepEqual(canvas, [1280, 720]);
  // The 9:16 picture is 202.5 CSS pixels wide in the middle; beside it, two flat bars.
  const [left, middle, right] = (await web.regionCoverage(page, [[0, 0, 0.3, 1], [0.35, 0, 0.3, 1], [0.7, 0, 0.3, 1]])).regions;
  assert.equal(left.colours, 1, `left bar: ${JSON.stringify(left)}`);
  assert.equal(right.colours, 1, `right bar: ${JSON.stringify(right)}`);
  assert.ok(middle.colours > 20 && middle.lit > 0.5, `the picture: ${JSON.stringify(middle)}`);
  await context.close();
});

test('a mouse plays the page too', async () => {
  const { context, page } = await web.phone(browser, { hasTouch: false, isMobile: false });
  await page.goto(base);
  await web.waitReady(page);
  await waitFor(page, (s) => s.scene === 'menu', 'the menu did not come up');
  await page.waitForTimeout(500);
  const play = web.toPage(await web.controlCentre(page, 'Play'));
  await page.mouse.click(play.x, play.y);
  await waitFor(page, (s) => s.scene === 'game', 'a click on Play did not start a round');
  await context.close();
});

test('a link of the game opens in a new tab and the game stays', async () => {
  const { context, page } = await web.phone(browser);
  const asked = [];
  await context.route('https://quillfall.example/**', (route) => {
    asked.push(route.request().url());
    route.fulfill({ contentType: 'text/html', body: '<title>privacy</title>' });
  });
  await page.goto(base);
  await web.waitReady(page);
  await waitFor(page, (s) => s.scene === 'menu', 'the menu did not come up');
  await page.waitForTimeout(800);
  await web.touchTap(page, web.toPage(SETTINGS));
  await waitFor(page, (s) => s.popups && s.popups.includes('Settings'), 'no settings popup');
  await page.waitForTimeout(600);
  const opened = context.waitForEvent('page');
  await web.touchTap(page, web.toPage(PRIVACY));
  const tab = await opened;
  await tab.waitForLoadState();
  assert.equal(tab.url(), 'https://quillfall.example/privacy', 'the configured address, in a tab of its own');
  assert.deepEqual(asked, ['https://quillfall.example/privacy']);
  // The new tab cannot reach back into the game's page.
  assert.equal(await tab.evaluate(() => window.opener), null);
  assert.equal(page.url(), base);
  assert.equal((await web.command(page, { cmd: 'state' })).scene, 'menu');
  await context.close();
});
