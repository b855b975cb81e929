/*
 * Supplies the SQL texts with which employer contributions are read, calculated, rounded and
 * totalled. Some texts are stored ones fetched by name and completed with fragments built here;
 * others are written out in full. The bases come from event selections whose columns, filter and
 * grouping are generated together per tax group, either one group at a time or all groups from a
 * single reading. Later texts read the charges for rounding, sum them into the tax-calculation
 * totals and handle third-party service rows. Nothing is executed here: results often still hold
 * placeholders or named parameters that the caller must fill.
 */
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocial.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

using Sql = TnMoxSQLCalculoPatronaleSocial;

namespace {

std::string Armazenado(const char* nome) { return pl::PegarSQL(nome); }

// eSocial categories whose bases of groups "80" and "83" (and of third
// parties) are taken, and those of group "82".
const char* const kCategorias80 =
    "101, 102, 103, 104, 105, 106, 107, 108, 111, 201, 202, 302, 303, 304, 305, 306, 301, 307, 308, 309, 310, 311, "
    "312, 313, 401, 410, 501, 701, 711, 712, 721, 722, 723, 731, 734, 738, 741, 751, 761, 771, 781";
// Has to stay a subset of kCategorias80, because the combined reading filters on that list first
// and a category found only here would be lost. Category 305, for example, counts for groups "80"
// and "83" but not for "82".
const char* const kCategorias82 =
    "101, 102, 103, 104, 105, 106, 107, 108, 111, 201, 202, 301, 302, 303, 304, 306, 307, 309, 310, 312, 721, 401, 410";

// The event's incidence column of a tax group, and its "none" test.
std::string Incidencia(std::string_view grupo) {
  // The column of group "83" is text, so it is cast to give every group an integer incidence. Any
  // group other than "82" and "83" falls through to the social-security column.
  if (grupo == "82") return "E.INCIDESOCIALFGTS";
  if (grupo == "83") return "CAST(E.CODINCPISPASEP AS INTEGER)";
  return "E.INCIDESOCIALCP";
}

// A null incidence fails these comparisons just as a zero one does, so an event not yet configured
// adds nothing to the bases. GetSQLEventosSemIncidencia is the text that lists such events.
std::string IncidenciaInformada(std::string_view grupo) {
  if (grupo == "82") return "E.INCIDESOCIALFGTS <> 0";
  if (grupo == "83") return "E.CODINCPISPASEP <> '00'";
  return "E.INCIDESOCIALCP <> 0";
}

// Sign of an event by its kind: 1, 2 and 5 add, 3 and 6 subtract; under
// group "80" the incidences 31, 32, 34 and 35 take the opposite sign.
std::string Sinal(std::string_view grupo) {
  // An event of type 3 worth 100 with incidence 31 gives +100 under group "80" and -100 under the
  // others. A type outside the two lists is multiplied by 0, so its row can exist without adding
  // value.
  const std::string normal = "CASE WHEN E.TIPOEVENTO IN (1, 2, 5) THEN 1 WHEN E.TIPOEVENTO IN (3, 6) THEN -1 ELSE 0 END";
  if (grupo != "80") return normal;
  return "CASE WHEN E.INCIDESOCIALCP IN (31, 32, 34, 35) THEN "
         "(CASE WHEN E.TIPOEVENTO IN (3, 6) THEN 1 WHEN E.TIPOEVENTO IN (1, 2, 5) THEN -1 ELSE 0 END) ELSE (" +
         normal + ") END";
}

// The apuração a row belongs to: the 13th's period's to the annual one (2),
// and so the 13th's INSS December's payroll revises (incidence 32: the
// shortfall withheld, the excess paid back), which is the 13th's
// contribution as finally due (Decreto 3.048/1999 art. 214 par. 6); every
// other row to the month's (1), the 13th a termination of the year paid
// among them (its contribution is due at the termination). Under group
// "80" the 13th's base December's payroll revises (incidences 12 and 14:
// the average's difference paid or taken back) is the annual one's too
// (Lei 8.212/1991 art. 28 par. 7); the FGTS of it stays the month's (Lei
// 8.036/1990 art. 15).
std::string Indicador(bool previdencia = false) {
  // For a type 1 payroll of December 2024 with incidence 12 and no dismissal, the result is 2 when
  // `previdencia` is true and 1 when it is false. A dismissal dated in 2024 gives 1 in both cases,
  // and one dated January 2025 counts like none. The expression is used in both SELECT and GROUP
  // BY, so it must come out identical in the two places.
  return std::string("CASE WHEN PC.CODIGOTIPOCALC = 21 OR (PC.CODIGOTIPOCALC = 1 AND E.INCIDESOCIALCP ") +
         (previdencia ? "IN (12, 14, 32)" : "= 32") +
         " AND EXTRACT(MONTH FROM PC.COMPET) = 12 AND (FC.DATADEM IS NULL OR "
         "EXTRACT(YEAR FROM FC.DATADEM) > EXTRACT(YEAR FROM PC.COMPET))) THEN 2 ELSE 1 END";
}

// First day of the month of a date column.
std::string PrimeiroDia(std::string_view coluna) {
  const std::string c(coluna);
  // For the 17th it adds 1 - 17 = -16 days and lands on the 1st; the cast drops the time of day.
  return "CAST({TIMESTAMPADD('DAY', 1 - {EXTRACT(DAY FROM " + c + ")}, " + c + ")} AS DATE)";
}

// Fills the three placeholders of a stored selection in the order columns, filter, grouping. All
// three are made from the same prefixes, group and period expression, because a selected column
// missing from the GROUP BY would be refused by the database.
std::string Variante(const char* nome, std::string_view p1, std::string_view p2, std::string_view p3,
                     std::string_view grupo, std::string_view compet) {
  return pl::Format(Armazenado(nome), {Sql::GetSQLCampos(p1, p2, p3, grupo, compet), Sql::GetSQLFiltro(p1, grupo),
                                       Sql::GetSQLGroupBy(p1, p2, p3, grupo, compet)});
}

// The bases of every tax group from one reading of a selection's events:
// its rows summed per key and per the three incidences of the event (the
// value signed as group "80" signs it and as the others do), tagged with the
// selection (`origem`) so that no two selections share a row later.
std::string VarianteTodosGrupos(const char* nome, int origem, std::string_view p1, std::string_view p2,
                                std::string_view p3, std::string_view compet, bool pis) {
  const std::string a(p1), b(p2), c(p3), comp(compet);
  // The value is taken from the second prefix, then the third, and only then from the first. With
  // no value in the second, 300 in the third and 1000 in the first, the row counts 300.
  const std::string valor = "COALESCE(" + b + "VALOREVENTO, " + c + "VALOREVENTO, " + a + "VALOREVENTO)";
  // Both versions of the period indicator and both signed sums are carried along, since the tax
  // group is not known until the rows are spread.
  const std::string campos =
      std::to_string(origem) + " AS ORIGEM, " + comp + " AS COMPETPERAPUR, " + a + "CODIGOEMPRESA AS CODIGOEMPRESA, " +
      a + "CODIGOPERCALCULO AS CODIGOPERCALCULO, " + a +
      "CODIGOFUNCCONTR AS CODIGOFUNCCONTR, FC.CATEGESOCIAL, FC.CODIGOTIPOCONTR, " + b +
      "CODIGOCENTROCUSTO AS CODIGOCENTROCUSTO, " + b + "CODIGOOUTEMP AS CODIGOOUTEMP, " + c +
      "CODIGOPROFTIPOAULA AS CODIGOPROFTIPOAULA, " + Indicador() + " AS INDAPURACAO, " + Indicador(true) +
      " AS INDAPURACAO80, E.INCIDESOCIALCP AS INC80, E.INCIDESOCIALFGTS AS INC82, E.CODINCPISPASEP AS INC83, SUM(" +
      valor + " * (" + Sinal("80") + ")) AS VALOR80, SUM(" + valor + " * (" + Sinal("82") + ")) AS VALORN";
  // Group 82's categories are a subset of the others'; each group's own
  // test is made when the rows are spread.
  const std::string filtro = "AND " + a + "CODIGOEMPRESA = :CODIGOEMPRESA AND (" + IncidenciaInformada("80") +
                             " OR " + IncidenciaInformada("82") + (pis ? " OR " + IncidenciaInformada("83") : "") +
                             ") AND FC.CATEGESOCIAL IN (" + kCategorias80 + ")";
  // Repeats every column of the selection that is not summed. The three incidences must stay in
  // the key: events with equal social-security but different FGTS incidence have to remain
  // separate until each group has tested its own column.
  const std::string grupo = comp + ", " + a + "CODIGOEMPRESA, " + a + "CODIGOFUNCCONTR, " + a +
                            "CODIGOPERCALCULO, FC.CATEGESOCIAL, FC.CODIGOTIPOCONTR, " + b + "CODIGOCENTROCUSTO, " + b +
                            "CODIGOOUTEMP, " + c + "CODIGOPROFTIPOAULA, " + Indicador() + ", " + Indicador(true) +
                            ", E.INCIDESOCIALCP, E.INCIDESOCIALFGTS, E.CODINCPISPASEP";
  // The argument order is the same as in Variante, because both fill the same stored texts.
  return pl::Format(Armazenado(nome), {campos, filtro, grupo});
}

// One row per tax group (GRUPO); Firebird selects constants from its
// one-row table, PostgreSQL from none.
std::string Grupos(bool pis) {
  // With no connection the Firebird form is produced. Group '83' appears only when the payroll PIS
  // is due, matching the test that VarianteTodosGrupos adds to its filter.
  const pl::TnDMConexao* con = pl::nDMConexao();
  const std::string de = con && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL ? "" : " FROM RDB$DATABASE";
  std::string s = "SELECT '80' AS GRUPO" + de + " UNION ALL SELECT '82'" + de;
  if (pis) s += " UNION ALL SELECT '83'" + de;
  return s;
}

// The summed rows of the five selections spread over the tax groups, each
// group taking the rows its incidence (and, for "82", its categories)
// admits, summed again per the group's key: the rows the selections of each
// group give one by one. The fifth, the terminations no monthly payroll
// holds, reads the termination's events (T.) and apportionment (RR.).
std::string BasesTodosGrupos(bool pis) {
  // The prefixes say which table gives which columns: p1 the company, period and contract, p2 the
  // cost centre and the other company, p3 the kind of lesson. Each includes its dot.
  struct TSelecao {
    const char* nome;
    const char* p1;
    const char* p2;
    const char* p3;
  };
  // The order matters, because the position becomes the ORIGEM number and the loop below treats
  // number 3 differently.
  const TSelecao lista[] = {{"CalcPatronalBase01", "CE.", "CR.", "CF."},
                            {"CalcPatronalBase02", "CE.", "CR.", "CF."},
                            {"CalcPatronalBase03", "CE.", "CR.", "CF."},
                            {"CalcPatronalBase04", "DT.", "DT.", "DT."},
                            {"CalcPatronalBase10", "T.", "RR.", "RR."}};
  std::string selecoes;
  int origem = 0;
  for (const TSelecao& sel : lista) {
    ++origem;
    // The third selection is dated by the month of DATAHOMOLG instead of the payroll's period, as
    // in GetSQLBaseDissidioAntigo.
    const std::string compet = origem == 3 ? PrimeiroDia("OUTINF.DATAHOMOLG") : "PC.COMPET";
    if (!selecoes.empty()) selecoes += "\n UNION ALL\n";
    selecoes += VarianteTodosGrupos(sel.nome, origem, sel.p1, sel.p2, sel.p3, compet, pis);
  }
  // Chooses per group the same column as Incidencia does, but from the already summed rows.
  const std::string incidencia =
      "CASE WHEN G.GRUPO = '80' THEN B.INC80 WHEN G.GRUPO = '82' THEN B.INC82 ELSE CAST(B.INC83 AS INTEGER) END";
  const std::string apuracao = "CASE WHEN G.GRUPO = '80' THEN B.INDAPURACAO80 ELSE B.INDAPURACAO END";
  // Two earnings of 1000 and 200 in one key, both with social-security incidence 11 but FGTS
  // incidences 11 and 0, arrive as two rows. Group "80" sums them to 1200, while "82" takes only
  // the 1000 if the category is admitted. ORIGEM stays in the grouping though it is not selected,
  // so equal keys from two selections remain two rows. The cast to two decimals comes after the
  // sum.
  return "SELECT CAST(G.GRUPO AS VARCHAR(2)) AS CODIGOGRUPOIMPOSTO, B.COMPETPERAPUR, B.CODIGOEMPRESA, "
         "B.CODIGOPERCALCULO, B.CODIGOFUNCCONTR, B.CATEGESOCIAL, B.CODIGOTIPOCONTR, " +
         incidencia +
         " AS INCIDESOCIAL, CAST(NULL AS INTEGER) AS SEQ, B.CODIGOCENTROCUSTO, B.CODIGOOUTEMP, B.CODIGOPROFTIPOAULA, " +
         apuracao +
         " AS INDAPURACAO, CAST(SUM(CASE WHEN G.GRUPO = '80' THEN B.VALOR80 ELSE B.VALORN END) AS NUMERIC(16,2)) AS VALOR\n"
         "  FROM (" +
         selecoes +
         ") B\n  JOIN (" + Grupos(pis) + ") G\n    ON (G.GRUPO = '80' AND B.INC80 <> 0) OR (G.GRUPO = '82' AND B.INC82 <> 0 AND B.CATEGESOCIAL IN (" +
         kCategorias82 + ")) OR (G.GRUPO = '83' AND B.INC83 <> '00')\n"
         " GROUP BY G.GRUPO, B.ORIGEM, B.COMPETPERAPUR, B.CODIGOEMPRESA, B.CODIGOFUNCCONTR, B.CODIGOPERCALCULO, "
         "B.CATEGESOCIAL, B.CODIGOTIPOCONTR, B.CODIGOCENTROCUSTO, B.CODIGOOUTEMP, B.CODIGOPROFTIPOAULA, " + apuracao +
         ", " + incidencia;
}

// The employee's latest work place at a date parameter.
std::string LocalMaisRecente(std::string_view alias, std::string_view tabela, std::string_view parametro) {
  // With transfers on 10 January and 5 March and a parameter of 28 February, the January row is
  // taken. This is an inner join, so an employee with no transfer up to that date disappears from
  // the query together with the charges. The parameter is passed with its colon.
  const std::string a(alias), t(tabela), p(parametro);
  return "  JOIN FUNCLOCAL " + a + "\n    ON " + a + ".CODIGOEMPRESA = " + t + ".CODIGOEMPRESA\n   AND " + a +
         ".CODIGOFUNCCONTR = " + t + ".CODIGOFUNCCONTR\n   AND " + a +
         ".DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2 WHERE L2.CODIGOEMPRESA = " + a +
         ".CODIGOEMPRESA AND L2.CODIGOFUNCCONTR = " + a + ".CODIGOFUNCCONTR AND L2.DATATRANSF <= " + p + ")\n";
}

// The charges of a tax group as one derived table: employee charges (ORIGEM
// 1) and, for group 80, those of payments to third parties (ORIGEM 2).
std::string EncargosDerivados(bool inss) {
  // AGRUPADOR puts charges whose ORIGEMLOTACAO is 1 and that have another company under the single
  // letter 'A', and the others under their establishment's code. The code is cast to text so that
  // both results share one column.
  std::string s =
      "SELECT 1 AS ORIGEM, CE.CODIGOIMPOSTO, CE.VARIACAOIMPOSTO, CE.COMPETPERAPUR, CE.CODIGOEMPRESA, "
      "CE.CODIGOPERCALCULO, CE.CODIGOFUNCCONTR AS PESSOA, CE.INDAPURACAO, CE.REGRA, CE.SEQ,\n"
      "       CASE WHEN CE.ORIGEMLOTACAO = 1 AND CE.CODIGOOUTEMP IS NOT NULL THEN 'A' "
      "ELSE CAST(FL.CODIGOESTAB AS VARCHAR(10)) END AS AGRUPADOR,\n";
  // TIPOPERIODO separates type 5 periods, and type 7 ones with TIPODCTOCOMPL 3, from the rest.
  // Only the FGTS text has the column, because only that text orders by it.
  if (!inss)
    s += "       CASE WHEN PC.CODIGOTIPOCALC = 5 OR (PC.CODIGOTIPOCALC = 7 AND PC.TIPODCTOCOMPL = 3) THEN 1 ELSE 0 END "
         "AS TIPOPERIODO,\n";
  // The tax group is looked up in a subselect with MAX, so several rules for the same key cannot
  // repeat a charge. A charge without a rule gets a null group and fails the group test of the
  // rounding texts.
  s += "       CE.FATOR, CE.ALIQUOTA, CE.BASECALCULO, CE.VALOR,\n"
       "       (SELECT MAX(R.CODIGOGRUPOIMPOSTO) FROM REGRAENCARGOESOCIAL R WHERE R.CODIGOIMPOSTO = CE.CODIGOIMPOSTO "
       "AND R.VARIACAOIMPOSTO = CE.VARIACAOIMPOSTO AND R.REGRA = CE.REGRA) AS CODIGOGRUPOIMPOSTO\n"
       "  FROM CALCULOENCARGOS CE\n" +
       LocalMaisRecente("FL", "CE", ":FIMCOMPET");
  if (!inss)
    s += "  JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO\n";
  // The columns must match the first SELECT in number and order. A payment to a third party has no
  // calculation period, hence the null, and its establishment comes from the payment itself
  // instead of a work place.
  if (inss)
    s += " UNION ALL\n"
         "SELECT 2 AS ORIGEM, TE.CODIGOIMPOSTO, TE.VARIACAOIMPOSTO, TE.COMPETPERAPUR, TE.CODIGOEMPRESA, "
         "CAST(NULL AS INTEGER) AS CODIGOPERCALCULO, TE.CODIGOTERC AS PESSOA, TE.INDAPURACAO, TE.REGRA, TE.SEQ,\n"
         "       CASE WHEN TE.ORIGEMLOTACAO = 1 AND TE.CODIGOOUTEMP IS NOT NULL THEN 'A' "
         "ELSE CAST(TP.CODIGOESTAB AS VARCHAR(10)) END AS AGRUPADOR,\n"
         "       TE.FATOR, TE.ALIQUOTA, TE.BASECALCULO, TE.VALOR,\n"
         "       (SELECT MAX(R.CODIGOGRUPOIMPOSTO) FROM REGRAENCARGOESOCIAL R WHERE R.CODIGOIMPOSTO = TE.CODIGOIMPOSTO "
         "AND R.VARIACAOIMPOSTO = TE.VARIACAOIMPOSTO AND R.REGRA = TE.REGRA) AS CODIGOGRUPOIMPOSTO\n"
         "  FROM TERCEIROPGTOENCARGOS TE\n"
         "  JOIN TERCEIROPGTO TP ON TP.CODIGOEMPRESA = TE.CODIGOEMPRESA AND TP.CODIGOTERC = TE.CODIGOTERC "
         "AND TP.COMPET = TE.COMPETPERAPUR AND TP.SEQ = TE.SEQ\n";
  return s;
}

// Totals per key of the tax calculation: the inner rows of the calculation
// table `tabela` grouped also by `agrupar`, turned into `colunas`.
std::string TotaisImpostoCalculo(std::string_view tabela, std::string_view colunasInternas,
                                 std::string_view colunasExternas, std::string_view agrupar, std::string_view juncoes,
                                 bool dissidioSindical) {
  // Two levels are needed because the inner query also groups by `agrupar`, the columns its CASE
  // expressions test, and so gives several rows per key. The outer one adds them into a single
  // row. It also merges null with 0 codes: the inner query groups them apart but returns 0 for
  // both.
  std::string s =
      "SELECT CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOESTAB, CODIGOCENTROCUSTO, CODIGOPROFTIPOAULA, "
      "CODIGOOUTEMP,\n" +
      std::string(colunasExternas) +
      "\n  FROM (SELECT CE.CODIGOEMPRESA, " + (dissidioSindical ? "P0.CODIGOPERCALCULO" : "CE.CODIGOPERCALCULO") +
      " AS CODIGOPERCALCULO, CE.CODIGOFUNCCONTR, FL.CODIGOESTAB,\n"
      "               COALESCE(CE.CODIGOCENTROCUSTO, 0) AS CODIGOCENTROCUSTO, "
      "COALESCE(CE.CODIGOPROFTIPOAULA, 0) AS CODIGOPROFTIPOAULA,\n"
      "               COALESCE(CE.CODIGOOUTEMP, 0) AS CODIGOOUTEMP,\n" +
      std::string(colunasInternas) + "\n          FROM " + std::string(tabela) + " CE\n" +
      LocalMaisRecente("FL", "CE", ":COMPETPERAPUR") + std::string(juncoes);
  // In this case the requested period only identifies the agreement. Charges of every type 5 or 7
  // period of the same company with the same CODIGOSINDDISSIDIOEMP are summed and returned under
  // the requested period's code, which is why the grouping below uses it too.
  if (dissidioSindical)
    s += "  JOIN PERIODOCALCULO P0 ON P0.CODIGOEMPRESA = CE.CODIGOEMPRESA AND P0.CODIGOPERCALCULO = :CODIGOPERCALCULO\n"
         "  JOIN PERIODOCALCULO PX ON PX.CODIGOEMPRESA = CE.CODIGOEMPRESA AND PX.CODIGOPERCALCULO = CE.CODIGOPERCALCULO\n"
         "   AND PX.CODIGOTIPOCALC IN (5, 7) AND PX.CODIGOSINDDISSIDIOEMP = P0.CODIGOSINDDISSIDIOEMP\n"
         " WHERE 1 = 1 %0:s\n";
  else
    s += " WHERE CE.CODIGOPERCALCULO = :CODIGOPERCALCULO %0:s\n";
  s += " GROUP BY CE.CODIGOEMPRESA, " + std::string(dissidioSindical ? "P0.CODIGOPERCALCULO" : "CE.CODIGOPERCALCULO") +
       ", CE.CODIGOFUNCCONTR, FL.CODIGOESTAB, CE.CODIGOCENTROCUSTO, CE.CODIGOPROFTIPOAULA, CE.CODIGOOUTEMP, " +
       std::string(agrupar) +
       ") T\n GROUP BY CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOESTAB, CODIGOCENTROCUSTO, "
       "CODIGOPROFTIPOAULA, CODIGOOUTEMP\n ORDER BY CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOESTAB, "
       "CODIGOCENTROCUSTO, CODIGOPROFTIPOAULA, CODIGOOUTEMP";
  return s;
}

// All three conditions are needed: a type 7 period with TIPODCTOCOMPL 3 but code 0 is totalled on
// its own, like any other period.
bool EhDissidioSindical(int tipo, int dcto, int sind) { return tipo == 7 && dcto == 3 && sind != 0; }

// Maps one total column to the tax code and the variations that feed it. The variations are a
// ready-made list for an SQL IN, compared with VARIACAOIMPOSTODCTFWEB and not with the charge's
// own variation.
struct TColunaEncargo {
  const char* coluna;
  int imposto;  // 0: always 0
  const char* variacoes;
};

// The charges summed into the total columns of the tax calculation.
const TColunaEncargo kColunasEncargos[] = {
    {"ACRESSAT", 1141, "1, 2, 5, 21, 22"},
    {"INSSPARTEEMP", 1138, "1, 3, 7, 8, 21, 23, 27, 28"},
    {"INSSENTFINANC", 1138, "2, 5, 22"},
    {"INSSPARTESAT", 1646, "1, 2, 9, 21, 22, 29"},
    {"INSSPARTETERC", 0, ""},
    {"INSSDIRAUTON", 1138, "4, 24"},
    {"INSSSALEDUCACAO", 1170, "1, 21, 51"},
    {"INSSINCRA", 1176, "1, 2, 21, 22, 51, 52"},
    {"INSSSENAI", 1181, "1, 21, 51"},
    {"INSSSESI", 1184, "1, 21, 51"},
    {"INSSSENAC", 1191, "1, 21, 51"},
    {"INSSSEST", 1218, "1, 21, 51"},
    {"INSSSESC", 1196, "1, 21, 51"},
    {"INSSSENAT", 1221, "1, 21, 51"},
    {"INSSSEBRAE", 1200, "1, 2, 21, 22, 51, 52"},
    {"INSSDPC", 1205, "1, 21, 51"},
    {"INSSFAER", 1209, "1, 21, 51"},
    {"INSSSESCOOP", 1225, "1, 21, 51"},
    {"INSSSENAR", 1213, "3, 5, 23, 53"},
    {"ISENCAOFILANTROPICA", 0, ""},
    {"ACRESFAP", 0, ""},
    {"ISENCAOCONVENIOS", 0, ""},
    {"VALORRETSEST", 1218, "2, 52"},
    {"VALORRETSENAT", 1221, "2, 52"},
};

// The thirty stored totals of a tax-calculation row, in update order.
const char* const kTotaisImpostoCalculo[] = {
    "BASEINSSEMP",   "BASEINSS13EMP", "VALORINSS",      "VALORINSS13",     "SALFAMILIA",  "DEDUCAO",
    "ACRESSAT",      "INSSPARTEEMP",  "INSSENTFINANC",  "INSSPARTESAT",    "INSSPARTETERC", "INSSDIRAUTON",
    "INSSSALEDUCACAO", "INSSINCRA",   "INSSSENAI",      "INSSSESI",        "INSSSENAC",   "INSSSEST",
    "INSSSESC",      "INSSSENAT",     "INSSSEBRAE",     "INSSDPC",         "INSSFAER",    "INSSSESCOOP",
    "INSSSENAR",     "ISENCAOFILANTROPICA", "ACRESFAP", "ISENCAOCONVENIOS", "VALORRETSEST", "VALORRETSENAT",
};

}  // namespace

// ---- Companies, configuration and special periods ----------------------------------

std::string Sql::GetSQLIncidencia(bool EhTerceiro) {
  // The employees' text names its company condition twice.
  return pl::Format(Armazenado(EhTerceiro ? "CalcPatronal02" : "CalcPatronal01"),
                    {std::string(EhTerceiro ? "%s" : "%0:s")});
}

// Giving "%s" as the argument leaves a %s in the formatted text for the caller to fill. The
// look-up texts further down that pass "%s" work the same way.
std::string Sql::GetSQLEmpresasRescisao() {
  return pl::Format(Armazenado("CalcPatronal06"), {std::string("%s")});
}

std::string Sql::GetSQLESocialCFG() { return pl::Format(Armazenado("CalcPatronal03"), {std::string("%s")}); }

std::string Sql::GetSQLPeriodoCalculoComplementarDissidioAvulsa() { return Armazenado("CalcPatronal04"); }

std::string Sql::BuscarFuncMultiplosVinculos() { return Armazenado("CalcPatronal05"); }

// Lists events used with a non-zero value in the period that lack their nature or an incidence,
// looking both in payroll and in terminations attached to periods of types 60 and 61. Each flag is
// 1 for a missing setting, so an event lacking only the social-security incidence shows SEMCP 1
// and the other three 0. UNION removes repeated uses of an event by one contract. The text at %0:s
// follows an AND, so it must be a complete condition and cannot be empty.
std::string Sql::GetSQLEventosSemIncidencia() {
  return "SELECT X.CODIGOEVENTO, E.DESCREVENTO, X.CODIGOEMPRESA,\n"
         "       MAX(CASE WHEN E.CODIGOEVENTOESOCIAL IS NULL THEN 1 ELSE 0 END) AS SEMNATUREZA,\n"
         "       MAX(CASE WHEN E.INCIDESOCIALCP IS NULL THEN 1 ELSE 0 END) AS SEMCP,\n"
         "       MAX(CASE WHEN E.INCIDESOCIALFGTS IS NULL THEN 1 ELSE 0 END) AS SEMFGTS,\n"
         "       MAX(CASE WHEN E.CODINCPISPASEP IS NULL OR TRIM(E.CODINCPISPASEP) = '' THEN 1 ELSE 0 END) AS "
         "SEMPIS\n"
         "  FROM (SELECT CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO\n"
         "          FROM CALCULOEVENTO CE\n"
         "          JOIN PERIODOCALCULO PC\n"
         "            ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO\n"
         "         WHERE PC.COMPET = :COMPET AND CE.VALOREVENTO <> 0 AND " +
         CondicaoPeriodoDasBases("PC.") +
         "\n"
         "        UNION\n"
         "        SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, RE.CODIGOEVENTO\n"
         "          FROM PERIODOCALCULO PC\n"
         "          JOIN RESCISAO R ON " +
         CondicaoRescisaoDoPeriodo("R.", "PC.") +
         "\n"
         "          JOIN RESCISAOEVENTO RE\n"
         "            ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR\n"
         "           AND RE.COMPLEMENTAR = R.COMPLEMENTAR\n"
         "         WHERE PC.COMPET = :COMPET AND PC.CODIGOTIPOCALC IN (60, 61) AND RE.VALOREVENTO <> 0) X\n"
         "  JOIN EVENTO E ON E.CODIGOEVENTO = X.CODIGOEVENTO\n"
         " WHERE E.TIPOEVENTO IN (1, 2, 3, 5, 6)\n"
         "   AND (E.CODIGOEVENTOESOCIAL IS NULL OR E.INCIDESOCIALCP IS NULL OR E.INCIDESOCIALFGTS IS NULL\n"
         "        OR E.CODINCPISPASEP IS NULL OR TRIM(E.CODINCPISPASEP) = '')\n"
         "   AND %0:s %1:s\n"
         " GROUP BY X.CODIGOEVENTO, E.DESCREVENTO, X.CODIGOEMPRESA\n"
         " ORDER BY X.CODIGOEVENTO, X.CODIGOEMPRESA";
}

// The alias includes its dot. The outer parentheses let the condition be joined to others with AND
// without its OR escaping. A type 7 period whose TIPODCTOCOMPL is null or other than 1 and 3 is
// left out.
std::string Sql::CondicaoPeriodoDasBases(std::string_view alias) {
  const std::string a(alias);
  return "(" + a + "CODIGOTIPOCALC IN (1, 8, 10, 12, 15, 20, 21, 23, 80) OR (" + a +
         "CODIGOTIPOCALC = 7 AND " + a + "TIPODCTOCOMPL IN (1, 3)))";
}

// The list comes without parentheses, so the caller writes them around it.
const char* Sql::CategoriasINSS() { return kCategorias80; }

// ---- Employee filter -------------------------------------------------------------------

std::string Sql::GetFiltro(std::string_view AEstabs, std::string_view AOrganogramas, std::string_view ASindicatos,
                           std::string_view AFuncs, std::string_view ATiposContrs) {
  std::string r;
  // A blank selection adds no condition, so five blank ones give an empty filter. The contract
  // code and type are qualified with SQL., so the query receiving the filter must have that alias.
  auto add = [&r](std::string_view coluna, std::string_view selecao, int tipo) {
    const std::string s = pl::Trim(std::string(selecao));
    if (!s.empty()) r += pl::FilterInterval(coluna, s, tipo, 0, true);
  };
  add("CodigoEstab", AEstabs, pl::tiNumeric);
  add("ClassifOrgan", AOrganogramas, pl::tiString);
  add("CodigoSind", ASindicatos, pl::tiNumeric);
  add("SQL.CodigoFuncContr", AFuncs, pl::tiNumeric);
  add("SQL.CodigoTipoContr", ATiposContrs, pl::tiNumeric);
  return r;
}

// ---- Removal -----------------------------------------------------------------------------

std::string Sql::GetSqlDelete(std::string_view ATabela, bool EhTerceiro, bool EhRescisao) {
  // A table name cannot be a bound parameter and goes into the text itself, so it is checked as an
  // identifier before any text is built.
  pl::ValidarIdentificadorSQL(ATabela);
  // The third-party choice comes first: with both flags set, EhRescisao has no effect.
  const char* nome = EhTerceiro ? "CalcPatronalDel01" : (EhRescisao ? "CalcPatronalDel03" : "CalcPatronalDel02");
  // The first placeholder is put back as %0:s for the caller's condition, and only the table name
  // is filled in now.
  return pl::Format(Armazenado(nome), {std::string("%0:s"), std::string(ATabela)});
}

std::string Sql::GetSQLDeleteEncargosTerceiroOrfaos() { return Armazenado("CalcPatronalDel04"); }

// ---- Bases ---------------------------------------------------------------------------------

std::string Sql::GetSQLCampos(std::string_view p1, std::string_view p2, std::string_view p3, std::string_view AGrupo,
                              std::string_view ACompet) {
  // Selects the columns of a single tax group. SEQ is returned as a typed null, keeping the same
  // column list as the combined query. The value is signed, summed and only then cut to two
  // decimals, so fractions of single events are not rounded one by one.
  const std::string a(p1), b(p2), c(p3), g(AGrupo);
  return "CAST('" + g + "' AS VARCHAR(2)) AS CODIGOGRUPOIMPOSTO, " + std::string(ACompet) + " AS COMPETPERAPUR, " + a +
         "CODIGOEMPRESA AS CODIGOEMPRESA, " + a + "CODIGOPERCALCULO AS CODIGOPERCALCULO, " + a +
         "CODIGOFUNCCONTR AS CODIGOFUNCCONTR, FC.CATEGESOCIAL, FC.CODIGOTIPOCONTR, " + Incidencia(g) +
         " AS INCIDESOCIAL, CAST(NULL AS INTEGER) AS SEQ, " + b + "CODIGOCENTROCUSTO AS CODIGOCENTROCUSTO, " + b +
         "CODIGOOUTEMP AS CODIGOOUTEMP, " + c + "CODIGOPROFTIPOAULA AS CODIGOPROFTIPOAULA, " + Indicador(g == "80") +
         " AS INDAPURACAO, CAST(SUM(COALESCE(" + b + "VALOREVENTO, " + c + "VALOREVENTO, " + a + "VALOREVENTO) * (" +
         Sinal(g) + ")) AS NUMERIC(16,2)) AS VALOR";
}

// Starts with AND because the stored selection already holds a condition before it. The company
// remains the named parameter :CODIGOEMPRESA.
std::string Sql::GetSQLFiltro(std::string_view p1, std::string_view AGrupo) {
  const std::string g(AGrupo);
  return "AND " + std::string(p1) + "CODIGOEMPRESA = :CODIGOEMPRESA AND " + IncidenciaInformada(g) +
         " AND FC.CATEGESOCIAL IN (" + (g == "82" ? kCategorias82 : kCategorias80) + ")";
}

// Must repeat exactly the unsummed expressions of GetSQLCampos, including the period indicator
// with the same choice for group "80". A column added there has to be added here too.
std::string Sql::GetSQLGroupBy(std::string_view p1, std::string_view p2, std::string_view p3, std::string_view AGrupo,
                               std::string_view ACompet) {
  const std::string a(p1), b(p2), c(p3);
  return std::string(ACompet) + ", " + a + "CODIGOEMPRESA, " + a + "CODIGOFUNCCONTR, " + a +
         "CODIGOPERCALCULO, FC.CATEGESOCIAL, FC.CODIGOTIPOCONTR, " + b + "CODIGOCENTROCUSTO, " + b + "CODIGOOUTEMP, " +
         c + "CODIGOPROFTIPOAULA, " + Indicador(AGrupo == "80") + ", " + Incidencia(AGrupo);
}

std::string Sql::GetSQLBaseNormal(std::string_view AGrupo) {
  return Variante("CalcPatronalBase01", "CE.", "CR.", "CF.", AGrupo, "PC.COMPET");
}

std::string Sql::GetSQLComplementarDeDiferenca(std::string_view AGrupo) {
  return Variante("CalcPatronalBase02", "CE.", "CR.", "CF.", AGrupo, "PC.COMPET");
}

std::string Sql::GetSQLBaseDissidioAntigo(std::string_view AGrupo) {
  // A settlement ratified on 17 May is given the 1st of May as its period, whatever period its
  // payroll belongs to.
  return Variante("CalcPatronalBase03", "CE.", "CR.", "CF.", AGrupo, PrimeiroDia("OUTINF.DATAHOMOLG"));
}

std::string Sql::GetSQLBaseDissidio(std::string_view AGrupo) {
  // The three prefixes are equal here, so the COALESCE of the value simply reads the same column
  // three times.
  return Variante("CalcPatronalBase04", "DT.", "DT.", "DT.", AGrupo, "PC.COMPET");
}

// For third parties the stored text is returned as it is and the PIS flag is not looked at. For
// employees the combined bases go into the first placeholder and a new %0:s is left for the
// caller. A false flag drops group '83' from both the event filter and the list of groups.
std::string Sql::GetSQLBasesCalc(bool EhTerceiro, bool ATributaFolhaPis) {
  if (EhTerceiro) return Armazenado("CalcPatronalBase06");
  return pl::Format(Armazenado("CalcPatronalBase05"), {BasesTodosGrupos(ATributaFolhaPis), std::string("%0:s")});
}

std::string Sql::GetSQLBasesCalcRescisao() { return Armazenado("CalcPatronalBase07"); }

std::string Sql::GetSQLSeqBasesCalc(bool EhTerceiro) {
  return Armazenado(EhTerceiro ? "CalcPatronalBase09" : "CalcPatronalBase08");
}

std::string Sql::GetSQLInsertBaseCalc(bool EhTerceiro) {
  return Armazenado(EhTerceiro ? "CalcPatronalBaseIns02" : "CalcPatronalBaseIns01");
}

std::string Sql::GetSQLInsertBaseCalcRescisao() { return Armazenado("CalcPatronalBaseIns03"); }

// ---- Look-up tables -------------------------------------------------------------------------

std::string Sql::GetSQLFuncPerCalulo() { return Armazenado("CalcPatronalConsulta01"); }
std::string Sql::GetSQLFuncLocal() { return pl::Format(Armazenado("CalcPatronalConsulta02"), {std::string("%s")}); }
std::string Sql::GetSQLFuncAdicional() {
  return pl::Format(Armazenado("CalcPatronalConsulta03"), {std::string("%s")});
}
std::string Sql::GetSQLOutraEmpEmpLotacao() {
  return pl::Format(Armazenado("CalcPatronalConsulta04"), {std::string("%s")});
}
std::string Sql::GetSQLOutraEmpEmp() { return pl::Format(Armazenado("CalcPatronalConsulta05"), {std::string("%s")}); }
std::string Sql::GetSQLOutraEmpresa() { return Armazenado("CalcPatronalConsulta06"); }
std::string Sql::GetSQLOrganogramaLotacao() {
  return pl::Format(Armazenado("CalcPatronalConsulta07"), {std::string("%s")});
}
std::string Sql::GetSQLCfgEstabMOXLotacao() {
  return pl::Format(Armazenado("CalcPatronalConsulta08"), {std::string("%s")});
}
std::string Sql::GetSQLEstab() { return pl::Format(Armazenado("CalcPatronalConsulta09"), {std::string("%s")}); }
std::string Sql::GetSQLIntegracaoFAPEstab() { return Armazenado("CalcPatronalConsulta10"); }
std::string Sql::GetSQLIntegracaoFAPObra() { return Armazenado("CalcPatronalConsulta11"); }
std::string Sql::GetSQLAcrescimoSat() { return Armazenado("CalcPatronalConsulta12"); }
std::string Sql::GetSQLInssReceita() { return Armazenado("CalcPatronalConsulta13"); }
std::string Sql::GetSQLInssReceita13o() { return Armazenado("CalcPatronalConsulta14"); }
std::string Sql::GetSQLGPSReceitaSimples() { return Armazenado("CalcPatronalConsulta15"); }
std::string Sql::GetSQLPeriodoCalculo1() {
  return pl::Format(Armazenado("CalcPatronalConsulta16"), {std::string("%s")});
}
std::string Sql::GetSQLTerceiroPgto() { return pl::Format(Armazenado("CalcPatronalConsulta17"), {std::string("%s")}); }
std::string Sql::GetSQLTerceiroBanco() {
  return pl::Format(Armazenado("CalcPatronalConsulta18"), {std::string("%s")});
}
std::string Sql::GetSQLRegraEncargoESocial() { return Armazenado("CalcPatronalConsulta19"); }
// The condition is never true, so the result has no rows but does have every column of the table,
// an empty structure that can receive charges.
std::string Sql::GetSQLEstruturaCalculoEncargosnormal() { return "SELECT * FROM CALCULOENCARGOS WHERE 1 = 2"; }
std::string Sql::GetSQLEstruturaTerceiroPgtoEncargos() { return Armazenado("CalcPatronalConsulta20"); }

// The employees' text takes 23 values, %0 to %22, in the order of its column list. Moving a column
// means moving the value in the caller as well. Third parties have their own stored text.
std::string Sql::GetSQLInsertCalculoEncargos(bool EhTerceiro) {
  if (EhTerceiro) return Armazenado("CalcPatronalConsultaIns01");
  return "INSERT INTO CALCULOENCARGOS (CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOPERCALCULO, "
         "CODIGOFUNCCONTR, INDAPURACAO, SEQ, REGRA, CODIGOCENTROCUSTO, CODIGOOUTEMP, CODIGOPROFTIPOAULA, "
         "ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, CODIGOLOTACAO, FATOR, ALIQUOTA, BASECALCULO, VALOR, CODIGOUSUARIO, "
         "DATAHORALCTO, ORIGEMDADO)\nVALUES (%0:s, %1:s, %2:s, %3:s, %4:s, %5:s, %6:s, %7:s, %8:s, %9:s, %10:s, "
         "%11:s, %12:s, %13:s, %14:s, %15:s, %16:s, %17:s, %18:s, %19:s, %20:s, %21:s, %22:s)";
}

// ---- Rounding --------------------------------------------------------------------------------

std::string Sql::GetSQLEncargosINSS() {
  // The caller's %s stands directly after WHERE, so it must be a full condition, written on alias
  // A. The order keeps together the rows of one tax, variation, period indicator, AGRUPADOR, rate
  // and factor, with the largest value first. Besides :COMPET, the inner query needs :FIMCOMPET
  // for the work place.
  return "SELECT A.* FROM (" + EncargosDerivados(true) +
         ") A\n WHERE %s\n   AND A.COMPETPERAPUR = :COMPET\n   AND A.CODIGOGRUPOIMPOSTO = 80\n"
         " ORDER BY A.CODIGOEMPRESA, A.COMPETPERAPUR, A.CODIGOIMPOSTO, A.VARIACAOIMPOSTO, A.INDAPURACAO, "
         "A.AGRUPADOR, A.ALIQUOTA, A.FATOR, A.VALOR DESC";
}

std::string Sql::GetSQLEncargosFGTS() {
  // Differs from the INSS text in that TIPOPERIODO, not INDAPURACAO, takes part in the order, and
  // no third-party charges are included.
  return "SELECT A.* FROM (" + EncargosDerivados(false) +
         ") A\n WHERE %s\n   AND A.COMPETPERAPUR = :COMPET\n   AND A.CODIGOGRUPOIMPOSTO = 82\n"
         " ORDER BY A.CODIGOEMPRESA, A.COMPETPERAPUR, A.CODIGOIMPOSTO, A.VARIACAOIMPOSTO, A.AGRUPADOR, "
         "A.TIPOPERIODO, A.ALIQUOTA, A.FATOR, A.VALOR DESC";
}

// Adds a difference to the stored value instead of replacing it, so running the statement twice
// applies it twice. The parentheses take a signed number: -0.01 turns 100.00 into 99.99. The
// condition must name the whole key of the charge, or the cent would be added to several rows.
std::string Sql::GetSQLUpdateCalculoEncargos() {
  return "UPDATE CALCULOENCARGOS SET VALOR = VALOR + (%0:s) WHERE CODIGOIMPOSTO = %1:s AND VARIACAOIMPOSTO = %2:s "
         "AND COMPETPERAPUR = %3:s AND CODIGOEMPRESA = %4:s AND CODIGOPERCALCULO = %5:s AND CODIGOFUNCCONTR = %6:s "
         "AND INDAPURACAO = %7:s AND REGRA = %8:s AND SEQ = %9:s";
}

// Works like the employees' update, but the third party replaces period and contract, so there is
// one placeholder fewer and the numbers shift after %4.
std::string Sql::GetSQLUpdateTerceiroPgtoEncargos() {
  return "UPDATE TERCEIROPGTOENCARGOS SET VALOR = VALOR + (%0:s) WHERE CODIGOIMPOSTO = %1:s AND VARIACAOIMPOSTO = "
         "%2:s AND COMPETPERAPUR = %3:s AND CODIGOEMPRESA = %4:s AND CODIGOTERC = %5:s AND INDAPURACAO = %6:s AND "
         "REGRA = %7:s AND SEQ = %8:s";
}

// ---- Tax-calculation totals ---------------------------------------------------------------------

std::string Sql::GetSQLPeriodoCalculo() {
  // Its three columns are the values that the two total texts below take to decide between a
  // single period and a whole agreement.
  return "SELECT P.CODIGOTIPOCALC, P.TIPODCTOCOMPL, P.CODIGOSINDDISSIDIOEMP FROM PERIODOCALCULO P "
         "WHERE P.CODIGOPERCALCULO = :CODIGOPERCALCULO %0:s";
}

// Null cost centre, lesson kind and other company are read as 0, as in the total texts, so rows
// from both sides can be matched by key. The totals are appended from the same array that the
// update uses.
std::string Sql::GetSQLImpostoCalculo() {
  std::string s =
      "SELECT I.CODIGOEMPRESA, I.CODIGOPERCALCULO, I.CODIGOFUNCCONTR, I.CODIGOESTAB, "
      "COALESCE(I.CODIGOCENTROCUSTO, 0) AS CODIGOCENTROCUSTO, COALESCE(I.CODIGOPROFTIPOAULA, 0) AS "
      "CODIGOPROFTIPOAULA, COALESCE(I.CODIGOOUTEMP, 0) AS CODIGOOUTEMP, I.COMPROCESSO, I.SEQ";
  for (const char* c : kTotaisImpostoCalculo) s += std::string(", I.") + c;
  return s + " FROM IMPOSTOCALCULO I WHERE I.CODIGOPERCALCULO = :CODIGOPERCALCULO %0:s";
}

// Produces six of the thirty stored totals from the bases of group '80'. A base with incidence 13
// adds to BASEINSSEMP and one with 14 to BASEINSS13EMP; an incidence in none of the lists adds 0
// everywhere.
std::string Sql::GetSQLImpostoCalculoCalcESocial(int ATipoPeriodo, int ATipoDctoCompl, int ACodigoSindDissidioEmp) {
  struct {
    const char* coluna;
    const char* incidencias;
  } const colunas[] = {{"BASEINSSEMP", "11, 13"}, {"BASEINSS13EMP", "12, 14"}, {"VALORINSS", "31"},
                       {"VALORINSS13", "32"},     {"SALFAMILIA", "51"},        {"DEDUCAO", "21, 22"}};
  std::string internas, externas;
  for (const auto& c : colunas) {
    if (!internas.empty()) internas += ",\n";
    if (!externas.empty()) externas += ", ";
    internas += std::string("               SUM(CASE WHEN CE.INCIDESOCIAL IN (") + c.incidencias +
                ") AND CE.CODIGOGRUPOIMPOSTO = '80' THEN CE.VALOR ELSE 0 END) AS " + c.coluna;
    externas += std::string("SUM(") + c.coluna + ") AS " + c.coluna;
  }
  return TotaisImpostoCalculo("CALCULOESOCIAL", internas, externas, "CE.INCIDESOCIAL, CE.CODIGOGRUPOIMPOSTO", "",
                              EhDissidioSindical(ATipoPeriodo, ATipoDctoCompl, ACodigoSindDissidioEmp));
}

// Produces the other twenty-four totals, one CASE per entry of kColunasEncargos. A charge of tax
// 1218 whose DCTFWeb variation is 2 goes to VALORRETSEST, while with variation 1 it goes to
// INSSSEST.
std::string Sql::GetSQLImpostoCalculoCalcEncargos(int ATipoPeriodo, int ATipoDctoCompl, int ACodigoSindDissidioEmp) {
  std::string internas, externas;
  for (const auto& c : kColunasEncargos) {
    if (!internas.empty()) internas += ",\n";
    if (!externas.empty()) externas += ", ";
    // Columns without a tax are still returned, as a typed zero, so the result has a value for
    // each total that the update sets.
    if (c.imposto == 0)
      internas += std::string("               CAST(0 AS NUMERIC(18,2)) AS ") + c.coluna;
    else
      internas += "               SUM(CASE WHEN CE.CODIGOIMPOSTO = " + std::to_string(c.imposto) +
                  " AND ID.VARIACAOIMPOSTODCTFWEB IN (" + c.variacoes + ") THEN CE.VALOR ELSE 0 END) AS " + c.coluna;
    externas += std::string("SUM(") + c.coluna + ") AS " + c.coluna;
  }
  // The DCTFWeb variation is not stored in the charge and is found here by tax code and variation.
  // This is an inner join, so a charge with no such detail is left out of the totals.
  const std::string juncoes =
      "  JOIN PERIODOCALCULO PP ON PP.CODIGOEMPRESA = CE.CODIGOEMPRESA AND PP.CODIGOPERCALCULO = :CODIGOPERCALCULO\n"
      "  JOIN IMPOSTODETALHE ID ON ID.CODIGOIMPOSTODCTFWEB = CE.CODIGOIMPOSTO AND ID.VARIACAOIMPOSTO = "
      "CE.VARIACAOIMPOSTO\n";
  return TotaisImpostoCalculo("CALCULOENCARGOS", internas, externas, "ID.VARIACAOIMPOSTODCTFWEB, CE.CODIGOIMPOSTO",
                              juncoes, EhDissidioSindical(ATipoPeriodo, ATipoDctoCompl, ACodigoSindDissidioEmp));
}

// The thirty totals take %0 to %29 in array order, and the key starts at %30. A total added to or
// removed from the array shifts those numbers, so the fixed ones in the WHERE must change with it.
std::string Sql::GetSQLUpdateImpostoCalculo() {
  std::string s = "UPDATE IMPOSTOCALCULO SET ";
  int i = 0;
  for (const char* c : kTotaisImpostoCalculo) {
    if (i > 0) s += ", ";
    // The counter is used and then raised: the first column gets %0 and the thirtieth %29.
    s += std::string(c) + " = %" + std::to_string(i++) + ":s";
  }
  return s + " WHERE CODIGOEMPRESA = %30:s AND CODIGOPERCALCULO = %31:s AND CODIGOFUNCCONTR = %32:s AND SEQ = %33:s "
             "AND CODIGOESTAB = %34:s AND CODIGOCENTROCUSTO = %35:s AND CODIGOPROFTIPOAULA = %36:s AND CODIGOOUTEMP = "
             "%37:s AND COMPROCESSO = %38:s";
}

// ---- Service totals of third parties --------------------------------------------------------------

std::string Sql::GetSQLTerceiroPGTOEncargos() {
  // The filter at %0:s follows a finished condition, so a non-empty one has to bring its own AND.
  // The same holds for the service rows below.
  return "SELECT * FROM TERCEIROPGTOENCARGOS WHERE COMPETPERAPUR = :COMPETPERAPUR AND CODIGOIMPOSTO = 1138 %0:s";
}

std::string Sql::GetSQLTerceiroPGTOServico() {
  // Reads whole rows because the update step keeps some of their stored values. They come in the
  // same order as the index it searches by.
  return "SELECT * FROM TERCEIROPGTOSERVICO WHERE COMPET = :COMPET AND CODIGOSERVICO = 9062 %0:s "
         "ORDER BY CODIGOEMPRESA, CODIGOTERC, SEQ";
}

std::string Sql::GetSQLDeleteTerceiroPGTOServico9062() {
  // The four values plus the fixed service code pick out the row that is about to be inserted
  // again.
  return "DELETE FROM TERCEIROPGTOSERVICO WHERE CODIGOEMPRESA = %0:s AND CODIGOTERC = %1:s AND COMPET = %2:s AND SEQ "
         "= %3:s AND CODIGOSERVICO = 9062";
}

std::string Sql::GetSQLInsertTerceiroPGTOServico() {
  // Takes twelve values, %0 to %11, in the order in which PegarInsertTerceiroPGTOServico lists
  // them; the service code is one of them here, unlike in the delete.
  return "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, "
         "CODIGOPROCESSOJUDADM, VALOR, COMPENSACAOSEFIP, VALORRETIDO, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) "
         "VALUES (%0:S, %1:S, %2:S, %3:S, %4:S, %5:S, %6:S, %7:S, %8:S, %9:S, %10:S, %11:S)";
}
