#pragma once
// The digital certificates a user has installed, read from the certificate
// files (PEM, DER or password-less PFX) of the configured folder
// ([Configuracao] PastaCertificadosDigitais).
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"

namespace staffdesk {

// Substituto: the desktop's system certificate store, which this host does not have — the certificates are
// the files of a folder.
class TnControleCertificadoDigitalUtil {
 public:
  TnControleCertificadoDigitalUtil();
  ~TnControleCertificadoDigitalUtil();

  // The certificate of that serial number (hexadecimal, letter case, blanks
  // and ":" ignored) among the folder's files; false when none has it.
  bool CarregarCertificadoPeloSerial(std::string_view serial);
  // Makes the certificate loaded last the current one.
  void SetCertificado();

  // Of the current certificate (ICP-Brasil subject "NAME:DIGITS"): the CNPJ
  // formatted (18 characters) or the CPF formatted (14); the name; the
  // valid-to date.
  std::string PegarInscricaoFederalCertificado() const;
  std::string PegarNomeEmpresaCertificado() const;
  pl::TDateTime PegarDataVencimentoCertificado() const;

 private:
  struct TDados;
  std::unique_ptr<TDados> carregado_, atual_;
};

// The text of a field of the certificate of that serial number: "INSCRICAO",
// "TIPOINSCRICAO" ("1" CNPJ, "2" CPF), "DATAVENCIMENTO", and the company name
// for "NOMEEMPRESA" or any other name; "" without serial or certificate.
std::string PegarValorCampoCertificado(std::string_view serial, std::string_view campo);

}  // namespace staffdesk
