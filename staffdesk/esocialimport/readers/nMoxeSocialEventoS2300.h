#pragma once
// S-2300 (evtTSVInicio) readers: the start of a worker without employment
// bond (interns, union leaders, lent workers, directors...) read into the
// admission record that the S-2200 readers fill, and listed under the
// event's Id.
#include <string>

#include "staffdesk/esocialimport/readers/nMoxLeitorAdmissaoComum.h"
#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk {

class TnMoxImportacaoESocialAdmissao;

class TnMoxeSocialEventoS2300Leitor : public TnMoxLeitoreSocialPadrao {
 public:
  // `leiaute`: the layout code written to the record (3, 10, 4, 6 for
  // 2.4.00, 2.4.01, 2.4.02, 2.5.00; 7, 9, 11, 12 for S-1.0 to S-1.3).
  TnMoxeSocialEventoS2300Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo, int sequencia,
                                pl::TneSocialVersaoLeiaute versao, const std::string& nrRecibo, int leiaute);
  int Leiaute() const { return FLeiaute; }

 protected:
  void CarregarNos(const pl::TnXMLNode& evento) override;
  void PreencherRegistro() override;

 private:
  bool Simplificado() const;
  leituraadmissao::TnGruposTrabalhador Grupos() const;
  void LerInicio(TnMoxImportacaoESocialAdmissao& r) const;
  int CodigoEstabelecimento() const;
  // The employer and the establishment from the admission list's read cache.
  bool InscricaoEmpregadorValida(int tipoInscricao, const std::string& inscricao) const override;

  int FLeiaute;
  pl::TnXMLNode FTrabalhador, FInfoTSVInicio, FCargoFuncao, FRemuneracao, FInfoDirigenteSindical, FInfoTrabCedido;
  pl::TnXMLNode FInfoEstagiario, FLocalTrabGeral;
};

#define FOLHA_LEITOR_S2300(NOME)                                                                              \
  class NOME : public TnMoxeSocialEventoS2300Leitor {                                                         \
   public:                                                                                                    \
    NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r); \
  };
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_02_04_00_NT)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_02_04_01_NT)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_02_04_02_NT)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_02_05_00_NT)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_01_00_00_Simplificado)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_01_01_00_Simplificado)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_01_02_00)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_01_03_00)
#undef FOLHA_LEITOR_S2300

// Plugs the eight readers into the S-2300 Bind (done at start; callable
// again to restore them).
void RegistrarLeitoresS2300();

}  // namespace staffdesk
