#pragma once

#include <string>
#include <string_view>

namespace zarvo {

// Two hex digits per byte; an odd last digit is decoded alone. A pair whose
// value falls outside 0..255 is a run-time error, passed to the caller.
std::string DaEsadecimale(std::string_view esadecimale);
// The same, appended to a buffer that is reused from message to message.
void AggiungiDaEsadecimale(std::string& byte, std::string_view esadecimale);
// Fails where decoding would, keeping nothing.
void ControllaEsadecimale(std::string_view esadecimale);
char ByteDaEsadecimale(std::string_view coppia);

} // namespace zarvo
