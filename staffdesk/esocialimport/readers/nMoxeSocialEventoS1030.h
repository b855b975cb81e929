#pragma once
// S-1030 (evtTabCargo) readers: a job-position inclusion or alteration read
// into the job record and listed under the job code and processing time;
// an exclusion is refused with its own warning.
#include <string>

#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

class TnMoxeSocialEventoS1030Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS1030Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo, int sequencia,
                                pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo, int codigo);
  int Codigo() const { return FCodigo; }

  // Only an inclusion or an alteration is imported (and, unless the import
  // is driven by downloaded packages, only of the active company).
  bool ValidarEvento() override;
  // "... XML diferente inclusão e alteração." for any other event, else the
  // employer warning.
  void RegistrarAvisoValidacao() override;

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  int FCodigo;                // layout code written to the record
  bool FInclusaoOuAlteracao = false;
  pl::TnXMLNode FIdeCargo, FDadosCargo;
};

#define FOLHA_LEITOR_S1030(NOME)                                                                              \
  class NOME : public TnMoxeSocialEventoS1030Leitor {                                                         \
   public:                                                                                                    \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r); \
  };
FOLHA_LEITOR_S1030(TnMoxeSocialEventoS1030_02_05_00_NT)
FOLHA_LEITOR_S1030(TnMoxeSocialEventoS1030_02_04_02)
FOLHA_LEITOR_S1030(TnMoxeSocialEventoS1030_02_04_01)
#undef FOLHA_LEITOR_S1030

// Plugs the three readers into the S-1030 Bind (done at start; callable
// again to restore them).
void RegistrarLeitoresS1030();

}  // namespace staffdesk
