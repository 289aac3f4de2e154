#pragma once

#include "support/ServerPostgres.h"

namespace zarvo::test {

// The server the PostgreSQL tests share, started before the first test.
ServerPostgres& ServerDiProva();

} // namespace zarvo::test
