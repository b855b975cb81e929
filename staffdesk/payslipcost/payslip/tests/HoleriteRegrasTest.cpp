// The payslip's rules that need no database: the parameters' fragments, the
// model's load and write-back, the tax totalizer and the plain refiner over
// datasets filled by hand.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/screens/Painel.h"
#include "staffdesk/payslipcost/payslip/nMoxHoleriteModelo.h"
#include "staffdesk/payslipcost/payslip/nMoxOParamEnvelopePgto.h"
#include "staffdesk/payslipcost/payslip/nMoxRefinaDadosHolerite.h"
#include "staffdesk/payslipcost/payslip/nmoxOTotalizadorImpostosHolerite.h"
#include "wagebase/payroll-records/ControleFerias.h"

namespace {

using pl::EncodeDate;
using pl::Variant;

class PainelHolerite : public ::testing::Test {
 protected:
  void SetUp() override {
    painel_.Carregar(ItensPainelEnvelopePgto());
    param_.CarregarParametros(painel_);
  }
  void Valor(const char* alias, const char* v) { painel_.Param(alias).SetValue(v); }
  pl::TnpqDovodOroza painel_;
  TnMoxOParamEnvelopePgto param_;
};

TEST_F(PainelHolerite, ItensSemLegendaComecamComOsValoresEscolhidos) {
  EXPECT_EQ(param_.ModeloLayout(), TnMDEnvelopadora);
  EXPECT_FALSE(param_.DetalharINSS());
  EXPECT_EQ(param_.DetalharSalBaseProf(), ndsNao);
}

TEST_F(PainelHolerite, ModoDePagamentoVazioNaoRestringe) {
  EXPECT_EQ(param_.ModoPgto(), "");
  Valor("pModoPgto", "1;3");
  EXPECT_EQ(param_.ModoPgto().rfind(" AND ", 0), 0u);
  EXPECT_NE(param_.ModoPgto().find("FC.MODOPGTO"), std::string::npos);
}

TEST_F(PainelHolerite, GrupoDeProcessamentoAcrescentaAJuncao) {
  EXPECT_EQ(param_.GrupoProcessamento(), "");
  Valor("pCodigoGrupoProc", "4");
  const std::string j = param_.GrupoProcessamento();
  EXPECT_EQ(j.rfind(" JOIN GRUPOEMPRESA GE ON GE.CODIGOEMPRESAPROC = FC.CODIGOEMPRESA AND ", 0), 0u) << j;
  EXPECT_NE(j.find("GE.CODIGOGRUPOPROC"), std::string::npos);
  EXPECT_EQ(j.find(" AND GE."), std::string::npos) << "sem o AND do filtro";
}

TEST_F(PainelHolerite, PlanoSaudeQuatroAcrescentaPortalEPagamento) {
  Valor("pModoPgto", "3");
  Valor("pUtilizaSarvela", "1");
  Valor("pCodigoEmpresa", "1");
  for (const char* opcao : {"1", "2", "3"}) {
    Valor("pPlanoSaude", opcao);
    const std::string f = param_.PegarFiltroPlanoDeSaude();
    EXPECT_EQ(f.find("MODOPGTO"), std::string::npos) << opcao;
    EXPECT_EQ(f.find("UTILIZASARVELA"), std::string::npos) << opcao;
  }
  Valor("pPlanoSaude", "4");
  const std::string f = param_.PegarFiltroPlanoDeSaude();
  EXPECT_NE(f.find("F.MODOPGTO"), std::string::npos) << f;
  EXPECT_NE(f.find("F.UTILIZASARVELA"), std::string::npos) << f;
  EXPECT_EQ(f.find("FC."), std::string::npos) << f;
  EXPECT_NE(f.find("C.CodigoEmpresa"), std::string::npos) << f;
}

// The panel offers Sim=1 and Não=0; a panel item holding any other number
// (an older saved value) still reads as false.
TEST(ParametrosHolerite, FlagSoEhVerdadeiraComUm) {
  pl::TnpqDovodOroza painel;
  painel.AddParam(pl::ParamItemDef{.Alias = "pPensaoJudicial", .Tipo = pl::TnTipoValor::Inteiro});
  painel.AddParam(pl::ParamItemDef{.Alias = "pImprFerias", .Tipo = pl::TnTipoValor::Inteiro});
  TnMoxOParamEnvelopePgto param;
  param.CarregarParametros(painel);
  const struct {
    const char* valor;
    bool flag;
  } casos[] = {{"1", true}, {"2", false}, {"0", false}, {"", false}};
  for (const auto& c : casos) {
    painel.Param("pPensaoJudicial").SetValue(c.valor);
    painel.Param("pImprFerias").SetValue(c.valor);
    EXPECT_EQ(param.PensaoJudicial(), c.flag) << c.valor;
    EXPECT_EQ(param.ImprFerias(), c.flag) << c.valor;
  }
}

// --- model -------------------------------------------------------------------------

void LinhasEvento(pl::TnClientDataSet& ds) {
  ds.AddField("CODIGOPERCALCULO", pl::ftInteger);
  ds.AddField("CODIGOEMPRESA", pl::ftInteger);
  ds.AddField("CODIGOESTAB", pl::ftInteger);
  ds.AddField("CODIGOFUNCCONTR", pl::ftInteger);
  ds.AddField("CODIGOEVENTO", pl::ftInteger);
  ds.AddField("BASEEVENTO", pl::ftFloat);
  ds.AddField("REFEREVENTO", pl::ftFloat);
  ds.AddField("VALOREVENTO", pl::ftFloat);
  ds.AddField("DESCREVENTO", pl::ftString, 60);
  ds.AddField("TIPOEVENTO", pl::ftInteger);
  ds.AddField("CODIGOESTRUT", pl::ftString, 20);
  ds.AddField("CODIGOPROCED", pl::ftInteger);
  ds.AddField("TIPOINTEGRACAO", pl::ftInteger);
  ds.CreateDataSet();
}

TEST(ModeloHolerite, LadoDoHoleritePeloTipo) {
  const struct {
    int tipo;
    bool provento;
  } casos[] = {{1, true}, {2, true}, {5, true}, {3, false}, {4, false}, {6, false}, {7, false}, {8, false}};
  for (const auto& c : casos) EXPECT_EQ(EventoProvento(c.tipo), c.provento) << c.tipo;
}

TEST(ModeloHolerite, EventoZeroVoltaNulo) {
  pl::TnClientDataSet ds;
  LinhasEvento(ds);
  auto& mapa = ds.Map<TnMoxMapEvento>();
  TnMoxHoleriteEvento titulo;
  titulo.Descricao = "Salário Base Professor";
  titulo.TipoEvento = 1;
  titulo.Valor = 12.5;
  ds.Append();
  titulo.DevolverDadosParaMap(mapa);
  ds.Post();
  EXPECT_TRUE(ds.FieldByName("CODIGOEVENTO")->IsNull());
  EXPECT_EQ(ds.FieldByName("DESCREVENTO")->AsString(), "Salário Base Professor");
  TnMoxHoleriteEvento lido;
  lido.CarregarDadosParaObjeto(mapa);
  EXPECT_EQ(lido.CodigoEvento, 0);
  EXPECT_DOUBLE_EQ(lido.Valor, 12.5);
  titulo.CodigoEvento = 10;
  ds.Edit();
  titulo.DevolverDadosParaMap(mapa);
  ds.Post();
  EXPECT_EQ(ds.FieldByName("CODIGOEVENTO")->AsInteger(), 10);
}

TEST(ModeloHolerite, FuncionarioIdaEVoltaPelasColunas) {
  pl::TnClientDataSet ds;
  for (const char* c : {"CODIGOFUNCCONTR", "CODIGOTIPOCONTR", "CODIGOEMPRESA"}) ds.AddField(c, pl::ftInteger);
  ds.AddField("VALORSAL", pl::ftFloat);
  ds.AddField("DATAADM", pl::ftDate);
  ds.AddField("NOMEFUNC", pl::ftString, 60);
  ds.CreateDataSet();
  ds.AppendRecord({Variant(7), Variant(3), Variant(1), Variant(2500.75),
                   Variant::FromDate(EncodeDate(2020, 3, 2)), Variant("Ana")});
  auto& mapa = ds.Map<TnMoxMapFuncionario>();
  TnMoxHoleriteFuncionario f;
  f.CarregarDadosParaObjeto(mapa);
  EXPECT_EQ(f.CodigoFuncContr, 7);
  EXPECT_EQ(f.CodigoTipoContr, 3);
  ds.Append();
  f.DevolverDadosParaMap(mapa);
  ds.Post();
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger(), 7);
  EXPECT_EQ(ds.FieldByName("CODIGOTIPOCONTR")->AsInteger(), 3);
  EXPECT_DOUBLE_EQ(ds.FieldByName("VALORSAL")->AsFloat(), 2500.75);
  EXPECT_EQ(ds.FieldByName("DATAADM")->AsDateTime(), EncodeDate(2020, 3, 2));
  EXPECT_EQ(ds.FieldByName("NOMEFUNC")->AsString(), "Ana");
}

// A line that counts its destruction.
struct LinhaContada : TnMoxHoleriteEvento {
  explicit LinhaContada(int& n) : n_(n) {}
  ~LinhaContada() { ++n_; }
  int& n_;
};

TEST(ModeloHolerite, LiberarFuncionarioLiberaAsLinhasDosTomadores) {
  int liberadas = 0;
  {
    TnMoxHoleriteFuncionario f;
    f.ListaEventos().push_back(std::make_unique<LinhaContada>(liberadas));
    auto t = std::make_unique<TnMoxHoleriteTomador>();
    t->ListaEventos().push_back(std::make_unique<LinhaContada>(liberadas));
    t->ListaEventos().push_back(std::make_unique<LinhaContada>(liberadas));
    f.ListaTomadores().push_back(std::move(t));
  }
  EXPECT_EQ(liberadas, 3);
}

// --- tax totalizer ------------------------------------------------------------------

struct LinhaTotal {
  const char* estrutura;
  int evento;
  double base, baseDis, valor, valorDis, referencia;
  bool feriasDcto;
};

TmoxOTotalizadorImpostosHolerite Totalizar(int tipoCalc, std::initializer_list<LinhaTotal> linhas,
                                           bool impFerias = true) {
  TmoxOTotalizadorImpostosHolerite t;
  t.ZerarTotalizadores();
  t.CodigoTipoCalculo = tipoCalc;
  t.ImpFerias = impFerias;
  for (const LinhaTotal& l : linhas) {
    t.CodigoEstrutura = l.estrutura;
    t.CodigoEvento = l.evento;
    t.BaseEvento = l.base;
    t.BaseEventoDissidio = l.baseDis;
    t.ValorEvento = l.valor;
    t.ValorEventoDissidio = l.valorDis;
    t.ReferenciaEvento = l.referencia;
    t.EncontrouFeriasevtDCTO = l.feriasDcto;
    t.SomarTotalizadores();
  }
  t.SomarValorIRRFSimplificado();
  return t;
}

TEST(TotalizadorImpostosHolerite, SalarioContribuicaoINSS) {
  EXPECT_DOUBLE_EQ(
      Totalizar(1, {{"98.02.01", 9001, 100, 0, 0, 0, 0, false}, {"98.02.01", 9002, 150, 0, 0, 0, 0, false}})
          .SalContINSS(),
      250);
  EXPECT_DOUBLE_EQ(
      Totalizar(1, {{"98.02.01", 9001, 150, 0, 0, 0, 0, false}, {"98.02.01", 9002, 100, 0, 0, 0, 0, false}})
          .SalContINSS(),
      150);
  EXPECT_DOUBLE_EQ(Totalizar(1, {{"98.02.01", 9001, 100, 0, 0, 0, 0, true}}).SalContINSS(), 0);
  EXPECT_DOUBLE_EQ(Totalizar(1, {{"98.02.01", 9001, 100, 30, 0, 0, 0, false}}).SalContINSS(), 100);
  EXPECT_DOUBLE_EQ(Totalizar(1, {{"98.01.01", 9003, 100, 30, 0, 0, 0, false}}).BaseCalculoFGTS(), 130);
}

TEST(TotalizadorImpostosHolerite, BasesDoIRRFPeloTipoDeCalculo) {
  const auto t21 = Totalizar(21, {{"98.03.01", 9004, 1000, 0, 0, 0, 27.5, false}});
  EXPECT_DOUBLE_EQ(t21.BaseCalculoIRRF(), 0);
  EXPECT_DOUBLE_EQ(t21.Faixa(), 27.5);
  EXPECT_DOUBLE_EQ(Totalizar(21, {{"98.03.03", 9005, 800, 0, 0, 0, 0, false}}).BaseCalculoIRRF(), 800);
  EXPECT_DOUBLE_EQ(Totalizar(1, {{"98.03.03", 9005, 800, 0, 0, 0, 0, false}}).BaseCalculoIRRF(), 0);
  EXPECT_DOUBLE_EQ(Totalizar(1, {{"98.03.01", 9004, 1000, 0, 0, 0, 0, false}}).BaseCalculoIRRF(), 1000);
}

TEST(TotalizadorImpostosHolerite, DeducaoSimplificada) {
  EXPECT_DOUBLE_EQ(Totalizar(1, {{"98.06.02", 9006, 0, 0, 50, 0, 0, false}}).ValorIRRFSimplificado, 0);
  EXPECT_DOUBLE_EQ(Totalizar(21, {{"98.06.02", 9006, 0, 0, 50, 0, 0, false}}).ValorIRRFSimplificado, 50);
  EXPECT_DOUBLE_EQ(Totalizar(1, {{"98.07.03", 9007, 0, 0, 20, 0, 0, false}}).ValorIRRFSimplificado, 20);
  EXPECT_DOUBLE_EQ(
      Totalizar(1, {{"98.06.01", 9006, 0, 0, 40, 0, 0, false}, {"98.07.01", 9007, 0, 0, -90, 0, 0, false}})
          .ValorIRRFSimplificado,
      0);
}

TEST(TotalizadorImpostosHolerite, FeriasDescontadaBaixaOsDoisTotais) {
  const auto t = Totalizar(1,
                           {{"", 5021, 0, 0, 3000, 0, 0, false},
                            {"", 5023, 0, 0, 800, 0, 0, false},
                            {"", 5020, 2, 0, 2200, 0, 0, false},
                            {"01.01.01.01", 130, 0, 0, 500, 0, 0, true}},
                           false);
  EXPECT_DOUBLE_EQ(t.ValorProventos(), 2500);
  EXPECT_DOUBLE_EQ(t.ValorDesconto(), 300);
  EXPECT_DOUBLE_EQ(t.ValorLiquido(), 2200);
  EXPECT_DOUBLE_EQ(t.DEP(), 2);
  // Printed vacation events keep their row.
  EXPECT_DOUBLE_EQ(
      Totalizar(1, {{"", 5021, 0, 0, 3000, 0, 0, false}, {"01.01.01.01", 130, 0, 0, 500, 0, 0, true}})
          .ValorProventos(),
      3000);
}

// --- vacation days ------------------------------------------------------------------

TEST(ControleFerias, DiasDesconsideradosNaoContam) {
  const pl::TDateTime ini = EncodeDate(2024, 1, 20), fim = EncodeDate(2024, 2, 18);
  const pl::TDateTime folhaIni = EncodeDate(2024, 1, 1), folhaFim = EncodeDate(2024, 1, 31);
  const struct {
    double dias;
    std::vector<pl::TDateTime> fora;
    double d;
    int p;
  } casos[] = {
      {0, {}, 30, 12},
      {30, {}, 30, 12},
      {0, {EncodeDate(2024, 1, 25)}, 29, 11},
      {0, {EncodeDate(2024, 1, 25), EncodeDate(2024, 1, 25), EncodeDate(2024, 3, 1)}, 29, 11},
      {0, {EncodeDate(2024, 2, 10)}, 29, 12},
  };
  for (const auto& c : casos) {
    const TControleFerias cf(ini, fim, 0, c.dias, 0, c.fora, folhaIni, folhaFim);
    EXPECT_DOUBLE_EQ(cf.DiasFerias(), c.d);
    EXPECT_EQ(cf.DiasFeriasNoPeriodo(), c.p);
  }
}

}  // namespace
