/*
 * Computes the teachers' paid rest from the class-hour events in its base. In mode 2 the base
 * totals and the class type's hours are scaled by the DSR index over the weekly index. In mode 1
 * CalcularTipo first reduces each base event to one unit and adds it to type 16, and
 * ExecutarInterno then multiplies those sums by the event's calculation value. CalcularTipo must
 * therefore have run for the event before ExecutarInterno reads the totals. FIDBsTotalRefer
 * carries the reference line of the calculation memory from one to the other.
 */
#include "wagecore/procedures/nmoxOProced016.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackBusca.h"

namespace {
// Positions in the event and employee cursors, which have to follow the column order of those
// cursors.
constexpr int kEvValorCalculo = 6;
constexpr int kEvModoHoraAula = 43;
constexpr int kFuncFormaCalculo = 11;
// The type under which CalcularTipo keeps its unit sums and ExecutarInterno finds them again.
constexpr int kTipoValorHoraEvento = 16;

// Rest events whose class-hour bases are brought back to their unit.
bool EstruturaHoraAula(const std::string& AEstrutura) {
  static constexpr std::array<std::string_view, 13> kEstruturas = {
      "01.01.04.02", "02.09.01.11", "02.09.01.12", "02.09.01.13", "02.09.01.14", "02.09.01.15", "02.09.01.16",
      "02.09.01.17", "02.09.01.18", "02.09.01.19", "02.09.01.20", "02.09.01.21", "02.09.01.22"};
  return std::find(kEstruturas.begin(), kEstruturas.end(), AEstrutura) != kEstruturas.end();
}
}  // namespace

// Zero means that the calculation memory has no reference line yet for the event in progress.
TmoxOProced016::TmoxOProced016() : TmoxOProcedBaseDSRComHE() { FIDBsTotalRefer = 0; }

int TmoxOProced016::ModoHoraAula() { return container_linhas::Int(Container->FcurEvento, kEvModoHoraAula); }

// The base class has the first say. Without FUtilCalcProfNovo, only calculation forms 2 and 3 in
// mode 1 go on.
bool TmoxOProced016::CalcularEvento(int ACodigoEvento) {
  if (!TmoxOProcedBase::CalcularEvento(ACodigoEvento)) return false;
  const TCalculoContainer& c = *Container;
  if (c.FUtilCalcProfNovo) return true;
  const int forma = container_linhas::Int(c.FcurFuncionario, kFuncFormaCalculo);
  return (forma == 2 || forma == 3) && c.FUtilCalcProf && ModoHoraAula() == 1;
}

// Mode 2 leaves the totals to the base class. Otherwise a base event counts only as type 16 and
// only for a listed structure, so every other type is passed over without touching a total.
void TmoxOProced016::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) {
  if (ModoHoraAula() == 2) {
    TmoxOProcedBase::CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, ASinal);
    return;
  }
  if (!(EstruturaHoraAula(GetEstruturaEvento()) && ACodigoTipo == kTipoValorHoraEvento)) return;
  TCalculoContainer& c = *Container;
  TDadosEvento* b = nullptr;
  double valorBase = 0, refBase = 0;
  // A base event with no record leaves both figures at 0 and so adds nothing to the sums.
  if (c.EncontrarEvento(ACodigoEventoUtil, b, false)) {
    valorBase = b->Valor;
    refBase = b->Referencia;
  }
  const double v = ValorCalculoEvento(ACodigoEventoUtil);
  // The class price divides the value and the hours back to one class.
  const double parteValor = pl::Dividir(valorBase, v);
  // With a value of 300, 600 minutes and a calculation value of 30, the event adds 10 to the value
  // sum and 20 minutes to the reference sum.
  const double parteRef = pl::Dividir(refBase, v);
  // The sums are kept per event and class type, so several base events add up in the same record.
  TSomaTipo* z = c.EncontrarTipo(ACodigoEventoRef, GetCodigoProfTipoAula(), kTipoValorHoraEvento);
  z->Total += parteValor;
  z->TotalRefer += parteRef;
  if (!c.FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  if (parteValor != 0) {
    const int grupo = c.CodigoTipoIDMemCalc(kTipoValorHoraEvento);
    // The returned id is the parent of the formula and calculation lines below, which is why this
    // line is added first.
    const int linha = m.AddMemCalc(ACodigoEventoUtil,
                                   std::to_string(ACodigoEventoUtil) + " - " + DescricaoEvento(ACodigoEventoUtil) +
                                       " (16: " + c.CodigoTipoNome(kTipoValorHoraEvento) + ")",
                                   parteValor, 1, grupo, pl::tnMCTpValor, 1);
    m.AddMemCalc(ACodigoEventoUtil, "Fórmula: (Valor Evento / Valor Cálculo)", 0, 1, linha, pl::tnMCTpValor, 1);
    m.AddMemCalc(ACodigoEventoUtil, "Cálculo: (" + pl::FloatToStr(valorBase) + " / " + pl::FloatToStr(v) + ")",
                 parteValor, 1, linha, pl::tnMCTpValor, 1);
    m.AtualizarValor(grupo, parteValor, true);
    m.ValidarRegistroID(grupo);
  }
  // The reference line is kept apart from the value group, and its id stays in FIDBsTotalRefer
  // until ExecutarInterno decides whether to validate it.
  if (parteRef != 0) MCTotalReferencia(FIDBsTotalRefer, ACodigoEventoRef, ACodigoEventoUtil, parteRef);
}

// Adds the hours that the base events hold for the current class type, and lists each one in the
// calculation memory, even those with 0.
double TmoxOProced016::PegarReferenciaEventosHorasAula(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  double soma = 0;
  auto& base = c.FcurEventoBase;
  if (!pack_busca::LocalizarColunas(base, {0}, {pl::Variant(ACodigoEvento)})) return 0;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  // The search stops on the first row of the event and the walk ends when the code in column 0
  // changes, so the rows of one event must lie together in the cursor.
  for (; !base->Eof() && base->Fields(0)->AsInteger() == ACodigoEvento; base->Next()) {
    const int util = base->Fields(2)->AsInteger();
    // A base event without a record of this class type counts as 0.
    TEventoTipoAula* e = nullptr;
    const double ref = c.EncontrarEventoTipoAula(util, GetCodigoProfTipoAula(), e, false) ? e->Referencia : 0;
    soma += ref;
    if (c.FUtilMemCalc)
      m.AddMemCalc(util, std::to_string(util) + " - " + DescricaoEvento(util), ref, 1, m.IdReferencia,
                   pl::tnMCTpValor, 1);
  }
  return soma;
}

bool TmoxOProced016::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const int modo = ModoHoraAula();
  auto f = [](double x) { return pl::FloatToStr(x); };
  if (modo == 2) {
    double semanal = 0, dsr = 0;
    std::string textoSemanal, textoDSR;
    IndicesTipoAula(semanal, dsr, textoSemanal, textoDSR);
    // Ready amounts come in as they are; hour values are multiplied by the summed references
    // before joining them.
    const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                        GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) *
                            GetTotalTipoBase(ACodigoEvento, 0, tbReferencias);
    SetResultadoBase(base);
    // With a base of 600, a weekly index of 6 and a DSR index of 1, the rest is worth 600 / 6 * 1
    // = 100. The hours below follow the same proportion.
    SetResultadoValor(base / semanal * dsr);
    const double horasAula = PegarReferenciaEventosHorasAula(ACodigoEvento);
    SetResultadoReferencia(horasAula / semanal * dsr);
    if (c.FUtilMemCalc) {
      SetFormulaBase("(Vlr Evento Base)");
      SetCalculoBase("(" + f(base) + ")");
      SetFormulaRefer("(Referência Horas Aulas / Índice Semanal * Índice DSR)");
      SetCalculoRefer("(" + pl::FormatarTipoData(FTipoData, horasAula) + " / " + textoSemanal + " * " + textoDSR +
                      ")");
      SetFormulaValor("(Bs Calc / Índice Semanal * Índice DSR)");
      SetCalculoValor("(" + f(base) + " / " + textoSemanal + " * " + textoDSR + ")");
    }
  } else if (modo == 1) {
    const double valorCalculo = container_linhas::Num(c.FcurEvento, kEvValorCalculo);
    const std::string textoValorCalculo = container_linhas::Texto(c.FcurEvento, kEvValorCalculo);
    const double valoresHora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
    // The reference total that CalcularTipo built for this event and class type.
    const double refTotal = c.EncontrarTipo(ACodigoEvento, GetCodigoProfTipoAula(), kTipoValorHoraEvento)->TotalRefer;
    SetResultadoBase(valoresHora);
    SetResultadoReferencia(refTotal * valorCalculo);
    SetResultadoValor(valoresHora * valorCalculo);
    // The base shown is the price of one hour, worked back from value and minutes, so both must be
    // set before it. Unit sums of 10 and 20 minutes with a calculation value of 2 give a value of
    // 20, a reference of 40 and a base of 20 / 40 * 60 = 30.
    SetResultadoBase(pl::Dividir(GetResultadoValor(), GetResultadoReferencia()) * 60);
    if (c.FUtilMemCalc) {
      SetFormulaBase("(Valor / Referência * 60)");
      SetCalculoBase("(" + f(GetResultadoValor()) + " / " + f(GetResultadoReferencia()) + " * 60)");
      SetFormulaRefer("(Bs Calc Total Referência * Valor Cálculo)");
      SetCalculoRefer("(" + f(refTotal) + " * " + textoValorCalculo + ")");
      SetFormulaValor("(Bs Calc Vlrs Hora * Valor Cálculo)");
      SetCalculoValor("(" + f(valoresHora) + " * " + textoValorCalculo + ")");
      // The reference line is validated only when the rest has a positive value and a line was
      // opened.
      if (GetResultadoValor() > 0 && FIDBsTotalRefer != 0) pl::MemCalc()->ValidarRegistroID(FIDBsTotalRefer);
    }
    // Cleared even when the memory is off, so that the next event does not validate this event's
    // line.
    FIDBsTotalRefer = 0;
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced016);
