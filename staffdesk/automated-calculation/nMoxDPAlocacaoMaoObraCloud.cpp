#include "staffdesk/automated-calculation/nMoxDPAlocacaoMaoObraCloud.h"

#include <exception>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/TipoContratoDuracao.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

std::string Texto(const pl::TField* f) { return f == nullptr || f->IsNull() ? std::string() : f->AsString(); }
int Inteiro(const pl::TField* f) { return f == nullptr || f->IsNull() ? 0 : pl::VarToIntDef(f->AsVariant(), 0); }
pl::TDateTime DataCampo(const pl::TField* f) { return f == nullptr || f->IsNull() ? 0 : pl::DateOf(f->AsDateTime()); }

// Runs `trabalho` in transaction 1: committed, or rolled back and raised.
template <class F>
void EmTransacao(F&& trabalho) {
  pl::TnDMConexao* con = pl::nDMConexao();
  con->StartTransaction(1);
  try {
    trabalho();
    con->Commit(1);
  } catch (...) {
    try {
      con->RollBack(1);
    } catch (...) {
    }
    throw;
  }
}

// The contract utilities' check of a fixed-term contract's planned end.
bool ValidarTipoContratoDuracao(int empresa, int contrato, pl::TDateTime data) {
  pl::TTipoContratoDuracao duracao;
  duracao.FOpcao = true;
  return duracao.ValidarTipoContratoDuracao(empresa, contrato, data, 2);
}

// The temporary workers of the cut-date rule: category 106, admitted on or
// after the cut date, in an establishment with the taker's registration.
constexpr const char* kTemporarioMesmaInscricao =
    "(COALESCE(FC.CATEGESOCIAL, 0) = 106 AND FC.DATAADM >= :PCORTE AND COALESCE(E.INSCRFEDERAL, '') <> ''"
    " AND E.INSCRFEDERAL = OE.INSCRFEDERAL)";

// The contract's latest establishment row up to :PDATA.
constexpr const char* kUltimoLocal =
    " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
    " AND FL.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA"
    " AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.DATATRANSF <= :PDATA)"
    " JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB"
    " LEFT JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = :POUTEMP";

}  // namespace

pl::TDateTime PegarDataCorteTemporario(int empresa) {
  auto cfg = pl::ExecutarSQL(
      "SELECT TIPOAMBIENTE FROM ESOCIALCFG WHERE CODIGOEMPRESA = :E AND DATAINICIAL = (SELECT MAX(C.DATAINICIAL) "
      "FROM ESOCIALCFG C WHERE C.CODIGOEMPRESA = :E2)",
      pl::VarArrayOf({empresa, empresa}));
  const bool restrita = !cfg->IsEmpty() && Inteiro(cfg->Fields(0)) == 2;
  return restrita ? pl::EncodeDate(2023, 4, 22) : pl::EncodeDate(2024, 4, 22);
}

const pl::ParamItemDef TnMoxDPAlocacaoMaoObraCloud::Form[] = {
    {.Alias = "pEmpresa",
     .Caption = "Código da Empresa",
     .Dicionario = "CodigoEmpresa",
     .Hint = "Informe o código da empresa",
     .CaptionSeparador = "Locação",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pDataInicial", .Dicionario = "DataInicial", .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pDataFinal", .Dicionario = "DataFinal", .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoOutEmp", .Dicionario = "CodigoOutEmpEmp", .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoCentroCusto",
     .Dicionario = "CodigoCentroCusto",
     .Tipo = pl::TnTipoValor::Texto,
     .ExprEnabled = "EXTERNO(\"VERIFICARATEIOGERENCIAL\",[])",
     .ExprValue = "EXTERNO(\"PEGARCENTROCUSTOOUTRAEMPRESA\" ,[PEMPRESA,PCODIGOOUTEMP])",
     .ExprClear = "NOT(EXTERNO(\"VERIFICARATEIOGERENCIAL\",[]))"},
    {.Alias = "pCodigoMotivo", .Dicionario = "CodigoMotivo", .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pFilial",
     .Caption = "Código da Filial",
     .Dicionario = "CodigoEstab",
     .Hint = "Selecione as filiais",
     .CaptionSeparador = "Filtros",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pClassifOrgan",
     .Caption = "Organograma",
     .Dicionario = "ClassifOrgan",
     .Hint = "Informe os organogramas",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
};

void TnMoxDPAlocacaoMaoObraCloud::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários";
  a.SetCaption("Alocação de Mão de Obra");
  a.MenuIndex = 24;
  a.SetControlaDireito(true);
}

std::span<const pl::ParamItemDef> TnMoxDPAlocacaoMaoObraCloud::FormParams() const { return Form; }

void TnMoxDPAlocacaoMaoObraCloud::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetMsgTreeExibir(true);
  FEhExecutar = false;
  FFuncionario.SetName("cdsFuncionario");
  FFuncionario.AddField("SELECIONADO", pl::ftInteger);
  FFuncionario.AddField("CODIGOEMPRESA", pl::ftInteger);
  FFuncionario.AddField("CODIGOFUNCCONTRATO", pl::ftInteger);
  FFuncionario.AddField("NOMEFUNCIONARIO", pl::ftString, 100);
  FFuncionario.AddField("ULTIMALOCACAO", pl::ftDate);
  FFuncionario.AddField("ADMISSAO", pl::ftDate);
  FFuncionario.AddField("DATAINICIAL", pl::ftDate);
  FFuncionario.AddField("DATAFINAL", pl::ftDate);
  FFuncionario.AddField("CODIGOOUTEMP", pl::ftInteger);
  FFuncionario.AddField("CODIGOESTAB", pl::ftInteger);
  FFuncionario.AddField("CENTROCUSTO", pl::ftLargeint);
  FFuncionario.AddField("CODIGOMOTIVO", pl::ftInteger);
  FFuncionario.AddField("ORGANOGRAMA", pl::ftString, 30);
  FFuncionario.AddField("FUNCNUNCAALOCADO", pl::ftString, 1);
  FFuncionario.AddField("CONTROLACORLINHAGRID", pl::ftInteger);
  FFuncionario.CreateDataSet();
  FLocacao.SetName("cdsLocacao");
  FLocacao.AddField("SELECIONADO", pl::ftInteger);
  FLocacao.AddField("CODIGOEMPRESA", pl::ftInteger);
  FLocacao.AddField("CODIGOFUNCCONTR", pl::ftInteger);
  FLocacao.AddField("NOMEFUNCIONARIO", pl::ftString, 100);
  FLocacao.AddField("DATATRANSF", pl::ftDate);
  FLocacao.AddField("DATAFINAL", pl::ftDate);
  FLocacao.AddField("OUTRAEMPRESA", pl::ftInteger);
  FLocacao.AddField("NOMEOUTAEMP", pl::ftString, 100);
  FLocacao.AddField("CENTROCUSTO", pl::ftLargeint);
  FLocacao.AddField("CLASSIFICACAODESCRICAO", pl::ftString, 100);
  FLocacao.AddField("CODIGOESTAB", pl::ftInteger);
  FLocacao.AddField("NOMECODIGOESTAB", pl::ftString, 100);
  FLocacao.AddField("ORGANOGRAMA", pl::ftString, 30);
  FLocacao.AddField("DESCRORGANOGRAMA", pl::ftString, 100);
  FLocacao.AddField("CODIGOMOTIVO", pl::ftInteger);
  FLocacao.AddField("DESCRMOTIVO", pl::ftString, 100);
  FLocacao.AddField("ULTIMALOCACAO", pl::ftDate);
  FLocacao.AddField("ADMISSAO", pl::ftDate);
  FLocacao.AddField("DATAINICIAL", pl::ftDate);
  FLocacao.CreateDataSet();
}

void TnMoxDPAlocacaoMaoObraCloud::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  pl::TnGradeTela& funcionarios = form.CriarGrade(&FFuncionario, "cdsFuncionario");
  funcionarios.Caption = "Funcionários";
  funcionarios.SetChave("CODIGOEMPRESA;CODIGOFUNCCONTRATO");
  funcionarios.SetColunasCheckBox("SELECIONADO");
  funcionarios.SetColunasReadOnly("CODIGOEMPRESA;CODIGOFUNCCONTRATO;NOMEFUNCIONARIO;ULTIMALOCACAO;ADMISSAO");
  pl::TnGradeTela& locacoes = form.CriarGrade(&FLocacao, "cdsLocacao");
  locacoes.Caption = "Locações";
  locacoes.SetChave("CODIGOEMPRESA;CODIGOFUNCCONTR");
  locacoes.SetColunasCheckBox("SELECIONADO");
  locacoes.SetColunasReadOnly(
      "CODIGOEMPRESA;CODIGOFUNCCONTR;NOMEFUNCIONARIO;DATAINICIAL;DATAFINAL;OUTRAEMPRESA;NOMEOUTAEMP;CENTROCUSTO;"
      "CLASSIFICACAODESCRICAO;CODIGOESTAB;NOMECODIGOESTAB;ORGANOGRAMA;DESCRORGANOGRAMA;CODIGOMOTIVO;DESCRMOTIVO");
  form.CriarToolButton("actVincular", "Vincular", -1, [this] { actVincularExecute(); });
  form.CriarToolButton("actDesvincular", "Desvincular", -1, [this] { actDesvincularExecute(); });
  form.CriarToolButton("actGravarAlocacoes", "Gravar", -1, [this] { actGravarAlocacoesExecute(); });
  if (pl::Trim(Param("pEmpresa")).empty()) SetControlValues("pEmpresa", pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
}

int TnMoxDPAlocacaoMaoObraCloud::Empresa() const { return pl::StrToIntDef(pl::Trim(Param("pEmpresa")), 0); }

void TnMoxDPAlocacaoMaoObraCloud::LerParametros() {
  auto data = [this](const char* alias) {
    pl::TDateTime d = 0;
    if (!pl::TryStrToDateTime(pl::Trim(Param(alias)), d))
      throw pl::EnParam(alias, "Data inválida: \"" + Param(alias) + "\"");
    return pl::DateOf(d);
  };
  FCodigoOutEmp = pl::StrToIntDef(pl::Trim(Param("pCodigoOutEmp")), 0);
  FCodigoCentroCusto = pl::StrToInt64Def(pl::Trim(Param("pCodigoCentroCusto")), 0);
  FCodigoMotivo = pl::StrToIntDef(pl::Trim(Param("pCodigoMotivo")), 0);
  FDataInicial = data("pDataInicial");
  FDataFinal = data("pDataFinal");
  FCodigoEstab = pl::StrToIntDef(pl::Trim(Param("pFilial")), 0);
  FOrganograma = pl::Trim(Param("pClassifOrgan"));
}

std::string TnMoxDPAlocacaoMaoObraCloud::DescricaoOrganograma(int empresa, int estab,
                                                             const std::string& classif) const {
  if (estab == 0) return "Valor composto não cadastrado";
  const pl::Variant v = pl::TnDMSQLDataSet().PegarValorCampo(
      "ORGANOGRAMA", "DESCRORGAN",
      "CODIGOEMPRESA = " + pl::IntToStr(empresa) + " AND CODIGOESTAB = " + pl::IntToStr(estab) +
          " AND CLASSIFORGAN = " + pl::ValorParaSQL(pl::Variant(classif)));
  return v.IsNull() ? std::string() : v.AsString();
}

void TnMoxDPAlocacaoMaoObraCloud::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  LerParametros();
  const int empresa = Empresa();
  const std::string e = pl::IntToStr(empresa);
  pl::TnDMSQLDataSet sql;
  if (FDataInicial > FDataFinal)
    throw pl::EnParam("pDataInicial", "Data Inicial não pode ser maior que a Data Final.");
  const pl::Variant tipo = sql.PegarValorCampo("OUTRAEMPEMP", "TIPOOUTEMP",
                                               "CODIGOEMPRESA = " + e + " AND CODIGOOUTEMP = " +
                                                   pl::IntToStr(FCodigoOutEmp));
  const int t = tipo.IsNull() ? 0 : pl::VarToIntDef(tipo, 0);
  if (t != 1 && t != 2 && t != 13 && t != 15)
    throw pl::EnParam("pCodigoOutEmp", "Tipo da Outra Empresa Inválida para Tomador de Serviço!");
  if (FCodigoCentroCusto != 0 &&
      !sql.PegarTemRegistro("CENTROCUSTO", "CODIGOCENTROCUSTO",
                            "CODIGOEMPRESA = " + e + " AND CODIGOCENTROCUSTO = " + pl::IntToStr(FCodigoCentroCusto)))
    throw pl::EnParam("pCodigoCentroCusto", "Centro de Custo não cadastrado.");
  if (!sql.PegarTemRegistro("MOTIVO", "CODIGOMOTIVO", "CODIGOMOTIVO = " + pl::IntToStr(FCodigoMotivo)))
    throw pl::EnParam("pCodigoMotivo", "Motivo não cadastrado.");
  if (FCodigoEstab != 0 &&
      !sql.PegarTemRegistro("ESTAB", "CODIGOESTAB",
                            "CODIGOEMPRESA = " + e + " AND CODIGOESTAB = " + pl::IntToStr(FCodigoEstab)))
    throw pl::EnParam("pFilial", "Filial não cadastrada.");
  if (!FOrganograma.empty() && DescricaoOrganograma(empresa, FCodigoEstab, FOrganograma).empty())
    throw pl::EnParam("pClassifOrgan", "Organograma não cadastrado.");
}

std::string TnMoxDPAlocacaoMaoObraCloud::CondicaoPendentes(const std::string& contratos) const {
  return "CODIGOEMPRESA = " + pl::IntToStr(Empresa()) +
         pl::FilterInterval("CODIGOFUNCCONTR", pl::Trim(contratos), pl::tiNumeric, 0, true) +
         " AND DATAINICIAL = " + pl::DataParaSQL(FDataInicial);
}

void TnMoxDPAlocacaoMaoObraCloud::Executar() {
  pl::TnDMDovodOroza::Executar();
  ValidarDado();
  FEhExecutar = true;
  struct TFim {
    bool& f;
    ~TFim() { f = false; }
  } fim{FEhExecutar};
  LimparLocacoesPendentes();
  CarregarLocacoes();
  CarregarFuncionarios();
  AvisarTemporariosMesmaInscricao();
}

void TnMoxDPAlocacaoMaoObraCloud::LimparLocacoesPendentes() {
  const std::string condicao = CondicaoPendentes(Param("pCodigoFuncContr"));
  EmTransacao([&] { pl::ExecutarSQLDireto("DELETE FROM ALOCACAOMAOOBRA WHERE " + condicao); });
}

void TnMoxDPAlocacaoMaoObraCloud::CarregarLocacoes() {
  FLocacao.EmptyDataSet();
  auto pendentes = pl::ExecutarSQL("SELECT * FROM ALOCACAOMAOOBRA WHERE " + CondicaoPendentes(Param("pCodigoFuncContr")) +
                                   " ORDER BY CODIGOFUNCCONTR");
  pl::TnDMSQLDataSet sql;
  auto valor = [&](const std::string& tabela, const std::string& campos, const std::string& condicao) {
    const pl::Variant v = sql.PegarValorCampo(tabela, campos, condicao);
    return v.IsNull() ? std::string() : v.AsString();
  };
  for (pendentes->First(); !pendentes->Eof(); pendentes->Next()) {
    const int empresa = Inteiro(pendentes->FieldByName("CODIGOEMPRESA"));
    const int estab = Inteiro(pendentes->FieldByName("CODIGOESTAB"));
    const std::string e = pl::IntToStr(empresa);
    const std::string centro = Texto(pendentes->FieldByName("CODIGOCENTROCUSTO"));
    const std::string classif = Texto(pendentes->FieldByName("CLASSIFORGAN"));
    FLocacao.Append();
    FLocacao.FieldByName("SELECIONADO")->SetAsInteger(0);
    for (const auto& [destino, origem] :
         std::vector<std::pair<const char*, const char*>>{{"CODIGOEMPRESA", "CODIGOEMPRESA"},
                                                          {"CODIGOFUNCCONTR", "CODIGOFUNCCONTR"},
                                                          {"NOMEFUNCIONARIO", "NOMEFUNC"},
                                                          {"DATATRANSF", "DATATRANSF"},
                                                          {"DATAFINAL", "DATAFINAL"},
                                                          {"OUTRAEMPRESA", "CODIGOOUTEMP"},
                                                          {"CENTROCUSTO", "CODIGOCENTROCUSTO"},
                                                          {"CODIGOESTAB", "CODIGOESTAB"},
                                                          {"ORGANOGRAMA", "CLASSIFORGAN"},
                                                          {"CODIGOMOTIVO", "CODIGOMOTIVO"},
                                                          {"ULTIMALOCACAO", "ULTIMALOCACAO"},
                                                          {"ADMISSAO", "DATAADM"},
                                                          {"DATAINICIAL", "DATAINICIAL"}})
      FLocacao.FieldByName(destino)->SetValue(pendentes->FieldByName(origem)->AsVariant());
    FLocacao.FieldByName("NOMEOUTAEMP")->SetAsString(valor(
        "OUTRAEMPRESA", "NOMEOUTEMP", "CODIGOOUTEMP = " + pl::IntToStr(Inteiro(pendentes->FieldByName("CODIGOOUTEMP")))));
    if (!centro.empty()) {
      const pl::Variant c = sql.PegarValorCampo("CENTROCUSTO", "CLASSIFCENTROCUSTO, DESCRCENTROCUSTO",
                                                "CODIGOEMPRESA = " + e + " AND CODIGOCENTROCUSTO = " + centro);
      if (c.IsArray())
        FLocacao.FieldByName("CLASSIFICACAODESCRICAO")->SetAsString(pl::VarToStr(c[0]) + " . " + pl::VarToStr(c[1]));
    }
    FLocacao.FieldByName("NOMECODIGOESTAB")->SetAsString(
        valor("ESTAB", "NOMEESTAB", "CODIGOEMPRESA = " + e + " AND CODIGOESTAB = " + pl::IntToStr(estab)));
    FLocacao.FieldByName("DESCRORGANOGRAMA")->SetAsString(DescricaoOrganograma(empresa, estab, classif));
    FLocacao.FieldByName("DESCRMOTIVO")->SetAsString(valor(
        "MOTIVO", "DESCRMOTIVO", "CODIGOMOTIVO = " + pl::IntToStr(Inteiro(pendentes->FieldByName("CODIGOMOTIVO")))));
    FLocacao.Post();
  }
}

void TnMoxDPAlocacaoMaoObraCloud::CarregarFuncionarios() {
  const int empresa = Empresa();
  std::string sql =
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, FC.DATAADM, FL.CODIGOESTAB,"
      " FO.DATAINICIAL AS DATAULTTRANSF"
      " FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA" +
      std::string(kUltimoLocal) +
      " LEFT JOIN FUNCOUTRAEMP FO ON FO.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FO.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
      " AND FO.DATAINICIAL = (SELECT MAX(Y.DATAINICIAL) FROM FUNCOUTRAEMP Y WHERE Y.CODIGOEMPRESA = FC.CODIGOEMPRESA"
      " AND Y.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND Y.DATAINICIAL <= :PDATAFO)"
      " WHERE FC.CODIGOEMPRESA = :PEMPRESA AND FC.DATADEM IS NULL AND FC.DATAADM <= :PDATAADM"
      " AND NOT " + std::string(kTemporarioMesmaInscricao) +
      pl::FilterInterval("FL.CODIGOESTAB", pl::Trim(Param("pFilial")), pl::tiNumeric, 0, true) +
      pl::FilterInterval("FL.CLASSIFORGAN", FOrganograma, pl::tiString, 0, true) +
      pl::FilterInterval("FC.CODIGOFUNCCONTR", pl::Trim(Param("pCodigoFuncContr")), pl::tiNumeric, 0, true) +
      " ORDER BY FC.CODIGOFUNCCONTR";
  auto candidatos = pl::ExecutarSQL(sql, pl::VarArrayOf({Data(FDataFinal), FCodigoOutEmp, Data(FDataFinal), empresa,
                                                         Data(FDataFinal), Data(PegarDataCorteTemporario(empresa))}));
  pl::TnAviso aviso(GetMsgTreeLista());
  FFuncionario.DisableControls();
  struct TFim {
    pl::TnClientDataSet& ds;
    pl::TnAviso& aviso;
    ~TFim() {
      ds.EnableControls();
      try {
        aviso.Listar();
      } catch (...) {
      }
    }
  } fim{FFuncionario, aviso};
  FFuncionario.EmptyDataSet();
  FLocacao.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  for (candidatos->First(); !candidatos->Eof(); candidatos->Next()) {
    const int contrato = Inteiro(candidatos->FieldByName("CODIGOFUNCCONTR"));
    if (FLocacao.FindKey({pl::Variant(empresa), pl::Variant(contrato)})) continue;
    const pl::TDateTime ultima = DataCampo(candidatos->FieldByName("DATAULTTRANSF"));
    const pl::TDateTime admissao = DataCampo(candidatos->FieldByName("DATAADM"));
    const bool nuncaAlocado = ultima == 0;
    if (FEhExecutar && !ValidarTipoContratoDuracao(empresa, contrato, FDataInicial)) {
      aviso.AddTituloMensagem("Funcionário(s) com Data Inicial informada posterior à data de término.", pl::ntMsgAviso);
      aviso.AddAviso("A Data Inicial informada é posterior à data de término prevista para o contrato " +
                         pl::IntToStr(contrato) + ".",
                     empresa, contrato);
    }
    int cor = 0;
    if (nuncaAlocado && admissao >= FDataInicial && admissao <= FDataFinal)
      cor = 2;
    else if (!nuncaAlocado && ultima >= FDataInicial)
      cor = 1;
    FFuncionario.Append();
    FFuncionario.FieldByName("SELECIONADO")->SetAsInteger(0);
    FFuncionario.FieldByName("CODIGOEMPRESA")->SetAsInteger(empresa);
    FFuncionario.FieldByName("CODIGOFUNCCONTRATO")->SetAsInteger(contrato);
    FFuncionario.FieldByName("NOMEFUNCIONARIO")->SetAsString(Texto(candidatos->FieldByName("NOMEFUNC")));
    if (cor != 2) FFuncionario.FieldByName("ULTIMALOCACAO")->SetValue(Data(nuncaAlocado ? admissao : ultima));
    FFuncionario.FieldByName("FUNCNUNCAALOCADO")->SetAsString(nuncaAlocado ? "S" : "N");
    FFuncionario.FieldByName("ADMISSAO")->SetValue(Data(admissao));
    FFuncionario.FieldByName("DATAINICIAL")->SetValue(Data(FDataInicial));
    FFuncionario.FieldByName("DATAFINAL")->SetValue(Data(FDataFinal));
    FFuncionario.FieldByName("CODIGOOUTEMP")->SetAsInteger(FCodigoOutEmp);
    FFuncionario.FieldByName("CODIGOESTAB")->SetAsInteger(Inteiro(candidatos->FieldByName("CODIGOESTAB")));
    FFuncionario.FieldByName("CENTROCUSTO")->SetAsLargeInt(FCodigoCentroCusto);
    FFuncionario.FieldByName("CODIGOMOTIVO")->SetAsInteger(FCodigoMotivo);
    FFuncionario.FieldByName("ORGANOGRAMA")->SetAsString(FOrganograma);
    FFuncionario.FieldByName("CONTROLACORLINHAGRID")->SetAsInteger(cor);
    FFuncionario.Post();
  }
  FFuncionario.First();
}

void TnMoxDPAlocacaoMaoObraCloud::AvisarTemporariosMesmaInscricao() {
  const int empresa = Empresa();
  auto temporarios = pl::ExecutarSQL(
      "SELECT FC.CODIGOFUNCCONTR, FP.NOMEFUNC FROM FUNCCONTRATO FC"
      " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA" +
          std::string(kUltimoLocal) + " WHERE FC.CODIGOEMPRESA = :PEMPRESA AND " + kTemporarioMesmaInscricao +
          pl::FilterInterval("FL.CODIGOFUNCCONTR", pl::Trim(Param("pCodigoFuncContr")), pl::tiNumeric, 0, true) +
          " ORDER BY FC.CODIGOFUNCCONTR",
      pl::VarArrayOf({Data(FDataFinal), FCodigoOutEmp, empresa, Data(PegarDataCorteTemporario(empresa))}));
  if (temporarios->IsEmpty()) return;
  pl::TnAviso aviso(GetMsgTreeLista());
  aviso.AddTituloMensagem(
      "Os funcionários com categoria do eSocial 106 - Trabalhador temporário devem ser alocados em CNPJ/CPF "
      "diferente da própria empresa. Revise.",
      pl::ntMsgAviso);
  for (temporarios->First(); !temporarios->Eof(); temporarios->Next())
    aviso.AddAviso("Funcionário: " + Texto(temporarios->Fields(0)) + " - " + Texto(temporarios->Fields(1)) + ".",
                   empresa, Inteiro(temporarios->Fields(0)));
  aviso.Listar();
}

namespace {

// Disables both grids' controls while an action runs.
struct TControlesGrades {
  pl::TnClientDataSet& a;
  pl::TnClientDataSet& b;
  TControlesGrades(pl::TnClientDataSet& x, pl::TnClientDataSet& y) : a(x), b(y) {
    a.DisableControls();
    b.DisableControls();
  }
  ~TControlesGrades() {
    a.EnableControls();
    b.EnableControls();
  }
};

bool AlgumMarcado(pl::TnClientDataSet& ds) {
  for (ds.First(); !ds.Eof(); ds.Next())
    if (Inteiro(ds.FieldByName("SELECIONADO")) > 0) return true;
  return false;
}

}  // namespace

void TnMoxDPAlocacaoMaoObraCloud::actVincularExecute() {
  TControlesGrades controles(FFuncionario, FLocacao);
  LerParametros();
  if (FFuncionario.IsEmpty()) return;
  VincularFuncionarios();
  CarregarLocacoes();
  CarregarFuncionarios();
}

void TnMoxDPAlocacaoMaoObraCloud::VincularFuncionarios() {
  pl::TnAviso aviso(GetMsgTreeLista());
  struct TLista {
    pl::TnAviso& a;
    ~TLista() {
      try {
        a.Listar();
      } catch (...) {
      }
    }
  } lista{aviso};
  // The ticked rows; all listed rows when none is ticked.
  const bool soMarcados = AlgumMarcado(FFuncionario);
  aviso.AddTituloMensagem(soMarcados ? "Vinculados os funcionários marcados."
                                     : "Nenhum funcionário marcado: vinculados todos os funcionários listados.",
                          pl::ntMsgInformacao);
  EmTransacao([&] {
    for (FFuncionario.First(); !FFuncionario.Eof(); FFuncionario.Next()) {
      if (soMarcados && Inteiro(FFuncionario.FieldByName("SELECIONADO")) <= 0) continue;
      const int empresa = Inteiro(FFuncionario.FieldByName("CODIGOEMPRESA"));
      const int contrato = Inteiro(FFuncionario.FieldByName("CODIGOFUNCCONTRATO"));
      const std::string nome = Texto(FFuncionario.FieldByName("NOMEFUNCIONARIO"));
      const std::string rotulo = "Funcionário: " + pl::IntToStr(contrato) + " - " + nome;
      const pl::TDateTime inicial = DataCampo(FFuncionario.FieldByName("DATAINICIAL"));
      const pl::TDateTime ultima = DataCampo(FFuncionario.FieldByName("ULTIMALOCACAO"));
      const pl::TDateTime admissao = DataCampo(FFuncionario.FieldByName("ADMISSAO"));
      if (Texto(FFuncionario.FieldByName("FUNCNUNCAALOCADO")) == "N" && ultima >= inicial) {
        aviso.AddTituloMensagem("Funcionário(s) alocado com data maior ou igual a data informada.", pl::ntMsgAviso);
        aviso.AddAviso(rotulo + " sem o S-2299 processado.", empresa, contrato);
        continue;
      }
      pl::TDateTime inicio = inicial;
      if (inicial < admissao) {
        inicio = admissao;
        aviso.AddTituloMensagem("Funcionário(s) será(ão) alocado(s) com data de admissão.", pl::ntMsgAviso);
        aviso.AddAviso(rotulo + ".", empresa, contrato);
      }
      const int estab = Inteiro(FFuncionario.FieldByName("CODIGOESTAB"));
      pl::ExecutarSQLDireto(
          "INSERT INTO ALOCACAOMAOOBRA (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, DATATRANSF, DATAINICIAL, "
          "ULTIMALOCACAO, DATAFINAL, CODIGOCENTROCUSTO, CODIGOOUTEMP, CODIGOMOTIVO, CODIGOESTAB, CLASSIFORGAN, "
          "DATAADM) VALUES (:E, :C, :N, :T, :I, :U, :F, :CC, :O, :M, :S, :G, :A)",
          pl::VarArrayOf({empresa, contrato, nome, Data(inicio), Data(inicial),
                          ultima == 0 ? pl::Variant::Null() : Data(ultima),
                          FFuncionario.FieldByName("DATAFINAL")->AsVariant(),
                          FFuncionario.FieldByName("CENTROCUSTO")->AsVariant(),
                          FFuncionario.FieldByName("CODIGOOUTEMP")->AsVariant(),
                          FFuncionario.FieldByName("CODIGOMOTIVO")->AsVariant(),
                          estab > 0 ? pl::Variant(estab) : pl::Variant::Null(),
                          FFuncionario.FieldByName("ORGANOGRAMA")->AsVariant(), Data(admissao)}));
    }
  });
}

void TnMoxDPAlocacaoMaoObraCloud::actDesvincularExecute() {
  TControlesGrades controles(FLocacao, FFuncionario);
  LerParametros();
  ExcluirLocacoesSelecionadas();
  CarregarLocacoes();
  CarregarFuncionarios();
}

void TnMoxDPAlocacaoMaoObraCloud::ExcluirLocacoesSelecionadas() {
  if (FLocacao.IsEmpty() || !AlgumMarcado(FLocacao)) return;
  std::string contratos;
  int empresa = 0;
  pl::TDateTime inicial = 0;
  for (FLocacao.First(); !FLocacao.Eof(); FLocacao.Next()) {
    empresa = Inteiro(FLocacao.FieldByName("CODIGOEMPRESA"));
    inicial = DataCampo(FLocacao.FieldByName("DATAINICIAL"));
    if (Inteiro(FLocacao.FieldByName("SELECIONADO")) > 0)
      contratos += (contratos.empty() ? "" : ";") + pl::IntToStr(Inteiro(FLocacao.FieldByName("CODIGOFUNCCONTR")));
  }
  const std::string condicao = "CODIGOEMPRESA = " + pl::IntToStr(empresa) +
                               pl::FilterInterval("CODIGOFUNCCONTR", contratos, pl::tiNumeric, 0, true) +
                               " AND DATAINICIAL = " + pl::DataParaSQL(inicial);
  EmTransacao([&] { pl::ExecutarSQLDireto("DELETE FROM ALOCACAOMAOOBRA WHERE " + condicao); });
}

void TnMoxDPAlocacaoMaoObraCloud::actGravarAlocacoesExecute() {
  TControlesGrades controles(FFuncionario, FLocacao);
  LerParametros();
  GravarLocacoes();
}

bool TnMoxDPAlocacaoMaoObraCloud::ConfirmarDuracaoContrato(pl::TnClientDataSet& pendentes) {
  for (pendentes.First(); !pendentes.Eof(); pendentes.Next())
    if (!ValidarTipoContratoDuracao(Inteiro(pendentes.FieldByName("CODIGOEMPRESA")),
                                    Inteiro(pendentes.FieldByName("CODIGOFUNCCONTR")),
                                    DataCampo(pendentes.FieldByName("DATAINICIAL"))))
      return pl::nMessageDlg(
                 "Aos funcionários selecionados, cuja Data Inicial informada é posterior à data de término prevista "
                 "para o contrato, em caso de rescisão com data anterior a essa alteração, será necessário excluir o "
                 "registro e o evento S-2206 correspondente. \nConfirma a inclusão?",
                 pl::mtConfirmation, {"Sim", "Não"}, 1, 1) == 0;
  return true;
}

void TnMoxDPAlocacaoMaoObraCloud::GravarLocacoes() {
  const int empresa = Empresa();
  auto pendentes = pl::ExecutarSQL("SELECT * FROM ALOCACAOMAOOBRA WHERE " + CondicaoPendentes(Param("pCodigoFuncContr")) +
                                   " ORDER BY CODIGOFUNCCONTR");
  if (pendentes->IsEmpty()) throw pl::Exception("Nenhuma locação informada!");
  if (!ConfirmarDuracaoContrato(*pendentes)) return;

  pl::TnAviso aviso(GetMsgTreeLista());
  pl::TnDMConexao* con = pl::nDMConexao();
  std::vector<int> gravados;
  con->StartTransaction(1);
  try {
    for (pendentes->First(); !pendentes->Eof(); pendentes->Next()) {
      const int contrato = Inteiro(pendentes->FieldByName("CODIGOFUNCCONTR"));
      const pl::TDateTime inicio = DataCampo(pendentes->FieldByName("DATATRANSF"));
      // The branch row and the allocation row of a pending allocation are
      // kept or undone together.
      pl::TSavePoint unidade(con);
      try {
        if (FCodigoEstab > 0) {
          auto atual = pl::ExecutarSQL(
              "SELECT TIPOADMRAIS, TIPOADMCAGED, CODIGOESTAB FROM FUNCLOCAL WHERE CODIGOEMPRESA = :E AND "
              "CODIGOFUNCCONTR = :C AND DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X WHERE "
              "X.CODIGOEMPRESA = :E2 AND X.CODIGOFUNCCONTR = :C2 AND X.DATATRANSF <= :D)",
              pl::VarArrayOf({empresa, contrato, empresa, contrato, pendentes->FieldByName("DATAINICIAL")->AsVariant()}));
          const bool temAtual = !atual->IsEmpty();
          const int estab = Inteiro(pendentes->FieldByName("CODIGOESTAB"));
          pl::ExecutarSQLDireto(
              "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOADMRAIS, "
              "TIPOADMCAGED, TIPOTRANSF, INDICATADM, TIPOADM, CLASSIFORGAN, DATAHORACADAST) "
              "VALUES (:E, :C, :T, :S, :R, :G, :X, 1, 1, :O, :H)",
              pl::VarArrayOf({empresa, contrato, Data(inicio), estab,
                              temAtual ? atual->FieldByName("TIPOADMRAIS")->AsVariant() : pl::Variant(1),
                              temAtual ? atual->FieldByName("TIPOADMCAGED")->AsVariant() : pl::Variant(10),
                              temAtual && Inteiro(atual->FieldByName("CODIGOESTAB")) == estab ? 2 : 1,
                              pendentes->FieldByName("CLASSIFORGAN")->AsVariant(),
                              pl::Variant::FromDate(pl::Now())}));
        }
        const long long centro = pendentes->FieldByName("CODIGOCENTROCUSTO")->IsNull()
                                     ? 0
                                     : pendentes->FieldByName("CODIGOCENTROCUSTO")->AsLargeInt();
        pl::ExecutarSQLDireto(
            "INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOOUTEMP, "
            "CODIGOMOTIVO, CODIGOCENTROCUSTO) VALUES (:E, :C, :I, :F, :O, :M, :CC)",
            pl::VarArrayOf({empresa, contrato, Data(inicio), pendentes->FieldByName("DATAFINAL")->AsVariant(),
                            pendentes->FieldByName("CODIGOOUTEMP")->AsVariant(),
                            pendentes->FieldByName("CODIGOMOTIVO")->AsVariant(),
                            centro != 0 ? pl::Variant(static_cast<std::int64_t>(centro)) : pl::Variant::Null()}));
        unidade.Liberar();
        gravados.push_back(contrato);
      } catch (const std::exception& e) {
        unidade.Desfazer();
        aviso.AddErro(e.what(), empresa, contrato);
      }
    }
    if (aviso.IsEmpty()) aviso.AddConfirmacao("Processo executado com sucesso!");
    aviso.Listar();
    FFuncionario.EmptyDataSet();
    FLocacao.EmptyDataSet();
    con->Commit(1);
    if (!gravados.empty()) {
      std::string contratos;
      for (int c : gravados) contratos += (contratos.empty() ? "" : ";") + pl::IntToStr(c);
      const std::string condicao = CondicaoPendentes(contratos);
      EmTransacao([&] { pl::ExecutarSQLDireto("DELETE FROM ALOCACAOMAOOBRA WHERE " + condicao); });
    }
  } catch (const std::exception& e) {
    try {
      if (con->InTransaction(1)) con->RollBack(1);
    } catch (...) {
    }
    pl::TnAviso falha(GetMsgTreeLista());
    falha.AddErro(e.what(), empresa);
    falha.Listar();
    throw;
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPAlocacaoMaoObraCloud);
