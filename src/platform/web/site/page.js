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

  // Asked of the game's own canvas, with the attributes the program asks
  // for: the program then takes this same context instead of making a
  // second one (making a context can take a while).
  function hasWebGL2() {
    try {
      return Boolean(canvas.getContext('webgl2', {
        alpha: false, depth: false, stencil: false, antialias: false,
        premultipliedAlpha: false, preserveDrawingBuffer: false,
      }));
    } catch (error) {
      return false;
    }
  }

  document.addEventListener('contextmenu', (event) => event.preventDefault());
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
  // seen its last step.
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
    onAbort: () => fail('Deskwork stopped with an error; the browser console says why. Reload to try again.'),
  };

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

  // Everything is asked for at once, the program's script too; the browser
  // makes the context meanwhile. The script runs only after this one, by
  // which time the WebGL2 check below has decided whether it may start.
  const fetched = Promise.all(files.map(fetchWithProgress));
  let mayStart = false;
  const loaded = fetched.then((buffers) => {
    const byName = {};
    files.forEach((file, i) => { byName[file.name] = buffers[i]; });
    Module.atlas = byName.atlas;
    message.textContent = 'Starting…';
    return byName.wasm;
  });
  loaded.catch((error) => {
    if (mayStart) fail(`Deskwork could not be loaded (${error.message}). Check the connection and reload.`);
  });
  // The program waits here for the bytes fetched above.
  Module.instantiateWasm = (imports, receive) => {
    if (!mayStart) return {};
    loaded.then((wasm) => WebAssembly.instantiate(wasm, imports))
      .then((result) => receive(result.instance, result.module))
      .catch((error) => fail(`Deskwork could not start (${error.message}).`));
    return {};
  };
  const script = document.createElement('script');
  script.src = 'deskwork.js';
  script.onerror = () => { if (mayStart) fail('Deskwork could not be loaded. Check the connection and reload.'); };
  document.body.appendChild(script);
  if (!hasWebGL2()) {
    fail('Deskwork needs WebGL2, which this browser does not offer (or has switched off). ' +
         'A current Chrome, Firefox, Safari or Edge has it.');
    return;
  }
  mayStart = true;

  // The last save when the page goes away (a hidden page saves already).
  window.addEventListener('pagehide', () => {
    if (started()) Module._deskwork_page_hide();
  });

  // Offline play once loaded. A service worker needs a secure origin
  // (https, or this machine's own address).
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`No offline play: ${error}`));
    });
  }
})();
