// Procedure 081: bases and tax already paid to the employee in the month of
// the payment date by terminations, profit sharing, vacation receipts and
// salary advances. The base is raised to the greatest base already taxed,
// the tax already withheld is added to the value, and a tax of at least the
// minimum withheld in the collection window is noted.
#include "platform/brand/MemoriaCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/OrdemOutrosContratos.h"
#include "wagecore/procedures/nmoxOProced081.h"
#include "wagecore/procedures/nmoxOProced081Apoio.h"

using namespace proced081;

namespace {
// Calculated events of other periods.
enum : int {
  // These are field positions, not names: Int, Num and Data read the row by index, so the values
  // must follow the column order of FcurCalculoEvento.
  ceCodigoPerCalculo = 3,
  ceBaseEvento = 4,
  ceValorEvento = 6,
  ceCodigoTipoCalc = 7,
  ceDataPgto = 8,
  ceDataInicialFolha = 9,
  ceSeqCalculo = 14,
};
// Vacation-receipt events.
enum : int { feDataInicialFerias = 4, feDataPgto = 8, feBaseEvento = 9, feValorEvento = 11 };
// Termination events and the terminations of the run.
enum : int { reBaseEvento = 6, reValorEvento = 8, reDataPgtoResc = 10 };
// Sequence of the termination within the contract. It is compared with FRescisaoComplementar to
// leave out the one being calculated, and it becomes the third key of curRescisaoEvento.
constexpr int kRcComplementar = 2;
// Calculated events of other contracts.
enum : int { coValorEvento = 5, coDataPgto = 7 };
// Other periods of the competence paid before this one.
constexpr int kPccCodigoPerCalculo = 1;
// Salary advances.
enum : int { vaTipo = 2, vaFlag = 8, vaBase = 9, vaImposto = 10, vaData = 13 };
constexpr int kFuOrdemCalculo = 0;

// Replaces the previous line of a walk by a new one.
void Trocar(int& id, int novo) {
  // An id of 0 means the walk has written no line yet. The caller has already created the new line
  // when the old one is deleted, so the memory ends up showing the last line of the walk.
  if (id > 0) pl::MemCalc()->ExcluirMemCalculo(id);
  id = novo;
}
}  // namespace

namespace {
// Walks the other terminations of the employee (sequences other than the one
// being calculated) and the event row of each.
template <class F>
void PercorrerOutrasRescisoes(TCalculoContainer& c, const std::vector<pl::Variant>& resto, F&& f) {
  // f receives the sequence but reads its amounts from curRescisaoEvento, which Localizar has just
  // positioned. It must use the row before anything moves that cursor. Sequences without a
  // matching event row are passed over.
  auto& calcs = c.curRescisaoCalcs;
  auto& ev = c.curRescisaoEvento;
  PercorrerTodos(calcs, [&] {
    const int seq = Int(calcs, kRcComplementar);
    if (Int(calcs, 0) != c.FCodigoEmpresa || Int(calcs, 1) != c.FCodigoFuncContr ||
        seq == c.FRescisaoComplementar)
      return true;
    if (!Aberto(ev) || ev->IsEmpty()) return true;
    // The key is company, contract and sequence followed by the caller's fields: structure and
    // event code for the negative bases, structure alone for profit sharing.
    std::vector<pl::Variant> chave{pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                   pl::Variant(seq)};
    chave.insert(chave.end(), resto.begin(), resto.end());
    if (container_busca::Localizar(*ev, chave)) f(seq);
    return true;
  });
}
}  // namespace

// Called for a complementary termination before any other accumulation. It relies on FEstrutOutro,
// so SetaEstruturaOutro must have run for the current event.
void TmoxOProced081::SomarBasesNegativasRescisao() {
  TCalculoContainer& c = *Container;
  auto& ev = c.curRescisaoEvento;
  int id = 0;
  PercorrerOutrasRescisoes(c, {pl::Variant(FEstrutOutro), pl::Variant(5031)}, [&](int seq) {
    // Terminations paid in the month of this payment date are left out here; those of other months
    // contribute their recorded base.
    if (MesmoMes(Data(ev, reDataPgtoResc), c.FDataPgto)) return;
    const double b = Num(ev, reBaseEvento);
    SetResultadoBase(GetResultadoBase() + b);
    if (b > 0 && c.FUtilMemCalc)
      Trocar(id, MemLinha("Base Negativa Rescisão Seq: " + std::to_string(seq) +
                              " Pgto: " + Texto(ev, reDataPgtoResc),
                          b, 1));
  });
}

// The result fields serve as accumulators until the table is applied: the base collects income
// already taxed, and the value collects tax already withheld, which CalcularPelaTabela reads as p0
// and subtracts. Anything added to the value here therefore lowers the tax of this event.
void TmoxOProced081::SomarPLRDoAno() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurCalculoEvento;
  int id = 0;
  Percorrer(ds, {pl::Variant(GetEstruturaEvento())}, {0}, [&] {
    if (Int(ds, ceCodigoTipoCalc) == 6) return true;
    const pl::TDateTime pgto = Data(ds, ceDataPgto);
    // The window is the calendar year, not the month, and the day test is strict: a payment made
    // on the same day as this one does not count.
    if (Dia(pgto) < Dia(c.FDataPgto) && pl::YearOf(pgto) == pl::YearOf(c.FDataPgto)) {
      const double b = Num(ds, ceBaseEvento);
      // The tax is added together with a raise of the base. Rows of 1000 with tax 50 and then 3000
      // with tax 200 leave a base of 3000 and a value of 250; a following row of 2000 changes
      // neither.
      if (b > GetResultadoBase()) {
        if (c.FUtilMemCalc) Trocar(id, MCPerCalcBsIRRFPLR(b));
        SetResultadoBase(b);
        SetResultadoValor(GetResultadoValor() + Num(ds, ceValorEvento));
      }
    }
    return true;
  });
  // ComporBase adds FBaseOutro to the profit-sharing base, so it restarts from zero before the
  // other contracts are searched. The same idOutro goes through both calls, starting at -1.
  FBaseOutro = 0;
  int idOutro = -1;
  BuscarBaseOutrosContrato(idOutro);
  BuscarBaseMultiploVinculo(idOutro);
}

// Runs after SomarPLRDoAno and adds to the value that method left, so the order keeps both sources
// of withheld tax.
void TmoxOProced081::SomarPLRRescisoes() {
  TCalculoContainer& c = *Container;
  auto& ev = c.curRescisaoEvento;
  int id = 0;
  PercorrerOutrasRescisoes(c, {pl::Variant(GetEstruturaEvento())}, [&](int seq) {
    const double b = Num(ev, reBaseEvento);
    // The payment year decides, as in SomarPLRDoAno; a termination without a positive base brings
    // in no tax either.
    if (pl::YearOf(Data(ev, reDataPgtoResc)) != pl::YearOf(c.FDataPgto) || b <= 0) return;
    SetResultadoValor(GetResultadoValor() + Num(ev, reValorEvento));
    if (c.FUtilMemCalc)
      Trocar(id, MemLinha("Base Rescisão Seq: " + std::to_string(seq) + " Pgto: " + Texto(ev, reDataPgtoResc),
                          b, 1));
  });
}

namespace {
bool AnteriorNoMes(const TCalculoContainer& c, pl::TDateTime pgto, pl::TDateTime inicio) {
  // Payment on the same day is accepted, but the start must be strictly earlier. For a period
  // starting on the 21st and paid on the 19th, a receipt started on the 6th and paid on the 4th
  // counts; one that also starts on the 21st does not.
  return Dia(pgto) <= Dia(c.FDataPgto) && Dia(inicio) < Dia(c.FDataInicial) && MesmoMes(pgto, c.FDataPgto);
}
}  // namespace

// T.M must already hold the minimum, since the receipts are measured against it. ExecutarInterno
// sets it from the table band before calling.
void TmoxOProced081::SomarRecibosFeriasDoMes(TTrabalhoIRRF& T) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurFeriasEvento;
  const std::string estrut = GetEstruturaEvento();
  auto percorrer = [&](const std::string& e, auto&& f) {
    Percorrer(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(e)}, {0, 1, 2},
              [&] {
                if (AnteriorNoMes(c, Data(ds, feDataPgto), Data(ds, feDataInicialFerias))) f();
                return true;
              });
  };
  // For this structure the recorded amounts are summed, so receipts of 1000 and 500 raise the base
  // by 1500. The other structures below take the greatest base instead.
  if (estrut.rfind("98.03.02", 0) == 0) {
    // The IRRF bases recorded by the earlier receipts, then their tax.
    percorrer(FEstrutOutro, [&] { SetResultadoBase(GetResultadoBase() + Num(ds, feValorEvento)); });
    percorrer(estrut, [&] { SetResultadoValor(GetResultadoValor() + Num(ds, feValorEvento)); });
    return;
  }
  percorrer(estrut, [&] {
    const double b = Num(ds, feBaseEvento);
    // With a base of 2000, receipts of 1500 and 2600 leave 2600, not 6100. Their taxes are both
    // added, whichever base prevails.
    if (b > GetResultadoBase()) {
      SetResultadoBase(b);
      if (c.FUtilMemCalc) MemLinha("Base do Mês Já Calculado " + Texto(ds, feDataPgto), b, 1);
    }
    const double v = Num(ds, feValorEvento);
    SetResultadoValor(GetResultadoValor() + v);
    // T.W turns off the minimum test in ExecutarInterno. With a minimum of 10, an earlier 12
    // inside the window lets a remaining tax of 4 stand; had the earlier tax been 9, the 4 would
    // become zero.
    if (DentroJanelaIRRF(c.FDataPgto, Data(ds, feDataPgto)) && v >= T.M) T.W = true;
  });
}

// Must follow SomarRecibosFeriasDoMes, because instalments are added while receipts may be taken
// by greatest base. A receipt of 2000 and then an instalment of 500 give 2500; in the opposite
// order the comparison would replace the 500 and leave 2000.
void TmoxOProced081::SomarFeriasParceladas(int ACodigoEvento, TTrabalhoIRRF& T) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurFeriasEventoPgtoParc;
  PercorrerPorNome(
      ds,
      {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(GetEstruturaEvento()),
       pl::Variant(ACodigoEvento)},
      {"CodigoEmpresa", "CodigoFuncContr", "CodigoEstrut", "CodigoEvento"}, [&] {
        const pl::TDateTime pgto = Data(ds, "DataPgto");
        if (!MesmoMes(pgto, c.FDataPgto)) return true;
        // When both payments fall on the same day, the start date decides which came first, so an
        // instalment starting on or after this period is left out.
        if (!(Dia(pgto) < Dia(c.FDataPgto) ||
              (Dia(pgto) == Dia(c.FDataPgto) && Dia(Data(ds, "DataInicialFerias")) < Dia(c.FDataInicial))))
          return true;
        const double b = Num(ds, "BaseEvento");
        SetResultadoBase(GetResultadoBase() + b);
        if (c.FUtilMemCalc) MemLinha("Base do Mês Parcelado Já Calculado " + Texto(ds, "DataPgto"), b, 1);
        const double v = Num(ds, "ValorEvento");
        SetResultadoValor(GetResultadoValor() + v);
        if (DentroJanelaIRRF(c.FDataPgto, pgto) && v >= T.M) T.W = true;
        return true;
      });
}

namespace {
// Rows of an earlier calculation of the structure that count for this one:
// paid up to the payment date in its month, begun before this period (or of
// a complementary kind when `tiposCompl`), not this period, type 6 skipped.
template <class F>
void PercorrerAnteriores(TCalculoContainer& c, const std::string& estrut, bool tiposCompl, F&& f) {
  auto& ds = c.FcurCalculoEvento;
  Percorrer(ds, {pl::Variant(estrut)}, {0}, [&] {
    const int tipo = Int(ds, ceCodigoTipoCalc);
    const pl::TDateTime pgto = Data(ds, ceDataPgto);
    // With tiposCompl, the listed kinds pass even when they start on the same day as this period,
    // which the strict date test alone would reject.
    const bool antes = Dia(Data(ds, ceDataInicialFolha)) < Dia(c.FDataInicial) ||
                       (tiposCompl && (tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15));
    if (Dia(pgto) <= Dia(c.FDataPgto) && antes && MesmoMes(pgto, c.FDataPgto) &&
        Int(ds, ceCodigoPerCalculo) != c.FCodigoPerCalc && tipo != 6)
      f();
    return true;
  });
}
}  // namespace

// Raises the base to the earlier calculation's base, adds its tax and notes
// the minimum withheld in the window.
static void SomarAnterior(TmoxOProced081& p, TCalculoContainer& c, TTrabalhoIRRF& T) {
  // Reads the row on which PercorrerAnteriores has left FcurCalculoEvento, so it must be called
  // from inside that walk.
  auto& ds = c.FcurCalculoEvento;
  const double b = Num(ds, ceBaseEvento);
  if (b > p.GetResultadoBase()) {
    p.SetResultadoBase(b);
    if (c.FUtilMemCalc) p.MCPerCalcBsIRRF(b);
  }
  const double v = Num(ds, ceValorEvento);
  // The period in FCodigoPerCalcCompl can still raise the base and set T.W, but its tax is kept
  // out of the value.
  if (Int(ds, ceCodigoPerCalculo) != c.FCodigoPerCalcCompl) p.SetResultadoValor(p.GetResultadoValor() + v);
  if (p.DentroJanelaIRRF(c.FDataPgto, Data(ds, ceDataPgto)) && v >= T.M) T.W = true;
}

// The structure is fixed at 98.03.04 whatever vacation event is being calculated, and
// complementary kinds get no exemption from the start-date test.
void TmoxOProced081::SomarDiferencasFerias(TTrabalhoIRRF& T) {
  TCalculoContainer& c = *Container;
  PercorrerAnteriores(c, "98.03.04", false, [&] { SomarAnterior(*this, c, T); });
}

void TmoxOProced081::SomarFeriasNoMes() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurCalculoEvento;
  // Joins year and month in one number, May 2024 giving 202405, so the same month of another year
  // does not match.
  auto mesAno = [](pl::TDateTime d) { return pl::YearOf(d) * 100 + pl::MonthOf(d); };
  Percorrer(ds, {pl::Variant("03.01.51.02")}, {0}, [&] {
    if (Int(ds, ceCodigoTipoCalc) != 6 && mesAno(Data(ds, ceDataPgto)) == mesAno(c.FDataPgto)) {
      const double v = Num(ds, ceValorEvento);
      SetResultadoBase(GetResultadoBase() + v);
      if (c.FUtilMemCalc) MCPerCalcBsIRRF(v);
    }
    return true;
  });
  Percorrer(ds, {pl::Variant("98.03.04")}, {0}, [&] {
    if (Int(ds, ceCodigoTipoCalc) != 6 && mesAno(Data(ds, ceDataPgto)) == mesAno(c.FDataPgto))
      SetResultadoValor(GetResultadoValor() + Num(ds, ceValorEvento));
    return true;
  });
  auto& oc = c.FcurFuncOutroContr;
  auto& co = c.FcurCalculoEventoOutro;
  const int ordem = Int(c.FcurFuncionario, kFuOrdemCalculo);
  const bool sozinho = ordem_outros_contratos::CalculoSozinho(c.FCodigoTipoCalc);
  PercorrerPorNome(oc, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
                   {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, [&] {
                     // A contract that CalculadoDepois reports as later contributes nothing. The
                     // callback returns false here, where the other walks return true for rows
                     // they pass over.
                     if (ordem_outros_contratos::CalculadoDepois(*oc, ordem, sozinho)) return false;
                     Percorrer(co,
                               {pl::Variant(Int(oc, "CODIGOEMPRESAOUTRO")),
                                pl::Variant(Int(oc, "CODIGOFUNCCONTROUTRO")), pl::Variant("03.01.51.02")},
                               {0, 1, 2}, [&] {
                                 const pl::TDateTime m = Mes(Data(co, coDataPgto));
                                 const double v = Num(co, coValorEvento);
                                 bool somou = true;
                                 // The current payment month is tested first, so when it equals
                                 // the original payment month the amount is counted once, in
                                 // FBaseOutro. With payment in May and an original payment in
                                 // April, a March row goes to neither total and gets no memory
                                 // line.
                                 if (m == Mes(c.FDataPgto))
                                   FBaseOutro += v;
                                 else if (m == Mes(FCompetPgtoOriginal))
                                   FBaseOutroContr += v;
                                 else
                                   somou = false;
                                 if (somou && c.FUtilMemCalc) MCPerCalcOutroContrBs(v);
                                 return true;
                               });
                     return true;
                   });
}

// Looks for vacation tax in three sources. achou records whether the receipts or the 98.03.04 rows
// gave anything, and this decides if the 98.03.02 rows are consulted.
void TmoxOProced081::SomarFeriasRescisao(TTrabalhoIRRF& T) {
  TCalculoContainer& c = *Container;
  if (CalculandoRescisao()) CarregarAdtoFerias();
  bool achou = false;
  auto& fe = c.FcurFeriasEvento;
  Percorrer(fe, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant("98.03.02")},
            {0, 1, 2}, [&] {
              const pl::TDateTime pgto = Data(fe, feDataPgto);
              if (Dia(pgto) > Dia(c.FDataPgto) || Dia(Data(fe, feDataInicialFerias)) >= Dia(c.FDataInicial))
                return true;
              // Set before the month test on purpose of the fallback below: a receipt paid in an
              // earlier month adds no amounts, yet still counts as found.
              achou = true;
              if (!MesmoMes(pgto, c.FDataPgto)) return true;
              const double b = Num(fe, feBaseEvento);
              if (b > GetResultadoBase()) {
                SetResultadoBase(b);
                if (c.FUtilMemCalc) MemLinha("Recibo Pago " + Texto(fe, feDataPgto), b, 1);
              }
              const double v = Num(fe, feValorEvento);
              SetResultadoValor(GetResultadoValor() + v);
              if (DentroJanelaIRRF(c.FDataPgto, pgto) && v >= T.M) T.W = true;
              return true;
            });
  PercorrerAnteriores(c, "98.03.04", true, [&] {
    achou = true;
    SomarAnterior(*this, c, T);
  });
  // Without this condition, the tax of the calculated 98.03.02 rows would be added on top of that
  // of the receipts already counted.
  if (!achou) PercorrerAnteriores(c, "98.03.02", true, [&] { SomarAnterior(*this, c, T); });
}

void TmoxOProced081::SomarAdiantamentos(TTrabalhoIRRF& T) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurCalculoEvento;
  auto& pcc = c.FcurPerCalculoCalcs;
  // Shared filter for the two passes below. It excludes neither this period nor type 6, so each
  // pass makes its own tests, and f reads the row at the cursor.
  auto filtro = [&](auto&& f) {
    Percorrer(ds, {pl::Variant(FEstrutVale)}, {0}, [&] {
      const int tipo = Int(ds, ceCodigoTipoCalc);
      const pl::TDateTime pgto = Data(ds, ceDataPgto);
      const bool antes = Dia(Data(ds, ceDataInicialFolha)) < Dia(c.FDataInicial) || tipo == 5 || tipo == 6 ||
                         tipo == 7 || tipo == 15;
      if (Dia(pgto) <= Dia(c.FDataPgto) && antes && MesmoMes(pgto, c.FDataPgto)) f(tipo);
      return true;
    });
  };
  filtro([&](int tipo) {
    const int per = Int(ds, ceCodigoPerCalculo);
    if (per == c.FCodigoPerCalc) return;
    // Assigned, not summed: the last accepted row remains. Type 6 may set T.A but stops before the
    // base is touched.
    T.A = Num(ds, ceValorEvento);
    if (tipo == 6) return;
    // The advance enters the base when its period is also listed in FcurPerCalculoCalcs; otherwise
    // it affects T.A alone.
    PercorrerTodos(pcc, [&] {
      if (Int(pcc, kPccCodigoPerCalculo) == per) {
        const double v = Num(ds, ceValorEvento);
        SetResultadoBase(GetResultadoBase() + v);
        if (c.FUtilMemCalc) MCPerCalcBsIRRF(v);
      }
      return true;
    });
  });
  // The second pass replaces T.A with the row of highest sequence: sequences 1, 3 and 2 leave the
  // amount of 3. If no row qualifies, T.A keeps what the first pass left.
  int q = 0;
  filtro([&](int tipo) {
    if (tipo == 6 || Int(ds, ceCodigoPerCalculo) == c.FCodigoPerCalcCompl || Int(ds, ceSeqCalculo) <= q)
      return;
    T.A = Num(ds, ceValorEvento);
    q = Int(ds, ceSeqCalculo);
  });
  auto& va = c.FcurVale;
  if (Aberto(va) && !va->IsEmpty() &&
      container_busca::Localizar(
          *va, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(2)}) &&
      Int(va, vaTipo) == 2 && pl::MonthOf(Data(va, vaData)) == pl::MonthOf(c.FDataPgto)) {
    // A missing, null or false flag leaves the advance out. When it is true, the base travels in
    // T.V, which ComporBase adds and records in 5034, and the tax joins the amount already
    // withheld.
    const pl::TField* flag = Campo(va, vaFlag);
    if (flag != nullptr && !flag->IsNull() && flag->AsBoolean()) {
      T.V += Num(va, vaBase);
      SetResultadoValor(GetResultadoValor() + Num(va, vaImposto));
    }
  }
}
