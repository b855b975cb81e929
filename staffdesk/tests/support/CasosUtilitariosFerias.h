/*
 * Drives the vacation and director correction screens against a real test database and compares
 * the rows they leave behind as text. The tests seed contracts, calculation periods and vacation
 * receipts through the fixture's helpers, run a screen by name with string parameters, then read
 * both its report tree and the tables. One test calls the plugin's day-lookup function directly
 * instead of a screen. Each test runs once for every pl::TTipoCon value the suite is instantiated
 * with. Since the tests are defined here, only one source of a test program can include this
 * header.
 */
#pragma once
// The vacation integration corrections and the director corrections run as
// the host runs them, unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/payroll-records/FuncoesFerias.h"

namespace teste {

// The connection kind is the test parameter, so the SQL in the helpers has to be valid on every
// database the suite runs on. The helpers are static because they work through the current
// connection and not through the fixture's members.
class UtilitariosFeriasTelas : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // Order matters here: the database is opened before the plugin is loaded and before any row is
  // inserted. Variables, configuration values and dialog answers outlive a single test, so they
  // are emptied to keep one test from steering the next.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // A null database means this connection kind is not configured. The skip returns from SetUp at
    // once, so the test body does not run, but TearDown still does.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR, CODIGODIRFERIAS) VALUES (1, "
             "'Empregado', '01', 1)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR, CODIGODIRFERIAS) VALUES (2, "
             "'Diretor', '04', 1)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR, CODIGODIRFERIAS) VALUES (3, "
             "'Sem direito', '01', NULL)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR, CODIGODIRFERIAS) VALUES (4, "
             "'Diretor não empregado', '08', 1)",
             // vacation events: 300 salary (03.01), 301 one third (03.02), 5100 never written, 302 other kind
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (300, 'Férias', '03.01.01')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (301, '1/3 Férias', '03.02.01')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (5100, 'INSS Férias', '03.01.09')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (302, 'Salário', '01.01.01')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (303, 'Abono', '98.01.03')",
         })
      Exec(sql);
    // Every event is tied to calculation type 50, including 5100 and 302, so the absence of those
    // two from the expected rows cannot be explained by a missing link.
    for (int e : {300, 301, 5100, 302, 303})
      Exec("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (:E, 50)", pl::Variant(e));
  }
  // Runs after a skipped SetUp too, which is why the shared state is cleared before the null
  // check. The rest undoes SetUp in reverse: plugin first, then the connection, then the database
  // object.
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (!banco_) return;
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }

  static void Exec(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }
  // Only the parameters a test passes are set, so leaving out pLimpar or pFuncs exercises the
  // screen without them. A finished run is not proof of success: the tests also look at the report
  // text and the tables.
  static pl::TnResultadoExecucao Rodar(const std::string& tela,
                                      std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.ConferirSelecao = false;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // Flattens a result into one string, with "/" between columns and ";" between rows, so a whole
  // table fits one comparison. Two rows of two columns give "1/1;2/2", and no rows give an empty
  // string. Queries need an ORDER BY, or the text would depend on the order the database returns.
  static std::string Texto(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string linha;
      // A null column adds nothing between its slashes, so it shows up as "//", as REFEREVENTO
      // does in the failure test.
      for (int i = 0; i < ds->FieldCount(); ++i) linha += (i ? "/" : "") + ds->Fields(i)->AsString();
      r += (r.empty() ? "" : ";") + linha;
    }
    return r;
  }
  // Matches a plain substring of the report, so case, accents and punctuation have to agree
  // exactly.
  static bool Tem(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return r.Arvore.ParaTexto().find(texto) != std::string::npos;
  }
  // Creates a new person for each contract, numbered company times 100 plus contract: company 1,
  // contract 5 gives person 105. Contract numbers must stay below 100 to keep these apart, and a
  // second contract for the same person has to be inserted directly.
  static void Contrato(int empresa, int contrato, int tipo, const std::string& inscricao = "") {
    const int pessoa = empresa * 100 + contrato;
    // Everyone starts with the same PIS of nines, so a person the director correction leaves alone
    // is easy to recognise afterwards.
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, PISFUNC) VALUES (:P, :N, '99999999999')",
         pl::VarArrayOf({pessoa, "Pessoa " + std::to_string(pessoa)}));
    Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
         "NUMEROINSCRINSS) VALUES (:E, :C, :P, :T, DATE '2020-01-02', " +
             (inscricao.empty() ? std::string("NULL") : "'" + inscricao + "'") + ")",
         pl::VarArrayOf({empresa, contrato, pessoa, tipo}));
  }
  // A receipt of `dias` vacation days from `inicio`, its events with their
  // receipt values, and the calculation rows of those events in the period.
  static void Ferias(int contrato, const std::string& inicio, const std::string& fim, int dias, int periodo,
                     const std::vector<std::pair<int, double>>& eventos) {
    Exec("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
         "DATAFINALFERIAS, DIASFERIAS, TIPORECIBO) VALUES (1, :C, DATE '2024-01-01', DATE '" + inicio + "', 1, DATE '" +
             fim + "', :D, 1)",
         pl::VarArrayOf({contrato, dias}));
    for (const auto& [evento, valor] : eventos) {
      Exec("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
           "SEQRECIBOFERIAS, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (1, :C, DATE "
           "'2024-01-01', DATE '" + inicio + "', 1, :E, :B, :R, :V, 1)",
           pl::VarArrayOf({contrato, evento, valor * 2, static_cast<double>(dias), valor}));
      // The calculation row carries the value 1, unlike the receipt value, so expected amounts
      // such as 1200 can only come from the receipt's event.
      Exec("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
           "VALUES (1, :C, :P, :E, 1)",
           pl::VarArrayOf({contrato, periodo, evento}));
    }
  }
  static void Periodo(int periodo, int tipo, const std::string& compet) {
    Exec("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, :P, :T, "
         "DATE '" + compet + "')",
         pl::VarArrayOf({periodo, tipo}));
  }
  // Reads the integrated rows of all companies and periods. SEQ comes last in each group, so
  // duplicates left by a repeated run would show up as extra entries.
  static std::string Integrados() {
    return Texto("SELECT CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO, REFEREVENTO, SEQ FROM "
                 "FERIASEVDCTO ORDER BY CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ");
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  // Stays null when SetUp skips, and TearDown unloads only a module that was loaded.
  pl::TnModulo modulo_ = nullptr;
};

// --- days a vacation disregards ----------------------------------------------------------

TEST_P(UtilitariosFeriasTelas, RetornaDiasDesconsiderarDoRecibo) {
  Contrato(1, 1, 1);
  Ferias(1, "2025-01-20", "2025-02-18", 30, 1, {});
  Ferias(1, "2025-06-02", "2025-07-01", 30, 1, {});
  for (const char* d : {"2025-01-25", "2025-02-10"})
    Exec("INSERT INTO RECIBOFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATA, "
         "SEQRECIBOFERIAS) VALUES (1, 1, DATE '2024-01-01', DATE '2025-01-20', DATE '" + std::string(d) + "', 1)");
  // Both receipts share contract and acquisition start, so only the vacation start date tells them
  // apart. The first must give its two dates in ascending order, and the second none.
  const auto datas = RetornaDiasDesconsiderar(1, 1, pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2025, 1, 20));
  ASSERT_EQ(datas.size(), 2u);
  EXPECT_EQ(datas[0], pl::EncodeDate(2025, 1, 25));
  EXPECT_EQ(datas[1], pl::EncodeDate(2025, 2, 10));
  EXPECT_TRUE(RetornaDiasDesconsiderar(1, 1, pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2025, 6, 2)).empty());
}

// --- first-calculation competence ---------------------------------------------------------

TEST_P(UtilitariosFeriasTelas, IntegFeriasCalcMesAnteriorESegundaExecucao) {
  Contrato(1, 1, 1);
  Contrato(1, 2, 1);
  Contrato(1, 3, 1);
  Periodo(10, 1, "2025-02-01");
  Periodo(11, 2, "2025-02-01");  // not monthly
  // from 31 January (February widens the window) to March: 1 day of 30 in January
  Ferias(1, "2025-01-31", "2025-03-01", 30, 10, {{300, 3000}, {5100, 500}, {302, 800}});
  // from 20 February, 30 days: 9 days in February; 302 is not a vacation structure
  Ferias(2, "2025-02-20", "2025-03-21", 30, 10, {{300, 3000}, {301, 1000}});
  // ends in April: not this competence
  Ferias(3, "2025-02-27", "2025-04-02", 35, 10, {{300, 3500}});
  Exec("INSERT INTO RECIBOFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATA, "
       "SEQRECIBOFERIAS) VALUES (1, 2, DATE '2024-01-01', DATE '2025-02-20', DATE '2025-02-25', 1)");
  // The argument is March while period 10 belongs to February: the rows are expected in the period
  // of the month before the one asked for.
  auto r = Rodar("TnMoxDPCorrIntegFeriasCalc", {{"pCodigoEmpresa", "1"}, {"pCompet", "03/2025"}, {"pLimpar", "0"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Processo de Correção de Integração x Férias"));
  // contract 2: 9 days less the one disregarded = 8 of 30
  EXPECT_EQ(Integrados(), "10/1/300/100/1/1;10/2/300/800/8/1;10/2/301/266,67/8/1");
  // The second run clears first and must land on the same rows, still with SEQ 1, not on a second
  // set beside them.
  r = Rodar("TnMoxDPCorrIntegFeriasCalc", {{"pCodigoEmpresa", "1"}, {"pCompet", "03/2025"}, {"pLimpar", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Integrados(), "10/1/300/100/1/1;10/2/300/800/8/1;10/2/301/266,67/8/1");
}

// --- adjustment competence ----------------------------------------------------------------

TEST_P(UtilitariosFeriasTelas, IntegracaoAjusteTodosOsPeriodosEFuncionarios) {
  Contrato(1, 1, 1);
  Contrato(1, 2, 1);
  Periodo(20, 1, "2025-01-01");
  Periodo(21, 5, "2025-01-01");  // another type of the same competence
  // Both contracts are linked to both periods, yet each one is expected only in the period that
  // holds its calculation rows: contract 1 in 20 and contract 2 in 21.
  for (int c : {1, 2})
    for (int p : {20, 21})
      Exec("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :C, :P)",
           pl::VarArrayOf({c, p}));
  // 30 days from the 20th of a 31-day month, 3000.00: 12 days, 1200.00
  Ferias(1, "2025-01-20", "2025-02-18", 30, 20, {{300, 3000}, {303, 300}, {5100, 400}});
  // a vacation inside the month integrates its own 15 days, not the 22 to the month's end
  Ferias(2, "2025-01-10", "2025-01-24", 15, 21, {{301, 1500}});
  // contract 2 disregards one date of its vacation: 14 days
  Exec("INSERT INTO RECIBOFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATA, "
       "SEQRECIBOFERIAS) VALUES (1, 2, DATE '2024-01-01', DATE '2025-01-10', DATE '2025-01-15', 1)");
  auto r = Rodar("TnMoxDPCorrigirIntegracaoFeriasEvdcto", {{"pCodigoEmpresa", "1"}, {"pCompet", "01/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Processo de Correção de Integração x Férias - Competência do Ajuste"));
  // Event 303 integrates here although its structure is 98.01.03: 300 × 12 / 30 = 120. Contract 2
  // divides by its own 15 days, 1500 × 14 / 15 = 1400. Event 5100 is left out.
  EXPECT_EQ(Integrados(), "20/1/300/1200/12/1;20/1/303/120/12/1;21/2/301/1400/14/1");
  // one contract only, clearing its rows first
  Exec("UPDATE FERIASEVENTO SET VALOREVENTO = 6000 WHERE CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 300");
  r = Rodar("TnMoxDPCorrigirIntegracaoFeriasEvdcto",
            {{"pCodigoEmpresa", "1"}, {"pCompet", "01/2025"}, {"pLimpar", "1"}, {"pFuncs", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // Only contract 1's salary event changes, 6000 × 12 / 30 = 2400. Contract 2's row has to survive
  // the clearing because pFuncs names contract 1 alone.
  EXPECT_EQ(Integrados(), "20/1/300/2400/12/1;20/1/303/120/12/1;21/2/301/1400/14/1");
}

// Proves that clearing and inserting stand or fall together: when the insertion fails, the rows
// cleared before it must be back.
TEST_P(UtilitariosFeriasTelas, IntegracaoAjusteFalhaNaoApagaNada) {
  Contrato(1, 1, 1);
  Periodo(20, 1, "2025-01-01");
  Exec("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 1, 20)");
  Ferias(1, "2025-01-20", "2025-02-18", 30, 20, {{300, 3000}});
  auto r = Rodar("TnMoxDPCorrigirIntegracaoFeriasEvdcto", {{"pCodigoEmpresa", "1"}, {"pCompet", "01/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string antes = Integrados();
  // Shows that the same data integrates normally first, so the later failure can be put down to
  // the constraint.
  ASSERT_EQ(antes, "20/1/300/1200/12/1");
  // a row the new one cannot sit beside makes the insertion fail after the
  // clearing: a check that refuses its SEQ 1 (another period's SEQ 1 of the
  // same receipt and event is no conflict: each period numbers its own)
  Exec("DELETE FROM FERIASEVDCTO WHERE CODIGOPERCALCULO = 20");
  Exec("INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
       "CODIGOEVENTO, VALOREVENTO, SEQ, SEQRECIBOFERIAS) VALUES (1, 99, 1, DATE '2024-01-01', DATE '2025-01-20', 300, "
       "5, 1, 1)");
  // This is the row the clearing would remove. It uses SEQ 2 so that it satisfies the constraint
  // added next, and it sets no REFEREVENTO.
  Exec("INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
       "CODIGOEVENTO, VALOREVENTO, SEQ, SEQRECIBOFERIAS) VALUES (1, 20, 1, DATE '2024-01-01', DATE '2025-01-20', 300, "
       "1200, 2, 1)");
  // Has to come after the old SEQ 1 row of period 20 is deleted, since existing rows must meet a
  // new check. Period 99 keeps its SEQ 1 because the condition covers only period 20.
  Exec("ALTER TABLE FERIASEVDCTO ADD CONSTRAINT CK_SEQ1 CHECK (CODIGOPERCALCULO <> 20 OR SEQ <> 1)");
  const std::string antes2 = Integrados();
  r = Rodar("TnMoxDPCorrigirIntegracaoFeriasEvdcto",
            {{"pCodigoEmpresa", "1"}, {"pCompet", "01/2025"}, {"pLimpar", "1"}});
  // The screen still finishes as concluded when the correction fails; the failure is visible only
  // in the report text.
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Ocorreu erro no processo de Correção da Integração x Férias - Competência do Ajuste"));
  EXPECT_EQ(Integrados(), antes2);
  // Keeps the comparison above from passing on an empty table, by confirming that the period 20
  // row was there before the run.
  EXPECT_NE(antes2.find("20/1/300/1200//2"), std::string::npos) << antes2;
}

// --- directors -------------------------------------------------------------------------------

TEST_P(UtilitariosFeriasTelas, PeriodosAquisitivosDiretores) {
  // One contract for each contract type seeded in SetUp. Type 3 is no director type but has a null
  // CODIGODIRFERIAS, and its acquisition period is removed as well.
  struct Caso {
    int contrato, tipo;
    bool fica;
  } casos[] = {{1, 1, true}, {2, 2, false}, {3, 3, false}, {4, 4, false}};
  for (const Caso& c : casos) {
    Contrato(1, c.contrato, c.tipo);
    Exec("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) VALUES (1, :C, DATE '2024-01-01')",
         pl::Variant(c.contrato));
    // Contract 3 gets no receipt, so the two counts differ, 2 receipts against 3 periods, and a
    // report that mixed them up would fail.
    if (c.contrato != 3) Ferias(c.contrato, "2025-01-20", "2025-02-18", 30, 1, {});
  }
  Contrato(2, 2, 2);  // another company's director
  Exec("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) VALUES (2, 2, DATE '2024-01-01')");
  auto r = Rodar("TnMoxDPCorrecaoPerAquisDir", {{"pCodigoEmpresa", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Excluído 2 registro(s) do Recibo de Férias"));
  EXPECT_TRUE(Tem(r, "Corrigido com sucesso. Excluído 3 registro(s) do Período Aquisitivo"));
  // Company 2's contract has the same number, 2, as a deleted one in company 1, so a deletion that
  // matched on contract alone would lose it.
  EXPECT_EQ(Texto("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR FROM PERIODOAQUIS ORDER BY 1, 2"), "1/1;2/2");
  EXPECT_EQ(Texto("SELECT CODIGOFUNCCONTR FROM RECIBOFERIAS ORDER BY 1"), "1");
  // nothing left to correct: no receipt line, the period line always
  r = Rodar("TnMoxDPCorrecaoPerAquisDir", {{"pCodigoEmpresa", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_FALSE(Tem(r, "Recibo de Férias"));
  EXPECT_TRUE(Tem(r, "Nenhum registro do Período Aquisitivo necessita de correção."));
}

// Covers which registrations are copied to the person's PIS, which contract wins when a person has
// several, and that the answer to the confirmation decides whether anything is written.
TEST_P(UtilitariosFeriasTelas, InscricaoInssDiretorNoPis) {
  Contrato(1, 1, 2, "123.45678.90.1");
  Contrato(1, 2, 2, "000.00000.00.0");  // empty mask: left out
  Contrato(1, 3, 2);                    // no registration: left out
  Contrato(1, 4, 1, "555.55555.55.5");  // not a director
  // one person, two director contracts: the last in company, name, contract order wins
  Contrato(1, 5, 4, "111.11111.11.1");
  // Inserted directly to reuse person 105, already created with contract 5 of company 1; the
  // helper would have created person 209.
  Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
       "NUMEROINSCRINSS) VALUES (2, 9, 105, 2, DATE '2020-01-02', '222.22222.22.2')");
  pl::TnRespostasDialogo::Instancia().Adicionar("irreversível", "Não");
  auto r = Rodar("TnMoxDPCorrecaoInssDiretor", {});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // A refused confirmation still ends as concluded, so the unchanged PIS is what shows that
  // nothing was written.
  EXPECT_EQ(Texto("SELECT PISFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 101"), "99999999999");
  // The stored "Não" is dropped before "Sim" is added, so the second run has just one answer for
  // the same question.
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("irreversível", "Sim");
  r = Rodar("TnMoxDPCorrecaoInssDiretor", {});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // The mask's dots are removed on the way, 123.45678.90.1 becoming 12345678901. Person 105 ends
  // with company 2's number, and 102 to 104 keep their nines.
  EXPECT_EQ(Texto("SELECT CODIGOFUNCPESSOA, PISFUNC FROM FUNCPESSOA ORDER BY 1"),
            "101/12345678901;102/99999999999;103/99999999999;104/99999999999;105/22222222222");
  EXPECT_TRUE(Tem(r, "Alterado com sucesso"));
}

}  // namespace teste
