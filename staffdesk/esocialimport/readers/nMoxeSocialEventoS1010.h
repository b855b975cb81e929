#pragma once
// S-1010 (evtTabRubrica) readers: one rubric inclusion, alteration or
// exclusion read into the rubric record and listed under company, code,
// start of validity, operation and processing time.
#include <string>

#include "platform/core/Variant.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRubrica.h"
#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

struct TnLeiauteS1010 {
  int Codigo = 0;                 // layout code written to the record
  bool Simplificado = true;       // S-1.x: codIncIRRF is a number
  bool IncidenciaSindical = false;  // codIncSIND (2.x)
  bool IncidenciaPisPasep = false;  // codIncPisPasep (S-1.3)
};

class TnMoxeSocialEventoS1010Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS1010Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo, int sequencia,
                                pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo, TnLeiauteS1010 leiaute);
  const TnLeiauteS1010& Leiaute() const { return FLeiaute; }

  // "YYYY-MM" -> the first day of that month; anything else 0.
  static pl::TDateTime InicioValidade(const std::string& anoMes);
  // The list key: company, code, start of validity (short date), the
  // operation's value (1 inclusion, 2 alteration, 3 exclusion) and the
  // processing time as "yyyy-mm-dd hh:nn:ss" (empty without one).
  static std::string Chave(const TnMoxImportacaoESocialRubrica& r);

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  TnLeiauteS1010 FLeiaute;
  TnTipoXMLImportacao FTipo = TnTipoXMLImportacao::Inclusao;
  bool FTemOperacao = false;
  pl::TnXMLNode FIdeRubrica, FDadosRubrica, FNovaValidade;
};

#define FOLHA_LEITOR_S1010(NOME)                                                                              \
  class NOME : public TnMoxeSocialEventoS1010Leitor {                                                         \
   public:                                                                                                    \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r); \
  };
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_02_04_01)
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_02_04_02)
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_02_05_00_NT)
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_01_00_00_Simplificado)
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_01_01_00_NP)
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_01_02_00)
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_01_03_00)
#undef FOLHA_LEITOR_S1010

// Plugs the seven readers into the S-1010 Bind (done at start; callable
// again to restore them).
void RegistrarLeitoresS1010();

}  // namespace staffdesk
