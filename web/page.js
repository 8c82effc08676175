// The page around the game: sizes the canvas, shows the download, keeps the save in IndexedDB
// (one tab at a time, see save_guard.js), fetches the music once the game shows, keeps the site
// for offline play, and tells the player plainly what the browser holds back.
'use strict';

(function () {
  const SAVE_DIR = '/save';
  // Where the game reads its sounds (cmake/Web.cmake); the music is fetched into it after start.
  const SOUND_DIR = '/share/voltrane/sounds';
  const MUSIC = ['NormalBGM', 'SuperBGM'];
  // The game's own shape: portrait, 9 by 16.
  const ASPECT = 9 / 16;
  // The art gains nothing past 2x, and a 3x phone would draw 2.25 times the pixels of 2x.
  const MAX_PIXEL_RATIO = 2;
  // A private window's storage is small and goes with the window; a real profile gets far more.
  const PRIVATE_QUOTA_BYTES = 120 * 1024 * 1024;

  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const status = loading.querySelector('.status');
  const notices = document.getElementById('notices');
  const rotate = document.getElementById('rotate');
  const query = new URLSearchParams(window.location.search);
  const logToConsole = query.get('log') === 'console';

  capPixelRatio();

  // SDL sizes its drawing by the global devicePixelRatio.
  function capPixelRatio() {
    const owner = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ? window : Window.prototype;
    const real = Object.getOwnPropertyDescriptor(owner, 'devicePixelRatio');
    if (!real || !real.get) return;
    Object.defineProperty(window, 'devicePixelRatio', {
      configurable: true,
      get: () => Math.min(MAX_PIXEL_RATIO, real.get.call(window) || 1),
    });
  }

  // A notice stays until the player closes it. `actions` are buttons beside the close one.
  function notice(text, { actions = [], closable = true, kind = '' } = {}) {
    const item = document.createElement('li');
    if (kind) item.dataset.kind = kind;
    const words = document.createElement('p');
    words.textContent = text;
    item.appendChild(words);
    for (const { label, name, run } of actions) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.name = name;
      button.addEventListener('click', run);
      item.appendChild(button);
    }
    if (closable) {
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close';
      close.name = 'dismiss';
      close.setAttribute('aria-label', 'Close');
      close.textContent = '×';
      close.addEventListener('click', () => item.remove());
      item.appendChild(close);
    }
    notices.appendChild(item);
    return item;
  }

  function dropNotices(kind) {
    for (const item of notices.querySelectorAll(`li[data-kind="${kind}"]`)) item.remove();
  }

  // The stage's inner box: the screen less a notched phone's safe-area insets.
  function stageSize() {
    const stage = document.getElementById('stage');
    const style = getComputedStyle(stage);
    const width = stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const height = stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    return [Math.max(1, Math.floor(width)), Math.max(1, Math.floor(height))];
  }

  // A portrait screen is the game's whole screen (a phone); anywhere else the game keeps its
  // aspect in the middle (a desktop browser).
  function canvasSize() {
    const [width, height] = stageSize();
    if (width <= height * 0.8) return [width, height];
    const fitted = Math.min(width, Math.floor(height * ASPECT));
    return [fitted, Math.floor(fitted / ASPECT)];
  }

  // A phone on its side: the game is portrait only, so the page asks for the phone upright.
  function heldSideways() {
    const touch = navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches;
    return touch && window.innerWidth > window.innerHeight && window.innerHeight <= 600;
  }

  function sizeCanvas() {
    const [width, height] = canvasSize();
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    rotate.hidden = !heldSideways();
    Module.voltraneCanvasSize = [width, height];
    if (Module.voltraneRunning) Module._voltrane_resize(width, height);
  }

  // Query options for testers: ?lang=German, ?level=12, ?seed=7 are the game's own options.
  function gameArguments() {
    const [width, height] = canvasSize();
    const args = ['--data-dir', SAVE_DIR, '--size', width + 'x' + height];
    for (const name of ['lang', 'level', 'seed', 'ads', 'today']) {
      const value = query.get(name);
      if (value !== null && value !== '') args.push('--' + name, value);
    }
    return args;
  }

  // The save's folder, mirrored into IndexedDB: read back once this tab may write it, before the
  // game starts. Begun as soon as the loader script runs, so opening the browser storage overlaps
  // the program's download and compile instead of following them.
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
    VoltraneSaveGuard.acquire(readSave, saveGuardHooks);
  }

  function readSave() {
    FS.syncfs(true, (error) => {
      if (error) storageRefused(String(error));
      else checkPrivateWindow();
      Module.removeRunDependency('voltrane-save');
    });
  }

  const saveGuardHooks = {
    owned() {
      Module.voltraneReadOnly = false;
      dropNotices('tab');
      if (!Module.voltraneRunning) status.textContent = 'Loading…';
    },
    elsewhere() {
      status.textContent = 'Open in another tab';
      notice('Voltrane is open in another tab, which keeps your progress.', {
        kind: 'tab',
        closable: false,
        actions: [{ label: 'Play here', name: 'play-here', run: () => VoltraneSaveGuard.takeOver() }],
      });
    },
    takingOver() {
      dropNotices('tab');
      status.textContent = 'Taking the game over from the other tab…';
    },
    lost() {
      Module.voltraneReadOnly = true;
      console.warn('page: the game is played in another tab now; this tab no longer saves');
      notice('Voltrane is played in another tab now: progress made here is not kept.', {
        kind: 'tab',
        closable: false,
        actions: [{ label: 'Play here', name: 'play-here', run: () => VoltraneSaveGuard.reloadAndTakeOver() }],
      });
    },
    // Resolves once the game's unsaved changes are written and copied into IndexedDB.
    saveNow() {
      if (Module.voltraneRunning) Module._voltrane_save_now();
      return new Promise((done) => {
        const check = () => {
          const sync = Module.voltraneSync;
          if (sync && (sync.running || sync.again)) setTimeout(check, 25);
          else done();
        };
        check();
      });
    },
  };

  const PROGRESS_NOT_KEPT = 'Progress will not be kept: it is lost when this page closes.';

  function storageRefused(why) {
    Module.voltraneStorage = false;
    console.warn('page: the browser refuses storage (' + why + '); playing without saving');
    notice('This browser does not let the page keep data. ' + PROGRESS_NOT_KEPT, { kind: 'storage' });
  }


  function checkPrivateWindow() {
    if (!navigator.storage || !navigator.storage.estimate) return;
    navigator.storage.estimate().then(({ quota }) => {
      if (typeof quota !== 'number' || quota >= PRIVATE_QUOTA_BYTES) return;
      console.warn('page: storage of ' + Math.round(quota / 1048576) + ' MiB: a private window');
      notice('This looks like a private window. ' + PROGRESS_NOT_KEPT, { kind: 'storage' });
    }, () => {});
  }

  // The game's log lines ("T.TTT [warn] …"): warnings and errors reach the console, the rest
  // only with ?log=console (and a tester's voltraneLogLine hook).
  function gameLine(text) {
    if (typeof window.voltraneLogLine === 'function') window.voltraneLogLine(text);
    if (/^\S+ \[error\] /.test(text)) console.error(text);
    else if (/^\S+ \[warn\] /.test(text)) console.warn(text);
    else if (logToConsole) console.log(text);
  }

  // The music is left out of the first download: fetched once the game shows, and played when it
  // is there. A failed fetch leaves the game silent, never stopped.
  async function fetchMusic() {
    for (const name of MUSIC) {
      try {
        const response = await fetch('music/' + name + '.ogg');
        if (!response.ok) throw new Error('HTTP ' + response.status);
        FS.writeFile(SOUND_DIR + '/' + name + '.ogg', new Uint8Array(await response.arrayBuffer()));
        Module._voltrane_music_arrived();
      } catch (error) {
        console.warn('page: the music ' + name + ' could not be fetched (' + error.message + ')');
      }
    }
  }

  // Registered once the game and its music are in: keeping the site for offline play then costs
  // no download of its own (the worker asks for each file and gets "not changed").
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker
      .register('service-worker.js')
      .then((registration) => {
        if (registration.waiting && navigator.serviceWorker.controller) offerNewVersion(registration.waiting);
        registration.addEventListener('updatefound', () => {
          const worker = registration.installing;
          worker.addEventListener('statechange', () => {
            if (worker.state === 'installed' && navigator.serviceWorker.controller) offerNewVersion(worker);
          });
        });
      })
      .catch((error) => {
        console.warn('page: the site cannot be kept for offline play (' + error.message + ')');
      });
  }

  // A new build is kept beside the running one and starts at the next launch by itself; the
  // player may start it now instead (this tab reloads; what is saved stays).
  function offerNewVersion(worker) {
    dropNotices('version');
    notice('A new version of Voltrane is ready: it starts the next time you open the game.', {
      kind: 'version',
      actions: [{
        label: 'Restart now',
        name: 'restart',
        run: () => {
          navigator.serviceWorker.addEventListener('controllerchange', () => window.location.reload());
          saveGuardHooks.saveNow().then(() => worker.postMessage('take-over'));
        },
      }],
    });
  }

  // The browser fetches the manifest's icons as soon as it is linked: after the first frame they
  // no longer share a phone network with the program.
  function linkManifest() {
    for (const [rel, href] of [['manifest', 'manifest.webmanifest'], ['apple-touch-icon', 'icons/256x256.png']]) {
      const link = document.createElement('link');
      link.rel = rel;
      link.href = href;
      document.head.appendChild(link);
    }
  }

  window.Module = {
    canvas: canvas,
    arguments: gameArguments(),
    preInit: [mountSave],
    onRuntimeInitialized() {
      Module.voltraneRunning = true;
      loading.classList.add('done');
      loading.setAttribute('aria-valuenow', '100');
      // The game draws its first frame while it starts (right after this); the page shows it at
      // the next animation frame. Both times count from the navigation.
      Module.voltraneStartedMs = performance.now();
      requestAnimationFrame(() => {
        Module.voltraneFirstFrameMs = performance.now();
        linkManifest();
        fetchMusic().then(keepForOffline);
      });
      canvas.focus();
    },
    print(text) {
      gameLine(text);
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
    // The copy into IndexedDB failed after start (storage full, or cleared under the game).
    voltraneSaveFailed(why) {
      if (notices.querySelector('li[data-kind="storage"]')) return;
      notice('The browser stopped keeping the save (' + why + '). ' + PROGRESS_NOT_KEPT, { kind: 'storage' });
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
