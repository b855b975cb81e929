#include "wagebase/banklayouts/nmoxOExportItauPix.h"

#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Itaú PIX 240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r("Header de arquivo", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 8, K::Literal, "LoteTipo", "00000"},
       {9, 14, K::Brancos, "Brancos"},
       {15, 17, K::Literal, "VersaoLeiaute", "080"},
       {18, 18, K::Numero, "TipoInscricao"},
       {19, 32, K::Numero, "NumeroInscricao"},
       {33, 52, K::Brancos, "Brancos"},
       {53, 57, K::Numero, "AgenciaEmpresa"},
       {58, 58, K::Brancos, "Brancos"},
       {59, 70, K::Numero, "CodigoConta"},
       {71, 71, K::Brancos, "Brancos"},
       {72, 72, K::Texto, "DigitoConta"},
       {73, 102, K::Texto, "NomeEmpresa"},
       {103, 132, K::Literal, "NomeBanco", "BANCO ITAU"},
       {133, 142, K::Brancos, "Brancos"},
       {143, 143, K::Literal, "CodigoRemessa", "1"},
       {144, 151, K::Data, "DataGerac", "ddmmyyyy"},
       {152, 157, K::Data, "HoraGeracao", "hhnnss"},
       {158, 171, K::Zeros, "Zeros"},
       {172, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r("Header de lote", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "1"},
       {9, 9, K::Literal, "Operacao", "C"},
       {10, 11, K::Literal, "TipoServico", "20"},
       {12, 13, K::Codigo, "FormaLancamento"},
       {14, 16, K::Literal, "VersaoLote", "040"},
       {17, 17, K::Brancos, "Brancos"},
       {18, 18, K::Numero, "TipoInscricao"},
       {19, 32, K::Numero, "NumeroInscricao"},
       {33, 36, K::Codigo, "CodigoInstrucao"},
       {37, 52, K::Brancos, "Brancos"},
       {53, 57, K::Numero, "AgenciaEmpresa"},
       {58, 58, K::Brancos, "Brancos"},
       {59, 70, K::Numero, "CodigoConta"},
       {71, 71, K::Brancos, "Brancos"},
       {72, 72, K::Texto, "DigitoConta"},
       {73, 102, K::Texto, "NomeEmpresa"},
       {103, 142, K::Brancos, "Brancos"},
       {143, 172, K::Texto, "Logradouro"},
       {173, 177, K::Texto, "NumeroEndereco", {}, '0', true},
       {178, 192, K::Texto, "Complemento"},
       {193, 212, K::Texto, "Cidade"},
       {213, 220, K::Numero, "Cep"},
       {221, 222, K::Texto, "Estado"},
       {223, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r("Segmento A", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "3"},
       {9, 13, K::Numero, "Sequencia"},
       {14, 14, K::Literal, "Segmento", "A"},
       {15, 17, K::Codigo, "TipoMovimento"},
       {18, 20, K::Literal, "CodigoCamara", "009"},
       {21, 23, K::Numero, "BancoFavorecido"},
       {24, 28, K::Numero, "NumeroAgencia"},
       {29, 29, K::Brancos, "Brancos"},
       {30, 41, K::Numero, "NumeroConta"},
       {42, 42, K::Brancos, "Brancos"},
       {43, 43, K::Texto, "DigitoConta"},
       {44, 73, K::Texto, "Nome"},
       {74, 93, K::Brancos, "NumeroDocumento"},
       {94, 101, K::Data, "DataPgto", "ddmmyyyy"},
       {102, 104, K::Literal, "Moeda", "REA"},
       {105, 112, K::Zeros, "Zeros"},
       {113, 114, K::Literal, "TipoChave", "04"},
       {115, 119, K::Zeros, "Zeros"},
       {120, 134, K::Credito, "ValorEvento"},
       {135, 154, K::Brancos, "NossoNumero"},
       {155, 177, K::Zeros, "Zeros"},
       {178, 197, K::Brancos, "Brancos"},
       {198, 203, K::Zeros, "Zeros"},
       {204, 217, K::Numero, "CpfFunc"},
       {218, 229, K::Brancos, "Brancos"},
       {230, 230, K::Literal, "Aviso", "0"},
       {231, 240, K::Brancos, "Ocorrencias"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r("Segmento B", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "3"},
       {9, 13, K::Numero, "Sequencia"},
       {14, 14, K::Literal, "Segmento", "B"},
       {15, 16, K::Codigo, "TipoChavePix"},
       {17, 17, K::Brancos, "Brancos"},
       {18, 18, K::Literal, "TipoInscricao", "1"},
       {19, 32, K::Numero, "CpfFunc"},
       {33, 127, K::Brancos, "Brancos"},
       {128, 227, K::Codigo, "ChavePix"},
       {228, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r("Trailer de lote", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "5"},
       {9, 17, K::Brancos, "Brancos"},
       {18, 23, K::Numero, "QtdRegistros"},
       {24, 41, K::Valor, "SomaValores"},
       {42, 59, K::Zeros, "SomaMoeda"},
       {60, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r("Trailer de arquivo", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 8, K::Literal, "LoteTipo", "99999"},
       {9, 17, K::Brancos, "Brancos"},
       {18, 23, K::Numero, "QtdLotes"},
       {24, 29, K::Numero, "QtdRegistros"},
       {30, 240, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportItauPix::FormaLancamentoFavorecido(const TRegE& r, int formaLancamento) {
  if (formaLancamento == 2 && r.TipoPix == 2) return "46";
  // Every credit goes through the PIX clearing house (009): by key or by
  // account data, it is a PIX transfer.
  return "45";
}

std::string TmoxOExportItauPix::TipoChavePix(std::string_view tipo) {
  const std::string t = Trim(tipo);
  if (t.empty() || t.size() > 9) return "  ";
  int n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return "  ";
    n = n * 10 + (c - '0');
  }
  switch (n) {
    case 1:
      return "01";
    case 2:
      return "02";
    case 3:
      return "03";
    case 5:
      return "04";
    default:
      return "  ";
  }
}

std::string TmoxOExportItauPix::ChavePix(const TRegE& r) {
  if (r.TipoPix != 1) return "";
  if (r.TipoChavePix == "01") return "+" + TnmoxUtilsExportSal::RemoverCaracteresEspeciais(r.ChavePix);
  return r.ChavePix;
}

std::string TmoxOExportItauPix::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, "ITAU" + FormatDateTime("ddmm", dados.DataGerac) + ".txt");
}

void TmoxOExportItauPix::Executar() {
  TmoxOExportBase::Executar();
  // A PIX transfer reaches any bank: no warning for other banks' accounts.
  GetGerarSalario().AvisarContaOutroBanco = false;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportItauPix::GravarArquivo(const TArqSal& dados) {
  const int banco = dados.CodigoBanco;
  std::vector<std::string> formas;
  for (int i = 0; i < dados.TotalRegE(); ++i)
    formas.push_back(FormaLancamentoFavorecido(dados.GetRegE(i), FormaLancamento));

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho, true);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraAtual());
    arq.Gravar(l);
  }

  auto trailerLote = [&](int lote, std::int64_t registros) {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("QtdRegistros", registros + 2)
        .Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
  };

  const std::vector<TnLoteCredito> lotes = AgruparLotes(formas);
  int lote = 0;
  for (const TnLoteCredito& grupo : lotes) {
    ++lote;
    arq.SetFavorecido(dados.GetRegE(grupo.Indices.front()).ChaveFavorecido);
    {
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Txt("FormaLancamento", grupo.Chave)
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("CodigoInstrucao", dados.CodigoInstrucao == "1707" ? "1707" : "")
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", dados.Logradouro)
          .Txt("NumeroEndereco", dados.NumEnderEstab)
          .Txt("Complemento", dados.ComplEnderEstab)
          .Txt("Cidade", dados.NomeMunic)
          .Num("Cep", dados.CepEnderEstab)
          .Txt("Estado", dados.SiglaEstado);
      arq.Gravar(l);
    }
    int sequencia = 0;  // every record of the batch, segments A and B alike
    for (int i : grupo.Indices) {
      const TRegE& r = dados.GetRegE(i);
      arq.SetFavorecido(r.ChaveFavorecido);
      {
        auto l = arq.Linha(SegmentoA());
        l.Num("CodigoBanco", banco)
            .Num("Lote", lote)
            .Num("Sequencia", ++sequencia)
            .Txt("TipoMovimento", dados.ValidaCpfFuncionario == "1" ? "001" : "000")
            .Num("BancoFavorecido", r.CodigoBanco)
            .Num("NumeroAgencia", r.NumeroAgencia)
            .Num("NumeroConta", r.NumeroConta)
            .Txt("DigitoConta", r.DigitoConta)
            .Txt("Nome", r.Nome)
            .Data("DataPgto", r.DataPgto)
            .Valor("ValorEvento", r.ValorEvento)
            .Num("CpfFunc", r.CpfFunc);
        arq.Gravar(l);
      }
      {
        auto l = arq.Linha(SegmentoB());
        l.Num("CodigoBanco", 341)
            .Num("Lote", lote)
            .Num("Sequencia", ++sequencia)
            .Txt("TipoChavePix", TipoChavePix(r.TipoChavePix))
            .Num("CpfFunc", r.CpfFunc)
            .Txt("ChavePix", ChavePix(r));
        arq.Gravar(l);
      }
    }
    trailerLote(lote, 2 * static_cast<std::int64_t>(grupo.Indices.size()));
  }
  // A file without payees still closes its (unopened) batch.
  if (lotes.empty()) trailerLote(0, 0);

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
