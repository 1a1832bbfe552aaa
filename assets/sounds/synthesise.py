#!/usr/bin/env python3
"""Synthesises the game's sound clips as small WAV files (22050 Hz, mono, 16 bit).

Every clip is made from sine waves, shaped noise and envelopes with a fixed seed, so running
this again gives the same files byte for byte. Run it from anywhere:

    python3 assets/sounds/synthesise.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at=0.0, gain=1.0, wrap=False):
    start = int(at * RATE)
    for i, value in enumerate(sound):
        j = start + i
        if wrap:
            j %= len(into)
        elif j >= len(into):
            break
        into[j] += value * gain
    return into


def tone(freq, seconds, decay=None, partials=((1, 1.0),), attack=0.004):
    """A note: `partials` are (frequency ratio, level) pairs; `decay` is its time constant."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        value = sum(level * math.sin(2 * math.pi * freq * ratio * t) for ratio, level in partials)
        envelope = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            envelope *= math.exp(-t / decay)
        out.append(value * envelope)
    return out


def sweep(start, end, seconds, partials=((1, 1.0),), curve=1.0):
    """A tone gliding from `start` to `end` Hz (exponentially), phase kept continuous."""
    out, phase = [], 0.0
    n = int(seconds * RATE)
    for i in range(n):
        k = (i / n) ** curve
        freq = start * (end / start) ** k
        phase += 2 * math.pi * freq / RATE
        out.append(sum(level * math.sin(phase * ratio) for ratio, level in partials))
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def lowpass(samples, cutoff):
    """One-pole low-pass; `cutoff` may be a function of the sample's time."""
    out, y = [], 0.0
    for i, x in enumerate(samples):
        fc = cutoff(i / RATE) if callable(cutoff) else cutoff
        a = 1 - math.exp(-2 * math.pi * fc / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def bandpass(samples, centre):
    high = lowpass(samples, lambda t: centre(t) * 1.6)
    low = lowpass(samples, lambda t: centre(t) / 1.6)
    return [h - l for h, l in zip(high, low)]


def shape(samples, envelope):
    n = len(samples)
    return [x * envelope(i / RATE, i / n) for i, x in enumerate(samples)]


def finish(samples, peak=0.8, fade=0.003):
    top = max(abs(x) for x in samples) or 1.0
    out = [x * peak / top for x in samples]
    edge = int(fade * RATE)
    for i in range(min(edge, len(out))):
        out[i] *= i / edge
        out[-1 - i] *= i / edge
    return out


def write(name, samples):
    path = os.path.join(HERE, name + ".wav")
    with wave.open(path, "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, x)) * 32767)) for x in samples)
        wav.writeframes(frames)


BELL = ((1, 1.0), (2.76, 0.35), (5.4, 0.12))
WARM = ((1, 1.0), (2, 0.3), (3, 0.12))


def click():
    body = shape(sweep(1900, 1100, 0.06), lambda t, k: math.exp(-t / 0.012))
    tick = shape(noise(0.06, 1), lambda t, k: math.exp(-t / 0.002))
    return finish(mix(body, tick, gain=0.5), fade=0.001)


def trash():
    out = silence(0.5)
    grains = random.Random(2)
    rustle = lowpass(noise(0.5, 3), lambda t: 4200 * math.exp(-t * 4) + 500)
    crumple = shape(rustle, lambda t, k: (0.4 + 0.6 * grains.random()) * math.exp(-t / 0.16))
    mix(out, crumple)
    thump = shape(sweep(140, 60, 0.25), lambda t, k: math.exp(-t / 0.06))
    return finish(mix(out, thump, at=0.03, gain=0.9))


def make_handmade_shoe():
    out = silence(0.75)
    mix(out, tone(1318.5, 0.6, decay=0.18, partials=BELL))
    mix(out, tone(1975.5, 0.6, decay=0.22, partials=BELL), at=0.12)
    return finish(out)


def robot_make_new_shoe():
    out = silence(0.55)
    whirr = shape(sweep(220, 460, 0.28, partials=((1, 1.0), (3, 0.33), (5, 0.2))),
                  lambda t, k: 0.5 + 0.5 * math.sin(2 * math.pi * 30 * t) ** 2)
    mix(out, lowpass(whirr, 2500), gain=0.6)
    clunk = shape(lowpass(noise(0.2, 4), 1200), lambda t, k: math.exp(-t / 0.03))
    mix(out, clunk, at=0.3)
    mix(out, shape(sweep(160, 90, 0.2), lambda t, k: math.exp(-t / 0.05)), at=0.3)
    return finish(out)


def unlock_blueprint():
    out = silence(1.0)
    for step, freq in enumerate((523.3, 659.3, 784.0, 1046.5)):
        mix(out, tone(freq, 0.5, decay=0.16, partials=WARM), at=step * 0.09, gain=0.8)
    sparkle = shape(noise(0.5, 5), lambda t, k: math.exp(-t / 0.15) * 0.25)
    mix(out, bandpass(sparkle, lambda t: 6000), at=0.32)
    mix(out, tone(2093.0, 0.5, decay=0.2, partials=BELL), at=0.36, gain=0.4)
    return finish(out)


def slow_down():
    body = sweep(660, 110, 0.9, partials=((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.12)), curve=0.6)
    return finish(shape(lowpass(body, lambda t: 4000 - 3500 * t), lambda t, k: 1 - k * 0.7))


def speed_up():
    body = sweep(110, 880, 0.9, partials=((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.12)), curve=1.6)
    return finish(shape(body, lambda t, k: (0.3 + 0.7 * k) * (0.75 + 0.25 * math.sin(40 * t * t))))


def wall_slide(rising):
    def centre(t):
        k = t / 0.45
        k = k if rising else 1 - k
        return 400 * 6 ** k
    whoosh = bandpass(noise(0.45, 6 if rising else 7), centre)
    return finish(shape(whoosh, lambda t, k: math.sin(math.pi * k) ** 1.5))


def music():
    """Eight seconds that loop: C, A minor, F, G with a soft pad, a bass and a plucked tune."""
    beat = 0.5
    bars = [(261.6, 329.6, 392.0), (220.0, 261.6, 329.6), (174.6, 220.0, 261.6), (196.0, 246.9, 293.7)]
    out = silence(8.0)
    for bar, chord in enumerate(bars):
        start = bar * 4 * beat
        for note in chord:
            pad = shape(tone(note, 2.3, partials=((1, 1.0), (2, 0.2))),
                        lambda t, k: min(1.0, t / 0.3) * math.exp(-t / 1.8))
            mix(out, pad, at=start, gain=0.13, wrap=True)
        for b in range(4):
            bass = tone(chord[0] / 2, 0.45, decay=0.2, partials=WARM)
            mix(out, bass, at=start + b * beat, gain=0.35 if b % 2 == 0 else 0.22, wrap=True)
    tune = [0, 2, 4, 2, 1, 2, 4, 5, 0, 1, 2, 1, 0, -1, 0, 2,
            -1, 0, 2, 0, 1, 0, -1, -3, 0, 2, 3, 2, 1, 2, 4, 2]
    scale = [196.0, 220.0, 261.6, 293.7, 329.6, 392.0, 440.0, 523.3, 587.3, 659.3]
    for i, degree in enumerate(tune):
        freq = scale[degree + 4] * 2
        mix(out, tone(freq, 0.4, decay=0.09, partials=BELL), at=i * beat / 2, gain=0.12, wrap=True)
    for i in range(16):
        hat = shape(noise(0.05, 100 + i), lambda t, k: math.exp(-t / 0.01))
        mix(out, bandpass(hat, lambda t: 7000), at=i * beat + beat / 2, gain=0.25, wrap=True)
    return finish(out, peak=0.7, fade=0)


CLIPS = {
    "click": click,
    "trash": trash,
    "makeHandmadeShoe": make_handmade_shoe,
    "robotMakeNewShoe": robot_make_new_shoe,
    "unlockBlueprint": unlock_blueprint,
    "slowDown": slow_down,
    "speedUp": speed_up,
    "wallSlideIn": lambda: wall_slide(True),
    "wallSlideOut": lambda: wall_slide(False),
    "music": music,
}

if __name__ == "__main__":
    for name, make in CLIPS.items():
        write(name, make())
        print(name + ".wav")
