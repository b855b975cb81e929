/*
 * Supplies a fixture layer that runs the differences screen and a macro that stamps out two tests
 * on top of it. A database-specific suite derives its fixture from the class and passes it to the
 * macro, so both tests run with that fixture's setup. Each test reaches the screen only through
 * ConsultarDif, then reads the result's tables, message and files. One test plants its own rows
 * before consulting, while the other relies on finding none for the same period.
 */
#pragma once
// Cases of the vacation and 13th-salary event differences consultation over
// the demo June payroll with planted differences, run unchanged on
// Firebird and on PostgreSQL.
#include "staffdesk/tests/support/CasosConsultaEvento13.h"

namespace teste {

// Its helper is protected because TEST_F generates a class derived from the fixture, which can
// still call it.
class CasosCalculoEventoDif : public CasosConsultaEvento13 {
 protected:
  // Runs the screen in one call, with the company fixed at 1, so planted rows must carry
  // CODIGOEMPRESA 1 to be found. An empty botoes presses no button and only consults; {"Imprimir"}
  // also asks for the printout. Failure comes back in Codigo and Mensagem, unchecked here, so
  // callers must test Codigo before reading tables.
  pl::TnResultadoExecucao ConsultarDif(const std::string& periodo, std::vector<std::string> botoes = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = "actTnmoxDPCalculoEventoDif";
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", periodo}};
    p.Botoes = std::move(botoes);
    return pl::ExecutarTela(p);
  }
};

// Fixture must derive from CasosCalculoEventoDif. Event 310 is planted before 300 but expected
// after it, so the order checked is by employee and event, not by insertion or SEQ. Employee 1
// totals 150.25 + 49.75 = 200; employee 2 has one zero row and still gets a total of 0. The size
// ASSERT must precede the indexing, since it leaves the test when rows are lacking. The second
// test needs period 2 free of rows left by the first. Comments inside the body need the block
// form: a line comment would swallow the continued lines after it.
#define CASOS_CALCULO_EVENTO_DIF(Fixture)                                                                     \
  TEST_F(Fixture, EventoDifListsEachDifferenceSumsPerEmployeeAndPrints) {                                    \
    CalcularJunho();                                                                                         \
    for (const char* sql : {"INSERT INTO CALCULOEVENTODIF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, " \
                            "CODIGOEVENTO, CODIGOEVENTOBASE, BASEEVENTO, REFEREVENTO, VALOREVENTO, SEQ) VALUES "   \
                            "(1, 1, 2, 310, 199, 1000, 0, 150.25, 1)",                                           \
                            "INSERT INTO CALCULOEVENTODIF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, " \
                            "CODIGOEVENTO, CODIGOEVENTOBASE, BASEEVENTO, REFEREVENTO, VALOREVENTO, SEQ) VALUES "   \
                            "(1, 1, 2, 300, 199, 0, 0, 49.75, 2)",                                               \
                            "INSERT INTO CALCULOEVENTODIF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, " \
                            "CODIGOEVENTO, CODIGOEVENTOBASE, BASEEVENTO, REFEREVENTO, VALOREVENTO, SEQ) VALUES "   \
                            "(1, 2, 2, 310, 199, 0, 0, 0, 3)"})                                                  \
      pl::ExecutarSQLDireto(sql);                                                                            \
    pl::TnResultadoExecucao r = ConsultarDif("2", {"Imprimir"});                                            \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto linhas = Tabela(r, "CalculoEventoDif", {"CodigoFuncContr", "EventoMaster", "BaseEvento", "Valor"}); \
    ASSERT_EQ(linhas.size(), 3u) << ::testing::PrintToString(linhas);                                        \
    EXPECT_EQ(linhas[0].substr(0, 8), "1| 300 -");                                                           \
    EXPECT_EQ(linhas[1].substr(0, 8), "1| 310 -");                                                           \
    EXPECT_NE(linhas[1].find("1.000,00|150,25"), std::string::npos) << linhas[1];                            \
    /* a difference of zeros is listed with its amounts empty */                                            \
    EXPECT_EQ(linhas[2].substr(linhas[2].size() - 2), "||") << linhas[2];                                    \
    const auto totais = Tabela(r, "_Totais", {"Valor"});                                                     \
    EXPECT_EQ(totais, (std::vector<std::string>{"200", "0"}));                                               \
    bool relatorio = false;                                                                                  \
    for (const std::string& a : r.Arquivos)                                                                  \
      if (a.find("_Cabecalho") != std::string::npos) relatorio = true;                                       \
    EXPECT_TRUE(relatorio) << ::testing::PrintToString(r.Arquivos);                                          \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, EventoDifAPeriodWithoutDifferencesIsEmptyAndCannotBePrinted) {                             \
    pl::TnResultadoExecucao r = ConsultarDif("2");                                                           \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_TRUE(Tabela(r, "CalculoEventoDif", {"CodigoFuncContr"}).empty());                                \
    r = ConsultarDif("2", {"Imprimir"});                                                                     \
    EXPECT_NE(r.Codigo, pl::csConcluido);                                                                    \
    EXPECT_NE(r.Mensagem.find("desabilitado"), std::string::npos) << r.Mensagem;                             \
  }

}  // namespace teste
