/*
 * Runs the transfer's month calculation against a test database that the fixture opens and fills
 * for each test. A derived fixture picks the database kind through Tipo(), and the macro at the
 * end expands the same two tests into that fixture. Each test fills the calculator with Preparar,
 * calls Executar, and compares the origin's events, read as text by EventosOrigem, with the
 * destination's events or with the text taken before the run.
 */
#pragma once
// The month of a transfer recalculated by the real calculation runner on the
// demo data set (July 2025, period 5 of both companies) and copied into the
// destination's type-80 period; a failure of the copy undoes the
// recalculation as well.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/contractutil/nmoxOTransfFuncCalc.h"
#include "staffdesk/tests/support/DadosDemo.h"

namespace teste {

// Abstract because of Tipo(), so TEST_F can only use a derived class that defines it. Both helpers
// are static and hold no state; what a test changes lives in the database and in its own
// calculator.
class CasosTransferenciaDemo : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    // Novo gives null when this kind of database is not available; the test is then skipped, not
    // failed, and its body does not run.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // The demo data can only be loaded once the database is open, so this order matters.
    banco_->Abrir();
    CarregarDadosDemo();
  }

  // The origin month's events of contract 1, as text.
  static std::string EventosOrigem() {
    std::string r;
    // ORDER BY fixes the sequence, so two readings of the same events give equal text. A month
    // without events gives "", which the first test uses to prove that the recalculation wrote
    // something.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
        "CODIGOPERCALCULO = 5 ORDER BY CODIGOEVENTO");
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + "=" + ds->Fields(1)->AsString() + ";";
    return r;
  }

  // Only the destination company varies: "2" is a real one, while "x" is no company number and
  // makes the run fail. The transfer date, 16/07/2025, lies inside the recalculated month.
  static void Preparar(staffdesk::TnmoxOTransfFuncCalc& calc, const char* destino) {
    calc.CodigoEmpresaOrig = "1";
    calc.CodigoFuncContrOrig = "1";
    calc.CodigoEmpresaDest = destino;
    calc.CodigoFuncContrDest = "99";
    calc.DataTransf = pl::EncodeDate(2025, 7, 16);
    calc.DataPgto = pl::EncodeDate(2025, 8, 6);
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
};

// Pass a concrete fixture derived from CasosTransferenciaDemo. The first test builds the
// destination text in the same code=value; form and order as EventosOrigem, so both strings must
// match exactly. Comments inside the body need the block form, since a line comment would swallow
// the continued lines after it.
#define CASOS_TRANSFERENCIA_DEMO(Fixture)                                                                        \
  TEST_F(Fixture, RealRecalculationIsCopiedIntoTheTransferPeriod) {                                             \
    staffdesk::TnmoxOTransfFuncCalc calc;                                                                       \
    Preparar(calc, "2");                                                                                        \
    calc.Executar();                                                                                            \
    const std::string origem = EventosOrigem();                                                                 \
    EXPECT_NE(origem, "") << "o mês foi recalculado";                                                            \
    std::string destino;                                                                                        \
    auto ds = pl::ExecutarSQL(                                                                                  \
        "SELECT C.CODIGOEVENTO, C.VALOREVENTO FROM CALCULOEVENTO C JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "   \
        "C.CODIGOEMPRESA AND P.CODIGOPERCALCULO = C.CODIGOPERCALCULO AND P.CODIGOTIPOCALC = 80 WHERE "            \
        "C.CODIGOEMPRESA = 2 AND C.CODIGOFUNCCONTR = 99 ORDER BY C.CODIGOEVENTO");                               \
    for (ds->First(); !ds->Eof(); ds->Next())                                                                   \
      destino += ds->Fields(0)->AsString() + "=" + ds->Fields(1)->AsString() + ";";                              \
    EXPECT_EQ(destino, origem);                                                                                 \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, FailedCopyLeavesTheOriginMonthAsBefore) {                                                     \
    const std::string antes = EventosOrigem();                                                                  \
    staffdesk::TnmoxOTransfFuncCalc calc;                                                                       \
    Preparar(calc, "x");                                                                                        \
    bool falhou = false;                                                                                        \
    try {                                                                                                       \
      calc.Executar();                                                                                          \
    } catch (const std::exception&) {                                                                           \
      falhou = true;                                                                                            \
    }                                                                                                           \
    EXPECT_TRUE(falhou);                                                                                        \
    EXPECT_EQ(EventosOrigem(), antes);                                                                          \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOTIPOCALC = 80")->Fields(0)->AsInteger(), 0); \
  }

}  // namespace teste
