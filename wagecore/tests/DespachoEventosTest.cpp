// The run's procedures by name, the dispatch of an event to its procedure,
// the ordered walk of the employee's events with its gate, the closing
// events of an apportioning company and what the entries record.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/ControleProced.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/CalculoPassosApoio.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using teste_container::TColuna;
using teste_passos::TCalculoPassos;

// What the test procedures saw, in order: class, event code, event of the
// row the event cursor stood on.
struct TChamada {
  std::string Classe;
  int Evento;
  int Linha;
};
std::vector<TChamada>& Chamadas() {
  static std::vector<TChamada> c;
  return c;
}
int& Construidos() {
  static int n = 0;
  return n;
}

// A procedure of the tests: its value is 100 plus the value of the event
// before it in the walk (its code minus one), so the order shows in the result.
class TProcedTesteDespacho : public TmoxOProcedBase {
 public:
  TProcedTesteDespacho() {
    ++Construidos();
    teste_procedimento::SubstituirPassosExternos(BasePack());
  }
  bool CalcularEvento(int) override { return true; }
  bool ExecutarInterno(int evento) override {
    const int linha = Container->FcurEvento->Fields(1)->AsInteger();
    Chamadas().push_back({ClassName(), evento, linha});
    SetResultadoReferencia(1);
    SetResultadoValor(100 + Container->GetEvento(evento - 1)->Valor);
    return true;
  }
};
class TmoxOProced012 : public TProcedTesteDespacho {};
class TmoxOProced099 : public TProcedTesteDespacho {};  // stand-in of the closing procedure
class TProcedPersTeste : public TProcedTesteDespacho {};
class TmoxOProced050 : public pl::TPersistentObj {};  // not a procedure

}  // namespace

PL_REGISTER_CLASS(TProcedPersTeste);

namespace {

// The doubles under the names of real procedures, registered only while a
// test runs: a later registration hides the real class until it is removed.
class TRegistroDubles {
 public:
  TRegistroDubles() {
    const pl::TnModulo modulo = pl::ModuloDoEndereco(reinterpret_cast<const void*>(&Chamadas));
    ids_.push_back(pl::RegisterClass("TmoxOProced012", []() -> pl::TPersistentObj* { return new TmoxOProced012(); }, modulo));
    ids_.push_back(pl::RegisterClass("TmoxOProced099", []() -> pl::TPersistentObj* { return new TmoxOProced099(); }, modulo));
    ids_.push_back(pl::RegisterClass("TmoxOProced050", []() -> pl::TPersistentObj* { return new TmoxOProced050(); }, modulo));
  }
  ~TRegistroDubles() {
    for (auto id : ids_) pl::nUnRegisterClass(id);
  }
  TRegistroDubles(const TRegistroDubles&) = delete;
  TRegistroDubles& operator=(const TRegistroDubles&) = delete;

 private:
  std::vector<std::uint64_t> ids_;
};

}  // namespace

namespace {

// The run's event cursor in calculation order and its clones.
void Eventos(TCalculoContainer& c, const std::vector<teste_container::TEventoCfg>& eventos) {
  c.FcurEvento = teste_container::CursorEvento(eventos, "ORDEMCALCULO;CODIGOEVENTO");
  c.FCloneCurEvento = teste_container::CursorEvento(eventos, "CODIGOEVENTO");
  c.FCloneCurEventoEstrut = teste_container::CursorEvento(eventos, "CODIGOESTRUT");
}

teste_container::TEventoCfg Ev(int ordem, int codigo, int proced, std::string estrut = "01.01.01.01") {
  return teste_container::Evento(ordem, codigo, std::move(estrut), 2, proced);
}

// Contract type with CalculaINSS (column 3) and CalculaIRRF (column 4).
void TipoContrato(TCalculoContainer& c, bool inss, bool irrf) {
  std::vector<TColuna> colunas;
  for (int i = 0; i < 13; ++i) colunas.push_back({"C" + std::to_string(i), i == 12 ? pl::ftString : pl::ftInteger});
  std::vector<pl::Variant> linha(13, pl::Variant(0));
  linha[3] = inss ? 1 : 0;
  linha[4] = irrf ? 1 : 0;
  linha[12] = "";
  c.FcurTipoContrato = teste_container::Cursor(colunas, {linha});
}

// A run with its events dispatched for real, or only noted when `notar`.
class Despacho : public ::testing::Test {
 protected:
  void SetUp() override {
    Chamadas().clear();
    Construidos() = 0;
    TCalculoContainer& c = calc.Container();
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = pl::EncodeDate(2024, 3, 1);
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FCodigoTipoCalc = tncfNormal;
    c.RegistrarFormulas();
    TipoContrato(c, true, true);
    pl::MemCalc()->NovaMemoria();
  }
  // The dispatch replaced by a note of (event, procedure).
  void Notar() {
    calc.Container().FExecutarEvento = [this](int evento, int proced) { notados.emplace_back(evento, proced); };
  }
  std::vector<int> EventosNotados() const {
    std::vector<int> r;
    for (auto [e, p] : notados) r.push_back(e);
    return r;
  }

  TRegistroDubles registro;
  TCalculoPassos calc;
  std::vector<std::pair<int, int>> notados;
};

// ---- The run's list of procedures -------------------------------------------------------------

TEST_F(Despacho, NomeEmQualquerCaixaEhUmSoItemSemInstancia) {
  TDadoProced& a = calc.EncontrarProced("moxOProced023");
  EXPECT_EQ(a.Instancia, nullptr);
  ASSERT_EQ(calc.ListaSOUS.size(), 1u);
  TDadoProced& b = calc.EncontrarProced("MOXOPROCED023");
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(calc.ListaSOUS.size(), 1u);
  // Kept in name order, case ignored.
  calc.EncontrarProced("moxOProced001");
  calc.EncontrarProced("MOXOPROCED010");
  ASSERT_EQ(calc.ListaSOUS.size(), 3u);
  EXPECT_EQ(calc.ListaSOUS[0]->Nome, "moxOProced001");
  EXPECT_EQ(calc.ListaSOUS[1]->Nome, "MOXOPROCED010");
  EXPECT_EQ(calc.ListaSOUS[2]->Nome, "moxOProced023");
}

TEST_F(Despacho, ProcedimentoNaoCriadoAvisaComONome) {
  struct Caso {
    const char* nome;
    const char* inicio;
  };
  const Caso casos[] = {
      {"moxOProced997", "Abrindo procedimento moxOProced997: "},  // not registered
      {"moxOProced050", "Abrindo procedimento moxOProced050: "},  // registered, not a procedure
  };
  for (const auto& caso : casos) {
    std::string erro;
    try {
      calc.PegarInstancia(caso.nome);
    } catch (const std::exception& e) {
      erro = e.what();
    }
    EXPECT_EQ(erro.rfind(caso.inicio, 0), 0u) << erro;
    EXPECT_GT(erro.size(), std::string(caso.inicio).size()) << "the cause follows the name";
  }
}

// ---- Dispatch -----------------------------------------------------------------------------------

TEST_F(Despacho, CodigoDoProcedimentoOuNomePersonalizadoEscolheAClasse) {
  TCalculoContainer& c = calc.Container();
  Eventos(c, {Ev(1, 300, 12), Ev(2, 301, 0), Ev(3, 302, 12)});
  calc.curProcedPerso = teste_container::Cursor({{"CODIGOEVENTO"}, {"PROCEDPERSONALIZADO", pl::ftString}},
                                                {{301, "ProcedPersTeste"}});
  for (int e : {300, 301, 302}) {
    c.FcurEvento->Locate("CODIGOEVENTO", e);
    c.FExecutarEvento(e, e == 301 ? 0 : 12);
  }
  ASSERT_EQ(Chamadas().size(), 3u);
  EXPECT_EQ(Chamadas()[0].Classe, "TmoxOProced012");
  EXPECT_EQ(Chamadas()[1].Classe, "TProcedPersTeste");
  EXPECT_EQ(Chamadas()[2].Classe, "TmoxOProced012");
  // One instance per name for the whole run.
  EXPECT_EQ(Construidos(), 2);
  EXPECT_EQ(calc.ListaSOUS.size(), 2u);
  // The results are the container's.
  EXPECT_DOUBLE_EQ(c.GetEvento(301)->Valor, 200);
  EXPECT_DOUBLE_EQ(c.GetEvento(302)->Valor, 300);

  // An event whose procedure is not registered stops the run with its name.
  c.FcurEvento->Locate("CODIGOEVENTO", 300);
  try {
    c.FExecutarEvento(300, 997);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Abrindo procedimento moxOProced997: ", 0), 0u) << e.what();
  }
}

TEST_F(Despacho, EventoAusenteUsaALinhaDo5060) {
  TCalculoContainer& c = calc.Container();
  Eventos(c, {Ev(1, 300, 12), Ev(2, 5060, 99, "99.99")});
  c.FcurEvento->First();
  c.FExecutarEvento(13984, 99);
  ASSERT_EQ(Chamadas().size(), 1u);
  EXPECT_EQ(Chamadas()[0].Classe, "TmoxOProced099");
  EXPECT_EQ(Chamadas()[0].Evento, 13984);
  EXPECT_EQ(Chamadas()[0].Linha, 5060);

  Eventos(c, {Ev(1, 300, 12)});
  try {
    c.FExecutarEvento(13984, 99);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "O sistema não encontrou o evento necessário para concluir o cálculo 13984");
  }
}

// ---- Gate ----------------------------------------------------------------------------------------

TEST_F(Despacho, PortaDasSequenciasDeFechamento) {
  struct Caso {
    int sequencia;
    bool ferias, inss, irrf;
    int tipo;
    bool pode;
  };
  const Caso casos[] = {
      {5002, true, true, true, tncfNormal, true},   {5002, false, true, true, tncfNormal, false},
      {5002, true, false, true, tncfNormal, false}, {5003, false, true, false, tncfNormal, true},
      {5019, false, false, true, tncfNormal, false}, {5020, false, false, true, tncfNormal, false},
      {5008, false, true, true, tncfFerias, true},  {5030, false, true, false, tncfFerias, false},
      {5009, false, true, true, tncfNormal, true},  {5024, false, true, false, tncfNormal, false},
      {5010, false, true, true, tncfFeriasColet, true}, {5010, false, true, true, tncfNormal, false},
      {5026, false, true, true, tncfRescisao, true}, {5026, true, true, true, tncfNormal, false},
      {5027, true, true, true, tncfNormal, true},   {5027, true, true, true, tncfRescisaoCompl, false},
      {0, false, false, false, tncfNormal, true},
  };
  TCalculoContainer& c = calc.Container();
  for (const auto& caso : casos) {
    TipoContrato(c, caso.inss, caso.irrf);
    c.FTemFerias = caso.ferias;
    c.FCodigoTipoCalc = caso.tipo;
    EXPECT_EQ(calc.PodeExecutarEvento(300, caso.sequencia), caso.pode) << caso.sequencia << " tipo " << caso.tipo;
  }
}

TEST_F(Despacho, TotaisSoRodamQuandoJaTemLancamento) {
  Notar();
  TCalculoContainer& c = calc.Container();
  // 5043 closes the range of totals; 5044 is outside it and always runs.
  Eventos(c, {Ev(1, 300, 12), Ev(2, 5041, 99, "99.41"), Ev(3, 5042, 99, "99.42"), Ev(4, 5043, 99, "99.43"),
              Ev(5, 5044, 99, "99.44")});
  TDadosEvento* ev = nullptr;
  c.EncontrarEvento(5042, ev, true);
  ev->Valor = 10;
  calc.CalcularEventos();
  EXPECT_EQ(EventosNotados(), (std::vector<int>{300, 5042, 5044}));
  // 5041 and 5043 were not run and were left as zero entries.
  for (int codigo : {5041, 5043}) {
    TDadosEvento* zero = nullptr;
    ASSERT_TRUE(c.EncontrarEvento(codigo, zero, false)) << codigo;
    EXPECT_DOUBLE_EQ(zero->Valor, 0) << codigo;
  }
}

// ---- The ordered walk -------------------------------------------------------------------------

TEST_F(Despacho, ComplementarRodaTrocoEEstouroAntesDo5020) {
  Notar();
  TCalculoContainer& c = calc.Container();
  c.FCodigoTipoCalc = tncfFolhaCompl;
  Eventos(c, {Ev(1, 300, 12), Ev(2, 310, 12, "01.01.16.03"), Ev(3, 311, 12, "01.01.16.01"), Ev(4, 320, 12),
              Ev(5, 5020, 12, "99.20"), Ev(6, 5021, 12, "99.21")});
  calc.CalcularEventos();
  EXPECT_EQ(EventosNotados(), (std::vector<int>{300, 320, 310, 311, 5020}));
  // The complement of the kind starts at 5020, before the events run there.
  EXPECT_TRUE(calc.Houve("CalcularComplementar"));
  EXPECT_TRUE(calc.Houve("CarregarCursorCalculosPeriodo"));
  // 5021 had no entry: not run, but the walk reached it.
  TDadosEvento* ev = nullptr;
  EXPECT_TRUE(c.EncontrarEvento(5021, ev, false));

  // A monthly payroll runs them at their own place.
  notados.clear();
  c.LimparDadosParaReprocessar();
  c.FCodigoTipoCalc = tncfNormal;
  calc.CalcularEventos();
  EXPECT_EQ(EventosNotados(), (std::vector<int>{300, 310, 311, 320, 5020}));
}

TEST_F(Despacho, ComplementoEscolhidoPeloTipoNo5020) {
  struct Caso {
    int tipo;
    int categoria;
    int tipoDctoCompl;
    bool novaRegra;
    const char* passo;
  };
  const Caso casos[] = {
      {tncfIntermitenteCompl, 111, 0, false, "CalcularComplementarIntermitente"},
      {tncfAbonoSal, 0, 0, false, "CalcularComplementar"},
      {tncfFolhaCompl, 0, 3, false, "CalcularComplementar"},
      // (the agreement complement also asks the database about the
      // company's employer-contribution rule: not in this table)
      {tncfRescisaoCompl, 0, 0, false, "CalcularRescisaoCompl"},
      {tncfRescisao, 111, 0, false, "CalcularRescisaoIntermitente"},
      {tncfRescisao, 101, 0, false, nullptr},
      {tncfNormal, 0, 0, false, nullptr},
  };
  for (const auto& caso : casos) {
    TCalculoPassos run;
    TCalculoContainer& c = run.Container();
    c.FExecutarEvento = [](int, int) {};
    c.FCodigoTipoCalc = caso.tipo;
    c.FTipoDctoCompl = caso.tipoDctoCompl;
    c.FUtilizaNovaRegraDissidio = caso.novaRegra;
    c.FcurFuncionario = teste_container::Cursor({{"CATEGESOCIAL"}}, {{caso.categoria}});
    Eventos(c, {Ev(1, 5020, 12, "99.20")});
    run.CalcularEventos();
    int complementos = 0;
    for (const auto& p : run.passos) complementos += p.rfind("Calcular", 0) == 0 ? 1 : 0;
    if (caso.passo == nullptr) {
      EXPECT_EQ(complementos, 0) << caso.tipo;
    } else {
      EXPECT_EQ(complementos, 1) << caso.tipo;
      EXPECT_TRUE(run.Houve(caso.passo)) << caso.tipo;
    }
  }
}

TEST_F(Despacho, RecalculoDeImpostosFiltraPeloTipoDoCalculo) {
  Notar();
  TCalculoContainer& c = calc.Container();
  c.FOpcoesFiltroImpostos = 1;
  c.FCodigoTipoCalc = tncfAdiantSal;
  Eventos(c, {Ev(1, 300, 33), Ev(2, 301, 12, "01.02.01"), Ev(3, 302, 12, "03.01.01"), Ev(4, 303, 12, "01.01.16.04"),
              Ev(5, 304, 12, "03.02.01"), Ev(6, 5020, 12, "99.20")});
  // 301 and 303 belong to the monthly payroll only; 304 to the advance.
  c.FcurEventoTipoCalc = teste_container::Cursor({{"CODIGOEVENTO"}, {"CODIGOTIPOCALC"}},
                                                 {{300, 8}, {301, 1}, {303, 1}, {304, 8}}, "CODIGOEVENTO;CODIGOTIPOCALC");
  calc.CalcularEventos();
  // Procedure 33 first, then the walk: 302 (structure 03, not of the advance)
  // and 303 (01.01.16.04) are skipped; 5020 is never filtered.
  EXPECT_EQ(EventosNotados(), (std::vector<int>{300, 300, 301, 304, 5020}));
}

// ---- One complete calculation and the entries ----------------------------------------------------

TEST_F(Despacho, RateioLigaOsDezesseteEventosDeFechamento) {
  Notar();
  TCalculoContainer& c = calc.Container();
  Eventos(c, {Ev(1, 300, 12)});
  c.FUtilRateio = false;
  calc.ProcessarEventos();
  EXPECT_EQ(EventosNotados(), (std::vector<int>{300}));

  notados.clear();
  c.FUtilRateio = true;
  calc.ProcessarEventos();
  const std::vector<int> esperado = {300,  5021,  5022,  5023,  5020,  5041,  5042,  5043,  5080,
                                     5081, 5082, 13984, 13985, 13986, 13987, 13988, 13989, 13990};
  EXPECT_EQ(EventosNotados(), esperado);
  for (std::size_t i = 1; i < notados.size(); ++i) EXPECT_EQ(notados[i].second, 99);
}

TEST_F(Despacho, FuncionarioDaFixturaCalculaPeloProcedimentoRegistrado) {
  TCalculoContainer& c = calc.Container();
  c.FSimulado = tsNenhum;
  Eventos(c, {Ev(1, 300, 12), Ev(2, 301, 12), Ev(3, 302, 0)});
  calc.curProcedPerso = teste_container::Cursor({{"CODIGOEVENTO"}, {"PROCEDPERSONALIZADO", pl::ftString}},
                                                {{302, "ProcedPersTeste"}});
  calc.TmoxOCalculo::ExecutarEventosGravarNormal();  // the recording steps only note themselves
  EXPECT_DOUBLE_EQ(c.GetEvento(300)->Valor, 100);
  EXPECT_DOUBLE_EQ(c.GetEvento(301)->Valor, 200);
  EXPECT_DOUBLE_EQ(c.GetEvento(302)->Valor, 300);
  EXPECT_EQ(Chamadas().size(), 3u);
  EXPECT_EQ(c.FBaseINSSIRRFPensaoJud, nullptr);  // alive only during the events
}

TEST_F(Despacho, OQueCadaSimulacaoGrava) {
  struct Caso {
    int simulado;
    bool provisao;
    std::vector<std::string> passos;  // after the events
  };
  const std::vector<Caso> casos = {
      {tsNenhum, false, {"GravarCalculo"}},
      {tsNenhum, true, {"CalcularProvisao"}},
      {1, false, {}},
      {2, false, {"GravarXMLSimulado"}},
      {3, false, {"GravarCalculo", "GerarListaEventoMedia"}},
      {5, false, {"GerarListaEventoMedia"}},
      {4, true, {"CalcularProvisao", "GerarListaEventoMedia"}},
  };
  for (const auto& caso : casos) {
    TCalculoPassos run;
    TCalculoContainer& c = run.Container();
    c.FExecutarEvento = [](int, int) {};
    c.FCodigoTipoCalc = tncfNormal;
    c.FSimulado = static_cast<TnTipoSimulado>(caso.simulado);
    c.FCalculandoProvisao = caso.provisao;
    Eventos(c, {Ev(1, 300, 12)});
    run.TmoxOCalculo::ExecutarEventosGravarNormal();
    std::vector<std::string> depois;
    bool passou = false;
    for (const auto& p : run.passos) {
      if (passou) depois.push_back(p);
      if (p == "CarregarCursorCalculosPeriodo") passou = true;
    }
    EXPECT_EQ(run.passos.front(), "MontarRateio") << caso.simulado;
    EXPECT_EQ(depois, caso.passos) << caso.simulado << " provisão " << caso.provisao;
  }

  // An intermittent worker has no events in a 13th-salary provision.
  TCalculoPassos run;
  TCalculoContainer& c = run.Container();
  c.FCodigoTipoCalc = tncfDecTerSal;
  c.FCalculandoProvisao = true;
  c.FcurFuncionario = teste_container::Cursor({{"CATEGESOCIAL"}}, {{111}});
  run.TmoxOCalculo::ExecutarEventosGravarNormal();
  EXPECT_TRUE(run.passos.empty());
}

// The band event takes the trial amount and the net pay follows it: the
// events are calculated again until the net meets the band's 2 500.00.
TEST_F(Despacho, FaixaDeRemuneracaoRecalculaOsEventosAteOAlvo) {
  TCalculoContainer& c = calc.Container();
  Eventos(c, {Ev(1, 600, 12), Ev(2, 5020, 12)});
  std::vector<TColuna> colunas;
  std::vector<pl::Variant> linha;
  for (int i = 0; i < 35; ++i) {
    colunas.push_back({"C" + std::to_string(i), i == 34 ? pl::ftString : pl::ftInteger});
    linha.push_back(i == 34 ? pl::Variant("1") : pl::Variant(0));
  }
  c.FcurCfgEmpresaMox = teste_container::Cursor(colunas, {linha});
  c.FcurFaixaRemun = teste_container::Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEvento"},
                                              {"Avaliar"}, {"ValorFaixa", pl::ftFloat}, {"CodigoProced"},
                                              {"CompetInicial", pl::ftDate}},
                                             {{1, 7, 600, 3, 2500.0, 12, pl::Variant::FromDate(c.FCompet)}},
                                             "CodigoEmpresa;CodigoFuncContr;CodigoEvento");
  int passagens = 0;
  c.FExecutarEvento = [&](int evento, int) {
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(evento, e, true);
    if (evento == 600) {
      ++passagens;
      e->ReferEvento = treValor;
      e->Valor = c.ProcessarFaixaRemun(600, false);
    } else {
      e->Valor = c.GetEvento(600)->Valor + 200;
    }
  };
  calc.ExecutarEventos();
  EXPECT_TRUE(c.FUtilFaixaRemun);
  EXPECT_GT(passagens, 1);
  EXPECT_LT(passagens, 20);
  EXPECT_NEAR(c.GetEvento(5020)->Valor, 2500, 1);

  // Without the company's option the events run once.
  passagens = 0;
  c.FcurCfgEmpresaMox->Edit();
  c.FcurCfgEmpresaMox->Fields(34)->SetAsString("0");
  c.FcurCfgEmpresaMox->Post();
  c.FEventoCalculado.clear();
  calc.ExecutarEventos();
  EXPECT_FALSE(c.FUtilFaixaRemun);
  EXPECT_EQ(passagens, 1);
}

TEST_F(Despacho, RecalculoGravaComRescisaoDoMensal) {
  TCalculoContainer& c = calc.Container();
  Notar();
  Eventos(c, {Ev(1, 300, 12)});
  c.FDataDemFunc = pl::EncodeDate(2024, 3, 20);
  calc.TmoxOCalculo::ExecutarEventosGravarRecalculo();
  EXPECT_EQ(calc.passos.back(), "GravarRecalculoImpostos rescisao");
  calc.passos.clear();
  c.FCodigoTipoCalc = tncfDecTerSal;
  calc.TmoxOCalculo::ExecutarEventosGravarRecalculo();
  EXPECT_EQ(calc.passos.back(), "GravarRecalculoImpostos normal");
}

// ---- Maternity kind among the leaves -----------------------------------------------------------

TEST_F(Despacho, TipoDoAuxilioMaternidadePelosAfastamentos) {
  struct Linha {
    int contrato;
    pl::TDateTime inicio;
    const char* tipo;
  };
  struct Caso {
    std::vector<Linha> linhas;
    int esperado;
  };
  const pl::TDateTime antes = pl::EncodeDate(2024, 2, 1), depois = pl::EncodeDate(2024, 4, 1);
  const std::vector<Caso> casos = {
      {{}, 0},
      {{{7, antes, "06"}}, 2},
      {{{7, antes, "14"}}, 1},
      {{{7, antes, "26"}}, 1},
      {{{7, depois, "06"}}, 0},                    // starts after the period
      {{{8, antes, "06"}}, 0},                     // another contract
      {{{7, antes, "06"}, {7, antes, "14"}}, 1},   // the last match wins
      {{{7, antes, "14"}, {7, antes, "03"}}, 1},   // other leave kinds change nothing
  };
  TCalculoContainer& c = calc.Container();
  for (const auto& caso : casos) {
    std::vector<std::vector<pl::Variant>> linhas;
    for (const auto& l : caso.linhas)
      linhas.push_back({1, l.contrato, teste_container::D(l.inicio), 0, 0, l.tipo});
    c.FcurAfastTempoServ = teste_container::Cursor(
        {{"C0"}, {"C1"}, {"C2", pl::ftDate}, {"C3"}, {"C4"}, {"C5", pl::ftString}}, linhas);
    c.FAuxMatern = 9;
    calc.EncontraTipoAuxMatern();
    EXPECT_EQ(c.FAuxMatern, caso.esperado) << caso.linhas.size();
  }
}

// ---- Process-wide list ---------------------------------------------------------------------------

TEST(ListaProcedGlobal, BuscaSemInserirEDestruicaoDosItens) {
  TRegistroDubles registro;
  DestroiItensLista(true, true);
  EXPECT_EQ(EncontrarProced("moxOProced012", false), nullptr);
  ASSERT_NE(ListaProced(), nullptr);
  EXPECT_TRUE(ListaProced()->empty());

  TDadoProcedGlobal* a = EncontrarProced("moxOProced012", true);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->Classe, nullptr);  // the class registered as "T" + name
  EXPECT_EQ(a->Instancia, nullptr);
  EXPECT_EQ(EncontrarProced("MOXOPROCED012", true), a);
  EXPECT_EQ(EncontrarProced("moxOProced997", true)->Classe, nullptr);
  EXPECT_EQ(ListaProced()->size(), 2u);

  a->Instancia = a->Classe->Criar();
  DestroiItensLista(false, false);  // instances freed, items and list kept
  ASSERT_NE(ListaProced(), nullptr);
  EXPECT_EQ(ListaProced()->size(), 2u);
  EXPECT_EQ(a->Instancia, nullptr);

  DestroiItensLista(true, true);
  EXPECT_EQ(ListaProced(), nullptr);
}

}  // namespace
