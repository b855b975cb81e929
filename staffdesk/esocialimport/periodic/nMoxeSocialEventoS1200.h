#pragma once
// The S-1200 readers, one per layout the system reads: each walks the event
// into a remuneration record and files it in the remuneration list under the
// file name. The five readers differ only in their table of layout points.
#include <memory>
#include <string>

#include "staffdesk/esocialimport/periodic/nMoxImportacaoESocialRemuneracao.h"
#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

// What one S-1200 layout holds beyond what all of them share.
struct TnLeiauteS1200 {
  int Codigo;                  // layout code stamped in the record
  bool LeIndGuia;              // ideEvento/indGuia
  const char* TagSvTpInsc;     // the predecessor's inscription type in sucessaoVinc
  bool IntermitentePorDia;     // one item per infoInterm (else one item of qtdDiasInterm days)
  bool LeHrsTrab;              // infoInterm/hrsTrab
  bool LeRRA;                  // indRRA, infoRRA and its lawyers
  bool LeIndApurIR;            // itensRemun/indApurIR
  bool LeVrUnit;               // itensRemun/vrUnit
  bool LeDescFolha;            // itensRemun/descFolha
  bool LeSaudeColet;           // remunPerApur/infoSaudeColet
  bool LeAcordoNT;             // ideADC/compAcConv and dtEfAcConv
};

class TnMoxeSocialEventoS1200Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS1200Leitor(const TnLeiauteS1200& leiaute, pl::TnAviso* avisos, const std::string& nomeArquivo,
                                int sequencia, pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo);
  const TnLeiauteS1200& Leiaute() const { return leiaute_; }

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  void LerPeriodoApuracao(TnMoxImportacaoESocialRemuneracao& r, const pl::TnXMLNode& dmDev, const std::string& ideDmDev);
  void LerPeriodosAnteriores(TnMoxImportacaoESocialRemuneracao& r, const pl::TnXMLNode& dmDev,
                             const std::string& ideDmDev);

  const TnLeiauteS1200& leiaute_;
  pl::TnXMLNode FEvtRemun, FIdeEvento, FIdeEmpregador, FIdeTrabalhador, FInfoMv, FInfoComplem, FSucessaoVinc;
};

#define FOLHA_LEITOR_S1200(NOME)                                                                            \
  class NOME : public TnMoxeSocialEventoS1200Leitor {                                                       \
   public:                                                                                                  \
    static const TnLeiauteS1200 kLeiaute;                                                                   \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
        : TnMoxeSocialEventoS1200Leitor(kLeiaute, a, n, s, v, r) {}                                         \
  };
FOLHA_LEITOR_S1200(TnMoxeSocialEventoS1200_01_00_00_Simplificado)
FOLHA_LEITOR_S1200(TnMoxeSocialEventoS1200_01_01_00_Simplificado)
FOLHA_LEITOR_S1200(TnMoxeSocialEventoS1200_01_02_00)
FOLHA_LEITOR_S1200(TnMoxeSocialEventoS1200_01_03_00)
FOLHA_LEITOR_S1200(TnMoxeSocialEventoS1200_02_05_00_NT)
#undef FOLHA_LEITOR_S1200

// Plugs the five readers into the S-1200 Bind (codes 5 and 6: 2.5.00 NT;
// 7, 9, 11, 12: S-1.0 to S-1.3). Runs at start; callers that may follow a
// test that took readers out call it again.
void RegistrarLeitoresS1200();

}  // namespace staffdesk
