#pragma once
// The product configuration the runs of the server read (folha.ini beside
// the program, or the file in FOLHA_INI), as the page shows it: which file,
// and the switches the month's screens need.
#include "host/web/ApiComum.h"

namespace web {

// GET /api/configuracao.
TResposta Configuracao();

}  // namespace web
