#pragma once
// Procedure 055: court-ordered alimony. Each event carries an alimony
// structure ("97.02.xx", or "96.02.01" for the 13th-advance alimony already
// recorded); MontarBase gathers every beneficiary's base from the events the
// beneficiary's registry names, ExecutarInterno turns the bases into values
// (a percentage of the base net of a simulated income tax, or a fixed
// value), and the procedure keeps one entry per beneficiary and structure
// for the recording of the employee.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "wagecore/calculation-input/nMoxCalculoRecord.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/results/nmoxOGravacaoPensao.h"

class TnMoxDPCalculoPensao;

class TmoxOProced055 : public TmoxOProcedBase, public TnListaPensaoProced {
 public:
  TmoxOProced055();
  ~TmoxOProced055() override;

  void MontarBase(int ACodigoEvento) override;
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo,
                    std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfFerias; }
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfFerias; }

  std::vector<std::unique_ptr<TDadosEvento>>& GetListaPensDados() override { return FListaPensDados; }
  const TPensaoJudicial& PensaoJudicial() const { return FPensaoJudicial; }
  // The iteration module, once a simulation created it.
  TnMoxDPCalculoPensao* DM() const { return FDM; }

  // ---- Bases (MontarBase) ------------------------------------------------------------
  void PreencherInformacoesPensaoJudicial();
  double DescontarUmTercoParceladoPensaoFerias(int ACodigoEvento);
  double PegarBaseINSSDecimoTercNoCalcNormal(const std::string& AEstrut, int ACodigoEventoBase);

  // ---- IRRF simulation -----------------------------------------------------------------
  double SimularIRRF(TDadosEvento& R, double APercentual);
  double BuscarValorSimuladoIRRF(TDadosEvento& R, double APercentual);
  double BuscarBaseIRRFCalculado(const TDadosEvento& R);
  double DeducoesDaBaseIRRFCalculado(const TDadosEvento& R);
  double PegarBaseIRRFDecimoTercNoCalcNormal();
  bool EhTipoPagamentoPercentual();
  bool DescontaIRRFPensaoJudicial(const TDadosEvento& R);
  bool EhDescontoIRRFApenasPensao();
  bool EhAdiantamentoSalarialComDesconto(const TDadosEvento& R);
  bool EhTipoCalculoDecimoTerceiroAdiantamento();
  int PegarNumDependentes();
  double PegarValorDeducaoDepend();

  // ---- Values (ExecutarInterno) --------------------------------------------------------
  double RetornaValorPensao();
  double PegarValorQuotasSalarioFamilia();
  double GetIdexacaoQuotaSalarioFamilia();
  int PegarCodigoEvento();
  bool EhSalFamAdmDemProporcional();
  double CalcularResultadoValorPensaoJudicial();
  double ObterValorPensaoJudicialSobre13Salario();
  double DescontarPensaoJundicialSobreAdtoSalPagas();
  double PegarINSSPagoDecTercPgtoDifDez();
  bool DescontarAbonoPecuniario();
  bool DescontarAbonoPecuniarioValorPensaoFerias();
  bool PossuiHorasProporcionaisDeFerias();
  bool DataRescisaoEntrePeriodoAquisitivo(std::size_t AIndiceRecibo);
  bool VerificarRescisaoNotJustaCausa();
  pl::TDateTime RetornaDataInicial();
  pl::TDateTime RetornaDataFim();
  int RetornaDiasProporcionais();
  bool GetAdmissaoCompet();
  bool GetDemissaoCompet();
  bool GetAdmissaoDemissaoCompet() { return GetAdmissaoCompet() || GetDemissaoCompet(); }

 private:
  // Registry row of a beneficiary (the registry stays on it); false when none.
  bool PosicionarBeneficiario(int ABenef);
  // The entry of a beneficiary and structure; null when none.
  TDadosEvento* Registro(int ABenef, const std::string& AEstrut);
  TDadosEvento& RegistroNovo(int ABenef, const std::string& AEstrut);
  // The 13th-advance alimony already recorded for the beneficiary and structure.
  bool ValorAdto13(int ABenef, const std::string& AEstrut, double& AValor);
  void AbrirGrupoMemoria(int ABenef, int ATipoBase);
  int Cabecalho();
  int Linha(const std::string& ATexto, double AValor, int AOperacao, int APai);
  double AbonoHoras();
  double CargaFerias();
  // Steps of ExecutarInterno for the current beneficiary; V is its value.
  void RegrasPercentual(int ACodigoEvento, const std::string& AEstrut, double& V);
  void RegrasValorFixo(const std::string& AEstrut, double& V);
  void RegrasFechamento(const std::string& AEstrut, double& V);
  bool VerifProporcRescisao();
  void ProporcRescisao(int ATipo, double& V);
  void ProporcFerias(double& V);
  bool BaseComEventoAcimaDe4999();
  bool BeneficiarioDescontaAdtoSalarial();

  TnMoxDPCalculoPensao* FDM = nullptr;
  std::vector<std::unique_ptr<TDadosEvento>> FListaPensDados;
  std::unique_ptr<std::vector<int>> FListaPens;
  TPensaoJudicial FPensaoJudicial;
  int FBenefAtual = 0;  // beneficiary whose bases are being gathered
  int FIdG = 0;         // header line of the current beneficiary in this event
};
