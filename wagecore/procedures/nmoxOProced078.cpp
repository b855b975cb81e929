#include "wagecore/procedures/nmoxOProced078.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"

using namespace campos_cursor;

namespace {
constexpr int kFeriasMes = 14005;      // vacation of receipts without payment date
constexpr int kFeriasPagas = 13979;    // vacation of the other receipts
constexpr int kValeFerias = 3;         // voucher instalment discounted with vacation
}  // namespace

double TmoxOProced078::PegarValorFeriasEventoFeriasParcelada(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet) return 0;
  double total = 0;
  container_linhas::PercorrerFuncionario(c, c.FcurFeriasEventoParcelado, [&](pl::TnClientDataSet& ds) {
    if (CampoInt(ds, "CodigoEvento") == ACodigoEvento) total += Campo(ds, "ValorEvento");
  });
  return total;
}

double TmoxOProced078::PegarValorFeriasEventoFeriasParcelada(const std::string& ACodigoEstrut) {
  auto& ds = Container->FCloneCurEventoEstrut;
  if (!container_busca::Localizar(ds, {pl::Variant(ACodigoEstrut)})) return 0;
  return PegarValorFeriasEventoFeriasParcelada(CampoInt(*ds, "CodigoEvento"));
}

bool TmoxOProced078::EhReciboFeriasOriginalParcela() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfFerias) return false;
  const pl::TField* pgto = CampoLinha(c.curReciboFerias, "DataPgto");
  const int seq = ValorInt(CampoLinha(c.curReciboFerias, "SeqReciboFerias"));
  return pgto != nullptr && pgto->IsNull() && seq == c.FSeqReciboFerias && seq == 1;
}

double TmoxOProced078::ParcelasValeFerias() {
  TCalculoContainer& c = *Container;
  double total = 0;
  container_linhas::PercorrerFuncionario(c, c.FcurVale, [&](pl::TnClientDataSet& ds) {
    if (CampoInt(ds, "IRRFVale") == kValeFerias && pl::DateOf(CampoData(ds, "Compet")) == pl::DateOf(c.FCompet))
      total += Campo(ds, "ValorParcela");
  });
  return total;
}

double TmoxOProced078::PegarValorDescontoFerias() {
  TCalculoContainer& c = *Container;
  const int tipoAula = GetCodigoProfTipoAula();
  // Without vacation of the month the pack never creates 14005: nothing to
  // discount then.
  if (c.FUtilCalcProfNovo && tipoAula > 0) {
    const TEventoTipoAula* ferias = c.GetEventoTipoAula(kFeriasMes, tipoAula);
    double d = (ferias != nullptr ? ferias->Valor : 0) + ParcelasValeFerias();
    const int seq = c.FSeqReciboFerias;
    container_linhas::PercorrerFuncionario(c, c.FcurFeriasEventoProf, [&](pl::TnClientDataSet& ds) {
      if (CampoTexto(ds, "CodigoEstrut") == "97.06.02" && CampoInt(ds, "CodigoProfTipoAula") == tipoAula &&
          CampoInt(ds, "SeqReciboFerias") == seq)
        d -= Campo(ds, "ValorEvento");
    });
    if (d < 0) {
      TEventoTipoAula* e = nullptr;
      if (!c.EncontrarEventoTipoAula(kFeriasMes, tipoAula, e, true)) {
        e->Gravar = false;
        e->Acumular = false;
      }
      e->Base = std::fabs(e->Valor);
      d = 0;
    }
    return d;
  }
  TDadosEvento* ferias = nullptr;
  double d = (c.GetEvento(kFeriasMes, ferias) ? ferias->Valor : 0) + ParcelasValeFerias();
  if (d < 0) {
    TDadosEvento* e = nullptr;
    if (!c.EncontrarEvento(kFeriasPagas, e, true)) {
      e->Gravar = false;
      e->Acumular = false;
    }
    e->Base = std::fabs(e->Valor);
    d = 0;
  }
  return d;
}

double TmoxOProced078::ValorCalculado(int ACodigoEvento) {
  TDadosEvento* e = nullptr;
  if (!Container->GetEvento(ACodigoEvento, e))
    throw pl::Exception("Evento " + std::to_string(ACodigoEvento) + " ainda não calculado: o evento " +
                        std::to_string(GetCodigoEvento()) + " depende dele e deve vir depois na ordem de cálculo.");
  return e->Valor;
}

bool TmoxOProced078::ExecutarInterno(int ACodigoEvento) {
  (void)ACodigoEvento;
  const std::string s = GetEstruturaEvento();
  const int tipo = Container->FCodigoTipoCalc;
  auto valor = [this](int codigo) { return PegarValorFeriasEventoFeriasParcelada(codigo); };
  auto estrutura = [this](const char* e) { return PegarValorFeriasEventoFeriasParcelada(std::string(e)); };
  if (tipo == tncfFerias) {
    if (s == "97.07.03" && EhReciboFeriasOriginalParcela())
      SetResultadoValor(pl::RoundValor(ValorCalculado(5021) + ValorCalculado(5022) - ValorCalculado(5023), 2));
  } else if (s == "99.02.01.02.026") {
    SetResultadoValor(valor(5021) + valor(5022) - PegarValorTrocoFeriasParceladas());
  } else if (s == "97.07.03") {
    SetResultadoValor(PegarValorDescontoFerias());
  } else if (s == "98.02.12") {
    SetResultadoValor(estrutura("98.02.12"));
  } else if (s == "97.02.11") {
    SetResultadoValor(estrutura("97.02.02"));
  }
  if (s == "97.07.04") {
    SetResultadoValor(valor(5021) + valor(5022) - valor(5023));
    return true;
  }
  if (s == "97.09.15")
    SetResultadoValor(estrutura("97.09.05"));
  else if (s == "98.03.09")
    SetResultadoValor(estrutura("98.03.02"));
  return true;
}

PL_REGISTER_CLASS(TmoxOProced078);
