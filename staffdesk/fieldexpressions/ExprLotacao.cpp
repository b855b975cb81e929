// Tax lotações: the next code, a suggested name, the lotação type and the
// competences of an establishment's lotação configuration.
#include <utility>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// The argument at position n is filled (not blank).
bool TemParamPreenchido(const pl::TListaParametros& p, std::size_t n) { return !pl::Trim(Arg(p, n)).empty(); }

// Column 0 of the first row, `vazio` when there is none.
Variant PrimeiroValor(const char* sql, const pl::TListaParametros& p, int qtd, const Variant& vazio) {
  std::vector<Variant> valores;
  for (int i = 1; i <= qtd; ++i) valores.emplace_back(ArgInt(p, i));
  auto ds = pl::ExecutarSQL(sql, Variant(std::move(valores)));
  if (ds->IsEmpty()) return vazio;
  return ds->Fields(0)->AsVariant();
}

}  // namespace

Variant TnMoxFieldExpressions::PEGARPROXIMOCODIGOLOTACAO(const pl::TListaParametros& p) {
  if (!TemParamPreenchido(p, 1)) return Variant(std::string());
  const int origem = ArgInt(p, 2);
  if (origem == 2) return Variant(std::to_string(ArgInt(p, 3)));
  if (origem != 1) return Variant(std::string());
  return Variant(static_cast<int>(pl::nDMSQLDataSet().PegarProximoCodigoSomente(
      "LOTACAOTRIBUTARIA", "CODIGOLOTACAO", " CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " AND ORIGEMLOTACAO = 1 ")));
}

Variant TnMoxFieldExpressions::SUGERIRNOMELOTACAO(const pl::TListaParametros& p) {
  if (!TemParamPreenchido(p, 1) || ArgInt(p, 1) != 2 || ArgInt(p, 2) <= 0) return Variant(std::string());
  // The other companies' names, looked up by key.
  const Variant nome = ValorCampo("OUTRAEMPRESA", "NOMEOUTEMP", "CODIGOOUTEMP = " + VInt(ArgInt(p, 2)));
  return Variant(nome.IsClear() ? std::string() : pl::VarToStr(nome));
}

Variant TnMoxFieldExpressions::PEGARTIPOLOTACAO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  return PrimeiroValor(
      "SELECT TIPOLOTACAO FROM LOTACAOTRIBUTARIA WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND ORIGEMLOTACAO = "
      ":pORIGEMLOTACAO AND CODIGOFPAS = :pCODIGOFPAS",
      p, 3, Variant(std::string()));
}

Variant TnMoxFieldExpressions::PEGARTIPOLOTACAOLOTACAO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  const Variant v = ValorCampo("LOTACAOTRIBUTARIA", "TIPOLOTACAO",
                               "     CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " AND ORIGEMLOTACAO = " +
                                   VInt(ArgInt(p, 2)) + " AND CODIGOLOTACAO = " + VInt(ArgInt(p, 3)));
  return Variant(v.IsClear() ? std::string("1") : pl::VarToStr(v));
}

Variant TnMoxFieldExpressions::PEGARCOMPETINICIALLOTACAOTRIBUTARIA(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  return PrimeiroValor(
      "SELECT COMPETINICIAL FROM CFGESTABMOXLOTACAO WHERE CODIGOEMPRESA =:pCODIGOEMPRESA AND CODIGOESTAB = "
      ":pCODIGOESTAB AND CODIGOFPAS = :pCODIGOFPAS AND TIPOLOTACAO = :pTIPOLOTACAO AND CODIGOLOTACAO = "
      ":pCODIGOLOTACAO AND COMPETFINAL IS NULL ",
      p, 5, Variant(std::string()));
}

Variant TnMoxFieldExpressions::PEGARCOMPETINICIALLOTACAO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  return PrimeiroValor(
      "SELECT COMPETINICIAL FROM CFGESTABMOXLOTACAO WHERE CODIGOEMPRESA =:pCODIGOEMPRESA AND CODIGOESTAB = "
      ":pCODIGOESTAB AND CODIGOFPAS = :pCODIGOFPAS",
      p, 3, Variant(std::string()));
}

Variant TnMoxFieldExpressions::PEGARCOMPETFINALLOTACAO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant::Null();
  const Variant v = PrimeiroValor(
      "SELECT COMPETFINAL FROM CFGESTABMOXLOTACAO WHERE CODIGOEMPRESA =:pCODIGOEMPRESA AND CODIGOESTAB = "
      ":pCODIGOESTAB AND CODIGOFPAS = :pCODIGOFPAS",
      p, 3, Variant::Null());
  return v.IsClear() ? Variant::Null() : v;
}

}  // namespace staffdesk
