#!/usr/bin/env bash
# Fails when a translation catalogue is behind the sources: lupdate, run into
# a copy, finds a text with no translation yet (unfinished) or one the sources
# no longer have (vanished or obsolete). The catalogue itself is left alone.
# Usage: catalogo-traduzioni.sh LUPDATE ALIASES CATALOGUE SOURCE... (folders or files),
# ALIASES as lupdate's -tr-function-alias takes them.
set -euo pipefail
lupdate=$1
aliases=$2
catalogue=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
copy=$work/$(basename "$catalogue")
cp "$catalogue" "$copy"
# The options the build's update_translations passes: the core marks its texts with ZARVO_DA_TRADURRE.
if ! "$lupdate" "$@" -extensions cpp,h -locations none -tr-function-alias "$aliases" \
    -ts "$copy" >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log" >&2
    echo "FAIL: lupdate could not update $(basename "$catalogue")" >&2
    failures=$((failures + 1))
else
    problems=$(/usr/bin/python3 - "$copy" <<'PY'
import sys
import xml.etree.ElementTree as tree
for context in tree.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        kind = message.find("translation").get("type")
        if kind in ("unfinished", "vanished", "obsolete"):
            print(f"{kind}: {context.findtext('name')}: {message.findtext('source')}")
PY
)
    if [[ -n $problems ]]; then
        echo "FAIL: $(basename "$catalogue") is behind the sources (build the target update_translations):" >&2
        echo "$problems" >&2
        failures=$((failures + 1))
    fi
fi
exit $((failures > 0))
