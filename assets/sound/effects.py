"""The game's sound effects: short, distinct, each saying what happened."""

import math

import numpy as np

from synth import (SR, bandpass_sweep, bell, bones, fade_edges, freq, noise, normalise_peak, onepole_lowpass,
                   pluck, samples, soft_end, times, woodblock)


def _mix(length_s, *parts):
    """parts: (signal, start seconds, gain)."""
    out = np.zeros(samples(length_s))
    for sig, at, gain in parts:
        s = int(round(at * SR))
        take = min(len(sig), len(out) - s)
        if take > 0:
            out[s:s + take] += sig[:take] * gain
    return out


def button():
    # A soft wooden "tock" with a hint of pitch: a click you want to press again.
    return _mix(0.12, (woodblock(1250.0), 0, 1.0), (woodblock(2500.0), 0.0, 0.25))


def _whoosh(f_from, f_to, length):
    n = samples(length)
    t = times(n)
    body = bandpass_sweep(noise(n, 3), f_from, f_to, q=3.0)
    env = np.sin(np.pi * np.clip(t / length, 0, 1)) ** 1.5
    return body * env


def moveUp():
    # Swap: air rushing upward.
    return _whoosh(500.0, 3200.0, 0.24)


def moveDown():
    # Panel sliding away: the same air, falling.
    return _whoosh(2800.0, 420.0, 0.26)


def match():
    # A bright two-bell chime, a fifth apart, the upper one a hair later.
    return _mix(0.9, (bell(freq("E6"), 0.1, ratio=3.5, index=1.6, tau=0.28), 0, 1.0),
                (bell(freq("B6"), 0.1, ratio=3.5, index=1.4, tau=0.25), 0.045, 0.8))


def mark1():
    # A chip lands in place: a glassy sparkle rising C-E-G.
    notes = ["C6", "E6", "G6"]
    return _mix(0.7, *[(bell(freq(n), 0.05, ratio=5.0, index=1.0, tau=0.18), i * 0.04, 1.0 - i * 0.15)
                       for i, n in enumerate(notes)])


def mark2():
    # Its sibling: the same sparkle, one step higher and falling.
    notes = ["A6", "F6", "D6"]
    return _mix(0.7, *[(bell(freq(n), 0.05, ratio=5.0, index=1.0, tau=0.18), i * 0.04, 1.0 - i * 0.15)
                       for i, n in enumerate(notes)])


def cash():
    # Coins: several metallic pings at random pitches and times.
    rng = np.random.default_rng(21)
    parts = []
    for i in range(7):
        f = rng.uniform(2600, 4200)
        at = i * 0.045 + rng.uniform(0, 0.02)
        parts.append((bell(f, 0.02, ratio=2.76, index=3.0, tau=0.09), at, 0.9 - 0.06 * i))
    return _mix(0.8, *parts)


def hint():
    # A gentle harp "look here": a rising fourth.
    return _mix(1.0, (pluck(freq("E5"), 0.25, bright=0.55, tau=0.5), 0, 1.0),
                (pluck(freq("A5"), 0.4, bright=0.55, tau=0.6), 0.16, 1.0))


def no():
    # A dull, low "uh-uh": two muted square-ish tones falling a semitone.
    def tone(f, length):
        n = samples(length)
        t = times(n)
        sig = np.zeros(n)
        for k in range(1, 12, 2):
            sig += np.sin(2 * math.pi * f * k * t) / k
        sig = onepole_lowpass(sig, 700.0)
        env = np.minimum(1.0, t / 0.01) * np.exp(-t / 0.12)
        return soft_end(sig * env, 0.04)
    return _mix(0.42, (tone(freq("D3"), 0.18), 0, 1.0), (tone(freq("C#3"), 0.24), 0.16, 1.0))


def shuffle():
    # The board is swept up and dealt again: a rattle of wooden pieces in a whoosh.
    rng = np.random.default_rng(5)
    parts = [(_whoosh(300.0, 1800.0, 0.8), 0, 0.5)]
    for i in range(16):
        at = 0.04 + i * 0.042 + rng.uniform(-0.01, 0.01)
        parts.append((woodblock(rng.uniform(700, 1500)), at, rng.uniform(0.5, 0.9)))
    return _mix(0.95, *parts)


def skull():
    # A skull is cleared: a bony rattle falling in pitch, over a ghostly hum.
    n = samples(0.7)
    t = times(n)
    hum = np.sin(2 * math.pi * (220 - 60 * t) * t) * np.sin(np.pi * np.clip(t / 0.7, 0, 1)) * 0.35
    parts = [(hum, 0, 1.0)]
    for i, f in enumerate([1600, 1450, 1300, 1180, 1050, 950]):
        parts.append((bones(f), i * 0.055, 1.0 - i * 0.08))
    return _mix(0.75, *parts)


def _boom(length, f_start, f_end, body_tau, noise_tau, cutoff, seed):
    n = samples(length)
    t = times(n)
    f = f_end + (f_start - f_end) * np.exp(-t / 0.08)
    phase = 2 * math.pi * np.cumsum(f) / SR
    body = np.sin(phase) * np.exp(-t / body_tau)
    rumble = noise(n, seed)
    for _ in range(3):  # a steep slope: the rumble stays dark
        rumble = onepole_lowpass(rumble, cutoff)
    rumble *= np.exp(-t / noise_tau)
    rumble /= max(1e-9, np.max(np.abs(rumble)))
    return body, rumble


def bomb():
    # A deep boom: a falling sub tone and a long dark rumble.
    body, rumble = _boom(1.3, 120.0, 38.0, 0.35, 0.35, 500.0, 8)
    crack = onepole_lowpass(noise(samples(0.05), 9), 3000) * np.exp(-times(samples(0.05)) / 0.012)
    return _mix(1.3, (body, 0, 1.0), (rumble, 0, 0.8), (crack, 0, 0.5))


def bomb2():
    # A small bomb: shorter, higher and crackling.
    body, rumble = _boom(0.8, 180.0, 60.0, 0.16, 0.2, 1400.0, 12)
    rng = np.random.default_rng(4)
    parts = [(body, 0, 1.0), (rumble, 0, 0.7)]
    for i in range(8):
        m = samples(0.015)
        c = noise(m, 30 + i) * np.exp(-times(m) / 0.004)
        parts.append((c, 0.03 + i * 0.05 + rng.uniform(0, 0.03), 0.5 - i * 0.04))
    return _mix(0.8, *parts)


def createBomb():
    # A bomb is made: a fizzing fuse under a rising magical tone.
    n = samples(0.75)
    t = times(n)
    fuse = noise(n, 14)
    fuse = (fuse - onepole_lowpass(fuse, 5000)) * (0.5 + 0.5 * np.abs(np.sin(2 * math.pi * 23 * t)))
    f = 300 * 2 ** (t / 0.75 * 1.5)
    phase = 2 * math.pi * np.cumsum(f) / SR
    rise = (np.sin(phase) + 0.3 * np.sin(3 * phase)) * np.sin(np.pi * np.clip(t / 0.75, 0, 1))
    pop = bell(freq("A5"), 0.1, ratio=2.0, index=2.0, tau=0.15)
    return _mix(0.95, (fuse * np.exp(-t / 0.5), 0, 0.35), (rise, 0, 0.5), (pop, 0.62, 0.8))


def powerUpUse():
    # A power-up fires: a quick FM zap upward, then sparkles.
    n = samples(0.35)
    t = times(n)
    f = 220 * 2 ** (t / 0.35 * 3)
    phase = 2 * math.pi * np.cumsum(f) / SR
    zap = np.sin(phase + 2.5 * np.sin(2 * phase)) * np.exp(-t / 0.2)
    parts = [(zap, 0, 0.8)]
    for i, note in enumerate(["E6", "G#6", "B6", "E7"]):
        parts.append((bell(freq(note), 0.05, ratio=4.0, index=1.2, tau=0.15), 0.22 + i * 0.05, 0.55))
    return _mix(0.8, *parts)


def unlockPowerUp():
    # A power-up is bought: a bright rising major arpeggio ending on a chord.
    parts = []
    for i, note in enumerate(["C5", "E5", "G5", "C6"]):
        parts.append((pluck(freq(note), 0.2, bright=0.7, tau=0.5), i * 0.08, 0.8))
        parts.append((bell(freq(note) * 2, 0.05, ratio=3.0, index=1.0, tau=0.3), i * 0.08, 0.35))
    for note in ["C5", "E5", "G5", "C6"]:
        parts.append((bell(freq(note), 0.3, ratio=3.5, index=1.2, tau=0.45), 0.34, 0.4))
    return _mix(1.3, *parts)


EFFECTS = {
    "button": button,
    "moveUp": moveUp,
    "moveDown": moveDown,
    "match": match,
    "mark1": mark1,
    "mark2": mark2,
    "cash": cash,
    "hint": hint,
    "no": no,
    "shuffle": shuffle,
    "skull": skull,
    "bomb": bomb,
    "bomb2": bomb2,
    "createBomb": createBomb,
    "powerUpUse": powerUpUse,
    "unlockPowerUp": unlockPowerUp,
}


def render(name):
    """Peaks at -3 dBFS, except that dense sounds are held down to an RMS of
    -15 dBFS so that no effect jumps out above the others."""
    sig = normalise_peak(EFFECTS[name](), -3.0)
    rms = float(np.sqrt(np.mean(sig ** 2)))
    limit = 10 ** (-15.0 / 20)
    if rms > limit:
        sig *= limit / rms
    return fade_edges(sig, 0.001, 0.03)
