#pragma once
// The DCTFWeb reconciliation grids: the system's contribution values
// against the eSocial returns, by transaction, contribution group, eSocial
// category and worker (TnMoxFPConsultaDCTFWeb), or by worker only
// (TnMoxFPConsultaDCTFWeb5001); rows coloured by their status.
#include "gridpanes/GerenteGrade.h"

namespace gridpanes {

class TnMoxFPConsultaDCTFWeb : public TnFrmDovodOrozacxGridCloseTab {
 public:
  void AfterConstruction() override;
  // Shows the column groups of the worker level selected in "pModoExibicao".
  void actConfigurarCxGridExecute();

  TnGerenteGrade* FGerenteGrupo = nullptr;
  TnGerenteGrade* FGerenteCategeSocial = nullptr;
  TnGerenteGrade* FGerenteCategeSocialFunc = nullptr;

 protected:
  void Configurar() override;
  void ConfigurarGerente() override;
};

class TnMoxFPConsultaDCTFWeb5001 : public TnFrmDovodOrozacxGridCloseTab {
 public:
  void AfterConstruction() override;
  void actConfigurarCxGridExecute();

  TnGerenteGrade* FGerenteCategeSocialFunc = nullptr;

 protected:
  void Configurar() override;
  void ConfigurarGerente() override;
};

// The footer list of both forms: the value names, then each with "Q".
std::string SomasRodapeDCTFWeb();
// The columns of option 1 to 4 of "pModoExibicao".
const char* ColunasModoExibicaoDCTFWeb(int opcao);
// Shows or hides the four column groups of the worker level.
void AplicarModoExibicaoDCTFWeb(TnGerenteGrade& g, std::string_view modo);

}  // namespace gridpanes
