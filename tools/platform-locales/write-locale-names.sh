#!/usr/bin/env bash
# Writes sorting/LocaleNames.inc again from the platform's list of locales,
# with platform-locales.exe built into DIR:
#   tools/platform-locales/write-locale-names.sh DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The tools run from the source tree: no bytecode cache left beside them.
export PYTHONDONTWRITEBYTECODE=1
exe=$("$here/build-tool.sh" "$1")
python3 "$here/make-locale-names.py" "$exe" "$(dirname "$exe")/wine-prefix" > "$(dirname "$exe")/LocaleNames.inc"
mv "$(dirname "$exe")/LocaleNames.inc" "$here/../../sorting/LocaleNames.inc"
