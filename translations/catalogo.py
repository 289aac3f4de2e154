#!/usr/bin/env python3
"""Turns Qt Linguist's catalogue into what the core and the web page read.

The .ts file stays the one place the English texts are kept; the build makes
from it a C++ table (the core's translations, sorted by context and Italian
text for a binary search) and a JSON object {context: {Italian: English}}.
Texts the catalogue no longer has (vanished, obsolete) and empty
translations are left out: the Italian shows instead, as with Qt's own.

Usage: catalogo.py CATALOGUE.ts OUT.cpp OUT.json
"""
import json
import sys
import xml.etree.ElementTree as tree


def voci(catalogo):
    """(context, Italian, English) for every translated text, sorted by bytes."""
    trovate = {}
    for contesto in tree.parse(catalogo).getroot().iter("context"):
        nome = contesto.findtext("name") or ""
        for messaggio in contesto.iter("message"):
            traduzione = messaggio.find("translation")
            if traduzione is None or traduzione.get("type") in ("vanished", "obsolete"):
                continue
            forme = traduzione.findall("numerusform")
            testo = forme[0].text if forme else traduzione.text
            if testo:
                trovate[(nome, messaggio.findtext("source") or "")] = testo
    # Python orders strings by code point, which is the order of their UTF-8 bytes.
    return sorted((contesto, sorgente, testo) for (contesto, sorgente), testo in trovate.items())


def letterale(testo):
    """A C++ string literal of the text's UTF-8 bytes; octal escapes, which never run on."""
    pezzi = []
    for byte in testo.encode("utf-8"):
        carattere = chr(byte)
        if carattere in '"\\':
            pezzi.append("\\" + carattere)
        elif 0x20 <= byte < 0x7F and carattere != "?":
            pezzi.append(carattere)
        else:
            pezzi.append(f"\\{byte:03o}")
    return '"' + "".join(pezzi) + '"'


def main(catalogo, sorgente_cpp, json_pagina):
    elenco = voci(catalogo)
    righe = [
        "// Made by translations/catalogo.py from translations/zarvo_en.ts at every build: edit that.",
        '#include "base/Traduzione.h"',
        "",
        "namespace zarvo {",
        "",
        "namespace {",
        "",
        "constexpr VoceCatalogo voci[] = {",
    ]
    righe += [f"    {{{letterale(c)}, {letterale(s)}, {letterale(t)}}}," for c, s, t in elenco]
    righe += [
        "};",
        "",
        "} // namespace",
        "",
        "std::span<const VoceCatalogo> CatalogoInglese()",
        "{",
        "    return voci;",
        "}",
        "",
        "} // namespace zarvo",
        "",
    ]
    with open(sorgente_cpp, "w", encoding="utf-8") as file:
        file.write("\n".join(righe))
    perContesto = {}
    for contesto, sorgente, testo in elenco:
        perContesto.setdefault(contesto, {})[sorgente] = testo
    with open(json_pagina, "w", encoding="utf-8") as file:
        json.dump(perContesto, file, ensure_ascii=False, indent=1, sort_keys=True)
        file.write("\n")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
