/*
 * Turns one employee's punches into minutes of payroll events, one pre-calculated day at a time.
 * Punches are paired and compared with the day's schedule; extra minutes go to the accumulator of
 * the day's kind, missing ones to FFaltas, both split into day and night. The relation rows then
 * post the accumulators to the container's events before the next day starts, because the
 * accumulators hold a single day while the events add up over the period. Relacao, Batidas,
 * Horario and the tolerances have to be filled before Processar runs.
 */
#include "staffdesk/histories/ApuracaoPonto.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"

namespace staffdesk {

namespace {

bool Dentro(int x, int a, int b) { return a <= x && x <= b; }
bool Dentro(int x, const TDadosHorarios& h) { return Dentro(x, h.HoraInicial, h.HoraFinal); }

// The first test of a punch pair against an interval: either end of the
// pair in the interval, or the interval's start in the pair.
bool Toca(const TDadosHorarios& p, const TDadosHorarios& v) {
  return Dentro(p.HoraInicial, v) || Dentro(p.HoraFinal, v) || Dentro(v.HoraInicial, p);
}

// The pairs of a day's punches: an exit before its entry is on the next day
// (so an entry without exit runs to midnight); a pair of equal times is dropped.
TnArrayDadosHorarios Pares(const TBatidasDia& b) {
  TnArrayDadosHorarios r;
  for (int i = 0; i < 4; ++i) {
    int e = b[2 * i], s = b[2 * i + 1];
    // Entry 1320 with exit 360 becomes {1320, 1800}.
    if (s < e) s += 1440;
    if (e != s) r.push_back({e, s});
  }
  return r;
}

// Day-time minutes of [e, s] within [inicio, fim]; the rest is night time.
int MinutosDiurnos(int e, int s, int inicio, int fim) { return std::max(0, std::min(s, fim) - std::max(e, inicio)); }

}  // namespace

// Only a schedule of one interval is cut; any other is used as it stands. With 480-1080 and
// punches 480-720 and 780-1080, the first pair ends the interval at 720 and opens {721, 1080}, so
// the second pair is measured against its own piece.
void THorarioVirtual::Executar() {
  FHorarioVirtual = FHorario;
  if (FHorario.size() != 1) return;
  const TDadosHorarios h = FHorario.front();
  for (std::size_t i = 0; i < FDadosPonto.size(); ++i) {
    const TDadosHorarios& p = FDadosPonto[i];
    if (!Toca(p, h)) {
      // Against a zero-length interval the arrival deviation is 0 and the departure deviation is
      // the pair's whole length, so the pair is treated as extra time.
      FHorarioVirtual.push_back({p.HoraInicial, p.HoraInicial});
    } else if (i + 1 < FDadosPonto.size() && Toca(FDadosPonto[i + 1], h)) {
      FHorarioVirtual.back().HoraFinal = p.HoraFinal;
      FHorarioVirtual.push_back({p.HoraFinal + 1, h.HoraFinal});
    }
  }
}

void TApuracaoPonto::Processar(TCalculoContainer& c) {
  c.FEventoCalculado.clear();
  c.FEventoCalculadoProf.clear();
  const TmoxOPreCalculo& pc = *c.FPreCalculo;
  for (int dia = 1; dia <= TmoxOPreCalculo::MaxDiasPeriodo; ++dia) {
    if (!ApurarDia(pc, dia, false)) continue;
    // Two rows of the same kind both post its minutes; a row of an unknown kind posts nothing.
    for (const TRelacaoPonto& rel : Relacao)
      if (const TDadosSituacao* acc = AcumuladorRelacao(rel.TipoHorario)) LancarEventos(c, *acc, rel);
  }
}

TDadosSituacao* TApuracaoPonto::AcumuladorRelacao(int tipoHorario) {
  switch (tipoHorario) {
    case 1: return &FNormal;
    case 2: return &FFolga;
    case 3: return &FFeriado;
    case 4: return &FCompensado;
    case 5: return &FDSR;
    case 99: return &FFaltas;
    default: return nullptr;
  }
}

TDadosSituacao& TApuracaoPonto::Acumulador(const TDadosPreCalc& d) {
  // Only a day of situation 1 counts by its kind; any other is a working day.
  if (d.CodigoSit != 1) return FNormal;
  switch (d.TipoHorario) {
    case thFolga: return FFolga;
    case thFeriado: return FFeriado;
    case thSabado: return FCompensado;
    case thDomingo: return FDSR;
    default: return FNormal;
  }
}

// Tallies one day into the accumulators. estrito is true only in the repeat call made once the
// day's tolerance is passed; that call clears the accumulators first, so minutes added in the
// first pass are not counted twice, and it cannot repeat again.
bool TApuracaoPonto::ApurarDia(const TmoxOPreCalculo& pc, int dia, bool estrito) {
  for (TDadosSituacao* a : {&FNormal, &FFolga, &FFeriado, &FCompensado, &FDSR, &FFaltas}) a->Limpar();
  const TDadosPreCalc* d = pc.GetDados(dia, 0);
  if (d == nullptr) return false;
  const TnArrayDadosHorarios horario = Horario ? Horario(d->CodigoHorario) : TnArrayDadosHorarios{};
  const int ultimaSaida = horario.empty() ? 0 : horario.back().HoraFinal;
  auto it = Batidas.find(static_cast<int>(std::floor(d->DataEscala)));
  const TBatidasDia* batidas = it == Batidas.end() ? nullptr : &it->second;
  // A day without a row, or with every punch empty, has no pairs.
  const TnArrayDadosHorarios pares = batidas ? Pares(*batidas) : TnArrayDadosHorarios{};

  int inicio = pc.FHoraInicioExp;
  const int fim = pc.FHoraFinalExp;
  // A last pair that starts outside the day window can move the start of day time. With setting 1,
  // a window of 300-1320 and a last pair 1380-1500, inicio becomes 1500 if the schedule ends
  // earlier. It then lies past fim, so Dentro(x, inicio, fim) is never true and a deviation that
  // crosses neither bound counts as night.
  if (pares.size() >= 2 && !Dentro(pares.back().HoraInicial, pc.FHoraInicioExp, pc.FHoraFinalExp)) {
    if (pc.FContinuaHorarioNoturno == 1)
      inicio = std::max(ultimaSaida, pares.back().HoraFinal);
    else if (pc.FContinuaHorarioNoturno == 2)
      inicio = pc.FHoraLimite;
  }
  // Tells LancarEventos which minutes meet the first-tier limit first: day minutes when the
  // schedule's last exit falls in the day window, otherwise night minutes.
  FPrimeiraExtraDiurna = Dentro(ultimaSaida, inicio, fim);
  TDadosSituacao& acc = Acumulador(*d);

  // On any other kind of day the punches are not compared with the schedule: all their minutes go
  // to the accumulator, without tolerances or absences, and with the day window of pc, not the
  // moved inicio.
  if (d->TipoHorario != thNormal) {
    SomarBatidasDia(batidas, acc, pc);
    return true;
  }

  THorarioVirtual virtual_(pares, horario);
  virtual_.Executar();
  const TnArrayDadosHorarios& v = virtual_.FHorarioVirtual;
  int soma = 0;
  for (const TDadosHorarios& p : pares) {
    const int ps = p.HoraInicial, pe = p.HoraFinal;
    int vs = 0, ve = 0;
    for (const TDadosHorarios& h : v)
      if (Toca(p, h)) {
        vs = h.HoraInicial;
        ve = h.HoraFinal;
        break;
      }
    if (ps <= ve && pe >= vs) {
      // Arrival, then departure; a day whose deviations pass the day's
      // tolerance is tallied again without the per-deviation tolerance.
      const int chegada = ps - vs;
      soma += chegada;
      if (std::abs(soma) > FToleranciaDia && !estrito) return ApurarDia(pc, dia, true);
      if (std::abs(chegada) > FTolerancia || estrito) Chegada(acc, ps, vs, inicio, fim);
      const int partida = pe - ve;
      soma += partida;
      if (std::abs(soma) > FToleranciaDia && !estrito) return ApurarDia(pc, dia, true);
      if (std::abs(partida) > FTolerancia || estrito) Partida(acc, pe, ve, inicio, fim);
    } else if (v.empty()) {
      // A schedule without intervals: every punched minute is extra.
      Extra(acc, ps, pe, ps, inicio, fim);
    } else {
      const bool antes = pe < v.front().HoraInicial;
      const bool depois = !antes && ps > v.back().HoraInicial;
      // When no window bound falls in the pair, its entry (before the schedule) or its exit (after
      // it) decides between day and night.
      if ((antes || depois) && std::abs(pe - ps) > FTolerancia) Extra(acc, ps, pe, antes ? ps : pe, inicio, fim);
    }
  }
  if (d->CodigoSit == 1 || d->CodigoSit == 20) CalcularFaltasHorario(horario, pares, pc);
  return true;
}

// Arriving early gives positive minutes (extra), arriving late negative ones (absence), and a
// window bound between punch and schedule splits them. With ps 290, vs 480 and d 300, m is 300:
// 180 day and 10 night minutes are extra. Swapping ps and vs gives the same amounts as absences.
void TApuracaoPonto::Chegada(TDadosSituacao& acc, int ps, int vs, int d, int n) {
  int m;
  if (Dentro(d, ps, vs)) {
    m = std::min(vs, d);
    AdicionarHoras(acc, vs - m, true);
    AdicionarHoras(acc, m - ps, false);
  } else if (Dentro(d, vs, ps)) {
    m = std::max(vs, d);
    AdicionarHoras(acc, m - ps, true);
    AdicionarHoras(acc, vs - m, false);
  } else if (Dentro(n, ps, vs)) {
    m = std::min(vs, n);
    AdicionarHoras(acc, m - ps, true);
    AdicionarHoras(acc, vs - m, false);
  } else if (Dentro(n, vs, ps)) {
    m = std::max(vs, n);
    AdicionarHoras(acc, vs - m, true);
    AdicionarHoras(acc, m - ps, false);
  } else {
    AdicionarHoras(acc, vs - ps, Dentro(vs, d, n));
  }
}

// Mirrors Chegada with the signs reversed, since leaving late is extra. With ve 1300, pe 1350 and
// n 1320, 20 day and 30 night minutes are added.
void TApuracaoPonto::Partida(TDadosSituacao& acc, int pe, int ve, int d, int n) {
  int m;
  if (Dentro(d, pe, ve)) {
    m = std::min(ve, d);
    AdicionarHoras(acc, m - ve, true);
    AdicionarHoras(acc, pe - m, false);
  } else if (Dentro(d, ve, pe)) {
    m = std::max(ve, d);
    AdicionarHoras(acc, pe - m, true);
    AdicionarHoras(acc, m - ve, false);
  } else if (Dentro(n, pe, ve)) {
    m = std::min(ve, n);
    AdicionarHoras(acc, pe - m, true);
    AdicionarHoras(acc, m - ve, false);
  } else if (Dentro(n, ve, pe)) {
    m = std::max(ve, n);
    AdicionarHoras(acc, m - ve, true);
    AdicionarHoras(acc, pe - m, false);
  } else {
    AdicionarHoras(acc, pe - ve, Dentro(ve, d, n));
  }
}

void TApuracaoPonto::Extra(TDadosSituacao& acc, int ps, int pe, int referencia, int d, int n) {
  if (Dentro(d, ps, pe)) {
    const int m = std::max(ps, d);
    AdicionarHoras(acc, m - ps, false);
    AdicionarHoras(acc, pe - m, true);
  } else if (Dentro(n, ps, pe)) {
    const int m = std::max(ps, n);
    AdicionarHoras(acc, m - ps, true);
    AdicionarHoras(acc, pe - m, false);
  } else {
    AdicionarHoras(acc, pe - ps, Dentro(referencia, d, n));
  }
}

void TApuracaoPonto::SomarBatidasDia(const TBatidasDia* batidas, TDadosSituacao& acc, const TmoxOPreCalculo& pc) {
  if (batidas == nullptr) return;
  int diurnas = 0, noturnas = 0;
  for (int i = 0; i < 4; ++i) {
    int e = (*batidas)[2 * i], s = (*batidas)[2 * i + 1];
    if (e == 0 && s == 0) continue;
    if (s < e) s += 1440;
    const int dd = MinutosDiurnos(e, s, pc.FHoraInicioExp, pc.FHoraFinalExp);
    diurnas += dd;
    noturnas += (s - e) - dd;
  }
  AdicionarHoras(acc, diurnas, true);
  AdicionarHoras(acc, noturnas, false);
}

// Adds as absence each schedule interval that no pair touches, even at one end. It reads the
// original schedule, not the virtual one, and adds straight to FFaltas, so these minutes do not
// pass through the offsetting in AdicionarHoras.
void TApuracaoPonto::CalcularFaltasHorario(const TnArrayDadosHorarios& horario, const TnArrayDadosHorarios& pares,
                                           const TmoxOPreCalculo& pc) {
  for (TDadosHorarios h : horario) {
    if (h.HoraInicial == 0 && h.HoraFinal == 0) continue;
    if (h.HoraFinal < h.HoraInicial) h.HoraFinal += 1440;
    const bool tocado = std::any_of(pares.begin(), pares.end(), [&](const TDadosHorarios& p) {
      return p.HoraInicial <= h.HoraFinal && p.HoraFinal >= h.HoraInicial;
    });
    if (tocado) continue;
    const int dd = MinutosDiurnos(h.HoraInicial, h.HoraFinal, pc.FHoraInicioExp, pc.FHoraFinalExp);
    FFaltas.HorasDiurnas += dd;
    FFaltas.HorasNoturnas += (h.HoraFinal - h.HoraInicial) - dd;
  }
}

// A negative amount is missing time and goes to FFaltas with its sign turned, whichever
// accumulator the day uses.
void TApuracaoPonto::AdicionarHoras(TDadosSituacao& acc, int minutos, bool diurno) {
  if (minutos > 0)
    (diurno ? acc.HorasDiurnas : acc.HorasNoturnas) += minutos;
  else
    (diurno ? FFaltas.HorasDiurnas : FFaltas.HorasNoturnas) += -minutos;
  if (!FControleCompensado) return;
  // Absences and extra minutes of the accumulator offset each other.
  if (FFaltas.GetTotalHoras() > acc.GetTotalHoras()) {
    // Night absences are used up first and the shortfall comes out of the day ones: 30 day and 10
    // night absences against 25 extra minutes give night -15, then day 15 and night 0.
    FFaltas.HorasNoturnas -= acc.GetTotalHoras();
    acc.Limpar();
    if (FFaltas.HorasNoturnas < 0) {
      FFaltas.HorasDiurnas += FFaltas.HorasNoturnas;
      FFaltas.HorasNoturnas = 0;
    }
  } else {
    // Here day minutes go first: 20 day and 30 night extra against 35 absent give day -15, then
    // night 15 and day 0.
    acc.HorasDiurnas -= FFaltas.GetTotalHoras();
    FFaltas.Limpar();
    if (acc.HorasDiurnas < 0) {
      acc.HorasNoturnas += acc.HorasDiurnas;
      acc.HorasDiurnas = 0;
    }
  }
}

// Once one group of minutes passes Limite, the group after it goes wholly to its second-tier
// event, so the order matters. With Limite 120, 150 day and 40 night minutes, day first posts 120
// to EventoDiurno1, 30 to EventoDiurno2 and 40 to EventoNoturno2; night first leaves the 40 in
// EventoNoturno1.
void TApuracaoPonto::LancarEventos(TCalculoContainer& c, const TDadosSituacao& acc, const TRelacaoPonto& rel) {
  // An event code left empty in the relation receives nothing.
  TDadosEvento descarte;
  auto evento = [&](int codigo, bool inserir) -> TDadosEvento* {
    if (codigo <= 0) return &descarte;
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(codigo, e, inserir);
    return e;
  };
  TDadosEvento* diurno1 = evento(rel.EventoDiurno1, acc.HorasDiurnas > 0);
  TDadosEvento* noturno1 = evento(rel.EventoNoturno1, acc.HorasNoturnas > 0);
  bool passouLimite = false;
  auto lancar = [&](int minutos, TDadosEvento* tier1, int codigoTier2) {
    if (rel.Limite > 0 && (minutos > rel.Limite || passouLimite)) {
      TDadosEvento* tier2 = evento(codigoTier2, true);
      if (passouLimite) {
        tier2->Referencia += minutos;
      } else {
        tier2->Referencia += minutos - rel.Limite;
        tier1->Referencia += rel.Limite;
      }
      passouLimite = true;
    } else {
      tier1->Referencia += minutos;
    }
  };
  if (FPrimeiraExtraDiurna) {
    lancar(acc.HorasDiurnas, diurno1, rel.EventoDiurno2);
    lancar(acc.HorasNoturnas, noturno1, rel.EventoNoturno2);
  } else {
    lancar(acc.HorasNoturnas, noturno1, rel.EventoNoturno2);
    lancar(acc.HorasDiurnas, diurno1, rel.EventoDiurno2);
  }
}

}  // namespace staffdesk
