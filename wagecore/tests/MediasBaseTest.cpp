// Averages base: union exception alternatives, closing, caching and marking
// of averages, the 13th-salary divisor and the sticky termination flag.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/MediasApoio.h"

using namespace teste_medias;

namespace {

// Months, greatest count and divisor are equal in every alternative, so each average is a plain
// mean of its months.
TExcecao TresAlternativas(int forma) { return {forma, 0, {{3, 3, 3}, {6, 6, 6}, {12, 12, 12}}}; }

// 3 months average 100, 6 months average 150, 12 months average 120.
void MontantesTresAlternativas(TMediaTeste& p) {
  p.Montantes[3] = {100, 100, 100};
  p.Montantes[6] = {150, 150, 150, 150, 150, 150};
  p.Montantes[12] = std::vector<double>(12, 120);
}

}  // namespace

TEST(MediasBase, FormaUmFechaTodasAsAlternativasEUsaAMaior) {
  // The sign reaches the total but not the choice: with -1 the six-month average still wins and
  // the total becomes -150.
  for (std::int8_t sinal : {std::int8_t(1), std::int8_t(-1)}) {
    TCenarioMedia s;
    s.Excecao(TresAlternativas(1));
    MontantesTresAlternativas(s.proc);
    s.Linha(sinal);
    ASSERT_EQ(s.c.FMediaAcumulada.size(), 3u);
    // All three alternatives are closed and cached, but just the greatest is marked as used: 150
    // against 100 and 120.
    EXPECT_FALSE(s.Cache(3)->FUtilizadoNoCalculo);
    EXPECT_TRUE(s.Cache(6)->FUtilizadoNoCalculo);
    EXPECT_FALSE(s.Cache(12)->FUtilizadoNoCalculo);
    EXPECT_DOUBLE_EQ(s.Cache(12)->FValorMedia, 120);
    EXPECT_EQ(s.Cache(12)->FVetMedia->Count(), 12);
    EXPECT_DOUBLE_EQ(s.TotalTipo(), 150.0 * sinal);
    // The procedure ends with the winner's settings, not those of the twelve-month alternative.
    EXPECT_EQ(s.proc.Divisor(), 6);
    EXPECT_EQ(s.proc.MesesMedia(), 6);
    EXPECT_EQ(s.proc.Maior(), 6);
  }
}

TEST(MediasBase, FormaDoisUsaAAlternativaEscolhidaPelaExecucao) {
  TCenarioMedia s;
  s.Excecao(TresAlternativas(2));
  // The value names the alternative by its months, not by its position. The total is therefore
  // 120, although six months would give 150, and the other alternatives are not even cached.
  s.c.FIndiceMediaPorEvento[100] = 12;
  MontantesTresAlternativas(s.proc);
  s.Linha();
  ASSERT_EQ(s.c.FMediaAcumulada.size(), 1u);
  ASSERT_NE(s.Cache(12), nullptr);
  EXPECT_TRUE(s.Cache(12)->FUtilizadoNoCalculo);
  EXPECT_DOUBLE_EQ(s.TotalTipo(), 120);
}

TEST(MediasBase, PassagemDaMaiorMediaConstroiUmaAlternativaPorChamada) {
  TCenarioMedia s;
  s.Excecao(TresAlternativas(1));
  MontantesTresAlternativas(s.proc);
  s.proc.RangeSindicato(100);  // the pass positions the cursors itself
  // With this flag a call builds just the alternative under the cursor; the same calls without it
  // close all three, as in the first test. The detail cursor is ordered by months, so Last() lands
  // on the twelve-month row.
  s.c.FCalculandoMaiorMedia = true;
  s.c.FcurSindExcecaoMediaDet->Last();
  s.proc.CarregarDadosMedia();
  s.proc.CarregarVetor(100, 200, 61, 1);
  ASSERT_EQ(s.c.FMediaAcumulada.size(), 1u);
  EXPECT_TRUE(s.Cache(12)->FUtilizadoNoCalculo);
}

TEST(MediasBase, MediasNegativasComFormaUmNadaSomam) {
  TCenarioMedia s;
  s.Excecao({1, 0, {{3, 3, 3}, {6, 6, 6}}});
  // Key 0 serves both alternatives, so each averages -30. They are cached all the same, but a
  // negative average is neither marked as used nor added to the total.
  s.proc.Montantes[0] = {-30, -30, -30};
  s.Linha();
  EXPECT_EQ(s.c.FMediaAcumulada.size(), 2u);
  EXPECT_DOUBLE_EQ(s.TotalTipo(), 0);
  for (const auto& [k, m] : s.c.FMediaAcumulada) EXPECT_FALSE(m->FUtilizadoNoCalculo);
}

TEST(MediasBase, SemExcecaoUsaAConfiguracaoDoSindicato) {
  // Without an exception the union row supplies everything: columns 6 and 8 the months and the
  // greatest count, 18 the currency and 19 the conversion day.
  TCenarioMedia s(25, "01.01.01.01", {{6, 4}, {8, 4}, {18, 3}, {19, 2}});
  s.proc.Montantes[0] = {10, 20, 30, 40};
  s.Linha();
  EXPECT_EQ(s.proc.FormaCalculo(), 1);
  EXPECT_EQ(s.proc.CodigoMoeda(), 3);
  EXPECT_EQ(s.proc.DiaConversao(), 2);
  ASSERT_NE(s.Cache(4), nullptr);
  EXPECT_TRUE(s.Cache(4)->FUtilizadoNoCalculo);
  // (10 + 20 + 30 + 40) / 4 = 25.
  EXPECT_DOUBLE_EQ(s.TotalTipo(), 25);
  EXPECT_EQ(s.Cache(4)->FCompetInicial, pl::EncodeDate(2023, 11, 1));
  EXPECT_EQ(s.Cache(4)->FDataInicial, s.c.FCompet);
}

TEST(MediasBase, ReciboDeFeriasSomaNoTotalDoPeriodoAquisitivo) {
  TCenarioMedia s(25, "03.01.01.01", {{6, 3}, {8, 3}});
  s.proc.Montantes[0] = {90, 90, 90};
  // The procedure is given the addresses of these receipts, so they must stay alive while the rows
  // run.
  TDadosFerias r1, r2;
  r1.DataInicialPerAquis = pl::EncodeDate(2022, 4, 1);
  r2.DataInicialPerAquis = pl::EncodeDate(2023, 4, 1);
  s.proc.FDadosFerias = &r1;
  s.Linha();
  s.proc.Montantes[0] = {30, 30, 30};
  s.proc.FDadosFerias = &r2;
  s.Linha();
  // Both receipts average three months of the same events; the start of the acquisition period in
  // the cache key keeps them apart.
  EXPECT_EQ(s.c.FMediaAcumulada.size(), 2u);
  // The event's total adds the receipts, 90 + 30 = 120, while each acquisition period keeps its
  // own share.
  EXPECT_DOUBLE_EQ(s.TotalTipo(), 120);
  EXPECT_DOUBLE_EQ(s.c.EncontrarTipoPerAquis(100, 0, 61, r1.DataInicialPerAquis)->Total, 90);
  EXPECT_DOUBLE_EQ(s.c.EncontrarTipoPerAquis(100, 0, 61, r2.DataInicialPerAquis)->Total, 30);
  EXPECT_EQ(s.Cache(3, r2.DataInicialPerAquis)->FDataInicialPerAquis, r2.DataInicialPerAquis);
  // With a vacation receipt the cached start date is that of the acquisition period; without one
  // it is the current month.
  EXPECT_EQ(s.Cache(3, r2.DataInicialPerAquis)->FDataInicial, r2.DataInicialPerAquis);
}

TEST(MediasBase, MarcarMediaUtilizadaSemCacheNadaFaz) {
  TCenarioMedia s;
  // Marking an average that was never cached must neither create an entry nor touch the total.
  s.proc.MarcarMediaUtilizada(100, 200, 6, 1, 61, 0);
  EXPECT_DOUBLE_EQ(s.TotalTipo(), 0);
  EXPECT_TRUE(s.c.FMediaAcumulada.empty());
}

TEST(MediasBase, EscolheAAlternativaPelaMaiorMediaJaAcumulada) {
  // A later base row of the same events reads the cache to choose.
  TCenarioMedia s;
  s.Excecao(TresAlternativas(1));
  MontantesTresAlternativas(s.proc);
  s.Linha();
  // Replacing the exception leaves the averages cached by Linha in the container, but the new
  // cursors have no position yet, hence the RangeSindicato call before the choice.
  s.Excecao({1, 0, {{6, 6, 6}}});
  s.proc.RangeSindicato(100);
  s.proc.PegarMesMaiorMediaIndividualBase(100, 200);
  ASSERT_EQ(s.c.FcurSindExcecaoMediaDet->RecordCount(), 1);
  EXPECT_EQ(s.c.FcurSindExcecaoMediaDet->FieldByName("MESESMEDIA")->AsInteger(), 6);
}

TEST(MediasBase, MesesRepetidosNaExcecaoNomeiamSindicatoExcecaoEEvento) {
  TCenarioMedia s;
  // Both rows have six months and differ in the greatest count alone. The cache key tells
  // alternatives apart by months, so the two would collide; the procedure raises an error instead.
  s.Excecao({1, 0, {{6, 6, 6}, {6, 3, 6}}});
  s.proc.Montantes[0] = {10, 10, 10, 10, 10, 10};
  try {
    s.Linha();
    // FAIL returns from the test instead of throwing, so the handler below sees nothing but the
    // procedure's own error.
    FAIL() << "sem erro";
  } catch (const pl::Exception& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("sindicato 5"), std::string::npos) << m;
    EXPECT_NE(m.find("exceção de média 1"), std::string::npos) << m;
    EXPECT_NE(m.find("evento 100"), std::string::npos) << m;
  }
}

TEST(MediasBase, ExcecaoComConsidMediaDoisContaTodosOsMesesEntreOsMaiores) {
  TCenarioMedia s;
  s.Excecao({1, 2, {{12, 6, 12}}});
  s.proc.RangeSindicato(100);
  s.proc.CarregarDadosMedia();
  EXPECT_EQ(s.proc.GetMaior(), 12);
  // The same alternative with ConsidMedia 0 keeps its greatest count of 6. The settings must be
  // loaded again, since they were read from the replaced cursor.
  s.Excecao({1, 0, {{12, 6, 12}}});
  s.proc.RangeSindicato(100);
  s.proc.CarregarDadosMedia();
  EXPECT_EQ(s.proc.GetMaior(), 6);
}

TEST(MediasBase, DivisorDaMedia13Integral) {
  struct Caso {
    int tipoCalc;
    int divMedia13Integral;
    bool provisao;
    bool sindicatoNaConvencao;
    int divisor;
  };
  // The first case meets all the conditions for a divisor of 1: calculation type 21, union flag 0,
  // no provision and the union present in the conventions. Each later case breaks one of them and
  // gets 0.
  const Caso casos[] = {
      {21, 0, false, true, 1}, {21, 1, false, true, 0}, {21, 0, true, true, 0},
      {1, 0, false, true, 0},  {21, 0, false, false, 0},
  };
  for (const auto& k : casos) {
    TCenarioMedia s(25, "04.01.01.01", {{6, 2}, {8, 2}});
    s.c.FCodigoTipoCalc = std::uint8_t(k.tipoCalc);
    s.c.FCalculandoProvisao = k.provisao;
    // Code 9 leaves the conventions without a row for union 5, which must count as no divisor and
    // not as an error.
    s.c.FcurSindicatoConvencoes =
        Cursor({{"CODIGOSIND"}, {"NOMESIND", pl::ftString}, {"DATAINICIAL", pl::ftDate}, {"MESDATABASE"},
                {"DIVMEDIA13INTEGRAL"}},
               {{k.sindicatoNaConvencao ? 5 : 9, "Sind", D(pl::EncodeDate(2024, 1, 1)), 5, k.divMedia13Integral}},
               "CODIGOSIND");
    EXPECT_EQ(s.proc.BuscarDivisorMedia13Integral(), k.divisor) << k.tipoCalc << " " << k.provisao;
    EXPECT_EQ(s.proc.VerificaDataFinalParaMedia13(), k.divisor ? 31 : 0);
    s.proc.Montantes[0] = {50, 50};
    s.Linha();
    // The 31 days carry the cached end from 1 March to 1 April 2024, so March falls inside the
    // window; without the divisor the end stays on 1 March.
    EXPECT_EQ(s.Cache(2)->FCompetFinal, s.c.FCompet + (k.divisor ? 31 : 0));
  }
}

TEST(MediasBase, EventoPropDeRescisaoValeSoParaOFuncionarioQueOGerou) {
  TCenarioMedia s;
  s.proc.BasePack()._SetEstruturaEvento("05.19.01.01");
  // Called for its effect: reading the structure updates the flag, so each change of structure
  // needs this call. Structure 05.19 raises the flag, and 05.02 for the same employee does not
  // lower it.
  s.proc.GetEstruturaEvento();
  s.proc.BasePack()._SetEstruturaEvento("05.02.01.01");
  s.proc.GetEstruturaEvento();
  EXPECT_TRUE(s.proc.GetGerouEventoPropor());  // kept across the events of one employee
  s.c.FCodigoFuncContr = 8;                    // the run goes on to the next employee
  s.proc.GetEstruturaEvento();
  EXPECT_FALSE(s.proc.GetGerouEventoPropor());
  s.proc.BasePack()._SetEstruturaEvento("05.19.01.01");
  s.proc.GetEstruturaEvento();
  s.c.LimparMediaAcumulada();  // the same contract calculated again starts clean
  s.proc.BasePack()._SetEstruturaEvento("05.02.01.01");
  s.proc.GetEstruturaEvento();
  EXPECT_FALSE(s.proc.GetGerouEventoPropor());
}

TEST(MediasBase, PredicadosDeEstruturaERegraDeRescisao) {
  struct Caso {
    std::string estrutura;
    int tipoCalc;
    int regra91;
    bool eh13, eh13Adic, ultMes, ultMesMaior;
  };
  // Union setting 91 selects the termination rule: 1 is the last month and 3 the last month or the
  // greatest. It needs a termination calculation type, 60 or 61 here, and a fitting structure:
  // type 1 with 05.02 gets neither rule, and nor does 03.01 under type 60.
  const Caso casos[] = {
      {"04.01.01.01", 60, 1, true, false, true, false},   {"05.12.09.01", 61, 3, true, false, false, true},
      {"05.12.07.01", 60, 3, false, true, false, true},   {"05.02.01.01", 1, 1, false, false, false, false},
      {"03.01.01.01", 60, 1, false, false, false, false},
  };
  for (const auto& k : casos) {
    TCenarioMedia s(25, k.estrutura, {{91, k.regra91}});
    s.c.FCodigoTipoCalc = std::uint8_t(k.tipoCalc);
    s.proc.BasePack()._SetEstruturaEvento(k.estrutura);
    EXPECT_EQ(s.proc.EstruturaEhMedia13Salario(), k.eh13) << k.estrutura;
    EXPECT_EQ(s.proc.EstruturaEhMedia13SalarioAdicionais(), k.eh13Adic) << k.estrutura;
    EXPECT_EQ(s.proc.CalcMediaRescisaoUltMes(), k.ultMes) << k.estrutura;
    EXPECT_EQ(s.proc.CalcMediaRescisaoUltMesMaior(), k.ultMesMaior) << k.estrutura;
    EXPECT_EQ(s.proc.CalcMediaRescisaoUltMesOuMaior(), k.ultMes || k.ultMesMaior) << k.estrutura;
  }
}

TEST(MediasBase, Procedimento023CalculaAsLinhasNoturnasDepoisDaPropriaMedia) {
  TCenarioMedia s(23, "03.01.08.01", {{6, 2}, {8, 2}, {73, 1}});
  s.c.FcurEventoBase = teste_procedimento::CursorBase(
      {{100, 1, 200, 6, 23}, {100, 1, 201, 61, 23}, {100, 1, 202, 28, 23}, {100, 1, 203, 62, 23}});
  s.proc.BasePack()._SetEstruturaEvento("03.01.08.01");
  s.proc.Montantes[0] = {10, 10};
  s.proc.MontarBase(100);
  // The rows of kinds 61 and 62 come first, then the event's own average (100, 61), then the
  // remaining kinds 6 and 28. The base rows are given in mixed order so that a plain pass over the
  // cursor would fail.
  const std::vector<std::pair<int, int>> esperado = {{201, 61}, {203, 62}, {100, 61}, {200, 6}, {202, 28}};
  EXPECT_EQ(s.proc.Linhas, esperado);
}
