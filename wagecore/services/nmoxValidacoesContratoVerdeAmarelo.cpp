#include "wagecore/services/nmoxValidacoesContratoVerdeAmarelo.h"

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"

namespace {

// The modality's admission period: contracts of 1 January 2020 to 31 December 2022.
bool ValidaPeriodoCarteiraVerdeAmarela(pl::TDateTime AData) {
  return AData >= pl::EncodeDate(2020, 1, 1) && AData <= pl::EncodeDate(2022, 12, 31);
}

// Whole years from the birth date to the date.
int CalcularIdadeAnos(pl::TDateTime ANascimento, pl::TDateTime AData) {
  int anos = pl::YearOf(AData) - pl::YearOf(ANascimento);
  const int m = pl::MonthOf(AData), mn = pl::MonthOf(ANascimento);
  if (m < mn || (m == mn && pl::DayOf(AData) < pl::DayOf(ANascimento))) --anos;
  return anos;
}

}  // namespace

bool TnValidacoesContratoVerdeAmarelo::EhCategoriaContratoVerdeAmarelo() const {
  return FCategoriaEsocial == 107 || FCategoriaEsocial == 108;
}

bool TnValidacoesContratoVerdeAmarelo::AnteciparDecimoTerceiroEFerias() const {
  return pl::StrToIntDef(pl::Trim(FAntecipDecimoTerceiroeFerias), 0) == 1;
}

bool TnValidacoesContratoVerdeAmarelo::Antecipa13FeriasEEhContratoVerdeAmarelo() const {
  return AnteciparDecimoTerceiroEFerias() && EhCategoriaContratoVerdeAmarelo();
}

bool TnValidacoesContratoVerdeAmarelo::UltrapassouPrazoMaximoContratoVerdeAmarelo() const {
  const pl::TDateTime ultimoDia = FDataAdmissao + FDiaContrExp + FDiaProrrogContrExp - 1;
  // Whole months as days over the mean month length.
  const auto meses = static_cast<long long>(pl::Trunc((ultimoDia - FDataAdmissao) / 30.4375));
  return meses >= 24;
}

bool TnValidacoesContratoVerdeAmarelo::ValidarCategoriaEPeriodoContratoVerdeAmarelo() const {
  return EhCategoriaContratoVerdeAmarelo() && ValidaPeriodoCarteiraVerdeAmarela(FDataAdmissao);
}

bool TnValidacoesContratoVerdeAmarelo::ValidarIdadeTrabalhadorParaContratoVerdeAmarelo() const {
  const int idade = CalcularIdadeAnos(FDataNascimento, FDataAdmissao + 1);
  return idade >= 18 && idade <= 29;
}

bool TnValidacoesContratoVerdeAmarelo::ValidarCategoriaPeriodoIdadeContratoVerdeAmarelo() const {
  return ValidarCategoriaEPeriodoContratoVerdeAmarelo() && !ValidarIdadeTrabalhadorParaContratoVerdeAmarelo();
}

bool TnValidacoesContratoVerdeAmarelo::ValidarPrazoContratoVerdeAmarelo() const {
  return ValidarCategoriaEPeriodoContratoVerdeAmarelo() && UltrapassouPrazoMaximoContratoVerdeAmarelo();
}

bool TnValidacoesContratoVerdeAmarelo::PossuiContratoEncerradoMenor180Dias() const {
  return PossuiContratroVerdeAmarelo == pl::TnNaoSim::nsSim &&
         ContratoVerdeAmareloEncerrado == pl::TnNaoSim::nsSim &&
         pl::DaysBetween(FDataAdmissao, DataEncerContrVerdeAmarelo) <= 180;
}
