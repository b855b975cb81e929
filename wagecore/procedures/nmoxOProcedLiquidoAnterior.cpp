#include "wagecore/procedures/nmoxOProcedLiquidoAnterior.h"

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_busca::Localizar;

namespace liquido_anterior {

namespace {

enum ColunaCalculoEvento : int { ceEstrut = 0, ceCompet = 2, cePeriodo = 3, ceValor = 6, ceTipoCalc = 7, ceSeq = 14 };
constexpr int kFpcSeqCalculo = 3;
constexpr int kEstrutEvento = 1, kEstrutEstrut = 3;
constexpr int kProfHorasValor = 5;
constexpr int kIntEstrut = 2, kIntDataPgto = 8, kIntValor = 11;

bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

}  // namespace

long long UltimaSeqCalculo(TCalculoContainer& c) {
  auto& ds = c.FcurFuncPerCalculo;
  if (!Tem(ds) || !Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) return 0;
  return ds->Fields(kFpcSeqCalculo)->IsNull() ? 0 : static_cast<long long>(ds->Fields(kFpcSeqCalculo)->AsFloat());
}

bool EstruturaHabilitada(TCalculoContainer& c, const std::string& AEstrut) {
  auto& ds = c.FCloneCurEventoEstrut;
  if (!Tem(ds) || !ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(AEstrut)})) return false;
  for (; !ds->Eof() && ds->Fields(kEstrutEstrut)->AsString().find(AEstrut) != std::string::npos; ds->Next())
    if (Tem(c.FcurEventoTipoCalc) &&
        Localizar(c.FcurEventoTipoCalc, {ds->Fields(kEstrutEvento)->AsVariant(), pl::Variant(int(c.FCodigoTipoCalc))}))
      return true;
  return false;
}

double ValorLinha(TmoxOProcedBase& p) {
  TCalculoContainer& c = *p.Container;
  if (p.GetCodigoProfTipoAula() <= 0) return c.FcurCalculoEvento->Fields(ceValor)->AsFloat();
  return c.EncontrarEventoProfessor(p.GetCodigoProfTipoAula())
             ? c.FcurFuncContratoProfHoras->Fields(kProfHorasValor)->AsFloat()
             : 0;
}

bool PosicionarEstrutura(TCalculoContainer& c, const std::string& AEstrut) {
  return Tem(c.FcurCalculoEvento) && Localizar(c.FcurCalculoEvento, {pl::Variant(AEstrut)});
}

bool NaEstrutura(TCalculoContainer& c, const std::string& AEstrut) {
  return !c.FcurCalculoEvento->Eof() && c.FcurCalculoEvento->Fields(ceEstrut)->AsString() == AEstrut;
}

long long SeqLinha(TCalculoContainer& c) {
  const pl::TField* f = c.FcurCalculoEvento->Fields(ceSeq);
  return f->IsNull() ? 0 : static_cast<long long>(f->AsFloat());
}

int ClassificarRecalculo(TCalculoContainer& c) {
  pl::TnClientDataSet& ds = *c.FcurCalculoEvento;
  if (ds.Fields(cePeriodo)->AsInteger() == c.FCodigoPerCalc) return 1;
  const pl::TDateTime compet = ds.Fields(ceCompet)->AsDateTime();
  if (ds.Fields(ceTipoCalc)->AsInteger() == tncfNormal) return compet == pl::IncMonth(c.FCompet, -1) ? 2 : 0;
  return compet == c.FCompet ? 2 : 0;
}

void Proxima(TCalculoContainer& c) { c.FcurCalculoEvento->Next(); }

double PercorrerEstrutura(TmoxOProcedBase& p, const std::string& AEstrut, long long AUltima) {
  return PercorrerEstrutura(p, AEstrut, AUltima, [] { return true; });
}

double SomarUltimoCalculo(TmoxOProcedBase& p, const std::string& AEstrut, long long AUltima, bool primeira) {
  TCalculoContainer& c = *p.Container;
  double valor = 0;
  if (!PosicionarEstrutura(c, AEstrut)) return 0;
  for (; NaEstrutura(c, AEstrut); Proxima(c)) {
    if (SeqLinha(c) != AUltima) continue;
    const double v = ValorLinha(p);
    valor += v;
    if (c.FUtilMemCalc) p.MCPerCalc(v);
    if (primeira) break;
  }
  return valor;
}

double ValorIntermitenteAnterior(TCalculoContainer& c, const std::string& AEstrut) {
  const int tipo = c.FCodigoTipoCalc;
  if (tipo < 40 || tipo > 42) return 0;
  auto& ds = c.FcurIntermitenteEvento;
  if (!Tem(ds) ||
      !Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(AEstrut)}))
    return 0;
  double r = 0;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1) && ds->Fields(kIntEstrut)->AsString() == AEstrut; ds->Next())
    if (!ds->Fields(kIntDataPgto)->IsNull() && ds->Fields(kIntDataPgto)->AsDateTime() < c.FDataPgto)
      r = ds->Fields(kIntValor)->AsFloat();
  return r;
}

double ValorEvento(TmoxOProcedBase& p, int ACodigoEvento) {
  TCalculoContainer& c = *p.Container;
  if (p.GetCodigoProfTipoAula() > 0) {
    const TEventoTipoAula* e = c.GetEventoTipoAula(ACodigoEvento, p.GetCodigoProfTipoAula());
    return e != nullptr ? e->Valor : 0;
  }
  TDadosEvento* e = nullptr;
  return c.EncontrarEvento(ACodigoEvento, e, false) ? e->Valor : 0;
}

}  // namespace liquido_anterior
