/*
 * Shows, for the chosen companies, the eSocial block held in their most recent ESOCIALCFG row. The
 * form's parameters are turned into one SELECT, whose rows are copied into an in-memory dataset
 * that the grid reads. DataModuleCreate has to build that dataset before Executar can fill it. The
 * block code travels as a number up to the last step, where it becomes text for the grid.
 */
#include "staffdesk/exports-imports/utilities/nMoxDPeSocialEmpresaBloqueadaConsulta.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

// The enum has int as its fixed underlying type, so casting an unlisted number is well defined.
// Such a value matches no case and gives an empty name instead of an error.
std::string NomeBloqueioeSocial(int valor) {
  switch (static_cast<TnBloqueioeSocial>(valor)) {
    case TnBloqueioeSocial::Desbloqueado: return "Desbloqueado";
    case TnBloqueioeSocial::AutomaticoKIV: return "Bloqueio automático empresas do KIV";
    case TnBloqueioeSocial::AlteradoUsuario: return "Bloqueio automático alterado pelo usuário";
    case TnBloqueioeSocial::CertificadoInvalido: return "Bloqueio automático certificado inválido";
  }
  return {};
}

const pl::ParamItemDef TnMoxDPeSocialEmpresaBloqueadaConsulta::Form[] = {
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pEmpresa", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pTipo", .Caption = "Tipo de Bloqueio", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Todos=0;Desbloqueado=1;Bloqueio automático empresas do KIV=2;Bloqueio automático alterado "
                       "pelo usuário=3;Bloqueio automático certificado inválido=4",
     .Value = "1"},
};

void TnMoxDPeSocialEmpresaBloqueadaConsulta::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\01 Consulta";
  a.SetCaption("Consulta Geração eSocial- Relação de Empresas Bloqueadas");
  a.MenuIndex = 280;
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoeSocialWidget";
}

std::span<const pl::ParamItemDef> TnMoxDPeSocialEmpresaBloqueadaConsulta::FormParams() const { return Form; }

void TnMoxDPeSocialEmpresaBloqueadaConsulta::DataModuleCreate() {
  pl::TnDMDovodOrozacxTab::DataModuleCreate();
  // Executar fills these fields by position, so their order must stay code, name, block, the same
  // as the columns of its SELECT.
  nClientDataSet.AddField("CodigoEmpresa", pl::ftSmallint);
  nClientDataSet.AddField("NomeEstab", pl::ftString, 100);
  nClientDataSet.AddField("Tipo", pl::ftString, 50);
  nClientDataSet.CreateDataSet();
  nClientDataSet.Fields(0)->DisplayLabel = "Empresa";
  nClientDataSet.Fields(1)->DisplayLabel = "Razão Social";
  nDatasource = &nClientDataSet;
  GetGerenteGrid().SetDataSet(&nClientDataSet);
}

void TnMoxDPeSocialEmpresaBloqueadaConsulta::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozacxTab::DepoisConfigurar(form);
  form.Caption = "Geração eSocial - Relação de Empresas Bloqueadas";
  // Outside the cloud, the companies are mandatory only while no processing group is given.
  if (!pl::EhCloud()) EdRequiredField("pEmpresa", pl::Trim(Param("pCodigoGrupoProc")).empty());
  GetGerenteGrid().ExibirNavigator(false);
}

void TnMoxDPeSocialEmpresaBloqueadaConsulta::Executar() {
  pl::TnDMDovodOrozacxTab::Executar();
  FCodigoGrupoProc = pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0);
  FEmpresas = Param("pEmpresa");
  FTipo = pl::StrToIntDef(pl::Trim(Param("pTipo")), 0);
  GetProgresso().SetTexto("Carregando...");
  const std::string empresas = pl::EmpresasGrupoCalculo(FCodigoGrupoProc, pl::Trim(FEmpresas));
  // The subselect keeps the configuration with the latest start date per company. As this is an
  // inner join, a company without any configuration is not listed.
  std::string sql =
      "SELECT E.CODIGOEMPRESA, E.NOMEESTAB, ES.BLOQUEIOESOCIAL FROM ESTAB E "
      "JOIN ESOCIALCFG ES ON ES.CODIGOEMPRESA = E.CODIGOEMPRESA AND ES.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) "
      "FROM ESOCIALCFG X WHERE X.CODIGOEMPRESA = ES.CODIGOEMPRESA) "
      "WHERE E.CODIGOESTAB = 1" + pl::FilterInterval("E.CODIGOEMPRESA", empresas);
  // Choice 3 becomes stored code 2, AlteradoUsuario. Choice 1 becomes 0, and COALESCE lets rows
  // with a null block match it too. Choice 0 adds no filter.
  if (FTipo != 0) sql += " AND COALESCE(ES.BLOQUEIOESOCIAL, 0) = " + std::to_string(FTipo - 1);
  auto cursor = pl::ExecutarSQL(sql);
  // Emptied only after the query has run, so a failing query leaves the previous rows in place.
  nClientDataSet.EmptyDataSet();
  for (cursor->First(); !cursor->Eof(); cursor->Next()) {
    nClientDataSet.Append();
    nClientDataSet.Fields(0)->SetAsInteger(cursor->Fields(0)->AsInteger());
    nClientDataSet.Fields(1)->SetAsString(cursor->Fields(1)->AsString());
    nClientDataSet.Fields(2)->SetAsString(
        NomeBloqueioeSocial(cursor->Fields(2)->IsNull() ? 0 : cursor->Fields(2)->AsInteger()));
    nClientDataSet.Post();
  }
  nClientDataSet.First();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialEmpresaBloqueadaConsulta);
