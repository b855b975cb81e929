#pragma once
// Checks of the special "Verde Amarelo" contract: its eSocial categories and
// the employee's option to receive the 13th salary and vacation in advance.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"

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

  // ---- Term, age and admission period -----------------------------------
  int CodigoFuncContr = -1;  // -1: no contract given
  int CodigoEmpresa = 0;
  pl::TnNaoSim PossuiContratroVerdeAmarelo = pl::TnNaoSim::nsNao;
  pl::TnNaoSim ContratoVerdeAmareloEncerrado = pl::TnNaoSim::nsNao;
  pl::TDateTime DataEncerContrVerdeAmarelo = 0;
  std::string CPFFunc;
  std::string MsgNotificacaoOutroContratoAtivo;  // for the caller; never read here

  void SetDataAdmissao(pl::TDateTime AValue) { FDataAdmissao = AValue; }
  void SetDataNascimento(pl::TDateTime AValue) { FDataNascimento = AValue; }
  void SetDiaContrExp(int AValue) { FDiaContrExp = AValue; }
  void SetDiaProrrogContrExp(int AValue) { FDiaProrrogContrExp = AValue; }
  pl::TDateTime GetDataAdmissao() const { return FDataAdmissao; }
  int GetCategoriaEsocial() const { return FCategoriaEsocial; }

  bool InformouPrazoContratoVerdeAmarelo() const { return FDiaContrExp + FDiaProrrogContrExp > 0; }
  // The term (experience days and extension) reaches 24 whole mean months.
  bool UltrapassouPrazoMaximoContratoVerdeAmarelo() const;
  // A Verde Amarelo category admitted within the modality's period.
  bool ValidarCategoriaEPeriodoContratoVerdeAmarelo() const;
  // Age on the day after the admission from 18 to 29 whole years.
  bool ValidarIdadeTrabalhadorParaContratoVerdeAmarelo() const;
  // Violations: a Verde Amarelo admission of a worker out of age, or with a
  // term beyond 24 months.
  bool ValidarCategoriaPeriodoIdadeContratoVerdeAmarelo() const;
  bool ValidarPrazoContratoVerdeAmarelo() const;
  // An earlier Verde Amarelo contract closed at most 180 days from the admission.
  bool PossuiContratoEncerradoMenor180Dias() const;

  // ---- Admission checks of a person (by CPFFunc) against the database ----
  // Each raises "Não foi informado um CPF ..." when CPFFunc is empty.
  // Categories of the person's non-employee contracts still open, or ended
  // on or after the admission in another company, joined by ", ".
  std::string PossuiCPFEmNaoEmpregados() const;
  // Categories of migrated experience contracts that stand in the way.
  std::string ExisteCPFPrimeiroEmpregoComContratoMigrado() const;
  // No other contract of the person disqualifies the new one.
  bool EhCPFValidoParaCategoria() const;
  // Another contract admitted on the same day, and the user declines to go on.
  bool ExisteCPFAtivoOutrosContrato(int _ACodigoEmpresa) const;
  // Another contract still in its experience period, and the user declines
  // to go on; raises when that contract is in the company given.
  bool ExisteCPFAtivoOutrosContratoEmExperiencia(int _ACodigoEmpresa) const;
  // The new contract is the person's first job.
  bool GetCTVAPrimeiroEmprego() const;
  // Another non-intermittent contract of the person in the company.
  bool JaExisteContratoAtivo(int _ACodigoEmpresa) const;
  // An open first-job exception contract in CodigoEmpresa admitted before.
  bool PossuiAdmisaoMesmaEmpresaSemRescisao() const;

 private:
  std::string FAntecipDecimoTerceiroeFerias;
  int FCategoriaEsocial = 0;
  pl::TDateTime FDataAdmissao = 0;
  pl::TDateTime FDataNascimento = 0;
  int FDiaContrExp = 0;
  int FDiaProrrogContrExp = 0;
};
