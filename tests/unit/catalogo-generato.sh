#!/usr/bin/env bash
# The catalogue the build makes from a .ts file: what it keeps and leaves out,
# how it decodes the XML, and that the C++ table and the page's JSON say the
# same, in the order the core's search needs.
# Usage: catalogo-generato.sh PYTHON GENERATOR
set -euo pipefail
python=$1
generator=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/prova.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>zarvo::Tavolo</name>
    <message>
        <source>Turno di:</source>
        <translation>Turn:</translation>
    </message>
    <message>
        <source>La mano è terminata</source>
        <translation>The hand is over</translation>
    </message>
    <message>
        <source>Non più usato</source>
        <translation type="vanished">No longer used</translation>
    </message>
    <message>
        <source>Vecchio</source>
        <translation type="obsolete">Old</translation>
    </message>
    <message>
        <source>Da fare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quasi</source>
        <translation type="unfinished">Almost</translation>
    </message>
</context>
<context>
    <name>Altro</name>
    <message>
        <source>L&apos;altro &quot;lato&quot; &lt;&amp;&gt;?? \ %1
	due righe</source>
        <translation>The other &quot;side&quot; &lt;&amp;&gt;?? \ %1
	two lines</translation>
    </message>
    <message numerus="yes">
        <source>%n carte</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
</context>
</TS>
TS
"$python" "$generator" "$work/prova.ts" "$work/catalogo.cpp" "$work/catalogo.json"
"$python" - "$work/catalogo.cpp" "$work/catalogo.json" <<'PY'
import ast, json, re, sys
sorgente, pagina = open(sys.argv[1], encoding="utf-8").read(), json.load(open(sys.argv[2], encoding="utf-8"))
atteso = {
    "Altro": {"L'altro \"lato\" <&>?? \\ %1\n\tdue righe": "The other \"side\" <&>?? \\ %1\n\ttwo lines",
              "%n carte": "%n card"},
    "zarvo::Tavolo": {"Turno di:": "Turn:", "La mano è terminata": "The hand is over", "Quasi": "Almost"},
}
assert pagina == atteso, pagina
# The C++ literals read back as bytes: octal escapes only, so "??" makes no trigraph.
def byte(letterale):
    assert "??" not in letterale, letterale
    return ast.literal_eval("b" + letterale)
voci = [tuple(byte(l).decode("utf-8") for l in re.findall(r'"(?:[^"\\]|\\.)*"', riga))
        for riga in sorgente.splitlines() if riga.startswith("    {\"")]
assert voci == sorted(voci, key=lambda v: (v[0].encode(), v[1].encode())), voci
assert {(c, s): t for c, s, t in voci} == {(c, s): t for c, d in atteso.items() for s, t in d.items()}, voci
PY
echo "the catalogue generated from a .ts file keeps what it must"
