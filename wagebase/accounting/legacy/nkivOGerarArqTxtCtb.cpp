#include "wagebase/accounting/legacy/nkivOGerarArqTxtCtb.h"

#include <filesystem>

#include "platform/core/Exceptions.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/files/detail/TempFile.h"

namespace fs = std::filesystem;

// A file written under a temporary name beside its destination; it takes
// its name in Concluir, and is dropped when destroyed before that.
class TkivOGerarArqTxtCtb::TnSaida {
 public:
  TnSaida(const std::string& nome, bool acrescentar) : temp_(pl::NormalizarCaminho(nome)) {
    if (acrescentar && pl::ArquivoExiste(nome)) temp_.Escrever(pl::LerArquivo(nome));
    temp_.FecharStream();
    stream_ = std::make_unique<pl::TnFileStreamNotUnicode>(temp_.Temporario(), pl::fmOpenReadWrite);
    stream_->Seek(stream_->Size());
  }
  pl::TnFileStreamNotUnicode& Stream() { return *stream_; }
  // Closes the stream (the file stays under its temporary name).
  void Fechar() { stream_->Close(); }
  void Concluir() {
    stream_->Close();
    temp_.Concluir();
  }
  const std::string& Destino() const { return temp_.Destino(); }

 private:
  pl::files_detail::ArquivoTemporario temp_;
  std::unique_ptr<pl::TnFileStreamNotUnicode> stream_;  // closed before temp_ goes
};

TkivOGerarArqTxtCtb::TkivOGerarArqTxtCtb() = default;
TkivOGerarArqTxtCtb::~TkivOGerarArqTxtCtb() = default;

void TkivOGerarArqTxtCtb::SetConsultas(std::unique_ptr<TnConsultasTxtCtb> consultas) {
  FConsultas = std::move(consultas);
}

TnConsultasTxtCtb& TkivOGerarArqTxtCtb::Consultas() {
  if (FConsultas) return *FConsultas;
  if (!FConsultasArq) FConsultasArq = CriarConsultasTxtCtbBanco();
  return *FConsultasArq;
}

namespace {

// Writers that read the first entry for their header.
bool LePrimeiroLcto(int tipo) { return tipo == 15 || tipo == 20; }

}  // namespace

bool TkivOGerarArqTxtCtb::TemGerador(int tipo) { return (tipo >= 1 && tipo <= 47) || tipo == 63 || tipo == 66; }

void TkivOGerarArqTxtCtb::Gerar(int ACodigoTipoCalc, int ATipoArqTexto, pl::TDateTime ADataLcto,
                                const std::string& ANumeroDocto, const std::string& ANomeArq,
                                TContabiliza* AItensCtb, int ACodigoEmpresa) {
  if (!TemGerador(ATipoArqTexto))
    throw pl::Exception("Não há gerador de arquivo texto contábil para o leiaute " + std::to_string(ATipoArqTexto) +
                        ". Arquivo não gerado.");
  if (!AItensCtb) throw pl::Exception("Não há lançamentos contábeis a gerar. Arquivo não gerado.");
  if (LePrimeiroLcto(ATipoArqTexto) && AItensCtb->Count() == 0)
    throw pl::Exception("Não há lançamentos contábeis a gerar. Arquivo não gerado.");
  const TContabiliza& itens = *AItensCtb;

  FArquivosFilial.clear();
  FDescartarPrincipal = false;
  struct Limpeza {
    TkivOGerarArqTxtCtb& o;
    ~Limpeza() {
      o.FArquivosFilial.clear();  // branch files not concluded are dropped
      o.FConsultasArq.reset();
    }
  } limpeza{*this};

  TnSaida saida(ANomeArq, ATipoArqTexto == 2);
  Stream& s = saida.Stream();
  const std::string& docto = ANumeroDocto;
  const pl::TDateTime data = ADataLcto;
  switch (ATipoArqTexto) {
    case 1:
    case 2:
    case 34:
    case 39:
    case 63: GerarArquivosTovaris(data, itens, s, ATipoArqTexto, ANomeArq); break;
    case 3: GerarArquivosSysmo(data, itens, s); break;
    case 4: GerarArquivosNM(data, itens, s); break;
    case 5: GerarArquivosFord(docto, data, itens, s); break;
    case 6: GerarArquivosLASA(data, itens, s); break;
    case 7: GerarArquivosStrategya(itens, s); break;
    case 8: GerarArquivosDatacel(docto, data, itens, s); break;
    case 9: GerarArquivosPH(docto, data, itens, s); break;
    case 10: GerarArquivosWK(data, itens, s); break;
    case 11: GerarArquivosMicrocel(data, itens, s); break;
    case 12: GerarArquivosNovaEra(data, itens, s); break;
    case 13: GerarArquivosPontes(docto, data, itens, s); break;
    case 14: GerarArquivosSAP(docto, data, itens, s, ACodigoTipoCalc); break;
    case 15: GerarArquivosNBS(docto, data, itens, s, ANomeArq, 1); break;
    case 16: GerarArquivosSeprocom(docto, data, itens, s); break;
    case 17: GerarArquivosProdesys(data, itens, s); break;
    case 18:
    case 30:
    case 66: GerarArquivosFocco3i(docto, data, itens, s, ATipoArqTexto); break;
    case 19: GerarArquivosKugel(docto, data, itens, s); break;
    case 20: GerarArquivosOutros(docto, data, itens, s); break;
    case 21: GerarArquivosPROSYST(docto, data, itens, s); break;
    case 22:
    case 35: GerarArquivosDATASUL(docto, data, itens, s, ATipoArqTexto, ANomeArq); break;
    case 23:
    case 46: GerarArquivosLOGIX(docto, data, itens, s, ATipoArqTexto, ACodigoEmpresa); break;
    case 24: GerarArquivosCNPAPOLLO(docto, data, itens, s); break;
    case 25: GerarArquivosFIATNET(docto, data, itens, s); break;
    case 26: GerarArquivosOUTROSSP(docto, data, itens, s); break;
    case 27: GerarArquivosMAXICOM(data, itens, s); break;
    case 32: GerarArquivosRMSaldus(docto, data, itens, s); break;
    case 31: GerarArquivosMorvane(docto, data, itens, s, ACodigoTipoCalc); break;
    case 33:
    case 45: GerarArquivosSiare(docto, data, itens, s, ATipoArqTexto, ACodigoEmpresa); break;
    case 36: GerarArquivosDelSoft(docto, data, itens, s); break;
    case 37: GerarArquivosTasy(docto, data, itens, s); break;
    case 38: GerarArquivosSystemLayout2(docto, data, itens, s); break;
    case 40: GerarArquivosCLEBrasil(itens, s); break;
    case 41: GerarArquivosKnowHow(itens, s, data); break;
    case 42: GerarArquivosEBS(itens, s, data, docto, ACodigoEmpresa); break;
    case 43: GerarArquivosDataSulCalvetti(itens, s, data); break;
    case 44: GerarArquivosBrelvan(itens, s, data, docto); break;
    case 28: GerarArquivosNBS("", data, itens, s, ANomeArq, 2); break;
    case 29: GerarArquivosNBS("", data, itens, s, ANomeArq, 3); break;
    case 47: GerarArquivosKugelFilial(docto, data, itens, s); break;
    default: break;  // refused above
  }

  if (!FDescartarPrincipal) {
    saida.Concluir();
    return;
  }
  // Per-branch mode: the branch files take their names and the file of the
  // run's name goes.
  for (auto& f : FArquivosFilial) f->Concluir();
  FArquivosFilial.clear();
  std::error_code ec;
  fs::remove(pl::NormalizarCaminho(ANomeArq), ec);
}

TkivOGerarArqTxtCtb::Stream& TkivOGerarArqTxtCtb::NovoArquivoFilial(const std::string& nomeArq, int codigoEstab) {
  FDescartarPrincipal = true;
  if (!FArquivosFilial.empty()) FArquivosFilial.back()->Fechar();
  const fs::path p(pl::NormalizarCaminho(nomeArq));
  fs::path nome = p.parent_path() / (p.stem().string() + std::to_string(codigoEstab) + p.extension().string());
  FArquivosFilial.push_back(std::make_unique<TnSaida>(nome.string(), false));
  return FArquivosFilial.back()->Stream();
}

std::string TkivOGerarArqTxtCtb::ConverteValor(double valor, bool ponto) {
  std::string t = pl::FormatFloat("###########0.00", valor);
  if (ponto) t = pl::StringReplace(t, ",", ".");
  return t;
}

void TkivOGerarArqTxtCtb::GerarHistorico(const TContabilizaLctCtb& lct, int largura, std::vector<std::string>& linhas,
                                         int maxLinhas) {
  const std::string descr = Consultas().DescrHistorico(lct.CodigoHist).value_or("");
  std::string juntos;
  for (const std::string& peca : pl::StrToStrArray(descr, "[")) {
    std::string p = peca;
    const int fecha = pl::Pos("]", p);
    if (fecha > 0) p = pl::Copy(p, fecha + 1, pl::Length(p));
    juntos += pl::Trim(p) + " ";
  }
  std::string texto = pl::Trim(juntos) + " " + pl::StringReplace(lct.ComplHist, "\r\n", "||");
  texto = pl::ExcluiAcentosFuncao(texto);
  if (largura <= 0) return;
  int adicionadas = 0;
  for (int i = 1; i <= pl::Length(texto) && adicionadas < maxLinhas; i += largura, ++adicionadas)
    linhas.push_back(pl::Copy(texto, i, largura));
}
