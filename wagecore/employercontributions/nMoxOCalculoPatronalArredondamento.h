#pragma once
// Rounding of the INSS and FGTS charges: the rows of a group (company,
// competence, tax, variation, grouping key, [period kind,] rate and factor)
// add up to the charge on the group's total base, each row its own charge
// and the difference spread cent by cent, largest first. The cents come from
// the stored bases alone, so a run of some contracts rewrites the other
// rows of its groups as a run of all of them leaves them.
#include <set>
#include <string>
#include <utility>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
class TnFraProgresso;
}  // namespace pl

class TArredondamentoEncargos {
 public:
  pl::TDateTime Compet = 0;
  std::string Empresas;
  pl::TnFraProgresso* FProgresso = nullptr;
  // The periods (company, period) whose employee charge rows the rounding
  // rewrote: their tax rows' totals follow.
  std::set<std::pair<int, int>> PeriodosReescritos;

  // INSS, then FGTS; each kind commits on its own.
  void ArredondarValoresImpostos();
  void ArredondarINSS();
  void ArredondarFGTS();
  // The rows of one kind of the competence: the corrections in one
  // transaction.
  void ProcessarArredondamentoINSS(pl::TnClientDataSet& detalhe);
  void ProcessarArredondamentoFGTS(pl::TnClientDataSet& detalhe);

  static std::string PegarUpdateCalculoEncargos(double passo, int imposto, int variacao, pl::TDateTime compet,
                                                int empresa, int periodo, int contrato, int indApuracao, int regra,
                                                int seq);
  static std::string PegarUpdateTerceiroPgtoEncargos(double passo, int imposto, int variacao, pl::TDateTime compet,
                                                     int empresa, int terceiro, int indApuracao, int regra, int seq);

 private:
  void Processar(pl::TnClientDataSet& detalhe, bool fgts);
};
