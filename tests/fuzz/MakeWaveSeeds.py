#!/usr/bin/env python3
"""Writes the seed corpus of the wave fuzzer: the game's click, small waves of every layout the
reader accepts (stereo, odd chunks, data first, sizes that claim too much or too little) and the
kinds it refuses (other sample formats, damaged headers)."""
import os
import struct
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def chunk(name, body, claimed=None):
    size = len(body) if claimed is None else claimed
    return name + struct.pack("<I", size) + body + (b"\0" if len(body) % 2 else b"")


def fmt(tag=1, channels=1, rate=22050, bits=16, align=None, extra=b""):
    align = channels * bits // 8 if align is None else align
    return chunk(b"fmt ", struct.pack("<HHIIHH", tag, channels, rate, rate * align, align, bits)
                 + extra)


def riff(*chunks, claimed=None):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body) if claimed is None else claimed) + body


def samples(*values):
    return struct.pack("<%dh" % len(values), *values)


DATA = chunk(b"data", samples(0, 1000, -1000, 32767, -32768, 12, -12, 5))

with open(os.path.join(ROOT, "res", "sounds", "click.wav"), "rb") as click:
    CLICK = click.read()

SEEDS = {
    "click.wav": CLICK,
    "mono.wav": riff(fmt(), DATA),
    "stereo.wav": riff(fmt(channels=2, rate=44100), DATA),
    "odd-chunk-first.wav": riff(chunk(b"LIST", b"abc"), fmt(), DATA),
    "data-first.wav": riff(DATA, fmt()),
    "format-extra-bytes.wav": riff(fmt(extra=b"\0\0"), DATA),
    "data-claims-more.wav": riff(fmt(), chunk(b"data", samples(1, 2), claimed=100000)),
    "riff-claims-less.wav": riff(fmt(), DATA, claimed=40),
    "riff-claims-more.wav": riff(fmt(), DATA, claimed=0xFFFFFFF0),
    "partial-frame.wav": riff(fmt(channels=2), chunk(b"data", samples(1, 2, 3) + b"\x04")),
    "float.wav": riff(fmt(tag=3, bits=32), DATA),
    "extensible.wav": riff(fmt(tag=0xFFFE), DATA),
    "8-bit.wav": riff(fmt(bits=8), DATA),
    "three-channels.wav": riff(fmt(channels=3), DATA),
    "rate-zero.wav": riff(fmt(rate=0), DATA),
    "wrong-block-align.wav": riff(fmt(align=4), DATA),
    "format-cut-short.wav": riff(chunk(b"fmt ", fmt()[8:22]), DATA),
    "no-data.wav": riff(fmt()),
    "empty-data.wav": riff(fmt(), chunk(b"data", b"")),
    "header-only.wav": riff(),
    "empty.wav": b"",
    "click-truncated.wav": CLICK[:50],
}

folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__),
                                                             "corpus", "Wave")
os.makedirs(folder, exist_ok=True)
for file, data in SEEDS.items():
    with open(os.path.join(folder, file), "wb") as out:
        out.write(data)
