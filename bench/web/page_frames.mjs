// The page's frames over a stretch of play, for the browser benchmark: per animation frame the
// time since the last one and the game's own work in it (its main-loop callback: logic, drawing,
// the WebGL calls), whether it drew, and from a Chromium trace of the same stretch the browser's
// side: the renderer's whole main-thread frame and the GPU process swapping the frame out. In
// headless Chromium that GPU is SwiftShader, which draws the WebGL canvas on the processor
// inside the swap and is not slowed like the page's processor: its figures say what a software
// GPU costs, not what a phone's GPU would.

// A frame later than this many display refreshes missed one: the player saw a frame twice.
const LATE_REFRESHES = 1.5;
const REFRESH_MS = 1000 / 60;
const TRACED = new Set(['FireAnimationFrame', 'ProxyMain::BeginMainFrame', 'SkiaOutputSurfaceImplOnGpu::SwapBuffers']);

export function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))] : NaN;
}

// Starts keeping the game's frames and a trace; `stop()` ends both and returns the figures.
export async function recordFrames(page) {
  await page.evaluate(() => {
    const kept = (window.voltraneFrames = { work: [], spacing: [], drawn: 0, last: 0, began: 0, drew: false });
    const gl = Module.ctx;
    if (gl && !gl.voltraneCounted) {
      gl.voltraneCounted = true;
      for (const name of ['drawArrays', 'drawElements']) {
        const draw = gl[name].bind(gl);
        gl[name] = (...args) => {
          window.voltraneFrames.drew = true;
          return draw(...args);
        };
      }
    }
    Module.preMainLoop = () => {
      const now = performance.now();
      if (kept.last) kept.spacing.push(now - kept.last);
      kept.last = now;
      kept.began = now;
      kept.drew = false;
    };
    Module.postMainLoop = () => {
      kept.work.push(performance.now() - kept.began);
      if (kept.drew) kept.drawn++;
    };
  });
  const cdp = await page.createCDPSession();
  const traced = {};
  let [from, to] = [Infinity, 0];
  cdp.on('Tracing.dataCollected', ({ value }) => {
    for (const event of value) {
      if (event.ph !== 'X' || !TRACED.has(event.name)) continue;
      (traced[event.name] ||= []).push(event.dur / 1000);
      from = Math.min(from, event.ts);
      to = Math.max(to, event.ts + event.dur);
    }
  });
  await cdp.send('Tracing.start', {
    transferMode: 'ReportEvents',
    traceConfig: { includedCategories: ['devtools.timeline', 'gpu', 'viz', 'cc', 'toplevel'] },
  });
  const started = Date.now();
  return async function stop() {
    const ended = new Promise((done) => cdp.once('Tracing.tracingComplete', done));
    await cdp.send('Tracing.end');
    await ended;
    await cdp.detach();
    const frames = await page.evaluate(() => {
      const { work, spacing, drawn } = window.voltraneFrames;
      Module.preMainLoop = Module.postMainLoop = undefined;
      return { work, spacing, drawn };
    });
    const seconds = (Date.now() - started) / 1000;
    const spanMs = to > from ? (to - from) / 1000 : NaN;
    const swaps = traced['SkiaOutputSurfaceImplOnGpu::SwapBuffers'] || [];
    return {
      seconds,
      frames: frames.spacing.length,
      drawnPerSecond: frames.drawn / seconds,
      spacing: { median: percentile(frames.spacing, 50), p95: percentile(frames.spacing, 95), p99: percentile(frames.spacing, 99) },
      late: frames.spacing.filter((ms) => ms > LATE_REFRESHES * REFRESH_MS).length / Math.max(1, frames.spacing.length),
      work: { median: percentile(frames.work, 50), p95: percentile(frames.work, 95), max: Math.max(...frames.work) },
      mainFrameP95: percentile(traced['ProxyMain::BeginMainFrame'] || [], 95),
      swap: { median: percentile(swaps, 50), p95: percentile(swaps, 95), busy: swaps.reduce((a, b) => a + b, 0) / spanMs },
    };
  };
}

// One stretch's figures as a few lines of the benchmark's table.
export function describeFrames(name, f, goalMs) {
  const ms = (x) => x.toFixed(1);
  const late = (100 * f.late).toFixed(1);
  return [
    `  ${name}: ${f.frames} frames in ${f.seconds.toFixed(1)} s, ${f.drawnPerSecond.toFixed(1)} drawn a second`,
    `    spacing median ${ms(f.spacing.median)} ms, p95 ${ms(f.spacing.p95)} ms ${f.spacing.p95 <= goalMs ? 'ok' : 'MISSED'} (goal <= ${goalMs} ms), p99 ${ms(f.spacing.p99)} ms; ${late} % late (a refresh missed)`,
    `    game's work median ${ms(f.work.median)} ms, p95 ${ms(f.work.p95)} ms, max ${ms(f.work.max)} ms; page's main-thread frame p95 ${ms(f.mainFrameP95)} ms`,
    `    GPU process swap (SwiftShader draws the canvas here, unthrottled): median ${ms(f.swap.median)} ms, p95 ${ms(f.swap.p95)} ms, busy ${(100 * f.swap.busy).toFixed(0)} %`,
  ];
}
