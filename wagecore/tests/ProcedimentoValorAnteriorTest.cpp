#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackPassos.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using namespace teste_procedimento;
using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;
using teste_container::TColuna;

constexpr int kEvento = 100;
const std::string kEstrut = "01.01.01.01";

// Termination movement row: complement, fetch-last flag.
std::unique_ptr<pl::TnClientDataSet> MovimRescisao(int compl_, const std::string& buscar) {
  std::vector<pl::Variant> l(13, pl::Variant(0));
  l[0] = 1;
  l[1] = 7;
  l[2] = kEstrut;
  l[3] = kEvento;
  l[4] = compl_;
  l[12] = buscar;
  return Cursor(Colunas(13, {{2, pl::ftString}, {12, pl::ftString}}), {l}, "C0;C1;C2;C3");
}

// Earlier termination results: complement, event, base, reference, value.
std::unique_ptr<pl::TnClientDataSet> RescisaoEvento(const std::vector<std::vector<double>>& linhas) {
  std::vector<std::vector<pl::Variant>> ls;
  for (const auto& r : linhas) {
    std::vector<pl::Variant> l(9, pl::Variant(0));
    l[0] = 1;
    l[1] = 7;
    l[2] = static_cast<int>(r[0]);
    l[3] = kEstrut;
    l[4] = static_cast<int>(r[1]);
    l[6] = r[2];
    l[7] = r[3];
    l[8] = r[4];
    ls.push_back(l);
  }
  return Cursor(Colunas(9, {{3, pl::ftString}, {6, pl::ftFloat}, {7, pl::ftFloat}, {8, pl::ftFloat}}), ls,
                "C0;C1;C2;C3");
}

class ValorAnterior : public ::testing::Test {
 protected:
  void SetUp() override {
    s.pack().SetEstruturaEventoPack(kEstrut);
    s.pack().FCalcularAcumuladores = [this](int) { ++acumulados; };
  }
  TCenario s{{{.Codigo = kEvento}}};
  int acumulados = 0;
};

TEST_F(ValorAnterior, ComplementoDaRescisaoSomaOsAnteriores) {
  s.c.FCodigoTipoCalc = 61;
  s.c.curRescisaoEvento = RescisaoEvento(
      {{1, kEvento, 1000, 30, 500}, {1, 101, 9, 9, 9}, {2, kEvento, 200, 10, 80}, {3, kEvento, 7, 7, 7}});
  // Complement 1: nothing earlier, the event is calculated.
  s.c.FRescisaoComplementar = 1;
  s.c.curRescisaoMovim = MovimRescisao(1, "1");
  EXPECT_TRUE(s.pack()._CalcularValorAnterior(kEvento));
  EXPECT_EQ(acumulados, 0);

  s.c.FRescisaoComplementar = 3;
  s.c.curRescisaoMovim = MovimRescisao(3, "1");
  EXPECT_FALSE(s.pack()._CalcularValorAnterior(kEvento));
  const TDadosEvento& e = s.Evento(kEvento);
  EXPECT_DOUBLE_EQ(e.Valor, 580);
  EXPECT_DOUBLE_EQ(e.Base, 1200);
  EXPECT_DOUBLE_EQ(e.Referencia, 10);
  EXPECT_TRUE(e.Gravar);
  EXPECT_EQ(acumulados, 1);
}

TEST_F(ValorAnterior, LancamentoSemBuscarUltimoValorCalcula) {
  s.c.FCodigoTipoCalc = 61;
  s.c.FRescisaoComplementar = 3;
  s.c.curRescisaoEvento = RescisaoEvento({{1, kEvento, 1000, 30, 500}});
  s.c.curRescisaoMovim = MovimRescisao(3, "0");
  EXPECT_TRUE(s.pack()._CalcularValorAnterior(kEvento));
  // Other calculation types take nothing over.
  s.c.FCodigoTipoCalc = 1;
  s.c.curRescisaoMovim = MovimRescisao(3, "1");
  EXPECT_TRUE(s.pack()._CalcularValorAnterior(kEvento));
}

TEST_F(ValorAnterior, FolhaComplementarTomaASequenciaOriginal) {
  // Employee's calculations of the period: original sequence 1, last 2.
  s.c.FcurFuncPerCalculo = Cursor({{"E"}, {"F"}, {"ORIG"}, {"SEQ"}}, {{1, 7, 1, 2}}, "E;F");
  auto lancto = [](pl::TDateTime compet) {
    std::vector<pl::Variant> l(15, pl::Variant(0));
    l[0] = 1;
    l[1] = 7;
    l[2] = kEstrut;
    l[3] = kEvento;
    l[13] = D(compet);
    l[14] = std::string("1");
    return l;
  };
  // The later competence is skipped and the scan goes on to the next launch.
  s.c.curEventoVariavel =
      Cursor(Colunas(15, {{2, pl::ftString}, {13, pl::ftDate}, {14, pl::ftString}}),
             {lancto(EncodeDate(2024, 4, 1)), lancto(EncodeDate(2024, 3, 1))}, "C0;C1;C2;C3");
  auto calc = [](int seq, double valor) {
    std::vector<pl::Variant> l(15, pl::Variant(0));
    l[0] = kEstrut;
    l[1] = kEvento;
    l[3] = 55;
    l[4] = valor * 2;
    l[5] = 8.0;
    l[6] = valor;
    l[14] = seq;
    return l;
  };
  s.c.FcurCalculoEvento =
      Cursor(Colunas(15, {{0, pl::ftString}, {4, pl::ftFloat}, {5, pl::ftFloat}, {6, pl::ftFloat}}),
             {calc(1, 300), calc(2, 50)}, "C0;C1");
  s.c.FCompet = EncodeDate(2024, 3, 1);
  s.c.FCodigoTipoCalc = 5;
  EXPECT_FALSE(s.pack()._CalcularValorAnterior(kEvento));
  EXPECT_DOUBLE_EQ(s.Evento(kEvento).Valor, 300);
  EXPECT_DOUBLE_EQ(s.Evento(kEvento).Base, 600);

  s.c.LimparDadosParaReprocessar();
  s.c.FCodigoTipoCalc = 9;
  EXPECT_FALSE(s.pack()._CalcularValorAnterior(kEvento));
  EXPECT_DOUBLE_EQ(s.Evento(kEvento).Valor, 50);
}

TEST_F(ValorAnterior, AcrescimosNaoDeixamOValorNegativo) {
  TmoxOProcedBasePack& p = s.pack();
  p.FGetTotalTipoBase = [](int, int, TTipoBase t) {
    switch (t) {
      case tbValoresAcrescentar:
        return -150.0;
      case tbBasesAcrescentar:
        return 40.0;
      case tbReferenciasAcrescentar:
        return 2.0;
      default:
        return 0.0;
    }
  };
  p.FGetTotalTipoBaseRet = [](int, int, TTipoBase, TTipoRetorno) { return 0.0; };
  p.FResultadoBase = 100;
  p.FResultadoReferencia = 1;
  p.SetResultadoValorPack(100);
  pack_passos::IntegraValorAcrescentar(p, kEvento);
  EXPECT_DOUBLE_EQ(p.FResultadoValor, 0);
  EXPECT_DOUBLE_EQ(p.FResultadoBase, 140);
  EXPECT_DOUBLE_EQ(p.FResultadoReferencia, 3);

  p.FGetTotalTipoBase = [](int, int, TTipoBase) { return 0.0; };
  p.FGetTotalTipoBaseRet = [](int, int, TTipoBase t, TTipoRetorno r) {
    return t == tbValoresRefBaseAcrescentar ? (r == trValor ? 25.0 : r == trBase ? 5.0 : 1.0) : 0.0;
  };
  p.SetResultadoValorPack(10);
  pack_passos::IntegraValorAcrescentar(p, kEvento);
  EXPECT_DOUBLE_EQ(p.FResultadoValor, 35);
  EXPECT_DOUBLE_EQ(p.FResultadoBase, 145);
}

// Resilição results: structure, event, class type, base, reference, value, date.
std::unique_ptr<pl::TnClientDataSet> Resilicao(const std::string& estrut, int tipoAula, double valor,
                                               pl::TDateTime data) {
  std::vector<pl::Variant> l(12, pl::Variant(0));
  l[0] = 1;
  l[1] = 7;
  l[2] = estrut;
  l[3] = kEvento;
  l[4] = tipoAula;
  l[7] = 10.0;
  l[8] = 2.0;
  l[9] = valor;
  l[11] = D(data);
  return Cursor(
      Colunas(12,
              {{2, pl::ftString}, {7, pl::ftFloat}, {8, pl::ftFloat}, {9, pl::ftFloat}, {11, pl::ftDate}}),
      {l}, "C0;C1;C2;C3;C4");
}

TEST_F(ValorAnterior, ResilicaoIntegradaSoNoPeriodoESoEstruturas98) {
  TCenario r{{{.Codigo = kEvento, .Estrut = "98.01.01.01"}}};
  r.c.FDataInicial = EncodeDate(2024, 3, 1);
  r.c.FDataFinal = EncodeDate(2024, 3, 31);
  r.c.FUtilCalcProfNovo = true;
  r.pack().SetEstruturaEventoPack("98.01.01.01");
  r.c.FcurResilicaoEvento = Resilicao("98.01.01.01", 4, 250, EncodeDate(2024, 4, 2));
  EXPECT_FALSE(r.pack()._CalculoEstaIntegralizandoResilicao(kEvento));
  r.pack()._IntegrarResilicao(kEvento);
  EXPECT_DOUBLE_EQ(r.pack().FResultadoValor, 0);

  r.c.FcurResilicaoEvento = Resilicao("98.01.01.01", 4, 250, EncodeDate(2024, 3, 15));
  EXPECT_TRUE(r.pack()._CalculoEstaIntegralizandoResilicao(kEvento));
  r.pack()._IntegrarResilicao(kEvento);
  EXPECT_DOUBLE_EQ(r.pack().FResultadoValor, 250);
  EXPECT_DOUBLE_EQ(r.pack().FResultadoBase, 10);
  EXPECT_DOUBLE_EQ(r.c.GetEventoTipoAula(kEvento, 4)->Valor, 250);

  // Another structure never integrates.
  s.c.FDataInicial = EncodeDate(2024, 3, 1);
  s.c.FDataFinal = EncodeDate(2024, 3, 31);
  s.c.FcurResilicaoEvento = Resilicao(kEstrut, 4, 250, EncodeDate(2024, 3, 15));
  s.pack()._IntegrarResilicao(kEvento);
  EXPECT_DOUBLE_EQ(s.pack().FResultadoValor, 0);
}

}  // namespace
