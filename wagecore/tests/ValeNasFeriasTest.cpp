// A vacation receipt that discounts voucher instalments and ends negative:
// the clerk is told, the notice tree carries an error and the company's
// pipeline step is marked with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// The tests look for this text inside the whole notice text, so any change of wording has to be
// made here too.
const char* const kMensagem =
    "***ATENÇÃO***! Valor dos Descontos maior que o Valor dos Proventos, verifique o cálculo do recibo.";

class ValeNasFerias : public ::testing::Test {
 protected:
  // The database is opened before the run is created. The pipeline control must know its companies
  // and steps before a test resets or reads a status; company 7 is there for the test whose
  // configuration stands on another company than the run.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    db_->Abrir();
    pl::SetEhCalcAutoFolha(true);
    pl::TnClientDataSet empresas;
    empresas.AddField("CODIGOEMPRESA", pl::ftInteger);
    empresas.CreateDataSet();
    empresas.AppendRecord({1});
    empresas.AppendRecord({7});
    pl::ControleCalcAutoEtapaEmp().CodigoConfig = 1;
    pl::ControleCalcAutoEtapaEmp().IniciarControleEtapas(empresas, ";1;2;9;3;4");
    calc_ = std::make_unique<TmoxOCalculo>();
    TCalculoContainer& c = calc_->Container();
    c.FGerenteAviso = &aviso_;
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 2;
  }
  void TearDown() override {
    // The notice object belongs to the fixture and the run only holds a pointer to it, so the
    // pointer is taken away before the run is destroyed.
    calc_->Container().FGerenteAviso = nullptr;
    calc_.reset();
    pl::SetEhCalcAutoFolha(false);
    pl::LiberarControleCalcAutoEtapaEmp();
    pl::FecharConexao();
    db_.reset();
  }
  void Recibo(const char* descParVale) {
    auto ds = std::make_unique<pl::TnClientDataSet>();
    ds->AddField("CODIGOEMPRESA", pl::ftInteger);
    ds->AddField("CODIGOFUNCCONTR", pl::ftInteger);
    ds->AddField("DESCPARVALE", pl::ftString);
    ds->CreateDataSet();
    ds->AppendRecord({1, 2, pl::Variant(std::string(descParVale))});
    ds->First();
    calc_->Container().curReciboFerias = std::move(ds);
  }
  void Evento(int codigo, double valor) {
    TDadosEvento* e = nullptr;
    // The lookup returns the entry through the reference and is asked with true to supply one even
    // when the list is empty, since the next line writes to it without a check.
    calc_->Container().EncontrarEvento(codigo, e, true);
    e->Valor = valor;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  std::unique_ptr<TmoxOCalculo> calc_;
  pl::TnAviso aviso_;
};

TEST_F(ValeNasFerias, ReciboNegativoQueDescontaParcelas) {
  // A notice needs a vacation type, a receipt with "1" and discounts strictly above 5021 plus
  // 5022. So 500 + 100 against 700 warns, 1000 against 1000.01 warns by one cent, and 800 against
  // 800 does not.
  const struct {
    const char* caso;
    int tipo;
    const char* descParVale;
    double proventos, outros, descontos;
    bool avisa;
  } casos[] = {
      {"férias, descontos acima dos proventos", tncfFerias, "1", 1000, 0, 1000.01, true},
      {"férias coletivas, 5022 não basta", tncfFeriasColet, "1", 500, 100, 700, true},
      {"sem proventos, só descontos", tncfFerias, "1", 0, 0, 0.01, true},
      {"líquido zero", tncfFerias, "1", 800, 0, 800, false},
      {"recibo que não desconta parcelas", tncfFerias, "0", 100, 0, 900, false},
      {"folha mensal", tncfNormal, "1", 100, 0, 900, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    aviso_.LimparTodosOsAvisos();
    aviso_.FTemErros = false;
    // The step's status and the error flag outlive a row, so both are reset; otherwise a row that
    // expects no notice would see the error of an earlier one.
    pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(1, pl::tCalculoFolha, pl::tsecaNenhum, "");
    calc_->Container().FCodigoTipoCalc = static_cast<std::uint8_t>(k.tipo);
    Recibo(k.descParVale);
    Evento(5021, k.proventos);
    // A zero creates no event at all, so the rows also cover a calculation in which 5022 is
    // absent.
    if (k.outros != 0) Evento(5022, k.outros);
    if (k.descontos != 0) Evento(5023, k.descontos);
    calc_->VerificarPagamentoValeNasFerias();
    EXPECT_EQ(aviso_.FTemErros, k.avisa);
    EXPECT_EQ(aviso_.ParaTexto().find(kMensagem) != std::string::npos, k.avisa) << aviso_.ParaTexto();
    EXPECT_EQ(aviso_.TotalAvisos(pl::ntMsgErro), k.avisa ? 1 : 0);
    EXPECT_EQ(pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(1, pl::tCalculoFolha) == pl::tsecaErro, k.avisa);
    // Without this the 100 of event 5022 from the second row would still count in the third, which
    // sets no 5022.
    calc_->Container().FEventoCalculado.clear();
  }
}

// The step marked is that of the company on which the company configuration
// stands; without a receipt nothing is checked.
TEST_F(ValeNasFerias, EtapaDaEmpresaDaConfiguracao) {
  TCalculoContainer& c = calc_->Container();
  c.FCodigoTipoCalc = tncfFerias;
  Evento(5023, 10);
  calc_->VerificarPagamentoValeNasFerias();
  EXPECT_TRUE(aviso_.IsEmpty());

  // The run stays on company 1 while the configuration stands on 7, so the two checks at the end
  // tell which of the two codes is used to mark the step.
  auto cfg = std::make_unique<pl::TnClientDataSet>();
  cfg->AddField("CODIGOEMPRESA", pl::ftInteger);
  cfg->CreateDataSet();
  cfg->AppendRecord({7});
  cfg->First();
  c.FcurCfgEmpresaMox = std::move(cfg);
  Recibo("1");
  calc_->VerificarPagamentoValeNasFerias();
  EXPECT_EQ(pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(7, pl::tCalculoFolha), pl::tsecaErro);
  EXPECT_NE(pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(1, pl::tCalculoFolha), pl::tsecaErro);
}

}  // namespace
