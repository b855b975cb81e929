#pragma once
// The FGTS Digital recomposition file of termination balances: the monthly
// FGTS bases before March 2024 of the dismissed employees whose dismissal
// gives the right to withdraw the balance and whose S-2299 was processed,
// loaded into an editable grid and written as ";"-separated files of at
// most 5000 lines for the FGTS Digital portal.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace pl {
class TGeneratorFile;
class TnAviso;
class TRecord;
class TFilerFile;
}  // namespace pl

namespace staffdesk {

class TnMoxDPFGTSDigitalArqSimpliRecompHist : public pl::TnDMDovodOrozacxGrid {
 public:
  // A file holds at most this many lines.
  static constexpr int kLimiteLinhas = 5000;

  TnMoxDPFGTSDigitalArqSimpliRecompHist();
  ~TnMoxDPFGTSDigitalArqSimpliRecompHist() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ConfigurarCxGrid() override;
  void Executar() override;
  // "Gerar Arquivo CSV": writes the grid's rows, up to the limit, into a
  // new file and removes them from the grid.
  void ActGerarCSVExecute();

  pl::TnClientDataSet& nClientDataSetRecompHist() { return FRecompHist; }
  pl::TnClientDataSet& nClientDataSetCab() { return FCab; }
  const std::string& NomeArquivo() const { return FNomeArquivo; }

  // The statements of the load, for the company and the contract condition
  // (" AND FC.CODIGOFUNCCONTR ..." or ""): the qualifying contracts, the
  // bases of the dismissed ones by competence, their work places.
  static std::string SqlContratos(const std::string& funcionarios);
  static std::string SqlBases(const std::string& funcionarios);
  static std::string SqlLocais(const std::string& funcionarios);
  // The three notice blocks: reason that does not qualify, dismissed
  // before the cut date, no processed S-2299.
  static std::string SqlMotivoNaoQualifica(const std::string& funcionarios);
  static std::string SqlDesligadoAntes(const std::string& funcionarios);
  static std::string SqlSemS2299(const std::string& funcionarios);

 private:
  void CarregarGrade();
  void Avisar(const std::string& sql, const char* titulo, const char* sufixo);
  void DeclararRegistros();
  void PreencherTipo1(pl::TRecord* r);
  void PreencherTipo2(pl::TRecord* r);
  // The file's name in the folder; a name already taken moves the
  // timestamp on.
  std::string NomeDoArquivo(const std::string& pasta);

  pl::TDateTime FCompetIni = 0;
  pl::TDateTime FCompetFim = 0;
  int FEmpresa = 0;
  std::string FFuncionarios;
  std::unique_ptr<pl::TnAviso> FAviso;
  std::string FNomeArquivo;
  std::string FPastaDestino;
  std::unique_ptr<pl::TGeneratorFile> FGeneratorFile;
  std::string FCPFTrab;

  pl::TnClientDataSet FRecompHist;
  pl::TnClientDataSet FCab;
  // Lines written into the current file; the rows of the grid written by
  // the current attempt, given back to the grid when it fails.
  int FLinhas = 0;
  std::vector<std::vector<pl::Variant>> FGravadas;
};

}  // namespace staffdesk
