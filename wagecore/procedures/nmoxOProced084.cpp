#include "wagecore/procedures/nmoxOProced084.h"

#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/nmoxOProced082Apoio.h"

using namespace campos_cursor;

std::string TmoxOProced084::PegarEstrutura() {
  const std::string e = GetEstruturaEvento().substr(0, 8);
  if (e == "96.01.07") return "98.02.10";
  if (e == "96.01.08") return "98.02.11";
  return {};
}

TnResultDevProv TmoxOProced084::BuscarDadosDevolucaoProvisao(const std::string& AEstrut) {
  TnResultDevProv r;
  if (AEstrut.empty()) return r;
  TCalculoContainer& c = *Container;
  const int evento = proced082::EventoDaEstrutura(c, AEstrut);
  if (evento == 0) return r;
  const std::string estrut = CampoTextoLimpo(c.FCloneCurEventoEstrut, "CODIGOESTRUT");
  auto& ds = c.FcurCalculoEvento;
  if (!container_busca::Localizar(ds, {pl::Variant(estrut), pl::Variant(evento)})) return r;
  const int ano = pl::YearOf(c.FCompet);
  // The advance of the year: the last type-20 row wins.
  for (; !ds->Eof() && CampoInt(ds, "CODIGOEVENTO") == evento && CampoTextoLimpo(ds, "CODIGOESTRUT") == estrut;
       ds->Next()) {
    if (CampoInt(ds, "CODIGOTIPOCALC") != 20 || pl::YearOf(CampoData(ds, "COMPET")) != ano) continue;
    r.ResultadoBase = Campo(ds, "BASEEVENTO");
    r.ResultadoReferencia = Campo(ds, "REFEREVENTO");
    r.ResultadoValor = Campo(ds, "VALOREVENTO");
  }
  return r;
}

bool TmoxOProced084::ExecutarInterno(int ACodigoEvento) {
  if (Container->FCodigoTipoCalc != 21) return true;
  const TnResultDevProv r = BuscarDadosDevolucaoProvisao(PegarEstrutura());
  SetResultadoBase(static_cast<double>(r.ResultadoBase));
  SetResultadoReferencia(static_cast<double>(r.ResultadoReferencia));
  SetResultadoValor(static_cast<double>(r.ResultadoValor));
  if (Container->FUtilMemCalc) {
    const std::string ev = "Ev: " + std::to_string(ACodigoEvento);
    SetFormulaBase(ev + ", Bs Calc");
    SetCalculoBase(pl::FloatToStr(GetResultadoBase()));
    SetFormulaRefer(ev + ", Referência");
    SetCalculoRefer(pl::FloatToStr(GetResultadoReferencia()));
    SetFormulaValor(ev + ", Valor");
    SetCalculoValor(pl::FloatToStr(GetResultadoValor()));
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced084);
