// SPDX-License-Identifier: MIT
// The browser build in headless Chromium: the page loads, the title appears, scripted presses draw
// the very frames the native headless build draws, the keyboard, pointer, touch and gamepad reach
// the game, and a save made in the browser survives a reload and loads in the native game.
//
// node --test browser_test.mjs, with QUORVIK_WEB (the web build folder), QUORVIK_NATIVE (the native
// program), QUORVIK_DATA (the data folder) and QUORVIK_WEB_OUT (where screenshots go).
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {serve} from './static_server.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const webDir = process.env.QUORVIK_WEB;
const native = process.env.QUORVIK_NATIVE;
const dataDir = process.env.QUORVIK_DATA;
const outDir = process.env.QUORVIK_WEB_OUT || fs.mkdtempSync('/tmp/quorvik-web-');
const chromium = process.env.QUORVIK_CHROMIUM || '/usr/bin/chromium';
const seed = 7;

let server, browser, origin;

before(async () => {
  for (const [name, value] of Object.entries({QUORVIK_WEB: webDir, QUORVIK_NATIVE: native, QUORVIK_DATA: dataDir}))
    assert.ok(value && fs.existsSync(value), `${name} must name an existing path, not '${value}'`);
  fs.mkdirSync(outDir, {recursive: true});
  server = await serve({'/': webDir, '/fixtures/': path.join(here, 'fixtures'), '/out/': outDir});
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

function launch(profile) {
  const args = ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio'];
  return puppeteer.launch({executablePath: chromium, headless: true, args, userDataDir: profile});
}

// A page of its own browser context, so that its IndexedDB starts empty, unless `context` is given.
async function openPage(context, size = {width: 600, height: 1100}) {
  const page = await (context || (await browser.createBrowserContext())).newPage();
  await page.setViewport(size);
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' && !/favicon/.test(message.location().url || '')) page.errors.push(message.text());
  });
  return page;
}

function url(args, script) {
  const query = new URLSearchParams({args: args.join(' ')});
  if (script) query.set('script', `/fixtures/${script}`);
  return `${origin}/index.html?${query}`;
}

// Plays a script headless in the page to its end; the files it writes stay in the page's file system.
async function playInBrowser(page, args, script) {
  await page.goto(url(['--headless', '--seed', String(seed), ...args], script));
  await page.waitForFunction(() => window.quorvikEnded, {timeout: 180000});
  assert.deepEqual(page.errors, []);
  assert.equal(await page.evaluate(() => window.quorvikEnded.code), 0);
}

// The same script on the native program, in a folder of its own, where its screenshots land.
function playNatively(args, script, name, userDir) {
  const cwd = path.join(outDir, 'native', name);
  fs.mkdirSync(cwd, {recursive: true});
  const run = spawnSync(native, ['--data', dataDir, '--headless', '--seed', String(seed),
                                 '--user-dir', userDir || path.join(cwd, 'user'), ...args,
                                 '--script', path.join(here, 'fixtures', script)],
                        {cwd, encoding: 'utf8', timeout: 600000});
  assert.equal(run.status, 0, `native run of ${script} failed: ${run.stderr}`);
  return cwd;
}

function readBrowserFile(page, file) {
  return page.evaluate((f) => Array.from(Module.FS.readFile(f)), file).then((bytes) => Buffer.from(bytes));
}

async function browserDump(page, file) {
  return JSON.parse((await readBrowserFile(page, '/' + file)).toString('utf8'));
}

// Keeps the browser's picture beside the native one, and compares them pixel for pixel (decoded, since
// the two builds' PNG encoders differ): the number of pixels that differ, and the size of each.
async function compareScreenshot(page, name, nativeDir) {
  const mine = await readBrowserFile(page, '/' + name);
  fs.writeFileSync(path.join(outDir, 'browser-' + name), mine);
  const nativeUrl = `/out/${path.relative(outDir, path.join(nativeDir, name))}`;
  return page.evaluate(async (bytes, nativeUrl) => {
    async function pixels(blob) {
      const bitmap = await createImageBitmap(blob, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return {width: bitmap.width, height: bitmap.height, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data};
    }
    const a = await pixels(new Blob([new Uint8Array(bytes)]));
    const b = await pixels(await (await fetch(nativeUrl)).blob());
    let differ = 0;
    if (a.width === b.width && a.height === b.height)
      for (let i = 0; i < a.data.length; i += 4)
        if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] || a.data[i + 2] !== b.data[i + 2]) ++differ;
    return {browser: [a.width, a.height], native: [b.width, b.height], differ: differ};
  }, Array.from(mine), nativeUrl);
}

async function assertSameFrames(page, names, nativeDir) {
  for (const name of names) {
    const result = await compareScreenshot(page, name, nativeDir);
    assert.deepEqual(result.browser, result.native, `${name}: sizes differ`);
    assert.equal(result.differ, 0, `${name}: ${result.differ} pixels differ from the native frame`);
  }
}

// What the canvas shows now, as the PNG the page would download.
async function canvasScreenshot(page, name) {
  const data = await page.evaluate(() => Module.canvas.toDataURL('image/png'));
  fs.writeFileSync(path.join(outDir, name), Buffer.from(data.split(',')[1], 'base64'));
}

test('the page loads, fills the window and shows the title with its keypad', async () => {
  const page = await openPage();
  const started = Date.now();
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => Module.canvas.width > 0 && document.getElementById('loading').hidden,
                             {timeout: 120000});
  const shownMs = Date.now() - started;
  const layout = await page.evaluate(() => {
    const canvas = Module.canvas.getBoundingClientRect();
    const stage = document.getElementById('stage').getBoundingClientRect();
    return {canvas: [canvas.width, canvas.height], stage: [stage.width, stage.height],
            frame: [Module.canvas.width, Module.canvas.height], rendering: getComputedStyle(Module.canvas).imageRendering};
  });
  console.log(`# page load to the first frame of the title: ${shownMs} ms`);
  // The frame is drawn at the size it is shown, and fits the stage on its longer side.
  assert.ok(layout.canvas[0] <= layout.stage[0] + 0.5 && layout.canvas[1] <= layout.stage[1] + 0.5, JSON.stringify(layout));
  assert.ok(layout.canvas[0] >= layout.stage[0] - 2 || layout.canvas[1] >= layout.stage[1] - 2, JSON.stringify(layout));
  assert.equal(layout.rendering, 'pixelated');
  await page.screenshot({path: path.join(outDir, 'page-title.png')});
  // A window wider than tall lays the console out the other way.
  await page.setViewport({width: 1200, height: 700});
  await page.waitForFunction(() => Module.canvas.width > Module.canvas.height, {timeout: 10000});
  await page.screenshot({path: path.join(outDir, 'page-title-landscape.png')});
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the title is the frame the native build draws', async () => {
  const page = await openPage();
  await playInBrowser(page, [], 'title.txt');
  assert.equal((await browserDump(page, 'title.json')).view, 'TitleView');
  await assertSameFrames(page, ['title.png'], playNatively([], 'title.txt', 'title'));
  await page.close();
});

test('a walk in the town draws the frames the native build draws', async () => {
  const page = await openPage();
  await playInBrowser(page, ['--quick-start'], 'walk.txt');
  const nativeDir = playNatively(['--quick-start'], 'walk.txt', 'walk');
  const mine = await browserDump(page, 'walk.json');
  assert.deepEqual(mine, JSON.parse(fs.readFileSync(path.join(nativeDir, 'walk.json'), 'utf8')));
  assert.equal(mine.world.map, 'Town');
  await assertSameFrames(page, ['walk-1.png', 'walk-2.png'], nativeDir);
  // The canvas shows the frame the script last kept.
  await canvasScreenshot(page, 'canvas-walk.png');
  assert.deepEqual(fs.readFileSync(path.join(outDir, 'canvas-walk.png')).length > 0, true);
  await page.close();
});

test('a fight draws the frames the native build draws', async () => {
  const page = await openPage();
  const args = ['--quick-start', '--fight-chance', '1001'];
  await playInBrowser(page, args, 'fight.txt');
  const nativeDir = playNatively(args, 'fight.txt', 'fight');
  const mine = await browserDump(page, 'fight.json');
  assert.equal(mine.view, 'CombatView');
  assert.deepEqual(mine, JSON.parse(fs.readFileSync(path.join(nativeDir, 'fight.json'), 'utf8')));
  await assertSameFrames(page, ['fight-alert.png', 'fight-1.png', 'fight-2.png'], nativeDir);
  await page.close();
});

// Each way in presses the exploration keypad's top right button, Save, which asks before it saves.
const inputs = [
  ['the keypad', (page) => page.keyboard.press('Numpad9')],
  ['the digit row', (page) => page.keyboard.press('Digit9')],
  ['the mouse', (page, at) => page.mouse.click(at.x, at.y)],
  ['a touch', (page, at) => page.touchscreen.tap(at.x, at.y)],
  ['a gamepad', async (page) => {
    // Held for a few frames and let go: the keypad's buttons act on release.
    await page.evaluate(() => { window.fakePad.buttons[3].pressed = true; });
    await new Promise((resolve) => setTimeout(resolve, 200));
    await page.evaluate(() => { window.fakePad.buttons[3].pressed = false; });
  }],
];
for (const [name, press] of inputs) {
  test(`${name} presses a button of the keypad`, async () => {
    const page = await openPage();
    // A pad in the standard layout whose buttons the test sets; Y is the top right button.
    await page.evaluateOnNewDocument(() => {
      window.fakePad = {connected: true, axes: [0, 0], buttons: Array.from({length: 17}, () => ({pressed: false}))};
      navigator.getGamepads = () => [window.fakePad];
    });
    await page.goto(url(['--headless', '--seed', String(seed), '--quick-start'], 'input.txt'));
    await page.waitForFunction(() => Module.canvas.width > 0, {timeout: 120000});
    // Half a second into the game, well before the script's end: the console has settled.
    await page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const next = () => (++frames >= 30 ? resolve() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }));
    // Frame pixel (480, 700) is the middle of the Save button on the headless screen.
    const at = await page.evaluate(() => {
      const rect = Module.canvas.getBoundingClientRect();
      return {x: rect.left + (480 * rect.width) / Module.canvas.width, y: rect.top + (700 * rect.height) / Module.canvas.height};
    });
    await press(page, at);
    await page.waitForFunction(() => window.quorvikEnded, {timeout: 180000});
    const dump = await browserDump(page, 'input.json');
    assert.equal(dump.view, 'AlertView', name);
    assert.match(Object.values(dump.texts).join(' '), /save the game/);
    await page.close();
  });
}

test('a save made in the browser survives a reload, is the native file and loads natively', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  await playInBrowser(page, ['--quick-start'], 'save.txt');
  const userDir = await page.evaluate(() => Module.quorvik.userDir);
  const saved = await readBrowserFile(page, `${userDir}/vosk_1.sav`);
  // Reloaded, the page finds the save in IndexedDB: the title offers Load, and loading plays on.
  await playInBrowser(page, [], 'load.txt');
  const title = await browserDump(page, 'load-title.json');
  assert.ok(title.buttons.some((b) => b.label === 'Load'), JSON.stringify(title.buttons));
  assert.equal((await browserDump(page, 'load.json')).view, 'ExplorationView');
  assert.deepEqual(await readBrowserFile(page, `${userDir}/vosk_1.sav`), saved);
  // The same bytes as the desktop writes for the same game...
  const nativeDir = playNatively(['--quick-start'], 'save.txt', 'save');
  assert.deepEqual(fs.readFileSync(path.join(nativeDir, 'user', 'vosk_1.sav')), saved);
  // ...and the desktop game loads the browser's file.
  const loadUser = path.join(outDir, 'native', 'load-user');
  fs.mkdirSync(loadUser, {recursive: true});
  fs.writeFileSync(path.join(loadUser, 'vosk_1.sav'), saved);
  const loadDir = playNatively([], 'load.txt', 'load', loadUser);
  assert.equal(JSON.parse(fs.readFileSync(path.join(loadDir, 'load.json'), 'utf8')).view, 'ExplorationView');
  await context.close();
});

test('the title music starts with the first gesture and plays through Web Audio', async () => {
  const page = await openPage();
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => Module.canvas.width > 0, {timeout: 120000});
  assert.equal(await page.evaluate(() => Boolean(Module.quorvik.audio && Module.quorvik.audio.context)), false);
  // A click on the picture, away from the buttons, is the gesture.
  const box = await page.evaluate(() => {
    const rect = Module.canvas.getBoundingClientRect();
    return {x: rect.left + rect.width / 2, y: rect.top + rect.height / 4};
  });
  await page.mouse.click(box.x, box.y);
  await page.waitForFunction(() => Module.quorvik.audio.context && Module.quorvik.audio.context.state === 'running',
                             {timeout: 30000});
  // What the mixer hands the page over half a second: the fanfare, not silence.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const loudness = await page.evaluate(() => {
    const frames = 22050;
    const buffer = Module._malloc(frames * 2 * 4);
    Module._quorvik_web_audio(buffer, frames);
    let sum = 0;
    for (let i = 0; i < frames * 2; ++i) sum += Math.abs(Module.HEAPF32[(buffer >> 2) + i]);
    Module._free(buffer);
    return sum / (frames * 2);
  });
  assert.ok(loudness > 0.001, `the mixer gave ${loudness}`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the Saves panel downloads the stored files and uploads them back', async () => {
  const page = await openPage();
  await playInBrowser(page, ['--quick-start'], 'save.txt');
  const userDir = await page.evaluate(() => Module.quorvik.userDir);
  const saved = await readBrowserFile(page, `${userDir}/vosk_1.sav`);
  await page.click('#saves');
  const link = await page.waitForSelector('#saves-list a[download="vosk_1.sav"]');
  const downloaded = await link.evaluate(async (a) => Array.from(new Uint8Array(await (await fetch(a.href)).arrayBuffer())));
  assert.deepEqual(Buffer.from(downloaded), saved);
  await page.close();

  // A browser with nothing stored takes the file and, started again, loads it.
  const fresh = await openPage();
  fresh.on('dialog', (dialog) => dialog.accept());
  await playInBrowser(fresh, [], 'load.txt');
  assert.equal((await browserDump(fresh, 'load.json')).view, 'TitleView');
  const file = path.join(outDir, 'vosk_1.sav');
  fs.writeFileSync(file, saved);
  await fresh.click('#saves');
  const reloaded = fresh.waitForNavigation({timeout: 60000});
  await (await fresh.$('#upload')).uploadFile(file);
  await reloaded;
  await fresh.waitForFunction(() => window.quorvikEnded, {timeout: 180000});
  assert.equal((await browserDump(fresh, 'load.json')).view, 'ExplorationView');
  await fresh.close();
});
