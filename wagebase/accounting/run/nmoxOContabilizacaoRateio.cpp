// Entries from apportionment: the apportioned twin of the calculated events,
// once per target (other company and cost centre), each value under the
// target's accounting location and establishment.
#include "platform/core/Config.h"
#include "platform/db/Conexao.h"
#include "wagebase/accounting/run/ContabilizacaoSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"

using namespace pl;
using contabilizacao::AbrirOuAtualizar;

namespace {

// Posts a target's apportioned amounts in two stages, the calculated rows and then, for some
// calculation types, the provisions. VerifCalculoRateio first points FCurCalculoComp at the rows
// of this query, so that the special postings read apportioned events; the first two columns must
// therefore stay structure and value, and the order by structure decides which net-pay row comes
// last. After that, DefinirLocalRateio sets location and establishment for each row before its
// values are posted.
constexpr const char* kSqlCalculoRateioComp =
    "SELECT E.CODIGOESTRUT, CR.VALOREVENTO, CR.REFEREVENTO FROM CALCULORATEIO CR"
    " JOIN EVENTO E ON E.CODIGOEVENTO = CR.CODIGOEVENTO"
    " WHERE CR.CODIGOEMPRESA = :pCodigoEmpresa AND CR.CODIGOPERCALCULO = :pCodigoPerCalculo"
    " AND CR.CODIGOFUNCCONTR = :pCodigoFuncContr"
    " AND (CR.CODIGOOUTEMP = :pCodigoOutEmp OR CR.CODIGOOUTEMP IS NULL)"
    " AND (CR.CODIGOCENTROCUSTO = :pCodigoCentroCusto OR CR.CODIGOCENTROCUSTO IS NULL)"
    " ORDER BY E.CODIGOESTRUT, CR.CODIGOEVENTO, CR.SEQ";

}  // namespace

// Relies on pCodigoOutEmp, which DefinirLocalRateio sets just before the call; no matching row
// gives location 0.
int TmoxOContabilizacao::GetLocalContabil() {
  AbrirOuAtualizar(FOutraEmpEmp, "OutraEmpEmp04", *FParams);
  if (FOutraEmpEmp->IsEmpty()) return 0;
  FOutraEmpEmp->First();
  return FOutraEmpEmp->Fields(0)->AsInteger();
}

void TmoxOContabilizacao::DefinirLocalRateio(const TField* estab, const TField* outEmp) {
  const TnClientDataSet& func = *FCurFuncPerCalculo;
  FCodigoLocalCtb = func.Fields(2)->AsInteger();
  FDescrLocalCtb = func.Fields(8)->AsString();
  FCodigoEstabCtb = estab->AsInteger();
  // An establishment of 0 on the apportioned row falls back to the one on the worker's row.
  if (FCodigoEstabCtb == 0) FCodigoEstabCtb = func.Fields(5)->AsInteger();
  if (func.Fields(3)->AsInteger() == 2 && !outEmp->IsNull()) {
    Param("pCodigoOutEmp").SetAsInteger(outEmp->AsInteger());
    FCodigoLocalCtb = GetLocalContabil();
  }
}

void TmoxOContabilizacao::VerifCalculoRateio() {
  CarregarCurCalculoRateio();
  AbrirOuAtualizar(FCurCalculoRateioComp, kSqlCalculoRateioComp, *FParams);
  // The pointer borrows a dataset that FCurCalculoRateioComp owns. It is not put back at the end
  // of this method, so later walks read apportioned rows until another source is set.
  FCurCalculoComp = FCurCalculoRateioComp.get();

  Contabiliza13Adiantamento();
  ContabilizaDistribuicaoLucro();
  ContabilizaPLR();
  ContabilizaPlanoSaude();

  const int tipoCalc = FCurPeriodoCalculo->Fields(ixCodigoTipoCalc)->AsInteger();
  const bool porEvento = EhLayoutVariavel() && SepararPorEvento();
  TnClientDataSet& rat = *FCurCalculoRateio;
  for (rat.First(); !rat.Eof(); rat.Next()) {
    FTipoEventoDesc.clear();
    if (porEvento) FCodigoEvento = rat.Fields(7)->AsInteger();
    DefinirLocalRateio(rat.Fields(6), rat.Fields(2));
    FValorLcto = rat.Fields(5)->AsFloat();
    FCodigoTabCtb = rat.Fields(4)->AsInteger();
    LancarValorEvento(tipoCalc);
  }
  // Back to 0 so that the provision entries do not carry the code of the last event.
  FCodigoEvento = 0;

  if (!FContabilizaProvisao || !(tipoCalc == 1 || tipoCalc == 3 || tipoCalc == 6)) return;

  const bool antiga =
      nConfig().GetUsarProvisaoFeriasAntiga() && nConfig().GetContabilizaProvisaoFeriasAntiga();
  AbrirOuAtualizar(FCurProvisaoFerRat,
                   antiga ? std::string("ProvisaoFerRat02")
                          : TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLContabilizacaoRateio(),
                   *FParams);
  TnClientDataSet& pf = *FCurProvisaoFerRat;
  for (pf.First(); !pf.Eof(); pf.Next()) {
    DefinirLocalRateio(pf.Fields(19), pf.Fields(2));
    // Columns follow from the table code: 1500 reads field 4 and 1513 field 17, so the column
    // order of both possible queries matters. Field 18 comes after them as 1523.
    for (int i = 1500; i <= 1513; ++i) {
      FValorLcto = pf.Fields(i - 1496)->AsFloat();
      FCodigoTabCtb = i;
      // A negative provision is posted as a positive amount under its reversal: -25 for 1502
      // becomes 25 under the code that EstornoProvisaoFerias gives for 1502. The description is
      // looked up afterwards so that it matches the final code.
      if (FValorLcto < 0) {
        FValorLcto = -FValorLcto;
        FCodigoTabCtb = contabilizacao::EstornoProvisaoFerias(i);
      }
      FTipoEventoDesc = BuscarTipoEvento(FCodigoTabCtb);
      Contabiliza();
    }
    FValorLcto = pf.Fields(18)->AsFloat();
    FCodigoTabCtb = 1523;
    Contabiliza();
  }

  AbrirOuAtualizar(FCurProvisao13Rat, "Provisao13Rat01", *FParams);
  TnClientDataSet& p13 = *FCurProvisao13Rat;
  for (p13.First(); !p13.Eof(); p13.Next()) {
    DefinirLocalRateio(p13.Fields(17), p13.Fields(2));
    // The offset here is 1596: 1600 reads field 4 and 1611 field 15, and field 16 is posted as
    // 1620.
    for (int i = 1600; i <= 1611; ++i) {
      FValorLcto = p13.Fields(i - 1596)->AsFloat();
      FCodigoTabCtb = i;
      if (FValorLcto < 0) {
        FValorLcto = -FValorLcto;
        FCodigoTabCtb = contabilizacao::EstornoProvisao13(i);
      }
      FTipoEventoDesc = BuscarTipoEvento(FCodigoTabCtb);
      Contabiliza();
    }
    FValorLcto = p13.Fields(16)->AsFloat();
    FCodigoTabCtb = 1620;
    FTipoEventoDesc = BuscarTipoEvento(1620);
    Contabiliza();
  }
}
