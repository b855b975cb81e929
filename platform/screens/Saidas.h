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
class TLoteArquivos;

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
// The files of one report are one set: put in place together at the end,
// or none of them (see PublicarConjuntoRelatorio).
class TnReportSinkArquivos : public IReportSink {
 public:
  void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>& parametros,
                 const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets) override;
  // The report's files written under temporary names into `lote` (their
  // destinations appended to `caminhos`), for a caller that adds its own
  // files to the set and publishes it.
  void Adicionar(std::string_view nome, const std::vector<std::pair<std::string, std::string>>& parametros,
                 const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets,
                 TLoteArquivos& lote, std::vector<std::string>& caminhos);
  const std::vector<std::string>& Arquivos() const { return arquivos_; }

 private:
  std::vector<std::string> arquivos_;
};

// Publishes a report's set (a whole batch, TLoteArquivos(n, true); its
// files' destinations in order) and notes each file written. When a file
// could not be written, raises with the reason and what stands: no file of
// the set (the earlier ones stay as they were), or "N de M arquivos gravados
// permanecem em PASTA" when a rename failed half-way.
void PublicarConjuntoRelatorio(TLoteArquivos& lote, const std::vector<std::string>& caminhos);

// The process's sink (the file writer unless replaced; nullptr restores it).
IReportSink& ReportSink();
void SetReportSink(IReportSink* sink);

// Files written through GravarDataSet and the file sink since the last call.
std::vector<std::string> ArquivosGravados(bool limpar = true);
// Adds a file written by other means (a workbook of a form) to that list.
void AnotarArquivoGravado(const std::string& caminho);

}  // namespace pl
