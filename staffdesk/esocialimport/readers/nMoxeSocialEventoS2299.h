#pragma once
// S-2299 (evtDeslig) readers: the termination of an employment bond read
// into the termination record and listed under the file name. The
// simplified layouts read the amounts, intermittent days, loans, successor
// and new CPF when the import work area is on; the 2.x layouts read the
// basic termination data only.
#include <string>

#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

class TnMoxImportacaoESocialDesligamentos;

// What sets one layout's reader apart from the others.
struct TnLeiauteS2299 {
  int Codigo = 0;                // layout code written to the record
  bool Simplificado = true;      // S-1.x (else 2.4.02 / 2.5.00)
  bool Quarentena = false;       // quarentena/dtFimQuar (S-1.0 and 2.x)
  bool RemunAposDeslig = false;  // remunAposDeslig (S-1.1 to S-1.3)
  bool HorasIntermitente = false;  // infoInterm/hrsTrab (S-1.3)
  bool DescFolha = false;          // detVerbas/descFolha (S-1.3)
};

class TnMoxeSocialEventoS2299Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS2299Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo, int sequencia,
                                pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo, TnLeiauteS2299 leiaute);
  const TnLeiauteS2299& Leiaute() const { return FLeiaute; }

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  // What only the import's work area keeps (alimony, succession, new CPF,
  // intermittent days, FGTS loans).
  void LerAreaTrabalho(TnMoxImportacaoESocialDesligamentos& r) const;
  // The termination's amounts (verbasResc): items, payroll discounts, the
  // exposure grade and Simples indicator of their establishment groups.
  void LerVerbasResc(TnMoxImportacaoESocialDesligamentos& r) const;

  TnLeiauteS2299 FLeiaute;
  pl::TnXMLNode FIdeEvento, FIdeVinculo, FInfoDeslig, FRemunAposDeslig, FQuarentena;
};

#define FOLHA_LEITOR_S2299(NOME)                                                                              \
  class NOME : public TnMoxeSocialEventoS2299Leitor {                                                         \
   public:                                                                                                    \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r); \
  };
FOLHA_LEITOR_S2299(TnMoxeSocialEventoS2299_01_00_00_Simplificado)
FOLHA_LEITOR_S2299(TnMoxeSocialEventoS2299_01_01_00_NP)
FOLHA_LEITOR_S2299(TnMoxeSocialEventoS2299_01_02_00)
FOLHA_LEITOR_S2299(TnMoxeSocialEventoS2299_01_03_00)
FOLHA_LEITOR_S2299(TnMoxeSocialEventoS2299_02_04_02)
FOLHA_LEITOR_S2299(TnMoxeSocialEventoS2299_02_05_00_NT)
#undef FOLHA_LEITOR_S2299

// Plugs the six readers into the S-2299 Bind (done at start; callable
// again to restore them).
void RegistrarLeitoresS2299();

}  // namespace staffdesk
