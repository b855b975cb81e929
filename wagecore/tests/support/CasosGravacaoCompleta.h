#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: a monthly payroll of a
// fixture company calculated by a test procedure the run dispatches its
// events to, recorded through the run's own recording (every step of it
// real, but the eSocial sending form and the employer INSS, units of their
// own), read back,
// and calculated again; and an employee that fails in the middle of its
// recording, undone alone under its save point.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoHistCalculo.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Salary (1), INSS (5003, 9 %) and net pay (5021) of each contract, from the
// salary the fixture recorded; the run dispatches its events to it.
class TCalculoGravacaoCompleta : public TmoxOCalculo {
 public:
  int falharContrato = 0;  // fails while recording its taxes

  void ProcessarFuncionario() override {
    TCalculoContainer& c = Container();
    c.FCodigoEmpresa = c.FcurFuncionario->Fields(1)->AsInteger();
    c.setCodigoFuncContr(c.FcurFuncionario->Fields(2)->AsInteger());
    c.FGravarEv = true;
    // The net pay's entry, as the run prepares the totals before the events.
    TDadosEvento* liquido = nullptr;
    c.EncontrarEvento(5021, liquido, true);
    for (int codigo : {1, 5003, 5021}) ExecutarEvento(codigo, 0, codigo == 1 ? 1 : codigo - 5000);
    GravarCalculo(tiNenhum);
  }
  void GravarNormal(TnIntegrando integrando) override {
    TnApoioGravacaoNormal apoio;
    PreencherApoioGravacaoNormal(apoio, integrando);
    apoio.AlterarFormaEnvioeSocialCalculo = [] {};
    if (Container().FCodigoFuncContr == falharContrato) {
      auto gravar = apoio.GravarImpostoCalculo;
      apoio.GravarImpostoCalculo = [gravar](TDadosImpostoCalculo& imp, int seq) {
        gravar(imp, seq);
        throw pl::Exception("Falha de teste ao gravar os impostos");
      };
    }
    ::GravarNormal(Container(), integrando, BlocosGravacao(), apoio);
  }
  void ConfiguraPeriododeCalculo() override { Container().FCodigoPerCalc = 1; }
  // The employer's INSS belongs to the run's tax unit; this payroll has none.
  void CalcularINSSEmp(int, double, double, double) override {}

  void RegistrarProcedimento() {
    TCalculoContainer& c = Container();
    c.FExecutarEvento = [&c](int codigo, int proced) {
      const double salario =
          pl::ExecutarSQL("SELECT VALORSAL FROM FUNCSALARIO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
                          pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr}))
              ->Fields(0)
              ->AsFloat();
      const double inss = pl::RoundValor(salario * 0.09, 2);
      TDadosEvento* e = nullptr;
      c.EncontrarEvento(codigo, e, true);
      e->CodigoProced = proced;
      e->Gravar = e->GravarEvento = true;
      e->Base = salario;
      if (codigo == 1) {
        e->TipoEvento = teProvento;
        e->Referencia = 30;
        e->Valor = salario;
      } else if (codigo == 5003) {
        e->TipoEvento = teDesconto;
        e->Referencia = 9;
        e->Valor = inss;
      } else {
        e->Valor = salario - inss;
      }
    };
  }
};

class CasosGravacaoCompleta : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    pl::RestaurarModosPadrao();
    pl::LiberarControleCalcAutoEtapaEmp();
    fab_.Empresa();
    for (int contrato = 1; contrato <= 5; ++contrato) {
      TContratoTeste ct;
      ct.Contrato = contrato;
      ct.Salario = 2000 + 250.55 * contrato;
      fab_.Contrato(ct);
    }
    TPeriodoTeste p;
    p.Compet = pl::EncodeDate(2024, 3, 1);
    fab_.Periodo(p);
  }
  void TearDown() override {
    pl::LiberarControleCalcAutoEtapaEmp();
    pl::RestaurarModosPadrao();
    pl::FecharConexao();
    db_.reset();
  }

  // One run over the five contracts: the removal of the earlier results in
  // one transaction, then the walk (one save point per employee).
  void Calcular(int falharContrato = 0, pl::TnAviso* aviso = nullptr) {
    TCalculoGravacaoCompleta calc;
    calc.falharContrato = falharContrato;
    TCalculoContainer& c = calc.Container();
    c.FGerenteAviso = aviso;
    c.FCodigoTipoCalc = tncfNormal;
    c.FRecalcular = true;
    c.FCalculoComProcessos = true;
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = pl::EncodeDate(2024, 4, 5);
    c.FcurFuncionario = std::make_unique<pl::TnClientDataSet>();
    pl::TnClientDataSet& f = *c.FcurFuncionario;
    f.AddField("ORDEMCALCULO", pl::ftInteger);
    f.AddField("CODIGOEMPRESA", pl::ftInteger);
    f.AddField("CODIGOFUNCCONTR", pl::ftInteger);
    f.AddField("CPFFUNC", pl::ftString, 14);
    f.AddField("DATAADM", pl::ftDate);
    f.AddField("DATADEM", pl::ftDate);
    f.AddField("DATAFUNCSINDICATO", pl::ftDate);
    f.CreateDataSet();
    for (int contrato = 1; contrato <= 5; ++contrato)
      f.AppendRecord({contrato, 1, contrato, "CPF" + std::to_string(contrato),
                      pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), pl::Variant(), pl::Variant()});
    // The company's option in force: size 3.
    c.FcurCfgEmpresaMoxOpcao = std::make_unique<pl::TnClientDataSet>();
    pl::TnClientDataSet& o = *c.FcurCfgEmpresaMoxOpcao;
    o.AddField("CODIGOEMPRESA", pl::ftInteger);
    o.AddField("DATAOPCAO", pl::ftDate);
    o.AddField("PORTEEMP", pl::ftString, 2);
    o.AddField("QUEBRAGPS", pl::ftInteger);
    o.CreateDataSet();
    o.AppendRecord({1, pl::Variant::FromDate(pl::EncodeDate(2019, 1, 1)), "3", 0});
    calc.RegistrarProcedimento();

    pl::TnDMConexao* con = pl::nDMConexao();
    con->StartTransaction(1);
    try {
      calc.RemoverDadosJaCalculados();
    } catch (...) {
      con->RollBack(1);
      throw;
    }
    con->Commit(1);
    calc.LoopFuncionarios();
  }

  // The recorded rows, without the moment of recording nor the generated
  // sequences: table -> one text per row, in key order.
  static std::map<std::string, std::vector<std::string>> Gravado() {
    const std::map<std::string, std::string> consultas{
        {"CALCULOEVENTO",
         "SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO "
         "FROM CALCULOEVENTO ORDER BY CODIGOFUNCCONTR, CODIGOEVENTO"},
        {"FUNCPERCALCULO",
         "SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, DATASALARIO FROM FUNCPERCALCULO ORDER BY CODIGOFUNCCONTR"},
        {"IMPOSTOCALCULO",
         "SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ FROM IMPOSTOCALCULO ORDER BY CODIGOFUNCCONTR, SEQ"},
        {"HISTCALCULOMENSAL",
         "SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAINICIALFERIAS FROM HISTCALCULOMENSAL "
         "ORDER BY CODIGOFUNCCONTR"},
        {"CALCULOPROF", "SELECT CODIGOFUNCCONTR, CODIGOEVENTO FROM CALCULOPROF ORDER BY CODIGOFUNCCONTR"},
        {"MEMORIACALCULO", "SELECT CODIGOFUNCCONTR FROM MEMORIACALCULO ORDER BY CODIGOFUNCCONTR"},
        {"IRRFFOLHA", "SELECT CODIGOFUNCCONTR FROM IRRFFOLHA ORDER BY CODIGOFUNCCONTR"},
        {"GRCS", "SELECT CODIGOFUNCCONTR FROM GRCS ORDER BY CODIGOFUNCCONTR"},
    };
    std::map<std::string, std::vector<std::string>> r;
    for (const auto& [tabela, sql] : consultas) {
      auto ds = pl::ExecutarSQL(sql);
      auto& linhas = r[tabela];
      for (ds->First(); !ds->Eof(); ds->Next()) {
        std::string linha;
        for (int i = 0; i < ds->FieldCount(); ++i) linha += ds->Fields(i)->AsString() + "|";
        linhas.push_back(linha);
      }
    }
    return r;
  }
  static std::vector<int> Contratos(const std::string& tabela) {
    std::vector<int> r;
    auto ds = pl::ExecutarSQL("SELECT DISTINCT CODIGOFUNCCONTR FROM " + tabela + " ORDER BY CODIGOFUNCCONTR");
    for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsInteger());
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
};

// Recorded whole, read back to the cent; two further runs record the same
// rows, nothing doubled and nothing of the earlier run left behind.
TEST_P(CasosGravacaoCompleta, CalculaGravaERecalculaComAsMesmasLinhas) {
  // Every run records every employee: no notice, no employee undone.
  auto calcularSemAvisos = [this] {
    pl::TnAviso aviso;
    Calcular(0, &aviso);
    EXPECT_TRUE(aviso.Grupos().empty());
    EXPECT_FALSE(aviso.FTemErros);
  };
  auto seqHistorico = [] {
    return pl::ExecutarSQL("SELECT MIN(SEQ) FROM HISTCALCULOMENSAL")->Fields(0)->AsInteger();
  };
  calcularSemAvisos();
  const auto primeira = Gravado();
  int seq = seqHistorico();

  const auto& eventos = primeira.at("CALCULOEVENTO");
  ASSERT_EQ(eventos.size(), 15u);
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 3 "
      "AND CODIGOPERCALCULO = 1 ORDER BY CODIGOEVENTO");
  ASSERT_EQ(ds->RecordCount(), 3);
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(ds->Fields(3)->AsFloat(), 2751.65);
  EXPECT_DOUBLE_EQ(ds->Fields(2)->AsFloat(), 30);
  ds->Next();
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 5003);
  EXPECT_DOUBLE_EQ(ds->Fields(3)->AsFloat(), 247.65);
  ds->Next();
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 5021);
  EXPECT_DOUBLE_EQ(ds->Fields(3)->AsFloat(), 2504.0);
  EXPECT_EQ(Contratos("FUNCPERCALCULO"), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Contratos("HISTCALCULOMENSAL"), (std::vector<int>{1, 2, 3, 4, 5}));

  for (int vez = 0; vez < 2; ++vez) {
    calcularSemAvisos();
    EXPECT_EQ(Gravado(), primeira);
    // Written anew, not left from the run before.
    EXPECT_GT(seqHistorico(), seq);
    seq = seqHistorico();
  }
}

// The third of five employees fails in the middle of its recording (after
// its period row, history and events were written; no tax row, all its
// values being zero for this payroll): the other four are
// recorded, the third has no row anywhere, and the notice tree names it.
TEST_P(CasosGravacaoCompleta, FalhaNaGravacaoDesfazSoOFuncionario) {
  pl::TnAviso aviso;
  Calcular(3, &aviso);
  const std::vector<int> outros{1, 2, 4, 5};
  for (const char* tabela : {"CALCULOEVENTO", "FUNCPERCALCULO", "HISTCALCULOMENSAL"})
    EXPECT_EQ(Contratos(tabela), outros) << tabela;
  EXPECT_FALSE(pl::nDMConexao()->InTransaction(1));

  ASSERT_EQ(aviso.Grupos().size(), 1u);
  const pl::TnAvisoGrupo& g = aviso.Grupos()[0];
  EXPECT_NE(g.Titulo.find("Inserção dados eventos"), std::string::npos) << g.Titulo;
  EXPECT_NE(g.Titulo.find("Falha de teste ao gravar os impostos"), std::string::npos) << g.Titulo;
  ASSERT_EQ(g.Itens.size(), 1u);
  EXPECT_EQ(g.Itens[0].Empresa, 1);
  EXPECT_EQ(g.Itens[0].Contrato, 3);
  EXPECT_TRUE(aviso.FTemErros);

  // The next run records the third as well.
  Calcular();
  EXPECT_EQ(Contratos("CALCULOEVENTO"), (std::vector<int>{1, 2, 3, 4, 5}));
}

// A first calculation of the period is told by one count per statement over
// the company: then the removal is not run contract by contract. Any row of
// the company and period, a statement without a count of its own or a
// routine keeps the removal as planned.
TEST_P(CasosGravacaoCompleta, PrimeiroCalculoDoPeriodoNadaARemover) {
  auto plano = [](int periodo, const char* nome = "CalculoEventoDel1", std::vector<int> contratos = {1, 2}) {
    TnPlanoRemocao p;
    for (int contrato : contratos)
      for (const char* n : {nome, "FuncPerCalculoDel", "HistCalculoMensalDel1"})
        p.Adicionar(1, contrato, n, {pl::Variant(1), pl::Variant(contrato), pl::Variant(periodo)});
    p.Adicionar(1, 1, "CalcContribSindDel",
                {pl::Variant(1), pl::Variant(1), pl::Variant::FromDate(pl::EncodeDate(2024, 2 + periodo, 1))});
    return p;
  };
  EXPECT_TRUE(plano(1).SemLinhasNoBanco());
  Calcular();
  EXPECT_FALSE(plano(1).SemLinhasNoBanco());
  EXPECT_TRUE(plano(2).SemLinhasNoBanco());
  EXPECT_FALSE(plano(2, "OutraRemocaoDel").SemLinhasNoBanco());
  TnPlanoRemocao comRotina = plano(2);
  comRotina.AdicionarRotina(1, 3, [](pl::TnDMConexao*) {});
  EXPECT_FALSE(comRotina.SemLinhasNoBanco());
  // Rows of other contracts of the company count as well.
  EXPECT_FALSE(plano(1, "CalculoEventoDel1", {6, 7}).SemLinhasNoBanco());
}

// A vacation's history row has no period: two receipts of one contract are
// kept side by side, told apart by their receipt columns.
TEST_P(CasosGravacaoCompleta, HistoricoDeFeriasSemPeriodo) {
  TCalculoContainer c;
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 2;
  c.FCodigoPerCalc = 1;
  c.FCodigoTipoCalc = tncfFerias;
  c.FCalculoComProcessos = true;
  c.curReciboFerias = std::make_unique<pl::TnClientDataSet>();
  auto& r = *c.curReciboFerias;
  r.AddField("CODIGOEMPRESA", pl::ftInteger);
  r.AddField("CODIGOFUNCCONTR", pl::ftInteger);
  r.AddField("DATAINICIAL", pl::ftDate);
  r.AddField("DATAINICIALFERIAS", pl::ftDate);
  r.AddField("SEQRECIBOFERIAS", pl::ftInteger);
  r.AddField("PERCENTUALRECIBOFERIAS", pl::ftFloat);
  r.CreateDataSet();
  r.AppendRecord({1, 2, pl::Variant::FromDate(pl::EncodeDate(2023, 2, 1)),
                  pl::Variant::FromDate(pl::EncodeDate(2024, 3, 4)), 1, 0.0});
  r.AppendRecord({1, 2, pl::Variant::FromDate(pl::EncodeDate(2023, 2, 1)),
                  pl::Variant::FromDate(pl::EncodeDate(2024, 3, 18)), 2, 50.0});
  pl::TnDMConexao* con = pl::nDMConexao();
  con->StartTransaction(1);
  r.First();
  c.FSeqReciboFerias = 1;
  InserirHistCalculoMensal(MontarHistCalculoMensal(c, pl::Variant(10)));
  r.Next();
  c.FSeqReciboFerias = 2;
  InserirHistCalculoMensal(MontarHistCalculoMensal(c, pl::Variant(11)));
  con->Commit(1);
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO, DATAINICIALFERIAS, SEQRECIBOFERIAS FROM HISTCALCULOMENSAL "
      "WHERE CODIGOFUNCCONTR = 2 ORDER BY SEQ");
  ASSERT_EQ(ds->RecordCount(), 2);
  EXPECT_TRUE(ds->Fields(0)->IsNull());
  EXPECT_DOUBLE_EQ(ds->Fields(1)->AsDateTime(), pl::EncodeDate(2024, 3, 4));
  ds->Next();
  EXPECT_TRUE(ds->Fields(0)->IsNull());
  EXPECT_DOUBLE_EQ(ds->Fields(1)->AsDateTime(), pl::EncodeDate(2024, 3, 18));
  EXPECT_EQ(ds->Fields(2)->AsInteger(), 2);
}

// At the end of a tax recalculation the vacation parts the recalculation
// removed are put back from the run's cursor, in one transaction: all of
// them, or none when one fails.
TEST_P(CasosGravacaoCompleta, PartesDeFeriasRepostasNoRecalculoDeImpostos) {
  auto montar = [](TmoxOCalculo& calc, const std::vector<int>& eventos) {
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = tncfNormal;
    c.FRecalcular = true;
    c.FRecalcBaseImpostos = true;
    c.FcurFeriasEvDcto = std::make_unique<pl::TnClientDataSet>();
    auto& d = *c.FcurFeriasEvDcto;
    for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOEVENTO", "SEQRECIBOFERIAS",
                              "CODIGOPERCALCULO", "CODIGOPROFTIPOAULA", "SEQ", "ORIGEMDADO"})
      d.AddField(campo, pl::ftInteger);
    d.AddField("DATAINICIAL", pl::ftDate);
    d.AddField("DATAINICIALFERIAS", pl::ftDate);
    for (const char* campo : {"BASEEVENTO", "REFEREVENTO", "VALOREVENTO"}) d.AddField(campo, pl::ftFloat);
    d.CreateDataSet();
    for (int ev : eventos)
      d.AppendRecord({1, 2, ev, 1, 1, 0, 1, pl::Variant(), pl::Variant::FromDate(pl::EncodeDate(2023, 2, 1)),
                      pl::Variant::FromDate(pl::EncodeDate(2024, 3, 18)), 3000.0, 14.0, 1400.0});
  };
  auto contar = [] {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM FERIASEVDCTO")->Fields(0)->AsInteger();
  };
  {
    TmoxOCalculo calc;
    montar(calc, {1, 5003});
    calc.Container().FRecalcBaseImpostos = false;  // nothing to recalculate
    calc.GravarFeriasEvDctoRecalculoImposto();
    EXPECT_EQ(contar(), 0);
  }
  {
    // The same key twice: the second insert fails and the first is undone.
    TmoxOCalculo calc;
    montar(calc, {1, 1});
    try {
      calc.GravarFeriasEvDctoRecalculoImposto();
      ADD_FAILURE() << "sem erro";
    } catch (const pl::Exception& e) {
      const std::string m = e.what();
      EXPECT_EQ(m.rfind("Ocorreu um erro ao Inserir Eventos Faltantes na Tabela FeriasEvDcto : ", 0), 0u) << m;
      EXPECT_EQ(m.find("FeriasEvDcto : ", 20), m.find("FeriasEvDcto : "));  // the prefix once
    }
    EXPECT_FALSE(pl::nDMConexao()->InTransaction(1));
    EXPECT_EQ(contar(), 0);
  }
  TmoxOCalculo calc;
  montar(calc, {1, 5003});
  calc.GravarFeriasEvDctoRecalculoImposto();
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOEVENTO, VALOREVENTO, CODIGOPROFTIPOAULA, SEQRECIBOFERIAS FROM FERIASEVDCTO ORDER BY CODIGOEVENTO");
  ASSERT_EQ(ds->RecordCount(), 2);
  EXPECT_DOUBLE_EQ(ds->Fields(1)->AsFloat(), 1400);
  EXPECT_TRUE(ds->Fields(2)->IsNull());  // class type 0 is none
  ds->Next();
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 5003);
}

}  // namespace teste
