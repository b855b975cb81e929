#include "wagecore/calculation-input/nMoxOCalculoFuncionarioParaCalculo.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

std::string TnMoxOCalculoFuncionarioParaCalculo::GetSQLCLCFOLHA() {
  return "SELECT CODIGOFUNCCONTR FROM CLCFOLHA WHERE IDCALCULO = :IDCALCULO ORDER BY CODIGOFUNCCONTR";
}

void TnMoxOCalculoFuncionarioParaCalculo::SelecionarFuncionariosEDividirEmSubListas(
    int idCalculo, std::unique_ptr<std::vector<std::string>>& listasQuebradas) {
  auto ds = pl::ExecutarSQL(GetSQLCLCFOLHA(), pl::Variant(idCalculo));
  if (ds->IsEmpty()) return;
  std::vector<TnMoxOCalculoFuncionarioParaCalculo> funcionarios;
  funcionarios.reserve(static_cast<size_t>(ds->RecordCount()));
  for (ds->First(); !ds->Eof(); ds->Next()) funcionarios.emplace_back(ds->Fields(0)->AsInteger());
  QuebrarListaFuncionarios(funcionarios, listasQuebradas);
}

void TnMoxOCalculoFuncionarioParaCalculo::QuebrarListaFuncionarios(
    const std::vector<TnMoxOCalculoFuncionarioParaCalculo>& funcionarios,
    std::unique_ptr<std::vector<std::string>>& listasQuebradas) {
  listasQuebradas = std::make_unique<std::vector<std::string>>();
  const size_t total = funcionarios.size();
  for (size_t inicio = 0, fim = 0; inicio < total; inicio = fim) {
    fim = std::min(inicio + kTamanhoLote, total);
    // A contract code two companies share stays in one batch: a batch's
    // CLCFOLHA rows are taken by code, so a code split between two batches
    // would have both take it in every company and calculate it twice.
    while (fim < total && funcionarios[fim].CodigoFuncContr == funcionarios[fim - 1].CodigoFuncContr) ++fim;
    // Consecutive codes as one range ("1..500"): the same contracts, and a
    // filter of a few items instead of hundreds of literals in every text.
    std::vector<std::int64_t> lote;
    lote.reserve(fim - inicio);
    for (size_t i = inicio; i < fim; ++i) lote.push_back(funcionarios[i].CodigoFuncContr);
    listasQuebradas->push_back(pl::MontarInclusao(lote));
  }
}
