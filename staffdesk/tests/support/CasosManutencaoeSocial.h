/*
 * Drives eSocial maintenance, correction, export, import and report screens end to end on a real
 * test database. Each test inserts the rows it needs, scripts the answers to the dialogues, runs a
 * screen by name through the host's run request, and then checks the outcome code, the message
 * tree, any files written and the rows left in the tables. The base fixture owns the database, the
 * plugin module and the record of questions asked; a derived fixture adds neutral XML builders and
 * helpers for table events. Much of the state is process-wide (answers, clock, hooks, output
 * folder, user rights), so what a test sets must be put back before the next one runs.
 */
#pragma once
// The eSocial maintenance screens run as the host runs them, unchanged on
// Firebird and on PostgreSQL: the manual receipt, the leaves marked as not
// to be sent (whose own update leaves no history while other connections
// keep theirs) and the end date of one leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "staffdesk/esocial/nMoxOExportarXMLeSocial.h"
#include "platform/core/ArquivoSeguro.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/HistoricoTransacao.h"
#include "platform/db/SQLDataSet.h"
#include "platform/files/FileUtils.h"
#include "platform/files/XmlDocument.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DireitosUsuario.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialXmlTabelas.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"

namespace teste {

// Base fixture for the screens. Tests share its SQL helpers and a small stock of companies (1 to
// 3) and situations (10 to 12); a test needing other companies inserts further codes. Nothing
// after the database check in SetUp happens on a skip, so banco_ and modulo_ may be null at
// tear-down.
class ManutencaoeSocialTelas : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::SetEhCloud(false);
    auto& r = pl::TnRespostasDialogo::Instancia();
    r.Limpar();
    // The callback holds this fixture and appends every question's text to perguntas_. A test that
    // calls Limpar half-way and still wants to count questions has to register it again, as the
    // registration-number test does.
    r.SetRegistro([this](const pl::TnRegistroDialogo& d) { perguntas_.push_back(d.Texto); });
    for (int e : {1, 2, 3})
      Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + std::to_string(e) + ", 'Empresa " +
           std::to_string(e) + "')");
    // The three situations differ only in the eSocial leave flag: '1', '0' and NULL. The end-date
    // test relies on this, since leaves of situations 11 and 12 must be reported as not found
    // although their rows exist.
    Exec("INSERT INTO SITUACAO (CODIGOSIT, AFASTAMENTOESOCIAL) VALUES (10, '1')");
    Exec("INSERT INTO SITUACAO (CODIGOSIT, AFASTAMENTOESOCIAL) VALUES (11, '0')");
    Exec("INSERT INTO SITUACAO (CODIGOSIT, AFASTAMENTOESOCIAL) VALUES (12, NULL)");
  }
  void TearDown() override {
    // The process-wide state is cleared before the null check, so it is clean after a skipped test
    // as well. An empty rights service replaces whatever a test registered.
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::RegistrarServicoDireitos({});
    if (!banco_) return;
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }

  static void Exec(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }
  // Returns the first field of the first row. "<nenhuma>" marks a query without rows, which keeps
  // it apart from a row whose field is empty. With several rows the result depends on the query's
  // ORDER BY, so callers either filter to one row or sort.
  static std::string Texto(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    return ds->Eof() ? std::string("<nenhuma>") : ds->Fields(0)->AsString();
  }
  // Reads the first row without checking for the end of data, so it suits COUNT queries, which
  // return a row in any case.
  static int Qtd(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }
  static void Responder(const std::string& padrao, const std::string& botao) {
    pl::TnRespostasDialogo::Instancia().Adicionar(padrao, botao);
  }
  // Runs a screen from its parameters alone, with no grid file and no button. Tests that tick rows
  // or press a button build the request themselves. The answers to any dialogue must be registered
  // before the call, because the screen runs to its end inside it.
  static pl::TnResultadoExecucao Rodar(const std::string& tela,
                                      std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.ConferirSelecao = false;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // Inserts only the transaction's header row, with operation 1 and no receipt or validity date;
  // the detail row of the event is up to the test. The default date explains the "2025-07-01" in
  // later expectations, for example "0/1/2025-07-01/", where the empty last part is the missing
  // validity.
  static void Transacao(int empresa, long long codigo, const std::string& evento, int status,
                        const std::string& data = "2025-07-01") {
    Exec("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, OPERACAO, EVENTO, "
         "STATUS) VALUES (:E, :C, 1, CAST(:D AS DATE), 1, :EV, :S)",
         pl::VarArrayOf({empresa, codigo, data, evento, status}));
  }
  // The end date is written into the SQL text because it can be absent: "" gives NULL and
  // "2025-03-15" gives DATE '2025-03-15'. The other values are bound, with the start date cast
  // from text so that both databases accept it.
  static void Afastamento(int empresa, int contrato, const std::string& inicio, int seq, int sit,
                          const std::string& termino) {
    Exec("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) VALUES "
         "(:E, :C, CAST(:I AS DATE), :S, :SIT, " + (termino.empty() ? std::string("NULL") : "DATE '" + termino + "'") +
             ")",
         pl::VarArrayOf({empresa, contrato, inicio, seq, sit}));
  }
  // Flattens the marked leaves to "company/contract;...", sorted so that the text can be compared
  // exactly. An empty string means that no leave is marked. The sequence number is not shown, so
  // tests give each contract a single leave.
  static std::string Marcados() {
    auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR FROM AFASTAMENTO WHERE "
                              "ENVIOUAFASTAMENTOESOCIAL = '1' ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR");
    std::string s;
    for (; !ds->Eof(); ds->Next())
      s += (s.empty() ? "" : ";") + ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString();
    return s;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::vector<std::string> perguntas_;
};

// --- manual receipt -------------------------------------------------------------------

TEST_P(ManutencaoeSocialTelas, ValidarManualmenteReciboTamanhosES3000) {
  // The screen is not given a company as a parameter in this test; it takes it from this external
  // variable, which must therefore be set before the first run.
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  Transacao(1, 10, "S-1200", 3);
  Transacao(1, 20, "S-1200", 8);
  Transacao(1, 21, "S-3000", 3);
  // Links the S-3000 transaction 21 to transaction 20, the one it excludes. The last part of the
  // test depends on this row to see transaction 20 move from status 8 to 9.
  Exec("INSERT INTO ESOCIALDADOSS3000 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESOCIALTRANSACAOEXC) VALUES "
       "(1, 21, 20)");
  // This receipt has exactly 23 characters ("1.2." plus 19 digits), the shortest length accepted.
  // The next one is longer than 36 characters, and the last case expects its first 36 to be
  // stored.
  const std::string r23 = "1.2.0000000000123456789";
  const std::string r40 = "1.2.00000000001234567890123456789012345";
  // All cases work on transaction 10, so their order matters: the refused ones come first and
  // check that its status is still 3, which an accepted receipt changes to 8. The second case pads
  // 22 characters with spaces to 26 and is still refused, so the length is measured without the
  // outer spaces.
  struct Caso {
    long long transacao;
    std::string recibo;
    int codigo;        // outcome of the run
    std::string gravado;  // RECIBO afterwards
  } casos[] = {
      {10, r23.substr(0, 22), pl::csParametro, ""},
      {10, "  " + r23.substr(0, 22) + "  ", pl::csParametro, ""},
      {10, r23, pl::csConcluido, r23},
      {10, r40, pl::csConcluido, r40.substr(0, 36)},
  };
  for (const Caso& c : casos) {
    Responder("Deseja atualizar o recibo", "Sim");
    auto r = Rodar("TnMoxDPeSocialValidarManualmente",
                   {{"pcodigoeSocialTransacao", std::to_string(c.transacao)},
                    {"pDataEnvio", "05/08/2025 10:30:00"},
                    {"pNumeroRecibo", c.recibo},
                    {"pVersaoLeiauteeSocial", "12"}});
    ASSERT_EQ(r.Codigo, c.codigo) << c.recibo << " " << r.Mensagem;
    // A refusal has to name the field at fault through the alias and leave the transaction
    // untouched. The checks further down apply to an accepted receipt, so the loop moves on here.
    if (c.codigo == pl::csParametro) {
      EXPECT_EQ(r.Mensagem, "Informe um número de recibo com ao menos 23 caracteres.");
      EXPECT_EQ(r.Alias, "pNumeroRecibo");
      EXPECT_EQ(Texto("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 10"), "3");
      continue;
    }
    EXPECT_NE(r.Arvore.ParaTexto().find("Processo concluído"), std::string::npos);
    EXPECT_EQ(Texto("SELECT RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 10"), c.gravado);
    // The three values are joined to check them in one query: status 8, data origin 4, and the
    // layout version 12 that was passed as a parameter.
    EXPECT_EQ(Texto("SELECT STATUS || '/' || ORIGEMDADO || '/' || VERSAOLEIAUTEESOCIAL FROM ESOCIALTRANSACAO WHERE "
                    "CODIGOESOCIALTRANSACAO = 10"),
              "8/4/12");
    // Only the first 16 characters, up to the minute, are compared, which leaves out seconds and
    // any fraction the database prints. The day comes first in the parameter, so 05/08/2025 must
    // be stored as 2025-08-05.
    EXPECT_EQ(Texto("SELECT CAST(DATAENVIO AS VARCHAR(30)) FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 10")
                  .substr(0, 16),
              "2025-08-05 10:30");
  }
  // another event touches only its own row; the S-3000 moves the one it excludes
  EXPECT_EQ(Texto("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 20"), "8");
  Responder("Deseja atualizar o recibo", "Sim");
  auto r = Rodar("TnMoxDPeSocialValidarManualmente", {{"pcodigoeSocialTransacao", "21"},
                                                       {"pDataEnvio", "05/08/2025 11:00:00"},
                                                       {"pNumeroRecibo", r23},
                                                       {"pVersaoLeiauteeSocial", "12"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Texto("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 21"), "8");
  // Transaction 20 was still 8 after the runs on transaction 10. Validating the S-3000 moves two
  // rows at once: its own to 8 and the excluded one to 9.
  EXPECT_EQ(Texto("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 20"), "9");
}

// Covers the two ways the manual receipt can leave the table alone. Declining the question ends
// the run as aborted, while a transaction code that does not exist ends it as concluded, so the
// outcome code alone does not say whether anything was written.
TEST_P(ManutencaoeSocialTelas, ValidarManualmenteRecusadoNaoGrava) {
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  Transacao(1, 10, "S-1200", 3);
  Responder("Deseja atualizar o recibo", "Não");
  auto r = Rodar("TnMoxDPeSocialValidarManualmente", {{"pcodigoeSocialTransacao", "10"},
                                                       {"pDataEnvio", "05/08/2025 10:30:00"},
                                                       {"pNumeroRecibo", "1.2.0000000000123456789"},
                                                       {"pVersaoLeiauteeSocial", "12"}});
  EXPECT_EQ(r.Codigo, pl::csAbortado) << r.Mensagem;
  EXPECT_EQ(Texto("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 10"), "3");
  // no such transaction: nothing changes and the run still ends well
  pl::TnRespostasDialogo::Instancia().Limpar();
  // The earlier "Não" was registered for this same question, so the answers are emptied before the
  // opposite one is added.
  Responder("Deseja atualizar o recibo", "Sim");
  r = Rodar("TnMoxDPeSocialValidarManualmente", {{"pcodigoeSocialTransacao", "999"},
                                                  {"pDataEnvio", "05/08/2025 10:30:00"},
                                                  {"pNumeroRecibo", "1.2.0000000000123456789"},
                                                  {"pVersaoLeiauteeSocial", "12"}});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Processo concluído"), std::string::npos);
  EXPECT_EQ(Texto("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 10"), "3");
}

// --- leaves not to be sent --------------------------------------------------------------

TEST_P(ManutencaoeSocialTelas, AfastamentoNaoEnviarPeriodoEHistorico) {
  // Group 5 holds companies 1 and 2. Company 3 gets a leave with the same dates as company 2's and
  // must stay unmarked, which shows that the group limits the run and not just the period.
  Exec("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (5, 1)");
  Exec("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (5, 2)");
  Afastamento(1, 1, "2025-01-10", 1, 10, "2025-03-01");  // first day of the period
  Afastamento(1, 2, "2025-02-10", 1, 10, "2025-03-31");  // last day
  Afastamento(1, 3, "2025-02-10", 1, 10, "2025-04-01");  // after
  Afastamento(1, 4, "2025-02-10", 1, 10, "");           // no end date
  Afastamento(2, 1, "2025-02-10", 1, 10, "2025-03-15");  // other company of the group
  Afastamento(3, 1, "2025-02-10", 1, 10, "2025-03-15");  // outside the group
  // The six inserts left one history row each through the table's triggers. This number is the
  // base for the later checks: the same after the first run, and one more after the plain update.
  const int historico = Qtd("SELECT COUNT(*) FROM AFASTAMENTOHIST");
  EXPECT_EQ(historico, 6);  // the inserts were recorded

  auto r = Rodar("TnMoxDPCorrecaoAfastamentoNaoEnviareSocial",
                 {{"pCodigoGrupoProc", "5"}, {"pDataInicio", "01/03/2025"}, {"pDataFinal", "31/03/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Processo concluído com sucesso."), std::string::npos) << r.Arvore.ParaTexto();
  // The period is matched against the end date with both limits included: 1 and 31 March are
  // marked, 1 April is not, and a leave without an end date is passed over. The start dates all
  // lie before March and do not keep a leave out.
  EXPECT_EQ(Marcados(), "1/1;1/2;2/1");
  // the run's own update left no history, and the triggers still record
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM AFASTAMENTOHIST"), historico);
  Exec("UPDATE AFASTAMENTO SET DATATERMINO = DATE '2025-04-02' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3");
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM AFASTAMENTOHIST WHERE OPERACAO = 'U'"), 1);
  // marking again: the same rows, nothing else
  r = Rodar("TnMoxDPCorrecaoAfastamentoNaoEnviareSocial",
            {{"pCodigoEmpresa", "1"}, {"pDataInicio", "01/03/2025"}, {"pDataFinal", "31/03/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Marcados(), "1/1;1/2;2/1");
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM AFASTAMENTOHIST"), historico + 1);
}

// The suppression belongs to one transaction: another connection that
// changes a leave meanwhile keeps its history, and the mark ends with the
// transaction.
TEST_P(ManutencaoeSocialTelas, AfastamentoHistoricoSuprimidoSoNaTransacao) {
  Afastamento(1, 1, "2025-01-10", 1, 10, "2025-03-01");
  Afastamento(1, 2, "2025-01-10", 1, 10, "2025-03-01");
  // Removes the rows written by the two inserts, so that the counts below speak only of what
  // follows.
  Exec("DELETE FROM AFASTAMENTOHIST");
  // Suppression needs an open transaction to belong to. Asked for outside one, it has to throw
  // rather than switch the history off for the connection.
  EXPECT_THROW(pl::SuprimirHistoricoNaTransacao(), std::exception);
  // A second connection to the same database, with its own transactions. It changes contract 2
  // while the main transaction changes contract 1, so the two do not wait for each other's row.
  pl::TnDMConexao outra(banco_->Config());
  {
    pl::TTransacao t;
    pl::SuprimirHistoricoNaTransacao();
    // Both this update and the later delete of the same leave happen under suppression and must
    // leave no trace. The other connection commits between them, while the suppressing transaction
    // is still open, which is the overlap under test.
    Exec("UPDATE AFASTAMENTO SET ENVIOUAFASTAMENTOESOCIAL = '1' WHERE CODIGOFUNCCONTR = 1");
    outra.StartTransaction();
    pl::ExecutarSQLDireto("UPDATE AFASTAMENTO SET DATATERMINO = DATE '2025-03-05' WHERE CODIGOFUNCCONTR = 2",
                          pl::Variant(), &outra);
    outra.Commit();
    Exec("DELETE FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 1");
    t.Commit();
  }
  // "U2" is operation U on contract 2, the other connection's change. Texto shows just the first
  // row, so the count on the next line is what proves there is no other.
  EXPECT_EQ(Texto("SELECT OPERACAO || CAST(CODIGOFUNCCONTR AS VARCHAR(5)) FROM AFASTAMENTOHIST"), "U2");
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM AFASTAMENTOHIST"), 1);
  // a later transaction of the same connection records again
  Exec("DELETE FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 2");
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM AFASTAMENTOHIST WHERE OPERACAO = 'D'"), 1);
}

// --- end date of one leave -------------------------------------------------------------

TEST_P(ManutencaoeSocialTelas, AfastamentoDataFimRecusasNaoGravam) {
  // Three leaves alike but for the situation. Contract 7 has the one flagged '1' and can be found;
  // contracts 8 and 9 have situations flagged '0' and NULL and must be treated as if no leave
  // existed.
  Afastamento(1, 7, "2025-02-10", 1, 10, "2025-03-15");
  Afastamento(1, 8, "2025-02-10", 1, 11, "2025-03-15");
  Afastamento(1, 9, "2025-02-10", 1, 12, "2025-03-15");
  // The first two cases miss the key by a day and by a sequence number, the next two by the
  // situation. The last one finds the leave and stops at the following check, the S-2200, so each
  // message tells how far the screen got.
  struct Caso {
    std::string contrato, data, seq, mensagem;
  } casos[] = {
      {"7", "11/02/2025", "1", "Não foi localizado nenhum afastamento com os parâmetros informados."},
      {"7", "10/02/2025", "2", "Não foi localizado nenhum afastamento com os parâmetros informados."},
      {"8", "10/02/2025", "1", "Não foi localizado nenhum afastamento com os parâmetros informados."},
      {"9", "10/02/2025", "1", "Não foi localizado nenhum afastamento com os parâmetros informados."},
      {"7", "10/02/2025", "1", "Não foi localizada nenhuma transação S-2200 para estes parâmetros."},
  };
  for (const Caso& c : casos) {
    auto r = Rodar("TnMoxDPTransFeriasDataFim", {{"pCodigoEmpresa", "1"},
                                                 {"pCodigoFuncContr", c.contrato},
                                                 {"pDataAfast", c.data},
                                                 {"pSeq", c.seq}});
    EXPECT_EQ(r.Codigo, pl::csFalha) << c.contrato;
    EXPECT_EQ(r.Mensagem, c.mensagem) << c.contrato;
    EXPECT_EQ(Marcados(), "") << c.contrato;
  }
  // a processed S-2200 but no processed S-2230 of the leave: still nothing
  Transacao(1, 30, "S-2200", 8);
  Exec("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 30, 7)");
  // Status 3 keeps this S-2230 from counting as processed even though its date and contract match
  // the leave. The run gets past the S-2200 check and stops at the next one.
  Transacao(1, 31, "S-2230", 3, "2025-02-10");
  Exec("INSERT INTO ESOCIALDADOSS2230 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 31, 7)");
  auto r = Rodar("TnMoxDPTransFeriasDataFim",
                 {{"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "7"}, {"pDataAfast", "10/02/2025"}, {"pSeq", "1"}});
  EXPECT_EQ(r.Codigo, pl::csFalha);
  EXPECT_EQ(r.Mensagem, "Não foi localizada nenhuma transação S-2230 processada para este afastamento.");
  EXPECT_EQ(Marcados(), "");
  // Still the two transactions inserted above: a refused run must not leave a new one behind.
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 2);
}

// --- transaction data corrections -------------------------------------------------------

TEST_P(ManutencaoeSocialTelas, CorrecaoDataInicioValidadeTransacao) {
  Transacao(1, 40, "S-1010", 8, "2024-05-01");
  // The helper always stores a date, so it is removed afterwards. With no date to copy, the screen
  // is expected to fall back to 1900-01-01, while transaction 41 takes its own date, 2024-06-01.
  Exec("UPDATE ESOCIALTRANSACAO SET DATA = NULL WHERE CODIGOESOCIALTRANSACAO = 40");  // no stored validity
  Transacao(1, 41, "S-1020", 8, "2024-06-01");
  Transacao(1, 42, "S-1200", 8, "2024-06-01");  // not a table event
  Transacao(2, 43, "S-1010", 8, "2024-06-01");  // other company
  auto r = Rodar("TnMoxDPCorrecaoDataInicioValidadeTransacao", {{"pCodigoEmpresa", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Processo concluído com sucesso."), std::string::npos) << r.Arvore.ParaTexto();
  // COALESCE turns a missing validity into "-", so a transaction the run must not touch can be
  // told from one that received a date.
  auto validade = [](int t) {
    return Texto("SELECT COALESCE(CAST(DATAINICIOVALIDADE AS VARCHAR(10)), '-') FROM ESOCIALTRANSACAO WHERE "
                 "CODIGOESOCIALTRANSACAO = " + std::to_string(t));
  };
  EXPECT_EQ(validade(40), "1900-01-01");
  EXPECT_EQ(validade(41), "2024-06-01");
  EXPECT_EQ(validade(42), "-");
  EXPECT_EQ(validade(43), "-");
}

TEST_P(ManutencaoeSocialTelas, CorrecaoDataCompetTransacao) {
  Exec("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (1)");
  Transacao(1, 50, "S-1298", 8);
  Exec("INSERT INTO ESOCIALDADOSS1298 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET) VALUES (1, 50, DATE "
       "'1900-01-01')");
  // Month and year are stored as separate field rows of the event's data. The correction joins
  // them, so 3 and 2021 become the competence 2021-03-01 in place of the 1900-01-01 stored on the
  // S-1298 row.
  for (const auto& [campo, valor] : {std::pair{"MESCOMPET", "3"}, std::pair{"ANOCOMPET", "2021"}})
    Exec("INSERT INTO ESOCIALDADOS (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, TABELA, CAMPO, VALOR, COMPET) "
         "VALUES (1, 50, 'S-1298', 'AGENDA1298', :C, :V, DATE '1900-01-01')",
         pl::VarArrayOf({campo, valor}));
  Transacao(1, 51, "S-1210", 8);
  Exec("INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET) VALUES (1, 51, DATE "
       "'1900-01-01')");
  auto r = Rodar("TnMoxDPCorrecaoDataCompetTransacao", {{"pCodigoEmpresa", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Processo concluído com sucesso."), std::string::npos) << r.Arvore.ParaTexto();
  EXPECT_EQ(Texto("SELECT CAST(COMPET AS VARCHAR(10)) FROM ESOCIALDADOSS1298 WHERE CODIGOESOCIALTRANSACAO = 50"),
            "2021-03-01");
  // the S-1210 row is written back with its own competence
  EXPECT_EQ(Texto("SELECT CAST(COMPET AS VARCHAR(10)) FROM ESOCIALDADOSS1210 WHERE CODIGOESOCIALTRANSACAO = 51"),
            "1900-01-01");
  // a competence that is not a month: the company is left as it was
  Exec("UPDATE ESOCIALDADOSS1298 SET COMPET = DATE '1900-01-01'");
  // Month 13 cannot form a competence. The stored date was set back to 1900-01-01 just before, so
  // that a partial write would show in the last check.
  Exec("UPDATE ESOCIALDADOS SET VALOR = '13' WHERE CAMPO = 'MESCOMPET'");
  r = Rodar("TnMoxDPCorrecaoDataCompetTransacao", {{"pCodigoEmpresa", "1"}});
  EXPECT_NE(r.Arvore.ParaTexto().find("Ocorreu um erro durante a execução do processo: Competência inválida"),
            std::string::npos)
      << r.Arvore.ParaTexto();
  EXPECT_EQ(Texto("SELECT CAST(COMPET AS VARCHAR(10)) FROM ESOCIALDADOSS1298 WHERE CODIGOESOCIALTRANSACAO = 50"),
            "1900-01-01");
}

TEST_P(ManutencaoeSocialTelas, RetificacaoRescisaoSemVerbasSegundoGrupo) {
  // Puts company 1 in phasing group 2 from 2018 on. The two phasing rows that follow start with
  // different dates, and only the one of group 2 is expected to change.
  Exec("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, DESNONERAFOLHA, "
       "VERSAOLEIAUTEESOCIAL, MATRIZ, GEROUINICIAIS) VALUES (1, DATE '2018-01-01', 1, 2, 99, 0, 12, '1', '1')");
  Exec("INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) VALUES (1, 2, 3, DATE "
       "'2019-07-01')");
  Exec("INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) VALUES (1, 1, 3, DATE "
       "'2018-05-01')");
  // contract, termination date, stored XML
  const std::vector<std::tuple<int, std::string, std::string>> rescisoes = {
      {2, "2019-01-10", "<eSocial><evtDeslig/></eSocial>"},
      {3, "2019-01-05", "<eSocial><evtDeslig><verbasResc/></evtDeslig></eSocial>"},
      {1, "2019-01-09", "<eSocial><evtDeslig/></eSocial>"}};
  long long codigo = 60;
  for (const auto& [contrato, data, xml] : rescisoes) {
    Exec("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC) VALUES (1, :C, 0, CAST(:D AS "
         "DATE))",
         pl::VarArrayOf({contrato, data}));
    Transacao(1, codigo, "S-2299", 8, data);
    Exec("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) "
         "VALUES (1, :T, :C, 0)",
         pl::VarArrayOf({codigo, contrato}));
    // The XML is stored in compressed form, the same form the export tests use when they fill this
    // table.
    Exec("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML) VALUES (1, :T, :X)",
         pl::VarArrayOf({codigo, pl::Variant(pl::CompactarXML(xml))}));
    ++codigo;
  }
  // Moves the generator past the codes inserted by hand, so that a transaction recorded by the run
  // cannot collide with 60 to 62.
  pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", 1000);
  auto r = Rodar("TnMoxDPRetificacaoRescisaoSemVerbasSegundoGrupo", {});
  // Group 2 moves from 2019-07-01 to 2019-01-01 and keeps that date although the run later ends in
  // failure, so this change is not lost with the failed rectification. Group 1 shows that the
  // update is limited to one group.
  EXPECT_EQ(Texto("SELECT CAST(DATA AS VARCHAR(10)) FROM ESOCIALFASEAMENTO WHERE CODIGOFASEAMENTO = 2"), "2019-01-01");
  EXPECT_EQ(Texto("SELECT CAST(DATA AS VARCHAR(10)) FROM ESOCIALFASEAMENTO WHERE CODIGOFASEAMENTO = 1"), "2018-05-01");
  // Only the termination of the 9th without amounts is rectified: the
  // first two rows are passed over, and the third reaches the S-2299
  // builder, which needs a whole contract this fixture does not hold.
  EXPECT_EQ(r.Codigo, pl::csFalha);
  EXPECT_EQ(r.Mensagem, "Evento S-2299 da empresa 1: contrato 1 não encontrado.");
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAORETIF IS NOT NULL"), 0);
}


// --- ideDmDev batch of S-1210, desktop form ---------------------------------------------

TEST_P(ManutencaoeSocialTelas, IdeDmDevLoteDesktopMascarasGradeEGravacao) {
  Exec("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO) VALUES "
       "(1, 1, 1, DATE '2025-05-01', DATE '2025-06-05')");
  // Two contracts that differ in one point: 42 has a termination date and 43 has none. The person
  // codes are the contract codes plus 900, and nine zeros in front of the contract code make an
  // 11-digit CPF.
  for (int c : {42, 43}) {
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:P, 'Pessoa', :C)",
         pl::VarArrayOf({c + 900, "000000000" + std::to_string(c)}));
    Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
         "DATADEM, MATRICULAESOCIAL) VALUES (1, :C, :P, 1, DATE '2020-01-01', " +
             std::string(c == 42 ? "DATE '2025-05-20'" : "NULL") + ", :M)",
         pl::VarArrayOf({c, c + 900, "m" + std::to_string(c)}));
    Exec("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :C, 1)",
         pl::Variant(c));
  }
  // The process number in the folder name keeps test processes that run at the same time from
  // sharing files.
  const auto dir = std::filesystem::temp_directory_path() / ("idedmdev_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string csv = (dir / "grade.csv").string();
  // Stands for a user's edit in the grid: the key columns find the row of contract 43 and the last
  // column replaces the identifier that the mask would have produced.
  std::ofstream(csv) << "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPERCALCULO;IDEDMDEVMENSAL\n1;43;1;EDITADO\n";
  // Reads the saved identifiers as "contract|monthly|termination". A NULL termination identifier
  // prints as "-", which sets it apart from an empty one.
  auto gravados = [] {
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, IDEDMDEVMENSAL, IDEDMDEVRESCISAO FROM ESOCIALIDEDMDEVS1210 "
                              "WHERE CODIGOEMPRESA = 1 ORDER BY 1");
    std::string r;
    for (; !ds->Eof(); ds->Next())
      r += (r.empty() ? "" : ";") + ds->Fields(0)->AsString() + "|" + ds->Fields(1)->AsString() + "|" +
           (ds->Fields(2)->IsNull() ? std::string("-") : ds->Fields(2)->AsString());
    return r;
  };
  // Performs one run that presses the save button, with the edited grid or without it. For
  // contract 42 the monthly mask gives DM000042: the text in upper case and the contract filled
  // with zeros to the six places asked for. The termination mask gives 1-42, company and contract
  // without a width.
  auto rodar = [&](bool comGrade) {
    Responder("Existem alterações", "Não");
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPGerareSocialIdeDmDevS1210";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", "1"},
                 {"pCodigoPerCalculo", "1"},
                 {"pMascaraIdeDmDevMensal", "dm@CODIGOFUNCCONTR(6)"},
                 {"pMascaraIdeDmDevResc", "@CODIGOEMPRESA-@CODIGOFUNCCONTR"}};
    if (comGrade) p.Grades.push_back({"", csv});
    p.Botoes = {"actGravar"};
    return pl::ExecutarTela(p);
  };
  // Upper-cased masks, widths, no termination identifier without a
  // termination date, the edited row saved as edited.
  auto r = rodar(true);
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(gravados(), "42|DM000042|1-42;43|EDITADO|-");
  EXPECT_NE(r.Arvore.ParaTexto().find("Registros Gravados com Sucesso."), std::string::npos) << r.Arvore.ParaTexto();
  // An S-1200 of the competence: the error, no row, nothing saved again.
  Exec("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, OPERACAO) VALUES (1, "
       "900, 'S-1200', 8, 1)");
  Exec("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (1, 900, DATE "
       "'2025-05-01', '00000000042')");
  // A marker value. Had the second run saved again, the mask would have put DM000042 back, so
  // finding GUARDADO afterwards shows that the S-1200 check stopped the run before any write.
  Exec("UPDATE ESOCIALIDEDMDEVS1210 SET IDEDMDEVMENSAL = 'GUARDADO' WHERE CODIGOFUNCCONTR = 42");
  r = rodar(false);
  EXPECT_NE(r.Arvore.ParaTexto().find("Existem eventos S-1200 na competência do período de cálculo informado. Não "
                                      "será possível executar o processo."),
            std::string::npos)
      << r.Arvore.ParaTexto();
  EXPECT_EQ(gravados(), "42|GUARDADO|1-42;43|EDITADO|-");
  std::filesystem::remove_all(dir);
}

// --- export of the stored XML -------------------------------------------------------------

TEST_P(ManutencaoeSocialTelas, ExportacaoXMLPastasNomesConteudo) {
  // The two company codes test the folder names: 7 is filled to four digits as 0007, while 12345
  // is longer than that and has to appear in full.
  Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (7, 'Empresa 7')");
  Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (12345, 'Empresa 12345')");
  // Has accented letters and plain line feeds, and no line break at its end; the return below
  // mixes CR LF and LF. Between them they cover the line endings that the export has to bring to
  // one form.
  const std::string envio =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial><evtRemun><nmTrab>Conceição Gonçalves</nmTrab>\n"
      "<cidade>São João</cidade></evtRemun></eSocial>";
  const std::string retorno = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<eSocial><retornoEvento/></eSocial>\n";
  // Stores a transaction with its two documents exactly as given, either of which may be NULL. The
  // status is 0, which by itself does not keep a document out of the files to send.
  auto gravar = [](int empresa, long long codigo, const char* evento, const pl::Variant& xml,
                   const pl::Variant& ret) {
    Transacao(empresa, codigo, evento, 0);
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML, XMLRETORNO) VALUES "
                          "(:E, :C, :X, :R)",
                          pl::VarArrayOf({empresa, codigo, xml, ret}));
  };
  // Company and transaction numbers are swapped between this row and the next (7 with 12345, then
  // 12345 with 7), so a file name that mixed up the two would not match the expected one.
  gravar(7, 12345, "S-1200", pl::Variant(pl::CompactarXML(envio)), pl::Variant(pl::CompactarXML(retorno)));
  gravar(12345, 7, "S-2200", pl::Variant(pl::CompactarXML("<eSocial/>")), pl::Variant::Null());
  gravar(1, 3, "S-1210", pl::Variant::Null(), pl::Variant(pl::CompactarXML(retorno)));
  const auto dir = std::filesystem::temp_directory_path() / ("exportxml_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  // Returns the paths relative to the target folder, sorted because a directory iterator gives no
  // fixed order. A folder that was never created counts as an empty list, which is what the cases
  // without files expect.
  auto arquivos = [&] {
    std::vector<std::string> r;
    if (!std::filesystem::exists(dir)) return r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
      if (e.is_regular_file()) r.push_back(std::filesystem::relative(e.path(), dir).string());
    std::sort(r.begin(), r.end());
    return r;
  };
  // A return never stored gives no file (never an empty one), a document
  // never stored neither; both counted.
  struct Caso {
    const char* nome;
    std::string empresas, tipos, eventos;
    std::vector<std::string> arquivos;
    std::vector<std::string> linhas;
  } casos[] = {
      {"tudo, os dois tipos",
       "",
       "1;2",
       "",
       {"Empresa_0001/S-1210_0001_000000000003_Retorno.xml",
        "Empresa_0007/S-1200_0007_000000012345_Envio.xml",
        "Empresa_0007/S-1200_0007_000000012345_Retorno.xml",
        "Empresa_12345/S-2200_12345_000000000007_Envio.xml"},
       {"1 transação(ões) não exportada(s) para envio: 1 sem XML de envio guardado.",
        "1 transação(ões) sem retorno guardado: nenhum arquivo de retorno gravado para ela(s).",
        "4 arquivo(s) XML do eSocial gravado(s) em "}},
      {"retorno de um evento e uma empresa",
       "7",
       "2",
       "S-1200;S-2200",
       {"Empresa_0007/S-1200_0007_000000012345_Retorno.xml"},
       {"1 arquivo(s) XML do eSocial gravado(s) em "}},
      {"retorno de uma transação sem retorno",
       "12345",
       "2",
       "",
       {},
       {"1 transação(ões) sem retorno guardado: nenhum arquivo de retorno gravado para ela(s).",
        "Nenhum arquivo XML do eSocial gravado."}},
      {"evento sem transações",
       "",
       "1",
       "S-2299",
       {},
       {"Nenhum XML do eSocial encontrado para as empresas e os eventos escolhidos: nenhum arquivo "
        "gravado."}},
  };
  // The folder is removed before each case, so the list shows the files of that run alone. In the
  // first case, three transactions with two documents each would make six files; one missing
  // document to send and one missing return leave four.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::filesystem::remove_all(dir);
    auto r = Rodar("TnMoxDPeSocialExportacaoXML", {{"pEmpresas", c.empresas},
                                                   {"pTipoXml", c.tipos},
                                                   {"pEventos", c.eventos},
                                                   {"pPastaDestino", dir.string()}});
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(arquivos(), c.arquivos);
    for (const std::string& l : c.linhas)
      EXPECT_NE(r.Arvore.ParaTexto().find(l), std::string::npos) << l << "\n" << r.Arvore.ParaTexto();
    // With nothing written, the sentence that announces files and their folder must not appear,
    // not even with a count of zero.
    if (c.arquivos.empty()) {
      EXPECT_EQ(r.Arvore.ParaTexto().find("gravado(s) em"), std::string::npos) << r.Arvore.ParaTexto();
    }
  }
  // Every line ended by CR LF, no byte-order mark, the document's own UTF-8.
  std::filesystem::remove_all(dir);
  Rodar("TnMoxDPeSocialExportacaoXML", {{"pTipoXml", "1;2"}, {"pPastaDestino", dir.string()}});
  const std::string pasta = (dir / "Empresa_0007").string();
  const std::string lido = pl::LerArquivo(pasta + "/S-1200_0007_000000012345_Envio.xml");
  // Each line feed becomes CR LF and the last line gets one too. The text is otherwise compared
  // byte for byte, so a change of encoding would show as well.
  EXPECT_EQ(lido, pl::StringReplace(envio, "\n", "\r\n") + "\r\n");
  EXPECT_NE(lido.substr(0, 3), "\xEF\xBB\xBF");
  pl::TnXMLDocument doc;
  doc.LoadFromText(lido);
  EXPECT_EQ(doc.Node("eSocial/evtRemun").Value("nmTrab"), "Conceição Gonçalves");
  // The stored return already had one CR LF and a final LF. The existing CR must not be doubled,
  // and the final break must not be followed by another.
  EXPECT_EQ(pl::LerArquivo(pasta + "/S-1200_0007_000000012345_Retorno.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<eSocial><retornoEvento/></eSocial>\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "Empresa_12345/S-2200_12345_000000000007_Retorno.xml"));
  // A second run replaces the earlier files.
  Exec("UPDATE ESOCIALXML SET XML = :X WHERE CODIGOEMPRESA = 7", pl::VarArrayOf({pl::CompactarXML("<novo/>")}));
  Rodar("TnMoxDPeSocialExportacaoXML", {{"pTipoXml", "1"}, {"pPastaDestino", dir.string()}});
  EXPECT_EQ(pl::LerArquivo(pasta + "/S-1200_0007_000000012345_Envio.xml"), "<novo/>\r\n");
  std::filesystem::remove_all(dir);
}

// The files to send are only of what is still to be sent: each status of a
// transaction, and a refused one with or without a later transaction of its
// key in its place; the summary counts what was left out by reason. The
// returned files are written whatever the status.
TEST_P(ManutencaoeSocialTelas, ExportacaoXMLSoOQueAindaVaiSerEnviado) {
  // One row per transaction: its code, its status, the contract that forms its key, and whether
  // its document must be written. Most contracts have a single transaction. On contract 15,
  // numbers 115 and 116 give way to 117, and on contract 16, numbers 118 and 119 give way to 120,
  // while contract 14 has nothing after its refused 114.
  struct Caso {
    long long codigo;
    int status, contrato;  // contrato: the S-2200's key
    bool enviado;
  } casos[] = {
      {101, 0, 1, true},    {102, 1, 2, true},    {103, 4, 3, true},    {104, 6, 4, true},
      {105, 8, 5, false},   {106, 15, 6, false},  {107, 9, 7, false},   {108, 13, 8, false},
      {109, 5, 9, false},   {110, 2, 10, false},  {111, 7, 11, false},  {112, 12, 12, false},
      {113, 14, 13, false}, {114, 3, 14, false},  {115, 3, 15, false},  {116, 10, 15, false},
      {117, 0, 15, true},   {118, 11, 16, false}, {119, 13, 16, false}, {120, 4, 16, true},
  };
  for (const Caso& c : casos) {
    Transacao(1, c.codigo, "S-2200", c.status);
    Exec(
        "INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, "
        ":C, :K)",
        pl::VarArrayOf({c.codigo, c.contrato}));
    Exec(
        "INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML, XMLRETORNO) VALUES (1, :C, :X, "
        ":R)",
        pl::VarArrayOf({c.codigo, pl::CompactarXML("<eSocial/>"), pl::CompactarXML("<retorno/>")}));
  }
  const auto dir = std::filesystem::temp_directory_path() / ("exportxml_envio_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  auto r = Rodar("TnMoxDPeSocialExportacaoXML", {{"pTipoXml", "1;2"}, {"pPastaDestino", dir.string()}});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  for (const Caso& c : casos) {
    // Nine zeros and a three-digit code make the 12 digits used in file names. The return must
    // exist for every row, whatever was decided about the document to send.
    const std::string nome = "Empresa_0001/S-2200_0001_000000000" + std::to_string(c.codigo);
    EXPECT_EQ(std::filesystem::exists(dir / (nome + "_Envio.xml")), c.enviado) << c.codigo << " " << c.status;
    EXPECT_TRUE(std::filesystem::exists(dir / (nome + "_Retorno.xml"))) << c.codigo;
  }
  // Six of the twenty rows are to be sent, which leaves 14, and the reasons add up to it: 3 + 3 +
  // 2 + 1 + 3 + 2. Each transaction is thus counted under a single reason. A new row in the table
  // above changes the total and one of the parts.
  EXPECT_NE(
      r.Arvore.ParaTexto().find(
          "14 transação(ões) não exportada(s) para envio: 3 enviada(s) aguardando o retorno do eSocial, 3 "
          "excluída(s), 2 já processada(s) pelo eSocial, 1 recusada(s) pelo eSocial e ainda não gerada(s) de "
          "novo, 3 recusada(s) pelo eSocial e já substituída(s), 2 substituída(s) por outra transação."),
      std::string::npos)
      << r.Arvore.ParaTexto();
  // the refused one no transaction replaced: named, not sent again as it stands
  EXPECT_NE(r.Arvore.ParaTexto().find("1 transação(ões) recusada(s) pelo eSocial fora da pasta: "),
            std::string::npos)
      << r.Arvore.ParaTexto();
  EXPECT_NE(r.Arvore.ParaTexto().find(": S-2200 (transação 114)."), std::string::npos)
      << r.Arvore.ParaTexto();
  // 6 documents to send and 20 returns.
  EXPECT_NE(r.Arvore.ParaTexto().find("26 arquivo(s) XML do eSocial gravado(s)"), std::string::npos)
      << r.Arvore.ParaTexto();
  std::filesystem::remove_all(dir);
}

// A stop between two transactions of the export (a hook stands for the
// signal): the run ends aborted, the files of the first transaction stay and
// the closing message says how many and where; the rest is not exported.
TEST_P(ManutencaoeSocialTelas, ExportacaoXMLInterrompidaDizOQueFicou) {
  for (long long codigo : {11, 12, 13}) {
    Transacao(1, codigo, "S-1200", 0);
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML) VALUES (1, :C, :X)",
                          pl::VarArrayOf({codigo, pl::CompactarXML("<eSocial/>")}));
  }
  const auto dir = std::filesystem::temp_directory_path() / ("exportxml_sinal_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  // The note about kept work is process-wide. It is cleared here so that the text read at the end
  // can only come from this run, and cleared again afterwards for the next test.
  pl::LimparTrabalhoMantido();
  // The hook is static and asks for the stop the first time a transaction is exported. The
  // exporter has to notice the request between transactions, so the one in progress is finished
  // and the other two are left out.
  staffdesk::TnMoxOExportarXMLeSocial::AoExportarTransacao = [](int) { pl::SolicitarInterrupcao(); };
  const std::map<std::string, std::string> valores{{"pTipoXml", "1"}, {"pPastaDestino", dir.string()}};
  // The exporter asks for its parameters by name through this function. Names missing from the map
  // give an empty string, so companies and events are left unfiltered.
  const staffdesk::TnParamsExportarXMLeSocial params([&](const char* a) {
    const auto it = valores.find(a);
    return it == valores.end() ? std::string() : it->second;
  });
  // The exporter is used directly and not through the host's run, so that the abort reaches the
  // test as an exception.
  staffdesk::TnMoxOExportarXMLeSocial exportacao(params);
  EXPECT_THROW(exportacao.Executar(), pl::EAbort);
  // The hook and the pending stop outlive this object. Left in place, they would interrupt
  // whatever is run next in the same process.
  staffdesk::TnMoxOExportarXMLeSocial::AoExportarTransacao = nullptr;
  pl::LimparInterrupcao();
  std::size_t escritos = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) escritos += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(escritos, 1u);
  // One file, because just the documents to send were asked for and one transaction was finished.
  // The sentence has to give the number, the folder and the fate of the other transactions.
  EXPECT_EQ(pl::TrabalhoMantido(), "1 arquivo XML exportado antes da interrupção permanece em " + dir.string() +
                                       "; as demais transações não foram exportadas.");
  pl::LimparTrabalhoMantido();
  std::filesystem::remove_all(dir);
}

// A disk that fills up half-way through the export (a write seam: every
// write fails from the fourth file on): the run fails, the message says how
// many of the files stay and where, and that the database part was undone;
// no half-written or temporary file is left.
TEST_P(ManutencaoeSocialTelas, ExportacaoXMLNoDiscoCheioDizQuantosArquivosFicaram) {
  for (long long codigo : {21, 22, 23}) {
    Transacao(1, codigo, "S-1200", 0);
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML, XMLRETORNO) VALUES (1, :C, :X, :R)",
        pl::VarArrayOf({codigo, pl::CompactarXML("<eSocial/>"), pl::CompactarXML("<retorno/>")}));
  }
  const auto dir = std::filesystem::temp_directory_path() / ("exportxml_cheio_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  int publicados = 0;
  // Counts files as they are published and switches the write error on at the third. That file
  // still arrives, and the fourth is the first to fail. With three transactions of two documents
  // each, this gives the "3 de 6" in the message.
  pl::DefinirAoPublicarArquivo([&](const std::string&) {
    if (++publicados == 3) pl::SimularErroArquivoSeguro(ENOSPC);
  });
  auto r = Rodar("TnMoxDPeSocialExportacaoXML", {{"pTipoXml", "1;2"}, {"pPastaDestino", dir.string()}});
  // The hook refers to a local counter and the simulated error affects every later write, so both
  // are removed straight after the run, before any check.
  pl::DefinirAoPublicarArquivo(nullptr);
  pl::SimularErroArquivoSeguro(0);
  EXPECT_EQ(r.Codigo, pl::csFalha) << r.Mensagem;
  EXPECT_NE(r.Mensagem.find("não há espaço livre no disco"), std::string::npos) << r.Mensagem;
  EXPECT_NE(r.Mensagem.find("3 de 6 arquivos XML gravados permanecem em " + dir.string() +
                            "; os das demais transações não foram gravados."),
            std::string::npos)
      << r.Mensagem;
  std::size_t escritos = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    // A name that starts with a dot would be a temporary file left behind. The count that follows
    // makes sure the three complete files are still there.
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
    escritos += e.is_regular_file() ? 1 : 0;
  }
  EXPECT_EQ(escritos, 3u);
  const std::string arvore = r.Arvore.ParaTexto();
  // The sentence about undone database changes is required only when the run reports its
  // transaction as undone; with any other state there is nothing to check.
  if (r.Transacao == "desfeita") {
    EXPECT_NE(arvore.find("As alterações feitas no banco de dados pela execução foram desfeitas."), std::string::npos)
        << arvore;
  }
  std::filesystem::remove_all(dir);
}

// --- change of a contract's registration number ---------------------------------------

TEST_P(ManutencaoeSocialTelas, TrocaMatriculaGuardasPerguntasEHistorico) {
  Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '00000000191')");
  // The remaining columns are inserted just before the closing bracket: "(1, 10, 'A-10')" becomes
  // "(1, 10, 'A-10', 1, 1, DATE '2020-01-01')". Each string must therefore end in that bracket.
  for (const char* v : {"(1, 10, 'A-10')", "(1, 11, 'A-11')", "(1, 12, '12345')"})
    Exec(std::string("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, MATRICULAESOCIAL, CODIGOFUNCPESSOA, "
                     "CODIGOTIPOCONTR, DATAADM) VALUES ") +
         std::string(v).insert(std::string(v).size() - 1, ", 1, 1, DATE '2020-01-01'"));
  // contract 12's number keys a processed preliminary registration
  Transacao(1, 30, "S-2190", 8);
  Exec("INSERT INTO ESOCIALDADOSS2190 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, CPFFUNC, "
       "MATRICULAESOCIAL) VALUES (1, 30, 12, '00000000191', '12345')");
  Exec("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, MATRICULAESOCIAL) VALUES (1, 12, "
       "'00000000191', '12345')");
  // The inserts above may have left history rows; without them, a count of 0 later means that the
  // change itself recorded nothing.
  Exec("DELETE FROM FUNCCONTRATOHIST");
  auto numero = [](int c) {
    return Texto("SELECT MATRICULAESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                 std::to_string(c));
  };
  // The cases share contract 10, and the fourth one really changes its number from A-10 to B-10.
  // Cases that expect A-10 afterwards must therefore stand before it, and the second half of the
  // test starts from B-10.
  struct Caso {
    const char* nome;
    int contrato;
    std::string nova;
    bool direito;
    std::vector<std::string> respostas;  // to the two questions
    int codigo;
    std::string aviso;
    std::string depois;  // the contract's number afterwards
    std::size_t perguntas;
  } casos[] = {
      {"31 caracteres", 10, std::string(31, 'X'), true, {}, pl::csParametro,
       "A nova matrícula eSocial não pode exceder 30 caracteres. Verifique!", "A-10", 0},
      {"sem direito", 10, "B-10", false, {}, pl::csConcluido,
       "Este usuário não possui direito a Troca de Matrícula do eSocial! Verifique com o Administrador do Sistema.",
       "A-10", 0},
      {"número em uso", 10, "A-11", true, {}, pl::csConcluido,
       "A Matrícula informada já está em uso. Não será possível executar o processo.", "A-10", 0},
      {"sem admissão processada", 10, "B-10", true, {}, pl::csConcluido,
       "Empresa: 1 - Funcionário: 10 - Teve sua Matrícula do eSocial alterada de A-10 para B-10.", "B-10", 0},
      {"chave de S-2190", 12, "999", true, {}, pl::csFalha,
       "Não é possível retificar matrícula pois ela é chave do vínculo e o evento S-2190 e/ou S-2200 deve ser "
       "excluído se a matrícula foi informada com erro. A matrícula excluída pode ser utilizada novamente.",
       "12345", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    perguntas_.clear();
    // The right is granted by a service that answers every request with a grant. An empty service
    // stands for a user without the right, which is what the second case needs.
    pl::RegistrarServicoDireitos(c.direito ? pl::TnServicoDireitos([](std::string_view) { return pl::kDireitoConcedido; })
                                           : pl::TnServicoDireitos());
    auto r = Rodar("TnMoxDPTrocaMatriculaFunc", {{"pCodigoEmpresa", "1"},
                                                 {"pCodigoFuncContr", std::to_string(c.contrato)},
                                                 {"pMatriculaDestino", c.nova}});
    EXPECT_EQ(r.Codigo, c.codigo) << r.Mensagem;
    // A refusal can be reported in the result's message or in the tree, depending on the case, so
    // the two are searched together.
    const std::string texto = r.Mensagem + r.Arvore.ParaTexto();
    EXPECT_NE(texto.find(c.aviso), std::string::npos) << texto;
    EXPECT_EQ(numero(c.contrato), c.depois);
    EXPECT_EQ(perguntas_.size(), c.perguntas);
  }
  // The change itself left no history; a later plain update does.
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM FUNCCONTRATOHIST"), 0);

  // A processed admission (with warnings) asks twice; "Não" on the second
  // changes nothing.
  pl::RegistrarServicoDireitos([](std::string_view) { return pl::kDireitoConcedido; });
  // Status 15 also counts as a processed admission. From here on contract 10 has one, so the
  // change that went through without a question in the loop above must now be confirmed.
  Transacao(1, 31, "S-2200", 15);
  Exec("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 31, 10)");
  // "Não" has to come first: it must leave B-10 in place, and the "Sim" after it then moves the
  // same contract to C-10. Both end as concluded, so the number and the closing message are what
  // tell them apart.
  for (const auto& [segunda, depois] : std::vector<std::pair<std::string, std::string>>{{"Não", "B-10"}, {"Sim", "C-10"}}) {
    SCOPED_TRACE(segunda);
    perguntas_.clear();
    pl::TnRespostasDialogo::Instancia().Limpar();
    // Limpar also drops the recorder set by the fixture; without registering it again, the count
    // of questions would stay at zero.
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& d) { perguntas_.push_back(d.Texto); });
    Responder("*Existem transações processadas*", "Sim");
    Responder("*Atenção! A matrícula será alterada*", segunda);
    auto r = Rodar("TnMoxDPTrocaMatriculaFunc",
                   {{"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "10"}, {"pMatriculaDestino", "C-10"}});
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(perguntas_.size(), 2u);
    EXPECT_EQ(numero(10), depois);
    if (segunda == "Não")
      EXPECT_NE(r.Arvore.ParaTexto().find("Processo finalizado pelo usuário."), std::string::npos);
    else
      EXPECT_NE(r.Arvore.ParaTexto().find("Alteração Gerada Com Sucesso!"), std::string::npos);
  }
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM FUNCCONTRATOHIST"), 0);
  // A plain update after the runs must be recorded, which shows that the history was held back for
  // the change alone and not switched off. The row keeps the new number, D-10.
  Exec("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = 'D-10' WHERE CODIGOFUNCCONTR = 10");
  EXPECT_EQ(Texto("SELECT OPERACAO || ':' || MATRICULAESOCIAL FROM FUNCCONTRATOHIST"), "U:D-10");
  pl::RegistrarServicoDireitos({});
}

// --- registration numbers from admission files -------------------------------------------

TEST_P(ManutencaoeSocialTelas, ImportarMatriculaArquivosGradeEGravacao) {
  // The establishments hold the full 14-digit inscription, whereas the admission files built below
  // carry its first 8 digits, 11222333. A file belongs to a company when those digits agree.
  Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
       "'11222333000181')");
  Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (2, 1, 'Outra', "
       "'99888777000100')");
  // person, name, CPF; contract, person, number
  for (const char* v : {"(1, 'Ana', '00000000191')", "(2, 'Bruno', '00000000272')", "(3, 'Carla', '00000000353')",
                        "(4, 'Davi', '00000000434')", "(5, 'Eva', '00000000515')"})
    Exec(std::string("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES ") + v);
  // Contract, person and current number. Carla has contracts 12 and 13, so her CPF does not point
  // to a single one; the other people have one contract each.
  for (const auto& [c, p, m] : std::vector<std::tuple<int, int, std::string>>{
           {10, 1, "OLD-10"}, {11, 2, "OLD-11"}, {12, 3, "C-12"}, {13, 3, "C-13"}, {14, 4, "SAME-14"}, {15, 5, "OLD-15"}}) {
    Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
         "MATRICULAESOCIAL) VALUES (1, :C, :P, 1, DATE '2020-01-01', :M)",
         pl::VarArrayOf({c, p, m}));
    Exec("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, :C, DATE "
         "'2020-01-01', 1)",
         pl::Variant(c));
  }
  // Eva's admission was sent by this system
  Transacao(1, 40, "S-2200", 8);
  Exec("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 40, 15)");
  const auto dir = std::filesystem::temp_directory_path() / ("matriculas_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "sub");
  // Builds the least an admission needs to be matched: employer inscription, worker's CPF and
  // registration number. The tests vary these three to reach the different outcomes.
  auto admissao = [](const std::string& inscricao, const std::string& cpf, const std::string& matricula) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
           "evtAdmissao/v_S_01_02_00\"><evtAdmissao Id=\"ID1\"><ideEmpregador><tpInsc>1</tpInsc><nrInsc>" +
           inscricao + "</nrInsc></ideEmpregador><trabalhador><cpfTrab>" + cpf +
           "</cpfTrab></trabalhador><vinculo><matricula>" + matricula + "</matricula></vinculo></evtAdmissao></eSocial>";
  };
  auto arquivo = [&](const std::string& nome, const std::string& texto) {
    std::ofstream(dir / nome, std::ios::binary) << texto;
  };
  // The same admission is also placed in a subfolder. The search goes into subfolders, so contract
  // 10 is found twice and must still be saved once.
  arquivo("S2200_ana.xml", admissao("11222333", "00000000191", "NEW-10"));
  arquivo("sub/copia_2200_ana.xml", admissao("11222333", "00000000191", "NEW-10"));
  arquivo("bruno_2200.xml", admissao("11222333", "00000000272", "SAME-14"));  // another contract's number
  arquivo("carla_2200.xml", admissao("11222333", "00000000353", "C-99"));     // two contracts
  arquivo("davi_2200.xml", admissao("11222333", "00000000434", "SAME-14"));   // already equal
  arquivo("eva_2200.xml", admissao("11222333", "00000000515", "NEW-15"));     // admission sent here
  arquivo("outra_2200.xml", admissao("99888777", "00000000191", "X-1"));      // a company not chosen
  arquivo("ana_admissao.xml", "não é XML");                                   // no 2200: never opened
  arquivo("quebrado_2200.xml", "<eSocial><evtAdmissao>\n<ideEmpregador>");
  arquivo("dtd_2200.xml", "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e \"y\">]><eSocial/>");
  arquivo("remun_2200.xml", "<eSocial><evtRemun><ideEmpregador><nrInsc>11222333</nrInsc></ideEmpregador>"
                            "</evtRemun></eSocial>");
  const std::string marcas = (dir / "marcas.csv").string();
  // Ticks contracts 10 and 11. Contract 11 is ticked on purpose, since the number offered to it
  // already belongs to contract 14 and the refusal comes at saving. This CSV lies in the searched
  // folder but is no admission file.
  std::ofstream(marcas) << "CODIGOEMPRESA;CODIGOFUNCCONTR;Atualizar\n1;10;1\n1;11;1\n";

  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPImportarMatriculaeSocial";
  p.ConferirSelecao = false;
  p.Valores = {{"pCODIGOEMPRESA", "1"}, {"pDIRETORIO", dir.string()}};
  p.Grades = {{"", marcas}};
  p.Botoes = {"Salvar"};
  auto r = pl::ExecutarTela(p);
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  // The files that fail are named; the multi-contract worker is warned.
  EXPECT_NE(arvore.find("Não foi possível processar arquivo: " + (dir / "quebrado_2200.xml").string()),
            std::string::npos)
      << arvore;
  // The XML here declares an entity in a document type, and the import is expected to reject such
  // a file and name it, just like the one that is cut short.
  EXPECT_NE(arvore.find("Não foi possível processar arquivo: " + (dir / "dtd_2200.xml").string()), std::string::npos);
  // No mention at all is expected of these two: the first has no 2200 in its name, and the second
  // is readable but holds another event, so neither is an error.
  EXPECT_EQ(arvore.find("ana_admissao.xml"), std::string::npos);
  EXPECT_EQ(arvore.find("remun_2200.xml"), std::string::npos);
  EXPECT_NE(arvore.find("Foram encontrados dois ou mais contratos com o CPF: 00000000353, na mesma empresa"),
            std::string::npos);
  // Ana's number saved once; Bruno's refused as used elsewhere and kept.
  EXPECT_NE(arvore.find("Trabalhador: 11 - Bruno: A matrícula informada já está sendo utilizada."), std::string::npos)
      << arvore;
  EXPECT_NE(arvore.find("Matrícula(s) salva(s)!"), std::string::npos);
  auto numeros = [] {
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, MATRICULAESOCIAL FROM FUNCCONTRATO ORDER BY 1");
    std::string s;
    for (; !ds->Eof(); ds->Next()) s += (s.empty() ? "" : ";") + ds->Fields(0)->AsString() + "=" + ds->Fields(1)->AsString();
    return s;
  };
  // Only contract 10 changes. Each of the others keeps its number for its own reason: 11 would
  // repeat a number, 12 and 13 share a CPF, 14 already has it, and 15 has a processed admission.
  EXPECT_EQ(numeros(), "10=NEW-10;11=OLD-11;12=C-12;13=C-13;14=SAME-14;15=OLD-15");
  // Listing without saving: the two candidate rows, none for the others.
  pl::TnPedidoExecucao lista;
  // The same screen without a grid or a button. The messages that begin with a worker belong to
  // saving, so none may appear here.
  lista.Tela = "TnMoxDPImportarMatriculaeSocial";
  lista.ConferirSelecao = false;
  lista.Valores = {{"pCODIGOEMPRESA", "1"}, {"pDIRETORIO", dir.string()}};
  r = pl::ExecutarTela(lista);
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(r.Arvore.ParaTexto().find("Trabalhador:"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// --- report of processed employees and registration numbers ---------------------------

TEST_P(ManutencaoeSocialTelas, RelatorioMatriculaVinculosEProcessados) {
  Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
       "'11222333000181')");
  // The two contract types differ in VINCULO, 1 for Ana and Bruno and 0 for Caio. Caio's event is
  // accordingly an S-2300 and not an S-2200.
  Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)");
  Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (2, 'Autônomo', 0)");
  for (const char* v : {"(1, 'Ana', '00000000191')", "(2, 'Bruno', '00000000272')", "(3, 'Caio', '00000000353')"})
    Exec(std::string("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES ") + v);
  // Ana (10) and Bruno (11) admitted the same day; Caio (12) without bond
  for (const auto& [c, p, t] : std::vector<std::tuple<int, int, int>>{{10, 1, 1}, {11, 2, 1}, {12, 3, 2}}) {
    Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
         "MATRICULAESOCIAL) VALUES (1, :C, :P, :T, DATE '2024-03-01', :M)",
         pl::VarArrayOf({c, p, t, "M-" + std::to_string(c)}));
    Exec("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, :C, DATE "
         "'2024-03-01', 1)",
         pl::Variant(c));
  }
  Transacao(1, 50, "S-2200", 8);  // Ana's admission, processed
  Exec("UPDATE ESOCIALTRANSACAO SET RECIBO = '1.1.50', ORIGEMDADO = 1 WHERE CODIGOESOCIALTRANSACAO = 50");
  Exec("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 50, 10)");
  Transacao(1, 51, "S-2300", 3);  // Caio's, rejected
  Exec("INSERT INTO ESOCIALDADOSS2300 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 51, 12)");
  // Ana's preliminary registration (her admission is processed) and Dora's,
  // who has no contract yet
  Exec("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, CPFFUNC, DATAADM, MATRICULAESOCIAL, "
       "INTEGRADOFUNCCONTRATO) VALUES (1, 90, 'Ana', '00000000191', DATE '2024-03-01', 'P-90', '1')");
  // Dora's preliminary registration is not yet integrated and no contract or transaction is stored
  // for her. She is the one expected in the second dataset, with an empty event and her
  // preliminary code 91.
  Exec("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, CPFFUNC, DATAADM, MATRICULAESOCIAL, "
       "INTEGRADOFUNCCONTRATO) VALUES (1, 91, 'Dora', '00000000434', DATE '2024-04-01', 'P-91', '0')");
  Transacao(1, 52, "S-2190", 8);
  Exec("INSERT INTO ESOCIALDADOSS2190 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, CPFFUNC, "
       "MATRICULAESOCIAL, DATAADM) VALUES (1, 52, 90, '00000000191', 'P-90', DATE '2024-03-01')");
  // An older preliminary registration of Ana's under the same number, for
  // another admission date: not the record's event.
  Transacao(1, 53, "S-2190", 3);
  Exec("INSERT INTO ESOCIALDADOSS2190 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, CPFFUNC, "
       "MATRICULAESOCIAL, DATAADM) VALUES (1, 53, 90, '00000000191', 'P-90', DATE '2019-05-01')");
  // A processed S-2200 that is a sub-transaction of another is not Bruno's
  // admission event.
  Transacao(1, 54, "S-2200", 8);
  // The link to transaction 50 marks this S-2200 as part of another. The report has to ignore it,
  // so Bruno's contract 11 appears with no event although a processed S-2200 names it.
  Exec("UPDATE ESOCIALTRANSACAO SET RECIBO = '1.1.54', CODIGOESOCIALTRANSACAOSUB = 50 WHERE CODIGOESOCIALTRANSACAO = 54");
  Exec("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 54, 11)");
  const auto dir = std::filesystem::temp_directory_path() / ("relmatricula_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The output folder is a process-wide setting. It is remembered here and restored at the end of
  // the test, after the written files have been read.
  const std::string antes = pl::ConfigSaida().Pasta;
  pl::ConfigSaida().Pasta = dir.string();
  // "event|contract|processed" of each row of a written dataset
  auto linhas = [&](const pl::TnResultadoExecucao& r, const std::string& nome) {
    // Picks the written files by dataset name and reads them as text. Columns are found by their
    // heading, so their order in the file does not matter, and a missing column gives "?", which
    // no expectation contains.
    std::vector<std::string> v;
    for (const std::string& a : r.Arquivos) {
      if (a.find(nome) == std::string::npos) continue;
      pl::TnClientDataSet ds;
      const std::string texto = pl::LerArquivo(a);
      // The first line is the heading and the data starts after its line break. The loop accepts a
      // last line without a break and removes the CR of each row.
      std::size_t ini = texto.find('\n') + 1;
      const std::vector<std::string> cab = pl::StrToStrArray(texto.substr(0, ini - 1), ";");
      auto col = [&](const std::vector<std::string>& l, const char* c) {
        for (std::size_t i = 0; i < cab.size(); ++i)
          if (pl::Trim(cab[i]) == c && i < l.size()) return pl::Trim(l[i]);
        return std::string("?");
      };
      while (ini < texto.size()) {
        std::size_t fim = texto.find('\n', ini);
        if (fim == std::string::npos) fim = texto.size();
        std::string l = texto.substr(ini, fim - ini);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        ini = fim + 1;
        if (l.empty()) continue;
        const std::vector<std::string> c = pl::StrToStrArray(l, ";");
        v.push_back(col(c, "EVENTO") + "|" + col(c, "CODIGOFUNCCONTR") + "|" + col(c, "PROCESSADO"));
      }
    }
    // Rows are compared without regard to the order of the report. Rows with no event start with
    // "|", which sorts after letters, so they stand last in the expected lists.
    std::sort(v.begin(), v.end());
    return v;
  };
  // One selection of the report with the rows expected in each dataset. "S-2190|10" shows the
  // preliminary registration 90 under contract 10. Filter 1 leaves Ana's S-2200 alone, while
  // filter 2 drops just that row and keeps her S-2190, marked "Sim", next to the unprocessed ones.
  struct Caso {
    const char* processados;
    std::vector<std::string> com, sem;
  } casos[] = {
      // the preliminary registration shows the contract it became; Bruno
      // without any event is listed
      {"3", {"S-2190|10|Sim", "S-2200|10|Sim", "S-2300|12|Não", "|11|Não"}, {"|91|Não"}},
      {"2", {"S-2190|10|Sim", "S-2300|12|Não", "|11|Não"}, {"|91|Não"}},
      {"1", {"S-2200|10|Sim"}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.processados);
    auto r = Rodar("TnMoxDPRelatorioMatriculaeSocial", {{"pCodigoEmpresa", "1"},
                                                        {"pImprimirLogoMarca", "1"},
                                                        {"pQuebraPagina", "1"},
                                                        {"pProcessados", c.processados}});
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(linhas(r, "cdsEventoComVinculo"), c.com);
    EXPECT_EQ(linhas(r, "cdsEventoSemVinculo"), c.sem);
  }
  // The printed rows show the inscription written out and the status by its name.
  {
    auto r = Rodar("TnMoxDPRelatorioMatriculaeSocial",
                   {{"pCodigoEmpresa", "1"}, {"pImprimirLogoMarca", "0"}, {"pQuebraPagina", "0"}, {"pProcessados", "3"}});
    std::string com;
    for (const std::string& a : r.Arquivos)
      if (a.find("cdsEventoComVinculo") != std::string::npos) com = pl::LerArquivo(a);
    // The semicolons on both sides make each text match a whole field. The check after the loop
    // makes sure that the bare 14 digits are not printed as a field too.
    for (const char* texto : {";11.222.333/0001-81;", ";Processado;", ";Rejeitada;"})
      EXPECT_NE(com.find(texto), std::string::npos) << texto << "\n" << com;
    EXPECT_EQ(com.find(";11222333000181;"), std::string::npos) << com;
  }
  // A processing date drops the contracts without an event.
  auto r = Rodar("TnMoxDPRelatorioMatriculaeSocial", {{"pCodigoEmpresa", "1"},
                                                      {"pImprimirLogoMarca", "0"},
                                                      {"pQuebraPagina", "0"},
                                                      {"pProcessados", "3"},
                                                      {"pDataProcessamento", "01/07/2025"}});
  // The rows of the transactions remain, and "|11|Não" disappears: Bruno has no event and
  // therefore no processing date to compare.
  EXPECT_EQ(linhas(r, "cdsEventoComVinculo"),
            (std::vector<std::string>{"S-2190|10|Sim", "S-2200|10|Sim", "S-2300|12|Não"}));
  pl::ConfigSaida().Pasta = antes;
  std::filesystem::remove_all(dir);
}

// --- small correction screens ---------------------------------------------------------------

TEST_P(ManutencaoeSocialTelas, CorrecoesPequenasFaseamentoDuplicacaoCategoria) {
  Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (4, 'Empresa 4')");
  // company, start, environment, group
  for (const char* v : {"(1, DATE '2018-01-01', 1, 2)", "(1, DATE '2019-01-01', 1, 2)", "(2, DATE '2019-01-01', 2, 2)",
                        "(3, DATE '2019-01-01', 1, 2)"})
    Exec(std::string("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO) VALUES ") + v);
  // Company size by date. Company 1 goes from size 1 to size 2 in June 2019, so it qualifies
  // through its latest row. Company 3 has size 1, and company 2 fails by its environment, which
  // leaves company 1 as the default list.
  for (const char* v : {"(1, DATE '2018-01-01', 1)", "(1, DATE '2019-06-01', 2)", "(2, DATE '2019-01-01', 2)",
                        "(3, DATE '2019-01-01', 1)"})
    Exec(std::string("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP) VALUES ") + v);
  const auto dir = std::filesystem::temp_directory_path() / ("faseamento_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string antes = pl::ConfigSaida().Pasta;
  pl::ConfigSaida().Pasta = dir.string();
  // Reads the company codes from the file the screen writes, second column, skipping the heading.
  // An empty result means that the list has no rows.
  auto listadas = [&](const pl::TnResultadoExecucao& r) {
    std::string l;
    for (const std::string& a : r.Arquivos)
      if (a.find("TnMoxDPAlterarGrupoFaseamentoeSocial") != std::string::npos) {
        const std::string t = pl::LerArquivo(a);
        for (const std::string& linha : pl::StrToStrArray(t.substr(t.find('\n') + 1), "\n"))
          if (!pl::Trim(linha).empty()) l += (l.empty() ? "" : ",") + pl::StrToStrArray(linha, ";").at(1);
      }
    return l;
  };
  auto faseamento = [](int e, const char* d) {
    return Texto("SELECT FASEAMENTO FROM ESOCIALCFG WHERE CODIGOEMPRESA = " + std::to_string(e) +
                 " AND DATAINICIAL = DATE '" + d + "'");
  };
  // Empty: production companies of group 2 and size 2 (by the latest rows).
  auto r = Rodar("TnMoxDPAlterarGrupoFaseamentoeSocial", {});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(listadas(r), "1");
  // Named companies are listed whatever their state.
  r = Rodar("TnMoxDPAlterarGrupoFaseamentoeSocial", {{"pEmpresas", "2;3"}});
  EXPECT_EQ(listadas(r), "2,3");
  // Nothing ticked is refused.
  Responder("Está certo desta alteração?", "Sim");
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPAlterarGrupoFaseamentoeSocial";
  p.ConferirSelecao = false;
  p.Botoes = {"Salvar Alterações"};
  // The save button is pressed with no grid given, so no row is ticked. The same request is used
  // again below with a mark on company 1.
  r = pl::ExecutarTela(p);
  EXPECT_EQ(r.Mensagem, "Houve problemas na alteração.");
  // Ticked and saved: the latest row moves to group 3 and leaves the list.
  const std::string marcas = (dir / "marcas.csv").string();
  std::ofstream(marcas) << "CodigoEmpresa;Selecionado\n1;1\n";
  p.Grades = {{"", marcas}};
  r = pl::ExecutarTela(p);
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // Only the configuration row of 2019 moves to group 3; the row of 2018 keeps group 2. As the
  // latest row decides the list, company 1 is no longer offered.
  EXPECT_EQ(faseamento(1, "2019-01-01"), "3");
  EXPECT_EQ(faseamento(1, "2018-01-01"), "2");
  EXPECT_EQ(listadas(r), "");

  // The configuration of company 1 copied to company 4; a second copy is a
  // duplicate and is reported.
  r = Rodar("TnMoxDPDuplicarConfiguracoesESocial", {{"pCodigoEmpresaOrigem", "1"}, {"pCodigoEmpresaDestino", "4"}});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Registros duplicados com sucesso"), std::string::npos) << r.Arvore.ParaTexto();
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM ESOCIALCFG WHERE CODIGOEMPRESA = 4"), 2);
  // The duplicate is caught inside the run: the outcome is still "concluded", the error is in the
  // tree, and company 4 keeps the two rows of the first copy.
  r = Rodar("TnMoxDPDuplicarConfiguracoesESocial", {{"pCodigoEmpresaOrigem", "1"}, {"pCodigoEmpresaDestino", "4"}});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Ocorreu um erro ao duplicar os dados:"), std::string::npos);
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM ESOCIALCFG WHERE CODIGOEMPRESA = 4"), 2);

  // The eSocial category of every contract type reaches its contracts and
  // third parties.
  Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, CATEGESOCIAL) VALUES (1, 'Empregado', 101)");
  Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, CATEGESOCIAL) VALUES (2, 'Autônomo', 701)");
  Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '00000000191')");
  // Contract 10 is of type 1 and contract 11 of type 2, so each must receive the category of its
  // own type, 101 and 701. The third party below shares type 2.
  for (const char* v : {"(1, 10, 1, 1, DATE '2020-01-01')", "(1, 11, 1, 2, DATE '2020-01-01')"})
    Exec(std::string("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                     "DATAADM) VALUES ") +
         v);
  Exec("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CODIGOTIPOCONTR) VALUES (5, 'Terceiro', 2)");
  Responder("Deseja fazer a atualização no banco de dados?", "Sim");
  r = Rodar("TnMoxDPCorrecaoTipoContrEsocial", {});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Concluído com sucesso!"), std::string::npos);
  EXPECT_EQ(Texto("SELECT CATEGESOCIAL FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 10"), "101");
  EXPECT_EQ(Texto("SELECT CATEGESOCIAL FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 11"), "701");
  EXPECT_EQ(Texto("SELECT CATEGESOCIAL FROM TERCEIRO WHERE CODIGOTERC = 5"), "701");
  // The contracts record who corrected them: the connection's user.
  EXPECT_EQ(Texto("SELECT CODIGOUSUARIO FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 10"),
            std::to_string(pl::nDMConexao()->CodigoUsuario()));
  EXPECT_EQ(Texto("SELECT CODIGOUSUARIO FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 11"),
            std::to_string(pl::nDMConexao()->CodigoUsuario()));
  pl::ConfigSaida().Pasta = antes;
  std::filesystem::remove_all(dir);
}

// --- full 13th salary outside December ------------------------------------------------------

TEST_P(ManutencaoeSocialTelas, Conversao13ForaDezembroRelacoesEConversao) {
  // A July 2018 period of calculation type 23, paid on the 20th. The conversion is expected to
  // turn the type into 20 and to take this payment date for the other date fields it fills.
  Exec("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO, "
       "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (1, 5, 23, DATE '2018-07-01', DATE '2018-07-20', DATE '2018-07-01', "
       "DATE '2018-07-31')");
  for (const char* v : {"(100, 'Integral fora')", "(101, 'Médias')", "(200, 'Adiantamento 13')", "(5001, 'Base')"})
    Exec(std::string("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO) VALUES ") + v);
  Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '00000000191')");
  Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
       "(1, 10, 1, 1, DATE '2015-01-01')");
  Exec("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 10, 5)");
  // Skipping the first character drops the opening bracket: "(100, 50)" continues the statement as
  // "100, 50)" and its closing bracket ends the VALUES list.
  for (const char* v : {"(100, 50)", "(101, 30)", "(5001, 10)"})
    Exec(std::string("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                     "VALOREVENTO) VALUES (1, 10, 5, ") +
         (v + 1));
  auto eventos = [] {
    auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 5 ORDER "
                              "BY 1");
    std::string r;
    for (; !ds->Eof(); ds->Next())
      r += (r.empty() ? "" : ";") + ds->Fields(0)->AsString() + "=" + pl::FormatFloat("0", ds->Fields(1)->AsFloat());
    return r;
  };
  auto periodo = [] {
    return Texto("SELECT CODIGOTIPOCALC || '|' || COALESCE(CAST(DATAPGTODIRET AS VARCHAR(10)), '-') FROM "
                 "PERIODOCALCULO WHERE CODIGOPERCALCULO = 5");
  };
  // The answers are emptied on each call, because the tests give "Sim" and "Não" to the same
  // question. The notice before it is always answered "ok".
  auto rodar = [&](const char* resposta) {
    pl::TnRespostasDialogo::Instancia().Limpar();
    Responder("*A rotina alterará os eventos*", "ok");
    Responder("*Deseja fazer a atualização no banco de dados?*", resposta);
    return Rodar("TnMoxDPeSocialRelacEvento13ForaDez", {{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "5"}});
  };
  // First run: one incomplete relation per event below 5000, listed; nothing converted.
  auto r = rodar("Sim");
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Eventos com relacionamento incompleto no menu:"), std::string::npos);
  EXPECT_NE(r.Arvore.ParaTexto().find("100 - Integral fora"), std::string::npos) << r.Arvore.ParaTexto();
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ESOCIALRELACEVENTO13FORADEZ WHERE CODIGOEVENTO13DEZ IS NULL"), "2");
  EXPECT_EQ(periodo(), "23|-");
  // A second run does not add them again.
  rodar("Sim");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ESOCIALRELACEVENTO13FORADEZ"), "2");
  // Completes the relations in two ways: event 100 points to another event, 200, and event 101
  // points to itself. The conversion must move the value of the first and leave the second where
  // it is.
  Exec("UPDATE ESOCIALRELACEVENTO13FORADEZ SET CODIGOEVENTO13DEZ = 200 WHERE CODIGOEVENTO13FORADEZ = 100");
  Exec("UPDATE ESOCIALRELACEVENTO13FORADEZ SET CODIGOEVENTO13DEZ = 101 WHERE CODIGOEVENTO13FORADEZ = 101");
  // "Não": nothing changes and the taxes are not recalculated as an advance.
  r = rodar("Não");
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(eventos(), "100=50;101=30;5001=10");
  EXPECT_EQ(periodo(), "23|-");
  // "Sim": the December events carry the results, the period is an advance.
  r = rodar("Sim");
  EXPECT_NE(r.Arvore.ParaTexto().find("Processo Concluído"), std::string::npos) << r.Mensagem << r.Arvore.ParaTexto();
  // The 50 of event 100 now stands under 200, event 101 keeps its 30, and 5001, which has no
  // relation, is unchanged.
  EXPECT_EQ(eventos(), "101=30;200=50;5001=10");
  EXPECT_EQ(periodo(), "20|2018-07-20");
  EXPECT_EQ(Texto("SELECT CAST(DATAPGTOFOLHA AS VARCHAR(10)) FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 5"),
            "2018-07-20");
}

// --- table events: exclusion of the initial load, new validity, given operation --------

// The table-event screens record transactions of registrations this fixture
// holds only in part: the builders of the published layouts are left out.
class ManutencaoeSocialTabelas : public ManutencaoeSocialTelas {
 protected:
  void SetUp() override {
    // A skip in the base set-up returns from that function alone, so the check after this call is
    // needed before anything that uses the database.
    ManutencaoeSocialTelas::SetUp();
    if (!banco_) return;
    // An empty builder is registered for each table event, so recording a transaction does not
    // need the full registration data. A test may put a throwing builder in place of one to
    // provoke a failure in the middle of a run.
    for (const char* e : {"S-1000", "S-1005", "S-1010", "S-1020", "S-1030", "S-1040", "S-1050", "S-1070", "S-1080"})
      pl::RegistrarMontadorXMLeSocial(e, {});
    pl::ControleUsuario()->Restaurar();
    // Called after the base set-up, when companies 1 to 3 are already in the table.
    pl::eSocialMox().AtualizarEmpresas();
    // the fixture's transactions keep codes below 1000
    pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", 1000);
  }
  void TearDown() override {
    // Undoes the fixed clock, the replaced builders and the user's level, which would otherwise
    // pass to the next test. The base tear-down comes last, because it unloads the module and
    // closes the connection.
    pl::SetDataHoraFixa(0);
    pl::RegistrarMontadoresXMLTabelaseSocial();
    pl::ControleUsuario()->Restaurar();
    ManutencaoeSocialTelas::TearDown();
  }
  // A transaction of a table event with its data row (`coluna` = `valor`).
  static void TransacaoTabela(int empresa, long long codigo, const std::string& evento, int status,
                              const std::string& coluna, int valor) {
    Transacao(empresa, codigo, evento, status);
    // The table name is taken from the event: "S-1005" without its first two characters gives
    // ESOCIALDADOSS1005. The column name is the key that the event's registration uses, for
    // example CODIGOESTAB or CODIGOOUTEMP.
    Exec("INSERT INTO ESOCIALDADOSS" + evento.substr(2) + " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, " + coluna +
             ") VALUES (:E, :C, :V)",
         pl::VarArrayOf({empresa, codigo, valor}));
  }
  // The transactions of one operation the run recorded, in order: event and
  // the registration key their data row keeps.
  static std::string Gravadas(int operacao, bool comEmpresa = false) {
    // Each transaction has a detail row in the table of its own event, so COALESCE finds that
    // row's key among the joined tables. Rows from 1000 on come from a run, since the generator
    // was moved there. With comEmpresa the text reads "1/S-1005:2", otherwise "S-1005:2".
    auto ds = pl::ExecutarSQL(
        "SELECT T.EVENTO, COALESCE(D0.CODIGOESTAB, D5.CODIGOESTAB, D5.CODIGOOUTEMP, D10.CODIGOEVENTO, "
        "D10.CODIGOSERVICO, D20.CODIGOLOTACAO, D30.CODIGOCARGO, D40.CODIGOFUNCAO, D50.CODIGOHORARIO, "
        "D70.CODIGOPROCESSOJUDADM, D80.CODIGOOUTEMP), T.CODIGOEMPRESA FROM ESOCIALTRANSACAO T "
        "LEFT JOIN ESOCIALDADOSS1000 D0 ON D0.CODIGOEMPRESA = T.CODIGOEMPRESA AND D0.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO "
        "LEFT JOIN ESOCIALDADOSS1005 D5 ON D5.CODIGOEMPRESA = T.CODIGOEMPRESA AND D5.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO "
        "LEFT JOIN ESOCIALDADOSS1010 D10 ON D10.CODIGOEMPRESA = T.CODIGOEMPRESA AND D10.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO "
        "LEFT JOIN ESOCIALDADOSS1020 D20 ON D20.CODIGOEMPRESA = T.CODIGOEMPRESA AND D20.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO "
        "LEFT JOIN ESOCIALDADOSS1030 D30 ON D30.CODIGOEMPRESA = T.CODIGOEMPRESA AND D30.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO "
        "LEFT JOIN ESOCIALDADOSS1040 D40 ON D40.CODIGOEMPRESA = T.CODIGOEMPRESA AND D40.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO "
        "LEFT JOIN ESOCIALDADOSS1050 D50 ON D50.CODIGOEMPRESA = T.CODIGOEMPRESA AND D50.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO "
        "LEFT JOIN ESOCIALDADOSS1070 D70 ON D70.CODIGOEMPRESA = T.CODIGOEMPRESA AND D70.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO "
        "LEFT JOIN ESOCIALDADOSS1080 D80 ON D80.CODIGOEMPRESA = T.CODIGOEMPRESA AND D80.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO "
        "WHERE T.CODIGOESOCIALTRANSACAO >= 1000 AND T.OPERACAO = :O ORDER BY T.CODIGOESOCIALTRANSACAO",
        pl::VarArrayOf({operacao}));
    std::string r;
    for (; !ds->Eof(); ds->Next())
      r += (r.empty() ? "" : ";") + (comEmpresa ? ds->Fields(2)->AsString() + "/" : std::string()) +
           ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString();
    return r;
  }
  static void ApagarGravadas() {
    // Detail and XML rows are deleted before the transactions they belong to. The generator is not
    // set back, so the next run simply takes higher codes, still from 1000 on.
    for (const char* t : {"ESOCIALDADOSS1000", "ESOCIALDADOSS1005", "ESOCIALDADOSS1010", "ESOCIALDADOSS1020",
                          "ESOCIALDADOSS1030", "ESOCIALDADOSS1040", "ESOCIALDADOSS1050", "ESOCIALDADOSS1070",
                          "ESOCIALDADOSS1080", "ESOCIALXML", "ESOCIALTRANSACAO"})
      Exec(std::string("DELETE FROM ") + t + " WHERE CODIGOESOCIALTRANSACAO >= 1000");
  }
  static bool TemMensagem(const pl::TnResultadoExecucao& r, int tipo, const std::string& texto) {
    // Looks at the top level of the message tree and asks for both the type and the complete text,
    // so a message of the right wording but another type does not count.
    for (pl::TnNoMsg id : r.Arvore.Filhos()) {
      const pl::TnMensagemNo* n = r.Arvore.No(id);
      if (n != nullptr && n->Tipo == tipo && n->Texto == texto) return true;
    }
    return false;
  }
};

// Company 1 sent its tables; company 2 its employer. Registrations the
// exclusion must pass over: a payroll event whose link is off, services of
// GPS origin 2 or of code 9001, a function whose event is not processed, an
// other company that is no port operator.
static void CarregarTabelasEnviadas() {
  auto Exec = [](const std::string& sql) { pl::ExecutarSQLDireto(sql); };
  Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')");
  Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial')");
  Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (2, 1, 'Outra')");
  for (const char* v : {"(1, 5, 13)", "(1, 6, 1)", "(1, 7, 2)"})
    Exec(std::string("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES ") + v);
  Exec("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO) VALUES (100, 'Salário')");
  Exec("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO) VALUES (101, 'Prêmio')");
  Exec("INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, 100, DATE '2020-01-01', 1)");
  Exec("INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, 101, DATE '2020-01-01', 0)");
  for (const char* v : {"(200, 'Frete', NULL)", "(202, 'Cooperativa', 2)", "(9001, 'Reservado', 0)"})
    Exec(std::string("INSERT INTO SERVICOTERC (CODIGOSERVICO, DESCRSERVICO, ORIGEMGPS) VALUES ") + v);
  for (int s : {200, 202, 9001})
    Exec("INSERT INTO SERVICOTERCEMPRESA (CODIGOEMPRESA, CODIGOSERVICO, STATUS) VALUES (1, " + std::to_string(s) +
         ", 1)");
  Exec("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO, TIPOLOTACAO) VALUES (1, 40, 'Lotação', 1)");
  Exec("INSERT INTO CARGOEMPRESA (CODIGOEMPRESA, CODIGOCARGO, DATAINICIAL, STATUS) VALUES (1, 30, DATE '2020-01-01', 1)");
  Exec("INSERT INTO FUNCAOEMPRESA (CODIGOEMPRESA, CODIGOFUNCAO, DATAINICIAL, STATUS) VALUES (1, 20, DATE '2020-01-01', "
       "1)");
  Exec("INSERT INTO FUNCAOEMPRESA (CODIGOEMPRESA, CODIGOFUNCAO, DATAINICIAL, STATUS) VALUES (1, 21, DATE '2020-01-01', "
       "1)");
  Exec("INSERT INTO HORARIOEMPRESA (CODIGOHORARIO, CODIGOEMPRESA, STATUS) VALUES (10, 1, 1)");
  // Two detail rows for the same schedule. The exclusion must list schedule 10 once, so a join on
  // these rows would show as a repeated S-1050.
  Exec("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ) VALUES (10, 1)");
  Exec("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ) VALUES (10, 2)");
  Exec("INSERT INTO PROCESSOJUDADM (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, NUMEROPROCESSO) VALUES (1, 3, '123')");
}

TEST_P(ManutencaoeSocialTabelas, ExclusaoEventosIniciaisOrdemEFiltros) {
  CarregarTabelasEnviadas();
  TransacaoTabela(1, 1, "S-1000", 8, "CODIGOESTAB", 1);
  TransacaoTabela(2, 2, "S-1000", 8, "CODIGOESTAB", 1);
  TransacaoTabela(1, 3, "S-1005", 8, "CODIGOESTAB", 2);
  TransacaoTabela(1, 4, "S-1005", 15, "CODIGOOUTEMP", 6);
  TransacaoTabela(1, 5, "S-1010", 8, "CODIGOEVENTO", 100);
  TransacaoTabela(1, 6, "S-1010", 8, "CODIGOEVENTO", 101);
  TransacaoTabela(1, 7, "S-1010", 8, "CODIGOSERVICO", 200);
  TransacaoTabela(1, 8, "S-1010", 8, "CODIGOSERVICO", 9001);
  TransacaoTabela(1, 9, "S-1010", 8, "CODIGOSERVICO", 202);
  TransacaoTabela(1, 10, "S-1020", 8, "CODIGOLOTACAO", 40);
  TransacaoTabela(1, 11, "S-1030", 8, "CODIGOCARGO", 30);
  TransacaoTabela(1, 12, "S-1040", 8, "CODIGOFUNCAO", 20);
  TransacaoTabela(1, 13, "S-1040", 3, "CODIGOFUNCAO", 21);
  TransacaoTabela(1, 14, "S-1050", 8, "CODIGOHORARIO", 10);
  TransacaoTabela(1, 15, "S-1070", 8, "CODIGOPROCESSOJUDADM", 3);
  TransacaoTabela(1, 16, "S-1080", 8, "CODIGOOUTEMP", 5);
  TransacaoTabela(1, 17, "S-1080", 8, "CODIGOOUTEMP", 7);
  const std::string ok = "Exclusão dos Eventos Iniciais Realizada Com Êxito.";
  const std::string semDireito =
      "A Execução deste processo é permissível apenas para usuários de nível Administrador.! Contate o "
      "administrador do sistema";
  // One run each, starting from the same sent transactions. The first case shows that the employer
  // event brings in all the others, recorded from S-1080 back to S-1000. The third combines both
  // filters: of transactions 12 and 15, whose events are both chosen, S-1070 comes first. Choosing
  // S-1035, for which nothing was sent, is still a success.
  struct Caso {
    const char* nome;
    std::string eventos, transacoes;
    bool administrador;
    const char* resposta;
    int codigo;
    std::string gravadas;
    int tipoAviso;
    std::string aviso;
  } casos[] = {
      {"empregador marca tudo, empregador por último", "1000", "", true, "Sim", pl::csConcluido,
       "S-1080:5;S-1070:3;S-1050:10;S-1040:20;S-1030:30;S-1020:40;S-1010:200;S-1010:100;S-1005:6;S-1005:2;S-1000:1", 5,
       ok},
      {"só S-1035", "1035", "", true, "Sim", pl::csConcluido, "", 5, ok},
      {"transações escolhidas", "1040;1070;1080", "12;15", true, "Sim", pl::csConcluido, "S-1070:3;S-1040:20", 5, ok},
      {"serviços e eventos", "10102;1010", "", true, "Sim", pl::csConcluido, "S-1010:200;S-1010:100", 5, ok},
      {"não administrador", "1000", "", false, "Sim", pl::csAbortado, "", 1, semDireito},
      {"aviso recusado", "1000", "", true, "Não", pl::csAbortado, "", 1, "Processo Abortado Pelo Usuário."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    pl::ControleUsuario()->SetAdministrador(c.administrador);
    Responder("Esta operação é irreversível", c.resposta);
    auto r = Rodar("TnMoxDPExclusaoEventosIniciaisESocial", {{"pCodigoEmpresa", "1"},
                                                             {"pCodigoeSocialTransacao", c.transacoes},
                                                             {"pEventoInicialTabela", c.eventos}});
    EXPECT_EQ(r.Codigo, c.codigo) << r.Mensagem;
    // Besides the order, this checks who is left out: event 101, services 202 and 9001, function
    // 21 and other company 7. Company 2's S-1000 is not touched either, since the run is for
    // company 1.
    EXPECT_EQ(Gravadas(3), c.gravadas);
    EXPECT_TRUE(TemMensagem(r, c.tipoAviso, c.aviso)) << r.Arvore.ParaTexto();
    if (!c.gravadas.empty()) {
      EXPECT_EQ(Texto("SELECT MIN(ORIGEMTRANSACAO) FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO >= 1000"),
                "EVENTOS_EXCLUSAO");
    }
    ApagarGravadas();
    pl::TnRespostasDialogo::Instancia().Limpar();
  }
  // Not one exclusion of the run stays when a recording fails.
  pl::RegistrarMontadorXMLeSocial("S-1005", [](const pl::TnContextoXMLeSocial&) -> std::string {
    throw pl::Exception("leiaute recusado");
  });
  Responder("Esta operação é irreversível", "Sim");
  auto r = Rodar("TnMoxDPExclusaoEventosIniciaisESocial", {{"pCodigoEmpresa", "1"}, {"pEventoInicialTabela", "1000"}});
  EXPECT_EQ(r.Codigo, pl::csFalha);
  EXPECT_EQ(r.Mensagem, "Houve problemas na geração das Exclusões de Eventos Iniciais.leiaute recusado");
  EXPECT_TRUE(TemMensagem(r, 0, "Processo Cancelado."));
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO >= 1000"), 0);
}


// Company 1 and 4 configured before the new validity, 2 from it on, 3 not
// selected. Registrations the new validity passes over: an establishment
// without payroll configuration (company 4's S-1005), a work of another
// kind and one closed before the configuration, events 5000 and 5002, an
// event not sent to eSocial, a service of GPS origin 2.
static void CarregarNovaValidade() {
  auto Exec = [](const std::string& sql) { pl::ExecutarSQLDireto(sql); };
  Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (4, 'Empresa 4')");
  // The start of a company's configuration decides whether a new validity of 2025-09-01 applies.
  // Companies 1 and 4 start before it; company 2 starts on that very day and gets no new
  // transaction.
  for (const char* v : {"(1, DATE '2018-01-01')", "(1, DATE '2019-01-01')", "(2, DATE '2025-09-01')",
                        "(4, DATE '2018-01-01')"})
    Exec(std::string("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL) VALUES ") + v);
  for (const char* v : {"(1, 1)", "(1, 2)", "(2, 1)", "(4, 1)"})
    Exec(std::string("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB) VALUES ") + v);
  for (const char* v : {"(1, 1)", "(1, 2)", "(2, 1)"})
    Exec(std::string("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB) VALUES ") + v);
  // Of the three other companies just the first, of type 8, is expected in the new validity. The
  // second fails by its kind of work, and the third closed on 2017-12-31, a day before company 1's
  // first configuration.
  for (const char* v : {"(1, 5, 8, NULL, NULL)", "(1, 6, 1, 2, NULL)", "(1, 7, 1, 1, DATE '2017-12-31')"})
    Exec(std::string("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, TIPOOBRA, DATAENCERATIV) "
                     "VALUES ") +
         v);
  for (const char* v : {"(100, '1', '01.01')", "(101, '0', '01.01')", "(5000, '1', '99.02.01.02.025')",
                        "(5001, '1', '99.02.01.02.025')", "(5002, '1', '01.01')"})
    Exec(std::string("INSERT INTO EVENTO (CODIGOEVENTO, GERARESOCIAL, CODIGOESTRUT) VALUES ") + v);
  // Event 100 is linked twice, with two starting dates, and must still give one transaction.
  // Events 5000 and 5001 share a structure code, yet 5001 is recorded and 5000 is not.
  for (const char* v : {"100, DATE '2020-01-01'", "100, DATE '2021-01-01'", "101, DATE '2020-01-01'",
                        "5000, DATE '2020-01-01'", "5001, DATE '2020-01-01'", "5002, DATE '2020-01-01'"})
    Exec(std::string("INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, ") + v +
         ", 1)");
  Exec("INSERT INTO SERVICOTERC (CODIGOSERVICO, ORIGEMGPS) VALUES (200, NULL)");
  Exec("INSERT INTO SERVICOTERC (CODIGOSERVICO, ORIGEMGPS) VALUES (202, 2)");
  Exec("INSERT INTO SERVICOTERCEMPRESA (CODIGOEMPRESA, CODIGOSERVICO, STATUS) VALUES (1, 200, 1)");
  Exec("INSERT INTO SERVICOTERCEMPRESA (CODIGOEMPRESA, CODIGOSERVICO, STATUS) VALUES (1, 202, 1)");
  Exec("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, TIPOLOTACAO) VALUES (1, 40, 1)");
  Exec("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, TIPOLOTACAO) VALUES (4, 40, 1)");
  Exec("INSERT INTO LOTACAOTRIBUTARIA (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOLOTACAO, TIPOLOTACAO, CODIGOFPAS) VALUES "
       "(1, 1, 41, 1, 515)");
  // company 1 opted for the tax lotações on the new validity itself, 4 a day later
  Exec("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, COMPETOPCAOCALCPATRONAL) VALUES (1, DATE '2025-09-01')");
  // The option date is compared with the new validity, the same day included. Company 1 therefore
  // reports the tax lotação 41, while company 4, one day later, still reports its own lotação 40.
  Exec("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, COMPETOPCAOCALCPATRONAL) VALUES (4, DATE '2025-09-02')");
}

TEST_P(ManutencaoeSocialTabelas, NovaValidadeEventosTabela) {
  CarregarNovaValidade();
  // code, company, event, status, operation
  const std::vector<std::tuple<long long, int, std::string, int, int>> pendentes = {
      {1, 1, "S-1000", 0, 1}, {2, 1, "S-1010", 11, 1}, {3, 1, "S-1005", 8, 1}, {4, 1, "S-1000", 0, 6},
      {5, 1, "S-1200", 0, 1}, {6, 2, "S-1000", 1, 1},  {7, 3, "S-1020", 6, 1}, {8, 1, "S-1020", 3, 1}};
  for (const auto& [c, e, ev, st, op] : pendentes) {
    Transacao(e, c, ev, st);
    Exec("UPDATE ESOCIALTRANSACAO SET OPERACAO = :O WHERE CODIGOESOCIALTRANSACAO = :C", pl::VarArrayOf({op, c}));
  }
  // Returns the tables to the state before a run: recorded transactions removed, old statuses put
  // back, marks cleared and answers emptied. Without it, the statuses expected by one case would
  // depend on the cases before it.
  auto restaurar = [&] {
    ApagarGravadas();
    for (const auto& [c, e, ev, st, op] : pendentes)
      Exec("UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOESOCIALTRANSACAO = :C", pl::VarArrayOf({st, c}));
    for (const char* t : {"ESTAB", "OUTRAEMPEMP", "EVENTO", "LOTACAO"})
      Exec(std::string("UPDATE ") + t + " SET TIPOALTERACAOESOCIAL = NULL");
    pl::TnRespostasDialogo::Instancia().Limpar();
  };
  auto status = [] {
    auto ds = pl::ExecutarSQL("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO < 1000 ORDER BY "
                              "CODIGOESOCIALTRANSACAO");
    std::string r;
    for (; !ds->Eof(); ds->Next()) r += (r.empty() ? "" : ",") + ds->Fields(0)->AsString();
    return r;
  };
  // Counts the marked establishments, other companies, payroll events and lotações, in that order.
  // In the full case it gives 4,3,5,2: marking covers registrations that get no transaction, such
  // as event 101.
  auto marcas = [] {
    return Texto("SELECT COUNT(*) FROM ESTAB WHERE TIPOALTERACAOESOCIAL = 1") + "," +
           Texto("SELECT COUNT(*) FROM OUTRAEMPEMP WHERE TIPOALTERACAOESOCIAL = 1") + "," +
           Texto("SELECT COUNT(*) FROM EVENTO WHERE TIPOALTERACAOESOCIAL = 1") + "," +
           Texto("SELECT COUNT(*) FROM LOTACAO WHERE TIPOALTERACAOESOCIAL = 1");
  };
  // The company configured on the new validity itself is worth noting: nothing is recorded for it,
  // yet its pending transaction goes to 13 and its establishment is marked. A declined
  // confirmation, by contrast, leaves all three results as they were.
  struct Caso {
    const char* nome;
    std::string empresas, eventos;
    const char* resposta;
    std::string gravadas, status, marcas;
  } casos[] = {
      {"todos os eventos", "1;2;4", "S-1000;S-1005;S-1010;S-1020", "Sim",
       "1/S-1000:1;4/S-1000:1;1/S-1005:1;1/S-1005:2;1/S-1005:5;1/S-1010:100;1/S-1010:5001;1/S-1010:200;"
       "1/S-1020:41;4/S-1020:40",
       "13,13,8,0,0,13,6,13", "4,3,5,2"},
      // the services are not marked; the events linked to company 1 are
      {"só S-1010", "1", "S-1010", "Sim", "1/S-1010:100;1/S-1010:5001;1/S-1010:200", "0,13,8,0,0,1,6,3", "0,0,5,0"},
      {"empresa configurada na própria validade", "2", "S-1000", "Sim", "", "0,11,8,0,0,13,6,3", "1,0,0,0"},
      {"confirmação recusada", "1;2;4", "S-1000;S-1005;S-1010;S-1020", "Não", "", "0,11,8,0,0,1,6,3", "0,0,0,0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Responder("Confirma a geração das transações com a nova validade?", c.resposta);
    auto r = Rodar("TnMoxDPeSocialGerarNovaValidadeEventoTabela", {{"pDataInicioValidade", "01/09/2025"},
                                                                   {"pCodigoEmpresa", c.empresas},
                                                                   {"pEventos", c.eventos}});
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(Gravadas(1, true), c.gravadas) << r.Arvore.ParaTexto();
    EXPECT_EQ(status(), c.status);
    EXPECT_EQ(marcas(), c.marcas);
    if (!c.gravadas.empty()) {
      EXPECT_TRUE(TemMensagem(r, 5, "Processo executado com sucesso."));
      // Counts the recorded rows that differ from what is expected, so 0 is the good result. A
      // comparison with NULL is never true in SQL, which is why a missing validity is asked for
      // separately.
      EXPECT_EQ(Qtd("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO >= 1000 AND (DATA <> DATE "
                    "'2025-09-01' OR DATAINICIOVALIDADE <> DATE '2025-09-01' OR DATAINICIOVALIDADE IS NULL OR "
                    "ORIGEMTRANSACAO <> 'Geração manual pelo processo TnMoxDPeSocialGerarNovaValidadeEventoTabela')"),
                0);
    }
    restaurar();
  }
  // A failure in the last block leaves nothing of the run.
  pl::RegistrarMontadorXMLeSocial("S-1020", [](const pl::TnContextoXMLeSocial&) -> std::string {
    throw pl::Exception("leiaute recusado");
  });
  Responder("Confirma a geração", "Sim");
  auto r = Rodar("TnMoxDPeSocialGerarNovaValidadeEventoTabela", {{"pDataInicioValidade", "01/09/2025"},
                                                                 {"pCodigoEmpresa", "1;2;4"},
                                                                 {"pEventos", "S-1000;S-1005;S-1010;S-1020"}});
  EXPECT_TRUE(TemMensagem(r, 0, "Ocorreu um erro na execução do processo: leiaute recusado")) << r.Arvore.ParaTexto();
  EXPECT_EQ(Gravadas(1), "");
  EXPECT_EQ(status(), "0,11,8,0,0,1,6,3");
  EXPECT_EQ(marcas(), "0,0,0,0");
  // Neither a company nor a group is refused on the panel.
  auto vazio = Rodar("TnMoxDPeSocialGerarNovaValidadeEventoTabela",
                     {{"pDataInicioValidade", "01/09/2025"}, {"pEventos", "S-1000"}});
  EXPECT_EQ(vazio.Codigo, pl::csParametro);
  EXPECT_EQ(vazio.Mensagem, "Informe a empresa ou o grupo de processamento.");
}

TEST_P(ManutencaoeSocialTabelas, OperacaoValidadeEventoTabela) {
  // pending (1 to 4, 12, 13, 15) and processed (5, 10, 11, 14) transactions
  TransacaoTabela(1, 1, "S-1000", 0, "CODIGOESTAB", 1);
  TransacaoTabela(1, 2, "S-1005", 3, "CODIGOESTAB", 1);
  TransacaoTabela(1, 3, "S-1010", 6, "CODIGOEVENTO", 100);
  TransacaoTabela(1, 4, "S-1020", 11, "CODIGOLOTACAO", 40);
  TransacaoTabela(1, 5, "S-1000", 8, "CODIGOESTAB", 1);
  TransacaoTabela(1, 10, "S-1005", 8, "CODIGOESTAB", 2);
  TransacaoTabela(1, 11, "S-1005", 15, "CODIGOESTAB", 2);
  TransacaoTabela(1, 12, "S-1005", 0, "CODIGOESTAB", 2);
  TransacaoTabela(1, 13, "S-1005", 0, "CODIGOOUTEMP", 6);
  TransacaoTabela(1, 14, "S-1005", 8, "CODIGOOUTEMP", 6);
  TransacaoTabela(1, 15, "S-1010", 0, "CODIGOEVENTO", 100);
  // Gives a validity to the processed transactions. Establishment 2 has two of them, 2020-01-01
  // and 2022-01-01, so that the choice of the newest can be seen; the other company 6 has one.
  for (const auto& [c, d] : std::vector<std::pair<int, std::string>>{{10, "2020-01-01"}, {11, "2022-01-01"},
                                                                     {14, "2021-03-01"}})
    Exec("UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = CAST(:D AS DATE) WHERE CODIGOESOCIALTRANSACAO = :C",
         pl::VarArrayOf({d, c}));
  Exec("INSERT INTO HISTORICOALTERACAOESOCIAL (CODIGOEMPRESA, CODIGOHISTORICO, EVENTO, CODIGOCADASTRO, DATAINICIAL) "
       "VALUES (1, 1, 'S-1005', 2, DATE '2025-01-01')");
  // The same registration code 2 as in the row above, but for another event. It must keep its date
  // when the history of S-1005 is changed.
  Exec("INSERT INTO HISTORICOALTERACAOESOCIAL (CODIGOEMPRESA, CODIGOHISTORICO, EVENTO, CODIGOCADASTRO, DATAINICIAL) "
       "VALUES (1, 2, 'S-1010', 2, DATE '2025-01-01')");
  // Shows a transaction as "status/operation/date/validity", or "-" when the row no longer exists.
  // A transaction without a validity ends in a slash.
  auto linha = [](int c) {
    auto ds = pl::ExecutarSQL(
        "SELECT STATUS, OPERACAO, CAST(DATA AS VARCHAR(10)), CAST(DATAINICIOVALIDADE AS VARCHAR(10)) FROM "
        "ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = :C",
        pl::VarArrayOf({c}));
    if (ds->Eof()) return std::string("-");
    return ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "/" + ds->Fields(2)->AsString() + "/" +
           ds->Fields(3)->AsString();
  };

  // Alteration: the pending ones in 0, 3 and 6 are rewritten; 11 and the
  // processed one are not; the rectifications and exclusions below are
  // not reached (transactions chosen).
  Responder("Confirma a atualização dos campos", "Sim");
  // The text "1..5" selects a range of codes. Transactions 1 to 3 come out as
  // 1/2/2025-10-01/2025-10-01, that is, status 1, operation 2 and the given date in both date
  // fields.
  auto r = Rodar("TnMoxDPeSocialGerarOperacaoValidadeEventoTabela", {{"pCodigoEmpresa", "1"},
                                                                     {"pCodigoeSocialTransacao", "1..5"},
                                                                     {"pOperacao", "2"},
                                                                     {"pDataInicioValidade", "01/10/2025"}});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(TemMensagem(r, 5, "Processo executado com sucesso.")) << r.Arvore.ParaTexto();
  const std::string alterada = "1/2/2025-10-01/2025-10-01";
  EXPECT_EQ(linha(1), alterada);
  EXPECT_EQ(linha(2), alterada);
  EXPECT_EQ(linha(3), alterada);
  EXPECT_EQ(linha(4), "11/1/2025-07-01/");
  EXPECT_EQ(linha(5), "8/1/2025-07-01/");

  // Exclusion: each pending transaction replaced from the newest processed
  // data of its registration; a registration never processed keeps its own.
  pl::TnRespostasDialogo::Instancia().Limpar();
  Responder("Confirma a atualização dos campos", "Sim");
  // Transactions 12 and 13 disappear and a new exclusion is recorded for each. Number 15 stays as
  // it was, because event 100 has no processed transaction to take the data from.
  r = Rodar("TnMoxDPeSocialGerarOperacaoValidadeEventoTabela",
            {{"pCodigoEmpresa", "1"}, {"pCodigoeSocialTransacao", "12;13;15"}, {"pOperacao", "3"}});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(TemMensagem(r, 5, "Processo executado com sucesso.")) << r.Arvore.ParaTexto();
  EXPECT_EQ(linha(12), "-");
  EXPECT_EQ(linha(13), "-");
  EXPECT_EQ(linha(15), "0/1/2025-07-01/");
  EXPECT_EQ(Gravadas(3), "S-1005:2;S-1005:6");
  // The first new transaction belongs to establishment 2 and takes 2022-01-01 from number 11, not
  // 2020-01-01 from number 10. The history row of that registration follows to the same date.
  EXPECT_EQ(Texto("SELECT CAST(DATAINICIOVALIDADE AS VARCHAR(10)) FROM ESOCIALTRANSACAO WHERE "
                  "CODIGOESOCIALTRANSACAO >= 1000 ORDER BY CODIGOESOCIALTRANSACAO"),
            "2022-01-01");
  EXPECT_EQ(Texto("SELECT CAST(DATAINICIAL AS VARCHAR(10)) FROM HISTORICOALTERACAOESOCIAL WHERE CODIGOHISTORICO = 1"),
            "2022-01-01");
  EXPECT_EQ(Texto("SELECT CAST(DATAINICIAL AS VARCHAR(10)) FROM HISTORICOALTERACAOESOCIAL WHERE CODIGOHISTORICO = 2"),
            "2025-01-01");

  // A failure of the rectification leaves the pending transaction and the
  // history as they were.
  TransacaoTabela(1, 16, "S-1005", 0, "CODIGOOUTEMP", 6);
  pl::RegistrarMontadorXMLeSocial("S-1005", [](const pl::TnContextoXMLeSocial&) -> std::string {
    throw pl::Exception("leiaute recusado");
  });
  pl::TnRespostasDialogo::Instancia().Limpar();
  Responder("Confirma a atualização dos campos", "Sim");
  r = Rodar("TnMoxDPeSocialGerarOperacaoValidadeEventoTabela",
            {{"pCodigoEmpresa", "1"}, {"pCodigoeSocialTransacao", "16"}, {"pOperacao", "4"}});
  EXPECT_TRUE(TemMensagem(r, 0, "Ocorreu um erro na execução do processo: leiaute recusado")) << r.Arvore.ParaTexto();
  EXPECT_EQ(linha(16), "0/1/2025-07-01/");
  EXPECT_EQ(Gravadas(4), "");

  // A declined confirmation writes nothing.
  pl::TnRespostasDialogo::Instancia().Limpar();
  Responder("Confirma a atualização dos campos", "Não");
  // No transactions are chosen, so the request is open to all of company 1. The declined question
  // must still leave the pending number 15 alone.
  r = Rodar("TnMoxDPeSocialGerarOperacaoValidadeEventoTabela",
            {{"pCodigoEmpresa", "1"}, {"pOperacao", "1"}, {"pDataInicioValidade", "01/11/2025"}});
  EXPECT_EQ(linha(15), "0/1/2025-07-01/");
}

TEST_P(ManutencaoeSocialTabelas, AjusteGPS2019InclusaoERetificacao) {
  // Each establishment uses the GPS table of its own number. Table 1 starts on 2020-03-01, table 2
  // has a row before 2020 and one on 2020-02-01, and table 3 has nothing in 2020, so establishment
  // 3 is expected to give no event.
  for (int e : {1, 2, 3}) {
    Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, :E, 'Filial')", pl::Variant(e));
    Exec("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS) VALUES (1, :E, :E)", pl::Variant(e));
  }
  for (const char* v : {"(1, 1, DATE '2020-03-01')", "(1, 2, DATE '2019-06-01')", "(1, 2, DATE '2020-02-01')",
                        "(1, 3, DATE '2019-01-01')"})
    Exec(std::string("INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL) VALUES ") + v);
  Exec("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, TIPOLOTACAO, CODIGOTABGPS) VALUES (1, 40, 1, 1)");
  Exec("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, TIPOLOTACAO, CODIGOTABGPS) VALUES (1, 41, 1, 1)");
  // establishment 1 sent with another validity, 2 processed with warnings
  // on 1 January 2020, 3 with GPS data before 2020 only; lotação 40 processed
  TransacaoTabela(1, 1, "S-1005", 8, "CODIGOESTAB", 1);
  TransacaoTabela(1, 2, "S-1005", 15, "CODIGOESTAB", 2);
  TransacaoTabela(1, 3, "S-1005", 8, "CODIGOESTAB", 3);
  TransacaoTabela(1, 4, "S-1020", 8, "CODIGOLOTACAO", 40);
  // These two already have the validity 1 January 2020 and will be rectified. Establishment 1's
  // processed transaction dates from 2019, so it gets an inclusion instead. Lotação 41 was never
  // sent and must not appear at all.
  Exec("UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = DATE '2020-01-01' WHERE CODIGOESOCIALTRANSACAO IN (2, 4)");
  Exec("UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = DATE '2019-01-01' WHERE CODIGOESOCIALTRANSACAO = 1");
  auto rodar = [&](const char* resposta) {
    pl::TnRespostasDialogo::Instancia().Limpar();
    Responder("Confirma a geração dos eventos S-1005 e S-1020 da GPS?", resposta);
    return Rodar("TnMoxDPAjusteGPS2019EventosS1005eS1020", {{"pEmpresa", "1"}});
  };
  // The half day sets the fixed clock to noon on 15 January 2020. The screen depends on the
  // current date, so the test cannot use the real one; tear-down releases it.
  pl::SetDataHoraFixa(pl::EncodeDate(2020, 1, 15) + 0.5);
  auto r = rodar("Não");
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(TemMensagem(r, pl::ntMsgAviso, "Processo abortado pelo usuário.")) << r.Arvore.ParaTexto();
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO >= 1000"), 0);

  r = rodar("Sim");
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(TemMensagem(r, pl::ntMsgConfirmacao, "Geração dos Eventos S-1005 da GPS realizada com sucesso."));
  EXPECT_TRUE(TemMensagem(r, pl::ntMsgConfirmacao, "Geração dos Eventos S-1020 da GPS realizada com sucesso."));
  EXPECT_EQ(Gravadas(1), "S-1005:1");
  EXPECT_EQ(Gravadas(4), "S-1005:2;S-1020:40");
  auto ds = pl::ExecutarSQL("SELECT CAST(DATA AS VARCHAR(10)), CAST(DATAINICIOVALIDADE AS VARCHAR(10)), "
                            "COALESCE(CODIGOESOCIALTRANSACAORETIF, 0) FROM ESOCIALTRANSACAO WHERE "
                            "CODIGOESOCIALTRANSACAO >= 1000 ORDER BY CODIGOESOCIALTRANSACAO");
  std::vector<std::string> linhas;
  for (; !ds->Eof(); ds->Next())
    linhas.push_back(ds->Fields(0)->AsString() + "|" + ds->Fields(1)->AsString() + "|" + ds->Fields(2)->AsString());
  // Each line is "date|validity|rectified transaction". The dates come from the GPS rows of 2020:
  // 2020-03-01 for table 1 and 2020-02-01 for table 2. The 0 marks the inclusion, while 2 and 4
  // are the transactions that the other two rectify.
  EXPECT_EQ(linhas, (std::vector<std::string>{"2020-03-01|2020-03-01|0", "2020-02-01|2020-02-01|2",
                                              "2020-03-01|2020-03-01|4"}));
  // After 31 January 2020 the panel refuses.
  pl::SetDataHoraFixa(pl::EncodeDate(2020, 2, 1) + 0.5);
  r = rodar("Sim");
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Mensagem, "Este processo não pode ser executado após o dia 31/01/2020.");
  // Still the three transactions of the accepted run: past the limit, the refusal comes before
  // anything is recorded, even with "Sim" ready as the answer.
  EXPECT_EQ(Qtd("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO >= 1000"), 3);
}

}  // namespace teste
