/*
 * Classifies the vacation receipts of a termination by comparing their acquisition period with the
 * termination date on the container's cursor, and searches the base of the procedure-090 events.
 * The dated tests first ask ReciboFeriasRescisao, so other receipts answer false.
 */
#include "wagecore/procedures/RegrasRecibosFerias.h"

#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace regras_proced {

namespace {
constexpr int kRescDataRescisao = 8;

bool Aberto(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

pl::TDateTime DataRescisao(const TCalculoContainer& c) {
  const auto& r = c.curRescisao;
  // Without a usable row, column or value the date is 0, so a settled receipt with real dates
  // tests as on or after it.
  if (!Aberto(r) || r->Eof() || r->FieldCount() <= kRescDataRescisao) return 0;
  const pl::TField* f = r->Fields(kRescDataRescisao);
  return f->IsNull() ? 0 : f->AsDateTime();
}
}  // namespace

bool ReciboFeriasRescisao(const TCalculoContainer& c, const TDadosFerias& recibo) {
  return recibo.TipoRecibo == 3 || (recibo.TipoRecibo == 7 && c.FCalculandoResilicao);
}

bool ReciboFeriasVencido(const TCalculoContainer& c, const TDadosFerias& recibo) {
  return ReciboFeriasRescisao(c, recibo) && recibo.DataFinalPerAquis < DataRescisao(c);
}

bool ReciboFeriasInd(const TCalculoContainer& c, const TDadosFerias& recibo) {
  return ReciboFeriasRescisao(c, recibo) && recibo.DataInicialPerAquis >= DataRescisao(c);
}

// For a termination on 10 March, a period from 1 February to the next 31 January is true here and
// false in ReciboFeriasInd; one starting on 15 March is true in both.
bool ReciboFeriasProporcionalInd(const TCalculoContainer& c, const TDadosFerias& recibo) {
  return ReciboFeriasRescisao(c, recibo) && recibo.DataFinalPerAquis >= DataRescisao(c);
}

bool HeBaseProced90(TCalculoContainer& c, int ACodigoEvento) {
  auto& proced90 = c.FCloneCurEventoProced90;
  auto& base = c.FCloneCurBaseEvento;
  if (!Aberto(proced90) || !Aberto(base)) return false;
  if (!base->FindKey({pl::Variant(ACodigoEvento)})) return false;
  const pl::TField* util = base->FieldByName("CODIGOEVENTOUTIL");
  const pl::TField* evento = base->FieldByName("CODIGOEVENTO");
  // Stops at the first row of another event, so it relies on rows ordered by CODIGOEVENTOUTIL;
  // both cursors stay where the search ended.
  for (; !base->Eof() && util->AsInteger() == ACodigoEvento; base->Next())
    if (proced90->FindKey({pl::Variant(90), evento->AsVariant()})) return true;
  return false;
}

}  // namespace regras_proced
