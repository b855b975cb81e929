/*
 * An additional for night hours is worked out with the percentage in the union's record.
 * ExecutarInterno prices launched minutes directly when the reference is positive and the union's
 * form is 2, and otherwise leaves the month to CalcularMes; both ways finish in
 * CalcularAvosECauda. For the base, CalcularTipo asks ValorTipo to turn a base event's amounts
 * into hour values or night shares, and codes it declines go to the inherited method. MontarBase
 * sets FConsiderarEscalaMensalSemAfast beforehand, because ValorTipo reads it.
 */
#include "wagecore/procedures/nmoxOProced008.h"

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackBusca.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

constexpr int kSindPercNoturno = 22;
constexpr int kSindFormaAdicNoturno = 117;
constexpr int kSalTipoSalario = 2;
constexpr int kEvDescricao = 42;
constexpr int kAfastData = 2;
constexpr int kAfastSituacao = 6;
constexpr int kAfastTermino = 8;
constexpr int kSitHoraUtil = 9;

TMembroAdicional Membro008() {
  TMembroAdicional m;
  m.Proced = 8;
  m.Sufixo = "11.04";
  m.FormulaReferencia = "Campo Sindicato (Percentual Adicional Noturno)";
  m.MantidosExtras = {"02.05.11.04", "02.05.11.05"};
  m.ValorZeroZeraReferencia = true;
  return m;
}

std::string F(double v) { return pl::FloatToStr(v); }

}  // namespace

TmoxOProced008::TmoxOProced008() : TmoxOProcedBaseAdicional(Membro008()) {}

// Text and number come from the same column, so the memory quotes the percentage used in the sum.
double TmoxOProced008::Percentual(std::string& ATexto) {
  ATexto = Texto(Container->curSindicato, kSindPercNoturno);
  return Num(Container->curSindicato, kSindPercNoturno);
}

bool TmoxOProced008::EhMediaTipoAdicNoturno() {
  return Int(Container->curSindicato, kSindFormaAdicNoturno) == 2;
}

// True when a leave that touches the period has a situation marked "1" in kSitHoraUtil. The scan
// stops at the first row of another employee or with a start after FDataFinal, so it relies on
// rows ordered by employee and start date. It moves the container's own leave and situation
// cursors and does not put them back.
bool TmoxOProced008::PegarEscalaSemConsiderarAfastamento() {
  TCalculoContainer& c = *Container;
  auto& afast = c.FcurAfastamento;
  if (!container_busca::Localizar(afast, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
    return false;
  for (; !afast->Eof() && c.MesmoFuncionario(*afast, 0, 1) && Data(afast, kAfastData) <= c.FDataFinal;
       afast->Next()) {
    const pl::TDateTime termino = Data(afast, kAfastTermino);
    // A zero end date means the leave is still open, so it counts. One that ended before the
    // period began is skipped.
    if (termino != 0 && termino < c.FDataInicial) continue;
    if (container_busca::Localizar(c.FcurSituacao, {pl::Variant(Int(afast, kAfastSituacao))}) &&
        Texto(c.FcurSituacao, kSitHoraUtil) == "1")
      return true;
  }
  return false;
}

void TmoxOProced008::MontarBase(int ACodigoEvento) {
  // Must be set before the inherited build, so that base amounts calculated from it use this
  // event's answer and not an earlier one.
  FConsiderarEscalaMensalSemAfast = PegarEscalaSemConsiderarAfastamento();
  TmoxOProcedBase::MontarBase(ACodigoEvento);
}

// False means the code is not handled here and the caller must use the inherited calculation. True
// with AValor at zero means it was handled and adds nothing.
bool TmoxOProced008::ValorTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, double& AValor) {
  TCalculoContainer& c = *Container;
  AValor = 0;
  const std::string s = GetEstruturaEvento();
  // Code 6 is special only in these four structures; in any other it keeps its inherited meaning.
  if (ACodigoTipo == 6 && s != "03.01.11.04" && s != "03.02.11.04" && s != "03.03.11.04" &&
      s != "04.01.11.04")
    return false;
  // This list and the switch below must agree: a code added only to the switch would never reach
  // it, and one added only here would end in the default with zero.
  if (ACodigoTipo != 6 && ACodigoTipo != 16 && ACodigoTipo != 21 && ACodigoTipo != 22 && ACodigoTipo != 23 &&
      ACodigoTipo != 31 && ACodigoTipo != 32 && ACodigoTipo != 51 && ACodigoTipo != 52)
    return false;
  (void)ACodigoEventoRef;
  // A base event not calculated in the run adds nothing.
  TDadosEvento* r = nullptr;
  if (!c.EncontrarEvento(ACodigoEventoUtil, r, false)) return true;
  // A situation without precalculated hours counts as zero minutes.
  auto noturnas = [&](TnTipoSit sit) {
    const TDadosSituacao* h = GetHorasPreCalc(sit);
    return h ? double(h->HorasNoturnas) : 0.0;
  };
  auto minutos = [&](TnTipoSit sit) {
    const TDadosSituacao* h = GetHorasPreCalc(sit);
    return h ? double(h->GetTotalHoras()) : 0.0;
  };
  // Takes the night part of a value paid for a whole situation: 3000 over 13200 minutes, 4400 of
  // them at night, gives 1000.
  auto porSituacao = [&](double valor, TnTipoSit sit) {
    return pl::Dividir(valor, minutos(sit)) * noturnas(sit);
  };
  // An hour value by the base event's reference kind.
  auto valorHora = [&](double valor) {
    // The divisor is brought from minutes to hours: the reference for hour events, the base for
    // percentage events and the monthly load for the rest. A value of 2200 with a load of 13200
    // minutes gives 2200 / 220 = 10 an hour.
    switch (r->ReferEvento) {
      case treHora:
        return pl::Dividir(valor, r->GetReferenciaTotal() / 60);
      case trePercentual:
        return pl::Dividir(valor, r->GetBaseTotal() / 60);
      default:
        return pl::Dividir(valor, GetCargaMensal() / 60.0);
    }
  };
  switch (ACodigoTipo) {
    case 6:
      if (s == "03.01.11.04") {
        AValor = porSituacao(r->GetValorTotal(), tntsFerias);
      } else if (s == "03.02.11.04") {
        AValor = porSituacao(r->GetValorTotal(), tntsAbonoFerias);
      } else if (s == "03.03.11.04") {
        AValor = porSituacao(r->GetValorTotal(), tntsLicencaRemunerada);
      } else {
        const double a13 = r->ValorTotal13Adto;
        // The 13th salary advance follows the run: in a vacation run it takes the night share of
        // the vacation situation. Otherwise it is spread over the monthly load and multiplied by
        // night minutes, either the total or only those of worked and normal rest time.
        if (c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet)
          AValor = porSituacao(a13, tntsFerias);
        else if (FConsiderarEscalaMensalSemAfast)
          AValor = pl::Dividir(a13, GetCargaMensal()) * GetTotalHorasNoturnas();
        else
          AValor = pl::Dividir(a13, GetCargaMensal()) * (noturnas(tntsTrabalhando) + noturnas(tntsDSRNormal));
      }
      break;
    case 16:
      AValor = valorHora(r->GetValorTotal());
      break;
    case 21:
      AValor = pl::Dividir(r->GetValorTotal(), GetTotalHorasNoturnas() / 60.0);
      break;
    case 22:
      AValor = valorHora(r->ValorTotal13Int);
      break;
    case 23:
      AValor = valorHora(r->ValorTotalAnual);
      break;
    case 31:
      AValor = r->GetBaseTotal();
      break;
    case 32:
      // Salary type 1 contributes the event's base; every other type contributes its reference.
      AValor = Int(c.FcurFuncSalario, kSalTipoSalario) == 1 ? r->Base : r->Referencia;
      break;
    case 51:
      AValor = r->GetReferenciaTotal();
      break;
    case 52: {
      const double q = r->GetReferenciaTotal();
      TDadosEvento* b = nullptr;
      const double p = c.GetEvento(ACodigoEventoUtil, b) ? b->ValorCalculo : 0;
      // The percentage counts as zero when GetEvento finds nothing. A reference of 480 at 25
      // percent becomes 600.
      AValor = q + q * p / 100;
      break;
    }
    default:
      break;
  }
  return true;
}

void TmoxOProced008::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo,
                                  std::int8_t ASinal) {
  double x = 0;
  if (!ValorTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, x)) {
    TmoxOProcedBase::CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, ASinal);
    return;
  }
  TCalculoContainer& c = *Container;
  c.EncontrarTipo(ACodigoEventoRef, GetCodigoProfTipoAula(), ACodigoTipo)->Total += x * ASinal;
  // Zero or negative amounts still reach the total above but write no memory line.
  if (!c.FUtilMemCalc || x <= 0) return;
  // An event missing from the clone cursor gets an empty description, and its line is still
  // written.
  const std::string descricao =
      pack_busca::LocalizarColunas(c.FCloneCurEvento, {1}, {pl::Variant(ACodigoEventoUtil)})
          ? Texto(c.FCloneCurEvento, kEvDescricao)
          : std::string();
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  m.AddMemCalc(ACodigoEventoUtil,
               std::to_string(ACodigoEventoUtil) + " - " + descricao +
                   " (Tipo: " + std::to_string(ACodigoTipo) + " - " + c.CodigoTipoNome(ACodigoTipo) + ")",
               x, 1, m.IdBase, pl::tnMCTpValor, 1);
}

bool TmoxOProced008::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const double referencia = GetResultadoReferencia();
  // Both conditions are needed: with no launched minutes, even form 2 goes through CalcularMes.
  if (referencia > 0 && EhMediaTipoAdicNoturno()) {
    // Night minutes launched for the event, priced at the hour values.
    const double hora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
    const double valores = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    // The reference is in minutes and the fixed values are added whole. With 120 minutes at 30 an
    // hour plus 40, the base is 100, and 20 percent pays 20.
    const double base = referencia / 60 * hora + valores;
    SetResultadoBase(base);
    SetResultadoValor(base * Num(c.curSindicato, kSindPercNoturno) / 100);
    if (c.FUtilMemCalc) {
      SetFormulaBase("((Bs Calc Vlrs + (Bs Calc Vlrs Hora * Referencia / 60))");
      SetCalculoBase("((" + F(valores) + " + (" + F(hora) + " * " + F(referencia) + " / 60))");
      SetFormulaValor("Base Cálculo * Perc Adicional Noturno / 100");
      SetCalculoValor(F(base) + " * " + Texto(c.curSindicato, kSindPercNoturno) + " / 100 ");
    }
  } else {
    CalcularMes(ACodigoEvento);
  }
  // The union's form is passed on as it stands, even when a zero reference sent the month through
  // CalcularMes.
  return CalcularAvosECauda(ACodigoEvento, EhMediaTipoAdicNoturno());
}

PL_REGISTER_CLASS(TmoxOProced008);
