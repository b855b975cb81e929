/*
 * Finds an activity code either in one establishment's own row or by ranking the codes of the
 * whole company. PegarAtivFederal picks the path, and the ranking pays no attention to
 * codigoEstab. Both paths return a new record owned by the caller, with an empty code and date 0
 * when nothing is found.
 */
#include "platform/brand/AtivFederal.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

// The predominant activity of a company of several activities: the CNAE of
// its establishments that employs the most contracts at the date (each
// contract where it stands then, active in the date's month); a tie goes to
// the higher RAT (the SAT share), then to the lower code.
std::unique_ptr<TnAtivFederal> AtivPreponderante(int codigoEmpresa, TDateTime data) {
  const TDateTime dia = DateOf(data);
  // The LEFT JOINs keep a code without contracts, which then counts 0. The subquery takes each
  // contract's latest transfer up to the date. DATADEM is compared with the first of the month, so
  // a contract ended on 10 March still counts on 20 March.
  auto ds = ExecutarSQL(
      "SELECT E.CODIGOATIVFEDERAL, COUNT(FC.CODIGOFUNCCONTR) AS CONTRATOS, MAX(COALESCE(A.PERCPARTESAT, 0)) AS RAT, "
      "MAX(E.DATAALTERATIVFED) AS ALTERACAO FROM ESTAB E "
      "LEFT JOIN ATIVFEDERAL A ON A.CODIGOATIVFEDERAL = E.CODIGOATIVFEDERAL "
      "LEFT JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = E.CODIGOEMPRESA AND FL.CODIGOESTAB = E.CODIGOESTAB AND "
      "FL.DATATRANSF = (SELECT MAX(F2.DATATRANSF) FROM FUNCLOCAL F2 WHERE F2.CODIGOEMPRESA = FL.CODIGOEMPRESA AND "
      "F2.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR AND F2.DATATRANSF <= :DATA1) "
      "LEFT JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FL.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR "
      "AND FC.DATAADM <= :DATA2 AND (FC.DATADEM IS NULL OR FC.DATADEM >= :INICIOMES) "
      "WHERE E.CODIGOEMPRESA = :EMPRESA AND E.CODIGOATIVFEDERAL IS NOT NULL AND E.CODIGOATIVFEDERAL <> '' "
      "GROUP BY E.CODIGOATIVFEDERAL",
      VarArrayOf({Variant::FromDate(dia), Variant::FromDate(dia), Variant::FromDate(StartOfTheMonth(dia)), codigoEmpresa}));
  auto r = std::make_unique<TnAtivFederal>();
  // Starting below zero lets the first row win even with no contracts, so a company without staff
  // still gets a code.
  int melhor = -1;
  double melhorRat = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string codigo = Trim(ds->Fields(0)->AsString());
    const int contratos = ds->Fields(1)->IsNull() ? 0 : ds->Fields(1)->AsInteger();
    const double rat = ds->Fields(2)->IsNull() ? 0 : ds->Fields(2)->AsFloat();
    // The query has no ORDER BY, so these ties make the result independent of row order. With A (5
    // contracts, RAT 2), B (5, RAT 3) and C (4, RAT 3), B wins: it equals A in contracts and beats
    // it on RAT, while C has too few. The last tie compares codes as text.
    const bool vence = contratos > melhor || (contratos == melhor && rat > melhorRat) ||
                       (contratos == melhor && rat == melhorRat && codigo < r->CodigoAtivFederal);
    if (!vence) continue;
    melhor = contratos;
    melhorRat = rat;
    r->CodigoAtivFederal = codigo;
    r->DataAlteracao = ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsDateTime();
  }
  return r;
}

}  // namespace

std::unique_ptr<TnAtivFederal> PegarAtivFederal(int codigoEmpresa, int codigoEstab, TDateTime data, bool preponderante) {
  if (preponderante) return AtivPreponderante(codigoEmpresa, data);
  auto ds = ExecutarSQL(
      "SELECT CODIGOATIVFEDERAL, DATAALTERATIVFED FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
      VarArrayOf({codigoEmpresa, codigoEstab}));
  auto r = std::make_unique<TnAtivFederal>();
  if (!ds->Eof()) {
    r->CodigoAtivFederal = ds->FieldByName("CODIGOATIVFEDERAL")->AsString();
    r->DataAlteracao = ds->FieldByName("DATAALTERATIVFED")->IsNull() ? 0 : ds->FieldByName("DATAALTERATIVFED")->AsDateTime();
  }
  return r;
}

}  // namespace pl
