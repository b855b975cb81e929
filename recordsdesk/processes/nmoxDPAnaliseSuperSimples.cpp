/*
 * Builds one row per establishment and month with the contribution salary, INSS and FGTS figures
 * needed to analyse a company under the Super Simples. Executar selects the establishments,
 * appends a row for each month and then runs the four Gerar steps, which read their keys and
 * regime from that current row and add amounts back through Somar. The regime decides how amounts
 * are dated: 1 goes by competence, 2 by payment date, and 3 mostly by due date or by the previous
 * month. Within a regime, ESocial chooses between the eSocial charge tables and the older GPS and
 * calculation tables. All steps rely on the cursor of FcdsSuperSimples and on FDataControle, so
 * neither may move while a row is being filled.
 */
#include "recordsdesk/processes/nmoxDPAnaliseSuperSimples.h"

#include <cmath>
#include <cstdint>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Saidas.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

using namespace pl;

namespace recordsdesk {

// The subquery finds the latest option dated on or before the given day, and the outer query reads
// its regime. A company with no option by then, or with a null regime, yields 0, which matches no
// case in the Gerar steps, so its amounts are left as first written.
int PegarRegimeSSimples(int codigoEmpresa, TDateTime data) {
  // Substituto: the suite's payroll base's answer on the regime — the company option in force at the date.
  auto r = ExecutarSQL(
      "SELECT CF.REGIMESSIMPLES FROM CFGEMPRESAMOXOPCAO CF WHERE CF.CODIGOEMPRESA = :E AND CF.DATAOPCAO = (SELECT "
      "MAX(X.DATAOPCAO) FROM CFGEMPRESAMOXOPCAO X WHERE X.CODIGOEMPRESA = CF.CODIGOEMPRESA AND X.DATAOPCAO <= :D)",
      VarArrayOf({codigoEmpresa, Variant::FromDate(DateOf(data))}));
  return r->Eof() || r->Fields(0)->IsNull() ? 0 : r->Fields(0)->AsInteger();
}

namespace {

// These code lists are pasted as text between the parentheses of SQL IN clauses, so they must stay
// comma separated and must never be empty.
const char* const kINSSEmpresa = "1138, 1141, 1646";
const char* const kINSSTerceiros = "1170, 1176, 1181, 1184, 1191, 1196, 1200, 1205, 1213, 1218, 1221, 1225";
// Starts with AND because it is appended to an existing WHERE condition. Com must replace {A} with
// the query's alias before the text is run.
const char* const kFiltroBase =
    " AND {A}.CATEGESOCIAL IN (101, 102, 103, 105, 106, 107, 108, 111, 701, 711, 712, 721, 722, 723, 731, 734, 738, "
    "741, 751, 761, 771, 781) AND {A}.CODIGOGRUPOIMPOSTO = '80' AND {A}.INCIDESOCIAL IN (11, 12, 13, 14, 21, 22)";
// The alias DG is fixed here, unlike in kFiltroBase, so a query using this filter has to name
// DEBITOGPS as DG and already have a condition before it.
const char* const kFiltroGPS = " AND DG.TIPOGPS IN (1, 2, 9, 10) AND DG.FORMADEBITO BETWEEN 0 AND 1";

// The base filter holds {A} three times, so this depends on StringReplace changing every
// occurrence, not just the first.
std::string Com(std::string texto, const std::string& alias) { return StringReplace(texto, "{A}", alias); }

// The rows of employees of the establishment (alias A with company, period
// and contract).
std::string Funcionarios(const std::string& a) {
  // The location row is tied to FPC.DATALOCAL, the date stored with the calculation. Joining on
  // the contract alone would match a transferred employee's charge to each of their locations and
  // count it several times. The text ends in a space because callers write WHERE or JOIN directly
  // after it.
  return " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = " + a +
         ".CODIGOPERCALCULO AND FPC.CODIGOFUNCCONTR = " + a +
         ".CODIGOFUNCCONTR JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = " + a +
         ".CODIGOFUNCCONTR AND FL.DATATRANSF = FPC.DATALOCAL ";
}
// The rows of service-provider payments of the establishment.
std::string Terceiros(const std::string& a) {
  // A provider payment is identified by company, provider, competence and sequence together.
  // Dropping SEQ would cross two payments made to the same provider in one month and double their
  // amounts.
  return " JOIN TERCEIROPGTO TP ON TP.CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND TP.CODIGOTERC = " + a +
         ".CODIGOTERC AND TP.COMPET = " + a + ".COMPETPERAPUR AND TP.SEQ = " + a +
         ".SEQ ";
}
// The paid federal debit of a charge (alias A).
std::string DebitoPago(const std::string& a) {
  // The inner join to CREDITOFEDERAL drops charges without a payment, and gives one row per
  // payment. Several charges can also lead to the same debit, so a payment may repeat: callers
  // wrap this in EXISTS or SELECT DISTINCT, and add the payment date range themselves.
  return " JOIN DEBITOFEDERAL DF ON DF.CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND DF.CODIGOIMPOSTO = " + a +
         ".CODIGOIMPOSTO AND DF.VARIACAOIMPOSTO = " + a + ".VARIACAOIMPOSTO AND DF.DATALCTOCTR = " + a +
         ".COMPETPERAPUR JOIN CREDITOFEDERAL CF ON CF.CODIGOEMPRESA = DF.CODIGOEMPRESA AND CF.CHAVEDEBITOFED = "
         "DF.CHAVEDEBITOFED ";
}

// The first column of the query's first row; `vazio` tells an empty value.
double Valor(const std::string& sql, const Variant& params, bool* vazio = nullptr) {
  // A SUM over no rows still returns one row holding null, so testing Eof alone would not be
  // enough. Both cases come back as 0, and `vazio` is the way to tell them from a real zero.
  auto r = ExecutarSQL(sql, params);
  const bool nulo = r->Eof() || r->Fields(0)->IsNull();
  if (vazio) *vazio = nulo;
  return nulo ? 0.0 : r->Fields(0)->AsFloat();
}

// Cuts to cents instead of rounding: 10.239 becomes 1023.9, then 1023, then 10.23. The small nudge
// away from zero protects values that binary floating point stores slightly low: 0.29 * 100 gives
// 28.999999999999996, which would otherwise be cut to 0.28.
double Truncar2(double v) { return std::trunc(v * 100.0 + (v >= 0 ? 1e-9 : -1e-9)) / 100.0; }

// Drops the time of day, so the end of a month is bound as its last date, such as 31 March, for
// the BETWEEN ranges.
Variant Data(TDateTime d) { return Variant::FromDate(DateOf(d)); }

}  // namespace

// The aliases are the keys that Executar passes to Item and Param, so renaming one here means
// renaming it there. pRefer and pRefer2 are filled by Executar as results, while
// pRegimeSSimplesExterno, when given, replaces the regime looked up for each company.
const ParamItemDef TnmoxDPAnaliseSuperSimples::Form[] = {
    {.Alias = "CompetInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATA",
     .Hint = "Competência Inicial para geração dos cheques", .Requerid = true, .Tipo = TnTipoValor::Data},
    {.Alias = "CompetFinal", .Caption = "Competência Final", .Dicionario = "DICDATA",
     .Hint = "Competência Final para geração dos cheques", .Requerid = true, .Tipo = TnTipoValor::Data},
    {.Alias = "CodigoGrupoProc", .Tipo = TnTipoValor::Inteiro},
    // Empty lists analyse every establishment active in the range.
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Hint = "Código da Empresa", .Tipo = TnTipoValor::Texto},
    {.Alias = "CodigoEstab", .Caption = "Filial", .Consult = "nkivDCEstab", .ConsultFields = "CodigoEstab",
     .Hint = "Código da Filial", .Tipo = TnTipoValor::Texto},
    {.Alias = "Ordenacao", .Caption = "Ordenacao", .Tipo = TnTipoValor::Texto},
    {.Alias = "pRefer", .Caption = "ClientDataSet por Referencia", .Tipo = TnTipoValor::Texto},
    {.Alias = "pRefer2", .Tipo = TnTipoValor::Texto},
    {.Alias = "pRegimeSSimplesExterno", .ConsultMultSelect = true, .Tipo = TnTipoValor::Texto},
};

std::span<const ParamItemDef> TnmoxDPAnaliseSuperSimples::FormParams() const { return Form; }

TnmoxDPAnaliseSuperSimples::TnmoxDPAnaliseSuperSimples() = default;
TnmoxDPAnaliseSuperSimples::~TnmoxDPAnaliseSuperSimples() = default;

void TnmoxDPAnaliseSuperSimples::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "Processos";
  a.SetCaption("Análise do Super Simples");
  a.MenuIndex = 20;
  a.CriarMenu = false;
  a.SetControlaDireito(false);
}

// Drops the establishment list, so the first run starts without one. The result table is not
// touched here, as Executar creates it on first use.
void TnmoxDPAnaliseSuperSimples::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  FcdsEmpresa.reset();
}

// Before the first Executar there is no result table, and the returned list is empty.
std::vector<std::string> TnmoxDPAnaliseSuperSimples::GravarSaidas() {
  std::vector<std::string> r;
  if (FcdsSuperSimples) r.push_back(GravarDataSet(*FcdsSuperSimples, "TnmoxDPAnaliseSuperSimples"));
  return r;
}

// These three read the current row of the result table, so they need Executar to have created the
// table and appended the row being filled.
Variant TnmoxDPAnaliseSuperSimples::Empresa() const { return FcdsSuperSimples->FieldByName("CodigoEmpresa")->AsVariant(); }
Variant TnmoxDPAnaliseSuperSimples::Estab() const { return FcdsSuperSimples->FieldByName("CodigoEstab")->AsVariant(); }
int TnmoxDPAnaliseSuperSimples::Regime() const { return FcdsSuperSimples->FieldByName("RegimeSSimples")->AsInteger(); }

// The answer depends on the date as well as the company. A range that crosses the company's
// changeover can therefore take some months from the eSocial tables and others from the older
// ones.
bool TnmoxDPAnaliseSuperSimples::ESocial(TDateTime data) const {
  return TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(Empresa().AsInteger(), data);
}

// Adds to the current row, counting a null field as 0. That matters for ValorEmpresa, which
// Executar does not set to zero. The edit is posted at once, so each call leaves the row in browse
// state for the next reader.
void TnmoxDPAnaliseSuperSimples::Somar(const char* campo, double v) {
  TField* f = FcdsSuperSimples->FieldByName(campo);
  FcdsSuperSimples->Edit();
  f->SetAsFloat((f->IsNull() ? 0.0 : f->AsFloat()) + v);
  FcdsSuperSimples->Post();
}

// Zero and negative amounts are ignored, so the column can only grow through this method.
void TnmoxDPAnaliseSuperSimples::SomarValorFGTS(double v) {
  if (v > 0) Somar("ValorFGTS", v);
}

// As with SomarValorFGTS, a negative sum leaves the row unchanged instead of lowering it.
void TnmoxDPAnaliseSuperSimples::SomarSalContrib(double v) {
  if (v > 0) Somar("SalContrib", v);
}

// Resets what the previous run left, validates the filters, lists the establishments and fills one
// row per establishment and month. For two establishments from January to March that makes six
// rows.
void TnmoxDPAnaliseSuperSimples::Executar() {
  TnDMDovodOroza::Executar();
  FFiltroEmpresa.clear();
  FFiltroEstab.clear();
  if (FcdsEmpresa) FcdsEmpresa->EmptyDataSet();
  // The table is created once and only emptied on later runs, so its address, published in pRefer,
  // stays the same while this object lives.
  if (!FcdsSuperSimples) {
    FcdsSuperSimples = std::make_unique<TnClientDataSet>();
    auto& d = *FcdsSuperSimples;
    d.SetName("SuperSimples");
    d.AddField("CodigoEmpresa", ftSmallint);
    d.AddField("NomeEmpresa", ftString, 100);
    d.AddField("CodigoEstab", ftSmallint);
    d.AddField("NomeEstab", ftString, 100);
    d.AddField("Compet", ftDate);
    d.AddField("DataIniAtividade", ftDateTime);
    d.AddField("SalContrib", ftFloat);
    d.AddField("ValorINSS", ftFloat);
    d.AddField("ValorFGTS", ftFloat);
    d.AddField("ValorFGTSMultaRescisao", ftFloat);
    d.AddField("ValorTerc", ftFloat);
    d.AddField("ValorEmpresa", ftFloat);
    d.AddField("InscrFederal", ftString, 20);
    d.AddField("RegimeSSimples", ftSmallint);
    d.CreateDataSet();
  }
  FcdsSuperSimples->EmptyDataSet();

  // Both competences are taken as the first day of their months, so each
  // step is the first of the next month and meets the stored competences.
  FCompetInicial = StartOfTheMonth(Item("CompetInicial").GetAsDate());
  // The loop bound is included, so equal months give one row, and an initial month after the final
  // one gives none.
  FCompetFinal = StartOfTheMonth(Item("CompetFinal").GetAsDate());
  FOrdenacao = Trim(Param("Ordenacao"));
  FEmpresas = Trim(Param("CodigoEmpresa"));
  FCodigoEstab = Trim(Param("CodigoEstab"));
  FRegimeSSimplesExterno = Trim(Param("pRegimeSSimplesExterno"));
  const int grupo = StrToIntDef(Trim(Param("CodigoGrupoProc")), 0);
  // A group number above 0 replaces the typed company list with the result of
  // EmpresasGrupoCalculo, which receives that list too. This has to come before the filter is
  // built from FEmpresas.
  if (grupo > 0) FEmpresas = EmpresasGrupoCalculo(grupo, FEmpresas, true);
  try {
    // A malformed list makes FilterInterval throw. The error is rethrown under the parameter's
    // name, so the message is tied to the field the user has to correct.
    if (!FEmpresas.empty()) FFiltroEmpresa = FilterInterval("ES.CodigoEmpresa", FEmpresas, tiNumeric, 0, true);
  } catch (const std::exception& e) {
    throw EnParam("CodigoEmpresa", e.what());
  }
  try {
    if (!FCodigoEstab.empty()) FFiltroEstab = FilterInterval("ES.CodigoEstab", FCodigoEstab, tiNumeric, 0, true);
  } catch (const std::exception& e) {
    throw EnParam("CodigoEstab", e.what());
  }
  // The numbers are column positions in the SELECT below: 1 and 3 are the company and
  // establishment codes, 2 and 5 the company name and ApelidoEstab, 8 the InscrFederal. Changing
  // the order of the selected columns changes the sorting and also the Fields(n) reads in the
  // loop, which count from zero.
  const std::string ordem = FOrdenacao == "0" ? "1, 3" : FOrdenacao == "1" ? "2, 5" : "8";
  // Keeps the establishments whose activity overlaps the range: started by the first day of the
  // final month, or with no start date, and closed no earlier than the first day of the initial
  // month, or not closed. The two filters follow a closing parenthesis directly, so they must
  // bring their own AND.
  FSQLEmpresa =
      "SELECT EM.CodigoEmpresa, EM.NomeEmpresa, ES.CodigoEstab, ES.NomeEstab, ES.ApelidoEstab, ES.DataInicioAtiv, "
      "ES.DataEncerAtiv, ES.InscrFederal FROM ESTAB ES JOIN EMPRESA EM ON EM.CodigoEmpresa = ES.CodigoEmpresa WHERE "
      "(ES.DataInicioAtiv IS NULL OR ES.DataInicioAtiv <= " +
      ValorParaSQL(Data(FCompetFinal)) + ") AND (ES.DataEncerAtiv IS NULL OR ES.DataEncerAtiv >= " +
      ValorParaSQL(Data(FCompetInicial)) + ")" + FFiltroEmpresa + FFiltroEstab + " ORDER BY " + ordem;
  FcdsEmpresa = ExecutarSQL(FSQLEmpresa);
  // The first day after the final month: a range ending in March looks up the regime in force on 1
  // April. It is computed once, so all months of a company in the same run carry the same regime.
  const TDateTime dataRegime = DateOf(EndOfTheMonth(FCompetFinal)) + 1;
  for (FcdsEmpresa->First(); !FcdsEmpresa->Eof(); FcdsEmpresa->Next()) {
    const int empresa = FcdsEmpresa->Fields(0)->AsInteger();
    for (FDataControle = FCompetInicial; FDataControle <= FCompetFinal; FDataControle = IncMonth(FDataControle, 1)) {
      auto& d = *FcdsSuperSimples;
      d.Append();
      d.FieldByName("CodigoEmpresa")->SetAsInteger(empresa);
      d.FieldByName("NomeEmpresa")->SetValue(FcdsEmpresa->Fields(1)->AsVariant());
      d.FieldByName("CodigoEstab")->SetAsInteger(FcdsEmpresa->Fields(2)->AsInteger());
      // Fields(4) is ApelidoEstab, so the column called NomeEstab shows that value and not
      // ES.NomeEstab.
      d.FieldByName("NomeEstab")->SetValue(FcdsEmpresa->Fields(4)->AsVariant());
      d.FieldByName("Compet")->SetAsDateTime(FDataControle);
      d.FieldByName("DataIniAtividade")->SetValue(FcdsEmpresa->Fields(5)->AsVariant());
      // ValorEmpresa is not in this list and stays null unless regime 1 adds an amount to it.
      for (const char* c : {"SalContrib", "ValorINSS", "ValorFGTS", "ValorFGTSMultaRescisao", "ValorTerc"})
        d.FieldByName(c)->SetAsFloat(0);
      // Keeps only the digits, so "12.345/0001" is stored as "123450001".
      std::string inscr;
      for (char ch : FcdsEmpresa->Fields(7)->AsString())
        if (ch >= '0' && ch <= '9') inscr += ch;
      d.FieldByName("InscrFederal")->SetAsString(inscr);
      // The external regime, when filled, applies to every row and skips the lookup. Text that is
      // not a number becomes 0, which none of the Gerar steps handles.
      d.FieldByName("RegimeSSimples")
          ->SetAsInteger(FRegimeSSimplesExterno.empty() ? PegarRegimeSSimples(empresa, dataRegime)
                                                        : StrToIntDef(FRegimeSSimplesExterno, 0));
      // The row must be posted with its company, establishment and regime before the steps below,
      // because they read these back from it and Somar opens an edit of its own.
      d.Post();
      GerarINSSSalContrib();
      GerarValorFGTS();
      GerarValorFGTSMultaRescisoria();
      GerarValorFGTSGRFC();
    }
  }
  // Publishes the addresses of both datasets as decimal text for whoever reads the parameters.
  // Ownership stays with this object: the numbers are valid only while it lives, and pRefer2 only
  // until the next run replaces the establishment list.
  Item("pRefer").SetAsString(std::to_string(reinterpret_cast<std::uintptr_t>(FcdsSuperSimples.get())));
  Item("pRefer2").SetAsString(std::to_string(reinterpret_cast<std::uintptr_t>(FcdsEmpresa.get())));
}

// --- contribution salary and INSS -------------------------------------------------------------

void TnmoxDPAnaliseSuperSimples::GerarINSSSalContrib() {
  // Picks the salary and INSS sources by regime and by ESocial, then adds them to the current row.
  // A regime other than 1, 2 or 3 adds nothing.
  const TDateTime c = FDataControle;
  const Variant ini = Data(c), fim = Data(EndOfTheMonth(c));
  const Variant e = Empresa(), s = Estab();
  switch (Regime()) {
    case 1: {
      double terc = 0, emp = 0, sal = 0, inss = 0;
      // Regime 1 goes by competence: the rows whose COMPETPERAPUR, or DATALCTOCTR in the GPS
      // table, is the first day of the month. Payment plays no part.
      if (ESocial(c)) {
        const Variant p = VarArrayOf({e, s, ini});
        bool tercVazio = false;
        terc = Valor("SELECT CAST(SUM(CE.VALOR) AS NUMERIC(14,2)) FROM CALCULOENCARGOS CE" + Funcionarios("CE") +
                         "WHERE CE.CODIGOEMPRESA = :CODIGOEMPRESA AND FL.CODIGOESTAB = :CODIGOESTAB AND CE.COMPETPERAPUR = :COMPET AND CE.CODIGOIMPOSTO IN (" +
                         kINSSTerceiros + ")",
                     p, &tercVazio);
        emp = Valor("SELECT SUM(CE.VALOR) FROM CALCULOENCARGOS CE" + Funcionarios("CE") +
                        "WHERE CE.CODIGOEMPRESA = :CODIGOEMPRESA AND FL.CODIGOESTAB = :CODIGOESTAB AND CE.COMPETPERAPUR = :COMPET AND CE.CODIGOIMPOSTO IN (" +
                        kINSSEmpresa + ")",
                    p) +
              Valor("SELECT SUM(TE.VALOR) FROM TERCEIROPGTOENCARGOS TE" + Terceiros("TE") +
                        "WHERE TE.CODIGOEMPRESA = :CODIGOEMPRESA AND TP.CODIGOESTAB = :CODIGOESTAB AND TE.COMPETPERAPUR = :COMPET AND TE.CODIGOIMPOSTO IN (" +
                        kINSSEmpresa + ")",
                    p);
        sal = Valor("SELECT SUM(CS.VALOR) FROM CALCULOESOCIAL CS" + Funcionarios("CS") +
                        "WHERE CS.CODIGOEMPRESA = :CODIGOEMPRESA AND FL.CODIGOESTAB = :CODIGOESTAB AND CS.COMPETPERAPUR = :COMPET" + Com(kFiltroBase, "CS"),
                    p) +
              Valor("SELECT SUM(TS.VALOR) FROM TERCEIROPGTOESOCIAL TS" + Terceiros("TS") +
                        "WHERE TS.CODIGOEMPRESA = :CODIGOEMPRESA AND TP.CODIGOESTAB = :CODIGOESTAB AND TS.COMPETPERAPUR = :COMPET" + Com(kFiltroBase, "TS"),
                    p);
        // An empty other-entities sum counts as 0: the INSS is the employer part alone.
        inss = Truncar2(emp + terc + 0.0);
        (void)tercVazio;
      } else {
        // The deduction lowers the INSS total but not its two parts. With 2000 for the company,
        // 500 for other entities and 300 deducted, ValorINSS gets 2200 while ValorEmpresa gets
        // 2000 and ValorTerc 500.
        auto r = ExecutarSQL(
            "SELECT CAST(SUM(COALESCE(DG.VALOREMPRESA, 0) + COALESCE(DG.VALORTERCEIRO, 0) - COALESCE(DG.VALORDEDUCAO, "
            "0)) AS NUMERIC(14,2)), CAST(SUM(DG.VALORTERCEIRO) AS NUMERIC(14,2)), CAST(SUM(DG.VALOREMPRESA) AS "
            "NUMERIC(14,2)), CAST(SUM(COALESCE(DG.VALORSALCONTRIBFUNC, 0) + COALESCE(DG.VALORSALCONTRIBDIR, 0) + "
            "COALESCE(DG.VALORSALCONTRIBTERC, 0)) AS NUMERIC(14,2)) FROM DEBITOGPS DG WHERE DG.CODIGOEMPRESA = "
            ":PCODIGOEMPRESA AND DG.CODIGOESTAB = :PCODIGOESTAB AND DG.DATALCTOCTR = :PDATA" +
                std::string(kFiltroGPS),
            VarArrayOf({e, s, ini}));
        auto f = [&](int i) { return r->Eof() || r->Fields(i)->IsNull() ? 0.0 : r->Fields(i)->AsFloat(); };
        inss = f(0), terc = f(1), emp = f(2), sal = f(3);
      }
      // The two parts are written only when there is a salary or a positive INSS total. If
      // deductions cancel the INSS and there is no salary, the parts are left out as well.
      if (sal > 0 || inss > 0) {
        if (sal > 0) Somar("SalContrib", sal);
        if (inss > 0) Somar("ValorINSS", inss);
        if (terc > 0) Somar("ValorTerc", terc);
        if (emp > 0) Somar("ValorEmpresa", emp);
      }
      break;
    }
    case 2: {
      const Variant p = VarArrayOf({e, s, ini, fim});
      double sal;
      if (ESocial(c)) {
        // A template for "this salary has a charge paid in the month". {E} is the charge table,
        // {EA} its alias and {COND} the link to the outer salary row. EXISTS makes each salary row
        // count once, however many charges or payments match it, where a join would multiply it.
        const std::string pago = std::string("EXISTS (SELECT 1 FROM {E} JOIN IMPOSTO I ON I.CODIGOIMPOSTO = ") +
                                 "{EA}.CODIGOIMPOSTO AND I.VARIACAOIMPOSTO = {EA}.VARIACAOIMPOSTO" + DebitoPago("{EA}") +
                                 "WHERE {COND} AND I.CODIGOGRUPOIMPOSTO = '1.13' AND CF.DATAPAGAMENTO BETWEEN :COMPETINI AND "
                                 ":COMPETFIM)";
        std::string pf = StringReplace(pago, "{E}", "CALCULOENCARGOS CE");
        pf = StringReplace(pf, "{EA}", "CE");
        pf = StringReplace(pf, "{COND}",
                           "CE.CODIGOEMPRESA = CS.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = CS.CODIGOPERCALCULO AND "
                           "CE.CODIGOFUNCCONTR = CS.CODIGOFUNCCONTR");
        // Providers are linked by provider, competence and sequence, as they have no calculation
        // or contract like the employees above.
        std::string pt = StringReplace(pago, "{E}", "TERCEIROPGTOENCARGOS TE");
        pt = StringReplace(pt, "{EA}", "TE");
        pt = StringReplace(pt, "{COND}",
                           "TE.CODIGOEMPRESA = TS.CODIGOEMPRESA AND TE.CODIGOTERC = TS.CODIGOTERC AND TE.COMPETPERAPUR = "
                           "TS.COMPETPERAPUR AND TE.SEQ = TS.SEQ");
        sal = Valor("SELECT SUM(CS.VALOR) FROM CALCULOESOCIAL CS" + Funcionarios("CS") +
                        "WHERE CS.CODIGOEMPRESA = :CODIGOEMPRESA AND FL.CODIGOESTAB = :CODIGOESTAB" + Com(kFiltroBase, "CS") + " AND " + pf,
                    p) +
              Valor("SELECT SUM(TS.VALOR) FROM TERCEIROPGTOESOCIAL TS" + Terceiros("TS") +
                        "WHERE TS.CODIGOEMPRESA = :CODIGOEMPRESA AND TP.CODIGOESTAB = :CODIGOESTAB" + Com(kFiltroBase, "TS") + " AND " + pt,
                    p);
      } else {
        sal = Valor(
            "SELECT SUM(COALESCE(DG.VALORSALCONTRIBFUNC, 0) + COALESCE(DG.VALORSALCONTRIBDIR, 0) + "
            "COALESCE(DG.VALORSALCONTRIBTERC, 0)) FROM DEBITOGPS DG JOIN CREDITOGPS CG ON CG.CHAVEDEBITOGPS = "
            "DG.CHAVEDEBITOGPS WHERE CG.CODIGOEMPRESA = :PCODIGOEMPRESA AND CG.CODIGOESTAB = :PCODIGOESTAB AND "
            "CG.DATAPAGAMENTO BETWEEN :PDATAINICIAL AND :PDATAFINAL" +
                std::string(kFiltroGPS),
            p);
      }
      // The sums below are a fallback for a month where no salary was found through payments. A
      // negative sum is not zero, so it takes this branch, adds nothing and does not reach the
      // fallback.
      if (sal != 0) {
        SomarSalContrib(sal);
      } else if (ESocial(c)) {
        // The credits of the month's paid employer charges, each payment once.
        const std::string parte =
            "SELECT DISTINCT CF.CHAVEDEBITOFED, CF.SEQ, CAST(CF.VALORCREDITO AS NUMERIC(14,2)) AS V FROM {T} {J}" +
            DebitoPago("{A}") + "WHERE {A}.CODIGOEMPRESA = :CODIGOEMPRESA AND {ESTAB} AND {A}.CODIGOIMPOSTO IN (" + kINSSEmpresa +
            ") AND CF.DATAPAGAMENTO BETWEEN :COMPETINI AND :COMPETFIM";
        // The table and its joins go in first, and the placeholders that remain are replaced
        // afterwards. DebitoPago receives the literal "{A}", so its text only gets a real alias in
        // that second step.
        std::string a = StringReplace(StringReplace(parte, "{T}", "CALCULOENCARGOS CE"), "{J}", Funcionarios("CE"));
        std::string b = StringReplace(StringReplace(parte, "{T}", "TERCEIROPGTOENCARGOS TE"), "{J}", Terceiros("TE"));
        a = StringReplace(StringReplace(a, "{A}", "CE"), "{ESTAB}", "FL.CODIGOESTAB = :CODIGOESTAB");
        b = StringReplace(StringReplace(b, "{A}", "TE"), "{ESTAB}", "TP.CODIGOESTAB = :CODIGOESTAB");
        // UNION also removes a payment that appears in both halves, so one that covers employees
        // and providers together is added once.
        SomarSalContrib(Valor("SELECT CAST(SUM(X.V) AS NUMERIC(14,2)) FROM (" + a + " UNION " + b + ") X", p));
      } else {
        SomarSalContrib(Valor(
            "SELECT CAST(SUM(CFO.VALORCREDITO) AS NUMERIC(14,2)) FROM CREDITOFOLHA CFO JOIN DEBITOFOLHA DFO ON "
            "DFO.CHAVEDEBITOFOLHA = CFO.CHAVEDEBITOFOLHA WHERE DFO.TIPOMOVIMENTO IN (1, 11, 2) AND DFO.CODIGOEMPRESA = "
            ":PCODIGOEMPRESA AND DFO.CODIGOESTAB = :PCODIGOESTAB AND CFO.DATACREDITO BETWEEN :PDATAINICIAL AND "
            ":PDATAFINAL",
            p));
      }
      // Added without a sign test, unlike in regime 3.
      Somar("ValorINSS", PegarValorINSSPago());
      break;
    }
    case 3: {
      // Regime 3 looks one month back, so the choice of tables follows the previous month's
      // status. In the first eSocial month of a company the older tables are still read.
      const TDateTime anterior = IncMonth(c, -1);
      double sal;
      if (ESocial(anterior)) {
        // Employees are taken by payroll payment date in the current month, but providers by
        // competence in the previous month, hence the two parameter sets. The EXISTS asks only for
        // a charge of the tax group, not for its payment as in regime 2.
        sal = Valor("SELECT SUM(CS.VALOR) FROM CALCULOESOCIAL CS" + Funcionarios("CS") +
                        "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CS.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
                        "CS.CODIGOPERCALCULO WHERE CS.CODIGOEMPRESA = :CODIGOEMPRESA AND FL.CODIGOESTAB = :CODIGOESTAB AND PC.CODIGOTIPOCALC NOT IN (5, 6, "
                        "9, 80)" +
                        Com(kFiltroBase, "CS") +
                        " AND FPC.DATAPGTOFOLHA BETWEEN :COMPETINI1 AND :COMPETFIM1 AND EXISTS (SELECT 1 FROM "
                        "CALCULOENCARGOS CE JOIN IMPOSTO I ON I.CODIGOIMPOSTO = CE.CODIGOIMPOSTO AND I.VARIACAOIMPOSTO = "
                        "CE.VARIACAOIMPOSTO WHERE CE.CODIGOEMPRESA = CS.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = "
                        "CS.CODIGOPERCALCULO AND CE.CODIGOFUNCCONTR = CS.CODIGOFUNCCONTR AND I.CODIGOGRUPOIMPOSTO = "
                        "'1.13')",
                    VarArrayOf({e, s, ini, fim})) +
              Valor("SELECT SUM(TS.VALOR) FROM TERCEIROPGTOESOCIAL TS" + Terceiros("TS") +
                        "JOIN CFGEMPRESAMOX CM ON CM.CODIGOEMPRESA = TS.CODIGOEMPRESA WHERE TS.CODIGOEMPRESA = "
                        ":CODIGOEMPRESA AND TP.CODIGOESTAB = :CODIGOESTAB AND TP.COMPET "
                        "BETWEEN :COMPETINI2 AND :COMPETFIM2 AND TP.COMPET >= CM.COMPETOPCAOCALCPATRONAL" +
                        Com(kFiltroBase, "TS"),
                    VarArrayOf({e, s, Data(anterior), Data(EndOfTheMonth(anterior))}));
      } else {
        sal = Valor(
            "SELECT CAST(SUM(COALESCE(IC.BASEINSSEMP, 0) + COALESCE(IC.BASEINSS13EMP, 0)) AS NUMERIC(14,2)) FROM "
            "IMPOSTOCALCULO IC JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = IC.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = "
            "IC.CODIGOPERCALCULO AND FPC.CODIGOFUNCCONTR = IC.CODIGOFUNCCONTR JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = "
            "IC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = IC.CODIGOPERCALCULO WHERE IC.CODIGOEMPRESA = :PCODIGOEMPRESA AND "
            "IC.CODIGOESTAB = :PCODIGOESTAB AND IC.COMPROCESSO = '1' AND FPC.DATAPGTOFOLHA BETWEEN :PDATAINICIAL AND "
            ":PDATAFINAL",
            VarArrayOf({e, s, ini, fim}));
      }
      // Valor gives 0 when nothing is found, so a month without employee salary still passes and
      // receives the providers' part.
      if (sal >= 0) {
        Somar("SalContrib", sal);
        Somar("SalContrib", PegarSalContribTercAnterior());
      }
      const double v = PegarValorINSSPago();
      if (v > 0) Somar("ValorINSS", v);
      break;
    }
    default:
      break;
  }
}

double TnmoxDPAnaliseSuperSimples::PegarSalContribTercAnterior() {
  const TDateTime c = FDataControle;
  // When the previous month is under eSocial, its providers are already in the salary sum of the
  // caller, so adding them here would count them twice.
  if (ESocial(IncMonth(c, -1))) return 0;
  return Valor("SELECT CAST(SUM(DG.VALORSALCONTRIBTERC) AS NUMERIC(14,2)) FROM DEBITOGPS DG WHERE DG.CODIGOEMPRESA = :E "
               "AND DG.CODIGOESTAB = :S AND DG.DATALCTOCTR = :D" +
                   std::string(kFiltroGPS),
               VarArrayOf({Empresa(), Estab(), Data(StartOfTheMonth(IncMonth(StartOfTheMonth(c), -1)))}));
}

// Collects the month's debits or payments as Linha rows, from whichever source the regime and
// ESocial select, and then applies one common calculation to them. New sources only need to supply
// the same five amounts.
double TnmoxDPAnaliseSuperSimples::PegarValorINSSPago() {
  const TDateTime c = FDataControle;
  const Variant e = Empresa(), s = Estab(), ini = Data(c), fim = Data(EndOfTheMonth(c));
  const int regime = Regime();
  struct Linha {
    double credito, debito, segurado, mobra, comp;
  };
  std::vector<Linha> linhas;
  auto deCursor = [&](TnClientDataSet& cur) {
    // A missing column and a null both count as 0, so a query may leave out amounts it does not
    // have.
    auto n = [&](const char* c) {
      TField* f = cur.FindField(c);
      return !f || f->IsNull() ? 0.0 : f->AsFloat();
    };
    for (cur.First(); !cur.Eof(); cur.Next())
      linhas.push_back({n("VALORCREDITO"), n("VALORDEBITO"), n("VALORSEGURADO"), n("VALORCOMPENSACAOMOBRA"),
                        n("VALORCOMPENSACAO")});
  };
  if (regime == 3) {
    const TDateTime anterior = IncMonth(c, -1);
    if (ESocial(anterior)) {
      // {K} puts the identifying columns in the row because UNION removes equal rows. Two
      // contracts with a charge of 100.00 each must remain two rows and give 200.00. The charges
      // are dated by INDAPURACAO: 1 uses the previous month, 2 the current one.
      const std::string parte =
          "SELECT {A}.CODIGOEMPRESA, {K}, {A}.CODIGOIMPOSTO, {A}.COMPETPERAPUR, CAST({A}.VALOR AS NUMERIC(14,2)) AS V "
          "FROM {T} {J} WHERE {A}.CODIGOEMPRESA = :CODIGOEMPRESA AND {ESTAB} AND {A}.CODIGOIMPOSTO IN (" +
          std::string(kINSSEmpresa) +
          ") AND (({A}.INDAPURACAO = 1 AND {A}.COMPETPERAPUR BETWEEN :COMPETINIAPUR1 AND :COMPETFIMAPUR1) OR "
          "({A}.INDAPURACAO = 2 AND {A}.COMPETPERAPUR BETWEEN :COMPETINIAPUR2 AND :COMPETFIMAPUR2))";
      std::string a = StringReplace(StringReplace(parte, "{T}", "CALCULOENCARGOS CE"), "{J}", Funcionarios("CE"));
      a = StringReplace(StringReplace(a, "{K}", "CE.CODIGOFUNCCONTR, CE.CODIGOPERCALCULO, CE.SEQ"), "{A}", "CE");
      a = StringReplace(a, "{ESTAB}", "FL.CODIGOESTAB = :CODIGOESTAB");
      std::string b = StringReplace(StringReplace(parte, "{T}", "TERCEIROPGTOENCARGOS TE"), "{J}", Terceiros("TE"));
      // The literal 0 stands in for the calculation code, which providers lack, so both halves of
      // the UNION have the same number of columns.
      b = StringReplace(StringReplace(b, "{K}", "TE.CODIGOTERC, 0, TE.SEQ"), "{A}", "TE");
      b = StringReplace(b, "{ESTAB}", "TP.CODIGOESTAB = :CODIGOESTAB");
      const double total = Valor("SELECT CAST(SUM(X.V) AS NUMERIC(14,2)) FROM (" + a + " UNION " + b + ") X",
                                 VarArrayOf({e, s, Data(anterior), Data(EndOfTheMonth(anterior)), ini, fim}));
      // The total goes in as both credit and debit with nothing to compensate, so the calculation
      // below adds it whole when positive.
      linhas.push_back({total, total, 0, 0, 0});
    } else {
      // The debit is also returned as VALORCREDITO, so a debit due in the month is treated as
      // fully paid. The date parameters come first in this text, and the value array follows that
      // order.
      auto cur = ExecutarSQL(
          "SELECT DG.VALORDEBITO AS VALORCREDITO, DG.VALORDEBITO, DG.VALORSEGURADO, DG.VALORCOMPENSACAOMOBRA, "
          "DG.VALORCOMPENSACAO FROM DEBITOGPS DG WHERE DG.DATAVENCIMENTO BETWEEN :PDATAINICIAL AND :PDATAFINAL AND "
          "DG.CODIGOEMPRESA = :PCODIGOEMPRESA AND DG.CODIGOESTAB = :PCODIGOESTAB ORDER BY DG.CHAVEDEBITOGPS",
          VarArrayOf({ini, fim, e, s}));
      deCursor(*cur);
    }
  } else if (regime == 2) {
    if (ESocial(c)) {
      // One federal debit can gather the charges of many employees, and the joins then repeat its
      // payment for each of them. DISTINCT on the debit key and payment sequence keeps a single
      // copy before the sums.
      const std::string parte =
          "SELECT DISTINCT CF.CHAVEDEBITOFED, CF.SEQ, CAST(CF.VALORCREDITO AS NUMERIC(14,2)) AS C, "
          "CAST(DF.VALORDEBITO AS NUMERIC(14,2)) AS D FROM {T} {J}" +
          DebitoPago("{A}") + "WHERE {A}.CODIGOEMPRESA = :CODIGOEMPRESA AND {ESTAB} AND {A}.CODIGOIMPOSTO IN (" + kINSSEmpresa +
          ") AND CF.DATAPAGAMENTO BETWEEN :COMPETINI AND :COMPETFIM";
      std::string a = StringReplace(StringReplace(parte, "{T}", "CALCULOENCARGOS CE"), "{J}", Funcionarios("CE"));
      std::string b = StringReplace(StringReplace(parte, "{T}", "TERCEIROPGTOENCARGOS TE"), "{J}", Terceiros("TE"));
      a = StringReplace(StringReplace(a, "{A}", "CE"), "{ESTAB}", "FL.CODIGOESTAB = :CODIGOESTAB");
      b = StringReplace(StringReplace(b, "{A}", "TE"), "{ESTAB}", "TP.CODIGOESTAB = :CODIGOESTAB");
      auto r = ExecutarSQL("SELECT CAST(SUM(X.C) AS NUMERIC(14,2)), CAST(SUM(X.D) AS NUMERIC(14,2)) FROM (" + a +
                               " UNION " + b + ") X",
                           VarArrayOf({e, s, ini, fim}));
      const double cr = r->Eof() || r->Fields(0)->IsNull() ? 0 : r->Fields(0)->AsFloat();
      const double db = r->Eof() || r->Fields(1)->IsNull() ? 0 : r->Fields(1)->AsFloat();
      linhas.push_back({cr, db, 0, 0, 0});
    } else {
      auto cur = ExecutarSQL(
          "SELECT CG.VALORCREDITO, DG.VALORDEBITO, DG.VALORSEGURADO, DG.VALORCOMPENSACAOMOBRA, DG.VALORCOMPENSACAO "
          "FROM CREDITOGPS CG JOIN DEBITOGPS DG ON DG.CHAVEDEBITOGPS = CG.CHAVEDEBITOGPS WHERE CG.CODIGOEMPRESA = "
          ":PCODIGOEMPRESA AND CG.CODIGOESTAB = :PCODIGOESTAB AND CG.DATAPAGAMENTO BETWEEN :PDATAINICIAL AND "
          ":PDATAFINAL ORDER BY CG.CHAVEDEBITOGPS, CG.SEQ",
          VarArrayOf({e, s, ini, fim}));
      deCursor(*cur);
    }
  } else {
    return 0;
  }
  double total = 0;
  for (const Linha& l : linhas) {
    // Without compensations the row is worth its credit less the insured persons' share: 800 less
    // 300 adds 500. A share larger than the credit adds nothing here instead of lowering the
    // total.
    if (l.mobra == 0 && l.comp == 0) {
      if (l.credito - l.segurado > 0) total += l.credito - l.segurado;
    } else if (l.debito > 0) {
      // A debit paid in part counts in proportion. With a debit of 1000, labour compensation of
      // 100, an insured share of 200 and a credit of 500, it adds (1000 + 100 - 200) * 500 / 1000
      // = 450. Paid in full it adds 900, without division or cutting to cents.
      if (l.debito == l.credito)
        total += l.credito + l.mobra + l.comp - l.segurado;
      else
        total += Truncar2((l.debito + l.mobra + l.comp - l.segurado) * l.credito / l.debito);
    }
    if (total == 0) total = l.debito;
  }
  return total;
}

// --- FGTS -------------------------------------------------------------------------------------

void TnmoxDPAnaliseSuperSimples::GerarValorFGTS() {
  // Adds the regular FGTS: calculated values of the competence for regime 1, amounts due with a
  // payment in the month for regime 2, and amounts due by due date for regime 3. Types 3 and 4 are
  // excluded here and are used by the two steps that follow.
  const TDateTime c = FDataControle;
  const Variant e = Empresa(), s = Estab(), ini = Data(c), fim = Data(EndOfTheMonth(c));
  switch (Regime()) {
    case 1:
      SomarValorFGTS(Valor(
          "SELECT CAST(SUM(COALESCE(IC.VALORFGTSNORM, 0) + COALESCE(IC.VALORFGTS13, 0) + COALESCE(IC.VALORADICFGTSNORM, "
          "0) + COALESCE(IC.VALORADICFGTS13, 0)) AS NUMERIC(16,2)) FROM IMPOSTOCALCULO IC JOIN PERIODOCALCULO PC ON "
          "PC.CODIGOEMPRESA = IC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = IC.CODIGOPERCALCULO WHERE IC.CODIGOEMPRESA = "
          ":pCodigoEmpresa AND IC.CODIGOESTAB = :pCodigoEstab AND IC.COMPROCESSO = '1' AND PC.COMPET = :pCompet",
          VarArrayOf({e, s, ini})));
      break;
    case 2:
      // The amount is what was due, not what was paid. EXISTS counts it once even if the debit has
      // several payments in the month. :E appears twice but has one value, so the array lists each
      // name once, by first appearance.
      SomarValorFGTS(Valor(
          "SELECT SUM(DFF.VALORDEVIDO) FROM DEBITOFGTSFUNC DFF WHERE DFF.CODIGOEMPRESA = :E AND DFF.TIPOFGTS IN (1, 2, "
          "5) AND EXISTS (SELECT 1 FROM CREDITOFGTS CF WHERE CAST(CF.CHAVEDEBITOFGTS AS INTEGER) = DFF.CHAVEDEBITOFGTS "
          "AND CF.CODIGOEMPRESA = :E AND CF.CODIGOESTAB = :S AND CF.DATAPAGAMENTO BETWEEN :I AND :F)",
          VarArrayOf({e, s, ini, fim})));
      break;
    case 3:
      SomarValorFGTS(Valor(
          "SELECT CAST(SUM(DFF.VALORDEVIDO) AS NUMERIC(14,2)) FROM DEBITOFGTSFUNC DFF JOIN DEBITOFGTS DF ON "
          "CAST(DF.CHAVEDEBITOFGTS AS INTEGER) = DFF.CHAVEDEBITOFGTS WHERE DF.CODIGOEMPRESA = :E AND DF.CODIGOESTAB = :S "
          "AND DF.DATAVENCIMENTO BETWEEN :I AND :F AND DFF.TIPOFGTS IN (1, 2, 5)",
          VarArrayOf({e, s, ini, fim})));
      break;
    default:
      break;
  }
}

void TnmoxDPAnaliseSuperSimples::GerarValorFGTSMultaRescisoria() {
  const int regime = Regime();
  // The code below treats anything that is not 1 or 2 as regime 3, so other regimes must leave
  // here.
  if (regime < 1 || regime > 3) return;
  const TDateTime c = FDataControle;
  const Variant e = Empresa(), s = Estab(), ini = Data(c), fim = Data(EndOfTheMonth(c));
  std::string sql =
      "SELECT CAST(SUM(CEV.VALOREVENTO) AS NUMERIC(16,2)) FROM IMPOSTOCALCULO IC JOIN PERIODOCALCULO PC ON "
      "PC.CODIGOEMPRESA = IC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = IC.CODIGOPERCALCULO JOIN CALCULOEVENTO CEV ON "
      "CEV.CODIGOEMPRESA = IC.CODIGOEMPRESA AND CEV.CODIGOPERCALCULO = IC.CODIGOPERCALCULO AND CEV.CODIGOFUNCCONTR = "
      "IC.CODIGOFUNCCONTR JOIN EVENTO EV ON EV.CODIGOEVENTO = CEV.CODIGOEVENTO WHERE IC.CODIGOEMPRESA = :E AND "
      "IC.CODIGOESTAB = :S AND IC.COMPROCESSO = '1' AND EV.CODIGOESTRUT = '98.01.07'";
  Variant p;
  if (regime == 1) {
    sql += " AND PC.COMPET = :C";
    p = VarArrayOf({e, s, ini});
  } else {
    // Regimes 2 and 3 share this text. Only regime 2 joins the credits and tests the payment date,
    // while regime 3 tests the due date. As an EXISTS it filters contracts without multiplying
    // their event values by the number of matching debits.
    sql += std::string(" AND EXISTS (SELECT 1 FROM DEBITOFGTSFUNC DFF JOIN DEBITOFGTS DF ON CAST(DF.CHAVEDEBITOFGTS AS "
                       "INTEGER) = DFF.CHAVEDEBITOFGTS") +
           (regime == 2 ? " JOIN CREDITOFGTS CF ON CAST(CF.CHAVEDEBITOFGTS AS INTEGER) = DFF.CHAVEDEBITOFGTS" : "") +
           " WHERE DFF.CODIGOEMPRESA = IC.CODIGOEMPRESA AND DFF.CODIGOFUNCCONTR = IC.CODIGOFUNCCONTR AND DFF.TIPOFGTS "
           "IN (3, 4) AND " +
           (regime == 2 ? "CF.DATAPAGAMENTO" : "DF.DATAVENCIMENTO") + " BETWEEN :I AND :F)";
    p = VarArrayOf({e, s, ini, fim});
  }
  const double v = Valor(sql, p);
  if (v > 0) Somar("ValorFGTSMultaRescisao", v);
}

// Adds termination amounts to ValorFGTS, the column GerarValorFGTS already fed, so the field holds
// the sum of both steps.
void TnmoxDPAnaliseSuperSimples::GerarValorFGTSGRFC() {
  const int regime = Regime();
  const TDateTime c = FDataControle;
  const Variant e = Empresa(), s = Estab(), ini = Data(c), fim = Data(EndOfTheMonth(c));
  if (regime == 1) {
    // The query covers the whole company, because the establishment is not known from the columns
    // it reads. It runs again for each establishment, and the check inside the loop decides which
    // row receives each termination.
    auto rescisoes = ExecutarSQL(
        "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, R.TIPORESCISAO, R.DATARESC, R.DATAPGTORESC, "
        "CAST(COALESCE(R.VALORMES, 0) + COALESCE(R.VALORINDEN, 0) AS NUMERIC(16,2)) AS VALORFGTSGRFC FROM RESCISAO R "
        "WHERE R.CODIGOEMPRESA = :pCodigoEmpresa AND ((R.TIPORESCISAO = 1 AND R.DATARESC BETWEEN :pDataInicial AND "
        ":pDataFinal) OR (R.TIPORESCISAO <> 1 AND R.DATAPGTORESC BETWEEN :pDataInicial AND :pDataFinal)) ORDER BY 1, "
        "2, 3",
        VarArrayOf({e, ini, fim}));
    for (rescisoes->First(); !rescisoes->Eof(); rescisoes->Next()) {
      const double valor = rescisoes->FieldByName("VALORFGTSGRFC")->AsFloat();
      if (valor <= 0) continue;
      // Counted where the employee was on the reference date.
      const TField* ref = rescisoes->FieldByName(rescisoes->FieldByName("TIPORESCISAO")->AsInteger() != 0 ? "DATAPGTORESC"
                                                                                                           : "DATARESC");
      // Takes the latest transfer on or before the reference date. Someone moved from
      // establishment 1 to 2 on 10 March, with a reference date of 20 March, counts for 2. With no
      // transfer by that date the termination is added to no row.
      auto estab = ExecutarSQL(
          "SELECT FL.CODIGOESTAB FROM FUNCLOCAL FL WHERE FL.CODIGOEMPRESA = :E AND FL.CODIGOFUNCCONTR = :C AND "
          "FL.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X WHERE X.CODIGOEMPRESA = FL.CODIGOEMPRESA AND "
          "X.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR AND X.DATATRANSF <= :D)",
          VarArrayOf({e, rescisoes->FieldByName("CODIGOFUNCCONTR")->AsVariant(), ref->AsVariant()}));
      if (!estab->Eof() && estab->Fields(0)->AsInteger() == s.AsInteger()) Somar("ValorFGTS", valor);
    }
  } else if (regime == 2 || regime == 3) {
    // Here the establishment comes from the debit itself, DFF.CODIGOESTAB, so no location lookup
    // is needed. The EXISTS counts each termination once, even when both types 3 and 4 match it.
    const double v = Valor(
        std::string("SELECT CAST(SUM(COALESCE(R.VALORMES, 0) + COALESCE(R.VALORINDEN, 0)) AS NUMERIC(14,2)) FROM RESCISAO "
                    "R WHERE R.CODIGOEMPRESA = :E AND EXISTS (SELECT 1 FROM DEBITOFGTSFUNC DFF JOIN DEBITOFGTS DF ON "
                    "CAST(DF.CHAVEDEBITOFGTS AS INTEGER) = DFF.CHAVEDEBITOFGTS") +
            (regime == 2 ? " JOIN CREDITOFGTS CF ON CAST(CF.CHAVEDEBITOFGTS AS INTEGER) = DFF.CHAVEDEBITOFGTS" : "") +
            " WHERE DFF.CODIGOEMPRESA = R.CODIGOEMPRESA AND DFF.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND DFF.TIPOFGTS IN "
            "(3, 4) AND DFF.CODIGOESTAB = :S AND " +
            (regime == 2 ? "CF.DATAPAGAMENTO" : "DF.DATAVENCIMENTO") + " BETWEEN :I AND :F)",
        VarArrayOf({e, s, ini, fim}));
    if (v > 0) Somar("ValorFGTS", v);
  }
}

PL_REGISTER_CLASS(TnmoxDPAnaliseSuperSimples);

}  // namespace recordsdesk
