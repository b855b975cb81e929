// Teachers in the run: the class-type contracts of the employee kept in
// memory for the hour procedures and the 13th-salary twelfths.
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Columns of the class-type contract cursor.
enum : int {
  cpTipoAula = 2,
  cpInicioAvo = 5,
  cpFimAvo = 6,
  cpValorAula = 9,
  cpDescricao = 10,
  cpIndice = 11,
  cpStatus = 16,
};

double Real(const pl::TnClientDataSet& ds, int coluna) {
  if (coluna >= ds.FieldCount() || ds.Fields(coluna)->IsNull()) return 0;
  return ds.Fields(coluna)->AsFloat();
}

pl::TDateTime Data(const pl::TnClientDataSet& ds, int coluna) {
  if (coluna >= ds.FieldCount() || ds.Fields(coluna)->IsNull()) return 0;
  return ds.Fields(coluna)->AsDateTime();
}

}  // namespace

void TmoxOCalculo::CarregarContratoProf() {
  TCalculoContainer& c = *FContainer;
  c.FContratosTipoAula.clear();
  pl::TnClientDataSet* ds = c.FcurFuncContratoProf.get();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->Fields(0)->AsInteger() != c.FCodigoEmpresa || ds->Fields(1)->AsInteger() != c.FCodigoFuncContr) continue;
    auto contrato = std::make_unique<TContratoTipoAula>();
    contrato->CodigoProfTipoAula = ds->Fields(cpTipoAula)->AsInteger();
    contrato->DataInicial = Data(*ds, cpInicioAvo);
    contrato->DataFinal = Data(*ds, cpFimAvo);
    contrato->ValorAula = Real(*ds, cpValorAula);
    contrato->DescrTipoAula = cpDescricao < ds->FieldCount() ? ds->Fields(cpDescricao)->AsString() : std::string();
    contrato->IndiceSemanal = Real(*ds, cpIndice);
    contrato->Status = static_cast<int>(Real(*ds, cpStatus));
    // A later row of the same class type replaces the earlier one.
    c.FContratosTipoAula[contrato->CodigoProfTipoAula] = std::move(contrato);
  }
}
