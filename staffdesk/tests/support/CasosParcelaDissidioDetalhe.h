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

class CasosParcelaDissidioDetalhe : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;
  using Detalhe = staffdesk::TnMoxDMSindDissidioCalculoParcDet;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    staffdesk::TnDadosInclusaoParcDet::ReleaseInstance();
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
    pl::ExecutarSQLDireto("INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSIND) VALUES (1, 4)");
  }
  void TearDown() override {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    staffdesk::TnDadosInclusaoParcDet::ReleaseInstance();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }
  Detalhe& Abrir() {
    dm_ = pl::CriarDMNovo("TnMoxDMSindDissidioCalculoParcDet");
    auto* base = dynamic_cast<pl::TnDM*>(dm_);
    if (!base) throw pl::Exception("módulo não criado");
    return *static_cast<Detalhe*>(base);
  }
  // A new row of period `periodo` and event `evento` with value `valor`, written.
  static void Incluir(Detalhe& d, int periodo, int evento, double valor) {
    d.nClientDataSetNewRecord();
    d.nClientDataSet().FieldByName("CODIGOPERCALCULO")->SetAsInteger(periodo);
    d.nClientDataSet().FieldByName("CODIGOEVENTO")->SetAsInteger(evento);
    d.nClientDataSet().FieldByName("VALOREVENTO")->SetAsFloat(valor);
    d.Gravar();
  }
  static void Preencher(int empresa, int periodo, int contrato, int dissidio) {
    auto* h = staffdesk::TnDadosInclusaoParcDet::GetInstance();
    h->CodigoEmpresa = empresa;
    h->CodigoPerCalculoDissidio = periodo;
    h->CodigoFuncContr = contrato;
    h->CodigoSindDissidioEmp = dissidio;
  }
  static std::string Linhas(const std::string& sql) {
    std::string r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) r += (i ? "," : "") + ds->Fields(i)->AsString();
      r += ";";
    }
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  pl::TnComponent* dm_ = nullptr;
};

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
  }

}  // namespace teste
