#pragma once
// The CBO update from the data web service against a local HTTP server:
// token, list, upserts in one transaction, and the failures that must leave
// the table as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/net/tests/ServidorHTTPLocal.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_atualizacao_cbo {

inline std::vector<std::string> Fixture() {
  return {"INSERT INTO CBO (CBO, DESCRCBO) VALUES ('411005', 'Auxiliar de escritorio')",
          "INSERT INTO CBO (CBO, DESCRCBO) VALUES ('999999', 'Fora da lista')"};
}

class AtualizacaoCBOFixture : public teste_tela_pasta::TelaComPastaFixture,
                              public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  AtualizacaoCBOFixture() : TelaComPastaFixture("cboapi", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  void TearDown() override {
    pl::nConfig().SetValor("OrbexTovarisURL", "");
    TelaComPastaFixture::TearDown();
  }

  // Runs the screen against the server; the error or the notices.
  std::string Rodar(teste::TServidorHTTPLocal& s) {
    pl::nConfig().SetValor("OrbexTovarisURL", s.Url());
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPAtualizacaoCBOViaAPITovaris");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    std::string r;
    try {
      t->Executar();
      r = t->MsgTreeProprio().ParaTexto();
    } catch (const std::exception& e) {
      r = std::string("erro ") + e.what();
    }
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  static std::vector<std::string> Tabela() {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL("SELECT CBO, DESCRCBO FROM CBO ORDER BY CBO");
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + "|" + ds->Fields(1)->AsString());
    return r;
  }
};

const char* const kToken = R"({"data":"\"abc123\""})";

// Three occupations: an existing code updated, two inserted; an item without
// title and an empty item skipped; a code absent from the answer untouched.
TEST_P(AtualizacaoCBOFixture, CBOApiListaGravadaNumaTransacao) {
  teste::TServidorHTTPLocal s({{200, kToken},
                               {200, R"([{"CODIGO":"411005","TITULO":"Auxiliar de escritório"},)"
                                     R"({"codigo":" 252105 ","titulo":" Administrador "},{},)"
                                     R"({"CODIGO":"123456","TITULO":null},{"CODIGO":782305,"TITULO":"Motorista"}])"}});
  const std::string r = Rodar(s);
  EXPECT_NE(r.find("CBO atualizado: 3 ocupação(ões) gravada(s)."), std::string::npos) << r;
  EXPECT_EQ(Tabela(), (std::vector<std::string>{"252105|Administrador", "411005|Auxiliar de escritório",
                                                "782305|Motorista", "999999|Fora da lista"}));
  const auto rec = s.Recebidas();
  ASSERT_EQ(rec.size(), 2u);
  EXPECT_EQ(rec[0].Metodo, "GET");
  EXPECT_EQ(rec[0].Caminho, "/api/v1/conta/acesso");
  EXPECT_EQ(rec[0].Cabecalhos.count("authorization"), 0u) << "the token request is anonymous";
  EXPECT_EQ(rec[1].Caminho, "/api/v1/Cbo");
  EXPECT_EQ(rec[1].Cabecalhos.at("authorization"), "Bearer abc123");
  EXPECT_EQ(r.find("abc123"), std::string::npos) << "the token is never shown";
}

// An error page instead of the token: the connection error, no list call,
// nothing written.
TEST_P(AtualizacaoCBOFixture, CBOApiTokenQueNaoEJSON) {
  teste::TServidorHTTPLocal s({{200, "<html>Manutenção</html>"}, {200, R"([{"CODIGO":"1","TITULO":"X"}])"}});
  const std::string r = Rodar(s);
  EXPECT_EQ(r.rfind("erro Erro ao atualizar o CBO!\r\nErro ao conectar com o Orbex Tovaris (Cbo)!\r\n", 0), 0u) << r;
  EXPECT_NE(r.find("não é JSON"), std::string::npos) << r;
  EXPECT_EQ(s.Recebidas().size(), 1u);
  EXPECT_EQ(Tabela().size(), 2u);
  // A refused token request is a connection error too.
  teste::TServidorHTTPLocal recusa({{500, "falhou"}});
  EXPECT_EQ(Rodar(recusa).rfind("erro Erro ao atualizar o CBO!\r\nErro ao conectar com o Orbex Tovaris (Cbo)!", 0),
            0u);
}

// An empty answer or list: the clerk is told that nothing came.
TEST_P(AtualizacaoCBOFixture, CBOApiListaVazia) {
  for (const char* vazio : {"", "  ", "[]", "{}"}) {
    teste::TServidorHTTPLocal s({{200, kToken}, {200, vazio}});
    const std::string r = Rodar(s);
    EXPECT_NE(r.find("O Orbex Tovaris (Cbo) não retornou nenhum CBO. Nada foi gravado."), std::string::npos)
        << "'" << vazio << "': " << r;
  }
  EXPECT_EQ(Tabela().size(), 2u);
}

// A statement that fails (a title too long for the column): nothing of the
// list is kept.
TEST_P(AtualizacaoCBOFixture, CBOApiFalhaNaoGravaNada) {
  const std::string longo(250, 'x');
  teste::TServidorHTTPLocal s({{200, kToken},
                               {200, R"([{"CODIGO":"252105","TITULO":"Administrador"},)"
                                     R"({"CODIGO":"411005","TITULO":")" + longo + R"("}])"}});
  const std::string r = Rodar(s);
  EXPECT_EQ(r.rfind("erro Erro ao atualizar o CBO!\r\nErro ao salvar os dados de integração de CBO do Orbex Tovaris "
                    "(Cbo) ",
                    0),
            0u)
      << r;
  EXPECT_EQ(Tabela(), (std::vector<std::string>{"411005|Auxiliar de escritorio", "999999|Fora da lista"}));
}

}  // namespace teste_atualizacao_cbo
