/*
 * Runs one set of GoogleTest cases against a data module created from a plugin, on whichever
 * database the derived fixture picks. Before a case the fixture opens a test database, loads the
 * plugin, releases the shared key holder and inserts one company and one agreement; afterwards the
 * module, the holder and the plugin go in that order. Cases hand keys to the module through the
 * holder, work on its data set, and read the table back with plain SQL to check what was really
 * stored. The macro at the end puts the case bodies on a concrete fixture.
 */
#pragma once
// Cases of the instalment detail of an agreement's effective calculation,
// unchanged on Firebird and on PostgreSQL: company 1, agreement 1, contract
// 3 in effective period 12.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/salaryadjust/nMoxDMSindDissidioCalculoParcDet.h"

namespace teste {

// Abstract because of Tipo, so it registers no test by itself: a concrete fixture derives from it,
// returns its database type and is then passed to CASOS_PARCELA_DISSIDIO_DETALHE. GoogleTest
// builds a new fixture object for each test, so the members at the bottom start empty every time.
// The key holder is a singleton outside the object and would carry its values from one test into
// the next if it were not released.
class CasosParcelaDissidioDetalhe : public ::testing::Test {
 protected:
  // Asked for in SetUp and not in a constructor, because a virtual call made while the base is
  // being built would not reach the derived override.
  virtual pl::TTipoCon Tipo() const = 0;
  using Detalhe = staffdesk::TnMoxDMSindDissidioCalculoParcDet;

  // The steps depend on each other. The SQL calls take no connection argument, so they rely on the
  // database opened first, and Abrir asks for the module by class name, which needs the plugin
  // loaded.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp at once, so a null database is not used further, the test body
    // does not run and the result counts as skipped, not failed. TearDown still runs after a skip.
    // The message names FOLHA_PG whatever type Tipo returned.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The handle is kept so that TearDown can unload the plugin. STAFFDESK_PLUGIN is not defined
    // in this header, so it has to come from the build or from an include.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Keys left by an earlier test in the same process must not reach this one. The grid case
    // never calls Preencher and counts on starting from a released holder.
    staffdesk::TnDadosInclusaoParcDet::ReleaseInstance();
    // Company 1 and agreement 1 are the parents the writing cases use. The refusal case tries
    // agreement 9, which must stay out of this seed or its expected error would have no cause.
    // Contract 3 and period 12 get no parent row here, and the first case still expects its writes
    // to succeed.
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
    pl::ExecutarSQLDireto("INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSIND) VALUES (1, 4)");
  }
  // Also runs after a skipped SetUp or a failed case, so the handles are tested before use. The
  // database is released later, when the fixture object itself is destroyed, and therefore
  // outlives the module that works on it.
  void TearDown() override {
    // Must come before the plugin is unloaded, since destroying the module runs code of a class
    // that was created by name from that plugin.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    staffdesk::TnDadosInclusaoParcDet::ReleaseInstance();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }
  // Creates the module without touching the holder, so what it shows depends on the keys set
  // before the call. With the holder back at zeros, the contract case expects all four rows,
  // sorted as 3/1/100, 3/1/300, 3/2/100, 5/1/100, although its seed inserts contract 5 first.
  // Every call overwrites dm_, and TearDown knows just the last module, so a case that opens
  // several has to destroy each one before the next, as the refusal loop does.
  Detalhe& Abrir() {
    // Stored in the member before the type is checked, so TearDown can still destroy the object if
    // the next lines throw.
    dm_ = pl::CriarDMNovo("TnMoxDMSindDissidioCalculoParcDet");
    // A null from CriarDMNovo and an object that is not a TnDM both end as a null base here, so
    // the one test below covers both.
    auto* base = dynamic_cast<pl::TnDM*>(dm_);
    if (!base) throw pl::Exception("módulo não criado");
    // This second cast is not checked at run time. It holds only while the class name passed to
    // CriarDMNovo and the Detalhe alias mean the same class, so change the two together.
    return *static_cast<Detalhe*>(base);
  }
  // A new row of period `periodo` and event `evento` with value `valor`, written.
  static void Incluir(Detalhe& d, int periodo, int evento, double valor) {
    // The row's company, effective period, contract and agreement are not set in this helper: they
    // come from the holder, which must be filled beforehand. The contract case has it filled by
    // AbrirDetalhamentoDissidio instead of Preencher.
    d.nClientDataSetNewRecord();
    // Period and event go in before the write because the sequence is counted within them. Nothing
    // here sets SEQ: two calls with 10 and 100 are expected to store 1 and then 2, while 10 with
    // 200, or 11 with 100, stores 1.
    d.nClientDataSet().FieldByName("CODIGOPERCALCULO")->SetAsInteger(periodo);
    d.nClientDataSet().FieldByName("CODIGOEVENTO")->SetAsInteger(evento);
    d.nClientDataSet().FieldByName("VALOREVENTO")->SetAsFloat(valor);
    // Errors are left to the caller. The refusal case wraps the whole helper in its try block, so
    // it does not matter to the test which of these steps throws, only that the message matches
    // and the table stays empty.
    d.Gravar();
  }
  // The `periodo` here is the agreement's effective period, CODIGOPERCALCULODISSIDIO, and not the
  // CODIGOPERCALCULO that Incluir takes under the same name. All four arguments are plain ints, so
  // a swapped pair compiles: Preencher(1, 12, 3, 1) means company 1, effective period 12, contract
  // 3, agreement 1.
  static void Preencher(int empresa, int periodo, int contrato, int dissidio) {
    // Writes to the shared instance, so the values stay until another call overwrites them or the
    // holder is released. The cases that use it call it before Abrir.
    auto* h = staffdesk::TnDadosInclusaoParcDet::GetInstance();
    h->CodigoEmpresa = empresa;
    h->CodigoPerCalculoDissidio = periodo;
    h->CodigoFuncContr = contrato;
    h->CodigoSindDissidioEmp = dissidio;
  }
  // Flattens a result into one string so that a case can compare rows, order and count in a single
  // check. Rows (1, 15) and (2, 20) become "1,15;2,20;". A query without rows gives an empty
  // string, whereas a COUNT of nothing gives "0;". Queries that return several rows need an ORDER
  // BY, as SQL promises no order without one.
  static std::string Linhas(const std::string& sql) {
    std::string r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // The comma goes before every column but the first, and values are not escaped, so a text
      // containing a comma or semicolon would blur the columns.
      for (int i = 0; i < ds->FieldCount(); ++i) r += (i ? "," : "") + ds->Fields(i)->AsString();
      r += ";";
    }
    return r;
  }

  // Owned by the fixture and null when the database is not available, which is what makes SetUp
  // skip.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // A plain pointer that frees nothing by itself: the module lives until DestruirDMDefinitivo is
  // called on it.
  pl::TnComponent* dm_ = nullptr;
};

// Expand at namespace scope with an unqualified fixture name, because TEST_F pastes it into a
// class name. Inside the body, comments must be in block form: lines are joined before comments
// are removed, so a line comment would swallow the rest of the macro. The contract case seeds
// three rows and expects to see 2, since one belongs to contract 5; the row it adds makes the
// fourth in the later full listing. In the grid case, period 12 must stay without a PERIODOCALCULO
// row, as its description is expected to be empty.
#define CASOS_PARCELA_DISSIDIO_DETALHE(Fixture)                                                                \
  TEST_F(Fixture, NewRowsTakeTheHoldersKeysAndTheNextSequence) {                                               \
    Preencher(1, 12, 3, 1);                                                                                    \
    Detalhe& d = Abrir();                                                                                      \
    d.nClientDataSetNewRecord();                                                                               \
    pl::TnClientDataSet& ds = d.nClientDataSet();                                                              \
    EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA")->AsInteger(), 1);                                                \
    EXPECT_EQ(ds.FieldByName("CODIGOPERCALCULODISSIDIO")->AsInteger(), 12);                                    \
    EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger(), 3);                                              \
    EXPECT_EQ(ds.FieldByName("CODIGOSINDDISSIDIOEMP")->AsInteger(), 1);                                        \
    EXPECT_EQ(ds.FieldByName("NUMPARCELA")->AsInteger(), 1);                                                   \
    EXPECT_EQ(ds.FieldByName("ORIGEMDADO")->AsInteger(), 2);                                                   \
    for (const char* c : {"BASEEVENTO", "REFEREVENTO", "VALOREVENTO"})                                         \
      EXPECT_EQ(ds.FieldByName(c)->AsFloat(), 0) << c;                                                         \
    ds.Cancel();                                                                                               \
    Incluir(d, 10, 100, 10);                                                                                   \
    Incluir(d, 10, 100, 20);                                                                                   \
    Incluir(d, 10, 200, 30); /* another event starts its own sequence */                                      \
    Incluir(d, 11, 100, 40); /* so does another period */                                                     \
    EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, CODIGOEVENTO, SEQ, NUMPARCELA, ORIGEMDADO FROM "                \
                     "SINDDISSIDIOCALCULOPARCDET ORDER BY CODIGOPERCALCULO, CODIGOEVENTO, SEQ"),               \
              "10,100,1,1,2;10,100,2,1,2;10,200,1,1,2;11,100,1,1,2;");                                         \
    /* An edited row keeps its sequence. */                                                                    \
    ds.First();                                                                                                \
    d.Editar();                                                                                                \
    ds.FieldByName("VALOREVENTO")->SetAsFloat(15);                                                             \
    d.Gravar();                                                                                                \
    EXPECT_EQ(Linhas("SELECT SEQ, VALOREVENTO FROM SINDDISSIDIOCALCULOPARCDET WHERE CODIGOPERCALCULO = 10 "    \
                     "AND CODIGOEVENTO = 100 ORDER BY SEQ"),                                                   \
              "1,15;2,20;");                                                                                   \
    d.Excluir();                                                                                               \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SINDDISSIDIOCALCULOPARCDET"), "3;");                                \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, BadCompanyOrAgreementIsRefusedAndNothingIsWritten) {                                         \
    struct Caso {                                                                                              \
      int empresa, dissidio;                                                                                   \
      const char* mensagem;                                                                                    \
    };                                                                                                         \
    for (const Caso& c : {Caso{0, 1, "Código da empresa inválido!"}, Caso{1, 9, "Código do Dissídio inválido!"}}) { \
      Preencher(c.empresa, 12, 3, c.dissidio);                                                                 \
      Detalhe& d = Abrir();                                                                                    \
      try {                                                                                                    \
        Incluir(d, 10, 100, 10);                                                                               \
        ADD_FAILURE() << "sem recusa";                                                                         \
      } catch (const std::exception& e) {                                                                      \
        EXPECT_STREQ(e.what(), c.mensagem);                                                                    \
      }                                                                                                        \
      pl::DestruirDMDefinitivo(dm_);                                                                           \
    }                                                                                                          \
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SINDDISSIDIOCALCULOPARCDET"), "0;");                                \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, OpenedForAContractThenFromTheMenu) {                                                         \
    for (const char* sql : {                                                                                   \
             "INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, "  \
             "NUMPARCELA, CODIGOSINDDISSIDIOEMP, SEQ, CODIGOPERCALCULO, CODIGOEVENTO) VALUES (1, 12, 5, 1, 1, 1, 10, 100)", \
             "INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, "  \
             "NUMPARCELA, CODIGOSINDDISSIDIOEMP, SEQ, CODIGOPERCALCULO, CODIGOEVENTO) VALUES (1, 12, 3, 2, 1, 1, 10, 100)", \
             "INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, "  \
             "NUMPARCELA, CODIGOSINDDISSIDIOEMP, SEQ, CODIGOPERCALCULO, CODIGOEVENTO) VALUES (1, 12, 3, 1, 1, 1, 10, 100)", \
         })                                                                                                    \
      pl::ExecutarSQLDireto(sql);                                                                              \
    int linhas = -1;                                                                                           \
    staffdesk::AbrirDetalhamentoDissidio(1, 12, 3, 1, [&](Detalhe& d) {                                        \
      linhas = d.nClientDataSet().RecordCount();                                                               \
      Incluir(d, 11, 300, 5);                                                                                  \
    });                                                                                                        \
    EXPECT_EQ(linhas, 2);                                                                                      \
    EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, CODIGOSINDDISSIDIOEMP, " \
                     "NUMPARCELA, ORIGEMDADO FROM SINDDISSIDIOCALCULOPARCDET WHERE CODIGOEVENTO = 300"),        \
              "1,12,3,1,1,2;");                                                                                \
    /* The holder is back to zeros once the window closed. */                                                 \
    auto* h = staffdesk::TnDadosInclusaoParcDet::GetInstance();                                                \
    EXPECT_EQ(h->CodigoEmpresa + h->CodigoPerCalculoDissidio + h->CodigoFuncContr + h->CodigoSindDissidioEmp, 0); \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDMSindDissidioCalculoParcDet"), 0);                               \
    /* From the menu: the whole table in key order (instalment before agreement). */                          \
    Detalhe& d = Abrir();                                                                                      \
    std::string ordem;                                                                                         \
    pl::TnClientDataSet& ds = d.nClientDataSet();                                                              \
    for (ds.First(); !ds.Eof(); ds.Next())                                                                     \
      ordem += ds.FieldByName("CODIGOFUNCCONTR")->AsString() + "/" + ds.FieldByName("NUMPARCELA")->AsString() + \
               "/" + ds.FieldByName("CODIGOEVENTO")->AsString() + ";";                                         \
    EXPECT_EQ(ordem, "3/1/100;3/1/300;3/2/100;5/1/100;");                                                      \
    EXPECT_EQ(d.ChavePrimaria(), "CODIGOEMPRESA;CODIGOPERCALCULODISSIDIO;CODIGOFUNCCONTR;NUMPARCELA;"          \
                                 "CODIGOSINDDISSIDIOEMP;SEQ;CODIGOPERCALCULO;CODIGOEVENTO");                    \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, GridShowsTheLookUpsTheFormatsAndTheReferenceMask) {                                          \
    for (const char* sql : {                                                                                   \
             "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (1, 'Folha Mensal')",             \
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "    \
             "(1, 10, 1, DATE '2025-03-01')",                                                                  \
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (3, 'Ana Souza')",                    \
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "\
             "VALUES (1, 3, 3, 1, DATE '2024-01-01')",                                                         \
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (100, 'Horas normais', 1)",   \
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (101, 'Dias de férias', 4)",  \
             "INSERT INTO CENTROCUSTO (CODIGOCENTROCUSTO, DESCRCENTROCUSTO) VALUES (55, 'Administração')",     \
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (7, 'Tomadora')",                     \
             "INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA) VALUES (2, 'Médio', 1)",\
             "INSERT INTO CONVOCACAOINTERMITENTE (CODIGOEMPRESA, CODIGOCONVOCACAO, DESCRICAO, DATAINICIAL, DATAFINAL) "\
             "VALUES (1, 4, 'Convocação julho', DATE '2025-07-01', DATE '2025-07-15')",                        \
             "INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, "\
             "NUMPARCELA, CODIGOSINDDISSIDIOEMP, SEQ, CODIGOPERCALCULO, SEQRECIBOINTERMITENTE, COMPLEMENTAR, " \
             "CODIGOCONVOCACAO, COMPET, CODIGOCENTROCUSTO, CODIGOOUTEMP, CODIGOPROFTIPOAULA, CODIGOEVENTO, "   \
             "BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (1, 12, 3, 1, 1, 1, 10, 2, 0, 4, "      \
             "DATE '2025-03-01', 55, 7, 2, 100, 1234.5, 8.5, 1234.56, 1)",                                     \
         })                                                                                                    \
      pl::ExecutarSQLDireto(sql);                                                                              \
    Detalhe& d = Abrir();                                                                                      \
    pl::TnClientDataSet& ds = d.nClientDataSet();                                                              \
    ds.First();                                                                                                \
    struct Caso {                                                                                              \
      const char *coluna, *descricao;                                                                          \
    };                                                                                                         \
    for (const Caso& c : {Caso{"CODIGOEMPRESA", "Empresa"}, Caso{"CODIGOPERCALCULO", "03/2025 - Folha Mensal"},\
                          Caso{"CODIGOPERCALCULODISSIDIO", ""} /* no period 12 */,                             \
                          Caso{"CODIGOFUNCCONTR", "Ana Souza"},                                                \
                          Caso{"CODIGOCONVOCACAO", "Convocação julho - 01/07/2025 - 15/07/2025"},              \
                          Caso{"CODIGOCENTROCUSTO", "Administração"}, Caso{"CODIGOOUTEMP", "Tomadora"},        \
                          Caso{"CODIGOPROFTIPOAULA", "Médio"}, Caso{"CODIGOEVENTO", "Horas normais"},          \
                          Caso{"VALOREVENTO", ""} /* no look-up */})                                           \
      EXPECT_EQ(d.Descricao(c.coluna), c.descricao) << c.coluna;                                               \
    for (const Caso& c : {Caso{"BASEEVENTO", "1.234,500000000"}, Caso{"VALOREVENTO", "1.234,56"},              \
                          Caso{"COMPET", "03/2025"}, Caso{"ORIGEMDADO", "Automático"}, Caso{"CODIGOEVENTO", "100"}})\
      EXPECT_EQ(d.TextoExibido(c.coluna), c.descricao) << c.coluna;                                            \
    EXPECT_EQ(ds.FieldByName("CODIGOPERCALCULO")->DisplayLabel, "Período de Cálculo");                         \
    EXPECT_EQ(ds.FieldByName("COMPLEMENTAR")->DisplayLabel, "Sequência Rescisão");                             \
    EXPECT_TRUE(ds.FieldByName("CODIGOPERCALCULO")->Visible);                                                  \
    for (const char* oculta : {"CODIGOEMPRESA", "CODIGOPERCALCULODISSIDIO", "CODIGOFUNCCONTR", "NUMPARCELA",   \
                               "CODIGOSINDDISSIDIOEMP", "SEQ", "ORIGEMDADO"})                                  \
      EXPECT_FALSE(ds.FieldByName(oculta)->Visible) << oculta;                                                 \
    /* The reference's mask follows the row's event. */                                                        \
    EXPECT_EQ(d.MascaraReferencia(), "000:00 hs");                                                             \
    d.Editar();                                                                                                \
    ds.FieldByName("CODIGOEVENTO")->SetAsInteger(101);                                                         \
    EXPECT_EQ(d.MascaraReferencia(), "0000 dias");                                                             \
    EXPECT_EQ(d.Descricao("CODIGOEVENTO"), "Dias de férias");                                                  \
  }

}  // namespace teste
