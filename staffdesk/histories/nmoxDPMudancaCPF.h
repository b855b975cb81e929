#pragma once
// A person's CPF changed at the federal revenue office (RFB): every active
// contract of the person, in every company, is closed and continued under a
// new code in the same company through the transfer screen; then the CPF,
// the digital work card and the record of the change are written. One
// transaction.
#include <memory>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnmoxDPMudancaCPF : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  ~TnmoxDPMudancaCPF() override;
  void ValidarDado() override;
  void Executar() override;

 private:
  // Closes one contract and continues it under a new code; true when done.
  bool ProcessarContrato();
  int ProximoCodigo(int empresa, int categoria) const;

  static const pl::ParamItemDef Form[];
  std::unique_ptr<pl::TnClientDataSet> FCurFuncContrato;
  int FCodigoEmpresa = 0, FCodigoFuncPessoa = 0, FCodigoFuncContrOrigem = 0, FCodigoFuncContrDestino = 0,
      FCodigoCausa = 0, FCategeSocial = 0, FCodigoEstab = 0, FCodigoSit = 0;
  std::string FCodigoMotivoDest, FNomeFuncionario, FNomeEmpresa, FCPFAnterior, FCPFAtual, FClassifOrgan,
      FObservacao, FMatriculaDestino;
  pl::TDateTime FDataValidadeInicio = 0, FDataTransfDest = 0;
  bool FTemAlteracao = false;
};

}  // namespace staffdesk
