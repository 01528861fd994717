"""Where the platform weighs accents, as ICU rules: their own order on a letter,
an accent at the start of a line, and two accents on one letter. Shared by the
neutral order (derive-tailoring.py) and the languages whose platform order
weighs accents otherwise (derive-languages.py)."""
import difflib
import unicodedata

from order_rules import enc, rule_text

# Accents and other marks without a letter of their own.
MARKS = [chr(c) for c in range(0x300, 0x370)] + ["\u02BC"]
FIRST_MARK = "\u0301"
# Between a letter and its accent in a reset, it keeps ICU from reading the two
# as the letter of its own they spell; the collation puts it before an accent
# moved from the start of a line.
JOINER = "\u034F"
# Accents that lines stack on one letter (Greek ΐ, ῆ, a hand-typed ǘ): the
# platform adds their weights, ICU weighs them one after the other.
STACKED = "\u0300\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u030A\u030B\u030C\u0313\u0314\u0323\u0327\u0328\u0342\u0345\u02BC"


def weighed_marks(platform, placed, base="a"):
    """The marks the platform weighs as accents on base, lightest first: those
    not placed as letters, that are no letter with an accent, and that weigh."""
    weighed = [l.decode()[len(base):] for l in platform.sort([enc(base + m) for m in MARKS if m not in placed])]
    weighed = [m for m in weighed if unicodedata.normalize("NFD", m) == m
               and (unicodedata.category(m) == "Mn" or m == "\u02BC")]
    bare = platform.compare([(enc(base + m), enc(base)) for m in weighed])
    return [m for m, b in zip(weighed, bare) if b != 0]


def accent_chain(platform, weighed, base="a"):
    """Rules that weigh the accents of weighed (sorted on base) in that order,
    around the acute (ICU's first accent)."""
    steps = platform.compare([(enc(base + x), enc(base + y)) for x, y in zip(weighed, weighed[1:])])
    start = weighed.index(FIRST_MARK)
    chain = ""
    if start > 0:
        # Lighter than the acute: just before it.
        chain = "&[before 2]" + rule_text(FIRST_MARK) + " << " + rule_text(weighed[0])
        for m, step in zip(weighed[1:start], steps):
            chain += (" = " if step == 0 else " << ") + rule_text(m)
        chain += " "
    chain += "&" + rule_text(FIRST_MARK)
    for m, step in zip(weighed[start + 1:], steps[start:]):
        chain += (" = " if step == 0 else " << ") + rule_text(m)
    return chain


def accent_order(platform, weighed, base="a"):
    """The accents of weighed on base, at the start of a line and in pairs, in
    the platform's order from the bare letter on: (kind, accents) items ("on",
    "start", "pair"), and for each after the first whether it equals the one
    before. Each sorted on base (m + base + "b", base + m1 + m2 + "b") with the
    accents on base and the bare base + "b"; in each run of equals the accents
    on base first; a pair of accents as ICU reads them, in canonical order."""
    text = {("on", m): base + m + "b" for m in weighed}
    # ʼ at the start too, which the platform weighs as U+0313 there.
    text.update({("start", m): m + base + "b" for m in weighed})
    stacked = [m for m in STACKED if m in weighed]
    text.update({("pair", x + y): base + x + y + "b" for x in stacked for y in stacked
                 if x != "\u02BC" and unicodedata.normalize("NFD", base + x + y) == base + x + y})
    text[("on", "")] = base + "b"
    back = {v: k for k, v in text.items()}
    order = [back[l.decode()] for l in platform.sort([enc(t) for t in text.values()])]
    order = order[order.index(("on", "")):]
    equal = platform.compare([(enc(text[x]), enc(text[y])) for x, y in zip(order, order[1:])])
    runs, run = [], [order[0]]
    for item, e in zip(order[1:], equal):
        if e != 0:
            runs.append(run)
            run = []
        run.append(item)
    runs.append(run)
    order = [item for run in runs for item in sorted(run, key=lambda item: (item[0] != "on", item))]
    equal = [i > 0 for run in runs for i in range(len(run))][1:]
    return order, equal


def accent_text(item):
    where, m = item
    return rule_text(JOINER + m if where == "start" else m)


def accent_places(platform, weighed, base="a"):
    """Rules that weigh an accent at the start of a line, which the collation
    moves after the first letter behind JOINER, and two accents on one letter:
    the platform gives the first a weight of its own and adds the two, each
    between the weights of single accents (accent_order), each placed after the
    last one before it. Also the accents that weigh otherwise at the start."""
    order, equal = accent_order(platform, weighed, base)
    rules, leading = "", []
    for i, (where, m) in enumerate(order):
        if where == "on":
            continue
        if where == "start":
            leading.append(m)
        before_kind, before = order[i - 1]
        relation = " = " if equal[i - 1] else " << "
        if before == "":
            lightest = next(x for w, x in order if w == "on" and x)
            rules += " &[before 2]" + rule_text(lightest) + relation
        elif before_kind == "on":
            rules += " &" + rule_text(before) + relation
        else:
            rules += relation
        rules += accent_text((where, m))
    return rules, "".join(sorted(leading))


def accents_moved(order, equal, neutral, neutral_equal):
    """Rules that move the accents, accents at the start and pairs that order
    (accent_order under a language) places otherwise than neutral (the same
    under English): the longest runs the two share stay, each other item goes
    right after the one before it. ICU has room for few more weights among the
    accents than the neutral order takes: all of them twice do not fit."""
    keys = [(item, i > 0 and equal[i - 1]) for i, item in enumerate(order)]
    neutral_keys = [(item, i > 0 and neutral_equal[i - 1]) for i, item in enumerate(neutral)]
    matcher = difflib.SequenceMatcher(a=neutral_keys, b=keys, autojunk=False)
    kept = set()
    for block in matcher.get_matching_blocks():
        kept.update(range(block.b, block.b + block.size))
    rules = ""
    for i in range(1, len(order)):
        if i in kept:
            continue
        relation = " = " if equal[i - 1] else " << "
        if order[i - 1][1] == "":
            following = next(order[j] for j in range(i + 1, len(order)) if j in kept)
            rules += " &[before 2]" + accent_text(following) + relation + accent_text(order[i])
        else:
            rules += " &" + accent_text(order[i - 1]) + relation + accent_text(order[i])
    return rules
