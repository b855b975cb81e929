#pragma once
// S-2399 (evtTSVTermino) readers: the end of a worker without employment
// bond read into the termination record and listed under the file name;
// the simplified layouts collect the amounts per rubric when the import
// work area is on.
#include <string>

#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

struct TnLeiauteS2399 {
  int Codigo = 0;               // layout code written to the record
  bool Simplificado = true;     // S-1.x (else 2.4.02 / 2.5.00)
  bool RemunAposTerm = false;   // remunAposTerm (S-1.1)
  bool Quarentena = false;      // quarentena/dtFimQuar (S-1.0 and 2.x)
  bool IdeEventoProprio = false;  // 2.4.02: receipt from ideEvento/nrRecibo, no pensAlim
};

class TnMoxeSocialEventoS2399Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS2399Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo, int sequencia,
                                pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo, TnLeiauteS2399 leiaute);
  const TnLeiauteS2399& Leiaute() const { return FLeiaute; }

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  TnLeiauteS2399 FLeiaute;
  pl::TnXMLNode FIdeEvento, FIdeTrabSemVinculo, FInfoTSVTermino, FRemunAposTerm, FQuarentena, FVerbasResc;
};

#define FOLHA_LEITOR_S2399(NOME)                                                                              \
  class NOME : public TnMoxeSocialEventoS2399Leitor {                                                         \
   public:                                                                                                    \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r); \
  };
FOLHA_LEITOR_S2399(TnMoxeSocialEventoS2399_01_03_00)
FOLHA_LEITOR_S2399(TnMoxeSocialEventoS2399_01_02_00)
FOLHA_LEITOR_S2399(TnMoxeSocialEventoS2399_01_01_00_NP)
FOLHA_LEITOR_S2399(TnMoxeSocialEventoS2399_01_00_00_Simplificado)
FOLHA_LEITOR_S2399(TnMoxeSocialEventoS2399_02_05_00_NT)
FOLHA_LEITOR_S2399(TnMoxeSocialEventoS2399_02_04_02)
#undef FOLHA_LEITOR_S2399

// Plugs the six readers into the S-2399 Bind (done at start; callable
// again to restore them).
void RegistrarLeitoresS2399();

}  // namespace staffdesk
