// The page around the game: sizes the canvas, shows the download, keeps the save in IndexedDB and
// tells the player plainly when the browser lacks WebGL or refuses storage.
'use strict';

(function () {
  const SAVE_DIR = '/save';
  // The game's own shape: portrait, 9 by 16.
  const ASPECT = 9 / 16;

  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const status = loading.querySelector('.status');
  const notices = document.getElementById('notices');

  function notice(text) {
    const item = document.createElement('li');
    item.textContent = text;
    notices.appendChild(item);
    setTimeout(() => item.remove(), 8000);
  }

  // A portrait screen is the game's whole screen (a phone); anywhere else the game keeps its
  // aspect in the middle (a desktop browser).
  function canvasSize() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    if (width <= height * 0.8) return [width, height];
    const fitted = Math.min(width, Math.floor(height * ASPECT));
    return [fitted, Math.floor(fitted / ASPECT)];
  }

  function sizeCanvas() {
    const [width, height] = canvasSize();
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    Module.voltraneCanvasSize = [width, height];
    if (Module.voltraneRunning) Module._voltrane_resize(width, height);
  }

  // Query options for testers: ?lang=German, ?level=12, ?seed=7 are the game's own options.
  function gameArguments() {
    const [width, height] = canvasSize();
    const args = ['--data-dir', SAVE_DIR, '--size', width + 'x' + height];
    const query = new URLSearchParams(window.location.search);
    for (const name of ['lang', 'level', 'seed', 'ads', 'today']) {
      const value = query.get(name);
      if (value !== null && value !== '') args.push('--' + name, value);
    }
    return args;
  }

  // The save's folder, mirrored into IndexedDB: read back before the game starts.
  function mountSave() {
    FS.mkdir(SAVE_DIR);
    let storage = typeof indexedDB !== 'undefined';
    if (storage) {
      try {
        FS.mount(IDBFS, {}, SAVE_DIR);
      } catch (e) {
        storage = false;
      }
    }
    if (!storage) {
      storageRefused('no IndexedDB');
      return;
    }
    Module.addRunDependency('voltrane-save');
    FS.syncfs(true, (error) => {
      if (error) storageRefused(String(error));
      Module.removeRunDependency('voltrane-save');
    });
  }

  function storageRefused(why) {
    Module.voltraneStorage = false;
    console.warn('page: the browser refuses storage (' + why + '); playing without saving');
    notice('This browser does not let the page keep your progress: play goes on without saving.');
  }

  window.Module = {
    canvas: canvas,
    arguments: gameArguments(),
    preRun: [mountSave],
    onRuntimeInitialized() {
      Module.voltraneRunning = true;
      loading.classList.add('done');
      loading.setAttribute('aria-valuenow', '100');
      // The game draws its first frame while it starts (right after this); the page shows it at
      // the next animation frame. Both times count from the navigation.
      Module.voltraneStartedMs = performance.now();
      requestAnimationFrame(() => {
        Module.voltraneFirstFrameMs = performance.now();
      });
      canvas.focus();
    },
    print(text) {
      console.log(text);
      // The game says which renderer it got; without WebGL it is SDL's software one. (Probing
      // for WebGL from the page would cost a second context, and most of a second, at start.)
      if (/window: .*renderer software/.test(text)) {
        notice('This browser has no WebGL: the game draws in software and may run slowly.');
      }
    },
    printErr(text) {
      console.warn(text);
    },
    // The packed data reports "Downloading data... (done/total)".
    setStatus(text) {
      const progress = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (progress) {
        const percent = Math.round((100 * Number(progress[1])) / Math.max(1, Number(progress[2])));
        fill.style.width = percent + '%';
        loading.setAttribute('aria-valuenow', String(percent));
        status.textContent = 'Loading… ' + percent + ' %';
      } else if (text) {
        status.textContent = text.replace(/\.\.\./g, '…');
      }
    },
    onAbort(what) {
      status.textContent = 'The game stopped: ' + what;
      loading.classList.remove('done');
      console.error('page: the game stopped: ' + what);
    },
  };

  sizeCanvas();
  window.addEventListener('resize', sizeCanvas);
  window.addEventListener('orientationchange', sizeCanvas);
})();
