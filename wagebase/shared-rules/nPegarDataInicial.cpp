#include "wagebase/shared-rules/nPegarDataInicial.h"

#include "platform/core/DateUtils.h"
#include "platform/data/DMCatalogo.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

TnPegarDataIncial::TnPegarDataIncial() = default;

TnPegarDataIncial::~TnPegarDataIncial() { FDM = nullptr; }

pl::TDateTime TnPegarDataIncial::PegarDataInicial() {
  if (!FDM) {
    FDM = pl::CriarDMCatalogo(ClassNameDC);
    FDM->AbrirDados();
  }
  return FDM->TrabalhaNoBanco() ? PegarDataInicialNoDB() : PegarDataInicialNoDC();
}

pl::TDateTime TnPegarDataIncial::PegarDataInicialNoDB() { return 0; }

pl::TDateTime TnPegarDataIncial::PegarDataInicialNoDC() {
  pl::TnClientDataSet& ds = FDM->DataSet();
  if (!ds.Active()) return 0;
  const std::string campoData = NameFieldData.empty() ? std::string("DataInicial") : NameFieldData;
  ds.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;" + campoData);
  ds.SetRange({CodigoEmpresa, CodigoFuncContr}, {CodigoEmpresa, CodigoFuncContr});
  const std::vector<pl::Variant> chave{CodigoEmpresa, CodigoFuncContr, pl::Variant::FromDate(DataInicial)};
  // A row found must be the employee's, whatever the search does at the range's edges.
  auto doFuncionario = [&] {
    return ds.FieldByName("CodigoEmpresa")->AsInteger() == CodigoEmpresa &&
           ds.FieldByName("CodigoFuncContr")->AsInteger() == CodigoFuncContr;
  };
  if ((ds.GotoKeyAproximado(pl::gkaMEIG, chave) && doFuncionario()) ||
      (ds.GotoKeyAproximado(pl::gkaMAIG, chave) && doFuncionario()))
    return ds.FieldByName(campoData)->AsDateTime();
  return 0;
}

pl::TDateTime TnPegarDataIncial::PegarDataHistorico(std::string_view tabela, std::string_view campoData) const {
  pl::ValidarIdentificadorSQL(tabela);
  pl::ValidarIdentificadorSQL(campoData);
  const std::string campo(campoData);
  const std::string funcionario = "CodigoEmpresa = " + pl::ValorParaSQL(CodigoEmpresa, pl::kTipoCampoInteiro) +
                                  " and CodigoFuncContr = " + pl::ValorParaSQL(CodigoFuncContr, pl::kTipoCampoInteiro);
  const pl::Variant data = pl::Variant::FromDate(pl::DateOf(DataInicial));
  pl::Variant v = pl::nDMSQLDataSet().PegarValorCampo(
      tabela, "max(" + campo + ")",
      funcionario + " and " + campo + " <= " + pl::ValorParaSQL(data, pl::kTipoCampoData));
  if (v.IsClear()) v = pl::nDMSQLDataSet().PegarValorCampo(tabela, "min(" + campo + ")", funcionario);
  return v.IsClear() ? 0 : v.AsDateTime();
}
