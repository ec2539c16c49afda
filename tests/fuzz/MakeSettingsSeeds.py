#!/usr/bin/env python3
"""Writes the seed corpus of the settings text fuzzer: ordinary files, damaged ones, and every
file that once broke the reader (deep paths, many keys, many values, long lines, bad text),
both at the sizes first seen and just past the reader's limits. Each stays under 1 MiB."""
import os
import sys

HEADER = b"Windows Registry Editor Version 5.00\n\n"
GOOD = (b"[HKEY_CURRENT_USER\\Software\\Talvex\\Fivora\\Setting]\n"
        b"\"PeopleFirst\"=hex:01,00,00,00\n\"ComputerLevel\"=hex:00,00,00,00\n"
        b"\"Sound\"=hex:01,00,00,00\n\n")
MAX_DEPTH, MAX_KEYS, MAX_VALUES, MAX_DATA, MAX_LINE = 16, 1000, 4000, 4096, 16384


def name(i):
    digits = "0123456789abcdefghijklmnopqrstuvwxyz"
    text = ""
    while True:
        text = digits[i % 36] + text
        i //= 36
        if i == 0:
            return text


def deep(parts):
    return HEADER + b"[HKEY_CURRENT_USER" + b"\\a" * parts + b"]\n"


def keys(count):
    return HEADER + b"".join(b"[HKEY_CURRENT_USER\\%s]\n" % name(i).encode() for i in range(count))


def values(count):
    return HEADER + b"[HKEY_CURRENT_USER\\k]\n" + b"".join(
        b"\"%s\"=hex:01\n" % name(i).encode() for i in range(count))


def long_strings(count, chars):
    return HEADER + GOOD + b"".join(
        b"\"note%d\"=\"%s\"\n" % (i, b"x" * chars) for i in range(count))


def deep_long_keys(count):
    part = b"\\" + b"p" * 251
    return HEADER + b"".join(b"[HKEY_CURRENT_USER\\%d%s]\n" % (1000 + i, part * (MAX_DEPTH - 1))
                             for i in range(count))


def utf16(text):
    return b"\xff\xfe" + text.encode("utf-16-le", "surrogatepass")


SEEDS = {
    "empty.reg": b"",
    "settings.reg": HEADER + GOOD,
    "types.reg": HEADER + b"[HKEY_CURRENT_USER]\n@=\"text \\\"quoted\\\"\"\n"
                 b"\"Number\"=dword:0000002a\n\"Long\"=hex(7):61,00,\\\n  62,00\n; note\n",
    "utf16-crlf.reg": utf16("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n"
                            "\"ComputerLevel\"=hex:02,00,\\\r\n  00,00\r\n"),
    "damaged-truncated.reg": HEADER + GOOD + b"\"Sound\"=hex:00,0",
    "damaged-no-header.reg": GOOD,
    "damaged-other-root.reg": HEADER + b"[HKEY_LOCAL_MACHINE\\Software]\n\"X\"=hex:01\n" + GOOD,
    "deep-20000-parts.reg": deep(20000),
    "deep-100000-parts.reg": deep(100000),
    "deep-past-limit.reg": deep(MAX_DEPTH + 1),
    "keys-40000.reg": keys(40000),
    "keys-past-limit.reg": keys(MAX_KEYS + 1),
    "values-60000.reg": values(60000),
    "values-past-limit.reg": values(MAX_VALUES + 1),
    "data-past-limit.reg": HEADER + b"[HKEY_CURRENT_USER]\n@=hex:" + b"00," * MAX_DATA + b"00\n",
    "line-past-limit.reg": HEADER + b"; " + b"x" * MAX_LINE + b"\n",
    "undecodable-latin1.reg": HEADER + GOOD + b"; caf\xe9\n",
    "undecodable-surrogate.reg": HEADER + b"[HKEY_CURRENT_USER]\n\"\xed\xa0\x80\"=hex:01\n",
    "utf16-lone-surrogate.reg": utf16("REGEDIT4\r\n; \ud800\r\n"),
    "long-strings.reg": long_strings(100, 2000),
    "strings-odd.reg": HEADER + b"[HKEY_CURRENT_USER]\n\"a\"=\"x=hex:00,\\\\\"\n\"b\"=\"\t \\q\"\n"
                       b"@=hex(1):61,00,0a,00,00,00\n\"c\"=hex(1):00,d8,00,00\n\"d\"=hex(1):61\n",
    "writes-back-too-large.reg": deep_long_keys(62),
    "utf16-grows-as-utf8.reg": utf16("REGEDIT4\r\n[HKEY_CURRENT_USER\\k]\r\n" + "".join(
        "\"%d\"=\"%s\"\r\n" % (i, "\u6f22" * 2000) for i in range(200))),
    "control-characters.reg": HEADER + b"[HKEY_CURRENT_USER\\a\tb]\n\"x\x01y\"=hex:01\n" + GOOD,
}

folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__),
                                                             "corpus", "SettingsText")
os.makedirs(folder, exist_ok=True)
for file, data in SEEDS.items():
    assert len(data) < 1 << 20, file
    with open(os.path.join(folder, file), "wb") as out:
        out.write(data)
