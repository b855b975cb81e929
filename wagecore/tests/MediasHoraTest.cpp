// Hour averages: dispatch and closing of the hour-average base, and the
// window and month vector of procedure 023.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "wagecore/averages/nmoxOProced023.h"
#include "wagecore/tests/MediasApoio.h"

using namespace teste_medias;

namespace {

// Stands in for the row calculation: the override notes which row was dispatched and hands back
// the preset Valor, so a test can drive the steps around a row without running its arithmetic. The
// using declaration opens FValorCalculo to the tests.
class TProced023Teste : public TmoxOProced023 {
 public:
  using TmoxOProced023::FValorCalculo;
  int LinhaCalculada = 0;
  double Valor = 0;

 protected:
  void CalcularLinha(int ALinha, int) override {
    LinhaCalculada = ALinha;
    SetResultadoValor(Valor);
  }
};

// One calculation row. The brace lists in the tests fill it by position and may stop early, so a
// new field belongs at the end. {M(2024, 1), 11, 720, 7, 10} is January, period 11, 720 hours,
// calculation type 7, tied to period 10, with sindDiss 0 and event 200 left at their defaults.
struct TLinhaCalc {
  pl::TDateTime compet;
  int per;
  double refer;
  int tipoCalc = 1;
  int perCompl = 0;
  int sindDiss = 0;
  int evento = 200;
};

class TCenario023 {
 public:
  // Builds a runnable default: the container is filled first, then handed to the procedure, then
  // the hooks are replaced. Event 100 has event 200 as its base, with percentage 0 and no
  // calculation rows. Tests change the container or the hooks afterwards, before running.
  TCenario023(const std::string& estrutura, std::map<int, int> sindicato, int tipoCalc = 1,
              pl::TDateTime compet = pl::EncodeDate(2024, 3, 1)) {
    PrepararContainer(c, 23, estrutura, sindicato);
    Excecao(c, {});
    c.FCodigoTipoCalc = std::uint8_t(tipoCalc);
    c.FCompet = compet;
    c.FDataInicial = compet;
    c.FDataFinal = pl::EndOfTheMonth(compet);
    proc.SetContainer()(&c);
    teste_procedimento::SubstituirPassosExternos(proc.BasePack());
    proc.SetCodigoEvento(100);
    proc.BasePack()._SetEstruturaEvento(estrutura);
    // Fixed answers replace the hooks here, so a test that wants the procedure's own rule needs
    // another object.
    proc.FHeBaseProced90 = [](int) { return false; };
    proc.FDescontarValoresJaPagos13 = [](int) { return true; };
    Base(0);
    Linhas({});
    pl::MemCalc()->NovaMemoria();
  }

  // The base row (100, 200) with the base event's percentage.
  void Base(double percentual, int tipo = 61) {
    // Builds a whole new cursor, so a second call replaces the earlier base row instead of adding
    // to it. It is indexed on CODIGOEVENTO, the key Rodar searches with 100.
    c.FcurEventoBase = Cursor({{"CODIGOEVENTO"}, {"OPERADOR"}, {"CODIGOEVENTOUTIL"}, {"CODIGOTIPO"},
                               {"CODIGOESTRUT", pl::ftString}, {"VALORCALCULO", pl::ftFloat}, {"CODIGOPROCEDREF"}},
                              {{100, 1, 200, tipo, "01.01.01.04", percentual, 23}}, "CODIGOEVENTO");
  }

  // Replaces all the calculation rows. The values go in by position and must follow the column
  // list below. The hours land in ReferEvento while BaseEvento and ValorEvento stay 0, so any
  // hours or amount seen in an average come from the reference column.
  void Linhas(const std::vector<TLinhaCalc>& linhas) {
    std::vector<std::vector<pl::Variant>> l;
    for (const auto& x : linhas)
      l.push_back({"01.01.01.04", x.evento, D(x.compet), x.per, 0.0, x.refer, 0.0, x.tipoCalc, pl::Variant(),
                   pl::Variant(), pl::Variant(), x.perCompl, 0, 0, 0, 1, 0, x.sindDiss, 0});
    c.FcurCalculoEvento = Cursor(
        {{"CodigoEstrut", pl::ftString}, {"CodigoEvento"}, {"Compet", pl::ftDate}, {"CodigoPerCalculo"},
         {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat}, {"CodigoTipoCalc"},
         {"DataPgto", pl::ftDate}, {"DataInicialFolha", pl::ftDate}, {"DataFinalFolha", pl::ftDate},
         {"CodigoPerCalcCompl"}, {"CodigoEmpresaImp"}, {"CodigoPerCalcImp"}, {"SeqCalculo"}, {"TipoEvento"},
         {"TipoDctoCompl"}, {"CodigoSindDissidioEmp"}, {"IncidEsocialCP"}},
        l, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
  }

  // Runs the base row as the base building does.
  void Rodar(int tipo = 61) {
    // The union range and the average settings are loaded before the type is calculated, since the
    // window depends on them. FindKey then leaves the base cursor on the row for event 100.
    proc.RangeSindicato(100);
    proc.CarregarDadosMedia();
    c.FcurEventoBase->FindKey({pl::Variant(100)});
    proc.CalcularTipo(100, 200, tipo, 1);
  }

  // Gives the month vector of the first calculated average, or null when nothing was calculated.
  // The pointer is borrowed from the procedure's results, so use it only while the scenario lives
  // and before another run.
  const TnListaDadosMedia* Vetor() {
    const auto& m = proc.MediasCalculadas();
    return m.empty() ? nullptr : m.begin()->second->VetorMedia.get();
  }

  // Declared before proc because proc keeps a pointer to it: members are destroyed in reverse
  // order, so the procedure goes first.
  TCalculoContainer c;
  TProced023Teste proc;
};

pl::TDateTime M(int ano, int mes) { return pl::EncodeDate(ano, mes, 1); }

}  // namespace

// ---- Dispatch and closing of the hour-average base ------------------------------------------------

TEST(MediasHoraBase, LinhaDeDespachoPorEstruturaEConfiguracaoDoSindicato) {
  struct Caso {
    const char* estrutura;
    int col117, col11;
    int linha;
  };
  const Caso casos[] = {
      {"02.01.11.04", 2, 0, 1},  {"02.01.11.04", 0, 0, 55}, {"02.11.11.04", 0, 0, 55}, {"02.13.11.04", 2, 0, 8},
      {"04.01.11.04", 2, 1, 13}, {"04.01.11.04", 2, 0, 0},  {"04.02.11.04", 0, 0, 0},  {"04.02.11.04", 2, 0, 14},
      {"03.01.08.01", 0, 0, 9},  {"05.08.09.02", 0, 0, 46}, {"02.99.01.01", 0, 0, 55}, {"01.01.01.01", 2, 1, 0},
      {"01.01.09.04", 0, 0, 54},
  };
  for (const auto& k : casos) {
    TCenario023 s(k.estrutura, {{117, k.col117}, {11, k.col11}});
    EXPECT_EQ(s.proc.LinhaEntrada(k.estrutura), k.linha) << k.estrutura << " " << k.col117 << k.col11;
  }
}

TEST(MediasHoraBase, PassosDeFechamentoRodamMesmoSemLinha) {
  struct Caso {
    const char* estrutura;
    double valor;
    bool descontar13;
    double base;
    int linha;
    bool proporcionou;
  };
  const Caso casos[] = {
      {"01.01.01.01", 0, true, 0, 0, true},          // no row: the closing steps still run
      {"03.01.08.01", 250, true, 480, 9, true},      // value kept, base kept
      {"04.01.08.01", 0, false, 480, 34, false},     // advance already paid: closing skipped
  };
  for (const auto& k : casos) {
    TCenario023 s(k.estrutura, {});
    bool proporcionou = false;
    // The hook records that the closing steps reached it and returns true. Both lambdas capture
    // locals by reference, which works because they run only inside this loop pass.
    s.proc.BasePack().FCalcularPropFerias = [&](int) { return proporcionou = true; };
    s.proc.FDescontarValoresJaPagos13 = [&](int) { return k.descontar13; };
    s.proc.Valor = k.valor;
    // The base starts at 480 so that clearing it can be seen. A zero value with the closing run
    // takes it to 0, a value of 250 keeps it, and a skipped closing leaves it at 480 even though
    // the value is 0.
    s.proc.SetResultadoBase(480);
    EXPECT_TRUE(s.proc.ExecutarInterno(100));
    EXPECT_EQ(s.proc.UltimaLinha(), k.linha) << k.estrutura;
    EXPECT_EQ(proporcionou, k.proporcionou) << k.estrutura;
    EXPECT_DOUBLE_EQ(s.proc.GetResultadoBase(), k.base) << k.estrutura;
  }
}

TEST(MediasHoraBase, FatorDoValorCalculoZeroEhUm) {
  // The stored percentage becomes a factor, 50 giving 0.5. Zero gives 1, so an event with no
  // percentage filled in does not wipe out its result.
  for (auto [valorCalculo, fator] : {std::pair{0.0, 1.0}, std::pair{50.0, 0.5}}) {
    TCenario023 s("01.01.01.01", {});
    s.c.FcurEvento->Edit();
    s.c.FcurEvento->Fields(6)->SetAsFloat(valorCalculo);
    s.c.FcurEvento->Post();
    s.proc.ExecutarInterno(100);
    EXPECT_DOUBLE_EQ(s.proc.FValorCalculo, fator);
  }
}

// The hour-average base answers the frame's rule on the procedure-090 base.
TEST(MediasHoraBase, BaseDoProcedimento90PelaRegraDoFrame) {
  TCenario023 s("01.01.01.01", {});
  // A fresh procedure on the same container, because the scenario's own one has this hook replaced
  // by a fixed false.
  TProced023Teste proc;
  proc.SetContainer()(&s.c);
  // Event 300 uses event 200 as its base, and the next cursor ties event 300 to procedure 90, so
  // 200 qualifies. Event 201 has no row here and does not.
  s.c.FCloneCurBaseEvento = Cursor({{"CODIGOEVENTO"}, {"OPERADOR"}, {"CODIGOEVENTOUTIL"}, {"CODIGOTIPO"}},
                                   {{300, 1, 200, 1}}, "CODIGOEVENTOUTIL");
  s.c.FCloneCurEventoProced90 = Cursor({{"CODIGOPROCED"}, {"CODIGOEVENTO"}}, {{90, 300}}, "CODIGOPROCED;CODIGOEVENTO");
  EXPECT_TRUE(proc.FHeBaseProced90(200));
  EXPECT_FALSE(proc.FHeBaseProced90(201));
}

TEST(MediasHoraBase, SettingsDoSindicatoOuDaExcecao) {
  TCenario023 s("01.01.08.04", {{6, 12}, {7, 10}, {8, 6}, {9, 2}});
  // The four columns hold different numbers, so a getter that read its neighbour's column would
  // fail the checks below.
  s.c.curSindicato = CursorSindicato({{6, 12}, {7, 10}, {8, 6}, {9, 2}});
  s.proc.RangeSindicato(100);
  s.proc.CarregarDadosMedia();
  EXPECT_EQ(s.proc.MesesMedia(), 12);
  EXPECT_EQ(s.proc.DivisorEncontrado(), 10);
  EXPECT_EQ(s.proc.GetMaior(), 6);
  EXPECT_EQ(s.proc.TipoMediaHoraExt(), 2);
  EXPECT_TRUE(s.proc.DesconsiderarMenorValorProporcional() == false);  // divisor found equals column 7
  // The exception's 6 months and divisor 6 take the place of the union's 12 and 10. Both loading
  // calls are repeated because the settings read earlier are kept until then.
  Excecao(s.c, {1, 0, {{6, 6, 6}}});
  s.proc.RangeSindicato(100);
  s.proc.CarregarDadosMedia();
  EXPECT_EQ(s.proc.MesesMedia(), 6);
  EXPECT_EQ(s.proc.DivisorEncontrado(), 6);
  EXPECT_FALSE(s.proc.DesconsiderarMenorValorProporcional());  // months, greatest and divisor equal
}

// ---- Window of procedure 023 ----------------------------------------------------------------------

TEST(MediasHora023, JanelaPorTipoDeEventoMedio) {
  // The expected end is the month after the last one counted: March 2023 to March 2024 is 12
  // months, ending in February. An admission on 10 December 2023 leaves December to February, so
  // divisor and greatest both drop to 3. The December payroll ends in January 2024, which lets
  // December itself count.
  struct Caso {
    const char* nome;
    const char* estrutura;
    std::map<int, int> sindicato;
    int tipoCalc;
    pl::TDateTime compet;
    pl::TDateTime admissao;
    pl::TDateTime inicio, fim;
    int divisor, maior;
  };
  const std::map<int, int> doze = {{6, 12}, {7, 12}, {8, 12}};
  const Caso casos[] = {
      {"mensal", "01.01.08.04", doze, 1, M(2024, 3), M(2010, 1), M(2023, 3), M(2024, 3), 12, 12},
      {"admitido na janela", "01.01.08.04", doze, 1, M(2024, 3), pl::EncodeDate(2023, 12, 10), M(2023, 12),
       M(2024, 3), 3, 3},
      {"13º com média no ano", "04.02.08.01", {{6, 12}, {7, 12}, {8, 12}, {10, 1}}, 21, M(2023, 11), M(2010, 1),
       M(2023, 1), M(2023, 11), 10, 10},
      {"folha de dezembro", "04.02.08.01", doze, 1, M(2023, 12), M(2010, 1), M(2023, 1), M(2024, 1), 12, 12},
  };
  for (const auto& k : casos) {
    TCenario023 s(k.estrutura, k.sindicato, k.tipoCalc, k.compet);
    // The admission date goes in before the run because it can shorten the window.
    s.c.FcurFuncionario->Edit();
    s.c.FcurFuncionario->FieldByName("DATAADM")->SetAsDateTime(k.admissao);
    s.c.FcurFuncionario->Post();
    s.Rodar();
    EXPECT_EQ(s.proc.CompetInicial(), k.inicio) << k.nome;
    EXPECT_EQ(s.proc.CompetFinal(), k.fim) << k.nome;
    EXPECT_EQ(s.proc.DivisorEncontrado(), k.divisor) << k.nome;
    EXPECT_EQ(s.proc.GetMaior(), k.maior) << k.nome;
    EXPECT_EQ(s.proc.MediasCalculadas().size(), 1u) << k.nome;
  }
}

TEST(MediasHora023, FeriasPeloPeriodoAquisitivo) {
  // The acquisition period runs from 1 April 2023 to 31 March 2024, so the window opens in April
  // 2023, ends in April 2024 and divides by 12.
  TCenario023 s("03.01.08.01", {{6, 12}, {7, 12}, {8, 12}, {9, 1}}, tncfFerias, M(2024, 4));
  s.c.curReciboFerias = Cursor({{"DataInicialFerias", pl::ftDate}, {"DataInicial", pl::ftDate},
                                {"DiasFerias", pl::ftFloat}, {"DataFinal", pl::ftDate}},
                               {{D(pl::EncodeDate(2024, 4, 10)), D(pl::EncodeDate(2023, 4, 1)), 30.0,
                                 D(pl::EncodeDate(2024, 3, 31))}});
  s.Rodar();
  EXPECT_EQ(s.proc.CompetInicial(), M(2023, 4));
  EXPECT_EQ(s.proc.CompetFinal(), M(2024, 4));
  EXPECT_EQ(s.proc.DivisorEncontrado(), 12);
}

TEST(MediasHora023, LicencaMaternidadeUsaSeisMesesAntesDoInicio) {
  pl::SetDataHoraFixa(pl::EncodeDate(2024, 2, 15));  // no leave: the leave starts today
  TCenario023 s("02.11.08.01", {{6, 12}, {7, 12}, {8, 12}});
  s.Rodar();
  // The clock was set outside the scenario and would carry over into later tests, so it is put
  // back as soon as the run ends. The window ends in February, the month of the fixed date, and
  // not in the scenario's March; the union's 12 months become 6.
  pl::SetDataHoraFixa(0);
  EXPECT_EQ(s.proc.CompetInicial(), M(2023, 8));
  EXPECT_EQ(s.proc.CompetFinal(), M(2024, 2));
  EXPECT_EQ(s.proc.DivisorEncontrado(), 6);
  EXPECT_EQ(s.proc.MesesMedia(), 6);
}

TEST(MediasHora023, EstruturaSemMediaDeHoras) {
  TCenario023 s("03.01.07.01", {{6, 12}, {7, 12}, {8, 12}});
  // Hours are present inside a normal window, so the empty results below come from the structure
  // and not from a lack of data.
  s.Linhas({{M(2024, 1), 1, 600}});
  s.Rodar();
  EXPECT_TRUE(s.proc.MediasCalculadas().empty());
  EXPECT_TRUE(s.c.FMediaAcumulada.empty());
  EXPECT_DOUBLE_EQ(s.c.EncontrarTipo(100, 0, 61)->Total, 0);
}

// ---- Month vector of procedure 023 ------------------------------------------------------------------

TEST(MediasHora023, VetorDeMeses) {
  struct Caso {
    const char* nome;
    int tipo;
    double percentual;
    std::vector<TLinhaCalc> linhas;
    std::vector<std::tuple<pl::TDateTime, double, double>> meses;  // month, quantity, amount
  };
  // Type 62 adds the percentage, 600 × 1.5 = 900, while type 61 ignores it and keeps a whole
  // amount, 600 for 600.4 hours. A payroll with two complements counts once as 750, not as the sum
  // 2,070. A month with only a row carrying sindDiss is listed with zeros; one with only type 6 is
  // not listed.
  const Caso casos[] = {
      {"tipo 62 com 50%", 62, 50, {{M(2024, 1), 1, 600}}, {{M(2024, 1), 600, 900}}},
      {"tipo 61", 61, 50, {{M(2024, 1), 1, 600.4}}, {{M(2024, 1), 600.4, 600}}},
      {"folha e dois complementos", 61, 0,
       {{M(2024, 1), 10, 600}, {M(2024, 1), 11, 720, 7, 10}, {M(2024, 1), 12, 750, 7, 10}},
       {{M(2024, 1), 750, 750}}},
      {"só folha de dissídio", 61, 0, {{M(2023, 12), 5, 500, 7, 0, 3}, {M(2024, 1), 6, 100}},
       {{M(2023, 12), 0, 0}, {M(2024, 1), 100, 100}}},
      {"só cálculo tipo 6", 61, 0, {{M(2023, 12), 5, 500, 6}, {M(2024, 1), 6, 100}}, {{M(2024, 1), 100, 100}}},
      {"fora da janela e de outro evento", 61, 0,
       {{M(2022, 12), 1, 999}, {M(2024, 1), 6, 100}, {M(2024, 2), 7, 50, 1, 0, 0, 201}}, {{M(2024, 1), 100, 100}}},
  };
  for (const auto& k : casos) {
    TCenario023 s("01.01.08.04", {{6, 12}, {7, 12}, {8, 12}});
    // Replaces the default base row. The type given here and the one passed to Rodar must agree.
    s.Base(k.percentual, k.tipo);
    s.Linhas(k.linhas);
    s.Rodar(k.tipo);
    const TnListaDadosMedia* v = s.Vetor();
    // ASSERT leaves the whole test, which protects the dereferences below but also means that the
    // remaining cases do not run.
    ASSERT_NE(v, nullptr) << k.nome;
    ASSERT_EQ(v->Count(), int(k.meses.size())) << k.nome;
    for (int i = 0; i < v->Count(); ++i) {
      // The reduction sorts by amount; look the month up.
      bool achou = false;
      for (auto [mes, qtd, valor] : k.meses)
        if ((*v)[i].Competencia == mes) {
          achou = true;
          EXPECT_DOUBLE_EQ((*v)[i].Quantidade, qtd) << k.nome;
          EXPECT_DOUBLE_EQ((*v)[i].Valor, valor) << k.nome;
        }
      EXPECT_TRUE(achou) << k.nome;
    }
  }
}

TEST(MediasHora023, MediaSomaNoTotalDoTipoDeMediaHora) {
  TCenario023 s("01.01.08.04", {{6, 12}, {7, 12}, {8, 12}});
  // Only two months have hours, yet the total is divided by the full 12, while the vector still
  // lists just those two.
  s.Linhas({{M(2023, 6), 1, 1200}, {M(2024, 1), 2, 600}});
  s.Rodar();
  EXPECT_DOUBLE_EQ(s.c.EncontrarTipo(100, 0, 61)->Total, 150);  // 1800 / 12
  TRecMediaCalculada k;
  k.Create(100, 200, 12, 0, 0);
  // Checked first because at() throws when the key is missing.
  ASSERT_EQ(s.c.FMediaAcumulada.count(k), 1u);
  EXPECT_TRUE(s.c.FMediaAcumulada.at(k)->FUtilizadoNoCalculo);
  EXPECT_EQ(s.c.FMediaAcumulada.at(k)->FVetMedia->Count(), 2);
}

TEST(MediasHora023, MesesPerdidosPorReducaoNaoEntram) {
  TCenario023 s("04.02.08.01", {{6, 12}, {7, 12}, {8, 12}, {82, 15}}, tncfDecTerSal, M(2023, 12));
  // The reduction covers all of February 2023. Its 900 hours are dropped, which leaves a total of
  // 300, and the divisor falls from 12 to 11.
  s.c.FcurMediasReducao = Cursor(
      {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDate}, {"DATAFINAL", pl::ftDate}},
      {{1, 7, D(pl::EncodeDate(2023, 2, 1)), D(pl::EncodeDate(2023, 2, 28))}},
      "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
  s.c.FcurCfgEmpresaMox = Cursor({{"CODIGOEMPRESA"}, {"CONSIDERAREDUCAO13MEDIA", pl::ftString}}, {{1, "0"}});
  s.Linhas({{M(2023, 2), 1, 900}, {M(2023, 3), 2, 300}});
  s.Rodar();
  const TnListaDadosMedia* v = s.Vetor();
  ASSERT_NE(v, nullptr);
  // The lost month's hours stay out; the walk of months without hours lists it empty.
  ASSERT_EQ(v->Count(), 2);
  // March comes first because the vector is ordered by amount, 300 before 0, and not by date.
  EXPECT_EQ((*v)[0].Competencia, M(2023, 3));
  EXPECT_EQ((*v)[1].Competencia, M(2023, 2));
  EXPECT_DOUBLE_EQ((*v)[1].Valor, 0);
  EXPECT_DOUBLE_EQ(s.proc.TotalMed(), 300);
  EXPECT_EQ(s.proc.DivisorEncontrado(), 11);
}

TEST(MediasHora023, RegistradoPeloNomeDoProcedimento) {
  // The class is found by a string, so a rename that misses the registration shows up here and not
  // at compile time.
  auto obj = pl::FindClass("TmoxOProced023").Criar();
  EXPECT_NE(dynamic_cast<TmoxOProced023*>(obj.get()), nullptr);
}

TEST(MediasHora023, RescisaoUltimoMesOuMaiorTrocaOPrimeiroMesPeloAtual) {
  // Union rule 3: the month being calculated enters, the window's first month
  // leaves and is not listed again as a month without hours.
  TCenario023 s("05.13.08.01", {{6, 3}, {7, 3}, {8, 3}, {91, 3}}, tncfRescisao, M(2024, 3));
  s.c.FDataDemFunc = pl::EncodeDate(2024, 3, 20);
  s.Linhas({{M(2023, 12), 1, 100}, {M(2024, 1), 2, 200}, {M(2024, 2), 3, 300}});
  // The month being calculated has no calculation row. Its 600 hours come from the current
  // reference of event 200, which must be set before the run.
  TDadosEvento* atual = nullptr;
  s.c.EncontrarEvento(200, atual, true);
  atual->Referencia = 600;
  s.Rodar();
  // The window still starts in December although that month leaves the vector. The total is 200 +
  // 300 + 600 = 1,100; December's 100 would have made it 1,200.
  EXPECT_EQ(s.proc.CompetInicial(), M(2023, 12));
  const TnListaDadosMedia* v = s.Vetor();
  ASSERT_NE(v, nullptr);
  std::vector<pl::TDateTime> meses;
  for (int i = 0; i < v->Count(); ++i) meses.push_back((*v)[i].Competencia);
  // The vector is ordered by amount, so the months are sorted before being compared as a calendar
  // list.
  std::sort(meses.begin(), meses.end());
  EXPECT_EQ(meses, (std::vector<pl::TDateTime>{M(2024, 1), M(2024, 2), M(2024, 3)}));
  EXPECT_DOUBLE_EQ(s.proc.TotalMed(), 1100);  // 1,100 / 3 beats the months before (600 / 3)
}
