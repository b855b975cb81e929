#pragma once
// S-2200 (evtAdmissao) readers: the admission of an employee (person,
// documents, address, dependants and contract) read into one admission
// record and listed under the event's Id. The 2.x layouts carry the
// documents and the occupation code of the envelope; the simplified ones
// the job name and occupation code of the contract.
#include <string>

#include "staffdesk/esocialimport/readers/nMoxLeitorAdmissaoComum.h"
#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

class TnMoxImportacaoESocialAdmissao;

// What sets one layout's reader apart from the others.
struct TnLeiauteS2200 {
  int Codigo = 0;             // layout code written to the record
  bool Simplificado = true;   // S-1.x (else 2.4.00 to 2.5.00)
  bool DescricaoDependente = false;  // dependente/descrDep (S-1.2, S-1.3)
};

class TnMoxeSocialEventoS2200Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  TnMoxeSocialEventoS2200Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo, int sequencia,
                                pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo, TnLeiauteS2200 leiaute);
  const TnLeiauteS2200& Leiaute() const { return FLeiaute; }

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  leituraadmissao::TnGruposTrabalhador Grupos() const;
  void LerVinculo(TnMoxImportacaoESocialAdmissao& r) const;
  int CodigoEstabelecimento() const;
  // The employer and the establishment from the admission list's read cache.
  bool InscricaoEmpregadorValida(int tipoInscricao, const std::string& inscricao) const override;

  TnLeiauteS2200 FLeiaute;
  pl::TnXMLNode FTrabalhador, FDocumentos;
  pl::TnXMLNode FVinculo, FInfoCeletista, FTrabTemporario, FIdeTrabSubstituido, FIdeEstabVinc, FInfoContrato;
  pl::TnXMLNode FRemuneracao, FDuracao, FLocalTrabGeral, FHorContratual;
};

#define FOLHA_LEITOR_S2200(NOME)                                                                              \
  class NOME : public TnMoxeSocialEventoS2200Leitor {                                                         \
   public:                                                                                                    \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r); \
  };
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_02_04_00)
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_02_04_01)
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_02_04_02)
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_02_05_00_NT)
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_01_00_00_Simplificado)
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_01_01_00_Simplificado)
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_01_02_00)
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_01_03_00)
#undef FOLHA_LEITOR_S2200

// Plugs the eight readers into the S-2200 Bind (done at start; callable
// again to restore them).
void RegistrarLeitoresS2200();

}  // namespace staffdesk
