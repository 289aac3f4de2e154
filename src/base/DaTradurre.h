#pragma once

// Marks a text of the core that the viewer shows in the user's language. The
// core keeps the Italian bytes; lupdate, told that this is QT_TRANSLATE_NOOP,
// files the text in the catalogue under its context, the one the viewer
// passes to QCoreApplication::translate.
#define ZARVO_DA_TRADURRE(contesto, testo) testo
