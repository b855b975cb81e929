// The eSocial XML report: header rows, one row per element and attribute
// with descriptions, the returned batch narrowed to the transaction's event.
#include <gtest/gtest.h>

#include "platform/core/ClassRegistry.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialUtil.h"
#include "staffdesk/dctfweb/nMoxDPRelatorioeSocialXML.h"

namespace {

using staffdesk::TnMoxDPRelatorioeSocialXML;

// Runs each test once per database engine. SetUp seeds a sent event (transaction 10), its batch
// (20) and a transaction without XML (30); Rodar then runs the report over them.
class RelatorioXMLeSocialImp : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // A skip here keeps the test body from running, but TearDown still runs, hence its null
    // checks.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // Transaction 10 reaches its return through two columns: CODIGOESOCIALTRANSACAOLOTE names
    // batch 20, and IDEVENTO picks ID2 inside it.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Demonstração')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')",
             "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES ('SP', 1, 'São Paulo', "
             "'3550308')",
             "INSERT INTO ESOCIALCAMPODESCRICAO (CAMPO, DESCRICAO) VALUES ('ideEvento', 'Identificação do evento')",
             "INSERT INTO ESOCIALCAMPODESCRICAO (CAMPO, DESCRICAO) VALUES ('tpAmb', 'Ambiente')",
             "INSERT INTO ESOCIALVALORDESCRICAO (CAMPO, VALOR, DESCRICAO) VALUES ('tpAmb', '1', 'Produção')",
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
             "VERSAOLEIAUTEESOCIAL, RECIBO, IDEVENTO, CODIGOESOCIALTRANSACAOLOTE) VALUES (1, 10, 'S-1200', 8, 12, "
             "'1.1.000', 'ID2', 20)",
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, PROTOCOLO) VALUES "
             "(1, 20, 'LOTE', 8, '1.2.3')",
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 30, "
             "'S-1200', 8)",
         })
      pl::ExecutarSQLDireto(sql);
    // One case per element: a value with a description and one without, a municipality code, an
    // event name without its dash, and a signature to leave out.
    const std::string enviado =
        "<eSocial><evtRemun Id=\"ID2\"><ideEvento><tpAmb>1</tpAmb><tpAmb>7</tpAmb></ideEvento>"
        "<codMunic>3550308</codMunic><tipo>S1200</tipo><Signature><x>1</x></Signature></evtRemun></eSocial>";
    const std::string retorno =
        "<retorno><evento Id=\"ID1\"><a>outro</a></evento><evento Id=\"ID2\"><ocorrencia>ok</ocorrencia></evento>"
        "</retorno>";
    // The column holds compressed text, so the XML goes through CompactarXML and is bound as a
    // parameter.
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML) VALUES (1, 10, :X)",
                          pl::Variant(pl::CompactarXML(enviado)));
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XMLRETORNO) VALUES (1, 20, :X)",
                          pl::Variant(pl::CompactarXML(retorno)));
  }
  void TearDown() override {
    // The module goes before the connection is closed.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    if (banco_) pl::FecharConexao();
  }
  // Creates the module by its class name, fills its controls as text and runs it. Type "1" lists
  // the sent XML, "2" the returned one; transactions are separated by semicolons.
  TnMoxDPRelatorioeSocialXML& Rodar(const char* tipo, const char* transacoes = "10;30") {
    // A second run in the same test destroys the earlier module, so references taken from it end
    // here.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    dm_ = pl::CriarDMNovo("TnMoxDPRelatorioeSocialXML");
    auto& t = dynamic_cast<TnMoxDPRelatorioeSocialXML&>(*dm_);
    t.SetControlValues("pCodigoEmpresa", "1");
    t.SetControlValues("pCodigoeSocialTransacao", transacoes);
    t.SetControlValues("pTipoXML", tipo);
    t.Executar();
    return t;
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Owned by the fixture, though a raw pointer: Rodar and TearDown destroy it.
  pl::TnComponent* dm_ = nullptr;
};

TEST_P(RelatorioXMLeSocialImp, EnvioLinhasComDescricoes) {
  auto& t = Rodar("1");
  auto& cab = t.cdsCabecalho();
  ASSERT_EQ(cab.RecordCount(), 2);  // the transaction without XML has its header
  cab.First();
  EXPECT_EQ(cab.FieldByName("EVENTO")->AsString().rfind("S-1200 - ", 0), 0u) << cab.FieldByName("EVENTO")->AsString();
  // Stored as 12, shown as S-1.3. Only transaction 10 has a version, so its header must come
  // first.
  EXPECT_EQ(cab.FieldByName("VERSAOLEIAUTEESOCIAL")->AsString(), "S-1.3");
  auto& x = t.cdsXML();
  // The eSocial root gets no row, so numbering starts at evtRemun. The first tpAmb is 4 and its
  // text 5, which makes the next tpAmb 6 and codMunic 8. GRUPO is 1 for elements with children and
  // for the attribute, 0 for elements holding text.
  struct {
    int seq;
    const char* campo;
    const char* descricao;
    const char* valor;
    int grupo;
  } esperado[] = {
      {1, "evtRemun", "NÃO ENCONTRADO", "", 1},
      {2, "Id", "NÃO ENCONTRADO", "ID2", 1},
      {3, "ideEvento", "Identificação do evento", "", 1},
      {4, "tpAmb", "Ambiente", "1 - Produção", 0},
      {6, "tpAmb", "Ambiente", "7 - NÃO ENCONTRADO", 0},  // each element and its text take a number
      {8, "codMunic", "NÃO ENCONTRADO", "3550308 - São Paulo", 0},
      {10, "tipo", "NÃO ENCONTRADO", "", 0},
  };
  ASSERT_GE(x.RecordCount(), 6);
  x.First();
  for (const auto& e : esperado) {
    // The tipo value is checked by its prefix in the scan below, so the empty value in the table
    // is not compared.
    if (std::string(e.campo) == "tipo") break;
    ASSERT_FALSE(x.Eof());
    EXPECT_EQ(x.FieldByName("SEQ")->AsInteger(), e.seq) << e.campo;
    EXPECT_EQ(x.FieldByName("CAMPO")->AsString(), e.campo);
    EXPECT_EQ(x.FieldByName("DESCRICAO")->AsString(), e.descricao) << e.campo;
    EXPECT_EQ(x.FieldByName("VALOR")->AsString(), e.valor) << e.campo;
    EXPECT_EQ(x.FieldByName("GRUPO")->AsInteger(), e.grupo) << e.campo;
    x.Next();
  }
  // "S1200" in a tipo element; nothing of the signature.
  bool tipo = false;
  for (x.First(); !x.Eof(); x.Next()) {
    EXPECT_NE(x.FieldByName("CAMPO")->AsString(), "x");
    if (x.FieldByName("CAMPO")->AsString() == "tipo") {
      tipo = true;
      EXPECT_EQ(x.FieldByName("VALOR")->AsString().rfind("S-1200 - ", 0), 0u) << x.FieldByName("VALOR")->AsString();
    }
  }
  // Without this flag a missing tipo row would pass unnoticed, since the check inside the if would
  // not run.
  EXPECT_TRUE(tipo);
}

TEST_P(RelatorioXMLeSocialImp, RetornoSoOEventoDaTransacaoEDoctypeRecusado) {
  auto& t = Rodar("2", "10");
  auto& x = t.cdsXML();
  // The evento element, its Id and ocorrencia; listing ID1 as well would give six.
  ASSERT_EQ(x.RecordCount(), 3);
  x.First();
  EXPECT_EQ(x.FieldByName("CAMPO")->AsString(), "evento");  // the event element, its Id after it
  x.Next();
  EXPECT_EQ(x.FieldByName("CAMPO")->AsString(), "Id");
  EXPECT_EQ(x.FieldByName("VALOR")->AsString(), "ID2");
  x.Next();
  EXPECT_EQ(x.FieldByName("VALOR")->AsString(), "ok");  // the other event of the batch is not listed

  // Compressed like the seeded texts, so the document differs in its DOCTYPE and entity, not in
  // how it is stored.
  pl::ExecutarSQLDireto("UPDATE ESOCIALXML SET XML = :X WHERE CODIGOESOCIALTRANSACAO = 10",
                        pl::Variant(pl::CompactarXML(
                            "<!DOCTYPE e [<!ENTITY a \"b\">]><eSocial><evt><x>&a;</x></evt></eSocial>")));
  // Rodar destroys the module behind t and x before it runs, so neither may be read after this.
  EXPECT_ANY_THROW(Rodar("1", "10"));
}

// One instantiation per engine puts the engine's name in the test name, so either can be filtered
// or skipped alone.
INSTANTIATE_TEST_SUITE_P(Firebird, RelatorioXMLeSocialImp, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RelatorioXMLeSocialImp, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
