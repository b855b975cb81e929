// The poll of the table's command column and the shutdown.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "relaymon/monitor/MonitorServicos.h"

namespace {

using relaymon::TStatusServico;

class RelaymonPoll : public ::testing::Test {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    banco_->Abrir();
    for (int id : {1, 2, 3})
      pl::ExecutarSQLDireto("insert into INSTANCIASERVICOESOCIALREINF (IDSERVICO, SERVICO, CODIGOEMPRESAINICIAL, "
                            "CODIGOEMPRESAFINAL, STATUSSERVICOESCRITURACAO) values (:a, 1, 1, 5, 1)",
                            pl::Variant(id));
    ger_ = std::make_unique<relaymon::TnMoxEscrituracaoGerenciadorServicos>(lista_, fila_, nullptr,
                                                                            relaymon::TRelogio{}, false);
    ger_->Executar();
    pasta_ = ::testing::TempDir() + "/relaymon_poll_" + std::to_string(::getpid());
    std::filesystem::create_directories(pasta_);
    const std::string p = pasta_ + "/retentionjob";
    std::ofstream(p) << "#!/bin/sh\nexec sleep 30\n";
    ::chmod(p.c_str(), 0755);
    relaymon::TOpcoesServidor op;
    op.Porta = "0";
    op.Chave = "0A1B2C3D-0123456789AB";
    srv_ = std::make_unique<relaymon::TnMoxEscrituracaoServer>(fila_, ger_.get(), op);
    ctl_ = std::make_unique<relaymon::TControleTrabalhadores>(*ger_, srv_->Servico(), pasta_, "/Banco:x", 0);
    mon_ = std::make_unique<relaymon::TMonitorServicos>(*ger_, *ctl_);
    mon_->OnLog = [this](const std::string& m) { logs_.push_back(m); };
  }
  void TearDown() override {
    for (auto& [id, pid] : ctl_->FHandleServico) ::kill(pid, SIGKILL);
    mon_.reset();
    ctl_.reset();
    srv_.reset();
    ger_.reset();
    std::filesystem::remove_all(pasta_);
    pl::FecharConexao();
  }
  void Tabela(int id, const char* status) {
    pl::ExecutarSQLDireto(std::string("update INSTANCIASERVICOESOCIALREINF set STATUSSERVICOESCRITURACAO = ") +
                          status + " where IDSERVICO = " + std::to_string(id));
  }
  int NaTabela(int id) {
    return pl::ExecutarSQL("select STATUSSERVICOESCRITURACAO from INSTANCIASERVICOESOCIALREINF where IDSERVICO = :i",
                           pl::Variant(id))
        ->FieldByName("STATUSSERVICOESCRITURACAO")
        ->AsInteger();
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  relaymon::TListaServicos lista_;
  relaymon::TFilaUI fila_;
  std::unique_ptr<relaymon::TnMoxEscrituracaoGerenciadorServicos> ger_;
  std::unique_ptr<relaymon::TnMoxEscrituracaoServer> srv_;
  std::unique_ptr<relaymon::TControleTrabalhadores> ctl_;
  std::unique_ptr<relaymon::TMonitorServicos> mon_;
  std::vector<std::string> logs_;
  std::string pasta_;
};

TEST_F(RelaymonPoll, TabelaComandaOsTrabalhadores) {
  // The table says 1, the fresh list 3: every worker starts.
  EXPECT_EQ(mon_->SincronizarServicos(), 0);
  for (int id : {1, 2, 3}) {
    EXPECT_EQ(lista_.Localizar(id)->Status, TStatusServico::Executando) << id;
    EXPECT_EQ(ctl_->FHandleServico.count(id), 1u) << id;
  }
  const int pid1 = ctl_->FHandleServico[1];

  // 2 in the table: the worker gets the order 2, the row "Pausado".
  Tabela(1, "2");
  mon_->SincronizarServicos();
  EXPECT_EQ(srv_->Servico().Ordem(1), TStatusServico::Pausado);
  EXPECT_EQ(lista_.Localizar(1)->Status, TStatusServico::Pausado);

  // Memory 2, table 1: continued (order 0), not restarted.
  Tabela(1, "1");
  mon_->SincronizarServicos();
  EXPECT_EQ(srv_->Servico().Ordem(1), TStatusServico::Iniciando);
  EXPECT_EQ(lista_.Localizar(1)->Status, TStatusServico::Executando);
  EXPECT_EQ(ctl_->FHandleServico[1], pid1);

  // A row the watchdog marked 4 gets the table's status back.
  lista_.Localizar(2)->Status = TStatusServico::NaoRespondendo;
  mon_->SincronizarServicos();
  EXPECT_EQ(lista_.Localizar(2)->Status, TStatusServico::Executando);

  // A bad row is reported and skipped; the others still follow the table.
  Tabela(2, "null");
  Tabela(3, "3");
  EXPECT_EQ(mon_->SincronizarServicos(), 1);
  ASSERT_FALSE(logs_.empty());
  EXPECT_NE(logs_.back().find("Serviço 2 ignorado"), std::string::npos) << logs_.back();
  EXPECT_EQ(srv_->Servico().Ordem(3), TStatusServico::Finalizado);
  EXPECT_EQ(lista_.Localizar(3)->Status, TStatusServico::Finalizado);
}

TEST_F(RelaymonPoll, InicioQueFalhaFicaIniciando) {
  std::filesystem::remove(pasta_ + "/retentionjob");
  mon_->SincronizarServicos();
  EXPECT_EQ(lista_.Localizar(1)->Status, TStatusServico::Iniciando);
  EXPECT_EQ(NaTabela(1), 0);
}

TEST_F(RelaymonPoll, EncerrarSemConexoesTerminaLogoEMataOsRestantes) {
  mon_->CriarClients();
  ASSERT_EQ(ctl_->FHandleServico.size(), 3u);
  const auto t0 = std::chrono::steady_clock::now();
  mon_->EncerrarMonitor(*srv_, fila_, 60);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
  for (auto& [id, pid] : ctl_->FHandleServico) EXPECT_NE(::kill(pid, 0), 0) << id;
  EXPECT_FALSE(srv_->Servico().TemOrdem(1));  // never registered: no order added
}

}  // namespace
