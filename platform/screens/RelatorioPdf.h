#pragma once
// Substituto: the suite's report engine (a report definition run by name with a flat list of parameter names
// and values) and its PDF export — a report here holds its name, title, parameters and the datasets a screen
// gives it; its PDF lists them, one page after another as needed.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/screens/Saidas.h"

namespace pl {

class TnClientDataSet;

class TnRelatorioForm {
 public:
  std::string NomeRelatorio;
  std::string Titulo;
  std::vector<std::pair<std::string, std::string>> Parametros;
  std::vector<std::pair<std::string, const TnClientDataSet*>> DataSets;
  // Lines the report writer leaves for the caller's notices.
  std::vector<std::string> Mensagens;
  // Writes the report as a PDF file at `arquivo`; raises with the reason
  // when it cannot be written.
  void PrintReportTo(const std::string& arquivo) const;
};

// The report of that name with the pairs of `parametros` (name at the even
// positions, up to `indiceMaximo`).
std::unique_ptr<TnRelatorioForm> ShowReport(std::string_view nomeRelatorio, const std::vector<std::string>& parametros,
                                            int indiceMaximo, std::string_view titulo = {});

// Writes each report it receives as a PDF file at the path it is given.
class TnReportSinkPdf : public IReportSink {
 public:
  explicit TnReportSinkPdf(std::string arquivo) : arquivo_(std::move(arquivo)) {}
  void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>& parametros,
                 const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets) override;

 private:
  std::string arquivo_;
};

}  // namespace pl
