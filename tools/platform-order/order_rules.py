"""What the tools that derive ICU rules from the platform share: the Linux
collation as a tool (linux-order), the level between neighbours, and the
forms rules and C++ strings are written in."""
import os
import subprocess

from platform_order import OrderTool


def enc(text):
    return text.encode("utf-8")


class LinuxOrder(OrderTool):
    """linux-order under a locale, with the platform's sort/compare interface;
    rules, when given, stand in place of the language's generated ones."""

    def __init__(self, program, locale, rules=None, rules_path=None):
        self.program = program
        self.env = dict(os.environ, LANG=locale, LC_ALL=locale)
        self.args = [program]
        if rules is not None:
            with open(rules_path, "w", encoding="utf-8") as f:
                f.write(rules)
            self.args += ["--rules", rules_path]

    def _run(self, mode, data):
        done = subprocess.run(self.args + [mode], input=data, env=self.env, capture_output=True)
        if done.returncode != 0:
            raise RuntimeError(done.stderr.decode(errors="replace").strip())
        return done.stdout


def levels(order, pairs):
    """The relation of each (x, y) pair as `order` weighs it: '>' when y orders
    before x, else '=', '<', '<<' or '<<<': x and y differ at the first level
    when "x f" < "y e", at the second when "x é" < "y e", else at the third.
    (Not "a": a unit that ends in "a" would form "aa", a letter in Danish.)"""
    probes = []
    for x, y in pairs:
        probes += [(enc(x), enc(y)), (enc(x + "f"), enc(y + "e")), (enc(x + "é"), enc(y + "e"))]
    answers = order.compare(probes)
    out = []
    for i in range(0, len(answers), 3):
        e, f, s = answers[i:i + 3]
        out.append(">" if e > 0 else "=" if e == 0 else "<" if f < 0 else "<<" if s < 0 else "<<<")
    return out


def rule_text(text):
    """text quoted for ICU's rule syntax, which skips white space left bare."""
    return "'" + text.replace("'", "''") + "'"


def cpp_string(text):
    """text as the inside of a C++ u"" literal."""
    def escape(c):
        if c == "\t":
            return "\\t"
        if c in '"\\':
            return "\\" + c
        if c.isascii() and c.isprintable():
            return c
        return "\\u%04X" % ord(c) if ord(c) < 0x10000 else "\\U%08X" % ord(c)
    return "".join(escape(c) for c in text)
