// The PC speaker as a square wave of the Web Audio API. The PC speaker has
// one voice: a tone or the bell replaces whatever sounds, so the page keeps
// one oscillator for the life of the page and only its frequency and its
// level change. A browser lets a page make sound only after a gesture, so
// the audio starts at the first key or click. Muted, or on a hidden page,
// it is silent.

const rampSeconds = 0.004; // a few milliseconds, so a tone starts and stops without a click
const toneLevel = 0.15;
const beepLevel = 0.1;
const beepHz = 800;
const beepSeconds = 0.12;

export class Speaker {
  constructor() {
    this.context = null;
    this.oscillator = null;
    this.gain = null;
    this.hz = 0; // the tone the game has on, 0 for none
    this.hidden = false;
    this.muted = false;
  }

  // Starts the audio; called from a gesture.
  start() {
    if (this.context) {
      if (this.context.state === 'suspended' && !this.hidden) this.context.resume();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    this.context = new Context();
    this.gain = this.context.createGain();
    this.gain.gain.value = 0;
    this.gain.connect(this.context.destination);
    this.oscillator = this.context.createOscillator();
    this.oscillator.type = 'square';
    this.oscillator.connect(this.gain);
    this.oscillator.start();
    if (this.hz) this.on(this.hz);
  }

  setMuted(muted) {
    this.muted = muted;
    if (this.gain) this.level(muted || !this.hz ? 0 : toneLevel);
  }

  // A hidden page (another tab, a locked phone) is silent until it is shown.
  setHidden(hidden) {
    this.hidden = hidden;
    if (!this.context) return;
    if (hidden) {
      this.level(0);
      this.context.suspend();
    } else {
      this.context.resume();
      this.level(this.muted || !this.hz ? 0 : toneLevel);
    }
  }

  level(value, at = this.context.currentTime) {
    const gain = this.gain.gain;
    const now = this.context.currentTime;
    gain.cancelScheduledValues(now);
    gain.setValueAtTime(gain.value, now);
    gain.linearRampToValueAtTime(value, at + rampSeconds);
  }

  // The speaker sounds hz until off().
  on(hz) {
    this.hz = hz;
    if (!this.context) return;
    this.oscillator.frequency.setValueAtTime(hz, this.context.currentTime);
    this.level(this.muted || this.hidden ? 0 : toneLevel);
  }

  off() {
    this.hz = 0;
    if (!this.context) return;
    this.level(0);
  }

  // The bell: a short 800 Hz tone on the same voice, ending the tone that
  // sounded; a bell on a bell starts it again.
  beep() {
    if (!this.context || this.muted || this.hidden) return;
    this.hz = 0;
    const now = this.context.currentTime;
    this.oscillator.frequency.setValueAtTime(beepHz, now);
    this.level(beepLevel);
    this.gain.gain.setValueAtTime(beepLevel, now + beepSeconds - rampSeconds);
    this.gain.gain.linearRampToValueAtTime(0, now + beepSeconds);
  }
}
