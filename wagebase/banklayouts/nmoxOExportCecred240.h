#pragma once
// Cecred salary credit file, 240 positions (bank 85): every payee gets a
// service code from its kind of payment and calculation type; payees sorted
// by company and service code, one batch per run of payees with the same
// account type and service code, segments A and B per payee.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportCecred240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the service codes over the payees' TipoContr, writes the file and
  // adds the run's notices; returns the file's full name.
  std::string GravarArquivo(TArqSal& dados);
  std::string NomeArquivo() const;
  static int CodigoServico(int tipoExportacao, int codigoTipoCalc);
};
