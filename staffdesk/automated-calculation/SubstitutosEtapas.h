#pragma once
// Substituto: the step screens of the automated run that other parts of the
// suite will give. Each one accepts the values its step hands over, lists
// them (alias=value, in the order of its items) as an information line of the
// run's notice tree, and writes its step's statuses as the real screen does.
// Four of them ("TnmoxDPCalculoGPS", "TnMoxDPCalculoIRRFTercOutEmp",
// "TnmoxDPCalculoPIS", "TnmoxDPCalculoGRCSFunc") belong to the suite outside
// this program and stay as they are.
//
// Besides the screens: the generator of the periodic eSocial events and the
// eSocial phase-in test, which the periodic-events step takes from outside.
#include <string>

#include "platform/core/Variant.h"

namespace pl {
class ITreeMessager;
class TnDMDovodOroza;
}  // namespace pl

namespace staffdesk {

// Substituto: the generator of the periodic eSocial events (S-1200 to
// S-1300) of one competence for a list of companies. Keeps what it is given
// and, when run, lists it as an information line of its tree.
class TnmoxOGerarEventosIniciaisPeriodicos {
 public:
  explicit TnmoxOGerarEventosIniciaisPeriodicos(pl::ITreeMessager* arvore) : arvore_(arvore) {}
  bool FExibirMsgTree = false;
  pl::TnDMDovodOroza* FClassDovodOroza = nullptr;
  int FTransDCTFWeb = 0;
  std::string FEventosSelecionados;
  int FCodigoGrupoProc = 0;
  std::string FEmpresas;
  pl::TDateTime FCompetInicial = 0, FCompetFinal = 0, FDataInicial = 0, FDataFinal = 0;
  std::string FCodigoFuncContr, FCodigoTerc, FFaseamento;
  int FExclusaoApuracaoS1250 = 0;
  bool FConfirmadaGeracaoS1298 = true, FConfirmadaGeracaoS1299 = true;
  int FPerfilCalculoAut = 0;
  bool FEhCalculoAutomatizado = false;
  void Executar();

 private:
  pl::ITreeMessager* arvore_;
};

// Substituto: the eSocial phase-in test — whether the phasing group of the
// environment sends events of the kind at the date: a row of ESOCIALFASEAMENTO
// for them whose date is not after it.
bool AtendeFaseamento(int tipoAmbiente, int faseamento, pl::TDateTime data, int tipoEvento);

}  // namespace staffdesk
