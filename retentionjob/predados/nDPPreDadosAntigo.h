#pragma once
// The two eSocial pre-data processes of the EFD-Reinf worker, registered by
// class name under the menu "00 Interno": the generation of the pre-data
// transactions of a company and the processing (clean-up) of the pre-data.
#include <functional>
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace retentionjob {

// Substituto: the legacy pre-data transaction generator and clean-up processor of the suite's eSocial package
// — these report what they were asked (through Relatar, the process's notice tree by default) and that the
// processing is not available yet; they write nothing.
class TnPreDadosGeracaoTransacaoLegado {
 public:
  TnPreDadosGeracaoTransacaoLegado(int codigoEmpresa, bool automatico);
  void Processar();
  std::function<void(const std::string&)> Relatar;
  int CodigoEmpresa() const { return empresa_; }
  bool Automatico() const { return automatico_; }

 private:
  int empresa_;
  bool automatico_;
};

class TnPreDadosSaneamentoLegado {
 public:
  void Processar();
  std::function<void(const std::string&)> Relatar;
};

// "Pré-Dados - Geração Transações": pCodigoEmpresa, pExecucaoAutomatica.
class TnDPPreDadosGeracaoTransacaoAntigo : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  // Raises the conversion error for a company code that is not a number.
  void Executar() override;
  // Where a run hands its generator (tests look at the request).
  static std::function<void(TnPreDadosGeracaoTransacaoLegado&)>& AoCriarGerador();
};

// "Processar Pré-Dados": no parameters.
class TnDPPreDadosSaneamentoAntigo : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  void DataModuleCreate() override;
  void Executar() override;
};

}  // namespace retentionjob
