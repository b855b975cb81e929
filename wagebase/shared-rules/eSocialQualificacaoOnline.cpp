/*
 * Picks the insert statement by kind, builds its values in one list and runs it, then refreshes
 * the open screens. Gravar reads the public fields as they stand, so the caller fills them first.
 */
#include "wagebase/shared-rules/eSocialQualificacaoOnline.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"
#include "platform/db/ExecutarSQL.h"

using namespace pl;

void TeSocialQualificacaoOnline::Gravar(int tipoCadastro) {
  std::string sql;
  if (tipoCadastro == 1)
    sql = PegarSQL("eSocialQualifFuncIns");
  else if (tipoCadastro == 2)
    sql = PegarSQL("eSocialQualifTercIns");
  else
    throw Exception("Não foi definida a tabela da classe TeSocialQualificacaoOnline");

  // Codes the page does not report: none found when the qualification passed.
  const int f = CodStatus == 1 ? 0 : 2;
  const int g = CodStatus == 1 ? 0 : 4;

  // The list carries no names, so the order and the count of 21 values must suit both statements.
  std::vector<Variant> v{Variant(CodigoPessoa), Variant::FromDate(std::floor(DataAtual())), Variant(CodNisInv),
                         Variant(CodCPFInv),    Variant(CodNomeInv), Variant(CodDnInv)};
  for (int i = 0; i < 9; ++i) v.emplace_back(f);
  v.emplace_back(CodCpfDn);
  v.emplace_back(CodCpfNome);
  v.emplace_back(f);
  v.emplace_back(g);
  v.emplace_back(CodObs);
  v.emplace_back(CodStatus);
  ExecutarSQLDireto(sql, Variant(std::move(v)));

  // Reached only when the write raised nothing.
  AtualizarDM("TnMoxDMeSocialQualif");
}
