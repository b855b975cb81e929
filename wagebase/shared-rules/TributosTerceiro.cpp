/*
 * Computes the taxes on provider payments from dated tables, mostly taking the row with the latest
 * start at or before the given date. The functions keep no state between calls; each reads what it
 * needs and rounds its money result to cents. The INSS contribution goes through the ceiling
 * lookup, and the IRRF calculation through the IRRF column lookup before it picks a band. The
 * rural-producer contributions use fixed rates chosen by payment type, and the last functions
 * build SQL text for eSocial service queries.
 */
#include "wagebase/shared-rules/TributosTerceiro.h"

#include <algorithm>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"

using namespace pl;

namespace {
// Drops the time of day, so bound values compare as whole days with the date columns.
Variant Data(TDateTime d) { return Variant::FromDate(DateOf(d)); }

// No row gives 0, so callers cannot tell a missing table from a stored zero.
double PrimeiroValor(std::string_view sql, const Variant& valores) {
  auto ds = ExecutarSQL(sql, valores);
  if (ds->IsEmpty()) return 0;
  return ds->Fields(0)->AsFloat();
}

constexpr double kAliquotaContribTerc = 11.0;
constexpr double kPercParteEmpresa = 20.0;
}  // namespace

// The ordering makes the establishment with the lowest code decide; a company without
// establishments is not a natural person.
bool EhPessoaFisicaTomadorServico(int codigoEmpresa) {
  auto ds = ExecutarSQL("SELECT TIPOINSCR FROM ESTAB WHERE CODIGOEMPRESA = :E ORDER BY CODIGOESTAB",
                        Variant(codigoEmpresa));
  if (ds->IsEmpty()) return false;
  const int tipo = ds->FieldByName("TIPOINSCR")->AsInteger();
  return tipo == 2 || tipo == 3;
}

double PegarSalarioMinimoTerceiro(int, TDateTime compet) {
  return PrimeiroValor(
      "SELECT VALOR FROM SALARIOMINIMO WHERE DATAINICIAL = "
      "(SELECT MAX(S.DATAINICIAL) FROM SALARIOMINIMO S WHERE S.DATAINICIAL <= :D)",
      Data(compet));
}

double PegarTetoINSS(TDateTime compet) {
  return PrimeiroValor(
      "SELECT MAX(F.LIMITEATE) AS TETO FROM FAIXAINSS F WHERE F.CODIGOTABINSS = 1 AND F.DATAINICIAL = "
      "(SELECT MAX(T.DATAINICIAL) FROM TABELAINSSPER T WHERE T.CODIGOTABINSS = 1 AND T.DATAINICIAL <= :D)",
      Data(compet));
}

double PegarValorContribTerc(int, TDateTime compet, double baseGPS, double, double) {
  if (baseGPS <= 0) return 0;
  const double teto = PegarTetoINSS(compet);
  // A ceiling of 0 means no table, so the base stays uncapped. With a ceiling of 7000, a base of
  // 10000 gives 770.
  const double base = teto > 0 ? std::min(baseGPS, teto) : baseGPS;
  return RoundValor(base * kAliquotaContribTerc / 100.0, 2);
}

// A column name cannot be a bound parameter, so it is joined into the SQL, and only after matching
// this fixed list. Trimming and upper-casing first lets mixed-case names match.
Variant PegarCampoTabelaIRRF(std::string_view coluna, TDateTime data) {
  static const char* const colunas[] = {"DEDUCAODEPEND",       "VALORMINIMORETENCAO", "VALORMINIMOIMPOSTO",
                                        "DEDUCAOSIMPLIFICADA", "CODIGOIMPOSTOCOOP",   "VARIACAOIMPOSTOCOOP"};
  const std::string nome = UpperCase(Trim(coluna));
  if (std::none_of(std::begin(colunas), std::end(colunas), [&](const char* c) { return nome == c; }))
    throw Exception("Campo da tabela de IRRF desconhecido: " + std::string(coluna));
  auto ds = ExecutarSQL("SELECT " + nome +
                            " FROM TABELAIRRF WHERE DATAINICIAL = "
                            "(SELECT MAX(T.DATAINICIAL) FROM TABELAIRRF T WHERE T.DATAINICIAL <= :D)",
                        Data(data));
  if (ds->IsEmpty()) return Variant::Null();
  return ds->Fields(0)->AsVariant();
}

std::unique_ptr<TnValorIRRetidoTerc> PegarValorIRRetidoTerc(int, int, int, int, int numeroDependIR, TDateTime,
                                                            TDateTime dataPgto, double baseIRRF, double pensao,
                                                            double deducaoINSS, double, double outras1,
                                                            double outras2, double outras3, double outras4,
                                                            double descontoSimplificado) {
  auto r = std::make_unique<TnValorIRRetidoTerc>();
  // Filled before the early returns, so the deductions are reported even when nothing is withheld.
  r->Deducao1 = outras1;
  r->Deducao2 = outras2;
  r->Deducao3 = outras3 + outras4;
  if (baseIRRF <= 0) return r;
  const double porDependente = VarToFloatDef(PegarCampoTabelaIRRF("DEDUCAODEPEND", dataPgto), 0);
  // The dependants' deduction is per head: base 5000, INSS 550 and two dependants at 200 leave
  // 4050 when nothing else is deducted.
  const double base = RoundValor(baseIRRF - deducaoINSS - pensao - numeroDependIR * porDependente - outras1 -
                                     outras2 - outras3 - outras4 - descontoSimplificado,
                                 2);
  if (base <= 0) return r;
  // Bands come highest lower limit first, so the first row is the band that contains the base.
  auto faixa = ExecutarSQL(
      "SELECT F.ALIQUOTA, F.DEDUZIR FROM FAIXAIRRF F WHERE F.TIPOALIQUOTA = 1 AND F.LIMITEDE <= :R AND "
      "F.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FAIXAIRRF X WHERE X.DATAINICIAL <= :D) "
      "ORDER BY F.LIMITEDE DESC",
      VarArrayOf({base, Data(dataPgto)}));
  if (faixa->IsEmpty()) return r;
  const double aliquota = faixa->FieldByName("ALIQUOTA")->AsFloat();
  const double deduzir = faixa->FieldByName("DEDUZIR")->AsFloat();
  // The band's fixed deduction can exceed the percentage, hence the floor at 0. A base of 4000 at
  // 15 % less 400 withholds 200.
  r->ValorIRRetido = std::max(0.0, RoundValor(base * aliquota / 100.0 - deduzir, 2));
  r->FaixaIRRF = aliquota;
  return r;
}

namespace {
// Shared so that the count and the amount select the same rows. For competence 01/05, an alimony
// ending on 20/05 is left out and one ending on 31/05 is kept.
constexpr const char* kFiltroBeneficiarios =
    " FROM PENSAOJUDTERC P WHERE P.CODIGOEMPRESA = :E AND P.CODIGOTERC = :T AND P.DATAINICIAL <= :C "
    "AND (P.DATAFINAL IS NULL OR P.DATAFINAL >= :F)";
}

// A beneficiary with two rows in force counts once here, while PegarPensaoJudicialTerc adds both
// rows.
int PegarNumeroBeneficiadosPensaoJudicialTerc(int codigoEmpresa, int codigoTerc, TDateTime compet) {
  auto ds = ExecutarSQL(std::string("SELECT COUNT(DISTINCT P.CODIGOBENEF) AS N") + kFiltroBeneficiarios,
                        VarArrayOf({codigoEmpresa, codigoTerc, Data(compet), Data(EndOfTheMonth(compet))}));
  return ds->IsEmpty() ? 0 : ds->FieldByName("N")->AsInteger();
}

double PegarPensaoJudicialTerc(int codigoEmpresa, int codigoTerc, TDateTime compet, double base) {
  auto ds = ExecutarSQL(std::string("SELECT P.PERCENTUAL, P.VALOR") + kFiltroBeneficiarios,
                        VarArrayOf({codigoEmpresa, codigoTerc, Data(compet), Data(EndOfTheMonth(compet))}));
  double total = 0;
  // Each share is rounded before it is added. On a base of 1000, one row of 10 % plus 50 and
  // another of 15 % total 300.
  for (ds->First(); !ds->Eof(); ds->Next())
    total += RoundValor(base * ds->FieldByName("PERCENTUAL")->AsFloat() / 100.0, 2) +
             ds->FieldByName("VALOR")->AsFloat();
  return RoundValor(total, 2);
}

int PegarPorteEmp(int codigoEmpresa, TDateTime data) {
  // The size of the company's option in force at the date.
  auto ds = ExecutarSQL(
      "SELECT C.PORTEEMP FROM CFGEMPRESAMOXOPCAO C WHERE C.CODIGOEMPRESA = :E AND C.DATAOPCAO = "
      "(SELECT MAX(X.DATAOPCAO) FROM CFGEMPRESAMOXOPCAO X WHERE X.CODIGOEMPRESA = :E AND X.DATAOPCAO <= :D)",
      VarArrayOf({codigoEmpresa, Data(data)}));
  return ds->IsEmpty() ? 0 : VarToIntDef(ds->FieldByName("PORTEEMP")->AsVariant(), 0);
}

TDateTime PegarDataOpcaoEmpresa(int codigoEmpresa, TDateTime data) {
  auto ds = ExecutarSQL(
      "SELECT C.DATAOPCAO FROM CFGEMPRESAMOXOPCAO C WHERE C.CODIGOEMPRESA = :E ORDER BY C.DATAOPCAO",
      VarArrayOf({codigoEmpresa}));
  if (ds->IsEmpty()) return 0;
  // Starting from the earliest option covers dates before it. The loop relies on the ascending
  // order to stop at the first later option: with options in 2015 and 2019, a date in 2017 gives
  // 2015.
  TDateTime r = ds->Fields(0)->AsDateTime();
  for (; !ds->Eof(); ds->Next()) {
    if (ds->Fields(0)->AsDateTime() > DateOf(data)) break;
    r = ds->Fields(0)->AsDateTime();
  }
  return r;
}

double PegarPercParteEmpresa(int, int, TDateTime, int, int, std::string_view, bool) { return kPercParteEmpresa; }

namespace {
constexpr int kProdutorRuralPF = 2;
constexpr int kProdutorRuralPJ = 3;
}  // namespace

// The rates change from January 2018: 10000 paid to type 2 gives 200 before it and 120 after.
// Other types keep 0.
double CalcularValorCpEmpPagamento(double valorBruto, TDateTime compet, int tipoPagamento) {
  const bool desde2018 = compet >= EncodeDate(2018, 1, 1);
  double perc = 0;
  if (tipoPagamento == kProdutorRuralPF) perc = desde2018 ? 1.2 : 2.0;
  if (tipoPagamento == kProdutorRuralPJ) perc = desde2018 ? 1.7 : 2.5;
  return RoundValor(valorBruto * perc / 100.0, 2);
}

double CalcularValorRATPagamento(double valorBruto, int tipoPagamento) {
  if (tipoPagamento != kProdutorRuralPF && tipoPagamento != kProdutorRuralPJ) return 0;
  return RoundValor(valorBruto * 0.1 / 100.0, 2);
}

// On 10000, type 2 gives 20 and type 3 gives 25.
double CalcularValorSENARPagamento(TDateTime, int, double valorBruto, int tipoPagamento) {
  double perc = 0;
  if (tipoPagamento == kProdutorRuralPF) perc = 0.2;
  if (tipoPagamento == kProdutorRuralPJ) perc = 0.25;
  return RoundValor(valorBruto * perc / 100.0, 2);
}

bool TnUtilMP932::PeriodoValido(TDateTime compet) {
  // Without the time of day, any hour of 30/06/2020 still counts.
  const TDateTime d = DateOf(compet);
  return d >= EncodeDate(2020, 4, 1) && d <= EncodeDate(2020, 6, 30);
}

bool EhLeiauteSimplicadoOpcaoSistema() { return nConfig().GetBool("LeiauteSimplificadoeSocial"); }

bool EhIncidenciaCPValidaLeiauteSimplificado(int incidencia) {
  return incidencia != 23 && incidencia != 24 && incidencia != 61;
}

std::string MontarFiltroPorLista(std::string_view coluna, const std::vector<int>& codigos) {
  ValidarIdentificadorSQL(coluna);
  // An empty IN list is invalid SQL; this condition is valid and matches no row.
  if (codigos.empty()) return "1 = 0";
  std::string s(coluna);
  s += " IN (";
  for (std::size_t i = 0; i < codigos.size(); ++i) {
    if (i) s += ", ";
    s += std::to_string(codigos[i]);
  }
  return s + ")";
}

// The filter follows WHERE directly, so it must be a complete, non-empty condition, such as the
// text MontarFiltroPorLista returns.
std::string PegarSQLIncidenciaESocialServicos(std::string_view filtro) {
  return "SELECT CODIGOSERVICO, DESCRSERVICO, INCIDESOCIALCP FROM SERVICOTERC WHERE " + std::string(filtro) +
         " ORDER BY CODIGOSERVICO";
}
