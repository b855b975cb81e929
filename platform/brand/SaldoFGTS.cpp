/*
 * Computes balances from three sums in the database: deposits, the current month's FGTS and
 * withdrawals. The available balance is the fine's balance less the withdrawals, so a change to
 * the deposit or month rules reaches both results.
 */
#include "platform/brand/SaldoFGTS.h"

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

constexpr const char* kDepositos =
    "SELECT SUM(COALESCE(S.VALORFGTS, 0) + COALESCE(S.VALORJAM, 0)) FROM FGTSFUNCSALDO S WHERE S.CODIGOEMPRESA = :E "
    "AND S.CODIGOFUNCCONTR = :C AND S.DATASALDO BETWEEN :INICIO AND :DATA";

// The EXISTS filters without joining, so a calculated event is added once even if EVENTO has
// several rows for its code.
constexpr const char* kFGTSDoMes =
    "SELECT SUM(CE.VALOREVENTO) FROM CALCULOEVENTO CE JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = CE.CODIGOEMPRESA "
    "AND P.CODIGOPERCALCULO = CE.CODIGOPERCALCULO WHERE CE.CODIGOEMPRESA = :E AND CE.CODIGOFUNCCONTR = :C AND "
    "P.COMPET = :COMPET AND P.CODIGOTIPOCALC <> 80 AND EXISTS (SELECT 1 FROM EVENTO EV WHERE EV.CODIGOEVENTO = "
    "CE.CODIGOEVENTO AND EV.CODIGOESTRUT LIKE '98.01.04%')";

constexpr const char* kSaques =
    "SELECT SUM(Q.VALOR) FROM FGTSFUNCSAQUE Q WHERE Q.CODIGOEMPRESA = :E AND Q.CODIGOFUNCCONTR = :C AND "
    "Q.DATASAQUE BETWEEN :INICIO AND :DATA";

double Soma(const char* sql, const Variant& valores) {
  auto ds = ExecutarSQL(sql, valores);
  // A SUM over no rows still returns one row holding null, which counts here as 0.
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsFloat();
}

}  // namespace

double CalcularSaldoFGTSMultaFunc(int empresa, int contrato, TDateTime dataAdm, TDateTime dataOpcaoFGTS,
                                  TDateTime data) {
  const Variant inicio = Variant::FromDate(DateOf(dataOpcaoFGTS > 0 ? dataOpcaoFGTS : dataAdm));
  const Variant ate = Variant::FromDate(DateOf(data));
  // The month's FGTS is matched by equality with the first day of the month, while the deposits
  // use a range of days.
  const Variant compet = Variant::FromDate(StartOfTheMonth(data));
  return Soma(kDepositos, VarArrayOf({empresa, contrato, inicio, ate})) +
         Soma(kFGTSDoMes, VarArrayOf({empresa, contrato, compet}));
}

double CalcularSaldoFGTSFunc(int empresa, int contrato, TDateTime dataAdm, TDateTime dataOpcaoFGTS,
                             TDateTime data) {
  const Variant inicio = Variant::FromDate(DateOf(dataOpcaoFGTS > 0 ? dataOpcaoFGTS : dataAdm));
  const Variant ate = Variant::FromDate(DateOf(data));
  // Both parts use the same start and end dates. Deposits of 5000, 80 for the month and 1200
  // withdrawn give 5080 for the fine and 3880 here.
  return CalcularSaldoFGTSMultaFunc(empresa, contrato, dataAdm, dataOpcaoFGTS, data) -
         Soma(kSaques, VarArrayOf({empresa, contrato, inicio, ate}));
}

}  // namespace pl
