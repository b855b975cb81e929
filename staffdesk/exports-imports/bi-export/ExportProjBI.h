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
  TnProcessador(std::string ACaminho, pl::ITreeMessager* AMsgLista);
  void Add(std::shared_ptr<IExportavel> AExportavel) { FListExport.push_back(std::move(AExportavel)); }
  // Writes one file per exporter; a failed file never stops the others.
  // Answers whether every file was written.
  bool Executar();

 private:
  std::string FCaminho;
  pl::ITreeMessager* FMsgLista;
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

// A file of the export not built yet: its file fails with its notice.
class TnExportPendente : public TnExport {
 public:
  TnExportPendente(pl::TParams* p, std::string classe, std::string arquivo, std::string registro)
      : TnExport(p), FClasse(std::move(classe)), FArquivo(std::move(arquivo)), FRegistro(std::move(registro)) {}
  std::string GetNomeArquivo() override { return FArquivo; }
  void CriarRecord(pl::TRecord* record) override { record->SetName(FRegistro); }
  void ProcessaRecord(pl::TFilerFile*, pl::TRecord*, bool& Skip) override { Skip = true; }
  void Abrir() override { AbrirDados(); }

 protected:
  void AbrirDados() override;

 private:
  std::string FClasse, FArquivo, FRegistro;
};

// The nine exporters of the run, in file order.
std::vector<std::shared_ptr<IExportavel>> CriarExportadoresProjBI(pl::TParams* p);

}  // namespace staffdesk
