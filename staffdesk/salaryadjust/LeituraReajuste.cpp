#include "staffdesk/salaryadjust/LeituraReajuste.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SqlFiltros.h"

namespace staffdesk {

int CampoInt(const pl::TnClientDataSet& ds, std::string_view campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}

double CampoNum(const pl::TnClientDataSet& ds, std::string_view campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}

pl::TDateTime CampoData(const pl::TnClientDataSet& ds, std::string_view campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsDateTime();
}

std::string ConstruirWhere(std::string_view clausula) {
  const std::string c(clausula);
  const std::size_t p = pl::UpperCase(c).find("AND");
  return p == std::string::npos ? c : " WHERE " + c.substr(p + 3);
}

std::string FiltroLotesPercentuaisPendentes(std::string_view empresasLote) {
  const std::string empresas = pl::Trim(empresasLote);
  if (empresas.empty()) return "CODIGOSINDDISSIDIO = 0";
  return pl::Trim(pl::FilterInterval("CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false)) + " AND CODIGOSINDDISSIDIO = 0";
}

void RecusarSeHaCalculos(pl::TnClientDataSet& periodos, std::string_view fim) {
  if (periodos.IsEmpty()) return;
  std::string msg = "Existe(m) cálculo(s) utilizando esta informação:\r\n"
                    "Não poderá ser excluído antes de excluir em Utilitários / Ficha Financeira (Digitação).\r\n"
                    "Empresa   Func   Per\r\n";
  for (periodos.First(); !periodos.Eof(); periodos.Next())
    msg += pl::PreencherEsquerda(periodos.Fields(0)->AsString(), 7, "0") + " " +
           pl::PreencherEsquerda(periodos.Fields(1)->AsString(), 6, "0") + " " +
           pl::PreencherEsquerda(periodos.Fields(2)->AsString(), 3, "0") + "\r\n";
  throw pl::Exception(msg + std::string(fim));
}

}  // namespace staffdesk
