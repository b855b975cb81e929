// Procedure 081: vacation advances, earlier vacation receipts, intermittent
// convocations, collective-agreement complements and the collection window
// of the tax.
#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/nmoxOProced081.h"
#include "wagecore/procedures/nmoxOProced081Apoio.h"

using namespace proced081;

namespace {
// Vacation advances.
enum : int { afValorAdto = 3, afValorIRRF = 4 };
// Third part of the search key in CarregarAdtoFerias; advance rows holding another value in that
// column are not read.
constexpr int kParcelaNoMes = 2;
// Vacation-receipt events.
enum : int {
  feDataInicialFerias = 4,
  feSeqReciboFerias = 5,
  feDataPgto = 8,
  feBaseEvento = 9,
  feValorEvento = 11,
  fePercentualReciboFerias = 22,
};
// Calculated events of other periods.
enum : int { ceCompet = 2, ceValorEvento = 6, ceCodigoTipoCalc = 7, ceDataPgto = 8 };
// Company payroll configuration: how the tax collection is generated.
constexpr int kCfgFormaGeracaoDarf = 21;
}  // namespace

// Adds to the two fields instead of assigning them, so calling it twice without ZerarAcumulados in
// between doubles the advance.
void TmoxOProced081::CarregarAdtoFerias() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurAdtoFerias;
  Percorrer(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(kParcelaNoMes)},
            {0, 1, 2}, [&] {
              FValorAdtoFerias += Num(ds, afValorIRRF);
              FBaseAdtoFerias += Num(ds, afValorAdto);
              return true;
            });
  if (!c.FUtilMemCalc || (FValorAdtoFerias == 0 && FBaseAdtoFerias == 0)) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  // The heading line carries no amount; its id becomes the parent of the two lines below, which
  // hold the figures.
  const int id = m.AddMemCalc(0, "Adiantamento Férias", 0, 0, m.IdValor, 1, 1, 1);
  m.AddMemCalc(0, "Base Cálculo", FBaseAdtoFerias, 3, id, 1, 1, 1);
  m.AddMemCalc(0, "Valor", FValorAdtoFerias, 3, id, 1, 1, 1);
}

// Adds up the event's base and the INSS value of the receipt just before the current one. With a
// base of 2000 and an INSS value of 180 on that receipt, FBaseSeqAntFerias ends at 2180.
void TmoxOProced081::BuscarBaseIRRFSeqAntCalcFerias() {
  TCalculoContainer& c = *Container;
  FBaseSeqAntFerias = 0;
  auto& ds = c.FcurFeriasEvento;
  auto somar = [&](const std::string& estrut, int coluna) {
    Percorrer(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(estrut)},
              {0, 1, 2}, [&] {
                // The start date is reduced to the first of its month but FCompet only loses its
                // time, so FCompet must itself be the first day of a month to match. Rows with a
                // positive percentage or no payment date are left out. For receipt 3 only rows of
                // receipt 2 pass; a missing percentage reads as 0 and passes too.
                if (Mes(Data(ds, feDataInicialFerias)) == Dia(c.FCompet) &&
                    Num(ds, fePercentualReciboFerias) <= 0 && Data(ds, feDataPgto) > 0 &&
                    Int(ds, feSeqReciboFerias) + 1 == c.FSeqReciboFerias)
                  FBaseSeqAntFerias += Num(ds, coluna);
                return true;
              });
  };
  somar(GetEstruturaEvento(), feBaseEvento);
  // The INSS of the previous receipt.
  somar("98.02.03", feValorEvento);
}

namespace {
// Rows of the employee's intermittent receipts of the event's structure paid
// in the month of the payment date.
template <class F>
void PercorrerIntermitente(TCalculoContainer& c, const std::string& estrut, F&& f) {
  auto& ds = c.FcurIntermitenteEvento;
  PercorrerPorNome(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(estrut)},
                   {"CodigoEmpresa", "CodigoFuncContr", "CodigoEstrut"}, [&] {
                     // A row paid in another month is skipped without ending the walk, since later
                     // rows of the same key may still match.
                     if (MesmoMes(Data(ds, "DataPgto"), c.FDataPgto)) f();
                     return true;
                   });
}
}  // namespace

double TmoxOProced081::PegarBaseIntermitente() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurIntermitenteEvento;
  double r = 0;
  PercorrerIntermitente(c, GetEstruturaEvento(), [&] {
    // Assigned, not added: the last matching row decides the result. Two convocations with bases
    // 1000 and 1500 give 1500, though both get a memory line.
    r = Num(ds, "BaseEvento");
    if (r > 0 && c.FUtilMemCalc) {
      pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
      m.AddMemCalc(0,
                   Texto(ds, "CodigoEvento") + " IRRF, Cálculo Intermitente convocação = " +
                       Texto(ds, "CodigoConvocacao") + " Pgto: " + pl::DateToStr(Dia(Data(ds, "DataPgto"))),
                   r, 1, m.IdValor, GetTpVlrBase(), 1, 1);
    }
  });
  return r;
}

double TmoxOProced081::PegarValorIntermitente() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurIntermitenteEvento;
  double r = 0;
  PercorrerIntermitente(c, GetEstruturaEvento(), [&] {
    const double v = Num(ds, "ValorEvento");
    // Unlike the base, the tax values are summed: 50 and 80 give 130. A row with a zero base still
    // counts here but leaves no memory line.
    r += v;
    if (Num(ds, "BaseEvento") > 0 && c.FUtilMemCalc) {
      pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
      m.AddMemCalc(0,
                   Texto(ds, "CodigoEvento") + " IRRF, Cálculo Intermitente convocação = " +
                       Texto(ds, "CodigoConvocacao") + " Pgto: " + pl::DateToStr(Dia(Data(ds, "DataPgto"))),
                   v, 1, m.IdValor, GetTpVlrBase(), 1, 1);
    }
  });
  return r;
}

namespace {
// The rows of the event's structure in the year's intermittent receipts:
// the last base or the sum of the values. The cursor is ordered by company,
// contract and structure, so the employee's rows of the structure follow
// each other and no range is needed.
double Acumulado(TCalculoContainer& c, const std::string& estrut, bool soma) {
  auto& ds = c.FcurIntermitenteEventoAcum;
  if (!Aberto(ds)) return 0;
  double r = 0;
  // No payment date is tested, so all the rows the cursor holds for this key take part, unlike the
  // month-bound walk above.
  PercorrerPorNome(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(estrut)},
                   {"CodigoEmpresa", "CodigoFuncContr", "CodigoEstrut"}, [&] {
                     if (soma)
                       r += Num(ds, "ValorEvento");
                     else
                       r = Num(ds, "BaseEvento");
                     return true;
                   });
  return r;
}
}  // namespace

double TmoxOProced081::PegarBaseIntermitenteAcum() {
  return Acumulado(*Container, GetEstruturaEvento(), false);
}
double TmoxOProced081::PegarValorIntermitenteAcum() {
  return Acumulado(*Container, GetEstruturaEvento(), true);
}

// Sums what was already calculated under FEstrutOutro for the same competence and paid in the same
// month. It answers 0 unless this is a complementary payroll tied to a union agreement.
double TmoxOProced081::PegarBaseIRRFDataPgtoDentroCompet() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfFolhaCompl || c.FCodigoSindDissidioEmp == 0) return 0;
  auto& ds = c.FcurCalculoEvento;
  double r = 0;
  Percorrer(ds, {pl::Variant(FEstrutOutro)}, {0}, [&] {
    // Both months must agree: a row of the same competence paid a month later is left out, and so
    // is a row of calculation type 8.
    if (MesmoMes(Data(ds, ceDataPgto), c.FDataPgto) && MesmoMes(Data(ds, ceCompet), c.FCompet) &&
        Int(ds, ceCodigoTipoCalc) != 8)
      r += Num(ds, ceValorEvento);
    return true;
  });
  return r;
}

double TmoxOProced081::BuscarValorINSSDescontadoNaComplDissidio() {
  TCalculoContainer& c = *Container;
  if ((c.FCodigoTipoCalc != 5 && c.FCodigoTipoCalc != 7) || GetEstruturaEvento().rfind("98.03.01", 0) != 0)
    return 0;
  TDadosEvento* e = nullptr;
  c.EncontrarEvento(13965, e, true);
  const double base = e->Base;
  // The memory line shows the absolute amount and appears only when the base rounds to something
  // other than zero at two decimals. The returned base keeps its sign and is not rounded.
  if (c.FUtilMemCalc && pl::RoundValor(base, 2) != 0) {
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    m.AddMemCalc(0, "INSS Pago Em Complementares Anteriores Per. Calc.", std::fabs(base), 2, m.IdBase,
                 GetTpVlrBase(), 1, 1);
  }
  return base;
}

// ---- Collection window of the tax ---------------------------------------------

namespace {
// The window by the date alone; false for the weekly window.
bool JanelaPorData(pl::TDateTime d, pl::TDateTime& l, pl::TDateTime& u) {
  // December of 2006 and 2007 starts on the 1st, 11th or 21st according to the payment day, and
  // runs to the 31st. A payment on 15 December 2007 gives 11 to 31 December.
  const int ano = pl::YearOf(d);
  if ((ano == 2007 || ano == 2006) && pl::MonthOf(d) == 12) {
    const int dia = pl::DayOf(d);
    l = pl::EncodeDate(ano, 12, dia <= 10 ? 1 : dia <= 20 ? 11 : 21);
    u = pl::EncodeDate(ano, 12, 31);
    return true;
  }
  // From 31 December 2005 onwards the window is the whole calendar month. For earlier dates l and
  // u stay untouched and the caller works out the weekly window.
  if (d < pl::EncodeDate(2005, 12, 31)) return false;
  l = pl::StartOfTheMonth(d);
  u = pl::DateOf(pl::EndOfTheMonth(d));
  return true;
}
}  // namespace

void TmoxOProced081::PegarDataIRRF(pl::TDateTime ADataPgto, pl::TDateTime& ADataInicial,
                                   pl::TDateTime& ADataFinal) {
  const pl::TDateTime d = Dia(ADataPgto);
  const int forma = Int(Container->FcurCfgEmpresaMox, kCfgFormaGeracaoDarf);
  if ((forma == 1 || forma == 6) && JanelaPorData(d, ADataInicial, ADataFinal)) return;
  // The two bounds lie eight days apart and enclose seven days when neither is counted. If
  // DayOfWeek gives 4, the window opens four days before the payment and closes four days after
  // it.
  ADataInicial = d - pl::DayOfWeek(d);
  ADataFinal = ADataInicial + 8;
}

bool TmoxOProced081::DentroJanelaIRRF(pl::TDateTime ADataPgto, pl::TDateTime AData) {
  pl::TDateTime l = 0, u = 0;
  PegarDataIRRF(ADataPgto, l, u);
  const pl::TDateTime x = Dia(AData);
  const int forma = Int(Container->FcurCfgEmpresaMox, kCfgFormaGeracaoDarf);
  pl::TDateTime l2 = 0, u2 = 0;
  // PegarDataIRRF does not tell which kind of window it chose, so its condition is repeated here
  // and l2 and u2 are discarded. The two conditions must change together, or the bounds would be
  // compared with the wrong strictness.
  const bool semanal = !((forma == 1 || forma == 6) && JanelaPorData(Dia(ADataPgto), l2, u2));
  return semanal ? (l < x && x < u) : (l <= x && x <= u);
}
