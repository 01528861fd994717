# shellcheck shell=bash
# Sourced by the checks of the languages against the platform (tests/order,
# bench/order): the languages' table and their word lists.
order_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools/platform-order" && pwd)
# The tools run from the source tree: no bytecode cache left beside them.
export PYTHONDONTWRITEBYTECODE=1

# The rows of languages.tsv: language, POSIX locale, BCP 47 tag, word list (- for none).
language_rows() {
    grep -v '^#' "$order_tools/languages.tsv"
}

# A word list of /usr/share/dict shuffled with a fixed seed, COUNT lines of it
# when given, in UTF-8 with CR LF (Debian's Swedish and Norwegian lists are in
# Latin-1).
shuffled_words() {
    local path=/usr/share/dict/$1 count=${2:-} encoding=UTF-8
    iconv -f UTF-8 -t UTF-8 "$path" > /dev/null 2>&1 || encoding=ISO-8859-1
    shuf ${count:+-n "$count"} --random-source=<(yes lindavo) "$path" \
        | iconv -f "$encoding" -t UTF-8 | sed 's/$/\r/'
}
