/*
 * Checks how leaves act on the pre-calculation of June 2024: the minutes they take from a day, the
 * state in force when the walk starts, and the answers given about situations and day entries. A
 * TCenario joins a container with its pre-calculation. Tests place rows in the container's cursors
 * or set fields directly, call one method through Pre(), and read its result, output parameters or
 * the fields it changed. Hours are minutes from midnight, so 480 is 08:00, and a leave's minutes
 * come back as a day part and a night part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;

// Dates count in days, so kJunho + 1 is 02/06 and kFimJunho - 1 is 29/06.
const pl::TDateTime kJunho = EncodeDate(2024, 6, 1);
const pl::TDateTime kFimJunho = EncodeDate(2024, 6, 30);

// A schedule day of 08:00-12:00 and 13:00-17:00 (index 5), one of 22:00-06:00
// (index 6) and one of 22:00-23:45 (index 7); night period 22:00-05:00.
class AfastamentoPorHora : public ::testing::Test {
 protected:
  void SetUp() override {
    cen.Pre().IniciarVariaveis(cen.c.FcurFuncEscala.get());
    cen.Pre().Horarios[5] = {{480, 720}, {780, 1020}};
    // An end below its start means that the interval runs past midnight: 1320 to 360 is 22:00 to
    // 06:00 of the next day.
    cen.Pre().Horarios[6] = {{1320, 360}};
    cen.Pre().Horarios[7] = {{1320, 1425}};
    // This is the date that the error messages quote.
    cen.Pre().FDataInicioCalculoHoras = EncodeDate(2024, 6, 12);
  }
  // The outputs start at -1, so a call that returns without writing them cannot pass for a result
  // of zero minutes.
  std::pair<int, int> Inicial(int dia, int inicio) {
    std::int32_t d = -1, n = -1;
    cen.Pre().HorasAfastInicial(dia, inicio, d, n);
    return {d, n};
  }
  std::pair<int, int> Final(int dia, int fim) {
    std::int32_t d = -1, n = -1;
    cen.Pre().HorasAfastFinal(dia, fim, d, n);
    return {d, n};
  }
  std::pair<int, int> Janela(int dia, int inicio, int fim) {
    std::int32_t d = -1, n = -1;
    cen.Pre().HorasAfast(dia, inicio, fim, d, n);
    return {d, n};
  }
  TCenario cen{kJunho, kFimJunho};
};

using Par = std::pair<int, int>;

// The pause from 12:00 to 13:00 never counts. An end at 840 takes 240 minutes of the morning and
// 840 - 780 = 60 of the afternoon, 300 in all; a start at 600 takes 120 + 240 = 360.
TEST_F(AfastamentoPorHora, InicioFimOuJanelaTomamAsHorasDosIntervalos) {
  // Leave ending at an hour: from the first interval up to it.
  EXPECT_EQ(Final(5, 840), Par(300, 0));
  // The edges of an interval are valid hours: 720 closes the morning and 780 opens the afternoon,
  // and both give the same 240 minutes.
  EXPECT_EQ(Final(5, 720), Par(240, 0));  // bounds count
  EXPECT_EQ(Final(5, 780), Par(240, 0));
  EXPECT_EQ(Final(5, 480), Par(0, 0));
  EXPECT_EQ(Final(5, 1020), Par(480, 0));
  // Leave starting at an hour: from it to the end of the day.
  EXPECT_EQ(Inicial(5, 600), Par(360, 0));
  EXPECT_EQ(Inicial(5, 480), Par(480, 0));
  EXPECT_EQ(Inicial(5, 720), Par(240, 0));
  EXPECT_EQ(Inicial(5, 1020), Par(0, 0));
  // A window inside the day.
  EXPECT_EQ(Janela(5, 600, 840), Par(180, 0));
  EXPECT_EQ(Janela(5, 480, 1020), Par(480, 0));
  EXPECT_EQ(Janela(5, 600, 700), Par(100, 0));
  // An end in an earlier interval than the start: only the parts from the start on.
  EXPECT_EQ(Janela(5, 840, 600), Par(180, 0));
}

// Minutes after 05:00 are day minutes. A leave from 23:00 takes six night hours up to 05:00, 360
// minutes, plus the 60 day minutes up to 06:00; one starting at 05:00 has only those 60.
TEST_F(AfastamentoPorHora, IntervaloQuePassaDaMeiaNoite) {
  EXPECT_EQ(Janela(6, 1320, 120), Par(0, 240));
  EXPECT_EQ(Inicial(6, 1380), Par(60, 360));
  EXPECT_EQ(Final(6, 60), Par(0, 180));
  EXPECT_EQ(Inicial(6, 300), Par(60, 0));
}

// The flag multiplies night minutes by 8/7, so 105 become 120. Day minutes are left alone, as the
// last check shows.
TEST_F(AfastamentoPorHora, HoraNoturnaReduzidaConverteOsMinutosNoturnos) {
  EXPECT_EQ(Inicial(7, 1320), Par(0, 105));
  cen.Pre().FHorasNot5230 = true;
  EXPECT_EQ(Inicial(7, 1320), Par(0, 120));
  EXPECT_EQ(Final(7, 1425), Par(0, 120));
  EXPECT_EQ(Janela(6, 1320, 120), Par(0, 274));  // 240 x 8/7 = 274.3
  EXPECT_EQ(Janela(5, 600, 840), Par(180, 0));
}

// Minute 750 is 12:30, in the pause between the intervals, and so belongs to none of them.
TEST_F(AfastamentoPorHora, HoraForaDosIntervalosParaOCalculoDoFuncionario) {
  EXPECT_EQ(MensagemDe([&] { Inicial(5, 750); }),
            "Pré-Cálculo: Emp: 1 Func: 7 Pré-Cálculo: Afastamento com hora inicial 12:30 inválida na data "
            "12/06/2024!");
  EXPECT_EQ(MensagemDe([&] { Final(5, 750); }),
            "Pré-Cálculo: Emp: 1 Func: 7 Pré-Cálculo: Afatamento com hora final 12:30 inválida na data 12/06/2024!");
  EXPECT_EQ(MensagemDe([&] { Janela(5, 600, 750); }),
            "Pré-Cálculo: Emp: 1 Func: 7 Pré-Cálculo: Afastamento em intervalo de Horas 10:00 à 12:30 é inválido "
            "na data 12/06/2024!");
  // The rejected window stays readable after the error, until a valid one resets it.
  EXPECT_EQ(cen.Pre().GetHoraInicio(), 600);
  EXPECT_EQ(cen.Pre().GetHoraFinal(), 750);
  EXPECT_FALSE(MensagemDe([&] { Janela(5, 1100, 600); }).empty());  // start outside
  EXPECT_FALSE(MensagemDe([&] { Inicial(8, 600); }).empty());       // a day without intervals
  // A valid window clears the one shown.
  Janela(5, 600, 700);
  EXPECT_EQ(cen.Pre().GetHoraInicio(), 0);

  // Employees calculated by form 2 get no minutes and no error.
  cen.c.FcurFuncionario = Funcionario(EncodeDate(2020, 1, 6), 2);
  // The hour that failed above is accepted here, and the outputs are written as 0 rather than left
  // at -1.
  EXPECT_EQ(Inicial(5, 750), Par(0, 0));
  EXPECT_EQ(Final(5, 750), Par(0, 0));
  EXPECT_EQ(Janela(5, 600, 750), Par(0, 0));
}

// ---- The leave in force when the walk starts -------------------------------------------------

class AfastamentoNoInicio : public ::testing::Test {
 protected:
  // Both cursors are replaced before the variables are initialised and the leaves checked, so the
  // method can be called again within a test. The week and the current day come from the same
  // date.
  void Verificar(const std::vector<TAfastamento>& afastamentos, pl::TDateTime diaAtual) {
    cen.c.FcurAfastamento = Afastamento(afastamentos);
    // Codes 98 and 99 share type "99" and differ only in the extra flags of 98, which lets a test
    // tell the effect of the flags from that of the type.
    cen.c.FcurSituacao = Situacao({{1, "01"}, {10, "10"}, {99, "99"}, {98, "99", 1, 1, 1}});
    cen.Pre().IniciarVariaveis(cen.c.FcurFuncEscala.get());
    cen.Pre().FSegunda = TmoxOPreCalculo::Segunda(diaAtual);
    cen.Pre().FDataInicioCalculoHoras = diaAtual;
    cen.Pre().VerificarAfastamentos();
  }
  // Reads the current record, so the caller has to position the cursor with First() beforehand.
  int Coluna(const char* nome) {
    return cen.c.FcurAfastamento->FieldByName(nome)->AsInteger();
  }
  TCenario cen{kJunho, kFimJunho};
};

TEST_F(AfastamentoNoInicio, LicencaIniciadaAntesDoPeriodoComecaNoPrimeiroDia) {
  TAfastamento a;
  a.DataAfast = EncodeDate(2024, 5, 25);
  a.HoraAfast = 600;
  a.DiasLicMedica = 15;
  Verificar({a}, kJunho);
  TmoxOPreCalculo& pre = cen.Pre();
  // The start is moved from 25/05 to the first day of the period; the final date stays 0 because
  // the leave has no end.
  EXPECT_EQ(pre.FDataAfast, kJunho);
  EXPECT_EQ(pre.FDataAfastInicial, kJunho);
  EXPECT_EQ(pre.FDataAfastFinal, 0);
  EXPECT_EQ(pre.FDiasLicenMedica, 8);  // 15 days from 25 May, 7 gone
  EXPECT_EQ(pre.FSituacaoFunc, 10);
  EXPECT_EQ(pre.FCodigoTipoSit, tntsLicencaMedica);
  cen.c.FcurAfastamento->First();
  EXPECT_EQ(Coluna("HORAAFAST"), 0);  // its start hour belongs to a day already gone
}

// The dates and paid days of a leave that starts on 10/06 are already loaded on 01/06, but the
// employee still counts as working. Its start hour is kept because that day lies inside the
// period.
TEST_F(AfastamentoNoInicio, LicencaFuturaNaoValeHoje) {
  TAfastamento a;
  a.DataAfast = EncodeDate(2024, 6, 10);
  a.DataTermino = EncodeDate(2024, 7, 5);
  a.HoraAfast = 600;
  a.HoraTermino = 840;
  a.DiasLicMedica = 15;
  Verificar({a}, kJunho);
  TmoxOPreCalculo& pre = cen.Pre();
  EXPECT_EQ(pre.FDataAfast, EncodeDate(2024, 6, 10));
  EXPECT_EQ(pre.FDataAfastFinal, EncodeDate(2024, 7, 5));
  EXPECT_EQ(pre.FDiasLicenMedica, 15);
  EXPECT_EQ(pre.FSituacaoFunc, 1);
  EXPECT_EQ(pre.FCodigoTipoSit, tntsTrabalhando);
  cen.c.FcurAfastamento->First();
  EXPECT_EQ(Coluna("HORAAFAST"), 600);
  EXPECT_EQ(Coluna("HORATERMINO"), 0);  // ends after the period
}

// The week of Wednesday 05/06 starts on Monday 03/06. These leaves end before Wednesday, so none
// is in force, yet one that touches the week can still cost the weekly rest.
TEST_F(AfastamentoNoInicio, AfastamentosDaSemanaDecidemOPerdaDoDSR) {
  const pl::TDateTime quarta = EncodeDate(2024, 6, 5);
  struct TCaso {
    const char* nome;
    TAfastamento afastamento;
    bool perdeAfast;
    bool perdeFaltas;
  };
  auto falta = [](int codigo, pl::TDateTime inicio, pl::TDateTime fim, int perde) {
    TAfastamento a;
    a.CodigoSit = codigo;
    a.TipoSit = "99";
    a.DataAfast = inicio;
    a.DataTermino = fim;
    a.PerdeDSR = perde;
    return a;
  };
  // The first two cases differ only in the situation code: the flags of 98 keep the loss out of
  // the absences field but not out of the leave field.
  const TCaso casos[] = {
      {"falta na segunda", falta(99, EncodeDate(2024, 6, 3), EncodeDate(2024, 6, 3), 1), true, true},
      {"situação com DSR no afastamento", falta(98, EncodeDate(2024, 6, 3), EncodeDate(2024, 6, 3), 1), true, false},
      {"sem perda de DSR", falta(99, EncodeDate(2024, 6, 3), EncodeDate(2024, 6, 4), 0), false, false},
      {"semana anterior", falta(99, EncodeDate(2024, 5, 28), EncodeDate(2024, 5, 31), 1), false, false},
  };
  for (const auto& caso : casos) {
    Verificar({caso.afastamento}, quarta);
    EXPECT_EQ(cen.Pre().FPerdeDSRAfast, caso.perdeAfast) << caso.nome;
    EXPECT_EQ(cen.Pre().FPerdeDSRAFaltas, caso.perdeFaltas) << caso.nome;
    EXPECT_EQ(cen.Pre().FSituacaoFunc, 1) << caso.nome;
    EXPECT_EQ(cen.Pre().FDataAfast, 0) << caso.nome;
  }
  // On a Monday the week has no earlier leave to look at.
  Verificar({falta(99, EncodeDate(2024, 6, 3), EncodeDate(2024, 6, 3), 1)}, EncodeDate(2024, 6, 3));
  EXPECT_FALSE(cen.Pre().FPerdeDSRAfast);
  // The leave of that Monday is the one in force, so it sets the situation instead of being looked
  // at as an earlier one.
  EXPECT_EQ(cen.Pre().FSituacaoFunc, 99);
}

// The other employee's leave is open and would be in force on 01/06, so any mix-up of contracts
// would change the three results.
TEST_F(AfastamentoNoInicio, LicencasDeOutroFuncionarioNaoContam) {
  TAfastamento proprio;
  proprio.DataAfast = EncodeDate(2024, 5, 2);
  proprio.DataTermino = EncodeDate(2024, 5, 10);
  TAfastamento outro;
  outro.DataAfast = EncodeDate(2024, 5, 20);
  outro.Funcionario = kFunc + 1;
  outro.DiasLicMedica = 15;
  Verificar({proprio, outro}, kJunho);
  EXPECT_EQ(cen.Pre().FDataAfast, 0);
  EXPECT_EQ(cen.Pre().FDiasLicenMedica, 0);
  EXPECT_EQ(cen.Pre().FSituacaoFunc, 1);

  // 42 matches no situation row, so finding it again proves that nothing wrote to the field, while
  // the situation type does go back to working.
  cen.Pre().FSituacaoFunc = 42;
  Verificar({outro}, kJunho);  // no leave at all: the state is only reset
  EXPECT_EQ(cen.Pre().FSituacaoFunc, 42);
  EXPECT_EQ(cen.Pre().FCodigoTipoSit, tntsTrabalhando);
}

// With no end date the company's days give the end: 15 days from 25/05 reach 08/06, inside the
// month, while from 10/05 they stop in May. An end on the last day does not count, but one on
// 29/06 does. Type "02" is never counted here, and type "09" only when the payment form is 2.
TEST(PreCalculoAfastamento, AfastamentoIniciaOuTerminaNoPeriodo) {
  struct TCaso {
    const char* nome;
    pl::TDateTime inicio;
    pl::TDateTime fim;
    std::string tipo;
    int diasLicMedica;
    int pagAfastMensalista;
    bool tem;
  };
  const TCaso casos[] = {
      {"dentro", EncodeDate(2024, 6, 10), EncodeDate(2024, 6, 20), "10", 0, 1, true},
      {"antes", EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 20), "10", 0, 1, false},
      {"dias da empresa terminam no mês", EncodeDate(2024, 5, 25), 0, "10", 15, 1, true},
      {"dias da empresa terminam antes", EncodeDate(2024, 5, 10), 0, "10", 15, 1, false},
      {"termina no último dia", EncodeDate(2024, 5, 1), kFimJunho, "10", 0, 1, false},
      {"termina na véspera do último dia", EncodeDate(2024, 5, 1), kFimJunho - 1, "10", 0, 1, true},
      {"férias", EncodeDate(2024, 6, 10), EncodeDate(2024, 6, 20), "02", 0, 2, false},
      {"licença remunerada", EncodeDate(2024, 6, 10), EncodeDate(2024, 6, 20), "09", 0, 1, false},
      {"licença remunerada paga por dias", EncodeDate(2024, 6, 10), EncodeDate(2024, 6, 20), "09", 0, 2, true},
  };
  for (const auto& caso : casos) {
    TCenario cen(kJunho, kFimJunho);
    TAfastamento a;
    a.DataAfast = caso.inicio;
    a.DataTermino = caso.fim;
    a.TipoSit = caso.tipo;
    a.DiasLicMedica = caso.diasLicMedica;
    cen.c.FcurAfastamento = Afastamento({a});
    cen.c.FcurAfastamento->Last();
    cen.Pre().FPagAfastMensalista = caso.pagAfastMensalista;
    EXPECT_EQ(cen.Pre().TemIniFimAfast(kJunho, kFimJunho), caso.tem) << caso.nome;
    // The cursor holds one row, so after the call it may stand on that row or at the end.
    EXPECT_TRUE(cen.c.FcurAfastamento->Eof() || cen.c.FcurAfastamento->RecNo() == 1) << caso.nome;
  }
}

// Either edge of the leave may fall on 01/06, but only for types "10" and "48"; an end on 02/06 is
// already too late.
TEST(PreCalculoAfastamento, LicencaMedicaIniciadaOuTerminadaNoPrimeiroDiaDoMes) {
  struct TCaso {
    std::string tipo;
    pl::TDateTime inicio;
    pl::TDateTime fim;
    bool resultado;
  };
  const TCaso casos[] = {{"10", EncodeDate(2024, 5, 10), kJunho, true},
                         {"48", kJunho, EncodeDate(2024, 6, 20), true},
                         {"03", EncodeDate(2024, 5, 10), kJunho, false},
                         {"10", EncodeDate(2024, 5, 10), kJunho + 1, false}};
  for (const auto& caso : casos) {
    TCenario cen(kJunho, kFimJunho);
    TAfastamento a;
    a.TipoSit = caso.tipo;
    a.DataAfast = caso.inicio;
    a.DataTermino = caso.fim;
    cen.c.FcurAfastamento = Afastamento({a});
    EXPECT_EQ(cen.Pre().FuncionarioIniciouOUFinalizouAfastamentoLicencaMedicaPrimeiroDiadoMes(), caso.resultado)
        << caso.tipo;
  }
}

// When several situations share a type the first one is kept: 12 and not 14, 30 and not 31. An
// unknown code such as 77 answers false instead of raising an error.
TEST(PreCalculoAfastamento, SituacoesDeLicencaMedicaEFerias) {
  TCenario cen(kJunho, kFimJunho);
  cen.c.FcurSituacao =
      Situacao({{1, "01"}, {5, "02"}, {12, "10"}, {14, "10"}, {30, "48"}, {31, "48"}, {40, "27", 1, 1, 1}});
  cen.Pre().VerificarSituacaoLicMat();
  EXPECT_EQ(cen.Pre().FCodigoSitLicencaMed, 12);
  EXPECT_EQ(cen.Pre().FCodigoSitLicencaMedCovid19, 30);
  EXPECT_TRUE(cen.Pre().TipoSituacaoEhFerias(5));
  EXPECT_FALSE(cen.Pre().TipoSituacaoEhFerias(12));
  EXPECT_FALSE(cen.Pre().TipoSituacaoEhFerias(77));
  EXPECT_TRUE(cen.Pre().ConsiderarDSRAfastamento(40));
  EXPECT_FALSE(cen.Pre().ConsiderarDSRAfastamento(12));
  EXPECT_FALSE(cen.Pre().ConsiderarDSRAfastamento(77));

  // The second call finds neither type and must clear the codes kept by the first.
  cen.c.FcurSituacao = Situacao({{1, "01"}});
  cen.Pre().VerificarSituacaoLicMat();
  EXPECT_EQ(cen.Pre().FCodigoSitLicencaMed, 0);
  EXPECT_EQ(cen.Pre().FCodigoSitLicencaMedCovid19, 0);
}

TEST(PreCalculoAfastamento, FaltasEntreAsEntradasDosDias) {
  TCenario cen(kJunho, kFimJunho);
  TmoxOPreCalculo& pre = cen.Pre();
  auto entrada = [&](int dia, TnTipoSit tipo) {
    // Days are numbered from 1, so day 2 is kJunho + 1, or 02/06.
    pre.FDiaPeriodoCalculo[static_cast<std::size_t>(dia)].push_back(std::make_unique<TDadosPreCalc>(
        kJunho + dia - 1, 5, tipo, 1, 1, 1, thNormal, 300, 60, false));
  };
  entrada(2, tntsTrabalhando);
  entrada(3, tntsLicencaMedica);
  entrada(4, tntsFaltasInjustificadas);
  entrada(5, tntsSuspensao);
  // Working and medical-leave entries are passed over, and the earliest absence wins: day 4 comes
  // before the suspension of day 5.
  EXPECT_EQ(pre.PegarTipoSituacaoAfastamentoOuSuspensao(1, 10), tntsFaltasInjustificadas);
  EXPECT_EQ(pre.PegarTipoSituacaoAfastamentoOuSuspensao(5, 5), tntsSuspensao);
  // With no absence in the range, or an empty range such as 5 to 4, the answer falls back to
  // tntsFaltas.
  EXPECT_EQ(pre.PegarTipoSituacaoAfastamentoOuSuspensao(1, 3), tntsFaltas);
  EXPECT_EQ(pre.PegarTipoSituacaoAfastamentoOuSuspensao(5, 4), tntsFaltas);
  for (TnTipoSit t : {tntsSuspensao, tntsFaltas, tntsFaltasInjustificadas, tntsFaltasPerdeAssiduidade})
    EXPECT_EQ(TmoxOPreCalculo::InverterSeForFalta(t), -1) << t;
  for (TnTipoSit t : {tntsTrabalhando, tntsFaltasNaoPerdeFerias, tntsDSRFaltas})
    EXPECT_EQ(TmoxOPreCalculo::InverterSeForFalta(t), 1) << t;

  // A working entry is relabelled by the caller; any other gets a copy.
  EXPECT_FALSE(pre.VerificarDesconsiderarHorasNormais(2, 0, tntsFaltas, 99));
  // GetHighPeriodo gives the last index, so 0 means that day 2 still has its single entry.
  EXPECT_EQ(pre.GetHighPeriodo(2), 0);
  EXPECT_FALSE(pre.FPermitirFaltasExcesso);
  EXPECT_TRUE(pre.VerificarDesconsiderarHorasNormais(3, 0, tntsFaltas, 99));
  // Must hold before entry 1 is read. The copy takes the type and code from the call and keeps the
  // date and minutes of the source.
  ASSERT_EQ(pre.GetHighPeriodo(3), 1);
  const TDadosPreCalc* copia = pre.GetDados(3, 1);
  EXPECT_EQ(copia->TipoSit, tntsFaltas);
  EXPECT_EQ(copia->CodigoSit, 99);
  EXPECT_EQ(copia->DataEscala, kJunho + 2);
  EXPECT_EQ(copia->HoraDiurna, 300);
  EXPECT_EQ(copia->HoraNoturna, 60);
  EXPECT_FALSE(copia->PerdeDSR);
  EXPECT_TRUE(pre.FPermitirFaltasExcesso);
}

TEST(PreCalculoAfastamento, FormaDePagamentoDeFeriasOuAfastamento) {
  TCenario cen(kJunho, kFimJunho);
  cen.Pre().FPagAfastMensalista = 3;
  cen.c.FTrocouEscalaCompet = true;
  TDadosSituacao* trabalho = nullptr;
  EXPECT_EQ(cen.Pre().PegarTipoSituacaoFeriasouAfastamento(trabalho), 3);
  TDadosSituacao* ferias = nullptr;
  cen.c.EncontrarTipoSit(ferias, tntsFerias, true);
  // The argument is the same null pointer as before; only the vacation situation now present in
  // the container changes the answer from 3 to 1.
  EXPECT_EQ(cen.Pre().PegarTipoSituacaoFeriasouAfastamento(trabalho), 1);
}

}  // namespace
