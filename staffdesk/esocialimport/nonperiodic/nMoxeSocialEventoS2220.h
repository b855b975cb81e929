#pragma once
// S-2220 (evtMonit) readers: an occupational-health certificate with its
// exams read into the exam record and listed under the file name.
#include <string>

#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

class TnMoxeSocialEventoS2220Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS2220Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo, int sequencia,
                                pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo, int codigo);
  int Codigo() const { return FCodigo; }

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  bool Simplificado() const { return FCodigo >= 7; }
  int FCodigo;  // layout code written to the record
  pl::TnXMLNode FIdeEvento, FIdeVinculo, FExMedOcup, FAso, FMedico, FCRM, FRespMonit;
};

#define FOLHA_LEITOR_S2220(NOME)                                                                              \
  class NOME : public TnMoxeSocialEventoS2220Leitor {                                                         \
   public:                                                                                                    \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r); \
  };
FOLHA_LEITOR_S2220(TnMoxeSocialEventoS2220_01_03_00)
FOLHA_LEITOR_S2220(TnMoxeSocialEventoS2220_01_02_00)
FOLHA_LEITOR_S2220(TnMoxeSocialEventoS2220_01_01_00_NP)
FOLHA_LEITOR_S2220(TnMoxeSocialEventoS2220_01_00_00_Simplificado_NP)
FOLHA_LEITOR_S2220(TnMoxeSocialEventoS2220_02_05_00_NT)
FOLHA_LEITOR_S2220(TnMoxeSocialEventoS2220_02_04_02)
#undef FOLHA_LEITOR_S2220

// Plugs the six readers into the S-2220 Bind (done at start; callable
// again to restore them).
void RegistrarLeitoresS2220();

}  // namespace staffdesk
