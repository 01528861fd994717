#!/usr/bin/env python3
"""Sorts a list with lindavo-sort and with the platform (platform-order.exe under
Wine) and reports how far the two orders are apart:
  lines differing   positions where the two sorted outputs hold different lines;
  pairs reversed    adjacent pairs of lindavo-sort's output that the platform
                    orders the other way (each listed with --show).

    check-order.py --linux build/app/lindavo-sort --exe platform-order.exe \
                   --prefix wine-prefix --locale fr_FR.UTF-8 list.txt [--show]
The figures are on stdout. Exit status 1 when --identical is given and a line
differs, or when more than --max-reversed adjacent pairs in 100 are reversed.
"""
import argparse
import sys

from platform_order import Platform, linux_sort, split_lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--linux", required=True)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--locale", required=True)
    parser.add_argument("--show", action="store_true")
    parser.add_argument("--identical", action="store_true")
    parser.add_argument("--max-reversed", type=float)
    parser.add_argument("list")
    args = parser.parse_args()
    with open(args.list, "rb") as f:
        lines = split_lines(f.read())
    platform = Platform(args.exe, args.prefix, args.locale)
    ours = linux_sort(args.linux, lines, args.locale)
    theirs = platform.sort(lines)
    differing = sum(1 for a, b in zip(ours, theirs) if a != b) + abs(len(ours) - len(theirs))
    pairs = list(zip(ours, ours[1:]))
    answers = platform.compare(pairs)
    reversed_pairs = [pair for pair, answer in zip(pairs, answers) if answer > 0]
    print(f"{args.list} {args.locale}: {len(lines)} lines, {differing} lines differing, "
          f"{len(reversed_pairs)} of {len(pairs)} adjacent pairs reversed")
    if args.show:
        for a, b in reversed_pairs:
            print(f"  {a.decode()!r} > {b.decode()!r}")
    if args.identical and differing:
        print("FAIL: the two orders differ")
        return 1
    if args.max_reversed is not None and len(reversed_pairs) * 100 > args.max_reversed * len(pairs):
        print(f"FAIL: more than {args.max_reversed} reversed pairs in 100")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
