#pragma once
// The voucher duplication ("Duplicação" of the vouchers) run as the host
// runs it, unchanged on Firebird and on PostgreSQL, over the demo data set
// with vouchers of 10/06/2025 of company 1: the instalments moved to the
// consecutive competences from the target one, the vouchers of a vacation
// or acquisition period left out, and the failures (a voucher already at
// the target date, an instalment that cannot be written) leaving nothing of
// the failing voucher, listed once per message.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/tests/support/DadosDemo.h"

namespace teste_vale_dupl {

class CasosValeDupl : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    teste::CarregarDadosDemo();
    auto& r = pl::TnRespostasDialogo::Instancia();
    r.Limpar();
    r.SetRegistro([this](const pl::TnRegistroDialogo& d) { mensagens_.push_back(d.Texto); });
    // 1/1: three instalments from June; 1/2: none; 1/3: a voucher of a
    // vacation receipt (DATAINICIALFERIAS set), 1/5 one of an acquisition
    // period (DATAINICIAL set): neither is copied.
    Vale(1, 1, "NULL", "NULL", 300.00, 3);
    Vale(2, 1, "NULL", "NULL", 150.00, 0);
    Vale(3, 1, "NULL", "DATE '2025-06-01'", 80.00, 1);
    Vale(5, 1, "DATE '2024-10-14'", "NULL", 90.00, 1);
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // A voucher of 10/06/2025 of company 1, its instalments of 100.00 each
  // from June (one already discounted by period 2).
  static void Vale(int contrato, int seq, const char* dataInicial, const char* dataFerias, double valor,
                   int parcelas) {
    const std::string c = std::to_string(contrato), s = std::to_string(seq);
    pl::ExecutarSQLDireto("INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, CODIGOTIPOVALE, VALORLIQUIDO, "
                          "VALORBRUTO, DESCONTOIR, NUMEROPARCELA, COMPETINICIAL, DOCUMENTO, DATAINICIAL, "
                          "DATAINICIALFERIAS, ORIGEMDADO) VALUES (1, " + c + ", DATE '2025-06-10', " + s + ", 1, " +
                          std::to_string(valor) + ", " + std::to_string(valor) + ", 0, " + std::to_string(parcelas) +
                          ", DATE '2025-06-01', 'DOC-" + c + "', " + dataInicial + ", " + dataFerias + ", 4)");
    for (int i = 0; i < parcelas; ++i)
      pl::ExecutarSQLDireto("INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, TIPODESCONTO, "
                            "VALORPARCELA, CODIGOPERCALCULO, ORIGEMDADO) VALUES (1, " + c + ", DATE '2025-06-10', " + s +
                            ", DATE '2025-0" + std::to_string(6 + i) + "-01', 1, 100, " +
                            (i == 0 ? std::string("2") : std::string("NULL")) + ", 4)");
  }
  static pl::TnResultadoExecucao Duplicar(std::vector<std::pair<std::string, std::string>> mais = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnmoxDPValeDupl";
    p.Valores = {{"Empresas", "1"},
                 {"DataOrigemVale", "10/06/2025"},
                 {"DataDestinoVale", "10/11/2025"},
                 {"CompetDestinoVale", "11/2025"}};
    for (auto& m : mais) p.Valores.push_back(m);
    return pl::ExecutarTela(p);
  }
  static int Contar(const std::string& s) { return pl::ExecutarSQL("SELECT COUNT(*) FROM " + s)->Fields(0)->AsInteger(); }
  // The instalments' competences of a copied voucher, "mm/yyyy" in order.
  static std::vector<std::string> Parcelas(int contrato) {
    std::vector<std::string> r;
    auto q = pl::ExecutarSQL("SELECT COMPET, VALORPARCELA, ORIGEMDADO FROM VALEPARCELA WHERE CODIGOEMPRESA = 1 AND "
                             "CODIGOFUNCCONTR = " + std::to_string(contrato) +
                             " AND DATAVALE = DATE '2025-11-10' ORDER BY COMPET");
    for (q->First(); !q->Eof(); q->Next())
      r.push_back(pl::FormatDateTime("mm/yyyy", q->Fields(0)->AsDateTime()) + " " +
                  std::to_string(static_cast<int>(q->Fields(1)->AsFloat())) + " " + q->Fields(2)->AsString());
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::vector<std::string> mensagens_;
};

}  // namespace teste_vale_dupl

// clang-format off
#define CASOS_VALE_DUPL(Fixture)                                                                               \
  /* The vouchers of the date go to the target date with origin 1, their */                                  \
  /* instalments to November, December and January; the vouchers of a    */                                  \
  /* vacation or of an acquisition period stay; nothing is reported.      */                                  \
  TEST_F(Fixture, ValeDuplParcelasEmCompetenciasSeguidas) {                                                     \
    const pl::TnResultadoExecucao r = Duplicar();                                                               \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    EXPECT_TRUE(mensagens_.empty()) << mensagens_.front();                                                      \
    EXPECT_EQ(Contar("VALE WHERE DATAVALE = DATE '2025-11-10'"), 2);                                            \
    EXPECT_EQ(Parcelas(1), (std::vector<std::string>{"11/2025 100 1", "12/2025 100 1", "01/2026 100 1"}));       \
    EXPECT_TRUE(Parcelas(2).empty());                                                                           \
    auto v = pl::ExecutarSQL("SELECT ORIGEMDADO, DOCUMENTO, COMPETINICIAL, NUMEROPARCELA, VALORLIQUIDO FROM VALE " \
                             "WHERE CODIGOFUNCCONTR = 1 AND DATAVALE = DATE '2025-11-10'");                    \
    ASSERT_FALSE(v->IsEmpty());                                                                                 \
    EXPECT_EQ(v->Fields(0)->AsInteger(), 1);                                                                    \
    EXPECT_EQ(v->Fields(1)->AsString(), "DOC-1");                                                               \
    EXPECT_EQ(pl::FormatDateTime("dd/mm/yyyy", v->Fields(2)->AsDateTime()), "01/11/2025");                      \
    EXPECT_EQ(v->Fields(3)->AsInteger(), 3);                                                                    \
    EXPECT_NEAR(v->Fields(4)->AsFloat(), 300.0, 1e-9);                                                          \
    /* the instalment settled by a period keeps its period */                                                   \
    EXPECT_EQ(Contar("VALEPARCELA WHERE DATAVALE = DATE '2025-11-10' AND CODIGOPERCALCULO = 2"), 1);             \
  }                                                                                                             \
                                                                                                                \
  /* A voucher already at the target date fails whole; an instalment     */                                  \
  /* that cannot be written leaves nothing of its voucher (not its VALE   */                                  \
  /* row, not the instalments before it); the others are copied; every  */                                  \
  /* failing voucher is listed.                                           */                                 \
  TEST_F(Fixture, ValeDuplFalhaNaoDeixaMetadeDoVale) {                                                          \
    Vale(6, 1, "NULL", "NULL", 200.00, 2);                                                                      \
    Vale(7, 1, "NULL", "NULL", 200.00, 2);                                                                      \
    /* 1/2 is already at the target date */                                                                     \
    pl::ExecutarSQLDireto("INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, VALORLIQUIDO) VALUES " \
                          "(1, 2, DATE '2025-11-10', 1, 1)");                                                   \
    /* 1/6 and 1/7: their second instalment (December) is already there */                                     \
    for (int c : {6, 7})                                                                                        \
      pl::ExecutarSQLDireto("INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, "    \
                            "VALORPARCELA) VALUES (1, " + std::to_string(c) + ", DATE '2025-11-10', 1, DATE "     \
                            "'2025-12-01', 5)");                                                                \
    const pl::TnResultadoExecucao r = Duplicar();                                                               \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    ASSERT_EQ(mensagens_.size(), 1u);                                                                           \
    const std::string& m = mensagens_.front();                                                                  \
    EXPECT_EQ(m.rfind("Não foi possível duplicar estes dados: \r\n Emp:      Func:     Seq:\r\n 1 2 1\r 1 6 1\r 1 7 1\r\n", 0), 0u) << m; \
    EXPECT_EQ(Contar("VALE WHERE DATAVALE = DATE '2025-11-10'"), 2); /* 1/1 copied, 1/2 the old one */          \
    EXPECT_EQ(Contar("VALE WHERE DATAVALE = DATE '2025-11-10' AND CODIGOFUNCCONTR IN (6, 7)"), 0);             \
    EXPECT_EQ(Contar("VALEPARCELA WHERE DATAVALE = DATE '2025-11-10' AND CODIGOFUNCCONTR IN (6, 7)"), 2);      \
    EXPECT_EQ(Contar("VALEPARCELA WHERE DATAVALE = DATE '2025-11-10' AND CODIGOFUNCCONTR IN (6, 7) AND "        \
                     "COMPET = DATE '2025-11-01'"), 0);                                                         \
    EXPECT_EQ(Parcelas(1).size(), 3u);                                                                          \
  }
// clang-format on
