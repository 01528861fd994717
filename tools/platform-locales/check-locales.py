#!/usr/bin/env python3
"""Sorts lists with lindavo-sort --locale NAME and counts, with the platform's
own comparison (platform-locales.exe compare NAME under Wine, CompareStringEx
with NORM_IGNORECASE), the adjacent pairs of its output in the other order and
the adjacent pairs where the two disagree on equality (lindavo-sort -u tells
which lines it takes as equal to the one before). Prints one Markdown row a
list: locale, list, lines, pairs in the other order, share, equalities that
differ ("refused" where lindavo-sort does not take the name).

    check-locales.py --linux LINDAVO_SORT --exe platform-locales.exe --prefix WINE_PREFIX \\
                     [--lines N] [--seed S] [--words NAME FILE]... LOCALE...

Each LOCALE (a name the platform lists) gets a generated list of N lines of its
letters (locale_list.py); each --words NAME FILE sorts FILE under NAME.
--strict: exit status 1 when any list has such a pair or is refused.
"""
import argparse
import os
import subprocess
import sys

from locale_list import make_list
from platform_locales import Platform, join_lines, split_lines


def linux(program, locale, data, *options):
    """lindavo-sort's output, or None when it refuses the locale."""
    env = dict(os.environ, LC_ALL="C.UTF-8")
    done = subprocess.run([program, f"--locale={locale}", *options], input=data, env=env, capture_output=True)
    if done.returncode == 2 and "langue inconnue".encode() in done.stderr:
        return None
    if done.returncode != 0:
        raise RuntimeError(f"lindavo-sort --locale={locale}: {done.stderr.decode(errors='replace')}")
    return split_lines(done.stdout)


def check(args, platform, locale, name, lines):
    """The table's row for lines sorted under locale, and whether it holds."""
    data = join_lines(lines)
    ours = linux(args.linux, locale, data)
    if ours is None:
        return f"| {locale} | {name} | {len(lines)} | refused | | |", False
    kept = linux(args.linux, locale, join_lines(ours), "-u")
    # -u keeps the first line of each run of equal lines of a sorted list.
    equal_to_previous = []
    at = 0
    for line in ours:
        if at < len(kept) and kept[at] == line:
            equal_to_previous.append(False)
            at += 1
        else:
            equal_to_previous.append(True)
    pairs = list(zip(ours, ours[1:]))
    answers = platform.compare(locale, pairs) if pairs else []
    reversed_pairs = [pair for pair, answer in zip(pairs, answers) if answer > 0]
    equalities = sum(1 for answer, equal in zip(answers, equal_to_previous[1:]) if (answer == 0) != equal)
    share = 100 * len(reversed_pairs) / len(pairs) if pairs else 0
    if args.show:
        for a, b in reversed_pairs[:args.show]:
            print(f"  {a.decode()!r} > {b.decode()!r}", file=sys.stderr)
    row = f"| {locale} | {name} | {len(lines)} | {len(reversed_pairs)} | {share:.2f} % | {equalities} |"
    return row, not reversed_pairs and not equalities


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--linux", required=True)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--lines", type=int, default=3000)
    parser.add_argument("--seed", default="1")
    parser.add_argument("--words", action="append", nargs=2, default=[], metavar=("LOCALE", "FILE"))
    parser.add_argument("--strict", action="store_true")
    parser.add_argument("--show", type=int, default=0, help="list this many pairs in the other order, on stderr")
    parser.add_argument("locales", nargs="*")
    args = parser.parse_args()

    platform = Platform(args.exe, args.prefix)
    print("| locale | list | lines | pairs in the other order | share | equalities that differ |")
    print("| --- | --- | ---: | ---: | ---: | ---: |", flush=True)
    status = 0
    letters = {}
    for at, locale in enumerate(args.locales):
        if locale not in letters:
            letters.update(platform.letters(args.locales[at:at + 20]))
        special, texts = letters[locale]
        lines = [line.encode("utf-8") for line in make_list(locale, special, texts, args.seed, args.lines)]
        row, holds = check(args, platform, locale, "generated", lines)
        print(row, flush=True)
        status |= not holds
    for locale, path in args.words:
        with open(path, "rb") as f:
            lines = split_lines(f.read())
        row, holds = check(args, platform, locale, os.path.basename(path), lines)
        print(row, flush=True)
        status |= not holds
    return 1 if args.strict and status else 0


if __name__ == "__main__":
    sys.exit(main())
