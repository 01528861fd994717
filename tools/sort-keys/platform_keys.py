"""The platform's sort keys (probe-keys.exe under Wine), and how a key is made
of the weights of the characters of a line: the model the key builder in
sorting/ follows, here used to find what a locale changes."""
import os
import subprocess
import threading

WINE = "/usr/lib/wine/wine64"

# Kana carry four weights more, each written as its own run: small kana, the
# sound marks that repeat, kana type, width. A run leaves out the weights at
# its end that equal its default, and ends with its terminator.
KANA_DEFAULTS = (0xC6, 0x03, 0xE4, 0xC5)
KANA_ENDS = (0xFF, 0x02, 0xFF, 0xFF)

# Letters with an accent, and full-width letters, one of each put after a
# text keeps its accent and case weights from being cut off at the end: the
# first of each that the locale weighs as one letter with an accent (or a
# width) weight of its own.
ACCENTED = (0xE1, 0xE9, 0xF3, 0xE0, 0xE8, 0xE2, 0xEA, 0x1EA1)
WIDE = (0xFF21, 0xFF22, 0xFF23, 0xFF41)


class Marker:
    def __init__(self, probe, locale):
        def single(unit):
            key = probe.keys(locale, [[unit]])[0]
            return key[:2], key[2:]
        for unit in ACCENTED:
            primary, rest = single(unit)
            if len(rest) == 6 and rest[0] == 1 and rest[1] not in (0, 1, 2) and rest[2:] == b"\1\1\1\0":
                self.accented, self.accented_primary, self.accent = unit, primary, rest[1]
                break
        for unit in WIDE:
            primary, rest = single(unit)
            if len(rest) == 6 and rest[:2] == b"\1\1" and rest[2] not in (0, 1, 2) and rest[3:] == b"\1\1\0":
                self.wide, self.wide_primary, self.case = unit, primary, rest[2]
                break
        self.units = [self.accented, self.wide]
        self.primary = self.accented_primary + self.wide_primary


class Probe:
    def __init__(self, exe, prefix):
        self.exe = exe
        self.env = dict(os.environ, WINEPREFIX=os.path.abspath(prefix), WINEDEBUG="-all")
        self.session = None

    def _run(self, args, texts):
        data = "".join(" ".join("%x" % u for u in t) + "\n" for t in texts).encode()
        return subprocess.run([WINE, self.exe] + args, input=data, env=self.env,
                              capture_output=True, check=True).stdout.decode()

    def locales(self):
        """(name, alternate sort?) for each locale, the neutral one as ""."""
        out = subprocess.run([WINE, self.exe, "locales"], env=self.env, capture_output=True,
                             check=True).stdout.decode()
        return [(line.split("\t")[0], line.endswith("\talt")) for line in out.split("\n")[:-1]]

    def keys(self, locale, texts):
        """The key of each text (a sequence of UTF-16 code units) under locale."""
        if self.session is None:
            # One process answers every question about keys: starting Wine
            # costs more than thousands of keys.
            self.session = subprocess.Popen([WINE, self.exe, "session"], env=self.env, stdin=subprocess.PIPE,
                                            stdout=subprocess.PIPE)
        data = "".join(locale + "\t" + " ".join("%x" % u for u in t) + "\n" for t in texts).encode()

        def send():
            self.session.stdin.write(data)
            self.session.stdin.flush()

        writer = threading.Thread(target=send)
        writer.start()
        keys = [bytes.fromhex(self.session.stdout.readline().decode()) for _ in texts]
        writer.join()
        return keys

    def changed(self, locale):
        """The code units whose key alone differs under locale from the neutral one."""
        out = subprocess.run([WINE, self.exe, "changed", locale], env=self.env, capture_output=True,
                             check=True).stdout.decode()
        return [int(line, 16) for line in out.split()]

    def digests(self, locales, texts):
        out = self._run(["digest"] + [name or "-" for name in locales], texts)
        return [line.split("\t")[1] for line in out.splitlines()]


class Weights:
    """What one character, or one sequence read as one letter, adds to a key:
    primary bytes, then per element an accent and a case weight, kana weights
    (four per kana), or for a word mark (hyphen, apostrophe) its two bytes."""

    def __init__(self, primary=b"", accents=(), cases=(), kana=None, word_mark=None):
        self.primary = bytes(primary)
        self.accents = tuple(accents)
        self.cases = tuple(cases)
        self.kana = tuple(kana) if kana else None
        self.word_mark = bytes(word_mark) if word_mark else None

    def is_mark(self):
        """An accent that adds its weight to the letter before it."""
        return not self.primary and len(self.accents) == 1 and not self.cases

    def encode(self):
        """The builder's record: a kind byte, then what that kind needs."""
        if self.word_mark:
            return bytes([2]) + self.word_mark
        if self.is_mark():
            return bytes([1, self.accents[0]])
        if not self.primary and not self.accents and not self.cases:
            return bytes([0])
        out = bytes([3, len(self.primary)]) + self.primary
        out += bytes([len(self.accents)]) + bytes(self.accents)
        out += bytes([len(self.cases)]) + bytes(self.cases)
        out += bytes([1]) + bytes(self.kana) if self.kana else bytes([0])
        return out

    def __eq__(self, other):
        return self.encode() == other.encode()

    def __hash__(self):
        return hash(self.encode())


def _kana(extra):
    """The four kana weights of one kana from its key's kana section."""
    runs = []
    for end in KANA_ENDS:
        at = extra.index(end)
        runs.append(extra[:at])
        extra = extra[at + 1:]
    return [run[0] if run else default for run, default in zip(runs, KANA_DEFAULTS)]


def parse(marker, with_a, with_b, with_marker):
    """The weights of a text from the keys of text+"a", text+"b" and
    text+MARKER: the first two tell where its primary bytes end (a and b
    differ in their second byte), the third keeps its last accent and case
    weights from being cut."""
    at = 0
    while with_a[at] == with_b[at]:
        at += 1
    # Where a and b differ tells; should the text read the letter after it
    # into one of its own, where the marker's weights stand does.
    expected = marker.primary + b"\1"
    lengths = [at - 1] + [i for i in range(len(with_marker)) if with_marker[i:i + 5] == expected]
    primary_length = next(n for n in lengths if with_marker[n:n + 5] == expected)
    primary = with_marker[:primary_length]
    rest = with_marker[primary_length + 5:]
    for accents, after in _splits(rest, bytes([marker.accent, 1])):
        for cases, tail in _splits(after, bytes([2, marker.case, 1])):
            weights = _finish(primary, accents, cases, tail)
            if weights:
                return weights
    raise ValueError("unexpected key " + with_marker.hex(" "))


def parse_reversed(marker, with_a, with_b, with_marker):
    """parse() where accents weigh from the end: the texts are "á"+text+"a",
    "á"+text+"b" and "á"+text+"á"+"Ａ", which keep the first and the last
    accent weights of the text in place once turned round."""
    at = 0
    while with_a[at] == with_b[at]:
        at += 1
    primary_length = at - 3
    if with_marker[:2] != marker.accented_primary \
            or with_marker[2 + primary_length:7 + primary_length] != marker.primary + b"\1":
        raise ValueError("unexpected key " + with_marker.hex(" "))
    primary = with_marker[2:2 + primary_length]
    rest = with_marker[primary_length + 7:]
    if rest[:2] != bytes([2, marker.accent]):
        raise ValueError("unexpected key " + with_marker.hex(" "))
    for accents, after in _splits(rest[2:], b"\x01"):
        if not accents:
            continue
        accents, last = accents[:-1][::-1], accents[-1]
        if last != marker.accent:
            # An accent alone adds to the letter before it.
            if primary or accents:
                continue
            accents = bytes([(last - marker.accent) & 0xFF])
        for cases, tail in _splits(after, bytes([2, marker.case, 1])):
            if cases[:1] != b"\x02":
                continue
            weights = _finish(primary, accents, cases[1:], tail)
            if weights:
                return weights
    raise ValueError("unexpected key " + with_marker.hex(" "))


def _splits(data, separator):
    """Each (before, after) around an occurrence of separator."""
    for i in range(len(data) - len(separator) + 1):
        if data[i:i + len(separator)] == separator:
            yield data[:i], data[i + len(separator):]


def _finish(primary, accents, cases, tail):
    if 1 not in tail or not tail.endswith(b"\0"):
        return None
    extra, marks = tail[:tail.index(1)], tail[tail.index(1) + 1:-1]
    kana = _kana(extra) if extra else None
    word_mark = marks[2:4] if marks and not primary else None
    if not primary and not accents and not cases and not word_mark and marks:
        return None
    return Weights(primary, accents, cases, kana, word_mark)


def weigh(probe, locale, texts, reverse=False):
    """The weights of each text under locale."""
    marker = Marker(probe, locale)
    start = [marker.accented] if reverse else []
    asked = [start + list(text) + end for text in texts for end in ([0x61], [0x62], marker.units)]
    keys = probe.keys(locale, asked)
    read = parse_reversed if reverse else parse
    return [read(marker, *keys[3 * i:3 * i + 3]) for i in range(len(texts))]


def _trimmed(weights):
    weights = list(weights)
    while weights and weights[-1] in (0, 2):
        weights.pop()
    return bytes(weights)


def compose(weights, reverse_accents=False):
    """The key of a line from the weights of its characters, in order."""
    primary = bytearray()
    accents, cases, kana, marks = [], [], [], bytearray()
    for w in weights:
        if w.word_mark:
            position = 0xFFFF - len(primary) // 2
            marks += bytes([position >> 8, position & 0xFF]) + w.word_mark
            continue
        if w.is_mark():
            if accents:
                accents[-1] = (accents[-1] + w.accents[0]) & 0xFF
            else:
                accents.append(w.accents[0])
            continue
        primary += w.primary
        accents += w.accents
        cases += w.cases
        if w.kana:
            kana.append(w.kana)
    if reverse_accents:
        accents.reverse()
    key = bytes(primary) + b"\1" + _trimmed(accents) + b"\1" + _trimmed(cases) + b"\1"
    if kana:
        for stream, (default, end) in enumerate(zip(KANA_DEFAULTS, KANA_ENDS)):
            run = [k[stream] for k in kana]
            while run and run[-1] == default:
                run.pop()
            key += bytes(run) + bytes([end])
    return key + b"\1" + bytes(marks) + b"\0"
