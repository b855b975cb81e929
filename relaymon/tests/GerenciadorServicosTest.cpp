// Service list, status rules and watchdog of the monitor, on both databases.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "relaymon/monitor/GerenciadorServicos.h"

namespace {

using relaymon::TStatusServico;
using Relogio = std::chrono::system_clock;

class RelaymonGerenciador : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    agora_ = Relogio::time_point(std::chrono::seconds(1'800'000'000));
    ger_ = std::make_unique<relaymon::TnMoxEscrituracaoGerenciadorServicos>(
        lista_, fila_, nullptr, [this] { return agora_; }, false);
  }
  void TearDown() override {
    ger_.reset();
    if (banco_) pl::FecharConexao();
  }
  void Linha(int id, int servico, int ini, int fim, int status) {
    pl::ExecutarSQLDireto("insert into INSTANCIASERVICOESOCIALREINF (IDSERVICO, SERVICO, CODIGOEMPRESAINICIAL, "
                          "CODIGOEMPRESAFINAL, STATUSSERVICOESCRITURACAO) values (:a, :b, :c, :d, :e)",
                          pl::VarArrayOf({id, servico, ini, fim, status}));
  }
  int StatusTabela(int id) {
    auto ds = pl::ExecutarSQL("select STATUSSERVICOESCRITURACAO from INSTANCIASERVICOESOCIALREINF where IDSERVICO = :i",
                              pl::Variant(id));
    return ds->FieldByName("STATUSSERVICOESCRITURACAO")->AsInteger();
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  relaymon::TListaServicos lista_;
  relaymon::TFilaUI fila_;
  Relogio::time_point agora_;
  std::unique_ptr<relaymon::TnMoxEscrituracaoGerenciadorServicos> ger_;
};

TEST_P(RelaymonGerenciador, CargaIncluiComoFinalizadoERemoveSoFinalizados) {
  Linha(1, 1, 1, 5, 1);
  Linha(2, 0, 6, 9, 0);
  Linha(3, 2, 0, 0, 3);
  Linha(4, 1, 10, 20, 2);
  ger_->Executar();
  ASSERT_EQ(lista_.Linhas().size(), 4u);
  for (const auto& l : lista_.Linhas()) EXPECT_EQ(l.Status, TStatusServico::Finalizado) << l.IdServico;
  const auto* l1 = lista_.Localizar(1);
  ASSERT_NE(l1, nullptr);
  EXPECT_EQ(l1->Servico, 1);
  EXPECT_EQ(l1->EmpresaIni, 1);
  EXPECT_EQ(l1->EmpresaFim, 5);
  EXPECT_EQ(StatusTabela(1), 1);  // the load never writes

  // Row 1 runs, rows 2 and 3 (consecutive, finished) and 1 leave the table.
  ger_->DefinirStatus(1, TStatusServico::Executando);
  pl::ExecutarSQLDireto("delete from INSTANCIASERVICOESOCIALREINF where IDSERVICO in (1, 2, 3)");
  pl::ExecutarSQLDireto("update INSTANCIASERVICOESOCIALREINF set CODIGOEMPRESAFINAL = 99 where IDSERVICO = 4");
  ger_->Executar();
  ASSERT_EQ(lista_.Linhas().size(), 2u);
  EXPECT_NE(lista_.Localizar(1), nullptr);          // still running: stays
  EXPECT_EQ(lista_.Localizar(4)->EmpresaFim, 20);   // an existing row keeps its range
  ger_->DefinirStatus(1, TStatusServico::Finalizado);
  ger_->Executar();
  EXPECT_EQ(lista_.Localizar(1), nullptr);
  EXPECT_EQ(lista_.Linhas().size(), 1u);
}

TEST_P(RelaymonGerenciador, DefinirStatusGravaSoQuandoMuda) {
  Linha(7, 1, 1, 1, 3);
  ger_->Executar();
  const auto carregado = lista_.Localizar(7)->DataHoraAtu;
  agora_ += std::chrono::seconds(50);
  ger_->DefinirStatus(7, TStatusServico::Finalizado);  // same status
  EXPECT_EQ(lista_.Localizar(7)->DataHoraAtu, carregado);
  pl::ExecutarSQLDireto("update INSTANCIASERVICOESOCIALREINF set STATUSSERVICOESCRITURACAO = 2 where IDSERVICO = 7");
  ger_->DefinirStatus(7, TStatusServico::Finalizado);
  EXPECT_EQ(StatusTabela(7), 2);  // nothing written for an unchanged status

  ger_->DefinirStatus(7, TStatusServico::Iniciando);
  EXPECT_EQ(StatusTabela(7), 0);
  EXPECT_EQ(lista_.Localizar(7)->Status, TStatusServico::Iniciando);
  EXPECT_EQ(lista_.Localizar(7)->DataHoraAtu, agora_);
  EXPECT_EQ(ger_->Status(7), TStatusServico::Iniciando);

  EXPECT_EQ(ger_->Status(12345), TStatusServico::Executando);
  ger_->DefinirStatus(12345, TStatusServico::Pausado);  // unknown id: nothing
  EXPECT_EQ(ger_->Status(12345), TStatusServico::Executando);
}

TEST_P(RelaymonGerenciador, FalhaAoGravarMantemStatusAntigo) {
  Linha(8, 1, 1, 1, 3);
  ger_->Executar();
  pl::nDMConexao()->LimparCacheSQL();
  pl::ExecutarSQLDireto("drop table INSTANCIASERVICOESOCIALREINF");
  try {
    ger_->DefinirStatus(8, TStatusServico::Iniciando);
    FAIL() << "esperava erro";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Não foi possível atualizar Status \r\n", 0), 0u) << e.what();
  }
  EXPECT_EQ(lista_.Localizar(8)->Status, TStatusServico::Finalizado);
  try {
    ger_->Executar();
    FAIL() << "esperava erro";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Não foi possível carregar a lista de serviços: ", 0), 0u) << e.what();
  }
  EXPECT_EQ(lista_.Linhas().size(), 1u);  // the list keeps what it had
}

TEST_P(RelaymonGerenciador, WatchdogMarcaSoAposMaisDe180Segundos) {
  Linha(1, 1, 1, 1, 3);
  Linha(2, 1, 1, 1, 3);
  Linha(3, 1, 1, 1, 3);
  ger_->Executar();
  const auto t0 = agora_;
  ger_->DefinirStatus(1, TStatusServico::Executando);
  ger_->DefinirStatus(2, TStatusServico::Pausado);
  struct Caso {
    int segundos;
    TStatusServico esperado1, esperado2, esperado3;
  };
  const Caso casos[] = {
      {180, TStatusServico::Executando, TStatusServico::Pausado, TStatusServico::Finalizado},
      {181, TStatusServico::NaoRespondendo, TStatusServico::NaoRespondendo, TStatusServico::Finalizado},
  };
  for (const auto& c : casos) {
    agora_ = t0 + std::chrono::seconds(c.segundos);
    ger_->Monitor().Verificar();
    EXPECT_EQ(lista_.Localizar(1)->Status, c.esperado1) << c.segundos;
    EXPECT_EQ(lista_.Localizar(2)->Status, c.esperado2) << c.segundos;
    EXPECT_EQ(lista_.Localizar(3)->Status, c.esperado3) << c.segundos;
  }
  EXPECT_EQ(lista_.Localizar(1)->DataHoraAtu, t0);  // memory only, time kept
  EXPECT_EQ(StatusTabela(1), 1);
  // The next real change brings it back.
  ger_->DefinirStatus(1, TStatusServico::Executando);
  EXPECT_EQ(lista_.Localizar(1)->Status, TStatusServico::Executando);
}

INSTANTIATE_TEST_SUITE_P(Firebird, RelaymonGerenciador, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RelaymonGerenciador, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
