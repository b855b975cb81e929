#pragma once
// Citibank salary payment file (bank 745), written by the fixed-width
// generator: one 600-position payment record per payee and a 100-position
// trailer after the last one, no header. Codes and numbers that do not fit
// their fields are refused, never cut; a failure while writing is reported
// as an error of the run and leaves no file.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

namespace pl {
class TGeneratorFile;
class TRecord;
}  // namespace pl
class TArqSal;
class TRegE;

class TmoxOExportCitiBank600 : public TmoxOExportBase {
 public:
  void Executar() override;
  // The steps after the gathering: the warning when there is no payee, else
  // the file and its confirmation, or the error of a failed writing.
  void Exportar(const TArqSal& dados);
  // Writes the file of the payment data; returns its full name. Raises
  // (leaving no file) when a value is refused.
  std::string GravarArquivo(const TArqSal& dados);
  // The establishment's inscription as held, "-", NSA in at least three
  // digits and ".txt"; in test mode the inscription and ".txt".
  std::string NomeArquivo(const TArqSal& dados) const;

  // Payment type: "072" for account type 1, else "071"; "083" for account
  // type 3 above a positive electronic-transfer threshold.
  static std::string GetTipoPgto(const TRegE& r, double limiteTransferencia);
  // Calculation kind of the payee's origin and calculation type ("" when none).
  static std::string PegarTipoPgto(const TRegE& r);

 protected:
  void ConfigurarGerador(pl::TGeneratorFile& g, const TArqSal& dados) const;
  void CriarCampoDetalhe(pl::TGeneratorFile& g);
  void CriarCampoTrailler(pl::TRecord* pay);
  void OnNeedDataDetalhe(pl::TRecord* r);
  void OnNextRecordDetalhe(bool& maisDados);
  void OnNeedDataTrailler(pl::TRecord* r, bool& pular);

 private:
  int FIndice = 0;                  // payee being written, from 0
  long long FCentavos = 0;          // cents of the payment records written
  const TArqSal* FDados = nullptr;  // during GravarArquivo
};
