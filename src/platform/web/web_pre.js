// SPDX-License-Identifier: MIT
// The browser side of the web platform, run before the game starts: the player's files in IndexedDB,
// the page's events turned into calls into the game, the canvas, and Web Audio. The page
// (web/page.js) sets Module.canvas and may set Module.onNotice, Module.onEnded,
// Module.toggleFullscreen and Module.onStorageError.
Module.quorvik = (function () {
  // Where PersistentFiles::DefaultFolder looks in the browser's file system ($HOME is /home/web_user).
  const userDir = '/home/web_user/.local/share/quorvik';
  const q = {userDir: userDir, dirty: false, ended: null, audio: null};

  function mountUserFolder() {
    FS.mkdirTree(userDir);
    FS.mount(IDBFS, {}, userDir);
    addRunDependency('quorvik-user-folder');
    FS.syncfs(true, function (error) {
      if (error) report('cannot read the saved games from the browser: ' + error);
      watchWrites();
      removeRunDependency('quorvik-user-folder');
    });
  }

  // Every stored file is finished by a rename over the old one (or a removal): that is when the
  // folder must go to IndexedDB.
  function watchWrites() {
    for (const name of ['rename', 'unlink', 'rmdir', 'writeFile']) {
      const original = FS[name];
      FS[name] = function (path) {
        const result = original.apply(FS, arguments);
        const target = name === 'rename' ? arguments[1] : path;
        if (String(target).startsWith(userDir + '/')) q.dirty = true;
        return result;
      };
    }
  }

  function report(message) {
    console.error('quorvik: ' + message);
    if (Module.onStorageError) Module.onStorageError(message);
  }

  // Sends what was written to IndexedDB; `done` runs once it is there (or failed, said to the player).
  q.sync = function (done) {
    q.dirty = false;
    FS.syncfs(false, function (error) {
      if (error) report('the browser did not keep the saved files: ' + error);
      if (done) done(!error);
    });
  };

  // The area of the page the frame is shown in, in device pixels.
  q.area = function () {
    const stage = Module.canvas.parentElement;
    const ratio = window.devicePixelRatio || 1;
    return {width: Math.floor(stage.clientWidth * ratio), height: Math.floor(stage.clientHeight * ratio)};
  };

  // Shown pixel for pixel where the frame fits the stage, else at the largest whole multiple that fits
  // (or smaller than itself, smoothly never: the canvas is drawn pixelated).
  q.layout = function () {
    const canvas = Module.canvas;
    const area = q.area();
    if (!canvas.width || !canvas.height || !area.width || !area.height) return;
    const fit = Math.min(area.width / canvas.width, area.height / canvas.height);
    const scale = fit >= 0.98 ? Math.max(1, Math.floor(fit + 0.02)) : fit;
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = (canvas.width * scale) / ratio + 'px';
    canvas.style.height = (canvas.height * scale) / ratio + 'px';
  };

  function draw(pixels, width, height) {
    const canvas = Module.canvas;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      q.context = null;
    }
    if (!q.context) q.context = canvas.getContext('2d', {alpha: false});
    q.context.putImageData(new ImageData(pixels, width, height), 0, 0);
    q.layout();
  }

  // Answers true when the frame waits for the files written during it to reach IndexedDB; the game's
  // main loop is paused meanwhile and resumed when they are there.
  q.present = function (pointer, width, height) {
    const size = width * height * 4;
    if (!q.dirty) {
      draw(new Uint8ClampedArray(HEAPU8.buffer, pointer, size), width, height);
      return false;
    }
    const held = new Uint8ClampedArray(HEAPU8.slice(pointer, pointer + size).buffer);
    q.sync(function () {
      draw(held, width, height);
      Module._quorvik_web_resume();
    });
    return true;
  };

  q.toggleFullscreen = function () {
    if (Module.toggleFullscreen) Module.toggleFullscreen();
  };
  q.notify = function (message) {
    if (Module.onNotice) Module.onNotice(message);
  };
  q.ended = function (code, timing) {
    if (q.dirty) q.sync();
    if (Module.onEnded) Module.onEnded(code, timing);
  };

  // The first four gamepads, four numbers each: connected, buttons pressed (one bit each), and the left
  // stick's x and y in thousandths.
  q.gamepads = function (out, most) {
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    const count = Math.min(pads.length, most);
    for (let p = 0; p < count; ++p) {
      const pad = pads[p];
      const at = (out >> 2) + p * 4;
      HEAP32[at] = pad && pad.connected ? 1 : 0;
      let buttons = 0;
      if (pad) pad.buttons.forEach(function (b, i) { if (i < 16 && b.pressed) buttons |= 1 << i; });
      HEAP32[at + 1] = buttons;
      HEAP32[at + 2] = pad && pad.axes.length > 0 ? Math.round(pad.axes[0] * 1000) : 0;
      HEAP32[at + 3] = pad && pad.axes.length > 1 ? Math.round(pad.axes[1] * 1000) : 0;
    }
    return count;
  };

  // Browsers let sound start only after the player's first gesture; the mixer is then pulled by a
  // script processor on the page's own thread, which needs no cross-origin isolation.
  // A gesture made while the game is still loading counts once the mixer is there.
  let gestured = false;
  q.attachAudio = function (rate, channels) {
    q.audio = {rate: rate, channels: channels};
    if (gestured) startAudio();
  };
  function startAudio() {
    gestured = true;
    if (!q.audio || q.audio.context) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const frames = 2048;
    const context = new Context({sampleRate: q.audio.rate});
    const node = context.createScriptProcessor(frames, 0, 2);
    const buffer = _malloc(frames * q.audio.channels * 4);
    node.onaudioprocess = function (event) {
      const output = event.outputBuffer;
      const n = output.length;
      Module._quorvik_web_audio(buffer, n);
      const mixed = HEAPF32.subarray(buffer >> 2, (buffer >> 2) + n * q.audio.channels);
      for (let c = 0; c < output.numberOfChannels; ++c) {
        const channel = output.getChannelData(c);
        const from = Math.min(c, q.audio.channels - 1);
        for (let i = 0; i < n; ++i) channel[i] = mixed[i * q.audio.channels + from];
      }
    };
    node.connect(context.destination);
    q.audio.context = context;
    context.resume();
  }

  // Positions in the frame's own pixels, whatever size the canvas is shown at.
  function framePoint(event) {
    const canvas = Module.canvas;
    const rect = canvas.getBoundingClientRect();
    if (!rect.width || !rect.height) return null;
    return {x: ((event.clientX - rect.left) * canvas.width) / rect.width,
            y: ((event.clientY - rect.top) * canvas.height) / rect.height};
  }
  const pointerKinds = {pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3, pointerleave: 3};
  function onPointer(event) {
    if (event.type === 'pointerdown') {
      startAudio();
      if (event.button !== 0) return;
      Module.canvas.setPointerCapture(event.pointerId);  // a release away from the canvas still counts
    }
    if (event.type === 'pointerup' && event.button !== 0) return;
    const point = framePoint(event) || {x: -1, y: -1};
    Module._quorvik_web_pointer(pointerKinds[event.type], point.x, point.y);
    // A lifted finger hovers nothing.
    if (event.type === 'pointerup' && event.pointerType === 'touch') Module._quorvik_web_pointer(3, 0, 0);
    event.preventDefault();
  }
  function onKey(event) {
    if (event.type === 'keydown') startAudio();
    const used = ccall('quorvik_web_key', 'number', ['number', 'number', 'number', 'string', 'string'],
                       [event.type === 'keydown' ? 1 : 0, event.repeat ? 1 : 0, event.altKey ? 1 : 0,
                        event.code || '', event.key || '']);
    if (used) event.preventDefault();
  }
  function listen() {
    const canvas = Module.canvas;
    canvas.style.touchAction = 'none';
    for (const type of Object.keys(pointerKinds)) canvas.addEventListener(type, onPointer);
    canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    window.addEventListener('keydown', onKey);
    window.addEventListener('keyup', onKey);
    window.addEventListener('resize', q.layout);
    // Anything written since the last frame goes to IndexedDB before the page is left.
    document.addEventListener('visibilitychange', function () { if (q.dirty) q.sync(); });
  }

  Module.preRun = [].concat(Module.preRun || [], [mountUserFolder, listen]);
  return q;
})();
