#include "wageaudit/framework/nMoxAuditoriaUtil.h"

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

namespace auditoria {

int Inteiro(const pl::TParams& p, std::string_view nome) { return p.ParamByName(nome).AsInteger(); }
pl::TDateTime Data(const pl::TParams& p, std::string_view nome) { return p.ParamByName(nome).AsDateTime(); }
std::string Texto(const pl::TParams& p, std::string_view nome) { return p.ParamByName(nome).AsString(); }

std::string Empresas(const pl::TParams& p) {
  return pl::EmpresasGrupoCalculo(Inteiro(p, "pGrupoProcess"), pl::Trim(Texto(p, "pEmpresas")), true);
}

std::string Filtro(std::string_view colunaEmpresa, const std::string& empresas, std::string_view colunaEstab,
                   const pl::TParams& p, bool sozinha) {
  std::string empresa = pl::FilterInterval(colunaEmpresa, empresas, pl::tiNumeric, 0, !sozinha, 0);
  if (sozinha && empresa.empty()) empresa = " 1 = 1 ";
  return empresa + pl::FilterInterval(colunaEstab, pl::Trim(Texto(p, "pFiliais")), pl::tiNumeric, 0, true, 0);
}

std::string Str(const pl::TnClientDataSet& ds, std::string_view campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? std::string() : f->AsString();
}
int Int(const pl::TnClientDataSet& ds, std::string_view campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}
double Num(const pl::TnClientDataSet& ds, std::string_view campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsFloat();
}
pl::TDateTime Dt(const pl::TnClientDataSet& ds, std::string_view campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsDateTime();
}

std::string DataCurta(pl::TDateTime d) {
  return d == 0 ? std::string() : pl::FormatDateTime(pl::FormatSettings().ShortDateFormat, d);
}

TnVariantArray Chave(int empresa, int contrato) { return {pl::Variant(empresa), pl::Variant(contrato)}; }

}  // namespace auditoria
