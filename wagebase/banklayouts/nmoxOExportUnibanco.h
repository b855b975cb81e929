#pragma once
// Unibanco salary credit file, 320 positions (bank 409): header
// "01REMESSA", one detail per payee with its account key and check value,
// and the trailer.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportUnibanco : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;

  // Agreement parts from the company's agreement number.
  struct TConvenio {
    std::string Codigo;            // 4 characters
    std::string Agencia = "0000";  // "99" and the agreement's first two characters
    bool Curto = false;            // agreement of at most 4 characters
  };
  static TConvenio Convenio(const std::string& numeroContrato);
  // The payee's account key: wider than 18 characters when a part does not
  // fit its width, so that the writer refuses it.
  static std::string ChaveConta(const TConvenio& convenio, const TRegE& r);
};
