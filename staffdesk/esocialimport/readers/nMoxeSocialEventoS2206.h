#pragma once
// S-2206 (evtAltContratual) readers: an employee's contract change read
// into the contract-history record and listed under the file name.
#include <string>
#include <string_view>

#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

// Weekly hours written with a decimal point ("44.5"), whatever the
// process's locale; empty or unreadable text gives 0.
double HorasSemanaisXML(std::string_view texto);

class TnMoxeSocialEventoS2206Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS2206Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo, int sequencia,
                                pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo, int codigo);
  int Codigo() const { return FCodigo; }

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  bool Simplificado() const { return FCodigo >= 7; }
  int FCodigo;  // layout code written to the record
  pl::TnXMLNode FIdeEveTrab, FIdeVinculo, FAltContratual, FInfoCeletista, FInfoContrato, FLocalTrabalho,
      FRemuneracao, FHorContratual;
};

#define FOLHA_LEITOR_S2206(NOME)                                                                              \
  class NOME : public TnMoxeSocialEventoS2206Leitor {                                                         \
   public:                                                                                                    \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r); \
  };
FOLHA_LEITOR_S2206(TnMoxeSocialEventoS2206_01_03_00)
FOLHA_LEITOR_S2206(TnMoxeSocialEventoS2206_01_02_00)
FOLHA_LEITOR_S2206(TnMoxeSocialEventoS2206_01_01_NT)
FOLHA_LEITOR_S2206(TnMoxeSocialEventoS2206_01_00_00_Simplificado)
FOLHA_LEITOR_S2206(TnMoxeSocialEventoS2206_02_05_00_NT)
FOLHA_LEITOR_S2206(TnMoxeSocialEventoS2206_02_04_02)
#undef FOLHA_LEITOR_S2206

// Plugs the six readers into the S-2206 Bind (done at start; callable
// again to restore them).
void RegistrarLeitoresS2206();

}  // namespace staffdesk
