#pragma once
// The RAIS correction for companies that lease labour run as the host runs
// it, unchanged on Firebird and on PostgreSQL: the records of a contract
// paid in two establishments rewritten as a chain.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace teste {

class UtilitariosRaisLocacaoTelas : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Locadora')");
    Exec("INSERT INTO RAISREG1 (ANOBASE, CODIGOEMPRESA, INSCRESTAB, PREFIXOESTAB) VALUES (2024, 1, 111, '01')");
    Exec("INSERT INTO RAISREG1 (ANOBASE, CODIGOEMPRESA, INSCRESTAB, PREFIXOESTAB) VALUES (2024, 1, 222, '02')");
  }
  void TearDown() override {
    pl::LimparExternalVars();
    if (!banco_) return;
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }

  static void Exec(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }
  static void Contrato(int contrato, const std::string& demissao = "") {
    Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
         "DATADEM) VALUES (1, :C, 1, 1, DATE '2020-01-02', " +
             (demissao.empty() ? std::string("NULL") : "DATE '" + demissao + "'") + ")",
         pl::Variant(contrato));
  }
  // A record of the contract in one establishment with its monthly pay.
  static void Registro(int contrato, const std::string& prefixo, int seq, const std::array<double, 12>& pagos,
                       double aviso = 0) {
    std::string sql = "INSERT INTO RAISREG2 (ANOBASE, CODIGOEMPRESA, INSCRESTAB, PREFIXOESTAB, CODIGOFUNCCONTR, SEQ, "
                      "DATAADMTRANSF, TIPOADMRAIS, CODIGODESLIG, AVISOINDEN, VALORCONTRSIND, SINDICALIZADO, "
                      "REMUNJAN, REMUNFEV, REMUNMAR, REMUNABR, REMUNMAI, REMUNJUN, REMUNJUL, REMUNAGO, REMUNSET, "
                      "REMUNOUT, REMUNNOV, REMUNDEZ) VALUES (2024, 1, :I, :P, :C, :S, DATE '2020-01-02', 2, 0, :A, "
                      "25, 1";
    for (int m = 0; m < 12; ++m) sql += ", :M" + std::to_string(m);
    std::vector<pl::Variant> v = {prefixo == "01" ? 111 : 222, prefixo, contrato, seq, aviso};
    for (double p : pagos) v.push_back(p);
    Exec(sql + ")", pl::Variant(std::move(v)));
  }
  static pl::TnResultadoExecucao Corrigir() {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPCorrecaoEmpresaLocMaoObra";
    p.ConferirSelecao = false;
    p.Valores = {{"pAno", "2024"}, {"pCodigoEmpresa", "1"}};
    return pl::ExecutarTela(p);
  }
  static std::vector<std::string> Linhas(int contrato, const std::string& colunas) {
    auto ds = pl::ExecutarSQL("SELECT " + colunas +
                                  " FROM RAISREG2 WHERE CODIGOFUNCCONTR = :C ORDER BY DATAADMTRANSF, PREFIXOESTAB",
                              pl::Variant(contrato));
    std::vector<std::string> r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) l += (i ? "|" : "") + ds->Fields(i)->AsString();
      r.push_back(l);
    }
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

TEST_P(UtilitariosRaisLocacaoTelas, RaisLocacaoUmaLinhaEMesesSeguidos) {
  Contrato(1);
  Registro(1, "01", 5, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
  // January to May in one establishment, June to December in the other
  Contrato(2);
  Registro(2, "02", 1, {0, 0, 0, 0, 0, 700, 700, 700, 700, 700, 700, 700});
  Registro(2, "01", 1, {500, 500, 500, 500, 500, 0, 0, 0, 0, 0, 0, 0});
  auto r = Corrigir();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // one row: unchanged but for its sequence
  EXPECT_EQ(Linhas(1, "PREFIXOESTAB, SEQ, TIPOADMRAIS, DATAADMTRANSF, CODIGODESLIG, DATADESLIG, REMUNDEZ"),
            (std::vector<std::string>{"01|1|2|02/01/2020|0||100"}));
  EXPECT_EQ(Linhas(2, "PREFIXOESTAB, SEQ, TIPOADMRAIS, DATAADMTRANSF, CODIGODESLIG, DATADESLIG, REMUNMAI, REMUNJUN"),
            (std::vector<std::string>{"01|1|2|02/01/2020|31|31/05/2024|500|0",
                                      "02|1|4|01/06/2024|0||0|700"}));
}

TEST_P(UtilitariosRaisLocacaoTelas, RaisLocacaoMesesDivididosPeloPagamento) {
  Contrato(3);
  std::array<double, 12> a{}, b{};
  for (int m = 0; m < 12; ++m) a[m] = b[m] = 1500;
  a[5] = 1000;  // June (30 days): 1,000.00 against 2,000.00
  b[5] = 2000;
  Registro(3, "01", 1, a);
  Registro(3, "02", 1, b);
  auto r = Corrigir();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const auto l = Linhas(3, "PREFIXOESTAB, SEQ, TIPOADMRAIS, DATAADMTRANSF, CODIGODESLIG, DATADESLIG, SINDICALIZADO, "
                           "VALORCONTRSIND, REMUNJUN");
  ASSERT_EQ(l.size(), 24u);
  // January: the first row's record starts the chain with its own admission
  EXPECT_EQ(l[0], "01|1|2|02/01/2020|31|16/01/2024|1|25|0");
  EXPECT_EQ(l[1], "02|1|4|17/01/2024|31|31/01/2024|1|25|0");
  // June: the first ends on the 10th, the second covers the 11th to the 30th
  EXPECT_EQ(l[10], "01|6|4|01/06/2024|31|10/06/2024|2|0|1000");
  EXPECT_EQ(l[11], "02|6|4|11/06/2024|31|30/06/2024|2|0|2000");
  // the last record of December: no termination
  EXPECT_EQ(l[23], "02|12|4|17/12/2024|0||2|0|0");
}

TEST_P(UtilitariosRaisLocacaoTelas, RaisLocacaoDemissaoNoMesDividido) {
  Contrato(4, "2024-02-20");
  Registro(4, "01", 1, {1000, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 300);
  Registro(4, "02", 1, {1000, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 200);
  auto r = Corrigir();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // February has 20 days worked: 10 each; the last record carries 11, the date and both notices
  EXPECT_EQ(Linhas(4, "PREFIXOESTAB, SEQ, DATAADMTRANSF, CODIGODESLIG, DATADESLIG, AVISOINDEN, REMUNFEV"),
            (std::vector<std::string>{"01|1|02/01/2020|31|16/01/2024|0|0", "02|1|17/01/2024|31|31/01/2024|0|0",
                                      "01|2|01/02/2024|31|10/02/2024|0|1000",
                                      "02|2|11/02/2024|11|20/02/2024|500|1000"}));
}

// Rows that share March and April only (22.5 days of April round to 22):
// the first row's later months are a record of their own at the end of the
// chain; no pay is lost and no record without pay is written.
TEST_P(UtilitariosRaisLocacaoTelas, RaisLocacaoMesesNaoCompartilhadosDepoisDaDivisao) {
  Contrato(5);
  Registro(5, "01", 1, {900, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900});
  Registro(5, "02", 1, {0, 0, 300, 300, 0, 0, 0, 0, 0, 0, 0, 0});
  auto r = Corrigir();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Linhas(5, "PREFIXOESTAB, SEQ, DATAADMTRANSF, CODIGODESLIG, DATADESLIG, REMUNJAN + REMUNFEV + REMUNMAR + "
                      "REMUNABR + REMUNMAI + REMUNDEZ"),
            (std::vector<std::string>{"01|1|02/01/2020|31|23/03/2024|2700", "02|1|24/03/2024|31|31/03/2024|300",
                                      "01|2|01/04/2024|31|22/04/2024|900", "02|2|23/04/2024|31|30/04/2024|300",
                                      "01|3|01/05/2024|0||1800"}));
  EXPECT_EQ(pl::ExecutarSQL("SELECT SUM(REMUNJAN + REMUNFEV + REMUNMAR + REMUNABR + REMUNMAI + REMUNJUN + REMUNJUL + "
                            "REMUNAGO + REMUNSET + REMUNOUT + REMUNNOV + REMUNDEZ) FROM RAISREG2 WHERE "
                            "CODIGOFUNCCONTR = 5")
                ->Fields(0)
                ->AsFloat(),
            12 * 900 + 600);
}

}  // namespace teste
