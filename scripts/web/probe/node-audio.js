// Node has no Web Audio: a small stand-in lets SDL's emscripten audio driver open, and lets the
// probe pull one buffer of mixed sound through it (SDL calls back through $dynCall).
if (typeof AudioContext === 'undefined' && typeof process === 'object') {
  let processor = null;
  globalThis.AudioContext = class {
    constructor() { this.sampleRate = 44100; this.state = 'running'; this.destination = {}; }
    createScriptProcessor(frames, inputs, channels) {
      processor = { frames, channels, onaudioprocess: null, connect() {}, disconnect() {} };
      return processor;
    }
    resume() { return Promise.resolve(); }
    close() { return Promise.resolve(); }
  };
  // SDL looks for a microphone on navigator, and autoResumeAudioContext for gestures on the document.
  if (typeof navigator === 'undefined') globalThis.navigator = {};
  if (typeof document === 'undefined') {
    globalThis.document = { getElementById: () => null, addEventListener: () => {}, removeEventListener: () => {} };
  }
  // Runs one audio callback and returns the loudest sample it wrote.
  Module['probePullAudio'] = () => {
    if (!processor || !processor.onaudioprocess) return -1;
    const data = Array.from({ length: processor.channels }, () => new Float32Array(processor.frames));
    processor.onaudioprocess({ outputBuffer: { numberOfChannels: processor.channels, getChannelData: (c) => data[c] } });
    return Math.max(...data.map((channel) => channel.reduce((peak, v) => Math.max(peak, Math.abs(v)), 0)));
  };
}
