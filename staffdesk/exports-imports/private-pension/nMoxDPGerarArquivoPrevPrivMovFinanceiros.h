#pragma once
// Financial movement file of the private-pension fund: per participant its
// contributions by plan and type, then one item per calculated event with
// the loan instalment where there is one; 135-character records. The
// remuneration comes from the two snapshot files of the simulated runs.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "staffdesk/exports-imports/private-pension/PrevPrivComum.h"

namespace pl {
class TGeneratorFile;
class TRecord;
class TnClientDataSet;
}  // namespace pl

namespace staffdesk {

class TDadosMovimentoFinanceiro {
 public:
  // APastaXML: the folder holding "CalcEvento.xml" and "CalcProv13.xml";
  // empty, the folder "XML" beside the program.
  TDadosMovimentoFinanceiro(pl::TGeneratorFile& AGeneratorFile, int ACodigoEmpresa, int ACodPlanoPrev,
                            int APeriodoCalc, int ACodPat, pl::TDateTime ACompet, std::string AVersao,
                            std::string ACategoria, std::string APastaXML = {});
  ~TDadosMovimentoFinanceiro();
  TDadosMovimentoFinanceiro(const TDadosMovimentoFinanceiro&) = delete;
  TDadosMovimentoFinanceiro& operator=(const TDadosMovimentoFinanceiro&) = delete;

  void SetDataGeracao(pl::TDateTime d) { FDataGeracao = d; }
  int TotalReg02() const { return FTotalReg02; }
  int TotalReg03() const { return FTotalReg03; }
  const std::string& PathCalcXML() const { return FPathCalcXML; }
  const std::string& PathProvXML() const { return FPathProvXML; }

 private:
  using TChave = std::pair<int, int>;
  void PrepararDados();
  void ConfigurarPathXML();
  void CarregarSnapshots();
  void CarregarEventosINSS();
  void CriarRecord01();
  void CriarRecord02(pl::TRecord* pai);
  void CriarRecord03(pl::TRecord* pai);
  void CriarRecord09(pl::TRecord* pai);
  void ProcessarRecord02(pl::TRecord* r, bool& skip);
  void ProcessarRecord03(pl::TRecord* r, bool& skip);
  void ProcessarRecord09(pl::TRecord* r);
  void MoreDataRegRecord03(bool& more);

  double PegarRemuneracao(const TChave& k) const;
  double PegarSRC() const;
  // The loan's identifier and the instalment number of the competence.
  std::pair<std::string, int> PegarParcelaVale(int empresa, int contrato, int evento, pl::TDateTime compet) const;
  TChave ChaveRec2() const;
  int MatriculaPatroc() const;

  pl::TGeneratorFile& FGeneratorFile;
  std::unique_ptr<pl::TnClientDataSet> cdsDadosRec2;
  std::unique_ptr<pl::TnClientDataSet> cdsDadosRec2Compl;
  std::unique_ptr<pl::TnClientDataSet> cdsDadosRec3;
  std::unique_ptr<pl::TnClientDataSet> cdsEventoINSS;
  std::unique_ptr<pl::TnClientDataSet> cdsEventoCalcXML;
  std::unique_ptr<pl::TnClientDataSet> cdsEventoProvXML;
  prevpriv::TArgsArquivo FArgs;
  pl::TDateTime FDataGeracao = 0;
  int FTotalReg02 = 0;
  int FTotalReg03 = 0;
  bool FProcessaRec3 = false;
  std::string FDirTempXML;
  std::string FPathCalcXML;
  std::string FPathProvXML;
  std::set<int> FEventosINSS;
  std::set<std::pair<int, int>> FComVale;
  std::map<TChave, double> FRemunCalc;
  std::map<TChave, double> FRemunProv;
  std::map<std::pair<TChave, std::pair<std::string, std::string>>, double> FBaseCompl;
  std::map<TChave, std::vector<int>> FItens;
  const std::vector<int>* FItensAtuais = nullptr;
  std::size_t FItemPos = 0;
};

}  // namespace staffdesk
