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
differs. French and English get none, nor does a language that differs only
where English does, when rules could not put English right either: there the
neutral order (derive-tailoring.py) is at fault. Where rules could (ICU's root
takes l· as one letter; the neutral order keeps it, as French and English
lines almost never hold it and a rule on l costs them time on every l), each
language gets them. The rules of a language cover all that differs under it.
"""
import os
import re
import sys
import tempfile
import unicodedata

from order_rules import LinuxOrder, cpp_string, enc, levels, rule_text
from platform_order import Platform

HERE = os.path.dirname(os.path.abspath(__file__))
NEUTRAL = ("fr", "en")
ROUNDS = 12


def lowercase_letters(first, last):
    return [chr(c) for c in range(first, last) if unicodedata.category(chr(c)) == "Ll"]


LATIN = (lowercase_letters(0x61, 0x7B) + lowercase_letters(0xDF, 0x100) + lowercase_letters(0x100, 0x180)
         + ["ș", "ț", "ǆ", "ǉ", "ǌ", "ǳ", "ǧ", "ǩ", "ǯ", "ǥ", "ʒ", "ə"])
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


def units(language):
    own = SCRIPTS.get(language, [])
    own = own() if callable(own) else own
    latin = LATIN if language in DIGRAPH_LANGUAGES else [u for u in LATIN if u not in DIGRAPHS]
    return list(dict.fromkeys(latin + FULL_WIDTH + PAIRS + own))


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


def kept_apart(platform, linux_program, locale, rules, order, placeable, work, language):
    """Rules that keep a letter before an accented one out of a pair of letters
    that is one letter: in NFD "aå" begins with "aa", which ICU would take as the
    Danish letter, where the platform reads a, then å."""
    split = []
    for pair in (u for u in order if len(u) == 2 and u in placeable):
        for c in order:
            decomposed = unicodedata.normalize("NFD", c)
            if len(c) == 1 and decomposed != c and decomposed.startswith(pair[1]):
                split.append((pair[0], c))
    probes = [(enc(x + c), enc(x + "ω")) for x, c in split]
    linux = LinuxOrder(linux_program, locale, rules, os.path.join(work, language + ".rules"))
    wanted, given = platform.compare(probes), linux.compare(probes)
    return "".join(keep_apart(x, c) for (x, c), w, g in zip(split, wanted, given) if w != g)


def keep_apart(x, rest):
    """A rule that weighs x followed by rest as x, then rest."""
    return f" &{rule_text(x)} = {rule_text(x + rest)} / {rule_text(rest)}"


def derive(platform_exe, prefix, linux_program, language, locale, work, baseline="", known=()):
    platform = Platform(platform_exe, prefix, locale)
    order = [line.decode() for line in platform.sort([enc(u) for u in units(language)])]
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
        for language, locale in languages:
            if language in NEUTRAL or (only and language not in only):
                continue
            # A language whose letters differ only where English's do, and there
            # only where no rule helps, needs the neutral order fixed.
            chain = among_syllables(Platform(exe, prefix, locale)) if language in CHAINED else ""
            if language in MARKED_KANA:
                chain += kana_marks(Platform(exe, prefix, locale))
            own, _ = derive(exe, prefix, linux_program, language, locale, work, neutral + chain, neutral_left)
            if not own and not neutral and not chain:
                continue
            rules, left = derive(exe, prefix, linux_program, language, locale, work, chain)
            for x, relation, given, y in left:
                print(f"{language}: still differs: {x!r} {relation} {y!r} (Linux: {given})", file=sys.stderr)
            results.append((icu_locale(locale), chain + rules))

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
    for locale, rules in results:
        out.write('    {"' + locale + '",\n')
        # One literal per chain keeps the lines short.
        for piece in re.split(r" (?=&')", rules):
            if piece:
                out.write('     u"' + cpp_string(" " + piece.lstrip()) + '"\n')
        out.write("    },\n")
    out.write("};\n")


if __name__ == "__main__":
    main()
