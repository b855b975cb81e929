// Loss of the acquisition period by absences: only companies that count the
// absences against the vacation (CALCULOFALTAS 3, 4 or 5) take part, in the
// monthly kinds and for employees not dismissed. A period whose absences
// leave no vacation days is marked lost (situation 4) with its settlement
// receipt; a lost period that has days again is reopened (situation 1).
#include <cmath>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLOrigem.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Values of SITPERIODO that this rule handles; a period in any other situation is left untouched.
// The lost value is also written into the settlement receipt.
constexpr int kPeriodoComFerias = 1;
constexpr int kPeriodoPerdidoPorFaltas = 4;
// Reference kind whose sum is already in days. The sums of other kinds are divided by the daily
// workload first.
constexpr int kReferenciaEmDias = 4;

// Absences launched as variable events of the four absence structures, whose
// calculation period is paid inside the acquisition period, summed by the
// event's reference kind.
constexpr const char* kSqlFaltas =
    "select E.REFEREVENTO, sum(EV.REFEREVENTO) as VlrReferEvento "
    "from EVENTOVARIAVEL EV "
    "join PERIODOCALCULO P on P.CODIGOEMPRESA = EV.CODIGOEMPRESA and P.CODIGOPERCALCULO = "
    "EV.CODIGOPERCALCULO "
    "join EVENTO E on E.CODIGOEVENTO = EV.CODIGOEVENTO "
    "where EV.CODIGOEMPRESA = :pCODIGOEMPRESA and EV.CodigoFuncContr = :pCodigoFuncContr "
    "and E.CODIGOESTRUT in ('02.07.01.01', '02.07.02.01', '02.07.01.05', '02.07.02.05') "
    "and P.DATAPGTO between :pDataInicial and :pDataFinal "
    "group by E.REFEREVENTO";

// Opens the query on first use; later employees refresh it with their values.
void AbrirOuAtualizar(std::unique_ptr<pl::TnClientDataSet>& ds, const char* sql, const pl::Variant& valores) {
  // The refresh sends only new values and ignores the sql argument, so one cursor must keep one
  // SQL text for its whole life, as the two cursors used here do.
  if (ds && pl::AbertoPorExecutarSQL(*ds)) {
    pl::RefreshSQL(*ds, valores);
    return;
  }
  ds = pl::ExecutarSQL(sql, valores);
}

// A missing column and a null one both count as 0, so the caller cannot tell them from a real
// zero.
double Numero(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
}

// Keeps a missing or null date as a null Variant instead of date zero, so it can be tested with
// IsNull and written back as null. The time of day is cut off.
pl::Variant Data(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? pl::Variant::Null()
                                     : pl::Variant::FromDate(pl::DateOf(f->AsDateTime()));
}

}  // namespace

// Finds the period, counts its absence days, asks the container what vacation right that count
// leaves, and then reopens the period, marks it lost or leaves it alone. ProcessarFuncionario
// calls it just before the events, once FDataFinal, FDataDemFunc and FCargaDiaria are set for the
// contract; the count of absences depends on the last of them.
void TmoxOCalculo::ControlaPerdaPeriodoAquisitivoPorFaltas() {
  TCalculoContainer& c = *FContainer;
  const pl::TnClientDataSet* cfg = c.FcurCfgEmpresaMox.get();
  if (cfg == nullptr || !cfg->Active() || cfg->IsEmpty() || cfg->Eof()) return;
  const pl::TField* campo = cfg->FindField("CALCULOFALTAS");
  const int calculoFaltas = campo == nullptr || campo->IsNull() ? 0 : campo->AsInteger();
  // A missing or null column was read as 0, which also switches the rule off.
  if (calculoFaltas < 3 || calculoFaltas > 5) return;
  switch (c.FCodigoTipoCalc) {
    case tncfNormal:
    case tncfFolhaApurDifSalRascunhoCalc:
    case tncfFolhaDissidioColet:
    case tncfFolhaCompl:
    case tncfAbonoSal:
      break;
    default:
      return;
  }
  if (c.FDataDemFunc > 0) return;

  const int empresa = c.FCodigoEmpresa;
  const int contrato = c.FCodigoFuncContr;
  const pl::TDateTime referencia = c.FDataFinal;

  // 2-3. The period in force at the end of the run.
  AbrirOuAtualizar(curPeriodoAquis, "PeriodoAquis04",
                   pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(pl::DateOf(referencia))}));
  pl::TnClientDataSet& per = *curPeriodoAquis;
  if (per.IsEmpty()) return;
  per.First();
  const int situacao = static_cast<int>(Numero(per, "SITPERIODO"));
  if (situacao != kPeriodoComFerias && situacao != kPeriodoPerdidoPorFaltas) return;
  // With company and contract, the start date is the key by which the receipt is deleted and the
  // period updated below.
  const pl::TDateTime inicio = pl::DateOf(per.FieldByName("DATAINICIAL")->AsDateTime());
  const pl::Variant fim = Data(per, "DATAFINAL");
  const pl::Variant limite = Data(per, "DATALIMPGTO");

  // 4. Days of absence launched in the period.
  AbrirOuAtualizar(curEventoVariavel, kSqlFaltas,
                   pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(inicio), fim}));
  int faltas = 0;
  for (curEventoVariavel->First(); !curEventoVariavel->Eof(); curEventoVariavel->Next()) {
    const pl::TField* soma = curEventoVariavel->FieldByName("VLRREFEREVENTO");
    const double quantidade = soma->IsNull() ? 0.0 : std::trunc(soma->AsFloat());
    // Each group is cut to whole units before and after the division, so part days are dropped
    // group by group: a sum of 20 with a daily workload of 8 gives 2.5 and adds 2 days.
    if (curEventoVariavel->Fields(0)->AsInteger() == kReferenciaEmDias)
      faltas += static_cast<int>(quantidade);
    else
      faltas += static_cast<int>(std::trunc(pl::Dividir(quantidade, c.FCargaDiaria)));
  }

  // 5-6. The vacation right of that count decides.
  const TDadosDireitoFerias direito = c.DiasDireitoFerias(faltas);
  // Applies a new situation in the database, in a fixed order: the period's receipt is deleted
  // first, in both directions, then the period is updated, and a new receipt is inserted only for
  // a loss. Several values are read from `per` and handed back as they were, so `per` has to stay
  // on its row until this has run.
  auto alterarASituacaoPara = [&](int nova, pl::TDateTime data) {
    const pl::TDateTime agora = pl::Now();
    const int usuario = pl::nDMConexao() != nullptr ? pl::nDMConexao()->CodigoUsuario() : 0;
    pl::ExecutarSQLDireto("ReciboFeriasDel01",
                          pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(inicio)}));
    pl::ExecutarSQLDireto(
        "PeriodoAquisUpd1",
        pl::VarArrayOf({nova, faltas, Numero(per, "DIASAFAST"), Numero(per, "DIASLICREM"),
                        Numero(per, "DIASSERVMILIT"), fim, limite, usuario, pl::Variant::FromDate(agora), 1,
                        empresa, contrato, pl::Variant::FromDate(inicio)}));
    // A reopened period has vacation days again and gets no settlement receipt.
    if (nova == kPeriodoComFerias) return;
    // Days to settle: only once the payment limit has passed, never above 30.
    int diasAcertar = 0;
    if (!limite.IsNull() && pl::DateOf(data) > pl::DateOf(limite.AsDateTime()))
      diasAcertar = static_cast<int>(direito.DiasDireito > 30 ? 30 : direito.DiasDireito);
    const pl::Variant d = pl::Variant::FromDate(pl::DateOf(data));
    const pl::Variant nulo = pl::Variant::Null();
    // The values go by position, so their order has to follow the parameters of ReciboFeriasIns.
    pl::ExecutarSQLDireto("ReciboFeriasIns", pl::VarArrayOf({empresa,
                                                             contrato,
                                                             pl::Variant::FromDate(inicio),
                                                             d,
                                                             d,
                                                             static_cast<int>(direito.DiasDireito),
                                                             0,
                                                             0,
                                                             nulo,
                                                             "0",
                                                             "1",
                                                             d,
                                                             "0",
                                                             "0",
                                                             diasAcertar,
                                                             0,
                                                             nova,
                                                             nulo,
                                                             nulo,
                                                             nulo,
                                                             "0",
                                                             0,
                                                             nulo,
                                                             0,
                                                             usuario,
                                                             pl::Variant::FromDate(agora),
                                                             1,
                                                             1}));
  };

  // With days left, a period in situation 1 needs no write; only one in situation 4 is changed
  // back.
  if (direito.DiasDireito > 0) {
    if (situacao == kPeriodoPerdidoPorFaltas) alterarASituacaoPara(kPeriodoComFerias, referencia);
    return;
  }
  if (situacao == kPeriodoPerdidoPorFaltas) {
    // A settlement already paid before the end of the run stays as it is.
    const pl::Variant pago = pl::nDMSQLDataSet().PegarValorCampo(
        "ReciboFerias", "DataPgto",
        " CodigoEmpresa = " + pl::ValorParaSQL(pl::Variant(empresa)) + " and CodigoFuncContr = " +
            pl::ValorParaSQL(pl::Variant(contrato)) + " and TipoRecibo in (4, 6)" +
            " and DataInicial = " + pl::ValorParaSQL(pl::Variant::FromDate(inicio), pl::kTipoCampoData));
    // The comparison is strict: a settlement paid on the last day of the run is still rewritten,
    // one paid the day before is kept.
    if (!pago.IsClear() && pl::DateOf(pago.AsDateTime()) < pl::DateOf(referencia)) return;
  }
  // A period that was already lost and not yet settled also comes through here, so its absence
  // count and receipt follow the latest launches.
  alterarASituacaoPara(kPeriodoPerdidoPorFaltas, referencia);
}
