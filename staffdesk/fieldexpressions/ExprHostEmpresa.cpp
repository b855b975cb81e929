// Values kept by the host, company settings, establishment data and code
// conversions.
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// Host values are texts, and only "1" means on; an empty text or another value reads as off.
bool ExternaLigada(const char* nome) { return pl::PegarValorExternalVar(nome) == "1"; }

// Substituto: the automated-calculation utilities' answer on the document portal — the installation's use of
// it, from the configuration ("UsaFendo").
bool UsaFendo() { return pl::nConfig().GetBool("UsaFendo"); }

// Substituto: the document portal's list of document kinds — raises "não disponível ainda".
std::string PegarTiposFendo(bool, bool) { NaoDisponivel("TnMoxCalcAutoUteis.PegarTipos"); }

}  // namespace

Variant TnMoxFieldExpressions::PEGACODIGOEMPRESA(const pl::TListaParametros&) {
  return ComTratamento("PEGACODIGOEMPRESA", [] {
    // The job executor gets an empty text here, not 0. PEGARPERCGPS tests for that type, so
    // changing it would let a job go on with a company code that was not informed.
    if (pl::EhExecutorJobs()) return Variant(std::string());
    return Variant(ExternaInt("gCodigoEmpresa"));
  });
}

Variant TnMoxFieldExpressions::TIPOSELECAOEMPRESA(const pl::TListaParametros& p) {
  return Variant(TipoSelecaoEmpresa(Arg(p, 1)));
}

Variant TnMoxFieldExpressions::RETORNACODIGOUSUARIO(const pl::TListaParametros&) {
  pl::TnDMConexao* con = pl::nDMConexao();
  // Without a connection module the user code is 0.
  return Variant(con ? con->CodigoUsuario() : 0);
}

Variant TnMoxFieldExpressions::RETORNAINSCRFEDERALPERSO(const pl::TListaParametros& p) {
  // Parameter 1 only decides whether there is an answer; the number itself comes from the
  // configuration.
  if (Arg(p, 1).empty()) return Variant(std::string());
  // Substituto: the personalisation data module — the installation's federal number from the configuration.
  return Variant(pl::nConfig().GetString("InscrFederalPersonalizacao"));
}

Variant TnMoxFieldExpressions::UTILCALCPROF(const pl::TListaParametros&) {
  return ComTratamento("UTILCALCPROF", [] { return Variant(ExternaLigada("gUtilCalcProf")); });
}

Variant TnMoxFieldExpressions::UTILRATEIO(const pl::TListaParametros&) {
  return ComTratamento("UTILRATEIO", [] { return Variant(ExternaLigada("gUtilRateio")); });
}

Variant TnMoxFieldExpressions::UTILIZRATEIOGERENCIAL(const pl::TListaParametros&) {
  return ComTratamento("UTILIZRATEIOGERENCIAL", [] { return Variant(ExternaLigada("gRateioGerencial")); });
}

// The active company apportions its costs by managerial cost centre.
Variant TnMoxFieldExpressions::VERIFICARATEIOGERENCIAL(const pl::TListaParametros&) {
  auto ds = pl::ExecutarSQL("SELECT RATEIOGERENCIAL FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
                            Variant(ExternaInt("gCodigoEmpresaAtiva")));
  // The tests run from left to right, so the field is read only when a row exists and holds a
  // value. No row, null or a text other than "1" gives false.
  return Variant(!ds->IsEmpty() && !ds->Fields(0)->IsNull() && pl::Trim(ds->Fields(0)->AsString()) == "1");
}

Variant TnMoxFieldExpressions::USAFENDO(const pl::TListaParametros&) { return Variant(UsaFendo()); }

Variant TnMoxFieldExpressions::PEGARTIPOENVIOFENDO(const pl::TListaParametros& p) {
  // An installation without the portal gets an empty text and does not ask for the list.
  if (!UsaFendo()) return Variant(std::string());
  try {
    return Variant(PegarTiposFendo(Arg(p, 1) == "1", Arg(p, 2) == "1"));
  } catch (const std::exception&) {
    // An error while fetching the list is not passed on: the form gets the same empty text as when
    // the portal is not in use.
    return Variant(std::string());
  }
}

Variant TnMoxFieldExpressions::UTILIZAPPP(const pl::TListaParametros&) {
  // The option of the active company's eSocial configuration in force today.
  auto ds = pl::ExecutarSQL(
      "SELECT UTILIZAPPP FROM ESOCIALCFG WHERE CODIGOEMPRESA = :E AND DATAINICIAL <= :D ORDER BY DATAINICIAL "
      "DESC",
      pl::VarArrayOf({ExternaInt("gCodigoEmpresaAtiva"), Variant::FromDate(pl::DataAtual())}));
  // The query leaves out configurations that start after today and puts the newest first, so the
  // first row is the one in force. With rows from January and June, a date in May picks January.
  // No row or a null option gives 0.
  return Variant(ds->IsEmpty() ? 0 : pl::VarToIntDef(ds->Fields(0)->AsVariant(), 0));
}

Variant TnMoxFieldExpressions::PEGARCONFIGGUIAS(const pl::TListaParametros& p) {
  // A configuration that is not found gives an empty text, since the result goes out as text and
  // not as a number.
  return Variant(pl::VarToStr(
      ValorCampo("CFGAUTOMGUIAS", "TIPOGUIA", "CODIGOCONFIGGUIAAUTOMATIZADA =" + VInt(ArgInt(p, 1)))));
}

Variant TnMoxFieldExpressions::PEGARCODMUNICIPIO(const pl::TListaParametros& p) {
  return ComTratamento("PEGARCODMUNICIPIO", [&] {
    const int empresa = ArgInt(p, 1), estab = ArgInt(p, 2);
    // The two empty results differ: unfilled codes give an empty text, while an establishment
    // without a municipality gives 0.
    if (empresa == 0 || estab == 0) return Variant(std::string());
    return Variant(
        pl::VarToIntDef(ValorCampo("Estab", "CodigoMunic",
                                   " CodigoEmpresa = " + VInt(empresa) + " and CodigoEstab =" + VInt(estab)),
                        0));
  });
}

Variant TnMoxFieldExpressions::PEGARSIGLAESTADO(const pl::TListaParametros& p) {
  return ComTratamento("PEGARSIGLAESTADO", [&] {
    const int empresa = ArgInt(p, 1), estab = ArgInt(p, 2);
    // Code 0 means the form field is not filled yet, so the state stays blank and no query is run.
    if (empresa == 0 || estab == 0) return Variant(std::string());
    return Variant(pl::VarToStr(ValorCampo(
        "Estab", "SiglaEstado", " CodigoEmpresa = " + VInt(empresa) + " and CodigoEstab =" + VInt(estab))));
  });
}

Variant TnMoxFieldExpressions::PEGARCATEGFGST(const pl::TListaParametros& p) {
  return ComTratamento("PEGARCATEGFGST", [&] {
    // The raw texts are tested, so a blank parameter gives 0 without a query, while a typed 0
    // still goes to the database.
    if (pl::Trim(Arg(p, 1)).empty() || pl::Trim(Arg(p, 2)).empty()) return Variant(0);
    auto ds = pl::ExecutarSQL(
        "SELECT CATEGFGTS, CENTRALFGTS, FICHAREG FROM CFGESTABMOX "
        "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB ORDER BY 1",
        pl::VarArrayOf({ArgInt(p, 1), ArgInt(p, 2)}));
    // Field 0 is CATEGFGTS, so the order of the columns in the select matters. A missing row and a
    // null category both give 0.
    return Variant(ds->IsEmpty() ? 0 : pl::VarToIntDef(ds->Fields(0)->AsVariant(), 0));
  });
}

Variant TnMoxFieldExpressions::PEGARTIPOINSCFEDNAOOBGINSCPRESTSRV(const pl::TListaParametros& p) {
  // The company's establishment 1 is read, whichever one the form shows. One that is not found
  // gives type 0, and the result is then true, since only types 1 and 3 give false.
  const int tipo = pl::VarToIntDef(
      ValorCampo("ESTAB", "TIPOINSCR", "CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " AND CODIGOESTAB = 1"), 0);
  return Variant(tipo != 1 && tipo != 3);
}

Variant TnMoxFieldExpressions::PEGARTEMTIPOINSCCNO(const pl::TListaParametros& p) {
  // An outside company that is not found reads as type 0 and gives false.
  return Variant(
      pl::VarToIntDef(ValorCampo("OUTRAEMPRESA", "TIPOINSCR", "CODIGOOUTEMP = " + VInt(ArgInt(p, 1))), 0) ==
      3);
}

// Brings extended bank codes down to the base code by removing a multiple of 10000, after a few
// exceptions that the subtraction would get wrong. Codes up to 10000 come back unchanged.
Variant TnMoxFieldExpressions::PEGARCODIGOBANCO(const pl::TListaParametros& p) {
  const int codigo = ArgInt(p, 1);
  // This must come before the general rule, which would turn 133240 into 83240.
  if (codigo == 133240) return Variant(133);
  if (codigo > 50000) {
    if (codigo == 1020999) return Variant(999);
    // Without this exception, 60237 would give 10237 instead of 237. An ordinary code such as
    // 50341 gives 341 on the next line.
    if (codigo == 60237) return Variant(237);
    return Variant(codigo - 50000);
  }
  // The bases go from the highest down so that the first match removes the whole offset: 30033
  // gives 33, where trying 10000 first would leave 20033. The comparison is strict, so 10000
  // itself is returned as it is.
  for (int base : {40000, 30000, 20000, 10000})
    if (codigo > base) return Variant(codigo - base);
  return Variant(codigo);
}

Variant TnMoxFieldExpressions::VALORFIELDOUTRAEMPPGTO(const pl::TListaParametros& p) {
  return ComTratamento("VALORFIELDOUTRAEMPPGTO", [&] {
    const std::string coluna = pl::Trim(SemAspas(Arg(p, 5)));
    // The column name becomes part of the SQL text and cannot be bound as a parameter, so it must
    // pass as a plain identifier before the query is built.
    pl::ValidarIdentificadorSQL(coluna);
    const pl::TDateTime dada = ArgData(p, 3);
    // A period that is not filled reads as 0 and is replaced by the current date.
    const pl::TDateTime compet = dada != 0 ? dada : pl::Now();
    const Variant v =
        ValorCampo("OUTRAEMPPGTO", coluna,
                   " CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " and CODIGOOUTEMP = " + VInt(ArgInt(p, 2)) +
                       " and COMPET = " + VData(compet) + " and SEQ = " + VInt(ArgInt(p, 4)));
    // An unsigned byte: only the lowest eight bits count.
    return Variant(pl::VarToIntDef(v, 0) & 0xFF);
  });
}

}  // namespace staffdesk
