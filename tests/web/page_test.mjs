// Plays the browser build (build/web) in headless Chromium as a phone held sideways: the page
// loads and draws, a finger dragging on the left flies the hero, a second finger on the fist
// button strikes while the first still holds the joystick, and the save survives a reload.
//
//   node tests/web/page_test.mjs [--screenshot FILE]
//
// Prints its figures (time to the first frame, frames per second) and "N passed, N failed".
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../build/web');
const screenshotArg = process.argv.indexOf('--screenshot');
const screenshotPath = screenshotArg > 0 ? process.argv[screenshotArg + 1] : null;
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://page').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The phone: 844x390 CSS pixels in landscape at a device scale of 3, with a touch screen.
const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                isLandscape: true };

let passed = 0, failed = 0;
function check(what, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ` (${detail})` : ''}`);
}

// Game coordinates: the game letterboxes a 1280x720 picture into the page.
function toPage(x, y) {
  const scale = Math.min(phone.width / 1280, phone.height / 720);
  const offX = (phone.width - 1280 * scale) / 2, offY = (phone.height - 720 * scale) / 2;
  return { x: offX + x * scale, y: offY + y * scale };
}

async function touches(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map(p => ({ ...toPage(p.x, p.y), id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

const expectIn = (page, line) => page.evaluate(l => Module.check(l), line);

// Reads one value of the running game ("print PATH" answers "PATH = VALUE" on the console).
async function read(page, pathText) {
  const answer = new Promise(resolve => {
    const listen = msg => {
      const text = msg.text();
      if (text.startsWith(pathText + ' = ')) {
        page.off('console', listen);
        resolve(text.slice(pathText.length + 3));
      }
    };
    page.on('console', listen);
  });
  await page.evaluate(l => Module.check(l), `print ${pathText}`);
  return Number(await answer);
}

async function waitFor(page, fn, timeout = 20000) {
  await page.waitForFunction(fn, { timeout, polling: 50 });
}

// Waits until a check line holds in the running game.
async function waitUntil(page, line, timeout = 20000) {
  const until = Date.now() + timeout;
  while (Date.now() < until) {
    if (await expectIn(page, line)) return true;
    await new Promise(r => setTimeout(r, 100));
  }
  return false;
}

async function framesPerSecond(page, ms) {
  return page.evaluate(ms => new Promise(resolve => {
    let frames = 0;
    const start = performance.now();
    function tick() {
      frames++;
      if (performance.now() - start < ms) requestAnimationFrame(tick);
      else resolve(frames * 1000 / (performance.now() - start));
    }
    requestAnimationFrame(tick);
  }), ms);
}

const server = await serve();
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--enable-unsafe-swiftshader',
         '--use-angle=swiftshader', '--ignore-gpu-blocklist'],
});

try {
  // --- A fight, straight from the page's address.
  const page = await browser.newPage();
  await page.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile', viewport: phone });
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  const fightArgs = ['--hero', '1', '--opponent', '3', '--arena', '0', '--mode', 'versus']
                        .map(a => `arg=${encodeURIComponent(a)}`).join('&');
  await page.goto(`${base}?${fightArgs}`);
  await waitFor(page, () => typeof Module !== 'undefined' && Module.firstFrameAt !== undefined);
  const firstFrameMs = await page.evaluate(() => Module.firstFrameAt);
  const runtimeMs = await page.evaluate(() => Module.runtimeReadyAt);
  const gameStartMs = await page.evaluate(() => Module.gameStartMs);
  check('the page loads and draws its first frame', true,
        `${Math.round(firstFrameMs)} ms after navigation start; the module was ready at ${Math.round(runtimeMs)} ms, the game's start took ${Math.round(gameStartMs)} ms`);
  // The fight's opening banners take about two seconds.
  // The fight's opening banners end before the clock starts to run.
  check('the fight starts', await waitUntil(page, 'expect Time.frameCount > 150'));
  if (screenshotPath) await page.screenshot({ path: screenshotPath });

  const cdp = await page.createCDPSession();
  const startX = await read(page, 'tag:Player/Transform.x');
  const startY = await read(page, 'tag:Player/Transform.y');
  // Finger 1 drags on the left half up and to the right.
  await touches(cdp, 'touchStart', [{ id: 1, x: 170, y: 580 }]);
  for (let i = 1; i <= 6; i++) {
    await touches(cdp, 'touchMove', [{ id: 1, x: 170 + i * 15, y: 580 - i * 12 }]);
    await new Promise(r => setTimeout(r, 30));
  }
  await new Promise(r => setTimeout(r, 900));
  const movedX = await read(page, 'tag:Player/Transform.x');
  const movedY = await read(page, 'tag:Player/Transform.y');
  check('a touch drag on the left flies the hero', movedX > startX + 2 && movedY > startY + 1,
        `from (${startX.toFixed(1)}, ${startY.toFixed(1)}) to (${movedX.toFixed(1)}, ${movedY.toFixed(1)})`);

  // Finger 2 on the fist button while finger 1 still holds the joystick.
  await touches(cdp, 'touchStart', [{ id: 1, x: 260, y: 508 }, { id: 2, x: 1170, y: 610 }]);
  check('a second finger on the fist button strikes while the first steers',
        await waitUntil(page, 'expect tag:Player/attack.attackmove >= 1', 3000));
  await touches(cdp, 'touchMove', [{ id: 1, x: 260, y: 508 }]);
  await new Promise(r => setTimeout(r, 1200));
  const laterX = await read(page, 'tag:Player/Transform.x');
  const laterY = await read(page, 'tag:Player/Transform.y');
  check('...and the first finger still steers', Math.hypot(laterX - movedX, laterY - movedY) > 1,
        `now at (${laterX.toFixed(1)}, ${laterY.toFixed(1)})`);
  await touches(cdp, 'touchEnd', []);

  const fps = await framesPerSecond(page, 3000);
  // A figure to read, not a limit: the speed of a test machine says nothing of a phone's.
  check('the fight keeps drawing', fps > 0, `${fps.toFixed(1)} frames per second`);
  check('no script errors on the page', errors.length === 0, errors.join('; '));
  await page.close();

  // --- The save: a first launch writes it; after a reload the game is no longer new.
  const context = await browser.createBrowserContext();
  const first = await context.newPage();
  await first.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile', viewport: phone });
  await first.goto(base);
  await waitFor(first, () => typeof Module !== 'undefined' && Module.firstFrameAt !== undefined);
  // The first launch plays the tutorial and then stores that it has been played.
  await waitUntil(first, 'expect GameManager.instance.PlayingForfirstTime_M == false', 30000);
  await waitFor(first, () => Module.persistedAt !== undefined, 10000).catch(() => {});
  check('a first launch keeps its save in the browser', await first.evaluate(() => Module.persistedAt !== undefined));
  await first.reload();
  await waitFor(first, () => typeof Module !== 'undefined' && Module.firstFrameAt !== undefined);
  // The save sits beside the data folder ("/persist/aloft" + "Data.dat").
  check('after a reload the save file is read back from browser storage',
        await first.evaluate(() => { try { return FS.stat('/persist/aloftData.dat').size > 0; } catch (e) { return false; } }));
  check('...and the game knows it is not new',
        await expectIn(first, 'expect GameManager.instance.PlayingForfirstTime_M == false'));
  await context.close();
} finally {
  await browser.close();
  server.close();
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
