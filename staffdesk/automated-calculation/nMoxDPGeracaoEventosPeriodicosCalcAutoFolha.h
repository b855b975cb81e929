#pragma once
// Step 14 of the automated run: has the periodic eSocial events S-1200,
// S-1210 and S-1299 of the competence generated for the companies of the
// configuration and reports, per company, the events generated and the
// companies out of the eSocial phase-in.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

// The candidate queries of the step; each %s takes the company condition.
struct TnMoxConstSqlAutoGeracaoEventoS1200 {
  // Employees of the periods of that calculation type and third parties
  // paid in the competence (parameter PCOMPET), not yet sent.
  static std::string GetSqlGeracaoEventosS1200(std::uint8_t tipoCalculo);
};
struct TnMoxConstSqlAutoGeracaoEventoS1210 {
  // Payroll payments (type 1) and payments to third parties of the month
  // (parameters DATAINICIAL, DATAFINAL), not yet sent.
  static std::string GetSqlGeracaoEventoS1210();
};
struct TnMoxConstSqlAutoGeracaoEventoS1299 {
  static std::string GetSqlGeracaoEventoS1299();
};

class TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void actExecutarExecute() { Executar(); }

 private:
  static const pl::ParamItemDef Form[];
  // Whether the company may be reported for the event (and records why not).
  bool ChecarEmpresa(int empresa, const std::string& evento);
  bool AtendeFaseamentoEmpresa(int empresa);
  void Gerar();
  void GerarCandidatos(const std::string& sql, const pl::Variant& valores, const char* texto,
                       const char* evento);
  void Avisos();

  std::string FCondicao, FEmpresas;
  pl::TDateTime FCompet = 0;
  std::vector<int> FListaEmpNaoAtendeFaseamento, FListaEmpErroEtapaAnterior;
  std::map<std::string, std::string> FListaEmpSucesso;
  // An eSocial transaction code drawn before the generator ran: what it
  // wrote comes after.
  long long FTransacaoAntes = 0;
  pl::TnAviso* FAviso = nullptr;
};

}  // namespace staffdesk
