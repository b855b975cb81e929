#include "platform/brand/AtivFederal.h"

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

std::unique_ptr<TnAtivFederal> PegarAtivFederal(int codigoEmpresa, int codigoEstab, TDateTime, bool preponderante) {
  // Substituto: the predominant activity of a company of several activities
  // needs the register of its activities, not built yet.
  if (preponderante) throw Exception("PegarAtivFederal: CNAE preponderante não disponível ainda");
  auto ds = ExecutarSQL(
      "SELECT CODIGOATIVFEDERAL, DATAALTERATIVFED FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
      VarArrayOf({codigoEmpresa, codigoEstab}));
  auto r = std::make_unique<TnAtivFederal>();
  if (!ds->Eof()) {
    r->CodigoAtivFederal = ds->FieldByName("CODIGOATIVFEDERAL")->AsString();
    r->DataAlteracao = ds->FieldByName("DATAALTERATIVFED")->IsNull() ? 0 : ds->FieldByName("DATAALTERATIVFED")->AsDateTime();
  }
  return r;
}

}  // namespace pl
