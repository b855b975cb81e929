#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using namespace teste_procedimento;
using teste_container::Cursor;
using teste_container::D;

// Incidence columns of the event register: (tax, kind) -> column.
enum : int {
  inINSSMensal = 9,
  inINSS13 = 10,
  inINSSFerias = 11,
  inINSSEMPMensal = 12,
  inFGTSMensal = 15,
  inFGTS13 = 16,
  inIRRFMensal = 18,
  inPISMensal = 22,
  inTipoEvento = 5,
  inSegDesemp = 40,
  inIncidCP = 46,
};

// Sets columns of an event in the event cursor and its clone.
void Colunas(TCenario& s, int evento, const std::map<int, pl::Variant>& valores) {
  for (auto* ds : {s.c.FcurEvento.get(), s.c.FCloneCurEvento.get()}) {
    ASSERT_TRUE(ds->FindKey({pl::Variant(evento)}));
    ds->Edit();
    for (const auto& [i, v] : valores) ds->Fields(i)->SetValue(v);
    ds->Post();
  }
}

class AcumuladoresEvento : public ::testing::Test {
 protected:
  // The eSocial check of an event reads the company's layout: an empty
  // database (no eSocial configuration) lets every event through.
  static void SetUpTestSuite() {
    db_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    db_->Abrir();
  }
  static void TearDownTestSuite() {
    pl::FecharConexao();
    db_.reset();
  }
  static inline std::unique_ptr<pl::TBancoTeste> db_;

  void SetUp() override {
    // The pack's own accumulation; the apportionment bases are recorded.
    p().FCalcularAcumuladores = [this](int e) { p()._CalcularAcumuladores(e); };
    p().FMontarRateioBase = [this](int alvo, int base, std::int8_t op) { bases.emplace_back(alvo, base, op); };
    s.c.FCodigoTipoCalc = tncfNormal;
    s.c.FDataInicial = pl::EncodeDate(2024, 3, 1);
    s.c.FDataFinal = pl::EncodeDate(2024, 3, 30);
  }
  TmoxOProcedBasePack& p() { return s.pack(); }

  // Accumulates event 10 of that value and structure as the frame does.
  void Acumular(double valor, const std::string& estrutura = "01.01.01.01") {
    s.Calculado(10, valor);
    s.c.FcurEvento->FindKey({pl::Variant(10)});
    p().FCodigoEvento = 10;
    p().FEstruturaEvento = estrutura;
    s.Evento(10).CodigoEstrut = estrutura;
    p().FAcumular = true;
    p().FCalcularAcumuladores(10);
  }
  double Slot(int codigo, double TDadosEvento::*campo) {
    TDadosEvento* e = nullptr;
    return s.c.GetEvento(codigo, e) ? e->*campo : 0.0;
  }

  TCenario s{{{.Codigo = 10, .Descricao = "Salário"}}};
  std::vector<std::tuple<int, int, int>> bases;
};

TEST_F(AcumuladoresEvento, OperadorDaIncidenciaSomaSubtraiOuNadaMudaComLinhasNaMemoria) {
  s.c.FUtilMemCalc = true;
  Colunas(s, 10, {{inINSSMensal, 1}, {inFGTSMensal, -1}, {inIRRFMensal, 0}});
  Acumular(100);
  EXPECT_DOUBLE_EQ(Slot(14000, &TDadosEvento::Base), 100);
  EXPECT_DOUBLE_EQ(Slot(13998, &TDadosEvento::Base), -100);
  EXPECT_DOUBLE_EQ(Slot(13997, &TDadosEvento::Base), 0);
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int inss = m.GetIDByCodigoPeloTipoValor(14000, 1);
  const int fgts = m.GetIDByCodigoPeloTipoValor(13998, 1);
  ASSERT_NE(inss, 0);
  ASSERT_NE(fgts, 0);
  EXPECT_EQ(m.GetIDByCodigoPeloTipoValor(13997, 1), 0);  // operator 0 writes no line
  ASSERT_EQ(m.Filhos(inss).size(), 1u);
  const pl::TnLinhaMemCalc* soma = m.Linha(m.Filhos(inss)[0]);
  EXPECT_EQ(soma->Texto, "10 - Salário");
  EXPECT_DOUBLE_EQ(soma->Valor, 100);
  EXPECT_EQ(soma->Operacao, 1);
  ASSERT_EQ(m.Filhos(fgts).size(), 1u);
  const pl::TnLinhaMemCalc* subtrai = m.Linha(m.Filhos(fgts)[0]);
  EXPECT_DOUBLE_EQ(subtrai->Valor, 100);  // shown positive, as a subtraction
  EXPECT_EQ(subtrai->Operacao, 2);
}

TEST_F(AcumuladoresEvento, AcumuladorAbaixoDe13000ComValorPositivoEhGravado) {
  Colunas(s, 10, {{inINSSEMPMensal, 1}, {inINSSMensal, 1}, {inTipoEvento, 1}});
  Acumular(250);
  EXPECT_DOUBLE_EQ(s.Evento(5041).Valor, 250);
  EXPECT_TRUE(s.Evento(5041).Gravar);
  EXPECT_DOUBLE_EQ(s.Evento(5021).Valor, 250);  // total of earnings
  EXPECT_TRUE(s.Evento(5021).Gravar);
  EXPECT_DOUBLE_EQ(s.Evento(14000).Base, 250);
  EXPECT_FALSE(s.Evento(14000).Gravar);
}

TEST_F(AcumuladoresEvento, RemuneracaoSeguroDesempregoDeAdmitidoNoMesEscalaPara30Dias) {
  s.c.FcurFuncionario = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"C2"}, {"C3"}, {"DATAADM", pl::ftDateTime}},
                               {{1, 7, 0, 0, D(pl::EncodeDate(2024, 3, 11))}});
  Colunas(s, 10, {{inSegDesemp, 1}});
  Acumular(200);
  EXPECT_DOUBLE_EQ(s.Evento(13962).Valor, 300);  // 200 / 20 days * 30
  // Kind 2 takes the full value; other kinds add nothing.
  Colunas(s, 10, {{inSegDesemp, 2}});
  Acumular(200);
  EXPECT_DOUBLE_EQ(s.Evento(13962).Valor, 500);
  Colunas(s, 10, {{inSegDesemp, 3}});
  Acumular(200);
  EXPECT_DOUBLE_EQ(s.Evento(13962).Valor, 500);
}

TEST_F(AcumuladoresEvento, AvisoPrevioIndenizadoVaiParaDiferencaFGTSEBase12008) {
  Colunas(s, 10, {{inFGTSMensal, 1}});
  // A cost-split part of the event: the split bases are fed.
  s.c.EncontrarRateio(10, 101, 0, 0)->Valor = 100;
  Acumular(100, "05.08.01.01");
  EXPECT_DOUBLE_EQ(s.Evento(13998).DiferencaBase, 100);
  EXPECT_DOUBLE_EQ(s.Evento(13998).Base, 0);
  std::vector<int> alvos;
  for (const auto& [alvo, base, op] : bases) alvos.push_back(alvo);
  EXPECT_NE(std::find(alvos.begin(), alvos.end(), 12008), alvos.end());
  EXPECT_EQ(std::find(alvos.begin(), alvos.end(), 12009), alvos.end());
  // Any other structure feeds the monthly base and 12009.
  bases.clear();
  Acumular(100, "01.01.01.01");
  EXPECT_DOUBLE_EQ(s.Evento(13998).Base, 100);
  EXPECT_EQ(std::get<0>(*std::find_if(bases.begin(), bases.end(),
                                      [](const auto& b) { return std::get<0>(b) == 12009; })),
            12009);
}

// The 13th's advance discounted by a termination (04.01.01.02, FGTS 13th
// operator -1) lowers the termination's 13th FGTS base (98.01.05, slot
// DiferencaReferencia) with or without the FGTS guide, not the 13th FGTS of
// a payroll (98.01.04, slot Referencia): the advance's FGTS was deposited
// when it was paid. A 13th difference (04.03) of a termination without the
// guide stays in the payroll's slot.
TEST_F(AcumuladoresEvento, DecimoTerceiroDoFGTSNaRubricaCertaDoAcumulador) {
  struct Caso {
    std::string estrutura;
    int tipoCalc;
    std::int8_t operador;
    double TDadosEvento::*slot;
  } casos[] = {{"05.12.01.01", tncfNormal, 1, &TDadosEvento::DiferencaReferencia},
               {"05.13.01.01", tncfNormal, 1, &TDadosEvento::DiferencaValor},
               {"04.01.01.01", tncfNormal, 1, &TDadosEvento::Referencia},
               {"04.01.01.02", tncfDecTerSal, -1, &TDadosEvento::Referencia},
               {"04.01.01.02", tncfRescisao, -1, &TDadosEvento::DiferencaReferencia},
               {"04.01.01.02", tncfRescisaoCompl, -1, &TDadosEvento::DiferencaReferencia},
               {"04.03.01.01", tncfRescisao, 1, &TDadosEvento::Referencia}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.estrutura + " tipo " + std::to_string(caso.tipoCalc));
    s.c.LimparDados();
    s.c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipoCalc);
    Colunas(s, 10, {{inFGTS13, static_cast<int>(caso.operador)}});
    Acumular(80, caso.estrutura);
    EXPECT_DOUBLE_EQ(s.Evento(13998).*caso.slot, 80 * caso.operador);
  }
}

TEST_F(AcumuladoresEvento, ComplementarTipoUmTiraDaBaseOValorJaPagoNoMes) {
  s.c.FCodigoTipoCalc = tncfFolhaCompl;
  s.c.FTipoDctoCompl = 1;
  s.c.FCodigoPerCalc = 5;
  std::vector<TColuna> colunas;
  for (int i = 0; i < 17; ++i)
    colunas.push_back({i == 0 ? "CODIGOESTRUT" : "C" + std::to_string(i),
                       i == 0 ? pl::ftString : i == 2 ? pl::ftDateTime : i == 6 ? pl::ftFloat : pl::ftInteger});
  auto linha = [&](int periodo, double valor, int tipoDcto) {
    std::vector<pl::Variant> l(17, pl::Variant(0));
    l[0] = "01.01.01.01";
    l[1] = 10;
    l[2] = D(s.c.FCompet);
    l[3] = periodo;
    l[6] = valor;
    l[16] = tipoDcto;
    return l;
  };
  s.c.FcurCalculoEvento = Cursor(colunas, {linha(4, 40, 2), linha(5, 70, 2), linha(6, 30, 1)}, "CODIGOESTRUT;C1");
  Colunas(s, 10, {{inINSSMensal, 1}, {inFGTSMensal, 1}, {inIRRFMensal, 1}});
  Acumular(100);
  EXPECT_DOUBLE_EQ(s.Evento(14000).Base, 60);  // only period 4 (document type 2) comes out
  EXPECT_DOUBLE_EQ(s.Evento(13998).Base, 60);
  EXPECT_DOUBLE_EQ(s.Evento(13997).Base, 100);
}

TEST_F(AcumuladoresEvento, ComplementarDoProfessorTiraOValorJaPagoUmaVezSo) {
  // Two class types share the event; the earlier payment of the month comes
  // out of the base once, not once per class type.
  s.c.FUtilCalcProfNovo = true;
  for (int tipo : {1, 2}) {
    auto contrato = std::make_unique<TContratoTipoAula>();
    contrato->CodigoProfTipoAula = tipo;
    s.c.FContratosTipoAula[tipo] = std::move(contrato);
  }
  s.c.FCodigoTipoCalc = tncfFolhaCompl;
  s.c.FTipoDctoCompl = 1;
  s.c.FCodigoPerCalc = 5;
  std::vector<TColuna> colunas;
  for (int i = 0; i < 17; ++i)
    colunas.push_back({i == 0 ? "CODIGOESTRUT" : "C" + std::to_string(i),
                       i == 0 ? pl::ftString : i == 2 ? pl::ftDateTime : i == 6 ? pl::ftFloat : pl::ftInteger});
  std::vector<pl::Variant> linha(17, pl::Variant(0));
  linha[0] = "01.01.01.01";
  linha[1] = 10;
  linha[2] = D(s.c.FCompet);
  linha[3] = 4;
  linha[6] = 40.0;
  linha[16] = 2;
  s.c.FcurCalculoEvento = Cursor(colunas, {linha}, "CODIGOESTRUT;C1");
  TDadosEvento& ev = s.Calculado(10, 100);
  ev.CodigoEstrut = "01.01.01.01";
  for (int tipo : {1, 2}) {
    TEventoTipoAula* t = nullptr;
    s.c.EncontrarEventoTipoAula(10, tipo, t, true);
    t->Valor = 50;
  }
  p()._CalcularTotalAcum(ev, 14000, taBase, 1);
  EXPECT_DOUBLE_EQ(s.Evento(14000).Base, 60);
  EXPECT_DOUBLE_EQ(s.c.GetEventoTipoAula(14000, 1)->Base, 50);
}

TEST_F(AcumuladoresEvento, CabecalhosDaRescisaoSoNoCalculoDeRescisaoEUmaVezPorMemoria) {
  s.c.FUtilMemCalc = true;
  TDadosEvento& ev = s.Calculado(10, 120);
  p().FCodigoEvento = 10;
  p()._CalcularTotalAcum(ev, 13970, taValor, 1);
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  EXPECT_EQ(m.Quantidade(), 0);  // a monthly payroll shows no CAGED remuneration
  s.c.FCodigoTipoCalc = tncfRescisao;
  p()._CalcularTotalAcum(ev, 13970, taValor, 1);
  p()._CalcularTotalAcum(ev, 13970, taValor, 1);
  const std::vector<int> topo = m.Filhos(0);
  ASSERT_EQ(topo.size(), 1u);
  EXPECT_EQ(m.Linha(topo[0])->Texto, "Remuneração Caged");
  const std::vector<int> base = m.Filhos(topo[0]);
  ASSERT_EQ(base.size(), 1u);
  EXPECT_EQ(m.Linha(base[0])->Texto, "Base Cálculo");
  const std::vector<int> integral = m.Filhos(base[0]);
  ASSERT_EQ(integral.size(), 1u);
  EXPECT_EQ(m.Linha(integral[0])->Texto, "Integral");
  EXPECT_EQ(m.Filhos(integral[0]).size(), 2u);  // one line per addition
  // A new memory starts its own headers.
  m.NovaMemoria();
  p()._CalcularTotalAcum(ev, 13970, taValor, 1);
  EXPECT_EQ(m.Filhos(0).size(), 1u);
}

TEST_F(AcumuladoresEvento, EventoSemPartesDeRateioNaoAlimentaBasesDeRateio) {
  Colunas(s, 10, {{inINSSMensal, 1}, {inFGTSMensal, 1}, {inTipoEvento, 1}});
  Acumular(100);
  EXPECT_TRUE(bases.empty());
  // Another event's part does not count as this one's.
  s.c.EncontrarRateio(11, 101, 0, 0)->Valor = 50;
  Acumular(100);
  EXPECT_TRUE(bases.empty());
  s.c.EncontrarRateio(10, 101, 0, 0)->Valor = 50;
  Acumular(100);
  EXPECT_FALSE(bases.empty());
}

TEST_F(AcumuladoresEvento, EventoRejeitadoPeloESocialNaoAlimentaNada) {
  Colunas(s, 10, {{inINSSMensal, 1}, {inIncidCP, 23}, {inSegDesemp, 2}});
  s.Calculado(10, 100).IncidEsocialCP = 23;
  s.c.FcurEvento->FindKey({pl::Variant(10)});
  p().FEstruturaEvento = "01.01.01.01";
  p().FAcumular = true;
  p().FCalcularAcumuladores(10);
  TDadosEvento* e = nullptr;
  EXPECT_FALSE(s.c.GetEvento(14000, e));
  EXPECT_FALSE(s.c.GetEvento(13962, e));
  EXPECT_TRUE(bases.empty());
}

TEST_F(AcumuladoresEvento, SemAcumularNadaAcontece) {
  Colunas(s, 10, {{inINSSMensal, 1}});
  s.Calculado(10, 100);
  p().FAcumular = false;
  p().FCalcularAcumuladores(10);
  TDadosEvento* e = nullptr;
  EXPECT_FALSE(s.c.GetEvento(14000, e));
}

TEST_F(AcumuladoresEvento, FeriasDoProfessorSomamNaBaseDe5059PorTipoDeAula) {
  s.c.FUtilCalcProfNovo = true;
  for (int tipo : {1, 2}) {
    auto contrato = std::make_unique<TContratoTipoAula>();
    contrato->CodigoProfTipoAula = tipo;
    s.c.FContratosTipoAula[tipo] = std::move(contrato);
  }
  TDadosEvento& ev = s.Calculado(10, 300);
  ev.CodigoEstrut = "03.01.01.01";
  TEventoTipoAula* t = nullptr;
  s.c.EncontrarEventoTipoAula(10, 1, t, true);
  t->Valor = 100;
  s.c.EncontrarEventoTipoAula(10, 2, t, true);
  t->Valor = 200;
  p()._CalcularTotalAcum(ev, 14000, taBase, 1);
  EXPECT_DOUBLE_EQ(s.c.GetEventoTipoAula(5059, 1)->Base, 100);
  EXPECT_DOUBLE_EQ(s.c.GetEventoTipoAula(5059, 2)->Base, 200);
  EXPECT_DOUBLE_EQ(s.c.GetEventoTipoAula(14000, 2)->Base, 200);
  EXPECT_DOUBLE_EQ(s.Evento(14000).Base, 300);
  // Every accumulation call adds again; 13956 never does.
  p()._CalcularTotalAcum(ev, 13955, taBase, 1);
  p()._CalcularTotalAcum(ev, 13956, taBase, 1);
  EXPECT_DOUBLE_EQ(s.c.GetEventoTipoAula(5059, 1)->Base, 200);
}

TEST_F(AcumuladoresEvento, EventoExecutadoRateiaEAcumulaAsPartesNasBases) {
  // The whole path of the frame: value, shares by the employee's templates,
  // accumulators and their apportionment bases.
  p().FCalcularRateio = [this](int e) { p()._CalcularRateio(e); };
  p().FMontarRateio = [this](int e) { p()._MontarRateio(e); };
  p().FMontarRateioBase = [this](int a, int b, std::int8_t o) { p()._MontarRateioBase(a, b, o); };
  s.c.FUtilRateio = true;
  s.c.FcurFuncRateio = Cursor({{"CODIGOEMPRESA"}}, {});
  for (auto [cc, valor] : {std::pair{101.0, 600.0}, std::pair{102.0, 400.0}}) {
    TDadosRateioBase* b = nullptr;
    s.c.EncontrarRateioBase(0, cc, 0, 0, b, true);
    b->ValorEvento = valor;
    b->Percentual = valor / 1000;
  }
  Colunas(s, 10, {{inINSSMensal, 1}, {inTipoEvento, 1}});
  s.proc.Valores[0] = 1000;
  s.Executar(10);
  EXPECT_DOUBLE_EQ(s.Evento(10).Valor, 1000);
  EXPECT_DOUBLE_EQ(s.c.GetEventoRateio(10, 101, 0, 0)->Valor, 600);
  EXPECT_DOUBLE_EQ(s.c.GetEventoRateio(10, 102, 0, 0)->Valor, 400);
  EXPECT_DOUBLE_EQ(s.Evento(14000).Base, 1000);
  for (int codigo : {12003, 5021}) {
    TDadosRateioBase* b = nullptr;
    ASSERT_TRUE(s.c.EncontrarRateioBase(codigo, 101, 0, 0, b, false)) << codigo;
    EXPECT_DOUBLE_EQ(b->ValorEvento, 600) << codigo;
    ASSERT_TRUE(s.c.EncontrarRateioBase(codigo, 102, 0, 0, b, false)) << codigo;
    EXPECT_DOUBLE_EQ(b->ValorEvento, 400) << codigo;
  }
}

// ---- Apportionment bases ----------------------------------------------------------------

class BasesRateioEvento : public ::testing::Test {
 protected:
  void SetUp() override {
    p().FMontarRateio = [this](int e) { p()._MontarRateio(e); };
    p().FMontarRateioBase = [this](int a, int b, std::int8_t o) { p()._MontarRateioBase(a, b, o); };
  }
  TmoxOProcedBasePack& p() { return s.pack(); }
  TDadosRateioBase& Base(int evento, double cc, double valor, double base = 0, double percentual = 0) {
    TDadosRateioBase* b = nullptr;
    s.c.EncontrarRateioBase(evento, cc, 0, 0, b, true);
    b->ValorEvento = valor;
    b->BaseEvento = base;
    b->Percentual = percentual;
    return *b;
  }
  TCenario s{{{.Codigo = 10, .Descricao = "Salário"}, {.Codigo = 80, .Proced = 80, .Descricao = "INSS"}}};
};

TEST_F(BasesRateioEvento, FracoesPeloValorFechamEmUmNaUltimaEntrada) {
  struct Caso {
    std::vector<double> valores;
    std::vector<double> esperado;
  } casos[] = {{{1, 1, 1}, {1.0 / 3, 1.0 / 3, 1 - 2.0 / 3}}, {{0, 0, 0}, {0, 0, 1}}, {{600, 400}, {0.6, 0.4}}};
  for (const auto& caso : casos) {
    s.c.FRateioBase.clear();
    s.Calculado(10, 100);
    for (std::size_t i = 0; i < caso.valores.size(); ++i) Base(10, 100 + i, caso.valores[i]);
    p()._GerarPercRateioBase(10);
    double soma = 0;
    for (std::size_t i = 0; i < caso.valores.size(); ++i) {
      EXPECT_NEAR(s.c.FRateioBase[i]->Percentual, caso.esperado[i], 1e-12);
      soma += s.c.FRateioBase[i]->Percentual;
    }
    EXPECT_DOUBLE_EQ(soma, 1);
  }
}

TEST_F(BasesRateioEvento, RateioCadastradoDoFuncionarioPrevalece) {
  s.c.FCloneCurFuncRateio = Cursor({{"CODIGOEMPRESA"},
                                    {"CODIGOFUNCCONTR"},
                                    {"CODIGOOUTEMP"},
                                    {"CODIGOCENTROCUSTO", pl::ftFloat},
                                    {"PERCENTUAL", pl::ftFloat},
                                    {"CODIGOPROFTIPOAULA"}},
                                   {{1, 7, 0, 101.0, 40.0, 0}},
                                   "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOOUTEMP;CODIGOCENTROCUSTO;CODIGOPROFTIPOAULA");
  s.Calculado(10, 100);
  Base(10, 101, 900);
  Base(10, 102, 100);
  p()._GerarPercRateioBase(10);
  EXPECT_DOUBLE_EQ(s.c.FRateioBase[0]->Percentual, 0.4);
  EXPECT_DOUBLE_EQ(s.c.FRateioBase[1]->Percentual, 0.6);  // 0.1 plus what closes to 1
}

TEST_F(BasesRateioEvento, ProcedimentoDeImpostoPesaPelaBase) {
  s.Calculado(80, 50);
  Base(80, 101, 0, 300);
  Base(80, 102, 0, 100);
  p()._GerarPercRateioBase(80);
  EXPECT_DOUBLE_EQ(s.c.FRateioBase[0]->Percentual, 0.75);
  EXPECT_DOUBLE_EQ(s.c.FRateioBase[1]->Percentual, 0.25);
}

TEST_F(BasesRateioEvento, EventoSemBasesRecebeOsModelosUmaVezSo) {
  Base(0, 101, 60, 0, 0.6);
  Base(0, 102, 40, 0, 0.4);
  p()._GerarPercRateioBase(10);
  ASSERT_EQ(s.c.FRateioBase.size(), 4u);
  EXPECT_EQ(s.c.FRateioBase[2]->CodigoEvento, 10);
  EXPECT_DOUBLE_EQ(s.c.FRateioBase[2]->Percentual, 0.6);
  s.c.FRateioBase[2]->ValorEvento = 7;
  p()._MontarRateio(10);
  EXPECT_EQ(s.c.FRateioBase.size(), 4u);
  EXPECT_DOUBLE_EQ(s.c.FRateioBase[2]->ValorEvento, 7);
  // Earnings total of a collective-agreement complement starts at zero.
  s.c.FCodigoTipoCalc = tncfFolhaCompl;
  s.c.FCodigoSindDissidioEmp = 3;
  p()._MontarRateio(5021);
  TDadosRateioBase* b = nullptr;
  ASSERT_TRUE(s.c.EncontrarRateioBase(5021, 101, 0, 0, b, false));
  EXPECT_DOUBLE_EQ(b->ValorEvento, 0);
  EXPECT_DOUBLE_EQ(b->Percentual, 0);
}

TEST_F(BasesRateioEvento, ValoresRateadosEntramNaBaseDeOutroCodigoPeloOperador) {
  s.Calculado(10, 1000);
  s.c.EncontrarRateio(10, 101, 0, 0)->Valor = 600;
  s.c.EncontrarRateio(10, 102, 0, 0)->Valor = 400;
  p().FMontarRateioBase(12003, 10, 1);
  TDadosRateioBase* b = nullptr;
  ASSERT_TRUE(s.c.EncontrarRateioBase(12003, 101, 0, 0, b, false));
  EXPECT_DOUBLE_EQ(b->ValorEvento, 600);
  ASSERT_TRUE(s.c.EncontrarRateioBase(12003, 102, 0, 0, b, false));
  EXPECT_DOUBLE_EQ(b->ValorEvento, 400);
  p().FMontarRateioBase(12003, 10, -1);
  ASSERT_TRUE(s.c.EncontrarRateioBase(12003, 101, 0, 0, b, false));
  EXPECT_DOUBLE_EQ(b->ValorEvento, 0);
  ASSERT_TRUE(s.c.EncontrarRateioBase(12003, 102, 0, 0, b, false));
  EXPECT_DOUBLE_EQ(b->ValorEvento, 0);
}

TEST_F(BasesRateioEvento, DissidioComplementarDaABaseDoFGTSAsPartes) {
  s.Calculado(80, 50);
  Base(12009, 101, 700);
  Base(12009, 102, 300);
  s.c.EncontrarRateio(80, 101, 0, 0)->Valor = 56;
  s.c.EncontrarRateio(80, 103, 0, 0)->Base = 9;
  p().FEstruturaEvento = "98.01.01";
  s.c.FUtilRateio = true;
  s.c.FCodigoSindDissidioEmp = 3;
  s.c.FCodigoTipoCalc = tncfFolhaCompl;
  p()._MontarBase(80);
  EXPECT_DOUBLE_EQ(s.c.GetEventoRateio(80, 101, 0, 0)->Base, 700);
  EXPECT_DOUBLE_EQ(s.c.GetEventoRateio(80, 103, 0, 0)->Base, 9);  // no matching base entry
}

}  // namespace
