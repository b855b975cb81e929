#pragma once
// Look-ups of calculation periods (every company's, or in the cloud edition
// the selected one's; the provisional and effective collective-agreement
// calculations apart), and of the employees' vacation acquisition periods
// and vacation advances, which keep the open periods in view whatever the
// selection's date.
#include <string>

#include "recordsdesk/catalog/nMoxCatalogo.h"
#include "recordsdesk/catalog/nMoxDCFuncionarios.h"

namespace recordsdesk {

class TnMoxDCPeriodoCalculo : public pl::TnDMClientDataSetCadastro {
 public:
  TnMoxDCPeriodoCalculo() : TnDMClientDataSetCadastro(MembroCatalogo("TnMoxDCPeriodoCalculo")) {}
  static std::string PegarVerificaSelecao();
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarPrincActionCatalogo(c, l, e);
  }
  std::string PegarVerificaSelecaoCadastro() const override { return PegarVerificaSelecao(); }
};

// Every company's periods in every edition.
class TnMoxDCPeriodoCalculo2 : public TnMoxDCPeriodoCalculo {
 public:
  static std::string PegarVerificaSelecao() { return ""; }
  std::string PegarVerificaSelecaoCadastro() const override { return PegarVerificaSelecao(); }
};

// The periods of a collective-agreement calculation of the selected company:
// provisional (type 5) or effective (type 7).
class TnMoxDCPeriodoCalculoRascunho : public TnMoxDCPeriodoCalculo {
 public:
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  std::string PegarVerificaSelecaoCadastro() const override { return PegarVerificaSelecao(); }
  void PrepararSQL() override;
};
class TnMoxDCPeriodoCalculoEfetivado : public TnMoxDCPeriodoCalculo {
 public:
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  std::string PegarVerificaSelecaoCadastro() const override { return PegarVerificaSelecao(); }
  void PrepararSQL() override;
};

// An open acquisition period (situation 1) is listed whatever its end date.
class TnMoxDCPeriodoAquis : public TnMoxDCRescisaoCatalogo {
 public:
  TnMoxDCPeriodoAquis() : TnMoxDCRescisaoCatalogo("TnMoxDCPeriodoAquis") {}
  static std::string PegarVerificaSelecao() { return MembroCatalogo("TnMoxDCPeriodoAquis").VerificaSelecao; }
  void PrepararSQL() override;
};

// An advance of an open acquisition period is listed whatever its date.
class TnMoxDCAdtoFerias : public TnMoxDCRescisaoCatalogo {
 public:
  TnMoxDCAdtoFerias() : TnMoxDCRescisaoCatalogo("TnMoxDCAdtoFerias") {}
  static std::string PegarVerificaSelecao() { return MembroCatalogo("TnMoxDCAdtoFerias").VerificaSelecao; }
  void PrepararSQL() override;
};

}  // namespace recordsdesk
