// The walk over the run's employees: a failing employee is undone alone and
// reported, the others keep their work; cancel; the second pass for
// multiple employment.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

constexpr int kIdTeste = 900;

// Each employee writes a row of its own into CLCFOLHA; the one told to fail
// writes its row and then the same row again, a database error in the
// middle of its work.
class TCalculoLoop : public TmoxOCalculo {
 public:
  std::pair<int, int> falhar{0, 0};
  std::pair<int, int> cancelarApos{0, 0};
  std::size_t falharNoRegistro = 0;  // the n-th processing raises (1 the first)
  std::vector<std::pair<int, int>> processados;
  std::vector<int> ultEmpresa;  // FUltCodigoEmpresa seen by each employee
  std::vector<double> baseIRRFColet;  // collective totals seen by each processing
  std::vector<double> baseINSSColet;

  void ProcessarFuncionario() override {
    TCalculoContainer& c = Container();
    const int empresa = c.FcurFuncionario->Fields(1)->AsInteger();
    const int contrato = c.FcurFuncionario->Fields(2)->AsInteger();
    processados.emplace_back(empresa, contrato);
    ultEmpresa.push_back(c.FUltCodigoEmpresa);
    baseIRRFColet.push_back(c.FBaseIRRFColet);
    baseINSSColet.push_back(c.FBaseINSSColet);
    if (processados.size() == falharNoRegistro) throw pl::Exception("falha no registro");
    if (c.FCodigoTipoCalc == tncfFeriasColet) {
      // The first receipt of an employee writes its row.
      if (baseIRRFColet.back() == 0)
        pl::ExecutarSQLDireto("insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (:P0, :P1, :P2)",
                              pl::VarArrayOf({kIdTeste, empresa, contrato}));
      // What a receipt leaves for the next one of the same employee.
      TDadosEvento* ev = nullptr;
      c.EncontrarEvento(13997, ev, true);
      ev->Valor = 100;
      c.EncontrarEvento(13955, ev, true);
      ev->Base = 1000;
      return;
    }
    const char* ins = "insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (:P0, :P1, :P2)";
    const pl::Variant valores = pl::VarArrayOf({kIdTeste, empresa, contrato});
    pl::ExecutarSQLDireto(ins, valores);
    if (falhar == std::make_pair(empresa, contrato)) pl::ExecutarSQLDireto(ins, valores);
    if (cancelarApos == std::make_pair(empresa, contrato)) OnClickButton();
  }
};

class LoopFuncionarios : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    db_->Abrir();
    pl::RestaurarModosPadrao();
    pl::LiberarControleCalcAutoEtapaEmp();
  }
  void TearDown() override {
    pl::ControleCalcAutoEtapaEmp().FinalizarControleEtapas();
    pl::LiberarControleCalcAutoEtapaEmp();
    pl::RestaurarModosPadrao();
    pl::FecharConexao();
    db_.reset();
  }

  // The employee cursor of the run: calculation order, company, contract,
  // CPF, establishment, termination date. The order is a number no company
  // or contract has, so a read of the wrong column shows.
  static void Funcionarios(TCalculoContainer& c, const std::vector<std::pair<int, int>>& lista) {
    c.FcurFuncionario = std::make_unique<pl::TnClientDataSet>();
    pl::TnClientDataSet& ds = *c.FcurFuncionario;
    ds.AddField("ORDEMCALCULO", pl::ftInteger);
    ds.AddField("CODIGOEMPRESA", pl::ftInteger);
    ds.AddField("CODIGOFUNCCONTR", pl::ftInteger);
    ds.AddField("CPFFUNC", pl::ftString, 14);
    ds.AddField("CODIGOESTAB", pl::ftInteger);
    ds.AddField("DATADEM", pl::ftDate);
    ds.CreateDataSet();
    int ordem = 900;
    for (const auto& [empresa, contrato] : lista)
      ds.AppendRecord({ordem++, empresa, contrato, "CPF" + std::to_string(contrato), 1, pl::Variant()});
  }

  static std::vector<std::pair<int, int>> Gravados() {
    std::vector<std::pair<int, int>> r;
    auto ds = pl::ExecutarSQL(
        "select CODIGOEMPRESA, CODIGOFUNCCONTR from CLCFOLHA where IDCALCULO = :P0 "
        "order by CODIGOEMPRESA, CODIGOFUNCCONTR",
        pl::Variant(kIdTeste));
    for (ds->First(); !ds->Eof(); ds->Next())
      r.emplace_back(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
};

// The third of five employees fails with a database error after writing:
// the other four keep their rows, the third has none, the notice tree holds
// the error under a title with its text, naming company and contract, and
// the company's pipeline step is marked failed.
TEST_F(LoopFuncionarios, FuncionarioComFalhaDesfeitoSozinhoEAvisado) {
  pl::SetEhCalcAutoFolha(true);
  pl::TnClientDataSet empresas;
  empresas.AddField("CODIGOEMPRESA", pl::ftInteger);
  empresas.CreateDataSet();
  empresas.AppendRecord({1});
  empresas.AppendRecord({2});
  pl::ControleCalcAutoEtapaEmp().CodigoConfig = 1;
  pl::ControleCalcAutoEtapaEmp().IniciarControleEtapas(empresas, ";3");

  TCalculoLoop calc;
  pl::TnAviso aviso;
  TCalculoContainer& c = calc.Container();
  c.FGerenteAviso = &aviso;
  c.FCodigoTipoCalc = tncfNormal;
  Funcionarios(c, {{1, 10}, {1, 11}, {2, 12}, {2, 13}, {2, 14}});
  calc.falhar = {2, 12};

  calc.LoopFuncionarios();

  EXPECT_EQ(calc.processados.size(), 5u);
  EXPECT_EQ(Gravados(), (std::vector<std::pair<int, int>>{{1, 10}, {1, 11}, {2, 13}, {2, 14}}));
  EXPECT_FALSE(pl::nDMConexao()->InTransaction(1));

  ASSERT_EQ(aviso.Grupos().size(), 1u);
  const pl::TnAvisoGrupo& g = aviso.Grupos()[0];
  EXPECT_EQ(g.Tipo, pl::ntMsgConfirmacao);
  EXPECT_FALSE(g.Titulo.empty());
  ASSERT_EQ(g.Itens.size(), 1u);
  EXPECT_EQ(g.Itens[0].Tipo, pl::ntMsgErro);
  EXPECT_EQ(g.Itens[0].Empresa, 2);
  EXPECT_EQ(g.Itens[0].Contrato, 12);
  EXPECT_TRUE(aviso.FTemErros);

  EXPECT_EQ(pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(2, pl::tCalculoFolha), pl::tsecaErro);
  EXPECT_EQ(pl::ControleCalcAutoEtapaEmp().PegarTextoEtapa(2, pl::tCalculoFolha), g.Titulo);
  EXPECT_NE(pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(1, pl::tCalculoFolha), pl::tsecaErro);
}

// A cancel ends the pass before the next employee; the work done is kept.
TEST_F(LoopFuncionarios, CancelamentoGuardaOsJaCalculados) {
  TCalculoLoop calc;
  TCalculoContainer& c = calc.Container();
  c.FCodigoTipoCalc = tncfNormal;
  Funcionarios(c, {{1, 10}, {1, 11}, {1, 12}});
  calc.cancelarApos = {1, 11};

  calc.LoopFuncionarios();

  EXPECT_EQ(calc.processados, (std::vector<std::pair<int, int>>{{1, 10}, {1, 11}}));
  EXPECT_EQ(Gravados(), (std::vector<std::pair<int, int>>{{1, 10}, {1, 11}}));
  EXPECT_EQ(c.FEmpresaJaCalculada, 2);
}

// The second pass processes only employees of multiple employment, each
// with the per-company steps again (no previous company); the first pass
// carries the previous company from one employee to the next.
TEST_F(LoopFuncionarios, SegundaPassagemSoMultiploVinculo) {
  TCalculoLoop calc;
  TCalculoContainer& c = calc.Container();
  c.FCodigoTipoCalc = tncfNormal;
  Funcionarios(c, {{1, 10}, {1, 11}, {1, 12}});
  c.FcurMultVinculoFunc = std::make_unique<pl::TnClientDataSet>();
  pl::TnClientDataSet& mv = *c.FcurMultVinculoFunc;
  mv.AddField("CODIGOEMPRESA", pl::ftInteger);
  mv.AddField("INSCRFEDERAL", pl::ftString, 14);
  mv.AddField("CODIGOFUNCCONTR", pl::ftInteger);
  mv.CreateDataSet();
  mv.AppendRecord({1, "CPF11", 11});
  mv.AppendRecord({1, "CPF12", 12});

  calc.LoopFuncionarios();
  EXPECT_EQ(calc.processados.size(), 3u);
  EXPECT_EQ(calc.ultEmpresa, (std::vector<int>{0, 1, 1}));

  calc.processados.clear();
  calc.ultEmpresa.clear();
  pl::ExecutarSQLDireto("delete from CLCFOLHA where IDCALCULO = :P0", pl::Variant(kIdTeste));
  c.FCalculandoMultiploVinculo = true;
  calc.LoopFuncionarios();
  EXPECT_EQ(calc.processados, (std::vector<std::pair<int, int>>{{1, 11}, {1, 12}}));
  EXPECT_EQ(calc.ultEmpresa, (std::vector<int>{0, 0}));
  EXPECT_EQ(c.FEmpresaJaCalculada, 3);  // every record is counted, processed or not
}

// Vacation receipts: company, contract, sequence, vacation start.
std::unique_ptr<pl::TnClientDataSet> Recibos(const std::vector<std::tuple<int, int, pl::TDateTime>>& lista) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  ds->AddField("CODIGOEMPRESA", pl::ftInteger);
  ds->AddField("CODIGOFUNCCONTR", pl::ftInteger);
  ds->AddField("SEQ", pl::ftInteger);
  ds->AddField("DATAINICIALFERIAS", pl::ftDate);
  ds->CreateDataSet();
  int seq = 0;
  for (const auto& [empresa, contrato, inicio] : lista)
    ds->AppendRecord({empresa, contrato, ++seq, pl::Variant::FromDate(inicio)});
  ds->First();
  return ds;
}

// Collective vacation: an employee with three receipts is processed three
// times, counted once, and each later receipt sees the taxes of the ones
// before (INSS only for receipts starting in the competence).
TEST_F(LoopFuncionarios, FeriasColetivasTresRecibosContadosUmaVez) {
  TCalculoLoop calc;
  TCalculoContainer& c = calc.Container();
  c.FCodigoTipoCalc = tncfFeriasColet;
  c.FCompet = pl::EncodeDate(2024, 3, 1);
  Funcionarios(c, {{1, 10}, {1, 11}});
  c.curReciboFerias = Recibos({{1, 10, pl::EncodeDate(2024, 3, 4)},
                               {1, 10, pl::EncodeDate(2024, 3, 11)},
                               {1, 10, pl::EncodeDate(2024, 4, 1)},
                               {1, 11, pl::EncodeDate(2024, 3, 4)}});
  calc.LoopFuncionarios();
  EXPECT_EQ(calc.processados, (std::vector<std::pair<int, int>>{{1, 10}, {1, 10}, {1, 10}, {1, 11}}));
  EXPECT_EQ(calc.baseIRRFColet, (std::vector<double>{0, 100, 200, 0}));
  EXPECT_EQ(calc.baseINSSColet, (std::vector<double>{0, 1000, 1000, 0}));
  EXPECT_EQ(c.FEmpresaJaCalculada, 2);
}

// Individual vacation: employees without a receipt are passed over, neither
// processed nor counted.
TEST_F(LoopFuncionarios, FeriasIndividuaisPulaQuemNaoTemRecibo) {
  TCalculoLoop calc;
  TCalculoContainer& c = calc.Container();
  c.FCodigoTipoCalc = tncfFerias;
  Funcionarios(c, {{1, 10}, {1, 11}, {1, 12}, {1, 13}});
  c.curReciboFerias = Recibos({{1, 10, pl::EncodeDate(2024, 3, 4)}, {1, 13, pl::EncodeDate(2024, 3, 4)}});
  calc.LoopFuncionarios();
  EXPECT_EQ(calc.processados, (std::vector<std::pair<int, int>>{{1, 10}, {1, 13}}));
  EXPECT_EQ(c.FEmpresaJaCalculada, 2);
}

// An employee of several records (collective vacation receipts) is one
// unit: failing at its second receipt, none of its work stays and its third
// receipt is passed over; the next employee is recorded.
TEST_F(LoopFuncionarios, FuncionarioDeVariosRecibosEDesfeitoInteiro) {
  TCalculoLoop calc;
  pl::TnAviso aviso;
  TCalculoContainer& c = calc.Container();
  c.FGerenteAviso = &aviso;
  c.FCodigoTipoCalc = tncfFeriasColet;
  c.FCompet = pl::EncodeDate(2024, 3, 1);
  Funcionarios(c, {{1, 10}, {1, 11}});
  c.curReciboFerias = Recibos({{1, 10, pl::EncodeDate(2024, 3, 4)},
                               {1, 10, pl::EncodeDate(2024, 3, 11)},
                               {1, 10, pl::EncodeDate(2024, 3, 18)},
                               {1, 11, pl::EncodeDate(2024, 3, 4)}});
  calc.falharNoRegistro = 2;
  calc.LoopFuncionarios();
  EXPECT_EQ(calc.processados, (std::vector<std::pair<int, int>>{{1, 10}, {1, 10}, {1, 11}}));
  EXPECT_EQ(Gravados(), (std::vector<std::pair<int, int>>{{1, 11}}));
  EXPECT_TRUE(aviso.FTemErros);
}

// Armed by the run, the loop removes each contract's earlier results right
// before its new ones, under the same save point: a failing employee keeps
// its earlier results (its removal is undone), a cancel keeps the employees
// finished and says how many; contracts the loop never reached are removed
// after a complete run.
TEST_F(LoopFuncionarios, RemocaoPorFuncionarioNoPontoDeSalvamento) {
  // Earlier results: a CLCFOLHA row of another run per contract.
  for (int contrato : {10, 11, 12, 13})
    pl::ExecutarSQLDireto("insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (1, 1, :P0)",
                          pl::Variant(contrato));
  auto anteriores = [] {
    std::vector<int> r;
    auto ds = pl::ExecutarSQL("select CODIGOFUNCCONTR from CLCFOLHA where IDCALCULO = 1 order by 1");
    for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsInteger());
    return r;
  };
  auto armar = [](TCalculoLoop& calc) {
    calc.FPlanoRemocao = std::make_unique<TnPlanoRemocao>();
    for (int contrato : {10, 11, 12, 13})
      calc.FPlanoRemocao->AdicionarRotina(1, contrato, [contrato](pl::TnDMConexao*) {
        pl::ExecutarSQLDireto("delete from CLCFOLHA where IDCALCULO = 1 and CODIGOFUNCCONTR = :P0",
                              pl::Variant(contrato));
      });
    calc.FPlanoRemocao->HaviaResultados = true;
    calc.FRemocaoPorFuncionario = true;
  };

  TCalculoLoop calc;
  pl::TnAviso aviso;
  TCalculoContainer& c = calc.Container();
  c.FGerenteAviso = &aviso;
  c.FCodigoTipoCalc = tncfNormal;
  Funcionarios(c, {{1, 10}, {1, 11}, {1, 12}});
  calc.falhar = {1, 11};
  armar(calc);
  calc.LoopFuncionarios();
  EXPECT_EQ(Gravados(), (std::vector<std::pair<int, int>>{{1, 10}, {1, 12}}));
  EXPECT_EQ(anteriores(), (std::vector<int>{11, 13}));
  EXPECT_EQ(calc.FFuncionariosGravados, 2);
  calc.RemoverCalculoNaoVisitado();
  EXPECT_EQ(anteriores(), (std::vector<int>{11}));
  // A stop in the steps after the employees would undo only those steps.
  EXPECT_EQ(pl::TrabalhoMantido(),
            "Os resultados dos funcionários calculados (2) foram gravados; as etapas seguintes do cálculo não foram "
            "concluídas.");

  // Cancelled after the first employee: the second is never started.
  pl::ExecutarSQLDireto("delete from CLCFOLHA");
  for (int contrato : {10, 11, 12, 13})
    pl::ExecutarSQLDireto("insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (1, 1, :P0)",
                          pl::Variant(contrato));
  TCalculoLoop outro;
  TCalculoContainer& o = outro.Container();
  o.FCodigoTipoCalc = tncfNormal;
  Funcionarios(o, {{1, 10}, {1, 11}, {1, 12}});
  outro.cancelarApos = {1, 10};
  armar(outro);
  pl::LimparTrabalhoMantido();
  std::string mensagem;
  try {
    outro.LoopFuncionarios();
  } catch (const pl::EAbort& e) {
    mensagem = e.what();
  }
  EXPECT_EQ(mensagem,
            "Cálculo cancelado pelo usuário. Foi recalculado e gravado 1 funcionário; os demais funcionários "
            "mantêm os resultados do cálculo anterior.");
  EXPECT_EQ(pl::TrabalhoMantido(), mensagem.substr(std::string("Cálculo cancelado pelo usuário. ").size()));
  pl::LimparTrabalhoMantido();
  EXPECT_EQ(Gravados(), (std::vector<std::pair<int, int>>{{1, 10}}));
  EXPECT_EQ(anteriores(), (std::vector<int>{11, 12, 13}));
  EXPECT_FALSE(pl::nDMConexao()->InTransaction(1));
}

}  // namespace
