/*
 * Reads, compares and replaces the organogram mask stored in a company's configuration row. Both
 * the comparison and the replacement go through Mascara, which also tells whether that row exists.
 */
#include "staffdesk/duplication/nMoxOrganogramaUtil.h"

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

using namespace pl;

namespace staffdesk {

namespace {

// A missing row and a blank mask both return an empty string; only `existe` tells them apart.
std::string Mascara(int empresa, bool& existe) {
  auto q = ExecutarSQL("select ORGANOGRAMA from CFGEMPRESAMOX where CODIGOEMPRESA = :E", Variant(empresa));
  existe = !q->IsEmpty();
  return existe ? Trim(q->Fields(0)->AsString()) : std::string();
}

}  // namespace

bool MascaraOrganogDiferenteOrigemEDestino(int empresaOrigem, int empresaDestino,
                                           std::string& mascaraOrigem) {
  bool existeOrigem = false, existeDestino = false;
  mascaraOrigem = Mascara(empresaOrigem, existeOrigem);
  const std::string destino = Mascara(empresaDestino, existeDestino);
  // Two companies without a mask count as equal, even when one has no configuration row.
  return mascaraOrigem != destino;
}

bool OrganogramasEmUso(int empresa) {
  return nDMSQLDataSet().PegarTemRegistro(
      "FUNCLOCAL", "CODIGOEMPRESA",
      "CODIGOEMPRESA = " + InteiroParaSQL(empresa) + " AND CLASSIFORGAN IS NOT NULL AND CLASSIFORGAN <> ''");
}

bool ExcluirOrganogramasEAtualizaMascara(int empresa, const std::string& mascara) {
  bool existe = false;
  // Only the existence of the row matters here. Testing it before the transaction opens means
  // nothing is deleted for an unconfigured company.
  Mascara(empresa, existe);
  if (!existe) return false;
  TTransacao transacao;
  ExecutarSQLDireto("delete from ORGANOGRAMA where CODIGOEMPRESA = :E", Variant(empresa));
  ExecutarSQLDireto("update CFGEMPRESAMOX set ORGANOGRAMA = :M where CODIGOEMPRESA = :E",
                    VarArrayOf({Variant(mascara), Variant(empresa)}));
  transacao.Commit();
  return true;
}

}  // namespace staffdesk
