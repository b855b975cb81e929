#pragma once
// S-2210 (evtCAT) readers of the simplified layouts: a work-accident report
// read into the CAT record and listed under the file name.
#include <string>

#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

class TnMoxeSocialEventoS2210Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS2210Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo, int sequencia,
                                pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo, int codigo);
  int Codigo() const { return FCodigo; }

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  int FCodigo;  // layout code written to the record
  pl::TnXMLNode FIdeVinculo, FIdeEvento, FCat, FLocalAcidente, FIdeLocalAcidente, FParteAtingida, FAgenteCausador,
      FAtestado, FEmitente;
};

#define FOLHA_LEITOR_S2210(NOME)                                                                              \
  class NOME : public TnMoxeSocialEventoS2210Leitor {                                                         \
   public:                                                                                                    \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r); \
  };
FOLHA_LEITOR_S2210(TnMoxeSocialEventoS2210_01_00_00_NP_Simplificado)
FOLHA_LEITOR_S2210(TnMoxeSocialEventoS2210_01_01_00_NP)
FOLHA_LEITOR_S2210(TnMoxeSocialEventoS2210_01_02_00)
FOLHA_LEITOR_S2210(TnMoxeSocialEventoS2210_01_03_00)
#undef FOLHA_LEITOR_S2210

// Plugs the four readers into the S-2210 Bind (done at start; callable
// again to restore them).
void RegistrarLeitoresS2210();

}  // namespace staffdesk
