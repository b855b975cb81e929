/*
 * Loads the settings of the value average and prepares the choice of vacation receipts for it. The
 * settings come from the union columns, or from the exception cursors when TemExcecao() holds.
 * CarregarDadosMedia stores the months, the highest months and the divisor in members, and
 * CalcularTipo later narrows the divisor into FDivisor. The receipt rules are hooks bound in the
 * constructor and handed to EscolherRecibosMedia. The remaining methods answer questions about the
 * lists of averaged months.
 */
#include "wagecore/averages/nmoxOProcedBaseMediaValor.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/RegrasRecibosFerias.h"

namespace {

// Union cursor columns of value averages.
constexpr int snMesesMediaValor = 15;
constexpr int snMaiorMediaValor = 16;
constexpr int snDivMediaValor = 17;
constexpr int snTipoMediaValVar = 74;
constexpr int snDesconsMenorValor = 104;

bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

// Reads two digits at a position of the structure: "05.08" gives 5 at position 0 and 8 at position
// 3. A text too short or a character that is no digit gives 0.
int Numero(const std::string& e, std::size_t inicio) {
  if (e.size() < inicio + 2) return 0;
  const char a = e[inicio], b = e[inicio + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

// A missing cursor, row or column and a null field all read as 0, so callers cannot tell them from
// a stored zero.
int ColunaInt(const std::unique_ptr<pl::TnClientDataSet>& ds, int coluna) {
  if (Vazio(ds) || coluna >= ds->FieldCount() || ds->Fields(coluna)->IsNull()) return 0;
  return ds->Fields(coluna)->AsInteger();
}

}  // namespace

// The hooks capture this and reach Container only when called, so it need not be set yet. A copied
// object would carry hooks that still point to the source object.
TmoxOProcedBaseMediaValor::TmoxOProcedBaseMediaValor() {
  FReciboFeriasVencido = [this](const TDadosFerias& r) { return regras_proced::ReciboFeriasVencido(*Container, r); };
  FReciboFeriasInd = [this](const TDadosFerias& r) { return regras_proced::ReciboFeriasInd(*Container, r); };
  FReciboFeriasProporcionalInd = [this](const TDadosFerias& r) {
    return regras_proced::ReciboFeriasProporcionalInd(*Container, r);
  };
  FHeBaseProced90 = [this](int e) { return regras_proced::HeBaseProced90(*Container, e); };
  FDescontarValoresJaPagos13 = [this](int e) { return DescontarValoresJaPagos13(e); };
}

void TmoxOProcedBaseMediaValor::ConfigMediaValor(int& AMeses, int& AMaior, int& ADivisor) {
  if (!TemExcecao()) {
    AMeses = Sindicato(snMesesMediaValor);
    AMaior = Sindicato(snMaiorMediaValor);
    ADivisor = Sindicato(snDivMediaValor);
    return;
  }
  // Under an exception the three values come from the detail cursor, and an empty one yields
  // zeros, not the union's values.
  const auto& det = Container->FcurSindExcecaoMediaDet;
  AMeses = ColunaInt(det, 2);
  AMaior = ColunaInt(det, 3);
  ADivisor = ColunaInt(det, 4);
}

void TmoxOProcedBaseMediaValor::CarregarDadosMedia() {
  // The base class runs first so that the values assigned below prevail. The months are cut to
  // eight bits, while FDivisorEncontrado keeps the full number.
  TmoxOBaseMedias::CarregarDadosMedia();
  int meses = 0, maior = 0, divisor = 0;
  ConfigMediaValor(meses, maior, divisor);
  FMesesMedia = static_cast<std::uint8_t>(meses);
  FDivisorEncontrado = divisor;
  FMaior = static_cast<std::uint8_t>(maior);
  if (!TemExcecao()) RegraMedia13SemSindicato();
}

int TmoxOProcedBaseMediaValor::TipoMediaValVarConfig() {
  // The exception type is in the header cursor, unlike the months and divisor, which
  // ConfigMediaValor takes from the detail.
  return TemExcecao() ? ColunaInt(Container->FcurSindExcecaoMedia, 4) : Sindicato(snTipoMediaValVar);
}

void TmoxOProcedBaseMediaValor::CarregarDadosMediaValVar() {
  SetTipoMediaValVar(static_cast<std::uint8_t>(TipoMediaValVarConfig()));
  const auto& exc = Container->FcurSindExcecaoMedia;
  if (!TemExcecao())
    FDesconsMenorValor = pl::Trim(SindicatoTexto(snDesconsMenorValor)) == "1";
  else
    FDesconsMenorValor = exc->FieldCount() > 6 && pl::Trim(exc->Fields(6)->AsString()) == "1";
}

// Compares the configured divisor with the one now in FDivisorEncontrado. Settings 12, 12, 12 give
// false at once; 12, 6, 6 give true if the divisor found is 4 and false if it is 6.
bool TmoxOProcedBaseMediaValor::DesconsiderarMenorValorProporcional() {
  int meses = 0, maior = 0, divisor = 0;
  ConfigMediaValor(meses, maior, divisor);
  if (meses == maior && maior == divisor) return false;
  return divisor != FDivisorEncontrado;
}

void TmoxOProcedBaseMediaValor::CalcularTipo(int E, int B, int T, std::int8_t S) {
  TCalculoContainer& c = *Container;
  const std::string estrutura = GetEstruturaEvento();
  // When the two codes differ and the base event cursor is empty, FCodigoEstrut1 keeps its
  // previous content.
  if (E == B) {
    FCodigoEstrut1 = estrutura;
  } else if (!Vazio(c.FcurEventoBase)) {
    FCodigoEstrut1 = c.FcurEventoBase->Fields(4)->AsString();
  }
  if (T != PegarCodigoTipo()) {
    // The qualified call goes straight to TmoxOProcedBase. Other types therefore skip the receipt
    // choice below.
    TmoxOProcedBase::CalcularTipo(E, B, T, S);
    FDivisor = static_cast<std::uint8_t>(FDivisorEncontrado & 0xFF);
    return;
  }
  FEstrut12 = static_cast<std::uint8_t>(Numero(estrutura, 0));
  FEstrut45 = static_cast<std::uint8_t>(Numero(estrutura, 3));
  EscolherRecibosMedia(E, B, T, S, FReciboFeriasVencido, FReciboFeriasInd, FReciboFeriasProporcionalInd);
  // Taken after EscolherRecibosMedia so that a divisor changed during the choice is picked up.
  // Only the low byte is kept.
  FDivisor = static_cast<std::uint8_t>(FDivisorEncontrado & 0xFF);
}

bool TmoxOProcedBaseMediaValor::EhCalcRescisaoEQuantMesMediaMaiorConfNoSind(bool APrimeiroExcluido,
                                                                             pl::TDateTime ACompet) {
  // The count test keeps an absent or empty list from qualifying. The date must equal
  // FCompetInicial exactly, not merely fall in its month.
  return APrimeiroExcluido && CalcMediaRescisaoUltMesMaior() && FVetMedia && FVetMedia->Count() > 0 &&
         ACompet == FCompetInicial;
}

// Dates are compared by month, so 5 March matches an entry of 20 March. Without a list the answer
// is false.
bool TmoxOProcedBaseMediaValor::ExisteNaListaVetMedia(pl::TDateTime ACompet) const {
  if (!FVetMedia) return false;
  for (int i = 0; i < FVetMedia->Count(); ++i)
    if (pl::StartOfTheMonth((*FVetMedia)[i].Competencia) == pl::StartOfTheMonth(ACompet)) return true;
  return false;
}

// Applies the same month comparison to the temporary list, independently of what FVetMedia holds.
bool TmoxOProcedBaseMediaValor::ExisteNaListaVetMediaTmp(pl::TDateTime ACompet) const {
  if (!FVetMediaTmp) return false;
  for (int i = 0; i < FVetMediaTmp->Count(); ++i)
    if (pl::StartOfTheMonth((*FVetMediaTmp)[i].Competencia) == pl::StartOfTheMonth(ACompet)) return true;
  return false;
}
