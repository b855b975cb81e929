#pragma once
// Transfer of an employee contract to another company of the group, to a
// company outside the system, to a domestic family unit or to another
// branch: the panel, its rules, the checks and questions before the run, the
// web callbacks and the record of the transfer out of the origin company.
// The CPF-change screen creates it with the name suffix "MudancaCPF".
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnmoxDPTransfFunc : public pl::TnDMDovodOroza {
 public:
  // The red warning of the panel: when the screen may be used.
  static constexpr const char* kAviso =
      "Aviso: Esta rotina SOMENTE deve ser utilizada em casos de: Cisão, Incorporação ou Empresas mesmo Grupo.\r\n"
      "Somente quando a empresa de destino assume todos os encargos da anterior.\r\n"
      "Cada empresa deve ser cadastrada somente uma vez, ou seja, FILIAL deve ser cadastrada como FILIAL e não como "
      "EMPRESA.\r\n"
      "Exceção feita em casos que uma filial é feita no Tovaris e outra em outro sistema. Em caso de dúvida, contate "
      "o Suporte.";

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  ~TnmoxDPTransfFunc() override;
  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;
  void Refresh() override;

  // The name suffix the screen was created with ("MudancaCPF" for the
  // CPF-change variant).
  virtual std::string GetSufixo() const;
  // Records the transfer out of the origin company (nothing in the
  // CPF-change variant); runs in the caller's transaction.
  virtual void GravarTabelaTransfFuncSaida();
  // The run of the transfer once the panel is accepted: the origin closed
  // and, inside the system, the destination contract created with its
  // histories and the month's calculation, all in one transaction.
  virtual void ExecutarTransferencia();
  // The destination contract and the copies of the origin's histories
  // (runs inside the transfer's transaction).
  virtual void GravarDestino();

  // Web callbacks: a JSON object whose keys are matched in any case (a
  // missing key reads as 0).
  virtual int ProximoContratoDestinoAjax(std::string_view parametros);
  virtual std::string BuscaInfoEmpresaDestinoAjax(std::string_view parametros);
  virtual std::string BuscaCpfENomeSubstitutoAjax(std::string_view parametros);

  // Loads the panel's values into the fields.
  virtual void CarregarParametros();

  // --- loaded values ---------------------------------------------------------------
  std::string FCodigoMotivoDest, FCodigoFuncContrOrig, FCodigoMatriculaDest, FCodigoFuncContrDest,
      FCodigoEmpresaOrig, FCodigoEstabDest, FCodigoEmpresaDest, FClassifOrganDest, FLivroRegDest,
      FFolhaLivroRegDest, FFichaRegDest, FChaveConfig, FTipoAdm, FIndicatAdm, FNumeroProcesso;
  pl::TDateTime FDataHoraCadastDest = 0, FDataTransfDest = 0, FDataPgtoDest = 0;
  bool FTransferenciaEmpresa = false, FTransferenciaPlanoSaude = false, FTransferirOutraEmpEmp = false,
       FNaoTransferirPlanoSaude = false, FTransferirVale = false;
  pl::Variant FTipoConta;
  std::string FCodigoCausa, FCodigoEscala, FCodigoSindicato;
  bool FFuncEhProfessor = false;
  int FCodigoSit = 0;
  std::int16_t FCodigoMotivoDem = 0;
  bool FEhCloud = false;
  // The destination company's register is kept in a computer system.
  bool FRegistroInformat = false;
  // The organogram mask of the destination company's classification ("" when none).
  std::string FCfgClassifOrgan;

 private:
  void ValidarEntradas(int empOrig, int contrOrig, int empDest, bool dentro);
  // Opens the cursor on first use, refreshes it with the new values later.
  pl::TnClientDataSet& Cursor(std::unique_ptr<pl::TnClientDataSet>& c, std::string_view nome, const pl::Variant& v);
  void LiberarCursores();
  void RegrasItem(pl::TnpqParamItem& item);
  void RegrasSucessorSubstituto();
  void PreencherSucessor();
  void PreencherSubstituto();
  bool Dentro() const;
  // A warning under the run's "Avisos" node (created with the first one).
  void Aviso(std::string_view texto);
  double ValorSalario(int empresa, int contrato, const pl::Variant& data);
  int FNoAvisos = 0;

  // Copies into the destination contract, in the order GravarDestino runs
  // them (nmoxDPTransfFuncCopiaHistoricos.cpp).
  void CopiarLocalContabil();
  void CopiarHistoricosContrato();
  void CopiarCalculosPeriodo();
  void CopiarPensaoFeriasCalculadas();
  void CopiarDocumentosAnuidades();
  void CopiarPlanosSaude();
  void CopiarGuiasContratoAnterior();

  static const pl::ParamItemDef Form[];
  std::unique_ptr<pl::TnClientDataSet> cAfastamento, cAfastamento14, cCfgEmpresaMox01, cFuncionario01,
      cFuncLocal12, cPeriodoCalculoMaior;
};

// CPF and CNPJ check digits (the digits of the text; a blank text is invalid).
bool CPFValido(std::string_view texto);
bool CNPJValido(std::string_view texto);

}  // namespace staffdesk
