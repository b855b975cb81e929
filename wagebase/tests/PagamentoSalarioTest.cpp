// The payment data and the exporter base without a database; the gathering
// cases on Firebird and PostgreSQL.
#include <gtest/gtest.h>

#include "platform/core/Config.h"
#include "platform/ui/Aviso.h"
#include "wagebase/salarypayment/Dadossalario.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"
#include "wagebase/tests/PagamentoSalarioCasos.h"

namespace teste_regras {
// The cases are written once against the PagamentoSalario fixture and run once per connection
// type; the prefix keeps the two runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(Firebird, PagamentoSalario, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PagamentoSalario, ::testing::Values(pl::TTipoCon::PostgreSQL));
}

namespace {

// AddRegE returns the zero-based index of the record it creates, so the returned values run 0, 1
// while the total runs 1, 2.
TEST(DadosSalario, RecordsAreOwnedAndKeepTheirIndexes) {
  TArqSal arq;
  EXPECT_EQ(arq.TotalRegE(), 0);
  EXPECT_EQ(arq.TotalLinhas, 0);
  EXPECT_DOUBLE_EQ(arq.ValorTotal, 0);
  EXPECT_EQ(arq.AddRegE(), 0);
  EXPECT_EQ(arq.AddRegE(), 1);
  // GetRegE hands out a reference to the stored record: the write is seen by the next call, and
  // record 0 keeps its empty name.
  arq.GetRegE(1).Nome = "B";
  EXPECT_EQ(arq.GetRegE(1).Nome, "B");
  EXPECT_EQ(arq.GetRegE(0).Nome, "");
  EXPECT_EQ(arq.GetRegE(0).CpfFunc, 0);
  EXPECT_EQ(arq.AddRegEv(), 0);
  EXPECT_EQ(arq.TotalRegEv(), 1);
  // Two records give the valid indexes 0 and 1, so 2 is the first one past the end; a negative
  // index throws as well.
  EXPECT_THROW(arq.GetRegE(2), pl::Exception);
  EXPECT_THROW(arq.GetRegEv(-1), pl::Exception);
}

TEST(ExportBase, GathererIsCreatedOnceWithTheExportersNotices) {
  TmoxOExportBase exp;
  EXPECT_FALSE(exp.TemGerarSalario());
  exp.MsgCancelar = true;
  TmoxOGerarSalario& g = exp.GetGerarSalario();
  EXPECT_EQ(&g, &exp.GetGerarSalario());
  // The notice manager is shared by address, whereas MsgCancelar is a value taken when the
  // gatherer is created.
  EXPECT_EQ(g.GerenteAviso, &exp.GetGerenteAviso());
  EXPECT_TRUE(g.MsgCancelar);
  exp.MsgCancelar = false;  // later changes do not reach it
  EXPECT_TRUE(exp.GetGerarSalario().MsgCancelar);
  EXPECT_FALSE(exp.GerarHolerit);
}

TEST(ExportBase, ExecutarCopiesTheParametersAndClearsTheOrder) {
  TmoxOExportBase exp;
  exp.CodigoEmpresa = 3;
  exp.CodigoEstab = 2;
  exp.CodigoEmpEmp = 5;
  exp.CodigoEmp = "5..6";
  exp.NumeroConta = "12345";
  exp.PensaoJud = nepSomentePensao;
  exp.GerarValor = "14";
  exp.DataPgto = 45000;
  exp.ValorLiqDe = -1;
  exp.ValorLiqAte = 500;
  exp.NSA = 9;
  exp.Banco = 30341;
  exp.Organs = "01";
  exp.CodigoISPB = "123";
  TmoxOGerarSalario& g = exp.GetGerarSalario();
  // Set on the gatherer before Executar, to tell apart what the run clears (Ordenar) and what it
  // leaves alone.
  g.Ordenar = "21";
  g.GerarEventos = true;
  g.SetEmpresasParaRegE("1;2");
  exp.Executar();
  EXPECT_EQ(g.CodigoEmpresa, 3);
  EXPECT_EQ(g.CodigoEstab, 2);
  EXPECT_EQ(g.CodigoEmpEmp, 5);
  EXPECT_EQ(g.CodigoEmp, "5..6");
  EXPECT_EQ(g.CodigoConta, "12345");
  EXPECT_EQ(g.PensaoJud, nepSomentePensao);
  EXPECT_EQ(g.GerarValor, "14");
  EXPECT_DOUBLE_EQ(g.DataPgto, 45000);
  EXPECT_DOUBLE_EQ(g.ValorLiqDe, -1);
  EXPECT_DOUBLE_EQ(g.ValorLiqAte, 500);
  EXPECT_EQ(g.NSA, 9);
  EXPECT_EQ(g.Banco, 30341);
  EXPECT_EQ(g.Organs, "01");
  EXPECT_EQ(g.Ordenar, "");
  // What the base does not copy stays as the caller set it.
  EXPECT_TRUE(g.GerarEventos);
  EXPECT_EQ(g.GetEmpresasParaRegE(), "1;2");
  // The exporter holds "123" here, yet Executar does not pass CodigoISPB on.
  EXPECT_EQ(g.CodigoISPB, "");
  EXPECT_EQ(g.Gerados, 0);
}

TEST(ExportBase, PegarNSAIsOneUnderTheFixedDateConfiguration) {
  TmoxOExportBase exp;
  exp.NSA = 17;
  pl::nConfig().SetValor("EhDataFixa", "0");
  EXPECT_EQ(exp.PegarNSA(), 17);
  pl::nConfig().SetValor("EhDataFixa", "1");
  EXPECT_EQ(exp.PegarNSA(), 1);
  // The configuration outlives this test, so the overrides are dropped before another test reads
  // them.
  pl::nConfig().LimparValores();
}

TEST(GerarSalario, StartsWithThePartsInitialValues) {
  TmoxOGerarSalario g;
  EXPECT_DOUBLE_EQ(g.ValorLiqDe, -1);
  EXPECT_DOUBLE_EQ(g.ValorLiqAte, -1);
  EXPECT_TRUE(g.IgnorarLiqZerado);
  EXPECT_TRUE(g.ValidarBanco);
  EXPECT_FALSE(g.GerarEventos);
  EXPECT_FALSE(g.Relatorio);
  EXPECT_EQ(g.PensaoJud, nepSemPensao);
}

}  // namespace
