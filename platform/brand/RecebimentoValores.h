#pragma once
// The contributions on a rural producer's commercialisation: the share of the
// receipt that goes to the employer share (INSS), RAT and SENAR.
#include "platform/core/Variant.h"

namespace pl {

// Rates, in percent, of the rural commercialisation of a competence:
//  - legal-entity producers (tax classification 7) and agro-industries (8):
//    employer share 1.7 from 2018 (2.5 before; agro-industries always 2.5),
//    RAT 0.1, SENAR 0.25;
//  - every other producer (natural persons, special insured): employer share
//    1.2 from 2018 (2.0 before), RAT 0.1, SENAR 0.2.
// The buyer kind (1 a buyer informed, 2 none) and the commercialisation type
// do not change the rates; type 7 (exempt commercialisation) owes nothing.
class TnRecebimentoValoresHelper {
 public:
  TnRecebimentoValoresHelper(TDateTime dataRecebimento, double valor, int tipoAdquirente, int tipoComercializacao,
                             int classifTrib, int origemGPS);
  void Calcular();
  double ValorParteEmpresa() const { return parteEmpresa_; }
  double ValorRAT() const { return rat_; }
  double ValorSENAR() const { return senar_; }

 private:
  TDateTime data_;
  double valor_;
  int tipoAdquirente_, tipoComercializacao_, classifTrib_, origem_;
  double parteEmpresa_ = 0, rat_ = 0, senar_ = 0;
};

// Percent withheld by the buyer of a natural-person producer's production
// (employer share + RAT + SENAR of the rules above): 2.3 before 2018, 1.5 from
// 1 January 2018; the same for every rural GPS origin (4, 7, 8), 0 for others.
double ObterPencentualRetencaoINSSProdRural(TDateTime compet, int origemGPS);

}  // namespace pl
