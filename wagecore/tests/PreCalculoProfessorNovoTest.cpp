// New teacher method: the leaves of a class type (per class type, by
// proportion of the workload), the employer-paid sick days and the workload
// raised to the minutes found.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;

const pl::TDateTime kJunho = EncodeDate(2024, 6, 1);
const pl::TDateTime kFimJunho = EncodeDate(2024, 6, 30);

// Class type 5 from January: 600 day and 300 night weekly minutes, weekly
// index 4.5, rest index 0.2.
std::unique_ptr<pl::TnClientDataSet> ContratoProf(pl::TDateTime fim = 0, int status = 1) {
  return Largo(17,
               {{0, {"CODIGOEMPRESA"}}, {1, {"CODIGOFUNCCONTR"}}, {2, {"CODIGOPROFTIPOAULA"}},
                {3, {"DATAINICIAL", pl::ftDateTime}}, {4, {"DATAFINAL", pl::ftDateTime}},
                {10, {"DESCRPROFTIPOAULA", pl::ftString}}, {11, {"INDICESEMANAL", pl::ftFloat}},
                {12, {"INDICEDSR", pl::ftFloat}}, {13, {"INDICESEMANALDSR", pl::ftFloat}}, {16, {"STATUS"}}},
               {{0, kEmpresa}, {1, kFunc}, {2, 5}, {3, D(EncodeDate(2024, 1, 1))}, {4, fim ? D(fim) : Variant()},
                {7, 600}, {8, 300}, {10, "Ensino Médio"}, {11, 4.5}, {12, 0.2}, {13, 4.7}, {16, status}});
}

std::unique_ptr<pl::TnClientDataSet> AfastamentoProf(pl::TDateTime data, int minutos) {
  return teste_container::Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAAFAST", pl::ftDateTime},
                                  {"CODIGOPROFTIPOAULA"}, {"QTDEHORAFALTA"}},
                                 {{kEmpresa, kFunc, D(data), 5, minutos}},
                                 "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;CODIGOPROFTIPOAULA");
}

struct TProfessor {
  explicit TProfessor(std::vector<TAfastamento> afastamentos, int escalaMensalProf = 2) : cen(kJunho, kFimJunho) {
    auto& c = cen.c;
    c.FUtilCalcProfNovo = true;
    c.FcurCfgEmpresaMox = CfgEmpresa({{"ESCALAMENSALPROF", escalaMensalProf}});
    c.FcurFuncContratoProf = ContratoProf();
    c.FcurSituacao = Situacao({{1, "01"}, {10, "03"}, {99, "99"}, {12, "12"}});
    c.FcurAfastamento = Afastamento(afastamentos);
    c.FcurAfastamentoProf = AfastamentoProf(EncodeDate(2000, 1, 1), 0);
    cen.Preparar();
  }
  TDadosSituacaoTipoAula H(TnTipoSit t) { return *cen.c.GetHorasPreCalcTipoAula(t, 5); }
  TCenario cen;
};

TEST(PreCalculoProfessorNovo, LicencaMedicaComDiasDoEmpregadorPelaProporcao) {
  // From the 5th, 15 employer days, no end: 15 days to 117 (type 3 from
  // November 2020), 11 days to type 3; 90 day and 45 night minutes a day.
  TAfastamento a;
  a.DataAfast = EncodeDate(2024, 6, 5);
  a.CodigoSit = 10;
  a.TipoSit = "03";
  a.DiasLicMedica = 15;
  TProfessor p({a});
  ASSERT_EQ(MensagemDe([&] { p.cen.Pre().CalcularHoraProfNovo(); }), "");
  EXPECT_EQ(p.H(tntsLicencaMedicaConcessao).HorasDiurnas, 15 * 90);
  EXPECT_EQ(p.H(tntsLicencaMedicaConcessao).HorasNoturnas, 15 * 45);
  EXPECT_EQ(p.H(tntsAuxilioDoenca).HorasDiurnas, 11 * 90);
  EXPECT_EQ(p.H(tntsAuxilioDoenca).HorasNoturnas, 11 * 45);
}

TEST(PreCalculoProfessorNovo, FaltaInformadaPorTipoDeAula) {
  // 120 minutes split by the 600/300 workload: 80/40 to 99; it loses the
  // rest: 0.2 of them to 98. The working entry keeps its minutes.
  TAfastamento a;
  a.DataAfast = a.DataTermino = EncodeDate(2024, 6, 12);
  a.CodigoSit = 99;
  a.TipoSit = "99";
  a.PerdeDSR = 1;
  TProfessor semFalta({});
  ASSERT_EQ(MensagemDe([&] { semFalta.cen.Pre().CalcularHoraProfNovo(); }), "");
  TProfessor p({a});
  p.cen.c.FcurAfastamentoProf = AfastamentoProf(a.DataAfast, 120);
  ASSERT_EQ(MensagemDe([&] { p.cen.Pre().CalcularHoraProfNovo(); }), "");
  EXPECT_EQ(p.H(tntsFaltas).HorasDiurnas, 80);
  EXPECT_EQ(p.H(tntsFaltas).HorasNoturnas, 40);
  EXPECT_EQ(p.H(tntsDSRFaltas).HorasDiurnas, 16);
  EXPECT_EQ(p.H(tntsDSRFaltas).HorasNoturnas, 8);
  EXPECT_EQ(p.H(tntsTrabalhando).GetTotalHoras(), semFalta.H(tntsTrabalhando).GetTotalHoras());
}

TEST(PreCalculoProfessorNovo, ContratosEncerradosEAfastamentosIgnorados) {
  struct TCaso {
    const char* nome;
    pl::TDateTime fim;
    int status;
    int tipoCalc;
    bool conta;
  };
  const TCaso casos[] = {
      {"sem fim", 0, 1, tncfNormal, true},
      {"encerrado no ano com status 2", EncodeDate(2024, 3, 31), 2, tncfNormal, true},
      {"encerrado no ano anterior", EncodeDate(2023, 12, 31), 2, tncfNormal, false},
      {"encerrado com status 1", EncodeDate(2024, 3, 31), 1, tncfNormal, false},
      {"rescisao leva todos", EncodeDate(2023, 12, 31), 1, tncfRescisao, true},
  };
  for (const auto& caso : casos) {
    TProfessor p({});
    p.cen.c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipoCalc);
    p.cen.c.FcurFuncContratoProf = ContratoProf(caso.fim, caso.status);
    TDadosSituacaoTipoAula* r = nullptr;
    // Only the row selection is looked at here.
    MensagemDe([&] { p.cen.Pre().CalcularHoraProfNovo(); });
    EXPECT_EQ(p.cen.c.EncontrarTipoSitTipoAula(r, tntsCargaHorariaProfessores, 5, false), caso.conta) << caso.nome;
  }

  // A leave whose situation is not in the table, and a transfer, load nothing.
  TAfastamento semSituacao;
  semSituacao.DataAfast = EncodeDate(2024, 6, 5);
  semSituacao.CodigoSit = 77;
  semSituacao.TipoSit = "10";
  TAfastamento transferencia = semSituacao;
  transferencia.DataAfast = EncodeDate(2024, 6, 20);
  transferencia.CodigoSit = 12;
  transferencia.TipoSit = "12";
  TProfessor p({semSituacao, transferencia});
  TProfessor semAfastamento({});
  ASSERT_EQ(MensagemDe([&] { p.cen.Pre().CalcularHoraProfNovo(); }), "");
  ASSERT_EQ(MensagemDe([&] { semAfastamento.cen.Pre().CalcularHoraProfNovo(); }), "");
  EXPECT_EQ(p.H(tntsTrabalhando).GetTotalHoras(), semAfastamento.H(tntsTrabalhando).GetTotalHoras());
  EXPECT_EQ(p.H(tntsLicencaMedica).GetTotalHoras(), 0);
}

}  // namespace
