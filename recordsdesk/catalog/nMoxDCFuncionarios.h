#pragma once
// Look-ups of employment contracts with rules of their own: the contracts
// with their company, current branch and type (ordered by dismissal date),
// the same with the branch shown, the people behind the contracts, and the
// transfers between establishments with the check before one is deleted.
// The other contract look-ups are plain members of the catalogue.
#include <string>

#include "recordsdesk/catalog/nMoxCatalogo.h"
#include "recordsdesk/catalog/nMoxDCRescisao.h"

namespace recordsdesk {

// A contract look-up of the catalogue with a class of its own.
class TnMoxDCRescisaoCatalogo : public TnDMClientDataSetRescisao {
 public:
  explicit TnMoxDCRescisaoCatalogo(std::string_view classe) : TnDMClientDataSetRescisao(MembroCatalogo(classe)) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarPrincActionCatalogo(c, l, e);
  }
};

class TnMoxDCFuncContrato : public TnMoxDCRescisaoCatalogo {
 public:
  TnMoxDCFuncContrato() : TnMoxDCRescisaoCatalogo("TnMoxDCFuncContrato") {}
  static std::string PegarVerificaSelecao() { return MembroCatalogo("TnMoxDCFuncContrato").VerificaSelecao; }
  void DataModuleCreate() override;
  // Company, then dismissal date descending, then contract.
  void PrepararSQL() override;
  // The colour of the current row ("" the grid's default): the situation
  // colour of a contract dismissed before today or not dismissed.
  std::string GetRowColor();
};

// The same contracts with the branch column shown.
class TnMoxDCFuncContratoEstab : public TnMoxDCFuncContrato {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
};

// The people that have at least one contract, each once.
class TnMoxDCFuncPessoa : public pl::TnDMClientDataSetCadastro {
 public:
  TnMoxDCFuncPessoa() : TnDMClientDataSetCadastro(MembroCatalogo("TnMoxDCFuncPessoa")) {}
  static std::string PegarVerificaSelecao() { return MembroCatalogo("TnMoxDCFuncPessoa").VerificaSelecao; }
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarPrincActionCatalogo(c, l, e);
  }
  void DataModuleCreate() override;
  // A person belongs to no company: the selected company does not restrict
  // the list.
  void PrepararSQL() override;
};

// Transfers of contracts between establishments: besides the transfers
// from the selection's date on, the one in force on that date.
class TnMoxDCFuncLocal : public TnMoxDCRescisaoCatalogo {
 public:
  static constexpr const char* kMensagemMinimoRegional =
      "Atenção, Favor configurar a \r\nCategoria do Mínimo Regional no Cadastro do Funcionário";
  TnMoxDCFuncLocal() : TnMoxDCRescisaoCatalogo("TnMoxDCFuncLocal") {}
  static std::string PegarVerificaSelecao() { return MembroCatalogo("TnMoxDCFuncLocal").VerificaSelecao; }
  void DataModuleCreate() override;
  void PrepararSQL() override;
  // A transfer a calculation period uses cannot be deleted.
  void nClientDataSetBeforeDelete(pl::TnClientDataSet& ds) override;
};

}  // namespace recordsdesk
