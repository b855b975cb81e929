// The provisions of the audited periods against their apportionment rows
// (920 and 930, "Provisão X Rateios") and against their own columns (the
// balance is the previous balance plus the movements, "Soma das Colunas").
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/accounting/nMoxAuditoriaContabil.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

// Runs four audits of payroll provisions, two for the 13th salary and two for vacations, and
// reports each employee whose figures do not close. The apportionment audits load the provision
// rows and their apportionment rows with two queries, match them in memory by key, and compare
// column by column. The sum audits need a single query, which puts the month and the previous
// month on one row, and rebuild each balance from its movements. Static column tables drive both
// kinds, so the names in those tables must agree with the aliases in the SQL. Names of failing
// columns are collected into one text per row, and each non-empty text becomes one finding.
pl::Variant Valores(const pl::TParams& p) {
  return pl::VarArrayOf({EmpresaAtivaContabil(), Inteiro(p, "pCodigoPerCalculo")});
}

// Appends in place with " - " between names, so two failing columns read "Mes - Pago" and a single
// one has no separator.
void Juntar(std::string& nomes, const std::string& nome) {
  if (!nomes.empty()) nomes += " - ";
  nomes += nome;
}

// ---- Apportionment ---------------------------------------------------------------------------------

// A value column of the provision against the same column of its
// apportionment rows.
struct TParColuna {
  // The real column name, used in the SELECT on both tables and to read the provision row.
  const char* provisao;
  // The name the apportionment value is read by. When it differs from `provisao` it is only an SQL
  // alias, not a column of the table.
  const char* rateio;
  const char* nome;
};

// Both names are equal in each pair here, so no alias is generated. The order of the pairs is the
// order of the names in the finding.
const std::vector<TParColuna> kColunas13 = {
    {"AJUSTE", "AJUSTE", "Ajuste"},          {"MES", "MES", "Mes"},
    {"PAGO", "PAGO", "Pago"},                {"DIFERPGTO", "DIFERPGTO", "DiferPgto"},
    {"AJUSTEINSS", "AJUSTEINSS", "AjusteInss"}, {"MESINSS", "MESINSS", "MesInss"},
    {"PAGOINSS", "PAGOINSS", "PagoInss"},    {"DIFERPGTOINSS", "DIFERPGTOINSS", "DiferPgtoInss"},
    {"AJUSTEFGTS", "AJUSTEFGTS", "AjusteFgts"}, {"MESFGTS", "MESFGTS", "MesFgts"},
    {"PAGOFGTS", "PAGOFGTS", "PagoFgts"},    {"DIFERPGTOFGTS", "DIFERPGTOFGTS", "DiferPgtoFgts"},
    {"AJUSTEPIS", "AJUSTEPIS", "AjustePis"}, {"MESPIS", "MESPIS", "MesPis"},
    {"PAGOPIS", "PAGOPIS", "PagoPis"},       {"DIFERPGTOPIS", "DIFERPGTOPIS", "DiferPgtoPis"}};

// The last five pairs rename the column: FERIASPAGAS is selected from the apportionment table as
// "P.FERIASPAGAS AS PAGO" and then read as PAGO.
const std::vector<TParColuna> kColunasFerias = {
    {"MESINSS", "MESINSS", "MesInss"},
    {"AJUSTE", "AJUSTE", "Ajuste"},
    {"MES", "MES", "Mes"},
    {"AJUSTE1TERC", "AJUSTE1TERC", "Ajuste1Terc"},
    {"MES1TERC", "MES1TERC", "Mes1Terc"},
    {"DIFERPGTO", "DIFERPGTO", "DiferPgto"},
    {"AJUSTEINSS", "AJUSTEINSS", "AjusteInss"},
    {"DIFERPGTOINSS", "DIFERPGTOINSS", "DiferPgtoInss"},
    {"AJUSTEFGTS", "AJUSTEFGTS", "AjusteFgts"},
    {"AJUSTEPIS", "AJUSTEPIS", "AjustePis"},
    {"MESPIS", "MESPIS", "MesPis"},
    {"DIFERPGTOPIS", "DIFERPGTOPIS", "DiferPgtoPis"},
    {"MESFGTS", "MESFGTS", "MesFgts"},
    {"FERIASPAGAS", "PAGO", "Pago"},
    {"FERIASPAGASINSS", "PAGOINSS", "PagoInss"},
    {"FERIASPAGASFGTS", "PAGOFGTS", "PagoFgts"},
    {"FERIASPAGASPIS", "PAGOPIS", "PagoPis"},
    {"FERIASPAGAS1TERC", "PAGO1TERC", "Pago1Terc"}};

// Company, contract and (vacation) acquisition period.
using TChaveRateio = std::tuple<int, int, double>;

// A column differs in sign when some apportionment value has the other sign
// than the provision's (a zero apportionment never does).
bool DiferencaColunaSinal(double a, const std::vector<double>& valores) {
  // Each value is tested alone, so a provision of 10 with apportionments 12 and -2 differs
  // although the sum matches. A provision of 0 counts as positive: -1 differs from it, 1 does not.
  // An empty list gives false.
  for (double b : valores)
    if ((a >= 0 && b < 0) || (a < 0 && b > 0)) return true;
  return false;
}

bool DiferencaColunaValor(double a, const std::vector<double>& valores) {
  double soma = 0;
  for (double b : valores) soma += b;
  return pl::RoundValor(a, 2) != pl::RoundValor(soma, 2);
}

// The two queries of an apportionment audit share the audited employees;
// `juncao` adds the provision or apportionment table (alias P) and
// `colunas` its columns.
std::string ConsultaRateio(bool ferias, const std::string& filtro, const std::string& colunas,
                           const std::string& tabela, bool rateio) {
  // DISTINCT drops rows repeated by the joins. It relies on the caller selecting P.SEQ for the
  // apportionment: two rows with equal amounts but different SEQ must both survive, or the sum
  // would come out short.
  std::string s = "SELECT " + std::string(rateio ? "DISTINCT " : "") +
                  "FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, FPC.CODIGOFUNCCONTR, FP.NOMEFUNC, " + colunas + " " +
                  PeriodosAuditados(false, true) + "JOIN CFGEMPRESAMOX CEF ON CEF.CODIGOEMPRESA = FPC.CODIGOEMPRESA ";
  // Needed only for the TC.CODIGODIRFERIAS condition below, which limits the vacation audit to
  // contract types that have that code filled.
  if (ferias) s += "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR ";
  // The EXISTS keeps employees that have a qualifying IMPOSTOCALCULO row in the period, without
  // multiplying rows as a join would. For the apportionment query the cost centre must also be
  // that of P, so rows of other cost centres stay out of the sum.
  s += "JOIN " + tabela +
       " P ON P.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND P.COMPET = PC.COMPET "
       "WHERE " +
       std::string(kPeriodoSelecionado) + filtro + " AND CEF.CONTABILIZA = '1'" +
       (ferias ? " AND TC.CODIGODIRFERIAS IS NOT NULL" : "") +
       " AND EXISTS (SELECT 1 FROM IMPOSTOCALCULO IC WHERE IC.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
       "AND IC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND IC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
       "AND IC.CODIGOCENTROCUSTO IS NOT NULL AND IC.CODIGOOUTEMP IS NOT NULL AND IC.COMPROCESSO = '1'" +
       (rateio ? " AND IC.CODIGOCENTROCUSTO = P.CODIGOCENTROCUSTO" : "") + ")";
  return s;
}

// Runs an apportionment audit: the provision rows, each against the
// apportionment rows of its employee (and acquisition period), kept in
// memory by key.
template <class FAchado>
void ExecutarRateio(bool ferias, const pl::TParams& p, FAchado achado) {
  // This one list builds the SELECT, fills the in-memory rows and drives the comparison, which is
  // what keeps index i pointing at the same column throughout.
  const std::vector<TParColuna>& pares = ferias ? kColunasFerias : kColunas13;
  const std::string filtro = FiltroContabilizaSim(ferias ? "PC.CODIGOEMPRESA" : "FPC.CODIGOEMPRESA", p);
  // Tested after the filter call, so that call is made even when no company is listed; no query
  // runs in that case.
  if (pl::Trim(Texto(p, "pEmpresasContabilizaSim")).empty()) return;
  std::string colProvisao, colRateio;
  for (const TParColuna& c : pares) {
    colProvisao += std::string(colProvisao.empty() ? "" : ", ") + "P." + c.provisao;
    // The alias is added only where the names differ: MES gives "P.MES", while the pair
    // FERIASPAGAS and PAGO gives "P.FERIASPAGAS AS PAGO".
    colRateio += std::string(colRateio.empty() ? "" : ", ") + "P." +
                 (std::string(c.provisao) == c.rateio ? c.rateio : std::string(c.provisao) + " AS " + c.rateio);
  }
  // Vacation provisions are kept per acquisition period, so both queries must return its start
  // date for the key used below.
  if (ferias) {
    colProvisao = "P.DATAINICIAL, " + colProvisao;
    colRateio = "P.DATAINICIAL, " + colRateio;
  }
  const pl::Variant valores = Valores(p);
  auto curProvisao = pl::ExecutarSQL(
      ConsultaRateio(ferias, filtro, colProvisao, ferias ? "PROVISAOFERIAS" : "PROVISAO13", false) +
          " ORDER BY 1, 2, 3",
      valores);
  // The apportionment rows by employee (one per sequence of the row).
  auto curRateio = pl::ExecutarSQL(
      ConsultaRateio(ferias, filtro, "P.SEQ, " + colRateio, ferias ? "PROVISAOFERRAT" : "PROVISAO13RAT", true),
      valores);
  // Per key, one inner vector for each apportionment row, holding its values in the order of
  // `pares`.
  std::map<TChaveRateio, std::vector<std::vector<double>>> rateios;
  for (pl::TnClientDataSet& ds = *curRateio; !ds.Eof(); ds.Next()) {
    std::vector<double> linha;
    for (const TParColuna& c : pares) linha.push_back(Num(ds, c.rateio));
    // The 13th salary has no acquisition period. The constant 0.0 reduces its key to company and
    // contract, and the lookup below must build the key the same way.
    rateios[{Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOFUNCCONTR"), ferias ? Dt(ds, "DATAINICIAL") : 0.0}].push_back(
        std::move(linha));
  }
  for (pl::TnClientDataSet& ds = *curProvisao; !ds.Eof(); ds.Next()) {
    const auto it =
        rateios.find({Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOFUNCCONTR"), ferias ? Dt(ds, "DATAINICIAL") : 0.0});
    // A provision without any apportionment row is skipped, not reported as a difference.
    if (it == rateios.end()) continue;
    std::string nomes;
    // Turns rows into columns: for pair i it gathers element i of each apportionment row and
    // compares them with the one provision value.
    for (std::size_t i = 0; i < pares.size(); ++i) {
      std::vector<double> valoresColuna;
      for (const auto& linha : it->second) valoresColuna.push_back(linha[i]);
      const double a = Num(ds, pares[i].provisao);
      // Either test is enough, and a column failing both is still named once.
      if (DiferencaColunaSinal(a, valoresColuna) || DiferencaColunaValor(a, valoresColuna))
        Juntar(nomes, pares[i].nome);
    }
    if (!pl::Trim(nomes).empty()) achado(ds, pl::Trim(nomes));
  }
}

std::string Inicio(const pl::TnClientDataSet& ds) {
  return "Empresa: " + Str(ds, "CODIGOEMPRESA") + " " + Str(ds, "NOMEEMPRESA") + " | ";
}

std::string Funcionario(const pl::TnClientDataSet& ds) {
  return "Funcionário: " + Str(ds, "CODIGOFUNCCONTR") + " " + Str(ds, "NOMEFUNC") + " | ";
}

// Needs DATAINICIAL in the dataset, which only the vacation queries select.
std::string PeriodoAquisitivo(const pl::TnClientDataSet& ds) {
  return "Período Aquisitivo: " + pl::FormatDateTime("dd/mm/yyyy", Dt(ds, "DATAINICIAL")) + " | ";
}

// ---- Column sums -----------------------------------------------------------------------------------

// A balance against the previous balance plus the movements: the columns
// added and those subtracted.
struct TSoma {
  // The text shown in the finding, not a column name.
  const char* nome;
  // `saldo`, `mais` and `menos` name dataset columns, so each must exist in the query as a column
  // or an alias.
  const char* saldo;
  std::vector<const char*> mais;
  std::vector<const char*> menos;
};

// With a previous balance of 500, MES 100, PAGO 50 and the rest 0, the expected SALDO is 550.
// INDENIZ is subtracted for the provision and FGTS only.
const std::vector<TSoma> kSomas13 = {
    {"Provisão", "SALDO", {"SALDOANTERIOR", "MES", "AJUSTE", "DIFERPGTO"}, {"PAGO", "INDENIZ"}},
    {"INSS", "SALDOINSS", {"SALDOANTERIORINSS", "MESINSS", "AJUSTEINSS", "DIFERPGTOINSS"}, {"PAGOINSS"}},
    {"FGTS", "SALDOFGTS", {"SALDOANTERIORFGTS", "MESFGTS", "AJUSTEFGTS", "DIFERPGTOFGTS"}, {"PAGOFGTS", "INDENIZFGTS"}},
    {"PIS", "SALDOPIS", {"SALDOANTERIORPIS", "MESPIS", "AJUSTEPIS", "DIFERPGTOPIS"}, {"PAGOPIS"}}};

// The previous-balance aliases are spelled differently from the 13th-salary ones,
// SALDOINSSANTERIOR against SALDOANTERIORINSS, so the two tables cannot share a query. In the
// first entry all columns but DIFERPGTO already include the one-third part, added by the query.
const std::vector<TSoma> kSomasFerias = {
    {"Provisão com 1/3", "SALDO", {"SALDOANTERIOR", "MES", "AJUSTE", "DIFERPGTO"}, {"FERIASPAGAS"}},
    {"INSS", "SALDOINSS", {"SALDOINSSANTERIOR", "MESINSS", "AJUSTEINSS", "DIFERPGTOINSS"}, {"FERIASPAGASINSS"}},
    {"FGTS", "SALDOFGTS", {"SALDOFGTSANTERIOR", "MESFGTS", "AJUSTEFGTS", "DIFERPGTOFGTS"}, {"FERIASPAGASFGTS"}},
    {"PIS", "SALDOPIS", {"SALDOPISANTERIOR", "MESPIS", "AJUSTEPIS", "DIFERPGTOPIS"}, {"FERIASPAGASPIS"}}};

// Returns an empty text when all the balances close, which the callers take as nothing to report.
std::string NomesSoma(const pl::TnClientDataSet& ds, const std::vector<TSoma>& somas) {
  std::string nomes;
  for (const TSoma& s : somas) {
    double esperado = 0;
    for (const char* c : s.mais) esperado += Num(ds, c);
    for (const char* c : s.menos) esperado -= Num(ds, c);
    // Both sides are rounded to cents, so binary fractions left by the additions do not count as a
    // difference.
    if (pl::RoundValor(Num(ds, s.saldo), 2) != pl::RoundValor(esperado, 2)) Juntar(nomes, s.nome);
  }
  return pl::Trim(nomes);
}

// The month's provision row (P) and the previous month's (PA) of the
// audited employees.
std::string ConsultaSoma(bool ferias, const std::string& filtro, const std::string& colunas) {
  const std::string tabela = ferias ? "PROVISAOFERIAS" : "PROVISAO13";
  std::string s = "SELECT FPC.CODIGOEMPRESA, EP.NOMEEMPRESA, FPC.CODIGOFUNCCONTR, FP.NOMEFUNC, " + colunas + " " +
                  PeriodosAuditados(false, true) + "JOIN CFGEMPRESAMOX CEF ON CEF.CODIGOEMPRESA = FPC.CODIGOEMPRESA ";
  if (ferias) s += "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR ";
  // The LEFT JOIN keeps employees with no provision in the previous month. Vacations also match
  // DATAINICIAL; otherwise an employee with two open periods would have each balance paired with
  // the previous balance of both.
  s += "JOIN " + tabela +
       " P ON P.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND P.COMPET = PC.COMPET "
       "LEFT JOIN " +
       tabela +
       " PA ON PA.CODIGOEMPRESA = PC.CODIGOEMPRESA AND PA.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
       "AND PA.COMPET = {TIMESTAMPADD(MONTH, -1, PC.COMPET)}" +
       (ferias ? " AND PA.DATAINICIAL = P.DATAINICIAL" : "") + " WHERE " + kPeriodoSelecionado + filtro +
       " AND CEF.CONTABILIZA = '1'" + (ferias ? " AND TC.CODIGODIRFERIAS IS NOT NULL" : "") + " ORDER BY 1, 3";
  return s;
}

}  // namespace

// Passes a lambda that turns each differing provision row into a finding keyed by company and
// contract.
void TnMoxAuditoriaProvisao13DiferencaRateio::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  // FiltroContabilizaSim is called here with its result dropped, because ExecutarRateio, which
  // makes the same call, is not reached. Either way it runs once per execution, and this path also
  // skips NenhumProblema.
  if (pl::Trim(Texto(AParams, "pEmpresasContabilizaSim")).empty()) {
    FiltroContabilizaSim("FPC.CODIGOEMPRESA", AParams);
    return;
  }
  ExecutarRateio(false, AParams, [this](const pl::TnClientDataSet& ds, const std::string& nomes) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    Achado(empresa,
           Inicio(ds) + "A soma dos Rateios não fecham com a soma da provisão " + " | " + Funcionario(ds) + "Coluna: " +
               nomes + " ",
           Chave(empresa, Int(ds, "CODIGOFUNCCONTR")));
  });
  NenhumProblema();
}

void TnMoxAuditoriaProvisaoFeriasDiferencaRateio::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  if (pl::Trim(Texto(AParams, "pEmpresasContabilizaSim")).empty()) {
    FiltroContabilizaSim("PC.CODIGOEMPRESA", AParams);
    return;
  }
  // The lambda runs once per acquisition period, so one employee can yield several findings. They
  // share the same key, and only the date in the message tells them apart.
  ExecutarRateio(true, AParams, [this](const pl::TnClientDataSet& ds, const std::string& nomes) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    Achado(empresa,
           Inicio(ds) + "A soma dos Rateios não fecham com a soma da provisão " + " | " + Funcionario(ds) +
               PeriodoAquisitivo(ds) + "Coluna: " + nomes + " ",
           Chave(empresa, Int(ds, "CODIGOFUNCCONTR")));
  });
  NenhumProblema();
}

void TnMoxAuditoriaProvisao13DiferencaSoma::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  const std::string filtro = FiltroContabilizaSim("FPC.CODIGOEMPRESA", AParams);
  if (pl::Trim(Texto(AParams, "pEmpresasContabilizaSim")).empty()) return;
  // The selected names must cover all the columns listed in kSomas13. The previous month's
  // balances come from PA and need aliases, because P has columns of the same name.
  auto cur = pl::ExecutarSQL(
      ConsultaSoma(false, filtro,
                   "P.SALDO, PA.SALDO AS SALDOANTERIOR, P.AJUSTE, P.MES, P.PAGO, P.INDENIZ, P.DIFERPGTO, "
                   "P.SALDOINSS, PA.SALDOINSS AS SALDOANTERIORINSS, P.AJUSTEINSS, P.MESINSS, P.PAGOINSS, "
                   "P.DIFERPGTOINSS, P.SALDOFGTS, PA.SALDOFGTS AS SALDOANTERIORFGTS, P.AJUSTEFGTS, P.MESFGTS, "
                   "P.PAGOFGTS, P.INDENIZFGTS, P.DIFERPGTOFGTS, P.SALDOPIS, PA.SALDOPIS AS SALDOANTERIORPIS, "
                   "P.AJUSTEPIS, P.MESPIS, P.PAGOPIS, P.DIFERPGTOPIS"),
      Valores(AParams));
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const std::string nomes = NomesSoma(ds, kSomas13);
    if (nomes.empty()) continue;
    const int empresa = Int(ds, "CODIGOEMPRESA");
    Achado(empresa,
           Inicio(ds) + "As Soma das Colunas não fecham com o saldo demonstrado " + Funcionario(ds) + "Coluna: " +
               nomes + " ",
           Chave(empresa, Int(ds, "CODIGOFUNCCONTR")));
  }
  NenhumProblema();
}

void TnMoxAuditoriaProvisaoFeriasDiferencaSoma::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  // The filter is built before the empty test, so no separate call is needed on the early return
  // as in the apportionment audits.
  const std::string filtro = FiltroContabilizaSim("PC.CODIGOEMPRESA", AParams);
  if (pl::Trim(Texto(AParams, "pEmpresasContabilizaSim")).empty()) return;
  // The provision and its one-third bonus are summed; a missing previous
  // month reads as 0.
  auto cur = pl::ExecutarSQL(
      ConsultaSoma(true, filtro,
                   "P.DATAINICIAL, COALESCE(PA.SALDO, 0) + COALESCE(PA.SALDO1TERC, 0) AS SALDOANTERIOR, "
                   "COALESCE(P.SALDO, 0) + COALESCE(P.SALDO1TERC, 0) AS SALDO, "
                   "COALESCE(P.AJUSTE, 0) + COALESCE(P.AJUSTE1TERC, 0) AS AJUSTE, "
                   "COALESCE(P.MES, 0) + COALESCE(P.MES1TERC, 0) AS MES, "
                   "COALESCE(P.FERIASPAGAS, 0) + COALESCE(P.FERIASPAGAS1TERC, 0) AS FERIASPAGAS, P.DIFERPGTO, "
                   "PA.SALDOINSS AS SALDOINSSANTERIOR, P.SALDOINSS, P.AJUSTEINSS, P.MESINSS, P.FERIASPAGASINSS, "
                   "P.DIFERPGTOINSS, PA.SALDOFGTS AS SALDOFGTSANTERIOR, P.SALDOFGTS, P.AJUSTEFGTS, P.MESFGTS, "
                   "P.FERIASPAGASFGTS, P.DIFERPGTOFGTS, PA.SALDOPIS AS SALDOPISANTERIOR, P.SALDOPIS, P.AJUSTEPIS, "
                   "P.MESPIS, P.FERIASPAGASPIS, P.DIFERPGTOPIS"),
      Valores(AParams));
  // Each row is one acquisition period, checked on its own: a surplus in one period cannot hide a
  // shortage in another.
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const std::string nomes = NomesSoma(ds, kSomasFerias);
    if (nomes.empty()) continue;
    const int empresa = Int(ds, "CODIGOEMPRESA");
    Achado(empresa,
           Inicio(ds) + "As Soma das Colunas não fecham com o saldo demonstrado Período Aquisitivo Inicial " +
               Funcionario(ds) + PeriodoAquisitivo(ds) + "Coluna: " + nomes + " ",
           Chave(empresa, Int(ds, "CODIGOFUNCCONTR")));
  }
  NenhumProblema();
}
