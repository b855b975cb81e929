/*
 * Reads establishment and company settings straight from the database, each query inside its own
 * short read-only transaction. AsBoolean and AsDateTime convert what Valor returns, and nothing is
 * cached, so a changed setting is seen at the next call. The only state kept is the replaceable
 * answer for the cross compensation, which is shared by the whole process.
 */
#include "platform/brand/ControleEstab.h"

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

// Read-only transaction 1 around one query.
template <class F>
auto EmTransacaoRO(F&& f) {
  TTransacaoRO t;
  // The callbacks reduce their dataset to a plain value, so nothing read from it is needed after
  // the Commit.
  auto r = f();
  t.Commit();
  return r;
}

}  // namespace

TnDMControleEstab* ControleEstab() {
  static TnDMControleEstab c;
  return &c;
}

Variant TnDMControleEstab::Valor(int codigoEmpresa, int codigoEstab, std::string_view campo) const {
  // A column name cannot be a bound parameter and is joined into the SQL text, so this check must
  // stay ahead of the concatenation.
  ValidarIdentificadorSQL(campo);
  // The name is checked above; both tables are read, the establishment's
  // own columns first.
  const std::string texto = "SELECT " + std::string(campo) +
                            " FROM ESTAB E LEFT JOIN CFGESTABCTB C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA"
                            " AND C.CODIGOESTAB = E.CODIGOESTAB"
                            " WHERE E.CODIGOEMPRESA = :CODIGOEMPRESA AND E.CODIGOESTAB = :CODIGOESTAB";
  return EmTransacaoRO([&] {
    auto ds = ExecutarSQL(texto, VarArrayOf({codigoEmpresa, codigoEstab}));
    return ds->IsEmpty() ? Variant::Null() : ds->Fields(0)->AsVariant();
  });
}

bool TnDMControleEstab::AsBoolean(int codigoEmpresa, int codigoEstab, std::string_view campo) const {
  Variant v = Valor(codigoEmpresa, codigoEstab, campo);
  if (v.IsNull()) return false;
  // The text "TRUE" in any case is accepted as well as "1".
  return Trim(v.AsString()) == "1" || UpperCase(Trim(v.AsString())) == "TRUE";
}

TDateTime TnDMControleEstab::AsDateTime(int codigoEmpresa, int codigoEstab, std::string_view campo) const {
  Variant v = Valor(codigoEmpresa, codigoEstab, campo);
  return v.IsNull() ? 0 : v.AsDateTime();
}

namespace {
std::function<bool(int, double)>& CompCruzadaDefinida() {
  static std::function<bool(int, double)> f;
  return f;
}
}  // namespace

bool EmpresaConfigParaCompCruzada(int codigoEmpresa, double compet) {
  const auto& f = CompCruzadaDefinida();
  // The replacement is asked before the connection is tested, so it also works without a database.
  if (f) return f(codigoEmpresa, compet);
  if (!nDMConexao()) return false;
  return EmTransacaoRO([&] {
    auto ds = ExecutarSQL("SELECT C.DATACOMPENSACAOCRUZADA FROM CFGEMPRESAMOX C WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA",
                          VarArrayOf({codigoEmpresa}));
    if (ds->IsEmpty() || ds->Fields(0)->IsNull()) return false;
    // Whole months are compared: a start date of 20 March already covers the competence of 1
    // March.
    return StartOfTheMonth(compet) >= StartOfTheMonth(ds->Fields(0)->AsDateTime());
  });
}

void DefinirEmpresaConfigParaCompCruzada(std::function<bool(int, double)> f) {
  CompCruzadaDefinida() = std::move(f);
}

int PegarQuebraGPS(int codigoEmpresa, TDateTime data) {
  return EmTransacaoRO([&] {
    // With options dated 1 January and 1 June, 15 May takes January's row. If that row's setting
    // is NULL the result is 0; older rows are not consulted.
    auto ds = ExecutarSQL(
        "SELECT A.QUEBRAGPS FROM CFGEMPRESAMOXOPCAO A WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA"
        " AND A.DATAOPCAO = (SELECT MAX(B.DATAOPCAO) FROM CFGEMPRESAMOXOPCAO B"
        " WHERE B.CODIGOEMPRESA = A.CODIGOEMPRESA AND B.DATAOPCAO <= :DATA)",
        VarArrayOf({codigoEmpresa, Variant::FromDate(data)}));
    return ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
  });
}

}  // namespace pl
