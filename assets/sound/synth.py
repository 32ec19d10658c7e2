"""Instruments and a small sequencer for the game's music and sound effects.

Everything is plain numpy: each instrument renders one note into an array,
the sequencer adds notes into a stereo track whose end wraps round to its
start, so that a looping piece (reverb tail included) joins without a seam.
"""

import functools
import math
import os
import subprocess
import tempfile
import wave

import numpy as np

SR = 44100

_NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'A4', 'C#5', 'Bb3' -> MIDI note number."""
    step = _NOTE_INDEX[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


def freq(note):
    n = midi(note) if isinstance(note, str) else note
    return 440.0 * 2.0 ** ((n - 69) / 12.0)


def times(n):
    return np.arange(n) / SR


def samples(seconds):
    return max(1, int(round(seconds * SR)))


def env_adr(n, attack, decay_tau, release_at=None, release=0.05):
    """Quick attack, exponential decay, and a short release from release_at."""
    t = times(n)
    env = np.exp(-t / decay_tau) if decay_tau else np.ones(n)
    a = samples(attack)
    env[:a] *= np.linspace(0.0, 1.0, a, endpoint=False)
    if release_at is not None:
        r0 = samples(release_at)
        if r0 < n:
            rl = n - r0
            env[r0:] *= np.linspace(1.0, 0.0, rl) ** 2
    return env


def onepole_lowpass(x, cutoff):
    """A gentle lowpass by FFT (no per-sample Python loop)."""
    spec = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1.0 / SR)
    spec /= np.sqrt(1.0 + (f / cutoff) ** 2)
    return np.fft.irfft(spec, len(x))


def bandpass_sweep(noise, f_from, f_to, q=4.0):
    """Noise through a resonant band whose centre glides from f_from to f_to.

    Done in short overlapping frames, each filtered in the frequency domain."""
    n = len(noise)
    frame = 1024
    hop = frame // 2
    out = np.zeros(n + frame)
    win = np.hanning(frame)
    padded = np.concatenate([noise, np.zeros(frame)])
    f = np.fft.rfftfreq(frame, 1.0 / SR)
    for start in range(0, n, hop):
        p = start / max(1, n - 1)
        centre = f_from * (f_to / f_from) ** p
        bw = centre / q
        gain = 1.0 / (1.0 + ((f - centre) / bw) ** 2)
        seg = np.fft.irfft(np.fft.rfft(padded[start:start + frame] * win) * gain, frame)
        out[start:start + frame] += seg
    return out[:n]


# ---------------------------------------------------------------- instruments


def soft_end(sig, seconds=0.025):
    """Every note dies to silence at its end, so that none ends in a click."""
    n = min(len(sig), samples(seconds))
    sig = np.array(sig, dtype=float)
    sig[len(sig) - n:] *= np.linspace(1.0, 0.0, n) ** 2
    return sig


def _ends_softly(fn):
    @functools.wraps(fn)
    def wrapper(*args, **kw):
        return soft_end(fn(*args, **kw))
    return wrapper


def _memo(fn):
    """Pieces repeat the same notes many times; each is rendered once."""
    cached = functools.lru_cache(maxsize=4096)(
        lambda f, dur, items: soft_end(fn(f, dur, **dict(items))))

    @functools.wraps(fn)
    def wrapper(f, dur, **kw):
        sig = cached(round(f, 4), round(dur, 5), tuple(sorted(kw.items())))
        return sig
    return wrapper



@_memo
def pluck(f, dur, bright=1.0, tau=0.6):
    """Plucked string: harmonics that die faster the higher they are."""
    n = samples(dur + 0.4)
    t = times(n)
    out = np.zeros(n)
    for k in range(1, 16):
        fk = f * k
        if fk > SR * 0.45:
            break
        amp = (1.0 / k) * (bright ** (k - 1))
        decay = tau / (1.0 + 0.55 * (k - 1))
        out += amp * np.sin(2 * math.pi * fk * t) * np.exp(-t / decay)
    out *= env_adr(n, 0.003, None, release_at=dur + 0.05, release=0.3)
    return out * 0.6


@_memo
def bell(f, dur, ratio=3.5, index=2.2, tau=0.7):
    """Music box / celesta: FM with a fast-falling modulation index."""
    n = samples(dur + tau * 2.5)
    t = times(n)
    idx = index * np.exp(-t / (tau * 0.25))
    sig = np.sin(2 * math.pi * f * t + idx * np.sin(2 * math.pi * f * ratio * t))
    sig += 0.25 * np.sin(2 * math.pi * 2 * f * t) * np.exp(-t / (tau * 0.4))
    return sig * env_adr(n, 0.002, tau) * 0.5


@_memo
def organ(f, dur, drawbars=(1.0, 0.5, 0.3, 0.15), vibrato=0.004):
    """Soft reed organ for chords: a few harmonics with a slow vibrato."""
    n = samples(dur + 0.15)
    t = times(n)
    phase = 2 * math.pi * f * (t + vibrato / (2 * math.pi * 5.0) * np.sin(2 * math.pi * 5.0 * t))
    sig = np.zeros(n)
    for k, amp in enumerate(drawbars, start=1):
        if f * k < SR * 0.45:
            sig += amp * np.sin(k * phase)
    env = np.ones(n)
    a = samples(0.03)
    env[:a] = np.linspace(0, 1, a)
    r0 = samples(dur)
    env[r0:] = np.linspace(1, 0, n - r0)
    return sig * env * 0.3


@_memo
def whistle(f, dur):
    """A ghostly whistle lead: near-sine with a vibrato that grows in."""
    n = samples(dur + 0.12)
    t = times(n)
    depth = 0.012 * np.clip(t / 0.35, 0, 1)
    inst_f = f * (1.0 + depth * np.sin(2 * math.pi * 5.6 * t))
    phase = 2 * math.pi * np.cumsum(inst_f) / SR
    sig = np.sin(phase) + 0.18 * np.sin(2 * phase) + 0.06 * np.sin(3 * phase)
    env = np.ones(n)
    a = samples(0.045)
    env[:a] = np.linspace(0, 1, a) ** 1.5
    r0 = samples(dur)
    env[r0:] = np.linspace(1, 0, n - r0) ** 2
    # a slight swell makes long notes breathe
    env *= 0.85 + 0.15 * np.exp(-t / 0.2)
    return sig * env * 0.38


@_memo
def reed_bass(f, dur):
    """Staccato bassoon-like bass: odd-heavy harmonics, short and woody."""
    n = samples(dur + 0.08)
    t = times(n)
    sig = np.zeros(n)
    for k in range(1, 10):
        amp = (1.0 / k) * (1.0 if k % 2 else 0.45)
        sig += amp * np.sin(2 * math.pi * f * k * t)
    sig = onepole_lowpass(sig, 900.0)
    return sig * env_adr(n, 0.012, 0.45, release_at=dur, release=0.08) * 0.55


@_memo
def brass(f, dur):
    """Small fanfare brass: brightness follows the envelope."""
    n = samples(dur + 0.25)
    t = times(n)
    env = np.ones(n)
    a = samples(0.04)
    env[:a] = np.linspace(0, 1, a)
    r0 = samples(dur)
    env[r0:] = np.linspace(1, 0, n - r0) ** 2
    sig = np.zeros(n)
    for k in range(1, 14):
        if f * k > SR * 0.45:
            break
        bright = np.clip(env * 1.2, 0, 1) ** (0.6 * k)
        sig += (1.0 / k) * bright * np.sin(2 * math.pi * f * k * t + 0.3 * k)
    vib = 1.0 + 0.05 * np.sin(2 * math.pi * 5.0 * t) * np.clip(t / 0.5, 0, 1)
    return sig * env * vib * 0.35


# ----------------------------------------------------------------- percussion

_rng = np.random.default_rng(7)


def noise(n, seed=None):
    rng = np.random.default_rng(seed) if seed is not None else _rng
    return rng.uniform(-1, 1, n)


@_ends_softly
def kick(level=1.0):
    n = samples(0.35)
    t = times(n)
    f = 45 + 110 * np.exp(-t / 0.03)
    phase = 2 * math.pi * np.cumsum(f) / SR
    return np.sin(phase) * np.exp(-t / 0.12) * level * 0.9


@_ends_softly
def snare(level=1.0, seed=None):
    n = samples(0.25)
    t = times(n)
    body = np.sin(2 * math.pi * 190 * t) * np.exp(-t / 0.04)
    hiss = onepole_lowpass(noise(n, seed), 6000) * np.exp(-t / 0.07)
    return (0.5 * body + 0.8 * hiss) * level * 0.55


@_ends_softly
def hat(level=1.0, open_=False, seed=None):
    n = samples(0.3 if open_ else 0.06)
    t = times(n)
    x = noise(n, seed)
    x = x - onepole_lowpass(x, 7000)
    return x * np.exp(-t / (0.09 if open_ else 0.018)) * level * 0.35


@_ends_softly
def woodblock(f=900.0, level=1.0):
    n = samples(0.12)
    t = times(n)
    sig = np.sin(2 * math.pi * f * t) + 0.4 * np.sin(2 * math.pi * f * 2.76 * t)
    return sig * np.exp(-t / 0.025) * level * 0.45


@_ends_softly
def bones(f=1400.0, level=1.0):
    """Xylophone-like bone knock."""
    n = samples(0.2)
    t = times(n)
    sig = np.sin(2 * math.pi * f * t) + 0.5 * np.sin(2 * math.pi * f * 3.93 * t) * np.exp(-t / 0.01)
    return sig * np.exp(-t / 0.05) * level * 0.4


@_ends_softly
def tom(f=110.0, level=1.0):
    n = samples(0.4)
    t = times(n)
    ff = f * (1 + 0.5 * np.exp(-t / 0.02))
    phase = 2 * math.pi * np.cumsum(ff) / SR
    return (np.sin(phase) * np.exp(-t / 0.15) + 0.15 * noise(n) * np.exp(-t / 0.01)) * level * 0.6


@_ends_softly
def cymbal(level=1.0, length=1.6):
    n = samples(length)
    t = times(n)
    x = noise(n, 11)
    x = x - onepole_lowpass(x, 4000)
    return x * np.exp(-t / (length / 4)) * level * 0.3


# ------------------------------------------------------------------ sequencer


class Track:
    """A stereo buffer of a fixed length; notes past the end wrap round to the
    start when the piece loops, or extend the buffer when it does not."""

    def __init__(self, seconds, loop=True):
        self.n = samples(seconds)
        self.loop = loop
        self.buf = np.zeros((2, self.n + (0 if loop else samples(4.0))))

    def add(self, sig, at_seconds, gain=1.0, pan=0.0):
        start = int(round(at_seconds * SR))
        left = gain * math.cos((pan + 1) * math.pi / 4) * math.sqrt(2)
        right = gain * math.sin((pan + 1) * math.pi / 4) * math.sqrt(2)
        length = self.buf.shape[1]
        pos = 0
        while pos < len(sig):
            s = (start + pos) % length if self.loop else start + pos
            if s >= length:
                break
            take = min(len(sig) - pos, length - s)
            self.buf[0, s:s + take] += sig[pos:pos + take] * left
            self.buf[1, s:s + take] += sig[pos:pos + take] * right
            pos += take

    def reverb(self, wet=0.22, decay=0.45, predelay=0.02):
        """Convolution with a decaying noise tail. The tail is dark anyway, so
        it is computed at a quarter of the sample rate, which keeps the
        transforms small. A looping piece's tail rings on into its start."""
        down = 4
        rate = SR // down
        length = self.buf.shape[1]
        short_len = -(-length // down)
        ir_n = int(decay * 6 * rate)
        p = int(predelay * rate)
        ir_len = p + ir_n
        t = np.arange(ir_n) / rate
        fft_len = 1 << (short_len + ir_len - 1).bit_length()
        out = np.empty_like(self.buf)
        for c in range(2):
            x = np.zeros(short_len * down)
            x[:length] = self.buf[c]
            short = x.reshape(short_len, down).mean(axis=1)
            ir = np.zeros(ir_len)
            tail = noise(ir_n, 100 + c) * np.exp(-t / decay)
            # a soft lowpass: each tap smeared over a few neighbours
            ir[p:] = np.convolve(tail, np.hanning(5) / 2.0, mode="same")
            ir /= np.sqrt(np.sum(ir ** 2))
            conv = np.fft.irfft(np.fft.rfft(short, fft_len) * np.fft.rfft(ir, fft_len), fft_len)
            wet_short = conv[:short_len].copy()
            if self.loop:
                spill = conv[short_len:short_len + ir_len]
                wet_short[:len(spill)] += spill
                # wrap one extra sample so the interpolation joins the ends too
                xs = np.arange(short_len + 1) * down + (down - 1) / 2.0
                ys = np.append(wet_short, wet_short[0])
            else:
                xs = np.arange(short_len) * down + (down - 1) / 2.0
                ys = wet_short
            wet_sig = np.interp(np.arange(length), xs, ys)
            if self.loop:
                head = np.arange(length) < xs[0]
                wet_sig[head] = np.interp(np.arange(length)[head] + length, xs, ys)
            out[c] = self.buf[c] + wet * wet_sig
        self.buf = out


def parse_line(text):
    """'A4/1 C5/.5 r/2' -> [(note or None, beats), ...]; '+' joins a chord:
    'A3+C4+E4/2'."""
    out = []
    for tok in text.split():
        note, beats = tok.split("/")
        notes = None if note == "r" else note.split("+")
        out.append((notes, float(beats)))
    return out


def play_line(track, instrument, text, start_beat, beat_seconds, gain=1.0, pan=0.0, transpose=0,
              legato=0.95, **kw):
    """Adds a line of notes; returns the beat after its last note."""
    beat = start_beat
    for notes, beats in parse_line(text):
        if notes:
            for name in notes:
                f = freq(midi(name) + transpose)
                sig = instrument(f, beats * beat_seconds * legato, **kw)
                track.add(sig, beat * beat_seconds, gain, pan)
        beat += beats
    return beat


# ------------------------------------------------------------------ mastering


def db(x):
    return 20 * math.log10(max(x, 1e-12))


def master(buf, target_rms_db=-17.0, ceiling_db=-1.8):
    """Brings a piece to a common loudness, then rounds off peaks above the
    ceiling with a soft knee so that nothing clips."""
    rms = math.sqrt(float(np.mean(buf ** 2)))
    buf = buf * (10 ** (target_rms_db / 20) / max(rms, 1e-9))
    ceiling = 10 ** (ceiling_db / 20)
    knee = ceiling * 0.7
    mag = np.abs(buf)
    over = mag > knee
    squeezed = knee + (ceiling - knee) * np.tanh((mag[over] - knee) / (ceiling - knee))
    buf[over] = np.sign(buf[over]) * squeezed
    return buf


def normalise_peak(sig, peak_db=-3.0):
    peak = float(np.max(np.abs(sig)))
    return sig * (10 ** (peak_db / 20) / max(peak, 1e-9))


def fade_edges(sig, fade_in=0.002, fade_out=0.02):
    a = min(samples(fade_in), len(sig))
    b = min(samples(fade_out), len(sig))
    sig = sig.copy()
    sig[:a] *= np.linspace(0, 1, a)
    sig[len(sig) - b:] *= np.linspace(1, 0, b)
    return sig


def _encode(path, data, quality, tmp):
    pcm = np.clip(np.round(data.T * 32767), -32768, 32767).astype("<i2")
    with wave.open(tmp, "wb") as w:
        w.setnchannels(data.shape[0])
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "-o", path, tmp], check=True)


def _decoded_peak(path, tmp):
    subprocess.run(["oggdec", "-Q", "-o", tmp, path], check=True)
    with wave.open(tmp, "rb") as w:
        pcm = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
    return float(np.max(np.abs(pcm.astype(np.float64)))) / 32768.0


def write_ogg(path, data, quality=4, max_peak_db=-1.2):
    """data: mono array or (2, n) array of floats in -1..1. Lossy coding can
    push peaks up a little, so the decoded file is measured and the piece is
    encoded again, quieter, until it stays under max_peak_db."""
    data = np.asarray(data)
    if data.ndim == 1:
        data = data[np.newaxis, :]
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    fd, tmp = tempfile.mkstemp(suffix=".wav", dir=os.path.dirname(os.path.abspath(path)))
    os.close(fd)
    limit = 10 ** (max_peak_db / 20)
    try:
        for _ in range(4):
            _encode(path, data, quality, tmp)
            peak = _decoded_peak(path, tmp)
            if peak <= limit:
                break
            data = data * (limit / peak * 0.98)
    finally:
        os.remove(tmp)
