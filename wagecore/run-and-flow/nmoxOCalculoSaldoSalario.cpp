// Days of salary balance stored on the termination after it was recorded.
#include "wagecore/run-and-flow/nmoxOCalculoSaldoSalario.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Columns of the termination cursor (stored statement Rescisao01).
constexpr int kRescComplementar = 2;
constexpr int kRescDiasPgtoMes = 3;
constexpr int kRescData = 8;

// Tests for null first, so a cursor that was never created can be passed straight in.
bool NaLinha(const pl::TnClientDataSet* ds) {
  return ds != nullptr && ds->Active() && !ds->IsEmpty() && !ds->Eof();
}

}  // namespace

int CalcularDiasSaldoDeSalario(const TnEntradaSaldoSalario& e) {
  // 28 days give 30, and 31 stays 31, so the scalings by n below change something only in 31-day
  // months.
  const int n = std::max(30, e.DiasMes);
  const int t = e.TipoPgtoFeriasMensal;
  const int p = e.PgtoDemMens;
  const bool calculoFeriasIgual = (t == 1 && p == 1) || (t == 3 && p == 2) || (t == 2 && p == 2);
  double h = e.Horas;
  double w = e.CargaDiaria;
  if (w == 0) return 0;
  double dias = 0;
  if (e.Mensalista) {
    if (e.HorasFerias > 0 && !calculoFeriasIgual) {
      double v = e.HorasFerias;
      // Restates the hours from 30 days to n: 220 hours become 227.33 when n is 31.
      if (p == 2) h = h / 30 * n;
      // In other cases v still equals the vacation hours, so the next line adds 0. Here 62 hours
      // over 31 days give 60, and 2 are added.
      if (t == 1 && p == 2) v = v / n * 30;
      if (!e.FeriasContaNoSaldo) h += e.HorasFerias - v;
    }
    // On day 31 a workload of 8 becomes 7.74, so 240 hours make 31 days instead of 30.
    if ((e.DiasMes < 30 || e.DiaRescisao == 31) && !(calculoFeriasIgual && e.DiasMes >= 30)) w = w * 30 / n;
    dias = static_cast<double>(pl::Round(h / w));
  } else {
    // 92 hours at 8 a day give 11 here, but 12 for a monthly worker.
    dias = std::trunc(h / w);
  }
  return static_cast<int>(std::min<double>(dias, n));
}

void TmoxOCalculo::AtualizarDiasSaldoDeSalario() {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* resc = c.curRescisao.get();
  if (!NaLinha(resc)) return;  // no termination record of the employee

  const pl::TDateTime data = resc->Fields(kRescData)->AsDateTime();
  TnEntradaSaldoSalario e;
  // Without a pre-calculation the hours stay 0, and so does the calculated result.
  if (c.FPreCalculo) {
    e.Horas = c.FPreCalculo->FHorasSaldoDeSalario;
    e.HorasFerias = c.FPreCalculo->FHorasFeriasSaldoSalario;
    e.FeriasContaNoSaldo = c.FPreCalculo->ConsideraSituacaoDiaNoSaldoDeSalario(2) != 0;
  }
  e.CargaDiaria = c.FCargaDiaria;
  e.DiasMes = data > 0 ? pl::DaysInMonth(data) : 30;
  e.DiaRescisao = data > 0 ? pl::DayOf(data) : 0;
  e.Mensalista = c.GetEhMensalista();
  if (e.Mensalista) {
    e.TipoPgtoFeriasMensal = c.GetTipoPgtoFeriasMensal();
    const pl::TnClientDataSet* cfg = c.FcurCfgEmpresaMox.get();
    const pl::TField* f = NaLinha(cfg) ? cfg->FindField("PGTODEMMENS") : nullptr;
    // 0 matches none of the payment pairs, so vacation hours are then not treated as paid alike.
    e.PgtoDemMens = f == nullptr || f->IsNull() ? 0 : f->AsInteger();
  }
  int dias = CalcularDiasSaldoDeSalario(e);
  // The days already on the termination record replace the calculated ones.
  if (c.FUtilCalcProfNovo) dias = resc->Fields(kRescDiasPgtoMes)->AsInteger();

  // Blank or non-numeric text counts as 0. The number then limits the update to this one record
  // among the contract's terminations.
  const int complementar = pl::StrToIntDef(pl::Trim(resc->Fields(kRescComplementar)->AsString()), 0);
  pl::ExecutarSQLDireto(
      "UPDATE RESCISAO SET DIASSALDOSALARIO = :pDiasSaldoSalario WHERE CODIGOEMPRESA = :pCodigoEmpresa "
      "  AND CodigoFuncContr = :pCodigoFuncContr   AND COMPLEMENTAR = :pComplementar",
      pl::VarArrayOf({dias, c.FCodigoEmpresa, c.FCodigoFuncContr, complementar}));
}
