#!/usr/bin/env python3
"""Asks the platform's comparison (platform-order.exe under Wine) how it orders
the letters of each language of languages.tsv under that language's locale,
asks the Linux collation (linux-order) the same, and writes, for each language
where they differ, ICU rules that the Linux collation appends after the
platform's neutral ones (PlatformTailoring.inc) for that language:

    derive-languages.py EXE WINEPREFIX LINUX_ORDER [LANGUAGE...] \\
        > sorting/icu/LanguageTailorings.inc
(tools/platform-order/build-reference.sh DIR builds DIR/platform-order.exe and
its prefix DIR/wine-prefix; LINUX_ORDER is BUILD/tools/platform-order/linux-order.)

The units asked about are the letters of Latin (Basic, Latin-1, Extended-A and
the Extended-B letters of European languages) and of the language's own
scripts, and the pairs of letters that some languages take as one letter or
that some letters stand for. The platform sorts them; each pair of neighbours
whose relation (order_rules.levels) Linux does not give becomes a rule
"&x REL y", which puts y right after x at that level (later rules win in ICU).
Rules are added and tried again with linux-order --rules until nothing
differs. Before them come the accents where the language's platform order
weighs them otherwise than English's (accent_order.py); after them, letters the
platform weighs as another letter with an accent are written so. French and English get none, nor does a language that differs only
where English does, when rules could not put English right either: there the
neutral order (derive-tailoring.py) is at fault. Where rules could (ICU's root
takes l· as one letter; the neutral order keeps it, as French and English
lines almost never hold it and a rule on l costs them time on every l), each
language gets them. The rules of a language cover all that differs under it. After them come
the characters that carry no accent under the language (unaccented): Chinese
of China's ideographs and Hangul, after which the collation moves an accent.
"""
import os
import re
import sys
import tempfile
import unicodedata

from accent_order import MARKS, STACKED, accent_order, accents_moved, weighed_marks
from order_rules import LinuxOrder, cpp_string, enc, levels, rule_text
from platform_order import Platform

HERE = os.path.dirname(os.path.abspath(__file__))
NEUTRAL = ("fr", "en")
ROUNDS = 12


def lowercase_letters(first, last):
    return [chr(c) for c in range(first, last) if unicodedata.category(chr(c)) == "Ll"]


LATIN = (lowercase_letters(0x61, 0x7B) + lowercase_letters(0xDF, 0x100) + lowercase_letters(0x100, 0x180)
         + ["ș", "ț", "ǆ", "ǉ", "ǌ", "ǳ", "ǧ", "ǩ", "ǯ", "ǥ", "ʒ", "ə"]
         # The tone marks of Chinese written in Latin letters (pinyin).
         + ["ǎ", "ǐ", "ǒ", "ǔ", "ǹ"])
# Full-width letters follow their letter only where a rule says so: ICU moves
# no compatibility form with the letter it tailors (Latvian y after i).
FULL_WIDTH = lowercase_letters(0xFF41, 0xFF5B)
# Letter pairs that some languages take as one letter (ch, cs, dzs, ll...) and
# the spellings that ligatures and letters may stand for (æ as ae, å as aa).
PAIRS = ["aa", "ae", "oe", "ue", "ij", "ss", "th", "ch", "cs", "cz", "dz", "dzs", "dž", "gy", "lj",
         "ll", "ly", "nj", "ny", "rr", "sz", "ty", "zs", "ng", "gh", "dh", "bh", "mh", "ph", "sh", "l·"]
GREEK = lowercase_letters(0x3AC, 0x3CF)
CYRILLIC = lowercase_letters(0x430, 0x460)
KANA = ([chr(c) for c in range(0x3041, 0x3097)] + [chr(c) for c in range(0x30A1, 0x30FB)]
        + [chr(c) for c in range(0xFF66, 0xFF9E)] + ["ー"])
# Every hundredth syllable and the first of each initial: the order of the rest
# follows from their jamo.
HANGUL = [chr(c) for c in range(0xAC00, 0xD7A4, 100)] + [chr(0xAC00 + 588 * i) for i in range(19)]


def han(encoding, first_lead, last_lead):
    """The Han of a national standard's first level, from its encoding."""
    out = []
    for lead in range(first_lead, last_lead + 1):
        for trail in range(0xA1, 0xFF):
            try:
                c = bytes([lead, trail]).decode(encoding)
            except UnicodeDecodeError:
                continue
            if unicodedata.category(c) == "Lo":
                out.append(c)
    return out


SCRIPTS = {"el": GREEK, "bg": CYRILLIC, "ru": CYRILLIC, "uk": CYRILLIC,
           "ja": lambda: KANA + han("euc_jp", 0xB0, 0xCF), "ko": HANGUL,
           "zh": lambda: han("gb2312", 0xB0, 0xD7)}


# Where the locale orders Chinese characters among the Hangul syllables: each
# syllable is one letter to the platform, where ICU weighs its jamo, and takes
# no tailoring of a syllable; the characters and the compatibility jamo are
# placed among them instead, in the platform's order, which rules (not the
# rounds of derive) give whole.
SYLLABLES = [chr(c) for c in range(0xAC00, 0xD7A4)]
# The platform weighs each conjoining vowel and final jamo on its own, never as
# part of a syllable with the jamo before it, where ICU takes a syllable and its
# jamo as one: the collation puts a joiner before each, and the rules weigh the
# pair. ICU takes no rule on a pair that ends with an initial jamo: the modern
# ones keep ICU's place, right before their syllables, and like the syllables
# are what the rules place the others around.
JAMO = [chr(c) for r in ((0x1160, 0x1200), (0xD7B0, 0xD800)) for c in range(*r)]
INITIALS = [chr(c) for c in range(0x1100, 0x1113)]
JOINER = "\u034F"
AMONG_SYLLABLES = ([chr(c) for c in range(0x3131, 0x318F)] + [chr(c) for c in range(0xFFA0, 0xFFDD)]
                   + JAMO + [chr(c) for c in range(0x4E00, 0xA000)])
CHAINED = ("ja", "ko", "zh")


def chain_text(relation, units):
    """Units that each follow the last at one relation, as one ICU relation."""
    if not units:
        return ""
    if len(units) == 1 or not all(len(u) == 1 and unicodedata.category(u) == "Lo" for u in units):
        return "".join(f" {relation} {rule_text(u)}" for u in units)
    return f" {relation}* " + "".join(units)


BEFORE = {"<": 1, "<<": 2, "<<<": 3}


def chained(anchor, relations, units):
    """"&anchor", then each unit at its relation to the one before."""
    text, run, last = " &" + anchor, [], None
    for relation, unit in zip(relations, units):
        if relation != last:
            text += chain_text(last, run)
            run, last = [], relation
        run.append(unit)
    return text + chain_text(last, run)


def between(before, units, relations, after):
    """Rules that put units between two syllables (or none, at either end):
    relations[i] is that of the unit before units[i], relations[-1] that of the
    last unit to the syllable after. Rules that reset on a syllable give its
    jamo, and a unit placed at the first level after a syllable whose last jamo
    is a vowel would order after every syllable with that vowel and a final
    consonant: the units are put right before what follows them instead, and
    tied to the syllable on either side only below the first level."""
    head = 0
    while before and head < len(units) and relations[head] != "<":
        head += 1
    tail = len(units)
    while after and tail > head and relations[tail] != "<":
        tail -= 1
    text = chained(rule_text(before), relations[:head], units[:head]) if head else ""
    anchor = after
    for unit, relation in zip(reversed(units[tail:]), reversed(relations[tail + 1:])):
        level = "" if relation == "=" else f"[before {BEFORE[relation]}]"
        text += f" &{level}{rule_text(anchor)} {relation} {rule_text(unit)}"
        anchor = unit
    if head < tail:
        reset = f"[before 1]{rule_text(anchor)}" if anchor else rule_text(units[head - 1] if head else before)
        text += chained(reset, relations[head:tail], units[head:tail])
    return text


def among_syllables(platform):
    """Rules that put the characters of AMONG_SYLLABLES that weigh anything where
    the platform orders them among the Hangul syllables."""
    weighing = [u for u, w in zip(AMONG_SYLLABLES, platform.compare([(enc(u), b"") for u in AMONG_SYLLABLES]))
                if w != 0]
    order = [line.decode() for line in platform.sort([enc(u) for u in SYLLABLES + INITIALS + weighing])]
    wanted = levels(platform, list(zip(order, order[1:])))
    syllables, jamo = set(SYLLABLES + INITIALS), set(JAMO)
    order = [JOINER + u if u in jamo else u for u in order]
    # A syllable written as its jamo weighs as them, but as one letter: the
    # collation ends it with two joiners, weighed before any jamo alone.
    first_jamo = next(u for u in order if u.startswith(JOINER))
    end = f" &[before 1]{rule_text(first_jamo)} < {rule_text(JOINER + JOINER)}"
    text, start = "", 0
    for i, unit in enumerate(order + [None]):
        if unit is not None and unit not in syllables:
            continue
        if i > start:
            before = order[start - 1] if start else None
            relations = (wanted[start - 1:i] if start else ["<"] + wanted[:i])
            text += between(before, order[start:i], relations, unit)
        start = i + 1
    return text + end


# The platform weighs a voiced sound mark after a kana apart from the voiced
# kana (フ and U+3099 after プ, where ICU takes it as ブ): the collation puts a
# joiner before the combining marks, and the rules weigh the pair, and the
# marks of their own, where the platform puts them after the kana's own marks.
KANA_MARKS = ["\u3099", "\u309A", "\uFF9E", "\uFF9F", "\u309B", "\u309C"]
MARKED_KANA = ("ja",)


def kana_marks(platform):
    """Rules that place each mark of KANA_MARKS after フ as the platform weighs
    it among ブ and プ, which ICU weighs as フ and a combining mark."""
    base = "\u30D5"
    anchors = {"\u30D6": "\u3099", "\u30D7": "\u309A"}
    order = [line.decode() for line in platform.sort([enc(u) for u in [base, *anchors] + [base + m for m in KANA_MARKS]])]
    wanted = levels(platform, list(zip(order, order[1:])))
    text, anchor = "", None
    for unit, relation in zip(order[1:], wanted):
        if unit in anchors:
            anchor = anchors[unit]
            continue
        if anchor is None:
            raise SystemExit(f"{unit!r} orders before {list(anchors)!r}")
        mark = unit[1:]
        text += f" &{rule_text(anchor)}" if anchor else ""
        text += f" {relation} {rule_text(JOINER + mark if unicodedata.combining(mark) else mark)}"
        anchor = ""
    return text


# Letters standing for two (ǉ for lj) that only Croatian writes: elsewhere the
# neutral order places them, and asking about them beside a letter of the
# language's own (Polish ł after l) draws that letter into their rule.
DIGRAPHS = {"ǆ", "ǉ", "ǌ", "ǳ"}
DIGRAPH_LANGUAGES = ("hr",)


# Letters of Latin Extended Additional (ẓ, ẃ): the platform weighs one as its
# letter and accent only where the language's table names it; elsewhere it
# keeps the letter's place in the neutral order (Estonian ẓ after x, where z
# follows š).
EXTENDED = lowercase_letters(0x1E00, 0x1F00)
BASIC = lowercase_letters(0x61, 0x7B)


def moved_letters(platform):
    """The letters a to z that the platform orders otherwise under its locale
    than in the alphabet: out of the longest run in alphabetical order, or
    weighed as the letter before them with an accent (Estonian w as v)."""
    order = [line.decode() for line in platform.sort([enc(c) for c in BASIC])]
    relations = levels(platform, list(zip(order, order[1:])))
    kept = []  # the longest run in order that is alphabetical, by its last letter
    for c in order:
        kept.append(max((run for run in kept if run[-1] < c), key=len, default="") + c)
    longest = max(kept, key=len)
    return {c for c in BASIC if c not in longest} | {c for c, r in zip(order[1:], relations) if r != "<"}


def units(language, moved=()):
    own = SCRIPTS.get(language, [])
    own = own() if callable(own) else own
    latin = LATIN if language in DIGRAPH_LANGUAGES else [u for u in LATIN if u not in DIGRAPHS]
    extended = [c for c in EXTENDED if unicodedata.normalize("NFD", c)[0] in moved]
    return list(dict.fromkeys(latin + extended + FULL_WIDTH + PAIRS + own))


# Where the characters lie that a locale's own table may weigh without an
# accent: CJK radicals and punctuation to the Hangul compatibility jamo and the
# kanbun, the ideographs, Hangul, compatibility ideographs, the half-width forms.
UNACCENTED_CANDIDATES = [(0x2E80, 0x33FF), (0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xA960, 0xA97F),
                         (0xAC00, 0xD7FF), (0xF900, 0xFAFF), (0xFF00, 0xFFEF), (0x20000, 0x2FA1F)]
GRAVE = "\u0300"


def unaccented(platform):
    """The ranges of characters that carry no accent under the locale (Chinese
    of China: the ideographs and Hangul), where an accent written after one
    counts with the character before it: "a会̀" weighs as "à会"."""
    def carries_none(characters):
        pairs = [(enc("a" + c + GRAVE), enc("a" + GRAVE + c)) for c in characters]
        return [c for c, answer in zip(characters, platform.compare(pairs)) if answer == 0]

    if not carries_none(["\u4F1A", "\uAC00"]):
        return []
    found = [ord(c) for c in carries_none([chr(c) for first, last in UNACCENTED_CANDIDATES
                                           for c in range(first, last + 1)
                                           if unicodedata.category(chr(c)) not in ("Cn", "Cs", "Co", "Mn", "Mc")])]
    ranges = []
    for c in found:
        if ranges and ranges[-1][1] == c - 1:
            ranges[-1][1] = c
        else:
            ranges.append([c, c])
    return [tuple(r) for r in ranges]


def read_languages():
    rows = []
    with open(os.path.join(HERE, "languages.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            language, locale, tag, words = line.rstrip("\n").split("\t")
            rows.append((language, locale))
    return rows


def icu_locale(posix):
    return posix.split(".")[0]


def rules_for(pairs):
    """Rules for (x, relation, y) pairs, and rules already written; a pair that
    goes on from the last unit placed goes on in the same chain."""
    text, last = "", None
    for rule in pairs:
        if isinstance(rule, str):
            text, last = text + rule, None
            continue
        x, relation, y = rule
        if x != last:
            text += " &" + rule_text(x)
        text += " " + relation + " " + rule_text(y)
        last = y
    return text


def placed(differing, order, wanted, placeable, spelled):
    """The rules that put right the differing neighbours (x, relation, y): y right
    after x. A pair of letters that is no letter of its own is never placed, nor
    reset on, except as what a letter equals (ǉ = lj); a letter after one, or
    after a letter that equals one (æ = ae, spelled), is placed after the last
    other letter before it, at the strongest level between: after æ, ICU would
    put it between "ae" and "af"."""
    rules = []
    for x, relation, y in differing:
        if relation == "=" and y not in placeable:
            x, y = y, x
        if y not in placeable:
            # The locale may take it as one letter where the platform does not
            # (Catalan l·): its first letter, then the rest.
            rules.append(keep_apart(y[0], y[1:]))
            continue
        if relation != "=" and (x not in placeable or x in spelled):
            i = order.index(x)
            while i > 0 and (order[i] not in placeable or order[i] in spelled):
                i -= 1
            span = wanted[i:order.index(y)]
            x = order[i]
            relation = min(span, key=lambda r: (r == "=", r.count("<")))
        rules.append((x, relation, y))
    return rules


def accented(letter):
    """The lowercase characters written as letter with accents (ý, ỹ, ẙ for y)."""
    return [chr(c) for c in range(0xC0, 0x2000) if chr(c).islower()
            and unicodedata.normalize("NFD", chr(c)) != chr(c)
            and unicodedata.normalize("NFD", chr(c)).startswith(letter)]


def kept_apart(platform, linux_program, locale, rules, order, placeable, work, language):
    """Rules that weigh a letter apart from a letter of two or three that ICU
    would take it into: in NFD "aå" begins with "aa", the Danish letter, where
    the platform reads a, then å (and so with any accent on a pair's last
    letter: Hungarian "cṣ" is c, then ṣ); a doubled letter, which ICU weighs as
    the pair twice (Hungarian "ccs" as "cscs"), where the platform reads a
    letter, then the pair ("c", then "cs"), with an accent on the last letter
    too ("ccŝ" is c, c, ŝ)."""
    split = []
    for pair in (u for u in order if len(u) > 1 and u in placeable and u.isalpha()):
        letters = accented(pair[-1])
        endings = [c for c in order if c in letters] + [c for c in letters if c not in order]
        # After the pair's first letter too, where the pair is doubled (ccŝ).
        for start in (pair[:-1], pair[0] + pair[:-1]):
            split += [(start, c) for c in endings]
        split.append((pair[0], pair))
    probes = [(enc(x + c), enc(x + "ω")) for x, c in split]
    linux = LinuxOrder(linux_program, locale, rules, os.path.join(work, language + ".rules"))
    wanted, given = platform.compare(probes), linux.compare(probes)
    return "".join(keep_apart(x, c) for (x, c), w, g in zip(split, wanted, given) if w != g)


# The accents a letter may carry, as the neutral order asks about them.
MARKS = [chr(c) for c in range(0x300, 0x370)] + ["\u02BC"]


def placed_among_accents(platform, linux_program, locale, rules, order, wanted, work, language):
    """Rules that put a letter with an accent that follows the same letter with
    another accent, a letter of the language's own, at the second level
    (Hungarian ő after ö) among the accents that letter may carry, where the
    platform weighs it: ő as ö with an ogonek, after ö with a ring; ICU would
    put it before them all."""
    found, head = [], order[0]
    for y, relation in zip(order[1:], wanted):
        if relation in ("<", ">"):
            head = y
            continue
        # The same letter with other accents (ő after ö), not ö after o.
        mine, theirs = unicodedata.normalize("NFD", head), unicodedata.normalize("NFD", y)
        if (relation == "<<" and len(mine) == len(theirs) == 2 and mine[0] == theirs[0]
                and len(head) == len(y) == 1):
            found.append((head, y))
    added = ""
    for head, y in found:
        weighed = [line.decode() for line in platform.sort([enc(head + m) for m in MARKS] + [enc(y)])]
        at = weighed.index(y)
        if at == 0:
            continue
        neighbours = list(zip(weighed[at - 1:at + 1], weighed[at:at + 2]))
        linux = LinuxOrder(linux_program, locale, rules + added, os.path.join(work, language + ".rules"))
        relations = levels(platform, neighbours)
        if relations != levels(linux, neighbours):
            added += rules_for([(weighed[at - 1], relations[0], y)])
    return added


def keep_apart(x, rest):
    """A rule that weighs x followed by rest as x, then rest."""
    return f" &{rule_text(x)} = {rule_text(x + rest)} / {rule_text(rest)}"


# Letters an accent may sit on, to find the order of accents that most of them share.
ACCENT_BASES = "adeilnoruy"


def placed_marks(platform):
    """The marks the platform weighs as letters (ͣ) or ignores: no accents."""
    plain = platform.compare([(enc("a" + m + "b"), b"ab") for m in MARKS])
    above = platform.compare([(enc(m + "b"), b"az") for m in MARKS])
    below = platform.compare([(enc(m + "b"), b"ba") for m in MARKS])
    return {m for m, p, a, b in zip(MARKS, plain, above, below) if p == 0 or not (a > 0 and b < 0)}


def accents(platform, placed):
    """The accents, accents at the start of a line and pairs of accents in the
    platform's order under its locale (accent_order), asked on the letter whose
    order of accents most others share: some languages take a letter and an
    accent as one letter (Finnish ä) or weigh an accent on a few letters
    otherwise (Czech ė)."""
    sorted_on = {b: "".join(l.decode()[1] for l in platform.sort([enc(b + m + "b") for m in STACKED]))
                 for b in ACCENT_BASES}
    orders = list(sorted_on.values())
    base = next(b for b in ACCENT_BASES if orders.count(sorted_on[b]) == max(map(orders.count, orders)))
    return accent_order(platform, weighed_marks(platform, placed, base), base)


def as_accented(platform, language, marks, derived):
    """Rules for the letters that derived places and the platform weighs as another
    letter with an accent of their own (Finnish ü as y, between ỵ and y͂; Estonian w as v,
    lighter than any accent): as that letter, U+200D and the accent they equal
    or follow, so that they fall among that letter's accented forms where the
    platform puts them. marks: the single accents, lightest first."""
    moved = moved_letters(platform)
    order = [line.decode() for line in platform.sort([enc(u) for u in units(language, moved)])]
    wanted = levels(platform, list(zip(order, order[1:])))
    rules, head = "", order[0]
    for unit, relation in zip(order[1:], wanted):
        if relation == "<":
            head = unit
            continue
        # Not on a full-width letter, nor on an accented one whose letter moved
        # (Lithuanian ý, where y goes with i): their accents are no letter's.
        if (relation != "<<" or len(unit) != 1 or unicodedata.normalize("NFKC", head) != head
                or unicodedata.normalize("NFD", head)[0] in moved or unicodedata.category(unit) != "Ll"
                or unicodedata.normalize("NFD", unit)[0] == head
                or not re.search("[<=] " + re.escape(rule_text(unit)), derived)):
            continue
        rules += among_accents(platform, head, unit, marks)
    return rules


# Between a letter and an accent in a reset: weighs nothing and keeps ICU from
# reading the two as a letter of the language (a + ̨ as Lithuanian ą), and
# unlike U+034F starts no contraction (the rules weigh U+034F and an accent as
# that accent at the start of a line).
SEPARATOR = "\u200D"


def among_accents(platform, head, unit, marks):
    """A rule that weighs unit as head, U+200D and the accent of marks it equals
    or follows on the platform (of the others than its own), or none where it
    falls outside them."""
    items = [head + m + "b" for m in marks if unicodedata.normalize("NFC", head + m) != unit]
    items += [head + "b", unit + "b"]
    sorted_items = [line.decode() for line in platform.sort([enc(i) for i in items])]
    at = sorted_items.index(unit + "b")
    if at == 0 or at == len(sorted_items) - 1:
        return ""
    before, after = sorted_items[at - 1], sorted_items[at + 1]
    same = platform.compare([(enc(before), enc(unit + "b")), (enc(unit + "b"), enc(after))])
    spelled = lambda item: rule_text(head + SEPARATOR + item[len(head):-1])
    if same[0] == 0 and before != head + "b":
        return f" &{spelled(before)} = {rule_text(unit)}"
    if same[1] == 0:
        return f" &{spelled(after)} = {rule_text(unit)}"
    if before != head + "b":
        return f" &{spelled(before)} << {rule_text(unit)}"
    return f" &[before 2]{spelled(after)} << {rule_text(unit)}"


def accented_apart(platform, linux, marks):
    """Rules for the letters with an accent that the locale's own rules weigh
    apart from the other accents on their letter, where the platform weighs
    them as the letter and that accent (Lithuanian ą ū after every accent in
    ICU, among them on the platform), or where the platform weighs the one
    accent on a letter otherwise (Lithuanian ė after ̔): as the letter,
    U+200D and the accent they equal or follow."""
    moved = moved_letters(platform)
    rules = ""
    for base in BASIC:
        if base in moved:
            continue
        letters = [c for c in LATIN if len(c) == 1 and len(unicodedata.normalize("NFD", c)) == 2
                   and unicodedata.normalize("NFD", c)[0] == base and unicodedata.normalize("NFD", c)[1] in marks]
        probes = [(enc(c + "b"), enc(base + m + "b")) for c in letters for m in marks
                  if unicodedata.normalize("NFD", c)[1] != m]
        if not probes:
            continue
        wanted, given = platform.compare(probes), linux.compare(probes)
        per_letter = len(probes) // len(letters)
        for i, c in enumerate(letters):
            if wanted[i * per_letter:(i + 1) * per_letter] != given[i * per_letter:(i + 1) * per_letter]:
                rules += among_accents(platform, base, c, marks)
    return rules


# After a letter in a reset of accents_added: weighs nothing, and the
# collation puts it between such a letter and the accent written after it, so
# that ICU reads no letter with an accent of its own there (Lithuanian y and
# U+0301 as ý, which the platform orders after x).
ACCENT_JOINER = "\u034F"


def accents_added(platform, marks):
    """Rules for the letters the platform weighs as another letter with an
    accent (Lithuanian y as i): an accent written after one adds its weight to
    the letter's, where ICU weighs the letter, then the accent (y and U+0301
    equal i). Each such letter with U+034F and an accent of marks (the single
    accents, ʼ among them) goes where the platform puts it among the other
    letter's accents."""
    order = [line.decode() for line in platform.sort([enc(c) for c in BASIC])]
    relations = levels(platform, list(zip(order, order[1:])))
    rules = ""
    for head, letter, relation in zip(order, order[1:], relations):
        if relation not in ("<<", "<<<"):
            continue
        items = {head + m + "b": rule_text(head + SEPARATOR + m) for m in marks}
        items[head + "b"] = rule_text(head)
        items[letter + "b"] = rule_text(letter)
        added = {letter + m + "b": rule_text(letter + ACCENT_JOINER + m) for m in marks}
        sorted_items = [line.decode() for line in platform.sort([enc(i) for i in [*items, *added]])]
        same = platform.compare([(enc(x), enc(y)) for x, y in zip(sorted_items, sorted_items[1:])])
        # In each run of equals, the other letter's first, which the others equal.
        runs = [[sorted_items[0]]]
        for item, equal in zip(sorted_items[1:], same):
            if equal == 0:
                runs[-1].append(item)
            else:
                runs.append([item])
        runs = [sorted(run, key=lambda item: item in added) for run in runs]
        texts = {**items, **added}
        # Weighed as one letter: ICU puts a unit placed after one after every
        # accent on it, so such a unit goes before the next accent instead.
        bare = {head + "b", letter + "b"}
        for i, run in enumerate(runs):
            for at, item in enumerate(run):
                if item not in added or (i == 0 and at == 0):
                    continue
                before = run[at - 1] if at else runs[i - 1][-1]
                if at:
                    rules += f" &{texts[before]} = {added[item]}"
                    bare |= {item} if before in bare else set()
                    continue
                after = next((r[0] for r in runs[i + 1:] if r[0] in items and r[0] not in bare), None)
                if before in bare and after:
                    rules += f" &[before 2]{texts[after]} << {added[item]}"
                else:
                    rules += f" &{texts[before]} << {added[item]}"
    return rules


def derive(platform_exe, prefix, linux_program, language, locale, work, baseline="", known=()):
    platform = Platform(platform_exe, prefix, locale)
    order = [line.decode() for line in platform.sort([enc(u) for u in units(language, moved_letters(platform))])]
    neighbours = list(zip(order, order[1:]))
    wanted = levels(platform, neighbours)
    # A pair of letters is one letter of its own when it orders after its first
    # letter with any other ("sz" after "sω"); only those are placed by rules: any
    # other pair follows from its letters.
    pairs = [u for u in order if len(u) > 1]
    after = platform.compare([(enc(u), enc(u[:-1] + "ω")) for u in pairs])
    # So is a letter and a sign that weighs nothing after it, as the sign alone
    # weighs at the first level (Czech l·, where "l·b" orders after "la").
    signed = platform.compare([(enc(u + "b"), enc(u[:-1] + "a")) for u in pairs])
    placeable = set(u for u in order if len(u) == 1) | set(
        u for u, a, s in zip(pairs, after, signed) if a > 0 or (s > 0 and not u[-1].isalpha()))
    # The letters equal to a pair of letters.
    spelled, run = set(), [order[0]]
    for unit, relation in zip(order[1:] + [None], wanted + ["<"]):
        if relation != "=":
            if any(len(u) > 1 for u in run):
                spelled |= set(u for u in run if len(u) == 1)
            run = []
        run.append(unit)
    # Some locales put their own script first ([reorder Cyrl]); the platform keeps
    # the default order of scripts, which "[reorder others]" brings back.
    default_scripts = baseline + " [reorder others]"
    count = {}
    for start in (baseline, default_scripts):
        linux = LinuxOrder(linux_program, locale, start, os.path.join(work, language + ".rules"))
        count[start] = sum(1 for w, g in zip(wanted, levels(linux, neighbours)) if w != g)
    rules = tried = min((baseline, default_scripts), key=lambda start: count[start])
    answers = []
    for round_ in range(ROUNDS):
        try:
            linux = LinuxOrder(linux_program, locale, tried, os.path.join(work, language + ".rules"))
            given = levels(linux, neighbours)
        except RuntimeError as error:
            # ICU refuses some tailorings (of Hangul syllables, for one): what
            # differed before them stays as it is.
            print(f"{language}: {error}", file=sys.stderr)
            return rules[len(baseline):], answers
        rules = tried
        differing = [(x, w, y) for (x, y), w, g in zip(neighbours, wanted, given) if w != g]
        answers = [(x, w, g, y) for (x, y), w, g in zip(neighbours, wanted, given) if w != g]
        print(f"{language}: round {round_}: {len(differing)} of {len(neighbours)} neighbours differ",
              file=sys.stderr)
        if not differing or round_ == ROUNDS - 1 or set(answers) <= set(known):
            rules += kept_apart(platform, linux_program, locale, rules, order, placeable, work, language)
            rules += placed_among_accents(platform, linux_program, locale, rules, order, wanted, work, language)
            return rules[len(baseline):], answers
        tried = rules + rules_for(placed(differing, order, wanted, placeable, spelled))


def main():
    exe, prefix, linux_program = sys.argv[1:4]
    only = sys.argv[4:]
    results = []
    languages = read_languages()
    with tempfile.TemporaryDirectory() as work:
        # Where English differs, every language does: the neutral order's part
        # (PlatformTailoring.inc), taken as done here.
        neutral, neutral_left = derive(exe, prefix, linux_program, "en", dict(languages)["en"], work)
        english = Platform(exe, prefix, dict(languages)["en"])
        placed = placed_marks(english)
        neutral_accents = accents(english, placed)
        for language, locale in languages:
            if language in NEUTRAL or (only and language not in only):
                continue
            # Some weigh accents otherwise (Czech ̈ before ́): those first, as the
            # rules of letters with accents build on them.
            platform = Platform(exe, prefix, locale)
            accent_items, equal = accents(platform, placed)
            accent_rules = accents_moved(accent_items, equal, *neutral_accents)
            # A language whose letters differ only where English's do, and there
            # only where no rule helps, needs the neutral order fixed.
            chain = among_syllables(Platform(exe, prefix, locale)) if language in CHAINED else ""
            if language in MARKED_KANA:
                chain += kana_marks(Platform(exe, prefix, locale))
            own, _ = derive(exe, prefix, linux_program, language, locale, work, neutral + accent_rules + chain,
                            neutral_left)
            if not own and not neutral and not accent_rules and not chain:
                continue
            rules, left = derive(exe, prefix, linux_program, language, locale, work, accent_rules + chain)
            marks = [m for kind, m in accent_items if kind == "on" and m]
            rules = accent_rules + chain + rules + as_accented(platform, language, marks, rules)
            linux = LinuxOrder(linux_program, locale, rules, os.path.join(work, language + ".rules"))
            rules += accented_apart(platform, linux, marks)
            rules += accents_added(platform, marks)
            for x, relation, given, y in left:
                print(f"{language}: still differs: {x!r} {relation} {y!r} (Linux: {given})", file=sys.stderr)
            results.append((icu_locale(locale), rules, unaccented(platform)))

    out = sys.stdout
    out.write("// Generated by tools/platform-order/derive-languages.py from the platform's\n"
              "// CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE) as Wine 8 answers it for\n"
              "// each language of tools/platform-order/languages.tsv; those not listed need no\n"
              "// rules of their own. Do not edit; regenerate with\n"
              "//   tools/platform-order/build-reference.sh DIR\n"
              "//   tools/platform-order/derive-languages.py DIR/platform-order.exe DIR/wine-prefix\n"
              "//       BUILD/tools/platform-order/linux-order > sorting/icu/LanguageTailorings.inc\n\n"
              "// ICU rules appended after the platform's for the locale's language.\n"
              "constexpr LanguageTailoring LanguageTailorings[] = {\n")
    for locale, rules, _ in results:
        out.write('    {"' + locale + '",\n')
        # One literal per chain keeps the lines short.
        for piece in re.split(r" (?=&')", rules):
            if piece:
                out.write('     u"' + cpp_string(" " + piece.lstrip()) + '"\n')
        out.write("    },\n")
    out.write("};\n")
    listed = [(locale, ranges) for locale, _, ranges in results if ranges]
    for locale, ranges in listed:
        out.write(f"\n// The characters that carry no accent under {locale}.\n"
                  f"constexpr CharacterRange Unaccented_{locale}[] = {{\n")
        for i in range(0, len(ranges), 4):
            out.write("   " + "".join(f" {{0x{first:04X}, 0x{last:04X}}}," for first, last in ranges[i:i + 4]) + "\n")
        out.write("};\n")
    out.write(f"\nconstexpr std::array<UnaccentedCharacters, {len(listed)}> LanguageUnaccented{{{{\n")
    for locale, _ in listed:
        out.write(f'    {{"{locale}", Unaccented_{locale}}},\n')
    out.write("}};\n")


if __name__ == "__main__":
    main()
