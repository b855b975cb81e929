// Procedure 081: bases and deductions of terminations paid in several steps,
// of a complementary payroll after a termination and of resilição sequences.
#include "platform/brand/MemoriaCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/nmoxOProced081.h"
#include "wagecore/procedures/nmoxOProced081Apoio.h"

using namespace proced081;

namespace {
// Termination events.
enum : int {
  // Positions of the columns in curRescisaoEvento. Int, Num and Texto read by position, so these
  // numbers have to follow the column order of that cursor.
  reComplementar = 2,
  reCodigoEstrut = 3,
  reBaseEvento = 6,
  reValorEvento = 8,
  reDataPgtoResc = 10,
  reTipoRescisao = 15,
};
// Terminations of the run, one row per complement.
constexpr int kRcComplementar = 2;
// Resilição events.
enum : int { rsCodigoEvento = 3, rsSeq = 6, rsBaseEvento = 7, rsValorEvento = 9, rsDataPgto = 10 };
// Value of reTipoRescisao that splits the rows: PegarINSSRescisao and the complementary payroll
// take rows that carry it, PegarValorINSSRescisaoCompl takes the others.
constexpr int kRescisaoPropria = 1;

// Substring search in a list of structures separated by semicolons. The empty check matters
// because find of an empty text succeeds at position 0, so a row without a structure would match
// any list.
bool NaLista(const std::string& lista, const std::string& estrut) {
  return !estrut.empty() && lista.find(estrut) != std::string::npos;
}
}  // namespace

// Maps the prefix of the current INSS event to the structures of the deductions to look for. For
// other events the list is empty, NaLista then matches no row and the readers return 0.
std::string TmoxOProced081::PegarEstruturaINSS() {
  const std::string e = GetEstruturaEvento();
  if (e.rfind("98.03.01", 0) == 0) return "98.02.01;98.02.02;";
  if (e.rfind("98.03.05", 0) == 0) return "98.02.03;";
  if (e.rfind("98.03.03", 0) == 0) return "98.02.04;98.02.05;98.02.06;";
  return {};
}

// Adds up the deductions whatever the complement number of the row, so rows of several steps of
// the same contract count together.
double TmoxOProced081::PegarINSSRescisao() {
  TCalculoContainer& c = *Container;
  const std::string lista = PegarEstruturaINSS();
  auto& ds = c.curRescisaoEvento;
  double r = 0;
  PercorrerTodos(ds, [&] {
    if (Int(ds, 0) == c.FCodigoEmpresa && Int(ds, 1) == c.FCodigoFuncContr &&
        Int(ds, reTipoRescisao) == kRescisaoPropria && NaLista(lista, Texto(ds, reCodigoEstrut)))
      r += Num(ds, reValorEvento);
    return true;
  });
  return r;
}

// The sum is built by subtraction, so the result is zero or negative for positive deductions: rows
// of 100 and 50 return -150. Callers add it to reduce the INSS.
double TmoxOProced081::PegarValorINSSRescisaoCompl() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfRescisaoCompl) return 0;
  const std::string lista = PegarEstruturaINSS();
  auto& ds = c.curRescisaoEvento;
  double r = 0;
  Percorrer(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}, {0, 1}, [&] {
    // Strictly lower: the complement being calculated must not deduct its own rows.
    if (Int(ds, reComplementar) < c.FRescisaoComplementar && Int(ds, reTipoRescisao) != kRescisaoPropria &&
        NaLista(lista, Texto(ds, reCodigoEstrut)))
      r -= Num(ds, reValorEvento);
    return true;
  });
  return r;
}

// Unlike the INSS readers, this takes one exact structure, makes no distinction by termination
// type and returns a positive sum. It yields 0 unless the current event is under 98.03.03 in a
// complementary termination.
double TmoxOProced081::PegarPensaoJud13Salario() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfRescisaoCompl || GetEstruturaEvento().rfind("98.03.03", 0) != 0) return 0;
  auto& ds = c.curRescisaoEvento;
  double r = 0;
  Percorrer(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}, {0, 1}, [&] {
    if (Int(ds, reComplementar) < c.FRescisaoComplementar && Texto(ds, reCodigoEstrut) == "97.02.03")
      r += Num(ds, reValorEvento);
    return true;
  });
  return r;
}

// Adds to the base and value already in the result, so it has to run after they are set and once
// per event.
void TmoxOProced081::AcumulaBaseRescisaoComplementarNaComplementar() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfFolhaCompl) return;
  const std::string estrut = GetEstruturaEvento();
  auto& ds = c.curRescisaoEvento;
  PercorrerDesde(
      ds,
      {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(1), pl::Variant(estrut)},
      {0, 1, reCodigoEstrut},
      {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(estrut)}, [&] {
        const double base = Num(ds, reBaseEvento);
        if (Int(ds, reComplementar) < c.FRescisaoComplementar &&
            Int(ds, reTipoRescisao) == kRescisaoPropria) {
          SetResultadoBase(GetResultadoBase() + base);
          SetResultadoValor(GetResultadoValor() + Num(ds, reValorEvento));
        }
        if (c.FUtilMemCalc)
          MemLinha("Base Rescisão Seq: " + Texto(ds, reComplementar) + " Pgto: " + Texto(ds, reDataPgtoResc),
                   base, 2);
        return true;
      });
}

// Takes out of the base what earlier steps paid in other months have already used. Bases inside
// one month are treated as running totals, so only the growth is subtracted: steps of 1000 and
// 1500 paid in the same earlier month remove 1000 and then 500, 1500 in all.
void TmoxOProced081::AcumularBasesRescisaoComplementar() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfRescisaoCompl) return;
  const std::string estrut = GetEstruturaEvento();
  pl::TDateTime mesAnt = 0;
  double baseAnt = 0;
  auto& calcs = c.curRescisaoCalcs;
  auto& ev = c.curRescisaoEvento;
  PercorrerTodos(calcs, [&] {
    const int seq = Int(calcs, kRcComplementar);
    if (Int(calcs, 0) != c.FCodigoEmpresa || Int(calcs, 1) != c.FCodigoFuncContr ||
        seq >= c.FRescisaoComplementar)
      return true;
    // A step without this event is passed over and leaves mesAnt and baseAnt as they were, so the
    // next step found is compared with the last one that had the event.
    if (!Aberto(ev) || ev->IsEmpty() ||
        !container_busca::Localizar(*ev, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                          pl::Variant(seq), pl::Variant(estrut)}))
      return true;
    const pl::TDateTime m = Mes(Data(ev, reDataPgtoResc));
    // A new payment month starts its running total from zero. Only the previous step is
    // remembered, so steps of one month must come one after another.
    if (m != mesAnt) baseAnt = 0;
    mesAnt = m;
    const double base = Num(ev, reBaseEvento);
    // A base below the running total is ignored and does not lower it: 1000, 800, 1500 subtract
    // 1000, nothing, then 500.
    if (m != Mes(c.FDataPgto) && base >= baseAnt) {
      SetResultadoBase(GetResultadoBase() - (base - baseAnt));
      if (c.FUtilMemCalc)
        MemLinha("Base Rescisão Seq: " + std::to_string(seq) + " Pgto: " + Texto(ev, reDataPgtoResc),
                 base - baseAnt, 2);
      baseAnt = base;
    }
    return true;
  });
}

void TmoxOProced081::AcumularBasesResilicao(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const int t = c.FCodigoTipoCalc;
  if (!(t == 1 || t == 5 || t == 6 || t == 7 || t == 60 || t == 61)) return;
  bool achou = false;
  auto& ds = c.FcurResilicaoEvento;
  Percorrer(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}, {0, 1}, [&] {
    // Only the sequence just before the current one counts, and only if it was paid in the same
    // month.
    if (Int(ds, rsCodigoEvento) == ACodigoEvento && MesmoMes(Data(ds, rsDataPgto), c.FDataPgto) &&
        Int(ds, rsSeq) == c.FRescisaoComplementar - 1) {
      achou = true;
      const double base = Num(ds, rsBaseEvento);
      SetResultadoBase(GetResultadoBase() + base);
      SetResultadoValor(GetResultadoValor() + Num(ds, rsValorEvento));
      if (c.FUtilMemCalc) MemLinha("Base Resilição " + Texto(ds, rsDataPgto), base, 2);
    }
    return true;
  });
  // Done once after the walk, however many rows matched, and not at all without a match, so a
  // result with no previous resilição keeps its base.
  if (achou) SetResultadoBase(GetResultadoBase() - FBaseOutrosNoMesAntesMensal);
}
