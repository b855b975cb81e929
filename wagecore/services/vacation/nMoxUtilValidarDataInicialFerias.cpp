#include "wagecore/services/vacation/nMoxUtilValidarDataInicialFerias.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/payroll-records/FuncoesEscalaFerias.h"

bool TnMoxUtilValidarDataInicialFerias::EhOrigemValida() const {
  const std::string origem = pl::UpperCase(NomeOrigem);
  return origem == "NMOXDMPROGFERIAS" || origem == "NMOXDMRECIBOFERIAS" || origem == "NMOXDMPROGFERIASAREATRABALHO" ||
         origem == "NMOXDMRECIBOFERIASAREATRABALHO";
}

bool TnMoxUtilValidarDataInicialFerias::VerificarDataInicialFerias() const {
  return pl::DateOf(DataInicialFerias) >= pl::StrToDate("11/11/2017") && (EhOrigemValida() || EhCloud);
}

void TnMoxUtilValidarDataInicialFerias::InicializarVariaveis() {
  DataInicialFeriasValida = true;
  const pl::TDateTime inicio = pl::DateOf(DataInicialFerias);
  FCodigoEscala = PegarCodigoEscala(CodigoEmpresa, CodigoFuncContr, inicio);
  FCodigoTabelaFeriado = PegarTabelaFeriado(CodigoEmpresa, CodigoFuncContr, inicio);
  FDataFerias.FPrimeiroDiaFerias = {inicio, true};
  FDataFerias.FSegundoDiaFerias = {inicio + 1, true};
  FDataFerias.FTerceiroDiaFerias = {inicio + 2, true};
}

bool TnMoxUtilValidarDataInicialFerias::PegarStatusDiaFerias(pl::TDateTime dia) const {
  return TnValidaDataEscala::ValidarDataEscalaDSROuFeriado(FCodigoEscala, FCodigoTabelaFeriado, dia);
}

void TnMoxUtilValidarDataInicialFerias::VerificarSeExisteFeriadoOuDSRPrimeirosTresDiasFerias() {
  for (TnDiaFerias* d : {&FDataFerias.FPrimeiroDiaFerias, &FDataFerias.FSegundoDiaFerias, &FDataFerias.FTerceiroDiaFerias})
    d->FStatusDia = PegarStatusDiaFerias(d->FDia);
  DataInicialFeriasValida = PrimeiroDiaFerias() && SegundoDiaFerias() && TerceiroDiaFerias();
}

void TnMoxUtilValidarDataInicialFerias::AlertarUsuario() {
  if (pl::EhWebOrWebExe() && !EhCloud) {
    DataInicialFeriasValida = true;
    return;
  }
  if (DataInicialFeriasValida) return;
  DataInicialFeriasValida =
      pl::nMessageDlg("É vedado o início das férias no período de dois dias que antecede feriado ou dia de repouso "
                      "semanal remunerado!\nContinuar ?",
                      pl::mtConfirmation, {"Sim", "Não"}, 1) == 0;
}

void TnMoxUtilValidarDataInicialFerias::ValidarDataInicialFerias() {
  if (!VerificarDataInicialFerias()) {
    DataInicialFeriasValida = true;
    return;
  }
  InicializarVariaveis();
  VerificarSeExisteFeriadoOuDSRPrimeirosTresDiasFerias();
  AlertarUsuario();
}
