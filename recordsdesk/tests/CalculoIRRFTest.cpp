// The IRRF calculation: its payment periods, the generator runs of each DARF
// generation form, the clean-up before and the check of what it left, and
// the step statuses of the automated payroll calculation, on both databases.
#include <gtest/gtest.h>

#include <string>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "recordsdesk/taxdebits/irrf/nMoxDPCalculoIRRF.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace {

using pl::EncodeDate;
using pl::VarArrayOf;
using pl::Variant;

std::string Faixas(pl::TDateTime a, pl::TDateTime b) {
  std::string r;
  for (const auto& [i, f] : TnMoxDPCalculoIRRF::Periodos(a, b))
    r += (r.empty() ? "" : " ") + pl::FormatDateTime("dd/mm", i) + "-" + pl::FormatDateTime("dd/mm", f);
  return r;
}

TEST(CalcIRRFPeriodos, PeriodosDaRodada) {
  EXPECT_EQ(Faixas(EncodeDate(2007, 12, 1), EncodeDate(2007, 12, 31)), "01/12-10/12 11/12-20/12 21/12-31/12");
  EXPECT_EQ(Faixas(EncodeDate(2024, 3, 15), EncodeDate(2024, 5, 20)), "15/03-31/03 01/04-30/04 01/05-20/05");
  EXPECT_EQ(Faixas(EncodeDate(2005, 12, 5), EncodeDate(2005, 12, 20)), "05/12-11/12 12/12-18/12 19/12-25/12");
  EXPECT_EQ(TnMoxDPCalculoIRRF::ExecucoesDaForma(4).size(), 3u);
  EXPECT_TRUE(TnMoxDPCalculoIRRF::ExecucoesDaForma(10).empty());
}

class TCalcIRRFTeste : public TnMoxDPCalculoIRRF {
 public:
  TCalcIRRFTeste() { AfterConstruction(); }
  ~TCalcIRRFTeste() override { BeforeDestruction(); }
  std::string Rodar(const std::string& empresas = "1") {
    Item("pDataInicial").SetAsString("01/06/2025");
    Item("pDataFinal").SetAsString("30/06/2025");
    Item("pCodigoEmpresa").SetAsString(empresas);
    Item("pImprimirRel").SetAsString("0");
    Executar();
    return MsgTreeProprio().ParaTexto();
  }
};

class CalcIRRFBanco : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    for (int e : {1, 2}) {
      Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", VarArrayOf({e, "Empresa"}));
      Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB", VarArrayOf({e, 1, "Matriz", "MTZ"}));
    }
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, FORMAGERACAODARF", VarArrayOf({1, 4}));
    Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO", VarArrayOf({561, 1, "1.02"}));
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC", VarArrayOf({1, "Ana"}));
    Inserir("FUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM",
            VarArrayOf({1, 123, 1, 1, D(2020, 1, 1)}));
    int seq = 0;
    for (auto [origem, valor] : {std::pair{1, 100.0}, {8, 50.0}, {5, 30.0}})
      Inserir("IRRFFOLHA",
              "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, ORIGEMIRRF, COMPET, DATAPGTO, VALORIRRF, TIPOIRRF, CODIGOIMPOSTO, "
              "VARIACAOIMPOSTO, CODIGOESTAB",
              VarArrayOf({1, 123, ++seq, origem, D(2025, 6, 1), D(2025, 6, 5), valor, 1, 561, 1, 1}));
  }
  void TearDown() override {
    pl::SetEhCalcAutoFolha(false);
    pl::LiberarControleCalcAutoEtapaEmp();
    BancoRegras::TearDown();
  }
  static std::string Chaves() {
    auto ds = pl::ExecutarSQL("SELECT CHAVEORIGEM, VALORDEBITO FROM DEBITOFEDERAL ORDER BY CHAVEORIGEM");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + "=" + std::to_string(static_cast<int>(ds->Fields(1)->AsFloat())) + "\n";
    return r;
  }
};

// Form 4: the company's normal and termination IRRF by company, the
// vacation one by employee; a second run replaces the first.
TEST_P(CalcIRRFBanco, CalcIRRFForma4EReexecucao) {
  const std::string esperado = "MOX-IRRF(EMP)=100\nMOX-IRRF(FER-FUNC)0000000123=30\nMOX-IRRF(RESC-EMP)=50\n";
  std::string chaves;
  {
    TCalcIRRFTeste t;
    const std::string a = t.Rodar("1..2");
    SCOPED_TRACE(a);
    EXPECT_EQ(Chaves(), esperado);
    chaves = t.GetChaveDebitos();
    EXPECT_EQ(t.Param("pChaveDebitos"), chaves);
    EXPECT_EQ(std::count(chaves.begin(), chaves.end(), ';'), 2);
    // company 2 has no configuration: not processed
    EXPECT_EQ(a.find("0002 - "), std::string::npos);
  }
  TCalcIRRFTeste t;
  t.Rodar();
  EXPECT_EQ(Chaves(), esperado);
  EXPECT_EQ(TnMoxDPCalculoIRRF::PegarNumeroDebitoFederal(), pl::MontarInclusion(t.GetChaveDebitos()));
}

// A debit of another form left by the clean-up (a later debit holds the
// holder back) stops the run before anything is generated.
TEST_P(CalcIRRFBanco, CalcIRRFDebitoDeOutraFormaPara) {
  Inserir("DEBITOFEDERAL",
          "CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, FORMAPAGAMENTO, DATALCTOCTR, "
          "VALORDEBITO, SITUACAODEBITO, CHAVEORIGEM",
          VarArrayOf({1, 1, 1, 561, 1, 1, D(2025, 6, 1), 10.0, 1, "MOX-IRRF(FUNC)0000000123"}));
  Inserir("DEBITOFEDERAL",
          "CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, FORMAPAGAMENTO, DATALCTOCTR, "
          "VALORDEBITO, SITUACAODEBITO, CHAVEORIGEM",
          VarArrayOf({1, 2, 1, 561, 1, 1, D(2025, 7, 1), 10.0, 1, "MOX-IRRF(EMP)"}));
  TCalcIRRFTeste t;
  const std::string msg = teste_regras::MensagemDe([&] { t.Rodar(); });
  EXPECT_EQ(msg,
            "Ainda existem débitos gerados com configuração diferente da atual em relação a forma de geração DARF IRRF "
            "em Configurações/Empresa.\r\nFaça a limpeza manualmente para poder continuar.");
  EXPECT_EQ(Contar("DEBITOFEDERAL"), 2);
  // once the later debit is gone the clean-up takes the old one away
  pl::ExecutarSQLDireto("DELETE FROM DEBITOFEDERAL WHERE CHAVEDEBITOFED = 2");
  TCalcIRRFTeste t2;
  t2.Rodar();
  EXPECT_EQ(Contar("DEBITOFEDERAL", "CHAVEORIGEM LIKE 'MOX-IRRF(FUNC)%'"), 0);
  EXPECT_EQ(Contar("DEBITOFEDERAL"), 3);
}

// Inside the automated payroll calculation: the step's statuses, and no
// company found.
TEST_P(CalcIRRFBanco, CalcIRRFStatusDaEtapa) {
  pl::SetEhCalcAutoFolha(true);
  auto empresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY CODIGOEMPRESA");
  pl::ControleCalcAutoEtapaEmp().IniciarControleEtapas(*empresas, ";5");
  {
    TCalcIRRFTeste t;
    t.Rodar("1");
    EXPECT_EQ(pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(1, pl::tCalculoIRRF), pl::tsecaConcluido);
    EXPECT_FALSE(t.Param("pChaveDebitos").empty());
  }
  TCalcIRRFTeste t;
  const std::string a = t.Rodar("2");
  EXPECT_NE(a.find("Nenhuma empresa encontrada para geração de IRRF."), std::string::npos) << a;
  EXPECT_EQ(pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(2, pl::tCalculoIRRF), pl::tsecaErro);
}

INSTANTIATE_TEST_SUITE_P(Firebird, CalcIRRFBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CalcIRRFBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
