"""The game's music: four looping pieces in minor keys for a light-hearted
spooky quest, and the short fanfare of a won level.

Melodies are written out note by note (name/beats); accompaniment follows
each piece's chord chart."""

import numpy as np

from synth import (Track, bell, bones, brass, cymbal, freq, hat, kick, master, midi, organ, play_line, pluck,
                   reed_bass, snare, tom, whistle, woodblock)

_QUALITIES = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10], "dim": [0, 3, 6]}


def chord(sym):
    """'Dm' -> (root pitch class as MIDI in octave -1, intervals)."""
    root = sym[0]
    rest = sym[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    return midi(root + "0") - 12, _QUALITIES[rest]


def chord_tones(sym, low):
    """The chord's notes in close position from the MIDI note `low` up."""
    root, ints = chord(sym)
    out = []
    for i in ints:
        n = root + i
        while n < low:
            n += 12
        out.append(n)
    return sorted(out)


def bass_note(sym, octave_low=midi("E2")):
    root, _ = chord(sym)
    n = root
    while n < octave_low:
        n += 12
    return n


def fifth_of(sym, octave_low=midi("E2")):
    root, ints = chord(sym)
    n = root + ints[2]
    while n < octave_low:
        n += 12
    return n


def _bars(text):
    return text.split("|")


# --------------------------------------------------------------------- title
# D minor waltz, 3/4: a little dance of skeletons at dusk.

TITLE_BPM = 138
TITLE_A = ["A4/1 D5/1 F5/1", "E5/1.5 D5/.5 C#5/1", "E5/1 A5/1 G5/1", "F5/1.5 E5/.5 C#5/1",
           "D5/1 G5/1 Bb5/1", "A5/1.5 F5/.5 D5/1", "A4/1 C#5/1 E5/1", "D5/2 r/1"]
TITLE_A2 = TITLE_A[:6] + ["G5/1 E5/1 C#5/1", "D5/3"]
TITLE_B = ["C5/1 F5/1 A5/1", "G5/1.5 F5/.5 E5/1", "D5/1 F5/1 Bb5/1", "A5/2 F5/1",
           "G5/1 Bb5/1 D6/1", "F5/1.5 E5/.5 D5/1", "E5/1 G#5/1 B5/1", "A5/2 r/1"]
TITLE_B2 = TITLE_B[:6] + ["D5/1 E5/1 G#5/1", "A5/1 G5/1 E5/1"]
TITLE_CH_A = ["Dm", "Dm", "A7", "A7", "Gm", "Dm", "A7", "Dm"]
TITLE_CH_B = ["F", "C", "Bb", "F", "Gm", "Dm", "E7", "A7"]


def title():
    beat = 60.0 / TITLE_BPM
    # intro 4 | A | A' | B | B' | A | A' | outro 4
    sections = [("intro", ["Dm", "Dm", "A7", "A7"], None, None),
                ("A", TITLE_CH_A, TITLE_A, "bell"),
                ("A2", TITLE_CH_A, TITLE_A2, "bell+whistle"),
                ("B", TITLE_CH_B, TITLE_B, "whistle"),
                ("B2", TITLE_CH_B, TITLE_B2, "whistle+bell"),
                ("A", TITLE_CH_A, TITLE_A, "bell"),
                ("A2", TITLE_CH_A, TITLE_A2, "whistle+bell"),
                ("outro", ["Gm", "Dm", "A7", "A7"], None, None)]
    bars = sum(len(s[1]) for s in sections)
    tr = Track(bars * 3 * beat)
    bar = 0
    for name, chords, melody, inst in sections:
        for i, ch in enumerate(chords):
            b0 = bar * 3
            # oom-pah-pah: plucked bass, then two soft organ stabs
            root = bass_note(ch, midi("D2")) if i % 2 == 0 else fifth_of(ch, midi("A1"))
            tr.add(pluck(freq(root), beat * 0.9, bright=0.5, tau=0.5), b0 * beat, 0.9, -0.1)
            for k in (1, 2):
                for n in chord_tones(ch, midi("F3")):
                    tr.add(organ(freq(n), beat * 0.45), (b0 + k) * beat, 0.28, 0.25)
            tr.add(kick(0.7), b0 * beat, 0.8)
            tr.add(bones(1500, 0.8), (b0 + 1) * beat, 0.35, 0.5)
            tr.add(bones(1300, 0.8), (b0 + 2) * beat, 0.3, -0.5)
            if i % 4 == 3:
                tr.add(hat(0.9, open_=True, seed=bar), (b0 + 2.5) * beat, 0.5, 0.3)
            if melody:
                line = melody[i]
                if "bell" in inst.split("+")[0]:
                    play_line(tr, bell, line, b0, beat, gain=0.8, pan=0.15, tau=0.6)
                else:
                    play_line(tr, whistle, line, b0, beat, gain=0.75, pan=-0.1)
                if "+" in inst:
                    second = inst.split("+")[1]
                    if second == "bell":
                        play_line(tr, bell, line, b0, beat, gain=0.4, pan=0.35, transpose=12, tau=0.4)
                    else:
                        play_line(tr, whistle, line, b0, beat, gain=0.45, pan=-0.3, transpose=-12)
            bar += 1
    tr.reverb(wet=0.3, decay=0.5)
    return tr


# ------------------------------------------------------------------- level-1
# A minor march, 4/4: a plucky hero sets out through the city at dusk.

L1_BPM = 116
L1_A = ["A4/.5 B4/.5 C5/.5 E5/.5 A5/1 E5/1", "G5/.5 F5/.5 E5/.5 D5/.5 E5/2",
        "F5/.5 E5/.5 D5/.5 F5/.5 A5/1 F5/1", "G#5/.5 F5/.5 E5/.5 D5/.5 B4/2",
        "A4/.5 B4/.5 C5/.5 E5/.5 A5/1 C6/1", "B5/.5 A5/.5 G5/.5 F5/.5 A5/2",
        "G#5/1 E5/1 B4/1 D5/1", "C5/1 A4/1 r/2"]
L1_B = ["C5/1 F5/1 A5/1.5 G5/.5", "B4/1 D5/1 G5/1.5 F5/.5", "E5/1 G5/1 C6/2",
        "B5/.5 A5/.5 G5/.5 E5/.5 C5/2", "D5/1 F5/1 A5/1 D6/1", "C6/.5 B5/.5 A5/.5 G#5/.5 B5/2",
        "A5/1 E5/1 C5/1 A4/1", "G#4/1 B4/1 D5/1 E5/1"]
L1_CH_A = ["Am", "Am", "Dm", "E", "Am", "F", "E", "Am"]
L1_CH_B = ["F", "G", "C", "Am", "Dm", "E", "Am", "E7"]


def level1():
    beat = 60.0 / L1_BPM
    sections = [(["Am", "Am", "Dm", "E"], None, None, 0),
                (L1_CH_A, L1_A, "bell", 1),
                (L1_CH_B, L1_B, "pluck", 1),
                (L1_CH_A, L1_A, "whistle", 2),
                (L1_CH_B, L1_B, "whistle", 2),
                (L1_CH_A, L1_A, "bell", 1)]
    bars = sum(len(s[0]) for s in sections)
    tr = Track(bars * 4 * beat)
    bar = 0
    for chords, melody, inst, energy in sections:
        for i, ch in enumerate(chords):
            b0 = bar * 4
            r = bass_note(ch, midi("E2"))
            f5 = fifth_of(ch, midi("E2"))
            # pizzicato bass: root and fifth, with a pick-up eighth at the end of the bar
            for k, n in ((0, r), (1, r + 12), (2, f5), (3, r + 12), (3.5, f5)):
                tr.add(pluck(freq(n), beat * 0.4, bright=0.45, tau=0.35), (b0 + k) * beat, 0.85, -0.15)
            # off-beat pizzicato chords
            for k in (0.5, 1.5, 2.5, 3.5):
                for n in chord_tones(ch, midi("G3")):
                    tr.add(pluck(freq(n), beat * 0.2, bright=0.6, tau=0.18), (b0 + k) * beat, 0.22, 0.3)
            tr.add(kick(0.8), b0 * beat, 0.8)
            tr.add(kick(0.6), (b0 + 2) * beat, 0.8)
            if energy:
                tr.add(snare(0.6, seed=bar), (b0 + 1) * beat, 0.55, 0.1)
                tr.add(snare(0.6, seed=bar + 50), (b0 + 3) * beat, 0.55, 0.1)
                for k in range(8):
                    tr.add(hat(0.7 if k % 2 else 1.0, seed=bar * 8 + k), (b0 + k * 0.5) * beat, 0.45, 0.4)
            else:
                tr.add(woodblock(1000, 0.8), (b0 + 1) * beat, 0.35, 0.4)
                tr.add(woodblock(800, 0.8), (b0 + 3) * beat, 0.35, 0.4)
            if energy == 2:
                for n in chord_tones(ch, midi("C4")):
                    tr.add(organ(freq(n), beat * 3.8), b0 * beat, 0.16, -0.3)
            if melody:
                line = melody[i]
                if inst == "bell":
                    play_line(tr, bell, line, b0, beat, gain=0.8, pan=0.15, tau=0.5)
                elif inst == "pluck":
                    play_line(tr, pluck, line, b0, beat, gain=0.9, pan=0.1, bright=0.65, tau=0.7)
                    play_line(tr, bell, line, b0, beat, gain=0.3, pan=-0.2, transpose=12, tau=0.3)
                else:
                    play_line(tr, whistle, line, b0, beat, gain=0.7, pan=-0.05)
                    play_line(tr, bell, line, b0, beat, gain=0.35, pan=0.3, tau=0.4)
            bar += 1
    tr.reverb(wet=0.25, decay=0.45)
    return tr


# ------------------------------------------------------------------- level-2
# E minor, 4/4 with a swing: sneaking through the graveyard on tiptoe.

L2_BPM = 108
L2_A = ["E5/1.5 G5/.5 B5/1 A#5/.5 B5/.5", "G5/1 E5/1 B4/2", "C5/1.5 E5/.5 A5/1 G#5/.5 A5/.5",
        "G5/1 E5/1 B4/2", "C5/1 E5/1 G5/1 E5/1", "D#5/1 F#5/1 A5/1 F#5/1", "E5/1 B4/1 G4/1 B4/1",
        "D#5/1.5 E5/.5 F#5/2"]
L2_B = ["A5/1 C6/1 B5/1 A5/1", "F#5/1 A5/1 D5/2", "G5/1 B5/1 D6/1 B5/1", "E6/2 B5/2",
        "C6/1 A5/1 E5/1 C5/1", "E5/1 G5/1 C6/1 G5/1", "B5/1 A5/1 F#5/1 D#5/1", "B4/2 r/2"]
L2_CH_A = ["Em", "Em", "Am", "Em", "C", "B7", "Em", "B7"]
L2_CH_B = ["Am", "D", "G", "Em", "Am", "C", "B7", "B7"]
# A walking bass line per chord: four quarter notes.
L2_WALK = {"Em": "E2 G2 B2 A#2", "Am": "A2 C3 E3 D#3", "C": "C3 E3 G2 A2", "B7": "B2 D#3 F#2 A2",
           "D": "D2 F#2 A2 C3", "G": "G2 B2 D3 D#3"}


def level2():
    beat = 60.0 / L2_BPM
    swing = 2.0 / 3.0
    sections = [(["Em", "B7"], None, None),
                (L2_CH_A, L2_A, "bell"),
                (L2_CH_A, L2_A, "whistle"),
                (L2_CH_B, L2_B, "pluck"),
                (L2_CH_A, L2_A, "bell+whistle"),
                (L2_CH_B, L2_B, "whistle")]
    bars = sum(len(s[0]) for s in sections)
    tr = Track(bars * 4 * beat)
    bar = 0
    for chords, melody, inst in sections:
        for i, ch in enumerate(chords):
            b0 = bar * 4
            for k, name in enumerate(L2_WALK[ch].split()):
                tr.add(reed_bass(freq(name), beat * 0.55), (b0 + k) * beat, 0.95, -0.1)
            # swung hats, finger snaps (a bony click) on 2 and 4, a soft kick
            for k in range(4):
                tr.add(hat(0.8, seed=bar * 8 + 2 * k), (b0 + k) * beat, 0.4, 0.35)
                tr.add(hat(0.5, seed=bar * 8 + 2 * k + 1), (b0 + k + swing) * beat, 0.35, 0.35)
            tr.add(kick(0.6), b0 * beat, 0.7)
            tr.add(bones(2000, 0.7), (b0 + 1) * beat, 0.45, -0.4)
            tr.add(bones(2100, 0.7), (b0 + 3) * beat, 0.45, -0.4)
            # a muted organ chord on the swung "and" of 2 and 4
            for k in (1 + swing, 3 + swing):
                for n in chord_tones(ch, midi("E3")):
                    tr.add(organ(freq(n), beat * 0.3, drawbars=(1.0, 0.3, 0.4)), (b0 + k) * beat, 0.25, 0.25)
            if melody:
                line = melody[i]
                first = inst.split("+")[0]
                if first == "bell":
                    play_line(tr, bell, line, b0, beat, gain=0.8, pan=0.15, tau=0.55, ratio=3.0)
                elif first == "pluck":
                    play_line(tr, pluck, line, b0, beat, gain=0.95, pan=0.1, bright=0.7, tau=0.8)
                else:
                    play_line(tr, whistle, line, b0, beat, gain=0.7, pan=-0.05)
                if inst.endswith("+whistle"):
                    play_line(tr, whistle, line, b0, beat, gain=0.4, pan=-0.25, transpose=-12)
            bar += 1
    tr.reverb(wet=0.28, decay=0.55)
    return tr


# ------------------------------------------------------------------- level-3
# G minor jig, 6/8: a haunted tavern in the village under the moon.
# Lines are in eighth notes.

L3_EIGHTHS_PER_MIN = 288
L3_A = ["G5/1 A5/1 Bb5/1 D6/2 Bb5/1", "A5/1 G5/1 F#5/1 G5/3", "C6/1 Bb5/1 A5/1 G5/2 Eb5/1",
        "F#5/1 G5/1 A5/1 D5/3", "G5/1 A5/1 Bb5/1 D6/2 G6/1", "F6/1 Eb6/1 D6/1 Bb5/2 G5/1",
        "A5/1 Bb5/1 A5/1 F#5/2 D5/1", "G5/3 r/3"]
L3_A2 = L3_A[:7] + ["G5/2 D5/1 G4/3"]
L3_B = ["D6/2 C6/1 Bb5/2 F5/1", "C6/2 Bb5/1 A5/2 F5/1", "Bb5/1 A5/1 G5/1 D5/2 G5/1",
        "F#5/1 E5/1 F#5/1 A5/3", "G5/2 Bb5/1 Eb6/2 D6/1", "D6/2 C6/1 Bb5/2 F5/1",
        "Eb5/1 G5/1 C6/1 D6/1 C6/1 A5/1", "G5/3 r/3"]
L3_CH_A = ["Gm", "Gm", "Cm", "D", "Gm", "Eb", "D", "Gm"]
L3_CH_B = ["Bb", "F", "Gm", "D", "Eb", "Bb", "Cm", "Gm"]


def level3():
    e = 60.0 / L3_EIGHTHS_PER_MIN
    sections = [(["Gm", "Gm", "D", "D"], None, None),
                (L3_CH_A, L3_A, "bell"),
                (L3_CH_A, L3_A2, "whistle"),
                (L3_CH_B, L3_B, "pluck"),
                (L3_CH_B, L3_B, "whistle+bell"),
                (L3_CH_A, L3_A, "bell"),
                (L3_CH_A, L3_A2, "whistle+bell"),
                (L3_CH_B, L3_B, "pluck")]
    bars = sum(len(s[0]) for s in sections)
    tr = Track(bars * 6 * e)
    bar = 0
    for chords, melody, inst in sections:
        for i, ch in enumerate(chords):
            b0 = bar * 6
            # boom-chick-chick, twice a bar
            tr.add(pluck(freq(bass_note(ch, midi("G1"))), e * 1.5, bright=0.5, tau=0.45), b0 * e, 0.95, -0.1)
            tr.add(pluck(freq(fifth_of(ch, midi("D2"))), e * 1.5, bright=0.5, tau=0.45), (b0 + 3) * e, 0.8, -0.1)
            for k in (1, 2, 4, 5):
                for n in chord_tones(ch, midi("G3")):
                    tr.add(pluck(freq(n), e * 0.6, bright=0.55, tau=0.15), (b0 + k) * e, 0.2, 0.3)
            tr.add(tom(90, 0.9), b0 * e, 0.7, 0.0)
            tr.add(tom(120, 0.6), (b0 + 3) * e, 0.55, 0.1)
            for k in range(6):
                tr.add(hat(1.0 if k in (0, 3) else 0.55, seed=bar * 6 + k), (b0 + k) * e, 0.35, 0.4)
            if melody:
                line = melody[i]
                first = inst.split("+")[0]
                if first == "bell":
                    play_line(tr, bell, line, b0, e, gain=0.8, pan=0.15, tau=0.45)
                elif first == "pluck":
                    play_line(tr, pluck, line, b0, e, gain=0.9, pan=0.1, bright=0.7, tau=0.55)
                else:
                    play_line(tr, whistle, line, b0, e, gain=0.7, pan=-0.05)
                if inst.endswith("+bell"):
                    play_line(tr, bell, line, b0, e, gain=0.35, pan=0.35, transpose=12, tau=0.3)
            bar += 1
    tr.reverb(wet=0.27, decay=0.5)
    return tr


# ----------------------------------------------------------------------- win
# A short fanfare in Bb major, not looping.


def win():
    beat = 60.0 / 132
    tr = Track(5.2, loop=False)
    # pick-up triplet and the rising call
    play_line(tr, brass, "F4/.333 F4/.333 F4/.334 Bb4/1 D5/1 F5/1.5 D5/.5 F5/3", 0, beat, gain=0.8, pan=-0.1)
    play_line(tr, brass, "D4/.333 D4/.333 D4/.334 F4/1 Bb4/1 D5/1.5 Bb4/.5 D5/3", 0, beat, gain=0.55, pan=0.2)
    play_line(tr, brass, "Bb2/1 r/1 F2/1 Bb2/1.5 r/.5 Bb2/3", 0, beat, gain=0.8)
    # sparkles over the last chord
    play_line(tr, bell, "Bb5/.25 D6/.25 F6/.25 Bb6/1", 5, beat, gain=0.5, pan=0.3, tau=0.5)
    for k, lvl in ((0, 0.5), (0.333, 0.5), (0.667, 0.5), (1, 1.0), (2, 0.6), (3, 0.8)):
        tr.add(snare(lvl, seed=int(k * 10)), k * beat, 0.6)
    tr.add(kick(1.0), 1 * beat, 0.9)
    tr.add(kick(1.0), 5 * beat, 0.9)
    tr.add(cymbal(1.0, 2.5), 5 * beat, 0.7)
    tr.reverb(wet=0.3, decay=0.6)
    return tr


MUSICS = {"title": (title, True), "win": (win, False), "level-1": (level1, True), "level-2": (level2, True),
          "level-3": (level3, True)}


def render(name):
    make, loops = MUSICS[name]
    tr = make()
    buf = master(tr.buf)
    if not loops:
        # the fanfare rings out, then ends in silence rather than a cut
        active = np.nonzero(np.max(np.abs(buf), axis=0) > 10 ** (-70 / 20))[0]
        end = int(active[-1]) + 1 if len(active) else buf.shape[1]
        buf = buf[:, :end]
        tail = min(buf.shape[1], 4410)
        buf[:, -tail:] *= np.linspace(1, 0, tail)
    return buf
