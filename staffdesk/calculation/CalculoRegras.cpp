#include "staffdesk/calculation/CalculoRegras.h"

#include <charconv>

#include "platform/core/StrUtils.h"

namespace staffdesk {

std::string MarcarTipoCalculoTexto(std::string texto, int tipo) {
  const std::string t = std::to_string(tipo);
  const std::string antigo = " " + t + " - ";
  if (auto p = texto.find(antigo); p != std::string::npos) texto.erase(p, antigo.size());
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

int TipoSelecaoEmpresa(std::string_view selecao) {
  const std::string s = pl::Trim(std::string(selecao));
  if (s.empty()) return 0;
  int valor = 0;
  const char* fim = s.data() + s.size();
  const char* ini = s.data() + (s[0] == '-' || s[0] == '+' ? 1 : 0);
  if (ini != fim) {
    auto [p, ec] = std::from_chars(ini, fim, valor);
    if (ec == std::errc() && p == fim) return 1;
  }
  if (s.find(';') != std::string::npos) return 2;
  return 3;
}

}  // namespace staffdesk
