/*
 * Runs the voucher consultation screen through pl::ExecutarTela and compares the tables in its
 * result, as text rows, with totals worked out from a small set of planted records. The fixture
 * supplies the two halves of a case: Plantar writes the records and Vales runs the screen over
 * them. Each case calls Plantar before its first Vales, then reads the rows, the footer and the
 * column settings from the returned result with Tabela. The case bodies sit in a macro that takes
 * the fixture's name, so one set of expectations serves whichever fixture classes expand it.
 */
#pragma once
// Cases of the transport and meal voucher consultation over the demo data
// with planted passes and meals, run unchanged on Firebird and on
// PostgreSQL: contract 1 with passes of two lines in June 2025 and a card
// balance below the gross, contract 2 with passes in June and July and a card
// balance above the gross, contract 3 with three meals in June.
#include "staffdesk/tests/support/CasosConsultaEventoFerias.h"

namespace teste {

// Adds no fields of its own: what passes from Plantar to Vales is in the database, and what Vales
// finds comes back in its result. A case may therefore change the planted rows with SQL between
// the two calls, as the one for a negative net does when it deletes contract 1.
class CasosValeTransporteRefeicao : public CasosConsultaEventoFerias {
 protected:
  // The three arguments are codes sent as text, and the cases show their effect. tipoVale "1"
  // reads the passes and "2" the meals; tipo "1" gives one row per employee and competence, "2"
  // one per planted line; quebra "1" breaks by competence and "2" by employee. So Vales("2", "2",
  // "2") lists contract 3's three meals with FUNCIONARIO as the group column, while Vales("1",
  // "1", "2") hides DATACOMPET and groups by nothing.
  pl::TnResultadoExecucao Vales(const std::string& tipoVale, const std::string& tipo, const std::string& quebra) {
    pl::TnPedidoExecucao p;
    // The request takes the name with the "act" prefix, whereas the cases read the main result
    // table under the same name without it. Keep both spellings exactly as they are, since both
    // are matched as text.
    p.Tela = "actTnMoxDPConsultaValeTransporteReficao";
    // Company and period are fixed because the expected rows depend on them. The planted
    // competences are stored as the first day of their month, so 01/06/2025 to 31/07/2025 takes in
    // both June and July; ending the period in June would lose contract 2's row of 3 passes and
    // 16,5.
    p.Valores = {{"pCodigoEmpresa", "1"},      {"pTipoVale", tipoVale}, {"pCompetInicial", "01/06/2025"},
                 {"pCompetFinal", "31/07/2025"}, {"pTipo", tipo},         {"pQuebra", quebra}};
    // The result is returned unchecked, so a case should assert Codigo before it trusts the
    // tables. Order matters between runs: ColunasNovas tells whether the columns were rebuilt
    // since the previous run. After a meal run, a second meal run gives "0", a transport run then
    // gives "1", and going back to meals gives "1" again.
    return pl::ExecutarTela(p);
  }
  // The amounts are chosen so that each footer can be checked by hand. Contract 1 in June: 2 x
  // 5.50 + 4 x 4.25 = 28.00 for 6 passes, less a balance of 20.00, leaves 8.00. Contract 2 in
  // June: 2 x 5.50 = 11.00 less 100.00 gives -89.00, with no floor at zero; its July is 3 x 5.50 =
  // 16.50 with no balance. Contract 3: 30 + 30 + 2 x 30 = 120.00 for 4 meals, less 10.00, leaves
  // 110.00. Changing a quantity, price or balance here means changing the expected rows too.
  void Plantar() {
    // The statements run in the order listed: lines, the other company and the meal type come
    // before the detail rows that use their codes, and each balance row comes before its details,
    // which repeat its company, contract, competence and scale. A comma ends a statement;
    // neighbouring literals without one are joined by the compiler, so a missing comma would merge
    // two INSERTs into one invalid text. The inserts are plain, so the list is meant to run once
    // per case.
    for (const char* sql : {
             "INSERT INTO LINHATRANSP (CODIGOLINHAVT, DESCRLINHAVT) VALUES (901, 'Centro')",
             "INSERT INTO LINHATRANSP (CODIGOLINHAVT, DESCRLINHAVT) VALUES (902, 'Bairro')",
             "INSERT INTO QTDEVTRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, SALDOCARTAO, DIASFALTA) "
             "VALUES (1, 1, DATE '2025-06-01', 1, 20, 1)",
             "INSERT INTO QTDEVTRANSPDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, CODIGOLINHAVT, DATA, "
             "QTDEPASSE, VALORPASSE) VALUES (1, 1, DATE '2025-06-01', 1, 901, DATE '2025-06-02', 2, 5.5)",
             "INSERT INTO QTDEVTRANSPDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, CODIGOLINHAVT, DATA, "
             "QTDEPASSE, VALORPASSE) VALUES (1, 1, DATE '2025-06-01', 1, 902, DATE '2025-06-03', 4, 4.25)",
             "INSERT INTO QTDEVTRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, SALDOCARTAO, DIASFALTA) "
             "VALUES (1, 2, DATE '2025-06-01', 1, 100, 0)",
             "INSERT INTO QTDEVTRANSPDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, CODIGOLINHAVT, DATA, "
             "QTDEPASSE, VALORPASSE) VALUES (1, 2, DATE '2025-06-01', 1, 901, DATE '2025-06-02', 2, 5.5)",
             "INSERT INTO QTDEVTRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, SALDOCARTAO, DIASFALTA) "
             "VALUES (1, 2, DATE '2025-07-01', 1, 0, 0)",
             "INSERT INTO QTDEVTRANSPDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, CODIGOLINHAVT, DATA, "
             "QTDEPASSE, VALORPASSE) VALUES (1, 2, DATE '2025-07-01', 1, 901, DATE '2025-07-01', 3, 5.5)",
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (901, 'Restaurante')",
             "INSERT INTO REFEICAOTIPO (CODIGOTIPOREFEICAO, DESCRTIPOREFEICAO) VALUES (1, 'Almoço')",
             "INSERT INTO REFEICAOQTDE (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETREFEICAO, CODIGOESCALAREFEICAO, "
             "SALDOCARTAO, DIASFALTA) VALUES (1, 3, DATE '2025-06-01', 1, 10, 0)",
             "INSERT INTO REFEICAOQTDEDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETREFEICAO, CODIGOESCALAREFEICAO, "
             "DATAREFEICAO, CODIGOOUTEMP, CODIGOTIPOREFEICAO, QTDEREFEICAO, VALORREFEICAO) VALUES (1, 3, "
             "DATE '2025-06-01', 1, DATE '2025-06-02', 901, 1, 1, 30)",
             "INSERT INTO REFEICAOQTDEDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETREFEICAO, CODIGOESCALAREFEICAO, "
             "DATAREFEICAO, CODIGOOUTEMP, CODIGOTIPOREFEICAO, QTDEREFEICAO, VALORREFEICAO) VALUES (1, 3, "
             "DATE '2025-06-01', 1, DATE '2025-06-03', 901, 1, 1, 30)",
             "INSERT INTO REFEICAOQTDEDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETREFEICAO, CODIGOESCALAREFEICAO, "
             "DATAREFEICAO, CODIGOOUTEMP, CODIGOTIPOREFEICAO, QTDEREFEICAO, VALORREFEICAO) VALUES (1, 3, "
             "DATE '2025-06-01', 1, DATE '2025-06-04', 901, 1, 2, 30)",
         })
      pl::ExecutarSQLDireto(sql);
  }
};

// The footer belongs to the first row's employee and competence, not to the whole result. With
// contract 1 deleted, the first row is contract 2 in June, hence 11,00 and -89,00 although July
// adds 16,5 to the listing. In the detailed meal case the three lines share one competence, so
// they are summed and the balance is taken off once. Data rows are compared as complete lists, so
// order and extra rows count, while column settings are only searched for. Comments inside the
// macro must stay in block form, because a line comment would swallow the continued lines.
#define CASOS_VALE_TRANSPORTE_REFEICAO(Fixture)                                                               \
  TEST_F(Fixture, ValesSummaryTransportByCompetenceWithItsFooter) {                                          \
    Plantar();                                                                                               \
    pl::TnResultadoExecucao r = Vales("1", "1", "1");                                                        \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    /* One row per employee and competence, ordered by competence text then employee. */                   \
    EXPECT_EQ(Tabela(r, "TnMoxDPConsultaValeTransporteReficao",                                              \
                     {"FUNCIONARIO", "DATACOMPET", "QTDE", "VALORTOTAL", "SALDOCARTAO"}),                    \
              (std::vector<std::string>{"1 Ana Beatriz Souza|06-2025|6|28|20",                               \
                                        "2 João Carlos Pereira|06-2025|2|11|100",                            \
                                        "2 João Carlos Pereira|07-2025|3|16,5|0"}));                         \
    /* The first row's footer: its sums, its card balance and their difference. */                         \
    EXPECT_EQ(Tabela(r, "_Rodape", {"Dias descontados", "Quantidade Vales", "Valor Liquido",                 \
                                    "Saldo descontado do Cartão", "Valor Total"}),                           \
              (std::vector<std::string>{"1|6|8,00|20,00|28,00"}));                                           \
    const auto colunas = Tabela(r, "_Colunas", {"Campo", "Rotulo", "Visivel", "Soma", "SomaGrupo", "Grupo"}); \
    EXPECT_NE(std::find(colunas.begin(), colunas.end(), "DATACOMPET|Competência|1|0|0|1"), colunas.end())    \
        << ::testing::PrintToString(colunas);                                                                \
    EXPECT_NE(std::find(colunas.begin(), colunas.end(), "QTDE|Qtde Passes|1|1|1|0"), colunas.end())          \
        << ::testing::PrintToString(colunas);                                                                \
    EXPECT_NE(std::find(colunas.begin(), colunas.end(), "SALDOCARTAO|SALDOCARTAO|0|0|0|0"), colunas.end())   \
        << ::testing::PrintToString(colunas);                                                                \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ValesByEmployeeHidesTheCompetenceAndABalanceAboveTheGrossGivesANegativeNet) {              \
    Plantar();                                                                                               \
    pl::ExecutarSQLDireto("DELETE FROM QTDEVTRANSP WHERE CODIGOFUNCCONTR = 1");                              \
    pl::ExecutarSQLDireto("DELETE FROM QTDEVTRANSPDET WHERE CODIGOFUNCCONTR = 1");                           \
    pl::TnResultadoExecucao r = Vales("1", "1", "2");                                                        \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Tabela(r, "TnMoxDPConsultaValeTransporteReficao", {"DATACOMPET", "VALORTOTAL"}),               \
              (std::vector<std::string>{"06-2025|11", "07-2025|16,5"}));                                     \
    EXPECT_EQ(Tabela(r, "_Rodape", {"Valor Liquido", "Saldo descontado do Cartão", "Valor Total"}),          \
              (std::vector<std::string>{"-89,00|100,00|11,00"}));                                            \
    const auto colunas = Tabela(r, "_Colunas", {"Campo", "Visivel", "SomaGrupo", "Grupo"});                  \
    /* Summary by employee: no grouping and no group footers. */                                            \
    EXPECT_NE(std::find(colunas.begin(), colunas.end(), "DATACOMPET|0|0|0"), colunas.end())                  \
        << ::testing::PrintToString(colunas);                                                                \
    EXPECT_NE(std::find(colunas.begin(), colunas.end(), "FUNCIONARIO|1|0|0"), colunas.end())                 \
        << ::testing::PrintToString(colunas);                                                                \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ValesDetailedMealListsEachLineAndTheFooterSumsTheCompetence) {                             \
    Plantar();                                                                                               \
    pl::TnResultadoExecucao r = Vales("2", "2", "2");                                                        \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Tabela(r, "TnMoxDPConsultaValeTransporteReficao",                                              \
                     {"CODIGOFUNCCONTR", "DATAREFEICAO", "NOMEOUTEMP", "DESCRTIPOREFEICAO", "QTDE", "VALORTOTAL"}), \
              (std::vector<std::string>{"3|02/06/2025|Restaurante|Almoço|1|30", "3|03/06/2025|Restaurante|Almoço|1|30", \
                                        "3|04/06/2025|Restaurante|Almoço|2|60"}));                            \
    EXPECT_EQ(Tabela(r, "_Rodape", {"Quantidade Vales", "Valor Liquido", "Saldo descontado do Cartão", "Valor Total"}), \
              (std::vector<std::string>{"4|110,00|10,00|120,00"}));                                          \
    const auto colunas = Tabela(r, "_Colunas", {"Campo", "Rotulo", "Visivel", "SomaGrupo", "Grupo"});        \
    EXPECT_NE(std::find(colunas.begin(), colunas.end(), "DATACOMPET|Competência|0|0|0"), colunas.end())      \
        << ::testing::PrintToString(colunas);                                                                \
    EXPECT_NE(std::find(colunas.begin(), colunas.end(), "FUNCIONARIO|Funcionário|1|0|1"), colunas.end())     \
        << ::testing::PrintToString(colunas);                                                                \
    EXPECT_NE(std::find(colunas.begin(), colunas.end(), "VALORTOTAL|Total|1|1|0"), colunas.end())            \
        << ::testing::PrintToString(colunas);                                                                \
    /* The same voucher type again keeps the columns; another type builds them anew. */                     \
    auto novas = [&](const pl::TnResultadoExecucao& x) { return Tabela(x, "_Colunas", {"ColunasNovas"}).at(0); }; \
    EXPECT_EQ(novas(Vales("2", "2", "2")), "0");                                                             \
    EXPECT_EQ(novas(Vales("1", "2", "2")), "1");                                                             \
    EXPECT_EQ(novas(Vales("2", "1", "1")), "1");                                                             \
  }

}  // namespace teste
