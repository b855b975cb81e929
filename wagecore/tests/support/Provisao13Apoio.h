#pragma once
// A 13th-salary provision open to the tests and small cursors of what it
// reads.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/classica/CalcularProvisao13.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/support/ProvisaoClassicaApoio.h"

namespace teste_provisao13 {

using teste_container::Cursor;
using teste_container::D;

// The 13th provision with its flags open to the test and a revenue
// calculator without relief.
class TProvisao13Teste : public TCalcularProvisao13 {
 public:
  TProvisao13Teste(TCalculoContainer& c, pl::TParams& p) : TCalcularProvisao13(c, p) {
    SetCalculoINSSReceita(std::make_unique<teste_provisao::TINSSReceitaFalsa>());
  }
  using TCalcularProvisao13::FCompetRescCompl;
  using TCalcularProvisao13::FFuncDem;
  using TCalcularProvisao13::FFuncDemNormComplMesDif;
};

// Last month's balances, as the provision reads them.
inline std::unique_ptr<pl::TnClientDataSet> SaldoAnterior(double saldo, double inss = 0, double fgts = 0,
                                                          double pis = 0) {
  return Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"Saldo", pl::ftFloat}, {"SaldoINSS", pl::ftFloat},
                 {"SaldoFGTS", pl::ftFloat}, {"SaldoPIS", pl::ftFloat}},
                {{1, 10, saldo, inss, fgts, pis}});
}

// Calculated events of the year as the run loads them.
inline std::unique_ptr<pl::TnClientDataSet> CalculoEvento(const std::vector<std::vector<pl::Variant>>& linhas) {
  return Cursor({{"CodigoEstrut", pl::ftString}, {"CodigoEvento"}, {"Compet", pl::ftDate}, {"CodigoPerCalculo"},
                 {"ValorEvento", pl::ftFloat}, {"CodigoTipoCalc"}, {"DataPgto", pl::ftDate}, {"TipoEvento"}},
                linhas, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
}

// A row of `n` columns with `valor` at position `pos` (positional cursors).
inline std::unique_ptr<pl::TnClientDataSet> CursorPosicional(int n, int pos, const pl::Variant& valor,
                                                             pl::TFieldType tipo = pl::ftInteger) {
  std::vector<teste_container::TColuna> colunas;
  std::vector<pl::Variant> linha;
  for (int i = 0; i < n; ++i) {
    colunas.push_back({"C" + std::to_string(i), i == pos ? tipo : pl::ftInteger});
    linha.push_back(i == pos ? valor : pl::Variant(0));
  }
  return Cursor(colunas, {linha});
}

}  // namespace teste_provisao13
