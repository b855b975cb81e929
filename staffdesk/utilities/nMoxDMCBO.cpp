/*
 * Loads the CBO table into memory and later replays the logged edits as single statements,
 * stopping at the first failure. Abrir clears the log after loading, so only later edits are
 * written.
 */
#include "staffdesk/utilities/nMoxDMCBO.h"

#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

void TnMoxDMCBO::Abrir() {
  FDados = pl::ExecutarSQL("SELECT CBO, DESCRCBO FROM CBO ORDER BY CBO");
  FDados->MergeChangeLog();
  FDados->SetLogChanges(true);
  FDados->SetIndexFieldNames("CBO");
  FDados->First();
}

int TnMoxDMCBO::AplicarAlteracoes() {
  if (!FDados) return 0;
  int erros = 0;
  for (const pl::TRowChange& m : FDados->GetChanges()) {
    try {
      // The key itself may have been edited, so updates and deletes find the row by its old CBO.
      if (m.kind == pl::TRowChange::Inserted)
        pl::ExecutarSQLDireto("INSERT INTO CBO (CBO, DESCRCBO) VALUES (:CBO, :DESCRCBO)",
                              pl::VarArrayOf({m.newValues[0], m.newValues[1]}));
      else if (m.kind == pl::TRowChange::Modified)
        pl::ExecutarSQLDireto("UPDATE CBO SET CBO = :CBO, DESCRCBO = :DESCRCBO WHERE CBO = :ANTIGO",
                              pl::VarArrayOf({m.newValues[0], m.newValues[1], m.oldValues[0]}));
      else
        pl::ExecutarSQLDireto("DELETE FROM CBO WHERE CBO = :ANTIGO", pl::VarArrayOf({m.oldValues[0]}));
    } catch (const std::exception&) {
      // Counted; the caller refuses the whole apply.
      ++erros;
      break;
    }
  }
  // On failure the log is kept, so the changes are still there for another attempt after a
  // rollback.
  if (erros == 0) FDados->MergeChangeLog();
  return erros;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDMCBO);
