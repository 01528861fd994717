#!/usr/bin/env python3
"""Writes a list of lines rich in the characters where line orders disagree most:
ASCII punctuation and symbols, Latin-1 and General Punctuation, spaces of every
kind and tab, digits (ASCII, full-width, superscript, circled), ligatures,
combining marks, Greek, Cyrillic, kana and Han, soft hyphen and the other
hyphens and apostrophes, mixed with real words of the French and English word
lists. Lines end with CR LF. The same seed gives the same list.

With a language (a code of languages.tsv), the lines are that language's own:
its letters in both cases, with its accents, ligatures and the sequences it may
weigh as one letter (Czech ch, Hungarian dzs, Danish aa...), words made of them
around a few shared stems so that neighbours differ in those letters, words of
its word list where Debian has one, mixed with punctuation, digits, other
scripts and the hard classes above.

    make-hard-lists.py SEED LINES > list.txt
    make-hard-lists.py --language da SEED LINES > list.txt
"""
import argparse
import os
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


def sample_words(rng, path, count):
    """count words of a word list, each the line around a random byte (some of
    Debian's lists are in Latin-1)."""
    with open(path, "rb") as f:
        data = f.read()
    words = []
    while len(words) < count:
        at = rng.randrange(len(data))
        end = data.find(b"\n", at)
        word = data[data.rfind(b"\n", 0, at) + 1:end if end >= 0 else len(data)]
        if word.strip():
            try:
                words.append(word.decode("utf-8"))
            except UnicodeDecodeError:
                words.append(word.decode("latin-1"))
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


LATIN = "abcdefghijklmnopqrstuvwxyz"
HIRAGANA_SMALL = "ぁぃぅぇぉっゃゅょゎゕゖ"
KANA_MARKED = (HIRAGANA_SMALL + "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽゔゝゞ"
               + "ァィゥェォッャュョヮヵヶガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポヴヷヺーヽヾ"
               + "ｧｨｩｪｫｯｬｭｮｰｶﾞｶﾟ々〆")
COMMON_HAN = ("一二三四五六七八九十百千万人大小中上下日月火水木金土山川田本文字学生先年時分"
              "国語会社手口目耳足心気天雨花電車道長高安新古東西南北右左前後出入見行来食飲言話"
              "読書父母子女男名白黒赤青明春夏秋冬")
SIMPLIFIED_HAN = ("的是不了我在有他这个们来到说为和你地出道也时得就那要以会着去过家对可她里后么"
                  "多好都然没于起还发成事只作当想看无开用主行方又如经头面公同已老从动两长知民样现"
                  "将外但身些与高意进把法此实回理点其种声全工己话儿者向情部正定问力机给等几很业最")
TRADITIONAL_HAN = "國們這說時來對會學裡麼後發開動現長經樣種實點從頭兩與"
HANJA = "韓國漢字大學校先生人山水日月年時中金"
HEBREW = [chr(c) for c in range(0x5D0, 0x5EB)]
ARABIC = [chr(c) for c in range(0x621, 0x63B)] + [chr(c) for c in range(0x641, 0x64B)]
ARABIC_MARKS = [chr(c) for c in range(0x64B, 0x653)]
HANGUL_FINALS = (0, 1, 4, 8, 16, 17, 19, 21)


def hangul(initial, vowel, final):
    return chr(0xAC00 + (initial * 21 + vowel) * 28 + final)


HANGUL = [hangul(i, v, f) for i in range(19) for v in range(21) for f in HANGUL_FINALS]
# Syllables with a tense initial (ㄲ ㄸ ㅃ ㅆ ㅉ), compound vowels and rarer finals,
# and compatibility jamo.
HANGUL_MARKED = ([hangul(i, v, 0) for i in (1, 4, 8, 10, 13) for v in (0, 4, 8, 13)]
                 + [hangul(11, v, 0) for v in (9, 10, 11, 14, 15, 16, 19)]
                 + [hangul(0, 0, f) for f in (2, 3, 5, 6, 9, 10, 15, 18, 20, 25, 27)]
                 + [chr(c) for c in range(0x3131, 0x3164, 3)])


class Language:
    """Its letters (lower case), the letters and sequences whose place is most
    likely to differ between orders, and its upper case."""

    def __init__(self, letters, marked, spaced=True, dotted_i=False):
        self.letters = list(letters)
        self.marked = list(marked)
        self.spaced = spaced
        self.dotted_i = dotted_i

    def upper(self, text):
        if self.dotted_i:
            text = text.replace("i", "İ").replace("ı", "I")
        return text.upper()


def latin(accented, units=(), stressed=""):
    return Language(list(LATIN) + list(accented), list(accented) + list(units) + list(stressed))


def alphabet(letters, marked, units=()):
    return Language(list(letters) + list(units), list(marked) + list(units))


RUSSIAN = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
LANGUAGES = {
    "bg": alphabet("абвгдежзийклмнопрстуфхцчшщъьюяѝ", "йиѝъьюящ"),
    "ca": latin("àéèíïòóúüç", ("l·l", "ŀl", "ny", "ll", "ch")),
    "cs": latin("áčďéěíňóřšťúůýž", ("ch", "Ch", "cH"), "chrsz"),
    "da": latin("æøåéüäöð", ("aa", "Aa", "aA", "ae", "oe"), "yvw"),
    "de": latin("äöüßẞ", ("ae", "oe", "ue", "ss")),
    "el": alphabet("αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋΐΰ", "άέήίόύώϊϋΐΰςσ"),
    "en": latin("éèêëàâçïîôöüæœñ", ("ae", "oe")),
    "es": latin("áéíóúüñ", ("ch", "ll", "rr")),
    "et": latin("šžõäöü", (), "szthuvwxy"),
    "fi": latin("åäöšžü", (), "vwy"),
    "fr": latin("àâæçéèêëîïôœùûüÿ", ("ae", "oe")),
    "ga": latin("áéíóú", ("bh", "ch", "dh", "fh", "gh", "mh", "ph", "sh", "th")),
    "hr": latin("čćđšžǆǅǉǈǌǋ", ("dž", "lj", "nj", "Dž", "Lj", "Nj")),
    "hu": latin("áéíóöőúüű", ("cs", "dz", "dzs", "gy", "ly", "ny", "sz", "ty", "zs", "ccs", "ddz",
                              "ddzs", "ggy", "lly", "nny", "ssz", "tty", "zzs", "Cs", "Dzs", "Gy", "Sz")),
    "it": latin("àèéìíîòóùú"),
    "ja": Language(HIRAGANA + KATAKANA + list("ー") + list(COMMON_HAN), list(KANA_MARKED) + list(COMMON_HAN[:12]),
                   spaced=False),
    "ko": Language(HANGUL + list(HANJA), HANGUL_MARKED + list(HANJA), spaced=False),
    "lt": latin("ąčęėįšųūž", (), "iyj"),
    "lv": latin("āčēģīķļņšūžōŗ"),
    "mt": latin("ċġħżàèìòù", ("għ", "ie", "Għ", "GĦ")),
    "nb": latin("æøåéüäöô", ("aa", "Aa", "aA", "ae", "oe"), "yvw"),
    "nl": latin("éëïöèáóúĳĲ", ("ij", "IJ", "Ij")),
    "pl": latin("ąćęłńóśźż", ("ch", "cz", "dz", "dź", "dż", "rz", "sz")),
    "pt": latin("áâãàçéêíóôõú"),
    "ro": latin("ăâîșțşţ"),
    "ru": alphabet(RUSSIAN, "ёеийъыьэ"),
    "sk": latin("áäčďéíĺľňóôŕšťúýž", ("ch", "dz", "dž", "Ch")),
    "sl": latin("čšžćđ"),
    "sv": latin("åäöéüæøð", ("aa", "ae"), "vwy"),
    "tr": Language(list(LATIN) + list("çğıöşüâîû"), list("çğıöşüâîûiI") + ["İ"], dotted_i=True),
    "uk": alphabet("абвгґдеєжзиіїйклмнопрстуфхцчшщьюяʼ", "гґеєиіїйьʼ'"),
    "zh": Language(list(SIMPLIFIED_HAN) + list(COMMON_HAN), list(TRADITIONAL_HAN) + list(COMMON_HAN[:20]),
                   spaced=False),
}
FOREIGN = [GREEK, CYRILLIC, HEBREW, ARABIC, HIRAGANA, KATAKANA, HANGUL, list(COMMON_HAN)]
TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "languages.tsv")


def language_word_list(code):
    """The path of the language's Debian word list in languages.tsv, or None."""
    with open(TABLE, encoding="utf-8") as f:
        for row in f:
            fields = row.rstrip("\n").split("\t")
            if not row.startswith("#") and fields[0] == code:
                return None if fields[3] == "-" else "/usr/share/dict/" + fields[3]
    raise SystemExit(f"make-hard-lists.py: {code} is not a language of {TABLE}")


class LanguageLines:
    def __init__(self, rng, code):
        self.rng = rng
        self.language = LANGUAGES[code]
        path = language_word_list(code)
        # A few dozen stems and tails that many words share, so that sorted
        # neighbours differ in the letters between them.
        self.stems = [self.run(1, 3, 0.2) for _ in range(40)]
        self.tails = [self.run(0, 2, 0.3) for _ in range(15)]
        self.words = sample_words(rng, path, 5000) if path else [self.word() for _ in range(5000)]

    def unit(self, marked_share):
        pool = self.language.marked if self.rng.random() < marked_share else self.language.letters
        return self.rng.choice(pool)

    def run(self, least, most, marked_share):
        return "".join(self.unit(marked_share) for _ in range(self.rng.randint(least, most)))

    def word(self):
        return self.rng.choice(self.stems) + self.unit(0.6) + self.rng.choice(self.tails)

    def cased(self, text):
        rng, language = self.rng, self.language
        kind = rng.random()
        if kind < 0.55:
            return text
        if kind < 0.75:
            return language.upper(text[:1]) + text[1:]
        if kind < 0.87:
            return language.upper(text)
        return "".join(language.upper(c) if rng.random() < 0.5 else c for c in text)

    def with_marked(self, word):
        at = self.rng.randint(0, len(word))
        cut = at + (self.rng.random() < 0.5)
        return word[:at] + self.unit(1.0) + word[cut:]

    def foreign(self):
        return "".join(self.rng.choice(self.rng.choice(FOREIGN)) for _ in range(self.rng.randint(1, 5)))

    def line(self):
        rng, language = self.rng, self.language
        kind = rng.randrange(20)
        if kind < 5:
            return self.cased(self.word())
        if kind < 8:
            word = rng.choice(self.words)
            return self.cased(self.with_marked(word) if rng.random() < 0.5 else word)
        if kind == 8:
            return self.cased(self.unit(0.5))
        if kind == 9:
            word = self.word()
            at = rng.randint(1, max(1, len(word) - 1))
            if rng.random() < 0.5:
                return word[:at] + rng.choice(HYPHENS_AND_APOSTROPHES + SPACES) + word[at:]
            return unicodedata.normalize("NFD", word)
        if kind == 10:
            gap = rng.choice(SPACES + ASCII_MARKS + GENERAL_PUNCTUATION) if language.spaced else ""
            return self.cased(rng.choice(self.words)) + gap + self.cased(self.word())
        if kind == 11:
            line = rng.choice(self.words)
            for _ in range(rng.randint(1, 2)):
                line = insert(rng, line, rng.choice(HYPHENS_AND_APOSTROPHES))
            return line
        if kind == 12:
            digits = "".join(rng.choice(DIGITS) for _ in range(rng.randint(1, 3)))
            return digits + rng.choice(["", " ", "-"]) + self.word()
        if kind == 13:
            return rng.choice(SPACES + ASCII_MARKS) + self.cased(self.word())
        if kind == 14:
            line = self.foreign()
            if rng.random() < 0.3:
                line = insert(rng, line, rng.choice(ARABIC_MARKS))
            return line if rng.random() < 0.5 else self.word() + rng.choice(["", " "]) + line
        return make_line(rng, self.words)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--language", choices=sorted(LANGUAGES))
    parser.add_argument("seed", type=int)
    parser.add_argument("lines", type=int)
    args = parser.parse_args()
    if args.language:
        rng = random.Random(f"{args.language} {args.seed}")
        lines = LanguageLines(rng, args.language)
        make = lines.line
    else:
        rng = random.Random(args.seed)
        words = read_words()
        make = lambda: make_line(rng, words)
    out = sys.stdout.buffer
    for _ in range(args.lines):
        line = make().replace("\r", "").replace("\n", "")
        out.write(line.encode("utf-8") + b"\r\n")


if __name__ == "__main__":
    main()
