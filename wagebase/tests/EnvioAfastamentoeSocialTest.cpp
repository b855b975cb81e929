// Whether a leave was already sent to eSocial, answered from the S-2230
// transactions eSocial processed, on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/FuncoesFerias.h"

namespace {

using pl::EncodeDate;

class EnvioAfastamentoeSocial : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
  }
  void TearDown() override {
    if (!db_) return;
    pl::FecharConexao();
    db_.reset();
  }
  // An S-2230 transaction of company 1 for the contract's leave of `afast`.
  static void S2230(long long codigo, int contrato, const char* afast, int status, int statusEnvio) {
    const pl::Variant data = pl::Variant::FromDate(pl::StrToDate(afast));
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, DATA, OPERACAO, EVENTO, STATUS) "
        "VALUES (1, :T, :D, 1, 'S-2230', :S)",
        pl::VarArrayOf({codigo, data, status}));
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALDADOSS2230 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, DATAAFAST, SEQ, "
        "STATUSENVIOESOCIAL) VALUES (1, :T, :C, :D, 1, :E)",
        pl::VarArrayOf({codigo, contrato, data, statusEnvio}));
  }
  static std::string Resposta(int contrato, pl::TDateTime inicio, pl::TDateTime fim, const std::string& tipo = "15") {
    return ObterValorEnvioAfastamentoeSocial(1, contrato, inicio, fim, tipo) + "|" +
           std::to_string(StatusEnvioAfastamentoeSocial(1, contrato, inicio, fim, tipo));
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(EnvioAfastamentoeSocial, SoOS2230ProcessadoDoContratoContaComoEnviado) {
  const pl::TDateTime ini = EncodeDate(2025, 7, 1), fim = EncodeDate(2025, 7, 30);
  EXPECT_EQ(Resposta(7, ini, fim), "0|0");  // nothing sent
  S2230(10, 7, "01/07/2025", 0, 1);         // scheduled, not processed
  EXPECT_EQ(Resposta(7, ini, fim), "0|0");
  S2230(11, 7, "01/07/2025", 3, 1);  // refused
  EXPECT_EQ(Resposta(7, ini, fim), "0|0");
  S2230(12, 7, "01/07/2025", 8, 1);  // processed
  EXPECT_EQ(Resposta(7, ini, fim), "1|1");
  S2230(13, 7, "01/07/2025", 15, 2);  // processed with warnings, the newest
  EXPECT_EQ(Resposta(7, ini, fim), "1|2");
  // another contract, a leave outside the span, a situation that is no
  // eSocial leave: not sent
  EXPECT_EQ(Resposta(8, ini, fim), "0|0");
  EXPECT_EQ(Resposta(7, EncodeDate(2025, 7, 2), fim), "0|0");
  EXPECT_EQ(Resposta(7, ini, fim, ""), "0|0");
}

INSTANTIATE_TEST_SUITE_P(Firebird, EnvioAfastamentoeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EnvioAfastamentoeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
