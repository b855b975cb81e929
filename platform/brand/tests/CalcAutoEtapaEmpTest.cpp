// Step statuses of an automated run: what the step screens and the
// calculation engine record and ask, on a fresh database.
#include <gtest/gtest.h>

#include <memory>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

using namespace pl;

// Shared state for the tests: a new Firebird database and a dataset of companies 1, 2 and 3, the
// ones that take part in the run. Companies 9 and 99 are used below as outsiders.
class CalcAutoEtapaEmp : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(TTipoCon::FireBird);
    db_->Abrir();
    empresas_.AddField("CODIGOEMPRESA", ftInteger);
    empresas_.CreateDataSet();
    for (int e : {1, 2, 3}) empresas_.AppendRecord({e});
  }
  // The automated-run flag and the step control live outside the fixture, so both are put back
  // here; a flag left on would change what the next test's control records.
  void TearDown() override {
    SetEhCalcAutoFolha(false);
    LiberarControleCalcAutoEtapaEmp();
    FecharConexao();
    db_.reset();
  }
  // Starts the run as a new execution would: the previous control is released first, so what is
  // known of earlier steps has to come from the database. The configuration code 7 is the one
  // StatusGravado filters by, so the two must change together.
  TnMoxCalcAutoEtapaEmp& Iniciar(std::uint8_t tipoExecucao = 0) {
    LiberarControleCalcAutoEtapaEmp();
    TnMoxCalcAutoEtapaEmp& c = ControleCalcAutoEtapaEmp();
    c.CodigoConfig = 7;
    c.TipoExecucao = tipoExecucao;
    c.IniciarControleEtapas(empresas_, ";1;2;9;3;4;11");
    return c;
  }
  // Reads the table and not the control's memory. -1 stands for "no row", which keeps it apart
  // from 0, the status of a step recorded but not yet begun.
  static int StatusGravado(int empresa, int etapa) {
    auto ds = ExecutarSQL(
        "SELECT STATUS FROM CALCAUTOETAPAEMP WHERE CODIGOCONFIG = 7 AND CODIGOEMPRESA = :E AND ETAPA = :T",
        VarArrayOf({empresa, etapa}));
    return ds->IsEmpty() ? -1 : ds->Fields(0)->AsInteger();
  }
  std::unique_ptr<TBancoTeste> db_;
  TnClientDataSet empresas_;
};

// The flag is left off here. Even company 99, which is not in the dataset, may go on, and the
// error given to company 1 leaves no row behind.
TEST_F(CalcAutoEtapaEmp, ForaDoCalculoAutomaticoTodaEmpresaSegueENadaEGravado) {
  TnMoxCalcAutoEtapaEmp& c = Iniciar();
  c.AtualizarStatusEtapaConfig(1, tCalculoFolha, tsecaErro, "falhou");
  c.AtualizarStatusEtapaConfigTodasEmp(tCalculoFolha, tsecaProcessando, "");
  EXPECT_TRUE(c.PodeIrProximaEtapaCalcAuto(1, tCalculoFolha));
  EXPECT_TRUE(c.PodeIrProximaEtapaCalcAuto(99, tCalculoGPS));
  EXPECT_EQ(StatusGravado(1, tCalculoFolha), -1);
}

TEST_F(CalcAutoEtapaEmp, AdvertenciasEErrosSobrevivemAoConcluidoEErroBarraEtapasSeguintes) {
  SetEhCalcAutoFolha(true);
  TnMoxCalcAutoEtapaEmp& c = Iniciar();
  c.AtualizarStatusEtapaConfigTodasEmp(tCalculoFolha, tsecaProcessando, "");
  c.AtualizarStatusEtapaConfig(1, tCalculoFolha, tsecaErro, "Empresa possui cálculo em períodos posteriores.");
  c.AtualizarStatusEtapaConfig(2, tCalculoFolha, tsecaConcluidoAdvertencia, "aviso");
  // The order of these updates is the point: the closing update must skip companies 1 and 2, which
  // already hold an error and a warning, and so changes only company 3 from processing to
  // concluded.
  c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(tCalculoFolha, tsecaConcluido);

  struct TCaso {
    int empresa;
    TnStatusEtapaCalcAuto status;
    bool podeGPS;
  };
  // Only the error closes the later GPS step; a warning lets the company through like a clean
  // conclusion.
  for (const TCaso& caso : {TCaso{1, tsecaErro, false}, TCaso{2, tsecaConcluidoAdvertencia, true},
                            TCaso{3, tsecaConcluido, true}}) {
    EXPECT_EQ(c.PegarStatusEtapa(caso.empresa, tCalculoFolha), caso.status) << caso.empresa;
    EXPECT_EQ(StatusGravado(caso.empresa, tCalculoFolha), caso.status) << caso.empresa;
    EXPECT_EQ(c.PodeIrProximaEtapaCalcAuto(caso.empresa, tCalculoGPS), caso.podeGPS) << caso.empresa;
    // The failed step itself and the steps before it stay open to the company.
    EXPECT_TRUE(c.PodeIrProximaEtapaCalcAuto(caso.empresa, tCalculoFolha)) << caso.empresa;
  }
  EXPECT_EQ(c.PegarTextoEtapa(1, tCalculoFolha), "Empresa possui cálculo em períodos posteriores.");
  // A company outside the run takes part in nothing and records nothing.
  EXPECT_FALSE(c.PodeIrProximaEtapaCalcAuto(9, tCalculoFolha));
  // Unlike the first test the flag is on, so the missing row comes from company 9 being outside
  // the run.
  c.AtualizarStatusEtapaConfig(9, tCalculoFolha, tsecaErro, "x");
  EXPECT_EQ(StatusGravado(9, tCalculoFolha), -1);
  // Steps of the list start with no status.
  EXPECT_EQ(StatusGravado(3, tImprimirGPS), 0);
}

// The first run leaves company 1 in error and company 2 concluded; the two later starts differ
// only in the execution type.
TEST_F(CalcAutoEtapaEmp, SoPendentesPassaPorEtapaJaConcluidaEmExecucaoAnterior) {
  SetEhCalcAutoFolha(true);
  {
    TnMoxCalcAutoEtapaEmp& c = Iniciar();
    c.AtualizarStatusEtapaConfig(1, tCalculoFolha, tsecaErro, "falhou");
    c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(tCalculoFolha, tsecaConcluido);
    c.FinalizarControleEtapas();
  }
  TnMoxCalcAutoEtapaEmp& pendentes = Iniciar(1);
  EXPECT_TRUE(pendentes.PodeIrProximaEtapaCalcAuto(1, tCalculoFolha));   // failed before: runs again
  EXPECT_FALSE(pendentes.PodeIrProximaEtapaCalcAuto(2, tCalculoFolha));  // concluded before
  EXPECT_TRUE(pendentes.PodeIrProximaEtapaCalcAuto(2, tCalculoGPS));
  // The status of the earlier run is still known to the new control, which is how the concluded
  // step can be passed over.
  EXPECT_EQ(pendentes.PegarStatusEtapa(2, tCalculoFolha), tsecaConcluido);

  // This start has to come last: type 0 sets the recorded statuses back to 0, and the conclusions
  // the pending-only run relies on would be gone.
  TnMoxCalcAutoEtapaEmp& tudo = Iniciar(0);
  EXPECT_TRUE(tudo.PodeIrProximaEtapaCalcAuto(2, tCalculoFolha));
  EXPECT_EQ(StatusGravado(2, tCalculoFolha), 0);
}

}  // namespace
