#pragma once
// S-2205 (evtAltCadastral) readers: a worker's registration change with the
// dependants read into the registration-change record and listed under the
// file name.
#include <string>

#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

class TnMoxeSocialEventoS2205Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS2205Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo, int sequencia,
                                pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo, int codigo);
  int Codigo() const { return FCodigo; }

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  bool Simplificado() const { return FCodigo >= 7; }
  int FCodigo;  // layout code written to the record
  pl::TnXMLNode FIdeEvento, FIdeTrabalhador, FAlteracao, FDadosTrabalhador, FEndereco, FDeficiencia, FContato;
};

#define FOLHA_LEITOR_S2205(NOME)                                                                              \
  class NOME : public TnMoxeSocialEventoS2205Leitor {                                                         \
   public:                                                                                                    \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r); \
  };
FOLHA_LEITOR_S2205(TnMoxeSocialEventoS2205_01_03_00)
FOLHA_LEITOR_S2205(TnMoxeSocialEventoS2205_01_02_00)
FOLHA_LEITOR_S2205(TnMoxeSocialEventoS2205_01_01_00)
FOLHA_LEITOR_S2205(TnMoxeSocialEventoS2205_01_00_00_Simplificado)
FOLHA_LEITOR_S2205(TnMoxeSocialEventoS2205_02_05_00_NT)
FOLHA_LEITOR_S2205(TnMoxeSocialEventoS2205_02_04_02)
#undef FOLHA_LEITOR_S2205

// Plugs the six readers into the S-2205 Bind (done at start; callable
// again to restore them).
void RegistrarLeitoresS2205();

}  // namespace staffdesk
