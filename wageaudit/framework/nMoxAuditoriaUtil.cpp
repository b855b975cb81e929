#include "wageaudit/framework/nMoxAuditoriaUtil.h"

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

namespace auditoria {

int Inteiro(const pl::TParams& p, std::string_view nome) { return p.ParamByName(nome).AsInteger(); }
pl::TDateTime Data(const pl::TParams& p, std::string_view nome) { return p.ParamByName(nome).AsDateTime(); }
std::string Texto(const pl::TParams& p, std::string_view nome) { return p.ParamByName(nome).AsString(); }

std::string Empresas(const pl::TParams& p) {
  // A processing group stands for the whole selection of the run.
  return pl::EmpresasGrupoCalculo(Inteiro(p, "pGrupoProcess"), pl::Trim(Texto(p, "pEmpresas")), true,
                                  pl::TnGrupoEmpresas::Substituir);
}

std::string Filtro(std::string_view colunaEmpresa, const std::string& empresas, std::string_view colunaEstab,
                   const pl::TParams& p, bool sozinha) {
  std::string empresa = pl::FilterInterval(colunaEmpresa, empresas, pl::tiNumeric, 0, !sozinha, 0);
  if (sozinha && empresa.empty()) empresa = " 1 = 1 ";
  return empresa + pl::FilterInterval(colunaEstab, pl::Trim(Texto(p, "pFiliais")), pl::tiNumeric, 0, true, 0);
}

std::string FiltroEmpresaSelecionada(std::string_view coluna, const pl::TParams& p, bool comAnd) {
  std::string selecao = pl::Trim(Texto(p, "pEmpresas"));
  if (selecao.empty()) selecao = pl::EmpresasGrupoCalculo(Inteiro(p, "pGrupoProcess"), "", true);
  std::string filtro = pl::FilterInterval(coluna, selecao, pl::tiNumeric, 0, comAnd, 0);
  if (!comAnd && filtro.empty()) filtro = " 1 = 1 ";
  return filtro;
}

int EmpresaUnica(const pl::TParams& p) {
  const std::string texto = pl::Trim(Texto(p, "pEmpresas"));
  int r = 0;
  if (texto.empty() || texto.find_first_not_of("0123456789") != std::string::npos || !pl::TryStrToInt(texto, r))
    return 0;
  return r;
}

std::string IdadeEmAnos(std::string_view coluna, std::string_view hoje, std::string_view nome) {
  const std::string c(coluna), h = "CAST(:" + std::string(hoje) + " AS DATE)";
  return "CAST(EXTRACT(YEAR FROM " + h + ") - EXTRACT(YEAR FROM " + c + ") - CASE WHEN EXTRACT(MONTH FROM " + c +
         ") * 100 + EXTRACT(DAY FROM " + c + ") > EXTRACT(MONTH FROM " + h + ") * 100 + EXTRACT(DAY FROM " + h +
         ") THEN 1 ELSE 0 END AS INTEGER) AS " + std::string(nome);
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

bool TabelaComColunas(std::string_view tabela, std::initializer_list<const char*> colunas) {
  if (!pl::TabelaDoSchema(tabela)) return false;
  for (const char* c : colunas)
    if (!pl::ColunaDoSchema(tabela, c)) return false;
  return true;
}

}  // namespace auditoria
