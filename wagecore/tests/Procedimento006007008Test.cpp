// Procedures 006, 007 and 008: the unhealthy-work, hazard and night
// additionals of the month, their twelfths in the 13th salary and the
// termination, and the night additional's own base rows and launched hours.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "wagecore/procedures/nmoxOProced008.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using Procedimentos006a008 = teste::TesteProcedimentos;

constexpr int kEvento = 600;
constexpr int kTipoValores = 1;
constexpr int kTipoAvos = 11;
constexpr int kTipoValoresHora = 16;
constexpr int kTipoBases = 31;
constexpr int kTipoReferencias = 51;

pl::Variant D(int ano, int mes, int dia) { return pl::Variant::FromDate(pl::EncodeDate(ano, mes, dia)); }

// The employee's additionals: unhealthy work and hazard percentages.
void Adicionais(THarnessProcedimento& h, double insalub, double pericul) {
  h.Funcionario({{15, true}});  // receives the 13th salary
  h.c.FcurFuncAdicional =
      THarnessProcedimento::CursorPosicional(9, {{{2, D(2020, 1, 1)}, {3, insalub}, {4, pericul}}}, true);
}

struct TCasoAdicional {
  const char* Nome;
  int Proced;
  const char* Estrut;
  int TipoCalc;
  const char* Rescisao13;
  int AuxMatern;
  double Valores, Bases, Hora, Referencias, Avos;
  double Valor, Base, Referencia;
  bool Gravar;
  double Anual;  // -1: not checked
};
using AdicionalCasos = teste::TesteProcedimentosCasos<TCasoAdicional>;

// P = 20 for both members; twelfths total 2,400 → one twelfth 40.00; the
// container's twelfths: 6 with maternity leave, 4 of maternity leave, 2 of
// the indemnified notice, 15 maternity days.
TEST_P(AdicionalCasos, SequenciaDoAdicional) {
  const TCasoAdicional& k = GetParam();
  THarnessProcedimento h(k.TipoCalc, pl::EncodeDate(2024, 3, 1));
  Adicionais(h, 20, 20);
  h.c.FRescisao13 = k.Rescisao13;
  h.c.FAuxMatern = k.AuxMatern;
  h.c.FAvos13 = 6;
  h.c.FAvos13ComLicMat = 6;
  h.c.FAvos13LicMat = 4;
  h.c.FAvos13API = 2;
  h.c.FDiasLicMat = 15;
  h.c.FDiasLicMatProrrog = 15;
  h.Situacao(tntsAvisoPrevioIndenizado, 440);  // the notice items apply
  h.Evento(kEvento, k.Estrut, k.Proced, 3);
  h.Total(kEvento, kTipoValores, k.Valores);
  h.Total(kEvento, kTipoBases, k.Bases);
  h.Total(kEvento, kTipoValoresHora, k.Hora);
  h.Total(kEvento, kTipoReferencias, k.Referencias);
  h.Total(kEvento, kTipoAvos, k.Avos);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, k.Valor, 0.005) << k.Nome;
  EXPECT_NEAR(r.Base, k.Base, 1e-9) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  if (r.Calculado) {
    EXPECT_EQ(r.Gravar, k.Gravar) << k.Nome;
  }
  if (k.Anual >= 0) {
    TDadosEvento* e = nullptr;
    ASSERT_TRUE(h.c.GetEvento(kEvento, e)) << k.Nome;
    EXPECT_NEAR(e->ValorTotalAnual, k.Anual, 0.005) << k.Nome;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, AdicionalCasos,
    ::testing::Values(
        // The month: P % of the value total; 006 keeps a base of 0, 007 takes
        // the value total as base.
        TCasoAdicional{"006 mês", 6, "01.01.11.01", tncfNormal, "", 1, 1412, 0, 0, 0, 0, 282.40, 0, 20, true, -1},
        TCasoAdicional{"007 mês", 7, "01.01.11.02", tncfNormal, "", 1, 1412, 0, 0, 0, 0, 282.40, 1412, 20, true, -1},
        // Minutes of base priced at the hour value: 13,200 × 20 × 10 / 6,000.
        TCasoAdicional{"006 base em minutos", 6, "01.01.11.01", tncfNormal, "", 1, 0, 13200, 10, 0, 0, 440, 13200,
                       20, true, -1},
        // Row b: twelfths of the 13th salary only in types 21 and 23 recorded.
        TCasoAdicional{"04.02 no 13º", 6, "04.02.11.01", tncfDecTerSal, "", 1, 500, 0, 0, 0, 2400, 340, 0, 20, true,
                       580},
        TCasoAdicional{"04.02 na folha", 6, "04.02.11.01", tncfNormal, "", 1, 500, 0, 0, 0, 2400, 340, 0, 20, false,
                       580},
        TCasoAdicional{"04.02 rescisão proporcional", 6, "04.02.11.01", tncfRescisao, "Proporc", 1, 500, 0, 0, 0, 2400,
                       100, 0, 20, true, 0},
        TCasoAdicional{"04.02 rescisão complementar", 6, "04.02.11.01", tncfRescisao, "Complem", 1, 500, 0, 0, 0,
                       2400, 340, 0, 20, false, 580},
        // Rows c: 100 + 40 / 30 × 15; 006 takes the annual from the new value,
        // 007 from the value before the row.
        TCasoAdicional{"006 04.05 licença", 6, "04.05.11.01", tncfDecTerSal, "", 1, 500, 0, 0, 0, 2400, 120, 0, 20, true,
                       2880},
        TCasoAdicional{"007 04.05 licença", 7, "04.05.11.02", tncfDecTerSal, "", 1, 500, 0, 0, 0, 2400, 120, 500, 20,
                       true, 13920},
        TCasoAdicional{"04.05 sem auxílio 1 zera", 6, "04.05.11.01", tncfDecTerSal, "", 2, 500, 0, 0, 0, 2400, 0, 0, 20,
                       false, -1},
        TCasoAdicional{"04.04 licença maternidade", 6, "04.04.11.01", tncfDecTerSal, "", 2, 500, 0, 0, 0, 2400, 260, 0,
                       20, true, 580},
        TCasoAdicional{"05.12 proporcional", 6, "05.12.11.01", tncfRescisao, "Proporc", 1, 500, 0, 0, 0, 2400, 340, 0,
                       20, true, 580},
        TCasoAdicional{"05.12 complementar zera", 6, "05.12.11.01", tncfRescisao, "Complem", 1, 500, 0, 0, 0, 2400, 0, 0,
                       20, false, -1},
        TCasoAdicional{"05.13 aviso indenizado", 7, "05.13.11.02", tncfRescisao, "Complem", 1, 500, 0, 0, 0, 2400, 180,
                       500, 20, true, 580},
        // Row k: the references priced at the hour value when there is no
        // value total; only 006 falls back to the base totals.
        TCasoAdicional{"006 05.20 pelas referências", 6, "05.20.11.01", tncfRescisao, "", 1, 0, 0, 10, 600, 0, 20, 100,
                       20, true, -1},
        TCasoAdicional{"006 05.20 pelas bases", 6, "05.20.11.01", tncfRescisao, "", 1, 0, 600, 10, 0, 0, 20, 100, 20,
                       true, -1},
        TCasoAdicional{"007 05.20 sem bases", 7, "05.20.11.02", tncfRescisao, "", 1, 0, 600, 10, 0, 0, 0, 0, 20,
                       false, -1},
        TCasoAdicional{"05.20 fora da rescisão", 6, "05.20.11.01", tncfNormal, "", 1, 500, 0, 0, 0, 0, 100, 0, 20,
                       true, -1},
        // Row m, then the notice recomputed in a termination: 500 / 60 × 6 × 20 %.
        TCasoAdicional{"05.17 na folha", 6, "05.17.11.01", tncfNormal, "", 1, 500, 0, 6, 0, 0, 0, 0, 20, false, -1},
        TCasoAdicional{"05.17 na rescisão", 6, "05.17.11.01", tncfRescisao, "", 1, 500, 0, 6, 0, 0, 10, 500, 20, true,
                       -1},
        TCasoAdicional{"fora da cadeia", 6, "99.99.11.01", tncfNormal, "", 1, 500, 0, 0, 0, 0, 0, 0, 20, false, -1}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// The 13th advance: 100.00 of the month, advance 50 %, one twelfth 40.00,
// six twelfths.
struct TCasoAdiantamento {
  const char* Nome;
  int Mes, Avos13, AuxMatern, LicMat;
  double Valor, Anual, Integral, Adto;
};
using AdiantamentoCasos = teste::TesteProcedimentosCasos<TCasoAdiantamento>;

TEST_P(AdiantamentoCasos, Adiantamento13) {
  const TCasoAdiantamento& k = GetParam();
  THarnessProcedimento h(tncfDecTerAdiant, pl::EncodeDate(2024, k.Mes, 1));
  Adicionais(h, 20, 0);
  h.Sindicato({{12, 50.0}});
  h.c.FAvos13 = k.Avos13;
  h.c.FAuxMatern = k.AuxMatern;
  h.c.FAvos13LicMat = k.LicMat;
  h.Evento(kEvento, "04.01.11.01", 6, 3);
  h.Total(kEvento, kTipoValores, 500);
  h.Total(kEvento, kTipoAvos, 2400);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, k.Valor, 0.005) << k.Nome;
  if (k.Valor == 0) return;
  TDadosEvento* e = nullptr;
  ASSERT_TRUE(h.c.GetEvento(kEvento, e));
  EXPECT_NEAR(e->ValorTotalAnual, k.Anual, 0.005) << k.Nome;
  EXPECT_NEAR(e->ValorTotal13Int, k.Integral, 0.005) << k.Nome;
  EXPECT_NEAR(e->ValorTotal13Adto, k.Adto, 0.005) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, AdiantamentoCasos,
    ::testing::Values(TCasoAdiantamento{"seis avos", 6, 6, 2, 3, 220, 680, 440, 220},
                      // Maternity aid adds the maternity twelfths: 100 + 40 × 9 × 50 %.
                      TCasoAdiantamento{"com licença maternidade", 6, 6, 1, 3, 280, 680, 560, 280},
                      TCasoAdiantamento{"dezembro", 12, 6, 2, 0, 0, 0, 0, 0},
                      TCasoAdiantamento{"sem avos", 6, 0, 2, 0, 0, 0, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// A leave-days row with no days cannot give an annual total: the
// calculation stops with the event and procedure named.
TEST_F(Procedimentos006a008, LicencaSemDiasInterrompeOCalculo) {
  for (int proced : {6, 7, 8}) {
    THarnessProcedimento h(tncfDecTerSal);
    Adicionais(h, 20, 20);
    h.Sindicato({{22, 20.0}});
    h.c.FAuxMatern = 1;
    h.c.FDiasLicMat = 0;
    const std::string sufixo = proced == 6 ? "01" : proced == 7 ? "02" : "04";
    h.Evento(kEvento, "04.05.11." + sufixo, proced, 3);
    h.Total(kEvento, kTipoValores, 500);
    h.Total(kEvento, kTipoAvos, 2400);
    try {
      h.Executar(kEvento);
      ADD_FAILURE() << proced;
    } catch (const std::exception& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("Código Evento: 600 Código Procedimento: " + std::to_string(proced)), std::string::npos) << m;
      EXPECT_NE(m.find("licença-maternidade igual a zero"), std::string::npos) << m;
    }
  }
}

// Under the class-type calculation, 006 pays only the unhealthy class types.
TEST_F(Procedimentos006a008, TipoAulaNaoInsalubreSemAdicional) {
  THarnessProcedimento h;
  Adicionais(h, 20, 0);
  h.ContratoTipoAula(1, "Insalubre");
  h.ContratoTipoAula(2, "Comum");
  h.c.FcurFuncContratoProf = THarnessProcedimento::CursorPosicional(
      16, {{{2, 1}, {10, std::string("Insalubre")}, {15, std::string("1")}},
           {{2, 2}, {10, std::string("Comum")}, {15, std::string("0")}}},
      true);
  h.Evento(kEvento, "01.01.11.01", 6, 3);
  h.TotalTipoAula(kEvento, 1, kTipoValores, 500);
  h.TotalTipoAula(kEvento, 2, kTipoValores, 700);
  h.Executar(kEvento);
  TEventoTipoAula* insalubre = h.c.GetEventoTipoAula(kEvento, 1);
  TEventoTipoAula* comum = h.c.GetEventoTipoAula(kEvento, 2);
  ASSERT_NE(insalubre, nullptr);
  EXPECT_DOUBLE_EQ(insalubre->Valor, 100);
  if (comum != nullptr) {
    EXPECT_DOUBLE_EQ(comum->Valor, 0);
    EXPECT_DOUBLE_EQ(comum->Base, 0);
  }
}

// The memory of 006: the reference from the additionals, the value by kind 2.
TEST_F(Procedimentos006a008, Memoria006) {
  THarnessProcedimento h;
  h.Memoria(true);
  Adicionais(h, 40, 0);
  h.Evento(kEvento, "01.01.11.01", 6, 3);
  h.Total(kEvento, kTipoBases, 13200);
  h.Total(kEvento, kTipoValoresHora, 10);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 880);
  EXPECT_NE(r.Memoria.find("Campo Adicionais (% Insalubridade)"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("(Bs Calc Bases * Referência * Base Calc Vlrs Hora / 100 / 60 + Base Calc Vlrs * "
                           "Referência / 100)"),
            std::string::npos)
      << r.Memoria;
}

// ---- 008 ----------------------------------------------------------------------------

// Night minutes launched for the event: paid at the hour value when the
// union pays by hour averages (column 117 = 2), else the common sequence.
struct TCasoLancado {
  const char* Nome;
  int Forma;
  double Valor, Base, Referencia;
};
using Noturno008Lancado = teste::TesteProcedimentosCasos<TCasoLancado>;

TEST_P(Noturno008Lancado, HorasLancadas) {
  const TCasoLancado& k = GetParam();
  THarnessProcedimento h;
  h.Sindicato({{22, 20.0}, {117, k.Forma}});
  h.Evento(kEvento, "01.01.11.04", 8, 1);
  h.Lancamentos({{kEvento, 600, 0}});
  h.Total(kEvento, kTipoValoresHora, 10);
  h.Total(kEvento, kTipoValores, k.Forma == 2 ? 0 : 500);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, k.Valor, 0.005) << k.Nome;
  EXPECT_NEAR(r.Base, k.Base, 1e-9) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Noturno008Lancado,
                         ::testing::Values(TCasoLancado{"por médias", 2, 20, 100, 600},
                                           TCasoLancado{"sequência comum", 1, 100, 0, 20}),
                         [](const auto& info) { return "caso" + std::to_string(info.index); });

// The memory of the launched night hours paid by hour averages.
TEST_F(Procedimentos006a008, MemoriaHorasLancadas) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Sindicato({{22, 20.0}, {117, 2}});
  h.Evento(kEvento, "01.01.11.04", 8, 1);
  h.Lancamentos({{kEvento, 600, 0}});
  h.Total(kEvento, kTipoValoresHora, 10);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 20);
  EXPECT_NE(r.Memoria.find("((Bs Calc Vlrs + (Bs Calc Vlrs Hora * Referencia / 60))"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Base Cálculo * Perc Adicional Noturno / 100"), std::string::npos) << r.Memoria;
}

// The base rows of the night additional: the base event's amounts over the
// night hours and the hour values.
struct TCasoTipo008 {
  const char* Nome;
  const char* Estrut;
  int Tipo;
  int ReferBase;  // reference kind of the base event
  double ValorBase, RefBase, ValorCalculoBase;
  bool Calculado;
  double Esperado;
};
using Tipos008 = teste::TesteProcedimentosCasos<TCasoTipo008>;

TEST_P(Tipos008, ValorDoTipo) {
  const TCasoTipo008& k = GetParam();
  THarnessProcedimento h;
  h.Sindicato({{22, 20.0}});
  h.CargaMensal(13200);
  h.Situacao(1, 10000, 3000);
  if (k.Tipo == 6) h.Situacao(2, 1200, 300);
  h.Evento(kEvento, k.Estrut, 8, 3);
  h.Evento(50, "01.01.01.01", 1, k.ReferBase);
  h.Base(kEvento, 50, k.Tipo);
  if (k.Calculado) {
    TDadosEvento& b = h.Calculado(50, k.ValorBase, 0, k.RefBase);
    b.ReferEvento = static_cast<TTipoReferEvento>(k.ReferBase);
    b.ValorCalculo = k.ValorCalculoBase;
  }
  h.Executar(kEvento);
  EXPECT_NEAR(h.TotalTipo(kEvento, k.Tipo), k.Esperado, 1e-9) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Tipos008,
    ::testing::Values(
        TCasoTipo008{"21 horas noturnas do mês", "01.01.11.04", 21, 2, 500, 0, 0, true, 10},
        TCasoTipo008{"16 evento em horas", "01.01.11.04", 16, 1, 150, 600, 0, true, 15},
        // Of a value event, over the monthly workload: 132 / 220 h.
        TCasoTipo008{"16 evento em valor", "01.01.11.04", 16, 2, 132, 0, 0, true, 0.6},
        TCasoTipo008{"52 referência acrescida", "01.01.11.04", 52, 1, 0, 600, 50, true, 900},
        TCasoTipo008{"51 referência", "01.01.11.04", 51, 1, 0, 600, 0, true, 600},
        // Vacation night hours: 1,500 / 1,500 minutes × 300 at night.
        TCasoTipo008{"6 férias", "03.01.11.04", 6, 2, 1500, 0, 0, true, 300},
        TCasoTipo008{"base não calculada", "01.01.11.04", 21, 2, 500, 0, 0, false, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// The 13th advance's night share of the base event's advance: over the
// monthly workload, times the working and rest night minutes, or every
// night minute of the month when a leave of the period keeps the monthly
// schedule.
TEST_F(Procedimentos006a008, Tipo6DoAdiantamentoPelaEscala) {
  for (bool escalaMensal : {false, true}) {
    THarnessProcedimento h(tncfDecTerAdiant, pl::EncodeDate(2024, 6, 1));
    h.Funcionario({{15, true}});
    h.Sindicato({{12, 50.0}, {22, 20.0}});
    h.CargaMensal(13200);
    h.Situacao(1, 10000, 3000);
    h.Situacao(97, 0, 600);
    h.Situacao(3, 0, 400);
    h.c.FcurAfastamento = THarnessProcedimento::CursorPosicional(
        30, {{{2, D(2024, 5, 20)}, {6, 14}, {8, pl::Variant::FromDate(0)}}}, true);
    h.c.FcurSituacao = THarnessProcedimento::CursorPosicional(
        10, {{{0, 14}, {9, std::string(escalaMensal ? "1" : "0")}}}, false, {{0, "CODIGOSIT"}});
    h.c.FcurSituacao->SetIndexFieldNames("CODIGOSIT");
    h.Evento(kEvento, "04.01.11.04", 8, 3);
    h.Evento(50, "01.01.01.01", 1, 2);
    h.Base(kEvento, 50, 6);
    h.Calculado(50, 0).ValorTotal13Adto = 1320;
    h.Executar(kEvento);
    const double noturnas = escalaMensal ? 4000 : 3600;  // the sickness night minutes too
    EXPECT_NEAR(h.TotalTipo(kEvento, 6), 0.1 * noturnas, 1e-9) << escalaMensal;
  }
}

// A type-6 row of another structure is left to the framework: no memory
// line of this procedure.
TEST_F(Procedimentos006a008, Tipo6DeOutraEstruturaFicaComOFramework) {
  THarnessProcedimento h;
  h.Sindicato({{22, 20.0}});
  h.Situacao(2, 1200, 300);
  h.Evento(kEvento, "01.01.11.04", 8, 3);
  h.Evento(50, "01.01.01.01", 1, 2);
  h.Base(kEvento, 50, 6);
  h.Calculado(50, 1500);
  h.Memoria(true);
  const auto r = h.Executar(kEvento);
  EXPECT_EQ(r.Memoria.find("(Tipo: 6 - "), std::string::npos) << r.Memoria;
}

// The advance of the 13th when the union pays the night additional by hour
// averages: nothing, and nothing of the tail.
TEST_F(Procedimentos006a008, Adiantamento13PorMediasZero) {
  THarnessProcedimento h(tncfDecTerAdiant, pl::EncodeDate(2024, 6, 1));
  h.Funcionario({{15, true}});
  h.Sindicato({{12, 50.0}, {22, 20.0}, {117, 2}});
  h.c.FAvos13 = 6;
  h.Evento(kEvento, "04.01.11.04", 8, 3);
  h.Total(kEvento, kTipoValores, 500);
  h.Total(kEvento, kTipoAvos, 2400);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 0);
}

// Leaves of the period whose situation follows the monthly schedule.
TEST_F(Procedimentos006a008, EscalaSemConsiderarAfastamento) {
  struct {
    const char* Nome;
    pl::Variant Termino;
    const char* Flag;
    bool Esperado;
  } casos[] = {{"sem término com a marca", pl::Variant::FromDate(0), "1", true},
               {"terminado antes do período", D(2024, 2, 20), "1", false},
               {"sem a marca", pl::Variant::FromDate(0), "0", false}};
  for (const auto& k : casos) {
    THarnessProcedimento h;
    h.c.FcurAfastamento = THarnessProcedimento::CursorPosicional(
        9, {{{2, D(2024, 2, 1)}, {6, 14}, {8, k.Termino}}}, true);
    h.c.FcurSituacao = THarnessProcedimento::CursorPosicional(10, {{{0, 14}, {9, std::string(k.Flag)}}}, false,
                                                              {{0, "CODIGOSIT"}});
    h.c.FcurSituacao->SetIndexFieldNames("CODIGOSIT");
    TmoxOProced008 p;
    p.SetContainer()(&h.c);
    EXPECT_EQ(p.PegarEscalaSemConsiderarAfastamento(), k.Esperado) << k.Nome;
  }
}

}  // namespace
