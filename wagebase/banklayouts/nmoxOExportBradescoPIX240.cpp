#include "wagebase/banklayouts/nmoxOExportBradescoPIX240.h"

#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/CodigoInstrucao.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Bradesco PIX 240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 52, K::Codigo, "NumeroContrato"},
       {103, 132, K::Literal, "NomeBanco", "BANCO BRADESCO S.A."},
       {167, 171, K::Literal, "Densidade", "01600"},
       {172, 174, K::Literal, "Pix", "Pix"},
       {175, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 9, K::Literal, "TipoOperacao", "1C"},
       {10, 11, K::Literal, "TipoServico", "30"},
       {33, 52, K::Codigo, "NumeroContrato"},
       {103, 172, K::Brancos, "Brancos"},
       {173, 177, K::Zeros, "Zeros"},
       {178, 212, K::Brancos, "Brancos"},
       {213, 217, K::Zeros, "Zeros"},
       {218, 222, K::Brancos, "Brancos"},
       {223, 224, K::Literal, "IndicadorVersao", "01"},
       {225, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 15, K::Literal, "TipoMovimento", "0"},
       {16, 17, K::Codigo, "CodigoInstrucao"},
       {18, 20, K::Literal, "CodigoCamara", "009"},
       {74, 93, K::Codigo, "NumeroDocumento"},
       {155, 177, K::Zeros, "DataValorReal"},
       {178, 217, K::Brancos, "Brancos"},
       {218, 219, K::Codigo, "FinalidadeDoc"},
       {220, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{15, 17, K::Codigo, "TipoChavePix"},
       {33, 62, K::Codigo, "ChavePixQRCODE"},  // cut to 30, its case kept
       {63, 127, K::Brancos, "Brancos"},
       {128, 226, K::Codigo, "ChavePix"},
       {227, 232, K::Brancos, "Brancos"},
       {233, 240, K::Codigo, "CodigoISPB"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote();
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo();
  return r;
}
// clang-format on

// Form of posting of a credit. Every credit goes through the PIX clearing
// house (009), so a credit by account data (outside PIX mode, or of neither
// PIX kind) is a PIX transfer, "45", as a credit by key.
std::string FormaDoFavorecido(const TRegE& r, int formaLancamento) {
  if (formaLancamento == 2 && r.TipoPix == 2) return "46";
  return "45";
}

// The ISPB as its eight digits, zeros on the left (Banco do Brasil's is 0).
std::string IspbOitoDigitos(const std::string& ispb) {
  const std::string t = Trim(ispb);
  return t.size() < 8 ? std::string(8 - t.size(), '0') + t : t;
}

}  // namespace

std::string TmoxOExportBradescoPIX240::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, "Bradesco" + ComDigitos(CodigoEmpresa, 4) + "." +
                                             ComDigitos(CodigoEstab, 3) + std::to_string(dados.NumeroSeqArq) +
                                             ".REM");
}

void TmoxOExportBradescoPIX240::Executar() {
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  // A PIX transfer reaches any bank: no warning for other banks' accounts.
  GetGerarSalario().AvisarContaOutroBanco = false;
  // The keys go to the bank as the directory takes them, or not at all.
  GetGerarSalario().ConferirChavesPix = true;
  // A PIX by account data reaches the payee's bank by its ISPB (segment B 233-240).
  GetGerarSalario().ExigirIspb = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBradescoPIX240::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const int banco = dados.CodigoBanco;
  const bool socio = dados.Razao == "089" && dados.TipoInscr == 3;
  const int tipoInscricao = socio ? dados.TipoInscrSocio : dados.TipoInscr;
  const std::string numeroInscricao = socio ? dados.InscrFederalSocio : dados.InscrFederal;
  const std::string instrucao = ObterCodigoInstrucao(dados, 0);

  // The credits, decided before writing: the batches follow the account
  // types of the credits written, so a record merged into an earlier one
  // never opens a batch of its own.
  struct Credito {
    int Indice;
    double Valor;
  };
  std::vector<Credito> creditos;
  TnMesclagemCreditos mesclagem(dados, false, TnMesclagemCreditos::TnMomento::NaPrimeira);
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    double valor = 0;
    if (mesclagem.Credito(dados.GetRegE(i), valor)) creditos.push_back({i, valor});
  }

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Num("TipoInscricao", tipoInscricao)
        .Num("NumeroInscricao", numeroInscricao)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", dados.DigitoAgencia)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraGeracaoArquivo())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  int lote = 0, sequencia = 0, tipoContaLote = 0;
  bool aberto = false;
  std::string formaLote;
  auto fecharLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("QtdRegistros", sequencia + 2)
        .Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
    sequencia = 0;
  };

  for (const Credito& c : creditos) {
    const TRegE& r = dados.GetRegE(c.Indice);
    arq.SetFavorecido(r.ChaveFavorecido);
    if (!aberto || r.TipoConta != tipoContaLote) {
      if (aberto) fecharLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      ++lote;
      aberto = true;
      tipoContaLote = r.TipoConta;
      formaLote = FormaDoFavorecido(r, FormaLancamento);
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Txt("FormaLancamento", formaLote)
          .Num("TipoInscricao", tipoInscricao)
          .Num("NumeroInscricao", numeroInscricao)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", dados.DigitoAgencia)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa);
      arq.Gravar(l);
    }
    {
      auto l = arq.Linha(SegmentoA());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("Sequencia", ++sequencia)
          .Txt("CodigoInstrucao", instrucao)
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Txt("DigitoAgencia", r.DigitoAgencia)
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", r.DigitoConta)
          .Txt("Nome", r.Nome)
          .Txt("NumeroDocumento",
               TnmoxUtilsExportSal::ObterNumDocAtribuidoParaEmpresa(dados, c.Indice, false))
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", c.Valor)
          // A PIX credit is no DOC: no DOC purpose for any payee.
          .Txt("FinalidadeDoc", "");
      arq.Gravar(l);
    }
    {
      // The initiation form: a key is written at 128-226; a payee paid by
      // account data is reached by the ISPB of the bank.
      const std::string forma = FormaIniciacaoPix(r);
      const bool chave = FormaComChavePix(forma);
      auto l = arq.Linha(SegmentoB());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("Sequencia", ++sequencia)
          .Txt("TipoChavePix", forma)
          .Num("CpfFunc", r.CpfFunc)
          .Txt("ChavePixQRCODE", r.TipoPix == 2 && chave ? Copy(r.ChavePixQRCODE, 1, 30) : "")
          .Txt("ChavePix", r.TipoPix == 1 && chave ? r.ChavePix : "")
          .Txt("CodigoISPB", chave ? "" : IspbOitoDigitos(r.CodigoISPB));
      arq.Gravar(l);
    }
  }
  if (aberto) fecharLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", banco).Num("QtdLotes", lote).Num("QtdRegistros", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
