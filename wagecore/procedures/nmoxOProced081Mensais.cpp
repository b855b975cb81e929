// Procedure 081: IRRF bases and withheld tax of the earlier calculations of
// the same event paid in the payment month.
#include <climits>

#include "platform/brand/MemoriaCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/nmoxOProced081.h"
#include "wagecore/procedures/nmoxOProced081Apoio.h"

using namespace proced081;

namespace {
// Calculated events of the employee's other periods (FcurCalculoEvento and
// its clone curCalculoEventoSeq).
enum : int {
  // The values are field positions, not names, so they must follow the column order of both
  // cursors that share them.
  ceCodigoEstrut = 0,
  ceCodigoEvento = 1,
  ceCompet = 2,
  ceCodigoPerCalculo = 3,
  ceBaseEvento = 4,
  ceValorEvento = 6,
  ceCodigoTipoCalc = 7,
  ceDataPgto = 8,
  ceDataFinalFolha = 10,
  ceSeqCalculo = 14,
};
// Termination events.
constexpr int kReDataPgtoResc = 10;
constexpr int kReValorEvento = 8;
// Employee: dismissal date and eSocial category.
constexpr int kFuDataDem = 5;
constexpr int kFuCategeSocial = 46;
// Termination: payment date.
constexpr int kRsDataPgtoResc = 42;
// Employee in the calculation period: sequence of the complemented period.
constexpr int kFpcSeqOriginal = 2;
constexpr int kCategIntermitente = 111;

bool TipoFolha(int t) { return t == 1 || t == 5 || t == 6 || t == 7; }
}  // namespace

bool TmoxOProced081::PeriodoIntegracaoRescisao() {
  TCalculoContainer& c = *Container;
  const pl::TDateTime dem = Data(c.FcurFuncionario, kFuDataDem);
  // Compares whole days. With a dismissal on 10 March, a payroll-type row whose period ends on 31
  // March matches and one ending on 28 February does not. A zero dismissal date never matches.
  return dem > 0 && TipoFolha(Int(c.curCalculoEventoSeq, ceCodigoTipoCalc)) &&
         Dia(Data(c.curCalculoEventoSeq, ceDataFinalFolha)) >= Dia(dem);
}

bool TmoxOProced081::PeriodoCalculadosPosteriores() {
  TCalculoContainer& c = *Container;
  // Both conditions are needed: a later competence paid before the current payment date does not
  // match here, so it can still enter the bases.
  return Dia(Data(c.curCalculoEventoSeq, ceCompet)) > Dia(c.FCompet) &&
         Dia(Data(c.curCalculoEventoSeq, ceDataPgto)) >= Dia(c.FDataPgto);
}

bool TmoxOProced081::EventoDeFerias() {
  const std::string e = Texto(Container->curCalculoEventoSeq, ceCodigoEstrut);
  return e.rfind("98.03.02", 0) == 0 || e.rfind("98.03.04", 0) == 0 || e.rfind("98.03.05", 0) == 0;
}

bool TmoxOProced081::PeriodoIntegracaoIntermitente() {
  TCalculoContainer& c = *Container;
  return Int(c.FcurFuncionario, kFuCategeSocial) == kCategIntermitente &&
         TipoFolha(Int(c.curCalculoEventoSeq, ceCodigoTipoCalc));
}

bool TmoxOProced081::PeriodoCalculadoComplDissidio() {
  TCalculoContainer& c = *Container;
  // Only the pairing counts: a type 6 row is left out when the current calculation is type 5 or 7,
  // and is not affected by this rule otherwise.
  return (c.FCodigoTipoCalc == 5 || c.FCodigoTipoCalc == 7) &&
         Int(c.curCalculoEventoSeq, ceCodigoTipoCalc) == 6;
}

bool TmoxOProced081::EventoNoMesouAposRescisao() {
  TCalculoContainer& c = *Container;
  if (!CalculandoRescisao()) return false;
  const pl::TDateTime pgto = Data(c.curCalculoEventoSeq, ceDataPgto);
  // The second test also admits payments from other months, provided they fall on or after
  // FCompetPgtoOriginal.
  return MesmoMes(pgto, Data(c.curRescisao, kRsDataPgtoResc)) || Dia(pgto) >= Dia(FCompetPgtoOriginal);
}

// Decides only whether a same-competence row raises the result base. The month accumulators in
// AcumularBasesMensais are fed separately.
bool TmoxOProced081::AcumulaBase() {
  TCalculoContainer& c = *Container;
  if (Int(c.curCalculoEventoSeq, ceCodigoTipoCalc) == 8 &&
      Dia(Data(c.curCalculoEventoSeq, ceCompet)) == Dia(c.FCompet))
    return false;
  const int t = c.FCodigoTipoCalc;
  return !(t == 5 || t == 6 || t == 7 || t == 15);
}

int TmoxOProced081::PegarSeqOriginal() {
  TCalculoContainer& c = *Container;
  // INT_MAX is the "no limit" answer: no sequence exceeds it, so the caller files every
  // other-competence base as before the monthly one.
  int s = INT_MAX;
  if (Aberto(c.FcurFuncPerCalculo) && !c.FcurFuncPerCalculo->IsEmpty() &&
      container_busca::Localizar(*c.FcurFuncPerCalculo,
                                 {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
    s = Int(c.FcurFuncPerCalculo, kFpcSeqOriginal);
  else if (c.FCodigoTipoCalc == 5 || c.FCodigoTipoCalc == 6 || c.FCodigoTipoCalc == 7)
    s = 0;
  // Comes last because it must override both the sequence found in the cursor and the 0 set for
  // complementary types.
  if (CalculandoRescisao()) s = INT_MAX;
  return s;
}

double TmoxOProced081::PegarValor13ComplementarAnoAnterior() {
  TCalculoContainer& c = *Container;
  // A December 2023 competence paid in January 2024 goes on; the same competence paid in December
  // 2023 gives 0.
  if (c.FCodigoTipoCalc != tncfRescisaoCompl || pl::MonthOf(c.FCompet) != 12 ||
      DataPgtoRescComplNaCompetDaResc() || pl::YearOf(c.FCompet) == pl::YearOf(c.FDataPgto))
    return 0;
  const pl::TDateTime compet = Data(c.curCalculoEventoSeq, ceCompet);
  if (Dia(compet) != Dia(c.FCompet)) return 0;
  if (!Aberto(c.FCloneCurEventoEstrut) || c.FCloneCurEventoEstrut->IsEmpty() ||
      !container_busca::Localizar(*c.FCloneCurEventoEstrut, {pl::Variant("04.03.01.01")}))
    return 0;
  const int evento = Int(c.FCloneCurEventoEstrut, 1);
  if (!Aberto(c.FcurCalculoEvento) || c.FcurCalculoEvento->IsEmpty() ||
      !container_busca::Localizar(*c.FcurCalculoEvento, {pl::Variant("04.03.01.01"), pl::Variant(evento),
                                                         pl::Variant::FromDate(compet)}))
    return 0;
  return Num(c.FcurCalculoEvento, ceValorEvento);
}

double TmoxOProced081::PegarBasePeriodo() {
  TCalculoContainer& c = *Container;
  const pl::Variant compet = pl::Variant::FromDate(Data(c.curCalculoEventoSeq, ceCompet));
  const pl::Variant per(Int(c.curCalculoEventoSeq, ceCodigoPerCalculo));
  double p = 0;
  // A successful search leaves FcurCalculoEvento on the found row, and the amounts are read from
  // there, so each read must come before the next search. The walk's own cursor,
  // curCalculoEventoSeq, does not move.
  auto achar = [&](const std::string& estrut, int evento) {
    return Aberto(c.FcurCalculoEvento) && !c.FcurCalculoEvento->IsEmpty() &&
           container_busca::Localizar(*c.FcurCalculoEvento,
                                      {pl::Variant(estrut), pl::Variant(evento), compet, per});
  };
  if (achar(FEstrutOutro, 5031)) {
    p = Num(c.FcurCalculoEvento, ceValorEvento);
    // A negative base is recorded as a positive amount in the base column.
    if (p <= 0) p = Num(c.FcurCalculoEvento, ceValorEvento) - Num(c.FcurCalculoEvento, ceBaseEvento);
  }
  if (GetEstruturaEvento().rfind("98.03.03", 0) == 0) {
    if (achar("99.02.01.03.015", 5033))
      p += Num(c.FcurCalculoEvento, ceValorEvento) + Num(c.FcurCalculoEvento, ceBaseEvento);
    // Runs after the reads above, since it searches FcurCalculoEvento again and may move it.
    p += PegarValor13ComplementarAnoAnterior();
  }
  return p;
}

double TmoxOProced081::GetVlrINSSPagoPeriodoCalculo() {
  TCalculoContainer& c = *Container;
  if (!c.FTemMultiploVinculo || !Aberto(c.curCalculoEventoSeq)) return 0;
  // Counted only for a row paid in the payment month.
  if (!MesmoMes(Data(c.curCalculoEventoSeq, ceDataPgto), c.FDataPgto)) return 0;
  // The index, range and scan go on a clone because the caller is in the middle of a walk over
  // curCalculoEventoSeq and must keep its row and order.
  auto clone = pl::CloneCDS(*c.curCalculoEventoSeq, true);
  clone->SetIndexFieldNames("CodigoEstrut;CodigoPerCalculo");
  clone->SetRange({pl::Variant("98.02.01"), pl::Variant(c.FCodigoPerCalcCompl)},
                  {pl::Variant("98.02.01"), pl::Variant(c.FCodigoPerCalcCompl)});
  double total = 0;
  for (clone->First(); !clone->Eof(); clone->Next()) total += clone->Fields(ceValorEvento)->AsFloat();
  return total;
}

// Takes the period and competence from the current row, so it has to be called while the walk
// still stands on the row that gave AValor.
void TmoxOProced081::AddMemCalcPeriodo(double AValor, int AOperacao) {
  TCalculoContainer& c = *Container;
  if (!c.FUtilMemCalc) return;
  MemLinha("Bs Calc IRRF, Per Calc: " + Texto(c.curCalculoEventoSeq, ceCodigoPerCalculo) + ", " +
               "Compet: " + Texto(c.curCalculoEventoSeq, ceCompet),
           AValor, AOperacao);
}

// Walks the event's rows, drops those covered by the exclusion rules and sorts each remaining base
// by payment month, competence and complemented period. Row order matters, because the month's
// running base carries over from row to row.
void TmoxOProced081::AcumularBasesMensais(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const int s = PegarSeqOriginal();
  pl::TDateTime m0 = 0;
  FVlrINSSNormalPagoPeridoCalculo = 0;
  const pl::TDateTime mesPgto = Mes(c.FDataPgto);

  if (c.FCodigoTipoCalc == tncfFolhaCompl && Aberto(c.curRescisaoEvento) && !c.curRescisaoEvento->IsEmpty()) {
    auto rescisao = [&](const std::string& estrut, double& destino) {
      if (!container_busca::Localizar(*c.curRescisaoEvento,
                                      {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                       pl::Variant(1), pl::Variant(estrut)}))
        return;
      const pl::TDateTime pgto = Data(c.curRescisaoEvento, kReDataPgtoResc);
      // For a payment date of 20 March, a termination paid on 10 March counts, while one paid on
      // 25 March or 28 February does not.
      if (Mes(pgto) == mesPgto && Dia(pgto) <= Dia(c.FDataPgto))
        destino += Num(c.curRescisaoEvento, kReValorEvento);
    };
    rescisao(FEstrutOutro, FBaseOriginalNoMesRescisaoCompl);
    rescisao("98.03.01", FValorOriginalNoMesRescisaoCompl);
  }

  const bool demitido = Data(c.FcurFuncionario, kFuDataDem) > 0;
  Percorrer(c.curCalculoEventoSeq, {pl::Variant(ACodigoEvento)}, {ceCodigoEvento}, [&] {
    auto& ds = c.curCalculoEventoSeq;
    const int per = Int(ds, ceCodigoPerCalculo);
    // Returning false ends the walk at the current calculation's own row; returning true, as in
    // the skips below, only passes to the next row.
    if (per == c.FCodigoPerCalc) return false;
    const int tipo = Int(ds, ceCodigoTipoCalc);
    const pl::TDateTime pgto = Data(ds, ceDataPgto);
    const bool mesmaCompet = Dia(Data(ds, ceCompet)) == Dia(c.FCompet);
    if (PeriodoIntegracaoRescisao() || PeriodoCalculadosPosteriores() || EventoDeFerias() ||
        PeriodoIntegracaoIntermitente()) {
      // Exception to the four exclusions: for a dismissed employee, a type 7 row of the same
      // competence paid on an earlier day still counts.
      if (!(demitido && tipo == 7 && Dia(pgto) < Dia(c.FDataPgto) && mesmaCompet)) return true;
    }
    if (PeriodoCalculadoComplDissidio()) return true;
    const pl::TDateTime m = Mes(pgto);
    const double p = PegarBasePeriodo();
    // The running base belongs to one payment month, so it restarts when the month changes. This
    // relies on rows of the same month being adjacent.
    if (m != m0) FUltimaBaseCalcNoMes = 0;
    // A type 15 row carries the month's whole base, so only the excess is taken: after rows of
    // 1000 and 500 in the month, a base of 1800 gives 300.
    const double v = tipo == 15 ? Num(ds, ceBaseEvento) - FUltimaBaseCalcNoMes : p;
    const bool complementado = per == c.FCodigoPerCalcCompl;
    if (m == mesPgto || EventoNoMesouAposRescisao()) {
      if (complementado) {
        FBaseOriginalNoMes += v;
      } else if (tipo == 8 && mesmaCompet) {
        FBaseOriginalNoMes += v;
        FBaseAdtoNoMes += v;
        // AcumulaBase refuses this same row further down, so it gets a single memory line.
        AddMemCalcPeriodo(v, 1);
      }
      if (!mesmaCompet) {
        // With s = 3, sequence 4 goes to the "after" total and sequence 3 to the "before" total.
        if (Int(ds, ceSeqCalculo) > s)
          FBaseOutrosNoMesAposMensal += v;
        else
          FBaseOutrosNoMesAntesMensal += v;
        AddMemCalcPeriodo(v, 1);
      } else if (AcumulaBase()) {
        SetResultadoBase(GetResultadoBase() + v);
        // The complemented period's base enters the result without a memory line.
        if (!complementado) AddMemCalcPeriodo(v, 1);
      }
    } else if (complementado) {
      FBaseOriginalForaMes += v + GetVlrINSSPagoPeriodoCalculo();
      AddMemCalcPeriodo(v, 2);
    } else if (c.FCodigoTipoCalc == 5 || c.FCodigoTipoCalc == 6 || c.FCodigoTipoCalc == 7 ||
               c.FCodigoTipoCalc == 9) {
      FVlrINSSNormalPagoPeridoCalculo = GetVlrINSSPagoPeriodoCalculo();
    }
    // Applied whichever branch was taken above, so the amount may also be held in another
    // accumulator.
    if ((tipo == 5 || tipo == 7) && mesmaCompet && m != mesPgto) FBaseComplAntMesmaCompet += v;
    // Adds p, not v: for type 15, v is already a difference and would distort the month's running
    // total.
    FUltimaBaseCalcNoMes += p;
    m0 = m;
    // Tax is tied strictly to the payment month. A row admitted only by EventoNoMesouAposRescisao
    // adds its base but no tax.
    if (m == mesPgto) SetResultadoValor(GetResultadoValor() + Num(ds, ceValorEvento));
    return true;
  });

  // Adds only withheld tax, not bases, and acts on terminations or on dismissed employees with
  // multiple employments.
  AcumularRetidoOutrosContratosRescisao();
}
