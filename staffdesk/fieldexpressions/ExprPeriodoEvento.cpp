// The kind of the active calculation period, competences and month ends, the
// current time, annuity kinds, the payslip apportionment and union-guide
// switches, and the benefit-code structures of an event.
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagecore/services/dissidio/nMoxDissidioUtil.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// The event structures that take a benefit code.
constexpr std::array<std::string_view, 9> kEstruturasCodBenef = {
    "97.02.01", "97.02.02", "97.02.03", "97.02.04", "97.02.05",
    "97.02.06", "97.02.08", "97.02.09", "97.02.10"};

bool AmbosInteiros(const pl::TListaParametros& p) { return ArgEhInteiro(p, 1) && ArgEhInteiro(p, 2); }

bool TemDissidioIntegrado(const pl::TListaParametros& p) {
  return TnMoxDissidioUtil::TemDissidioIntegrado(ArgInt(p, 1), ArgInt(p, 2));
}

}  // namespace

Variant TnMoxFieldExpressions::PERIODOCALCCOMPL(const pl::TListaParametros& p) {
  return ComTratamento("PERIODOCALCCOMPL", [&] {
    if (ArgInt(p, 1) == 0) return Variant(false);
    const int tipo = pl::VarToIntDef(
        ValorCampo("PERIODOCALCULO", "CODIGOTIPOCALC",
                   "CODIGOEMPRESA = " + VInt(ExternaInt("gCodigoEmpresaAtiva")) +
                       " AND CODIGOPERCALCULO = " + VInt(ExternaInt("gCodigoPerCalculo"))),
        0);
    return Variant(tipo == 7 || tipo == 9);
  });
}

Variant TnMoxFieldExpressions::CONFERIRCOMPETENCIADEZEMBRO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(false);
  const pl::TDateTime compet = ArgData(p, 1);
  return Variant(compet != 0 && pl::MonthOf(compet) == 12);
}

// The day before the month's last day, at its last moment: the rule the
// forms were written against.
Variant TnMoxFieldExpressions::PEGARENDOFTHEMONTH(const pl::TListaParametros& p) {
  return ComTratamento("ENDOFTHEMONTH", [&] {
    if (pl::Trim(Arg(p, 1)).empty()) return Variant(std::string());
    return Variant::FromDate(pl::IncDay(pl::EndOfTheMonth(ArgDataEstrita(p, 1)), -1));
  });
}

Variant TnMoxFieldExpressions::PEGARHORAMINUTOATUAL(const pl::TListaParametros&) {
  return Variant(pl::FormatDateTime("hh:mm", pl::Now()));
}

Variant TnMoxFieldExpressions::PEGARTIPOANUIDADE(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(0);
  const int anuidade = ArgIntEstrito(p, 1);
  const pl::TDateTime inicio = ArgDataEstrita(p, 2);
  return Variant(pl::VarToIntDef(
      ValorCampo("ANUIDADE A  JOIN ANUIDADEHIST AH  ON A.CODIGOANUIDADE = AH.CODIGOANUIDADE ", "A.TIPOANUIDADE",
                 "A.CODIGOANUIDADE = " + VInt(anuidade) + " AND AH.DATAINICIAL    = " + VData(inicio)),
      0));
}

Variant TnMoxFieldExpressions::HABILITARATEIOHOLERITE(const pl::TListaParametros& p) {
  if (!AmbosInteiros(p)) return Variant(true);
  return Variant(!TemDissidioIntegrado(p));
}

Variant TnMoxFieldExpressions::VALORRATEIOHOLERITE(const pl::TListaParametros& p) {
  if (AmbosInteiros(p) && TemDissidioIntegrado(p)) return Variant(0);
  return Variant(-1);
}

Variant TnMoxFieldExpressions::HABILITACAMPOCALCULOGRCS(const pl::TListaParametros& p) {
  return ComTratamento("HABILITACAMPOCALCULOGRCS", [&] {
    const bool codigo = ArgEhInteiro(p, 1) && ArgInt(p, 1) != 0;
    const bool selecaoUnica = TipoSelecaoEmpresa(Arg(p, 2)) == 1 && ArgInt(p, 2) != 0;
    return Variant(!codigo && !selecaoUnica);
  });
}

Variant TnMoxFieldExpressions::EVENTOCODIGOBENEFI(const pl::TListaParametros& p) {
  return ComTratamento("EVENTOCODIGOBENEFI", [&] {
    const int evento = ArgInt(p, 1);
    if (evento == 0) return Variant(false);
    const std::string estrutura =
        pl::VarToStr(ValorCampo("EVENTO", "CODIGOESTRUT", " CODIGOEVENTO = " + VInt(evento)));
    return Variant(std::find(kEstruturasCodBenef.begin(), kEstruturasCodBenef.end(), estrutura) !=
                   kEstruturasCodBenef.end());
  });
}

}  // namespace staffdesk
