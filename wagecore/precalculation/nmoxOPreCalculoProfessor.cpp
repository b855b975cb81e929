// Teacher class-type hours: the contract dates of a class type, its schedule
// minutes, the weekly-rest share and its monthly workload.
#include <cmath>
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"
#include "wagecore/precalculation/nmoxOPrecalculoLcto.h"

using namespace precalculo_apoio;

namespace {

// Class-type contract columns read by position.
enum : int {
  cpTipoAula = 2,
  cpDataInicial = 3,
  cpDataFinal = 4,
  cpHoraDiurna = 7,
  cpHoraNoturna = 8,
  cpDescricao = 10,
  cpIndiceSemanal = 11,
  cpIndiceDSR = 12,
  cpIndiceSemanalDSR = 13,
};
// Teacher schedule detail columns.
enum : int { edEmpresa = 0, edFunc = 1, edTipoAula = 2, edDiaSemana = 4, edHoraDiurna = 5, edHoraNoturna = 6 };

// Absent columns and null fields count as 0. An empty index can therefore reach a division as its
// divisor, and the divisions by an index go through pl::Dividir.
double Real(const pl::TnClientDataSet* ds, int coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
std::int32_t Arred(double v) { return static_cast<std::int32_t>(pl::Round(v)); }
// Weekday 1 Sunday .. 7 Saturday.
int DiaSemana(pl::TDateTime d) { return pl::DayOfTheWeek(d) % 7 + 1; }

// Creates the entry when it is absent, so even a plain read through this helper leaves an entry in
// the container. Code that must know whether one existed calls EncontrarTipoSitTipoAula with false
// instead.
TDadosSituacaoTipoAula* RegAula(TCalculoContainer& c, TnTipoSit t, int tipoAula) {
  TDadosSituacaoTipoAula* r = nullptr;
  c.EncontrarTipoSitTipoAula(r, t, tipoAula, true);
  return r;
}

}  // namespace

// The class type comes from the current row of FcurFuncContratoProf, so that cursor must already
// stand on the contract being asked about. The search moves the cursor of FcurResilicao.
bool TmoxOPreCalculo::ExisteResilicaoNaCompet() {
  TCalculoContainer& c = *FContainerObj;
  return Buscar(c.FcurResilicao, pl::gkaIG,
                {c.FCodigoEmpresa, c.FCodigoFuncContr, Int(c.FcurFuncContratoProf, cpTipoAula)}, 3);
}

// Cuts the contract dates of the current class type to the calculation period and derives the day
// count. CalculaCargaHoraTipoAula and the schedule-based vacation read these three fields, so for
// a given contract row this has to run before them.
void TmoxOPreCalculo::SetDataContratoProf() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  const pl::TDateTime inicio = pl::DateOf(Data(prof, cpDataInicial));
  const pl::TDateTime fim = pl::DateOf(Data(prof, cpDataFinal));
  const pl::TDateTime periodoIni = pl::DateOf(c.FDataInicial), periodoFim = pl::DateOf(c.FDataFinal);
  bool iniciouNoPeriodo = false, terminouNoPeriodo = false;
  // A contract that starts inside the period still counts from the period's first day when
  // ExisteResilicaoNaCompet finds a row. The search is skipped when the start date alone settles
  // the case.
  if (inicio <= periodoIni || ExisteResilicaoNaCompet()) {
    FDataIniCalculoProf = periodoIni;
  } else {
    FDataIniCalculoProf = inicio;
    iniciouNoPeriodo = true;
  }
  // An end date of 0 means an open contract. An end that falls exactly on the last day of the
  // period gives the same final date but counts as ended inside it, which switches off the fixed
  // 30 days of setting 3.
  if (fim == 0 || fim > periodoFim) {
    FDataFimCalculoProf = periodoFim;
  } else {
    FDataFimCalculoProf = fim;
    terminouNoPeriodo = true;
  }
  const int tipo = c.FCodigoTipoCalc;
  const bool trinta = Int(CfgEmpresa(c), "ESCALAMENSALPROF") == 3 && !iniciouNoPeriodo && !terminouNoPeriodo;
  // Setting 3 gives 30 days only to a contract that neither starts nor ends inside the period,
  // while the three calculation types tested here get 30 regardless of dates. Otherwise both ends
  // are counted: from the 10th to the 31st is 31 - 10 + 1 = 22 days.
  if (trinta || tipo == tncfAdiantSal || tipo == tncfDecTerAdiant || tipo == tncfDecTerSal)
    FDiasNoMesProf = 30;
  else
    FDiasNoMesProf = Arred(FDataFimCalculoProf - FDataIniCalculoProf + 1);
}

// Adds the schedule minutes of each day from primeiro to ultimo to what horas already holds; it
// does not clear the entry first. The class type is that of the current contract row. No
// weekly-rest share is included, so callers that want it run AplicarDSR afterwards.
void TmoxOPreCalculo::CarregarTipoAulaPelaEscala(TDadosSituacaoTipoAula& horas, pl::TDateTime primeiro,
                                                 pl::TDateTime ultimo) {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  const int tipoAula = Int(prof, cpTipoAula);
  pl::TnClientDataSet* det = c.FcurFuncEscalaDet.get();
  const pl::TDateTime periodoIni = pl::DateOf(c.FDataInicial), periodoFim = pl::DateOf(c.FDataFinal);
  // The class type's rows, read in cursor order.
  std::vector<std::pair<int, std::pair<int, int>>> linhas;
  if (Aberto(det) && !det->IsEmpty()) {
    // The scan below walks the whole schedule detail, so the caller's position is saved and put
    // back. A cursor already at its end has no row to mark and gets an empty bookmark.
    const pl::TBookmark marca = det->Eof() ? pl::TBookmark{} : det->GetBookmark();
    for (det->First(); !det->Eof(); det->Next())
      if (Int(det, edEmpresa) == c.FCodigoEmpresa && Int(det, edFunc) == c.FCodigoFuncContr &&
          Int(det, edTipoAula) == tipoAula)
        linhas.push_back({Int(det, edDiaSemana), {Int(det, edHoraDiurna), Int(det, edHoraNoturna)}});
    if (det->BookmarkValid(marca)) det->GotoBookmark(marca);
  }
  // Tested before the days are walked, so a class type without schedule rows raises the exception
  // even when the date range is empty. The cursor has been restored by then and horas is still
  // untouched.
  if (linhas.empty())
    throw pl::Exception(
        "Empresa configurada com a opção: Pagamento Afastamento Professor.\r\nFuncionário sem escala informada "
        "para Tipo Aula " +
        Texto(prof, cpDescricao));
  for (pl::TDateTime d = pl::DateOf(primeiro); d <= pl::DateOf(ultimo); d += 1) {
    // Days outside the calculation period add nothing, so a caller may pass a range that crosses
    // its limits, such as an abono that runs into the next month.
    if (d < periodoIni || d > periodoFim) continue;
    const int semana = DiaSemana(d);
    for (const auto& [dia, minutos] : linhas)
      if (dia == semana) {
        // Rows of the same weekday add up. Two Monday rows of 60 and 50 day minutes give 110 for
        // each Monday, or 440 in a range with four Mondays.
        horas.HorasDiurnas += minutos.first;
        horas.HorasNoturnas += minutos.second;
      }
  }
}

// Adds the weekly-rest share on top of the minutes the entry holds at the time of the call, so the
// schedule has to be loaded first. With 1200 minutes, semanal 4.5 and dsr 0.75 the share is 1200 /
// 4.5 * 0.75 = 200 and the entry ends at 1400.
void TmoxOPreCalculo::AplicarDSR(TDadosSituacaoTipoAula& horas) {
  pl::TnClientDataSet* prof = FContainerObj->FcurFuncContratoProf.get();
  const double semanal = Real(prof, cpIndiceSemanal), dsr = Real(prof, cpIndiceDSR);
  horas.HorasDiurnas += Arred(pl::Dividir(horas.HorasDiurnas, semanal) * dsr);
  horas.HorasNoturnas += Arred(pl::Dividir(horas.HorasNoturnas, semanal) * dsr);
}

// Fills the worked minutes, the workload and the real workload of the current contract row. Worked
// minutes use the index without weekly rest (w), both workloads the one that includes it (wd). It
// relies on the dates and day count left by SetDataContratoProf.
void TmoxOPreCalculo::CalculaCargaHoraTipoAula() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  const int tipoAula = Int(prof, cpTipoAula);
  const double d = Real(prof, cpHoraDiurna), n = Real(prof, cpHoraNoturna);
  const double w = Real(prof, cpIndiceSemanal), wd = Real(prof, cpIndiceSemanalDSR);
  const double m = c.PegarDiasDoMesProf(false);
  const int escalaMensalProf = Int(CfgEmpresa(c), "ESCALAMENSALPROF");
  const int tipo = c.FCodigoTipoCalc;

  TDadosSituacaoTipoAula* trabalho = RegAula(c, tntsTrabalhando, tipoAula);
  TDadosSituacaoTipoAula* carga = RegAula(c, tntsCargaHorariaProfessores, tipoAula);
  TDadosSituacaoTipoAula* real = RegAula(c, tntsCargaHorariaRealProfessores, tipoAula);
  // The list may have moved while entries were created: look them up again.
  trabalho = RegAula(c, tntsTrabalhando, tipoAula);
  carga = RegAula(c, tntsCargaHorariaProfessores, tipoAula);
  // A negative balance can come from reductions made earlier to this entry. The schedule minutes
  // are added to it, not put in its place: -300 plus a schedule of 6000 leaves 5700. This path
  // returns before the real workload is touched.
  if ((trabalho->GetTotalHoras() < 0 || tipo == tncfRescisao || tipo == tncfRescisaoCompl) && escalaMensalProf == 1) {
    CarregarTipoAulaPelaEscala(*trabalho, FDataIniCalculoProf, FDataFimCalculoProf);
    carga->HorasDiurnas = Arred(d * wd);
    carga->HorasNoturnas = Arred(n * wd);
    return;
  }
  // Summing through RegAula creates whichever of these five leave entries are absent, so the three
  // pointers are fetched again right after the loop.
  std::int32_t licencas = 0;
  for (TnTipoSit t : {tntsLicencaMedica, tntsLicencaMedicaConcessao, tntsAuxilioDoenca, tntsLicencaMedicaCovid19,
                      tntsAuxilioDoencaCovid19})
    licencas += RegAula(c, t, tipoAula)->GetTotalHoras();
  trabalho = RegAula(c, tntsTrabalhando, tipoAula);
  carga = RegAula(c, tntsCargaHorariaProfessores, tipoAula);
  real = RegAula(c, tntsCargaHorariaRealProfessores, tipoAula);
  // Under setting 2 with leave minutes, the month is paid at a thirtieth per calendar day: with d
  // * w = 2700 and m = 31 the result is 2700 / 30 * 31 = 2790.
  if (escalaMensalProf == 2 && licencas > 0) {
    trabalho->HorasDiurnas += Arred(d * w / 30 * m);
    trabalho->HorasNoturnas += Arred(n * w / 30 * m);
  } else {
    // The weekly-indexed minutes are spread over the m days of the month and taken for the
    // contract's days: 2700 / 31 * 22 = 1916.13, stored as 1916. A contract that covers all m days
    // gets the full 2700.
    trabalho->HorasDiurnas += Arred(pl::Dividir(d * w, m) * FDiasNoMesProf);
    trabalho->HorasNoturnas += Arred(pl::Dividir(n * w, m) * FDiasNoMesProf);
  }
  // The unrounded totals accumulate and the whole-minute fields are rounded from them, so rounding
  // does not pile up over repeated additions: 1000.4 twice gives 2000.8 and then 2001, where
  // adding rounded parts would give 2000.
  carga->HorasDiurnasProf += d * wd;
  carga->HorasNoturnasProf += n * wd;
  carga->HorasDiurnas = Arred(carga->HorasDiurnasProf);
  carga->HorasNoturnas = Arred(carga->HorasNoturnasProf);
  const double diasMes = pl::DaysInMonth(c.FCompet);
  // Brings the workload to a 30-day basis: 3150 minutes become 3048.39 in a 31-day month and 3375
  // in a 28-day one.
  real->HorasDiurnasProf += d * wd / diasMes * 30;
  real->HorasNoturnasProf += n * wd / diasMes * 30;
}

// Returns the schedule minutes of one class type between two dates, or 0 when the worker has no
// such contract. The search puts FcurFuncContratoProf on that class type, which
// CarregarTipoAulaPelaEscala needs, and the cursor stays there afterwards. A class type without
// schedule rows ends in that method's exception.
double TmoxOPreCalculo::GetHoraSituacaoPeriodoTipoAula(int codigoProfTipoAula, pl::TDateTime dataInicial,
                                                       pl::TDateTime dataFinal, const std::vector<pl::TDateTime>&,
                                                       bool diurnas) {
  TCalculoContainer& c = *FContainerObj;
  // A scratch entry that is never put in the container, so asking for these minutes does not
  // change the totals of the calculation.
  auto horas = std::make_unique<TDadosSituacaoTipoAula>(tntsOutrosTempSit, 0, 0, 0);
  if (Buscar(c.FcurFuncContratoProf, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr, codigoProfTipoAula}, 3))
    CarregarTipoAulaPelaEscala(*horas, dataInicial, dataFinal);
  return diurnas ? horas->HorasDiurnas : horas->HorasNoturnas;
}

// ---- Old teacher method: the weekly schedule into the teacher events ------------------------------

namespace {
// Weekly teacher schedule columns.
enum : int { hpDiaSemana = 2, hpEvento = 3, hpEstrut = 6, hpOrdem = 7, hpValorCalculo = 8, hpNumeroHoras = 9, hpDataInicial = 10 };
// Teacher leave-event columns.
enum : int { eaTipoSit = 0, eaEventoProf = 1, eaEventoAfast = 3, eaEstrutAfast = 4, eaOrdemAfast = 5 };
// Class-slot columns of one weekday.
enum : int { fhEvento = 0, fhInicio = 1, fhFim = 2, fhOrdem = 4 };

// The minutes of the slot [inicio, fim] that a leave takes on its first day
// (from `afast`) and on its last (up to `termino`); a one-day leave with both
// times takes the overlap. Each side is cut only when the leave gives its time.
double MinutosDaFaixa(int inicio, int fim, int afast, int termino, bool primeiro, bool ultimo) {
  int a = afast, b = termino;
  // Slot 480 to 600 with a leave from 510 to 540 gives 30 minutes. Slots that lie outside the
  // leave, and a leave whose end precedes its start, give 0.
  if (primeiro && ultimo && afast != 0 && termino != 0) {
    if (inicio > b || fim < a || a > b) return 0;
    if (inicio > a) a = inicio;
    if (fim < b) b = fim;
    return b - a;
  }
  // On the first day the leave takes the rest of the slot: with slot 480 to 600 and a start at 540
  // it is 60 minutes. A slot that begins after the start is taken whole.
  if (primeiro && afast != 0) {
    if (inicio > a) a = inicio;
    if (a > fim) return 0;
    b = fim;
  }
  // On the last day the leave takes the slot up to its end time: with slot 480 to 600 and an end
  // at 510 it is 30 minutes. A slot that finishes earlier is taken whole.
  if (ultimo && termino != 0) {
    if (fim < b) b = fim;
    if (b < inicio) return 0;
    a = inicio;
  }
  // The result is meaningful only if one of the two cuts above was made. The caller ensures it by
  // asking only on a first day with a start time or a last day with an end time.
  return b - a;
}
}  // namespace

// Works in a fixed order: the schedule fills the teacher events, the leaves then move minutes from
// them to the leave events, and launched leave values finally replace what was computed. The leave
// steps read the references written by the first step, so the order cannot be changed.
void TmoxOPreCalculo::CalcularHoraProfAntigo() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* hor = c.FcurFuncHorProf.get();
  TnMoxOPrecalculoLcto lcto(FContainerObj);
  if (!Buscar(hor, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2)) return;
  auto doFuncionario = [&](pl::TnClientDataSet* ds) {
    return !ds->Eof() && Int(ds, 0) == c.FCodigoEmpresa && Int(ds, 1) == c.FCodigoFuncContr;
  };
  if (!doFuncionario(hor)) return;
  pl::TDateTime ultimaEscala = 0;
  // The latest schedule date of the worker picks the month whose schedule rows enter the events;
  // rows that start in another month are passed over.
  if (Buscar(c.FcurFuncHorProfMaxDate, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2))
    ultimaEscala = pl::DateOf(Data(c.FcurFuncHorProfMaxDate, 2));
  const int tipo = c.FCodigoTipoCalc;
  auto evento = [&](int ordem, int codigo, bool criar) -> TDadosEvento* {
    // An event the container does not know is skipped.
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(ordem, codigo, e, criar);
    return e;
  };
  // definir replaces the reference and somar, below, adds to it. Both create the event when needed
  // and do nothing when the container returns none.
  auto definir = [&](int ordem, int codigo, double referencia) {
    if (TDadosEvento* e = evento(ordem, codigo, true)) e->Referencia = referencia;
  };
  auto somar = [&](int ordem, int codigo, double minutos) {
    if (TDadosEvento* e = evento(ordem, codigo, true)) e->Referencia += minutos;
  };

  // 3. The schedule into the events.
  if (tipo != 21 && tipo != 22 && tipo != 23) {
    const pl::TDateTime de = pl::DateOf(pl::StartOfTheMonth(ultimaEscala));
    const pl::TDateTime ate = pl::DateOf(pl::EndOfTheMonth(ultimaEscala));
    Buscar(hor, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2);
    for (; doFuncionario(hor); hor->Next()) {
      const pl::TDateTime inicio = pl::DateOf(Data(hor, hpDataInicial));
      if (inicio < de || inicio > ate) continue;
      std::int32_t lancado = 0;
      // A launched value takes the place of the row's scheduled hours, both in the weekday list
      // and in the event.
      const bool temLancamento =
          lcto.ChecarLancamento(pl::Trim(Texto(hor, hpEstrut)), 0, lancado, Int(hor, hpEvento));
      const double minutos = temLancamento ? lancado : Real(hor, hpNumeroHoras);
      const int dia = Int(hor, hpDiaSemana);
      // The list is indexed by weekday here, so the range test guards the index. Rows with another
      // weekday still reach their event.
      if (dia >= 1 && dia <= 7) {
        auto& lista = FDiaPeriodoCalculo[static_cast<std::size_t>(dia)];
        // Rows of one weekday share a single thProfessor entry at the end of its list; a new one
        // is appended only when the last entry is of another kind. Minutes are truncated when
        // added to it.
        if (lista.empty() || lista.back()->TipoHorario != thProfessor)
          lista.push_back(std::make_unique<TDadosPreCalc>(0, 0, tntsSemTipoSitDefinido, 0, 0, 0, thProfessor, 0, 0, false));
        lista.back()->HoraDiurna += static_cast<std::int32_t>(minutos);
      }
      TDadosEvento* ev = evento(Int(hor, hpOrdem), Int(hor, hpEvento), true);
      if (ev == nullptr) continue;
      // The launched value is assigned, so several schedule rows of the same event do not multiply
      // it. A Valor of -1 marks the event as launched, and the leave steps test for that mark
      // before they reduce a teacher event.
      if (temLancamento) {
        ev->Referencia = minutos;
        ev->Valor = -1;
      } else {
        // Scheduled minutes are scaled by the row's calculation value and added up: 120 minutes
        // with a value of 4.5 add 540.
        ev->Referencia += minutos * Real(hor, hpValorCalculo);
      }
    }
  }

  // 4-7. Leaves move the minutes of their days to the leave events.
  pl::TnClientDataSet* evAfast = c.FcurEvAfastProf.get();
  if (!Aberto(evAfast)) return;
  pl::TnClientDataSet* af = c.FcurAfastamento.get();
  const pl::TDateTime periodoIni = pl::DateOf(c.FDataInicial), periodoFim = pl::DateOf(c.FDataFinal);
  // Runs fn on each leave-event row of the given type while walking evAfast itself, so an fn that
  // moves that cursor must bring it back before it returns.
  auto linhasDoTipo = [&](int tipoSit, auto&& fn) {
    for (evAfast->First(); !evAfast->Eof(); evAfast->Next())
      if (Int(evAfast, eaTipoSit) == tipoSit) fn();
  };
  // On success the schedule cursor is left on the first row of the event, and the caller reads the
  // event's order from that row.
  auto horarioDoEvento = [&](int codigoEvento) {
    Buscar(hor, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2);
    for (; doFuncionario(hor); hor->Next())
      if (Int(hor, hpEvento) == codigoEvento) return true;
    return false;
  };
  if (Aberto(af) && !af->IsEmpty()) {
    const pl::TBookmark marca = af->Eof() ? pl::TBookmark{} : af->GetBookmark();
    if (Buscar(af, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2)) {
      for (; !af->Eof() && Int(af, "CODIGOEMPRESA") == c.FCodigoEmpresa &&
             Int(af, "CODIGOFUNCCONTR") == c.FCodigoFuncContr;
           af->Next()) {
        const pl::TDateTime inicio = pl::DateOf(Data(af, "DATAAFAST"));
        const pl::TDateTime termino = pl::DateOf(Data(af, "DATATERMINO"));
        const std::string tipoTexto = pl::Trim(Texto(af, "TIPOSIT"));
        const int tipoSit = pl::StrToIntDef(tipoTexto, 0);
        // Minutes of these two types are added to the leave event without being taken from the
        // teacher event.
        const bool faltaOuSuspensao = tipoTexto == "27" || tipoTexto == "99";
        if ((termino != 0 && termino < periodoIni) || tipoTexto == "02" || tipoTexto == "12" || tipoTexto == "13") continue;
        const int diasLic = Int(af, "DIASLICMEDICA");
        // A leave that covers the whole period moves the full reference of the teacher events at
        // once. The break further down then ends the walk, so later leaves of the worker are not
        // processed.
        if (inicio <= periodoIni && (termino == 0 || termino >= periodoFim)) {
          // 5. The whole period.
          linhasDoTipo(tipoSit, [&] {
            const int eventoProf = Int(evAfast, eaEventoProf);
            if (!horarioDoEvento(eventoProf)) return;
            TDadosEvento* prof = evento(Int(hor, hpOrdem), eventoProf, false);
            if (prof == nullptr) return;
            // The reference is read before the next line clears it. Launched events and the two
            // types flagged above keep theirs.
            double minutos = static_cast<double>(pl::Round(prof->Referencia));
            if (prof->Valor != -1 && !faltaOuSuspensao) prof->Referencia = 0;
            TDadosEvento* afast = evento(Int(evAfast, eaOrdemAfast), Int(evAfast, eaEventoAfast), true);
            if (afast == nullptr) return;
            // Types 3 and 4 are split between their own event and the type 10 event, which
            // receives the licence days. With 3000 minutes, a 30-day period, 15 licence days and a
            // start 10 days earlier, 5 licence days remain: 25 days, or 2500 minutes, stay here
            // and 500 go to type 10.
            if ((Int(evAfast, eaTipoSit) == 3 || Int(evAfast, eaTipoSit) == 4) && diasLic > 0) {
              const double p = periodoFim - periodoIni + 1;
              double beneficio;
              if (inicio < periodoIni) {
                const double decorridos = static_cast<double>(pl::Round(periodoIni - inicio));
                const double restantes = diasLic < decorridos ? 0.0 : static_cast<double>(pl::Round(diasLic - decorridos));
                beneficio = static_cast<double>(pl::Round(p - restantes));
              } else {
                beneficio = static_cast<double>(pl::Round(p - diasLic));
              }
              afast->Referencia = static_cast<double>(pl::Round(minutos / p * beneficio));
              minutos = static_cast<double>(pl::Round(minutos - afast->Referencia));
              // The search for the type 10 row walks the same cursor as linhasDoTipo, so the row
              // is marked and restored; otherwise the outer walk would lose its place.
              const pl::TBookmark linha = evAfast->GetBookmark();
              for (evAfast->First(); !evAfast->Eof(); evAfast->Next())
                if (Int(evAfast, eaTipoSit) == 10 && Int(evAfast, eaEventoProf) == eventoProf) {
                  definir(Int(evAfast, eaOrdemAfast), Int(evAfast, eaEventoAfast), minutos);
                  break;
                }
              evAfast->GotoBookmark(linha);
            } else {
              afast->Referencia = minutos;
            }
          });
          break;
        }
        // 6. Day by day inside the period.
        pl::TDateTime de = inicio;
        // The day index counts from the leave's real start, not from the period's. A leave that
        // began 5 days before the period starts at i = 5, so no day of it is treated as the first
        // and its start time cuts nothing.
        int deslocamento = 0;
        if (inicio < periodoIni) {
          deslocamento = static_cast<int>(periodoIni - inicio);
          de = periodoIni;
        }
        const pl::TDateTime fim = termino == 0 || termino > periodoFim ? periodoFim : termino;
        // A leave that starts after the period with a later or open end gives a negative n, and
        // the day loop does not run.
        const int n = static_cast<int>(fim - de);
        const int q = Int(af, "QTDEHORAFALTA");
        for (int i = deslocamento; i <= deslocamento + n; ++i) {
          const pl::TDateTime d = inicio + i;
          int chave = tipoSit;
          // The first DIASLICMEDICA days of types 3 and 4 go to the type 10 rows. A leave from the
          // 1st with 15 licence days uses type 10 up to the 15th and its own type from the 16th.
          if ((chave == 3 || chave == 4) && diasLic > 0 && inicio + (diasLic - 1) >= d) chave = 10;
          const int semana = DiaSemana(d);
          const int horaAfast = Minutos(af, "HORAAFAST"), horaTermino = Minutos(af, "HORATERMINO");
          const bool primeiro = i == 0, ultimo = i == deslocamento + n;
          if ((horaAfast != 0 && primeiro) || (horaTermino != 0 && ultimo)) {
            // 6.2 A partial day: the class slots of the weekday that the
            // leave's start or end time cuts.
            const pl::Variant parametros =
                pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr, pl::Variant::FromDate(periodoFim), semana});
            // The query is opened once and kept in the container; later days only refresh it with
            // new parameters.
            if (!c.FcurFuncHorProfIniFin)
              c.FcurFuncHorProfIniFin = pl::ExecutarSQL("FuncHorProf03", parametros, true, true);
            else
              pl::RefreshSQL(*c.FcurFuncHorProfIniFin, parametros);
            pl::TnClientDataSet* faixas = c.FcurFuncHorProfIniFin.get();
            // Ordering by event and start time keeps the slots of one event together, which the
            // keyed search and the loop that stops at the next event both need.
            faixas->SetIndexFieldNames("CODIGOEVENTO;HORAINICIAL");
            linhasDoTipo(chave, [&] {
              const int eventoProf = Int(evAfast, eaEventoProf);
              if (!Buscar(faixas, pl::gkaIG, {eventoProf}, 1)) return;
              // Read before the loop below moves the cursor off the event's rows.
              const int ordem = Int(faixas, fhOrdem);
              double minutos = 0;
              for (; !faixas->Eof() && Int(faixas, fhEvento) == eventoProf; faixas->Next())
                minutos += MinutosDaFaixa(Int(faixas, fhInicio), Int(faixas, fhFim), horaAfast, horaTermino, primeiro,
                                          ultimo);
              if (!faltaOuSuspensao) {
                TDadosEvento* prof = evento(ordem, eventoProf, false);
                if (prof != nullptr && prof->Valor != -1) prof->Referencia -= minutos;
              }
              somar(Int(evAfast, eaOrdemAfast), Int(evAfast, eaEventoAfast), minutos);
            });
            // The cut slots have settled this day; going on would also count its full scheduled
            // minutes.
            continue;
          }
          double totalDia = 0;
          // When a quantity of missed time is given, the total of the whole weekday is needed to
          // share it among the events taught that day.
          if (q != 0 && faltaOuSuspensao) {
            Buscar(hor, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2);
            for (; doFuncionario(hor); hor->Next())
              if (Int(hor, hpDiaSemana) == semana) totalDia += Real(hor, hpNumeroHoras);
          }
          linhasDoTipo(chave, [&] {
            const int eventoProf = Int(evAfast, eaEventoProf);
            double minutos = 0;
            int ordem = 0;
            bool achou = false;
            Buscar(hor, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2);
            for (; doFuncionario(hor); hor->Next())
              if (Int(hor, hpDiaSemana) == semana && Int(hor, hpEvento) == eventoProf) {
                if (!achou) ordem = Int(hor, hpOrdem);
                achou = true;
                minutos += Real(hor, hpNumeroHoras);
              }
            if (!achou) return;
            // The missed quantity is split by each event's part of the day: 120 of 240 minutes
            // with q = 60 gives 30. With q at 0, these types take the event's full scheduled
            // minutes.
            if (q != 0 && faltaOuSuspensao) {
              minutos = static_cast<double>(pl::Round(pl::Dividir(minutos, totalDia) * q));
            } else if (!faltaOuSuspensao) {
              TDadosEvento* prof = evento(ordem, eventoProf, false);
              if (prof != nullptr && prof->Valor != -1) prof->Referencia -= minutos;
            }
            somar(Int(evAfast, eaOrdemAfast), Int(evAfast, eaEventoAfast), minutos);
          });
        }
      }
    }
    if (af->BookmarkValid(marca)) af->GotoBookmark(marca);
  }

  // 8. Launched leave events win.
  for (evAfast->First(); !evAfast->Eof(); evAfast->Next()) {
    std::int32_t lancado = 0;
    if (lcto.ChecarLancamento(pl::Trim(Texto(evAfast, eaEstrutAfast)), 0, lancado, Int(evAfast, eaEventoAfast)))
      definir(Int(evAfast, eaOrdemAfast), Int(evAfast, eaEventoAfast), lancado);
  }
}

// ---- Per-day class-type entries and the vacation of a class type -------------------------------

namespace {
// Vacation receipt columns read by position.
enum : int {
  rfEmpresa = 0,
  rfFunc = 1,
  rfDataInicialFerias = 4,
  rfDataInicial = 5,
  rfSeq = 6,
  rfDiasAbono = 7,
  rfDataAbono = 8,
  rfDataFinalFerias = 9,
  rfDiasFerias = 13,
  rfTipoRecibo = 15,
};
double Fracao(double x) { return x - std::trunc(x); }
}  // namespace

// Computes abono and vacation minutes of the current class type from the worker's receipts, then
// cuts the vacation to the days inside the period. GerarDadosTipoAula calls it before it looks up
// the worked entry, as entries may be created here. The two vacation calculation types return at
// once.
void TmoxOPreCalculo::CalcularFeriasProfTipoAula() {
  TCalculoContainer& c = *FContainerObj;
  const int tipo = c.FCodigoTipoCalc;
  if (tipo == tncfFerias || tipo == tncfFeriasColet) return;
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  const int tipoAula = Int(prof, cpTipoAula);
  const double d = Real(prof, cpHoraDiurna), n = Real(prof, cpHoraNoturna);
  const double w = Real(prof, cpIndiceSemanal), wd = Real(prof, cpIndiceSemanalDSR);
  const int regra = Int(c.curSindicato, "INTEGABONOFERIAS");
  const pl::TDateTime ini = pl::DateOf(FDataInicialCalculo), fim = pl::DateOf(FDataFinalCalculo);
  pl::TnClientDataSet* rec = c.curReciboFerias.get();
  auto doFuncionario = [&] {
    return !rec->Eof() && Int(rec, rfEmpresa) == c.FCodigoEmpresa && Int(rec, rfFunc) == c.FCodigoFuncContr;
  };
  if (!Buscar(rec, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2) || !doFuncionario()) return;

  // 1. Abono of the receipts; the employee's vacation receipt is kept for step 2.
  pl::TBookmark recibo{};
  bool temRecibo = false;
  for (; doFuncionario(); rec->Next()) {
    const int tipoRecibo = Int(rec, rfTipoRecibo);
    if (tipoRecibo != 1 && tipoRecibo != 2) continue;
    // Overwritten on each accepted receipt, so step 2 works on the last one of type 1 or 2 in
    // cursor order.
    recibo = rec->GetBookmark();
    temRecibo = true;
    pl::TDateTime dataAbono = pl::DateOf(Data(rec, rfDataAbono));
    if (dataAbono == 0) continue;
    // Part of a day counts as a whole one: 10.5 becomes 11. The tolerance keeps floating-point
    // residue from adding a day.
    int dias = static_cast<int>(std::trunc(Real(rec, rfDiasAbono))) + (Fracao(Real(rec, rfDiasAbono)) > 1e-9 ? 1 : 0);
    // Unless the rule is 2, 3 or 4, the abono is cut to the calculation dates. Ten days that start
    // 3 days early become 7; ten days from the 25th with an end on the 31st also become 7. Days
    // past the end are kept under tncfRescisao.
    if (regra != 2 && regra != 3 && regra != 4) {
      if (dataAbono < ini) {
        dias = std::max(0, dias - static_cast<int>(ini - dataAbono));
        dataAbono = dias > 0 ? ini : 0;
      }
      if (dataAbono != 0 && dataAbono + dias - 1 > fim && tipo != tncfRescisao)
        dias = std::max(0, static_cast<int>(fim - dataAbono) + 1);
    }
    TDadosSituacaoTipoAula* r90 = RegAula(c, tntsAbonoFerias, tipoAula);
    r90->HorasDiurnas = Arred(pl::Dividir(d * w, FDiasTotalMesProf) * dias);
    r90->HorasNoturnas = Arred(pl::Dividir(n * w, FDiasTotalMesProf) * dias);
  }
  if (!temRecibo) return;
  rec->GotoBookmark(recibo);

  // 2. Vacation of the receipt.
  const pl::TDateTime inicioFerias = pl::DateOf(Data(rec, rfDataInicialFerias));
  const pl::TDateTime fimFerias = pl::DateOf(Data(rec, rfDataFinalFerias));
  const double diasFerias = Real(rec, rfDiasFerias), diasAbono = Real(rec, rfDiasAbono);
  const int k = static_cast<int>(c.PegarDatasDesconsiderar(Data(rec, rfDataInicial), inicioFerias, Int(rec, rfSeq)).size());
  // Days from the start, pushed forward by the disregarded dates, to the end, both included: from
  // the 1st to the 30th with k = 2 gives 28.
  const double limite = fimFerias - (inicioFerias + k) + 1;
  double fv = Fracao(diasFerias), fa = Fracao(diasAbono);
  if (diasFerias > limite) fv += 1;
  if (diasAbono > limite) fa += 1;
  const double a = std::trunc(diasAbono), v = std::trunc(diasFerias);
  const pl::TDateTime dataAbono = pl::DateOf(Data(rec, rfDataAbono));
  TDadosSituacaoTipoAula* ferias = RegAula(c, tntsFerias, tipoAula);
  if (Int(CfgEmpresa(c), "ESCALAMENSALPROF") == 1) {
    TDadosSituacaoTipoAula* carga = RegAula(c, tntsCargaHorariaProfessores, tipoAula);
    carga->HorasDiurnas = Arred(d * wd);
    carga->HorasNoturnas = Arred(n * wd);
    // Creating the workload entry may have moved the list, so the vacation entry is looked up
    // again before it is filled.
    ferias = RegAula(c, tntsFerias, tipoAula);
    CarregarTipoAulaPelaEscala(*ferias, FDataIniCalculoProf, FDataFimCalculoProf);
    AplicarDSR(*ferias);
    if (a + fa > 0) {
      TDadosSituacaoTipoAula* r90 = RegAula(c, tntsAbonoFerias, tipoAula);
      // The last day is inclusive, hence the -1. A fractional end loses its fraction in the
      // helper: 5.5 days from the 10th end at 14.5 and so on the 14th.
      CarregarTipoAulaPelaEscala(*r90, dataAbono, dataAbono + a + fa - 1);
      AplicarDSR(*r90);
    }
  } else {
    ferias->HorasDiurnas = Arred(pl::Dividir(d * wd, FDiasTotalMesProf) * (v + fv));
    ferias->HorasNoturnas = Arred(pl::Dividir(n * wd, FDiasTotalMesProf) * (v + fv));
    if (a + fa > 0) {
      TDadosSituacaoTipoAula* r90 = RegAula(c, tntsAbonoFerias, tipoAula);
      r90->HorasDiurnas = Arred(pl::Dividir(d * wd, FDiasTotalMesProf) * (a + fa));
      r90->HorasNoturnas = Arred(pl::Dividir(n * wd, FDiasTotalMesProf) * (a + fa));
    }
  }

  // 3. The share of the vacation days inside the period.
  const pl::TDateTime periodoIni = pl::DateOf(c.FDataInicial), periodoFim = pl::DateOf(c.FDataFinal);
  auto dentro = [&](pl::TDateTime x) { return x >= periodoIni && x <= periodoFim; };
  Buscar(rec, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2);
  for (; doFuncionario(); rec->Next()) {
    const int tipoRecibo = Int(rec, rfTipoRecibo);
    if (tipoRecibo != 1 && tipoRecibo != 2) continue;
    const pl::TDateTime de = pl::DateOf(Data(rec, rfDataInicialFerias)), ate = pl::DateOf(Data(rec, rfDataFinalFerias));
    // A receipt counts when its first or last vacation day falls in the period; the two rescisao
    // types skip this test.
    if (!dentro(de) && !dentro(ate) && tipo != tncfRescisao && tipo != tncfRescisaoCompl) continue;
    const double dias = c.CalcularDiasDeFeriasNoMes(c.FDataInicial, c.FDataFinal, de, ate);
    ferias = RegAula(c, tntsFerias, tipoAula);
    // Keeps the part of the receipt's days that falls in the period: 2100 minutes for 20 days with
    // 12 of them inside become 1260.
    ferias->HorasDiurnas = Arred(pl::Dividir(dias * ferias->HorasDiurnas, Real(rec, rfDiasFerias)));
    ferias->HorasNoturnas = Arred(pl::Dividir(dias * ferias->HorasNoturnas, Real(rec, rfDiasFerias)));
  }
}

// Builds the per-day entries of the current class type from the days already computed, then its
// vacation, and last its net worked minutes and weekly rest. A class type without schedule detail
// raises an exception before the container is changed.
void TmoxOPreCalculo::GerarDadosTipoAula() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  const int tipoAula = Int(prof, cpTipoAula);
  const std::string descricao = Texto(prof, cpDescricao);
  // 2. The class type's schedule detail.
  std::vector<std::tuple<int, int, int, int>> linhas;  // weekday, day, night, time table
  if (pl::TnClientDataSet* det = c.FcurFuncEscalaDet.get(); Aberto(det) && !det->IsEmpty())
    for (det->First(); !det->Eof(); det->Next())
      if (Int(det, edEmpresa) == c.FCodigoEmpresa && Int(det, edFunc) == c.FCodigoFuncContr &&
          Int(det, edTipoAula) == tipoAula)
        linhas.emplace_back(Int(det, edDiaSemana), Int(det, edHoraDiurna), Int(det, edHoraNoturna), Int(det, 7));
  if (linhas.empty())
    throw pl::Exception("Verifique, Professor sem Detalhamento da Escala. Tipo Aula " + descricao);
  // 3.
  TDadosSituacaoTipoAula* existente = nullptr;
  // Asked before the next line creates the entry, because afterwards the answer would always be
  // true. The adjustments at the end are made only for an entry that was there beforehand.
  const bool existia = c.EncontrarTipoSitTipoAula(existente, tntsTrabalhando, tipoAula, false);
  RegAula(c, tntsTrabalhando, tipoAula);
  // 4. Per-day entries.
  for (int dia = 1; dia <= MaxDiasPeriodo; ++dia)
    for (int i = 0; i <= GetHighPeriodo(dia); ++i) {
      const TDadosPreCalc* e = GetDados(dia, i);
      if (e == nullptr) continue;
      // The day's situation is copied but its minutes start at zero, since they come from the
      // class type's own schedule rows below.
      auto p = std::make_unique<TDadosPreCalcProf>(tipoAula, descricao, e->DataEscala, e->CodigoSit, e->TipoSit,
                                                   e->CodigoEscala, e->CodigoHorario, e->SeqHorario, e->TipoHorario,
                                                   0, 0, e->PerdeDSR);
      const int semana = DiaSemana(e->DataEscala);
      for (const auto& [diaSemana, diurna, noturna, horario] : linhas)
        if (diaSemana == semana) {
          p->CodigoHorario = horario;
          p->HoraDiurna += diurna;
          p->HoraNoturna += noturna;
          if ((e->TipoSit == tntsTrabalhando || e->TipoSit == tntsAvisoPrevioTrabalhado) &&
              e->TipoHorario == thFeriadoSFD) {
            TDadosSituacaoTipoAula* r94 = RegAula(c, tntsDSRFeriado, tipoAula);
            r94->HorasDiurnas += p->HoraDiurna;
            r94->HorasNoturnas += p->HoraNoturna;
          }
        }
      // The map holds one entry per date and class type, so when a day has several, the last one
      // replaces the others. Entries without a date are dropped.
      if (e->DataEscala > 0) FDiaPeriodoCalculoProf[pl::DateOf(e->DataEscala)][tipoAula] = std::move(p);
    }
  // 5.
  CalcularFeriasProfTipoAula();
  // 6-8.
  if (!existia) return;
  TDadosSituacaoTipoAula* trabalho = RegAula(c, tntsTrabalhando, tipoAula);
  // Looks up without creating, and an absent situation gives a default-constructed value in place
  // of an entry. Returning a copy avoids holding a pointer into the list.
  auto horas = [&](TnTipoSit t) {
    TDadosSituacaoTipoAula* r = nullptr;
    return c.EncontrarTipoSitTipoAula(r, t, tipoAula, false) ? TDadosSituacao(*r) : TDadosSituacao();
  };
  // Absences come off and medical leave goes back in before the rest is computed, as the rest is
  // based on the net minutes: 2700 - 120 + 240 = 2820, which with semanal 4.5 and dsr 0.75 gives
  // 470.
  trabalho->Diminuir(horas(tntsFaltas)).Diminuir(horas(tntsFaltasInjustificadas));
  trabalho->Somar(horas(tntsLicencaMedica)).Somar(horas(tntsLicencaMedicaConcessao)).Somar(horas(tntsLicencaMedicaCovid19));
  const double semanal = Real(prof, cpIndiceSemanal), dsr = Real(prof, cpIndiceDSR);
  // The minutes are copied out first because creating the weekly-rest entry may move the list.
  // Unlike AplicarDSR, the share goes to an entry of its own and the worked minutes stay as they
  // are.
  const std::int32_t td = trabalho->HorasDiurnas, tn = trabalho->HorasNoturnas;
  TDadosSituacaoTipoAula* r97 = RegAula(c, tntsDSRNormal, tipoAula);
  r97->HorasDiurnas = Arred(pl::Dividir(td, semanal) * dsr);
  r97->HorasNoturnas = Arred(pl::Dividir(tn, semanal) * dsr);
}
