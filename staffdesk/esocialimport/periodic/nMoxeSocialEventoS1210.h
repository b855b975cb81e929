#pragma once
// The S-1210 readers of the S-1.x layouts: a worker's payments of one month
// and, from S-1.2 on, the income-tax complement (S-1.2: one; S-1.3: every
// complement with its earlier-period adjustment and the 13th-salary pension
// amounts), into a payment record filed in the payment list by file name.
#include <string>

#include "staffdesk/esocialimport/periodic/nMoxImportacaoESocialPagamentos.h"
#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

class TnMoxeSocialEventoS1210Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  // `complemento`: 0 none (S-1.0, S-1.1), 1 the single one (S-1.2), 2 every
  // one with perAnt and the 13th amounts (S-1.3).
  TnMoxeSocialEventoS1210Leitor(int codigo, int complemento, pl::TnAviso* avisos, const std::string& nomeArquivo,
                                int sequencia, pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo);

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  void LerComplemento(TnMoxImportacaoESocialPagamentos& r, const pl::TnXMLNode& complemento);

  int codigo_, complemento_;
  pl::TnXMLNode FEvtPgtos, FIdeEvento, FIdeEmpregador, FIdeBenef;
};

#define FOLHA_LEITOR_S1210(NOME, CODIGO, COMPLEMENTO)                                                        \
  class NOME : public TnMoxeSocialEventoS1210Leitor {                                                        \
   public:                                                                                                   \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r)  \
        : TnMoxeSocialEventoS1210Leitor(CODIGO, COMPLEMENTO, a, n, s, v, r) {}                               \
  };
FOLHA_LEITOR_S1210(TnMoxeSocialEventoS1210_01_00_00_Simplificado, 7, 0)
FOLHA_LEITOR_S1210(TnMoxeSocialEventoS1210_01_01_00_Simplificado, 9, 0)
FOLHA_LEITOR_S1210(TnMoxeSocialEventoS1210_01_02_00, 11, 1)
FOLHA_LEITOR_S1210(TnMoxeSocialEventoS1210_01_03_00, 12, 2)
#undef FOLHA_LEITOR_S1210

// Plugs the four readers into the S-1210 Bind (codes 7, 9, 11, 12). Runs
// at start; callers that may follow a test that took readers out call it again.
void RegistrarLeitoresS1210();

}  // namespace staffdesk
