#pragma once
// S-2306 (evtTSVAltContr) readers: the contract change of a worker without
// employment bond read into the contract-history record (the one S-2206
// fills) and listed under the file name.
#include <string>

#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

class TnMoxeSocialEventoS2306Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS2306Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo, int sequencia,
                                pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo, int codigo);
  int Codigo() const { return FCodigo; }

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  bool Simplificado() const { return FCodigo >= 7; }
  int FCodigo;  // layout code written to the record
  pl::TnXMLNode FIdeEveTrab, FIdeTrabSemVinculo, FInfoTSVAlteracao, FCargoFuncao, FRemun;
};

#define FOLHA_LEITOR_S2306(NOME)                                                                              \
  class NOME : public TnMoxeSocialEventoS2306Leitor {                                                         \
   public:                                                                                                    \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r); \
  };
FOLHA_LEITOR_S2306(TnMoxeSocialEventoS2306_01_03_00)
FOLHA_LEITOR_S2306(TnMoxeSocialEventoS2306_01_02_00)
FOLHA_LEITOR_S2306(TnMoxeSocialEventoS2306_01_01_NT)
FOLHA_LEITOR_S2306(TnMoxeSocialEventoS2306_01_00_00_Simplificado)
FOLHA_LEITOR_S2306(TnMoxeSocialEventoS2306_02_05_00_NT)
FOLHA_LEITOR_S2306(TnMoxeSocialEventoS2306_02_04_02)
#undef FOLHA_LEITOR_S2306

// Plugs the six readers into the S-2306 Bind (done at start; callable
// again to restore them).
void RegistrarLeitoresS2306();

}  // namespace staffdesk
