/*
 * Decides what the delete key does to a grid row, tells which contracts are calculated as
 * teachers, and turns typed selections into SQL conditions. Only the grid's Status column is ever
 * changed here; the database is just read.
 */
#include "staffdesk/events/LctoPeriodosAnteriores.h"

#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk::lcto_anteriores {

// True tells the caller to delete the row itself; on false the row stays, with or without a new
// status. A row taken back from removal becomes slAlterada even if it was slCarregada before, as
// its earlier status is not kept.
bool ExcluirLinha(pl::TnClientDataSet& ds) {
  pl::TField& status = *ds.FieldByName("Status");
  auto marcar = [&](int s) {
    ds.Edit();
    status.SetAsInteger(s);
    ds.Post();
  };
  if (!status.IsNull() && status.AsInteger() == slRemover) {
    marcar(slAlterada);
    return false;
  }
  // The answer is the button's index, so 0 is "Sim" and anything else cancels.
  if (pl::nMessageDlg("Confirma a exclusão do ítem?", pl::mtWarning, {"Sim", "Não"}, 0, 1) != 0) return false;
  if (status.AsInteger() == slIncluida) return true;
  marcar(slRemover);
  return false;
}

bool EhProfessor(int empresa, int contrato) {
  // The teacher rules (way of calculation of the contract and the company's teacher calculation), read from
  // their columns.
  pl::TnDMSQLDataSet sql;
  const std::string e = pl::InteiroParaSQL(empresa);
  if (!sql.PegarTemRegistro("CFGEMPRESAMOX", "CODIGOEMPRESA", "CODIGOEMPRESA = " + e + " AND UTILCALCPROF = 1"))
    return false;
  return sql.PegarTemRegistro("FUNCCONTRATO", "CODIGOFUNCCONTR",
                              "CODIGOEMPRESA = " + e + " AND CODIGOFUNCCONTR = " + pl::InteiroParaSQL(contrato) +
                                  " AND FORMACALCULO IN (2, 3)");
}

// Takes two queries for the whole company, against up to two per contract with EhProfessor. The
// conditions are repeated in both, so a change to one must be made in the other.
std::set<int> ProfessoresDaEmpresa(int empresa) {
  // The same teacher rules as EhProfessor, for every contract.
  std::set<int> r;
  const std::string e = pl::InteiroParaSQL(empresa);
  if (!pl::TnDMSQLDataSet().PegarTemRegistro("CFGEMPRESAMOX", "CODIGOEMPRESA",
                                             "CODIGOEMPRESA = " + e + " AND UTILCALCPROF = 1"))
    return r;
  auto cur = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = " + e +
                             " AND FORMACALCULO IN (2, 3)");
  for (cur->First(); !cur->Eof(); cur->Next()) r.insert(cur->Fields(0)->AsInteger());
  return r;
}

std::string Selecao(const std::string& coluna, const std::string& selecao) {
  if (pl::Trim(selecao).empty()) return {};
  return pl::FilterInterval(coluna, pl::Trim(selecao));
}

int Inteiro(const std::string& texto) { return pl::StrToIntDef(pl::Trim(texto), 0); }

}  // namespace staffdesk::lcto_anteriores
