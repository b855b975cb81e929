#pragma once
// The BI export of one client's employee data: nine ";" files, one exporter
// object per file, run by a small processor through the file generator.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/files/GeneratorFile.h"

namespace pl {
class ITreeMessager;
class TnFraProgresso;
}

namespace staffdesk {

// One file of the export.
class IExportavel {
 public:
  virtual ~IExportavel() = default;
  virtual std::string GetNomeArquivo() = 0;
  // Names the record and declares its fields, in file order.
  virtual void CriarRecord(pl::TRecord* record) = 0;
  // Fills the fields from the current row; Skip when there is no row.
  virtual void ProcessaRecord(pl::TFilerFile* sender, pl::TRecord* record, bool& Skip) = 0;
  // Moves to the next row; true while a row remains.
  virtual bool MoreData(pl::TFilerFile* sender, pl::TRecord* record, bool& more) = 0;
  virtual void Abrir() = 0;
  virtual void Fechar() = 0;
};

class TnExport : public IExportavel {
 public:
  explicit TnExport(pl::TParams* AParams) : Params(AParams) {}
  void Fechar() override { curDados.reset(); }
  bool MoreData(pl::TFilerFile*, pl::TRecord*, bool& more) override;

 protected:
  virtual void AbrirDados() = 0;
  // The stored query with the employee condition at its "%s", run with the
  // whole parameter list.
  std::unique_ptr<pl::TnClientDataSet> AbrirConsulta(const std::string& nome) const;

  pl::TParams* Params;  // shared by the run's exporters; not owned
  std::unique_ptr<pl::TnClientDataSet> curDados;
};

class TnProcessador {
 public:
  // `AProgresso` (may be null) counts the files as they are written.
  TnProcessador(std::string ACaminho, pl::ITreeMessager* AMsgLista, pl::TnFraProgresso* AProgresso = nullptr);
  void Add(std::shared_ptr<IExportavel> AExportavel) { FListExport.push_back(std::move(AExportavel)); }
  // Writes one file per exporter; a failed file never stops the others.
  // Answers whether every file was written.
  bool Executar();

 private:
  std::string FCaminho;
  pl::ITreeMessager* FMsgLista;
  pl::TnFraProgresso* FProgresso;
  std::vector<std::shared_ptr<IExportavel>> FListExport;
  IExportavel* FExport = nullptr;
};

// The run's parameter list: company, employee condition, dates, base year and
// the twelve competences (suffix NN = final date moved back NN-1 months).
void CriarParametrosProjBI(pl::TParams& p, int codigoEmpresa, const std::string& funcionarios,
                           pl::TDateTime dataInicial, pl::TDateTime dataFinal);

// Code conversions of the employees file.
int SituacaoMensalProjBI(pl::TDateTime compet, pl::TDateTime ultimaCompetCalc, pl::TDateTime dataAdm,
                         pl::TDateTime dataDem, int situacaoFolha);
std::string TipoAdmProjBI(const std::string& tipoAdmCaged);
int TipoVinculoProjBI(const std::string& tipoContr);
std::string RacaCorProjBI(int racaCor);
std::string GrauInstrProjBI(int grauInstr);
std::string EstadoCivilProjBI(int estadoCivil);
// The 8-digit postal code (digits only, zero-filled on the left).
std::string CEPProjBI(const std::string& cep);

class TnExportFuncionario : public TnExport {
 public:
  using TnExport::TnExport;
  std::string GetNomeArquivo() override { return "funcionarios.txt"; }
  void CriarRecord(pl::TRecord* record) override;
  void ProcessaRecord(pl::TFilerFile* sender, pl::TRecord* record, bool& Skip) override;
  void Abrir() override { AbrirDados(); }

 protected:
  void AbrirDados() override;
  pl::TDateTime FUltimaCompetCalc = 0;
};

// Code conversions of the other files.
// Dependant type from the kinship code (text, 0 when not a number) and sex.
int TipoDependenteProjBI(const std::string& parentesco, int sexo);
// Leave type from the payroll situation kind (text, 0 when not a number).
int TipoAfastamentoProjBI(const std::string& tipoSit);
// Movement type from the calculation type.
int TipoMovimentoProjBI(int codigoTipoCalc);
// 1-based position of the rate among the ascending positive rates; 0 when
// none is equal.
int FaixaIRRFProjBI(const std::vector<double>& aliquotas, double aliquota);
// The occupation code filled on the left with "0" to 6 characters.
std::string CBOProjBI(const std::string& cbo);

// The exporters below fill every field of their file from the current row
// of their stored query.
class TnExportConsulta : public TnExport {
 public:
  TnExportConsulta(pl::TParams* p, const char* consulta) : TnExport(p), FConsulta(consulta) {}
  void ProcessaRecord(pl::TFilerFile* sender, pl::TRecord* record, bool& Skip) override;
  void Abrir() override { AbrirDados(); }

 protected:
  void AbrirDados() override { curDados = AbrirConsulta(FConsulta); }
  virtual void Preencher(pl::TRecord* record) = 0;

 private:
  const char* FConsulta;
};

class TnExportDependentes : public TnExportConsulta {
 public:
  explicit TnExportDependentes(pl::TParams* p) : TnExportConsulta(p, "ProjBIDependente") {}
  std::string GetNomeArquivo() override { return "dependentes.txt"; }
  void CriarRecord(pl::TRecord* record) override;

 protected:
  void Preencher(pl::TRecord* record) override;
};

class TnExportAfastamentos : public TnExportConsulta {
 public:
  explicit TnExportAfastamentos(pl::TParams* p) : TnExportConsulta(p, "ProjBIAfastamentos") {}
  std::string GetNomeArquivo() override { return "afastamentos.txt"; }
  void CriarRecord(pl::TRecord* record) override;

 protected:
  void Preencher(pl::TRecord* record) override;
};

class TnExportFerias : public TnExportConsulta {
 public:
  explicit TnExportFerias(pl::TParams* p) : TnExportConsulta(p, "ProjBIFerias") {}
  std::string GetNomeArquivo() override { return "ferias.txt"; }
  void CriarRecord(pl::TRecord* record) override;

 protected:
  void Preencher(pl::TRecord* record) override;
};

class TnExportEventos : public TnExportConsulta {
 public:
  explicit TnExportEventos(pl::TParams* p) : TnExportConsulta(p, "ProjBIEventos") {}
  std::string GetNomeArquivo() override { return "eventos.txt"; }
  void CriarRecord(pl::TRecord* record) override;

 protected:
  void Preencher(pl::TRecord* record) override;
};

class TnExportMovimFichaFinanc : public TnExportConsulta {
 public:
  explicit TnExportMovimFichaFinanc(pl::TParams* p) : TnExportConsulta(p, "ProjBIMovimFichaFinanc") {}
  std::string GetNomeArquivo() override { return "movimento_ficha_financeira.txt"; }
  void CriarRecord(pl::TRecord* record) override;
  void Fechar() override {
    curFaixas.reset();
    TnExportConsulta::Fechar();
  }

 protected:
  void AbrirDados() override;
  void Preencher(pl::TRecord* record) override;
  std::unique_ptr<pl::TnClientDataSet> curFaixas;

 private:
  std::vector<double> FAliquotas;
};

class TnExportFichaFinanceira : public TnExportConsulta {
 public:
  explicit TnExportFichaFinanceira(pl::TParams* p) : TnExportConsulta(p, "ProjBIFichaFinanceira") {}
  std::string GetNomeArquivo() override { return "ficha_financeira.txt"; }
  void CriarRecord(pl::TRecord* record) override;

 protected:
  void Preencher(pl::TRecord* record) override;
};

class TnExportFuncoes : public TnExportConsulta {
 public:
  explicit TnExportFuncoes(pl::TParams* p) : TnExportConsulta(p, "ProjBIFuncoes") {}
  std::string GetNomeArquivo() override { return "movimento_funcoes.txt"; }
  void CriarRecord(pl::TRecord* record) override;

 protected:
  void Preencher(pl::TRecord* record) override;
};

class TnExportSalarios : public TnExportConsulta {
 public:
  explicit TnExportSalarios(pl::TParams* p) : TnExportConsulta(p, "ProjBISalarios") {}
  std::string GetNomeArquivo() override { return "movimento_salarios.txt"; }
  void CriarRecord(pl::TRecord* record) override;
  void Abrir() override {
    FOldFunc = 0;
    TnExportConsulta::Abrir();
  }

 protected:
  void Preencher(pl::TRecord* record) override;

 private:
  int FOldFunc = 0;
  int FSeqSalario = 0;
};

// The nine exporters of the run, in file order.
std::vector<std::shared_ptr<IExportavel>> CriarExportadoresProjBI(pl::TParams* p);

}  // namespace staffdesk
