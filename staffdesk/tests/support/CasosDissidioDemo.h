#pragma once
// The demo's collective agreement: motive 90 and agreement 1 of 5 % from
// 07/2025 for the demo union, and the run of the agreement adjustment
// screen through the host.
#include <string>

#include "staffdesk/tests/support/CasosFolhaDemo.h"

namespace teste_demo {

class CasosDissidioDemo : public CasosFolhaDemo {
 protected:
  void CadastrarDissidio() {
    Ler([] {
      pl::TTransacao t;
      pl::ExecutarSQLDireto("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (90, 'Dissídio', 1)");
      pl::ExecutarSQLDireto(
          "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSIND, COMPETINI, DATAALTERACAO, DATABASECALC, "
          "CODIGOSINDICATO, PERCAJUSTESAL, DIACONSIDERAR) VALUES (1, 1, DATE '2025-07-01', DATE '2025-07-01', "
          "DATE '2025-07-01', 1, 5, 14)");
      t.Commit();
    });
  }

  TSaida Reajuste(const std::string& extra) {
    return Rodar("run TnMoxDPReajusteSalarialAcordoConvDissidio --db " + Especificacao() +
                 " pCodigoSindDissidio=1 pCodigoMotivo=90 pCodigoEmpresa=1 pConsiderarNormativo=3 --yes " + extra);
  }
};

}  // namespace teste_demo
