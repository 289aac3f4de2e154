#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace zarvo {

// The JSON the tool prints, indented. Names are UTF-8 by the time they get
// here, but paths need not be: a byte that is not stands in as U+FFFD.
template<typename Json> std::string TestoJson(const Json& documento)
{
    return documento.dump(2, ' ', false, Json::error_handler_t::replace);
}

} // namespace zarvo
