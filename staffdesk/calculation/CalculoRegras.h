#pragma once
// Rules of the payroll calculation screen that need no database: the text
// of a period look-up marked with its calculation type, the calculation
// types checked for a collective agreement and those after which the
// personnel notifications are shown.
#include <string>
#include <string_view>

namespace staffdesk {

// "5 - Folha Março" with type 1 -> "5 - 1 - Folha Março": drops a first
// " <tipo> - " already there, then turns the first "-" into "- <tipo> -".
std::string MarcarTipoCalculoTexto(std::string texto, int tipo);

// Types 5, 7 and 9 are calculated by the collective-agreement work area
// when the period names an agreement union.
bool TipoCalculoVerificaDissidio(int tipo);

// The notifications follow types 1, 20, 21, 23, 60 and 61, never inside the
// job executor nor the HTTP server program.
bool MostrarNotificacoesAposCalculo(int tipo, bool executorJobs, bool httpExe);

// Kind of a company selection text: 0 empty, 1 one integer, 2 a list with
// ";", 3 anything else (a range). Built with the field expressions
// (TIPOSELECAOEMPRESA).
int TipoSelecaoEmpresa(std::string_view selecao);

}  // namespace staffdesk
