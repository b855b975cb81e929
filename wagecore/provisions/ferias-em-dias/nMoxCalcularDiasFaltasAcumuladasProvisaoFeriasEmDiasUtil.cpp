/*
 * Turns the absence hours informed in the payrolls into whole days of absence for the acquisition
 * period. The constructor asks GetJanela for the range of competences that the company's way of
 * counting allows and opens the cursor over it; GetDiasFaltasAcumuladas then divides the hours by
 * the daily workload. When the window is empty no cursor is opened, and the result is 0.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil.h"

#include <cmath>

#include "platform/core/Rounding.h"
#include "platform/core/Variant.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"

using Util = TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil;
using Sql = TnMoxSQLCalcularProvisaoFeriasEmDias;

namespace {

pl::TDateTime Som(pl::TDateTime d) { return pl::StartOfTheMonth(d); }
pl::TDateTime Eom(pl::TDateTime d) { return pl::DateOf(pl::EndOfTheMonth(d)); }
pl::TDateTime Som(pl::TDateTime d, int meses) { return pl::StartOfTheMonth(pl::IncMonth(d, meses)); }

int CalculoFaltas(const TCalculoContainer& c) {
  // Without a configuration row the way of counting is 0, which leads GetJanela to its empty
  // window.
  const pl::TnClientDataSet* cfg = c.FcurCfgEmpresaMox.get();
  if (cfg == nullptr || cfg->IsEmpty()) return 0;
  return pl::VarToIntDef(cfg->FieldByName("CALCULOFALTAS")->Value(), 0);
}

}  // namespace

TnJanelaFaltas Util::GetJanela(int calculoFaltas, pl::TDateTime di, pl::TDateTime df, pl::TDateTime compet) {
  TnJanelaFaltas j;
  const pl::TDateTime c = Som(compet);
  const bool primeiroDia = pl::DayOf(di) == 1;
  switch (calculoFaltas) {
    case 3:
      j.Inicio = Som(di);
      // Once the period's last month is reached the end stops moving. A period from 10 March 2023
      // to 9 March 2024 ends its window in February 2024, so March is not counted at both ends;
      // one that starts on the 1st keeps its own last month.
      if (c >= Som(df))
        j.Fim = primeiroDia ? Som(df) : Som(df, -1);
      else
        j.Fim = c;
      break;
    case 4:
      // A period that starts after the 1st leaves its first, partial month out. The end follows
      // the competence and is not held back by the end of the period.
      j.Inicio = primeiroDia ? Som(di) : Som(di, 1);
      j.Fim = c;
      break;
    case 5:
      // The 15th decides which months count. For the competence of July 2023, a start on 10 March
      // gives March to June, and a start on 20 March gives April to July.
      if (pl::DayOf(di) <= 15) {
        j.Inicio = Som(di);
        j.Fim = c >= Som(df) ? Som(df, -1) : Som(c, -1);
      } else {
        j.Inicio = Som(di, 1);
        j.Fim = c;
      }
      break;
    default:
      break;
  }
  return j;
}

Util::TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil(TCalculoContainer& container)
    : FContainer(container) {
  CarregarCursor();
}

Util::~TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil() { pl::DestruirSQL(FCurDiasFaltasAcumuladas); }

void Util::CarregarCursor() {
  const TCalculoContainer& c = FContainer;
  const TnJanelaFaltas j = GetJanela(CalculoFaltas(c), c.FDataInicioPerAquis, c.FDataFinalPerAquis, c.FCompet);
  // A way of counting that reads no hours has an empty window: no payroll
  // can fall in it, so there is nothing to ask the database.
  if (j.Inicio == 0 && j.Fim == 0) return;
  pl::TParams p;
  p.Add("pCodigoEmpresa").SetValue(c.FCodigoEmpresa);
  p.Add("pCodigoFuncContr").SetValue(c.FCodigoFuncContr);
  p.Add("pCompetIni").SetValue(pl::Variant::FromDate(j.Inicio));
  p.Add("pCompetFim").SetValue(pl::Variant::FromDate(j.Fim));
  // The period's bounds are widened to whole months and go to the query beside the window, which
  // is a separate restriction.
  p.Add("pDataInicialPeriodoAquis").SetValue(pl::Variant::FromDate(Som(c.FDataInicioPerAquis)));
  p.Add("pDataFinalPeriodoAquis").SetValue(pl::Variant::FromDate(Eom(c.FDataFinalPerAquis)));
  FCurDiasFaltasAcumuladas = pl::ExecutarSQL(Sql::GetSQLCurDiasFaltasAcumuladasHorasInformadas(), p);
}

int Util::GetDiasFaltasAcumuladas() const {
  const pl::TnClientDataSet* ds = FCurDiasFaltasAcumuladas.get();
  if (ds == nullptr || ds->IsEmpty()) return 0;
  const double horas = ds->FieldByName("REFEREVENTO")->AsFloat() / 60;
  const double cargaDiaria = ds->FieldByName("CARGAHORDIARIA")->AsFloat() / 60;
  // A schedule without a daily workload gives no days (Dividir answers 0).
  return static_cast<int>(std::trunc(pl::Dividir(horas, cargaDiaria)));
}
