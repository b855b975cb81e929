#include "wagecore/procedures/nmoxOProced057.h"

#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Int;
using container_linhas::Num;

namespace {

constexpr int kCfgUtilValeTransp = 10;
constexpr int kCfgUtilRefeicao = 18;
constexpr int kCfgUtilBeneficio = 32;
constexpr int kEvValorCalculo = 6;
constexpr int kTotalVTransp = 2;
constexpr int kTotalRefeicao = 2;
constexpr const char* kRefeicaoAposRescisao = "01.01.20.06";

bool Rescisao(const TCalculoContainer& c) {
  return c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
}

// Without an employee dataset or without the field, the scale is 0, and the benefit rows are
// searched under that key.
pl::Variant EscalaBeneficio(const TCalculoContainer& c) {
  const pl::TField* f = c.FcurFuncionario ? c.FcurFuncionario->FindField("CODIGOESCALABENEFICIO") : nullptr;
  return f ? f->AsVariant() : pl::Variant(0);
}

}  // namespace

// The percentage comes from the event's current row, so that cursor must already stand on the
// event. A base of 2000 with a reference of 6 gives 120.
void TmoxOProced057::CalcularPercentual(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const double ref = Num(c.FcurEvento, kEvValorCalculo);
  SetResultadoBase(base);
  SetResultadoReferencia(ref);
  SetResultadoValor(base * ref / 100);
  if (c.FUtilMemCalc) {
    SetFormulaRefer("Valor Cálculo");
    SetCalculoRefer(container_linhas::Texto(c.FcurEvento, kEvValorCalculo));
    TipoFormulaValor(23);
    TipoCalculoValor(23);
  }
}

bool TmoxOProced057::EventoEhBeneficioRefeicaoAposRescisao() { return GetEstruturaEvento() == kRefeicaoAposRescisao; }

// Judges the benefit row the cursor is on, so the caller positions it first. A benefit dated on
// the dismissal day itself does not count, as the comparison is strict.
bool TmoxOProced057::BeneficioRefeicaoAposRescisao() {
  TCalculoContainer& c = *Container;
  if (!Rescisao(c) || !EventoEhBeneficioRefeicaoAposRescisao() || !c.FcurBeneficio) return false;
  auto& m = c.FcurBeneficio->Map<TMapBeneficio>();
  return m.DataBeneficio->AsDateTime() > c.FDataDemFunc;
}

void TmoxOProced057::CalcularValorPorTipoBeneficio() {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  // The codes are compared as text, so the length test keeps out longer codes that would sort
  // inside the range. A code rejected here keeps the percentage already calculated.
  if (estrut < "01.01.20.01" || estrut > kRefeicaoAposRescisao || estrut.size() != 11) return;
  const int tipo = estrut == kRefeicaoAposRescisao ? 5 : estrut.back() - '0';
  // Clears the percentage before the rows are summed, so an employee without benefit rows ends
  // with 0. Base and reference stay as they were set.
  SetResultadoValor(0);
  if (!container_busca::Aberto(c.FcurBeneficio)) return;
  pl::TnClientDataSet& ds = *c.FcurBeneficio;
  const std::vector<pl::Variant> chave{pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                       EscalaBeneficio(c), pl::Variant(tipo)};
  if (!container_busca::Localizar(ds, chave)) return;
  auto& m = ds.Map<TMapBeneficio>();
  const bool somenteAposRescisao = estrut == kRefeicaoAposRescisao;
  // Stops at the first row with another key, so the rows must be ordered by these four fields.
  while (!ds.Eof() && m.CodigoEmpresa->AsInteger() == c.FCodigoEmpresa &&
         m.CodigoFuncContr->AsInteger() == c.FCodigoFuncContr &&
         m.CodigoEscalaBeneficio->AsInteger() == chave[2].AsInteger() && m.TipoBeneficio->AsInteger() == tipo) {
    const double total = m.TotalBeneficio->AsFloat();
    if (!somenteAposRescisao || BeneficioRefeicaoAposRescisao()) SetResultadoValor(GetResultadoValor() + total);
    if (c.FUtilMemCalc) MCValorMaximo(total, 0);
    ds.Next();
  }
}

bool TmoxOProced057::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  if (estrut.starts_with("01.01.20")) {
    if (Int(c.FcurCfgEmpresaMox, kCfgUtilBeneficio) > 1) {
      CalcularPercentual(ACodigoEvento);
      CalcularValorPorTipoBeneficio();
    }
  } else if (estrut == "01.01.19.01") {
    const int refeicao = Int(c.FcurCfgEmpresaMox, kCfgUtilRefeicao);
    const double total = Num(c.FcurRefeicao, kTotalRefeicao);
    // Without a received total there is nothing to charge against, and the branch sets no result.
    if ((refeicao == 2 || refeicao == 4) && total > 0) {
      CalcularPercentual(ACodigoEvento);
      // The total is a ceiling: a percentage of 180 against 150 received becomes 150, while 120
      // stays 120.
      if (total < GetResultadoValor()) {
        SetResultadoValor(total);
        if (c.FUtilMemCalc) MCValorMaximo(total, 0);
      }
    }
  } else {
    const int vale = Int(c.FcurCfgEmpresaMox, kCfgUtilValeTransp);
    const double total = Num(c.FcurValeTransp, kTotalVTransp);
    // Setting 3 charges the full percentage whatever was received; setting 2 needs a positive
    // total and is capped by it.
    if (container_linhas::TemLinhaFuncionario(c, c.FcurFuncEscalaValeTransp) &&
        (vale == 3 || (vale == 2 && total > 0))) {
      CalcularPercentual(ACodigoEvento);
      if (vale == 2 && total < GetResultadoValor()) {
        SetResultadoValor(total);
        if (c.FUtilMemCalc) MCValorMaximo(total, 0);
      }
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  // Tested after the integration, so that an added amount keeps the base alive.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced057);
