#!/usr/bin/env python3
"""Writes src/core/nfc_tables.cpp, the Unicode tables of the canonical composition (NFC).

The tables come from Python's own unicodedata module, so they hold the Unicode version of the
Python that runs this (Python 3.11: Unicode 14.0.0, the version Qt 6.4 holds too):
  - the canonical combining class of every character whose class is not 0;
  - the one-level canonical decomposition of every character that has one (Hangul syllables are
    left out: they are computed);
  - the primary composites: the pairs of characters that compose, that is the canonical
    decompositions of two characters less the full composition exclusions (the characters whose
    decomposition does not compose back: script exclusions, later additions, singletons and
    decompositions that begin with a combining mark);
  - the characters from U+0300 on before which a text cannot be cut and composed in two pieces.
Before writing, it checks these tables against unicodedata.normalize with a plain composition over
every character and over random texts. Run it from anywhere: python3 tools/make_nfc_tables.py
"""

import os
import random
import sys
import unicodedata

MAX_CODE = 0x10FFFF
S_BASE, L_BASE, V_BASE, T_BASE = 0xAC00, 0x1100, 0x1161, 0x11A7
L_COUNT, V_COUNT, T_COUNT = 19, 21, 28
S_COUNT = L_COUNT * V_COUNT * T_COUNT


def is_hangul_syllable(code):
    return S_BASE <= code < S_BASE + S_COUNT


def canonical_decomposition(code):
    """The one-level canonical decomposition of code, or None."""
    if is_hangul_syllable(code):
        return None
    field = unicodedata.decomposition(chr(code))
    if not field or field.startswith("<"):
        return None
    return [int(part, 16) for part in field.split()]


def full_decomposition(code):
    parts = canonical_decomposition(code)
    if parts is None:
        if is_hangul_syllable(code):
            index = code - S_BASE
            n_count = V_COUNT * T_COUNT
            out = [L_BASE + index // n_count, V_BASE + index % n_count // T_COUNT]
            if index % T_COUNT:
                out.append(T_BASE + index % T_COUNT)
            return out
        return [code]
    return [c for part in parts for c in full_decomposition(part)]


def ccc(code):
    return unicodedata.combining(chr(code))


def all_codes():
    return (c for c in range(MAX_CODE + 1) if not 0xD800 <= c <= 0xDFFF)


def build():
    decompositions = {}
    compositions = {}
    for code in all_codes():
        parts = canonical_decomposition(code)
        if parts is None:
            continue
        decompositions[code] = parts
        # A full composition exclusion is a character whose decomposition does not compose back.
        if len(parts) == 2 and unicodedata.normalize("NFC", chr(code)) == chr(code):
            compositions[tuple(parts)] = code
    classes = {code: ccc(code) for code in all_codes() if ccc(code)}
    seconds = {second for (_, second) in compositions}
    seconds.update(range(V_BASE, V_BASE + V_COUNT))
    seconds.update(range(T_BASE + 1, T_BASE + T_COUNT))
    excluded = {code for code in decompositions
                if unicodedata.normalize("NFC", chr(code)) != chr(code)}

    def boundary_before(code):
        # The character starts afresh: nothing before it reorders with it or composes with it.
        first = full_decomposition(code)[0]
        return (ccc(code) == 0 and code not in seconds and code not in excluded
                and ccc(first) == 0 and first not in seconds)

    no_boundary = [code for code in all_codes() if code >= 0x300 and not boundary_before(code)]
    assert all(boundary_before(code) for code in range(0x300)), "no boundary below U+0300"
    return classes, decompositions, compositions, no_boundary


def plain_nfc(text, classes, decompositions, compositions):
    """Composition as the program does it, over the tables, to check them."""
    def decompose(code):
        if is_hangul_syllable(code):
            return full_decomposition(code)
        parts = decompositions.get(code)
        return [code] if parts is None else [c for p in parts for c in decompose(p)]

    def compose(a, b):
        if L_BASE <= a < L_BASE + L_COUNT and V_BASE <= b < V_BASE + V_COUNT:
            return S_BASE + ((a - L_BASE) * V_COUNT + b - V_BASE) * T_COUNT
        if is_hangul_syllable(a) and (a - S_BASE) % T_COUNT == 0 and T_BASE < b < T_BASE + T_COUNT:
            return a + b - T_BASE
        return compositions.get((a, b))

    codes = [c for ch in text for c in decompose(ord(ch))]
    # Canonical order: a stable sort of each run of combining marks by class.
    i = 0
    while i < len(codes):
        j = i
        while j < len(codes) and classes.get(codes[j], 0):
            j += 1
        codes[i:j] = sorted(codes[i:j], key=lambda c: classes.get(c, 0))
        i = max(j, i + 1)
    out = []
    starter = None
    last_class = -1
    for code in codes:
        cls = classes.get(code, 0)
        if starter is not None and (last_class < cls or last_class == 0):
            composite = compose(out[starter], code)
            if composite is not None:
                out[starter] = composite
                continue
        if cls == 0:
            starter = len(out)
        last_class = cls if starter is not None else 256
        out.append(code)
    return "".join(map(chr, out))


def check(classes, decompositions, compositions, no_boundary):
    nfc = lambda text: plain_nfc(text, classes, decompositions, compositions)
    for code in all_codes():
        for text in (chr(code), "a" + chr(code), chr(code) + "\u0301", chr(code) + "\u0323\u0300"):
            assert nfc(text) == unicodedata.normalize("NFC", text), "U+%04X" % code
    parts = {c for pair in compositions for c in pair}
    interesting = sorted(set(classes) | set(decompositions) | parts)
    interesting += [0x41, 0x61, 0xC5, 0x1100, 0x1161, 0x11A8, 0xAC00, 0xAC01]
    blocked = set(no_boundary)
    rng = random.Random(14)
    for _ in range(200000):
        text = "".join(chr(rng.choice(interesting)) for _ in range(rng.randint(1, 8)))
        assert nfc(text) == unicodedata.normalize("NFC", text), ascii(text)
        # A text cut before a boundary composes as its two pieces do.
        for i in range(1, len(text)):
            if ord(text[i]) not in blocked:
                assert nfc(text) == nfc(text[:i]) + nfc(text[i:]), ascii(text)


def ranges(codes, value=lambda c: None):
    out = []
    for code in sorted(codes):
        if out and out[-1][1] == code - 1 and out[-1][2] == value(code):
            out[-1][1] = code
        else:
            out.append([code, code, value(code)])
    return out


def rows(items, per_line):
    lines = []
    for i in range(0, len(items), per_line):
        lines.append("    " + " ".join(items[i:i + per_line]))
    return "\n".join(lines)


# The generated file; its doubled braces are the C++ text's own.
TABLES_TEMPLATE = """// Generated by tools/make_nfc_tables.py from Python's unicodedata: run it again, do not edit.
// The Unicode {version} tables of the canonical composition.
#include "nfc_tables.h"

#include <array>

namespace quorvel::nfc {{

namespace {{

// clang-format off
constexpr std::array<ClassRange, {class_count}> kClasses{{{{
{class_rows}
}}}};

constexpr std::array<Decomposition, {decomposition_count}> kDecompositions{{{{
{decomposition_rows}
}}}};

constexpr std::array<Composition, {composition_count}> kCompositions{{{{
{composition_rows}
}}}};

constexpr std::array<CodeRange, {boundary_count}> kNoBoundaryBefore{{{{
{boundary_rows}
}}}};
// clang-format on

}}  // namespace

std::span<const ClassRange> CombiningClasses() {{
    return kClasses;
}}

std::span<const Decomposition> Decompositions() {{
    return kDecompositions;
}}

std::span<const Composition> Compositions() {{
    return kCompositions;
}}

std::span<const CodeRange> NoBoundaryBefore() {{
    return kNoBoundaryBefore;
}}

}}  // namespace quorvel::nfc
"""


def write(path, classes, decompositions, compositions, no_boundary):
    class_ranges = ranges(classes, classes.get)
    decomposition_rows = ["{0x%X, 0x%X, 0x%X}," % (code, p[0], p[1] if len(p) > 1 else 0)
                          for code, p in sorted(decompositions.items())]
    composition_rows = ["{0x%X, 0x%X, 0x%X}," % (a, b, code)
                        for (a, b), code in sorted(compositions.items())]
    class_rows = ["{0x%X, 0x%X, %d}," % (a, b, c) for a, b, c in class_ranges]
    boundary_rows = ["{0x%X, 0x%X}," % (a, b) for a, b, _ in ranges(no_boundary)]
    text = TABLES_TEMPLATE.format(
        version=unicodedata.unidata_version,
        class_count=len(class_rows), class_rows=rows(class_rows, 4),
        decomposition_count=len(decomposition_rows),
        decomposition_rows=rows(decomposition_rows, 3),
        composition_count=len(composition_rows), composition_rows=rows(composition_rows, 3),
        boundary_count=len(boundary_rows), boundary_rows=rows(boundary_rows, 4))
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write(text)
    print(f"{os.path.basename(path)}: Unicode {unicodedata.unidata_version}, "
          f"{len(class_ranges)} class ranges, "
          f"{len(decompositions)} decompositions, {len(compositions)} compositions, "
          f"{len(boundary_rows)} ranges without a boundary")


def main():
    tables = build()
    check(*tables)
    write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "core", "nfc_tables.cpp"), *tables)
    return 0


if __name__ == "__main__":
    sys.exit(main())
