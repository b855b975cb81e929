#pragma once
#include <set>
// Includes, updates or excludes one or more fixed events for the employees of
// a selection of companies, branches, organograms, contracts, unions and
// contract types, in one transaction per run; refusals are listed per
// employee and the run goes on.
#include <memory>
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace pl {
class TnAviso;
class TnClientDataSet;
}  // namespace pl

namespace staffdesk {

class TnMoxDPEventoFixoMultiplo : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;

  // The selection statement of an operation (1 include, 2 update, 3 exclude).
  std::string GerarSQL(int tipo) const;

 private:
  bool Incluir();
  bool Atualizar();
  bool Excluir();
  void RegraValorRef();
  // The warning for each competence of the run's range closed in eSocial.
  void AvisarCompetenciasFechadas();

  static const pl::ParamItemDef Form[];
  bool FRegAlterados = false;
  std::set<int> FEmpresasGravadas;  // the companies whose fixed events the run changed
  int FTipoOperacao = 0;
  int FCodigoPerCalculo = 0;
  pl::TDateTime FCompetInicial = 0, FCompetFinal = 0;
  std::unique_ptr<pl::TnAviso> FAvisos;
};

}  // namespace staffdesk
