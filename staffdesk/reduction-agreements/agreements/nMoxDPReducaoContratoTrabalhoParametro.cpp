#include "staffdesk/reduction-agreements/agreements/nMoxDPReducaoContratoTrabalhoParametro.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/reduction-agreements/agreements/nmoxFrmParam.h"
#include "wagebase/shared-rules/ValidarDataIniEDataFinal.h"

namespace staffdesk {

using TR = TnTipoReducaoContratoTrabalho;

namespace {

std::string Data(pl::TDateTime d) { return pl::DataParaSQL(d); }

// The salary, schedule, place, job or union row of the contract FC with the
// greatest start before (op "<") or on or before ("<=") a date; with
// `semAcordo` only rows whose motive is not one of an agreement (type 5).
std::string Ultimo(const std::string& tabela, const std::string& a, const std::string& coluna, const std::string& op,
                   const std::string& data, bool semAcordo = false) {
  const std::string x = a + "X";
  std::string s = a + "." + coluna + " = (SELECT MAX(" + x + "." + coluna + ") FROM " + tabela + " " + x;
  if (semAcordo) s += " LEFT JOIN MOTIVO " + x + "M ON " + x + "M.CODIGOMOTIVO = " + x + ".CODIGOMOTIVO";
  s += " WHERE " + x + ".CODIGOEMPRESA = FC.CODIGOEMPRESA AND " + x + ".CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND " + x +
       "." + coluna + " " + op + " " + data;
  if (semAcordo) s += " AND COALESCE(" + x + "M.TIPOALTERACAO, 0) <> 5";
  return s + ")";
}

std::string Junta(const std::string& a, const std::string& tabela) {
  return " JOIN " + tabela + " " + a + " ON " + a + ".CODIGOEMPRESA = FC.CODIGOEMPRESA AND " + a +
         ".CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND ";
}

// The competence of "mm/yyyy" or a date text; 01/01/1900 when empty.
pl::TDateTime Competencia(const std::string& texto) {
  const std::string t = pl::Trim(texto);
  if (t.empty()) return pl::EncodeDate(1900, 1, 1);
  const std::size_t barras = std::count(t.begin(), t.end(), '/');
  return pl::StartOfTheMonth(pl::StrToDate(barras == 1 ? "01/" + t : t));
}

}  // namespace

const pl::ParamItemDef TnMoxDPReducaoContratoTrabalhoParametro::Form[] = {
    {.Alias = "pTipoReducaoContrTrabalho",
     .Caption = "Tipo",
     .Dicionario = "TIPOREDUCAOCONTRTRABALHO",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Inclusão=1;Prorrogação=2;Redução Subsequente=3;Retorno=4;Encerramento Antecipado=5;"
                       "Cancelamento=6",
     .Requerid = true,
     .Value = "1"},
    {.Alias = "pDataAcordo", .Caption = "Data Acordo", .Dicionario = "DicData", .Hint = "Data Acordo Origem",
     .ExprRequired = "IN(PTIPOREDUCAOCONTRTRABALHO, [1, 2, 3] )", .ExprEnabled = "IN(PTIPOREDUCAOCONTRTRABALHO, [1, 2, 3] )"},
    {.Alias = "pDataVigencia", .Caption = "Vigente a partir de", .Dicionario = "DicData",
     .ExprRequired = "IN(PTIPOREDUCAOCONTRTRABALHO, [1, 2, 3] )", .ExprEnabled = "IN(PTIPOREDUCAOCONTRTRABALHO, [1, 2, 3] )"},
    {.Alias = "pNumeroMeses", .Caption = "Duração", .Dicionario = "DICINTEIRO3",
     .ExprRequired = "IN(PTIPOREDUCAOCONTRTRABALHO, [1, 2, 3, 5] )",
     .ExprEnabled = "IN(PTIPOREDUCAOCONTRTRABALHO, [1, 2, 3, 5] )"},
    {.Alias = "pDataFinalVigencia", .Caption = "Data Final da Vigência", .Dicionario = "DICDATA",
     .ExprRequired = "IN(PTIPOREDUCAOCONTRTRABALHO, [1, 2, 3, 5] )",
     .ExprEnabled = "IN(PTIPOREDUCAOCONTRTRABALHO, [1, 2, 3, 5] )"},
    {.Alias = "pDataAcordoOrigem", .Caption = "Data Acordo Origem", .Dicionario = "DicData",
     .ExprRequired = "IN(PTIPOREDUCAOCONTRTRABALHO, [2, 3, 4, 5, 6] )",
     .ExprEnabled = "IN(PTIPOREDUCAOCONTRTRABALHO, [2, 3, 4, 5, 6] )"},
    {.Alias = "pCodigoEstabil", .Caption = "Estabilidade", .Dicionario = "CODIGOESTABIL",
     .ExprRequired = "IN(PTIPOREDUCAOCONTRTRABALHO, [1, 2, 3] )", .ExprEnabled = "IN(PTIPOREDUCAOCONTRTRABALHO, [1, 2, 3] )"},
    {.Alias = "pCodigoMotivo", .Caption = "Motivo", .Dicionario = "CODIGOMOTIVO",
     .ExprRequired = "DIFERENTE(PTIPOREDUCAOCONTRTRABALHO, 6)", .ExprEnabled = "DIFERENTE(PTIPOREDUCAOCONTRTRABALHO, 6)"},
    {.Alias = "pTipoAdesao", .Caption = "Tipo Adesão", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Redução Contrato Trabalho=1;Suspensão=2",
     .ExprRequired = "IN(PTIPOREDUCAOCONTRTRABALHO, [1, 2, 5, 6])",
     .ExprEnabled = "IN(PTIPOREDUCAOCONTRTRABALHO, [1, 2, 5, 6] )"},
    {.Alias = "pCodigoSit", .Caption = "Situação", .Dicionario = "CODIGOSIT",
     .ExprRequired = "AND([IN(PTIPOREDUCAOCONTRTRABALHO, [1,2] ), IN( PTIPOADESAO , [2] )   ])",
     .ExprEnabled = "AND([IN(PTIPOREDUCAOCONTRTRABALHO, [1,2] ), IN( PTIPOADESAO , [2] )   ])"},
    {.Alias = "pPercentual", .Caption = "Percentual de Redução ", .Dicionario = "DICVALOR4",
     .ExprRequired = "AND([IN(PTIPOREDUCAOCONTRTRABALHO, [1, 3] ), IN( PTIPOADESAO , [1])])",
     .ExprEnabled = "AND([IN(PTIPOREDUCAOCONTRTRABALHO, [1, 3] ), IN( PTIPOADESAO , [1])])"},
    {.Alias = "pArredondar", .Caption = "Arredondar Salário", .Dicionario = "DICINTEIRO3",
     .ExprRequired = "AND([IN(PTIPOREDUCAOCONTRTRABALHO, [1, 3] ), IN( PTIPOADESAO , [1])])",
     .ExprEnabled = "AND([IN(PTIPOREDUCAOCONTRTRABALHO, [1, 3] ), IN( PTIPOADESAO , [1])])"},
    {.Alias = "pAlterarEstabilidade", .Caption = "Alterar Estabilidades", .Dicionario = "DICSIMNAO",
     .Hint = "Alterar Estabilidades", .ExprRequired = "IGUAL(6, PTIPOREDUCAOCONTRTRABALHO)",
     .ExprEnabled = "IGUAL(6, PTIPOREDUCAOCONTRTRABALHO)"},
    {.Alias = "pCompetUltSal", .Caption = "Competência Último Salário", .Dicionario = "DICDATAMESANO",
     .ExprRequired = "IGUAL(1, PTIPOREDUCAOCONTRTRABALHO)", .ExprEnabled = "IGUAL(1, PTIPOREDUCAOCONTRTRABALHO)"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresas", .Dicionario = "codigoempresa", .ConsultMultSelect = true,
     .CaptionSeparador = "Filtros"},
    {.Alias = "pCodigoEstab", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true},
    {.Alias = "pCodigoFuncContr", .Caption = "Contratos", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true},
    {.Alias = "pCodigoCargo", .Caption = "Cargos", .Dicionario = "CodigoCargo", .ConsultMultSelect = true},
    {.Alias = "pCodigoEscala", .Caption = "Escalas", .Dicionario = "CodigoEscala", .ConsultMultSelect = true},
    {.Alias = "pCodigoSind", .Caption = "Sindicatos", .Dicionario = "CODIGOSIND", .ConsultMultSelect = true},
    {.Alias = "pCodigoTipoContr", .Caption = "Tipos de Contrato", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true, .ExprRequired = "IGUAL(1, PTIPOREDUCAOCONTRTRABALHO)"},
};

TnMoxDPReducaoContratoTrabalhoParametro::TnMoxDPReducaoContratoTrabalhoParametro() {
  using namespace pl;
  TnClientDataSet& g = nClientDataSet;
  g.AddField("CODIGOEMPRESA", ftSmallint);
  g.AddField("CODIGOFUNCCONTR", ftInteger);
  g.AddField("DATAADM", ftDate);
  g.AddField("TIPOADESAO", ftSmallint);
  g.AddField("DATAINICIAL", ftDate);
  g.AddField("DATAFINAL", ftDate);
  g.AddField("DURACAO", ftSmallint);
  g.AddField("PERCREDUCAO", ftFloat);
  g.AddField("CODIGOESCALAANT", ftSmallint);
  g.AddField("CODIGOESCALA", ftSmallint);
  g.AddField("VALORSALANT", ftFloat);
  g.AddField("VALORSAL", ftFloat);
  g.AddField("CODIGOBANCO", ftSmallint);
  g.AddField("NUMEROAGENCIA", ftInteger);
  g.AddField("DIGITOAGENCIA", ftString, 2);
  g.AddField("NUMEROCONTA", ftString, 30);
  g.AddField("DIGITOCONTA", ftString, 2);
  g.AddField("TIPOCONTA", ftSmallint);
  g.AddField("VALORULTSAL", ftFloat);
  g.AddField("VALORPENULTSAL", ftFloat);
  g.AddField("VALORANTPENULSAL", ftFloat);
  g.AddField("APLICOUREDUCAO", ftString, 1);
  g.AddField("Alterado", ftSmallint);
  g.AddField("SEQ", ftInteger);
  g.AddField("DATAFINALANTERIOR", ftDate);
  nDatasource = &nClientDataSet;
}

TnMoxDPReducaoContratoTrabalhoParametro::~TnMoxDPReducaoContratoTrabalhoParametro() = default;

void TnMoxDPReducaoContratoTrabalhoParametro::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                               const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos\\10 Acordo Temporário - Redução/Suspensão (B.E.M)";
  a.SetCaption("Inclusão Acordos Redução/Suspensão");
  a.MenuIndex = 10;
}

std::span<const pl::ParamItemDef> TnMoxDPReducaoContratoTrabalhoParametro::FormParams() const { return Form; }

void TnMoxDPReducaoContratoTrabalhoParametro::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
  FAviso = std::make_unique<pl::TnAviso>();
  pl::TnDMConexao* con = pl::nDMConexao();
  // The block holds a whole run: it is executed once, after every selection
  // of the run has seen the database as it was.
  FBlock = std::make_unique<pl::TAutoExecBlockCommand>(con, con ? con->PegarTipoCon() : pl::TTipoCon::FireBird,
                                                       1 << 30);
  FPeriodoAquiAcrescAfast = std::make_unique<TnAltPeriodoAquiAcrescAfast>();
}

void TnMoxDPReducaoContratoTrabalhoParametro::DataModuleDestroy() {
  pl::TnDMDovodOroza::DataModuleDestroy();
  FCurFuncSalario.reset();
  FCurRemuneracao.reset();
  FCurRedContrTrabalho.reset();
  FCursorDadosReducaoContratoTrabalho.reset();
  FBlock.reset();
  FAviso.reset();
  FPeriodoAquiAcrescAfast.reset();
}

void TnMoxDPReducaoContratoTrabalhoParametro::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::AntesConfigurar(form);
  nClientDataSet.Close();
  nClientDataSet.CreateDataSet();
  nClientDataSet.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  struct Rotulo {
    const char* campo;
    const char* rotulo;
  } rotulos[] = {{"DATAADM", "Data Admissão"},
                 {"TIPOADESAO", "Tipo Adesão"},
                 {"DATAINICIAL", "Data Inicial"},
                 {"DATAFINAL", "Data Final"},
                 {"DURACAO", "Duração"},
                 {"PERCREDUCAO", "Percentual Redução"},
                 {"CODIGOESCALAANT", "Escala"},
                 {"CODIGOESCALA", "Escala Reduzida"},
                 {"VALORSALANT", "Salário"},
                 {"VALORSAL", "Salário Reduzido"},
                 {"DIGITOAGENCIA", "Dígito Agência"},
                 {"TIPOCONTA", "Tipo da Conta"},
                 {"VALORULTSAL", "Valor Último Salário"},
                 {"VALORPENULTSAL", "Valor Penúltimo Salário"},
                 {"VALORANTPENULSAL", "Valor Antepenúltimo Salário"},
                 {"APLICOUREDUCAO", "Aplicou Redução"}};
  for (const Rotulo& r : rotulos) nClientDataSet.FieldByName(r.campo)->DisplayLabel = r.rotulo;
  SetMsgTreeExibir(true);
}

void TnMoxDPReducaoContratoTrabalhoParametro::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  Item("pCodigoEmpresa").SetValue(pl::IntToStr(pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0)));
  // The grid form: the panel's grid "dataset", its read-only and hidden
  // columns; an edit marks the row to be written.
  pl::TnGradeTela& g = form.CriarGrade(&nClientDataSet);
  g.Caption = "Acordos Redução/Suspensão";
  g.SetChave("CODIGOEMPRESA;CODIGOFUNCCONTR");
  g.SetColunasReadOnly(
      "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAADM;TIPOADESAO;DATAINICIAL;DATAFINAL;DURACAO;PERCREDUCAO;CODIGOESCALAANT;"
      "VALORSALANT;VALORSAL;APLICOUREDUCAO;Alterado");
  g.SetColunasOcultas("APLICOUREDUCAO;Alterado");
  g.SetCampoMarca("Alterado");
  // A row to be written in one style, one already applied in another (that
  // one wins).
  g.EstiloLinha = [](const pl::TnClientDataSet& ds, pl::TnGradeTela::TnEstilo& e) {
    if (!ds.FieldByName("Alterado")->IsNull() && ds.FieldByName("Alterado")->AsInteger() == 1) e.Fundo = "clInfoBk";
    if (ds.FieldByName("APLICOUREDUCAO")->AsString() == "1") e.Fundo = "clMoneyGreen";
  };
  g.PermiteIncluir = false;
  g.PermiteExcluir = false;
  form.CriarToolButton("btnGravarAjuste", "Gravar Ajuste", 8, [this] { GravarAjuste(); }, "Ctrl+E");
  form.CriarToolButton("btnCancelarAlteracao", "Cancelar Alteraçãoo", 6, [this] { CancelarAlteracao(); }, "Ctrl+R");
  form.CriarToolButton("btnPreencher", "Preencher", 7, [this] { PreencherEscala(); }, "Ctrl+F");
}

void TnMoxDPReducaoContratoTrabalhoParametro::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  if (!pl::SameText(item.Alias, "pTipoReducaoContrTrabalho")) return;
  const int v = pl::StrToIntDef(pl::Trim(item.GetAsString()), 0);
  if (v < 1 || v > 6) return;
  const TR tipo = static_cast<TR>(v - 1);
  LimparParametrosPorTipo(tipo);
  if (tipo == TR::trProrrogacao || tipo == TR::trReducaoSubsequente || tipo == TR::trRetorno)
    Item("pTipoAdesao").SetValue("1");
}

void TnMoxDPReducaoContratoTrabalhoParametro::LimparParametrosPorTipo(TR tipo) {
  if (tipo == TR::trRetorno || tipo == TR::trEncerramentoAntecipado || tipo == TR::trCancelamento)
    for (const char* a : {"pDataAcordo", "pCompetUltSal", "pDataVigencia", "pDataAcordoOrigem", "pDataFinalVigencia"})
      Item(a).Clear();
  if (tipo == TR::trCancelamento)
    for (const char* a : {"pCodigoSit", "pPercentual", "pArredondar", "pNumeroMeses", "pCodigoMotivo", "pCodigoEstabil"})
      Item(a).Clear();
}

pl::TDateTime TnMoxDPReducaoContratoTrabalhoParametro::DataItem(const char* alias) const {
  const std::string t = pl::Trim(Param(alias));
  return t.empty() ? pl::TDateTime(0) : pl::DateOf(pl::StrToDate(t));
}

bool TnMoxDPReducaoContratoTrabalhoParametro::Reducao() const { return pl::StrToIntDef(pl::Trim(Param("pTipoAdesao")), 0) == 1; }

void TnMoxDPReducaoContratoTrabalhoParametro::LerParametros() {
  TParametros& p = FParametros;
  const int tipo = pl::StrToIntDef(pl::Trim(Param("pTipoReducaoContrTrabalho")), 1);
  p.Tipo = static_cast<TR>(std::clamp(tipo, 1, 6) - 1);
  auto data = [this](const char* alias, pl::TDateTime& destino) {
    if (!pl::Trim(Param(alias)).empty()) destino = DataItem(alias);
  };
  data("pDataAcordo", p.DataAcordo);
  data("pDataVigencia", p.DataVigencia);
  data("pDataFinalVigencia", p.DataFinalVigencia);
  data("pDataAcordoOrigem", p.DataAcordoOrigem);
  auto inteiro = [this](const char* alias) { return pl::StrToIntDef(pl::Trim(Param(alias)), 0); };
  p.NumeroMeses = inteiro("pNumeroMeses");
  p.CodigoEstabil = inteiro("pCodigoEstabil");
  p.CodigoMotivo = inteiro("pCodigoMotivo");
  p.TipoAdesao = inteiro("pTipoAdesao");
  p.CodigoSit = inteiro("pCodigoSit");
  p.Percentual = pl::StrToFloatDef(pl::Trim(Param("pPercentual")), 0);
  p.Arredondar = inteiro("pArredondar");
  p.CompetUltSal = Param("pCompetUltSal");
  p.CodigoEmpresa = Param("pCodigoEmpresa");
  p.CodigoEstab = Param("pCodigoEstab");
  p.CodigoFuncContr = Param("pCodigoFuncContr");
  p.CodigoCargo = inteiro("pCodigoCargo");
  p.CodigoEscala = inteiro("pCodigoEscala");
  p.CodigoSind = inteiro("pCodigoSind");
  p.CodigoTipoContr = inteiro("pCodigoTipoContr");
}

std::string TnMoxDPReducaoContratoTrabalhoParametro::MontarFiltroEmpresaContrato(const std::string& alias,
                                                                                bool comAnd) const {
  const std::string e = pl::FilterInterval(alias + ".CodigoEmpresa", pl::Trim(Param("pCodigoEmpresa")), pl::tiNumeric,
                                           0, comAnd);
  const std::string c = pl::FilterInterval(alias + ".CodigoFuncContr", pl::Trim(Param("pCodigoFuncContr")),
                                           pl::tiNumeric, 0, comAnd || !e.empty());
  return e + c;
}

std::string TnMoxDPReducaoContratoTrabalhoParametro::MontarFiltroDataAcordo() const {
  return " AND R.DATAACORDO = " + Data(Modo(TR::trInclusao) ? DataItem("pDataAcordo") : FParametros.DataAcordoOrigem);
}

std::string TnMoxDPReducaoContratoTrabalhoParametro::MontarFiltroSelecao() const {
  std::string s;
  const std::pair<const char*, const char*> filtros[] = {
      {"FC.CodigoEmpresa", "pCodigoEmpresa"}, {"FL.CodigoEstab", "pCodigoEstab"}, {"FC.CodigoFuncContr", "pCodigoFuncContr"},
      {"FHC.CodigoCargo", "pCodigoCargo"},    {"FE.CodigoEscala", "pCodigoEscala"}, {"FHS.CodigoSind", "pCodigoSind"},
      {"FC.CodigoTipoContr", "pCodigoTipoContr"}};
  for (const auto& [coluna, alias] : filtros) s += pl::FilterInterval(coluna, pl::Trim(Param(alias)), pl::tiNumeric, 0, true);
  return s;
}

std::string TnMoxDPReducaoContratoTrabalhoParametro::MontarFiltroDataAcordoOrigem() const {
  return " AND DATAACORDO = " + Data(DataItem("pDataAcordoOrigem"));
}

// Lists the contracts a statement returns under a title; true when any.
void TnMoxDPReducaoContratoTrabalhoParametro::ListarFuncionarios(const std::string& sql, const std::string& titulo) {
  auto ds = pl::ExecutarSQL(sql);
  if (ds->IsEmpty()) return;
  pl::ITreeMessager* arvore = GetMsgTreeLista();
  arvore->MsgTree(pl::ntMsgErro, titulo);
  for (ds->First(); !ds->Eof(); ds->Next())
    arvore->MsgTree(pl::ntMsgErro, ds->FieldByName("CODIGOFUNCCONTR")->AsString() + " - " +
                                        ds->FieldByName("NOMEFUNC")->AsString());
  pl::Abort();
}

void TnMoxDPReducaoContratoTrabalhoParametro::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  LerParametros();
  const TParametros& p = FParametros;
  if (!pl::Trim(Param("pDataVigencia")).empty() && !pl::Trim(Param("pDataFinalVigencia")).empty())
    ValidarDataIniEDataFinal(DataItem("pDataVigencia"), DataItem("pDataFinalVigencia"));
  const std::string titulo =
      "Existem acordos com data superior. Verifique os funcionários abaixo. Dessa forma o procedimento não será "
      "executado para nenhum trabalhador selecionado nos parâmetros iniciais.";
  const std::string junta =
      "SELECT DISTINCT FC.CODIGOFUNCCONTR, FP.NOMEFUNC FROM REDUCAOCONTRATOTRABALHO R INNER JOIN FUNCCONTRATO FC ON "
      "FC.CODIGOEMPRESA = R.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR INNER JOIN FUNCPESSOA FP ON "
      "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE ";
  if (Modo(TR::trInclusao) || Modo(TR::trProrrogacao) || Modo(TR::trReducaoSubsequente) ||
      Modo(TR::trEncerramentoAntecipado)) {
    std::string sub = MontarFiltroEmpresaContrato("R2", false);
    if (pl::Trim(sub).empty()) sub = "1 = 1";
    ListarFuncionarios(junta + "(SELECT MAX(R2.DATAINICIAL) FROM REDUCAOCONTRATOTRABALHO R2 WHERE " + sub +
                           " ) > CAST(" + Data(p.DataFinalVigencia) + " AS DATE) " +
                           MontarFiltroEmpresaContrato("R", true),
                       titulo);
  }
  if (Modo(TR::trCancelamento))
    ListarFuncionarios(junta + "R.DATAACORDO > CAST(" + Data(p.DataAcordoOrigem) + " AS DATE)" +
                           MontarFiltroEmpresaContrato("R", true),
                       titulo);
  const bool vigencia = EdEnabledField("pDataVigencia") && !pl::Trim(Param("pDataVigencia")).empty() &&
                        DataItem("pDataVigencia") < pl::EncodeDate(2021, 4, 28);
  const bool fim = EdEnabledField("pDataFinalVigencia") && !pl::Trim(Param("pDataFinalVigencia")).empty() &&
                   DataItem("pDataFinalVigencia") > pl::EncodeDate(2021, 8, 25);
  if (vigencia || fim) {
    const int r = pl::nMessageDlg(
        "O período de Vigência dos Acordos Previstos na MPV\r\n 1.045/2021 é de 28/04/2021 a 25/08/2021.\r\nDeseja "
        "continuar?",
        pl::mtWarning, {"Sim", "Não"}, 0, 1);
    if (r != 0) throw pl::EnParam(Item("pDataFinalVigencia"), "");
  }
}

void TnMoxDPReducaoContratoTrabalhoParametro::Executar() {
  pl::TnDMDovodOroza::Executar();
  GetMsgTreeLista()->MsgTree(pl::ntMsgAviso, "Caso algum funcionário não seja demonstrado na tela verifique os "
                                             "afastamentos, ou se o registro está cancelado.");
  LerParametros();
  try {
    CarregarAcordosExistentes();
    CarregarFuncionarios();
    CarregarUltimosSalarios();
    CarregarAcordosAplicados();
    PreencherGrid();
  } catch (...) {
    FCurRemuneracao.reset();
    FCurRedContrTrabalho.reset();
    throw;
  }
  FCurRemuneracao.reset();
  FCurRedContrTrabalho.reset();
}

void TnMoxDPReducaoContratoTrabalhoParametro::CarregarAcordosExistentes() {
  FCursorDadosReducaoContratoTrabalho = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA , CODIGOFUNCCONTR , DATAACORDO , DATAADM , TIPOADESAO , DATAINICIAL , DATAFINAL , DURACAO "
      ", PERCREDUCAO , CODIGOESCALAANT , CODIGOESCALA , VALORSALANT , VALORSAL , CODIGOBANCO , NUMEROAGENCIA , "
      "DIGITOAGENCIA , NUMEROCONTA , DIGITOCONTA , TIPOCONTA , VALORULTSAL , VALORPENULTSAL , VALORANTPENULSAL , "
      "DATAFINALANTERIOR , APLICOUREDUCAO , CANCELADO , SEQ FROM REDUCAOCONTRATOTRABALHO R WHERE APLICOUREDUCAO = '1' " +
      MontarFiltroEmpresaContrato("R", true) + MontarFiltroDataAcordo() + " ORDER BY 1, 2, 3");
  FCursorDadosReducaoContratoTrabalho->First();
}

void TnMoxDPReducaoContratoTrabalhoParametro::CarregarFuncionarios() {
  const TParametros& p = FParametros;
  const pl::TDateTime inicioExistente =
      FCursorDadosReducaoContratoTrabalho->IsEmpty()
          ? pl::TDateTime(0)
          : FCursorDadosReducaoContratoTrabalho->FieldByName("DATAINICIAL")->AsDateTime();
  if (Modo(TR::trProrrogacao) || Modo(TR::trEncerramentoAntecipado) || Modo(TR::trCancelamento)) {
    FCurFuncSalario = pl::ExecutarSQL(TnSQLReducaoContratoTrabalho::HistoricoSalarialVarios(
        static_cast<TnTipoAdesao>(std::max(p.TipoAdesao, 1) - 1), inicioExistente, p.DataAcordoOrigem,
        MontarFiltroSelecao() + MontarFiltroDataAcordoOrigem()));
    return;
  }
  const bool comAcordo = Modo(TR::trReducaoSubsequente) || Modo(TR::trRetorno);
  const std::string ref = Data(Modo(TR::trInclusao) ? p.DataVigencia
                               : Modo(TR::trRetorno)  ? inicioExistente
                                                      : p.DataVigencia);
  std::string s =
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FL.CODIGOESTAB, FC.DATAADM, FS.VALORSAL, FS.TIPOSALARIO, "
      "FE.CODIGOESCALA, FC.TIPOCONTA, CAST(FC.CODIGOBANCO AS INTEGER) CODIGOBANCO, CAST(FC.NUMEROAGENCIA AS INTEGER) "
      "NUMEROAGENCIA, A.DIGITOAGENCIA, FC.NUMEROCONTA, FC.DIGITOCONTA";
  if (comAcordo)
    s += ", FS.CODIGOESTRUTSAL, FS.CODIGOTABSAL, FS.SALCARNE, FS.DESCRSAL, FE.REGIMEJOR, FE.TIPOJORNADA, "
         "FE.DESCRTIPOJORNADA, FE.TIPOADM, FE.TEMPOPARCIAL, "
         "CAST(FS.COMPLSAL - FS.COMPLSAL * R.PERCREDUCAO / 100 AS NUMERIC(16,6)) COMPLSAL, "
         "CAST(FS.ANTECSAL - FS.ANTECSAL * R.PERCREDUCAO / 100 AS NUMERIC(16,6)) ANTECSAL, "
         "CAST(-R.PERCREDUCAO AS NUMERIC(14,4)) PERCREDUCAO, R.SEQ, R.DATAFINALANTERIOR, R.TIPOADESAO";
  else
    s += ", 1 AS SEQ";
  s += " FROM FUNCCONTRATO FC";
  if (Modo(TR::trReducaoSubsequente))
    s += " JOIN REDUCAOCONTRATOTRABALHO R ON R.CODIGOEMPRESA = FC.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = "
         "FC.CODIGOFUNCCONTR AND R.DATAACORDO = " +
         Data(p.DataAcordoOrigem) + " AND R.TIPOADESAO = " + pl::InteiroParaSQL(p.TipoAdesao);
  if (Modo(TR::trRetorno))
    s += " JOIN REDUCAOCONTRATOTRABALHO R ON R.CODIGOEMPRESA = FC.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = "
         "FC.CODIGOFUNCCONTR AND R.DATAACORDO = " +
         Data(p.DataAcordoOrigem) +
         " AND R.SEQ = (SELECT MAX(R2.SEQ) FROM REDUCAOCONTRATOTRABALHO R2 WHERE R2.CODIGOEMPRESA = FC.CODIGOEMPRESA "
         "AND R2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND R2.DATAACORDO = R.DATAACORDO) AND COALESCE(R.CANCELADO, 0) = "
         "0 AND R.TIPOADESAO IN (1, 3)";
  s += Junta("FL", "FUNCLOCAL") + Ultimo("FUNCLOCAL", "FL", "DATATRANSF", "<=", ref) + Junta("FS", "FUNCSALARIO") +
       Ultimo("FUNCSALARIO", "FS", "DATAINICIAL", "<", ref, comAcordo) +
       " AND FS.SEQ = (SELECT MAX(FS3.SEQ) FROM FUNCSALARIO FS3 WHERE FS3.CODIGOEMPRESA = FS.CODIGOEMPRESA AND "
       "FS3.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND FS3.DATAINICIAL = FS.DATAINICIAL)" +
       Junta("FE", "FUNCESCALA") + Ultimo("FUNCESCALA", "FE", "DATAINICIAL", "<", ref, comAcordo) +
       Junta("FHC", "FUNCCARGO") + Ultimo("FUNCCARGO", "FHC", "DATAINICIAL", "<", ref) + Junta("FHS", "FUNCSINDICATO") +
       Ultimo("FUNCSINDICATO", "FHS", "DATAINICIAL", "<=", ref) +
       " LEFT JOIN AGENCIA A ON A.CODIGOBANCO = FC.CODIGOBANCO AND A.NUMEROAGENCIA = FC.NUMEROAGENCIA"
       " WHERE FC.DATADEM IS NULL";
  if (Modo(TR::trInclusao))
    s += " AND NOT EXISTS (SELECT 1 FROM AFASTAMENTO AF WHERE AF.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
         "AF.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND AF.DATAAFAST <= " +
         Data(p.DataFinalVigencia) + " AND (AF.DATATERMINO >= " + Data(p.DataVigencia) + " OR AF.DATATERMINO IS NULL))" +
         MontarFiltroSelecao();
  else
    s += MontarFiltroSelecao() + " AND R.DATAACORDO = " + Data(DataItem("pDataAcordoOrigem"));
  FCurFuncSalario = pl::ExecutarSQL(s + " ORDER BY 1, 2");
}

void TnMoxDPReducaoContratoTrabalhoParametro::CarregarUltimosSalarios() {
  const pl::TDateTime c0 = Competencia(FParametros.CompetUltSal);
  const std::string f = pl::FilterInterval("CE.CodigoEmpresa", pl::Trim(Param("pCodigoEmpresa")), pl::tiNumeric, 0, true) +
                        pl::FilterInterval("CE.CodigoFuncContr", pl::Trim(Param("pCodigoFuncContr")), pl::tiNumeric, 0, true);
  FCurRemuneracao = pl::ExecutarSQL(pl::Format(
      "select T.CodigoEmpresa, T.CodigoFuncContr, max(T.ValorSalAntPenUlt) ValorSalAntPenUlt, max(T.ValorSalPenUlt) "
      "ValorSalPenUlt, max(T.ValorSalUlt) ValorSalUlt from (select CE.CodigoEmpresa, CE.CodigoFuncContr, "
      "pc.CodigoTipoCalc, Sum(case when PC.Compet = CAST(%2:s AS DATE) then CE.ValorEvento end) ValorSalAntPenUlt, "
      "Sum(case when PC.Compet = CAST(%1:s AS DATE) then CE.ValorEvento end) ValorSalPenUlt, sum(case when PC.Compet "
      "= CAST(%0:s AS DATE) then CE.ValorEvento end) ValorSalUlt from PeriodoCalculo PC join CalculoEvento CE on "
      "PC.CodigoEmpresa = CE.CodigoEmpresa and PC.CodigoPerCalculo = CE.CodigoPerCalculo join Evento EV on "
      "CE.CodigoEvento = EV.CodigoEvento where PC.Compet BETWEEN CAST(%2:s AS DATE) AND CAST(%0:s AS DATE) and "
      "PC.CodigoTipoCalc between 1 and 7 and EV.RemunSegDesempPenAnt between 1 and 2 and CE.CodigoEvento = 5060  %3:s "
      "group by CE.CodigoEmpresa, CE.CodigoFuncContr, PC.CodigoTipoCalc) T group by T.CodigoEmpresa, "
      "T.CodigoFuncContr order by 1, 2",
      {Data(c0), Data(pl::IncMonth(c0, -1)), Data(pl::IncMonth(c0, -2)), f}));
}

void TnMoxDPReducaoContratoTrabalhoParametro::CarregarAcordosAplicados() {
  std::string f = pl::FilterInterval("CodigoEmpresa", pl::Trim(Param("pCodigoEmpresa")), pl::tiNumeric, 0, true) +
                  pl::FilterInterval("CodigoFuncContr", pl::Trim(Param("pCodigoFuncContr")), pl::tiNumeric, 0, true);
  if (!pl::Trim(Param("pDataVigencia")).empty()) f += " AND DATAINICIAL = " + Data(DataItem("pDataVigencia"));
  FCurRedContrTrabalho = pl::ExecutarSQL(
      " SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL FROM REDUCAOCONTRATOTRABALHO  WHERE APLICOUREDUCAO = '1' " +
      f + "  ORDER BY 1,2 ");
}

double TnMoxDPReducaoContratoTrabalhoParametro::CalcularSalarioReduzido() const {
  const int adesao = pl::StrToIntDef(pl::Trim(Param("pTipoAdesao")), 0);
  if (adesao == 2) return 0;
  const int tipoSal = FCurFuncSalario->FieldByName("TIPOSALARIO")->AsInteger();
  if (adesao == 1 && tipoSal != 1 && tipoSal != 7) return 0;
  const double s = FCurFuncSalario->FieldByName("VALORSAL")->AsFloat();
  const double perc = pl::StrToFloatDef(pl::Trim(Param("pPercentual")), 0);
  const double reduzido = s - s * (perc / 100);
  const int passo = pl::StrToIntDef(pl::Trim(Param("pArredondar")), 0);
  if (tipoSal == 1 && passo > 0) {
    // Brought down to a multiple of the step at two decimals, then raised to
    // the next multiple when it was not one.
    const double centavos = std::round(reduzido * 100);
    const double r = std::floor(centavos / (passo * 100.0)) * passo;
    const double resto = std::round((reduzido - r) * 100) / 100;
    return resto != 0 ? reduzido + passo - resto : reduzido;
  }
  return reduzido;
}

void TnMoxDPReducaoContratoTrabalhoParametro::PreencherGrid() {
  pl::TnClientDataSet& g = nClientDataSet;
  if (g.State() == pl::TDataSetState::dsEdit || g.State() == pl::TDataSetState::dsInsert) return;
  if (!g.Active()) g.CreateDataSet();
  g.EmptyDataSet();
  g.DisableControls();
  const int adesao = pl::StrToIntDef(pl::Trim(Param("pTipoAdesao")), 0);
  auto dataOuVazio = [this](pl::TField* f, const char* alias) {
    if (pl::Trim(Param(alias)).empty())
      f->Clear();
    else
      f->SetAsDateTime(DataItem(alias));
  };
  for (FCurFuncSalario->First(); !FCurFuncSalario->Eof(); FCurFuncSalario->Next()) {
    const pl::Variant empresa = FCurFuncSalario->FieldByName("CODIGOEMPRESA")->AsVariant();
    const pl::Variant contrato = FCurFuncSalario->FieldByName("CODIGOFUNCCONTR")->AsVariant();
    double ult = 0, penult = 0, antepenult = 0;
    if (FCurRemuneracao->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({empresa, contrato}))) {
      auto v = [this](const char* c) {
        const pl::TField* f = FCurRemuneracao->FieldByName(c);
        return f->IsNull() ? 0.0 : f->AsFloat();
      };
      ult = v("VALORSALULT");
      penult = v("VALORSALPENULT");
      antepenult = v("VALORSALANTPENULT");
    }
    if (g.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({empresa, contrato})))
      g.Edit();
    else
      g.Append();
    auto copiar = [&](const char* campo) { g.FieldByName(campo)->SetValue(FCurFuncSalario->FieldByName(campo)->AsVariant()); };
    copiar("CODIGOEMPRESA");
    copiar("CODIGOFUNCCONTR");
    copiar("DATAADM");
    if (Modo(TR::trRetorno))
      copiar("TIPOADESAO");
    else
      g.FieldByName("TIPOADESAO")->SetAsInteger(adesao);
    g.FieldByName("DURACAO")->SetAsInteger(pl::StrToIntDef(pl::Trim(Param("pNumeroMeses")), 0));
    g.FieldByName("PERCREDUCAO")->SetAsFloat(pl::StrToFloatDef(pl::Trim(Param("pPercentual")), 0));
    g.FieldByName("CODIGOESCALAANT")->SetValue(FCurFuncSalario->FieldByName("CODIGOESCALA")->AsVariant());
    g.FieldByName("VALORSALANT")->SetValue(FCurFuncSalario->FieldByName("VALORSAL")->AsVariant());
    g.FieldByName("VALORSAL")->SetAsFloat(CalcularSalarioReduzido());
    for (const char* c : {"CODIGOBANCO", "NUMEROAGENCIA", "DIGITOAGENCIA", "NUMEROCONTA", "DIGITOCONTA", "TIPOCONTA"})
      copiar(c);
    g.FieldByName("VALORULTSAL")->SetAsFloat(ult);
    g.FieldByName("VALORPENULTSAL")->SetAsFloat(penult);
    g.FieldByName("VALORANTPENULSAL")->SetAsFloat(antepenult);
    copiar("SEQ");
    if (Modo(TR::trEncerramentoAntecipado))
      copiar("DATAFINALANTERIOR");
    else
      g.FieldByName("DATAFINALANTERIOR")->Clear();
    g.FieldByName("Alterado")->SetAsInteger(adesao == 2 ? 1 : 0);
    dataOuVazio(g.FieldByName("DATAINICIAL"), "pDataVigencia");
    dataOuVazio(g.FieldByName("DATAFINAL"), "pDataFinalVigencia");
    g.FieldByName("APLICOUREDUCAO")
        ->SetAsString(FCurRedContrTrabalho->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({empresa, contrato}))
                          ? "1"
                          : "0");
    g.Post();
  }
  g.EnableControls();
  g.First();
}

void TnMoxDPReducaoContratoTrabalhoParametro::PreencherEscala() {
  TnmoxFrmParam dialogo;
  pl::ParamItemDef item;
  item.Alias = "pCodigoEscala";
  item.Caption = "Escala";
  item.Hint = "Informe a Escala caso queria replicar para todas as linhas";
  item.Dicionario = "CODIGOESCALA";
  item.Requerid = true;
  dialogo.SetFormula(item.Alias);
  dialogo.SetAjudaFormula(item.Hint);
  dialogo.TipoCampo = 0;
  dialogo.AddParam(item);
  dialogo.ConfigurarParam();
  if (!dialogo.ShowModal()) return;
  const int escala = pl::StrToIntDef(pl::Trim(dialogo.FormulaComposta()), 0);
  if (escala < 1) return;
  pl::TnClientDataSet& g = nClientDataSet;
  const pl::TBookmark b = g.GetBookmark();
  g.DisableControls();
  for (g.First(); !g.Eof(); g.Next()) {
    g.Edit();
    g.FieldByName("CODIGOESCALA")->SetAsInteger(escala);
    g.FieldByName("Alterado")->SetAsInteger(1);
    g.Post();
  }
  g.EnableControls();
  if (g.BookmarkValid(b)) g.GotoBookmark(b);
}

void TnMoxDPReducaoContratoTrabalhoParametro::CancelarAlteracao() {
  if (nClientDataSet.Active()) nClientDataSet.CancelUpdates();
  Executar();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPReducaoContratoTrabalhoParametro);
