// The averages-exception pass: every option of a union's rule calculated for
// the rule's events, the option of the greatest total kept for each event.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using teste_container::Cursor;

class ExcecaoMedia : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = tncfFerias;
    c.FcurFuncionario = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"C2"}, {"CODIGOSIND"}}, {{1, 7, 0, 9}});
    c.FcurSindExcecaoMedia = Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}}, {{9, 1}, {4, 1}});
    c.FcurSindExcecaoMediaDet = Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"MESESMEDIA"}, {"MAIORMEDIA"}, {"DIVMEDIA"}},
                                       {{9, 1, 12, 0, 12}, {9, 1, 6, 0, 6}, {4, 1, 3, 0, 3}});
    c.FcurSindExcecaoMediaEvento = Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"CODIGOEVENTO"}},
                                          {{9, 1, 300}, {9, 1, 301}, {4, 1, 302}});
    c.FCloneCurEvento = teste_container::CursorEvento(
        {teste_container::Evento(1, 300, "05.01.01.01", 2, 25), teste_container::Evento(2, 301, "05.01.01.02", 2, 25),
         teste_container::Evento(3, 302, "05.01.01.03", 2, 25)},
        "CODIGOEVENTO");
    // Each option gives each event a value; the procedure reads the option
    // current in the options cursor.
    c.FExecutarEvento = [this](int evento, int) {
      ++execucoes;
      const int meses = c.FcurSindExcecaoMediaDet->Fields(2)->AsInteger();
      TDadosEvento* e = nullptr;
      c.EncontrarEvento(evento, e, true);
      e->Valor = valores[{meses, evento}];
    };
  }
  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
  std::map<std::pair<int, int>, double> valores;
  int execucoes = 0;
};

TEST_F(ExcecaoMedia, SoSindicatoComExcecao) {
  EXPECT_TRUE(calc.TemExcessaoMedia());
  c.FcurFuncionario = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"C2"}, {"CODIGOSIND"}}, {{1, 7, 0, 5}});
  EXPECT_FALSE(calc.TemExcessaoMedia());
}

TEST_F(ExcecaoMedia, MaiorTotalEscolhidoParaCadaEventoDaRegra) {
  struct Caso {
    const char* nome;
    double a12, b12, a6, b6;
    int escolhida;
  };
  const Caso casos[] = {
      {"100 contra 150", 40, 60, 100, 50, 6},
      {"150 contra 100", 100, 50, 40, 60, 12},
      {"iguais: a primeira", 50, 50, 70, 30, 12},
  };
  for (const auto& k : casos) {
    valores = {{{12, 300}, k.a12}, {{12, 301}, k.b12}, {{6, 300}, k.a6}, {{6, 301}, k.b6}};
    execucoes = 0;
    calc.ReprocessarEventosDeMedias();
    EXPECT_EQ(c.FIndiceMediaPorEvento, (std::map<int, int>{{300, k.escolhida}, {301, k.escolhida}})) << k.nome;
    EXPECT_EQ(execucoes, 4) << k.nome << ": two events per option, other unions' events never";
    EXPECT_FALSE(c.FCalculandoMaiorMedia);
    // The restrictions are lifted.
    EXPECT_EQ(c.FcurSindExcecaoMediaDet->RecordCount(), 3);
    EXPECT_EQ(c.FcurSindExcecaoMedia->RecordCount(), 2);
  }
}

}  // namespace
