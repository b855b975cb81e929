#include "wagecore/procedures/nmoxOProced083.h"

#include <initializer_list>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/nmoxOProced082Apoio.h"

using namespace container_linhas;
using namespace campos_cursor;

namespace {
constexpr int kAcumPIS = 13996;
constexpr int tcCalculaPIS = 8;  // contract type: pays PIS

bool Um(int v, std::initializer_list<int> l) {
  for (int x : l)
    if (v == x) return true;
  return false;
}
std::string Num(double v) { return pl::FloatToStr(v); }
}  // namespace

bool TmoxOProced083::CalcularEvento(int ACodigoEvento) {
  return TmoxOProcedBase::CalcularEvento(ACodigoEvento) || Container->FCalculandoProvisao;
}

bool TmoxOProced083::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento().substr(0, 8);
  const auto acum = proced082::Acumulador(c, kAcumPIS);
  if (estrut == "98.04.01") {
    SetResultadoBase(acum.Base);
  } else if (estrut == "98.04.02") {
    SetResultadoBase(acum.Valor);
  } else if (estrut == "98.04.03") {
    SetResultadoBase(acum.Referencia);
    Complemento13Dezembro();
  }
  SetResultadoBase(pl::RoundValor(GetResultadoBase(), 2));
  SetResultadoReferencia(0);
  if (Bool(c.FcurTipoContrato, tcCalculaPIS)) {
    SetResultadoReferencia(Campo(c.FcurCfgEmpresaMox, "PERCPIS"));
    if (c.FUtilMemCalc) {
      SetFormulaRefer("Campo Configuração Empresa (% PIS)");
      SetCalculoRefer(Num(GetResultadoReferencia()));
    }
  }
  // The frame rounds the value to cents afterwards.
  SetResultadoValor(GetResultadoBase() * GetResultadoReferencia() / 100);
  if (c.FUtilMemCalc) {
    SetFormulaValor("(Bs Calc * Referência / 100)");
    SetCalculoValor("(" + Num(GetResultadoBase()) + " * " + Num(GetResultadoReferencia()) + " / 100)");
  }
  LeituraComplementar(ACodigoEvento);
  IntegraValorAcrescentar(ACodigoEvento);
  if (GetResultadoValor() <= 0)
    SetResultadoBase(0);
  else
    proced082::MoverMemoriaAcumulador(c, kAcumPIS, 1);
  if (!c.FUtilCalcProfNovo) {
    CalcularPropFerias(ACodigoEvento);
  } else {
    DistribuirEventoTipoAula(ACodigoEvento, {13997});
    CalcularPropFeriasTipoAula(ACodigoEvento);
  }
  return true;
}

// A complementary termination of December paid in the next year also takes
// the 13th salary paid in the year.
void TmoxOProced083::Complemento13Dezembro() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfRescisaoCompl || pl::MonthOf(c.FCompet) != 12 ||
      DataPgtoRescComplNaCompetDaResc() || pl::YearOf(c.FCompet) == pl::YearOf(c.FDataPgto))
    return;
  const int evento = proced082::EventoDaEstrutura(c, "04.03.01.01");
  auto& ds = c.FcurCalculoEvento;
  if (evento == 0 || !container_busca::Aberto(ds) || ds->IsEmpty()) return;
  const std::string estrut = CampoTextoLimpo(c.FCloneCurEventoEstrut, "CODIGOESTRUT");
  const int ano = pl::YearOf(c.FCompet);
  if (!ds->GotoKeyAproximado(pl::gkaMAIG,
                             {pl::Variant(estrut), pl::Variant(evento), pl::Variant::FromDate(pl::EncodeDate(ano, 1, 1))}))
    return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  for (; !ds->Eof() && CampoInt(ds, "CODIGOEVENTO") == evento && pl::YearOf(CampoData(ds, "COMPET")) == ano;
       ds->Next()) {
    const double v = Campo(ds, "VALOREVENTO");
    SetResultadoBase(GetResultadoBase() + v);
    if (c.FUtilMemCalc) m.AddMemCalc(evento, proced082::LinhaEvento(c, evento), v, 1, m.IdEvento);
  }
}

void TmoxOProced083::LeituraComplementar(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (!Um(c.FCodigoTipoCalc, {5, 6, 7, 15}) || c.FTipoDctoCompl != 2) return;
  auto& ds = c.FcurCalculoEvento;
  if (!container_busca::Localizar(ds, {pl::Variant(GetEstruturaEvento()), pl::Variant(ACodigoEvento),
                                       pl::Variant::FromDate(c.FCompet), pl::Variant(c.FCodigoPerCalcCompl)}))
    return;
  SetResultadoBase(Campo(ds, "BASEEVENTO"));
  SetResultadoReferencia(Campo(ds, "REFEREVENTO"));
  SetResultadoValor(Campo(ds, "VALOREVENTO"));
  if (!c.FUtilMemCalc) return;
  const std::string prefixo =
      "Per Calc: " + std::to_string(c.FCodigoPerCalcCompl) + ", Ev: " + std::to_string(ACodigoEvento);
  SetFormulaBase(prefixo + ", Bs Calc");
  SetCalculoBase(Num(GetResultadoBase()));
  SetFormulaRefer(prefixo + ", Referência");
  SetCalculoRefer(Num(GetResultadoReferencia()));
  SetFormulaValor(prefixo + ", Valor");
  SetCalculoValor(Num(GetResultadoValor()));
}

void TmoxOProced083::CalcularRateio(int ACodigoEvento) {
  const std::string e = GetEstruturaEvento().substr(0, 8);
  const int fonte = e == "98.04.01" ? 12019 : e == "98.04.02" ? 12021 : e == "98.04.03" ? 12020 : 0;
  if (fonte == 0) return;
  GerarRateio(ACodigoEvento, fonte, false);
  TmoxOProcedBase::CalcularRateio(ACodigoEvento);
  MontarBase(ACodigoEvento);
}

PL_REGISTER_CLASS(TmoxOProced083);
