// Substituto: the registration and credit screens of the suite's tax-control module that the debit
// consultation opens by class name — each accepts the mode, the selection check and the key, and records them
// (TnCtrDMCadastroSubstituto); a real module registered later under the
// same name takes their place. The FGTS debit registration is wagebase's.
#include "wagebase/fgts-sefip/SubstitutosControleFGTS.h"

#define GRIDPANES_SUBSTITUTO_CONTROLE(Nome)         \
  class Nome : public TnCtrDMCadastroSubstituto {}; \
  PL_REGISTER_CLASS(Nome)

GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMDebitoFederal);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMDebitoEstadual);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMDebitoMunicipal);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMDebitoSindicalEmpresa);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMDebitoSindicalFunc);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMDebitoSindicalTerc);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMDebitoGPSEmpresa);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMDebitoGPSFunc);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMDebitoGPSTerc);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMDebitoFolha);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMCreditoFederalSimples);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMCreditoEstadual);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMCreditoMunicipal);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMCreditoSindical);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMCreditoGPS);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMCreditoGPSTerc);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMCreditoFGTS);
GRIDPANES_SUBSTITUTO_CONTROLE(TnCtrDMCreditoFolha);
