#!/usr/bin/env node
// Figures of the web build in headless Chromium (software GL): the time from opening the page to its first
// drawn frame over several fresh tabs, and the frame's work once a second during a level (the page's
// "?fps=1" lines), with the compressed download of the page as the title server sends it.
//   node tests/web/measure.js BASE_URL [RUNS]      (a title server serving the web build at BASE_URL/play/)
'use strict';
const { chromium } = require('playwright-core');
const base = process.argv[2];
const runs = Number(process.argv[3] || 5);
const stats = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return `median ${s[Math.floor(s.length / 2)].toFixed(1)}, min ${s[0].toFixed(1)}, max ${s[s.length - 1].toFixed(1)} (n=${s.length})`;
};
(async () => {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                          args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'] });
  const firstFrames = [];
  let transferred = null;
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.6,
                                               isMobile: true, hasTouch: true });
    const page = await context.newPage();
    const sizes = {};
    page.on('response', async (r) => {
      const name = r.url().split('/').pop() || 'index.html';
      const length = Number((await r.allHeaders())['content-length'] || 0);
      sizes[name] = { bytes: length, encoding: (await r.allHeaders())['content-encoding'] || 'identity' };
    });
    await page.goto(`${base}/play/?fps=1`);
    await page.waitForFunction(() => self.wrFirstFrameAt, null, { timeout: 60000, polling: 50 });
    firstFrames.push(await page.evaluate(() => self.wrFirstFrameAt));
    if (i === 0) transferred = sizes;
    if (i < runs - 1) await context.close();
    else {
      // Frame work in the level scene, under the menu and while the level runs (the page plays itself
      // once the panels are gone; the lines come whatever it shows).
      const work = [];
      page.on('console', (m) => {
        const match = m.text().match(/^fps ([\d.]+) \(frame work ([\d.]+) ms/);
        if (match) work.push([Number(match[1]), Number(match[2])]);
      });
      await page.waitForTimeout(15000);
      console.log(`frame work per frame (ms, one figure a second): ${stats(work.map((w) => w[1]))}`);
      console.log(`frames per second: ${stats(work.map((w) => w[0]))}`);
    }
  }
  console.log(`first drawn frame after opening the page (ms): ${stats(firstFrames)}`);
  console.log('download (as sent, Content-Length):', JSON.stringify(transferred));
  await browser.close();
})();
