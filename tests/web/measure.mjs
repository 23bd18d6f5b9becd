// SPDX-License-Identifier: MIT
// Figures of the browser build, not a test: node measure.mjs WEB_BUILD_FOLDER [NATIVE_PROGRAM DATA_FOLDER].
// Prints the time from page load to the title's first frame in headless Chromium, and what one frame of
// the quick start's town costs in the browser and (given a native program) in the native headless build.
import {spawnSync} from 'node:child_process';
import puppeteer from 'puppeteer-core';
import {serve} from './static_server.mjs';

const [webDir, native, dataDir] = process.argv.slice(2);
const frames = 600;
const server = await serve({'/': webDir});
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await puppeteer.launch({executablePath: process.env.QUORVIK_CHROMIUM || '/usr/bin/chromium',
                                        headless: true, args: ['--no-sandbox']});

const loads = [];
for (let k = 0; k < 5; ++k) {
  const page = await (await browser.createBrowserContext()).newPage();
  await page.setViewport({width: 600, height: 1000});
  await page.setCacheEnabled(false);  // every load fetches the program and its data anew
  const started = Date.now();
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => Module.canvas.width > 0, {timeout: 120000, polling: 'raf'});
  loads.push(Date.now() - started);
  await page.close();
}
loads.sort((a, b) => a - b);
console.log(`page load to the title's first frame: median ${loads[2]} ms (of ${loads.join(', ')})`);

const page = await (await browser.createBrowserContext()).newPage();
await page.goto(`${origin}/index.html?args=${encodeURIComponent(`--headless --seed 7 --quick-start --frames ${frames}`)}`);
await page.waitForFunction(() => window.quorvikEnded, {timeout: 300000});
const ended = await page.evaluate(() => window.quorvikEnded);
console.log(`browser: ${(ended.frameMilliseconds / ended.frames).toFixed(2)} ms a frame over ${ended.frames} frames, ` +
            `the longest ${ended.longestFrameMilliseconds.toFixed(0)} ms`);
await browser.close();
server.close();

if (native) {
  const time = (n) => {
    const started = process.hrtime.bigint();
    const run = spawnSync(native, ['--data', dataDir, '--headless', '--seed', '7', '--quick-start', '--frames', String(n),
                                   '--user-dir', '/tmp/quorvik-measure-user']);
    if (run.status !== 0) throw new Error(run.stderr.toString());
    return Number(process.hrtime.bigint() - started) / 1e6;
  };
  const one = Math.min(time(1), time(1)), many = Math.min(time(frames + 1), time(frames + 1));
  console.log(`native: ${((many - one) / frames).toFixed(2)} ms a frame (${frames} frames, start-up taken off)`);
}
