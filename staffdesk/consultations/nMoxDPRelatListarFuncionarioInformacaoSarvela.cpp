#include "staffdesk/consultations/nMoxDPRelatListarFuncionarioInformacaoSarvela.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"

namespace staffdesk {

const pl::ParamItemDef TnMoxDPRelatListarFuncionarioInformacaoSarvela::Form[] = {
    {.Alias = "pDataInicialAdmissao", .Caption = "Data Inicial Admissão", .Dicionario = "DICDATA",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pUtilizaSarvela", .Caption = "Utiliza Sarvela", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Sim=1;Não=0;Ambos=-1", .Value = "-1"},
    {.Alias = "pSomenteSemEmail", .Caption = "Somente sem email", .Dicionario = "DICSIMNAO", .Value = "0"},
    {.Alias = "pQuebraPagina", .Caption = "Quebra Pagina", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Empresa=1;Sarvela=2", .Value = "1"},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo de Processamento", .Dicionario = "CODIGOGRUPOPROC",
     .CaptionSeparador = "Filtros", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresas", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true},
    {.Alias = "pCodigoEstab", .Caption = "Filiais", .Dicionario = "CODIGOESTAB", .ConsultMultSelect = true},
    {.Alias = "pClassifOrgan", .Caption = "Organogramas", .Dicionario = "CLASSIFORGAN", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pFuncionario", .Caption = "Empregados", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true},
    {.Alias = "pTiposContrato", .Caption = "Tipos Contratos", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pOrdem", .Caption = "Ordenar", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Código=1;Nome=2",
     .Requerid = true, .Value = "1"},
};

TnMoxDPRelatListarFuncionarioInformacaoSarvela::TnMoxDPRelatListarFuncionarioInformacaoSarvela() = default;
TnMoxDPRelatListarFuncionarioInformacaoSarvela::~TnMoxDPRelatListarFuncionarioInformacaoSarvela() = default;

void TnMoxDPRelatListarFuncionarioInformacaoSarvela::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                                       const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "03 Consultas";
  a.SetCaption("Funcionários X Sarvela");
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPRelatListarFuncionarioInformacaoSarvela::FormParams() const { return Form; }

void TnMoxDPRelatListarFuncionarioInformacaoSarvela::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FDados = std::make_unique<pl::TnClientDataSet>("Dados");
  FDados->AddField("CODIGOEMPRESA", pl::ftInteger);
  FDados->AddField("NOMEEMPRESA", pl::ftString, 200);
  FDados->AddField("CODIGOESTAB", pl::ftInteger);
  FDados->AddField("NOMEESTAB", pl::ftString, 200);
  FDados->AddField("CODIGOFUNCCONTR", pl::ftInteger);
  FDados->AddField("NOMEFUNC", pl::ftString, 200);
  FDados->AddField("UTILIZASARVELA", pl::ftString, 20);
  FDados->AddField("EMAIL", pl::ftString, 200);
  FDados->AddField("QUEBRA", pl::ftInteger);
  FDados->AddField("CODIGOFUNCPESSOA", pl::ftInteger);
  FDados->CreateDataSet();
  // The report's dataset, written out with the run.
  npqDovodOroza->AddDataSet("Dados", FDados.get());
}

void TnMoxDPRelatListarFuncionarioInformacaoSarvela::LerParametros() {
  FDataInicialAdmissao = 0;
  try {
    const std::string d = pl::Trim(Param("pDataInicialAdmissao"));
    if (!d.empty()) FDataInicialAdmissao = pl::StrToDate(d);
  } catch (const std::exception&) {
    FDataInicialAdmissao = 0;  // not a date: no bound
  }
  FUtilizaSarvela = pl::StrToIntDef(Param("pUtilizaSarvela"), -1);
  FSomenteSemEmail = Param("pSomenteSemEmail") == "1";
  FQuebraPagina = pl::StrToIntDef(Param("pQuebraPagina"), 0);
  FEmpresas = pl::Trim(pl::EmpresasGrupoCalculo(pl::StrToIntDef(Param("pCodigoGrupoProc"), 0),
                                                pl::Trim(Param("pCodigoEmpresa")), true));
  FEstabs = pl::Trim(Param("pCodigoEstab"));
  FOrganogramas = pl::Trim(Param("pClassifOrgan"));
  FFuncionarios = pl::Trim(Param("pFuncionario"));
  FTiposContratos = pl::Trim(Param("pTiposContrato"));
}

std::string TnMoxDPRelatListarFuncionarioInformacaoSarvela::MontarFiltro() const {
  std::string f = " WHERE FC.DATADEM IS NULL ";
  if (FDataInicialAdmissao > 0)
    f += " AND (FC.DATAADM >= " + pl::ValorParaSQL(pl::Variant::FromDate(FDataInicialAdmissao)) + ")";
  if (FUtilizaSarvela == 0)
    f += " AND (COALESCE(FC.UTILIZASARVELA, '0') = '0') ";
  else if (FUtilizaSarvela == 1)
    f += " AND (COALESCE(FC.UTILIZASARVELA, '0') = '1') ";
  if (FSomenteSemEmail) f += " AND (FP.ENDERELETR IS NULL)";
  if (!FEmpresas.empty()) f += pl::FilterInterval("EMP.CODIGOEMPRESA", FEmpresas, pl::tiNumeric);
  if (!FEstabs.empty()) f += pl::FilterInterval("EST.CODIGOESTAB", FEstabs, pl::tiNumeric);
  if (!FOrganogramas.empty()) f += pl::FilterInterval("FL.CLASSIFORGAN", FOrganogramas, pl::tiString);
  if (!FFuncionarios.empty()) f += pl::FilterInterval("FC.CODIGOFUNCCONTR", FFuncionarios, pl::tiNumeric);
  if (!FTiposContratos.empty()) f += pl::FilterInterval("FC.CODIGOTIPOCONTR", FTiposContratos, pl::tiNumeric);
  return f;
}

void TnMoxDPRelatListarFuncionarioInformacaoSarvela::CarregarDados() {
  FDados->EmptyDataSet();
  auto ds = pl::ExecutarSQL(
      "SELECT EMP.CODIGOEMPRESA, EMP.NOMEEMPRESA, EST.CODIGOESTAB, EST.NOMEESTAB, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, "
      "COALESCE(FC.UTILIZASARVELA, '0') AS UTILIZASARVELA, FP.ENDERELETR, FP.CODIGOFUNCPESSOA FROM EMPRESA EMP "
      "JOIN ESTAB EST ON EST.CODIGOEMPRESA = EMP.CODIGOEMPRESA "
      "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = EMP.CODIGOEMPRESA "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "FL.CODIGOESTAB = EST.CODIGOESTAB AND FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2 WHERE "
      "FL2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR)" +
      MontarFiltro() +
      " GROUP BY EMP.CODIGOEMPRESA, EMP.NOMEEMPRESA, EST.CODIGOESTAB, EST.NOMEESTAB, FC.CODIGOFUNCCONTR, "
      "FP.NOMEFUNC, COALESCE(FC.UTILIZASARVELA, '0'), FP.ENDERELETR, FP.CODIGOFUNCPESSOA");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    FDados->AppendRecord({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsVariant(), ds->Fields(2)->AsInteger(),
                          ds->Fields(3)->AsVariant(), ds->Fields(4)->AsInteger(), ds->Fields(5)->AsVariant(),
                          pl::Variant(pl::Trim(ds->Fields(6)->AsString()) == "1" ? "SIM" : "NÃO"),
                          ds->Fields(7)->AsVariant(), FQuebraPagina, ds->Fields(8)->AsInteger()});
  }
  FDados->First();
}

void TnMoxDPRelatListarFuncionarioInformacaoSarvela::Executar() {
  pl::TnDMDovodOroza::Executar();
  LerParametros();
  CarregarDados();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPRelatListarFuncionarioInformacaoSarvela);
