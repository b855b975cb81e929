// One-line questions of the procedure pack about the calculation, the
// employee's leaves and what was calculated before.
#include "wagecore/procedures/base/nmoxOProcedBasePackPredicados.h"

#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"

namespace pack_predicados {

namespace {

// Columns of the leave cursor.
enum ColunaAfastamento : int { caInicio = 2, caFim = 8, caDataAno = 10, caTipo = 18, caSemTermino = 24 };

// A null pointer, a closed dataset and an empty one all answer false, so callers can test the
// cursor before they touch a row.
bool Carregado(const std::unique_ptr<pl::TnClientDataSet>& ds) {
  return ds && ds->Active() && !ds->IsEmpty();
}

// Walks the employee's leaves of the kind from the last row backwards and
// stops at the first; false when there is none.
bool UltimoAfastamento(TCalculoContainer& c, int ATipo, pl::TDateTime& AInicio, pl::TDateTime& AFim) {
  auto& ds = c.FcurAfastamento;
  if (!Carregado(ds)) return false;
  // The walk covers rows of other employees too, so company, contract and kind are compared on
  // every row. The last matching row in cursor order wins; no dates are compared.
  ds->Last();
  while (!ds->Bof()) {
    if (ds->Fields(0)->AsInteger() == c.FCodigoEmpresa && ds->Fields(1)->AsInteger() == c.FCodigoFuncContr &&
        ds->Fields(caTipo)->AsInteger() == ATipo) {
      AInicio = ds->Fields(caInicio)->AsDateTime();
      // A leave without end date is still running.
      AFim = ds->Fields(caFim)->IsNull() ? 0 : ds->Fields(caFim)->AsDateTime();
      // On false the outputs keep what the caller put in them, which is why callers start both
      // dates at 0.
      return true;
    }
    // Leaves the loop once the first row has been tested, without relying on Prior to raise Bof.
    if (ds->RecNo() <= 1) break;
    ds->Prior();
  }
  return false;
}

}  // namespace

bool EhCalcFeriasParcelamentoOUumTerco(const TCalculoContainer& c) {
  // With type 50, receipt sequence 2 answers true and sequence 1 false.
  return (c.FCodigoTipoCalc == 50 || c.FCodigoTipoCalc == 52) && c.FSeqReciboFerias > 1;
}

bool EhFolhaComplComDissidio(const TCalculoContainer& c) {
  return c.FCodigoTipoCalc == 7 && c.FCodigoSindDissidioEmp > 0;
}

bool FoiCalculadaEstruturas(TCalculoContainer& c, const std::string& APrefixo) {
  auto& ds = c.FcurCalculoEvento;
  if (!Carregado(ds)) return false;
  // The search leaves the cursor near the prefix and the loop goes forward while the prefix holds,
  // so rows of one prefix must be adjacent. FcurCalculoEvento stays where the walk ended.
  if (!ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(APrefixo)})) return false;
  const int ano = pl::YearOf(c.FCompet);
  while (!ds->Eof() && ds->Fields(0)->AsString().substr(0, APrefixo.size()) == APrefixo) {
    if (pl::YearOf(ds->Fields(2)->AsDateTime()) == ano && ds->Fields(3)->AsInteger() == c.FCodigoPerCalc)
      return true;
    ds->Next();
  }
  return false;
}

bool ValidarAfastamentoSemDataTerminoNoCalculoDeAvos13(TCalculoContainer& c) {
  auto& ds = c.FcurAfastamento;
  // Judges the row the cursor stands on and does no search, so the caller must position it first.
  if (!Carregado(ds) || ds->Eof()) return false;
  if (ds->Fields(caSemTermino)->AsInteger() != 2) return false;
  const pl::TDateTime data = ds->Fields(caDataAno)->AsDateTime();
  // Types 20 and 21 pass at once; other types need an event under 04.01 already calculated.
  if (!(c.FCodigoTipoCalc == 20 || c.FCodigoTipoCalc == 21 || FoiCalculadaEstruturas(c, "04.01")))
    return false;
  return !ds->Fields(caDataAno)->IsNull() && pl::YearOf(data) == pl::YearOf(c.FCompet);
}

bool EstaEmAfastamento(TCalculoContainer& c, int ATipo) {
  pl::TDateTime inicio = 0, fim = 0;
  if (!UltimoAfastamento(c, ATipo, inicio, fim)) return false;
  // The start is pulled back to day 1: for a competence of 01/03, a leave from 15/03 counts. An
  // end of 0 means still running.
  return pl::StartOfTheMonth(inicio) <= c.FCompet && (fim == 0 || fim >= c.FCompet);
}

pl::TDateTime DataInicioAfastamento(TCalculoContainer& c, int ATipo) {
  pl::TDateTime inicio = 0, fim = 0;
  return UltimoAfastamento(c, ATipo, inicio, fim) ? inicio : 0;
}

pl::TDateTime PegarDataFinalReciboFerias(TCalculoContainer& c) {
  pl::TDateTime r = 0;
  // Each visited row overwrites the result, so the last one visited remains.
  container_linhas::PercorrerFuncionario(c, c.ClonecurReciboFerias,
                                         [&](pl::TnClientDataSet& ds) { r = ds.Fields(16)->AsDateTime(); });
  return r;
}

}  // namespace pack_predicados

bool TmoxOProcedBasePack::_EstaEmAfastamentoLicMat() {
  return pack_predicados::EstaEmAfastamento(*FContainer, 14);
}

pl::TDateTime TmoxOProcedBasePack::_PegarDataInicioLicMat() {
  const pl::TDateTime d = pack_predicados::DataInicioAfastamento(*FContainer, 14);
  // A missing leave gives today's date instead of 0.
  return d != 0 ? d : pl::DateOf(pl::Now());
}
