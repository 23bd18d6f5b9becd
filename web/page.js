// SPDX-License-Identifier: MIT
// The page around the game: the loading bar, fullscreen, and the player's files to download and upload.
// The address may carry a command line for the game, `?args=--seed%201%20--headless`, and a script to
// play, `&script=URL` (what the browser tests use).
(function () {
  const params = new URLSearchParams(location.search);
  const args = (params.get('args') || '').split(' ').filter(function (word) { return word !== ''; });
  const script = params.get('script');
  const scriptPath = '/script.txt';
  if (script) args.push('--script', scriptPath);
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const loadingText = document.getElementById('loading-text');
  const notice = document.getElementById('notice');
  let noticeTimer = 0;

  function say(message, seconds) {
    notice.textContent = message;
    clearTimeout(noticeTimer);
    if (seconds) noticeTimer = setTimeout(function () { notice.textContent = ''; }, seconds * 1000);
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    preRun: script ? [fetchScript] : [],
    // "Downloading data... (done/total)" while the packed data comes in.
    setStatus: function (text) {
      const parts = /\((\d+(\.\d+)?)\/(\d+)\)/.exec(text);
      if (parts) progress.value = Number(parts[1]) / Number(parts[3]);
      if (text) loadingText.textContent = text.replace(/\s*\(.*\)/, '');
    },
    onRuntimeInitialized: function () {
      loading.hidden = true;
      window.quorvikStarted = performance.now();
    },
    onNotice: function (message) { say(message, 6); },
    onStorageError: function (message) { say(message, 0); },
    onEnded: function (code, timing) {
      window.quorvikEnded = {code: code, frames: timing.frames, frameMilliseconds: timing.milliseconds,
                             longestFrameMilliseconds: timing.longest};
      say('The game has ended. Reload the page to play again.', 0);
    },
    toggleFullscreen: toggleFullscreen,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
  };

  function fetchScript() {
    Module.addRunDependency('script');
    fetch(script).then(function (response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.text();
    }).then(function (text) {
      Module.FS.writeFile(scriptPath, text);
    }).catch(function (error) {
      say('cannot read the script ' + script + ': ' + error, 0);
    }).finally(function () { Module.removeRunDependency('script'); });
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
  }
  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
  document.addEventListener('fullscreenchange', function () { Module.canvas.focus(); });

  // Saved games, the bestiary and the preferences: every file of the game's folder but half-written ones.
  const panel = document.getElementById('saves-panel');
  const list = document.getElementById('saves-list');
  const safeName = /^[A-Za-z0-9_][A-Za-z0-9_.-]*$/;
  function storedFiles() {
    const dir = Module.quorvik.userDir;
    return Module.FS.readdir(dir).filter(function (name) {
      return safeName.test(name) && name.indexOf('.tmp') < 0 && Module.FS.isFile(Module.FS.stat(dir + '/' + name).mode);
    });
  }
  function showSaves() {
    list.textContent = '';
    const files = Module.FS ? storedFiles() : [];
    if (!files.length) list.textContent = 'Nothing saved yet.';
    for (const name of files) {
      const bytes = Module.FS.readFile(Module.quorvik.userDir + '/' + name);
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
      link.download = name;
      link.textContent = name + ' (' + bytes.length + ' bytes)';
      const item = document.createElement('li');
      item.appendChild(link);
      list.appendChild(item);
    }
    panel.hidden = false;
  }
  document.getElementById('saves').addEventListener('click', function () {
    if (panel.hidden) showSaves(); else panel.hidden = true;
  });
  document.getElementById('saves-close').addEventListener('click', function () { panel.hidden = true; });

  function readFile(file) {
    return new Promise(function (resolve, reject) {
      const reader = new FileReader();
      reader.onload = function () { resolve(new Uint8Array(reader.result)); };
      reader.onerror = function () { reject(reader.error); };
      reader.readAsArrayBuffer(file);
    });
  }
  document.getElementById('upload').addEventListener('change', function (event) {
    const files = Array.from(event.target.files).filter(function (file) { return safeName.test(file.name); });
    if (!files.length) return say('Those files cannot be the game\'s: their names are not its own.', 8);
    if (!confirm('Put ' + files.map(function (f) { return f.name; }).join(', ') +
                 ' in place of the stored files of the same names and start the game again?')) return;
    Promise.all(files.map(readFile)).then(function (contents) {
      contents.forEach(function (bytes, i) {
        Module.FS.writeFile(Module.quorvik.userDir + '/' + files[i].name, bytes);
      });
      Module.quorvik.sync(function (ok) { if (ok) location.reload(); });
    }).catch(function (error) { say('cannot read the file: ' + error, 0); });
  });
})();
