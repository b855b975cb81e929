#pragma once
// Checks of the special "Verde Amarelo" contract: its eSocial categories and
// the employee's option to receive the 13th salary and vacation in advance.
#include <string>

class TnValidacoesContratoVerdeAmarelo {
 public:
  TnValidacoesContratoVerdeAmarelo() = default;

  void SetAntecipDecimoTerceiroeFerias(const std::string& AValue) { FAntecipDecimoTerceiroeFerias = AValue; }
  void SetCategoriaEsocial(int AValue) { FCategoriaEsocial = AValue; }

  // Categories 107 and 108.
  bool EhCategoriaContratoVerdeAmarelo() const;
  // The option read as a whole number (0 when it is not one) equals 1.
  bool AnteciparDecimoTerceiroEFerias() const;
  bool Antecipa13FeriasEEhContratoVerdeAmarelo() const;
  // Category 108: the contract with the agreement to anticipate the FGTS
  // fine monthly.
  bool EhCategoriaVerdeAmareloComAcordoAntecipacao() const { return FCategoriaEsocial == 108; }

 private:
  std::string FAntecipDecimoTerceiroeFerias;
  int FCategoriaEsocial = 0;
};
