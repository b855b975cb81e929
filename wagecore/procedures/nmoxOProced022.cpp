/*
 * Turns the stability time left at a termination into pay, by a path chosen from the event
 * structure. ChecarEventoLancamento has to set the reference first, as hours or as a count of
 * twelfths, because ExecutarInterno reads it to compute the value. On the two termination types
 * the 13th and vacation structures finish in their own methods; other cases take the hourly path,
 * where a factor found by walking the stability and agreement cursors scales the value.
 */
#include "wagecore/procedures/nmoxOProced022.h"

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Texto;
using campos_cursor::Campo;

namespace {
constexpr int kRescDiasEstabilidade = 6;
constexpr int kRescDataRescisao = 8;
constexpr int kTcProporcCalculo13Dia = 12;
constexpr TnTipoSit kEstabilidade = static_cast<TnTipoSit>(82);

bool EhDoProcedimento(const std::string& e) {
  return e == "05.07.01.01" || e == "05.07.02.01" || e == "05.07.03.01";
}

}  // namespace

// Each full 30 days count one and a remainder of 15 or more counts one more: 14 days give 0, 44
// give 1 and 45 give 2. When the contract type's field is "1" the raw day count comes back
// instead, so callers must not assume twelfths.
int TmoxOProced022::AvosEstabilidade() {
  TCalculoContainer& c = *Container;
  int dias = Int(c.curRescisao, kRescDiasEstabilidade);
  if (pl::Trim(Texto(c.FcurTipoContrato, kTcProporcCalculo13Dia)) == "1") return dias;
  int avos = 0;
  while (dias >= 15) {
    ++avos;
    dias -= 30;
  }
  return avos;
}

bool TmoxOProced022::ChecarEventoLancamento(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  if (e == "05.07.01.01") {
    const double ref = GetHorasPreCalc(kEstabilidade)->GetTotalHoras();
    SetResultadoReferencia(ref);
    if (c.FUtilMemCalc) {
      SetFormulaRefer("(Hrs Estabilidade Rescisão Diurnas + Hrs Estabilidade Rescisão Noturnas)");
      SetCalculoRefer("(" + pl::FormatarTipoData(FTipoData, double(pl::Round(ref))) + ")");
    }
  } else if (e == "05.07.02.01" || e == "05.07.03.01") {
    // The computed count is a fallback: it is set only when PegarValoresLancamento returns false,
    // so a launched reference is kept.
    if (!PegarValoresLancamento(ACodigoEvento)) SetResultadoReferencia(AvosEstabilidade());
  }
  return GetResultadoReferencia() != 0;
}

void TmoxOProced022::Calcula13(int ACodigoEvento) {
  double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  // The tbAvos total stands in when the event has no value total. With a base of 2400, a divisor
  // of 12 and a reference of 2, the stored base is 200 and the value 400.
  if (base == 0) base = GetTotalTipoBase(ACodigoEvento, 0, tbAvos);
  base = base / GetDividir13();
  SetResultadoBase(base);
  SetResultadoValor(base * GetResultadoReferencia());
  if (Container->FUtilMemCalc) {
    TipoFormulaValor(24);
    TipoCalculoValor(24);
  }
}

void TmoxOProced022::CalculaFerias(int ACodigoEvento) {
  const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  // The reference becomes minutes here and replaces the one set before: 3 twelfths of a
  // 13200-minute monthly load with divisor 12 give 3300. An hourly base of 10 then pays 10 * 3300
  // / 60 = 550.
  const double ref = AvosEstabilidade() * pl::Dividir(GetCargaMensal(), GetDividir13());
  SetResultadoBase(base);
  SetResultadoReferencia(ref);
  SetResultadoValor(base * ref / 60);
  if (Container->FUtilMemCalc) {
    TipoFormulaValor(24);
    TipoCalculoValor(24);
  }
}

bool TmoxOProced022::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
  // These two structures return before the reduction factor and the integration step below.
  if (rescisao && e == "05.07.02.01") {
    Calcula13(ACodigoEvento);
    return true;
  }
  if (rescisao && e == "05.07.03.01") {
    CalculaFerias(ACodigoEvento);
    return true;
  }
  const double ref = GetResultadoReferencia();
  double base = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  double valor;
  // An hourly base is preferred, and the monthly total over the monthly load is the fallback. For
  // 600 minutes, 12 per hour gives 120, and so does 2640 over a load of 13200 minutes.
  if (base != 0) {
    valor = ref * base / 60;
  } else {
    base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    valor = pl::Dividir(base, GetCargaMensal()) * ref;
  }
  SetResultadoBase(base);
  SetResultadoValor(valor * PegarPercReducaoContradoTrabalho());
  if (c.FUtilMemCalc) {
    TipoFormulaValor(16);
    TipoCalculoValor(16);
  }
  IntegraValorAcrescentar(ACodigoEvento);
  // Has to stay after the value and the integration: the value is kept, and only the base and the
  // reference are cleared.
  if (GetResultadoReferencia() > 59999) {
    SetResultadoBase(0);
    SetResultadoReferencia(0);
  }
  return true;
}

// Judges the stability row the cursor is on, so the caller positions it. A period that ends on the
// termination date itself does not count, nor does one with no end date.
bool TmoxOProced022::DataEstabilEhMaiorDataRescisao() {
  TCalculoContainer& c = *Container;
  const pl::TField* fim = c.FcurFuncEstabil->FindField("DATAFINAL");
  return fim != nullptr && !fim->IsNull() && Data(c.curRescisao, kRescDataRescisao) < fim->AsDateTime();
}

// Percentages are on a 0 to 100 scale and each band includes its lower limit: 24.9 gives 0, 25
// gives 0.5, 50 gives 0.75 and 70 gives 1. Zero or a negative percentage also gives 1, since the
// first band starts above 0. The TIPOADESAO test reads the agreement row the cursor is on.
double TmoxOProced022::ObterPercentual(double APercentual) {
  TCalculoContainer& c = *Container;
  if (Campo(*c.FcurReducaoContratoTrabalho, "TIPOADESAO") == 2) return 1;
  if (APercentual > 0 && APercentual < 25) return 0;
  if (APercentual >= 25 && APercentual < 50) return 0.5;
  if (APercentual >= 50 && APercentual < 70) return 0.75;
  return 1;
}

// A factor of 1 leaves the value whole and is the answer whenever no stability row or agreement is
// found. The walk relies on an employee's rows being adjacent, as it stops at the first row of
// someone else.
double TmoxOProced022::PegarPercReducaoContradoTrabalho() {
  TCalculoContainer& c = *Container;
  if (!EhDoProcedimento(GetEstruturaEvento())) return 1;
  double fator = 1;
  auto& estabil = c.FcurFuncEstabil;
  auto& acordos = c.FcurReducaoContratoTrabalho;
  if (!estabil || !estabil->Active() || estabil->IsEmpty()) return fator;
  const std::vector<pl::Variant> chave = {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)};
  if (!container_busca::Localizar(*estabil, chave)) return fator;
  for (; !estabil->Eof() && c.MesmoFuncionario(*estabil); estabil->Next()) {
    if (!DataEstabilEhMaiorDataRescisao()) continue;
    // One period still open at termination with another TIPOALTERACAO is enough for full pay,
    // whatever factor earlier rows gave.
    if (Campo(*estabil, "TIPOALTERACAO") != 5) return 1;
    if (!acordos || !acordos->Active() || acordos->IsEmpty() || !container_busca::Localizar(*acordos, chave))
      continue;
    // The first agreement is the yardstick for the rest. Two agreements of 50 and 70 percent have
    // no common factor, so the user is warned and the value stays whole.
    const double perc = Campo(*acordos, "PERCREDUCAO");
    const double tipo = Campo(*acordos, "TIPOADESAO");
    for (; !acordos->Eof() && c.MesmoFuncionario(*acordos); acordos->Next()) {
      if (Campo(*acordos, "PERCREDUCAO") != perc || Campo(*acordos, "TIPOADESAO") != tipo) {
        NotificarHistoricosDiferentes();
        return 1;
      }
      fator = ObterPercentual(Campo(*acordos, "PERCREDUCAO"));
    }
  }
  return fator;
}

void TmoxOProced022::NotificarHistoricosDiferentes() {
  TCalculoContainer& c = *Container;
  // Without a warning manager the message is dropped, but the caller still falls back to the
  // factor 1.
  if (c.FGerenteAviso == nullptr) return;
  const std::string titulo = std::string(27, ' ').append(
      "ATENÇÃO!  \r\n"
      "Funcionário com Estabilidades diferentes de Redução/Suspensão de  Jornada MP 936/2020! \r\n"
      "Verificar cálculo da estabilidade e efetuar ajuste no movimento variável caso necessário.\r\n");
  c.FGerenteAviso->AddTituloMensagem(titulo, pl::ntMsgConfirmacao);
  c.FGerenteAviso->AddAviso("", Int(c.FcurFuncEstabil, 0), Int(c.FcurFuncEstabil, 1));
}

PL_REGISTER_CLASS(TmoxOProced022);
