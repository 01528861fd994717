#!/usr/bin/env python3
"""Writes sorting/LocaleNames.inc, the table that turns a POSIX locale name or
one of the platform's own locale names into the platform locale whose order it
means. Reads the platform's list (platform-locales.exe list, under Wine) and
glibc's locale sources (/usr/share/i18n/locales) for what a POSIX name means.

    make-locale-names.py EXE WINE_PREFIX > sorting/LocaleNames.inc

(tools/platform-locales/write-locale-names.sh runs it with the tool built.)

Every key is lower case with "_" written "-", as LocaleNames.cpp looks it up:
  - each name the platform lists; a neutral one (fr, sr-Latn) means the
    specific locale the platform resolves it to, after checking that the two
    give the same sort keys to a sample of texts (platform-locales alike),
    else the neutral locale itself;
  - language-territory where the platform writes the language of that
    territory in several scripts and names each with its script (sr-RS): the
    script glibc's locale of that name writes in (else glibc's locale of the
    language in another territory, else the platform's default for the
    language);
  - language-script-territory for a specific locale named without its script,
    with each script the platform says it writes (zh-hant-tw, fr-latn-fr);
  - language-territory@modifier for glibc's modifiers that choose a script
    (sr-rs@latin, uz-uz@cyrillic) where the platform has the language there in
    several scripts, and the platform's variants (ca-es@valencia).
A script is told by the Unicode name of the first letter of a day's name.
"""
import os
import re
import sys
import unicodedata
from collections import defaultdict

from platform_locales import Platform

GLIBC_LOCALES = "/usr/share/i18n/locales"


def script_word(text):
    """The script of the first letter of text, as the first word of its Unicode name."""
    for c in text:
        if c.isalpha():
            return unicodedata.name(c, "?").split()[0]
    return None


def glibc_day_script(name, seen=()):
    """The script of glibc's locale NAME (a day's name in its LC_TIME), or None."""
    path = os.path.join(GLIBC_LOCALES, name)
    if name in seen or not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    section = re.search(r"^LC_TIME\s*$(.*?)^END LC_TIME", text, re.M | re.S)
    if not section:
        return None
    body = section.group(1)
    day = re.search(r"^(?:ab)?day\s+\"([^\"]*)\"", body, re.M)
    if day:
        return script_word(re.sub(r"<U([0-9A-Fa-f]+)>", lambda u: chr(int(u.group(1), 16)), day.group(1)))
    copied = re.search(r"^copy\s+\"([^\"]+)\"", body, re.M)
    return glibc_day_script(copied.group(1), seen + (name,)) if copied else None


def glibc_locales():
    """glibc's locale names: language, territory, modifier."""
    for name in sorted(os.listdir(GLIBC_LOCALES)):
        match = re.fullmatch(r"([a-z]{2,3})_([A-Z]{2}|[0-9]{3})(?:@([a-z]+))?", name)
        if match:
            yield name, match.group(1), match.group(2), match.group(3)


def key(name):
    return name.lower().replace("_", "-")


def main():
    platform = Platform(sys.argv[1], sys.argv[2])
    rows = [line.split("\t") for line in platform.run("list").decode("utf-8").splitlines()]
    # kind, name, ISO 639, ISO 3166, scripts, sort name, Monday, resolved
    names = {}
    specific_by_place = defaultdict(list)
    written_in = {}
    for kind, name, language, territory, scripts, _, monday, resolved in rows:
        names[name] = (kind, resolved)
        if kind == "specific":
            specific_by_place[(language, territory)].append((name, script_word(monday)))
            written_in[name] = (language, territory, scripts.rstrip(";").split(";"))

    neutral = [(name, resolved) for name, (kind, resolved) in names.items()
               if kind == "neutral" and names.get(resolved, ("",))[0] == "specific"]
    differing = {}
    for line in platform.run("alike", *(n for pair in neutral for n in pair)).decode("utf-8").splitlines():
        name, resolved, count = line.split("\t")
        differing[name] = int(count)
    table = {}
    for name, (kind, resolved) in names.items():
        target = name
        if differing.get(name) == 0:
            target = resolved
        elif kind == "neutral":
            print(f"make-locale-names: {name} sorts unlike {resolved}; kept as it is", file=sys.stderr)
        table[key(name)] = target

    glibc = list(glibc_locales())
    glibc_script = {name: glibc_day_script(name) for name, *_ in glibc}
    # A modifier that picks a script: for every language when it is named after
    # the script (latin), else for its own language only (tt_RU@iqtelif).
    modifier_script = {}
    for name, language, _, modifier in glibc:
        script = glibc_script[name]
        if modifier and script and script != glibc_script.get(name.split("@")[0]):
            modifier_script[(None if modifier == script.lower() else language, modifier)] = script
    language_script = {}
    for name, language, _, modifier in glibc:
        if not modifier and glibc_script[name]:
            language_script.setdefault(language, glibc_script[name])

    for (language, territory), candidates in sorted(specific_by_place.items()):
        place = f"{language}-{territory}".lower()
        by_script = {script: name for name, script in candidates}
        for (only, modifier), script in modifier_script.items():
            if only in (None, language) and script in by_script and len(candidates) > 1:
                table.setdefault(f"{place}@{modifier}", by_script[script])
        for name, _ in candidates:
            parts = name.split("-")
            if len(parts) == 3 and parts[2].islower():
                table.setdefault(f"{place}@{parts[2]}", name)
        if place in table:
            continue
        script = glibc_script.get(f"{language}_{territory}") or language_script.get(language)
        default = names.get(language, ("", ""))[1]
        chosen = (by_script.get(script)
                  or next((name for name, _ in candidates if name == default), None)
                  or sorted(name for name, _ in candidates)[0])
        table[place] = chosen

    for name, (language, territory, scripts) in written_in.items():
        if name.count("-") == 1:
            for script in scripts:
                table.setdefault(key(f"{language}-{script}-{territory}"), name)

    out = sys.stdout
    out.write("// Generated by tools/platform-locales/make-locale-names.py from the platform's list of\n"
              "// locales and glibc's locale names; do not edit. To write it again:\n"
              "//   tools/platform-locales/write-locale-names.sh /tmp/platform-locales\n"
              "// Sorted by key: a locale name in lower case with \"_\" as \"-\", and the platform\n"
              "// locale it means.\n")
    for k in sorted(table):
        out.write(f'{{"{k}", "{table[k]}"}},\n')


if __name__ == "__main__":
    main()
