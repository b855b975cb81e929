#pragma once
// Special-retirement surcharge (percent) of the container's employee: the
// harmful agent of the contract at the competence's end chooses the column
// of the latest surcharge table; a company of size 1 takes off its
// philanthropic exemption.
#include <memory>

#include "platform/data/ClientDataSet.h"

class TCalculoContainer;

class TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil {
 public:
  // Opens both cursors for the container's company, contract and competence.
  explicit TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil(TCalculoContainer& container);
  ~TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil();
  TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil(
      const TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil&) = delete;
  TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil& operator=(
      const TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil&) = delete;

  // 0 without a harmful agent or for an agent other than 15, 20 or 25.
  double Processar();

 private:
  void CarregarCurFuncAdicional();
  void CarregarCurAcrescimoSat();
  double PercentualDoAgente(int agenteNocivo);  // reads the rates table on first need

  TCalculoContainer& FContainer;
  std::unique_ptr<pl::TnClientDataSet> FCurFuncAdicional;
  std::unique_ptr<pl::TnClientDataSet> FCurAcrescimoSat;
};
