// The SEFIP screen's enabling rules of the complementary file (collection
// codes 650 and 660): group period, collective agreement and competence range.
// Each argument is read as an integer (0 when it is not one); a call with
// fewer arguments than the rule reads answers no.
#include "platform/core/DateUtils.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/fgts-sefip/nMoxUtilFGTSDigital.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

bool Imposto650660(int codigo) { return codigo == 650 || codigo == 660; }

}  // namespace

Variant TnMoxFieldExpressions::HABILITACODIGOPERCALCULOAGRUPADOR(const pl::TListaParametros& p) {
  if (p.size() < 3) return Variant(false);
  return Variant(ArgInt(p, 1) != 1 && Imposto650660(ArgInt(p, 2)) && ArgInt(p, 3) <= 0);
}

Variant TnMoxFieldExpressions::HABILITACODIGOSINDDISSIDIO(const pl::TListaParametros& p) {
  if (p.size() < 4) return Variant(false);
  const int tipo = ArgInt(p, 1);
  const pl::TDateTime compet = ArgData(p, 4);
  const bool fgtsDigital = compet != 0 && TnMoxUtilFGTSDigital::New()->EhFGTSDigital(compet);
  return Variant(tipo != 1 && (!fgtsDigital || tipo == 5) && Imposto650660(ArgInt(p, 2)) && ArgInt(p, 3) <= 0);
}

Variant TnMoxFieldExpressions::HABILITACOMPETINIFIM(const pl::TListaParametros& p) {
  if (p.size() < 4) return Variant(false);
  return Variant(ArgInt(p, 1) != 1 && Imposto650660(ArgInt(p, 2)) && ArgInt(p, 3) <= 0 && ArgInt(p, 4) <= 0);
}

Variant TnMoxFieldExpressions::LIMPARCOMPETINIFIM(const pl::TListaParametros& p) {
  if (p.empty()) return Variant(false);
  return Variant(ArgInt(p, 1) == 1);
}

}  // namespace staffdesk
