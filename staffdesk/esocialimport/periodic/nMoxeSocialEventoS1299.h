#pragma once
// The S-1299 readers of the S-1.x layouts: the closing of the periodic
// events of one file into a closing record, filed in the closing list under
// the file name. S-1.0 has no flag for the payment events.
#include <string>

#include "staffdesk/esocialimport/periodic/nMoxImportacaoESocialFechamento.h"
#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

class TnMoxeSocialEventoS1299Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS1299Leitor(int codigo, bool lePagamentos, pl::TnAviso* avisos, const std::string& nomeArquivo,
                                int sequencia, pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo);

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  int codigo_;
  bool lePagamentos_;
  pl::TnXMLNode FEvtFechaEvPer, FIdeEvento, FIdeEmpregador, FInfoFech;
};

#define FOLHA_LEITOR_S1299(NOME, CODIGO, PGTOS)                                                              \
  class NOME : public TnMoxeSocialEventoS1299Leitor {                                                        \
   public:                                                                                                   \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r)  \
        : TnMoxeSocialEventoS1299Leitor(CODIGO, PGTOS, a, n, s, v, r) {}                                     \
  };
FOLHA_LEITOR_S1299(TnMoxeSocialEventoS1299_01_00_00_Simplificado, 7, false)
FOLHA_LEITOR_S1299(TnMoxeSocialEventoS1299_01_01_00_Simplificado, 9, true)
FOLHA_LEITOR_S1299(TnMoxeSocialEventoS1299_01_02_00, 11, true)
FOLHA_LEITOR_S1299(TnMoxeSocialEventoS1299_01_03_00, 12, true)
#undef FOLHA_LEITOR_S1299

// Plugs the four readers into the S-1299 Bind (codes 7, 9, 11, 12). Runs
// at start; callers that may follow a test that took readers out call it again.
void RegistrarLeitoresS1299();

}  // namespace staffdesk
