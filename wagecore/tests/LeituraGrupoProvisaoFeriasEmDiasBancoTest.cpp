/*
 * Checks the reader that answers one contract's query from rows read for a whole calculation
 * group. Two tests cover the rewriting of a single-contract query into the group's text, both
 * accepted and refused, and a third covers which reader is active for a container. The database
 * tests load cursors through Carregar and compare them with the same query and parameters run for
 * the contract alone. They also check when the group's rows are reused and when the database is
 * read again. A reader must be given its group id before it loads.
 */
#include "wagecore/tests/support/CasosLeituraGrupoProvisaoFeriasEmDias.h"

namespace teste {

namespace {

using Leitura = TnMoxLeituraGrupoProvisaoFeriasEmDias;

// The group's text: the keys first in the columns and the order, the
// company and contract from CLCFOLHA, each key compared with itself.
TEST(LeituraGrupoProvisaoFeriasEmDias, TextoDoGrupo) {
  // Each case pairs a single-contract query with the exact text expected for the group, spaces and
  // line breaks included, so a change in the layout of the rewritten text also shows here.
  struct Caso {
    const char* nome;
    // Parameters are replaced by whole name: with F as the contract parameter, :F becomes
    // GT.CODIGOFUNCCONTR even inside a subquery, while :FIM stays as it is unless a replacement is
    // given for it.
    std::string sql;
    // The braces fill, in order, the alias joined to CLCFOLHA, the company parameter, the contract
    // parameter, the keys, the first-row flag and the parameter replacements. With the first-row
    // flag, {LIMIT(1)} leaves the text, since a limit on the whole group would return a row for
    // one contract only.
    Leitura::TLeituraGrupo grupo;
    // Positions in ORDER BY move by the number of columns put in front: company, contract and one
    // key make 3, so position 2 becomes 5; without keys, position 1 becomes 3. Named columns stay.
    // A key compared with itself, as in A.D >= A.D, is true for any value but null, so rows for
    // all key values are read and the key column remains available to choose among them.
    std::string esperado;
  } casos[] = {
      {"chave por comparação, ordem por posição e por coluna",
       "SELECT A.X, A.Y FROM T A WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :F AND A.D >= :D "
       "ORDER BY 2 DESC, A.X",
       {"A", "E", "F", {{"A.D", "D", Leitura::TComparacao::MaiorOuIgual}}},
       "SELECT GT.CODIGOEMPRESA AS GRUPO_EMPRESA, GT.CODIGOFUNCCONTR AS GRUPO_CONTRATO, A.D AS GRUPO_CHAVE0, A.X, A.Y "
       "FROM CLCFOLHA GT LEFT JOIN T A ON A.CODIGOEMPRESA = GT.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = GT.CODIGOFUNCCONTR WHERE A.CODIGOEMPRESA = GT.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = GT.CODIGOFUNCCONTR "
       "AND GT.IDCALCULO = :GRUPO_IDCALCULO AND A.D >= A.D \n ORDER BY 1, 2, 3, 5 DESC, A.X"},
      {"distinct e agrupamento, sem ordem",
       "SELECT DISTINCT P.C, SUM(P.V) AS V FROM PROV P WHERE P.CODIGOEMPRESA = :E AND P.CODIGOFUNCCONTR = :F "
       "GROUP BY P.C",
       {"P", "E", "F", {}},
       "SELECT DISTINCT GT.CODIGOEMPRESA AS GRUPO_EMPRESA, GT.CODIGOFUNCCONTR AS GRUPO_CONTRATO, P.C, SUM(P.V) AS V "
       "FROM CLCFOLHA GT LEFT JOIN PROV P ON P.CODIGOEMPRESA = GT.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = GT.CODIGOFUNCCONTR WHERE P.CODIGOEMPRESA = GT.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = GT.CODIGOFUNCCONTR "
       "AND GT.IDCALCULO = :GRUPO_IDCALCULO GROUP BY GT.CODIGOEMPRESA, GT.CODIGOFUNCCONTR, P.C\n ORDER BY 1, 2"},
      {"contrato também na subconsulta; outro parâmetro de nome parecido fica",
       "SELECT X.A FROM TAB Y0 JOIN TAB X ON X.K = Y0.K WHERE X.CODIGOFUNCCONTR = :F AND X.CODIGOEMPRESA = :E "
       "AND X.D <= :FIM AND NOT EXISTS (SELECT 1 FROM TAB Y WHERE Y.CODIGOFUNCCONTR = :F) ORDER BY 1",
       {"Y0", "E", "F", {}},
       "SELECT GT.CODIGOEMPRESA AS GRUPO_EMPRESA, GT.CODIGOFUNCCONTR AS GRUPO_CONTRATO, X.A FROM CLCFOLHA GT LEFT JOIN TAB Y0 "
       "ON Y0.CODIGOEMPRESA = GT.CODIGOEMPRESA AND Y0.CODIGOFUNCCONTR = GT.CODIGOFUNCCONTR JOIN TAB X ON X.K = Y0.K WHERE X.CODIGOFUNCCONTR = GT.CODIGOFUNCCONTR AND GT.IDCALCULO = :GRUPO_IDCALCULO "
       "AND X.CODIGOEMPRESA = GT.CODIGOEMPRESA AND X.D <= :FIM AND NOT EXISTS (SELECT 1 FROM TAB Y WHERE "
       "Y.CODIGOFUNCCONTR = GT.CODIGOFUNCCONTR) \n ORDER BY 1, 2, 3"},
      {"só a primeira linha, em minúsculas",
       "select {LIMIT(1)} d.x from tab d where d.codigoempresa = :E and d.codigofunccontr = :F and d.n >= :N "
       "order by d.n",
       {"d", "E", "F", {{"d.n", "N", Leitura::TComparacao::MaiorOuIgual}}, true},
       "select GT.CODIGOEMPRESA AS GRUPO_EMPRESA, GT.CODIGOFUNCCONTR AS GRUPO_CONTRATO, d.n AS GRUPO_CHAVE0, d.x "
       "from CLCFOLHA GT LEFT JOIN tab d ON d.CODIGOEMPRESA = GT.CODIGOEMPRESA AND d.CODIGOFUNCCONTR = "
       "GT.CODIGOFUNCCONTR where d.codigoempresa = GT.CODIGOEMPRESA and d.codigofunccontr = GT.CODIGOFUNCCONTR "
       "AND GT.IDCALCULO = :GRUPO_IDCALCULO and d.n >= d.n \n ORDER BY 1, 2, 3, d.n"},
      {"parâmetros trocados por expressões",
       "SELECT A.X FROM T A WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :F AND A.D BETWEEN :I AND :FIM",
       {"A", "E", "F", {}, false, {{"I", "A.D"}, {"FIM", "CAST('9999-12-31' AS DATE)"}}, true},
       "SELECT GT.CODIGOEMPRESA AS GRUPO_EMPRESA, GT.CODIGOFUNCCONTR AS GRUPO_CONTRATO, A.X FROM CLCFOLHA GT LEFT "
       "JOIN T A ON A.CODIGOEMPRESA = GT.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = GT.CODIGOFUNCCONTR WHERE "
       "A.CODIGOEMPRESA = GT.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = GT.CODIGOFUNCCONTR AND GT.IDCALCULO = "
       ":GRUPO_IDCALCULO AND A.D BETWEEN A.D AND CAST('9999-12-31' AS DATE)\n ORDER BY 1, 2"},
  };
  for (const Caso& caso : casos) EXPECT_EQ(Leitura::TextoDoGrupo(caso.sql, caso.grupo), caso.esperado) << caso.nome;
}

// A query that does not fit its description must raise an error instead of yielding a text that
// reads the wrong rows.
TEST(LeituraGrupoProvisaoFeriasEmDias, TextoDoGrupoRecusado) {
  struct Caso {
    std::string sql;
    // The last two cases have valid parameters and alias: one fails for being a DELETE, the other
    // because the first-row flag is set on a query without {LIMIT(1)}.
    Leitura::TLeituraGrupo grupo;
    std::string mensagem;
  } casos[] = {
      {"SELECT A.X FROM T A WHERE A.CODIGOEMPRESA = :E", {"A", "E", "F", {}},
       "Leitura do grupo: parâmetro :F ausente"},
      {"SELECT A.X FROM T A WHERE A.CODIGOFUNCCONTR = :F", {"A", "E", "F", {}},
       "Leitura do grupo: parâmetro :E ausente do comando"},
      {"SELECT A.X FROM T A WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :F", {"B", "E", "F", {}},
       "Leitura do grupo: tabela B não encontrada"},
      {"DELETE FROM T A WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :F", {"A", "E", "F", {}},
       "Leitura do grupo: o comando não é uma consulta"},
      {"SELECT A.X FROM T A WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :F", {"A", "E", "F", {}, true},
       "Leitura do grupo: o comando não lê só a primeira linha"},
  };
  for (const Caso& caso : casos) {
    try {
      Leitura::TextoDoGrupo(caso.sql, caso.grupo);
      // Reached only when the text was accepted. ADD_FAILURE records the failure without leaving
      // the loop, so the remaining cases still run.
      ADD_FAILURE() << "aceito: " << caso.sql;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), caso.mensagem);
    }
  }
}

// The reader of each container while it lasts, whatever order the readers
// go in (a loader made anew before the old one goes).
TEST(LeituraGrupoProvisaoFeriasEmDias, LeitorAtivoDoContainer) {
  // Declared before the readers so that the containers are destroyed after them.
  TCalculoContainer a, b;
  auto primeiro = std::make_unique<Leitura>(a);
  auto outro = std::make_unique<Leitura>(b);
  auto segundo = std::make_unique<Leitura>(a);
  // The newest reader of a container is the active one, and a reader of another container does not
  // disturb it.
  EXPECT_EQ(Leitura::Ativa(a), segundo.get());
  EXPECT_EQ(Leitura::Ativa(b), outro.get());
  // Ending the newest reader brings back the older one that is still alive, not a null pointer.
  segundo.reset();
  EXPECT_EQ(Leitura::Ativa(a), primeiro.get());
  segundo = std::make_unique<Leitura>(a);
  // Here the older reader ends first. Its end must leave the newer one active, so a destructor
  // that just cleared the container's entry would fail on the next line.
  primeiro.reset();
  EXPECT_EQ(Leitura::Ativa(a), segundo.get());
  outro.reset();
  EXPECT_EQ(Leitura::Ativa(b), nullptr);
  EXPECT_EQ(Leitura::Ativa(a), segundo.get());
  segundo.reset();
  EXPECT_EQ(Leitura::Ativa(a), nullptr);
}

}  // namespace

// Each contract of the group, case after case into the same cursor (as the
// loader refreshes its cursors), gets what its own reading gives; contract
// 13, outside the group, too.
TEST_P(CasosLeituraGrupoProvisaoFeriasEmDias, CadaContratoTemALeituraPropria) {
  // One reader serves all the cases, so rows kept for the group by one case are there for the
  // later ones.
  Leitura leitura(c_);
  leitura.SetIdGrupo([] { return kGrupo; });
  // A key gives the column, the parameter compared with it and the comparison. Here a leave counts
  // from its own start day on: contract 10 has 3 leaves from 2023-05-02 and 1 from 2023-05-03, so
  // two start on the 2nd.
  const Leitura::TLeituraGrupo afastamentos = {
      "A", "CODIGOEMPRESA", "CODIGOFUNCCONTR", {{"A.DATAAFAST", "DATAINIPERAQUIST", Leitura::TComparacao::MaiorOuIgual}}};
  // COMPET is a parameter of the query but not a key here. The cases therefore ask for 2024-04,
  // then 2024-05, then 2024-04 again, to show that rows read for one competence are not handed out
  // for another.
  const Leitura::TLeituraGrupo saldo = {
      "P", "CODIGOEMPRESA", "CODIGOFUNCCONTR", {{"P.CODIGOESTAB", "CODIGOESTAB"}, {"P.DATAINICIAL", "DATAINICIAL"}}};
  const Leitura::TLeituraGrupo pagas = {"P", "CODIGOEMPRESA", "CODIGOFUNCCONTR", {}};
  // Only the first row with DIASFALTAS at or above the absences is wanted: 14 and 15 absences each
  // find one row, while 33 is past the last limit and finds none.
  const Leitura::TLeituraGrupo direito = {
      "F", "CODIGOEMPRESA", "CODIGOFUNCCONTR",
      {{"DD.DIASFALTAS", "DIASFALTASACUMULADAS", Leitura::TComparacao::MaiorOuIgual}}, true};
  // Which contracts have leaves at all: the others get the empty cursor.
  Leitura::TLeituraGrupo quaisAfastamentos = {"A", "CODIGOEMPRESA", "CODIGOFUNCCONTR", {}};
  // The replacements free the query from one period: the start becomes the earliest date and the
  // end becomes the leave's own date. One group reading can then tell, for whatever period is
  // asked, that a contract has no leave.
  quaisAfastamentos.trocas = {{"DATAINICIOPERIODOAQUIS", "CAST('0001-01-01' AS DATE)"},
                              {"DATAFIMPERIODOAQUIS", "A.DATAAFAST"}};
  // The group's rows settle only the empty answer. Contract 12 has a leave, yet its own query must
  // still decide: 1 row for the period starting 2022-06-01, 0 for the next one.
  quaisAfastamentos.soVazio = true;
  auto periodo = [](int contrato, const pl::Variant& inicio, const pl::Variant& fim, const pl::Variant& compet) {
    return Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIOPERIODOAQUIS", inicio},
                   {"DATAFIMPERIODOAQUIS", fim}, {"COMPET", compet}});
  };
  // The column and the parameter have different names, which is why a key states both. Contract 10
  // has one receipt in each of two periods, so a mix-up between periods would change the rows.
  const Leitura::TLeituraGrupo recibos = {
      "RF", "CODIGOEMPRESA", "CODIGOFUNCCONTR", {{"RF.DATAINICIAL", "DATAINICIALPERAQUIS"}}};
  // The closing's receipts, compared inside a derived table: the group's
  // own text tells which contracts have none.
  Leitura::TLeituraGrupo fechamento = {"RF", "CODIGOEMPRESA", "CODIGOFUNCCONTR", {}};
  fechamento.soVazio = true;
  fechamento.textoDoGrupo = Sql::GetSQLCurReciboFeriasFechamentoDoGrupo();
  // Builds the parameters of a closing window. Contract 12 has no receipt in April 2024 but one in
  // February, so an empty answer for one window must not serve another.
  auto janela = [](int contrato, const pl::Variant& inicio, const pl::Variant& fim) {
    return Params({{"DATAINICIAL", inicio}, {"DATAFINAL", fim}, {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}});
  };
  struct Caso {
    const char* nome;
    std::string sql;
    // Points to one of the descriptions declared above, which therefore have to outlive the table.
    const Leitura::TLeituraGrupo* grupo;
    pl::TParams params;
    // The expected count is stated apart from the comparison with the contract's own reading,
    // which two wrongly empty results would also pass.
    int linhas;
  };
  // The order matters, since cases with the same query share a cursor: a load of 3 rows is
  // followed by loads of 1 and 0, so rows left over from the previous contract would show. The
  // null start date expects 0 rows because a SQL comparison with null is never true.
  const std::vector<Caso> casos = {
      {"afastamentos desde antes", Sql::GetSQLUtilMesesAfastado(), &afastamentos,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINIPERAQUIST", D(2023, 1, 1)}}), 3},
      {"afastamentos desde o dia de dois", Sql::GetSQLUtilMesesAfastado(), &afastamentos,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINIPERAQUIST", D(2023, 5, 2)}}), 3},
      {"afastamentos desde o dia seguinte", Sql::GetSQLUtilMesesAfastado(), &afastamentos,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINIPERAQUIST", D(2023, 5, 3)}}), 1},
      {"afastamentos de quem não tem", Sql::GetSQLUtilMesesAfastado(), &afastamentos,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 11}, {"DATAINIPERAQUIST", D(2020, 1, 1)}}), 0},
      {"afastamento antes do período", Sql::GetSQLUtilMesesAfastado(), &afastamentos,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 12}, {"DATAINIPERAQUIST", D(2023, 1, 1)}}), 0},
      {"afastamento desde data nula", Sql::GetSQLUtilMesesAfastado(), &afastamentos,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 12}, {"DATAINIPERAQUIST", pl::Variant::Null()}}), 0},
      {"afastamentos fora do grupo", Sql::GetSQLUtilMesesAfastado(), &afastamentos,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 13}, {"DATAINIPERAQUIST", D(2023, 1, 1)}}), 1},
      {"saldo da filial 1", Sql::GetSQLCurSaldoAnterior(), &saldo,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", D(2023, 3, 15)},
               {"COMPET", D(2024, 4, 1)}}),
       1},
      {"saldo da filial 2", Sql::GetSQLCurSaldoAnterior(), &saldo,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", D(2023, 3, 15)},
               {"COMPET", D(2024, 4, 1)}}),
       1},
      {"saldo de outro período", Sql::GetSQLCurSaldoAnterior(), &saldo,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", D(2022, 3, 15)},
               {"COMPET", D(2024, 4, 1)}}),
       1},
      {"saldo de filial sem linha", Sql::GetSQLCurSaldoAnterior(), &saldo,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 3}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", D(2023, 3, 15)},
               {"COMPET", D(2024, 4, 1)}}),
       0},
      {"saldo de outra competência (lido do banco)", Sql::GetSQLCurSaldoAnterior(), &saldo,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOFUNCCONTR", 11}, {"DATAINICIAL", D(2023, 6, 1)},
               {"COMPET", D(2024, 5, 1)}}),
       1},
      {"saldo da competência primeira de novo", Sql::GetSQLCurSaldoAnterior(), &saldo,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOFUNCCONTR", 11}, {"DATAINICIAL", D(2023, 6, 1)},
               {"COMPET", D(2024, 4, 1)}}),
       1},
      {"pagas agrupadas", Sql::GetSQLCurProvisaoFeriasPagas(), &pagas,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"COMPET", D(2024, 4, 1)}}), 3},
      {"pagas de um período", Sql::GetSQLCurProvisaoFeriasPagas(), &pagas,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 11}, {"COMPET", D(2024, 5, 1)}}), 2},
      {"pagas de quem não tem", Sql::GetSQLCurProvisaoFeriasPagas(), &pagas,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 12}, {"COMPET", D(2024, 5, 1)}}), 0},
      {"direito sem faltas", Sql::GetSQLCurDiasDireitoFerias(), &direito,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DIASFALTASACUMULADAS", 0}}), 1},
      {"direito no limite da faixa", Sql::GetSQLCurDiasDireitoFerias(), &direito,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 11}, {"DIASFALTASACUMULADAS", 14}}), 1},
      {"direito na faixa seguinte", Sql::GetSQLCurDiasDireitoFerias(), &direito,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DIASFALTASACUMULADAS", 15}}), 1},
      {"direito além da última faixa", Sql::GetSQLCurDiasDireitoFerias(), &direito,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DIASFALTASACUMULADAS", 33}}), 0},
      {"direito de quem não tem contrato", Sql::GetSQLCurDiasDireitoFerias(), &direito,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 12}, {"DIASFALTASACUMULADAS", 0}}), 0},
      {"afastamentos que perdem férias no período", Sql::GetSQLCurDiasAfastamento(), &quaisAfastamentos,
       periodo(12, D(2022, 6, 1), D(2023, 5, 31), D(2023, 6, 30)), 1},
      {"afastamentos que perdem férias noutro período", Sql::GetSQLCurDiasAfastamento(), &quaisAfastamentos,
       periodo(12, D(2023, 6, 1), D(2024, 5, 31), D(2024, 6, 30)), 0},
      {"afastamentos que perdem férias de quem não tem", Sql::GetSQLCurDiasAfastamento(), &quaisAfastamentos,
       periodo(11, D(2022, 6, 1), D(2023, 5, 31), D(2023, 6, 30)), 0},
      {"afastamentos que perdem férias só de outra situação", Sql::GetSQLCurDiasAfastamento(), &quaisAfastamentos,
       periodo(10, D(2023, 3, 15), D(2024, 3, 14), D(2024, 4, 30)), 0},
      {"recibos do primeiro período", Sql::GetSQLCurReciboFeriasPagasAnt(), &recibos,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIALPERAQUIS", D(2022, 3, 15)}}), 1},
      {"recibos do segundo período", Sql::GetSQLCurReciboFeriasPagasAnt(), &recibos,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIALPERAQUIS", D(2023, 3, 15)}}), 1},
      {"recibos de período encerrado pelo tipo 7", Sql::GetSQLCurReciboFeriasPagasAnt(), &recibos,
       Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 12}, {"DATAINICIALPERAQUIS", D(2023, 1, 1)}}), 0},
      {"fechamento com recibo na janela", Sql::GetSQLCurReciboFeriasFechamento(), &fechamento,
       janela(10, D(2024, 4, 1), D(2024, 4, 30)), 1},
      {"fechamento de quem não tem recibo", Sql::GetSQLCurReciboFeriasFechamento(), &fechamento,
       janela(11, D(2024, 4, 1), D(2024, 4, 30)), 0},
      {"fechamento com recibos fora da janela", Sql::GetSQLCurReciboFeriasFechamento(), &fechamento,
       janela(12, D(2024, 4, 1), D(2024, 4, 30)), 0},
      {"fechamento de outra janela (lido do banco)", Sql::GetSQLCurReciboFeriasFechamento(), &fechamento,
       janela(12, D(2024, 2, 1), D(2024, 2, 29)), 1},
      {"fechamento fora do grupo", Sql::GetSQLCurReciboFeriasFechamento(), &fechamento,
       janela(13, D(2024, 4, 1), D(2024, 4, 30)), 0},
  };
  // Keyed by the query text, so each query has one cursor that is loaded again and again.
  std::map<std::string, std::unique_ptr<pl::TnClientDataSet>> cursores;
  for (const Caso& caso : casos) {
    // The first use of a query inserts a null pointer here, so Carregar has to create the cursor;
    // later cases pass in one that is already filled.
    std::unique_ptr<pl::TnClientDataSet>& cursor = cursores[caso.sql];
    leitura.Carregar(cursor, caso.sql, caso.params, *caso.grupo);
    // ASSERT ends the test at this point, because the lines below dereference the cursor.
    ASSERT_TRUE(cursor) << caso.nome;
    EXPECT_EQ(cursor->RecordCount(), caso.linhas) << caso.nome;
    Igual(*cursor, caso.sql, caso.params, caso.nome);
    // A fresh cursor of the same reading.
    Igual(*Leitura::Abrir(c_, caso.sql, caso.params, *caso.grupo), caso.sql, caso.params, caso.nome);
  }
}

// The group's rows are read once while the group lasts; without a group in
// hand, or for a contract outside it, each load reads the database.
TEST_P(CasosLeituraGrupoProvisaoFeriasEmDias, LeituraUmaVezPorGrupo) {
  const Leitura::TLeituraGrupo afastamentos = {
      "A", "CODIGOEMPRESA", "CODIGOFUNCCONTR", {{"A.DATAAFAST", "DATAINIPERAQUIST", Leitura::TComparacao::MaiorOuIgual}}};
  auto params = [](int contrato) {
    return Params({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", D(2020, 1, 1)},
                   {"DATAINIPERAQUIST", D(2020, 1, 1)}});
  };
  const std::string sql = Sql::GetSQLUtilMesesAfastado();
  struct Caso {
    const char* nome;
    int grupo;
    int contrato;
    // With the group in hand, the first load's 3 rows are kept although a leave was added.
    // Contract 13 goes from 1 to 2. Without a group, contract 10 shows 5: its 3 leaves, the one
    // added by the first case and the one just added. The counts thus depend on the order of the
    // cases.
    int depois;  // rows after a leave is added
  } casos[] = {
      {"no grupo", kGrupo, 10, 3},
      {"fora do grupo", kGrupo, 13, 2},
      {"sem grupo", 0, 10, 5},
  };
  // Runs on across the cases, so each added leave gets a sequence number of its own.
  int seq = 8;
  for (const Caso& caso : casos) {
    // A new reader for each case: rows kept by the previous one go with it, and none is left when
    // the loop ends.
    Leitura leitura(c_);
    const int id = caso.grupo;
    leitura.SetIdGrupo([id] { return id; });
    std::unique_ptr<pl::TnClientDataSet> cursor;
    leitura.Carregar(cursor, sql, params(caso.contrato), afastamentos);
    // Added between the two loads and dated after 2020-01-01, so it matches the query and only a
    // new reading of the database can see it.
    Afastamento(caso.contrato, D(2024, 6, 1), ++seq, 90, pl::Variant::Null());
    leitura.Carregar(cursor, sql, params(caso.contrato), afastamentos);
    EXPECT_EQ(cursor->RecordCount(), caso.depois) << caso.nome;
    // The group's reader is the container's while it lasts.
    EXPECT_EQ(Leitura::Ativa(c_), &leitura) << caso.nome;
  }
  // The last reader ended with its iteration, so the container has none.
  EXPECT_EQ(Leitura::Ativa(c_), nullptr);
}

// Only the TEST_P cases run for a database type; the plain TEST cases above are not repeated for
// each one.
INSTANTIATE_TEST_SUITE_P(Firebird, CasosLeituraGrupoProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::FireBird));

}  // namespace teste

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosLeituraGrupoProvisaoFeriasEmDias, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
