#!/usr/bin/env python3
"""Synthesises the game's sound clips as small WAV files (22050 Hz, mono, 16 bit) in
assets/sounds/ (under DIR/assets/sounds/ with --out-root DIR).

Every clip is made from sine waves, shaped noise and envelopes with a fixed seed. The sines,
exponentials and powers are worked out here from additions, multiplications and divisions only,
which every machine rounds alike, instead of the C library's, whose last bits differ from one
platform to the next; so the files come out byte for byte the same everywhere, and the content
check regenerates and compares them.

The clicks play most (every button), so the click is short, soft and low: a muted wooden tap
rather than a bright tick.

    python3 tools/sounds/synthesise.py [--out-root DIR]
"""
import math
import os
import random
import struct
import sys
import wave

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from generated import Output  # noqa: E402

RATE = 22050
PI = 3.141592653589793
TWO_PI = 2 * PI
LN2 = 0.6931471805599453


# -- arithmetic that rounds alike on every machine --------------------------------------------

def sin(x):
    """Sine by its series after bringing x to [-pi, pi]."""
    x -= round(x / TWO_PI) * TWO_PI
    if x > PI / 2:
        x = PI - x
    elif x < -PI / 2:
        x = -PI - x
    x2 = x * x
    term, total = x, x
    for n in range(2, 18, 2):
        term *= -x2 / (n * (n + 1))
        total += term
    return total


def exp(x):
    """e to the x as 2 to the n times the series of the small rest."""
    n = round(x / LN2)
    r = x - n * LN2
    term, total = 1.0, 1.0
    for k in range(1, 14):
        term *= r / k
        total += term
    return math.ldexp(total, n)  # exact: only the binary exponent changes


def log(x):
    """Natural logarithm of a positive x, from its binary exponent and an atanh series."""
    n = 0
    while x >= 2:
        x /= 2
        n += 1
    while x < 1:
        x *= 2
        n -= 1
    s = (x - 1) / (x + 1)
    s2 = s * s
    term, total = s, s
    for k in range(3, 36, 2):
        term *= s2
        total += term / k
    return 2 * total + n * LN2


def power(base, exponent):
    return 0.0 if base == 0 else exp(exponent * log(base))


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
        value = sum(level * sin(2 * PI * freq * ratio * t) for ratio, level in partials)
        envelope = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            envelope *= exp(-t / decay)
        out.append(value * envelope)
    return out


def sweep(start, end, seconds, partials=((1, 1.0),), curve=1.0):
    """A tone gliding from `start` to `end` Hz (exponentially), phase kept continuous."""
    out, phase = [], 0.0
    n = int(seconds * RATE)
    for i in range(n):
        k = power(i / n, curve)
        freq = start * power(end / start, k)
        phase += 2 * PI * freq / RATE
        out.append(sum(level * sin(phase * ratio) for ratio, level in partials))
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def lowpass(samples, cutoff):
    """One-pole low-pass; `cutoff` may be a function of the sample's time."""
    out, y = [], 0.0
    for i, x in enumerate(samples):
        fc = cutoff(i / RATE) if callable(cutoff) else cutoff
        a = 1 - exp(-2 * PI * fc / RATE)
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


def write(output, name, samples):
    path = output.path("assets", "sounds", name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, x)) * 32767)) for x in samples)
        wav.writeframes(frames)


BELL = ((1, 1.0), (2.76, 0.35), (5.4, 0.12))
WARM = ((1, 1.0), (2, 0.3), (3, 0.12))


def click():
    body = shape(sweep(1250, 820, 0.045, partials=((1, 1.0), (2, 0.18))),
                 lambda t, k: exp(-t / 0.009))
    tick = shape(lowpass(noise(0.045, 1), 3000), lambda t, k: exp(-t / 0.0015))
    return finish(mix(body, tick, gain=0.35), peak=0.55, fade=0.001)


def trash():
    out = silence(0.5)
    grains = random.Random(2)
    rustle = lowpass(noise(0.5, 3), lambda t: 4200 * exp(-t * 4) + 500)
    crumple = shape(rustle, lambda t, k: (0.4 + 0.6 * grains.random()) * exp(-t / 0.16))
    mix(out, crumple)
    thump = shape(sweep(140, 60, 0.25), lambda t, k: exp(-t / 0.06))
    return finish(mix(out, thump, at=0.03, gain=0.9))


def make_handmade_shoe():
    out = silence(0.75)
    mix(out, tone(1318.5, 0.6, decay=0.18, partials=BELL))
    mix(out, tone(1975.5, 0.6, decay=0.22, partials=BELL), at=0.12)
    return finish(out)


def robot_make_new_shoe():
    out = silence(0.55)
    whirr = shape(sweep(220, 460, 0.28, partials=((1, 1.0), (3, 0.33), (5, 0.2))),
                  lambda t, k: 0.5 + 0.5 * sin(2 * PI * 30 * t) * sin(2 * PI * 30 * t))
    mix(out, lowpass(whirr, 2500), gain=0.6)
    clunk = shape(lowpass(noise(0.2, 4), 1200), lambda t, k: exp(-t / 0.03))
    mix(out, clunk, at=0.3)
    mix(out, shape(sweep(160, 90, 0.2), lambda t, k: exp(-t / 0.05)), at=0.3)
    return finish(out)


def unlock_blueprint():
    out = silence(1.0)
    for step, freq in enumerate((523.3, 659.3, 784.0, 1046.5)):
        mix(out, tone(freq, 0.5, decay=0.16, partials=WARM), at=step * 0.09, gain=0.8)
    sparkle = shape(noise(0.5, 5), lambda t, k: exp(-t / 0.15) * 0.25)
    mix(out, bandpass(sparkle, lambda t: 6000), at=0.32)
    mix(out, tone(2093.0, 0.5, decay=0.2, partials=BELL), at=0.36, gain=0.4)
    return finish(out)


def slow_down():
    body = sweep(660, 110, 0.9, partials=((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.12)), curve=0.6)
    return finish(shape(lowpass(body, lambda t: 4000 - 3500 * t), lambda t, k: 1 - k * 0.7))


def speed_up():
    body = sweep(110, 880, 0.9, partials=((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.12)), curve=1.6)
    return finish(shape(body, lambda t, k: (0.3 + 0.7 * k) * (0.75 + 0.25 * sin(40 * t * t))))


def wall_slide(rising):
    def centre(t):
        k = t / 0.45
        k = k if rising else 1 - k
        return 400 * power(6, k)
    whoosh = bandpass(noise(0.45, 6 if rising else 7), centre)
    return finish(shape(whoosh, lambda t, k: power(sin(PI * k), 1.5)))


def music():
    """Eight seconds that loop: C, A minor, F, G with a soft pad, a bass and a plucked tune."""
    beat = 0.5
    bars = [(261.6, 329.6, 392.0), (220.0, 261.6, 329.6), (174.6, 220.0, 261.6),
            (196.0, 246.9, 293.7)]
    out = silence(8.0)
    for bar, chord in enumerate(bars):
        start = bar * 4 * beat
        for note in chord:
            pad = shape(tone(note, 2.3, partials=((1, 1.0), (2, 0.2))),
                        lambda t, k: min(1.0, t / 0.3) * exp(-t / 1.8))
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
        hat = shape(noise(0.05, 100 + i), lambda t, k: exp(-t / 0.01))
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

def main():
    output = Output.from_arguments(__file__, __doc__)
    for name, make in CLIPS.items():
        write(output, name, make())


if __name__ == "__main__":
    main()
