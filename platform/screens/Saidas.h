#pragma once
// What a run leaves besides the notice tree: datasets of result forms and
// reports, written to the output folder as CSV (";", the system's number and
// date forms, UTF-8) or JSON (an array of objects, dates "yyyy-mm-dd").
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pl {

class TnClientDataSet;
class TField;

enum class TnFormatoSaida { Csv, Json };

struct TnConfigSaida {
  std::string Pasta = ".";
  TnFormatoSaida Formato = TnFormatoSaida::Csv;
};
// The process's output settings (the host sets them from --out and --json).
TnConfigSaida& ConfigSaida();

// Writes every row of the dataset (from the first; the position is kept) to
// the file, replacing it in one step. Raises when it cannot be written.
void GravarDataSetCsv(const TnClientDataSet& ds, const std::string& arquivo);
void GravarDataSetJson(const TnClientDataSet& ds, const std::string& arquivo);
std::string DataSetParaCsv(const TnClientDataSet& ds);
std::string DataSetParaJson(const TnClientDataSet& ds, int indentacao = -1);
// "<pasta>/<nomeBase>.csv|.json" in the configured folder and format;
// returns the path written. The name is cleaned of path characters.
std::string GravarDataSet(const TnClientDataSet& ds, std::string_view nomeBase);
// A cell as these files write it: dates dd/mm/yyyy (with the time when it
// has one), numbers in the system's form, booleans 1/0; "" when null.
std::string TextoSaida(const TField& f);

// Receives what a report screen would print.
class IReportSink {
 public:
  virtual ~IReportSink() = default;
  virtual void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>& parametros,
                         const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets) = 0;
};

// Writes "<nome>_parametros" (name and value columns) and "<nome>_<dataset>"
// files into the output folder.
class TnReportSinkArquivos : public IReportSink {
 public:
  void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>& parametros,
                 const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets) override;
  const std::vector<std::string>& Arquivos() const { return arquivos_; }

 private:
  std::vector<std::string> arquivos_;
};

// The process's sink (the file writer unless replaced; nullptr restores it).
IReportSink& ReportSink();
void SetReportSink(IReportSink* sink);

// Files written through GravarDataSet and the file sink since the last call.
std::vector<std::string> ArquivosGravados(bool limpar = true);
// Adds a file written by other means (a workbook of a form) to that list.
void AnotarArquivoGravado(const std::string& caminho);

}  // namespace pl
