#!/usr/bin/env python3
"""Writes a list of lines rich in the characters where line orders disagree most:
ASCII punctuation and symbols, Latin-1 and General Punctuation, spaces of every
kind and tab, digits (ASCII, full-width, superscript, circled), ligatures,
combining marks, Greek, Cyrillic, kana and Han, soft hyphen and the other
hyphens and apostrophes, mixed with real words of the French and English word
lists. Lines end with CR LF. The same seed gives the same list.

    make-hard-lists.py SEED LINES > list.txt
"""
import random
import sys
import unicodedata

WORD_LISTS = ("/usr/share/dict/french", "/usr/share/dict/american-english")

ASCII_MARKS = [chr(c) for c in range(0x21, 0x7F) if not chr(c).isalnum()]
LATIN1 = [chr(c) for c in range(0xA0, 0x100)]
GENERAL_PUNCTUATION = [chr(c) for c in range(0x2010, 0x2065)
                       if unicodedata.category(chr(c)) != "Cn"]
SPACES = [" ", "\t", "\u00A0", "\u1680", "\u2002", "\u2003", "\u2007", "\u2009",
          "\u200A", "\u202F", "\u205F", "\u3000", "\u200B"]
HYPHENS_AND_APOSTROPHES = ["-", "'", "\u00AD", "\u2010", "\u2011", "\u2012", "\u2013",
                           "\u2014", "\u2019", "\u2018", "\u02BC", "\uFF07", "\uFE63",
                           "\uFE58", "\uFF0D", "\u2212", "\uFEFF"]
DIGITS = ([chr(c) for c in range(0x30, 0x3A)] + [chr(c) for c in range(0xFF10, 0xFF1A)]
          + ["\u2070", "\u00B9", "\u00B2", "\u00B3"] + [chr(c) for c in range(0x2074, 0x207A)]
          + [chr(c) for c in range(0x2460, 0x2469)] + ["\u2080", "\u2081", "\u2082"])
LIGATURES = {"oe": "œ", "OE": "Œ", "ae": "æ", "AE": "Æ", "ss": "ß", "fi": "ﬁ", "fl": "ﬂ",
             "ij": "ĳ", "IJ": "Ĳ", "DŽ": "Ǆ", "dž": "ǆ", "Dž": "ǅ", "ff": "ﬀ"}
COMBINING = [chr(c) for c in (0x300, 0x301, 0x302, 0x303, 0x308, 0x30A, 0x327, 0x328, 0x30C, 0x323)]
GREEK = [chr(c) for c in range(0x3B1, 0x3CA)] + [chr(c) for c in range(0x391, 0x3AA) if c != 0x3A2]
CYRILLIC = [chr(c) for c in range(0x430, 0x450)] + [chr(c) for c in range(0x410, 0x430)]
HIRAGANA = [chr(c) for c in range(0x3041, 0x3094)]
KATAKANA = [chr(c) for c in range(0x30A1, 0x30F5)]
HALFWIDTH_KATAKANA = [chr(c) for c in range(0xFF66, 0xFF9E)]
HAN = [chr(c) for c in (0x4E00, 0x4E01, 0x4E03, 0x4E09, 0x4E0A, 0x4E0B, 0x4E2D, 0x4EBA, 0x5165,
                        0x516B, 0x5341, 0x5927, 0x5C0F, 0x5C71, 0x5DDD, 0x65E5, 0x6708, 0x6728,
                        0x6C34, 0x706B, 0x91D1, 0x571F, 0x672C, 0x8A9E)]
FULLWIDTH_LETTERS = [chr(c) for c in range(0xFF21, 0xFF3B)] + [chr(c) for c in range(0xFF41, 0xFF5B)]

HARD = (ASCII_MARKS + LATIN1 + GENERAL_PUNCTUATION + SPACES + HYPHENS_AND_APOSTROPHES + DIGITS
        + list(LIGATURES.values()) + GREEK + CYRILLIC + HIRAGANA + KATAKANA + HALFWIDTH_KATAKANA
        + HAN + FULLWIDTH_LETTERS)


def read_words():
    words = []
    for path in WORD_LISTS:
        with open(path, encoding="utf-8") as f:
            words += [w for w in f.read().split("\n") if w]
    return words


def insert(rng, text, piece):
    at = rng.randint(0, len(text))
    return text[:at] + piece + text[at:]


def make_line(rng, words):
    word = rng.choice(words)
    kind = rng.randrange(14)
    if kind == 0:
        return rng.choice(HARD)
    if kind == 1:
        return insert(rng, word, rng.choice(HARD))
    if kind == 2:
        return rng.choice(HARD) + word if rng.random() < 0.5 else word + rng.choice(HARD)
    if kind == 3:
        return word + rng.choice(SPACES + ASCII_MARKS + GENERAL_PUNCTUATION) + rng.choice(words)
    if kind == 4:
        return "".join(rng.choice(DIGITS) for _ in range(rng.randint(1, 4))) + rng.choice(["", " ", word])
    if kind == 5:
        return "".join(c.upper() if rng.random() < 0.5 else c for c in word)
    if kind == 6:
        line = word
        for plain, ligature in LIGATURES.items():
            if plain in line and rng.random() < 0.7:
                line = line.replace(plain, ligature, 1)
        return line if line != word else rng.choice(list(LIGATURES.values())) + word
    if kind == 7:
        line = word
        for _ in range(rng.randint(1, 3)):
            line = insert(rng, line, rng.choice(HYPHENS_AND_APOSTROPHES))
        return line
    if kind == 8:
        base = unicodedata.normalize("NFD", word)
        line = insert(rng, base, rng.choice(COMBINING))
        return line if rng.random() < 0.5 else unicodedata.normalize("NFC", line)
    if kind == 9:
        alphabet = rng.choice([GREEK, CYRILLIC, HIRAGANA, KATAKANA, HALFWIDTH_KATAKANA, HAN,
                               FULLWIDTH_LETTERS])
        return "".join(rng.choice(alphabet) for _ in range(rng.randint(1, 5)))
    if kind == 10:
        return "".join(rng.choice(HARD) for _ in range(rng.randint(2, 4)))
    if kind == 11:
        return word.replace(rng.choice(word), rng.choice(FULLWIDTH_LETTERS + HIRAGANA + KATAKANA), 1)
    if kind == 12:
        return rng.choice(SPACES) + word
    return word


def main():
    seed, count = int(sys.argv[1]), int(sys.argv[2])
    rng = random.Random(seed)
    words = read_words()
    out = sys.stdout.buffer
    for _ in range(count):
        line = make_line(rng, words).replace("\r", "").replace("\n", "")
        out.write(line.encode("utf-8") + b"\r\n")


if __name__ == "__main__":
    main()
