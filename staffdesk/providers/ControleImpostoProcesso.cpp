/*
 * Counts IMPOSTO rows to accept a tax only within the group set beforehand.
 */
#include "staffdesk/providers/ControleImpostoProcesso.h"

#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

bool TnControleImpostoProcesso::ValidarImpostoGrupo(int codigo, int variacao) const {
  // Values bind in order of first appearance, so keep them as :C, :V, :G.
  auto ds = pl::ExecutarSQL(
      "SELECT COUNT(*) FROM IMPOSTO WHERE CODIGOIMPOSTO = :C AND VARIACAOIMPOSTO = :V AND CODIGOGRUPOIMPOSTO = :G",
      pl::VarArrayOf({codigo, variacao, grupo_}));
  return ds->Fields(0)->AsInteger() > 0;
}

}  // namespace staffdesk
