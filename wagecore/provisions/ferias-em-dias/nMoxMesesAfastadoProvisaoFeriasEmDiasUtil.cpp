/*
 * Adds up the months of those leaves of one contract that count against vacation, starting from
 * the acquisition period. The setters return the object for chaining, and Processar then queries
 * the leaves, filters them and sums their lengths. The container must be set beforehand, because
 * Processar dereferences it without a test.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxMesesAfastadoProvisaoFeriasEmDiasUtil.h"

#include <algorithm>

#include "platform/core/StrUtils.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxLeituraGrupoProvisaoFeriasEmDias.h"

using Util = TnMoxMesesAfastadoProvisaoFeriasEmDiasUtil;

// The setters call shared_from_this, which needs an object already owned by a shared_ptr.
std::shared_ptr<IMesesAfastado> Util::New() { return std::make_shared<Util>(); }

std::shared_ptr<IMesesAfastado> Util::SetContainer(TCalculoContainer* container) {
  FContainer = container;
  return shared_from_this();
}

std::shared_ptr<IMesesAfastado> Util::SetDataInicioFerias(pl::TDateTime dataInicioFerias) {
  FDataInicioFerias = dataInicioFerias;
  return shared_from_this();
}

int Util::Processar() {
  const TCalculoContainer& c = *FContainer;
  pl::TParams p;
  p.Add("CODIGOEMPRESA").SetValue(c.FCodigoEmpresa);
  p.Add("CODIGOFUNCCONTR").SetValue(c.FCodigoFuncContr);
  p.Add("DATAINIPERAQUIST").SetValue(pl::Variant::FromDate(c.FDataInicioPerAquis));
  // Within a group, from the group's one reading of the contracts' leaves.
  using Grupo = TnMoxLeituraGrupoProvisaoFeriasEmDias;
  auto ds = Grupo::Abrir(c, TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLUtilMesesAfastado(), p,
                         {"A", "CODIGOEMPRESA", "CODIGOFUNCCONTR",
                          {{"A.DATAAFAST", "DATAINIPERAQUIST", Grupo::TComparacao::MaiorOuIgual}}});
  // A null field reads as empty text and so matches neither code tested below.
  auto texto = [&ds](const char* campo) {
    const pl::TField* f = ds->FieldByName(campo);
    return f->IsNull() ? std::string() : pl::Trim(f->AsString());
  };
  int meses = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Either mark is enough to count the leave; it is skipped only when both are missing.
    if (texto("PERDEFERIASSIT") != "3" && texto("PERDEFERIASAFAST") != "1") continue;
    const pl::TField* termino = ds->FieldByName("DATATERMINO");
    // A leave begun on 10 January with no end is counted up to the vacation start, say 10 June;
    // one ended on 10 March stops there.
    const pl::TDateTime fim = termino->IsNull() || termino->AsDateTime() <= 0 ? FDataInicioFerias : termino->AsDateTime();
    // A leave that starts after the vacation has no month to count; it does
    // not take months off the other leaves.
    meses += static_cast<int>(
        std::max<std::int64_t>(0, pl::TimeStampDiff(pl::tsiMonth, ds->FieldByName("DATAAFAST")->AsDateTime(), fim)));
  }
  return meses;
}
