/*
 * Turns calculated GPS amounts into debits and, where more was paid than is due, into
 * compensations or undue credits. InserirDebito works only in memory: it sets the due date,
 * deducts what was already paid and stages a row in cdsDebito, cdsCompensacao or cdsCreditoIndev.
 * GravarDebito and GravarCreditoIndev then insert the staged rows with fresh keys, and
 * GravarOutros ties earlier accumulated debits to the one that collects them. GravarOutros reads
 * the keys that GravarDebito writes back, so it must come after it. The paid totals are member
 * fields consumed from one InserirDebito call to the next, which makes the order of those calls
 * matter.
 */
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPS.h"

#include <cmath>
#include <stdexcept>

#include "platform/brand/ControleEstab.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/BaixasAutomaticas.h"
#include "platform/screens/Painel.h"
#include "wagebase/shared-rules/ValorMinimoRecolhimento.h"
#include "wagebase/shared-rules/VencimentoImposto.h"

using namespace pl;

// The key identifies the GPS type in the stored origin: type 9, for example, gives "MOX-GPS(9)".
std::string PegarChaveOrigemGPS(int tipo) {
  // The accounting audits look for the company's and the employees' keys.
  switch (tipo) {
    case 0:
      return "MOX-GPS(EMP)";
    case 1:
      return "MOX-GPS(FUNC)";
    default:
      return "MOX-GPS(" + std::to_string(tipo) + ")";
  }
}

namespace {

// Counts the retries after the first attempt, so InserirComNovaChave tries at most 11 keys.
constexpr int kMaxNovasChaves = 10;

// Each name also becomes the parameter ":p" plus the name, so a column added here needs a matching
// assignment in GravarDebito.
const char* const kColunasDebito[] = {"CHAVEDEBITOGPS",      "CODIGOEMPRESA",       "CODIGOESTAB",
                                      "CODIGOFUNCCONTR",     "CODIGOTERC",          "TIPOGPS",
                                      "CODIGOIMPOSTO",       "VARIACAOIMPOSTO",     "DATALCTOCTR",
                                      "DATAFINAL",           "CLASSIFORGAN",        "CODIGOOUTEMP",
                                      "VALORSEGURADO",       "VALOREMPRESA",        "TERCEIROS",
                                      "VALORTERCEIRO",       "VALORDEDUCAO",        "VALORCOMPENSACAOMOBRA",
                                      "VALORCOMPENSACAO",    "VALORSALCONTRIBFUNC", "VALORSALCONTRIBDIR",
                                      "VALORSALCONTRIBTERC", "VALORREMUNERACAO",    "VALORSALCONTRIB",
                                      "VALORCONTRIB",        "VALORREAL",           "VALORINDEVIDO",
                                      "VALORDEBITO",         "DATAVENCIMENTO",      "OBSERVDEBITO",
                                      "FORMADEBITO",         "SITUACAODEBITO",      "CODIGOTABCTBCTR",
                                      "CHAVEORIGEM",         "CODIGOUSUARIO",       "DATAHORADEBITO",
                                      "PREVVALORMULTA",      "PREVVALORJUROS",      "ORIGEMDADO",
                                      "ISENCAOFILANTROPICA", "VALORINSSCONVENIO"};

// The parameters made from these names are assigned in GravarCreditoIndev; the two lists must
// change together.
const char* const kColunasCredito[] = {"CHAVECREDINDEVGPS", "CODIGOEMPRESA",  "CODIGOESTAB",
                                       "CODIGOFUNCCONTR",   "CODIGOTERC",     "DATALCTOCTR",
                                       "DATAFINAL",         "CODIGOIMPOSTO",  "VARIACAOIMPOSTO",
                                       "VALORCREDITO",      "CHAVEDEBITOGPS", "CHAVEORIGEM"};

// N is deduced from the array, so a list can grow without a count to maintain. Columns A and B of
// table T give "INSERT INTO T (A, B) VALUES (:pA, :pB)".
template <std::size_t N>
std::string TextoInsert(const char* tabela, const char* const (&colunas)[N]) {
  std::string campos, params;
  for (std::size_t i = 0; i < N; ++i) {
    if (i) {
      campos += ", ";
      params += ", ";
    }
    campos += colunas[i];
    params += std::string(":p") + colunas[i];
  }
  return std::string("INSERT INTO ") + tabela + " (" + campos + ") VALUES (" + params + ")";
}

// Chooses between two treatments in InserirDebito. For these types no undue value is looked up,
// the paid totals are cleared after one deduction, and an overpayment becomes a compensation
// instead of an undue credit.
bool TipoGPSProprio(int tipo) {
  return tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 9 || tipo == 10 || tipo == 11;
}

// Integer codes: null when null, not an integer or below 1.
void CodigoOuNulo(TParam& p, const TField* f) {
  // The text is parsed rather than read as an integer, so unparsable content falls to 0 and is
  // stored as null like a missing code.
  const int v = (!f || f->IsNull()) ? 0 : StrToIntDef(f->AsString(), 0);
  if (v >= 1) {
    p.SetAsInteger(v);
  } else {
    // The type is set along with the null so that the parameter still tells the database which
    // kind of value it stands for.
    p.SetDataType(ftInteger);
    p.Clear();
  }
}

void TextoOuNulo(TParam& p, const std::string& v) {
  // Trimming serves only the test: a text of blanks becomes null, while other text is stored with
  // its spaces.
  if (Trim(v).empty()) {
    p.SetDataType(ftString);
    p.Clear();
  } else {
    p.SetAsString(v);
  }
}

double Valor(const TnClientDataSet& d, const char* campo) {
  // Rounds again when writing, so the stored amounts have two places whatever the dataset field
  // holds.
  return RoundValor(d.FieldByName(campo)->AsFloat(), 2);
}

bool Iguais(double a, double b) { return std::fabs(a - b) < 0.005; }

}  // namespace

TnMoxDPGerarDebitoGPS::TnMoxDPGerarDebitoGPS() = default;
TnMoxDPGerarDebitoGPS::~TnMoxDPGerarDebitoGPS() = default;

void TnMoxDPGerarDebitoGPS::DataModuleCreate() {
  // The base goes first because cdsDebito is dereferenced below.
  TnMoxDPGerarDebito::DataModuleCreate();
  FCodigoTabFeriado = 0;
  FDataFinal = 0;
  FOldCodigoImposto = 0;
  FOldVariacaoImposto = 0;
  // Zero marks the cached due date as empty, which makes the first InserirDebito calculate it.
  FDataVencimento = 0;
  FOldChaveDebito = 0;
  SetControlarPagoDebito(true);

  TnClientDataSet& d = *cdsDebito;
  for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "CodigoTerc"})
    d.AddField(c, ftInteger);
  d.AddField("TipoGPS", ftSmallint);
  d.AddField("CodigoImposto", ftInteger);
  d.AddField("VariacaoImposto", ftInteger);
  d.AddField("DataLctoCtr", ftDate);
  d.AddField("DataFinal", ftDate);
  d.AddField("ClassifOrgan", ftString, 30);
  d.AddField("CodigoOutEmp", ftInteger);
  d.AddField("ValorSegurado", ftFMTBcd);
  d.AddField("ValorEmpresa", ftFMTBcd);
  d.AddField("Terceiros", ftSmallint);
  for (const char* c :
       {"ValorTerceiro", "ValorDeducao", "ValorCompensacaoMObra", "ValorCompensacao", "ValorSalContribFunc",
        "ValorSalContribDir", "ValorSalContribTerc", "ValorRemuneracao", "ValorSalContrib", "ValorContrib",
        "ValorReal", "ValorIndevido", "ValorDebito"})
    d.AddField(c, ftFMTBcd);
  d.AddField("DataVencimento", ftDate);
  d.AddField("ObservDebito", ftString, 200);
  d.AddField("FormaDebito", ftInteger);
  d.AddField("SituacaoDebito", ftSmallint);
  d.AddField("CodigoTabCtbCtr", ftInteger);
  d.AddField("ChaveOrigem", ftString, 60);
  d.AddField("CodigoUsuario", ftInteger);
  d.AddField("DataHoraDebito", ftDateTime);
  // Stays null while the row is only staged; GravarDebito fills it once the insert has succeeded.
  d.AddField("ChaveDebitoGPS", ftInteger);
  d.AddField("IsencaoFilantropica", ftFloat);
  d.AddField("ValorInssConvenio", ftFMTBcd);
  d.CreateDataSet();

  // The undue credits of a GPS debit also name the contract and third party.
  cdsCreditoIndev = std::make_unique<TnClientDataSet>("cdsCreditoIndev");
  TnClientDataSet& c = *cdsCreditoIndev;
  c.AddField("CodigoEmpresa", ftInteger);
  // Filled by GravarCreditoIndev after the insert, not when the credit is staged.
  c.AddField("ChaveCreditoIndev", ftInteger);
  c.AddField("CodigoEstab", ftInteger);
  c.AddField("CodigoFuncContr", ftInteger);
  c.AddField("CodigoTerc", ftInteger);
  c.AddField("DataLctoCtr", ftDate);
  c.AddField("DataFinal", ftDate);
  c.AddField("CodigoImposto", ftInteger);
  c.AddField("VariacaoImposto", ftInteger);
  c.AddField("ValorCredito", ftFMTBcd);
  c.AddField("ChaveOrigem", ftString, 60);
  c.CreateDataSet();

  // Holds the overpayments that InserirDebito turns into compensations. AntesGeracao empties it,
  // and Executar looks at it after the run to decide on its message.
  cdsCompensacao = std::make_unique<TnClientDataSet>("cdsCompensacao");
  TnClientDataSet& k = *cdsCompensacao;
  k.AddField("CodigoEmpresa", ftInteger);
  k.AddField("CodigoINSSComp", ftInteger);
  k.AddField("TipoOrigemComp", ftSmallint);
  k.AddField("CodigoEstab", ftInteger);
  k.AddField("ClassifOrgan", ftString, 30);
  k.AddField("CodigoOutEmp", ftInteger);
  k.AddField("NotaFiscal", ftString, 20);
  k.AddField("Serie", ftString, 10);
  k.AddField("Datarcto", ftDate);
  k.AddField("ChavelctoFisSai", ftInteger);
  k.AddField("Compet", ftDate);
  k.AddField("ValorOrig", ftFMTBcd);
  k.AddField("OBS", ftString, 200);
  k.AddField("CompetIniSefip", ftDate);
  k.AddField("CompetFimSefip", ftDate);
  k.AddField("PercCompens", ftFloat);
  k.AddField("FormaCorrecao", ftSmallint);
  k.AddField("CompensRealiz", ftString, 1);
  k.AddField("CodigoTabctbComp", ftInteger);
  k.AddField("ChaveOrigem", ftString, 60);
  k.AddField("OrigemDado", ftSmallint);
  k.AddField("CompetCorrecao", ftDate);
  k.CreateDataSet();

  // Gets neither fields nor CreateDataSet here, which is why AntesGeracao checks that it is active
  // before emptying it.
  cdsTotal = std::make_unique<TnClientDataSet>("cdsTotal");
}

void TnMoxDPGerarDebitoGPS::Executar() {
  // The generation has to finish first: the check below looks for compensation rows staged during
  // it.
  TnMoxDPGerarDebito::Executar();
  if (cdsCompensacao && cdsCompensacao->Active() && !cdsCompensacao->IsEmpty())
    MsgTree(5,
            "Compensação gerada, período: " + FormatDateTime("dd/mm/yyyy", FDataIni) + " - " +
                FormatDateTime("dd/mm/yyyy", FDataFim),
            GetEmpItem());
}

void TnMoxDPGerarDebitoGPS::AntesGeracao() {
  TnMoxDPGerarDebito::AntesGeracao();
  // Looks a parameter up without requiring it. When it is absent the pointer is null and the
  // matching field keeps its present value.
  auto texto = [&](const char* alias) -> const TnpqParamItem* { return npqDovodOroza->ParamUnCheck(alias); };
  if (const auto* i = texto("pCodigoTerc")) FCodigoTerc = StrToIntDef(Trim(i->GetAsString()), 0);
  if (const auto* i = texto("pCodigoFuncContr")) FCodigoFuncContr = StrToIntDef(Trim(i->GetAsString()), 0);
  // Kept as text because it may name several types; InserirDebito searches it for the digit 9.
  if (const auto* i = texto("pTipoGPS1")) FTipoGPS = Trim(i->GetAsString());
  // Rows left by an earlier run on the same object would otherwise be mixed with those of the new
  // one.
  if (cdsTotal && cdsTotal->Active()) cdsTotal->EmptyDataSet();
  if (cdsCompensacao && cdsCompensacao->Active()) cdsCompensacao->EmptyDataSet();
}

void TnMoxDPGerarDebitoGPS::PrepararSQLDebito() {
  // Called before the assignments below so that the GPS statements are the ones in place when the
  // base is done.
  TnMoxDPGerarDebito::PrepararSQLDebito();
  sqlInsertDebito =
      std::make_unique<TnDMClientDataSet>(TextoInsert("DEBITOGPS", kColunasDebito), nDMConexao());
  sqlInsertCreditoIndev =
      std::make_unique<TnDMClientDataSet>(TextoInsert("CREDITOINDEVGPS", kColunasCredito), nDMConexao());
}

double TnMoxDPGerarDebitoGPS::PegarValorIndevido(int, int, int, int, int, int, TDateTime) {
  throw Exception("TnMoxDPGerarDebitoGPS.PegarValorIndevido: não disponível ainda");
}

// Stages the outcome of one calculated debit. The amounts are local copies reduced step by step,
// while the paid totals and the cached due date are members that carry over to the next call. A
// call can end without a debit row: when the period is already settled, when a zero amount has
// type 5 to 8, or when the result is an overpayment.
void TnMoxDPGerarDebitoGPS::InserirDebito(
    int ACodigoEmpresa, int ACodigoEstab, int ACodigoFuncContr, int ACodigoTerc, int ATipoGPS,
    int ACodigoImposto, int AVariacaoImposto, TDateTime ADataInicial, TDateTime ADataFinal,
    const std::string& AClassifOrgan, int ACodigoOutEmp, double AValorSegurado, double AValorEmpresa,
    int ATerceiros, double AValorTerceiro, double AValorDeducao, double AValorCompensacaoMObra,
    double AValorCompensacao, double AValorSalContribFunc, double AValorSalContribDir,
    double AValorSalContribTerc, double AValorRemuneracao, double AValorSalContrib, double AValorContrib,
    double AValorReal, double AIsencaoFilantrocipa, double AValorInssConvenio,
    const std::string& AObservDebito, int AFormaDebito, int ACodigoTabCtbCtr) {
  // Tests for the character anywhere in the list, so "1,9" makes the whole run complementary. Such
  // a run takes FDataVencimentoCompl as its due date and skips the adjustments below.
  const bool complementar = FTipoGPS.find('9') != std::string::npos;
  // 1. Due date.
  const int tabFeriado =
      VarToIntDef(ControleEstab()->Valor(ACodigoEmpresa, ACodigoEstab, "CodigoTabFeriado"), 0);
  // The due date is cached because consecutive debits often share it. It is worked out again when
  // the holiday table, the tax, its variation or the start date changes; FDataFinal holds the
  // start date of the debit that filled the cache.
  if (FDataVencimento == 0 || tabFeriado != FCodigoTabFeriado || ADataInicial != FDataFinal ||
      ACodigoImposto != FOldCodigoImposto || AVariacaoImposto != FOldVariacaoImposto) {
    FDataVencimento = complementar ? FDataVencimentoCompl
                                   : CalcularDataVencimento(tabFeriado, ACodigoImposto, AVariacaoImposto,
                                                            ADataFinal, false, 1);
    FCodigoTabFeriado = tabFeriado;
    FDataFinal = ADataInicial;
    FOldCodigoImposto = ACodigoImposto;
    FOldVariacaoImposto = AVariacaoImposto;
  }
  // A copy, so that the adjustments made for this debit do not alter the cached date used by the
  // next one.
  TDateTime dataVencimento = FDataVencimento;
  if (!complementar)
    dataVencimento =
        VerificarDataVencimento(dataVencimento, ADataFinal, ACodigoImposto, AVariacaoImposto, tabFeriado, 0);
  // The 13th salary's GPS is due on 20 December of its year, on a banking day.
  if (!complementar && ATipoGPS == 2) dataVencimento = VencimentoLegalImposto(20, ADataInicial, true, tabFeriado);

  // 2. Undue value.
  double valorIndevido = 0;
  // Two amounts are followed from here: AValorReal is what ends up in ValorReal, and valorDebito
  // is what decides between settled, debit and overpayment.
  double valorDebito = AValorReal;
  if (!TipoGPSProprio(ATipoGPS)) {
    valorIndevido = PegarValorIndevido(ACodigoEmpresa, ACodigoEstab, ACodigoFuncContr, ACodigoTerc,
                                       ACodigoImposto, AVariacaoImposto, ADataInicial);
    valorDebito = AValorReal - valorIndevido;
  }

  // 3. Assessment period.
  const Variant periodo =
      nDMSQLDataSet().PegarValorCampo("IMPOSTO", "PERIODOAPURACAO",
                                      "CODIGOIMPOSTO = " + InteiroParaSQL(ACodigoImposto) +
                                          " AND VARIACAOIMPOSTO = " + InteiroParaSQL(AVariacaoImposto));
  // A tax without an assessment period stops the generation here, before step 4 has consumed any
  // paid amount.
  if (periodo.IsNull() || periodo.IsClear())
    throw Exception("Período de Apuração ou Imposto não configurado. Imposto: " +
                    std::to_string(ACodigoImposto) + " - Variação: " + std::to_string(AVariacaoImposto));
  const int periodoApuracao = VarToIntDef(periodo, 0);

  // 4. What the period already paid.
  if (cdsPagoDebito && cdsPagoDebito->Active()) {
    // With cdsPagoDebito active, the payment is matched to this tax, variation and other-company
    // code; otherwise the totals of the members are deducted as a whole.
    TnClientDataSet& p = *cdsPagoDebito;
    // FindKey searches by the current index, so these three fields must be the index in this
    // order. It is set only when different, to avoid rebuilding it for each debit.
    if (p.GetIndexFieldNames() != "CODIGOIMPOSTO;VARIACAOIMPOSTO;CODIGOOUTEMP")
      p.SetIndexFieldNames("CODIGOIMPOSTO;VARIACAOIMPOSTO;CODIGOOUTEMP");
    // A code of 0 means no other company and is searched as null, the way the paid rows hold it.
    if (p.FindKey({ACodigoImposto, AVariacaoImposto,
                   ACodigoOutEmp == 0 ? Variant::Null() : Variant(ACodigoOutEmp)})) {
      // Columns are read by position, so the query behind cdsPagoDebito must keep their order: 3
      // is the paid debit, 4 to 9 are its parts from ValorSegurado to ValorCompensacao, and 10, 11
      // and 12 are ValorSalContribFunc, ValorSalContribTerc and ValorSalContribDir.
      auto col = [&](int i) { return p.Fields(i)->AsFloat(); };
      const double pagoDebito = col(3);
      // The matched payment also leaves the running totals, so what remains in them belongs to
      // other keys. FValorPagoDebito is read again in step 6.
      FValorSeguradoPagoDebito -= col(4);
      FValorEmpresaPagoDebito -= col(5);
      FValorTerceiroPagoDebito -= col(6);
      FValorDeducaoPagoDebito -= col(7);
      FValorCompensacaoMObraPagoDebito -= col(8);
      FValorCompensacao -= col(9);
      FValorSalContribFuncPagoDebito -= col(10);
      FValorSalContribTercPagoDebito -= col(11);
      FValorSalContribDirPagoDebito -= col(12);
      FValorPagoDebito -= pagoDebito;
      // Compared before the deduction. With 1000 due and 400 paid, the debit is not settled and
      // both AValorReal and valorDebito drop to 600; with 1000 paid, it is settled and the amounts
      // are left alone.
      const bool quitado = Iguais(AValorReal, pagoDebito);
      if (!quitado) {
        AValorReal -= pagoDebito;
        AValorSegurado -= col(4);
        AValorEmpresa -= col(5);
        AValorTerceiro -= col(6);
        AValorDeducao -= col(7);
        AValorCompensacaoMObra -= col(8);
        AValorCompensacao -= col(9);
        AValorSalContribFunc -= col(10);
        AValorSalContribTerc -= col(11);
        AValorSalContribDir -= col(12);
        valorDebito -= pagoDebito;
      }
      // The paid row is used up: a second debit of the key is not reduced again.
      p.Edit();
      for (int i = 2; i <= 12; ++i) p.Fields(i)->SetAsFloat(0);
      p.Post();
      // Returns only after the row has been zeroed and the totals reduced, so a settled debit uses
      // up its payment too.
      if (quitado) return;
    }
  } else {
    // The parts are reduced first, while valorDebito is left untouched for the comparison that
    // follows.
    AValorReal -= FValorPagoDebito;
    AValorSegurado -= FValorSeguradoPagoDebito;
    AValorEmpresa -= FValorEmpresaPagoDebito;
    AValorTerceiro -= FValorTerceiroPagoDebito;
    AValorDeducao -= FValorDeducaoPagoDebito;
    AValorCompensacaoMObra -= FValorCompensacaoMObraPagoDebito;
    AValorCompensacao -= FValorCompensacao;
    AValorSalContribFunc -= FValorSalContribFuncPagoDebito;
    AValorSalContribTerc -= FValorSalContribTercPagoDebito;
    AValorSalContribDir -= FValorSalContribDirPagoDebito;
    // The paid total must be positive, so a zero debit with nothing paid is not taken for a
    // settled one and goes on to be recorded.
    const bool quitado = Iguais(valorDebito, FValorPagoDebito) && FValorPagoDebito > 0;
    if (!quitado) valorDebito -= FValorPagoDebito;
    // For the other types the totals stay in place and are deducted again in the next call.
    if (TipoGPSProprio(ATipoGPS)) {
      FValorSeguradoPagoDebito = FValorEmpresaPagoDebito = FValorTerceiroPagoDebito =
          FValorDeducaoPagoDebito = 0;
      FValorCompensacaoMObraPagoDebito = FValorCompensacao = FValorSalContribFuncPagoDebito = 0;
      FValorSalContribTercPagoDebito = FValorSalContribDirPagoDebito = 0;
      FValorPagoDebito = 0;  // deducted once
    }
    // Comes after the reset above, so that a payment which settled this debit is not deducted from
    // the next one.
    if (quitado) return;
  }
  // Rounded before the sign and the minimum are tested: a residue such as -0.001 would otherwise
  // be handled as an overpayment.
  valorDebito = RoundValor(valorDebito, 2);

  // 5. Debit form.
  const int mes = MonthOf(FDataIni != 0 ? FDataIni : ADataInicial);
  // Form 1 marks a debit that is not collected by itself; GravarOutros can later tie it to a debit
  // of form 2. The minimum in force is the one for the debit's final date.
  if (valorDebito < PegarValorMinimoRecolhimento(ADataFinal)) AFormaDebito = 1;
  // With assessment period 6, only months divisible by 3 keep the form received: month 5 leaves 5
  // % 3 = 2 and is forced to form 1, month 6 leaves 0 and is not.
  if (periodoApuracao == 6 && mes % 3 != 0) AFormaDebito = 1;

  // 6. Recording.
  if (valorDebito >= 0 || FValorPagoDebito <= 0) {
    // A negative amount gets here only when FValorPagoDebito has nothing left; it is then recorded
    // as zero, not as a credit.
    if (AValorReal < 0) AValorReal = 0;
    if (valorDebito < 0) valorDebito = 0;
    // Types 5 to 8 leave no row for a zero amount, whereas the other types record a debit of zero.
    if (ATipoGPS >= 5 && ATipoGPS <= 8 && valorDebito == 0) return;
    TnClientDataSet& d = *cdsDebito;
    d.Append();
    d.FieldByName("CodigoEmpresa")->SetAsInteger(ACodigoEmpresa);
    d.FieldByName("CodigoEstab")->SetAsInteger(ACodigoEstab);
    d.FieldByName("CodigoFuncContr")->SetAsInteger(ACodigoFuncContr);
    d.FieldByName("CodigoTerc")->SetAsInteger(ACodigoTerc);
    d.FieldByName("TipoGPS")->SetAsInteger(ATipoGPS);
    d.FieldByName("CodigoImposto")->SetAsInteger(ACodigoImposto);
    d.FieldByName("VariacaoImposto")->SetAsInteger(AVariacaoImposto);
    d.FieldByName("DataLctoCtr")->SetAsDateTime(DateOf(ADataInicial));
    d.FieldByName("DataFinal")->SetAsDateTime(DateOf(ADataFinal));
    d.FieldByName("ClassifOrgan")->SetAsString(AClassifOrgan);
    d.FieldByName("CodigoOutEmp")->SetAsInteger(ACodigoOutEmp);
    d.FieldByName("ValorSegurado")->SetAsFloat(RoundValor(AValorSegurado, 2));
    d.FieldByName("ValorEmpresa")->SetAsFloat(RoundValor(AValorEmpresa, 2));
    d.FieldByName("Terceiros")->SetAsInteger(ATerceiros);
    d.FieldByName("ValorTerceiro")->SetAsFloat(RoundValor(AValorTerceiro, 2));
    d.FieldByName("ValorDeducao")->SetAsFloat(RoundValor(AValorDeducao, 2));
    d.FieldByName("ValorCompensacaoMObra")->SetAsFloat(RoundValor(AValorCompensacaoMObra, 2));
    d.FieldByName("ValorCompensacao")->SetAsFloat(RoundValor(AValorCompensacao, 2));
    d.FieldByName("ValorSalContribFunc")->SetAsFloat(RoundValor(AValorSalContribFunc, 2));
    d.FieldByName("ValorSalContribDir")->SetAsFloat(RoundValor(AValorSalContribDir, 2));
    d.FieldByName("ValorSalContribTerc")->SetAsFloat(RoundValor(AValorSalContribTerc, 2));
    d.FieldByName("ValorRemuneracao")->SetAsFloat(RoundValor(AValorRemuneracao, 2));
    d.FieldByName("ValorSalContrib")->SetAsFloat(RoundValor(AValorSalContrib, 2));
    d.FieldByName("ValorContrib")->SetAsFloat(RoundValor(AValorContrib, 2));
    d.FieldByName("ValorReal")->SetAsFloat(RoundValor(AValorReal, 2));
    d.FieldByName("ValorIndevido")->SetAsFloat(RoundValor(valorIndevido, 2));
    // Already rounded in step 4, before the form was decided, so the stored value is the one that
    // was compared with the minimum.
    d.FieldByName("ValorDebito")->SetAsFloat(valorDebito);
    d.FieldByName("DataVencimento")->SetAsDateTime(dataVencimento);
    d.FieldByName("ObservDebito")->SetAsString(AObservDebito);
    d.FieldByName("FormaDebito")->SetAsInteger(AFormaDebito);
    d.FieldByName("SituacaoDebito")->SetAsInteger(1);
    // Left null when there is no table code; GravarDebito stores that as null.
    if (ACodigoTabCtbCtr >= 1) d.FieldByName("CodigoTabCtbCtr")->SetAsInteger(ACodigoTabCtbCtr);
    d.FieldByName("ChaveOrigem")->SetAsString(GetChaveOrigemCtr());
    d.FieldByName("CodigoUsuario")->SetAsInteger(nDMConexao() ? nDMConexao()->CodigoUsuario() : 0);
    d.FieldByName("DataHoraDebito")->SetAsDateTime(Now());
    d.FieldByName("IsencaoFilantropica")->SetAsFloat(AIsencaoFilantrocipa);
    d.FieldByName("ValorInssConvenio")->SetAsFloat(RoundValor(AValorInssConvenio, 2));
    d.Post();
    return;
  }

  // 7. Overpayment.
  const std::string inicio = FormatDateTime("dd/mm/yyyy", ADataInicial);
  if (TipoGPSProprio(ATipoGPS)) {
    // Any compensation already stored for this company, establishment and competence prevents a
    // new one, so repeating the generation does not stage it twice. The column read serves only to
    // show that a row exists.
    const Variant existe = nDMSQLDataSet().PegarValorCampo(
        "INSSCOMP", "CODIGOESTAB",
        " CodigoEmpresa   = " + InteiroParaSQL(ACodigoEmpresa) +
            " and CodigoEstab = " + InteiroParaSQL(ACodigoEstab) +
            " and Compet      = " + ValorParaSQL(Variant::FromDate(DateOf(ADataInicial)), kTipoCampoData));
    if (!existe.IsNull() && !existe.IsClear()) return;
    TnClientDataSet& k = *cdsCompensacao;
    k.Append();
    k.FieldByName("CodigoEmpresa")->SetAsInteger(ACodigoEmpresa);
    k.FieldByName("CodigoEstab")->SetAsInteger(ACodigoEstab);
    if (!Trim(AClassifOrgan).empty()) k.FieldByName("ClassifOrgan")->SetAsString(AClassifOrgan);
    if (ACodigoOutEmp != 0) k.FieldByName("CodigoOutEmp")->SetAsInteger(ACodigoOutEmp);
    k.FieldByName("TipoOrigemComp")->SetAsInteger(1);
    k.FieldByName("Compet")->SetAsDateTime(DateOf(ADataInicial));
    k.FieldByName("CompetCorrecao")->SetAsDateTime(DateOf(ADataInicial));
    // valorDebito is negative here, so the sign is turned: -200 is staged as a compensation of
    // 200.
    k.FieldByName("ValorOrig")->SetAsFloat(-valorDebito);
    k.FieldByName("OBS")->SetAsString("Valor pago a maior " + inicio);
    k.FieldByName("CompetIniSefip")->SetAsDateTime(DateOf(ADataInicial));
    k.FieldByName("CompetFimSefip")->SetAsDateTime(DateOf(ADataInicial));
    k.FieldByName("PercCompens")->SetAsFloat(100);
    k.FieldByName("FormaCorrecao")->SetAsInteger(2);
    k.FieldByName("CompensRealiz")->SetAsString("0");
    // Composed of company, establishment, start date and GPS type, in contrast to the debits,
    // which carry the frame's origin key.
    k.FieldByName("ChaveOrigem")
        ->SetAsString(std::to_string(ACodigoEmpresa) + "|" + std::to_string(ACodigoEstab) + "|" + inicio +
                      "|" + std::to_string(ATipoGPS));
    k.Post();
    return;
  }
  // Credits stored earlier under the same tax, date and origin are subtracted, so only the
  // difference is staged: an overpayment of 200 with 150 already credited gives 50.
  auto creditado = ExecutarSQL(
      "SELECT COALESCE(SUM(VALORCREDITO), 0) FROM CREDITOINDEVGPS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOESTAB = :CODIGOESTAB AND DATALCTOCTR = :DATALCTOCTR AND CODIGOIMPOSTO = :CODIGOIMPOSTO AND "
      "VARIACAOIMPOSTO = :VARIACAOIMPOSTO AND CHAVEORIGEM = :CHAVEORIGEM",
      VarArrayOf({ACodigoEmpresa, ACodigoEstab, Variant::FromDate(DateOf(ADataInicial)), ACodigoImposto,
                  AVariacaoImposto, GetChaveOrigemCtr()}));
  const double credito =
      RoundValor(-valorDebito - (creditado->IsEmpty() ? 0 : creditado->Fields(0)->AsFloat()), 2);
  // Nothing new to credit: the stored credits already match the overpayment.
  if (credito == 0) return;
  TnClientDataSet& c = *cdsCreditoIndev;
  c.Append();
  c.FieldByName("CodigoEmpresa")->SetAsInteger(ACodigoEmpresa);
  c.FieldByName("CodigoEstab")->SetAsInteger(ACodigoEstab);
  c.FieldByName("CodigoFuncContr")->SetAsInteger(ACodigoFuncContr);
  c.FieldByName("CodigoTerc")->SetAsInteger(ACodigoTerc);
  c.FieldByName("DataLctoCtr")->SetAsDateTime(DateOf(ADataInicial));
  c.FieldByName("DataFinal")->SetAsDateTime(DateOf(ADataFinal));
  c.FieldByName("CodigoImposto")->SetAsInteger(ACodigoImposto);
  c.FieldByName("VariacaoImposto")->SetAsInteger(AVariacaoImposto);
  c.FieldByName("ValorCredito")->SetAsFloat(credito);
  c.FieldByName("ChaveOrigem")->SetAsString(GetChaveOrigemCtr());
  c.Post();
}

// Runs an insert with a proposed key and moves to the next number while the key is taken, since a
// number read beforehand may be in use by the time of the insert. Returns the key that was
// accepted, which callers must use instead of the one they proposed. If 50 and 51 are taken, a
// start at 50 returns 52.
template <class F>
int TnMoxDPGerarDebitoGPS::InserirComNovaChave(int chave, F&& executar) {
  // The loop has no condition of its own: it ends by returning the key or by rethrowing.
  for (int novas = 0;; ++novas) {
    try {
      // A failed insert must not undo the run's earlier rows.
      TSavePoint savePoint;
      executar(chave);
      // Reached only when the insert succeeded. On an exception the save point goes out of scope
      // before the handler runs, so the next attempt opens a new one.
      savePoint.Liberar();
      return chave;
    } catch (const std::exception& e) {
      // Only a key violation is worth another number; a different error, or a violation after the
      // tenth retry, goes to the caller unchanged.
      if (ErroBanco(e) != neKeyViolation || novas >= kMaxNovasChaves) throw;
      ++chave;
    }
  }
}

void TnMoxDPGerarDebitoGPS::GravarDebito() {
  TnMoxDPGerarDebito::GravarDebito();
  TnClientDataSet& d = *cdsDebito;
  for (d.First(); !d.Eof(); d.Next()) {
    // The same parameter set serves the whole loop. Each column has to be assigned or cleared for
    // each row, or a value of the previous debit would be stored again.
    TParams& p = sqlInsertDebito->Params();
    CodigoOuNulo(p.ParamByName("pCODIGOEMPRESA"), d.FieldByName("CodigoEmpresa"));
    CodigoOuNulo(p.ParamByName("pCODIGOESTAB"), d.FieldByName("CodigoEstab"));
    CodigoOuNulo(p.ParamByName("pCODIGOFUNCCONTR"), d.FieldByName("CodigoFuncContr"));
    CodigoOuNulo(p.ParamByName("pCODIGOTERC"), d.FieldByName("CodigoTerc"));
    CodigoOuNulo(p.ParamByName("pCODIGOOUTEMP"), d.FieldByName("CodigoOutEmp"));
    // Passes through the same rule as the codes, so a Terceiros of 0 is stored as null.
    CodigoOuNulo(p.ParamByName("pTERCEIROS"), d.FieldByName("Terceiros"));
    CodigoOuNulo(p.ParamByName("pCODIGOTABCTBCTR"), d.FieldByName("CodigoTabCtbCtr"));
    p.ParamByName("pTIPOGPS").SetAsInteger(d.FieldByName("TipoGPS")->AsInteger());
    p.ParamByName("pCODIGOIMPOSTO").SetAsInteger(d.FieldByName("CodigoImposto")->AsInteger());
    p.ParamByName("pVARIACAOIMPOSTO").SetAsInteger(d.FieldByName("VariacaoImposto")->AsInteger());
    p.ParamByName("pDATALCTOCTR").SetAsDate(d.FieldByName("DataLctoCtr")->AsDateTime());
    p.ParamByName("pDATAFINAL").SetAsDate(d.FieldByName("DataFinal")->AsDateTime());
    TextoOuNulo(p.ParamByName("pCLASSIFORGAN"), d.FieldByName("ClassifOrgan")->AsString());
    // The parameter name is derived from the field name: "ValorReal" is written to "pVALORREAL". A
    // field added to this list needs its upper-case column in kColunasDebito.
    for (const char* c : {"ValorSegurado", "ValorEmpresa", "ValorTerceiro", "ValorDeducao",
                          "ValorCompensacaoMObra", "ValorCompensacao", "ValorSalContribFunc",
                          "ValorSalContribDir", "ValorSalContribTerc", "ValorRemuneracao", "ValorSalContrib",
                          "ValorContrib", "ValorReal", "ValorIndevido", "ValorDebito", "ValorInssConvenio"})
      p.ParamByName("p" + UpperCase(c)).SetAsFloat(Valor(d, c));
    const TDateTime vencimento = d.FieldByName("DataVencimento")->AsDateTime();
    // A date of 0 means no due date and is stored as null instead of as the calendar's zero day.
    if (vencimento == 0) {
      p.ParamByName("pDATAVENCIMENTO").SetDataType(ftDate);
      p.ParamByName("pDATAVENCIMENTO").Clear();
    } else {
      p.ParamByName("pDATAVENCIMENTO").SetAsDate(vencimento);
    }
    TextoOuNulo(p.ParamByName("pOBSERVDEBITO"), d.FieldByName("ObservDebito")->AsString());
    p.ParamByName("pFORMADEBITO").SetAsInteger(d.FieldByName("FormaDebito")->AsInteger());
    p.ParamByName("pSITUACAODEBITO").SetAsInteger(d.FieldByName("SituacaoDebito")->AsInteger());
    // Taken from the frame again, not from the staged row. GravarOutros filters on this same key,
    // so the two must agree.
    p.ParamByName("pCHAVEORIGEM").SetAsString(GetChaveOrigemCtr());
    p.ParamByName("pCODIGOUSUARIO").SetAsInteger(nDMConexao() ? nDMConexao()->CodigoUsuario() : 0);
    p.ParamByName("pDATAHORADEBITO").SetAsDateTime(d.FieldByName("DataHoraDebito")->AsDateTime());
    p.ParamByName("pPREVVALORMULTA").SetAsFloat(0);
    p.ParamByName("pPREVVALORJUROS").SetAsFloat(0);
    p.ParamByName("pORIGEMDADO").SetAsInteger(1);
    p.ParamByName("pISENCAOFILANTROPICA").SetAsFloat(d.FieldByName("IsencaoFilantropica")->AsFloat());
    // Asked for inside the loop, after the previous row was inserted, so that the proposal takes
    // that row into account.
    const int primeira = nDMSQLDataSet().PegarProximoCodigoInt("DEBITOGPS", "CHAVEDEBITOGPS", "", 0, 1);
    // The lambda changes only the key parameter; a retry therefore sends the same row under
    // another number.
    FOldChaveDebito = InserirComNovaChave(primeira, [&](int chave) {
      p.ParamByName("pCHAVEDEBITOGPS").SetAsInteger(chave);
      ExecutarInsertDebito();
    });
    // GravarOutros reads the key from the staged row, so it is written back here.
    d.Edit();
    d.FieldByName("ChaveDebitoGPS")->SetAsInteger(FOldChaveDebito);
    d.Post();
    // Runs after the insert, when FOldChaveDebito already holds the key of this debit.
    if (d.FieldByName("ValorIndevido")->AsFloat() > 0) AtualizarCreditoIndev();
    RegistrarBaixaAutomatica(
        d.FieldByName("CodigoEmpresa")->AsInteger(), d.FieldByName("CodigoEstab")->AsInteger(),
        d.FieldByName("CodigoImposto")->AsInteger(), d.FieldByName("VariacaoImposto")->AsInteger(),
        vencimento, d.FieldByName("DataLctoCtr")->AsDateTime(), d.FieldByName("DataFinal")->AsDateTime());
  }
}

void TnMoxDPGerarDebitoGPS::RegistrarBaixaAutomatica(int codigoEmpresa, int codigoEstab, int codigoImposto,
                                                     int variacaoImposto, TDateTime vencimento,
                                                     TDateTime inicio, TDateTime fim) {
  // The filter is filled by position and takes start, end and then due date, while this method
  // receives the due date first. The three share one type, so the compiler would not notice a
  // swap.
  AddFiltroOcorrenciaVask(TFiltroBaixaAutomatica{"", codigoEmpresa, codigoEstab, codigoImposto,
                                                 variacaoImposto, inicio, fim, vencimento},
                          "");
}

void TnMoxDPGerarDebitoGPS::ExecutarInsertCreditoIndev() { sqlInsertCreditoIndev->Execute(); }

void TnMoxDPGerarDebitoGPS::GravarCreditoIndev() {
  TnMoxDPGerarDebito::GravarCreditoIndev();
  TnClientDataSet& c = *cdsCreditoIndev;
  for (c.First(); !c.Eof(); c.Next()) {
    TParams& p = sqlInsertCreditoIndev->Params();
    // Company and establishment are written as they are; only the contract and third-party codes
    // below turn into null when under 1.
    p.ParamByName("pCODIGOEMPRESA").SetAsInteger(c.FieldByName("CodigoEmpresa")->AsInteger());
    p.ParamByName("pCODIGOESTAB").SetAsInteger(c.FieldByName("CodigoEstab")->AsInteger());
    CodigoOuNulo(p.ParamByName("pCODIGOFUNCCONTR"), c.FieldByName("CodigoFuncContr"));
    CodigoOuNulo(p.ParamByName("pCODIGOTERC"), c.FieldByName("CodigoTerc"));
    p.ParamByName("pDATALCTOCTR").SetAsDate(c.FieldByName("DataLctoCtr")->AsDateTime());
    p.ParamByName("pDATAFINAL").SetAsDate(c.FieldByName("DataFinal")->AsDateTime());
    p.ParamByName("pCODIGOIMPOSTO").SetAsInteger(c.FieldByName("CodigoImposto")->AsInteger());
    p.ParamByName("pVARIACAOIMPOSTO").SetAsInteger(c.FieldByName("VariacaoImposto")->AsInteger());
    p.ParamByName("pVALORCREDITO").SetAsFloat(Valor(c, "ValorCredito"));
    // A credit comes from the overpayment branch of InserirDebito, which stages no debit in that
    // call, so there is no debit key to refer to.
    p.ParamByName("pCHAVEDEBITOGPS").SetDataType(ftInteger);
    p.ParamByName("pCHAVEDEBITOGPS").Clear();
    p.ParamByName("pCHAVEORIGEM").SetAsString(c.FieldByName("ChaveOrigem")->AsString());
    const int primeira =
        nDMSQLDataSet().PegarProximoCodigoInt("CREDITOINDEVGPS", "CHAVECREDINDEVGPS", "", 0, 1);
    // Uses the same retry as the debits, with the key column of the credits as the only parameter
    // that changes.
    const int chave = InserirComNovaChave(primeira, [&](int k) {
      p.ParamByName("pCHAVECREDINDEVGPS").SetAsInteger(k);
      ExecutarInsertCreditoIndev();
    });
    c.Edit();
    c.FieldByName("ChaveCreditoIndev")->SetAsInteger(chave);
    c.Post();
  }
}

// For each debit of form 2, marks the earlier debits of form 1 that it collects by storing its key
// in their CHAVEACUM. If form 1 debits of January and February precede a form 2 debit of March
// with key 77, both receive 77. The condition that CHAVEACUM is null leaves alone the debits
// already tied to another one.
void TnMoxDPGerarDebitoGPS::GravarOutros() {
  TnMoxDPGerarDebito::GravarOutros();
  TnClientDataSet& d = *cdsDebito;
  for (d.First(); !d.Eof(); d.Next()) {
    // Only a debit of form 2 collects others; the rest of the staged rows are passed over.
    if (d.FieldByName("FormaDebito")->AsInteger() != 2) continue;
    const int outEmp =
        d.FieldByName("CodigoOutEmp")->IsNull() ? 0 : d.FieldByName("CodigoOutEmp")->AsInteger();
    // An equality never matches null in SQL, so the absence of another company needs its own
    // condition.
    const std::string condOutEmp = outEmp >= 1 ? " and CODIGOOUTEMP = " + InteiroParaSQL(outEmp)
                                               : std::string(" and CODIGOOUTEMP is null");
    const int tipo = d.FieldByName("TipoGPS")->AsInteger();
    // Types 1, 2, 9 and 10 are collected together whatever their tax code. Otherwise types 3 and 4
    // are searched, and tax and variation must match as well.
    const bool folha = tipo == 1 || tipo == 2 || tipo == 9 || tipo == 10;
    std::string sql =
        " update " + GetTabelaDebito() +
        " set CHAVEACUM = :pChaveAcum where FORMADEBITO = 1 and CHAVEACUM is null and TIPOGPS in " +
        (folha ? "(1, 2, 9, 10)" : "(3, 4)") +
        " and DATALCTOCTR <= :pDataLctoCtr and CHAVEORIGEM = :pChaveOrigem" +
        (folha ? "" : " and CODIGOIMPOSTO = :pCodigoImposto and VARIACAOIMPOSTO = :pVariacaoImposto") +
        condOutEmp + " and CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab ";
    TParams p;
    // Passed as text, as the parameter is declared a string although the key is a number.
    p.CreateParam(ftString, "pChaveAcum")
        .SetAsString(std::to_string(d.FieldByName("ChaveDebitoGPS")->AsInteger()));
    p.CreateParam(ftDate, "pDataLctoCtr").SetAsDate(d.FieldByName("DataLctoCtr")->AsDateTime());
    p.CreateParam(ftString, "pChaveOrigem").SetAsString(GetChaveOrigemCtr());
    // These two parameters exist in the statement only outside the first group, so they are
    // created under the same condition as their text.
    if (!folha) {
      p.CreateParam(ftInteger, "pCodigoImposto").SetAsInteger(d.FieldByName("CodigoImposto")->AsInteger());
      p.CreateParam(ftInteger, "pVariacaoImposto")
          .SetAsInteger(d.FieldByName("VariacaoImposto")->AsInteger());
    }
    p.CreateParam(ftInteger, "pCodigoEmpresa").SetAsInteger(d.FieldByName("CodigoEmpresa")->AsInteger());
    p.CreateParam(ftInteger, "pCodigoEstab").SetAsInteger(d.FieldByName("CodigoEstab")->AsInteger());
    ExecutarSQLDireto(sql, p);
  }
}
