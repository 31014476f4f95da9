// The page around the game: checks for WebGL2, fetches the program and its
// font atlas with a progress bar, starts the program, keeps the game offline
// through the service worker, and offers the hooks the browser test uses
// (window.deskwork, below).
'use strict';
(() => {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const message = document.getElementById('message');

  function fail(text) {
    loading.hidden = false;
    loading.classList.add('failed');
    message.textContent = text;
  }

  // Only whether the browser knows WebGL2 at all: making the context blocks
  // the page until the browser's GPU side is up, and the program makes it
  // itself once its scene is built, so that the two start side by side. A
  // browser that knows WebGL2 but refuses a context (switched off) is told
  // the same by the program (Module.onNoWebGL2).
  const hasWebGL2 = () => typeof WebGL2RenderingContext === 'function';
  const kNoWebGL2 = 'Deskwork needs WebGL2, which this browser does not offer (or has switched off). ' +
                    'A current Chrome, Firefox, Safari or Edge has it.';

  // One game per origin: the tabs of an origin share its localStorage, and
  // two games in it would overwrite each other's progress. The tab that
  // holds the Web Lock "deskwork" plays; any other says so and starts
  // nothing, so it saves nothing, and starts once the lock comes free (the
  // other tab closed, after its last save). A browser without Web Locks
  // asks over a BroadcastChannel whether a game answers. Resolves once this
  // tab plays.
  const kGameLock = 'deskwork';
  // A reload's new page may ask for the lock a moment before the old page
  // has let it go: only a wait longer than that shows the panel.
  const kLockPatienceMs = 500;
  // How long the channel's question waits for an answer: a loaded tab
  // answers between two of its frames.
  const kAskMs = 1000;
  function openElsewhere(then) {
    loading.hidden = false;
    loading.classList.add('elsewhere');
    message.textContent = `Deskwork is already open in another tab of this browser. ${then}`;
  }
  function playHereAlone() {
    const keptForLife = () => new Promise(() => {});
    if (navigator.locks) {
      return new Promise((resolve) => {
        const panel = setTimeout(() => openElsewhere('It carries on here once that tab is closed.'), kLockPatienceMs);
        navigator.locks.request(kGameLock, () => {
          clearTimeout(panel);
          loading.classList.remove('elsewhere');
          message.textContent = 'Loading…';
          resolve();
          return keptForLife();
        });
      });
    }
    if (!('BroadcastChannel' in window)) return Promise.resolve();
    const channel = new BroadcastChannel(kGameLock);
    return new Promise((resolve) => {
      let answered = false;
      channel.onmessage = (event) => { answered ||= event.data === 'playing'; };
      channel.postMessage('who plays?');
      setTimeout(() => {
        if (answered) {
          channel.close();
          openElsewhere('Close it, then reload this page.');
          return;
        }
        channel.onmessage = (event) => { if (event.data === 'who plays?') channel.postMessage('playing'); };
        resolve();
      }, kAskMs);
    });
  }

  // A save the browser refuses (its storage is full, or switched off in a
  // private window) is told to the player once; the game plays on.
  const notice = document.getElementById('notice');
  const kNoticeMs = 10000;
  const notices = [];
  function showNotice(text) {
    notices.push(text);
    notice.firstElementChild.textContent = text;
    notice.hidden = false;
    setTimeout(() => { notice.hidden = true; }, kNoticeMs);
  }
  notice.addEventListener('pointerdown', () => { notice.hidden = true; });

  // A long press on the game is no call for a menu; elsewhere (the import dialog's paste) it is.
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  // Safari zooms the page on a pinch whatever touch-action says; on the game the pinch is the game's.
  canvas.addEventListener('gesturestart', (event) => event.preventDefault());

  // A gesture for the browser test, played one step a frame: each step
  // lists where the fingers touch (viewport CSS pixels, finger i at the i-th
  // point; fewer points lift the last fingers, an unchanged step rests
  // them). A step's touch events reach the canvas right after a frame of the
  // game, so the game sees exactly one step in each frame however fast or
  // slow the page draws: the camera reads a frame in which two fingers rest
  // as a pinch closing, so a pinch must not depend on the frame rate.
  let gesture = null;
  const touchOf = (point, identifier) => new Touch({
    identifier, target: canvas, clientX: point.x, clientY: point.y, pageX: point.x, pageY: point.y,
    screenX: point.x, screenY: point.y, radiusX: 8, radiusY: 8, force: 1,
  });
  function touchCanvas(before, after) {
    const down = after.map(touchOf);
    const send = (type, changed) => {
      if (changed.length === 0) return;
      canvas.dispatchEvent(new TouchEvent(type, {
        touches: down, targetTouches: down, changedTouches: changed, bubbles: true, cancelable: true,
      }));
    };
    const moved = (point, i) => i < before.length && (point.x !== before[i].x || point.y !== before[i].y);
    send('touchstart', down.filter((touch, i) => i >= before.length));
    send('touchmove', down.filter((touch, i) => moved(after[i], i)));
    send('touchend', before.slice(after.length).map((point, i) => touchOf(point, after.length + i)));
  }
  function stepGesture() {
    if (!gesture) return;
    if (gesture.next === gesture.steps.length) {
      const {resolve} = gesture;
      gesture = null;
      resolve();
      return;
    }
    const before = gesture.down;
    const after = gesture.steps[gesture.next++];
    gesture.down = after;
    // After the frame's script, before the next frame.
    queueMicrotask(() => touchCanvas(before, after));
  }

  // The hooks. frameTimes() are the last frames' own durations (input, game
  // frame, drawing) in milliseconds; locate() gives viewport CSS pixels, as
  // a touch or a click takes them; saveDocument() is the save's JSON text;
  // gesture(steps) plays a gesture (above) and resolves once the game has
  // seen its last step; notices() are the notices shown to the player so
  // far; playsHere resolves once this tab is the one that plays.
  let frames = 0;
  const recentFrames = [];
  const kRecentFrames = 300;
  let readyResolve, interactiveResolve;
  const times = {firstFrame: null, firstInteractive: null};
  const started = () => typeof Module.ccall === 'function' && Module.calledRun;
  window.deskwork = {
    ready: new Promise((resolve) => { readyResolve = resolve; }),
    interactive: new Promise((resolve) => { interactiveResolve = resolve; }),
    times,
    frames: () => frames,
    frameTimes: () => recentFrames.slice(),
    locate(name) {
      if (!started()) return null;
      const point = JSON.parse(Module.ccall('deskwork_locate', 'string', ['string'], [String(name)]));
      if (!point) return null;
      const box = canvas.getBoundingClientRect();
      return {x: box.left + point.x, y: box.top + point.y};
    },
    shownUi: () => (started() ? JSON.parse(Module.ccall('deskwork_shown_ui', 'string', [], [])) : []),
    saveDocument: () => (started() ? Module.ccall('deskwork_save_document', 'string', [], []) : '{}'),
    notices: () => notices.slice(),
    gesture(steps) {
      if (gesture) return Promise.reject(new Error('a gesture is already being played'));
      return new Promise((resolve) => { gesture = {steps, next: 0, down: [], resolve}; });
    },
  };

  const Module = window.Module = {
    onFrame(workMs, interactive) {
      frames += 1;
      stepGesture();
      recentFrames.push(workMs);
      if (recentFrames.length > kRecentFrames) recentFrames.shift();
      if (times.firstFrame === null) {
        times.firstFrame = performance.now();
        loading.hidden = true;
        readyResolve();
      }
      if (interactive && times.firstInteractive === null) {
        times.firstInteractive = performance.now();
        interactiveResolve();
      }
    },
    onFailure: fail,
    onNoWebGL2: () => fail(kNoWebGL2),
    onStorageRefused: () => showNotice("Progress can't be saved on this device"),
    exportSave,
    openImport,
    onAbort: () => fail('Deskwork stopped with an error; the browser console says why. Reload to try again.'),
  };

  // Carrying a save (the program's WebSaveTransfer). Export downloads the
  // document and puts it on the clipboard; the answer says which of the two
  // it started (1: the download, 2: the clipboard), since a copy finishes later.
  function exportSave(name, text) {
    let started = 0;
    try {
      const url = URL.createObjectURL(new Blob([text], {type: 'application/json'}));
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      started |= 1;
    } catch (error) {
      console.error(`The save was not downloaded: ${error}`);
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch((error) => console.warn(`The save was not copied: ${error}`));
      started |= 2;
    }
    return started;
  }

  // Import: the dialog gives a chosen file's text, or else the pasted text,
  // or null when it is cancelled or left empty. A file far larger than any
  // save is not read; the game is told of a text it cannot read instead.
  const importDialog = document.getElementById('import-dialog');
  const importFile = document.getElementById('import-file');
  const importText = document.getElementById('import-text');
  const kLargestSave = 1 << 20;
  async function importedText() {
    if (importDialog.returnValue !== 'import') return null;
    const file = importFile.files[0];
    if (file) return file.size > kLargestSave ? '' : file.text();
    return importText.value.trim() === '' ? null : importText.value;
  }
  importDialog.addEventListener('close', () => {
    importedText().catch((error) => {
      console.warn(`The save could not be read: ${error}`);
      return '';
    }).then((text) => {
      importFile.value = '';
      importText.value = '';
      if (started()) Module.ccall('deskwork_import_received', null, ['string'], [text]);
    });
  });
  // A browser without modal dialogs (Safari before 15.4) brings nothing in,
  // rather than stopping the game with an error; the answer comes after this call returns.
  function openImport() {
    importDialog.returnValue = '';
    try {
      if (!importDialog.open) importDialog.showModal();
    } catch (error) {
      console.warn(`No import dialog in this browser: ${error}`);
      setTimeout(() => Module.ccall('deskwork_import_received', null, ['string'], [null]));
    }
  }

  // The browser brings its GPU side up the first time a page asks for a
  // WebGL context, and the page that asks waits for it: half a second and
  // more on a cold start with software GL. A worker asks for a throwaway
  // context of its own while the program downloads, so that the program's
  // context finds the GPU side up and the page never waits for it. Where
  // workers have no WebGL2 this does nothing; a worker that hangs is given
  // up after a while, and the program then waits as it would have.
  const kGpuPatienceMs = 5000;
  function bringUpGpu() {
    if (typeof Worker !== 'function' || typeof OffscreenCanvas !== 'function') return Promise.resolve();
    return new Promise((resolve) => {
      const source = "try { new OffscreenCanvas(1, 1).getContext('webgl2'); } finally { postMessage('up'); }";
      const url = URL.createObjectURL(new Blob([source], {type: 'text/javascript'}));
      let worker = null;
      const done = () => {
        worker?.terminate();
        URL.revokeObjectURL(url);
        resolve();
      };
      try {
        worker = new Worker(url);
      } catch {
        done();
        return;
      }
      worker.onmessage = done;
      worker.onerror = done;
      setTimeout(done, kGpuPatienceMs);
    });
  }
  const gpuUp = hasWebGL2() ? bringUpGpu() : Promise.resolve();

  // The files the program needs before it starts, fetched side by side.
  const files = [
    {url: 'deskwork.wasm', name: 'wasm'},
    {url: 'fonts/atlas.bin', name: 'atlas'},
  ];
  let expected = 0;
  let received = 0;
  const showProgress = () => {
    if (expected > 0) progress.style.width = `${Math.min(100, (100 * received) / expected).toFixed(1)}%`;
  };

  async function fetchWithProgress(file) {
    const response = await fetch(file.url);
    if (!response.ok) throw new Error(`${file.url}: HTTP ${response.status}`);
    // A compressed response's length is not the length of what it reads.
    const length = response.headers.get('content-encoding') ? 0 : Number(response.headers.get('content-length'));
    expected += length || 0;
    if (!response.body || !response.body.getReader) return response.arrayBuffer();
    const reader = response.body.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      chunks.push(value);
      size += value.length;
      received += value.length;
      showProgress();
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes.buffer;
  }

  // Everything is asked for at once, the program's script too, once the
  // loading screen is on the glass: on a slow connection the downloads would
  // otherwise hold back its picture, the first thing the player sees (a tab
  // opened out of sight, which paints nothing, starts them after a moment).
  // The script runs only after this one, by which time the WebGL2 check
  // below has decided whether it may start.
  const kUnpaintedStartMs = 250;
  const shown = loading.querySelector('img').decode().catch(() => {}).then(() => new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve));
    setTimeout(resolve, kUnpaintedStartMs);
  }));
  const fetched = shown.then(() => Promise.all(files.map(fetchWithProgress)));
  let mayStart = false;
  const loaded = fetched.then((buffers) => {
    const byName = {};
    files.forEach((file, i) => { byName[file.name] = buffers[i]; });
    Module.atlas = byName.atlas;
    return byName.wasm;
  });
  loaded.catch((error) => {
    if (mayStart) fail(`Deskwork could not be loaded (${error.message}). Check the connection and reload.`);
  });
  // The program waits here for the bytes fetched above, and for this tab
  // to be the one that plays (below).
  Module.instantiateWasm = (imports, receive) => {
    if (!mayStart) return {};
    Promise.all([loaded, window.deskwork.playsHere, gpuUp])
      .then(([wasm]) => {
        message.textContent = 'Starting…';
        return WebAssembly.instantiate(wasm, imports);
      })
      .then((result) => receive(result.instance, result.module))
      .catch((error) => fail(`Deskwork could not start (${error.message}).`));
    return {};
  };
  shown.then(() => {
    const script = document.createElement('script');
    script.src = 'deskwork.js';
    script.onerror = () => { if (mayStart) fail('Deskwork could not be loaded. Check the connection and reload.'); };
    document.body.appendChild(script);
  });
  if (!hasWebGL2()) {
    fail(kNoWebGL2);
    return;
  }
  mayStart = true;
  window.deskwork.playsHere = playHereAlone();

  // The last save when the page goes away (a hidden page saves already).
  window.addEventListener('pagehide', () => {
    if (started()) Module._deskwork_page_hide();
  });

  // Offline play once loaded. A service worker needs a secure origin
  // (https, or this machine's own address). It also brings new versions:
  // the page asks for one when it opens and whenever it comes back into
  // view, and a new version's worker waits (sw.js) until the player
  // restarts through the update card.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js')
        .then((registration) => {
          offerUpdate(registration);
          registration.addEventListener('updatefound', () => {
            const worker = registration.installing;
            worker?.addEventListener('statechange', () => { if (worker.state === 'installed') offerUpdate(registration); });
          });
          checkForUpdate(registration);
          document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'visible') checkForUpdate(registration);
          });
        })
        .catch((error) => console.warn(`No offline play: ${error}`));
    });
  }

  function checkForUpdate(registration) {
    registration.update().catch((error) => console.warn(`No check for a new version: ${error}`));
  }

  // A new version waits while an older one runs this page. The card shows
  // once the tutorial is done: a restart before that would start it again,
  // since it is never saved.
  const update = document.getElementById('update');
  const kTutorialPollMs = 5000;
  const kTakeOverMs = 10000;
  let updateOffered = false;
  const tutorialDone = () => started() && JSON.parse(window.deskwork.saveDocument())._isTutorialDone === true;
  function offerUpdate(registration) {
    if (updateOffered || !registration.waiting || !navigator.serviceWorker.controller) return;
    if (!tutorialDone()) {
      setTimeout(() => offerUpdate(registration), kTutorialPollMs);
      return;
    }
    updateOffered = true;
    update.hidden = false;
    update.querySelector('button').addEventListener('click', () => restartForUpdate(registration), {once: true});
  }

  // The game saves as it does when the page goes away, then the waiting
  // version takes over and the page loads again under it.
  function restartForUpdate(registration) {
    update.hidden = true;
    if (started()) Module._deskwork_page_hide();
    const waiting = registration.waiting;
    if (!waiting) {
      location.reload();
      return;
    }
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), {once: true});
    waiting.postMessage('take over');
    // A worker that never takes over must not leave the game stopped.
    setTimeout(() => location.reload(), kTakeOverMs);
  }
})();
