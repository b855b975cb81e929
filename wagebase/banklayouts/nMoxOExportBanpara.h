#pragma once
// Banpará salary credit files (bank 37), written by the fixed-width
// generator: a header, one detail per payee and a trailer, 100 positions
// (any layout) or 120 (layout 10037). Codes and numbers that do not fit their
// fields are refused, never cut; a failure while writing is reported as an
// error of the run and leaves no file.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

namespace pl {
class TGeneratorFile;
}
class TArqSal;
class TRegE;

class TMoxOExportBanpara : public TmoxOExportBase {
 public:
  void Executar() override;
  // The steps after the gathering: the warning when there is no payee, else
  // the file and its confirmation, or the error of a failed writing.
  void Exportar(const TArqSal& dados);
  // Writes the file of the payment data; returns its full name. Raises
  // (leaving no file) when a value is refused.
  std::string GravarArquivo(const TArqSal& dados);
  // "f", the service identification in at least two digits, the generation
  // date "ddmmyyyy" and ".txt", in the export folder.
  std::string NomeArquivo(const TArqSal& dados) const;

  // Product code of the payee's account type: 1 "010", 3 "015", 4 "040";
  // raises for any other type.
  static std::string PegarProduto(const TRegE& r);

 protected:
  void ConfigurarGerador(pl::TGeneratorFile& g, const TArqSal& dados) const;
  virtual void CriarRecordsHeader(pl::TGeneratorFile& g);
  virtual void CriarRecordsDetail(pl::TGeneratorFile& g);
  virtual void CriarRecordsTrailler(pl::TGeneratorFile& g);
  // The detail's next-record operation: one more payee while any is left.
  void MoreDataRegRecordsDetail(bool& maisDados);

  int Indice = 0;                   // payee being written, from 0
  const TArqSal* FDados = nullptr;  // during GravarArquivo
};

class TMoxOExportBanpara120 : public TMoxOExportBanpara {
 protected:
  void CriarRecordsHeader(pl::TGeneratorFile& g) override;
  void CriarRecordsDetail(pl::TGeneratorFile& g) override;
  void CriarRecordsTrailler(pl::TGeneratorFile& g) override;
};
