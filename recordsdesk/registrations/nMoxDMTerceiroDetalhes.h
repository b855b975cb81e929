#pragma once
// The detail registrations of a third party, shown as tabs of its
// registration (linked by CODIGOTERC): the services it provides (with the
// import of the services found in its payments), the yearly tax option of
// a rural producer, and its dependants for the income-tax deduction.
#include <string>

#include "recordsdesk/registrations/nMoxDMCadastros.h"

namespace recordsdesk {

class TnMoxDMTerceiroServico : public TnMoxDMCadastroCatalogo {
 public:
  static constexpr const char* kSemTerceiro = "Favor informar o Código do Terceiro no Cadastro!";
  static constexpr const char* kErroImportacao = "Erro ao efetuar a importação dos registros!";
  // The standard service codes the import takes from the payments.
  static constexpr int kPrimeiroServicoImportado = 9000;
  static constexpr int kUltimoServicoImportado = 9013;

  TnMoxDMTerceiroServico() : TnMoxDMCadastroCatalogo("TnMoxDMTerceiroServico") {}
  // The "Importar" buttons: for this third party (Ctrl+B) or for all (Ctrl+N).
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  // Adds to the services every pair of third party and standard service
  // found in the service payments that the services lack, for the master's
  // third party or for all; one transaction of its own.
  void ImportarServicos(bool todos);
  // The registration of third parties that hosts the tab (none: the third
  // party selected, "gCODIGOTERC").
  pl::TnDMClientDataSetCadastro* Master = nullptr;

 private:
  pl::Variant CodigoTercMaster();
};

// The producer's option for the basis of its social-security contribution.
class TnMoxDMTerceiroTribProdRural : public TnMoxDMCadastroCatalogo {
 public:
  static constexpr const char* kNaoProdutor =
      "Não é permitido salvar este registro. O cadastro não está configurado como agropecuário.";
  TnMoxDMTerceiroTribProdRural() : TnMoxDMCadastroCatalogo("TnMoxDMTerceiroTribProdRural") {}
  static std::string PegarVerificaSelecao() { return MembroCatalogo("TnMoxDMTerceiroTribProdRural").VerificaSelecao; }
  void ValidarDado() override;
};

// Dependants of a third party and their deduction periods.
class TnMoxDMTerceiroDependente : public TnMoxDMCadastroCatalogo {
 public:
  TnMoxDMTerceiroDependente() : TnMoxDMCadastroCatalogo("TnMoxDMTerceiroDependente") {}
  static std::string PegarVerificaSelecao() { return MembroCatalogo("TnMoxDMTerceiroDependente").VerificaSelecao; }
  void ValidarDado() override;
};

}  // namespace recordsdesk
