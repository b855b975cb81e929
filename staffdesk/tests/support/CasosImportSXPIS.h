/*
 * Runs the import screen end to end against a real database and checks both what it reports and
 * what it stores. SetUp opens a database, loads the plugin and inserts the rows; a case then
 * builds fixed-width lines, writes them with Arquivo, runs the screen and compares the result
 * code, message or report tree, and the stored rows that Eventos reads back. arquivo_ is the link
 * between writing and importing, so Arquivo has to run before Importar. A derived fixture chooses
 * the database through Tipo(), and CASOS_IMPORT_SXPIS stamps the same cases onto it.
 */
#pragma once
// The import of the PIS allowance file (SXPIS), run unchanged on Firebird
// and on PostgreSQL through the screen. Fixture: company 1 with two
// establishments (CNPJ 11222333000181 and CEI 123456789012) and period 7;
// company 2 with its own establishment (CNPJ 99888777000100); contracts
// 15 (PIS 12345678901, born 15/01/1990) and 16 (PIS 10987654321, born
// 02/03/1985) of company 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/PluginLoader.h"
#include "platform/files/FileUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace teste_sxpis {

// Abstract because of Tipo(), so it holds no tests of its own; a concrete fixture derives from it
// and is passed to the macro. The helpers are protected, which is enough because TEST_F makes each
// test a subclass of its fixture.
class CasosImportSXPIS : public ::testing::Test {
 protected:
  // Selects the database for Novo and also goes into the file name. SetUp may call it because
  // gtest runs SetUp on the fully built object; a call from this class's constructor would not
  // reach the override.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters: the database is opened before the inserts, since ExecutarSQLDireto is given
  // no connection, and arquivo_ is set last. If a step fails midway, TearDown still runs and
  // cleans up only what was reached, judging by modulo_ and arquivo_.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null banco_ marks the test as skipped instead of failed. GTEST_SKIP returns from SetUp and
    // the test body is not run, but gtest still calls TearDown, which then finds modulo_ null and
    // arquivo_ empty.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The handle is kept because TearDown has to unload this same module. Nothing here uses a type
    // from the plugin: Importar asks for the screen by its name as text.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Adjacent literals join into one statement, so the commas alone separate the statements;
    // dropping one would merge two inserts into a single invalid string. Companies come before
    // their establishments and people before the contracts that carry their code. Both companies
    // have an establishment 1 and a period 7, so a line for company 2 differs from a valid one by
    // its registration. The DATE 'yyyy-mm-dd' form is accepted by both databases.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) "
             "VALUES (1, 1, 'Matriz', 1, '11222333000181')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) "
             "VALUES (1, 2, 'Obra', 3, '123456789012')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) "
             "VALUES (2, 1, 'Outra', 1, '99888777000100')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
             "VALUES (1, 7, 1, DATE '2025-06-01')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
             "VALUES (2, 7, 1, DATE '2025-06-01')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (500, 'Abono PIS', 0)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (501, 'Rendimento PIS', 0)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, PISFUNC, DATANASC) "
             "VALUES (1, 'Ana', '00000000001', '12345678901', DATE '1990-01-15')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, PISFUNC, DATANASC) "
             "VALUES (2, 'Bruno', '00000000002', '10987654321', DATE '1985-03-02')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 15, 1, 1, DATE '2019-03-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 16, 2, 1, DATE '2019-03-01')",
         })
      pl::ExecutarSQLDireto(sql);
    // The test name and the number of Tipo() keep runs of the same case on two databases from
    // sharing a file: with a Tipo() of 1, SxpisPanelChecks uses sxpis-SxpisPanelChecks1.txt. The
    // fixture's name is not part of it, so two fixtures with the same Tipo() would write to the
    // same path.
    arquivo_ = std::filesystem::temp_directory_path() /
               ("sxpis-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                std::to_string(static_cast<int>(Tipo())) + ".txt");
  }

  // Runs after skipped and failed tests too, hence the two guards. The module is unloaded here
  // while banco_ still exists, since members are destroyed only later, with the fixture object.
  void TearDown() override {
    // Empty only when SetUp ended before naming the file. If the name was set but nothing was
    // written, remove returns false and does not throw.
    if (!arquivo_.empty()) std::filesystem::remove(arquivo_);
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // One line of the file: registration (14) and its type digit, PIS (11),
  // name, birth date (ddmmyyyy), the income mark and the amount field (10).
  static std::string Linha(const std::string& inscr, char tipo, const std::string& pis, const std::string& nome,
                           const std::string& nasc, char marca, const std::string& valor) {
    // Starting from blanks leaves the columns that no field fills, 37 to 58 and 107 to 122, as
    // spaces. Offsets here count from 0, while the import's messages count from 1: the amount at
    // 124 is reported as "posições 125 a 134", the birth date at 99 as "100 a 107" and the type
    // digit at 25 as "posição 26".
    std::string l(134, ' ');
    l.replace(0, 11, "00000000001");
    // A CEI has 12 digits, so this replace shortens the line from 134 to 132 characters and leaves
    // two blanks after the number, at 23 and 24. The later fields still land correctly because
    // each is written at an absolute offset.
    l.replace(11, 14, inscr);
    // The digit is not the TIPOINSCR code of ESTAB: the cases use '0' for the establishment stored
    // with type 1 and '2' for the one stored with type 3. 'X' is the value that gets the whole
    // file refused.
    l[25] = tipo;
    l.replace(26, 11, pis);
    std::string n = nome;
    // Forces exactly 40 characters, padding a short name and cutting a long one, so that the next
    // replace keeps the line's length. "ANA" gets 37 trailing blanks; the report checks expect the
    // same width with the name at the right, 37 blanks and then ANA, or 35 and then BRUNO.
    n.resize(40, ' ');
    l.replace(59, 40, n);
    l.replace(99, 8, nasc);
    // 'R' marks an income line, and a blank an ordinary one. The mark decides the event only when
    // the screen is run with RendOutroEvento "1".
    l[123] = marca;
    // Also restores the length after a 12-digit registration: only 8 characters remain from 124 in
    // a 132-character line, and putting 10 in their place brings it back to 134. A shorter valor
    // would leave the line short.
    l.replace(124, 10, valor);
    return l;
  }
  // Matches contract 15. valor is the raw 10-character field with two implied decimals:
  // "0000012345" is 123.45, and ".000001234" is 12.34 because the dot is skipped. A letter in it,
  // or ten blanks, makes the import refuse the file, while all zeros is valid but writes no event.
  static std::string Ana(const std::string& valor, char marca = ' ') {
    return Linha("11222333000181", '0', "12345678901", "ANA", "15011990", marca, valor);
  }
  // Matches contract 16. The birth date 02031985 is 2 March; read as month and day it would still
  // be a valid date, 3 February, but would not match the stored one, so an import that swapped the
  // two would fail to find him.
  static std::string Bruno(const std::string& valor, char marca = ' ') {
    return Linha("11222333000181", '0', "10987654321", "BRUNO", "02031985", marca, valor);
  }

  // Each call replaces the whole file, so a case can import several contents in turn. An empty
  // vector gives a file of zero bytes, and {"   ", ""} gives a blank line and an empty one; both
  // must import nothing.
  void Arquivo(const std::vector<std::string>& linhas) {
    // Binary mode keeps "\r\n" as written; text mode on Windows would turn it into "\r\r\n". The
    // stream is closed when the method returns, so the content is on file before Importar reads
    // it.
    std::ofstream f(arquivo_, std::ios::binary);
    for (const auto& l : linhas) f << l << "\r\n";
  }

  // Runs the screen for company 1, period 7 and event 500. For Ana's 25.00 plus an 'R' line of
  // 10.00, rend "1" with "501" gives 25.00 on event 500 and 10.00 on 501, while the defaults give
  // a single 35.00 on 500. Rows from an earlier run are not cleared, so a case that imports again
  // either deletes them first or expects them to be listed as already existing.
  pl::TnResultadoExecucao Importar(const std::string& rend = "0", const std::string& eventoRend = "") {
    std::vector<std::pair<std::string, std::string>> v = {
        {"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "7"}, {"CodigoEvento", "500"}, {"RendOutroEvento", rend}};
    // With no income event the field is left out altogether, not sent as an empty text, so the
    // screen is run without any value given for it.
    if (!eventoRend.empty()) v.push_back({"CodigoEventoRend", eventoRend});
    v.push_back({"NomeArq", arquivo_.string()});
    // Failures come back in the result, so a case must check Codigo: csConcluido means the run
    // finished, even if some workers were only listed as not imported, and a refused file or panel
    // value gives another code with the reason in Mensagem.
    return pl::ExecutarTela({"TnmoxDPImportSXPIS", v});
  }

  // "contract event value" of every variable event, in key order.
  static std::vector<std::string> Eventos() {
    // Stays empty when the table has no rows, which is what the refusal cases check. The query has
    // no company filter, so a row wrongly written for company 2 would show up as well.
    std::vector<std::string> r;
    // The sort makes the result independent of the order in which the import writes, so cases can
    // compare whole vectors or take Eventos()[1] as contract 16. The column order is tied to the
    // Fields indexes used below.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO, ORIGEMDADO, CODIGOPERCALCULO "
        "FROM EVENTOVARIAVEL ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      char b[96];
      // Gives, for example, "1/15 500 136.79 o3 p7" for Ana's 123.45 + 12.34 + 1.00:
      // company/contract, event, value, then ORIGEMDADO after o and CODIGOPERCALCULO after p. Two
      // fixed decimals turn the comparison into plain text, with no floating-point tolerance.
      // Changing this format means changing every expected string in the macro.
      std::snprintf(b, sizeof b, "%d/%d %d %.2f o%d p%d", ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(),
                    ds->Fields(2)->AsInteger(), ds->Fields(3)->AsFloat(), ds->Fields(4)->AsInteger(),
                    ds->Fields(5)->AsInteger());
      r.push_back(b);
    }
    return r;
  }

  // Null after a skipped SetUp. Otherwise it lives as long as the fixture object, which gtest
  // creates anew for each test, so no case sees another's banco_.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Null until the plugin is loaded; TearDown relies on that to know whether there is anything to
  // unload.
  pl::TnModulo modulo_ = nullptr;
  // Written by Arquivo and passed to the screen as NomeArq; empty until the end of SetUp.
  std::filesystem::path arquivo_;
};

using V = std::vector<std::string>;

#define CASOS_IMPORT_SXPIS(Fixture)                                                                            \
  TEST_F(Fixture, SxpisEmptyOrBlankFileImportsNothing) {                                                       \
    for (const teste_sxpis::V& linhas : {teste_sxpis::V{}, teste_sxpis::V{"   ", ""}}) {                                                             \
      Arquivo(linhas);                                                                                         \
      pl::TnResultadoExecucao r = Importar();                                                                  \
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
      EXPECT_EQ(r.Arvore.ParaTexto(),                                                                          \
                "[Informação] Resumo da Importação do PIS\n"                                                   \
                "[Confirmação] Processo concluído! Total processado: 0\n");                                    \
    }                                                                                                          \
    EXPECT_TRUE(Eventos().empty());                                                                            \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, SxpisLinesOfOneWorkerAreSummedAndListed) {                                                   \
    /* in any order: 123.45 + 12.34 (a dot ignored) + 1.00 */                                                  \
    Arquivo({Ana("0000012345"), Bruno("0000005000"), Ana(".000001234"), Ana("0000000100")});                   \
    pl::TnResultadoExecucao r = Importar();                                                                    \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    EXPECT_EQ(Eventos(), (teste_sxpis::V{"1/15 500 136.79 o3 p7", "1/16 500 50.00 o3 p7"}));                                \
    const std::string arvore = r.Arvore.ParaTexto();                                                           \
    EXPECT_NE(arvore.find("Importados Total: 2\n"), std::string::npos) << arvore;                             \
    EXPECT_NE(arvore.find("0001           15 - " + std::string(37, ' ') + "ANA\r\n"), std::string::npos)      \
        << arvore;                                                                                             \
    EXPECT_NE(arvore.find("Processo concluído! Total processado: 2"), std::string::npos) << arvore;           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, SxpisIncomeLinesGoToTheirOwnEventWhenAsked) {                                                \
    Arquivo({Ana("0000002500"), Ana("0000001000", 'R')});                                                      \
    pl::TnResultadoExecucao r = Importar("1", "501");                                                          \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    EXPECT_EQ(Eventos(), (teste_sxpis::V{"1/15 500 25.00 o3 p7", "1/15 501 10.00 o3 p7"}));                                 \
    /* the income row is written first */                                                                      \
    const std::string arvore = r.Arvore.ParaTexto();                                                           \
    EXPECT_NE(arvore.find("Importados Total: 2"), std::string::npos) << arvore;                               \
    pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");                                                       \
    r = Importar("0");                                                                                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    EXPECT_EQ(Eventos(), (teste_sxpis::V{"1/15 500 35.00 o3 p7"}));                                                         \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, SxpisSecondImportListsEveryRowAsExisting) {                                                  \
    Arquivo({Ana("0000002500"), Bruno("0000001000")});                                                         \
    ASSERT_EQ(Importar().Codigo, pl::csConcluido);                                                             \
    /* Bruno's row removed: the second run writes it again after Ana's refusal */                              \
    pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL WHERE CODIGOFUNCCONTR = 16");                            \
    pl::TnResultadoExecucao r = Importar();                                                                    \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    const std::string arvore = r.Arvore.ParaTexto();                                                           \
    EXPECT_NE(arvore.find("[Erro] Não Importados por já existirem. Total: 1\n"), std::string::npos) << arvore; \
    EXPECT_NE(arvore.find("Importados Total: 1\n"), std::string::npos) << arvore;                             \
    EXPECT_EQ(arvore.find("motivos desconhecidos"), std::string::npos) << arvore;                              \
    EXPECT_EQ(Eventos(), (teste_sxpis::V{"1/15 500 25.00 o3 p7", "1/16 500 10.00 o3 p7"}));                                 \
    /* one worker under two establishments: the second row of his contract is refused by the */                \
    /* table's key, and the rows after it are still written */                                                 \
    pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");                                                       \
    Arquivo({Ana("0000002500"), Linha("123456789012", '2', "12345678901", "ANA", "15011990", ' ', "0000000700"), \
             Bruno("0000001000")});                                                                            \
    r = Importar();                                                                                            \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    const std::string arvore2 = r.Arvore.ParaTexto();                                                          \
    EXPECT_NE(arvore2.find("Importados Total: 2\n"), std::string::npos) << arvore2;                            \
    EXPECT_NE(arvore2.find("Não Importados por já existirem. Total: 1\n"), std::string::npos) << arvore2;      \
    EXPECT_EQ(arvore2.find("motivos desconhecidos"), std::string::npos) << arvore2;                            \
    ASSERT_EQ(Eventos().size(), 2u);                                                                           \
    EXPECT_EQ(Eventos()[1], "1/16 500 10.00 o3 p7");                                                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, SxpisWorkersNotMatchedAreListedOnce) {                                                       \
    Arquivo({                                                                                                  \
        /* another company's establishment, two lines */                                                       \
        Linha("99888777000100", '0', "12345678901", "ANA", "15011990", ' ', "0000001000"),                    \
        Linha("99888777000100", '0', "12345678901", "ANA", "15011990", ' ', "0000002000"),                    \
        /* a wrong birth date */                                                                               \
        Linha("11222333000181", '0', "10987654321", "BRUNO", "03031985", ' ', "0000003000"),                  \
        /* a worker summing 0 */                                                                               \
        Ana("0000000000"),                                                                                     \
    });                                                                                                        \
    pl::TnResultadoExecucao r = Importar();                                                                    \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    EXPECT_TRUE(Eventos().empty());                                                                            \
    const std::string arvore = r.Arvore.ParaTexto();                                                           \
    EXPECT_NE(arvore.find("Não Importados pela Inscrição Federal. Total: 1\n"), std::string::npos) << arvore; \
    EXPECT_NE(arvore.find("99.888.777/0001-00  123.45678.90.1\r\n"), std::string::npos) << arvore;            \
    EXPECT_NE(arvore.find("Não Importados pela Data de Nascimento ou PIS do Funcionário. Total: 1\n"),         \
              std::string::npos)                                                                               \
        << arvore;                                                                                             \
    EXPECT_NE(arvore.find("0001       03/03/1985      109.87654.32.1" + std::string(12, ' ') + " - " +        \
                          std::string(35, ' ') + "BRUNO\r\n"),                                                 \
              std::string::npos)                                                                               \
        << arvore;                                                                                             \
    EXPECT_EQ(arvore.find("Importados Total"), std::string::npos) << arvore;                                   \
    EXPECT_NE(arvore.find("Total processado: 2"), std::string::npos) << arvore;                                \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, SxpisMalformedLineRefusesTheWholeFile) {                                                     \
    struct Caso {                                                                                              \
      std::string linha;                                                                                       \
      const char* mensagem;                                                                                    \
    } casos[] = {                                                                                              \
        {Ana("00000A1000"), "Linha 3: valor inválido nas posições 125 a 134"},                                 \
        {Ana("          "), "Linha 3: valor inválido nas posições 125 a 134"},                                 \
        {Linha("11222333000181", '0', "12345678901", "ANA", "31021990", ' ', "0000001000"),                   \
         "Linha 3: data de nascimento inválida nas posições 100 a 107"},                                       \
        {Linha("11222333000181", 'X', "12345678901", "ANA", "15011990", ' ', "0000001000"),                   \
         "Linha 3: tipo de inscrição inválido na posição 26"},                                                 \
        {Ana("0000001000").substr(0, 120), "Linha 3: valor inválido nas posições 125 a 134"},                 \
    };                                                                                                         \
    for (const Caso& c : casos) {                                                                              \
      Arquivo({Bruno("0000001000"), Ana("0000001000"), c.linha});                                              \
      pl::TnResultadoExecucao r = Importar();                                                                  \
      EXPECT_NE(r.Codigo, pl::csConcluido) << c.mensagem;                                                      \
      EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;                                 \
      EXPECT_TRUE(Eventos().empty()) << c.mensagem;                                                            \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, SxpisPanelChecks) {                                                                          \
    Arquivo({Ana("0000001000")});                                                                              \
    struct Caso {                                                                                              \
      std::vector<std::pair<std::string, std::string>> v;                                                      \
      const char* mensagem;                                                                                    \
    } casos[] = {                                                                                              \
        {{{"CodigoEmpresa", "0"}}, "Código da Empresa inválido!"},                                             \
        {{{"CodigoEvento", ""}}, "Código do Evento Inválido!"},                                                \
        {{{"RendOutroEvento", "1"}, {"CodigoEventoRend", "500"}},                                              \
         "O Código Evento de Rendimento deve ser diferente do Código Evento!"},                                \
        {{{"CodigoPerCalculo", "0"}}, "Código do Período de Cálculo Inválido!"},                               \
        {{{"NomeArq", ""}}, "Favor informar o nome de geração do arquivo!"},                                   \
    };                                                                                                         \
    for (const Caso& c : casos) {                                                                              \
      std::vector<std::pair<std::string, std::string>> v = {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "7"}, \
                                                            {"CodigoEvento", "500"}, {"RendOutroEvento", "0"},  \
                                                            {"NomeArq", arquivo_.string()}};                    \
      for (const auto& e : c.v) v.push_back(e);                                                                \
      pl::TnResultadoExecucao r = pl::ExecutarTela({"TnmoxDPImportSXPIS", v});                                 \
      EXPECT_NE(r.Codigo, pl::csConcluido) << c.mensagem;                                                      \
      EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;                                 \
    }                                                                                                          \
    EXPECT_TRUE(Eventos().empty());                                                                            \
  }

}  // namespace teste_sxpis
