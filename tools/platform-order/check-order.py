#!/usr/bin/env python3
"""Sorts lists with lindavo-sort and with the platform (platform-order.exe under
Wine) and reports how far the two orders are apart:
  lines differing   positions where the two sorted outputs hold different lines
                    (lists given as arguments: the platform sorts them too);
  pairs reversed    adjacent pairs of lindavo-sort's output that the platform
                    orders the other way (listed with --show).

    check-order.py --linux build/app/lindavo-sort --exe platform-order.exe \
                   --prefix wine-prefix --locale fr_FR.UTF-8 list.txt [--show]
    check-order.py ... --locale da_DK.UTF-8 --in-order words.txt --below 0.1 hard.txt

The pairs of every list are asked of the platform in one Wine run. The figures
are on stdout, one line a list. Exit status 1 when a check fails:
  --identical            a list given as argument sorts differently;
  --max-reversed P       more than P adjacent pairs in 100 of such a list are reversed;
  --in-order LIST        LIST has a reversed pair;
  --below P LIST         P or more adjacent pairs in 100 of LIST are reversed.
"""
import argparse
import sys

from platform_order import Platform, linux_sort, split_lines


class Check:
    def __init__(self, path, sort_on_platform, fails):
        self.path = path
        self.sort_on_platform = sort_on_platform
        self.fails = fails  # (reversed, pairs, differing) -> reason or None
        with open(path, "rb") as f:
            self.lines = split_lines(f.read())


def show_text(line):
    return repr(line.decode("utf-8", errors="backslashreplace"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--linux", required=True)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--locale", required=True)
    parser.add_argument("--show", action="store_true", help="list the reversed pairs")
    parser.add_argument("--identical", action="store_true")
    parser.add_argument("--max-reversed", type=float)
    parser.add_argument("--in-order", action="append", default=[], metavar="LIST")
    parser.add_argument("--below", action="append", nargs=2, default=[], metavar=("P", "LIST"))
    parser.add_argument("lists", nargs="*", metavar="list")
    args = parser.parse_args()

    def as_argument(reversed_count, pairs, differing):
        if args.identical and differing:
            return "the two orders differ"
        if args.max_reversed is not None and reversed_count * 100 > args.max_reversed * pairs:
            return f"more than {args.max_reversed} reversed pairs in 100"
        return None

    def below(percent):
        def fails(reversed_count, pairs, differing):
            if reversed_count * 100 >= percent * max(pairs, 1):
                return f"not fewer than {percent} reversed pairs in 100"
            return None
        return fails

    def in_order(reversed_count, pairs, differing):
        return "reversed pairs" if reversed_count else None

    checks = ([Check(path, True, as_argument) for path in args.lists]
              + [Check(path, False, in_order) for path in args.in_order]
              + [Check(path, False, below(float(percent))) for percent, path in args.below])
    if not checks:
        parser.error("no list to check")

    platform = Platform(args.exe, args.prefix, args.locale)
    ours = [linux_sort(args.linux, check.lines, args.locale) for check in checks]
    pairs = [list(zip(lines, lines[1:])) for lines in ours]
    answers = platform.compare([pair for each in pairs for pair in each])
    status = 0
    for check, sorted_lines, list_pairs in zip(checks, ours, pairs):
        list_answers, answers = answers[:len(list_pairs)], answers[len(list_pairs):]
        reversed_pairs = [pair for pair, answer in zip(list_pairs, list_answers) if answer > 0]
        figures = f"{check.path} {args.locale}: {len(check.lines)} lines, "
        differing = 0
        if check.sort_on_platform:
            theirs = platform.sort(check.lines)
            differing = (sum(1 for a, b in zip(sorted_lines, theirs) if a != b)
                         + abs(len(sorted_lines) - len(theirs)))
            figures += f"{differing} lines differing, "
        print(figures + f"{len(reversed_pairs)} of {len(list_pairs)} adjacent pairs reversed")
        if args.show:
            for a, b in reversed_pairs:
                print(f"  {show_text(a)} > {show_text(b)}")
        reason = check.fails(len(reversed_pairs), len(list_pairs), differing)
        if reason:
            print(f"FAIL: {check.path} under {args.locale}: {reason}")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
