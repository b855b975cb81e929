/*
 * Writes the records of a dataset to semicolon-separated text files, so that the values of
 * calculation runs can be compared. Generated and loaded values go to separate subfolders of one
 * process-wide folder, which is created on first request unless one was defined before. Files
 * written earlier stay where they are if the folder is changed later.
 */
#include "platform/brand/ValoresTesteCalculo.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PastaTemporaria.h"

namespace pl {

namespace {

// A label as part of a file name: letters, digits and "_" only.
std::string NomeRotulo(std::string_view rotulo) {
  std::string r;
  for (char c : rotulo) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    // "Folha 1/2" becomes "Folha_1_2", so labels that differ only in replaced characters share a
    // file.
    r += ok ? c : '_';
  }
  return r.empty() ? std::string("SEMROTULO") : r;
}

void Gravar(const char* subpasta, TnClientDataSet& ds, std::string_view rotulo, int empresa, int tipoCalculo,
            TDateTime compet, bool semIdCalculo) {
  const std::string pasta = PastaTesteExecucaoMultiplaCalculo() + subpasta + "/";
  CriarPasta(pasta);
  // Label, company, calculation type and month identify the file; calls that agree on all four add
  // to the same one.
  const std::string caminho = pasta + NomeRotulo(rotulo) + "_" + nFormatStr("0000", empresa) + "_" +
                              std::to_string(tipoCalculo) + "_" + FormatDateTime("yyyymm", compet) + ".txt";
  // The header and the rows both go through this list, which keeps them aligned when IDCALCULO is
  // left out.
  std::vector<int> colunas;
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (!semIdCalculo || !SameText(ds.Fields(i)->FieldName(), "IDCALCULO")) colunas.push_back(i);
  std::string texto;
  // Only a new file gets the header, so later datasets for it need the same columns in the same
  // order.
  if (!ArquivoExiste(caminho)) {
    for (std::size_t k = 0; k < colunas.size(); ++k)
      texto += (k ? ";" : "") + ds.Fields(colunas[k])->FieldName();
    texto += "\n";
  }
  for (ds.First(); !ds.Eof(); ds.Next()) {
    for (std::size_t k = 0; k < colunas.size(); ++k) texto += (k ? ";" : "") + ds.Fields(colunas[k])->AsString();
    texto += "\n";
  }
  // The loop leaves the dataset at its end; the caller gets it back on the first record, not where
  // it stood.
  ds.First();
  AcrescentarConteudoEmArquivo(caminho, texto);
}

}  // namespace

namespace {
std::string& PastaDefinida() {
  static std::string p;
  return p;
}
}  // namespace

std::string PastaTesteExecucaoMultiplaCalculo() {
  if (PastaDefinida().empty()) {
    // None set: one of the process's own (mkdtemp), kept for the comparison,
    // never a fixed name of the shared temporary folder.
    TPastaTemporaria pasta("TesteExecucaoMultiplaCalculo_");
    pasta.Manter();
    PastaDefinida() = pasta.Caminho();
  }
  return PastaDefinida();
}

void DefinirPastaTesteExecucaoMultiplaCalculo(std::string pasta) {
  // The final separator is needed because Gravar joins the subfolder name directly. An empty
  // argument forgets the folder, and the next request creates a new one.
  PastaDefinida() = pasta.empty() ? std::string() : IncluirBarraFinal(pasta);
}

void GravarTXTValoresGeradosAposCalculo(TnClientDataSet& ds, std::string_view rotulo, int empresa, int tipoCalculo,
                                        TDateTime compet) {
  Gravar("ValoresGerados", ds, rotulo, empresa, tipoCalculo, compet, false);
}

void GravarTXTValoresCarregadosDuranteCalculo(TnClientDataSet& ds, std::string_view rotulo, int empresa,
                                              int tipoCalculo, TDateTime compet) {
  Gravar("ValoresCarregados", ds, rotulo, empresa, tipoCalculo, compet, true);
}

}  // namespace pl
