/*
 * Applies the event's calculation value, as a percentage or a plain factor, to a base picked by
 * the first five characters of the structure. ExecutarInterno first decides whether the structure
 * runs in this calculation type and whether it is recorded and accumulated. CalcularBase then
 * builds the 13th-salary base and reports through FAchouBase whether the structure had a rule.
 * Without one, ExecutarInterno tries value and hourly bases, then twelfths, then averages,
 * stopping at the first positive value.
 */
#include "wagecore/procedures/nmoxOProced094.h"

#include <initializer_list>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace {

constexpr int kEvValorCalculo = 6;   // event: calculation value
constexpr int kSindPercAdto13 = 12;  // union: 13th-salary advance percentage
constexpr double kValorTeto = 9999999999.99;
constexpr const char* kEstrutDeducaoMedica = "02.14.01.01";

bool Um(const std::string& s, std::initializer_list<const char*> l) {
  for (const char* x : l)
    if (s == x) return true;
  return false;
}

std::string Real(double v) { return pl::FloatToStr(v); }

}  // namespace

// Adds to the base already set, so the caller must store its own base first. References are in
// minutes: base 100, values 50, references 120 and hourly value 10 give 100 + 50 + 120 / 60 * 10 =
// 170.
void TmoxOProced094::AcumulaBase(int ACodigoEvento) {
  SetResultadoBase(GetResultadoBase() + GetTotalTipoBase(ACodigoEvento, 0, tbValores));
  SetResultadoBase(GetResultadoBase() + GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) / 60 *
                                            GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora));
}

void TmoxOProced094::CalcularBase(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbAvos));
  FAchouBase = true;
  const std::string p = GetEstruturaEvento().substr(0, 5);
  const int divisor = GetDividir13();
  const double u = pl::Dividir(GetResultadoBase(), divisor);
  // With divisor 12 the quotient is a monthly twelfth and a day is a thirtieth of it: 3600 / 12 =
  // 300, then 10 a day, so 20 leave days give 200. With another divisor the quotient is used per
  // day as it is.
  const double uDia = divisor == 12 ? u / 30 : u;
  auto por = [&](double base, bool acumula) {
    SetResultadoBase(base);
    if (acumula) AcumulaBase(ACodigoEvento);
  };
  if (p == "04.01") {
    // The advance has no base in December or with less than one twelfth. FAchouBase stays true
    // even then, so the zero stands and ExecutarInterno does not go on to its other bases.
    if (c.FAvos13 < 1 || pl::MonthOf(c.FCompet) == 12)
      SetResultadoBase(0);
    else
      por(u * c.FAvos13 * (container_linhas::Num(c.curSindicato, kSindPercAdto13) / 100), true);
  } else if (p == "04.02" || p == "05.12") {
    // The multiplier excludes maternity-leave twelfths, but the extra bases are added according to
    // the total twelfths in FAvos13.
    por(u * c.FAvos13ComLicMat, c.FAvos13 > 0);
  } else if (p == "04.03") {
    por(u * c.FAvos13, c.FAvos13 > 0);
  } else if (p == "04.05" || p == "05.15") {
    por(uDia * c.FDiasLicMat, c.FDiasLicMat > 0);
  } else if (p == "04.07" || p == "05.21") {
    por(uDia * c.FDiasLicMatProrrog, c.FDiasLicMatProrrog > 0);
  } else if (p == "04.04" || p == "05.14") {
    por(u * c.FAvos13LicMat, c.FAvos13LicMat > 0);
  } else if (p == "04.06" || p == "05.16") {
    por(u * c.FAvos13AcidTrab, c.FAvos13AcidTrab > 0);
  } else if (p == "05.13") {
    por(u * c.FAvos13API, c.FAvos13API > 0);
  } else if (p == "05.18") {
    por(u * c.FAvos13APP, c.FAvos13APP > 0);
  } else {
    // The twelfths total stored at the top is left in the base; ExecutarInterno replaces it when
    // it sees this flag.
    FAchouBase = false;
  }
}

// Sums what this structure was already given in other calculations. The search lands on the first
// row at or after the structure, and the walk ends when the structure changes, so the rows must be
// ordered by structure. No data set, a closed one or no row found gives 0. The data set's cursor
// is moved.
double TmoxOProced094::BuscarValorCalcAnt() {
  TCalculoContainer& c = *Container;
  pl::TnClientDataSet* ce = c.FcurCalculoEvento.get();
  const std::string estrut = GetEstruturaEvento();
  if (ce == nullptr || !ce->Active() || !ce->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(estrut)})) return 0;
  const bool complementar = c.FCodigoTipoCalc == 5 || c.FCodigoTipoCalc == 7 || c.FCodigoTipoCalc == 15;
  const pl::TDateTime de = pl::IncMonth(c.FCompet, -1), ate = pl::IncMonth(c.FCompet, 1);
  double total = 0;
  const pl::TField* fEstrut = ce->FieldByName("CodigoEstrut");
  for (; !ce->Eof() && fEstrut->AsString() == estrut; ce->Next()) {
    const pl::TDateTime compet = ce->FieldByName("Compet")->AsDateTime();
    const bool anterior = ce->FieldByName("DataInicialFolha")->AsDateTime() < c.FDataInicial &&
                          ce->FieldByName("CodigoPerCalculo")->AsInteger() != c.FCodigoPerCalc;
    // A row counts once even when both conditions hold. For the three complementary types the
    // window includes both ends: with FCompet on 1 March it runs from 1 February to 1 April.
    if (anterior || (complementar && compet >= de && compet <= ate))
      total += ce->FieldByName("ValorEvento")->AsFloat();
  }
  return total;
}

void TmoxOProced094::CalcularValorDeducaoMedicaCovid19() {
  TCalculoContainer& c = *Container;
  if (GetResultadoValor() <= 0 || GetEstruturaEvento() != kEstrutDeducaoMedica) return;
  const double teto = GetFaixaINSSValorTetoMaxLimitada(kValorTeto);
  if (teto <= 0 && c.FGerenteAviso != nullptr) {
    // Without a band the ceiling is unknown: the deduction is not granted.
    c.FGerenteAviso->AddTituloMensagem(
        "Teto do INSS não encontrado na tabela de faixas do INSS do funcionário:", pl::ntMsgAviso);
    c.FGerenteAviso->AddAviso("Evento: " + std::to_string(GetCodigoEvento()) + " - " + kEstrutDeducaoMedica +
                                  ": dedução médica limitada a 0,00.",
                              c.FCodigoEmpresa, c.FCodigoFuncContr);
  }
  // With a ceiling of 800 and 500 already taken, 300 is left, so a result of 450 is cut to 300 and
  // one of 200 is kept.
  double limite = teto - BuscarValorCalcAnt();
  // The earlier values may exceed the ceiling: a deduction is never negative.
  if (limite < 0) limite = 0;
  if (GetResultadoValor() > limite) SetResultadoValor(limite);
}

bool TmoxOProced094::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string p = GetEstruturaEvento().substr(0, 5);
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  bool calcular = true;
  // These 13th-salary structures are skipped in a termination unless its 13th is paid as
  // "Complem". They are recorded only in the 13th-salary types, but a provision run still
  // accumulates them.
  if (Um(p, {"04.02", "04.04", "04.05", "04.06", "04.07"})) {
    calcular = !rescisao || c.FRescisao13 == "Complem";
    const bool decimo = tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif;
    SetGravar(decimo);
    SetAcumular(decimo || c.FCalculandoProvisao);
  } else if (Um(p, {"05.12", "05.13", "05.14", "05.15", "05.21", "05.16"})) {
    SetGravar(rescisao);
    SetAcumular(rescisao || c.FCalculandoProvisao);
    // 05.13 and 05.16 are left out here, so they are calculated whatever FRescisao13 holds.
    if (Um(p, {"05.12", "05.14", "05.15", "05.21"})) calcular = c.FRescisao13 == "Proporc";
  }
  // The record and accumulate flags are already set at this point; the base, reference and value
  // are left untouched.
  if (!calcular) return true;

  const double valorCalculo = container_linhas::Num(c.FcurEvento, kEvValorCalculo);
  double perc = valorCalculo;
  TDadosEvento* evento = nullptr;
  c.EncontrarEvento(ACodigoEvento, evento, true);
  FEventoReferEvento = evento->ReferEvento;
  std::string d = "1";
  // A percentage of 50 becomes the factor 0.5, while other kinds use the value as a plain
  // multiple. The string d only serves the formula texts.
  if (FEventoReferEvento == trePercentual) {
    perc /= 100;
    d = "100";
  }
  CalcularBase(ACodigoEvento);
  // Amounts already paid are discounted outside December, when there are twelfths, and not from
  // the advance structure itself.
  const bool desconta13 = p != "04.01" && pl::MonthOf(c.FCompet) != 12 && c.FAvos13 > 0;
  if (FAchouBase) {
    SetResultadoValor(GetResultadoBase() * perc);
    IntegraValorAcrescentar(ACodigoEvento);
    // A false answer ends the event here, after the integration but before the reference
    // adjustment at the end.
    if (desconta13 && !DescontarValoresJaPagos13(ACodigoEvento)) return true;
  } else {
    const double horas = pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbReferencias), 60);
    // Values of 100, an hourly value of 20 and references of 90 minutes give 100 + 20 * 1.5 = 130;
    // at 50 percent the value is 65.
    SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                     GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) * horas);
    SetResultadoValor(GetResultadoBase() * perc);
    CalcularValorDeducaoMedicaCovid19();
    if (GetResultadoValor() <= 0) {
      SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbAvos));
      SetResultadoReferencia(c.FAvos13);
      // This divides by a fixed 12, not by GetDividir13: a base of 2400 with 6 twelfths at 50
      // percent gives 2400 / 12 * 6 * 0.5 = 600.
      SetResultadoValor(GetResultadoBase() / 12 * GetResultadoReferencia() * (100.0 / 100) * perc);
      if (GetResultadoValor() <= 0) {
        SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbMediasValor));
        // The factor itself becomes the reference, so the value is simply base times reference.
        SetResultadoReferencia(perc);
        SetResultadoValor(GetResultadoBase() * GetResultadoReferencia());
        if (c.FUtilMemCalc) {
          SetFormulaValor("(Bs Calc * Perc. Cálculo)");
          SetCalculoValor("(" + Real(GetResultadoBase()) + " * " + Real(GetResultadoReferencia()) + ")");
        }
      } else if (c.FUtilMemCalc) {
        SetFormulaValor("(Bs Calc Avos / 12 * Avos 13º * Perc 13º) * (Valor Cálculo / " + d + ") ");
        SetCalculoValor("(" + Real(GetResultadoBase()) + "/12 * " + Real(GetResultadoReferencia()) + " * (" +
                        Real(100) + " / 100)) * (" + Real(valorCalculo) + "/" + d + ")");
      }
      // When no base gave a positive value, the reference is cleared so that neither the twelfths
      // nor the factor tried above remains in the result.
      if (GetResultadoValor() <= 0) SetResultadoReferencia(0);
    } else if (c.FUtilMemCalc) {
      SetFormulaValor("(Bs Calc Vlrs Hora * Bs Calc Refer * (Valor Cálculo / " + d + ") / 60)");
      SetCalculoValor("(" + Real(GetResultadoBase()) + " * " + Real(GetResultadoReferencia()) + " * (" +
                      Real(valorCalculo) + "/" + d + ") / 60)");
    }
    // Here the discount comes before the integration, so a false answer skips the integration and
    // the vacation proportion as well.
    if (desconta13 && !DescontarValoresJaPagos13(ACodigoEvento)) return true;
    IntegraValorAcrescentar(ACodigoEvento);
    CalcularPropFerias(ACodigoEvento);
  }
  if (GetResultadoValor() > 0) AlterarResultadoReferenciaProced9471(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced094);
