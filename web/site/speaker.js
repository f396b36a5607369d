// The PC speaker as a square wave of the Web Audio API. A browser lets a
// page make sound only after a gesture, so the audio starts at the first
// key or click; the mute switch is remembered from one visit to the next.

const rampSeconds = 0.004; // a few milliseconds, so a tone starts and stops without a click
const beepHz = 800;
const beepSeconds = 0.12;
const muteKey = 'kestomar.muted';

export class Speaker {
  constructor() {
    this.context = null;
    this.oscillator = null;
    this.gain = null;
    this.hz = 0;
    try {
      this.muted = localStorage.getItem(muteKey) === '1';
    } catch {
      this.muted = false;
    }
  }

  // Starts the audio; called from the first gesture.
  start() {
    if (this.context) {
      if (this.context.state === 'suspended') this.context.resume();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    this.context = new Context();
    this.gain = this.context.createGain();
    this.gain.gain.value = 0;
    this.gain.connect(this.context.destination);
    if (this.hz) this.on(this.hz);
  }

  setMuted(muted) {
    this.muted = muted;
    try {
      localStorage.setItem(muteKey, muted ? '1' : '0');
    } catch {
      // a page without storage forgets the switch
    }
    if (this.gain) this.level(muted || !this.hz ? 0 : 0.15);
  }

  level(value) {
    const now = this.context.currentTime;
    this.gain.gain.cancelScheduledValues(now);
    this.gain.gain.setValueAtTime(this.gain.gain.value, now);
    this.gain.gain.linearRampToValueAtTime(value, now + rampSeconds);
  }

  // The speaker sounds hz until off().
  on(hz) {
    this.hz = hz;
    if (!this.context) return;
    if (!this.oscillator) {
      this.oscillator = this.context.createOscillator();
      this.oscillator.type = 'square';
      this.oscillator.connect(this.gain);
      this.oscillator.start();
    }
    this.oscillator.frequency.setValueAtTime(hz, this.context.currentTime);
    this.level(this.muted ? 0 : 0.15);
  }

  off() {
    this.hz = 0;
    if (!this.context || !this.oscillator) return;
    this.level(0);
    const oscillator = this.oscillator;
    this.oscillator = null;
    oscillator.stop(this.context.currentTime + rampSeconds * 2);
  }

  // The bell: a short tone of its own.
  beep() {
    if (!this.context || this.muted) return;
    const now = this.context.currentTime;
    const oscillator = this.context.createOscillator();
    const gain = this.context.createGain();
    oscillator.type = 'square';
    oscillator.frequency.value = beepHz;
    gain.gain.setValueAtTime(0, now);
    gain.gain.linearRampToValueAtTime(0.1, now + rampSeconds);
    gain.gain.setValueAtTime(0.1, now + beepSeconds - rampSeconds);
    gain.gain.linearRampToValueAtTime(0, now + beepSeconds);
    oscillator.connect(gain);
    gain.connect(this.context.destination);
    oscillator.start(now);
    oscillator.stop(now + beepSeconds);
  }
}
