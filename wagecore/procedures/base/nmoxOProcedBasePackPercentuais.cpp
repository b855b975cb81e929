// Additional percentages of an event (unhealthy work, hazard, assiduity,
// night work, cash break, in-kind, transfer, special), the cash-break
// sources and the additional on termination structures.
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackPassos.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// A cursor counts only when it exists, is open and has rows; a null pointer gives false instead of
// being dereferenced.
bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

// Columns of the additional-percentage cursor.
enum ColunaAdicional : int {
  adDataInicial = 2,
  adInsalub = 3,
  adPericul = 4,
  adInNatura = 6,
  adTransf = 7,
  adEspec = 8
};
// Columns of the union cursor.
enum ColunaSindicato : int {
  siRegraHora = 4,
  siNoturno = 22,
  siTipoAssiduidade = 23,
  siToleranciaAssiduidade = 24,
  siPercAssiduidade = 25,
  siPercAdicional10 = 95
};

// A cash-break source: cursor and the columns of kind, percentage, minimum
// and maximum.
struct TFonteQuebraCaixa {
  // Points at the container's own smart pointer and owns nothing, so a source must not outlive the
  // container it was taken from.
  const std::unique_ptr<pl::TnClientDataSet>* Cursor;
  int Tipo, Percentual, Minimo, Maximo;
};

// Picks the source by precedence: the employee's exception, then the company's rows, then the
// union, which is the fallback even when it has no rows. Column numbers differ between cursors,
// and in the first and last returns the minimum comes before or after the percentage, so cursor
// and columns must be chosen together.
TFonteQuebraCaixa FonteQuebraCaixa(TCalculoContainer& c) {
  if (Tem(c.FcurFuncExcecaoQuebraCaixa)) return {&c.FcurFuncExcecaoQuebraCaixa, 4, 6, 5, 7};
  if (!Tem(c.curQuebraCaixaEmpresa)) return {&c.curSindicato, 26, 27, 63, 64};
  return {&c.curQuebraCaixaEmpresa, 3, 5, 4, 6};
}

}  // namespace

// Absences and suspensions are added and compared with the union's tolerance; a missing counter
// adds 0. The limit is inclusive: with tolerance 60, a total of 60 still earns the award and 61
// gives 0.
double pack_passos::PegaPercAssiduidade(TmoxOProcedBasePack& p) {
  TCalculoContainer& c = *p.FContainer;
  double perc = Num(c.curSindicato, siPercAssiduidade);
  const int tipo = Int(c.curSindicato, siTipoAssiduidade);
  // Kinds 3 and 5 are scaled so that, after the division by 100 below, the result is the stored
  // figure over 30: 3 becomes 10 and then 0.1.
  if (tipo == 3 || tipo == 5) perc = perc * 100 / 30;
  const std::int64_t minutos = (c.FHorasFaltas ? c.FHorasFaltas->GetTotalHoras() : 0) +
                               (c.FHorasSuspensao ? c.FHorasSuspensao->GetTotalHoras() : 0);
  return minutos <= Int(c.curSindicato, siToleranciaAssiduidade) ? perc / 100 : 0;
}

// Kind 1 divides by 100 and kind 2 by 30, so 10 under kind 1 and 3 under kind 2 both give 0.1. Any
// other kind gives 0, which PegaPercAdicional then treats as no additional.
double pack_passos::PegaPercQuebraCaixa(TmoxOProcedBasePack& p) {
  const TFonteQuebraCaixa f = FonteQuebraCaixa(*p.FContainer);
  const double perc = Num(*f.Cursor, f.Percentual);
  switch (Int(*f.Cursor, f.Tipo)) {
    case 1:
      return perc / 100;
    case 2:
      return perc / 30;
    default:
      return 0;
  }
}

// The column value is cast without a range check, so the enum's numbers must stay equal to the
// stored codes. The source is chosen again on each call, as in the two limit methods below, which
// keeps kind and limits from the same cursor while the data is unchanged.
TnQuebraCaixa TmoxOProcedBasePack::_PegarTipoQuebraCaixa() {
  const TFonteQuebraCaixa f = FonteQuebraCaixa(*FContainer);
  return static_cast<TnQuebraCaixa>(Int(*f.Cursor, f.Tipo));
}

double TmoxOProcedBasePack::_PegarTetoMaximoQuebraCaixa() {
  const TFonteQuebraCaixa f = FonteQuebraCaixa(*FContainer);
  return Num(*f.Cursor, f.Maximo);
}

double TmoxOProcedBasePack::_PegarTetoMinimoQuebraCaixa() {
  const TFonteQuebraCaixa f = FonteQuebraCaixa(*FContainer);
  return Num(*f.Cursor, f.Minimo);
}

// Besides returning the fraction, it sets FTemPercentualAdd on every call. The returned 1 is a
// neutral factor for callers that multiply, so the flag is what tells "no additional" from a real
// 100 percent.
double pack_passos::PegaPercAdicional(TmoxOProcedBasePack& p) {
  TCalculoContainer& c = *p.FContainer;
  // The employee's last additional row from the admission up to the
  // termination date.
  const pl::TDateTime de = Data(c.FcurFuncionario, 4);
  // Zero stands for no termination date and leaves the range open at the end.
  const pl::TDateTime ate = Tem(c.curRescisao) ? Data(c.curRescisao, 8) : 0;
  double insalub = 0, pericul = 0, inNatura = 0, transf = 0, espec = 0;
  container_linhas::PercorrerFuncionario(c, c.FcurFuncAdicional, [&](pl::TnClientDataSet& ds) {
    const pl::TDateTime d = ds.Fields(adDataInicial)->AsDateTime();
    // Both ends are inclusive. Each accepted row overwrites all five percentages, so the last one
    // visited wins even where its columns are 0; the outcome depends on the order of the rows, as
    // their dates are not compared with each other.
    if (d < de || (ate != 0 && d > ate)) return;
    insalub = ds.Fields(adInsalub)->AsFloat();
    pericul = ds.Fields(adPericul)->AsFloat();
    inNatura = ds.Fields(adInNatura)->AsFloat();
    transf = ds.Fields(adTransf)->AsFloat();
    espec = ds.Fields(adEspec)->AsFloat();
  });
  double perc = 0;
  const std::string& e = p.FEstruturaEvento;
  const std::string grupo = e.substr(0, 5);
  if (grupo == "05.17" || grupo == "05.18" || grupo == "05.19" || grupo == "05.20") {
    const std::string sufixo = e.substr(5);
    if (sufixo == ".11.01")
      perc = insalub / 100;
    else if (sufixo == ".11.02")
      perc = pericul / 100;
    else if (sufixo == ".11.03")
      perc = PegaPercAssiduidade(p);
    else if (sufixo == ".11.04")
      perc = Num(c.curSindicato, siNoturno) / 100;
    else if (sufixo == ".11.05")
      perc = PegaPercQuebraCaixa(p);
    else if (sufixo == ".11.07")
      perc = inNatura / 100;
    else if (sufixo == ".11.08")
      perc = transf / 100;
    else if (sufixo == ".11.09")
      perc = espec / 100;
    else if (sufixo == ".11.10")
      perc = Num(c.curSindicato, siPercAdicional10) / 100;
  }
  // Zero and negative percentages both count as none.
  if (perc > 0) {
    p.FTemPercentualAdd = 1;
    return perc;
  }
  p.FTemPercentualAdd = 0;
  return 1;
}

double pack_passos::PegaPercentual(TmoxOProcedBasePack& p) {
  const double perc = PegaPercAdicional(p);
  // The flag has to be read after the call above, which sets it. A fraction of 1 with the flag on
  // is 100 percent; the same 1 with the flag off gives 0.
  return p.FTemPercentualAdd == 1 ? perc * 100 : 0;
}

void pack_passos::CalcularAPP(TmoxOProcedBasePack& p, int ACodigoEvento) {
  TCalculoContainer& c = *p.FContainer;
  // For other calculation types, and for structures that fail the next test, the pack's results
  // are left untouched.
  if (c.FCodigoTipoCalc != 60 && c.FCodigoTipoCalc != 61) return;
  const std::string& e = p.FEstruturaEvento;
  if (!(e.starts_with("05.17") || (e.starts_with("05.18") && Texto(c.curRescisao, 35) == "1") ||
        (e.starts_with("05.19") && Texto(c.curRescisao, 36) == "1")))
    return;
  const TInformAvos avos = p.FPegarAvosCalculado();
  const double referencia = PegaPercentual(p);
  double base = p.FGetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const bool baseDeValores = base > 0;
  // Reference totals are used only when the value total is not positive; baseDeValores remembers
  // which one was taken, since both the formula and the base's type depend on it.
  if (!baseDeValores) base = p.FGetTotalTipoBase(ACodigoEvento, 0, tbReferencias);
  double valor = 0;
  if (e == "05.18.11.01") {
    base = p.FGetTotalTipoBase(ACodigoEvento, 0, tbAvos);
    // The base is now the avos total. With base 1200, FDividir13 12, 3 avos and 30 percent: 1200 /
    // 12 * 3 / 100 * 30 = 90. A zero divisor gives 0 instead of dividing.
    valor = p.FDividir13 != 0 ? base / p.FDividir13 * avos.Avos13APP / 100 * referencia : 0;
  } else if (e.starts_with("05.18") || (baseDeValores && (e == "05.17.11.02" || e == "05.19.11.02" ||
                                                          e == "05.17.11.04" || e == "05.19.11.04"))) {
    // A plain percentage of the base: 2000 at 30 percent gives 600.
    valor = base * referencia / 100;
  } else {
    // The base is divided by 60 and multiplied by the hourly value total: 600 / 60 * 10 at 30
    // percent gives 30.
    valor = base / 60 * p.FGetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) * referencia / 100;
  }
  // A base taken from the reference totals is a number of hours.
  if (!baseDeValores && e != "05.18.11.01") p.FTpVlrBase = pl::tnMCTpHora;
  p.FResultadoBase = base;
  p.FResultadoReferencia = referencia;
  p.SetResultadoValorPack(valor);
  // These texts are what ValidarMemCalcEvento later prints after "Fórmula: " and "Cálculo: ", so
  // they are built only when the memory is in use.
  if (c.FUtilMemCalc) {
    p.FFormulaBase = "(Base do Evento " + std::to_string(ACodigoEvento) + ")";
    p.FCalculoBase = "(" + pl::FloatToStr(base) + ")";
    p.FFormulaRefer = "(Percentual Aplicado)";
    p.FCalculoRefer = "(" + pl::FloatToStr(referencia) + ")";
    p.FFormulaValor = "( Bs Calc Vlrs  * (Percentual Aplicado / 100)";
    p.FCalculoValor = "((" + pl::FloatToStr(base) + " * " + pl::FloatToStr(referencia / 100) + ")";
  }
}

// For a teacher event, column 31 of the company settings decides alone. Otherwise the salary, the
// company and the union must all hold the expected code; a single mismatch gives false.
bool TmoxOProcedBasePack::_CalculoEhPorHora() {
  TCalculoContainer& c = *FContainer;
  if (EhCalculoEventoProf()) return Int(c.FcurCfgEmpresaMox, 31) == 1;
  return Int(c.FcurFuncSalario, 2) == 5 && Int(c.FcurCfgEmpresaMox, 5) == 1 &&
         Int(c.curSindicato, siRegraHora) == 1;
}
