#!/usr/bin/env python3
"""Synthesises the game's four sounds into res/sounds/ (standard library only, deterministic).

Every clip ends in 250 ms of digital silence: a sound server that pre-buffers more than a
very short clip would otherwise cut it or merge two plays into one.
"""
import math
import os
import struct
import wave

RATE = 22050
TAIL_SECONDS = 0.25
PEAK = 0.6  # of full scale, leaves headroom when notes overlap

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
SOUNDS = os.path.join(ROOT, 'res', 'sounds')


def note_frequency(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


C5, E5, G5, A5, C6, E6 = (note_frequency(n) for n in (3, 7, 10, 12, 15, 19))


def bell(frequency, seconds, decay):
    """A soft mallet tone: fundamental plus a little octave and twelfth, exponential decay."""
    samples = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        attack = min(1.0, t / 0.004)
        body = (math.sin(2 * math.pi * frequency * t)
                + 0.30 * math.sin(2 * math.pi * 2 * frequency * t) * math.exp(-t * 6)
                + 0.12 * math.sin(2 * math.pi * 3 * frequency * t) * math.exp(-t * 10))
        samples.append(attack * math.exp(-t * decay) * body / 1.42)
    return samples


def glide(start, end, seconds):
    """A sine whose pitch slides from start to end, rounded at both ends."""
    samples, phase = [], 0.0
    count = int(seconds * RATE)
    for i in range(count):
        t = i / count
        frequency = start * (end / start) ** t
        phase += 2 * math.pi * frequency / RATE
        envelope = math.sin(math.pi * t) ** 0.6
        samples.append(envelope * (math.sin(phase) + 0.2 * math.sin(2 * phase)) / 1.2)
    return samples


def noise(count, seed=12345):
    """Deterministic white noise from a small linear congruential generator."""
    state, out = seed, []
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        out.append(state / float(0x3FFFFFFF) - 1.0)
    return out


def click():
    """Stone on wood: a short filtered knock plus two damped body modes."""
    count = int(0.09 * RATE)
    raw, smoothed, level = noise(count), [], 0.0
    for value in raw:
        level += 0.35 * (value - level)  # one-pole low-pass takes the hiss off the knock
        smoothed.append(level)
    samples = []
    for i in range(count):
        t = i / RATE
        knock = smoothed[i] * math.exp(-t * 180)
        body = (0.8 * math.sin(2 * math.pi * 1850 * t) * math.exp(-t * 70)
                + 0.5 * math.sin(2 * math.pi * 720 * t) * math.exp(-t * 45))
        samples.append(0.9 * knock + 0.6 * body)
    return samples


def mix(parts, seconds):
    """Adds (start time, samples) parts into one track of the given length."""
    track = [0.0] * int(seconds * RATE)
    for start, samples in parts:
        offset = int(start * RATE)
        for i, value in enumerate(samples[:len(track) - offset]):
            track[offset + i] += value
    return track


def new_game():
    notes = [(0.00, C5), (0.09, E5), (0.18, G5), (0.27, C6)]
    return mix([(start, bell(f, 0.45, 7.0)) for start, f in notes], 0.75)


def take_back():
    return mix([(0.0, glide(880.0, 440.0, 0.16)), (0.05, glide(660.0, 330.0, 0.16))], 0.22)


def goodbye():
    """Two quick falling notes: over before the ending program stops waiting for its sound."""
    notes = [(0.000, E6), (0.016, A5)]
    return mix([(start, bell(f, 0.024, 80.0)) for start, f in notes], 0.04)


def fade_out(samples, seconds=0.03):
    count = min(len(samples), int(seconds * RATE))
    for i in range(count):
        samples[len(samples) - count + i] *= 1.0 - (i + 1) / count
    return samples


def write_wave(path, samples):
    """Normalises to PEAK, fades the last 30 ms to zero and appends the silent tail."""
    loudest = max(abs(s) for s in samples) or 1.0
    scaled = fade_out([s * PEAK / loudest for s in samples])
    frames = [int(round(s * 32767)) for s in scaled] + [0] * int(TAIL_SECONDS * RATE)
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack('<%dh' % len(frames), *frames))


def main():
    os.makedirs(SOUNDS, exist_ok=True)
    for name, make in (('back', take_back), ('new-game', new_game), ('click', click), ('goodbye', goodbye)):
        write_wave(os.path.join(SOUNDS, name + '.wav'), make())


if __name__ == '__main__':
    main()
