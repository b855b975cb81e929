#pragma once
// Vacation right of the container's employee: the row of the contract
// type's right table for the accumulated absences of the provision record
// (read once, at creation).
#include <memory>

#include "platform/data/ClientDataSet.h"

class TCalculoContainer;
class TnMoxDadosProvisaoFeriasEmDias;

class TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil {
 public:
  TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil(TCalculoContainer& container,
                                                         const TnMoxDadosProvisaoFeriasEmDias& dadosProvisao);
  ~TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil();
  TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil(const TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil&) =
      delete;
  TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil& operator=(
      const TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil&) = delete;

  // Days of right and days per twelfth of the row; 0 without a row.
  double GetDiasDireito() const;
  double GetAvosDiasFerias() const;

 private:
  void CarregarCursor();
  double Valor(const char* campo) const;

  std::unique_ptr<pl::TnClientDataSet> FCurDiasDireitoFerias;
  TCalculoContainer& FContainer;
  const TnMoxDadosProvisaoFeriasEmDias& FDadosProvisao;
};
