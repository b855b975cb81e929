/*
 * Calculates a health-plan event for one employee and, where allowed, keeps items by operator and
 * dependant in FGerentePlanoSaude. ExecutarInterno takes one of three ways: the monthly cost less
 * what vacation receipts charged, the cost of the vacation days, or the month's share of a
 * vacation charge. CodigoEstrut78, FTipoCalcPlanoSaude and the reference are set first, since the
 * predicates and the item amounts read them. The fee methods read whichever cursor row is current,
 * so they depend on where the caller stands.
 */
#include "wagecore/procedures/nmoxOProced068.h"

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/services/healthplan/nMoxOPlanoSaudeFaixa.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// Plans of the employee.
constexpr int kPlOutEmp = 2;
// These are field positions, so each group has to match the column order of its cursor; after a
// shift another column would be read in its place.
constexpr int kPlValor = 5;
constexpr int kPlValorBenfEmp = 6;
constexpr int kPlTipoPlano = 7;
// Dependants enrolled in the plans.
constexpr int kDpOutEmp = 2;
constexpr int kDpDepend = 4;
constexpr int kDpValor = 5;
constexpr int kDpValorBenfEmp = 7;
constexpr int kDpTipoPlano = 8;
// Expenses of the plans.
constexpr int kDsOutEmp = 2;
constexpr int kDsDepend = 6;
constexpr int kDsTipo = 7;
constexpr int kDsValor = 8;
constexpr int kDsDescricao = 10;
constexpr int kDsValorBenfEmp = 11;
// Health-plan amounts recorded for vacation receipts.
constexpr int kCfOutEmp = 2;
constexpr int kCfDepend = 3;
constexpr int kCfTipo = 4;
constexpr int kCfDataInicialFerias = 5;
constexpr int kCfSeqRecibo = 6;
constexpr int kCfValor = 7;
constexpr int kCfValorBenefEmp = 8;
// Vacation events.
constexpr int kFeDataInicialFerias = 4;
constexpr int kFeSeqRecibo = 5;
constexpr int kFeDataFinalFerias = 7;
constexpr int kFeValor = 11;
constexpr int kFeTipoAula = 21;
// Vacation receipt.
constexpr int kReDataInicialFerias = 4;
constexpr int kReSeqRecibo = 6;
constexpr int kReDiasFerias = 13;
constexpr int kReDataPgto = 14;
constexpr int kRePercentual = 30;
// Event register.
constexpr int kEvTipoEvento = 5;

bool Entre(pl::TDateTime d, pl::TDateTime a, pl::TDateTime b) { return d >= a && d <= b; }

// A null code reads as 0, which in the items marks the employee's own amounts as opposed to a
// dependant's.
int IntNulo(pl::TnClientDataSet& ds, int i) { return ds.Fields(i)->IsNull() ? 0 : ds.Fields(i)->AsInteger(); }

// Walks the employee's rows of a cursor from the first one of the key.
template <class F>
void Percorrer(TCalculoContainer& c, const std::unique_ptr<pl::TnClientDataSet>& ds,
               const std::vector<pl::Variant>& chave, F&& f) {
  // A closed or empty cursor, or a key not found, calls nothing. The walk ends at the first row
  // whose leading columns differ from the key, so rows of one key must lie together. The callback
  // may walk another cursor, as the fee methods do, but moving this one would upset the loop.
  if (!container_busca::Aberto(ds) || ds->IsEmpty() || !container_busca::Localizar(*ds, chave)) return;
  for (; !ds->Eof(); ds->Next()) {
    bool mesma = true;
    for (std::size_t i = 0; i < chave.size() && mesma; ++i)
      mesma = ds->Fields(static_cast<int>(i))->AsVariant() == chave[i];
    if (!mesma) break;
    f(*ds);
  }
}

}  // namespace

TmoxOProced068::TmoxOProced068() : FGerentePlanoSaude(std::make_unique<TGerentePlanoSaude>()) {}
TmoxOProced068::~TmoxOProced068() = default;

TTipoPropFerias TmoxOProced068::GetPropBaseFerias() { return tpfFerias; }

// Does nothing while calculation memory is off, so callers need no test of their own.
void TmoxOProced068::LinhaBase(const std::string& ATexto, double AValor) {
  if (!Container->FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  m.AddMemCalc(0, ATexto, AValor, 1, m.IdBase, 1, 1, 1);
}

// ---- Predicates ---------------------------------------------------------------

bool TmoxOProced068::EstruturaAbono() { return GetEstruturaEvento().starts_with("03.02"); }

// Reads CodigoEstrut78, the seventh and eighth characters of the structure (04 in 03.01.04), so
// ExecutarInterno has to fill it first.
bool TmoxOProced068::EstruturaDeFerias() {
  for (const char* g : {"04", "05", "06", "10", "11", "12"})
    if (CodigoEstrut78 == g) return true;
  return false;
}

// True for the two vacation payrolls. During a health-plan recalculation a vacation structure also
// counts when the current receipt starts in the competence month, or when it was paid in the
// period, has a sequence above 1 and no positive percentage.
bool TmoxOProced068::CalculandoFerias() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet) return true;
  if (!EstruturaDeFerias() || !c.FRecalcPlanoSaude) return false;
  const pl::TDateTime inicio = Data(c.curReciboFerias, kReDataInicialFerias);
  if (inicio > 0 && pl::SameDate(pl::StartOfTheMonth(inicio), c.FCompet)) return true;
  return Entre(Data(c.curReciboFerias, kReDataPgto), c.FDataInicial, c.FDataFinal) &&
         Int(c.curReciboFerias, kReSeqRecibo) > 1 && Num(c.curReciboFerias, kRePercentual) <= 0;
}

// Vacation structures add items in a vacation calculation and the other structures outside one; a
// recalculation lets both add them.
bool TmoxOProced068::AcumularPlanoSaude() {
  const bool ferias = EstruturaDeFerias(), calculando = CalculandoFerias();
  return (ferias && calculando) || (!ferias && !calculando) || Container->FRecalcPlanoSaude;
}

// A receipt counts when it starts or ends in the period or spans all of it. Type 3 counts only by
// the last test: one from the 10th to the 20th is ignored, one covering the whole month is not.
bool TmoxOProced068::ReciboNoPeriodo(const TDadosFerias& r) const {
  const TCalculoContainer& c = *Container;
  if (r.TipoRecibo != 3 &&
      (Entre(r.DataFerias, c.FDataInicial, c.FDataFinal) || Entre(r.DataFinalFerias, c.FDataInicial, c.FDataFinal)))
    return true;
  return r.DataFerias <= c.FDataInicial && r.DataFinalFerias >= c.FDataFinal;
}

// The first receipt that touches the period decides, even if later ones differ; a payment date of
// zero or less answers true.
bool TmoxOProced068::RecebioEhParcelamento() {
  for (const auto& r : Container->FDadosFeriasRecibo)
    if (ReciboNoPeriodo(*r)) return r->DataPgto <= 0;
  return false;
}

bool TmoxOProced068::EhMensalidadeFuncionario() {
  pl::TnClientDataSet& d = *Container->FcurFuncPlanoSaudeDespesa;
  return IntNulo(d, kDsTipo) == tdMensalidade && d.Fields(kDsDepend)->IsNull();
}

// Compares with the row on which the dependant cursor stands, so it makes sense only while that
// cursor is being walked.
bool TmoxOProced068::EhMensalidadeDependente() {
  TCalculoContainer& c = *Container;
  pl::TnClientDataSet& d = *c.FcurFuncPlanoSaudeDespesa;
  return IntNulo(d, kDsTipo) == tdMensalidade && !d.Fields(kDsDepend)->IsNull() &&
         d.Fields(kDsDepend)->AsInteger() == Int(c.FcurFuncPlanoSaudeDepend, kDpDepend);
}

// ---- Days -----------------------------------------------------------------------

double TmoxOProced068::PegarDiasFeriasNoMes() {
  double dias = 0;
  for (const auto& r : Container->FDadosFeriasRecibo)
    if (ReciboNoPeriodo(*r) && r->SeqReciboFerias == 1) dias += r->DiasMesFerias;
  return dias;
}

double TmoxOProced068::PegarDiasFeriasTotal() {
  if (CalculandoFerias()) return Num(Container->curReciboFerias, kReDiasFerias);
  double dias = 0;
  for (const auto& r : Container->FDadosFeriasRecibo)
    if (ReciboNoPeriodo(*r) && r->SeqReciboFerias == 1) dias += r->DiasFerias;
  return dias;
}

// ---- Fees -------------------------------------------------------------------------

double TmoxOProced068::ObterValoresFaixaPlanoFunc() {
  TCalculoContainer& c = *Container;
  TnMoxOPlanoSaudeFaixa* f = c.FPlanoSaudeFaixaFunc.get();
  if (f == nullptr) return 0;  // no operator bands in the run
  // The search fields are filled from the current plan row before LocalizarFaixaPlanoSaude runs,
  // and the band values are read only after it. The object belongs to the container, so each call
  // fills them all again.
  auto& p = c.FcurFuncPlanoSaude;
  f->CodigoEmpresa = Texto(p, 0);
  f->CodigoOutEmp = Texto(p, kPlOutEmp);
  f->CodigoFuncContr = Texto(p, 1);
  f->Compet = c.FCompet;
  f->CodigoTipoPlanoSaude = Int(p, kPlTipoPlano);
  f->TipoBuscaFaixaPlanoSaude = tnbpsfFuncionario;
  f->LocalizarFaixaPlanoSaude();
  return EmpresaPaga() ? f->ValorFaixaEmpTitular : f->ValorFaixaTitular;
}

double TmoxOProced068::ObterValoresFaixaPlanoDependente() {
  TCalculoContainer& c = *Container;
  TnMoxOPlanoSaudeFaixa* f = c.FPlanoSaudeFaixaDependente.get();
  if (f == nullptr) return 0;
  auto& d = c.FcurFuncPlanoSaudeDepend;
  f->CodigoEmpresa = Texto(d, 0);
  f->CodigoOutEmp = Texto(d, kDpOutEmp);
  f->CodigoFuncContr = Texto(d, 1);
  f->CodigoDependente = Texto(d, kDpDepend);
  f->Compet = c.FCompet;
  f->CodigoTipoPlanoSaude = Int(d, kDpTipoPlano);
  f->TipoBuscaFaixaPlanoSaude = tnbpsfDependente;
  f->LocalizarFaixaPlanoSaude();
  return EmpresaPaga() ? f->ValorFaixaEmpDependente : f->ValorFaixaDependente;
}

double TmoxOProced068::PegarMensalidadeVariavelFunc() {
  TCalculoContainer& c = *Container;
  double r = 0;
  // The operator comes from the current plan row, so an amount launched for one operator does not
  // count toward another.
  Percorrer(c, c.FcurFuncPlanoSaudeDespesa,
            {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
             c.FcurFuncPlanoSaude->Fields(kPlOutEmp)->AsVariant()},
            [&](pl::TnClientDataSet& d) {
              if (!EhMensalidadeFuncionario()) return;
              const double v = d.Fields(EmpresaPaga() ? kDsValorBenfEmp : kDsValor)->AsFloat();
              r += v;
              if (v > 0) LinhaBase(EmpresaPaga() ? "Lcto. Variável Benef. Empresa" : "Lcto. Variável Funcionário", v);
            });
  return r;
}

double TmoxOProced068::PegarMensalidadeVariavelDepend() {
  TCalculoContainer& c = *Container;
  double r = 0;
  // The operator comes from the current dependant row, and EhMensalidadeDependente then narrows
  // the expenses to that dependant.
  Percorrer(c, c.FcurFuncPlanoSaudeDespesa,
            {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
             c.FcurFuncPlanoSaudeDepend->Fields(kDpOutEmp)->AsVariant()},
            [&](pl::TnClientDataSet& d) {
              if (!EhMensalidadeDependente()) return;
              const double v = d.Fields(EmpresaPaga() ? kDsValorBenfEmp : kDsValor)->AsFloat();
              r += v;
              if (v > 0)
                LinhaBase(std::string(EmpresaPaga() ? "Lcto. Variável Benef. Empresa: " : "Lcto. Variável Dep.: ") +
                              d.Fields(kDsDepend)->AsString(),
                          v);
            });
  return r;
}

double TmoxOProced068::PegarMensalidadeFunc() {
  TCalculoContainer& c = *Container;
  const int coluna = EmpresaPaga() ? kPlValorBenfEmp : kPlValor;
  double r = 0;
  Percorrer(c, c.FcurFuncPlanoSaude, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
            [&](pl::TnClientDataSet& p) {
              // A launched fee above 0 replaces the others. Without one, a plan type below 1 uses
              // the fixed column and a higher one the operator's band.
              const double lancado = PegarMensalidadeVariavelFunc();
              const double fixo = p.Fields(coluna)->AsFloat();
              double fee = lancado;
              if (!(lancado > 0)) {
                fee = IntNulo(p, kPlTipoPlano) < 1 ? fixo : ObterValoresFaixaPlanoFunc();
                if (fixo > 0)
                  LinhaBase(EmpresaPaga() ? "Mensalidade Fixa Benef. Empresa" : "Mensalidade Fixa Funcionário", fixo);
              }
              // The item takes the share of the reference days, rounded to cents: a fee of 300
              // gives 300 for 30 days and 200 for 20. The returned sum stays at the full monthly
              // fee, because ExecutarInterno applies the days itself.
              if (AcumularPlanoSaude())
                FGerentePlanoSaude->AddItem(c.FCodigoFuncContr, IntNulo(p, kPlOutEmp), tdMensalidade,
                                            FTipoCalcPlanoSaude,
                                            pl::RoundValor(fee / 30 * GetResultadoReferencia(), 2), 0);
              r += fee;
            });
  return r;
}

double TmoxOProced068::PegarMensalidadeDepend() {
  TCalculoContainer& c = *Container;
  const int coluna = EmpresaPaga() ? kDpValorBenfEmp : kDpValor;
  double r = 0;
  Percorrer(c, c.FcurFuncPlanoSaudeDepend, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
            [&](pl::TnClientDataSet& d) {
              // Same precedence as for the employee, settled for each dependant row. The item also
              // carries the dependant's code, by which ProporionalizarFerias matches it.
              const double lancado = PegarMensalidadeVariavelDepend();
              const double fixo = d.Fields(coluna)->AsFloat();
              double fee = lancado;
              if (!(lancado > 0)) {
                fee = IntNulo(d, kDpTipoPlano) < 1 ? fixo : ObterValoresFaixaPlanoDependente();
                if (fixo > 0)
                  LinhaBase(std::string(EmpresaPaga() ? "Mensalidade Fixa Benef. Empresa: " : "Mensalidade Fixa Dep.: ") +
                                d.Fields(kDpDepend)->AsString(),
                            fixo);
              }
              if (AcumularPlanoSaude())
                FGerentePlanoSaude->AddItem(c.FCodigoFuncContr, IntNulo(d, kDpOutEmp), tdMensalidade,
                                            FTipoCalcPlanoSaude,
                                            pl::RoundValor(fee / 30 * GetResultadoReferencia(), 2),
                                            IntNulo(d, kDpDepend));
              r += fee;
            });
  return r;
}

double TmoxOProced068::PegarTotalMensalidade() { return PegarMensalidadeFunc() + PegarMensalidadeDepend(); }

double TmoxOProced068::PegarTotalDespesa(TTipoDespesaPlanoSaude ATipo) {
  // Monthly fees also need the plan and dependant rows; the other kinds are summed from the
  // expense rows alone.
  if (ATipo == tdMensalidade) return PegarTotalMensalidade();
  TCalculoContainer& c = *Container;
  const int coluna = EmpresaPaga() ? kDsValorBenfEmp : kDsValor;
  double r = 0;
  Percorrer(c, c.FcurFuncPlanoSaudeDespesa, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
            [&](pl::TnClientDataSet& d) {
              if (IntNulo(d, kDsTipo) != ATipo) return;
              const double v = d.Fields(coluna)->AsFloat();
              r += v;
              if (AcumularPlanoSaude())
                FGerentePlanoSaude->AddItem(c.FCodigoFuncContr, IntNulo(d, kDsOutEmp), ATipo, FTipoCalcPlanoSaude,
                                            pl::RoundValor(v / 30 * GetResultadoReferencia(), 2),
                                            IntNulo(d, kDsDepend));
              if (v > 0) LinhaBase("Descr.: " + d.Fields(kDsDescricao)->AsString(), v);
            });
  return r;
}

// ---- Vacation -----------------------------------------------------------------------

double TmoxOProced068::PegarValorPagoFerias(const std::string& ACodigoEstrut) {
  TCalculoContainer& c = *Container;
  double r = 0;
  Percorrer(c, c.FcurFeriasEvento,
            {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(ACodigoEstrut)},
            [&](pl::TnClientDataSet& f) {
              const pl::TDateTime ini = f.Fields(kFeDataInicialFerias)->AsDateTime();
              const pl::TDateTime fim = f.Fields(kFeDataFinalFerias)->AsDateTime();
              // A vacation that overlaps the period adds its whole charge; ExecutarInterno works
              // out the month's share afterwards.
              if (Entre(ini, c.FDataInicial, c.FDataFinal) || Entre(fim, c.FDataInicial, c.FDataFinal) ||
                  (ini <= c.FDataInicial && fim >= c.FDataFinal))
                r += f.Fields(kFeValor)->AsFloat();
            });
  LinhaBase("Valor Pago na Férias ", r);
  return r;
}

double TmoxOProced068::PegarValorPagoFeriasProf(const std::string& ACodigoEstrut) {
  TCalculoContainer& c = *Container;
  double r = 0;
  Percorrer(c, c.FcurFeriasEventoProf,
            {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(ACodigoEstrut)},
            [&](pl::TnClientDataSet& f) {
              const pl::TDateTime ini = f.Fields(kFeDataInicialFerias)->AsDateTime();
              const pl::TDateTime fim = f.Fields(kFeDataFinalFerias)->AsDateTime();
              // Besides overlapping the period, the row must belong to the class type set at the
              // moment and to the receipt sequence in FSeqReciboFerias.
              if ((Entre(ini, c.FDataInicial, c.FDataFinal) || Entre(fim, c.FDataInicial, c.FDataFinal) ||
                   (ini <= c.FDataInicial && fim >= c.FDataFinal)) &&
                  f.Fields(kFeTipoAula)->AsInteger() == GetCodigoProfTipoAula() &&
                  f.Fields(kFeSeqRecibo)->AsInteger() == c.FSeqReciboFerias)
                r += f.Fields(kFeValor)->AsFloat();
            });
  LinhaBase("Valor Pago na Férias ", r);
  return r;
}

// Takes the value just calculated out of a target event, so the result must be set before the
// call. Event kinds outside 1 to 3 change nothing.
void TmoxOProced068::AjustarEventoDescontoFerias(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const int tipo = Int(c.FcurEvento, kEvTipoEvento);
  if (tipo < 1 || tipo > 3) return;
  // The instalment test comes first, so an allowance structure with such a receipt goes to 14005.
  const int alvo = RecebioEhParcelamento() ? 14005 : EstruturaAbono() ? 13953 : 13979;
  const double valor = GetResultadoValor();
  // With a class type set, only that class type's row of the target changes. ExecutarInterno makes
  // a further call with class type 0 for the event itself.
  if (c.FUtilCalcProfNovo && GetCodigoProfTipoAula() > 0) {
    TEventoTipoAula* e = nullptr;
    c.EncontrarEventoTipoAula(alvo, GetCodigoProfTipoAula(), e, true);
    e->Valor -= valor;
  } else {
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(alvo, e, true);
    e->Valor -= valor;
  }
  MontarRateioBase(12036, ACodigoEvento, -1);
}

// Reduces the monthly items by what was recorded for vacations starting in the competence month,
// then rebuilds the value from them. It needs the items PegarTotalDespesa added. An item of 300
// with 200 already charged over 20 days leaves 100 and a reference of 10. Without such a receipt
// the caller's value stands.
void TmoxOProced068::ProporionalizarFerias(TTipoDespesaPlanoSaude ATipo) {
  TCalculoContainer& c = *Container;
  const bool empresa = EmpresaPaga();
  double dias = 0, pago = 0;
  for (const auto& r : c.FDadosFeriasRecibo) {
    if (r->TipoRecibo == 3 || r->SeqReciboFerias != 1 || pl::YearOf(r->DataFerias) != pl::YearOf(c.FCompet) ||
        pl::MonthOf(r->DataFerias) != pl::MonthOf(c.FCompet))
      continue;
    dias += r->DiasFerias;
    // Restarted for each receipt, because the items keep their earlier reductions: the last pass
    // sums what is left after all of them.
    SetResultadoValor(0);
    for (const auto& item : FGerentePlanoSaude->PlanoSaude) {
      if (item->TipoDespesa != ATipo) continue;
      // A reference into the item, so the reduction stays in FGerentePlanoSaude after this method.
      double& alvo = empresa ? item->ValorBenefEmp : item->Valor;
      Percorrer(c, c.FcurCalculoFuncPlanoSaudeFerias, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
                [&](pl::TnClientDataSet& f) {
                  // The recorded row must agree in operator, dependant, expense kind, vacation
                  // start and receipt sequence. Null codes compare as 0, which matches the
                  // employee's own items.
                  if (IntNulo(f, kCfOutEmp) != item->CodigoOutEmp || IntNulo(f, kCfDepend) != item->CodigoDepend ||
                      IntNulo(f, kCfTipo) != item->TipoDespesa ||
                      !pl::SameDate(f.Fields(kCfDataInicialFerias)->AsDateTime(), r->DataInicialFerias) ||
                      IntNulo(f, kCfSeqRecibo) != r->SeqReciboFerias)
                    return;
                  const double v = f.Fields(empresa ? kCfValorBenefEmp : kCfValor)->AsFloat();
                  alvo -= v;
                  pago += v;
                  if (c.FUtilMemCalc) {
                    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
                    std::string texto = std::string("Proporção Férias ") + (empresa ? "(Benef. Empresa) " : "");
                    if (item->CodigoDepend > 0) texto += " - Dependente : " + std::to_string(item->CodigoDepend);
                    m.AddMemCalc(0, texto, v, 2, m.IdValor, 1, 1, 1);
                  }
                });
      SetResultadoValor(GetResultadoValor() + alvo);
    }
  }
  // Days come off the reference and the notice is raised only when an amount was found; otherwise
  // the reference stays at 30.
  if (pago > 0) {
    SetResultadoReferencia(GetResultadoReferencia() - dias);
    pl::TnAviso& aviso = *c.FGerenteAviso;
    aviso.AddTituloMensagem(
        "O valor do plano de saúde, descontado no recibo mensal, corresponde ao valor mensal diminuido do valor "
        "descontado no recibo de férias. A integração do desconto das férias ocorrerá de forma proporcional em "
        "cada mês.",
        pl::ntMsgConfirmacao);
    aviso.AddInformacao("", c.FCodigoEmpresa, c.FCodigoFuncContr);
  }
  // Completes the text ExecutarInterno started, as in 300 - 200, so that text has to be set before
  // this method is called.
  if (c.FUtilMemCalc) SetCalculoValor(GetCalculoValor() + " - " + pl::FloatToStr(pago));
}

// For tdAdesao and tdOutros in a recalculation that gave no value, enters an item or a notice,
// provided the event has a row in curCalculoEventoRecalcImp.
void TmoxOProced068::PrepaPlanoSaudeRecalc(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const TTipoDespesaPlanoSaude tipo = PegarTipoDespesaPlanoSaude(GetEstruturaEvento());
  if (tipo != tdAdesao && tipo != tdOutros) return;
  int planos = 0, outEmp = 0;
  Percorrer(c, c.FcurFuncPlanoSaude, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
            [&](pl::TnClientDataSet& p) {
              ++planos;
              outEmp = IntNulo(p, kPlOutEmp);
            });
  if (!container_busca::Localizar(c.curCalculoEventoRecalcImp, {pl::Variant(c.FCodigoEmpresa),
                                                                pl::Variant(c.FCodigoFuncContr),
                                                                pl::Variant(ACodigoEvento)}))
    return;
  // A single plan leaves no doubt about the operator, so an item of 1.0 is added. With several,
  // outEmp holds just the last one read, and the employee goes to the exclusion notices instead.
  if (planos == 1)
    FGerentePlanoSaude->AddItem(c.FCodigoFuncContr, outEmp, tipo, FTipoCalcPlanoSaude, 1.0, 0);
  else if (planos > 1)
    c.FGerenteAviso->AddExclusao(tipo == tdAdesao ? "Empregados com mais de um Plano de Saúde que precisam de "
                                                    "lançamento manual do Valor da Adesão"
                                                  : "Empregados com mais de um Plano de Saúde que precisam de "
                                                    "lançamento manual de Outras Despesas",
                                 c.FCodigoEmpresa, c.FCodigoFuncContr);
}

// ---- Execution ---------------------------------------------------------------------

bool TmoxOProced068::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  // Without plan rows, or for a 97.09. structure in the salary bonus, the event ends with its
  // result untouched.
  if (!container_busca::Aberto(c.FcurFuncPlanoSaude) || c.FcurFuncPlanoSaude->IsEmpty() ||
      (c.FCodigoTipoCalc == tncfAbonoSal && estrut.starts_with("97.09.")))
    return true;
  const bool memoria = c.FUtilMemCalc;
  CodigoEstrut78 = estrut.size() >= 8 ? estrut.substr(6, 2) : std::string();
  FTipoCalcPlanoSaude = PegarTipoCalcPlanoSaude(estrut);
  const TTipoDespesaPlanoSaude tipo = PegarTipoDespesaPlanoSaude(estrut);
  const bool ferias = EstruturaDeFerias();
  // Set before any cost is fetched: items are scaled by reference / 30, so 30 leaves them whole in
  // a monthly structure.
  SetResultadoReferencia(ferias ? PegarDiasFeriasTotal() : 30);
  if (!ferias) {
    const double base = PegarTotalDespesa(tipo);
    SetResultadoBase(base);
    SetResultadoValor(base);
    if (memoria) {
      SetFormulaValor("Base Calc - Vlr Férias");
      SetCalculoValor(pl::FloatToStr(base));
    }
    ProporionalizarFerias(tipo);
  } else if (CalculandoFerias()) {
    const double base = PegarTotalDespesa(tipo);
    SetResultadoBase(base);
    // A cost of 300 over 20 vacation days gives 300 / 30 * 20 = 200.
    SetResultadoValor(base / 30 * GetResultadoReferencia());
    if (memoria) {
      SetFormulaValor("Base Calc / 30 * Dias Férias");
      SetCalculoValor(pl::FloatToStr(base) + " / 30 * " + pl::FloatToStr(GetResultadoReferencia()));
    }
  } else {
    if (c.FRecalcPlanoSaude) PegarTotalDespesa(tipo);  // for its items and memory lines
    // Each class type is valued and adjusted on its own, then the code after the loop does the
    // same for the event as a whole and overwrites the results set here.
    if (c.FUtilCalcProfNovo && GetCodigoProfTipoAula() == 0) {
      for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
        // The destructor puts the class type back to 0 at the end of each pass, also when an
        // exception leaves it; the code after the loop relies on that 0.
        struct TVoltar {
          TmoxOProced068* p;
          ~TVoltar() { p->SetCodigoProfTipoAula(0); }
        } voltar{this};
        SetCodigoProfTipoAula(codigo);
        const double base = PegarValorPagoFeriasProf(estrut);
        SetResultadoBase(base);
        SetResultadoReferencia(PegarDiasFeriasNoMes());
        SetResultadoValor(pl::Dividir(base, PegarDiasFeriasTotal()) * GetResultadoReferencia());
        AjustarEventoDescontoFerias(ACodigoEvento);
      }
    }
    const double base = PegarValorPagoFerias(estrut);
    const double total = PegarDiasFeriasTotal();
    SetResultadoBase(base);
    SetResultadoReferencia(PegarDiasFeriasNoMes());
    // A charge of 200 for 20 days, 12 of them in the month, gives 200 / 20 * 12 = 120.
    SetResultadoValor(pl::Dividir(base, total) * GetResultadoReferencia());
    AjustarEventoDescontoFerias(ACodigoEvento);
    if (memoria) {
      SetFormulaValor("Base Calc / Dias Ferias * Dias Férias no Mês");
      SetCalculoValor(pl::FloatToStr(base) + " / " + pl::FloatToStr(total) + " * " +
                      pl::FloatToStr(GetResultadoReferencia()));
    }
  }
  if (c.FRecalcPlanoSaude && GetResultadoValor() == 0) PrepaPlanoSaudeRecalc(ACodigoEvento);
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  if (c.FUtilCalcProfNovo) DistribuirEventoTipoAula(ACodigoEvento, {0});
  return true;
}

PL_REGISTER_CLASS(TmoxOProced068);
