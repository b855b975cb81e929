#pragma once
// The twin provision screens (13th salary, type 70; vacation, type 71): one
// calculation run per competence of a range, with the warning about the
// employees whose provision of the month before is missing, the removal of
// apportionment rows where the company does not apportion, the error report
// of multi-month runs and the provision step's status in an automated run.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

class TCalculoFolha;

namespace pl {
class TnAviso;
}

namespace staffdesk {

// A provision run with a month undone (by a failure of its own, told among
// the inconsistencies, or because every contract failed) is not done, though
// it went on to the next months: raises, telling the months kept and those
// undone, to be calculated again from the first undone (each month starts
// from the balances of the one before). Nothing when every month was kept.
void ConcluirProvisoes(const std::vector<pl::TDateTime>& gravadas, std::vector<pl::TDateTime> desfeitas);

// What tells the two screens apart.
struct TnDiferencasProvisao {
  const char* CaptionPainel;
  int TipoCalc;
  bool PagamentoNoFimDoMes;   // FDataPgto: last day of the month (else the competence)
  bool RescisaoComplementar;  // FRescisaoComplementar 1 (else the runner's)
  const char* CaptionForm;
  const char* SqlRateio;        // apportionment clean-up
  const char* TabelaProvisao;   // previous-competence check
  bool FiltroEmpresasPorLista;  // check on `Empresas` (else `CodigoEmpresa`)
  const char* Cabecalho;        // error report header
  const char* ArquivoErros;
  const char* FormatoCompetencia;  // inconsistency notices
  const char* Telas[4];            // open screens refreshed after a run
  bool ListarNaNuvem;              // notices listed in the cloud edition too
  bool SaidaSoComTexto;            // leave rule of CompetInicial only with a text
  bool AparaValoresAutomacao;      // automation values trimmed
};

class TnmoxDPCalculoProvisaoBase : public pl::TnDMDovodOroza {
 public:
  TnmoxDPCalculoProvisaoBase();
  ~TnmoxDPCalculoProvisaoBase() override;

  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void ExecutarExterno() override;
  void Refresh() override;
  void Executar() override;

 protected:
  virtual const TnDiferencasProvisao& Dif() const = 0;

 private:
  std::string Valor(const char* alias) const;
  pl::TDateTime ValorData(const char* alias) const;
  int ValorGrupo() const;
  void RegraSaidaCompetInicial();
  void DoProcess();
  void CalcularCompetencia(bool variosMeses, int empresa);
  void RemoverProvisaoRateio(int empresa, pl::TDateTime compet);
  void ValidarProvisaoCompetenciaAnterior(pl::TDateTime compet);
  void AtualizarStatusEtapaConfig(int empresa, const std::string& mensagem, int status);
  bool DoAntesMostrarMessage(std::string_view texto);

  pl::TDateTime FCompetIni = 0;
  pl::TDateTime FCompetFim = 0;
  int FCodigoGrupoProc = 0;
  std::unique_ptr<std::vector<std::string>> FArqErros;
  std::unique_ptr<TCalculoFolha> FCalculo;
  std::unique_ptr<pl::TnAviso> FGerenteAviso;
  bool mudando_ = false;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
