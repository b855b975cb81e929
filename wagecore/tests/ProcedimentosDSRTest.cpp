// Weekly paid rest (DSR) on variable pay through the procedure harness:
// procedures 003, 016 and 020 on their common base, with the launched
// values that win over the computation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "wagecore/procedures/nmoxOProcedBaseDSRComHE.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using ProcedimentosDSR = teste::TesteProcedimentos;

constexpr int kDSR = 210;
constexpr int kHoraExtra = 150;
constexpr int kOutro = 151;
constexpr int kTipoValor = 1;
constexpr int kTipoDiv6 = 95;
constexpr int kTipoBases = 31;
constexpr int kTipoValorHoraEvento = 16;

// Rest minutes of the month (container total of the DSR situations).
void Descanso(THarnessProcedimento& h, int minutos) {
  h.c.FDSRNormal = std::make_unique<TDadosSituacao>(tntsDSRNormal, minutos, 0);
}

// Sets a column of an event's row in the event cursor and its clone.
void ColunaEvento(THarnessProcedimento& h, int evento, int coluna, const pl::Variant& valor) {
  for (auto* ds : {h.c.FcurEvento.get(), h.c.FCloneCurEvento.get()}) {
    ASSERT_TRUE(ds->FindKey({pl::Variant(evento)}));
    ds->Edit();
    ds->Fields(coluna)->SetAsVariant(valor);
    ds->Post();
  }
}

// The class-type contract cursor with its weekly and DSR indexes.
void IndicesTipoAula(THarnessProcedimento& h, int tipoAula, const std::string& descricao, double semanal,
                     double dsr) {
  h.ContratoTipoAula(tipoAula, descricao);
  h.c.FcurFuncContratoProf = THarnessProcedimento::CursorPosicional(
      13, {{{2, tipoAula}, {10, descricao}, {11, semanal}, {12, dsr}}}, true);
}

// ---- 003 ---------------------------------------------------------------------------

struct TCaso003 {
  const char* Nome;
  int Refer;                          // reference kind of the rest event
  double RefHE, PercHE, ValorHE;      // the overtime event of the base (type 1)
  double RefOutro, ValorOutro;        // a second event, type 1 with sign -1 or type 95
  int TipoOutro;
  int Sinal;
  int Normal, Descanso;               // minutes (situation 1, rest total)
  double RefEsperada, ValorEsperado;
};
using Procedimento003Casos = teste::TesteProcedimentosCasos<TCaso003>;

TEST_P(Procedimento003Casos, DescansoSobreVariaveis) {
  const TCaso003& k = GetParam();
  THarnessProcedimento h;
  h.Evento(kDSR, "01.01.05.01", 3, k.Refer);
  h.Evento(kHoraExtra, "01.01.04.01", 2).ValorCalculo = k.PercHE;
  h.Evento(kOutro, "01.01.04.03", 2);
  h.Base(kDSR, kHoraExtra, kTipoValor);
  if (k.TipoOutro != 0) h.Base(kDSR, kOutro, k.TipoOutro, k.Sinal);
  h.Calculado(kHoraExtra, k.ValorHE, 0, k.RefHE);
  h.Calculado(kOutro, k.ValorOutro, 0, k.RefOutro);
  h.Situacao(tntsTrabalhando, k.Normal);
  Descanso(h, k.Descanso);
  const auto r = h.Executar(kDSR);
  EXPECT_DOUBLE_EQ(r.Referencia, k.RefEsperada) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.ValorEsperado) << k.Nome;
  if (r.Referencia != 0) { EXPECT_NEAR(r.Base, pl::RoundValor(k.ValorEsperado, 2) / (k.RefEsperada / 60), 0.01) << k.Nome; }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento003Casos,
    ::testing::Values(
        // 600 min at 50 % weigh 900; 900 / 13200 × 2400 = 163.6 → 163; 5000 / 13200 × 2400.
        TCaso003{"proporcional em minutos", 1, 600, 50, 5000, 0, 0, 0, 1, 13200, 2400, 163, 909.09},
        // A row of sign −1 lowers both totals: 780 and 4500.
        TCaso003{"linha negativa", 1, 600, 50, 5000, 120, 500, kTipoValor, -1, 13200, 2400, 141, 818.18},
        // A part divided by six pays one sixth, whatever the month's time.
        TCaso003{"seis dias", 1, 600, 50, 5000, 600, 600, kTipoDiv6, 1, 13200, 2400, 100, 100},
        TCaso003{"sem tempo normal", 1, 600, 50, 5000, 0, 0, 0, 1, 0, 2400, 0, 0}));

TEST_F(ProcedimentosDSR, Proced003EmDias) {
  // Days: normal 26 − 1 lost; rest 4 + 1 holiday − 1 lost.
  THarnessProcedimento h;
  h.Evento(kDSR, "01.01.05.01", 3, treDia);
  h.Evento(kHoraExtra, "01.01.04.01", 2);
  h.Base(kDSR, kHoraExtra, kTipoValor);
  h.Calculado(kHoraExtra, 1000, 0, 10);
  TmoxOPreCalculo& pre = *h.c.FPreCalculo;
  pre.FTotalDiaNormal = 26;
  pre.FTotalDiaNormalPerdeDSR = 1;
  pre.FTotalDiaDSR = 4;
  pre.FTotalDiaDSRFeriado = 1;
  pre.FTotalDiaDSRPerde = 1;
  h.Situacao(tntsTrabalhando, 13200);
  Descanso(h, 2400);
  const auto r = h.Executar(kDSR);
  EXPECT_DOUBLE_EQ(r.Referencia, 1);  // 10 / 25 × 4 = 1.6
  EXPECT_DOUBLE_EQ(r.Valor, 160);
  EXPECT_DOUBLE_EQ(r.Base, 160);
}

TEST_F(ProcedimentosDSR, Proced003Memoria) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kDSR, "01.01.05.01", 3);
  h.Evento(kHoraExtra, "01.01.04.01", 2).ValorCalculo = 50;
  h.Base(kDSR, kHoraExtra, kTipoValor);
  h.Calculado(kHoraExtra, 5000, 0, 600);
  h.Situacao(tntsTrabalhando, 13200);
  Descanso(h, 2400);
  const auto r = h.Executar(kDSR);
  EXPECT_NE(r.Memoria.find("Total Referência = 900"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("150 - Evento 150 = 900"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("((Bs Calc Total Referência / Total Horas Normais) * Total Horas DSR)"),
            std::string::npos)
      << r.Memoria;
  EXPECT_NE(r.Memoria.find("(5000 / 220:00 * 40:00)"), std::string::npos) << r.Memoria;
}

// ---- Launched values of a rest event ---------------------------------------------------

struct TCasoLancado {
  const char* Nome;
  double RefLancada, ValorLancado;
  double RefEsperada, ValorEsperado;
};
using DSRLancadoCasos = teste::TesteProcedimentosCasos<TCasoLancado>;

TEST_P(DSRLancadoCasos, LancadoVenceOCalculo) {
  const TCasoLancado& k = GetParam();
  THarnessProcedimento h;
  h.Evento(kDSR, "01.01.05.01", 3);
  h.Evento(kHoraExtra, "01.01.04.01", 2).ValorCalculo = 50;
  h.Base(kDSR, kHoraExtra, kTipoValor);
  h.Calculado(kHoraExtra, 5000, 0, 600);
  h.Situacao(tntsTrabalhando, 13200);
  Descanso(h, 2400);
  h.Lancamentos({{kDSR, k.RefLancada, k.ValorLancado}});
  const auto r = h.Executar(kDSR);
  EXPECT_DOUBLE_EQ(r.Referencia, k.RefEsperada) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.ValorEsperado) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, DSRLancadoCasos,
    ::testing::Values(
        // 16 hours launched: the reference stays, the value is computed.
        TCasoLancado{"referência lançada", 960, 0, 960, 909.09},
        // A launch that only names the event suppresses it.
        TCasoLancado{"lançamento zerado", 0, 0, 0, 0},
        // A launched value stays; read back as positive it takes the six-day
        // branch, whose reference (no type-95 part) is 0.
        TCasoLancado{"valor lançado", 0, 123.45, 0, 123.45}));

TEST_F(ProcedimentosDSR, LancamentoZeradoNaoCalcula) {
  THarnessProcedimento h;
  h.Evento(kDSR, "01.01.05.01", 3);
  h.Lancamentos({{kDSR, 0, 0}});
  h.Executar(kDSR);
  auto& p = dynamic_cast<TmoxOProcedBaseDSRComHE&>(h.Procedimento(3));
  EXPECT_FALSE(p.ChecarEventoLancamento(kDSR));
  EXPECT_TRUE(p.EventoLancado());
}

// ---- 003 in the teacher calculation ------------------------------------------------------

TEST_F(ProcedimentosDSR, Proced003ProfessorPorIndices) {
  THarnessProcedimento h;
  h.Evento(kDSR, "01.01.05.01", 3);
  h.Evento(kHoraExtra, "01.01.04.01", 2).ValorCalculo = 50;
  h.Base(kDSR, kHoraExtra, kTipoValor);
  IndicesTipoAula(h, 1, "Teórica", 4.5, 1);
  h.Calculado(kHoraExtra, 450, 0, 600);
  TEventoTipoAula* e = nullptr;
  h.c.EncontrarEventoTipoAula(kHoraExtra, 1, e, true);
  e->Valor = 450;
  e->Referencia = 600;
  const auto r = h.Executar(kDSR);
  // 600 at 50 % = 900 / 4.5 × 1 = 200; 450 / 4.5 = 100.
  EXPECT_DOUBLE_EQ(r.Referencia, 200);
  EXPECT_DOUBLE_EQ(r.Valor, 100);
}

TEST_F(ProcedimentosDSR, ProfessorComDissidioCalculaSobreOLancado) {
  // Per class type under a company agreement the launch is loaded first and
  // the computation replaces it; without the agreement the launch stays.
  for (int sindDissidio : {0, 5}) {
    THarnessProcedimento h;
    h.Evento(kDSR, "01.01.05.01", 3);
    h.Evento(kHoraExtra, "01.01.04.01", 2).ValorCalculo = 50;
    h.Base(kDSR, kHoraExtra, kTipoValor);
    IndicesTipoAula(h, 1, "Teórica", 4.5, 1);
    h.c.FCodigoSindDissidioEmp = sindDissidio;
    h.Calculado(kHoraExtra, 450, 0, 600);
    TEventoTipoAula* e = nullptr;
    h.c.EncontrarEventoTipoAula(kHoraExtra, 1, e, true);
    e->Valor = 450;
    e->Referencia = 600;
    h.Lancamentos({{kDSR, 0, 123.45}});
    const auto r = h.Executar(kDSR);
    EXPECT_DOUBLE_EQ(r.Valor, sindDissidio > 0 ? 100 : 123.45) << sindDissidio;
  }
}

TEST_F(ProcedimentosDSR, IndiceSemanalZeroNomeiaOTipoDeAula) {
  for (int proced : {3, 16}) {
    THarnessProcedimento h;
    h.Evento(kDSR, "01.01.04.02", proced);
    h.Evento(kHoraExtra, "01.01.04.01", 2);
    h.Base(kDSR, kHoraExtra, kTipoValor);
    IndicesTipoAula(h, 7, "Prática", 0, 1);
    h.Calculado(kHoraExtra, 450, 0, 600);
    if (proced == 16) ColunaEvento(h, kDSR, 43, 2);
    try {
      h.Executar(kDSR);
      ADD_FAILURE() << proced;
    } catch (const std::exception& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find("Código Evento: 210"), std::string::npos) << msg;
      EXPECT_NE(msg.find("Código Procedimento: " + std::to_string(proced)), std::string::npos) << msg;
      EXPECT_NE(msg.find("Índice semanal igual a zero no contrato do tipo de aula 7 - Prática"), std::string::npos)
          << msg;
    }
  }
}

// ---- 016 ---------------------------------------------------------------------------

struct TCaso016 {
  const char* Nome;
  std::string Estrutura;
  int Modo;          // class-hour mode (event column 43)
  int FormaCalculo;  // employee column 11
  bool Calculado;
  double RefEsperada, ValorEsperado, BaseEsperada;
};
using Procedimento016Casos = teste::TesteProcedimentosCasos<TCaso016>;

TEST_P(Procedimento016Casos, DescansoHorasAulaModeloAntigo) {
  const TCaso016& k = GetParam();
  THarnessProcedimento h;
  h.Evento(kDSR, k.Estrutura, 16).ValorCalculo = 4;
  h.Evento(400, "01.01.03.01", 15).ValorCalculo = 20;  // the class price
  h.Base(kDSR, 400, kTipoValorHoraEvento);
  h.c.FUtilCalcProf = true;
  h.Funcionario({{11, k.FormaCalculo}});
  h.Calculado(400, 800, 0, 1200);
  ColunaEvento(h, kDSR, 43, k.Modo);
  const auto r = h.Executar(kDSR);
  EXPECT_EQ(r.Calculado && r.Valor != 0, k.Calculado) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.RefEsperada) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.ValorEsperado) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.BaseEsperada) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento016Casos,
    ::testing::Values(
        // Parts 800 / 20 = 40 and 1200 / 20 = 60; × 4 → 240 and 160.00; 160 / 240 × 60.
        TCaso016{"modo 1", "01.01.04.02", 1, 2, true, 240, 160, 40},
        TCaso016{"modo 1 outra estrutura", "01.01.05.01", 1, 3, false, 0, 0, 0},
        TCaso016{"forma de cálculo 1", "01.01.04.02", 1, 1, false, 0, 0, 0},
        TCaso016{"modo 0 no modelo antigo", "01.01.04.02", 0, 2, false, 0, 0, 0}));

TEST_F(ProcedimentosDSR, Proced016Modo2PorTipoDeAula) {
  THarnessProcedimento h;
  h.Evento(kDSR, "01.01.04.02", 16);
  h.Evento(400, "01.01.03.01", 15);
  h.Base(kDSR, 400, kTipoValor);
  IndicesTipoAula(h, 1, "Teórica", 4.5, 1);
  h.Calculado(400, 900, 0, 1800);
  TEventoTipoAula* e = nullptr;
  h.c.EncontrarEventoTipoAula(400, 1, e, true);
  e->Valor = 900;
  e->Referencia = 1800;
  ColunaEvento(h, kDSR, 43, 2);
  const auto r = h.Executar(kDSR);
  EXPECT_DOUBLE_EQ(r.Valor, 200);       // 900 / 4.5 × 1
  EXPECT_DOUBLE_EQ(r.Referencia, 400);  // 1800 / 4.5 × 1
}

// ---- 020 ---------------------------------------------------------------------------

struct TCaso020 {
  const char* Nome;
  int Ano, Mes;
  bool EscalaMensal;
  double ValorCalculo;
  std::vector<double> Referencias;  // type-1 base events, in base order
  double Bases;                     // type 31-40 total
  int Normal, Descanso;
  double RefEsperada, ValorEsperado;
};
using Procedimento020Casos = teste::TesteProcedimentosCasos<TCaso020>;

TEST_P(Procedimento020Casos, DescansoPrimeiraReferencia) {
  const TCaso020& k = GetParam();
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(k.Ano, k.Mes, 1));
  h.Evento(kDSR, "01.01.05.02", 20).ValorCalculo = k.ValorCalculo;
  for (size_t i = 0; i < k.Referencias.size(); ++i) {
    const int ev = kHoraExtra + int(i);
    h.Evento(ev, "01.01.04.01", 2);
    h.Base(kDSR, ev, kTipoValor);
  }
  for (size_t i = 0; i < k.Referencias.size(); ++i)
    h.Calculado(kHoraExtra + int(i), i == 0 ? 1000 : 0, 0, k.Referencias[i]);
  if (k.EscalaMensal) {
    h.CfgEmpresa({{5, 2}});
    h.Salario({{2, 1}});
    h.c.FCargaDiaria = 440;
    h.CargaMensal(13200);
  }
  if (k.Bases != 0) h.Total(kDSR, kTipoBases, k.Bases);
  h.Situacao(tntsTrabalhando, k.Normal);
  Descanso(h, k.Descanso);
  const auto r = h.Executar(kDSR);
  EXPECT_DOUBLE_EQ(r.Referencia, k.RefEsperada) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.ValorEsperado) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento020Casos,
    ::testing::Values(
        // 31 × 440 = 13640 > 13200: 440 minutes more normal time.
        TCaso020{"mês de 31 dias", 2024, 3, true, 0, {600}, 0, 13200, 2400, 105, 175.95},
        // 28 × 440 = 12320 < 13200: 880 minutes less.
        TCaso020{"mês de 28 dias", 2023, 2, true, 0, {600}, 0, 13200, 2400, 116, 194.81},
        TCaso020{"sem escala mensal", 2024, 3, false, 0, {600}, 0, 13200, 2400, 109, 181.82},
        // The first positive reference of the base: 0, 0, 12 → 12.
        TCaso020{"primeira referência positiva", 2024, 3, false, 0, {0, 0, 12}, 0, 2400, 2400, 12, 1000},
        // Bases 10.00 over 2400 rest minutes add 400.00 and 2400 minutes.
        TCaso020{"bases do evento", 2024, 3, false, 0, {}, 10, 13200, 2400, 2400, 400},
        // Value 30 divides by the whole month: 13200 + 2400 minutes.
        TCaso020{"mês inteiro em minutos", 2024, 3, false, 30, {600}, 0, 13200, 2400, 92, 153.85}));

TEST_F(ProcedimentosDSR, Proced020EmDias) {
  for (double valorCalculo : {0.0, 30.0}) {
    THarnessProcedimento h;
    h.Evento(kDSR, "01.01.05.02", 20, treDia).ValorCalculo = valorCalculo;
    h.Evento(kHoraExtra, "01.01.04.01", 2);
    h.Base(kDSR, kHoraExtra, kTipoValor);
    h.Calculado(kHoraExtra, 1000, 0, 10);
    TmoxOPreCalculo& pre = *h.c.FPreCalculo;
    pre.FTotalDiaNormal = 26;
    pre.FTotalDiaNormalPerdeDSR = 1;
    pre.FTotalDiaDSR = 4;
    pre.FTotalDiaDSRFeriado = 1;  // holidays are no rest days here
    h.Total(kDSR, kTipoBases, 10);  // never added in days
    Descanso(h, 2400);
    const auto r = h.Executar(kDSR);
    if (valorCalculo == 0) {
      EXPECT_DOUBLE_EQ(r.Referencia, 1);  // 10 / 25 × 4
      EXPECT_DOUBLE_EQ(r.Valor, 160);
    } else {
      EXPECT_DOUBLE_EQ(r.Referencia, 1);  // 10 / (26 + 4) × 4
      EXPECT_DOUBLE_EQ(r.Valor, 133.33);
    }
  }
}

}  // namespace
