// The company's staging lock taken by the other entry points that stage with
// read then insert: a relation row staged by the import's relation step while
// a batch of the folder import of the same company holds the lock and stages
// that row waits for the batch's commit, then meets the row and stages
// nothing (without the lock it read before the commit and inserted it again,
// or failed on the key), on Firebird and PostgreSQL.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"
#include "staffdesk/esocialimport/workspace/nMoxImportacaoESocialRelacoes.h"

namespace {

class TravaImportacaoEmpresa : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
  }
  void TearDown() override { pl::FecharConexao(); }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

TEST_P(TravaImportacaoEmpresa, RelacaoGravadaAoLadoDoLoteDaPastaEsperaEEncontraALinha) {
  auto outra = std::make_unique<pl::TnDMConexao>(banco_->Config());
  std::atomic<bool> terminou{false};
  bool gravou = true;
  pl::TnAviso avisos;
  std::thread fio;
  {
    // The folder import's batch of company 1: the lock, then its row.
    pl::TTransacao lote(pl::nDMConexao(), 1);
    staffdesk::TravarImportacaoEmpresa(1);
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLESCALARELAC (CODIGOEMPRESA, SEQ, QTDHRSSEM, TPJORNADA, TMPPARC, DSCJORN) "
        "VALUES (1, 1, 44, 2, 0, 'Seg a Sex 8h')");
    fio = std::thread([&] {
      const pl::TConexaoDaThread sessao(outra.get());
      staffdesk::TnMoxImportacaoESocialEscala r;
      r.CodigoEmpresa = 1;
      r.QtdHrsSem = 44;
      r.TpJornada = 2;
      r.TmpParc = 0;
      r.DscJorn = "Seg a Sex 8h";
      r.Avisos = &avisos;
      gravou = r.PersistirDados();
      terminou = true;
    });
    // Time for the other run to reach the lock before the batch commits.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(terminou.load());
    lote.Commit();
  }
  fio.join();
  outra.reset();
  EXPECT_FALSE(gravou);
  EXPECT_TRUE(avisos.IsEmpty()) << avisos.ParaTexto();
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM IMPXMLESCALARELAC WHERE CODIGOEMPRESA = 1")->Fields(0)->AsInteger(),
            1);
}

INSTANTIATE_TEST_SUITE_P(Firebird, TravaImportacaoEmpresa, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, TravaImportacaoEmpresa, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
