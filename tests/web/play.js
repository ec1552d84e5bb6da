#!/usr/bin/env node
// The web build in a real browser: a title server serves build/wasm/web at /play/, Debian's Chromium
// (headless, through playwright-core) opens it as a phone (touch, 412x915 CSS pixels at a pixel ratio
// of 2.6) and a finger plays the first level: tap to play (and through the first-run panels), drag to
// steer, up to the level-complete page. The point balance is then asked from the server as the page's
// player, the tab is reloaded and must come back at the next level (the save kept on IndexedDB).
// Then scenario scripts run in the page (?script=NAME&seed=N) and must print the same JSON lines as the
// desktop program with the same seed.
//
//   node tests/web/play.js --server BIN --game BIN --web DIR --out DIR [--scenario NAME]...
// Exit 0 passed, 1 failed, 77 skipped (no web build, no browser or no playwright-core; the reason is printed).
'use strict';
const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const args = { scenario: [] };
for (let i = 2; i < process.argv.length; i += 2) {
  const key = process.argv[i].replace(/^--/, '');
  if (key === 'scenario') args.scenario.push(process.argv[i + 1]);
  else args[key] = process.argv[i + 1];
}
const chromiumPath = '/usr/bin/chromium';

function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(77);
}
if (!args.web || !fs.existsSync(path.join(args.web, 'index.html')))
  skip(`no web build at ${args.web} (cmake --preset wasm && cmake --build --preset wasm)`);
if (!fs.existsSync(chromiumPath)) skip(`no browser at ${chromiumPath} (scripts/install-deps.sh)`);
let chromium;
try {
  ({ chromium } = require('playwright-core'));
} catch (e) {
  skip('playwright-core is not installed (scripts/install-deps.sh runs npm ci in tests/web)');
}

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures.push(what);
  return ok;
}

// The title server on a free loopback port, with its store in a fresh folder.
function startServer(dataDir) {
  return new Promise((resolve, reject) => {
    const child = spawn(args.server, ['--port', '0', '--db', path.join(dataDir, 'title.db'), '--web', args.web, '--quiet'],
                        { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    const timer = setTimeout(() => reject(new Error('the title server did not start within 10 s')), 10000);
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/listening on (\S+)/);
      if (m) {
        clearTimeout(timer);
        resolve({ child, base: `http://${m[1]}` });
      }
    });
    child.on('exit', (code) => reject(new Error(`the title server ended (${code})`)));
  });
}

async function post(base, api, body, ticket) {
  const headers = { 'Content-Type': 'application/json' };
  if (ticket) headers['X-Authorization'] = ticket;
  const res = await fetch(`${base}/Client/${api}`, { method: 'POST', headers, body: JSON.stringify(body),
                                                     signal: AbortSignal.timeout(5000) });
  return res.json();
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function openPhone(browser) {
  const context = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.6,
                                             isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => { if (e.message !== 'unwind') lines.push(`pageerror: ${e.message}`); });
  return { context, page, lines };
}

// The game's answers through the page's hooks (see app/WebMain.cpp), in CSS pixels of the page.
async function call(page, fn, arg) {
  return page.evaluate(([fn, arg]) => {
    if (!self.Module || !Module.ccall || !Module.calledRun) return null;
    const text = arg === undefined ? Module.ccall(fn, 'string', [], []) : Module.ccall(fn, 'string', ['string'], [arg]);
    const value = JSON.parse(text);
    if (value && value.x !== undefined) {
      const c = Module.canvas, r = c.getBoundingClientRect();
      value.x = r.left + value.x * r.width / c.width;
      value.y = r.top + (c.height - value.y) * r.height / c.height;
    }
    return value;
  }, [fn, arg]);
}

async function waitFor(what, fn, ms) {
  const until = Date.now() + ms;
  for (;;) {
    const value = await fn();
    if (value) return value;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// Plays the level by touch until its complete page shows. A drag holds the floating joystick: the finger
// goes down below the middle of the screen and moves sideways towards the food ahead of the snake.
async function playLevel(page, cdp) {
  const until = Date.now() + 120000;
  let lastTap = 0, finger = null, taps = 0;
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
                                         { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  while (Date.now() < until) {
    const s = await call(page, 'wr_level_state');
    if (process.env.WRIGGLO_WEB_TRACE) console.log(JSON.stringify(s));
    if (s && s.complete) {
      if (finger) await touch('touchEnd');
      return { state: s, taps };
    }
    if (s && s.failed) throw new Error('the level was lost');
    const idle = !s || !s.started || s.help;
    if (idle) {
      if (finger) { await touch('touchEnd'); finger = null; }
      if (Date.now() - lastTap > 1200) {
        const target = s && s.help ? 'Canvas/Help/Card/GotIt' : 'Canvas/MainMenu/PlayButton';
        const p = await call(page, 'wr_tap_point', target);
        if (process.env.WRIGGLO_WEB_TRACE) console.log('tap', JSON.stringify(p));
        if (p) {
          await page.touchscreen.tap(p.x, p.y);
          // A name field: typed on the keyboard, as a player would after tapping it.
          if (p.field) await sleep(200), await page.keyboard.type('WebPlayer', { delay: 30 });
          taps++;
          lastTap = Date.now();
        }
      }
    } else if (s.headX !== undefined) {
      const dx = s.targetX - s.headX;
      const input = Math.abs(dx) < 0.15 ? 0 : Math.max(-1, Math.min(1, dx * 0.6));
      const x0 = 206, y0 = 700;
      if (!finger) { await touch('touchStart', x0, y0); finger = true; }
      await touch('touchMove', x0 + input * 50, y0);
    }
    await sleep(50);
  }
  throw new Error('the level was not won within 120 s');
}

// Taps the button at `path`, first tapping away whatever panel lies over it (and typing a name a panel
// asks for). Resolves when the button itself has been tapped.
async function tapThrough(page, path, ms) {
  const until = Date.now() + ms;
  while (Date.now() < until) {
    const p = await call(page, 'wr_tap_point', path);
    if (p) {
      await page.touchscreen.tap(p.x, p.y);
      if (p.field) await sleep(200), await page.keyboard.type('WebPlayer', { delay: 30 });
      if (p.path === path) return true;
    }
    await sleep(700);
  }
  throw new Error(`could not tap ${path} within ${ms} ms`);
}

async function scenarioInPage(browser, base, name, seed) {
  const { context, page, lines } = await openPhone(browser);
  await page.goto(`${base}/play/?script=${encodeURIComponent(name)}&seed=${seed}`);
  await waitFor(`the end of scenario ${name} in the page`, () => lines.some((l) => l.startsWith('scenario exit')), 120000);
  await context.close();
  return results(lines);
}

// The lines a scenario's steps print (snapshots, checks, its end), without the log lines between them:
// those name the title server's address and port, which differ from one run to the next on any machine.
function results(lines) {
  return lines.filter((l) => l.startsWith('{') && !l.startsWith('{"kind":"log"'));
}

function scenarioOnDesktop(name, seed, dataDir) {
  const r = spawnSync(args.game, ['--headless', '--script', path.join(__dirname, '../../assets/scenarios', name),
                                  '--seed', String(seed), '--data-dir', dataDir],
                      { encoding: 'utf8', timeout: 120000, env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
  return results(r.stdout.split('\n'));
}

(async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'wrigglo-web-'));
  const out = args.out || work;
  fs.mkdirSync(out, { recursive: true });
  const { child, base } = await startServer(work);
  const browser = await chromium.launch({ executablePath: chromiumPath, headless: true,
                                          args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'] });
  try {
    const { page, lines } = await openPhone(browser);
    const cdp = await page.context().newCDPSession(page);
    const opened = Date.now();
    await page.goto(`${base}/play/?fps=1`);
    const firstFrame = await waitFor('the first frame', () => page.evaluate(() => self.wrFirstFrameAt), 60000);
    console.log(`first frame ${Math.round(firstFrame)} ms after navigation start (${Date.now() - opened} ms wall)`);
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(Math.abs(canvas[0] - 412 * 2.6) <= 2 && Math.abs(canvas[1] - 915 * 2.6) <= 2,
          `the canvas fills the phone's screen at its pixel ratio (${canvas.join('x')})`);

    const start = await waitFor('the level scene', async () => {
      const s = await call(page, 'wr_level_state');
      return s && s.scene === 1 && s.level > 0 ? s : null;
    }, 60000);
    const playFrom = lines.length;
    const { state, taps } = await playLevel(page, cdp);
    // The page's frame figures while the level ran (one line a second from "?fps=1").
    const frames = lines.slice(playFrom).map((l) => l.match(/^fps ([\d.]+) \(frame work ([\d.]+) ms/)).filter(Boolean);
    if (frames.length) {
      const ms = frames.map((m) => Number(m[2])).sort((a, b) => a - b), fps = frames.map((m) => Number(m[1])).sort((a, b) => a - b);
      console.log(`in the level: frame work median ${ms[ms.length >> 1]} ms (min ${ms[0]}, max ${ms[ms.length - 1]}), ` +
                  `fps median ${fps[fps.length >> 1]} (min ${fps[0]}, max ${fps[fps.length - 1]}), ${frames.length} s`);
    }
    check(state.complete, `level ${start.level} won by touch (${taps} taps, then a drag)`);
    // Panels still over the page (a name to choose) are answered first; then the page as it stays.
    const nextPath = 'Canvas/LevelComplete/Panel/NextButton';
    await waitFor('a free NEXT button', async () => {
      const p = await call(page, 'wr_tap_point', nextPath);
      if (p && p.path === nextPath) return true;
      if (p) {
        await page.touchscreen.tap(p.x, p.y);
        if (p.field) await sleep(200), await page.keyboard.type('WebPlayer', { delay: 30 });
      }
      await sleep(700);
      return false;
    }, 20000);
    await sleep(1000);
    await page.screenshot({ path: path.join(out, 'web_level_complete.png') });
    check(lines.some((l) => l.includes('Successfully logged in')), 'the page logged in to the title server that served it');

    // The player's points, asked from the server as that player (the page's device id is its login).
    const deviceId = (await page.evaluate(() => FS.readFile('/data/device_id', { encoding: 'utf8' }))).trim();
    const login = await post(base, 'LoginWithCustomID', { TitleId: 'W3D01', CustomId: deviceId, CreateAccount: false });
    const ticket = login.data && login.data.SessionTicket;
    check(!!ticket, 'the server knows the page\'s player');
    const points = await post(base, 'ExecuteCloudScript', { FunctionName: 'getPoints' }, ticket);
    const balance = points.data && points.data.FunctionResult;
    check(balance !== undefined && balance !== null, `the server answers the player's point balance (${JSON.stringify(balance)})`);

    // NEXT on the complete page, as a player goes on; the next level shows.
    await tapThrough(page, nextPath, 20000);
    const moved = await waitFor('the next level', async () => {
      const s = await call(page, 'wr_level_state');
      return s && s.scene === 1 && s.level === start.level + 1 ? s : null;
    }, 30000);
    check(!!moved, `NEXT leads to level ${start.level + 1}`);
    // The save survives a reload: the page comes back at the level it was left at.
    // The page's own copy of its data folder to IndexedDB (after the frame of the writes) must hold them all.
    const stored = await waitFor('the save on IndexedDB', async () => {
      const st = await call(page, 'wr_storage_state');
      return st && st.committed > 0 && st.persisted === st.committed ? st : null;
    }, 10000);
    console.log(`preference writes committed ${stored.committed}, all of them on IndexedDB`);
    await page.reload();
    const again = await waitFor('the level scene after the reload', async () => {
      const s = await call(page, 'wr_level_state');
      return s && s.scene === 1 && s.level > 0 ? s : null;
    }, 60000);
    check(again.level === start.level + 1, `after the reload the saved level is ${again.level} (won ${start.level})`);
    const deviceAgain = (await page.evaluate(() => FS.readFile('/data/device_id', { encoding: 'utf8' }))).trim();
    check(deviceAgain === deviceId, 'the same player after the reload');

    for (const name of args.scenario) {
      const desktop = scenarioOnDesktop(name, 7, path.join(work, `desktop-${name}`));
      const inPage = await scenarioInPage(browser, base, name, 7);
      const same = desktop.length > 0 && JSON.stringify(desktop) === JSON.stringify(inPage);
      if (!same) {
        const at = desktop.findIndex((l, i) => l !== inPage[i]);
        console.log(`  desktop[${at}]: ${desktop[at]}\n  browser[${at}]: ${inPage[at]}`);
      }
      check(same, `scenario ${name}: the same ${desktop.length} JSON lines in the browser as on the desktop`);
    }
  } catch (e) {
    check(false, process.env.WRIGGLO_WEB_TRACE ? e.stack : e.message);
  } finally {
    await browser.close();
    child.kill('SIGTERM');
  }
  console.log(failures.length ? `${failures.length} check(s) failed` : 'all checks passed');
  process.exit(failures.length ? 1 : 0);
})();
