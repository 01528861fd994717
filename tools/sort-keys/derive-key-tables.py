#!/usr/bin/env python3
"""Asks the platform under Wine for the weights of every UTF-16 code unit under
its neutral locale, groups the locales it lists by the order they give, finds
what each group changes (code units weighed otherwise, sequences read as one
letter, accents weighed from the end) and writes sorting/keys/KeyTables.inc.

    tools/sort-keys/derive-key-tables.py BUILD_DIR

BUILD_DIR receives probe-keys.exe (MinGW-w64) and its Wine prefix.
"""
import os
import pathlib
import subprocess
import sys

import platform_keys as pk

HERE = pathlib.Path(__file__).resolve().parent
OUTPUT = HERE.parent.parent / "sorting" / "keys" / "KeyTables.inc"
UNITS = range(0x10000)
LATIN = [ord(c) for c in "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"]
# Accents that some locales read with the letter before them as one letter.
ACCENTS = list(range(0x300, 0x370))
# Past this many letters of its own, a locale's pairs are not all tried (the
# Chinese and Japanese orders reweigh thousands of characters, none of them
# read two at a time).
MOST_LETTERS = 400


def build_probe(build_dir):
    exe = build_dir / "probe-keys.exe"
    subprocess.run(["x86_64-w64-mingw32-g++-posix", "-std=c++20", "-O2", "-static",
                    str(HERE / "probe-keys.cpp"), "-o", str(exe)], check=True)
    prefix = build_dir / "wine-prefix"
    if not prefix.is_dir():
        subprocess.run([pk.WINE, "wineboot", "-i"], env=dict(os.environ, WINEPREFIX=str(prefix), WINEDEBUG="-all"),
                       capture_output=True, check=True)
    return pk.Probe(str(exe), str(prefix))


def reverses_accents(probe, locale, singles):
    """Whether the locale weighs accents from the end of the line."""
    text = [0x61, 0x301, 0x62]
    return probe.keys(locale, [text])[0] == pk.compose([singles[u] for u in text], True)


def read(units, singles, sequences):
    """The weights of a line's units, read as the builder reads them: at each
    place the longest sequence the locale reads as one letter, or one unit."""
    out, at = [], 0
    while at < len(units):
        for length in (3, 2):
            sequence = tuple(units[at:at + length])
            if len(sequence) == length and sequence in sequences:
                out.append(sequences[sequence])
                at += length
                break
        else:
            out.append(singles[units[at]])
            at += 1
    return out


def find_sequences(probe, locale, singles, letters, reverse):
    """Pairs, then triples, of letters (and of a letter and an accent) the
    locale weighs otherwise than one by one."""
    sequences = {}
    for length in (2, 3):
        if length == 2:
            texts = [[a, b] for a in letters for b in letters + ACCENTS]
        else:
            texts = [list(s) + [c] for s in sequences for c in letters]
            texts += [[a] + list(s) for s in sequences for a in letters]
        keys = probe.keys(locale, texts)
        found = [t for t, key in zip(texts, keys) if key != pk.compose(read(t, singles, sequences), reverse)]
        sequences.update(zip(map(tuple, found), pk.weigh(probe, locale, found, reverse)))
    return sequences


def main():
    build_dir = pathlib.Path(sys.argv[1]).resolve()
    build_dir.mkdir(parents=True, exist_ok=True)
    probe = build_probe(build_dir)
    locales = probe.locales()
    names = [name for name, _ in locales]

    fingerprint = [[u] for u in UNITS] + [[a, b] for a in LATIN for b in LATIN + ACCENTS]
    fingerprint += [[0xE1, 0x62], [0x61, 0x62, 0x301]]
    digests = probe.digests(names, fingerprint)
    groups = {}
    for name, digest in zip(names, digests):
        groups.setdefault(digest, []).append(name)
    neutral_digest = digests[names.index("")]

    neutral = pk.weigh(probe, "", [[u] for u in UNITS])
    sorts = []
    for digest, members in sorted(groups.items(), key=lambda g: (g[0] != neutral_digest, g[1][0])):
        locale = members[0]
        changed = probe.changed(locale) if locale else []
        singles = list(neutral)
        reverse = reverses_accents(probe, locale, singles)
        for u, w in zip(changed, pk.weigh(probe, locale, [[u] for u in changed], reverse)):
            singles[u] = w
        own = [u for u in changed if singles[u].primary]
        letters = LATIN + own if len(own) <= MOST_LETTERS else LATIN
        sequences = find_sequences(probe, locale, singles, sorted(set(letters)), reverse)
        sorts.append((members, reverse, {u: singles[u] for u in changed}, sequences))
        print("%s (%d locales): %d units, %d sequences%s" % (locale or "neutral", len(members), len(changed),
                                                             len(sequences), ", accents from the end" if reverse else ""),
              file=sys.stderr)
    write(neutral, sorts)


def write(neutral, sorts):
    pool = bytearray()
    offsets = {}

    def place(weights):
        record = weights.encode()
        if record not in offsets:
            offsets[record] = len(pool)
            pool.extend(record)
        return offsets[record]

    neutral_offsets = [place(w) for w in neutral]
    unit_rows, sequence_rows, sort_rows, name_rows = [], [], [], []
    for index, (members, reverse, units, sequences) in enumerate(sorts):
        first_unit, first_sequence = len(unit_rows), len(sequence_rows)
        unit_rows += ["{0x%04x, %d}" % (u, place(w)) for u, w in sorted(units.items())]
        for sequence, w in sorted(sequences.items()):
            padded = list(sequence) + [0] * (3 - len(sequence))
            sequence_rows.append("{{0x%04x, 0x%04x, 0x%04x}, %d, %d}" % (*padded, len(sequence), place(w)))
        sort_rows.append("{%d, %d, %d, %d, %s}" % (first_unit, len(unit_rows) - first_unit, first_sequence,
                                                   len(sequence_rows) - first_sequence, "true" if reverse else "false"))
        name_rows += ['{"%s", %d}' % (name, index) for name in members]
    name_rows.sort()

    def rows(items, per_line):
        return ",\n".join(", ".join(items[i:i + per_line]) for i in range(0, len(items), per_line))

    text = ("// Generated by tools/sort-keys/derive-key-tables.py from the platform's own keys: do not edit.\n"
            "// Written again with: tools/sort-keys/derive-key-tables.py build-probe\n\n"
            "inline constexpr std::uint8_t WeightRecords[] = {\n" +
            rows(["%d" % b for b in pool], 24) + "};\n\n"
            "inline constexpr std::uint32_t NeutralWeights[0x10000] = {\n" +
            rows(["%d" % o for o in neutral_offsets], 16) + "};\n\n"
            "inline constexpr UnitWeights LocaleUnits[] = {\n" + rows(unit_rows, 6) + "};\n\n"
            "inline constexpr SequenceWeights LocaleSequences[] = {\n" + rows(sequence_rows, 3) + "};\n\n"
            "inline constexpr SortTable Sorts[] = {\n" + rows(sort_rows, 4) + "};\n\n"
            "inline constexpr LocaleSort LocaleSorts[] = {\n" + rows(name_rows, 6) + "};\n")
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    OUTPUT.write_text(text)


if __name__ == "__main__":
    main()
