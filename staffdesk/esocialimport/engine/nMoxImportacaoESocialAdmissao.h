#pragma once
// An admission read from an S-2200 or S-2300 XML: what the admissions list
// compares and shows. The reading and the persistence of the admission come
// with the admission import.
#include <string>

#include "platform/core/Variant.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"

namespace staffdesk {

class TnMoxImportacaoESocialAdmissao : public TnMoxImportacaoESocialRegistro {
 public:
  int FCodigoEmpresa = 0;
  std::string FCPFFuncionario;  // digits, as the XML gives it
  pl::TDateTime FDataAdmissao = 0;
  pl::TDateTime FDataHoraProcessamento = 0;
  std::string FMatriculaESocial;
};

}  // namespace staffdesk
