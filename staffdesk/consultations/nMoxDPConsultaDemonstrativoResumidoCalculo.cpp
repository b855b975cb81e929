/*
 * Produces a condensed payroll statement from two SQL queries: one lists the companies,
 * establishments and periods, the other the employees' amounts joined with those of service
 * providers. The parameter object turns the user's selections into filter terms, which the
 * statement builders splice into their text by fixed table aliases. Two loaders run the statements
 * and copy the rows into in-memory datasets whose structure must already exist. Column aliases in
 * the employee query double as dataset field names, so a new amount has to be added to both query
 * branches and to the screen's field list. A run empties the datasets first, because the loaders
 * append.
 */
#include "staffdesk/consultations/nMoxDPConsultaDemonstrativoResumidoCalculo.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

// --- parameters -------------------------------------------------------------

std::vector<TnMoxOGenericParams::Campo> TnMoxOParamConsultaDemonstrativoResumidoCalculo::Campos() {
  using T = TnTipoCampoParam;
  // Each entry ties a name to the address of a member, so the list is valid while this object
  // lives. The names are the form's aliases without the leading "p". The codes are text because
  // the form lets the user pick several for each.
  return {{"CodigoEmpresa", T::tcTexto, &CodigoEmpresa},
          {"CodigoEstab", T::tcTexto, &CodigoEstab},
          {"CodigoPerCalculo", T::tcTexto, &CodigoPerCalculo},
          {"CodigoFuncContr", T::tcTexto, &CodigoFuncContr},
          {"CodigoCentroCusto", T::tcTexto, &CodigoCentroCusto},
          {"CodigoTerc", T::tcTexto, &CodigoTerc},
          {"CodigoEventoSalarioMensal", T::tcTexto, &CodigoEventoSalarioMensal},
          {"CodigoEventoReembolsoDespesas", T::tcTexto, &CodigoEventoReembolsoDespesas}};
}

namespace {

// Builds one filter term on a numeric column. With comAnd the term starts with AND and can follow
// another condition; the first term after WHERE must pass false.
std::string Filtro(const char* coluna, const std::string& selecao, bool comAnd = true) {
  return pl::FilterInterval(coluna, selecao, pl::tiNumeric, 0, comAnd);
}

}  // namespace

// Gives a condition without a leading AND, ready to follow WHERE. It names the alias PERC and, for
// employees, FL, so the statement using it must have them joined.
std::string TnMoxOParamConsultaDemonstrativoResumidoCalculo::PegarFiltroEmpresas(bool terceiros) const {
  std::string s = Filtro("PERC.CODIGOEMPRESA", CodigoEmpresa, false);
  // The AND depends on what came before: with a company chosen the period term is joined to it,
  // without one the period term opens the condition.
  const std::string periodo = Filtro("PERC.CODIGOPERCALCULO", CodigoPerCalculo, !s.empty());
  s += periodo;
  // The establishment is tested on FL, an alias that the grouped passes and the providers' branch
  // do not have; they ask with terceiros = true.
  if (!terceiros && !CodigoEstab.empty()) s += Filtro("FL.CODIGOESTAB", CodigoEstab, !s.empty());
  // With nothing selected the text would be empty and leave a bare WHERE, or one followed by AND;
  // "1 = 1" keeps the statement valid.
  return s.empty() ? std::string("1 = 1") : s;
}

// The base condition is at least "1 = 1", so the contract term can rely on its default AND. The
// alias FC must be in the statement.
std::string TnMoxOParamConsultaDemonstrativoResumidoCalculo::PegarFiltroFuncionarios() const {
  std::string s = PegarFiltroEmpresas(false);
  if (!CodigoFuncContr.empty()) s += Filtro("FC.CODIGOFUNCCONTR", CodigoFuncContr);
  return s;
}

// Same scheme as for employees, on the provider payment's alias TERPG and without the
// establishment term.
std::string TnMoxOParamConsultaDemonstrativoResumidoCalculo::PegarFiltroTerceiros() const {
  std::string s = PegarFiltroEmpresas(true);
  if (!CodigoTerc.empty()) s += Filtro("TERPG.CODIGOTERC", CodigoTerc);
  return s;
}

// Both grouped passes have an alias CR with this column, but for different tables: CALCULORATEIO
// in the event pass, CENTROCUSTO in the tax pass. Renaming either alias breaks the shared term. CR
// is outer joined in both, so once a cost centre is selected, rows without a matching CR no longer
// count.
std::string TnMoxOParamConsultaDemonstrativoResumidoCalculo::PegarFiltroCentroCusto() const {
  return Filtro("CR.CODIGOCENTROCUSTO", CodigoCentroCusto);
}

// The event selection already comes with the cost-centre term, so callers must not add that term
// again.
std::string TnMoxOParamConsultaDemonstrativoResumidoCalculo::PegarFiltroSalarioMensal() const {
  return Filtro("EV.CODIGOEVENTO", CodigoEventoSalarioMensal) + PegarFiltroCentroCusto();
}

std::string TnMoxOParamConsultaDemonstrativoResumidoCalculo::PegarFiltroReembolsoDespesas() const {
  return Filtro("EV.CODIGOEVENTO", CodigoEventoReembolsoDespesas) + PegarFiltroCentroCusto();
}

// Tests one fixed event instead of a selection: 5020 gives " AND EV.CODIGOEVENTO = 5020", followed
// by the cost-centre term if there is one.
std::string TnMoxOParamConsultaDemonstrativoResumidoCalculo::PegarFiltroEvento(int evento) const {
  return " AND EV.CODIGOEVENTO = " + pl::IntToStr(evento) + PegarFiltroCentroCusto();
}

// --- statements -------------------------------------------------------------

namespace {

// The stored event and tax figures of each calculation (company, period,
// contract), each read in one grouped pass instead of one sub-select per
// figure and row. A figure is NULL when no row meets its condition, as a sum
// over no rows; the sums keep their types.
class TFigurasCalculo {
 public:
  // Sum of the values of the events meeting `condicao` (" AND ..." terms over
  // CE, EV, CR, ETC and PERC), each apportioned event with its
  // apportionment rows' values.
  std::string E(const std::string& condicao) {
    // "1 = 1" lets the condition start with AND or be empty. An event with apportionment rows
    // appears once per row in the join, so its own value must give way to theirs: 1000 split into
    // 600 and 400 sums to 1000, while adding CE.VALOREVENTO twice would give 2000. Without an
    // ELSE, other rows are NULL and SUM skips them.
    return Evento("CAST(SUM(CASE WHEN 1 = 1" + condicao +
                  " THEN COALESCE(CR.VALOREVENTO, CE.VALOREVENTO) END) AS NUMERIC(18,2))");
  }
  // Any aggregate of the event rows.
  std::string Evento(const std::string& agregado) {
    // Asking for a figure adds a column to the pass and returns its name for the outer select,
    // "CEV.F1" for the first. All figures must therefore be requested before Juncoes builds the
    // joins, and a figure used twice is better kept in a variable than requested again.
    FEventos += ", " + agregado + " AS F" + std::to_string(++FN);
    return "CEV.F" + std::to_string(FN);
  }
  // Sum of `expressao` over the tax records (centre-cost filter in the pass).
  std::string T(const std::string& expressao) {
    // The counter is shared with the event figures: after F1 and F2 there, the first tax figure is
    // CIC.F3. The numbers need not be consecutive within a pass, just unique.
    FImpostos += ", CAST(SUM(" + expressao + ") AS NUMERIC(18,2)) AS F" + std::to_string(++FN);
    return "CIC.F" + std::to_string(FN);
  }
  // The two grouped passes as LEFT JOINs to FPC; `periodos` (over PERC)
  // keeps them to the selected periods, `contratos` (a selection of
  // contract codes) to the selected contracts.
  std::string Juncoes(const std::string& periodos, const std::string& centro, const std::string& contratos) const {
    // The text of periodos goes straight after WHERE, so it must be neither empty nor start with
    // AND, and it may name no alias but PERC, since it serves both passes.
    std::string r;
    // A pass without figures is left out. Grouping by company, period and contract yields at most
    // one row for each FPC row, so the join cannot multiply the outer rows, and the LEFT JOIN
    // keeps contracts without events. The cost centre is missing from this WHERE because each
    // event figure carries its own condition.
    if (!FEventos.empty())
      r += " LEFT JOIN (SELECT CE.CODIGOEMPRESA, CE.CODIGOPERCALCULO, CE.CODIGOFUNCCONTR" + FEventos +
           " FROM CALCULOEVENTO CE"
           " JOIN PERIODOCALCULO PERC ON PERC.CODIGOEMPRESA = CE.CODIGOEMPRESA"
           " AND PERC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO"
           " JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO"
           // At most one row: the key is the event and the calculation type.
           " LEFT JOIN EVENTOTIPOCALC ETC ON ETC.CODIGOEVENTO = EV.CODIGOEVENTO"
           " AND ETC.CODIGOTIPOCALC = PERC.CODIGOTIPOCALC"
           " LEFT JOIN CALCULORATEIO CR ON CR.CODIGOEMPRESA = CE.CODIGOEMPRESA"
           " AND CR.CODIGOPERCALCULO = CE.CODIGOPERCALCULO AND CR.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR"
           " AND CR.CODIGOEVENTO = CE.CODIGOEVENTO"
           " WHERE " + periodos + Filtro("CE.CODIGOFUNCCONTR", contratos) +
           " GROUP BY CE.CODIGOEMPRESA, CE.CODIGOPERCALCULO, CE.CODIGOFUNCCONTR) CEV"
           " ON CEV.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND CEV.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO"
           " AND CEV.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR";
    // Here the cost-centre term sits in the WHERE, as the tax figures have no conditions of their
    // own. CENTROCUSTO is joined to supply the alias CR which that term expects.
    if (!FImpostos.empty())
      r += " LEFT JOIN (SELECT IC.CODIGOEMPRESA, IC.CODIGOPERCALCULO, IC.CODIGOFUNCCONTR" + FImpostos +
           " FROM IMPOSTOCALCULO IC"
           " JOIN PERIODOCALCULO PERC ON PERC.CODIGOEMPRESA = IC.CODIGOEMPRESA"
           " AND PERC.CODIGOPERCALCULO = IC.CODIGOPERCALCULO"
           " LEFT JOIN CENTROCUSTO CR ON CR.CODIGOCENTROCUSTO = IC.CODIGOCENTROCUSTO"
           " WHERE " + periodos + Filtro("IC.CODIGOFUNCCONTR", contratos) + centro +
           " GROUP BY IC.CODIGOEMPRESA, IC.CODIGOPERCALCULO, IC.CODIGOFUNCCONTR) CIC"
           " ON CIC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND CIC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO"
           " AND CIC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR";
    return r;
  }

 private:
  std::string FEventos, FImpostos;
  int FN = 0;
};

// The provider's services of the period's competence.
std::string S(const std::string& condicao, const std::string& valor = "TS.VALOR") {
  // A sub-select tied to the enclosing row, which must provide TERPG and PERC. Unlike the
  // conditions for E, condicao is written without a leading AND, because the text before it
  // already ends in one. The result is NULL when no service matches.
  return "(SELECT CAST(SUM(" + valor +
         ") AS NUMERIC(18,2)) FROM TERCEIROPGTOSERVICO TS"
         " JOIN SERVICOTERC ST ON ST.CODIGOSERVICO = TS.CODIGOSERVICO"
         " WHERE TS.CODIGOEMPRESA = TERPG.CODIGOEMPRESA AND TS.CODIGOTERC = TERPG.CODIGOTERC"
         " AND TS.COMPET = PERC.COMPET AND " +
         condicao + ")";
}

// SQL arithmetic with NULL gives NULL: earnings of 1000 less a missing deduction would vanish
// instead of staying 1000. Figures that enter a calculation are wrapped in this first.
std::string Z(const std::string& s) { return "COALESCE(" + s + ", 0)"; }

// BETWEEN includes both ends, so the categories are 700 to 800, 902 and 903. It tests FC, which is
// not joined in the grouped passes and so has to be applied in the outer select.
const char* const kAutonomo =
    " AND ((FC.CATEGESOCIAL BETWEEN 700 AND 800) OR (FC.CATEGESOCIAL BETWEEN 902 AND 903))";
// Amount less what was withheld: 500 with 55 withheld counts as 445, and a NULL withholding counts
// as 0.
const char* const kLiquidoServico = "TS.VALOR - COALESCE(TS.VALORRETIDO, 0)";

// The job, salary and location of the calculation record.
const char* const kHistoricos =
    " JOIN FUNCCARGO FCG ON FCG.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FCG.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
    " AND FPC.DATACARGO = FCG.DATAINICIAL"
    " JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
    " AND FPC.DATASALARIO = FS.DATAINICIAL"
    " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
    " AND FPC.DATALOCAL = FL.DATATRANSF";

// Introduces PERC and FPC, to which the later joins refer, so it has to open the FROM clause.
// Records whose location date falls after the payroll's final date are left out.
const char* const kPeriodoFunc =
    " FROM PERIODOCALCULO PERC"
    " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = PERC.CODIGOEMPRESA"
    " AND FPC.CODIGOPERCALCULO = PERC.CODIGOPERCALCULO AND PERC.DATAFINALFOLHA >= FPC.DATALOCAL";

}  // namespace

// The joins give a row for each calculation record; the GROUP BY reduces them to one per company,
// establishment and period. These are inner joins, so even the tables that supply no column drop
// records without a match.
std::string TnMoxOConsultaDemonstrativoResumidoCalculo::SQLEmpresas() const {
  // The establishment's current name is the one of its registration.
  return std::string("SELECT PERC.CODIGOEMPRESA, FL.CODIGOESTAB, PERC.CODIGOPERCALCULO, EP.NOMEEMPRESA, "
                     "VEHA.NOMEESTAB") +
         kPeriodoFunc + kHistoricos +
         " JOIN ESTAB VEHA ON VEHA.CODIGOEMPRESA = FL.CODIGOEMPRESA AND VEHA.CODIGOESTAB = FL.CODIGOESTAB"
         " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
         " JOIN EMPRESA EP ON EP.CODIGOEMPRESA = PERC.CODIGOEMPRESA"
         " JOIN TIPOCALCULO TCA ON TCA.CODIGOTIPOCALC = PERC.CODIGOTIPOCALC"
         " WHERE " +
         FParams.PegarFiltroEmpresas(false) +
         " GROUP BY PERC.CODIGOEMPRESA, FL.CODIGOESTAB, PERC.CODIGOPERCALCULO, EP.NOMEEMPRESA, VEHA.NOMEESTAB"
         " ORDER BY PERC.CODIGOPERCALCULO, PERC.CODIGOEMPRESA, FL.CODIGOESTAB";
}

// Joins two branches with UNION ALL, employees and providers, which match by column position. The
// figures are requested first, then the column texts are built, and last the grouped passes that
// supply them.
std::string TnMoxOConsultaDemonstrativoResumidoCalculo::SQLFuncionarios() const {
  const std::string C = FParams.PegarFiltroCentroCusto();
  TFigurasCalculo fig;
  auto E = [&fig](const std::string& condicao) { return fig.E(condicao); };
  auto T = [&fig](const std::string& expressao) { return fig.T(expressao); };
  // A condition on the row's contract, outside the grouped pass.
  auto doContrato = [](const char* condicao, const std::string& valor) {
    // The value is by now a column name such as CEV.F4, so the contract test wraps the finished
    // sum. A contract outside the condition gets NULL.
    return "CASE WHEN 1 = 1" + std::string(condicao) + " THEN " + valor + " END";
  };
  auto est = [](const char* s) { return std::string(" AND EV.CODIGOESTRUT = '") + s + "'"; };
  // Gives a list term: "98.03.01" and "98.03.06" become " AND EV.CODIGOESTRUT IN ('98.03.01',
  // '98.03.06')". Like est, it matches whole codes, not their sub-levels.
  auto estIn = [](std::initializer_list<const char*> l) {
    std::string s = " AND EV.CODIGOESTRUT IN (";
    bool primeiro = true;
    for (const char* e : l) {
      s += std::string(primeiro ? "" : ", ") + "'" + e + "'";
      primeiro = false;
    }
    return s + ")";
  };
  // ETC is outer joined on the period's own calculation type. An event not tied to that type has
  // NULL there, fails the test and stays out of the sum. The cost-centre term comes with
  // PegarFiltroSalarioMensal.
  const std::string salarioMensal =
      E(" AND ETC.CODIGOTIPOCALC IN (1, 7, 60) AND PERC.CODIGOTIPOCALC = ETC.CODIGOTIPOCALC" +
        FParams.PegarFiltroSalarioMensal());
  const std::string ferias =
      E(C + " AND ((SUBSTRING(EV.CODIGOESTRUT FROM 1 FOR 8) BETWEEN '03.01.01' AND '03.01.13')"
            " OR (SUBSTRING(EV.CODIGOESTRUT FROM 1 FOR 8) BETWEEN '03.02.01' AND '03.02.51'))"
            " AND EV.CODIGOESTRUT NOT LIKE '03.01.50%' AND EV.CODIGOESTRUT NOT LIKE '03.02.50%'");
  // Kept in variables because each serves twice, as a total of its own and within LIQUIDOSALARIO,
  // from a single column of the pass.
  const std::string proventos = E(C + estIn({"99.02.01.02.015", "99.02.01.02.016"}));
  const std::string descontos = E(C + est("99.02.01.02.017"));
  // Uses Evento directly because the number of dependants is in BASEEVENTO, not in the value that
  // E sums.
  const std::string quantidadeDependentes =
      fig.Evento("SUM(CASE WHEN EV.CODIGOEVENTO = 5020 THEN COALESCE(CR.BASEEVENTO, CE.BASEEVENTO) END)");
  // Picks the table in force at the period's end: with tables starting in January and May, a
  // payroll ending in March uses January's. The outer MAX reduces the rows of that date to one
  // value, as a scalar sub-select requires. With 2 dependants at 100.50 each, DEDDEPENDIR becomes
  // 201.00; with no table it becomes 0.
  const std::string deducaoDependente =
      "(SELECT MAX(TI.DEDUCAODEPEND) FROM TABELAIRRF TI WHERE TI.DATAINICIAL = (SELECT MAX(TI2.DATAINICIAL)"
      " FROM TABELAIRRF TI2 WHERE TI2.DATAINICIAL <= PERC.DATAFINALFOLHA))";

  // The names become column aliases and must equal the dataset's field names. Their order must be
  // that of the providers' list below, since the union pairs columns by position and would mix up
  // amounts without an error.
  std::vector<std::pair<const char*, std::string>> func = {
      {"SALARIOBASE", E(FParams.PegarFiltroSalarioBase())},
      {"SALARIOMENSAL", salarioMensal},
      {"FALTAS", E(C + " AND EV.TIPOEVENTO = 3 AND EV.CODIGOESTRUT LIKE '02.07%'")},
      {"HONORARIOSAUTONOMO", doContrato(kAutonomo, E(FParams.PegarFiltroHonorariosAutonomo()))},
      {"FERIAS", ferias},
      {"FERIASUMTERCOCONST",
       E(C + " AND (EV.CODIGOESTRUT LIKE '03.01.50%' OR EV.CODIGOESTRUT LIKE '03.02.50%')")},
      {"ADTOSALARIO", E(C + est("01.02.02"))},
      {"DIFERENCAFERIAS", E(C + est("03.01.51.02"))},
      {"REEMBOLSODESPESAS", E(FParams.PegarFiltroReembolsoDespesas())},
      {"DIFMEDVLRABONO", E(C + est("03.02.51.02"))},
      {"BASEIRRFFERIASSD", E(C + est("99.02.01.03.014"))},
      {"DESCINSSSALARIO", E(C + estIn({"98.02.01", "98.02.03", "98.02.04", "98.02.07"}))},
      {"IMPOSTORENDA", E(C + " AND PERC.CODIGOTIPOCALC = 1" + estIn({"98.03.01", "98.03.06"}))},
      {"IMPOSTORENDA13", E(C + est("98.03.03"))},
      {"DESCADTOSALARIO", E(C + est("01.02.02"))},
      {"IMPOSTORENDAADTO", E(C + " AND PERC.CODIGOTIPOCALC = 8" + estIn({"98.03.01", "98.03.06"}))},
      {"DEDDEPENDIR",
       "CAST(ROUND(" + Z(quantidadeDependentes) + " * " + Z(deducaoDependente) + ", 2) AS NUMERIC(18,2))"},
      {"BASEIRSALARIO", E(C + " AND PERC.CODIGOTIPOCALC = 1" + est("99.02.01.03.013"))},
      {"BASEINSSCONTINDV", doContrato(kAutonomo, E(C + est("99.02.01.03.002")))},
      {"BASEIRDOADTO", E(C + " AND PERC.CODIGOTIPOCALC = 8" + est("99.02.01.03.013"))},
      {"SALCONTRATELIMITE", T("IC.BASEINSSFUNC")},
      {"SALCONTRACIMALIMITE", T("IC.BASEINSSEMP - IC.BASEINSSFUNC")},
      {"BASEFGTS", T("IC.BASEFGTSNORM + IC.BASEFGTS13")},
      {"INSSEMPRCLT", T("IC.INSSPARTEEMP")},
      {"TERCEIROS", T("IC.INSSPARTETERC")},
      {"RATFAP", T("IC.ACRESSAT + IC.ACRESFAP + IC.INSSPARTESAT")},
      {"FGTS", E(C + " AND EV.CODIGOESTRUT LIKE '98.01%'")},
      {"BASESALARIO", "CAST(" + Z(salarioMensal) + " + " + Z(ferias) + " AS NUMERIC(18,2))"},
      {"DEDINSSSALARIO", E(C + " AND EV.CODIGOESTRUT LIKE '98.02%' AND EV.CODIGOESTRUT <> '98.02.03'")},
      {"DEDINSSFERIAS", E(C + " AND EV.CODIGOESTRUT LIKE '98.02.03%'")},
      {"LIQUIDOSALARIO", "CAST(" + Z(proventos) + " - " + Z(descontos) + " AS NUMERIC(18,2))"},
      {"TOTALPROVENTOS", proventos},
      {"TOTALDESCONTOS", descontos},
  };
  // Providers' earnings and deductions are told apart by the service's event type, 1 and 3, both
  // net of what was withheld.
  const std::string provProventos = S("ST.TIPOEVENTO = 1", kLiquidoServico);
  const std::string provDescontos = S("ST.TIPOEVENTO = 3", kLiquidoServico);
  // Amounts that do not apply to providers are written as 0 to hold their place in the union.
  std::vector<std::pair<const char*, std::string>> terc = {
      {"SALARIOBASE", "0"},
      {"SALARIOMENSAL", "0"},
      {"FALTAS", "0"},
      {"HONORARIOSAUTONOMO", "TERPG.VALORORIGEMGPS"},
      {"FERIAS", "0"},
      {"FERIASUMTERCOCONST", "0"},
      {"ADTOSALARIO", "0"},
      {"DIFERENCAFERIAS", "0"},
      {"REEMBOLSODESPESAS", "0"},
      {"DIFMEDVLRABONO", "0"},
      {"BASEIRRFFERIASSD", "0"},
      {"DESCINSSSALARIO", S("TS.CODIGOSERVICO = 9050")},
      {"IMPOSTORENDA", S("TS.CODIGOSERVICO = 9051")},
      {"IMPOSTORENDA13", "0"},
      {"DESCADTOSALARIO", "0"},
      {"IMPOSTORENDAADTO", "0"},
      {"DEDDEPENDIR", "0"},
      {"BASEIRSALARIO", "0"},
      {"BASEINSSCONTINDV", "0"},
      {"BASEIRDOADTO", "0"},
      {"SALCONTRATELIMITE", "0"},
      {"SALCONTRACIMALIMITE", "0"},
      {"BASEFGTS", "0"},
      {"INSSEMPRCLT", "0"},
      {"TERCEIROS", S("TS.CODIGOSERVICO IN (9064, 9065)")},
      {"RATFAP", S("TS.CODIGOSERVICO = 9055")},
      {"FGTS", "0"},
      {"BASESALARIO", "0"},
      {"DEDINSSSALARIO", "0"},
      {"DEDINSSFERIAS", "0"},
      {"LIQUIDOSALARIO", "CAST(" + Z(provProventos) + " - " + Z(provDescontos) + " AS NUMERIC(18,2))"},
      {"TOTALPROVENTOS", provProventos},
      {"TOTALDESCONTOS", provDescontos},
  };
  // Starts each column with a comma, so the text can follow any select item: FALTAS of a provider
  // gives ", CAST(0 AS NUMERIC(18,2)) FALTAS".
  auto colunas = [](const std::vector<std::pair<const char*, std::string>>& l) {
    std::string s;
    for (const auto& [nome, expr] : l) {
      // Both branches give every amount the same type.
      s += ", CAST(" + expr + " AS NUMERIC(18,2)) " + nome;
    }
    return s;
  };
  // This branch names the union's columns, so the aliases must be here. The cost centre limits the
  // amounts but not the rows: an employee with nothing in the chosen centres still appears, with
  // empty figures.
  const std::string funcionarios =
      "SELECT PERC.CODIGOPERCALCULO, PERC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR,"
      " CAST(FP.NOMEFUNC AS VARCHAR(100)) NOMEFUNC, CAST(OG.CLASSIFORGAN AS VARCHAR(30)) CLASSIFORGAN,"
      " CAST(OG.DESCRORGAN AS VARCHAR(100)) DESCRORGAN, FC.DATAADM" +
      colunas(func) + ", CAST(1 AS SMALLINT) ORIGEMLINHA" + kPeriodoFunc +
      " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
      " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA" +
      kHistoricos +
      " JOIN ORGANOGRAMA OG ON OG.CODIGOEMPRESA = FL.CODIGOEMPRESA AND OG.CODIGOESTAB = FL.CODIGOESTAB"
      " AND OG.CLASSIFORGAN = FL.CLASSIFORGAN"
      " JOIN EMPRESA EP ON EP.CODIGOEMPRESA = PERC.CODIGOEMPRESA"
      " JOIN TIPOCALCULO TCA ON TCA.CODIGOTIPOCALC = PERC.CODIGOTIPOCALC" +
      // The outer joins last: Firebird joins them in the written order.
      fig.Juncoes(FParams.PegarFiltroEmpresas(true), C, FParams.CodigoFuncContr) + " WHERE " +
      FParams.PegarFiltroFuncionarios();
  // A provider's payment of a competence belongs to the first selected
  // monthly period of that competence: one row whatever the number of
  // selected periods.
  const std::string primeiroPeriodo =
      "(SELECT MIN(P2.CODIGOPERCALCULO) FROM PERIODOCALCULO P2 WHERE P2.CODIGOEMPRESA = TERPG.CODIGOEMPRESA"
      " AND P2.COMPET = TERPG.COMPET AND P2.CODIGOTIPOCALC = 1" +
      Filtro("P2.CODIGOPERCALCULO", FParams.CodigoPerCalculo) + ")";
  // The provider's code and name take the places of CODIGOFUNCCONTR and NOMEFUNC. The casts to
  // equal text sizes, and of NULL to a date, keep the column types of both branches alike.
  const std::string terceiros =
      "SELECT PERC.CODIGOPERCALCULO, TERPG.CODIGOEMPRESA, TERPG.CODIGOESTAB, TERPG.CODIGOTERC,"
      " CAST(TER.NOMETERC AS VARCHAR(100)), CAST(OG.CLASSIFORGAN AS VARCHAR(30)), CAST(OG.DESCRORGAN AS VARCHAR(100)),"
      " CAST(NULL AS DATE)" +
      colunas(terc) + ", CAST(2 AS SMALLINT)" +
      " FROM TERCEIROPGTO TERPG"
      " JOIN TERCEIRO TER ON TER.CODIGOTERC = TERPG.CODIGOTERC"
      " JOIN ORGANOGRAMA OG ON OG.CODIGOEMPRESA = TERPG.CODIGOEMPRESA AND OG.CODIGOESTAB = TERPG.CODIGOESTAB"
      " AND OG.CLASSIFORGAN = TERPG.CLASSIFORGAN"
      " JOIN PERIODOCALCULO PERC ON PERC.CODIGOEMPRESA = TERPG.CODIGOEMPRESA AND PERC.COMPET = TERPG.COMPET"
      " AND PERC.CODIGOTIPOCALC = 1 AND PERC.CODIGOPERCALCULO = " +
      primeiroPeriodo + " WHERE " + FParams.PegarFiltroTerceiros();
  // The sort is on the outer select so that it covers both branches.
  return "SELECT * FROM (" + funcionarios + " UNION ALL " + terceiros +
         // An employee and a provider of the same code: the employee first, on
         // both databases.
         ") X ORDER BY CODIGOPERCALCULO, CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, ORIGEMLINHA";
}

// Appends to what is already in the dataset; the screen's Executar empties it beforehand. Fields
// are matched by name.
void TnMoxOConsultaDemonstrativoResumidoCalculo::CarregarDataSetEmpresa() {
  std::unique_ptr<pl::TnClientDataSet> ds = pl::ExecutarSQL(SQLEmpresas());
  pl::TnClientDataSet& e = FCdsEmpresas;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    e.Append();
    for (const char* c : {"CODIGOPERCALCULO", "CODIGOEMPRESA", "CODIGOESTAB"})
      e.FieldByName(c)->SetAsInteger(ds->FieldByName(c)->AsInteger());
    for (const char* c : {"NOMEEMPRESA", "NOMEESTAB"}) e.FieldByName(c)->SetAsString(ds->FieldByName(c)->AsString());
    e.Post();
  }
}

void TnMoxOConsultaDemonstrativoResumidoCalculo::CarregarDataSetFuncionario() {
  std::unique_ptr<pl::TnClientDataSet> ds = pl::ExecutarSQL(SQLFuncionarios());
  pl::TnClientDataSet& f = FCdsFuncionarios;
  // The outer select's columns come in the order of the employees' branch:
  // four codes, three texts, the admission date, then the amounts.
  std::vector<std::pair<pl::TField*, pl::TField*>> pares;
  // Fields are looked up once, before the rows are read, instead of by name for each value.
  // FindField may yield null for a column without a target, as with ORIGEMLINHA, which serves the
  // sort alone; the loop skips such pairs.
  for (int i = 0; i < ds->FieldCount(); ++i)
    pares.emplace_back(ds->Fields(i), f.FindField(ds->Fields(i)->FieldName()));
  pl::TField* total = f.FieldByName("TOTAL");
  pl::TField* liquido = f.FieldByName("LIQUIDOSALARIO");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    f.Append();
    // The position decides the conversion: 0 to 3 are codes, 4 to 6 texts, 7 the admission date
    // and the rest amounts, with NULL stored as 0. A column inserted ahead of the amounts in the
    // select shifts these limits.
    for (std::size_t i = 0; i < pares.size(); ++i) {
      auto [origem, destino] = pares[i];
      if (!destino) continue;
      if (i < 4)
        destino->SetAsInteger(origem->AsInteger());
      else if (i < 7)
        destino->SetAsString(origem->AsString());
      else if (i == 7) {
        // Providers have no admission date; clearing the field keeps it empty instead of showing a
        // date made from zero.
        if (origem->IsNull()) destino->Clear();
        else destino->SetAsDateTime(origem->AsDateTime());
      } else
        destino->SetAsFloat(origem->IsNull() ? 0 : origem->AsFloat());
    }
    // TOTAL is not in the select. It repeats the net salary and has to wait until the loop above
    // has written that field for this row.
    total->SetAsFloat(liquido->AsFloat());
    f.Post();
  }
}

// --- screen -----------------------------------------------------------------

const pl::ParamItemDef TnMoxDPConsultaDemonstrativoResumidoCalculo::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true, .Requerid = true},
    {.Alias = "pCodigoEstab", .Dicionario = "CODIGOESTAB", .ConsultMultSelect = true},
    {.Alias = "pCodigoPerCalculo", .Dicionario = "CODIGOPERCALCULO", .ConsultMultSelect = true, .Requerid = true},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true},
    {.Alias = "pCodigoCentroCusto", .Dicionario = "CODIGOCENTROCUSTO", .ConsultMultSelect = true},
    {.Alias = "pCodigoEventoSalarioMensal", .Caption = "Evento Salario Mensal", .Dicionario = "CODIGOEVENTO",
     .ConsultMultSelect = true, .Requerid = true},
    {.Alias = "pCodigoEventoReembolsoDespesas", .Caption = "Evento Reembolso Despesas", .Dicionario = "CODIGOEVENTO",
     .ConsultMultSelect = true, .Requerid = true},
    {.Alias = "pCodigoTerc", .Dicionario = "CODIGOTERC", .ConsultMultSelect = true},
};

// Returns a view of the static array, not a copy; it stays valid for the life of the program.
std::span<const pl::ParamItemDef> TnMoxDPConsultaDemonstrativoResumidoCalculo::FormParams() const { return Form; }

void TnMoxDPConsultaDemonstrativoResumidoCalculo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Demonstrativo Resumido do Cálculo");
  a.MenuIndex = 93;
}

// Gives both datasets their structure, so that they exist before DataModuleCreate registers them
// and Executar fills them. Labels and visibility are set on the fields after CreateDataSet.
TnMoxDPConsultaDemonstrativoResumidoCalculo::TnMoxDPConsultaDemonstrativoResumidoCalculo() {
  using namespace pl;
  TnClientDataSet& e = CdsEmpresas;
  e.AddField("CODIGOPERCALCULO", ftInteger);
  e.AddField("CODIGOEMPRESA", ftInteger);
  e.AddField("CODIGOESTAB", ftInteger);
  e.AddField("NOMEEMPRESA", ftString, 100);
  e.AddField("NOMEESTAB", ftString, 100);
  e.CreateDataSet();
  const std::pair<const char*, const char*> rotulosE[] = {{"CODIGOPERCALCULO", "Período Cálculo"},
                                                          {"CODIGOEMPRESA", "Código Empresa"},
                                                          {"CODIGOESTAB", "Estab"},
                                                          {"NOMEEMPRESA", "Nome Empresa"},
                                                          {"NOMEESTAB", "Nome Estab"}};
  for (const auto& [c, r] : rotulosE) e.FieldByName(c)->DisplayLabel = r;

  TnClientDataSet& f = CdsFuncionarios;
  for (const char* c : {"CODIGOPERCALCULO", "CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR"}) f.AddField(c, ftInteger);
  f.AddField("NOMEFUNC", ftString, 70);
  f.AddField("CLASSIFORGAN", ftString, 20);
  f.AddField("DESCRORGAN", ftString, 30);
  // Serves twice: it creates the fields in this order and then labels them. An empty label leaves
  // the field's own caption, as with FALTAS and TOTAL. The order may differ from the select's, as
  // with DATAADM, because the loader pairs fields by name.
  static const std::pair<const char*, const char*> kValores[] = {
      {"SALARIOBASE", "BASE SALARY"},
      {"DATAADM", "HIRING DATE"},
      {"SALARIOMENSAL", "001-SALARIO MENSAL"},
      {"FALTAS", ""},
      {"HONORARIOSAUTONOMO", "002-HONORARIOS AUTONOMO"},
      {"FERIAS", "020-FERIAS"},
      {"FERIASUMTERCOCONST", "021-FERIAS 1/3 CONST"},
      {"ADTOSALARIO", "061-ADIANT SALARIO"},
      {"DIFERENCAFERIAS", "DIFERENCA FERIAS"},
      {"REEMBOLSODESPESAS", "107-REEMBOLSO DESPESAS"},
      {"DIFMEDVLRABONO", "187-DIF MED VLR ABONO"},
      {"BASEIRRFFERIASSD", "264-Base IRRF Ferias s/d"},
      {"DESCINSSSALARIO", "500-DESC INSS SALARIO"},
      {"IMPOSTORENDA", "503-IMPOSTO DE RENDA"},
      {"IMPOSTORENDA13", "503-IMPOSTO DE RENDA 13 SALARIO"},
      {"DESCADTOSALARIO", "508-DESC ADTO SALARIO"},
      {"IMPOSTORENDAADTO", "543-IMPOSTO RENDA  ADTO"},
      {"DEDDEPENDIR", "A07-DED DEPEND IR"},
      {"BASEIRSALARIO", "A08-BASE IR SALARIO"},
      {"BASEINSSCONTINDV", "A13-BASE INSS CONT INDIV"},
      {"BASEIRDOADTO", "A16-BASE IR DO ADTO"},
      {"SALCONTRATELIMITE", "A20-SAL CONTR ATE LIMITE"},
      {"SALCONTRACIMALIMITE", "A21-SAL CONTR ACIMA LIM"},
      {"BASEFGTS", "A27-BASE DO FGTS"},
      {"INSSEMPRCLT", "A36-INSS EMPR CLT"},
      {"TERCEIROS", "A37-TERCEIROS"},
      {"RATFAP", "A38-RAT/FAP"},
      {"FGTS", "A58-FGTS"},
      {"BASESALARIO", "A82-BASE SALARIO"},
      {"DEDINSSSALARIO", "A83-DED INSS SALARIO"},
      {"DEDINSSFERIAS", "A84-DED INSS FERIAS"},
      {"LIQUIDOSALARIO", "A89-LIQUIDO SALARIO"},
      {"TOTALPROVENTOS", "TOTAL PROVENTOS"},
      {"TOTALDESCONTOS", "TOTAL DESCONTOS"},
      {"TOTAL", ""},
  };
  // DATAADM is the one entry that is not an amount. The std::string makes this a comparison of
  // text; comparing the two pointers would compare addresses.
  for (const auto& [c, r] : kValores) f.AddField(c, std::string(c) == "DATAADM" ? ftDate : ftFloat);
  f.CreateDataSet();
  // Hidden but still needed: the index below and the loader use both fields.
  f.FieldByName("CODIGOPERCALCULO")->Visible = false;
  f.FieldByName("CODIGOEMPRESA")->Visible = false;
  f.FieldByName("CODIGOESTAB")->DisplayLabel = "Agencia";
  f.FieldByName("CODIGOFUNCCONTR")->DisplayLabel = "Desc Item";
  f.FieldByName("NOMEFUNC")->DisplayLabel = "EMPLOYEE";
  f.FieldByName("CLASSIFORGAN")->DisplayLabel = "COD.DEPART.";
  f.FieldByName("DESCRORGAN")->DisplayLabel = "DEPARTAMENT";
  for (const auto& [c, r] : kValores)
    if (*r) f.FieldByName(c)->DisplayLabel = r;
  // Orders by the same four codes that lead the statement's ORDER BY.
  f.SetIndexFieldNames("CodigoPerCalculo;CodigoEmpresa;CodigoEstab;CodigoFuncContr");
}

void TnMoxDPConsultaDemonstrativoResumidoCalculo::DataModuleCreate() {
  // The base step runs before the panel is used below. The panel receives addresses of this
  // object's members, so they must outlive its use of them.
  pl::TnDMDovodOroza::DataModuleCreate();
  // The result form finds both among the panel's datasets.
  npqDovodOroza->AddObjeto("dataset", &CdsEmpresas);
  npqDovodOroza->AddDataSet("dataset", &CdsEmpresas);
  npqDovodOroza->AddObjeto("DsFuncionarios", &CdsFuncionarios);
  npqDovodOroza->AddDataSet("DsFuncionarios", &CdsFuncionarios);
}

void TnMoxDPConsultaDemonstrativoResumidoCalculo::Executar() {
  pl::TnDMDovodOroza::Executar();
  // The loaders append, so without this a second run would add its rows to those of the first.
  CdsEmpresas.EmptyDataSet();
  CdsFuncionarios.EmptyDataSet();
  pl::TnFraProgresso& progresso = GetProgresso();
  // Hides the progress display when the function is left, including by an exception from a query.
  // It is set up before the text is shown, so no path leaves the display open.
  struct TFim {
    pl::TnFraProgresso& p;
    ~TFim() { p.Esconder(); }
  } fim{progresso};
  progresso.MostrarTexto(nullptr, "Carregando Dados...");
  // Takes the selections from the panel at each run, so a changed form is reflected in the next
  // one.
  const TnMoxOParamConsultaDemonstrativoResumidoCalculo params(npqDovodOroza);
  TnMoxOConsultaDemonstrativoResumidoCalculo consulta(params, CdsEmpresas, CdsFuncionarios);
  consulta.Executar();
  // Loading ends on the last appended row; both cursors go back to the start for display.
  CdsEmpresas.First();
  CdsFuncionarios.First();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPConsultaDemonstrativoResumidoCalculo);
