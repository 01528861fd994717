#!/usr/bin/env python3
"""Asks the platform's comparison (platform-order.exe under Wine, user locale
en-US) how it orders the characters where ICU's root order differs from it, and
writes what it finds as C++ for the Linux collation:

  PlatformRules        ICU tailoring rules: punctuation, symbols and spaces in
                       the platform's order (all before the digits), and the
                       letters and digit forms it places apart from ICU;
  PlatformIgnored      characters the platform ignores entirely;
  PlatformWordMarks    hyphens and apostrophes, which count only in the final
                       tie, each with its weight there;
  PlatformRepeat...    the prolonged sound and iteration marks, which weigh as
                       what stands before them, after each kana what they
                       weigh as (the rules weigh one after a word mark as
                       U+034F and the word mark);
  PlatformExpansions   the letters the platform takes as two (æ = ae), after
                       which such a mark weighs as at the start of a line;
  PlatformLeadingMarks the accents that weigh otherwise at the start of a line,
                       which the rules weigh after U+034F (the collation moves
                       them after the first letter).
The rules also weigh two accents on one letter as the platform adds them, and
the kana sound marks (ブ, プ) lighter than any accent, added to one after them.

    derive-tailoring.py EXE WINEPREFIX > sorting/icu/PlatformTailoring.inc
(tools/platform-order/build-reference.sh DIR builds DIR/platform-order.exe and
its prefix DIR/wine-prefix.)

Each fact comes from a probe with short strings: c is ignored when "a c b" equals
"ab"; c is a word mark when "a c b" orders after "ab" but before "áb" and "aｂ"
(it weighs less than any accent or width); two neighbours x < y differ at the
first level when "x b" < "y a", at the second when "x á" < "y a", else at the
third.
"""
import sys
import unicodedata

from accent_order import JOINER, STACKED, accent_chain, accent_places, weighed_marks
from order_rules import cpp_string, enc, rule_text
from platform_order import Platform

# Characters whose place is asked for: the classes that line lists mix with words.
BLOCKS = [(0x09, 0x0A), (0x20, 0x7F), (0xA0, 0x100), (0x100, 0x250), (0x2000, 0x2070),
          (0x2070, 0x20A0), (0x20A0, 0x20C1), (0x2100, 0x2150), (0x2190, 0x2400), (0x2460, 0x2474),
          (0x2500, 0x27C0), (0x3000, 0x3040), (0x3041, 0x3097), (0x30A1, 0x30FB), (0xFE50, 0xFE70),
          (0xFF01, 0xFF5F), (0xFF66, 0xFF9E)]
EXTRA = [0x02BC, 0x1680, 0x2212, 0xFEFF, 0x0131, 0x0132, 0x0133, 0x0152, 0x0153] + list(range(0x01C4, 0x01CD))
EXTRA += list(range(0xFB00, 0xFB07)) + list(range(0x0363, 0x0370))
# Letters whose accented forms ICU's root weighs as letters of their own (й).
OWN_LETTERS = [chr(c) for c in range(0x0430, 0x0460)]
# Letters the platform may take as two: their candidate spellings.
EXPANSIONS = {"æ": "ae", "œ": "oe", "ß": "ss", "ĳ": "ij", "ǆ": "dž", "ﬀ": "ff", "ﬁ": "fi",
              "ﬂ": "fl", "ﬃ": "ffi", "ﬄ": "ffl", "ﬅ": "st", "ﬆ": "st", "þ": "th"}
ANCHOR = "0"
# Marks that repeat what stands before them: the prolonged sound marks (ー ｰ),
# after a kana that kana's vowel or n, and the iteration marks (ゝ ゞ ヽ ヾ, and
# 々 〱 〲 〳 〴 〵 〻, which the platform weighs as those), after a kana that
# kana, voiced or not; a little heavier than what they repeat. With nothing
# before them the platform puts them after everything.
REPEAT_MARKS = "\u30FC\uFF70\u309D\u309E\u30FD\u30FE\u3005\u3031\u3032\u3033\u3034\u3035\u303B"
PROLONGED = REPEAT_MARKS[:2]
KANA = [chr(c) for c in list(range(0x3041, 0x3097)) + list(range(0x30A1, 0x30FB)) + list(range(0xFF66, 0xFF9E))
        if chr(c) not in PROLONGED]
VOWELS = "ぁあぃいぅうぇえぉおんァアィイゥウェエォオンｧｱｨｲｩｳｪｴｫｵﾝ"


def candidates():
    chars = [chr(c) for a, b in BLOCKS for c in range(a, b)] + [chr(c) for c in EXTRA]
    chars = [c for c in dict.fromkeys(chars) if c not in OWN_LETTERS and c not in REPEAT_MARKS]
    return [c for c in chars if unicodedata.category(c) not in ("Cn", "Cs")]


def levels(platform, order):
    """The relation between each neighbour of a sorted run: '=', '<', '<<' or '<<<'."""
    pairs = list(zip(order, order[1:]))
    equal = platform.compare([(enc(x), enc(y)) for x, y in pairs])
    first = platform.compare([(enc(x + "b"), enc(y + "a")) for x, y in pairs])
    second = platform.compare([(enc(x + "á"), enc(y + "a")) for x, y in pairs])
    out = []
    for e, f, s in zip(equal, first, second):
        out.append("=" if e == 0 else "<" if f < 0 else "<<" if s < 0 else "<<<")
    return out


def sort_equal_runs(order, relations):
    """order with each run of equal neighbours by code point: the platform's sort
    leaves them in any order, and the rules then change only where the order does."""
    out, start = [], 0
    for i in range(len(order)):
        if i == len(order) - 1 or relations[i] != "=":
            out += sorted(order[start:i + 1])
            start = i + 1
    return out


# The kana sound marks: the platform weighs ブ and プ, which ICU reads as フ and
# U+3099 or U+309A, lighter than フ with any accent, and adds an accent on them
# to their weight, as it adds two accents.
SOUND_MARKS = "\u3099\u309A"


def sound_marks(platform, weighed):
    """Rules that weigh SOUND_MARKS, in their order, before the lightest accent
    of weighed, and each with an accent of STACKED after it as one, placed among
    the single accents (as accent_places places two accents)."""
    base = "\u30D5"
    lightest = weighed[0]
    lines = [unicodedata.normalize("NFC", base + m) for m in SOUND_MARKS] + [base + lightest]
    pairs = list(zip(lines, lines[1:]))
    steps = platform.compare([(enc(x), enc(y)) for x, y in pairs])
    first = platform.compare([(enc(x + "b"), enc(y + "a")) for x, y in pairs])
    if any(s >= 0 for s in steps) or any(f <= 0 for f in first):
        raise SystemExit("the kana sound marks no longer weigh lighter than every accent")
    text = " &[before 2]" + rule_char(lightest) + "".join(" << " + rule_char(m) for m in SOUND_MARKS)
    accents = {base + m: m for m in weighed}
    accents.update({unicodedata.normalize("NFC", base + m + y): m + y for m in SOUND_MARKS for y in STACKED
                    if y in weighed and unicodedata.normalize("NFD", base + m + y) == base + m + y})
    order = [line.decode() for line in platform.sort([enc(line) for line in accents])]
    equal = platform.compare([(enc(x), enc(y)) for x, y in zip(order, order[1:])])
    for i in range(1, len(order)):
        accent = accents[order[i]]
        if len(accent) < 2:
            continue
        if len(accents[order[i - 1]]) < 2:
            text += " &" + rule_text(accents[order[i - 1]])
        text += (" = " if equal[i - 1] == 0 else " << ") + rule_text(accent)
    return text


def repeated_kana(platform):
    """For each repeat mark after each kana, the kana that it weighs as: the
    heaviest of its candidates (the vowels for a prolonged sound mark, every kana
    for an iteration mark) that kana and mark do not outweigh at the first level,
    or the kana itself where none is."""
    sorted_kana = [l.decode() for l in platform.sort([enc(k) for k in KANA])]
    vowels = [k for k in sorted_kana if k in VOWELS]
    pairs = [(k + m, k + c) for m in REPEAT_MARKS for k in KANA
             for c in (vowels if m in PROLONGED else sorted_kana)]
    after = platform.compare([(enc(x), enc(y)) for x, y in pairs])
    below = platform.compare([(enc(x + "a"), enc(y + "b")) for x, y in pairs])
    above = platform.compare([(enc(x + "b"), enc(y + "a")) for x, y in pairs])
    found = {}
    for (line, spelled), a, lo, hi in zip(pairs, after, below, above):
        if lo < 0 and hi > 0 and a > 0:
            found[line] = spelled[1]
    return "".join(found.get(k + m, k) for m in REPEAT_MARKS for k in KANA)


def repeat_weights(platform):
    """Each repeat mark's tie weight, in the order the platform weighs the marks
    after a kana (ゝ before ー), all heavier than any word mark."""
    order = [l.decode()[1:] for l in platform.sort([enc("ア" + m) for m in REPEAT_MARKS])]
    steps = platform.compare([(enc("ア" + x), enc("ア" + y)) for x, y in zip(order, order[1:])])
    weights, rank = {}, 0xF0
    for i, m in enumerate(order):
        rank += 1 if i > 0 and steps[i - 1] != 0 else 0
        weights[m] = rank
    return [weights[m] for m in REPEAT_MARKS]


def repeat_after_mark(platform, first, marks):
    """The rules that weigh a repeat mark after a word mark, where the platform
    finds nothing to repeat: before every other character, one weight for each
    word mark but its other widths, the lighter the lighter the word mark. The
    collation writes it as JOINER and the word mark."""
    probe = "x" + marks[0]
    lines = [enc(probe + m + "b") for m in REPEAT_MARKS]
    if any(platform.compare([(lines[0], line) for line in lines[1:]])):
        raise SystemExit("repeat marks after a word mark no longer weigh the same")
    lines = [line.decode() for line in platform.sort([enc("x" + m + REPEAT_MARKS[0] + "b") for m in marks])]
    # Weighed nothing, "x-ゝb" would follow "x b".
    if any(b >= 0 for b in platform.compare([(enc(line), enc("x" + first + "b")) for line in lines])):
        raise SystemExit("a repeat mark after a word mark no longer weighs before " + repr(first))
    steps = platform.compare([(enc(x), enc(y[:-1] + "a")) for x, y in zip(lines, lines[1:])])
    steps += platform.compare([(enc(x), enc(y)) for x, y in zip(lines, lines[1:])])
    half = len(lines) - 1
    text = " &[before 1]" + rule_char(first) + " < " + rule_text(JOINER + lines[0][1])
    for line, first_level, equal in zip(lines[1:], steps[:half], steps[half:]):
        relation = " = " if equal == 0 else " < " if first_level < 0 else " <<< "
        text += relation + rule_text(JOINER + line[1])
    return text


def rule_char(c):
    """A character quoted for ICU's rule syntax, which skips white space left bare."""
    return "''''" if c == "'" else "'" + c + "'"


def main():
    exe, prefix = sys.argv[1], sys.argv[2]
    platform = Platform(exe, prefix, "en_US.UTF-8")
    chars = candidates()
    plain = platform.compare([(enc("a" + c + "b"), b"ab") for c in chars])
    accent = platform.compare([(enc("a" + c + "b"), enc("áb")) for c in chars])
    width = platform.compare([(enc("a" + c + "b"), enc("aｂ")) for c in chars])
    ignored = [c for c, p in zip(chars, plain) if p == 0]
    marks = [c for c, p, a, w in zip(chars, plain, accent, width) if p > 0 and a < 0 and w < 0]
    # Characters without a weight of the first level (accents, modifier marks) stay
    # ICU's: "c b" then orders as "b" does, between "az" and "ba".
    above = platform.compare([(enc(c + "b"), b"az") for c in chars])
    below = platform.compare([(enc(c + "b"), b"ba") for c in chars])
    placed = [c for c, a, b in zip(chars, above, below)
              if c not in ignored and c not in marks and not (a > 0 and b < 0)]

    # The marks' own order: same position, so only their weight decides.
    mark_order = [l.decode() for l in platform.sort([enc("a" + m + "b") for m in marks])]
    mark_order = [m[1:-1] for m in mark_order]
    steps = platform.compare([(enc("a" + x + "b"), enc("a" + y + "b"))
                              for x, y in zip(mark_order, mark_order[1:])])
    weights, rank = {}, 1
    for i, m in enumerate(mark_order):
        rank += 1 if i > 0 and steps[i - 1] != 0 else 0
        weights[m] = rank

    alnum = [chr(c) for c in range(0x30, 0x3A)] + [chr(c) for c in range(0x61, 0x7B)]
    # The accents' own order around the acute (ICU's first accent). Marks the
    # platform weighs as letters (U+0363 ͣ...) were placed above; those it
    # ignores on a letter stay ICU's.
    weighed = weighed_marks(platform, placed)
    chain = accent_chain(platform, weighed)
    # Lines are lowercased before they are weighed, and letters with accents follow
    # from their decomposition: neither needs a place of its own.
    apart = [c for c in placed if not (c.isascii() and c.isalnum())
             and unicodedata.normalize("NFD", c) == c and c.lower() == c] + OWN_LETTERS
    # Letters with accents only show where the others stand among them.
    context = [c for c in placed if unicodedata.normalize("NFD", c) != c and c.lower() == c
               and c.isalpha() and ord(c) < 0x100]
    # Each letter with each accent too: a letter the platform weighs as another
    # with an accent of its own (ƀ, ł) then shows between which accents it falls.
    context += [b + m for b in "abcdefghijklmnopqrstuvwxyz" for m in weighed]
    order = [l.decode() for l in platform.sort([enc(c) for c in apart + alnum + context])]
    relations = levels(platform, order)
    order = sort_equal_runs(order, relations)
    expansions = platform.compare([(enc(c), enc(e)) for c, e in EXPANSIONS.items()])
    equal_to = {c: e for (c, e), r in zip(EXPANSIONS.items(), expansions) if r == 0}
    # An accented letter of its own in ICU that the platform weighs as its letter
    # and accent (й as и and breve): as those, so that its accent falls among the
    # others where the platform's does (ё after е̂, before е̌).
    accented = [c for c in OWN_LETTERS if len(unicodedata.normalize("NFD", c)) == 2]
    as_accent = levels(platform, [x for c in accented for x in (unicodedata.normalize("NFD", c)[0], c)])[::2]
    spelled = {c: rule_char(unicodedata.normalize("NFD", c)[0] + JOINER + unicodedata.normalize("NFD", c)[1])
               for c, relation in zip(accented, as_accent) if relation == "<<"}

    rules = []
    boundary = order.index(ANCHOR)
    # Everything before the digits, as one run just before them.
    rules.append("&[before 1]" + ANCHOR + " < " + rule_char(order[0]))
    for c, rel in zip(order[1:boundary], relations[:boundary - 1]):
        rules.append(" " + rel + " " + rule_char(c))
    # After the digits: letters and digit forms placed next to their neighbour.
    # A letter of its own (first level) keeps ICU's place: its script's order is ICU's too.
    letters = order.index("a")
    for i in range(boundary + 1, len(order)):
        c = order[i]
        if c in alnum or c in context:
            continue
        if c in equal_to:
            rules.append(" &" + equal_to[c] + " = " + rule_char(c))
            continue
        if c in spelled:
            rules.append(" &" + spelled[c] + " = " + rule_char(c))
            continue
        if relations[i - 1] == "<" and i > letters:
            continue
        # An accent of its own: placed just before the next accented form of the
        # same letter, so that ICU weighs it as a letter and an accent, as it
        # weighs that form (ͦ and º before o̍ and ó, in English too).
        if relations[i - 1] == "<<":
            following = next((j for j in range(i + 1, len(order)) if order[j] in context
                              or relations[j - 1] == "<"), None)
            if following is not None and order[following] in context:
                rules.append(" &[before 2]" + rule_char(order[following]) + " << " + rule_char(c))
                continue
        rules.append(" &" + rule_char(order[i - 1]) + " " + relations[i - 1] + " " + rule_char(c))
    # First: later rules that name accented letters then weigh them with these accents.
    rules.insert(0, chain + sound_marks(platform, weighed) + " ")
    repeat = " &[before 1][first trailing] < " + rule_char(REPEAT_MARKS[0])
    for m, rel in zip(REPEAT_MARKS[1:], levels(platform, list(REPEAT_MARKS))):
        repeat += " " + rel + " " + rule_char(m)
    rules.append(repeat)
    rules.append(repeat_after_mark(platform, order[0], marks))
    accent_rules, leading = accent_places(platform, [m for m in weighed if m not in marks])
    rules.append(accent_rules)
    repeated = repeated_kana(platform)

    out = sys.stdout
    out.write("// Generated by tools/platform-order/derive-tailoring.py from the platform's\n"
              "// CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE) as Wine 8 answers it for\n"
              "// en-US. Do not edit; regenerate with\n"
              "//   tools/platform-order/build-reference.sh DIR\n"
              "//   tools/platform-order/derive-tailoring.py DIR/platform-order.exe DIR/wine-prefix\n\n")
    out.write("// ICU rules appended to the locale's own.\n")
    out.write("constexpr char16_t PlatformRules[] =\n")
    for piece in rules:
        out.write('    u"' + cpp_string(piece) + '"\n')
    out.write(";\n\n// Ignored entirely: no weight, no tie.\n")
    out.write('constexpr std::u16string_view PlatformIgnored = u"' + cpp_string("".join(ignored)) + '";\n\n')
    out.write("// Counted only in the final tie, with this weight there.\n")
    out.write("constexpr WordMark PlatformWordMarks[] = {\n")
    for m in sorted(marks):
        out.write("    {u'\\u%04X', %d},\n" % (ord(m), weights[m]))
    out.write("};\n\n")
    out.write("// Marks that repeat what stands before them. After the kana at place k of\n"
              "// PlatformRepeatKana, mark m of PlatformRepeatMarks weighs as the character at\n"
              "// place m * size + k of PlatformRepeatedAs, then in the final tie with weight m of\n"
              "// PlatformRepeatWeights; after a letter the platform takes as two\n"
              "// (PlatformExpansions) or at the start, as its own place, after all.\n")
    out.write('constexpr std::u16string_view PlatformRepeatMarks = u"' + cpp_string(REPEAT_MARKS) + '";\n')
    out.write("constexpr std::uint8_t PlatformRepeatWeights[] = {"
              + ", ".join(str(w) for w in repeat_weights(platform)) + "};\n")
    out.write('constexpr std::u16string_view PlatformRepeatKana = u"' + cpp_string("".join(KANA)) + '";\n')
    out.write('constexpr std::u16string_view PlatformRepeatedAs =\n')
    for i in range(0, len(repeated), len(KANA)):
        out.write('    u"' + cpp_string(repeated[i:i + len(KANA)]) + '"\n')
    out.write(";\n")
    out.write('constexpr std::u16string_view PlatformExpansions = u"' + cpp_string("".join(sorted(equal_to))) + '";\n')
    out.write("\n// Accents that at the start of a line weigh as U+034F and the accent after the\n"
              "// first letter (PlatformRules).\n")
    out.write('constexpr std::u16string_view PlatformLeadingMarks = u"' + cpp_string(leading) + '";\n')


if __name__ == "__main__":
    main()
