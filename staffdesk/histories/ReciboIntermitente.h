#pragma once
// The receipts of a month of an intermittent convocation: one receipt, with
// its status row, for each worker linked to the convocation who has none yet
// for the competence, unless he already has a later receipt.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Variant.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnReciboIntermitente {
 public:
  TnReciboIntermitente();
  ~TnReciboIntermitente();
  TnReciboIntermitente(const TnReciboIntermitente&) = delete;
  TnReciboIntermitente& operator=(const TnReciboIntermitente&) = delete;

  int FCodigoConvocacao = 0;
  pl::TDateTime FCompet = 0;
  std::int16_t FCodigoTipoCalculo = 1;
  int FSeqReciboIntermitente = 1;
  pl::TDateTime FDataPgto = 0;  // 0: none
  std::string FSinds, FFuncs, FOrgans, FEstabs, FEmpresas;

  // Creates the month's receipts in transaction 1; rolls back and raises on
  // a database failure.
  void Executar();
  pl::TnAviso& GerenteAviso() { return *FGerenteAviso; }

  // Days of the convocation [inicio, fim] that fall in the competence's month
  // (0 when both dates are empty).
  static std::int16_t DiasCalculo(pl::TDateTime inicio, pl::TDateTime fim, pl::TDateTime compet);

 private:
  using TChaves = std::set<std::pair<int, int>>;
  std::string Filtro() const;
  TChaves Recusados(const char* coluna, pl::TDateTime referencia) const;

  std::unique_ptr<pl::TnAviso> FGerenteAviso;
};

}  // namespace staffdesk
