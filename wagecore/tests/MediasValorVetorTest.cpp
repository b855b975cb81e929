// Value averages: the receipt a base row refers to, the value-average
// settings and the month vector of procedure 025.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/MediasValorApoio.h"

using namespace teste_medias_valor;

namespace {

using MediasValor = teste::TesteProcedimentos;

// Rows of 100, 200, 300 and so on, one a month. As each month has its own value, a total shows
// which months entered: the six greatest of eight are 300 to 800, together 3300.
std::vector<TLinhaCalc> Crescentes(pl::TDateTime primeiro, int meses) {
  std::vector<TLinhaCalc> l;
  for (int i = 0; i < meses; ++i) l.push_back({pl::IncMonth(primeiro, i), 100.0 * (i + 1)});
  return l;
}

// Month of the vector; null when absent.
const TDadosMedia* Mes(const TDadosMediaItem* m, pl::TDateTime compet) {
  // An average can exist without a vector, so both pointers are checked. The result points into
  // the vector and is valid while the scenario's procedure keeps it.
  if (!m || !m->VetorMedia) return nullptr;
  for (int i = 0; i < m->VetorMedia->Count(); ++i)
    if ((*m->VetorMedia)[i].Competencia == compet) return &(*m->VetorMedia)[i];
  return nullptr;
}

}  // namespace

// ---- Receipt in use and vectors per receipt ----------------------------------------------------

TEST_F(MediasValor, ReciboDeFeriasEmUsoPelaLinhaDaBase) {
  struct Caso {
    const char* nome;
    std::vector<int> tipos;
    // Position in tipos of the receipt whose acquisition start must key the stored average.
    int escolhido;
  };
  // A receipt of type 1 or 2 wins over those of type 3 even when these come later; among types 1
  // and 2 the later one wins. With {1, 3, 2} that is position 2, with {1, 3, 3} position 0.
  const Caso casos[] = {
      {"o último de tipo 1 ou 2", {1, 3, 2}, 2},
      {"tipo 1 antes de dois de tipo 3", {1, 3, 3}, 0},
      {"sem tipo 1 ou 2, o último", {3, 3}, 1},
  };
  for (const auto& k : casos) {
    TCenarioValor s(25, "03.01.07.01");
    s.ComBase();
    std::vector<pl::TDateTime> inicios;
    for (std::size_t i = 0; i < k.tipos.size(); ++i) {
      // Starts one year apart give each receipt its own key.
      inicios.push_back(pl::EncodeDate(2020 + int(i), 2, 10));
      s.Recibo(k.tipos[i], inicios.back());
    }
    s.Rodar();
    // Exactly one stored average: the receipts not chosen must leave none behind.
    EXPECT_EQ(s.h.c.FMediaAcumulada.size(), 1u) << k.nome;
    EXPECT_NE(s.Cache(inicios[std::size_t(k.escolhido)]), nullptr) << k.nome;
  }
}

TEST_F(MediasValor, RescisaoCarregaUmVetorPorReciboVencido) {
  struct Caso {
    const char* nome;
    const char* estrutura;
    std::vector<int> marcas;  // 1 overdue, 2 proportional indemnified
    // Positions in marcas of the receipts expected to have an average; -1 stands for the single
    // vector of a structure that does not go by receipts, stored under the last receipt's start.
    std::vector<int> carregados;
  };
  // For 05.10 each overdue receipt gets a vector and the proportional one does not. For 05.11 a
  // single vector is loaded, and none at all if no receipt is marked as proportional.
  const Caso casos[] = {
      {"dois vencidos e um proporcional", "05.10.07.01", {1, 1, 2}, {0, 1}},
      {"proporcionais: o último recibo", "05.11.07.01", {1, 2}, {1}},
      {"proporcionais sem recibo proporcional", "05.11.07.01", {1, 0}, {}},
      {"aviso sem recibo: um vetor", "05.08.07.01", {1}, {-1}},
  };
  for (const auto& k : casos) {
    TCenarioValor s(25, k.estrutura, tncfRescisao);
    s.ComBase();
    // Hours for the three situations are given in every case, so one setup serves notice, overdue
    // and proportional vacation.
    for (int situacao : {80, 85, 86}) s.h.Situacao(situacao, 6600);
    s.Linhas(Crescentes(M(2023, 3), 12));
    std::vector<pl::TDateTime> inicios;
    for (std::size_t i = 0; i < k.marcas.size(); ++i) {
      inicios.push_back(pl::EncodeDate(2021 + int(i), 2, 10));
      s.Recibo(3, inicios.back(), k.marcas[i]);
    }
    s.Rodar();
    // The count catches a vector loaded for a receipt that should have none; the loop below
    // catches a missing one.
    EXPECT_EQ(s.h.c.FMediaAcumulada.size(), k.carregados.size()) << k.nome;
    for (int i : k.carregados)
      EXPECT_NE(s.Cache(i < 0 ? inicios.back() : inicios[std::size_t(i)]), nullptr) << k.nome << " " << i;
  }
}

// ---- Settings and the smallest month ---------------------------------------------------------

TEST_F(MediasValor, MenorMesDesconsideradoSoComDivisorReduzido) {
  struct Caso {
    const char* nome;
    int maior;
    pl::TDateTime admissao;
    const char* desconsidera;
    int meses;  // rows 100, 200, ... from the first month of the window
    double media;
    int divisor;
  };
  // The smallest month leaves only when the setting is on, the divisor was cut below the
  // configured one and the rule is not 12/12/12. In the second case the six greatest, 300 to 800,
  // lose the 300 and the divisor drops from 8 to 7: 3000 / 7.
  const Caso casos[] = {
      // 07/2023-02/2024: 8 months, divisor cut to 8
      {"12/12/12 nunca desconsidera", 12, M(2023, 7), "1", 8, 3600.0 / 8, 8},
      {"6 maiores e divisor reduzido a 8", 6, M(2023, 7), "1", 8, (3300.0 - 300) / 7, 7},
      {"sem a configuração", 6, M(2023, 7), "0", 8, 3300.0 / 8, 8},
      {"divisor em vigor igual ao configurado", 6, M(2010, 1), "1", 12, 5700.0 / 12, 12},
  };
  for (const auto& k : casos) {
    // Union field 104 switches the disregard on with the text "1". Months and divisor stay at 12
    // and only the number of greatest months varies.
    TCenarioValor s(25, "04.02.07.01", tncfNormal, M(2024, 3),
                    {{15, 12}, {16, k.maior}, {17, 12}, {104, std::string(k.desconsidera)}});
    s.ComBase();
    // Replaces the 2010 admission. A start in 07/2023 leaves eight months before 03/2024 and so
    // cuts the divisor to 8; 01/2010 leaves the full twelve.
    s.Admissao(k.admissao);
    s.Linhas(Crescentes(k.meses == 8 ? M(2023, 7) : M(2023, 3), k.meses));
    s.Rodar();
    ASSERT_NE(s.Media(), nullptr) << k.nome;
    EXPECT_NEAR(s.h.TotalTipo(100, 71), k.media, 1e-9) << k.nome;
    // This is the divisor after the smallest month has left, 7 in the second case, not the one
    // first cut by the admission.
    EXPECT_EQ(s.Proc().DivisorEncontrado(), k.divisor) << k.nome;
  }
}

TEST_F(MediasValor, ExcecaoDoSindicatoDaOsMesesEADesconsideracao) {
  // The constructor's settings are 12/12/12, so the 6, 3 and 6 found later can come only from the
  // union exception.
  TCenarioValor s(25, "04.02.07.01");
  s.ComBase();
  // Three cursors work together, joined by union 5 and exception 1: this one holds the type of
  // average and the disregard, the next ties the exception to event 100, and the last gives
  // months, greatest months and divisor.
  s.h.c.FcurSindExcecaoMedia = teste_container::Cursor(
      {{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"CODIGOMOEDA"}, {"DIACONVERSAO"}, {"TIPOMEDIAVALVAR"},
       {"TIPOMEDIAHORAEXT"}, {"DESCMENORVALMEDIA", pl::ftString}, {"FORMACALCULO"}, {"CONSIDMEDIA"}},
      {{5, 1, 0, 0, 1, 0, std::string("1"), 1, 0}}, "CODIGOSIND;SEQEXCECAOMEDIA");
  s.h.c.FcurSindExcecaoMediaEvento = teste_container::Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"CODIGOEVENTO"}},
                                                             {{5, 1, 100}}, "CODIGOSIND;CODIGOEVENTO;SEQEXCECAOMEDIA");
  s.h.c.FcurSindExcecaoMediaDet =
      teste_container::Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"MESESMEDIA"}, {"MAIORMEDIA"}, {"DIVMEDIA"}},
                              {{5, 1, 6, 3, 6}}, "CODIGOSIND;SEQEXCECAOMEDIA;MESESMEDIA");
  s.Linhas(Crescentes(M(2023, 9), 6));
  s.Rodar();
  EXPECT_EQ(s.Proc().MesesMedia(), 6);
  EXPECT_EQ(s.Proc().TipoMediaValVar(), 1);
  EXPECT_TRUE(s.Proc().DesconsMenorValor());
  // Three greatest of six months over the divisor of six; the divisor in
  // force equals the configured one, so nothing is disregarded.
  EXPECT_DOUBLE_EQ(s.h.TotalTipo(100, 71), (400.0 + 500 + 600) / 6);
  // The stored average is keyed by the months in force, so it is found under 6 and not under the
  // union's 12.
  ASSERT_NE(s.Cache(0, 6), nullptr);
}

// ---- Window ------------------------------------------------------------------------------------

TEST_F(MediasValor, JanelaDo13SalarioCortadaPelaAdmissaoOuPeloAno) {
  struct Caso {
    const char* nome;
    int tipoCalc;
    int mediaNoAno;  // union field 10
    pl::TDateTime inicio;
    int divisor;
  };
  // The window closes at 03/2024 in all cases. From 10/2023 the five earlier months give divisor
  // 5, and the full 13th salary also counts the current month, 6. From 01/2024 the same rule gives
  // 2 and 3.
  const Caso casos[] = {
      {"admissão em outubro", tncfNormal, 0, M(2023, 10), 5},
      {"admissão em outubro, 13º integral", tncfDecTerSal, 0, M(2023, 10), 6},
      {"média no ano", tncfNormal, 1, M(2024, 1), 2},
      {"média no ano, 13º integral", tncfDecTerSal, 1, M(2024, 1), 3},
  };
  for (const auto& k : casos) {
    TCenarioValor s(25, "04.02.07.01", k.tipoCalc, M(2024, 3),
                    {{10, k.mediaNoAno}, {15, 12}, {16, 12}, {17, 12}});
    s.ComBase();
    // Admission in the middle of the month still opens the window at 01/10/2023, as the whole
    // month counts.
    s.Admissao(pl::EncodeDate(2023, 10, 16));
    s.h.c.FcurSindicatoConvencoes =
        teste_container::Cursor({{"CODIGOSIND"}, {"DIVMEDIA13INTEGRAL"}}, {{5, 0}}, "CODIGOSIND");
    // History covers 10/2023 to 02/2024, which leaves the current month without a row.
    s.Linhas(Crescentes(M(2023, 10), 5));
    s.Rodar();
    EXPECT_EQ(s.Proc().CompetInicial(), k.inicio) << k.nome;
    EXPECT_EQ(s.Proc().CompetFinal(), M(2024, 3)) << k.nome;
    ASSERT_NE(s.Media(), nullptr) << k.nome;
    // The divisor follows the months of the window cut by admission or year, not the configured
    // 12.
    EXPECT_EQ(s.Media()->Divisor, k.divisor) << k.nome;
  }
}

TEST_F(MediasValor, EstruturasSemVetor) {
  struct Caso {
    const char* nome;
    const char* estrutura;
    int adto13;  // union field 11
    bool carrega;
  };
  // The last two cases share the structure and differ in union field 11 alone, which decides
  // whether the advance loads an average.
  const Caso casos[] = {
      {"terceiro grupo não é 07", "04.02.08.01", 1, false},
      {"média mensal", "01.01.07.05", 1, false},
      {"adiantamento do 13º sem média", "04.01.07.01", 0, false},
      {"adiantamento do 13º com média", "04.01.07.01", 1, true},
  };
  for (const auto& k : casos) {
    TCenarioValor s(25, k.estrutura, tncfNormal, M(2024, 3), {{11, k.adto13}, {15, 12}, {16, 12}, {17, 12}});
    s.ComBase();
    s.Linhas(Crescentes(M(2023, 3), 12));
    s.Rodar();
    // A stored average is the sign that the vector was loaded. The history is the same in all
    // cases, so a missing one is due to structure or setting, not to missing rows.
    EXPECT_EQ(s.Cache() != nullptr, k.carrega) << k.nome;
  }
}

// ---- Month vector ------------------------------------------------------------------------------

TEST_F(MediasValor, MesesDoVetor) {
  TCenarioValor s(25, "04.02.07.01");
  s.ComBase();
  // Each excluded row carries 999, so one that slipped in would be plain in the total.
  s.Linhas({
      {M(2023, 5), 100, 3},
      {M(2023, 5), 50, 4},                                  // second period of the month
      {M(2023, 6), 999, 5, tncfFolhaDissidioColet},         // collective agreement: no month
      {M(2023, 7), 999, 6, tncfFolhaCompl, 2},              // agreement complement: no value
      {M(2023, 8), 999, 0},                                 // no period
      {M(2024, 3), 999, 7},                                 // current month: outside the window
  });
  s.Rodar();
  const TDadosMediaItem* m = s.Media();
  ASSERT_NE(m, nullptr);
  const TDadosMedia* maio = Mes(m, M(2023, 5));
  ASSERT_NE(maio, nullptr);
  EXPECT_DOUBLE_EQ(maio->Valor, 150);
  // Two periods of the same month join in one entry, which keeps the code of the first, 3, and
  // adds the values: 100 + 50.
  EXPECT_EQ(maio->CodigoPerCalculo, 3);
  EXPECT_EQ(Mes(m, M(2023, 6)), nullptr);
  EXPECT_EQ(Mes(m, M(2023, 8)), nullptr);
  EXPECT_EQ(Mes(m, M(2024, 3)), nullptr);
  // The month filled from the other rows of the window enters with no value.
  const TDadosMedia* julho = Mes(m, M(2023, 7));
  ASSERT_NE(julho, nullptr);
  EXPECT_DOUBLE_EQ(julho->Valor, 0);
  // May is the only month with value, but under procedure 025 the total is divided by the
  // configured 12, giving 12.5.
  EXPECT_DOUBLE_EQ(s.h.TotalTipo(100, 71), 150.0 / 12);
}

TEST_F(MediasValor, MesAtualNoDezembroEComplementar) {
  struct Caso {
    const char* nome;
    int tipoCalc;
    bool linhaDoMes;
    double dezembro;
  };
  const Caso casos[] = {
      {"folha de dezembro soma o mês atual", tncfNormal, false, 600},
      {"complementar soma só a diferença", tncfFolhaApurDifSalRascunhoCalc, true, 600},
      {"cálculo do 13º soma o mês atual", tncfDecTerSal, false, 600},
  };
  for (const auto& k : casos) {
    TCenarioValor s(25, "04.02.07.01", k.tipoCalc, M(2024, 12));
    s.ComBase();
    // The calculation in progress is period 9 and complements period 1. The December row below has
    // period 1, which marks it as the sheet being complemented.
    s.h.c.FCodigoPerCalc = 9;
    s.h.c.FCodigoPerCalcCompl = 1;
    std::vector<TLinhaCalc> l = Crescentes(M(2024, 1), 3);
    // The month already holds 400 and the new calculation gives 600, so just 200 is added. Adding
    // the whole amount would leave 1000.
    if (k.linhaDoMes) l.push_back({M(2024, 12), 400, 1});
    s.Linhas(l);
    s.h.Calculado(200, 600);
    s.Rodar();
    const TDadosMedia* dez = Mes(s.Media(), M(2024, 12));
    ASSERT_NE(dez, nullptr) << k.nome;
    // The three paths end in the same 600: directly in the normal and 13th-salary calculations,
    // and as 400 + 200 in the complementary one.
    EXPECT_DOUBLE_EQ(dez->Valor, k.dezembro) << k.nome;
  }
}

TEST_F(MediasValor, CotacaoZeroParaOCalculoEGuardaOMesSemValor) {
  // Fields 18 and 19 turn on correction by currency 1 at the start of the payroll sheet; without
  // them the zero quotation would not be read.
  TCenarioValor s(25, "04.02.07.01", tncfNormal, M(2024, 3),
                  {{15, 12}, {16, 12}, {17, 12}, {18, 1}, {19, 1}});
  s.ComBase();
  s.Linhas({{M(2023, 4), 300}, {M(2023, 5), 500}});
  // April divides normally and May has a quotation of zero, so one run shows a corrected month
  // beside a refused one.
  s.Cotacoes({{1, M(2023, 4), 2.0}, {1, M(2023, 5), 0.0}, {1, M(2024, 3), 1.0}});
  s.Rodar();
  EXPECT_EQ(s.h.Avisos().GetMensagemAbortar(),
            "Período possui indexador de moeda com valor zero em (Cotações das Moedas/Indexadores).");
  // The warning text names the month, which the abort message does not.
  EXPECT_NE(s.h.TextoAvisos().find("Período 05/2023"), std::string::npos) << s.h.TextoAvisos();
  // The run itself finishes and merely records the abort; the exception comes when the warnings
  // are checked.
  EXPECT_THROW(s.h.Avisos().VerificarAbortar(), std::exception);
  const TDadosMedia* abril = Mes(s.Media(), M(2023, 4));
  const TDadosMedia* maio = Mes(s.Media(), M(2023, 5));
  ASSERT_NE(abril, nullptr);
  ASSERT_NE(maio, nullptr);
  EXPECT_DOUBLE_EQ(abril->Valor, 150);
  // Quantidade keeps the amount before correction, 300, while Valor holds 300 / 2 = 150.
  EXPECT_DOUBLE_EQ(abril->Quantidade, 300);
  // May stays in the vector with value 0: the division is skipped, but the month is not dropped.
  EXPECT_DOUBLE_EQ(maio->Valor, 0);
}

TEST_F(MediasValor, CorrecaoPelaMoeda) {
  struct Caso {
    const char* nome;
    int regra;
    std::vector<std::tuple<int, pl::TDateTime, double>> cotacoes;
    double abril;
  };
  // Rule 1 reads the quotation of 01/04, 300 / 2 = 150; rule 2 reads that of 30/04, 300 / 4 = 75.
  // The second case has both dates, so a wrong choice of date would give 150.
  const Caso casos[] = {
      {"regra 1: início da folha", 1, {{1, M(2023, 4), 2.0}}, 150},
      {"regra 2: fim da folha", 2, {{1, M(2023, 4), 2.0}, {1, pl::EncodeDate(2023, 4, 30), 4.0}}, 75},
      {"cotação de outra moeda: sem correção", 2, {{2, M(2023, 4), 2.0}}, 300},
      {"sem cotação: sem correção", 1, {}, 300},
  };
  for (const auto& k : casos) {
    TCenarioValor s(25, "04.02.07.01", tncfNormal, M(2024, 3),
                    {{15, 12}, {16, 12}, {17, 12}, {18, 1}, {19, k.regra}});
    s.ComBase();
    s.Linhas({{M(2023, 4), 300}});
    s.Cotacoes(k.cotacoes);
    s.Rodar();
    const TDadosMedia* abril = Mes(s.Media(), M(2023, 4));
    ASSERT_NE(abril, nullptr) << k.nome;
    EXPECT_DOUBLE_EQ(abril->Valor, k.abril) << k.nome;
    EXPECT_DOUBLE_EQ(abril->Quantidade, 300) << k.nome;
    // A missing quotation leaves the value uncorrected and does not abort, unlike a quotation of
    // zero.
    EXPECT_FALSE(s.h.Avisos().GetAbortarComErro()) << k.nome;
  }
}

TEST_F(MediasValor, MemoriaDoVetor) {
  TCenarioValor s(25, "04.02.07.01", tncfNormal, M(2024, 3),
                  {{15, 12}, {16, 12}, {17, 12}, {18, 1}, {19, 1}});
  s.ComBase();
  // Without this the result carries no memory text to search.
  s.h.Memoria(true);
  s.Linhas({{M(2023, 4), 300}, {M(2023, 6), 120}});
  // A quotation of 1 leaves June at 120, so the total in the memory is 300 / 2 + 120 = 270.
  s.Cotacoes({{1, M(2023, 4), 2.0}, {1, M(2023, 6), 1.0}});
  s.h.c.FAvos13ComLicMat = 12;
  const auto r = s.Rodar();
  EXPECT_NE(r.Memoria.find("Período Utilizado: 01/03/2023 à 01/03/2024"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Fórmula: (Valor Evento / Cotação) = 150"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Cotação = 2"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Total Evento = 270"), std::string::npos) << r.Memoria;
}

TEST_F(MediasValor, AvisoIndenizadoQuaseNoInicioDoPeriodoUsaOReciboAnterior) {
  struct Caso {
    const char* nome;
    pl::TDateTime dataAviso;
    int diasAviso;
    int recibo;
  };
  // Ten days of notice from 22/01/2023 end on 01/02, nine days before the proportional period
  // starts on 10/02, so the earlier receipt is used. From 21/12/2022 the notice ends in December,
  // far from that start, and the proportional receipt stays.
  const Caso casos[] = {
      {"aviso a 9 dias do período proporcional", pl::EncodeDate(2023, 1, 22), 10, 0},
      {"aviso a 40 dias", pl::EncodeDate(2022, 12, 21), 10, 1},
  };
  for (const auto& k : casos) {
    TCenarioValor s(25, "05.11.07.01", tncfRescisao);
    s.ComBase();
    s.h.Situacao(86, 6600);
    // The termination row carries the notice date in column 9 and the days of notice in column 43;
    // together they place the end of the notice.
    s.h.c.curRescisao = THarnessProcedimento::CursorPosicional(
        50, {{{4, 30}, {9, D(k.dataAviso)}, {43, k.diasAviso}}}, true);
    const pl::TDateTime inicios[] = {pl::EncodeDate(2022, 2, 10), pl::EncodeDate(2023, 2, 10)};
    s.Recibo(3, inicios[0], 0);
    // Only this receipt is marked as proportional. In the first case the average is still stored
    // under the unmarked one before it.
    s.Recibo(3, inicios[1], 2);
    s.Rodar();
    EXPECT_EQ(s.h.c.FMediaAcumulada.size(), 1u) << k.nome;
    EXPECT_NE(s.Cache(inicios[k.recibo]), nullptr) << k.nome;
  }
}

TEST_F(MediasValor, JanelaDoPeriodoAquisitivoNasFerias) {
  struct Caso {
    const char* nome;
    int proced;
    pl::TDateTime inicioAquis, fimAquis;
    pl::TDateTime inicio, fim;
  };
  // For a period starting on day 10, procedure 025 opens the window in that month, 02/2023, and
  // 026 in the next, 03/2023. A period starting on day 1 gives both the same window.
  const Caso casos[] = {
      {"025: período do dia 10", 25, pl::EncodeDate(2023, 2, 10), pl::EncodeDate(2024, 2, 9), M(2023, 2), M(2024, 2)},
      {"026: período do dia 10", 26, pl::EncodeDate(2023, 2, 10), pl::EncodeDate(2024, 2, 9), M(2023, 3), M(2024, 2)},
      {"025: período do dia 1", 25, M(2023, 3), pl::EncodeDate(2024, 2, 29), M(2023, 3), M(2024, 3)},
      {"026: período do dia 1", 26, M(2023, 3), pl::EncodeDate(2024, 2, 29), M(2023, 3), M(2024, 3)},
  };
  for (const auto& k : casos) {
    TCenarioValor s(k.proced, "03.01.07.01", tncfFerias, M(2024, 4), {{15, 12}, {16, 12}, {17, 12}, {74, 1}});
    s.ComBase();
    // In a vacation calculation the period comes from the receipt being calculated, held in this
    // cursor, and not from the list that Recibo fills.
    s.h.c.curReciboFerias = teste_container::Cursor(
        {{"DataInicialFerias", pl::ftDate}, {"DataInicial", pl::ftDate}, {"DataFinal", pl::ftDate},
         {"DiasFerias", pl::ftFloat}},
        {{D(M(2024, 4)), D(k.inicioAquis), D(k.fimAquis), 30.0}});
    // Fifteen months, 01/2023 to 03/2024, cover every window with rows to spare on both sides, so
    // the vector's size depends on the window alone.
    s.Linhas(Crescentes(M(2023, 1), 15));
    s.Rodar();
    EXPECT_EQ(s.Proc().CompetInicial(), k.inicio) << k.nome;
    EXPECT_EQ(s.Proc().CompetFinal(), k.fim) << k.nome;
    ASSERT_NE(s.Media(), nullptr) << k.nome;
    // The final competence is not part of the vector: 02/2023 to 02/2024 makes 12 months, and
    // 03/2023 to 02/2024 makes 11.
    const int meses = int(pl::TimeStampDiff(6, k.inicio, k.fim));
    EXPECT_EQ(s.Media()->VetorMedia->Count(), meses) << k.nome;
  }
}

TEST_F(MediasValor, RescisaoUltimoMesOuMaiorTrocaOPrimeiroMesPeloAtual) {
  struct Caso {
    const char* nome;
    double atual;
    double media;
  };
  // The greater of two totals over 12 is used: twelve earlier months of 100, or eleven of them
  // plus the current one. A current 500 gives 1600 / 12; a current 50 would give 1150, so the 1200
  // stands.
  const Caso casos[] = {
      {"mês atual maior: sai o primeiro mês", 500, (1100.0 + 500) / 12},
      {"meses anteriores maiores", 50, 1200.0 / 12},
  };
  for (const auto& k : casos) {
    TCenarioValor s(25, "05.02.07.01", tncfRescisao, M(2024, 3), {{15, 12}, {16, 12}, {17, 12}, {91, 3}});
    s.ComBase();
    s.h.Situacao(83, 6600);
    s.h.c.FDataDemFunc = pl::EncodeDate(2024, 3, 15);
    std::vector<TLinhaCalc> l;
    for (int i = 0; i < 12; ++i) l.push_back({pl::IncMonth(M(2023, 3), i), 100});
    s.Linhas(l);
    s.h.Calculado(200, k.atual);
    s.Rodar();
    EXPECT_NEAR(s.h.TotalTipo(100, 71), k.media, 1e-9) << k.nome;
    // The first month removed for the current one is not filled back.
    EXPECT_EQ(Mes(s.Media(), M(2023, 3)), nullptr) << k.nome;
    // The swap shows in the vector in both cases, even when the average comes from the earlier
    // months. Adding up the vector therefore does not always give the total that was used.
    EXPECT_NE(Mes(s.Media(), M(2024, 3)), nullptr) << k.nome;
  }
}

TEST_F(MediasValor, IndiceAcumuladoComposto) {
  TCenarioValor s(25, "04.02.07.01", tncfNormal, M(2024, 3), {{15, 12}, {16, 12}, {17, 12}, {18, 1}, {19, 5}});
  s.ComBase();
  s.h.Memoria(true);
  s.h.c.FAvos13ComLicMat = 12;
  s.Linhas({{M(2023, 12), 1000}});
  // Under rule 5 the quotations are monthly rates, not prices: 0.01 is 1%, and the month's value
  // is multiplied by the accumulated factor instead of divided.
  s.Cotacoes({{1, M(2023, 12), 0.01}, {1, M(2024, 1), 0.01}, {1, M(2024, 2), 0.01}});
  const auto r = s.Rodar();
  const TDadosMedia* dez = Mes(s.Media(), M(2023, 12));
  ASSERT_NE(dez, nullptr);
  // 1.01 compounded over December, January and February, at 4 decimals.
  EXPECT_DOUBLE_EQ(dez->FatorCotacao, 1.0303);
  EXPECT_DOUBLE_EQ(dez->Valor, 1030.3);
  EXPECT_DOUBLE_EQ(dez->Quantidade, 1000);
  EXPECT_EQ(dez->DescrCotacao, "Índice");
  EXPECT_NE(r.Memoria.find("Fórmula: (Valor Evento * Cotação) = 1030,3"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Total Cotação = 1,0303"), std::string::npos) << r.Memoria;
}

TEST_F(MediasValor, ProfessorSomaOValorDoTipoDeAula) {
  TCenarioValor s(25, "04.02.07.01");
  s.ComBase();
  // Values of 999 that must not be used: under the teacher calculation the rows only tell which
  // month each period belongs to, 1 for April and 2 for May.
  s.Linhas({{M(2023, 4), 999, 1}, {M(2023, 5), 999, 2}});
  // Amounts by class type and period: type 3 has 120 in period 1, and period 2 has only type 4.
  s.h.c.FcurFuncContratoProfHoras = teste_container::Cursor(
      {{"CODIGOEVENTO"}, {"CODIGOPROFTIPOAULA"}, {"CODIGOPERCALCULO"}, {"C3"}, {"REFEREVENTO", pl::ftFloat},
       {"VALOREVENTO", pl::ftFloat}},
      {{200, 3, 1, 0, 0.0, 120.0}, {200, 4, 2, 0, 0.0, 80.0}}, "CODIGOEVENTO;CODIGOPROFTIPOAULA;CODIGOPERCALCULO");
  s.h.Calculado(200, 0);  // builds the event cursors
  TmoxOProcedBaseMediaValor& p = s.Proc();
  // From here the steps of a run are made by hand, in order: container, event and structure, class
  // type, union settings, average data and then the base row. CalcularTipo depends on all of them.
  p.SetContainer()(&s.h.c);
  s.h.c.FcurEvento->FindKey({pl::Variant(100)});
  p.SetCodigoEvento(100);
  p.BasePack()._SetEstruturaEvento("04.02.07.01");
  // Set before the average is loaded, as it selects the rows of the teacher table and the key
  // under which the total is kept.
  p.BasePack().SetCodigoProfTipoAula(3);
  s.h.c.FUtilCalcProfNovo = true;
  p.RangeSindicato(100);
  p.CarregarDadosMedia();
  s.h.c.FcurEventoBase->FindKey({pl::Variant(100)});
  p.CalcularTipo(100, 200, 71, 1);
  // May has no hours of class type 3: no month, not even an empty one.
  ASSERT_NE(s.Media(), nullptr);
  ASSERT_EQ(s.Media()->VetorMedia->Count(), 1);
  // April takes the 120 of class type 3 in place of the 999 of its row.
  EXPECT_DOUBLE_EQ((*s.Media()->VetorMedia)[0].Valor, 120);
  // The total is kept under class type 3, not under 0, and uses the configured divisor: 120 / 12 =
  // 10.
  EXPECT_DOUBLE_EQ(s.h.c.EncontrarTipo(100, 3, 71)->Total, 10);
}
