"""A list of a locale's letters to sort: words made of the letters of its own
texts (names of days, months, language and country, as the platform gives
them), the basic Latin letters where it writes in Latin, and the characters
its sort keys weigh otherwise than the neutral locale's (those of its own
scripts, and marks); in both cases, with
its accents written composed and decomposed, marks added after a letter (now
and then at the start), hyphens and apostrophes inside. The same locale and
seed give the same list."""
import random
import unicodedata

MARKS = ["\u0300", "\u0301", "\u0302", "\u0303", "\u0308", "\u030A", "\u030C", "\u0327"]
WORD_MARKS = ["-", "'", "\u2010", "\u2019"]


def usable(c):
    category = unicodedata.category(c)
    return category[0] not in "CZ" and c not in "\r\n"


def script(c):
    """The first word of a character's Unicode name: LATIN, CYRILLIC, CJK..."""
    return unicodedata.name(c, "?").split()[0]


def alphabet(special, texts, rng):
    """(letters, marks) of a locale."""
    letters, marks = set(), set(MARKS)
    texts = {c for c in texts if unicodedata.category(c)[0] in "LM"}
    for c in texts:
        if unicodedata.combining(c):
            marks.add(c)
            continue
        for form in {c, c.lower(), c.upper()}:
            if len(form) == 1:
                letters.add(form)
        marks.update(m for m in unicodedata.normalize("NFD", c) if unicodedata.combining(m))
    if any(script(c) == "LATIN" for c in texts):
        letters.update(chr(c) for c in range(ord("a"), ord("z") + 1))
    # Those of its own scripts and the marks: the others (such as the Arabic
    # presentation forms that fr-FR weighs otherwise) are another language's.
    scripts = {script(c) for c in texts} | {"COMBINING"}
    own = sorted(c for c in set(special) if usable(c) and script(c) in scripts)
    for c in rng.sample(own, min(len(own), 120)):
        (marks if unicodedata.combining(c) else letters).add(c)
    return sorted(letters), sorted(marks)


def word(rng, letters, length):
    return "".join(rng.choice(letters) for _ in range(length))


def make_list(locale, special, texts, seed, count):
    rng = random.Random(f"{seed}:{locale}")
    letters, marks = alphabet(special, texts, rng)
    stems = [word(rng, letters, rng.randint(1, 3)) for _ in range(60)]
    lines = list(letters)
    while len(lines) < count:
        if rng.random() < 0.4:
            text = rng.choice(stems) + word(rng, letters, rng.randint(0, 4))
        else:
            text = word(rng, letters, rng.randint(1, 7))
        if rng.random() < 0.15:
            at = rng.randint(1, len(text))
            text = text[:at] + rng.choice(marks) + text[at:]
        if rng.random() < 0.01:
            text = rng.choice(marks) + text
        if len(text) > 1 and rng.random() < 0.12:
            at = rng.randint(1, len(text) - 1)
            text = text[:at] + rng.choice(WORD_MARKS) + text[at:]
        shape = rng.random()
        if shape < 0.25:
            text = text[:1].upper() + text[1:]
        elif shape < 0.4:
            text = text.upper()
        if rng.random() < 0.15:
            text = unicodedata.normalize("NFD", text)
        lines.append(text)
    rng.shuffle(lines)
    return lines[:count]
