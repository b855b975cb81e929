#pragma once
// Substituto: the CAT register (TnMoxDMFUNCCATSST) and the clinical staff (TnMoxDMCorpoClinico) of the suite
// — registered by class name; each holds the rows of its table in its main dataset; appended rows reach the
// table when the updates are applied, in the caller's transaction. A CAT written in import mode also queues
// its inclusion in the history FUNCCATSSTHS, as the register does.
#include <string>

#include "staffdesk/esocialimport/engine/nMoxDMTabelasImportacao.h"

namespace staffdesk {

// Work-accident communications of the contracts (FUNCCATSST). A new row
// without company takes the active company ("gCodigoEmpresaAtiva").
class TnMoxDMFUNCCATSST : public TnMoxDMTabelaImportacao {
 public:
  TnMoxDMFUNCCATSST();
  // Applies the rows as the base does and, when none failed, queues each
  // appended CAT in FUNCCATSSTHS (OPERACAO 1).
  int ApplyUpdates(int maxErros = -1);

 protected:
  void PreencherNovaLinha(pl::TnClientDataSet& ds) override;
};

// The issuing physicians (CORPOCLINICO), by their class-council registration.
class TnMoxDMCorpoClinico : public TnMoxDMTabelaImportacao {
 public:
  TnMoxDMCorpoClinico();
};

}  // namespace staffdesk
