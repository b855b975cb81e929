// Termination hours: the day counts of the termination record (notice,
// stability, fixed-term contract) and of the vacation receipts turned into
// minutes per situation, the balance-of-salary minutes, the indemnified
// weekly rest and the start of the notice count.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/shared-rules/nMoxRegrasFerias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"

using namespace precalculo_apoio;

namespace {

// Termination record columns read by position.
enum : int {
  resDiasAvisoIndenizado = 4,
  resDiasAvisoReavido = 5,
  resDiasEstabilidade = 6,
  resDataResc = 8,
  resDataAviso = 9,
  resTermExpFuncMenosAno = 12,
  resTermExpFuncMaisAno = 13,
  resTermExpEmpMenosAno = 14,
  resTermExpEmpMaisAno = 15,
  resPagaFeriasVenc = 24,
  resPagaFeriasPropMenosAno = 25,
  resCausa = 30,
  resDiasAvisoProp = 34,
  resPagaDSRPosRescisao = 39,
  resAvosFeriasProp = 46,
  resAvosFeriasAviso = 47,
  resPagaFeriasPropMaisAno = 48,
};
// Vacation receipt columns read by position.
enum : int {
  recEmpresa = 0,
  recFunc = 1,
  recInicioFerias = 4,
  recInicioPerAquis = 5,
  recDiasAbono = 7,
  recDiasFerias = 13,
  recTipoRecibo = 15,
  recFimPerAquis = 16,
  recDiasFaltas = 22,
  recDiasJaPagos = 25,
  recDiasJaPagosAbono = 26,
};
// Union columns read by position.
enum : int { sinFormaFeriasHorista = 4, sinFlag5 = 5, sinAvos20 = 20, sinAvosMinimo = 72, sinAvos81 = 81 };
// Employee columns read by position.
enum : int { funDiasContrExp = 9, funDiasProrrogContrExp = 10, funFormaCalculo = 11 };
// Class-type contract columns read by position.
enum : int { profHoraDiurna = 7, profHoraNoturna = 8, profIndiceSemanalDSR = 13 };

// Flags are stored as text: only "1", with surrounding blanks ignored, counts as set.
bool Marcado(const pl::TnClientDataSet* ds, int coluna) { return pl::Trim(Texto(ds, coluna)) == "1"; }

double Real(const pl::TnClientDataSet* ds, int coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

std::int32_t Arred(double v) { return static_cast<std::int32_t>(pl::Round(v)); }

// Serves as the loop condition over the receipts. It stops at the first row of someone else, so
// the cursor must already stand on the employee's first receipt and the rows must be grouped by
// employee.
bool DoFuncionario(const TCalculoContainer& c, const pl::TnClientDataSet* ds) {
  return Aberto(ds) && !ds->IsEmpty() && !ds->Eof() && Int(ds, recEmpresa) == c.FCodigoEmpresa &&
         Int(ds, recFunc) == c.FCodigoFuncContr;
}

// Days of vacation of an acquisition period by its absences (the contract
// type's table, else the legal one), spread over the twelfths of a full
// period: one twelfth is worth Dias x Multiplicador / AvosPeriodo days. The
// twelfths the employee earned are the termination record's, applied by the
// caller; counting them here as well would pay them twice.
struct TDiasDirFerias {
  double Dias = 0;
  int AvosPeriodo = 12;
  int Multiplicador = 1;
};
// Only Dias depends on the absences; the other fields keep their defaults. An entitlement of 30
// days thus makes one twelfth worth 30 x 1 / 12 = 2.5 days.
TDiasDirFerias DiasDirFerias(TCalculoContainer& c, int diasFaltas) {
  const TDadosDireitoFerias t = c.DiasDireitoFerias(diasFaltas);
  TDiasDirFerias r;
  r.Dias = regras_ferias::DiasDirFerias(diasFaltas, {t.DiasDireito, t.MaxDiasDireito}).DiasDireito;
  return r;
}

// Indemnified weekly rest of a termination: the rest paid after the
// termination (situation 87) and the rest days that follow the indemnified
// notice (88).
void CalcularDiasDSRIndeniz(TmoxOPreCalculo& p, pl::TDateTime dataAviso, pl::TDateTime dataRescisao) {
  TCalculoContainer& c = *p.Container();
  // When weekly rest was lost through leave, neither situation receives minutes.
  if (p.FPerdeDSRAfast) return;
  // The week's day-time share splits every amount below, so the weekly totals must be loaded
  // before this function is called.
  const double share = pl::Dividir(p.FTotalHorasDiurnasSemana, p.FTotalHorasSemana);
  pl::TnClientDataSet* funcEscala = c.FcurFuncEscala.get();
  // Gives the schedule code found for a date, or 0 when the search ends on no row of this
  // employee; the callers then leave the schedule alone.
  auto escalaEm = [&](pl::TDateTime data) {
    if (Buscar(funcEscala, pl::gkaMEIG, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(pl::DateOf(data))}, 3) &&
        Int(funcEscala, 0) == c.FCodigoEmpresa && Int(funcEscala, 1) == c.FCodigoFuncContr)
      return Int(funcEscala, 3);
    return 0;
  };
  dataAviso = pl::DateOf(dataAviso);
  dataRescisao = pl::DateOf(dataRescisao);
  // 1-2.
  if (const int escala = escalaEm(dataRescisao)) p.PosicionarEscala(escala, dataRescisao + 1);
  std::int32_t d87 = 0, n87 = 0, d88 = 0, n88 = 0;
  if (Marcado(c.curRescisao.get(), resPagaDSRPosRescisao)) {
    // The value is handled as minutes here: it is split by the day share and goes straight into
    // the hour fields.
    const std::int32_t m = c.PegarDiasPgtoMesRescisao();
    d87 = ArredondarMinutos(share * m);
    n87 = m - d87;
  }
  // 3.
  const int dias = Int(c.curRescisao, resDiasAvisoIndenizado);
  if (dias > 0) {
    // The notice is projected from the later of the two dates. With notice on 1 March, termination
    // on 10 March and 30 days, base is 9 April and the search for rest days starts on 10 April.
    const pl::TDateTime base = std::max(dataAviso, dataRescisao) + dias;
    if (const int escala = escalaEm(base)) {
      p.PosicionarEscala(escala, base + 1);
      pl::TnClientDataSet* cursor = c.FcurEscala.get();
      // The date advances together with the schedule row. Moving one without the other would test
      // the wrong date for a holiday.
      pl::TDateTime dia = base + 1;
      for (; Aberto(cursor) && !cursor->IsEmpty() && !cursor->Eof() && Int(cursor, "CodigoEscala") == escala;
           cursor->Next(), dia += 1) {
        Buscar(c.FcurHorario, pl::gkaIG, {Int(cursor, "CodigoHorario")}, 2);
        const int proprio = Int(c.FcurHorario, "TipoHorario");
        // A Sunday row remains a Sunday even when the date is a holiday; any other row becomes a
        // holiday when DiaFeriado returns that same date.
        const int tipo = proprio == thDomingo ? thDomingo : (p.DiaFeriado(dia) == dia ? thFeriado : proprio);
        // Only the unbroken run of rest days right after the notice counts, so the first normal
        // day ends the walk. A day of another type, neither holiday nor Sunday, is passed over
        // without minutes.
        if (tipo == thNormal) break;
        if (tipo == thFeriado || tipo == thDomingo) {
          const std::int32_t carga = Int(cursor, "CargaHorDiaria");
          // Rounding is done per day, with night taking the rest: a share of 0.9 of 440 minutes
          // gives 396 and 44.
          const std::int32_t diurnas = ArredondarMinutos(share * carga);
          d88 += diurnas;
          n88 += carga - diurnas;
        }
      }
    }
  }
  // 4.
  auto somar = [&](TnTipoSit tipo, std::int32_t diurnas, std::int32_t noturnas) {
    // An amount below one minute creates no entry, so the situation does not appear in the results
    // with zero hours.
    if (diurnas + noturnas < 1) return;
    TDadosSituacao* h = nullptr;
    c.EncontrarTipoSit(h, tipo, true);
    h->HorasDiurnas += diurnas;
    h->HorasNoturnas += noturnas;
  };
  somar(tntsDSRSaldoSalarioIndenizado, d87, n87);
  somar(tntsDSRAposAvisoIndenizado, d88, n88);
}

// The frame of one termination-hours calculation, shared by its steps.
struct TRescisaoHoras {
  TmoxOPreCalculo& p;
  TCalculoContainer& c;
  pl::TnClientDataSet* res;
  pl::TnClientDataSet* recibos;
  // At least one year of service; chooses between the MenosAno and MaisAno columns of the
  // termination record.
  bool umAno = false;
  bool pagaVencidas = false;
  bool pagaProporcionais = false;
  // Twelfths of vacation that come from the notice, multiplied by days per twelfth to give
  // indemnified days.
  double avosIndeniz = 0;  // I
  // Twelfths of proportional vacation from the termination record.
  double avosProporc = 0;  // P
  // Vacation days that receipts show as settled; LacoRecibos gathers them and Calcular subtracts
  // them from the proportional days.
  double diasPagos = 0;
  // Situation of the receipt under test. It is shared between the loop and the Quitado methods,
  // and QuitadoNormal overwrites it.
  int codigoAtual = 0;

  pl::TDateTime DataResc() const { return pl::DateOf(Data(res, resDataResc)); }
  double Share() const { return pl::Dividir(p.FTotalHorasDiurnasSemana, p.FTotalHorasSemana); }
  // Minutes of the schedule day held in FDiaEscala, which Calcular sets first. A position outside
  // the schedule gives 0, and every amount built on it becomes 0 too.
  std::int32_t CargaDia() const {
    if (p.FDiaEscala < 1 || p.FDiaEscala > TmoxOPreCalculo::MaxDiasEscala) return 0;
    return p.FEscala[static_cast<std::size_t>(p.FDiaEscala)].CargaDiaria;
  }
  TDadosSituacao& Sit(int tipo) {
    TDadosSituacao* h = nullptr;
    c.EncontrarTipoSit(h, static_cast<TnTipoSit>(tipo), true);
    return *h;
  }

  // Days of a situation in minutes of the termination's schedule day (set).
  void Carregar(int tipo, double dias) {
    TDadosSituacao& h = Sit(tipo);
    const std::int32_t cd = CargaDia();
    h.HorasDiurnas = static_cast<std::int32_t>(ArredondarMinutos(Share() * cd) * dias);
    h.HorasNoturnas = static_cast<std::int32_t>(dias * cd) - h.HorasDiurnas;
  }

  // Days of a situation in minutes of every class-type contract (added, or
  // taken away for negative days); half of them for the fixed-term ends.
  void CarregarTipoAula(int tipo, double dias) {
    pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
    const double fator = (tipo == tntsFimContratoEmpresa || tipo == tntsFimContratoEmpregado) ? 0.5 : 1.0;
    for (const auto& [tipoAula, contrato] : c.FContratosTipoAula) {
      double diurna = 0, noturna = 0, indice = 0;
      // The search restarts at the employee's first contract for each class type, and the first
      // matching row is used. Without a match the values stay 0 and an entry without added minutes
      // results. The contract cursor is left where the search ended.
      if (Buscar(prof, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2))
        for (; !prof->Eof() && Int(prof, 0) == c.FCodigoEmpresa && Int(prof, 1) == c.FCodigoFuncContr; prof->Next())
          if (Int(prof, "CODIGOPROFTIPOAULA") == tipoAula) {
            diurna = Int(prof, profHoraDiurna);
            noturna = Int(prof, profHoraNoturna);
            indice = Real(prof, profIndiceSemanalDSR);
            break;
          }
      TDadosSituacaoTipoAula* h = nullptr;
      c.EncontrarTipoSitTipoAula(h, static_cast<TnTipoSit>(tipo), tipoAula, true);
      // Rounding works on the absolute number of days and the sign is applied afterwards, so
      // taking days away removes exactly what adding the same days would give. 120 minutes with
      // index 5.25 make 21 a day: 210 for 10 days, or 105 at a fixed-term end.
      const std::int32_t d = Arred(diurna * indice / 30 * std::fabs(dias) * fator);
      const std::int32_t n = Arred(noturna * indice / 30 * std::fabs(dias) * fator);
      h->HorasDiurnas += dias < 0 ? -d : d;
      h->HorasNoturnas += dias < 0 ? -n : n;
    }
  }

  // A receipt's acquisition period ended before the dismissal is expired
  // vacation (CLT art. 146); one still running at the dismissal, proportional.
  int CodigoTipoSitFerias(pl::TDateTime /*inicio*/, pl::TDateTime fim) const {
    // A dismissal on the period's last day still counts as proportional; one day later the period
    // is expired. The result is 0 when the termination record does not pay that kind of vacation.
    if (DataResc() > pl::DateOf(fim)) return pagaVencidas ? tntsFeriasVencidasRescisao : 0;
    return pagaProporcionais ? tntsFeriasProporcionaisRescisao : 0;
  }

  double CalcularAvosDiaFerias(const pl::TnClientDataSet* r) const {
    // Days of one twelfth of the receipt's period.
    const TDiasDirFerias d = DiasDirFerias(c, Int(r, recDiasFaltas));
    return d.Multiplicador > 0 ? pl::RoundValor(pl::Dividir(d.Multiplicador * d.Dias, d.AvosPeriodo), 1) : 0;
  }

  // Chooses the receipts that may produce minutes: type 7 while FCalculandoResilicao is set, type
  // 3 otherwise.
  bool Conta(const pl::TnClientDataSet* r) const {
    const int tipo = Int(r, recTipoRecibo);
    return c.FCalculandoResilicao ? tipo == 7 : tipo == 3;
  }

  // A type 3 or 7 receipt of a proportional period contributes the days recorded as already paid,
  // whatever their number; no total has to be reached.
  bool QuitadoRescisao(const pl::TnClientDataSet* r) const {
    const int tipo = Int(r, recTipoRecibo);
    return codigoAtual == tntsFeriasProporcionaisRescisao && (tipo == 3 || tipo == 7);
  }

  // Tells whether a receipt of another type already covers the whole proportional entitlement. It
  // rebuilds that entitlement from all of the employee's receipts and compares it with the days
  // this one has paid. As a side effect codigoAtual ends with the code of the last receipt walked,
  // so the caller has to restore it.
  bool QuitadoNormal(const pl::TnClientDataSet* r) {
    const int tipo = Int(r, recTipoRecibo);
    if (codigoAtual != tntsFeriasProporcionaisRescisao || tipo == 3 || tipo == 7) return false;
    // A second cursor is walked because the caller is in the middle of its own loop over recibos
    // and would lose its place.
    pl::TnClientDataSet* clone = c.ClonecurReciboFerias.get();
    double pd = 0, id = 0;
    const pl::TDateTime resc = DataResc();
    if (Buscar(clone, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2))
      for (; DoFuncionario(c, clone); clone->Next()) {
        codigoAtual = CodigoTipoSitFerias(Data(clone, recInicioPerAquis), Data(clone, recFimPerAquis));
        if (codigoAtual != tntsFeriasProporcionaisRescisao) continue;
        const int t = Int(clone, recTipoRecibo);
        const pl::TDateTime ini = pl::DateOf(Data(clone, recInicioPerAquis));
        const pl::TDateTime fim = pl::DateOf(Data(clone, recFimPerAquis));
        // pd is the day value of the period running at the dismissal, and id, below, that of a
        // period starting on or after it. If several receipts qualify, the last one stands.
        if (t != 3 && t != 7 && ini < resc && fim >= resc) pd = CalcularAvosDiaFerias(clone);
        if (ini >= resc) id = CalcularAvosDiaFerias(clone);
      }
    // Without a receipt for the later period, its twelfths are valued like those of the running
    // period.
    if (avosIndeniz > 0 && id == 0) id = pd;
    // With 2.5 days per twelfth, 6 proportional twelfths and 1 from the notice, the total is 17.5,
    // so 18 paid days settle it and 17 do not. A total of zero never counts as settled.
    const double total = pd * avosProporc + id * avosIndeniz;
    return total > 0 && Real(r, recDiasJaPagos) + Real(r, recDiasJaPagosAbono) >= total;
  }

  // Receipts of an hourly worker paid by the averages of the hour events of
  // the acquisition period.
  void RecibosHoristas() {
    bool achou = false;
    double ultimosDiasVencidos = 0, ultimosDias = 0;
    std::vector<long> meses;
    for (; DoFuncionario(c, recibos); recibos->Next()) {
      // 1-2.
      const double dias = Real(recibos, recDiasFerias);
      // Taken before the type filter, so after the loop it holds the days of the employee's last
      // receipt, whether or not that receipt counted.
      ultimosDias = dias;
      if (!Conta(recibos)) continue;
      achou = true;
      const pl::TDateTime inicioPerAquis = pl::DateOf(Data(recibos, recInicioPerAquis));
      const pl::TDateTime fimPerAquis = pl::DateOf(Data(recibos, recFimPerAquis));
      pl::TDateTime primeira, ultima;
      // For the acquisition period of the termination itself, the average covers the twelve whole
      // months before the month in which the calculation ends: an end in May gives May of the year
      // before to April.
      if (fimPerAquis == pl::DateOf(c.FDataPerAquisRescisao)) {
        const pl::TDateTime mes = pl::DateOf(pl::StartOfTheMonth(p.FDataFimCalculoHoras));
        primeira = pl::IncMonth(mes, -12);
        ultima = pl::IncMonth(mes, -1);
      } else {
        primeira = pl::DateOf(pl::StartOfTheMonth(inicioPerAquis));
        if (primeira == inicioPerAquis) primeira = pl::IncMonth(primeira, 1);
        const pl::TDateTime mesCalculo = pl::DateOf(pl::StartOfTheMonth(p.FDataInicioCalculoHoras));
        ultima = pl::DateOf(pl::StartOfTheMonth(fimPerAquis)) == mesCalculo ? pl::IncMonth(mesCalculo, -1) : mesCalculo;
      }
      const int codigo = CodigoTipoSitFerias(inicioPerAquis, fimPerAquis);
      // Each counted receipt rewrites achou in this mode, so the last one decides whether step 5
      // may run.
      if (c.FCalculandoReciboFeriasResc) achou = codigo == tntsFeriasProporcionaisRescisao;
      // 3.
      meses.clear();
      std::int32_t diurnas = 0, noturnas = 0;
      // All prefixes add to the same two totals and share one month list, which is why both are
      // reset for each receipt and not for each prefix.
      for (const char* prefixo : {"01.01.01", "02.04.01", "02.05.01", "02.08.01", "02.11.01", "03.01.01", "03.03.01",
                                  "01.01.02", "02.04.02", "02.05.02", "02.08.02", "02.11.02", "03.01.02", "03.03.02"})
        p.TotalMediaFerias(prefixo, primeira, ultima, diurnas, noturnas, meses);
      // 4.
      if (dias > 0) {
        // The divisor is the size of the month list, not a fixed twelve. 26400 day minutes over 12
        // months give 2200 for 30 days of vacation and about 1467 for 20.
        const double n = static_cast<double>(meses.size());
        TDadosSituacao& h = Sit(codigo);
        h.HorasDiurnas += ArredondarMinutos(pl::Dividir(diurnas * dias / 30, n));
        h.HorasNoturnas += ArredondarMinutos(pl::Dividir(noturnas * dias / 30, n));
        if (codigo == tntsFeriasVencidasRescisao) ultimosDiasVencidos = dias;
      }
    }
    // 5. The last overdue days go to the proportional vacation when only
    // the overdue vacation got minutes.
    const int minimo = Int(c.curSindicato, sinAvos81);
    // Notice days must reach the union's minimum. The days in resDiasAvisoReavido can satisfy this
    // only while the union's sinFlag5 is not set.
    const bool aviso = Int(res, resDiasAvisoIndenizado) >= minimo ||
                       (!Marcado(c.curSindicato.get(), sinFlag5) && Int(res, resDiasAvisoReavido) >= minimo);
    if (!achou || pl::Trim(Texto(CfgEmpresa(c), "SEPARARFERIASIND")) == "1" || !aviso || !(ultimosDias > 0)) return;
    TDadosSituacao& s86 = Sit(tntsFeriasProporcionaisRescisao);
    TDadosSituacao& s85 = Sit(tntsFeriasVencidasRescisao);
    if (s86.GetTotalHoras() != 0 || s85.GetTotalHoras() == 0) return;
    const std::int32_t cd = CargaDia();
    // The moved minutes come from the schedule day, not from the averages above. What is added to
    // one entry is taken from the other, so the two together keep their total.
    const std::int32_t dia = ArredondarMinutos(Share() * cd * ultimosDiasVencidos);
    const std::int32_t noite = ArredondarMinutos(cd * ultimosDiasVencidos) - dia;
    s86.HorasDiurnas += dia;
    s86.HorasNoturnas += noite;
    s85.HorasDiurnas -= dia;
    s85.HorasNoturnas -= noite;
  }

  // Receipts of an employee not paid by the hourly average.
  void LacoRecibos() {
    diasPagos = 0;
    for (; DoFuncionario(c, recibos); recibos->Next()) {
      const double dias = Real(recibos, recDiasFerias);
      codigoAtual = CodigoTipoSitFerias(Data(recibos, recInicioPerAquis), Data(recibos, recFimPerAquis));
      // Keeps this receipt's code, because QuitadoNormal replaces codigoAtual while walking the
      // clone. It is restored before QuitadoRescisao, which reads it, and again after the tests.
      const int codigo = codigoAtual;
      // The two cases count different columns: a receipt that settles everything gives its
      // vacation and allowance days, a termination receipt only those marked as already paid.
      if (QuitadoNormal(recibos))
        diasPagos += Real(recibos, recDiasFerias) + Real(recibos, recDiasAbono);
      else if ((codigoAtual = codigo, QuitadoRescisao(recibos)))
        diasPagos += Real(recibos, recDiasJaPagos) + Real(recibos, recDiasJaPagosAbono);
      codigoAtual = codigo;
      // Settled days are gathered from receipts of every type, but only those accepted by Conta
      // produce minutes.
      if (Conta(recibos) && dias > 0) {
        if (c.FUtilCalcProfNovo) {
          CarregarTipoAula(codigo, dias);
        } else {
          const std::int32_t cd = CargaDia();
          // The field is overwritten for each receipt while the situation entry accumulates. Night
          // is the rounded total less this day part, so no minute is lost between them.
          p.FHorasDiurnasFeriasRescisao = ArredondarMinutos(Share() * cd * dias);
          TDadosSituacao& h = Sit(codigo);
          h.HorasDiurnas += p.FHorasDiurnasFeriasRescisao;
          h.HorasNoturnas += ArredondarMinutos(cd * dias) - p.FHorasDiurnasFeriasRescisao;
        }
      }
    }
  }

  void Calcular();
};

void TRescisaoHoras::Calcular() {
  // 1-2.
  p.FDiaEscala = p.DiaProporcionalEscala(p.FDataFinalCalculo);
  // The first anniversary of admission already counts as a full year.
  umAno = p.FDataFinalCalculo >= pl::IncYear(p.FDataAdm, 1);
  // Share needs weekly totals, and teachers have no schedule week to take them from here, so they
  // are derived from the contract row the cursor stands on. 600 day minutes with index 5.25 in a
  // 30-day month give 600 x 5.25 / 30 x 7 = 735.
  if (c.FUtilCalcProfNovo) {
    pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
    const int diasMes = pl::DaysInMonth(p.FDataFinalCalculo);
    const double indice = Real(prof, profIndiceSemanalDSR);
    p.FTotalHorasDiurnasSemana = Arred(Int(prof, profHoraDiurna) * indice / diasMes * 7);
    p.FTotalHorasNoturnasSemana = Arred(Int(prof, profHoraNoturna) * indice / diasMes * 7);
    p.FTotalHorasSemana = p.FTotalHorasDiurnasSemana + p.FTotalHorasNoturnasSemana;
  } else {
    p.CarregarHorasSemana(p.FDataFinalCalculo, c.FcurFuncEscala.get(), false);
  }
  // The two targets behave differently: the class-type version adds to its entries, the ordinary
  // one replaces them. Calling it twice for one situation therefore doubles the minutes only for
  // teachers.
  auto carregar = [&](int tipo, double dias) {
    if (c.FUtilCalcProfNovo)
      CarregarTipoAula(tipo, dias);
    else
      Carregar(tipo, dias);
  };
  // 3-7. Notice and stability.
  if (Int(res, resDiasAvisoProp) > 0) carregar(tntsAvisoPrevioProporcional, Int(res, resDiasAvisoProp));
  if (Int(res, resDiasAvisoIndenizado) > 0) {
    carregar(tntsAvisoPrevioIndenizado, Int(res, resDiasAvisoIndenizado));
    avosIndeniz = Real(res, resAvosFeriasAviso);
  } else if (!umAno && (Marcado(res, resTermExpEmpMenosAno) || Marcado(res, resTermExpFuncMenosAno)) &&
             Real(res, resAvosFeriasAviso) > 0) {
    // A fixed-term contract ended early within the first year brings notice twelfths even without
    // indemnified notice days.
    avosIndeniz = Real(res, resAvosFeriasAviso);
  }
  if (Int(res, resDiasAvisoReavido) > 0) {
    carregar(tntsAvisoReavido, Int(res, resDiasAvisoReavido));
    // This runs after the indemnified notice and overrides its choice: the notice twelfths remain
    // only if the union's sinFlag5 is set, otherwise they drop to 0.
    avosIndeniz = Marcado(c.curSindicato.get(), sinFlag5) ? Real(res, resAvosFeriasAviso) : 0;
  }
  avosProporc = Real(res, resAvosFeriasProp);
  if (Int(res, resDiasEstabilidade) > 0) carregar(tntsEstabilidade, Int(res, resDiasEstabilidade));
  // 8.
  CalcularDiasDSRIndeniz(p, Data(res, resDataAviso), DataResc());
  // 9-10. Remaining days of a fixed-term contract.
  const double exp = Int(c.FcurFuncionario, funDiasContrExp);
  const double prorrog = Int(c.FcurFuncionario, funDiasProrrogContrExp);
  double r = 0;
  // Counts the contract days after the final day. With a term of 45 days ending the calculation 30
  // days after admission, the last contract day is admission + 44, so 45 - 30 - 1 = 14 remain. The
  // extension is considered only once the first term has run out; past both, r stays 0.
  if (p.FDataAdm + exp > p.FDataFinalCalculo)
    r = std::trunc(p.FDataAdm + exp - p.FDataFinalCalculo) - 1;
  else if (p.FDataAdm + exp + prorrog > p.FDataFinalCalculo)
    r = std::trunc(p.FDataAdm + exp + prorrog - p.FDataFinalCalculo) - 1;
  if ((!umAno && Marcado(res, resTermExpEmpMenosAno)) || (umAno && Marcado(res, resTermExpEmpMaisAno)))
    carregar(tntsFimContratoEmpresa, r);
  if ((!umAno && Marcado(res, resTermExpFuncMenosAno)) || (umAno && Marcado(res, resTermExpFuncMaisAno)))
    carregar(tntsFimContratoEmpregado, r);

  // 11-13. Vacation of the receipts.
  if (Buscar(recibos, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2) && DoFuncionario(c, recibos)) {
    // The pay flags must be set before any receipt is walked, since CodigoTipoSitFerias turns an
    // unpaid kind into code 0.
    pagaVencidas = Marcado(res, resPagaFeriasVenc);
    pagaProporcionais = false;
    if ((umAno && Marcado(res, resPagaFeriasPropMaisAno)) || (!umAno && Marcado(res, resPagaFeriasPropMenosAno))) {
      // For termination cause 21 the employee must have reached the union's minimum of twelfths,
      // unless column 13 of the contract type is marked. Other causes need no minimum.
      if (Marcado(c.FcurTipoContrato.get(), 13) || Int(res, resCausa) != 21)
        pagaProporcionais = true;
      else
        pagaProporcionais =
            regras_ferias::CalcularAvosFerias(p.FDataAdm, p.FDataFinalCalculo) >= Int(c.curSindicato, sinAvosMinimo);
    }
    const int forma = Int(c.FcurFuncionario, funFormaCalculo);
    if (Int(c.curSindicato, sinFormaFeriasHorista) == 2 && !c.SimularPgtoFeriasHorista3() && !c.GetEhMensalista() &&
        (p.FEscalaMensalHor == 1 || p.FEscalaMensalHor == 2) && (forma == 1 || forma == 3))
      RecibosHoristas();  // hourly workers paid by the average
    else
      LacoRecibos();

    // 14-15. Vacation days per twelfth.
    p.FAvosDiasFeriasIndenizado = 0;
    p.FAvosDiasFeriasProporc = 0;
    const pl::TDateTime resc = DataResc();
    // The receipt loop above has run to the end of the employee's rows, so the cursor must be
    // positioned again for this second pass.
    if (Buscar(recibos, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2))
      for (; DoFuncionario(c, recibos); recibos->Next()) {
        if (CodigoTipoSitFerias(Data(recibos, recInicioPerAquis), Data(recibos, recFimPerAquis)) !=
            tntsFeriasProporcionaisRescisao)
          continue;
        const pl::TDateTime ini = pl::DateOf(Data(recibos, recInicioPerAquis));
        const pl::TDateTime fim = pl::DateOf(Data(recibos, recFimPerAquis));
        // A period running at the dismissal gives the value of a proportional twelfth. One that
        // starts on or after it gives the value of a notice twelfth, but only if its vacation
        // begins later than the period itself.
        if (ini < resc && fim >= resc)
          p.FAvosDiasFeriasProporc = CalcularAvosDiaFerias(recibos);
        else if (ini >= resc && pl::DateOf(Data(recibos, recInicioFerias)) > ini)
          p.FAvosDiasFeriasIndenizado = CalcularAvosDiaFerias(recibos);
      }
    // Same fallback as in QuitadoNormal, so the settled test and the payment value the notice
    // twelfths alike.
    if (avosIndeniz > 0 && p.FAvosDiasFeriasIndenizado == 0) p.FAvosDiasFeriasIndenizado = p.FAvosDiasFeriasProporc;

    // 16. Teachers.
    if (c.FUtilCalcProfNovo) {
      // The same days are added to one situation and taken from the other. For each class type
      // this moves minutes out of the proportional vacation without changing the sum of the two.
      CarregarTipoAula(tntsFeriasIndenizadas, p.FAvosDiasFeriasIndenizado * avosIndeniz);
      CarregarTipoAula(tntsFeriasProporcionaisRescisao, -p.FAvosDiasFeriasIndenizado * avosIndeniz);
      return;
    }
    // 17. Proportional and indemnified vacation of ordinary employees.
    const std::int32_t cd = CargaDia();
    const double share = Share();
    const double shareN = pl::Dividir(p.FTotalHorasNoturnasSemana, p.FTotalHorasSemana);
    // Settled days come off the proportional ones, and the result may be negative, which is why q
    // holds the value limited to zero. 8 twelfths of 2.5 days less 10 settled days leave 10.
    const double proporcionais = p.FAvosDiasFeriasProporc * avosProporc - diasPagos;
    const double q = std::max(0.0, proporcionais);
    p.FHorasDiurnasFeriasRescisao = ArredondarMinutos(share * cd * q);
    std::int32_t nq = ArredondarMinutos(shareN * cd * q);
    TDadosSituacao& s86 = Sit(tntsFeriasProporcionaisRescisao);
    // Assigned, not added: this replaces the proportional minutes that the receipt loop has put in
    // the entry. For 10 days of 440 minutes with a day share of 0.75, the entry gets 3300 day and
    // 1100 night minutes.
    s86.HorasDiurnas = ArredondarMinutos(pl::Dividir(p.FHorasDiurnasFeriasRescisao, q) * proporcionais);
    s86.HorasNoturnas = ArredondarMinutos(pl::Dividir(nq, q) * proporcionais);
    const double q2 = q + p.FAvosDiasFeriasIndenizado * avosIndeniz;
    if (avosIndeniz > 0 && avosProporc == 0) {
      const double dias = p.FAvosDiasFeriasProporc * avosIndeniz - diasPagos;
      s86.HorasDiurnas = ArredondarMinutos(pl::Dividir(p.FHorasDiurnasFeriasRescisao, q2) * dias);
      s86.HorasNoturnas = ArredondarMinutos(pl::Dividir(nq, q2) * dias);
    }
    // The minutes are worked out again for proportional and indemnified days together, and the
    // entry below takes the indemnified part. 10 and 2.5 days give q2 = 12.5 and 4125 day minutes,
    // of which 4125 / 12.5 x 2.5 = 825 are indemnified.
    p.FHorasDiurnasFeriasRescisao = ArredondarMinutos(share * cd * q2);
    nq = ArredondarMinutos(shareN * cd * q2);
    TDadosSituacao& s71 = Sit(tntsFeriasIndenizadas);
    s71.HorasDiurnas =
        ArredondarMinutos(pl::Dividir(p.FHorasDiurnasFeriasRescisao, q2) * p.FAvosDiasFeriasIndenizado * avosIndeniz);
    s71.HorasNoturnas = ArredondarMinutos(pl::Dividir(nq, q2) * p.FAvosDiasFeriasIndenizado * avosIndeniz);
    // Only an explicit "0" merges the indemnified minutes into the proportional entry. The source
    // is emptied afterwards, or the same minutes would be held twice.
    if (pl::Trim(Texto(CfgEmpresa(c), "SEPARARFERIASIND")) == "0") {
      Sit(tntsFeriasProporcionaisRescisao).Somar(s71);
      s71.Limpar();
    }
  }
}

}  // namespace

void TmoxOPreCalculo::CalcularHorasRescisao() {
  TCalculoContainer& c = *FContainerObj;
  // The frame is built anew for each call, so twelfths, flags and settled days never carry over
  // from an earlier calculation.
  TRescisaoHoras r{*this, c, c.curRescisao.get(), c.curReciboFerias.get()};
  r.Calcular();
}

// The result is used as a multiplier for minutes. A situation missing from the table gives 0 and
// so drops out of the balance of salary.
int TmoxOPreCalculo::ConsideraSituacaoDiaNoSaldoDeSalario(int codigoSit) {
  TCalculoContainer& c = *FContainerObj;
  if (!Buscar(c.FcurSituacao, pl::gkaIG, {codigoSit}) || Int(c.FcurSituacao, 0) != codigoSit) return 0;
  return Int(c.FcurSituacao, 8);
}

std::int32_t TmoxOPreCalculo::PegarHorasDeSaldoDeSalario() {
  std::int32_t total = 0;
  for (int dia = 1; dia <= MaxDiasPeriodo; ++dia)
    for (const auto& e : FDiaPeriodoCalculo[static_cast<std::size_t>(dia)]) {
      // Worked entries are left out of the day lists because their minutes come from the situation
      // totals further down; counting them here too would pay them twice.
      if (e->TipoSit == tntsTrabalhando || e->TipoSit == tntsAvisoPrevioTrabalhado) continue;
      // Each remaining entry is weighted by the factor of its own situation code and then by
      // InverterSeForFalta for its type.
      total += e->GetTotalHoras() * ConsideraSituacaoDiaNoSaldoDeSalario(e->CodigoSit) * InverterSeForFalta(e->TipoSit);
    }
  std::int32_t trabalho = 0;
  for (TnTipoSit t : {tntsTrabalhando, tntsAvisoPrevioTrabalhado, tntsLicencaMedica, tntsLicencaMedicaCovid19,
                      tntsDSRFeriado, tntsDSRNormal})
    trabalho += GetHoraSituacao(t)->GetTotalHoras();
  // The situation totals gathered above share one factor, that of code 1, whatever their own codes
  // say.
  return total + ConsideraSituacaoDiaNoSaldoDeSalario(1) * trabalho;
}

std::int32_t TmoxOPreCalculo::PegarHorasFeriasSaldoSalario() {
  // With a factor other than zero, entries of code 2 in the day lists are already weighed into the
  // balance of salary, so they are not reported separately.
  if (ConsideraSituacaoDiaNoSaldoDeSalario(2) != 0) return 0;
  return GetHoraSituacao(tntsFerias)->GetTotalHoras();
}

pl::TDateTime TmoxOPreCalculo::PegarDataAvisoPrevio() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* apt = c.FcurFuncAvPrevAPT.get();
  if (apt == nullptr) return 0;
  const pl::TDateTime data = Data(apt, 4);
  // The value "2" in column 5 moves the start to the day after the stored date; any other value
  // keeps the date itself. Without the cursor the result is 0.
  return pl::Trim(Texto(apt, 5)) == "2" ? data + 1 : data;
}

// Day (or night) minutes already laid in the day lists over the seven
// working or holiday schedule days from the date's.
static std::int32_t HorasDiaJaAcumulado(TmoxOPreCalculo& p, pl::TDateTime data, bool diurnas) {
  std::int32_t total = 0;
  int indice = p.DiaProporcionalEscala(data);
  for (int contados = 0; contados < 7 && indice >= 1 && indice <= TmoxOPreCalculo::MaxDiasEscala; ++indice) {
    const TTipoHorarios tipo = p.FEscalaHoras[static_cast<std::size_t>(indice)].TipoHorario;
    if (tipo != thNormal && tipo != thFeriado) continue;
    ++contados;
    // A schedule day that maps to no day of the period still uses up one of the seven, but adds no
    // minutes.
    const int dia = p.PegarDiaDoMesPeloDiaEscala(indice);
    if (dia < 1 || dia > TmoxOPreCalculo::MaxDiasPeriodo) continue;
    for (const auto& e : p.FDiaPeriodoCalculo[static_cast<std::size_t>(dia)])
      total += diurnas ? e->HoraDiurna : e->HoraNoturna;
  }
  return total;
}

std::int32_t TmoxOPreCalculo::PegarHorasDiaJaAcumulado(pl::TDateTime data, pl::TDateTime) {
  return HorasDiaJaAcumulado(*this, data, true);
}

std::int32_t TmoxOPreCalculo::PegarHorasDiaJaAcumuladoNoturna(pl::TDateTime data, pl::TDateTime) {
  return HorasDiaJaAcumulado(*this, data, false);
}
