#include "staffdesk/automated-calculation/EmpresasEtapa.h"

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

namespace staffdesk {

std::vector<int> EmpresasDaEtapa(int grupo, const std::string& selecao, pl::TnEtapaCalcAuto etapa) {
  const std::string filtro =
      pl::FilterInterval("CODIGOEMPRESA", pl::EmpresasGrupoCalculo(grupo, selecao, true), pl::tiNumeric, 0, false);
  auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA WHERE " + (filtro.empty() ? std::string("1 = 1") : filtro) +
                            " ORDER BY CODIGOEMPRESA");
  std::vector<int> r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int e = ds->Fields(0)->AsInteger();
    if (pl::ControleCalcAutoEtapaEmp().PodeIrProximaEtapaCalcAuto(e, etapa)) r.push_back(e);
  }
  return r;
}

}  // namespace staffdesk
