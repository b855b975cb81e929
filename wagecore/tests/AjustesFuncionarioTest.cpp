// Per-employee settings of the run: payment date on a working day of the
// establishment, and the director calculation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

pl::TDateTime D(int m, int d) { return pl::EncodeDate(2024, m, d); }

class AjustesFuncionario : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    db_->Abrir();
    calc_ = std::make_unique<TmoxOCalculo>();
    TCalculoContainer& c = calc_->Container();
    c.FcurCfgEstabMox = std::make_unique<pl::TnClientDataSet>();
    c.FcurCfgEstabMox->AddField("CODIGOTABFERIADO", pl::ftInteger);
    c.FcurCfgEstabMox->CreateDataSet();
    c.FcurCfgEstabMox->AppendRecord({3});
    c.FcurFeriado = std::make_unique<pl::TnClientDataSet>();
    c.FcurFeriado->AddField("CODIGOTABFERIADO", pl::ftInteger);
    c.FcurFeriado->AddField("DATAFERIADO", pl::ftDate);
    c.FcurFeriado->CreateDataSet();
    // 29/03/2024 (Friday) is a holiday of table 3; 05/04 (Friday) only of table 9.
    c.FcurFeriado->AppendRecord({3, pl::Variant::FromDate(D(3, 29))});
    c.FcurFeriado->AppendRecord({9, pl::Variant::FromDate(D(4, 5))});
  }
  void TearDown() override {
    calc_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  std::unique_ptr<pl::TBancoTeste> db_;
  std::unique_ptr<TmoxOCalculo> calc_;
};

TEST_F(AjustesFuncionario, DataPagamentoEmDiaUtil) {
  const struct {
    pl::TDateTime data, esperado;
    const char* caso;
  } casos[] = {
      {D(4, 3), D(4, 3), "quarta-feira fica"},
      {D(4, 7), D(4, 5), "domingo vai para a sexta"},
      {D(4, 6), D(4, 5), "sábado vai para a sexta"},
      {D(3, 31), D(3, 28), "domingo, sexta feriado: quinta"},
      {D(3, 30), D(3, 28), "sábado, sexta feriado: quinta"},
      {D(3, 29), D(3, 28), "o próprio feriado"},
      {D(4, 5), D(4, 5), "feriado de outra tabela não conta"},
  };
  TCalculoContainer& c = calc_->Container();
  for (const auto& caso : casos) {
    c.FDataPgto = D(1, 1);
    calc_->GerarDataPgto(caso.data);
    EXPECT_EQ(c.FDataPgto, caso.esperado) << caso.caso;
  }
  c.FDataPgto = D(1, 10);
  calc_->GerarDataPgto(0);
  EXPECT_EQ(c.FDataPgto, D(1, 10)) << "data zero não altera";
}

TEST_F(AjustesFuncionario, CalculoComoDiretor) {
  const struct {
    int categoria;
    const char* tipoContr;
    bool diretor;
  } casos[] = {
      {711, "01", true}, {712, "05", true}, {101, "04", true}, {101, "08", true},
      {101, "11", true}, {101, "05", false}, {101, "01", false},
  };
  TCalculoContainer& c = calc_->Container();
  for (const auto& caso : casos) {
    c.FcurFuncionario = std::make_unique<pl::TnClientDataSet>();
    c.FcurFuncionario->AddField("CATEGESOCIAL", pl::ftInteger);
    c.FcurFuncionario->CreateDataSet();
    c.FcurFuncionario->AppendRecord({caso.categoria});
    c.FcurTipoContrato = std::make_unique<pl::TnClientDataSet>();
    c.FcurTipoContrato->AddField("CODIGOTIPOCONTR", pl::ftInteger);
    c.FcurTipoContrato->AddField("TIPOCONTR", pl::ftString, 2);
    c.FcurTipoContrato->CreateDataSet();
    c.FcurTipoContrato->AppendRecord({1, caso.tipoContr});
    c.FDiretor = !caso.diretor;
    EXPECT_EQ(calc_->ConfigurarCalculoComoDiretor(), caso.diretor) << caso.categoria << " " << caso.tipoContr;
    EXPECT_EQ(c.FDiretor, caso.diretor);
  }
}

}  // namespace

namespace {

// The multiple-employment cursor is keyed by the person's CPF in its
// INSCRFEDERAL column: a contract found there loads its other contracts.
TEST_F(AjustesFuncionario, OutrosContratosPeloCPFDoMultiploVinculo) {
  TCalculoContainer& c = calc_->Container();
  c.FcurFuncionario = std::make_unique<pl::TnClientDataSet>();
  c.FcurFuncionario->AddField("CODIGOESCALABENEFICIO", pl::ftInteger);
  c.FcurFuncionario->AddField("SIGLAESTADOMINREG", pl::ftString);
  c.FcurFuncionario->AddField("CPFFUNC", pl::ftString);
  c.FcurFuncionario->CreateDataSet();
  c.FcurFuncionario->AppendRecord({0, "", "11144477735"});
  c.FcurMultVinculoFunc = std::make_unique<pl::TnClientDataSet>();
  c.FcurMultVinculoFunc->AddField("CODIGOEMPRESA", pl::ftInteger);
  c.FcurMultVinculoFunc->AddField("INSCRFEDERAL", pl::ftString);
  c.FcurMultVinculoFunc->AddField("CODIGOFUNCCONTR", pl::ftInteger);
  c.FcurMultVinculoFunc->CreateDataSet();
  c.FcurMultVinculoFunc->AppendRecord({1, "11144477735", 2});
  c.FCodigoEmpresa = 1;
  c.FCodigoTipoCalc = tncfNormal;
  c.FCompet = c.FDataInicial = D(3, 1);
  c.FDataFinal = D(3, 31);
  c.FDataPgto = D(4, 5);
  // Not there: nothing more is loaded.
  c.FCodigoFuncContr = 1;
  calc_->ExecutarOutrosSQL();
  EXPECT_EQ(c.curRescisaoEventoOutro, nullptr);
  EXPECT_EQ(c.FcurCalculoEventoOutro, nullptr);
  // There: the terminations and payrolls of the other contracts (none in
  // this database); a vacation run reads vacation receipts instead.
  c.FCodigoFuncContr = 2;
  calc_->ExecutarOutrosSQL();
  ASSERT_NE(c.curRescisaoEventoOutro, nullptr);
  ASSERT_NE(c.FcurCalculoEventoOutro, nullptr);
  EXPECT_TRUE(c.FcurCalculoEventoOutro->IsEmpty());
  EXPECT_EQ(c.FcurFeriasEventoOutro, nullptr);
  c.FCodigoTipoCalc = tncfFerias;
  calc_->ExecutarOutrosSQL();
  ASSERT_NE(c.FcurFeriasEventoOutro, nullptr);
  EXPECT_TRUE(c.FcurFeriasEventoOutro->IsEmpty());
}

}  // namespace

namespace {

// Only companies that count absences against the vacation reach the count.
TEST_F(AjustesFuncionario, PerdaDoPeriodoAquisitivoSoComFaltasDescontadasDasFerias) {
  TCalculoContainer& c = calc_->Container();
  c.FcurCfgEmpresaMox = std::make_unique<pl::TnClientDataSet>();
  c.FcurCfgEmpresaMox->AddField("CALCULOFALTAS", pl::ftInteger);
  c.FcurCfgEmpresaMox->CreateDataSet();
  c.FcurCfgEmpresaMox->AppendRecord({0});
  struct Caso {
    int calculoFaltas, tipo;
    pl::TDateTime demissao;
    bool chega;
  } casos[] = {{1, tncfNormal, 0, false},         {3, tncfNormal, 0, true},  {5, tncfAbonoSal, 0, true},
               {4, tncfAdiantSal, 0, false},      {6, tncfNormal, 0, false},
               {3, tncfNormal, D(3, 10), false}};
  for (const Caso& k : casos) {
    c.FcurCfgEmpresaMox->Edit();
    c.FcurCfgEmpresaMox->Fields(0)->SetAsInteger(k.calculoFaltas);
    c.FcurCfgEmpresaMox->Post();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(k.tipo);
    c.FDataDemFunc = k.demissao;
    calc_->curPeriodoAquis.reset();
    calc_->ControlaPerdaPeriodoAquisitivoPorFaltas();
    // Only a check that gets past the gate reads the acquisition period.
    EXPECT_EQ(calc_->curPeriodoAquis != nullptr, k.chega) << k.calculoFaltas << " " << k.tipo;
  }
}

}  // namespace
