// Value averages paid into the events of procedures 025 and 026: base,
// reference and value by the event's structure.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/MediasValorApoio.h"

using namespace teste_medias_valor;

namespace {

// One structure with its inputs and the three results expected. Valor, Base and Referencia left
// out expect 0, which is how the table says that a structure pays nothing.
struct TCasoEvento {
  const char* Nome;
  const char* Estrutura;
  int Tipo = tncfNormal;
  double Media = 0;  // total of the value averages
  double ValorCalculo = 0;
  // Day and night minutes are added: 6000 + 600 give a reference of 6600, and 1000 / 13200 * 6600
  // = 500, halved to 250 by a calculation value of 50.
  std::vector<std::tuple<int, int, int>> Situacoes{};  // situation, day, night minutes
  // With "Proporc" structure 04.02 pays nothing in a termination and 05.12 pays the 13th salary
  // instead.
  std::string Rescisao13{};
  // Kind of maternity benefit: 2 makes 04.04 pay by twelfths, 1 makes 04.05 and 05.15 pay by days.
  // The table checks both kinds on 04.04, 04.05 and 05.15, so that the same leave is not paid by
  // two of the 13th-salary rows.
  int AuxMatern = 0;
  int DiasLicMat = 0;
  // Changes the daily share of the average: 3600 / 365 * 120 instead of 3600 / 12 / 30 * 120 =
  // 1200.
  bool Dias365 = false;
  // Minutes of the month, the divisor of the hour-based structures. A case with 0 checks that the
  // value becomes 0 while the reference keeps its 6600 minutes.
  int CargaMensal = 13200;
  pl::TDateTime Compet = M(2024, 3);
  double Valor = 0, Base = 0, Referencia = 0;
  // The two procedures differ on the same structure: for 05.20 with a calculation value of 50, 025
  // pays 500 and 026 pays 250.
  int Proced = 25;
};

using MediasValorEvento = teste::TesteProcedimentosCasos<TCasoEvento>;

TEST_P(MediasValorEvento, BaseReferenciaEValor) {
  const TCasoEvento& k = GetParam();
  // Union field 12 is the percentage of the 13th-salary advance: 1200 / 12 * 6 = 600, of which 50%
  // gives 300.
  TCenarioValor s(k.Proced, k.Estrutura, k.Tipo, k.Compet, {{12, 50}}, k.ValorCalculo);
  // Must follow the constructor, which has already set 13200.
  s.h.CargaMensal(k.CargaMensal);
  // The total of kind 71 is given directly and no base row is added, so these cases test the
  // payment alone, apart from how the months are averaged.
  s.h.Total(100, 71, k.Media);
  for (auto [sit, d, n] : k.Situacoes) s.h.Situacao(sit, d, n);
  s.h.c.FRescisao13 = k.Rescisao13;
  s.h.c.FAuxMatern = k.AuxMatern;
  s.h.c.FDiasLicMat = k.DiasLicMat;
  // The twelfths are fixed for the whole table, and the expected reference shows which of them a
  // structure uses: 6 for the advance, 2 for the maternity row, 1 for the indemnified notice,
  // where 1200 / 12 * 1 = 100.
  s.h.c.FAvos13 = 6;
  s.h.c.FAvos13ComLicMat = 6;
  s.h.c.FAvos13LicMat = 2;
  s.h.c.FAvos13API = 1;
  s.h.c.FAvos13APP = 2;
  s.h.c.FAvosFeriasAPP = 2;  // the vacation twelfths of the proportional notice
  s.h.Rescisao({{35, 1}, {36, std::string("1")}});
  if (k.Dias365) s.h.TipoContrato({{12, std::string("1")}});
  const auto r = s.Rodar();
  // Half a cent of tolerance admits a value rounded to two decimals: 3600 / 365 * 120 is
  // 1183.5616, paid as 1183.56.
  EXPECT_NEAR(r.Valor, k.Valor, 0.005) << k.Nome;
  EXPECT_NEAR(r.Base, k.Base, 1e-6) << k.Nome;
  EXPECT_NEAR(r.Referencia, k.Referencia, 1e-6) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, MediasValorEvento,
    ::testing::Values(
        // The calculation value is a percentage; 0 means the whole.
        TCasoEvento{.Nome = "aviso indenizado pela média inteira", .Estrutura = "05.08.07.02", .Media = 1000,
                    .Valor = 1000, .Base = 1000},
        TCasoEvento{.Nome = "valor cálculo 50 reduz à metade", .Estrutura = "05.08.07.02", .Media = 1000,
                    .ValorCalculo = 50, .Valor = 500, .Base = 1000},
        TCasoEvento{.Nome = "aviso indenizado pelas horas", .Estrutura = "05.08.07.01", .Media = 1000,
                    .ValorCalculo = 50, .Situacoes = {{80, 6000, 600}}, .Valor = 250, .Base = 1000,
                    .Referencia = 6600},
        TCasoEvento{.Nome = "fim de contrato: metade das horas", .Estrutura = "05.02.07.01", .Media = 1000,
                    .Situacoes = {{83, 6600, 0}}, .Valor = 250, .Base = 1000, .Referencia = 3300},
        // Maternity days of the proportional 13th of a termination.
        TCasoEvento{.Nome = "licença-maternidade, 12 meses", .Estrutura = "05.15.07.01", .Tipo = tncfRescisao,
                    .Media = 3600, .Rescisao13 = "Proporc", .AuxMatern = 1, .DiasLicMat = 120, .Valor = 1200,
                    .Base = 3600, .Referencia = 120},
        TCasoEvento{.Nome = "licença-maternidade, 365 dias", .Estrutura = "05.15.07.01", .Tipo = tncfRescisao,
                    .Media = 3600, .Rescisao13 = "Proporc", .AuxMatern = 1, .DiasLicMat = 120, .Dias365 = true,
                    .Valor = 3600.0 / 365 * 120, .Base = 3600, .Referencia = 120},
        TCasoEvento{.Nome = "licença-maternidade paga pela empresa", .Estrutura = "05.15.07.01",
                    .Tipo = tncfRescisao, .Media = 3600, .Rescisao13 = "Proporc", .AuxMatern = 2, .DiasLicMat = 120},
        // 13th-salary advance: nothing in December.
        TCasoEvento{.Nome = "adiantamento do 13º", .Estrutura = "04.01.07.01", .Media = 1200, .Valor = 300,
                    .Base = 1200, .Referencia = 6},
        TCasoEvento{.Nome = "adiantamento do 13º em dezembro", .Estrutura = "04.01.07.01", .Media = 1200,
                    .Compet = M(2024, 12)},
        // Maternity rows of the 13th salary by the kind of maternity benefit.
        TCasoEvento{.Nome = "13º da licença-maternidade paga pela empresa", .Estrutura = "04.04.07.01",
                    .Media = 1200, .AuxMatern = 2, .Valor = 200, .Base = 1200, .Referencia = 2},
        TCasoEvento{.Nome = "13º da licença-maternidade paga pela previdência", .Estrutura = "04.04.07.01",
                    .Media = 1200, .AuxMatern = 1},
        TCasoEvento{.Nome = "13º pelos dias de licença-maternidade", .Estrutura = "04.05.07.01", .Media = 3600,
                    .AuxMatern = 1, .DiasLicMat = 120, .Valor = 1200, .Base = 3600, .Referencia = 120},
        TCasoEvento{.Nome = "13º pelos dias, benefício da empresa", .Estrutura = "04.05.07.01", .Media = 3600,
                    .AuxMatern = 2, .DiasLicMat = 120},
        // 13th salary in a termination: paid by 05.12 unless it complements.
        TCasoEvento{.Nome = "13º na rescisão proporcional", .Estrutura = "04.02.07.01", .Tipo = tncfRescisao,
                    .Media = 1200, .Rescisao13 = "Proporc"},
        TCasoEvento{.Nome = "13º proporcional da rescisão", .Estrutura = "05.12.07.01", .Tipo = tncfRescisao,
                    .Media = 1200, .Rescisao13 = "Proporc", .Valor = 600, .Base = 1200, .Referencia = 6},
        TCasoEvento{.Nome = "13º indenizado no aviso", .Estrutura = "05.13.07.01", .Tipo = tncfRescisao,
                    .Media = 1200, .Situacoes = {{80, 6600, 0}}, .Valor = 100, .Base = 1200, .Referencia = 1},
        // Twelfths of the proportional notice: no calculation value.
        TCasoEvento{.Nome = "avos do aviso proporcional", .Estrutura = "05.18.07.01", .Tipo = tncfRescisao,
                    .Media = 1200, .ValorCalculo = 50, .Valor = 200, .Base = 1200, .Referencia = 2},
        TCasoEvento{.Nome = "avos de férias do aviso proporcional", .Estrutura = "05.19.07.01",
                    .Tipo = tncfRescisao, .Media = 1200, .ValorCalculo = 50, .Valor = 200, .Base = 1200,
                    .Referencia = 2},
        TCasoEvento{.Nome = "avos do aviso proporcional fora da rescisão", .Estrutura = "05.18.07.01",
                    .Media = 1200},
        // Indemnified vacation: only with hours, without the calculation value.
        TCasoEvento{.Nome = "férias indenizadas sem horas", .Estrutura = "05.20.07.01", .Tipo = tncfRescisao,
                    .Media = 1000},
        TCasoEvento{.Nome = "férias indenizadas", .Estrutura = "05.20.07.01", .Tipo = tncfRescisao, .Media = 1000,
                    .ValorCalculo = 50, .Situacoes = {{71, 6600, 0}}, .Valor = 500, .Base = 1000,
                    .Referencia = 6600},
        // Zero divisors give 0, never infinity.
        TCasoEvento{.Nome = "férias indenizadas sem carga mensal", .Estrutura = "05.20.07.01",
                    .Tipo = tncfRescisao, .Media = 1000, .Situacoes = {{71, 6600, 0}}, .CargaMensal = 0,
                    .Referencia = 6600},
        TCasoEvento{.Nome = "média mensal", .Estrutura = "01.01.07.05", .Media = 1000, .ValorCalculo = 50,
                    .Valor = 1000, .Base = 1000.0 / 13200 * 60, .Referencia = 13200},
        TCasoEvento{.Nome = "média mensal sem carga", .Estrutura = "01.01.07.05", .Media = 1000, .CargaMensal = 0},
        // Procedure 026 has no rows for the proportional notice and pays the
        // indemnified vacation by its hours with the calculation value.
        TCasoEvento{.Nome = "026: avos do aviso proporcional", .Estrutura = "05.18.07.01", .Tipo = tncfRescisao,
                    .Media = 1200, .Proced = 26},
        TCasoEvento{.Nome = "026: férias indenizadas", .Estrutura = "05.20.07.01", .Tipo = tncfRescisao,
                    .Media = 1000, .ValorCalculo = 50, .Situacoes = {{71, 6600, 0}}, .Valor = 250, .Base = 1000,
                    .Referencia = 6600, .Proced = 26}));

}  // namespace

using MediasValorEventos = teste::TesteProcedimentos;

TEST_F(MediasValorEventos, DecimoTerceiroComplementarArredondaEmQuatroCasasNo025) {
  // The amount lies just under half a cent. Procedure 025 first rounds 10.00499 to 10.0050 and
  // then to 10.01; 026 goes straight to cents and gives 10.00.
  for (auto [proced, valor] : {std::pair{25, 10.01}, std::pair{26, 10.00}}) {
    TCenarioValor s(proced, "04.02.07.01", tncfRescisao);
    // With "Complem" structure 04.02 pays in the termination, unlike the "Proporc" case of the
    // table.
    s.h.c.FRescisao13 = "Complem";
    // Twelve twelfths leave the average whole, so the difference between the two results comes
    // from rounding alone.
    s.h.c.FAvos13ComLicMat = 12;
    s.h.Total(100, 71, 10.00499);
    const auto r = s.Rodar();
    EXPECT_DOUBLE_EQ(r.Valor, valor) << proced;
    EXPECT_DOUBLE_EQ(r.Referencia, 12) << proced;
  }
}

TEST_F(MediasValorEventos, FeriasVencidasDivididasPelosRecibos) {
  TCenarioValor s(25, "05.10.07.01", tncfRescisao, M(2024, 3), {{74, 1}});
  // The text checks at the end need the calculation memory switched on before the run.
  s.h.Memoria(true);
  // 8000 + 800 = 8800 minutes for all overdue receipts together; they are shared out by the
  // vacation days of each one.
  s.h.Situacao(85, 8000, 800);
  const pl::TDateTime p1 = pl::EncodeDate(2021, 2, 10), p2 = pl::EncodeDate(2022, 2, 10);
  s.Recibo(3, p1, 1, 30);
  s.Recibo(3, p2, 1, 10);
  // Its 15 days must stay out of the division: the shares are over 30 + 10 = 40 days, not 55.
  s.Recibo(3, pl::EncodeDate(2023, 2, 10), 2, 15);  // proportional: not overdue
  // Each acquisition period has its own average, found by its start date. Different totals show
  // that each receipt's minutes are multiplied by its own average.
  s.h.c.EncontrarTipoPerAquis(100, 0, 71, p1)->Total = 1320;
  s.h.c.EncontrarTipoPerAquis(100, 0, 71, p2)->Total = 660;
  const auto r = s.Rodar();
  EXPECT_DOUBLE_EQ(r.Referencia, 8800);
  // 1320 / 13200 * 6600 + 660 / 13200 * 2200
  EXPECT_DOUBLE_EQ(r.Valor, 770);
  // The base adds the averages of the two overdue receipts, 1320 + 660, without regard to their
  // minutes.
  EXPECT_DOUBLE_EQ(r.Base, 1980);
  // Minutes of the first receipt: 8800 / 40 * 30 = 6600. The second gets 8800 / 40 * 10 = 2200.
  EXPECT_NE(r.Memoria.find("/ 40 * 30) "), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find(" = 6600"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find(" = 2200"), std::string::npos) << r.Memoria;
}

TEST_F(MediasValorEventos, LicencaUsaABaseDoMesAnteriorCorrigida) {
  struct Caso {
    const char* nome;
    int proced;
    const char* estrutura;
    bool anterior;
    double base;
  };
  // Current average 800 at quotation 2.5 (period start); the previous month
  // recorded 1000 at quotation 2.0.
  const Caso casos[] = {
      {"maternidade: 1000 / 2 * 2,5", 25, "02.04.07.01", true, 1250},
      {"026: maternidade: 1000 / 2 * 2,5", 26, "02.04.07.01", true, 1250},
      {"sem mês anterior: média atual corrigida", 25, "02.04.07.01", false, 2000},
      // Medical leave: 026 keeps the current average; 025 still corrects it
      // by the previous month's quotations.
      {"026: licença médica sem correção do mês anterior", 26, "02.05.07.01", true, 2000},
      {"025: licença médica corrigida pelo mês anterior", 25, "02.05.07.01", true, 2000.0 / 2 * 2.5},
  };
  for (const auto& k : casos) {
    // Union field 18 picks currency 1 and field 19 picks rule 1, the quotation at the start of the
    // payroll sheet.
    TCenarioValor s(k.proced, k.estrutura, tncfNormal, M(2024, 3), {{18, 1}, {19, 1}});
    // Corrected by the current quotation, 800 * 2.5 gives 2000, the base expected when the
    // previous month is absent or not used.
    s.h.Total(100, 71, 800);
    // Minutes for both kinds of leave are always given, so one setup serves the maternity and the
    // medical structures. They fill the monthly load, which makes the value equal to the base.
    s.h.Situacao(6, 13200, 0);
    s.h.Situacao(10, 13200, 0);
    s.Cotacoes({{1, M(2024, 2), 2.0}, {1, M(2024, 3), 2.5}});
    // The earlier row belongs to event 100 itself, under the structure being tested. Base and
    // value differ so that the result tells them apart: 1000 / 2 * 2.5 = 1250, while the value 900
    // would give 1125.
    if (k.anterior)
      s.Linhas({{.Compet = M(2024, 2), .Valor = 900, .Base = 1000, .Estrut = k.estrutura, .Evento = 100}});
    const auto r = s.Rodar();
    EXPECT_DOUBLE_EQ(r.Base, k.base) << k.nome;
    EXPECT_DOUBLE_EQ(r.Valor, k.base) << k.nome;  // 13200 of 13200 minutes
    EXPECT_DOUBLE_EQ(r.Referencia, 13200) << k.nome;
  }
}

// Medical leaves keep the current average in both procedures: 025 decides the
// two structures its rules leave open like 026.
TEST_F(MediasValorEventos, LicencaMedicaMantemAMediaAtual) {
  for (int proced : {25, 26})
    for (const char* estrutura : {"02.05.09.01", "02.05.09.03", "02.05.07.01"}) {
      // The default union settings name no currency, so the average is not corrected by any
      // quotation here.
      TCenarioValor s(proced, estrutura);
      s.h.Total(100, 71, 800);
      s.h.Total(100, 90, 10);  // a value to add keeps the result
      // A previous month is present on purpose: taking its base would give 1000 instead of the
      // current 800.
      s.Linhas({{.Compet = M(2024, 2), .Valor = 900, .Base = 1000, .Estrut = estrutura, .Evento = 100}});
      const auto r = s.Rodar();
      EXPECT_DOUBLE_EQ(r.Base, 800) << proced << " " << estrutura;
    }
}

TEST_F(MediasValorEventos, DivisoesPorZeroDaCotacaoDaoZero) {
  TCenarioValor s(25, "02.04.07.01", tncfNormal, M(2024, 3), {{18, 1}, {19, 1}});
  s.h.Total(100, 71, 800);
  s.h.Situacao(6, 13200, 0);
  // The previous month's base of 1000 would be divided by this zero quotation. The expected result
  // is 0 for value and base, not infinity and not the uncorrected amount.
  s.Cotacoes({{1, M(2024, 2), 0.0}});
  s.Linhas({{.Compet = M(2024, 2), .Valor = 900, .Base = 1000, .Estrut = "02.04.07.01", .Evento = 100}});
  const auto r = s.Rodar();
  EXPECT_DOUBLE_EQ(r.Valor, 0);
  EXPECT_DOUBLE_EQ(r.Base, 0);
}

// Under the teacher calculation the value to add still holds the previous
// class type's amount when 026 runs: it must not enter the 13th salary twice.
TEST_F(MediasValorEventos, Proced026NaoSomaOValorAcrescentarAnterior) {
  // The procedure is driven by hand instead of through Rodar, because the leftover amount has to
  // be in place immediately before the internal run.
  TCenarioValor s(26, "04.02.07.01");
  s.h.c.FAvos13ComLicMat = 12;
  s.h.Total(100, 71, 1200);
  s.h.Calculado(200, 0);  // builds the event cursors
  TmoxOProcedBaseMediaValor& p = s.Proc();
  // The container comes first: the event cursor positioned next belongs to it, and the procedure
  // reads its data there.
  p.SetContainer()(&s.h.c);
  s.h.c.FcurEvento->FindKey({pl::Variant(100)});
  p.SetCodigoEvento(100);
  p.BasePack()._SetEstruturaEvento("04.02.07.01");
  // Twelve twelfths over a divisor of 12 pay the average unchanged, so an extra 50 would show as
  // 1250.
  p.SetDividir13(12);
  p.BasePack().FValorAcrescentar = 50;
  p.ExecutarInterno(100);
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), 1200);
  // The leftover is also cleared, so it cannot reach a later step.
  EXPECT_DOUBLE_EQ(p.GetValorAcrescentar(), 0);
}

TEST_F(MediasValorEventos, ConsultaDeMediasLeOsValoresGravadosNaRescisao) {
  TCenarioValor s(25, "05.02.07.01", tncfRescisao, M(2024, 3), {{91, 3}});
  // The value calculated now, 999, differs from the recorded 750 so that each reading shows its
  // source.
  s.h.Calculado(200, 999, 0, 9);
  // A recorded termination row by column position: event 200 in column 4, reference 5 in column 7
  // and value 750 in column 8.
  std::vector<teste::TValores> linhas = {{{0, 1}, {1, 7}, {4, 200}, {7, 5.0}, {8, 750.0}}};
  s.h.c.curRescisaoEvento = THarnessProcedimento::CursorPosicional(19, linhas, false);
  TmoxOProcedBaseMediaValor& p = s.Proc();
  p.SetContainer()(&s.h.c);
  p.BasePack()._SetEstruturaEvento("05.02.07.01");
  EXPECT_DOUBLE_EQ(p.GetValorEventoCompet(200), 999);
  // The flag alone changes the source. Event, container and cursors stay the same, and the same
  // call returns the recorded value instead of the calculated one.
  p.SetFazendoConsultaMedia(true);
  EXPECT_DOUBLE_EQ(p.GetValorEventoCompet(200), 750);
  EXPECT_DOUBLE_EQ(p.GetReferEventoCompet(200), 5);
  p.SetFazendoConsultaMedia(false);
}

TEST_F(MediasValorEventos, AdiantamentoJaPagoEncerraSemOsPassosFinais) {
  for (bool descontou : {true, false}) {
    TCenarioValor s(25, "04.01.07.01", tncfNormal, M(2024, 3), {{12, 50}});
    s.h.Total(100, 71, 1200);
    s.h.c.FAvos13 = 6;
    bool passosFinais = false;
    // Replaces the constructor's hook, which always answers true. False stands for an advance that
    // ends the calculation at this point.
    s.Proc().FDescontarValoresJaPagos13 = [&](int) { return descontou; };
    // The comma expression records the call and still returns false. This hook is consulted in the
    // final steps, so the flag tells whether they were reached.
    s.Proc().FHeBaseProced90 = [&](int) { return passosFinais = true, false; };
    s.Rodar();
    // Both answers are tried: true must reach the final steps and false must stop before them.
    EXPECT_EQ(passosFinais, descontou);
  }
}
