#pragma once
// Look-up of the accounting-table groups (CODIGOGRUPOTABELACONTABIL,
// DESCRICAO) that the accounting configuration grids open from the group
// cell.
#include "recordsdesk/catalog/nMoxDCLancamentos.h"

namespace recordsdesk {

// Substituto: the registration catalogue's own group look-up reads a group
// registration that this installation does not keep yet; the groups are
// those the accounting tables are registered under, without description.
class TnMoxDCGrupoTabelaContabil : public TnMoxDCConsultaSimples {
 public:
  static constexpr const char* kSQL =
      "SELECT DISTINCT CODIGOGRUPOTABELACONTABIL, CAST(NULL AS VARCHAR(60)) AS DESCRICAO FROM TABELACONTABIL "
      "ORDER BY 1";
  static constexpr const char* kChave = "CODIGOGRUPOTABELACONTABIL";

 protected:
  const char* SQL() const override { return kSQL; }
  const char* Titulo() const override { return "Grupos de Tabelas Contábeis"; }
};

}  // namespace recordsdesk
