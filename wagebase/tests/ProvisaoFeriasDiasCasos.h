/*
 * Checks the vacation provision queries in two ways. TextosProvisao builds a table that pairs each
 * query, its positional arguments already filled in, with the result columns and the named
 * parameters it must have, and one case passes that table through the SQL parser and the
 * stored-SQL checker. The other cases insert companies, contracts, terminations, revenue or
 * provisions, run the code under test and compare the outcome. Two of them register contracts into
 * CLCFOLHA under a separate calculation id for each set of filters and read back by that id, so
 * earlier rows do not mix in.
 */
#pragma once
// The SQL texts of the vacation provision in days, on Firebird and on
// PostgreSQL: every text, formatted with sample literals, runs with its
// parameters and gives its columns; the registration and the adjustment sums
// on data.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/db/SqlTexto.h"
#include "platform/db/repo/ConferirSQL.h"
#include "platform/db/repo/RepositorioSQL.h"
#include "wagebase/shared-rules/nMoxCalculoINSSReceita.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

using Sql = TnMoxSQLCalcularProvisaoFeriasEmDias;

// Adds nothing to BancoRegras; the separate type gives these cases a suite of their own, to be
// instantiated per connection type.
class ProvisaoFeriasDias : public BancoRegras {};

// One row of the table. The positional arguments in texto are replaced already, so what is left to
// bind is exactly params; a query whose values all enter as literals has params empty.
struct TTextoProvisao {
  const char* nome;
  std::string texto;
  std::vector<std::string> colunas;  // empty: a statement
  std::set<std::string> params;
};

// Sample literals of the positional arguments.
inline std::string Literal(int a, int m, int d) {
  // Goes through ValorParaSQL so that the date is written the way the data layer writes it, and no
  // date format is typed by hand in the tests.
  return pl::ValorParaSQL(pl::Variant::FromDate(pl::EncodeDate(a, m, d)), pl::kTipoCampoData);
}

// A change to the columns or parameters of a query has to be repeated in its row here. The lists
// shared by several queries are built first, then the whole table is returned in one expression.
inline std::vector<TTextoProvisao> TextosProvisao() {
  // The sample month is March 2024. The id is a text because it is pasted into the queries and not
  // bound.
  const std::string id = "123", ini = Literal(2024, 3, 1), fim = Literal(2024, 3, 31);
  const std::string filtroEmp = pl::FilterInterval("F.CODIGOEMPRESA", "1..3");
  const std::string filtroFunc = pl::FilterInterval("F.CODIGOFUNCCONTR", "1;5");
  // Fills the ten arguments shared by the registration queries. The order is fixed by position:
  // the id, then the last day of the month before the first, then the company, contract,
  // establishment, organogram, union, contract type and category filters. Both registration cases
  // below repeat this order, so a change in the queries' numbering has to be made in all three
  // places.
  auto cad = [&](const std::string& t) {
    return pl::Format(t, {id, fim, ini, filtroEmp, filtroFunc, pl::FilterInterval("FL.CODIGOESTAB", "1..2"),
                          pl::FilterInterval("FL.CLASSIFORGAN", "1", pl::tiString),
                          pl::FilterInterval("FS.CODIGOSIND", "3"), pl::FilterInterval("F.CODIGOTIPOCONTR", "1"),
                          pl::FilterInterval("TC.CATEGESOCIAL", "721;722;723")});
  };
  // The eight columns that the registration queries must return, in the order of the column list
  // of the INSERT INTO CLCFOLHA in the data cases. An INSERT from a SELECT matches by position, so
  // the order counts as much as the names.
  const std::vector<std::string> cadastro = {"IDCALCULO",      "CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATADEM",
                                             "DATAFNPERAQUIS", "GRAUINSTR",     "DATALIMPGTO",     "TIPOCONTR"};
  const std::set<std::string> contrato = {"CODIGOEMPRESA", "CODIGOFUNCCONTR"};
  // Works on a copy, so contrato stays the bare pair: mais({"COMPET"}) gives CODIGOEMPRESA,
  // CODIGOFUNCCONTR and COMPET.
  auto mais = [&](std::initializer_list<const char*> extra) {
    std::set<std::string> r = contrato;
    for (const char* e : extra) r.insert(e);
    return r;
  };
  const std::vector<std::string> recibosComPeriodo = {"CODIGOEMPRESA",     "CODIGOFUNCCONTR", "DATAINICIAL", "DATAFINAL",
                                                      "DATAINICIALFERIAS", "DATAPGTO",        "DIASFERIAS"};
  // Shared by three balance queries, which therefore have to keep the same five columns.
  const std::vector<std::string> saldos = {"SALDOFINALREMUNERACAO", "SALDOFINALTERCOFERIAS", "SALDOFINALINSS",
                                           "SALDOFINALFGTS", "SALDOFINALPIS"};
  const std::set<std::string> paramsSaldo = mais({"CODIGOESTAB", "DATAINICIAL", "COMPET"});
  const std::vector<std::string> afast = {"DATAAFAST", "DATATERMINO", "DATAPREVTERMINO", "DIASLICMEDICA"};
  // Also used by the query of accumulated absence days, which takes the same acquisition period
  // and competence but returns another column.
  const std::set<std::string> paramsAfast = mais({"DATAINICIOPERIODOAQUIS", "DATAFIMPERIODOAQUIS", "COMPET"});
  const std::vector<std::string> rateioRescCompl = {"CODIGOEMPRESA", "CODIGOPERCALCULO", "CODIGOFUNCCONTR",
                                                    "CODIGOOUTEMP",  "CODIGOCENTROCUSTO", "CODIGOEVENTO",
                                                    "BASEEVENTO",    "VALOREVENTO",       "COMPET",
                                                    "CODIGOESTRUT",  "TIPOEVENTO"};
  // These queries name their parameters with a leading P. The agreement variant takes a competence
  // range, PCOMPETINI to PCOMPETFIM, where the plain one takes the single PCOMPET.
  const std::set<std::string> paramsRescCompl = {"PCOMPET", "PCODIGOEMPRESA", "PCODIGOFUNCCONTR"};
  const std::set<std::string> paramsRescComplDiss = {"PCOMPETINI", "PCOMPETFIM", "PCODIGOEMPRESA", "PCODIGOFUNCCONTR"};
  const std::vector<std::string> aliquotas = {"PERCENTUALEMPRESA", "PERCENTUALENTIDADEFINAN", "PERCENTUALRATEFAP",
                                              "PERCENTUALAPOSENTADORIAESP", "PERCENTUALTERCEIROS"};
  // Takes the first list by value and appends to that copy, so a shared list passed in can be used
  // again by a later row.
  auto com = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::vector<std::string> contabeis;
  // C1500 to C1513 are 14 columns and C1523 makes 15; the numbers between are not expected. The
  // branch list adds C1524 to C1533, 10 more, for 25. The apportioned query uses the short list
  // and the other two the long one, and those two are also the ones that take PFILIALSAIDA and
  // PFILIALENTRADA.
  for (int c = 1500; c <= 1513; ++c) contabeis.push_back("C" + std::to_string(c));
  contabeis.push_back("C1523");
  std::vector<std::string> contabeisFilial = contabeis;
  for (int c = 1524; c <= 1533; ++c) contabeisFilial.push_back("C" + std::to_string(c));

  // In each row the columns come before the parameters. Empty columns mark a statement, as in the
  // deletion, and empty parameters a text with nothing left to bind. GetSQLCurCalculoRateio
  // appears twice because its first argument may change the text, and both results must agree in
  // columns and parameters.
  return {
      {"GetSQLComumCastrarFuncProvisao", pl::Format(Sql::GetSQLComumCastrarFuncProvisao(), {id, fim}), cadastro, {}},
      {"GetSQLCadastrarFuncAtivosProvisao", cad(Sql::GetSQLCadastrarFuncAtivosProvisao()), cadastro, {}},
      {"GetSQLCadastrarFuncRescNormalProvisao", cad(Sql::GetSQLCadastrarFuncRescNormalProvisao()), cadastro, {}},
      {"GetSQLCadastrarFuncRescComplementarProvisao", cad(Sql::GetSQLCadastrarFuncRescComplementarProvisao()),
       cadastro, {}},
      {"GetSQLCadastrarFuncRescComplDissidioProvisao", cad(Sql::GetSQLCadastrarFuncRescComplDissidioProvisao()),
       cadastro, {}},
      {"GetSQLCastrarFuncProvisaoFeriasEmDias", cad(Sql::GetSQLCastrarFuncProvisaoFeriasEmDias()), cadastro, {}},
      {"GetSQLCarregarFuncionarioProvisaoFeriasEmDias",
       pl::Format(Sql::GetSQLCarregarFuncionarioProvisaoFeriasEmDias(),
                  {id, ini, fim, std::string(" WHERE TMP.IDCALCULO = 123 "), filtroEmp,
                   pl::FilterInterval("TMP.CODIGOFUNCCONTR", "1;5")}),
       {"ORDEMCALCULO",       "CODIGOEMPRESA",      "CODIGOFUNCCONTR",   "CODIGOSIND",
        "DATAADM",            "DATADEM",            "CODIGOTIPOCONTR",   "DATANASC",
        "CATEGORIA",          "DIACONTREXP",        "DIAPRORROGCONTREXP", "FORMACALCULO",
        "DATAOPCAOFGTS",      "DESCMENSSIND",       "MESCONTRIBSIND",    "RECEBE13SAL",
        "PERCADTO",           "SIGLAESTADOMINREG",  "CODIGOCATEG",       "OPTANTEFGTS",
        "CODIGOSEGURO",       "CODIGOESCVT",        "RECEBEADTO",        "PERPGTO",
        "DATAPGTORESCCOMPL",  "GRAUINSTR",          "DATAFNPERAQUIS",    "DATALIMPGTO",
        "DESCCUSTCONFED",     "DESCTAXAASSIST",     "SEXO",              "TIPOCONTR",
        "CODIGOSEGUROPROP",   "NOMEFUNC",           "VALIDCNH",          "CNHFUNC",
        "CATEGCNH",           "DESCONTAREVSAL",     "CALCULAPIS",        "DESCCONTRIBSIND",
        "DATAFUNCSINDICATO",  "CODIGOESCALABENEFICIO", "MESTAXAASSISTENCIAL", "NUMEROAPOLICE",
        "DATAVALIDADE",       "DESCANOADMISSAO",    "CATEGESOCIAL",      "CPFFUNC",
        "ANTECIPDECIMOTERCEIROEFERIAS"},
       {}},
      {"GetSQLDeletarProvisaoFeriasEmDias",
       pl::Format(Sql::GetSQLDeletarProvisaoFeriasEmDias(),
                  {Literal(2024, 1, 1), Literal(2024, 3, 1), std::string(" AND CODIGOEMPRESA = 1"),
                   std::string(" AND CODIGOFUNCCONTR IN (1, 2)"), std::string("")}),
       {}, {}},
      {"GetSQLCurReciboFeriasPagas", Sql::GetSQLCurReciboFeriasPagas(),
       {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS", "DATAFINALFERIAS", "DIASFERIAS",
        "DIASABONO", "PAGAUMTERCO"},
       contrato},
      {"GetSQLCurProvisaoFeriasPagas", Sql::GetSQLCurProvisaoFeriasPagas(),
       {"DATAINICIAL", "COMPET", "DIASPAGOSCOMPETANTERIORES", "DIASPAGOSCOMPET", "DIASABONOCOMPETANTERIORES",
        "DIASABONOPAGOSCOMPET", "PAGOANT", "PAGOANTINSS", "PAGOANTFGTS", "PAGOANTPIS", "PAGOANTUMTERC"},
       mais({"COMPET"})},
      {"GetSQLCurReciboFeriasSemPgtoUmTerco", Sql::GetSQLCurReciboFeriasSemPgtoUmTerco(), recibosComPeriodo, contrato},
      {"GetSQLCurReciboFeriasComPgtoUmTercoPosterior", Sql::GetSQLCurReciboFeriasComPgtoUmTercoPosterior(),
       recibosComPeriodo, contrato},
      {"GetSQLCurReciboFeriasFechamento", Sql::GetSQLCurReciboFeriasFechamento(),
       {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALCALC", "DATAFINALCALC", "DATAINICIALFERIAS",
        "DATAFINALFERIAS", "DIASFERIAS", "TIPORECIBO", "PAGAUMTERCO"},
       mais({"DATAINICIAL", "DATAFINAL"})},
      {"GetSQLCurReciboFeriasPagasAnt", Sql::GetSQLCurReciboFeriasPagasAnt(),
       {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAFINAL", "DATAINICIALFERIAS", "DATAFINALFERIAS",
        "DIASFERIAS", "DIASABONO", "DATAABONO", "DIASREMUN", "SEQRECIBOFERIAS", "CONCESSAOABONO", "TIPORECIBO"},
       mais({"DATAINICIALPERAQUIS"})},
      {"GetSQLCurFeriasEvDctoProv", Sql::GetSQLCurFeriasEvDctoProv(),
       {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "CODIGOESTRUT"},
       mais({"DATAINICIOPERAQUIS", "DATAINICIAL", "DATAFINAL"})},
      {"GetSQLCurFeriasEventoRescisaoNormal", Sql::GetSQLCurFeriasEventoRescisaoNormal(),
       {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "CODIGOESTRUT", "VALOREVENTO"},
       mais({"DATAINICIOPERAQUIS", "DATAINICIAL", "DATAFINAL"})},
      {"GetSQLCurStatusProvisao", Sql::GetSQLCurStatusProvisao(),
       {"DATAINICIAL", "DATAINICIALFERIAS", "DATAFINALFERIAS", "FORMAGERACAO", "TIPORECIBO", "DATARESC", "DATAAFAST"},
       mais({"DATAINICIAL", "COMPET", "YEARCOMPET", "MONTHCOMPET"})},
      {"GetSQLUtilCalcularDiasPagosNaCompetencia", Sql::GetSQLUtilCalcularDiasPagosNaCompetencia(),
       {"DATAINICIAL", "DATAINICIALFERIAS", "DATAFINALFERIAS", "DIASFERIAS", "DIASABONO"}, mais({"DATAINICIAL"})},
      {"GetSQLCurProvisao", Sql::GetSQLCurProvisao(),
       {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "SALDOFINALREMUNERACAO", "SALDOFINALINSS", "SALDOFINALFGTS",
        "SALDOFINALPIS", "SALDOFINALTERCOFERIAS", "DATAINICIAL", "DATAFINAL", "COMPET", "DIASPAGOSCOMPETANTERIORES",
        "DIASPAGOSCOMPET", "DIASABONOCOMPETANTERIORES", "DIASABONOPAGOSCOMPET", "UTILIZADO", "DIASSALDOCOMPET"},
       paramsSaldo},
      {"GetSQLCurSaldoAnterior", Sql::GetSQLCurSaldoAnterior(), saldos, paramsSaldo},
      {"GetSQLCurSaldoAnteriorSaidaTransferenciaFilial", Sql::GetSQLCurSaldoAnteriorSaidaTransferenciaFilial(), saldos,
       paramsSaldo},
      {"GetSQLCurTransferenciaFilialAnterior", Sql::GetSQLCurTransferenciaFilialAnterior(), saldos, paramsSaldo},
      {"GetSQLCurFuncLocal", Sql::GetSQLCurFuncLocal(), {"CODIGOESTAB", "DATATRANSF", "TIPOTRANSF", "CODIGOESTABOLD"},
       mais({"DATAINICIOCOMPET", "DATAFINALCOMPET"})},
      {"GetSQLUtilDiasDireitoCompetAnterior", Sql::GetSQLUtilDiasDireitoCompetAnterior(), {"DIASDIREITOCOMPET"},
       mais({"DATAINICIOPERAQUIS", "COMPET"})},
      {"GetSQLUtilAvosCompetAnterior", Sql::GetSQLUtilAvosCompetAnterior(), {"AVOS"},
       mais({"DATAINICIOPERAQUIS", "COMPET"})},
      {"GetSQLSomaAjusteProvisaoFeriasEmDias", Sql::GetSQLSomaAjusteProvisaoFeriasEmDias(),
       {"SUM_PROVISAO_MES", "SUM_INSS", "SUM_FGTS", "SUM_PIS"}, {"PCODIGOEMPRESA", "PCODIGOFUNCCONTR", "PCOMPET"}},
      {"GetSQLCurDiasDireitoFerias", Sql::GetSQLCurDiasDireitoFerias(),
       {"MAXDIASDIREITO", "AVODIASFERIAS", "DIASDIREITO", "DIASFALTAS", "CATEGESOCIAL"},
       mais({"DIASFALTASACUMULADAS"})},
      {"GetSQLCurDiasFaltasAcumuladas", Sql::GetSQLCurDiasFaltasAcumuladas(), {"DIASFALTASACUMULADAS"}, paramsAfast},
      {"GetSQLCurDiasFaltasAcumuladasHorasInformadas", Sql::GetSQLCurDiasFaltasAcumuladasHorasInformadas(),
       {"REFEREVENTO", "CARGAHORDIARIA"},
       {"PCODIGOEMPRESA", "PCODIGOFUNCCONTR", "PCOMPETINI", "PCOMPETFIM", "PDATAINICIALPERIODOAQUIS",
        "PDATAFINALPERIODOAQUIS"}},
      {"GetSQLCurSindicatoConvencao", Sql::GetSQLCurSindicatoConvencao(), {"INTEGABONOFERIAS", "PERC1TERCFERIAS"},
       mais({"COMPET"})},
      {"GetSQLCurDiasLicencaRemunerada", Sql::GetSQLCurDiasLicencaRemunerada(), afast, paramsAfast},
      {"GetSQLCurDiasAfastamento", Sql::GetSQLCurDiasAfastamento(), afast, paramsAfast},
      {"GetSQLUtilMesesAfastado", Sql::GetSQLUtilMesesAfastado(),
       {"DATAAFAST", "DATATERMINO", "DATAPREVTERMINO", "PERDEFERIASSIT", "PERDEFERIASAFAST"},
       mais({"DATAINIPERAQUIST"})},
      {"GetSQLDataRescEPagamentoRescisaoNormal", Sql::GetSQLDataRescEPagamentoRescisaoNormal(), {"DATAPGTORESC"},
       mais({"DATAINICIAL", "DATAFINAL"})},
      {"GetSQLCurRescisaoComplementar", Sql::GetSQLCurRescisaoComplementar(),
       {"CODIGOESTRUT", "VALOREVENTO", "TIPORESCISAO", "DATAPGTORESC", "COMPET"}, contrato},
      {"GetSQLUtilDataPagamentoRescisaoComplementar", Sql::GetSQLUtilDataPagamentoRescisaoComplementar(),
       {"DATAPGTORESC"}, mais({"DATAINICIAL", "DATAFINAL"})},
      {"GetSQLCurCalculoRateio (demitido em outro mês)",
       Sql::GetSQLCurCalculoRateio(true, 12, pl::EncodeDate(2024, 3, 1)),
       {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOESTRUT", "COMPET", "CODIGOCENTROCUSTO", "CODIGOOUTEMP",
        "TIPOEVENTO", "CODIGOTIPOCALC", "VALOREVENTO", "CODIGOPERCALCULO"},
       contrato},
      {"GetSQLCurCalculoRateio (na competência)", Sql::GetSQLCurCalculoRateio(false, 12, pl::EncodeDate(2024, 3, 1)),
       {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOESTRUT", "COMPET", "CODIGOCENTROCUSTO", "CODIGOOUTEMP",
        "TIPOEVENTO", "CODIGOTIPOCALC", "VALOREVENTO", "CODIGOPERCALCULO"},
       contrato},
      {"GetSQLCurCalculoRateioRescComplementar", Sql::GetSQLCurCalculoRateioRescComplementar(), rateioRescCompl,
       paramsRescCompl},
      {"GetSQLCurCalculoRateioRescComplementarDissidio", Sql::GetSQLCurCalculoRateioRescComplementarDissidio(),
       {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOOUTEMP", "CODIGOCENTROCUSTO", "CODIGOEVENTO", "BASEEVENTO",
        "VALOREVENTO", "COMPET", "DATAPGTORESC", "CODIGOESTRUT", "TIPOEVENTO"},
       paramsRescComplDiss},
      {"GetSQLCurListaDadosRateioOutraEmpresaRescCompl", Sql::GetSQLCurListaDadosRateioOutraEmpresaRescCompl(),
       {"CODIGOOUTEMP", "CODIGOCENTROCUSTO"}, paramsRescCompl},
      {"GetSQLCurListaDadosRateioOutraEmpresaRescComplDissidio",
       Sql::GetSQLCurListaDadosRateioOutraEmpresaRescComplDissidio(), {"CODIGOOUTEMP", "CODIGOCENTROCUSTO"},
       paramsRescComplDiss},
      {"GetSQLPercentualRateioCentroDeCusto", Sql::GetSQLPercentualRateioCentroDeCusto(), {"PERCENTUAL"},
       {"PCODIGOEMPRESA", "PCODIGOOUTEMP", "PCODIGOCENTROCUSTO", "PCODIGOFUNCCONTR"}},
      {"GetSQLCarregarINSSPatronalEsocialCP", Sql::GetSQLCarregarINSSPatronalEsocialCP(),
       com({"CODIGOEMPRESA", "CODIGOOUTEMP", "CODIGOCENTROCUSTO"}, aliquotas),
       {"PCODIGOEMPRESA", "PCODIGOFUNCCONTR", "PCOMPETPERAPUR", "PCODIGOTIPOCALC"}},
      {"GetSQLCarregarINSSPatronalEsocialCPRateio",
       pl::Format(Sql::GetSQLCarregarINSSPatronalEsocialCPRateio(),
                  {std::string("1"), std::string("4"), std::string("100"), std::string("7"), Literal(2024, 3, 1),
                   std::string("1")}),
       com({"CODIGOEMPRESA"}, aliquotas), {}},
      {"GetSQLCurInssReceita", Sql::GetSQLCurInssReceita(), {"RECEITATOTAL", "RECEITABASECALCINSS"},
       {"PCODIGOEMPRESA", "PCOMPET"}},
      {"GetSQLCurProcessoAdmJud", Sql::GetSQLCurProcessoAdmJud(),
       {"DATAFINALVAL", "DATAINICIAL", "TIPOINCIDENCIA", "ABRANGENCIADECISAO", "CODIGOEVENTO", "INCIDFERIAS"},
       {"CODIGOEMPRESA", "COMPET"}},
      {"GetSQLUtilFuncAdicional", Sql::GetSQLUtilFuncAdicional(), {"AGENTENOCIVO"}, mais({"COMPET"})},
      {"GetSQLUtilAcrescimoSat", Sql::GetSQLUtilAcrescimoSat(), {"PERC15ANOS", "PERC20ANOS", "PERC25ANOS"}, {}},
      {"GetSQLContabilizacao", Sql::GetSQLContabilizacao(), contabeisFilial,
       {"PCODIGOEMPRESA", "PCODIGOFUNCCONTR", "PCOMPET", "PFILIALSAIDA", "PFILIALENTRADA"}},
      {"GetSQLContabilizacaoEmpregados", Sql::GetSQLContabilizacaoEmpregados(), com(contabeisFilial, {"CODIGOFUNCCONTR"}),
       {"PCODIGOEMPRESA", "PCOMPET", "PFILIALSAIDA", "PFILIALENTRADA"}},
      {"GetSQLContabilizacaoRateio", Sql::GetSQLContabilizacaoRateio(),
       com(com({"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOOUTEMPEMP", "CODIGOCENTROCUSTO"}, contabeis),
           {"CODIGOESTABCTB"}),
       {"PCODIGOEMPRESA", "PCODIGOFUNCCONTR", "PCOMPET", "PCODIGOOUTEMP", "PCODIGOCENTROCUSTO"}},
  };
}

// Parameter types by name: codes, counts, years and months are integers,
// the rest dates.
inline pl::TFieldType TipoDoParametro(const std::string& nome) {
  // Looks for a fragment anywhere in the name, so a leading P makes no difference.
  // PCODIGOTIPOCALC, PFILIALSAIDA and YEARCOMPET become integers, while COMPET and
  // PDATAINICIALPERIODOAQUIS match nothing and become dates. A new numeric parameter without one
  // of these fragments needs a new entry in the list, or it would be declared as a date.
  for (const char* inteiro : {"CODIGO", "FILIAL", "DIASFALTAS", "YEAR", "MONTH"})
    if (nome.find(inteiro) != std::string::npos) return pl::ftInteger;
  return pl::ftDate;
}

// Checks the parameter names first, then hands the whole description to the stored-SQL checker.
// The comparisons are EXPECT, so a mismatch does not stop the loop and one run can report several
// queries.
TEST_P(ProvisaoFeriasDias, EveryVacationProvisionTextRunsWithItsParametersAndColumns) {
  pl::TnDMConexao& con = *pl::nDMConexao();
  for (const TTextoProvisao& t : TextosProvisao()) {
    // Puts the query name in the failure message, which otherwise could not tell one turn of the
    // loop from another.
    SCOPED_TRACE(t.nome);
    // The text is processed for the type of the current connection, so the same row is tried in
    // the form each database gets.
    const pl::TSqlProcessado p = pl::ProcessarSQL(t.texto, con.PegarTipoCon(), true);
    // Compared as sets, so a parameter that a query uses several times or in another order still
    // counts once; a missing or an extra name fails.
    EXPECT_EQ(std::set<std::string>(p.nomes.begin(), p.nomes.end()), t.params);
    pl::TSQLArmazenado s;
    s.nome = t.nome;
    // A text without expected columns is declared as a command, since it has no result to compare.
    s.tipo = t.colunas.empty() ? pl::TTipoSQLArmazenado::Comando : pl::TTipoSQLArmazenado::Consulta;
    // The parameters come from the parsed text and not from t.params, so they are declared in the
    // order in which the parser lists them.
    for (const std::string& nome : p.nomes) s.params.push_back({nome, "", TipoDoParametro(nome), {}});
    s.colunas = t.colunas;
    s.texto = t.texto;
    // An empty result means the check passed; any other text is reported together with the query.
    EXPECT_EQ(pl::ConferirSQLArmazenado(s, con), "") << t.texto;
  }
}

// Contract 1 comes in as active and contract 3 through its normal termination. Contracts 2 and 4
// each lack one condition and must not appear in any case: 2 has no acquisition period and 4
// belongs to the company that does not post.
TEST_P(ProvisaoFeriasDias, RegistrationTakesAccountedActiveContractsAndTerminationsOnce) {
  // Company 1 posts to the accounts, company 2 does not.
  for (int e : {1, 2}) {
    Inserir("EMPRESA", "CODIGOEMPRESA", pl::Variant(e));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB", pl::VarArrayOf({e, 1}));
    // Company 2 gets the same kinds of rows as company 1 for its establishment, period and
    // contract; CONTABILIZA "0" is the difference that keeps contract 4 out.
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, CONTABILIZA", pl::VarArrayOf({e, e == 1 ? "1" : "0"}));
    Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
            pl::VarArrayOf({e, 1, 1, D(2024, 3, 1)}));
  }
  Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR", pl::VarArrayOf({1, "1"}));
  Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, GRAUINSTR", pl::VarArrayOf({1, "07"}));
  // demissao is null for a contract that is still active; periodoAquis tells the loop below
  // whether to insert an acquisition period.
  struct TContrato {
    int empresa, contrato;
    pl::Variant demissao;
    bool periodoAquis;
  };
  const TContrato contratos[] = {
      {1, 1, pl::Variant::Null(), true},   // active, with an acquisition period
      {1, 2, pl::Variant::Null(), false},  // active, no acquisition period
      {1, 3, D(2024, 3, 20), true},        // dismissed in the month: normal termination
      {2, 4, pl::Variant::Null(), true},   // company that does not post
  };
  for (const auto& c : contratos) {
    Inserir("FUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM, RECEBE13SAL",
            pl::VarArrayOf({c.empresa, c.contrato, 1, 1, D(2020, 1, 1), c.demissao, "1"}));
    // The first location, establishment 1 since 2020. Contract 1 gets a later one further down.
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB",
            pl::VarArrayOf({c.empresa, c.contrato, D(2020, 1, 1), 1}));
    Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO", pl::VarArrayOf({c.empresa, c.contrato, 1}));
    if (c.periodoAquis)
      Inserir("PERIODOAQUIS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL",
              pl::VarArrayOf({c.empresa, c.contrato, D(2024, 1, 1), D(2024, 12, 31)}));
  }
  // Contract 3 has a dismissal date within the month and also this termination row, so more than
  // one part of the registration could take it; the expected lists hold it once.
  Inserir("RESCISAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO",
          pl::VarArrayOf({1, 3, 1, D(2024, 3, 20), 1}));
  // Contract 1 moved to establishment 2 (organogram "7") in February, after
  // a union change; contract 3 is in union 4.
  Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB", pl::VarArrayOf({1, 2}));
  // The later location has to win. On 31 March 2024 contract 1 is in establishment 2, so the
  // filter for establishment 1 finds only contract 3, although contract 1 still has its 2020 row
  // there.
  pl::ExecutarSQLDireto("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
                        "VALUES (1, 1, :D, 2, '7')",
                        pl::Variant::FromDate(pl::EncodeDate(2024, 2, 1)));
  // The union follows the same rule: contract 1 was in 4 from 2020 and is in 3 from January 2024,
  // so the filter for union 4 gives contract 3 alone.
  Inserir("FUNCSINDICATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND", pl::VarArrayOf({1, 1, D(2020, 1, 1), 4}));
  Inserir("FUNCSINDICATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND", pl::VarArrayOf({1, 1, D(2024, 1, 1), 3}));
  Inserir("FUNCSINDICATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND", pl::VarArrayOf({1, 3, D(2020, 1, 1), 4}));

  // Every filter the run passes narrows each of the four parts.
  struct Caso {
    const char* nome;
    std::string estab, organ, sind, tipoContr, categ;
    // In ascending order, because the reading query sorts by company and contract and the vectors
    // are compared element by element.
    std::vector<int> esperados;
  } casos[] = {
      {"sem filtro: ativo e demitido uma vez", "", "", "", "", "", {1, 3}},
      {"estabelecimento 2", pl::FilterInterval("FL.CODIGOESTAB", "2"), "", "", "", "", {1}},
      {"estabelecimento 1", pl::FilterInterval("FL.CODIGOESTAB", "1"), "", "", "", "", {3}},
      {"organograma 7", "", pl::FilterInterval("FL.CLASSIFORGAN", "7", pl::tiString), "", "", "", {1}},
      {"sindicato 4 (o atual)", "", "", pl::FilterInterval("FS.CODIGOSIND", "4"), "", "", {3}},
      {"sindicato 3", "", "", pl::FilterInterval("FS.CODIGOSIND", "3"), "", "", {1}},
      {"tipo de contrato 2", "", "", "", pl::FilterInterval("F.CODIGOTIPOCONTR", "2"), "", {}},
      {"pró-labore", "", "", "", "", pl::FilterInterval("TC.CATEGESOCIAL", "721;722;723"), {}},
  };
  // Registered rows stay in CLCFOLHA from one case to the next, so each case takes the next id, 55
  // to 62, and reads only its own.
  int id = 55;
  for (const auto& caso : casos) {
    // The company and contract filters are left empty, so the absence of company 2 comes from the
    // query's own conditions.
    const std::string texto =
        pl::Format(Sql::GetSQLCastrarFuncProvisaoFeriasEmDias(),
                   {std::to_string(id), Literal(2024, 3, 31), Literal(2024, 3, 1), std::string(""), std::string(""),
                    caso.estab, caso.organ, caso.sind, caso.tipoContr, caso.categ});
    // The query supplies all the values, the id included: it was formatted into the text and comes
    // back as the first column.
    pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, DATADEM, DATAFNPERAQUIS, "
                          "GRAUINSTR, DATALIMPGTO, TIPOCONTR) " +
                          texto);
    auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAFNPERAQUIS, GRAUINSTR FROM CLCFOLHA "
                              "WHERE IDCALCULO = :I ORDER BY 1, 2",
                              pl::Variant(id));
    std::vector<int> registrados;
    for (ds->First(); !ds->Eof(); ds->Next()) registrados.push_back(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger());
    EXPECT_EQ(registrados, caso.esperados) << caso.nome;
    // Looked at once, in the unfiltered case, whose first row is contract 1: the date is the end
    // of its acquisition period and the code is the GRAUINSTR of the person it belongs to.
    if (id == 55) {
      ds->First();
      EXPECT_EQ(ds->FieldByName("DATAFNPERAQUIS")->AsDateTime(), pl::EncodeDate(2024, 12, 31));
      EXPECT_EQ(ds->FieldByName("GRAUINSTR")->AsString(), "07");
    }
    ++id;
  }
}

// The termination parts: a complement dated or paid in the month, one from a
// collective agreement homologated in the month, each only with an
// acquisition period; a contract with two terminations comes once.
TEST_P(ProvisaoFeriasDias, RegistrationTakesComplementaryTerminationsOfTheMonth) {
  Inserir("EMPRESA", "CODIGOEMPRESA", pl::Variant(1));
  for (int estab : {1, 2}) Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB", pl::VarArrayOf({1, estab}));
  Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, CONTABILIZA", pl::VarArrayOf({1, "1"}));
  Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR", pl::VarArrayOf({1, "1"}));
  Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, GRAUINSTR", pl::VarArrayOf({1, "07"}));
  // Agreement 7 is homologated within March 2024 and agreement 8 the month before, which is what
  // separates contract 6 from contract 7.
  for (auto [codigo, homologacao] : {std::pair{7, D(2024, 3, 20)}, std::pair{8, D(2024, 2, 20)}})
    Inserir("SINDDISSIDIO", "CODIGOSINDDISSIDIO, DATAHOMOLOGACAO", pl::VarArrayOf({codigo, homologacao}));
  // One termination row. In these data complementar 0 marks a normal termination, pagamento is
  // null when there is no payment date, and dissidio 0 stands for no agreement.
  struct TRescisao {
    int contrato, complementar, tipo;
    pl::Variant data, pagamento;
    int dissidio;
  };
  const pl::Variant nulo = pl::Variant::Null();
  // Contract 3 is dated in January and is taken for its payment on 15 March. Contract 9 is dated
  // in the month but matches neither kind: TIPORESCISAO 1 is not taken as a complement, and
  // COMPLEMENTAR 2 is not taken as a normal termination.
  const TRescisao rescisoes[] = {
      {1, 2, 2, D(2024, 3, 10), nulo, 0},            // complement dated in the month
      {2, 2, 2, D(2024, 2, 10), nulo, 0},            // dated the month before
      {3, 3, 3, D(2024, 1, 10), D(2024, 3, 15), 0},  // complement paid in the month
      {4, 2, 3, D(2024, 1, 10), D(2024, 4, 2), 0},   // paid the month after
      {5, 2, 2, D(2024, 3, 10), nulo, 0},            // no acquisition period
      {6, 2, 5, D(2024, 1, 10), nulo, 7},            // agreement homologated in the month
      {7, 2, 5, D(2024, 1, 10), nulo, 8},            // homologated the month before
      {8, 0, 1, D(2024, 3, 5), nulo, 0},             // normal termination...
      {8, 2, 2, D(2024, 3, 25), nulo, 0},            // ... and its complement
      {9, 2, 1, D(2024, 3, 5), nulo, 0},             // normal kind but a complement
      {10, 2, 5, D(2024, 1, 10), nulo, 7},           // agreement without the contract's share
  };
  // All ten contracts share the person, the type, the admission and a dismissal on 10 January
  // 2024, before the month. What differs is the termination rows, the location of contract 3, the
  // acquisition period of contract 5 and the agreement shares, so each result can be traced to one
  // of these.
  for (int contrato = 1; contrato <= 10; ++contrato) {
    Inserir("FUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM, RECEBE13SAL",
            pl::VarArrayOf({1, contrato, 1, 1, D(2020, 1, 1), D(2024, 1, 10), "1"}));
    // Contract 3 alone is in establishment 2, which gives the establishment filter below one
    // contract to find.
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB",
            pl::VarArrayOf({1, contrato, D(2020, 1, 1), contrato == 3 ? 2 : 1}));
    // Contract 5 has the same complement as contract 1, so the lack of this row is what excludes
    // it.
    if (contrato != 5)
      Inserir("PERIODOAQUIS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL",
              pl::VarArrayOf({1, contrato, D(2023, 1, 1), D(2023, 12, 31)}));
  }
  for (const auto& r : rescisoes)
    Inserir("RESCISAO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, CODIGOSINDDISSIDIOEMP",
            pl::VarArrayOf({1, r.contrato, r.complementar, r.tipo, r.data, r.pagamento, r.dissidio}));
  // Contract 10 gets no row here. It has the same agreement, kind and date as contract 6, so the
  // lack of a share is what keeps it out.
  for (auto [contrato, dissidio] : {std::pair{6, 7}, std::pair{7, 8}})
    Inserir("SINDDISSIDIOCALCULOPARCDET", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOSINDDISSIDIOEMP, SEQ",
            pl::VarArrayOf({1, contrato, dissidio, 1}));

  struct Caso {
    const char* nome;
    std::string estab, categ;
    // Contract 8 has a normal termination and a complement, both dated in March, and is still
    // expected once.
    std::vector<int> esperados;
  } casos[] = {
      {"sem filtro", "", "", {1, 3, 6, 8}},
      {"estabelecimento 2", pl::FilterInterval("FL.CODIGOESTAB", "2"), "", {3}},
      {"pró-labore", "", pl::FilterInterval("TC.CATEGESOCIAL", "721;722;723"), {}},
  };
  // Starts clear of the ids 55 to 62 used by the registration case above.
  int id = 70;
  for (const auto& caso : casos) {
    // Same argument order as there, with the last day of the month before the first; of the
    // filters, this case varies only the establishment and the category.
    const std::string texto =
        pl::Format(Sql::GetSQLCastrarFuncProvisaoFeriasEmDias(),
                   {std::to_string(id), Literal(2024, 3, 31), Literal(2024, 3, 1), std::string(""), std::string(""),
                    caso.estab, std::string(""), std::string(""), std::string(""), caso.categ});
    pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, DATADEM, DATAFNPERAQUIS, "
                          "GRAUINSTR, DATALIMPGTO, TIPOCONTR) " +
                          texto);
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAFNPERAQUIS FROM CLCFOLHA WHERE IDCALCULO = :I ORDER BY 1",
                              pl::Variant(id));
    std::vector<int> registrados;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      registrados.push_back(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger());
      // Can be checked on every row because all the acquisition periods inserted here end on the
      // same day.
      EXPECT_EQ(ds->FieldByName("DATAFNPERAQUIS")->AsDateTime(), pl::EncodeDate(2023, 12, 31)) << caso.nome;
    }
    EXPECT_EQ(registrados, caso.esperados) << caso.nome;
    ++id;
  }
}

// The relief factor of the revenue calculator: the company's rows of the
// competence summed; none is no relief.
TEST_P(ProvisaoFeriasDias, RevenueReliefFactorSumsTheCompetenceRows) {
  Inserir("INSSRECEITA", "CODIGOEMPRESA, COMPET, SEQ, RECEITATOTAL, RECEITABASECALCINSS",
          pl::VarArrayOf({1, D(2024, 3, 1), 1, 600.0, 300.0}));
  Inserir("INSSRECEITA", "CODIGOEMPRESA, COMPET, SEQ, RECEITATOTAL, RECEITABASECALCINSS",
          pl::VarArrayOf({1, D(2024, 3, 1), 2, 400.0, 100.0}));
  // Company 2 has revenue in the same competence; if it entered the sums, the total would be 2000
  // and the base 1300.
  Inserir("INSSRECEITA", "CODIGOEMPRESA, COMPET, SEQ, RECEITATOTAL, RECEITABASECALCINSS",
          pl::VarArrayOf({2, D(2024, 3, 1), 1, 1000.0, 900.0}));
  // The rows are stored under 1 March and the reading is asked for 15 March, so the day within the
  // month must not matter.
  const TnReceitaINSS r = LerReceitaINSS(1, pl::EncodeDate(2024, 3, 15));
  EXPECT_TRUE(r.Existe);
  EXPECT_DOUBLE_EQ(r.Total, 1000);
  EXPECT_DOUBLE_EQ(r.BaseCalcINSS, 400);
  // The total is 600 + 400 = 1000 and the base 300 + 100 = 400, which gives 1 - 400 / 1000 = 0.6.
  EXPECT_DOUBLE_EQ(FatorDesoneracaoReceita(r), 0.6);
  EXPECT_FALSE(LerReceitaINSS(1, pl::EncodeDate(2024, 4, 1)).Existe);
  // A factor of 1 leaves a contribution whole when multiplied by it, so a month without revenue
  // rows changes nothing.
  EXPECT_DOUBLE_EQ(FatorDesoneracaoReceita(LerReceitaINSS(1, pl::EncodeDate(2024, 4, 1))), 1);

  // The calculator is told the company and the competence through its configuration, which has to
  // be given before the calculation for the revenue rows above to be found.
  auto calc = CriarCalculoINSSReceita();
  TnConfigINSSReceita cfg;
  cfg.CodigoEmpresa = 1;
  cfg.Compet = pl::EncodeDate(2024, 3, 1);
  cfg.PorteEmpresa = 10;
  calc->Configurar(cfg);
  // 20% of 1000 is 200, and the factor 0.6 brings it to 120.
  EXPECT_DOUBLE_EQ(calc->CalcPorOpcaoEmpresa(1000, 20), 120);
}

// The two rows differ only in the establishment, so each expected sum is twice the amount of one
// row.
TEST_P(ProvisaoFeriasDias, MonthlyAdjustmentSumsAddMonthProvisionAndAdjustmentOverEstablishments) {
  for (int estab : {1, 2})
    Inserir("PROVISAOFERIASEMDIAS",
            "CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, COMPET, PROVISAOMESREMUNERACAO, "
            "AJUSTEREMUNERACAO, PROVISAOMESTERCOFERIAS, PROVISAOMESINSS, AJUSTEINSS, PROVISAOMESFGTS",
            pl::VarArrayOf({1, estab, 1, D(2024, 1, 1), D(2024, 3, 1), 100.10, -10.05, 33.37, 20, 1.5, 8}));
  auto ds = pl::ExecutarSQL(Sql::GetSQLSomaAjusteProvisaoFeriasEmDias(), pl::VarArrayOf({1, 1, D(2024, 3, 1)}));
  // Fatal, because the fields below need a row to be read from; it also shows that the two
  // establishments are merged into one result.
  ASSERT_EQ(ds->RecordCount(), 1);
  // Per establishment 100.10 - 10.05 + 33.37 = 123.42, the pay provision with its negative
  // adjustment and the one-third provision; twice that is 246.84.
  EXPECT_DOUBLE_EQ(ds->FieldByName("SUM_PROVISAO_MES")->AsFloat(), 246.84);
  // Provision and adjustment again: (20 + 1.5) * 2 = 43.
  EXPECT_DOUBLE_EQ(ds->FieldByName("SUM_INSS")->AsFloat(), 43);
  // The insertion gives no FGTS adjustment, and 8 * 2 = 16 must still come out: a missing
  // adjustment may not swallow the provision it is added to.
  EXPECT_DOUBLE_EQ(ds->FieldByName("SUM_FGTS")->AsFloat(), 16);
  // No PIS amount is inserted, and the sum has to read as 0.
  EXPECT_DOUBLE_EQ(ds->FieldByName("SUM_PIS")->AsFloat(), 0);
}

}  // namespace teste_regras
