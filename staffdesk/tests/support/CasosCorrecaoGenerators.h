#pragma once
// The generator update utility: refused for a user who is no administrator
// and while another connection uses the database; alone, it brings a
// generator behind its column up to it and leaves one ahead as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/CorrigeGenerators.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"

namespace teste_corrige_gen {

class CorrecaoGeneratorsFixture : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::ControleUsuario()->Restaurar();
  }
  void TearDown() override {
    pl::ControleUsuario()->Restaurar();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }
  // The run's tree lines, or the refusal.
  std::pair<std::vector<std::string>, std::string> Rodar() {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCorrecaoGenerators");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    std::vector<std::string> linhas;
    std::string erro;
    try {
      t->Executar();
    } catch (const std::exception& e) {
      erro = e.what();
    }
    const pl::TnListaMensagem& arvore = t->MsgTreeProprio();
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : arvore.Filhos(id)) {
        linhas.push_back(arvore.No(f)->Texto);
        visitar(f);
      }
    };
    visitar(0);
    pl::DestruirDMDefinitivo(dm);
    return {linhas, erro};
  }
  static bool Contem(const std::vector<std::string>& l, const std::string& s) {
    for (const auto& x : l)
      if (x.find(s) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_{};
};

TEST_P(CorrecaoGeneratorsFixture, CorrecaoGenRecusas) {
  pl::ControleUsuario()->SetAdministrador(false);
  auto [l1, e1] = Rodar();
  EXPECT_EQ(e1, "O usuário deve ser administrador para executar o processo.");
  // Another connection: refused by the station check before the
  // administrator check, naming one station.
  {
    pl::TnDMConexao outra(banco_->Config());
    auto [l2, e2] = Rodar();
    EXPECT_EQ(e2.rfind("Há 1 estação(ões) utilizando o banco de dados.\r\n"
                       "Favor solicitar aos usuários que saiam do sistema para possibilitar executar o processo.\r\n"
                       "Lista de estação(ões):\r\n",
                       0),
              0u)
        << e2;
    EXPECT_FALSE(Contem(l2, "Generators atualizados!"));
  }
  // A closed connection's server process may take a moment to leave.
  bool vazia = false;
  for (int i = 0; i < 100 && !(vazia = pl::PegarUsuarios().empty()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(vazia);
}

TEST_P(CorrecaoGeneratorsFixture, CorrecaoGenAtualizaOsAtrasados) {
  pl::ExecutarSQLDireto("INSERT INTO INSSCOMP (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOINSSCOMP) "
                        "VALUES (1, 1, DATE '2025-01-01', 1, 50)");
  // Ahead of its column: left as it is.
  for (int i = 0; i < 3; ++i) pl::PegarProximaSequence("GEN_IDCLCVT");
  auto [linhas, erro] = Rodar();
  ASSERT_EQ(erro, "");
  EXPECT_TRUE(Contem(linhas, "Iniciando atualização de Generators."));
  EXPECT_TRUE(Contem(linhas, "GENCODIGOINSSCOMP: 0 -> 50")) << ::testing::PrintToString(linhas);
  EXPECT_TRUE(Contem(linhas, "Generators atualizados!"));
  EXPECT_FALSE(Contem(linhas, "GEN_IDCLCVT"));
  EXPECT_EQ(pl::PegarProximaSequence("GENCODIGOINSSCOMP"), 51);
  EXPECT_EQ(pl::PegarProximaSequence("GEN_IDCLCVT"), 4);
  // Every generator listed exists in the schema.
  for (const auto& d : pl::DonosGenerators()) EXPECT_NO_THROW(pl::PegarProximaSequence(d.Generator)) << d.Generator;
}

}  // namespace teste_corrige_gen
