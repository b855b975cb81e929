#include "relaymon/monitor/LinhaComandoTrabalhador.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace relaymon {

namespace {
bool IguaisSemCaixa(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool Inteiro(const std::string& s, int& v) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t j = i; j < s.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(s[j]))) return false;
  errno = 0;
  char* fim = nullptr;
  const long n = std::strtol(s.c_str(), &fim, 10);
  if (errno != 0 || n < -2147483648L || n > 2147483647L) return false;
  v = static_cast<int>(n);
  return true;
}
}  // namespace

std::string ValorChave(const std::vector<std::string>& args, const std::string& nome, bool* achou) {
  if (achou) *achou = false;
  for (const auto& a : args) {
    if (a.size() < 2 || (a[0] != '/' && a[0] != '-' && a[0] != '\\')) continue;
    const auto dp = a.find(':');
    const std::string chave = a.substr(1, dp == std::string::npos ? std::string::npos : dp - 1);
    if (!IguaisSemCaixa(chave, nome)) continue;
    if (achou) *achou = true;
    return dp == std::string::npos ? std::string() : a.substr(dp + 1);
  }
  return {};
}

int InteiroChave(const std::vector<std::string>& args, const std::string& nome) {
  int v = 0;
  return Inteiro(ValorChave(args, nome), v) ? v : 0;
}

TFaixaEmpresas LerFaixaEmpresas(const std::vector<std::string>& args) {
  return {InteiroChave(args, "EmpIni"), InteiroChave(args, "EmpFim")};
}

bool ExecucaoAutomatica(const std::string& valor) {
  int v = 0;
  return Inteiro(valor, v) && v == 1;
}

}  // namespace relaymon
