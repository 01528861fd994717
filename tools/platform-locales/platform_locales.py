"""Runs platform-locales.exe under Wine, and reads and writes lines as
lindavo-sort does (CR LF; a last empty piece is not a line)."""
import os
import subprocess

WINE = "/usr/lib/wine/wine64"


def split_lines(data):
    pieces = data.split(b"\r\n")
    if pieces and pieces[-1] == b"":
        pieces.pop()
    return pieces


def join_lines(lines):
    return b"".join(line + b"\r\n" for line in lines)


class Platform:
    def __init__(self, exe, prefix):
        self.exe = exe
        self.env = dict(os.environ, WINEPREFIX=os.path.abspath(prefix), WINEDEBUG="-all")

    def run(self, *args, data=b""):
        return subprocess.run([WINE, self.exe, *args], input=data, env=self.env,
                              capture_output=True, check=True).stdout

    def letters(self, locales):
        rows = {}
        for line in self.run("letters", *locales).decode("utf-8").splitlines():
            name, special, texts = line.split("\t")
            rows[name] = (special, texts)
        return rows

    def compare(self, locale, pairs):
        data = join_lines([side for pair in pairs for side in pair])
        return [int(x) for x in self.run("compare", locale, data=data).split()]
