#pragma once
// Registration file of the closed private-pension fund ("Dados Cadastrais"):
// a header, per participant of the plan a person, a contract and its
// dependants, and a trailer with the counts; 600-character records.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "staffdesk/exports-imports/private-pension/PrevPrivComum.h"

namespace pl {
class TGeneratorFile;
class TRecord;
class TFilerFile;
class TnClientDataSet;
class TnAviso;
}  // namespace pl

namespace staffdesk {

class TDadosCadastrais {
 public:
  // A contract of the plan left out of the file: its registration lacks a
  // row the file is built from.
  struct TContratoIncompleto {
    int Empresa = 0;
    int Contrato = 0;
    std::string Nome;
    std::string Falta;
  };

  // Loads the data and declares the records on the generator.
  TDadosCadastrais(pl::TGeneratorFile& AGeneratorFile, int ACodigoEmpresa, int ACodPlanoPrev, int APeriodoCalc,
                   int ACodPat, pl::TDateTime ACompet, std::string AVersao, std::string ACategoria);
  ~TDadosCadastrais();
  TDadosCadastrais(const TDadosCadastrais&) = delete;
  TDadosCadastrais& operator=(const TDadosCadastrais&) = delete;

  // Generation date of the header (the current date unless set).
  void SetDataGeracao(pl::TDateTime d) { FDataGeracao = d; }

  int TotalReg02() const { return FTotalReg02; }
  int TotalReg03() const { return FTotalReg03; }
  int TotalReg04() const { return FTotalReg04; }
  const std::vector<TContratoIncompleto>& ContratosIncompletos() const { return FIncompletos; }
  // Lists the contracts left out under a warning title (nothing when none).
  void Avisar(pl::TnAviso& aviso) const;

  static std::string GetSqlReg02();
  static std::string GetSqlDadosDep();
  static std::string GetSqlAfastamento();
  static std::string GetSqlCargo();
  static std::string GetSqlSindicatos();
  static std::string GetSqlDetalhes();
  static std::string GetSqlAdicionais();

  // The dependant's income-tax indicator, "S" or "N".
  static std::string IndicadorIR(int formaControleIR, int idadeLimite, pl::TDateTime nascimento,
                                 pl::TDateTime compet);

 private:
  // A contract's latest rows of its histories up to the base date, and
  // whether it has any.
  struct THistoricos {
    bool TemDet = false, TemAdic = false, TemSind = false;
    bool UltimoSindExiste = false;  // the latest union row names a union on file
    double SomaPlano = 0, PercInsalub = 0;
    int CodigoSind = 0;
    std::string SiglaSind;
  };
  const THistoricos* Historicos(int contrato) const;
  // Those of the current participant (one with all of them).
  const THistoricos& HistoricosAtuais() const;
  // Moves past the participants left out of the file.
  void PularIncompletos();

  void PrepararDados();
  void CarregarDadosRecord02();
  void CriarRecord01();
  void CriarRecord02(pl::TRecord* pai);
  void CriarRecord03(pl::TRecord* pai);
  void CriarRecord04(pl::TRecord* pai);
  void CriarRecord09(pl::TRecord* pai);

  void ProcessarRecord01(pl::TRecord* r, bool& skip);
  void ProcessarRecord02(pl::TRecord* r, bool& skip);
  void ProcessarRecord03(pl::TRecord* r, bool& skip);
  void ProcessarRecord04(pl::TRecord* r, bool& skip);
  void ProcessarRecord09(pl::TRecord* r, bool& skip);
  void MoreDataRegRecord02(bool& more);
  void MoreDataRegRecord04(bool& more);

  std::string NomePaiMae(int contrato, int sexo) const;
  int RetornaProfissao(int contrato);
  std::string Quem() const;
  int MatriculaPatroc() const;
  // Moves to the participant's next dependant still active in the month.
  bool ProximoDependente();

  pl::TGeneratorFile& FGeneratorFile;
  std::unique_ptr<pl::TnClientDataSet> cdsDadosReg02;
  std::unique_ptr<pl::TnClientDataSet> cdsDadosDependente;
  std::unique_ptr<pl::TnClientDataSet> cdsAFastamento;
  std::unique_ptr<pl::TnClientDataSet> cdsCargo;
  prevpriv::TArgsArquivo FArgs;
  pl::TDateTime FFimMes = 0;
  pl::TDateTime FDataGeracao = 0;
  int FTotalReg02 = 0;
  int FTotalReg03 = 0;
  int FTotalReg04 = 0;
  int FSeqDep = 0;
  // Row numbers of the dependants by contract, of the leaves by contract and
  // situation, of the job position by contract.
  std::map<int, std::vector<int>> FDepPorContrato;
  std::map<std::pair<int, int>, int> FAfastPorContrato;
  std::map<int, int> FCargoPorContrato;
  const std::vector<int>* FDepAtuais = nullptr;
  std::size_t FDepPos = 0;
  int FCargoAtual = 0;  // row of the current contract's position, 0 none
  std::vector<TContratoIncompleto> FIncompletos;
  std::map<int, THistoricos> FHistoricos;
};

}  // namespace staffdesk
