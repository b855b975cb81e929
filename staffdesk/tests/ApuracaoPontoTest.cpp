// The time-clock tally without a database: a container whose pre-calculation
// is filled by hand, the punches and schedule of each case, and the minutes
// that end up on each event.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "staffdesk/histories/ApuracaoPonto.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"

namespace {

using staffdesk::TApuracaoPonto;
using staffdesk::TBatidasDia;
using staffdesk::TnArrayDadosHorarios;
using staffdesk::TRelacaoPonto;

// Events per kind: working day 101-104, day off 201-204, holiday 301-304,
// compensated 401-404, rest day 501-504, absences 991 (day) / 992 (night).
std::vector<TRelacaoPonto> Relacao(int limite = 0) {
  std::vector<TRelacaoPonto> r;
  for (int tipo : {1, 2, 3, 4, 5}) r.push_back({tipo, tipo * 100 + 1, tipo * 100 + 2, tipo * 100 + 3, tipo * 100 + 4, limite});
  r.push_back({99, 991, 992, 0, 0, 0});
  r.push_back({7, 701, 702, 0, 0, 0});  // an unknown kind is ignored
  return r;
}

struct TDia {
  TBatidasDia batidas{};
  TTipoHorarios tipo = thNormal;
  int sit = 1;
  bool semLinha = false;  // no punch row for the day
};

struct TCaso {
  const char* nome;
  std::vector<TDia> dias;  // slots 1, 2, ...; a day with tipo thNone and sit -1 leaves the slot empty
  std::map<int, int> esperado;
  int tolerancia = 10;
  int toleranciaDia = 1000;
  bool compensar = false;
  int limite = 0;
  TnArrayDadosHorarios horario = {{480, 1020}};
  int continua = 0;
  int horaLimite = 0;
};

TBatidasDia B(std::initializer_list<int> v) {
  TBatidasDia b{};
  int i = 0;
  for (int x : v) b[i++] = x;
  return b;
}

void PrintTo(const TCaso& k, std::ostream* os) { *os << k.nome; }

std::map<int, int> Apurar(const TCaso& k) {
  TCalculoContainer c;
  TmoxOPreCalculo& pc = *c.FPreCalculo;
  pc.FHoraInicioExp = 300;
  pc.FHoraFinalExp = 1319;
  pc.FContinuaHorarioNoturno = k.continua;
  pc.FHoraLimite = k.horaLimite;
  TApuracaoPonto a;
  a.Relacao = Relacao(k.limite);
  a.FTolerancia = k.tolerancia;
  a.FToleranciaDia = k.toleranciaDia;
  a.FControleCompensado = k.compensar;
  a.Horario = [&](int) { return k.horario; };
  const pl::TDateTime base = pl::EncodeDate(2024, 3, 1);
  int slot = 0;
  for (const TDia& d : k.dias) {
    ++slot;
    if (d.sit < 0) continue;
    pl::TDateTime data = base + slot - 1;
    pc.FDiaPeriodoCalculo[slot].push_back(std::make_unique<TDadosPreCalc>(
        data, d.sit, tntsTrabalhando, 1, 1, 1, d.tipo, 0, 0, false));
    if (!d.semLinha) a.Batidas[static_cast<int>(data)] = d.batidas;
  }
  // A stale entry of an earlier employee is dropped.
  c.FEventoCalculado.push_back(std::make_unique<TDadosEvento>(999));
  a.Processar(c);
  std::map<int, int> r;
  for (const auto& e : c.FEventoCalculado)
    if (e->Referencia != 0) r[e->CodigoEvento] = static_cast<int>(e->Referencia);
  return r;
}

const TCaso kCasos[] = {
    {"dentro da tolerância nas duas pontas", {{B({485, 1015})}}, {}},
    {"um desvio acima da tolerância conta inteiro", {{B({485, 1040})}}, {{101, 20}}},
    {"soma do dia passa a tolerância diária: refeito sem tolerância", {{B({488, 1025})}}, {{991, 8}, {101, 5}}, 10, 10},
    {"atraso de 30 com tolerância 10", {{B({510, 1020})}}, {{991, 30}}},
    {"atraso compensado pela extra do dia", {{B({510, 1060})}}, {{101, 10}}, 10, 1000, true},
    {"sem compensação atraso e extra ficam", {{B({510, 1060})}}, {{991, 30}, {101, 40}}},
    {"par fora do horário: 59 diurnos e 91 noturnos", {{B({480, 1020, 1260, 1410})}}, {{101, 59}, {102, 91}}},
    {"saída antes da entrada vai ao dia seguinte", {{B({1320, 120}), thFolga}}, {{202, 240}}},
    {"entrada sem saída vai até a meia-noite", {{B({1200, 0}), thFolga}}, {{201, 119}, {202, 121}}},
    {"limite 120 com 150 extras diurnas", {{B({480, 1170})}}, {{101, 120}, {103, 30}}, 10, 1000, false, 120},
    {"passado o limite as noturnas vão todas ao segundo nível",
     {{B({480, 1350})}}, {{101, 120}, {103, 179}, {104, 31}}, 10, 1000, false, 120},
    {"folga conta cada minuto batido", {{B({480, 720}), thFolga}}, {{201, 240}}},
    {"feriado", {{B({480, 720}), thFeriado}}, {{301, 240}}},
    {"sábado compensado", {{B({480, 720}), thSabado}}, {{401, 240}}},
    {"domingo", {{B({480, 720}), thDomingo}}, {{501, 240}}},
    {"folga com situação diferente de 1 vale como dia normal", {{B({480, 720}), thFolga, 5}}, {{101, 240}}},
    {"dia sem batida, situação 1: o horário inteiro é falta", {{{}, thNormal, 1, true}}, {{991, 480}},
     10, 1000, false, 0, {{480, 720}, {780, 1020}}},
    {"dia sem batida, situação 20", {{{}, thNormal, 20}}, {{991, 540}}},
    {"dia sem batida, outra situação", {{{}, thNormal, 7}}, {}},
    {"intervalo sem batida vira falta, o outro fica", {{B({480, 720})}}, {{991, 240}}, 10, 1000, false, 0,
     {{480, 720}, {780, 1020}}},
    {"horário contínuo partido na saída do almoço: volta tardia é atraso", {{B({480, 720, 780, 1020})}}, {{991, 59}}},
    {"horário sem intervalo: tudo é extra", {{B({480, 600})}}, {{101, 120}}, 10, 1000, false, 0, {}},
    {"dia sem registro no pré-cálculo é pulado; os dias somam",
     {{B({480, 1050})}, {{}, thNone, -1}, {B({480, 1050})}}, {{101, 60}}},
    {"par depois do fim do dia é noturno, também com a continuação", {{B({480, 1020, 1330, 1400})}}, {{102, 70}},
     10, 1000, false, 0,
     {{480, 1020}}, 2, 1500},
};

class ApuracaoPonto : public ::testing::TestWithParam<TCaso> {};

TEST_P(ApuracaoPonto, MinutosPorEvento) { EXPECT_EQ(Apurar(GetParam()), GetParam().esperado) << GetParam().nome; }

INSTANTIATE_TEST_SUITE_P(Casos, ApuracaoPonto, ::testing::ValuesIn(kCasos));

TEST(ApuracaoPontoHoras, TempoEntreHorasPassaAMeiaNoite) {
  EXPECT_EQ(TApuracaoPonto::PegarTempoEntreHoras(480, 1020), 540);
  EXPECT_EQ(TApuracaoPonto::PegarTempoEntreHoras(1320, 120), 240);
  EXPECT_EQ(TApuracaoPonto::PegarTempoEntreHoras(600, 600), 0);
}

}  // namespace
