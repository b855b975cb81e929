// Accounting-table, cost-centre and other-company functions: the posting
// kind and level of an accounting entry, the cost centre and work type of an
// other company, and the fields the other-company forms enable or require.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// Which sides of an accounting entry a check asks for.
enum Lado { Debito = 1, Credito = 2 };

// The entry's posting kind allows the side and, when `nivel` is not 0, the
// side's posting level is `nivel`.
Variant ConferirTabCtb(const Lista& p, Lado lado, int nivel) {
  // Both key arguments must hold text before the table is read, so a blank table group or table
  // code answers false without a query.
  if (pl::Trim(Arg(p, 1)).empty() || pl::Trim(Arg(p, 2)).empty()) return Variant(false);
  auto ds = pl::ExecutarSQL(
      "SELECT TIPOLCTO, NIVELLCTODEBITO, NIVELLCTOCREDITO FROM TABELACONTABIL WHERE CODIGOGRUPOTABELACONTABIL = "
      ":PCODIGOGRUPOTABELACONTABIL AND CODIGOTABCTB = :PCODIGOTABCTB",
      pl::VarArrayOf({ArgInt(p, 1), ArgInt(p, 2)}));
  // An unknown key is false even when no level was asked for, so the zero-level checks also prove
  // that the table row exists.
  if (ds->IsEmpty()) return Variant(false);
  // A NULL posting kind becomes 0, which matches neither side nor 3, so such a row is refused for
  // debit and credit alike.
  const int tipo = ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
  // The values of Lado are compared directly with TIPOLCTO, so they must stay equal to the stored
  // codes; 3 allows both sides. For example, a row with kind 2 passes a Credito check and fails a
  // Debito one.
  if (tipo != lado && tipo != 3) return Variant(false);
  if (nivel == 0) return Variant(true);
  // The index follows the column order of the SELECT above: 1 is the debit level and 2 the credit
  // level. Reordering the columns would silently swap the sides.
  pl::TField* f = ds->Fields(lado == Debito ? 1 : 2);
  // A NULL level fails any check that asks for a level.
  return Variant(!f->IsNull() && f->AsInteger() == nivel);
}

// A column of the company's other-company row, "" when none or 0.
Variant ColunaOutraEmpEmp(const Lista& p, const char* coluna) {
  // The result is either empty text or an integer, so callers must accept both types.
  if (!pl::ParamsTemValor(p)) return Variant(std::string());
  // A column name cannot be a bound value, so it is joined into the SQL text. Pass a fixed
  // identifier here, as PEGARTIPOOBRAOUTRAEMPRESA does, and not text from a form.
  auto ds = pl::ExecutarSQL(std::string("SELECT ") + coluna +
                                " FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND CODIGOOUTEMP = "
                                ":PCODIGOOUTEMP",
                            pl::VarArrayOf({ArgInt(p, 1), ArgInt(p, 2)}));
  if (ds->IsEmpty() || ds->Fields(0)->IsNull() || ds->Fields(0)->AsInteger() == 0) return Variant(std::string());
  return Variant(ds->Fields(0)->AsInteger());
}

}  // namespace

// Level 0 makes ConferirTabCtb stop after the posting kind, so the debit level plays no part.
Variant TnMoxFieldExpressions::VALIDARTABCTBTIPOLCTODEB(const pl::TListaParametros& p) {
  return ConferirTabCtb(p, Debito, 0);
}
Variant TnMoxFieldExpressions::VALIDARTABCTBTIPOLCTOCRED(const pl::TListaParametros& p) {
  return ConferirTabCtb(p, Credito, 0);
}
// Asks for the debit side to be allowed and its level to be 2; the LOCALCTB variants below ask for
// level 1 through the same check.
Variant TnMoxFieldExpressions::VALIDARTABCTBNVLLCTODEB(const pl::TListaParametros& p) {
  return ConferirTabCtb(p, Debito, 2);
}
Variant TnMoxFieldExpressions::VALIDARTABCTBNVLLCTOCRED(const pl::TListaParametros& p) {
  return ConferirTabCtb(p, Credito, 2);
}
// Level 1 here against level 2 above means that one accounting table cannot satisfy both debit
// checks.
Variant TnMoxFieldExpressions::VALIDARTABCTBNVLLCTODEBLOCALCTB(const pl::TListaParametros& p) {
  return ConferirTabCtb(p, Debito, 1);
}
Variant TnMoxFieldExpressions::VALIDARTABCTBNVLLCTOCREDLOCALCTB(const pl::TListaParametros& p) {
  return ConferirTabCtb(p, Credito, 1);
}

// The test is negated: true means that no cost centre of the company carries the classification,
// and one match is enough for false.
Variant TnMoxFieldExpressions::CLASSIFICACAOUSACENTROCUSTO(const pl::TListaParametros& p) {
  return Variant(!TemRegistro("CENTROCUSTO", "CODIGOEMPRESA",
                              "CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " AND CLASSIFCENTROCUSTO = " + V(Arg(p, 2))));
}

Variant TnMoxFieldExpressions::HABILITAORGANOGRAMA(const pl::TListaParametros& p) {
  if (!pl::ParamsTemValor(p)) return Variant(false);
  const int empresa = ArgInt(p, 1);
  // A company code of zero or less gives an empty Variant, which callers can tell apart from the
  // false returned for missing parameters.
  if (empresa <= 0) return Variant();
  // Any row returned by the named query switches the answer to false.
  return Variant(pl::ExecutarSQL("Organograma05", empresa)->IsEmpty());
}

Variant TnMoxFieldExpressions::HABILITARCENTRODECUSTOOUTRAEMPRESA(const pl::TListaParametros& p) {
  if (!pl::ParamsTemValor(p)) return Variant(false);
  // The kind is filtered before the settings are read, so codes such as 4, 6, 7 and 9 are false
  // whatever the settings say.
  switch (ArgInt(p, 1)) {
    case 1: case 2: case 3: case 5: case 8: case 10: case 11: case 12:
      break;
    default:
      return Variant(false);
  }
  return ComTratamento("HABILITARCENTRODECUSTOOUTRAEMPRESA", [] {
    // Both settings are compared as text and must be exactly "1"; if either one differs, the field
    // stays disabled.
    return Variant(pl::PegarValorExternalVar("gRateioGerencial") == "1" &&
                   pl::PegarValorExternalVar("gUtilRateio") == "1");
  });
}

Variant TnMoxFieldExpressions::PEGARTIPOOBRAOUTRAEMPRESA(const pl::TListaParametros& p) {
  return ColunaOutraEmpEmp(p, "TIPOOBRA");
}

Variant TnMoxFieldExpressions::REQUIREDPROPRIETARIOOUTRAEMPEMP(const pl::TListaParametros& p) {
  const int a = ArgInt(p, 1);
  const int b = ArgInt(p, 2);
  // These two cases hold at any date, so they are decided before the date argument is read.
  if (a == 8 || b == 2) return Variant(true);
  // The remaining case starts on 1 April 2022, that day included. With a = 1 and b = 3, 31 March
  // 2022 gives false and 1 April gives true.
  return Variant(a == 1 && (b == 1 || b == 3) && pl::DateOf(ArgData(p, 3)) >= pl::EncodeDate(2022, 4, 1));
}

// A third party uses variable services when it has any typed variable service (TERCEIROPGTOSERVICOVARIAVEL).
Variant TnMoxFieldExpressions::HABILITATERCEIROUSASERVICOVARIAVEL(const pl::TListaParametros& p) {
  const int terceiro = ArgInt(p, 1);
  // A zero code is answered with true before the table is queried.
  if (terceiro == 0) return Variant(true);
  return Variant(!TemRegistro("TERCEIROPGTOSERVICOVARIAVEL", "CODIGOTERC", "CODIGOTERC = " + VInt(terceiro)));
}

}  // namespace staffdesk
