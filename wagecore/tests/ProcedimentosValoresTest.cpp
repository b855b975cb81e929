// Procedures 002, 004, 019, 021 (hour and base values), 012 and 013 (salary
// advance and its discount) and 022 (stability on termination) through the
// procedure harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using ProcedimentosValores = teste::TesteProcedimentos;

constexpr int kEvento = 200;
constexpr int kTipoValor = 1;       // money base
constexpr int kTipoAvos = 11;       // twelfths base
constexpr int kTipoValorHora = 16;  // hour value
constexpr int kTipoFixo = 41;       // fixed quantity
constexpr int kTipoReferencia = 51; // reference quantity

pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// ---- 002 ------------------------------------------------------------------------

struct TCaso002 {
  const char* Nome;
  double Referencia;  // launched; 0: none
  double Fixo;
  double ValorCalculo, ValorHora;
  double RefEsperada, Valor, Base;
};
using Procedimento002Casos = teste::TesteProcedimentosCasos<TCaso002>;

TEST_P(Procedimento002Casos, HoraComPercentual) {
  const TCaso002& k = GetParam();
  THarnessProcedimento h;
  h.Evento(kEvento, "01.01.04.01", 2).ValorCalculo = k.ValorCalculo;
  if (k.Referencia != 0) h.Lancamentos({{kEvento, k.Referencia, 0}});
  h.Total(kEvento, kTipoFixo, k.Fixo);
  h.Total(kEvento, kTipoValorHora, k.ValorHora);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, k.RefEsperada) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento002Casos,
    ::testing::Values(TCaso002{"lançada 120 min a 50%", 120, 0, 50, 20, 120, 60, 30},
                      TCaso002{"sem lançamento usa o fixo", 0, 90, 100, 20, 90, 60, 40},
                      TCaso002{"sem horas: base zerada", 0, 0, 50, 20, 0, 0, 0}));

TEST_F(ProcedimentosValores, Proced002Memoria) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kEvento, "01.01.04.01", 2).ValorCalculo = 50;
  h.Lancamentos({{kEvento, 120, 0}});
  h.Total(kEvento, kTipoValorHora, 20);
  const auto r = h.Executar(kEvento);
  EXPECT_NE(r.Memoria.find("Fórmula: (Bs Calc Vlrs Hora * (1 + (Valor Cálculo / 100)))"), std::string::npos)
      << r.Memoria;
  EXPECT_NE(r.Memoria.find("Cálculo: (20) * (1 + (50 / 100)) = 30"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Cálculo: (120 * ((20 * (1 + (50 / 100))) / 60) = 60"), std::string::npos) << r.Memoria;
}

// ---- 004 ------------------------------------------------------------------------

TEST_F(ProcedimentosValores, ProLaboreHorasEDias) {
  {
    THarnessProcedimento h;
    h.Evento(kEvento, "01.01.06.01", 4);
    h.Situacao(1, 13200);
    h.Total(kEvento, kTipoValorHora, 10);
    const auto r = h.Executar(kEvento);
    EXPECT_DOUBLE_EQ(r.Referencia, 13200);
    EXPECT_DOUBLE_EQ(r.Valor, 2200);
  }
  {
    THarnessProcedimento h;
    h.Evento(kEvento, "01.01.06.01", 4);
    h.CfgEmpresa({{8, 2}});
    h.c.FCargaDiaria = 440;
    h.Situacao(1, 13200);
    h.Total(kEvento, kTipoValorHora, 10);
    const auto r = h.Executar(kEvento);
    EXPECT_DOUBLE_EQ(r.Referencia, 30);
    EXPECT_DOUBLE_EQ(r.Base, 13200);
    EXPECT_DOUBLE_EQ(r.Valor, 2200);
  }
  {
    // Another structure without launched values is not calculated.
    THarnessProcedimento h;
    h.Evento(kEvento, "01.01.06.02", 4);
    h.Situacao(1, 13200);
    h.Total(kEvento, kTipoValorHora, 10);
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 0);
  }
}

// ---- 019 ------------------------------------------------------------------------

TEST_F(ProcedimentosValores, Proced019TaxaHoraDoValorLancado) {
  THarnessProcedimento h;
  h.Evento(kEvento, "01.01.07.02", 19);
  h.Lancamentos({{kEvento, 0, 3000}});
  h.c.FHorasNormais = std::make_unique<TDadosSituacao>(tntsTrabalhando, 13200, 0);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 13200);
  EXPECT_NEAR(r.Base, 3000.0 / 220, 1e-9);
  EXPECT_DOUBLE_EQ(r.Valor, 3000);
}

TEST_F(ProcedimentosValores, Proced019MesDe31DiasSomaUmDia) {
  // Monthly employee, schedule by the month: 31 × 440 = 13 640 > 13 200.
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 3, 1));
  h.Evento(kEvento, "01.01.07.01", 19);
  h.Lancamentos({{kEvento, 0, 3000}});
  h.CfgEmpresa({{5, 2}});
  h.Salario({{2, 1}});
  h.c.FCargaDiaria = 440;
  h.CargaMensal(13200);
  h.c.FHorasNormais = std::make_unique<TDadosSituacao>(tntsTrabalhando, 13000, 0);
  h.Situacao(103, 200);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 13000 + 200 + 440);
}

// ---- 021 ------------------------------------------------------------------------

struct TCaso021 {
  const char* Nome;
  int Mes, Dia;  // projected end in 2024 (termination on that day, no notice)
  bool Flag;
  int TipoCalc;
  double Valor;
};
using Procedimento021Casos = teste::TesteProcedimentosCasos<TCaso021>;

TEST_P(Procedimento021Casos, JanelaAntesDaDataBase) {
  const TCaso021& k = GetParam();
  THarnessProcedimento h(k.TipoCalc, pl::EncodeDate(2024, 4, 1));
  h.Evento(kEvento, "05.05.01.01", 21, 2);
  h.Funcionario({{4, D(2020, 1, 10)}});
  h.Rescisao({{8, D(2024, k.Mes, k.Dia)}, {4, 0}, {19, k.Flag}});
  h.Sindicato({{21, 5}, {106, 30}});
  h.Total(kEvento, kTipoValor, 1500);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, k.Valor) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento021Casos,
                         ::testing::Values(TCaso021{"10 de abril", 4, 10, true, tncfRescisao, 1500},
                                           TCaso021{"30 de abril", 4, 30, true, tncfRescisao, 1500},
                                           TCaso021{"1º de maio", 5, 1, true, tncfRescisao, 0},
                                           TCaso021{"antes da janela", 3, 31, true, tncfRescisao, 0},
                                           TCaso021{"sem a marca", 4, 10, false, tncfRescisao, 0},
                                           TCaso021{"mensal", 4, 10, true, tncfNormal, 0}));

TEST_F(ProcedimentosValores, Proced021SindicatoSemMesBaseNaoPaga) {
  THarnessProcedimento h(tncfRescisao, pl::EncodeDate(2024, 4, 1));
  h.Evento(kEvento, "05.05.01.01", 21, 2);
  h.Funcionario({{4, D(2020, 1, 10)}});
  h.Rescisao({{8, D(2024, 4, 10)}, {19, true}});
  h.Sindicato({{21, 0}, {106, 30}});
  h.Total(kEvento, kTipoValor, 1500);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 0);
}

// ---- 012 ------------------------------------------------------------------------

TEST_F(ProcedimentosValores, Proced012PercentualDoSalario) {
  for (double perc : {40.0, 0.0}) {
    THarnessProcedimento h(tncfAdiantSal);
    h.Evento(kEvento, "01.02.01.01", 12, 3);
    h.Funcionario({{16, perc}});
    h.Total(kEvento, kTipoValor, 2500);
    const auto r = h.Executar(kEvento);
    EXPECT_DOUBLE_EQ(r.Valor, perc * 25) << perc;
    EXPECT_EQ(r.Gravar, perc > 0) << perc;
    EXPECT_EQ(r.Acumular, perc > 0) << perc;
  }
}

TEST_F(ProcedimentosValores, Proced012ParteDosVales) {
  for (int tipo : {int(tncfAdiantSal), int(tncfNormal)}) {
    THarnessProcedimento h(tipo);
    h.Evento(kEvento, "01.02.05.01", 12, 2);
    h.Funcionario({{16, 50.0}});
    h.Vales({{{7, 400.0}, {15, D(2024, 2, 10)}, {22, 1}},
             {{7, 600.0}, {15, D(2024, 3, 1)}, {22, 1}},
             {{7, 900.0}, {15, D(2024, 4, 5)}, {22, 1}}});
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, tipo == tncfAdiantSal ? 300 : 0) << tipo;
  }
}

// ---- 013 ------------------------------------------------------------------------

struct TCaso013 {
  const char* Nome;
  const char* Estrut;
  int TipoCalc;
  double Valor;
};
using Procedimento013Casos = teste::TesteProcedimentosCasos<TCaso013>;

TEST_P(Procedimento013Casos, DescontoDoAdiantamento) {
  const TCaso013& k = GetParam();
  THarnessProcedimento h(k.TipoCalc);
  h.Evento(kEvento, k.Estrut, 13, 2);
  const pl::TDateTime mar = pl::EncodeDate(2024, 3, 1), fev = pl::EncodeDate(2024, 2, 1);
  h.CalculosAnteriores({{"01.02.01.01", 310, mar, 2, 1000, tncfAdiantSal},
                        {"01.02.01.01", 310, fev, 1, 700, tncfAdiantSal},   // other month
                        {"01.02.01.01", 310, mar, 3, 250, tncfNormal},      // not an advance
                        {"01.02.05.01", 312, mar, 2, 300, tncfAdiantSal},
                        {"01.02.05.01", 312, mar, 4, 320, tncfAdiantSal},
                        {"98.03.01.01", 320, mar, 2, 15, tncfAdiantSal}});
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, k.Valor) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento013Casos,
                         ::testing::Values(TCaso013{"bruto", "01.02.02.01", tncfNormal, 1000},
                                           TCaso013{"líquido", "01.02.03.01", tncfNormal, 985},
                                           TCaso013{"IRRF", "01.02.04.01", tncfNormal, 15},
                                           TCaso013{"vales no mensal: o último", "01.02.06.01", tncfNormal, 320},
                                           TCaso013{"vales no 13º", "01.02.06.01", tncfDecTerSal, 0},
                                           TCaso013{"outra estrutura", "01.02.09.01", tncfNormal, 0}));

TEST_F(ProcedimentosValores, Proced013MemoriaDoPeriodo) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kEvento, "01.02.02.01", 13, 2);
  h.CalculosAnteriores({{"01.02.01.01", 310, pl::EncodeDate(2024, 3, 1), 2, 1000, tncfAdiantSal}});
  const auto r = h.Executar(kEvento);
  EXPECT_NE(r.Memoria.find("Per Calc: 2, Compet: 01/03/2024 = 1000"), std::string::npos) << r.Memoria;
}

// ---- 022 ------------------------------------------------------------------------

TEST_F(ProcedimentosValores, Proced022AvosDaEstabilidade) {
  struct {
    int Dias;
    const char* PorDias;
    double Avos;
  } casos[] = {{14, "0", 0}, {15, "0", 1}, {44, "0", 1}, {45, "0", 2}, {74, "0", 2}, {44, "1", 44}};
  for (const auto& k : casos) {
    THarnessProcedimento h(tncfRescisao);
    h.Evento(kEvento, "05.07.02.01", 22, 2);
    h.Rescisao({{6, k.Dias}});
    h.TipoContrato({{12, std::string(k.PorDias)}});
    h.Total(kEvento, kTipoValor, 2400);
    const auto r = h.Executar(kEvento);
    EXPECT_DOUBLE_EQ(r.Referencia, k.Avos) << k.Dias << " " << k.PorDias;
    const double divisor = std::string(k.PorDias) == "1" ? 365 : 12;
    EXPECT_DOUBLE_EQ(r.Valor, pl::RoundValor(2400 / divisor * k.Avos, 2)) << k.Dias;
  }
}

TEST_F(ProcedimentosValores, Proced022FeriasDaEstabilidade) {
  THarnessProcedimento h(tncfRescisao);
  h.Evento(kEvento, "05.07.03.01", 22, 2);
  h.Rescisao({{6, 45}});
  h.CargaMensal(13200);
  h.Total(kEvento, kTipoValorHora, 10);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 2200);
  EXPECT_DOUBLE_EQ(r.Valor, 366.67);
}

struct TCaso022 {
  const char* Nome;
  std::vector<TValores> Acordos;  // adhesion kind (4), reduction (8)
  int Motivo;                     // the stability's change kind
  int FimEstabilidade;            // day of May 2024 (termination 10 April)
  double Fator;
};
using Procedimento022Casos = teste::TesteProcedimentosCasos<TCaso022>;

TEST_P(Procedimento022Casos, FatorDoAcordo) {
  const TCaso022& k = GetParam();
  THarnessProcedimento h(tncfRescisao, pl::EncodeDate(2024, 4, 1));
  h.Evento(kEvento, "05.07.01.01", 22, 1);
  h.Rescisao({{8, D(2024, 4, 10)}});
  h.Situacao(82, 1200);
  h.Total(kEvento, kTipoValorHora, 10);
  h.Estabilidades({{{3, D(k.FimEstabilidade > 0 ? 2024 : 2024, k.FimEstabilidade > 0 ? 5 : 4,
                         k.FimEstabilidade > 0 ? k.FimEstabilidade : 1)},
                    {9, k.Motivo}}});
  h.Acordos(k.Acordos);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 1200) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, 200 * k.Fator) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento022Casos,
    ::testing::Values(
        TCaso022{"redução de 30%", {{{4, 1}, {8, 30.0}}}, 5, 31, 0.5},
        TCaso022{"redução de 50%", {{{4, 1}, {8, 50.0}}}, 5, 31, 0.75},
        TCaso022{"redução de 70%", {{{4, 1}, {8, 70.0}}}, 5, 31, 1},
        TCaso022{"redução de 20%", {{{4, 1}, {8, 20.0}}}, 5, 31, 0},
        TCaso022{"suspensão", {{{4, 2}, {8, 20.0}}}, 5, 31, 1},
        TCaso022{"motivo que não é acordo", {{{4, 1}, {8, 30.0}}}, 1, 31, 1},
        TCaso022{"estabilidade já terminada", {{{4, 1}, {8, 30.0}}}, 5, 0, 1},
        TCaso022{"dois acordos iguais", {{{2, D(2020, 4, 1)}, {4, 1}, {8, 30.0}}, {{2, D(2020, 6, 1)}, {4, 1}, {8, 30.0}}},
                 5, 31, 0.5}));

TEST_F(ProcedimentosValores, Proced022AcordosDiferentesAvisamEPagamInteiro) {
  THarnessProcedimento h(tncfRescisao, pl::EncodeDate(2024, 4, 1));
  h.Evento(kEvento, "05.07.01.01", 22, 1);
  h.Rescisao({{8, D(2024, 4, 10)}});
  h.Situacao(82, 1200);
  h.Total(kEvento, kTipoValorHora, 10);
  h.Estabilidades({{{3, D(2024, 5, 31)}, {9, 5}}});
  h.Acordos({{{2, D(2020, 4, 1)}, {4, 1}, {8, 30.0}}, {{2, D(2020, 6, 1)}, {4, 1}, {8, 50.0}}});
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 200);
  const std::string titulo = std::string(27, ' ') + "ATENÇÃO!  \r\n" +
                             "Funcionário com Estabilidades diferentes de Redução/Suspensão de  Jornada MP 936/2020! \r\n" +
                             "Verificar cálculo da estabilidade e efetuar ajuste no movimento variável caso necessário.\r\n";
  ASSERT_FALSE(h.Avisos().Grupos().empty());
  EXPECT_EQ(h.Avisos().Grupos().back().Titulo, titulo);
  EXPECT_EQ(h.Avisos().Grupos().back().Tipo, pl::ntMsgConfirmacao);
}

TEST_F(ProcedimentosValores, Proced022ReferenciaAltaNaoGravaBaseNemReferencia) {
  THarnessProcedimento h(tncfRescisao);
  h.Evento(kEvento, "05.07.01.01", 22, 1);
  h.Situacao(82, 60000);
  h.Total(kEvento, kTipoValorHora, 10);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 10000);
  EXPECT_DOUBLE_EQ(r.Referencia, 0);
  EXPECT_DOUBLE_EQ(r.Base, 0);
}

TEST_F(ProcedimentosValores, Proced022OutraEstruturaNaoCalcula) {
  THarnessProcedimento h(tncfRescisao);
  h.Evento(kEvento, "05.07.04.01", 22, 1);
  h.Situacao(82, 600);
  h.Total(kEvento, kTipoValorHora, 10);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 0);
}

}  // namespace
