// The payroll functions of the field expressions, registered while the
// plug-in is loaded (removed with it).
#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"
#include "staffdesk/calculation/CalculoRegras.h"

namespace {

using pl::TListaParametros;
using pl::Variant;

const char kModulo = 0;

int Argumento(const TListaParametros& p, std::size_t i) {
  return i < p.size() ? pl::StrToIntDef(pl::Trim(p[i]), 0) : 0;
}

struct TnMoxFieldExpressionsRegistro {
  pl::TFieldExpressionModule modulo{pl::ModuloDoEndereco(&kModulo)};
  TnMoxFieldExpressionsRegistro() {
    modulo.RegisterFunction("TIPOSELECAOEMPRESA", [](const TListaParametros& p) {
      return Variant(staffdesk::TipoSelecaoEmpresa(p.empty() ? std::string() : p[0]));
    });
    // The configuration's default calculation type for the automated run.
    modulo.RegisterFunction("PEGARCODIGOTIPOCALCULO", [](const TListaParametros& p) {
      return Variant(pl::ControleCalcAutoUteis().GetCodigoTipoCalculoDefault(Argumento(p, 0), Argumento(p, 1)));
    });
    // The active company apportions its costs by managerial cost centre.
    modulo.RegisterFunction("VERIFICARATEIOGERENCIAL", [](const TListaParametros&) {
      auto ds = pl::ExecutarSQL("SELECT RATEIOGERENCIAL FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
                                Variant(pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0)));
      return Variant(!ds->IsEmpty() && !ds->Fields(0)->IsNull() && pl::Trim(ds->Fields(0)->AsString()) == "1");
    });
    // The default cost centre of an other company for a company ("" when none).
    modulo.RegisterFunction("PEGARCENTROCUSTOOUTRAEMPRESA", [](const TListaParametros& p) {
      if (p.size() < 2 || pl::Trim(p[0]).empty() || pl::Trim(p[1]).empty()) return Variant(std::string());
      auto ds = pl::ExecutarSQL(
          "SELECT CENTROCUSTOPADRAO FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
          pl::VarArrayOf({Argumento(p, 0), Argumento(p, 1)}));
      if (ds->IsEmpty() || ds->Fields(0)->IsNull() || ds->Fields(0)->AsInteger() == 0) return Variant(std::string());
      return Variant(ds->Fields(0)->AsString());
    });
  }
};

TnMoxFieldExpressionsRegistro registro;

}  // namespace
