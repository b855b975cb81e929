// Bases of an event: the type totals rebuilt from the event-base rows and
// the formulas, their memory lines, and the readers of the totals by kind.
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/brand/MathParser.h"
#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/calculation-input/CalculoContainerTotais.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"

using container_busca::Aberto;
using container_busca::Localizar;
using container_linhas::Int;
using container_linhas::Texto;

namespace {

// A loaded cursor with rows: a key search on it is worth making.
inline bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) {
  return ds && ds->Active() && !ds->IsEmpty();
}

// Columns of the event-base cursor.
enum ColunaBase : int { cbEvento = 0, cbSinal = 1, cbUtil = 2, cbTipo = 3, cbProced = 6 };
// Columns of the event-formula cursor.
enum ColunaFormula : int { cfEvento = 0, cfTipo = 1, cfFormula = 2 };
// Union column: cash shortage of procedure 61 paid by value.
constexpr int snQuebraCaixaValor = 92;

// Both ends count: Entre(30, 16, 30) is true.
bool Entre(int v, int de, int ate) { return v >= de && v <= ate; }

// Type codes summed by each kind of total, as ranges.
struct TFaixa {
  // Both ends are inclusive, so {95, 95} is the single type 95 and {91, 94} stands for four types.
  int De, Ate;
};
// Most types in one range of FaixasDoTipo.
constexpr int kMaxTiposFaixa = 20;

// The arrays are static, so the returned span stays valid after the call. No range may hold more
// than kMaxTiposFaixa types, because SomarTotaisTipo reads one range at a time into a buffer of
// that size.
std::span<const TFaixa> FaixasDoTipo(TTipoBase tipo) {
  static constexpr TFaixa valores[] = {{1, 10}, {91, 94}, {96, 98}};
  static constexpr TFaixa div6[] = {{95, 95}};
  // The range 100 to 119 has 20 types and fills that buffer exactly; widening it means raising
  // kMaxTiposFaixa too.
  static constexpr TFaixa hora[] = {{16, 30}, {100, 119}};
  static constexpr TFaixa bases[] = {{31, 40}};
  static constexpr TFaixa fixo[] = {{41, 50}};
  static constexpr TFaixa refer[] = {{51, 60}};
  static constexpr TFaixa mediasHora[] = {{61, 70}};
  static constexpr TFaixa mediasValor[] = {{71, 80}};
  static constexpr TFaixa avos[] = {{11, 15}};
  static constexpr TFaixa t90[] = {{90, 90}}, t88[] = {{88, 88}}, t89[] = {{89, 89}}, t87[] = {{87, 87}};
  static constexpr TFaixa t85[] = {{85, 85}}, t86[] = {{86, 86}}, t84[] = {{84, 84}}, t83[] = {{83, 83}};
  static constexpr TFaixa t82[] = {{82, 82}};
  switch (tipo) {
    case tbValores:
      return valores;
    case tbValoresDiv6:
      return div6;
    case tbValoresHora:
      return hora;
    case tbBases:
      return bases;
    case tbFixo:
      return fixo;
    case tbReferencias:
      return refer;
    case tbMediasHora:
      return mediasHora;
    case tbMediasValor:
      return mediasValor;
    case tbAvos:
      return avos;
    case tbValoresAcrescentar:
      return t90;
    case tbBasesAcrescentar:
      return t88;
    case tbReferenciasAcrescentar:
      return t89;
    case tbValoresRefBaseAcrescentar:
      return t87;
    case tbValoresBaseAcrescentar:
      return t85;
    case tbValoresRefAcrescentar:
      return t86;
    case tbBaseRefAcrescentar:
      return t84;
    case tbValoresAcrescentarSemDesc13:
      return t83;
    case tbValoresAcrescentarPropAdto13:
      return t82;
    default:
      return {};  // tbPorCodigo is by argument; tbRefValoresAcrescentar sums nothing
  }
}

// Which amount of a type total is read.
enum TCampoTotal : int { ctTotal, ctTotalRefer, ctTotalBase, ctTotalReferAcs };

// ctTotal has no case of its own and falls to the default, as would an unknown code.
double Campo(const TSomaTipo& s, int campo) {
  switch (campo) {
    case ctTotalRefer:
      return s.TotalRefer;
    case ctTotalBase:
      return s.TotalBase;
    case ctTotalReferAcs:
      return s.TotalReferAcs;
    default:
      return s.Total;
  }
}

// The kinds whose base and reference return comes from one type code.
bool TemRetornoBaseReferencia(TTipoBase tipo) {
  // The last test relies on the order of the enum: the kinds from tbValoresRefBaseAcrescentar to
  // tbValoresAcrescentarPropAdto13 must stay next to each other in TTipoBase.
  return tipo == tbValoresAcrescentar || tipo == tbBasesAcrescentar || tipo == tbReferenciasAcrescentar ||
         (tipo >= tbValoresRefBaseAcrescentar && tipo <= tbValoresAcrescentarPropAdto13);
}

// Sets the class type back to none when a loop over class types ends.
class TRestaurarTipoAula {
 public:
  explicit TRestaurarTipoAula(TmoxOProcedBasePack& p) : p_(p) {}
  // Runs on an exception too, so a failing step inside a loop does not leave a class type
  // selected. Resetting to 0 restores the state before the loop, since the loops here start only
  // when the class type is 0.
  ~TRestaurarTipoAula() { p_.SetCodigoProfTipoAula(0); }
  TRestaurarTipoAula(const TRestaurarTipoAula&) = delete;
  TRestaurarTipoAula& operator=(const TRestaurarTipoAula&) = delete;

 private:
  TmoxOProcedBasePack& p_;
};

}  // namespace

// ---- Assembly -------------------------------------------------------------------------

void TmoxOProcedBasePack::_MontarBase(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  // A complementary payroll with apportionment and a union adjustment code has its own build,
  // which takes precedence over the two below.
  if (c.FUtilRateio && c.FCodigoSindDissidioEmp > 0 && c.FCodigoTipoCalc == tncfFolhaCompl) {
    MontarBaseIntegracaoDissidio(ACodigoEvento);
  } else if (!c.FUtilCalcProfNovo || FCodigoProfTipoAula != 0) {
    // One build is enough without the new teacher calculation, or when the caller has already
    // chosen a class type, as ExecutarPorTipoAula does.
    MontarBaseTipoAula(ACodigoEvento);
  } else {
    TRestaurarTipoAula restaurar(*this);
    for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
      SetCodigoProfTipoAula(contrato->CodigoProfTipoAula);
      FDescrTipoAula = contrato->DescrTipoAula;
      // Moves the teacher-contract cursor to the same class type, so the cursor and
      // FCodigoProfTipoAula agree while the bases are built.
      Localizar(c.FcurFuncContratoProf, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                         pl::Variant(contrato->CodigoProfTipoAula)});
      MontarBaseTipoAula(ACodigoEvento);
    }
  }
  // The guard is out of scope by now, so after the loop the class type is 0 and this reads the
  // hour values of all class types together. When the caller had chosen a class type, the total is
  // of that one alone.
  const double valorHora = FGetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  TDadosEvento* evento = nullptr;
  c.EncontrarEvento(ACodigoEvento, evento, false);
  evento->ValorHora = valorHora;
}

// Works in a fixed order for the current class type: zero the types named by base rows, add the
// formulas, then add each admitted base row. Zeroing after the formulas would wipe out what they
// had added to those types.
void TmoxOProcedBasePack::MontarBaseTipoAula(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  // The search leaves the cursor on the first row of the event. Both walks below stop at the first
  // row of another event, so the rows of one event have to stand together.
  const bool temBase = Tem(c.FcurEventoBase) && Localizar(c.FcurEventoBase, {pl::Variant(ACodigoEvento)});
  bool modo27 = false;
  if (temBase) {
    pl::TnClientDataSet& base = *c.FcurEventoBase;
    const int inicio = base.RecNo();
    // A rebuild starts from zero for the types that have base rows.
    for (; !base.Eof() && base.Fields(cbEvento)->AsInteger() == ACodigoEvento; base.Next()) {
      c.EncontrarTipo(ACodigoEvento, FCodigoProfTipoAula, base.Fields(cbTipo)->AsInteger())->Total = 0;
      // Needs the full first walk: a type 27 row changes which of the other rows are admitted,
      // including rows that come before it.
      if (base.Fields(cbTipo)->AsInteger() == 27) modo27 = c.FUtilCalcProfNovo;
    }
    base.SetRecNo(inicio);
  }
  CalcularFormulas(ACodigoEvento);
  if (!temBase) {
    // Without base rows the event can still have formula totals, so the apportionment is made from
    // those before leaving.
    if (c.FUtilRateio) FMontarRateio(ACodigoEvento);
    return;
  }
  pl::TnClientDataSet& base = *c.FcurEventoBase;
  // The first row is searched again, so the second walk does not depend on where the formula step
  // left the cursor.
  if (!Localizar(base, {pl::Variant(ACodigoEvento)})) return;
  const int procedEvento = Int(c.FcurEvento, 2);
  bool rateado = false;
  for (; !base.Eof() && base.Fields(cbEvento)->AsInteger() == ACodigoEvento; base.Next()) {
    const int tipo = base.Fields(cbTipo)->AsInteger();
    const int util = base.Fields(cbUtil)->AsInteger();
    const int proced = base.Fields(cbProced)->AsInteger();
    const auto sinal = static_cast<std::int8_t>(base.Fields(cbSinal)->AsInteger());
    // With modo27 on, type 27 stands in for the other types of 16 to 30: a type 20 row is skipped
    // and a type 27 row counts. With it off the reverse holds. Types outside 16 to 30 are not
    // touched by this rule.
    bool admite = !((modo27 && (Entre(tipo, 16, 26) || Entre(tipo, 28, 30))) || (!modo27 && tipo == 27));
    // When the cash-shortage kind is tnqcValor, rows of procedure 11 with types 11 to 30 count
    // only if they use event 5052. The test can only narrow the decision above, not readmit a row.
    if (proced == 11 && Entre(tipo, 11, 30) && FPegarTipoQuebraCaixa() == tnqcValor)
      admite = admite && util == 5052;
    // The same narrowing for procedure 61, decided by the union column: value 2 admits event 5057
    // alone in types 11 to 30.
    if (proced == 61 && Entre(tipo, 11, 30) && Int(c.curSindicato, snQuebraCaixaValor) == 2)
      admite = admite && util == 5057;
    // Night work is not a base of the procedure-23 events.
    if ((tipo == 6 || tipo == 28) && procedEvento == 23) admite = false;
    if (!admite) continue;
    // The calls below may leave this shared cursor on another row. The row number is kept and put
    // back at the end of the step, so that Next goes on from here.
    const int linha = base.RecNo();
    FCalcularTipo(ACodigoEvento, util, tipo, sinal);
    // Hour types (16 to 30) of an hour event lead to one apportionment of the whole event, after
    // which rateado stops further ones. Procedure 16 is the exception and is apportioned row by
    // row, as are rows of other types until rateado is set. Hour types of an event not measured in
    // hours are not apportioned here.
    if (c.FUtilRateio && !rateado) {
      if (Entre(tipo, 16, 30)) {
        const TDadosEvento* r = c.GetEvento(ACodigoEvento);
        if (r->ReferEvento == treHora) {
          if (r->CodigoProced == 16) {
            FMontarRateioBase(ACodigoEvento, util, sinal);
          } else {
            rateado = true;
            FMontarRateio(ACodigoEvento);
          }
        }
      } else {
        FMontarRateioBase(ACodigoEvento, util, sinal);
      }
    }
    if (base.RecNo() != linha) base.SetRecNo(linha);
  }
}

void TmoxOProcedBasePack::_CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo,
                                        std::int8_t ASinal) {
  TCalculoContainer& c = *FContainer;
  TSomaTipo* z = c.EncontrarTipo(ACodigoEventoRef, FCodigoProfTipoAula, ACodigoTipo);
  // The sign turns the row into an addition or a deduction: a value of 150 with sign -1 takes 150
  // off the total.
  const double v = FCalcularValorTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo) * ASinal;
  z->Total += v;
  // Types 84, 86 and 87 also collect a reference, read as type 89, and types 84, 85 and 87 a base,
  // read as type 88. A type 87 row thus feeds all three amounts, a type 85 row the total and the
  // base. _GetTotalTipoBaseRet reads them back.
  if (ACodigoTipo == 84 || ACodigoTipo == 86 || ACodigoTipo == 87)
    z->TotalReferAcs += FCalcularValorTipo(ACodigoEventoRef, ACodigoEventoUtil, 89) * ASinal;
  if (ACodigoTipo == 84 || ACodigoTipo == 85 || ACodigoTipo == 87)
    z->TotalBase += FCalcularValorTipo(ACodigoEventoRef, ACodigoEventoUtil, 88) * ASinal;

  // The totals are complete at this point; what follows writes memory lines and changes no total.
  if (!c.FUtilMemCalc || v == 0 || FCalculoEstaIntegralizandoResilicao(ACodigoEventoRef)) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  // A caller that opened a group line beforehand keeps it.
  const bool proprio = FIDCalculoTipo == 0;
  if (proprio) FIDCalculoTipo = c.CodigoTipoIDMemCalc(ACodigoTipo);
  // The search is made on the clone, so the main event cursor stays on the event being calculated.
  Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEventoUtil)});
  const std::string descricao = Texto(c.FCloneCurEvento, 42);
  const std::string estruturaUtil = Texto(c.FCloneCurEvento, 3);
  // Memory lines carry the absolute amount, so the direction has to go in the operation code: 2
  // for a negative value, 1 otherwise.
  const int operacao = v < 0 ? 2 : 1;
  // This is the amount shown in the memory; z->Total keeps v whatever happens to it below.
  double mostrado = v;
  // For procedure 31 of a monthly-paid employee with vacation payment kind 3, the shown amount is
  // restated from a 30-day month to the real days of the month.
  if (Int(c.FcurEvento, 2) == 31 && ACodigoTipo != 97 && c.GetEhMensalista() &&
      _GetTipoPgtoFeriasMensal() == 3) {
    // Eight characters cover the first three groups of the structure code, as in "03.01.09".
    const std::string util8 = estruturaUtil.substr(0, 8);
    if ((FEstruturaEvento == "03.01.50.01" && util8 != "03.01.09" && util8 != "03.01.51") ||
        (FEstruturaEvento == "03.02.50.01" && util8 != "03.02.09" && util8 != "03.02.51")) {
      TDadosEvento* e = nullptr;
      if (c.EncontrarEvento(ACodigoEventoUtil, e, false) && e->EventosProporcionais) {
        mostrado = 0;
        // Each part is restated with the days of its own month. A Valor of 3000 with a Percentual
        // of 0.5 in a 31-day month adds 3000 * 0.5 / 30 * 31 = 1550.
        for (const auto& parte : *e->EventosProporcionais)
          mostrado += e->Valor * parte.Percentual / 30 * pl::DaysInMonth(parte.Competencia);
      } else {
        // Without parts the payroll month gives the days: 3000 becomes 3100.00 in a 31-day month
        // and 2800.00 in one of 28 days.
        mostrado = pl::RoundValor(v / 30 * pl::DaysInMonth(c.FCompet), 2);
      }
    }
    mostrado = pl::RoundValor(mostrado, 2);
  }
  auto texto = [&](int tipoNome) {
    // The number in brackets is the type of the row, while the name belongs to tipoNome. The lines
    // of a type 87 row therefore all show 87, with the names of types 90, 89 and 88.
    return std::to_string(ACodigoEventoUtil) + " - " + descricao + " (" + std::to_string(ACodigoTipo) + ": " +
           c.CodigoTipoNome(tipoNome) + ")" + GetDescrTipoAula();
  };
  auto linha = [&](int tipoNome, double valor) {
    m.AddMemCalc(ACodigoEventoUtil, texto(tipoNome), std::fabs(valor), operacao, FIDCalculoTipo,
                 pl::tnMCTpValor, 1, 1);
  };
  // The combined types are listed under the name of the simple type their main amount belongs to:
  // 85, 86 and 87 under 90, and 84 under 89.
  const int tipoPrincipal = (ACodigoTipo == 85 || ACodigoTipo == 86 || ACodigoTipo == 87)
                                ? 90
                                : (ACodigoTipo == 84 ? 89 : ACodigoTipo);
  linha(tipoPrincipal, mostrado);
  // The extra lines show the totals gathered so far for the type, this row included, not the share
  // of the row.
  if (ACodigoTipo == 86 || ACodigoTipo == 87) linha(89, z->TotalReferAcs);
  if (ACodigoTipo == 84 || ACodigoTipo == 85 || ACodigoTipo == 87) linha(88, z->TotalBase);
  m.AtualizarValor(FIDCalculoTipo, mostrado, true);
  m.ValidarRegistroID(FIDCalculoTipo);
  // A group line opened here is closed here, so the next type opens its own.
  if (proprio) FIDCalculoTipo = 0;
}

// Adds the rows of types 84 to 90 and then the formulas on top of what the totals already hold.
// Unlike MontarBaseTipoAula it zeroes nothing first, so a repeated call adds the amounts again.
void TmoxOProcedBasePack::_CalcularTipos(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  if (Tem(c.FcurEventoBase) && Localizar(c.FcurEventoBase, {pl::Variant(ACodigoEvento)})) {
    pl::TnClientDataSet& base = *c.FcurEventoBase;
    for (; !base.Eof() && base.Fields(cbEvento)->AsInteger() == ACodigoEvento; base.Next()) {
      const int tipo = base.Fields(cbTipo)->AsInteger();
      if (!Entre(tipo, 84, 90)) continue;
      const int linha = base.RecNo();
      FCalcularTipo(ACodigoEvento, base.Fields(cbUtil)->AsInteger(), tipo,
                    static_cast<std::int8_t>(base.Fields(cbSinal)->AsInteger()));
      if (base.RecNo() != linha) base.SetRecNo(linha);
    }
  }
  CalcularFormulas(ACodigoEvento);
}

void TmoxOProcedBasePack::CalcularFormulas(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  if (!(Tem(c.FcurEventoFormula) && Localizar(c.FcurEventoFormula, {pl::Variant(ACodigoEvento)}))) return;
  pl::TnClientDataSet& f = *c.FcurEventoFormula;
  // _Executar limits this cursor to one event only when the cursor has an index, so the event is
  // still tested on each row.
  for (; !f.Eof() && f.Fields(cfEvento)->AsInteger() == ACodigoEvento; f.Next()) {
    const int linha = f.RecNo();
    FCalcularTiposFormula(ACodigoEvento, f.Fields(cfTipo)->AsInteger(), f.Fields(cfFormula)->AsString());
    // Puts the cursor back if evaluating the formula moved it; otherwise the walk could skip or
    // repeat formulas.
    if (f.RecNo() != linha) f.SetRecNo(linha);
  }
}

void TmoxOProcedBasePack::_CalcularTiposFormula(int ACodigoEvento, int ATipo, const std::string& AFormula) {
  TCalculoContainer& c = *FContainer;
  TSomaTipo* z = c.EncontrarTipo(ACodigoEvento, FCodigoProfTipoAula, ATipo);
  // The parser belongs to the container, so it is pointed at this procedure before each run.
  c.FMathParser->FData = this;
  const double x = c.FMathParser->Execute(AFormula);
  // A formula simulation also receives the result, and only for the event and type it asked about.
  if (c.FSimulado == tsCalMen && c.FSimulaFormula != nullptr &&
      c.FSimulaFormula->CodigoEvento == ACodigoEvento && c.FSimulaFormula->CodigoTipo == ATipo)
    c.FSimulaFormula->Valor = x;
  z->Total += x;
  // A formula with result 0 still gets its memory line, unlike a base row with value 0 in
  // _CalcularTipo.
  if (!c.FUtilMemCalc) return;
  const bool proprio = FIDCalculoTipo == 0;
  if (proprio) FIDCalculoTipo = c.CodigoTipoIDMemCalc(ATipo);
  pl::MemCalc()->AddMemCalc(ACodigoEvento,
                            GetDescrTipoAula() + " Fórmula [" + std::to_string(ATipo) + "]: " + AFormula,
                            std::fabs(x), x < 0 ? 2 : 1, FIDCalculoTipo, pl::tnMCTpValor, 1, 1);
  if (proprio) FIDCalculoTipo = 0;
}

// ---- Readers of the totals ------------------------------------------------------------------

double TmoxOProcedBasePack::SomarTotaisTipo(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase,
                                            int ACampo, bool AMinutosInteiros) {
  TCalculoContainer& c = *FContainer;
  // Read without adding the missing totals: a type without one adds zero.
  const TSomaTipo* totais[kMaxTiposFaixa];
  // Takes the running sum and returns it increased, so one lambda serves both a single class type
  // and the loop over all of them.
  auto somar = [&](double acumulado) {
    if (ATipoBase == tbPorCodigo) {
      // A type given by argument is read as a range of one, so its total is in the first slot.
      container_totais::TotaisDosTipos(c.FTotaisTipo, ACodigoEvento, FCodigoProfTipoAula, ACodigoTipoBase,
                                       ACodigoTipoBase, totais);
      return acumulado + (totais[0] ? Campo(*totais[0], ACampo) : 0.0);
    }
    for (const TFaixa& f : FaixasDoTipo(ATipoBase)) {
      container_totais::TotaisDosTipos(c.FTotaisTipo, ACodigoEvento, FCodigoProfTipoAula, f.De, f.Ate, totais);
      // Slots count from the start of the range: in 91 to 94, type 91 is in slot 0 and type 94 in
      // slot 3.
      for (int t = f.De; t <= f.Ate; ++t) acumulado += totais[t - f.De] ? Campo(*totais[t - f.De], ACampo) : 0.0;
    }
    // Hour averages are whole: halves go to the even neighbour.
    if (ATipoBase == tbMediasHora && AMinutosInteiros) acumulado = std::nearbyint(acumulado);
    return acumulado;
  };
  if (!c.FUtilCalcProfNovo || FCodigoProfTipoAula != 0) return somar(0);
  double resultado = 0;
  TRestaurarTipoAula restaurar(*this);
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    SetCodigoProfTipoAula(contrato->CodigoProfTipoAula);
    resultado = somar(resultado);
  }
  return resultado;
}

double TmoxOProcedBasePack::_GetTotalTipoBase(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase) {
  return SomarTotaisTipo(ACodigoEvento, ACodigoTipoBase, ATipoBase, ctTotal);
}

double TmoxOProcedBasePack::_GetTotalMediasHoraExatas(int ACodigoEvento) {
  // Leaves out the rounding to whole hours, so an average of 10.5 is returned as 10.5.
  return SomarTotaisTipo(ACodigoEvento, 0, tbMediasHora, ctTotal, false);
}

double TmoxOProcedBasePack::_GetTotalTipoBaseRef(int ACodigoEvento, int ACodigoTipoBase,
                                                 TTipoBase ATipoBase) {
  return SomarTotaisTipo(ACodigoEvento, ACodigoTipoBase, ATipoBase, ctTotalRefer);
}

double TmoxOProcedBasePack::_GetTotalTipoBaseRet(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase,
                                                 TTipoRetorno ATipoRetorno) {
  if (ATipoRetorno == trValor) return SomarTotaisTipo(ACodigoEvento, ACodigoTipoBase, ATipoBase, ctTotal);
  // Base and reference are kept only by the add-kinds of one type code.
  if (!TemRetornoBaseReferencia(ATipoBase)) return 0;
  return SomarTotaisTipo(ACodigoEvento, ACodigoTipoBase, ATipoBase,
                         ATipoRetorno == trBase ? ctTotalBase : ctTotalReferAcs);
}

// Sums the totals kept for one acquisition period, identified by its start date. tbPorCodigo has
// no ranges, so it gives 0 here, and hour averages are rounded without an option to keep them
// exact.
double TmoxOProcedBasePack::SomarTotaisTipoPerAquis(int ACodigoEvento, TTipoBase ATipoBase,
                                                    pl::TDateTime ADataInicial) {
  TCalculoContainer& c = *FContainer;
  auto somar = [&](double acumulado) {
    for (const TFaixa& f : FaixasDoTipo(ATipoBase))
      for (int t = f.De; t <= f.Ate; ++t)
        acumulado += c.EncontrarTipoPerAquis(ACodigoEvento, FCodigoProfTipoAula, t, ADataInicial)->Total;
    if (ATipoBase == tbMediasHora) acumulado = std::nearbyint(acumulado);
    return acumulado;
  };
  if (!c.FUtilCalcProfNovo || FCodigoProfTipoAula != 0) return somar(0);
  double resultado = 0;
  TRestaurarTipoAula restaurar(*this);
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    SetCodigoProfTipoAula(contrato->CodigoProfTipoAula);
    resultado = somar(resultado);
  }
  return resultado;
}

double TmoxOProcedBasePack::_GetTotalTipoPerAquisBase(int ACodigoEvento, TTipoBase ATipoBase,
                                                      pl::TDateTime ADataInicial) {
  return SomarTotaisTipoPerAquis(ACodigoEvento, ATipoBase, ADataInicial);
}

// ---- Helpers of the apportionment ------------------------------------------------------------

std::unique_ptr<TDadosEvento> TmoxOProcedBasePack::MontaDadosEvento(int ACodigoEvento) {
  // Returns an independent copy owned by the caller, so the apportionment can change it without
  // touching the figures in the container.
  TCalculoContainer& c = *FContainer;
  std::unique_ptr<TDadosEvento> copia;
  if (FCodigoProfTipoAula < 1) {
    copia = std::make_unique<TDadosEvento>();
    copia->Assign(*c.GetEvento(ACodigoEvento));
  } else {
    // With a class type chosen, the object behind the returned pointer is a TEventoTipoAula filled
    // from the figures of that class type.
    auto tipoAula = std::make_unique<TEventoTipoAula>();
    tipoAula->Assign(*c.GetEventoTipoAula(ACodigoEvento, FCodigoProfTipoAula));
    tipoAula->CodigoProfTipoAula = FCodigoProfTipoAula;
    copia = std::move(tipoAula);
  }
  // Set after Assign, so the copy bears the requested code whatever the source held.
  copia->CodigoEvento = ACodigoEvento;
  return copia;
}

// The procedure is looked up from the event passed in, but the structure code tested further down
// is that of the event the pack is executing. Callers passing another event get a mix of both.
bool TmoxOProcedBasePack::ValidarSeEventoUsaReferenciaParaCalcular(const TDadosEvento& ADadosEvento) {
  TCalculoContainer& c = *FContainer;
  const int proced = c.GetEvento(ADadosEvento.CodigoEvento)->CodigoProced;
  switch (proced) {
    case 17:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 48:
    case 49:
    case 56:
    case 89:
    case 92:
    case 94:
    case 97:
    case 98:
    case 99:
      return true;
    default:
      break;
  }
  // A structure code shorter than five characters, even an empty one, is compared as it is and
  // does not match.
  const std::string inicio = FEstruturaEvento.substr(0, 5);
  if (inicio == "03.01" || inicio == "03.02" || inicio == "03.04" || FEstruturaEvento == "01.01.11.04")
    return true;
  return c.FUtilCalcProfNovo && proced == 16;
}
