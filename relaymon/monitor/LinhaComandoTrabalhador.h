#pragma once
// The reader's side of the worker command line: switches introduced by
// "/", "-" or "\" with ":" and their value.
#include <string>
#include <vector>

namespace relaymon {

// The value of switch `nome` (letter case ignored); empty when absent.
std::string ValorChave(const std::vector<std::string>& args, const std::string& nome, bool* achou = nullptr);
// The whole number of the switch; 0 when missing or not a whole number.
int InteiroChave(const std::vector<std::string>& args, const std::string& nome);

struct TFaixaEmpresas {
  int EmpIni = 0;
  int EmpFim = 0;
};
TFaixaEmpresas LerFaixaEmpresas(const std::vector<std::string>& args);

// "pExecucaoAutomatica": "1" is the automatic mode, anything else normal.
bool ExecucaoAutomatica(const std::string& valor);

}  // namespace relaymon
