/*
 * Functions that work from their arguments alone: one rewrites a look-up text around its first
 * hyphen, the others answer yes or no for a calculation type.
 */
#include "staffdesk/calculation/CalculoRegras.h"

#include <charconv>

#include "platform/core/StrUtils.h"

namespace staffdesk {

std::string MarcarTipoCalculoTexto(std::string texto, int tipo) {
  const std::string t = std::to_string(tipo);
  const std::string antigo = " " + t + " - ";
  if (auto p = texto.find(antigo); p != std::string::npos) texto.erase(p, antigo.size());
  // A text with no hyphen comes back unmarked; one with several is marked only at the first.
  if (auto p = texto.find('-'); p != std::string::npos) texto.replace(p, 1, "- " + t + " -");
  return texto;
}

bool TipoCalculoVerificaDissidio(int tipo) { return tipo == 5 || tipo == 7 || tipo == 9; }

bool MostrarNotificacoesAposCalculo(int tipo, bool executorJobs, bool httpExe) {
  if (executorJobs || httpExe) return false;
  switch (tipo) {
    case 1:
    case 20:
    case 21:
    case 23:
    case 60:
    case 61:
      return true;
    default:
      return false;
  }
}

}  // namespace staffdesk
