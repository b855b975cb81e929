#pragma once
// S-2230 (evtAfastTemp) readers: the start and/or end of a leave read into
// the leave record and listed under the file name. Only the simplified
// layouts carry the vacation acquisition period.
#include <string>

#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

class TnMoxeSocialEventoS2230Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS2230Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo, int sequencia,
                                pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo, int codigo,
                                bool simplificado);
  int Codigo() const { return FCodigo; }

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  int FCodigo;         // layout code written to the record
  bool FSimplificado;  // S-1.x: perAquis is read
  pl::TnXMLNode FIdeEvento, FIdeVinculo, FIniAfastamento, FPerAquis, FFimAfastamento;
};

#define FOLHA_LEITOR_S2230(NOME)                                                                              \
  class NOME : public TnMoxeSocialEventoS2230Leitor {                                                         \
   public:                                                                                                    \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r); \
  };
FOLHA_LEITOR_S2230(TnMoxeSocialEventoS2230_01_03_00)
FOLHA_LEITOR_S2230(TnMoxeSocialEventoS2230_01_02_00)
FOLHA_LEITOR_S2230(TnMoxeSocialEventoS2230_01_01_NT)
FOLHA_LEITOR_S2230(TnMoxeSocialEventoS2230_01_00_00_Simplificado)
FOLHA_LEITOR_S2230(TnMoxeSocialEventoS2230_02_05_00_NT)
FOLHA_LEITOR_S2230(TnMoxeSocialEventoS2230_02_04_02)
#undef FOLHA_LEITOR_S2230

// Plugs the six readers into the S-2230 Bind (done at start; callable
// again to restore them).
void RegistrarLeitoresS2230();

}  // namespace staffdesk
