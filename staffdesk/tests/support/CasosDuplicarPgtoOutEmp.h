/*
 * Sets up the demo data, the run helpers and the test bodies for copying payments to other
 * companies from March to June 2025, so that one set of checks serves whichever database a derived
 * fixture names. SetUp opens the database, loads the module and inserts four March payments with
 * three services. A test then drives the screen either through the host's execution request or
 * through a live screen object, and reads June back with SQL. Dialog answers and external
 * variables live outside the fixture, so both are cleared before and after a test. The closing
 * macro expands the tests over a fixture given by name.
 */
#pragma once
// The duplication of payments to other companies, unchanged on Firebird and
// on PostgreSQL, over the demo companies: payments of March 2025 copied to
// June 2025 with their services, the payment dates moved three months (or
// to the last day of June when they leave it), the marks of the selection
// page, and a failing payment that leaves nothing of itself behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/duplication/nmoxDPDuplicarPgtoOutEmp.h"
#include "staffdesk/tests/support/DadosDemo.h"

namespace teste_pgto_out_emp {

// TEST_F derives each test from the class it is given, which is why these helpers can stay
// protected. That class must be concrete, and this one is not, because Tipo() is left pure.
class CasosDuplicarPgtoOutEmp : public ::testing::Test {
 protected:
  // Asked at the top of SetUp, when construction is over, so the call reaches the derived class.
  // From this class's constructor it could not.
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null database means this kind is not set up on the machine, and the test is skipped
    // instead of failed. GTEST_SKIP returns from SetUp at once, so nothing below runs, yet
    // googletest still calls TearDown, which therefore has to cope with a null dm_ and modulo_.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // The SQL helpers used from here on take no connection argument, so the database has to be
    // open before the demo rows and the inserts below.
    banco_->Abrir();
    // Both ways of running the screen ask for it by class name, as a string, so the module is
    // loaded before any test body starts. The handle is kept for TearDown.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    teste::CarregarDadosDemo();
    teste::RetirarRegistroeSocialDemo();
    auto& r = pl::TnRespostasDialogo::Instancia();
    // Clearing comes before the recorder is installed. The failure test keeps the same order when
    // it clears the answers between its two runs, and installs the recorder again afterwards.
    r.Limpar();
    // The recorder captures this fixture and stores the text of each dialog in mensagens_, so it
    // must not be called once the test object is gone. That is one reason why TearDown clears the
    // answers again.
    r.SetRegistro([this](const pl::TnRegistroDialogo& d) { mensagens_.push_back(d.Texto); });
    pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) VALUES "
                          "(7, 'Cooperativa Sete', '11.222.333/0001-81')");
    pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) VALUES "
                          "(8, 'Clube Oito', '44.555.666/0001-72')");
    // Company 1: to 7 on 10/03 with two services, to 8 on 05/04.
    // Company 2: to 7 with sequence 1 in both establishments.
    Pagamento(1, 1, 7, 1, "DATE '2025-03-10'");
    // The arguments are company, establishment, payment sequence, item and amount, so both rows
    // belong to payment 1/1/1. Payment 1/1/2 has no service: the selection test, which unmarks
    // only 1/1/1, therefore expects 3 - 2 = 1 service in June.
    Servico(1, 1, 1, 1, 1000.00);
    Servico(1, 1, 1, 2, 250.50);
    // Paid in April but still of competence March, because Pagamento fixes COMPET. The tests
    // expect it among the copies, so payments have to be picked by COMPET; a choice by DATAPGTO
    // would miss this one.
    Pagamento(1, 1, 8, 2, "DATE '2025-04-05'");
    // Three months after 31 March there is no 31 June, so this row covers the short month, while 5
    // April covers a date that lands in July. Both end on 30/06/2025, by different routes.
    Pagamento(2, 1, 7, 1, "DATE '2025-03-31'");
    // Same company, other company and sequence as the row above, differing only in the
    // establishment. The service of 40.00 belongs to this one alone: a copy that matched services
    // by company and sequence only would give it to 2/1/1 too, and the June total would be 4
    // instead of 3.
    Pagamento(2, 2, 7, 1, "NULL");
    Servico(2, 2, 1, 1, 40.00);
  }
  // Runs after skipped and failed tests as well. The screen goes first and the module last, since
  // an object whose class comes from a module cannot be destroyed once that code is unloaded. The
  // database object outlasts both, because banco_ is released only with the fixture itself.
  void TearDown() override {
    // Null unless the test called Tela(). Tests that go through Executar() leave no screen here to
    // destroy.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // The date is pasted into the statement as SQL text, so a caller passes a whole literal such as
  // DATE '2025-03-10', or NULL without quotes. Apart from the keys, the date and the document
  // number, each row gets the same constants. The copy test compares June with them: sequence 2
  // must come back as NF-2, 2631, 1.5, 15, 11.11, A, 4 and 01, so a change here needs the same
  // change there.
  static void Pagamento(int empresa, int estab, int outra, int seq, const char* data) {
    pl::ExecutarSQLDireto(
        "INSERT INTO OUTRAEMPPGTO (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOOUTEMP, CLASSIFORGAN, GPSORIGEM, "
        "DATAPGTO, NUMERODCTO, CODIGOIMPOSTOGPS, PERCIRRF, BASEIRRF, IRRETIDO, BASECP13, VALORCP, SERIE, ORIGEMDADO) "
        "VALUES (" + std::to_string(empresa) + ", " + std::to_string(estab) + ", DATE '2025-03-01', " +
        std::to_string(seq) + ", " + std::to_string(outra) + ", '01', 3, " + data + ", 'NF-" + std::to_string(seq) +
        "', 2631, 1.5, 1000, 15, 11.11, 110, 'A', 4)");
  }
  // Writes a service of competence March without looking for its payment. The tables accept a
  // service with no payment row: the failure test inserts one in June for sequence 1 before any
  // such payment exists there.
  static void Servico(int empresa, int estab, int seq, int item, double valor) {
    // std::to_string writes six decimals, so 250.50 enters the statement as 250.500000 under a C
    // locale whose decimal sign is a point. GPSVALOR and BASESAT20ANOS are fixed at 11 and 7, the
    // values the copy test reads back.
    pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPPGTOSERVICO (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, ITEM, "
                          "SERVICOOUTRAEMP, VALORBRUTO, GPSVALOR, BASESAT20ANOS) VALUES (" +
                          std::to_string(empresa) + ", " + std::to_string(estab) + ", DATE '2025-03-01', " +
                          std::to_string(seq) + ", " + std::to_string(item) + ", '04', " + std::to_string(valor) +
                          ", 11, 7)");
  }
  // The screen run as the host runs it, its "Duplicar" pressed.
  static pl::TnResultadoExecucao Executar(std::vector<std::pair<std::string, std::string>> grades = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnmoxDPDuplicarPgtoOutEmp";
    // The values are given as text, as on the form: months as mm/yyyy, standing for the
    // first-of-month dates held in COMPET, and 1..2 as a range that takes in both demo companies.
    p.Valores = {{"pCompet", "03/2025"}, {"pCompetDestino", "06/2025"}, {"pEmpresas", "1..2"}};
    // With no grid the selection stays as the screen builds it, every payment marked, and all four
    // are copied. The grid test passes a CSV whose row 1;8;2;1;0 sets Selecionado to 0 for payment
    // 1/1/2, leaving three copies.
    p.Grades = std::move(grades);
    // The copy is the button's work, not that of running the screen: Tela() runs the same screen,
    // and the selection test finds only the rows left marked when it clicks actDuplicar.
    p.Botoes = {"Duplicar"};
    return pl::ExecutarTela(p);
  }
  // Returns a reference to a screen held by dm_ and destroyed in TearDown. Call it once per test:
  // a second call would overwrite dm_, and the first screen would never be destroyed.
  staffdesk::TnmoxDPDuplicarPgtoOutEmp& Tela() {
    dm_ = pl::CriarDMNovo("TnmoxDPDuplicarPgtoOutEmp");
    // The cast is not checked at run time. It holds because the class name passed just above names
    // the very type cast to, so the two must change together.
    auto& t = *static_cast<staffdesk::TnmoxDPDuplicarPgtoOutEmp*>(dm_);
    t.Item("pCompet").SetValue("03/2025");
    t.Item("pCompetDestino").SetValue("06/2025");
    t.Item("pEmpresas").SetValue("1..2");
    // Has to follow the three values, which decide what is listed. Afterwards the selection holds
    // six rows: a header and two payments for company 1, and the same for company 2. Payments
    // start with mark 1, headers with an empty mark.
    t.Executar();
    return t;
  }
  // "empresa/estab/seq dd/mm/yyyy" of the copies in June, in key order.
  static std::vector<std::string> Copias() {
    // Lists whatever June holds, including rows a test put there itself. In the failure test the
    // inserted payment 1/1/2 has no date and shows as "1/1/2 -", while a copy of the March one
    // would read "1/1/2 30/06/2025", so the two cannot be confused.
    std::vector<std::string> r;
    auto q = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOESTAB, SEQ, DATAPGTO FROM OUTRAEMPPGTO WHERE COMPET = "
                             "DATE '2025-06-01' ORDER BY CODIGOEMPRESA, CODIGOESTAB, SEQ");
    // An empty payment date becomes a dash before any formatting, which lets a test tell a date
    // that stayed empty (2/2/1) from one that was filled in.
    for (q->First(); !q->Eof(); q->Next())
      r.push_back(q->Fields(0)->AsString() + "/" + q->Fields(1)->AsString() + "/" + q->Fields(2)->AsString() + " " +
                  (q->Fields(3)->IsNull() ? std::string("-")
                                          : pl::FormatDateTime("dd/mm/yyyy", q->Fields(3)->AsDateTime())));
    return r;
  }
  // The text is pasted after FROM, so it may be a table name alone or a table with its WHERE
  // clause. COUNT(*) without grouping yields one row even when nothing matches, so the field can
  // be read without an emptiness check. In the failure test the June count of 2 is the inserted
  // service plus that of 2/2/1; a first item left over from the failed 1/1/1 would make it 3.
  static int Contar(const std::string& s) { return pl::ExecutarSQL("SELECT COUNT(*) FROM " + s)->Fields(0)->AsInteger(); }
  // The marks of the selection rows, "E/O:m" (O 0 for a company header).
  static std::vector<std::string> Marcas(pl::TnClientDataSet& ds) {
    // Walks the caller's own dataset and leaves its cursor at the end, so a test must Locate a row
    // again before it sends the next key or double click.
    std::vector<std::string> r;
    // An empty mark prints nothing after the colon, so "1/0:" (never touched) differs from "1/0:0"
    // (unmarked). The establishment is not printed, which is why "2/7" appears twice. The expected
    // lists show that inverting flips each row on its own: from 1/0:0, 1/7:1, 1/8:1 it gives
    // 1/0:1, 1/7:0, 1/8:0, leaving a marked header over unmarked payments.
    for (ds.First(); !ds.Eof(); ds.Next())
      r.push_back(ds.FieldByName("CodigoEmpresa")->AsString() + "/" + ds.FieldByName("CodigoOutEmp")->AsString() +
                  ":" + ds.FieldByName("Selecionado")->AsString());
    return r;
  }
  // Flattens the message tree so that a test can search for a line such as "Duplicado [4]
  // Pagamentos com Sucesso!" without knowing its node. The same text is printed when an
  // expectation fails.
  static std::string Arvore(const pl::TnListaMensagem& a) { return a.ParaTexto(); }

  // Null when the test was skipped. Being the first member declared, it is the last of them to be
  // destroyed.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // A plain pointer, but owned by the fixture: Tela() sets it and TearDown destroys what it points
  // to.
  pl::TnComponent* dm_ = nullptr;
  std::vector<std::string> mensagens_;
};

}  // namespace teste_pgto_out_emp

// clang-format off
#define CASOS_DUPLICAR_PGTO_OUT_EMP(Fixture)                                                                     \
  /* Every payment is listed marked, after its company's header row; the   */                                 \
  /* copies keep company, establishment, sequence and values; 10/03 is    */                                 \
  /* paid 10/06, 05/04 (05/07, outside June) and 31/03 on 30/06, an empty  */                                 \
  /* date stays empty; each service goes with its own payment.             */                                 \
  TEST_F(Fixture, PgtoOutEmpDuplicaMarcadosComServicos) {                                                       \
    const pl::TnResultadoExecucao r = Executar();                                                               \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    EXPECT_EQ(Copias(), (std::vector<std::string>{"1/1/1 10/06/2025", "1/1/2 30/06/2025", "2/1/1 30/06/2025",   \
                                                  "2/2/1 -"}));                                                 \
    EXPECT_NE(Arvore(r.Arvore).find("Duplicado [4] Pagamentos com Sucesso!"), std::string::npos)               \
        << Arvore(r.Arvore);                                                                                    \
    EXPECT_EQ(Contar("OUTRAEMPPGTOSERVICO WHERE COMPET = DATE '2025-06-01' AND CODIGOEMPRESA = 1 AND "          \
                     "CODIGOESTAB = 1 AND SEQ = 1"), 2);                                                        \
    EXPECT_EQ(Contar("OUTRAEMPPGTOSERVICO WHERE COMPET = DATE '2025-06-01' AND CODIGOEMPRESA = 2 AND "          \
                     "CODIGOESTAB = 2 AND SEQ = 1 AND VALORBRUTO = 40"), 1);                                    \
    EXPECT_EQ(Contar("OUTRAEMPPGTOSERVICO WHERE COMPET = DATE '2025-06-01'"), 3);                               \
    auto v = pl::ExecutarSQL("SELECT CODIGOOUTEMP, NUMERODCTO, CODIGOIMPOSTOGPS, PERCIRRF, IRRETIDO, BASECP13, "  \
                             "SERIE, ORIGEMDADO, CLASSIFORGAN FROM OUTRAEMPPGTO WHERE COMPET = DATE '2025-06-01' " \
                             "AND CODIGOEMPRESA = 1 AND SEQ = 2");                                              \
    ASSERT_FALSE(v->IsEmpty());                                                                                 \
    EXPECT_EQ(v->Fields(0)->AsInteger(), 8);                                                                    \
    EXPECT_EQ(v->Fields(1)->AsString(), "NF-2");                                                                \
    EXPECT_EQ(v->Fields(2)->AsInteger(), 2631);                                                                 \
    EXPECT_NEAR(v->Fields(3)->AsFloat(), 1.5, 1e-9);                                                            \
    EXPECT_NEAR(v->Fields(4)->AsFloat(), 15.0, 1e-9);                                                           \
    EXPECT_NEAR(v->Fields(5)->AsFloat(), 11.11, 1e-9);                                                          \
    EXPECT_EQ(v->Fields(6)->AsString(), "A");                                                                   \
    EXPECT_EQ(v->Fields(7)->AsInteger(), 4);                                                                    \
    EXPECT_EQ(v->Fields(8)->AsString(), "01");                                                                  \
    auto s = pl::ExecutarSQL("SELECT ITEM, SERVICOOUTRAEMP, VALORBRUTO, GPSVALOR, BASESAT20ANOS FROM "           \
                             "OUTRAEMPPGTOSERVICO WHERE COMPET = DATE '2025-06-01' AND CODIGOEMPRESA = 1 "      \
                             "ORDER BY ITEM");                                                                  \
    ASSERT_EQ(s->RecordCount(), 2);                                                                             \
    s->Last();                                                                                                  \
    EXPECT_EQ(s->Fields(0)->AsInteger(), 2);                                                                    \
    EXPECT_EQ(s->Fields(1)->AsString(), "04");                                                                  \
    EXPECT_NEAR(s->Fields(2)->AsFloat(), 250.50, 1e-9);                                                         \
    EXPECT_NEAR(s->Fields(3)->AsFloat(), 11.0, 1e-9);                                                           \
    EXPECT_NEAR(s->Fields(4)->AsFloat(), 7.0, 1e-9);                                                            \
    /* the source is untouched */                                                                               \
    EXPECT_EQ(Contar("OUTRAEMPPGTO WHERE COMPET = DATE '2025-03-01'"), 4);                                      \
  }                                                                                                             \
                                                                                                                \
  /* Header rows come first in their company; unmarking a payment unmarks */                                  \
  /* its header, never the reverse; a header's mark goes to its company's */                                  \
  /* rows; the popup's three operations; only marked payments are copied. */                                  \
  TEST_F(Fixture, PgtoOutEmpMarcasDaSelecao) {                                                                  \
    auto& t = Tela();                                                                                           \
    pl::TnClientDataSet& ds = t.Selecao();                                                                      \
    EXPECT_EQ(Marcas(ds), (std::vector<std::string>{"1/0:", "1/7:1", "1/8:1", "2/0:", "2/7:1", "2/7:1"}));     \
    /* Space on 1/8: it and its header become 0 */                                                              \
    ASSERT_TRUE(ds.Locate("CodigoEmpresa;CodigoOutEmp", pl::VarArrayOf({pl::Variant(1), pl::Variant(8)})));     \
    t.nDBGridKeyDown(32);                                                                                       \
    EXPECT_EQ(ds.FieldByName("CodigoOutEmp")->AsInteger(), 8);                                                  \
    EXPECT_EQ(Marcas(ds), (std::vector<std::string>{"1/0:0", "1/7:1", "1/8:0", "2/0:", "2/7:1", "2/7:1"}));    \
    /* Enter on the 1/8 again: marked, the header stays 0 */                                                    \
    ASSERT_TRUE(ds.Locate("CodigoEmpresa;CodigoOutEmp", pl::VarArrayOf({pl::Variant(1), pl::Variant(8)})));     \
    t.nDBGridDblClick();                                                                                        \
    EXPECT_EQ(Marcas(ds), (std::vector<std::string>{"1/0:0", "1/7:1", "1/8:1", "2/0:", "2/7:1", "2/7:1"}));    \
    /* Enter on company 2's header (empty mark): 0, and 0 to its rows  */                                      \
    ASSERT_TRUE(ds.Locate("CodigoEmpresa;CodigoOutEmp", pl::VarArrayOf({pl::Variant(2), pl::Variant(0)})));     \
    t.nDBGridKeyDown(13);                                                                                       \
    EXPECT_EQ(Marcas(ds), (std::vector<std::string>{"1/0:0", "1/7:1", "1/8:1", "2/0:0", "2/7:0", "2/7:0"}));   \
    t.Selecionar(staffdesk::TnSelecao::tnIverter);                                                              \
    EXPECT_EQ(Marcas(ds), (std::vector<std::string>{"1/0:1", "1/7:0", "1/8:0", "2/0:1", "2/7:1", "2/7:1"}));   \
    t.Selecionar(staffdesk::TnSelecao::tnDesmarcar);                                                            \
    EXPECT_EQ(Marcas(ds), (std::vector<std::string>{"1/0:0", "1/7:0", "1/8:0", "2/0:0", "2/7:0", "2/7:0"}));   \
    t.Selecionar(staffdesk::TnSelecao::tnMarcar);                                                               \
    ASSERT_TRUE(ds.Locate("CodigoEmpresa;CodigoOutEmp", pl::VarArrayOf({pl::Variant(1), pl::Variant(7)})));     \
    t.nDBGridKeyDown(32);                                                                                       \
    t.GetForm().ClicarBotao("actDuplicar");                                                                     \
    EXPECT_EQ(Copias(), (std::vector<std::string>{"1/1/2 30/06/2025", "2/1/1 30/06/2025", "2/2/1 -"}));         \
    EXPECT_EQ(Contar("OUTRAEMPPGTOSERVICO WHERE COMPET = DATE '2025-06-01'"), 1);                               \
  }                                                                                                             \
                                                                                                                \
  /* A payment unmarked by a grid file (the host's --grade) is not copied. */                                 \
  TEST_F(Fixture, PgtoOutEmpGradeDesmarcaEmpresa) {                                                             \
    const std::string csv = ::testing::TempDir() + "pgto_out_emp_marcas.csv";                                   \
    { std::ofstream f(csv); f << "CodigoEmpresa;CodigoOutEmp;Seq;CodigoEstab;Selecionado\n1;8;2;1;0\n"; }       \
    const pl::TnResultadoExecucao r = Executar({{"", csv}});                                                    \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    EXPECT_EQ(Copias(), (std::vector<std::string>{"1/1/1 10/06/2025", "2/1/1 30/06/2025", "2/2/1 -"}));         \
    std::remove(csv.c_str());                                                                                   \
  }                                                                                                             \
                                                                                                                \
  /* A payment already in June fails on its insert, one whose service is  */                                  \
  /* already there fails on its services: with "Não para Todos" both are  */                                  \
  /* skipped whole (the second leaves no payment row) and the rest copied; */                                 \
  /* with "Sim" nothing is copied.                                         */                                 \
  TEST_F(Fixture, PgtoOutEmpFalhaNaoDeixaMetadeDoPagamento) {                                                   \
    pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPPGTO (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOOUTEMP) "    \
                          "VALUES (1, 1, DATE '2025-06-01', 2, 8)");                                            \
    pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPPGTOSERVICO (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, ITEM, "     \
                          "VALORBRUTO) VALUES (1, 1, DATE '2025-06-01', 1, 2, 5)");                             \
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);                                   \
    pl::TnResultadoExecucao r = Executar();                                                                     \
    EXPECT_EQ(Copias(), (std::vector<std::string>{"1/1/2 -"}));                                                 \
    EXPECT_NE(Arvore(r.Arvore).find("Nenhum Pagamento Duplicado!"), std::string::npos) << Arvore(r.Arvore);    \
    ASSERT_FALSE(mensagens_.empty()) << Arvore(r.Arvore) << r.Mensagem;                                         \
    EXPECT_EQ(mensagens_.back().rfind("Problema ao Duplicar!\r\rEmpresa: 1  Outra Empresa: 7  Seq: 1.\r", 0), 0u) \
        << mensagens_.back();                                                                                   \
    mensagens_.clear();                                                                                         \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                               \
    pl::TnRespostasDialogo::Instancia().SetRegistro(                                                            \
        [this](const pl::TnRegistroDialogo& d) { mensagens_.push_back(d.Texto); });                             \
    pl::TnRespostasDialogo::Instancia().Adicionar("*abortar a duplicação*", "Não para Todos");                \
    r = Executar();                                                                                             \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    EXPECT_EQ(mensagens_.size(), 1u); /* asked once */                                                          \
    EXPECT_EQ(Copias(), (std::vector<std::string>{"1/1/2 -", "2/1/1 30/06/2025", "2/2/1 -"}));                  \
    EXPECT_EQ(Contar("OUTRAEMPPGTOSERVICO WHERE COMPET = DATE '2025-06-01'"), 2);                               \
    EXPECT_NE(Arvore(r.Arvore).find("Duplicado [2] Pagamentos com Sucesso!"), std::string::npos)               \
        << Arvore(r.Arvore);                                                                                    \
  }
// clang-format on
