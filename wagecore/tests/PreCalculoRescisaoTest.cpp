// Termination hours: notice, stability and fixed-term days in minutes of the
// termination's schedule day (or of each class type), the indemnified weekly
// rest and the balance-of-salary minutes.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;

// Termination record in the layout of its loader (49 columns), date 8.
std::unique_ptr<pl::TnClientDataSet> Rescisao(pl::TDateTime data, const std::map<int, Variant>& valores) {
  std::map<int, Variant> linha = valores;
  linha[0] = kEmpresa;
  linha[1] = kFunc;
  linha[8] = D(data);
  linha[9] = D(data);
  return Largo(49, {{8, {"DATARESC", pl::ftDateTime}}, {9, {"DATAAVISOPREVIO", pl::ftDateTime}}}, linha);
}

// The employee with the experience contract days (column 9).
std::unique_ptr<pl::TnClientDataSet> FuncionarioExp(pl::TDateTime admissao, int diasExp) {
  return Largo(13,
               {{1, {"CodigoEmpresa"}}, {2, {"CodigoFuncContr"}}, {4, {"DataAdm", pl::ftDateTime}},
                {11, {"FormaCalculo"}}, {12, {"CATEGESOCIAL"}}},
               {{1, kEmpresa}, {2, kFunc}, {4, D(admissao)}, {9, diasExp}, {12, 101}});
}

// A termination (by default on Friday 28 June 2024) of a monthly employee
// with 480 minutes a day.
struct TRescisao {
  explicit TRescisao(const std::map<int, Variant>& rescisao, pl::TDateTime fim = EncodeDate(2024, 6, 28))
      : cen(pl::StartOfTheMonth(fim), fim, tncfRescisao) {
    cen.c.FcurEscala = Escala(Semana(1, EncodeDate(2024, 1, 1), 13200, 480));
    cen.c.curRescisao = Rescisao(fim, rescisao);
    cen.Preparar();
  }
  TDadosSituacao H(TnTipoSit t) { return *cen.c.GetHorasPreCalc(t); }
  TCenario cen;
};

TEST(PreCalculoRescisao, DiasDoAvisoEDaEstabilidadeEmMinutosDoDia) {
  struct TCaso {
    const char* nome;
    std::map<int, Variant> rescisao;
    TnTipoSit tipo;
    int diurnas;
  };
  const TCaso casos[] = {
      {"aviso indenizado", {{4, 30}}, tntsAvisoPrevioIndenizado, 30 * 480},
      {"aviso proporcional", {{34, 6}}, tntsAvisoPrevioProporcional, 6 * 480},
      {"aviso reavido", {{5, 10}}, tntsAvisoReavido, 10 * 480},
      {"estabilidade", {{6, 12}}, tntsEstabilidade, 12 * 480},
  };
  for (const auto& caso : casos) {
    TRescisao r(caso.rescisao);
    ASSERT_EQ(MensagemDe([&] { r.cen.Pre().CalcularHorasRescisao(); }), "") << caso.nome;
    EXPECT_EQ(r.H(caso.tipo).HorasDiurnas, caso.diurnas) << caso.nome;
    EXPECT_EQ(r.H(caso.tipo).HorasNoturnas, 0) << caso.nome;
  }
}

TEST(PreCalculoRescisao, RestanteDoContratoDeExperiencia) {
  // 45 days from 1 March, ended on 31 March by the company below one year:
  // Trunc(15 April - 31 March) - 1 = 14 days; by the employee the same days
  // go to 84.
  struct TCaso {
    int coluna;
    TnTipoSit tipo;
  };
  for (const TCaso caso : {TCaso{14, tntsFimContratoEmpresa}, TCaso{12, tntsFimContratoEmpregado}}) {
    TRescisao r(std::map<int, Variant>{{caso.coluna, 1}}, EncodeDate(2024, 3, 29));
    r.cen.c.FcurFuncionario = FuncionarioExp(EncodeDate(2024, 3, 1), 45);
    r.cen.Preparar();
    r.cen.Pre().FDataFinalCalculo = EncodeDate(2024, 3, 31);
    ASSERT_EQ(MensagemDe([&] { r.cen.Pre().CalcularHorasRescisao(); }), "");
    EXPECT_EQ(r.H(caso.tipo).HorasDiurnas, 14 * 480) << caso.coluna;
  }
}

TEST(PreCalculoRescisao, ProfessorRecebeMetadePorTipoDeAula) {
  // Class type 3 with 600 day and 300 night weekly minutes and a weekly
  // index of 5: 14 days of 83 are 600 * 5 / 30 * 14 * 0.5 = 700 and 350.
  TRescisao r(std::map<int, Variant>{{14, 1}}, EncodeDate(2024, 3, 29));
  auto& c = r.cen.c;
  c.FcurFuncionario = FuncionarioExp(EncodeDate(2024, 3, 1), 45);
  r.cen.Preparar();
  r.cen.Pre().FDataFinalCalculo = EncodeDate(2024, 3, 31);
  c.FUtilCalcProfNovo = true;
  c.FContratosTipoAula[3] = std::make_unique<TContratoTipoAula>();
  c.FContratosTipoAula[3]->CodigoProfTipoAula = 3;
  c.FcurFuncContratoProf = Largo(14, {{2, {"CODIGOPROFTIPOAULA"}}, {13, {"INDICESEMANALDSR", pl::ftFloat}}},
                                 {{0, kEmpresa}, {1, kFunc}, {2, 3}, {7, 600}, {8, 300}, {13, 5.0}});
  ASSERT_EQ(MensagemDe([&] { r.cen.Pre().CalcularHorasRescisao(); }), "");
  const TDadosSituacaoTipoAula* h = c.GetHorasPreCalcTipoAula(tntsFimContratoEmpresa, 3);
  EXPECT_EQ(h->HorasDiurnas, 700);
  EXPECT_EQ(h->HorasNoturnas, 350);
}

TEST(PreCalculoRescisao, DescansoAposRescisaoEDataDoAviso) {
  // Rest paid after the termination (column 39): one day of 13 200 / 30.
  TRescisao r(std::map<int, Variant>{{39, 1}});
  ASSERT_EQ(MensagemDe([&] { r.cen.Pre().CalcularHorasRescisao(); }), "");
  EXPECT_EQ(r.H(tntsDSRSaldoSalarioIndenizado).GetTotalHoras(), 440);

  auto& c = r.cen.c;
  EXPECT_EQ(r.cen.Pre().PegarDataAvisoPrevio(), 0);
  c.FcurFuncAvPrevAPT = Largo(6, {{4, {"DATAAVPREVIO", pl::ftDateTime}}, {5, {"INICIOCONTAGEM", pl::ftString}}},
                              {{0, kEmpresa}, {1, kFunc}, {4, D(EncodeDate(2024, 6, 3))}, {5, "2"}});
  EXPECT_EQ(r.cen.Pre().PegarDataAvisoPrevio(), EncodeDate(2024, 6, 4));
}

TEST(PreCalculoRescisao, SaldoDeSalarioPelasSituacoesDoDia) {
  // Situation 99 flagged for the balance of salary: its minutes are taken
  // away; situation 1 flagged: the working totals count.
  TRescisao r(std::map<int, Variant>{});
  auto& c = r.cen.c;
  c.FcurSituacao = Situacao({{1, "01"}, {99, "99"}});
  auto& sit = *c.FcurSituacao;
  for (sit.First(); !sit.Eof(); sit.Next()) {
    sit.Edit();
    sit.FieldByName("SALDOSALARIO")->SetAsInteger(1);
    sit.Post();
  }
  auto& p = r.cen.Pre();
  p.LimparDados();
  p.FDiaPeriodoCalculo[3].push_back(
      std::make_unique<TDadosPreCalc>(EncodeDate(2024, 6, 3), 99, tntsFaltas, 1, 1, 1, thNormal, 480, 0, false));
  p.FDiaPeriodoCalculo[4].push_back(
      std::make_unique<TDadosPreCalc>(EncodeDate(2024, 6, 4), 1, tntsTrabalhando, 1, 1, 1, thNormal, 480, 0, false));
  TDadosSituacao* h = nullptr;
  c.EncontrarTipoSit(h, tntsTrabalhando, true);
  h->HorasDiurnas = 9000;
  EXPECT_EQ(p.PegarHorasDeSaldoDeSalario(), 9000 - 480);
  EXPECT_EQ(p.PegarHorasFeriasSaldoSalario(), 0);
}

TEST(PreCalculoRescisao, FeriasIndenizadasSeparadasOuNasProporcionais) {
  // One year of service or more, proportional vacation paid, no proportional
  // twelfths (46 = 0) and one twelfth indemnified through the notice (47):
  // the days of that twelfth (30 / 12 = 2.5, although six twelfths of the
  // running period have passed) go to 71, or to 86 when the company does not
  // keep the indemnified vacation apart.
  struct TCaso {
    int separar;
    int s71, s86;
  };
  for (const TCaso caso : {TCaso{0, 0, 1200}, TCaso{1, 1200, 0}}) {
    TRescisao r(std::map<int, Variant>{{4, 30}, {46, 0}, {47, 1}, {48, 1}});
    auto& c = r.cen.c;
    c.FcurCfgEmpresaMox = CfgEmpresa({{"SEPARARFERIASIND", caso.separar}});
    c.curReciboFerias = Largo(27,
                              {{0, {"CODIGOEMPRESA"}}, {1, {"CODIGOFUNCCONTR"}}, {4, {"DATAINICIALFERIAS", pl::ftDateTime}},
                               {5, {"DATAINICIAL", pl::ftDateTime}}, {13, {"DIASFERIAS", pl::ftFloat}},
                               {15, {"TIPORECIBO"}}, {16, {"DATAFINAL", pl::ftDateTime}}},
                              {{0, kEmpresa}, {1, kFunc}, {4, D(EncodeDate(2024, 6, 29))},
                               {5, D(EncodeDate(2024, 1, 6))}, {13, 0.0}, {15, 3}, {16, D(EncodeDate(2025, 1, 5))}});
    r.cen.Preparar();
    ASSERT_EQ(MensagemDe([&] { r.cen.Pre().CalcularHorasRescisao(); }), "") << caso.separar;
    EXPECT_DOUBLE_EQ(r.cen.Pre().FAvosDiasFeriasIndenizado, 2.5) << caso.separar;
    EXPECT_EQ(r.H(tntsFeriasIndenizadas).HorasDiurnas, caso.s71) << caso.separar;
    EXPECT_EQ(r.H(tntsFeriasProporcionaisRescisao).HorasDiurnas, caso.s86) << caso.separar;
  }
}

// Vacation receipts in the loader's layout: 4 DATAINICIALFERIAS, 5 DATAINICIAL,
// 13 DIASFERIAS, 15 TIPORECIBO, 16 DATAFINAL, 22 DIASFALTAS.
struct TRecibo {
  pl::TDateTime inicio, fim;
  double dias;
  int faltas;
};
std::unique_ptr<pl::TnClientDataSet> Recibos(const std::vector<TRecibo>& recibos) {
  std::vector<TColuna> colunas;
  const std::map<int, TColuna> nomeadas{{0, {"CODIGOEMPRESA"}},
                                        {1, {"CODIGOFUNCCONTR"}},
                                        {4, {"DATAINICIALFERIAS", pl::ftDateTime}},
                                        {5, {"DATAINICIAL", pl::ftDateTime}},
                                        {13, {"DIASFERIAS", pl::ftFloat}},
                                        {15, {"TIPORECIBO"}},
                                        {16, {"DATAFINAL", pl::ftDateTime}},
                                        {22, {"DIASFALTAS"}},
                                        {25, {"DIASJAPAGOS", pl::ftFloat}}};
  for (int i = 0; i < 27; ++i) {
    auto it = nomeadas.find(i);
    colunas.push_back(it != nomeadas.end() ? it->second : TColuna{"C" + std::to_string(i)});
  }
  std::vector<std::vector<Variant>> linhas;
  for (const TRecibo& r : recibos) {
    std::vector<Variant> linha(27, Variant(0));
    linha[0] = kEmpresa;
    linha[1] = kFunc;
    linha[4] = D(r.fim + 1);
    linha[5] = D(r.inicio);
    linha[13] = r.dias;
    linha[15] = 3;
    linha[16] = D(r.fim);
    linha[22] = r.faltas;
    linha[25] = 0.0;
    linhas.push_back(linha);
  }
  return Cursor(colunas, linhas);
}

TEST(PreCalculoRescisao, FeriasProporcionaisPelosAvosDaRescisao) {
  // Termination on 28/06/2024 paying proportional vacation (48) with the
  // record's proportional twelfths (46) and, through the notice, indemnified
  // ones (47): one twelfth is worth the period's days of right / 12 (30
  // days, 24 with 10 absences), whatever part of the running period
  // (06/01/2024 on) has passed.
  const TRecibo corrente{EncodeDate(2024, 1, 6), EncodeDate(2025, 1, 5), 0, 0};
  struct TCaso {
    const char* nome;
    int avos, avosAviso;
    int faltas;
    double diasPorAvo;
    int s86, s71;
  };
  const TCaso casos[] = {
      {"1/12", 1, 0, 0, 2.5, 1200, 0},
      {"3/12", 3, 0, 0, 2.5, 3600, 0},  // 7.5 days
      {"7/12", 7, 0, 0, 2.5, 8400, 0},
      {"11/12", 11, 0, 0, 2.5, 13200, 0},
      {"12/12", 12, 0, 0, 2.5, 30 * 480, 0},
      {"3/12 com 10 faltas", 3, 0, 10, 2, 2880, 0},    // 24 / 12 x 3 = 6 days
      {"3/12 e 1/12 do aviso", 3, 1, 0, 2.5, 3600, 1200},
  };
  for (const auto& caso : casos) {
    TRescisao r(std::map<int, Variant>{{46, caso.avos}, {47, caso.avosAviso}, {48, 1}, {4, caso.avosAviso ? 30 : 0}});
    auto& c = r.cen.c;
    c.FcurCfgEmpresaMox = CfgEmpresa({{"SEPARARFERIASIND", 1}});
    const std::vector<TRecibo> recibos{{corrente.inicio, corrente.fim, 0, caso.faltas}};
    c.curReciboFerias = Recibos(recibos);
    c.ClonecurReciboFerias = Recibos(recibos);
    r.cen.Preparar();
    ASSERT_EQ(MensagemDe([&] { r.cen.Pre().CalcularHorasRescisao(); }), "") << caso.nome;
    EXPECT_DOUBLE_EQ(r.cen.Pre().FAvosDiasFeriasProporc, caso.diasPorAvo) << caso.nome;
    EXPECT_EQ(r.H(tntsFeriasProporcionaisRescisao).HorasDiurnas, caso.s86) << caso.nome;
    EXPECT_EQ(r.H(tntsFeriasIndenizadas).HorasDiurnas, caso.s71) << caso.nome;
  }
}

}  // namespace
