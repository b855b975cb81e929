/*
 * Lists the contracts whose unhealthy-work percentage went down within a month, with the history
 * of the percentage it replaced. Executar calls Carregar, which finds the reductions with one
 * query and reads the earlier history with another. For each contract it walks that history back
 * to where the old percentage began, and TempoEntreDatas turns the span into text. The finished
 * rows stay in a dataset that GravarSaidas writes out.
 */
#include "recordsdesk/processes/nMoxDPRelacFuncInsalubre.h"

#include <cmath>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Saidas.h"

using namespace pl;

namespace recordsdesk {

// Counts whole years, then whole months, then the days left over, and expects `ate` not to be
// before `de`. From 20/01/2020 to 05/03/2022 gives 2 years, 1 month (20 January to 20 February)
// and 13 days: "2 Anos 1 Mês 13 Dias ". Each part ends in a blank, and equal dates give an empty
// text.
std::string TempoEntreDatas(TDateTime de, TDateTime ate) {
  int y0, m0, d0, y1, m1, d1;
  DecodeDate(de, y0, m0, d0);
  DecodeDate(ate, y1, m1, d1);
  int anos = y1 - y0;
  // The last year counts only once its anniversary is reached.
  if (anos > 0 && (m1 < m0 || (m1 == m0 && d1 < d0))) --anos;
  int meses;
  // Months since the last anniversary, less one when the day of the month is not yet reached. In
  // the same month with an earlier day the year has just been taken off, so 11 months remain:
  // 20/05/2021 to 10/05/2022 is 11 months and 20 days.
  if (m1 < m0)
    meses = 12 - (m0 - m1) - (d1 < d0 ? 1 : 0);
  else if (m1 == m0)
    meses = d1 < d0 ? 11 : 0;
  else
    meses = m1 - m0 - (d1 < d0 ? 1 : 0);
  // When the day is not yet reached, a month's length is borrowed: from 05/02 to 05/03/2022 there
  // are 28 days, less 20 - 5 = 15, which leaves 13. The difference of two dates is a
  // floating-point number of days, hence the rounding.
  int dias = 0;
  if (d1 > d0)
    dias = d1 - d0;
  else if (d1 < d0)
    dias = static_cast<int>(std::lround(DateOf(ate) - DateOf(IncMonth(ate, -1)))) - (d0 - d1);
  std::string r;
  if (anos > 0) r += std::to_string(anos) + (anos == 1 ? " Ano " : " Anos ");
  if (meses > 0) r += std::to_string(meses) + (meses == 1 ? " Mês " : " Meses ");
  if (dias > 0) r += std::to_string(dias) + (dias == 1 ? " Dia " : " Dias ");
  return r;
}

const ParamItemDef TnMoxDPRelacFuncInsalubre::Form[] = {
    {.Alias = "pCompet", .Dicionario = "DICDATAMESANO", .Requerid = true, .Tipo = TnTipoValor::MesAno},
    {.Alias = "pListarDemitido", .Caption = "Listar Funcionários Demitidos", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Sim=S;Não=N", .Tipo = TnTipoValor::Opcao},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CODIGOGRUPOPROC",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CODIGOESTAB", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pClassifOrgan", .Caption = "Organograma", .Dicionario = "CLASSIFORGAN", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato do Empregado", .Dicionario = "CODIGOFUNCCONTR",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoSind", .Caption = "Sindicato", .Dicionario = "CODIGOSIND", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoCargo", .Caption = "Cargo", .Dicionario = "CODIGOCARGO", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoTipoContr", .Caption = "Tipo Contrato", .Dicionario = "TipoContrato_CodigoTipoContr",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pOrdenar", .Caption = "Ordem", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Código Empresa=1;Código Funcionário=2;Nome Funcionário=3", .Tipo = TnTipoValor::Opcao},
};

std::span<const ParamItemDef> TnMoxDPRelacFuncInsalubre::FormParams() const { return Form; }

TnMoxDPRelacFuncInsalubre::TnMoxDPRelacFuncInsalubre() = default;
TnMoxDPRelacFuncInsalubre::~TnMoxDPRelacFuncInsalubre() = default;

void TnMoxDPRelacFuncInsalubre::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "Relatórios\\Funcionários\\Relação Funcionários Vs Insalubridade";
  a.SetCaption("Relação Funcionários Vs Insalubridade");
  a.CriarMenu = false;
  a.SetControlaDireito(false);
}

void TnMoxDPRelacFuncInsalubre::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Funcionários Vs Insalubridade";
  SetMsgTreeExibir(false);
}

std::vector<std::string> TnMoxDPRelacFuncInsalubre::GravarSaidas() {
  std::vector<std::string> r;
  if (cdsFuncAdicional) r.push_back(GravarDataSet(*cdsFuncAdicional, "TnMoxDPRelacFuncInsalubre"));
  return r;
}

void TnMoxDPRelacFuncInsalubre::Executar() {
  // The base call stays outside the try, so its errors pass without the prefix that failures of
  // Carregar receive.
  TnDMDovodOroza::Executar();
  try {
    Carregar();
  } catch (const std::exception& e) {
    throw Exception(std::string("Erro ao carregar processo Interno:") + e.what());
  }
}

void TnMoxDPRelacFuncInsalubre::Carregar() {
  // The field names equal the column names of the main query because rows are copied by name;
  // ENDERECOCOMPLETO and TEMPO have no column there and are filled separately.
  if (!cdsFuncAdicional) {
    cdsFuncAdicional = std::make_unique<TnClientDataSet>();
    auto& d = *cdsFuncAdicional;
    d.SetName("FuncAdicional");
    d.AddField("CODIGOEMPRESA", ftInteger);
    d.AddField("CODIGOFUNCCONTR", ftInteger);
    d.AddField("NOMEFUNC", ftString, 200);
    for (const char* c : {"ENDERFUNC", "COMPLENDER", "NUMEROENDER", "BAIRROFUNC", "SIGLAESTADO", "NOMEMUNIC", "CEPFUNC",
                          "DDDFONE", "NUMEROFONE", "DDDCELULAR", "NUMEROCELULAR"})
      d.AddField(c, ftString, 100);
    d.AddField("DATAINICIAL", ftDate);
    d.AddField("PERCINSALUB", ftFloat);
    d.AddField("ENDERECOCOMPLETO", ftString, 255);
    d.AddField("DATAINICIALANTERIOR", ftDate);
    d.AddField("PERCINSALUBANTERIOR", ftFloat);
    d.AddField("TEMPO", ftString, 255);
    d.AddField("CODIGOCARGO", ftInteger);
    d.AddField("NOMECARGO", ftString, 60);
    d.AddField("CODIGOESTAB", ftInteger);
    d.AddField("CLASSIFORGAN", ftString, 20);
    d.AddField("CODIGOSIND", ftInteger);
    d.AddField("CODIGOTIPOCONTR", ftInteger);
    d.CreateDataSet();
  }
  auto& d = *cdsFuncAdicional;
  d.EmptyDataSet();
  // The first and last day of the month, both without a time part: for May 2024, 01/05 and 31/05.
  const TDateTime compet = StartOfTheMonth(Item("pCompet").GetAsDate());
  const TDateTime fim = DateOf(EndOfTheMonth(compet));
  // A blank selection adds nothing; otherwise the condition brings its own AND, as the callers
  // append it straight after another condition.
  auto filtro = [](const char* coluna, const std::string& selecao, int tipo = tiNumeric) {
    const std::string s = Trim(selecao);
    return s.empty() ? std::string() : FilterInterval(coluna, s, tipo, 0, true);
  };
  const std::string empresas =
      EmpresasGrupoCalculo(StrToIntDef(Trim(Param("pCodigoGrupoProc")), 0), Trim(Param("pCodigoEmpresa")), true);
  // These two texts serve both queries, although FC is FUNCADICIONAL in the history query and
  // FUNCCONTRATO in the main one. Both tables have the two columns; the alias must stay FC in
  // both.
  const std::string fEmpresa = filtro("FC.CODIGOEMPRESA", empresas);
  const std::string fContrato = filtro("FC.CODIGOFUNCCONTR", Param("pCodigoFuncContr"));
  // History before the month, newest first within each contract. The walk further down relies on
  // this order.
  auto anteriores = ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.DATAINICIAL, FC.PERCINSALUB FROM FUNCADICIONAL FC WHERE "
      "FC.DATAINICIAL < :COMPET" +
          fEmpresa + fContrato + " ORDER BY 1, 2, 3 DESC, 4",
      Variant::FromDate(compet));
  // Pattern for the date of a contract's latest row in a history table, tied to the outer alias
  // FA. With FUNCLOCAL, DATATRANSF and "<= :FIM" it selects the last transfer up to the end of the
  // month. An extra filter is tested inside, on alias X, and is put in last so that its text goes
  // through no further replacement.
  const std::string ultima = "(SELECT MAX(X.{C}) FROM {T} X WHERE X.CODIGOEMPRESA = FA.CODIGOEMPRESA AND "
                             "X.CODIGOFUNCCONTR = FA.CODIGOFUNCCONTR AND X.{C} {COND}{F})";
  auto ultimaLinha = [&](const char* tabela, const char* coluna, const std::string& cond, const std::string& f) {
    std::string s = StringReplace(ultima, "{T}", tabela);
    s = StringReplace(s, "{C}", coluna);
    s = StringReplace(s, "{COND}", cond);
    return StringReplace(s, "{F}", f);
  };
  // FA is the contract's last row within the month and FASANTERIOR its last row before it. The
  // join keeps only reductions: 40 followed by 20 is listed, 20 followed by 40 is not, and a drop
  // to 0 counts. Location, union and job are inner joins, so a contract lacking one of them is
  // left out; a missing job description or municipality only leaves its name empty. An answer of N
  // removes contracts with a dismissal date, while blank keeps them.
  std::string sql =
      "SELECT FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FP.NOMEFUNC, FL.CODIGOESTAB, FL.CLASSIFORGAN, FS.CODIGOSIND, "
      "FC.CODIGOTIPOCONTR, FP.ENDERECO AS ENDERFUNC, FP.COMPLENDER, FP.NUMEROENDER, FP.BAIRRO AS BAIRROFUNC, "
      "FP.SIGLAESTADO, M.NOMEMUNIC, FP.CEP AS CEPFUNC, FP.DDDFONE, FP.NUMEROFONE, FP.DDDCELULAR, FP.NUMEROCELULAR, "
      "FA.DATAINICIAL, FA.PERCINSALUB, FASANTERIOR.DATAINICIAL AS DATAINICIALANTERIOR, FASANTERIOR.PERCINSALUB AS "
      "PERCINSALUBANTERIOR, FCBO.CODIGOCARGO, CAST(CG.DESCRCARGO AS VARCHAR(60)) AS NOMECARGO FROM FUNCADICIONAL FA "
      "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FA.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FA.CODIGOFUNCCONTR JOIN "
      "FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA JOIN FUNCADICIONAL FASANTERIOR ON "
      "FASANTERIOR.CODIGOEMPRESA = FA.CODIGOEMPRESA AND FASANTERIOR.CODIGOFUNCCONTR = FA.CODIGOFUNCCONTR AND "
      "FASANTERIOR.DATAINICIAL = " +
      ultimaLinha("FUNCADICIONAL", "DATAINICIAL", "< :COMPET", "") +
      " AND FASANTERIOR.PERCINSALUB > FA.PERCINSALUB JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FA.CODIGOEMPRESA AND "
      "FL.CODIGOFUNCCONTR = FA.CODIGOFUNCCONTR AND FL.DATATRANSF = " +
      ultimaLinha("FUNCLOCAL", "DATATRANSF", "<= :FIM",
                  filtro("X.CODIGOESTAB", Param("pCodigoEstab")) +
                      filtro("X.CLASSIFORGAN", Param("pClassifOrgan"), tiString)) +
      " JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = FA.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FA.CODIGOFUNCCONTR AND "
      "FS.DATAINICIAL = " +
      ultimaLinha("FUNCSINDICATO", "DATAINICIAL", "<= :FIM", filtro("X.CODIGOSIND", Param("pCodigoSind"))) +
      " JOIN FUNCCARGO FCBO ON FCBO.CODIGOEMPRESA = FA.CODIGOEMPRESA AND FCBO.CODIGOFUNCCONTR = FA.CODIGOFUNCCONTR AND "
      "FCBO.DATAINICIAL = " +
      ultimaLinha("FUNCCARGO", "DATAINICIAL", "<= :FIM", filtro("X.CODIGOCARGO", Param("pCodigoCargo"))) +
      " LEFT JOIN CARGO CG ON CG.CODIGOCARGO = FCBO.CODIGOCARGO LEFT JOIN MUNICIPIO M ON M.CODIGOMUNIC = "
      "FP.CODIGOMUNIC AND M.SIGLAESTADO = FP.SIGLAESTADO WHERE FA.DATAINICIAL BETWEEN :COMPET AND :FIM AND "
      "FA.DATAINICIAL = " +
      ultimaLinha("FUNCADICIONAL", "DATAINICIAL", "BETWEEN :COMPET AND :FIM", "") + fEmpresa + fContrato +
      " AND FA.PERCINSALUB >= 0" + (Trim(Param("pListarDemitido")) == "N" ? " AND ((FC.DATADEM IS NULL))" : "") +
      filtro("FC.CODIGOTIPOCONTR", Param("pCodigoTipoContr")) +
      (Trim(Param("pOrdenar")) == "3" ? " ORDER BY 1, 3, 2" : " ORDER BY 1, 2, 3");
  // One value for each distinct name, in order of first appearance: the query text mentions
  // :COMPET before :FIM.
  auto dados = ExecutarSQL(sql, VarArrayOf({Variant::FromDate(compet), Variant::FromDate(fim)}));

  auto texto = [&](const char* c) {
    TField* f = dados->FindField(c);
    return !f || f->IsNull() ? std::string() : f->AsString();
  };
  auto nulo = [&](const char* c) {
    TField* f = dados->FindField(c);
    return !f || f->IsNull();
  };
  for (dados->First(); !dados->Eof(); dados->Next()) {
    d.Append();
    for (int i = 0; i < dados->FieldCount(); ++i)
      if (TField* f = d.FindField(dados->Fields(i)->FieldName())) f->SetValue(dados->Fields(i)->AsVariant());
    // The start of the unbroken run of the earlier percentage.
    TDateTime inicioAnterior = dados->FieldByName("DATAINICIALANTERIOR")->AsDateTime();
    // Percentages are compared as whole numbers, so tiny floating-point differences do not end a
    // run.
    const long long anterior = std::llround(dados->FieldByName("PERCINSALUBANTERIOR")->AsFloat());
    const int empresa = dados->FieldByName("CODIGOEMPRESA")->AsInteger();
    const int contrato = dados->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    // Goes back in time through this contract's rows and stops at the first other percentage. With
    // 40 from 2020, 20 from 2021, and 40 from March 2022 and again from March 2023, the run starts
    // in March 2022; the 40 of 2020 is not reached.
    for (anteriores->First(); !anteriores->Eof(); anteriores->Next()) {
      if (anteriores->Fields(0)->AsInteger() != empresa || anteriores->Fields(1)->AsInteger() != contrato) continue;
      if (std::llround(anteriores->Fields(3)->AsFloat()) != anterior) break;
      inicioAnterior = std::min(inicioAnterior, anteriores->Fields(2)->AsDateTime());
    }
    // Replaces the date copied from the query, which is only that of the last earlier row.
    d.FieldByName("DATAINICIALANTERIOR")->SetAsDateTime(inicioAnterior);
    std::string endereco;
    // Without a street nothing else is shown, not even a telephone. Otherwise the filled parts are
    // joined, as in "Rua A, 10, Centro - PR / (41) 3333".
    if (nulo("ENDERFUNC")) {
      endereco = "Endereço não informado!";
    } else {
      endereco = texto("ENDERFUNC");
      for (const char* c : {"NUMEROENDER", "COMPLENDER", "BAIRROFUNC", "CEPFUNC", "NOMEMUNIC"})
        if (!nulo(c)) endereco += ", " + texto(c);
      if (!nulo("SIGLAESTADO")) endereco += " - " + texto("SIGLAESTADO");
      auto fone = [&](const char* ddd, const char* numero) {
        endereco += nulo(ddd) ? " / " + texto(numero) : " / (" + texto(ddd) + ") " + texto(numero);
      };
      // The mobile number is used only when there is no fixed one.
      if (!nulo("NUMEROFONE"))
        fone("DDDFONE", "NUMEROFONE");
      else if (!nulo("NUMEROCELULAR"))
        fone("DDDCELULAR", "NUMEROCELULAR");
      endereco = Trim(endereco);
    }
    d.FieldByName("ENDERECOCOMPLETO")->SetAsString(Copy(endereco, 1, 255));
    // Measured up to the start of the lower percentage, so it needs the run's start found above.
    d.FieldByName("TEMPO")->SetAsString(TempoEntreDatas(inicioAnterior, dados->FieldByName("DATAINICIAL")->AsDateTime()));
    d.Post();
  }
}

PL_REGISTER_CLASS(TnMoxDPRelacFuncInsalubre);

}  // namespace recordsdesk
