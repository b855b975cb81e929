#include "platform/screens/RelatorioPdf.h"

#include <hpdf.h>

#include <cerrno>
#include <cstring>
#include <cstdio>

#include "platform/core/Cp1252.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/files/FileUtils.h"

namespace pl {

namespace {

void ErroHaru(HPDF_STATUS erro, HPDF_STATUS detalhe, void* dados) {
  auto* texto = static_cast<std::string*>(dados);
  if (texto->empty()) *texto = "erro " + IntToStr(static_cast<int>(erro)) + "/" + IntToStr(static_cast<int>(detalhe));
}

// A document of lines in one font, a new page when one is full.
class TPdf {
 public:
  TPdf() : doc_(HPDF_New(ErroHaru, &erro_)) {
    if (!doc_) throw Exception("não foi possível iniciar o documento PDF");
    HPDF_SetCompressionMode(doc_, HPDF_COMP_NONE);
    fonte_ = HPDF_GetFont(doc_, "Helvetica", "WinAnsiEncoding");
  }
  ~TPdf() { HPDF_Free(doc_); }
  TPdf(const TPdf&) = delete;
  TPdf& operator=(const TPdf&) = delete;

  void Linha(std::string_view texto, float tamanho = 9) {
    if (!pagina_ || y_ < 40) NovaPagina();
    const std::string bytes = Utf8ToCp1252(texto);
    HPDF_Page_BeginText(pagina_);
    HPDF_Page_SetFontAndSize(pagina_, fonte_, tamanho);
    HPDF_Page_TextOut(pagina_, 40, y_, bytes.c_str());
    HPDF_Page_EndText(pagina_);
    y_ -= tamanho + 3;
  }
  void Salvar(const std::string& arquivo) {
    if (!pagina_) NovaPagina();
    if (!erro_.empty()) throw Exception(erro_);
    // The document is built in memory and written by the file layer, which
    // checks every write and the close and leaves no half file behind.
    if (HPDF_SaveToStream(doc_) != HPDF_OK) throw Exception(erro_.empty() ? std::string("falha ao gerar o PDF") : erro_);
    std::string bytes(HPDF_GetStreamSize(doc_), '\0');
    HPDF_UINT32 lidos = static_cast<HPDF_UINT32>(bytes.size());
    HPDF_ResetStream(doc_);
    if (!bytes.empty() && HPDF_ReadFromStream(doc_, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &lidos) != HPDF_OK &&
        lidos != bytes.size())
      throw Exception(erro_.empty() ? std::string("falha ao gerar o PDF") : erro_);
    bytes.resize(lidos);
    GravarConteudoEmArquivo(arquivo, bytes);
  }

 private:
  void NovaPagina() {
    pagina_ = HPDF_AddPage(doc_);
    HPDF_Page_SetSize(pagina_, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    y_ = HPDF_Page_GetHeight(pagina_) - 50;
  }
  std::string erro_;
  HPDF_Doc doc_;
  HPDF_Font fonte_ = nullptr;
  HPDF_Page pagina_ = nullptr;
  float y_ = 0;
};

void Escrever(const std::string& arquivo, std::string_view nome, std::string_view titulo,
              const std::vector<std::pair<std::string, std::string>>& parametros,
              const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets) {
  TPdf pdf;
  pdf.Linha(titulo.empty() ? nome : titulo, 12);
  pdf.Linha("Relatório: " + std::string(nome));
  for (const auto& [n, v] : parametros) pdf.Linha(n + " = " + v, 7);
  for (const auto& [n, ds] : dataSets) {
    if (ds == nullptr) continue;
    pdf.Linha(n, 10);
    std::string cab;
    for (int i = 0; i < ds->FieldCount(); ++i) cab += (i ? "; " : "") + ds->Fields(i)->FieldName();
    pdf.Linha(cab, 7);
    auto copia = CloneCDS(const_cast<TnClientDataSet&>(*ds), true);
    for (copia->First(); !copia->Eof(); copia->Next()) {
      std::string l;
      for (int i = 0; i < copia->FieldCount(); ++i)
        l += (i ? "; " : "") + (copia->Fields(i)->IsNull() ? std::string() : copia->Fields(i)->AsString());
      pdf.Linha(l, 7);
    }
  }
  pdf.Salvar(arquivo);
}

}  // namespace

void TnRelatorioForm::PrintReportTo(const std::string& arquivo) const {
  Escrever(arquivo, NomeRelatorio, Titulo, Parametros, DataSets);
}

std::unique_ptr<TnRelatorioForm> ShowReport(std::string_view nomeRelatorio, const std::vector<std::string>& parametros,
                                            int indiceMaximo, std::string_view titulo) {
  auto r = std::make_unique<TnRelatorioForm>();
  r->NomeRelatorio = std::string(nomeRelatorio);
  r->Titulo = std::string(titulo);
  const std::size_t fim = std::min<std::size_t>(parametros.size(), static_cast<std::size_t>(indiceMaximo + 1));
  for (std::size_t i = 0; i + 1 < fim; i += 2) r->Parametros.emplace_back(parametros[i], parametros[i + 1]);
  return r;
}

void TnReportSinkPdf::Relatorio(std::string_view nome,
                                const std::vector<std::pair<std::string, std::string>>& parametros,
                                const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets) {
  Escrever(arquivo_, nome, {}, parametros, dataSets);
}

}  // namespace pl
