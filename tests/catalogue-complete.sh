#!/usr/bin/env bash
# Every text of the window has its Esperanto: lupdate gathers the texts the
# sources give to tr(), and each must have a finished translation in the
# catalogue.
#   usage: catalogue-complete.sh SOURCE-DIR LUPDATE
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
src=$(realpath "${1:?usage: $0 SOURCE-DIR LUPDATE}")
lupdate=${2:?usage: $0 SOURCE-DIR LUPDATE}

"$lupdate" -silent -locations none "$src/mainwindow" "$src/app" -ts "$harness_work/sources.ts"
untranslated() {
    /usr/bin/python3 - "$harness_work/sources.ts" "$src/mainwindow/translations/velnoro_eo.ts" <<'PYTHON'
import sys
import xml.etree.ElementTree as ElementTree

def messages(path):
    for context in ElementTree.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            yield context.findtext("name"), message

catalogue = {}
for context, message in messages(sys.argv[2]):
    translation = message.find("translation")
    finished = translation is not None and translation.get("type") not in ("unfinished", "obsolete")
    catalogue[(context, message.findtext("source"))] = finished and bool(translation.text)
for context, message in messages(sys.argv[1]):
    if not catalogue.get((context, message.findtext("source"))):
        print(f"{context}: {message.findtext('source')}")
PYTHON
}
check "the sources give lupdate texts" test -s "$harness_work/sources.ts"
check "every text has its Esperanto" equals "" "$(untranslated)"
finish catalogue-complete
