// One tab writes the save. The first tab of the game holds a browser lock for as long as it
// lives; another tab does not start the game but says so, and offers to play there instead.
// Taking over asks the holder to save what it has, stop saving and let go, and only then reads
// the save: so the newer tab starts from the latest save, and the older one can no longer write
// its older copy over it. Without the lock API (a page served over plain http to a phone) every
// tab plays as before.
'use strict';

window.VoltraneSaveGuard = (function () {
  const LOCK = 'voltrane-save';
  // A holder that does not answer within this long (a frozen tab) has the lock taken from it.
  const ANSWER_MS = 4000;
  const TAKE_OVER_FLAG = 'voltrane-take-over';
  const ELSEWHERE_MS = 400;

  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(LOCK) : null;
  let owned = false;
  let release = null;
  let onOwned = null;
  let hooks = null;
  let waiting = null;

  function hold() {
    return new Promise((done) => {
      release = done;
    });
  }

  // Each lock request: it holds the save from its grant until released or stolen.
  let holder = null;
  function requestLock(options, ifNone) {
    const ask = {};
    navigator.locks
      .request(LOCK, options, (lock) => {
        if (!lock) return ifNone ? ifNone() : null;
        if (owned) return null;
        owned = true;
        holder = ask;
        if (waiting && waiting !== options.signal) waitingAbort();
        hooks.owned();
        const callback = onOwned;
        onOwned = null;
        if (callback) callback();
        return hold();
      })
      .catch(() => {
        // Taken by force from this request's hold; a withdrawn wait is no loss.
        if (holder === ask) lost();
      });
  }

  function waitingAbort() {
    waiting = null;
    waitController.abort();
  }

  function lost() {
    if (!owned) return;
    owned = false;
    holder = null;
    hooks.lost();
  }

  // Waits for the tab that holds the save to close, or to hand it over.
  let waitController = null;
  function waitInLine() {
    waitController = new AbortController();
    waiting = waitController.signal;
    requestLock({ signal: waiting });
  }

  function takeOver() {
    if (owned) return;
    hooks.takingOver();
    if (channel) channel.postMessage('take-over');
    setTimeout(() => {
      if (!owned) requestLock({ steal: true });
    }, ANSWER_MS);
  }

  // Another tab wants the save: what this tab has is saved first, then it stops writing.
  async function handOver() {
    if (!owned) return;
    await hooks.saveNow();
    lost();
    if (release) release();
    release = null;
  }

  if (channel) {
    channel.onmessage = (event) => {
      if (event.data === 'take-over') handOver();
    };
  }

  return {
    // Calls `start` once this tab may read and write the save. `callbacks`: owned(), lost() (this
    // tab no longer writes), elsewhere() (another tab holds it), takingOver(), saveNow() (a
    // promise that settles once what is unsaved is in storage).
    acquire(start, callbacks) {
      hooks = callbacks;
      if (!navigator.locks) {
        owned = true;
        start();
        return;
      }
      onOwned = start;
      const again = sessionStorage.getItem(TAKE_OVER_FLAG) === '1';
      sessionStorage.removeItem(TAKE_OVER_FLAG);
      requestLock({ ifAvailable: true }, () => {
        waitInLine();
        if (again) takeOver();
        // A reload can find its own last page still letting go: that wait is short, so say
        // nothing unless it lasts.
        else setTimeout(() => owned || hooks.elsewhere(), ELSEWHERE_MS);
        return null;
      });
    },
    takeOver,
    // A tab that lost the save starts again, taking it straight back.
    reloadAndTakeOver() {
      sessionStorage.setItem(TAKE_OVER_FLAG, '1');
      window.location.reload();
    },
  };
})();
