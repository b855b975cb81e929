#pragma once
// Recording of the DCTFWeb tax codes that the native eSocial audits found for
// a company in a competence.
#include "platform/core/DateUtils.h"

namespace pl {
class TnClientDataSet;
}

class TnMoxUtilsAuditoriasNativas {
 public:
  // Replaces the company's audit rows of the competence's month by one row
  // per tax code and variation ("1082-01" at the start of DESCRICAO) of the
  // rows not yet validated (ORIGEMSTATUS). The company is the first row's
  // CODIGOEMPRESA; with no rows nothing is changed. Nothing happens when the
  // audits are not in use. In a transaction of its own: a failure leaves the
  // earlier rows and raises "Erro ao inserir auditoria: ...".
  static void InserirAuditoriaESocialEmpresas(pl::TDateTime compet, pl::TnClientDataSet& linhas);
};
