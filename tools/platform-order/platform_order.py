"""Runs the platform's comparison (platform-order.exe under Wine) and lindavo-sort."""
import os
import subprocess

WINE = "/usr/lib/wine/wine64"


def split_lines(data):
    """Lines of CR LF text as lindavo-sort reads them (a last empty piece is no line)."""
    pieces = data.split(b"\r\n")
    if pieces and pieces[-1] == b"":
        pieces.pop()
    return pieces


def join_lines(lines):
    return b"".join(line + b"\r\n" for line in lines)


class OrderTool:
    """A comparison run as a program with the `sort` and `compare` modes; the
    subclass's _run(mode, data) runs it."""

    def sort(self, lines):
        return split_lines(self._run("sort", join_lines(lines)))

    def compare(self, pairs):
        """-1, 0 or +1 for each (a, b) pair of UTF-8 byte strings."""
        if not pairs:
            return []
        data = join_lines([side for pair in pairs for side in pair])
        return [int(x) for x in self._run("compare", data).split()]


class Platform(OrderTool):
    def __init__(self, exe, prefix, locale):
        self.exe = exe
        self.env = dict(os.environ, WINEPREFIX=os.path.abspath(prefix), WINEDEBUG="-all", LANG=locale, LC_ALL=locale)

    def _run(self, mode, data):
        return subprocess.run([WINE, self.exe, mode], input=data, env=self.env,
                              capture_output=True, check=True).stdout


def linux_sort(program, lines, locale):
    env = dict(os.environ, LC_ALL=locale, LANG=locale)
    out = subprocess.run([program], input=join_lines(lines), env=env,
                         capture_output=True, check=True).stdout
    return split_lines(out)
