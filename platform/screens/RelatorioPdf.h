#pragma once
// The printed reports: a report is known by its name and prints the
// datasets a screen hands it as a PDF document. A report may have a form of
// its own (registered by name, drawn on a TnDocumentoPdf); any other prints
// through the report model below: a header band (company, title,
// competence, "Página x de y"), detail bands bound to a dataset's fields
// with group headers and footers and their sums, and a footer.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/screens/DM.h"
#include "platform/screens/DocumentoPdf.h"
#include "platform/screens/Saidas.h"

namespace pl {

class TnClientDataSet;
class TField;

// What a report prints: its name, title, the screen's parameters (name and
// value) and the datasets by name.
struct TnDadosRelatorio {
  std::string Nome;
  std::string Titulo;
  std::vector<std::pair<std::string, std::string>> Parametros;
  std::vector<std::pair<std::string, const TnClientDataSet*>> DataSets;

  // The dataset of that name (case ignored); nullptr when absent.
  const TnClientDataSet* DataSet(std::string_view nome) const;
  // The dataset of that name; raises naming the report when absent.
  const TnClientDataSet& DataSetExigido(std::string_view nome) const;
  // The value of the parameter of that name (case ignored); "" when absent.
  std::string Parametro(std::string_view nome) const;
};

// A report with nothing to print (no payslip for the parameters): no file
// is written; the caller may tell it apart from a failure.
class EnRelatorioVazio : public Exception {
 public:
  using Exception::Exception;
};

// A report run by name with no registered form and no datasets: it has no
// layout in this system, so nothing is printed and no file is written; the
// message names the report.
class EnRelatorioSemLeiaute : public Exception {
 public:
  using Exception::Exception;
};

// The field of a dataset a report needs; raises "Relatório <nome>: o
// conjunto de dados <ds> não tem o campo <campo>." when it is missing.
const TField& CampoExigido(const TnDadosRelatorio& r, std::string_view dataSet, const TnClientDataSet& ds,
                           std::string_view campo);

// --- report model ------------------------------------------------------------------------

// A column of a detail band. Width 0: by content; the caption defaults to
// the field's DisplayLabel or name; numbers are right-aligned and decimal
// columns summed unless told otherwise.
struct TnCampoBanda {
  std::string Campo;
  std::string Titulo;
  float Largura = 0;
  enum class TnSoma { Automatica, Sim, Nao } Soma = TnSoma::Automatica;
};

// Rows of one dataset printed as a titled table; with `CampoGrupo` the rows
// are grouped by that field's value (a group header before, a footer with
// the group's sums after), the dataset's order kept. No fields: every
// visible field of the dataset.
struct TnBandaDetalhe {
  std::string DataSet;
  std::string Titulo;
  std::vector<TnCampoBanda> Campos;
  std::string CampoGrupo;
  bool TotalGeral = true;
};

struct TnModeloRelatorio {
  std::string Titulo;                    // "" : the report's title, else its name
  bool Paisagem = false;                 // also chosen when the columns do not fit upright
  std::vector<TnBandaDetalhe> Detalhes;  // none: one band per dataset
  std::string Rodape;                    // a line at the foot of every page
  bool ImprimirParametros = false;       // a last page listing the parameters
};

// Prints the report through the model on the document, from a new page.
void ImprimirModelo(TnDocumentoPdf& doc, const TnModeloRelatorio& modelo, const TnDadosRelatorio& dados);

// A report's own form: draws the whole report on the document.
using TnFormularioRelatorio = std::function<void(TnDocumentoPdf&, const TnDadosRelatorio&)>;
// Registers the form (or the model) of the report of that name (case
// ignored); a later registration replaces an earlier one.
void RegistrarFormularioRelatorio(std::string_view nome, TnFormularioRelatorio formulario);
void RegistrarModeloRelatorio(std::string_view nome, TnModeloRelatorio modelo);
// Removes the registration (a module unloading its forms), its parameters too.
void RemoverFormularioRelatorio(std::string_view nome);
bool RelatorioRegistrado(std::string_view nome);

// A parameter a report run by name reads: its panel where the report is
// opened by name (`folha params NAME`, the web interface).
struct TnParametroRelatorio {
  std::string Alias;
  std::string Caption;
  std::string Tipo = "inteiro";  // as a panel item's type: "inteiro", "texto", "data"...
  std::string Dicionario;        // "CODIGOEMPRESA", "CODIGOPERCALCULO"...
  bool Obrigatorio = false;
  std::string Dica;
};
struct TnPainelRelatorio {
  std::string Titulo;
  std::vector<TnParametroRelatorio> Parametros;
};
// Registers the title and parameters of the report of that name (case
// ignored); a later registration replaces an earlier one.
void RegistrarParametrosRelatorio(std::string_view nome, TnPainelRelatorio painel);
// The panel registered for the report; none: an empty title and no parameters.
TnPainelRelatorio ParametrosRelatorio(std::string_view nome);

// Prints the report (its own form, else its model, else one table per
// dataset) into a PDF file written as one piece: a failure leaves no file
// behind. Raises, naming the report, when it cannot be printed
// (EnRelatorioVazio when it has nothing to print).
// With a batch the file joins it (TnDocumentoPdf::Salvar).
void ImprimirRelatorioPdf(const TnDadosRelatorio& dados, const std::string& arquivo, TLoteArquivos* lote = nullptr);

// A data module that is a report (a report process of a sequence): created
// by class name, it fills what the report prints and the layer prints it.
class TnDMRelatorio : public TnDM {
 public:
  // The report's name, its title, parameters and datasets (owned by the
  // module, alive while it is).
  virtual void PrepararRelatorio(TnDadosRelatorio& dados) = 0;
};

// Creates the report module of that class, prepares it and prints it into
// the file; raises naming the class when it is not a report module.
void ImprimirDMRelatorio(const std::string& classe, const std::string& arquivo);

// --- reports run by name ---------------------------------------------------------------

// Substituto: the suite's report engine (a report definition run by name
// with a flat list of parameter names and values) — a report run by name
// prints through its registered form (the payslip forms build their datasets
// from the parameters) or the datasets it is given; a report with neither
// has no layout here and writes no file (EnRelatorioSemLeiaute).
class TnRelatorioForm {
 public:
  std::string NomeRelatorio;
  std::string Titulo;
  std::vector<std::pair<std::string, std::string>> Parametros;
  std::vector<std::pair<std::string, const TnClientDataSet*>> DataSets;
  // Lines the report writer leaves for the caller's notices.
  std::vector<std::string> Mensagens;
  // Writes the report as a PDF file at `arquivo`; raises with the reason
  // when it cannot be written. With a batch the file is published at the
  // batch's Concluir.
  void PrintReportTo(const std::string& arquivo, TLoteArquivos* lote = nullptr) const;
};

// The report of that name with the pairs of `parametros` (name at the even
// positions, up to `indiceMaximo`).
std::unique_ptr<TnRelatorioForm> ShowReport(std::string_view nomeRelatorio, const std::vector<std::string>& parametros,
                                            int indiceMaximo, std::string_view titulo = {});

// Prints each report it receives into a PDF file at the path it was given
// (the second report of a run at "<base>_2.pdf", and so on), notes the file
// among the files written, and hands the report on to `adiante` when one is
// given (the datasets' files beside the PDF).
class TnReportSinkPdf : public IReportSink {
 public:
  explicit TnReportSinkPdf(std::string arquivo, IReportSink* adiante = nullptr)
      : arquivo_(std::move(arquivo)), adiante_(adiante) {}
  void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>& parametros,
                 const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets) override;
  const std::vector<std::string>& Arquivos() const { return arquivos_; }

 private:
  std::string arquivo_;
  IReportSink* adiante_;
  std::vector<std::string> arquivos_;
};

}  // namespace pl
