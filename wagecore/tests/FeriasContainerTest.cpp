#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerFerias.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using namespace teste_container;
using pl::EncodeDate;
using pl::Variant;

TEST(FeriasContainer, DiasDeFeriasNoMes) {
  struct TCaso {
    pl::TDateTime inicio, fim, inicioFerias, fimFerias, demissao;
    int dias;
  };
  const pl::TDateTime ini = EncodeDate(2024, 1, 20), fimF = EncodeDate(2024, 2, 18);  // 30 days
  const TCaso casos[] = {
      {EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31), ini, fimF, 0, 12},
      {EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29), ini, fimF, 0, 18},
      {EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), ini, fimF, 0, 0},
      // a month inside a long vacation
      {EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29), EncodeDate(2024, 1, 15), EncodeDate(2024, 3, 10), 0, 29},
      // dismissed before the period end: counts up to the vacation end
      {EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31), ini, fimF, EncodeDate(2024, 1, 25), 30},
  };
  for (const auto& caso : casos) {
    TCalculoContainer c;
    c.FDataDemFunc = caso.demissao;
    EXPECT_EQ(c.CalcularDiasDeFeriasNoMes(caso.inicio, caso.fim, caso.inicioFerias, caso.fimFerias), caso.dias);
  }
}

// Receipt cursor (31 columns, the ones read by position named).
std::unique_ptr<pl::TnClientDataSet> Recibos(const std::vector<std::vector<Variant>>& linhas) {
  std::vector<TColuna> colunas;
  for (int i = 0; i < 31; ++i) colunas.push_back({"C" + std::to_string(i)});
  colunas[0].Nome = "CODIGOEMPRESA";
  colunas[1].Nome = "CODIGOFUNCCONTR";
  for (int i : {4, 5, 8, 9, 14, 16, 28}) colunas[i].Tipo = pl::ftDateTime;
  for (int i : {7, 11, 12, 13, 20, 30}) colunas[i].Tipo = pl::ftFloat;
  return Cursor(colunas, linhas, "CODIGOEMPRESA;CODIGOFUNCCONTR");
}

std::vector<Variant> Recibo(pl::TDateTime perAquis, pl::TDateTime inicio, int seq, double dias, pl::TDateTime fim,
                            pl::TDateTime pgto, int tipo = 1, double percentual = 0) {
  std::vector<Variant> l(31, Variant(0));
  l[0] = 1;
  l[1] = 7;
  l[4] = D(inicio);
  l[5] = D(perAquis);
  l[6] = seq;
  l[8] = Variant();
  l[9] = D(fim);
  l[13] = dias;
  l[14] = D(pgto);
  l[15] = tipo;
  l[20] = dias;
  l[28] = D(inicio);
  l[30] = percentual;
  return l;
}

class FeriasContainerRecibo : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = tncfNormal;
    c.FDataInicial = EncodeDate(2024, 3, 1);
    c.FDataFinal = EncodeDate(2024, 3, 31);
    c.curReciboFeriasDiasDescon =
        Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDateTime},
                {"DATAINICIALFERIAS", pl::ftDateTime}, {"SEQRECIBOFERIAS"}, {"DATA", pl::ftDateTime}},
               {{1, 7, D(perAquis), D(EncodeDate(2024, 3, 1)), 1, D(EncodeDate(2024, 3, 4))},
                {1, 7, D(perAquis), D(EncodeDate(2024, 3, 1)), 1, D(EncodeDate(2024, 3, 3))},
                // another receipt's day
                {1, 7, D(perAquis), D(EncodeDate(2024, 3, 1)), 2, D(EncodeDate(2024, 3, 5))}});
  }
  std::unique_ptr<TDadosFerias> Montar() {
    container_ferias::TSomasRecibos somas;
    c.curReciboFerias->First();
    return container_ferias::MontarRecibo(c, *c.curReciboFerias, c.FDataInicial, c.FDataFinal, somas, false);
  }
  const pl::TDateTime perAquis = EncodeDate(2023, 1, 2);
  TCalculoContainer c;
};

TEST_F(FeriasContainerRecibo, DiasADesconsiderarAdiamOFimEDescontamDoMes) {
  c.curReciboFerias = Recibos({Recibo(perAquis, EncodeDate(2024, 3, 1), 1, 10, EncodeDate(2024, 3, 12),
                                      EncodeDate(2024, 2, 28))});
  const auto datas = c.PegarDatasDesconsiderar(perAquis, EncodeDate(2024, 3, 1), 1);
  ASSERT_EQ(datas.size(), 2u);
  EXPECT_DOUBLE_EQ(datas[0], EncodeDate(2024, 3, 3));  // in date order
  EXPECT_FALSE(c.ClonecurReciboFeriasDiasDescon->IsRanged());

  const auto r = Montar();
  EXPECT_DOUBLE_EQ(r->DataFinalFerias, EncodeDate(2024, 3, 12));  // 10 days from 01/03 plus 2
  EXPECT_DOUBLE_EQ(r->DiasMesFerias, 10);                          // 12 days less the 2 disregarded
  EXPECT_DOUBLE_EQ(c.FDiasFeriasMes, 10);
}

TEST_F(FeriasContainerRecibo, SemDiasADesconsiderarOFimEOProprio) {
  c.curReciboFeriasDiasDescon->EmptyDataSet();
  c.curReciboFerias = Recibos({Recibo(perAquis, EncodeDate(2024, 3, 20), 1, 30, EncodeDate(2024, 4, 18),
                                      EncodeDate(2024, 3, 18))});
  const auto r = Montar();
  EXPECT_DOUBLE_EQ(r->DataFinalFerias, EncodeDate(2024, 4, 18));
  EXPECT_DOUBLE_EQ(r->DiasMesFerias, 12);
}

TEST_F(FeriasContainerRecibo, ReciboParceladoSemPercentualComecaNoMesDoPagamento) {
  c.curReciboFerias = Recibos({Recibo(perAquis, EncodeDate(2024, 1, 10), 2, 5, EncodeDate(2024, 1, 14),
                                      EncodeDate(2024, 3, 15), 1, 0)});
  const auto r = Montar();
  EXPECT_DOUBLE_EQ(r->DataInicialFerias, EncodeDate(2024, 3, 1));
  EXPECT_DOUBLE_EQ(r->DataAbono, EncodeDate(2024, 3, 1));
  EXPECT_DOUBLE_EQ(r->DataFinalFerias, EncodeDate(2024, 3, 5));
}

// The vacation days of the month are those of the vacation period: after
// the bonus days when they come first, before them when they come last.
TEST_F(FeriasContainerRecibo, DiasDoMesContamOPeriodoDeFeriasComOAbonoAntesOuDepois) {
  struct TCaso {
    const char* nome;
    pl::TDateTime inicio, abono;
    double diasAbono, diasFerias;
    std::vector<pl::TDateTime> desconsiderar;  // keyed by the vacation period start
    pl::TDateTime inicioPeriodo, fimPeriodo;
    double diasMes, diasAbonoMes;
  };
  const auto d = [](int mes, int dia) { return EncodeDate(2024, mes, dia); };
  const TCaso casos[] = {
      {"abono antes", d(3, 1), d(3, 1), 10, 20, {}, d(3, 11), d(3, 30), 20, 10},
      {"abono depois", d(3, 1), d(3, 21), 10, 20, {}, d(3, 1), d(3, 20), 20, 10},
      {"abono antes, férias passam o mês", d(3, 12), d(3, 12), 10, 20, {}, d(3, 22), d(4, 10), 10, 10},
      {"abono antes, 2 dias desconsiderados", d(3, 1), d(3, 1), 10, 20, {d(3, 12), d(3, 13)}, d(3, 11), d(4, 1), 19,
       10},
      {"sem abono", d(3, 20), 0, 0, 30, {}, d(3, 20), d(4, 18), 12, 0},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.nome);
    auto linha = Recibo(perAquis, k.inicio, 1, k.diasFerias, k.fimPeriodo, d(2, 28));
    linha[7] = k.diasAbono;
    linha[8] = k.abono > 0 ? D(k.abono) : Variant();
    c.curReciboFerias = Recibos({linha});
    c.curReciboFeriasDiasDescon->EmptyDataSet();
    c.ClonecurReciboFeriasDiasDescon.reset();
    for (pl::TDateTime x : k.desconsiderar)
      c.curReciboFeriasDiasDescon->AppendRecord({1, 7, D(perAquis), D(k.inicioPeriodo), 1, D(x)});
    c.FDiasFeriasMes = c.FDiasAbonoMes = 0;
    const auto r = Montar();
    EXPECT_DOUBLE_EQ(r->DataFerias, k.inicioPeriodo);
    EXPECT_DOUBLE_EQ(r->DataFinalPeriodoFerias, k.fimPeriodo);
    EXPECT_DOUBLE_EQ(r->DiasMesFerias, k.diasMes);
    EXPECT_DOUBLE_EQ(r->DiasMesAbono, k.diasAbonoMes);
    EXPECT_DOUBLE_EQ(c.FDiasFeriasMes, k.diasMes);
  }
}

TEST(FeriasContainer, DireitoFeriasPelasFaltas) {
  TCalculoContainer c;
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 7;
  c.FcurDireitoFerias = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"MaxDiasDireito"}, {"AvoDiasFerias", pl::ftFloat},
                                {"DiasDireitoSemFalta"}, {"DiasDireitoComFalta"}, {"DiasFaltas"}},
                               {{1, 7, 30, 2.5, 30, 30, 5}, {1, 7, 30, 2.0, 30, 24, 14}, {1, 7, 30, 1.5, 30, 18, 23}},
                               "CODIGOEMPRESA;CODIGOFUNCCONTR;DiasFaltas");
  struct TCaso {
    int faltas, direito;
  };
  for (const TCaso& caso : {TCaso{0, 30}, TCaso{6, 24}, TCaso{14, 24}, TCaso{20, 18}, TCaso{40, 0}})
    EXPECT_EQ(c.DiasDireitoFerias(caso.faltas).DiasDireito, caso.direito) << caso.faltas;
}

// The days a receipt spans in its own calculation: the vacation and its sold
// days (CLT art. 143) right before or after it, whatever end date the
// receipt records; sold days that cannot be placed refuse the receipt.
TEST(FeriasContainer, JanelaDoReciboCobreOsDiasVendidos) {
  const pl::TDateTime d1 = EncodeDate(2025, 7, 1), d10 = EncodeDate(2025, 7, 10), d11 = EncodeDate(2025, 7, 11),
                      d20 = EncodeDate(2025, 7, 20), d21 = EncodeDate(2025, 7, 21), d30 = EncodeDate(2025, 7, 30);
  struct TCaso {
    const char* nome;
    pl::TDateTime inicio, fim;
    double diasAbono;
    pl::TDateTime dataAbono;
    pl::TDateTime janelaInicio, janelaFim;  // 0: refused
  };
  const TCaso casos[] = {
      {"sem abono", d1, d20, 0, 0, d1, d20},
      {"vendidos depois, até o último vendido", d1, d30, 10, d21, d1, d30},
      {"vendidos depois, até o último dia das férias", d1, d20, 10, d21, d1, d30},
      {"vendidos antes, o recibo a partir deles", d1, d30, 10, d1, d1, d30},
      {"vendidos antes do início das férias", d11, d30, 10, d1, d1, d30},
      // 10.5 days are 11 days of the walk.
      {"dez dias e meio depois das férias", d1, d20, 10.5, d21, d1, EncodeDate(2025, 7, 31)},
      {"sem data", d1, d30, 10, 0, 0, 0},
      {"no meio das férias", d1, d30, 10, d10, 0, 0},
      {"longe das férias", d1, d20, 10, EncodeDate(2025, 7, 25), 0, 0},
      {"vendidos antes, o recibo só com eles", d1, d10, 10, d1, 0, 0},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.nome);
    if (k.janelaInicio == 0) {
      EXPECT_THROW(container_ferias::JanelaReciboFerias(k.inicio, k.fim, k.diasAbono, k.dataAbono), pl::Exception);
      continue;
    }
    const container_ferias::TJanelaRecibo j = container_ferias::JanelaReciboFerias(k.inicio, k.fim, k.diasAbono,
                                                                                   k.dataAbono);
    EXPECT_DOUBLE_EQ(j.Inicio, k.janelaInicio);
    EXPECT_DOUBLE_EQ(j.Fim, k.janelaFim);
  }
}

}  // namespace
