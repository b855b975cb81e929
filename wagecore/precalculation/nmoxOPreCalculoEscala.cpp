// Work schedule of the pre-calculation: the window of 102 days with the kind
// of each day, its day and night minutes and its daily load, the holidays of
// the employee's holiday table, the weekly totals, and the expected and
// monthly workloads.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"

using namespace precalculo_apoio;

namespace {

// Columns read by position.
enum : int {
  // Schedule history: company, employee, start date, schedule.
  fesEmpresa = 0,
  fesFuncContr = 1,
  fesDataInicial = 2,
  fesCodigoEscala = 3,
  // Allocations to other companies and work sites.
  foeDataInicial = 2,
  foeDataFinal = 3,
  foeCodigoOutEmp = 4,
  oeeCodigoTabFeriado = 8,
  // Workplace.
  flCodigoEstab = 3,
  // Holidays: table, date.
  ferTabela = 0,
  ferData = 1,
  // Situations.
  sitTipoSit = 1,
  sitPorEscalaMens = 2,
  sitPorEscalaHorista = 3,
  sitDescricao = 6,
  sitHoraUtil = 9,
  // Union.
  sinAbonoPorHoras = 4,
  sinContinuaNoturno = 84,
  sinHoraLimite = 118,
  // Termination: days to pay.
  resDiasPagar = 3,
  // Vacation receipts.
  rfDataAbono = 8,
  rfDataInicial = 5,
  rfDataFinal = 16,
  rfTipoAbono = 15,
  // Vacation events: the monthly workload of the vacation.
  feCargaHoraMensal = 10,
};

// The difference is signed, negative when the second date comes first. Both dates lose their time
// of day, and rounding absorbs floating point noise in the subtraction.
int DiasEntre(pl::TDateTime de, pl::TDateTime ate) {
  return static_cast<int>(std::lround(pl::DateOf(ate) - pl::DateOf(de)));
}

bool Entre(int v, std::initializer_list<int> valores) {
  return std::find(valores.begin(), valores.end(), v) != valores.end();
}

bool EhRescisao(int tipo) { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; }
bool EhFerias(int tipo) { return tipo == tncfFerias || tipo == tncfFeriasColet; }

// Serves as the condition of the cursor loops below: it turns false at the end of the data and at
// the first row of another employee. The default columns suit tables that start with company and
// employee; other layouts must pass their positions.
bool MesmoFuncionario(TCalculoContainer& c, const pl::TnClientDataSet* ds, int colEmpresa = 0, int colFunc = 1) {
  return Aberto(ds) && !ds->IsEmpty() && !ds->Eof() && Int(ds, colEmpresa) == c.FCodigoEmpresa &&
         Int(ds, colFunc) == c.FCodigoFuncContr;
}

std::int32_t Arredondar(double v) { return static_cast<std::int32_t>(pl::Round(v)); }

}  // namespace

// ---- Date helpers --------------------------------------------------------------------------------

int TmoxOPreCalculo::DiaDaSemana(pl::TDateTime data) { return pl::DayOfTheWeek(data); }
// Works from a day number of 1 for Monday to 7 for Sunday. A Wednesday, number 3, goes back two
// days here and forward four days in Domingo.
pl::TDateTime TmoxOPreCalculo::Segunda(pl::TDateTime data) { return pl::DateOf(data) - DiaDaSemana(data) + 1; }
pl::TDateTime TmoxOPreCalculo::Domingo(pl::TDateTime data) { return pl::DateOf(data) - DiaDaSemana(data) + 7; }

// Searches FEscalaHoras, which CriarEscala fills at its very end, so an index found before that
// call belongs to an earlier window or to none.
int TmoxOPreCalculo::DiaProporcionalEscala(pl::TDateTime data) const {
  const pl::TDateTime dia = pl::DateOf(data);
  for (int i = 1; i <= MaxDiasEscala; ++i)
    if (pl::DateOf(FEscalaHoras[static_cast<std::size_t>(i)].DataEscala) == dia) return i;
  // A date outside the window gives the same index as the first day, so callers cannot tell the
  // two apart and the weekly sums then start at day 1.
  return 1;
}

// Gives the index range of the week that ends at indiceDia. Before the final date the range covers
// seven days, so index 10 gives 4 to 10. On the final date the week may be cut short: a Wednesday
// at index 10 gives 8 to 10.
void TmoxOPreCalculo::EncontrarIndicesSegundaDomingo(pl::TDateTime data, pl::TDateTime dataFinal, int indiceDia,
                                                     int& primeiro, int& ultimo) const {
  ultimo = std::min(indiceDia, MaxDiasPeriodo);
  if (pl::DateOf(data) != pl::DateOf(dataFinal))
    primeiro = indiceDia - 6;
  else
    primeiro = indiceDia - DiasEntre(Segunda(data), data);
  // A week that began before the first day is cut: index 3 would start at -3 and starts at 1
  // instead.
  primeiro = std::max(primeiro, 1);
}

int TmoxOPreCalculo::PegarDiaDoMesPeloDiaEscala(int indiceEscala) const {
  const TDadosPreCalc* primeiroDia = GetDados(1, 0);
  // Without a first day the start is 0, which every real date exceeds, so the loop below walks
  // back to index 1.
  const pl::TDateTime inicio = primeiroDia ? pl::DateOf(primeiroDia->DataEscala) : 0;
  int a = std::max(indiceEscala - 7, 1);
  while (a > 1 && pl::DateOf(FEscalaHoras[static_cast<std::size_t>(a)].DataEscala) > inicio) a = std::max(a - 7, 1);
  const pl::TDateTime limite = pl::DateOf(FEscalaHoras[static_cast<std::size_t>(a)].DataEscala) + 1;
  for (int i = 1; i <= MaxDiasPeriodo; ++i) {
    const TDadosPreCalc* e = GetDados(i, 0);
    if (e && pl::DateOf(e->DataEscala) >= limite) return i;
  }
  // No loaded day reached the limit, so the last index of the period is the answer.
  return MaxDiasPeriodo;
}

// ---- Schedule days, next schedule, holidays ----------------------------------------------------

void TmoxOPreCalculo::PosicionarEscala(int codigoEscala, pl::TDateTime data) {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* escala = c.FcurEscala.get();
  if (!Buscar(escala, pl::gkaIG, {codigoEscala}, 2)) return;
  const pl::MapField& colData = Colunas<TColunasEscala>(escala).Data;
  const pl::TDateTime primeira = pl::DateOf(Data(escala, colData));
  pl::TDateTime ultima = 0;
  // The search against the next code is there to land on the last row of this schedule. If it
  // finds nothing, ultima stays 0, the length becomes negative and the buffers are cleared below.
  if (Buscar(escala, pl::gkaME, {codigoEscala + 1}, 2)) ultima = pl::DateOf(Data(escala, colData));
  // Both ends count, so rows from the 1st to the 7th make a cycle of 7. The 10th is then 9 days
  // after the first row, 9 % 7 is 2, and the row of the 3rd is chosen.
  const int ciclo = DiasEntre(primeira, ultima) + 1;
  if (ciclo <= 0) {
    escala->LimparBuffers();
    return;
  }
  // The remainder keeps the sign of the difference: a date before the first
  // day of the schedule finds no day.
  const pl::TDateTime diaNoCiclo = primeira + (DiasEntre(primeira, data) % ciclo);
  Buscar(escala, pl::gkaIG, {codigoEscala, D(diaNoCiclo)});
}

// Returns the start date of the employee's next schedule after the given one, or 0 when the search
// finds none or lands on another employee. The 0 equals no day of the window, so it triggers no
// change. The search moves the cursor, so the current schedule code must be read before this call.
pl::TDateTime TmoxOPreCalculo::ProximaEscala(pl::TnClientDataSet* cursorEscala, pl::TDateTime data) {
  TCalculoContainer& c = *FContainerObj;
  if (Buscar(cursorEscala, pl::gkaMA, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(data)}, 3) &&
      MesmoFuncionario(c, cursorEscala, fesEmpresa, fesFuncContr))
    return pl::DateOf(Data(cursorEscala, fesDataInicial));
  return 0;
}

// Returns the nearest holiday on or after the date, not just whether the date is one; callers
// compare the result with the day. The table comes from the work site, then from the schedule,
// then from the workplace. It reads the current row of FcurEscala, so the schedule must be
// positioned first.
pl::TDateTime TmoxOPreCalculo::DiaFeriado(pl::TDateTime data) {
  TCalculoContainer& c = *FContainerObj;
  const pl::TDateTime dia = pl::DateOf(data);
  int tabela = 0;
  // Work sites with their own holiday table.
  if (c.FUtilRateio && Int(CfgEmpresa(c), "UTILOBRATOMADORTABFERIADO") == 1) {
    pl::TnClientDataSet* alocacoes = c.FcurFuncOutraEmp.get();
    if (Buscar(alocacoes, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 3)) {
      for (; MesmoFuncionario(c, alocacoes); alocacoes->Next()) {
        const pl::TDateTime inicio = pl::DateOf(Data(alocacoes, foeDataInicial));
        const pl::TDateTime fim = pl::DateOf(Data(alocacoes, foeDataFinal));
        // An end date of 0 means an open allocation. The first allocation that covers the day
        // decides, even when its site has no table, in which case the schedule or workplace table
        // is used.
        if (inicio <= dia && (fim >= dia || fim == 0)) {
          if (Buscar(c.FcurOutraEmpEmp, pl::gkaIG, {c.FCodigoEmpresa, Int(alocacoes, foeCodigoOutEmp)}))
            tabela = Int(c.FcurOutraEmpEmp, oeeCodigoTabFeriado);
          break;
        }
      }
    }
  }
  if (tabela == 0) {
    const TColunasEscala& colEscala = Colunas<TColunasEscala>(c.FcurEscala);
    if (Int(c.FcurEscala, colEscala.TabelaFeriado) == 1) {
      tabela = Int(c.FcurEscala, colEscala.CodigoTabFeriado);
    } else if (Buscar(c.FcurFuncLocal, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr})) {
      const int estab = Int(c.FcurFuncLocal, flCodigoEstab);
      if (Buscar(c.FcurCfgEstabMox, pl::gkaIG, {c.FCodigoEmpresa, estab}))
        tabela = Int(c.FcurCfgEstabMox, "CODIGOTABFERESCALA");
    }
  }
  // The search accepts a later key, so it can run past the last holiday of this table into the
  // next one; comparing the table code rejects that row.
  if (Buscar(c.FcurFeriado, pl::gkaMAIG, {tabela, D(dia)}) && Int(c.FcurFeriado, ferTabela) == tabela)
    return pl::DateOf(Data(c.FcurFeriado, ferData));
  return 0;
}

// ---- Day and night minutes of a work interval ----------------------------------------------------

bool TmoxOPreCalculo::ContinuaHorarioNoturnoHoraLimite(std::int32_t inicio, std::int32_t limite) const {
  TCalculoContainer& c = *FContainerObj;
  return pl::Trim(Texto(c.curSindicato, sinContinuaNoturno)) == "2" && inicio <= limite;
}

// The parameters change meaning: they enter as clock minutes of entry and exit and leave as day
// minutes and night minutes. A caller that still needs the clock times must save them first.
void TmoxOPreCalculo::HorasEscala(std::int32_t& inicio, std::int32_t& fim) {
  TCalculoContainer& c = *FContainerObj;
  const std::int32_t hie = FHoraInicioExp;  // first daytime minute
  const std::int32_t hfe = FHoraFinalExp;   // last daytime minute
  const std::int32_t e = inicio;
  const std::int32_t s = fim;
  // An exit earlier than the entry falls on the next day, so 18:00 to 02:00 becomes 1080 to 1560
  // and the difference stays positive.
  const std::int32_t s2 = s < e ? s + 1440 : s;
  const std::int32_t diurno = hfe - hie + 1;  // daytime length
  const std::int32_t noturno = 1440 - diurno;  // night length
  auto noSpan = [&](std::int32_t x) { return hie <= x && x <= hfe; };

  std::int32_t limite = Int(c.curSindicato, sinHoraLimite);
  // An entry at or before the first daytime minute is measured against the limit of the previous
  // day. With a limit of 1380, an entry at 1320 passes, while one at 240 is compared with -60 and
  // does not.
  if (e <= hie) limite -= 1440;
  const std::string codigo = pl::Trim(Texto(c.curSindicato, sinContinuaNoturno));
  const bool continua = ContinuaHorarioNoturnoHoraLimite(e, limite);
  // Once one interval sets the flag, the later intervals of the same day are also treated as a
  // continued night. CriarEscala clears it after each day.
  FContinuaNoturnaHoraLimite = FContinuaNoturnaHoraLimite || continua;
  const bool noturnaContinua = codigo == "1" || continua || FContinuaNoturnaHoraLimite;

  std::int32_t d = 0;
  std::int32_t n = 0;
  // Testing the exit after its shift past midnight keeps overnight intervals out of this case,
  // even when both clock times fall in the daytime.
  if (noSpan(e) && noSpan(s2)) {
    d = s2 - e;
  } else if (!noSpan(e) && !noSpan(s) && s2 - e < diurno) {
    n = s2 - e;
  } else if (!noSpan(e) && !noSpan(s) && s2 - e > diurno) {
    n = s2 - e;
    if (!noturnaContinua) {
      d = e < hie ? diurno : hfe - e;
      n -= d;
    }
  } else if (noSpan(e) && !noSpan(s)) {
    // With daytime from 300 to 1319, work from 1080 to 120 gives 1319 - 1080 + 1 = 240 day
    // minutes, and the remaining 240 of the 480 are night.
    d = hfe - e + 1;
    n = s2 - e - d;
  } else if (noSpan(s) && !noSpan(e)) {
    // A continued night keeps the hours after dawn as night. With daytime from minute 300, work
    // from 1320 to 420 lasts 540 minutes: all night if continued, otherwise 120 day and 420 night.
    n = s2 - e;
    if (!noturnaContinua) {
      d = s - hie;
      n -= d;
    }
  } else if (noSpan(e) && noSpan(s) && s2 - e >= noturno) {
    if (noturnaContinua) {
      d = hfe - e + 1;
      n = s2 - hfe - 1;
    } else {
      n = noturno;
      d = s2 - e - n;
    }
  }

  // The shift of the schedule row overrides the split by the clock: 2 moves all minutes to the day
  // and 3 all to the night. The total does not change.
  const int turno = Int(c.FcurEscala, Colunas<TColunasEscala>(c.FcurEscala).Turno);
  if (turno == 2) {
    d += n;
    n = 0;
  } else if (turno == 3) {
    n += d;
    d = 0;
  }
  // Comes after the shift rule so that it wins over it: with night work switched off, even shift 3
  // ends up with day minutes only.
  if (!FCalcularNoturna) {
    d += n;
    n = 0;
  }
  inicio = d;
  fim = n;
}

// ---- The window -----------------------------------------------------------------------------------

void TmoxOPreCalculo::CriarEscala(pl::TnClientDataSet* cursorEscala) {
  TCalculoContainer& c = *FContainerObj;
  const int tipo = c.FCodigoTipoCalc;
  const bool mensalista = c.GetEhMensalista();
  bool modoMensal = mensalista || FEscalaMensalHor == 3;
  pl::TnClientDataSet* cfg = CfgEmpresa(c);
  pl::TnClientDataSet* escala = c.FcurEscala.get();
  pl::TnClientDataSet* horario = c.FcurHorario.get();
  const bool rateioFeriado = c.FUtilRateio && Int(cfg, "UTILOBRATOMADORTABFERIADO") == 1;
  const bool troca31 = c.TemTrocaEscalaMes31Dias();

  // 2. The first schedule of the employee.
  Buscar(cursorEscala, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 3);
  int escalaAtual = TextoInt(cursorEscala, fesCodigoEscala);
  PosicionarEscala(escalaAtual, FSegunda);
  pl::TDateTime proximaTroca = ProximaEscala(cursorEscala, FSegunda);
  pl::TDateTime dia = FSegunda;
  pl::TDateTime proximoFeriado = DiaFeriado(FSegunda);
  FCargaIdeal = 0;
  int diasSegmento = 0;
  double cargaSegmento = 0;

  // 3. Days to pay and base days.
  const bool admitidoNoPeriodo = !AdmNaData(FDataInicialCalculo);
  int diasPagar = 0;
  // A monthly load is paid as load * diasPagar / diasBase. Types not handled below keep 0 days to
  // pay and so get no load in monthly mode.
  int diasBase = 30;
  if (Entre(tipo, {1, 8, 20, 21, 23, 40, 41, 42})) {
    diasPagar = diasBase = troca31 ? pl::DaysInMonth(c.FCompet) : 30;
    if (mensalista) {
      // Option 2 prorates: 12 days of a 13200 minute load over 30 give 5280. Option 4 lowers the
      // base as well, so 12 over 12 leaves the full load.
      if (FTemInicioFimAfastamento) {
        if (FPagAfastMensalista == 2)
          diasPagar = FDiasCalculo;
        else if (FPagAfastMensalista == 4)
          diasPagar = diasBase = std::min(FDiasCalculo, 30);
      }
      if (admitidoNoPeriodo) {
        // For a period from the 1st to the 31st and an admission on the 11th, option 1 pays 30 -
        // 10 = 20 days, while options 2 and 3 pay 30 - 10 + 1 = 21 calendar days.
        const int pgtoAdm = Int(cfg, "PGTOADMMENS");
        if (pgtoAdm == 1)
          diasPagar = 30 - DiasEntre(FDataInicialCalculo, FDataAdm);
        else if (pgtoAdm == 2 || pgtoAdm == 3)
          diasPagar = DiasEntre(FDataInicialCalculo, FDataFinalCalculo) - DiasEntre(FDataInicialCalculo, FDataAdm) + 1;
        if (tipo == 1 || tipo == 8) {
          if (pgtoAdm == 2)
            diasBase = pl::DaysInMonth(FDataAdm);
          else if (pgtoAdm == 3 && !troca31)
            diasBase = 30;
        }
        // Runs after the choice above and replaces it, so the length of the admission month
        // remains as the base only when troca31 holds.
        if (pgtoAdm == 2 && !troca31) diasBase = 30;
      }
    } else if (admitidoNoPeriodo) {
      diasPagar = 30 - DiasEntre(FDataInicialCalculo, FDataAdm);
    }
    if (Int(c.FcurFuncionario, "CATEGESOCIAL") == 111) diasPagar = PegarDiasConvocacaoIntermitente();
    // An hourly employee admitted on the 31st would get 30 - 30 = 0 days; an admission inside the
    // period counts as at least one.
    if (admitidoNoPeriodo && diasPagar == 0) diasPagar = 1;
  } else if (EhFerias(tipo)) {
    // Vacations use the prorated monthly load for hourly employees too, whatever FEscalaMensalHor
    // says.
    modoMensal = true;
    diasPagar = diasBase = troca31 ? pl::DaysInMonth(c.FCompet) : 30;
  } else if (EhRescisao(tipo)) {
    diasPagar = Int(c.curRescisao, resDiasPagar);
    diasBase = troca31 ? 31 : 30;
    if (mensalista) {
      const int pgtoDem = Int(cfg, "PGTODEMMENS");
      if (pgtoDem == 1)
        diasBase = diasPagar > 30 ? 31 : 30;
      else if (pgtoDem == 2)
        diasBase = 30;
    }
  } else if (tipo == tncfTranfEmpresa) {
    diasPagar = DiasEntre(FDataInicialCalculo, FDataFinalCalculo) + 1;
    diasBase = 30;
  }

  // Adds the share of one stretch to FCargaIdeal. A load of 13200 for 20 days of 30 adds 8800.
  // With troca31 the load first becomes 13200 * 31 / 30 = 13640, matching a base of 31 days.
  auto fecharSegmento = [&](int dias) {
    if (troca31) cargaSegmento = static_cast<double>(Arredondar(cargaSegmento * 31 / 30));
    FCargaIdeal += ArredondarMinutos(pl::Dividir(cargaSegmento * dias, diasBase));
  };
  auto noPeriodo = [&](pl::TDateTime d) { return d >= FDataInicialCalculo && d <= FDataFinalCalculo; };
  // The order matters: the schedule code is read before ProximaEscala moves the cursor, and the
  // schedule is positioned before DiaFeriado, which may take its holiday table from the schedule
  // row.
  auto trocarEscala = [&](pl::TDateTime data) {
    Buscar(cursorEscala, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(data)});
    escalaAtual = TextoInt(cursorEscala, fesCodigoEscala);
    PosicionarEscala(escalaAtual, data);
    proximaTroca = ProximaEscala(cursorEscala, data);
    proximoFeriado = DiaFeriado(dia);
  };
  const bool abonoPorHoras = Entre(Int(c.FcurFuncSalario, "TipoSalario"), {2, 5}) && FEscalaMensalHor == 1 &&
                             Int(c.curSindicato, sinAbonoPorHoras) == 1;
  const TColunasEscala& colEscala = Colunas<TColunasEscala>(escala);
  const TColunasHorario& colHorario = Colunas<TColunasHorario>(horario);

  // The day of a time table read in this window. Nothing the walk of its
  // intervals reads changes inside the window but the schedule day's shift
  // and whether the night continues from the day before, so a table is
  // walked again only for another pair of those.
  struct TDiaHorario {
    // These two and ContinuaAntes form the lookup key.
    int Codigo, Turno;
    bool ContinuaAntes;
    // State of the flag after the walk, restored when the entry is reused so that a reused day
    // behaves like a walked one.
    bool ContinuaDepois;
    // Values read from the row the cursor landed on, kept apart from the code that was searched
    // for.
    int CodigoHorario, TipoHorario;
    std::int32_t Diurnas, Noturnas, IntraDiurna, IntraNoturna;
    // Clock times of entry and exit, saved before HorasEscala overwrites them.
    std::vector<TDadosHorarios> Intervalos;
  };
  std::vector<TDiaHorario> lidos;

  // 4. Every day of the window.
  for (int i = 1; i <= MaxDiasEscala; ++i) {
    TDadosEscala& e = FEscala[static_cast<std::size_t>(i)];
    e = TDadosEscala{};
    e.DataEscala = dia;
    e.CodigoEscala = escalaAtual;
    auto& intervalos = Horarios[static_cast<std::size_t>(i)];
    intervalos.clear();

    const int codigoHorario = Int(escala, colEscala.CodigoHorario);
    const int turno = Int(escala, colEscala.Turno);
    auto lido = std::find_if(lidos.begin(), lidos.end(), [&](const TDiaHorario& h) {
      return h.Codigo == codigoHorario && h.Turno == turno && h.ContinuaAntes == FContinuaNoturnaHoraLimite;
    });
    // The last day is always walked: the time-table cursor ends where the
    // walk of every day left it.
    if (lido == lidos.end() || i == MaxDiasEscala) {
      TDiaHorario h{codigoHorario, turno, FContinuaNoturnaHoraLimite, false, 0, 0, 0, 0, 0, 0, {}};
      const bool temHorario = Buscar(horario, pl::gkaIG, {codigoHorario}, 2);
      h.CodigoHorario = Int(horario, colHorario.CodigoHorario);
      h.TipoHorario = Int(horario, colHorario.TipoHorario);
      const auto tipoLido = static_cast<TTipoHorarios>(h.TipoHorario);
      // Rest days and Saturdays keep zero minutes and no intervals, even when their time table has
      // rows.
      if (tipoLido != thFolga && tipoLido != thSabado && temHorario) {
        for (; Aberto(horario) && !horario->Eof() && Int(horario, colHorario.CodigoHorario) == codigoHorario;
             horario->Next()) {
          std::int32_t entrada = Minutos(horario, colHorario.HoraEntrada);
          std::int32_t saida = Minutos(horario, colHorario.HoraSaida);
          h.Intervalos.push_back({entrada, saida});
          HorasEscala(entrada, saida);
          h.Diurnas += entrada;
          h.Noturnas += saida;
          h.IntraDiurna = Int(horario, colHorario.IntraJornadaDiurna);
          h.IntraNoturna = Int(horario, colHorario.IntraJornadaNoturna);
        }
        // Turns clock minutes of night work into reduced night hours, where 52.5 minutes count as
        // 60: 420 becomes 480. It is applied to the sum of the day, so rounding happens once and
        // not per interval.
        if (FHorasNot5230) h.Noturnas = ArredondarMinutos(h.Noturnas * 1.1428571428571428);
      }
      h.ContinuaDepois = FContinuaNoturnaHoraLimite;
      // On a last day whose table is already stored, the walk only served to move the cursor and
      // its result is dropped. After a push the iterator must be taken again, since the vector may
      // have moved.
      if (lido == lidos.end()) {
        lidos.push_back(std::move(h));
        lido = std::prev(lidos.end());
      }
    }
    FContinuaNoturnaHoraLimite = lido->ContinuaDepois;
    e.CodigoHorario = lido->CodigoHorario;
    const int tipoHorarioProprio = lido->TipoHorario;
    e.TipoHorario = static_cast<TTipoHorarios>(tipoHorarioProprio);
    e.HorasDiurnas = lido->Diurnas;
    e.HorasNoturnas = lido->Noturnas;
    e.HorasIntraJornadaDiurna = lido->IntraDiurna;
    e.HorasIntraJornadaNoturna = lido->IntraNoturna;
    intervalos = lido->Intervalos;

    // Holidays.
    bool feriado = false;
    // With holiday tables per work site the allocation, and so the table, can change from one day
    // to the next, which calls for a search every day. Otherwise the next holiday is kept and
    // searched again only once it is reached.
    if (rateioFeriado) {
      feriado = DiaFeriado(dia) == dia;
    } else if (proximoFeriado == dia) {
      feriado = true;
      proximoFeriado = DiaFeriado(dia + 1);
    }
    // A holiday on a rest day or Saturday gets its own kind, which SomarSemana leaves out of the
    // week, while thFeriado still counts there. A day of kind thDomingo stays as it is.
    if (feriado) {
      if (e.TipoHorario == thFolga || e.TipoHorario == thSabado)
        e.TipoHorario = thFeriadoSFD;
      else if (e.TipoHorario != thDomingo)
        e.TipoHorario = thFeriado;
    }

    // Daily load.
    const std::int32_t cargaHorDiaria = Int(escala, colEscala.CargaHorDiaria);
    const std::int32_t escalado = e.HorasDiurnas + e.HorasNoturnas;
    // Terminations take the daily load of the schedule whatever the kind of day; only
    // abonoPorHoras makes the load follow the scheduled minutes.
    if (EhRescisao(tipo)) {
      e.CargaDiaria = cargaHorDiaria;
    } else if (abonoPorHoras) {
      switch (e.TipoHorario) {
        case thFeriado:
        case thFeriadoSFD:
          e.CargaDiaria = FPagaFeriadoDSR || (tipoHorarioProprio == thDomingo && escalado == 0) ? cargaHorDiaria
                                                                                                  : escalado;
          break;
        case thDomingo: e.CargaDiaria = cargaHorDiaria; break;
        case thSabado: e.CargaDiaria = 0; break;
        default: e.CargaDiaria = escalado;
      }
    } else {
      e.CargaDiaria = cargaHorDiaria;
    }

    // Kept from the last day inside the period, so the days of the window after the period do not
    // change the load of the stretch being closed.
    if (noPeriodo(dia)) cargaSegmento = Int(escala, colEscala.CargaHorMensal);
    // Daily mode counts only days in the period on which the employee is admitted and not
    // dismissed. Option 2 adds the daily load of every such day; option 1 goes by kind of day, and
    // rest days and Saturdays add nothing.
    if (!modoMensal && noPeriodo(dia) && AdmNaData(dia) && !DemNaData(dia)) {
      if (FEscalaMensalHor == 2) {
        FCargaIdeal += e.CargaDiaria;
      } else if (FEscalaMensalHor == 1) {
        if (e.TipoHorario == thFeriado || e.TipoHorario == thFeriadoSFD)
          FCargaIdeal += FPagaFeriadoDSR ? e.CargaDiaria : escalado;
        else if (e.TipoHorario == thNormal)
          FCargaIdeal += escalado;
        else if (e.TipoHorario == thDomingo)
          FCargaIdeal += e.CargaDiaria;
      }
    }

    dia += 1;
    // The day has already advanced, so this tests whether tomorrow starts a new schedule. Only a
    // change between FDataInicial and FDataFinal closes a stretch; other changes are made further
    // below without touching the load.
    if (dia == proximaTroca && proximaTroca >= pl::DateOf(c.FDataInicial) &&
        proximaTroca <= pl::DateOf(c.FDataFinal)) {
      if (modoMensal) {
        const int antes = diasPagar;
        // With 30 days to pay and 10 counted before the change, the old load gets 10 days and 20
        // remain for the next one: 13200 * 10 / 30 + 6600 * 20 / 30 = 8800.
        diasPagar -= diasSegmento;
        // A stretch cannot use more days than are left: with 5 to pay and 10 counted, it gets 5
        // and the following ones get none.
        if (diasPagar < 0) {
          diasSegmento = antes;
          diasPagar = 0;
        }
        fecharSegmento(diasSegmento);
        diasSegmento = 0;
      }
      trocarEscala(proximaTroca);
    } else {
      if (Aberto(escala) && !escala->Eof()) escala->Next();
      // Past its last row the schedule starts over at its first, which makes the cycle repeat
      // through the window. Finding no row here means the schedule has no days, and the
      // calculation stops with an error.
      if (!Aberto(escala) || escala->Eof() || Int(escala, colEscala.CodigoEscala) != escalaAtual) {
        if (!Buscar(escala, pl::gkaIG, {escalaAtual}, 2))
          throw pl::Exception(Erro("Escala %s não encontrada!", {std::to_string(escalaAtual)}));
      }
      if (dia == proximaTroca) trocarEscala(proximaTroca);
    }
    // Counts the day just reached, after any change of schedule, so the day of the change belongs
    // to the new stretch.
    if (modoMensal && AdmNaData(dia) && !DemNaData(dia) && noPeriodo(dia)) ++diasSegmento;
    FContinuaNoturnaHoraLimite = false;
  }
  // The weekly totals and DiaProporcionalEscala read this copy, while the monthly workload reads
  // FEscala.
  FEscalaHoras = FEscala;
  // The last stretch gets all days still to pay rather than its own count, so the days paid add up
  // to diasPagar.
  if (modoMensal) fecharSegmento(diasPagar);
}

// ---- Weekly totals ---------------------------------------------------------------------------------

namespace {
// Adds one figure over seven days from the start index, or fewer at the end of the window. Only
// normal days and thFeriado count; hours on days of other kinds are left out.
template <class Campo>
std::int32_t SomarSemana(const std::array<TmoxOPreCalculo::TDadosEscala, TmoxOPreCalculo::MaxDiasEscala + 1>& escala,
                         int inicio, Campo&& campo) {
  std::int32_t total = 0;
  for (int i = inicio; i <= inicio + 6 && i <= TmoxOPreCalculo::MaxDiasEscala; ++i) {
    const auto& e = escala[static_cast<std::size_t>(i)];
    if (e.TipoHorario == thNormal || e.TipoHorario == thFeriado) total += campo(e);
  }
  return total;
}
}  // namespace

std::int32_t TmoxOPreCalculo::HorasDiurnasSemana(pl::TDateTime segunda, bool usarAcumulado) {
  const std::int32_t total =
      SomarSemana(FEscalaHoras, DiaProporcionalEscala(segunda), [](const TDadosEscala& e) { return e.HorasDiurnas; });
  TCalculoContainer& c = *FContainerObj;
  // When the window gives zero, the accumulated figures of the Monday itself are used instead, but
  // only if the caller asks for it and that Monday lies between FDataInicial and FDataFinal.
  if (usarAcumulado && total == 0 && segunda != 0 && segunda >= pl::DateOf(c.FDataInicial) &&
      segunda <= pl::DateOf(c.FDataFinal))
    return PegarHorasDiaJaAcumulado(segunda, segunda);
  return total;
}

std::int32_t TmoxOPreCalculo::HorasNoturnasSemana(pl::TDateTime segunda, bool usarAcumulado) {
  const std::int32_t total = SomarSemana(FEscalaHoras, DiaProporcionalEscala(segunda),
                                         [](const TDadosEscala& e) { return e.HorasNoturnas; });
  TCalculoContainer& c = *FContainerObj;
  if (usarAcumulado && total == 0 && segunda != 0 && segunda >= pl::DateOf(c.FDataInicial) &&
      segunda <= pl::DateOf(c.FDataFinal))
    return PegarHorasDiaJaAcumuladoNoturna(segunda, segunda);
  return total;
}

std::int32_t TmoxOPreCalculo::HorasSemana(pl::TDateTime segunda, bool usarAcumulado) {
  const std::int32_t total = SomarSemana(FEscalaHoras, DiaProporcionalEscala(segunda), [](const TDadosEscala& e) {
    return e.HorasDiurnas + e.HorasNoturnas;
  });
  TCalculoContainer& c = *FContainerObj;
  if (usarAcumulado && total == 0 && segunda != 0 && segunda >= pl::DateOf(c.FDataInicial) &&
      segunda <= pl::DateOf(c.FDataFinal))
    return PegarHorasDiaJaAcumulado(segunda, segunda) + PegarHorasDiaJaAcumuladoNoturna(segunda, segunda);
  return total;
}

// Besides loading the three totals it moves FSegunda, the date from which CriarEscala starts its
// window, so a later call to that method begins at this week. The cursor parameter is not used.
void TmoxOPreCalculo::CarregarHorasSemana(pl::TDateTime data, pl::TnClientDataSet*, bool usarAcumulado) {
  FSegunda = Segunda(data);
  FTotalHorasDiurnasSemana = HorasDiurnasSemana(FSegunda, usarAcumulado);
  FTotalHorasNoturnasSemana = HorasNoturnasSemana(FSegunda, usarAcumulado);
  FTotalHorasSemana = HorasSemana(FSegunda, usarAcumulado);
}

// ---- Situations ------------------------------------------------------------------------------------

bool TmoxOPreCalculo::PorEscala(int codigoSit) {
  TCalculoContainer& c = *FContainerObj;
  if (!Buscar(c.FcurSituacao, pl::gkaIG, {codigoSit})) {
    const std::string interna = Erro("Situação %s não encontrada!", {std::to_string(codigoSit)});
    throw pl::Exception(Erro("Emp: %0:s Func: %1:s %2:s",
                             {std::to_string(c.FCodigoEmpresa), std::to_string(c.FCodigoFuncContr), interna}));
  }
  return Int(c.FcurSituacao, c.GetEhMensalista() ? sitPorEscalaMens : sitPorEscalaHorista) == 1;
}

void TmoxOPreCalculo::ConfiguraHorasUteis() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* sit = c.FcurSituacao.get();
  if (!Aberto(sit)) return;
  auto horaUtil = [&] { return pl::Trim(Texto(sit, sitHoraUtil)) == "1"; };
  // Several situations can share one type, and a single yes marks the whole type. This pass must
  // finish before the next one, or a no listed ahead of the yes would go without a warning.
  for (sit->First(); !sit->Eof(); sit->Next()) {
    TDadosSituacao* horas = nullptr;
    if (c.EncontrarTipoSit(horas, static_cast<TnTipoSit>(TextoInt(sit, sitTipoSit)), false) && horaUtil())
      horas->SetHoraUtil(true);
  }
  for (sit->First(); !sit->Eof(); sit->Next()) {
    TDadosSituacao* horas = nullptr;
    if (c.EncontrarTipoSit(horas, static_cast<TnTipoSit>(TextoInt(sit, sitTipoSit)), false) && !horaUtil() &&
        horas->HoraUtil && c.FGerenteAviso != nullptr) {
      // Reached when a situation says no but its type was marked, so it will be treated as useful
      // hours against its own setting.
      c.FGerenteAviso->AddTituloMensagem(
          "Existem Situações com divergência no parâmetro \"Hora Útil\" entre o \"Tipo Situação\" selecionado. "
          "Situações com Hora Útil configurada como \"Não\".",
          2);
      c.FGerenteAviso->AddAviso(std::to_string(Int(sit, 0)) + " - " + Texto(sit, sitDescricao));
    }
  }
}

// ---- Monthly workloads ------------------------------------------------------------------------------

void TmoxOPreCalculo::CalcularCargaHoraMensal() {
  TCalculoContainer& c = *FContainerObj;
  const int tipo = c.FCodigoTipoCalc;
  const bool mensalista = c.GetEhMensalista();
  pl::TnClientDataSet* escala = c.FcurEscala.get();
  const int diasMes = pl::DaysInMonth(c.FCompet);

  if (c.FUtilCalcProfNovo) {
    FCargaHoraMensal = FCargaHoraMensalReducao = 0;
    pl::TnClientDataSet* contratos = c.FcurFuncContratoProf.get();
    pl::TnClientDataSet* recibos = c.curReciboFerias.get();
    if (Buscar(contratos, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr})) {
      for (; MesmoFuncionario(c, contratos); contratos->Next()) {
        const pl::TDateTime dataFinal = pl::DateOf(Data(contratos, "DATAFINAL"));
        const int status = Int(contratos, "STATUS");
        // A contract counts while it has no end date, in any termination, when it ends after the
        // vacation, or when it ends during the vacation with status 2, 5 or 6. The vacation dates
        // come from the row where the receipts cursor stands.
        const bool conta = dataFinal == 0 || EhRescisao(tipo) ||
                           ((status == 2 || status == 5 || status == 6) &&
                            dataFinal >= pl::DateOf(Data(recibos, rfDataInicial)) &&
                            dataFinal <= pl::DateOf(Data(recibos, rfDataFinal))) ||
                           dataFinal > pl::DateOf(Data(recibos, rfDataFinal));
        if (!conta) continue;
        SetDataContratoProf();
        CalculaCargaHoraTipoAula();
        const int tipoAula = Int(contratos, "CODIGOPROFTIPOAULA");
        TDadosSituacaoTipoAula* carga = nullptr;
        c.EncontrarTipoSitTipoAula(carga, tntsCargaHorariaProfessores, tipoAula, true);
        FCargaHoraMensal += carga->GetTotalHoras();
        // Recomputed from the running total at each contract, so the last pass leaves the figure
        // for all of them. A total of 6000 in a month of 31 days gives 6200.
        FCargaIdeal = Arredondar(FCargaHoraMensal / 30.0 * diasMes);
        const double diurnas = carga->HorasDiurnasProf;
        const double noturnas = carga->HorasNoturnasProf;
        TDadosSituacaoTipoAula* real = nullptr;
        c.EncontrarTipoSitTipoAula(real, tntsCargaHorariaRealProfessores, tipoAula, true);
        // Goes the opposite way to the line for FCargaIdeal, from the days of the month to a base
        // of 30: 6200 in a month of 31 days becomes 6000.
        real->HorasDiurnasProf = diurnas / diasMes * 30;
        real->HorasNoturnasProf = noturnas / diasMes * 30;
      }
    }
  } else {
    const bool intermitente = Int(c.FcurFuncionario, "CATEGESOCIAL") == 111;
    const bool admitidoAntes = AdmNaData(FDataInicialCalculo);
    if (!mensalista && FEscalaMensalHor == 1 && admitidoAntes && !Entre(tipo, {40, 41, 42, 50, 52}) &&
        !intermitente) {
      FCargaHoraMensal = FCargaIdeal = FCargaReal;
    } else {
      if (!mensalista && FEscalaMensalHor == 2 && admitidoAntes) {
        // Takes the sum of daily loads that CriarEscala built for option 2.
        FCargaHoraMensal = FCargaIdeal;
      } else {
        const int ch = DiaProporcionalEscala(FDataInicialCalculo);
        // Looks at the thirtieth day of the period: a start at index 5 gives 34, capped at the end
        // of the window.
        const int fimMes = std::min(ch + 29, MaxDiasEscala);
        const char* coluna = Entre(tipo, {1, 8, 20, 21, 23, 40, 41, 42, 50, 52, 60, 61, 80}) ? "CargaHorMensal"
                                                                                              : "CargaHorDiaria";
        const int escalaFim = FEscala[static_cast<std::size_t>(fimMes)].CodigoEscala;
        // Also leaves the cursor on this schedule, and the real workload below reads
        // CargaHorMensal from that row. Monthly employees always pass through here, since both
        // other branches require an hourly one.
        Buscar(escala, pl::gkaIG, {escalaFim}, 2);
        FCargaHoraMensal = static_cast<std::int32_t>(std::trunc(Int(escala, coluna) * 30.0 / 30.0));
        // Compares only the first and the thirtieth day, so a change that is undone between them
        // gives no warning.
        if (FEscala[static_cast<std::size_t>(ch)].CodigoEscala != escalaFim && c.FGerenteAviso != nullptr) {
          c.FGerenteAviso->AddTituloMensagem(
              "Funcionários com troca de escala na competência. Verifique as referências e valores dos eventos de "
              "horas.",
              4);
          c.FGerenteAviso->AddAviso("", c.FCodigoEmpresa, c.FCodigoFuncContr);
        }
      }
      if (!mensalista && intermitente) FCargaIdeal = FCargaReal;
    }
    if (!mensalista)
      FCargaHoraMensalReal = FCargaIdeal;
    else if (c.PgtoDemMens_DifDiasMes() || c.PgtoFeriasMens_DifDiasMes() || c.PgtoAfastMens_DifDiasMes())
      FCargaHoraMensalReal = Int(escala, "CargaHorMensal");
    else
      FCargaHoraMensalReal = Arredondar(Int(escala, "CargaHorMensal") / 30.0 * diasMes);
  }

  // The monthly load stands unless a vacation event is found. That search accepts later keys and
  // can land on another employee, so the row is checked before its value is used.
  FCargaHoraMensalFerias = FCargaHoraMensal;
  pl::TnClientDataSet* feriasEvento = c.FcurFeriasEvento.get();
  if (!EhFerias(tipo) && Aberto(feriasEvento) &&
      Buscar(feriasEvento, pl::gkaMAIG,
             {c.FCodigoEmpresa, c.FCodigoFuncContr, std::string("99.02.01.01.002"), 5002, D(FDataInicialCalculo)}) &&
      MesmoFuncionario(c, feriasEvento))
    FCargaHoraMensalFerias = Arredondar(Coluna(feriasEvento, feCargaHoraMensal)
                                            ? Coluna(feriasEvento, feCargaHoraMensal)->AsFloat()
                                            : 0.0);
}

void TmoxOPreCalculo::CalculaCargaHorariaMensalAbono() {
  TCalculoContainer& c = *FContainerObj;
  // Starts from the real workload, so CalcularCargaHoraMensal has to run first. This value stands
  // for vacation calculations, without allowance day hours, or without a receipt of type 1 or 2.
  FCargaHoraMensalAbono = FCargaHoraMensalReal;
  if (EhFerias(c.FCodigoTipoCalc)) return;
  TDadosSituacao* abono = nullptr;
  if (!c.EncontrarTipoSit(abono, tntsAbonoFerias, false) || abono->HorasDiurnas <= 0) return;
  pl::TnClientDataSet* recibos = c.curReciboFerias.get();
  if (!Buscar(recibos, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr})) return;
  for (; MesmoFuncionario(c, recibos); recibos->Next()) {
    const int tipoAbono = Int(recibos, rfTipoAbono);
    // The load is scaled to the month of the allowance date, not of the period: 13200 with a date
    // in a month of 28 days gives 12320. The loop does not stop at a match, so the last such
    // receipt decides.
    if (tipoAbono == 1 || tipoAbono == 2)
      FCargaHoraMensalAbono = Arredondar(FCargaHoraMensal / 30.0 * pl::DaysInMonth(Data(recibos, rfDataAbono)));
  }
}
